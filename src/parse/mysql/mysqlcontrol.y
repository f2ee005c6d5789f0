// The MySQL grammar's control statements (IF, CASE, LOOP, REPEAT and
// WHILE): rules read after mysqlroutines.y, whose proc_stmt_list gives
// every branch and body its statements (one or more, each with its ";").
// Builders in mysqlcontrolactions.h.
//
// A label stands only before a loop: the labelled and the unlabelled form
// are rules of their own, so that an end label is read only after a
// labelled loop (and an identifier after END LOOP of an unlabelled one is a
// syntax error). The end label is not matched against the begin label.
//
// The CASE statement ends with END IF or END CASE, its closing words kept
// as written; the CASE expression (mysqlexpr.y) shares its operand rule.

control_stmt : if_stmt
             | case_stmt
             | loop_stmt
             | repeat_stmt
             | while_stmt
             ;

/* IF */
if_stmt : IF expr THEN proc_stmt_list opt_elseif_list opt_else_stmts END IF
            { $$.node = IfNode<_TMySQLIfStmt>(this, $1.token, $2.node, $3.token, $4.list, $5.list, $6.node, $7.token, $8.token); }
        ;
opt_elseif_list : elseif_list
                | %empty                     { $$.list = nullptr; }
                ;
elseif_list : elseif_clause                  { $$.list = NewList($1.node, true); }
            | elseif_list elseif_clause      { $$.list = AppendToList($1.list, $2.node, true); }
            ;
elseif_clause : ELSEIF expr THEN proc_stmt_list
                                             { $$.node = ElseIfNode<_TMySQLElseIf>(this, $1.token, $2.node, $3.token, $4.list); }
              ;
opt_else_stmts : ELSE proc_stmt_list         { $$.node = ElsePart(this, $1.token, $2.list); }
               | %empty                      { $$.node = nullptr; }
               ;

/* CASE */
case_stmt : CASE opt_case_operand case_stmt_when_list opt_else_stmts END IF
              { $$.node = CaseStmt(this, $1.token, $2.node, $3.list, $4.node, $5.token, $6.token); }
          | CASE opt_case_operand case_stmt_when_list opt_else_stmts END CASE
              { $$.node = CaseStmt(this, $1.token, $2.node, $3.list, $4.node, $5.token, $6.token); }
          ;
case_stmt_when_list : case_stmt_when         { $$.list = NewList($1.node, true); }
                    | case_stmt_when_list case_stmt_when
                                             { $$.list = AppendToList($1.list, $2.node, true); }
                    ;
case_stmt_when : WHEN expr THEN proc_stmt_list
                                             { $$.node = CaseStmtWhen(this, $1.token, $2.node, $3.token, $4.list); }
               ;

/* the loops */
loop_stmt : LOOP proc_stmt_list END LOOP
              { $$.node = LoopNode<_TMySQLLoopStmt>(this, nullptr, $1.token, $2.list, $3.token, $4.token, nullptr); }
          | LABEL_TOKEN LOOP proc_stmt_list END LOOP opt_ident
              { $$.node = LoopNode<_TMySQLLoopStmt>(this, $1.token, $2.token, $3.list, $4.token, $5.token, $6.token); }
          ;
repeat_stmt : REPEAT proc_stmt_list UNTIL expr END REPEAT
                { $$.node = RepeatNode<_TMySQLRepeatStmt>(this, nullptr, $1.token, $2.list, $3.token, $4.node, $5.token, $6.token, nullptr); }
            | LABEL_TOKEN REPEAT proc_stmt_list UNTIL expr END REPEAT opt_ident
                { $$.node = RepeatNode<_TMySQLRepeatStmt>(this, $1.token, $2.token, $3.list, $4.token, $5.node, $6.token, $7.token, $8.token); }
            ;
while_stmt : WHILE expr DO proc_stmt_list END WHILE
               { $$.node = WhileNode<_TMySQLWhileStmt>(this, nullptr, $1.token, $2.node, $3.token, $4.list, $5.token, $6.token, nullptr); }
           | LABEL_TOKEN WHILE expr DO proc_stmt_list END WHILE opt_ident
               { $$.node = WhileNode<_TMySQLWhileStmt>(this, $1.token, $2.token, $3.node, $4.token, $5.list, $6.token, $7.token, $8.token); }
           ;
