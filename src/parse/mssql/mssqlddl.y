// The SQL Server table, index and view statements: CREATE TABLE with its
// column definitions and constraints, ALTER TABLE, CREATE INDEX and CREATE
// or ALTER VIEW. Read after mssqlblock.y as part of one grammar; each
// statement is an alternative of stmt in mssqlsql.y. The actions make the
// raw nodes the standard CREATE TABLE, ALTER TABLE, CREATE INDEX and CREATE
// VIEW statements read; their builders are in mssqlddlactions.h.
//
// Conflicts these rules bring (40, each settled by the shift, which is the
// intended reading):
// - CHECK, CONSTRAINT and DEFAULT after a column's type or constraints go
//   on with that column's constraints; a table constraint starting so
//   after a column takes the "," before it (12);
// - a postfix operator at the end of a DEFAULT value or a computed
//   column's expression takes the word after it (PERSISTED, NULL, UNIQUE,
//   IDENTITY, DEFAULT, DEFERRABLE, a table UNIQUE) as its operand (10):
//   write the operator's operand or parenthesise the value;
// - where a statement in a block could end and go on, it goes on: WITH
//   after a UNIQUE or
//   PRIMARY KEY constraint, a DEFAULT value or CREATE INDEX's columns or
//   INCLUDE opens their options or WITH VALUES (8), and "(" after IDENTITY,
//   a referenced table or the name after ON opens their parenthesised part
//   (6). Write ";" before a statement that starts with WITH or "(" there.

/* ---- CREATE TABLE */
create_table_stmt
    : CREATE opt_temporary TABLE qualified_name '(' table_element_list ')' opt_on_filegroup opt_textimage_on
        { $$.node = TableWithElements(this, $1.token, $2.option, $3.token, $4.name, $5.token, $6.list, nullptr, $7.token, $8.node, $9.option); }
    | CREATE opt_temporary TABLE qualified_name '(' table_element_list ',' ')' opt_on_filegroup opt_textimage_on
        { $$.node = TableWithElements(this, $1.token, $2.option, $3.token, $4.name, $5.token, $6.list, $7.token, $8.token, $9.node, $10.option); }
    | CREATE opt_temporary TABLE qualified_name AS query_expr
        { $$.node = TableAsQuery(this, $1.token, $2.option, $3.token, $4.name, nullptr, nullptr, nullptr, $5.token, $6.node); }
    | CREATE opt_temporary TABLE qualified_name '(' column_or_var_list ')' AS query_expr
        { $$.node = TableAsQuery(this, $1.token, $2.option, $3.token, $4.name, $5.token, $6.list, $7.token, $8.token, $9.node); }
    ;
// A table of a type: the standard CREATE TABLE node, so that the statement
// made for it reads and writes it as it does another dialect's.
create_table_of_stmt
    : CREATE opt_temporary TABLE qualified_name OF qualified_name
        {
          TLz_CreateTableStmt* c = CreateTable(this, $1.token, $2.option, $3.token, $4.name);
          c->OfToken = $5.token;
          c->OfTypeName = $6.name;
          $$.node = c;
        }
    ;
opt_temporary
    : TEMPORARY  { $$.option = TemporaryWords(this, 1, $1.token); }
    | TEMP  { $$.option = TemporaryWords(this, 2, $1.token); }
    | LOCAL TEMPORARY  { $$.option = TemporaryWords(this, 3, $1.token, $2.token); }
    | LOCAL TEMP  { $$.option = TemporaryWords(this, 4, $1.token, $2.token); }
    | GLOBAL TEMPORARY  { $$.option = TemporaryWords(this, 5, $1.token, $2.token); }
    | GLOBAL TEMP  { $$.option = TemporaryWords(this, 6, $1.token, $2.token); }
    | %empty  { $$.option = TemporaryWords(this, 0); }
    ;
opt_textimage_on
    : TEXTIMAGE_ON ident
        { auto* d = NewNode<TLz_DummyNode>(); Kws(d, $1.token, $2.token); $$.option = d; }
    | %empty  { $$.option = nullptr; }
    ;
