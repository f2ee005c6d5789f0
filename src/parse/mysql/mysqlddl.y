// The MySQL grammar's table definitions and the other DDL: rules read after
// mysqlsql.y (see there for the values). CREATE TABLE, DATABASE, INDEX and
// VIEW, the DROPs of tables, indexes and views and ALTER TABLE make the
// standard raw statements (builders in mysqlddlactions.h); COMMIT and
// ROLLBACK are kept as their tokens, so that a routine body holds them as
// it holds SET. ddl_stmt is every one of them, at script level and in a
// body.

ddl_stmt : create_table_stmt
         | create_database_stmt
         | create_index_stmt
         | create_view_stmt
         | drop_table_stmt
         | drop_index_stmt
         | drop_view_stmt
         | alter_table_stmt
         | commit_stmt
         | rollback_stmt
         ;

/* CREATE TABLE */
// Five forms: name alone or with options, ( elements ) with options, each
// with a query after it, and the two LIKE forms. "(" after the name opens
// the elements, "( LIKE" or a query in parentheses alike.
create_table_stmt
    : create_table_head
        { $$.node = TableBody($1.node, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | create_table_head create_select_part
        { $$.node = TableBody($1.node, nullptr, nullptr, nullptr, nullptr, $2.option); }
    | create_table_head table_option_list
        { $$.node = TableBody($1.node, nullptr, nullptr, nullptr, $2.list, nullptr); }
    | create_table_head table_option_list create_select_part
        { $$.node = TableBody($1.node, nullptr, nullptr, nullptr, $2.list, $3.option); }
    | create_table_head '(' table_element_list ')'
        { $$.node = TableBody($1.node, $2.token, $3.list, $4.token, nullptr, nullptr); }
    | create_table_head '(' table_element_list ')' create_select_part
        { $$.node = TableBody($1.node, $2.token, $3.list, $4.token, nullptr, $5.option); }
    | create_table_head '(' table_element_list ')' table_option_list
        { $$.node = TableBody($1.node, $2.token, $3.list, $4.token, $5.list, nullptr); }
    | create_table_head '(' table_element_list ')' table_option_list create_select_part
        { $$.node = TableBody($1.node, $2.token, $3.list, $4.token, $5.list, $6.option); }
    | create_table_head LIKE qualified_name
        { $$.node = TableLike(this, $1.node, nullptr, $2.token, $3.name, nullptr); }
    | create_table_head '(' LIKE qualified_name ')'
        { $$.node = TableLike(this, $1.node, $2.token, $3.token, $4.name, $5.token); }
    ;
create_table_head
    : CREATE opt_temporary TABLE qualified_name
        { $$.node = CreateTable(this, $1.token, $2.option, $3.token, nullptr, $4.name); }
    | CREATE opt_temporary TABLE if_not_exists qualified_name
        { $$.node = CreateTable(this, $1.token, $2.option, $3.token, $4.option, $5.name); }
    ;
opt_temporary : TEMPORARY                    { $$.option = mssqlgrammar::TemporaryWords(this, tkTemporary, $1.token); }
              | TEMP                         { $$.option = mssqlgrammar::TemporaryWords(this, tkTemp, $1.token); }
              | %empty                       { $$.option = mssqlgrammar::TemporaryWords(this, tkNone); }
              ;
if_not_exists : IF NOT EXISTS                { $$.option = Words(this, $1.token, $2.token, $3.token); } ;
create_select_part : query                   { $$.option = CreateSelectPart(this, nullptr, nullptr, $1.node); }
                   | AS query                { $$.option = CreateSelectPart(this, nullptr, $1.token, $2.node); }
                   | REPLACE query           { $$.option = CreateSelectPart(this, $1.token, nullptr, $2.node); }
                   | REPLACE AS query        { $$.option = CreateSelectPart(this, $1.token, $2.token, $3.node); }
                   | IGNORE query            { $$.option = CreateSelectPart(this, $1.token, nullptr, $2.node); }
                   | IGNORE AS query         { $$.option = CreateSelectPart(this, $1.token, $2.token, $3.node); }
                   ;
// Options follow each other with or without a ",".
table_option_list : table_option             { $$.list = NewList($1.node, true); }
                  | table_option_list table_option
                                             { $$.list = Append(this, $1.list, nullptr, $2.node); }
                  | table_option_list ',' table_option
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                  ;
table_option : option_word opt_equal option_value
                 { $$.node = TableOption(this, $1.token, nullptr, nullptr, $2.token, $3.token); }
             | ENGINE opt_equal ident        { $$.node = TableOption(this, $1.token, nullptr, nullptr, $2.token, $3.token); }
             | TYPE opt_equal ident          { $$.node = TableOption(this, $1.token, nullptr, nullptr, $2.token, $3.token); }
             | COMMENT opt_equal string_literal
                 { $$.node = TableOption(this, $1.token, nullptr, nullptr, $2.token, $3.token); }
             | PASSWORD opt_equal string_literal
                 { $$.node = TableOption(this, $1.token, nullptr, nullptr, $2.token, $3.token); }
             | PACK_KEYS opt_equal int_literal
                 { $$.node = TableOption(this, $1.token, nullptr, nullptr, $2.token, $3.token); }
             | PACK_KEYS opt_equal DEFAULT   { $$.node = TableOption(this, $1.token, nullptr, nullptr, $2.token, $3.token); }
             | ROW_FORMAT opt_equal row_format
                 { $$.node = TableOption(this, $1.token, nullptr, nullptr, $2.token, $3.token); }
             | INSERT_METHOD opt_equal insert_method
                 { $$.node = TableOption(this, $1.token, nullptr, nullptr, $2.token, $3.token); }
             | DATA DIRECTORY opt_equal string_literal
                 { $$.node = TableOption(this, $1.token, $2.token, nullptr, $3.token, $4.token); }
             | INDEX DIRECTORY opt_equal string_literal
                 { $$.node = TableOption(this, $1.token, $2.token, nullptr, $3.token, $4.token); }
             | UNION opt_equal '(' name_list ')'
                 { $$.node = UnionOption(this, $1.token, $2.token, $3.token, $4.list, $5.token); }
             | charset_option
             | DEFAULT charset_option
                 {
                   auto* o = static_cast<TLz_MySQLCreateTableOption*>($2.node);
                   o->NamePart()->SetSlot(1, $1.token);
                   $$.node = o;
                 }
             ;
charset_option : CHARACTER SET opt_equal charset_value
                   { $$.node = CharsetOption(this, nullptr, $1.token, $2.token, $3.token, $4.token); }
               | CHARSET opt_equal charset_value
                   { $$.node = CharsetOption(this, nullptr, $1.token, nullptr, $2.token, $3.token); }
               | COLLATE opt_equal charset_value
                   { $$.node = CharsetOption(this, nullptr, $1.token, nullptr, $2.token, $3.token); }
               ;
charset_value : ident | DEFAULT ;
// The options whose value is a number.
option_word : AUTO_INCREMENT | AVG_ROW_LENGTH | CHECKSUM | MAX_ROWS | MIN_ROWS | DELAY_KEY_WRITE
            | RAID_TYPE | RAID_CHUNKS | RAID_CHUNKSIZE
            ;
option_value : int_literal ;
row_format : DEFAULT | FIXED | DYNAMIC ;
insert_method : NO | FIRST | LAST ;
opt_equal : '='
          | %empty                           { $$.token = nullptr; }
          ;
table_element_list : table_element           { $$.list = NewList($1.node, true); }
                   | table_element_list ',' table_element
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                   ;
table_element : column_def | table_constraint ;
column_def : ident data_type                 { $$.node = mssqlgrammar::TypedColumn(this, $1.token, $2.type, nullptr, nullptr); }
           | ident data_type column_constraint_list
               { $$.node = mssqlgrammar::TypedColumn(this, $1.token, $2.type, nullptr, $3.list); }
           ;
column_constraint_list : column_constraint   { $$.list = NewList($1.node, true); }
                       | column_constraint_list column_constraint
                                             { $$.list = AppendToList($1.list, $2.node, true); }
                       ;

/* constraints */
column_constraint : CONSTRAINT name column_constraint_body
                      { $$.node = mssqlgrammar::Named($1.token, $2.token, $3.node); }
                  | column_constraint_body
                  ;
column_constraint_body
    : NOT NULL                               { $$.node = mssqlgrammar::NullConstraint(this, $1.token, $2.token); }
    | NULL                                   { $$.node = mssqlgrammar::NullConstraint(this, nullptr, $1.token); }
    | UNIQUE                                 { $$.node = ColumnUnique(this, $1.token, nullptr); }
    | UNIQUE KEY                             { $$.node = ColumnUnique(this, $1.token, $2.token); }
    | PRIMARY KEY                            { $$.node = mssqlgrammar::PrimaryKey(this, false, $1.token, $2.token); }
    | DEFAULT bound_expr
        { $$.node = mssqlgrammar::DefaultConstraint(this, false, $1.token, $2.node, nullptr, nullptr, nullptr, nullptr); }
    | references_clause
    | AUTO_INCREMENT                         { $$.node = AutoIncrement(this, $1.token); }
    | COMMENT string_literal                 { $$.node = ColumnComment(this, $1.token, $2.token); }
    ;
table_constraint : CONSTRAINT name table_constraint_body
                     { $$.node = mssqlgrammar::Named($1.token, $2.token, $3.node); }
                 | table_constraint_body
                 ;
table_constraint_body
    : CHECK '(' expr ')'
        { $$.node = mssqlgrammar::CheckConstraint(this, true, $1.token, $2.token, $3.node, $4.token); }
    | UNIQUE opt_index_or_key opt_ident opt_index_using '(' column_list ')'
        { $$.node = KeyParts(TableUnique(this, $1.token, $2.token), $3.token, $4.option, $5.token, $6.list, $7.token); }
    | PRIMARY KEY opt_ident opt_index_using '(' column_list ')'
        { $$.node = KeyParts(mssqlgrammar::PrimaryKey(this, true, $1.token, $2.token), $3.token, $4.option, $5.token, $6.list, $7.token); }
    | FOREIGN KEY opt_ident '(' column_list ')'
        { $$.node = KeyParts(mssqlgrammar::ForeignKey(this, true, $1.token, $2.token), $3.token, nullptr, $4.token, $5.list, $6.token); }
    | FOREIGN KEY opt_ident '(' column_list ')' REFERENCES qualified_name opt_column_list ref_tail
        {
          TLz_Node* key = KeyParts(mssqlgrammar::ForeignKey(this, true, $1.token, $2.token), $3.token, nullptr, $4.token, $5.list, $6.token);
          $$.node = References(this, key, $7.token, $8.name, $9.option, $10.option, $10.node);
        }
    | index_or_key opt_ident opt_index_using '(' column_list ')'
        { $$.node = KeyParts(PlainKey(this, $1.token), $2.token, $3.option, $4.token, $5.list, $6.token); }
    | FULLTEXT index_or_key opt_ident '(' column_list ')'
        { $$.node = KeyParts(TextKey(this, $1.token, $2.token), $3.token, nullptr, $4.token, $5.list, $6.token); }
    | SPATIAL index_or_key opt_ident '(' column_list ')'
        { $$.node = KeyParts(TextKey(this, $1.token, $2.token), $3.token, nullptr, $4.token, $5.list, $6.token); }
    ;
opt_index_or_key : index_or_key
                 | %empty                    { $$.token = nullptr; }
                 ;
// A column constraint of its own: REFERENCES and its parts.
references_clause : REFERENCES qualified_name opt_column_list ref_tail
                      { $$.node = References(this, nullptr, $1.token, $2.name, $3.option, $4.option, $4.node); }
                  ;
// The actions (option slot) and MATCH (node slot): MATCH after the actions,
// or before them as the texts a program builds write it. Neither, either or
// both may be missing.
ref_tail : ref_action_list match_clause      { $$.option = $1.option; $$.node = $2.option; }
         | match_words ref_actions           { $$.option = $2.option; $$.node = $1.option; }
         | %empty
             {
               $$.option = mssqlgrammar::NoRefActions(this);
               $$.node = MatchClause(this, 0, nullptr, nullptr);
             }
         ;
ref_actions : ref_action_list
            | %empty                         { $$.option = mssqlgrammar::NoRefActions(this); }
            ;
// ON DELETE and ON UPDATE, each at most once, in either order.
ref_action_list : on_delete_clause           { $$.option = mssqlgrammar::RefActions(this, $1.node, nullptr); }
                | on_update_clause           { $$.option = mssqlgrammar::RefActions(this, $1.node, nullptr); }
                | on_delete_clause on_update_clause
                                             { $$.option = mssqlgrammar::RefActions(this, $1.node, $2.node); }
                | on_update_clause on_delete_clause
                                             { $$.option = mssqlgrammar::RefActions(this, $1.node, $2.node); }
                ;
on_delete_clause : ON DELETE ref_action      { $$.node = mssqlgrammar::OnAction($1.token, $2.token, $3.node, true); } ;
on_update_clause : ON UPDATE ref_action      { $$.node = mssqlgrammar::OnAction($1.token, $2.token, $3.node, false); } ;
ref_action : NO ACTION                       { $$.node = mssqlgrammar::RefAction(this, 0, $1.token, $2.token); }
           | RESTRICT                        { $$.node = mssqlgrammar::RefAction(this, 1, $1.token, nullptr); }
           | CASCADE                         { $$.node = mssqlgrammar::RefAction(this, 2, $1.token, nullptr); }
           | SET NULL                        { $$.node = mssqlgrammar::RefAction(this, 3, $1.token, $2.token); }
           | SET DEFAULT                     { $$.node = mssqlgrammar::RefAction(this, 4, $1.token, $2.token); }
           ;
match_clause : match_words
             | %empty                        { $$.option = MatchClause(this, 0, nullptr, nullptr); }
             ;
match_words : MATCH FULL                     { $$.option = MatchClause(this, 1, $1.token, $2.token); }
            | MATCH PARTIAL                  { $$.option = MatchClause(this, 2, $1.token, $2.token); }
            | MATCH SIMPLE                   { $$.option = MatchClause(this, 3, $1.token, $2.token); }
            ;
index_using : USING '=' ident                { $$.option = Words(this, $1.token, $2.token, $3.token); } ;
opt_index_using : index_using
                | %empty                     { $$.option = nullptr; }
                ;
column_list : qualified_name                 { $$.list = NewList($1.name, true); }
            | column_list ',' qualified_name { $$.list = Append(this, $1.list, $2.token, $3.name); }
            ;
// Always a node: the parentheses its keyword tokens, the list in List1.
opt_column_list : '(' column_list ')'        { $$.option = ListCarrier(this, $1.token, $2.list, $3.token); }
                | %empty                     { $$.option = ListCarrier(this, nullptr, nullptr, nullptr); }
                ;

/* CREATE DATABASE */
create_database_stmt
    : CREATE DATABASE ident                  { $$.node = CreateDatabase(this, $1.token, $2.token, nullptr, $3.token, nullptr); }
    | CREATE DATABASE ident database_charset { $$.node = CreateDatabase(this, $1.token, $2.token, nullptr, $3.token, $4.option); }
    | CREATE DATABASE if_not_exists ident    { $$.node = CreateDatabase(this, $1.token, $2.token, $3.option, $4.token, nullptr); }
    | CREATE DATABASE if_not_exists ident database_charset
        { $$.node = CreateDatabase(this, $1.token, $2.token, $3.option, $4.token, $5.option); }
    ;
database_charset : CHARACTER SET ident       { $$.option = DatabaseCharset(this, 1, $1.token, $2.token, $3.token); }
                 | COLLATE ident             { $$.option = DatabaseCharset(this, 2, $1.token, $2.token); }
                 | CHARACTER SET ident COLLATE ident
                     { $$.option = DatabaseCharset(this, 3, $1.token, $2.token, $3.token, $4.token, $5.token); }
                 ;

/* CREATE INDEX and CREATE VIEW */
create_index_stmt
    : CREATE index_kind INDEX qualified_name opt_index_using ON qualified_name '(' index_column_list ')'
        { $$.node = CreateIndex(this, $1.token, $2.option, $3.token, $4.name, $5.option, $6.token, $7.name, $8.token, $9.list, $10.token); }
    ;
index_kind : UNIQUE                          { $$.option = IndexKind(this, 1, $1.token); }
           | FULLTEXT                        { $$.option = IndexKind(this, 5, $1.token); }
           | SPATIAL                         { $$.option = IndexKind(this, 6, $1.token); }
           | %empty                          { $$.option = IndexKind(this, 0, nullptr); }
           ;
index_column_list : index_column             { $$.list = NewList($1.node, true); }
                  | index_column_list ',' index_column
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                  ;
index_column : item_expr                     { $$.node = mssqlgrammar::IndexColumn(this, $1.node, 0, nullptr); }
             | item_expr ASC                 { $$.node = mssqlgrammar::IndexColumn(this, $1.node, 1, $2.token); }
             | item_expr DESC                { $$.node = mssqlgrammar::IndexColumn(this, $1.node, 2, $2.token); }
             ;
create_view_stmt
    : CREATE VIEW qualified_name opt_column_list AS query check_option
        { $$.node = CreateView(this, $1.token, nullptr, nullptr, nullptr, $2.token, $3.name, $4.option, $5.token, $6.node, $7.option); }
    | CREATE view_algorithm VIEW qualified_name opt_column_list AS query check_option
        { $$.node = CreateView(this, $1.token, nullptr, nullptr, $2.option, $3.token, $4.name, $5.option, $6.token, $7.node, $8.option); }
    | CREATE OR REPLACE VIEW qualified_name opt_column_list AS query check_option
        { $$.node = CreateView(this, $1.token, $2.token, $3.token, nullptr, $4.token, $5.name, $6.option, $7.token, $8.node, $9.option); }
    | CREATE OR REPLACE view_algorithm VIEW qualified_name opt_column_list AS query check_option
        { $$.node = CreateView(this, $1.token, $2.token, $3.token, $4.option, $5.token, $6.name, $7.option, $8.token, $9.node, $10.option); }
    ;
view_algorithm : ALGORITHM '=' algorithm_word
                   { $$.option = Words(this, $1.token, $2.token, $3.token); }
               ;
algorithm_word : MERGE | TEMPTABLE | UNDEFINED ;
check_option : WITH CHECK OPTION             { $$.option = ViewCheckOption(this, 2, $1.token, nullptr, $2.token, $3.token); }
             | WITH CASCADED CHECK OPTION    { $$.option = ViewCheckOption(this, 3, $1.token, $2.token, $3.token, $4.token); }
             | WITH LOCAL CHECK OPTION       { $$.option = ViewCheckOption(this, 4, $1.token, $2.token, $3.token, $4.token); }
             | %empty                        { $$.option = ViewCheckOption(this, 0); }
             ;

/* DROP TABLE, DROP INDEX, DROP VIEW */
drop_table_stmt
    : DROP opt_temporary TABLE name_list     { $$.node = DropTable(this, $1.token, $2.option, $3.token, nullptr, $4.list, nullptr); }
    | DROP opt_temporary TABLE name_list drop_behavior
        { $$.node = DropTable(this, $1.token, $2.option, $3.token, nullptr, $4.list, $5.token); }
    | DROP opt_temporary TABLE if_exists name_list
        { $$.node = DropTable(this, $1.token, $2.option, $3.token, $4.option, $5.list, nullptr); }
    | DROP opt_temporary TABLE if_exists name_list drop_behavior
        { $$.node = DropTable(this, $1.token, $2.option, $3.token, $4.option, $5.list, $6.token); }
    ;
if_exists : IF EXISTS                        { $$.option = WordsPart(this, $1.token, $2.token); } ;
drop_behavior : RESTRICT | CASCADE ;
drop_index_stmt : DROP INDEX qualified_name  { $$.node = DropIndex(this, $1.token, $2.token, $3.name, nullptr); }
                | DROP INDEX qualified_name FORCE
                                             { $$.node = DropIndex(this, $1.token, $2.token, $3.name, $4.token); }
                ;
drop_view_stmt : DROP VIEW qualified_name    { $$.node = DropView(this, $1.token, $2.token, $3.name); } ;

/* ALTER TABLE */
// Either alterations or table options, never both.
alter_table_stmt
    : ALTER TABLE qualified_name alter_list
        { $$.node = AlterTable(this, $1.token, nullptr, $2.token, $3.name, $4.list, nullptr); }
    | ALTER IGNORE TABLE qualified_name alter_list
        { $$.node = AlterTable(this, $1.token, $2.token, $3.token, $4.name, $5.list, nullptr); }
    | ALTER TABLE qualified_name table_option_list
        { $$.node = AlterTable(this, $1.token, nullptr, $2.token, $3.name, nullptr, $4.list); }
    | ALTER IGNORE TABLE qualified_name table_option_list
        { $$.node = AlterTable(this, $1.token, $2.token, $3.token, $4.name, nullptr, $5.list); }
    ;
alter_list : alter_item                      { $$.list = NewList($1.node, true); }
           | alter_list ',' alter_item       { $$.list = Append(this, $1.list, $2.token, $3.node); }
           ;
alter_item
    : ADD opt_column column_def opt_column_position
        { $$.node = AddColumns(this, $1.token, $2.token, nullptr, NewList($3.node, true), nullptr, $4.option); }
    | ADD opt_column '(' table_element_list ')'
        { $$.node = AddColumns(this, $1.token, $2.token, $3.token, $4.list, $5.token, nullptr); }
    | ADD INDEX opt_ident '(' column_list ')'
        { $$.node = AddKey(this, atoAddIndex, $1.token, nullptr, $2.token, nullptr, $3.token, $4.token, $5.list, $6.token, nullptr); }
    | ADD opt_constraint_name PRIMARY KEY '(' column_list ')'
        { $$.node = AddKey(this, atoAddPrimaryKey, $1.token, $2.option, $3.token, $4.token, nullptr, $5.token, $6.list, $7.token, nullptr); }
    | ADD opt_constraint_name UNIQUE opt_ident '(' column_list ')'
        { $$.node = AddKey(this, atoAddUnique, $1.token, $2.option, $3.token, nullptr, $4.token, $5.token, $6.list, $7.token, nullptr); }
    | ADD opt_constraint_name FOREIGN KEY '(' column_list ')'
        { $$.node = AddKey(this, atoAddForeignKey, $1.token, $2.option, $3.token, $4.token, nullptr, $5.token, $6.list, $7.token, nullptr); }
    | ADD opt_constraint_name FOREIGN KEY '(' column_list ')' references_clause
        { $$.node = AddKey(this, atoAddForeignKey, $1.token, $2.option, $3.token, $4.token, nullptr, $5.token, $6.list, $7.token, $8.node); }
    | MODIFY opt_column column_def opt_column_position
        { $$.node = ChangeColumn(this, atoModifyColumns, $1.token, $2.token, nullptr, $3.node, $4.option); }
    | CHANGE opt_column qualified_name column_def opt_column_position
        { $$.node = ChangeColumn(this, atoChangeColumn, $1.token, $2.token, $3.name, $4.node, $5.option); }
    | RENAME qualified_name                  { $$.node = RenameTable(this, $1.token, nullptr, $2.name); }
    | RENAME TO qualified_name               { $$.node = RenameTable(this, $1.token, $2.token, $3.name); }
    | RENAME AS qualified_name               { $$.node = RenameTable(this, $1.token, $2.token, $3.name); }
    | ALTER opt_column qualified_name SET DEFAULT string_literal
        { $$.node = AlterDefault(this, $1.token, $2.token, $3.name, $4.token, nullptr, $5.token, $6.token); }
    | ALTER opt_column qualified_name DROP DEFAULT
        { $$.node = AlterDefault(this, $1.token, $2.token, $3.name, nullptr, $4.token, $5.token, nullptr); }
    | DROP opt_column qualified_name         { $$.node = DropColumn(this, $1.token, $2.token, $3.name); }
    | DROP PRIMARY KEY                       { $$.node = DropKey(this, atoDropPrimaryKey, $1.token, $2.token, $3.token, nullptr); }
    | DROP INDEX ident                       { $$.node = DropKey(this, atoDropIndex, $1.token, $2.token, nullptr, $3.token); }
    | DROP KEY ident                         { $$.node = DropKey(this, atoDropKey, $1.token, $2.token, nullptr, $3.token); }
    | DROP FOREIGN KEY ident                 { $$.node = DropKey(this, atoDropForeignKey, $1.token, $2.token, $3.token, $4.token); }
    ;
opt_column : COLUMN
           | %empty                          { $$.token = nullptr; }
           ;
// CONSTRAINT with or without its name.
opt_constraint_name : CONSTRAINT             { $$.option = WordsPart(this, $1.token, nullptr); }
                    | CONSTRAINT ident       { $$.option = WordsPart(this, $1.token, $2.token); }
                    | %empty                 { $$.option = nullptr; }
                    ;
opt_column_position : FIRST                  { $$.option = WordsPart(this, $1.token, nullptr); }
                    | AFTER ident            { $$.option = WordsPart(this, $1.token, $2.token); }
                    | %empty                 { $$.option = nullptr; }
                    ;

/* COMMIT and ROLLBACK, kept as their tokens */
commit_stmt : COMMIT                         { $$.node = WordsStatement(this, $1.token, $1.token); }
            | COMMIT WORK                    { $$.node = WordsStatement(this, $1.token, $2.token); }
            ;
rollback_stmt : ROLLBACK                     { $$.node = WordsStatement(this, $1.token, $1.token); }
              | ROLLBACK WORK                { $$.node = WordsStatement(this, $1.token, $2.token); }
              | ROLLBACK opt_work TO name    { $$.node = WordsStatement(this, $1.token, $4.token); }
              | ROLLBACK opt_work TO SAVEPOINT name
                                             { $$.node = WordsStatement(this, $1.token, $5.token); }
              | ROLLBACK opt_work FORCE string_literal
                                             { $$.node = WordsStatement(this, $1.token, $4.token); }
              ;
opt_work : WORK
         | %empty                            { $$.token = nullptr; }
         ;
