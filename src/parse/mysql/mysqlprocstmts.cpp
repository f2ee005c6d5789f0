/*
 * Turns the parsed nodes of the simple body statements into statement objects that write, walk and
 * lay themselves out. Writing is handed to the node's own part list, so node and statement agree
 * on the order of words. DECLARE alone does more: its analysis makes a nested statement from a
 * cursor's query or a handler's statement, and writing and layout then use it if it parsed. The
 * nested statement must be released through the reset before the next analysis makes a new one.
 */
#include "parse/mysql/mysqlprocstmts.h"

#include "base/lzfmtopt.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/selectstatement.h"

namespace lz {

namespace {

// Frees the query the declaration made, off its child nodes first.
void FreeQuery(TCustomSqlStatement* Parent, std::unique_ptr<TSelectSqlStatement>& Query) {
  // FreeNestedStatement takes a pointer to the base class by reference, which a unique_ptr of the
  // derived class cannot bind to, so ownership moves into a local first. Query is null from here
  // on.
  std::unique_ptr<TCustomSqlStatement> held(Query.release());
  FreeNestedStatement(Parent, held);
}

}  // namespace

// ---- RETURN ---------------------------------------------------------------------------------

void TMySQLReturn::Compose(TLzEmitter& E, TLz_Node* Root) {
  // The cast is unchecked: Root has to be a node of the kind OwnKind names. The same holds for the
  // other Compose methods here.
  static_cast<_TMySQLReturn*>(Root)->ComposeParts(E);
}

void TMySQLReturn::LayoutChildren() {
  auto* node = static_cast<_TMySQLReturn*>(OwnRoot());
  if (node != nullptr) dml::LayoutChild(node->Expr, this, false, 0, node->ReturnToken);
}

// ---- DECLARE --------------------------------------------------------------------------------

TMySQLDeclare::TMySQLDeclare(TDbVendor Vendor) : TCustomMySQLStmt(Vendor, sstMySQLDeclare) {}

TMySQLDeclare::~TMySQLDeclare() {
  FreeQuery(this, CursorStatement);
  FreeNestedStatement(this, HandlerStatement);
}

void TMySQLDeclare::ResetAnalysis() {
  TCustomMySQLStmt::ResetAnalysis();
  FreeQuery(this, CursorStatement);
  FreeNestedStatement(this, HandlerStatement);
}

// Returns 0 even when the nested statement fails; callers see that through Nested() being null.
// ResetAnalysis has to run first, since assigning over a held statement would delete it without
// taking it off the child nodes.
int32_t TMySQLDeclare::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TMysqlDeclare*>(Root);
  if (node->StatementNode == nullptr) return 0;
  if (node->DeclareKind == kMySQLDeclareCursor) {
    std::unique_ptr<TCustomSqlStatement> made = CreateMySQLStatementForNode(this, node->StatementNode);
    if (auto* query = dynamic_cast<TSelectSqlStatement*>(made.get())) {
      // The cast pointer and made name the same object, so made must let go before CursorStatement
      // takes it, or it would be deleted twice.
      made.release();
      CursorStatement.reset(query);
    } else if (made) {
      // A statement of another kind is dropped and CursorStatement stays null, so the declaration
      // falls back on the source tokens.
      FreeNestedStatement(this, made);
      RecordAnalysisError(this, node->StatementNode, "a cursor is declared for a query");
    }
  } else if (node->DeclareKind == kMySQLDeclareHandler) {
    HandlerStatement = CreateMySQLStatementForNode(this, node->StatementNode);
  }
  return 0;
}

// The declaration's kind lets at most one of the two be set. One that was made but not parsed
// counts as absent here, yet stays owned until the next reset.
TCustomSqlStatement* TMySQLDeclare::Nested() const {
  TCustomSqlStatement* s = CursorStatement ? CursorStatement.get() : HandlerStatement.get();
  return s != nullptr && s->Parsed ? s : nullptr;
}

void TMySQLDeclare::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TMysqlDeclare*>(Root);
  // A nested statement that is missing or failed gives way to its node,
  // which writes its source tokens.
  TLz_Node* nested = Nested();
  node->Compose(E, nested != nullptr ? nested : node->StatementNode);
}

void TMySQLDeclare::MarkLineBreaks() {
  auto* node = static_cast<_TMysqlDeclare*>(OwnRoot());
  // Matches the line break the node's Compose puts before FOR in a handler; a cursor's or
  // condition's FOR stays on its line.
  if (node != nullptr && node->DeclareKind == kMySQLDeclareHandler && node->ForToken != nullptr)
    node->ForToken->SetLineBreakBefore(1);
}

void TMySQLDeclare::LayoutChildren() {
  if (OwnRoot() == nullptr) return;
  dml::LayoutChild(Nested(), this, true, FmtOpt()->IndentSize(), nullptr);
}

// ---- the statements kept as tokens, OPEN and the jumps, FETCH --------------------------------

void TMySQLSet::Compose(TLzEmitter& E, TLz_Node* Root) {
  static_cast<_TMysqlSet*>(Root)->ComposeParts(E);
}

void TMySQLOpenCursor::Compose(TLzEmitter& E, TLz_Node* Root) {
  static_cast<_TMysqlOpenCursor*>(Root)->ComposeParts(E);
}

void TMySQLFetchCursor::Compose(TLzEmitter& E, TLz_Node* Root) {
  static_cast<_TMysqlFetchCursor*>(Root)->ComposeParts(E);
}

}  // namespace lz
