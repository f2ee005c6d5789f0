-- MySQL INSERT, UPDATE and DELETE
insert t values (1);
insert into db.t (a, b) values (1, 2), (3, 4);
insert into t () values ();
insert into t x (a) values (1 as v, 'w');
insert into t set a = 1, b = 'x';
insert into t (a) select a from u order by a limit 1;
update t1 join t2 on t1.id = t2.id set t1.a = t2.b, c = 3 where t2.b > 0;
update t set a = a + 1 order by a limit 10;
update t set (a, b) = (select x, y from u);
delete from t where a = 1 order by a limit 1;
delete t1, t2 from t1, t2, t3 where t1.id = t3.id;
delete from t1 using t1, t2 where t1.id = t2.id;
delete t;
