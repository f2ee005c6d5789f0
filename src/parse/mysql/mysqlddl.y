// The MySQL grammar's table definitions and the other DDL statements: rules
// read after mysqlsql.y.
