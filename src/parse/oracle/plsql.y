// The Oracle PL/SQL grammar, run by TLzParserOraclePlsql
// (lzparseroracleplsql.h) over the tables lalrgen makes of it at build time.
// Its actions make the PL/SQL statement objects of plsqlnodes.h; the SQL
// statements inside a unit are captured raw (sql_statement) for the SQL
// parser. Two error productions (a declaration or a statement that is only
// the error token) skip a broken statement up to its ";".
//
// Token codes are those of the Oracle lexer (oraclekeywords.def) and the
// shared token classes (parse/lexcodes.def).
%name OraclePlsql
%class lz::TLzParserOraclePlsql
%include "parse/oracle/lzparseroracleplsql.h"
%token NUM_TOKEN 261 STR_TOKEN 262 INT_TOKEN 263 IDENT_TOKEN 264 OP_TOKEN 265 CMP_TOKEN 266
%token BIND_TOKEN 267 ASSIGN_TOKEN 268 DOUBLE_DOT_TOKEN 269 SHIFT_LEFT_TOKEN 270
%token SHIFT_RIGHT_TOKEN 271 CONCAT_TOKEN 283 SELECT 301 INSERT 302 DELETE 303 UPDATE 304 IF 305
%token FOR 306 CREATE 307 TABLE 308 INDEX 309 WITH 311 END 313 DROP 314 DECLARE 315 CASE 316 AND 319
%token OR 320 NOT 321 WHEN 322 ON 323 SET 325 VALUES 326 OBJECT 327 RECORD 328 INTO 332 ORDER 333
%token FETCH 334 EXTRACT 337 BY 340 AS 341 LEFT 343 RIGHT 344 OUTER 347 THEN 348 ELSE 349
%token BETWEEN 350 BEGIN 351 SMALLINT 357 INT 360 INTEGER 361 FLOAT 368 NUMERIC 372 NUMBER 373
%token REAL 374 DECIMAL 375 CHAR 379 NCHAR 380 VARCHAR 382 VARCHAR2 383 NVARCHAR2 386 VARYING 388
%token TIME 393 DATE 394 TIMESTAMP 395 YEAR 396 ZONE 398 LONG 399 RAW 400 BLOB 401 CLOB 405
%token NCLOB 406 MERGE 418 COMMIT 419 ROLLBACK 420 SAVEPOINT 421 REVOKE 422 GRANT 423 TRUNCATE 424
%token DATABASE 425 ALTER 426 RETURN 427 CLOSE 429 BULK 433 EXECUTE 440 GOTO 441 OPEN 443 SAVE 444
%token WHILE 460 ANALYZE 465 AUDIT 467 CALL 468 COMMENT 469 LOCK 473 NOAUDIT 474 RENAME 476
%token PROCEDURE 477 FUNCTION 478 PACKAGE 479 LOOP 490 REPLACE 505 IS 526 BODY 527 ROWID 529
%token NEXTVAL 530 SYSDATE 531 CURRVAL 532 INDICES 536 EXCEPTIONS 537 BULK_EXCEPTIONS 538
%token BULK_ROWCOUNT 539 ERROR_INDEX 540 ERROR_CODE 541 COUNT 542 ARRAY 543 AT 545
%token BINARY_INTEGER 546 CONSTANT 547 CURSOR 548 ELSIF 550 EXCEPTION 551 EXCEPTION_INIT 552
%token EXIT 553 MAX 557 MIN 558 MOD 559 NATURAL 560 NEW 562 OTHERS 563 OUT 564 PLS_INTEGER 566
%token POSITIVE 567 PRAGMA 569 REF 571 REVERSE 572 ROWTYPE 573 SCHEMA 574 SQL 578 SUBTYPE 579
%token TYPE 580 DEFAULT 590 EXISTS 593 IMMEDIATE 595 IN 596 LEVEL 599 LIKE 600 NULL 607 OF 608
%token PRIOR 611 ROW 614 SESSION 617 TRIGGER 622 AFTER 628 BEFORE 633 CAST 638 EACH 672 INSTEAD 703
%token KEY 708 LIMIT 709 MEMBER 720 NEXT 729 OID 752 OLD 754 REFERENCING 786 RETURNING 788
%token SYSTEM 819 UNDER 833 USING 840 VALUE 842 VARRAY 843 TEMP 845 CROSS 847 COLLECT 848 BYTE 857
%token SECOND 859 MINUTE 860 HOUR 861 DAY 862 MONTH 863 TRIM 864 MAP 870 LAST 871 FIRST 872
%token FORALL 873 RAISE 877 ROWCOUNT 878 ISOPEN 879 NOTFOUND 880 FOUND 881 NAME 882
%token SERIALLY_REUSABLE 883 AUTONOMOUS_TRANSACTION 884 RESTRICT_REFERENCES 885 DETERMINISTIC 886
%token PARALLEL_ENABLE 887 DDL 896 AUTHID 898 NOCOPY 899 PARENT 903 BINARY_FLOAT 936
%token BINARY_DOUBLE 937 FINAL 951 INSTANTIABLE 952 OVERRIDING 960 PIPELINED 973 PIPE 974
%token STATEMENT 1058 FALSE 1063 OUTERJOIN_TOKEN 289
%token ACCESS 583 BOTH 865 DOUBLE 377 ESCAPE 674 EXCEPT 352 LEADING 866 NATIONAL 384 OVER 336
%token OVERLAPS 854 PRECISION 378 TRAILING 867 TYPECAST 855 INTERVAL 416 USE 458 STORE 814
%token INDICATOR 554 INVALIDATE 895 SORT 331 FORCE 687 LOCAL 397 PX_GRANULE 904 DENSE_RANK 905
%token UNBOUNDED 906 PRECEDING 907 FOLLOWING 908 RANGE 570 OPERATOR 910 INDEXTYPE 911
%token MATERIALIZED 912 MINING 913 MODEL 914 ENCRYPT 915 RELY 916 NORELY 917
%token FILESYSTEM_LIKE_LOGGING 918 FREEPOOLS 975 CHUNK 642 PCTVERSION 771 IGNORE 976 LAST_VALUE 977
%token FIRST_VALUE 978 CONNECT_BY_ROOT 979 XMLQUERY 980 CONTINUE 430 EXEC 439 EXTENT 681 GO 463
%token LANGUAGE 1012 LISTS 1015 TABLES 1028 OFF 751 OWN 760 ASSIGN 544 LIMITED 556 RUN 1054
%token SPACE 1056 VIEW 310 START 312 WHERE 317 HAVING 318 JOIN 324 GROUP 330 UNION 342 INNER 345
%token MINUS 353 INTERSECT 354 ADD 428 DISABLE 437 ENABLE 438 PURGE 475 CONNECT 481 CACHE 497
%token CHECK 499 UNIQUE 514 CONSTRAINT 515 FOREIGN 516 CHECKPOINT 518 PARTITION 565 WORK 581
%token WRITE 582 ASC 585 CLUSTER 586 COLUMN 587 CURRENT 589 FILE 594 INCREMENT 597 INITIAL 598
%token MAXEXTENTS 601 MODE 602 MODIFY 603 NOCOMPRESS 605 NOWAIT 606 OPTION 609 PCTFREE 610 ROWS 616
%token SHARE 618 VALIDATE 625 CASCADE 637 COLUMNS 647 CONSTRAINTS 654 CYCLE 660 DEFERRABLE 665
%token DEFERRED 666 DIRECTORY 669 FREELIST 688 FREELISTS 689 GROUPS 691 INCLUDING 697 INITIALLY 700
%token INITRANS 701 ISOLATION 705 KEEP 707 LOGGING 712 MAXTRANS 718 MAXVALUE 719 MINEXTENTS 721
%token MINVALUE 723 NOCACHE 739 NOCYCLE 740 NOFORCE 741 NOLOGGING 742 NOMAXVALUE 743 NOORDER 744
%token NOPARALLEL 746 NOSORT 748 OPTIMAL 757 ORGANIZATION 759 PARALLEL 761 PCTINCREASE 768
%token PCTTHRESHOLD 769 PCTUSED 770 PRESERVE 775 READ 781 REFERENCES 785 SAMPLE 790 SCN 792
%token SEQUENCE 799 SERIALIZABLE 800 STORAGE 813 TABLESPACE 820 TEMPORARY 823 TRANSACTION 827
%token TRIGGERS 829 UNLIMITED 835 UNUSED 838 WAIT 846 MATCH 849 PARTIAL 850 NO 851 ACTION 852
%token RESTRICT 853 COMMITTED 868 NOMINVALUE 869 MATCHED 874 MONITORING 875 NOMONITORING 876
%token NULLS 888 BUFFER_POOL 889 RECYCLE 890 ROLLUP 891 CUBE 892 SETS 893 GROUPING 894
%token NOVALIDATE 897 SUBPARTITION 900 VERSIONS 901 SEED 902 WITHIN 909 VISIBLE 919 INVISIBLE 920
%token OVERFLOW 923 OPERATIONS 924 DIRECT_LOAD 525 BASICFILE 925 SECUREFILE 926 LESS 927 THAN 928
%token PARTITIONS 929 EXTERNAL 930 REJECT 931 MAPPING 932 NOMAPPING 933 PARAMETERS 934 LOCATION 935
%token COMPRESS 588 EXCLUSIVE 592 ONLINE 941 ARROW 943 PREBUILT 961 REDUCED 962 REFRESH 492
%token NEVER 963 FAST 684 COMPLETE 650 DEMAND 964 MASTER 715 ENFORCED 965 TRUSTED 966 QUERY 967
%token REWRITE 968 BUILD 969 EXCLUDING 678 LOG 970 WITHOUT 971 ID 972 CHARACTER 381 DEC 376 ANY 584
%token SOME 806 ALL 339 DISTINCT 338 ONLY 755 NATURALN 561 POSITIVEN 568 UROWID 417 BFILE 408
%token FULL 346 SELF 954 FROM 329 TO 512 NESTED 728 ASSOCIATE 466 DISASSOCIATE 470 STATISTICS 812
// Codes no lexer hands out: the precedence of prefix signs, of a trailing
// operator token, of a prefix "^" and of REF read as a type name.
%token UMINUS 1095 POSTFIX_OP 1096 PREFIX_CARET 1097 REF_NAME 1098

// Precedence, loosest first.
// After a trailing %, ^ or operator token, and after REF where a type
// begins, these words end the construct on their left instead of going on
// into it: x % NEW is x % followed by NEW, RETURN REF DETERMINISTIC a type
// named REF and an option.
%nonassoc AUTHID CALL DETERMINISTIC LIMIT NEW OLD PARALLEL_ENABLE PARENT
%nonassoc REF_NAME
// PRIOR takes everything after it, OR and AND included.
%right PRIOR
// DAY TO SECOND and YEAR TO MONTH apply to the whole expression before them.
%left DAY YEAR
%left OR
%left AND
%right NOT
// a = b = c is a = (b = c).
%right '='
// Two of these in a row are an error in the tables; the driver's reduction
// on ";" before recovery then closes the first, so a < b < c reads as
// (a < b) < c without a report.
%nonassoc '<' '>'
%nonassoc LIKE
%left ESCAPE
%left IN BETWEEN
// An operator token right after x op begins the right operand.
%nonassoc POSTFIX_OP
%left CMP_TOKEN OP_TOKEN
%left IS OUTERJOIN_TOKEN
%left '+' '-' CONCAT_TOKEN
%left '*' '/' '%' MOD
%left '^'
%right PREFIX_CARET
%left AT
// Prefix signs bind tighter than AT TIME ZONE: - a AT TIME ZONE z is
// (- a) AT TIME ZONE z.
%right UMINUS
%left TYPECAST
// a @ b @ c: the last link replaces the one before.
%left '@'
%start plsql_unit
// The conflicts that stay are all settled by shifting, where a word usable
// as a name begins a construct of its own (the report lists each state):
//  - TRIM ( BOTH, LEADING or TRAILING before a token that can begin an
//    operand is the side word (3 states, 13 tokens each): 39
//  - EXTRACT (, TRIM ( and EXISTS ( begin the special forms, PRIOR ( the
//    PRIOR operator, SQL % a cursor attribute: 5
//  - BODY after PACKAGE or TYPE is the BODY keyword (AUTHID, OID): 3
//  - INTERVAL DAY and INTERVAL YEAR begin an interval type, TIMESTAMP and
//    TIMESTAMP (n) before WITH take the time-zone forms, a type name before
//    % goes on to %TYPE or %ROWTYPE: 5
//  - WHEN OTHERS THEN is the OTHERS handler: 1
//  - NOCOPY after IN, OUT and IN OUT is the NOCOPY word, and OUT after IN
//    makes IN OUT, not a type name: 4
//  - ((SELECT ...)) is one query holding both pairs: 1
//  - a @ b . c: the link is the dotted name b.c: 1
%expect 59
%expect-rr 0

