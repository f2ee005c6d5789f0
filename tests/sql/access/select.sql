-- Queries: DISTINCTROW, TOP ... PERCENT, joins, grouping, set operations.
SELECT DISTINCTROW a FROM t;
SELECT TOP 10 PERCENT a, b AS x FROM t ORDER BY a DESC;
SELECT DISTINCT ON (a) a, b FROM t;
((SELECT a FROM t));
SELECT a FROM t UNION ALL SELECT b FROM u;
SELECT a FROM t UNION SELECT b FROM u ORDER BY 1;
SELECT * FROM a LEFT OUTER JOIN b ON a.x = b.x;
SELECT a.*, b.y FROM a INNER JOIN b ON a.x = b.x RIGHT JOIN c ON c.z = b.z;
SELECT * FROM (a INNER JOIN b ON a.x = b.x) INNER JOIN c ON c.z = a.z;
SELECT c.name, COUNT(*) AS n FROM customers c GROUP BY c.name HAVING COUNT(*) > 1;
SELECT c.name FROM customers c HAVING COUNT(*) > 1 GROUP BY c.name;
SELECT a INTO newt FROM t WHERE b IS NOT NULL;
SELECT x.a FROM (SELECT a FROM t) AS x;
SELECT [first name], "last name" FROM [my table] AS t WHERE d > #2020-01-31#;
SELECT a FROM db..t WHERE t.a = :p;
SELECT a FROM t WHERE EXISTS (SELECT 1 FROM u WHERE u.a = t.a);
SELECT a FROM t -- the comment stays
WHERE /* and this one */ b = 'it''s';
