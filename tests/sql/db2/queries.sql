-- DB2 queries: clauses, set operations, options, joins
select a, b as total from t where a = 1 and b > 2;
select distinct s.t.c from s.t x where current of cur;
select a, b into x, y from t where a = 1;
select a from t1 union select a from t2 union all select a from t3;
select a from t1 intersect all select a from t2 except select a from t3;
(select a from t) order by a desc nulls last;
((select a from t));
select a, count(*) from t group by rollup (a, (b, c)), cube (a), grouping sets ((a), ()) having count(*) > 1;
select a from t having a > 1;
select a from t order by a using >, order of t, input sequence;
select a from t order by a fetch first 5 rows only;
select a from t fetch first row only with ur;
select a from t for read only with rs optimize for 10 rows;
select a from t for update of c, d wait 5;
select a from t with rr use and keep share locks;
with c (x) as (select a from t), d as (select x from c) select x from d;
values (1, 2), (3, 4);
values 1 union select a from t;
select a from t1 left outer join t2 on t1.a = t2.a join t3 using (a), t4 cross join t5;
select a from t1 full join t2 on c inner join t3 on d natural join t4;
select a from s.t x (c1, c2) tablesample bernoulli (10) repeatable (3), (select b from u) as y;
select a from table (select b from u) x, only (v), outer (w) z, (t1 join t2 on c) j;
select a
  -- a comment inside
  from t /* and another */ where a = 'x' @
commit work;
select a from t order by a order by b;
(select a from t order by a) order by b;
