// Raw grammar nodes of clauses.
#include "nodes/rawclauses.h"

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "nodes/nodeparts.h"

namespace lz {

namespace {
// The separator in front of a list item: its own, else ",".
WideString SeparatorText(TLzVisitedAbs* item, bool pretty) {
  // An item that is no node and a node without a separator token both end in the comma, so two
  // items never run together in the text.
  TLz_Node* node = AsNode(item);
  TSourceToken* separator = node ? node->SeparatorToken() : nullptr;
  if (separator == nullptr) return u",";
  return ItemText(separator, pretty);
}

// There is no fallback here as there is in SeparatorText: a comma made up for the text has no
// token behind it, so the visitor is not shown one.
void WalkSeparator(TLzVisitedAbs* item, TLzVisitorAbs* visitor) {
  if (TLz_Node* node = AsNode(item)) Walk(node->SeparatorToken(), visitor);
}

// Callers test the result. An item of another kind then adds nothing of its own, while its
// separator is still written and walked.
TLz_DummyNode* AsDummy(TLzVisitedAbs* item) { return NodeCast<TLz_DummyNode>(item); }
}  // namespace

// ---- TLz_SelectLimitClause -----------------------------------------------------------

WideString TLz_SelectLimitClause::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  // The keyword is tested first because OffsetToken is set in both offset forms. With count 5 and
  // offset 10, the keyword form gives 5 OFFSET 10 and the comma form puts 10 before 5; testing
  // OffsetToken first would lose the keyword.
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
  // The pretty text goes into the XML here, while the VALUES clause uses its compact text. It is
  // escaped because it stands between tags.
  return u"<limitclause>" + XmlEscape(Text(true)) + u"</limitclause>";
}

// No WalkFrame, PreVisit or PostVisit, unlike the other walks in these nodes. The branches must
// stay in step with Text, so that tokens are met in the order they are written.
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
    : TLz_StatementNode(AOwner),
      WhenMatched(new TLz_DummyNode(this)),
      WhenNotMatched(new TLz_DummyNode(this)) {
  // Both WHEN nodes exist from here on, whatever the statement says. Their presence does not tell
  // whether a branch was written; only their content can.
  NodeKind = nkMergeStmt;
}

// ---- TLz_MssqlOptionClause -----------------------------------------------------------

WideString TLz_MssqlOptionClause::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  text.Glue(OptionToken).Lit(u" ").Glue(LeftParen);
  const int32_t count = HintList ? HintList->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    TLzVisitedAbs* item = HintList->GetItem(i);
    // A separator is stored on the item it precedes, so item i is asked for its own and the first
    // item's is left out. Hints A and B 5, with no separator token on the second, give OPTION (A,B
    // 5).
    if (i > 0) text.Lit(SeparatorText(item, Pretty));
    if (TLz_DummyNode* hint = AsDummy(item)) {
      text.Glue(hint->Slot(1));
      // The blank depends on the second token, so a hint of one word leaves no blank before the
      // separator or the closing parenthesis.
      if (hint->Slot(2) != nullptr) text.Lit(u" ").Glue(hint->Slot(2));
    }
  }
  return text.Glue(RightParen).Text;
}

