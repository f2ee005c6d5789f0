-- DB2 data changes and definitions that do not parse; CREATE SEQUENCE is not read, so it reports none
create sequence s start with 1;
insert into t values;
update t set a;
delete t where a = 1;
merge into t using s on t.a = s.a;
alter table t add;
lock table t in mode;
