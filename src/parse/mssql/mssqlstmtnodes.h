// The SQL Server statement nodes the grammar fills for EXECUTE and for the
// statements it keeps as their words.
#pragma once

#include <cstdint>

#include "parse/mssql/mssqlelement.h"

namespace lz {

class TLz_DummyNode;
class TLz_List;

// The node of the statements without a node class of their own, told apart
// by their node kind: kinds 148, 149, 151, 152, 154 and 133 (DBCC, RESTORE,
// BACKUP, REVOKE, READTEXT, a DROP no other rule takes) hold their first
// word and every later significant word of the statement in their keyword
// tokens; kind 89 (CREATE ... TABLE name OF name) holds none; the cursor,
// transaction and flow-control statements fill the fields below. A rule
// that makes another kind sets NodeKind after NewNode.
class _TMssqlDummyStmt : public _TMssqlElement {
  LZ_CLASS(_TMssqlDummyStmt)
 public:
  explicit _TMssqlDummyStmt(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlDummyStmt;
  }

  // CURSOR of DEALLOCATE CURSOR name.
  TSourceToken* SecondKeywordToken = nullptr;
  // The cursor name or "@" variable of OPEN, CLOSE and DEALLOCATE.
  TSourceToken* NameToken = nullptr;
  // The label of GOTO.
  TSourceToken* LabelNameToken = nullptr;
  // GLOBAL was written (OPEN, CLOSE, DEALLOCATE).
  bool IsGlobal = false;
  // COMMIT, ROLLBACK, SAVE: 1 the word alone, 2 with WORK, 3 with TRAN, 4
  // with TRANSACTION, 5 SAVE alone; 0 for the other statements.
  int32_t FormCode = 0;
  // The transaction or savepoint name of COMMIT, ROLLBACK and SAVE.
  TSourceToken* TransactionNameToken = nullptr;
};

// The forms of EXECUTE.
enum TLzMssqlExecKind : uint8_t {
  // EXEC [@status =] module [parameters] [AS ...] [AT server] [WITH RECOMPILE]
  kExecProcedure = 0,
  // EXEC ( part + part ... ) [AT server]
  kExecString = 1,
  // A procedure called by name, without EXEC, at the start of a batch.
  kExecBareCall = 3,
};

// EXEC / EXECUTE. Tokens and nodes belong to the script and the statement.
// The string form also puts its "(" and ")" in its keyword tokens, in
// that order.
class _TMssqlExecute : public _TMssqlElement {
  LZ_CLASS(_TMssqlExecute)
 public:
  explicit _TMssqlExecute(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlExecute;
  }

  // EXEC or EXECUTE; nil for a bare call.
  TSourceToken* ExecToken = nullptr;
  // The "@" variable of EXEC @var = module, and its "=".
  TSourceToken* ReturnStatusToken = nullptr;
  TSourceToken* EqualsToken = nullptr;
  // WITH RECOMPILE.
  TSourceToken* WithToken = nullptr;
  TSourceToken* RecompileToken = nullptr;
  // The module: Node1 its name (a TLz_Attr), or Slot1 the "@" variable that
  // holds the name.
  TLz_DummyNode* ModuleNode = nullptr;
  // Procedure form: the TLz_MssqlExecParam items, each later one carrying
  // its comma as its SeparatorToken. String form: the parts (string, "@"
  // variable and identifier tokens), each later one carrying its "+" as
  // its SeparatorToken. Nil when absent.
  TLz_List* ParamList = nullptr;
  uint8_t ExecKind = kExecProcedure;
  // AT server.
  TSourceToken* AtToken = nullptr;
  TSourceToken* AtServerToken = nullptr;
  // AS 'name', AS LOGIN = 'name', AS USER = 'name': AS, LOGIN or USER (nil
  // for AS 'name'), the string and the "=".
  TSourceToken* AsToken = nullptr;
  TSourceToken* AsKindToken = nullptr;
  TSourceToken* AsNameToken = nullptr;
  TSourceToken* AsEqualsToken = nullptr;
};

}  // namespace lz
