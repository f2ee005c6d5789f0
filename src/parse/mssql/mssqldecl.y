// The SQL Server grammar's variables, cursors and calls: DECLARE of
// variables, table variables and cursors; SET of a variable, a property,
// a cursor variable or an option; FETCH, OPEN, CLOSE and DEALLOCATE;
// EXECUTE of a module or of strings, EXECUTE AS and REVERT: rules that
// follow those of mssqlblock.y. Each statement here is an alternative of
// stmt in mssqlsql.y; the builders the actions call are in
// mssqldeclactions.h, the parameters of a call are those of INSERT ...
// EXECUTE (mssqldml.y).
//
// Conflicts these rules bring (4, each settled by the shift, which is the
// intended reading): WITH after a call (EXEC p ..., EXEC @r = p ...), after
// EXECUTE AS ... = 'name' and after REVERT goes on with the statement's own
// WITH RECOMPILE, WITH NO REVERT, WITH COOKIE ...; a query with common table
// expressions right after one of these in a block needs the ";" before it.

/* ---- DECLARE */
declare_stmt
    : DECLARE declare_var_list
        { $$.node = DeclareVariables(this, $1.token, $2.list); }
    | DECLARE cursor_name CURSOR FOR select_or_cte_query
        { $$.node = DeclareCursor(this, $1.token, $2.token, nullptr, $3.token, nullptr, $4.token, $5.node); }
    | DECLARE cursor_name INSENSITIVE CURSOR FOR select_or_cte_query
        { $$.node = DeclareCursor(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.token, $6.node); }
    | DECLARE cursor_name SCROLL CURSOR FOR select_or_cte_query
        { $$.node = DeclareCursor(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.token, $6.node); }
    | DECLARE cursor_name CURSOR cursor_option_list FOR select_or_cte_query
        { $$.node = DeclareCursor(this, $1.token, $2.token, nullptr, $3.token, $4.list, $5.token, $6.node); }
    ;
select_or_cte_query : cte_select_stmt | query_expr ;
declare_var_list : declare_var  { $$.list = NewList($1.node, true); }
                 | declare_var_list ',' declare_var  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                 ;
declare_var
    : SQLVAR_TOKEN data_type
        { $$.node = DeclareVar(this, $1.token, nullptr, $2.type, nullptr, nullptr); }
    | SQLVAR_TOKEN AS data_type
        { $$.node = DeclareVar(this, $1.token, $2.token, $3.type, nullptr, nullptr); }
    | SQLVAR_TOKEN data_type '=' expr
        { $$.node = DeclareVar(this, $1.token, nullptr, $2.type, $3.token, $4.node); }
    | SQLVAR_TOKEN AS data_type '=' expr
        { $$.node = DeclareVar(this, $1.token, $2.token, $3.type, $4.token, $5.node); }
    | SQLVAR_TOKEN TABLE '(' table_element_list ')'
        { $$.node = DeclareTableVar(this, $1.token, nullptr, $2.token, $3.token, $4.list, $5.token); }
    | SQLVAR_TOKEN AS TABLE '(' table_element_list ')'
        { $$.node = DeclareTableVar(this, $1.token, $2.token, $3.token, $4.token, $5.list, $6.token); }
    | cursor_name data_type
        { $$.node = DeclareVar(this, $1.token, nullptr, $2.type, nullptr, nullptr); }
    | cursor_name AS data_type
        { $$.node = DeclareVar(this, $1.token, $2.token, $3.type, nullptr, nullptr); }
    ;

/* ---- SET */
set_stmt
    : SET SQLVAR_TOKEN assign_op expr
        { $$.node = SetVariable(this, $1.token, NewAttr($2.token), $3.token, $4.node); }
    | SET SQLVAR_TOKEN '.' property_name assign_op expr
        { $$.node = SetVariable(this, $1.token, Dotted(this, $2.token, $3.token, MemberName($4.token)), $5.token, $6.node); }
    | SET SQLVAR_TOKEN assign_op CURSOR opt_cursor_scope opt_cursor_scroll opt_cursor_type opt_cursor_lock opt_type_warning FOR query_expr
        { $$.node = SetCursor(this, $1.token, NewAttr($2.token), $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token, $11.node); }
    | SET set_option_word
        {
          auto* s = NewNode<_TMssqlSet>();
          Kws(s, $1.token, $2.token);
          // The option's value, whatever its form, is kept as its words.
          CollectRawTokens(s, $2.token);
          s->SetKind = kMssqlSetOption;
          $$.node = s;
        }
    | SET SQLVAR_TOKEN '.' xml_method_name '(' string_const ')'
        { $$.node = SetMethodCall(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token); }
    ;
