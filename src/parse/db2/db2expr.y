// The DB2 grammar's expressions, predicates and calls: rules read after
// db2tokens.y (terminals and precedence) and the query rules, before
// db2names.y (names, literals, constants) and db2columns.y (data types,
// columns, constraints). The builders the actions call are in
// db2expractions.h and sqlbuilders.h. The query rules give
// select_with_parens, order_by_clause and dotted_name.
//
// Values: an expression, a constant, a call or a CASE in the node slot; a
// dotted name (TLz_Attr) in the name slot; a data type in the type slot; a
// list in the list slot; a word in the token slot; the carrier a rule builds
// for the one that reads it (a quantifier, an ELSE part, a size, FOR BIT
// DATA) in the option slot. A rule without an action passes its last
// symbol's value up whole.
//
// Three levels share the operators: expr (conditions and values),
// arith_expr (the bounds of BETWEEN: no AND, OR, NOT, LIKE, IN, IS,
// CONCAT, SELECTIVITY or AT) and item_expr (select-list items and the bare
// operand of IN: "=" there is an assignment, and no postfix form).

// ---- predicates over rows
row_compare_predicate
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
row_expr_list : expr_list ',' expr           { $$.list = Append(this, $1.list, $2.token, $3.node); } ;
quantifier : ANY                             { $$.option = Quantifier(this, qkAny, $1.token); }
           | SOME                            { $$.option = Quantifier(this, qkSome, $1.token); }
           | ALL                             { $$.option = Quantifier(this, qkAll, $1.token); }
           ;
// Whatever the character, a quantified or row comparison is Expr_Comparison.
comp_op : OP_TOKEN | symbol_op | CMP_TOKEN ;
symbol_op : '+' | '-' | '*' | '/' | '%' | '^' | '<' | '>' | '=' ;

