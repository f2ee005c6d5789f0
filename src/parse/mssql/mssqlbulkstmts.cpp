/*
 * Analyzes the names in BULK INSERT, UPDATETEXT and TRUNCATE TABLE nodes, writes those statements
 * as text, marks line breaks for the first two, and writes out statements kept only as tokens.
 * AnalyzeRoot passes the names in a node on to their own analysis, with a number for the place the
 * name was met. Compose sends the parts to an emitter, while MarkLineBreaks and LayoutChildren set
 * breaks and indents on the source tokens themselves. Text and layout are thus separate paths over
 * the same node, so a change to a statement's line shape usually concerns both. Methods that read
 * a root cast it first and do no work for another class.
 */
#include "parse/mssql/mssqlbulkstmts.h"

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "statementstructure/dmlshared.h"

namespace lz {

// A root of the class's kind made by another class (a node whose kind was
// set by hand) is not read either: the kinds are told apart by class here.

namespace {
// Where a name is met: the target of BULK INSERT, the columns of
// UPDATETEXT and the table of TRUNCATE TABLE.
constexpr uint8_t kBulkInsertTableLocation = 67;
constexpr uint8_t kUpdateTextColumnLocation = 48;
constexpr uint8_t kTruncateTableLocation = 47;
}  // namespace

// ---- BULK INSERT ---------------------------------------------------------------------

void _TMssqlBulkInsertOption::Compose(TLzEmitter& E) {
  // One sequence serves the three option forms: a word alone has only the name, word = value also
  // has the next two tokens, and ORDER has the parentheses and the column list. The fields of a
  // form not written stay nil.
  E.Tok(OptionNameToken).BTok(EqualToken).BTok(OptionValueToken).BTok(LeftParenToken);
  if (OrderColumns != nullptr) {
    for (int32_t i = 0; i < OrderColumns->Count(); ++i) {
      auto* column = NodeCast<TLz_DummyNode>(OrderColumns->GetItem(i));
      if (column == nullptr) continue;
      // A column holds the comma that stands before it, so for ORDER (a, b) the comma comes from
      // b's node.
      if (i > 0) E.Tok(column->SeparatorToken());
      E.Item(column->Slot(1)).BItem(column->Slot(2));
    }
  }
  E.BTok(RightParenToken);
}

WideString _TMssqlBulkInsertOption::GetAsText() {
  return TLzEmitter::TextOf(false, [this](TLzEmitter& E) { Compose(E); });
}
WideString _TMssqlBulkInsertOption::GetPrettyText() {
  return TLzEmitter::TextOf(true, [this](TLzEmitter& E) { Compose(E); });
}
void _TMssqlBulkInsertOption::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // The walk runs through the same Compose as the text, so the visiting order cannot drift from
    // the written order.
    TLzEmitter::WalkOf(Visitor, [this](TLzEmitter& E) { Compose(E); });
    Visitor->PostVisit(this);
  });
}

int32_t TMssqlBulkInsert::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement*) {
  auto* b = dynamic_cast<_TMssqlBulkInsert*>(Root);
  if (b == nullptr) return -1;
  // The statement itself is the second argument here, where the other two statements pass the name
  // node.
  if (b->TableName != nullptr) b->TableName->Analyze(this, this, kBulkInsertTableLocation);
  return 0;
}

void TMssqlBulkInsert::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* b = dynamic_cast<_TMssqlBulkInsert*>(Root);
  if (b == nullptr) return;
  E.Tok(b->BulkToken).BTok(b->InsertToken).BNode(b->TableName);
  E.NewLine().Tok(b->FromToken).BTok(b->DataFileToken);
  // Without WITH the parentheses and the options are nil as well, so the statement ends at the
  // data file.
  if (b->WithToken == nullptr) return;
  E.NewLine().Tok(b->WithToken).BTok(b->LeftParenToken);
  // Each option after the first on a line of its own, under the first.
  E.IndentedParts(0, [&](TLzEmitter& Options) {
    for (int32_t i = 0; b->Options != nullptr && i < b->Options->Count(); ++i) {
      TLz_Node* option = AsNode(b->Options->GetItem(i));
      if (option == nullptr) continue;
      // The comma belongs to the option after it but is written before the break, so it ends the
      // previous option's line.
      if (i > 0 && option->SeparatorToken() != nullptr)
        Options.Tok(option->SeparatorToken()).NewLine();
      Options.Node(option);
    }
  });
  E.Tok(b->RightParenToken);
}

void TMssqlBulkInsert::MarkLineBreaks() {
  auto* b = dynamic_cast<_TMssqlBulkInsert*>(OwnRoot());
  if (b == nullptr) return;
  const int32_t indent = FmtOpt()->IndentSize();
  dml::BreakAt(b->FromToken, indent);
  if (b->WithToken == nullptr) return;
  dml::BreakAt(b->WithToken, indent);
  for (TSourceToken* paren : {b->LeftParenToken, b->RightParenToken}) {
    if (paren == nullptr) continue;
    // With an indent size of 2, FROM and WITH are given 2 and both parentheses 4; the break after
    // each parenthesis keeps it alone on its line.
    dml::BreakAt(paren, 2 * indent);
    paren->SetLineBreakAfter(1);
  }
}

