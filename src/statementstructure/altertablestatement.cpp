// The ALTER TABLE statement: its analysis, rebuilt text (one action a line),
// walk and layout.
#include <exception>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/rawnodes.h"
#include "statementstructure/altertable.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/lzclausemodel.h"

namespace lz {

// The target table exists from construction, so a statement built by hand has one to fill before
// any analysis; Analyze creates another only when it finds the pointer null.
TAlterTableStatement::TAlterTableStatement(TDbVendor Vendor)
    : TCustomSqlStatement(Vendor), Options(std::make_unique<TLzAlterTableOptionList>(false)) {
  SqlStatementType = sstAlterTable;
  TargetTable = new TLzTable(this);
}

TAlterTableStatement::~TAlterTableStatement() { Options->Clear(); }

// Gives null both for a statement without a tree and for a root of another kind. A hand-built
// statement may have no raw tree, so callers test the result.
TLz_alterTableStmt* TAlterTableStatement::RawAlterTable() const {
  return ParseTreeRoot != nullptr && ParseTreeRoot->NodeKind == nkAlterTableStmt
             ? static_cast<TLz_alterTableStmt*>(ParseTreeRoot)
             : nullptr;
}

void TAlterTableStatement::ResetAnalysis() {
  Options->Clear();
  TCustomSqlStatement::ResetAnalysis();
}

// Takes over the item pointers, not the list object, so later changes to Value's list do not reach
// Options. Clear runs before the copy, so Value has to be a different list from Options; null just
// leaves the statement without options.
void TAlterTableStatement::SetOptions(TLzAlterTableOptionList* Value) {
  Options->Clear();
  if (Value == nullptr) return;
  for (int32_t i = 0; i < Value->Count(); ++i) Options->Add(Value->GetItem(i));
}

// Returns 0 on success and -1 when the root is no ALTER TABLE node or a standard exception ends
// the analysis.
int32_t TAlterTableStatement::Analyze(TCustomSqlStatement* /*Parent*/) {
  TLz_alterTableStmt* raw = RawAlterTable();
  if (raw == nullptr) return -1;
  try {
    // A parsed ALTER IGNORE TABLE keeps its IGNORE in the rebuilt text.
    if (raw->IgnoreToken != nullptr) Ignore = true;
    // A repeated analysis would otherwise list every option twice.
    Options->Clear();
    if (TargetTable == nullptr) TargetTable = new TLzTable(this);
    TargetTable->Kind = kTableName;
    TargetTable->NameAttr = raw->TableName;
    if (raw->TableName != nullptr) raw->TableName->Analyze(this, TargetTable, 18);
    if (raw->OptionList != nullptr) {
      for (int32_t i = 0; i < raw->OptionList->Count(); ++i) {
        auto* option = NodeCast<TLzAlterTableOption>(raw->OptionList->GetItem(i));
        // Raw items of another node type are dropped, so Options can be shorter than the raw list.
        if (option == nullptr) continue;
        option->Analyze(this);
        Options->Add(option);
      }
    }
  } catch (const std::exception&) {
    return -1;
  }
  // Set only after every option went through. A first analysis that throws leaves it unset, and
  // KeepsOwnTokens then sends RebuildText and Iterate to the base class.
  Parsed = true;
  return 0;
}

WideString TAlterTableStatement::GetTableText() {
  return TargetTable != nullptr ? TargetTable->GetAsText() : WideString();
}

// A statement the grammar failed on keeps its own tokens; one built by hand
// has none and writes its model.
bool TAlterTableStatement::KeepsOwnTokens() const { return !Parsed && SourceTokens->Count() > 0; }

void TAlterTableStatement::RebuildText() {
  if (KeepsOwnTokens()) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  WideString text = u"alter";
  if (Ignore) text += u" ignore";
  text += u" table ";
  text += GetTableText();
  for (int32_t i = 0; i < Options->Count(); ++i) {
    TLzAlterTableOption* option = Options->GetItem(i);
    text += u' ';
    text += option->GetAsText();
    // A separator belongs to the option after it, so it is read from the next option but written
    // behind this one. Two MySQL options A and B without a separator token give " A,", a line
    // break, then " B"; other dialects get the line break alone. The last option gets neither.
    if (i + 1 < Options->Count()) {
      TLzAlterTableOption* next = Options->GetItem(i + 1);
      if (next->SeparatorToken() != nullptr) {
        text += next->SeparatorToken()->GetTokenText().View();
      } else if (DbVendor == DbVMysql) {
        text += u',';
      }
      text += LineBreak;
    }
  }
  TLz_alterTableStmt* raw = RawAlterTable();
  if (DbVendor == DbVOracle) {
    // Text set on the statement wins over the parsed clause, which is written only when that text
    // is empty.
    if (!TrailingClauseText.empty()) {
      text += u' ';
      text += TrailingClauseText;
    } else if (raw != nullptr && raw->OracleTrailingClause != nullptr) {
      text += u' ';
      text += raw->OracleTrailingClause->GetAsText();
    }
  }
  if (DbVendor == DbVMysql && raw != nullptr && raw->MySQLTableOptionList != nullptr) {
    TLz_List* items = raw->MySQLTableOptionList;
    EnsureLineBreakInPlace(text);
    for (int32_t i = 0; i < items->Count(); ++i) {
      TLzVisitedAbs* item = items->GetItem(i);
      // The first table option has no separator before it; later ones write theirs, if present, at
      // the end of the previous line.
      if (i > 0) {
        if (TSourceToken* sep = ItemSeparator(item)) text += sep->GetTokenText().View();
        EnsureLineBreakInPlace(text);
      }
      text += ItemText(item);
    }
  }
  if (DelimiterToken != nullptr) text += dml::PlainTextOf(DelimiterToken);
  RebuiltText() = std::move(text);
}

// Visits the parts in the order RebuildText writes them. Without a raw tree the keywords and the
// table name are not visited, only the options and the delimiter.
void TAlterTableStatement::Iterate(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  if (KeepsOwnTokens()) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  TLz_alterTableStmt* raw = RawAlterTable();
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (raw != nullptr) {
      Walk(raw->AlterToken, Visitor);
      Walk(raw->IgnoreToken, Visitor);
      Walk(raw->TableToken, Visitor);
      Walk(raw->TableName, Visitor);
    }
    for (int32_t i = 0; i < Options->Count(); ++i) {
      TLzAlterTableOption* option = Options->GetItem(i);
      if (i > 0) {
        TSourceToken* sep = option->SeparatorToken();
        // MySQL options may carry their separator in a second place, which is asked only when the
        // first is empty.
        if (sep == nullptr && DbVendor == DbVMysql) sep = option->GetAltSeparatorToken();
        Walk(sep, Visitor);
      }
      option->Iterate(Visitor);
    }
    // Only the parsed clause can be walked; TrailingClauseText is plain text without nodes.
    if (raw != nullptr && DbVendor == DbVOracle) Walk(raw->OracleTrailingClause, Visitor);
    if (raw != nullptr && DbVendor == DbVMysql && raw->MySQLTableOptionList != nullptr) {
      TLz_List* items = raw->MySQLTableOptionList;
      for (int32_t i = 0; i < items->Count(); ++i) {
        if (i > 0) Walk(ItemSeparator(items->GetItem(i)), Visitor);
        Walk(items->GetItem(i), Visitor);
      }
    }
    Walk(DelimiterToken, Visitor);
    Visitor->PostVisit(this);
  });
}

void TAlterTableStatement::LayoutChildren() {
  // Read once, so all options are laid out with the same indent.
  const int32_t indent = FmtOpt()->IndentSize();
  for (int32_t i = 0; i < Options->Count(); ++i)
    Options->GetItem(i)->Layout(this, true, indent, 0, nullptr, 0);
}

}  // namespace lz