%{
#include <cstdint>
#include <initializer_list>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/grammaractions.h"
#include "parse/isofbuilders.h"
#include "parse/oracle/plsqlnodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stdstatements.h"
#include "statementstructure/stmtlist.h"

namespace {
using namespace lz;
using namespace lz::grammar;
using P_ = TLzParserOraclePlsql;


TLz_Node* Semi(TLz_Node* Stmt, TSourceToken* Semicolon) {
  if (auto* s = dynamic_cast<TLzPlsql_Stmt*>(Stmt)) s->SemicolonToken = Semicolon;
  return Stmt;
}
TLz_Node* Label(TLz_Node* Holder, TLz_Node* Stmt) {
  auto* d = lz_cast<TLz_DummyNode>(Holder);
  auto* s = lz_cast<TLzPlsql_Stmt>(Stmt);
  TLzKeywordTokens* kws = d->GetKeywordTokens();
  s->SetLabel((*kws)[0], static_cast<TSourceToken*>(d->Slot(7)), (*kws)[1]);
  return s;
}
TLz_Node* Header(P_* P, TLz_Node* Label, TSourceToken* Declare, TLz_List* Items) {
  auto* h = P->NewNode<TLzPlsql_Decl>();
  if (Label != nullptr) {
    h->LabelToken = static_cast<TSourceToken*>(lz_cast<TLz_DummyNode>(Label)->Slot(7));
    h->LabelNode = Label;
  }
  h->DeclareToken = Declare;
  h->Items = Items;
  return h;
}
void Handlers(TLz_Node* Section, TLz_List*& List, TSourceToken*& Word) {
  if (Section == nullptr) return;
  auto* d = lz_cast<TLz_DummyNode>(Section);
  List = static_cast<TLz_List*>(d->Slot(5));
  Word = static_cast<TSourceToken*>(d->Slot(7));
}
TLz_Node* Create(P_* P, TSourceToken* CreateWord, TSourceToken* Or, TSourceToken* Replace) {
  auto* c = P->NewNode<TLzCreateOrReplace>();
  c->CreateToken = CreateWord;
  c->OrToken = Or;
  c->ReplaceToken = Replace;
  return c;
}
TLzPlsql_opt_declaration_expr* Default(P_* P, int32_t Kind, TSourceToken* Word, TLz_Node* Value) {
  auto* d = P->NewNode<TLzPlsql_opt_declaration_expr>();
  d->DefaultKind = Kind;
  d->ValueExpr = Value;
  Kw(d, Word);
  return d;
}
TLzPlsql_VarDeclStmt* Var(P_* P, int32_t Kind, TSourceToken* Name, TLz_Node* Type,
                          TLz_Node* NotNull, TLz_Node* Value) {
  auto* v = P->NewPlsqlStatement<TLzPlsql_VarDeclStmt>();
  v->DeclKind = Kind;
  v->NameToken = Name;
  v->DataTypeNode = static_cast<TLz_TypeName*>(Type);
  v->NotNullFlag = NotNull != nullptr ? 1 : 0;
  v->NotNullNode = NotNull;
  v->DefaultValue = Value;
  return v;
}
TLz_Node* NotNull(TLz_Node* Holder, uint8_t& Flag) {
  Flag = Holder != nullptr ? 1 : 0;
  return Holder;
}
TLz_Node* Cursor(P_* P, TSourceToken* CursorWord, TSourceToken* Name, TLz_Node* Params,
                 TSourceToken* Return, TLz_Node* Type, TSourceToken* Is, TLz_Node* Query) {
  auto* c = P->NewPlsqlStatement<TLzPlsql_CursorDeclStmt>();
  c->NameToken = Name;
  Kw(c, CursorWord);
  if (Params != nullptr) {
    c->ParamNode = Params;
    c->ParameterItems = static_cast<TLz_List*>(lz_cast<TLz_DummyNode>(Params)->Slot(5));
  }
  c->ReturnToken = Return;
  c->IsToken = Is;
  c->ReturnType = static_cast<TLz_TypeName*>(Type);
  c->Query = static_cast<TSelectSqlStatement*>(Query);
  // The query took the declaration's ";".
  if (Query != nullptr) c->SemicolonToken = lz_cast<TCustomSqlStatement>(Query)->TerminatorToken;
  return c;
}
// The heading of a procedure or function, held in a node until the rule
// that reads it tells what it heads: a declaration without a body makes its
// statement object (SpecStmt), a body takes its parts. A statement object
// made for every heading cost each body a second one. IntValue1 the
// function flag; slots: 1 the PROCEDURE or FUNCTION word, 2 the name, 3 the
// parameter holder, 4 RETURN, 5 the return type, 6 the options.
TLz_Node* Spec(P_* P, uint8_t IsFunction, TSourceToken* Word, TLz_Attr* Name, TLz_Node* Params,
               TSourceToken* Return, TLz_Node* Type, TLz_List* Options) {
  auto* h = P->NewNode<TLz_DummyNode>();
  h->IntValue1 = IsFunction;
  h->SetSlots(Word, Name, Params, Return, Type, Options);
  return h;
}
// The parts of a heading into the subprogram S.
void TakeHeading(TLzPlsql_SubProgram* S, TLz_Node* Heading) {
  auto* h = lz_cast<TLz_DummyNode>(Heading);
  S->IsFunction = static_cast<uint8_t>(h->IntValue1);
  S->Name = static_cast<TLz_Attr*>(h->Slot(2));
  if (auto* params = static_cast<TLz_DummyNode*>(h->Slot(3))) {
    S->ParameterItems = static_cast<TLz_List*>(params->Slot(5));
    S->LeftParenToken = static_cast<TSourceToken*>(params->Slot(7));
    S->RightParenToken = static_cast<TSourceToken*>(params->Slot(8));
  }
  S->ReturnToken = static_cast<TSourceToken*>(h->Slot(4));
  S->ReturnType = static_cast<TLz_TypeName*>(h->Slot(5));
  S->OptionItems = static_cast<TLz_List*>(h->Slot(6));
}
// The statement object of a heading without a body.
TLzPlsql_ProcedureSpecStmt* SpecStmt(P_* P, TLz_Node* Heading) {
  auto* s = P->NewPlsqlStatement<TLzPlsql_ProcedureSpecStmt>();
  TakeHeading(s, Heading);
  Kw(s, static_cast<TSourceToken*>(lz_cast<TLz_DummyNode>(Heading)->Slot(1)));
  return s;
}
// A subprogram with its body, from its heading.
TLzPlsql_SubProgram* Body(P_* P, TLz_Node* Heading, TSourceToken* Is, TLz_List* Declarations,
                          TSourceToken* Begin, TLz_List* Statements, TLz_Node* Exceptions,
                          TSourceToken* End, TSourceToken* EndLabel) {
  auto* s = P->NewPlsqlStatement<TLzPlsql_SubProgram>();
  TakeHeading(s, Heading);
  s->IsToken = Is;
  s->DeclarationItems = Declarations;
  s->StatementItems = Statements;
  Handlers(Exceptions, s->HandlerItems, s->ExceptionToken);
  s->EndLabelToken = EndLabel;
  Kws(s, static_cast<TSourceToken*>(lz_cast<TLz_DummyNode>(Heading)->Slot(1)), Begin, End);
  return s;
}
TLz_Node* Param(P_* P, TSourceToken* Name, int32_t Mode, TSourceToken* In, TSourceToken* Out,
                TSourceToken* Nocopy, TLz_Node* Type, TLz_Node* Value) {
  auto* p = P->NewNode<TLzPlsql_ParameterDecl>();
  p->NameToken = Name;
  p->Mode = Mode;
  p->InToken = In;
  p->OutToken = Out;
  p->NocopyToken = Nocopy;
  p->DataTypeNode = static_cast<TLz_TypeName*>(Type);
  p->DefaultValue = static_cast<TLzPlsql_opt_declaration_expr*>(Value);
  return p;
}
TLz_Node* LeftSide(P_* P, TLz_Node* Target) {
  auto* l = P->NewNode<TLzPlsql_ExprLeftSide>();
  l->Target = Target;
  return l;
}
TLz_Node* Exit(P_* P, TSourceToken* ExitWord, TSourceToken* Label, TSourceToken* When,
               TLz_Node* Condition) {
  auto* s = P->NewPlsqlStatement<TLzPlsql_ExitStmt>();
  s->LabelNameToken = Label;
  s->Condition = Condition;
  Kws(s, ExitWord, When);
  return s;
}
TLzPlsql_LoopStmt* NewLoop(P_* P, int32_t Kind, TLz_List* Statements,
                        std::initializer_list<TSourceToken*> Keywords) {
  auto* l = P->NewPlsqlStatement<TLzPlsql_LoopStmt>();
  l->LoopKind = Kind;
  l->StatementItems = Statements;
  for (TSourceToken* k : Keywords) Kw(l, k);
  return l;
}
TLz_Node* Fetch(P_* P, TSourceToken* FetchWord, TLz_Attr* Cursor, TSourceToken* Bulk,
                TSourceToken* Collect, TSourceToken* Into, TLz_List* List, TSourceToken* Limit,
                TSourceToken* LimitValue) {
  auto* s = P->NewPlsqlStatement<TLzPlsql_FetchStmt>();
  s->CursorName = Cursor;
  s->BulkToken = Bulk;
  s->CollectToken = Collect;
  s->IntoList = List;
  s->LimitToken = Limit;
  s->LimitValueToken = LimitValue;
  Kws(s, FetchWord, Into);
  return s;
}
TLz_Node* Bind(P_* P, int32_t Mode, TSourceToken* Word1, TSourceToken* Word2, TLz_Node* Arg) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Mode;
  d->SetSlot(1, Arg);
  d->SetSlot(7, Word1);
  d->SetSlot(8, Word2);
  return d;
}
TLz_Node* Returning(P_* P, int32_t Form, TSourceToken* Word, TSourceToken* Into, TLz_List* List) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Form;
  d->SetSlot(5, List);
  d->SetSlot(7, Word);
  d->SetSlot(8, Into);
  return d;
}
// The parser types a word the lexer read as a name as a keyword when it
// shifts it as one; a rule that takes it as a name right away types it back.
// Words the lexer typed as keywords keep their type.
void Name(P_* P, TSourceToken* Token) {
  if (Token != nullptr && Token == P->LastShiftTypedKeyword) Token->TokenType = ttIdentifier;
}

TLz_Node* SqlStmt(P_* P, TLz_Node* Captured) {
  auto* s = P->NewPlsqlStatement<TLzPlsql_SqlStmt>();
  s->SqlStatement = lz_cast<TCustomSqlStatement>(Captured);
  return s;
}
TLz_Node* Forall(P_* P, TSourceToken* ForallWord, TSourceToken* Index, TSourceToken* In,
                 TLz_Node* Bounds, TSourceToken* Save, TSourceToken* Exceptions, TLz_Node* Sql) {
  auto* s = P->NewPlsqlStatement<TLzPlsql_ForallStmt>();
  s->IndexToken = Index;
  s->Bounds = lz_cast<TLzPlSql_bounds_clause>(Bounds);
  s->SaveToken = Save;
  s->ExceptionsToken = Exceptions;
  s->Statement = lz_cast<TLzPlsql_SqlStmt>(Sql);
  Kws(s, ForallWord, In);
  return s;
}
TLz_DummyNode* Holder(P_* P, TSourceToken* Word1, TSourceToken* Word2) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlot(7, Word1);
  d->SetSlot(8, Word2);
  return d;
}
TLzPlsql_Trigger* Trigger(P_* P, TLz_Node* Create, TSourceToken* TriggerWord, TLz_Attr* Name,
                          TLz_Node* Timing, TLz_Node* Events, TLz_Node* When) {
  auto* g = P->NewPlsqlStatement<TLzPlsql_Trigger>();
  g->CreateNode = Create;
  g->TriggerToken = TriggerWord;
  g->Name = Name;
  g->TimingNode = Timing;
  g->EventNode = Events;
  g->WhenNode = When;
  return g;
}
TLz_DummyNode* Events(P_* P, int32_t Kind, TLz_List* List, TSourceToken* On, TSourceToken* Word1,
                      TSourceToken* Word2) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Kind;
  d->SetList1(List);
  Kws(d, On, Word1, Word2);
  return d;
}
TLzPlsql_CreateType* NewType(P_* P, TLz_Node* Create, TSourceToken* TypeWord, TLz_Attr* Name) {
  auto* y = P->NewPlsqlStatement<TLzPlsql_CreateType>();
  y->CreateNode = Create;
  y->TypeToken = TypeWord;
  y->Name = Name;
  return y;
}
void TypeHeader(TLzPlsql_CreateType* Y, TLz_Node* Oid, TLz_Node* Authid) {
  if (auto* o = static_cast<TLz_DummyNode*>(Oid)) {
    Y->OidToken = static_cast<TSourceToken*>(o->Slot(7));
    Y->OidValueToken = static_cast<TSourceToken*>(o->Slot(8));
  }
  if (auto* a = static_cast<TLz_DummyNode*>(Authid)) {
    Y->AuthidToken = static_cast<TSourceToken*>(a->Slot(7));
    Y->AuthidValueToken = static_cast<TSourceToken*>(a->Slot(8));
  }
}
void TypeItems(TLzPlsql_CreateType* Y, TSourceToken* L, TLz_Node* Items, TSourceToken* R,
               TLz_Node* FinalInstantiable) {
  auto* items = lz_cast<TLz_DummyNode>(Items);
  Y->LeftParenToken = L;
  Y->AttributeItems = static_cast<TLz_List*>(items->Slot(5));
  Y->ListCommaToken = static_cast<TSourceToken*>(items->Slot(7));
  Y->ElementItems = static_cast<TLz_List*>(items->Slot(6));
  Y->RightParenToken = R;
  if (auto* fi = static_cast<TLz_DummyNode*>(FinalInstantiable)) {
    Y->FinalNode = fi->Node1;
    Y->InstantiableNode = fi->Node2;
  }
}
TLz_Node* Element(P_* P, TLz_List* Modifiers, TSourceToken* MapOrOrder, TSourceToken* Member,
                  TLz_Node* Spec) {
  auto* e = P->NewNode<TLzPlsql_ElementSpec>();
  auto* s = SpecStmt(P, Spec);
  s->MemberToken = Member;
  s->MemberQualifierToken = MapOrOrder;
  e->ModifierItems = Modifiers;
  (MapOrOrder != nullptr ? e->MapOrderSpec : e->Spec) = s;
  return e;
}
void Oid(TLz_Node* Holder, TSourceToken*& Word, TSourceToken*& Value) {
  if (auto* o = static_cast<TLz_DummyNode*>(Holder)) {
    Word = static_cast<TSourceToken*>(o->Slot(7));
    Value = static_cast<TSourceToken*>(o->Slot(8));
  }
}
TLzPlsql_VarrayTypeDefStmt* Varray(P_* P, int32_t Kind, TSourceToken* Is, TSourceToken* Limit,
                                   TLz_Node* Element, TLz_Node* NotNullHolder) {
  auto* y = P->NewPlsqlStatement<TLzPlsql_VarrayTypeDefStmt>();
  y->ArrayKind = Kind;
  y->IsToken = Is;
  y->LimitToken = Limit;
  y->ElementType = lz_cast<TLz_TypeName>(Element);
  y->NotNullNode = NotNull(NotNullHolder, y->NotNullFlag);
  return y;
}
TLz_Node* IndexBy(P_* P, TSourceToken* Index, TSourceToken* By, TLz_TypeName* Type) {
  auto* i = P->NewNode<TLzPlSql_TableTypeDef_IndexBy>();
  i->IndexToken = Index;
  i->ByToken = By;
  i->IndexType = Type;
  return i;
}
TLz_Node* RefCursor(P_* P, TSourceToken* TypeWord, TLz_Attr* Name, TSourceToken* Is,
                    TSourceToken* Ref, TSourceToken* CursorWord, TSourceToken* Return,
                    TLz_Node* Type) {
  auto* c = P->NewPlsqlStatement<TLzPlsql_CursorDeclStmt>();
  c->IsRefCursor = 1;
  c->RefCursorTypeName = Name;
  c->IsToken = Is;
  c->RefToken = Ref;
  c->CursorToken = CursorWord;
  c->ReturnToken = Return;
  c->ReturnType = static_cast<TLz_TypeName*>(Type);
  Kw(c, TypeWord);
  return c;
}
// The name (and OID) of a collection type, TYPE first among its keywords.
TLz_Node* NamedCollection(TLz_Node* Type, TSourceToken* TypeWord, TLz_Attr* Name,
                          TLz_Node* OidHolder) {
  Type->GetKeywordTokens()->Insert(0, TypeWord);
  if (auto* t = dynamic_cast<TLzPlsql_TableTypeDefStmt*>(Type)) {
    t->TypeName = Name;
    Oid(OidHolder, t->OidToken, t->OidValueToken);
  }
  if (auto* v = dynamic_cast<TLzPlsql_VarrayTypeDefStmt*>(Type)) {
    v->TypeName = Name;
    Oid(OidHolder, v->OidToken, v->OidValueToken);
  }
  return Type;
}
// A collection type made a unit of its own by CREATE.
TLz_Node* CreatedType(TLz_Node* Type, TLz_Node* Create) {
  if (auto* t = dynamic_cast<TLzPlsql_TableTypeDefStmt*>(Type)) t->CreateNode = Create;
  if (auto* v = dynamic_cast<TLzPlsql_VarrayTypeDefStmt*>(Type)) v->CreateNode = Create;
  return Type;
}
TLzPlsql_CaseExprWhenClause* When(P_* P, TSourceToken* WhenWord, TLz_Node* Condition,
                                  TSourceToken* Then) {
  auto* w = P->NewNode<TLzPlsql_CaseExprWhenClause>();
  w->Condition = Condition;
  Kws(w, WhenWord, Then);
  return w;
}
TLzPlsql_CaseExpr* CaseNode(P_* P, TSourceToken* CaseWord, TLz_Node* Selector, TLz_List* Whens,
                            TLz_Node* Else, TSourceToken* End) {
  auto* c = P->NewNode<TLzPlsql_CaseExpr>();
  c->Selector = Selector;
  c->WhenClauses = Whens;
  c->ElseNode = Else;
  if (auto* e = static_cast<TLz_DummyNode*>(Else)) {
    if (e->IntValue1 == 1) {
      c->ElseItems = static_cast<TLz_List*>(e->Slot(5));
    } else {
      c->ElseValue = static_cast<TLz_Node*>(e->Slot(1));
    }
  }
  Kws(c, CaseWord, End);
  return c;
}
TLzCustomExpression* Paren(P_* P, TLz_Node* Inner, TSourceToken* Left, TSourceToken* Right) {
  auto* e = P->NewExpression(Expr_Parenthesis, nullptr, Inner, nullptr);
  e->SetLeftParenToken(Left);
  e->SetRightParenToken(Right);
  return e;
}
TLz_FuncCall* Call(P_* P, TLz_Attr* Name, TSourceToken* L, TLz_List* Args, TSourceToken* R) {
  auto* c = P->NewNode<TLz_FuncCall>();
  c->SetFuncNameAttr(Name);
  c->LeftParen = L;
  c->Args = Args;
  c->RightParen = R;
  return c;
}
// TRIM, CAST and EXTRACT: the keyword is the name and the name token;
// CallForm tells the form (1 TRIM, 2 CAST, 4 EXTRACT).
TLz_FuncCall* Special(P_* P, uint8_t Form, TSourceToken* Word, TSourceToken* L, TSourceToken* R,
                      TLz_Node* Arg) {
  TLz_FuncCall* c = Call(P, P->NewAttr(Word), L, nullptr, R);
  c->CallForm = Form;
  c->NameToken = Word;
  if (Arg != nullptr) c->Args = P->NewList(Arg, true);
  return c;
}
TLz_Attr* AddPart(P_* P, TLz_Attr* Name, TSourceToken* Dot, TSourceToken* Part);
TLzObjectAccess* AccessOf(TLz_Node* Expr) {
  return lz_cast<TLzObjectAccess>(lz_cast<TLzCustomExpression>(Expr)->LeftOperand);
}
TLz_Node* Access(P_* P, TLz_Node* Object, TSourceToken* Dot, TSourceToken* Member) {
  auto* a = P->NewNode<TLzObjectAccess>();
  a->ObjectExpr = lz_cast<TLzCustomExpression>(Object);
  a->MemberAttr = P->NewAttr(Member);
  a->MemberAttr->SetSeparatorToken(Dot);
  return P->NewExpression(Expr_ObjectAccess, nullptr, a, nullptr);
}
// A further ".name" goes into the member's name: f(1).a.b.
TLz_Node* MoreMember(P_* P, TLz_Node* Expr, TSourceToken* Dot, TSourceToken* Name) {
  TLzObjectAccess* a = AccessOf(Expr);
  if (a->MemberAttr == nullptr) {
    a->MemberAttr = P->NewAttr(Name);
    a->MemberAttr->SetSeparatorToken(Dot);
  } else {
    AddPart(P, a->MemberAttr, Dot, Name);
  }
  return Expr;
}
// The part of a collection element a call gives: the call's name, its
// parentheses as the first index, the next pair as the second.
TLz_Node* CollectionElement(P_* P, TLz_Node* CallNode, TLz_Node* Second, TSourceToken* Dot, TLz_Attr* Member) {
  auto* call = lz_cast<TLz_FuncCall>(CallNode);
  auto* e = P->NewNode<TLzArrayAccess>();
  e->BaseNode = call->NameAttr;
  e->FirstIndex = Paren(P, call->Args, call->LeftParen, call->RightParen);
  e->SecondIndex = Second;
  e->MemberSeparatorToken = Dot;
  e->Member = Member;
  return P->NewExpression(Expr_ArrayAccess, nullptr, e, nullptr);
}
// "( ... )" after the member makes it a method call; after a method call it
// is an element of what the method gives.
TLz_Node* Method(P_* P, TLz_Node* Expr, TSourceToken* L, TLz_List* Args, TSourceToken* R) {
  TLzObjectAccess* a = AccessOf(Expr);
  if (a->MemberAttr == nullptr) {
    auto* e = P->NewNode<TLzArrayAccess>();
    e->BaseNode = Expr;
    e->SecondIndex = Paren(P, Args, L, R);
    return P->NewExpression(Expr_ArrayAccess, nullptr, e, nullptr);
  }
  TLz_FuncCall* c = Call(P, a->MemberAttr, L, Args, R);
  c->SetSeparatorToken(a->MemberAttr->SeparatorToken());
  a->MemberAttr->SetSeparatorToken(nullptr);
  a->MemberAttr = nullptr;
  a->MethodCalls->Add(c);
  return Expr;
}
TLz_Attr* AddPart(P_*, TLz_Attr* Name, TSourceToken* Dot, TSourceToken* Part) {
  if (!Name->HasParts()) {
    Name->SetFirstSeparator(Dot);
  } else {
    SetSep(Part, Dot);
  }
  Name->AddPart(Part);
  return Name;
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
// "(" precision [, scale] ")" from the holder's token slots.
TLz_TypeName* WithPrecision(TLz_TypeName* T, TLz_Node* Option) {
  if (Option == nullptr) return T;
  auto* d = lz_cast<TLz_DummyNode>(Option);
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
// The fractional-second precision: the second pair of parentheses.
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
// INTERVAL is not a type word: it and the units stand in the interval words.
TLz_TypeName* IntervalType(P_* P, uint8_t Code, TSourceToken* Interval, TSourceToken* Field,
                           TSourceToken* To, TSourceToken* End) {
  TLz_TypeName* t = TypeName(P, Code, nullptr, nullptr);
  t->IntervalWord1 = Interval;
  t->IntervalWord2 = Field;
  t->IntervalWord3 = To;
  t->IntervalWord4 = End;
  return t;
}
// A character type's words: Int1 the type code; the slots the type word,
// VARYING and NATIONAL.
TLz_Node* CharWord(P_* P, int32_t Code, TSourceToken* Word, TSourceToken* Varying,
                   TSourceToken* National) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Code;
  d->SetSlots(Word, Varying, National);
  return d;
}
TLz_TypeName* CharType(P_* P, TLz_Node* Word, TLz_Node* CharSet) {
  auto* w = lz_cast<TLz_DummyNode>(Word);
  TLz_TypeName* t = TypeName(P, static_cast<uint8_t>(w->IntValue1), SlotToken(w, 1), nullptr);
  t->MidWord = SlotToken(w, 2);
  t->LeadWord1 = SlotToken(w, 3);
  t->CharsetNode = lz_cast<TLz_DummyNode>(CharSet);
  return t;
}
TLzValue* ArrayBound(P_* P, TSourceToken* Token) {
  auto* value = P->NewNode<TLzValue>();
  value->NodeKind = nkValue;
  value->SetToken(Token);
  return value;
}
// A database link: the "@" in TrailingToken, the link's name in TrailingNode.
TLz_Attr* DbLink(TLz_Attr* Name, TSourceToken* At, TLz_Attr* Link) {
  Name->SetTrailingToken(At);
  Name->SetTrailingNode(Link);
  return Name;
}
TLz_Const* Const(P_* P, uint16_t Kind, TSourceToken* Value) { return MakeConst(P, Kind, Value); }
void KwsOf(TLz_Node* Into, TLz_Node* From) {
  if (From == nullptr || From->KeywordTokens() == nullptr) return;
  const TLzKeywordView list = From->KeywordTokens();
  for (int32_t i = 0; i < list->Count(); ++i) Kw(Into, (*list)[i]);
}
// An interval literal: the qualifiers' holders, and every word as a keyword.
TLz_Node* Interval(P_* P, uint16_t Kind, TSourceToken* Word, TSourceToken* Value,
                   TSourceToken* Unit, TLz_Node* Leading, TLz_Node* End) {
  auto* c = P->NewNode<TLz_Const>();
  c->ConstKind = Kind;
  if (Leading != nullptr) c->Parts().QualifierNode1 = Leading;
  if (End != nullptr) c->Parts().QualifierNode2 = End;
  Kws(c, Word, Value, Unit);
  KwsOf(c, Leading);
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
  d->SetIntValue2(N != nullptr ? TokenInt(N) : -9999);
  Kws(d, To, Unit, L, N, R);
  return d;
}
// A comparison, with its quantifier (ANY, SOME or ALL) when given.
TLz_Node* Quantified(P_* P, TSourceToken* Op, TLz_Node* Left, TLz_Node* Right, TLz_Node* Quant) {
  auto* e = P->NewExpression(Expr_Comparison, Op, Left, Right);
  if (Quant != nullptr) {
    auto* q = lz_cast<TLz_DummyNode>(Quant);
    e->QuantifierKind = static_cast<uint8_t>(q->IntValue1);
    e->SetQuantifierToken(static_cast<TSourceToken*>(q->Slot(7)));
  }
  return e;
}
// SQL%FOUND and the others: the attribute word is the operator, and every
// token a keyword.
TLz_Node* SqlAttr(P_* P, std::initializer_list<TSourceToken*> Tokens) {
  auto* e = P->NewExpression(Expr_Plsql_sql_condition, *(Tokens.begin() + 2), nullptr, nullptr);
  for (TSourceToken* t : Tokens) Kw(e, t);
  return e;
}
TLz_TypeName* Length(TLz_TypeName* T, TSourceToken* L, TSourceToken* N, TSourceToken* R) {
  T->LeftParen = L;
  T->LengthToken = N;
  T->RightParen = R;
  return T;
}
}  // namespace
%}
%%

