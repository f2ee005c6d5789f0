// The DB2 grammar's functions and triggers: rules read after db2sql.y (see
// there for the values). CREATE FUNCTION with its RETURNS clause, its
// options (the procedure's and the function-only ones), PREDICATES and its
// body; the BEGIN ATOMIC block that is a function's body and a trigger's
// action; CREATE TRIGGER with its clauses and triggered statement. Builders
// in db2functionactions.h.

/* CREATE FUNCTION */
create_function_stmt : CREATE FUNCTION object_name '(' opt_param_list ')' returns_clause func_option_list function_body
                         { $$.node = CreateFunction(this, $1.token, $2.token, $3.name, $4.token, $5.list, $6.token, $7.node, $8.list, $9.node); }
                     | CREATE FUNCTION object_name '(' opt_param_list ')' returns_clause func_option_list
                         { $$.node = CreateFunction(this, $1.token, $2.token, $3.name, $4.token, $5.list, $6.token, $7.node, $8.list, nullptr); }
                     ;
// AS after the returned type is taken as AS LOCATOR or AS TEMPLATE of the
// type, never as the option AS TEMPLATE that could follow it.
returns_clause : RETURNS data_type           { $$.node = ReturnsType(this, $1.token, $2.type, nullptr, nullptr, nullptr, nullptr, nullptr); }
               | RETURNS data_type AS LOCATOR
                   { $$.node = ReturnsType(this, $1.token, $2.type, nullptr, nullptr, nullptr, $3.token, $4.token); }
               | RETURNS data_type CAST FROM data_type
                   { $$.node = ReturnsType(this, $1.token, $2.type, $3.token, $4.token, $5.type, nullptr, nullptr); }
               | RETURNS data_type CAST FROM data_type AS LOCATOR
                   { $$.node = ReturnsType(this, $1.token, $2.type, $3.token, $4.token, $5.type, $6.token, $7.token); }
               | RETURNS ROW '(' returns_column_list ')'
                   { $$.node = ReturnsColumns(this, $1.token, $2.token, false, $3.token, $4.list, $5.token); }
               | RETURNS TABLE '(' returns_column_list ')'
                   { $$.node = ReturnsColumns(this, $1.token, $2.token, true, $3.token, $4.list, $5.token); }
               | RETURNS data_type AS TEMPLATE
                   { $$.node = ReturnsType(this, $1.token, $2.type, nullptr, nullptr, nullptr, $3.token, $4.token); }
               ;
returns_column_list : returns_column          { $$.list = NewList($1.node, true); }
                    | returns_column_list ',' returns_column
                                              { $$.list = Append(this, $1.list, $2.token, $3.node); }
                    ;
returns_column : column_name data_type        { $$.node = ReturnsColumn(this, $1.token, $2.type, nullptr, nullptr); }
               | column_name data_type AS LOCATOR
                                              { $$.node = ReturnsColumn(this, $1.token, $2.type, $3.token, $4.token); }
               ;
func_option_list : func_option                { $$.list = NewList($1.node, true); }
                 | func_option_list func_option
                                              { $$.list = Append(this, $1.list, nullptr, $2.node); }
                 ;
func_option : proc_option
            | scratchpad_option               { $$.node = OptionItem(this, $1.node); }
            | final_call_option               { $$.node = OptionItem(this, $1.node); }
            | parallel_option                 { $$.node = OptionItem(this, $1.node); }
            | transform_group_option          { $$.node = OptionItem(this, $1.node); }
            | cardinality_option              { $$.node = OptionItem(this, $1.node); }
            | template_option                 { $$.node = OptionItem(this, $1.node); }
            | source_option                   { $$.node = OptionItem(this, $1.node); }
            ;
scratchpad_option : NO SCRATCHPAD             { $$.node = RoutineOption(this, kDb2OptScratchpad, $1.token, $2.token); }
                  | SCRATCHPAD int_literal    { $$.node = RoutineOption(this, kDb2OptScratchpad, $1.token, $2.token); }
                  | SCRATCHPAD                { $$.node = RoutineOption(this, kDb2OptScratchpad, $1.token); }
                  ;
final_call_option : FINAL CALL                { $$.node = RoutineOption(this, kDb2OptFinalCall, $1.token, $2.token); }
                  | NO FINAL CALL             { $$.node = RoutineOption(this, kDb2OptFinalCall, $1.token, $2.token, $3.token); }
                  ;
