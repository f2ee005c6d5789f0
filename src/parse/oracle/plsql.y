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
%token STATEMENT 1058 FALSE 1063 UMINUS 1095

// Precedence, loosest first.
%left OR
%left AND
%right NOT
// a = b = c is a = (b = c).
%right '='
// Two of these in a row are an error in the tables; the driver's reduction
// on ";" before recovery then closes the first, so a < b < c reads as
// (a < b) < c without a report.
%nonassoc '<' '>' LIKE
%left IN BETWEEN
%left CMP_TOKEN OP_TOKEN
%left IS
%left '+' '-' CONCAT_TOKEN
%left '*' '/' '%' MOD
%left AT
// Prefix signs bind tighter than AT TIME ZONE: - a AT TIME ZONE z is
// (- a) AT TIME ZONE z.
%right UMINUS
%start plsql_unit
// The rules are written so that no conflict stays: a word that could end
// a construct or go on in it is either not usable as a name or has a rule
// of its own (NOT FINAL, the INDICES bounds), and REF before a name is a
// REF type only where no name can follow a type.
%expect 0
%expect-rr 0

%{
#include <cstdint>
#include <initializer_list>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/oracle/plsqlnodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stdstatements.h"
#include "statementstructure/stmtlist.h"

namespace {
using namespace lz;
using P_ = TLzParserOraclePlsql;

constexpr uint16_t kConstInteger = 71;
constexpr uint16_t kConstNumber = 62;
constexpr uint16_t kConstString = 302;
constexpr uint16_t kConstNull = 81;

void Kw(TLz_Node* Node, TSourceToken* Token) {
  if (Token != nullptr) Node->GetKeywordTokens()->Add(Token);
}
template <class... T>
void Kws(TLz_Node* Node, T*... Tokens) {
  (Kw(Node, Tokens), ...);
}
// A non-reserved keyword used as a name is a name.
const TLzYYSType& Word(const TLzYYSType& Value) { return Value; }
void SetSep(TLz_Node* Item, TSourceToken* Sep) { Item->SeparatorToken = Sep; }
void SetSep(TSourceToken* Item, TSourceToken* Sep) { Item->MutableExtra().SeparatorToken = Sep; }
template <class T>
TLz_List* Append(P_* P, TLz_List* List, TSourceToken* Sep, T* Item) {
  SetSep(Item, Sep);
  return P->AppendToList(List, Item, true);
}
TLz_Node* Semi(TLz_Node* Stmt, TSourceToken* Semicolon) {
  if (auto* s = dynamic_cast<TLzPlsql_Stmt*>(Stmt)) s->SemicolonToken = Semicolon;
  return Stmt;
}
TLz_Node* Label(TLz_Node* Holder, TLz_Node* Stmt) {
  auto* d = lz_cast<TLz_DummyNode>(Holder);
  auto* s = lz_cast<TLzPlsql_Stmt>(Stmt);
  s->LabelToken = static_cast<TSourceToken*>(d->Slot7);
  TLzKeywordTokens* kws = d->GetKeywordTokens();
  s->LabelOpenToken = (*kws)[0];
  s->LabelCloseToken = (*kws)[1];
  return s;
}
TLz_Node* Header(P_* P, TLz_Node* Label, TSourceToken* Declare, TLz_List* Items) {
  auto* h = P->NewNode<TLzPlsql_Decl>();
  if (Label != nullptr) {
    h->LabelToken = static_cast<TSourceToken*>(lz_cast<TLz_DummyNode>(Label)->Slot7);
    h->LabelNode = Label;
  }
  h->DeclareToken = Declare;
  h->Items = Items;
  return h;
}
void Handlers(TLz_Node* Section, TLz_List*& List, TSourceToken*& Word) {
  if (Section == nullptr) return;
  auto* d = lz_cast<TLz_DummyNode>(Section);
  List = static_cast<TLz_List*>(d->Slot5);
  Word = static_cast<TSourceToken*>(d->Slot7);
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
    c->ParameterItems = static_cast<TLz_List*>(lz_cast<TLz_DummyNode>(Params)->Slot5);
  }
  c->ReturnToken = Return;
  c->IsToken = Is;
  c->ReturnType = static_cast<TLz_TypeName*>(Type);
  c->Query = static_cast<TSelectSqlStatement*>(Query);
  // The query took the declaration's ";".
  if (Query != nullptr) c->SemicolonToken = lz_cast<TCustomSqlStatement>(Query)->TerminatorToken;
  return c;
}
TLz_Node* Spec(P_* P, uint8_t IsFunction, TSourceToken* Word, TLz_Attr* Name, TLz_Node* Params,
               TSourceToken* Return, TLz_Node* Type, TLz_List* Options) {
  auto* s = P->NewPlsqlStatement<TLzPlsql_ProcedureSpecStmt>();
  s->IsFunction = IsFunction;
  s->Name = Name;
  Kw(s, Word);
  if (Params != nullptr) {
    auto* d = lz_cast<TLz_DummyNode>(Params);
    s->ParameterItems = static_cast<TLz_List*>(d->Slot5);
    s->LeftParenToken = static_cast<TSourceToken*>(d->Slot7);
    s->RightParenToken = static_cast<TSourceToken*>(d->Slot8);
  }
  s->ReturnToken = Return;
  s->ReturnType = static_cast<TLz_TypeName*>(Type);
  s->OptionItems = Options;
  return s;
}
// A subprogram with its body, from its specification.
TLzPlsql_SubProgram* Body(P_* P, TLz_Node* SpecNode, TSourceToken* Is, TLz_List* Declarations,
                          TSourceToken* Begin, TLz_List* Statements, TLz_Node* Exceptions,
                          TSourceToken* End, TSourceToken* EndLabel) {
  auto* spec = lz_cast<TLzPlsql_ProcedureSpecStmt>(SpecNode);
  auto* s = P->NewPlsqlStatement<TLzPlsql_SubProgram>();
  s->IsFunction = spec->IsFunction;
  s->Name = spec->Name;
  s->LeftParenToken = spec->LeftParenToken;
  s->ParameterItems = spec->ParameterItems;
  s->RightParenToken = spec->RightParenToken;
  s->ReturnToken = spec->ReturnToken;
  s->ReturnType = spec->ReturnType;
  s->OptionItems = spec->OptionItems;
  s->IsToken = Is;
  s->DeclarationItems = Declarations;
  s->StatementItems = Statements;
  Handlers(Exceptions, s->HandlerItems, s->ExceptionToken);
  s->EndLabelToken = EndLabel;
  Kws(s, (*spec->GetKeywordTokens())[0], Begin, End);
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
  d->Slot1 = Arg;
  d->Slot7 = Word1;
  d->Slot8 = Word2;
  return d;
}
TLz_Node* Returning(P_* P, int32_t Form, TSourceToken* Word, TSourceToken* Into, TLz_List* List) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Form;
  d->Slot5 = List;
  d->Slot7 = Word;
  d->Slot8 = Into;
  return d;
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
  d->Slot7 = Word1;
  d->Slot8 = Word2;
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
    Y->OidToken = static_cast<TSourceToken*>(o->Slot7);
    Y->OidValueToken = static_cast<TSourceToken*>(o->Slot8);
  }
  if (auto* a = static_cast<TLz_DummyNode*>(Authid)) {
    Y->AuthidToken = static_cast<TSourceToken*>(a->Slot7);
    Y->AuthidValueToken = static_cast<TSourceToken*>(a->Slot8);
  }
}
void TypeItems(TLzPlsql_CreateType* Y, TSourceToken* L, TLz_Node* Items, TSourceToken* R,
               TLz_Node* FinalInstantiable) {
  auto* items = lz_cast<TLz_DummyNode>(Items);
  Y->LeftParenToken = L;
  Y->AttributeItems = static_cast<TLz_List*>(items->Slot5);
  Y->ListCommaToken = static_cast<TSourceToken*>(items->Slot7);
  Y->ElementItems = static_cast<TLz_List*>(items->Slot6);
  Y->RightParenToken = R;
  if (auto* fi = static_cast<TLz_DummyNode*>(FinalInstantiable)) {
    Y->FinalNode = fi->Node1;
    Y->InstantiableNode = fi->Node2;
  }
}
TLz_Node* Element(P_* P, TLz_List* Modifiers, TSourceToken* MapOrOrder, TSourceToken* Member,
                  TLz_Node* Spec) {
  auto* e = P->NewNode<TLzPlsql_ElementSpec>();
  auto* s = lz_cast<TLzPlsql_ProcedureSpecStmt>(Spec);
  s->MemberToken = Member;
  s->MemberQualifierToken = MapOrOrder;
  e->ModifierItems = Modifiers;
  (MapOrOrder != nullptr ? e->MapOrderSpec : e->Spec) = s;
  return e;
}
void Oid(TLz_Node* Holder, TSourceToken*& Word, TSourceToken*& Value) {
  if (auto* o = static_cast<TLz_DummyNode*>(Holder)) {
    Word = static_cast<TSourceToken*>(o->Slot7);
    Value = static_cast<TSourceToken*>(o->Slot8);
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
      c->ElseItems = static_cast<TLz_List*>(e->Slot5);
    } else {
      c->ElseValue = static_cast<TLz_Node*>(e->Slot1);
    }
  }
  Kws(c, CaseWord, End);
  return c;
}
TLzCustomExpression* Paren(P_* P, TLz_Node* Inner, TSourceToken* Left, TSourceToken* Right) {
  auto* e = P->NewExpression(Expr_Parenthesis, nullptr, Inner, nullptr);
  e->LeftParenToken = Left;
  e->RightParenToken = Right;
  return e;
}
TLz_Node* Call(P_* P, TLz_Attr* Name, TSourceToken* L, TLz_List* Args, TSourceToken* R) {
  auto* c = P->NewNode<TLz_FuncCall>();
  c->SetFuncNameAttr(Name);
  c->LeftParen = L;
  c->Args = Args;
  c->RightParen = R;
  return c;
}
TLz_Attr* AddPart(P_* P, TLz_Attr* Name, TSourceToken* Dot, TSourceToken* Part) {
  if (Name->NameParts == nullptr) {
    Name->FirstSeparator = Dot;
    Name->NameParts = P->NewList(Part, true);
  } else {
    Append(P, Name->NameParts, Dot, Part);
  }
  return Name;
}
TLz_TypeName* WordType(P_* P, TSourceToken* Word) {
  auto* t = P->NewNode<TLz_TypeName>();
  t->SetTypeNameToken(Word);
  return t;
}
TLz_TypeName* NamedType(P_* P, TLz_Attr* Name) {
  auto* t = P->NewNode<TLz_TypeName>();
  t->TypeCode = kTypeCodeDottedName;
  t->RefNode = Name;
  return t;
}
// name%TYPE, name%ROWTYPE.
TLz_TypeName* AnchoredType(P_* P, TLz_Attr* Name, uint8_t Code, TSourceToken* Percent,
                           TSourceToken* Word) {
  auto* t = NamedType(P, Name);
  t->TypeCode = Code;
  t->TypeWord1 = Percent;
  t->TypeWord2 = Word;
  Kws(t, Percent, Word);
  return t;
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
          d->Slot7 = $2.token;
          Kws(d, $1.token, $3.token);
          $$.option = d;
        }
    ;
