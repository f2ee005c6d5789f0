// The SQL Server grammar's names, data types and expressions: the rules
// that follow those of mssqlsql.y (see there). The builders the actions
// call are in mssqlexpractions.h.
//
// Values: an expression, a literal, a call or a CASE in the node slot; a
// name (TLz_Attr) in the name slot; a data type in the type slot; a list in
// the list slot; a word in the token slot; the carrier a rule builds for
// the one that reads it (a quantifier, an ELSE part, a character type's
// words, a parenthesised column list) in the option slot.

// ---- keywords accepted as names
// Each class passes its word on as it came: the token keeps its keyword code
// and type. The chain unreserved_keyword, plain_keyword, cursor_keyword,
// ident_keyword holds the class before it and adds a few words.
property_name : IDENT_TOKEN | plain_keyword
              ;
ident_keyword : cursor_keyword | FIRST | LAST | SCROLL | INSENSITIVE | BINARY
              ;
type_ident_keyword : unreserved_keyword | WORK | TRAN | TRANSACTION
                   ;
cursor_keyword : plain_keyword | WORK | TRAN | TRANSACTION
               ;
plain_keyword : unreserved_keyword | IDENTITY
              ;
unreserved_keyword : ACTION | AFTER | BY | CONCAT | COUNT | DECODE | DEFERRED | DOUBLE | ESCAPE
                    | EXTRACT | HOUR | IMMEDIATE | KEY | LOG | MAX | MIN | MINUTE | NATIONAL | NO
                    | OBJECT | OF | OUT | PRECISION | READ | REF | RESTRICT | RULE | SECOND | SUM
                    | TRIGGER | VARYING | VIEW | FILE | ZONE | SQL | INTERVAL | THEN | DATE | TYPE
                    | CAST | CONVERT | RAW | ENCRYPTION | RECOMPILE | REPLICATION | RETURNS
                    | REPLACE | FORMAT | COMMENT | PROC | CONNECT | GLOBAL | LOCAL | TEMPORARY
                    | AVG | STDEV | STDEVP | VAR | VARP | TEXTIMAGE_ON | RELATIVE | ABSOLUTE | TEMP
                    | MARK | FORWARD_ONLY | STATIC | KEYSET | DYNAMIC | FAST_FORWARD | READ_ONLY
                    | SCROLL_LOCKS | OPTIMISTIC | TYPE_WARNING | NOCHECK | COLUMN | DISABLE
                    | ENABLE | CLUSTERED | NONCLUSTERED | INSTEAD | ROLLUP | CUBE | FAST | FORCE
                    | PLAN | KEEP | ROBUST | MAXDOP | KEEPFIXED | EXPAND | VIEWS | PRIVILEGES
                    | CONTAINS | CONTAINSTABLE | FREETEXT | FREETEXTTABLE | LANGUAGE | MAXRECURSION
                    | CONTROL | PIVOT | UNPIVOT | BROWSE | AUTO | EXPLICIT | PATH | BASE64 | ROOT
                    | XMLDATA | XMLSCHEMA | ELEMENTS | XSINIL | ABSENT | MONTH | YEAR | DAY
                    | BITMAP | OPENDATASOURCE | OPENROWSET | FORMATFILE | SINGLE_BLOB | SINGLE_CLOB
                    | SINGLE_NCLOB | OPENXML | TRY | CATCH | OUTPUT | APPLY | hint_keyword
                    | SCHEMABINDING | INPUT | CALLED | INCLUDE | TEXT | FILLFACTOR | DISTRIBUTED
                    | MOVE | RECEIVE | SIGN | UNSIGNED | AGGREGATE | SIGNATURE | COUNTER | LOGIN
                    | APPLICATION | ASSEMBLY | ASYMMETRIC | AUTHORIZATION | CERTIFICATE
                    | CREDENTIAL | DATABASE | ENDPOINT | FULLTEXT | MASTER | MESSAGE | PARTITION
                    | QUEUE | ROLE | ROUTE | SCHEMA | SERVICE | SYMMETRIC | USER | XML | CONTRACT
                    | CONVERSATION | CLEANUP | DESCRIPTION | DIALOG | OFF | RELATED_CONVERSATION
                    | RELATED_CONVERSATION_GROUP | LIFETIME | ROWS | SYSTEM | REPEATABLE
                    | PERSISTED | LOCK | EXTERNAL | TARGET | SOURCE | READONLY | xml_method_name
                    | HIERARCHYID | GROUPING | SETS | SPARSE | EXPLAIN | ONLINE | FILESTREAM_ON
                    | DATEADD | DATENAME | DATEDIFF | DATEPART | INSERTED | DELETED | RANK
                    | SYSTEM_USER
                   ;
xml_method_name : EXIST | QUERY | MODIFY | NODES | VALUE
                ;
hint_keyword : HOLDLOCK | NOWAIT
             ;
type_word_keyword : CHARACTER | DEC | INTEGER | INT | NCHAR | REAL | FLOAT | NUMERIC | NUMBER
                   | DECIMAL | BIT | SMALLINT | TINYINT | BIGINT | TIME | TIMESTAMP | VARCHAR2
                   | CURRENT | PRIOR | VARBINARY | GEOMETRY | GEOGRAPHY
                  ;
func_name_keyword : BETWEEN | FULL | IS | LIKE | JOIN | LEFT | CHAR | UNIQUE | UNIQUE_COLUMNS
                   | RIGHT | OUTER
                  ;
alias_keyword : CASCADE | CURSOR | INNER | BLOB | CLOB | CONSTRAINT | TABLE_CONSTRAINT | DEFERRABLE
               | LOB | NCLOB | BFILE | ONLY | FUNCTION | PERCENT | PRIMARY | SOME | USING | WHEN
               | EXISTS | TOP | AS | AT
              ;