opt_on_filegroup : on_filegroup
                 | %empty  { $$.node = nullptr; }
                 ;
on_filegroup
    : ON qualified_name  { $$.node = OnFileGroup(this, 1, $1.token, $2.name, nullptr, nullptr, nullptr, nullptr); }
    | ON DEFAULT  { $$.node = OnFileGroup(this, 2, $1.token, nullptr, $2.token, nullptr, nullptr, nullptr); }
    | ON qualified_name '(' qualified_name ')'
        { $$.node = OnFileGroup(this, 3, $1.token, $2.name, nullptr, $3.token, $4.name, $5.token); }
    | LOCK ident  { $$.node = LockClause(this, $1.token, $2.token); }
    ;

/* ---- element lists and column definitions */
table_element_list
    : column_def  { $$.list = NewList($1.node, true); }
    | table_element_list ',' column_def  { $$.list = Append(this, $1.list, $2.token, $3.node); }
    | table_element_list table_constraint  { $$.list = AppendToList($1.list, $2.node, true); }
    | table_element_list ',' table_constraint  { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
column_def_list
    : column_def  { $$.list = NewList($1.node, true); }
    | column_def_list ',' column_def  { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
column_def
    : ident data_type column_constraint_list  { $$.node = TypedColumn(this, $1.token, $2.type, nullptr, $3.list); }
    | ident data_type SPARSE column_constraint_list  { $$.node = TypedColumn(this, $1.token, $2.type, $3.token, $4.list); }
    | ident data_type SPARSE  { $$.node = TypedColumn(this, $1.token, $2.type, $3.token, nullptr); }
    | ident data_type  { $$.node = TypedColumn(this, $1.token, $2.type, nullptr, nullptr); }
    | ident AS expr  { $$.node = ComputedColumn(this, $1.token, $2.token, $3.node, nullptr, nullptr, nullptr); }
    | ident AS expr PERSISTED  { $$.node = ComputedColumn(this, $1.token, $2.token, $3.node, $4.token, nullptr, nullptr); }
    | ident AS expr PERSISTED NOT NULL
        { $$.node = ComputedColumn(this, $1.token, $2.token, $3.node, $4.token, $5.token, $6.token); }
    ;
column_constraint_list
    : column_constraint  { $$.list = NewList($1.node, true); }
    | column_constraint_list column_constraint  { $$.list = AppendToList($1.list, $2.node, true); }
    ;

/* ---- constraints */
column_constraint
    : CONSTRAINT column_ident column_constraint_body  { $$.node = Named($1.token, $2.token, $3.node); }
    | column_constraint_body
    | constraint_deferrability
    ;
constraint_deferrability
    : DEFERRABLE  { $$.node = Deferrability(this, nullptr, $1.token); }
    | NOT DEFERRABLE  { $$.node = Deferrability(this, $1.token, $2.token); }
    ;
table_constraint
    : CONSTRAINT column_ident table_constraint_body  { $$.node = Named($1.token, $2.token, $3.node); }
    | table_constraint_body
    | TABLE_CONSTRAINT column_ident table_constraint_body  { $$.node = Named($1.token, $2.token, $3.node); }
    ;
table_constraint_list
    : table_constraint  { $$.list = NewList($1.node, true); }
    | table_constraint_list ',' table_constraint  { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
opt_clustered : CLUSTERED
              | NONCLUSTERED
              | %empty  { $$.token = nullptr; }
              ;
index_with_clause
    : WITH FILLFACTOR '=' int_const
        {
          auto* d = NewNode<TLz_DummyNode>();
          d->IntValue1 = 1;
          d->SetSlots($1.token, $2.token, $3.token, $4.token);
          $$.option = d;
        }
    | WITH '(' expr_list ')'
        {
          auto* d = NewNode<TLz_DummyNode>();
          d->IntValue1 = 2;
          d->SetSlots($1.token, $2.token, $4.token);
          d->SetList1($3.list);
          $$.option = d;
        }
    ;
column_constraint_body
    : NOT NULL  { $$.node = NullConstraint(this, $1.token, $2.token); }
    | NULL  { $$.node = NullConstraint(this, nullptr, $1.token); }
    | UNIQUE opt_clustered
        { $$.node = IndexPart(UniqueConstraint(this, false, $1.token), $2.token, nullptr, nullptr); }
    | UNIQUE opt_clustered on_filegroup
        { $$.node = IndexPart(UniqueConstraint(this, false, $1.token), $2.token, nullptr, $3.node); }
    | UNIQUE opt_clustered index_with_clause opt_on_filegroup
        { $$.node = IndexPart(UniqueConstraint(this, false, $1.token), $2.token, $3.option, $4.node); }
    | PRIMARY KEY opt_clustered
        { $$.node = IndexPart(PrimaryKey(this, false, $1.token, $2.token), $3.token, nullptr, nullptr); }
    | PRIMARY KEY opt_clustered on_filegroup
        { $$.node = IndexPart(PrimaryKey(this, false, $1.token, $2.token), $3.token, nullptr, $4.node); }
    | PRIMARY KEY opt_clustered index_with_clause opt_on_filegroup
        { $$.node = IndexPart(PrimaryKey(this, false, $1.token, $2.token), $3.token, $4.option, $5.node); }
    | COLLATE ident  { $$.node = CollateConstraint(this, $1.token, $2.token); }
    | IDENTITY  { $$.node = IdentityConstraint(this, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | IDENTITY '(' expr ',' expr ')'
        { $$.node = IdentityConstraint(this, $1.token, $2.token, $3.node, $4.token, $5.node, $6.token); }
    | CHECK '(' expr ')'  { $$.node = CheckConstraint(this, false, $1.token, $2.token, $3.node, $4.token); }
    | DEFAULT simple_expr
        { $$.node = DefaultConstraint(this, false, $1.token, $2.node, nullptr, nullptr, nullptr, nullptr); }
    | DEFAULT simple_expr WITH VALUES
        { $$.node = DefaultConstraint(this, false, $1.token, $2.node, nullptr, nullptr, $3.token, $4.token); }
    | REFERENCES qualified_name  { $$.node = References(this, nullptr, $1.token, $2.name, nullptr, nullptr); }
    | REFERENCES qualified_name ref_column_list
        { $$.node = References(this, nullptr, $1.token, $2.name, $3.option, nullptr); }
    | REFERENCES qualified_name ref_action_clauses
        { $$.node = References(this, nullptr, $1.token, $2.name, nullptr, $3.option); }
    | REFERENCES qualified_name ref_column_list ref_action_clauses
        { $$.node = References(this, nullptr, $1.token, $2.name, $3.option, $4.option); }
    | FOREIGN KEY REFERENCES qualified_name
        { $$.node = References(this, ForeignKey(this, false, $1.token, $2.token), $3.token, $4.name, nullptr, nullptr); }
    | FOREIGN KEY REFERENCES qualified_name ref_column_list
        { $$.node = References(this, ForeignKey(this, false, $1.token, $2.token), $3.token, $4.name, $5.option, nullptr); }
    | FOREIGN KEY REFERENCES qualified_name ref_action_clauses
        { $$.node = References(this, ForeignKey(this, false, $1.token, $2.token), $3.token, $4.name, nullptr, $5.option); }
    | FOREIGN KEY REFERENCES qualified_name ref_column_list ref_action_clauses
        { $$.node = References(this, ForeignKey(this, false, $1.token, $2.token), $3.token, $4.name, $5.option, $6.option); }
    | ROWGUIDCOL  { $$.node = RowGuidCol(this, $1.token); }
    | NOT FOR REPLICATION  { $$.node = NotForReplication(this, $1.token, $2.token, $3.token); }
    ;
table_constraint_body
    : CHECK '(' expr ')'  { $$.node = CheckConstraint(this, true, $1.token, $2.token, $3.node, $4.token); }
    | UNIQUE_COLUMNS opt_clustered '(' sorted_column_list ')'
        { $$.node = IndexPart(KeyColumns(UniqueConstraint(this, true, $1.token), $3.token, $4.list, $5.token), $2.token, nullptr, nullptr); }
    | UNIQUE_COLUMNS opt_clustered '(' sorted_column_list ')' on_filegroup
        { $$.node = IndexPart(KeyColumns(UniqueConstraint(this, true, $1.token), $3.token, $4.list, $5.token), $2.token, nullptr, $6.node); }
    | UNIQUE_COLUMNS opt_clustered '(' sorted_column_list ')' index_with_clause opt_on_filegroup
        { $$.node = IndexPart(KeyColumns(UniqueConstraint(this, true, $1.token), $3.token, $4.list, $5.token), $2.token, $6.option, $7.node); }
    | PRIMARY_KEY_COLUMNS KEY opt_clustered '(' sorted_column_list ')'
        { $$.node = IndexPart(KeyColumns(PrimaryKey(this, true, $1.token, $2.token), $4.token, $5.list, $6.token), $3.token, nullptr, nullptr); }
    | PRIMARY_KEY_COLUMNS KEY opt_clustered '(' sorted_column_list ')' on_filegroup
        { $$.node = IndexPart(KeyColumns(PrimaryKey(this, true, $1.token, $2.token), $4.token, $5.list, $6.token), $3.token, nullptr, $7.node); }
    | PRIMARY_KEY_COLUMNS KEY opt_clustered '(' sorted_column_list ')' index_with_clause opt_on_filegroup
        { $$.node = IndexPart(KeyColumns(PrimaryKey(this, true, $1.token, $2.token), $4.token, $5.list, $6.token), $3.token, $7.option, $8.node); }
    | FOREIGN_KEY_COLUMNS KEY '(' column_list ')'
        { $$.node = KeyColumns(ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token); }
    | FOREIGN_KEY_COLUMNS KEY '(' column_list ')' REFERENCES qualified_name
        { $$.node = References(this, KeyColumns(ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token), $6.token, $7.name, nullptr, nullptr); }
    | FOREIGN_KEY_COLUMNS KEY '(' column_list ')' REFERENCES qualified_name ref_column_list
        { $$.node = References(this, KeyColumns(ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token), $6.token, $7.name, $8.option, nullptr); }
    | FOREIGN_KEY_COLUMNS KEY '(' column_list ')' REFERENCES qualified_name ref_action_clauses
        { $$.node = References(this, KeyColumns(ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token), $6.token, $7.name, nullptr, $8.option); }
    | FOREIGN_KEY_COLUMNS KEY '(' column_list ')' REFERENCES qualified_name ref_column_list ref_action_clauses
        { $$.node = References(this, KeyColumns(ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token), $6.token, $7.name, $8.option, $9.option); }
    | DEFAULT simple_expr FOR ident
        { $$.node = DefaultConstraint(this, true, $1.token, $2.node, $3.token, $4.token, nullptr, nullptr); }
    | DEFAULT simple_expr FOR ident WITH VALUES
        { $$.node = DefaultConstraint(this, true, $1.token, $2.node, $3.token, $4.token, $5.token, $6.token); }
    ;

/* ---- referential actions */
ref_action_clauses
    : on_delete_clause  { $$.option = RefActions(this, $1.option, nullptr); }
    | on_update_clause  { $$.option = RefActions(this, $1.option, nullptr); }
    | on_delete_clause on_update_clause  { $$.option = RefActions(this, $1.option, $2.option); }
    | on_update_clause on_delete_clause  { $$.option = RefActions(this, $1.option, $2.option); }
    ;
on_delete_clause : ON DELETE ref_action  { $$.option = OnAction($1.token, $2.token, $3.option, true); } ;
on_update_clause : ON UPDATE ref_action  { $$.option = OnAction($1.token, $2.token, $3.option, false); } ;
ref_action
    : NO ACTION  { $$.option = RefAction(this, 0, $1.token, $2.token); }
    | RESTRICT  { $$.option = RefAction(this, 1, $1.token, nullptr); }
    | CASCADE  { $$.option = RefAction(this, 2, $1.token, nullptr); }
    | SET NULL  { $$.option = RefAction(this, 3, $1.token, $2.token); }
    | SET DEFAULT  { $$.option = RefAction(this, 4, $1.token, $2.token); }
    ;

/* ---- ALTER TABLE */
alter_table_stmt
    : ALTER TABLE qualified_name alter_column_action  { $$.node = AlterTable(this, $1.token, $2.token, $3.name, $4.node); }
    | ALTER TABLE qualified_name add_columns_action  { $$.node = AlterTable(this, $1.token, $2.token, $3.name, $4.node); }
    | ALTER TABLE qualified_name add_constraints_action  { $$.node = AlterTable(this, $1.token, $2.token, $3.name, $4.node); }
    | ALTER TABLE qualified_name drop_action  { $$.node = AlterTable(this, $1.token, $2.token, $3.name, $4.node); }
    | ALTER TABLE qualified_name constraint_toggle  { $$.node = AlterTable(this, $1.token, $2.token, $3.name, $4.node); }
    | ALTER TABLE qualified_name trigger_toggle  { $$.node = AlterTable(this, $1.token, $2.token, $3.name, $4.node); }
    ;
alter_column_action
    : ALTER COLUMN ident data_type opt_collate opt_null_spec
        { $$.node = AlterColumnType(this, $1.token, $2.token, $3.token, $4.type, $5.option, $6.option); }
    | ALTER COLUMN ident ADD ROWGUIDCOL
        { $$.node = AlterColumnProperty(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.token); }
    | ALTER COLUMN ident DROP ROWGUIDCOL
        { $$.node = AlterColumnProperty(this, $1.token, $2.token, $3.token, nullptr, $4.token, $5.token); }
    | MODIFY column_def_list  { $$.node = ColumnsAction(this, atoModifyColumns, $1.token, $2.list); }
    ;
opt_collate
    : COLLATE ident  { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, $2.token); $$.option = d; }
    | %empty  { $$.option = nullptr; }
    ;
opt_null_spec
    : NULL  { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token); $$.option = d; }
    | NOT NULL  { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, $2.token); $$.option = d; }
    | %empty  { $$.option = nullptr; }
    ;
add_columns_action : ADD column_def_list  { $$.node = ColumnsAction(this, atoAddColumns, $1.token, $2.list); } ;
add_constraints_action
    : ADD table_constraint_list  { $$.node = AddConstraints(this, nullptr, nullptr, $1.token, $2.list); }
    | WITH CHECK ADD table_constraint_list  { $$.node = AddConstraints(this, $1.token, $2.token, $3.token, $4.list); }
    | WITH NOCHECK ADD table_constraint_list  { $$.node = AddConstraints(this, $1.token, $2.token, $3.token, $4.list); }
    ;
drop_action
    : DROP drop_column_list  { $$.node = DropColumns(this, $1.token, $2.list); }
    | DROP CONSTRAINT ident  { $$.node = DropConstraint(this, $1.token, $2.token, $3.token); }
    ;
drop_column_list
    : drop_column_item  { $$.list = NewList($1.node, true); }
    | drop_column_list ',' drop_column_item  { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
drop_column_item
    : COLUMN ident  { $$.node = DropItem(this, $1.token, $2.token); }
    | ident  { $$.node = DropItem(this, nullptr, $1.token); }
    ;
constraint_toggle
    : CONSTRAINT ALL  { $$.node = Toggle(this, atoCheckConstraints, $1.token, nullptr, $2.token, nullptr); }
    | CONSTRAINT column_or_var_list  { $$.node = Toggle(this, atoCheckConstraints, $1.token, nullptr, nullptr, $2.list); }
    | CHECK CONSTRAINT ALL  { $$.node = Toggle(this, atoCheckConstraints, $1.token, $2.token, $3.token, nullptr); }
    | CHECK CONSTRAINT column_or_var_list  { $$.node = Toggle(this, atoCheckConstraints, $1.token, $2.token, nullptr, $3.list); }
    | NOCHECK CONSTRAINT ALL  { $$.node = Toggle(this, atoCheckConstraints, $1.token, $2.token, $3.token, nullptr); }
    | NOCHECK CONSTRAINT column_or_var_list  { $$.node = Toggle(this, atoCheckConstraints, $1.token, $2.token, nullptr, $3.list); }
    ;
trigger_toggle
    : TRIGGER ALL  { $$.node = Toggle(this, atoTriggers, $1.token, nullptr, $2.token, nullptr); }
    | TRIGGER column_or_var_list  { $$.node = Toggle(this, atoTriggers, $1.token, nullptr, nullptr, $2.list); }
    | ENABLE TRIGGER ALL  { $$.node = Toggle(this, atoTriggers, $1.token, $2.token, $3.token, nullptr); }
    | ENABLE TRIGGER column_or_var_list  { $$.node = Toggle(this, atoTriggers, $1.token, $2.token, nullptr, $3.list); }
    | DISABLE TRIGGER ALL  { $$.node = Toggle(this, atoTriggers, $1.token, $2.token, $3.token, nullptr); }
    | DISABLE TRIGGER column_or_var_list  { $$.node = Toggle(this, atoTriggers, $1.token, $2.token, nullptr, $3.list); }
    ;

/* ---- CREATE INDEX */
create_index_stmt
    : CREATE opt_index_unique opt_clustered INDEX qualified_name ON qualified_name '(' index_column_list ')'
        { $$.node = CreateIndex(this, $1.token, $2.option, $3.token, $4.token, $5.name, $6.token, $7.name, $8.token, $9.list, $10.token, nullptr); }
    | CREATE opt_index_unique opt_clustered INDEX qualified_name ON qualified_name '(' index_column_list ')' index_options
        { $$.node = CreateIndex(this, $1.token, $2.option, $3.token, $4.token, $5.name, $6.token, $7.name, $8.token, $9.list, $10.token, $11.node); }
    ;
opt_index_unique
    : UNIQUE  { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = 1; d->SetSlots($1.token); $$.option = d; }
    | BITMAP  { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = 2; d->SetSlots($1.token); $$.option = d; }
    | %empty  { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = 0; $$.option = d; }
    ;
index_column_list : index_column_items ;
index_column_items
    : index_column  { $$.list = NewList($1.option, true); }
    | index_column_items ',' index_column  { $$.list = Append(this, $1.list, $2.token, $3.option); }
    ;
index_column
    : target_expr  { $$.option = IndexColumn(this, $1.node, 0, nullptr); }
    | target_expr ASC  { $$.option = IndexColumn(this, $1.node, 1, $2.token); }
    | target_expr DESC  { $$.option = IndexColumn(this, $1.node, 2, $2.token); }
    ;
index_options
    : index_include  { $$.node = IndexOptions(this, $1.node, nullptr, nullptr); }
    | index_with  { $$.node = IndexOptions(this, nullptr, $1.node, nullptr); }
    | index_on  { $$.node = IndexOptions(this, nullptr, nullptr, $1.node); }
    | index_include index_with  { $$.node = IndexOptions(this, $1.node, $2.node, nullptr); }
    | index_include index_on  { $$.node = IndexOptions(this, $1.node, nullptr, $2.node); }
    | index_include index_with index_on  { $$.node = IndexOptions(this, $1.node, $2.node, $3.node); }
    | index_with index_on  { $$.node = IndexOptions(this, nullptr, $1.node, $2.node); }
    ;
index_include
    : INCLUDE '(' qualified_name_list ')'
        {
          auto* i = NewNode<TLz_CreateIndexOption_Include>();
          i->IncludeToken = $1.token;
          i->LeftParen = $2.token;
          i->ColumnList = $3.list;
          i->RightParen = $4.token;
          $$.node = i;
        }
    ;
index_with
    : WITH '(' index_option_list ')'
        {
          auto* w = NewNode<TLz_CreateIndexOption_With>();
          w->WithToken = $1.token;
          w->LeftParen = $2.token;
          w->OptionList = $3.list;
          w->RightParen = $4.token;
          $$.node = w;
        }
    | WITH index_option_list
        {
          auto* w = NewNode<TLz_CreateIndexOption_With>();
          w->WithToken = $1.token;
          w->OptionList = $2.list;
          $$.node = w;
        }
    ;
index_option_list
    : index_option  { $$.list = NewList($1.node, true); }
    | index_option_list ',' index_option  { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
index_option
    : ident '=' ident  { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, $2.token, $3.token); $$.node = d; }
    | ident '=' ON  { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, $2.token, $3.token); $$.node = d; }
    | ident '=' int_const  { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, $2.token, $3.token); $$.node = d; }
    | ident  { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token); $$.node = d; }
    ;
