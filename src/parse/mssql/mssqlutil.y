// The SQL Server grammar's security, transaction and utility statements:
// GRANT, BEGIN/COMMIT/ROLLBACK/SAVE TRANSACTION, RAISERROR, the DROP
// statements, TRUNCATE TABLE, UPDATE STATISTICS, the statements held as
// their tokens, and the RETURNING clause of INSERT, UPDATE and DELETE.
// Rules that follow those of mssqlblock.y; each statement here is an
// alternative of stmt in mssqlsql.y. The builders the actions call are in
// mssqlutilactions.h.
//
// A statement held as its tokens (DBCC, RESTORE, the stubs, DROP of other
// object kinds, ...) is reduced right after its first words, without a
// lookahead, and its action hands the rest of the statement's tokens to the
// raw-token collector, which leaves the ";" or the next statement's first
// word to be read.
//
// Conflicts these rules bring (7), each settled by the shift, which is the
// intended reading:
// - WITH after GRANT's grantees (in its three object forms), after BEGIN
//   TRAN [name], after RAISERROR's ")" and after the index list of DROP
//   INDEX opens that statement's WITH part rather than a query with a WITH
//   clause that follows: write ";" between them (6);
// - "(" after RAISERROR number starts its first value, not a parenthesised
//   query that follows (1).

/* ---- GRANT */
grant_stmt
    : GRANT ALL TO qualified_name_list
        { $$.node = Grant(this, kGrantStatementPermissions, $1.token, $2.token, nullptr, nullptr, nullptr, $3.token, $4.list); }
    | GRANT grant_create_list TO qualified_name_list
        { $$.node = Grant(this, kGrantStatementPermissions, $1.token, nullptr, nullptr, $2.list, nullptr, $3.token, $4.list); }
    | GRANT ALL grant_on_clause TO qualified_name_list
        { $$.node = Grant(this, kGrantObjectPermissions, $1.token, $2.token, nullptr, nullptr, $3.node, $4.token, $5.list); }
    | GRANT ALL grant_on_clause TO qualified_name_list grant_suffix
        { $$.node = Grant(this, kGrantObjectPermissions, $1.token, $2.token, nullptr, nullptr, $3.node, $4.token, $5.list, $6.node); }
    | GRANT ALL PRIVILEGES grant_on_clause TO qualified_name_list
        { $$.node = Grant(this, kGrantObjectPermissions, $1.token, $2.token, $3.token, nullptr, $4.node, $5.token, $6.list); }
    | GRANT ALL PRIVILEGES grant_on_clause TO qualified_name_list grant_suffix
        { $$.node = Grant(this, kGrantObjectPermissions, $1.token, $2.token, $3.token, nullptr, $4.node, $5.token, $6.list, $7.node); }
    | GRANT grant_privilege_list grant_on_clause TO qualified_name_list
        { $$.node = Grant(this, kGrantObjectPermissions, $1.token, nullptr, nullptr, $2.list, $3.node, $4.token, $5.list); }
    | GRANT grant_privilege_list grant_on_clause TO qualified_name_list grant_suffix
        { $$.node = Grant(this, kGrantObjectPermissions, $1.token, nullptr, nullptr, $2.list, $3.node, $4.token, $5.list, $6.node); }
    ;
