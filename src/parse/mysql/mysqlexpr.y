// The MySQL grammar's expressions, primaries, names and calls: rules read
// after mysqltokens.y (terminals and precedence) and the statement rules,
// before mysqlnames.y (names, literals, the keywords that may be names).
// The builders the actions call are in mysqlexpractions.h and
// sqlbuilders.h. The query rules give subquery.
//
// Values: an expression, a call or a constant in the node slot; a dotted
// name (TLz_Attr) in the name slot; a list in the list slot; a word or an
// operator in the token slot; a quantifier or a clause carrier in the
// option slot. A rule without an action passes its last symbol's value up
// whole.
//
// Three levels share the operators: expr (conditions and values),
// item_expr (select items, GROUP BY items and the bare operand of IN: no
// BETWEEN, no quantified or row comparison, no postfix operator, and a
// prefix NOT as tight as a sign) and bound_expr (the bounds of BETWEEN and
// a column's DEFAULT value: arithmetic, comparisons and operator runs only,
// so that the AND of BETWEEN and the words after a DEFAULT value end it).
//
// The shift/reduce conflicts these rules bring, each settled by the shift:
// - EXTRACT, TRIM, CAST, CONVERT, SUBSTRING, ADDDATE, DATE_ADD, SUBDATE,
//   DATE_SUB, TIMESTAMPADD, TIMESTAMPDIFF and GROUP_CONCAT before "(" begin
//   their special form, not a call of a name (12); CURRENT before TIMESTAMP
//   the CURRENT TIMESTAMP form, not a name with an alias (1);
// - BOTH, LEADING or TRAILING after TRIM ( is the side word when the next
//   token may begin an expression: "(", a sign, an operator run, NOT,
//   BETWEEN, IS, MOD, XOR, LIKE, REGEXP, RLIKE (36); before FROM or ")" it
//   is a name;
// - ")" after IN ( expr closes one parenthesised operand, not a list of
//   one (1); after ( subquery it closes one subquery, not a parenthesised
//   expression around it (1).
// The words that may both follow an expression and begin an operand have
// levels (mysqltokens.y), so that after an operator run no conflict is
// left to the default.

