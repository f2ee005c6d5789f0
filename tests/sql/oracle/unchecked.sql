-- Statements kept as tokens keep each comment once, in its place.
begin
  savepoint /* mark */ sp1; -- after
  update t set a = 1;
  rollback /* undo */ to sp1;
  lock table t /* which one */ in exclusive mode;
  set transaction /* mode */ read only;
  commit /* done */ work;
  rollback -- to the mark
    to sp1;
end;
/
savepoint /* c1 */ sp2;
rollback /* c2 */ to sp2;
lock table t /* c3 */ in share mode nowait;
commit /* c4 */;
alter session /* c5 */ set nls_date_format = 'YYYY';
drop sequence /* c6 */ s1;
drop type /* c7 */ ty force;
-- Statements no grammar reads are kept with their type, but not checked.
create user u identified by p;
grant to to to;
truncate table t;
alter index ix rebuild;
commit garbage ((;
select a from t;
