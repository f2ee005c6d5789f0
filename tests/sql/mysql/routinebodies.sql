-- MySQL functions, procedures and triggers and the statements of their bodies
create function f(a int, b varchar(10)) returns int deterministic
select a union select b;
create procedure p(in a int, out b int, inout c char(3))
comment 'two queries'
begin
  select a from t where a > 0;
  update t set b = a limit 1;
end$
create procedure lp() outer_block: begin
  insert into t (a) values (1), (2);
  delete from t where a = 2;
  drop procedure q;
  call q(1);
end outer_block$
create procedure tx() begin
  commit;
  alter table t add column c int;
  rollback work;
end$
create trigger trg before insert on db.t1 for each row set new.a = 1;
create trigger trg2 after update on t1 for each row begin
  /* keep the old row */ insert into t2 select * from t1;
end$
create procedure one() (select 1);
select 2;
