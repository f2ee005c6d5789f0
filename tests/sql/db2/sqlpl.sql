-- branches, loops, cursors and the statements kept as their words in
-- procedure bodies
create procedure p_if (in a int)
language sql
begin
  declare x int default 0;
  if a > 1 then
    set x = 1;
  elseif a = 0 then
    set x = 2;
    set x = x + 1;
  else
    set x = 3;
  end if;
  case a
    when 1 then set x = 10;
    when 2 then
      set x = 20;
      set x = x * 2;
    else set x = 30;
  end case;
  case
    when a > 5 then set x = 5;
  end case;
end
@
create procedure p_loops (in n int)
language sql
begin
  declare i int default 0;
  lbl: while i < n do
    set i = i + 1;
    if i = 5 then
      leave lbl;
    end if;
  end while lbl;
  repeat
    set i = i - 1;
  until i < 0
  end repeat;
  l2: loop
    set i = i + 1;
    if i > n then leave l2; end if;
    iterate l2;
  end loop l2;
  for r as c1 cursor with hold for select a from t do
    set i = r.a;
  end for;
  for r2 as select b from t do
    call p_if (r2.b);
  end for;
end
@
create procedure p_misc ()
language sql
begin
  declare v int;
  declare c2 cursor for select a from t;
  open c2;
  fetch from c2 into v;
  close c2 with release;
  set integrity for t immediate checked;
  set current schema = s1;
  refresh table mqt1;
  signal sqlstate value '70001' set message_text = 'failed';
end
@
-- a label stands before a loop, a block or a data statement, never before IF
create procedure p_bad ()
begin
  l1: if 1 = 1 then leave l1; end if;
end
@
