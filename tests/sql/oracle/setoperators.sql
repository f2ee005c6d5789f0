select a from t union select b from u;
select a from t union all select b from u;
select a from t minus select b from u;
select a from t intersect select b from u;
SELECT a FROM t UNION ALL SELECT b FROM u MINUS SELECT c FROM v INTERSECT SELECT d FROM w ORDER BY 1;
(select a from t union select b from u) union all (select c from v);
select a from t intersect all select b from u;
select a from t minus all select b from u;
