// The Oracle SQL grammar, run by TLzParserOracleSql (lzparseroraclesql.h)
// over the tables lalrgen makes of it at build time. Rules are numbered in
// file order: the first two are the statement list, whose second rule sets
// the parser's root node.
%name OracleSql
%class lz::TLzParserOracleSql
%include "parse/oracle/lzparseroraclesql.h"
%start statement_list
%%
statement_list : statement_list ';'  { $$ = $1; }
               | statement           { RootNode = $1.node; }
               ;
// The statements of the dialect go here as alternatives.
statement : %empty                   { $$.node = nullptr; }
          ;
