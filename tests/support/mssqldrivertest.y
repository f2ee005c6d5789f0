// A small SQL Server grammar for the tests of the SQL Server parse loop:
// statements with and without ";", BEGIN ... END blocks and procedures whose
// bodies nest statements, CASE and parentheses for depth, DECLARE with a
// type, a statement kept as raw tokens, probes of the value $$ starts with,
// and an error production. The token codes are the SQL Server lexer's.
%name MssqlDriverTest
%class lz::test::TMssqlDriverTestParser
%include "support/mssqldrivertestparser.h"
%include "nodes/u_parsenodes.h"
%include "statementstructure/lzexpression.h"
%token IDENT_TOKEN 264 INT_TOKEN 263 SQLVAR_TOKEN 275
%token SELECT 301 FROM 329 END 313 CASE 316 WHEN 322 THEN 348 CREATE 307 DECLARE 315
%token AS 341 BEGIN 351 INT 360 ALTER 426 RETURN 427 DBCC 434 EXEC 439 PRINT 446
%token PROCEDURE 477 FUNCTION 478 GO 463 PROC 982
%left '+' '-'
%start stmt_root
%expect 35
%%
stmt_root : stmt_list                        { RootNode = $1.list; }
          ;
stmt_list : stmt                             { $$.list = NewList($1.node, false); }
          | stmt_list stmt                   { $$.list = AppendToList($1.list, $2.node, false); }
          ;
stmt : simple_stmt ';'                       { $$.node = $1.node; }
     | simple_stmt                           { $$.node = $1.node; }
     | routine ';'                           { $$.node = $1.node; }
     | routine                               { $$.node = $1.node; }
     | BEGIN stmt_list END                   { $$.node = Wrap($1.token, $2.list); }
     | error_stmt                            { $$.node = $1.node; }
     // The error statement stays $$ when the input ends before the ";".
     | GO error_stmt ';'                     { $$.node = $2.node; }
     ;
error_stmt : error                           { $$.node = ErrorStatement(); }
           ;
simple_stmt : SELECT expr_list from_opt      { $$.node = Wrap($1.token, $2.list); }
            | DECLARE SQLVAR_TOKEN type_name       { $$.node = Wrap($1.token, nullptr); }
            | raw_stmt                       { $$.node = $1.node; }
            | PRINT list_only                { $$.node = Wrap($1.token, $2.list); }
            | EXEC passed_up                 { Probed.push_back($2); $$.node = Wrap($1.token, nullptr); }
            | RETURN typed nothing           { Probed.push_back($3); $$.node = Wrap($1.token, nullptr); }
            ;
routine : CREATE PROCEDURE IDENT_TOKEN AS stmt_list  { $$.node = Wrap($1.token, $5.list); }
        | ALTER FUNCTION IDENT_TOKEN AS stmt_list    { $$.node = Wrap($1.token, $5.list); }
        | CREATE PROC IDENT_TOKEN AS stmt_list       { $$.node = Wrap($1.token, $5.list); }
        ;
raw_stmt : DBCC                              { $$.node = RawStatement($1.token); }
         ;
from_opt : %empty                            { $$.node = nullptr; }
         | FROM IDENT_TOKEN                        { $$.node = NewAttrExpr($2.token); }
         ;
expr_list : expr                             { $$.list = NewList($1.node, false); }
          | expr_list ',' expr               { $$.list = AppendToList($1.list, $3.node, false); }
          ;
expr : expr '+' expr        { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '-' expr        { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | '(' expr ')'         { $$.node = NewExpression(Expr_Parenthesis, $1.token, $2.node, nullptr); }
     | CASE WHEN expr THEN expr END
                            { $$.node = NewExpression(Expr_Case, $1.token, $3.node, $5.node); }
     | IDENT_TOKEN                { $$.node = NewAttrExpr($1.token); }
     | INT_TOKEN                  { $$.node = NewConstExpr($1.token, 71); }
     ;
type_name : IDENT_TOKEN | INT ;
// Writes only the list slot: it sees what $$ holds before it writes.
list_only : typed           { Probed.push_back(yyval); $$.list = NewList($1.node, false); }
          ;
// No action: $$ is the last symbol's value.
passed_up : INT_TOKEN typed ;
nothing : %empty ;
// A value with every slot filled.
typed : INT_TOKEN
          {
            $$.node = NewConstExpr($1.token, 71);
            $$.type = $$.node;
            $$.option = $$.node;
            $$.token = $1.token;
          }
      ;
