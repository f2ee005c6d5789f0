// The parse nodes of the MySQL routines: a parameter, a BEGIN ... END body
// and the roots of CREATE FUNCTION, PROCEDURE and TRIGGER. No node owns the
// tokens or nodes its fields point to: all belong to the statement parsed.
#pragma once

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "parse/mysql/mysqlstmtnodes.h"

namespace lz {

// [IN | OUT | INOUT] name type; its SeparatorToken is the "," before it.
class TLz_MySQLFuncParam : public TLz_Node {
  LZ_CLASS(TLz_MySQLFuncParam)
 public:
  explicit TLz_MySQLFuncParam(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMySQLFuncParam;
  }
  // The mode and a blank when written, the name, a blank and the type.
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  // The mode, the name, the type.
  void Iterate(TLzVisitorAbs* Visitor) override;
  // A stacked parameter list lines its data types up in one column.
  void AfterLayout() override;
  void Compose(TLzEmitter& E);

  TSourceToken* NameToken = nullptr;
  TLz_Node* DataType = nullptr;
  TSourceToken* ModeToken = nullptr;  // nil when no mode is written
};

// [label:] BEGIN statements END [label]. Its statement object writes and
// walks it: the node itself writes nothing and walks itself alone.
class TLz_MySQLBlock : public TLz_Node {
  LZ_CLASS(TLz_MySQLBlock)
 public:
  explicit TLz_MySQLBlock(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMySQLBlock;
  }
  WideString GetAsText() override { return WideString(); }
  WideString GetPrettyText() override { return WideString(); }

  TSourceToken* BeginKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  TSourceToken* BeginLabel = nullptr;  // "name:" in one token; nil for none
  TSourceToken* EndLabel = nullptr;    // nil for none
  TLz_List* Statements = nullptr;      // the statement nodes, in source order
};

// What the three routine roots share: the body (exactly one of
// BodyStatement and Block is set by the grammar).
class _TMySQLRoutine : public _TMySQLCustomStmt {
  LZ_CLASS(_TMySQLRoutine)
 public:
  using _TMySQLCustomStmt::_TMySQLCustomStmt;

  TSourceToken* CreateKeyword = nullptr;
  TLz_Node* BodyStatement = nullptr;  // a body of one statement, no ";"
  TLz_MySQLBlock* Block = nullptr;
};

// What a function's and a procedure's roots share: the name, the
// parameters and the characteristic.
class _TMySQLParamRoutine : public _TMySQLRoutine {
  LZ_CLASS(_TMySQLParamRoutine)
 public:
  using _TMySQLRoutine::_TMySQLRoutine;

  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  // Its one to three words in slots 1 to 3; nil when none is written.
  TLz_DummyNode* Characteristic = nullptr;
  TLz_Attr* RoutineName = nullptr;
  TLz_List* Params = nullptr;  // of TLz_MySQLFuncParam; nil for "()"
};

class _TMySQLCreateFunction : public _TMySQLParamRoutine {
  LZ_CLASS(_TMySQLCreateFunction)
 public:
  explicit _TMySQLCreateFunction(TLzComponent* AOwner = nullptr) : _TMySQLParamRoutine(AOwner) {
    NodeKind = nkMySQLCreateFunction;
  }
  TSourceToken* FunctionKeyword = nullptr;
  TSourceToken* ReturnsKeyword = nullptr;
  TLz_Node* ReturnType = nullptr;
};

class _TMySQLCreateProcedure : public _TMySQLParamRoutine {
  LZ_CLASS(_TMySQLCreateProcedure)
 public:
  explicit _TMySQLCreateProcedure(TLzComponent* AOwner = nullptr)
      : _TMySQLParamRoutine(AOwner) {
    NodeKind = nkMySQLCreateProcedure;
  }
  TSourceToken* ProcedureKeyword = nullptr;
};

class _TMySQLCreateTrigger : public _TMySQLRoutine {
  LZ_CLASS(_TMySQLCreateTrigger)
 public:
  explicit _TMySQLCreateTrigger(TLzComponent* AOwner = nullptr) : _TMySQLRoutine(AOwner) {
    NodeKind = nkMySQLCreateTrigger;
  }
  TSourceToken* TriggerKeyword = nullptr;
  TSourceToken* EventKeyword = nullptr;  // INSERT, UPDATE or DELETE
  TSourceToken* TimeKeyword = nullptr;   // BEFORE or AFTER
  TSourceToken* OnKeyword = nullptr;
  TSourceToken* ForKeyword = nullptr;
  TSourceToken* EachKeyword = nullptr;
  TSourceToken* RowKeyword = nullptr;
  TLz_Attr* TriggerName = nullptr;
  TLz_Attr* TableName = nullptr;
};

}  // namespace lz
