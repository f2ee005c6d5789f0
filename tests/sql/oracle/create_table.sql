create table dept (id number(4) constraint dept_pk primary key, name varchar2(30) not null, loc varchar2(20) default 'HQ');
create table emp (id number not null, type varchar2(10), dept_id number references dept (id) on delete cascade, salary number(8, 2) check (salary > 0), constraint emp_pk primary key (id) deferrable initially deferred, constraint emp_uq unique (dept_id, salary) rely disable novalidate);
create global temporary table tmp_rows (a int, b date) on commit preserve rows;
create table sales (id number, region varchar2(10)) pctfree 10 pctused 40 initrans 2 nologging tablespace users storage (initial 64 k next 1 m minextents 1 maxextents unlimited pctincrease 0 freelist groups 2 buffer_pool keep) compress;
create table docs (id number, body clob) lob (body) store as docs_lob (tablespace lobs enable storage in row chunk 8192 pctversion 10 nocache);
create table iot (k number primary key, v varchar2(100)) organization index pctthreshold 20 including v overflow tablespace ovf;
create table ext_emp (id number, name varchar2(30)) organization external (type oracle_loader default directory ext_dir access parameters (records delimited by newline fields terminated by ',' (id char(10), name char(30))) location ('emp.csv', ext_dir:'emp2.csv')) reject limit unlimited;
create table child (id number, parent_id number, constraint fk_parent foreign key (parent_id) references parent (id) on update cascade on delete set null) parallel 4;
create table emp_copy (a, b) tablespace users nologging as select id, name from emp where id > 10;
create table clustered_t (k number, v number) cluster c1 (k);
create table heap_t (a number) organization heap pctfree 5 noparallel;
create table ddl_t (a number constraint a_nn not null enable validate, b number, check (b between 1 and 9) novalidate);
-- no round trip: before analysis the USING CLOB query rebuilds as its SELECT word alone
create table ext_q (a number) organization external (default directory d access parameters using clob select 'fields' from dual location (d:'a.txt', 'b.txt'));
create table iot_map (k number, v number, constraint iot_pk primary key (k)) organization index tablespace t1 nocompress mapping table including v overflow;
create table nd_t (a number constraint nd_uq unique not deferrable initially immediate) compress for all operations;
create table typed_t of person_t;
