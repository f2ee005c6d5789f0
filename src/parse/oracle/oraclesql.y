// The Oracle SQL grammar, run by TLzParserOracleSql (lzparseroraclesql.h)
// over the tables lalrgen makes of it at build time. Rules are numbered in
// file order: the first two are the statement list, whose second rule sets
// the parser's root node.
//
// Token codes are those of the Oracle lexer (oraclekeywords.def) and the
// shared token classes (base/lzbasetype.h); a test checks that every
// keyword named here has its code in the lexer's table.
//
// Three expression forms share one precedence table: `expression`
// (conditions and most values), `default_expression` (no conditions; BETWEEN
// bounds, grouping elements, DEFAULT values) and `value_expression` (select
// items and index columns; "=" there is an assignment).
%name OracleSql
%class lz::TLzParserOracleSql
%include "parse/oracle/lzparseroraclesql.h"
%token NUM_TOKEN 261 STR_TOKEN 262 INT_TOKEN 263 IDENT_TOKEN 264 OP_TOKEN 265 CMP_TOKEN 266
%token BIND_TOKEN 267 CONCAT_TOKEN 283 OUTERJOIN_TOKEN 289 SELECT 301 INSERT 302 DELETE 303 UPDATE 304 IF 305
%token FOR 306 TABLE 308 VIEW 310 WITH 311 START 312 END 313 DECLARE 315 CASE 316 WHERE 317
%token HAVING 318 AND 319 OR 320 NOT 321 WHEN 322 ON 323 JOIN 324 SET 325 VALUES 326 OBJECT 327
%token RECORD 328 FROM 329 GROUP 330 INTO 332 ORDER 333 FETCH 334 OVER 336 EXTRACT 337
%token DISTINCT 338 ALL 339 BY 340 AS 341 UNION 342 LEFT 343 RIGHT 344 INNER 345 FULL 346
%token OUTER 347 THEN 348 ELSE 349 BETWEEN 350 BEGIN 351 EXCEPT 352 MINUS 353 INTERSECT 354
%token SMALLINT 357 INT 360 INTEGER 361 FLOAT 368 NUMERIC 372 NUMBER 373 REAL 374 DECIMAL 375
%token DEC 376 DOUBLE 377 PRECISION 378 CHAR 379 NCHAR 380 CHARACTER 381 VARCHAR 382 VARCHAR2 383
%token NATIONAL 384 NVARCHAR2 386 VARYING 388 TIME 393 DATE 394 TIMESTAMP 395 YEAR 396 LOCAL 397
%token ZONE 398 LONG 399 RAW 400 BLOB 401 CLOB 405 NCLOB 406 BFILE 408 INTERVAL 416 UROWID 417
%token MERGE 418 COMMIT 419 ROLLBACK 420 SAVEPOINT 421 REVOKE 422 TRUNCATE 424 DATABASE 425
%token RETURN 427 CLOSE 429 CONTINUE 430 BULK 433 EXEC 439 EXECUTE 440 GOTO 441 OPEN 443 SAVE 444
%token USE 458 WHILE 460 GO 463 ASSOCIATE 466 CALL 468 COMMENT 469 DISASSOCIATE 470 LOCK 473
%token PURGE 475 FUNCTION 478 PACKAGE 479 CONNECT 481 LOOP 490 REFRESH 492 CACHE 497 CHECK 499
%token REPLACE 505 TO 512 PRIMARY 513 UNIQUE 514 CONSTRAINT 515 CHECKPOINT 518 DIRECT_LOAD 525
%token IS 526 BODY 527 ROWID 529 NEXTVAL 530 SYSDATE 531 CURRVAL 532 INDICES 536
%token BULK_EXCEPTIONS 538 BULK_ROWCOUNT 539 ERROR_INDEX 540 ERROR_CODE 541 COUNT 542 ARRAY 543
%token ASSIGN 544 AT 545 BINARY_INTEGER 546 CONSTANT 547 CURSOR 548 ELSIF 550 EXCEPTION 551
%token EXCEPTION_INIT 552 EXIT 553 INDICATOR 554 LIMITED 556 MAX 557 MIN 558 MOD 559 NATURAL 560
%token NATURALN 561 NEW 562 OTHERS 563 OUT 564 PARTITION 565 PLS_INTEGER 566 POSITIVE 567
%token POSITIVEN 568 PRAGMA 569 RANGE 570 REF 571 REVERSE 572 ROWTYPE 573 SCHEMA 574 SQL 578
%token SUBTYPE 579 TYPE 580 WORK 581 WRITE 582 ACCESS 583 ANY 584 ASC 585 CLUSTER 586 COLUMN 587
%token CURRENT 589 DESC 591 EXCLUSIVE 592 EXISTS 593 FILE 594 IMMEDIATE 595 IN 596 INCREMENT 597
%token INITIAL 598 LEVEL 599 LIKE 600 MODE 602 NOWAIT 606 NULL 607 OF 608 OPTION 609 PCTFREE 610
%token PRIOR 611 ROW 614 ROWS 616 SESSION 617 SHARE 618 TRIGGER 622 AFTER 628 BEFORE 633
%token BITMAP 634 BLOCK 635 CASCADE 637 CAST 638 CHUNK 642 COLUMNS 647 COMPLETE 650
%token CONSTRAINTS 654 CYCLE 660 DEFERRABLE 665 DEFERRED 666 EACH 672 ESCAPE 674 EXCLUDING 678
%token EXTENT 681 FAST 684 FORCE 687 FREELIST 688 FREELISTS 689 GLOBAL 690 GROUPS 691 HEAP 695
%token INCLUDING 697 INITRANS 701 INSTEAD 703 ISOLATION 705 KEEP 707 KEY 708 LIMIT 709 LOB 711
%token MASTER 715 MAXTRANS 718 MAXVALUE 719 MEMBER 720 MINVALUE 723 NESTED 728 NEXT 729
%token NOCACHE 739 NOCYCLE 740 NOFORCE 741 NOMAXVALUE 743 NOORDER 744 OFF 751 OID 752 OLD 754
%token ONLY 755 ORGANIZATION 759 OWN 760 PCTTHRESHOLD 769 PCTUSED 770 PCTVERSION 771 PRESERVE 775
%token READ 781 REFERENCING 786 RETURNING 788 SAMPLE 790 SCN 792 SEQUENCE 799 SERIALIZABLE 800
%token SOME 806 STATISTICS 812 STORAGE 813 STORE 814 SYSTEM 819 TEMPORARY 823 TRANSACTION 827
%token TRIGGERS 829 UNDER 833 UNLIMITED 835 USING 840 VALUE 842 VARRAY 843 TEMP 845 WAIT 846
%token CROSS 847 COLLECT 848 MATCH 849 PARTIAL 850 NO 851 ACTION 852 RESTRICT 853 OVERLAPS 854
%token TYPECAST 855 BYTE 857 SECOND 859 MINUTE 860 HOUR 861 DAY 862 MONTH 863 TRIM 864 BOTH 865
%token LEADING 866 TRAILING 867 COMMITTED 868 NOMINVALUE 869 MAP 870 LAST 871 FIRST 872
%token MATCHED 874 MONITORING 875 NOMONITORING 876 ROWCOUNT 878 ISOPEN 879 NOTFOUND 880 FOUND 881
%token NAME 882 SERIALLY_REUSABLE 883 AUTONOMOUS_TRANSACTION 884 RESTRICT_REFERENCES 885
%token DETERMINISTIC 886 PARALLEL_ENABLE 887 NULLS 888 BUFFER_POOL 889 RECYCLE 890 ROLLUP 891
%token CUBE 892 SETS 893 GROUPING 894 INVALIDATE 895 DDL 896 AUTHID 898 NOCOPY 899
%token SUBPARTITION 900 VERSIONS 901 SEED 902 PARENT 903 PX_GRANULE 904 DENSE_RANK 905
%token UNBOUNDED 906 PRECEDING 907 FOLLOWING 908 WITHIN 909 OPERATOR 910 INDEXTYPE 911
%token MATERIALIZED 912 MINING 913 MODEL 914 ENCRYPT 915 OPERATIONS 924 LESS 927 THAN 928
%token PARTITIONS 929 EXTERNAL 930 REJECT 931 MAPPING 932 NOMAPPING 933 PARAMETERS 934
%token BINARY_FLOAT 936 BINARY_DOUBLE 937 ARROW 943 FINAL 951 INSTANTIABLE 952 CONSTRUCTOR 953
%token SELF 954 OVERRIDING 960 PREBUILT 961 REDUCED 962 NEVER 963 DEMAND 964 ENFORCED 965
%token TRUSTED 966 QUERY 967 REWRITE 968 BUILD 969 WITHOUT 971 ID 972 PIPELINED 973 PIPE 974
%token FREEPOOLS 975 IGNORE 976 LAST_VALUE 977 FIRST_VALUE 978 CONNECT_BY_ROOT 979 XMLQUERY 980
%token LANGUAGE 1012 LISTS 1015 TABLES 1028 RUN 1054 SPACE 1056 STATEMENT 1058 FALSE 1063
%token CREATE 307 INDEX 309 FOREIGN 516 DISABLE 437 ENABLE 438 EXCEPTIONS 537 COMPRESS 588
%token DEFAULT 590 MAXEXTENTS 601 NOCOMPRESS 605 VALIDATE 625 DIRECTORY 669 INITIALLY 700
%token LOGGING 712 MINEXTENTS 721 NOLOGGING 742 NOPARALLEL 746 OPTIMAL 757 PARALLEL 761
%token PCTINCREASE 768 REFERENCES 785 TABLESPACE 820 NOVALIDATE 897 RELY 916 NORELY 917
%token FILESYSTEM_LIKE_LOGGING 918 OVERFLOW 923 LOCATION 935
%token ONLINE 941 SORT 331 NOSORT 748 VISIBLE 919 INVISIBLE 920 LOG 970 SYNONYM 621 PUBLIC 613
%token DROP 314 ALTER 426 RENAME 476 UNUSED 838 MODIFY 603 ADD 428 SEGMENT 796
// Codes the tokenizing pass gives NOT before DEFERRABLE and FOR before ALL
// or DIRECT_LOAD.
%token NOT_DEFERRABLE 284 FOR_ALL 285
// UMINUS is a code no lexer hands out: the precedence of prefix signs.
%token UMINUS 1095

// Precedence, loosest first.
// Join words: a join without a condition (CROSS, NATURAL) ends before the
// next join word, so joins group to the left.
%left JOIN CROSS NATURAL INNER LEFT RIGHT FULL
// Set operators share one level and group to the left.
%left UNION INTERSECT MINUS
// DAY TO SECOND and YEAR TO MONTH apply to the whole expression on their left.
%left DAY YEAR
%left OR
%left AND
// NOT, and the NOT of NOT LIKE / NOT BETWEEN / NOT IN seen from the left.
%right NOT
%right '='
// Two of these in a row without parentheses are a syntax error. A complete
// BETWEEN ... AND ... (its rule has this level) is the left operand of a
// following LIKE, BETWEEN, IN, IS or "=", and "<" or ">" after it is an error.
%nonassoc '<' '>' LIKE BETWEEN IN
// LIKE ... ESCAPE is the left operand of a following operator of the level above.
%left ESCAPE
%left CMP_TOKEN OP_TOKEN
%left IS OUTERJOIN_TOKEN
%left '+' '-' CONCAT_TOKEN
%left '*' '/' '%'
%left '^'
%left AT
// Prefix signs, PRIOR and CONNECT_BY_ROOT: the operand is the one value to
// the right, so PRIOR a = b AND c is ((PRIOR a) = b) AND c.
%right UMINUS PRIOR CONNECT_BY_ROOT
%left TYPECAST
%start statement_list
// The shift/reduce conflicts that stay, all settled by the shift, which is
// the intended reading in each:
// - a non-reserved word that also starts a special form (TRIM, EXTRACT,
//   ROLLUP, CUBE, INTERVAL in a type, the TRIM side words BOTH, LEADING,
//   TRAILING before an operand) is read as that form;
// - a trailing OP_TOKEN, and the postfix "%" and "^" of default_expression,
//   are postfix only when the next token cannot start an operand;
// - an alias word that is also a clause word (SAMPLE, SEED after PARTITION
//   or SAMPLE) starts the clause; TIMESTAMP before WITH takes WITH TIME ZONE;
// - "(" "(" query ")" ")" is one query in two pairs of parentheses, and
//   "(" expression ")" is a parenthesised expression, not a one-item list;
// - COUNT(*) is the star form, a bind variable before INDICATOR or another
//   bind variable is the bind constant, and name@link@link nests to the right;
// - a run of physical attributes (PCTFREE, PCTUSED, INITRANS, MAXTRANS,
//   STORAGE) is one physical-attributes clause, not one clause a word;
// - after DEFAULT, a postfix "%", "^" or OP_TOKEN followed by NULL or
//   DEFERRABLE takes that word as its operand (the rule above); so do the
//   refresh words FAST, COMPLETE, FORCE and NEXT after the START WITH or
//   NEXT value of a materialized view;
// - ENABLE or DISABLE after the constraint of an ALTER TABLE is a state of
//   that constraint, not an ENABLE/DISABLE item of the statement;
// - after USING INDEX a word that may be a name (REFRESH, NEVER) is the
//   index's name, and STORAGE before "(" starts a storage clause.
%expect 125
%expect-rr 0

%{
#include <cstdint>

#include "oracletokencodes.h"

#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/grammaractions.h"
#include "parse/isofbuilders.h"
#include "parse/oracle/oracleddlclauses.h"
#include "parse/oracle/oracleddlroots.h"
#include "parse/oracle/oracleelement.h"
#include "parse/oracle/oracletableclauses.h"
#include "platform/lzerrors.h"
#include "statementstructure/altertable.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzfunccall.h"

// Builders the actions share. The actions stay short and cheap: they link
// nodes and tokens and copy no text.
namespace {
using namespace lz;
using namespace lz::grammar;
using P_ = TLzParserOracleSql;

// A non-reserved keyword reaches the grammar typed as a name; where the
// grammar shifts it as a keyword the parser types it as one, so that it is
// written in keyword case like the reserved words around it. Key does the
// same for a word an action takes as a keyword after it was read otherwise.
TSourceToken* Key(TSourceToken* Token) {
  if (Token != nullptr && Token->TokenType == ttIdentifier && Token->TokenCode != kTcIdentifier) {
    Token->TokenType = ttKeyword;
  }
  return Token;
}
// The other way round: a keyword the grammar takes as a name is typed as a
// name, so that it keeps the case of a name. LEVEL, a pseudo-column the
// grammar reads as a name, stays written as the keyword it is.
TSourceToken* Name(TSourceToken* Token) {
  if (Token != nullptr && Token->TokenType == ttKeyword &&
      !SameTextInvariant(Token->GetTokenText().View(), u"LEVEL")) {
    Token->TokenType = ttIdentifier;
  }
  return Token;
}
// A word the parser typed as a keyword when it shifted it, taken as a name
// right away (a function, type or alias name), is typed back. Words the
// lexer typed as keywords keep their type here.
void ShiftedAsName(P_* P, TSourceToken* Token) {
  if (Token != nullptr && Token == P->LastShiftTypedKeyword) Token->TokenType = ttIdentifier;
}
void PrependKw(TLz_Node* Node, TSourceToken* Token) { Node->GetKeywordTokens()->Insert(0, Token); }
void SetList1(TLz_DummyNode* Node, TLz_List* List) { Node->SetList1(List); }
TLz_List* List1(TLz_Node* Node) {
  return Node == nullptr ? nullptr : KindCast<TLz_DummyNode>(Node)->List1();
}

TLzCustomExpression* E(P_* P, TLzOpType Op, TSourceToken* Token, TLz_Node* Left, TLz_Node* Right) {
  return P->NewExpression(Op, Token, Left, Right);
}
// Parentheses around an expression or a list.
TLzCustomExpression* Paren(P_* P, TLz_Node* Inner, TSourceToken* Left, TSourceToken* Right) {
  auto* e = P->NewExpression(Expr_Parenthesis, nullptr, Inner, nullptr);
  e->SetLeftParenToken(Left);
  e->SetRightParenToken(Right);
  return e;
}
TLz_Node* Enclose(P_*, TLz_Node* Query, TSourceToken* Left, TSourceToken* Right) {
  KindCast<TLz_SelectStmt>(Query)->EncloseInParentheses(Left, Right);
  return Query;
}
// The parts of a query block few queries have, out of the common path's code.
[[gnu::cold]] [[gnu::noinline]] void SetQueryInto(TLz_SelectStmt* S, TLz_Node* Into) {
  auto* into = KindCast<TLz_DummyNode>(Into);
  S->Rare().IntoTarget = List1(into);
  S->Rare().IntoClause = into;
  S->Rare().BulkCollect = into->IntValue1 == kIntoBulkCollect;
}
[[gnu::cold]] [[gnu::noinline]] void SetQueryHierarchy(TLz_SelectStmt* S, TLz_Node* Hierarchy) {
  S->Rare().HierarchicalClause = Hierarchy;
}
[[gnu::noinline]] void SetQueryGroupHaving(TLz_SelectStmt* S, TLz_Node* GroupHaving) {
  auto* g = KindCast<TLz_DummyNode>(GroupHaving);
  if (g->Node1 != nullptr) {
    S->GroupByClause = g->Node1;
    S->GroupByList = List1(g->Node1);
  }
  if (g->Node2 != nullptr) {
    S->HavingClause = g->Node2;
    S->HavingCondition = KindCast<TLz_DummyNode>(g->Node2)->Node1;
  }
}
[[gnu::hot]] TLz_Node* NewQueryBlock(P_* P, TSourceToken* Select, TLz_Node* Distinct, TLz_List* List,
                        TLz_Node* Into, TLz_Node* From, TLz_Node* Where, TLz_Node* Hierarchy,
                        TLz_Node* GroupHaving) {
  auto* s = P->NewNode<TLz_SelectStmt>();
  s->SelectToken = Select;
  s->DistinctClause = Distinct;
  s->SelectList = List;
  if (Into != nullptr) [[unlikely]] SetQueryInto(s, Into);
  s->FromList = List1(From);
  s->FromClause = From;
  if (Where != nullptr) {
    s->WhereCondition = KindCast<TLz_DummyNode>(Where)->Node1;
    s->WhereClause = Where;
  }
  if (Hierarchy != nullptr) [[unlikely]] SetQueryHierarchy(s, Hierarchy);
  if (GroupHaving != nullptr) [[unlikely]] SetQueryGroupHaving(s, GroupHaving);
  Kw(s, Select);
  return s;
}
TLz_Node* SetOp(P_* P, uint8_t Code, TSourceToken* Op, TSourceToken* All, TLz_Node* Left,
                TLz_Node* Right) {
  TLz_SelectStmt* s = P->NewSetOpSelect(Code, Op, Left, Right);
  s->AllToken = All;
  return s;
}
TLz_SelectDistinct* Distinct(P_* P, uint8_t Kind, TSourceToken* Word) {
  auto* d = P->NewNode<TLz_SelectDistinct>();
  d->DistinctForm = Kind;
  Kw(d, Word);
  return d;
}
TLz_AliasClause* Alias(P_* P, TSourceToken* Name, TSourceToken* As, TLz_List* Parts) {
  auto* a = P->NewNode<TLz_AliasClause>();
  a->AliasToken = Name;
  a->AsToken = As;
  a->AliasNameParts = Parts;
  a->SetWithAs(As != nullptr);
  return a;
}
TLz_Node* Hierarchy(P_* P, TSourceToken* Start, TSourceToken* With, TSourceToken* Connect,
                    TSourceToken* By, TSourceToken* Nocycle, TLz_Node* ConnectBy,
                    TLz_Node* StartWith, bool StartFirst) {
  auto* h = P->NewNode<TLz_hierarchial_query_clause>();
  h->SetParts(Start, With, Connect, By, Nocycle, ConnectBy, StartWith, StartFirst);
  return h;
}
TLz_DummyNode* GroupBy(P_* P, TSourceToken* Group, TSourceToken* By, TLz_List* List) {
  auto* d = P->NewNode<TLz_DummyNode>();
  SetList1(d, List);
  Kws(d, Group, By);
  return d;
}
TLz_DummyNode* Having(P_* P, TSourceToken* Having, TLz_Node* Condition) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->Node1 = Condition;
  Kw(d, Having);
  return d;
}
TLz_Node* GroupHaving(P_* P, TLz_Node* Group, TLz_Node* Having) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->Node1 = Group;
  d->Node2 = Having;
  return d;
}
TLz_Node* GroupItem(P_* P, TLz_Node* Expr) {
  auto* item = P->NewNode<TLzGroupByItem>();
  item->Expression = Expr;
  return item;
}
TLz_Node* ForUpdate(P_* P, int32_t Kind, TLz_List* Columns, TLz_Node* Wait, TSourceToken* T1,
                    TSourceToken* T2, TSourceToken* T3) {
  auto* f = P->NewNode<TLz_for_update_clause>();
  f->Form = Kind;
  f->OfList = Columns;
  if (Wait != nullptr) f->WaitNode = KindCast<TLz_DummyNode>(Wait);
  Kws(f, T1, T2, T3);
  return f;
}
TLz_TableRef* TableRef(P_* P, TLz_Node* Source, TLz_Node* PxGranule, TLz_Node* Partition,
                       TLz_Node* Alias) {
  auto* t = P->NewNode<TLz_TableRef>();
  t->ReferencedNode = Source;
  if (PxGranule != nullptr) t->Rare().OracleClause = PxGranule;
  if (Partition != nullptr) t->Rare().SampleClause = lz_cast<TLz_TableSample>(Partition);
  t->AliasClause = Alias;
  return t;
}
TLz_Node* TableCollection(P_* P, TSourceToken* Word, TSourceToken* Left, TLz_Node* Source,
                          TSourceToken* Right, TLz_Node* Alias) {
  auto* t = TableRef(P, Source, nullptr, nullptr, Alias);
  // The table model writes ONLY ( ... ) from the ONLY token and the
  // reference's own parentheses, and TABLE ( ... ) from the TABLE token and
  // its pair: a flagged reference always reads back as TABLE.
  if (Word->TokenCode == oracle::TK_ONLY) {
    t->Rare().OnlyToken = Word;
    t->LeftParen = Left;
    t->RightParen = Right;
    return t;
  }
  t->TableFlag = true;
  t->Rare().TableToken = Word;
  t->Rare().TableLeftParen = Left;
  t->Rare().TableRightParen = Right;
  return t;
}
TLz_JoinExpr* Join(P_* P, uint8_t Type, TLz_Node* Left, TLz_Node* Right, TLz_Node* Condition) {
  auto* j = P->NewNode<TLz_JoinExpr>();
  j->JoinType = Type;
  j->LeftItem = Left;
  j->RightItem = Right;
  j->Qualifier = Condition;
  return j;
}
TLz_Node* JoinType(P_* P, int32_t Code, TSourceToken* Word, TLz_Node* Outer) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlot(1, Key(Word));
  if (Outer != nullptr) {
    auto* o = KindCast<TLz_DummyNode>(Outer);
    d->SetSlot(2, Key(static_cast<TSourceToken*>(o->Slot(1))));
    if (o->IntValue1 == kOuterWritten) Code += kJoinOuterStep;
  }
  d->IntValue1 = Code;
  return d;
}
TLz_Node* Flashback(P_* P, TSourceToken* As, TSourceToken* Of, TSourceToken* Scn,
                    TSourceToken* Timestamp, TLz_Node* Value) {
  auto* c = P->NewNode<TLz_FlashbackClause>();
  c->AsToken = As;
  c->OfToken = Of;
  c->ScnToken = Scn;
  c->TimestampToken = Key(Timestamp);
  c->FirstExpression = Value;
  return c;
}
TLz_Node* Versions(P_* P, TSourceToken* Versions, TSourceToken* Between, TSourceToken* Scn,
                   TSourceToken* Timestamp, TLz_Node* Low, TSourceToken* And, TLz_Node* High) {
  auto* c = P->NewNode<TLz_FlashbackClause>();
  c->VersionsToken = Key(Versions);
  c->BetweenToken = Between;
  c->ScnToken = Scn;
  c->TimestampToken = Key(Timestamp);
  c->FirstExpression = Low;
  c->AndToken = And;
  c->SecondExpression = High;
  return c;
}
TLz_Node* Keep(P_* P, TSourceToken* KeepWord, TSourceToken* L, TSourceToken* DenseRank,
               TSourceToken* FirstLast, TLz_Node* OrderBy, TSourceToken* R) {
  auto* c = P->NewNode<TLz_KeepDenseRankClause>();
  c->KeepToken = Key(KeepWord);
  c->LeftParenToken = L;
  c->DenseRankToken = Key(DenseRank);
  c->FirstLastToken = Key(FirstLast);
  c->OrderBy = KindCast<TLz_DummyNode>(OrderBy);
  c->RightParenToken = R;
  return c;
}
TLz_TableSample* Sample(P_* P, TSourceToken* SampleWord, TSourceToken* Block, TSourceToken* L1,
                        TLz_Node* Expr, TSourceToken* R1, TSourceToken* Seed, TSourceToken* L2,
                        TLz_Node* SeedExpr, TSourceToken* R2) {
  auto* s = P->NewNode<TLz_TableSample>();
  s->DbVendor = DbVOracle;
  s->OracleSampleKeyword = Key(SampleWord);
  s->OracleBlockKeyword = Block;
  s->LeftParen1 = L1;
  s->SampleExpr = Expr;
  s->RightParen1 = R1;
  s->SeedToken = Key(Seed);
  s->LeftParen2 = L2;
  s->SecondExpr = SeedExpr;
  s->RightParen2 = R2;
  return s;
}
// PARTITION or SUBPARTITION [BY] ( expression ), on the sample node when
// one follows. Its parentheses and expression take the trailing fields: the
// second pair and expression are the sample's SEED part.
TLz_Node* PartitionPart(P_* P, TLz_Node* SampleNode, TSourceToken* Word, TSourceToken* By,
                        TSourceToken* Left, TLz_Node* Expr, TSourceToken* Right) {
  auto* s = SampleNode != nullptr ? lz_cast<TLz_TableSample>(SampleNode) : P->NewNode<TLz_TableSample>();
  s->DbVendor = DbVOracle;
  s->SecondPartKeyword = Key(Word);
  s->SecondPartKeyword2 = By;
  s->TrailingKeyword1 = Left;
  s->ThirdExpr = Expr;
  s->TrailingCloseKeyword = Right;
  return s;
}
TLz_Node* CommentOn(P_* P, int32_t Kind, TSourceToken* Comment, TSourceToken* On,
                    TSourceToken* Word1, TSourceToken* Word2, TLz_Attr* Name, TSourceToken* Is,
                    TSourceToken* Text) {
  auto* c = P->NewNode<_TOracleCommentOnSqlStmt>();
  c->ObjectKind = static_cast<uint8_t>(Kind);
  c->CommentToken = Comment;
  c->OnToken = On;
  c->IsToken = Is;
  c->CommentString = Text;
  switch (Kind) {
    case dotTable: c->TableToken = Word1; c->TableName = Name; break;
    case dotField: c->ColumnToken = Word1; c->ColumnName = Name; break;
    case dotOperator: c->OperatorToken = Word1; c->OperatorName = Name; break;
    case dotIndexType: c->IndexTypeToken = Word1; c->IndexTypeName = Name; break;
    case dotMaterializedView:
      c->MaterializedToken = Word1; c->ViewToken = Word2; c->MaterializedViewName = Name; break;
    default:
      c->MiningToken = Word1; c->ModelToken = Word2; c->MiningModelName = Name; break;
  }
  return c;
}
TLz_Node* Quantifier(P_* P, int32_t Kind, TSourceToken* Word) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Kind;
  d->SetSlot(1, Word);
  return d;
}
// A comparison, with its quantifier (a TLzQuantifier in IntValue1) when given.
TLz_Node* Quantified(P_* P, TSourceToken* Op, TLz_Node* Left, TLz_Node* Right, TLz_Node* Quant) {
  auto* e = P->NewExpression(Expr_Comparison, Op, Left, Right);
  if (Quant != nullptr) {
    auto* q = KindCast<TLz_DummyNode>(Quant);
    e->QuantifierKind = static_cast<uint8_t>(q->IntValue1);
    e->SetQuantifierToken(static_cast<TSourceToken*>(q->Slot(1)));
  }
  return e;
}
TLz_Const* Const(P_* P, uint16_t Kind, TSourceToken* Value) { return MakeConst(P, Kind, Value); }
// DEFAULT where a value stands (a VALUES item, the right side of SET): the
// keyword constant, which names no column.
TLzCustomExpression* DefaultValue(P_* P, TSourceToken* Default) {
  return P->NewWrapperExpression(Expr_Const, Const(P, 81, Default));
}
void KwsOf(TLz_Node* Into, TLz_Node* From) {
  if (From == nullptr || From->KeywordTokens() == nullptr) return;
  const TLzKeywordView list = From->KeywordTokens();
  for (int32_t i = 0; i < list->Count(); ++i) Kw(Into, (*list)[i]);
}
TLz_Node* Interval(P_* P, uint16_t Kind, TSourceToken* Word, TSourceToken* Value,
                   TSourceToken* Unit, TLz_Node* Precision, TLz_Node* End) {
  auto* c = P->NewNode<TLz_Const>();
  c->ConstKind = Kind;
  if (Precision != nullptr) c->Parts().QualifierNode1 = Precision;
  if (End != nullptr) c->Parts().QualifierNode2 = End;
  Kws(c, Key(Word), Value, Key(Unit));
  KwsOf(c, Precision);
  KwsOf(c, End);
  return c;
}
TLz_DummyNode* Precision(P_* P, TSourceToken* L, TSourceToken* N1, TSourceToken* Comma,
                         TSourceToken* N2, TSourceToken* R) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = TokenInt(N1);
  if (N2 != nullptr) d->SetIntValue2(TokenInt(N2));
  Kws(d, L, N1, Comma, N2, R);
  return d;
}
TLz_Node* IntervalEnd(P_* P, int32_t Code, TSourceToken* To, TSourceToken* Unit, TSourceToken* L,
                      TSourceToken* N, TSourceToken* R) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Code;
  if (N != nullptr) d->SetIntValue2(TokenInt(N));
  Kws(d, To, Key(Unit), L, N, R);
  return d;
}
TLz_Attr* Dotted(P_* P, TSourceToken* First, TSourceToken* Dot, TSourceToken* Part) {
  TLz_Attr* a = P->NewAttr(First);
  a->SetFirstSeparator(Dot);
  a->AddPart(Part);
  return a;
}
// A further word of a dotted name, after its separator.
TLz_Attr* MorePart(TLz_Attr* Name, TSourceToken* Dot, TSourceToken* Part) {
  SetSep(Part, Dot);
  Name->AddPart(Part);
  return Name;
}
// The words of a dotted_name list (each after the first with its separator
// set) after Dot.
TLz_Attr* MoreParts(TLz_Attr* Name, TSourceToken* Dot, TLz_List* Rest) {
  for (int32_t i = 0; i < Rest->Count(); ++i) {
    auto* part = static_cast<TSourceToken*>(Rest->GetItem(i));
    if (i == 0) SetSep(part, Dot);
    Name->AddPart(part);
  }
  return Name;
}
// A database link: the "@" in TrailingToken, the link's name in TrailingNode.
TLz_Attr* DbLink(P_*, TLz_Attr* Name, TSourceToken* At, TLz_Attr* Link) {
  Name->SetTrailingToken(At);
  Name->SetTrailingNode(Link);
  return Name;
}