label_name : ident { $$ = $1; } | EXIT { $$ = $1; } ;
opt_end_label : label_name { $$ = $1; } | %empty { $$.token = nullptr; } ;

opt_exception_section
    : exception_keyword exception_handler_list
        { auto* d = NewNode<TLz_DummyNode>(); d->Slot5 = $2.list; d->Slot7 = $1.token; $$.option = d; }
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
        { auto* d = NewNode<TLz_DummyNode>(); d->Slot7 = $1.token; d->Slot8 = $2.token; $$.node = d; }
    | %empty   { $$.node = nullptr; }
    ;
unit_name : qualified_name { $$ = $1; } ;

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
            p->BeginToken = static_cast<TSourceToken*>(init->Slot8);
            p->StatementItems = static_cast<TLz_List*>(init->Slot1);
            Handlers(static_cast<TLz_Node*>(init->Slot2), p->HandlerItems, p->ExceptionToken);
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
          d->Slot8 = $1.token;
          d->Slot1 = $2.list;
          d->Slot2 = $3.option;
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
          d->Node3 = $5.node;
          $$.node = d;
        }
    | ddl_event_list ON schema_or_database
        { $$.node = Events(this, 2, $1.list, $2.token, $3.token, nullptr); }
    | database_event_list ON schema_or_database
        { $$.node = Events(this, 3, $1.list, $2.token, $3.token, nullptr); }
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
          d->Slot7 = $1.token;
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
    : old_new_parent ident      { auto* d = Holder(this, $1.token, nullptr); d->Slot1 = $2.token; $$.node = d; }
    | old_new_parent AS ident   { auto* d = Holder(this, $1.token, $2.token); d->Slot1 = $3.token; $$.node = d; }
    ;
