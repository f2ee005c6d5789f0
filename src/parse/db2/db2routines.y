// The DB2 grammar's routines: rules read after db2sql.y (see there for the
// values). CREATE PROCEDURE with its parameters and options, the procedure
// compound statement, the declarations of a body and its statements, each
// wrapped with the label before it (builders in db2routineactions.h).
//
// sql_data_stmt and routine_stmt are the statements a body may hold: the
// data statements, which may carry a label of their own wrapper, and the
// control statements, which carry their label themselves or take none.

/* CREATE PROCEDURE */
create_procedure_stmt : CREATE PROCEDURE object_name '(' opt_param_list ')' proc_option_list
                          { $$.node = CreateProcedure(this, $1.token, $2.token, $3.name, $4.token, $5.list, $6.token, $7.list, nullptr); }
                      | CREATE PROCEDURE object_name '(' opt_param_list ')' proc_option_list compound_stmt
                          { $$.node = CreateProcedure(this, $1.token, $2.token, $3.name, $4.token, $5.list, $6.token, $7.list, $8.node); }
                      | CREATE PROCEDURE object_name '(' opt_param_list ')' compound_stmt
                          { $$.node = CreateProcedure(this, $1.token, $2.token, $3.name, $4.token, $5.list, $6.token, nullptr, $7.node); }
                      ;
opt_param_list : param_list
               | %empty                      { $$.list = nullptr; }
               ;
param_list : param                           { $$.list = NewList($1.node, true); }
           | param_list ',' param            { $$.list = Append(this, $1.list, $2.token, $3.node); }
           ;
param : param_name data_type                 { $$.node = Param(this, nullptr, $1.token, $2.type); }
      | IN param_name data_type              { $$.node = Param(this, $1.token, $2.token, $3.type); }
      | OUT param_name data_type             { $$.node = Param(this, $1.token, $2.token, $3.type); }
      | INOUT param_name data_type           { $$.node = Param(this, $1.token, $2.token, $3.type); }
      | param_name data_type AS LOCATOR      { $$.node = Param(this, nullptr, $1.token, $2.type, $3.token, $4.token); }
      | data_type                            { $$.node = Param(this, nullptr, nullptr, $1.type); }
      | data_type AS LOCATOR                 { $$.node = Param(this, nullptr, nullptr, $1.type, $2.token, $3.token); }
      ;

/* routine options */
proc_option_list : proc_option               { $$.list = NewList($1.node, true); }
                 | proc_option_list proc_option
                                             { $$.list = Append(this, $1.list, nullptr, $2.node); }
                 ;
// A function's PREDICATES clause joins here with its rule.
proc_option : specific_option                { $$.node = OptionItem(this, $1.node); }
            | result_sets_option             { $$.node = OptionItem(this, $1.node); }
            | sql_access_option              { $$.node = OptionItem(this, $1.node); }
            | deterministic_option           { $$.node = OptionItem(this, $1.node); }
            | null_input_option              { $$.node = OptionItem(this, $1.node); }
            | savepoint_level_option         { $$.node = OptionItem(this, $1.node); }
            | language_option                { $$.node = OptionItem(this, $1.node); }
            | external_option                { $$.node = OptionItem(this, $1.node); }
            | fenced_option                  { $$.node = OptionItem(this, $1.node); }
            | external_action_option         { $$.node = OptionItem(this, $1.node); }
            | special_registers_option       { $$.node = OptionItem(this, $1.node); }
            | parameter_style_option         { $$.node = OptionItem(this, $1.node); }
            | parameter_ccsid_option         { $$.node = OptionItem(this, $1.node); }
            | program_type_option            { $$.node = OptionItem(this, $1.node); }
            | dbinfo_option                  { $$.node = OptionItem(this, $1.node); }
            | static_dispatch_option         { $$.node = OptionItem(this, $1.node); }
            | isolation_option               { $$.node = OptionItem(this, $1.node); }
            | execution_control_option       { $$.node = OptionItem(this, $1.node); }
            | variant_option                 { $$.node = OptionItem(this, $1.node); }
            | predicates_option              { $$.node = OptionItem(this, $1.node); }
            ;
specific_option : SPECIFIC ident             { $$.node = RoutineOption(this, kDb2OptSpecific, $1.token, $2.token); } ;
result_sets_option : DYNAMIC RESULT SETS int_literal
                       { $$.node = RoutineOption(this, kDb2OptResultSets, $1.token, $2.token, $3.token, $4.token); }
                   | RESULT SETS int_literal
                       { $$.node = RoutineOption(this, kDb2OptResultSets, $1.token, $2.token, $3.token); }
                   ;
