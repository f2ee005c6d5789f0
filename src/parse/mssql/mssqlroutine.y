// The SQL Server grammar's routines: CREATE or ALTER PROCEDURE, FUNCTION and
// TRIGGER, rules that follow those of mssqlblock.y. Each routine is an
// alternative of stmt_batch_level in mssqlsql.y: a routine stands only at
// the top of a parse, never in a block or another routine's body. The
// builders the actions call are in mssqlroutineactions.h.
//
// Values: a routine's node, a parameter and its extras in the node slot;
// the carriers of options, FOR REPLICATION, VARYING's size, RETURNS TABLE
// and the trigger's parts in the option slot; lists in the list slot; the
// words in the token slot.
//
// Conflicts these rules bring (9, each settled by the shift, which is the
// intended reading):
// - VARYING after CHAR, CHARACTER, NATIONAL CHAR, NATIONAL CHARACTER or
//   BINARY makes the type CHAR VARYING ...; a parameter's VARYING follows
//   another type (CURSOR) (5);
// - OUT and READONLY after a postfix operator in a default value are its
//   right operand, as any name there (4).
// A ";" after a procedure's AS (no body) or after a routine's body whose
// last statement took its own ";" ends the routine, rather than starting
// "; WITH ..." as a statement of the body: the routine rules take the
// loosest operator level (%prec OUTPUT), above ";".
create_or_alter : CREATE | ALTER ;
proc_keyword : PROCEDURE | PROC ;
opt_as : AS
       | %empty  { $$.token = nullptr; }
       ;

opt_with_options : WITH routine_option_list  { $$.option = RoutineOptions(this, $1.token, $2.list); }
                 | %empty  { $$.option = nullptr; }
                 ;
routine_option_list : routine_option  { $$.list = NewList($1.option, true); }
                    | routine_option_list ',' routine_option
                        { $$.list = Append(this, $1.list, $2.token, $3.option); }
                    ;
routine_option : RECOMPILE  { $$.option = RoutineOption(this, kRoutineRecompile, $1.token); }
               | ENCRYPTION  { $$.option = RoutineOption(this, kRoutineEncryption, $1.token); }
               | SCHEMABINDING  { $$.option = RoutineOption(this, kRoutineOtherOption, $1.token); }
               | RETURNS NULL ON NULL INPUT
                   { $$.option = RoutineOption(this, kRoutineOtherOption, $1.token, $2.token, $3.token, $4.token, $5.token); }
               | CALLED ON NULL INPUT
                   { $$.option = RoutineOption(this, kRoutineOtherOption, $1.token, $2.token, $3.token, $4.token); }
               | execute_as_option
               ;
// EXEC and EXECUTE written out: the statement rules name the two words
// apart too.
execute_as_option : EXEC AS IDENT_TOKEN
                      { $$.option = RoutineOption(this, kRoutineOtherOption, $1.token, $2.token, $3.token); }
                  | EXECUTE AS IDENT_TOKEN
                      { $$.option = RoutineOption(this, kRoutineOtherOption, $1.token, $2.token, $3.token); }
                  | EXEC AS string_const
                      { $$.option = RoutineOption(this, kRoutineOtherOption, $1.token, $2.token, $3.token); }
                  | EXECUTE AS string_const
                      { $$.option = RoutineOption(this, kRoutineOtherOption, $1.token, $2.token, $3.token); }
                  ;
opt_for_replication : FOR REPLICATION  { $$.option = ForReplication(this, $1.token, $2.token); }
                    | %empty  { $$.option = ForReplication(this, nullptr, nullptr); }
                    ;

/* parameters */
param_list : param_decl  { $$.list = NewList($1.node, true); }
           | param_list ',' param_decl  { $$.list = Append(this, $1.list, $2.token, $3.node); }
           ;
param_decl : SQLVAR_TOKEN opt_as data_type opt_param_extras
               { $$.node = Parameter(this, $1.token, $2.token, $3.type, $4.node); }
           ;
opt_param_extras
    : VARYING opt_varying_size
        { $$.node = ParamExtras(this, $1.token, $2.option, nullptr, nullptr, nullptr); }
    | VARYING opt_varying_size '=' expr
        { $$.node = ParamExtras(this, $1.token, $2.option, $3.token, $4.node, nullptr); }
    | VARYING opt_varying_size param_mode
        { $$.node = ParamExtras(this, $1.token, $2.option, nullptr, nullptr, $3.token); }
    | VARYING opt_varying_size '=' expr param_mode
        { $$.node = ParamExtras(this, $1.token, $2.option, $3.token, $4.node, $5.token); }
    | '=' expr  { $$.node = ParamExtras(this, nullptr, nullptr, $1.token, $2.node, nullptr); }
    | '=' expr param_mode
        { $$.node = ParamExtras(this, nullptr, nullptr, $1.token, $2.node, $3.token); }
    | param_mode  { $$.node = ParamExtras(this, nullptr, nullptr, nullptr, nullptr, $1.token); }
    | %empty  { $$.node = nullptr; }
    ;
