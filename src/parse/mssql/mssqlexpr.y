// The SQL Server grammar's names, data types and expressions: the rules
// that follow those of mssqlsql.y (see there).
//
// For now a stand-in of the few forms the query rules need, by the names
// the full rules will have: names, numbers, strings, calls, "=", "+", AND
// and OR. The full rules replace it whole.
expr : simple_expr
     | expr '=' expr      { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr '<' expr      { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr '>' expr      { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr '+' expr      { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr AND expr      { $$.node = NewExpression(Expr_AND, $2.token, $1.node, $3.node); }
     | expr OR expr       { $$.node = NewExpression(Expr_OR, $2.token, $1.node, $3.node); }
     ;
simple_expr : primary_expr ;
target_expr : expr
            | '*'         { $$.node = NewAttrExpr($1.token); }
            ;
primary_expr : qualified_name
                 { $$.node = NewExpression(Expr_Attr, nullptr, $1.node, nullptr); }
             | int_const  { $$.node = NewConstExpr($1.token, 71); }
             | string_const
                          { $$.node = NewConstExpr($1.token, 302); }
             | func_call  { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr); }
             | '(' expr ')'
                 {
                   auto* e = NewExpression(Expr_Parenthesis, nullptr, $2.node, nullptr);
                   e->SetLeftParenToken($1.token);
                   e->SetRightParenToken($3.token);
                   $$.node = e;
                 }
             ;
multi_value_list : expr_list ;
expr_list : expr                 { $$.list = NewList($1.node, true); }
          | expr_list ',' expr   { $3.node->SetSeparatorToken($2.token); $$.list = AppendToList($1.list, $3.node, true); }
          ;
comparison_op : '=' | '<' | '>' ;
int_const : INT_TOKEN ;
string_const : STR_TOKEN ;
qualified_name : ident           { $$.node = NewAttr($1.token); }
               | qualified_name '.' ident
                   {
                     auto* name = static_cast<TLz_Attr*>($1.node);
                     if (name->HasParts()) $3.token->MutableExtra().SeparatorToken = $2.token;
                     else name->FirstSeparator = $2.token;
                     name->AddPart($3.token);
                     $$.node = $1.node;
                   }
               ;
object_or_var_name : qualified_name
                   | SQLVAR_TOKEN      { $$.node = NewAttr($1.token); }
                   ;
func_call : qualified_name '(' ')'
              {
                auto* c = NewNode<TLz_FuncCall>();
                c->SetFuncNameAttr(static_cast<TLz_Attr*>($1.node));
                c->LeftParen = $2.token;
                c->RightParen = $3.token;
                $$.node = c;
              }
          | qualified_name '(' expr_list ')'
              {
                auto* c = NewNode<TLz_FuncCall>();
                c->SetFuncNameAttr(static_cast<TLz_Attr*>($1.node));
                c->LeftParen = $2.token;
                c->Args = $3.list;
                c->RightParen = $4.token;
                $$.node = c;
              }
          ;
fulltext_column : qualified_name
                    { $$.node = NewExpression(Expr_Attr, nullptr, $1.node, nullptr); }
                | '*'   { $$.node = NewAttrExpr($1.token); }
                ;
language_term : LANGUAGE int_const
                  {
                    auto* d = NewNode<TLz_DummyNode>();
                    d->SetSlots($1.token, $2.token);
                    $$.node = d;
                  }
              ;
ident : IDENT_TOKEN ;
column_or_var_list : ident                          { $$.list = NewList($1.token, false); }
                   | column_or_var_list ',' ident
                       {
                         $3.token->MutableExtra().SeparatorToken = $2.token;
                         $$.list = AppendToList($1.list, $3.token, false);
                       }
                   ;
for_update_column_list : qualified_name            { $$.list = NewList($1.node, false); }
                       | for_update_column_list ',' qualified_name
                           {
                             $3.node->SetSeparatorToken($2.token);
                             $$.list = AppendToList($1.list, $3.node, false);
                           }
                       ;
dotted_alias_name : ident                           { $$.list = NewList($1.token, false); }
                  | dotted_alias_name '.' ident
                      {
                        $3.token->MutableExtra().SeparatorToken = $2.token;
                        $$.list = AppendToList($1.list, $3.token, false);
                      }
                  ;
data_type : ident
              {
                auto* t = NewNode<TLz_TypeName>();
                t->SetTypeNameToken($1.token);
                $$.type = t;
                $$.node = t;
              }
          ;
