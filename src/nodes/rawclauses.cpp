// Raw grammar nodes of clauses.
#include "nodes/rawclauses.h"

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "nodes/rawnodetext.h"

namespace lz {

using raw::AsNode;
using raw::AsToken;
using raw::TPartSeq;
using raw::TPartText;
using raw::Walk;

namespace {
// The separator in front of a list item: its own, else ",".
WideString SeparatorText(TLzVisitedAbs* item, bool pretty) {
  TLz_Node* node = AsNode(item);
  TSourceToken* separator = node ? node->SeparatorToken : nullptr;
  if (separator == nullptr) return u",";
  return raw::ItemText(separator, pretty);
}

void WalkSeparator(TLzVisitedAbs* item, TLzVisitorAbs* visitor) {
  if (TLz_Node* node = AsNode(item)) Walk(node->SeparatorToken, visitor);
}

TLz_DummyNode* AsDummy(TLzVisitedAbs* item) { return dynamic_cast<TLz_DummyNode*>(item); }
}  // namespace

// ---- TLz_SelectLimitClause -----------------------------------------------------------

WideString TLz_SelectLimitClause::Text(bool Pretty) {
  TPartText text(Pretty);
  if (OffsetKeyword != nullptr) {
    text.Part(RowCountToken).Part(OffsetKeyword).Part(OffsetToken);
  } else if (OffsetToken != nullptr) {
    text.Glue(OffsetToken).Glue(CommaToken).Glue(RowCountToken);
  } else {
    text.Glue(RowCountToken);
  }
  return text.Text;
}

WideString TLz_SelectLimitClause::GetAsXml() {
  return u"<limitclause>" + XmlEscape(Text(true)) + u"</limitclause>";
}

void TLz_SelectLimitClause::Iterate(TLzVisitorAbs* Visitor) {
  // The tokens only: the statement that holds the clause writes LIMIT.
  if (OffsetKeyword != nullptr) {
    Walk(RowCountToken, Visitor);
    Walk(OffsetKeyword, Visitor);
    Walk(OffsetToken, Visitor);
  } else if (OffsetToken != nullptr) {
    Walk(OffsetToken, Visitor);
    Walk(CommaToken, Visitor);
    Walk(RowCountToken, Visitor);
  } else {
    Walk(RowCountToken, Visitor);
  }
}

// ---- TLz_MergeStmt -------------------------------------------------------------------

TLz_MergeStmt::TLz_MergeStmt(TLzComponent* AOwner)
    : TLz_Node(AOwner),
      WhenMatched(new TLz_DummyNode(this)),
      WhenNotMatched(new TLz_DummyNode(this)) {
  NodeKind = nkMergeStmt;
}

// ---- TLz_MssqlOptionClause -----------------------------------------------------------

WideString TLz_MssqlOptionClause::Text(bool Pretty) {
  TPartText text(Pretty);
  text.Glue(OptionToken).Lit(u" ").Glue(LeftParen);
  const int32_t count = HintList ? HintList->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    TLzVisitedAbs* item = HintList->GetItem(i);
    if (i > 0) text.Lit(SeparatorText(item, Pretty));
    if (TLz_DummyNode* hint = AsDummy(item)) {
      text.Glue(hint->Slot1);
      if (hint->Slot2 != nullptr) text.Lit(u" ").Glue(hint->Slot2);
    }
  }
  return text.Glue(RightParen).Text;
}

