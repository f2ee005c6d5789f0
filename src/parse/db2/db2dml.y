// The DB2 grammar's data changes and transactions: rules read after
// db2sql.y (see there for the values). INSERT, UPDATE and DELETE make the
// standard raw statements the shared statement classes read (builders in
// db2dmlactions.h), and so does MERGE, whose WHEN items are DB2's own and
// may SIGNAL; COMMIT, ROLLBACK, SAVEPOINT and LOCK TABLE make no
// node, so that their statements keep their own tokens.
/* INSERT */
// A query in parentheses right after the target's name is the source, not
// a column list: INSERT INTO t (SELECT ...) has a form of its own.
insert_stmt : INSERT INTO insert_target insert_source opt_isolation_clause
                { $$.node = Insert(this, $1.token, $2.token, KindCast<TLz_TableRef>($3.node), nullptr, $4.node, $5.node); }
            | INSERT INTO insert_target include_clause insert_source opt_isolation_clause
                { $$.node = Insert(this, $1.token, $2.token, KindCast<TLz_TableRef>($3.node), $4.node, $5.node, $6.node); }
            | INSERT INTO object_name select_with_parens opt_isolation_clause
                { $$.node = Insert(this, $1.token, $2.token, DmlTarget(this, $3.name, nullptr), nullptr, InsertSource(this, nullptr, nullptr, $4.node), $5.node); }
            ;
insert_target : object_name %prec INCLUDE    { $$.node = DmlTarget(this, $1.name, nullptr); }
              | object_name '(' expr_list ')'
                  { $$.node = WithColumns(DmlTarget(this, $1.name, nullptr), $2.token, $3.list, $4.token); }
              | select_with_parens %prec INCLUDE
                                             { $$.node = DmlTarget(this, $1.node, nullptr); }
              | object_name dml_alias     { $$.node = DmlTarget(this, $1.name, $2.node); }
              | object_name dml_alias '(' expr_list ')'
                  { $$.node = WithParenList(DmlTarget(this, $1.name, $2.node), $3.token, $4.list, $5.token); }
              | select_with_parens dml_alias
                                             { $$.node = DmlTarget(this, $1.node, $2.node); }
              ;
insert_source : query_expr                   { $$.node = InsertSource(this, nullptr, nullptr, $1.node); }
              | select_with_parens           { $$.node = InsertSource(this, nullptr, nullptr, $1.node); }
              | VALUES values_row_list       { $$.node = InsertSource(this, $1.token, $2.list, nullptr); }
              | with_select_stmt             { $$.node = InsertSource(this, nullptr, nullptr, $1.node); }
              ;
include_clause : INCLUDE '(' include_column_list ')'
                                             { $$.node = Include(this, $1.token, $2.token, $3.list, $4.token); }
               ;
include_column_list : include_column_list ',' include_column
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                    | include_column         { $$.list = NewList($1.node, true); }
                    ;
include_column : column_name data_type       { $$.node = IncludeColumn(this, $1.token, $2.type); } ;
opt_isolation_clause : isolation_clause
                     | %empty                { $$.node = nullptr; }
                     ;

/* UPDATE and DELETE */
update_stmt : UPDATE update_target SET assignment_list opt_where_clause opt_isolation_clause
                { $$.node = Update(this, $1.token, $2.node, nullptr, $3.token, $4.list, $5.option, $6.node); }
            | UPDATE update_target include_clause SET assignment_list opt_where_clause opt_isolation_clause
                { $$.node = Update(this, $1.token, $2.node, $3.node, $4.token, $5.list, $6.option, $7.node); }
            ;
update_target : dml_table_ref ;
assignment_list : assignment_list ',' assignment
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                | assignment                 { $$.list = NewList($1.node, true); }
                ;
