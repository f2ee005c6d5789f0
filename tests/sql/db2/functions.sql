-- functions and triggers, each ended by "@"
create function add_one (a int) returns int language sql deterministic return a + 1
@
create function get_rows (n int)
  returns table (id int, long_name varchar(20))
  language sql reads sql data
  return select id, name from t where id < n
@
create function f_row () returns row (a int, b clob(1m) as locator) language sql
  begin atomic
    declare x int default 0;
    set x = x + 1;
    signal sqlstate '70001';
  end
@
create function lbl_body (p int) returns int language sql
  body: begin atomic
    update t set a = p;
  end body
@
create function ext (double, varchar(10)) returns double
  external name 'lib!fn' language c parameter style sql no sql deterministic
  scratchpad 100 final call allow parallel cardinality 10 no external action
@
create function src (int) returns int source abs (int)
@
create function pred (a int) returns int external name 'x!y' language c
  predicates (when = 1 search by index extension ix when key (k) use m (a, b) filter using g(a))
@
create trigger trg1 no cascade before update of a, b on t
  referencing old as o new as n
  for each row mode db2sql
  when (n.a > o.a)
  signal sqlstate '70001'
@
create trigger trg2 after insert on t
  referencing new_table as nt
  for each statement
  begin atomic
    insert into log select count(*) from nt;
  end
@
create trigger trg3 after delete on t for each row when (1 = 1)
@
create trigger trg4 after insert on t referencing new as n for each row
  merge into u using s on u.k = s.k when matched then delete
@
