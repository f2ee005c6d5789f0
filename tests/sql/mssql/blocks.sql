use master
go
use
go
print 'start', @@version;
begin
  print 1;
  print 'two'
end;
begin;
  select a from t where b = 1;
end
begin try
  select 1 / 0 as x;
end try
begin catch;
  print error_message();
  return
end catch
if @x > 1 print 'big' else print 'small';
if @x = 1
begin
  print 'one'
end
else if @x = 2
  print 'two'
else
begin
  select @x;
end
while @i < 10
begin
  if @i = 5 break
  if @i = 3 continue
  print @i
end
retry:
goto retry;
begin
  begin
    -- nested, with its own ";"
    print 'inner';
  end;
  return (select count(*) from t)
end
return 1 + 2
-- A block after an IF whose branches are done is a statement of its own.
IF @a = 1 PRINT 2 ELSE PRINT 3
BEGIN SELECT 1 END
