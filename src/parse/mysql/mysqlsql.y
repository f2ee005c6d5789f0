// The MySQL grammar, run by TLzParserMySQLSql (lzparsermysqlsql.h) over the
// tables lalrgen makes of its files read as one grammar: the terminals and
// precedence first, then this file (the script, the queries, INSERT,
// UPDATE and DELETE, the table references and joins), then the names,
// literals and expressions.
//
// Values: a statement, query, clause, expression or table source in the
// node slot; a dotted name (TLz_Attr) in the name slot; a list in the list
// slot; a word in the token slot; the carriers of a clause (INTO, FROM,
// WHERE, ORDER BY, the join type, OUTER, an index hint's FOR) in the option
// slot. $$ is not cleared before an action and a rule without an action
// passes its last symbol's value up whole; an empty rule that stands for a
// missing part sets its own slot to nil.
//
// The statement rules make the standard raw nodes the shared statement
// classes read, through the builders every grammar shares
// (parse/sqlbuilders.h) and MySQL's own (mysqlactions.h).
%name MySQLSql
%class lz::TLzParserMySQLSql
%include "parse/mysql/lzparsermysqlsql.h"
%include "parse/mysql/mysqlactions.h"
%include "parse/mysql/mysqlddlactions.h"
%include "parse/mysql/mysqlroutineactions.h"
%include "parse/mysql/mysqlcontrolactions.h"
%start stmt_list
// The shift/reduce conflicts, each settled by the shift:
// - "(" after the target of INSERT, with or without its alias, opens its
//   column list, not a query in parentheses (2);
// - those of mysqlexpr.y (see there): the special call words before "(" and
//   CURRENT before TIMESTAMP (13), TRIM's side words (36), ")" closing IN's
//   one parenthesised operand or a subquery in more parentheses (2);
// - DEFAULT after TIMESTAMP, or after one of its options, in a column
//   definition or a declared variable's type begins a further TIMESTAMP
//   option, not a default (2: the type rule is the same in both places).
// After t1 CROSS JOIN t2 or t1 NATURAL JOIN t2, LEFT or RIGHT joins t2 to
// what follows: their level is tighter than the other join words'
// (mysqltokens.y), so precedence settles it.
%expect 55
%expect-rr 0

%{
#include "mysqltokencodes.h"
using namespace lz::mysqlgrammar;
%}

%%
/* the script: its first statement is the root; the ";" that ends it is
   kept on it */
stmt_list : script_stmt                      { RootNode = $1.node; $$.token = nullptr; }
          | stmt_list ';' script_stmt
              {
                if ($1.token == nullptr) KeepSemicolon(RootNode, $2.token);
                $$.token = $2.token;
              }
          ;
script_stmt : sql_stmt
            | create_function_stmt
            | create_procedure_stmt
            | create_trigger_stmt
            | %empty                         { $$.node = nullptr; }
            ;
// The table definitions, the other DDL, COMMIT and ROLLBACK are ddl_stmt
// (mysqlddl.y); the routines stand at script level only (mysqlroutines.y).
sql_stmt : query
         | insert_stmt
         | update_stmt
         | delete_stmt
         | ddl_stmt
         | raw_stmt
         ;
// Statements kept as their tokens from the first word to the ";": each
// rule ends at the words that tell the statement, so that its state
// reduces without reading on and the rest is still unread.
raw_stmt : SET                               { $$.node = RawStatement(this, $1.token); }
         | SHOW                              { $$.node = RawStatement(this, $1.token); }
         | CALL                              { $$.node = RawStatement(this, $1.token); }
         | ALTER FUNCTION                    { $$.node = RawStatement(this, $1.token); }
         | ALTER PROCEDURE                   { $$.node = RawStatement(this, $1.token); }
         | DROP FUNCTION                     { $$.node = RawStatement(this, $1.token); }
         | DROP PROCEDURE                    { $$.node = RawStatement(this, $1.token); }
         ;