assignment : object_name '=' expr            { $$.node = Assign(this, $1.name, $2.token, $3.node); }
           | '(' expr ')' '=' '(' object_name ')'
               {
                 TLz_Node* value = Paren(this, NewExpression(Expr_Attr, nullptr, $6.name, nullptr), $5.token, $7.token);
                 $$.node = RowAssign(this, Expr_Assign, $1.token, $2.node, $3.token, $4.token, value);
               }
           | '(' row_expr_list ')' '=' '(' row_expr_list ')'
               { $$.node = RowAssign(this, Expr_Assign, $1.token, $2.list, $3.token, $4.token, Paren(this, $6.list, $5.token, $7.token)); }
           | '(' expr ')' '=' select_with_parens
               { $$.node = RowAssign(this, Expr_Comparison, $1.token, $2.node, $3.token, $4.token, Subquery(this, $5.node)); }
           | '(' row_expr_list ')' '=' select_with_parens
               { $$.node = RowAssign(this, Expr_Comparison, $1.token, $2.list, $3.token, $4.token, Subquery(this, $5.node)); }
           ;
delete_stmt : DELETE FROM dml_table_ref opt_where_clause opt_isolation_clause
                { $$.node = Delete(this, $1.token, $2.token, $3.node, nullptr, nullptr, $4.option, $5.node); }
            | DELETE FROM dml_table_ref include_clause opt_where_clause opt_isolation_clause
                { $$.node = Delete(this, $1.token, $2.token, $3.node, $4.node, nullptr, $5.option, $6.node); }
            | DELETE FROM dml_table_ref include_clause assignment_list opt_where_clause opt_isolation_clause
                { $$.node = Delete(this, $1.token, $2.token, $3.node, $4.node, $5.list, $6.option, $7.node); }
            ;
dml_table_ref : object_name %prec INCLUDE    { $$.node = DmlTarget(this, $1.name, nullptr); }
              | object_name '(' expr_list ')'
                  { $$.node = WithParenList(DmlTarget(this, $1.name, nullptr), $2.token, $3.list, $4.token); }
              | select_with_parens %prec INCLUDE
                                             { $$.node = DmlTarget(this, $1.node, nullptr); }
              | object_name dml_alias     { $$.node = DmlTarget(this, $1.name, $2.node); }
              | object_name dml_alias '(' expr_list ')'
                  { $$.node = WithParenList(DmlTarget(this, $1.name, $2.node), $3.token, $4.list, $5.token); }
              | select_with_parens dml_alias
                                             { $$.node = DmlTarget(this, $1.node, $2.node); }
              | ONLY '(' object_name ')'     { $$.node = WrappedTable(this, $1.token, $2.token, $3.name, $4.token, nullptr, false); }
              ;

// A target's alias has no column names: a "(" after it opens the target's
// own list.
dml_alias : AS string_literal                { $$.node = Alias(this, $2.token, $1.token, nullptr); }
          | AS dotted_name                   { $$.node = Alias(this, nullptr, $1.token, $2.list); }
          | alias_ident                      { $$.node = Alias(this, $1.token, nullptr, nullptr); }
          | string_literal                   { $$.node = Alias(this, $1.token, nullptr, nullptr); }
          ;

/* FINAL, NEW and OLD TABLE ( data change ) */
data_change_table_ref : FINAL TABLE '(' insert_stmt ')'
                          { $$.node = DataChange(this, 1, $1.token, $2.token, $3.token, $4.node, $5.token); }
                      | NEW TABLE '(' insert_stmt ')'
                          { $$.node = DataChange(this, 1, $1.token, $2.token, $3.token, $4.node, $5.token); }
                      | FINAL TABLE '(' update_stmt ')'
                          { $$.node = DataChange(this, 2, $1.token, $2.token, $3.token, $4.node, $5.token); }
                      | NEW TABLE '(' update_stmt ')'
                          { $$.node = DataChange(this, 2, $1.token, $2.token, $3.token, $4.node, $5.token); }
                      | OLD TABLE '(' update_stmt ')'
                          { $$.node = DataChange(this, 2, $1.token, $2.token, $3.token, $4.node, $5.token); }
                      | OLD TABLE '(' delete_stmt ')'
                          { $$.node = DataChange(this, 3, $1.token, $2.token, $3.token, $4.node, $5.token); }
                      ;

/* MERGE */
merge_stmt : MERGE INTO object_name opt_alias_clause USING table_ref ON expr merge_when_list opt_merge_else
               { $$.node = Merge(this, $1.token, $2.token, $3.name, $4.node, $5.token, $6.node, $7.token, $8.node, $9.list, $10.node); }
           | MERGE INTO select_with_parens opt_alias_clause USING table_ref ON expr merge_when_list opt_merge_else
               { $$.node = Merge(this, $1.token, $2.token, $3.node, $4.node, $5.token, $6.node, $7.token, $8.node, $9.list, $10.node); }
           ;
