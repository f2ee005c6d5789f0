// A root over the DB2 grammar's expressions, names, constants, data types,
// columns and constraints (db2expr.y), read between db2tokens.y and that
// file: a leading keyword tells which of them the rest of the text is. The
// rules db2expr.y takes from the query grammar are small stand-ins here: a
// query is ( SELECT list ), ORDER BY a list of expressions, a dotted alias
// and a list of column names words joined by "." and ",".
%name Db2ExprTest
%class lz::test::TDb2ExprTestParser
%include "support/db2exprtestparser.h"
%include "nodes/u_parsenodes.h"
%start test_root
// The shift/reduce conflicts, each settled by the shift:
// - BOTH, LEADING or TRAILING first in TRIM ( ... ) is the word that says
//   where to trim, not a column, before any token that may go on from a
//   name: an operator, "(", a dotted name's separator, a duration word
//   (27 each, 81);
// - after a name, a constant, a call or a parenthesised expression in a
//   select item, a duration word (DAY, DAYS, MONTH ...; twelve of them are
//   also alias words) makes a labeled duration, not an alias (48);
// - after a postfix '%', '^' or OP_TOKEN in expr and arith_expr, a word that
//   may be a name and has no level of its own (ORDER, THEN, ROWS, ESCAPE,
//   RANGE) is the right operand of the infix form (30);
// - EXTRACT, TRIM and TREAT before "(" are the built-in forms, NEXT and
//   PREVIOUS before VALUE the sequence values, a host variable before
//   INDICATOR a constant with its indicator, not an alias (6);
// - ESCAPE after a LIKE or NOT LIKE pattern belongs to that LIKE (2);
// - ")" after IN ( expr closes one parenthesised operand, not a list of
//   one (1).
%expect 168
%expect-rr 0
%%
test_root : WHERE expr  { RootNode = $2.node; }
          | SET arith_expr  { RootNode = $2.node; }
          | SELECT select_list  { RootNode = $2.list; }
          | TABLE data_type  { RootNode = $2.type; }
          | VALUES constant  { RootNode = $2.node; }
          | FROM object_name  { RootNode = $2.name; }
          | ON ident  { RootNode = NewAttr($2.token); }
          | INTO alias_ident  { RootNode = NewAttr($2.token); }
          | GROUP alias_part  { RootNode = NewAttr($2.token); }
          | CAST type_ident  { RootNode = NewAttr($2.token); }
          | FETCH var_name  { RootNode = NewAttr($2.token); }
          ;
select_with_parens : '(' SELECT select_list ')'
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
dotted_name : alias_part  { $$.list = NewList($1.token, true); }
            | dotted_name '.' alias_part  { $$.list = Append(this, $1.list, $2.token, $3.token); }
            ;
