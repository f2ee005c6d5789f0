// The MS Access grammar, run by TLzParserMsaccessSql (lzparseraccesssql.h)
// over the tables lalrgen makes of this file, accessexpr.y and accessddl.y,
// read in that order as one grammar. This file holds the terminals, the
// precedence, the statement level, the queries, INSERT, UPDATE, DELETE,
// TRANSFORM and PARAMETERS; accessexpr.y the expressions and names;
// accessddl.y CREATE TABLE, CREATE INDEX, DROP TABLE and DROP INDEX.
//
// The rules make the standard raw nodes the shared statement classes read,
// through the builders the SQL Server grammar uses (SQL Server nodes stand
// for DROP TABLE and the PARAMETERS items, as the Access statements share
// those classes). A rule without an action passes its last symbol's value
// up whole, and $$ is not cleared before an action: CREATE INDEX and DROP
// INDEX, which build nothing, leave the value of their last symbol.
//
// Values: a query, statement, expression, table source or clause in the node
// slot; a dotted name (TLz_Attr) in the name slot; a data type in the type
// slot; a list in the list slot; a word in the token slot; the carriers of
// a rule's small parts (quantifier, ELSE part, join type, OUTER, the
// column-list parentheses, referential actions) in the option slot.
%name AccessSql
%class lz::TLzParserMsaccessSql
%include "parse/access/lzparseraccesssql.h"
%include "parse/access/accessactions.h"
%start stmt_list
%token BLOCK_COMMENT 257 LINE_COMMENT 258 WHITE_SPACE 259 LINE_BREAK 260 NUM_TOKEN 261
%token STR_TOKEN 262 INT_TOKEN 263 IDENT_TOKEN 264 OP_TOKEN 265 CMP_TOKEN 266 BIND_TOKEN 267
%token ASSIGN_TOKEN 268 DOUBLE_DOT_TOKEN 269 SHIFT_LEFT_TOKEN 270 SHIFT_RIGHT_TOKEN 271
%token SQLPLUS_COMMAND 273 STRAY_CHAR 274 SQLVAR_TOKEN 275 SELECT 301 INSERT 302 DELETE 303
%token UPDATE 304 CREATE 307 TABLE 308 INDEX 309 WITH 311 END 313 DROP 314 CASE 316 WHERE 317
%token HAVING 318 AND 319 OR 320 NOT 321 WHEN 322 ON 323 JOIN 324 SET 325 VALUES 326 FROM 329
%token GROUP 330 INTO 332 ORDER 333 DISTINCT 338 ALL 339 BY 340 AS 341 UNION 342 LEFT 343
%token RIGHT 344 INNER 345 OUTER 347 THEN 348 ELSE 349 BETWEEN 350 BIT 355 SMALLINT 357 INT 360
%token INTEGER 361 FLOAT 368 FLOAT4 369 FLOAT8 370 NUMERIC 372 NUMBER 373 REAL 374 DOUBLE 377
%token CHAR 379 CHARACTER 381 VARCHAR 382 VARBINARY 387 TEXT 390 LONGTEXT 392 TIME 393 DATE 394
%token TIMESTAMP 395 LONG 399 DATABASE 425 ALTER 426 ADD 428 PROCEDURE 477 PRIMARY 513 UNIQUE 514
%token CONSTRAINT 515 FOREIGN 516 IS 526 TRANSFORM 529 PARAMETERS 530 PIVOT 531 ALPHANUMBERIC 532
%token ANY 533 ASC 534 BOOLEAN 537 COUNT 538 COLUMN 539 COUNTER 540 CURRENCY 541 DESC 542
%token DISALLOW 543 DISTINCTROW 544 EXISTS 545 EQV 546 GENERAL 547 GUID 548 IEEEDOUBLE 549
%token IEEESINGLE 550 IN 551 IGNORE 552 IMP 553 INTEGER1 554 INTEGER2 555 INTEGER4 556 KEY 557
%token LEVEL 558 LIKE 559 LOGICAL 560 LOGICAL1 561 LONGBINARY 562 MAX 563 MEMO 564 MIN 565 MOD 566
%token MONEY 567 NULL 568 OLEOBJECT 569 OPTION 570 OWNERACCESS 571 PERCENT 572 REFERENCES 573
%token SHORT 574 STDEV 575 STDEVP 576 SUM 577 SINGLE 578 SOME 579 STRING 580 TABLED 581 TOP 582
%token VAR 583 VARP 584 VALUE 585 XOR 586 YESNO 587

