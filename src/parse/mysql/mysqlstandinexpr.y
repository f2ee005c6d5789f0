// A stand-in for the MySQL grammar's names, literals and expressions (see
// mysqlstandin.y): names of up to three parts, the four kinds of constant,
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
     | primary
     ;
item_expr : expr ;
primary : qualified_name                     { $$.node = NewWrapperExpression(Expr_Attr, $1.name); }
        | literal                            { $$.node = NewWrapperExpression(Expr_Const, $1.node); }
        | qualified_name '(' expr_list ')'   { $$.node = NewExpression(Expr_FuncCall, nullptr, Call(this, $1.name, $2.token, $3.list, $4.token, nullptr), nullptr); }
        | qualified_name '(' '*' ')'
            { $$.node = NewExpression(Expr_FuncCall, nullptr, PrefixedCall(this, $1.name, $2.token, $3.token, nullptr, $4.token, nullptr, &TLz_FuncCall::StarFlag), nullptr); }
        | '(' expr ')'                       { $$.node = Paren(this, $2.node, $1.token, $3.token); }
        ;
expr_list : expr                             { $$.list = NewList($1.node, true); }
          | expr_list ',' expr               { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
row_expr_list : expr ',' expr                { $$.list = Append(this, NewList($1.node, true), $2.token, $3.node); }
              | row_expr_list ',' expr       { $$.list = Append(this, $1.list, $2.token, $3.node); }
              ;
comp_op : '=' | '<' | '>' | CMP_TOKEN ;
qualified_name : ident                       { $$.name = NewAttr($1.token); }
               | ident '.' ident
                   {
                     TLz_Attr* a = NewAttr($1.token);
                     a->FirstSeparator = $2.token;
                     a->AddPart($3.token);
                     $$.name = a;
                   }
               | ident '.' ident '.' ident
                   {
                     TLz_Attr* a = NewAttr($1.token);
                     a->FirstSeparator = $2.token;
                     a->AddPart($3.token);
                     SetSep($5.token, $4.token);
                     a->AddPart($5.token);
                     $$.name = a;
                   }
               ;
ident : IDENT_TOKEN ;
alias_ident : IDENT_TOKEN ;
name : ident ;
name_list : name                             { $$.list = NewList($1.token, true); }
          | name_list ',' name               { $$.list = Append(this, $1.list, $2.token, $3.token); }
          ;
int_literal : INT_TOKEN ;
number_literal : NUM_TOKEN ;
string_literal : STR_TOKEN ;
literal : int_literal                        { $$.node = Const(this, kConstInteger, $1.token); }
        | number_literal                     { $$.node = Const(this, kConstNumber, $1.token); }
        | string_literal                     { $$.node = Const(this, kConstString, $1.token); }
        | NULL                               { $$.node = Const(this, kConstKeyword, $1.token); }
        ;