/* queries */
query : query_expr
      | subquery
      ;
subquery : '(' query_expr ')'                { $$.node = Enclose($2.node, $1.token, $3.token); }
         | '(' subquery ')'                  { $$.node = Enclose($2.node, $1.token, $3.token); }
         ;
// ORDER BY, LIMIT and the locking clause follow a whole term: a query that
// carries them is an operand of a set operation only in parentheses.
query_expr : select_expr
           | query_term order_by_clause opt_limit opt_locking
                                             { $$.node = Trailing($1.node, $2.option, $3.node, $4.node); }
           | query_term opt_limit locking_clause
                                             { $$.node = Trailing($1.node, nullptr, $2.node, $3.node); }
           | query_term limit_clause         { $$.node = Trailing($1.node, nullptr, $2.node, nullptr); }
           ;
query_term : select_expr
           | subquery
           ;
select_expr : select_block
            | query_term UNION set_quantifier query_term
                                             { $$.node = SetOperation(this, $2.token, $3.token, $1.node, $4.node); }
            | query_term INTERSECT set_quantifier query_term
                                             { $$.node = SetOperation(this, $2.token, $3.token, $1.node, $4.node); }
            | query_term MINUS set_quantifier query_term
                                             { $$.node = SetOperation(this, $2.token, $3.token, $1.node, $4.node); }
            ;
select_block : SELECT select_distinct select_options select_list into_clause from_clause
               where_clause group_having_clause
                 { $$.node = SelectBlock(this, $1.token, $2.node, $3.node, $4.list, $5.option, $6.option, $7.option, $8.node); }
             ;
set_quantifier : ALL
               | DISTINCT
               | %empty                      { $$.token = nullptr; }
               ;
select_distinct : DISTINCT                   { $$.node = Distinct(this, dfDistinct, $1.token); }
                | DISTINCTROW                { $$.node = Distinct(this, dfDistinct, $1.token); }
                | ALL                        { $$.node = Distinct(this, dfAll, $1.token); }
                | %empty                     { $$.node = nullptr; }
                ;
select_options : select_option_list          { $$.node = SelectHints(this, $1.list); }
               | %empty                      { $$.node = nullptr; }
               ;
select_option_list : select_option           { $$.list = NewList($1.token, true); }
                   | select_option_list select_option
                                             { $$.list = Append(this, $1.list, nullptr, $2.token); }
                   ;
select_option : HIGH_PRIORITY
              | SQL_CALC_FOUND_ROWS
              | SQL_BIG_RESULT
              | STRAIGHT_JOIN
              ;
select_list : select_item                    { $$.list = NewList($1.node, true); }
            | select_list ',' select_item    { $$.list = Append(this, $1.list, $2.token, $3.node); }
            ;
select_item : item_expr                      { $$.node = ResTarget(this, $1.node, nullptr); }
            | item_expr select_alias         { $$.node = ResTarget(this, $1.node, $2.node); }
            | '*'                            { $$.node = ResTarget(this, NewAttrExpr($1.token), nullptr); }
            ;
// A select item's alias may be a dotted name without AS; a string only
// after AS.
select_alias : AS string_literal             { $$.node = Alias(this, $2.token, $1.token, nullptr); }
             | AS alias_name                 { $$.node = NamedAlias(this, $1.token, $2.list); }
             | alias_name                    { $$.node = NamedAlias(this, nullptr, $1.list); }
             ;
alias_name : alias_ident                     { $$.list = NewList($1.token, true); }
           | alias_name '.' alias_ident      { $$.list = Append(this, $1.list, $2.token, $3.token); }
           ;
into_clause : INTO expr_list
                {
                  auto* into = static_cast<TLz_DummyNode*>(Carrier(this, nullptr, $2.list, $1.token));
                  into->IntValue1 = kIntoPlain;
                  $$.option = into;
                }
            | %empty                         { $$.option = nullptr; }
            ;
