update t set a = 'line1
   two  
three' where b = 1;
insert into t (a, "multi
  line") values ('x
   y  ', 2);
delete from t where a = 'p
  q ' /* block
     comment
  */ and b = 1;
merge into t using s on (t.a = s.a) when matched then update set t.b = 'm
  n ' when not matched then insert (a, b) values (s.a, ' x
    y');
create table t2 (a varchar2(20) default 'd
  e ', "col
  two" number);
create view v as select 'v
  w ' c from dual where x = 'a
 b';
create index i on t (a) indextype is context parameters ('lexer l
   stoplist  s ');
create table t3 as select 'c
   d ' c from dual;
alter table t add (c varchar2(10) default 'a
   b ');
create materialized view mv refresh complete start with to_date('2020
  01 ', 'YYYY
 MM') as select 'm
  v ' c from t;
create table ext (a number) organization external (type oracle_loader default directory d access parameters (records delimited by newline fields terminated by ',
  ' (a char(10))) location ('f
  1.txt ', d:'g
   2.txt'));
create table u (a int, constraint u_pk primary key (a) using index (create index u_ix on u (a) indextype is context parameters ('x
   y  ')));
begin
  x := 'p
    q  ';
  update t set a = 'r
      s' where b = /* one
         two */ 1;
  execute immediate 'TRUNCATE TABLE stage_t';
  execute immediate 'select a
      from t  
   where b = 1';
end;
/
create procedure pr is
  c varchar2(20) := 'k
    l ';
begin
  insert into t values ('i
     j ');
  delete from t where "odd
   name" = 'z
  z';
end;
/
