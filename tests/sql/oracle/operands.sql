-- The operands an expression wraps as they stand: a name of one or more
-- words, a name with a database link, every column of a table, a constant
-- of each kind and a keyword read as a name, in each place an expression
-- goes.
SELECT emp_id, e.emp_id, hr.emp.emp_id, e.*, emp.name@remote FROM hr.emp e;
SELECT 1, -2.5, 1e3, 'text', N'national', q'[quoted]', NULL, DATE '2020-01-01', TIMESTAMP '2020-01-01 10:00:00', INTERVAL '5' DAY FROM dual;
SELECT type, count, e.date FROM t e WHERE type = 'a' AND e.date > DATE '2020-01-01' ORDER BY count, 1;
SELECT NVL(e.bonus, 0), SUBSTR(name, 1, 3) FROM emp e WHERE e.dept_id IN (10, 20) AND name LIKE 'A%';
INSERT INTO emp (emp_id, name, hired) VALUES (7, 'Lee', DATE '2021-02-03');
UPDATE emp e SET e.salary = e.salary + 100, bonus = NULL WHERE e.emp_id = 7;
DELETE FROM hr.emp WHERE hr.emp.emp_id = 7 OR name = 'it''s';