parallel_option : ALLOW PARALLEL              { $$.node = RoutineOption(this, kDb2OptParallel, $1.token, $2.token); }
                | DISALLOW PARALLEL           { $$.node = RoutineOption(this, kDb2OptParallel, $1.token, $2.token); }
                ;
transform_group_option : TRANSFORM GROUP ident
                                              { $$.node = RoutineOption(this, kDb2OptTransformGroup, $1.token, $2.token, $3.token); }
                       ;
cardinality_option : CARDINALITY int_literal  { $$.node = RoutineOption(this, kDb2OptCardinality, $1.token, $2.token); } ;
source_option : SOURCE object_name           { $$.node = SourceOption(this, kDb2OptSource, $1.token, $2.name, nullptr, nullptr, nullptr); }
              | SOURCE SPECIFIC ident         { $$.node = RoutineOption(this, kDb2OptSource, $1.token, $2.token, $3.token); }
              | SOURCE object_name '(' ')'    { $$.node = SourceOption(this, kDb2OptSource, $1.token, $2.name, $3.token, nullptr, $4.token); }
              | SOURCE object_name '(' source_type_list ')'
                                              { $$.node = SourceOption(this, kDb2OptSource, $1.token, $2.name, $3.token, $4.list, $5.token); }
              ;
source_type_list : data_type                  { $$.list = NewList($1.type, true); }
                 | source_type_list ',' data_type
                                              { $$.list = Append(this, $1.list, $2.token, $3.type); }
                 ;
template_option : AS TEMPLATE                 { $$.node = RoutineOption(this, kDb2OptTemplate, $1.token, $2.token); } ;

/* PREDICATES */
predicates_option : PREDICATES '(' WHEN comp_op constant data_filter opt_index_exploitation ')'
                      { $$.node = Predicates(this, $1.token, $2.token, $3.token, $4.token, $5.node, nullptr, nullptr, nullptr, $6.node, $7.node, false, $8.token); }
                  | PREDICATES '(' WHEN comp_op EXPRESSION AS ident data_filter opt_index_exploitation ')'
                      { $$.node = Predicates(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.token, $6.token, $7.token, $8.node, $9.node, false, $10.token); }
                  | PREDICATES '(' WHEN comp_op constant index_exploitation opt_data_filter ')'
                      { $$.node = Predicates(this, $1.token, $2.token, $3.token, $4.token, $5.node, nullptr, nullptr, nullptr, $7.node, $6.node, true, $8.token); }
                  | PREDICATES '(' WHEN comp_op EXPRESSION AS ident index_exploitation opt_data_filter ')'
                      { $$.node = Predicates(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.token, $6.token, $7.token, $9.node, $8.node, true, $10.token); }
                  ;
opt_data_filter : data_filter
                | %empty                      { $$.node = nullptr; }
                ;
data_filter : FILTER USING func_call          { $$.node = DataFilter(this, $1.token, $2.token, $3.node); }
            | FILTER USING case_expr          { $$.node = DataFilter(this, $1.token, $2.token, $3.node); }
            ;
opt_index_exploitation : index_exploitation
                       | %empty               { $$.node = nullptr; }
                       ;
index_exploitation : SEARCH BY INDEX EXTENSION ident exploitation_rule_list
                       { $$.node = IndexExploitation(this, $1.token, $2.token, nullptr, $3.token, $4.token, $5.token, $6.list); }
                   | SEARCH BY EXACT INDEX EXTENSION ident exploitation_rule_list
                       { $$.node = IndexExploitation(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.list); }
                   ;
exploitation_rule_list : exploitation_rule    { $$.list = NewList($1.node, true); }
                       | exploitation_rule_list exploitation_rule
                                              { $$.list = Append(this, $1.list, nullptr, $2.node); }
                       ;
exploitation_rule : WHEN KEY '(' ident ')' USE ident '(' var_name_list ')'
                      { $$.node = ExploitationRule(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.list, $10.token); }
                  ;

/* bodies */
function_body : return_stmt
              | dynamic_compound_stmt
              ;
dynamic_compound_stmt : opt_label BEGIN ATOMIC opt_dynamic_declarations dynamic_statement_list END opt_end_label
                          { $$.node = DynamicCompound(this, $1.token, $2.token, $3.token, $4.list, $5.list, $6.token, $7.token); }
                      ;
opt_dynamic_declarations : dynamic_declaration_list
                         | %empty             { $$.list = nullptr; }
                         ;
