// The MS Access data definition: CREATE TABLE with its column definitions
// and constraints or with AS and a query, CREATE INDEX and DROP INDEX, which
// are checked and build nothing, and DROP TABLE, which builds the SQL Server
// DROP TABLE node its statement class reads. Read after accessexpr.y as
// part of one grammar (see accesssql.y).
//
// Access has no CHECK or DEFAULT constraint, no temporary tables, no MATCH
// and no referential action but SET NULL: those words are no Access
// keywords, so the forms that need them are not written here.

/* ---- CREATE TABLE */
create_table_stmt
    : CREATE TABLE table_name '(' table_element_list ')'
        { $$.node = TableWithElements(this, $1.token, TemporaryWords(this, 0), $2.token, $3.name, $4.token, $5.list, nullptr, $6.token, nullptr, nullptr); }
    | CREATE TABLE table_name AS select_stmt
        { $$.node = TableAsQuery(this, $1.token, TemporaryWords(this, 0), $2.token, $3.name, nullptr, nullptr, nullptr, $4.token, $5.node); }
    | CREATE TABLE table_name '(' column_name_list ')' AS select_stmt
        { $$.node = TableAsQuery(this, $1.token, TemporaryWords(this, 0), $2.token, $3.name, $4.token, $5.list, $6.token, $7.token, $8.node); }
    ;
table_element_list : table_element           { $$.list = NewList($1.node, true); }
                   | table_element_list ',' table_element
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                   ;
table_element : column_def | table_constraint ;
column_def : ident data_type column_constraint_list
               { $$.node = TypedColumn(this, $1.token, $2.type, nullptr, $3.list); }
           | ident data_type                 { $$.node = TypedColumn(this, $1.token, $2.type, nullptr, nullptr); }
           ;
column_constraint_list : column_constraint   { $$.list = NewList($1.node, true); }
                       | column_constraint_list column_constraint
                                             { $$.list = AppendToList($1.list, $2.node, true); }
                       ;
column_constraint : CONSTRAINT constraint_name column_constraint_body
                      { $$.node = Named($1.token, $2.token, $3.node); }
                  | column_constraint_body
                  ;
column_constraint_body
    : NOT NULL                               { $$.node = NullConstraint(this, $1.token, $2.token); }
    | NULL                                   { $$.node = NullConstraint(this, nullptr, $1.token); }
    | UNIQUE                                 { $$.node = UniqueConstraint(this, false, $1.token); }
    | PRIMARY KEY                            { $$.node = PrimaryKey(this, false, $1.token, $2.token); }
    | REFERENCES table_name opt_column_list ref_action_list
        { $$.node = References(this, nullptr, $1.token, $2.name, $3.option, $4.option); }
    ;
table_constraint : CONSTRAINT constraint_name table_constraint_body
                     { $$.node = Named($1.token, $2.token, $3.node); }
                 | table_constraint_body
                 ;
table_constraint_body
    : UNIQUE '(' name_list ')'
        { $$.node = KeyColumns(UniqueConstraint(this, true, $1.token), $2.token, $3.list, $4.token); }
    | PRIMARY KEY '(' name_list ')'
        { $$.node = KeyColumns(PrimaryKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token); }
    | FOREIGN KEY '(' name_list ')'
        { $$.node = KeyColumns(ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token); }
    | FOREIGN KEY '(' name_list ')' REFERENCES table_name opt_column_list ref_action_list
        { $$.node = References(this, KeyColumns(ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token), $6.token, $7.name, $8.option, $9.option); }
    ;

/* ---- referential actions: whatever their order, the ON DELETE action and
   the ON UPDATE one are told apart (RefActions). */
ref_action_list : on_delete_clause           { $$.option = RefActions(this, $1.option, nullptr); }
                | on_update_clause           { $$.option = RefActions(this, $1.option, nullptr); }
                | on_delete_clause on_update_clause
                                             { $$.option = RefActions(this, $1.option, $2.option); }
                | on_update_clause on_delete_clause
                                             { $$.option = RefActions(this, $1.option, $2.option); }
                | %empty                     { $$.option = nullptr; }
                ;
on_delete_clause : ON DELETE ref_action      { $$.option = OnAction($1.token, $2.token, $3.option, true); } ;
on_update_clause : ON UPDATE ref_action      { $$.option = OnAction($1.token, $2.token, $3.option, false); } ;
ref_action : SET NULL                        { $$.option = RefAction(this, 3, $1.token, $2.token); } ;

/* ---- CREATE INDEX: checked, nothing built; the statement's value stays
   what the last symbol left (the ")" after the columns), so the statement
   keeps its own text. DROP INDEX builds the SQL Server node, which its
   statement class reads. */
create_index_stmt : CREATE index_unique_option INDEX index_name ON table_name '(' index_key_list ')' ;
index_unique_option : UNIQUE
                    | %empty                 { $$.token = nullptr; }
                    ;
