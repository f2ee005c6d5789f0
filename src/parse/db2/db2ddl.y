// The DB2 grammar's table, index, view and sequence definitions: rules read
// after db2dml.y (see db2sql.y for the values). CREATE TABLE, INDEX and
// VIEW, the DROPs of those and ALTER TABLE make the standard raw statements
// and the DB2 clause nodes (builders in db2ddlactions.h); DROP SEQUENCE,
// DROP TYPE, CREATE TABLE ... OF and ALTER SESSION make no node.
/* CREATE TABLE */
create_table_stmt
    : CREATE TABLE object_name '(' table_element_list ')' opt_partitioning opt_organize_by opt_data_capture opt_in_tablespace opt_table_options
        { $$.node = TableWithElements(CreateTable(this, $1.token, $2.token, $3.name), $4.token, $5.list, $6.token, $7.node, $8.node, $9.node, $10.node, $11.node); }
    | CREATE TABLE object_name AS select_stmt opt_mqt_options
        { $$.node = TableAsQuery(CreateTable(this, $1.token, $2.token, $3.name), nullptr, nullptr, nullptr, $4.token, $5.node, $6.node); }
    | CREATE TABLE object_name '(' var_name_list ')' AS select_stmt opt_mqt_options
        { $$.node = TableAsQuery(CreateTable(this, $1.token, $2.token, $3.name), $4.token, $5.list, $6.token, $7.token, $8.node, $9.node); }
    | CREATE TABLE object_name LIKE object_name
        { $$.node = TableLike(CreateTable(this, $1.token, $2.token, $3.name), $4.token, $5.name); }
    | CREATE TABLE object_name FOR object_name PROPAGATE IMMEDIATE
        { $$.node = TableStaging(CreateTable(this, $1.token, $2.token, $3.name), nullptr, nullptr, nullptr, $4.token, $5.name, $6.token, $7.token); }
    | CREATE TABLE object_name '(' var_name_list ')' FOR object_name PROPAGATE IMMEDIATE
        { $$.node = TableStaging(CreateTable(this, $1.token, $2.token, $3.name), $4.token, $5.list, $6.token, $7.token, $8.name, $9.token, $10.token); }
    ;
// A typed table is read, not built.
create_typed_table_stmt : CREATE TABLE object_name OF object_name
                                             { $$.node = nullptr; }
                        ;
table_element_list : table_element_list ',' table_element
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                   | table_element           { $$.list = NewList($1.node, true); }
                   ;
table_element : column_def | table_constraint ;
opt_organize_by
    : ORGANIZE BY '(' values_row_list ')'
        { $$.node = OrganizeByRows(this, $1.token, $2.token, nullptr, $3.token, $4.list, $5.token); }
    | ORGANIZE BY DIMENSIONS '(' values_row_list ')'
        { $$.node = OrganizeByRows(this, $1.token, $2.token, $3.token, $4.token, $5.list, $6.token); }
    | ORGANIZE BY KEY SEQUENCE '(' key_sequence_list ')'
        { $$.node = OrganizeByKeys(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.list, $7.token, nullptr, nullptr); }
    | ORGANIZE BY KEY SEQUENCE '(' key_sequence_list ')' DISALLOW OVERFLOW
        { $$.node = OrganizeByKeys(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.list, $7.token, $8.token, $9.token); }
    | ORGANIZE BY KEY SEQUENCE '(' key_sequence_list ')' ALLOW OVERFLOW
        { $$.node = OrganizeByKeys(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.list, $7.token, $8.token, $9.token); }
    | %empty                                 { $$.node = nullptr; }
    ;
key_sequence_list : key_sequence_list ',' key_sequence_spec
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                  | key_sequence_spec        { $$.list = NewList($1.node, true); }
                  ;
