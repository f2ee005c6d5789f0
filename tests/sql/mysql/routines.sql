# a hash comment
select `weird name`, "double", 'single\'s', 0x1f, b'101', @v, @@session.sql_mode from t -- dash comment
where a <=> b and c := 1;
create procedure p ()
begin
  declare x int;
  if x then select 1; end if;
  loop leave l; end loop;
  case x when 1 then set x = 2; else set x = 3; end case;
end;
create function f () returns int begin return 1; end;
select 4;
