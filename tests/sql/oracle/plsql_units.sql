create or replace package body pkg is
  procedure first_one is
  begin
    loop
      exit when done;
    end loop;
  end first_one;
  function second_one(n number) return number is
    total number := 0;
  begin
    for i in 1 .. n loop
      while total < i loop
        total := total + 1;
      end loop;
    end loop;
    return total;
  end;
begin
  null;
end pkg;
/
create procedure p is
  x int;
begin
  begin
    if x = 1 then
      null;
    elsif x = 2 then
      begin
        null;
      end;
    else
      case x when 3 then null; else null; end case;
    end if;
  exception
    when others then null;
  end;
end p;
/
select 1 from dual;
declare
  y int := 0;
begin
  <<outer_loop>>
  loop
    declare
      z int;
    begin
      z := y;
    end;
    exit outer_loop when y > 3;
  end loop outer_loop;
end;
/
create package api is
  procedure a;
  function f return number;
end api;
create or replace package body api is
  procedure a is begin loop null; end loop; end;
  function f return number is begin return 1; end;
end api;
/
create function g return number is
begin
  return case when 1 = 1 then 1 else 0 end;
end;
/
create or replace procedure branches(a in number, b out varchar2) is
begin
  if a > 0 then
    begin
      null;
    end;
    b := 'pos';
    b := b || '!';
  elsif a < 0 then
    b := 'neg';
  elsif a = 0 then
    null;
  else
    b := null;
  end if;
  case a
    when 1 then
      begin
        null;
      end;
      b := 'one';
    else
      b := 'other';
  end case;
exception
  when no_data_found or too_many_rows then
    begin
      null;
    end;
    b := 'x';
  when others then
    raise;
end branches;
/
create function loops(n number := 10) return num_tab pipelined deterministic is
  type r_t is record (rid number not null := 0, name varchar2(30));
  type ids_t is table of number index by pls_integer;
  type arr_t is varray(10) of date;
  pragma autonomous_transaction;
  cursor c(p number) is select rid from t where rid > p;
  r r_t;
begin
  for i in 1..n loop
    pipe row(i);
  end loop;
  for i in reverse 1 .. n loop
    null;
  end loop;
  <<outer>>
  for rec in c(5) loop
    exit outer when rec.rid > 3;
  end loop outer;
  for q in (select rid from t) loop
    null;
  end loop;
  while n > 0 loop
    loop
      exit;
    end loop;
  end loop;
  forall i in 1 .. n save exceptions
    insert into t values (i);
  forall i in indices of ids between 1 and 10
    delete from t where rid = ids(i);
  execute immediate 'select 1 from dual' into r.rid using in n, in out r.name;
  return;
end;
/
create or replace package pkg authid current_user as
  procedure a(x in out nocopy number);
  function f return number;
  pragma restrict_references(default, wnds);
end pkg;
/
create or replace package body pkg is
  procedure a(x in out nocopy number) is begin x := x + 1; end a;
  function f return number is begin return case when 1 = 1 then 1 else 0 end; end;
begin
  null;
exception
  when others then null;
end pkg;
/
create or replace trigger trg before insert or update of sal on emp
referencing new as n old as o for each row
when (n.sal > 0)
begin
  :n.sal := :n.sal + 1;
end;
/
create or replace type person_t as object (name varchar2(30), born date,
  member function age return number, map member function k return number) not final;
/
create or replace type body person_t as
  member function age return number is begin return 1; end;
  map member function k return number is begin return 0; end;
end;
/
create type num_tab as table of number;
/
create type date_arr as varray(5) of date;
/
begin
  if x is not of type (only emp_t, dept_t) then
    null;
  end if;
end;
/
