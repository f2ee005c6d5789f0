// The MySQL grammar's names, literals and the keywords that may stand as
// names: rules read after mysqlexpr.y. A name passes its word on as it came
// (the token slot); a literal is a constant in the node slot, a name list a
// list of tokens.
//
// The lexer already hands quoted names, the reserved words it reads as
// names and bind variables over as IDENT_TOKEN; the lists below are the
// keywords that may also stand as names where the rule says so. Any other
// keyword in a name's place is a syntax error, which the component's
// token-error hook answers by reading the word once more as a name.

// ---- names
ident : IDENT_TOKEN | unreserved_keyword | type_name_keyword | CONDITION | HANDLER | OUT | INOUT ;
type_ident : IDENT_TOKEN | unreserved_keyword ;
alias_ident : IDENT_TOKEN | unreserved_keyword | type_name_keyword | func_name_keyword
            | alias_keyword | CONDITION | OUT | INOUT
            ;
param_name : IDENT_TOKEN | unreserved_keyword | type_name_keyword ;
condition_name : IDENT_TOKEN | unreserved_keyword | type_name_keyword ;
cursor_name : ident ;
name : ident ;
opt_ident : ident
          | %empty                           { $$.token = nullptr; }
          ;

// ---- literals
int_literal : INT_TOKEN ;
string_literal : STR_TOKEN ;
number_literal : NUM_TOKEN ;
// Not yet an expression: the primary wraps it.
literal : int_literal                        { $$.node = Const(this, kConstInteger, $1.token); }
        | number_literal                     { $$.node = Const(this, kConstNumber, $1.token); }
        | string_literal                     { $$.node = Const(this, kConstString, $1.token); }
        | NULL                               { $$.node = Const(this, kConstKeyword, $1.token); }
        ;

// ---- name lists: tokens, names and variables mixed (a, @b, c)
name_list : name                             { $$.list = NewList($1.token, true); }
          | name_list ',' name               { $$.list = Append(this, $1.list, $2.token, $3.token); }
          | SQLVAR_TOKEN                     { $$.list = NewList($1.token, true); }
          | name_list ',' SQLVAR_TOKEN       { $$.list = Append(this, $1.list, $2.token, $3.token); }
          ;

// ---- keywords that may stand as names
unreserved_keyword
    : ACTION | ADDDATE | AFTER | ALGORITHM | ANY | ASCII | AVG_ROW_LENGTH | BEFORE | BOTH | BY
    | CACHE | CALL | CASCADED | CAST | CHARSET | CHECKSUM | CLOSE | COMMENT | COMMIT | CONTINUE
    | CONVERT | CURRENT | CURRENT_TIMESTAMP | DATA | DATABASE | DATE_ADD | DATE_SUB | DAY
    | DAY_MICROSECOND | DEFINER | DELAY_KEY_WRITE | DETERMINISTIC | DIRECTORY | DO | DYNAMIC
    | EACH | ELSEIF | ENGINE | ESCAPE | EXIT | EXTRACT | FETCH | FIRST | FIXED | FORCE | FOUND
    | FRAC_SECOND | GROUP_CONCAT | HOUR | HOUR_MICROSECOND | IGNORE | INSERT_METHOD | INVOKER
    | ITERATE | KEYS | LANGUAGE | LAST | LEADING | LEAVE | LONG | LOOP | LOW_PRIORITY | MATCH
    | MAX_ROWS | MERGE | MICROSECOND | MIN_ROWS | MINUTE | MINUTE_MICROSECOND | MINUTE_SECOND
    | MOD | MODE | MONTH | NATIONAL | NEXT | NO | NOW | OF | OPTION | OUTER | PACK_KEYS
    | PARTIAL | PASSWORD | QUARTER | QUICK | RAID_CHUNKS | RAID_CHUNKSIZE | RAID_TYPE | READ
    | REGEXP | RENAME | REPEAT | REPLACE | RESTRICT | RETURNS | RLIKE | ROLLBACK | ROW_FORMAT
    | SECOND | SECOND_MICROSECOND | SECURITY | SEPARATOR | SHARE | SHOW | SIGNED | SIMPLE
    | SIZE | SPATIAL | SQL | SQL_TSI_DAY | SQL_TSI_FRAC_SECOND | SQL_TSI_HOUR | SQL_TSI_MINUTE
    | SQL_TSI_MONTH | SQL_TSI_QUARTER | SQL_TSI_SECOND | SQL_TSI_WEEK | SQL_TSI_YEAR | SQLSTATE
    | STRIPED | SUBDATE | SUBSTRING | SUM | TEMP | TEMPTABLE | THEN | TIMESTAMPADD
    | TIMESTAMPDIFF | TRAILING | TRANSACTION | TRIGGER | TRIM | TYPE | UNDEFINED | UNICODE
    | UNSIGNED | UNTIL | VALUE | VARYING | VIEW | WEEK | WORK | WRITE | XOR | YEAR_MONTH
    | ZEROFILL
    ;
type_name_keyword
    : BIGINT | BIT | CHAR | CHARACTER | DATE | DATETIME | DEC | DECIMAL | DOUBLE | ENUM | FLOAT
    | FLOAT4 | FLOAT8 | INT | INT1 | INT2 | INT3 | INT4 | INT8 | INTEGER | LONGBLOB | LONGTEXT
    | MEDIUMBLOB | MEDIUMINT | MEDIUMTEXT | MIDDLEINT | NCHAR | NUMERIC | REAL | ROW | SMALLINT
    | TEXT | TIME | TIMESTAMP | TINYBLOB | TINYINT | TINYTEXT | VARBINARY | VARCHAR | YEAR
    ;
// Words that name a function only before "(" (LEFT (s, 2), IF (a, b, c)).
func_name_keyword : BETWEEN | DEFAULT | FULL | IF | INSERT | IS | JOIN | LEFT | LIKE | RIGHT ;
alias_keyword : BEGIN | BLOB | CASCADE | CONSTRAINT | CURSOR | EXISTS | FUNCTION | INNER | LOB
              | LOCAL | ONLY | OPEN | PRIMARY | PRIOR | RETURN | SOME | TEMPORARY | USING
              | VALUES | WHEN | WHILE
              ;