// UMINUS is a code no lexer hands out: the precedence of prefix signs.
%token UMINUS 1095

// Precedence, loosest first.
// VALUES after an INSERT target is the VALUES of the row, not an alias named
// values: the target's rule (at UNION's level) reduces before it.
%nonassoc VALUES
%left UNION
%left OR
%left AND
// NOT, and the NOT of NOT LIKE, NOT IN and NOT BETWEEN seen from the left:
// NOT a NOT IN (...) is NOT (a NOT IN (...)).
%right NOT
// a = b = c is a = (b = c).
%right '='
// a < b < c and a < b > c are syntax errors.
%nonassoc '<' '>'
%nonassoc LIKE
// BETWEEN and IN, and the postfix OP_TOKEN where the token after it decides
// between postfix and infix: an operator of a tighter level than this one
// opens the right operand (a #265 - b is a #265 (-b)), a looser one ends the
// postfix form (a #265 LIKE b is (a #265) LIKE b). After BETWEEN x AND y a
// looser operator applies to the whole predicate and a tighter one goes on
// with y.
%left BETWEEN IN
%left CMP_TOKEN OP_TOKEN
%left IS
%left '+' '-'
// Prefix and postfix '%' too: % a * b is (% a) * b, a * b % is (a * b) %.
%left '*' '/' '%'
%left '^'
// Prefix '+', '-' and '^' take only the primary after them.
%right UMINUS

// The shift/reduce conflicts that stay (35), each settled by the shift,
// which is the intended reading:
// - after a postfix '%', '^' or OP_TOKEN (in expr and arith_expr), a word
//   that names may use and that has no level of its own (JOIN, ORDER, LEFT,
//   RIGHT, THEN) is the infix form's right operand, as a name or a
//   literal there is (30);
// - "(" after an INSERT target's name or alias opens its column list, so
//   INSERT INTO t (SELECT ...) is an error: write INSERT INTO t SELECT ...
//   (2);
// - "(" after a name in an expression makes it a call (1);
// - ")" after "(" query closes a query in two pairs of parentheses (1);
// - ")" after IN "(" expr closes one parenthesised operand, not a list of
//   one (1).
%expect 35
%expect-rr 0

%{
#include "accesstokencodes.h"
using namespace lz::accessgrammar;
%}
// The names the error report gives token codes in its expected-token text,
// in the order it looks them up (the first entry of a code names it).
%token-names "Identifier" IDENT_TOKEN "Select" SELECT "Insert" INSERT "Update" UPDATE
    "Delete" DELETE "From" FROM "Where" WHERE "Group" GROUP "Having" HAVING "Order" ORDER
    "And" AND "Or" OR "Not" NOT "Is" IS "Null" NULL "Distinct" DISTINCT "Any" ANY "All" ALL
    "As" AS "," ',' "By" BY "Asc" ASC "Desc" DESC "In" IN "Like" LIKE "Union" UNION
    "CREATE" CREATE "DROP" DROP "INDEX" INDEX "INTO" INTO "JOIN" JOIN "UNIQUE" UNIQUE "ON" ON
    "TABLE" TABLE "VALUES" VALUES "CASE" CASE "CONSTRAINT" CONSTRAINT "COUNT" COUNT
    "TIMESTAMP" TIMESTAMP "TOP" TOP "(" '(' ")" ')' "[" '[' "]" ']' "." '.' ":" ':' "-" '-'
    "/" '/' "*" '*' "+" '+' "-" '-' "=" '=' ">" '>' "<" '<' "@" '@'
%%
/* statement level */
stmt_list : stmt                             { RootNode = $1.node; }
          | stmt_list ';' stmt               { $$ = $1; }
          ;
stmt : select_stmt
     | insert_stmt
     | update_stmt
     | delete_stmt
     | create_table_stmt
     | create_index_stmt
     | drop_table_stmt
     | drop_index_stmt
     | parameters_stmt
     | transform_stmt
     | %empty                                { $$.node = nullptr; }
     ;