// "=", a compound assignment (+=, -=, ...) or "*=", which the lexer codes
// as the outer-join operator.
assign_op : '=' | OP_TOKEN | LEFT_OUTER_EQ ;
// The options named by a keyword of their own beside those named by a word.
set_option_word : ident | IDENTITY_INSERT | ROWCOUNT | TEXTSIZE | STATISTICS | OFFSETS ;
opt_cursor_scope : LOCAL | GLOBAL | %empty  { $$.token = nullptr; } ;
opt_cursor_scroll : FORWARD_ONLY | SCROLL | %empty  { $$.token = nullptr; } ;
opt_cursor_type : STATIC | KEYSET | DYNAMIC | FAST_FORWARD | %empty  { $$.token = nullptr; } ;
opt_cursor_lock : READ_ONLY | SCROLL_LOCKS | OPTIMISTIC | %empty  { $$.token = nullptr; } ;
opt_type_warning : TYPE_WARNING | %empty  { $$.token = nullptr; } ;

/* ---- cursors */
fetch_stmt
    : FETCH fetch_orientation cursor_name opt_fetch_into
        { $$.node = Fetch(this, $1.token, $2.node, nullptr, $3.token, false, $4.node); }
    | FETCH fetch_orientation SQLVAR_TOKEN opt_fetch_into
        { $$.node = Fetch(this, $1.token, $2.node, nullptr, $3.token, true, $4.node); }
    | FETCH fetch_orientation GLOBAL cursor_name opt_fetch_into
        { $$.node = Fetch(this, $1.token, $2.node, $3.token, $4.token, false, $5.node); }
    | FETCH cursor_name opt_fetch_into
        { $$.node = Fetch(this, $1.token, nullptr, nullptr, $2.token, false, $3.node); }
    | FETCH SQLVAR_TOKEN opt_fetch_into
        { $$.node = Fetch(this, $1.token, nullptr, nullptr, $2.token, true, $3.node); }
    | FETCH GLOBAL cursor_name opt_fetch_into
        { $$.node = Fetch(this, $1.token, nullptr, $2.token, $3.token, false, $4.node); }
    ;
fetch_orientation
    : NEXT FROM  { $$.node = FetchOrientation(this, kFetchNext, $1.token, nullptr, $2.token); }
    | PRIOR FROM  { $$.node = FetchOrientation(this, kFetchPrior, $1.token, nullptr, $2.token); }
    | FIRST FROM  { $$.node = FetchOrientation(this, kFetchFirst, $1.token, nullptr, $2.token); }
    | LAST FROM  { $$.node = FetchOrientation(this, kFetchLast, $1.token, nullptr, $2.token); }
    | FROM  { $$.node = FetchOrientation(this, kFetchFrom, nullptr, nullptr, $1.token); }
    | ABSOLUTE int_const FROM  { $$.node = FetchOrientation(this, kFetchAbsolute, $1.token, $2.token, $3.token); }
    | ABSOLUTE SQLVAR_TOKEN FROM  { $$.node = FetchOrientation(this, kFetchAbsolute, $1.token, $2.token, $3.token); }
    | RELATIVE int_const FROM  { $$.node = FetchOrientation(this, kFetchRelative, $1.token, $2.token, $3.token); }
    | RELATIVE SQLVAR_TOKEN FROM  { $$.node = FetchOrientation(this, kFetchRelative, $1.token, $2.token, $3.token); }
    ;
opt_fetch_into : INTO column_or_var_list  { $$.node = FetchInto(this, $1.token, $2.list); }
               | %empty  { $$.node = nullptr; }
               ;
open_stmt
    : OPEN cursor_name  { $$.node = CursorStmt(this, nkMssqlOpen, $1.token, nullptr, nullptr, $2.token, false); }
    | OPEN SQLVAR_TOKEN  { $$.node = CursorStmt(this, nkMssqlOpen, $1.token, nullptr, nullptr, $2.token, false); }
    | OPEN GLOBAL cursor_name  { $$.node = CursorStmt(this, nkMssqlOpen, $1.token, $2.token, nullptr, $3.token, false); }
    ;
close_stmt
    : CLOSE cursor_name  { $$.node = CursorStmt(this, nkMssqlClose, $1.token, nullptr, nullptr, $2.token, false); }
    | CLOSE SQLVAR_TOKEN  { $$.node = CursorStmt(this, nkMssqlClose, $1.token, nullptr, nullptr, $2.token, false); }
    | CLOSE GLOBAL cursor_name  { $$.node = CursorStmt(this, nkMssqlClose, $1.token, $2.token, nullptr, $3.token, false); }
    ;
