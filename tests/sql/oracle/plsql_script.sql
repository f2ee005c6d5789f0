create table audit_log (log_id number, msg varchar2(200));
begin
  null;
end;
/
declare
  v_count number := 0;
  v_name  varchar2(30) default 'none';
  e_full  exception;
  pragma exception_init(e_full, -20001);
begin
  select count(*) into v_count from audit_log;
  if v_count > 100 then
    begin
      delete from audit_log where log_id < 10;
    end;
    v_count := 0;
    raise e_full;
  elsif v_count > 50 then
    v_name := 'half';
  else
    v_name := 'low';
  end if;
exception
  when e_full then
    insert into audit_log (log_id, msg) values (0, 'full');
  when others then
    raise;
end;
/
select log_id, msg from audit_log where log_id > 0;
create or replace procedure log_msg (p_id in number, p_msg in varchar2 default 'x') is
begin
  insert into audit_log (log_id, msg) values (p_id, p_msg);
end log_msg;
/
create or replace function twice (n number) return number is
begin
  return n * 2;
end twice;
/
declare
  cursor c_log (p_min number, p_max number) is
    select log_id, msg from audit_log where log_id between p_min and p_max;
  r c_log%rowtype;
begin
  open c_log(1, 10);
  loop
    fetch c_log into r;
    exit when c_log%notfound;
    log_msg(r.log_id, r.msg);
  end loop;
  close c_log;
end;
/
update audit_log set msg = upper(msg) where log_id = 1;
begin
  for i in 1 .. 10 loop
    log_msg(i);
  end loop;
  for j in reverse 1 .. 3 loop
    null;
  end loop;
  while false loop
    null;
  end loop;
end;
/
create or replace package audit_api is
  procedure add_msg (p_msg varchar2);
  function count_all return number;
end audit_api;
/
create or replace package body audit_api is
  g_last number := 0;
  procedure add_msg (p_msg varchar2) is
  begin
    g_last := g_last + 1;
    insert into audit_log (log_id, msg) values (g_last, p_msg);
  end add_msg;
  function count_all return number is
    n number;
  begin
    select count(*) into n from audit_log;
    return n;
  end count_all;
end audit_api;
/
create or replace trigger audit_trg
  before insert on audit_log
  for each row
begin
  :new.msg := lower(:new.msg);
end;
/
create type num_tab is table of number;
/
create type num_arr is varray(10) of number;
/
create or replace type point as object (x number, y number);
/
delete from audit_log where log_id is null;
create trigger audit_del after delete on audit_log call log_msg(0, 'deleted');
/
begin
  execute immediate 'truncate table audit_log';
  execute immediate 'delete from audit_log where log_id = :1' using 5;
end;
/
declare
  type name_list is table of varchar2(30) index by pls_integer;
  names name_list;
begin
  names(1) := 'a';
  case names(1)
    when 'a' then null;
    else null;
  end case;
end;
/
<<outer>>
declare
  total number := 0;
begin
  <<inner>>
  loop
    total := total + 1;
    exit inner when total > 3;
  end loop inner;
  goto done;
  <<done>>
  null;
end outer;
/
create or replace procedure no_args is
begin
  audit_api.add_msg('no args');
  commit_work;
end;
/
begin
  open_cursor;
  return;
end;
/
create or replace function pipe_rows return num_tab pipelined is
begin
  pipe row(1);
  return;
end;
/
declare
  rc sys_refcursor;
begin
  open rc for select log_id from audit_log;
  close rc;
end;
/
insert into audit_log (log_id, msg) values (99, 'done');
