-- Variables, cursors and calls: DECLARE, SET, the cursor statements,
-- EXECUTE with its parameters, EXECUTE AS and REVERT.
DECLARE @a int, @b AS varchar(10) = 'x', @c decimal(5, 2) = @a + 1;
DECLARE @cur CURSOR;
DECLARE @t TABLE (id int PRIMARY KEY, name nvarchar(40) NULL, CHECK (id > 0));
DECLARE @u AS TABLE (k int, v AS k * 2);
SET NOCOUNT ON;
SET IDENTITY_INSERT dbo.t ON
SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
SET ROWCOUNT 10;
SET STATISTICS IO ON;
SET @a = 1;
SET @a += 2;
SET @a *= 3;
SET @a -= @a / 2;
SET @a %= 2;
SET @x = (SELECT max(a) FROM t);
SET @p.X = 5;
SET @d.modify('delete /a');
DECLARE c CURSOR LOCAL FAST_FORWARD FOR
  SELECT a, b FROM t WHERE a > 0;
DECLARE s SCROLL CURSOR FOR SELECT a FROM t;
DECLARE u CURSOR FOR SELECT a FROM t FOR UPDATE OF a;
SET @cur = CURSOR GLOBAL SCROLL KEYSET OPTIMISTIC FOR SELECT a FROM t;
OPEN c;
FETCH NEXT FROM c INTO @a, @b;
WHILE @@FETCH_STATUS = 0
BEGIN
  FETCH RELATIVE @a FROM c INTO @a, @b
  FETCH ABSOLUTE 10 FROM GLOBAL s
END
FETCH @cur;
CLOSE c;
DEALLOCATE c;
DEALLOCATE CURSOR s
DEALLOCATE GLOBAL @cur
EXEC p;
EXEC p 1, -2, DEFAULT, @v OUTPUT;
EXECUTE dbo.p @a = 'x', @b = NULL, @c = @@ROWCOUNT OUT;
EXEC @r = p 1 WITH RECOMPILE;
EXEC p AS USER = 'u' AT srv;
EXEC('SELECT a FROM t');
EXEC('a' + 'b');
EXECUTE (@sql + N'x') AT srv;
EXEC sp_executesql @sql, N'@a int', @a = 1;
EXEC [dbo].[p];
EXEC db..p;
-- Statements in a block and in the branches of IF follow one another
-- without ";".
BEGIN
  DECLARE @z datetime = getdate(), @u nvarchar(max)
  SET @z = 1
  EXEC p @z
  SELECT @z
END
IF @a = 1 SET @b = 2 ELSE EXEC p;
EXECUTE AS CALLER;
EXECUTE AS USER = 'u' WITH COOKIE INTO @c;
REVERT WITH COOKIE = @c;
REVERT;
