// A root over the MySQL grammar's expressions, primaries, calls, names and
// literals and data types (mysqlexpr.y, mysqlnames.y, mysqltypes.y), read
// between mysqltokens.y and those files: a leading keyword tells what the
// rest of the text is; a word
// that follows an expression elsewhere may end a WHERE (LIMIT) expression or
// a DEFAULT value. The query
// the expressions take from the statement grammar stands in small: a
// subquery is ( SELECT items ), in as many parentheses as written.
%name MySQLExprTest
%class lz::test::TMySQLExprTestParser
%include "support/mysqlexprtestparser.h"
%include "nodes/u_parsenodes.h"
%start test_root
// The shift/reduce conflicts are those of mysqlexpr.y (see there), each
// settled by the shift: the special call words before "(" and CURRENT
// before TIMESTAMP (13), TRIM's side words (36), ")" closing IN's one
// parenthesised operand or a subquery in more parentheses (2). The column
// root adds the two of a DEFAULT after TIMESTAMP or after one of its
// options: the shift makes it a further TIMESTAMP option, never the
// column's default (2).
%expect 53
%expect-rr 0
%%
test_root : WHERE expr  { RootNode = $2.node; }
          | SELECT item_list  { RootNode = $2.list; }
          | DEFAULT bound_expr  { RootNode = $2.node; }
          | DEFAULT bound_expr follow_word  { RootNode = $2.node; }
          | LIMIT expr follow_word  { RootNode = $2.node; }
          | FROM qualified_name  { RootNode = $2.name; }
          | VALUES literal  { RootNode = $2.node; }
          | GROUP name_list  { RootNode = $2.list; }
          | ON ident  { RootNode = NewAttr($2.token); }
          | INTO alias_ident  { RootNode = NewAttr($2.token); }
          | CREATE type_ident  { RootNode = NewAttr($2.token); }
          | DROP param_name  { RootNode = NewAttr($2.token); }
          | ALTER condition_name  { RootNode = NewAttr($2.token); }
          | UPDATE cursor_name  { RootNode = NewAttr($2.token); }
          | DELETE opt_ident  { RootNode = $2.token != nullptr ? NewAttr($2.token) : nullptr; }
          | TABLE data_type  { RootNode = $2.type; }
          | COLUMN column  { RootNode = $2.option; }
          ;
// A column as a table definition writes it, in small: its name, its type
// and at most NOT NULL and a DEFAULT value. The carrier holds the name in
// Slot1, the type in Node1 and the DEFAULT value in Node2.
column : ident data_type column_tail
           {
             auto* d = NewNode<TLz_DummyNode>();
             d->SetSlots($1.token);
             d->Node1 = $2.type;
             d->Node2 = $3.node;
             $$.option = d;
           }
       ;
column_tail : %empty  { $$.node = nullptr; }
            | NOT NULL  { $$.node = nullptr; }
            | DEFAULT bound_expr  { $$.node = $2.node; }
            | NOT NULL DEFAULT bound_expr  { $$.node = $4.node; }
            ;
// Words that follow an expression or a DEFAULT value elsewhere in the
// grammar (a CASE, a join, a column definition, a loop, GROUP_CONCAT).
follow_word : THEN | JOIN | FULL | DEFAULT | COMMENT | AFTER | FIRST | DO | LEFT | RIGHT
            | SEPARATOR | NULL
            ;
// An item with its alias: the alias is the expression's separator-free
// second part, enough to tell an alias word from an operator.
item_list : item  { $$.list = NewList($1.node, true); }
          | item_list ',' item  { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
item : item_expr
     | item_expr alias_ident  { $$.node = NewExpression(Expr_Other, $2.token, $1.node, nullptr); }
     ;
subquery : '(' SELECT item_list ')'
             {
               auto* s = NewNode<TLz_SelectStmt>();
               s->SelectToken = $2.token;
               s->AddKeywordToken($2.token);
               s->SelectList = $3.list;
               s->EncloseInParentheses($1.token, $4.token);
               $$.node = s;
             }
         | '(' subquery ')'
             {
               KindCast<TLz_SelectStmt>($2.node)->EncloseInParentheses($1.token, $3.token);
               $$.node = $2.node;
             }
         ;
