-- INSERT, UPDATE, DELETE and MERGE as SQL Server writes them: TOP, OUTPUT,
-- hints, FROM joins, DEFAULT VALUES and INSERT ... EXEC.
INSERT t VALUES (1, 2);
INSERT INTO t (a, b) VALUES (1, 'x'), (2, DEFAULT);
INSERT INTO t DEFAULT VALUES;
INSERT INTO OPENQUERY(srv, 'select a from t') VALUES (1);
INSERT INTO t EXEC dbo.load_rows @day = 3, 'full';
INSERT INTO t WITH (TABLOCK) (a, b) SELECT a, b FROM u WHERE u.c > 0;
-- Other targets: an alias, a query, a rowset function, an empty column list.
INSERT t x VALUES (1);
INSERT INTO (SELECT a FROM t) AS v VALUES (1);
INSERT (SELECT a FROM t) VALUES (1);
INSERT INTO OPENQUERY(srv, 'select a from t') AS q VALUES (1);
INSERT INTO OPENROWSET('SQLNCLI', 'Server=x;', 'select a from t') AS r VALUES (1);
INSERT INTO t WITH (TABLOCK) () SELECT 1;
INSERT TOP (10) INTO archive (id, total)
OUTPUT inserted.id, inserted.total INTO @log (id, total)
SELECT id, total FROM orders;
UPDATE t SET a = 1 OUTPUT inserted.a FROM t JOIN u ON t.k = u.k WHERE u.x = 2;
UPDATE TOP (5) o SET o.total = o.total * 2, @n = @n + 1 FROM orders o WHERE o.id < 10;
UPDATE docs SET body.WRITE (N'x', 0, 1) WHERE id = 1;
-- A row of columns set from a row of values or a query.
UPDATE t SET (a, b) = (1, 2);
UPDATE t SET (a) = (SELECT 1 FROM u);
UPDATE t SET (a, b) = (SELECT c, d FROM u WHERE u.k = t.k);
DELETE t WHERE a = 1;
WITH old AS (SELECT id FROM t WHERE at < 0) DELETE t FROM t JOIN old ON t.id = old.id;
;WITH n (id) AS (SELECT 1) INSERT INTO t (id) SELECT id FROM n;
DELETE FROM t OUTPUT deleted.id INTO @log (id) FROM t INNER JOIN u ON t.k = u.k WHERE u.gone = 1;
DELETE TOP (100) FROM logs WITH (ROWLOCK) WHERE at < '2020-01-01' OPTION (MAXDOP 1);
MERGE INTO t AS x USING s ON x.k = s.k
WHEN MATCHED AND s.v IS NULL THEN DELETE
WHEN MATCHED THEN UPDATE SET x.v = s.v
WHEN NOT MATCHED BY TARGET THEN INSERT (k, v) VALUES (s.k, s.v)
WHEN NOT MATCHED BY SOURCE THEN DELETE
OUTPUT $action, inserted.k;
BULK INSERT dbo.t FROM 'data.txt';
BULK INSERT dbo.t FROM 'data.txt' WITH (FIELDTERMINATOR = ',', ROWTERMINATOR = '|', FIRSTROW = 2);
BULK INSERT #stage FROM 'data.txt' WITH (TABLOCK, ORDER (id ASC, name));
UPDATETEXT t.c @p 0 NULL 'abc';
UPDATETEXT t.c @p 0 NULL s.d @q;
