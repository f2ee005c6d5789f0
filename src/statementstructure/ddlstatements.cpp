// CREATE VIEW, CREATE INDEX, DROP TABLE, DROP VIEW and DROP INDEX: their
// analysis, rebuilt text, XML, walk and layout. CREATE TABLE is in
// createtablestatement.cpp.
#include <exception>
#include <string>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/ddlstatements.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"

namespace lz {

using namespace dml;

namespace {

// Where CREATE INDEX names its index, and its table as a table reference.
constexpr uint8_t kIndexNameLocation = 42;
// DROP TABLE passes the same number for its table names, written there as a plain 8, so both kinds
// of statement report a table in the same way.
constexpr uint8_t kIndexTableLocation = 8;

// The work itself lies in a dialect hook. With no hook set the clause simply stays unanalyzed. The
// hook is looked up at each call, so it has to be in place before the statement is analyzed, not
// before it is created.
void AnalyzeClause(TLz_Node* Clause, TCustomSqlStatement* Statement) {
  if (Clause != nullptr && DdlDialectHooks().AnalyzeClause != nullptr)
    DdlDialectHooks().AnalyzeClause(Clause, Statement);
}

// A raw node of the kind, or nil.
template <class N>
N* RawOf(TLz_Node* Root, int32_t Kind) {
  // The cast checks nothing by itself; the kind comparison is what makes it valid. Callers
  // therefore have to pair N with the kind that belongs to it. No root and a root of another kind
  // both give null.
  return Root != nullptr && Root->NodeKind == Kind ? static_cast<N*>(Root) : nullptr;
}

// Takes null so that callers can pass an optional node as it is, and passes over empty slots,
// visiting the others in the order 1, 2, 3.
void WalkSlots(TLz_DummyNode* Node, TLzVisitorAbs* Visitor) {
  if (Node == nullptr) return;
  for (TLzVisitedAbs* slot : {Node->Slot(1), Node->Slot(2), Node->Slot(3)}) {
    if (slot != nullptr) slot->Iterate(Visitor);
  }
}

// Name is escaped, since a quoted SQL name can hold quotes or angle brackets. Tag goes in
// unchanged and so has to be a plain element name.
WideString NameXml(WideStringView Tag, WideStringView Name) {
  return u"<" + WideString(Tag) + u" name=\"" + XmlEscape(Name) + u"\"/>";
}

// Follows the order of the CREATE TABLE words, but with a space only at the end and nothing in
// entry 0, because RebuildText puts "drop " in front and "table " behind. Entry 2 gives "drop temp
// table ", entry 0 gives "drop table ".
const char16_t* const kTemporaryWords[] = {u"",
                                           u"temporary ",
                                           u"temp ",
                                           u"local temporary ",
                                           u"local temp ",
                                           u"global temporary ",
                                           u"global temp "};

}  // namespace

// ---- CREATE VIEW ----------------------------------------------------------------------------

TCreateViewSqlStatement::TCreateViewSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  SqlStatementType = sstCreateView;
}

TCreateViewSqlStatement::~TCreateViewSqlStatement() = default;

TLz_CreateViewSqlStatement* TCreateViewSqlStatement::RawCreateView() const {
  return RawOf<TLz_CreateViewSqlStatement>(ParseTreeRoot, nkCreateViewStmt);
}

WideString TCreateViewSqlStatement::GetName() const {
  return ViewName != nullptr ? ViewName->GetAsText() : WideString();
}

void TCreateViewSqlStatement::ResetAnalysis() {
  // The query is one of the statement's children, so the pointer is let go before the base class
  // resets what it holds.
  Query = nullptr;
  TCustomSqlStatement::ResetAnalysis();
}

// Copies the flags and takes over pointers to the nodes of the parse tree, then builds a SELECT
// statement for the query. The name, the aliases and the clauses are not copies, so these members
// are good only as long as the tree is. Returns -1 for a root of another kind or after a standard
// exception, otherwise 0.
int32_t TCreateViewSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  TLz_CreateViewSqlStatement* raw = RawCreateView();
  if (raw == nullptr) return -1;
  SetOwnstmt(Parent);
  try {
    // Cleared at the start so that a view without a query node, or an exception further down, does
    // not leave the query of an earlier run in place.
    Query = nullptr;
    OrReplace = raw->OrReplace;
    ForceKind = raw->ForceKind;
    ViewOptions = raw->ViewOptionsNode;
    ViewName = raw->ViewName;
    if (ViewName != nullptr) ViewName->Analyze(this, raw, 43);
    ColumnAliases = raw->ColumnAliasList;
    // AliasClause is set only if the node in this place is an Oracle alias clause. A node of
    // another kind is not analyzed here, but FirstViewClause still finds it for the text, the walk
    // and the layout.
    AliasClause = nullptr;
    if (raw->ViewClause23 != nullptr && raw->ViewClause23->NodeKind == nkOracleViewAliasClause) {
      AliasClause = raw->ViewClause23;
      AnalyzeClause(AliasClause, this);
    }
    CheckOption = raw->CheckOption;
    ConstraintName = raw->ConstraintName;
    if (raw->Query != nullptr) {
      auto* query = new TSelectSqlStatement(DbVendor);
      // The query becomes a child and takes over the column events before its own analysis, so
      // that both are in place when its columns are read.
      AddChildStatement(query);
      query->ParseTreeRoot = raw->Query;
      query->InheritColumnEvents(this);
      Query = query;
      // The result is not looked at: a view whose query could not be analyzed still counts as
      // parsed itself.
      query->Analyze(this);
    }
    Parsed = true;
  } catch (const std::exception&) {
    return -1;
  }
  return 0;
}

