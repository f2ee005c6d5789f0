// The DB2 grammar's expressions, predicates and calls, its names, literals
// and the keywords that may stand as names, and its data types: rules read
// after db2tokens.y (terminals and precedence) and the statement rules. The
// builders the actions call are in db2expractions.h and sqlbuilders.h.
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
type_only_item : data_type                   { $$.node = TypeOnlyItem(this, nullptr, $1.type); }
               | ONLY data_type              { $$.node = TypeOnlyItem(this, $1.token, $2.type); }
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
          a->FirstSeparator = $2.token;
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

// ---- names
// Each passes its word on as it came: the token keeps its keyword code.
var_name : ident | YEAR | MICROSECONDS | SECONDS | HOURS | DAYS | MONTHS ;
label_name : ident ;
cursor_name : ident ;
param_name : ident ;
condition_name : ident ;
// A host variable alone is a name; with an indicator it is a constant.
ident : IDENT_TOKEN | unreserved_keyword | type_keyword | INT | DATE | BIND_TOKEN ;
alias_part : IDENT_TOKEN | unreserved_keyword | type_keyword | func_keyword | alias_keyword | OUT
           | INOUT | IN | DATE | MICROSECONDS | SECONDS | HOURS | DAYS | MONTHS
           ;
alias_ident : IDENT_TOKEN | unreserved_keyword | type_keyword | INT | DATE | BIND_TOKEN | OUT | INOUT ;
type_ident : IDENT_TOKEN | unreserved_keyword | BIND_TOKEN ;