// ---- expressions
expr : primary_expr
     | expr AT TIME ZONE primary_expr %prec AT
         { $$.node = KwExpr(this, Expr_AtTimeZone, $2.token, $1.node, $5.node, $2.token, $3.token, $4.token); }
     | '+' expr %prec UMINUS                 { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | '-' expr %prec UMINUS                 { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | '%' expr %prec UMINUS                 { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | '^' expr %prec UMINUS                 { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | expr '%'                              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
     | expr '^'                              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
     | expr '+' expr                      { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '-' expr                      { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '*' expr                      { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '/' expr                      { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '%' expr                      { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '^' expr                      { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '<' expr                      { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr '>' expr                      { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr '=' expr                      { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr CMP_TOKEN expr                { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr SELECTIVITY int_literal
         { $$.node = NewExpression(Expr_Other, $2.token, $1.node, NewConstExpr($3.token, kConstInteger)); }
     | expr SELECTIVITY number_literal
         { $$.node = NewExpression(Expr_Other, $2.token, $1.node, NewConstExpr($3.token, kConstNumber)); }
     | expr OP_TOKEN expr                    { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
     | OP_TOKEN expr                         { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
     | expr OP_TOKEN %prec IN                { $$.node = NewExpression(Expr_OP, $2.token, $1.node, nullptr); }
     | expr AND expr                         { $$.node = NewExpression(Expr_AND, $2.token, $1.node, $3.node); }
     | expr OR expr                          { $$.node = NewExpression(Expr_OR, $2.token, $1.node, $3.node); }
     | NOT expr                              { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.node); }
     | expr LIKE expr                        { $$.node = NewExpression(Expr_Like, $2.token, $1.node, $3.node); }
     | expr LIKE expr ESCAPE expr %prec LIKE
         { $$.node = NewExpression(Expr_Like, $2.token, $1.node, NewExpression(Expr_Escape, $4.token, $3.node, $5.node)); }
     | expr NOT LIKE expr %prec LIKE
         { $$.node = KwExpr(this, Expr_NotLike, $2.token, $1.node, $4.node, $2.token, $3.token); }
     | expr NOT LIKE expr ESCAPE expr %prec LIKE
         {
           TLzCustomExpression* pattern = NewExpression(Expr_Escape, $5.token, $4.node, $6.node);
           $$.node = KwExpr(this, Expr_NotLike, $2.token, $1.node, pattern, $2.token, $3.token);
         }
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
     | row_compare_predicate
     | expr OUTERJOIN_TOKEN                  { $$.node = NewExpression(Expr_OuterJoin, $2.token, $1.node, nullptr); }
     | expr IS OF '(' type_only_list ')' %prec IS
         { $$.node = IsOfType(this, $1.node, $4.token, $5.list, $6.token, $2.token, $3.token); }
     | expr IS OF DYNAMIC TYPE '(' type_only_list ')' %prec IS
         { $$.node = IsOfType(this, $1.node, $6.token, $7.list, $8.token, $2.token, $3.token, $4.token, $5.token); }
     | expr IS NOT OF '(' type_only_list ')' %prec IS
         { $$.node = IsOfType(this, $1.node, $5.token, $6.list, $7.token, $2.token, $3.token, $4.token); }
     | expr IS NOT OF DYNAMIC TYPE '(' type_only_list ')' %prec IS
         { $$.node = IsOfType(this, $1.node, $7.token, $8.list, $9.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
     | expr CONCAT expr                      { $$.node = NewExpression(Expr_Other, $2.token, $1.node, $3.node); }
     ;
type_only_list : type_only_item              { $$.list = NewList($1.node, true); }
               | type_only_list ',' type_only_item
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
               ;
type_only_item : data_type                   { $$.node = IsOfItem(this, nullptr, nullptr, nullptr, $1.type); }
               | ONLY data_type              { $$.node = IsOfItem(this, $1.token, nullptr, nullptr, $2.type); }
               ;
arith_expr : primary_expr
           | '+' arith_expr %prec UMINUS     { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
           | '-' arith_expr %prec UMINUS     { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
           | '%' arith_expr %prec UMINUS     { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
           | '^' arith_expr %prec UMINUS     { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
           | arith_expr '%'                  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
           | arith_expr '^'                  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
           | arith_expr '+' arith_expr    { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '-' arith_expr    { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '*' arith_expr    { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '/' arith_expr    { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '%' arith_expr    { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '^' arith_expr    { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
           | arith_expr '<' arith_expr    { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
           | arith_expr '>' arith_expr    { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
           | arith_expr '=' arith_expr    { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
           | arith_expr CMP_TOKEN arith_expr{ $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
           | arith_expr OP_TOKEN arith_expr  { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
           | OP_TOKEN arith_expr             { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
           | arith_expr OP_TOKEN %prec IN    { $$.node = NewExpression(Expr_OP, $2.token, $1.node, nullptr); }
           ;
primary_expr
    : object_name                            { $$.node = NewWrapperExpression(Expr_Attr, $1.name); }
    | ident '.' '*'
        {
          TLz_Attr* a = NewAttr($1.token);
          a->SetFirstSeparator($2.token);
          a->AddPart($3.token);
          $$.node = NewWrapperExpression(Expr_Attr, a);
        }
    | value_constant                         { $$.node = NewWrapperExpression(Expr_Const, $1.node); }
    | '(' expr ')'                           { $$.node = Paren(this, $2.node, $1.token, $3.token); }
    | CURSOR select_with_parens              { $$.node = NewExpression(Expr_Cursor, $1.token, nullptr, $2.node); }
    | case_expr
    | select_with_parens                     { $$.node = Subquery(this, $1.node); }
    | EXISTS select_with_parens              { $$.node = NewExpression(Expr_Exists, $1.token, nullptr, $2.node); }
    | '(' expr ')' DOUBLE_DOT_TOKEN ident
        { $$.node = NewExpression(Expr_Other, $4.token, Paren(this, $2.node, $1.token, $3.token), NewConstExpr($5.token, kDb2ConstWord)); }
    | '(' expr ')' DOUBLE_DOT_TOKEN func_call
        { $$.node = NewExpression(Expr_Other, $4.token, Paren(this, $2.node, $1.token, $3.token), $5.node); }
    | func_call                              { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | func_call duration_unit
        { $$.node = Duration(this, NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr), $2.token); }
    | func_call '.' ident
        { $$.node = NewExpression(Expr_Other, $2.token, $1.node, NewConstExpr($3.token, kDb2ConstWord)); }
    | func_call DOUBLE_DOT_TOKEN func_call    { $$.node = NewExpression(Expr_Other, $2.token, $1.node, $3.node); }
    | value_constant duration_unit
        { $$.node = Duration(this, NewWrapperExpression(Expr_Const, $1.node), $2.token); }
    | object_name duration_unit
        { $$.node = Duration(this, NewWrapperExpression(Expr_Attr, $1.name), $2.token); }
    | '(' expr ')' duration_unit
        { $$.node = Duration(this, Paren(this, $2.node, $1.token, $3.token), $4.token); }
    | primary_keyword                        { $$.node = NewAttrExpr($1.token); }
    ;
// Words that may stand alone as a column.
primary_keyword : TYPE | FULL | LEFT | GROUP | YEAR | DEFAULT | YEARS | DATA | TABLE | DAY ;
expr_list : expr                             { $$.list = NewList($1.node, true); }
          | expr_list ',' expr               { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
extract_arg : extract_field FROM expr
                { $$.node = NewExpression(Expr_Other, $2.token, NewAttrExpr($1.token), $3.node); }
            | %empty                         { $$.node = nullptr; }
            ;
extract_field : IDENT_TOKEN | YEAR | MONTH | DAY | HOUR | MINUTE | SECOND | string_literal | BIND_TOKEN ;
trim_arg : expr FROM expr                    { $$.node = NewExpression(Expr_Other, $2.token, $1.node, $3.node); }
         | expr
         ;
// x IN y, x IN (1), x IN (1, 2) and x IN (SELECT ...): a bare operand
// ends before an operator looser than IN; one expression in parentheses is
// a parenthesised operand, not a list of one.
in_operand : item_expr %prec IN
           | '(' in_expr_list ')'            { $$.node = Paren(this, $2.list, $1.token, $3.token); }
           ;
in_expr_list : expr                          { $$.list = NewList($1.node, true); }
             | in_expr_list ',' expr         { $$.list = Append(this, $1.list, $2.token, $3.node); }
             ;

// ---- CASE
case_expr : CASE case_input case_when_list case_else END
              { $$.node = CaseExpr(this, $1.token, $2.node, $3.list, $4.option, $5.token); }
          ;
case_when_list : case_when                   { $$.list = NewList($1.node, true); }
               | case_when_list case_when    { $$.list = AppendToList($1.list, $2.node, true); }
               ;
case_when : WHEN expr THEN expr              { $$.node = CaseWhen(this, $1.token, $2.node, $3.token, $4.node); } ;
case_else : ELSE expr                        { $$.option = ElsePart(this, $1.token, $2.node); }
          | %empty                           { $$.option = nullptr; }
          ;
case_input : expr
           | %empty                          { $$.node = nullptr; }
           ;

// ---- dotted names
object_name : dotted_object_name
            | single_name                    { $$.name = NewAttr($1.token); }
            ;
single_name : ident | ORDER | MICROSECONDS | SECONDS | HOURS | DAYS | MONTHS ;
// The separator after the first word is the name's; each further one that
// of the part after it. TYPE, FULL, LEFT, IN and GROUP may be the first part
// only: a.type is a name, a.b.type is not.
dotted_object_name : ident name_separator name_part_list
                                             { $$.name = DottedName(this, $1.token, $2.token, $3.list); }
                   | FULL name_separator name_part_list
                                             { $$.name = DottedName(this, $1.token, $2.token, $3.list); }
                   | LEFT name_separator name_part_list
                                             { $$.name = DottedName(this, $1.token, $2.token, $3.list); }
                   | TYPE name_separator name_part_list
                                             { $$.name = DottedName(this, $1.token, $2.token, $3.list); }
                   | IN name_separator name_part_list
                                             { $$.name = DottedName(this, $1.token, $2.token, $3.list); }
                   | USER name_separator name_part_list
                                             { $$.name = DottedName(this, $1.token, $2.token, $3.list); }
                   ;
name_part_list : ident                       { $$.list = NewList($1.token, true); }
               | name_part_list name_separator ident
                                             { $$.list = Append(this, $1.list, $2.token, $3.token); }
               | name_part_list name_separator '*'
                                             { $$.list = Append(this, $1.list, $2.token, $3.token); }
               | TYPE                        { $$.list = NewList($1.token, true); }
               | FULL                        { $$.list = NewList($1.token, true); }
               | LEFT                        { $$.list = NewList($1.token, true); }
               | IN                          { $$.list = NewList($1.token, true); }
               | GROUP                       { $$.list = NewList($1.token, true); }
               ;
name_separator : '.' | DOUBLE_DOT_TOKEN | ARROW_TOKEN ;

// ---- function calls
func_name : func_keyword
              {
                TLz_Attr* a = NewAttr($1.token);
                Kw(a, $1.token);
                $$.name = a;
              }
          | object_name
          ;
func_call : special_func_call
          | func_name '(' ')' over_clause
              { $$.node = Call(this, $1.name, $2.token, nullptr, $3.token, $4.node); }
          | func_name '(' expr_list ')' over_clause
              { $$.node = Call(this, $1.name, $2.token, $3.list, $4.token, $5.node); }
          | func_name '(' ALL expr_list ')' over_clause
              { $$.node = PrefixedCall(this, $1.name, $2.token, $3.token, $4.list, $5.token, $6.node, &TLz_FuncCall::QuantifierFlag2); }
          | func_name '(' DISTINCT expr_list ')' over_clause
              { $$.node = PrefixedCall(this, $1.name, $2.token, $3.token, $4.list, $5.token, $6.node, &TLz_FuncCall::QuantifierFlag1); }
          | func_name '(' '*' ')' over_clause
              { $$.node = PrefixedCall(this, $1.name, $2.token, $3.token, nullptr, $4.token, $5.node, &TLz_FuncCall::StarFlag); }
          ;
over_clause : OVER '(' window_frame ')'
                { $$.node = Over(this, $1.token, $2.token, nullptr, nullptr, nullptr, nullptr, $3.node, $4.token); }
            | OVER '(' PARTITION BY expr_list window_frame ')'
                { $$.node = Over(this, $1.token, $2.token, $3.token, $4.token, $5.list, nullptr, $6.node, $7.token); }
            | OVER '(' PARTITION BY expr_list order_by_clause window_frame ')'
                { $$.node = Over(this, $1.token, $2.token, $3.token, $4.token, $5.list, $6.node, $7.node, $8.token); }
            | OVER '(' order_by_clause window_frame ')'
                { $$.node = Over(this, $1.token, $2.token, nullptr, nullptr, nullptr, $3.node, $4.node, $5.token); }
            | %empty                         { $$.node = nullptr; }
            ;
window_frame : ROWS frame_extent
                 {
                   auto* d = NewNode<TLz_DummyNode>();
                   d->SetSlot(1, $1.token);
                   d->Node1 = $2.node;
                   $$.node = d;
                 }
             | RANGE frame_extent
                 {
                   auto* d = NewNode<TLz_DummyNode>();
                   d->SetSlot(1, $1.token);
                   d->Node1 = $2.node;
                   $$.node = d;
                 }
             | %empty                        { $$.node = nullptr; }
             ;
frame_extent : frame_start | frame_between | frame_following ;
frame_start : UNBOUNDED PRECEDING            { $$.node = WordsCarrier(this, $1.token, $2.token); }
            | int_literal PRECEDING          { $$.node = WordsCarrier(this, $1.token, $2.token); }
            | CURRENT ROW                    { $$.node = WordsCarrier(this, $1.token, $2.token); }
            ;
// The bounds lend their words to the carrier; they are not linked.
frame_between : BETWEEN frame_lower_bound AND frame_upper_bound
                  {
                    auto* lower = KindCast<TLz_DummyNode>($2.node);
                    auto* upper = KindCast<TLz_DummyNode>($4.node);
                    $$.node = WordsCarrier(this, $1.token, SlotToken(lower, 1), SlotToken(lower, 2),
                                           $3.token, SlotToken(upper, 1), SlotToken(upper, 2));
                  }
              ;
frame_lower_bound : UNBOUNDED PRECEDING      { $$.node = Slots(this, $1.token, $2.token); }
                  | int_literal PRECEDING    { $$.node = Slots(this, $1.token, $2.token); }
                  | int_literal FOLLOWING    { $$.node = Slots(this, $1.token, $2.token); }
                  | CURRENT ROW              { $$.node = Slots(this, $1.token, $2.token); }
                  ;
frame_upper_bound : UNBOUNDED FOLLOWING      { $$.node = Slots(this, $1.token, $2.token); }
                  | int_literal PRECEDING    { $$.node = Slots(this, $1.token, $2.token); }
                  | int_literal FOLLOWING    { $$.node = Slots(this, $1.token, $2.token); }
                  | CURRENT ROW              { $$.node = Slots(this, $1.token, $2.token); }
                  ;
frame_following : UNBOUNDED FOLLOWING        { $$.node = WordsCarrier(this, $1.token, $2.token); }
                | int_literal FOLLOWING      { $$.node = WordsCarrier(this, $1.token, $2.token); }
                ;
special_func_call
    : EXTRACT '(' extract_arg ')'
        { $$.node = BuiltinCall(this, kDb2CallExtract, $1.token, $2.token, $3.node, $4.token); }
    | TRIM '(' BOTH trim_arg ')'
        {
          TLz_FuncCall* c = BuiltinCall(this, kDb2CallTrim, $1.token, $2.token, $4.node, $5.token);
          c->CallForm2 = 1;
          c->QuantifierToken = $3.token;
          $$.node = c;
        }
    | TRIM '(' LEADING trim_arg ')'
        {
          TLz_FuncCall* c = BuiltinCall(this, kDb2CallTrim, $1.token, $2.token, $4.node, $5.token);
          c->CallForm2 = 1;
          c->QuantifierToken = $3.token;
          $$.node = c;
        }
    | TRIM '(' TRAILING trim_arg ')'
        {
          TLz_FuncCall* c = BuiltinCall(this, kDb2CallTrim, $1.token, $2.token, $4.node, $5.token);
          c->CallForm2 = 1;
          c->QuantifierToken = $3.token;
          $$.node = c;
        }
    | TRIM '(' trim_arg ')'
        { $$.node = BuiltinCall(this, kDb2CallTrim, $1.token, $2.token, $3.node, $4.token); }
    | CAST '(' expr AS data_type ')'
        { $$.node = CastCall(this, kDb2CallCast, $1.token, $2.token, $3.node, $4.token, $5.type, $6.token); }
    | TREAT '(' expr AS data_type ')'
        { $$.node = CastCall(this, kDb2CallTreat, $1.token, $2.token, $3.node, $4.token, $5.type, $6.token); }
    | CONVERT '(' data_type ',' expr ')'
        { $$.node = ConvertCall(this, $1.token, $2.token, $3.type, $4.token, $5.node, nullptr, nullptr, $6.token); }
    | CONVERT '(' data_type ',' expr ',' int_literal ')'
        { $$.node = ConvertCall(this, $1.token, $2.token, $3.type, $4.token, $5.node, $6.token, $7.token, $8.token); }
    ;

// ---- select items
select_list : select_item                    { $$.list = NewList($1.node, true); }
            | select_list ',' select_item    { $$.list = Append(this, $1.list, $2.token, $3.node); }
            ;
select_alias : AS string_literal             { $$.node = Alias(this, $2.token, $1.token, nullptr); }
             | AS dotted_name                { $$.node = Alias(this, nullptr, $1.token, $2.list); }
             | dotted_name                   { $$.node = Alias(this, nullptr, nullptr, $1.list); }
             ;
select_item : item_expr select_alias         { $$.node = ResTarget(this, $1.node, $2.node); }
            | item_expr                      { $$.node = ResTarget(this, $1.node, nullptr); }
            | '*'                            { $$.node = ResTarget(this, NewAttrExpr($1.token), nullptr); }
            ;
item_expr : primary_expr
          | '+' item_expr %prec UMINUS       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
          | '-' item_expr %prec UMINUS       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
          | item_expr '+' item_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '-' item_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '*' item_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '/' item_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
          | item_expr '<' item_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr '>' item_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr CMP_TOKEN item_expr { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
          | item_expr '=' item_expr          { $$.node = NewExpression(Expr_Assign, $2.token, $1.node, $3.node); }
          | item_expr OP_TOKEN item_expr     { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
          | OP_TOKEN item_expr               { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
          | item_expr CONCAT item_expr       { $$.node = NewExpression(Expr_Other, $2.token, $1.node, $3.node); }
          ;
