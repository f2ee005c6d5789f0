// The MySQL grammar's data types: rules read after mysqlnames.y. The
// builders the actions call are in mysqltypeactions.h and sqlbuilders.h.
//
// Values: the type (TLz_TypeName) in the type slot; the carriers of a type
// word with its code, of a size, of the character-set attribute and of a
// TIMESTAMP option in the option slot (nil when the part is not written);
// UNSIGNED, ZEROFILL and the words in the token slot; the options of
// TIMESTAMP and the values of ENUM and SET in the list slot. Numbers stay
// tokens.
//
// No rule here brings a conflict of its own; where a type may be followed
// by DEFAULT or ON (a column, a declared variable), the word after
// TIMESTAMP, or after one of its options, always begins a further option:
// ts TIMESTAMP DEFAULT 0 is a syntax error, not a column default.

data_type : user_type
          | numeric_type
          | char_type
          | temporal_type
          | binary_type
          | ENUM '(' expr_list ')' opt_charset_attr
              { $$.type = ValueListType(this, mytcEnum, $1.token, $2.token, $3.list, $4.token, $5.option); }
          | SET '(' expr_list ')' opt_charset_attr
              { $$.type = ValueListType(this, mytcSet, $1.token, $2.token, $3.list, $4.token, $5.option); }
          ;
// BOOLEAN, or any other name, is a type of the user's.
user_type : type_ident                       { $$.type = TypeName(this, mytcUser, $1.token); } ;

// ---- numbers
numeric_type : float_type_word opt_precision_scale opt_unsigned opt_zerofill
                 { $$.type = NumericType(this, $1.option, $2.option, $3.token, $4.token); }
             | int_type_word opt_type_length opt_unsigned opt_zerofill
                 { $$.type = NumericType(this, $1.option, $2.option, $3.token, $4.token); }
             ;
float_type_word : FLOAT                      { $$.option = TypeWord(this, mytcFloat, $1.token); }
                | FLOAT4                     { $$.option = TypeWord(this, mytcFloat, $1.token); }
                | FLOAT8                     { $$.option = TypeWord(this, mytcFloat, $1.token); }
                | DOUBLE                     { $$.option = TypeWord(this, mytcDouble, $1.token); }
                | DECIMAL                    { $$.option = TypeWord(this, mytcDecimal, $1.token); }
                | NUMERIC                    { $$.option = TypeWord(this, mytcNumeric, $1.token); }
                | REAL                       { $$.option = TypeWord(this, mytcReal, $1.token); }
                ;
int_type_word : TINYINT                      { $$.option = TypeWord(this, mytcTinyint, $1.token); }
              | SMALLINT                     { $$.option = TypeWord(this, mytcSmallint, $1.token); }
              | MEDIUMINT                    { $$.option = TypeWord(this, mytcMediumint, $1.token); }
              | MIDDLEINT                    { $$.option = TypeWord(this, mytcMediumint, $1.token); }
              | INT                          { $$.option = TypeWord(this, mytcInt, $1.token); }
              | INT1                         { $$.option = TypeWord(this, mytcInt, $1.token); }
              | INT2                         { $$.option = TypeWord(this, mytcInt, $1.token); }
              | INT3                         { $$.option = TypeWord(this, mytcInt, $1.token); }
              | INT4                         { $$.option = TypeWord(this, mytcInt, $1.token); }
              | INT8                         { $$.option = TypeWord(this, mytcInt, $1.token); }
              | INTEGER                      { $$.option = TypeWord(this, mytcInteger, $1.token); }
              | BIGINT                       { $$.option = TypeWord(this, mytcBigint, $1.token); }
              | BIT                          { $$.option = TypeWord(this, mytcBit, $1.token); }
              ;
opt_precision_scale : precision_scale
                    | %empty                 { $$.option = nullptr; }
                    ;