transform_stmt : TRANSFORM select_item select_stmt PIVOT expr
                   { $$.node = Transform(this, $1.token, $2.node, $3.node, $4.token, $5.node); }
               ;
parameters_stmt : PARAMETERS parameter_list  { $$.node = Parameters(this, $1.token, $2.list); }
                ;
parameter_list : parameter_decl              { $$.list = NewList($1.node, true); }
               | parameter_list ',' parameter_decl
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
               ;
parameter_decl : param_name data_type        { $$.node = Parameter(this, $1.token, $2.type); }
               ;

/* queries */
select_stmt : select_no_parens
            | select_with_parens
            ;
select_with_parens : '(' select_no_parens ')'
                                             { $$.node = Enclose($2.node, $1.token, $3.token); }
                   | '(' select_with_parens ')'
                                             { $$.node = Enclose($2.node, $1.token, $3.token); }
                   ;
select_no_parens : simple_select
                 | select_clause sort_clause { $$.node = OrderQuery($1.node, $2.node, nullptr, true); }
                 ;
select_clause : simple_select
              | select_with_parens
              ;
simple_select : SELECT opt_distinct opt_top select_list into_clause from_clause where_clause group_having_clause
                  { $$.node = QueryBlock(this, $1.token, $2.node, $3.node, $4.list, $5.node, $6.node, $7.node, $8.node); }
              | select_clause UNION opt_all select_clause
                  { $$.node = SetOp(this, $3.token != nullptr ? soUnionAll : soUnion, $2.token, $3.token, $1.node, $4.node); }
              ;
opt_all : ALL
        | %empty                             { $$.token = nullptr; }
        ;
opt_distinct : DISTINCT                      { $$.node = Distinct(this, dfDistinct, $1.token); }
             | DISTINCT ON '(' expr_list ')'
                 {
                   auto* d = static_cast<TLz_SelectDistinct*>(Distinct(this, dfDistinctOn, $1.token));
                   Kws(d, $2.token, $3.token, $5.token);
                   d->OnList = $4.list;
                   $$.node = d;
                 }
             | ALL                           { $$.node = Distinct(this, dfAll, $1.token); }
             | UNIQUE                        { $$.node = Distinct(this, dfUnique, $1.token); }
             | DISTINCTROW                   { $$.node = Distinct(this, dfDistinctRow, $1.token); }
             | %empty                        { $$.node = Distinct(this, dfNone, nullptr); }
             ;
opt_top : TOP top_count                      { $$.node = Top(this, $1.token, $2.node, nullptr, nullptr, nullptr); }
        | TOP top_count PERCENT              { $$.node = Top(this, $1.token, $2.node, $3.token, nullptr, nullptr); }
        | %empty                             { $$.node = nullptr; }
        ;
top_count : int_literal                      { $$.node = TopCount(this, 1, NewConstExpr($1.token, kConstInteger), nullptr, nullptr); }
          ;
into_clause : INTO expr_list                 { $$.node = Carrier(this, nullptr, $2.list, $1.token); }
            | %empty                         { $$.node = nullptr; }
            ;
sort_clause : ORDER BY sortby_list           { $$.node = Carrier(this, nullptr, $3.list, $1.token, $2.token); }
            ;
sortby_list : sortby                         { $$.list = NewList($1.node, true); }
            | sortby_list ',' sortby         { $$.list = Append(this, $1.list, $2.token, $3.node); }
            ;
sortby : expr opt_asc_desc                   { $$.node = SortItem(this, $1.node, $2.token, nullptr); }
       ;
opt_asc_desc : ASC
             | DESC
             | %empty                        { $$.token = nullptr; }
             ;
group_having_clause : GROUP BY group_by_list
                        { $$.node = GroupHaving(this, Carrier(this, nullptr, $3.list, $1.token, $2.token), nullptr); }
                    | GROUP BY group_by_list HAVING expr
                        { $$.node = GroupHaving(this, Carrier(this, nullptr, $3.list, $1.token, $2.token), Carrier(this, $5.node, nullptr, $4.token)); }
                    | HAVING expr GROUP BY group_by_list
                        { $$.node = GroupHaving(this, Carrier(this, nullptr, $5.list, $3.token, $4.token), Carrier(this, $2.node, nullptr, $1.token)); }
                    | HAVING expr            { $$.node = GroupHaving(this, nullptr, Carrier(this, $2.node, nullptr, $1.token)); }
                    | %empty                 { $$.node = nullptr; }
                    ;