deallocate_stmt
    : DEALLOCATE cursor_name
        { $$.node = CursorStmt(this, nkMssqlDeallocate, $1.token, nullptr, nullptr, $2.token, false); }
    | DEALLOCATE CURSOR cursor_name
        { $$.node = CursorStmt(this, nkMssqlDeallocate, $1.token, nullptr, $2.token, $3.token, false); }
    | DEALLOCATE GLOBAL cursor_name
        { $$.node = CursorStmt(this, nkMssqlDeallocate, $1.token, $2.token, nullptr, $3.token, false); }
    | DEALLOCATE SQLVAR_TOKEN
        { $$.node = CursorStmt(this, nkMssqlDeallocate, $1.token, nullptr, nullptr, $2.token, true); }
    | DEALLOCATE GLOBAL SQLVAR_TOKEN
        { $$.node = CursorStmt(this, nkMssqlDeallocate, $1.token, $2.token, nullptr, $3.token, true); }
    ;

/* ---- EXECUTE */
exec_keyword : EXECUTE | EXEC ;
execute_stmt
    : exec_keyword exec_module opt_exec_params
        { $$.node = ExecProcedure(this, $1.token, nullptr, nullptr, $2.node, $3.list); }
    | exec_keyword exec_module opt_exec_params exec_as_context opt_at_server
        { $$.node = WithAtServer(WithAsContext(ExecProcedure(this, $1.token, nullptr, nullptr, $2.node, $3.list), $4.node), $5.node); }
    | exec_keyword exec_module opt_exec_params at_server
        { $$.node = WithAtServer(ExecProcedure(this, $1.token, nullptr, nullptr, $2.node, $3.list), $4.node); }
    | exec_keyword SQLVAR_TOKEN '=' exec_module opt_exec_params
        { $$.node = ExecProcedure(this, $1.token, $2.token, $3.token, $4.node, $5.list); }
    | exec_keyword exec_module opt_exec_params WITH RECOMPILE
        { $$.node = WithRecompile(ExecProcedure(this, $1.token, nullptr, nullptr, $2.node, $3.list), $4.token, $5.token); }
    | exec_keyword SQLVAR_TOKEN '=' exec_module opt_exec_params WITH RECOMPILE
        { $$.node = WithRecompile(ExecProcedure(this, $1.token, $2.token, $3.token, $4.node, $5.list), $6.token, $7.token); }
    | exec_keyword '(' exec_string_list ')' opt_at_server
        { $$.node = WithAtServer(ExecString(this, $1.token, $2.token, $3.list, $4.token), $5.node); }
    ;
exec_module : qualified_name  { $$.node = ExecModule(this, $1.name, nullptr); }
            | SQLVAR_TOKEN  { $$.node = ExecModule(this, nullptr, $1.token); }
            ;
opt_exec_params : exec_param_list
                | %empty  { $$.list = nullptr; }
                ;
exec_string_list : exec_string_part  { $$.list = NewList($1.token, true); }
                 | exec_string_list '+' exec_string_part  { $$.list = Append(this, $1.list, $2.token, $3.token); }
                 ;
exec_string_part : SQLVAR_TOKEN | string_const | ident ;
exec_as_context
    : AS string_const  { $$.node = ExecAsContext(this, $1.token, nullptr, nullptr, $2.token); }
    | AS LOGIN '=' string_const  { $$.node = ExecAsContext(this, $1.token, $2.token, $3.token, $4.token); }
    | AS USER '=' string_const  { $$.node = ExecAsContext(this, $1.token, $2.token, $3.token, $4.token); }
    ;
opt_at_server : at_server
              | %empty  { $$.node = nullptr; }
              ;
at_server : AT ident  { $$.node = AtServer(this, $1.token, $2.token); } ;

/* ---- EXECUTE AS, REVERT */
execute_as_stmt
    : exec_keyword AS execute_as_principal
        { $$.node = ExecuteAs(this, $1.token, $2.token, $3.token, nullptr, nullptr); }
    | exec_keyword AS execute_as_principal '=' string_const
        { $$.node = ExecuteAs(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
    | exec_keyword AS execute_as_principal '=' string_const WITH NO REVERT
        {
          _TMssqlExecuteAs* e = ExecuteAs(this, $1.token, $2.token, $3.token, $4.token, $5.token);
          e->WithToken = $6.token;
          e->NoToken = $7.token;
          e->RevertToken = $8.token;
          $$.node = e;
        }
    | exec_keyword AS execute_as_principal '=' string_const WITH ident INTO SQLVAR_TOKEN
        {
          _TMssqlExecuteAs* e = ExecuteAs(this, $1.token, $2.token, $3.token, $4.token, $5.token);
          e->WithToken = $6.token;
          e->CookieToken = $7.token;
          e->IntoToken = $8.token;
          e->CookieVariableToken = $9.token;
          $$.node = e;
        }
    ;
// CALLER, SELF, OWNER (words), LOGIN and USER.
execute_as_principal : IDENT_TOKEN | USER | LOGIN ;
revert_stmt : REVERT  { $$.node = Revert(this, $1.token, nullptr, nullptr, nullptr, nullptr); }
            | REVERT WITH ident '=' SQLVAR_TOKEN
                { $$.node = Revert(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
            ;
