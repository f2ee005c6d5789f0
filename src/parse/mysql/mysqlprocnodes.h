// The MySQL parse nodes of the simple body statements: RETURN, DECLARE (a
// variable, a condition, a cursor or a handler), the statements kept as
// their tokens (SET, SHOW, CALL, ALTER and DROP of a routine, COMMIT,
// ROLLBACK), OPEN, CLOSE, ITERATE and LEAVE, and FETCH. The grammar
// actions of mysqlprocstmts.y fill them (builders in mysqlprocactions.h);
// the statement classes of mysqlprocstmts.h read them.
//
// A token field holds the word it is named for and is nil when the source
// does not write it; the tokens and the sub-nodes are the parse's, never
// owned by the node. Each node lists its parts once (ComposeParts), in text
// order: its own texts and walk, which the statement made of a node whose
// analysis failed falls back on, come from that list, and so do the
// statement's.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "nodes/u_nodes.h"
#include "parse/mysql/mysqlstmtnodes.h"

namespace lz {

// A node that writes and walks its parts (ComposeParts) as its own texts
// and walk.
class TMySQLComposedStmt : public _TMySQLCustomStmt {
 public:
  using _TMySQLCustomStmt::_TMySQLCustomStmt;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  virtual void ComposeParts(TLzEmitter& E) = 0;
};

// RETURN expression
class _TMySQLReturn : public TMySQLComposedStmt {
  LZ_CLASS(_TMySQLReturn)
 public:
  explicit _TMySQLReturn(TLzComponent* AOwner = nullptr) : TMySQLComposedStmt(AOwner) {
    NodeKind = nkMySQLReturn;
  }
  // RETURN, one blank, the expression.
  void ComposeParts(TLzEmitter& E) override;

  TSourceToken* ReturnToken = nullptr;
  TLz_Node* Expr = nullptr;
};

// The forms of a DECLARE, in _TMysqlDeclare::DeclareKind.
constexpr int32_t kMySQLDeclareVariable = 1;   // DECLARE a, b type [DEFAULT expr]
constexpr int32_t kMySQLDeclareCondition = 2;  // DECLARE name CONDITION FOR value
constexpr int32_t kMySQLDeclareCursor = 3;     // DECLARE name CURSOR FOR query
constexpr int32_t kMySQLDeclareHandler = 4;    // DECLARE type HANDLER FOR values statement

// A condition value is a TLz_DummyNode whose Slot1 to Slot3 hold its words:
// SQLSTATE [VALUE] string, an error number, a condition name, NOT FOUND.
//
// The fields a form does not use stay nil.
class _TMysqlDeclare : public TMySQLComposedStmt {
  LZ_CLASS(_TMysqlDeclare)
 public:
  explicit _TMysqlDeclare(TLzComponent* AOwner = nullptr) : TMySQLComposedStmt(AOwner) {
    NodeKind = nkMySQLDeclare;
  }
  // The parts of the form in text order, one blank apart; Nested stands for
  // the cursor's query or the handler's statement (StatementNode in the
  // node's own texts, the statement made of it in the statement's). A
  // cursor's query continues its lines under its first character; a
  // handler is three lines: DECLARE type HANDLER, FOR and the values, the
  // statement two blanks in.
  void Compose(TLzEmitter& E, TLz_Node* Nested);
  void ComposeParts(TLzEmitter& E) override { Compose(E, StatementNode); }

  int32_t DeclareKind = 0;
  TSourceToken* DeclareToken = nullptr;
  // Form 1: the names (tokens, each after the first with its comma as
  // separator), the type, and Slot1 DEFAULT with Node1 the expression, or
  // nil without a default.
  TLz_List* Names = nullptr;
  TLz_Node* DataType = nullptr;
  TLz_DummyNode* DefaultClause = nullptr;
  // Form 2.
  TSourceToken* ConditionName = nullptr;
  TSourceToken* ConditionToken = nullptr;
  // Forms 2, 3 and 4.
  TSourceToken* ForToken = nullptr;
  TLz_DummyNode* ConditionValue = nullptr;  // form 2
  // Form 3.
  TSourceToken* CursorName = nullptr;
  TSourceToken* CursorToken = nullptr;
  // Form 3: the query's root; form 4: the handler statement's root.
  TLz_Node* StatementNode = nullptr;
  // Form 4: CONTINUE or EXIT, HANDLER, and the values, each after the first
  // with its comma as separator.
  TSourceToken* HandlerType = nullptr;
  TSourceToken* HandlerToken = nullptr;
  TLz_List* ConditionValues = nullptr;
};

// A statement kept as its tokens from its first word to the ";" (SET,
// SHOW, CALL, ALTER and DROP of a function or procedure, COMMIT,
// ROLLBACK): KeywordTokens holds them all, blanks, line breaks and
// comments included, so that they write the statement as it stands.
class _TMysqlSet : public TMySQLComposedStmt {
  LZ_CLASS(_TMysqlSet)
 public:
  explicit _TMysqlSet(TLzComponent* AOwner = nullptr) : TMySQLComposedStmt(AOwner) {
    NodeKind = nkMySQLRawStmt;
  }
  // The tokens as written; formatted, the words under the case options
  // and the comments in front of the first word.
  void ComposeParts(TLzEmitter& E) override;
};

// OPEN cursor, CLOSE cursor, ITERATE label, LEAVE label
class _TMysqlOpenCursor : public TMySQLComposedStmt {
  LZ_CLASS(_TMysqlOpenCursor)
 public:
  explicit _TMysqlOpenCursor(TLzComponent* AOwner = nullptr) : TMySQLComposedStmt(AOwner) {
    NodeKind = nkMySQLOpenCursor;
  }
  void ComposeParts(TLzEmitter& E) override { E.Tok(KeywordToken).BTok(NameToken); }

  TSourceToken* KeywordToken = nullptr;  // OPEN, CLOSE, ITERATE or LEAVE
  TSourceToken* NameToken = nullptr;     // the cursor or the label
};

// FETCH [[NEXT] FROM] cursor INTO name, ...
class _TMysqlFetchCursor : public TMySQLComposedStmt {
  LZ_CLASS(_TMysqlFetchCursor)
 public:
  explicit _TMysqlFetchCursor(TLzComponent* AOwner = nullptr) : TMySQLComposedStmt(AOwner) {
    NodeKind = nkMySQLFetchCursor;
  }
  // The words one blank apart, the targets joined by their commas.
  void ComposeParts(TLzEmitter& E) override;

  TSourceToken* FetchToken = nullptr;
  TSourceToken* NextToken = nullptr;
  TSourceToken* FromToken = nullptr;
  TSourceToken* CursorName = nullptr;
  TSourceToken* IntoToken = nullptr;
  // Name tokens, each after the first with its comma as separator.
  TLz_List* IntoList = nullptr;
};

}  // namespace lz
