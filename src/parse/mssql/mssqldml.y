// The SQL Server data-changing statements: INSERT, UPDATE, DELETE and MERGE
// with their OUTPUT clause, BULK INSERT and UPDATETEXT. Read after
// mssqlsql.y and mssqlexpr.y as part of one grammar; INSERT, UPDATE, DELETE
// and MERGE make the raw statement nodes the standard DML statements read.
//
// The shift/reduce conflicts this file adds (4), all settled by the shift:
// after the OUTPUT clause of an INSERT a "(" does not start a parenthesised
// query as the source: after OUTPUT ... INTO target it opens the INTO
// column list, after an OUTPUT item that ends in a name it makes the item a
// call. INSERT t OUTPUT ... (SELECT ...) is written without the parentheses.
// OUTPUT right after the target, before "(" or DEFAULT, opens the OUTPUT
// clause rather than being the target's alias (2).
// The builders the actions call are in mssqldmlactions.h.

/* ---- INSERT */
// INSERT, UPDATE and DELETE may follow a WITH clause, as a query does.
// RETURNING ends an INSERT, whatever its form.
insert_stmt : insert_core returning_clause   { $$.node = WithReturning($1.node, $2.node); }
            | WITH cte_list insert_core returning_clause
                { $$.node = DmlWith(nullptr, $1.token, $2.list, WithReturning($3.node, $4.node)); }
            | ';' WITH cte_list insert_core returning_clause
                { $$.node = DmlWith($1.token, $2.token, $3.list, WithReturning($4.node, $5.node)); }
            ;
update_stmt : update_core
            | WITH cte_list update_core      { $$.node = DmlWith(nullptr, $1.token, $2.list, $3.node); }
            | ';' WITH cte_list update_core  { $$.node = DmlWith($1.token, $2.token, $3.list, $4.node); }
            ;
delete_stmt : delete_core
            | WITH cte_list delete_core      { $$.node = DmlWith(nullptr, $1.token, $2.list, $3.node); }
            | ';' WITH cte_list delete_core  { $$.node = DmlWith($1.token, $2.token, $3.list, $4.node); }
            ;
insert_core : insert_head object_or_var_name insert_tail
                { $$.node = DmlInsert(this, $1.node, DmlInsertTarget(this, $2.name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), $3.node); }
            | insert_head object_or_var_name '(' insert_column_list ')' insert_tail
                { $$.node = DmlInsert(this, $1.node, DmlInsertTarget(this, $2.name, nullptr, nullptr, nullptr, nullptr, $3.token, $4.list, $5.token), $6.node); }
            | insert_head object_or_var_name WITH '(' table_hint_list ')' insert_tail
                { $$.node = DmlInsert(this, $1.node, DmlInsertTarget(this, $2.name, $3.token, $4.token, $5.list, $6.token, nullptr, nullptr, nullptr), $7.node); }
            | insert_head object_or_var_name WITH '(' table_hint_list ')' '(' insert_column_list ')' insert_tail
                { $$.node = DmlInsert(this, $1.node, DmlInsertTarget(this, $2.name, $3.token, $4.token, $5.list, $6.token, $7.token, $8.list, $9.token), $10.node); }
            | insert_head object_or_var_name table_alias insert_tail
                { auto* t = DmlInsertTarget(this, $2.name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); t->AliasClause = $3.node; $$.node = DmlInsert(this, $1.node, t, $4.node); }
            | insert_head object_or_var_name '(' ')' insert_tail
                { $$.node = DmlInsert(this, $1.node, DmlInsertTarget(this, $2.name, nullptr, nullptr, nullptr, nullptr, $3.token, nullptr, $4.token), $5.node); }
            | insert_head object_or_var_name WITH '(' table_hint_list ')' '(' ')' insert_tail
                { $$.node = DmlInsert(this, $1.node, DmlInsertTarget(this, $2.name, $3.token, $4.token, $5.list, $6.token, $7.token, nullptr, $8.token), $9.node); }
            | insert_head OPENQUERY '(' expr_list ')' insert_tail
                { $$.node = DmlInsert(this, $1.node, DmlTableRef(this, DmlOpenQuery(this, $2.token, $3.token, $4.list, $5.token), nullptr), $6.node); }
            | insert_head OPENQUERY '(' expr_list ')' alias_clause insert_tail
                { $$.node = DmlInsert(this, $1.node, DmlTableRef(this, DmlOpenQuery(this, $2.token, $3.token, $4.list, $5.token), $6.node), $7.node); }
            | insert_head insert_rowset_target insert_tail
                { $$.node = DmlInsert(this, $1.node, DmlTableRef(this, $2.node, nullptr), $3.node); }
            | insert_head insert_rowset_target alias_clause insert_tail
                { $$.node = DmlInsert(this, $1.node, DmlTableRef(this, $2.node, $3.node), $4.node); }
            // A query as the target takes no OUTPUT clause.
            | insert_head paren_query insert_source
                { $$.node = DmlInsert(this, $1.node, DmlTableRef(this, $2.node, nullptr), DmlInsertTail(this, nullptr, $3.node)); }
            | insert_head paren_query alias_clause insert_source
                { $$.node = DmlInsert(this, $1.node, DmlTableRef(this, $2.node, $3.node), DmlInsertTail(this, nullptr, $4.node)); }
            ;