plsql_unit
    : anonymous_block ';'              { Semi($1.node, $2.token); RootNode = $1.node; }
    | procedure_unit                   { RootNode = $1.node; }
    | procedure_unit ';'               { Semi($1.node, $2.token); RootNode = $1.node; }
    | function_unit                    { RootNode = $1.node; }
    | function_unit ';'                { Semi($1.node, $2.token); RootNode = $1.node; }
    | package_unit                     { RootNode = $1.node; }
    | package_unit ';'                 { Semi($1.node, $2.token); RootNode = $1.node; }
    | trigger_unit                     { RootNode = $1.node; }
    | trigger_unit ';'                 { Semi($1.node, $2.token); RootNode = $1.node; }
    | type_unit                        { RootNode = $1.node; }
    | type_unit ';'                    { Semi($1.node, $2.token); RootNode = $1.node; }
    | execute_immediate_statement ';'  { Semi($1.node, $2.token); RootNode = $1.node; }
    | %empty                           { $$.node = nullptr; }
    ;

/* ---- blocks and units ---------------------------------------------------- */

anonymous_block
    : block_header begin_keyword seq_of_statements opt_exception_section END opt_end_label
        {
          auto* b = NewPlsqlStatement<TLzPlsql_Block>();
          b->Declarations = lz_cast<TLzPlsql_Decl>($1.node);
          b->StatementItems = $3.list;
          Handlers($4.option, b->ExceptionHandlers, b->ExceptionToken);
          b->EndLabelToken = $6.token;
          Kws(b, $2.token, $5.token);
          $$.node = b;
        }
    ;
block_header
    : opt_block_label                            { $$.node = Header(this, $1.option, nullptr, nullptr); }
    | opt_block_label declare_keyword            { $$.node = Header(this, $1.option, $2.token, nullptr); }
    | opt_block_label declare_keyword declaration_list   { $$.node = Header(this, $1.option, $2.token, $3.list); }
    ;
opt_block_label
    : label_prefix   { $$.option = $1.option; }
    | %empty         { $$.option = nullptr; }
    ;
label_prefix
    : SHIFT_LEFT_TOKEN label_name SHIFT_RIGHT_TOKEN
        {
          auto* d = NewNode<TLz_DummyNode>();
          d->SetSlot(7, $2.token);
          Kws(d, $1.token, $3.token);
          $$.option = d;
        }
    ;
label_name : ident { $$ = $1; } | EXIT { $$ = $1; } ;
opt_end_label : label_name { $$ = $1; } | %empty { $$.token = nullptr; } ;

opt_exception_section
    : exception_keyword exception_handler_list
        { auto* d = NewNode<TLz_DummyNode>(); d->SetSlot(5, $2.list); d->SetSlot(7, $1.token); $$.option = d; }
    | %empty   { $$.option = nullptr; }
    ;
exception_handler_list
    : exception_handler                          { $$.list = NewList($1.node, true); }
    | exception_handler_list exception_handler   { $$.list = AppendToList($1.list, $2.node, true); }
    ;
exception_handler
    : WHEN OTHERS then_keyword seq_of_statements
        {
          auto* h = NewNode<TLzPlsql_Exceptionhandler>();
          h->HandlerKind = 1;
          h->StatementItems = $4.list;
          Kws(h, $1.token, $2.token, $3.token);
          $$.node = h;
        }
    | WHEN exception_name_list then_keyword seq_of_statements
        {
          auto* h = NewNode<TLzPlsql_Exceptionhandler>();
          h->HandlerKind = 2;
          h->ExceptionNames = $2.node;
          h->StatementItems = $4.list;
          Kws(h, $1.token, $3.token);
          $$.node = h;
        }
    ;
exception_name_list
    : qualified_name       { $$.node = NewExpression(Expr_Attr, nullptr, $1.name, nullptr); }
    | exception_name_list OR qualified_name
        { $$.node = NewExpression(Expr_OR, $2.token, $1.node, NewExpression(Expr_Attr, nullptr, $3.name, nullptr)); }
    ;

create_or_replace
    : CREATE               { $$.node = Create(this, $1.token, nullptr, nullptr); }
    | CREATE OR REPLACE    { $$.node = Create(this, $1.token, $2.token, $3.token); }
    | %empty               { $$.node = nullptr; }
    ;
is_or_as : IS { $$ = $1; EndOfStatement(); } | AS { $$ = $1; EndOfStatement(); } ;
/* The words after which a list of statements or declarations begins: a
   broken first item is skipped from the token after them. Each is reduced
   as soon as it is read. */
begin_keyword : BEGIN { $$ = $1; EndOfStatement(); } ;
declare_keyword : DECLARE { $$ = $1; EndOfStatement(); } ;
exception_keyword : EXCEPTION { $$ = $1; EndOfStatement(); } ;
then_keyword : THEN { $$ = $1; EndOfStatement(); } ;
else_keyword : ELSE { $$ = $1; EndOfStatement(); } ;
loop_keyword : LOOP { $$ = $1; EndOfStatement(); } ;
opt_authid
    : AUTHID ident
        { auto* d = NewNode<TLz_DummyNode>(); d->SetSlot(7, $1.token); d->SetSlot(8, $2.token); $$.node = d; }
    | %empty   { $$.node = nullptr; }
    ;
unit_name : qualified_name { $$ = $1; } | EXIT { $$.name = NewAttr($1.token); } ;

opt_declarations : declaration_list { $$ = $1; } | %empty { $$.list = nullptr; } ;

procedure_unit
    : create_or_replace procedure_spec opt_authid is_or_as opt_declarations
      begin_keyword seq_of_statements opt_exception_section END opt_end_label
        {
          auto* s = Body(this, $2.node, $4.token, $5.list, $6.token, $7.list, $8.option, $9.token, $10.token);
          s->CreateNode = $1.node;
          s->AuthidNode = $3.node;
          $$.node = s;
        }
    ;
function_unit
    : create_or_replace function_spec opt_authid is_or_as opt_declarations
      begin_keyword seq_of_statements opt_exception_section END opt_end_label
        {
          auto* s = Body(this, $2.node, $4.token, $5.list, $6.token, $7.list, $8.option, $9.token, $10.token);
          s->CreateNode = $1.node;
          s->AuthidNode = $3.node;
          $$.node = s;
        }
    ;

package_unit
    : create_or_replace PACKAGE unit_name opt_authid is_or_as opt_declarations END opt_end_label
        {
          auto* p = NewPlsqlStatement<TLzPlsql_Package>();
          p->CreateNode = $1.node;
          p->Name = $3.name;
          p->AuthidNode = $4.node;
          p->IsToken = $5.token;
          p->Items = $6.list;
          p->EndKeywordToken = $7.token;
          p->EndNameToken = $8.token;
          Kws(p, $2.token, $7.token);
          $$.node = p;
        }
    | create_or_replace PACKAGE BODY unit_name is_or_as opt_declarations package_init END opt_end_label
        {
          auto* p = NewPlsqlStatement<TLzPlsql_Package>();
          p->CreateNode = $1.node;
          p->IsBody = 1;
          p->BodyToken = $3.token;
          p->Name = $4.name;
          p->IsToken = $5.token;
          p->Items = $6.list;
          if (auto* init = lz_cast<TLz_DummyNode>($7.option)) {
            p->BeginToken = static_cast<TSourceToken*>(init->Slot(8));
            p->StatementItems = static_cast<TLz_List*>(init->Slot(1));
            Handlers(static_cast<TLz_Node*>(init->Slot(2)), p->HandlerItems, p->ExceptionToken);
          }
          p->EndKeywordToken = $8.token;
          p->EndNameToken = $9.token;
          // Printers read PACKAGE, END, BODY and BEGIN in that order.
          Kws(p, $2.token, $8.token, $3.token, p->BeginToken);
          $$.node = p;
        }
    ;
package_init
    : begin_keyword seq_of_statements opt_exception_section
        {
          auto* d = NewNode<TLz_DummyNode>();
          d->SetSlot(8, $1.token);
          d->SetSlot(1, $2.list);
          d->SetSlot(2, $3.option);
          $$.option = d;
        }
    | %empty   { $$.option = nullptr; }
    ;

/* ---- triggers ------------------------------------------------------------ */

trigger_unit
    : create_or_replace TRIGGER qualified_name trigger_timing trigger_event_clause opt_trigger_when
      anonymous_block
        {
          auto* g = Trigger(this, $1.node, $2.token, $3.name, $4.node, $5.node, $6.node);
          g->BlockBody = lz_cast<TLzPlsql_Block>($7.node);
          $$.node = g;
        }
    | create_or_replace TRIGGER qualified_name trigger_timing trigger_event_clause opt_trigger_when
      call_start
        {
          auto* g = Trigger(this, $1.node, $2.token, $3.name, $4.node, $5.node, $6.node);
          g->CallBody = lz_cast<TCustomSqlStatement>($7.node);
          $$.node = g;
        }
    ;
trigger_timing
    : BEFORE       { $$.node = Holder(this, $1.token, nullptr); }
    | AFTER        { $$.node = Holder(this, $1.token, nullptr); }
    | INSTEAD OF   { $$.node = Holder(this, $1.token, $2.token); }
    ;
trigger_event_clause
    : dml_event_list ON qualified_name opt_referencing opt_for_each_row
        {
          auto* d = Events(this, 1, $1.list, $2.token, nullptr, nullptr);
          d->Node1 = $3.name;
          d->Node2 = $4.node;
          d->SetNode3($5.node);
          $$.node = d;
        }
    /* A nested table column of a view: NESTED, TABLE, the column and OF
       in Slot8 to Slot11, and in the keywords after ON. */
    | dml_event_list ON NESTED TABLE ident OF qualified_name opt_referencing opt_for_each_row
        {
          auto* d = Events(this, 1, $1.list, $2.token, $3.token, $4.token);
          Kws(d, $5.token, $6.token);
          d->SetSlots(nullptr, $3.token, $4.token, $5.token, $6.token);
          d->Node1 = $7.name;
          d->Node2 = $8.node;
          d->SetNode3($9.node);
          $$.node = d;
        }
    | ddl_event_list ON schema_or_database
        { $$.node = Events(this, 2, $1.list, $2.token, $3.token, nullptr); }
    | ddl_event_list ON ident '.' SCHEMA
        { auto* d = Events(this, 2, $1.list, $2.token, $3.token, $4.token); Kw(d, $5.token); $$.node = d; }
    | database_event_list ON schema_or_database
        { $$.node = Events(this, 3, $1.list, $2.token, $3.token, nullptr); }
    | database_event_list ON ident '.' SCHEMA
        { auto* d = Events(this, 3, $1.list, $2.token, $3.token, $4.token); Kw(d, $5.token); $$.node = d; }
    ;
