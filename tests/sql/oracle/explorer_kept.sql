-- An index names its table, the columns it indexes (plain or in an
-- expression) and itself.
CREATE INDEX emp_name_ix ON emp (last_name, first_name);
CREATE UNIQUE INDEX hr.dept_ix ON hr.dept (dept_id DESC);
CREATE INDEX emp_mail_ix ON emp (UPPER(email));
-- ALTER TABLE ADD: the new columns, and those a new constraint names.
ALTER TABLE emp ADD (bonus NUMBER, hired DATE);
ALTER TABLE hr.dept ADD loc VARCHAR2(30);
ALTER TABLE emp ADD CONSTRAINT emp_pk PRIMARY KEY (emp_no);
ALTER TABLE emp ADD CONSTRAINT emp_dept_fk FOREIGN KEY (dept_no) REFERENCES hr.dept (dept_id);
-- The DELETE part of a MERGE, with WHERE or without it.
MERGE INTO bonuses b USING emp e ON (b.emp_id = e.emp_no)
WHEN MATCHED THEN UPDATE SET b.bonus = e.salary * 0.1 DELETE WHERE (b.status = 'X');
MERGE INTO bonuses b USING emp e ON (b.emp_id = e.emp_no)
WHEN NOT MATCHED THEN INSERT (b.emp_id, b.bonus) VALUES (e.emp_no, 0)
WHEN MATCHED THEN UPDATE SET b.bonus = e.salary DELETE WHERE b.bonus < 10 AND e.grade = 'C';
MERGE INTO bonuses b USING emp e ON (b.emp_id = e.emp_no)
WHEN MATCHED THEN UPDATE SET b.bonus = 1 DELETE b.bonus = 0;
BEGIN
  MERGE INTO bonuses b USING emp e ON (b.emp_id = e.emp_no)
  WHEN MATCHED THEN UPDATE SET b.bonus = 2 DELETE WHERE b.closed = 1;
END;
/