insert_rowset_target : fulltext_table | openrowset_call | openxml_call ;
insert_head : INSERT opt_top_clause INTO     { $$.node = DmlInsertHead(this, $1.token, $2.node, $3.token); }
            | INSERT opt_top_clause          { $$.node = DmlInsertHead(this, $1.token, $2.node, nullptr); }
            ;
insert_column_list : qualified_name          { $$.list = NewList(NewWrapperExpression(Expr_Attr, $1.name), true); }
                   | insert_column_list ',' qualified_name
                                             { $$.list = Append(this, $1.list, $2.token, NewWrapperExpression(Expr_Attr, $3.name)); }
                   ;
insert_tail : insert_source                  { $$.node = DmlInsertTail(this, nullptr, $1.node); }
            | output_clause insert_source    { $$.node = DmlInsertTail(this, $1.node, $2.node); }
            ;
insert_source : VALUES row_value_list        { $$.node = DmlInsertSource(this, $2.list, nullptr, nullptr, false, $1.token); }
              | query_expr                   { $$.node = DmlInsertSource(this, nullptr, $1.node, nullptr, false, nullptr); }
              | DEFAULT VALUES               { $$.node = DmlInsertSource(this, nullptr, nullptr, nullptr, true, $1.token, $2.token); }
              | exec_source                  { $$.node = DmlInsertSource(this, nullptr, nullptr, $1.node, false, nullptr); }
              ;
row_value_list : row_value                   { $$.list = NewList($1.node, true); }
               | row_value_list ',' row_value
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
               ;
row_value : '(' select_list ')'              { $$.node = DmlRow(this, $1.token, $2.list, $3.token); }
          ;
// EXECUTE as the source of INSERT: a procedure and its parameters.
exec_source : exec_word object_or_var_name   { $$.node = DmlExecSource(this, $1.token, $2.name, nullptr); }
            | exec_word object_or_var_name exec_param_list
                                             { $$.node = DmlExecSource(this, $1.token, $2.name, $3.list); }
            ;
exec_word : EXEC | EXECUTE ;
exec_param_list : exec_param                 { $$.list = NewList($1.node, true); }
                | exec_param_list ',' exec_param
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                ;
// A parameter is a constant, a variable or a word, as @name = value or by
// position: a parameter that opened with "." would read as more of the
// procedure's name.
exec_param : exec_value                      { $$.node = DmlExecParam(this, nullptr, nullptr, $1.node, nullptr); }
           | exec_value OUTPUT               { $$.node = DmlExecParam(this, nullptr, nullptr, $1.node, $2.token); }
           | SQLVAR_TOKEN '=' exec_value     { $$.node = DmlExecParam(this, $1.token, $2.token, $3.node, nullptr); }
           | SQLVAR_TOKEN '=' exec_value OUTPUT
                                             { $$.node = DmlExecParam(this, $1.token, $2.token, $3.node, $4.token); }
           | exec_value OUT                  { $$.node = DmlExecParam(this, nullptr, nullptr, $1.node, $2.token); }
           | SQLVAR_TOKEN '=' exec_value OUT { $$.node = DmlExecParam(this, $1.token, $2.token, $3.node, $4.token); }
           ;
exec_value : literal                         { $$.node = LiteralOperand(this, $1.node); }
           | SQLVAR_TOKEN                    { $$.node = NewAttrExpr($1.token); }
           | ident                           { $$.node = NewAttrExpr($1.token); }
           | '-' int_const                   { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, NewConstExpr($2.token, kConstInteger)); }
           | '+' int_const                   { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, NewConstExpr($2.token, kConstInteger)); }
           | '-' num_const                   { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, NewConstExpr($2.token, kConstNumber)); }
           | '+' num_const                   { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, NewConstExpr($2.token, kConstNumber)); }
           ;

