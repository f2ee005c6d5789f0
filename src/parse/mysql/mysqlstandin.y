// A stand-in for the MySQL grammar's terminals and precedence, read before
// mysqlsql.y while their own file is not there yet, as mysqlstandinexpr.y,
// read after it, stands for the names, literals and expressions: just
// enough for the statements to be read and tested end to end. Both name
// their symbols as the files they stand for will, so that mysqlsql.y reads
// the same either way; they go when those files come.
%include "parse/mysql/mysqlactions.h"
%{
#include "mysqltokencodes.h"
using namespace lz::mysqlgrammar;
%}
%token BLOCK_COMMENT 257 LINE_COMMENT 258 WHITE_SPACE 259 LINE_BREAK 260 NUM_TOKEN 261
%token STR_TOKEN 262 INT_TOKEN 263 IDENT_TOKEN 264 CMP_TOKEN 266 SQLPLUS_COMMAND 273
%token SELECT 301 INSERT 302 DELETE 303 UPDATE 304 FOR 306 CREATE 307 TABLE 308 INDEX 309
%token DROP 314 CASE 316 WHERE 317 HAVING 318 AND 319 OR 320 NOT 321 ON 323 JOIN 324 SET 325
%token VALUES 326 FROM 329 GROUP 330 INTO 332 ORDER 333 DISTINCT 338 ALL 339 BY 340 AS 341
%token UNION 342 LEFT 343 RIGHT 344 INNER 345 FULL 346 OUTER 347 MINUS 353 INTERSECT 354
%token TIMESTAMP 395 COMMIT 419 REVOKE 422 ALTER 426 CLOSE 429 USE 458 CALL 468 LOCK 473
%token PROCEDURE 477 FUNCTION 478 SHOW 508 UNIQUE 514 CONSTRAINT 515 IS 526 CURSOR 544
%token NATURAL 564 TYPE 584 WORK 587 ANY 591 ASC 592 DESC 598 IN 602 LIKE 603 MODE 606
%token NULL 610 SHARE 620 TRIGGER 622 CASCADE 638 CAST 639 FORCE 694 KEY 713 LIMIT 717
%token PASSWORD 780 TRANSACTION 850 USING 862 CROSS 867 TRIM 882 IGNORE 895 OFFSET 915
%token DISTINCTROW 924 HIGH_PRIORITY 929 SQL_BIG_RESULT 947 SQL_CALC_FOUND_ROWS 948
%token STRAIGHT_JOIN 952

// The names the error report gives the tokens a state expects.
%token-names "(" '(' ")" ')' "*" '*' "+" '+' "," ',' "-" '-' "." '.' "/" '/' ":" ':'
    "<" '<' "=" '=' ">" '>' "@" '@' "[" '[' "]" ']' "Identifier" IDENT_TOKEN "Select" SELECT
    "Insert" INSERT "Delete" DELETE "Update" UPDATE "CREATE" CREATE "TABLE" TABLE "INDEX" INDEX
    "DROP" DROP "CASE" CASE "Where" WHERE "Having" HAVING "And" AND "Or" OR "Not" NOT "ON" ON
    "JOIN" JOIN "VALUES" VALUES "From" FROM "Group" GROUP "INTO" INTO "Order" ORDER
    "Distinct" DISTINCT "All" ALL "By" BY "As" AS "Union" UNION "Minus" MINUS
    "intersect" INTERSECT "TIMESTAMP" TIMESTAMP "COMMIT" COMMIT "REVOKE" REVOKE "CLOSE" CLOSE
    "FUNCTION" FUNCTION "UNIQUE" UNIQUE "CONSTRAINT" CONSTRAINT "Is" IS "CURSOR" CURSOR
    "TYPE" TYPE "Any" ANY "Asc" ASC "Desc" DESC "In" IN "Like" LIKE "Null" NULL
    "TRIGGER" TRIGGER "CASCADE" CASCADE "CAST" CAST "PASSWORD" PASSWORD
    "TRANSACTION" TRANSACTION "TRIM" TRIM

// The set operators share the loosest level and read from the left; the
// join words that end a join to their left (JOIN, INNER, FULL, NATURAL,
// CROSS) share the next; LEFT and RIGHT have none, so after CROSS JOIN or
// NATURAL JOIN they join the right operand to what follows.
%left UNION INTERSECT MINUS
%left JOIN INNER FULL NATURAL CROSS
%left OR
%left AND
%right NOT
%nonassoc '=' '<' '>' CMP_TOKEN
%left IS
%left '+' '-'
%left '*' '/'
