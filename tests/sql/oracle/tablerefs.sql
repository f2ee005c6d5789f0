SELECT a FROM TABLE(f(x)) tf;
SELECT * FROM TABLE(sys.odcinumberlist(1,2,3)) t;
SELECT * FROM TABLE(SELECT c FROM d) t;
SELECT * FROM ONLY (v) x;