/* ---- UPDATE */
update_core : UPDATE opt_top_clause from_list SET set_clause_list opt_output_clause opt_from_clause opt_where_clause returning_clause opt_option_clause
                { $$.node = WithReturning(DmlUpdate(this, $1.token, $2.node, $3.list, $4.token, $5.list, $6.node, $7.node, $8.node, $10.node), $9.node); }
            ;
set_clause_list : set_clause                 { $$.list = NewList($1.node, true); }
                | set_clause_list ',' set_clause
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                ;
// column = value, @variable = value, or a method call (col.WRITE (...)).
set_clause : object_or_var_name '=' expr     { $$.node = DmlAssign(this, $1.name, $2.token, $3.node); }
           | func_call                       { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr); }
           // ( a, b ) = ( SELECT ... ) and ( a, b ) = ( 1, 2 ): a row set from a row.
           | '(' expr ')' comparison_op paren_query
               { $$.node = Quantified(this, $4.token, Paren(this, $2.node, $1.token, $3.token), Subquery(this, $5.node), nullptr); }
           | '(' multi_value_list ')' comparison_op paren_query
               { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Subquery(this, $5.node), nullptr); }
           | '(' multi_value_list ')' comparison_op '(' multi_value_list ')'
               { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Paren(this, $6.list, $5.token, $7.token), nullptr); }
           ;

/* ---- DELETE */
delete_core : DELETE opt_top_clause FROM table_ref opt_output_clause opt_from_clause opt_where_clause returning_clause opt_option_clause
                { $$.node = WithReturning(DmlDelete(this, $1.token, $2.node, $3.token, $4.node, $5.node, $6.node, $7.node, $9.node), $8.node); }
            | DELETE opt_top_clause table_ref opt_output_clause opt_from_clause opt_where_clause returning_clause opt_option_clause
                { $$.node = WithReturning(DmlDelete(this, $1.token, $2.node, nullptr, $3.node, $4.node, $5.node, $6.node, $8.node), $7.node); }
            ;

/* ---- MERGE */
merge_stmt : MERGE opt_top_clause opt_into qualified_name opt_merge_alias USING table_source ON expr merge_when_list opt_output_clause opt_option_clause
               { $$.node = DmlMerge(this, $1.token, $2.node, $3.token, $4.name, $5.node, $6.token, $7.node, $8.token, $9.node, $10.list, $11.node, $12.node); }
           ;
opt_into : INTO
         | %empty                            { $$.token = nullptr; }
         ;
opt_merge_alias : alias_clause
                | %empty                     { $$.node = nullptr; }
                ;
merge_when_list : merge_when                 { $$.list = NewList($1.node, true); }
                | merge_when_list merge_when { $$.list = AppendToList($1.list, $2.node, true); }
                ;
merge_when : WHEN MATCHED opt_merge_and THEN merge_matched_action
               { $$.node = DmlWhen(this, $1.token, nullptr, $2.token, nullptr, $3.node, $4.token, $5.node); }
           | WHEN NOT MATCHED opt_merge_and THEN merge_not_matched_action
               { $$.node = DmlWhen(this, $1.token, $2.token, $3.token, nullptr, $4.node, $5.token, $6.node); }
           | WHEN NOT MATCHED BY TARGET opt_merge_and THEN merge_not_matched_action
               { $$.node = DmlWhen(this, $1.token, $2.token, $3.token, DmlWords(this, $4.token, $5.token), $6.node, $7.token, $8.node); }
           | WHEN NOT MATCHED BY SOURCE opt_merge_and THEN merge_not_matched_action
               { $$.node = DmlWhen(this, $1.token, $2.token, $3.token, DmlWords(this, $4.token, $5.token), $6.node, $7.token, $8.node); }
           ;
opt_merge_and : AND expr                     { auto* d = NewNode<TLz_DummyNode>(); d->Node1 = $2.node; d->SetSlots($1.token); $$.node = d; }
              | %empty                       { $$.node = nullptr; }
              ;
merge_matched_action : UPDATE SET set_clause_list
                         { $$.node = DmlAction(this, $1.token, $2.token, nullptr, nullptr, nullptr, nullptr, $3.list, nullptr, 0); }
                     | DELETE
                         { $$.node = DmlAction(this, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kMergeActionDelete); }
                     ;
merge_not_matched_action : INSERT '(' select_list ')' VALUES '(' select_list ')'
                             { $$.node = DmlAction(this, $1.token, $2.token, $4.token, $5.token, $6.token, $8.token, $3.list, $7.list, 0); }
                         | INSERT VALUES '(' select_list ')'
                             { $$.node = DmlAction(this, $1.token, nullptr, nullptr, $2.token, $3.token, $5.token, nullptr, $4.list, 0); }
                         | DELETE
                             { $$.node = DmlAction(this, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kMergeActionDelete); }
                         ;