// A call of the general form: the name, the parentheses, the arguments and
// the analytic part.
TLz_FuncCall* Call(P_* P, TLz_Attr* Name, TSourceToken* L, TLz_List* Args, TSourceToken* R,
                   TLz_Node* Analytic) {
  auto* c = P->NewNode<TLz_FuncCall>();
  c->SetFuncNameAttr(Name);
  c->LeftParen = L;
  c->Args = Args;
  c->RightParen = R;
  c->AnalyticPart = static_cast<TLz_AnalyticFunction*>(Analytic);
  return c;
}
// TRIM, CAST, EXTRACT and XMLQUERY: the keyword is the name and the name
// token; CallForm tells the form (1 TRIM, 2 CAST, 4 EXTRACT, 6 XMLQUERY).
TLz_FuncCall* Special(P_* P, uint8_t Form, TSourceToken* Word, TSourceToken* L, TSourceToken* R,
                      TLz_Node* Arg) {
  TLz_FuncCall* c = Call(P, P->NewAttr(Word), L, nullptr, R, nullptr);
  c->CallForm = Form;
  c->NameToken = Word;
  if (Arg != nullptr) c->Args = P->NewList(Arg, true);
  return c;
}
TLz_Node* XmlQuery(P_* P, TSourceToken* Word, TSourceToken* L, TSourceToken* R, TSourceToken* Query,
                   TSourceToken* Passing, TSourceToken* By, TSourceToken* Value, TLz_Node* Passed,
                   TSourceToken* Returning, TSourceToken* Option) {
  TLz_FuncCall* c = Special(P, kCallFormArgsNode, Word, L, R, nullptr);
  auto* x = P->NewNode<TLz_XmlQueryParam>();
  x->XQueryString = Query;
  x->PassingToken = Passing;
  x->ByToken = By;
  x->ValueToken = Value;
  x->PassedExpr = Passed;
  x->ReturningToken = Returning;
  x->ContentToken = Option;
  c->ArgsNode = x;
  return c;
}
// OVER ( ... ): the script's tokens in place of the node's own.
TLz_AnalyticFunction* Over(P_* P, TSourceToken* OverWord, TSourceToken* L, TSourceToken* R) {
  auto* a = P->NewNode<TLz_AnalyticFunction>();
  a->OverToken = Key(OverWord);
  a->LeftParen = L;
  a->RightParen = R;
  return a;
}
void Partition(TLz_AnalyticFunction* A, TSourceToken* PartitionWord, TSourceToken* By,
               TLz_List* List) {
  A->PartitionToken = Key(PartitionWord);
  A->ByToken = Key(By);
  A->PartitionList = List;
}
// WITHIN GROUP ( ORDER BY ... ) in the lead part.
TLz_AnalyticFunction* Within(P_*, TLz_AnalyticFunction* A, TSourceToken* WithinWord,
                             TSourceToken* Group, TSourceToken* L, TLz_Node* OrderBy,
                             TSourceToken* R) {
  A->LeadToken1 = Key(WithinWord);
  A->LeadToken2 = Key(Group);
  A->LeadToken3 = L;
  A->LeadOrderByNode = OrderBy;
  A->LeadCloseToken = R;
  return A;
}
TLz_Node* Frame(P_* P, TSourceToken* T1, TSourceToken* T2) {
  auto* d = P->NewNode<TLz_DummyNode>();
  Kws(d, Key(T1), Key(T2));
  return d;
}
TLz_Node* Bound(P_* P, TSourceToken* T1, TSourceToken* T2) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlot(1, Key(T1));
  d->SetSlot(2, Key(T2));
  return d;
}
TLz_TypeName* TypeName(P_* P, uint8_t Code, TSourceToken* Word1, TSourceToken* Word2) {
  auto* t = P->NewNode<TLz_TypeName>();
  t->TypeCode = Code;
  if (Word1 != nullptr) t->SetTypeNameToken(Word1);
  if (Word2 != nullptr) t->SetTypeNameToken2(Word2);
  return t;
}
TLz_DummyNode* Tokens5(P_* P, TSourceToken* T1, TSourceToken* T2, TSourceToken* T3,
                       TSourceToken* T4, TSourceToken* T5) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(T1, T2, T3, T4, T5);
  return d;
}
TLz_TypeName* WithPrecision(TLz_TypeName* T, TLz_Node* Option) {
  if (Option == nullptr) return T;
  auto* d = KindCast<TLz_DummyNode>(Option);
  T->LeftParen = SlotToken(d, 1);
  T->LengthToken = SlotToken(d, 2);
  if (d->Slot(4) == nullptr) {
    T->RightParen = SlotToken(d, 3);
  } else {
    T->SetAltSeparatorToken(SlotToken(d, 3));
    T->ScaleToken = SlotToken(d, 4);
    T->RightParen = SlotToken(d, 5);
  }
  return T;
}
TLz_TypeName* Length(TLz_TypeName* T, TSourceToken* L, TSourceToken* N, TSourceToken* R) {
  T->LeftParen = L;
  T->LengthToken = N;
  T->RightParen = R;
  return T;
}
TLz_TypeName* Scale(TLz_TypeName* T, TSourceToken* L, TSourceToken* N, TSourceToken* R) {
  T->LeftParen2 = L;
  T->ScaleToken = N;
  T->RightParen2 = R;
  return T;
}
// WITH [LOCAL] TIME ZONE in the trailing words 1-4.
TLz_TypeName* Zone(TLz_TypeName* T, TSourceToken* With, TSourceToken* Local, TSourceToken* Time,
                   TSourceToken* ZoneWord) {
  T->TrailWord1 = With;
  T->TrailWord2 = Local;
  T->TrailWord3 = Time;
  T->TrailWord4 = ZoneWord;
  return T;
}
TLz_TypeName* IntervalType(P_* P, uint8_t Code, TSourceToken* Interval, TSourceToken* Field,
                           TSourceToken* To, TSourceToken* End) {
  TLz_TypeName* t = TypeName(P, Code, nullptr, nullptr);
  t->IntervalWord1 = Interval;
  t->IntervalWord2 = Field;
  t->IntervalWord3 = To;
  t->IntervalWord4 = End;
  return t;
}
TLz_Node* CharWord(P_* P, int32_t Code, TSourceToken* Word, TSourceToken* Varying,
                   TSourceToken* National) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Code;
  d->SetSlots(Word, Varying, National);
  return d;
}
TLz_TypeName* CharType(P_* P, TLz_Node* Word, TLz_Node* CharSet) {
  auto* w = KindCast<TLz_DummyNode>(Word);
  TLz_TypeName* t = TypeName(P, static_cast<uint8_t>(w->IntValue1), SlotToken(w, 1), nullptr);
  t->MidWord = SlotToken(w, 2);
  t->LeadWord1 = SlotToken(w, 3);
  t->CharsetNode = KindCast<TLz_DummyNode>(CharSet);
  return t;
}
// An array bound: a value node (nkValue) registered like every other node,
// so that the statement frees it.
TLzValue* ArrayBound(P_* P, TSourceToken* Token) {
  auto* value = P->NewNode<TLzValue>();
  value->NodeKind = nkValue;
  value->SetToken(Token);
  return value;
}
// ---- INSERT, UPDATE, DELETE and MERGE
// A DML target: a name or a query with its alias; Left/Right enclose the
// INSERT column list.
TLz_TableRef* ColumnTarget(P_* P, TLz_Node* Source, TLz_Node* Alias, TSourceToken* Left,
                           TLz_List* Columns, TSourceToken* Right) {
  TLz_TableRef* t = TableRef(P, Source, nullptr, nullptr, Alias);
  if (Left != nullptr) {
    t->SetColumnParens(Left, Right);
    t->ColumnList = Columns;
    t->NoParenListFlag = 0;
  }
  return t;
}
// An UPDATE or DELETE target, with the arguments written after its name.
TLz_TableRef* ArgTarget(P_* P, TLz_Node* Source, TLz_Node* Alias, TSourceToken* Left,
                        TLz_List* Args, TSourceToken* Right) {
  TLz_TableRef* t = TableRef(P, Source, nullptr, nullptr, Alias);
  if (Left != nullptr) {
    t->Rare().TargetArgList = Args;
    t->NoParenListFlag = 0;
    t->ArgListFlag = 1;
    Kws(t, Left, Right);
  }
  return t;
}
// The source of an INSERT. The rest node keeps only the VALUES row's
// keyword tokens; what it carries from the source rule moves to the
// statement node, so that nothing is reachable twice.
TLz_DummyNode* InsertRest(P_* P, TLz_List* Values, TLz_Node* Query, TSourceToken* RecordValues,
                          TLz_Node* Function, TLz_Node* Name) {
  auto* r = P->NewNode<TLz_DummyNode>();
  SetList1(r, Values);
  r->Node1 = Query;
  r->SetSlot(1, RecordValues);
  r->Node2 = Function;
  r->SetNode3(Name);
  return r;
}
TLz_Node* Insert(P_* P, TSourceToken* InsertWord, TSourceToken* Into, TLz_Node* Target,
                 TLz_Node* Rest, TLz_Node* Returning) {
  auto* i = P->NewNode<TLz_InsertStmt>();
  auto* r = KindCast<TLz_DummyNode>(Rest);
  i->TargetTable = KindCast<TLz_TableRef>(Target);
  i->ValuesNode = r;
  i->ValuesList = r->List1();
  if (r->Node1 != nullptr) i->Query = KindCast<TLz_SelectStmt>(r->Node1);
  i->SourceKeywordToken = static_cast<TSourceToken*>(r->Slot(1));
  i->TableFunctionSource = r->Node2;
  i->NameSource = r->Node3();
  r->Node5 = r->Node1 = r->Node2 = nullptr;
  r->SetNode3(nullptr);
  r->SetSlot(1, nullptr);
  i->ReturningClause = Returning;
  Kws(i, InsertWord, Into);
  return i;
}
TLz_Node* Update(P_* P, TSourceToken* UpdateWord, TLz_Node* Target, TSourceToken* Set,
                 TLz_List* SetList, TLz_Node* Where, TLz_Node* Returning) {
  auto* u = P->NewNode<TLz_UpdateStmt>();
  u->TargetTable = KindCast<TLz_TableRef>(Target);
  u->SetList = SetList;
  if (Where != nullptr) {
    u->WhereCondition = KindCast<TLz_DummyNode>(Where)->Node1;
    u->WhereClause = Where;
  }
  u->ReturningClause = Returning;
  Kws(u, UpdateWord, Set);
  return u;
}
TLz_Node* Delete(P_* P, TSourceToken* DeleteWord, TSourceToken* From, TLz_Node* Target,
                 TLz_Node* Where, TLz_Node* Returning) {
  auto* d = P->NewNode<TLz_DeleteStmt>();
  d->DeleteToken = DeleteWord;
  d->FromToken = From;
  d->NoFrom = From == nullptr ? 1 : 0;
  d->TargetTable = KindCast<TLz_TableRef>(Target);
  if (Where != nullptr) {
    d->WhereCondition = KindCast<TLz_DummyNode>(Where)->Node1;
    d->WhereClause = Where;
  }
  d->ReturningClause = Returning;
  return d;
}
// RETURNING: the script's tokens replace the clause's own; BULK and COLLECT
// of the plain INTO form stay the clause's.
TLz_Node* Returning(P_* P, TSourceToken* ReturningWord, TLz_List* Returned, TSourceToken* Bulk,
                    TSourceToken* Collect, TSourceToken* Into, TLz_List* Targets) {
  auto* r = P->NewNode<TLzReturningClause>();
  r->ReturnedList = Returned;
  r->TargetList = Targets;
  r->ReturningToken = ReturningWord;
  r->IntoToken = Into;
  r->IntoForm = Bulk != nullptr ? 2 : 1;
  if (Bulk != nullptr) {
    r->BulkToken = Bulk;
    r->CollectToken = Key(Collect);
  }
  return r;
}
TLz_Node* SetRow(P_* P, TSourceToken* Left, TLz_Node* Inner, TSourceToken* Right, TSourceToken* Op,
                 TLz_Node* Query) {
  return P->NewExpression(Expr_Comparison, Op, Paren(P, Inner, Left, Right),
                          P->NewExpression(Expr_subquery, nullptr, Query, nullptr));
}
// The WHEN clauses make the MERGE node: its own clause nodes take the words
// and the UPDATE or INSERT part.
void WhenMatched(TLz_MergeStmt* M, TSourceToken* When, TSourceToken* Matched, TSourceToken* Then,
                 TLz_Node* Part) {
  M->WhenMatched->SetSlots(When, Key(Matched), Key(Then));
  M->WhenMatched->Node1 = Part;
}
void WhenNotMatched(TLz_MergeStmt* M, TSourceToken* When, TSourceToken* Not, TSourceToken* Matched,
                    TSourceToken* Then, TLz_Node* Part) {
  M->WhenNotMatched->SetSlots(When, Not, Key(Matched), Key(Then));
  M->WhenNotMatched->Node1 = Part;
}
TLz_Node* Merge(P_* P, TLz_Node* When, TSourceToken* MergeWord, TSourceToken* Into,
                TLz_Attr* Target, TLz_Node* TargetAlias, TSourceToken* Using, TLz_Attr* SourceName,
                TLz_Node* SourceQuery, TLz_Node* SourceAlias, TSourceToken* On,
                TLz_Node* Condition) {
  auto* m = lz_cast<TLz_MergeStmt>(When);
  m->MergeToken = Key(MergeWord);
  m->IntoToken = Into;
  m->UsingToken = Using;
  m->OnToken = On;
  m->TargetTable = TableRef(P, Target, nullptr, nullptr, TargetAlias);
  m->SourceName = SourceName;
  if (SourceQuery != nullptr) m->UsingQuery = KindCast<TLz_SelectStmt>(SourceQuery);
  m->SourceAlias = SourceAlias;
  m->OnCondition = Condition;
  return m;
}
// ---- CREATE TABLE
// Non-reserved words taken as keywords are typed as keywords (Key).
TLz_DummyNode* Words(P_* P, int32_t Kind, TSourceToken* T1 = nullptr, TSourceToken* T2 = nullptr,
                     TSourceToken* T3 = nullptr, TSourceToken* T4 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Kind;
  d->SetSlots(Key(T1), Key(T2), Key(T3), Key(T4));
  return d;
}
TLz_CreateTableStmt* CreateTable(P_* P, TSourceToken* Create, TLz_Node* Temporary,
                                 TSourceToken* Table, TLz_Attr* Name, TLz_Node* OnCommit) {
  auto* c = P->NewNode<TLz_CreateTableStmt>();
  auto* t = KindCast<TLz_DummyNode>(Temporary);
  c->TemporaryKind = static_cast<uint8_t>(t->IntValue1);
  c->CreateKeywordsPart = t;
  c->TableName = Name;
  if (OnCommit != nullptr) c->OnCommitPart = OnCommit;
  Kws(c, Create, Table);
  return c;
}
TLz_CreateTableStmt* WithElements(TLz_CreateTableStmt* C, TSourceToken* Left, TLz_List* Elements,
                                  TSourceToken* Right) {
  C->ElementList = Elements;
  Kws(C, Left, Right);
  return C;
}
TLz_CreateTableStmt* WithQuery(TLz_CreateTableStmt* C, TLz_Node* Physical, TLz_Node* Properties,
                               TSourceToken* As, TLz_Node* Query) {
  C->PhysicalProperties = Physical;
  C->TableProperties = Properties;
  C->TablePropertiesFirst = 0;
  C->AsToken = As;
  C->AsQuery = KindCast<TLz_SelectStmt>(Query);
  return C;
}
TLz_Node* ColumnDef(P_* P, TSourceToken* Name, TLz_Node* Type, TLz_List* Constraints) {
  auto* c = P->NewNode<TLzColumnDef>();
  c->ColumnNameToken = Name;
  c->SetDataType(Type);
  c->Constraints = Constraints;
  Kw(c, Name);
  return c;
}
TLzConstraint* Constraint(P_* P, uint8_t Kind, bool Table) {
  auto* c = P->NewNode<TLzConstraint>();
  c->ConstraintKind = Kind;
  c->IsTableConstraint = Table;
  return c;
}
TLzConstraint* CheckConstraint(P_* P, bool Table, TSourceToken* Check, TSourceToken* Left,
                               TLz_Node* Condition, TSourceToken* Right) {
  TLzConstraint* c = Constraint(P, kConstraintCheck, Table);
  c->CheckToken = Check;
  c->LeftParenToken = Left;
  c->Expression = Condition;
  c->RightParenToken = Right;
  return c;
}
// A table-level UNIQUE, PRIMARY KEY or FOREIGN KEY over its column list.
TLzConstraint* KeyConstraint(P_* P, uint8_t Kind, TSourceToken* Word, TSourceToken* KeyWord,
                             TSourceToken* Left, TLz_List* Columns, TSourceToken* Right) {
  TLzConstraint* c = Constraint(P, Kind, true);
  if (Kind == kConstraintUnique) c->UniqueToken = Word;
  if (Kind == kConstraintPrimaryKey) c->PrimaryToken = Word;
  if (Kind == kConstraintForeignKey) c->ForeignToken = Word;
  c->KeyToken = Key(KeyWord);
  c->LeftParenToken = Left;
  c->ColumnList = Columns;
  c->RightParenToken = Right;
  return c;
}
// REFERENCES table [(columns)] [MATCH ...] [ON DELETE ...] [ON UPDATE ...].
// An action that is absent keeps the dummy node's unset value, which the
// byte setters store as 241.
TLzConstraintRefClause* References(P_* P, TSourceToken* Word, TLz_Attr* Table, TLz_Node* Columns,
                                   TLz_Node* Match, TLz_Node* Actions) {
  auto* r = P->NewNode<TLzConstraintRefClause>();
  r->ReferencesToken = Word;
  r->ReferencedTable = Table;
  auto* columns = KindCast<TLz_DummyNode>(Columns);
  r->ColumnList = columns->List1();
  r->ColumnsNode = columns;
  auto* match = KindCast<TLz_DummyNode>(Match);
  r->SetMatchKind(static_cast<uint8_t>(match->IntValue1));
  r->MatchNode = match;
  auto* actions = KindCast<TLz_DummyNode>(Actions);
  r->SetActionClauseKind(static_cast<uint8_t>(actions->IntValue1));
  r->ActionNode = actions;
  r->SetFirstActionKind(static_cast<uint8_t>(actions->IntValue2()));
  r->SetSecondActionKind(static_cast<uint8_t>(actions->IntValue3()));
  return r;
}
TLzConstraint* WithReferences(TLzConstraint* C, TLzConstraintRefClause* Clause) {
  C->SetRefClause(Clause);
  return C;
}
TLz_Node* Named(TLz_Node* Body, TSourceToken* ConstraintWord, TSourceToken* Name, TLz_Node* State) {
  auto* c = lz_cast<TLzConstraint>(Body);
  if (ConstraintWord != nullptr) {
    c->ConstraintName = WideString(Name->GetTokenText().View());
    c->ConstraintToken = ConstraintWord;
    c->NameToken = Name;
  }
  c->TrailingNode = State;
  return c;
}
// ON DELETE or ON UPDATE on the action's node: the words in slots 3-4.
TLz_Node* OnAction(TLz_Node* Action, TSourceToken* On, TSourceToken* Word) {
  auto* d = KindCast<TLz_DummyNode>(Action);
  d->SetSlot(3, On);
  d->SetSlot(4, Word);
  return d;
}
// The referential actions in text order: slots 1-4 the first clause's ON,
// DELETE or UPDATE and action words, slots 5-8 the second's; IntValue2 the
// delete action's kind and IntValue3 the update action's, whatever the order.
TLz_Node* Actions(P_* P, int32_t Kind, TLz_Node* First, TLz_Node* Second) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Kind;
  TLzVisitedAbs* slots[8] = {};
  TLz_Node* clauses[2] = {First, Second};
  for (int32_t i = 0; i < 2; ++i) {
    if (clauses[i] == nullptr) continue;
    auto* c = KindCast<TLz_DummyNode>(clauses[i]);
    slots[4 * i] = c->Slot(3);
    slots[4 * i + 1] = c->Slot(4);
    slots[4 * i + 2] = c->Slot(1);
    slots[4 * i + 3] = c->Slot(2);
    if (static_cast<TSourceToken*>(c->Slot(4))->TokenCode == oracle::TK_DELETE) {
      d->SetIntValue2(c->IntValue1);
    } else {
      d->SetIntValue3(c->IntValue1);
    }
  }
  d->SetSlots(slots[0], slots[1], slots[2], slots[3], slots[4], slots[5], slots[6], slots[7]);
  return d;
}
_TOracleConstraintStateItem* StateItem(P_* P) { return P->NewNode<_TOracleConstraintStateItem>(); }
_TOraclePhysical_properties* Physical(P_* P, TSourceToken* Organization, TSourceToken* Kind,
                                      TLz_Node* Segment) {
  auto* p = P->NewNode<_TOraclePhysical_properties>();
  p->OrganizationToken = Key(Organization);
  if (Kind != nullptr && Kind->TokenCode == oracle::TK_HEAP) p->HeapToken = Key(Kind);
  if (Kind != nullptr && Kind->TokenCode == oracle::TK_INDEX) p->IndexToken = Kind;
  if (Kind != nullptr && Kind->TokenCode == oracle::TK_EXTERNAL) p->ExternalToken = Key(Kind);
  if (Segment != nullptr) p->SegmentAttributes = lz_cast<_TOracleSegment_attributes_clause>(Segment);
  return p;
}
TLz_Node* Segment(P_* P, TLz_List* Items) {
  auto* s = P->NewNode<_TOracleSegment_attributes_clause>();
  s->Items = Items;
  return s;
}
TLz_Node* Overflow(P_* P, TSourceToken* Including, TSourceToken* Column, TSourceToken* OverflowWord,
                   TLz_Node* Segment) {
  auto* o = P->NewNode<_TOracleIndex_org_overflow_clause>();
  o->IncludingToken = Including;
  o->IncludingColumnToken = Column;
  o->OverflowToken = Key(OverflowWord);
  o->SegmentAttributes = Segment;
  return o;
}
TLz_Node* External(P_* P, TSourceToken* Left, TSourceToken* Type, TSourceToken* Driver,
                   TLz_Node* Data, TSourceToken* Right, TSourceToken* Reject, TSourceToken* Limit,
                   TSourceToken* Value) {
  auto* e = P->NewNode<_TOracleExternal_table_clause>();
  e->LeftParenToken = Left;
  e->TypeToken = Type;
  e->AccessDriverTypeToken = Driver;
  e->DataProperties = lz_cast<_TOracleExternal_data_properties>(Data);
  e->RightParenToken = Right;
  e->RejectToken = Key(Reject);
  e->LimitToken = Key(Limit);
  e->RejectLimitValueToken = Value;
  return e;
}
_TOracleExternal_data_properties* DataProperties(P_* P, TSourceToken* Default,
                                                 TSourceToken* Directory, TSourceToken* Name) {
  auto* d = P->NewNode<_TOracleExternal_data_properties>();
  d->DefaultToken = Default;
  d->DirectoryToken = Key(Directory);
  d->DirectoryNameToken = Name;
  return d;
}
TLz_Node* Location(_TOracleExternal_data_properties* D, TSourceToken* LocationWord,
                   TSourceToken* Left, TLz_List* Locations, TSourceToken* Right) {
  D->LocationToken = Key(LocationWord);
  D->LocationLeftParenToken = Left;
  D->Locations = Locations;
  D->LocationRightParenToken = Right;
  return D;
}
TLz_Node* StorageItem(int32_t Code, P_* P, TSourceToken* T1, TSourceToken* T2 = nullptr,
                      TSourceToken* T3 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Code;
  d->SetSlots(Key(T1), Key(T2), Key(T3));
  return d;
}
TLz_Node* LobParameters(P_* P, int32_t Kind, TSourceToken* Tablespace, TSourceToken* Name,
                        TLz_List* Parameters, TLz_Node* Storage) {
  auto* l = P->NewNode<_TOracleLob_Storage_parameters_item>();
  l->Kind = Kind;
  l->TablespaceToken = Tablespace;
  l->TablespaceNameToken = Name;
  l->LobParameters = Parameters;
  l->StorageClause = Storage;
  return l;
}
TLz_Node* LobStorage(P_* P, TSourceToken* Lob, TSourceToken* L1, TLz_List* Names, TSourceToken* R1,
                     TSourceToken* Store, TSourceToken* As, TSourceToken* Segment,
                     TSourceToken* L2, TLz_Node* Parameters, TSourceToken* R2) {
  auto* l = P->NewNode<_TOracleLob_storage_clause>();
  l->LobToken = Key(Lob);
  l->LeftParenToken = L1;
  l->LobItems = Names;
  l->RightParenToken = R1;
  l->StoreToken = Key(Store);
  l->AsToken = As;
  l->LobSegmentNameToken = Segment;
  l->ParamsLeftParenToken = L2;
  if (Parameters != nullptr) l->StorageParameters = lz_cast<_TOracleLob_Storage_parameters_item>(Parameters);
  l->ParamsRightParenToken = R2;
  return l;
}
TLz_Node* LobParameter(P_* P, int32_t Kind) {
  auto* l = P->NewNode<_TOracleLob_parameters_item>();
  l->Kind = Kind;
  return l;
}
TLz_Node* Compression(P_* P, TSourceToken* Compress, TSourceToken* Prefix, TSourceToken* For,
                      TSourceToken* Which, TSourceToken* Operations) {
  auto* c = P->NewNode<_TOracleKey_table_compression>();
  c->CompressToken = Compress;
  c->PrefixLengthToken = Prefix;
  c->ForToken = For;
  if (Which != nullptr && Which->TokenCode == oracle::TK_ALL) c->AllToken = Which;
  if (Which != nullptr && Which->TokenCode == oracle::TK_DIRECT_LOAD) c->DirectLoadToken = Key(Which);
  c->OperationsToken = Key(Operations);
  return c;
}
TLz_Node* Parallel(P_* P, TSourceToken* Word, TSourceToken* Degree) {
  auto* c = P->NewNode<_TOracleParallel_clause>();
  c->ParallelToken = Key(Word);
  c->DegreeToken = Degree;
  return c;
}
// ---- CREATE INDEX, VIEW, MATERIALIZED VIEW, SEQUENCE, SYNONYM, DROP
TLz_Node* IndexPartition(P_* P, TSourceToken* Partition, TSourceToken* Name, TLz_List* Attributes,
                         TLz_Node* Subpartitions) {
  auto* i = P->NewNode<_TOracleOn_range_partitioned_table_item>();
  i->PartitionToken = Key(Partition);
  i->NameToken = Name;
  i->PartitionAttributes = Attributes;
  if (Subpartitions != nullptr) i->SubpartitionClause = lz_cast<_TOracleIndex_subpartition_clause>(Subpartitions);
  return i;
}
_TOracleDomain_index_clause* DomainIndex(P_* P, TSourceToken* Name, TLz_Node* Local,
                                         TLz_Node* Parallel) {
  auto* d = P->NewNode<_TOracleDomain_index_clause>();
  d->IndextypeNameToken = Name;
  if (Local != nullptr) d->LocalClause = lz_cast<_TOracleLocal_domain_index_clause>(Local);
  if (Parallel != nullptr) d->ParallelClause = lz_cast<_TOracleParallel_clause>(Parallel);
  return d;
}
TLz_Node* PartitionParameters(P_* P, TSourceToken* Partition, TSourceToken* Name,
                              TSourceToken* Parameters, TSourceToken* Left, TSourceToken* Text,
                              TSourceToken* Right) {
  auto* i = P->NewNode<_TOraclePartition_parameters_item>();
  i->PartitionToken = Key(Partition);
  i->NameToken = Name;
  i->ParametersToken = Key(Parameters);
  i->LeftParenToken = Left;
  i->ParametersStringToken = Text;
  i->RightParenToken = Right;
  return i;
}
// Keyword tokens CREATE, VIEW, AS, then OR and REPLACE when written.
TLz_Node* CreateView(P_* P, TSourceToken* Create, TSourceToken* Or, TSourceToken* Replace,
                     TLz_Node* Force, TSourceToken* View, TLz_Attr* Name, TLz_Node* Aliases,
                     TSourceToken* As, TLz_Node* Query, TLz_Node* Restriction) {
  auto* v = P->NewNode<TLz_CreateViewSqlStatement>();
  auto* force = KindCast<TLz_DummyNode>(Force);
  auto* restriction = KindCast<TLz_DummyNode>(Restriction);
  v->OrReplace = Or != nullptr;
  v->ForceKind = static_cast<uint8_t>(force->IntValue1);
  v->ForceToken = SlotToken(force, 1);
  v->ViewName = Name;
  v->SetViewClause(Aliases);
  v->Query = KindCast<TLz_SelectStmt>(Query);
  v->CheckOption = static_cast<uint8_t>(restriction->IntValue1);
  v->CheckOptionClause = restriction;
  v->ConstraintName = WideString(restriction->Text1());
  Kws(v, Create, Key(View), As, Or, Key(Replace));
  return v;
}
_TOracleCreate_mv_refresh_option* RefreshOption(P_* P) {
  return P->NewNode<_TOracleCreate_mv_refresh_option>();
}
_TOracleCreatematerializedviewlog_withoption* LogWithOption(P_* P) {
  return P->NewNode<_TOracleCreatematerializedviewlog_withoption>();
}
TLz_Node* SequenceOption(P_* P, TSourceToken* Word1, TSourceToken* Word2, TLz_Node* Value) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(Key(Word1), Key(Word2));
  d->Node1 = Value;
  return d;
}
TLz_Node* Synonym(P_* P, TSourceToken* Create, TSourceToken* Or, TSourceToken* Replace,
                  TSourceToken* Public, TSourceToken* SynonymWord, TLz_Attr* Name, TSourceToken* For,
                  TLz_Attr* Target) {
  auto* s = P->NewNode<_TOracleCreateSynonymStmt>();
  s->CreateToken = Create;
  s->OrToken = Or;
  s->ReplaceToken = Key(Replace);
  s->PublicToken = Public;
  s->SynonymToken = SynonymWord;
  s->SynonymName = Name;
  s->ForToken = For;
  s->TargetName = Target;
  return s;
}
// Keyword tokens DROP, TABLE.
TLz_Node* DropTable(P_* P, TSourceToken* Drop, TSourceToken* Table, TLz_Attr* Name,
                    TSourceToken* Cascade, TSourceToken* Constraints, TSourceToken* Purge) {
  auto* d = P->NewNode<TLz_DropTableStmt>();
  d->TableName = Name;
  d->CascadeToken = Cascade;
  d->ConstraintsToken = Key(Constraints);
  d->PurgeToken = Key(Purge);
  Kws(d, Drop, Table);
  return d;
}
// ---- ALTER TABLE
TLz_Node* AlterTable(P_* P, TSourceToken* Alter, TSourceToken* Table, TLz_Attr* Name,
                     TLz_List* Options, TLz_Node* EnableDisable) {
  auto* a = P->NewNode<TLz_alterTableStmt>();
  a->AlterToken = Alter;
  a->TableToken = Table;
  a->TableName = Name;
  a->OptionList = Options;
  a->OracleTrailingClause = EnableDisable;
  return a;
}
TLzAlterTableOption* Option(P_* P, uint8_t Type) {
  auto* o = P->NewNode<TLzAlterTableOption>();
  o->OptionType = Type;
  return o;
}
// ADD or MODIFY of column definitions (and constraints), bracketed when
// Left is given.
TLz_Node* ColumnsOption(P_* P, uint8_t Type, TSourceToken* Action, TSourceToken* Left,
                        TLz_List* Elements, TSourceToken* Right) {
  TLzAlterTableOption* o = Option(P, Type);
  o->ActionToken = Action;
  o->Elements = Elements;
  o->LeftParenToken = Left;
  o->RightParenToken = Right;
  o->Parenthesized = Left != nullptr;
  return o;
}
// A column clause over one named column (Column, or nil) with its words in
// the slots.
TLz_Node* DropColumns(P_* P, uint8_t Type, int32_t Form, TSourceToken* Column, TLz_Node* Trail1,
                      TLz_Node* Trail2, TSourceToken* W1, TSourceToken* W2, TSourceToken* W3,
                      TSourceToken* W4 = nullptr) {
  TLzAlterTableOption* o = Option(P, Type);
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetIntValue2(Form);
  d->SetSlots(W1, W2, W3, W4);
  d->Node1 = Trail1;
  d->Node2 = Trail2;
  o->ColumnClause = d;
  if (Column != nullptr) o->ColumnAttr = P->NewAttr(Column);
  return o;
}
TLz_Node* DropColumnList(P_* P, uint8_t Type, int32_t Form, TLz_List* Columns, TLz_Node* Trail1,
                         TLz_Node* Trail2, TSourceToken* W1, TSourceToken* W2, TSourceToken* W3,
                         TSourceToken* W4) {
  TLzAlterTableOption* o = Option(P, Type);
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetIntValue2(Form);
  d->SetSlots(W1, W2, W3, W4);
  SetList1(d, Columns);
  d->Node1 = Trail1;
  d->Node2 = Trail2;
  o->ColumnClause = d;
  return o;
}
TLzAlterTableOption* ConstraintOption(P_* P, uint8_t Type, TSourceToken* Action,
                                      TSourceToken* ConstraintWord, TSourceToken* Name,
                                      TLz_Node* State) {
  TLzAlterTableOption* o = Option(P, Type);
  o->ConstraintActionToken = Action;
  o->ConstraintToken = ConstraintWord;
  o->ConstraintName = Name;
  o->ConstraintState = State;
  return o;
}
TLz_Node* CascadeIndex(P_* P, TSourceToken* Cascade, TSourceToken* KeepWord, TSourceToken* Drop,
                       TSourceToken* Index) {
  auto* c = P->NewNode<_TOracleCascade_keepdropIndex>();
  c->CascadeToken = Cascade;
  c->KeepToken = KeepWord;
  c->DropToken = Drop;
  c->IndexToken = Index;
  return c;
}
_TOracleEnable_disable_clause_item* EnableItem(P_* P, TSourceToken* Switch, TSourceToken* Validate) {
  auto* i = P->NewNode<_TOracleEnable_disable_clause_item>();
  i->EnableToken = Switch;
  i->ValidateToken = Key(Validate);
  return i;
}
TLz_Node* EnableTail(_TOracleEnable_disable_clause_item* I, TLz_Node* UsingIndex,
                     TLz_Node* Exceptions, TLz_Node* Cascade) {
  I->UsingIndexClause = UsingIndex;
  I->ExceptionsClause = Exceptions;
  if (Cascade != nullptr) I->CascadeClause = lz_cast<_TOracleCascade_keepdropIndex>(Cascade);
  return I;
}
}  // namespace
%}