old_new_parent : OLD { $$ = $1; } | NEW { $$ = $1; } | PARENT { $$ = $1; } ;
opt_for_each_row
    : FOR EACH ROW   { auto* d = Holder(this, $1.token, $2.token); d->Slot3 = $3.token; $$.node = d; }
    | %empty         { $$.node = nullptr; }
    ;
opt_trigger_when
    : WHEN '(' plsql_expr ')'
        {
          auto* d = Holder(this, $1.token, $2.token);
          d->Node1 = $3.node;
          d->Slot3 = $4.token;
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
        { auto* d = NewNode<TLz_DummyNode>(); d->Slot5 = $1.list; $$.option = d; }
    | object_attribute_list ',' object_element_list
        { auto* d = NewNode<TLz_DummyNode>(); d->Slot5 = $1.list; d->Slot7 = $2.token; d->Slot6 = $3.list; $$.option = d; }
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
    ;
declaration
    : variable_declaration ';'    { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | cursor_declaration          { $$.node = $1.node; EndOfStatement(); }
    | cursor_spec ';'             { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | pragma_declaration ';'      { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | collection_type_declaration ';'  { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | procedure_spec ';'          { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
    | function_spec ';'           { $$.node = Semi($1.node, $2.token); EndOfStatement(); }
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
    | TYPE qualified_name type_is REF CURSOR RETURN datatype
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
    : INDEX BY type_word                         { $$.node = IndexBy(this, $1.token, $2.token, WordType(this, $3.token)); }
    | INDEX BY type_word '(' INT_TOKEN ')'
        { $$.node = IndexBy(this, $1.token, $2.token, Length(WordType(this, $3.token), $4.token, $5.token, $6.token)); }
    | %empty                                     { $$.node = nullptr; }
    ;
record_field_list
    : record_field                         { $$.list = NewList($1.node, true); }
    | record_field_list ',' record_field   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
record_field
    : ident datatype opt_not_null opt_default_value
        {
          auto* f = NewNode<TLzPlsql_FieldDecl>();
          f->NameToken = $1.token;
          f->DataTypeNode = lz_cast<TLz_TypeName>($2.type);
          f->NotNullNode = NotNull($3.option, f->NotNullFlag);
          f->DefaultValue = $4.node;
          $$.node = f;
        }
    ;

/* A cursor with its query: the query's capture takes the ";". */
cursor_declaration
    : CURSOR ident opt_cursor_parameters IS select_start
        { $$.node = Cursor(this, $1.token, $2.token, $3.option, nullptr, nullptr, $4.token, $5.node); }
    | CURSOR ident opt_cursor_parameters RETURN datatype IS select_start
        { $$.node = Cursor(this, $1.token, $2.token, $3.option, $4.token, $5.type, $6.token, $7.node); }
    ;
cursor_spec
    : CURSOR ident opt_cursor_parameters RETURN datatype
        { $$.node = Cursor(this, $1.token, $2.token, $3.option, $4.token, $5.type, nullptr, nullptr); }
    ;
opt_cursor_parameters
    : '(' cursor_parameter_list ')'
        { auto* d = NewNode<TLz_DummyNode>(); d->Slot5 = $2.list; Kws(d, $1.token, $3.token); $$.option = d; }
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
    : PRAGMA ident
        { auto* p = NewPlsqlStatement<TLzPlsql_PragmaDeclStmt>(); p->PragmaNameToken = $2.token; Kw(p, $1.token); $$.node = p; }
    | PRAGMA AUTONOMOUS_TRANSACTION
        { auto* p = NewPlsqlStatement<TLzPlsql_PragmaDeclStmt>(); p->PragmaNameToken = $2.token; Kw(p, $1.token); $$.node = p; }
    | PRAGMA SERIALLY_REUSABLE
        { auto* p = NewPlsqlStatement<TLzPlsql_PragmaDeclStmt>(); p->PragmaNameToken = $2.token; Kw(p, $1.token); $$.node = p; }
    | PRAGMA RESTRICT_REFERENCES '(' into_target_list ')'
        {
          auto* p = NewPlsqlStatement<TLzPlsql_PragmaDeclStmt>();
          p->PragmaNameToken = $2.token;
          p->ArgumentItems = $4.list;
          Kws(p, $1.token, $3.token, $5.token);
          $$.node = p;
        }
    | PRAGMA RESTRICT_REFERENCES '(' DEFAULT ',' into_target_list ')'
        {
          auto* p = NewPlsqlStatement<TLzPlsql_PragmaDeclStmt>();
          p->PragmaNameToken = $2.token;
          p->ArgumentItems = $6.list;
          Kws(p, $1.token, $3.token, $4.token, $5.token, $7.token);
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
    ;
opt_parameter_list
    : '(' parameter_list ')'
        { auto* d = NewNode<TLz_DummyNode>(); d->Slot5 = $2.list; d->Slot7 = $1.token; d->Slot8 = $3.token; $$.option = d; }
    | '(' ')'
        { auto* d = NewNode<TLz_DummyNode>(); d->Slot7 = $1.token; d->Slot8 = $2.token; $$.option = d; }
    | %empty   { $$.option = nullptr; }
    ;
parameter_list
    : parameter                      { $$.list = NewList($1.node, true); }
    | parameter_list ',' parameter   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;
parameter
    : ident datatype opt_default_value            { $$.node = Param(this, $1.token, 1, nullptr, nullptr, nullptr, $2.type, $3.node); }
    | ident IN datatype opt_default_value         { $$.node = Param(this, $1.token, 2, $2.token, nullptr, nullptr, $3.type, $4.node); }
    | ident OUT opt_nocopy datatype               { $$.node = Param(this, $1.token, 3, nullptr, $2.token, $3.token, $4.type, nullptr); }
    | ident IN OUT opt_nocopy datatype            { $$.node = Param(this, $1.token, 4, $2.token, $3.token, $4.token, $5.type, nullptr); }
    ;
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
    | NULL             { $$.node = NewConstExpr($1.token, kConstNull); }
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
            s->ElseItems = static_cast<TLz_List*>(e->Slot1);
            Kw(s, static_cast<TSourceToken*>(e->Slot7));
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
        { auto* d = NewNode<TLz_DummyNode>(); d->Slot1 = $2.list; d->Slot7 = $1.token; $$.option = d; }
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
loop_index : ident { $$ = $1; } ;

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
            s->UsingList = static_cast<TLz_List*>(u->Slot5);
            Kw(s, static_cast<TSourceToken*>(u->Slot7));
          }
          $$.node = s;
        }
    ;
opt_using_list
    : USING expr_list   { auto* d = NewNode<TLz_DummyNode>(); d->Slot5 = $2.list; d->Slot7 = $1.token; $$.option = d; }
    | %empty            { $$.option = nullptr; }
    ;
cursor_variable : ident { $$ = $1; } | BIND_TOKEN { $$ = $1; } ;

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
            s->IntoList = static_cast<TLz_List*>(into->Slot5);
            s->IntoToken = static_cast<TSourceToken*>(into->Slot7);
            s->BulkToken = static_cast<TSourceToken*>(into->Slot8);
            s->CollectToken = static_cast<TSourceToken*>(into->Slot6);
          }
          if (auto* u = static_cast<TLz_DummyNode*>($5.option)) {
            s->UsingList = static_cast<TLz_List*>(u->Slot5);
            s->UsingToken = static_cast<TSourceToken*>(u->Slot7);
          }
          s->ReturningNode = $6.option;
          Kws(s, $1.token, $2.token);
          $$.node = s;
        }
    ;
opt_into_clause
    : INTO expr_list
        { auto* d = NewNode<TLz_DummyNode>(); d->Slot5 = $2.list; d->Slot7 = $1.token; $$.option = d; }
    | BULK COLLECT INTO expr_list
        {
          auto* d = NewNode<TLz_DummyNode>();
          d->Slot5 = $4.list;
          d->Slot7 = $3.token;
          d->Slot8 = $1.token;
          d->Slot6 = $2.token;
          $$.option = d;
        }
    | %empty   { $$.option = nullptr; }
    ;
opt_using_clause
    : USING using_bind_list
        { auto* d = NewNode<TLz_DummyNode>(); d->Slot5 = $2.list; d->Slot7 = $1.token; $$.option = d; }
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
        { auto* d = Holder(this, $1.token, nullptr); d->IntValue1 = 1; d->Slot5 = $2.list; $$.node = d; }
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
    : ELSE plsql_expr   { auto* d = Holder(this, $1.token, nullptr); d->Slot1 = $2.node; $$.node = d; }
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
    | call_start          { $$.node = SqlStmt(this, $1.node); }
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

plsql_expr
    : primary_expr                           { $$.node = $1.node; }
    | plsql_expr OR plsql_expr               { $$.node = NewExpression(Expr_OR, $2.token, $1.node, $3.node); }
    | plsql_expr AND plsql_expr              { $$.node = NewExpression(Expr_AND, $2.token, $1.node, $3.node); }
    | NOT plsql_expr                         { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.node); }
    | plsql_expr '=' plsql_expr              { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | plsql_expr '<' plsql_expr              { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | plsql_expr '>' plsql_expr              { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | plsql_expr CMP_TOKEN plsql_expr        { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | plsql_expr OP_TOKEN plsql_expr         { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
    | OP_TOKEN plsql_expr                    { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
    | plsql_expr LIKE plsql_expr             { $$.node = NewExpression(Expr_Like, $2.token, $1.node, $3.node); }
    | plsql_expr NOT LIKE plsql_expr %prec LIKE
        { auto* e = NewExpression(Expr_NotLike, $2.token, $1.node, $4.node); Kws(e, $2.token, $3.token); $$.node = e; }
    | plsql_expr IS NULL
        { auto* e = NewExpression(Expr_IsNull, nullptr, $1.node, nullptr); Kws(e, $2.token, $3.token); $$.node = e; }
    | plsql_expr IS NOT NULL
        { auto* e = NewExpression(Expr_IsNotNull, nullptr, $1.node, nullptr); Kws(e, $2.token, $3.token, $4.token); $$.node = e; }
    | plsql_expr BETWEEN bound_expr AND bound_expr %prec BETWEEN
        { $$.node = NewExpression(Expr_Between, $2.token, $1.node, NewExpression(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
    | plsql_expr NOT BETWEEN bound_expr AND bound_expr %prec BETWEEN
        {
          auto* e = NewExpression(Expr_NotBetween, $2.token, $1.node, NewExpression(Expr_BetweenTo, $5.token, $4.node, $6.node));
          Kws(e, $2.token, $3.token);
          $$.node = e;
        }
    | plsql_expr IN '(' expr_list ')'
        { $$.node = NewExpression(Expr_In, $2.token, $1.node, Paren(this, $4.list, $3.token, $5.token)); }
    | plsql_expr IN '(' select_start ')'
        {
          TLz_Node* query = NewExpression(Expr_subquery, nullptr, $4.node, nullptr);
          $$.node = NewExpression(Expr_In, $2.token, $1.node, Paren(this, query, $3.token, $5.token));
        }
    | plsql_expr NOT IN '(' expr_list ')' %prec IN
        {
          auto* e = NewExpression(Expr_NotIn, $2.token, $1.node, Paren(this, $5.list, $4.token, $6.token));
          Kws(e, $2.token, $3.token);
          $$.node = e;
        }
    | plsql_expr CONCAT_TOKEN plsql_expr     { $$.node = NewExpression(Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | plsql_expr '+' plsql_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '-' plsql_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '*' plsql_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '/' plsql_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '%' plsql_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr MOD plsql_expr              { $$.node = NewExpression(Expr_Other, $2.token, $1.node, $3.node); }
    | plsql_expr AT TIME ZONE primary_expr
        { auto* e = NewExpression(Expr_AtTimeZone, $2.token, $1.node, $5.node); Kws(e, $2.token, $3.token, $4.token); $$.node = e; }
    | '-' plsql_expr %prec UMINUS            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | '+' plsql_expr %prec UMINUS            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    ;
/* The bounds of BETWEEN and of a range: no AND, OR, NOT, LIKE, IN, IS. */
bound_expr
    : primary_expr                           { $$.node = $1.node; }
    | bound_expr CONCAT_TOKEN bound_expr     { $$.node = NewExpression(Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | bound_expr '+' bound_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '-' bound_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '*' bound_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '/' bound_expr              { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | '-' bound_expr %prec UMINUS            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | '+' bound_expr %prec UMINUS            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    ;
primary_expr
    : INT_TOKEN                 { $$.node = NewConstExpr($1.token, kConstInteger); }
    | NUM_TOKEN                 { $$.node = NewConstExpr($1.token, kConstNumber); }
    | STR_TOKEN                 { $$.node = NewConstExpr($1.token, kConstString); }
    | NULL                      { $$.node = NewConstExpr($1.token, kConstNull); }
    | FALSE                     { $$.node = NewAttrExpr($1.token); }
    | qualified_name            { $$.node = NewExpression(Expr_Attr, nullptr, $1.name, nullptr); }
    | case_expr                 { $$.node = $1.node; }
    | object_access             { $$.node = $1.node; }
    | function_call             { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | '(' plsql_expr ')'        { $$.node = Paren(this, $2.node, $1.token, $3.token); }
    | '(' select_start ')'
        { $$.node = Paren(this, NewExpression(Expr_subquery, nullptr, $2.node, nullptr), $1.token, $3.token); }
    ;
function_call
    : qualified_name '(' expr_list ')'   { $$.node = Call(this, $1.name, $2.token, $3.list, $4.token); }
    | qualified_name '(' ')'             { $$.node = Call(this, $1.name, $2.token, nullptr, $3.token); }
    | qualified_name '(' select_start ')'
        {
          TLz_Node* query = NewExpression(Expr_subquery, nullptr, $3.node, nullptr);
          $$.node = Call(this, $1.name, $2.token, NewList(query, true), $4.token);
        }
    | IS '(' expr_list ')'               { $$.node = Call(this, NewAttr($1.token), $2.token, $3.list, $4.token); }
    ;
/* A member of what a call gives, and calls on it: t(i).f, o.m(1).n(2). */
object_access
    : function_call '.' ident
        {
          $$.node = NewExpression(Expr_ObjectAccess, $2.token,
                                  NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr),
                                  NewAttrExpr($3.token));
        }
    | object_access '.' ident
        { $$.node = NewExpression(Expr_ObjectAccess, $2.token, $1.node, NewAttrExpr($3.token)); }
    | object_access '(' expr_list ')'
        { $$.node = NewExpression(Expr_ArrayAccess, nullptr, $1.node, Paren(this, $3.list, $2.token, $4.token)); }
    | object_access '(' ')'
        { $$.node = NewExpression(Expr_ArrayAccess, nullptr, $1.node, Paren(this, nullptr, $2.token, $3.token)); }
    ;
expr_list
    : plsql_expr                 { $$.list = NewList($1.node, true); }
    | expr_list ',' plsql_expr   { $$.list = Append(this, $1.list, $2.token, $3.node); }
    ;

/* ---- data types and names ------------------------------------------------ */

datatype
    : qualified_name                    { $$.type = NamedType(this, $1.name); }
    | qualified_name '%' TYPE           { $$.type = AnchoredType(this, $1.name, kTypeCodePercentType, $2.token, $3.token); }
    | qualified_name '%' ROWTYPE        { $$.type = AnchoredType(this, $1.name, kTypeCodePercentRowType, $2.token, $3.token); }
    | REF                               { $$.type = WordType(this, $1.token); }
    | REF qualified_name                { auto* t = NamedType(this, $2.name); t->GetKeywordTokens()->Insert(0, $1.token); $$.type = t; }
    | type_word                         { $$.type = WordType(this, $1.token); }
    | type_word '(' INT_TOKEN ')'       { $$.type = Length(WordType(this, $1.token), $2.token, $3.token, $4.token); }
    | type_word '(' INT_TOKEN type_unit ')'
        { auto* t = Length(WordType(this, $1.token), $2.token, $3.token, $5.token); t->LengthUnitToken = $4.token; Kw(t, $4.token); $$.type = t; }
    | type_word '(' INT_TOKEN ',' INT_TOKEN ')'
        {
          auto* t = Length(WordType(this, $1.token), $2.token, $3.token, $6.token);
          t->SetAltSeparatorToken($4.token);
          t->ScaleToken = $5.token;
          $$.type = t;
        }
    ;
type_unit : BYTE { $$ = $1; } | CHAR { $$ = $1; } ;
type_word
    : NUMBER { $$ = $1; } | INTEGER { $$ = $1; } | INT { $$ = $1; } | SMALLINT { $$ = $1; }
    | DECIMAL { $$ = $1; } | NUMERIC { $$ = $1; } | FLOAT { $$ = $1; } | REAL { $$ = $1; }
    | PLS_INTEGER { $$ = $1; } | BINARY_INTEGER { $$ = $1; } | NATURAL { $$ = $1; } | POSITIVE { $$ = $1; }
    | VARCHAR2 { $$ = $1; } | VARCHAR { $$ = $1; } | CHAR { $$ = $1; } | NCHAR { $$ = $1; }
    | NVARCHAR2 { $$ = $1; } | DATE { $$ = $1; } | TIMESTAMP { $$ = $1; } | CLOB { $$ = $1; }
    | BLOB { $$ = $1; } | NCLOB { $$ = $1; } | RAW { $$ = $1; } | LONG { $$ = $1; } | ROWID { $$ = $1; }
    | BINARY_FLOAT { $$ = $1; } | BINARY_DOUBLE { $$ = $1; }
    ;

qualified_name
    : ident                      { $$.name = NewAttr($1.token); }
    | BIND_TOKEN                 { $$.name = NewAttr($1.token); }
    | qualified_name '.' ident   { $$.name = AddPart(this, $1.name, $2.token, $3.token); }
    ;

/* Words usable as names: identifiers and the keywords no construct needs
   reserved. */
ident
    : IDENT_TOKEN { $$ = $1; }
    | COUNT { $$ = Word($1); } | FIRST { $$ = Word($1); } | LAST { $$ = Word($1); } | NEXT { $$ = Word($1); }
    | FOUND { $$ = Word($1); } | NOTFOUND { $$ = Word($1); } | ISOPEN { $$ = Word($1); } | ROWCOUNT { $$ = Word($1); }
    | NAME { $$ = Word($1); } | VALUE { $$ = Word($1); } | KEY { $$ = Word($1); } | DAY { $$ = Word($1); }
    | MONTH { $$ = Word($1); } | YEAR { $$ = Word($1); } | HOUR { $$ = Word($1); } | MINUTE { $$ = Word($1); }
    | SECOND { $$ = Word($1); } | STATEMENT { $$ = Word($1); } | TEMP { $$ = Word($1); }
    | SQL { $$ = Word($1); } | REPLACE { $$ = Word($1); } | MAX { $$ = Word($1); } | MIN { $$ = Word($1); }
    | TRIM { $$ = Word($1); } | EXTRACT { $$ = Word($1); } | CAST { $$ = Word($1); } | SYSDATE { $$ = Word($1); }
    | EXISTS { $$ = Word($1); } | PRIOR { $$ = Word($1); } | LEVEL { $$ = Word($1); } | ROW { $$ = Word($1); }
    | SESSION { $$ = Word($1); } | SYSTEM { $$ = Word($1); } | ERROR_CODE { $$ = Word($1); } | ERROR_INDEX { $$ = Word($1); }
    | BULK_ROWCOUNT { $$ = Word($1); } | BULK_EXCEPTIONS { $$ = Word($1); } | NEXTVAL { $$ = Word($1); } | CURRVAL { $$ = Word($1); }
    | OUTER { $$ = Word($1); } | LEFT { $$ = Word($1); } | RIGHT { $$ = Word($1); } | CROSS { $$ = Word($1); }
    ;
