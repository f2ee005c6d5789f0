-- a comment /* and a block */ on one line
/* nested /* block */ comment */
declare @x int, @name nvarchar(20) = N'it''s'
set @x = 0x1F + 1.5e3
if @x > 1 select [col one], "quoted", #tmp.a from #tmp else select @@rowcount
while @x < 10 begin set @x = @x + 1 end
go
create procedure dbo.p as
begin
  begin try
    select 1 / 0
  end try
  begin catch
    select error_message()
  end catch
end
go
exec dbo.p
select a from t where b <> 1 and c !< 2 and d !> 3;
