// A small query grammar for the tests and benchmarks of the LALR(1) driver:
// SELECT lists of expressions FROM tables with an optional WHERE, UNION,
// subqueries in parentheses, a set of keywords that stand for values (so
// that some states expect more than twenty named tokens), and two error
// productions for the loops that recover from syntax errors. The token
// codes are the Oracle lexer's.
%name DriverTest
%class lz::test::TDriverTestParser
%include "support/drivertestparser.h"
%include "nodes/u_parsenodes.h"
%include "statementstructure/lzexpression.h"
%token IDENT 264 INT 263 BIND 267
%token SELECT 301 FROM 329 WHERE 317 UNION 342 AND 319 OR 320 NOT 321
%token TABLE 308 INDEX 309 CASE 316 TIMESTAMP 395 FUNCTION 478 PACKAGE 479
%token UNIQUE 514 CONSTRAINT 515 COUNT 542 CURSOR 548 TYPE 580 ANY 584 ASC 585
%token DESC 591 IN 596 LIKE 600 NULL 607 TRIGGER 622 USER 624 CASCADE 637
%token CAST 638 SEQUENCE 799 TRIM 864
%left UNION
%left OR
%left AND
%right NOT
%left '+' '-'
%left '*' '/'
%start statement_list
%%
statement_list : statement_list ';'          { $$ = $1; }
               | statement                   { RootNode = $1.node; }
               ;
statement : query                            { $$.node = $1.node; }
          | %empty                           { $$.node = nullptr; }
          | error                            { $$.node = nullptr; }
          ;
query : SELECT select_list FROM table_list where_opt
          {
            auto* s = NewNode<TLz_SelectStmt>();
            s->SelectToken = $1.token;
            s->SelectList = $2.list;
            s->FromList = $4.list;
            s->WhereCondition = $5.node;
            $$.node = s;
          }
      | query UNION query                    { $$.node = NewSetOpSelect(soUnion, $2.token, $1.node, $3.node); }
      ;
select_list : expr                           { $$.list = NewList($1.node, true); }
            | select_list ',' expr
                {
                  $3.node->SetSeparatorToken($2.token);
                  $$.list = AppendToList($1.list, $3.node, true);
                }
            ;
table_list : IDENT                           { $$.list = NewList($1.token, true); }
           | table_list ',' IDENT
               {
                 $3.token->MutableExtra().SeparatorToken = $2.token;
                 $$.list = AppendToList($1.list, $3.token, true);
               }
           ;
where_opt : %empty                           { $$.node = nullptr; }
          | WHERE expr                       { $$.node = $2.node; }
          ;
expr : expr '+' expr        { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '-' expr        { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '*' expr        { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '/' expr        { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr AND expr        { $$.node = NewExpression(Expr_AND, $2.token, $1.node, $3.node); }
     | expr OR expr         { $$.node = NewExpression(Expr_OR, $2.token, $1.node, $3.node); }
     | NOT expr             { $$.node = NewExpression(Expr_NOT, $1.token, $2.node, nullptr); }
     | '(' expr ')'         { $$.node = NewExpression(Expr_Parenthesis, $1.token, $2.node, nullptr); }
     | '(' query ')'        { $$.node = NewExpression(Expr_subquery, $1.token, $2.node, nullptr); }
     | '(' error ')'        { $$.node = NewExpression(Expr_Parenthesis, $1.token, nullptr, nullptr); }
     | IDENT                { $$.node = NewAttrExpr($1.token); }
     | INT                  { $$.node = NewConstExpr($1.token, 71); }
     | BIND                 { $$.node = NewConstExpr($1.token, 10); }
     | keyword_value        { $$.node = NewConstExpr($1.token, 81); }
     ;
// No actions: the token slot still holds the keyword just shifted.
keyword_value : TABLE | INDEX | CASE | TIMESTAMP | FUNCTION | PACKAGE | UNIQUE | CONSTRAINT
              | COUNT | CURSOR | TYPE | ANY | ASC | DESC | IN | LIKE | NULL | TRIGGER | USER
              | CASCADE | CAST | SEQUENCE | TRIM
              ;
