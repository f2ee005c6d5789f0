-- INSERT, UPDATE and DELETE.
INSERT INTO t (a, b) VALUES (1, 'x');
INSERT INTO t VALUES (1, 2);
INSERT t (a) VALUES (@v);
INSERT INTO t SELECT * FROM u;
INSERT INTO t (a, b) SELECT c, d FROM u WHERE c > 0;
UPDATE t SET a = 2, b = b + 1 WHERE c = 3;
UPDATE t INNER JOIN u ON t.id = u.id SET t.a = u.a;
UPDATE t SET (a) = (SELECT b FROM u);
UPDATE t SET (a, b) = (SELECT c, d FROM u);
DELETE FROM t WHERE a = 1;
DELETE a.* FROM a WHERE x = 1;
DELETE * FROM t;
