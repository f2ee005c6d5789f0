// The MySQL grammar's routines (CREATE FUNCTION, PROCEDURE and TRIGGER),
// their parameters and BEGIN ... END bodies: rules read after mysqlsql.y.
/* TEMP */
proc_stmt_list : proc_stmt ';'               { TempEnd($1.node, $2.token); $$.list = NewList($1.node, false); }
               | proc_stmt_list proc_stmt ';' { TempEnd($2.node, $3.token); $$.list = AppendToList($1.list, $2.node, false); }
               ;
proc_stmt : query | insert_stmt | raw_stmt | control_stmt ;
