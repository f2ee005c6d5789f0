create index i on t (a) indextype is ctxsys.context;
create index i on t (a) global partition by range (a) (partition p values less than (10));
alter table t add primary key (a) add unique (b);
alter table t add primary key (a) disable table lock;
create materialized view mv using index refresh fast as select a from t;
create sequence s start with 1.5;
drop view v cascade;
create index j on t (b);
