// Builders the actions of the SQL Server grammar's names, data types and
// expressions (mssqlexpr.y) share. Included by the generated parser source
// only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "nodes/u_nodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/grammaractions.h"
#include "parse/isofbuilders.h"
#include "parse/sqlbuilders.h"
#include "parse/lzyacclib.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzfunccall.h"

namespace lz::mssqlgrammar {

using namespace lz::grammar;

// The literals' kinds are nodes/u_parsenodes.h's kConst...; a collation name
// is a kConstString.

// TLz_TypeName::TypeCode of the SQL Server types: the layout the type is
// written back in.
enum TMssqlTypeCode : uint8_t {
  tcNamed = 2,
  tcFloat = 3,
  tcDoublePrecision = 7,
  tcDecimal = 8,
  tcDec = 9,
  tcNumeric = 10,
  tcNumber = 11,
  tcInteger = 13,
  tcBit = 21,
  tcSmallMoney = 28,
  tcVarbinary = 32,
  tcBinary = 33,
  tcInt = 39,
  tcSmallint = 40,
  tcReal = 41,
  tcTinyint = 42,
  tcBigint = 44,
  tcCharacter = 45,
  tcChar = 46,
  tcVarchar = 47,
  tcNvarchar = 51,
  tcCharVarying = 52,
  tcCharacterVarying = 53,
  tcBinaryVarying = 54,
  tcNchar = 61,
  tcTimestamp = 63,
  tcTimestampTimeZone = 64,
  tcTimestampLocalTimeZone = 65,
  tcDateFormat = 66,
  tcLong = 72,
  tcLongRaw = 74,
  tcBlob = 75,
  tcClob = 76,
  tcNclob = 77,
  tcBfile = 78,
  tcText = 84,
  tcNtext = 85,
  tcImage = 86,
  tcSchemaNamed = kTypeCodeDottedName,
  tcGeometry = 106,
  tcGeography = 107,
};

// TLz_FuncCall::CallForm of the built-in forms besides CONVERT's
// (kCallFormOperands).
inline constexpr uint8_t kCallFormCast = 2;
inline constexpr uint8_t kCallFormExtract = 4;




// Whether a token coded as a system variable was written as one: ERROR and
// TEXTSIZE share their codes with @@ERROR and @@TEXTSIZE.
inline bool WrittenAsSystemVariable(const TSourceToken* Token) {
  const WideStringView text = Token->GetTokenText().View();
  return text.size() > 2 && text[0] == u'@' && text[1] == u'@';
}
// A literal as an operand: the word ERROR or TEXTSIZE where a system
// variable may stand is a column's name, not the variable.
inline TLzCustomExpression* LiteralOperand(P_* P, TLz_Node* Literal) {
  auto* c = KindCast<TLz_Const>(Literal);
  if (c->ConstKind == kConstSystemVariable && !WrittenAsSystemVariable(c->ValueToken)) {
    c->ValueToken->TokenType = ttIdentifier;
    return P->NewAttrExpr(c->ValueToken);
  }
  return P->NewWrapperExpression(Expr_Const, c);
}

// ---- names
inline TLz_Attr* Dotted(P_* P, TSourceToken* First, TSourceToken* Dot, TSourceToken* Part) {
  TLz_Attr* a = P->NewAttr(First);
  a->SetFirstSeparator(Dot);
  a->AddPart(Part);
  return a;
}
// The tokens of a name_part_list as further parts, the first after Dot.
inline TLz_Attr* MoreParts(TLz_Attr* Name, TSourceToken* Dot, TLz_List* Rest) {
  for (int32_t i = 0; i < Rest->Count(); ++i) {
    auto* part = static_cast<TSourceToken*>(Rest->GetItem(i));
    if (i == 0 && Dot != nullptr) SetSep(part, Dot);
    Name->AddPart(part);
  }
  return Name;
}
// A name of one of the shapes with empty parts (kAttrForm...).
inline TLz_Attr* Shaped(P_* P, TSourceToken* First, int8_t Form, TSourceToken* Dot1,
                        TSourceToken* Dot2, TSourceToken* Dot3, TLz_List* Rest) {
  auto* a = P->NewNode<TLz_Attr>();
  a->relname = First;
  a->SyntaxForm = Form;
  TLzAttrShapeParts& shape = a->Shape();
  shape.Dot1Token = Dot1;
  shape.Dot2Token = Dot2;
  shape.Dot3Token = Dot3;
  if (Rest != nullptr) MoreParts(a, nullptr, Rest);
  return a;
}
// A method or property name: written in the case of a name rather than in
// that of a function.
inline TSourceToken* MemberName(TSourceToken* Token) {
  Token->SetTokenFlags(Token->TokenFlags() | kTokenFlagKeepCase);
  return Token;
}

// A built-in form: the keyword is the name and the name token.
inline TLz_FuncCall* Builtin(P_* P, uint8_t Form, TSourceToken* Word, TSourceToken* L,
                             TSourceToken* R) {
  TLz_FuncCall* c = Call(P, P->NewAttr(Word), L, nullptr, R, nullptr);
  c->CallForm = Form;
  c->NameToken = Word;
  return c;
}
// CONVERT ( type [[NOT] NULL] , expr [, style] ).
inline TLz_FuncCall* Convert(P_* P, TSourceToken* Word, TSourceToken* L, TLz_Node* Type,
                             TSourceToken* Not, TSourceToken* Null, TSourceToken* Comma1,
                             TLz_Node* Value, TSourceToken* Comma2, TLz_Node* Style,
                             TSourceToken* R) {
  TLz_FuncCall* c = Builtin(P, kCallFormOperands, Word, L, R);
  c->Operand1 = Type;
  c->Operand1Token1 = Null;
  c->Operand1Token2 = Not;
  SetSep(Value, Comma1);
  c->Operand2 = Value;
  if (Style != nullptr) {
    SetSep(Style, Comma2);
    c->Operand3 = Style;
  }
  return c;
}
// CONTAINS or FREETEXT ( column , condition [, LANGUAGE term] ).
inline TLz_FuncCall* FullText(P_* P, TSourceToken* Word, TSourceToken* L, TLz_Node* Column,
                              TSourceToken* Comma1, TLz_Node* Condition, TSourceToken* Comma2,
                              TLz_Node* Language, TSourceToken* R) {
  TLz_FuncCall* c = Call(P, P->NewAttr(Word), L, P->NewList(Column, true), R, nullptr);
  Append(P, c->Args, Comma1, Condition);
  if (Language != nullptr) Append(P, c->Args, Comma2, Language);
  return c;
}
inline TLz_AnalyticFunction* Over(P_* P, TSourceToken* OverWord, TSourceToken* L,
                                  TSourceToken* PartitionWord, TSourceToken* By,
                                  TLz_List* Partition, TLz_Node* OrderBy, TSourceToken* R) {
  auto* a = P->NewNode<TLz_AnalyticFunction>();
  a->OverToken = OverWord;
  a->LeftParen = L;
  a->RightParen = R;
  if (PartitionWord != nullptr) {
    a->PartitionToken = PartitionWord;
    a->ByToken = By;
    a->PartitionList = Partition;
  }
  a->OrderByNode = OrderBy;
  return a;
}
// A method call: appended to the object access's calls, the whole an
// Expr_ObjectAccess.
inline TLzCustomExpression* Method(P_* P, TLzObjectAccess* Access, TSourceToken* Dot,
                                   TSourceToken* Name, TSourceToken* L, TLz_List* Args,
                                   TSourceToken* R) {
  TLz_FuncCall* c = Call(P, P->NewAttr(MemberName(Name)), L, Args, R, nullptr);
  SetSep(c, Dot);
  Access->MethodCalls->Add(c);
  return P->NewExpression(Expr_ObjectAccess, nullptr, Access, nullptr);
}
inline TLzCustomExpression* FirstMethod(P_* P, TLzCustomExpression* Object, TSourceToken* Dot,
                                        TSourceToken* Name, TSourceToken* L, TLz_List* Args,
                                        TSourceToken* R) {
  auto* access = P->NewNode<TLzObjectAccess>();
  access->ObjectExpr = Object;
  return Method(P, access, Dot, Name, L, Args, R);
}
inline TLzCustomExpression* NextMethod(P_* P, TLz_Node* Chain, TSourceToken* Dot,
                                       TSourceToken* Name, TSourceToken* L, TLz_List* Args,
                                       TSourceToken* R) {
  auto* access = KindCast<TLzObjectAccess>(Expr(Chain)->LeftOperand);
  return Method(P, access, Dot, Name, L, Args, R);
}

// WITH [LOCAL] TIME ZONE after TIMESTAMP.
inline TLz_TypeName* TimeZone(TLz_TypeName* T, TSourceToken* With, TSourceToken* Local,
                              TSourceToken* Time, TSourceToken* Zone) {
  T->TrailWord1 = With;
  T->TrailWord2 = Local;
  T->TrailWord3 = Time;
  T->TrailWord4 = Zone;
  return T;
}
inline TLz_TypeName* Unsigned(TLz_TypeName* T, TSourceToken* Word) {
  T->LeadWord1 = Word;
  return T;
}
// A named type written bare: four names have a layout of their own.
inline TLz_TypeName* BareNamedType(P_* P, TSourceToken* Word) {
  const WideStringView text = Word->GetTokenText().View();
  uint8_t code = tcNamed;
  if (SameTextInvariant(text, u"text")) {
    code = tcText;
  } else if (SameTextInvariant(text, u"ntext")) {
    code = tcNtext;
  } else if (SameTextInvariant(text, u"image")) {
    code = tcImage;
  } else if (SameTextInvariant(text, u"smallmoney")) {
    code = tcSmallMoney;
  }
  return TypeName(P, code, Word);
}
// The character type words: the code and the words of a char_type_word.
inline TLz_DummyNode* CharWord(P_* P, uint8_t Code, TSourceToken* Word, TSourceToken* National,
                               TSourceToken* Varying) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Code;
  d->SetSlots(Word, National, Varying);
  return d;
}
inline TLz_TypeName* CharType(P_* P, TLz_Node* Word) {
  auto* d = KindCast<TLz_DummyNode>(Word);
  TLz_TypeName* t = TypeName(P, static_cast<uint8_t>(d->IntValue1), SlotToken(d, 1));
  t->LeadWord1 = SlotToken(d, 2);
  t->MidWord = SlotToken(d, 3);
  return t;
}


}  // namespace lz::mssqlgrammar
