// The MySQL grammar's routines (CREATE FUNCTION, PROCEDURE and TRIGGER),
// their parameters and BEGIN ... END bodies: rules read after mysqlsql.y
// (see there for the values). The builders are in mysqlroutineactions.h.
//
// A routine stands only as a whole script statement. A function's body is a
// routine_stmt: no DECLARE, and a query without parentheses, ORDER BY,
// LIMIT or a locking clause. A procedure's or trigger's body, and each
// statement of a BEGIN ... END body, is a proc_stmt. A BEGIN ... END block
// is a whole body only, never a statement of a body.
/* the statements of bodies */
// The simple body statements (DECLARE, RETURN, the cursor statements,
// ITERATE, LEAVE, FETCH) join here as "| proc_simple_stmt" with their rules
// in mysqlprocstmts.y; the control statements (IF, CASE and the loops) have
// theirs in mysqlcontrol.y.
proc_stmt : sql_stmt
          | proc_simple_stmt
          | control_stmt
          ;
// The statements of sql_stmt but the full query; the table definitions join
// here as in sql_stmt, and the simple and control statements but DECLARE as
// in proc_stmt.
routine_stmt : routine_query
             | insert_stmt
             | update_stmt
             | delete_stmt
             | commit_stmt
             | raw_stmt
             | return_stmt
             | cursor_jump_stmt
             | fetch_stmt
             | control_stmt
             ;
// Not in parentheses: after a function's return type "(" goes on the type.
routine_query : select_block
              | routine_query UNION set_quantifier query_term
                                             { $$.node = SetOperation(this, $2.token, $3.token, $1.node, $4.node); }
              | routine_query INTERSECT set_quantifier query_term
                                             { $$.node = SetOperation(this, $2.token, $3.token, $1.node, $4.node); }
              | routine_query MINUS set_quantifier query_term
                                             { $$.node = SetOperation(this, $2.token, $3.token, $1.node, $4.node); }
              ;
// Each statement ends with its ";", which its node keeps.
proc_stmt_list : proc_stmt ';'               { $$.list = BodyItem(this, nullptr, $1.node, $2.token); }
               | proc_stmt_list proc_stmt ';'
                                             { $$.list = BodyItem(this, $1.list, $2.node, $3.token); }
               ;

/* CREATE FUNCTION, CREATE PROCEDURE */
create_function_stmt
    : CREATE FUNCTION qualified_name '(' opt_routine_params ')' RETURNS data_type
      routine_characteristic function_body
        { $$.node = CreateFunction(this, $1.token, $2.token, $3.name, $4.token, $5.list, $6.token, $7.token, $8.type, $9.node, $10.node); }
    ;
function_body : routine_stmt
              | begin_end_block
              ;
create_procedure_stmt
    : CREATE PROCEDURE qualified_name '(' opt_routine_params ')' routine_characteristic
      procedure_body
        { $$.node = CreateProcedure(this, $1.token, $2.token, $3.name, $4.token, $5.list, $6.token, $7.node, $8.node); }
    ;
procedure_body : proc_stmt
               | begin_end_block
               ;
opt_routine_params : routine_param_list
                   | %empty                  { $$.list = nullptr; }
                   ;
routine_param_list : routine_param           { $$.list = NewList($1.node, true); }
                   | routine_param_list ',' routine_param
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                   ;
routine_param : param_name data_type         { $$.node = RoutineParam(this, nullptr, $1.token, $2.type); }
              | IN param_name data_type      { $$.node = RoutineParam(this, $1.token, $2.token, $3.type); }
              | OUT param_name data_type     { $$.node = RoutineParam(this, $1.token, $2.token, $3.type); }
              | INOUT param_name data_type   { $$.node = RoutineParam(this, $1.token, $2.token, $3.type); }
              ;
// At most one.
routine_characteristic : DETERMINISTIC       { $$.node = Characteristic(this, $1.token); }
                       | NOT DETERMINISTIC   { $$.node = Characteristic(this, $1.token, $2.token); }
                       | LANGUAGE SQL        { $$.node = Characteristic(this, $1.token, $2.token); }
                       | SQL SECURITY DEFINER
                                             { $$.node = Characteristic(this, $1.token, $2.token, $3.token); }
                       | SQL SECURITY INVOKER
                                             { $$.node = Characteristic(this, $1.token, $2.token, $3.token); }
                       | COMMENT string_literal
                                             { $$.node = Characteristic(this, $1.token, $2.token); }
                       | %empty              { $$.node = nullptr; }
                       ;

/* CREATE TRIGGER */
create_trigger_stmt
    : CREATE TRIGGER qualified_name trigger_time trigger_event ON qualified_name FOR EACH ROW
      procedure_body
        { $$.node = CreateTrigger(this, $1.token, $2.token, $3.name, $4.token, $5.token, $6.token, $7.name, $8.token, $9.token, $10.token, $11.node); }
    ;
trigger_time : BEFORE | AFTER ;
trigger_event : INSERT | UPDATE | DELETE ;

/* BEGIN ... END: the end label only after a begin label, not compared */
begin_end_block : BEGIN proc_stmt_list END   { $$.node = Block(this, nullptr, $1.token, $2.list, $3.token, nullptr); }
                | LABEL_TOKEN BEGIN proc_stmt_list END opt_ident
                                             { $$.node = Block(this, $1.token, $2.token, $3.list, $4.token, $5.token); }
                ;
