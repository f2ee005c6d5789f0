-- blocks, branches, loops and handlers nested a few levels deep, with a
-- literal across lines, a comment and a doubled quote at the deepest ones
declare
  v number := 1;
begin
  <<l1>>
  begin
    if v = 1 then
      loop
        declare
          w varchar2(20) := 'a
  b';
        begin
          case v
            when 1 then
              for i in 1 .. 2 loop
                while v < 3 loop
                  -- it's
                  v := v + 1;
                  w := 'x' || 'it''s';
                end loop;
              end loop;
            else
              null;
          end case;
        exception
          when others then
            begin
              raise;
            end;
        end;
        exit;
      end loop;
    elsif v = 2 then
      null;
    else
      begin null; end;
    end if;
  end l1;
end;
/
create or replace package body pk is
  procedure a (x in number) is
    procedure b is
      procedure c is
      begin
        null;
      end;
    begin
      c;
    end;
  begin
    b;
  end;
begin
  a(1);
end;
/