namespace {

// Picks one clause at most, in the order 23, 24, 25; with 24 and 25 both set only 24 is used.
// RebuildText, Iterate and LayoutChildren all choose through this function and so always mean the
// same clause.
TLz_Node* FirstViewClause(TLz_CreateViewSqlStatement* Raw) {
  if (Raw == nullptr) return nullptr;
  if (Raw->ViewClause23 != nullptr) return Raw->ViewClause23;
  return Raw->ViewClause24 != nullptr ? Raw->ViewClause24 : Raw->ViewClause25;
}

}  // namespace

void TCreateViewSqlStatement::RebuildText() {
  if (!Parsed) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  TLz_CreateViewSqlStatement* raw = RawCreateView();
  // SQL Server's ALTER VIEW keeps its first word.
  TSourceToken* first = KeywordAt(raw, 0);
  // Only ALTER is taken over from the source, in the spelling found there. Any other first word,
  // or none at all, becomes "create".
  WideString text = first != nullptr && SameTextInvariant(first->GetTokenText().View(), u"alter")
                        ? ItemText(first)
                        : WideString(u"create");
  if (OrReplace) text += u" or replace";
  // ForceKind 1 is FORCE and 2 is NOFORCE; with any other value neither word is written.
  if (ForceKind == 1) text += u" force";
  if (ForceKind == 2) text += u" noforce";
  if (auto* options = dynamic_cast<TLz_DummyNode*>(ViewOptions)) {
    for (TLzVisitedAbs* slot : {options->Slot(1), options->Slot(2), options->Slot(3)}) {
      text += u' ';
      text += ItemText(slot);
    }
  }
  TSourceToken* viewWord = KeywordAt(raw, 1);
  text += u' ';
  // The source spelling of the word is kept where there is one, and "view" is the fallback.
  text += viewWord != nullptr ? ItemText(viewWord) : WideString(u"view");
  text += u' ';
  if (ViewName != nullptr) text += ViewName->GetAsText();
  if (ColumnAliases != nullptr) {
    text += LineBreak;
    text += u'(';
    // Aliases are trimmed and joined by bare commas, so a and b come out as "(a,b)" on a line of
    // their own.
    for (int32_t i = 0; i < ColumnAliases->Count(); ++i) {
      if (i > 0) text += u',';
      text += TrimText(ItemText(ColumnAliases->GetItem(i)));
    }
    text += u')';
  }
  if (TLz_Node* clause = FirstViewClause(raw)) {
    text += LineBreak;
    text += clause->GetAsText();
  }
  if (raw != nullptr && raw->ViewAttribute != nullptr) {
    EnsureLineBreakInPlace(text);
    text += raw->ViewAttribute->GetAsText();
  }
  text += u" as";
  text += LineBreak;
  text += QueryText(this, Query);
  // CheckOption is the index. Entry 0 is only there to make the numbers fit: the range test that
  // follows lets 1 to 4 through, so 0 or a larger value writes nothing and never reaches the
  // array.
  static constexpr const char16_t* kCheckOptions[] = {
      u"", u" with read only", u" with check option", u" with cascaded check option",
      u" with Local check option"};
  if (CheckOption >= 1 && CheckOption <= 4) {
    text += LineBreak;
    text += kCheckOptions[CheckOption];
  }
  if (!ConstraintName.empty()) text += u" constraint " + ConstraintName;
  if (DelimiterToken != nullptr) text += PlainTextOf(DelimiterToken);
  RebuiltText() = std::move(text);
}

WideString TCreateViewSqlStatement::GetAsXml() {
  if (!Parsed) return TCustomSqlStatement::GetAsXml();
  WideString xml = u"<createviewstmt orreplace=\"";
  xml += OrReplace ? u"true" : u"false";
  // ForceKind and CheckOption go out as the numbers by which RebuildText chooses its words, so a
  // reader of the XML has to know that numbering.
  xml += u"\" force=\"" + Utf8ToWide(std::to_string(ForceKind)) + u"\" checkoption=\"" +
         Utf8ToWide(std::to_string(CheckOption)) + u"\">";
  if (ViewName != nullptr) xml += NameXml(u"viewname", ViewName->GetAsText());
  if (ColumnAliases != nullptr) {
    xml += u"<columnaliases>";
    for (int32_t i = 0; i < ColumnAliases->Count(); ++i)
      xml += NameXml(u"alias", TrimText(ItemText(ColumnAliases->GetItem(i))));
    xml += u"</columnaliases>";
  }
  // Already markup, so it goes in without escaping, unlike the names above.
  if (Query != nullptr) xml += Query->GetAsXml();
  xml += u"</createviewstmt>";
  return xml;
}

void TCreateViewSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  if (!Parsed) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  TLz_CreateViewSqlStatement* raw = RawCreateView();
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (raw != nullptr) {
      WalkItem(KeywordAt(raw, 0), Visitor);
      // With five keywords the last two are words that stand directly after the first one in the
      // source. The visiting order is then 0, 3, 4, 1, 2, with the force word and the view options
      // coming before 1.
      if (KeywordCount(raw) == 5) WalkKeywords(raw, 3, 2, Visitor);
      WalkItem(raw->ForceToken, Visitor);
      WalkSlots(raw->ViewOptionsNode, Visitor);
      WalkItem(KeywordAt(raw, 1), Visitor);
    }
    WalkItem(ViewName, Visitor);
    if (ColumnAliases != nullptr) {
      // The parentheses are keywords of a separate alias node, 0 opening and 1 closing, and not
      // part of the list. They are therefore visited around it by hand.
      if (raw != nullptr) WalkItem(KeywordAt(raw->ColumnAliasNode, 0), Visitor);
      IterateNodeList(ColumnAliases, Visitor, true);
      if (raw != nullptr) WalkItem(KeywordAt(raw->ColumnAliasNode, 1), Visitor);
    }
    WalkItem(FirstViewClause(raw), Visitor);
    if (raw != nullptr) {
      WalkItem(raw->ViewAttribute, Visitor);
      WalkItem(KeywordAt(raw, 2), Visitor);
    }
    WalkItem(Query, Visitor);
    if (CheckOption != 0 && raw != nullptr) {
      // The forms of the clause differ in length, so the number of words is asked of the node and
      // not fixed here.
      WalkKeywords(raw->CheckOptionClause, 0, KeywordCount(raw->CheckOptionClause), Visitor);
    }
    WalkItem(DelimiterToken, Visitor);
    Visitor->PostVisit(this);
  });
}

void TCreateViewSqlStatement::MarkLineBreaks() {
  TLz_CreateViewSqlStatement* raw = RawCreateView();
  if (raw == nullptr) return;
  // Keyword 2 is the AS before the query. It starts a line with no indent, as does the check
  // option after the query.
  BreakAt(KeywordAt(raw, 2), 0);
  if (CheckOption != 0) BreakAt(KeywordAt(raw->CheckOptionClause, 0), 0);
}

void TCreateViewSqlStatement::LayoutChildren() {
  TLz_CreateViewSqlStatement* raw = RawCreateView();
  if (raw == nullptr) return;
  LayoutChild(FirstViewClause(raw), this, true, 0, nullptr);
  LayoutChild(raw->ViewAttribute, this, true, 0, nullptr);
  // The query is set one indent size deeper than the clauses above it, which start at 0.
  LayoutChild(Query, this, true, FmtOpt()->IndentSize(), nullptr);
}

// ---- CREATE INDEX ---------------------------------------------------------------------------

TCreateIndexSqlStatement::TCreateIndexSqlStatement(TDbVendor Vendor)
    : TCustomSqlStatement(Vendor), Joins(std::make_unique<TLzJoinList>(false)) {
  SqlStatementType = sstCreateIndex;
  // Made once and kept as the same object. Analyze and ResetAnalysis only reset it, which is why
  // the methods here use it without a null test.
  IndexTable = new TLzTable(this);
}

TCreateIndexSqlStatement::~TCreateIndexSqlStatement() = default;

TLz_CreateIndexSqlStatement* TCreateIndexSqlStatement::RawCreateIndex() const {
  return RawOf<TLz_CreateIndexSqlStatement>(ParseTreeRoot, nkCreateIndexStmt);
}

WideString TCreateIndexSqlStatement::GetName() const {
  return IndexName != nullptr ? IndexName->GetAsText() : WideString();
}

void TCreateIndexSqlStatement::ResetAnalysis() {
  // Both objects are emptied and stay in place for the next analysis.
  IndexTable->Reset();
  Joins->Clear();
  TCustomSqlStatement::ResetAnalysis();
}

