-- no round trip: the classes of packages write no text yet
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
-- no round trip: the classes of procedures write no text yet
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
-- no round trip: the classes of loops write no text yet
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
-- no round trip: the classes of packages write no text yet
create package api is
  procedure a;
  function f return number;
end api;
-- no round trip: the classes of packages write no text yet
create or replace package body api is
  procedure a is begin loop null; end loop; end;
  function f return number is begin return 1; end;
end api;
/
-- no round trip: the classes of functions write no text yet
create function g return number is
begin
  return case when 1 = 1 then 1 else 0 end;
end;
/
