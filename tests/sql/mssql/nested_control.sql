declare @a int, @b int;
set @a = 1;
begin
if @a = 0
begin
  set @b = 0;
while @a < 1
begin
begin try
begin
  -- level 3
if @a = 4
begin
  set @b = 4;
while @a < 5
begin
begin try
begin
  -- level 7
if @a = 8
begin
  set @b = 8;
while @a < 9
begin
begin try
begin
  -- level 11
if @a = 12
begin
  set @b = 12;
while @a < 13
begin
begin try
begin
  -- level 15
print 'innermost

   
kept as written';
select a, b
from t
where c = 'x';
end;
end try
begin catch
  print error_message();
end catch
end
end
else
  print 'else 12';
end;
end try
begin catch
  print error_message();
end catch
end
end
else
  print 'else 8';
end;
end try
begin catch
  print error_message();
end catch
end
end
else
  print 'else 4';
end;
end try
begin catch
  print error_message();
end catch
end
end
else
  print 'else 0';
end
go
create procedure p @x int as
begin
if @x > 0
while @x < 1
  begin
begin try
begin
if @x > 4
while @x < 5
  begin
begin try
begin
  return @x;
end
end try
begin catch
  return 0;
end catch
  end
end
end try
begin catch
  return 0;
end catch
  end
end
go
