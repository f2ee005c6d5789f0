// What every DB2 statement class that reads a parse node shares: the steps
// of its analysis, its rebuilt text, its walk; and the factories that make
// the statement object of a nested statement node (a routine body's, a
// trigger action's) by the node's kind.
//
// A class names the node kind it reads (OwnKind) and lists its parts once
// (Compose), in text order; its plain text, its formatted text and its walk
// all come from that list, followed by the statement's delimiter. A root of
// another kind is never read as the class's node: the analysis fails (-1,
// not parsed, an analysis error recorded), the texts are empty and the walk
// visits the statement alone. A statement that never got a root (one of a
// script the grammar does not read) keeps its tokens as written.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "nodes/nodeparts.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

class TLzStatementList;

class TCustomDb2Stmt : public TCustomSqlStatement {
  LZ_CLASS(TCustomDb2Stmt)
 public:
  // The inherited analysis (the link to Parent, ResetAnalysis), then
  // AnalyzeRoot over a root of the class's kind: 0 and parsed when that
  // answers 0; -1 and not parsed for a root of another kind or a failed or
  // raising AnalyzeRoot, which is recorded as an analysis error. Without a
  // root, -1 and nothing recorded.
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void RebuildText() override;
  // PreVisit, the parts, the delimiter, PostVisit; the statement alone for
  // a root of another kind.
  void Iterate(TLzVisitorAbs* Visitor) override;

  // The root when it is of the class's kind; nil otherwise.
  TLz_Node* OwnRoot() const {
    return ParseTreeRoot != nullptr && ParseTreeRoot->NodeKind == OwnKind() ? ParseTreeRoot
                                                                            : nullptr;
  }
  // The parts' texts and the delimiter's, formatted (tokens with the
  // comments in front of them, the parts' formatted texts) or plain; empty
  // without a root of the class's kind.
  WideString PartsText(bool Pretty);

 protected:
  TCustomDb2Stmt(TDbVendor Vendor, TSqlStatementType Type) : TCustomSqlStatement(Vendor) {
    SqlStatementType = Type;
  }
  virtual uint16_t OwnKind() const = 0;
  // Reads Root, of the class's kind: 0 done, else failed.
  virtual int32_t AnalyzeRoot(TLz_Node* /*Root*/, TCustomSqlStatement* /*Parent*/) { return 0; }
  // Lists the parts of the statement over Root, in text order, without the
  // delimiter.
  virtual void Compose(TLzEmitter& E, TLz_Node* Root) = 0;
};

// Records on At's top-level statement that Node could not be read as a
// statement (What: why, may be empty). Never raises.
void RecordDb2AnalysisError(TCustomSqlStatement* At, TLz_Node* Node,
                            std::string_view What) noexcept;

// The statement object for a nested statement node of Kind, with Vendor: the
// class the node-kind table gives the kind; a kind without a class gives a
// statement that keeps the node's source text.
TCustomSqlStatement* NewDb2StatementForKind(uint16_t Kind, TDbVendor Vendor);

// Makes the statement for Node (Parent's vendor), appends it to List (which
// then owns it), gives it Node as its root, Parent's four analysis events
// and the ";" recorded on Node, and analyses it with Parent as its parent.
// A failure on the way is recorded as an analysis error; what was appended
// stays in List.
void AddDb2StatementForNode(TCustomSqlStatement* Parent, TLz_Node* Node, TLzStatementList* List);
// The same without a list: the caller owns the statement; nil when making it
// failed, in which case nothing is left listed with Parent.
std::unique_ptr<TCustomSqlStatement> CreateDb2StatementForNode(TCustomSqlStatement* Parent,
                                                               TLz_Node* Node);
// Frees a statement the factories made for Parent: its analysis listed it
// among Parent's child nodes, which may outlive it, so it is taken off first.
void FreeDb2Statement(TCustomSqlStatement* Parent, std::unique_ptr<TCustomSqlStatement>& Statement);
// Empties a list AddDb2StatementForNode filled for Parent, the same way.
void ClearDb2Statements(TCustomSqlStatement* Parent, TLzStatementList* List);

}  // namespace lz