from_clause : FROM table_ref_list            { $$.option = Carrier(this, nullptr, $2.list, $1.token); }
            | %empty                         { $$.option = nullptr; }
            ;
where_clause : WHERE expr                    { $$.option = Carrier(this, $2.node, nullptr, $1.token); }
             | %empty                        { $$.option = nullptr; }
             ;
// GROUP BY and HAVING in either order: the model tells the order written
// by the places of their words.
group_having_clause : GROUP BY group_by_list
                        { $$.node = GroupHaving(this, Carrier(this, nullptr, $3.list, $1.token, $2.token), nullptr); }
                    | GROUP BY group_by_list HAVING expr
                        { $$.node = GroupHaving(this, Carrier(this, nullptr, $3.list, $1.token, $2.token), Carrier(this, $5.node, nullptr, $4.token)); }
                    | HAVING expr GROUP BY group_by_list
                        { $$.node = GroupHaving(this, Carrier(this, nullptr, $5.list, $3.token, $4.token), Carrier(this, $2.node, nullptr, $1.token)); }
                    | HAVING expr        { $$.node = GroupHaving(this, nullptr, Carrier(this, $2.node, nullptr, $1.token)); }
                    | %empty             { $$.node = nullptr; }
                    ;
group_by_list : group_by_item                { $$.list = NewList($1.node, true); }
              | group_by_list ',' group_by_item
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
              ;
group_by_item : item_expr opt_alias opt_direction
                                             { $$.node = GroupBy(this, $1.node, $2.node, $3.token); }
              ;
opt_alias : table_alias
          | %empty                           { $$.node = nullptr; }
          ;
opt_direction : ASC
              | DESC
              | %empty                       { $$.token = nullptr; }
              ;
order_by_clause : ORDER BY sort_list         { $$.option = Carrier(this, nullptr, $3.list, $1.token, $2.token); }
                ;
