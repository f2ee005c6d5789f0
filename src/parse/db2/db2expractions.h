// Builders the actions of the DB2 grammar's expressions, names, literals and
// data types (db2expr.y) use beside the shared ones of sqlbuilders.h.
// Included by the generated parser sources only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "nodes/rawdb2nodes.h"
#include "parse/grammaractions.h"
#include "parse/mssql/mssqlddlactions.h"
#include "parse/sqlbuilders.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzfunccall.h"

namespace lz::db2grammar {

using namespace lz::grammar;

// TLz_Const::ConstKind of the DB2 constants beside the shared ones.
inline constexpr uint16_t kDb2ConstHostIndicator = 10;  // :h :i, :h INDICATOR :i
inline constexpr uint16_t kDb2ConstWord = 70;           // a word standing as a value
inline constexpr uint16_t kDb2ConstDate = 162;          // DATE 'text'
inline constexpr uint16_t kDb2ConstRegister = 357;      // CURRENT DATE, USER ...
inline constexpr uint16_t kDb2ConstSequence = 358;      // NEXT VALUE FOR s

// TLzConstraint::ConstraintKind of DB2's own column options.
inline constexpr uint8_t kDb2ConstraintLogged = 19;     // [NOT] LOGGED [NOT] COMPACT
inline constexpr uint8_t kDb2ConstraintLinkType = 20;   // LINKTYPE URL ...
inline constexpr uint8_t kDb2ConstraintGenerated = 21;  // a default or generated value
inline constexpr uint8_t kDb2ConstraintInlineLength = 22;
inline constexpr uint8_t kDb2ConstraintCompress = 23;   // COMPRESS SYSTEM DEFAULT

// TLz_FuncCall::CallForm of the DB2 built-in forms.
inline constexpr uint8_t kDb2CallTrim = 1;
inline constexpr uint8_t kDb2CallCast = 2;
inline constexpr uint8_t kDb2CallConvert = 3;
inline constexpr uint8_t kDb2CallExtract = 4;
inline constexpr uint8_t kDb2CallTreat = 5;

// TLz_TypeName::TypeCode of the DB2 types: the layout the type is written
// back in.
enum TDb2TypeCode : uint8_t {
  db2tcUser = 2,
  db2tcFloat = 3,
  db2tcDoublePrecision = 7,
  db2tcDecimal = 8,
  db2tcNumeric = 10,
  db2tcInteger = 13,
  db2tcInt = 39,
  db2tcSmallint = 40,
  db2tcReal = 41,
  db2tcBigint = 44,
  db2tcCharacter = 45,
  db2tcChar = 46,
  db2tcVarchar = 47,
  db2tcLongVarchar = 55,
  db2tcDate = 62,
  db2tcTimestamp = 63,
  db2tcTime = 67,
  db2tcBlob = 75,
  db2tcClob = 76,
  db2tcDbclob = 79,
  db2tcBinaryLargeObject = 101,
  db2tcGraphic = 102,
  db2tcVargraphic = 103,
  db2tcLongVargraphic = 104,
  db2tcDatalink = 105,
};

// A dotted name: First, the separator after it, then the parts, each
// already holding the separator written before it.
inline TLz_Attr* DottedName(P_* P, TSourceToken* First, TSourceToken* Sep, TLz_List* Parts) {
  TLz_Attr* a = P->NewAttr(First);
  a->SetFirstSeparator(Sep);
  for (int32_t i = 0; i < Parts->Count(); ++i) a->AddPart(static_cast<TSourceToken*>(Parts->GetItem(i)));
  return a;
}

// A constant and its words, the value token only where it has one.
inline TLz_Const* Words(P_* P, uint16_t Kind, TSourceToken* Value, TSourceToken* W1,
                        TSourceToken* W2 = nullptr, TSourceToken* W3 = nullptr,
                        TSourceToken* W4 = nullptr, TSourceToken* W5 = nullptr) {
  auto* c = P->NewNode<TLz_Const>();
  c->ConstKind = Kind;
  c->ValueToken = Value;
  Kws(c, W1, W2, W3, W4, W5);
  return c;
}

// Expr_LabelDuration over a value and its unit word.
inline TLzCustomExpression* Duration(P_* P, TLz_Node* Value, TSourceToken* Unit) {
  return P->NewExpression(Expr_LabelDuration, nullptr, Value, P->NewConstExpr(Unit, kDb2ConstWord));
}

// A carrier of up to seven tokens in its slots.
inline TLz_DummyNode* Slots(P_* P, TSourceToken* S1, TSourceToken* S2 = nullptr,
                            TSourceToken* S3 = nullptr, TSourceToken* S4 = nullptr,
                            TSourceToken* S5 = nullptr, TSourceToken* S6 = nullptr,
                            TSourceToken* S7 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(S1, S2, S3, S4, S5, S6, S7);
  return d;
}

// A carrier whose keyword tokens are the given ones, in order.
inline TLz_DummyNode* WordsCarrier(P_* P, TSourceToken* W1, TSourceToken* W2,
                                   TSourceToken* W3 = nullptr, TSourceToken* W4 = nullptr,
                                   TSourceToken* W5 = nullptr, TSourceToken* W6 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  Kws(d, W1, W2, W3, W4, W5, W6);
  return d;
}

// A built-in call: its first word is its name.
inline TLz_FuncCall* BuiltinCall(P_* P, uint8_t Form, TSourceToken* Word, TSourceToken* L,
                                 TLz_Node* Arg, TSourceToken* R) {
  auto* c = P->NewNode<TLz_FuncCall>();
  c->NameToken = Word;
  c->SetFuncNameAttr(P->NewAttr(Word));
  c->CallForm = Form;
  c->LeftParen = L;
  c->RightParen = R;
  if (Arg != nullptr) c->Args = P->NewList(Arg, true);
  return c;
}

// CAST and TREAT: the operand, AS and the type as the one argument.
inline TLz_FuncCall* CastCall(P_* P, uint8_t Form, TSourceToken* Word, TSourceToken* L,
                              TLz_Node* Value, TSourceToken* As, TLz_Node* Type, TSourceToken* R) {
  TLz_Node* typed = P->NewExpression(Expr_Typename, nullptr, Type, nullptr);
  TLz_FuncCall* c =
      BuiltinCall(P, Form, Word, L, P->NewExpression(Expr_Other, As, Value, typed), R);
  c->Operand1 = Value;
  c->Operand2 = Type;
  return c;
}

// CONVERT ( type , value [, style] ).
inline TLz_FuncCall* ConvertCall(P_* P, TSourceToken* Word, TSourceToken* L, TLz_Node* Type,
                                 TSourceToken* Comma, TLz_Node* Value, TSourceToken* Comma2,
                                 TSourceToken* Style, TSourceToken* R) {
  TLz_FuncCall* c = BuiltinCall(P, kDb2CallConvert, Word, L,
                                P->NewExpression(Expr_Typename, nullptr, Type, nullptr), R);
  c->Operand1 = Value;
  c->Operand2 = Type;
  c->Args = Append(P, c->Args, Comma, Value);
  if (Style != nullptr) {
    c->TailToken1 = Style;
    c->Args = Append(P, c->Args, Comma2, P->NewConstExpr(Style, kConstInteger));
  }
  return c;
}

// OVER ( [PARTITION BY list] [ORDER BY ...] [frame] ): the script's words
// stand in place of the node's own.
inline TLz_AnalyticFunction* Over(P_* P, TSourceToken* OverWord, TSourceToken* L,
                                  TSourceToken* Partition, TSourceToken* By, TLz_List* Parts,
                                  TLz_Node* OrderBy, TLz_Node* Frame, TSourceToken* R) {
  auto* a = P->NewNode<TLz_AnalyticFunction>();
  a->OverToken = OverWord;
  a->LeftParen = L;
  a->RightParen = R;
  if (Partition != nullptr) {
    a->PartitionToken = Partition;
    a->ByToken = By;
    a->PartitionList = Parts;
  }
  a->OrderByNode = OrderBy;
  a->WindowNode = Frame != nullptr ? KindCast<TLz_DummyNode>(Frame) : nullptr;
  return a;
}

// ( n ) or ( p , s ) after a type word, from its carrier.
inline TLz_TypeName* Sized(TLz_TypeName* T, TLz_Node* Parts) {
  if (Parts == nullptr) return T;
  auto* d = KindCast<TLz_DummyNode>(Parts);
  if (d->Slot(4) != nullptr)
    return Length(T, SlotToken(d, 1), SlotToken(d, 2), SlotToken(d, 3), SlotToken(d, 4),
                  SlotToken(d, 5));
  return Length(T, SlotToken(d, 1), SlotToken(d, 2), nullptr, nullptr, SlotToken(d, 3));
}

// FOR BIT DATA after a character type, from its carrier.
inline TLz_TypeName* ForBitData(TLz_TypeName* T, TLz_Node* Parts) {
  if (Parts == nullptr) return T;
  auto* d = KindCast<TLz_DummyNode>(Parts);
  T->TrailWord1 = SlotToken(d, 1);
  T->TrailWord2 = SlotToken(d, 2);
  T->TrailWord3 = SlotToken(d, 3);
  return T;
}

// A type of three words: CHAR LARGE OBJECT and the like.
inline TLz_TypeName* LargeObject(P_* P, uint8_t Code, TSourceToken* W1, TSourceToken* W2,
                                 TSourceToken* W3) {
  TLz_TypeName* t = TypeName(P, Code, W1, W2);
  t->SetTypeNameToken3(W3);
  return t;
}

// ( n [unit] ) after a large-object type.
inline TLz_TypeName* LobLength(TLz_TypeName* T, TSourceToken* L, TSourceToken* N,
                               TSourceToken* Unit, TSourceToken* R) {
  Length(T, L, N, nullptr, nullptr, R);
  T->LengthUnitToken = Unit;
  return T;
}

// ---- columns and constraints: the SQL Server grammar's builders make the
// constraint nodes both dialects share; DB2's own parts are set here.

// [NOT] LOGGED [NOT] COMPACT: the words are written back in source order.
inline TLz_Node* LoggedCompact(P_* P, TSourceToken* NotLogged, TSourceToken* Logged,
                               TSourceToken* NotCompact, TSourceToken* Compact) {
  TLzConstraint* c = mssqlgrammar::NewConstraint(P, kDb2ConstraintLogged, false);
  c->OptionToken1 = NotLogged;
  c->OptionToken3 = Logged;
  c->OptionToken2 = NotCompact;
  c->OptionToken4 = Compact;
  return c;
}

// A column option whose words are all its text: INLINE LENGTH n, COMPRESS
// SYSTEM DEFAULT.
inline TLz_Node* WordsOption(P_* P, uint8_t Kind, TLz_DummyNode* TLzConstraint::*Field,
                             TSourceToken* W1, TSourceToken* W2, TSourceToken* W3) {
  TLzConstraint* c = mssqlgrammar::NewConstraint(P, Kind, false);
  c->*Field = Slots(P, W1, W2, W3);
  return c;
}

// LINKTYPE URL ...: its words, and its datalink options in Node1.
inline TLz_Node* LinkType(P_* P, TLz_DummyNode* Words, TLz_Node* Options) {
  TLzConstraint* c = mssqlgrammar::NewConstraint(P, kDb2ConstraintLinkType, false);
  Words->Node1 = Options;
  c->NestedOptionNode = Words;
  return c;
}

inline TLz_Node* DefaultOrGenerated(P_* P, TLz_Node* Spec) {
  TLzConstraint* c = mssqlgrammar::NewConstraint(P, kDb2ConstraintGenerated, false);
  c->OptionNode = Spec;
  return c;
}

inline TLz_Db2GeneratedColumnSpec* Generated(P_* P, int32_t Form) {
  auto* g = P->NewNode<TLz_Db2GeneratedColumnSpec>();
  g->Form = Form;
  return g;
}

// GENERATED ALWAYS|BY DEFAULT AS IDENTITY.
inline TLz_Db2GeneratedColumnSpec* Identity(P_* P, TSourceToken* GeneratedWord,
                                            TSourceToken* Always, TSourceToken* By,
                                            TSourceToken* Default, TSourceToken* As,
                                            TSourceToken* IdentityWord) {
  TLz_Db2GeneratedColumnSpec* g = Generated(P, 2);
  g->GeneratedToken = GeneratedWord;
  g->AlwaysToken = Always;
  g->ByToken = By;
  g->DefaultToken = Default;
  g->AsToken = As;
  g->IdentityToken = IdentityWord;
  return g;
}
inline TLz_Node* IdentityOptions(TLz_Db2GeneratedColumnSpec* G, TSourceToken* L,
                                 TLz_List* Options, TSourceToken* R) {
  G->LeftParen = L;
  G->IdentityOptions = Options;
  G->RightParen = R;
  return G;
}
// GENERATED ALWAYS AS ( [INTEGER] expression ).
inline TLz_Node* GeneratedAs(P_* P, TSourceToken* GeneratedWord, TSourceToken* Always,
                             TSourceToken* As, TSourceToken* L, TSourceToken* Integer,
                             TLz_Node* Expr, TSourceToken* R) {
  TLz_Db2GeneratedColumnSpec* g = Generated(P, 3);
  g->GeneratedToken = GeneratedWord;
  g->AlwaysToken = Always;
  g->AsToken = As;
  g->LeftParen = L;
  g->AfterParenToken = Integer;
  g->GenerationExpr = Expr;
  g->RightParen = R;
  return g;
}

// CHECK ( condition ) [attributes].
inline TLz_Node* Check(P_* P, bool Table, TSourceToken* CheckWord, TSourceToken* L,
                       TLz_Node* Condition, TSourceToken* R, TLz_Node* Attributes) {
  auto* c = KindCast<TLzConstraint>(
      mssqlgrammar::CheckConstraint(P, Table, CheckWord, L, Condition, R));
  c->AttributesNode = Attributes;
  return c;
}

// REFERENCES table [(columns)] MATCH-part actions [attributes], on
// Constraint (nil: a column constraint made here).
inline TLz_Node* Db2References(P_* P, TLz_Node* Constraint, TSourceToken* References,
                               TLz_Attr* Table, TLz_Node* Columns, TLz_Node* Match,
                               TLz_Node* Actions, TLz_Node* Attributes) {
  auto* c = KindCast<TLzConstraint>(
      mssqlgrammar::References(P, Constraint, References, Table, Columns, Actions));
  auto* match = KindCast<TLz_DummyNode>(Match);
  c->RefClause->SetMatchKind(static_cast<uint8_t>(match->IntValue1));
  c->RefClause->MatchNode = match;
  c->AttributesNode = Attributes;
  return c;
}

// [NOT] ENFORCED and ENABLE|DISABLE QUERY OPTIMIZATION, from their carriers;
// Order 2 when the second was written first.
inline TLz_Node* CheckAttributes(P_* P, TLz_Node* Enforced, TLz_Node* Optimization,
                                 int32_t Order = 1) {
  auto* a = P->NewNode<TLz_Db2CheckConstraintAttributes>();
  if (Enforced != nullptr) {
    auto* e = KindCast<TLz_DummyNode>(Enforced);
    if (e->Slot(2) != nullptr) {
      a->NotToken = SlotToken(e, 1);
      a->EnforcedToken = SlotToken(e, 2);
    } else {
      a->EnforcedToken = SlotToken(e, 1);
    }
  }
  if (Optimization != nullptr) {
    auto* o = KindCast<TLz_DummyNode>(Optimization);
    a->EnableToken = SlotToken(o, 1);
    a->QueryToken = SlotToken(o, 2);
    a->OptimizationToken = SlotToken(o, 3);
  }
  a->Order = Order;
  return a;
}

// x DETERMINED BY y, each side a name, a parenthesised name or a row.
inline TLz_Node* DeterminedBy(P_* P, TLz_Node* Left, TSourceToken* Determined, TSourceToken* By,
                              TLz_Node* Right) {
  TLzCustomExpression* e = P->NewExpression(Expr_DeterminedBy, Determined, Left, Right);
  e->SetSecondOperatorToken(By);
  return e;
}

}  // namespace lz::db2grammar