void TMssqlBulkInsert::LayoutChildren() {
  auto* b = dynamic_cast<_TMssqlBulkInsert*>(OwnRoot());
  if (b == nullptr || b->WithToken == nullptr || b->Options == nullptr) return;
  // Measured from where the opening parenthesis stands: at column 4 with an indent size of 2, the
  // options go to column 6.
  const int32_t indent = TokenColumn(b->LeftParenToken, false) + FmtOpt()->IndentSize();
  for (int32_t i = 0; i < b->Options->Count(); ++i)
    dml::LayoutChild(AsNode(b->Options->GetItem(i)), this, true, indent, nullptr);
}

// ---- UPDATETEXT ----------------------------------------------------------------------

int32_t TMssqlUpdateText::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement*) {
  auto* u = dynamic_cast<_TMssqlUpdateText*>(Root);
  if (u == nullptr) return -1;
  if (u->DestColumnName != nullptr) u->DestColumnName->Analyze(this, u->DestColumnName, kUpdateTextColumnLocation);
  if (u->SourceColumnName != nullptr)
    u->SourceColumnName->Analyze(this, u->SourceColumnName, kUpdateTextColumnLocation);
  return 0;
}

void TMssqlUpdateText::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* u = dynamic_cast<_TMssqlUpdateText*>(Root);
  if (u == nullptr) return;
  // The later lines stand under the destination column: as far in as the
  // keyword as written is wide, plus its blank.
  const WideString keyword =
      u->UpdateTextToken != nullptr ? WideString(u->UpdateTextToken->GetTokenText().View()) : WideString();
  const WideString indent(static_cast<size_t>(LastLineLength(keyword)), u' ');
  auto line = [&] { E.NewLine().Lit(indent); };
  E.Tok(u->UpdateTextToken).BNode(u->DestColumnName).BTok(u->DestTextPtrToken);
  line();
  E.Tok(u->InsertOffsetToken).BTok(u->DeleteLengthToken);
  if (u->InsertedDataToken != nullptr) {
    line();
    E.Tok(u->InsertedDataToken);
  }
  if (u->SourceColumnName != nullptr) {
    line();
    E.Node(u->SourceColumnName).BTok(u->SourceTextPtrToken);
  }
}

void TMssqlUpdateText::MarkLineBreaks() {
  auto* u = dynamic_cast<_TMssqlUpdateText*>(OwnRoot());
  if (u == nullptr) return;
  const int32_t indent = FmtOpt()->IndentSize();
  dml::BreakAt(u->InsertOffsetToken, indent);
  dml::BreakAt(u->InsertedDataToken, indent);
  // The break goes on the name's first token, so a dotted name such as t.c moves to the new line
  // whole.
  if (u->SourceColumnName != nullptr) dml::BreakAt(u->SourceColumnName->StartToken(), indent);
}

// ---- TRUNCATE TABLE ------------------------------------------------------------------

int32_t TMssqlTruncateTable::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement*) {
  auto* t = dynamic_cast<_TMssqlTruncateTable*>(Root);
  if (t == nullptr) return -1;
  // The statement keeps its own copies for callers; ClearAnalysis must reset every field set here.
  TruncateToken = t->TruncateToken;
  TableKeywordToken = t->TableKeywordToken;
  TableName = t->TableName;
  if (TableName != nullptr) TableName->Analyze(this, TableName, kTruncateTableLocation);
  return 0;
}

// Drops the copies made by AnalyzeRoot, so that none still points into a node analyzed earlier.
void TMssqlTruncateTable::ClearAnalysis() {
  TruncateToken = nullptr;
  TableKeywordToken = nullptr;
  TableName = nullptr;
}

void TMssqlTruncateTable::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* t = dynamic_cast<_TMssqlTruncateTable*>(Root);
  if (t == nullptr) return;
  E.Tok(t->TruncateToken).BTok(t->TableKeywordToken).BNode(t->TableName);
}

// ---- statements held as their tokens -------------------------------------------------

void ComposeMssqlRawTokens(TLzEmitter& E, TLz_Node* Root) {
  const int32_t count = KeywordCount(Root);
  // Starts true so that no blank precedes the first token. For DROP QUEUE dbo.q, QUEUE and dbo
  // each get a blank; the period gets none and sets this again, so q follows it directly.
  bool glued = true;
  for (int32_t i = 0; i < count; ++i) {
    TSourceToken* token = KeywordAt(Root, i);
    // A skipped token leaves glued as it was, so it neither adds nor removes a blank between its
    // neighbours.
    if (!IsSolidToken(token)) continue;
    // A dotted name keeps no blanks around its dots.
    const bool period = token->TokenType == ttPeriod;
    if (!glued && !period) E.Blank();
    E.Tok(token);
    glued = period;
  }
}

}  // namespace lz
