// The MS Access grammar's expressions, predicates, calls, constants, names
// and the keywords that may stand as names: the rules that follow those of
// accesssql.y (see there).
//
// Three levels share the operators and the precedence of accesssql.y: expr
// (conditions and values), arith_expr (the bounds of BETWEEN: no AND, OR,
// NOT, LIKE, IN or IS) and item_expr (select-list items and the right
// operand of IN: "=" there is an assignment).

// ---- predicates over rows
row_comparison
    : '(' row_expr_list ')' IN select_with_parens
        { $$.node = NewExpression(Expr_In, $4.token, Paren(this, $2.list, $1.token, $3.token), Subquery(this, $5.node)); }
    | '(' row_expr_list ')' NOT IN select_with_parens
        { $$.node = KwExpr(this, Expr_NotIn, $4.token, Paren(this, $2.list, $1.token, $3.token), Subquery(this, $6.node), $4.token, $5.token); }
    | '(' row_expr_list ')' comp_op quantifier select_with_parens
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Subquery(this, $6.node), $5.option); }
    | '(' row_expr_list ')' comp_op select_with_parens
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Subquery(this, $5.node), nullptr); }
    | '(' row_expr_list ')' comp_op '(' row_expr_list ')'
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Paren(this, $6.list, $5.token, $7.token), nullptr); }
    | '(' row_expr_list ')' comp_op quantifier '(' row_expr_list ')'
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Paren(this, $7.list, $6.token, $8.token), $5.option); }
    ;
// A row has two expressions at least; one in parentheses is a primary.
row_expr_list : row_expr_head ',' expr       { $$.list = Append(this, $1.list, $2.token, $3.node); } ;
row_expr_head : expr                         { $$.list = NewList($1.node, true); }
              | row_expr_head ',' expr       { $$.list = Append(this, $1.list, $2.token, $3.node); }
              ;
quantifier : ANY                             { $$.option = Quantifier(this, qkAny, $1.token); }
           | SOME                            { $$.option = Quantifier(this, qkSome, $1.token); }
           | ALL                             { $$.option = Quantifier(this, qkAll, $1.token); }
           ;
// Whatever the character, a quantified or row comparison is Expr_Comparison.
comp_op : OP_TOKEN | op_char | CMP_TOKEN ;
op_char : '+' | '-' | '*' | '/' | '%' | '^' | '<' | '>' | '=' ;

