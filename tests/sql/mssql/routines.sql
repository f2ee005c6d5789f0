-- procedures: a group number, parameters with and without parentheses,
-- defaults, OUTPUT, options
create procedure dbo.p1;2 @a int, @b varchar(10) = 'x' output
with recompile
as
select a, b from t where a = @a
print 'done'
go
create proc p2 (@id int, @name nvarchar(50) = null out) with encryption, execute as 'dbo' as
begin
  update t set name = @name where id = @id;
  if @@rowcount = 0 insert into t (id, name) values (@id, @name)
end
go
create proc p3 () as select 1;
go
alter procedure p4 @c cursor varying output for replication as return 0
go
create proc p5 @a int as
go
-- functions: scalar, inline table and multi-statement
create function dbo.f1() returns int as begin return 1 end
go
create function f2(@a int, @b int = 2) returns table with schemabinding
as return (select a, b from t where a = @a)
go
create function dbo.f3(@n int)
returns @t table (id int not null, name varchar(20) null, primary key (id))
as
begin
  insert into @t (id, name) select id, name from t where id < @n
  return
end
go
-- triggers: IF UPDATE links its columns under the trigger's table
create trigger tr1 on dbo.t for insert, update as
if update(name) or not update(id)
  print 'changed'
else
  delete from t where id is null
go
create trigger tr2 on t with encryption instead of delete not for replication as
begin
  select * from deleted
end
go
-- two routines without GO between them
create proc p6 as select 1
create proc p7 as select 2
