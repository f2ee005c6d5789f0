create procedure p1 (in n int)
begin
  declare a, b int default 0;
  declare done int;
  declare dup condition for sqlstate value '23000';
  declare c cursor for select a, b from t where a > n;
  declare continue handler for sqlstate '02000', not found set done = 1;
  declare exit handler for sqlexception set done = 2;
  open c;
  fetch c into a, b;
  fetch next from c into a;
  -- the larger one
  set x = case when a > b then a else b end;
  close c;
  call q(1, 'x');
  show tables;
  drop procedure if exists q;
  alter procedure q comment 'kept';
end;
create function f (a int) returns int return a + 1;
set @v = 1;
