-- branches and loops nested a few levels deep in a procedure's body
create procedure p_nested (in a int)
language sql
begin
  declare x int default 0;
  if a > 1 then
    while x < a do
      begin
        declare y int default 1;
        repeat
          if y = 2 then
            set x = x + 1; -- it's
          else
            set y = y + 1;
          end if;
        until y > 3
        end repeat;
      end;
    end while;
  end if;
end
@