// The names the error report gives token codes in its expected-token text,
// in the order it looks them up (the first entry of a code names it).
%token-names "Identifier" IDENT_TOKEN "Select" SELECT "Insert" INSERT "Update" UPDATE
    "Delete" DELETE "From" FROM "Where" WHERE "Group" GROUP "Having" HAVING "Order" ORDER
    "And" AND "Or" OR "Not" NOT "Is" IS "Null" NULL "Distinct" DISTINCT "Any" ANY "All" ALL
    "As" AS "," ',' "By" BY "Asc" ASC "Desc" DESC "In" IN "Like" LIKE "Minus" MINUS "Union" UNION
    "intersect" INTERSECT "CREATE" CREATE "DROP" DROP "INDEX" INDEX "INTO" INTO "JOIN" JOIN
    "CASCADE" CASCADE "UNIQUE" UNIQUE "ON" ON "REVOKE" REVOKE "TABLE" TABLE "TRIGGER" TRIGGER
    "VALUES" VALUES "CASE" CASE "CAST" CAST "CLOSE" CLOSE "COMMIT" COMMIT "CONSTRAINT" CONSTRAINT
    "CONSTRAINTS" CONSTRAINTS "COUNT" COUNT "CURSOR" CURSOR "FUNCTION" FUNCTION
    "OVERLAPS" OVERLAPS "PACKAGE" PACKAGE "SEQUENCE" SEQUENCE "TIMESTAMP" TIMESTAMP
    "TRANSACTION" TRANSACTION "TRIGGERS" TRIGGERS "TRIM" TRIM "TRUNCATE" TRUNCATE "TYPE" TYPE
    "(" '(' ")" ')' "[" '[' "]" ']' "." '.' ":" ':' "-" '-' "/" '/' "*" '*' "+" '+' "-" '-'
    "=" '=' ">" '>' "<" '<' "@" '@'
%%
statement_list : statement_list ';'  { $$ = $1; }
               | statement           { RootNode = $1.node; }
               ;
statement : select_statement         { $$.node = $1.node; }
          | insert_stmt              { $$.node = $1.node; }
          | update_stmt              { $$.node = $1.node; }
          | delete_stmt              { $$.node = $1.node; }
          | with_select_statement    { $$ = $1; }
          | merge_stmt               { $$ = $1; }
          | comment_on_stmt          { $$ = $1; }
          | create_table_stmt        { $$.node = $1.node; }
          | create_object_table_stmt { $$ = $1; }
          | create_index_stmt        { $$.node = $1.node; }
          | create_view_stmt         { $$.node = $1.node; }
          | create_mv_stmt           { $$.node = $1.node; }
          | create_mv_log_stmt       { $$.node = $1.node; }
          | create_sequence_stmt     { $$.node = $1.node; }
          | create_synonym_stmt      { $$.node = $1.node; }
          | drop_table_stmt          { $$.node = $1.node; }
          | drop_index_stmt          { $$.node = $1.node; }
          | drop_view_stmt           { $$.node = $1.node; }
          | alter_table_stmt         { $$.node = $1.node; }
          // Accepted and not modelled: these statements have no tree.
          | drop_sequence_stmt       { $$.node = nullptr; }
          | drop_type_stmt           { $$.node = nullptr; }
          | commit_stmt              { $$.node = nullptr; }
          | rollback_stmt            { $$.node = nullptr; }
          | savepoint_stmt           { $$.node = nullptr; }
          | set_transaction_stmt     { $$.node = nullptr; }
          | lock_table_stmt          { $$.node = nullptr; }
          | alter_session_stmt       { $$.node = nullptr; }
          | %empty                   { $$.node = nullptr; }
          ;

// ---- queries ------------------------------------------------------------------------------
select_statement : query_with_clauses    { $$.node = $1.node; }
                 | parenthesized_query   { $$.node = $1.node; }
                 ;
with_select_statement : WITH cte_list select_statement
      {
        auto* s = KindCast<TLz_SelectStmt>($3.node);
        s->WithToken = $1.token;
        s->WithList = $2.list;
        $$.node = s;
      }
    ;
view_query : with_select_statement  { $$ = $1; }
           | select_statement       { $$ = $1; }
           ;
cte_list : cte                 { $$.list = NewList($1.node, true); }
         | cte_list ',' cte    { $$.list = Append(this, $1.list, $2.token, $3.node); }
         ;
cte : qualified_name AS parenthesized_query
        {
          auto* c = NewNode<TLz_Common_table_expression>();
          c->Name = $1.name; c->AsToken = $2.token;
          c->Query = KindCast<TLz_SelectStmt>($3.node);
          $$.node = c;
        }
    | qualified_name '(' name_list ')' AS parenthesized_query
        {
          auto* c = NewNode<TLz_Common_table_expression>();
          c->Name = $1.name; c->LeftParen = $2.token; c->ColumnList = $3.list;
          c->RightParen = $4.token; c->AsToken = $5.token;
          c->Query = KindCast<TLz_SelectStmt>($6.node);
          $$.node = c;
        }
    ;
parenthesized_query : '(' query_with_clauses ')'     { $$.node = Enclose(this, $2.node, $1.token, $3.token); }
                    | '(' query_with_clauses subquery_restriction ')'
                        {
                          KindCast<TLz_SelectStmt>($2.node)->Rare().SubqueryRestriction = $3.option;
                          $$.node = Enclose(this, $2.node, $1.token, $4.token);
                        }
                    | '(' parenthesized_query ')'    { $$.node = Enclose(this, $2.node, $1.token, $3.token); }
                    ;
// WITH READ ONLY / WITH CHECK OPTION; the DDL rules name it too.
subquery_restriction : WITH READ ONLY
                         { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = kRestrictReadOnly; Kws(d, $1.token, $2.token, $3.token); $$.option = d; }
                     | WITH READ ONLY CONSTRAINT simple_name
                         {
                           auto* d = NewNode<TLz_DummyNode>();
                           d->IntValue1 = kRestrictReadOnly;
                           d->SetText1($5.token->GetTokenText().View());
                           Kws(d, $1.token, $2.token, $3.token, $4.token, $5.token);
                           $$.option = d;
                         }
                     | WITH CHECK OPTION
                         { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = kRestrictCheckOption; Kws(d, $1.token, $2.token, $3.token); $$.option = d; }
                     | WITH CHECK OPTION CONSTRAINT simple_name
                         {
                           auto* d = NewNode<TLz_DummyNode>();
                           d->IntValue1 = kRestrictCheckOption;
                           d->SetText1($5.token->GetTokenText().View());
                           Kws(d, $1.token, $2.token, $3.token, $4.token, $5.token);
                           $$.option = d;
                         }
                     ;
query_with_clauses : query_specification  { $$.node = $1.node; }
                   | query_operand order_by_clause for_update_clause_opt
                       {
                         auto* s = KindCast<TLz_SelectStmt>($1.node);
                         AttachSelectOptions(s, List1($2.option), $3.node, nullptr, nullptr);
                         s->InnerParenCount = s->OuterParenCount;
                         s->OuterParenCount = 0;
                         s->OrderByClause = $2.option;
                         $$.node = s;
                       }
                   | query_operand for_update_clause
                       {
                         auto* s = KindCast<TLz_SelectStmt>($1.node);
                         AttachSelectOptions(s, nullptr, $2.node, nullptr, nullptr);
                         // The parentheses now enclose the body only; their
                         // tokens stay counted, so none is lost from the text.
                         s->MoveOuterParenthesesInside();
                         $$.node = s;
                       }
                   ;
query_operand : query_specification  { $$.node = $1.node; }
              | parenthesized_query  { $$.node = $1.node; }
              ;
query_specification
    : SELECT distinct_clause_opt select_list into_clause_opt from_clause where_clause_opt
      hierarchical_clause_opt group_by_having_opt
        { $$.node = NewQueryBlock(this, $1.token, $2.node, $3.list, $4.option, $5.option, $6.option, $7.node, $8.node); }
    | query_operand UNION all_opt query_operand
        { $$.node = SetOp(this, $3.token != nullptr ? soUnionAll : soUnion, $2.token, $3.token, $1.node, $4.node); }
    | query_operand INTERSECT all_opt query_operand
        { $$.node = SetOp(this, $3.token != nullptr ? soIntersectAll : soIntersect, $2.token, $3.token, $1.node, $4.node); }
    // MINUS ALL has no code of its own: the ALL token tells it apart.
    | query_operand MINUS all_opt query_operand
        { $$.node = SetOp(this, soMinus, $2.token, $3.token, $1.node, $4.node); }
    ;
all_opt : ALL      { $$ = $1; }
        | %empty   { $$.token = nullptr; }
        ;
distinct_clause_opt : DISTINCT            { $$.node = Distinct(this, dfDistinct, $1.token); }
                    | DISTINCT ON '(' expression_list ')'
                        {
                          auto* d = Distinct(this, dfDistinctOn, $1.token);
                          Kws(d, $2.token, $3.token, $5.token);
                          d->OnList = $4.list;
                          $$.node = d;
                        }
                    | ALL                 { $$.node = Distinct(this, dfAll, $1.token); }
                    | UNIQUE              { $$.node = Distinct(this, dfUnique, $1.token); }
                    | %empty              { $$.node = nullptr; }
                    ;
select_list : select_item                   { $$.list = NewList($1.node, true); }
            | select_list ',' select_item   { $$.list = Append(this, $1.list, $2.token, $3.node); }
            ;
select_item : value_expression select_alias
                {
                  auto* r = NewNode<TLz_ResTarget>();
                  r->Value = $1.node; r->AliasClause = $2.node; r->SetAliasFlag(true);
                  $$.node = r;
                }
            | value_expression
                {
                  auto* r = NewNode<TLz_ResTarget>();
                  r->Value = $1.node;
                  $$.node = r;
                }
            ;
select_alias : AS string_literal   { $$.node = Alias(this, $2.token, $1.token, nullptr); }
             | AS alias_name       { $$.node = Alias(this, nullptr, $1.token, $2.list); }
             | alias_name          { $$.node = Alias(this, nullptr, nullptr, $1.list); }
             ;
alias_name : alias_identifier                 { $$.list = NewList($1.token, true); }
           | alias_name '.' alias_identifier  { $$.list = Append(this, $1.list, $2.token, $3.token); }
           ;
into_clause_opt : INTO expression_list
                    { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = kIntoPlain; SetList1(d, $2.list); Kw(d, $1.token); $$.option = d; }
                | BULK COLLECT INTO expression_list
                    { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = kIntoBulkCollect; SetList1(d, $4.list); Kws(d, $1.token, $2.token, $3.token); $$.option = d; }
                | %empty
                    { $$.option = nullptr; }
                ;
from_clause : FROM table_reference_list
                { auto* d = NewNode<TLz_DummyNode>(); SetList1(d, $2.list); Kw(d, $1.token); $$.option = d; }
            ;
table_reference_list : table_reference                            { $$.list = NewList($1.node, true); }
                     | table_reference_list ',' table_reference   { $$.list = Append(this, $1.list, $2.token, $3.node); }
                     ;
where_clause_opt : WHERE expression
                     { auto* d = NewNode<TLz_DummyNode>(); d->Node1 = $2.node; Kw(d, $1.token); $$.option = d; }
                 | WHERE CURRENT OF expression
                     { auto* d = NewNode<TLz_DummyNode>(); d->Node1 = $4.node; Kws(d, $1.token, $2.token, $3.token); $$.option = d; }
                 | %empty
                     { $$.option = nullptr; }
                 ;
hierarchical_clause_opt
    : CONNECT BY nocycle_opt expression START WITH expression
        { $$.node = Hierarchy(this, $5.token, $6.token, $1.token, $2.token, $3.token, $4.node, $7.node, false); }
    | START WITH expression CONNECT BY nocycle_opt expression
        { $$.node = Hierarchy(this, $1.token, $2.token, $4.token, $5.token, $6.token, $7.node, $3.node, true); }
    | CONNECT BY nocycle_opt expression
        { $$.node = Hierarchy(this, nullptr, nullptr, $1.token, $2.token, $3.token, $4.node, nullptr, false); }
    | %empty
        { $$.node = nullptr; }
    ;
nocycle_opt : NOCYCLE  { $$ = $1; }
            | %empty   { $$.token = nullptr; }
            ;
group_by_having_opt
    : GROUP BY group_by_list
        { $$.node = GroupHaving(this, GroupBy(this, $1.token, $2.token, $3.list), nullptr); }
    | GROUP BY group_by_list HAVING expression
        { $$.node = GroupHaving(this, GroupBy(this, $1.token, $2.token, $3.list), Having(this, $4.token, $5.node)); }
    | HAVING expression GROUP BY group_by_list
        { $$.node = GroupHaving(this, GroupBy(this, $3.token, $4.token, $5.list), Having(this, $1.token, $2.node)); }
    | HAVING expression
        { $$.node = GroupHaving(this, nullptr, Having(this, $1.token, $2.node)); }
    | %empty
        { $$.node = nullptr; }
    ;
group_by_list : group_by_item                    { $$.list = NewList($1.node, true); }
              | group_by_list ',' group_by_item  { $$.list = Append(this, $1.list, $2.token, $3.node); }
              ;
// A grouping item: the expression, a ROLLUP, CUBE or GROUPING SETS.
group_by_item : expression             { $$.node = GroupItem(this, $1.node); }
              | rollup_cube_clause     { $$.node = GroupItem(this, $1.node); }
              | grouping_sets_clause   { $$.node = GroupItem(this, $1.node); }
              ;
rollup_cube_clause : ROLLUP '(' grouping_element_list ')'
                       { $$.node = NewExpression(Expr_Rollup, Key($1.token), Paren(this, $3.list, $2.token, $4.token), nullptr); }
                   | CUBE '(' grouping_element_list ')'
                       { $$.node = NewExpression(Expr_Cube, Key($1.token), Paren(this, $3.list, $2.token, $4.token), nullptr); }
                   ;
grouping_sets_clause : GROUPING SETS '(' grouping_element_list ')'
                         {
                           auto* e = NewExpression(Expr_GroupingSets, Key($1.token), Paren(this, $4.list, $3.token, $5.token), nullptr);
                           e->SetSecondOperatorToken(Key($2.token));
                           $$.node = e;
                         }
                     ;
grouping_element_list : grouping_element                            { $$.list = NewList($1.node, true); }
                      | grouping_element_list ',' grouping_element  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                      ;
grouping_element : default_expression       { $$ = $1; }
                 | rollup_cube_clause       { $$ = $1; }
                 | '(' expression_list ')'  { $$.node = Paren(this, $2.list, $1.token, $3.token); }
                 | '(' ')'                  { $$.node = Paren(this, nullptr, $1.token, $2.token); }
                 ;
order_by_clause : ORDER BY order_by_list
                    { auto* d = NewNode<TLz_DummyNode>(); SetList1(d, $3.list); Kws(d, $1.token, $2.token); $$.option = d; }
                ;
order_by_list : order_by_item                    { $$.list = NewList($1.node, true); }
              | order_by_list ',' order_by_item  { $$.list = Append(this, $1.list, $2.token, $3.node); }
              ;
order_by_item : expression sort_direction_opt nulls_order_opt
                  {
                    auto* s = NewNode<TLz_SortGroupBy>();
                    s->SortKey = $1.node;
                    s->DirectionToken = $2.token;
                    auto* n = KindCast<TLz_DummyNode>($3.option);
                    s->NullsOrder = n->IntValue1;
                    s->NullsNode = n;
                    $$.node = s;
                  }
              ;
sort_direction_opt : USING comparison_operator  { $$.token = $1.token; }
                   | ASC                        { $$ = $1; }
                   | DESC                       { $$ = $1; }
                   | %empty                     { $$.token = nullptr; }
                   ;
nulls_order_opt : NULLS FIRST  { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = kNullsFirst; Kws(d, Key($1.token), Key($2.token)); $$.option = d; }
                | NULLS LAST   { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = kNullsLast; Kws(d, Key($1.token), Key($2.token)); $$.option = d; }
                | %empty       { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = kNullsNone; $$.option = d; }
                ;
for_update_clause_opt : for_update_clause  { $$.node = $1.node; }
                      | %empty             { $$.node = nullptr; }
                      ;
for_update_clause : FOR UPDATE OF for_update_column_list wait_option_opt
                      { $$.node = ForUpdate(this, 1, $4.list, $5.option, $1.token, $2.token, $3.token); }
                  | FOR READ ONLY
                      { $$.node = ForUpdate(this, 2, nullptr, nullptr, $1.token, $2.token, $3.token); }
                  | FOR UPDATE wait_option_opt
                      { $$.node = ForUpdate(this, 3, nullptr, $3.option, $1.token, $2.token, nullptr); }
                  ;
for_update_column_list : qualified_name                             { $$.list = NewList($1.name, true); }
                       | for_update_column_list ',' qualified_name  { $$.list = Append(this, $1.list, $2.token, $3.name); }
                       ;
wait_option_opt : NOWAIT
                    { auto* d = NewNode<TLz_DummyNode>(); d->SetText1($1.token->GetTokenText().View()); Kw(d, $1.token); $$.option = d; }
                | WAIT integer_literal
                    {
                      auto* d = NewNode<TLz_DummyNode>();
                      d->SetText1($1.token->GetTokenText().View());
                      d->IntValue1 = TokenInt($2.token);
                      Kws(d, Key($1.token), $2.token);
                      $$.option = d;
                    }
                | %empty  { $$.option = nullptr; }
                ;