system_variable : SYSVAR_CONNECTIONS | SYSVAR_CPU_BUSY | SYSVAR_DATEFIRST | SYSVAR_DBTS | ERROR
                 | SYSVAR_FETCH_STATUS | SYSVAR_IDLE | SYSVAR_IO_BUSY | SYSVAR_LANGID
                 | SYSVAR_LANGUAGE | SYSVAR_LOCK_TIMEOUT | SYSVAR_MAX_CONNECTIONS
                 | SYSVAR_MAX_PRECISION | SYSVAR_NESTLEVEL | SYSVAR_OPTIONS | SYSVAR_PACK_RECEIVED
                 | SYSVAR_PACK_SENT | SYSVAR_PACKET_ERRORS | SYSVAR_PROCID | SYSVAR_REMSERVER
                 | SYSVAR_ROWCOUNT | SYSVAR_SERVERNAME | SYSVAR_SERVICENAME | SYSVAR_SPID
                 | TEXTSIZE | SYSVAR_TIMETICKS | SYSVAR_TOTAL_ERRORS | SYSVAR_TOTAL_READ
                 | SYSVAR_TOTAL_WRITE | SYSVAR_TRANCOUNT | SYSVAR_VERSION | SYSVAR_IDENTITY
                ;

// ---- data types
// Every type is one TLz_TypeName whose TypeCode selects the layout it is
// written back in (TMssqlTypeCode).
data_type : type_spec opt_array_bounds
              { auto* t = KindCast<TLz_TypeName>($1.type); t->ArrayBounds = $2.list; $$.type = t; }
          | TYPE_PREFIX type_spec  { $$.type = $2.type; }
          ;
opt_array_bounds : opt_array_bounds '[' ']'
                     { $$.list = AppendToList($1.list, ArrayBound(this, nullptr), true); }
                 | opt_array_bounds '[' int_const ']'
                     { $$.list = AppendToList($1.list, ArrayBound(this, $3.token), true); }
                 | %empty  { $$.list = nullptr; }
                 ;
type_spec : type_kind ;
type_kind : named_type | numeric_type | char_type | datetime_type | long_type | lob_type
          | spatial_type
          ;
