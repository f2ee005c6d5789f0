-- DB2 procedures, their bodies and declarations, each ended by "@"
create procedure p0 ( ) language sql specific p0s dynamic result sets 1 modifies sql data
  not deterministic called on null input no external action
@
create procedure s.p1 (in x int, out y varchar(10), inout z decimal(5,2))
  language sql
begin
  declare a, b int default 0;
  declare sqlstate char(5) default '00000';
  declare sqlcode int;
  declare not_found condition for sqlstate '02000';
  declare s1, s2 statement;
  declare c1 cursor with hold with return to caller for
    select a, b
    from t
    where a > 1;
  declare exit handler for sqlstate '01000', sqlstate '02000'
    set y = 'none';
  declare continue handler for not found set a = 1;
  set y = 'x';
  -- a labelled statement
  l1: update t set a = x where b = z;
  inner1: begin not atomic
    delete from t where a = 0;
  end inner1;
  merge into t using s on t.a = s.a when matched then update set b = s.b;
  signal sqlstate '70001' set message_text = 'boom';
end
@
create procedure p2 () external name 'lib!p2' fenced not threadsafe parameter style general with nulls
@
declare c2 cursor for select * from t
@
