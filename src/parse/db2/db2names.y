// The DB2 grammar's names, literals, constants and the keywords that may
// stand as names: rules read after db2expr.y (see there for the values).

// ---- names
// Each passes its word on as it came: the token keeps its keyword code.
var_name : ident | YEAR | MICROSECONDS | SECONDS | HOURS | DAYS | MONTHS ;
label_name : ident ;
cursor_name : ident ;
param_name : ident ;
condition_name : ident ;
// A host variable alone is a name; with an indicator it is a constant.
ident : IDENT_TOKEN | unreserved_keyword | type_keyword | INT | DATE | BIND_TOKEN ;
alias_part : IDENT_TOKEN | unreserved_keyword | type_keyword | func_keyword | alias_keyword | OUT
           | INOUT | IN | DATE | MICROSECONDS | SECONDS | HOURS | DAYS | MONTHS
           ;
alias_ident : IDENT_TOKEN | unreserved_keyword | type_keyword | INT | DATE | BIND_TOKEN | OUT | INOUT ;
type_ident : IDENT_TOKEN | unreserved_keyword | BIND_TOKEN ;

// ---- literals and constants
int_literal : INT_TOKEN ;
string_literal : STR_TOKEN ;
number_literal : NUM_TOKEN ;
// The two-word CLIENT registers are constants only where a constant stands
// alone: in an expression CLIENT is a column, so WHERE CLIENT ACCTNG = 1 is
// an error and SELECT CLIENT ACCTNG names the column CLIENT ACCTNG.
constant : value_constant
         | CLIENT ACCTNG                     { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
         | CLIENT APPLNAME                   { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
         | CLIENT USERID                     { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
         | CLIENT WRKSTNNAME                 { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
         ;
value_constant
    : int_literal                            { $$.node = Const(this, kConstInteger, $1.token); }
    | number_literal                         { $$.node = Const(this, kConstNumber, $1.token); }
    | string_literal                         { $$.node = Const(this, kConstString, $1.token); }
    | NULL                                   { $$.node = Const(this, kConstKeyword, $1.token); }
    | DATE string_literal                    { $$.node = Words(this, kDb2ConstDate, $2.token, $1.token, $2.token); }
    | CURRENT CLIENT_ACCTNG                  { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT CLIENT_APPLNAME                { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT CLIENT_USERID                  { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT CLIENT_WRKSTNNAME              { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT DATE                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT DBPARTITIONNUM                 { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT DEFAULT TRANSFORM GROUP
        { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token, $4.token); }
    | CURRENT DEGREE                         { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT EXPLAIN MODE                   { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token); }
    | CURRENT EXPLAIN SNAPSHOT               { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token); }
    | CURRENT ISOLATION                      { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT LOCK TIMEOUT                   { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token); }
    | CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION
        {
          TLz_Const* c = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token, $4.token, $5.token);
          Kw(c, $6.token);
          $$.node = c;
        }
    | CURRENT PACKAGE PATH                   { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token); }
    | CURRENT PATH                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT QUERY OPTIMIZATION             { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token); }
    | CURRENT REFRESH AGE                    { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token, $3.token); }
    | CURRENT SCHEMA                         { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT SERVER                         { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT TIME                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT TIMESTAMP                      { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT TIMEZONE                       { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT USER                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token, $2.token); }
    | CURRENT_PATH                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | CURRENT_SCHEMA                         { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | CURRENT_SERVER                         { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | CURRENT_TIME                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | CURRENT_TIMESTAMP                      { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | CURRENT_TIMEZONE                       { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | CURRENT_USER                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | SESSION_USER                           { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | USER                                   { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | SYSTEM_USER                            { $$.node = Words(this, kDb2ConstRegister, $1.token, $1.token); }
    | BIND_TOKEN INDICATOR BIND_TOKEN
        { $$.node = Words(this, kDb2ConstHostIndicator, nullptr, $1.token, $2.token, $3.token); }
    | BIND_TOKEN BIND_TOKEN                  { $$.node = Words(this, kDb2ConstHostIndicator, nullptr, $1.token, $2.token); }
    | NEXT VALUE FOR ident
        { $$.node = Words(this, kDb2ConstSequence, nullptr, $1.token, $2.token, $3.token, $4.token); }
    | PREVIOUS VALUE FOR ident
        { $$.node = Words(this, kDb2ConstSequence, nullptr, $1.token, $2.token, $3.token, $4.token); }
    ;
duration_unit : YEAR | YEARS | MONTH | DAY | MICROSECONDS | SECONDS | HOURS | DAYS | MONTHS | HOUR
              | MINUTE | MINUTES | SECOND | MICROSECOND
              ;

// ---- keywords that may stand as names
unreserved_keyword : AT | BOTH | BY | CONSTRAINTS | DOUBLE | ESCAPE | EXECUTE | EXPLAIN | EXTRACT
                   | EXTERNAL | FORCE | IMMEDIATE | INCREMENT | INSERT | ISOLATION | KEY | LEADING
                   | LOCK | MATCHED | MAX | MAXVALUE | MIN | MINVALUE | MODE | NO | OF | OPTION
                   | PACKAGE | PRECISION | READ | REPLACE | RESTRICT | SCHEMA | SEQUENCE | SHARE
                   | TRAILING | TRIGGER | TRIM | VALUE | VARYING | VIEW | WAIT | WRITE | WORK
                   | FILE | FIRST | K_TOKEN | M_TOKEN | ZONE | SQL | SESSION | EXIT | ROLLBACK
                   | COMMIT | MERGE | INDICATOR | PARTITION | PCTFREE | THEN | NAME | FUNCTION
                   | IF | LAST | DETERMINISTIC | NULLS | TABLESPACE | ROLLUP | CUBE | SETS
                   | GROUPING | INVALIDATE | NEXT | ENABLE | VALIDATE | DISABLE | ROWS | PRESERVE
                   | ACTION | CONCAT | DB2GENERAL | DB2SQL | DBINFO | DISALLOW | DYNAMIC
                   | EXCLUSIVE | FENCED | FINAL | GENERATED | HANDLER | INTEGRITY | JAVA | LEAVE
                   | LINKTYPE | PROGRAM | READS | RELEASE | RETURNS | STANDARD | STATIC | STYLE
                   | ALLOW | BINARY | CAPTURE | CCSID | CONTAINS | DESCRIPTOR | GENERAL | LOCKSIZE
                   | MODIFIES | PARAMETER | PATH | RESULT | BIT | OBJECT | LARGE | CLIENT
                   | CLIENT_ACCTNG | ACCTNG | APPLNAME | CLIENT_APPLNAME | CLIENT_USERID | USERID
                   | CLIENT_WRKSTNNAME | DBPARTITIONNUM | TRANSFORM | DEGREE | SNAPSHOT | TIMEOUT
                   | MAINTAINED | TYPES | QUERY | AGE | SERVER | TIMEZONE | WRKSTNNAME | TREAT
                   | PREVIOUS | SELECTIVITY | TABLESAMPLE | BERNOULLI | REPEATABLE | SYSTEM
                   | INPUT | USE | KEEP | LOCKS | MONTH | NEW | OLD | INCLUDE | ORGANIZE
                   | DIMENSIONS | ENDING | STARTING | NONE | CHANGES | LOG | PARTITIONING
                   | HASHING | REPLICATED | OPTIONS | OVERFLOW | LOGGED | COMPACT | LINK | URL
                   | CONTROL | DB2OPTIONS | PERMISSION | RECOVERY | UNLINK | DB | FS | BLOCKED
                   | REQUIRING | TOKEN | ADMIN | YES | RESTORE | ALWAYS | IDENTITY | CYCLE | CACHE
                   | INLINE | LENGTH | COMPRESS | EXPRESSION | ENFORCED | LONGVAR | COLUMNS
                   | INITIALLY | EMPTY | APPEND | NAME_ONLY_WORD2 | VOLATILE | CARDINALITY
                   | COMPRESSION | DEACTIVATE | DETERMINED | BUILD | CLOSE | CALLED | LEVEL
                   | INHERIT | SPECIAL | REGISTERS | UNICODE | ASCII | MAIN | SUB | LANGUAGE
                   | ATOMIC | HOLD | CALLER | SQLSTATE | DISPATCH | PREDICATES | WITHOUT | REQUEST
                   | CALL | ITERATE | IGNORE | SIGNAL | MESSAGE_TEXT | THREADSAFE | FOUND | ELSEIF
                   | RESIGNAL | LOCATOR | FILTER | SEARCH | EXTENSION | EXACT | SCRATCHPAD
                   | PARALLEL | SOURCE | TEMPLATE | INSTEAD | REFERENCING | OLD_TABLE | NEW_TABLE
                   | BEFORE | AFTER | EACH | EXECUTION | SAFE | REFRESH | TERMINATE | PROPAGATE
                   | DEFERRED | VARIANT | FEDERATED_TOOL | REPEAT | UNTIL | PREPARE | REFERENCES
                   | FREE | NAME_ONLY_WORD | GO | HASH | INF | LABEL | PART | RANGE | SUMMARY
                   ;
type_keyword : CHAR | CHARACTER | DEC | DECIMAL | FLOAT | INTEGER | NUMERIC | REAL | ROW | SMALLINT
             | TIME | TIMESTAMP | VARCHAR | EXCEPTION | DBCLOB | BIGINT | GRAPHIC | VARGRAPHIC
             | DATALINK
             ;
func_keyword : BETWEEN | FULL | IS | LIKE | JOIN | LEFT | RIGHT | MICROSECOND | SECOND | MINUTE
             | HOUR | DAY | YEAR | BLOB
             ;
alias_keyword : AS | CASCADE | CURSOR | INNER | INT | BEGIN | CAST | CLOB | CONSTRAINT | END | LOB
              | ONLY | OPEN | PRIMARY | RETURN | SAVEPOINT | SOME | ALIAS_ONLY_WORD | USING | WHEN
              | WHILE | EXISTS | TYPE | GROUP
              ;
