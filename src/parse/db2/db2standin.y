// A stand-in for the DB2 grammar's terminals and precedence, read before
// db2sql.y while their own file is not there yet, as db2standinexpr.y,
// read after it, stands for the names and expressions: just enough for the
// queries to be read and tested end to end. Both name their symbols as the
// files they stand for will, so that db2sql.y reads the same either way;
// they go when those files come.
%token BLOCK_COMMENT 257 LINE_COMMENT 258 WHITE_SPACE 259 LINE_BREAK 260 NUM_TOKEN 261
%token STR_TOKEN 262 INT_TOKEN 263 IDENT_TOKEN 264 OP_TOKEN 265 CMP_TOKEN 266 BIND_TOKEN 267
%token SQLPLUS_COMMAND 273 WITH_ISOLATION 291 RR 292 RS 293 CS 294 UR 295
%token SELECT 301 INSERT 302 DELETE 303 UPDATE 304 FOR 306 TABLE 308 WITH 311
%token WHERE 317 HAVING 318 AND 319 OR 320 NOT 321 ON 323 JOIN 324 VALUES 326 FROM 329
%token GROUP 330 INTO 332 ORDER 333 FETCH 334 DISTINCT 338 ALL 339 BY 340 AS 341 UNION 342
%token LEFT 343 RIGHT 344 INNER 345 FULL 346 OUTER 347 EXCEPT 352 INTERSECT 354
%token COMMIT 419 USE 458 OPTIMIZE 504 IS 526 WORK 580 CURRENT 587 EXCLUSIVE 590 NULL 601
%token OF 602 ROW 609 ROWS 611 SHARE 613 NATURAL 562 ONLY 742 READ 767 SEQUENCE 788
%token SYSTEM 806 USING 826 WAIT 830 CROSS 831 LAST 845 FIRST 846 NULLS 850 ROLLUP 851
%token CUBE 852 SETS 853 GROUPING 854 TABLESAMPLE 933 BERNOULLI 934 REPEATABLE 935
%token INPUT 936 KEEP 937 LOCKS 938 ASC 584 DESC 589

// The set operators read from left to right, INTERSECT before the others.
%left UNION EXCEPT
%left INTERSECT
%left OR
%left AND
%right NOT
%nonassoc '=' '<' '>' CMP_TOKEN
%left IS
%left '+' '-'
%left '*' '/'

%{
#include "parse/db2/db2actions.h"

namespace lz::db2grammar {
// A dotted name: each "." the separator of the part after it.
inline TLz_Attr* StandInName(TLzCustomParser* P, TSourceToken* First, TSourceToken* Dot1,
                      TSourceToken* Second, TSourceToken* Dot2 = nullptr,
                      TSourceToken* Third = nullptr) {
  TLz_Attr* a = P->NewAttr(First);
  a->FirstSeparator = Dot1;
  a->AddPart(Second);
  if (Third != nullptr) {
    SetSep(Third, Dot2);
    a->AddPart(Third);
  }
  return a;
}
}  // namespace lz::db2grammar
%}