opt_varying_size : '(' int_const ')'  { $$.option = Slots(this, $1.token, $2.token, $3.token); }
                 | %empty  { $$.option = nullptr; }
                 ;
param_mode : OUTPUT | OUT | READONLY ;

/* CREATE PROCEDURE */
create_procedure_stmt
    : create_or_alter proc_keyword qualified_name opt_with_options opt_for_replication AS stmt_list %prec OUTPUT
        { $$.node = Procedure(this, $1.token, $2.token, $3.name, nullptr, nullptr, nullptr, nullptr, nullptr, $4.option, $5.option, $6.token, $7.list); }
    | create_or_alter proc_keyword qualified_name param_list opt_with_options opt_for_replication AS stmt_list %prec OUTPUT
        { $$.node = Procedure(this, $1.token, $2.token, $3.name, nullptr, nullptr, nullptr, $4.list, nullptr, $5.option, $6.option, $7.token, $8.list); }
    | create_or_alter proc_keyword qualified_name '(' param_list ')' opt_with_options opt_for_replication AS stmt_list %prec OUTPUT
        { $$.node = Procedure(this, $1.token, $2.token, $3.name, nullptr, nullptr, $4.token, $5.list, $6.token, $7.option, $8.option, $9.token, $10.list); }
    | create_or_alter proc_keyword qualified_name '(' ')' opt_with_options opt_for_replication AS stmt_list %prec OUTPUT
        { $$.node = Procedure(this, $1.token, $2.token, $3.name, nullptr, nullptr, $4.token, nullptr, $5.token, $6.option, $7.option, $8.token, $9.list); }
    | create_or_alter proc_keyword qualified_name ';' int_const opt_with_options opt_for_replication AS stmt_list %prec OUTPUT
        { $$.node = Procedure(this, $1.token, $2.token, $3.name, $4.token, $5.token, nullptr, nullptr, nullptr, $6.option, $7.option, $8.token, $9.list); }
    | create_or_alter proc_keyword qualified_name ';' int_const param_list opt_with_options opt_for_replication AS stmt_list %prec OUTPUT
        { $$.node = Procedure(this, $1.token, $2.token, $3.name, $4.token, $5.token, nullptr, $6.list, nullptr, $7.option, $8.option, $9.token, $10.list); }
    | create_or_alter proc_keyword qualified_name ';' int_const '(' param_list ')' opt_with_options opt_for_replication AS stmt_list %prec OUTPUT
        { $$.node = Procedure(this, $1.token, $2.token, $3.name, $4.token, $5.token, $6.token, $7.list, $8.token, $9.option, $10.option, $11.token, $12.list); }
    | create_or_alter proc_keyword qualified_name opt_with_options opt_for_replication AS %prec OUTPUT
        { $$.node = Procedure(this, $1.token, $2.token, $3.name, nullptr, nullptr, nullptr, nullptr, nullptr, $4.option, $5.option, $6.token, nullptr); }
    | create_or_alter proc_keyword qualified_name param_list opt_with_options opt_for_replication AS %prec OUTPUT
        { $$.node = Procedure(this, $1.token, $2.token, $3.name, nullptr, nullptr, nullptr, $4.list, nullptr, $5.option, $6.option, $7.token, nullptr); }
    | create_or_alter proc_keyword qualified_name opt_with_options opt_for_replication AS EXTERNAL ident external_name
        { $$.node = ExternalName(Procedure(this, $1.token, $2.token, $3.name, nullptr, nullptr, nullptr, nullptr, nullptr, $4.option, $5.option, $6.token, nullptr), $7.token, $8.token, $9.name); }
    | create_or_alter proc_keyword qualified_name param_list opt_with_options opt_for_replication AS EXTERNAL ident external_name
        { $$.node = ExternalName(Procedure(this, $1.token, $2.token, $3.name, nullptr, nullptr, nullptr, $4.list, nullptr, $5.option, $6.option, $7.token, nullptr), $8.token, $9.token, $10.name); }
    ;
external_name : qualified_name ;

