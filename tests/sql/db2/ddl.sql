-- DB2 table, index and view definitions
create table t (a int not null, b varchar(20) with default 'x', primary key (a));
create table t (a int, b int) in ts1 index in ts2;
create table s.t (a integer, b decimal(10, 2), constraint ck check (b > 0))
  partitioning key (a) using hashing organize by dimensions (a, b) data capture changes in ts1 long in ts3
  options (remote_server 'srv', add opt2 'y');
create table t (a int generated always as identity (start with 1, increment by 1), b date)
  organize by key sequence (a starting from 1 ending at 100) disallow overflow;
create table t (a int) replicated;
create table t as (select * from s) with no data;
create table t (x, y) as (select a, b from s) data initially deferred refresh immediate enable query optimization maintained by system;
create table t like s.u;
create table st for s.t propagate immediate;
create table st2 (a, b) for s.t propagate immediate;
create index i1 on t (a, b desc);
create unique index s.i2 on s.t (upper(a) asc);
create view v as select a from t;
create or replace view v (x, y) as select a, b from t where a > 0 with check option constraint c;
create view v as select a from t with read only;
drop table t;
drop table t cascade constraints;
drop index i1;
drop index i1 force;
drop view v;
drop view v cascade constraints;
drop sequence s1;
drop type ty1 force;
alter table t add column c int drop primary key locksize row;
alter table t add d varchar(10) not null with default 'z';
alter table t alter column c set data type varchar(20);
alter table t alter c set with default 5 alter d set inline length 100;
alter table t alter column e set expression as (a + b);
alter table t add constraint u1 unique (a) drop foreign key fk1 drop check ck2;
alter table t add partitioning key (a) add restrict on drop;
alter table t drop unique u1 drop constraint c2 drop partitioning key drop restrict on drop;
alter table t alter foreign key fk1 not enforced alter check ck1 enable query optimization;
alter table t data capture changes include longvar columns activate not logged initially with empty table;
alter table t pctfree 10 append on volatile cardinality not volatile;
alter table t activate value compression log index build null alter column c compress system default;