named_type : type_ident  { $$.type = BareNamedType(this, $1.token); }
           | type_ident '(' int_const ')'
               { $$.type = Length(TypeName(this, tcNamed, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
           | type_ident '(' MAX ')'
               { $$.type = Length(TypeName(this, tcNamed, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
           | type_ident '(' int_const ',' int_const ')'
               { $$.type = Length(TypeName(this, tcNamed, $1.token), $2.token, $3.token, $4.token, $5.token, $6.token); }
           | IDENT_TOKEN '.' type_ident
               {
                 TLz_TypeName* t = TypeName(this, tcSchemaNamed, $3.token);
                 t->RefNode = Dotted(this, $1.token, $2.token, $3.token);
                 $$.type = t;
               }
           ;
numeric_type : FLOAT  { $$.type = TypeName(this, tcFloat, $1.token); }
             | FLOAT '(' int_const ')'
                 { $$.type = Length(TypeName(this, tcFloat, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
             | DOUBLE PRECISION  { $$.type = TypeName(this, tcDoublePrecision, $1.token, $2.token); }
             | DECIMAL  { $$.type = TypeName(this, tcDecimal, $1.token); }
             | DECIMAL '(' int_const ')'
                 { $$.type = Length(TypeName(this, tcDecimal, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
             | DECIMAL '(' int_const ',' int_const ')'
                 { $$.type = Length(TypeName(this, tcDecimal, $1.token), $2.token, $3.token, $4.token, $5.token, $6.token); }
             | DEC  { $$.type = TypeName(this, tcDec, $1.token); }
             | DEC '(' int_const ')'
                 { $$.type = Length(TypeName(this, tcDec, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
             | DEC '(' int_const ',' int_const ')'
                 { $$.type = Length(TypeName(this, tcDec, $1.token), $2.token, $3.token, $4.token, $5.token, $6.token); }
             | NUMERIC  { $$.type = TypeName(this, tcNumeric, $1.token); }
             | NUMERIC '(' int_const ')'
                 { $$.type = Length(TypeName(this, tcNumeric, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
             | NUMERIC '(' int_const ',' int_const ')'
                 { $$.type = Length(TypeName(this, tcNumeric, $1.token), $2.token, $3.token, $4.token, $5.token, $6.token); }
             | NUMBER  { $$.type = TypeName(this, tcNumber, $1.token); }
             | NUMBER '(' int_const ')'
                 { $$.type = Length(TypeName(this, tcNumber, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
             | NUMBER '(' int_const ',' int_const ')'
                 { $$.type = Length(TypeName(this, tcNumber, $1.token), $2.token, $3.token, $4.token, $5.token, $6.token); }
             | INTEGER  { $$.type = TypeName(this, tcInteger, $1.token); }
             | BIT  { $$.type = TypeName(this, tcBit, $1.token); }
             | INT  { $$.type = TypeName(this, tcInt, $1.token); }
             | UNSIGNED INT  { $$.type = Unsigned(TypeName(this, tcInt, $2.token), $1.token); }
             | SMALLINT  { $$.type = TypeName(this, tcSmallint, $1.token); }
             | UNSIGNED SMALLINT  { $$.type = Unsigned(TypeName(this, tcSmallint, $2.token), $1.token); }
             | REAL  { $$.type = TypeName(this, tcReal, $1.token); }
             | TINYINT  { $$.type = TypeName(this, tcTinyint, $1.token); }
             | UNSIGNED TINYINT  { $$.type = Unsigned(TypeName(this, tcTinyint, $2.token), $1.token); }
             | BIGINT  { $$.type = TypeName(this, tcBigint, $1.token); }
             | UNSIGNED BIGINT  { $$.type = Unsigned(TypeName(this, tcBigint, $2.token), $1.token); }
             ;
char_type : char_type_word  { $$.type = CharType(this, $1.option); }
          | char_type_word '(' int_const ')'
              { $$.type = Length(CharType(this, $1.option), $2.token, $3.token, nullptr, nullptr, $4.token); }
          | char_type_word '(' MAX ')'
              { $$.type = Length(CharType(this, $1.option), $2.token, $3.token, nullptr, nullptr, $4.token); }
          ;
// The NATIONAL forms keep the code of their plain word, also with VARYING.
char_type_word : CHAR  { $$.option = CharWord(this, tcChar, $1.token, nullptr, nullptr); }
               | NCHAR  { $$.option = CharWord(this, tcNchar, $1.token, nullptr, nullptr); }
               | VARCHAR  { $$.option = CharWord(this, tcVarchar, $1.token, nullptr, nullptr); }
               | NVARCHAR  { $$.option = CharWord(this, tcNvarchar, $1.token, nullptr, nullptr); }
               | VARBINARY  { $$.option = CharWord(this, tcVarbinary, $1.token, nullptr, nullptr); }
               | CHARACTER  { $$.option = CharWord(this, tcCharacter, $1.token, nullptr, nullptr); }
               | CHAR VARYING  { $$.option = CharWord(this, tcCharVarying, $1.token, nullptr, $2.token); }
               | CHARACTER VARYING  { $$.option = CharWord(this, tcCharacterVarying, $1.token, nullptr, $2.token); }
               | BINARY  { $$.option = CharWord(this, tcBinary, $1.token, nullptr, nullptr); }
               | BINARY VARYING  { $$.option = CharWord(this, tcBinaryVarying, $1.token, nullptr, $2.token); }
               | NATIONAL CHARACTER  { $$.option = CharWord(this, tcCharacter, $2.token, $1.token, nullptr); }
               | NATIONAL CHAR  { $$.option = CharWord(this, tcChar, $2.token, $1.token, nullptr); }
               | NATIONAL CHARACTER VARYING  { $$.option = CharWord(this, tcCharacter, $2.token, $1.token, $3.token); }
               | NATIONAL CHAR VARYING  { $$.option = CharWord(this, tcChar, $2.token, $1.token, $3.token); }
               | NATIONAL TEXT  { $$.option = CharWord(this, tcNtext, $2.token, $1.token, nullptr); }
               ;
datetime_type : TIMESTAMP  { $$.type = TypeName(this, tcTimestamp, $1.token); }
              | TIMESTAMP '(' int_const ')'
                  { $$.type = Length(TypeName(this, tcTimestamp, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
              | TIMESTAMP WITH TIME ZONE
                  { $$.type = TimeZone(TypeName(this, tcTimestampTimeZone, $1.token), $2.token, nullptr, $3.token, $4.token); }
              | TIMESTAMP '(' int_const ')' WITH TIME ZONE
                  {
                    TLz_TypeName* t = Length(TypeName(this, tcTimestampTimeZone, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token);
                    $$.type = TimeZone(t, $5.token, nullptr, $6.token, $7.token);
                  }
              | TIMESTAMP WITH LOCAL TIME ZONE
                  { $$.type = TimeZone(TypeName(this, tcTimestampLocalTimeZone, $1.token), $2.token, $3.token, $4.token, $5.token); }
              | TIMESTAMP '(' int_const ')' WITH LOCAL TIME ZONE
                  {
                    TLz_TypeName* t = Length(TypeName(this, tcTimestampLocalTimeZone, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token);
                    $$.type = TimeZone(t, $5.token, $6.token, $7.token, $8.token);
                  }
              // The format string is written after FORMAT, apart from it.
              | DATE FORMAT string_const
                  {
                    TLz_TypeName* t = TypeName(this, tcDateFormat, $1.token, $2.token);
                    t->AfterWord1 = $3.token;
                    $$.type = t;
                  }
              ;
long_type : LONG  { $$.type = TypeName(this, tcLong, $1.token); }
          | LONG RAW  { $$.type = TypeName(this, tcLongRaw, $1.token, $2.token); }
          ;
lob_type : BLOB  { $$.type = TypeName(this, tcBlob, $1.token); }
         | CLOB  { $$.type = TypeName(this, tcClob, $1.token); }
         | NCLOB  { $$.type = TypeName(this, tcNclob, $1.token); }
         | BFILE  { $$.type = TypeName(this, tcBfile, $1.token); }
         ;
spatial_type : GEOMETRY  { $$.type = TypeName(this, tcGeometry, $1.token); }
             | GEOGRAPHY  { $$.type = TypeName(this, tcGeography, $1.token); }
             ;

// ---- expressions
// Three levels share the operator rules and the precedence of mssqltokens.y:
// expr (conditions and values), simple_expr (BETWEEN bounds and grouping
// elements: no AND, OR or NOT) and target_expr (select-list and OUTPUT items:
// "=" there is an assignment).
//
// A trailing OP_TOKEN is postfix only where the token after it cannot begin
// an operand: the shift of that token wins (counted conflicts).
expr : primary_expr
     | expr '+' expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '-' expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '*' expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '/' expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '%' expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
     | expr '^' expr  { $$.node = NewExpression(Expr_BitWise, $2.token, $1.node, $3.node); }
     | expr '|' expr  { $$.node = NewExpression(Expr_BitWise, $2.token, $1.node, $3.node); }
     | expr '&' expr  { $$.node = NewExpression(Expr_BitWise, $2.token, $1.node, $3.node); }
     | expr '<' expr  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr '>' expr  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr CMP_TOKEN expr  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr '=' expr  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
     | expr OP_TOKEN expr  { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
     | expr LEFT_OUTER_EQ expr  { $$.node = NewExpression(Expr_Leftjoin, $2.token, $1.node, $3.node); }
     | expr RIGHT_OUTER_EQ expr  { $$.node = NewExpression(Expr_Rightjoin, $2.token, $1.node, $3.node); }
     | expr AND expr  { $$.node = NewExpression(Expr_AND, $2.token, $1.node, $3.node); }
     | expr OR expr  { $$.node = NewExpression(Expr_OR, $2.token, $1.node, $3.node); }
     | expr CONCAT expr  { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
     | '+' expr %prec '~'  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | '-' expr %prec '~'  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | '~' expr  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
     | OP_TOKEN expr  { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
     | expr OP_TOKEN  { $$.node = NewExpression(Expr_OP, $2.token, $1.node, nullptr); }
     | NOT expr  { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.node); }
     | expr LIKE expr  { $$.node = NewExpression(Expr_Like, $2.token, $1.node, $3.node); }
     | expr LIKE expr ESCAPE expr
         { $$.node = NewExpression(Expr_Like, $2.token, $1.node, NewExpression(Expr_Escape, $4.token, $3.node, $5.node)); }
     | expr NOT LIKE expr %prec NOT
         { $$.node = KwExpr(this, Expr_NotLike, $2.token, $1.node, $4.node, $2.token, $3.token); }
     | expr NOT LIKE expr ESCAPE expr %prec NOT
         {
           TLzCustomExpression* escape = NewExpression(Expr_Escape, $5.token, $4.node, $6.node);
           $$.node = KwExpr(this, Expr_NotLike, $2.token, $1.node, escape, $2.token, $3.token);
         }
     | expr IS NULL  { $$.node = KwExpr(this, Expr_IsNull, nullptr, $1.node, nullptr, $2.token, $3.token); }
     | expr IS NOT NULL %prec IS
         { $$.node = KwExpr(this, Expr_IsNotNull, nullptr, $1.node, nullptr, $2.token, $3.token, $4.token); }
     | expr BETWEEN simple_expr AND simple_expr %prec BETWEEN
         { $$.node = NewExpression(Expr_Between, $2.token, $1.node, NewExpression(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
     | expr NOT BETWEEN simple_expr AND simple_expr %prec NOT
         {
           TLzCustomExpression* range = NewExpression(Expr_BetweenTo, $5.token, $4.node, $6.node);
           $$.node = KwExpr(this, Expr_NotBetween, $2.token, $1.node, range, $2.token, $3.token);
         }
     | expr IN in_operand  { $$.node = NewExpression(Expr_In, $2.token, $1.node, $3.node); }
     | expr NOT IN in_operand %prec NOT
         { $$.node = KwExpr(this, Expr_NotIn, $2.token, $1.node, $4.node, $2.token, $3.token); }
     | expr comparison_op quantifier paren_query
         { $$.node = Quantified(this, $2.token, $1.node, Subquery(this, $4.node), $3.option); }
     | expr comparison_op quantifier '(' multi_value_list ')'
         { $$.node = Quantified(this, $2.token, $1.node, Paren(this, $5.list, $4.token, $6.token), $3.option); }
     | expr comparison_op quantifier '(' expr ')'
         { $$.node = Quantified(this, $2.token, $1.node, Paren(this, $5.node, $4.token, $6.token), $3.option); }
     | expr IS OF '(' type_list ')'
         { $$.node = IsOfType(this, $1.node, $4.token, $5.list, $6.token, $2.token, nullptr, $3.token, nullptr); }
     | expr IS OF TYPE '(' type_list ')'
         { $$.node = IsOfType(this, $1.node, $5.token, $6.list, $7.token, $2.token, nullptr, $3.token, $4.token); }
     | expr IS NOT OF '(' type_list ')' %prec IS
         { $$.node = IsOfType(this, $1.node, $5.token, $6.list, $7.token, $2.token, $3.token, $4.token, nullptr); }
     | expr IS NOT OF TYPE '(' type_list ')' %prec IS
         { $$.node = IsOfType(this, $1.node, $6.token, $7.list, $8.token, $2.token, $3.token, $4.token, $5.token); }
     | expr COLLATE ident
         { $$.node = NewExpression(Expr_OP, $2.token, $1.node, Const(this, kConstString, $3.token)); }
     | expr AT TIME ZONE primary_expr %prec AT
         { $$.node = KwExpr(this, Expr_AtTimeZone, $2.token, $1.node, $5.node, $2.token, $3.token, $4.token); }
     | expr TYPECAST_OP data_type
         { $$.node = NewExpression(Expr_Other, $2.token, $1.node, NewExpression(Expr_Typename, nullptr, $3.type, nullptr)); }
     | row_comparison
     ;
simple_expr : primary_expr
            | simple_expr '+' simple_expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
            | simple_expr '-' simple_expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
            | simple_expr '*' simple_expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
            | simple_expr '/' simple_expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
            | simple_expr '%' simple_expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
            | simple_expr '^' simple_expr  { $$.node = NewExpression(Expr_BitWise, $2.token, $1.node, $3.node); }
            | simple_expr '|' simple_expr  { $$.node = NewExpression(Expr_BitWise, $2.token, $1.node, $3.node); }
            | simple_expr '&' simple_expr  { $$.node = NewExpression(Expr_BitWise, $2.token, $1.node, $3.node); }
            | simple_expr '<' simple_expr  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
            | simple_expr '>' simple_expr  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
            | simple_expr CMP_TOKEN simple_expr  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
            | simple_expr '=' simple_expr  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
            | simple_expr OP_TOKEN simple_expr  { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
            | simple_expr LEFT_OUTER_EQ simple_expr  { $$.node = NewExpression(Expr_Leftjoin, $2.token, $1.node, $3.node); }
            | simple_expr RIGHT_OUTER_EQ simple_expr  { $$.node = NewExpression(Expr_Rightjoin, $2.token, $1.node, $3.node); }
            | '+' simple_expr %prec '~'  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
            | '-' simple_expr %prec '~'  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
            | '~' simple_expr  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
            | OP_TOKEN simple_expr  { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
            | simple_expr OP_TOKEN  { $$.node = NewExpression(Expr_OP, $2.token, $1.node, nullptr); }
            | simple_expr TYPECAST_OP data_type
                { $$.node = NewExpression(Expr_Other, $2.token, $1.node, NewExpression(Expr_Typename, nullptr, $3.type, nullptr)); }
            ;
target_expr : primary_expr
            | target_expr '+' target_expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
            | target_expr '-' target_expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
            | target_expr '*' target_expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
            | target_expr '/' target_expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
            | target_expr '%' target_expr  { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
            | target_expr '^' target_expr  { $$.node = NewExpression(Expr_BitWise, $2.token, $1.node, $3.node); }
            | target_expr '|' target_expr  { $$.node = NewExpression(Expr_BitWise, $2.token, $1.node, $3.node); }
            | target_expr '&' target_expr  { $$.node = NewExpression(Expr_BitWise, $2.token, $1.node, $3.node); }
            | target_expr '<' target_expr  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
            | target_expr '>' target_expr  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
            | target_expr CMP_TOKEN target_expr  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
            | target_expr '=' target_expr  { $$.node = NewExpression(Expr_Assign, $2.token, $1.node, $3.node); }
            | target_expr OP_TOKEN target_expr  { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
            | target_expr LEFT_OUTER_EQ target_expr  { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
            | '+' target_expr %prec '~'  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
            | '-' target_expr %prec '~'  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
            | '~' target_expr  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
            | OP_TOKEN target_expr  { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
            | target_expr COLLATE ident
                { $$.node = NewExpression(Expr_OP, $2.token, $1.node, Const(this, kConstString, $3.token)); }
            ;
quantifier : ANY  { $$.option = Quantifier(this, qkAny, $1.token); }
           | SOME  { $$.option = Quantifier(this, qkSome, $1.token); }
           | ALL  { $$.option = Quantifier(this, qkAll, $1.token); }
           ;
// Whatever the character, a quantified comparison is Expr_Comparison.
comparison_op : OP_TOKEN | op_char | CMP_TOKEN ;
op_char : '+' | '-' | '*' | '/' | '%' | '^' | '<' | '>' | '=' ;
type_list : type_list_item                  { $$.list = NewList($1.node, true); }
          | type_list ',' type_list_item    { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
type_list_item : data_type                  { $$.node = IsOfItem(this, nullptr, nullptr, nullptr, $1.type); }
               | ONLY data_type             { $$.node = IsOfItem(this, $1.token, nullptr, nullptr, $2.type); }
               | ONLY ident '.' data_type   { $$.node = IsOfItem(this, $1.token, $2.token, $3.token, $4.type); }
               | ident '.' data_type        { $$.node = IsOfItem(this, nullptr, $1.token, $2.token, $3.type); }
               ;

// ( a, b ) on the left of IN, a comparison or OVERLAPS.
row_comparison
    : '(' multi_value_list ')' IN in_operand
        { $$.node = NewExpression(Expr_In, $4.token, Paren(this, $2.list, $1.token, $3.token), $5.node); }
    | '(' multi_value_list ')' NOT IN in_operand
        { $$.node = KwExpr(this, Expr_NotIn, $4.token, Paren(this, $2.list, $1.token, $3.token), $6.node, $4.token, $5.token); }
    | '(' multi_value_list ')' comparison_op quantifier paren_query
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Subquery(this, $6.node), $5.option); }
    | '(' multi_value_list ')' comparison_op paren_query
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Subquery(this, $5.node), nullptr); }
    | '(' multi_value_list ')' comparison_op '(' multi_value_list ')'
        {
          $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token),
                               Paren(this, $6.list, $5.token, $7.token), nullptr);
        }
    | '(' multi_value_list ')' comparison_op quantifier '(' multi_value_list ')'
        {
          $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token),
                               Paren(this, $7.list, $6.token, $8.token), $5.option);
        }
    | '(' multi_value_list ')' OVERLAPS '(' multi_value_list ')'
        {
          $$.node = NewExpression(Expr_Other, $4.token, Paren(this, $2.list, $1.token, $3.token),
                                  Paren(this, $6.list, $5.token, $7.token));
        }
    ;

primary_expr
    : name_ref  { $$.node = NewWrapperExpression(Expr_Attr, $1.name); }
    | ident '.' '*'  { $$.node = NewWrapperExpression(Expr_Attr, Dotted(this, $1.token, $2.token, $3.token)); }
    | literal  { $$.node = LiteralOperand(this, $1.node); }
    | func_call  { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | '(' expr ')'  { $$.node = Paren(this, $2.node, $1.token, $3.token); }
    | CURSOR paren_query
        { $$.node = KwExpr(this, Expr_Cursor, $1.token, nullptr, $2.node, $1.token, nullptr); }
    | case_expr
    | paren_query  { $$.node = Subquery(this, $1.node); }
    | EXISTS paren_query
        { $$.node = KwExpr(this, Expr_Exists, $1.token, nullptr, $2.node, $1.token, nullptr); }
    | '{' ident string_const '}'
        {
          TLzCustomExpression* e = NewExpression(Expr_Mssql_timestamp_literal, nullptr, nullptr, nullptr);
          Kws(e, $1.token, $2.token, $3.token, $4.token);
          $$.node = e;
        }
    | call_chain
    | '(' expr ')' '.' property_name '(' ')'
        { $$.node = FirstMethod(this, Paren(this, $2.node, $1.token, $3.token), $4.token, $5.token, $6.token, nullptr, $7.token); }
    | '(' expr ')' '.' property_name '(' expr_list ')'
        { $$.node = FirstMethod(this, Paren(this, $2.node, $1.token, $3.token), $4.token, $5.token, $6.token, $7.list, $8.token); }
    ;
// Chained calls share one object access, its calls in source order.
call_chain
    : func_call '.' property_name '(' ')'
        {
          TLzCustomExpression* object = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr);
          $$.node = FirstMethod(this, object, $2.token, $3.token, $4.token, nullptr, $5.token);
        }
    | func_call '.' property_name '(' expr_list ')'
        {
          TLzCustomExpression* object = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr);
          $$.node = FirstMethod(this, object, $2.token, $3.token, $4.token, $5.list, $6.token);
        }
    | call_chain '.' property_name '(' ')'
        { $$.node = NextMethod(this, $1.node, $2.token, $3.token, $4.token, nullptr, $5.token); }
    | call_chain '.' property_name '(' expr_list ')'
        { $$.node = NextMethod(this, $1.node, $2.token, $3.token, $4.token, $5.list, $6.token); }
    ;

// ---- expression lists
expr_list : expr  { $$.list = NewList($1.node, true); }
          | expr_list ',' expr  { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
value_list : expr  { $$.list = NewList($1.node, true); }
           | value_list ',' expr  { $$.list = Append(this, $1.list, $2.token, $3.node); }
           ;
multi_value_list : value_list ',' expr  { $$.list = Append(this, $1.list, $2.token, $3.node); } ;
in_operand : paren_query  { $$.node = Subquery(this, $1.node); }
           | '(' in_list ')'  { $$.node = Paren(this, $2.list, $1.token, $3.token); }
           ;
in_list : in_item  { $$.list = NewList($1.node, true); }
        | in_list ',' in_item  { $$.list = Append(this, $1.list, $2.token, $3.node); }
        ;
in_item : expr
        | '(' multi_value_list ')'  { $$.node = Paren(this, $2.list, $1.token, $3.token); }
        ;

// ---- CASE
case_expr : CASE opt_case_input when_list opt_else END
              { $$.node = CaseExpr(this, $1.token, $2.node, $3.list, $4.option, $5.token); }
          ;
opt_case_input : expr
               | %empty  { $$.node = nullptr; }
               ;
when_list : when_clause  { $$.list = NewList($1.node, true); }
          | when_list when_clause  { $$.list = AppendToList($1.list, $2.node, true); }
          ;
when_clause : WHEN expr THEN expr  { $$.node = CaseWhen(this, $1.token, $2.node, $3.token, $4.node); }
            ;
opt_else : ELSE expr  { $$.option = ElsePart(this, $1.token, $2.node); }
         | %empty  { $$.option = nullptr; }
         ;

// ---- literals
literal : int_const  { $$.node = Const(this, kConstInteger, $1.token); }
        | num_const  { $$.node = Const(this, kConstNumber, $1.token); }
        | string_const  { $$.node = Const(this, kConstString, $1.token); }
        | NULL  { $$.node = Const(this, kConstKeyword, $1.token); }
        | DEFAULT  { $$.node = Const(this, kConstKeyword, $1.token); }
        | DEFERRABLE  { $$.node = Const(this, kConstKeyword, $1.token); }
        | system_variable  { $$.node = Const(this, kConstSystemVariable, $1.token); }
        ;
int_const : INT_TOKEN ;
string_const : STR_TOKEN ;
num_const : NUM_TOKEN ;

// ---- names
// The plain dotted forms: the "." after the first word is its separator,
// every further "." that of the part after it. The forms with empty parts
// keep their dots in the name's shape parts.
qualified_name
    : ident  { $$.name = NewAttr($1.token); }
    | '*'  { $$.name = NewAttr($1.token); }
    | ident '.' name_part  { $$.name = Dotted(this, $1.token, $2.token, $3.token); }
    | keyword_name_part '.' name_part  { $$.name = Dotted(this, $1.token, $2.token, $3.token); }
    | ident '.' name_part '.' name_part_list
        { $$.name = MoreParts(Dotted(this, $1.token, $2.token, $3.token), $4.token, $5.list); }
    | keyword_name_part '.' name_part '.' name_part_list
        { $$.name = MoreParts(Dotted(this, $1.token, $2.token, $3.token), $4.token, $5.list); }
    | ident '.' name_part '.' '*'
        {
          TLz_Attr* a = Dotted(this, $1.token, $2.token, $3.token);
          SetSep($5.token, $4.token);
          a->AddPart($5.token);
          $$.name = a;
        }
    | ident '.' name_part '.' '.' name_part_list
        {
          TLz_Attr* a = Shaped(this, $1.token, kAttrFormServerDb, $2.token, $4.token, $5.token, $6.list);
          a->Shape().DatabaseNameToken = $3.token;
          $$.name = a;
        }
    | DOUBLE_COLON ident
        {
          TLz_Attr* a = Shaped(this, $2.token, kAttrFormLeadDot, $1.token, nullptr, nullptr, nullptr);
          a->SetFirstSeparator($1.token);
          $$.name = a;
        }
    | '.' ident  { $$.name = Shaped(this, $2.token, kAttrFormLeadDot, $1.token, nullptr, nullptr, nullptr); }
    | '.' ident '.' name_part_list
        { $$.name = Shaped(this, $2.token, kAttrFormLeadDotMany, $1.token, $3.token, nullptr, $4.list); }
    | '.' '.' name_part_list
        { $$.name = Shaped(this, nullptr, kAttrFormLeadTwoDots, $1.token, $2.token, nullptr, $3.list); }
    | ident '.' '.' name_part_list
        { $$.name = Shaped(this, $1.token, kAttrFormTwoDots, $2.token, $3.token, nullptr, $4.list); }
    | ident '.' '.' '.' name_part_list
        { $$.name = Shaped(this, $1.token, kAttrFormThreeDots, $2.token, $3.token, $4.token, $5.list); }
    | opendatasource_call '.' '.' '.' ident
        {
          TLz_Attr* a = Shaped(this, $5.token, kAttrFormPrefix, $2.token, $3.token, $4.token, nullptr);
          a->Shape().PrefixNode = KindCast<TLz_DummyNode>($1.option);
          $$.name = a;
        }
    ;
name_part : ident | keyword_name_part ;
keyword_name_part : FULL | LEFT | UNION ;
name_part_list : ident  { $$.list = NewList($1.token, true); }
               | keyword_name_part  { $$.list = NewList($1.token, true); }
               | name_part_list '.' ident  { $$.list = Append(this, $1.list, $2.token, $3.token); }
               | name_part_list '.' '*'  { $$.list = Append(this, $1.list, $2.token, $3.token); }
               ;
opendatasource_call : OPENDATASOURCE '(' string_const ',' string_const ')'
                        {
                          auto* d = NewNode<TLz_DummyNode>();
                          d->SetSlots($1.token, $2.token, $3.token, $4.token, $5.token, $6.token);
                          $$.option = d;
                        }
                    ;
object_or_var_name : qualified_name
                   | SQLVAR_TOKEN  { $$.name = NewAttr($1.token); }
                   | SQLVAR_TOKEN '.' property_name
                       { $$.name = Dotted(this, $1.token, $2.token, MemberName($3.token)); }
                   ;
name_ref : object_or_var_name
         | func_name_keyword  { $$.name = NewAttr($1.token); }
         | GEOMETRY DOUBLE_COLON ident  { $$.name = Dotted(this, $1.token, $2.token, MemberName($3.token)); }
         | GEOGRAPHY DOUBLE_COLON ident  { $$.name = Dotted(this, $1.token, $2.token, MemberName($3.token)); }
         | HIERARCHYID DOUBLE_COLON ident  { $$.name = Dotted(this, $1.token, $2.token, MemberName($3.token)); }
         ;

// ---- function calls
func_call
    : builtin_func_call
    | name_ref '(' ')' opt_over_clause  { $$.node = Call(this, $1.name, $2.token, nullptr, $3.token, $4.node); }
    | name_ref '(' expr_list ')' opt_over_clause
        { $$.node = Call(this, $1.name, $2.token, $3.list, $4.token, $5.node); }
    | name_ref '(' ALL expr_list ')' opt_over_clause
        { $$.node = PrefixedCall(this, $1.name, $2.token, $3.token, $4.list, $5.token, $6.node, &TLz_FuncCall::QuantifierFlag2); }
    | name_ref '(' DISTINCT expr_list ')' opt_over_clause
        { $$.node = PrefixedCall(this, $1.name, $2.token, $3.token, $4.list, $5.token, $6.node, &TLz_FuncCall::QuantifierFlag1); }
    | name_ref '(' '*' ')' opt_over_clause
        { $$.node = PrefixedCall(this, $1.name, $2.token, $3.token, nullptr, $4.token, $5.node, &TLz_FuncCall::StarFlag); }
    ;
opt_over_clause
    : OVER '(' ')'  { $$.node = Over(this, $1.token, $2.token, nullptr, nullptr, nullptr, nullptr, $3.token); }
    | OVER '(' PARTITION BY expr_list ')'
        { $$.node = Over(this, $1.token, $2.token, $3.token, $4.token, $5.list, nullptr, $6.token); }
    | OVER '(' PARTITION BY expr_list order_by_clause ')'
        { $$.node = Over(this, $1.token, $2.token, $3.token, $4.token, $5.list, $6.node, $7.token); }
    | OVER '(' order_by_clause ')'
        { $$.node = Over(this, $1.token, $2.token, nullptr, nullptr, nullptr, $3.node, $4.token); }
    | %empty  { $$.node = nullptr; }
    ;
builtin_func_call
    : EXTRACT '(' extract_args ')'
        {
          TLz_FuncCall* c = Builtin(this, kCallFormExtract, $1.token, $2.token, $4.token);
          if ($3.node != nullptr) c->Args = NewList($3.node, true);
          $$.node = c;
        }
    | CAST '(' expr AS data_type ')'
        {
          TLz_FuncCall* c = Builtin(this, kCallFormCast, $1.token, $2.token, $6.token);
          TLzCustomExpression* type = NewExpression(Expr_Typename, nullptr, $5.type, nullptr);
          c->Args = NewList(NewExpression(Expr_Other, $4.token, $3.node, type), true);
          $$.node = c;
        }
    | CONVERT '(' data_type ',' expr ')'
        { $$.node = Convert(this, $1.token, $2.token, $3.type, nullptr, nullptr, $4.token, $5.node, nullptr, nullptr, $6.token); }
    | CONVERT '(' data_type NULL ',' expr ')'
        { $$.node = Convert(this, $1.token, $2.token, $3.type, nullptr, $4.token, $5.token, $6.node, nullptr, nullptr, $7.token); }
    | CONVERT '(' data_type NOT NULL ',' expr ')'
        { $$.node = Convert(this, $1.token, $2.token, $3.type, $4.token, $5.token, $6.token, $7.node, nullptr, nullptr, $8.token); }
    | CONVERT '(' data_type ',' expr ',' expr ')'
        { $$.node = Convert(this, $1.token, $2.token, $3.type, nullptr, nullptr, $4.token, $5.node, $6.token, $7.node, $8.token); }
    | CONVERT '(' data_type NULL ',' expr ',' expr ')'
        { $$.node = Convert(this, $1.token, $2.token, $3.type, nullptr, $4.token, $5.token, $6.node, $7.token, $8.node, $9.token); }
    | CONVERT '(' data_type NOT NULL ',' expr ',' expr ')'
        { $$.node = Convert(this, $1.token, $2.token, $3.type, $4.token, $5.token, $6.token, $7.node, $8.token, $9.node, $10.token); }
    | CONTAINS '(' fulltext_column ',' primary_expr ')'
        { $$.node = FullText(this, $1.token, $2.token, $3.node, $4.token, $5.node, nullptr, nullptr, $6.token); }
    | CONTAINS '(' fulltext_column ',' primary_expr ',' language_term ')'
        { $$.node = FullText(this, $1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node, $8.token); }
    | FREETEXT '(' fulltext_column ',' primary_expr ')'
        { $$.node = FullText(this, $1.token, $2.token, $3.node, $4.token, $5.node, nullptr, nullptr, $6.token); }
    | FREETEXT '(' fulltext_column ',' primary_expr ',' language_term ')'
        { $$.node = FullText(this, $1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node, $8.token); }
    ;
extract_args : datetime_field FROM expr
                 { $$.node = NewExpression(Expr_Other, $2.token, NewAttrExpr($1.token), $3.node); }
             | %empty  { $$.node = nullptr; }
             ;
datetime_field : IDENT_TOKEN | YEAR | MONTH | DAY | HOUR | MINUTE | SECOND | string_const ;
fulltext_column : ident  { $$.node = NewAttrExpr($1.token); }
                | '*'  { $$.node = NewAttrExpr($1.token); }
                | ident '.' ident
                    { $$.node = NewWrapperExpression(Expr_Attr, Dotted(this, $1.token, $2.token, $3.token)); }
                | '(' in_list ')'  { $$.node = Paren(this, $2.list, $1.token, $3.token); }
                ;
language_term : LANGUAGE string_const
                  {
                    auto* d = NewNode<TLz_DummyNode>();
                    d->NodeKind = nkArgTwoTokens;
                    d->SetSlots($1.token, $2.token);
                    $$.node = d;
                  }
              | LANGUAGE SQLVAR_TOKEN
                  {
                    auto* d = NewNode<TLz_DummyNode>();
                    d->NodeKind = nkArgTwoTokens;
                    d->SetSlots($1.token, $2.token);
                    $$.node = d;
                  }
              ;

// ---- identifier families: each passes its word on
ident : IDENT_TOKEN | ident_keyword | type_word_keyword ;
cursor_name : IDENT_TOKEN | cursor_keyword | type_word_keyword ;
alias_ident : IDENT_TOKEN | ident_keyword | type_word_keyword | func_name_keyword | alias_keyword ;
type_ident : IDENT_TOKEN | type_ident_keyword | CURSOR ;
column_ident : ident ;
plain_ident : IDENT_TOKEN | plain_keyword ;

// ---- small lists other rules use
column_or_var_list : column_ident  { $$.list = NewList($1.token, true); }
                   | SQLVAR_TOKEN  { $$.list = NewList($1.token, true); }
                   | column_or_var_list ',' column_ident  { $$.list = Append(this, $1.list, $2.token, $3.token); }
                   | column_or_var_list ',' SQLVAR_TOKEN  { $$.list = Append(this, $1.list, $2.token, $3.token); }
                   ;
cursor_option_list : column_ident  { $$.list = NewList($1.token, true); }
                   | SQLVAR_TOKEN  { $$.list = NewList($1.token, true); }
                   | cursor_option_list column_ident  { $$.list = AppendToList($1.list, $2.token, true); }
                   | cursor_option_list SQLVAR_TOKEN  { $$.list = AppendToList($1.list, $2.token, true); }
                   ;
qualified_name_list : qualified_name  { $$.list = NewList($1.name, true); }
                    | qualified_name_list ',' qualified_name  { $$.list = Append(this, $1.list, $2.token, $3.name); }
                    ;
for_update_column_list : qualified_name  { $$.list = NewList($1.name, true); }
                       | for_update_column_list ',' qualified_name  { $$.list = Append(this, $1.list, $2.token, $3.name); }
                       ;
column_list : qualified_name  { $$.list = NewList($1.name, true); }
            | column_list ',' qualified_name  { $$.list = Append(this, $1.list, $2.token, $3.name); }
            ;
sorted_column_list : qualified_name  { $$.list = NewList($1.name, true); }
                   | qualified_name ASC  { $1.name->SetSuffixToken($2.token); $$.list = NewList($1.name, true); }
                   | qualified_name DESC  { $1.name->SetSuffixToken($2.token); $$.list = NewList($1.name, true); }
                   | sorted_column_list ',' qualified_name  { $$.list = Append(this, $1.list, $2.token, $3.name); }
                   | sorted_column_list ',' qualified_name ASC
                       { $3.name->SetSuffixToken($4.token); $$.list = Append(this, $1.list, $2.token, $3.name); }
                   | sorted_column_list ',' qualified_name DESC
                       { $3.name->SetSuffixToken($4.token); $$.list = Append(this, $1.list, $2.token, $3.name); }
                   ;
dotted_alias_name : alias_ident  { $$.list = NewList($1.token, true); }
                  | dotted_alias_name '.' alias_ident  { $$.list = Append(this, $1.list, $2.token, $3.token); }
                  ;
ref_column_list : '(' column_list ')'  { $$.option = ListCarrier(this, $1.token, $2.list, $3.token); } ;
opt_view_column_list : '(' column_list ')'  { $$.option = ListCarrier(this, $1.token, $2.list, $3.token); }
                     | %empty  { $$.option = nullptr; }
                     ;
