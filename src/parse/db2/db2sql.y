// The DB2 grammar, run by TLzParserdb2Sql (lzparserdb2sql.h) over the
// tables lalrgen makes of its files read as one grammar: the terminals and
// precedence first, then this file (the script and the queries), then the
// data changes (db2dml.y), the table definitions (db2ddl.y), the names,
// literals and expressions.
//
// Values: a statement, query, clause, expression or table source in the
// node slot; a dotted name (TLz_Attr) in the name slot; a data type in the
// type slot; a list in the list slot; a word in the token slot; the
// carriers of a clause's small parts (INTO, FROM, WHERE, ORDER BY, NULLS
// FIRST or LAST, WAIT n, the join type and OUTER) in the option slot. $$ is
// not cleared before an action and a rule without an action passes its last
// symbol's value up whole; an empty rule that stands for a missing part sets
// its own slot to nil.
//
// The statement rules make the standard raw nodes the shared statement
// classes read, through the builders every grammar shares
// (parse/sqlbuilders.h) and DB2's own (db2actions.h).
%name Db2Sql
%class lz::TLzParserdb2Sql
%include "parse/db2/lzparserdb2sql.h"
%include "parse/db2/db2actions.h"
%include "parse/db2/db2dmlactions.h"
%include "parse/db2/db2ddlactions.h"
%include "parse/db2/db2routineactions.h"
%include "parse/db2/db2sqlplactions.h"
%include "parse/db2/db2functionactions.h"
// CREATE SEQUENCE's options have no rules: the statement never completes.
%nonterm sequence_options
%start stmt_list
// The shift/reduce conflicts, each settled by the shift:
// - after t1 CROSS JOIN t2 or t1 NATURAL JOIN t2, a further join word
//   (JOIN, LEFT, RIGHT, INNER, FULL, NATURAL, CROSS) joins t2 to what
//   follows, so a chain of those joins nests to the right (14);
// - ")" after ROLLUP, CUBE or GROUPING SETS "(" "(" expr closes a
//   parenthesised expression, not a list of one: the grouping is the same (1);
// - ROLLUP and CUBE before "(" in GROUP BY are those forms, not names (2).
// Of the rules of db2expr.y and db2names.y (204):
// - BOTH, LEADING or TRAILING first in TRIM ( ... ) is the trim
//   specification, not a name that begins the operand (81);
// - EXTRACT, TRIM and TREAT before "(", NEXT and PREVIOUS before VALUE, and a
//   host variable before INDICATOR are those forms (6);
// - after a postfix '%', '^' or OP_TOKEN (in expr and arith_expr), a word
//   that may be a name (ESCAPE, FULL, GROUP, JOIN, LEFT, NULLS, ORDER,
//   RANGE, RIGHT, ROWS, THEN; in a column's default also the words that
//   start a column option or an ALTER TABLE action: APPEND, COMPRESS, DATA,
//   DEACTIVATE, DEFAULT, GENERATED, INLINE, LINKTYPE, LOCKSIZE, LOG, LOGGED,
//   NULL, PCTFREE, REFERENCES, VOLATILE) is the infix form's right operand
//   (114), and
//   ESCAPE after LIKE or NOT LIKE opens its escape (2);
// - a duration word after a name, a constant, a call or a parenthesised
//   expression makes a duration (3 DAYS), not an alias (48);
// - ")" after "(" query closes a query in two pairs of parentheses, and
//   after IN "(" expr one parenthesised operand, not a list of one (2).
// Of the rules of db2dml.y, db2ddl.y and the column rules they reach (129):
// - WITH before an isolation level after INSERT ... query is read with the
//   query's options; the INSERT takes it over when it ends them (8);
// - "(" after an INSERT target's name or alias opens its list (2);
// - NOT after a column definition, a CHECK or REFERENCES constraint, LOGGED
//   or a check's query optimization continues them (NOT NULL, NOT ENFORCED,
//   NOT LOGGED), not a next ALTER TABLE action NOT VOLATILE (11);
// - after WITH DEFAULT, a word that may be a name is the default value
//   (15), and REFERENCES there before a name starts a reference (12);
// - INTEGER after GENERATED ALWAYS AS "(" is that form's word (27);
// - PARTITIONING before KEY after ADD is the partitioning key (1);
// - ")" after CHECK "(" "(" name closes a functional dependency's name (1).
// Of the rules of db2routines.y (10):
// - in a routine's parameter list, a type word that may also be a name
//   (CHAR, CHARACTER, DOUBLE, BINARY) followed by VARYING, LARGE or
//   PRECISION is that type, not a parameter so named of a user type (6);
// - NOT after FENCED is FENCED NOT THREADSAFE: NOT DETERMINISTIC or NOT
//   VARIANT cannot follow a bare FENCED (1);
// - DECLARE SQLSTATE CHAR[ACTER] declares the return code, and DECLARE
//   EXIT HANDLER a handler, not a variable so named (3).
// Of the rules of db2functions.y (2):
// - AS after a function's returned type, alone or after CAST FROM type, is
//   the type's AS LOCATOR or AS TEMPLATE, not the option AS TEMPLATE that
//   could follow the clause (2).
%expect 359
%expect-rr 0