group_by_list : group_by_item                { $$.list = NewList($1.node, true); }
              | group_by_list ',' group_by_item
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
              ;
group_by_item : expr                         { $$.node = GroupItem(this, $1.node); }
              ;

/* aliases */
table_alias : AS string_literal              { $$.node = Alias(this, $2.token, $1.token, nullptr); }
            | AS alias_name_parts            { $$.node = Alias(this, nullptr, $1.token, $2.list); }
            | ident                          { $$.node = Alias(this, $1.token, nullptr, nullptr); }
            | string_literal                 { $$.node = Alias(this, $1.token, nullptr, nullptr); }
            ;
alias_clause : AS string_literal             { $$.node = Alias(this, $2.token, $1.token, nullptr); }
             | string_literal                { $$.node = Alias(this, $1.token, nullptr, nullptr); }
             | AS alias_name_parts           { $$.node = Alias(this, nullptr, $1.token, $2.list); }
             | alias_name_parts              { $$.node = Alias(this, nullptr, nullptr, $1.list); }
             ;
alias_name_parts : alias_ident               { $$.list = NewList($1.token, true); }
                 | alias_name_parts '.' alias_ident
                                             { $$.list = Append(this, $1.list, $2.token, $3.token); }
                 ;

/* FROM */
from_clause : FROM from_list                 { $$.node = Carrier(this, nullptr, $2.list, $1.token); }
            | %empty                         { $$.node = nullptr; }
            ;
