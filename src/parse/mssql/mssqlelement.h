// The SQL Server parse nodes: their base class, and the wrapper the grammar
// puts around every statement node it reduces.
//
// A statement nested in a block, an IF or WHILE branch or a routine body
// comes into being only through its wrapper: the enclosing statement's
// analysis hands the wrapper its events and analyses it, and the wrapper
// makes the statement object for the wrapped node's kind. Where the
// enclosing statement has a model arena (that of the script's statement
// whose parse made the tree), the nested statement makes its tables, fields
// and clauses there and the arena's statement owns it, freeing it before it
// clears the arena; elsewhere the wrapper owns it and frees it with itself.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "nodes/nodeparts.h"
#include "nodes/u_nodes.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

class _TMssqlElement : public TLz_Node {
  LZ_CLASS(_TMssqlElement)
 public:
  explicit _TMssqlElement(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlElement;
    // Its subclasses set kinds of their own, many, and the shared model's
    // nodes stand beside them under a wrapper: the mark tells them apart.
    MarkDialectFamily();
  }
  // Reads the node into Statement, the statement that owns the tree; 0 done,
  // -1 failed. The base reads nothing.
  virtual int32_t Analyze(TCustomSqlStatement* /*Statement*/) { return 0; }
  // Forgets the nodes the node refers to; the base refers to none.
  virtual int32_t ClearReferences() { return 0; }

  // The ";" the grammar found after the statement this node is; nil for
  // none and for a node that is no statement.
  TSourceToken* StmtTerminator = nullptr;
};

// A statement no rule accepts, which error recovery reduced: the tokens it
// passed over are marked kTokenDroppedByRecovery.
class _TMssqlErrorStmt : public _TMssqlElement {
  LZ_CLASS(_TMssqlErrorStmt)
 public:
  explicit _TMssqlErrorStmt(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlErrorStmt;
  }
  // The token at which the error was found.
  TSourceToken* ErrorToken = nullptr;
};

// The wrapper of a statement node. The grammar action that reduces a
// statement makes it (NewNode<_TMssqlStmt>()) and sets StmtNode; the rule
// that reads the ";" after the statement records it with SetStmtTerminator.
class _TMssqlStmt : public _TMssqlElement {
  LZ_CLASS(_TMssqlStmt)
 public:
  explicit _TMssqlStmt(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlStmt;
  }
  ~_TMssqlStmt() override;

  // Makes the statement object for StmtNode's kind (vendor DbVMssql; a kind
  // without a class of its own gives a TUnknownSqlStatement), gives it
  // StmtNode as its root, the ";" after it and the wrapper's events, and
  // analyses it with Parent as its parent; marks it parsed when that gives
  // 0. A statement made by an earlier call is freed first. Always 0: a
  // statement whose making or analysis raised is recorded as an analysis
  // error on Parent's top-level statement, and the enclosing statement goes
  // on with the next one.
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  int32_t ClearReferences() override;
  // SqlStatement's text; empty before the wrapper is analysed.
  WideString GetAsText() override;
  // SqlStatement's walk.
  void Iterate(TLzVisitorAbs* Visitor) override;
  // Attaches a _TMssqlStmtPP (src/format/mssqlprinters.cpp).
  void InitPrettyPrinter() override;
  // SqlStatement laid out under the wrapper; the indentation comes from the
  // Layout its enclosing statement calls on the wrapper.
  void LayoutChildren() override;

  // The enclosing statement's column and table-token events, handed to the
  // statement the wrapper makes.
  void CopyEventsFrom(const TCustomSqlStatement* Statement);
  void SetOnField(TLzTokenStatementEvent Event) { OnField = std::move(Event); }
  void SetOnTableToken(TLzTokenStatementEvent Event) { OnTableToken = std::move(Event); }

  // Records Token as the ";" after the wrapped statement: on StmtNode when
  // it is a SQL Server node, else (a query, DML or DDL node of the shared
  // model, which has no room for it) in the wrapper's own StmtTerminator.
  void SetStmtTerminator(TSourceToken* Token);
  // The ";" recorded after the wrapped statement; nil for none.
  TSourceToken* StmtNodeTerminator() const;

  TLzStatementNodeEvent OnStatementField;
  TLzStatementNodeEvent OnStatementTable;
  TLzTokenStatementEvent OnField;
  TLzTokenStatementEvent OnTableToken;
  // The wrapped statement node: a SQL Server node or a raw node of the
  // shared model (a query, INSERT, UPDATE, ...). Not owned.
  TLz_Node* StmtNode = nullptr;
  // Made by Analyze; nil before. Not to be freed by the caller.
  TCustomSqlStatement* SqlStatement = nullptr;

 protected:
  // The statement object for a node of Kind, with vendor DbVMssql: the
  // class the dispatcher's table gives the kind.
  virtual TCustomSqlStatement* NewStatement(uint16_t Kind);

 private:
  // Frees SqlStatement, off Parent's nodes first: its analysis listed it
  // there, and Parent may outlive it.
  void FreeStatement(TCustomSqlStatement* Parent);
  // SqlStatement is the wrapper's own (else its model arena's statement's).
  bool FOwnsStatement = false;
};

template <>
struct TNodeKinds<_TMssqlElement> {
  static bool Is(const TLz_Node* Node) { return Node->InDialectFamily(); }
};
// The wrapper has no subclass.
template <>
struct TNodeKinds<_TMssqlStmt> : TOneNodeKind<nkMssqlStmt> {};

}  // namespace lz