index_on
    : ON DEFAULT
        {
          auto* o = NewNode<TLz_CreateIndexOption_On>();
          o->OnToken = $1.token;
          o->KeywordToken = $2.token;
          $$.node = o;
        }
    | ON ident
        {
          auto* o = NewNode<TLz_CreateIndexOption_On>();
          o->OnToken = $1.token;
          o->FilegroupName = $2.token;
          $$.node = o;
        }
    | ON ident '(' qualified_name_list ')'
        {
          auto* o = NewNode<TLz_CreateIndexOption_On>();
          o->OnToken = $1.token;
          o->SchemeName = $2.token;
          o->LeftParen = $3.token;
          o->ColumnList = $4.list;
          o->RightParen = $5.token;
          $$.node = o;
        }
    ;

/* ---- CREATE and ALTER VIEW */
create_view_stmt
    : CREATE VIEW qualified_name opt_view_column_list AS view_query
        { $$.node = CreateView(this, $1.token, $2.token, $3.name, $4.option, nullptr, $5.token, $6.node, nullptr, nullptr, nullptr); }
    | CREATE VIEW qualified_name opt_view_column_list view_attributes AS view_query
        { $$.node = CreateView(this, $1.token, $2.token, $3.name, $4.option, $5.node, $6.token, $7.node, nullptr, nullptr, nullptr); }
    | CREATE VIEW qualified_name opt_view_column_list AS view_query WITH_CHECK_OPTION CHECK OPTION
        { $$.node = CreateView(this, $1.token, $2.token, $3.name, $4.option, nullptr, $5.token, $6.node, $7.token, $8.token, $9.token); }
    | CREATE VIEW qualified_name opt_view_column_list view_attributes AS view_query WITH_CHECK_OPTION CHECK OPTION
        { $$.node = CreateView(this, $1.token, $2.token, $3.name, $4.option, $5.node, $6.token, $7.node, $8.token, $9.token, $10.token); }
    | ALTER VIEW qualified_name opt_view_column_list AS view_query
        { $$.node = CreateView(this, $1.token, $2.token, $3.name, $4.option, nullptr, $5.token, $6.node, nullptr, nullptr, nullptr); }
    | ALTER VIEW qualified_name opt_view_column_list view_attributes AS view_query
        { $$.node = CreateView(this, $1.token, $2.token, $3.name, $4.option, $5.node, $6.token, $7.node, nullptr, nullptr, nullptr); }
    | ALTER VIEW qualified_name opt_view_column_list AS view_query WITH_CHECK_OPTION CHECK OPTION
        { $$.node = CreateView(this, $1.token, $2.token, $3.name, $4.option, nullptr, $5.token, $6.node, $7.token, $8.token, $9.token); }
    | ALTER VIEW qualified_name opt_view_column_list view_attributes AS view_query WITH_CHECK_OPTION CHECK OPTION
        { $$.node = CreateView(this, $1.token, $2.token, $3.name, $4.option, $5.node, $6.token, $7.node, $8.token, $9.token, $10.token); }
    ;
view_query : query_expr | cte_select_stmt ;
view_attributes
    : WITH view_attribute_list
        {
          auto* a = NewNode<TLz_CreateViewAttribute>();
          a->WithToken = $1.token;
          a->AttributeList = $2.list;
          $$.node = a;
        }
    ;
view_attribute_list
    : view_attribute  { $$.list = NewList($1.token, true); }
    | view_attribute_list ',' view_attribute  { $$.list = Append(this, $1.list, $2.token, $3.token); }
    ;
view_attribute : ident ;
