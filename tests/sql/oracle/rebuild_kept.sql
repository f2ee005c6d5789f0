-- A unit whose embedded statement does not parse is printed all the same:
-- that statement as written, the rest by the printers.
CREATE OR REPLACE PROCEDURE p IS
BEGIN
  UPDATE t SET a = 1 WHERE b = = 1;
END;
/
CREATE OR REPLACE PACKAGE BODY pk IS
  PROCEDURE q IS
  BEGIN
    x := 1;
    IF x THEN
      DELETE FROM t WHERE a = ;
    END IF;
    y := 2;
  END;
END;
/
-- A statement skipped after an error stands at the indent of the others.
BEGIN
  x := ;
  y := 1;
END;
/
DECLARE
  v NUMBER;
BEGIN
  v := 1;
  -- the broken call
  p(v,
    );
  v := 2;
END;
/
-- A DML target with arguments keeps them.
UPDATE t@l x (a) SET a = 1;
UPDATE t (a, b) SET a = 1;
DELETE FROM t@l x (a) WHERE a = 1;
DELETE t x (a, b);
-- MATCH before the referential actions, as written.
CREATE TABLE c (a NUMBER REFERENCES p (a) MATCH FULL ON DELETE CASCADE);
ALTER TABLE c ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES p (a) MATCH PARTIAL ON UPDATE SET NULL ON DELETE CASCADE;
-- The last statement of the script, rebuilt alone, gains no line break.
ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY (a) USING INDEX