/* ---- OUTPUT */
opt_output_clause : output_clause
                  | %empty                   { $$.node = nullptr; }
                  ;
output_clause : OUTPUT output_item_list
                  { $$.node = DmlOutput(this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, $1.token, $2.list); }
              | OUTPUT output_item_list INTO object_or_var_name
                  { $$.node = DmlOutput(this, $1.token, $2.list, $3.token, $4.name, nullptr, nullptr, nullptr, nullptr, nullptr); }
              | OUTPUT output_item_list INTO object_or_var_name '(' qualified_name_list ')'
                  { $$.node = DmlOutput(this, $1.token, $2.list, $3.token, $4.name, $5.token, $6.list, $7.token, nullptr, nullptr); }
              | OUTPUT output_item_list INTO object_or_var_name OUTPUT output_item_list
                  { $$.node = DmlOutput(this, $1.token, $2.list, $3.token, $4.name, nullptr, nullptr, nullptr, $5.token, $6.list); }
              | OUTPUT output_item_list INTO object_or_var_name '(' qualified_name_list ')' OUTPUT output_item_list
                  { $$.node = DmlOutput(this, $1.token, $2.list, $3.token, $4.name, $5.token, $6.list, $7.token, $8.token, $9.list); }
              ;
output_item_list : output_item               { $$.list = NewList($1.node, true); }
                 | output_item_list ',' output_item
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                 ;
output_item : target_expr                    { $$.node = DmlOutputItem(this, $1.node, nullptr); }
            | target_expr column_alias       { $$.node = DmlOutputItem(this, $1.node, $2.node); }
            ;

/* ---- BULK INSERT */
bulk_insert_stmt : BULK INSERT qualified_name FROM string_const
                     { $$.node = DmlBulkInsert(this, $1.token, $2.token, $3.name, $4.token, $5.token, nullptr, nullptr, nullptr, nullptr); }
                 | BULK INSERT qualified_name FROM string_const WITH '(' bulk_insert_option_list ')'
                     { $$.node = DmlBulkInsert(this, $1.token, $2.token, $3.name, $4.token, $5.token, $6.token, $7.token, $8.list, $9.token); }
                 ;
bulk_insert_option_list : bulk_insert_option { $$.list = NewList($1.node, true); }
                        | bulk_insert_option_list ',' bulk_insert_option
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                        ;
bulk_insert_option : ident                   { $$.node = DmlBulkOption(this, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
                   | ident '=' int_const     { $$.node = DmlBulkOption(this, $1.token, $2.token, $3.token, nullptr, nullptr, nullptr); }
                   | ident '=' string_const  { $$.node = DmlBulkOption(this, $1.token, $2.token, $3.token, nullptr, nullptr, nullptr); }
                   | ORDER '(' bulk_order_list ')'
                                             { $$.node = DmlBulkOption(this, $1.token, nullptr, nullptr, $2.token, $3.list, $4.token); }
                   ;
bulk_order_list : bulk_order_item            { $$.list = NewList($1.node, true); }
                | bulk_order_list ',' bulk_order_item
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                ;
bulk_order_item : ident                      { $$.node = DmlWords(this, $1.token, nullptr); }
                | ident ASC                  { $$.node = DmlWords(this, $1.token, $2.token); }
                | ident DESC                 { $$.node = DmlWords(this, $1.token, $2.token); }
                ;

/* ---- UPDATETEXT */
updatetext_stmt : UPDATETEXT qualified_name SQLVAR_TOKEN updatetext_value updatetext_value
                    { $$.node = DmlUpdateText(this, $1.token, $2.name, $3.token, $4.token, $5.token, nullptr, nullptr, nullptr); }
                | UPDATETEXT qualified_name SQLVAR_TOKEN updatetext_value updatetext_value string_const
                    { $$.node = DmlUpdateText(this, $1.token, $2.name, $3.token, $4.token, $5.token, $6.token, nullptr, nullptr); }
                | UPDATETEXT qualified_name SQLVAR_TOKEN updatetext_value updatetext_value SQLVAR_TOKEN
                    { $$.node = DmlUpdateText(this, $1.token, $2.name, $3.token, $4.token, $5.token, $6.token, nullptr, nullptr); }
                | UPDATETEXT qualified_name SQLVAR_TOKEN updatetext_value updatetext_value qualified_name SQLVAR_TOKEN
                    { $$.node = DmlUpdateText(this, $1.token, $2.name, $3.token, $4.token, $5.token, nullptr, $6.name, $7.token); }
                ;
// The insert offset and the delete length.
updatetext_value : int_const | NULL | SQLVAR_TOKEN ;