%{
#include "db2tokencodes.h"
using namespace lz::db2grammar;
%}

%%
/* the script */
stmt_list : stmt                             { RootNode = $1.node; }
          | stmt ';'
              {
                KeepSemicolon($1.node, $2.token);
                RootNode = $1.node;
              }
          ;
// The routines and SQL PL statements join here with their rules:
// create_function_stmt before create_procedure_stmt, create_trigger_stmt
// after it; call_stmt, for_stmt, if_stmt, signal_stmt, set_stmt,
// while_stmt, repeat_stmt, misc_stmt and return_stmt between
// with_select_stmt and declare_cursor_stmt.
stmt : select_stmt
     | insert_stmt
     | update_stmt
     | delete_stmt
     | create_table_stmt
     | create_index_stmt
     | create_view_stmt
     | drop_table_stmt
     | drop_index_stmt
     | drop_view_stmt
     | commit_stmt
     | rollback_stmt
     | savepoint_stmt
     | create_sequence_stmt
     | drop_sequence_stmt
     | drop_type_stmt
     | create_procedure_stmt
     | create_function_stmt
     | create_trigger_stmt
     | create_typed_table_stmt
     | alter_table_stmt
     | alter_session_stmt
     | merge_stmt
     | lock_table_stmt
     | with_select_stmt
     | call_stmt
     | for_stmt
     | if_stmt
     | signal_stmt
     | set_stmt
     | while_stmt
     | repeat_stmt
     | misc_stmt
     | return_stmt
     | declare_cursor_stmt
     | declare_statement_stmt
     ;
// COMMIT builds no node: the statement keeps its own tokens.
commit_stmt : COMMIT                         { $$.node = nullptr; }
            | COMMIT WORK                    { $$.node = nullptr; }
            ;

/* queries */
select_stmt : fullselect
            | select_with_parens
            ;
with_select_stmt : WITH cte_list select_stmt { $$.node = WithCtes($3.node, $1.token, $2.list); }
                 ;
cte_list : cte_list ',' common_table_expr    { $$.list = Append(this, $1.list, $2.token, $3.node); }
         | common_table_expr                 { $$.list = NewList($1.node, true); }
         ;
common_table_expr : object_name AS select_with_parens
                      { $$.node = Cte(this, $1.name, nullptr, nullptr, nullptr, $2.token, $3.node); }
                  | object_name '(' var_name_list ')' AS select_with_parens
                      { $$.node = Cte(this, $1.name, $2.token, $3.list, $4.token, $5.token, $6.node); }
                  ;
select_with_parens : '(' fullselect ')'      { $$.node = Enclose($2.node, $1.token, $3.token); }
                   | '(' select_with_parens ')'
                                             { $$.node = Enclose($2.node, $1.token, $3.token); }
                   ;
fullselect : query_expr
           | values_query
           ;
select_option : for_update_clause
              | optimize_for_clause
              | isolation_clause
              ;
select_option_list : select_option           { $$.list = NewList($1.node, true); }
                   | select_option_list select_option
                                             { $$.list = Append(this, $1.list, nullptr, $2.node); }
                   ;
