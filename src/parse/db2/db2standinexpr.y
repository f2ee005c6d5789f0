// A stand-in for the DB2 grammar's names, literals and expressions (see
// db2standin.y): names of up to three parts, integer and string literals,
// comparisons, AND, OR, NOT, the four arithmetic operators, IS NULL and
// calls.
expr : expr OR expr                          { $$.node = NewExpression(Expr_OR, $2.token, $1.node, $3.node); }
     | expr AND expr                         { $$.node = NewExpression(Expr_AND, $2.token, $1.node, $3.node); }
     | NOT expr                              { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.node); }
     | expr comp_op expr %prec '='           { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr IS NULL                          { $$.node = KwExpr(this, Expr_IsNull, nullptr, $1.node, nullptr, $2.token, $3.token); }
     | expr '+' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '-' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '*' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '/' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | primary_expr
     ;
arith_expr : arith_expr '+' arith_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '-' arith_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | primary_expr
           ;
primary_expr : object_name                   { $$.node = NewWrapperExpression(Expr_Attr, $1.name); }
             | int_literal                   { $$.node = NewWrapperExpression(Expr_Const, Const(this, kConstInteger, $1.token)); }
             | string_literal                { $$.node = NewWrapperExpression(Expr_Const, Const(this, kConstString, $1.token)); }
             | object_name '(' expr_list ')' { $$.node = NewExpression(Expr_FuncCall, nullptr, Call(this, $1.name, $2.token, $3.list, $4.token, nullptr), nullptr); }
             | object_name '(' '*' ')'
                 { $$.node = NewExpression(Expr_FuncCall, nullptr, PrefixedCall(this, $1.name, $2.token, $3.token, nullptr, $4.token, nullptr, &TLz_FuncCall::StarFlag), nullptr); }
             | '(' expr ')'                  { $$.node = Paren(this, $2.node, $1.token, $3.token); }
             ;
in_operand : arith_expr
           | '(' row_items ')'               { $$.node = Paren(this, $2.list, $1.token, $3.token); }
           ;
row_items : expr ',' expr                    { $$.list = Append(this, NewList($1.node, true), $2.token, $3.node); }
          | row_items ',' expr               { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
expr_list : expr                             { $$.list = NewList($1.node, true); }
          | expr_list ',' expr               { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
select_list : select_item                    { $$.list = NewList($1.node, true); }
            | select_list ',' select_item    { $$.list = Append(this, $1.list, $2.token, $3.node); }
            ;
select_item : expr                           { $$.node = ResTarget(this, $1.node, nullptr); }
            | expr AS alias_ident            { $$.node = ResTarget(this, $1.node, Alias(this, $3.token, $2.token, nullptr)); }
            | '*'                            { $$.node = ResTarget(this, NewAttrExpr($1.token), nullptr); }
            ;
object_name : ident                          { $$.name = NewAttr($1.token); }
            | ident '.' ident                { $$.name = StandInName(this, $1.token, $2.token, $3.token); }
            | ident '.' ident '.' ident      { $$.name = StandInName(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
            ;
comp_op : '=' | '<' | '>' | CMP_TOKEN ;
ident : IDENT_TOKEN ;
var_name : IDENT_TOKEN ;
alias_ident : IDENT_TOKEN ;
alias_part : IDENT_TOKEN ;
int_literal : INT_TOKEN ;
string_literal : STR_TOKEN ;
