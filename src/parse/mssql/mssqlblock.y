// The SQL Server grammar's blocks and control flow: BEGIN ... END, TRY and
// CATCH blocks, IF ... ELSE (with the trigger test IF UPDATE(column)),
// WHILE, RETURN, BREAK, CONTINUE, GOTO, labels, GO, USE and PRINT: rules
// that follow those of mssqlexpr.y. Each statement here is an alternative
// of stmt in mssqlsql.y, GO one of stmt_batch_level; the builders the
// actions call are in mssqlblockactions.h.
//
// Conflicts these rules bring (28, each settled by the shift, which is the
// intended reading):
// - ELSE after IF c IF d s belongs to the inner IF, in the plain and the
//   UPDATE() form (2);
// - a ";" after a statement in a branch or a block is that statement's
//   terminator; after the last branch of an IF or WHILE the IF's action
//   moves it onto the IF, so that it ends the IF either way (1);
// - RETURN followed by "(" or SELECT returns that value or query; it is
//   not a bare RETURN before a statement that starts so (2);
// - statements in a block or a branch follow one another without ";", and
//   the next one may begin with "(" (a parenthesised query) or WITH (a
//   query with common table expressions). Where the statement before could
//   go on with that token, it does: a name, a type word, a postfix
//   operator, FOR XML RAW or PATH, ROOT or XMLSCHEMA, a table name or a
//   trailing select-list comma before "(" (17), and WITH after a table
//   name, a TABLESAMPLE, a GROUP BY list or OPENXML's ")" (6). Write ";"
//   between such statements to part them.

// The ";" after BEGIN, TRY or CATCH is written out in each form rather than
// made optional by an empty rule: the state right after BEGIN must shift
// the error token, so that a statement no rule reads as the first of a
// block is an error statement of the block.
block_stmt
    : BEGIN stmt_list END
        { $$.node = Block(this, $1.token, nullptr, nullptr, $2.list, $3.token, nullptr, false); }
    | BEGIN BEGIN_SEMICOLON stmt_list END
        { $$.node = Block(this, $1.token, nullptr, $2.token, $3.list, $4.token, nullptr, false); }
    | BEGIN END
        { $$.node = Block(this, $1.token, nullptr, nullptr, nullptr, $2.token, nullptr, false); }
    | BEGIN BEGIN_SEMICOLON END
        { $$.node = Block(this, $1.token, nullptr, $2.token, nullptr, $3.token, nullptr, false); }
    | BEGIN TRY stmt_list END TRY
        { $$.node = Block(this, $1.token, $2.token, nullptr, $3.list, $4.token, $5.token, false); }
    | BEGIN TRY BEGIN_SEMICOLON stmt_list END TRY
        { $$.node = Block(this, $1.token, $2.token, $3.token, $4.list, $5.token, $6.token, false); }
    | BEGIN TRY END TRY
        { $$.node = Block(this, $1.token, $2.token, nullptr, nullptr, $3.token, $4.token, false); }
    | BEGIN TRY BEGIN_SEMICOLON END TRY
        { $$.node = Block(this, $1.token, $2.token, $3.token, nullptr, $4.token, $5.token, false); }
    | BEGIN CATCH stmt_list END CATCH
        { $$.node = Block(this, $1.token, $2.token, nullptr, $3.list, $4.token, $5.token, true); }
    | BEGIN CATCH BEGIN_SEMICOLON stmt_list END CATCH
        { $$.node = Block(this, $1.token, $2.token, $3.token, $4.list, $5.token, $6.token, true); }
    | BEGIN CATCH END CATCH
        { $$.node = Block(this, $1.token, $2.token, nullptr, nullptr, $3.token, $4.token, true); }
    | BEGIN CATCH BEGIN_SEMICOLON END CATCH
        { $$.node = Block(this, $1.token, $2.token, $3.token, nullptr, $4.token, $5.token, true); }
    ;
stmt_list : stmt_in_block  { $$.list = NewList($1.node, false); }
          | stmt_list stmt_in_block  { $$.list = AppendToList($1.list, $2.node, false); }
          ;

if_stmt
    : IF expr stmt_in_block
        { $$.node = IfElse(this, $1.token, $2.node, nullptr, $3.node, nullptr, nullptr, false); }
    | IF expr stmt_in_block ELSE stmt_in_block
        { $$.node = IfElse(this, $1.token, $2.node, nullptr, $3.node, $4.token, $5.node, false); }
    | IF update_test stmt_in_block
        { $$.node = IfElse(this, $1.token, nullptr, $2.node, $3.node, nullptr, nullptr, false); }
    | IF update_test stmt_in_block ELSE stmt_in_block
        { $$.node = IfElse(this, $1.token, nullptr, $2.node, $3.node, $4.token, $5.node, false); }
    ;
while_stmt : WHILE expr stmt_in_block
               { $$.node = IfElse(this, $1.token, $2.node, nullptr, $3.node, nullptr, nullptr, true); }
           ;
// AND and OR of equal rank, grouped to the left in source order.
update_test
    : update_call
    | NOT update_call  { $$.node = NotUpdate(this, $1.token, $2.node); }
    | update_test AND update_call  { $$.node = NewExpression(Expr_AND, $2.token, $1.node, $3.node); }
    | update_test OR update_call  { $$.node = NewExpression(Expr_OR, $2.token, $1.node, $3.node); }
    | update_test AND NOT update_call
        { $$.node = NewExpression(Expr_AND, $2.token, $1.node, NotUpdate(this, $3.token, $4.node)); }
    | update_test OR NOT update_call
        { $$.node = NewExpression(Expr_OR, $2.token, $1.node, NotUpdate(this, $3.token, $4.node)); }
    ;
update_call : UPDATE '(' ident ')'  { $$.node = UpdateCall(this, $1.token, $2.token, $3.token, $4.token); } ;

return_stmt : RETURN  { $$.node = ReturnStmt(this, $1.token, nullptr); }
            | RETURN expr  { $$.node = ReturnStmt(this, $1.token, $2.node); }
            | RETURN select_stmt  { $$.node = ReturnStmt(this, $1.token, Subquery(this, $2.node)); }
            ;
continue_stmt : CONTINUE  { $$.node = FlowStmt(this, nkMssqlContinue, $1.token); } ;
break_stmt : BREAK  { $$.node = FlowStmt(this, nkMssqlBreak, $1.token); } ;
goto_stmt : GOTO ident  { $$.node = FlowStmt(this, nkMssqlGoTo, $1.token, $2.token); } ;
label_stmt : LABEL_TOKEN  { $$.node = FlowStmt(this, nkMssqlLabel, $1.token); } ;
go_stmt : GO  { $$.node = GoStmt(this, $1.token); } ;
use_stmt : USE  { $$.node = UseStmt(this, $1.token, nullptr); }
         | USE ident  { $$.node = UseStmt(this, $1.token, $2.token); }
         ;
print_stmt : PRINT value_list  { $$.node = PrintStmt(this, $1.token, $2.list); } ;