// ---- expressions
expr : primary
     | BINARY expr %prec XOR                 { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.node); }
     | expr COLLATE ident                    { $$.node = Collate(this, $1.node, $2.token, $3.token); }
     | '+' expr %prec UMINUS                 { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | '-' expr %prec UMINUS                 { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | expr '*' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '/' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '%' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr DIV expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr MOD expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '+' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '-' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '^' expr                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '<' expr                         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr '>' expr                         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr '=' expr                         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr ASSIGN_TOKEN expr                { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr CMP_TOKEN expr                   { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr OP_TOKEN expr                    { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
     | expr AND expr                         { $$.node = NewExpression(Expr_AND, $2.token, $1.node, $3.node); }
     | expr OR expr                          { $$.node = NewExpression(Expr_OR, $2.token, $1.node, $3.node); }
     | expr XOR expr                         { $$.node = NewExpression(Expr_XOR, $2.token, $1.node, $3.node); }
     | OP_TOKEN expr                         { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
     | expr OP_TOKEN %prec POSTFIX_OP        { $$.node = NewExpression(Expr_OP, $2.token, $1.node, nullptr); }
     | NOT expr                              { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.node); }
     | expr LIKE expr                        { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr LIKE expr ESCAPE expr
         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, Escaped(this, $3.node, $4.token, $5.node)); }
     | expr NOT LIKE expr                    { $$.node = NotMatch(this, $2.token, $3.token, $1.node, $4.node); }
     | expr NOT LIKE expr ESCAPE expr
         { $$.node = NotMatch(this, $2.token, $3.token, $1.node, Escaped(this, $4.node, $5.token, $6.node)); }
     | expr REGEXP expr                      { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr NOT REGEXP expr                  { $$.node = NotMatch(this, $2.token, $3.token, $1.node, $4.node); }
     | expr RLIKE expr                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr NOT RLIKE expr                   { $$.node = NotMatch(this, $2.token, $3.token, $1.node, $4.node); }
     | expr IS NULL %prec IS
         { $$.node = KwExpr(this, Expr_IsNull, nullptr, $1.node, nullptr, $2.token, $3.token); }
     | expr IS NOT NULL %prec IS
         { $$.node = KwExpr(this, Expr_IsNotNull, nullptr, $1.node, nullptr, $2.token, $3.token, $4.token); }
     // IS [NOT] OF [TYPE] ( types ) is read but not modelled: the node has
     // no operands, and the left expression and the types reach no tree.
     | expr IS OF '(' type_list ')' %prec IS
         { $$.node = IsOfType(this, $1.node, $4.token, $5.list, $6.token, $2.token, nullptr, $3.token, nullptr); }
     | expr IS OF TYPE '(' type_list ')' %prec IS
         { $$.node = IsOfType(this, $1.node, $5.token, $6.list, $7.token, $2.token, nullptr, $3.token, $4.token); }
     | expr IS NOT OF '(' type_list ')' %prec IS
         { $$.node = IsOfType(this, $1.node, $5.token, $6.list, $7.token, $2.token, $3.token, $4.token, nullptr); }
     | expr IS NOT OF TYPE '(' type_list ')' %prec IS
         { $$.node = IsOfType(this, $1.node, $6.token, $7.list, $8.token, $2.token, $3.token, $4.token, $5.token); }
     | expr BETWEEN bound_expr AND bound_expr %prec BETWEEN
         { $$.node = Between(this, nullptr, $2.token, $1.node, $3.node, $4.token, $5.node); }
     | expr NOT BETWEEN bound_expr AND bound_expr %prec BETWEEN
         { $$.node = Between(this, $2.token, $3.token, $1.node, $4.node, $5.token, $6.node); }
     | expr IN in_operand                    { $$.node = NewExpression(Expr_In, $2.token, $1.node, $3.node); }
     | expr NOT IN in_operand
         { $$.node = KwExpr(this, Expr_NotIn, $2.token, $1.node, $4.node, $2.token, $3.token); }
     | expr comp_op quantifier subquery
         { $$.node = Quantified(this, $2.token, $1.node, Subquery(this, $4.node), $3.option); }
     | expr comp_op quantifier '(' row_expr_list ')'
         { $$.node = Quantified(this, $2.token, $1.node, Paren(this, $5.list, $4.token, $6.token), $3.option); }
     | expr comp_op quantifier '(' expr ')'
         { $$.node = Quantified(this, $2.token, $1.node, Paren(this, $5.node, $4.token, $6.token), $3.option); }
     | row_comparison
     ;
item_expr : primary
          | BINARY item_expr %prec XOR       { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.node); }
          | item_expr COLLATE ident          { $$.node = Collate(this, $1.node, $2.token, $3.token); }
          | '+' item_expr %prec UMINUS       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
          | '-' item_expr %prec UMINUS       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
          | item_expr '*' item_expr          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '/' item_expr          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '%' item_expr          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr DIV item_expr          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr MOD item_expr          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '+' item_expr          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '-' item_expr          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '^' item_expr          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '<' item_expr          { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr '>' item_expr          { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr '=' item_expr          { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr ASSIGN_TOKEN item_expr { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr CMP_TOKEN item_expr    { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr OP_TOKEN item_expr     { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
          | item_expr AND item_expr          { $$.node = NewExpression(Expr_AND, $2.token, $1.node, $3.node); }
          | item_expr OR item_expr           { $$.node = NewExpression(Expr_OR, $2.token, $1.node, $3.node); }
          | item_expr XOR item_expr          { $$.node = NewExpression(Expr_XOR, $2.token, $1.node, $3.node); }
          | OP_TOKEN item_expr               { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
          | NOT item_expr %prec UMINUS       { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.node); }
          | item_expr LIKE item_expr         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr LIKE item_expr ESCAPE item_expr
              { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, Escaped(this, $3.node, $4.token, $5.node)); }
          | item_expr NOT LIKE item_expr     { $$.node = NotMatch(this, $2.token, $3.token, $1.node, $4.node); }
          | item_expr NOT LIKE item_expr ESCAPE item_expr
              { $$.node = NotMatch(this, $2.token, $3.token, $1.node, Escaped(this, $4.node, $5.token, $6.node)); }
          | item_expr REGEXP item_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr NOT REGEXP item_expr   { $$.node = NotMatch(this, $2.token, $3.token, $1.node, $4.node); }
          | item_expr RLIKE item_expr        { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr NOT RLIKE item_expr    { $$.node = NotMatch(this, $2.token, $3.token, $1.node, $4.node); }
          | item_expr IS NULL %prec IS
              { $$.node = KwExpr(this, Expr_IsNull, nullptr, $1.node, nullptr, $2.token, $3.token); }
          | item_expr IS NOT NULL %prec IS
              { $$.node = KwExpr(this, Expr_IsNotNull, nullptr, $1.node, nullptr, $2.token, $3.token, $4.token); }
          | item_expr IN in_operand          { $$.node = NewExpression(Expr_In, $2.token, $1.node, $3.node); }
          | item_expr NOT IN in_operand
              { $$.node = KwExpr(this, Expr_NotIn, $2.token, $1.node, $4.node, $2.token, $3.token); }
          ;
bound_expr : primary
           | '+' bound_expr %prec UMINUS     { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
           | '-' bound_expr %prec UMINUS     { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
           | '%' bound_expr                  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
           | '^' bound_expr                  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
           | PRIOR expr %prec PRIOR_OPERAND  { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.node); }
           | bound_expr '%'                  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
           | bound_expr '^'                  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
           | bound_expr '+' bound_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | bound_expr '-' bound_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | bound_expr '*' bound_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | bound_expr '/' bound_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | bound_expr '%' bound_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | bound_expr '^' bound_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | bound_expr '<' bound_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
           | bound_expr '>' bound_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
           | bound_expr '=' bound_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
           | bound_expr CMP_TOKEN bound_expr { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
           | bound_expr OP_TOKEN bound_expr  { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
           | OP_TOKEN bound_expr             { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
           | bound_expr OP_TOKEN %prec POSTFIX_OP
                                             { $$.node = NewExpression(Expr_OP, $2.token, $1.node, nullptr); }
           ;

// ---- rows, lists and quantifiers
// A row has two expressions at least; one in parentheses is a primary.
row_comparison
    : '(' row_expr_list ')' IN subquery
        { $$.node = NewExpression(Expr_In, $4.token, Paren(this, $2.list, $1.token, $3.token), Subquery(this, $5.node)); }
    | '(' row_expr_list ')' NOT IN subquery
        { $$.node = KwExpr(this, Expr_NotIn, $4.token, Paren(this, $2.list, $1.token, $3.token), Subquery(this, $6.node), $4.token, $5.token); }
    | '(' row_expr_list ')' comp_op subquery
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Subquery(this, $5.node), nullptr); }
    | '(' row_expr_list ')' comp_op quantifier subquery
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Subquery(this, $6.node), $5.option); }
    | '(' row_expr_list ')' comp_op '(' row_expr_list ')'
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Paren(this, $6.list, $5.token, $7.token), nullptr); }
    | '(' row_expr_list ')' comp_op quantifier '(' row_expr_list ')'
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Paren(this, $7.list, $6.token, $8.token), $5.option); }
    ;
row_expr_list : row_expr_items ',' expr      { $$.list = Append(this, $1.list, $2.token, $3.node); } ;
row_expr_items : expr                        { $$.list = NewList($1.node, true); }
               | row_expr_items ',' expr     { $$.list = Append(this, $1.list, $2.token, $3.node); }
               ;
expr_list : expr                             { $$.list = NewList($1.node, true); }
          | expr_list ',' expr               { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
// x IN y + 1, x IN (1), x IN (1, 2), x IN (SELECT ...): a bare operand ends
// before an operator of IN's level or looser; one expression in parentheses
// is a parenthesised operand, not a list of one.
in_operand : item_expr %prec IN
           | '(' in_expr_list ')'            { $$.node = Paren(this, $2.list, $1.token, $3.token); }
           ;
in_expr_list : expr                          { $$.list = NewList($1.node, true); }
             | in_expr_list ',' expr         { $$.list = Append(this, $1.list, $2.token, $3.node); }
             ;
// The types of IS OF: a type, ONLY a type, or either qualified by a name.
type_list : type_list_item                  { $$.list = NewList($1.node, true); }
          | type_list ',' type_list_item    { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
type_list_item : data_type                  { $$.node = IsOfItem(this, nullptr, nullptr, nullptr, $1.type); }
               | ONLY data_type             { $$.node = IsOfItem(this, $1.token, nullptr, nullptr, $2.type); }
               | ONLY ident '.' data_type   { $$.node = IsOfItem(this, $1.token, $2.token, $3.token, $4.type); }
               | ident '.' data_type        { $$.node = IsOfItem(this, nullptr, $1.token, $2.token, $3.type); }
               ;
// Whatever the operator, a quantified or row comparison is Expr_Comparison.
// Read as such only before ANY, SOME or ALL (or after a row), where they
// outrank ANY as the start of an operand.
comp_op : OP_TOKEN %prec COMPARE_OP | CMP_TOKEN %prec COMPARE_OP | op_symbol ;
op_symbol : '+' %prec COMPARE_OP | '-' %prec COMPARE_OP | '*' %prec COMPARE_OP
          | '/' %prec COMPARE_OP | '%' %prec COMPARE_OP | '^' %prec COMPARE_OP
          | '<' %prec COMPARE_OP | '>' %prec COMPARE_OP | '=' %prec COMPARE_OP
          ;
quantifier : ANY                             { $$.option = Quantifier(this, qkAny, $1.token); }
           | SOME                            { $$.option = Quantifier(this, qkSome, $1.token); }
           | ALL                             { $$.option = Quantifier(this, qkAll, $1.token); }
           ;

// ---- primaries
primary : qualified_name                     { $$.node = NewWrapperExpression(Expr_Attr, $1.name); }
        | special_name                       { $$.node = NewAttrExpr($1.token); }
        | SQLVAR_TOKEN '.' ident             { $$.node = TwoPartName(this, $1.token, $2.token, $3.token); }
        | ident '.' '*'                      { $$.node = TwoPartName(this, $1.token, $2.token, $3.token); }
        | INTERVAL expr interval_unit        { $$.node = Interval(this, $1.token, $2.node, $3.token); }
        // INTERVAL (a, b) is a call; an operator after it takes the call.
        | INTERVAL '(' row_expr_list ')' %prec UMINUS
            { $$.node = CallExpr(this, WordCall(this, $1.token, $2.token, $3.list, $4.token)); }
        | literal                            { $$.node = NewWrapperExpression(Expr_Const, $1.node); }
        | func_call                          { $$.node = CallExpr(this, $1.node); }
        | func_call '.' ident
            {
              SetSep($3.token, $2.token);
              $$.node = NewExpression(Expr_FuncCall, $3.token, $1.node, nullptr);
            }
        | '(' expr ')'                       { $$.node = Paren(this, $2.node, $1.token, $3.token); }
        | CURSOR subquery                    { $$.node = NewExpression(Expr_Cursor, $1.token, nullptr, $2.node); }
        | subquery                           { $$.node = Subquery(this, $1.node); }
        | case_expr
        | EXISTS subquery                    { $$.node = NewExpression(Expr_Exists, $1.token, nullptr, $2.node); }
        | CURRENT TIMESTAMP
            {
              $$.node = NewExpression(Expr_Other, nullptr, NewConstExpr($1.token, kMySQLConstWord),
                                      NewConstExpr($2.token, kMySQLConstWord));
            }
        ;
// ---- CASE
case_expr : CASE opt_case_operand case_when_list opt_case_else END
              { $$.node = CaseExpr(this, $1.token, $2.node, $3.list, $4.node, $5.token); }
          ;
case_when_list : case_when                   { $$.list = NewList($1.node, true); }
               | case_when_list case_when    { $$.list = AppendToList($1.list, $2.node, true); }
               ;
case_when : WHEN expr THEN expr              { $$.node = CaseWhen(this, $1.token, $2.node, $3.token, $4.node); } ;
opt_case_else : ELSE expr                    { $$.node = ElsePart(this, $1.token, $2.node); }
              | %empty                       { $$.node = nullptr; }
              ;
opt_case_operand : expr
                 | %empty                    { $$.node = nullptr; }
                 ;

// FULL and LEFT, join words elsewhere, are names here.
special_name : SQLVAR_TOKEN | FULL | LEFT ;

// ---- dotted names
qualified_name : dotted_name
               | ident                       { $$.name = NewAttr($1.token); }
               ;
dotted_name : ident '.' name_part_list       { $$.name = DottedName(this, $1.token, $2.token, $3.list); }
            | FULL '.' name_part_list        { $$.name = DottedName(this, $1.token, $2.token, $3.list); }
            | LEFT '.' name_part_list        { $$.name = DottedName(this, $1.token, $2.token, $3.list); }
            ;
name_part_list : ident                       { $$.list = NewList($1.token, true); }
               | FULL                        { $$.list = NewList($1.token, true); }
               | LEFT                        { $$.list = NewList($1.token, true); }
               | name_part_list '.' ident    { $$.list = Append(this, $1.list, $2.token, $3.token); }
               | name_part_list '.' '*'      { $$.list = Append(this, $1.list, $2.token, $3.token); }
               ;

// ---- function calls
func_name : func_name_keyword                { $$.name = KeywordName(this, $1.token); }
          | qualified_name
          ;
func_call : special_func_call
          | func_name '(' ')'                { $$.node = Call(this, $1.name, $2.token, nullptr, $3.token, nullptr); }
          | func_name '(' expr_list ')'      { $$.node = Call(this, $1.name, $2.token, $3.list, $4.token, nullptr); }
          | func_name '(' ALL expr_list ')'
              { $$.node = PrefixedCall(this, $1.name, $2.token, $3.token, $4.list, $5.token, nullptr, &TLz_FuncCall::QuantifierFlag2); }
          | func_name '(' DISTINCT expr_list ')'
              { $$.node = PrefixedCall(this, $1.name, $2.token, $3.token, $4.list, $5.token, nullptr, &TLz_FuncCall::QuantifierFlag1); }
          | func_name '(' '*' ')'
              { $$.node = PrefixedCall(this, $1.name, $2.token, $3.token, nullptr, $4.token, nullptr, &TLz_FuncCall::StarFlag); }
          ;

// ---- the forms with words inside their parentheses
special_func_call
    : EXTRACT '(' extract_arg ')'
        { $$.node = FormCall(this, kMySQLCallExtract, $1.token, $2.token, $3.node != nullptr ? Args(this, $3.node) : nullptr, $4.token); }
    | TRIM '(' trim_arg ')'                  { $$.node = Trim(this, $1.token, $2.token, 0, nullptr, $3.node, $4.token); }
    | TRIM '(' BOTH trim_arg ')'             { $$.node = Trim(this, $1.token, $2.token, kTrimBoth, $3.token, $4.node, $5.token); }
    | TRIM '(' LEADING trim_arg ')'          { $$.node = Trim(this, $1.token, $2.token, kTrimLeading, $3.token, $4.node, $5.token); }
    | TRIM '(' TRAILING trim_arg ')'         { $$.node = Trim(this, $1.token, $2.token, kTrimTrailing, $3.token, $4.node, $5.token); }
    | CAST '(' expr AS cast_type ')'         { $$.node = Cast(this, $1.token, $2.token, $3.node, $4.token, $5.node, $6.token); }
    | CONVERT '(' expr ',' cast_type ')'
        { $$.node = FormCall(this, kMySQLCallConvert, $1.token, $2.token, Args(this, $3.node, $4.token, $5.node), $6.token); }
    | CONVERT '(' expr USING ident ')'
        {
          TLz_Node* charset = NewConstExpr($5.token, kConstInteger);
          $$.node = FormCall(this, kMySQLCallConvert, $1.token, $2.token,
                             Args(this, NewExpression(Expr_Other, $4.token, $3.node, charset)), $6.token);
        }
    | SUBSTRING '(' expr ',' expr ')'
        { $$.node = WordCall(this, $1.token, $2.token, Args(this, $3.node, $4.token, $5.node), $6.token); }
    | SUBSTRING '(' expr ',' expr ',' expr ')'
        { $$.node = WordCall(this, $1.token, $2.token, Args(this, $3.node, $4.token, $5.node, $6.token, $7.node), $8.token); }
    | SUBSTRING '(' expr FROM expr ')'
        { $$.node = WordCall(this, $1.token, $2.token, Args(this, NewExpression(Expr_Other, $4.token, $3.node, $5.node)), $6.token); }
    | SUBSTRING '(' expr FROM expr FOR expr ')'
        {
          TLz_Node* length = NewExpression(Expr_Other, $6.token, $5.node, $7.node);
          $$.node = WordCall(this, $1.token, $2.token, Args(this, NewExpression(Expr_Other, $4.token, $3.node, length)), $8.token);
        }
    // The INTERVAL argument of the date functions is the primary INTERVAL
    // value unit.
    | ADDDATE '(' expr ',' expr ')'
        { $$.node = WordCall(this, $1.token, $2.token, Args(this, $3.node, $4.token, $5.node), $6.token); }
    | DATE_ADD '(' expr ',' expr ')'
        { $$.node = WordCall(this, $1.token, $2.token, Args(this, $3.node, $4.token, $5.node), $6.token); }
    | SUBDATE '(' expr ',' expr ')'
        { $$.node = WordCall(this, $1.token, $2.token, Args(this, $3.node, $4.token, $5.node), $6.token); }
    | DATE_SUB '(' expr ',' expr ')'
        { $$.node = WordCall(this, $1.token, $2.token, Args(this, $3.node, $4.token, $5.node), $6.token); }
    | TIMESTAMPADD '(' timestamp_unit ',' expr ',' expr ')'
        {
          TLz_Node* unit = NewConstExpr($3.token, kMySQLConstWord);
          $$.node = WordCall(this, $1.token, $2.token, Args(this, unit, $4.token, $5.node, $6.token, $7.node), $8.token);
        }
    | TIMESTAMPDIFF '(' timestamp_unit ',' expr ',' expr ')'
        {
          TLz_Node* unit = NewConstExpr($3.token, kMySQLConstWord);
          $$.node = WordCall(this, $1.token, $2.token, Args(this, unit, $4.token, $5.node, $6.token, $7.node), $8.token);
        }
    | GROUP_CONCAT '(' group_concat_args ')'
        { $$.node = WordCall(this, $1.token, $2.token, Args(this, $3.node), $4.token); }
    ;
extract_arg : extract_unit FROM expr         { $$.node = NewExpression(Expr_Other, $2.token, NewAttrExpr($1.token), $3.node); }
            | %empty                         { $$.node = nullptr; }
            ;
extract_unit : IDENT_TOKEN | interval_unit | string_literal ;
trim_arg : expr FROM expr                    { $$.node = NewExpression(Expr_Other, $2.token, $1.node, $3.node); }
         | expr
         ;
group_concat_args : opt_distinct expr_list group_concat_order group_concat_separator
                      { $$.node = GroupConcat(this, $1.token, $2.list, $3.option, $4.option); }
                  ;
opt_distinct : DISTINCT
             | %empty                        { $$.token = nullptr; }
             ;
group_concat_order : ORDER BY expr_list      { $$.option = OrderCarrier(this, $1.token, $2.token, nullptr, $3.list); }
                   | ORDER BY expr_list ASC  { $$.option = OrderCarrier(this, $1.token, $2.token, $4.token, $3.list); }
                   | ORDER BY expr_list DESC { $$.option = OrderCarrier(this, $1.token, $2.token, $4.token, $3.list); }
                   | %empty                  { $$.option = nullptr; }
                   ;
group_concat_separator : SEPARATOR string_literal
                           { $$.option = Slots(this, $1.token, $2.token); }
                       | %empty              { $$.option = nullptr; }
                       ;
interval_unit : MICROSECOND | SECOND | MINUTE | HOUR | DAY | WEEK | MONTH | QUARTER | YEAR
              | SECOND_MICROSECOND | MINUTE_SECOND | MINUTE_MICROSECOND | HOUR_MINUTE
              | HOUR_SECOND | HOUR_MICROSECOND | DAY_HOUR | DAY_MINUTE | DAY_SECOND
              | DAY_MICROSECOND | YEAR_MONTH
              ;
timestamp_unit : SECOND | MINUTE | HOUR | DAY | WEEK | MONTH | QUARTER | YEAR | FRAC_SECOND
               | SQL_TSI_FRAC_SECOND | SQL_TSI_SECOND | SQL_TSI_MINUTE | SQL_TSI_HOUR
               | SQL_TSI_DAY | SQL_TSI_WEEK | SQL_TSI_MONTH | SQL_TSI_QUARTER | SQL_TSI_YEAR
               ;
cast_type : BINARY                           { $$.node = CastType(this, nullptr, $1.token); }
          | DATE                             { $$.node = CastType(this, nullptr, $1.token); }
          | DATETIME                         { $$.node = CastType(this, nullptr, $1.token); }
          | TIME                             { $$.node = CastType(this, nullptr, $1.token); }
          | SIGNED                           { $$.node = CastType(this, $1.token, nullptr); }
          | SIGNED INTEGER                   { $$.node = CastType(this, $1.token, $2.token); }
          | UNSIGNED                         { $$.node = CastType(this, $1.token, nullptr); }
          | UNSIGNED INTEGER                 { $$.node = CastType(this, $1.token, $2.token); }
          | CHAR                             { $$.node = CastType(this, nullptr, $1.token); }
          | CHAR '(' int_literal ')'         { $$.node = CastType(this, nullptr, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
          | DECIMAL '(' int_literal ',' int_literal ')'
              { $$.node = CastType(this, nullptr, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
          ;
