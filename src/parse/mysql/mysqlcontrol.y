// The MySQL grammar's control statements (IF, CASE, LOOP, REPEAT and
// WHILE): rules read after mysqlroutines.y.