query_expr : subselect
           | subselect fetch_first_clause    { $$.node = WithFetchFirst($1.node, $2.node); }
           | subselect fetch_first_clause select_option_list
                                             { $$.node = WithOptions(WithFetchFirst($1.node, $2.node), $3.list); }
           | select_term order_by_clause     { $$.node = OrderQuery($1.node, $2.option, nullptr, true); }
           | select_term order_by_clause select_option_list
                                             { $$.node = WithOptions(OrderQuery($1.node, $2.option, nullptr, true), $3.list); }
           | select_term order_by_clause fetch_first_clause
                                             { $$.node = WithFetchFirst(OrderQuery($1.node, $2.option, nullptr, true), $3.node); }
           | select_term order_by_clause fetch_first_clause select_option_list
               { $$.node = WithOptions(WithFetchFirst(OrderQuery($1.node, $2.option, nullptr, true), $3.node), $4.list); }
           | subselect select_option_list    { $$.node = WithOptions($1.node, $2.list); }
           ;
values_query : values_clause                 { $$.node = ValuesQuery(this, $1.node); }
             | values_clause EXCEPT opt_all values_clause
                 { $$.node = SetOp(this, $3.token != nullptr ? soExceptAll : soExcept, $2.token, $3.token, ValuesQuery(this, $1.node), ValuesQuery(this, $4.node)); }
             | values_clause INTERSECT opt_all values_clause
                 { $$.node = SetOp(this, $3.token != nullptr ? soIntersectAll : soIntersect, $2.token, $3.token, ValuesQuery(this, $1.node), ValuesQuery(this, $4.node)); }
             | values_clause UNION opt_all values_clause
                 { $$.node = SetOp(this, $3.token != nullptr ? soUnionAll : soUnion, $2.token, $3.token, ValuesQuery(this, $1.node), ValuesQuery(this, $4.node)); }
             | select_term UNION opt_all values_clause
                 { $$.node = SetOp(this, $3.token != nullptr ? soUnionAll : soUnion, $2.token, $3.token, $1.node, ValuesQuery(this, $4.node)); }
             | values_clause UNION opt_all select_term opt_fetch_first
                 { $$.node = WithFetchFirst(SetOp(this, $3.token != nullptr ? soUnionAll : soUnion, $2.token, $3.token, ValuesQuery(this, $1.node), $4.node), $5.node); }
             | values_clause UNION opt_all select_term order_by_clause opt_fetch_first
                 {
                   TLz_Node* s = SetOp(this, $3.token != nullptr ? soUnionAll : soUnion, $2.token, $3.token, ValuesQuery(this, $1.node), $4.node);
                   $$.node = WithFetchFirst(OrderQuery(s, $5.option, nullptr, true), $6.node);
                 }
             ;
values_clause : VALUES values_row_list       { $$.node = ValuesClause(this, $1.token, $2.list, nullptr, nullptr); }
              | VALUES values_row_list INTO var_name_list
                                             { $$.node = ValuesClause(this, $1.token, $2.list, $3.token, $4.list); }
              ;
values_row_list : values_row                 { $$.list = NewList($1.node, true); }
                | values_row_list ',' values_row
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                ;
values_row : in_operand ;
opt_fetch_first : fetch_first_clause
                | %empty                     { $$.node = nullptr; }
                ;
