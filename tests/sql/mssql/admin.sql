-- A deployment script: tables, a view, routines without GO between them,
-- grants and a transaction, as one file a user pretty-prints and checks.
create table dbo.orders (
  id int identity(1, 1) not null primary key,
  customer_id int not null references dbo.customers (id) on delete cascade,
  total decimal(10, 2) default 0,
  created datetime not null default getdate(),
  constraint ck_total check (total >= 0)
);
create unique clustered index ix_orders_id on dbo.orders (id);
create index ix_orders_customer on dbo.orders (customer_id) include (total) with (fillfactor = 80);
alter table dbo.orders add note nvarchar(200) null;
alter table dbo.orders nocheck constraint all;
create view dbo.open_orders as select id, total from dbo.orders where total > 0 with check option;
create procedure dbo.add_order @customer int, @total decimal(10, 2) = 0, @id int output
with recompile
as
begin
  set nocount on;
  declare @now datetime = getdate();
  begin transaction;
  insert into dbo.orders (customer_id, total, created) values (@customer, @total, @now);
  set @id = scope_identity();
  if @id is null
  begin
    rollback transaction;
    raiserror ('order not added for %d', 16, 1, @customer);
    return 1;
  end
  commit transaction;
  return 0;
end
create function dbo.order_count (@customer int) returns int
as
begin
  declare @n int;
  select @n = count(*) from dbo.orders where customer_id = @customer;
  return @n;
end
go
create function dbo.orders_of (@customer int) returns table
as return (select id, total from dbo.orders where customer_id = @customer);
go
create function dbo.big_orders (@min decimal(10, 2)) returns @r table (id int, total decimal(10, 2))
as
begin
  insert into @r select id, total from dbo.orders where total >= @min;
  return;
end
go
create trigger dbo.orders_audit on dbo.orders for insert, update
as
if update(total)
  insert into dbo.audit (event, created) select 'total changed', getdate() from inserted;
go
grant select, insert on dbo.orders to app_user;
grant execute on dbo.add_order to app_user with grant option;
grant create table, create view to deployer;
declare @id int;
exec dbo.add_order 7, 12.5, @id output;
exec dbo.add_order @customer = 8, @id = @id output;
truncate table dbo.audit;
drop view dbo.open_orders;
drop index ix_orders_customer on dbo.orders;
drop procedure dbo.add_order, dbo.add_order2;
drop table dbo.orders, dbo.audit;