void TLz_MssqlOptionClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(OptionToken, Visitor);
    Walk(LeftParen, Visitor);
    const int32_t count = HintList ? HintList->Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
      TLzVisitedAbs* item = HintList->GetItem(i);
      if (i > 0) WalkSeparator(item, Visitor);
      if (TLz_DummyNode* hint = AsDummy(item)) {
        Walk(hint->Slot1, Visitor);
        Walk(hint->Slot2, Visitor);
      }
    }
    Walk(RightParen, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_MySQLGroupConcat ------------------------------------------------------------

void TLz_MySQLGroupConcat::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(DistinctToken, Visitor);
    IterateListWithSeparators(ExprList, Visitor);
    if (OrderByList != nullptr) {
      Walk(OrderToken, Visitor);
      Walk(ByToken, Visitor);
      IterateListWithSeparators(OrderByList, Visitor);
      Walk(OrderTrailingToken, Visitor);
    }
    if (SeparatorString != nullptr) {
      Walk(SeparatorKeyword, Visitor);
      Walk(SeparatorString, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

// ---- TLz_MySQLCreateTableOption ------------------------------------------------------

TLz_MySQLCreateTableOption::TLz_MySQLCreateTableOption(TLzComponent* AOwner)
    : TLz_Node(AOwner), NamePart(new TLz_DummyNode(this)), ValuePart(new TLz_DummyNode(this)) {
  NodeKind = nkMySQLCreateTableOption;
}

WideString TLz_MySQLCreateTableOption::Text(bool Pretty) {
  TPartText text(Pretty);
  text.Part(NamePart->Slot1).Part(NamePart->Slot2).Part(NamePart->Slot3).Part(EqualToken);
  text.Lit(u" ");
  if (TLz_List* items = ValuePart->List1()) {
    text.Glue(ValuePart->Slot1).Lit(GetTokenOrNodeListPrettyText(items, false));
    text.Glue(ValuePart->Slot2);
  } else {
    text.Glue(ValuePart->Slot1);
  }
  return text.Text;
}

void TLz_MySQLCreateTableOption::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(NamePart->Slot1, Visitor);
    Walk(NamePart->Slot2, Visitor);
    Walk(NamePart->Slot3, Visitor);
    Walk(EqualToken, Visitor);
    Walk(ValuePart->Slot1, Visitor);
    if (TLz_List* items = ValuePart->List1()) {
      IterateTokenOrNodeList(items, Visitor);
      Walk(ValuePart->Slot2, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

// ---- TLz_TableSample -----------------------------------------------------------------

namespace {
TPartSeq SampleParts(TLz_TableSample& s) {
  TPartSeq parts;
  switch (s.DbVendor) {
    case DbVMssql:
      parts.Add(s.SampleKeyword).Add(s.MethodKeyword2);
      parts.Glue(s.LeftParen1).Glue(s.SizeToken).Add(s.UnitToken).Glue(s.RightParen1);
      if (s.RepeatableKeyword != nullptr) {
        parts.Add(s.RepeatableKeyword).Glue(s.LeftParen2).Glue(s.SeedToken).Glue(s.RightParen2);
      }
      break;
    case DbVOracle:
      if (s.OracleSampleKeyword != nullptr) {
        parts.Add(s.OracleSampleKeyword).Add(s.OracleBlockKeyword);
        parts.Add(s.LeftParen1).Add(s.SampleExpr).Add(s.RightParen1);
      }
      if (s.SecondPartKeyword != nullptr) {
        parts.Add(s.SecondPartKeyword).Add(s.SecondPartKeyword2);
        parts.Add(s.LeftParen2).Add(s.SecondExpr).Add(s.RightParen2);
        if (s.TrailingKeyword1 != nullptr) {
          parts.Add(s.TrailingKeyword1).Add(s.TrailingKeyword2).Add(s.ThirdExpr);
          parts.Add(s.TrailingCloseKeyword);
        }
      }
      break;
    case DbVDB2:
      parts.Add(s.SampleKeyword).Add(s.MethodKeyword1).Add(s.MethodKeyword2);
      parts.Add(s.LeftParen1).Add(s.SampleExpr).Add(s.RightParen1);
      if (s.SecondExpr != nullptr) {
        parts.Add(s.RepeatableKeyword).Add(s.LeftParen2).Add(s.SecondExpr).Add(s.RightParen2);
      }
      break;
    default:
      break;
  }
  return parts;
}
}  // namespace

WideString TLz_TableSample::Text(bool Pretty) { return SampleParts(*this).Text(Pretty); }

void TLz_TableSample::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    SampleParts(*this).Walk(Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_ValueClause -----------------------------------------------------------------

WideString TLz_ValueClause::GetAsText() {
  WideString text;
  if (ValuesToken != nullptr) {
    text += ValuesToken->GetTokenText().View();
    text += u' ';
  }
  // The rows' own separators are not used: the plain text is compact.
  const int32_t count = RowList ? RowList->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) text += u',';
    text += raw::ItemText(RowList->GetItem(i), false);
  }
  if (IntoToken != nullptr) {
    text += u" " + IntoToken->GetTokenText() + u" " + GetTokenOrNodeListPrettyText(IntoList, false);
  }
  return text;
}

WideString TLz_ValueClause::GetPrettyText() {
  TPartText text(true);
  text.Glue(ValuesToken);
  if (ValuesToken != nullptr) text.Lit(u" ");
  // Each row starts a line, under the first.
  WideString rows;
  const int32_t count = RowList ? RowList->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    rows += raw::ItemText(RowList->GetItem(i), true);
    if (i + 1 < count) rows = EnsureLineBreak(rows + SeparatorText(RowList->GetItem(i + 1), true));
  }
  text.Indented(rows, 0);
  if (IntoToken != nullptr) {
    text.NewLine().Glue(IntoToken).Lit(u" ");
    text.Indented(GetTokenOrNodeListPrettyText(IntoList, false), 0);
  }
  return text.Text;
}

WideString TLz_ValueClause::GetAsXml() {
  return u"<valueclause>" + XmlEscape(GetAsText()) + u"</valueclause>";
}

void TLz_ValueClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(ValuesToken, Visitor);
    const int32_t count = RowList ? RowList->Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
      Walk(RowList->GetItem(i), Visitor);
      if (i + 1 < count) WalkSeparator(RowList->GetItem(i + 1), Visitor);
    }
    if (IntoToken != nullptr) {
      Walk(IntoToken, Visitor);
      IterateTokenOrNodeList(IntoList, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

// ---- TLz_IncludeColumns --------------------------------------------------------------

WideString TLz_IncludeColumns::Text(bool Pretty) {
  TPartText text(Pretty);
  text.Glue(IncludeToken).Glue(LeftParen);
  const int32_t count = ColumnList ? ColumnList->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    TLzVisitedAbs* item = ColumnList->GetItem(i);
    if (i > 0) text.Lit(SeparatorText(item, Pretty));
    if (TLz_DummyNode* column = AsDummy(item)) {
      text.Glue(column->Slot1);
      if (column->Node1 != nullptr) text.Lit(u" ").Glue(column->Node1);
    }
  }
  return text.Glue(RightParen).Text;
}

void TLz_IncludeColumns::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(IncludeToken, Visitor);
    Walk(LeftParen, Visitor);
    const int32_t count = ColumnList ? ColumnList->Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
      TLzVisitedAbs* item = ColumnList->GetItem(i);
      if (i > 0) WalkSeparator(item, Visitor);
      if (TLz_DummyNode* column = AsDummy(item)) {
        Walk(column->Slot1, Visitor);
        Walk(column->Node1, Visitor);
      }
    }
    Walk(RightParen, Visitor);
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