// ---- literals and constants
int_literal : INT_TOKEN ;
string_literal : STR_TOKEN ;
number_literal : NUM_TOKEN ;
// The two-word CLIENT registers are constants only where a constant stands
// alone: in an expression CLIENT is a column, so WHERE CLIENT ACCTNG = 1 is
// an error and SELECT CLIENT ACCTNG names the column CLIENT ACCTNG.
constant : value_constant
         | CLIENT ACCTNG                     { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
         | CLIENT APPLNAME                   { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
         | CLIENT USERID                     { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
         | CLIENT WRKSTNNAME                 { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
         ;
value_constant
    : int_literal                            { $$.node = Const(this, kConstInteger, $1.token); }
    | number_literal                         { $$.node = Const(this, kConstNumber, $1.token); }
    | string_literal                         { $$.node = Const(this, kConstString, $1.token); }
    | NULL                                   { $$.node = Const(this, kConstKeyword, $1.token); }
    | DATE string_literal                    { $$.node = Words(this, kDb2ConstDate, $2.token, $1.token, $2.token); }
    | CURRENT CLIENT_ACCTNG                  { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT CLIENT_APPLNAME                { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT CLIENT_USERID                  { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT CLIENT_WRKSTNNAME              { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT DATE                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT DBPARTITIONNUM                 { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT DEFAULT TRANSFORM GROUP
        { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token, $4.token); }
    | CURRENT DEGREE                         { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT EXPLAIN MODE                   { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token); }
    | CURRENT EXPLAIN SNAPSHOT               { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token); }
    | CURRENT ISOLATION                      { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT LOCK TIMEOUT                   { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token); }
    | CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION
        {
          TLz_Const* c = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token, $4.token, $5.token);
          Kw(c, $6.token);
          $$.node = c;
        }
    | CURRENT PACKAGE PATH                   { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token); }
    | CURRENT PATH                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT QUERY OPTIMIZATION             { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token); }
    | CURRENT REFRESH AGE                    { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token); }
    | CURRENT SCHEMA                         { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT SERVER                         { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT TIME                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT TIMESTAMP                      { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT TIMEZONE                       { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT USER                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT_PATH                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | CURRENT_SCHEMA                         { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | CURRENT_SERVER                         { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | CURRENT_TIME                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | CURRENT_TIMESTAMP                      { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | CURRENT_TIMEZONE                       { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | CURRENT_USER                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | SESSION_USER                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | USER                                   { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | SYSTEM_USER                            { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | BIND_TOKEN INDICATOR BIND_TOKEN
        { $$.node = Words(this, kDb2ConstHostIndicator, nullptr, $1.token, $2.token, $3.token); }
    | BIND_TOKEN BIND_TOKEN                  { $$.node = Words(this, kDb2ConstHostIndicator, nullptr, $1.token, $2.token); }
    | NEXT VALUE FOR ident
        { $$.node = Words(this, kDb2ConstSequence, nullptr, $1.token, $2.token, $3.token, $4.token); }
    | PREVIOUS VALUE FOR ident
        { $$.node = Words(this, kDb2ConstSequence, nullptr, $1.token, $2.token, $3.token, $4.token); }
    ;
duration_unit : YEAR | YEARS | MONTH | DAY | MICROSECONDS | SECONDS | HOURS | DAYS | MONTHS | HOUR
              | MINUTE | MINUTES | SECOND | MICROSECOND
              ;

// ---- keywords that may stand as names
unreserved_keyword : AT | BOTH | BY | CONSTRAINTS | DOUBLE | ESCAPE | EXECUTE | EXPLAIN | EXTRACT
                   | EXTERNAL | FORCE | IMMEDIATE | INCREMENT | INSERT | ISOLATION | KEY | LEADING
                   | LOCK | MATCHED | MAX | MAXVALUE | MIN | MINVALUE | MODE | NO | OF | OPTION
                   | PACKAGE | PRECISION | READ | REPLACE | RESTRICT | SCHEMA | SEQUENCE | SHARE
                   | TRAILING | TRIGGER | TRIM | VALUE | VARYING | VIEW | WAIT | WRITE | WORK
                   | FILE | FIRST | K_TOKEN | M_TOKEN | ZONE | SQL | SESSION | EXIT | ROLLBACK
                   | COMMIT | MERGE | INDICATOR | PARTITION | PCTFREE | THEN | NAME | FUNCTION
                   | IF | LAST | DETERMINISTIC | NULLS | TABLESPACE | ROLLUP | CUBE | SETS
                   | GROUPING | INVALIDATE | NEXT | ENABLE | VALIDATE | DISABLE | ROWS | PRESERVE
                   | ACTION | CONCAT | DB2GENERAL | DB2SQL | DBINFO | DISALLOW | DYNAMIC
                   | EXCLUSIVE | FENCED | FINAL | GENERATED | HANDLER | INTEGRITY | JAVA | LEAVE
                   | LINKTYPE | PROGRAM | READS | RELEASE | RETURNS | STANDARD | STATIC | STYLE
                   | ALLOW | BINARY | CAPTURE | CCSID | CONTAINS | DESCRIPTOR | GENERAL | LOCKSIZE
                   | MODIFIES | PARAMETER | PATH | RESULT | BIT | OBJECT | LARGE | CLIENT
                   | CLIENT_ACCTNG | ACCTNG | APPLNAME | CLIENT_APPLNAME | CLIENT_USERID | USERID
                   | CLIENT_WRKSTNNAME | DBPARTITIONNUM | TRANSFORM | DEGREE | SNAPSHOT | TIMEOUT
                   | MAINTAINED | TYPES | QUERY | AGE | SERVER | TIMEZONE | WRKSTNNAME | TREAT
                   | PREVIOUS | SELECTIVITY | TABLESAMPLE | BERNOULLI | REPEATABLE | SYSTEM
                   | INPUT | USE | KEEP | LOCKS | MONTH | NEW | OLD | INCLUDE | ORGANIZE
                   | DIMENSIONS | ENDING | STARTING | NONE | CHANGES | LOG | PARTITIONING
                   | HASHING | REPLICATED | OPTIONS | OVERFLOW | LOGGED | COMPACT | LINK | URL
                   | CONTROL | DB2OPTIONS | PERMISSION | RECOVERY | UNLINK | DB | FS | BLOCKED
                   | REQUIRING | TOKEN | ADMIN | YES | RESTORE | ALWAYS | IDENTITY | CYCLE | CACHE
                   | INLINE | LENGTH | COMPRESS | EXPRESSION | ENFORCED | LONGVAR | COLUMNS
                   | INITIALLY | EMPTY | APPEND | NAME_ONLY_WORD2 | VOLATILE | CARDINALITY
                   | COMPRESSION | DEACTIVATE | DETERMINED | BUILD | CLOSE | CALLED | LEVEL
                   | INHERIT | SPECIAL | REGISTERS | UNICODE | ASCII | MAIN | SUB | LANGUAGE
                   | ATOMIC | HOLD | CALLER | SQLSTATE | DISPATCH | PREDICATES | WITHOUT | REQUEST
                   | CALL | ITERATE | IGNORE | SIGNAL | MESSAGE_TEXT | THREADSAFE | FOUND | ELSEIF
                   | RESIGNAL | LOCATOR | FILTER | SEARCH | EXTENSION | EXACT | SCRATCHPAD
                   | PARALLEL | SOURCE | TEMPLATE | INSTEAD | REFERENCING | OLD_TABLE | NEW_TABLE
                   | BEFORE | AFTER | EACH | EXECUTION | SAFE | REFRESH | TERMINATE | PROPAGATE
                   | DEFERRED | VARIANT | FEDERATED_TOOL | REPEAT | UNTIL | PREPARE | REFERENCES
                   | FREE | NAME_ONLY_WORD | GO | HASH | INF | LABEL | PART | RANGE | SUMMARY
                   ;
type_keyword : CHAR | CHARACTER | DEC | DECIMAL | FLOAT | INTEGER | NUMERIC | REAL | ROW | SMALLINT
             | TIME | TIMESTAMP | VARCHAR | EXCEPTION | DBCLOB | BIGINT | GRAPHIC | VARGRAPHIC
             | DATALINK
             ;
func_keyword : BETWEEN | FULL | IS | LIKE | JOIN | LEFT | RIGHT | MICROSECOND | SECOND | MINUTE
             | HOUR | DAY | YEAR | BLOB
             ;
alias_keyword : AS | CASCADE | CURSOR | INNER | INT | BEGIN | CAST | CLOB | CONSTRAINT | END | LOB
              | ONLY | OPEN | PRIMARY | RETURN | SAVEPOINT | SOME | ALIAS_ONLY_WORD | USING | WHEN
              | WHILE | EXISTS | TYPE | GROUP
              ;

// ---- data types
// The bounds are value nodes made with the statement's other nodes, which
// own them.
data_type : data_type_kind opt_array_bounds
              {
                auto* t = KindCast<TLz_TypeName>($1.type);
                t->ArrayBounds = $2.list;
                $$.type = t;
              }
          | TYPE_PREFIX data_type_kind       { $$.type = $2.type; }
          ;
opt_array_bounds : opt_array_bounds '[' ']'
                     { $$.list = AppendToList($1.list, ArrayBound(this, nullptr), true); }
                 | opt_array_bounds '[' int_literal ']'
                     { $$.list = AppendToList($1.list, ArrayBound(this, $3.token), true); }
                 | %empty                    { $$.list = nullptr; }
                 ;
data_type_kind : user_type | numeric_type | character_type | datetime_type | lob_graphic_type ;
user_type : type_ident                       { $$.type = TypeName(this, db2tcUser, $1.token); } ;
numeric_type : SMALLINT                      { $$.type = TypeName(this, db2tcSmallint, $1.token); }
             | INTEGER                       { $$.type = TypeName(this, db2tcInteger, $1.token); }
             | INT                           { $$.type = TypeName(this, db2tcInt, $1.token); }
             | BIGINT                        { $$.type = TypeName(this, db2tcBigint, $1.token); }
             | FLOAT opt_length              { $$.type = Sized(TypeName(this, db2tcFloat, $1.token), $2.option); }
             | REAL opt_precision_scale      { $$.type = Sized(TypeName(this, db2tcReal, $1.token), $2.option); }
             | DOUBLE PRECISION              { $$.type = TypeName(this, db2tcDoublePrecision, $1.token, $2.token); }
             | DECIMAL opt_precision_scale   { $$.type = Sized(TypeName(this, db2tcDecimal, $1.token), $2.option); }
             | DEC opt_precision_scale       { $$.type = Sized(TypeName(this, db2tcDecimal, $1.token), $2.option); }
             | NUMERIC opt_precision_scale   { $$.type = Sized(TypeName(this, db2tcNumeric, $1.token), $2.option); }
             | NUM opt_precision_scale       { $$.type = Sized(TypeName(this, db2tcNumeric, $1.token), $2.option); }
             ;
opt_length : '(' int_literal ')'             { $$.option = Slots(this, $1.token, $2.token, $3.token); }
           | %empty                          { $$.option = nullptr; }
           ;
opt_precision_scale : '(' int_literal ',' int_literal ')'
                        { $$.option = Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                    | '(' int_literal ')'    { $$.option = Slots(this, $1.token, $2.token, $3.token); }
                    | %empty                 { $$.option = nullptr; }
                    ;
opt_for_bit_data : FOR BIT DATA              { $$.option = Slots(this, $1.token, $2.token, $3.token); }
                 | %empty                    { $$.option = nullptr; }
                 ;
character_type
    : CHARACTER opt_length opt_for_bit_data
        { $$.type = ForBitData(Sized(TypeName(this, db2tcCharacter, $1.token), $2.option), $3.option); }
    | CHAR opt_length opt_for_bit_data
        { $$.type = ForBitData(Sized(TypeName(this, db2tcChar, $1.token), $2.option), $3.option); }
    | CHARACTER VARYING '(' int_literal ')' opt_for_bit_data
        {
          TLz_TypeName* t = TypeName(this, db2tcCharacter, $1.token, $2.token);
          $$.type = ForBitData(Length(t, $3.token, $4.token, nullptr, nullptr, $5.token), $6.option);
        }
    | CHAR VARYING '(' int_literal ')' opt_for_bit_data
        {
          TLz_TypeName* t = TypeName(this, db2tcChar, $1.token, $2.token);
          $$.type = ForBitData(Length(t, $3.token, $4.token, nullptr, nullptr, $5.token), $6.option);
        }
    | VARCHAR '(' int_literal ')' opt_for_bit_data
        {
          TLz_TypeName* t = TypeName(this, db2tcVarchar, $1.token);
          $$.type = ForBitData(Length(t, $2.token, $3.token, nullptr, nullptr, $4.token), $5.option);
        }
    | LONG VARCHAR opt_for_bit_data
        { $$.type = ForBitData(TypeName(this, db2tcLongVarchar, $1.token, $2.token), $3.option); }
    | CHARACTER LARGE OBJECT                 { $$.type = LargeObject(this, db2tcCharacter, $1.token, $2.token, $3.token); }
    | CHAR LARGE OBJECT                      { $$.type = LargeObject(this, db2tcChar, $1.token, $2.token, $3.token); }
    | CHARACTER LARGE OBJECT '(' int_literal ')'
        { $$.type = LobLength(LargeObject(this, db2tcCharacter, $1.token, $2.token, $3.token), $4.token, $5.token, nullptr, $6.token); }
    | CHAR LARGE OBJECT '(' int_literal ')'
        { $$.type = LobLength(LargeObject(this, db2tcChar, $1.token, $2.token, $3.token), $4.token, $5.token, nullptr, $6.token); }
    | CHARACTER LARGE OBJECT '(' int_literal ident ')'
        { $$.type = LobLength(LargeObject(this, db2tcCharacter, $1.token, $2.token, $3.token), $4.token, $5.token, $6.token, $7.token); }
    | CHAR LARGE OBJECT '(' int_literal ident ')'
        { $$.type = LobLength(LargeObject(this, db2tcChar, $1.token, $2.token, $3.token), $4.token, $5.token, $6.token, $7.token); }
    ;
datetime_type : DATE                         { $$.type = TypeName(this, db2tcDate, $1.token); }
              | TIME                         { $$.type = TypeName(this, db2tcTime, $1.token); }
              | TIMESTAMP                    { $$.type = TypeName(this, db2tcTimestamp, $1.token); }
              | TIMESTAMP '(' int_literal ')'
                  { $$.type = Length(TypeName(this, db2tcTimestamp, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
              ;
lob_graphic_type
    : lob_word                               { $$.type = $1.type; }
    | lob_word '(' int_literal ')'           { $$.type = LobLength(KindCast<TLz_TypeName>($1.type), $2.token, $3.token, nullptr, $4.token); }
    | lob_word '(' int_literal ident ')'     { $$.type = LobLength(KindCast<TLz_TypeName>($1.type), $2.token, $3.token, $4.token, $5.token); }
    | GRAPHIC opt_length                     { $$.type = Sized(TypeName(this, db2tcGraphic, $1.token), $2.option); }
    | VARGRAPHIC '(' int_literal ')'
        { $$.type = Length(TypeName(this, db2tcVargraphic, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
    | LONG VARGRAPHIC                        { $$.type = TypeName(this, db2tcLongVargraphic, $1.token, $2.token); }
    | DATALINK opt_length                    { $$.type = Sized(TypeName(this, db2tcDatalink, $1.token), $2.option); }
    ;
lob_word : BLOB                              { $$.type = TypeName(this, db2tcBlob, $1.token); }
         | CLOB                              { $$.type = TypeName(this, db2tcClob, $1.token); }
         | DBCLOB                            { $$.type = TypeName(this, db2tcDbclob, $1.token); }
         | BINARY LARGE OBJECT               { $$.type = LargeObject(this, db2tcBinaryLargeObject, $1.token, $2.token, $3.token); }
         ;

// ---- columns and their options
column_def : column_name data_type column_option_list
               { $$.node = mssqlgrammar::TypedColumn(this, $1.token, $2.type, nullptr, $3.list); }
           | column_name column_option_list
               { $$.node = mssqlgrammar::TypedColumn(this, $1.token, nullptr, nullptr, $2.list); }
           | column_name data_type
               { $$.node = mssqlgrammar::TypedColumn(this, $1.token, $2.type, nullptr, nullptr); }
           ;
column_name : ident | TYPE | YEAR | YEARS | DATA | USER | TABLE ;
column_option_list : column_option           { $$.list = NewList($1.node, true); }
                   | column_option_list column_option
                                             { $$.list = AppendToList($1.list, $2.node, true); }
                   ;
column_option : CONSTRAINT var_name column_constraint
                  { $$.node = mssqlgrammar::Named($1.token, $2.token, $3.node); }
              | column_constraint
              ;
// A CHECK or REFERENCES option may be followed by NOT ENFORCED: a NOT right
// after one is read so, and NOT NULL is written before them.
column_constraint
    : NOT NULL                               { $$.node = mssqlgrammar::NullConstraint(this, $1.token, $2.token); }
    | NULL                                   { $$.node = mssqlgrammar::NullConstraint(this, nullptr, $1.token); }
    | UNIQUE                                 { $$.node = mssqlgrammar::UniqueConstraint(this, false, $1.token); }
    | PRIMARY KEY                            { $$.node = mssqlgrammar::PrimaryKey(this, false, $1.token, $2.token); }
    | CHECK '(' expr ')'                     { $$.node = Check(this, false, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | CHECK '(' functional_dependency ')'    { $$.node = Check(this, false, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | CHECK '(' functional_dependency ')' check_attributes
        { $$.node = Check(this, false, $1.token, $2.token, $3.node, $4.token, $5.node); }
    | CHECK '(' expr ')' check_attributes
        { $$.node = Check(this, false, $1.token, $2.token, $3.node, $4.token, $5.node); }
    | REFERENCES object_name opt_view_columns opt_match opt_ref_actions
        { $$.node = Db2References(this, nullptr, $1.token, $2.name, $3.node, $4.option, $5.option, nullptr); }
    | REFERENCES object_name opt_view_columns opt_match opt_ref_actions check_attributes
        { $$.node = Db2References(this, nullptr, $1.token, $2.name, $3.node, $4.option, $5.option, $6.node); }
    | LOGGED COMPACT                         { $$.node = LoggedCompact(this, nullptr, $1.token, nullptr, $2.token); }
    | LOGGED NOT COMPACT                     { $$.node = LoggedCompact(this, nullptr, $1.token, $2.token, $3.token); }
    | NOT LOGGED COMPACT                     { $$.node = LoggedCompact(this, $1.token, $2.token, nullptr, $3.token); }
    | NOT LOGGED NOT COMPACT                 { $$.node = LoggedCompact(this, $1.token, $2.token, $3.token, $4.token); }
    | LINKTYPE URL NO LINK CONTROL
        { $$.node = LinkType(this, Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token), nullptr); }
    | LINKTYPE URL FILE LINK CONTROL datalink_options
        { $$.node = LinkType(this, Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token), $6.node); }
    | LINKTYPE URL FILE LINK CONTROL MODE DB2OPTIONS
        { $$.node = LinkType(this, Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token), nullptr); }
    | default_or_generated                   { $$.node = DefaultOrGenerated(this, $1.node); }
    | INLINE LENGTH int_literal
        { $$.node = WordsOption(this, kDb2ConstraintInlineLength, &TLzConstraint::WordsNodeB, $1.token, $2.token, $3.token); }
    | COMPRESS SYSTEM DEFAULT
        { $$.node = WordsOption(this, kDb2ConstraintCompress, &TLzConstraint::WordsNodeC, $1.token, $2.token, $3.token); }
    ;
check_attributes : enforced_option           { $$.node = CheckAttributes(this, $1.option, nullptr); }
                 | query_optimization_option { $$.node = CheckAttributes(this, nullptr, $1.option); }
                 | enforced_option query_optimization_option
                                             { $$.node = CheckAttributes(this, $1.option, $2.option); }
                 ;
enforced_option : ENFORCED                   { $$.option = Slots(this, $1.token); }
                | NOT ENFORCED               { $$.option = Slots(this, $1.token, $2.token); }
                ;
query_optimization_option : ENABLE QUERY OPTIMIZATION
                              { $$.option = Slots(this, $1.token, $2.token, $3.token); }
                          | DISABLE QUERY OPTIMIZATION
                              { $$.option = Slots(this, $1.token, $2.token, $3.token); }
                          ;
// After ALTER CHECK: either part may come first.
constraint_alter_attributes
    : enforced_option                        { $$.node = CheckAttributes(this, $1.option, nullptr); }
    | query_optimization_option              { $$.node = CheckAttributes(this, nullptr, $1.option); }
    | enforced_option query_optimization_option
                                             { $$.node = CheckAttributes(this, $1.option, $2.option); }
    | query_optimization_option enforced_option
                                             { $$.node = CheckAttributes(this, $2.option, $1.option, 2); }
    ;
functional_dependency
    : object_name DETERMINED BY object_name
        { $$.node = DeterminedBy(this, NewWrapperExpression(Expr_Attr, $1.name), $2.token, $3.token, NewWrapperExpression(Expr_Attr, $4.name)); }
    | '(' object_name ')' DETERMINED BY '(' object_name ')'
        {
          TLz_Node* left = Paren(this, NewWrapperExpression(Expr_Attr, $2.name), $1.token, $3.token);
          TLz_Node* right = Paren(this, NewWrapperExpression(Expr_Attr, $7.name), $6.token, $8.token);
          $$.node = DeterminedBy(this, left, $4.token, $5.token, right);
        }
    | '(' row_expr_list ')' DETERMINED BY '(' row_expr_list ')'
        {
          TLz_Node* left = Paren(this, $2.list, $1.token, $3.token);
          TLz_Node* right = Paren(this, $7.list, $6.token, $8.token);
          $$.node = DeterminedBy(this, left, $4.token, $5.token, right);
        }
    ;
default_or_generated
    : WITH DEFAULT arith_expr
        {
          TLz_Db2GeneratedColumnSpec* g = Generated(this, 1);
          g->WithToken = $1.token;
          g->DefaultToken = $2.token;
          g->DefaultValue = $3.node;
          $$.node = g;
        }
    | WITH DEFAULT
        {
          TLz_Db2GeneratedColumnSpec* g = Generated(this, 1);
          g->WithToken = $1.token;
          g->DefaultToken = $2.token;
          $$.node = g;
        }
    | DEFAULT arith_expr
        {
          TLz_Db2GeneratedColumnSpec* g = Generated(this, 1);
          g->DefaultToken = $1.token;
          g->DefaultValue = $2.node;
          $$.node = g;
        }
    | GENERATED ALWAYS AS IDENTITY           { $$.node = Identity(this, $1.token, $2.token, nullptr, nullptr, $3.token, $4.token); }
    | GENERATED ALWAYS AS IDENTITY '(' identity_option_list ')'
        { $$.node = IdentityOptions(Identity(this, $1.token, $2.token, nullptr, nullptr, $3.token, $4.token), $5.token, $6.list, $7.token); }
    | GENERATED BY DEFAULT AS IDENTITY       { $$.node = Identity(this, $1.token, nullptr, $2.token, $3.token, $4.token, $5.token); }
    | GENERATED BY DEFAULT AS IDENTITY '(' identity_option_list ')'
        { $$.node = IdentityOptions(Identity(this, $1.token, nullptr, $2.token, $3.token, $4.token, $5.token), $6.token, $7.list, $8.token); }
    | GENERATED ALWAYS AS '(' expr ')'
        { $$.node = GeneratedAs(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.node, $6.token); }
    | GENERATED ALWAYS AS '(' INTEGER expr ')'
        { $$.node = GeneratedAs(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.node, $7.token); }
    ;
identity_option_list : identity_option       { $$.list = NewList($1.node, true); }
                     | identity_option_list ',' identity_option
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                     ;
identity_option : INCREMENT BY int_literal   { $$.node = Slots(this, $1.token, $2.token, $3.token); }
                | START WITH int_literal     { $$.node = Slots(this, $1.token, $2.token, $3.token); }
                | MAXVALUE int_literal       { $$.node = Slots(this, $1.token, $2.token); }
                | NO MAXVALUE                { $$.node = Slots(this, $1.token, $2.token); }
                | MINVALUE int_literal       { $$.node = Slots(this, $1.token, $2.token); }
                | NO MINVALUE                { $$.node = Slots(this, $1.token, $2.token); }
                | CYCLE                      { $$.node = Slots(this, $1.token); }
                | NO CYCLE                   { $$.node = Slots(this, $1.token, $2.token); }
                | CACHE int_literal          { $$.node = Slots(this, $1.token, $2.token); }
                | NO CACHE                   { $$.node = Slots(this, $1.token, $2.token); }
                | ORDER                      { $$.node = Slots(this, $1.token); }
                | NO ORDER                   { $$.node = Slots(this, $1.token, $2.token); }
                ;
datalink_options
    : INTEGRITY ALL READ PERMISSION read_permission WRITE PERMISSION write_permission RECOVERY
      recovery_option ON UNLINK unlink_option
        {
          TLz_DummyNode* d = Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token);
          d->Node1 = $8.node;
          d->Node2 = Slots(this, $9.token, $10.token, $11.token, $12.token, $13.token);
          $$.node = d;
        }
    ;
read_permission : FS | DB ;
write_permission : FS                        { $$.node = Slots(this, $1.token); }
                 | BLOCKED                   { $$.node = Slots(this, $1.token); }
                 | ADMIN REQUIRING TOKEN FOR UPDATE
                     { $$.node = Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                 | ADMIN NOT REQUIRING TOKEN FOR UPDATE
                     { $$.node = Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
                 ;
recovery_option : YES | NO ;
unlink_option : RESTORE | DELETE ;

// ---- table constraints
table_constraint : check_table_constraint | key_table_constraint ;
check_table_constraint : CONSTRAINT var_name check_constraint_body
                           { $$.node = mssqlgrammar::Named($1.token, $2.token, $3.node); }
                       | check_constraint_body
                       ;
key_table_constraint : CONSTRAINT var_name key_constraint_body
                         { $$.node = mssqlgrammar::Named($1.token, $2.token, $3.node); }
                     | key_constraint_body
                     ;
check_constraint_body
    : CHECK '(' expr ')' check_attributes    { $$.node = Check(this, true, $1.token, $2.token, $3.node, $4.token, $5.node); }
    | CHECK '(' expr ')'                     { $$.node = Check(this, true, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | CHECK '(' functional_dependency ')'    { $$.node = Check(this, true, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | CHECK '(' functional_dependency ')' check_attributes
        { $$.node = Check(this, true, $1.token, $2.token, $3.node, $4.token, $5.node); }
    ;
key_constraint_body
    : UNIQUE '(' table_name_list ')'
        { $$.node = mssqlgrammar::KeyColumns(mssqlgrammar::UniqueConstraint(this, true, $1.token), $2.token, $3.list, $4.token); }
    | PRIMARY KEY '(' table_name_list ')'
        { $$.node = mssqlgrammar::KeyColumns(mssqlgrammar::PrimaryKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token); }
    | FOREIGN KEY '(' table_name_list ')'
        { $$.node = mssqlgrammar::KeyColumns(mssqlgrammar::ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token); }
    | FOREIGN KEY '(' table_name_list ')' REFERENCES object_name opt_view_columns opt_match opt_ref_actions
        {
          TLz_Node* key = mssqlgrammar::KeyColumns(mssqlgrammar::ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token);
          $$.node = Db2References(this, key, $6.token, $7.name, $8.node, $9.option, $10.option, nullptr);
        }
    | FOREIGN KEY '(' table_name_list ')' REFERENCES object_name opt_view_columns opt_match opt_ref_actions check_attributes
        {
          TLz_Node* key = mssqlgrammar::KeyColumns(mssqlgrammar::ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token);
          $$.node = Db2References(this, key, $6.token, $7.name, $8.node, $9.option, $10.option, $11.node);
        }
    ;
// MATCH is not written in DB2: the part says so.
opt_match : %empty
              {
                auto* d = NewNode<TLz_DummyNode>();
                d->IntValue1 = 0;
                $$.option = d;
              }
          ;
opt_ref_actions : on_delete_clause           { $$.option = mssqlgrammar::RefActions(this, $1.node, nullptr); }
                | on_update_clause           { $$.option = mssqlgrammar::RefActions(this, $1.node, nullptr); }
                | on_delete_clause on_update_clause
                                             { $$.option = mssqlgrammar::RefActions(this, $1.node, $2.node); }
                | on_update_clause on_delete_clause
                                             { $$.option = mssqlgrammar::RefActions(this, $1.node, $2.node); }
                | %empty                     { $$.option = NoRefActions(this); }
                ;
on_delete_clause : ON DELETE ref_action      { $$.node = mssqlgrammar::OnAction($1.token, $2.token, $3.node, true); } ;
on_update_clause : ON UPDATE ref_action      { $$.node = mssqlgrammar::OnAction($1.token, $2.token, $3.node, false); } ;
ref_action : NO ACTION                       { $$.node = mssqlgrammar::RefAction(this, 0, $1.token, $2.token); }
           | RESTRICT                        { $$.node = mssqlgrammar::RefAction(this, 1, $1.token, nullptr); }
           | CASCADE                         { $$.node = mssqlgrammar::RefAction(this, 2, $1.token, nullptr); }
           | SET NULL                        { $$.node = mssqlgrammar::RefAction(this, 3, $1.token, $2.token); }
           | SET DEFAULT                     { $$.node = mssqlgrammar::RefAction(this, 4, $1.token, $2.token); }
           ;
