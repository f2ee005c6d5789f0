-- DB2 data changes, transactions and locks
insert into t values (1, 2), (3, 4);
insert into t (a, b) values (1, 2);
insert into s.t x (a, b) values (1, 'two');
insert into t select * from s with ur;
insert into t (select a, b from s where a > 1);
insert into t (a) with c (x) as (select a from s) select x from c;
insert into t include (seq int, note varchar(10)) values 1;
insert into (select a, b from t) values (1, 2);
update t set a = 1, b = b + 1 where c = 2;
update t x set (a) = (select b from s where s.k = x.k);
update t set (a) = (b), (c, d) = (e, f) with cs;
update t include (old_a int) set a = a * 2 where current of cur;
delete from t where a = 1 with rr;
delete from t x where x.a in (select a from s);
delete from t where current of c1;
delete from only (s.t) where a is null;
select * from final table (insert into t (a) values (5)) as n;
select c from old table (delete from t where a < 0) d;
select a from new table (update t set a = a + 1 where b = 2);
merge into t x using s y on x.k = y.k
  when matched and y.a > 0 then update set a = y.a, b = 2
  when matched then delete
  when not matched and y.a is null then signal sqlstate '70001' set message_text = 'no a'
  when not matched then insert (k, a) values (y.k, y.a)
  else ignore;
merge into (select k, a from t) using (select k from s) z on k = z.k
  when not matched then resignal sqlstate value '70002';
commit;
commit work;
rollback;
rollback work to savepoint sp1;
savepoint sp1;
lock table t in share mode;
lock table s.t, u in exclusive mode;
