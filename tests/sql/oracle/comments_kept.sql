select /* after select */ a, b -- after b
from /* after from */ t /* after t */ where /* after where */ a = /* in condition */ 1
-- before group by
group by /* in group by */ a /* after group by */ having count(*) /* in having */ > 1 /* before order by */ order by a /* after order by key */ desc -- last
;
select a, /* before b */ b from t1 join /* before t2 */ t2 on t1.a = /* in on */ t2.a -- after on
where t1.b = 1;
select a from t /* before union */ union all /* after union */ select b from u;
insert /* after insert */ into t (a, /* before b */ b) values (1, /* before 2 */ 2 /* after 2 */);
insert into t (a) -- before select
select b from u;
update /* after update */ t set /* after set */ a = /* before value */ 1, -- after first pair
b = 2 /* before where */ where c = /* in where */ 3;
delete from t /* before where */ where a = 'x' /* after literal */ and b = 2;
delete /* after delete */ from t -- after t
where a = 1;
merge into t /* before using */ using s on (t.a = /* in on */ s.a) -- before when
when matched then update set t.b = /* in set */ s.b /* after set */ when not matched then insert (a, b) values (s.a, /* in values */ s.b);
begin
  select a /* after a */ into x from t -- after t
  where b = 1;
  update t set a = /* in set */ 1 where b = /* one
     two */ 1;
  insert into t (a) values (/* in values */ 1) -- after values
  ;
  delete from t /* before where */ where a = 1;
end;
/
select a from t where a in (select b from u -- before the parenthesis
) and b = 1 + -- after plus
2;
