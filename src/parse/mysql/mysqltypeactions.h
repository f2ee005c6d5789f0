// Builders the actions of the MySQL grammar's data types (mysqltypes.y)
// use beside the shared ones of sqlbuilders.h. Included by the generated
// parser sources only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/smallnodes.h"
#include "parse/grammaractions.h"
#include "parse/sqlbuilders.h"

namespace lz::mysqlgrammar {

using namespace lz::grammar;

// TLz_TypeName::TypeCode of the MySQL types; the codes are those every
// grammar writes, several MySQL words sharing one. SET and ENUM select the
// value-list layout of the type's text, the others the common one.
enum TMySQLTypeCode : uint8_t {
  mytcUser = 2,
  mytcFloat = 3,  // FLOAT, FLOAT4, FLOAT8
  mytcDecimal = 8,
  mytcNumeric = 10,
  mytcInteger = 13,
  mytcBit = 21,
  mytcBinary = 33,  // BINARY, VARBINARY
  mytcInt = 39,     // INT, INT1 to INT8
  mytcSmallint = 40,
  mytcReal = 41,
  mytcTinyint = 42,
  mytcMediumint = 43,  // MEDIUMINT, MIDDLEINT
  mytcBigint = 44,
  mytcChar = 46,  // CHAR, NCHAR, NATIONAL CHAR, with or without VARYING
  mytcVarchar = 47,
  mytcLongVarchar = 55,
  mytcLongVarbinary = 56,
  mytcSet = 57,
  mytcYear = 58,
  mytcDouble = 59,
  mytcDate = 62,
  mytcTimestamp = 63,
  mytcTime = 67,
  mytcDatetime = 68,
  mytcBlob = 75,
  mytcTinyblob = 80,
  mytcMediumblob = 81,
  mytcLongblob = 82,
  mytcTinytext = 83,
  mytcText = 84,
  mytcMediumtext = 87,
  mytcLongtext = 88,
  mytcEnum = 90,
};

// A carrier of up to five words in its slots, in source order: the
// character-set attribute, a TIMESTAMP option.
inline TLz_DummyNode* Words(P_* P, TSourceToken* S1, TSourceToken* S2 = nullptr,
                            TSourceToken* S3 = nullptr, TSourceToken* S4 = nullptr,
                            TSourceToken* S5 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(S1, S2, S3, S4, S5);
  return d;
}

// A numeric type word before its size: the code in IntValue1, the word in
// Slot1.
inline TLz_DummyNode* TypeWord(P_* P, TMySQLTypeCode Code, TSourceToken* Word) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Code;
  d->SetSlots(Word);
  return d;
}

// ( n ) or ( p , s ), as its tokens in order: the carrier of a length or a
// precision and scale until the type takes them.
inline TLz_DummyNode* SizeParts(P_* P, TSourceToken* L, TSourceToken* N, TSourceToken* Comma,
                                TSourceToken* S, TSourceToken* R) {
  auto* d = P->NewNode<TLz_DummyNode>();
  if (Comma == nullptr) {
    d->SetSlots(L, N, R);
  } else {
    d->SetSlots(L, N, Comma, S, R);
  }
  return d;
}

// The size parts into the type: a scale is told by a fourth slot.
inline TLz_TypeName* Sized(TLz_TypeName* T, TLz_Node* Parts) {
  if (Parts == nullptr) return T;
  auto* d = KindCast<TLz_DummyNode>(Parts);
  if (d->Slot(4) != nullptr) {
    return Length(T, SlotToken(d, 1), SlotToken(d, 2), SlotToken(d, 3), SlotToken(d, 4),
                  SlotToken(d, 5));
  }
  return Length(T, SlotToken(d, 1), SlotToken(d, 2), nullptr, nullptr, SlotToken(d, 3));
}

// word [size] [UNSIGNED] [ZEROFILL]: the word's carrier gives code and word.
inline TLz_TypeName* NumericType(P_* P, TLz_Node* Word, TLz_Node* Size, TSourceToken* Unsigned,
                                 TSourceToken* Zerofill) {
  auto* w = KindCast<TLz_DummyNode>(Word);
  TLz_TypeName* t = TypeName(P, static_cast<uint8_t>(w->IntValue1), SlotToken(w, 1));
  Sized(t, Size);
  t->AfterWord1 = Unsigned;
  t->AfterWord2 = Zerofill;
  return t;
}

// A character or text type: NATIONAL is written before the word, VARYING
// after it; the character-set attribute (or nil) closes it.
inline TLz_TypeName* CharType(P_* P, TMySQLTypeCode Code, TSourceToken* National,
                              TSourceToken* Word, TSourceToken* Varying, TLz_Node* Size,
                              TLz_Node* Charset) {
  TLz_TypeName* t = TypeName(P, Code, Word);
  t->LeadWord1 = National;
  t->MidWord = Varying;
  Sized(t, Size);
  t->CharsetNode = Charset != nullptr ? KindCast<TLz_DummyNode>(Charset) : nullptr;
  return t;
}

// ENUM ( values ) and SET ( values ), with their character-set attribute.
inline TLz_TypeName* ValueListType(P_* P, TMySQLTypeCode Code, TSourceToken* Word, TSourceToken* L,
                                   TLz_List* Values, TSourceToken* R, TLz_Node* Charset) {
  TLz_TypeName* t = TypeName(P, Code, Word);
  t->LeftParen = L;
  t->ValueList = Values;
  t->RightParen = R;
  t->CharsetNode = Charset != nullptr ? KindCast<TLz_DummyNode>(Charset) : nullptr;
  return t;
}

// TIMESTAMP and the DEFAULT / ON UPDATE options written after it (nil
// without any): the options are written right after the word.
inline TLz_TypeName* TimestampType(P_* P, TSourceToken* Word, TLz_List* Options) {
  TLz_TypeName* t = TypeName(P, mytcTimestamp, Word);
  t->ModifierList = Options;
  return t;
}

}  // namespace lz::mysqlgrammar
