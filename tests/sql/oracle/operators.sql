-- Arithmetic, concatenation, the signs and the assignment form.
select a + b - c * d / e, a || b || 'c', -a, +b, x = y from t;
select 1 from t where a % 2 = 0 and b ^ 2 > 1 and c between d % 2 and e ^ 2;
-- Every comparison operator.
select 1 from t where a = 1 and b <> 2 and c != 3 and d ^= 4 and e < 5 and f <= 6 and g > 7 and h >= 8;
-- Every quantifier, over a subquery, a list and one expression.
select 1 from t where a = any (select x from u) and b > all (select y from u) and c < some (select z from u);
select 1 from t where a >= all (1, 2) and b <> any (3, 4) and c <= some (5) and d != all (e);
-- Row comparisons, quantified and not.
select 1 from t where (a, b) = any (select x, y from u) and (a, b) <> (select x, y from u);
select 1 from t where (a, b) = (1, 2) and (a, b) > all (1, 2) and (a, b) overlaps (c, d);
-- BETWEEN and NOT BETWEEN.
select 1 from t where a between 1 and 2 and b not between c - 1 and c + 1;
-- IN and NOT IN over lists, subqueries, binds and rows.
select 1 from t where a in (1, 2) and b not in (select c from u) and c in :list and d not in :other;
select 1 from t where (d, e) in ((1, 2), (3, 4)) and (f, g) not in (select x, y from u);
-- LIKE and NOT LIKE, with and without ESCAPE.
select 1 from t where a like 'x%' and b not like 'y%' and c like 'z!%' escape '!' and d not like 'w#%' escape '#';
-- EXISTS, with and without NOT.
select 1 from t where exists (select 1 from u) and not exists (select 1 from v);
-- IS NULL, IS NOT NULL, IS [NOT] OF [TYPE].
select 1 from t where a is null and b is not null and c is of (t1) and d is of type (only t2, t3);
select 1 from t where e is not of (t4) and f is not of type (only t5);
-- AND, OR and NOT with parentheses.
select 1 from t where not (a = 1 or b = 2) and c = 3 or not d = 4;
-- Outer-join marks.
select 1 from t, u where t.a = u.a (+) and u.b (+) = t.b;
-- Date and time operators.
select d at time zone 'UTC', d at local, i day to second, j year to month from t;
-- Hierarchy operators.
select connect_by_root a, prior b from t start with c is null connect by prior d = e;
-- PRIOR binds its one operand: (PRIOR empno) = mgr, then AND; likewise
-- (PRIOR a) + 1 and, in a select item, (PRIOR b) || c.
select prior b || c from emp connect by prior empno = mgr and level <= 5 and prior a + 1 = b;
-- CONNECT_BY_ROOT binds its one operand as PRIOR does: (CONNECT_BY_ROOT ename) = 'x',
-- then AND; in a select item, (CONNECT_BY_ROOT a) || b.
select connect_by_root a || b from emp where connect_by_root ename = 'x' and b = 1 connect by prior empno = mgr;
-- CURSOR, CASE, calls and the grouping operators.
select cursor(select 1 from dual), case a when 1 then 'x' end from t group by rollup(a, b), cube(c), grouping sets((a), ());
