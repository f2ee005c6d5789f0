// Builders the actions of the MySQL grammar's expressions, names and calls
// (mysqlexpr.y, mysqlnames.y) use beside the shared ones of sqlbuilders.h.
// Included by the generated parser sources only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawclauses.h"
#include "nodes/u_parsenodes.h"
#include "parse/grammaractions.h"
#include "parse/mysql/mysqlcasttype.h"
#include "parse/sqlbuilders.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"

namespace lz::mysqlgrammar {

using namespace lz::grammar;

// TLz_Const::ConstKind of the MySQL constants beside the shared ones.
inline constexpr uint16_t kMySQLConstWord = 70;       // CURRENT TIMESTAMP, a unit word
inline constexpr uint16_t kMySQLConstInterval = 356;  // INTERVAL value unit

// TLz_FuncCall::CallForm of the forms that keep their first word.
inline constexpr uint8_t kMySQLCallTrim = 1;
inline constexpr uint8_t kMySQLCallCast = 2;
inline constexpr uint8_t kMySQLCallConvert = 3;
inline constexpr uint8_t kMySQLCallExtract = 4;

// TLz_FuncCall::CallForm2 of TRIM: the side word.
inline constexpr uint8_t kTrimBoth = 1;
inline constexpr uint8_t kTrimLeading = 2;
inline constexpr uint8_t kTrimTrailing = 3;

// A dotted name: First, the "." after it, then the parts, each already
// holding the "." written before it.
inline TLz_Attr* DottedName(P_* P, TSourceToken* First, TSourceToken* Dot, TLz_List* Parts) {
  TLz_Attr* a = P->NewAttr(First);
  a->SetFirstSeparator(Dot);
  for (int32_t i = 0; i < Parts->Count(); ++i) {
    a->AddPart(static_cast<TSourceToken*>(Parts->GetItem(i)));
  }
  return a;
}

// A name of two parts: relname, ".", Part (x.*, @v.x).
inline TLzCustomExpression* TwoPartName(P_* P, TSourceToken* First, TSourceToken* Dot,
                                        TSourceToken* Part) {
  TLz_Attr* a = P->NewAttr(First);
  a->SetFirstSeparator(Dot);
  a->AddPart(Part);
  return P->NewWrapperExpression(Expr_Attr, a);
}

// A keyword naming a function before "(": the word is the name and one of
// its keyword tokens.
inline TLz_Attr* KeywordName(P_* P, TSourceToken* Word) {
  TLz_Attr* a = P->NewAttr(Word);
  Kw(a, Word);
  return a;
}

// e COLLATE n: the collation is a string constant of its name.
inline TLzCustomExpression* Collate(P_* P, TLz_Node* Value, TSourceToken* CollateWord,
                                    TSourceToken* Name) {
  return P->NewExpression(Expr_OP, CollateWord, Value, P->NewConstExpr(Name, kConstString));
}

// a LIKE b ESCAPE c and its NOT LIKE, REGEXP and RLIKE kin: Pattern is b,
// or the escape of b with c.
inline TLz_Node* Escaped(P_* P, TLz_Node* Pattern, TSourceToken* EscapeWord, TLz_Node* Escape) {
  return P->NewExpression(Expr_Escape, EscapeWord, Pattern, Escape);
}
inline TLzCustomExpression* NotMatch(P_* P, TSourceToken* Not, TSourceToken* Word, TLz_Node* Left,
                                     TLz_Node* Pattern) {
  return KwExpr(P, Expr_NotLike, Not, Left, Pattern, Not, Word);
}

// [NOT] BETWEEN low AND high.
inline TLzCustomExpression* Between(P_* P, TSourceToken* Not, TSourceToken* BetweenWord,
                                    TLz_Node* Left, TLz_Node* Low, TSourceToken* And,
                                    TLz_Node* High) {
  TLz_Node* range = P->NewExpression(Expr_BetweenTo, And, Low, High);
  if (Not == nullptr) return P->NewExpression(Expr_Between, BetweenWord, Left, range);
  return KwExpr(P, Expr_NotBetween, Not, Left, range, Not, BetweenWord);
}

// INTERVAL value unit: a constant of the three parts.
inline TLzCustomExpression* Interval(P_* P, TSourceToken* IntervalWord, TLz_Node* Value,
                                     TSourceToken* Unit) {
  auto* c = P->NewNode<TLz_Const>();
  c->ConstKind = kMySQLConstInterval;
  TLz_Const::TRareParts& parts = c->Parts();
  parts.FirstToken = IntervalWord;
  parts.Operand = Value;
  parts.LastToken = Unit;
  return P->NewWrapperExpression(Expr_Const, c);
}

inline TLzCustomExpression* CallExpr(P_* P, TLz_Node* Call) {
  return P->NewExpression(Expr_FuncCall, nullptr, Call, nullptr);
}

// A call written Word ( args ): the word names it; Args may be nil.
inline TLz_FuncCall* WordCall(P_* P, TSourceToken* Word, TSourceToken* L, TLz_List* Args,
                              TSourceToken* R) {
  return Call(P, P->NewAttr(Word), L, Args, R, nullptr);
}
inline TLz_List* Args(P_* P, TLz_Node* First, TSourceToken* Sep2 = nullptr,
                      TLz_Node* Second = nullptr, TSourceToken* Sep3 = nullptr,
                      TLz_Node* Third = nullptr) {
  TLz_List* list = P->NewList(First, true);
  if (Second != nullptr) list = Append(P, list, Sep2, Second);
  if (Third != nullptr) list = Append(P, list, Sep3, Third);
  return list;
}

// EXTRACT, TRIM, CAST and CONVERT keep their word and their form.
inline TLz_FuncCall* FormCall(P_* P, uint8_t Form, TSourceToken* Word, TSourceToken* L,
                              TLz_List* Arguments, TSourceToken* R) {
  TLz_FuncCall* c = WordCall(P, Word, L, Arguments, R);
  c->NameToken = Word;
  c->CallForm = Form;
  return c;
}

// TRIM ( [side] arg ): the side word is written before the argument.
inline TLz_FuncCall* Trim(P_* P, TSourceToken* Word, TSourceToken* L, uint8_t Side,
                          TSourceToken* SideWord, TLz_Node* Arg, TSourceToken* R) {
  TLz_FuncCall* c = FormCall(P, kMySQLCallTrim, Word, L, Args(P, Arg), R);
  c->CallForm2 = Side;
  c->QuantifierToken = SideWord;
  return c;
}

// CAST ( e AS type ): the three parts are the one argument.
inline TLz_FuncCall* Cast(P_* P, TSourceToken* Word, TSourceToken* L, TLz_Node* Value,
                          TSourceToken* As, TLz_Node* Type, TSourceToken* R) {
  auto* arg = P->NewNode<TLz_CastArg>();
  arg->ExprPart = Value;
  arg->AsPart = As;
  arg->TypePart = Type;
  return FormCall(P, kMySQLCallCast, Word, L, Args(P, arg), R);
}

// The target type of CAST and CONVERT: Sign and Type as written, and the
// parenthesised length or precision and scale.
inline _TMySQLCastTypename* CastType(P_* P, TSourceToken* Sign, TSourceToken* Type,
                                     TSourceToken* L = nullptr, TSourceToken* Length = nullptr,
                                     TSourceToken* Comma = nullptr, TSourceToken* Scale = nullptr,
                                     TSourceToken* R = nullptr) {
  auto* t = P->NewNode<_TMySQLCastTypename>();
  t->SignToken = Sign;
  t->TypeToken = Type;
  t->LeftParenToken = L;
  t->LengthToken = Length;
  t->CommaToken = Comma;
  t->ScaleToken = Scale;
  t->RightParenToken = R;
  return t;
}

// GROUP_CONCAT's argument, from its parts: the ORDER BY carrier holds
// ORDER, BY and the sort word in its slots and the keys as its list, the
// SEPARATOR carrier the word and the string.
inline TLz_MySQLGroupConcat* GroupConcat(P_* P, TSourceToken* Distinct, TLz_List* Exprs,
                                         TLz_Node* Order, TLz_Node* Separator) {
  auto* g = P->NewNode<TLz_MySQLGroupConcat>();
  g->DistinctToken = Distinct;
  g->ExprList = Exprs;
  if (Order != nullptr) {
    auto* o = KindCast<TLz_DummyNode>(Order);
    g->OrderToken = SlotToken(o, 1);
    g->ByToken = SlotToken(o, 2);
    g->OrderTrailingToken = SlotToken(o, 3);
    g->OrderByList = o->List1();
  }
  if (Separator != nullptr) {
    auto* s = KindCast<TLz_DummyNode>(Separator);
    g->SeparatorKeyword = SlotToken(s, 1);
    g->SeparatorString = SlotToken(s, 2);
  }
  return g;
}
inline TLz_DummyNode* OrderCarrier(P_* P, TSourceToken* Order, TSourceToken* By,
                                   TSourceToken* Sort, TLz_List* Keys) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(Order, By, Sort);
  d->SetList1(Keys);
  return d;
}
inline TLz_DummyNode* Slots(P_* P, TSourceToken* S1, TSourceToken* S2,
                            TSourceToken* S3 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(S1, S2, S3);
  return d;
}

}  // namespace lz::mysqlgrammar
