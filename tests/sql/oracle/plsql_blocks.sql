begin
  null;
end;
/
<<outer>>
begin
  x := 1;
  y := 2;
end outer;
/
declare
  a number;
  b number;
  v number := 0;
  c constant number not null := 1;
  subtype small is number(2) not null;
  e exception;
  pragma exception_init(e, -20001);
begin
  a := b + 1;
end;
/
declare
  cursor c(p number, q in varchar2 := 'x') is
    select id from t where id = p;
  type rc is ref cursor return orders%rowtype;
  r rc;
begin
  open c(1, a);
  fetch c bulk collect into ids limit 100;
  close c;
  open r for select id from t;
  open r for sql_text using a, b;
  fetch r into x, y;
  close r;
end;
/
begin
  <<step1>>
  x := y + 1;
  update t set c = 1 where id = 2;
  insert into t (a, b) values (1, 2);
  delete from t where a = 1;
  select a into x from t where rownum = 1;
  p(1, 'a');
  pkg.q;
  goto step1;
  raise no_data_found;
  raise;
  return;
end;
/
begin
  begin
    null;
  end;
  exit outer when i > 10;
  exit;
  return x + 1;
end;
/
begin
  savepoint before_move;
  update accounts set balance = balance - 10 where id = 1;
  commit;
  set transaction read only;
  lock table accounts in exclusive mode;
  rollback to savepoint before_move;
  rollback;
end;
/