schema_or_database : SCHEMA { $$ = $1; } | DATABASE { $$ = $1; } ;
dml_event_list
    : dml_event                      { $$.list = NewList($1.node, true); }
    | dml_event_list OR dml_event    { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
dml_event
    : DELETE                         { $$.node = Holder(this, $1.token, nullptr); }
    | INSERT                         { $$.node = Holder(this, $1.token, nullptr); }
    | UPDATE                         { $$.node = Holder(this, $1.token, nullptr); }
    | UPDATE OF into_target_list
        { auto* d = Holder(this, $1.token, $2.token); d->SetList1($3.list); $$.node = d; }
    ;
ddl_event_list
    : ddl_event                      { $$.list = NewList($1.node, true); }
    | ddl_event_list OR ddl_event    { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
ddl_event
    : CREATE { $$.node = Holder(this, $1.token, nullptr); } | DROP { $$.node = Holder(this, $1.token, nullptr); }
    | TRUNCATE { $$.node = Holder(this, $1.token, nullptr); } | COMMENT { $$.node = Holder(this, $1.token, nullptr); }
    | DDL { $$.node = Holder(this, $1.token, nullptr); } | ALTER { $$.node = Holder(this, $1.token, nullptr); }
    | ANALYZE { $$.node = Holder(this, $1.token, nullptr); } | AUDIT { $$.node = Holder(this, $1.token, nullptr); }
    | GRANT { $$.node = Holder(this, $1.token, nullptr); } | NOAUDIT { $$.node = Holder(this, $1.token, nullptr); }
    | RENAME { $$.node = Holder(this, $1.token, nullptr); } | REVOKE { $$.node = Holder(this, $1.token, nullptr); }
    | ASSOCIATE STATISTICS { $$.node = Holder(this, $1.token, $2.token); }
    | DISASSOCIATE STATISTICS { $$.node = Holder(this, $1.token, $2.token); }
    ;
/* Any name is a database event: STARTUP, LOGON, SERVERERROR ... */
database_event_list
    : ident                               { $$.list = NewList(Holder(this, $1.token, nullptr), true); }
    | database_event_list OR ident        { $$.list = Append(this, $1.list, $2.token, Holder(this, $3.token, nullptr)); }
    ;
opt_referencing
    : REFERENCING referencing_list
        {
          auto* d = NewNode<TLz_DummyNode>();
          d->SetSlot(7, $1.token);
          d->SetList1($2.list);
          $$.node = d;
        }
    | %empty   { $$.node = nullptr; }
    ;
referencing_list
    : referencing_item                    { $$.list = NewList($1.node, true); }
    | referencing_list referencing_item   { $$.list = AppendToList($1.list, $2.node, true); }
    ;
referencing_item
    : old_new_parent ident      { auto* d = Holder(this, $1.token, nullptr); d->SetSlot(1, $2.token); $$.node = d; }
    | old_new_parent AS ident   { auto* d = Holder(this, $1.token, $2.token); d->SetSlot(1, $3.token); $$.node = d; }
    ;
old_new_parent : OLD { $$ = $1; } | NEW { $$ = $1; } | PARENT { $$ = $1; } ;
opt_for_each_row
    : FOR EACH ROW   { auto* d = Holder(this, $1.token, $2.token); d->SetSlot(3, $3.token); $$.node = d; }
    | %empty         { $$.node = nullptr; }
    ;
opt_trigger_when
    : WHEN '(' plsql_expr ')'
        {
          auto* d = Holder(this, $1.token, $2.token);
          d->Node1 = $3.node;
          d->SetSlot(3, $4.token);
          $$.node = d;
        }
    | %empty   { $$.node = nullptr; }
    ;

/* ---- object types --------------------------------------------------------- */

type_unit
    : create_or_replace TYPE qualified_name
        { $$.node = NewType(this, $1.node, $2.token, $3.name); }
    | create_or_replace TYPE qualified_name opt_oid type_is OBJECT '(' type_items ')'
      final_instantiable
        {
          auto* y = NewType(this, $1.node, $2.token, $3.name);
          TypeHeader(y, $4.node, nullptr);
          y->IsToken = $5.token;
          y->ObjectToken = $6.token;
          TypeItems(y, $7.token, $8.option, $9.token, $10.option);
          $$.node = y;
        }
    | create_or_replace TYPE qualified_name opt_oid AUTHID ident type_is OBJECT '(' type_items ')'
      final_instantiable
        {
          auto* y = NewType(this, $1.node, $2.token, $3.name);
          TypeHeader(y, $4.node, nullptr);
          y->AuthidToken = $5.token;
          y->AuthidValueToken = $6.token;
          y->IsToken = $7.token;
          y->ObjectToken = $8.token;
          TypeItems(y, $9.token, $10.option, $11.token, $12.option);
          $$.node = y;
        }
    | create_or_replace TYPE qualified_name opt_oid collection_definition
        { $$.node = CreatedType(NamedCollection($5.node, $2.token, $3.name, $4.node), $1.node); }
    | create_or_replace TYPE qualified_name opt_oid UNDER qualified_name '(' type_items ')'
      final_instantiable
        {
          auto* y = NewType(this, $1.node, $2.token, $3.name);
          TypeHeader(y, $4.node, nullptr);
          y->UnderToken = $5.token;
          y->Supertype = $6.name;
          TypeItems(y, $7.token, $8.option, $9.token, $10.option);
          $$.node = y;
        }
    | create_or_replace TYPE qualified_name opt_oid AUTHID ident UNDER qualified_name '(' type_items ')'
      final_instantiable
        {
          auto* y = NewType(this, $1.node, $2.token, $3.name);
          TypeHeader(y, $4.node, nullptr);
          y->AuthidToken = $5.token;
          y->AuthidValueToken = $6.token;
          y->UnderToken = $7.token;
          y->Supertype = $8.name;
          TypeItems(y, $9.token, $10.option, $11.token, $12.option);
          $$.node = y;
        }
    | create_or_replace TYPE BODY qualified_name type_is type_body_member_list END
        {
          auto* y = NewType(this, $1.node, $2.token, $4.name);
          y->BodyToken = $3.token;
          y->IsToken = $5.token;
          y->MemberItems = $6.list;
          y->EndKeywordToken = $7.token;
          $$.node = y;
        }
    ;
opt_oid
    : OID STR_TOKEN   { $$.node = Holder(this, $1.token, $2.token); }
    | %empty          { $$.node = nullptr; }
    ;
/* The attributes, then after a comma the methods: Slot5 and Slot6 the two
   lists, Slot7 the comma. */
type_items
    : object_attribute_list
        { auto* d = NewNode<TLz_DummyNode>(); d->SetSlot(5, $1.list); $$.option = d; }
    | object_attribute_list ',' object_element_list
        { auto* d = NewNode<TLz_DummyNode>(); d->SetSlot(5, $1.list); d->SetSlot(7, $2.token); d->SetSlot(6, $3.list); $$.option = d; }
    ;
/* NOT after the closing ")" is read with the word after it. */
final_instantiable
    : %empty                          { $$.option = nullptr; }
    | final_clause                    { auto* d = NewNode<TLz_DummyNode>(); d->Node1 = $1.node; $$.option = d; }
    | instantiable_clause             { auto* d = NewNode<TLz_DummyNode>(); d->Node2 = $1.node; $$.option = d; }
    | final_clause instantiable_clause
        { auto* d = NewNode<TLz_DummyNode>(); d->Node1 = $1.node; d->Node2 = $2.node; $$.option = d; }
    ;
final_clause
    : FINAL       { $$.node = Holder(this, $1.token, nullptr); }
    | NOT FINAL   { $$.node = Holder(this, $1.token, $2.token); }
    ;
instantiable_clause
    : INSTANTIABLE       { $$.node = Holder(this, $1.token, nullptr); }
    | NOT INSTANTIABLE   { $$.node = Holder(this, $1.token, $2.token); }
    ;
object_attribute_list
    : object_attribute                             { $$.list = NewList($1.node, true); }
    | object_attribute_list ',' object_attribute   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
object_attribute
    : ident datatype
        {
          auto* a = NewNode<TLzPlsql_AttributeDatatype>();
          a->NameToken = $1.token;
          a->DataTypeNode = lz_cast<TLz_TypeName>($2.type);
          $$.node = a;
        }
    ;
object_element_list
    : object_element                           { $$.list = NewList($1.node, true); }
    | object_element_list ',' object_element   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
object_element
    : element_modifiers MEMBER procedure_spec   { $$.node = Element(this, $1.list, nullptr, $2.token, $3.node); }
    | element_modifiers MEMBER function_spec    { $$.node = Element(this, $1.list, nullptr, $2.token, $3.node); }
    | element_modifiers map_or_order MEMBER function_spec
        { $$.node = Element(this, $1.list, $2.token, $3.token, $4.node); }
    ;
element_modifiers
    : element_modifiers element_modifier
        { $$.list = $1.list != nullptr ? AppendToList($1.list, $2.node, true) : NewList($2.node, true); }
    | %empty   { $$.list = nullptr; }
    ;
element_modifier
    : OVERRIDING         { $$.node = Holder(this, $1.token, nullptr); }
    | FINAL              { $$.node = Holder(this, $1.token, nullptr); }
    | INSTANTIABLE       { $$.node = Holder(this, $1.token, nullptr); }
    | NOT OVERRIDING     { $$.node = Holder(this, $1.token, $2.token); }
    | NOT FINAL          { $$.node = Holder(this, $1.token, $2.token); }
    | NOT INSTANTIABLE   { $$.node = Holder(this, $1.token, $2.token); }
    ;
map_or_order : MAP { $$ = $1; } | ORDER { $$ = $1; } ;
type_body_member_list
    : type_body_member                         { $$.list = NewList($1.node, true); }
    | type_body_member_list type_body_member   { $$.list = AppendToList($1.list, $2.node, true); }
    ;
type_body_member
    : MEMBER subprogram_body ';'
        { auto* s = lz_cast<TLzPlsql_SubProgram>(Semi($2.node, $3.token)); s->MemberToken = $1.token; $$.node = s; }
    | map_or_order MEMBER subprogram_body ';'
        {
          auto* s = lz_cast<TLzPlsql_SubProgram>(Semi($3.node, $4.token));
          s->MemberQualifierToken = $1.token;
          s->MemberToken = $2.token;
          $$.node = s;
        }
    ;

/* ---- declarations -------------------------------------------------------- */

declaration_list
    : declaration                    { $$.list = NewList($1.node, true); }
    | declaration_list declaration   { $$.list = AppendToList($1.list, $2.node, true); }
    | declaration_list DECLARE declaration   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
declaration
    : variable_declaration ';'    { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | cursor_declaration          { $$.node = $1.node; EndOfStatement(); }
    | cursor_declaration ';'      { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | cursor_spec ';'             { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | pragma_declaration ';'      { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | collection_type_declaration ';'  { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | procedure_spec ';'          { $$.node = Semi(SpecStmt(this, $1.node), $2.token); EndOfStatement(); }
    | function_spec ';'           { $$.node = Semi(SpecStmt(this, $1.node), $2.token); EndOfStatement(); }
    | subprogram_body ';'         { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | error                       { $$.node = SkipBrokenStatement(); }
    ;
variable_declaration
    : ident datatype opt_not_null opt_default_value
        { auto* v = Var(this, 1, $1.token, $2.type, $3.option, $4.node); Kw(v, $1.token); $$.node = v; }
    | ident CONSTANT datatype opt_not_null opt_default_value
        { auto* v = Var(this, 2, $1.token, $3.type, $4.option, $5.node); Kw(v, $2.token); $$.node = v; }
    | ident EXCEPTION
        { auto* v = Var(this, 5, $1.token, nullptr, nullptr, nullptr); Kw(v, $2.token); $$.node = v; }
    | SUBTYPE ident IS datatype opt_not_null
        { auto* v = Var(this, 3, $2.token, $4.type, $5.option, nullptr); Kws(v, $1.token, $3.token); $$.node = v; }
    | PRAGMA EXCEPTION_INIT '(' ident ',' plsql_expr ')'
        {
          auto* v = Var(this, 6, $4.token, nullptr, nullptr, $6.node);
          Kws(v, $1.token, $2.token, $3.token, $5.token, $7.token);
          $$.node = v;
        }
    ;
opt_not_null
    : NOT NULL   { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = 1; Kws(d, $1.token, $2.token); $$.option = d; }
    | %empty     { $$.option = nullptr; }
    ;
opt_default_value
    : ASSIGN_TOKEN plsql_expr   { $$.node = Default(this, 1, $1.token, $2.node); }
    | DEFAULT plsql_expr        { $$.node = Default(this, 2, $1.token, $2.node); }
    | %empty                    { $$.node = nullptr; }
    ;

/* Collection, record and cursor types. */
collection_type_declaration
    : table_type      { $$ = $1; }
    | TYPE qualified_name type_is RECORD '(' record_field_list ')'
        {
          auto* r = NewPlsqlStatement<TLzPlsql_RecordTypeDefStmt>();
          r->TypeName = $2.name;
          r->FieldItems = $6.list;
          Kws(r, $1.token, $3.token, $4.token, $5.token, $7.token);
          $$.node = r;
        }
    | TYPE qualified_name type_is REF CURSOR
        { $$.node = RefCursor(this, $1.token, $2.name, $3.token, $4.token, $5.token, nullptr, nullptr); }
    | TYPE qualified_name type_is REF CURSOR RETURN cursor_return_type
        { $$.node = RefCursor(this, $1.token, $2.name, $3.token, $4.token, $5.token, $6.token, $7.type); }
    ;
type_is : IS { $$ = $1; } | AS { $$ = $1; } ;
/* A collection type in a declaration part, or (with its OID) a unit of its
   own; the definition after the name is built first and named after. */
table_type
    : TYPE qualified_name collection_definition   { $$.node = NamedCollection($3.node, $1.token, $2.name, nullptr); }
    ;
collection_definition
    : type_is TABLE OF datatype opt_not_null opt_index_by
        {
          auto* y = NewPlsqlStatement<TLzPlsql_TableTypeDefStmt>();
          y->IsToken = $1.token;
          y->ElementType = lz_cast<TLz_TypeName>($4.type);
          y->NotNullNode = NotNull($5.option, y->NotNullFlag);
          y->IndexByClause = static_cast<TLzPlSql_TableTypeDef_IndexBy*>($6.node);
          Kws(y, $2.token, $3.token);
          $$.node = y;
        }
    | type_is VARRAY '(' INT_TOKEN ')' OF datatype opt_not_null
        {
          auto* y = Varray(this, 1, $1.token, $4.token, $7.type, $8.option);
          Kws(y, $2.token, $3.token, $5.token, $6.token);
          $$.node = y;
        }
    | type_is VARYING ARRAY '(' INT_TOKEN ')' OF datatype opt_not_null
        {
          auto* y = Varray(this, 2, $1.token, $5.token, $8.type, $9.option);
          Kws(y, $2.token, $3.token, $4.token, $6.token, $7.token);
          $$.node = y;
        }
    ;
opt_index_by
    : INDEX BY BINARY_INTEGER   { $$.node = IndexBy(this, $1.token, $2.token, TypeName(this, 99, $3.token, nullptr)); }
    | INDEX BY PLS_INTEGER      { $$.node = IndexBy(this, $1.token, $2.token, TypeName(this, 99, $3.token, nullptr)); }
    | INDEX BY VARCHAR2 '(' INT_TOKEN ')'
        { $$.node = IndexBy(this, $1.token, $2.token, Length(TypeName(this, 48, $3.token, nullptr), $4.token, $5.token, $6.token)); }
    | %empty                                     { $$.node = nullptr; }
    ;
record_field_list
    : record_field                         { $$.list = NewList($1.node, true); }
    | record_field_list ',' record_field   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
record_field
    : field_name datatype opt_not_null opt_default_value
        {
          auto* f = NewNode<TLzPlsql_FieldDecl>();
          f->NameToken = $1.token;
          f->DataTypeNode = lz_cast<TLz_TypeName>($2.type);
          f->NotNullNode = NotNull($3.option, f->NotNullFlag);
          f->DefaultValue = $4.node;
          $$.node = f;
        }
    ;

field_name : ident { $$ = $1; } | FUNCTION { $$ = $1; } | YEAR { $$ = $1; } ;

/* A cursor with its query: the query's capture takes the ";". */
cursor_declaration
    : CURSOR ident opt_cursor_parameters IS select_start
        { $$.node = Cursor(this, $1.token, $2.token, $3.option, nullptr, nullptr, $4.token, $5.node); }
    | CURSOR ident opt_cursor_parameters RETURN cursor_return_type IS select_start
        { $$.node = Cursor(this, $1.token, $2.token, $3.option, $4.token, $5.type, $6.token, $7.node); }
    /* A query in parentheses stops at its ")": the ";" comes after. */
    | CURSOR ident opt_cursor_parameters IS subquery
        { $$.node = Cursor(this, $1.token, $2.token, $3.option, nullptr, nullptr, $4.token, $5.node); }
    | CURSOR ident opt_cursor_parameters RETURN cursor_return_type IS subquery
        { $$.node = Cursor(this, $1.token, $2.token, $3.option, $4.token, $5.type, $6.token, $7.node); }
    ;
cursor_spec
    : CURSOR ident opt_cursor_parameters RETURN cursor_return_type
        { $$.node = Cursor(this, $1.token, $2.token, $3.option, $4.token, $5.type, nullptr, nullptr); }
    ;
/* The row a cursor gives: a record or row type by name, always of the
   named kind. */
cursor_return_type
    : qualified_name              { auto* t = TypeName(this, 100, nullptr, nullptr); t->RefNode = $1.name; $$.type = t; }
    | qualified_name '%' TYPE     { auto* t = TypeName(this, 91, $2.token, $3.token); t->RefNode = $1.name; $$.type = t; }
    | qualified_name '%' ROWTYPE  { auto* t = TypeName(this, 92, $2.token, $3.token); t->RefNode = $1.name; $$.type = t; }
    ;
opt_cursor_parameters
    : '(' cursor_parameter_list ')'
        { auto* d = NewNode<TLz_DummyNode>(); d->SetSlot(5, $2.list); Kws(d, $1.token, $3.token); $$.option = d; }
    | %empty   { $$.option = nullptr; }
    ;
cursor_parameter_list
    : cursor_parameter                             { $$.list = NewList($1.node, true); }
    | cursor_parameter_list ',' cursor_parameter   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
cursor_parameter
    : ident opt_in datatype opt_default_value
        {
          auto* c = NewNode<TLzPlsql_CursorParamDecl>();
          c->NameToken = $1.token;
          c->InToken = $2.token;
          c->DataTypeNode = lz_cast<TLz_TypeName>($3.type);
          c->DefaultValue = static_cast<TLzPlsql_opt_declaration_expr*>($4.node);
          $$.node = c;
        }
    ;
opt_in : IN { $$ = $1; } | %empty { $$.token = nullptr; } ;

pragma_declaration
    /* AUTONOMOUS_TRANSACTION, SERIALLY_REUSABLE and any other named pragma:
       both words are keywords. */
    : PRAGMA ident
        {
          auto* p = NewPlsqlStatement<TLzPlsql_PragmaDeclStmt>();
          p->PragmaNameToken = $2.token;
          Kws(p, $1.token, $2.token);
          $$.node = p;
        }
    | PRAGMA TIMESTAMP '(' STR_TOKEN ')'
        {
          auto* p = NewPlsqlStatement<TLzPlsql_PragmaDeclStmt>();
          p->PragmaNameToken = $2.token;
          p->TimestampFlag = 1;
          Kws(p, $1.token, $2.token, $3.token, $4.token, $5.token);
          $$.node = p;
        }
    | PRAGMA RESTRICT_REFERENCES '(' into_target_list ')'
        {
          auto* p = NewPlsqlStatement<TLzPlsql_PragmaDeclStmt>();
          p->PragmaNameToken = $2.token;
          p->ArgumentItems = $4.list;
          Kws(p, $1.token, $2.token, $3.token, $5.token);
          $$.node = p;
        }
    | PRAGMA RESTRICT_REFERENCES '(' DEFAULT ',' into_target_list ')'
        {
          auto* p = NewPlsqlStatement<TLzPlsql_PragmaDeclStmt>();
          p->PragmaNameToken = $2.token;
          p->ArgumentItems = $6.list;
          Kws(p, $1.token, $2.token, $3.token, $4.token, $5.token, $7.token);
          $$.node = p;
        }
    ;

procedure_spec
    : PROCEDURE unit_name opt_parameter_list
        { $$.node = Spec(this, 0, $1.token, $2.name, $3.option, nullptr, nullptr, nullptr); }
    ;
function_spec
    : FUNCTION unit_name opt_parameter_list RETURN datatype function_options
        { $$.node = Spec(this, 1, $1.token, $2.name, $3.option, $4.token, $5.type, $6.list); }
    ;
function_options
    : function_options function_option   { $$.list = $1.list != nullptr ? AppendToList($1.list, $2.token, true) : NewList($2.token, true); }
    | %empty                             { $$.list = nullptr; }
    ;
function_option : DETERMINISTIC { $$ = $1; } | PIPELINED { $$ = $1; } | PARALLEL_ENABLE { $$ = $1; } ;
subprogram_body
    : procedure_spec is_or_as opt_declarations begin_keyword seq_of_statements opt_exception_section END opt_end_label
        { $$.node = Body(this, $1.node, $2.token, $3.list, $4.token, $5.list, $6.option, $7.token, $8.token); }
    | function_spec is_or_as opt_declarations begin_keyword seq_of_statements opt_exception_section END opt_end_label
        { $$.node = Body(this, $1.node, $2.token, $3.list, $4.token, $5.list, $6.option, $7.token, $8.token); }
    /* A nested procedure may name its AUTHID; a nested function may not. */
    | procedure_spec AUTHID ident is_or_as opt_declarations begin_keyword seq_of_statements
      opt_exception_section END opt_end_label
        {
          auto* b = Body(this, $1.node, $4.token, $5.list, $6.token, $7.list, $8.option, $9.token, $10.token);
          b->AuthidNode = Holder(this, $2.token, $3.token);
          $$.node = b;
        }
    ;
opt_parameter_list
    : '(' parameter_list ')'
        { auto* d = NewNode<TLz_DummyNode>(); d->SetSlot(5, $2.list); d->SetSlot(7, $1.token); d->SetSlot(8, $3.token); $$.option = d; }
    | %empty   { $$.option = nullptr; }
    ;
parameter_list
    : parameter                      { $$.list = NewList($1.node, true); }
    | parameter_list ',' parameter   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
parameter
    : parameter_name datatype opt_default_value
        { $$.node = Param(this, $1.token, 1, nullptr, nullptr, nullptr, $2.type, $3.node); }
    | parameter_name IN opt_nocopy datatype opt_default_value
        { $$.node = Param(this, $1.token, 2, $2.token, nullptr, $3.token, $4.type, $5.node); }
    | parameter_name OUT opt_nocopy datatype opt_default_value
        { $$.node = Param(this, $1.token, 3, nullptr, $2.token, $3.token, $4.type, $5.node); }
    | parameter_name IN OUT opt_nocopy datatype opt_default_value
        { $$.node = Param(this, $1.token, 4, $2.token, $3.token, $4.token, $5.type, $6.node); }
    /* p(): one parameter without a name. */
    | %empty   { $$.node = Param(this, nullptr, 1, nullptr, nullptr, nullptr, nullptr, nullptr); }
    ;
parameter_name : ident { $$ = $1; } | SELF { $$ = $1; } | COMMENT { $$ = $1; } | TYPE { $$ = $1; } ;
opt_nocopy : NOCOPY { $$ = $1; } | %empty { $$.token = nullptr; } ;

/* ---- statements ---------------------------------------------------------- */

seq_of_statements
    : statement                     { $$.list = NewList($1.node, true); }
    | seq_of_statements statement   { $$.list = AppendToList($1.list, $2.node, true); }
    ;
statement
    : labelable_statement                { $$.node = $1.node; EndOfStatement(); }
    | label_prefix labelable_statement   { $$.node = Label($1.option, $2.node); EndOfStatement(); }
    | label_prefix null_statement ';'
        { $$.node = Label($1.option, Semi($2.node, $3.token)); EndOfStatement(); }
    | procedure_call ';'
        {
          auto* s = NewPlsqlStatement<TLzPlsql_ProcBasicStmt>();
          s->Call = $1.node;
          s->SemicolonToken = $2.token;
          $$.node = s;
          EndOfStatement();
        }
    | anonymous_block ';'                { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | execute_immediate_statement ';'    { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | forall_statement                   { $$.node = $1.node; EndOfStatement(); }
    | open_for_statement ';'             { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | error                              { $$.node = SkipBrokenStatement(); }
    ;
labelable_statement
    : assignment_statement ';'             { $$.node = Semi($1.node, $2.token); }
    | exit_statement ';'                   { $$.node = Semi($1.node, $2.token); }
    | goto_statement ';'                   { $$.node = Semi($1.node, $2.token); }
    | if_statement ';'                     { $$.node = Semi($1.node, $2.token); }
    | loop_statement opt_end_label ';'
        { lz_cast<TLzPlsql_LoopStmt>($1.node)->EndLabelToken = $2.token; $$.node = Semi($1.node, $3.token); }
    | raise_statement ';'                  { $$.node = Semi($1.node, $2.token); }
    | return_statement ';'                 { $$.node = Semi($1.node, $2.token); }
    | close_statement ';'                  { $$.node = Semi($1.node, $2.token); }
    | open_statement ';'                   { $$.node = Semi($1.node, $2.token); }
    | open_for_select_statement            { $$.node = $1.node; }
    | fetch_statement ';'                  { $$.node = Semi($1.node, $2.token); }
    | pipe_row_statement ';'               { $$.node = Semi($1.node, $2.token); }
    | case_statement ';'                   { $$.node = Semi($1.node, $2.token); }
    | sql_statement                        { $$.node = $1.node; }
    ;
null_statement
    : NULL   { auto* s = NewPlsqlStatement<TLzPlsql_NullStmt>(); Kw(s, $1.token); $$.node = s; }
    ;
procedure_call
    : qualified_name   { $$.node = NewExpression(Expr_Attr, nullptr, $1.name, nullptr); }
    | function_call    { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | object_access    { $$.node = $1.node; }
    | NULL             { $$.node = NewConstExpr($1.token, kConstKeyword); }
    ;

assignment_statement
    : assignment_target ASSIGN_TOKEN plsql_expr
        {
          auto* s = NewPlsqlStatement<TLzPlsql_AssignStmt>();
          s->LeftSide = lz_cast<TLzPlsql_ExprLeftSide>($1.node);
          s->Value = $3.node;
          Kw(s, $2.token);
          $$.node = s;
        }
    ;
assignment_target
    : qualified_name   { $$.node = LeftSide(this, NewExpression(Expr_Attr, nullptr, $1.name, nullptr)); }
    | function_call    { $$.node = LeftSide(this, NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr)); }
    | object_access    { $$.node = LeftSide(this, $1.node); }
    ;

exit_statement
    : EXIT                                  { $$.node = Exit(this, $1.token, nullptr, nullptr, nullptr); }
    | EXIT label_name                       { $$.node = Exit(this, $1.token, $2.token, nullptr, nullptr); }
    | EXIT label_name WHEN plsql_expr       { $$.node = Exit(this, $1.token, $2.token, $3.token, $4.node); }
    | EXIT WHEN plsql_expr                  { $$.node = Exit(this, $1.token, nullptr, $2.token, $3.node); }
    ;
goto_statement
    : GOTO label_name
        { auto* s = NewPlsqlStatement<TLzPlsql_GotoStmt>(); s->LabelNameToken = $2.token; Kw(s, $1.token); $$.node = s; }
    ;

if_statement
    : IF plsql_expr then_keyword seq_of_statements elsif_list_opt else_opt END IF
        {
          auto* s = NewPlsqlStatement<TLzPlsql_IfStmt>();
          s->Condition = $2.node;
          s->ThenItems = $4.list;
          s->ElsifItems = $5.list;
          Kws(s, $1.token, $3.token);
          if ($6.option != nullptr) {
            auto* e = lz_cast<TLz_DummyNode>($6.option);
            s->ElseItems = static_cast<TLz_List*>(e->Slot(1));
            Kw(s, static_cast<TSourceToken*>(e->Slot(7)));
          }
          Kws(s, $7.token, $8.token);
          $$.node = s;
        }
    ;
elsif_list_opt
    : elsif_list_opt elsif_part   { $$.list = $1.list != nullptr ? AppendToList($1.list, $2.node, true) : NewList($2.node, true); }
    | %empty                      { $$.list = nullptr; }
    ;
elsif_part
    : ELSIF plsql_expr then_keyword seq_of_statements
        {
          auto* s = NewPlsqlStatement<TLzPlsql_ElsifStmt>();
          s->Condition = $2.node;
          s->StatementItems = $4.list;
          Kws(s, $1.token, $3.token);
          $$.node = s;
        }
    ;
else_opt
    : else_keyword seq_of_statements
        { auto* d = NewNode<TLz_DummyNode>(); d->SetSlot(1, $2.list); d->SetSlot(7, $1.token); $$.option = d; }
    | %empty   { $$.option = nullptr; }
    ;

loop_statement
    : loop_keyword seq_of_statements END LOOP
        { $$.node = NewLoop(this, 1, $2.list, {$1.token, $3.token, $4.token}); }
    | WHILE plsql_expr loop_keyword seq_of_statements END LOOP
        { auto* l = NewLoop(this, 2, $4.list, {$1.token, $3.token, $5.token, $6.token}); l->Condition = $2.node; $$.node = l; }
    | FOR loop_index IN bound_expr DOUBLE_DOT_TOKEN bound_expr loop_keyword seq_of_statements END LOOP
        {
          auto* l = NewLoop(this, 3, $8.list, {$1.token, $3.token, $5.token, $7.token, $9.token, $10.token});
          l->IndexToken = $2.token;
          l->LowerBound = $4.node;
          l->UpperBound = $6.node;
          $$.node = l;
        }
    | FOR loop_index IN REVERSE bound_expr DOUBLE_DOT_TOKEN bound_expr loop_keyword seq_of_statements END LOOP
        {
          auto* l = NewLoop(this, 4, $9.list, {$1.token, $3.token, $4.token, $6.token, $8.token, $10.token, $11.token});
          l->IndexToken = $2.token;
          l->Reverse = 1;
          l->LowerBound = $5.node;
          l->UpperBound = $7.node;
          $$.node = l;
        }
    | FOR loop_index IN '(' select_start ')' loop_keyword seq_of_statements END LOOP
        {
          auto* l = NewLoop(this, 5, $8.list, {$1.token, $3.token, $4.token, $6.token, $7.token, $9.token, $10.token});
          l->IndexToken = $2.token;
          l->Query = lz_cast<TSelectSqlStatement>($5.node);
          $$.node = l;
        }
    | FOR loop_index IN qualified_name loop_keyword seq_of_statements END LOOP
        {
          auto* l = NewLoop(this, 8, $6.list, {$1.token, $3.token, $5.token, $7.token, $8.token});
          l->IndexToken = $2.token;
          l->CursorName = $4.name;
          $$.node = l;
        }
    | FOR loop_index IN qualified_name '(' expr_list ')' loop_keyword seq_of_statements END LOOP
        {
          auto* l = NewLoop(this, 7, $9.list, {$1.token, $3.token, $5.token, $7.token, $8.token, $10.token, $11.token});
          l->IndexToken = $2.token;
          l->CursorName = $4.name;
          l->CursorArgs = $6.list;
          $$.node = l;
        }
    | FOR loop_index IN qualified_name '(' ')' loop_keyword seq_of_statements END LOOP
        {
          auto* l = NewLoop(this, 7, $8.list, {$1.token, $3.token, $5.token, $6.token, $7.token, $9.token, $10.token});
          l->IndexToken = $2.token;
          l->CursorName = $4.name;
          $$.node = l;
        }
    ;
loop_index : ident { $$ = $1; } | TYPE { $$ = $1; } ;

raise_statement
    : RAISE                  { auto* s = NewPlsqlStatement<TLzPlsql_RaiseStmt>(); Kw(s, $1.token); $$.node = s; }
    | RAISE qualified_name   { auto* s = NewPlsqlStatement<TLzPlsql_RaiseStmt>(); s->ExceptionName = $2.name; Kw(s, $1.token); $$.node = s; }
    ;
return_statement
    : RETURN              { auto* s = NewPlsqlStatement<TLzPlsql_ReturnStmt>(); Kw(s, $1.token); $$.node = s; }
    | RETURN plsql_expr   { auto* s = NewPlsqlStatement<TLzPlsql_ReturnStmt>(); s->Value = $2.node; Kw(s, $1.token); $$.node = s; }
    ;
close_statement
    : CLOSE qualified_name
        { auto* s = NewPlsqlStatement<TLzPlsql_CloseStmt>(); s->CursorName = $2.name; Kw(s, $1.token); $$.node = s; }
    ;
open_statement
    : OPEN qualified_name
        { auto* s = NewPlsqlStatement<TLzPlsql_OpenStmt>(); s->CursorName = $2.name; Kw(s, $1.token); $$.node = s; }
    | OPEN qualified_name '(' expr_list ')'
        {
          auto* s = NewPlsqlStatement<TLzPlsql_OpenStmt>();
          s->CursorName = $2.name;
          s->Arguments = $4.list;
          Kws(s, $1.token, $3.token, $5.token);
          $$.node = s;
        }
    ;
open_for_select_statement
    : OPEN cursor_variable FOR select_start
        {
          auto* s = NewPlsqlStatement<TLzPlsql_OpenforStmt>();
          s->CursorVarToken = $2.token;
          s->Query = lz_cast<TSelectSqlStatement>($4.node);
          Kws(s, $1.token, $3.token);
          $$.node = s;
        }
    ;
open_for_statement
    : OPEN cursor_variable FOR plsql_expr opt_using_list
        {
          auto* s = NewPlsqlStatement<TLzPlsql_OpenforStmt>();
          s->CursorVarToken = $2.token;
          s->DynamicQuery = $4.node;
          Kws(s, $1.token, $3.token);
          if ($5.option != nullptr) {
            auto* u = lz_cast<TLz_DummyNode>($5.option);
            s->UsingList = static_cast<TLz_List*>(u->Slot(5));
            Kw(s, static_cast<TSourceToken*>(u->Slot(7)));
          }
          $$.node = s;
        }
    ;
opt_using_list
    : USING expr_list   { auto* d = NewNode<TLz_DummyNode>(); d->SetSlot(5, $2.list); d->SetSlot(7, $1.token); $$.option = d; }
    | %empty            { $$.option = nullptr; }
    ;
cursor_variable : ident { $$ = $1; } ;

fetch_statement
    : FETCH qualified_name INTO expr_list
        { $$.node = Fetch(this, $1.token, $2.name, nullptr, nullptr, $3.token, $4.list, nullptr, nullptr); }
    | FETCH qualified_name BULK COLLECT INTO expr_list
        { $$.node = Fetch(this, $1.token, $2.name, $3.token, $4.token, $5.token, $6.list, nullptr, nullptr); }
    | FETCH qualified_name BULK COLLECT INTO expr_list LIMIT limit_value
        { $$.node = Fetch(this, $1.token, $2.name, $3.token, $4.token, $5.token, $6.list, $7.token, $8.token); }
    ;
limit_value : ident { $$ = $1; } | INT_TOKEN { $$ = $1; } ;

execute_immediate_statement
    : EXECUTE IMMEDIATE plsql_expr opt_into_clause opt_using_clause opt_returning_into
        {
          auto* s = NewPlsqlStatement<TLzPlsql_ExecImmeStmt>();
          s->DynamicSql = $3.node;
          if (auto* into = static_cast<TLz_DummyNode*>($4.option)) {
            s->IntoList = static_cast<TLz_List*>(into->Slot(5));
            s->IntoToken = static_cast<TSourceToken*>(into->Slot(7));
            s->BulkToken = static_cast<TSourceToken*>(into->Slot(8));
            s->CollectToken = static_cast<TSourceToken*>(into->Slot(6));
          }
          if (auto* u = static_cast<TLz_DummyNode*>($5.option)) {
            s->UsingList = static_cast<TLz_List*>(u->Slot(5));
            s->UsingToken = static_cast<TSourceToken*>(u->Slot(7));
          }
          s->ReturningNode = $6.option;
          Kws(s, $1.token, $2.token);
          $$.node = s;
        }
    ;
opt_into_clause
    : INTO expr_list
        { auto* d = NewNode<TLz_DummyNode>(); d->SetSlot(5, $2.list); d->SetSlot(7, $1.token); $$.option = d; }
    | BULK COLLECT INTO expr_list
        {
          auto* d = NewNode<TLz_DummyNode>();
          d->SetSlot(5, $4.list);
          d->SetSlot(7, $3.token);
          d->SetSlot(8, $1.token);
          d->SetSlot(6, $2.token);
          $$.option = d;
        }
    | %empty   { $$.option = nullptr; }
    ;
opt_using_clause
    : USING using_bind_list
        { auto* d = NewNode<TLz_DummyNode>(); d->SetSlot(5, $2.list); d->SetSlot(7, $1.token); $$.option = d; }
    | %empty   { $$.option = nullptr; }
    ;
using_bind_list
    : using_bind                       { $$.list = NewList($1.node, true); }
    | using_bind_list ',' using_bind   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
using_bind
    : bind_argument             { $$.node = Bind(this, 1, nullptr, nullptr, $1.node); }
    | IN bind_argument          { $$.node = Bind(this, 2, $1.token, nullptr, $2.node); }
    | OUT bind_argument         { $$.node = Bind(this, 3, $1.token, nullptr, $2.node); }
    | IN OUT bind_argument      { $$.node = Bind(this, 4, $1.token, $2.token, $3.node); }
    ;
bind_argument
    : qualified_name   { $$.node = $1.name; }
    | INT_TOKEN        { $$.node = NewAttr($1.token); }
    | STR_TOKEN        { $$.node = NewAttr($1.token); }
    ;
opt_returning_into
    : RETURN INTO into_target_list      { $$.option = Returning(this, 1, $1.token, $2.token, $3.list); }
    | RETURNING INTO into_target_list   { $$.option = Returning(this, 2, $1.token, $2.token, $3.list); }
    | %empty                            { $$.option = nullptr; }
    ;
into_target_list
    : ident                        { $$.list = NewList($1.token, true); }
    | into_target_list ',' ident   { $$.list = Append(this, $1.list, $2.token, $3.token); }
    ;

forall_statement
    : FORALL ident IN bounds_clause sql_statement
        { $$.node = Forall(this, $1.token, $2.token, $3.token, $4.node, nullptr, nullptr, $5.node); }
    | FORALL ident IN bounds_clause SAVE EXCEPTIONS sql_statement
        { $$.node = Forall(this, $1.token, $2.token, $3.token, $4.node, $5.token, $6.token, $7.node); }
    ;
bounds_clause
    : bound_expr DOUBLE_DOT_TOKEN bound_expr
        {
          auto* b = NewNode<TLzPlSql_bounds_clause>();
          b->LowerBound = $1.node;
          b->RangeToken = $2.token;
          b->UpperBound = $3.node;
          $$.node = b;
        }
    | INDICES OF ident
        { auto* b = NewNode<TLzPlSql_bounds_clause>(); b->IndicesToken = $1.token; b->OfToken = $2.token; b->CollectionToken = $3.token; $$.node = b; }
    | INDICES OF ident BETWEEN bound_expr AND bound_expr
        {
          auto* b = NewNode<TLzPlSql_bounds_clause>();
          b->IndicesToken = $1.token;
          b->OfToken = $2.token;
          b->CollectionToken = $3.token;
          b->BetweenToken = $4.token;
          b->LowerBound = $5.node;
          b->AndToken = $6.token;
          b->UpperBound = $7.node;
          $$.node = b;
        }
    | VALUES OF ident
        { auto* b = NewNode<TLzPlSql_bounds_clause>(); b->ValuesToken = $1.token; b->OfToken = $2.token; b->CollectionToken = $3.token; $$.node = b; }
    ;

case_statement
    : CASE opt_case_selector case_statement_when_list opt_case_statement_else END CASE opt_end_label
        {
          auto* s = NewPlsqlStatement<TLzPlsql_CaseStmt>();
          s->CaseExpr = CaseNode(this, $1.token, $2.node, $3.list, $4.node, $5.token);
          s->EndLabelToken = $7.token;
          Kw(s, $6.token);
          $$.node = s;
        }
    ;
opt_case_selector : plsql_expr { $$ = $1; } | %empty { $$.node = nullptr; } ;
case_statement_when_list
    : case_statement_when                            { $$.list = NewList($1.node, true); }
    | case_statement_when_list case_statement_when   { $$.list = AppendToList($1.list, $2.node, true); }
    ;
case_statement_when
    : WHEN plsql_expr then_keyword seq_of_statements
        { auto* w = When(this, $1.token, $2.node, $3.token); w->StatementItems = $4.list; $$.node = w; }
    ;
opt_case_statement_else
    : else_keyword seq_of_statements
        { auto* d = Holder(this, $1.token, nullptr); d->IntValue1 = 1; d->SetSlot(5, $2.list); $$.node = d; }
    | %empty   { $$.node = nullptr; }
    ;
case_expr
    : CASE opt_case_selector case_when_list opt_case_else END
        { $$.node = CaseNode(this, $1.token, $2.node, $3.list, $4.node, $5.token); }
    ;
case_when_list
    : case_when                  { $$.list = NewList($1.node, true); }
    | case_when_list case_when   { $$.list = AppendToList($1.list, $2.node, true); }
    ;
case_when
    : WHEN plsql_expr THEN plsql_expr
        { auto* w = When(this, $1.token, $2.node, $3.token); w->ResultValue = $4.node; $$.node = w; }
    ;
opt_case_else
    : ELSE plsql_expr   { auto* d = Holder(this, $1.token, nullptr); d->SetSlot(1, $2.node); $$.node = d; }
    | %empty            { $$.node = nullptr; }
    ;

pipe_row_statement
    : PIPE ROW '(' plsql_expr ')'
        { auto* s = NewPlsqlStatement<TLzPlsql_PipeRowStmt>(); s->RowExpr = $4.node; Kws(s, $1.token, $2.token, $3.token, $5.token); $$.node = s; }
    ;

/* Embedded SQL: the keyword's rule is reduced at once (no lookahead read),
   and its action captures the statement's tokens raw. */
sql_statement
    : select_start        { $$.node = SqlStmt(this, $1.node); }
    | insert_start        { $$.node = SqlStmt(this, $1.node); }
    | update_start        { $$.node = SqlStmt(this, $1.node); }
    | delete_start        { $$.node = SqlStmt(this, $1.node); }
    | merge_start         { $$.node = SqlStmt(this, $1.node); }
    | commit_start        { $$.node = SqlStmt(this, $1.node); }
    | rollback_start      { $$.node = SqlStmt(this, $1.node); }
    | savepoint_start     { $$.node = SqlStmt(this, $1.node); }
    | set_start           { $$.node = SqlStmt(this, $1.node); }
    | lock_start          { $$.node = SqlStmt(this, $1.node); }
    ;
select_start : SELECT { $$.node = CaptureSql<TSelectSqlStatement>($1.token); }
             | WITH   { $$.node = CaptureSql<TSelectSqlStatement>($1.token); } ;
insert_start : INSERT { $$.node = CaptureSql<TInsertSqlStatement>($1.token); } ;
update_start : UPDATE { $$.node = CaptureSql<TUpdateSqlStatement>($1.token); } ;
delete_start : DELETE { $$.node = CaptureSql<TDeleteSqlStatement>($1.token); } ;
merge_start : MERGE { $$.node = CaptureSql<TMergeSqlStatement>($1.token); } ;
commit_start : COMMIT { $$.node = CaptureSql<TCommitSqlStatement>($1.token); } ;
rollback_start : ROLLBACK { $$.node = CaptureSql<TRollbackSqlStatement>($1.token); } ;
savepoint_start : SAVEPOINT { $$.node = CaptureSql<TSavepointSqlStatement>($1.token); } ;
set_start : SET { $$.node = CaptureSql<TSetTranscationSqlStatement>($1.token); } ;
lock_start : LOCK { $$.node = CaptureSql<TLockTableSqlStatement>($1.token); } ;
call_start : CALL { $$.node = CaptureSql<TOracleCallSqlStatement>($1.token); } ;

/* ---- expressions --------------------------------------------------------- */

/* One level serves assignments, conditions, arguments and lists; the bounds
   of BETWEEN have their own (bound_expr). */
plsql_expr
    : primary_expr                           { $$.node = $1.node; }
    | plsql_expr TYPECAST datatype           { $$.node = NewExpression(Expr_Other, $2.token, $1.node, $3.type); }
    | plsql_expr OR plsql_expr               { $$.node = NewExpression(Expr_OR, $2.token, $1.node, $3.node); }
    | plsql_expr AND plsql_expr              { $$.node = NewExpression(Expr_AND, $2.token, $1.node, $3.node); }
    | NOT plsql_expr                         { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.node); }
    | PRIOR plsql_expr %prec PRIOR           { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.node); }
    | plsql_expr '=' plsql_expr              { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | plsql_expr '<' plsql_expr              { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | plsql_expr '>' plsql_expr              { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | plsql_expr CMP_TOKEN plsql_expr        { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | plsql_expr OP_TOKEN plsql_expr         { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
    | OP_TOKEN plsql_expr                    { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
    | plsql_expr OP_TOKEN %prec POSTFIX_OP   { $$.node = NewExpression(Expr_OP, $2.token, $1.node, nullptr); }
    | plsql_expr LIKE plsql_expr             { $$.node = NewExpression(Expr_Like, $2.token, $1.node, $3.node); }
    | plsql_expr LIKE plsql_expr ESCAPE plsql_expr
        { $$.node = NewExpression(Expr_Like, $2.token, $1.node, NewExpression(Expr_Escape, $4.token, $3.node, $5.node)); }
    | plsql_expr NOT LIKE plsql_expr %prec LIKE
        { auto* e = NewExpression(Expr_NotLike, $2.token, $1.node, $4.node); Kws(e, $2.token, $3.token); $$.node = e; }
    | plsql_expr NOT LIKE plsql_expr ESCAPE plsql_expr
        {
          auto* e = NewExpression(Expr_NotLike, $2.token, $1.node, NewExpression(Expr_Escape, $5.token, $4.node, $6.node));
          Kws(e, $2.token, $3.token);
          $$.node = e;
        }
    | plsql_expr IS NULL
        { auto* e = NewExpression(Expr_IsNull, nullptr, $1.node, nullptr); Kws(e, $2.token, $3.token); $$.node = e; }
    | plsql_expr IS NOT NULL
        { auto* e = NewExpression(Expr_IsNotNull, nullptr, $1.node, nullptr); Kws(e, $2.token, $3.token, $4.token); $$.node = e; }
    /* The type tests are read and not kept. */
    | plsql_expr IS OF '(' type_of_list ')'
        { $$.node = IsOfType(this, $1.node, $4.token, $5.list, $6.token, $2.token, nullptr, $3.token, nullptr); }
    | plsql_expr IS OF TYPE '(' type_of_list ')'
        { $$.node = IsOfType(this, $1.node, $5.token, $6.list, $7.token, $2.token, nullptr, $3.token, $4.token); }
    | plsql_expr IS NOT OF '(' type_of_list ')'
        { $$.node = IsOfType(this, $1.node, $5.token, $6.list, $7.token, $2.token, $3.token, $4.token, nullptr); }
    | plsql_expr IS NOT OF TYPE '(' type_of_list ')'
        { $$.node = IsOfType(this, $1.node, $6.token, $7.list, $8.token, $2.token, $3.token, $4.token, $5.token); }
    | plsql_expr BETWEEN bound_expr AND bound_expr %prec BETWEEN
        { $$.node = NewExpression(Expr_Between, $2.token, $1.node, NewExpression(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
    | plsql_expr NOT BETWEEN bound_expr AND bound_expr %prec BETWEEN
        {
          auto* e = NewExpression(Expr_NotBetween, $2.token, $1.node, NewExpression(Expr_BetweenTo, $5.token, $4.node, $6.node));
          Kws(e, $2.token, $3.token);
          $$.node = e;
        }
    | plsql_expr IN in_list                  { $$.node = NewExpression(Expr_In, $2.token, $1.node, $3.node); }
    | plsql_expr NOT IN in_list %prec IN
        { auto* e = NewExpression(Expr_NotIn, $2.token, $1.node, $4.node); Kws(e, $2.token, $3.token); $$.node = e; }
    | plsql_expr comparison_operator any_some_all subquery
        { $$.node = Quantified(this, $2.token, $1.node, NewExpression(Expr_subquery, nullptr, $4.node, nullptr), $3.option); }
    | plsql_expr comparison_operator any_some_all '(' expr_list ')'
        { $$.node = Quantified(this, $2.token, $1.node, Paren(this, $5.list, $4.token, $6.token), $3.option); }
    | row_comparison                         { $$.node = $1.node; }
    | plsql_expr OUTERJOIN_TOKEN             { $$.node = NewExpression(Expr_OuterJoin, $2.token, $1.node, nullptr); }
    | plsql_expr DAY TO SECOND
        { auto* e = NewExpression(Expr_DayToSecond, $2.token, $1.node, nullptr); Kws(e, $2.token, $3.token, $4.token); $$.node = e; }
    | plsql_expr YEAR TO MONTH
        { auto* e = NewExpression(Expr_YearToMonth, $2.token, $1.node, nullptr); Kws(e, $2.token, $3.token, $4.token); $$.node = e; }
    | plsql_expr '*' '*' INT_TOKEN
        { auto* e = NewExpression(Expr_DoubleStar, $2.token, $1.node, NewAttrExpr($4.token)); Kws(e, $2.token, $3.token); $$.node = e; }
    | sql_cursor_attribute                   { $$.node = $1.node; }
    | plsql_expr CONCAT_TOKEN plsql_expr     { $$.node = NewExpression(Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | plsql_expr '+' plsql_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '-' plsql_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '*' plsql_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '/' plsql_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '%' plsql_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '^' plsql_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '%'                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | plsql_expr '^'                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | plsql_expr MOD plsql_expr              { $$.node = NewExpression(Expr_Other, $2.token, $1.node, $3.node); }
    | plsql_expr AT TIME ZONE primary_expr
        { auto* e = NewExpression(Expr_AtTimeZone, $2.token, $1.node, $5.node); Kws(e, $2.token, $3.token, $4.token); $$.node = e; }
    | plsql_expr AT LOCAL
        { auto* e = NewExpression(Expr_DatetimeAtLocal, nullptr, $1.node, nullptr); Kws(e, $2.token, $3.token); $$.node = e; }
    | '-' plsql_expr %prec UMINUS            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | '+' plsql_expr %prec UMINUS            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | '%' plsql_expr %prec '%'               { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | '^' plsql_expr %prec PREFIX_CARET      { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    ;
/* The bounds of BETWEEN: no AND, OR, NOT, LIKE, IN, IS or BETWEEN, so the
   first AND after BETWEEN separates the two. */
bound_expr
    : primary_expr                           { $$.node = $1.node; }
    | bound_expr TYPECAST datatype           { $$.node = NewExpression(Expr_Other, $2.token, $1.node, $3.type); }
    | bound_expr CONCAT_TOKEN bound_expr     { $$.node = NewExpression(Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | bound_expr '+' bound_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '-' bound_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '*' bound_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '/' bound_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '%' bound_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '^' bound_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '%'                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | bound_expr '^'                         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | bound_expr '<' bound_expr              { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | bound_expr '>' bound_expr              { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | bound_expr '=' bound_expr              { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | bound_expr CMP_TOKEN bound_expr        { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | bound_expr OP_TOKEN bound_expr         { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
    | OP_TOKEN bound_expr                    { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
    | bound_expr OP_TOKEN %prec POSTFIX_OP   { $$.node = NewExpression(Expr_OP, $2.token, $1.node, nullptr); }
    | '-' bound_expr %prec UMINUS            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | '+' bound_expr %prec UMINUS            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | '%' bound_expr %prec '%'               { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | '^' bound_expr %prec PREFIX_CARET      { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    ;
primary_expr
    : literal                   { $$.node = NewExpression(Expr_Const, nullptr, $1.node, nullptr); }
    | TYPE                      { $$.node = NewAttrExpr($1.token); }
    | qualified_name            { $$.node = NewExpression(Expr_Attr, nullptr, $1.name, nullptr); }
    | case_expr                 { $$.node = $1.node; }
    | object_access             { $$.node = $1.node; }
    | array_access              { $$.node = $1.node; }
    | function_call             { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | '(' plsql_expr ')'        { $$.node = Paren(this, $2.node, $1.token, $3.token); }
    | subquery                  { $$.node = NewExpression(Expr_subquery, nullptr, $1.node, nullptr); }
    | CURSOR subquery           { $$.node = NewExpression(Expr_Cursor, $1.token, nullptr, $2.node); }
    | EXISTS subquery           { $$.node = NewExpression(Expr_Exists, $1.token, nullptr, $2.node); }
    ;
/* A literal: its token is its keyword too. */
literal
    : INT_TOKEN                 { $$.node = Const(this, kConstInteger, $1.token); }
    | NUM_TOKEN                 { $$.node = Const(this, kConstNumber, $1.token); }
    | STR_TOKEN                 { $$.node = Const(this, kConstString, $1.token); }
    | NULL                      { $$.node = Const(this, kConstKeyword, $1.token); }
    | DATE STR_TOKEN            { auto* c = Const(this, 162, $2.token); c->GetKeywordTokens()->Insert(0, $1.token); $$.node = c; }
    | BIND_TOKEN INDICATOR BIND_TOKEN
        { auto* c = NewNode<TLz_Const>(); c->ConstKind = 10; Kws(c, $1.token, $2.token, $3.token); $$.node = c; }
    | BIND_TOKEN BIND_TOKEN
        { auto* c = NewNode<TLz_Const>(); c->ConstKind = 10; Kws(c, $1.token, $2.token); $$.node = c; }
    | INTERVAL interval_value YEAR opt_leading_precision opt_year_to_unit
        { $$.node = Interval(this, 163, $1.token, $2.token, $3.token, $4.option, $5.option); }
    | INTERVAL interval_value MONTH opt_leading_precision opt_year_to_unit
        { $$.node = Interval(this, 164, $1.token, $2.token, $3.token, $4.option, $5.option); }
    | INTERVAL interval_value DAY opt_leading_precision opt_day_to_unit
        { $$.node = Interval(this, 165, $1.token, $2.token, $3.token, $4.option, $5.option); }
    | INTERVAL interval_value HOUR opt_leading_precision opt_day_to_unit
        { $$.node = Interval(this, 166, $1.token, $2.token, $3.token, $4.option, $5.option); }
    | INTERVAL interval_value MINUTE opt_leading_precision opt_day_to_unit
        { $$.node = Interval(this, 167, $1.token, $2.token, $3.token, $4.option, $5.option); }
    | INTERVAL interval_value SECOND opt_second_precision opt_day_to_unit
        { $$.node = Interval(this, 168, $1.token, $2.token, $3.token, $4.option, $5.option); }
    ;
interval_value : STR_TOKEN { $$ = $1; } | INT_TOKEN { $$ = $1; } ;
opt_leading_precision
    : '(' INT_TOKEN ')'   { $$.option = Precision(this, $1.token, $2.token, nullptr, nullptr, $3.token); }
    | %empty              { $$.option = nullptr; }
    ;
opt_second_precision
    : '(' INT_TOKEN ')'
        { auto* d = Precision(this, $1.token, $2.token, nullptr, nullptr, $3.token); d->SetIntValue2(-9999); $$.option = d; }
    | '(' INT_TOKEN ',' INT_TOKEN ')'   { $$.option = Precision(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
    | %empty                            { $$.option = nullptr; }
    ;
opt_year_to_unit
    : TO YEAR    { $$.option = IntervalEnd(this, 1, $1.token, $2.token, nullptr, nullptr, nullptr); }
    | TO MONTH   { $$.option = IntervalEnd(this, 2, $1.token, $2.token, nullptr, nullptr, nullptr); }
    | %empty     { $$.option = nullptr; }
    ;
opt_day_to_unit
    : TO DAY     { $$.option = IntervalEnd(this, 3, $1.token, $2.token, nullptr, nullptr, nullptr); }
    | TO HOUR    { $$.option = IntervalEnd(this, 4, $1.token, $2.token, nullptr, nullptr, nullptr); }
    | TO MINUTE  { $$.option = IntervalEnd(this, 5, $1.token, $2.token, nullptr, nullptr, nullptr); }
    | TO SECOND  { $$.option = IntervalEnd(this, 6, $1.token, $2.token, nullptr, nullptr, nullptr); }
    | TO SECOND '(' INT_TOKEN ')'
        { $$.option = IntervalEnd(this, 6, $1.token, $2.token, $3.token, $4.token, $5.token); }
    | %empty     { $$.option = nullptr; }
    ;
/* SQL%FOUND and the other attributes of the last SQL statement: every token
   is a keyword. */
sql_cursor_attribute
    : SQL '%' FOUND             { $$.node = SqlAttr(this, {$1.token, $2.token, $3.token}); }
    | SQL '%' ISOPEN            { $$.node = SqlAttr(this, {$1.token, $2.token, $3.token}); }
    | SQL '%' NOTFOUND          { $$.node = SqlAttr(this, {$1.token, $2.token, $3.token}); }
    | SQL '%' ROWCOUNT          { $$.node = SqlAttr(this, {$1.token, $2.token, $3.token}); }
    | SQL '%' BULK_ROWCOUNT     { $$.node = SqlAttr(this, {$1.token, $2.token, $3.token}); }
    | SQL '%' BULK_ROWCOUNT '(' INT_TOKEN ')'
        { $$.node = SqlAttr(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | SQL '%' BULK_EXCEPTIONS   { $$.node = SqlAttr(this, {$1.token, $2.token, $3.token}); }
    | SQL '%' BULK_EXCEPTIONS '.' COUNT
        { $$.node = SqlAttr(this, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | SQL '%' BULK_EXCEPTIONS '(' INT_TOKEN ')' '.' ERROR_INDEX
        { $$.node = SqlAttr(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token}); }
    | SQL '%' BULK_EXCEPTIONS '(' INT_TOKEN ')' '.' ERROR_CODE
        { $$.node = SqlAttr(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token}); }
    ;
function_call
    : qualified_name '(' expr_list ')'   { $$.node = Call(this, $1.name, $2.token, $3.list, $4.token); }
    | qualified_name '(' ')'             { $$.node = Call(this, $1.name, $2.token, nullptr, $3.token); }
    | qualified_name '(' ALL expr_list ')'
        { auto* c = Call(this, $1.name, $2.token, $4.list, $5.token); c->QuantifierFlag2 = 1; c->QuantifierToken = $3.token; $$.node = c; }
    | qualified_name '(' DISTINCT expr_list ')'
        { auto* c = Call(this, $1.name, $2.token, $4.list, $5.token); c->QuantifierFlag1 = 1; c->QuantifierToken = $3.token; $$.node = c; }
    | qualified_name '(' '*' ')'
        { auto* c = Call(this, $1.name, $2.token, nullptr, $4.token); c->StarFlag = 1; c->QuantifierToken = $3.token; $$.node = c; }
    | qualified_name '(' select_start ')'
        {
          TLz_Node* query = NewExpression(Expr_subquery, nullptr, $3.node, nullptr);
          $$.node = Call(this, $1.name, $2.token, NewList(query, true), $4.token);
        }
    /* The operator words and OPEN name a function only before "(". */
    | predicate_word '(' expr_list ')'   { $$.node = Call(this, NewAttr($1.token), $2.token, $3.list, $4.token); }
    | predicate_word '(' ')'             { $$.node = Call(this, NewAttr($1.token), $2.token, nullptr, $3.token); }
    | qualified_name '.' predicate_word '(' expr_list ')'
        { $$.node = Call(this, AddPart(this, $1.name, $2.token, $3.token), $4.token, $5.list, $6.token); }
    | qualified_name '.' predicate_word '(' ')'
        { $$.node = Call(this, AddPart(this, $1.name, $2.token, $3.token), $4.token, nullptr, $5.token); }
    | special_function_call              { $$.node = $1.node; }
    ;
predicate_word : IS { $$ = $1; } | LIKE { $$ = $1; } | BETWEEN { $$ = $1; } | FULL { $$ = $1; } | OPEN { $$ = $1; } ;
special_function_call
    : EXTRACT '(' extract_source ')'     { $$.node = Special(this, 4, $1.token, $2.token, $4.token, $3.node); }
    | EXTRACT '(' expr_list ')'
        { auto* c = Call(this, NewAttr($1.token), $2.token, $3.list, $4.token); c->NameToken = $1.token; $$.node = c; }
    | TRIM '(' BOTH trim_source ')'
        { auto* c = Special(this, 1, $1.token, $2.token, $5.token, $4.node); c->CallForm2 = 1; c->QuantifierToken = $3.token; $$.node = c; }
    | TRIM '(' LEADING trim_source ')'
        { auto* c = Special(this, 1, $1.token, $2.token, $5.token, $4.node); c->CallForm2 = 1; c->QuantifierToken = $3.token; $$.node = c; }
    | TRIM '(' TRAILING trim_source ')'
        { auto* c = Special(this, 1, $1.token, $2.token, $5.token, $4.node); c->CallForm2 = 1; c->QuantifierToken = $3.token; $$.node = c; }
    | TRIM '(' trim_source ')'           { $$.node = Special(this, 1, $1.token, $2.token, $4.token, $3.node); }
    | CAST '(' plsql_expr AS datatype ')'
        {
          auto* c = Special(this, 2, $1.token, $2.token, $6.token, NewExpression(Expr_Other, $4.token, $3.node, $5.type));
          c->Operand1 = $3.node;
          c->Operand2 = $5.type;
          $$.node = c;
        }
    ;
extract_source
    : extract_field FROM plsql_expr      { $$.node = NewExpression(Expr_Other, $2.token, NewConstExpr($1.token, 70), $3.node); }
    | %empty                             { $$.node = nullptr; }
    ;
extract_field
    : IDENT_TOKEN { $$ = $1; } | YEAR { $$ = $1; } | MONTH { $$ = $1; } | DAY { $$ = $1; }
    | HOUR { $$ = $1; } | MINUTE { $$ = $1; } | SECOND { $$ = $1; } | STR_TOKEN { $$ = $1; }
    | BIND_TOKEN { $$ = $1; }
    ;
trim_source
    : plsql_expr FROM plsql_expr         { $$.node = NewExpression(Expr_Other, $2.token, $1.node, $3.node); }
    | plsql_expr                         { $$.node = $1.node; }
    ;
/* A query in parentheses; a further pair around it joins its tokens. */
subquery
    : '(' select_start ')'   { $$.node = $2.node; }
    | '(' subquery ')'
        {
          auto* q = lz_cast<TCustomSqlStatement>($2.node);
          q->SourceTokens->Insert(0, $1.token);
          q->SourceTokens->Add($3.token);
          $$.node = q;
        }
    ;
in_list
    : subquery                 { $$.node = NewExpression(Expr_subquery, nullptr, $1.node, nullptr); }
    | '(' expr_list ')'        { $$.node = Paren(this, $2.list, $1.token, $3.token); }
    ;
/* A row of two or more values compared as a whole. */
row_comparison
    : '(' row_expr_list ')' IN subquery
        { $$.node = NewExpression(Expr_In, $4.token, Paren(this, $2.list, $1.token, $3.token), NewExpression(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_expr_list ')' NOT IN subquery
        {
          auto* e = NewExpression(Expr_NotIn, $4.token, Paren(this, $2.list, $1.token, $3.token), NewExpression(Expr_subquery, nullptr, $6.node, nullptr));
          Kws(e, $4.token, $5.token);
          $$.node = e;
        }
    | '(' row_expr_list ')' comparison_operator any_some_all subquery
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), NewExpression(Expr_subquery, nullptr, $6.node, nullptr), $5.option); }
    | '(' row_expr_list ')' comparison_operator subquery
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), NewExpression(Expr_subquery, nullptr, $5.node, nullptr), nullptr); }
    | '(' row_expr_list ')' comparison_operator '(' row_expr_list ')'
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Paren(this, $6.list, $5.token, $7.token), nullptr); }
    | '(' row_expr_list ')' comparison_operator any_some_all '(' row_expr_list ')'
        { $$.node = Quantified(this, $4.token, Paren(this, $2.list, $1.token, $3.token), Paren(this, $7.list, $6.token, $8.token), $5.option); }
    | '(' row_expr_list ')' OVERLAPS '(' row_expr_list ')'
        { $$.node = NewExpression(Expr_Other, $4.token, Paren(this, $2.list, $1.token, $3.token), Paren(this, $6.list, $5.token, $7.token)); }
    ;
row_expr_list : row_expr_items ',' plsql_expr   { $$.list = Append(this, $1.list, $2.token, $3.node); } ;
row_expr_items
    : row_expr_items ',' plsql_expr   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    | plsql_expr                      { $$.list = NewList($1.node, true); }
    ;
comparison_operator
    : OP_TOKEN { $$ = $1; } | CMP_TOKEN { $$ = $1; } | '+' { $$ = $1; } | '-' { $$ = $1; } | '*' { $$ = $1; }
    | '/' { $$ = $1; } | '%' { $$ = $1; } | '^' { $$ = $1; } | '<' { $$ = $1; } | '>' { $$ = $1; } | '=' { $$ = $1; }
    ;
any_some_all
    : ANY    { auto* d = Holder(this, $1.token, nullptr); d->IntValue1 = qkAny; $$.option = d; }
    | SOME   { auto* d = Holder(this, $1.token, nullptr); d->IntValue1 = qkSome; $$.option = d; }
    | ALL    { auto* d = Holder(this, $1.token, nullptr); d->IntValue1 = qkAll; $$.option = d; }
    ;
type_of_list
    : type_of_item                    { $$.list = NewList($1.node, true); }
    | type_of_list ',' type_of_item   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
type_of_item : datatype        { $$.node = IsOfItem(this, nullptr, nullptr, nullptr, $1.type); }
             | ONLY datatype   { $$.node = IsOfItem(this, $1.token, nullptr, nullptr, $2.type); }
             ;
/* A member of what a call or a parenthesised object gives, and the methods
   called on it: t(i).f, o.m(1).n(2).c, (x).m(). One TLzObjectAccess holds
   the object, the method calls and the last member. */
object_access
    : function_call '.' func_name_part
        { $$.node = Access(this, NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr), $2.token, $3.token); }
    | '(' plsql_expr ')' '.' func_name_part
        { $$.node = Access(this, Paren(this, $2.node, $1.token, $3.token), $4.token, $5.token); }
    | object_access '.' func_name_part   { $$.node = MoreMember(this, $1.node, $2.token, $3.token); }
    | object_access '(' expr_list ')'    { $$.node = Method(this, $1.node, $2.token, $3.list, $4.token); }
    | object_access '(' ')'              { $$.node = Method(this, $1.node, $2.token, nullptr, $3.token); }
    ;
func_name_part : ident { $$ = $1; } | predicate_word { $$ = $1; } ;
/* An element of a collection a call gives, t(i)(j), and its member. */
array_access
    : function_call '(' plsql_expr ')'
        { $$.node = CollectionElement(this, $1.node, Paren(this, $3.node, $2.token, $4.token), nullptr, nullptr); }
    | function_call '(' plsql_expr ')' '.' qualified_name
        { $$.node = CollectionElement(this, $1.node, Paren(this, $3.node, $2.token, $4.token), $5.token, $6.name); }
    ;
expr_list
    : plsql_expr                 { $$.list = NewList($1.node, true); }
    | expr_list ',' plsql_expr   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;

/* ---- data types and names ------------------------------------------------ */

datatype
    : datatype_base                   { $$ = $1; }
    | datatype_base array_bounds      { lz_cast<TLz_TypeName>($1.type)->ArrayBounds = $2.list; $$ = $1; }
    ;
array_bounds
    : '[' ']'                         { $$.list = NewList(ArrayBound(this, nullptr), true); }
    | '[' INT_TOKEN ']'               { $$.list = NewList(ArrayBound(this, $2.token), true); }
    | array_bounds '[' ']'            { $$.list = AppendToList($1.list, ArrayBound(this, nullptr), true); }
    | array_bounds '[' INT_TOKEN ']'  { $$.list = AppendToList($1.list, ArrayBound(this, $3.token), true); }
    ;
datatype_base
    : type_name
        {
          if (!$1.name->HasParts()) {
            $$.type = TypeName(this, 2, $1.name->relname, nullptr);
          } else {
            auto* t = TypeName(this, 100, nullptr, nullptr);
            t->RefNode = $1.name;
            $$.type = t;
          }
        }
    | type_name '%' TYPE       { auto* t = TypeName(this, 91, $2.token, $3.token); t->RefNode = $1.name; $$.type = t; }
    | type_name '%' ROWTYPE    { auto* t = TypeName(this, 92, $2.token, $3.token); t->RefNode = $1.name; $$.type = t; }
    | REF subtype_name         { $$.type = TypeName(this, 93, $1.token, $2.token); }
    | NATURAL                  { $$.type = TypeName(this, 94, $1.token, nullptr); }
    | NATURALN                 { $$.type = TypeName(this, 95, $1.token, nullptr); }
    | POSITIVE                 { $$.type = TypeName(this, 96, $1.token, nullptr); }
    | POSITIVEN                { $$.type = TypeName(this, 97, $1.token, nullptr); }
    | PLS_INTEGER              { $$.type = TypeName(this, 99, $1.token, nullptr); }
    | FLOAT opt_float_precision           { $$.type = WithPrecision(TypeName(this, 3, $1.token, nullptr), $2.option); }
    | BINARY_FLOAT                        { $$.type = TypeName(this, 11, $1.token, nullptr); }
    | BINARY_DOUBLE                       { $$.type = TypeName(this, 11, $1.token, nullptr); }
    | DOUBLE PRECISION                    { $$.type = TypeName(this, 7, $1.token, $2.token); }
    | DECIMAL opt_precision_scale         { $$.type = WithPrecision(TypeName(this, 8, $1.token, nullptr), $2.option); }
    | DEC opt_precision_scale             { $$.type = WithPrecision(TypeName(this, 9, $1.token, nullptr), $2.option); }
    | NUMERIC opt_precision_scale         { $$.type = WithPrecision(TypeName(this, 10, $1.token, nullptr), $2.option); }
    | NUMBER opt_precision_scale          { $$.type = WithPrecision(TypeName(this, 11, $1.token, nullptr), $2.option); }
    | INTEGER                             { $$.type = TypeName(this, 13, $1.token, nullptr); }
    | INT                                 { $$.type = TypeName(this, 39, $1.token, nullptr); }
    | SMALLINT                            { $$.type = TypeName(this, 40, $1.token, nullptr); }
    | REAL opt_precision_scale            { $$.type = WithPrecision(TypeName(this, 41, $1.token, nullptr), $2.option); }
    | character_type_word '(' INT_TOKEN opt_char_semantics ')' opt_character_set
        {
          auto* t = CharType(this, $1.option, $6.option);
          t->LeftParen = $2.token;
          t->LengthToken = $3.token;
          t->LengthUnitToken = $4.token;
          t->RightParen = $5.token;
          $$.type = t;
        }
    | character_type_word opt_character_set   { $$.type = CharType(this, $1.option, $2.option); }
    | DATE                                { $$.type = TypeName(this, 62, $1.token, nullptr); }
    | TIMESTAMP                           { $$.type = TypeName(this, 63, $1.token, nullptr); }
    | TIMESTAMP '(' INT_TOKEN ')'         { $$.type = Length(TypeName(this, 63, $1.token, nullptr), $2.token, $3.token, $4.token); }
    | TIMESTAMP WITH TIME ZONE            { $$.type = Zone(TypeName(this, 64, $1.token, nullptr), $2.token, nullptr, $3.token, $4.token); }
    | TIMESTAMP WITH LOCAL TIME ZONE      { $$.type = Zone(TypeName(this, 65, $1.token, nullptr), $2.token, $3.token, $4.token, $5.token); }
    | TIMESTAMP '(' INT_TOKEN ')' WITH TIME ZONE
        { $$.type = Zone(Length(TypeName(this, 64, $1.token, nullptr), $2.token, $3.token, $4.token), $5.token, nullptr, $6.token, $7.token); }
    | TIMESTAMP '(' INT_TOKEN ')' WITH LOCAL TIME ZONE
        { $$.type = Zone(Length(TypeName(this, 65, $1.token, nullptr), $2.token, $3.token, $4.token), $5.token, $6.token, $7.token, $8.token); }
    | INTERVAL YEAR TO MONTH              { $$.type = IntervalType(this, 70, $1.token, $2.token, $3.token, $4.token); }
    | INTERVAL YEAR '(' INT_TOKEN ')' TO MONTH
        { $$.type = Length(IntervalType(this, 70, $1.token, $2.token, $6.token, $7.token), $3.token, $4.token, $5.token); }
    | INTERVAL DAY TO SECOND              { $$.type = IntervalType(this, 71, $1.token, $2.token, $3.token, $4.token); }
    | INTERVAL DAY '(' INT_TOKEN ')' TO SECOND
        { $$.type = Length(IntervalType(this, 71, $1.token, $2.token, $6.token, $7.token), $3.token, $4.token, $5.token); }
    | INTERVAL DAY TO SECOND '(' INT_TOKEN ')'
        { $$.type = Scale(IntervalType(this, 71, $1.token, $2.token, $3.token, $4.token), $5.token, $6.token, $7.token); }
    | INTERVAL DAY '(' INT_TOKEN ')' TO SECOND '(' INT_TOKEN ')'
        {
          $$.type = Scale(Length(IntervalType(this, 71, $1.token, $2.token, $6.token, $7.token), $3.token, $4.token, $5.token),
                          $8.token, $9.token, $10.token);
        }
    | LONG                                { $$.type = TypeName(this, 72, $1.token, nullptr); }
    | RAW                                 { $$.type = TypeName(this, 73, $1.token, nullptr); }
    | LONG RAW                            { $$.type = TypeName(this, 74, $1.token, $2.token); }
    | RAW '(' INT_TOKEN ')'               { $$.type = Length(TypeName(this, 73, $1.token, nullptr), $2.token, $3.token, $4.token); }
    | UROWID                              { $$.type = TypeName(this, 89, $1.token, nullptr); }
    | UROWID '(' INT_TOKEN ')'            { $$.type = Length(TypeName(this, 89, $1.token, nullptr), $2.token, $3.token, $4.token); }
    | BLOB                                { $$.type = TypeName(this, 75, $1.token, nullptr); }
    | CLOB                                { $$.type = TypeName(this, 76, $1.token, nullptr); }
    | NCLOB                               { $$.type = TypeName(this, 77, $1.token, nullptr); }
    | BFILE                               { $$.type = TypeName(this, 78, $1.token, nullptr); }
    ;
opt_float_precision
    : '(' INT_TOKEN ')'   { $$.option = Tokens5(this, $1.token, $2.token, $3.token, nullptr, nullptr); }
    | %empty              { $$.option = nullptr; }
    ;
opt_precision_scale
    : '(' INT_TOKEN ',' INT_TOKEN ')'   { $$.option = Tokens5(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
    | '(' INT_TOKEN ')'                 { $$.option = Tokens5(this, $1.token, $2.token, $3.token, nullptr, nullptr); }
    | %empty                            { $$.option = nullptr; }
    ;
character_type_word
    : CHARACTER opt_varying            { $$.option = CharWord(this, 45, $1.token, $2.token, nullptr); }
    | CHAR opt_varying                 { $$.option = CharWord(this, 46, $1.token, $2.token, nullptr); }
    | VARCHAR                          { $$.option = CharWord(this, 47, $1.token, nullptr, nullptr); }
    | VARCHAR2                         { $$.option = CharWord(this, 48, $1.token, nullptr, nullptr); }
    | NVARCHAR2                        { $$.option = CharWord(this, 49, $1.token, nullptr, nullptr); }
    | NATIONAL CHARACTER opt_varying   { $$.option = CharWord(this, 50, $2.token, $3.token, $1.token); }
    | NATIONAL CHAR opt_varying        { $$.option = CharWord(this, 60, $2.token, $3.token, $1.token); }
    | NCHAR opt_varying                { $$.option = CharWord(this, 61, $1.token, $2.token, nullptr); }
    ;
opt_varying : VARYING { $$ = $1; } | %empty { $$.token = nullptr; } ;
opt_char_semantics : BYTE { $$ = $1; } | CHAR { $$ = $1; } | %empty { $$.token = nullptr; } ;
opt_character_set
    : CHARACTER SET ident   { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, $2.token, $3.token); $$.option = d; }
    | %empty                { $$.option = nullptr; }
    ;

/* A user type name: no built-in type word among its parts. */
type_name
    : type_name_part                  { $$.name = NewAttr($1.token); }
    | type_name '.' type_name_part    { $$.name = AddPart(this, $1.name, $2.token, $3.token); }
    | type_name '.' datatype_word     { $$.name = AddPart(this, $1.name, $2.token, $3.token); }
    ;
/* The name after REF; before AUTHID, DETERMINISTIC and the other words that
   end a construct, REF is a type name of its own. */
subtype_name
    : IDENT_TOKEN { $$ = $1; } | nonreserved_word { $$ = $1; } | datatype_word { $$ = $1; }
    | BIND_TOKEN { $$ = $1; }
    ;

qualified_name
    : ident                               { $$.name = NewAttr($1.token); }
    | name_keyword '.' name_part          { $$.name = AddPart(this, NewAttr($1.token), $2.token, $3.token); }
    | qualified_name '.' name_part        { $$.name = AddPart(this, $1.name, $2.token, $3.token); }
    | qualified_name '@' qualified_name   { $$.name = DbLink($1.name, $2.token, $3.name); }
    | qualified_name '@' '!'              { $$.name = DbLink($1.name, $2.token, NewAttr($3.token)); }
    ;
name_part : ident { $$ = $1; } | name_keyword { $$ = $1; } | DELETE { $$ = $1; } ;
name_keyword : FUNCTION { $$ = $1; } | TYPE { $$ = $1; } | SUBTYPE { $$ = $1; } ;

/* ---- words usable as names ----------------------------------------------- */

/* Variables, parameters, labels, columns, loop indexes, cursors. */
ident
    : IDENT_TOKEN { $$ = $1; } | nonreserved_plsql_word { $$ = $1; Name(this, $1.token); }
    | datatype_word { $$ = $1; Name(this, $1.token); } | BIND_TOKEN { $$ = $1; }
    ;
/* The parts of a user type name: no type words, but YEAR. */
type_name_part
    : IDENT_TOKEN { $$ = $1; } | nonreserved_plsql_word { $$ = $1; Name(this, $1.token); }
    | BIND_TOKEN { $$ = $1; } | YEAR { $$ = $1; Name(this, $1.token); }
    ;
nonreserved_plsql_word : nonreserved_word { $$ = $1; } | PIPELINED { $$ = $1; } | PIPE { $$ = $1; } ;
datatype_word
    : CHAR { $$ = $1; } | CHARACTER { $$ = $1; } | DEC { $$ = $1; } | DECIMAL { $$ = $1; }
    | FLOAT { $$ = $1; } | INTEGER { $$ = $1; } | NCHAR { $$ = $1; } | NUMERIC { $$ = $1; }
    | ROW { $$ = $1; } | SMALLINT { $$ = $1; } | TIME { $$ = $1; } | TIMESTAMP { $$ = $1; }
    | VARCHAR { $$ = $1; } | VARCHAR2 { $$ = $1; } | EXCEPTION { $$ = $1; } | INT { $$ = $1; }
    ;
/* The keywords no PL/SQL construct needs reserved. */
nonreserved_word
    : ACCESS { $$ = $1; } | AT { $$ = $1; } | BOTH { $$ = $1; } | BY { $$ = $1; }
    | BYTE { $$ = $1; } | CLOSE { $$ = $1; } | DOUBLE { $$ = $1; } | ESCAPE { $$ = $1; }
    | EXECUTE { $$ = $1; } | EXCEPT { $$ = $1; } | EXTRACT { $$ = $1; } | FETCH { $$ = $1; }
    | HOUR { $$ = $1; } | IMMEDIATE { $$ = $1; } | LEADING { $$ = $1; } | MINUTE { $$ = $1; }
    | MONTH { $$ = $1; } | NATIONAL { $$ = $1; } | OBJECT { $$ = $1; } | OF { $$ = $1; }
    | OTHERS { $$ = $1; } | OUT { $$ = $1; } | OVER { $$ = $1; } | OVERLAPS { $$ = $1; }
    | PACKAGE { $$ = $1; } | PRECISION { $$ = $1; } | REF %prec REF_NAME { $$ = $1; } | RECORD { $$ = $1; }
    | REPLACE { $$ = $1; } | CALL { $$ = $1; } | RESTRICT_REFERENCES { $$ = $1; } | SECOND { $$ = $1; }
    | SERIALLY_REUSABLE { $$ = $1; } | AUTONOMOUS_TRANSACTION { $$ = $1; } | TRAILING { $$ = $1; }
    | TRIGGER { $$ = $1; } | TRIM { $$ = $1; } | TYPECAST { $$ = $1; } | VARYING { $$ = $1; }
    | ZONE { $$ = $1; } | ROWTYPE { $$ = $1; } | ROWCOUNT { $$ = $1; } | ISOPEN { $$ = $1; }
    | NOTFOUND { $$ = $1; } | FOUND { $$ = $1; } | EXCEPTION_INIT { $$ = $1; } | SQL { $$ = $1; }
    | BINARY_INTEGER { $$ = $1; } | INTERVAL { $$ = $1; } | CONSTANT { $$ = $1; }
    | PRIOR { $$ = $1; } | EXISTS { $$ = $1; } | USE { $$ = $1; } | STORE { $$ = $1; }
    | LAST { $$ = $1; } | DETERMINISTIC { $$ = $1; } | PARALLEL_ENABLE { $$ = $1; }
    | INDICATOR { $$ = $1; } | INVALIDATE { $$ = $1; } | BEFORE { $$ = $1; } | AFTER { $$ = $1; }
    | SCHEMA { $$ = $1; } | DATABASE { $$ = $1; } | SORT { $$ = $1; } | AUTHID { $$ = $1; }
    | FORCE { $$ = $1; } | NOCOPY { $$ = $1; } | LOCAL { $$ = $1; } | BODY { $$ = $1; }
    | LIMIT { $$ = $1; } | REFERENCING { $$ = $1; } | OLD { $$ = $1; } | NEW { $$ = $1; }
    | PARENT { $$ = $1; } | PX_GRANULE { $$ = $1; } | DENSE_RANK { $$ = $1; }
    | UNBOUNDED { $$ = $1; } | PRECEDING { $$ = $1; } | FOLLOWING { $$ = $1; } | RANGE { $$ = $1; }
    | EXCEPTIONS { $$ = $1; } | INDICES { $$ = $1; } | BULK_EXCEPTIONS { $$ = $1; }
    | BULK_ROWCOUNT { $$ = $1; } | ERROR_INDEX { $$ = $1; } | ERROR_CODE { $$ = $1; }
    | COUNT { $$ = $1; } | OPERATOR { $$ = $1; } | INDEXTYPE { $$ = $1; }
    | MATERIALIZED { $$ = $1; } | MINING { $$ = $1; } | MODEL { $$ = $1; } | ENCRYPT { $$ = $1; }
    | RELY { $$ = $1; } | NORELY { $$ = $1; } | FILESYSTEM_LIKE_LOGGING { $$ = $1; }
    | OID { $$ = $1; } | FREEPOOLS { $$ = $1; } | CHUNK { $$ = $1; } | PCTVERSION { $$ = $1; }
    | IGNORE { $$ = $1; } | LAST_VALUE { $$ = $1; } | FIRST_VALUE { $$ = $1; } | MOD { $$ = $1; }
    | CONNECT_BY_ROOT { $$ = $1; } | XMLQUERY { $$ = $1; } | CONTINUE { $$ = $1; }
    | EXEC { $$ = $1; } | EXTENT { $$ = $1; } | GO { $$ = $1; } | LANGUAGE { $$ = $1; }
    | LISTS { $$ = $1; } | SYSTEM { $$ = $1; } | TABLES { $$ = $1; } | OFF { $$ = $1; }
    | OWN { $$ = $1; } | ASSIGN { $$ = $1; } | LIMITED { $$ = $1; } | RUN { $$ = $1; }
    | SPACE { $$ = $1; } | STATEMENT { $$ = $1; } | FALSE { $$ = $1; } | NEXTVAL { $$ = $1; }
    | SYSDATE { $$ = $1; } | CURRVAL { $$ = $1; }
    | nonreserved_sql_word { $$ = $1; }
    ;
/* The words of SQL clauses, free as names inside PL/SQL. */
nonreserved_sql_word
    : VIEW { $$ = $1; } | START { $$ = $1; } | WHERE { $$ = $1; } | HAVING { $$ = $1; }
    | JOIN { $$ = $1; } | GROUP { $$ = $1; } | UNION { $$ = $1; } | LEFT { $$ = $1; }
    | RIGHT { $$ = $1; } | INNER { $$ = $1; } | OUTER { $$ = $1; } | MINUS { $$ = $1; }
    | INTERSECT { $$ = $1; } | ADD { $$ = $1; } | DISABLE { $$ = $1; } | ENABLE { $$ = $1; }
    | PURGE { $$ = $1; } | CONNECT { $$ = $1; } | CACHE { $$ = $1; } | CHECK { $$ = $1; }
    | UNIQUE { $$ = $1; } | CONSTRAINT { $$ = $1; } | FOREIGN { $$ = $1; } | CHECKPOINT { $$ = $1; }
    | MAX { $$ = $1; } | MIN { $$ = $1; } | PARTITION { $$ = $1; } | WORK { $$ = $1; }
    | WRITE { $$ = $1; } | ASC { $$ = $1; } | CLUSTER { $$ = $1; } | COLUMN { $$ = $1; }
    | CURRENT { $$ = $1; } | FILE { $$ = $1; } | INCREMENT { $$ = $1; } | INITIAL { $$ = $1; }
    | LEVEL { $$ = $1; } | MAXEXTENTS { $$ = $1; } | MODE { $$ = $1; } | MODIFY { $$ = $1; }
    | NOCOMPRESS { $$ = $1; } | NOWAIT { $$ = $1; } | OPTION { $$ = $1; } | PCTFREE { $$ = $1; }
    | ROWS { $$ = $1; } | SESSION { $$ = $1; } | SHARE { $$ = $1; } | VALIDATE { $$ = $1; }
    | CASCADE { $$ = $1; } | COLUMNS { $$ = $1; } | CONSTRAINTS { $$ = $1; } | CYCLE { $$ = $1; }
    | DEFERRABLE { $$ = $1; } | DEFERRED { $$ = $1; } | DIRECTORY { $$ = $1; }
    | FREELIST { $$ = $1; } | FREELISTS { $$ = $1; } | GROUPS { $$ = $1; } | INCLUDING { $$ = $1; }
    | INITIALLY { $$ = $1; } | INITRANS { $$ = $1; } | ISOLATION { $$ = $1; } | KEEP { $$ = $1; }
    | KEY { $$ = $1; } | LOGGING { $$ = $1; } | MAXTRANS { $$ = $1; } | MAXVALUE { $$ = $1; }
    | MINEXTENTS { $$ = $1; } | MINVALUE { $$ = $1; } | NEXT { $$ = $1; } | NOCACHE { $$ = $1; }
    | NOCYCLE { $$ = $1; } | NOFORCE { $$ = $1; } | NOLOGGING { $$ = $1; } | NOMAXVALUE { $$ = $1; }
    | NOORDER { $$ = $1; } | NOPARALLEL { $$ = $1; } | NOSORT { $$ = $1; } | OPTIMAL { $$ = $1; }
    | ORGANIZATION { $$ = $1; } | PARALLEL { $$ = $1; } | PCTINCREASE { $$ = $1; }
    | PCTTHRESHOLD { $$ = $1; } | PCTUSED { $$ = $1; } | PRESERVE { $$ = $1; } | READ { $$ = $1; }
    | REFERENCES { $$ = $1; } | SAMPLE { $$ = $1; } | SCN { $$ = $1; } | SEQUENCE { $$ = $1; }
    | SERIALIZABLE { $$ = $1; } | STORAGE { $$ = $1; } | TABLESPACE { $$ = $1; }
    | TEMPORARY { $$ = $1; } | TRANSACTION { $$ = $1; } | TRIGGERS { $$ = $1; }
    | UNLIMITED { $$ = $1; } | UNUSED { $$ = $1; } | VALUE { $$ = $1; } | TEMP { $$ = $1; }
    | WAIT { $$ = $1; } | CROSS { $$ = $1; } | MATCH { $$ = $1; } | PARTIAL { $$ = $1; }
    | NO { $$ = $1; } | ACTION { $$ = $1; } | RESTRICT { $$ = $1; } | COMMITTED { $$ = $1; }
    | NOMINVALUE { $$ = $1; } | FIRST { $$ = $1; } | MATCHED { $$ = $1; } | MONITORING { $$ = $1; }
    | NOMONITORING { $$ = $1; } | NAME { $$ = $1; } | NULLS { $$ = $1; } | BUFFER_POOL { $$ = $1; }
    | RECYCLE { $$ = $1; } | ROLLUP { $$ = $1; } | CUBE { $$ = $1; } | SETS { $$ = $1; }
    | GROUPING { $$ = $1; } | NOVALIDATE { $$ = $1; } | SUBPARTITION { $$ = $1; }
    | VERSIONS { $$ = $1; } | SEED { $$ = $1; } | WITHIN { $$ = $1; } | VISIBLE { $$ = $1; }
    | INVISIBLE { $$ = $1; } | OVERFLOW { $$ = $1; } | OPERATIONS { $$ = $1; }
    | DIRECT_LOAD { $$ = $1; } | BASICFILE { $$ = $1; } | SECUREFILE { $$ = $1; }
    | LESS { $$ = $1; } | THAN { $$ = $1; } | PARTITIONS { $$ = $1; } | EXTERNAL { $$ = $1; }
    | REJECT { $$ = $1; } | MAPPING { $$ = $1; } | NOMAPPING { $$ = $1; } | PARAMETERS { $$ = $1; }
    | LOCATION { $$ = $1; } | COMPRESS { $$ = $1; } | EXCLUSIVE { $$ = $1; } | ONLINE { $$ = $1; }
    | ROWID { $$ = $1; } | ARROW { $$ = $1; } | PREBUILT { $$ = $1; } | REDUCED { $$ = $1; }
    | REFRESH { $$ = $1; } | NEVER { $$ = $1; } | FAST { $$ = $1; } | COMPLETE { $$ = $1; }
    | DEMAND { $$ = $1; } | MASTER { $$ = $1; } | ENFORCED { $$ = $1; } | TRUSTED { $$ = $1; }
    | QUERY { $$ = $1; } | REWRITE { $$ = $1; } | BUILD { $$ = $1; } | EXCLUDING { $$ = $1; }
    | LOG { $$ = $1; } | WITHOUT { $$ = $1; } | ID { $$ = $1; }
    ;
