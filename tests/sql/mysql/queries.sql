-- MySQL queries: clauses, set operations, parentheses, options, joins, hints
select a, b as total from t where a = 1 and b > 2;
select distinct high_priority straight_join db.t.c from db.t x where c is null;
select a, b into x, y from t where a = 1;
select a from t1 union select a from t2 union all select a from t3;
select a from t1 intersect all select a from t2 minus select a from t3;
(select a from t) order by a desc;
((select a from t));
(select a from t order by a) union (select b from u order by b) order by 1;
select a, count(*) from t group by a x desc having count(*) > 1;
select a from t having a > 1 group by a;
select a from t order by a using >, b asc limit 5, 10;
select a from t limit 10 offset 5 for update;
select a from t lock in share mode;
select *, a b.c, d as 'e' from t;
select a from t1 left outer join t2 on t1.a = t2.a join t3 using (a), t4 cross join t5;
select a from t1 full join t2 on c inner join t3 on d natural join t4;
select a from t1 cross join t2 right join t3 on c;
select a from t1 join t2 join t3 on a on b;
select a from t x use index (i1, i2) ignore key for order by (i3), (select b from u) as y;
select a from (t1 join t2 on c) j, ((t3 join t4 on d));
select a
  -- a comment inside
  from t /* and another */ where a = 'x';
select a from t order by a order by b;
(select a from t order by a) order by b;
(select a from t limit 1) limit 2;
select case when a = 1 then 'one' when a = 2 then 'two' else 'many' end as n, case b when 0 then 'no' end from t;
select a from t where a is of (int) and b is not of type (only db.t, varchar(10) character set utf8);
