-- The query forms the SQL Server grammar reads: set operations, WITH,
-- DISTINCT ON, TOP, INTO, GROUP BY forms, FOR XML/BROWSE, COMPUTE, OPTION.
WITH recent (id, total) AS (SELECT id, SUM(amount) FROM orders GROUP BY id)
SELECT DISTINCT TOP (10) PERCENT r.id, r.total AS [sum total] INTO #top FROM recent r
WHERE r.total > 100 AND r.id NOT IN (SELECT id FROM blocked) ORDER BY r.total DESC;
SELECT a, b FROM t1 UNION ALL SELECT a, b FROM t2 EXCEPT SELECT a, b FROM t3;
SELECT DISTINCT ON (a, b) a, b, c FROM t;
SELECT region, product, SUM(qty) FROM sales GROUP BY ROLLUP (region, product) HAVING SUM(qty) > 0;
SELECT region FROM sales GROUP BY ALL region WITH CUBE;
SELECT id, name FROM customers FOR XML PATH ('customer'), ROOT ('customers'), ELEMENTS XSINIL;
SELECT id FROM customers FOR BROWSE;
SELECT id, amount FROM orders ORDER BY id COMPUTE SUM(amount), AVG(amount) BY id;
SELECT id FROM orders OPTION (MAXDOP 1, RECOMPILE);
SELECT CASE WHEN a < 0 THEN -a ELSE a END, CAST(b AS decimal(10, 2)), CONVERT(varchar(20), c, 120) FROM t;
SELECT @@ROWCOUNT, error, textsize + @@TEXTSIZE FROM t WHERE name LIKE 'a%' ESCAPE '\';
-- FROM: joins, APPLY, hints, derived tables, PIVOT, TABLESAMPLE, rowsets.
SELECT * FROM a JOIN b JOIN c ON b.id = c.id ON a.id = b.id;
SELECT * FROM a LEFT OUTER HASH JOIN b ON a.id = b.id CROSS APPLY f(a.id) AS x;
SELECT * FROM t (nolock), u WITH (INDEX (ix_u), NOLOCK) WHERE t.id = u.id;
SELECT * FROM (SELECT a, b FROM t) AS d (x, y), big_table TABLESAMPLE (10 PERCENT);
SELECT * FROM sales PIVOT (SUM(qty) FOR month IN ([1], [2], [3])) AS p;
SELECT * FROM OPENROWSET('SQLNCLI', 'Server=s;Trusted_Connection=yes;', 'select a from t where b = ''x''') AS r;
SELECT * FROM OPENXML(@doc, '/root/item', 2) WITH (id int '@id', name varchar(20) 'name') AS x;
SELECT a FROM t WHERE a IS OF (int) AND b IS NOT OF TYPE (ONLY dbo.t, varchar(10));
