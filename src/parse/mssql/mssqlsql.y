// The SQL Server grammar (also the generic vendor's), run by
// TLzParserMssqlSql (lzparsermssqlsql.h) over the tables lalrgen makes of
// mssqltokens.y, this file and mssqlexpr.y, read in that order as one
// grammar. This file holds the statement level, the queries and the FROM
// clause; mssqlexpr.y the names, types and expressions.
//
// Every statement a rule reduces is wrapped in a _TMssqlStmt
// (mssqlelement.h); the root of a parse is the wrapper of its statement.
%name MssqlSql
%class lz::TLzParserMssqlSql
%include "parse/mssql/lzparsermssqlsql.h"
%include "parse/mssql/mssqlelement.h"
%start stmt_root
// The queries the expressions of mssqlexpr.y hold; their rules come with
// the query rules.
%nonterm paren_query order_by_clause
%expect 0
%expect-rr 0
%%
stmt_root : stmt_any                         { RootNode = $1.node; }
          | stmt_any ';'                     { RootNode = $1.node; }
          ;
stmt_any : stmt ;
stmt : error
         {
           auto* error = NewNode<_TMssqlErrorStmt>();
           error->ErrorToken = FirstSkippedToken;
           auto* wrapper = NewNode<_TMssqlStmt>();
           wrapper->StmtNode = error;
           $$.node = wrapper;
         }
     ;