/* CREATE FUNCTION */
create_function_stmt
    : create_or_alter FUNCTION qualified_name '(' ')' RETURNS data_type opt_with_options opt_as block_stmt
        { $$.node = Function(this, $1.token, $2.token, $3.name, $4.token, nullptr, $5.token, $6.token, $7.type, nullptr, $8.option, $9.token, $10.node, kMssqlFunctionBlock); }
    | create_or_alter FUNCTION qualified_name '(' ')' RETURNS data_type opt_with_options opt_as return_stmt
        { $$.node = Function(this, $1.token, $2.token, $3.name, $4.token, nullptr, $5.token, $6.token, $7.type, nullptr, $8.option, $9.token, $10.node, kMssqlFunctionReturn); }
    | create_or_alter FUNCTION qualified_name '(' ')' RETURNS returns_table opt_with_options opt_as block_stmt
        { $$.node = Function(this, $1.token, $2.token, $3.name, $4.token, nullptr, $5.token, $6.token, nullptr, $7.option, $8.option, $9.token, $10.node, kMssqlFunctionBlock); }
    | create_or_alter FUNCTION qualified_name '(' ')' RETURNS returns_table opt_with_options opt_as return_stmt
        { $$.node = Function(this, $1.token, $2.token, $3.name, $4.token, nullptr, $5.token, $6.token, nullptr, $7.option, $8.option, $9.token, $10.node, kMssqlFunctionReturn); }
    | create_or_alter FUNCTION qualified_name '(' param_list ')' RETURNS data_type opt_with_options opt_as block_stmt
        { $$.node = Function(this, $1.token, $2.token, $3.name, $4.token, $5.list, $6.token, $7.token, $8.type, nullptr, $9.option, $10.token, $11.node, kMssqlFunctionBlock); }
    | create_or_alter FUNCTION qualified_name '(' param_list ')' RETURNS data_type opt_with_options opt_as return_stmt
        { $$.node = Function(this, $1.token, $2.token, $3.name, $4.token, $5.list, $6.token, $7.token, $8.type, nullptr, $9.option, $10.token, $11.node, kMssqlFunctionReturn); }
    | create_or_alter FUNCTION qualified_name '(' param_list ')' RETURNS returns_table opt_with_options opt_as block_stmt
        { $$.node = Function(this, $1.token, $2.token, $3.name, $4.token, $5.list, $6.token, $7.token, nullptr, $8.option, $9.option, $10.token, $11.node, kMssqlFunctionBlock); }
    | create_or_alter FUNCTION qualified_name '(' param_list ')' RETURNS returns_table opt_with_options opt_as return_stmt
        { $$.node = Function(this, $1.token, $2.token, $3.name, $4.token, $5.list, $6.token, $7.token, nullptr, $8.option, $9.option, $10.token, $11.node, kMssqlFunctionReturn); }
    ;
returns_table : TABLE  { $$.option = ReturnsTable(this, nullptr, $1.token, nullptr, nullptr, nullptr); }
              | SQLVAR_TOKEN TABLE '(' table_element_list ')'
                  { $$.option = ReturnsTable(this, $1.token, $2.token, $3.token, $4.list, $5.token); }
              ;

/* CREATE TRIGGER */
create_trigger_stmt
    : create_or_alter TRIGGER qualified_name ON qualified_name opt_trigger_encryption trigger_timing trigger_event_list opt_trigger_with opt_not_for_replication AS stmt_list %prec OUTPUT
        { $$.node = Trigger(this, $1.token, $2.token, $3.name, $4.token, $5.name, $6.option, $7.option, $8.list, $9.option, $10.option, $11.token, $12.list); }
    ;
opt_trigger_encryption : WITH ENCRYPTION  { $$.option = Slots(this, $1.token, $2.token); }
                       | %empty  { $$.option = nullptr; }
                       ;
trigger_timing : FOR  { $$.option = Slots(this, $1.token); }
               | AFTER  { $$.option = Slots(this, $1.token); }
               | INSTEAD OF  { $$.option = Slots(this, $1.token, $2.token); }
               ;
trigger_event_list : trigger_event  { $$.list = NewList($1.token, true); }
                   | trigger_event_list ',' trigger_event
                       { $$.list = Append(this, $1.list, $2.token, $3.token); }
                   ;
trigger_event : INSERT | DELETE | UPDATE ;
opt_trigger_with : WITH ident  { $$.option = Slots(this, $1.token, $2.token); }
                 | %empty  { $$.option = nullptr; }
                 ;
opt_not_for_replication : NOT FOR REPLICATION  { $$.option = Slots(this, $1.token, $2.token, $3.token); }
                        | %empty  { $$.option = nullptr; }
                        ;