dynamic_declaration_list : dynamic_declaration ';'
                                              { $$.list = BodyItem(this, nullptr, $1.node, $2.token); }
                         | dynamic_declaration_list dynamic_declaration ';'
                                              { $$.list = BodyItem(this, $1.list, $2.node, $3.token); }
                         ;
dynamic_declaration : declare_variable_stmt
                    | declare_condition_stmt
                    ;
dynamic_statement_list : dynamic_statement ';'
                                              { $$.list = BodyItem(this, nullptr, $1.node, $2.token); }
                       | dynamic_statement_list dynamic_statement ';'
                                              { $$.list = BodyItem(this, $1.list, $2.node, $3.token); }
                       ;
// Not wrapped: a BEGIN ATOMIC block's statements are the statements' nodes.
dynamic_statement : sql_data_stmt
                  | routine_stmt
                  ;

/* CREATE TRIGGER */
create_trigger_stmt : CREATE TRIGGER object_name trigger_time trigger_event ON object_name opt_referencing trigger_granularity triggered_action
                        { $$.node = CreateTrigger(this, $1.token, $2.token, $3.name, $4.node, $5.node, $6.token, $7.name, $8.node, $9.node, $10.node); }
                    ;
trigger_time : NO CASCADE BEFORE              { $$.node = TriggerPart(this, $1.token, $2.token, $3.token, nullptr, nullptr); }
             | AFTER                          { $$.node = TriggerPart(this, $1.token, nullptr, nullptr, nullptr, nullptr); }
             | INSTEAD OF                     { $$.node = TriggerPart(this, $1.token, $2.token, nullptr, nullptr, nullptr); }
             ;
trigger_event : INSERT                        { $$.node = TriggerPart(this, $1.token, nullptr, nullptr, nullptr, nullptr); }
              | DELETE                        { $$.node = TriggerPart(this, $1.token, nullptr, nullptr, nullptr, nullptr); }
              | UPDATE                        { $$.node = TriggerPart(this, $1.token, nullptr, nullptr, nullptr, nullptr); }
              | UPDATE OF var_name_list       { $$.node = TriggerPart(this, $1.token, $2.token, nullptr, nullptr, $3.list); }
              ;
opt_referencing : REFERENCING transition_list { $$.node = TriggerPart(this, $1.token, nullptr, nullptr, nullptr, $2.list); }
                | %empty                      { $$.node = nullptr; }
                ;
transition_list : transition_item             { $$.list = NewList($1.node, true); }
                | transition_list transition_item
                                              { $$.list = Append(this, $1.list, nullptr, $2.node); }
                ;
transition_item : OLD alias_clause            { $$.node = TriggerPart(this, $1.token, nullptr, nullptr, $2.node, nullptr); }
                | NEW alias_clause            { $$.node = TriggerPart(this, $1.token, nullptr, nullptr, $2.node, nullptr); }
                | OLD_TABLE alias_clause      { $$.node = TriggerPart(this, $1.token, nullptr, nullptr, $2.node, nullptr); }
                | NEW_TABLE alias_clause      { $$.node = TriggerPart(this, $1.token, nullptr, nullptr, $2.node, nullptr); }
                ;
trigger_granularity : FOR EACH ROW            { $$.node = Words(this, $1.token, $2.token, $3.token); }
                    | FOR EACH ROW MODE DB2SQL
                                              { $$.node = Words(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                    | FOR EACH STATEMENT      { $$.node = Words(this, $1.token, $2.token, $3.token); }
                    ;
triggered_action : opt_trigger_when dynamic_compound_stmt
                                              { $$.node = TriggerAction(this, $1.node, $2.node); }
                 | opt_trigger_when triggered_statement
                                              { $$.node = TriggerAction(this, $1.node, $2.node); }
                 ;
// The statements a trigger may run.
triggered_statement : select_stmt
                    | call_stmt
                    | for_stmt
                    | if_stmt
                    | insert_stmt
                    | iterate_stmt
                    | leave_stmt
                    | update_stmt
                    | delete_stmt
                    | merge_stmt
                    | signal_stmt
                    | set_stmt
                    | while_stmt
                    | repeat_stmt
                    | %empty                  { $$.node = nullptr; }
                    ;
opt_trigger_when : WHEN '(' expr ')'          { $$.node = TriggerWhen(this, $1.token, $2.token, $3.node, $4.token); }
                 | %empty                     { $$.node = nullptr; }
                 ;