sort_list : sort_item                        { $$.list = NewList($1.node, true); }
          | sort_list ',' sort_item          { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
// USING keeps its operator, so that the rebuilt text writes it.
sort_item : expr                             { $$.node = SortBy(this, $1.node, nullptr); }
          | expr ASC                         { $$.node = SortBy(this, $1.node, $2.token); }
          | expr DESC                        { $$.node = SortBy(this, $1.node, $2.token); }
          | expr USING comp_op
              {
                auto* s = static_cast<TLz_SortGroupBy*>(SortBy(this, $1.node, $2.token));
                s->UsingOperatorToken = $3.token;
                $$.node = s;
              }
          ;
opt_limit : limit_clause
          | %empty                           { $$.node = nullptr; }
          ;
limit_clause : LIMIT limit_value             { $$.node = Limit(this, $1.token, $2.token, nullptr, nullptr, nullptr); }
             | LIMIT limit_value ',' limit_value
                                             { $$.node = Limit(this, $1.token, $4.token, $2.token, $3.token, nullptr); }
             | LIMIT limit_value OFFSET limit_value
                                             { $$.node = Limit(this, $1.token, $2.token, $4.token, nullptr, $3.token); }
             ;
limit_value : int_literal
            | ident
            ;
opt_locking : locking_clause
            | %empty                         { $$.node = nullptr; }
            ;
locking_clause : FOR UPDATE                  { $$.node = Locking(this, 3, $1.token, $2.token); }
               | LOCK IN SHARE MODE          { $$.node = Locking(this, 4, $1.token, $2.token, $3.token, $4.token); }
               ;

/* table references, joins and index hints */
table_ref_list : table_ref                   { $$.list = NewList($1.node, true); }
               | table_ref_list ',' table_ref
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
               ;
// A table name takes its alias, then its index hints; a derived table no
// hints, and its alias may be left out.
table_ref : qualified_name                   { $$.node = NamedTable(this, $1.name, nullptr, nullptr); }
          | qualified_name table_alias       { $$.node = NamedTable(this, $1.name, $2.node, nullptr); }
          | qualified_name index_hint_list   { $$.node = NamedTable(this, $1.name, nullptr, $2.list); }
          | qualified_name table_alias index_hint_list
                                             { $$.node = NamedTable(this, $1.name, $2.node, $3.list); }
          | subquery                         { $$.node = TableRef(this, $1.node, nullptr); }
          | subquery table_alias             { $$.node = TableRef(this, $1.node, $2.node); }
          | joined_table
          | '(' joined_table ')' table_alias { $$.node = ParenJoin(this, $1.token, $2.node, $3.token, $4.node); }
          ;
// Unlike a select item's, a table's alias without AS is one word.
table_alias : AS string_literal              { $$.node = Alias(this, $2.token, $1.token, nullptr); }
            | AS alias_name                  { $$.node = NamedAlias(this, $1.token, $2.list); }
            | ident                          { $$.node = Alias(this, $1.token, nullptr, nullptr); }
            | string_literal                 { $$.node = Alias(this, $1.token, nullptr, nullptr); }
            ;
joined_table : '(' joined_table ')'          { $$.node = ParenJoin(this, $1.token, $2.node, $3.token, nullptr); }
             | table_ref CROSS JOIN table_ref
                                             { $$.node = WordJoin(this, jcCross, $1.node, $2.token, $3.token, $4.node); }
             | table_ref NATURAL JOIN table_ref
                                             { $$.node = WordJoin(this, jcNatural, $1.node, $2.token, $3.token, $4.node); }
             | table_ref JOIN table_ref join_qual
                                             { $$.node = TypedJoin(this, $1.node, nullptr, nullptr, $2.token, $3.node, $4.node); }
             | table_ref join_type JOIN table_ref join_qual
                                             { $$.node = TypedJoin(this, $1.node, $2.option, nullptr, $3.token, $4.node, $5.node); }
             ;
join_type : FULL opt_outer                   { $$.option = JoinType(this, jcFull, $1.token, $2.option); }
          | LEFT opt_outer                   { $$.option = JoinType(this, jcLeft, $1.token, $2.option); }
          | RIGHT opt_outer                  { $$.option = JoinType(this, jcRight, $1.token, $2.option); }
          | INNER                            { $$.option = JoinType(this, jcInner, $1.token, nullptr); }
          ;
opt_outer : OUTER                            { $$.option = Outer(this, $1.token); }
          | %empty                           { $$.option = Outer(this, nullptr); }
          ;
join_qual : ON expr                          { $$.node = OnCondition(this, $1.token, $2.node); }
          | USING '(' name_list ')'          { $$.node = UsingQualifier(this, $1.token, $2.token, $3.list, $4.token); }
          ;
index_hint_list : index_hint                 { $$.list = NewList($1.node, true); }
                | index_hint_list index_hint { $$.list = Append(this, $1.list, nullptr, $2.node); }
                ;
index_hint : index_hint_action index_or_key '(' index_name_list ')'
               { $$.node = IndexHint(this, $1.token, $2.token, nullptr, $3.token, $4.list, $5.token); }
           | index_hint_action index_or_key index_hint_for '(' index_name_list ')'
               { $$.node = IndexHint(this, $1.token, $2.token, $3.option, $4.token, $5.list, $6.token); }
           ;
index_hint_action : USE
                  | IGNORE
                  | FORCE
                  ;
index_or_key : INDEX
             | KEY
             ;
index_hint_for : FOR JOIN                    { $$.option = HintFor(this, $1.token, $2.token, nullptr); }
               | FOR ORDER BY                { $$.option = HintFor(this, $1.token, $2.token, $3.token); }
               | FOR GROUP BY                { $$.option = HintFor(this, $1.token, $2.token, $3.token); }
               ;
index_name_list : qualified_name             { $$.list = NewList($1.name, true); }
                | index_name_list ',' qualified_name
                                             { $$.list = Append(this, $1.list, $2.token, $3.name); }
                ;

/* INSERT */
insert_stmt : INSERT insert_target insert_source
                                             { $$.node = Insert(this, $1.token, nullptr, $2.node, $3.node); }
            | INSERT INTO insert_target insert_source
                                             { $$.node = Insert(this, $1.token, $2.token, $3.node, $4.node); }
            ;
// A "(" after the target opens its column list, never a query.
insert_target : qualified_name               { $$.node = InsertTarget(this, $1.name, nullptr, nullptr, nullptr, nullptr); }
              | qualified_name table_alias   { $$.node = InsertTarget(this, $1.name, $2.node, nullptr, nullptr, nullptr); }
              | qualified_name '(' expr_list ')'
                                             { $$.node = InsertTarget(this, $1.name, nullptr, $2.token, $3.list, $4.token); }
              | qualified_name '(' ')'       { $$.node = InsertTarget(this, $1.name, nullptr, $2.token, nullptr, $3.token); }
              | qualified_name table_alias '(' expr_list ')'
                                             { $$.node = InsertTarget(this, $1.name, $2.node, $3.token, $4.list, $5.token); }
              | qualified_name table_alias '(' ')'
                                             { $$.node = InsertTarget(this, $1.name, $2.node, $3.token, nullptr, $4.token); }
              ;
insert_source : VALUES values_row_list       { $$.node = InsertSource(this, $2.list, nullptr, $1.token); }
              | VALUES '(' ')'               { $$.node = InsertSource(this, nullptr, nullptr, $1.token, $2.token, $3.token); }
              | query                        { $$.node = InsertSource(this, nullptr, $1.node, nullptr); }
              | SET assignment_list          { $$.node = InsertSet(this, $1.token, $2.list); }
              ;
values_row_list : values_row                 { $$.list = NewList($1.node, true); }
                | values_row_list ',' values_row
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                ;
values_row : '(' select_list ')'             { $$.node = ValuesRow(this, $1.token, $2.list, $3.token); }
           ;

/* UPDATE */
update_stmt : UPDATE table_ref_list SET assignment_list where_clause opt_order_by opt_limit
                { $$.node = Update(this, $1.token, $2.list, $3.token, $4.list, $5.option, $6.option, $7.node); }
            ;
assignment_list : assignment                 { $$.list = NewList($1.node, true); }
                | assignment_list ',' assignment
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                ;
// A parenthesised left side takes a query on the right, with any
// comparison.
assignment : qualified_name '=' expr         { $$.node = Assign(this, $1.name, $2.token, $3.node); }
           | '(' expr ')' comp_op subquery   { $$.node = RowAssign(this, $1.token, $2.node, $3.token, $4.token, $5.node); }
           | '(' row_expr_list ')' comp_op subquery
                                             { $$.node = RowAssign(this, $1.token, $2.list, $3.token, $4.token, $5.node); }
           ;
opt_order_by : order_by_clause
             | %empty                        { $$.option = nullptr; }
             ;

/* DELETE */
delete_stmt : DELETE FROM delete_table_list where_clause opt_order_by opt_limit
                { $$.node = Delete(this, $1.token, $2.token, $3.list, nullptr, nullptr, $4.option, $5.option, $6.node); }
            | DELETE delete_table_list FROM delete_table_list where_clause
                { $$.node = Delete(this, $1.token, $3.token, $2.list, nullptr, $4.list, $5.option, nullptr, nullptr); }
            | DELETE FROM delete_table_list USING delete_table_list where_clause
                { $$.node = Delete(this, $1.token, $2.token, $3.list, $4.token, $5.list, $6.option, nullptr, nullptr); }
            ;
delete_table_list : delete_table             { $$.list = NewList($1.node, true); }
                  | delete_table_list ',' delete_table
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                  ;
// Plain names: no joins, derived tables or index hints.
delete_table : qualified_name                { $$.node = TableRef(this, $1.name, nullptr); }
             | qualified_name table_alias    { $$.node = TableRef(this, $1.name, $2.node); }
             ;