sql_access_option : MODIFIES SQL DATA        { $$.node = RoutineOption(this, kDb2OptSqlAccess, $1.token, $2.token, $3.token); }
                  | NO SQL                   { $$.node = RoutineOption(this, kDb2OptSqlAccess, $1.token, $2.token); }
                  | CONTAINS SQL             { $$.node = RoutineOption(this, kDb2OptSqlAccess, $1.token, $2.token); }
                  | READS SQL DATA           { $$.node = RoutineOption(this, kDb2OptSqlAccess, $1.token, $2.token, $3.token); }
                  ;
deterministic_option : DETERMINISTIC         { $$.node = RoutineOption(this, kDb2OptDeterministic, $1.token); }
                     | NOT DETERMINISTIC     { $$.node = RoutineOption(this, kDb2OptDeterministic, $1.token, $2.token); }
                     ;
null_input_option : CALLED ON NULL INPUT
                      { $$.node = RoutineOption(this, kDb2OptNullInput, $1.token, $2.token, $3.token, $4.token); }
                  | RETURNS NULL ON NULL INPUT
                      { $$.node = RoutineOption(this, kDb2OptNullInput, $1.token, $2.token, $3.token, $4.token, $5.token); }
                  ;
savepoint_level_option : NEW SAVEPOINT LEVEL { $$.node = RoutineOption(this, kDb2OptSavepointLevel, $1.token, $2.token, $3.token); }
                       | OLD SAVEPOINT LEVEL { $$.node = RoutineOption(this, kDb2OptSavepointLevel, $1.token, $2.token, $3.token); }
                       ;
language_option : LANGUAGE ident             { $$.node = RoutineOption(this, kDb2OptLanguage, $1.token, $2.token); } ;
external_option : EXTERNAL                   { $$.node = RoutineOption(this, kDb2OptExternal, $1.token); }
                | EXTERNAL NAME ident        { $$.node = RoutineOption(this, kDb2OptExternal, $1.token, $2.token, $3.token); }
                | EXTERNAL NAME string_literal
                                             { $$.node = RoutineOption(this, kDb2OptExternal, $1.token, $2.token, $3.token); }
                ;
fenced_option : FENCED                       { $$.node = RoutineOption(this, kDb2OptFenced, $1.token); }
              | NOT FENCED                   { $$.node = RoutineOption(this, kDb2OptFenced, $1.token, $2.token); }
              | FENCED THREADSAFE            { $$.node = RoutineOption(this, kDb2OptFenced, $1.token, $2.token); }
              | FENCED NOT THREADSAFE        { $$.node = RoutineOption(this, kDb2OptFenced, $1.token, $2.token, $3.token); }
              | NOT FENCED THREADSAFE        { $$.node = RoutineOption(this, kDb2OptFenced, $1.token, $2.token, $3.token); }
              ;
external_action_option : EXTERNAL ACTION     { $$.node = RoutineOption(this, kDb2OptExternalAction, $1.token, $2.token); }
                       | NO EXTERNAL ACTION  { $$.node = RoutineOption(this, kDb2OptExternalAction, $1.token, $2.token, $3.token); }
                       ;
special_registers_option : INHERIT SPECIAL REGISTERS
                             { $$.node = RoutineOption(this, kDb2OptSpecialRegisters, $1.token, $2.token, $3.token); }
                         ;
parameter_style_option : PARAMETER STYLE DB2GENERAL
                           { $$.node = RoutineOption(this, kDb2OptParameterStyle, $1.token, $2.token, $3.token); }
                       | PARAMETER STYLE DB2SQL
                           { $$.node = RoutineOption(this, kDb2OptParameterStyle, $1.token, $2.token, $3.token); }
                       | PARAMETER STYLE GENERAL
                           { $$.node = RoutineOption(this, kDb2OptParameterStyle, $1.token, $2.token, $3.token); }
                       | PARAMETER STYLE GENERAL WITH NULLS
                           { $$.node = RoutineOption(this, kDb2OptParameterStyle, $1.token, $2.token, $3.token, $4.token, $5.token); }
                       | PARAMETER STYLE JAVA
                           { $$.node = RoutineOption(this, kDb2OptParameterStyle, $1.token, $2.token, $3.token); }
                       | PARAMETER STYLE SQL
                           { $$.node = RoutineOption(this, kDb2OptParameterStyle, $1.token, $2.token, $3.token); }
                       ;
parameter_ccsid_option : PARAMETER CCSID ASCII
                           { $$.node = RoutineOption(this, kDb2OptParameterCcsid, $1.token, $2.token, $3.token); }
                       | PARAMETER CCSID UNICODE
                           { $$.node = RoutineOption(this, kDb2OptParameterCcsid, $1.token, $2.token, $3.token); }
                       ;
