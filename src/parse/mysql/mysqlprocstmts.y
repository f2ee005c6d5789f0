// The MySQL grammar's simple body statements (DECLARE, SET, RETURN, the
// cursor statements, ITERATE and LEAVE, and those kept as their tokens):
// rules read after mysqlroutines.y. Builders in mysqlprocactions.h; the
// statements kept as their tokens are raw_stmt of mysqlsql.y.
//
// Values: a statement node in the node slot; a name, a keyword and a
// handler's type in the token slot; a condition value (a carrier of its
// words) and the DEFAULT clause in the option slot; the values of a handler
// in the list slot.
// RETURN stands at script level and in every body.
sql_stmt : return_stmt ;

// The statements only a body holds: a DECLARE before all, as a procedure's
// statement; the cursor and jump statements in a function's too.
proc_simple_stmt : declare_stmt
                 | cursor_jump_stmt
                 | fetch_stmt
                 ;

return_stmt : RETURN expr                    { $$.node = ReturnStatement(this, $1.token, $2.node); } ;

cursor_jump_stmt : OPEN ident                { $$.node = JumpStatement(this, $1.token, $2.token); }
                 | CLOSE ident               { $$.node = JumpStatement(this, $1.token, $2.token); }
                 | ITERATE ident             { $$.node = JumpStatement(this, $1.token, $2.token); }
                 | LEAVE ident               { $$.node = JumpStatement(this, $1.token, $2.token); }
                 ;

// FETCH NEXT needs FROM.
fetch_stmt : FETCH ident INTO name_list
               { $$.node = FetchStatement(this, $1.token, nullptr, nullptr, $2.token, $3.token, $4.list); }
           | FETCH FROM ident INTO name_list
               { $$.node = FetchStatement(this, $1.token, nullptr, $2.token, $3.token, $4.token, $5.list); }
           | FETCH NEXT FROM ident INTO name_list
               { $$.node = FetchStatement(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.list); }
           ;

// The four forms, told apart by the word after the names: a type, CONDITION,
// CURSOR, or HANDLER after CONTINUE or EXIT.
declare_stmt : DECLARE name_list data_type opt_default_clause
                 { $$.node = DeclareVariables(this, $1.token, $2.list, $3.type, $4.option); }
             | DECLARE condition_name CONDITION FOR condition_decl_value
                 { $$.node = DeclareCondition(this, $1.token, $2.token, $3.token, $4.token, $5.option); }
             | DECLARE cursor_name CURSOR FOR query
                 { $$.node = DeclareCursor(this, $1.token, $2.token, $3.token, $4.token, $5.node); }
             | DECLARE handler_type HANDLER FOR condition_value_list sql_stmt
                 { $$.node = DeclareHandler(this, $1.token, $2.token, $3.token, $4.token, $5.list, $6.node); }
             ;
handler_type : CONTINUE
             | EXIT
             ;
condition_value_list : condition_value       { $$.list = NewList($1.option, true); }
                     | condition_value_list ',' condition_value
                                             { $$.list = Append(this, $1.list, $2.token, $3.option); }
                     ;
// SQLWARNING and SQLEXCEPTION come as names.
condition_value : condition_decl_value
                | condition_name             { $$.option = Words(this, $1.token); }
                | NOT FOUND                  { $$.option = Words(this, $1.token, $2.token); }
                ;
condition_decl_value : SQLSTATE string_literal
                                             { $$.option = Words(this, $1.token, $2.token); }
                     | SQLSTATE VALUE string_literal
                                             { $$.option = Words(this, $1.token, $2.token, $3.token); }
                     | int_literal           { $$.option = Words(this, $1.token); }
                     ;
opt_default_clause : DEFAULT expr            { $$.option = DefaultClause(this, $1.token, $2.node); }
                   | %empty                  { $$.option = nullptr; }
                   ;
