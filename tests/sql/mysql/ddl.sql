-- MySQL table definitions and the other DDL
create temporary table if not exists db.t1 (
  id int(11) unsigned not null auto_increment comment 'key',
  amount decimal(10,2) unsigned zerofill default 0,
  kind enum('a','b') character set latin1,
  created timestamp default current_timestamp on update current_timestamp,
  parent int references p (id) on update no action on delete restrict,
  constraint pk primary key (id),
  unique key u_kind using = btree (kind, amount),
  key k_created (created),
  fulltext index f_kind (kind),
  foreign key fk_parent (parent) references p (id) on delete cascade on update set null match full,
  check (amount > 0)
) engine = InnoDB default charset utf8, comment 'c' union = (a, b);
create table t2 like t1;
create table t3 (like t1);
create table t4 select 1;
create table t5 ignore as select a from t1;
create table t6 (a int) engine InnoDB replace select 2;
create database if not exists d character set utf8 collate utf8_bin;
create database d2 collate latin1_bin;
create unique index i using = btree on t (a asc, b desc, c + 1);
create spatial index s.i on d.t (g);
create or replace algorithm = merge view v (a, b) as select 1, 2 with cascaded check option;
create view v2 as select a from t;
drop temporary table if exists t1, t2 cascade;
drop index s.i force;
drop view v;
alter ignore table s.t drop a;
alter table t add column c int first, add d char(3) after c, modify e bigint, change f g int,
  alter h set default 'x', alter column i drop default, rename to t9;
alter table t add index (a), add constraint c unique u (a, b), add primary key (a),
  add foreign key (b) references p (id) on delete cascade, drop primary key, drop index i,
  drop key k, drop foreign key fk;
alter table t engine = MyISAM comment 'x';
alter table t add (c int, d int, primary key (c));
create table t7 (a int references p (id) on delete cascade match simple);
commit;
commit work;
rollback work to savepoint sp;
rollback;
create table bad ();
select 1;
