-- What Access does not read.
select a from
CREATE TABLE t (a TEXT(50));
CREATE TABLE t (a DECIMAL(10, 2));
CREATE TABLE t (a INT CHECK (a > 0));
SELECT a FROM t WHERE a < b < c;
TRANSFORM SUM(x) SELECT a FROM t GROUP BY a;
ALTER TABLE t ADD COLUMN c TEXT;
