// A root over the DB2 grammar's expressions, names, constants, data types,
// columns and constraints (db2expr.y, db2names.y, db2columns.y), read
// between db2tokens.y and those files: a leading keyword tells which of them the rest of the text is. The
// rules db2expr.y takes from the query and table grammars are small
// stand-ins here: a query is ( SELECT list ), ORDER BY a list of
// expressions, a dotted alias is words joined by ".", a list of columns is
// names joined by ",", and a view's columns are such a list in parentheses.
%name Db2ExprTest
%class lz::test::TDb2ExprTestParser
%include "support/db2exprtestparser.h"
%include "nodes/u_parsenodes.h"
%start test_root
// The shift/reduce conflicts, each settled by the shift:
// - a word that opens a form is read so before any token that may go on
//   from a name: BOTH, LEADING or TRAILING first in TRIM ( ... ) and
//   INTEGER first in GENERATED ALWAYS AS ( ... ) (27 each, 108);
// - after a name, a constant, a call or a parenthesised expression in a
//   select item, a duration word (DAY, DAYS, MONTH ...; twelve of them are
//   also alias words) makes a labeled duration, not an alias (49; the one
//   more is ")" after "(" name in a CHECK, which closes the parenthesised
//   name of a functional dependency: CHECK ((c) > 0) is an error, CHECK
//   (c > 0) is not);
// - after a postfix '%', '^' or OP_TOKEN in expr and arith_expr, a word that
//   may be a name and has no level of its own (ORDER, THEN, ROWS, ESCAPE,
//   RANGE and, after a DEFAULT value, the words that begin a column option)
//   is the right operand of the infix form (54);
// - EXTRACT, TRIM and TREAT before "(" are the built-in forms, NEXT and
//   PREVIOUS before VALUE the sequence values, a host variable before
//   INDICATOR a constant with its indicator, not an alias (6);
// - ESCAPE after a LIKE or NOT LIKE pattern belongs to that LIKE (2);
// - ")" after IN ( expr closes one parenthesised operand, not a list of
//   one (1);
// - in a column's options: a word after WITH DEFAULT that may begin a value
//   is the default value (8); REFERENCES and LOGGED after the column name
//   begin their options, not a type of that name (7); NOT after a CHECK or
//   REFERENCES option begins NOT ENFORCED, so NOT NULL is written before
//   them (3).
%expect 238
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
          | CREATE column_def  { RootNode = $2.node; }
          | ALTER table_constraint  { RootNode = $2.node; }
          | DROP constraint_alter_attributes  { RootNode = $2.node; }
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
table_name_list : object_name  { $$.list = NewList($1.name, true); }
                | table_name_list ',' object_name  { $$.list = Append(this, $1.list, $2.token, $3.name); }
                ;
opt_view_columns : '(' table_name_list ')'  { $$.node = ListCarrier(this, $1.token, $2.list, $3.token); }
                 | %empty  { $$.node = nullptr; }
                 ;
dotted_name : alias_part  { $$.list = NewList($1.token, true); }
            | dotted_name '.' alias_part  { $$.list = Append(this, $1.list, $2.token, $3.token); }
            ;
