-- DEFAULT as a value stays the keyword: no column of that name.
INSERT INTO emp VALUES (1, DEFAULT);
INSERT INTO emp (empno, hiredate) VALUES (2, default);
UPDATE emp SET hiredate = DEFAULT;
UPDATE emp e SET e.sal = DEFAULT, e.comm = 0 WHERE e.empno = 1;
-- A keyword read again as a name that only moves the error: reported at the keyword.
UPDATE t SET a = WHERE b = 1;
select a and b from t;
insert into t with q as (select 1 from dual) select * from q;
-- A keyword that is a name there keeps its later error, or none.
select comment from t where = 1;
select comment from t;
-- A statement the grammar accepts without building a tree is parsed.
CREATE TABLE po_binary OF XMLType;
-- An embedded query that does not parse walks its own words.
BEGIN
  SELECT a INTO x FROM t WHERE a = = 1;
END;
/
