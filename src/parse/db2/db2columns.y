// The DB2 grammar's data types, column definitions, column options and
// table constraints: rules read after db2names.y (see db2expr.y for the
// values). The table rules give table_name_list (a list of column names)
// and opt_view_columns (such a list in parentheses, or nil).

// ---- data types
// The bounds are value nodes made with the statement's other nodes, which
// own them.
data_type : data_type_kind opt_array_bounds
              {
                auto* t = KindCast<TLz_TypeName>($1.type);
                t->ArrayBounds = $2.list;
                $$.type = t;
              }
          | TYPE_PREFIX data_type_kind       { $$.type = $2.type; }
          ;
opt_array_bounds : opt_array_bounds '[' ']'
                     { $$.list = AppendToList($1.list, ArrayBound(this, nullptr), true); }
                 | opt_array_bounds '[' int_literal ']'
                     { $$.list = AppendToList($1.list, ArrayBound(this, $3.token), true); }
                 | %empty                    { $$.list = nullptr; }
                 ;
data_type_kind : user_type | numeric_type | character_type | datetime_type | lob_graphic_type ;
user_type : type_ident                       { $$.type = TypeName(this, db2tcUser, $1.token); } ;
numeric_type : SMALLINT                      { $$.type = TypeName(this, db2tcSmallint, $1.token); }
             | INTEGER                       { $$.type = TypeName(this, db2tcInteger, $1.token); }
             | INT                           { $$.type = TypeName(this, db2tcInt, $1.token); }
             | BIGINT                        { $$.type = TypeName(this, db2tcBigint, $1.token); }
             | FLOAT opt_length              { $$.type = Sized(TypeName(this, db2tcFloat, $1.token), $2.option); }
             | REAL opt_precision_scale      { $$.type = Sized(TypeName(this, db2tcReal, $1.token), $2.option); }
             | DOUBLE PRECISION              { $$.type = TypeName(this, db2tcDoublePrecision, $1.token, $2.token); }
             | DECIMAL opt_precision_scale   { $$.type = Sized(TypeName(this, db2tcDecimal, $1.token), $2.option); }
             | DEC opt_precision_scale       { $$.type = Sized(TypeName(this, db2tcDecimal, $1.token), $2.option); }
             | NUMERIC opt_precision_scale   { $$.type = Sized(TypeName(this, db2tcNumeric, $1.token), $2.option); }
             | NUM opt_precision_scale       { $$.type = Sized(TypeName(this, db2tcNumeric, $1.token), $2.option); }
             ;
opt_length : '(' int_literal ')'             { $$.option = Slots(this, $1.token, $2.token, $3.token); }
           | %empty                          { $$.option = nullptr; }
           ;
