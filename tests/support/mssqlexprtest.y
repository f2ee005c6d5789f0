// A root over the SQL Server grammar's names, data types and expressions
// (mssqlexpr.y), read between mssqltokens.y and that file: a leading
// keyword tells which of them the rest of the text is. The queries an
// expression may hold are a small stand-in: ( SELECT list ).
%name MssqlExprTest
%class lz::test::TMssqlExprTestParser
%include "support/mssqlexprtestparser.h"
%include "nodes/u_parsenodes.h"
%start test_root
// The shift/reduce conflicts, each settled by the shift:
// - CAST, CONVERT, EXTRACT, CONTAINS, FREETEXT and OPENDATASOURCE before "("
//   are the built-in forms, not a call of a function of that name (6);
// - after a trailing OP_TOKEN, THEN (a word that may be a name) is the
//   operand of a binary operator, at the expr and simple_expr levels (2);
// - f(*) is the star form, not a call with the name "*" (1);
// - IDENT "." in a type list is a schema-qualified type, not ident "." type (1).
%expect 10
%expect-rr 0
%%
test_root : WHERE expr  { RootNode = $2.node; }
          | SET simple_expr  { RootNode = $2.node; }
          | SELECT target_expr  { RootNode = $2.node; }
          | TABLE data_type  { RootNode = $2.type; }
          | FROM qualified_name_list  { RootNode = $2.list; }
          | ORDER sorted_column_list  { RootNode = $2.list; }
          | INTO dotted_alias_name  { RootNode = $2.list; }
          | GROUP column_or_var_list  { RootNode = $2.list; }
          | OPEN cursor_name  { RootNode = NewAttr($2.token); }
          | ON plain_ident  { RootNode = NewAttr($2.token); }
          // A syntax error: recovery needs a state that shifts error.
          | error  { RootNode = nullptr; }
          ;
paren_query : '(' SELECT expr_list ')'
                {
                  auto* s = NewNode<TLz_SelectStmt>();
                  s->SelectList = $3.list;
                  $$.node = s;
                }
            ;
order_by_clause : ORDER BY expr_list
                    {
                      auto* d = NewNode<TLz_DummyNode>();
                      d->SetList1($3.list);
                      $$.node = d;
                    }
                ;
