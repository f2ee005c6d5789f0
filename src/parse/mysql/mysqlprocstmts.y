// The MySQL grammar's simple body statements (DECLARE, SET, RETURN, the
// cursor statements, ITERATE and LEAVE, and those kept as their tokens):
// rules read after mysqlroutines.y.