opt_precision_scale : '(' int_literal ',' int_literal ')'
                        { $$.option = Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                    | '(' int_literal ')'    { $$.option = Slots(this, $1.token, $2.token, $3.token); }
                    | %empty                 { $$.option = nullptr; }
                    ;
opt_for_bit_data : FOR BIT DATA              { $$.option = Slots(this, $1.token, $2.token, $3.token); }
                 | %empty                    { $$.option = nullptr; }
                 ;
character_type
    : CHARACTER opt_length opt_for_bit_data
        { $$.type = ForBitData(Sized(TypeName(this, db2tcCharacter, $1.token), $2.option), $3.option); }
    | CHAR opt_length opt_for_bit_data
        { $$.type = ForBitData(Sized(TypeName(this, db2tcChar, $1.token), $2.option), $3.option); }
    | CHARACTER VARYING '(' int_literal ')' opt_for_bit_data
        {
          TLz_TypeName* t = TypeName(this, db2tcCharacter, $1.token, $2.token);
          $$.type = ForBitData(Length(t, $3.token, $4.token, nullptr, nullptr, $5.token), $6.option);
        }
    | CHAR VARYING '(' int_literal ')' opt_for_bit_data
        {
          TLz_TypeName* t = TypeName(this, db2tcChar, $1.token, $2.token);
          $$.type = ForBitData(Length(t, $3.token, $4.token, nullptr, nullptr, $5.token), $6.option);
        }
    | VARCHAR '(' int_literal ')' opt_for_bit_data
        {
          TLz_TypeName* t = TypeName(this, db2tcVarchar, $1.token);
          $$.type = ForBitData(Length(t, $2.token, $3.token, nullptr, nullptr, $4.token), $5.option);
        }
    | LONG VARCHAR opt_for_bit_data
        { $$.type = ForBitData(TypeName(this, db2tcLongVarchar, $1.token, $2.token), $3.option); }
    | CHARACTER LARGE OBJECT                 { $$.type = LargeObject(this, db2tcCharacter, $1.token, $2.token, $3.token); }
    | CHAR LARGE OBJECT                      { $$.type = LargeObject(this, db2tcChar, $1.token, $2.token, $3.token); }
    | CHARACTER LARGE OBJECT '(' int_literal ')'
        { $$.type = LobLength(LargeObject(this, db2tcCharacter, $1.token, $2.token, $3.token), $4.token, $5.token, nullptr, $6.token); }
    | CHAR LARGE OBJECT '(' int_literal ')'
        { $$.type = LobLength(LargeObject(this, db2tcChar, $1.token, $2.token, $3.token), $4.token, $5.token, nullptr, $6.token); }
    | CHARACTER LARGE OBJECT '(' int_literal ident ')'
        { $$.type = LobLength(LargeObject(this, db2tcCharacter, $1.token, $2.token, $3.token), $4.token, $5.token, $6.token, $7.token); }
    | CHAR LARGE OBJECT '(' int_literal ident ')'
        { $$.type = LobLength(LargeObject(this, db2tcChar, $1.token, $2.token, $3.token), $4.token, $5.token, $6.token, $7.token); }
    ;
datetime_type : DATE                         { $$.type = TypeName(this, db2tcDate, $1.token); }
              | TIME                         { $$.type = TypeName(this, db2tcTime, $1.token); }
              | TIMESTAMP                    { $$.type = TypeName(this, db2tcTimestamp, $1.token); }
              | TIMESTAMP '(' int_literal ')'
                  { $$.type = Length(TypeName(this, db2tcTimestamp, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
              ;
lob_graphic_type
    : lob_word                               { $$.type = $1.type; }
    | lob_word '(' int_literal ')'           { $$.type = LobLength(KindCast<TLz_TypeName>($1.type), $2.token, $3.token, nullptr, $4.token); }
    | lob_word '(' int_literal ident ')'     { $$.type = LobLength(KindCast<TLz_TypeName>($1.type), $2.token, $3.token, $4.token, $5.token); }
    | GRAPHIC opt_length                     { $$.type = Sized(TypeName(this, db2tcGraphic, $1.token), $2.option); }
    | VARGRAPHIC '(' int_literal ')'
        { $$.type = Length(TypeName(this, db2tcVargraphic, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
    | LONG VARGRAPHIC                        { $$.type = TypeName(this, db2tcLongVargraphic, $1.token, $2.token); }
    | DATALINK opt_length                    { $$.type = Sized(TypeName(this, db2tcDatalink, $1.token), $2.option); }
    ;
lob_word : BLOB                              { $$.type = TypeName(this, db2tcBlob, $1.token); }
         | CLOB                              { $$.type = TypeName(this, db2tcClob, $1.token); }
         | DBCLOB                            { $$.type = TypeName(this, db2tcDbclob, $1.token); }
         | BINARY LARGE OBJECT               { $$.type = LargeObject(this, db2tcBinaryLargeObject, $1.token, $2.token, $3.token); }
         ;

// ---- columns and their options
column_def : column_name data_type column_option_list
               { $$.node = mssqlgrammar::TypedColumn(this, $1.token, $2.type, nullptr, $3.list); }
           | column_name column_option_list
               { $$.node = mssqlgrammar::TypedColumn(this, $1.token, nullptr, nullptr, $2.list); }
           | column_name data_type
               { $$.node = mssqlgrammar::TypedColumn(this, $1.token, $2.type, nullptr, nullptr); }
           ;
column_name : ident | TYPE | YEAR | YEARS | DATA | USER | TABLE ;
column_option_list : column_option           { $$.list = NewList($1.node, true); }
                   | column_option_list column_option
                                             { $$.list = AppendToList($1.list, $2.node, true); }
                   ;
column_option : CONSTRAINT var_name column_constraint
                  { $$.node = mssqlgrammar::Named($1.token, $2.token, $3.node); }
              | column_constraint
              ;
// A CHECK or REFERENCES option may be followed by NOT ENFORCED: a NOT right
// after one is read so, and NOT NULL is written before them.
column_constraint
    : NOT NULL                               { $$.node = mssqlgrammar::NullConstraint(this, $1.token, $2.token); }
    | NULL                                   { $$.node = mssqlgrammar::NullConstraint(this, nullptr, $1.token); }
    | UNIQUE                                 { $$.node = mssqlgrammar::UniqueConstraint(this, false, $1.token); }
    | PRIMARY KEY                            { $$.node = mssqlgrammar::PrimaryKey(this, false, $1.token, $2.token); }
    | CHECK '(' expr ')'                     { $$.node = Check(this, false, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | CHECK '(' functional_dependency ')'    { $$.node = Check(this, false, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | CHECK '(' functional_dependency ')' check_attributes
        { $$.node = Check(this, false, $1.token, $2.token, $3.node, $4.token, $5.node); }
    | CHECK '(' expr ')' check_attributes
        { $$.node = Check(this, false, $1.token, $2.token, $3.node, $4.token, $5.node); }
    | REFERENCES object_name opt_view_columns opt_match opt_ref_actions
        { $$.node = Db2References(this, nullptr, $1.token, $2.name, $3.node, $4.option, $5.option, nullptr); }
    | REFERENCES object_name opt_view_columns opt_match opt_ref_actions check_attributes
        { $$.node = Db2References(this, nullptr, $1.token, $2.name, $3.node, $4.option, $5.option, $6.node); }
    | LOGGED COMPACT                         { $$.node = LoggedCompact(this, nullptr, $1.token, nullptr, $2.token); }
    | LOGGED NOT COMPACT                     { $$.node = LoggedCompact(this, nullptr, $1.token, $2.token, $3.token); }
    | NOT LOGGED COMPACT                     { $$.node = LoggedCompact(this, $1.token, $2.token, nullptr, $3.token); }
    | NOT LOGGED NOT COMPACT                 { $$.node = LoggedCompact(this, $1.token, $2.token, $3.token, $4.token); }
    | LINKTYPE URL NO LINK CONTROL
        { $$.node = LinkType(this, Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token), nullptr); }
    | LINKTYPE URL FILE LINK CONTROL datalink_options
        { $$.node = LinkType(this, Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token), $6.node); }
    | LINKTYPE URL FILE LINK CONTROL MODE DB2OPTIONS
        { $$.node = LinkType(this, Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token), nullptr); }
    | default_or_generated                   { $$.node = DefaultOrGenerated(this, $1.node); }
    | INLINE LENGTH int_literal
        { $$.node = WordsOption(this, kDb2ConstraintInlineLength, &TLzConstraint::WordsNodeB, $1.token, $2.token, $3.token); }
    | COMPRESS SYSTEM DEFAULT
        { $$.node = WordsOption(this, kDb2ConstraintCompress, &TLzConstraint::WordsNodeC, $1.token, $2.token, $3.token); }
    ;
check_attributes : enforced_option           { $$.node = CheckAttributes(this, $1.option, nullptr); }
                 | query_optimization_option { $$.node = CheckAttributes(this, nullptr, $1.option); }
                 | enforced_option query_optimization_option
                                             { $$.node = CheckAttributes(this, $1.option, $2.option); }
                 ;
enforced_option : ENFORCED                   { $$.option = Slots(this, $1.token); }
                | NOT ENFORCED               { $$.option = Slots(this, $1.token, $2.token); }
                ;
query_optimization_option : ENABLE QUERY OPTIMIZATION
                              { $$.option = Slots(this, $1.token, $2.token, $3.token); }
                          | DISABLE QUERY OPTIMIZATION
                              { $$.option = Slots(this, $1.token, $2.token, $3.token); }
                          ;
// After ALTER CHECK: either part may come first.
constraint_alter_attributes
    : enforced_option                        { $$.node = CheckAttributes(this, $1.option, nullptr); }
    | query_optimization_option              { $$.node = CheckAttributes(this, nullptr, $1.option); }
    | enforced_option query_optimization_option
                                             { $$.node = CheckAttributes(this, $1.option, $2.option); }
    | query_optimization_option enforced_option
                                             { $$.node = CheckAttributes(this, $2.option, $1.option, 2); }
    ;
functional_dependency
    : object_name DETERMINED BY object_name
        { $$.node = DeterminedBy(this, NewWrapperExpression(Expr_Attr, $1.name), $2.token, $3.token, NewWrapperExpression(Expr_Attr, $4.name)); }
    | '(' object_name ')' DETERMINED BY '(' object_name ')'
        {
          TLz_Node* left = Paren(this, NewWrapperExpression(Expr_Attr, $2.name), $1.token, $3.token);
          TLz_Node* right = Paren(this, NewWrapperExpression(Expr_Attr, $7.name), $6.token, $8.token);
          $$.node = DeterminedBy(this, left, $4.token, $5.token, right);
        }
    | '(' row_expr_list ')' DETERMINED BY '(' row_expr_list ')'
        {
          TLz_Node* left = Paren(this, $2.list, $1.token, $3.token);
          TLz_Node* right = Paren(this, $7.list, $6.token, $8.token);
          $$.node = DeterminedBy(this, left, $4.token, $5.token, right);
        }
    ;
default_or_generated
    : WITH DEFAULT arith_expr
        {
          TLz_Db2GeneratedColumnSpec* g = Generated(this, 1);
          g->WithToken = $1.token;
          g->DefaultToken = $2.token;
          g->DefaultValue = $3.node;
          $$.node = g;
        }
    | WITH DEFAULT
        {
          TLz_Db2GeneratedColumnSpec* g = Generated(this, 1);
          g->WithToken = $1.token;
          g->DefaultToken = $2.token;
          $$.node = g;
        }
    | DEFAULT arith_expr
        {
          TLz_Db2GeneratedColumnSpec* g = Generated(this, 1);
          g->DefaultToken = $1.token;
          g->DefaultValue = $2.node;
          $$.node = g;
        }
    | GENERATED ALWAYS AS IDENTITY           { $$.node = Identity(this, $1.token, $2.token, nullptr, nullptr, $3.token, $4.token); }
    | GENERATED ALWAYS AS IDENTITY '(' identity_option_list ')'
        { $$.node = IdentityOptions(Identity(this, $1.token, $2.token, nullptr, nullptr, $3.token, $4.token), $5.token, $6.list, $7.token); }
    | GENERATED BY DEFAULT AS IDENTITY       { $$.node = Identity(this, $1.token, nullptr, $2.token, $3.token, $4.token, $5.token); }
    | GENERATED BY DEFAULT AS IDENTITY '(' identity_option_list ')'
        { $$.node = IdentityOptions(Identity(this, $1.token, nullptr, $2.token, $3.token, $4.token, $5.token), $6.token, $7.list, $8.token); }
    | GENERATED ALWAYS AS '(' expr ')'
        { $$.node = GeneratedAs(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.node, $6.token); }
    | GENERATED ALWAYS AS '(' INTEGER expr ')'
        { $$.node = GeneratedAs(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.node, $7.token); }
    ;
identity_option_list : identity_option       { $$.list = NewList($1.node, true); }
                     | identity_option_list ',' identity_option
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                     ;
identity_option : INCREMENT BY int_literal   { $$.node = Slots(this, $1.token, $2.token, $3.token); }
                | START WITH int_literal     { $$.node = Slots(this, $1.token, $2.token, $3.token); }
                | MAXVALUE int_literal       { $$.node = Slots(this, $1.token, $2.token); }
                | NO MAXVALUE                { $$.node = Slots(this, $1.token, $2.token); }
                | MINVALUE int_literal       { $$.node = Slots(this, $1.token, $2.token); }
                | NO MINVALUE                { $$.node = Slots(this, $1.token, $2.token); }
                | CYCLE                      { $$.node = Slots(this, $1.token); }
                | NO CYCLE                   { $$.node = Slots(this, $1.token, $2.token); }
                | CACHE int_literal          { $$.node = Slots(this, $1.token, $2.token); }
                | NO CACHE                   { $$.node = Slots(this, $1.token, $2.token); }
                | ORDER                      { $$.node = Slots(this, $1.token); }
                | NO ORDER                   { $$.node = Slots(this, $1.token, $2.token); }
                ;
datalink_options
    : INTEGRITY ALL READ PERMISSION read_permission WRITE PERMISSION write_permission RECOVERY
      recovery_option ON UNLINK unlink_option
        {
          TLz_DummyNode* d = Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token);
          d->Node1 = $8.node;
          d->Node2 = Slots(this, $9.token, $10.token, $11.token, $12.token, $13.token);
          $$.node = d;
        }
    ;
read_permission : FS | DB ;
write_permission : FS                        { $$.node = Slots(this, $1.token); }
                 | BLOCKED                   { $$.node = Slots(this, $1.token); }
                 | ADMIN REQUIRING TOKEN FOR UPDATE
                     { $$.node = Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                 | ADMIN NOT REQUIRING TOKEN FOR UPDATE
                     { $$.node = Slots(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
                 ;
recovery_option : YES | NO ;
unlink_option : RESTORE | DELETE ;

// ---- table constraints
table_constraint : check_table_constraint | key_table_constraint ;
check_table_constraint : CONSTRAINT var_name check_constraint_body
                           { $$.node = mssqlgrammar::Named($1.token, $2.token, $3.node); }
                       | check_constraint_body
                       ;
key_table_constraint : CONSTRAINT var_name key_constraint_body
                         { $$.node = mssqlgrammar::Named($1.token, $2.token, $3.node); }
                     | key_constraint_body
                     ;
check_constraint_body
    : CHECK '(' expr ')' check_attributes    { $$.node = Check(this, true, $1.token, $2.token, $3.node, $4.token, $5.node); }
    | CHECK '(' expr ')'                     { $$.node = Check(this, true, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | CHECK '(' functional_dependency ')'    { $$.node = Check(this, true, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | CHECK '(' functional_dependency ')' check_attributes
        { $$.node = Check(this, true, $1.token, $2.token, $3.node, $4.token, $5.node); }
    ;
key_constraint_body
    : UNIQUE '(' table_name_list ')'
        { $$.node = mssqlgrammar::KeyColumns(mssqlgrammar::UniqueConstraint(this, true, $1.token), $2.token, $3.list, $4.token); }
    | PRIMARY KEY '(' table_name_list ')'
        { $$.node = mssqlgrammar::KeyColumns(mssqlgrammar::PrimaryKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token); }
    | FOREIGN KEY '(' table_name_list ')'
        { $$.node = mssqlgrammar::KeyColumns(mssqlgrammar::ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token); }
    | FOREIGN KEY '(' table_name_list ')' REFERENCES object_name opt_view_columns opt_match opt_ref_actions
        {
          TLz_Node* key = mssqlgrammar::KeyColumns(mssqlgrammar::ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token);
          $$.node = Db2References(this, key, $6.token, $7.name, $8.node, $9.option, $10.option, nullptr);
        }
    | FOREIGN KEY '(' table_name_list ')' REFERENCES object_name opt_view_columns opt_match opt_ref_actions check_attributes
        {
          TLz_Node* key = mssqlgrammar::KeyColumns(mssqlgrammar::ForeignKey(this, true, $1.token, $2.token), $3.token, $4.list, $5.token);
          $$.node = Db2References(this, key, $6.token, $7.name, $8.node, $9.option, $10.option, $11.node);
        }
    ;
// MATCH is not written in DB2: the part says so.
opt_match : %empty
              {
                auto* d = NewNode<TLz_DummyNode>();
                d->IntValue1 = 0;
                $$.option = d;
              }
          ;
opt_ref_actions : on_delete_clause           { $$.option = mssqlgrammar::RefActions(this, $1.node, nullptr); }
                | on_update_clause           { $$.option = mssqlgrammar::RefActions(this, $1.node, nullptr); }
                | on_delete_clause on_update_clause
                                             { $$.option = mssqlgrammar::RefActions(this, $1.node, $2.node); }
                | on_update_clause on_delete_clause
                                             { $$.option = mssqlgrammar::RefActions(this, $1.node, $2.node); }
                | %empty                     { $$.option = mssqlgrammar::NoRefActions(this); }
                ;
on_delete_clause : ON DELETE ref_action      { $$.node = mssqlgrammar::OnAction($1.token, $2.token, $3.node, true); } ;
on_update_clause : ON UPDATE ref_action      { $$.node = mssqlgrammar::OnAction($1.token, $2.token, $3.node, false); } ;
ref_action : NO ACTION                       { $$.node = mssqlgrammar::RefAction(this, 0, $1.token, $2.token); }
           | RESTRICT                        { $$.node = mssqlgrammar::RefAction(this, 1, $1.token, nullptr); }
           | CASCADE                         { $$.node = mssqlgrammar::RefAction(this, 2, $1.token, nullptr); }
           | SET NULL                        { $$.node = mssqlgrammar::RefAction(this, 3, $1.token, $2.token); }
           | SET DEFAULT                     { $$.node = mssqlgrammar::RefAction(this, 4, $1.token, $2.token); }
           ;