key_sequence_spec
    : ident ENDING int_literal               { $$.node = KeySpec(this, $1.token, nullptr, nullptr, nullptr, $2.token, nullptr, $3.token); }
    | ident ENDING AT int_literal            { $$.node = KeySpec(this, $1.token, nullptr, nullptr, nullptr, $2.token, $3.token, $4.token); }
    | ident STARTING int_literal ENDING int_literal
        { $$.node = KeySpec(this, $1.token, $2.token, nullptr, $3.token, $4.token, nullptr, $5.token); }
    | ident STARTING FROM int_literal ENDING int_literal
        { $$.node = KeySpec(this, $1.token, $2.token, $3.token, $4.token, $5.token, nullptr, $6.token); }
    | ident STARTING int_literal ENDING AT int_literal
        { $$.node = KeySpec(this, $1.token, $2.token, nullptr, $3.token, $4.token, $5.token, $6.token); }
    | ident STARTING FROM int_literal ENDING AT int_literal
        { $$.node = KeySpec(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token); }
    ;
opt_data_capture : DATA CAPTURE NONE         { $$.node = Slots(this, $1.token, $2.token, $3.token); }
                 | DATA CAPTURE CHANGES      { $$.node = Slots(this, $1.token, $2.token, $3.token); }
                 | %empty                    { $$.node = nullptr; }
                 ;
opt_in_tablespace
    : IN ident                               { $$.node = Tablespace(this, $1.token, $2.token); }
    | IN ident INDEX IN ident                { $$.node = IndexTablespace(Tablespace(this, $1.token, $2.token), $3.token, $4.token, $5.token); }
    | IN ident long_word IN ident            { $$.node = LongTablespace(Tablespace(this, $1.token, $2.token), $3.token, $4.token, $5.token); }
    | IN ident INDEX IN ident long_word IN ident
        { $$.node = LongTablespace(IndexTablespace(Tablespace(this, $1.token, $2.token), $3.token, $4.token, $5.token), $6.token, $7.token, $8.token); }
    | %empty                                 { $$.node = nullptr; }
    ;
// The table space of long data: LONG IN, also written LOG IN.
long_word : LONG | LOG ;
opt_partitioning : partitioning_key
                 | REPLICATED                { $$.node = Replicated(this, $1.token); }
                 | %empty                    { $$.node = nullptr; }
                 ;
partitioning_key
    : PARTITIONING KEY '(' var_name_list ')'
        { $$.node = PartitioningKey(this, $1.token, $2.token, $3.token, $4.list, $5.token, nullptr, nullptr); }
    | PARTITIONING KEY '(' var_name_list ')' USING HASHING
        { $$.node = PartitioningKey(this, $1.token, $2.token, $3.token, $4.list, $5.token, $6.token, $7.token); }
    ;
opt_table_options : OPTIONS '(' table_option_list ')'
                                             { $$.node = TableOptions(this, $1.token, $2.token, $3.list, $4.token); }
                  | %empty                   { $$.node = nullptr; }
                  ;
table_option_list : table_option_list ',' table_option
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                  | table_option             { $$.list = NewList($1.node, true); }
                  ;
table_option : ident string_literal          { $$.node = Slots(this, nullptr, $1.token, $2.token); }
             | ADD ident string_literal      { $$.node = Slots(this, $1.token, $2.token, $3.token); }
             ;
opt_mqt_options
    : WITH NO DATA                           { $$.node = QueryTableOptions(this, 1, $1.token, $2.token, $3.token); }
    | DATA INITIALLY DEFERRED REFRESH DEFERRED opt_query_optimization opt_maintained_by
        { $$.node = QueryTableOptions(this, 2, $1.token, $2.token, $3.token, $4.token, $5.token, $6.node, $7.node); }
    | DATA INITIALLY DEFERRED REFRESH IMMEDIATE opt_query_optimization opt_maintained_by
        { $$.node = QueryTableOptions(this, 2, $1.token, $2.token, $3.token, $4.token, $5.token, $6.node, $7.node); }
    | %empty                                 { $$.node = nullptr; }
    ;
opt_query_optimization : ENABLE QUERY OPTIMIZATION
                                             { $$.node = Slots(this, $1.token, $2.token, $3.token); }
                       | %empty              { $$.node = nullptr; }
                       ;
opt_maintained_by : MAINTAINED BY SYSTEM     { $$.node = Slots(this, $1.token, $2.token, $3.token); }
                  | MAINTAINED BY USER       { $$.node = Slots(this, $1.token, $2.token, $3.token); }
                  | MAINTAINED BY FEDERATED_TOOL
                                             { $$.node = Slots(this, $1.token, $2.token, $3.token); }
                  | %empty                   { $$.node = nullptr; }
                  ;