program_type_option : PROGRAM TYPE SUB       { $$.node = RoutineOption(this, kDb2OptProgramType, $1.token, $2.token, $3.token); }
                    | PROGRAM TYPE MAIN      { $$.node = RoutineOption(this, kDb2OptProgramType, $1.token, $2.token, $3.token); }
                    ;
dbinfo_option : DBINFO                       { $$.node = RoutineOption(this, kDb2OptDbinfo, $1.token); }
              | NO DBINFO                    { $$.node = RoutineOption(this, kDb2OptDbinfo, $1.token, $2.token); }
              ;
static_dispatch_option : STATIC DISPATCH     { $$.node = RoutineOption(this, kDb2OptStaticDispatch, $1.token, $2.token); } ;
isolation_option : INHERIT ISOLATION LEVEL WITHOUT LOCK REQUEST
                     { $$.node = RoutineOption(this, kDb2OptIsolation, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
                 | INHERIT ISOLATION LEVEL WITH LOCK REQUEST
                     { $$.node = RoutineOption(this, kDb2OptIsolation, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
                 ;
execution_control_option : EXECUTION CONTROL SAFE
                             { $$.node = RoutineOption(this, kDb2OptExecutionControl, $1.token, $2.token, $3.token); }
                         ;
variant_option : NOT VARIANT                 { $$.node = RoutineOption(this, kDb2OptVariant, $1.token, $2.token); }
               | VARIANT                     { $$.node = RoutineOption(this, kDb2OptVariant, $1.token); }
               | NULL CALL                   { $$.node = RoutineOption(this, kDb2OptVariant, $1.token, $2.token); }
               ;

/* the procedure compound statement */
compound_stmt : opt_label BEGIN atomic_option opt_declaration_list proc_statement_list END opt_end_label
                  { $$.node = CompoundStatement(this, $1.token, $2.token, $3.node, $4.list, $5.list, $6.token, $7.token); }
              ;
opt_label : LABEL_TOKEN
          | %empty                           { $$.token = nullptr; }
          ;
opt_end_label : label_name
              | %empty                       { $$.token = nullptr; }
              ;
atomic_option : ATOMIC                       { $$.node = Slots(this, $1.token); }
              | NOT ATOMIC                   { $$.node = Slots(this, $1.token, $2.token); }
              | %empty                       { $$.node = nullptr; }
              ;

/* declarations */
opt_declaration_list : declaration_list
                     | %empty                { $$.list = nullptr; }
                     ;
declaration_list : declaration ';'           { $$.list = BodyItem(this, nullptr, $1.node, $2.token); }
                 | declaration_list declaration ';'
                                             { $$.list = BodyItem(this, $1.list, $2.node, $3.token); }
                 ;
declaration : declare_variable_stmt
            | declare_condition_stmt
            | declare_return_code_stmt
            | declare_statement_stmt
            | declare_handler_stmt
            | declare_cursor_stmt
            ;
declare_variable_stmt : DECLARE var_name_list data_type opt_default
                          { $$.node = VariableDeclaration(this, $1.token, $2.list, $3.type, $4.node); }
                      ;
opt_default : DEFAULT expr                   { $$.node = DefaultPart(this, $1.token, $2.node); }
            | %empty                         { $$.node = nullptr; }
            ;
declare_condition_stmt : DECLARE condition_name CONDITION FOR condition_value
                           { $$.node = ConditionDeclaration(this, $1.token, $2.token, $3.token, $4.token, $5.node); }
                       ;
condition_value : SQLSTATE string_literal    { $$.node = Slots(this, $1.token, $2.token); }
                | SQLSTATE VALUE string_literal
                                             { $$.node = Slots(this, $1.token, $2.token, $3.token); }
                | int_literal                { $$.node = Slots(this, $1.token); }
                ;
declare_return_code_stmt : DECLARE SQLSTATE CHARACTER '(' int_literal ')' opt_default
                             { $$.node = SqlStateDeclaration(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.node); }
                         | DECLARE SQLSTATE CHAR '(' int_literal ')' opt_default
                             { $$.node = SqlStateDeclaration(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.node); }
                         | DECLARE SQLCODE INTEGER opt_default
                             { $$.node = SqlCodeDeclaration(this, $1.token, $2.token, $3.token, $4.node); }
                         | DECLARE SQLCODE INT opt_default
                             { $$.node = SqlCodeDeclaration(this, $1.token, $2.token, $3.token, $4.node); }
                         ;
declare_statement_stmt : DECLARE var_name_list STATEMENT
                           { $$.node = StatementDeclaration(this, $1.token, $2.list, $3.token); }
                       ;
declare_cursor_stmt : DECLARE cursor_name CURSOR cursor_return_option FOR select_stmt
                        { $$.node = CursorDeclaration(this, $1.token, $2.token, $3.token, nullptr, nullptr, $4.node, $5.token, $6.node); }
                    | DECLARE cursor_name CURSOR WITH HOLD cursor_return_option FOR select_stmt
                        { $$.node = CursorDeclaration(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.node, $7.token, $8.node); }
                    ;
cursor_return_option : WITH RETURN           { $$.node = Slots(this, $1.token, $2.token); }
                     | WITH RETURN TO CALLER { $$.node = Slots(this, $1.token, $2.token, $3.token, $4.token); }
                     | WITH RETURN TO CLIENT { $$.node = Slots(this, $1.token, $2.token, $3.token, $4.token); }
                     | %empty                { $$.node = nullptr; }
                     ;
// The handler's type is written out in each form: EXIT may also name a
// variable, and DECLARE EXIT HANDLER is the handler (see db2sql.y).
declare_handler_stmt : DECLARE CONTINUE HANDLER FOR handler_condition_list proc_statement
                         { $$.node = HandlerDeclaration(this, $1.token, $2.token, $3.token, $4.token, $5.list, nullptr, $6.node); }
                     | DECLARE EXIT HANDLER FOR handler_condition_list proc_statement
                         { $$.node = HandlerDeclaration(this, $1.token, $2.token, $3.token, $4.token, $5.list, nullptr, $6.node); }
                     | DECLARE UNDO HANDLER FOR handler_condition_list proc_statement
                         { $$.node = HandlerDeclaration(this, $1.token, $2.token, $3.token, $4.token, $5.list, nullptr, $6.node); }
                     | DECLARE CONTINUE HANDLER FOR general_condition proc_statement
                         { $$.node = HandlerDeclaration(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.node, $6.node); }
                     | DECLARE EXIT HANDLER FOR general_condition proc_statement
                         { $$.node = HandlerDeclaration(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.node, $6.node); }
                     | DECLARE UNDO HANDLER FOR general_condition proc_statement
                         { $$.node = HandlerDeclaration(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.node, $6.node); }
                     ;
handler_condition_list : handler_condition   { $$.list = NewList($1.node, true); }
                       | handler_condition_list ',' handler_condition
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                       ;
handler_condition : SQLSTATE string_literal  { $$.node = Slots(this, $1.token, $2.token); }
                  | SQLSTATE VALUE string_literal
                                             { $$.node = Slots(this, $1.token, $2.token, $3.token); }
                  | condition_name           { $$.node = Slots(this, $1.token); }
                  ;
general_condition : SQLEXCEPTION             { $$.node = Slots(this, $1.token); }
                  | SQLWARNING               { $$.node = Slots(this, $1.token); }
                  | NOT FOUND                { $$.node = Slots(this, $1.token, $2.token); }
                  ;

/* the statements of a body */
proc_statement_list : proc_statement ';'     { $$.list = BodyItem(this, nullptr, $1.node, $2.token); }
                    | proc_statement_list proc_statement ';'
                                             { $$.list = BodyItem(this, $1.list, $2.node, $3.token); }
                    ;
proc_statement : opt_label sql_data_stmt     { $$.node = ProcStatement(this, $1.token, $2.node); }
               | routine_stmt                { $$.node = ProcStatement(this, nullptr, $1.node); }
               ;
// The data statements of a body (CALL and RETURN with their rules in
// db2sqlpl.y).
sql_data_stmt : select_stmt
              | insert_stmt
              | update_stmt
              | delete_stmt
              | merge_stmt
              | call_stmt
              | set_stmt
              | return_stmt
              ;
// The control statements of a body (the loops, IF, CASE, the cursor and
// transfer statements and those kept as their words with their rules in
// db2sqlpl.y).
routine_stmt : compound_stmt
             | signal_stmt
             | for_stmt
             | if_stmt
             | iterate_stmt
             | leave_stmt
             | while_stmt
             | repeat_stmt
             | close_stmt
             | fetch_stmt
             | goto_stmt
             | open_stmt
             | loop_stmt
             | case_stmt
             | misc_stmt
             ;
// SET's assignments; SET INTEGRITY and SET CURRENT REFRESH kept as their
// words: the words after SET and every token up to the ";". SET INTEGRITY
// FOR is reduced as soon as FOR is read, with no lookahead; SET CURRENT
// REFRESH reads one, the ";" or the end (any other is an error: AGE makes
// the special register of an assignment), which the collection then reads
// again.
set_stmt : SET expr_list                     { $$.node = SetAssignments(this, $1.token, $2.list); }
         | SET INTEGRITY FOR                 { $$.node = SetKeptWords(this, $1.token, $2.token, $3.token); }
         | SET CURRENT REFRESH               { $$.node = SetKeptWords(this, $1.token, $2.token, $3.token); }
         ;