from_list : table_ref                        { $$.list = NewList($1.node, true); }
          | from_list ',' table_ref          { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
relation_name : table_name ;
relation_expr : relation_name                { $$.node = TableRef(this, $1.name, nullptr); }
              | relation_name '(' expr_list ')'
                  { $$.node = Hinted(this, TableRef(this, $1.name, nullptr), nullptr, $2.token, $3.list, $4.token); }
              | relation_name '(' expr_list ')' table_alias
                  { $$.node = Hinted(this, TableRef(this, $1.name, $5.node), nullptr, $2.token, $3.list, $4.token); }
              | relation_name WITH '(' expr_list ')'
                  { $$.node = Hinted(this, TableRef(this, $1.name, nullptr), $2.token, $3.token, $4.list, $5.token); }
              | relation_name table_alias    { $$.node = TableRef(this, $1.name, $2.node); }
              | relation_name table_alias '(' expr_list ')'
                  { $$.node = Hinted(this, TableRef(this, $1.name, $2.node), nullptr, $3.token, $4.list, $5.token); }
              ;
table_ref : relation_expr
          | joined_table
          | select_with_parens               { $$.node = TableRef(this, $1.node, nullptr); }
          | select_with_parens table_alias   { $$.node = TableRef(this, $1.node, $2.node); }
          | '(' joined_table ')' table_alias
              {
                auto* j = static_cast<TLz_JoinExpr*>(Join(this, jcParenthesized, $2.node, nullptr, nullptr));
                j->DialectPart1 = $4.node;
                Kws(j, $1.token, $3.token);
                $$.node = j;
              }
          ;
joined_table : '(' joined_table ')'
                 {
                   auto* j = static_cast<TLz_JoinExpr*>(Join(this, jcParenthesized, $2.node, nullptr, nullptr));
                   Kws(j, $1.token, $3.token);
                   $$.node = j;
                 }
             | table_ref JOIN table_ref join_qual
                 { $$.node = TypedJoin(this, $1.node, nullptr, nullptr, $2.token, $3.node, $4.node); }
             | table_ref join_type JOIN table_ref join_qual
                 { $$.node = TypedJoin(this, $1.node, $2.option, nullptr, $3.token, $4.node, $5.node); }
             ;
join_type : LEFT opt_outer                   { $$.option = JoinType(this, jcLeft, $1.token, $2.option); }
          | RIGHT opt_outer                  { $$.option = JoinType(this, jcRight, $1.token, $2.option); }
          | INNER                            { $$.option = JoinType(this, jcInner, $1.token, nullptr); }
          ;
opt_outer : OUTER                            { $$.option = OuterWord(this, $1.token); }
          | %empty                           { $$.option = OuterWord(this, nullptr); }
          ;
join_qual : ON expr                          { $$.node = OnQualifier(this, $1.token, $2.node); }
          ;
where_clause : WHERE expr                    { $$.node = Carrier(this, $2.node, nullptr, $1.token); }
             | %empty                        { $$.node = nullptr; }
             ;

/* INSERT */
insert_stmt : INSERT INTO insert_target insert_rest
                { $$.node = Insert(this, $1.token, $2.token, $3.node, $4.node); }
            | INSERT insert_target insert_rest
                { $$.node = Insert(this, $1.token, nullptr, $2.node, $3.node); }
            | INSERT INTO select_with_parens insert_rest
                { $$.node = Insert(this, $1.token, $2.token, TableRef(this, $3.node, nullptr), $4.node); }
            | INSERT select_with_parens insert_rest
                { $$.node = Insert(this, $1.token, nullptr, TableRef(this, $2.node, nullptr), $3.node); }
            ;
insert_target : relation_name %prec UNION    { $$.node = InsertTarget(this, $1.name, nullptr, nullptr, nullptr, nullptr); }
              | relation_name '(' ')'        { $$.node = InsertTarget(this, $1.name, nullptr, $2.token, nullptr, $3.token); }
              | relation_name '(' insert_column_list ')'
                                             { $$.node = InsertTarget(this, $1.name, nullptr, $2.token, $3.list, $4.token); }
              | relation_name table_alias    { $$.node = InsertTarget(this, $1.name, $2.node, nullptr, nullptr, nullptr); }
              | relation_name table_alias '(' ')'
                                             { $$.node = InsertTarget(this, $1.name, $2.node, $3.token, nullptr, $4.token); }
              | relation_name table_alias '(' insert_column_list ')'
                                             { $$.node = InsertTarget(this, $1.name, $2.node, $3.token, $4.list, $5.token); }
              ;
insert_column_list : expr                    { $$.list = NewList($1.node, true); }
                   | insert_column_list ',' expr
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                   ;
insert_rest : VALUES '(' select_list ')'     { $$.node = InsertValues(this, $1.token, $2.token, $3.list, $4.token); }
            | select_stmt                    { $$.node = DmlInsertSource(this, nullptr, $1.node, nullptr, false, nullptr); }
            ;
name_list : table_name                       { $$.list = NewList($1.name, true); }
          | name_list ',' table_name         { $$.list = Append(this, $1.list, $2.token, $3.name); }
          ;
opt_column_list : '(' name_list ')'          { $$.option = ListCarrier(this, $1.token, $2.list, $3.token); }
                | %empty                     { $$.option = nullptr; }
                ;

/* UPDATE */
update_stmt : UPDATE from_list SET set_clause_list from_clause where_clause
                { $$.node = DmlUpdate(this, $1.token, nullptr, $2.list, $3.token, $4.list, nullptr, $5.node, $6.node, nullptr); }
            ;
set_clause_list : set_clause                 { $$.list = NewList($1.node, true); }
                | set_clause_list ',' set_clause
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                ;
set_clause : table_name '=' expr             { $$.node = DmlAssign(this, $1.name, $2.token, $3.node); }
           | SQLVAR_TOKEN '=' expr           { $$.node = DmlAssign(this, NewAttrExpr($1.token), $2.token, $3.node); }
           | '(' expr ')' comp_op select_with_parens
               { $$.node = Quantified(this, $4.token, Paren(this, $2.node, $1.token, $3.token), Subquery(this, $5.node), nullptr); }
           | '(' row_expr_list ')' comp_op select_with_parens
               { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Subquery(this, $5.node), nullptr); }
           | '(' row_expr_list ')' comp_op '(' row_expr_list ')'
               { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Paren(this, $6.list, $5.token, $7.token), nullptr); }
           ;

/* DELETE */
delete_stmt : DELETE FROM relation_expr where_clause
                { $$.node = Delete(this, $1.token, nullptr, $2.token, $3.node, $4.node); }
            | DELETE select_list FROM relation_expr where_clause
                { $$.node = Delete(this, $1.token, $2.list, $3.token, $4.node, $5.node); }
            ;
