// The SQL Server grammar's names, data types and expressions: the rules
// that follow those of mssqlsql.y (see there).
