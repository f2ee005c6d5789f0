-- DML inside blocks and control flow, as a procedure body holds it.
use sales
go
if exists (select 1 from orders where status = 'open')
begin
  update o set o.status = 'late', o.checked = getdate()
  output deleted.id, inserted.status
  from orders o join customers c on c.id = o.customer_id
  where o.due < getdate();
  delete from audit where created < dateadd(day, -30, getdate());
end
else
  insert into audit (event, created) values ('nothing late', getdate());
while (select count(*) from queue) > 0
begin
  delete top (100) from queue output deleted.id into processed (id);
  if @@rowcount = 0 break
end
begin try
  insert into t with (tablock) (a, b) select a, b from staging where a is not null;
  merge into target as t
  using source as s on t.id = s.id
  when matched and s.deleted = 1 then delete
  when matched then update set t.name = s.name
  when not matched then insert (id, name) values (s.id, s.name);
end try
begin catch
  print 'failed: ' + error_message();
  return
end catch
-- A block after a statement that ends without ";" is a statement of its own.
print 'before'
begin
  print 'inside'
end
-- A block holding a statement the grammar does not read yet says which.
begin
  deny select on t to u;
  update t set a = 1;
end