// Returns -1 with nothing changed if the root is not a CREATE INDEX. Tables, fields and joins are
// each cleared before they are filled, so a second run replaces the first result and does not add
// to it.
int32_t TCreateIndexSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  TLz_CreateIndexSqlStatement* raw = RawCreateIndex();
  if (raw == nullptr) return -1;
  SetOwnstmt(Parent);
  try {
    IndexKinds = 0;
    // IndexKinds is a set of bits in which kind n sets bit n: kind 1 gives 2 and kind 3 gives 8. A
    // kind of 8 or more has no place in eight bits and sets nothing.
    if (raw->IndexKind < 8) IndexKinds |= static_cast<uint8_t>(1u << raw->IndexKind);
    if (raw->ClusteredToken != nullptr) {
      // One token field serves for both words, so its text has to tell them apart. The bit found
      // here is added to the one from the raw kind, and the set can then hold two.
      const WideStringView word = raw->ClusteredToken->GetTokenText().View();
      if (SameTextInvariant(word, u"CLUSTERED")) IndexKinds |= 1u << kIndexKindClustered;
      if (SameTextInvariant(word, u"NONCLUSTERED")) IndexKinds |= 1u << kIndexKindNonClustered;
    }
    IndexName = raw->IndexName;
    IndexTable->Reset();
    IndexTable->DbVendor = DbVendor;
    IndexTable->Kind = kTableName;
    IndexTable->NameAttr = raw->TableName;
    IndexTable->SourceNode = raw->TableName;
    GetTables()->Clear();
    // The index and its table are objects the statement names, and the
    // indexed columns are the table's: the table is the statement's only
    // one, so that a column finds it as its owner.
    if (auto* name = NodeCast<TLz_Attr>(raw->IndexName)) name->Analyze(this, raw, kIndexNameLocation);
    if (raw->TableName != nullptr) {
      raw->TableName->Analyze(this, IndexTable, kIndexTableLocation);
      GetTables()->Add(IndexTable);
    }
    GetFields()->Clear();
    if (raw->ColumnList != nullptr) {
      for (int32_t i = 0; i < raw->ColumnList->Count(); ++i) {
        auto* item = NodeCast<TLz_DummyNode>(raw->ColumnList->GetItem(i));
        // An item without an expression in Node1 offers nothing to build a field from and is
        // passed over, so the field list can be shorter than the column list.
        if (item == nullptr || item->Node1 == nullptr) continue;
        auto* field = new TLzField(this);
        // OrderWordOf later finds the ASC or DESC word by comparing this pointer with the Node1 of
        // each item, so it has to stay exactly that node.
        field->SourceNode = item->Node1;
        // The comma is kept on the item around the column and not on the column itself, so it has
        // to be carried over to the field.
        field->SetSeparatorToken(item->SeparatorToken());
        BuildFieldFromSelectItem(this, item->Node1, field);
        AddField(field);
      }
    }
    AnalyzeClause(raw->OracleIndexOption, this);
    Joins->Clear();
    if (raw->JoinTableRef != nullptr) {
      // A null from ReadJoin adds no entry, so the loops over Joins can use each one without a
      // test.
      if (TLzJoin* join = ReadJoin(this, raw->JoinTableRef)) Joins->Add(join);
    }
    Parsed = true;
  } catch (const std::exception&) {
    return -1;
  }
  return 0;
}

namespace {

// The ASC or DESC word of the raw column item a field was read from.
TSourceToken* OrderWordOf(TLz_CreateIndexSqlStatement* Raw, TLzField* Field) {
  // Items are matched by node and not by position, because Analyze may have passed over some and
  // the positions then differ. For "(a, b desc)" the field of b leads to the second item, whose
  // slot 1 holds the word. Null means that no order was written.
  if (Raw == nullptr || Raw->ColumnList == nullptr) return nullptr;
  for (int32_t i = 0; i < Raw->ColumnList->Count(); ++i) {
    auto* item = NodeCast<TLz_DummyNode>(Raw->ColumnList->GetItem(i));
    if (item != nullptr && item->Node1 == Field->SourceNode)
      return dynamic_cast<TSourceToken*>(item->Slot(1));
  }
  return nullptr;
}

}  // namespace