void TLz_MssqlOptionClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    // The visitor meets the clause before its first token and again after its last. What it opens
    // in PreVisit it can close in PostVisit.
    Visitor->PreVisit(this);
    Walk(OptionToken, Visitor);
    Walk(LeftParen, Visitor);
    const int32_t count = HintList ? HintList->Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
      TLzVisitedAbs* item = HintList->GetItem(i);
      if (i > 0) WalkSeparator(item, Visitor);
      if (TLz_DummyNode* hint = AsDummy(item)) {
        Walk(hint->Slot(1), Visitor);
        Walk(hint->Slot(2), Visitor);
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
    // The list decides for the whole ORDER BY part: without it, OrderToken, ByToken and
    // OrderTrailingToken are not walked even when they are set.
    if (OrderByList != nullptr) {
      Walk(OrderToken, Visitor);
      Walk(ByToken, Visitor);
      IterateListWithSeparators(OrderByList, Visitor);
      Walk(OrderTrailingToken, Visitor);
    }
    // The string decides here, not the keyword, so a keyword alone is not walked.
    if (SeparatorString != nullptr) {
      Walk(SeparatorKeyword, Visitor);
      Walk(SeparatorString, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

// ---- TLz_MySQLCreateTableOption ------------------------------------------------------

TLz_MySQLCreateTableOption::TLz_MySQLCreateTableOption(TLzComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkMySQLCreateTableOption;
}

// Made is a reference to FNamePart or FValuePart, so the new node is stored in the field and a
// later call returns the same one. Asking for a part creates it, which is why Text and Iterate
// read the fields through SlotOf: printing or walking an option must not add parts to it.
TLz_DummyNode* TLz_MySQLCreateTableOption::Part(TLz_DummyNode*& Made) {
  if (Made == nullptr) {
    TLzNodeArena* arena = Arena();
    // The arena node gets a null owner and the plain one gets the option as owner, so the two are
    // not released by the same means.
    Made = arena != nullptr ? arena->Make<TLz_DummyNode>(nullptr) : new TLz_DummyNode(this);
  }
  return Made;
}

WideString TLz_MySQLCreateTableOption::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  text.Part(SlotOf(FNamePart, 1)).Part(SlotOf(FNamePart, 2)).Part(SlotOf(FNamePart, 3));
  text.Part(EqualToken);
  // The value is glued on, so its blank is written by hand, with or without an equals sign before
  // it.
  text.Lit(u" ");
  // A list in List1 marks the parenthesized form, where slots 1 and 2 are the parentheses around
  // the items. Without a list, slot 1 is the value itself and slot 2 is not read. Iterate makes
  // the same test.
  if (TLz_List* items = FValuePart != nullptr ? FValuePart->List1() : nullptr) {
    // The items are written compact even in the pretty text.
    text.Glue(SlotOf(FValuePart, 1)).Lit(GetTokenOrNodeListPrettyText(items, false));
    text.Glue(SlotOf(FValuePart, 2));
  } else {
    text.Glue(SlotOf(FValuePart, 1));
  }
  return text.Text;
}

void TLz_MySQLCreateTableOption::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(SlotOf(FNamePart, 1), Visitor);
    Walk(SlotOf(FNamePart, 2), Visitor);
    Walk(SlotOf(FNamePart, 3), Visitor);
    Walk(EqualToken, Visitor);
    Walk(SlotOf(FValuePart, 1), Visitor);
    if (TLz_List* items = FValuePart != nullptr ? FValuePart->List1() : nullptr) {
      IterateTokenOrNodeList(items, Visitor);
      Walk(SlotOf(FValuePart, 2), Visitor);
    }
    Visitor->PostVisit(this);
  });
}

// ---- TLz_TableSample -----------------------------------------------------------------