precision_scale : '(' int_literal ')'
                    { $$.option = SizeParts(this, $1.token, $2.token, nullptr, nullptr, $3.token); }
                | '(' int_literal ',' int_literal ')'
                    { $$.option = SizeParts(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                ;
opt_type_length : type_length
                | %empty                     { $$.option = nullptr; }
                ;
type_length : '(' int_literal ')'
                { $$.option = SizeParts(this, $1.token, $2.token, nullptr, nullptr, $3.token); }
            ;
opt_unsigned : UNSIGNED
             | %empty                        { $$.token = nullptr; }
             ;
opt_zerofill : ZEROFILL
             | %empty                        { $$.token = nullptr; }
             ;

// ---- characters and texts
char_type : CHAR opt_type_length opt_charset_attr
              { $$.type = CharType(this, mytcChar, nullptr, $1.token, nullptr, $2.option, $3.option); }
          | NATIONAL CHAR opt_type_length opt_charset_attr
              { $$.type = CharType(this, mytcChar, $1.token, $2.token, nullptr, $3.option, $4.option); }
          | NCHAR opt_type_length opt_charset_attr
              { $$.type = CharType(this, mytcChar, nullptr, $1.token, nullptr, $2.option, $3.option); }
          | VARCHAR opt_type_length opt_charset_attr
              { $$.type = CharType(this, mytcVarchar, nullptr, $1.token, nullptr, $2.option, $3.option); }
          | CHAR VARYING type_length
              { $$.type = CharType(this, mytcChar, nullptr, $1.token, $2.token, $3.option, nullptr); }
          | NATIONAL CHAR VARYING type_length
              { $$.type = CharType(this, mytcChar, $1.token, $2.token, $3.token, $4.option, nullptr); }
          | NCHAR VARYING type_length
              { $$.type = CharType(this, mytcChar, nullptr, $1.token, $2.token, $3.option, nullptr); }
          | LONG VARCHAR                     { $$.type = TypeName(this, mytcLongVarchar, $1.token, $2.token); }
          | LONG VARBINARY                   { $$.type = TypeName(this, mytcLongVarbinary, $1.token, $2.token); }
          | TINYTEXT opt_charset_attr
              { $$.type = CharType(this, mytcTinytext, nullptr, $1.token, nullptr, nullptr, $2.option); }
          | TEXT opt_type_length opt_charset_attr
              { $$.type = CharType(this, mytcText, nullptr, $1.token, nullptr, $2.option, $3.option); }
          | MEDIUMTEXT opt_charset_attr
              { $$.type = CharType(this, mytcMediumtext, nullptr, $1.token, nullptr, nullptr, $2.option); }
          | LONGTEXT opt_charset_attr
              { $$.type = CharType(this, mytcLongtext, nullptr, $1.token, nullptr, nullptr, $2.option); }
          ;
opt_charset_attr : charset_attr
                 | %empty                    { $$.option = nullptr; }
                 ;
charset_attr : BINARY                        { $$.option = Words(this, $1.token); }
             | ASCII                         { $$.option = Words(this, $1.token); }
             | UNICODE                       { $$.option = Words(this, $1.token); }
             | CHARACTER SET ident           { $$.option = Words(this, $1.token, $2.token, $3.token); }
             | CHARACTER SET ident COLLATE ident
                 { $$.option = Words(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
             ;

// ---- dates and times
temporal_type : TIMESTAMP                    { $$.type = TimestampType(this, $1.token, nullptr); }
              | TIMESTAMP timestamp_option_list
                  { $$.type = TimestampType(this, $1.token, $2.list); }
              | DATE                         { $$.type = TypeName(this, mytcDate, $1.token); }
              | TIME                         { $$.type = TypeName(this, mytcTime, $1.token); }
              | DATETIME                     { $$.type = TypeName(this, mytcDatetime, $1.token); }
              | YEAR opt_type_length         { $$.type = Sized(TypeName(this, mytcYear, $1.token), $2.option); }
              ;
// Repetitions are not refused: DEFAULT NOW() ON UPDATE NOW() DEFAULT
// CURRENT_TIMESTAMP is three options.
timestamp_option_list : timestamp_option     { $$.list = NewList($1.option, true); }
                      | timestamp_option_list timestamp_option
                          { $$.list = AppendToList($1.list, $2.option, true); }
                      ;
timestamp_option : DEFAULT CURRENT_TIMESTAMP { $$.option = Words(this, $1.token, $2.token); }
                 | DEFAULT CURRENT_TIMESTAMP '(' ')'
                     { $$.option = Words(this, $1.token, $2.token, $3.token, $4.token); }
                 | DEFAULT NOW '(' ')'       { $$.option = Words(this, $1.token, $2.token, $3.token, $4.token); }
                 | ON UPDATE CURRENT_TIMESTAMP
                     { $$.option = Words(this, $1.token, $2.token, $3.token); }
                 | ON UPDATE CURRENT_TIMESTAMP '(' ')'
                     { $$.option = Words(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                 | ON UPDATE NOW '(' ')'
                     { $$.option = Words(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                 ;

// ---- binaries
binary_type : BINARY opt_type_length         { $$.type = Sized(TypeName(this, mytcBinary, $1.token), $2.option); }
            | VARBINARY type_length          { $$.type = Sized(TypeName(this, mytcBinary, $1.token), $2.option); }
            | BLOB opt_type_length           { $$.type = Sized(TypeName(this, mytcBlob, $1.token), $2.option); }
            | TINYBLOB                       { $$.type = TypeName(this, mytcTinyblob, $1.token); }
            | MEDIUMBLOB                     { $$.type = TypeName(this, mytcMediumblob, $1.token); }
            | LONGBLOB                       { $$.type = TypeName(this, mytcLongblob, $1.token); }
            ;
