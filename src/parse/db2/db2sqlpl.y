// The DB2 grammar's SQL PL statements: rules read after db2sql.y (see there
// for the values). The branches and loops take their bodies from
// proc_statement_list, whose items are the body's statements each with its
// ";"; a label before a loop is the loop's own (opt_label), and the
// statements that take no label have no opt_label, so a label before IF,
// CASE, ITERATE, LEAVE, SIGNAL, OPEN, FETCH, CLOSE, GOTO or a statement kept
// as its words is a syntax error. Builders in db2sqlplactions.h.
//
// RETURN ( query ) is a value, a query in parentheses (the primary
// expression): a query alone in parentheses is no fullselect, which needs
// SELECT, VALUES or a set operation, so the two never meet; RETURN SELECT
// ... and RETURN WITH ... are the query forms.

/* CALL */
call_stmt : CALL object_name                 { $$.node = CallStmt(this, $1.token, $2.name, nullptr, nullptr, nullptr); }
          | CALL object_name '(' expr_list ')'
                                             { $$.node = CallStmt(this, $1.token, $2.name, $3.token, $4.list, $5.token); }
          ;

/* the loops */
for_stmt : opt_label FOR ident AS select_stmt DO proc_statement_list END FOR opt_end_label
             { $$.node = ForStmt(this, $1.token, $2.token, $3.token, $4.token, TForCursor{}, $5.node, $6.token, $7.list, $8.token, $9.token, $10.token); }
         | opt_label FOR ident AS cursor_name CURSOR FOR select_stmt DO proc_statement_list END FOR opt_end_label
             { $$.node = ForStmt(this, $1.token, $2.token, $3.token, $4.token, TForCursor{$5.token, $6.token, nullptr, nullptr, $7.token}, $8.node, $9.token, $10.list, $11.token, $12.token, $13.token); }
         | opt_label FOR ident AS cursor_name CURSOR WITH HOLD FOR select_stmt DO proc_statement_list END FOR opt_end_label
             { $$.node = ForStmt(this, $1.token, $2.token, $3.token, $4.token, TForCursor{$5.token, $6.token, $7.token, $8.token, $9.token}, $10.node, $11.token, $12.list, $13.token, $14.token, $15.token); }
         ;
while_stmt : opt_label WHILE expr DO proc_statement_list END WHILE opt_end_label
               { $$.node = WhileNode<_TDb2WhileStmt>(this, $1.token, $2.token, $3.node, $4.token, $5.list, $6.token, $7.token, $8.token); }
           ;
repeat_stmt : opt_label REPEAT proc_statement_list UNTIL expr END REPEAT opt_end_label
                { $$.node = RepeatNode<_TDb2RepeatStmt>(this, $1.token, $2.token, $3.list, $4.token, $5.node, $6.token, $7.token, $8.token); }
            ;
loop_stmt : opt_label LOOP proc_statement_list END LOOP opt_end_label
              { $$.node = LoopNode<_TDb2LoopStmt>(this, $1.token, $2.token, $3.list, $4.token, $5.token, $6.token); }
          ;

/* IF */
if_stmt : IF expr THEN proc_statement_list opt_elseif_list opt_else END IF
            { $$.node = IfNode<_TDb2IfStmt>(this, $1.token, $2.node, $3.token, $4.list, $5.list, $6.node, $7.token, $8.token); }
        ;
opt_elseif_list : elseif_list
                | %empty                     { $$.list = nullptr; }
                ;
elseif_list : elseif_clause                  { $$.list = NewList($1.node, true); }
            | elseif_list elseif_clause      { $$.list = AppendToList($1.list, $2.node, true); }
            ;
elseif_clause : ELSEIF expr THEN proc_statement_list
                                             { $$.node = ElseIfNode<_TDb2ElseIf>(this, $1.token, $2.node, $3.token, $4.list); }
              ;
opt_else : ELSE proc_statement_list          { $$.node = ElsePart(this, $1.token, $2.list); }
         | %empty                            { $$.node = nullptr; }
         ;

/* CASE */
case_stmt : CASE simple_case_body END CASE   { $$.node = CaseStmt(this, $1.token, $2.node, $3.token, $4.token); }
          | CASE searched_case_body END CASE { $$.node = CaseStmt(this, $1.token, $2.node, $3.token, $4.token); }
          ;