/* CREATE INDEX, CREATE VIEW and the DROPs */
create_index_stmt
    : CREATE INDEX object_name ON object_name '(' index_column_list ')'
        { $$.node = CreateIndex(this, $1.token, nullptr, $2.token, $3.name, $4.token, $5.name, $6.token, $7.list, $8.token); }
    | CREATE UNIQUE INDEX object_name ON object_name '(' index_column_list ')'
        { $$.node = CreateIndex(this, $1.token, $2.token, $3.token, $4.name, $5.token, $6.name, $7.token, $8.list, $9.token); }
    ;
index_column_list : index_column_list ',' index_column
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                  | index_column             { $$.list = NewList($1.node, true); }
                  ;
index_column : item_expr                     { $$.node = IndexColumn(this, $1.node, 0, nullptr); }
             | item_expr ASC                 { $$.node = IndexColumn(this, $1.node, 1, $2.token); }
             | item_expr DESC                { $$.node = IndexColumn(this, $1.node, 2, $2.token); }
             ;
create_view_stmt
    : CREATE opt_force VIEW object_name opt_view_columns AS select_stmt opt_view_check_option
        { $$.node = CreateView(this, $1.token, nullptr, nullptr, $2.token, $3.token, $4.name, $5.node, $6.token, $7.node, $8.node); }
    | CREATE OR REPLACE opt_force VIEW object_name opt_view_columns AS select_stmt opt_view_check_option
        { $$.node = CreateView(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.name, $7.node, $8.token, $9.node, $10.node); }
    ;
opt_force : FORCE
          | %empty                           { $$.token = nullptr; }
          ;
opt_view_check_option
    : WITH READ ONLY                         { $$.node = CheckOption(this, 1, $1.token, $2.token, $3.token); }
    | WITH READ ONLY CONSTRAINT var_name     { $$.node = CheckOption(this, 1, $1.token, $2.token, $3.token, $4.token, $5.token); }
    | WITH CHECK OPTION                      { $$.node = CheckOption(this, 2, $1.token, $2.token, $3.token); }
    | WITH CHECK OPTION CONSTRAINT var_name  { $$.node = CheckOption(this, 2, $1.token, $2.token, $3.token, $4.token, $5.token); }
    | %empty                                 { $$.node = nullptr; }
    ;
drop_table_stmt : DROP TABLE object_name     { $$.node = DropTable(this, $1.token, $2.token, $3.name, nullptr, nullptr); }
                | DROP TABLE object_name CASCADE CONSTRAINTS
                                             { $$.node = DropTable(this, $1.token, $2.token, $3.name, $4.token, $5.token); }
                ;
drop_index_stmt : DROP INDEX object_name     { $$.node = DropIndex(this, $1.token, $2.token, $3.name, nullptr); }
                | DROP INDEX object_name FORCE
                                             { $$.node = DropIndex(this, $1.token, $2.token, $3.name, $4.token); }
                ;
drop_view_stmt : DROP VIEW object_name       { $$.node = DropView(this, $1.token, $2.token, $3.name, nullptr, nullptr); }
               | DROP VIEW object_name CASCADE CONSTRAINTS
                                             { $$.node = DropView(this, $1.token, $2.token, $3.name, $4.token, $5.token); }
               ;
// The options of CREATE SEQUENCE are not read: the statement is a syntax
// error at its end.
create_sequence_stmt : CREATE SEQUENCE object_name sequence_options
                                             { $$.node = nullptr; }
                     ;
drop_sequence_stmt : DROP SEQUENCE object_name
                                             { $$.node = nullptr; }
                   ;
drop_type_stmt : DROP TYPE object_name       { $$.node = nullptr; }
               | DROP TYPE object_name FORCE { $$.node = nullptr; }
               | DROP TYPE object_name VALIDATE
                                             { $$.node = nullptr; }
               ;

/* ALTER TABLE and ALTER SESSION */
alter_table_stmt : ALTER TABLE object_name alter_table_action_list
                                             { $$.node = AlterTable(this, $1.token, $2.token, $3.name, $4.list); }
                 ;