// ---- expressions
expr : primary_expr
     | '+' expr %prec UMINUS                 { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | '-' expr %prec UMINUS                 { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | '%' expr                              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | '^' expr %prec UMINUS                 { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | expr '%'                              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
     | expr '^'                              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
     | expr '+' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '-' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '*' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '/' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '%' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '^' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '<' expr                         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr '>' expr                         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr '=' expr                         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr CMP_TOKEN expr                   { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr OP_TOKEN expr                    { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
     | OP_TOKEN expr                         { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
     | expr OP_TOKEN %prec IN                { $$.node = NewExpression(Expr_OP, $2.token, $1.node, nullptr); }
     | expr AND expr                         { $$.node = NewExpression(Expr_AND, $2.token, $1.node, $3.node); }
     | expr OR expr                          { $$.node = NewExpression(Expr_OR, $2.token, $1.node, $3.node); }
     | NOT expr                              { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.node); }
     | expr LIKE expr                        { $$.node = NewExpression(Expr_Like, $2.token, $1.node, $3.node); }
     | expr NOT LIKE expr %prec LIKE
         { $$.node = KwExpr(this, Expr_NotLike, $2.token, $1.node, $4.node, $2.token, $3.token); }
     | expr IS NULL %prec IS
         { $$.node = KwExpr(this, Expr_IsNull, nullptr, $1.node, nullptr, $2.token, $3.token); }
     | expr IS NOT NULL %prec IS
         { $$.node = KwExpr(this, Expr_IsNotNull, nullptr, $1.node, nullptr, $2.token, $3.token, $4.token); }
     | expr BETWEEN arith_expr AND arith_expr %prec BETWEEN
         { $$.node = NewExpression(Expr_Between, $2.token, $1.node, NewExpression(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
     | expr NOT BETWEEN arith_expr AND arith_expr %prec BETWEEN
         {
           TLzCustomExpression* range = NewExpression(Expr_BetweenTo, $5.token, $4.node, $6.node);
           $$.node = KwExpr(this, Expr_NotBetween, $2.token, $1.node, range, $2.token, $3.token);
         }
     | expr IN in_operand                    { $$.node = NewExpression(Expr_In, $2.token, $1.node, $3.node); }
     | expr NOT IN in_operand %prec IN
         { $$.node = KwExpr(this, Expr_NotIn, $2.token, $1.node, $4.node, $2.token, $3.token); }
     | expr comp_op quantifier select_with_parens
         { $$.node = Quantified(this, $2.token, $1.node, Subquery(this, $4.node), $3.option); }
     | expr comp_op quantifier '(' row_expr_list ')'
         { $$.node = Quantified(this, $2.token, $1.node, Paren(this, $5.list, $4.token, $6.token), $3.option); }
     | expr comp_op quantifier '(' expr ')'
         { $$.node = Quantified(this, $2.token, $1.node, Paren(this, $5.node, $4.token, $6.token), $3.option); }
     | row_comparison
     ;
arith_expr : primary_expr
           | '+' arith_expr %prec UMINUS     { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
           | '-' arith_expr %prec UMINUS     { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
           | '%' arith_expr                  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
           | '^' arith_expr %prec UMINUS     { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
           | arith_expr '%'                  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
           | arith_expr '^'                  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
           | arith_expr '+' arith_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '-' arith_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '*' arith_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '/' arith_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '%' arith_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '^' arith_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '<' arith_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
           | arith_expr '>' arith_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
           | arith_expr '=' arith_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
           | arith_expr CMP_TOKEN arith_expr { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
           | arith_expr OP_TOKEN arith_expr  { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
           | OP_TOKEN arith_expr             { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
           | arith_expr OP_TOKEN %prec IN    { $$.node = NewExpression(Expr_OP, $2.token, $1.node, nullptr); }
           ;
item_expr : primary_expr
          | '+' item_expr %prec UMINUS       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
          | '-' item_expr %prec UMINUS       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
          | item_expr '+' item_expr          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '-' item_expr          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '*' item_expr          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '/' item_expr          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '<' item_expr          { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr '>' item_expr          { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr '=' item_expr          { $$.node = NewExpression(Expr_Assign, $2.token, $1.node, $3.node); }
          | item_expr CMP_TOKEN item_expr    { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr OP_TOKEN item_expr     { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
          | OP_TOKEN item_expr               { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
          ;
primary_expr
    : name_ref                               { $$.node = NewWrapperExpression(Expr_Attr, $1.name); }
    | ident '.' '*'                          { $$.node = NewWrapperExpression(Expr_Attr, Dotted(this, $1.token, $2.token, $3.token)); }
    | constant                               { $$.node = NewWrapperExpression(Expr_Const, $1.node); }
    | func_call                              { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | '(' expr ')'                           { $$.node = Paren(this, $2.node, $1.token, $3.token); }
    | case_expr
    | select_with_parens                     { $$.node = Subquery(this, $1.node); }
    | EXISTS select_with_parens              { $$.node = KwExpr(this, Expr_Exists, $1.token, nullptr, $2.node, $1.token, nullptr); }
    ;
name_ref : operator_word                     { $$.name = NewAttr($1.token); }
         | table_name
         | SQLVAR_TOKEN                      { $$.name = NewAttr($1.token); }
         ;
expr_list : expr                             { $$.list = NewList($1.node, true); }
          | expr_list ',' expr               { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
// x IN y, x IN (1), x IN (1, 2) and x IN (SELECT ...): a bare operand
// ends before an operator looser than IN.
in_operand : item_expr %prec IN
           | '(' in_list ')'                 { $$.node = Paren(this, $2.list, $1.token, $3.token); }
           ;
in_list : expr                               { $$.list = NewList($1.node, true); }
        | in_list ',' expr                   { $$.list = Append(this, $1.list, $2.token, $3.node); }
        ;

// ---- CASE
case_expr : CASE case_input when_list else_clause END
              { $$.node = CaseExpr(this, $1.token, $2.node, $3.list, $4.option, $5.token); }
          ;
case_input : expr
           | %empty                          { $$.node = nullptr; }
           ;
when_list : when_clause                      { $$.list = NewList($1.node, true); }
          | when_list when_clause            { $$.list = AppendToList($1.list, $2.node, true); }
          ;
when_clause : WHEN expr THEN expr            { $$.node = CaseWhen(this, $1.token, $2.node, $3.token, $4.node); }
            ;
else_clause : ELSE expr                      { $$.option = ElsePart(this, $1.token, $2.node); }
            | %empty                         { $$.option = nullptr; }
            ;

// ---- names
table_name : qualified_name
           | ident                           { $$.name = NewAttr($1.token); }
           | ORDER                           { $$.name = NewAttr($1.token); }
           ;
// The "." after the first word is its separator, each further "." or ".."
// that of the part after it.
qualified_name : ident '.' name_parts        { $$.name = Qualified(this, $1.token, $2.token, $3.list); }
               | ident DOUBLE_DOT_TOKEN name_parts
                                             { $$.name = Qualified(this, $1.token, $2.token, $3.list); }
               | LEFT '.' name_parts         { $$.name = Qualified(this, $1.token, $2.token, $3.list); }
               | ORDER '.' name_parts        { $$.name = Qualified(this, $1.token, $2.token, $3.list); }
               ;
name_parts : ident                           { $$.list = NewList($1.token, true); }
           | LEFT                            { $$.list = NewList($1.token, true); }
           | ORDER                           { $$.list = NewList($1.token, true); }
           | name_parts '.' ident            { $$.list = Append(this, $1.list, $2.token, $3.token); }
           | name_parts DOUBLE_DOT_TOKEN ident
                                             { $$.list = Append(this, $1.list, $2.token, $3.token); }
           | name_parts '.' '*'              { $$.list = Append(this, $1.list, $2.token, $3.token); }
           ;

// ---- function calls; an aggregate is a call of a word nonreserved_word
// admits as a name.
func_call : name_ref '(' ')'                 { $$.node = Call(this, $1.name, $2.token, nullptr, $3.token, nullptr); }
          | name_ref '(' expr_list ')'       { $$.node = Call(this, $1.name, $2.token, $3.list, $4.token, nullptr); }
          | name_ref '(' ALL expr_list ')'
              { $$.node = PrefixedCall(this, $1.name, $2.token, $3.token, $4.list, $5.token, nullptr, &TLz_FuncCall::QuantifierFlag2); }
          | name_ref '(' DISTINCT expr_list ')'
              { $$.node = PrefixedCall(this, $1.name, $2.token, $3.token, $4.list, $5.token, nullptr, &TLz_FuncCall::QuantifierFlag1); }
          | name_ref '(' '*' ')'
              { $$.node = PrefixedCall(this, $1.name, $2.token, $3.token, nullptr, $4.token, nullptr, &TLz_FuncCall::StarFlag); }
          ;

// ---- select items
select_list : select_item                    { $$.list = NewList($1.node, true); }
            | select_list ',' select_item    { $$.list = Append(this, $1.list, $2.token, $3.node); }
            ;
select_item : item_expr alias_clause         { $$.node = ResTarget(this, $1.node, $2.node); }
            | item_expr                      { $$.node = ResTarget(this, $1.node, nullptr); }
            | '*'                            { $$.node = ResTarget(this, NewAttrExpr($1.token), nullptr); }
            ;

// ---- constants
constant : int_literal                       { $$.node = Const(this, kConstInteger, $1.token); }
         | real_literal                      { $$.node = Const(this, kConstNumber, $1.token); }
         | string_literal                    { $$.node = Const(this, kConstString, $1.token); }
         | NULL                              { $$.node = Const(this, kConstKeyword, $1.token); }
         ;
int_literal : INT_TOKEN ;
string_literal : STR_TOKEN ;
real_literal : NUM_TOKEN ;
constraint_name : ident ;
index_column_name : ident ;
index_name : ident ;
param_name : ident ;
column_name_list : constraint_name           { $$.list = NewList($1.token, true); }
                 | column_name_list ',' constraint_name
                                             { $$.list = Append(this, $1.list, $2.token, $3.token); }
                 ;

// ---- identifier families: each passes its word on as it came
ident : IDENT_TOKEN | nonreserved_word | type_word ;
type_ident : IDENT_TOKEN | nonreserved_word ;
index_func_ident : IDENT_TOKEN | nonreserved_word | operator_word ;
alias_ident : IDENT_TOKEN | nonreserved_word | type_word | operator_word | alias_word ;
nonreserved_word : BY | COUNT | DATABASE | DOUBLE | INSERT | MAX | MIN | MOD | OPTION | OUTER | SUM
                 | VALUE | VALUES | LEVEL | STDEV | STDEVP | VAR | VARP | THEN | TABLED
                 ;
type_word : CHAR | CHARACTER | FLOAT | INTEGER | NUMERIC | REAL | SMALLINT | TIME | TIMESTAMP
          | VARCHAR | BOOLEAN | DATE | GUID | INT | OLEOBJECT
          ;
operator_word : BETWEEN | IS | LIKE | JOIN | LEFT | RIGHT ;
alias_word : AS | INNER | END | PERCENT | PRIMARY | SOME | WHEN | EXISTS | TOP ;
