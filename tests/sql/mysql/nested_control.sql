-- branches and loops nested a few levels deep in a procedure's body
create procedure nested_control (a int)
begin
  outer_loop: loop
    if a > 1 then
      while a > 0 do
        repeat
          case a
            when 2 then select 'x
  y';
            else select 3;
          end case;
        until a < 0 end repeat;
      end while;
    end if;
  end loop outer_loop;
end$
