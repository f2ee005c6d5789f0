-- a dash comment
create procedure p ()
begin
  declare x int;
  set x = 1;
end
@
select "Quoted", x'FF', 1.5e2 from sysibm.sysdummy1;
values (1, 2);
declare c1 cursor for select 1 from t;
create function f () returns int return 1;