void TCreateIndexSqlStatement::RebuildText() {
  if (!Parsed) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  TLz_CreateIndexSqlStatement* raw = RawCreateIndex();
  WideString text = u"create";
  if (raw != nullptr) {
    // UNIQUE and the clustered word keep the spelling of the source, while the fixed words of the
    // statement are written in lower case.
    if (raw->UniqueToken != nullptr) text += u" " + ItemText(raw->UniqueToken);
    if (raw->ClusteredToken != nullptr) text += u" " + ItemText(raw->ClusteredToken);
    if (raw->JoinToken != nullptr) text += u" join ";
  }
  text += u" index ";
  if (IndexName != nullptr) text += IndexName->GetAsText();
  if (raw != nullptr && raw->QualifierNode != nullptr) {
    text += u' ';
    for (TLzVisitedAbs* slot :
         {raw->QualifierNode->Slot(1), raw->QualifierNode->Slot(2), raw->QualifierNode->Slot(3)})
      text += ItemText(slot);
  }
  // IndexTable always exists, even with no table read, so the ON token is what decides whether the
  // table is written.
  if (raw != nullptr && raw->OnToken != nullptr) text += u" on " + IndexTable->GetAsText();
  if (raw != nullptr && raw->ForToken != nullptr) text += u" for ";
  TLzFieldList* fields = GetFields();
  if (fields->Count() > 0) {
    // Each column has a line of its own, with its order word behind it. For "(a, b desc)" the text
    // is the opening parenthesis, a break, "a,", a break and "b desc)".
    WideString columns;
    for (int32_t i = 0; i < fields->Count(); ++i) {
      TLzField* field = fields->GetField(i);
      if (i > 0) columns += u"," + WideString(LineBreak);
      columns += field->GetAsText();
      if (TSourceToken* order = OrderWordOf(raw, field)) columns += u" " + ItemText(order);
    }
    text += u"(" + WideString(LineBreak) + columns + u")";
  }
  if (raw != nullptr) {
    // Both options can be present, and each then starts a new line, IndexOption first. The cast
    // gives the braced list one element type, which the loop needs to compile.
    for (TLz_Node* option : {static_cast<TLz_Node*>(raw->IndexOption), raw->OracleIndexOption}) {
      if (option == nullptr) continue;
      EnsureLineBreakInPlace(text);
      text += option->GetAsText();
    }
    if (raw->JoinTableRef != nullptr) {
      text += u' ';
      // The separator between two joins belongs to the second one, so it is read from i + 1. A
      // comma stands in where that join has none: J1 and J2 give "J1,J2".
      for (int32_t i = 0; i < Joins->GetCount(); ++i) {
        text += Joins->GetJoin(i)->GetAsText();
        if (i + 1 < Joins->GetCount()) {
          TSourceToken* sep = Joins->GetJoin(i + 1)->SeparatorToken();
          text += sep != nullptr ? ItemText(sep) : WideString(u",");
        }
      }
    }
  }
  if (DelimiterToken != nullptr) text += PlainTextOf(DelimiterToken);
  RebuiltText() = std::move(text);
}

WideString TCreateIndexSqlStatement::GetAsXml() {
  if (!Parsed) return TCustomSqlStatement::GetAsXml();
  // The whole bit set is written as one decimal number, so bits 1 and 3 together appear as 10.
  WideString xml = u"<createindexstmt kinds=\"" + Utf8ToWide(std::to_string(IndexKinds)) + u"\">";
  if (IndexName != nullptr) xml += NameXml(u"indexname", TrimText(IndexName->GetAsText()));
  xml += IndexTable->GetAsXml();
  TLz_CreateIndexSqlStatement* raw = RawCreateIndex();
  TLzFieldList* fields = GetFields();
  if (fields->Count() > 0) {
    xml += u"<indexcolumns>";
    for (int32_t i = 0; i < fields->Count(); ++i) {
      TLzField* field = fields->GetField(i);
      xml += u"<indexcolumn";
      // The order attribute is left out if the column has neither ASC nor DESC; its absence does
      // not mean ASC was written.
      if (TSourceToken* order = OrderWordOf(raw, field))
        xml += u" order=\"" + XmlEscape(ItemText(order)) + u"\"";
      xml += u">" + XmlEscape(field->GetAsText()) + u"</indexcolumn>";
    }
    xml += u"</indexcolumns>";
  }
  if (Joins->GetCount() > 0) xml += Joins->GetAsXml();
  xml += u"</createindexstmt>";
  return xml;
}

void TCreateIndexSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  if (!Parsed) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  TLz_CreateIndexSqlStatement* raw = RawCreateIndex();
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (raw != nullptr) {
      WalkItem(raw->CreateToken, Visitor);
      WalkItem(raw->UniqueToken, Visitor);
      WalkItem(raw->ClusteredToken, Visitor);
      WalkItem(raw->JoinToken, Visitor);
      WalkItem(raw->IndexToken, Visitor);
      WalkItem(IndexName, Visitor);
      WalkSlots(raw->QualifierNode, Visitor);
      WalkItem(raw->OnToken, Visitor);
      WalkItem(raw->TableName, Visitor);
      WalkItem(raw->ForToken, Visitor);
      if (raw->ColumnList != nullptr) {
        WalkItem(raw->LeftParen, Visitor);
        // Goes over the raw items and not over the fields, because the separator and the order
        // word belong to the items. Each item is visited as separator, column, order word, and the
        // first one without a separator.
        for (int32_t i = 0; i < raw->ColumnList->Count(); ++i) {
          auto* item = NodeCast<TLz_DummyNode>(raw->ColumnList->GetItem(i));
          if (item == nullptr) continue;
          if (i > 0) WalkItem(item->SeparatorToken(), Visitor);
          WalkItem(item->Node1, Visitor);
          if (item->Slot(1) != nullptr) item->Slot(1)->Iterate(Visitor);
        }
        WalkItem(raw->RightParen, Visitor);
      }
      WalkItem(raw->IndexOption, Visitor);
      WalkItem(raw->OracleIndexOption, Visitor);
      if (raw->JoinTableRef != nullptr) Joins->Iterate(Visitor);
    }
    WalkItem(DelimiterToken, Visitor);
    Visitor->PostVisit(this);
  });
}