merge_when_list : merge_when_list merge_when_clause
                                             { $$.list = AppendToList($1.list, $2.node, true); }
                | merge_when_clause          { $$.list = NewList($1.node, true); }
                ;
merge_when_clause : WHEN merge_match_condition THEN merge_action
                      { $$.node = MergeWhen(this, $1.token, $2.node, $3.token, $4.node, nullptr); }
                  | WHEN merge_match_condition THEN signal_stmt
                      { $$.node = MergeWhen(this, $1.token, $2.node, $3.token, nullptr, $4.node); }
                  ;
merge_match_condition : MATCHED              { $$.node = Slots(this, $1.token); }
                      | NOT MATCHED          { $$.node = Slots(this, $1.token, $2.token); }
                      | MATCHED AND expr     { $$.node = MatchCondition(Slots(this, $1.token, $2.token), $3.node); }
                      | NOT MATCHED AND expr { $$.node = MatchCondition(Slots(this, $1.token, $2.token, $3.token), $4.node); }
                      ;
merge_action : merge_update_action
             | merge_insert_action
             | DELETE                        { $$.node = MergeAction(this, kDb2MergeDelete, $1.token); }
             ;
merge_update_action : UPDATE SET assignment_list
                        {
                          TLz_DummyNode* a = MergeAction(this, kDb2MergeUpdate, $1.token, $2.token);
                          a->SetList1($3.list);
                          $$.node = a;
                        }
                    ;
merge_insert_action : INSERT '(' select_list ')' VALUES '(' select_list ')'
                        {
                          TLz_DummyNode* a = MergeAction(this, kDb2MergeInsert, $1.token, $2.token, $4.token, $5.token, $6.token, $8.token);
                          a->SetList1($3.list);
                          a->SetNode6($7.list);
                          $$.node = a;
                        }
                    ;
opt_merge_else : ELSE IGNORE                 { $$.node = Slots(this, $1.token, $2.token); }
               | %empty                      { $$.node = nullptr; }
               ;

/* SIGNAL and RESIGNAL, as a MERGE action */
signal_stmt : signal_keyword SQLSTATE string_literal opt_message_text
                { $$.node = Signal(this, $1.token, $2.token, nullptr, $3.token, nullptr, $4.node); }
            | signal_keyword SQLSTATE VALUE string_literal opt_message_text
                { $$.node = Signal(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.node); }
            | signal_keyword SQLSTATE VALUE SQLSTATE opt_message_text
                { $$.node = Signal(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.node); }
            | signal_keyword ident opt_message_text
                { $$.node = Signal(this, $1.token, nullptr, nullptr, nullptr, $2.token, $3.node); }
            ;
signal_keyword : SIGNAL | RESIGNAL ;
opt_message_text : SET MESSAGE_TEXT '=' expr
                     {
                       TLz_DummyNode* m = Slots(this, $1.token, $2.token, $3.token);
                       m->Node1 = $4.node;
                       $$.node = m;
                     }
                 | %empty                    { $$.node = nullptr; }
                 ;

/* transactions and locks: no node */
rollback_stmt : ROLLBACK opt_work            { $$.node = nullptr; }
              | ROLLBACK opt_work TO var_name
                                             { $$.node = nullptr; }
              | ROLLBACK opt_work TO SAVEPOINT var_name
                                             { $$.node = nullptr; }
              | ROLLBACK opt_work FORCE string_literal
                                             { $$.node = nullptr; }
              ;
opt_work : WORK
         | %empty                            { $$.token = nullptr; }
         ;
savepoint_stmt : SAVEPOINT var_name          { $$.node = nullptr; } ;
lock_table_stmt : LOCK TABLE object_name_list IN lock_mode MODE
                                             { $$.node = nullptr; }
                ;
lock_mode : ROW SHARE | ROW EXCLUSIVE | SHARE UPDATE | SHARE | SHARE ROW EXCLUSIVE | EXCLUSIVE ;
