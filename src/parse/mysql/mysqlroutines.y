// The MySQL grammar's routines (CREATE FUNCTION, PROCEDURE and TRIGGER),
// their parameters and BEGIN ... END bodies: rules read after mysqlsql.y.