void TCreateIndexSqlStatement::MarkLineBreaks() {
  TLz_CreateIndexSqlStatement* raw = RawCreateIndex();
  if (raw == nullptr) return;
  const int32_t indent = FmtOpt()->IndentSize();
  BreakAt(raw->OnToken, indent);
  // One option at most gets the break: IndexOption if there is one, otherwise the Oracle option.
  TLz_Node* firstOption = raw->IndexOption != nullptr ? static_cast<TLz_Node*>(raw->IndexOption)
                                                      : raw->OracleIndexOption;
  BreakAt(FirstTokenOf(firstOption), indent);
}

void TCreateIndexSqlStatement::LayoutChildren() {
  TLz_CreateIndexSqlStatement* raw = RawCreateIndex();
  if (raw == nullptr || raw->ColumnList == nullptr) return;
  // These two mark the range from the first usable column to the last. Every column is laid out by
  // itself first, and the range is then moved in one call.
  TSourceToken* first = nullptr;
  TSourceToken* last = nullptr;
  for (int32_t i = 0; i < raw->ColumnList->Count(); ++i) {
    auto* item = NodeCast<TLz_DummyNode>(raw->ColumnList->GetItem(i));
    if (item == nullptr || item->Node1 == nullptr) continue;
    LayoutChild(item->Node1, this, false, 0, nullptr);
    if (first == nullptr) first = item->StartToken();
    last = item->EndToken();
  }
  // A list without a usable item leaves first null, and there is nothing to indent.
  if (first != nullptr) IndentTokens(first, last, true, FmtOpt()->IndentSize(), 0, false);
  LayoutChild(raw->IndexOption, this, true, 0, nullptr);
}

// ---- DROP TABLE -----------------------------------------------------------------------------

TDropTableSqlStatement::TDropTableSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  SqlStatementType = sstDropTable;
}

TDropTableSqlStatement::~TDropTableSqlStatement() = default;

TLz_DropTableStmt* TDropTableSqlStatement::RawDropTable() const {
  return RawOf<TLz_DropTableStmt>(ParseTreeRoot, nkDropTableStmt);
}

WideString TDropTableSqlStatement::GetName() const {
  return NameNode != nullptr ? NameNode->GetAsText() : WideString();
}

WideString TDropTableSqlStatement::GetAsText() {
  // A replacement text takes precedence over everything else. Without one the call names TLz_Node
  // directly, so any version in TCustomSqlStatement is bypassed.
  if (!GetReplacementText().empty()) return GetReplacementText();
  return TLz_Node::GetAsText();
}

int32_t TDropTableSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  TLz_DropTableStmt* raw = RawDropTable();
  if (raw == nullptr) return -1;
  SetOwnstmt(Parent);
  try {
    TemporaryKind = raw->TemporaryKind;
    IfExists = raw->IfExistsNode != nullptr;
    // Both flags are cleared first, as the block below runs only if the source has such a word; a
    // second analysis would otherwise keep the old answer.
    Restrict = false;
    Cascade = false;
    if (TLz_Node* rc = raw->RestrictOrCascade) {
      TSourceToken* word = KeywordAt(rc, 0);
      // The first keyword of the node tells which of the two words it is. A missing keyword gives
      // an empty view, which matches neither, and both flags stay false.
      const WideStringView text = word != nullptr ? word->GetTokenText().View() : WideStringView();
      Restrict = SameTextInvariant(text, u"restrict");
      Cascade = SameTextInvariant(text, u"cascade");
    }
    GetTables()->Clear();
    // Shared by the MySQL list and the single name so that both end in the same kind of table
    // entry. The name is used at once and must not be null; both callers test for that.
    auto addTable = [&](TLz_Attr* name) {
      auto* table = new TLzTable(this);
      table->DbVendor = DbVendor;
      table->Kind = kTableName;
      table->NameAttr = name;
      table->SourceNode = name;
      name->Analyze(this, table, 8);
      GetTables()->Add(table);
    };
    // The MySQL list can name several tables. A MySQL statement without a list, and every other
    // vendor, uses the single TableName.
    if (DbVendor == DbVMysql && raw->TableNameList != nullptr) {
      for (int32_t i = 0; i < raw->TableNameList->Count(); ++i) {
        auto* token = AsToken(raw->TableNameList->GetItem(i));
        if (token == nullptr) continue;
        // The name is made here, so the statement frees it.
        auto* name = new TLz_Attr(this);
        name->relname = token;
        // The comma is recorded on the bare token in the list. Iterate looks for it on the table's
        // name, so it has to be moved over.
        name->SetSeparatorToken(token->Extra().SeparatorToken);
        addTable(name);
      }
    } else if (raw->TableName != nullptr) {
      addTable(raw->TableName);
    }
    Parsed = true;
  } catch (const std::exception&) {
    // Clearing the flag sends text, XML and walk back to the base class, so a half-filled table
    // list is not written.
    Parsed = false;
    return -1;
  }
  return 0;
}