grant_suffix
    : WITH GRANT OPTION  { $$.node = GrantSuffix(this, $1.token, $2.token, $3.token, nullptr, nullptr); }
    | AS ident  { $$.node = GrantSuffix(this, nullptr, nullptr, nullptr, $1.token, $2.token); }
    | WITH GRANT OPTION AS ident  { $$.node = GrantSuffix(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
    ;
grant_create_list : grant_create_item  { $$.list = NewList($1.node, true); }
                  | grant_create_list ',' grant_create_item  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                  ;
grant_create_item
    : CREATE DATABASE  { $$.node = GrantWords(this, $1.token, $2.token); }
    | CREATE DEFAULT  { $$.node = GrantWords(this, $1.token, $2.token); }
    | CREATE FUNCTION  { $$.node = GrantWords(this, $1.token, $2.token); }
    | CREATE PROCEDURE  { $$.node = GrantWords(this, $1.token, $2.token); }
    | CREATE RULE  { $$.node = GrantWords(this, $1.token, $2.token); }
    | CREATE TABLE  { $$.node = GrantWords(this, $1.token, $2.token); }
    | CREATE VIEW  { $$.node = GrantWords(this, $1.token, $2.token); }
    | BACKUP DATABASE  { $$.node = GrantWords(this, $1.token, $2.token); }
    | BACKUP LOG  { $$.node = GrantWords(this, $1.token, $2.token); }
    ;
grant_privilege_list : grant_privilege  { $$.list = NewList($1.node, true); }
                     | grant_privilege_list ',' grant_privilege  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                     ;
// EXEC and EXECUTE are written out: the EXECUTE statement's own word rule
// is not shared with this one.
grant_privilege
    : SELECT  { $$.node = GrantWords(this, $1.token); }
    | INSERT  { $$.node = GrantWords(this, $1.token); }
    | DELETE  { $$.node = GrantWords(this, $1.token); }
    | UPDATE  { $$.node = GrantWords(this, $1.token); }
    | REFERENCES  { $$.node = GrantWords(this, $1.token); }
    | EXEC  { $$.node = GrantWords(this, $1.token); }
    | EXECUTE  { $$.node = GrantWords(this, $1.token); }
    | ALTER  { $$.node = GrantWords(this, $1.token); }
    | CONTROL  { $$.node = GrantWords(this, $1.token); }
    ;
grant_on_clause
    : ON name_ref  { $$.node = GrantOn(this, kGrantOnObject, $1.token, $2.name); }
    | '(' column_or_var_list ')' ON qualified_name
        { $$.node = GrantOn(this, kGrantColumnsBeforeOn, $4.token, $5.name, $1.token, $2.list, $3.token); }
    | ON qualified_name '(' column_or_var_list ')'
        { $$.node = GrantOn(this, kGrantColumnsAfterObject, $1.token, $2.name, $3.token, $4.list, $5.token); }
    ;

/* ---- transactions */
begin_tran_stmt
    : BEGIN opt_distributed tran_keyword opt_tran_name
        { $$.node = BeginTran(this, $1.token, $2.token, $3.token, $4.token); }
    | BEGIN opt_distributed tran_keyword opt_tran_name WITH MARK
        { $$.node = BeginTran(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    | BEGIN opt_distributed tran_keyword opt_tran_name WITH MARK string_const
        { $$.node = BeginTran(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token); }
    ;
opt_distributed : DISTRIBUTED
                | %empty  { $$.token = nullptr; }
                ;
tran_keyword : TRAN | TRANSACTION ;
opt_tran_name : ident
              | SQLVAR_TOKEN
              | %empty  { $$.token = nullptr; }
              ;
commit_stmt
    : COMMIT opt_savepoint_name  { $$.node = EndTran(this, nkMssqlCommit, 1, $1.token, nullptr, $2.token); }
    | COMMIT WORK opt_savepoint_name  { $$.node = EndTran(this, nkMssqlCommit, 2, $1.token, $2.token, $3.token); }
    | COMMIT TRAN opt_savepoint_name  { $$.node = EndTran(this, nkMssqlCommit, 3, $1.token, $2.token, $3.token); }
    | COMMIT TRANSACTION opt_savepoint_name  { $$.node = EndTran(this, nkMssqlCommit, 4, $1.token, $2.token, $3.token); }
    ;
rollback_stmt
    : ROLLBACK opt_savepoint_name  { $$.node = EndTran(this, nkMssqlRollback, 1, $1.token, nullptr, $2.token); }
    | ROLLBACK WORK opt_savepoint_name  { $$.node = EndTran(this, nkMssqlRollback, 2, $1.token, $2.token, $3.token); }
    | ROLLBACK TRAN opt_savepoint_name  { $$.node = EndTran(this, nkMssqlRollback, 3, $1.token, $2.token, $3.token); }
    | ROLLBACK TRANSACTION opt_savepoint_name  { $$.node = EndTran(this, nkMssqlRollback, 4, $1.token, $2.token, $3.token); }
    ;
save_tran_stmt
    : SAVE TRAN opt_savepoint_name  { $$.node = EndTran(this, nkMssqlSaveTran, 3, $1.token, $2.token, $3.token); }
    | SAVE TRANSACTION opt_savepoint_name  { $$.node = EndTran(this, nkMssqlSaveTran, 4, $1.token, $2.token, $3.token); }
    | SAVE opt_savepoint_name  { $$.node = EndTran(this, nkMssqlSaveTran, 5, $1.token, nullptr, $2.token); }
    ;
opt_savepoint_name : plain_ident
                   | SQLVAR_TOKEN
                   | %empty  { $$.token = nullptr; }
                   ;

/* ---- RAISERROR */
raiserror_stmt
    : RAISERROR '(' expr_list ')'  { $$.node = RaiserrorCall(this, $1.token, $2.token, $3.list, $4.token); }
    | RAISERROR '(' expr_list ')' WITH column_or_var_list
        { $$.node = RaiserrorCall(this, $1.token, $2.token, $3.list, $4.token, $5.token, $6.list); }
    | RAISERROR SQLVAR_TOKEN SQLVAR_TOKEN
        { $$.node = RaiserrorOperands(this, kRaiserrorVariables, $1.token, $2.token, $3.token, nullptr, nullptr); }
    | RAISERROR int_const value_list
        { $$.node = RaiserrorOperands(this, kRaiserrorNumber, $1.token, $2.token, nullptr, nullptr, $3.list); }
    | RAISERROR int_const ',' value_list
        { $$.node = RaiserrorOperands(this, kRaiserrorNumber, $1.token, $2.token, nullptr, $3.token, $4.list); }
    | RAISERROR int_const
        { $$.node = RaiserrorOperands(this, kRaiserrorNumber, $1.token, $2.token, nullptr, nullptr, nullptr); }
    ;

/* ---- statements held as their tokens */
raw_token_stmt
    : DBCC  { $$.node = RawTokenStmt(this, nkMssqlDbcc, $1.token); }
    | RESTORE  { $$.node = RawTokenStmt(this, nkMssqlRestore, $1.token); }
    | WAITFOR  { $$.node = RawTokenStmt(this, nkMssqlWaitFor, $1.token); }
    | BACKUP  { $$.node = RawTokenStmt(this, nkMssqlBackup, $1.token); }
    | REVOKE  { $$.node = RawTokenStmt(this, nkMssqlRevoke, $1.token); }
    | READTEXT  { $$.node = RawTokenStmt(this, nkMssqlReadText, $1.token); }
    ;
// A DROP no other DROP rule takes: error recovery reduces it, and the
// tokens the recovery passed over become the statement's.
drop_error_stmt : DROP error  { $$.node = RawTokenStmt(this, nkMssqlDropOther, $1.token); } ;
stub_stmt
    : ALTER alter_stub_kind  { $$.node = WordsThenRaw(this, NewNode<_TMssqlStmtStub>(), $2.token, $1.token, $2.token); }
    | ADD SIGNATURE  { $$.node = WordsThenRaw(this, NewNode<_TMssqlStmtStub>(), $2.token, $1.token, $2.token); }
    | ADD COUNTER SIGNATURE
        { $$.node = WordsThenRaw(this, NewNode<_TMssqlStmtStub>(), $3.token, $1.token, $2.token, $3.token); }
    | CREATE create_stub_kind  { $$.node = WordsThenRaw(this, NewNode<_TMssqlStmtStub>(), $2.token, $1.token, $2.token); }
    | CREATE SCHEMA  { $$.node = SchemaStub(this, $1.token, $2.token); }
    | SETUSER  { $$.node = WordsThenRaw(this, NewNode<_TMssqlStmtStub>(), $1.token, $1.token); }
    | CHECKPOINT  { $$.node = WordsThenRaw(this, NewNode<_TMssqlStmtStub>(), $1.token, $1.token); }
    | LOCK_TABLE  { $$.node = WordsThenRaw(this, NewNode<_TMssqlStmtStub>(), $1.token, $1.token); }
    | KILL  { $$.node = WordsThenRaw(this, NewNode<_TMssqlStmtStub>(), $1.token, $1.token); }
    ;
alter_stub_kind
    : LOGIN | APPLICATION | ASSEMBLY | ASYMMETRIC | AUTHORIZATION | CERTIFICATE | CREDENTIAL
    | DATABASE | ENDPOINT | FULLTEXT | MASTER | MESSAGE | PARTITION | QUEUE | ROLE | ROUTE
    | SCHEMA | SERVICE | SYMMETRIC | USER | XML
    ;
create_stub_kind
    : AGGREGATE | APPLICATION | ASSEMBLY | ASYMMETRIC | CERTIFICATE | CONTRACT | CREDENTIAL
    | DATABASE | ENDPOINT | EVENT | FULLTEXT | LOGIN | MASTER | MESSAGE | PARTITION | QUEUE
    | REMOTE | ROLE | ROUTE | RULE | SERVICE | STATISTICS | SYMMETRIC | SYNONYM | TYPE | USER
    | XML
    ;
update_statistics_stmt : UPDATE STATISTICS  { $$.node = UpdateStatistics(this, $1.token, $2.token); } ;

/* ---- DROP */
// PROC and PROCEDURE are written out: the routines' own word rule is not
// shared with this one.
drop_procedure_stmt
    : DROP PROC qualified_name_list  { $$.node = DropProcedure(this, $1.token, $2.token, $3.list); }
    | DROP PROCEDURE qualified_name_list  { $$.node = DropProcedure(this, $1.token, $2.token, $3.list); }
    ;
drop_table_stmt : DROP TABLE qualified_name_list  { $$.node = DropTable(this, $1.token, $2.token, $3.list); } ;
drop_view_stmt : DROP VIEW qualified_name_list  { $$.node = DropView(this, $1.token, $2.token, $3.list); } ;
drop_index_stmt
    : DROP INDEX drop_index_list  { $$.node = DropIndex(this, $1.token, nullptr, $2.token, $3.list); }
    | DROP INDEX drop_index_list WITH '(' drop_index_option_list ')'
        { $$.node = DropIndex(this, $1.token, nullptr, $2.token, $3.list, $4.token, $5.token, $6.list, $7.token); }
    | DROP JOIN INDEX drop_index_list  { $$.node = DropIndex(this, $1.token, $2.token, $3.token, $4.list); }
    ;
drop_index_list : drop_index_item  { $$.list = NewList($1.node, true); }
                | drop_index_list ',' drop_index_item  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                ;
drop_index_item : qualified_name  { $$.node = DropIndexItem(this, $1.name); }
                | qualified_name ON qualified_name  { $$.node = DropIndexItem(this, $1.name, $2.token, $3.name); }
                ;
drop_index_option_list : drop_index_option  { $$.list = NewList($1.node, true); }
                       | drop_index_option_list ',' drop_index_option  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                       ;
drop_index_option
    : MAXDOP '=' int_const  { $$.node = DropIndexOption(this, $1.token, $2.token, $3.token); }
    | ONLINE '=' on_off  { $$.node = DropIndexOption(this, $1.token, $2.token, $3.token); }
    | MOVE TO DEFAULT  { $$.node = DropIndexOption(this, $1.token, $2.token, $3.token); }
    | MOVE TO ident  { $$.node = DropIndexOption(this, $1.token, $2.token, $3.token); }
    | MOVE TO ident '(' ident ')'
        { $$.node = DropIndexOption(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    | FILESTREAM_ON DEFAULT  { $$.node = DropIndexOption(this, $1.token, $2.token); }
    | FILESTREAM_ON ident  { $$.node = DropIndexOption(this, $1.token, $2.token); }
    ;
on_off : ON | OFF ;
drop_object_stmt
    : DROP drop_object_kind  { $$.node = DropObject(this, $1.token, $2.token); }
    | DROP APPLICATION ROLE  { $$.node = DropObject(this, $1.token, $2.token, $3.token); }
    | DROP ASYMMETRIC KEY  { $$.node = DropObject(this, $1.token, $2.token, $3.token); }
    | DROP COUNTER SIGNATURE  { $$.node = DropObject(this, $1.token, $2.token, $3.token); }
    ;
drop_object_kind
    : AGGREGATE | ASSEMBLY | CERTIFICATE | CONTRACT | CREDENTIAL | DATABASE | DEFAULT | ENDPOINT
    | EVENT | FULLTEXT | FUNCTION | LOGIN | MASTER | MESSAGE | PARTITION | PROC | PROCEDURE | QUEUE
    | REMOTE | ROLE | ROUTE | RULE | SCHEMA | SERVICE | SIGNATURE | STATISTICS | SYMMETRIC
    | SYNONYM | TRIGGER | TYPE | USER | XML
    ;
truncate_table_stmt : TRUNCATE TABLE qualified_name  { $$.node = TruncateTable(this, $1.token, $2.token, $3.name); } ;

/* ---- RETURNING */
returning_clause
    : RETURNING value_list INTO expr_list
        { $$.node = Returning(this, $1.token, $2.list, nullptr, nullptr, $3.token, $4.list); }
    | RETURNING value_list BULK COLLECT INTO expr_list
        { $$.node = Returning(this, $1.token, $2.list, $3.token, $4.token, $5.token, $6.list); }
    | %empty  { $$.node = nullptr; }
    ;
