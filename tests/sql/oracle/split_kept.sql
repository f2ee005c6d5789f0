-- A literal that opens on a line starting with a word SQL*Plus knows runs on
-- over the line end inside a unit: no line of a unit is a SQL*Plus command.
-- no round trip: re-indenting moves the second line of the literal
begin
  x := 1;
  c := 'line one
line two';
  a := 'first; /* not a comment
l second
/
start third';
  i := "odd
name";
  null;
end;
/
select 1 from dual;
-- no round trip: re-indenting moves the second line of the literal
create or replace procedure keep_lines is
  n number;
  c varchar2(100) := 'first line
/
r second line';
begin
  null;
end;
/
select 2 from dual;
-- A "/" line ends a unit whatever its structure: a missing END IF, a
-- misspelled BEGIN, a missing END, ELSE IF for ELSIF.
create or replace procedure no_end_if is
begin
  if 1 = 1 then
    null;
end;
/
select 3 from dual;
create or replace procedure bad_begin is
  n number;
begn
  null;
end;
/
begin
  null;
/
declare
  a number := 1;
begin
  if a = 1 then
    null;
  else if a = 2 then
    null;
  end if;
end;
/
select 4 from dual;
-- A "/" that is not alone on its line divides; a unit whose structure is
-- fine ends at its "/" line too.
begin
  x := 10
/ 2;
end;
/
select 5 from dual;
-- A forward declaration has no body: the BEGIN after it is the block's.
declare
  procedure p;
begin
  null;
end;
/
select 6 from dual;
declare
  procedure p;
  cursor c is select 1 a from dual;
  procedure p is begin null; end;
begin
  p;
end;
/
select 7 from dual;
-- A CASE in a declaration at package level ends with an expression's END.
create or replace package k is
  cursor c is select case when a = 1 then 2 else 3 end b from t;
  x constant number := case when 1 = 1 then 1 end;
  procedure p;
end k;
/
select 8 from dual;
create or replace package body k is
  y constant number := case x when 1 then 2 end;
  procedure p is
  begin
    x := case when y = 2 then 1 else 0 end;
  end p;
end k;
/
select 9 from dual;
-- Units without "/" lines between them end at their own END: a package
-- and its body with nested, forward and call-specified procedures, labels,
-- loops, CASE statements and expressions, and literals holding ";", "/" and
-- END.
create or replace package emp_pkg authid definer as
  type emp_rec is record (id number, name varchar2(30));
  type emp_tab is table of emp_rec index by pls_integer;
  c_limit constant pls_integer := 100;
  cursor c_emp (p_dept number) return emp_rec;
  procedure hire (p_name varchar2, p_dept number default null);
  function headcount (p_dept number) return number;
end emp_pkg;
create or replace package body emp_pkg as
  cursor c_emp (p_dept number) return emp_rec is
    select id, case when name is null then 'n/a' else name end from emp where dept = p_dept;
  g_count number := 0;
  procedure log_it (p_msg varchar2);
  function headcount (p_dept number) return number is
    n number;
    function inner_count return number is
    begin
      select count(*) into n from emp where dept = p_dept;
      return n;
    end inner_count;
  begin
    return inner_count;
  end headcount;
  procedure hire (p_name varchar2, p_dept number default null) is
    v_msg varchar2(200) := 'hired; see /log; END of message';
  begin
    <<outer>>
    for r in (select case when p_dept is null then 0 else p_dept end d from dual) loop
      case r.d
        when 0 then log_it('none; end;');
        else
          if r.d > 10 then
            log_it('big');
          elsif r.d > 5 then
            log_it('mid');
          else
            null;
          end if;
      end case;
      exit outer when g_count > c_limit;
    end loop outer;
    while g_count < 3 loop
      g_count := g_count + 1;
    end loop;
    insert into emp (name, dept) values (p_name, p_dept);
  exception
    when others then
      log_it(sqlerrm);
      raise;
  end hire;
  procedure log_it (p_msg varchar2) is
    pragma autonomous_transaction;
  begin
    insert into log_t values (p_msg);
    commit;
  end log_it;
begin
  g_count := 0;
end emp_pkg;
create or replace function f_case (p number) return number is
  v number := case p when 1 then 10 else 20 end;
  procedure fwd;
  cursor c is select case when p > 0 then 1 end x from dual;
  procedure fwd is
  begin
    null;
  end;
begin
  <<blk>>
  declare
    w number;
  begin
    w := case when v > 1 then 1 end;
    case
      when w = 1 then null;
      else null;
    end case;
  end blk;
  return v;
end f_case;
create or replace procedure p_ext (x number) as language c name "p_ext" library libx;
create or replace procedure last_one is begin null; end;
/
select 10 from dual;