fetch_first_clause : FETCH FIRST int_literal ROW ONLY
                                             { $$.node = Words(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                   | FETCH FIRST int_literal ROWS ONLY
                                             { $$.node = Words(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                   | FETCH FIRST ROW ONLY    { $$.node = Words(this, $1.token, $2.token, $3.token, $4.token); }
                   ;
select_term : subselect
            | select_with_parens
            ;
subselect : SELECT opt_distinct select_list opt_into_clause from_clause opt_where_clause opt_group_having
              { $$.node = QueryBlock(this, $1.token, $2.node, nullptr, $3.list, $4.option, $5.option, $6.option, $7.node); }
          | select_term UNION opt_all select_term
              { $$.node = SetOp(this, $3.token != nullptr ? soUnionAll : soUnion, $2.token, $3.token, $1.node, $4.node); }
          | select_term INTERSECT opt_all select_term
              { $$.node = SetOp(this, $3.token != nullptr ? soIntersectAll : soIntersect, $2.token, $3.token, $1.node, $4.node); }
          | select_term EXCEPT opt_all select_term
              { $$.node = SetOp(this, $3.token != nullptr ? soExceptAll : soExcept, $2.token, $3.token, $1.node, $4.node); }
          ;
opt_into_clause : INTO expr_list
                    {
                      auto* into = static_cast<TLz_DummyNode*>(Carrier(this, nullptr, $2.list, $1.token));
                      into->IntValue1 = kIntoPlain;
                      $$.option = into;
                    }
                | %empty                     { $$.option = nullptr; }
                ;
opt_all : ALL
        | %empty                             { $$.token = nullptr; }
        ;
opt_distinct : DISTINCT                      { $$.node = Distinct(this, dfDistinct, $1.token); }
             | ALL                           { $$.node = Distinct(this, dfAll, $1.token); }
             | %empty                        { $$.node = nullptr; }
             ;
order_by_clause : ORDER BY sort_item_list    { $$.option = Carrier(this, nullptr, $3.list, $1.token, $2.token); }
                ;
sort_item_list : sort_item                   { $$.list = NewList($1.node, true); }
               | sort_item_list ',' sort_item
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
               ;
sort_item : expr opt_sort_direction opt_nulls_order
              { $$.node = SortKey(this, $1.node, $2.token, nullptr, $3.option); }
          | expr USING comp_op opt_nulls_order
              { $$.node = SortKey(this, $1.node, $2.token, $3.token, $4.option); }
          | ORDER OF object_name             { $$.node = SortWords(this, 2, $1.token, $2.token, $3.name); }
          | INPUT SEQUENCE                   { $$.node = SortWords(this, 3, $1.token, $2.token, nullptr); }
          ;
opt_sort_direction : ASC
                   | DESC
                   | %empty                  { $$.token = nullptr; }
                   ;
opt_nulls_order : NULLS FIRST                { $$.option = NullsOrder(this, kNullsFirst, $1.token, $2.token); }
                | NULLS LAST                 { $$.option = NullsOrder(this, kNullsLast, $1.token, $2.token); }
                | %empty                     { $$.option = nullptr; }
                ;
var_name_list : var_name                     { $$.list = NewList($1.token, true); }
              | var_name_list ',' var_name   { $$.list = Append(this, $1.list, $2.token, $3.token); }
              ;
group_by_item_list : group_by_item           { $$.list = NewList($1.node, true); }
                   | group_by_item_list ',' group_by_item
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                   ;
group_by_item : expr                         { $$.node = GroupItem(this, $1.node); }
              | rollup_cube_expr             { $$.node = GroupItem(this, $1.node); }
              | grouping_sets_expr           { $$.node = GroupItem(this, $1.node); }
              ;
rollup_cube_expr : ROLLUP '(' grouping_element_list ')'
                     { $$.node = Grouping(this, Expr_Rollup, $1.token, nullptr, $2.token, $3.list, $4.token); }
                 | CUBE '(' grouping_element_list ')'
                     { $$.node = Grouping(this, Expr_Cube, $1.token, nullptr, $2.token, $3.list, $4.token); }
                 ;
grouping_sets_expr : GROUPING SETS '(' grouping_element_list ')'
                       { $$.node = Grouping(this, Expr_GroupingSets, $1.token, $2.token, $3.token, $4.list, $5.token); }
                   ;
grouping_element_list : grouping_element     { $$.list = NewList($1.node, true); }
                      | grouping_element_list ',' grouping_element
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                      ;
grouping_element : arith_expr
                 | rollup_cube_expr
                 | '(' expr_list ')'         { $$.node = Paren(this, $2.list, $1.token, $3.token); }
                 | '(' ')'                   { $$.node = Paren(this, nullptr, $1.token, $2.token); }
                 ;
opt_group_having : GROUP BY group_by_item_list
                     { $$.node = GroupHaving(this, Carrier(this, nullptr, $3.list, $1.token, $2.token), nullptr); }
                 | GROUP BY group_by_item_list HAVING expr
                     { $$.node = GroupHaving(this, Carrier(this, nullptr, $3.list, $1.token, $2.token), Carrier(this, $5.node, nullptr, $4.token)); }
                 | HAVING expr GROUP BY group_by_item_list
                     { $$.node = GroupHaving(this, Carrier(this, nullptr, $5.list, $3.token, $4.token), Carrier(this, $2.node, nullptr, $1.token)); }
                 | HAVING expr               { $$.node = GroupHaving(this, nullptr, Carrier(this, $2.node, nullptr, $1.token)); }
                 | %empty                    { $$.node = nullptr; }
                 ;
for_update_clause : FOR UPDATE OF object_name_list opt_wait
                      { $$.node = ForUpdate(this, 1, $1.token, $2.token, $3.token, $4.list, $5.option); }
                  | FOR READ ONLY            { $$.node = ForUpdate(this, 2, $1.token, $2.token, $3.token, nullptr, nullptr); }
                  | FOR FETCH ONLY           { $$.node = ForUpdate(this, 2, $1.token, $2.token, $3.token, nullptr, nullptr); }
                  ;
optimize_for_clause : OPTIMIZE FOR int_literal ROW
                                             { $$.node = Words(this, $1.token, $2.token, $3.token, $4.token); }
                    | OPTIMIZE FOR int_literal ROWS
                                             { $$.node = Words(this, $1.token, $2.token, $3.token, $4.token); }
                    ;
isolation_level : RR | RS | CS | UR ;
// WITH before an isolation level has a code of its own (the tokenizing
// pass gives it), so it is never the WITH of common table expressions.
isolation_clause : WITH_ISOLATION isolation_level
                                             { $$.node = Words(this, $1.token, $2.token, nullptr); }
                 | WITH_ISOLATION isolation_level USE AND KEEP SHARE LOCKS
                     { $$.node = Words(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token); }
                 | WITH_ISOLATION isolation_level USE AND KEEP UPDATE LOCKS
                     { $$.node = Words(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token); }
                 | WITH_ISOLATION isolation_level USE AND KEEP EXCLUSIVE LOCKS
                     { $$.node = Words(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token); }
                 ;
opt_wait : WAIT int_literal                  { $$.option = WaitPart(this, $1.token, $2.token); }
         | %empty                            { $$.option = nullptr; }
         ;
object_name_list : object_name               { $$.list = NewList($1.name, true); }
                 | object_name_list ',' object_name
                                             { $$.list = Append(this, $1.list, $2.token, $3.name); }
                 ;

/* FROM, table references and joins */
from_clause : FROM table_ref_list            { $$.option = Carrier(this, nullptr, $2.list, $1.token); }
            ;
table_ref_list : table_ref_list ',' table_ref
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
               | table_ref                   { $$.list = NewList($1.node, true); }
               ;
table_ref : object_name opt_tablesample      { $$.node = Sampled(TableRef(this, $1.name, nullptr), $2.node); }
          | object_name alias_clause opt_tablesample
                                             { $$.node = Sampled(TableRef(this, $1.name, $2.node), $3.node); }
          | select_with_parens               { $$.node = TableRef(this, $1.node, nullptr); }
          | select_with_parens alias_clause  { $$.node = TableRef(this, $1.node, $2.node); }
          | joined_table
          | '(' joined_table ')' alias_clause
              {
                auto* j = static_cast<TLz_JoinExpr*>(Join(this, jcParenthesized, $2.node, nullptr, nullptr));
                j->DialectPart1 = $4.node;
                Kws(j, $1.token, $3.token);
                $$.node = j;
              }
          | TABLE '(' fullselect ')'         { $$.node = WrappedTable(this, $1.token, $2.token, $3.node, $4.token, nullptr, true); }
          | TABLE '(' expr ')'               { $$.node = WrappedTable(this, $1.token, $2.token, $3.node, $4.token, nullptr, true); }
          | TABLE '(' fullselect ')' alias_clause
                                             { $$.node = WrappedTable(this, $1.token, $2.token, $3.node, $4.token, $5.node, true); }
          | TABLE '(' expr ')' alias_clause  { $$.node = WrappedTable(this, $1.token, $2.token, $3.node, $4.token, $5.node, true); }
          | ONLY '(' object_name ')'         { $$.node = WrappedTable(this, $1.token, $2.token, $3.name, $4.token, nullptr, false); }
          | ONLY '(' object_name ')' alias_clause
                                             { $$.node = WrappedTable(this, $1.token, $2.token, $3.name, $4.token, $5.node, false); }
          | OUTER '(' object_name ')'        { $$.node = WrappedTable(this, $1.token, $2.token, $3.name, $4.token, nullptr, false); }
          | OUTER '(' object_name ')' alias_clause
                                             { $$.node = WrappedTable(this, $1.token, $2.token, $3.name, $4.token, $5.node, false); }
          | data_change_table_ref            { $$.node = TableRef(this, $1.node, nullptr); }
          | data_change_table_ref alias_clause
                                             { $$.node = TableRef(this, $1.node, $2.node); }
          ;
opt_tablesample : TABLESAMPLE BERNOULLI '(' expr ')'
                    { $$.node = Sample(this, $1.token, $2.token, $3.token, $4.node, $5.token, nullptr, nullptr, nullptr, nullptr); }
                | TABLESAMPLE SYSTEM '(' expr ')'
                    { $$.node = Sample(this, $1.token, $2.token, $3.token, $4.node, $5.token, nullptr, nullptr, nullptr, nullptr); }
                | TABLESAMPLE BERNOULLI '(' expr ')' REPEATABLE '(' expr ')'
                    { $$.node = Sample(this, $1.token, $2.token, $3.token, $4.node, $5.token, $6.token, $7.token, $8.node, $9.token); }
                | TABLESAMPLE SYSTEM '(' expr ')' REPEATABLE '(' expr ')'
                    { $$.node = Sample(this, $1.token, $2.token, $3.token, $4.node, $5.token, $6.token, $7.token, $8.node, $9.token); }
                | %empty                     { $$.node = nullptr; }
                ;
joined_table : '(' joined_table ')'
                 {
                   auto* j = static_cast<TLz_JoinExpr*>(Join(this, jcParenthesized, $2.node, nullptr, nullptr));
                   Kws(j, $1.token, $3.token);
                   $$.node = j;
                 }
             | table_ref CROSS JOIN table_ref
                 {
                   TLz_Node* j = Join(this, jcCross, $1.node, $4.node, nullptr);
                   Kws(j, $2.token, $3.token);
                   $$.node = j;
                 }
             | table_ref NATURAL JOIN table_ref
                 {
                   TLz_Node* j = Join(this, jcNatural, $1.node, $4.node, nullptr);
                   Kws(j, $2.token, $3.token);
                   $$.node = j;
                 }
             | table_ref JOIN table_ref join_condition
                 { $$.node = TypedJoin(this, $1.node, nullptr, nullptr, $2.token, $3.node, $4.node); }
             | table_ref join_type JOIN table_ref join_condition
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
join_condition : USING '(' var_name_list ')' { $$.node = UsingQualifier(this, $1.token, $2.token, $3.list, $4.token); }
               | ON expr                     { $$.node = OnCondition(this, $1.token, $2.node); }
               ;
alias_clause : AS string_literal             { $$.node = Alias(this, $2.token, $1.token, nullptr); }
             | AS dotted_name                { $$.node = Alias(this, nullptr, $1.token, $2.list); }
             | alias_ident                   { $$.node = Alias(this, $1.token, nullptr, nullptr); }
             | string_literal                { $$.node = Alias(this, $1.token, nullptr, nullptr); }
             | AS string_literal '(' var_name_list ')'
                 { $$.node = ColumnAliases(Alias(this, $2.token, $1.token, nullptr), $3.token, $4.list, $5.token); }
             | AS dotted_name '(' var_name_list ')'
                 { $$.node = ColumnAliases(Alias(this, nullptr, $1.token, $2.list), $3.token, $4.list, $5.token); }
             | alias_ident '(' var_name_list ')'
                 { $$.node = ColumnAliases(Alias(this, $1.token, nullptr, nullptr), $2.token, $3.list, $4.token); }
             | string_literal '(' var_name_list ')'
                 { $$.node = ColumnAliases(Alias(this, $1.token, nullptr, nullptr), $2.token, $3.list, $4.token); }
             ;
opt_alias_clause : alias_clause
                 | %empty                    { $$.node = nullptr; }
                 ;
dotted_name : alias_part                     { $$.list = NewList($1.token, true); }
            | dotted_name '.' alias_part     { $$.list = Append(this, $1.list, $2.token, $3.token); }
            ;
opt_where_clause : WHERE expr                { $$.option = Carrier(this, $2.node, nullptr, $1.token); }
                 | WHERE CURRENT OF expr     { $$.option = Carrier(this, $4.node, nullptr, $1.token, $2.token, $3.token); }
                 | %empty                    { $$.option = nullptr; }
                 ;

/* the column lists the table rules share (a list of names, or one in
   parentheses that may be left out) */
table_name_list : object_name                { $$.list = NewList($1.name, true); }
                | table_name_list ',' object_name
                                             { $$.list = Append(this, $1.list, $2.token, $3.name); }
                ;
opt_view_columns : '(' table_name_list ')'   { $$.node = ListCarrier(this, $1.token, $2.list, $3.token); }
                 | %empty                    { $$.node = nullptr; }
                 ;
