parameters x text, y long;
select [first name], t.* from [my table] as t where d > #2020-01-31# and a like "x*";
transform sum(x) select a from t group by a pivot b;
insert into t (a) values (1)
update t set a = 2
create table u (a int)