namespace {
// Text and Iterate both run this function, through TextOf and WalkOf, so a part added here is
// printed and visited at the same place. For a vendor without a case nothing is emitted, though
// Iterate still calls PreVisit and PostVisit.
void SampleParts(TLzEmitter& E, TLz_TableSample& s) {
  switch (s.DbVendor) {
    case DbVMssql:
      // MethodKeyword1 is not read in this form; only the DB2 form writes it. Size and seed are
      // single tokens here, where the other two forms hold expression nodes.
      E.Part(s.SampleKeyword).Part(s.MethodKeyword2);
      E.Glue(s.LeftParen1).Glue(s.SizeToken).Part(s.UnitToken).Glue(s.RightParen1);
      if (s.RepeatableKeyword != nullptr) {
        E.Part(s.RepeatableKeyword).Glue(s.LeftParen2).Glue(s.SeedToken).Glue(s.RightParen2);
      }
      break;
    case DbVOracle:
      // The order Oracle reads: [SUB]PARTITION [BY] ( expr ), then
      // SAMPLE [BLOCK] ( expr ), then SEED ( expr ) of the sample.
      if (s.SecondPartKeyword != nullptr) {
        // Despite its name this keyword leads the clause. The partition part and the sample part
        // are tested apart, so either can stand alone.
        E.Part(s.SecondPartKeyword).Part(s.SecondPartKeyword2);
        E.Part(s.TrailingKeyword1).Part(s.TrailingKeyword2).Part(s.ThirdExpr);
        E.Part(s.TrailingCloseKeyword);
      }
      if (s.OracleSampleKeyword != nullptr) {
        E.Part(s.OracleSampleKeyword).Part(s.OracleBlockKeyword);
        E.Part(s.LeftParen1).Part(s.SampleExpr).Part(s.RightParen1);
        if (s.SeedToken != nullptr) {
          // SeedToken is the keyword here and SecondExpr the seed value, whereas in the SQL Server
          // form SeedToken is the value.
          E.Part(s.SeedToken).Part(s.LeftParen2).Part(s.SecondExpr).Part(s.RightParen2);
        }
      }
      break;
    case DbVDB2:
      E.Part(s.SampleKeyword).Part(s.MethodKeyword1).Part(s.MethodKeyword2);
      E.Part(s.LeftParen1).Part(s.SampleExpr).Part(s.RightParen1);
      // The expression, not RepeatableKeyword, decides whether the repeat part is written.
      if (s.SecondExpr != nullptr) {
        E.Part(s.RepeatableKeyword).Part(s.LeftParen2).Part(s.SecondExpr).Part(s.RightParen2);
      }
      break;
    default:
      break;
  }
}
}  // namespace

WideString TLz_TableSample::Text(bool Pretty) {
  return TLzEmitter::TextOf(Pretty, SampleParts, *this);
}

void TLz_TableSample::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, SampleParts, *this);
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
    text += ItemText(RowList->GetItem(i), false);
  }
  // INTO and its list go together: without the token a filled IntoList is not written. Rows 1 and
  // 2 into a give VALUES 1,2 INTO a.
  if (IntoToken != nullptr) {
    text += u" " + IntoToken->GetTokenText() + u" " + GetTokenOrNodeListPrettyText(IntoList, false);
  }
  return text;
}

WideString TLz_ValueClause::GetPrettyText() {
  TLzEmitter text = TLzEmitter::ForText(true);
  text.Glue(ValuesToken);
  if (ValuesToken != nullptr) text.Lit(u" ");
  // Each row starts a line, under the first.
  WideString rows;
  const int32_t count = RowList ? RowList->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    rows += ItemText(RowList->GetItem(i), true);
    if (i + 1 < count) {
      // The separator of the next row is put at the end of this one, before the break, so a line
      // ends with the comma and does not start with it.
      rows += SeparatorText(RowList->GetItem(i + 1), true);
      EnsureLineBreakInPlace(rows);
    }
  }
  // The rows are gathered first and indented as one block, because the later lines take their
  // column from where the first row starts, behind VALUES.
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
      // The separator is stored on the next row but stands before it. Two rows are met as row 0,
      // the separator of row 1, then row 1.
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
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  text.Glue(IncludeToken).Glue(LeftParen);
  const int32_t count = ColumnList ? ColumnList->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    TLzVisitedAbs* item = ColumnList->GetItem(i);
    if (i > 0) text.Lit(SeparatorText(item, Pretty));
    if (TLz_DummyNode* column = AsDummy(item)) {
      text.Glue(column->Slot(1));
      // A column without a type ends right after its name, with no blank before the separator.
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
        Walk(column->Slot(1), Visitor);
        Walk(column->Node1, Visitor);
      }
    }
    Walk(RightParen, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Common_table_expression -----------------------------------------------------

void TLz_Common_table_expression::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(Name, Visitor);
    // Both parenthesis fields belong to the column list. The pair around the query has no field in
    // this node, so this walk does not pass it on itself.
    Walk(LeftParen, Visitor);
    IterateNodeList(ColumnList, Visitor, true);
    Walk(RightParen, Visitor);
    Walk(AsToken, Visitor);
    Walk(Query, Visitor);
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