simple_case_body : expr case_stmt_when_list opt_case_stmt_else
                     { $$.node = CaseBody<_TDb2SimpleCaseStatementWhenClause>(this, $1.node, $2.list, $3.node); }
                 ;
searched_case_body : case_stmt_when_list opt_case_stmt_else
                       { $$.node = CaseBody<_TDb2SearchedCaseStatementWhenClause>(this, nullptr, $1.list, $2.node); }
                   ;
case_stmt_when_list : case_stmt_when         { $$.list = NewList($1.node, true); }
                    | case_stmt_when_list case_stmt_when
                                             { $$.list = AppendToList($1.list, $2.node, true); }
                    ;
case_stmt_when : WHEN expr THEN proc_statement_list
                                             { $$.node = CaseWhen(this, $1.token, $2.node, $3.token, $4.list); }
               ;
opt_case_stmt_else : ELSE proc_statement_list
                                             { $$.node = ElsePart(this, $1.token, $2.list); }
                   | %empty                  { $$.node = nullptr; }
                   ;

/* transfers */
iterate_stmt : ITERATE label_name            { $$.node = Transfer<_TDb2IterateStmt>(this, $1.token, $2.token); } ;
leave_stmt : LEAVE label_name                { $$.node = Transfer<_TDb2LeaveStmt>(this, $1.token, $2.token); } ;
goto_stmt : GOTO label_name                  { $$.node = Transfer<_TDb2GotoStmt>(this, $1.token, $2.token); } ;
return_stmt : RETURN expr                    { $$.node = ReturnStmt(this, $1.token, $2.node, nullptr); }
            | RETURN with_select_stmt        { $$.node = ReturnStmt(this, $1.token, nullptr, $2.node); }
            | RETURN fullselect              { $$.node = ReturnStmt(this, $1.token, nullptr, $2.node); }
            ;

/* cursors */
close_stmt : CLOSE cursor_name               { $$.node = CloseStmt(this, $1.token, $2.token, nullptr, nullptr); }
           | CLOSE cursor_name WITH RELEASE  { $$.node = CloseStmt(this, $1.token, $2.token, $3.token, $4.token); }
           ;
open_stmt : OPEN cursor_name                 { $$.node = OpenStmt(this, $1.token, $2.token, nullptr, nullptr, nullptr, nullptr); }
          | OPEN cursor_name USING var_name_list
                                             { $$.node = OpenStmt(this, $1.token, $2.token, $3.token, $4.list, nullptr, nullptr); }
          | OPEN cursor_name USING DESCRIPTOR ident
                                             { $$.node = OpenStmt(this, $1.token, $2.token, $3.token, nullptr, $4.token, $5.token); }
          ;
fetch_stmt : FETCH cursor_name INTO var_name_list
               { $$.node = FetchStmt(this, $1.token, nullptr, $2.token, $3.token, $4.list, nullptr, nullptr, nullptr); }
           | FETCH cursor_name USING DESCRIPTOR ident
               { $$.node = FetchStmt(this, $1.token, nullptr, $2.token, nullptr, nullptr, $3.token, $4.token, $5.token); }
           | FETCH FROM cursor_name INTO var_name_list
               { $$.node = FetchStmt(this, $1.token, $2.token, $3.token, $4.token, $5.list, nullptr, nullptr, nullptr); }
           | FETCH FROM cursor_name USING DESCRIPTOR ident
               { $$.node = FetchStmt(this, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token, $5.token, $6.token); }
           ;

/* statements kept as their words, reduced as soon as their first words are
   read, with no lookahead: the collection reads the rest up to the ";" */
misc_stmt : REFRESH TABLE                    { $$.node = KeepWords(this, NewNode<_TDb2DummyStmt>(), $1.token, $2.token); }
          | CONNECT                          { $$.node = KeepWords(this, NewNode<_TDb2DummyStmt>(), nullptr, $1.token); }
          | TERMINATE                        { $$.node = KeepWords(this, NewNode<_TDb2DummyStmt>(), nullptr, $1.token); }
          | EXECUTE                          { $$.node = KeepWords(this, NewNode<_TDb2DummyStmt>(), nullptr, $1.token); }
          | PREPARE                          { $$.node = KeepWords(this, NewNode<_TDb2DummyStmt>(), nullptr, $1.token); }
          ;