void TDropTableSqlStatement::RebuildText() {
  if (!Parsed) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  TLz_DropTableStmt* raw = RawDropTable();
  WideString text = u"drop ";
  // Entry 0 is empty, so a kind out of range gives a plain "drop table ".
  text += kTemporaryWords[TemporaryKind <= tkGlobalTemp ? TemporaryKind : 0];
  text += u"table ";
  if (IfExists) text += u"if exists ";
  TLzTableList* tables = GetTables();
  for (int32_t i = 0; i < tables->Count(); ++i) {
    if (i > 0) text += u',';
    text += tables->GetItem(i)->GetAsText();
  }
  // MySQL is written from the two flags, the other vendors from the raw tokens. The one CASCADE
  // token there stands for both words: with a PURGE token as well, the text ends in "cascade
  // constraints purge".
  if (DbVendor == DbVMysql) {
    if (Restrict) text += u" restrict";
    if (Cascade) text += u" cascade";
  } else if (raw != nullptr) {
    if (raw->CascadeToken != nullptr) text += u" cascade constraints";
    if (raw->PurgeToken != nullptr) text += u" purge";
  }
  if (DelimiterToken != nullptr) text += PlainTextOf(DelimiterToken);
  RebuiltText() = std::move(text);
}

WideString TDropTableSqlStatement::GetAsXml() {
  if (!Parsed) return TCustomSqlStatement::GetAsXml();
  TLz_DropTableStmt* raw = RawDropTable();
  WideString xml = u"<droptablestmt temporarykind=\"" + Utf8ToWide(std::to_string(TemporaryKind)) +
                   u"\" ifexists=\"" + (IfExists ? u"true" : u"false") + u"\"";
  // These attributes appear only when true, so a reader has to take a missing one as false.
  // RESTRICT and CASCADE have attributes of their own, apart from CASCADE CONSTRAINTS.
  if (raw != nullptr && raw->CascadeToken != nullptr) xml += u" cascadeconstraints=\"true\"";
  if (raw != nullptr && raw->PurgeToken != nullptr) xml += u" purge=\"true\"";
  if (Restrict) xml += u" restrict=\"true\"";
  if (Cascade) xml += u" cascade=\"true\"";
  xml += u">";
  TLzTableList* tables = GetTables();
  for (int32_t i = 0; i < tables->Count(); ++i) xml += tables->GetItem(i)->GetAsXml();
  xml += u"</droptablestmt>";
  return xml;
}

void TDropTableSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  if (!Parsed) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  TLz_DropTableStmt* raw = RawDropTable();
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (raw != nullptr) {
      WalkItem(KeywordAt(raw, 0), Visitor);
      WalkSlots(raw->TemporaryWordNode, Visitor);
      WalkItem(KeywordAt(raw, 1), Visitor);
      WalkKeywords(raw->IfExistsNode, 0, 2, Visitor);
    }
    TLzTableList* tables = GetTables();
    for (int32_t i = 0; i < tables->Count(); ++i) {
      TLzTable* table = tables->GetItem(i);
      // The comma in front of table i belongs to the name of that table, so it is visited just
      // before it; the first table has none to visit.
      if (i > 0 && table->NameAttr != nullptr) WalkItem(table->NameAttr->SeparatorToken(), Visitor);
      table->Iterate(Visitor);
    }
    if (raw != nullptr) {
      WalkItem(raw->RestrictOrCascade, Visitor);
      WalkItem(raw->CascadeToken, Visitor);
      WalkItem(raw->ConstraintsToken, Visitor);
      WalkItem(raw->PurgeToken, Visitor);
    }
    WalkItem(DelimiterToken, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- DROP VIEW and DROP INDEX -----------------------------------------------------------------

TDropViewSqlStatement::TDropViewSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  SqlStatementType = sstDropView;
}

TDropViewSqlStatement::~TDropViewSqlStatement() = default;

WideString TDropViewSqlStatement::GetName() const {
  return ViewNameNode != nullptr ? ViewNameNode->GetAsText() : WideString();
}

// The pointer leads into the parse tree and must not outlast it. ViewNameText is a string of the
// statement's own and does not depend on the tree.
void TDropViewSqlStatement::ResetAnalysis() {
  ViewNameNode = nullptr;
  TCustomSqlStatement::ResetAnalysis();
}