// ---- table references and joins ----------------------------------------------------------
table_reference
    : qualified_name                                   { $$.node = TableRef(this, $1.name, nullptr, nullptr, nullptr); }
    | qualified_name alias_clause                      { $$.node = TableRef(this, $1.name, nullptr, nullptr, $2.node); }
    | qualified_name px_granule_clause                 { $$.node = TableRef(this, $1.name, $2.node, nullptr, nullptr); }
    | qualified_name px_granule_clause alias_clause    { $$.node = TableRef(this, $1.name, $2.node, nullptr, $3.node); }
    | qualified_name px_granule_clause partition_or_sample_clause
                                                       { $$.node = TableRef(this, $1.name, $2.node, $3.node, nullptr); }
    | qualified_name px_granule_clause partition_or_sample_clause alias_clause
                                                       { $$.node = TableRef(this, $1.name, $2.node, $3.node, $4.node); }
    | qualified_name partition_or_sample_clause        { $$.node = TableRef(this, $1.name, nullptr, $2.node, nullptr); }
    | qualified_name partition_or_sample_clause alias_clause
                                                       { $$.node = TableRef(this, $1.name, nullptr, $2.node, $3.node); }
    | qualified_name flashback_query_clause
        {
          auto* t = TableRef(this, $1.name, nullptr, nullptr, nullptr);
          t->Rare().FlashbackClause = $2.node;
          $$.node = t;
        }
    | parenthesized_query                              { $$.node = TableRef(this, $1.node, nullptr, nullptr, nullptr); }
    | parenthesized_query alias_clause                 { $$.node = TableRef(this, $1.node, nullptr, nullptr, $2.node); }
    | joined_table                                     { $$.node = $1.node; }
    | '(' joined_table ')' alias_clause
        {
          auto* j = Join(this, jcParenthesized, $2.node, nullptr, nullptr);
          Kws(j, $1.token, $3.token);
          j->DialectPart1 = $4.node;
          $$.node = j;
        }
    | table_collection_keyword '(' query_with_clauses ')'              { $$.node = TableCollection(this, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | table_collection_keyword '(' expression ')'                      { $$.node = TableCollection(this, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | table_collection_keyword '(' query_with_clauses ')' alias_clause { $$.node = TableCollection(this, $1.token, $2.token, $3.node, $4.token, $5.node); }
    | table_collection_keyword '(' expression ')' alias_clause         { $$.node = TableCollection(this, $1.token, $2.token, $3.node, $4.token, $5.node); }
    ;
table_collection_keyword : TABLE  { $$ = $1; }
                         | ONLY   { $$ = $1; }
                         ;
// The join words carry a precedence so that a join without a condition
// (CROSS, NATURAL) ends before the next join word: joins group to the left.
joined_table
    : '(' joined_table ')'
        { auto* j = Join(this, jcParenthesized, $2.node, nullptr, nullptr); Kws(j, $1.token, $3.token); $$.node = j; }
    | table_reference CROSS JOIN table_reference
        { auto* j = Join(this, jcCross, $1.node, $4.node, nullptr); Kws(j, Key($2.token), Key($3.token)); $$.node = j; }
    | table_reference NATURAL JOIN table_reference
        { auto* j = Join(this, jcNatural, $1.node, $4.node, nullptr); Kws(j, Key($2.token), Key($3.token)); $$.node = j; }
    | table_reference JOIN table_reference join_condition
        { auto* j = Join(this, jcInner, $1.node, $3.node, $4.node); Kw(j, Key($2.token)); $$.node = j; }
    | table_reference join_type JOIN table_reference join_condition
        {
          auto* t = KindCast<TLz_DummyNode>($2.option);
          auto* j = Join(this, static_cast<uint8_t>(t->IntValue1), $1.node, $4.node, $5.node);
          Kw(j, Key($3.token));
          j->JoinTypeNode = t;
          $$.node = j;
        }
    ;
join_type : FULL outer_opt   { $$.option = JoinType(this, jcFull, $1.token, $2.option); }
          | LEFT outer_opt   { $$.option = JoinType(this, jcLeft, $1.token, $2.option); }
          | RIGHT outer_opt  { $$.option = JoinType(this, jcRight, $1.token, $2.option); }
          | INNER            { $$.option = JoinType(this, jcInner, $1.token, nullptr); }
          ;
outer_opt : OUTER   { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = kOuterWritten; d->SetSlot(1, $1.token); $$.option = d; }
          | %empty  { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = kOuterAbsent; $$.option = d; }
          ;
join_condition : USING '(' name_list ')'
                   {
                     auto* q = NewNode<TLz_JoinQual>();
                     q->QualKind = 1; q->UsingList = $3.list;
                     Kws(q, $1.token, $2.token, $4.token);
                     $$.node = q;
                   }
               | ON expression
                   {
                     auto* q = NewNode<TLz_JoinQual>();
                     q->QualKind = 2; q->OnCondition = $2.node;
                     Kw(q, $1.token);
                     $$.node = q;
                   }
               ;
alias_clause : AS string_literal  { $$.node = Alias(this, $2.token, $1.token, nullptr); }
             | AS alias_name      { $$.node = Alias(this, nullptr, $1.token, $2.list); }
             | identifier         { $$.node = Alias(this, $1.token, nullptr, nullptr); }
             | string_literal     { $$.node = Alias(this, $1.token, nullptr, nullptr); }
             | AS UNION           { $$.node = Alias(this, $2.token, $1.token, nullptr); }
             ;
flashback_query_clause
    : AS OF SCN expression
        { $$.node = Flashback(this, $1.token, $2.token, $3.token, nullptr, $4.node); }
    | AS OF TIMESTAMP expression
        { $$.node = Flashback(this, $1.token, $2.token, nullptr, $3.token, $4.node); }
    | VERSIONS BETWEEN SCN expression AND expression
        { $$.node = Versions(this, $1.token, $2.token, $3.token, nullptr, $4.node, $5.token, $6.node); }
    | VERSIONS BETWEEN TIMESTAMP expression AND expression
        { $$.node = Versions(this, $1.token, $2.token, nullptr, $3.token, $4.node, $5.token, $6.node); }
    ;
px_granule_clause : PX_GRANULE '(' expression ',' IDENT_TOKEN ',' IDENT_TOKEN ')'
                      {
                        auto* c = NewNode<TLz_PxGranuleClause>();
                        c->PxGranuleToken = $1.token; c->LeftParenToken = $2.token; c->Expression = $3.node;
                        c->FirstCommaToken = $4.token; c->FirstNameToken = $5.token;
                        c->SecondCommaToken = $6.token; c->SecondNameToken = $7.token;
                        c->RightParenToken = $8.token;
                        $$.node = c;
                      }
                  ;
partition_or_sample_clause
    : sample_clause                                        { $$.node = $1.node; }
    | PARTITION '(' expression ')'                         { $$.node = PartitionPart(this, nullptr, $1.token, nullptr, $2.token, $3.node, $4.token); }
    | PARTITION BY '(' expression ')'                      { $$.node = PartitionPart(this, nullptr, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | SUBPARTITION '(' expression ')'                      { $$.node = PartitionPart(this, nullptr, $1.token, nullptr, $2.token, $3.node, $4.token); }
    | SUBPARTITION BY '(' expression ')'                   { $$.node = PartitionPart(this, nullptr, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | PARTITION '(' expression ')' sample_clause           { $$.node = PartitionPart(this, $5.node, $1.token, nullptr, $2.token, $3.node, $4.token); }
    | PARTITION BY '(' expression ')' sample_clause        { $$.node = PartitionPart(this, $6.node, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | SUBPARTITION '(' expression ')' sample_clause        { $$.node = PartitionPart(this, $5.node, $1.token, nullptr, $2.token, $3.node, $4.token); }
    | SUBPARTITION BY '(' expression ')' sample_clause     { $$.node = PartitionPart(this, $6.node, $1.token, $2.token, $3.token, $4.node, $5.token); }
    ;
sample_clause
    : SAMPLE '(' expression ')'
        { $$.node = Sample(this, $1.token, nullptr, $2.token, $3.node, $4.token, nullptr, nullptr, nullptr, nullptr); }
    | SAMPLE BLOCK '(' expression ')'
        { $$.node = Sample(this, $1.token, $2.token, $3.token, $4.node, $5.token, nullptr, nullptr, nullptr, nullptr); }
    | SAMPLE '(' expression ')' SEED '(' expression ')'
        { $$.node = Sample(this, $1.token, nullptr, $2.token, $3.node, $4.token, $5.token, $6.token, $7.node, $8.token); }
    | SAMPLE BLOCK '(' expression ')' SEED '(' expression ')'
        { $$.node = Sample(this, $1.token, $2.token, $3.token, $4.node, $5.token, $6.token, $7.token, $8.node, $9.token); }
    ;

// ---- INSERT, UPDATE, DELETE and MERGE -----------------------------------------------------
// One row of VALUES, a query, or a record (a name or a call) after VALUES.
// INSERT ALL and INSERT FIRST are not taken. A target without a column list
// is spelled out here rather than in insert_target: after "t (" or "t x ("
// the parser cannot yet tell a column list from a parenthesised query.
insert_stmt : INSERT INTO insert_target insert_source returning_clause_opt
                { $$.node = Insert(this, Key($1.token), $2.token, $3.node, $4.option, $5.node); }
            | INSERT INTO qualified_name insert_source returning_clause_opt
                {
                  TLz_Node* target = ColumnTarget(this, $3.name, nullptr, nullptr, nullptr, nullptr);
                  $$.node = Insert(this, Key($1.token), $2.token, target, $4.option, $5.node);
                }
            | INSERT INTO qualified_name alias_clause insert_source returning_clause_opt
                {
                  TLz_Node* target = ColumnTarget(this, $3.name, $4.node, nullptr, nullptr, nullptr);
                  $$.node = Insert(this, Key($1.token), $2.token, target, $5.option, $6.node);
                }
            ;
insert_target : qualified_name '(' argument_list ')'
                  { $$.node = ColumnTarget(this, $1.name, nullptr, $2.token, $3.list, $4.token); }
              | qualified_name alias_clause '(' argument_list ')'
                  { $$.node = ColumnTarget(this, $1.name, $2.node, $3.token, $4.list, $5.token); }
              | parenthesized_query
                  { $$.node = ColumnTarget(this, $1.node, nullptr, nullptr, nullptr, nullptr); }
              | parenthesized_query alias_clause
                  { $$.node = ColumnTarget(this, $1.node, $2.node, nullptr, nullptr, nullptr); }
              ;
// The rest node, in the option slot; a WITH query is not a source.
insert_source : VALUES '(' values_list ')'
                  {
                    TLz_DummyNode* r = InsertRest(this, $3.list, nullptr, nullptr, nullptr, nullptr);
                    Kws(r, $1.token, $2.token, $4.token);
                    $$.option = r;
                  }
              | select_statement
                  { $$.option = InsertRest(this, nullptr, $1.node, nullptr, nullptr, nullptr); }
              | VALUES function_call
                  { $$.option = InsertRest(this, nullptr, nullptr, $1.token, $2.node, nullptr); }
              | VALUES qualified_name
                  { $$.option = InsertRest(this, nullptr, nullptr, $1.token, nullptr, $2.name); }
              ;
// A row of VALUES: select items, each of which may be DEFAULT, the column's
// default value (a constant, not a name).
values_list : values_item                  { $$.list = NewList($1.node, true); }
            | values_list ',' values_item  { $$.list = Append(this, $1.list, $2.token, $3.node); }
            ;
values_item : select_item  { $$ = $1; }
            | DEFAULT
                {
                  auto* r = NewNode<TLz_ResTarget>();
                  r->Value = DefaultValue(this, $1.token);
                  $$.node = r;
                }
            ;
update_stmt : UPDATE dml_table_reference SET set_clause_list where_clause_opt returning_clause_opt
                { $$.node = Update(this, $1.token, $2.node, $3.token, $4.list, $5.option, $6.node); }
            ;
set_clause_list : set_clause                      { $$.list = NewList($1.node, true); }
                | set_clause_list ',' set_clause  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                ;
// name = value, or a parenthesised column or columns compared with a query.
set_clause : qualified_name '=' expression
               { $$.node = E(this, Expr_Assign, $2.token, $1.name, $3.node); }
           | qualified_name '=' DEFAULT
               { $$.node = E(this, Expr_Assign, $2.token, $1.name, DefaultValue(this, $3.token)); }
           | '(' expression ')' comparison_operator parenthesized_query
               { $$.node = SetRow(this, $1.token, $2.node, $3.token, $4.token, $5.node); }
           | '(' row_value_list ')' comparison_operator parenthesized_query
               { $$.node = SetRow(this, $1.token, $2.list, $3.token, $4.token, $5.node); }
           ;
dml_table_reference : qualified_name
                        { $$.node = ArgTarget(this, $1.name, nullptr, nullptr, nullptr, nullptr); }
                    | qualified_name '(' expression_list ')'
                        { $$.node = ArgTarget(this, $1.name, nullptr, $2.token, $3.list, $4.token); }
                    | parenthesized_query
                        { $$.node = ArgTarget(this, $1.node, nullptr, nullptr, nullptr, nullptr); }
                    | qualified_name alias_clause
                        { $$.node = ArgTarget(this, $1.name, $2.node, nullptr, nullptr, nullptr); }
                    | qualified_name alias_clause '(' expression_list ')'
                        { $$.node = ArgTarget(this, $1.name, $2.node, $3.token, $4.list, $5.token); }
                    | parenthesized_query alias_clause
                        { $$.node = ArgTarget(this, $1.node, $2.node, nullptr, nullptr, nullptr); }
                    ;
delete_stmt : DELETE FROM delete_target where_clause_opt returning_clause_opt
                { $$.node = Delete(this, $1.token, $2.token, $3.node, $4.option, $5.node); }
            | DELETE delete_target where_clause_opt returning_clause_opt
                { $$.node = Delete(this, $1.token, nullptr, $2.node, $3.option, $4.node); }
            ;
delete_target : dml_table_reference  { $$ = $1; }
              | TABLE '(' query_with_clauses ')'
                  { $$.node = TableCollection(this, $1.token, $2.token, $3.node, $4.token, nullptr); }
              | TABLE '(' query_with_clauses ')' alias_clause
                  { $$.node = TableCollection(this, $1.token, $2.token, $3.node, $4.token, $5.node); }
              ;
// RETURN in place of RETURNING is not taken.
returning_clause_opt : RETURNING expression_list INTO expression_list
                         { $$.node = Returning(this, $1.token, $2.list, nullptr, nullptr, $3.token, $4.list); }
                     | RETURNING expression_list BULK COLLECT INTO expression_list
                         { $$.node = Returning(this, $1.token, $2.list, $3.token, $4.token, $5.token, $6.list); }
                     | %empty
                         { $$.node = nullptr; }
                     ;
merge_stmt : MERGE INTO qualified_name merge_alias_opt USING qualified_name merge_alias_opt ON expression merge_when
               { $$.node = Merge(this, $10.node, $1.token, $2.token, $3.name, $4.node, $5.token, $6.name, nullptr, $7.node, $8.token, $9.node); }
           | MERGE INTO qualified_name merge_alias_opt USING parenthesized_query merge_alias_opt ON expression merge_when
               { $$.node = Merge(this, $10.node, $1.token, $2.token, $3.name, $4.node, $5.token, nullptr, $6.node, $7.node, $8.token, $9.node); }
           ;
merge_alias_opt : alias_clause  { $$ = $1; }
                | %empty        { $$.node = nullptr; }
                ;
// The WHEN clauses in either order, or one of them; they make the MERGE node.
merge_when
    : WHEN MATCHED THEN merge_update_clause WHEN NOT MATCHED THEN merge_insert_clause
        {
          auto* m = NewNode<TLz_MergeStmt>();
          WhenMatched(m, $1.token, $2.token, $3.token, $4.node);
          WhenNotMatched(m, $5.token, $6.token, $7.token, $8.token, $9.node);
          $$.node = m;
        }
    | WHEN NOT MATCHED THEN merge_insert_clause WHEN MATCHED THEN merge_update_clause
        {
          auto* m = NewNode<TLz_MergeStmt>();
          WhenNotMatched(m, $1.token, $2.token, $3.token, $4.token, $5.node);
          WhenMatched(m, $6.token, $7.token, $8.token, $9.node);
          m->MatchedFirst = false;
          $$.node = m;
        }
    | WHEN MATCHED THEN merge_update_clause
        {
          auto* m = NewNode<TLz_MergeStmt>();
          WhenMatched(m, $1.token, $2.token, $3.token, $4.node);
          $$.node = m;
        }
    | WHEN NOT MATCHED THEN merge_insert_clause
        {
          auto* m = NewNode<TLz_MergeStmt>();
          WhenNotMatched(m, $1.token, $2.token, $3.token, $4.token, $5.node);
          $$.node = m;
        }
    ;
// UPDATE SET list [DELETE [WHERE] condition]: slots UPDATE, SET, DELETE,
// WHERE, List1 the list, Node1 the condition.
merge_update_clause : UPDATE SET set_clause_list
                        { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, $2.token); SetList1(d, $3.list); $$.node = d; }
                    | UPDATE SET set_clause_list DELETE expression
                        {
                          auto* d = NewNode<TLz_DummyNode>();
                          d->SetSlots($1.token, $2.token, $4.token);
                          SetList1(d, $3.list);
                          d->Node1 = $5.node;
                          $$.node = d;
                        }
                    | UPDATE SET set_clause_list DELETE WHERE expression
                        {
                          auto* d = NewNode<TLz_DummyNode>();
                          d->SetSlots($1.token, $2.token, $4.token, $5.token);
                          SetList1(d, $3.list);
                          d->Node1 = $6.node;
                          $$.node = d;
                        }
                    ;
// INSERT ( columns ) VALUES ( values ): slots 1-6 the words, List1 the
// columns, Node6 the values (a VALUES row, as INSERT's).
merge_insert_clause : INSERT '(' select_list ')' VALUES '(' values_list ')'
                        {
                          auto* d = NewNode<TLz_DummyNode>();
                          d->SetSlots(Key($1.token), $2.token, $4.token, $5.token, $6.token, $8.token);
                          SetList1(d, $3.list);
                          d->SetNode6($7.list);
                          $$.node = d;
                        }
                    ;

// ---- CREATE TABLE -------------------------------------------------------------------------
// The table properties (cache, parallel or LOB storage) stand before or after
// the physical properties, or alone; TablePropertiesFirst keeps the order.
create_table_stmt
    : CREATE temporary_option TABLE qualified_name '(' relational_properties ')' on_commit_clause physical_properties_opt
        {
          TLz_CreateTableStmt* c = WithElements(CreateTable(this, $1.token, $2.option, $3.token, $4.name, $8.node), $5.token, $6.list, $7.token);
          c->PhysicalProperties = $9.node;
          $$.node = c;
        }
    | CREATE temporary_option TABLE qualified_name on_commit_clause physical_properties_opt table_properties_opt AS select_statement
        { $$.node = WithQuery(CreateTable(this, $1.token, $2.option, $3.token, $4.name, $5.node), $6.node, $7.node, $8.token, $9.node); }
    | CREATE temporary_option TABLE qualified_name '(' name_list ')' on_commit_clause physical_properties_opt table_properties_opt AS select_statement
        {
          TLz_CreateTableStmt* c = CreateTable(this, $1.token, $2.option, $3.token, $4.name, $8.node);
          Kws(c, $5.token, $7.token);
          c->ColumnNameList = $6.list;
          $$.node = WithQuery(c, $9.node, $10.node, $11.token, $12.node);
        }
    | CREATE temporary_option TABLE qualified_name '(' relational_properties ')' on_commit_clause physical_properties table_properties
        {
          TLz_CreateTableStmt* c = WithElements(CreateTable(this, $1.token, $2.option, $3.token, $4.name, $8.node), $5.token, $6.list, $7.token);
          c->PhysicalProperties = $9.node;
          c->TableProperties = $10.node;
          c->TablePropertiesFirst = 0;
          $$.node = c;
        }
    | CREATE temporary_option TABLE qualified_name '(' relational_properties ')' on_commit_clause table_properties physical_properties
        {
          TLz_CreateTableStmt* c = WithElements(CreateTable(this, $1.token, $2.option, $3.token, $4.name, $8.node), $5.token, $6.list, $7.token);
          c->PhysicalProperties = $10.node;
          c->TableProperties = $9.node;
          c->TablePropertiesFirst = 1;
          $$.node = c;
        }
    | CREATE temporary_option TABLE qualified_name '(' relational_properties ')' on_commit_clause table_properties
        {
          TLz_CreateTableStmt* c = WithElements(CreateTable(this, $1.token, $2.option, $3.token, $4.name, $8.node), $5.token, $6.list, $7.token);
          c->TableProperties = $9.node;
          c->TablePropertiesFirst = 1;
          $$.node = c;
        }
    ;
// An object table: the table and the type of its rows.
create_object_table_stmt : CREATE temporary_option TABLE qualified_name OF qualified_name
                             {
                               TLz_CreateTableStmt* c = CreateTable(this, $1.token, $2.option, $3.token, $4.name, nullptr);
                               c->OfToken = $5.token;
                               c->OfTypeName = $6.name;
                               $$.node = c;
                             }
                         ;
// IntValue1 the kind (TCreateTableSqlStatement::TemporaryKind), slots 1-2 the words.
temporary_option : TEMPORARY               { $$.option = Words(this, 1, $1.token); }
                 | TEMP                    { $$.option = Words(this, 2, $1.token); }
                 | LOCAL TEMPORARY         { $$.option = Words(this, 3, $1.token, $2.token); }
                 | LOCAL TEMP              { $$.option = Words(this, 4, $1.token, $2.token); }
                 | GLOBAL TEMPORARY        { $$.option = Words(this, 5, $1.token, $2.token); }
                 | GLOBAL TEMP             { $$.option = Words(this, 6, $1.token, $2.token); }
                 | %empty                  { $$.option = Words(this, 0); }
                 ;
// Slots 1-4 the words; the integer fields stay unset.
on_commit_clause : ON COMMIT DELETE ROWS
                     { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, Key($2.token), $3.token, $4.token); $$.node = d; }
                 | ON COMMIT PRESERVE ROWS
                     { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, Key($2.token), Key($3.token), $4.token); $$.node = d; }
                 | %empty  { $$.node = nullptr; }
                 ;
relational_properties : relational_property
                          { $$.list = NewList($1.node, true); }
                      | relational_properties ',' relational_property
                          { $$.list = Append(this, $1.list, $2.token, $3.node); }
                      ;
relational_property : column_definition       { $$.node = $1.node; }
                    | out_of_line_constraint  { $$.node = $1.node; }
                    ;
column_definition : column_name type_name column_constraint_list
                      { $$.node = ColumnDef(this, $1.token, $2.type, $3.list); }
                  | column_name column_constraint_list
                      { $$.node = ColumnDef(this, $1.token, nullptr, $2.list); }
                  | column_name type_name
                      { $$.node = ColumnDef(this, $1.token, $2.type, nullptr); }
                  ;
column_name : identifier  { $$ = $1; }
            | TYPE        { $$ = $1; Name($1.token); }
            ;
column_constraint_list : column_constraint                         { $$.list = NewList($1.node, true); }
                       | column_constraint_list column_constraint  { $$.list = AppendToList($1.list, $2.node, true); }
                       ;
column_constraint : CONSTRAINT simple_name constraint_body constraint_state
                      { $$.node = Named($3.node, $1.token, $2.token, $4.node); }
                  | constraint_body constraint_state
                      { $$.node = Named($1.node, nullptr, nullptr, $2.node); }
                  | inline_constraint
                      { $$.node = $1.node; }
                  ;
inline_constraint : CONSTRAINT simple_name constraint_body
                      { $$.node = Named($3.node, $1.token, $2.token, nullptr); }
                  | constraint_body
                      { $$.node = Named($1.node, nullptr, nullptr, nullptr); }
                  ;
constraint_body : NOT NULL
                    { TLzConstraint* c = Constraint(this, kConstraintNotNull, false); c->NotToken = $1.token; c->NullToken = $2.token; $$.node = c; }
                | NULL
                    { TLzConstraint* c = Constraint(this, kConstraintNull, false); c->NullToken = $1.token; $$.node = c; }
                | UNIQUE
                    { TLzConstraint* c = Constraint(this, kConstraintUnique, false); c->UniqueToken = $1.token; $$.node = c; }
                | PRIMARY KEY
                    { TLzConstraint* c = Constraint(this, kConstraintPrimaryKey, false); c->PrimaryToken = $1.token; c->KeyToken = Key($2.token); $$.node = c; }
                | CHECK '(' expression ')'
                    { $$.node = CheckConstraint(this, false, $1.token, $2.token, $3.node, $4.token); }
                | DEFAULT default_expression
                    { TLzConstraint* c = Constraint(this, kConstraintDefault, false); c->DefaultToken = $1.token; c->Expression = $2.node; $$.node = c; }
                | REFERENCES qualified_name referenced_columns_opt match_option referential_actions
                    { $$.node = WithReferences(Constraint(this, kConstraintReferences, false), References(this, $1.token, $2.name, $3.option, $4.option, $5.option)); }
                ;
check_constraint_body : CHECK '(' expression ')'
                          { $$.node = CheckConstraint(this, true, $1.token, $2.token, $3.node, $4.token); }
                      ;
key_constraint_body : UNIQUE '(' qualified_name_list ')'
                        { $$.node = KeyConstraint(this, kConstraintUnique, $1.token, nullptr, $2.token, $3.list, $4.token); }
                    | PRIMARY KEY '(' qualified_name_list ')'
                        { $$.node = KeyConstraint(this, kConstraintPrimaryKey, $1.token, $2.token, $3.token, $4.list, $5.token); }
                    | FOREIGN KEY '(' qualified_name_list ')'
                        { $$.node = WithReferences(KeyConstraint(this, kConstraintForeignKey, $1.token, $2.token, $3.token, $4.list, $5.token), nullptr); }
                    | FOREIGN KEY '(' qualified_name_list ')' REFERENCES qualified_name referenced_columns_opt match_option referential_actions
                        {
                          TLzConstraint* c = KeyConstraint(this, kConstraintForeignKey, $1.token, $2.token, $3.token, $4.list, $5.token);
                          $$.node = WithReferences(c, References(this, $6.token, $7.name, $8.option, $9.option, $10.option));
                        }
                    ;
out_of_line_constraint : out_of_line_check_constraint  { $$ = $1; }
                       | out_of_line_key_constraint    { $$ = $1; }
                       ;
out_of_line_check_constraint : CONSTRAINT simple_name check_constraint_body constraint_state
                                 { $$.node = Named($3.node, $1.token, $2.token, $4.node); }
                             | check_constraint_body constraint_state
                                 { $$.node = Named($1.node, nullptr, nullptr, $2.node); }
                             | check_constraint_body
                                 { $$.node = Named($1.node, nullptr, nullptr, nullptr); }
                             | CONSTRAINT simple_name check_constraint_body
                                 { $$.node = Named($3.node, $1.token, $2.token, nullptr); }
                             ;
out_of_line_key_constraint : CONSTRAINT simple_name key_constraint_body constraint_state
                               { $$.node = Named($3.node, $1.token, $2.token, $4.node); }
                           | key_constraint_body constraint_state
                               { $$.node = Named($1.node, nullptr, nullptr, $2.node); }
                           | key_constraint_body
                               { $$.node = Named($1.node, nullptr, nullptr, nullptr); }
                           | CONSTRAINT simple_name key_constraint_body
                               { $$.node = Named($3.node, $1.token, $2.token, nullptr); }
                           ;
// IntValue1 the MATCH kind, slots 1-2 the words.
match_option : MATCH FULL     { $$.option = Words(this, 1, $1.token, $2.token); }
             | MATCH PARTIAL  { $$.option = Words(this, 2, $1.token, $2.token); }
             | %empty         { $$.option = Words(this, 0); }
             ;
// IntValue1 the action's kind, slots 1-2 its words; ON DELETE or ON UPDATE
// go into slots 3-4.
referential_action : NO ACTION    { $$.option = Words(this, 0, $1.token, $2.token); }
                   | RESTRICT     { $$.option = Words(this, 1, $1.token); }
                   | CASCADE      { $$.option = Words(this, 2, $1.token); }
                   | SET NULL     { $$.option = Words(this, 3, $1.token, $2.token); }
                   | SET DEFAULT  { $$.option = Words(this, 4, $1.token, $2.token); }
                   ;
on_delete_clause : ON DELETE referential_action  { $$.option = OnAction($3.option, $1.token, $2.token); } ;
on_update_clause : ON UPDATE referential_action  { $$.option = OnAction($3.option, $1.token, $2.token); } ;
referential_actions : on_delete_clause                   { $$.option = Actions(this, 1, $1.option, nullptr); }
                    | on_update_clause                   { $$.option = Actions(this, 2, $1.option, nullptr); }
                    | on_delete_clause on_update_clause  { $$.option = Actions(this, 3, $1.option, $2.option); }
                    | on_update_clause on_delete_clause  { $$.option = Actions(this, 3, $1.option, $2.option); }
                    | %empty                             { $$.option = Actions(this, 0, nullptr, nullptr); }
                    ;
constraint_state : constraint_state_list
                     { auto* s = NewNode<_TOracleConstraintState>(); s->Items = $1.list; $$.node = s; }
                 ;
constraint_state_list : constraint_state_item                        { $$.list = NewList($1.node, true); }
                      | constraint_state_list constraint_state_item  { $$.list = AppendToList($1.list, $2.node, true); }
                      ;
// NOT before DEFERRABLE arrives as a code of its own from the tokenizing
// pass; without that pass NOT DEFERRABLE is NOT NULL gone wrong.
constraint_state_item : DEFERRABLE
                          { auto* i = StateItem(this); i->DeferrableToken = Key($1.token); $$.node = i; }
                      | INITIALLY DEFERRED
                          { auto* i = StateItem(this); i->QualifierToken = Key($1.token); i->DeferrableToken = Key($2.token); $$.node = i; }
                      | NOT_DEFERRABLE DEFERRABLE
                          { auto* i = StateItem(this); i->QualifierToken = $1.token; i->DeferrableToken = Key($2.token); $$.node = i; }
                      | INITIALLY IMMEDIATE
                          { auto* i = StateItem(this); i->InitiallyToken = Key($1.token); i->ImmediateToken = $2.token; $$.node = i; }
                      | RELY
                          { auto* i = StateItem(this); i->RelyToken = Key($1.token); $$.node = i; }
                      | NORELY
                          { auto* i = StateItem(this); i->NoRelyToken = Key($1.token); $$.node = i; }
                      | enable_or_disable
                          { auto* i = StateItem(this); i->EnableToken = $1.token; $$.node = i; }
                      | VALIDATE
                          { auto* i = StateItem(this); i->ValidateToken = $1.token; $$.node = i; }
                      | NOVALIDATE
                          { auto* i = StateItem(this); i->NoValidateToken = Key($1.token); $$.node = i; }
                      | exceptions_clause
                          { auto* i = StateItem(this); i->ExceptionsClause = lz_cast<_TOracleExceptionsClause>($1.node); $$.node = i; }
                      | using_index_clause
                          { auto* i = StateItem(this); i->UsingIndexClause = lz_cast<_TOracleUsingIndexClause>($1.node); $$.node = i; }
                      ;
enable_or_disable : ENABLE | DISABLE ;
// USING INDEX with an existing index's name, a nested CREATE INDEX, index
// properties, alone, or USING NO INDEX.
using_index_clause : USING INDEX qualified_name
                       { auto* u = NewNode<_TOracleUsingIndexClause>(); u->UsingToken = $1.token; u->IndexToken = $2.token; u->IndexName = $3.name; $$.node = u; }
                   | USING INDEX '(' create_index_stmt ')'
                       {
                         auto* u = NewNode<_TOracleUsingIndexClause>();
                         u->UsingToken = $1.token; u->IndexToken = $2.token;
                         u->LeftParenToken = $3.token; u->CreateIndexNode = $4.node; u->RightParenToken = $5.token;
                         $$.node = u;
                       }
                   | USING INDEX index_properties
                       { auto* u = NewNode<_TOracleUsingIndexClause>(); u->UsingToken = $1.token; u->IndexToken = $2.token; u->IndexProperties = $3.node; $$.node = u; }
                   | USING NO INDEX
                       { auto* u = NewNode<_TOracleUsingIndexClause>(); u->UsingToken = $1.token; u->NoToken = Key($2.token); u->IndexToken = $3.token; $$.node = u; }
                   | USING INDEX
                       { auto* u = NewNode<_TOracleUsingIndexClause>(); u->UsingToken = $1.token; u->IndexToken = $2.token; $$.node = u; }
                   ;
exceptions_clause : EXCEPTIONS INTO qualified_name
                      { auto* e = NewNode<_TOracleExceptionsClause>(); e->ExceptionsToken = $1.token; e->IntoToken = $2.token; e->TableName = $3.name; $$.node = e; }
                  ;

// Table properties: one cache option, one parallel clause or one run of LOB
// storage clauses.
table_properties : cache_option
                     { auto* t = NewNode<_TOracleCreate_table_properties>(); t->CacheToken = $1.token; $$.node = t; }
                 | parallel_clause
                     { auto* t = NewNode<_TOracleCreate_table_properties>(); t->ParallelClause = lz_cast<_TOracleParallel_clause>($1.node); $$.node = t; }
                 | column_properties_list
                     { auto* t = NewNode<_TOracleCreate_table_properties>(); t->ColumnProperties = $1.list; $$.node = t; }
                 ;
table_properties_opt : table_properties  { $$.node = $1.node; }
                     | %empty            { $$.node = nullptr; }
                     ;
cache_option : CACHE | NOCACHE ;
column_properties_list : column_properties                         { $$.list = NewList($1.node, true); }
                       | column_properties_list column_properties  { $$.list = AppendToList($1.list, $2.node, true); }
                       ;
column_properties : lob_storage_clause
                      {
                        auto* c = NewNode<_TOraclecolumn_properties>();
                        c->Kind = kColumnPropertyLobStorage;
                        c->LobStorageClause = lz_cast<_TOracleLob_storage_clause>($1.node);
                        $$.node = c;
                      }
                  ;
lob_storage_clause
    : LOB '(' name_list ')' STORE AS '(' lob_storage_parameters ')'
        { $$.node = LobStorage(this, $1.token, $2.token, $3.list, $4.token, $5.token, $6.token, nullptr, $7.token, $8.node, $9.token); }
    | LOB '(' name_list ')' STORE AS identifier
        { $$.node = LobStorage(this, $1.token, $2.token, $3.list, $4.token, $5.token, $6.token, $7.token, nullptr, nullptr, nullptr); }
    | LOB '(' name_list ')' STORE AS identifier '(' lob_storage_parameters ')'
        { $$.node = LobStorage(this, $1.token, $2.token, $3.list, $4.token, $5.token, $6.token, $7.token, $8.token, $9.node, $10.token); }
    ;
lob_storage_parameters
    : TABLESPACE identifier                                      { $$.node = LobParameters(this, lspTablespace, $1.token, $2.token, nullptr, nullptr); }
    | TABLESPACE identifier lob_parameter_list                   { $$.node = LobParameters(this, lspTablespaceParameters, $1.token, $2.token, $3.list, nullptr); }
    | TABLESPACE identifier lob_parameter_list storage_clause    { $$.node = LobParameters(this, lspTablespaceParametersStorage, $1.token, $2.token, $3.list, $4.node); }
    | lob_parameter_list                                         { $$.node = LobParameters(this, lspParameters, nullptr, nullptr, $1.list, nullptr); }
    | lob_parameter_list storage_clause                          { $$.node = LobParameters(this, lspParametersStorage, nullptr, nullptr, $1.list, $2.node); }
    | storage_clause                                             { $$.node = LobParameters(this, lspStorage, nullptr, nullptr, nullptr, $1.node); }
    ;
lob_parameter_list : lob_parameter                     { $$.list = NewList($1.node, true); }
                   | lob_parameter_list lob_parameter  { $$.list = AppendToList($1.list, $2.node, true); }
                   ;
lob_parameter
    : ENABLE STORAGE IN ROW
        { auto* l = lz_cast<_TOracleLob_parameters_item>(LobParameter(this, lpkEnableStorageInRow)); l->EnableToken = $1.token; l->StorageToken = $2.token; l->InToken = $3.token; l->RowToken = $4.token; $$.node = l; }
    | DISABLE STORAGE IN ROW
        { auto* l = lz_cast<_TOracleLob_parameters_item>(LobParameter(this, lpkDisableStorageInRow)); l->DisableToken = $1.token; l->StorageToken = $2.token; l->InToken = $3.token; l->RowToken = $4.token; $$.node = l; }
    | CHUNK integer_literal
        { auto* l = lz_cast<_TOracleLob_parameters_item>(LobParameter(this, lpkChunk)); l->ChunkToken = Key($1.token); l->ChunkValueToken = $2.token; $$.node = l; }
    | PCTVERSION integer_literal
        { auto* l = lz_cast<_TOracleLob_parameters_item>(LobParameter(this, lpkPctversion)); l->PctversionToken = Key($1.token); l->PctversionValueToken = $2.token; $$.node = l; }
    | FREEPOOLS integer_literal
        { auto* l = lz_cast<_TOracleLob_parameters_item>(LobParameter(this, lpkFreepools)); l->FreepoolsToken = Key($1.token); l->FreepoolsValueToken = $2.token; $$.node = l; }
    | NOCACHE
        { auto* l = lz_cast<_TOracleLob_parameters_item>(LobParameter(this, lpkNocache)); l->NocacheToken = $1.token; $$.node = l; }
    | CACHE
        { auto* l = lz_cast<_TOracleLob_parameters_item>(LobParameter(this, lpkCache)); l->CacheToken = $1.token; $$.node = l; }
    ;

// ---- physical properties and attributes
physical_properties
    : segment_attributes_clause                                        { $$.node = Physical(this, nullptr, nullptr, $1.node); }
    | ORGANIZATION HEAP                                                { $$.node = Physical(this, $1.token, $2.token, nullptr); }
    | ORGANIZATION HEAP segment_attributes_clause                      { $$.node = Physical(this, $1.token, $2.token, $3.node); }
    | ORGANIZATION INDEX index_org_table_clause_opt
        { auto* p = Physical(this, $1.token, $2.token, nullptr); p->IndexOrgTableClause = $3.node; $$.node = p; }
    | ORGANIZATION INDEX segment_attributes_clause index_org_table_clause_opt
        { auto* p = Physical(this, $1.token, $2.token, $3.node); p->IndexOrgTableClause = $4.node; $$.node = p; }
    | ORGANIZATION EXTERNAL external_table_clause
        { auto* p = Physical(this, $1.token, $2.token, nullptr); p->ExternalTableClause = $3.node; $$.node = p; }
    | CLUSTER identifier '(' name_list ')'
        {
          auto* p = Physical(this, nullptr, nullptr, nullptr);
          p->ClusterToken = $1.token; p->ClusterNameToken = $2.token;
          p->LeftParenToken = $3.token; p->ClusterColumns = $4.list; p->RightParenToken = $5.token;
          $$.node = p;
        }
    ;
physical_properties_opt : physical_properties  { $$.node = $1.node; }
                        | %empty               { $$.node = nullptr; }
                        ;
segment_attributes_clause : segment_attribute_list  { $$.node = Segment(this, $1.list); } ;
segment_attribute_list : segment_attribute                         { $$.list = NewList($1.node, true); }
                       | segment_attribute_list segment_attribute  { $$.list = AppendToList($1.list, $2.node, true); }
                       ;
segment_attribute
    : physical_attributes_clause
        { auto* s = NewNode<_TOracleSegment_attributes_clause_item>(); s->PhysicalAttributes = lz_cast<_TOraclePhysical_attributes_clause>($1.node); $$.node = s; }
    | TABLESPACE identifier
        { auto* s = NewNode<_TOracleSegment_attributes_clause_item>(); s->TablespaceToken = $1.token; s->TablespaceNameToken = $2.token; $$.node = s; }
    | logging_clause
        { auto* s = NewNode<_TOracleSegment_attributes_clause_item>(); s->LoggingClause = lz_cast<_TOracleLoggingClause>($1.node); $$.node = s; }
    | table_compression
        { auto* s = NewNode<_TOracleSegment_attributes_clause_item>(); s->CompressionClause = lz_cast<_TOracleKey_table_compression>($1.node); $$.node = s; }
    ;
logging_clause : logging_word
                   { auto* l = NewNode<_TOracleLoggingClause>(); l->LoggingToken = Key($1.token); $$.node = l; }
               ;
logging_word : LOGGING | NOLOGGING | FILESYSTEM_LIKE_LOGGING ;
physical_attributes_clause : physical_attribute_list
                               { auto* p = NewNode<_TOraclePhysical_attributes_clause>(); p->Items = $1.list; $$.node = p; }
                           ;
physical_attribute_list : physical_attribute                          { $$.list = NewList($1.node, true); }
                        | physical_attribute_list physical_attribute  { $$.list = AppendToList($1.list, $2.node, true); }
                        ;
physical_attribute
    : physical_attribute_word integer_literal
        { auto* p = NewNode<_TOraclePhysical_attributes_clause_item>(); p->KeywordToken = Key($1.token); p->ValueToken = $2.token; $$.node = p; }
    | storage_clause
        { auto* p = NewNode<_TOraclePhysical_attributes_clause_item>(); p->StorageClause = lz_cast<_TOracleStorageClause>($1.node); $$.node = p; }
    ;
physical_attribute_word : PCTFREE | PCTUSED | INITRANS | MAXTRANS ;
storage_clause : STORAGE '(' storage_item_list ')'
                   {
                     auto* s = NewNode<_TOracleStorageClause>();
                     s->StorageToken = $1.token; s->LeftParenToken = $2.token; s->Items = $3.list; s->RightParenToken = $4.token;
                     $$.node = s;
                   }
               ;
storage_item_list : storage_item                    { $$.list = NewList($1.node, true); }
                  | storage_item_list storage_item  { $$.list = AppendToList($1.list, $2.node, true); }
                  ;
// IntValue1 the code of the item's first word (FREELIST GROUPS counts as
// FREELISTS), slots 1-3 the words. A size unit or UNLIMITED must be a plain
// identifier token.
storage_item
    : INITIAL integer_literal                    { $$.node = StorageItem(oracle::TK_INITIAL, this, $1.token, $2.token); }
    | INITIAL integer_literal IDENT_TOKEN        { $$.node = StorageItem(oracle::TK_INITIAL, this, $1.token, $2.token, $3.token); }
    | NEXT integer_literal                       { $$.node = StorageItem(oracle::TK_NEXT, this, $1.token, $2.token); }
    | NEXT integer_literal IDENT_TOKEN           { $$.node = StorageItem(oracle::TK_NEXT, this, $1.token, $2.token, $3.token); }
    | MINEXTENTS integer_literal                 { $$.node = StorageItem(oracle::TK_MINEXTENTS, this, $1.token, $2.token); }
    | MAXEXTENTS integer_literal                 { $$.node = StorageItem(oracle::TK_MAXEXTENTS, this, $1.token, $2.token); }
    | MAXEXTENTS IDENT_TOKEN                     { $$.node = StorageItem(oracle::TK_MAXEXTENTS, this, $1.token, $2.token); }
    | PCTINCREASE integer_literal                { $$.node = StorageItem(oracle::TK_PCTINCREASE, this, $1.token, $2.token); }
    | FREELISTS integer_literal                  { $$.node = StorageItem(oracle::TK_FREELISTS, this, $1.token, $2.token); }
    | FREELIST GROUPS integer_literal            { $$.node = StorageItem(oracle::TK_FREELISTS, this, $1.token, $2.token, $3.token); }
    | OPTIMAL                                    { $$.node = StorageItem(oracle::TK_OPTIMAL, this, $1.token); }
    | OPTIMAL NULL                               { $$.node = StorageItem(oracle::TK_OPTIMAL, this, $1.token, $2.token); }
    | OPTIMAL integer_literal                    { $$.node = StorageItem(oracle::TK_OPTIMAL, this, $1.token, $2.token); }
    | OPTIMAL integer_literal IDENT_TOKEN        { $$.node = StorageItem(oracle::TK_OPTIMAL, this, $1.token, $2.token, $3.token); }
    | BUFFER_POOL KEEP                           { $$.node = StorageItem(oracle::TK_BUFFER_POOL, this, $1.token, $2.token); }
    | BUFFER_POOL RECYCLE                        { $$.node = StorageItem(oracle::TK_BUFFER_POOL, this, $1.token, $2.token); }
    | BUFFER_POOL DEFAULT                        { $$.node = StorageItem(oracle::TK_BUFFER_POOL, this, $1.token, $2.token); }
    | ENCRYPT                                    { $$.node = StorageItem(oracle::TK_ENCRYPT, this, $1.token); }
    ;

// ---- index-organized and external tables
index_org_table_clause_opt : index_org_table_clause  { $$.node = $1.node; }
                           | %empty                  { $$.node = nullptr; }
                           ;
index_org_table_clause : index_org_table_item_list
                           { auto* c = NewNode<_TOracleIndex_org_table_clause>(); c->Items = $1.list; $$.node = c; }
                       ;
index_org_table_item_list : index_org_table_item                            { $$.list = NewList($1.node, true); }
                          | index_org_table_item_list index_org_table_item  { $$.list = AppendToList($1.list, $2.node, true); }
                          ;
index_org_table_item
    : PCTTHRESHOLD integer_literal
        { auto* i = NewNode<_TOracleIndex_org_table_clause_item>(); i->PctThresholdToken = Key($1.token); i->PctThresholdValueToken = $2.token; $$.node = i; }
    | mapping_table_clause
        { auto* i = NewNode<_TOracleIndex_org_table_clause_item>(); i->MappingTableClause = lz_cast<_TOracleMapping_table_clause>($1.node); $$.node = i; }
    | index_org_overflow_clause
        { auto* i = NewNode<_TOracleIndex_org_table_clause_item>(); i->OverflowClause = lz_cast<_TOracleIndex_org_overflow_clause>($1.node); $$.node = i; }
    ;
mapping_table_clause : MAPPING TABLE
                         { auto* m = NewNode<_TOracleMapping_table_clause>(); m->MappingToken = Key($1.token); m->TableToken = $2.token; $$.node = m; }
                     | NOMAPPING
                         { auto* m = NewNode<_TOracleMapping_table_clause>(); m->MappingToken = Key($1.token); $$.node = m; }
                     ;
index_org_overflow_clause
    : OVERFLOW                                                          { $$.node = Overflow(this, nullptr, nullptr, $1.token, nullptr); }
    | OVERFLOW segment_attributes_clause                                { $$.node = Overflow(this, nullptr, nullptr, $1.token, $2.node); }
    | INCLUDING identifier OVERFLOW                                     { $$.node = Overflow(this, $1.token, $2.token, $3.token, nullptr); }
    | INCLUDING identifier OVERFLOW segment_attributes_clause           { $$.node = Overflow(this, $1.token, $2.token, $3.token, $4.node); }
    ;
external_table_clause
    : '(' external_data_properties ')'
        { $$.node = External(this, $1.token, nullptr, nullptr, $2.node, $3.token, nullptr, nullptr, nullptr); }
    | '(' TYPE identifier external_data_properties ')'
        { $$.node = External(this, $1.token, $2.token, $3.token, $4.node, $5.token, nullptr, nullptr, nullptr); }
    | '(' external_data_properties ')' REJECT LIMIT reject_limit_value
        { $$.node = External(this, $1.token, nullptr, nullptr, $2.node, $3.token, $4.token, $5.token, $6.token); }
    | '(' TYPE identifier external_data_properties ')' REJECT LIMIT reject_limit_value
        { $$.node = External(this, $1.token, $2.token, $3.token, $4.node, $5.token, $6.token, $7.token, $8.token); }
    ;
reject_limit_value : integer_literal  { $$ = $1; }
                   | UNLIMITED        { $$ = $1; Key($1.token); }
                   ;
external_data_properties
    : DEFAULT DIRECTORY identifier LOCATION '(' location_list ')'
        { $$.node = Location(DataProperties(this, $1.token, $2.token, $3.token), $4.token, $5.token, $6.list, $7.token); }
    | DEFAULT DIRECTORY identifier ACCESS PARAMETERS '(' opaque_format_spec ')' LOCATION '(' location_list ')'
        {
          _TOracleExternal_data_properties* d = DataProperties(this, $1.token, $2.token, $3.token);
          d->AccessToken = $4.token; d->ParametersToken = Key($5.token);
          d->AccessLeftParenToken = $6.token;
          d->OpaqueFormatSpec = lz_cast<_TOracleOpaque_format_spec>($7.node);
          d->AccessRightParenToken = $8.token;
          $$.node = Location(d, $9.token, $10.token, $11.list, $12.token);
        }
    | DEFAULT DIRECTORY identifier ACCESS PARAMETERS USING CLOB select_statement LOCATION '(' location_list ')'
        {
          _TOracleExternal_data_properties* d = DataProperties(this, $1.token, $2.token, $3.token);
          d->AccessToken = $4.token; d->ParametersToken = Key($5.token);
          d->UsingToken = $6.token; d->ClobToken = Key($7.token); d->ClobQuery = $8.node;
          $$.node = Location(d, $9.token, $10.token, $11.list, $12.token);
        }
    ;
// Reduced as soon as the "(" is shifted, before any lookahead is read: the
// access parameters are any text with balanced parentheses, kept as their
// significant tokens up to the ")" that closes the clause.
opaque_format_spec : %empty
                       {
                         auto* o = NewNode<_TOracleOpaque_format_spec>();
                         CollectRawTokens(&o->RawTokens);
                         $$.node = o;
                       }
                   ;
location_list : location_specifier                    { $$.list = NewList($1.node, true); }
              | location_list ',' location_specifier  { $$.list = Append(this, $1.list, $2.token, $3.node); }
              ;
location_specifier : identifier ':' string_literal
                       { auto* l = NewNode<_TOracleDirectory_location>(); l->DirectoryNameToken = $1.token; l->ColonToken = $2.token; l->LocationStringToken = $3.token; $$.node = l; }
                   | string_literal
                       { auto* l = NewNode<_TOracleDirectory_location>(); l->LocationStringToken = $1.token; $$.node = l; }
                   ;

// ---- compression and parallel clauses
// FOR before ALL or DIRECT_LOAD arrives as a code of its own from the
// tokenizing pass; without it COMPRESS stands alone and FOR is an error.
table_compression : COMPRESS                                 { $$.node = Compression(this, $1.token, nullptr, nullptr, nullptr, nullptr); }
                  | NOCOMPRESS                               { $$.node = Compression(this, $1.token, nullptr, nullptr, nullptr, nullptr); }
                  | COMPRESS integer_literal                 { $$.node = Compression(this, $1.token, $2.token, nullptr, nullptr, nullptr); }
                  | COMPRESS FOR_ALL ALL OPERATIONS          { $$.node = Compression(this, $1.token, nullptr, $2.token, $3.token, $4.token); }
                  | COMPRESS FOR_ALL DIRECT_LOAD OPERATIONS  { $$.node = Compression(this, $1.token, nullptr, $2.token, $3.token, $4.token); }
                  ;
parallel_clause_opt : parallel_clause  { $$.node = $1.node; }
                    | %empty           { $$.node = nullptr; }
                    ;
parallel_clause : PARALLEL                  { $$.node = Parallel(this, $1.token, nullptr); }
                | PARALLEL integer_literal  { $$.node = Parallel(this, $1.token, $2.token); }
                | NOPARALLEL                { $$.node = Parallel(this, $1.token, nullptr); }
                ;

// ---- CREATE INDEX -------------------------------------------------------------------------
create_index_stmt
    : CREATE index_kind_option INDEX qualified_name ON qualified_name '(' index_column_list ')' index_properties_opt
        {
          auto* c = NewNode<TLz_CreateIndexSqlStatement>();
          auto* kind = KindCast<TLz_DummyNode>($2.option);
          c->IndexKind = static_cast<uint8_t>(kind->IntValue1);
          c->UniqueToken = SlotToken(kind, 1);
          c->CreateToken = $1.token; c->IndexToken = $3.token; c->IndexName = $4.name;
          c->OnToken = $5.token; c->TableName = $6.name;
          c->LeftParen = $7.token; c->ColumnList = $8.list; c->RightParen = $9.token;
          c->OracleIndexOption = $10.node;
          $$.node = c;
        }
    ;
// IntValue1 the index kind, Slot1 its word.
index_kind_option : UNIQUE   { $$.option = Words(this, 1, $1.token); }
                  | BITMAP   { $$.option = Words(this, 2, $1.token); }
                  | %empty   { $$.option = Words(this, 0); }
                  ;
index_column_list : index_column                        { $$.list = NewList($1.option, true); }
                  | index_column_list ',' index_column  { $$.list = Append(this, $1.list, $2.token, $3.option); }
                  ;
// IntValue1 0 plain, 1 ASC, 2 DESC; Node1 the expression, Slot1 the word.
index_column : value_expression       { auto* d = Words(this, 0); d->Node1 = $1.node; $$.option = d; }
             | value_expression ASC   { auto* d = Words(this, 1, $2.token); d->Node1 = $1.node; $$.option = d; }
             | value_expression DESC  { auto* d = Words(this, 2, $2.token); d->Node1 = $1.node; $$.option = d; }
             ;
index_properties_opt : index_properties  { $$.node = $1.node; }
                     | %empty            { $$.node = nullptr; }
                     ;
index_properties : INDEXTYPE IS domain_index_clause
                     {
                       auto* p = NewNode<_TOracleIndexProperties>();
                       p->IndextypeToken = Key($1.token); p->IsToken = $2.token; p->DomainIndexClause = $3.node;
                       $$.node = p;
                     }
                 | index_property_list
                     { auto* p = NewNode<_TOracleIndexProperties>(); p->Clauses = $1.list; $$.node = p; }
                 ;
index_property_list : global_partitioned_index                   { $$.list = NewList($1.node, true); }
                    | local_partitioned_index                    { $$.list = NewList($1.node, true); }
                    | index_attributes                           { $$.list = NewList($1.node, true); }
                    | global_partitioned_index index_attributes  { $$.list = AppendToList(NewList($1.node, true), $2.node, true); }
                    | local_partitioned_index index_attributes   { $$.list = AppendToList(NewList($1.node, true), $2.node, true); }
                    | index_attributes global_partitioned_index  { $$.list = AppendToList(NewList($1.node, true), $2.node, true); }
                    | index_attributes local_partitioned_index   { $$.list = AppendToList(NewList($1.node, true), $2.node, true); }
                    ;
index_attributes : index_attribute_list
                     { auto* a = NewNode<_TOracleIndexAttributes>(); a->Items = $1.list; $$.node = a; }
                 ;
index_attribute_list : index_attribute                       { $$.list = NewList($1.node, true); }
                     | index_attribute_list index_attribute  { $$.list = AppendToList($1.list, $2.node, true); }
                     ;
index_attribute
    : physical_attributes_clause
        { auto* a = NewNode<_TOracleIndexAttribute>(); a->PhysicalAttributes = lz_cast<_TOraclePhysical_attributes_clause>($1.node); $$.node = a; }
    | logging_clause
        { auto* a = NewNode<_TOracleIndexAttribute>(); a->LoggingClause = lz_cast<_TOracleLoggingClause>($1.node); $$.node = a; }
    | TABLESPACE identifier
        { auto* a = NewNode<_TOracleIndexAttribute>(); a->TablespaceToken = $1.token; a->TablespaceNameToken = $2.token; $$.node = a; }
    | table_compression
        { auto* a = NewNode<_TOracleIndexAttribute>(); a->CompressionClause = lz_cast<_TOracleKey_table_compression>($1.node); $$.node = a; }
    | index_attribute_word
        { auto* a = NewNode<_TOracleIndexAttribute>(); a->KeywordToken = Key($1.token); $$.node = a; }
    | parallel_clause
        { auto* a = NewNode<_TOracleIndexAttribute>(); a->ParallelClause = $1.node; $$.node = a; }
    ;
index_attribute_word : ONLINE | SORT | NOSORT | REVERSE | VISIBLE | INVISIBLE ;
local_partitioned_index
    : LOCAL
        { auto* l = NewNode<_TOracleLocal_partitioned_index>(); l->LocalToken = Key($1.token); $$.node = l; }
    | LOCAL on_range_partitioned_table
        {
          auto* l = NewNode<_TOracleLocal_partitioned_index>();
          l->LocalToken = Key($1.token); l->OnRangePartitions = lz_cast<_TOracleOn_range_partitioned_table>($2.node);
          $$.node = l;
        }
    | LOCAL on_hash_partitioned_table
        {
          auto* l = NewNode<_TOracleLocal_partitioned_index>();
          l->LocalToken = Key($1.token); l->OnHashPartitions = lz_cast<_TOracleOn_hash_partitioned_table>($2.node);
          $$.node = l;
        }
    ;
on_range_partitioned_table : '(' index_partition_list ')'
                               {
                                 auto* r = NewNode<_TOracleOn_range_partitioned_table>();
                                 r->LeftParenToken = $1.token; r->Partitions = $2.list; r->RightParenToken = $3.token;
                                 $$.node = r;
                               }
                           ;
index_partition_list : index_partition                           { $$.list = NewList($1.node, true); }
                     | index_partition_list ',' index_partition  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                     ;
index_partition
    : PARTITION index_subpartition_clause_opt
        { $$.node = IndexPartition(this, $1.token, nullptr, nullptr, $2.node); }
    | PARTITION index_partition_attributes index_subpartition_clause_opt
        { $$.node = IndexPartition(this, $1.token, nullptr, $2.list, $3.node); }
    | PARTITION identifier index_subpartition_clause_opt
        { $$.node = IndexPartition(this, $1.token, $2.token, nullptr, $3.node); }
    | PARTITION identifier index_partition_attributes index_subpartition_clause_opt
        { $$.node = IndexPartition(this, $1.token, $2.token, $3.list, $4.node); }
    ;
index_partition_attributes : segment_attributes_clause  { $$.list = NewList($1.node, true); } ;
on_hash_partitioned_table
    : store_in_clause
        { auto* h = NewNode<_TOracleOn_hash_partitioned_table>(); h->StoreInClause = lz_cast<_TOracleStoreintablespace>($1.node); $$.node = h; }
    | store_in_clause '(' index_partition_list ')'
        {
          auto* h = NewNode<_TOracleOn_hash_partitioned_table>();
          h->StoreInClause = lz_cast<_TOracleStoreintablespace>($1.node);
          h->LeftParenToken = $2.token; h->Partitions = $3.list; h->RightParenToken = $4.token;
          $$.node = h;
        }
    ;
index_subpartition_clause_opt : index_subpartition_clause  { $$.node = $1.node; }
                              | %empty                     { $$.node = nullptr; }
                              ;
index_subpartition_clause
    : store_in_clause
        { auto* c = NewNode<_TOracleIndex_subpartition_clause>(); c->StoreInClause = lz_cast<_TOracleStoreintablespace>($1.node); $$.node = c; }
    | '(' index_subpartition_list ')'
        {
          auto* c = NewNode<_TOracleIndex_subpartition_clause>();
          c->LeftParenToken = $1.token; c->Subpartitions = $2.list; c->RightParenToken = $3.token;
          $$.node = c;
        }
    ;
index_subpartition_list : index_subpartition                              { $$.list = NewList($1.node, true); }
                        | index_subpartition_list ',' index_subpartition  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                        ;
index_subpartition : SUBPARTITION partition_name_opt subpartition_tablespace_opt subpartition_compression_opt
                       {
                         auto* i = NewNode<_TOracleOn_index_subpartition_clause_item>();
                         i->SubpartitionToken = Key($1.token); i->NameToken = $2.token;
                         if ($3.node != nullptr) {
                           auto* t = KindCast<TLz_DummyNode>($3.node);
                           i->TablespaceToken = SlotToken(t, 1); i->TablespaceNameToken = SlotToken(t, 2);
                         }
                         if ($4.node != nullptr) i->CompressionClause = lz_cast<_TOracleKey_table_compression>($4.node);
                         $$.node = i;
                       }
                   ;
// Slot1 TABLESPACE, Slot2 the name.
subpartition_tablespace_opt : TABLESPACE identifier  { $$.node = Tokens5(this, $1.token, $2.token, nullptr, nullptr, nullptr); }
                            | %empty                 { $$.node = nullptr; }
                            ;
subpartition_compression_opt : table_compression  { $$.node = $1.node; }
                             | %empty             { $$.node = nullptr; }
                             ;
store_in_clause : STORE IN '(' name_list ')'
                    {
                      auto* s = NewNode<_TOracleStoreintablespace>();
                      s->StoreToken = Key($1.token); s->InToken = $2.token;
                      s->LeftParenToken = $3.token; s->Tablespaces = $4.list; s->RightParenToken = $5.token;
                      $$.node = s;
                    }
                ;
global_partitioned_index
    : GLOBAL PARTITION BY RANGE '(' qualified_name_list ')' '(' index_partitioning_clause ')'
        {
          auto* g = NewNode<_TOracleGlobal_partitioned_index>();
          g->GlobalToken = Key($1.token); g->PartitionToken = Key($2.token); g->ByToken = Key($3.token);
          g->RangeToken = Key($4.token); g->LeftParenToken = $5.token; g->Columns = $6.list;
          g->RightParenToken = $7.token; g->PartitionsLeftParenToken = $8.token;
          g->PartitionClause = lz_cast<_TOracleIndex_partitioning_clause>($9.node);
          g->PartitionsRightParenToken = $10.token;
          $$.node = g;
        }
    ;
index_partitioning_clause
    : PARTITION partition_name_opt VALUES LESS THAN partition_bound_list segment_attributes_opt
        {
          auto* c = NewNode<_TOracleIndex_partitioning_clause>();
          c->PartitionToken = Key($1.token); c->NameToken = $2.token; c->ValuesToken = $3.token;
          c->LessToken = Key($4.token); c->ThanToken = Key($5.token); c->BoundValues = $6.list;
          if ($7.node != nullptr) c->SegmentAttributes = lz_cast<_TOracleSegment_attributes_clause>($7.node);
          $$.node = c;
        }
    ;
segment_attributes_opt : segment_attributes_clause  { $$.node = $1.node; }
                       | %empty                     { $$.node = nullptr; }
                       ;
// The indextype is one name: a schema-qualified one is a syntax error.
domain_index_clause
    : identifier local_domain_index_opt parallel_clause_opt
        { $$.node = DomainIndex(this, $1.token, $2.node, $3.node); }
    | identifier local_domain_index_opt parallel_clause_opt PARAMETERS '(' string_literal ')'
        {
          auto* d = DomainIndex(this, $1.token, $2.node, $3.node);
          d->ParametersToken = Key($4.token); d->LeftParenToken = $5.token;
          d->ParametersStringToken = $6.token; d->RightParenToken = $7.token;
          $$.node = d;
        }
    ;
local_domain_index_opt : local_domain_index_clause  { $$.node = $1.node; }
                       | %empty                     { $$.node = nullptr; }
                       ;
local_domain_index_clause
    : LOCAL
        { auto* l = NewNode<_TOracleLocal_domain_index_clause>(); l->LocalToken = Key($1.token); $$.node = l; }
    | LOCAL '(' partition_parameters_list ')'
        {
          auto* l = NewNode<_TOracleLocal_domain_index_clause>();
          l->LocalToken = Key($1.token); l->LeftParenToken = $2.token; l->Partitions = $3.list; l->RightParenToken = $4.token;
          $$.node = l;
        }
    ;
partition_parameters_list : partition_parameters                                { $$.list = NewList($1.node, true); }
                          | partition_parameters_list ',' partition_parameters  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                          ;
partition_parameters
    : PARTITION identifier
        { $$.node = PartitionParameters(this, $1.token, $2.token, nullptr, nullptr, nullptr, nullptr); }
    | PARTITION identifier PARAMETERS string_literal
        { $$.node = PartitionParameters(this, $1.token, $2.token, $3.token, nullptr, $4.token, nullptr); }
    | PARTITION identifier PARAMETERS '(' string_literal ')'
        { $$.node = PartitionParameters(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    ;

// ---- CREATE VIEW --------------------------------------------------------------------------
create_view_stmt
    : CREATE force_option VIEW qualified_name view_alias_clause_opt AS view_query subquery_restriction_opt
        { $$.node = CreateView(this, $1.token, nullptr, nullptr, $2.option, $3.token, $4.name, $5.node, $6.token, $7.node, $8.option); }
    | CREATE OR REPLACE force_option VIEW qualified_name view_alias_clause_opt AS view_query subquery_restriction_opt
        { $$.node = CreateView(this, $1.token, $2.token, $3.token, $4.option, $5.token, $6.name, $7.node, $8.token, $9.node, $10.option); }
    ;
// IntValue1 the force kind, Slot1 its word.
force_option : FORCE    { $$.option = Words(this, 1, $1.token); }
             | NOFORCE  { $$.option = Words(this, 2, $1.token); }
             | %empty   { $$.option = Words(this, 0); }
             ;
view_alias_clause_opt : view_alias_clause  { $$.node = $1.node; }
                      | %empty             { $$.node = nullptr; }
                      ;
view_alias_clause : '(' view_alias_item_list ')'
                      {
                        auto* a = NewNode<_TOracleViewAliasClause>();
                        a->LeftParenToken = $1.token; a->Items = $2.list; a->RightParenToken = $3.token;
                        $$.node = a;
                      }
                  ;
view_alias_item_list : view_alias_item                           { $$.list = NewList($1.node, true); }
                     | view_alias_item_list ',' view_alias_item  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                     ;
view_alias_item : identifier
                    { auto* i = NewNode<_TOracleViewAliasItem>(); i->AliasToken = $1.token; $$.node = i; }
                | identifier column_constraint_list
                    { auto* i = NewNode<_TOracleViewAliasItem>(); i->AliasToken = $1.token; i->Constraints = $2.list; $$.node = i; }
                | out_of_line_constraint
                    { auto* i = NewNode<_TOracleViewAliasItem>(); i->OutOfLineConstraint = $1.node; $$.node = i; }
                ;
// IntValue1 0 and no words without a restriction.
subquery_restriction_opt : subquery_restriction  { $$ = $1; }
                         | %empty                { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = 0; $$.option = d; }
                         ;

// ---- CREATE MATERIALIZED VIEW and its log -------------------------------------------------
create_mv_stmt
    : CREATE MATERIALIZED VIEW qualified_name view_alias_clause_opt of_type_clause_opt on_prebuilt_table_clause_opt
      physical_properties_opt mv_cache_build_clause using_index_clause_opt mv_refresh_clause_opt for_update_opt
      query_rewrite_opt AS select_statement
        {
          auto* m = NewNode<_TOracleCreateMaterializedViewStmt>();
          m->Fill($1.token, Key($2.token), $3.token, $4.name, $5.node, $6.node, $7.node, $8.node, $9.node,
                  $10.node, $11.node, $12.node, $13.node, $14.token, $15.node);
          $$.node = m;
        }
    ;
// Slot1 OF, Node1 the type name.
of_type_clause_opt : OF qualified_name  { auto* d = Tokens5(this, $1.token, nullptr, nullptr, nullptr, nullptr); d->Node1 = $2.name; $$.node = d; }
                   | %empty             { $$.node = nullptr; }
                   ;
// Slots 1-6 the words.
on_prebuilt_table_clause_opt
    : ON PREBUILT TABLE
        { $$.node = Tokens5(this, $1.token, Key($2.token), $3.token, nullptr, nullptr); }
    | ON PREBUILT TABLE WITH REDUCED PRECISION
        { auto* d = Tokens5(this, $1.token, Key($2.token), $3.token, $4.token, Key($5.token)); d->SetSlot(6, Key($6.token)); $$.node = d; }
    | ON PREBUILT TABLE WITHOUT REDUCED PRECISION
        { auto* d = Tokens5(this, $1.token, Key($2.token), $3.token, Key($4.token), Key($5.token)); d->SetSlot(6, Key($6.token)); $$.node = d; }
    | %empty
        { $$.node = nullptr; }
    ;
// Slot1 the cache word, Node1 the parallel clause, Node2 the build option;
// nil when all three are absent.
mv_cache_build_clause : cache_option_opt parallel_clause_opt build_clause_opt
                          {
                            if ($1.token == nullptr && $2.node == nullptr && $3.node == nullptr) {
                              $$.node = nullptr;
                            } else {
                              auto* d = Tokens5(this, Key($1.token), nullptr, nullptr, nullptr, nullptr);
                              d->Node1 = $2.node; d->Node2 = $3.node;
                              $$.node = d;
                            }
                          }
                      ;
cache_option_opt : cache_option  { $$ = $1; }
                 | %empty        { $$.token = nullptr; }
                 ;
build_clause_opt : BUILD IMMEDIATE  { $$.node = Tokens5(this, Key($1.token), Key($2.token), nullptr, nullptr, nullptr); }
                 | BUILD DEFERRED   { $$.node = Tokens5(this, Key($1.token), Key($2.token), nullptr, nullptr, nullptr); }
                 | %empty           { $$.node = nullptr; }
                 ;
mv_refresh_clause_opt : mv_refresh_clause  { $$.node = $1.node; }
                      | %empty             { $$.node = nullptr; }
                      ;
mv_refresh_clause : NEVER REFRESH
                      { auto* r = NewNode<_TOracleCreate_mv_refresh>(); r->NeverToken = Key($1.token); r->RefreshToken = Key($2.token); $$.node = r; }
                  | REFRESH mv_refresh_option_list
                      { auto* r = NewNode<_TOracleCreate_mv_refresh>(); r->RefreshToken = Key($1.token); r->RefreshOptions = $2.list; $$.node = r; }
                  ;
mv_refresh_option_list : mv_refresh_option                         { $$.list = NewList($1.node, true); }
                       | mv_refresh_option_list mv_refresh_option  { $$.list = AppendToList($1.list, $2.node, true); }
                       ;
mv_refresh_option
    : FAST            { auto* o = RefreshOption(this); o->FastToken = Key($1.token); $$.node = o; }
    | COMPLETE        { auto* o = RefreshOption(this); o->CompleteToken = Key($1.token); $$.node = o; }
    | FORCE           { auto* o = RefreshOption(this); o->ForceToken = Key($1.token); $$.node = o; }
    | ON DEMAND       { auto* o = RefreshOption(this); o->OnToken = $1.token; o->DemandToken = Key($2.token); $$.node = o; }
    | ON COMMIT       { auto* o = RefreshOption(this); o->OnToken = $1.token; o->CommitToken = Key($2.token); $$.node = o; }
    | START WITH expression
        { auto* o = RefreshOption(this); o->StartToken = $1.token; o->WithToken = $2.token; o->StartWithExpression = $3.node; $$.node = o; }
    | NEXT expression
        { auto* o = RefreshOption(this); o->NextToken = Key($1.token); o->NextExpression = $2.node; $$.node = o; }
    | WITH PRIMARY KEY
        { auto* o = RefreshOption(this); o->WithToken = $1.token; o->PrimaryToken = $2.token; o->KeyToken = Key($3.token); $$.node = o; }
    | WITH ROWID
        { auto* o = RefreshOption(this); o->WithToken = $1.token; o->RowidToken = Key($2.token); $$.node = o; }
    | USING mv_rollback_item_list
        { auto* o = RefreshOption(this); o->UsingToken = $1.token; o->RollbackItems = $2.list; $$.node = o; }
    ;
mv_rollback_item_list : mv_rollback_item                        { $$.list = NewList($1.node, true); }
                      | mv_rollback_item_list mv_rollback_item  { $$.list = AppendToList($1.list, $2.node, true); }
                      ;
// Slots 1-4 the words.
mv_rollback_item
    : DEFAULT ROLLBACK SEGMENT               { $$.node = Tokens5(this, $1.token, Key($2.token), $3.token, nullptr, nullptr); }
    | DEFAULT MASTER ROLLBACK SEGMENT        { $$.node = Tokens5(this, $1.token, Key($2.token), Key($3.token), $4.token, nullptr); }
    | DEFAULT LOCAL ROLLBACK SEGMENT         { $$.node = Tokens5(this, $1.token, Key($2.token), Key($3.token), $4.token, nullptr); }
    | ROLLBACK SEGMENT identifier            { $$.node = Tokens5(this, Key($1.token), $2.token, $3.token, nullptr, nullptr); }
    | MASTER ROLLBACK SEGMENT identifier     { $$.node = Tokens5(this, Key($1.token), Key($2.token), $3.token, $4.token, nullptr); }
    | LOCAL ROLLBACK SEGMENT identifier      { $$.node = Tokens5(this, Key($1.token), Key($2.token), $3.token, $4.token, nullptr); }
    | ENFORCED CONSTRAINTS                   { $$.node = Tokens5(this, Key($1.token), Key($2.token), nullptr, nullptr, nullptr); }
    | TRUSTED CONSTRAINTS                    { $$.node = Tokens5(this, Key($1.token), Key($2.token), nullptr, nullptr, nullptr); }
    ;
// Slots 1-2 FOR, UPDATE.
for_update_opt : FOR UPDATE  { $$.node = Tokens5(this, $1.token, $2.token, nullptr, nullptr, nullptr); }
               | %empty      { $$.node = nullptr; }
               ;
// Slots 1-3 the words.
query_rewrite_opt : enable_or_disable QUERY REWRITE  { $$.node = Tokens5(this, $1.token, Key($2.token), Key($3.token), nullptr, nullptr); }
                  | %empty                           { $$.node = nullptr; }
                  ;
create_mv_log_stmt
    : CREATE MATERIALIZED VIEW LOG ON qualified_name mv_log_options_opt parallel_clause_opt mv_log_with_clause_opt new_values_clause_opt
        {
          auto* m = NewNode<_TOracleCreateMaterializedViewLogStmt>();
          m->Fill($1.token, Key($2.token), $3.token, Key($4.token), $5.token, $6.name, $7.list, $8.node, $9.node, $10.node);
          $$.node = m;
        }
    ;
mv_log_options_opt : mv_log_option_list  { $$ = $1; }
                   | %empty              { $$.list = nullptr; }
                   ;
mv_log_option_list : mv_log_option                     { $$.list = NewList($1.node, true); }
                   | mv_log_option_list mv_log_option  { $$.list = AppendToList($1.list, $2.node, true); }
                   ;
mv_log_option
    : physical_attributes_clause
        { auto* o = NewNode<_TOracleCreatematerializedviewlog_option>(); o->PhysicalAttributes = $1.node; $$.node = o; }
    | logging_clause
        { auto* o = NewNode<_TOracleCreatematerializedviewlog_option>(); o->LoggingClause = $1.node; $$.node = o; }
    | TABLESPACE identifier
        { auto* o = NewNode<_TOracleCreatematerializedviewlog_option>(); o->TablespaceToken = $1.token; o->TablespaceNameToken = $2.token; $$.node = o; }
    | cache_option
        { auto* o = NewNode<_TOracleCreatematerializedviewlog_option>(); o->CacheToken = Key($1.token); $$.node = o; }
    ;
// Slot1 WITH, List1 the items.
mv_log_with_clause_opt : WITH mv_log_with_list
                           { auto* d = Tokens5(this, $1.token, nullptr, nullptr, nullptr, nullptr); SetList1(d, $2.list); $$.node = d; }
                       | %empty
                           { $$.node = nullptr; }
                       ;
// A "," before an item is that item's own leading comma.
mv_log_with_list : mv_log_with_option                       { $$.list = NewList($1.node, true); }
                 | mv_log_column_list                       { $$.list = NewList($1.node, true); }
                 | mv_log_with_list ',' mv_log_with_option
                     { lz_cast<_TOracleCreatematerializedviewlog_withoption>($3.node)->LeadingCommaToken = $2.token; $$.list = AppendToList($1.list, $3.node, true); }
                 | mv_log_with_list mv_log_column_list      { $$.list = AppendToList($1.list, $2.node, true); }
                 ;
mv_log_with_option
    : OBJECT ID   { auto* o = LogWithOption(this); o->ObjectToken = Key($1.token); o->IdToken = Key($2.token); $$.node = o; }
    | PRIMARY KEY { auto* o = LogWithOption(this); o->PrimaryToken = $1.token; o->KeyToken = Key($2.token); $$.node = o; }
    | ROWID       { auto* o = LogWithOption(this); o->RowidToken = Key($1.token); $$.node = o; }
    | SEQUENCE    { auto* o = LogWithOption(this); o->SequenceToken = Key($1.token); $$.node = o; }
    ;
mv_log_column_list : '(' name_list ')'
                       { auto* o = LogWithOption(this); o->LeftParenToken = $1.token; o->Columns = $2.list; o->RightParenToken = $3.token; $$.node = o; }
                   ;
// Slots 1-3 the words.
new_values_clause_opt : INCLUDING NEW VALUES  { $$.node = Tokens5(this, Key($1.token), Key($2.token), $3.token, nullptr, nullptr); }
                      | EXCLUDING NEW VALUES  { $$.node = Tokens5(this, Key($1.token), Key($2.token), $3.token, nullptr, nullptr); }
                      | %empty                { $$.node = nullptr; }
                      ;

// ---- CREATE SEQUENCE and CREATE SYNONYM ---------------------------------------------------
create_sequence_stmt : CREATE SEQUENCE qualified_name sequence_options_opt
                         {
                           auto* s = NewNode<_TOracleCreateSequenceStmt>();
                           s->CreateToken = $1.token; s->SequenceToken = Key($2.token); s->SequenceName = $3.name; s->Options = $4.list;
                           $$.node = s;
                         }
                     ;
sequence_options_opt : sequence_option_list  { $$ = $1; }
                     | %empty                { $$.list = nullptr; }
                     ;
sequence_option_list : sequence_option                       { $$.list = NewList($1.node, true); }
                     | sequence_option_list sequence_option  { $$.list = AppendToList($1.list, $2.node, true); }
                     ;
// Slot1 the first word, Slot2 the second one, Node1 the value.
sequence_option
    : INCREMENT BY sequence_number  { $$.node = SequenceOption(this, $1.token, $2.token, $3.node); }
    | START WITH sequence_number    { $$.node = SequenceOption(this, $1.token, $2.token, $3.node); }
    | sequence_value_word sequence_number  { $$.node = SequenceOption(this, $1.token, nullptr, $2.node); }
    | sequence_flag_word            { $$.node = SequenceOption(this, $1.token, nullptr, nullptr); }
    ;
sequence_value_word : MAXVALUE | MINVALUE | CACHE ;
sequence_flag_word : NOMAXVALUE | NOMINVALUE | CYCLE | NOCYCLE | NOCACHE | ORDER | NOORDER ;
sequence_number : integer_literal      { $$.node = NewConstExpr($1.token, kConstInteger); }
                | '+' integer_literal  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, NewConstExpr($2.token, kConstInteger)); }
                | '-' integer_literal  { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, NewConstExpr($2.token, kConstInteger)); }
                ;
create_synonym_stmt
    : CREATE public_opt SYNONYM qualified_name FOR qualified_name
        { $$.node = Synonym(this, $1.token, nullptr, nullptr, $2.token, $3.token, $4.name, $5.token, $6.name); }
    | CREATE OR REPLACE public_opt SYNONYM qualified_name FOR qualified_name
        { $$.node = Synonym(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.name, $7.token, $8.name); }
    ;
public_opt : PUBLIC  { $$ = $1; }
           | %empty  { $$.token = nullptr; }
           ;

// ---- DROP ---------------------------------------------------------------------------------
drop_table_stmt : DROP TABLE qualified_name
                    { $$.node = DropTable(this, $1.token, $2.token, $3.name, nullptr, nullptr, nullptr); }
                | DROP TABLE qualified_name CASCADE CONSTRAINTS
                    { $$.node = DropTable(this, $1.token, $2.token, $3.name, $4.token, $5.token, nullptr); }
                | DROP TABLE qualified_name CASCADE CONSTRAINTS PURGE
                    { $$.node = DropTable(this, $1.token, $2.token, $3.name, $4.token, $5.token, $6.token); }
                | DROP TABLE qualified_name PURGE
                    { $$.node = DropTable(this, $1.token, $2.token, $3.name, nullptr, nullptr, $4.token); }
                ;
drop_index_stmt : DROP INDEX qualified_name
                    { auto* d = NewNode<TLz_DropIndexSqlStatement>(); d->IndexName = $3.name; Kws(d, $1.token, $2.token); $$.node = d; }
                | DROP INDEX qualified_name FORCE
                    { auto* d = NewNode<TLz_DropIndexSqlStatement>(); d->IndexName = $3.name; d->OptionFlag = true; Kws(d, $1.token, $2.token, Key($4.token)); $$.node = d; }
                ;
drop_view_stmt : DROP VIEW qualified_name
                   { auto* d = NewNode<TLz_DropViewSqlStatement>(); d->ViewName = $3.name; Kws(d, $1.token, Key($2.token)); $$.node = d; }
               | DROP VIEW qualified_name CASCADE CONSTRAINTS
                   {
                     auto* d = NewNode<TLz_DropViewSqlStatement>();
                     d->ViewName = $3.name; d->OptionFlag = true;
                     Kws(d, $1.token, Key($2.token), $4.token, Key($5.token));
                     $$.node = d;
                   }
               ;
drop_sequence_stmt : DROP SEQUENCE dotted_name ;
drop_type_stmt : DROP TYPE dotted_name
               | DROP TYPE dotted_name FORCE
               | DROP TYPE dotted_name VALIDATE
               ;

// ---- ALTER TABLE --------------------------------------------------------------------------
// One run of table properties, or of column clauses, or one constraint
// clause, each with the ENABLE/DISABLE items after it; or those items alone.
alter_table_stmt
    : ALTER TABLE qualified_name alter_table_property_list enable_disable_clause_opt
        { $$.node = AlterTable(this, $1.token, $2.token, $3.name, $4.list, $5.node); }
    | ALTER TABLE qualified_name column_clause_list enable_disable_clause_opt
        { $$.node = AlterTable(this, $1.token, $2.token, $3.name, $4.list, $5.node); }
    | ALTER TABLE qualified_name constraint_clause enable_disable_clause_opt
        { $$.node = AlterTable(this, $1.token, $2.token, $3.name, NewList($4.node, true), $5.node); }
    | ALTER TABLE qualified_name enable_disable_clause
        { $$.node = AlterTable(this, $1.token, $2.token, $3.name, nullptr, $4.node); }
    ;
alter_table_property_list : alter_table_property                            { $$.list = NewList($1.node, true); }
                          | alter_table_property_list alter_table_property  { $$.list = AppendToList($1.list, $2.node, true); }
                          ;
alter_table_property
    : physical_attribute
        { auto* o = Option(this, atoOracleClause); o->OracleClause = $1.node; $$.node = o; }
    | logging_word
        { auto* o = Option(this, atoOracleTokenClause); o->OracleTokenClause = Tokens5(this, Key($1.token), nullptr, nullptr, nullptr, nullptr); $$.node = o; }
    | cache_option
        { auto* o = Option(this, atoOracleWords); o->SingleWord = Key($1.token); $$.node = o; }
    | monitoring_word
        { auto* o = Option(this, atoOracleWords); o->SecondSingleWord = Key($1.token); $$.node = o; }
    | RENAME TO identifier
        {
          auto* o = Option(this, atoOracleWords);
          o->TableRenameToken = $1.token; o->TableRenameToToken = $2.token; o->NewTableName = $3.token;
          $$.node = o;
        }
    | PARALLEL
        { auto* o = Option(this, atoOracleWords); o->FirstWord = Key($1.token); $$.node = o; }
    | PARALLEL integer_literal
        { auto* o = Option(this, atoOracleWords); o->FirstWord = Key($1.token); o->SecondWord = $2.token; $$.node = o; }
    | NOPARALLEL
        { auto* o = Option(this, atoOracleWords); o->FirstWord = Key($1.token); $$.node = o; }
    ;
monitoring_word : MONITORING | NOMONITORING ;
column_clause_list : column_clause                     { $$.list = NewList($1.node, true); }
                   | column_clause_list column_clause  { $$.list = AppendToList($1.list, $2.node, true); }
                   ;
column_clause : add_column_clause     { $$.node = $1.node; }
              | modify_column_clause  { $$.node = $1.node; }
              | drop_column_clause    { $$.node = $1.node; }
              | rename_column_clause  { $$.node = $1.node; }
              ;
add_column_clause
    : ADD '(' relational_properties ')'
        { $$.node = ColumnsOption(this, atoAddColumns, $1.token, $2.token, $3.list, $4.token); }
    | ADD column_definition
        { $$.node = ColumnsOption(this, atoAddColumns, $1.token, nullptr, NewList($2.node, true), nullptr); }
    ;
modify_column_clause
    : MODIFY '(' relational_properties ')'
        { $$.node = ColumnsOption(this, atoModifyColumns, $1.token, $2.token, $3.list, $4.token); }
    | MODIFY column_definition
        {
          TLzAlterTableOption* o = Option(this, atoModifyColumns);
          o->ActionToken = $1.token; o->ColumnDefinition = $2.node;
          $$.node = o;
        }
    ;
// The column clause: IntValue2 its form (3 DROP COLUMN, 4 DROP ( ... ),
// 1 SET UNUSED COLUMN, 2 SET UNUSED ( ... ), 5 DROP UNUSED COLUMNS, 6 DROP
// COLUMNS CONTINUE), slots its words, List1 the columns, Node1 and Node2 the
// trailing options.
drop_column_clause
    : DROP COLUMN identifier drop_column_options checkpoint_opt
        { $$.node = DropColumns(this, atoDropColumn, 3, $3.token, $4.node, $5.node, $1.token, Key($2.token), $3.token); }
    | DROP '(' qualified_name_list ')' drop_column_options checkpoint_opt
        { $$.node = DropColumnList(this, atoDropColumn, 4, $3.list, $5.node, $6.node, $1.token, $2.token, $4.token, nullptr); }
    | SET UNUSED COLUMN identifier drop_column_options
        { $$.node = DropColumns(this, atoSetUnusedColumn, 1, $4.token, $5.node, nullptr, $1.token, Key($2.token), Key($3.token), $4.token); }
    | SET UNUSED '(' qualified_name_list ')' drop_column_options
        { $$.node = DropColumnList(this, atoSetUnusedColumn, 2, $4.list, $6.node, nullptr, $1.token, Key($2.token), $3.token, $5.token); }
    | DROP UNUSED COLUMNS checkpoint_opt
        { $$.node = DropColumns(this, atoDropUnusedColumns, 5, nullptr, $4.node, nullptr, $1.token, Key($2.token), Key($3.token)); }
    | DROP COLUMNS CONTINUE checkpoint_opt
        { $$.node = DropColumns(this, atoDropColumnsContinue, 6, nullptr, $4.node, nullptr, $1.token, Key($2.token), Key($3.token)); }
    ;
// Keyword tokens: the words in order.
drop_column_options : CASCADE CONSTRAINTS
                        { auto* d = NewNode<TLz_DummyNode>(); Kws(d, $1.token, Key($2.token)); $$.node = d; }
                    | INVALIDATE
                        { auto* d = NewNode<TLz_DummyNode>(); Kws(d, Key($1.token)); $$.node = d; }
                    | CASCADE CONSTRAINTS INVALIDATE
                        { auto* d = NewNode<TLz_DummyNode>(); Kws(d, $1.token, Key($2.token), Key($3.token)); $$.node = d; }
                    | INVALIDATE CASCADE CONSTRAINTS
                        { auto* d = NewNode<TLz_DummyNode>(); Kws(d, Key($1.token), $2.token, Key($3.token)); $$.node = d; }
                    | %empty
                        { $$.node = nullptr; }
                    ;
checkpoint_opt : CHECKPOINT integer_literal
                   { auto* d = NewNode<TLz_DummyNode>(); Kws(d, Key($1.token), $2.token); $$.node = d; }
               | %empty
                   { $$.node = nullptr; }
               ;
rename_column_clause
    : RENAME COLUMN identifier TO identifier
        {
          TLzAlterTableOption* o = Option(this, atoRenameColumn);
          o->ColumnAttr = NewAttr($3.token);
          o->NewColumnAttr = NewAttr($5.token);
          o->RenameColumnClause = Tokens5(this, $1.token, Key($2.token), $3.token, $4.token, $5.token);
          $$.node = o;
        }
    ;
constraint_clause
    : ADD column_constraint_list
        { TLzAlterTableOption* o = Option(this, atoAddConstraints); o->ActionToken = $1.token; o->ConstraintElements = $2.list; $$.node = o; }
    | ADD out_of_line_key_constraint
        { TLzAlterTableOption* o = Option(this, atoAddConstraints); o->ActionToken = $1.token; o->SingleConstraint = $2.node; $$.node = o; }
    | MODIFY CONSTRAINT identifier
        { $$.node = ConstraintOption(this, atoConstraintAction, $1.token, $2.token, $3.token, nullptr); }
    | MODIFY CONSTRAINT identifier constraint_state
        { $$.node = ConstraintOption(this, atoConstraintAction, $1.token, $2.token, $3.token, $4.node); }
    | RENAME CONSTRAINT identifier TO identifier
        {
          TLzAlterTableOption* o = ConstraintOption(this, atoRenameConstraint, nullptr, $2.token, $3.token, nullptr);
          o->RenameToken = $1.token; o->SecondToToken = $4.token; o->NewConstraintName = $5.token;
          $$.node = o;
        }
    | DROP CONSTRAINT identifier
        { TLzAlterTableOption* o = ConstraintOption(this, atoDropConstraint, nullptr, $2.token, $3.token, nullptr); o->DropToken = $1.token; $$.node = o; }
    | DROP CONSTRAINT identifier CASCADE
        {
          TLzAlterTableOption* o = ConstraintOption(this, atoDropConstraint, nullptr, $2.token, $3.token, nullptr);
          o->DropToken = $1.token; o->CascadeToken = $4.token;
          $$.node = o;
        }
    | DROP PRIMARY KEY cascade_keep_drop_index_opt
        {
          TLzAlterTableOption* o = Option(this, atoDropPrimaryKey);
          o->DropToken = $1.token; o->PrimaryToken = $2.token; o->KeyToken = Key($3.token); o->DropTail = $4.node;
          $$.node = o;
        }
    | DROP UNIQUE '(' qualified_name_list ')' cascade_keep_drop_index_opt
        {
          TLzAlterTableOption* o = Option(this, atoDropUnique);
          o->DropToken = $1.token; o->UniqueToken = $2.token; o->LeftParenToken = $3.token;
          o->UniqueColumns = $4.list; o->RightParenToken = $5.token; o->DropTail = $6.node;
          $$.node = o;
        }
    ;
cascade_keep_drop_index_opt
    : CASCADE             { $$.node = CascadeIndex(this, $1.token, nullptr, nullptr, nullptr); }
    | CASCADE KEEP INDEX  { $$.node = CascadeIndex(this, $1.token, Key($2.token), nullptr, $3.token); }
    | CASCADE DROP INDEX  { $$.node = CascadeIndex(this, $1.token, nullptr, $2.token, $3.token); }
    | KEEP INDEX          { $$.node = CascadeIndex(this, nullptr, Key($1.token), nullptr, $2.token); }
    | DROP INDEX          { $$.node = CascadeIndex(this, nullptr, nullptr, $1.token, $2.token); }
    | %empty              { $$.node = nullptr; }
    ;
enable_disable_clause_opt : enable_disable_clause  { $$.node = $1.node; }
                          | %empty                 { $$.node = nullptr; }
                          ;
enable_disable_clause : enable_disable_item_list
                          { auto* c = NewNode<_TOracleEnable_disable_clause>(); c->Items = $1.list; $$.node = c; }
                      ;
enable_disable_item_list : enable_disable_item                           { $$.list = NewList($1.node, true); }
                         | enable_disable_item_list enable_disable_item  { $$.list = AppendToList($1.list, $2.node, true); }
                         ;
enable_disable_item
    : enable_or_disable TABLE LOCK
        { auto* i = EnableItem(this, $1.token, nullptr); i->TableToken = $2.token; i->LockToken = $3.token; $$.node = i; }
    | enable_or_disable ALL TRIGGERS
        { auto* i = EnableItem(this, $1.token, nullptr); i->AllToken = $2.token; i->TriggersToken = Key($3.token); $$.node = i; }
    | enable_or_disable validate_option_opt UNIQUE '(' name_list ')' using_index_clause_opt exceptions_clause_opt cascade_keep_drop_index_opt
        {
          auto* i = EnableItem(this, $1.token, $2.token);
          i->UniqueToken = $3.token; i->LeftParenToken = $4.token; i->Columns = $5.list; i->RightParenToken = $6.token;
          $$.node = EnableTail(i, $7.node, $8.node, $9.node);
        }
    | enable_or_disable validate_option_opt PRIMARY KEY using_index_clause_opt exceptions_clause_opt cascade_keep_drop_index_opt
        {
          auto* i = EnableItem(this, $1.token, $2.token);
          i->PrimaryToken = $3.token; i->KeyToken = Key($4.token);
          $$.node = EnableTail(i, $5.node, $6.node, $7.node);
        }
    | enable_or_disable validate_option_opt CONSTRAINT identifier using_index_clause_opt exceptions_clause_opt cascade_keep_drop_index_opt
        {
          auto* i = EnableItem(this, $1.token, $2.token);
          i->ConstraintToken = $3.token; i->ConstraintNameToken = $4.token;
          $$.node = EnableTail(i, $5.node, $6.node, $7.node);
        }
    ;
validate_option_opt : VALIDATE    { $$ = $1; }
                    | NOVALIDATE  { $$ = $1; Key($1.token); }
                    | %empty      { $$.token = nullptr; }
                    ;
using_index_clause_opt : using_index_clause  { $$.node = $1.node; }
                       | %empty              { $$.node = nullptr; }
                       ;
exceptions_clause_opt : exceptions_clause  { $$.node = $1.node; }
                      | %empty             { $$.node = nullptr; }
                      ;

// ---- statements without a tree ------------------------------------------------------------
commit_stmt : COMMIT
            | COMMIT WORK
            ;
rollback_stmt : ROLLBACK work_opt
              | ROLLBACK work_opt TO simple_name
              | ROLLBACK work_opt TO SAVEPOINT simple_name
              | ROLLBACK work_opt FORCE string_literal
              ;
work_opt : WORK
         | %empty
         ;
savepoint_stmt : SAVEPOINT simple_name ;
set_transaction_stmt : SET TRANSACTION transaction_mode transaction_name_opt ;
transaction_mode : READ ONLY
                 | READ WRITE
                 | ISOLATION LEVEL SERIALIZABLE
                 | ISOLATION LEVEL READ COMMITTED
                 | USE ROLLBACK SEGMENT identifier
                 ;
transaction_name_opt : NAME string_literal
                     | %empty
                     ;
lock_table_stmt : LOCK TABLE qualified_name_list IN lock_mode MODE
                | LOCK TABLE qualified_name_list IN lock_mode MODE NOWAIT
                ;
lock_mode : ROW SHARE
          | ROW EXCLUSIVE
          | SHARE UPDATE
          | SHARE
          | SHARE ROW EXCLUSIVE
          | EXCLUSIVE
          ;
alter_session_stmt : ALTER SESSION SET identifier '=' string_literal ;

// ---- COMMENT ON ---------------------------------------------------------------------------
// The general-purpose node: IntValue1 the object kind (TLzDbObjType), Node1
// the name, slots 1-4 COMMENT, ON, IS and the text, slots 5-6 the object words.
comment_on_stmt
    : COMMENT ON TABLE qualified_name IS string_literal
        { $$.node = CommentOn(this, dotTable, $1.token, $2.token, $3.token, nullptr, $4.name, $5.token, $6.token); }
    | COMMENT ON COLUMN qualified_name IS string_literal
        { $$.node = CommentOn(this, dotField, $1.token, $2.token, $3.token, nullptr, $4.name, $5.token, $6.token); }
    | COMMENT ON OPERATOR qualified_name IS string_literal
        { $$.node = CommentOn(this, dotOperator, $1.token, $2.token, $3.token, nullptr, $4.name, $5.token, $6.token); }
    | COMMENT ON INDEXTYPE qualified_name IS string_literal
        { $$.node = CommentOn(this, dotIndexType, $1.token, $2.token, $3.token, nullptr, $4.name, $5.token, $6.token); }
    | COMMENT ON MATERIALIZED VIEW qualified_name IS string_literal
        { $$.node = CommentOn(this, dotMaterializedView, $1.token, $2.token, $3.token, $4.token, $5.name, $6.token, $7.token); }
    | COMMENT ON MINING MODEL qualified_name IS string_literal
        { $$.node = CommentOn(this, dotMiningModel, $1.token, $2.token, $3.token, $4.token, $5.name, $6.token, $7.token); }
    ;

// ---- expressions --------------------------------------------------------------------------
// The full form: conditions and most values.
expression
    : primary_expression                  { $$.node = $1.node; }
    | expression TYPECAST type_name       { $$.node = E(this, Expr_Other, $2.token, $1.node, NewExpression(Expr_Typename, nullptr, $3.type, nullptr)); }
    | '+' expression %prec UMINUS         { $$.node = E(this, Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' expression %prec UMINUS         { $$.node = E(this, Expr_Unary, $1.token, nullptr, $2.node); }
    | '%' expression %prec UMINUS         { $$.node = E(this, Expr_Unary, $1.token, nullptr, $2.node); }
    | '^' expression %prec UMINUS         { $$.node = E(this, Expr_Unary, $1.token, nullptr, $2.node); }
    | PRIOR expression                    { $$.node = E(this, Expr_Other, $1.token, nullptr, $2.node); }
    | CONNECT_BY_ROOT expression          { $$.node = E(this, Expr_Other, Key($1.token), nullptr, $2.node); }
    | expression '+' expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expression '-' expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expression '*' expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expression '/' expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expression '%' expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expression '^' expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expression CONCAT_TOKEN expression  { $$.node = E(this, Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | expression '<' expression           { $$.node = E(this, Expr_Comparison, $2.token, $1.node, $3.node); }
    | expression '>' expression           { $$.node = E(this, Expr_Comparison, $2.token, $1.node, $3.node); }
    | expression '=' expression           { $$.node = E(this, Expr_Comparison, $2.token, $1.node, $3.node); }
    | expression CMP_TOKEN expression     { $$.node = E(this, Expr_Comparison, $2.token, $1.node, $3.node); }
    | expression OP_TOKEN expression      { $$.node = E(this, Expr_OP, $2.token, $1.node, $3.node); }
    | OP_TOKEN expression                 { $$.node = E(this, Expr_OP, $1.token, nullptr, $2.node); }
    | expression OP_TOKEN                 { $$.node = E(this, Expr_OP, $2.token, $1.node, nullptr); }
    | expression AND expression           { $$.node = E(this, Expr_AND, $2.token, $1.node, $3.node); }
    | expression OR expression            { $$.node = E(this, Expr_OR, $2.token, $1.node, $3.node); }
    | NOT expression                      { $$.node = E(this, Expr_NOT, $1.token, nullptr, $2.node); }
    | expression LIKE expression          { $$.node = E(this, Expr_Like, $2.token, $1.node, $3.node); }
    | expression LIKE expression ESCAPE expression
        { $$.node = E(this, Expr_Like, $2.token, $1.node, E(this, Expr_Escape, $4.token, $3.node, $5.node)); }
    | expression NOT LIKE expression %prec LIKE
        { auto* e = E(this, Expr_NotLike, $2.token, $1.node, $4.node); Kws(e, $2.token, $3.token); $$.node = e; }
    | expression NOT LIKE expression ESCAPE expression
        {
          auto* e = E(this, Expr_NotLike, $2.token, $1.node, E(this, Expr_Escape, $5.token, $4.node, $6.node));
          Kws(e, $2.token, $3.token);
          $$.node = e;
        }
    | expression IS NULL
        { auto* e = E(this, Expr_IsNull, nullptr, $1.node, nullptr); Kws(e, $2.token, $3.token); $$.node = e; }
    | expression IS NOT NULL %prec IS
        { auto* e = E(this, Expr_IsNotNull, nullptr, $1.node, nullptr); Kws(e, $2.token, $3.token, $4.token); $$.node = e; }
    | expression BETWEEN default_expression AND default_expression %prec BETWEEN
        { $$.node = E(this, Expr_Between, $2.token, $1.node, E(this, Expr_BetweenTo, $4.token, $3.node, $5.node)); }
    | expression NOT BETWEEN default_expression AND default_expression %prec BETWEEN
        {
          auto* e = E(this, Expr_NotBetween, $2.token, $1.node, E(this, Expr_BetweenTo, $5.token, $4.node, $6.node));
          Kws(e, $2.token, $3.token);
          $$.node = e;
        }
    | expression IN in_source             { $$.node = E(this, Expr_In, $2.token, $1.node, $3.node); }
    | expression NOT IN in_source %prec IN
        { auto* e = E(this, Expr_NotIn, $2.token, $1.node, $4.node); Kws(e, $2.token, $3.token); $$.node = e; }
    | expression comparison_operator quantifier parenthesized_query
        { $$.node = Quantified(this, $2.token, $1.node, NewExpression(Expr_subquery, nullptr, $4.node, nullptr), $3.option); }
    | expression comparison_operator quantifier '(' row_value_list ')'
        { $$.node = Quantified(this, $2.token, $1.node, Paren(this, $5.list, $4.token, $6.token), $3.option); }
    | expression comparison_operator quantifier '(' expression ')'
        { $$.node = Quantified(this, $2.token, $1.node, Paren(this, $5.node, $4.token, $6.token), $3.option); }
    | row_comparison                      { $$.node = $1.node; }
    | expression OUTERJOIN_TOKEN          { $$.node = E(this, Expr_OuterJoin, $2.token, $1.node, nullptr); }
    | expression IS OF '(' type_list ')'
        { $$.node = IsOfType(this, $1.node, $4.token, $5.list, $6.token, $2.token, nullptr, $3.token, nullptr); }
    | expression IS OF TYPE '(' type_list ')'
        { $$.node = IsOfType(this, $1.node, $5.token, $6.list, $7.token, $2.token, nullptr, $3.token, $4.token); }
    | expression IS NOT OF '(' type_list ')' %prec IS
        { $$.node = IsOfType(this, $1.node, $5.token, $6.list, $7.token, $2.token, $3.token, $4.token, nullptr); }
    | expression IS NOT OF TYPE '(' type_list ')' %prec IS
        { $$.node = IsOfType(this, $1.node, $6.token, $7.list, $8.token, $2.token, $3.token, $4.token, $5.token); }
    | expression AT TIME ZONE primary_expression
        { auto* e = E(this, Expr_AtTimeZone, $2.token, $1.node, $5.node); Kws(e, $2.token, $3.token, Key($4.token)); $$.node = e; }
    | expression AT LOCAL
        { auto* e = E(this, Expr_DatetimeAtLocal, nullptr, $1.node, nullptr); Kws(e, $2.token, Key($3.token)); $$.node = e; }
    | expression DAY TO SECOND %prec DAY
        { auto* e = E(this, Expr_DayToSecond, Key($2.token), $1.node, nullptr); Kws(e, $2.token, $3.token, Key($4.token)); $$.node = e; }
    | expression YEAR TO MONTH %prec DAY
        { auto* e = E(this, Expr_YearToMonth, Key($2.token), $1.node, nullptr); Kws(e, $2.token, $3.token, Key($4.token)); $$.node = e; }
    ;
type_list : type_list_item                { $$.list = NewList($1.node, true); }
          | type_list ',' type_list_item  { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
type_list_item : qualified_name       { $$.node = IsOfItem(this, nullptr, nullptr, nullptr, $1.name); }
               | ONLY qualified_name  { $$.node = IsOfItem(this, $1.token, nullptr, nullptr, $2.name); }
               ;
quantifier : ANY   { $$.option = Quantifier(this, qkAny, $1.token); }
           | SOME  { $$.option = Quantifier(this, qkSome, $1.token); }
           | ALL   { $$.option = Quantifier(this, qkAll, $1.token); }
           ;
comparison_operator : OP_TOKEN  { $$ = $1; }
                    | CMP_TOKEN { $$ = $1; }
                    | '+'       { $$ = $1; }
                    | '-'       { $$ = $1; }
                    | '*'       { $$ = $1; }
                    | '/'       { $$ = $1; }
                    | '%'       { $$ = $1; }
                    | '^'       { $$ = $1; }
                    | '<'       { $$ = $1; }
                    | '>'       { $$ = $1; }
                    | '='       { $$ = $1; }
                    ;
in_source : parenthesized_query       { $$.node = NewExpression(Expr_subquery, nullptr, $1.node, nullptr); }
          | '(' in_item_list ')'      { $$.node = Paren(this, $2.list, $1.token, $3.token); }
          | BIND_TOKEN                { $$.node = NewAttrExpr($1.token); }
          ;
in_item_list : in_item                   { $$.list = NewList($1.node, true); }
             | in_item_list ',' in_item  { $$.list = Append(this, $1.list, $2.token, $3.node); }
             ;
in_item : expression                { $$ = $1; }
        | '(' row_value_list ')'    { $$.node = Paren(this, $2.list, $1.token, $3.token); }
        ;
row_value_list : expression_list ',' expression  { $$.list = Append(this, $1.list, $2.token, $3.node); }
               ;
row_comparison
    : '(' row_value_list ')' IN in_source
        { $$.node = E(this, Expr_In, $4.token, Paren(this, $2.list, $1.token, $3.token), $5.node); }
    | '(' row_value_list ')' NOT IN in_source
        {
          auto* e = E(this, Expr_NotIn, $4.token, Paren(this, $2.list, $1.token, $3.token), $6.node);
          Kws(e, $4.token, $5.token);
          $$.node = e;
        }
    | '(' row_value_list ')' comparison_operator quantifier parenthesized_query
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), NewExpression(Expr_subquery, nullptr, $6.node, nullptr), $5.option); }
    | '(' row_value_list ')' comparison_operator parenthesized_query
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), NewExpression(Expr_subquery, nullptr, $5.node, nullptr), nullptr); }
    | '(' row_value_list ')' comparison_operator '(' row_value_list ')'
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Paren(this, $6.list, $5.token, $7.token), nullptr); }
    | '(' row_value_list ')' comparison_operator quantifier '(' row_value_list ')'
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Paren(this, $7.list, $6.token, $8.token), $5.option); }
    | '(' row_value_list ')' OVERLAPS '(' row_value_list ')'
        { $$.node = E(this, Expr_Other, $4.token, Paren(this, $2.list, $1.token, $3.token), Paren(this, $6.list, $5.token, $7.token)); }
    ;
expression_list : expression                      { $$.list = NewList($1.node, true); }
                | expression_list ',' expression  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                ;
argument_list : argument_item                    { $$.list = NewList($1.node, true); }
              | argument_list ',' argument_item  { $$.list = Append(this, $1.list, $2.token, $3.node); }
              ;
argument_item : expression  { $$.node = $1.node; }
              | RIGHT       { ShiftedAsName(this, $1.token); $$.node = NewAttrExpr($1.token); }
              ;

// The restricted form after DEFAULT, in BETWEEN bounds and grouping elements.
default_expression
    : primary_expression                                  { $$ = $1; }
    | default_expression TYPECAST type_name               { $$.node = E(this, Expr_Other, $2.token, $1.node, NewExpression(Expr_Typename, nullptr, $3.type, nullptr)); }
    | '+' default_expression %prec UMINUS                 { $$.node = E(this, Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' default_expression %prec UMINUS                 { $$.node = E(this, Expr_Unary, $1.token, nullptr, $2.node); }
    | '%' default_expression %prec UMINUS                 { $$.node = E(this, Expr_Unary, $1.token, nullptr, $2.node); }
    | '^' default_expression %prec UMINUS                 { $$.node = E(this, Expr_Unary, $1.token, nullptr, $2.node); }
    | PRIOR default_expression                            { $$.node = E(this, Expr_Other, $1.token, nullptr, $2.node); }
    | CONNECT_BY_ROOT default_expression                  { $$.node = E(this, Expr_Other, Key($1.token), nullptr, $2.node); }
    | default_expression '+' default_expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | default_expression '-' default_expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | default_expression '*' default_expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | default_expression '/' default_expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | default_expression '%' default_expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | default_expression '^' default_expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | default_expression '%'                              { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | default_expression '^'                              { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | default_expression CONCAT_TOKEN default_expression  { $$.node = E(this, Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | default_expression '<' default_expression           { $$.node = E(this, Expr_Comparison, $2.token, $1.node, $3.node); }
    | default_expression '>' default_expression           { $$.node = E(this, Expr_Comparison, $2.token, $1.node, $3.node); }
    | default_expression '=' default_expression           { $$.node = E(this, Expr_Comparison, $2.token, $1.node, $3.node); }
    | default_expression CMP_TOKEN default_expression     { $$.node = E(this, Expr_Comparison, $2.token, $1.node, $3.node); }
    | default_expression OP_TOKEN default_expression      { $$.node = E(this, Expr_OP, $2.token, $1.node, $3.node); }
    | OP_TOKEN default_expression                         { $$.node = E(this, Expr_OP, $1.token, nullptr, $2.node); }
    | default_expression OP_TOKEN                         { $$.node = E(this, Expr_OP, $2.token, $1.node, nullptr); }
    | default_expression OUTERJOIN_TOKEN                  { $$.node = E(this, Expr_OuterJoin, $2.token, $1.node, nullptr); }
    | default_expression AT TIME ZONE primary_expression
        { auto* e = E(this, Expr_AtTimeZone, $2.token, $1.node, $5.node); Kws(e, $2.token, $3.token, Key($4.token)); $$.node = e; }
    | default_expression AT LOCAL
        { auto* e = E(this, Expr_DatetimeAtLocal, nullptr, $1.node, nullptr); Kws(e, $2.token, Key($3.token)); $$.node = e; }
    ;

// The form of select items and index columns: no conditions.
value_expression
    : primary_expression                              { $$.node = $1.node; }
    | '+' value_expression %prec UMINUS               { $$.node = E(this, Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' value_expression %prec UMINUS               { $$.node = E(this, Expr_Unary, $1.token, nullptr, $2.node); }
    | PRIOR value_expression                          { $$.node = E(this, Expr_Other, $1.token, nullptr, $2.node); }
    | CONNECT_BY_ROOT value_expression                { $$.node = E(this, Expr_Other, Key($1.token), nullptr, $2.node); }
    | value_expression CONCAT_TOKEN value_expression  { $$.node = E(this, Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | value_expression '+' value_expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | value_expression '-' value_expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | value_expression '*' value_expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | value_expression '/' value_expression           { $$.node = E(this, Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | value_expression '<' value_expression           { $$.node = E(this, Expr_Comparison, $2.token, $1.node, $3.node); }
    | value_expression '>' value_expression           { $$.node = E(this, Expr_Comparison, $2.token, $1.node, $3.node); }
    | value_expression CMP_TOKEN value_expression     { $$.node = E(this, Expr_Comparison, $2.token, $1.node, $3.node); }
    | value_expression '=' value_expression           { $$.node = E(this, Expr_Assign, $2.token, $1.node, $3.node); }
    | value_expression OP_TOKEN value_expression      { $$.node = E(this, Expr_OP, $2.token, $1.node, $3.node); }
    | OP_TOKEN value_expression                       { $$.node = E(this, Expr_OP, $1.token, nullptr, $2.node); }
    | value_expression AT TIME ZONE primary_expression
        { auto* e = E(this, Expr_AtTimeZone, $2.token, $1.node, $5.node); Kws(e, $2.token, $3.token, Key($4.token)); $$.node = e; }
    | value_expression AT LOCAL
        { auto* e = E(this, Expr_DatetimeAtLocal, nullptr, $1.node, nullptr); Kws(e, $2.token, Key($3.token)); $$.node = e; }
    | value_expression DAY TO SECOND %prec DAY
        { auto* e = E(this, Expr_DayToSecond, Key($2.token), $1.node, nullptr); Kws(e, $2.token, $3.token, Key($4.token)); $$.node = e; }
    | value_expression YEAR TO MONTH %prec DAY
        { auto* e = E(this, Expr_YearToMonth, Key($2.token), $1.node, nullptr); Kws(e, $2.token, $3.token, Key($4.token)); $$.node = e; }
    ;

primary_expression
    : qualified_name              { $$.node = NewWrapperExpression(Expr_Attr, $1.name); }
    | keyword_as_name             { $$.node = NewAttrExpr($1.token); }
    | identifier '.' '*'
        {
          auto* a = NewAttr($1.token);
          a->SetFirstSeparator($2.token);
          a->AddPart($3.token);
          $$.node = NewWrapperExpression(Expr_Attr, a);
        }
    | constant                    { $$.node = NewWrapperExpression(Expr_Const, $1.node); }
    | function_call               { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | '(' expression ')'          { $$.node = Paren(this, $2.node, $1.token, $3.token); }
    | CURSOR parenthesized_query  { $$.node = E(this, Expr_Cursor, $1.token, nullptr, $2.node); }
    | case_expression             { $$.node = $1.node; }
    | parenthesized_query         { $$.node = NewExpression(Expr_subquery, nullptr, $1.node, nullptr); }
    | EXISTS parenthesized_query  { $$.node = E(this, Expr_Exists, $1.token, nullptr, $2.node); }
    | function_call '.' identifier
        {
          $3.token->MutableExtra().SeparatorToken = $2.token;
          $$.node = NewExpression(Expr_FuncCall, $3.token, $1.node, nullptr);
        }
    ;
keyword_as_name : DEFERRABLE { $$ = $1; Name($1.token); } | MAXVALUE { $$ = $1; Name($1.token); }
                | MINVALUE { $$ = $1; Name($1.token); } | LEFT { $$ = $1; Name($1.token); }
                | FULL { $$ = $1; Name($1.token); } | TYPE { $$ = $1; Name($1.token); }
                ;
case_expression : CASE case_input_opt when_list else_clause_opt END
                    {
                      auto* c = NewNode<TLzCaseExpression>();
                      if ($2.node != nullptr) c->SetInputExpr(KindCast<TLzCustomExpression>($2.node));
                      c->WhenList = $3.list;
                      c->SetDefaultClause($4.option != nullptr ? KindCast<TLz_DummyNode>($4.option) : nullptr);
                      Kws(c, $1.token, $5.token);
                      $$.node = c;
                    }
                ;
case_input_opt : expression  { $$.node = $1.node; }
               | %empty      { $$.node = nullptr; }
               ;
when_list : when_clause            { $$.list = NewList($1.node, true); }
          | when_list when_clause  { $$.list = AppendToList($1.list, $2.node, true); }
          ;
when_clause : WHEN expression THEN expression
                {
                  auto* w = NewNode<TLzCaseWhen>();
                  w->SetConditionExpr(KindCast<TLzCustomExpression>($2.node));
                  w->SetResultExpr(KindCast<TLzCustomExpression>($4.node));
                  Kws(w, $1.token, $3.token);
                  $$.node = w;
                }
            ;
else_clause_opt : ELSE expression  { auto* d = NewNode<TLz_DummyNode>(); d->Node1 = $2.node; d->SetSlot(1, $1.token); $$.option = d; }
                | %empty           { $$.option = nullptr; }
                ;

// ---- constants ----------------------------------------------------------------------------
constant
    : integer_literal     { $$.node = Const(this, 71, $1.token); }
    | number_literal      { $$.node = Const(this, 62, $1.token); }
    | string_literal      { $$.node = Const(this, 302, $1.token); }
    | NULL                { $$.node = Const(this, 81, $1.token); }
    | DATE string_literal       { auto* c = Const(this, 162, $2.token); PrependKw(c, $1.token); $$.node = c; }
    | TIMESTAMP string_literal  { auto* c = Const(this, 363, $2.token); PrependKw(c, Key($1.token)); $$.node = c; }
    | INTERVAL interval_value YEAR interval_precision_opt year_month_end_opt
        { $$.node = Interval(this, 163, $1.token, $2.token, $3.token, $4.option, $5.option); }
    | INTERVAL interval_value MONTH interval_precision_opt year_month_end_opt
        { $$.node = Interval(this, 164, $1.token, $2.token, $3.token, $4.option, $5.option); }
    | INTERVAL interval_value DAY interval_precision_opt day_second_end_opt
        { $$.node = Interval(this, 165, $1.token, $2.token, $3.token, $4.option, $5.option); }
    | INTERVAL interval_value HOUR interval_precision_opt day_second_end_opt
        { $$.node = Interval(this, 166, $1.token, $2.token, $3.token, $4.option, $5.option); }
    | INTERVAL interval_value MINUTE interval_precision_opt day_second_end_opt
        { $$.node = Interval(this, 167, $1.token, $2.token, $3.token, $4.option, $5.option); }
    | INTERVAL interval_value SECOND seconds_precision_opt day_second_end_opt
        { $$.node = Interval(this, 168, $1.token, $2.token, $3.token, $4.option, $5.option); }
    | BIND_TOKEN INDICATOR BIND_TOKEN
        { auto* c = NewNode<TLz_Const>(); c->ConstKind = 10; Kws(c, $1.token, $2.token, $3.token); $$.node = c; }
    | BIND_TOKEN BIND_TOKEN
        { auto* c = NewNode<TLz_Const>(); c->ConstKind = 10; Kws(c, $1.token, $2.token); $$.node = c; }
    ;
interval_value : string_literal   { $$ = $1; }
               | integer_literal  { $$ = $1; }
               ;
integer_literal : INT_TOKEN  { $$ = $1; } ;
string_literal : STR_TOKEN   { $$ = $1; } ;
number_literal : NUM_TOKEN   { $$ = $1; } ;
interval_precision_opt : '(' integer_literal ')'  { $$.option = Precision(this, $1.token, $2.token, nullptr, nullptr, $3.token); }
                       | %empty                   { $$.option = nullptr; }
                       ;
seconds_precision_opt : '(' integer_literal ')'
                          { auto* d = Precision(this, $1.token, $2.token, nullptr, nullptr, $3.token); d->SetIntValue2(kNoValue); $$.option = d; }
                      | '(' integer_literal ',' integer_literal ')'
                          { $$.option = Precision(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                      | %empty  { $$.option = nullptr; }
                      ;
year_month_end_opt : TO YEAR   { $$.option = IntervalEnd(this, 1, $1.token, $2.token, nullptr, nullptr, nullptr); }
                   | TO MONTH  { $$.option = IntervalEnd(this, 2, $1.token, $2.token, nullptr, nullptr, nullptr); }
                   | %empty    { $$.option = nullptr; }
                   ;
day_second_end_opt : TO DAY     { $$.option = IntervalEnd(this, 3, $1.token, $2.token, nullptr, nullptr, nullptr); }
                   | TO HOUR    { $$.option = IntervalEnd(this, 4, $1.token, $2.token, nullptr, nullptr, nullptr); }
                   | TO MINUTE  { $$.option = IntervalEnd(this, 5, $1.token, $2.token, nullptr, nullptr, nullptr); }
                   | TO SECOND  { $$.option = IntervalEnd(this, 6, $1.token, $2.token, nullptr, nullptr, nullptr); }
                   | TO SECOND '(' integer_literal ')'
                       { $$.option = IntervalEnd(this, 6, $1.token, $2.token, $3.token, $4.token, $5.token); }
                   | %empty     { $$.option = nullptr; }
                   ;
partition_bound_list : constant                           { $$.list = NewList($1.node, true); }
                     | partition_bound_list ',' constant  { $$.list = Append(this, $1.list, $2.token, $3.node); }
                     ;

// ---- names --------------------------------------------------------------------------------
qualified_name
    : identifier                        { $$.name = NewAttr($1.token); }
    | '*'                               { $$.name = NewAttr($1.token); }
    | identifier '.' name_part          { $$.name = Dotted(this, $1.token, $2.token, $3.token); }
    | reserved_name_part '.' name_part  { $$.name = Dotted(this, $1.token, $2.token, $3.token); }
    | identifier '.' name_part '.' '*'
        { $$.name = MorePart(Dotted(this, $1.token, $2.token, $3.token), $4.token, $5.token); }
    | identifier '.' name_part '.' dotted_name
        { $$.name = MoreParts(Dotted(this, $1.token, $2.token, $3.token), $4.token, $5.list); }
    | reserved_name_part '.' name_part '.' dotted_name
        { $$.name = MoreParts(Dotted(this, $1.token, $2.token, $3.token), $4.token, $5.list); }
    | qualified_name '@' qualified_name  { $$.name = DbLink(this, $1.name, $2.token, $3.name); }
    | qualified_name '@' '!'             { $$.name = DbLink(this, $1.name, $2.token, NewAttr($3.token)); }
    ;
qualified_name_list : qualified_name                          { $$.list = NewList($1.name, true); }
                    | qualified_name_list ',' qualified_name  { $$.list = Append(this, $1.list, $2.token, $3.name); }
                    ;
name_list : simple_name                { $$.list = NewList($1.token, true); }
          | name_list ',' simple_name  { $$.list = Append(this, $1.list, $2.token, $3.token); }
          ;
referenced_columns_opt : '(' qualified_name_list ')'
                           { auto* d = NewNode<TLz_DummyNode>(); SetList1(d, $2.list); Kws(d, $1.token, $3.token); $$.option = d; }
                       | %empty
                           { $$.option = NewNode<TLz_DummyNode>(); }
                       ;
name_part : identifier          { $$ = $1; }
          | reserved_name_part  { $$ = $1; }
          ;
reserved_name_part : FULL { $$ = $1; Name($1.token); } | LEFT { $$ = $1; Name($1.token); }
                   | UNION { $$ = $1; Name($1.token); } | TYPE { $$ = $1; Name($1.token); }
                   | RIGHT { $$ = $1; Name($1.token); }
                   ;
dotted_name : identifier              { $$.list = NewList($1.token, true); }
            | reserved_name_part      { $$.list = NewList($1.token, true); }
            | dotted_name '.' identifier  { $$.list = Append(this, $1.list, $2.token, $3.token); }
            | dotted_name '.' '*'         { $$.list = Append(this, $1.list, $2.token, $3.token); }
            ;
function_name
    : function_identifier
        { auto* a = NewAttr($1.token); Kw(a, $1.token); $$.name = a; }
    | identifier '.' function_identifier
        { $$.name = Dotted(this, $1.token, $2.token, $3.token); }
    | identifier '.' name_part '.' function_identifier
        { $$.name = MorePart(Dotted(this, $1.token, $2.token, $3.token), $4.token, $5.token); }
    | qualified_name '@' qualified_name  { $$.name = DbLink(this, $1.name, $2.token, $3.name); }
    ;
identifier : IDENT_TOKEN         { $$ = $1; }
           | identifier_keyword  { $$ = $1; Name($1.token); }
           | type_keyword        { $$ = $1; Name($1.token); }
           | INT                 { $$ = $1; Name($1.token); }
           | DATE                { $$ = $1; Name($1.token); }
           | BIND_TOKEN          { $$ = $1; }
           ;
type_identifier : IDENT_TOKEN         { $$ = $1; }
                | identifier_keyword  { $$ = $1; ShiftedAsName(this, $1.token); }
                | BIND_TOKEN          { $$ = $1; }
                ;
function_identifier : IDENT_TOKEN          { $$ = $1; }
                    | nonreserved_keyword  { $$ = $1; ShiftedAsName(this, $1.token); }
                    | operator_keyword     { $$ = $1; ShiftedAsName(this, $1.token); }
                    | BIND_TOKEN           { $$ = $1; }
                    ;
alias_identifier : IDENT_TOKEN         { $$ = $1; }
                 | identifier_keyword  { $$ = $1; ShiftedAsName(this, $1.token); }
                 | type_keyword        { $$ = $1; ShiftedAsName(this, $1.token); }
                 | operator_keyword    { $$ = $1; ShiftedAsName(this, $1.token); }
                 | alias_keyword       { $$ = $1; ShiftedAsName(this, $1.token); }
                 | BIND_TOKEN          { $$ = $1; }
                 ;
simple_name : identifier  { $$ = $1; } ;
partition_name_opt : identifier  { $$ = $1; }
                   | %empty      { $$.token = nullptr; }
                   ;
identifier_keyword : nonreserved_keyword  { $$ = $1; }
                   | LAST_VALUE           { $$ = $1; }
                   | FIRST_VALUE          { $$ = $1; }
                   ;

// ---- function calls -----------------------------------------------------------------------
function_call
    : special_function                                            { $$.node = $1.node; }
    | function_name '(' ')' analytic_clause_opt                   { $$.node = Call(this, $1.name, $2.token, nullptr, $3.token, $4.node); }
    | function_name '(' argument_list ')' analytic_clause_opt     { $$.node = Call(this, $1.name, $2.token, $3.list, $4.token, $5.node); }
    | function_name '(' ALL argument_list ')' analytic_clause_opt
        { auto* c = Call(this, $1.name, $2.token, $4.list, $5.token, $6.node); c->QuantifierFlag2 = 1; c->QuantifierToken = $3.token; $$.node = c; }
    | function_name '(' DISTINCT argument_list ')' analytic_clause_opt
        { auto* c = Call(this, $1.name, $2.token, $4.list, $5.token, $6.node); c->QuantifierFlag1 = 1; c->QuantifierToken = $3.token; $$.node = c; }
    | function_name '(' '*' ')' analytic_clause_opt
        { auto* c = Call(this, $1.name, $2.token, nullptr, $4.token, $5.node); c->StarFlag = 1; c->QuantifierToken = $3.token; $$.node = c; }
    | first_last_value '(' expression ')' analytic_clause_opt
        { $$.node = Call(this, NewAttr($1.token), $2.token, NewList($3.node, true), $4.token, $5.node); }
    | first_last_value '(' expression IGNORE NULLS ')' analytic_clause_opt
        {
          auto* c = Call(this, NewAttr($1.token), $2.token, NewList($3.node, true), $6.token, $7.node);
          c->TailToken1 = Key($4.token); c->TailToken2 = Key($5.token);
          $$.node = c;
        }
    ;
first_last_value : FIRST_VALUE { $$ = $1; } | LAST_VALUE { $$ = $1; } ;
special_function
    : EXTRACT '(' extract_source_opt ')'
        { $$.node = Special(this, 4, $1.token, $2.token, $4.token, $3.node); }
    | TRIM '(' BOTH trim_source ')'
        { auto* c = Special(this, 1, $1.token, $2.token, $5.token, $4.node); c->CallForm2 = 1; c->QuantifierToken = Key($3.token); $$.node = c; }
    | TRIM '(' LEADING trim_source ')'
        { auto* c = Special(this, 1, $1.token, $2.token, $5.token, $4.node); c->CallForm2 = 1; c->QuantifierToken = Key($3.token); $$.node = c; }
    | TRIM '(' TRAILING trim_source ')'
        { auto* c = Special(this, 1, $1.token, $2.token, $5.token, $4.node); c->CallForm2 = 1; c->QuantifierToken = Key($3.token); $$.node = c; }
    | TRIM '(' trim_source ')'
        { $$.node = Special(this, 1, $1.token, $2.token, $4.token, $3.node); }
    | CAST '(' expression AS type_name ')'
        {
          auto* arg = E(this, Expr_Other, $4.token, $3.node, NewExpression(Expr_Typename, nullptr, $5.type, nullptr));
          $$.node = Special(this, 2, $1.token, $2.token, $6.token, arg);
        }
    | XMLQUERY '(' string_literal RETURNING identifier ')'
        { $$.node = XmlQuery(this, $1.token, $2.token, $6.token, $3.token, nullptr, nullptr, nullptr, nullptr, $4.token, $5.token); }
    | XMLQUERY '(' string_literal identifier expression RETURNING identifier ')'
        { $$.node = XmlQuery(this, $1.token, $2.token, $8.token, $3.token, $4.token, nullptr, nullptr, $5.node, $6.token, $7.token); }
    | XMLQUERY '(' string_literal identifier BY VALUE expression RETURNING identifier ')'
        { $$.node = XmlQuery(this, $1.token, $2.token, $10.token, $3.token, $4.token, $5.token, $6.token, $7.node, $8.token, $9.token); }
    ;
extract_source_opt : datetime_field FROM expression
                       { $$.node = E(this, Expr_Other, $2.token, NewConstExpr($1.token, 70), $3.node); }
                   | %empty  { $$.node = nullptr; }
                   ;
datetime_field : IDENT_TOKEN { $$ = $1; } | YEAR { $$ = $1; Key($1.token); } | MONTH { $$ = $1; Key($1.token); }
               | DAY { $$ = $1; Key($1.token); } | HOUR { $$ = $1; Key($1.token); } | MINUTE { $$ = $1; Key($1.token); }
               | SECOND { $$ = $1; Key($1.token); } | string_literal { $$ = $1; }
               | BIND_TOKEN { $$ = $1; }
               ;
trim_source : expression FROM expression  { $$.node = E(this, Expr_Other, $2.token, $1.node, $3.node); }
            | expression                  { $$.node = $1.node; }
            ;

// ---- analytic clauses ---------------------------------------------------------------------
analytic_clause_opt
    : over_clause                        { $$.node = $1.node; }
    | keep_clause
        { auto* a = NewNode<TLz_AnalyticFunction>(); a->PrefixNode = $1.node; a->OverToken = nullptr; $$.node = a; }
    | keep_clause over_clause            { auto* a = lz_cast<TLz_AnalyticFunction>($2.node); a->PrefixNode = $1.node; $$.node = a; }
    | WITHIN GROUP '(' order_by_clause ')'
        {
          auto* a = Within(this, NewNode<TLz_AnalyticFunction>(), $1.token, $2.token, $3.token, $4.option, $5.token);
          a->OverToken = nullptr;
          $$.node = a;
        }
    | WITHIN GROUP '(' order_by_clause ')' OVER '(' PARTITION BY expression_list ')'
        {
          auto* a = Over(this, $6.token, $7.token, $11.token);
          Partition(a, $8.token, $9.token, $10.list);
          $$.node = Within(this, a, $1.token, $2.token, $3.token, $4.option, $5.token);
        }
    | %empty                             { $$.node = nullptr; }
    ;
over_clause
    : OVER '(' ')'
        { $$.node = Over(this, $1.token, $2.token, $3.token); }
    | OVER '(' PARTITION BY expression_list ')'
        { auto* a = Over(this, $1.token, $2.token, $6.token); Partition(a, $3.token, $4.token, $5.list); $$.node = a; }
    | OVER '(' PARTITION BY expression_list order_by_clause window_clause_opt ')'
        {
          auto* a = Over(this, $1.token, $2.token, $8.token);
          Partition(a, $3.token, $4.token, $5.list);
          a->OrderByNode = $6.option;
          a->WindowNode = static_cast<TLz_DummyNode*>($7.node);
          $$.node = a;
        }
    | OVER '(' order_by_clause window_clause_opt ')'
        {
          auto* a = Over(this, $1.token, $2.token, $5.token);
          a->OrderByNode = $3.option;
          a->WindowNode = static_cast<TLz_DummyNode*>($4.node);
          $$.node = a;
        }
    ;
keep_clause : KEEP '(' DENSE_RANK FIRST order_by_clause ')'
                { $$.node = Keep(this, $1.token, $2.token, $3.token, $4.token, $5.option, $6.token); }
            | KEEP '(' DENSE_RANK LAST order_by_clause ')'
                { $$.node = Keep(this, $1.token, $2.token, $3.token, $4.token, $5.option, $6.token); }
            ;
window_clause_opt : ROWS window_frame   { auto* d = NewNode<TLz_DummyNode>(); d->SetSlot(1, $1.token); d->Node1 = $2.node; $$.node = d; }
                  | RANGE window_frame  { auto* d = NewNode<TLz_DummyNode>(); d->SetSlot(1, $1.token); d->Node1 = $2.node; $$.node = d; }
                  | %empty              { $$.node = nullptr; }
                  ;
window_frame : window_start      { $$.node = $1.node; }
             | window_between    { $$.node = $1.node; }
             | window_following  { $$.node = $1.node; }
             ;
window_start : UNBOUNDED PRECEDING        { $$.node = Frame(this, $1.token, $2.token); }
             | integer_literal PRECEDING  { $$.node = Frame(this, $1.token, $2.token); }
             | CURRENT ROW                { $$.node = Frame(this, $1.token, $2.token); }
             ;
window_following : UNBOUNDED FOLLOWING        { $$.node = Frame(this, $1.token, $2.token); }
                 | integer_literal FOLLOWING  { $$.node = Frame(this, $1.token, $2.token); }
                 ;
window_between : BETWEEN window_bound AND window_bound
                   {
                     auto* d = NewNode<TLz_DummyNode>();
                     auto* low = KindCast<TLz_DummyNode>($2.node);
                     auto* high = KindCast<TLz_DummyNode>($4.node);
                     Kws(d, $1.token, static_cast<TSourceToken*>(low->Slot(1)), static_cast<TSourceToken*>(low->Slot(2)),
                         $3.token, static_cast<TSourceToken*>(high->Slot(1)), static_cast<TSourceToken*>(high->Slot(2)));
                     $$.node = d;
                   }
               ;
// The two bounds share one construct; which bound may be UNBOUNDED
// PRECEDING or FOLLOWING is not checked here.
window_bound : UNBOUNDED PRECEDING        { $$.node = Bound(this, $1.token, $2.token); }
             | UNBOUNDED FOLLOWING        { $$.node = Bound(this, $1.token, $2.token); }
             | integer_literal PRECEDING  { $$.node = Bound(this, $1.token, $2.token); }
             | integer_literal FOLLOWING  { $$.node = Bound(this, $1.token, $2.token); }
             | CURRENT ROW                { $$.node = Bound(this, $1.token, $2.token); }
             ;

// ---- type names ---------------------------------------------------------------------------
type_name : builtin_or_user_type array_bounds_opt
              { auto* t = lz_cast<TLz_TypeName>($1.type); t->ArrayBounds = $2.list; $$.type = t; }
          ;
array_bounds_opt : %empty                                 { $$.list = nullptr; }
                 | array_bounds_opt '[' ']'               { $$.list = AppendToList($1.list, ArrayBound(this, nullptr), true); }
                 | array_bounds_opt '[' integer_literal ']' { $$.list = AppendToList($1.list, ArrayBound(this, $3.token), true); }
                 ;
builtin_or_user_type : user_type       { $$ = $1; }
                     | numeric_type    { $$ = $1; }
                     | character_type  { $$ = $1; }
                     | datetime_type   { $$ = $1; }
                     | other_type      { $$ = $1; }
                     ;
user_type : type_identifier  { $$.type = TypeName(this, 2, $1.token, nullptr); } ;
numeric_type : NUMBER numeric_precision_opt    { $$.type = WithPrecision(TypeName(this, 11, $1.token, nullptr), $2.option); }
             | BINARY_FLOAT                    { $$.type = TypeName(this, 11, $1.token, nullptr); }
             | BINARY_DOUBLE                   { $$.type = TypeName(this, 11, $1.token, nullptr); }
             | NUMERIC numeric_precision_opt   { $$.type = WithPrecision(TypeName(this, 10, $1.token, nullptr), $2.option); }
             | DECIMAL decimal_precision_opt   { $$.type = WithPrecision(TypeName(this, 8, $1.token, nullptr), $2.option); }
             | DEC decimal_precision_opt       { $$.type = WithPrecision(TypeName(this, 9, $1.token, nullptr), $2.option); }
             | INTEGER                         { $$.type = TypeName(this, 13, $1.token, nullptr); }
             | INT                             { $$.type = TypeName(this, 39, $1.token, nullptr); }
             | SMALLINT                        { $$.type = TypeName(this, 40, $1.token, nullptr); }
             | FLOAT float_precision_opt       { $$.type = WithPrecision(TypeName(this, 3, $1.token, nullptr), $2.option); }
             | DOUBLE PRECISION                { $$.type = TypeName(this, 7, $1.token, $2.token); }
             | REAL numeric_precision_opt      { $$.type = WithPrecision(TypeName(this, 41, $1.token, nullptr), $2.option); }
             ;
numeric_precision_opt : '(' integer_literal ',' integer_literal ')'  { $$.option = Tokens5(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                      | '(' '*' ',' integer_literal ')'              { $$.option = Tokens5(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                      | '(' integer_literal ')'                      { $$.option = Tokens5(this, $1.token, $2.token, $3.token, nullptr, nullptr); }
                      | %empty                                       { $$.option = nullptr; }
                      ;
decimal_precision_opt : '(' integer_literal ',' integer_literal ')'  { $$.option = Tokens5(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                      | '(' integer_literal ')'                      { $$.option = Tokens5(this, $1.token, $2.token, $3.token, nullptr, nullptr); }
                      | %empty                                       { $$.option = nullptr; }
                      ;
float_precision_opt : '(' integer_literal ')'  { $$.option = Tokens5(this, $1.token, $2.token, $3.token, nullptr, nullptr); }
                    | %empty                   { $$.option = nullptr; }
                    ;
character_type
    : character_type_word '(' integer_literal length_semantics_opt ')' character_set_opt
        {
          auto* t = CharType(this, $1.option, $6.option);
          t->LeftParen = $2.token; t->LengthToken = $3.token; t->LengthUnitToken = $4.token; t->RightParen = $5.token;
          $$.type = t;
        }
    | character_type_word character_set_opt  { $$.type = CharType(this, $1.option, $2.option); }
    ;
character_type_word : CHAR varying_opt                { $$.option = CharWord(this, 46, $1.token, $2.token, nullptr); }
                    | NCHAR varying_opt               { $$.option = CharWord(this, 61, $1.token, $2.token, nullptr); }
                    | NVARCHAR2                       { $$.option = CharWord(this, 49, $1.token, nullptr, nullptr); }
                    | VARCHAR2                        { $$.option = CharWord(this, 48, $1.token, nullptr, nullptr); }
                    | VARCHAR                         { $$.option = CharWord(this, 47, $1.token, nullptr, nullptr); }
                    | CHARACTER varying_opt           { $$.option = CharWord(this, 45, $1.token, $2.token, nullptr); }
                    | NATIONAL CHARACTER varying_opt  { $$.option = CharWord(this, 50, $2.token, $3.token, $1.token); }
                    | NATIONAL CHAR varying_opt       { $$.option = CharWord(this, 60, $2.token, $3.token, $1.token); }
                    ;
varying_opt : VARYING  { $$ = $1; }
            | %empty   { $$.token = nullptr; }
            ;
length_semantics_opt : BYTE    { $$ = $1; }
                     | CHAR    { $$ = $1; }
                     | %empty  { $$.token = nullptr; }
                     ;
character_set_opt : CHARACTER SET identifier  { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, $2.token, $3.token); $$.option = d; }
                  | %empty                    { $$.option = NewNode<TLz_DummyNode>(); }
                  ;
datetime_type
    : DATE                                  { $$.type = TypeName(this, 62, $1.token, nullptr); }
    | TIMESTAMP                             { $$.type = TypeName(this, 63, $1.token, nullptr); }
    | TIMESTAMP '(' integer_literal ')'     { $$.type = Length(TypeName(this, 63, $1.token, nullptr), $2.token, $3.token, $4.token); }
    | TIMESTAMP WITH TIME ZONE              { $$.type = Zone(TypeName(this, 64, $1.token, nullptr), $2.token, nullptr, $3.token, $4.token); }
    | TIMESTAMP WITH LOCAL TIME ZONE        { $$.type = Zone(TypeName(this, 65, $1.token, nullptr), $2.token, $3.token, $4.token, $5.token); }
    | TIMESTAMP '(' integer_literal ')' WITH TIME ZONE
        { $$.type = Zone(Length(TypeName(this, 64, $1.token, nullptr), $2.token, $3.token, $4.token), $5.token, nullptr, $6.token, $7.token); }
    | TIMESTAMP '(' integer_literal ')' WITH LOCAL TIME ZONE
        { $$.type = Zone(Length(TypeName(this, 65, $1.token, nullptr), $2.token, $3.token, $4.token), $5.token, $6.token, $7.token, $8.token); }
    | INTERVAL YEAR TO MONTH
        { $$.type = IntervalType(this, 70, $1.token, $2.token, $3.token, $4.token); }
    | INTERVAL YEAR '(' integer_literal ')' TO MONTH
        { $$.type = Length(IntervalType(this, 70, $1.token, $2.token, $6.token, $7.token), $3.token, $4.token, $5.token); }
    | INTERVAL DAY TO SECOND
        { $$.type = IntervalType(this, 71, $1.token, $2.token, $3.token, $4.token); }
    | INTERVAL DAY '(' integer_literal ')' TO SECOND
        { $$.type = Length(IntervalType(this, 71, $1.token, $2.token, $6.token, $7.token), $3.token, $4.token, $5.token); }
    | INTERVAL DAY TO SECOND '(' integer_literal ')'
        { $$.type = Scale(IntervalType(this, 71, $1.token, $2.token, $3.token, $4.token), $5.token, $6.token, $7.token); }
    | INTERVAL DAY '(' integer_literal ')' TO SECOND '(' integer_literal ')'
        {
          $$.type = Scale(Length(IntervalType(this, 71, $1.token, $2.token, $6.token, $7.token), $3.token, $4.token, $5.token),
                          $8.token, $9.token, $10.token);
        }
    ;
other_type : LONG                           { $$.type = TypeName(this, 72, $1.token, nullptr); }
           | RAW                            { $$.type = TypeName(this, 73, $1.token, nullptr); }
           | LONG RAW                       { $$.type = TypeName(this, 74, $1.token, $2.token); }
           | RAW '(' integer_literal ')'    { $$.type = Length(TypeName(this, 73, $1.token, nullptr), $2.token, $3.token, $4.token); }
           | BLOB                           { $$.type = TypeName(this, 75, $1.token, nullptr); }
           | CLOB                           { $$.type = TypeName(this, 76, $1.token, nullptr); }
           | NCLOB                          { $$.type = TypeName(this, 77, $1.token, nullptr); }
           | BFILE                          { $$.type = TypeName(this, 78, $1.token, nullptr); }
           | UROWID                         { $$.type = TypeName(this, 89, $1.token, nullptr); }
           | UROWID '(' integer_literal ')' { $$.type = Length(TypeName(this, 89, $1.token, nullptr), $2.token, $3.token, $4.token); }
           ;

// ---- keyword lists: one rule per word; no actions, the token slot still holds
// the keyword just shifted --------------------------------------------------------------
type_keyword : CHAR | CHARACTER | DEC | DECIMAL | FLOAT | INTEGER | NCHAR | NUMERIC | REAL | ROW
    | SMALLINT | TIME | TIMESTAMP | VARCHAR | VARCHAR2 | EXCEPTION
   ;
operator_keyword : BETWEEN | FULL | IS | LIKE | JOIN | LEFT | RIGHT
   ;
alias_keyword : AS | CASCADE | CURSOR | GLOBAL | INNER | INT | ARRAY | BEGIN | BFILE | BITMAP
    | BLOB | CAST | CLOB | COMMITTED | CONSTRAINT | DEFERRABLE | END | LOB | NCLOB | NOCACHE
    | NOCYCLE | NOFORCE | NOMAXVALUE | NOMINVALUE | NOORDER | NVARCHAR2 | ONLY | OPEN
    | PLS_INTEGER | POSITIVE | POSITIVEN | PRIMARY | PURGE | RETURN | RETURNING | REVERSE
    | SAVEPOINT | SOME | UROWID | USING | VARRAY | WHEN | WHILE | PRIOR | EXISTS | TYPE | VALUES
    | MAXVALUE | MINVALUE | AT
   ;
nonreserved_keyword : ACCESS | ACTION | AFTER | BEFORE | BOTH | BY | BYTE | CACHE | CHECKPOINT
    | CLOSE | COMMENT | CONSTRAINTS | COUNT | CYCLE | DATABASE | DEFERRED | DOUBLE | EACH | ESCAPE
    | EXECUTE | EXCEPT | EXTRACT | FORCE | FETCH | HOUR | IMMEDIATE | INCREMENT | INSERT | INSTEAD
    | ISOLATION | KEY | LEADING | LOCK | MATCH | MATCHED | MAX | MIN | MINUTE | MODE | MONITORING
    | MONTH | NATIONAL | NO | NOMONITORING | OBJECT | OF | OPTION | OTHERS | OUT | OUTER
    | OVERLAPS | PACKAGE | PARTIAL | PRECISION | READ | REF | RECORD | REPLACE | RESTRICT
    | RESTRICT_REFERENCES | REVOKE | SCHEMA | SECOND | SERIALLY_REUSABLE | AUTONOMOUS_TRANSACTION
    | SEQUENCE | SERIALIZABLE | SHARE | STATISTICS | STORE | TRAILING | TRIGGER | TRIM
    | TRANSACTION | TRIGGERS | TRUNCATE | TYPECAST | VALUE | VARYING | VIEW | WAIT | WRITE | WORK
    | FILE | FIRST | LEVEL | ZONE | ROWTYPE | ROWCOUNT | ISOPEN | NOTFOUND | FOUND
    | EXCEPTION_INIT | PRAGMA | SQL | BINARY_INTEGER | SESSION | MEMBER | INTERVAL | CURRENT
    | CONSTANT | EXIT | ROLLBACK | COMMIT | MERGE | COLLECT | HEAP | INDICATOR | BLOCK | YEAR
    | THEN | NAME | FUNCTION | SUBTYPE | USE | IF | LAST | MAP | NESTED | TEMPORARY | BODY
    | DETERMINISTIC | PARALLEL_ENABLE | NULLS | TEMP | INITIAL | ROLLUP | CUBE | SETS | GROUPING
    | INVALIDATE | ASSOCIATE | DISASSOCIATE | DDL | NEXT | FREELIST | FREELISTS | GROUPS
    | BUFFER_POOL | RECYCLE | AUTHID | ROWS | PRESERVE | LIMIT | SAMPLE | SUBPARTITION | SEED
    | COLUMNS | COLUMN | OLD | PARENT | NEW | PX_GRANULE | DENSE_RANK | RANGE | UNBOUNDED
    | PRECEDING | FOLLOWING | SAVE | INDICES | BULK_EXCEPTIONS | BULK_ROWCOUNT | ERROR_INDEX
    | ERROR_CODE | OPERATOR | INDEXTYPE | MATERIALIZED | MINING | MODEL | ENCRYPT | OPERATIONS
    | DIRECT_LOAD | LESS | THAN | PARTITIONS | PARTITION | EXTERNAL | UNLIMITED | REJECT
    | PCTTHRESHOLD | MAPPING | NOMAPPING | INCLUDING | PARAMETERS | EXCLUSIVE | DAY | PREBUILT
    | REDUCED | REFRESH | NEVER | FAST | COMPLETE | DEMAND | ENFORCED | TRUSTED | QUERY | REWRITE
    | BUILD | EXCLUDING | WITHOUT | ID | CLUSTER | ORGANIZATION | PCTFREE | PCTUSED | MAXTRANS
    | INITRANS | STORAGE | PIPELINED | PIPE | FREEPOOLS | CHUNK | PCTVERSION | IGNORE | MOD
    | CONTINUE | EXEC | EXTENT | GO | LANGUAGE | LISTS | SYSTEM | TABLES | OFF | OWN | ASSIGN
    | LIMITED | RUN | SPACE | STATEMENT | FALSE | SYSDATE | NEXTVAL | CURRVAL | DECLARE | GOTO
    | CALL | LOOP | ELSIF | NATURALN | REFERENCING | NOCOPY | ROWID | ARROW | OID | FINAL
    | INSTANTIABLE | UNDER | CONSTRUCTOR | SELF | OVERRIDING | MASTER
   ;
