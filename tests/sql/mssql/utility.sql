grant select, insert on t to u1, u2 with grant option
grant create table, create view to u
grant all to u
grant all privileges on t to u as dbo
grant update (a, b) on t to u
grant references on t (a, b) to u with grant option as dbo
grant exec on dbo.p to [some user]
begin tran
begin distributed transaction t1
begin transaction @t with mark 'nightly load'
commit
commit work
commit tran t1
rollback transaction @t
rollback
save tran s1
save s2
raiserror ('msg %d', 16, 1, @x) with nowait, log
raiserror 50001 'text'
raiserror 50001, 'text', @p
raiserror @msg @sev
raiserror 50002
dbcc checkdb (x) with no_infomsgs;
restore database d from disk = 'd.bak'
waitfor delay '00:00:05'
backup log d to disk = 'd.trn'
revoke select on t from u
revoke exec, insert on p from u
readtext t.c @p 0 10
alter login l with password = 'x'
alter database d modify name = e
create login l with password = 'p'
create synonym s for dbo.t
create schema s authorization dbo create table t (a int) grant select on t to u;
add signature to p by certificate c
setuser 'u'
checkpoint
kill 54
update statistics t ix
drop table t1, t2
drop view dbo.v1, v2
drop procedure p1, p2
drop proc dbo.p
drop index t1.ix1, t2.ix2
drop index i on t with (online = on, maxdop = 2)
drop index i on t with (move to fg ( c ), filestream_on default)
drop join index ji
drop synonym s
drop function dbo.f
drop application role r
drop counter signature from p by certificate c;
begin
  drop something odd;
end
truncate table dbo.t
insert into t values (1) returning a into @a
update t set a = 1 returning a, b bulk collect into @a, @b
delete from t where b = 2 returning a into @a
begin
  begin tran
  save tran s
  if @@error <> 0 rollback tran s else commit
end
