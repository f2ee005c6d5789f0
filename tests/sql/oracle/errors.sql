select a from;
select a, from t where a = = 1;
select a
  from t
 where b = ;
select a from t natural left join u;
select a and b from t;
(select a from t order by a) order by 1;
select a from t group by a connect by x = y;
select 1 from t where a < b < c;