index_key_list : index_column_list | index_func_key ;
index_column_list : index_column_list ',' index_column | index_column ;
index_func_key : index_func_ident '(' column_name_list ')' ;
index_column : index_column_name | index_column_name ASC | index_column_name DESC ;
drop_index_stmt : DROP INDEX table_name
                    { $$.node = DropIndex(this, $1.token, nullptr, $2.token, NewList(DropIndexItem(this, $3.name), true)); }
                ;

/* ---- DROP TABLE */
table_name_list : table_name                 { $$.list = NewList($1.name, true); }
                | table_name_list ',' table_name
                                             { $$.list = Append(this, $1.list, $2.token, $3.name); }
                ;
drop_table_stmt : DROP TABLE table_name_list { $$.node = DropTable(this, $1.token, $2.token, $3.list); } ;

/* ---- data types: TypeCode is the layout the type is written back in */
data_type : type_name ;
type_name : user_type | numeric_type | char_type | datetime_type | long_type ;
user_type : type_ident                       { $$.type = TypeName(this, acNamed, $1.token); } ;
numeric_type : FLOAT float_precision         { $$.type = Precision(TypeName(this, acFloat, $1.token), $2.option); }
             | FLOAT4 float_precision        { $$.type = Precision(TypeName(this, acFloat4, $1.token), $2.option); }
             | FLOAT8 float_precision        { $$.type = Precision(TypeName(this, acFloat8, $1.token), $2.option); }
             | NUMERIC precision_scale       { $$.type = Precision(TypeName(this, acNumeric, $1.token), $2.option); }
             | NUMBER precision_scale        { $$.type = Precision(TypeName(this, acNumber, $1.token), $2.option); }
             | IEEEDOUBLE                    { $$.type = TypeName(this, acIeeeDouble, $1.token); }
             | INTEGER                       { $$.type = TypeName(this, acInteger, $1.token); }
             | INT                           { $$.type = TypeName(this, acInt, $1.token); }
             | INTEGER1                      { $$.type = TypeName(this, acInteger1, $1.token); }
             | INTEGER2                      { $$.type = TypeName(this, acInteger2, $1.token); }
             | INTEGER4                      { $$.type = TypeName(this, acInteger4, $1.token); }
             | SMALLINT                      { $$.type = TypeName(this, acSmallint, $1.token); }
             | REAL                          { $$.type = TypeName(this, acReal, $1.token); }
             | BIT                           { $$.type = TypeName(this, acBit, $1.token); }
             | BOOLEAN                       { $$.type = TypeName(this, acBoolean, $1.token); }
             | LOGICAL                       { $$.type = TypeName(this, acLogical, $1.token); }
             | LOGICAL1                      { $$.type = TypeName(this, acLogical1, $1.token); }
             | YESNO                         { $$.type = TypeName(this, acYesNo, $1.token); }
             | CURRENCY                      { $$.type = TypeName(this, acCurrency, $1.token); }
             | MONEY                         { $$.type = TypeName(this, acMoney, $1.token); }
             | SINGLE                        { $$.type = TypeName(this, acSingle, $1.token); }
             | IEEESINGLE                    { $$.type = TypeName(this, acIeeeSingle, $1.token); }
             | SHORT                         { $$.type = TypeName(this, acShort, $1.token); }
             ;
float_precision : '(' int_literal ')'        { $$.option = PrecisionParts(this, $1.token, $2.token, nullptr, nullptr, $3.token); }
                | %empty                     { $$.option = nullptr; }
                ;
precision_scale : '(' int_literal ',' int_literal ')'
                    { $$.option = PrecisionParts(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                | '(' int_literal ')'        { $$.option = PrecisionParts(this, $1.token, $2.token, nullptr, nullptr, $3.token); }
                | %empty                     { $$.option = nullptr; }
                ;
char_type : CHAR '(' int_literal ')'         { $$.type = Length(TypeName(this, acChar, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
          | VARCHAR '(' int_literal ')'      { $$.type = Length(TypeName(this, acVarchar, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
          | CHAR                             { $$.type = TypeName(this, acChar, $1.token); }
          | VARCHAR                          { $$.type = TypeName(this, acVarchar, $1.token); }
          ;
datetime_type : TIMESTAMP                    { $$.type = TypeName(this, acTimestamp, $1.token); }
              | TIMESTAMP '(' int_literal ')'
                  { $$.type = Length(TypeName(this, acTimestamp, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
              | DATE                         { $$.type = TypeName(this, acDate, $1.token); }
              | TIME                         { $$.type = TypeName(this, acTime, $1.token); }
              ;
long_type : LONG                             { $$.type = TypeName(this, acLong, $1.token); }
          | LONGTEXT                         { $$.type = TypeName(this, acLongText, $1.token); }
          | LONGBINARY                       { $$.type = TypeName(this, acLongBinary, $1.token); }
          | MEMO                             { $$.type = TypeName(this, acMemo, $1.token); }
          | GENERAL                          { $$.type = TypeName(this, acGeneral, $1.token); }
          | OLEOBJECT                        { $$.type = TypeName(this, acOleObject, $1.token); }
          | TEXT                             { $$.type = TypeName(this, acText, $1.token); }
          | GUID                             { $$.type = TypeName(this, acGuid, $1.token); }
          ;