alter_table_action_list : alter_table_action_list alter_table_action
                                             { $$.list = AppendToList($1.list, $2.node, true); }
                        | alter_table_action { $$.list = NewList($1.node, true); }
                        ;
alter_table_action : alter_table_option | alter_column_action | alter_constraint_action | drop_action ;
alter_table_option
    : DATA CAPTURE NONE                      { $$.node = TableOptionWords(this, $1.token, $2.token, $3.token); }
    | DATA CAPTURE CHANGES                   { $$.node = TableOptionWords(this, $1.token, $2.token, $3.token); }
    | DATA CAPTURE CHANGES INCLUDE LONGVAR COLUMNS
        { $$.node = TableOptionWords(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    | ACTIVATE NOT LOGGED INITIALLY          { $$.node = TableOptionWords(this, $1.token, $2.token, $3.token, $4.token); }
    | ACTIVATE NOT LOGGED INITIALLY WITH EMPTY TABLE
        { $$.node = TableOptionWords(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token); }
    | PCTFREE int_literal                    { $$.node = TableOptionWords(this, $1.token, $2.token); }
    | LOCKSIZE ROW                           { $$.node = TableOptionWords(this, $1.token, $2.token); }
    | LOCKSIZE TABLE                         { $$.node = TableOptionWords(this, $1.token, $2.token); }
    | APPEND ON                              { $$.node = TableOptionWords(this, $1.token, $2.token); }
    | VOLATILE                               { $$.node = TableOptionWords(this, $1.token); }
    | NOT VOLATILE                           { $$.node = TableOptionWords(this, $1.token, $2.token); }
    | VOLATILE CARDINALITY                   { $$.node = TableOptionWords(this, $1.token, $2.token); }
    | NOT VOLATILE CARDINALITY               { $$.node = TableOptionWords(this, $1.token, $2.token, $3.token); }
    | ACTIVATE VALUE COMPRESSION             { $$.node = TableOptionWords(this, $1.token, $2.token, $3.token); }
    | DEACTIVATE VALUE COMPRESSION           { $$.node = TableOptionWords(this, $1.token, $2.token, $3.token); }
    | LOG INDEX BUILD NULL                   { $$.node = TableOptionWords(this, $1.token, $2.token, $3.token, $4.token); }
    | LOG INDEX BUILD ON                     { $$.node = TableOptionWords(this, $1.token, $2.token, $3.token, $4.token); }
    ;
alter_column_action : add_action | alter_column_clause ;
add_action : ADD COLUMN column_def           { $$.node = AddColumn(this, $1.token, $2.token, $3.node); }
           | ADD column_def                  { $$.node = AddColumn(this, $1.token, nullptr, $2.node); }
           | ADD partitioning_key            { $$.node = AddClause(this, 34, $1.token, $2.node); }
           | ADD RESTRICT ON DROP            { $$.node = RestrictOnDrop(this, 35, $1.token, $2.token, $3.token, $4.token); }
           | ADD table_constraint            { $$.node = AddClause(this, 10, $1.token, $2.node); }
           ;
alter_column_clause : ALTER column_alteration
                                             { $$.node = AlterColumn(this, $1.token, nullptr, $2.node); }
                    | ALTER COLUMN column_alteration
                                             { $$.node = AlterColumn(this, $1.token, $2.token, $3.node); }
                    ;
column_alteration
    : column_name SET DATA TYPE VARCHAR '(' int_literal ')'
        {
          TLz_Db2ColumnAlteration* a = Alteration(this, 1, $1.token);
          a->t2 = $2.token; a->t3 = $3.token; a->t4 = $4.token; a->t5 = $5.token;
          a->t6 = $6.token; a->t16 = $7.token; a->t7 = $8.token;
          $$.node = a;
        }
    | column_name SET DATA TYPE CHARACTER VARYING '(' int_literal ')'
        {
          TLz_Db2ColumnAlteration* a = Alteration(this, 1, $1.token);
          a->t2 = $2.token; a->t3 = $3.token; a->t4 = $4.token; a->t8 = $5.token; a->t10 = $6.token;
          a->t6 = $7.token; a->t16 = $8.token; a->t7 = $9.token;
          $$.node = a;
        }
    | column_name SET DATA TYPE CHAR VARYING '(' int_literal ')'
        {
          TLz_Db2ColumnAlteration* a = Alteration(this, 1, $1.token);
          a->t2 = $2.token; a->t3 = $3.token; a->t4 = $4.token; a->t9 = $5.token; a->t10 = $6.token;
          a->t6 = $7.token; a->t16 = $8.token; a->t7 = $9.token;
          $$.node = a;
        }
    | column_name SET DATA TYPE VARGRAPHIC '(' int_literal ')'
        {
          TLz_Db2ColumnAlteration* a = Alteration(this, 1, $1.token);
          a->t2 = $2.token; a->t3 = $3.token; a->t4 = $4.token; a->t11 = $5.token;
          a->t6 = $6.token; a->t16 = $7.token; a->t7 = $8.token;
          $$.node = a;
        }
    | column_name SET default_or_generated
        {
          TLz_Db2ColumnAlteration* a = Alteration(this, 2, $1.token);
          a->t2 = $2.token;
          a->Node = $3.node;
          $$.node = a;
        }
    | column_name SET EXPRESSION AS '(' expr ')'
        {
          TLz_Db2ColumnAlteration* a = Alteration(this, 3, $1.token);
          a->t2 = $2.token; a->t12 = $3.token; a->t13 = $4.token; a->t6 = $5.token;
          a->Expression = $6.node; a->t7 = $7.token;
          $$.node = a;
        }
    | column_name SET INLINE LENGTH int_literal
        {
          TLz_Db2ColumnAlteration* a = Alteration(this, 4, $1.token);
          a->t2 = $2.token; a->t14 = $3.token; a->t15 = $4.token; a->t16 = $5.token;
          $$.node = a;
        }
    | column_name COMPRESS SYSTEM DEFAULT
        {
          TLz_Db2ColumnAlteration* a = Alteration(this, 5, $1.token);
          a->t17 = $2.token; a->t18 = $3.token; a->t20 = $4.token;
          $$.node = a;
        }
    ;
alter_constraint_action
    : ALTER FOREIGN KEY ident constraint_alter_attributes
        { $$.node = AlterConstraint(this, 26, $1.token, $2.token, $3.token, $4.token, $5.node); }
    | ALTER CHECK ident constraint_alter_attributes
        { $$.node = AlterConstraint(this, 27, $1.token, $2.token, nullptr, $3.token, $4.node); }
    ;
drop_action
    : DROP PRIMARY KEY
        {
          TLzAlterTableOption* o = DropAction(this, 18, $1.token);
          o->PrimaryToken = $2.token; o->KeyToken = $3.token;
          $$.node = o;
        }
    | DROP FOREIGN KEY ident
        {
          TLzAlterTableOption* o = DropAction(this, 19, $1.token);
          o->ForeignToken = $2.token; o->KeyToken = $3.token; o->ConstraintName = $4.token;
          $$.node = o;
        }
    | DROP UNIQUE ident
        {
          TLzAlterTableOption* o = DropAction(this, 20, $1.token);
          o->UniqueToken = $2.token; o->ConstraintName = $3.token;
          $$.node = o;
        }
    | DROP CHECK ident
        {
          TLzAlterTableOption* o = DropAction(this, 21, $1.token);
          o->CheckToken = $2.token; o->ConstraintName = $3.token;
          $$.node = o;
        }
    | DROP CONSTRAINT ident
        {
          TLzAlterTableOption* o = DropAction(this, 17, $1.token);
          o->ConstraintToken = $2.token; o->ConstraintName = $3.token;
          $$.node = o;
        }
    | DROP PARTITIONING KEY
        {
          TLzAlterTableOption* o = DropAction(this, 22, $1.token);
          o->PartitioningToken = $2.token; o->KeyToken = $3.token;
          $$.node = o;
        }
    | DROP RESTRICT ON DROP                  { $$.node = RestrictOnDrop(this, 23, $1.token, $2.token, $3.token, $4.token); }
    ;
alter_session_stmt : ALTER SESSION SET ident '=' string_literal
                                             { $$.node = nullptr; }
                   ;