int32_t TDropViewSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  auto* raw = RawOf<TLz_DropViewSqlStatement>(ParseTreeRoot, nkDropViewStmt);
  if (raw == nullptr) return -1;
  SetOwnstmt(Parent);
  try {
    ViewNameNode = raw->ViewName;
    // The text and the XML are written from this copy, while GetName reads the node. Changing the
    // copy therefore changes the output but not the result of GetName.
    ViewNameText = ViewNameNode != nullptr ? ViewNameNode->GetAsText() : WideString();
    CascadeConstraints = raw->OptionFlag;
    Parsed = true;
  } catch (const std::exception&) {
    return -1;
  }
  return 0;
}

void TDropViewSqlStatement::RebuildText() {
  if (!Parsed) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  // The text is built from members only, without the raw node: name v with the flag set gives
  // "drop view v cascade constraints".
  WideString text = u"drop view " + ViewNameText;
  if (CascadeConstraints) text += u" cascade constraints";
  if (DelimiterToken != nullptr) text += PlainTextOf(DelimiterToken);
  RebuiltText() = std::move(text);
}

WideString TDropViewSqlStatement::GetAsXml() {
  if (!Parsed) return TCustomSqlStatement::GetAsXml();
  // The explicit WideString is needed because the conditional yields a plain character pointer,
  // and two such pointers cannot be added with a plus sign.
  return u"<dropviewstmt cascadeconstraints=\"" +
         WideString(CascadeConstraints ? u"true" : u"false") + u"\">" +
         NameXml(u"viewname", ViewNameText) + u"</dropviewstmt>";
}

void TDropViewSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  if (!Parsed) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  auto* raw = RawOf<TLz_DropViewSqlStatement>(ParseTreeRoot, nkDropViewStmt);
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    WalkKeywords(raw, 0, 2, Visitor);
    WalkItem(ViewNameNode, Visitor);
    // Keywords 0 and 1 come before the name, 2 and 3 are the two words of the option after it. The
    // raw flag is tested here and not CascadeConstraints, since only words present in the source
    // can be visited.
    if (raw != nullptr && raw->OptionFlag) WalkKeywords(raw, 2, 2, Visitor);
    WalkItem(DelimiterToken, Visitor);
    Visitor->PostVisit(this);
  });
}

TDropIndexSqlStatement::TDropIndexSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  SqlStatementType = sstDropIndex;
}

TDropIndexSqlStatement::~TDropIndexSqlStatement() = default;

WideString TDropIndexSqlStatement::GetName() const {
  return IndexNameNode != nullptr ? IndexNameNode->GetAsText() : WideString();
}

// As with DROP VIEW, only the pointer into the parse tree has to go; IndexNameText is a separate
// string that the next analysis replaces.
void TDropIndexSqlStatement::ResetAnalysis() {
  IndexNameNode = nullptr;
  TCustomSqlStatement::ResetAnalysis();
}

// Works like the analysis of DROP VIEW, but here the raw option flag stands for FORCE. It returns
// -1 for a root of another kind or after a standard exception.
int32_t TDropIndexSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  auto* raw = RawOf<TLz_DropIndexSqlStatement>(ParseTreeRoot, nkDropIndexStmt);
  if (raw == nullptr) return -1;
  SetOwnstmt(Parent);
  try {
    IndexNameNode = raw->IndexName;
    // This copy feeds RebuildText and GetAsXml, so both keep working from it without going back to
    // the node.
    IndexNameText = IndexNameNode != nullptr ? IndexNameNode->GetAsText() : WideString();
    Force = raw->OptionFlag;
    Parsed = true;
  } catch (const std::exception&) {
    return -1;
  }
  return 0;
}

void TDropIndexSqlStatement::RebuildText() {
  if (!Parsed) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  // Name i with Force set gives "drop index i force"; the delimiter, if there is one, follows
  // directly.
  WideString text = u"drop index " + IndexNameText;
  if (Force) text += u" force";
  if (DelimiterToken != nullptr) text += PlainTextOf(DelimiterToken);
  RebuiltText() = std::move(text);
}

WideString TDropIndexSqlStatement::GetAsXml() {
  if (!Parsed) return TCustomSqlStatement::GetAsXml();
  return u"<dropindexstmt force=\"" + WideString(Force ? u"true" : u"false") + u"\">" +
         NameXml(u"indexname", IndexNameText) + u"</dropindexstmt>";
}

void TDropIndexSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  if (!Parsed) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  auto* raw = RawOf<TLz_DropIndexSqlStatement>(ParseTreeRoot, nkDropIndexStmt);
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    WalkKeywords(raw, 0, 2, Visitor);
    WalkItem(IndexNameNode, Visitor);
    // FORCE is a single word, so one keyword is visited where DROP VIEW visits two. Setting Force
    // by hand changes the text but adds nothing to the walk.
    if (raw != nullptr && raw->OptionFlag) WalkItem(KeywordAt(raw, 2), Visitor);
    WalkItem(DelimiterToken, Visitor);
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
