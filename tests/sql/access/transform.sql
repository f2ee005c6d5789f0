TRANSFORM SUM(qty) AS total SELECT prod FROM sales GROUP BY prod PIVOT region;
PARAMETERS p1 TEXT, p2 INTEGER;
-- orders a year, per customer
TRANSFORM /* the measure */ COUNT(o.id) AS orders
SELECT c.name -- one row a customer
FROM customers AS c INNER JOIN orders AS o ON o.cust = c.id
WHERE c.kind <> 'test'
GROUP BY c.name
PIVOT /* the columns */ Format(o.placed, 'yyyy');
