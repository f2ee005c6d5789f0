create procedure branches (a int)
begin
  if a > 1 then
    select b from t where c = a;
    update t set c = c + 1;
  elseif a = 1 then select 1;
  elseif a = 0 then
    case a
      when 0 then select 2;
      -- the other values
      else select 3;
    end case;
  else
    insert into log values (a);
  end if;
  case when a is null then select 4; end if;
end$
create procedure loops ()
begin
  outer_loop: loop
    repeat
      update t set c = c - 1;
    until c < 0 end repeat;
    w: while exists (select 1 from t where c > 0) do
      delete from t where c > 10;
    end while w;
  end loop outer_loop;
  while 1 = 0 do select 5; end while;
end$
