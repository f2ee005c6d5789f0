// The DB2 parse nodes of routines and their bodies: CREATE PROCEDURE with
// its parameters and options, the two forms of compound statement, the six
// declarations and the wrapper that gives a body statement its label.
//
// A token field holds the word it is named for and is nil when the source
// does not write it; tokens and sub-nodes belong to the parse, never to the
// node. The statement classes (db2routines.h) read these nodes; only the
// parameter and the option item, which CREATE FUNCTION shares, write their
// own text.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/smallnodes.h"
#include "nodes/u_nodes.h"
#include "parse/db2/db2stmtnodes.h"

namespace lz {

// The routine option kinds, in a routine option's IntValue1; the option's
// words are its slots in source order.
enum TDb2RoutineOptionKind : int32_t {
  kDb2OptSpecific = 1,          // SPECIFIC name
  kDb2OptResultSets = 2,        // [DYNAMIC] RESULT SETS n
  kDb2OptSqlAccess = 3,         // MODIFIES SQL DATA, NO SQL, CONTAINS SQL, READS SQL DATA
  kDb2OptDeterministic = 4,     // [NOT] DETERMINISTIC
  kDb2OptNullInput = 5,         // CALLED ON NULL INPUT, RETURNS NULL ON NULL INPUT
  kDb2OptSavepointLevel = 6,    // NEW or OLD SAVEPOINT LEVEL
  kDb2OptLanguage = 7,          // LANGUAGE name
  kDb2OptExternal = 8,          // EXTERNAL [NAME name or 'string']
  kDb2OptFenced = 9,            // [NOT] FENCED [[NOT] THREADSAFE]
  kDb2OptExternalAction = 10,   // [NO] EXTERNAL ACTION
  kDb2OptSpecialRegisters = 11, // INHERIT SPECIAL REGISTERS
  kDb2OptParameterStyle = 12,   // PARAMETER STYLE style
  kDb2OptParameterCcsid = 13,   // PARAMETER CCSID ASCII or UNICODE
  kDb2OptProgramType = 14,      // PROGRAM TYPE SUB or MAIN
  kDb2OptDbinfo = 15,           // [NO] DBINFO
  kDb2OptStaticDispatch = 16,   // STATIC DISPATCH
  kDb2OptIsolation = 17,        // INHERIT ISOLATION LEVEL WITH[OUT] LOCK REQUEST
  kDb2OptScratchpad = 18,       // NO SCRATCHPAD, SCRATCHPAD [n]
  kDb2OptFinalCall = 19,        // [NO] FINAL CALL
  kDb2OptParallel = 20,         // ALLOW or DISALLOW PARALLEL
  kDb2OptTransformGroup = 21,   // TRANSFORM GROUP name
  kDb2OptCardinality = 22,      // CARDINALITY n
  // SOURCE name (Node1 the name), SOURCE SPECIFIC name (three words), or
  // SOURCE name ( [types] ): Slot4 "(", Node5 the data types, Slot5 ")".
  kDb2OptSource = 23,
  kDb2OptTemplate = 24,         // AS TEMPLATE
  kDb2OptExecutionControl = 25, // EXECUTION CONTROL SAFE
  kDb2OptVariant = 26,          // NOT VARIANT, VARIANT, NULL CALL
};

// One routine parameter: [IN | OUT | INOUT] [name] type [AS LOCATOR].
class TLz_Db2FuncParam : public TLz_Node {
  LZ_CLASS(TLz_Db2FuncParam)
 public:
  explicit TLz_Db2FuncParam(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDb2FuncParam;
  }
  // The mode and a blank, then a blank and the name, a blank and the type,
  // and AS LOCATOR: a parameter with a mode has two blanks before its name.
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  // A stacked parameter list lines its data types up in one column.
  void AfterLayout() override;
  void Compose(TLzEmitter& E);

  TSourceToken* NameToken = nullptr;  // nil for a parameter given by its type only
  TSourceToken* AsToken = nullptr;
  TSourceToken* LocatorToken = nullptr;
  TLz_TypeName* DataType = nullptr;  // always set by the grammar
  TSourceToken* ModeToken = nullptr;  // IN, OUT or INOUT
};

// One routine option of a procedure or a function: OptionNode is the
// option's words (a TLz_DummyNode, its kind in IntValue1, see
// TDb2RoutineOptionKind) or a function's PREDICATES clause.
class _TDb2CreateProcedureOptionItem : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2CreateProcedureOptionItem)
 public:
  explicit _TDb2CreateProcedureOptionItem(TLzComponent* AOwner = nullptr)
      : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2CreateProcedureOptionItem;
  }
  // The option's words one blank apart; the PREDICATES clause's own text.
  // An option of an unknown kind writes nothing.
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void Compose(TLzEmitter& E);

  TLz_Node* OptionNode = nullptr;
};

// CREATE PROCEDURE name ( [parameters] ) [options] [body]: options, a body
// or both.
class _TDb2CreateProcedure : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2CreateProcedure)
 public:
  explicit _TDb2CreateProcedure(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2CreateProcedure;
  }

  TSourceToken* CreateToken = nullptr;
  TSourceToken* ProcedureToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_Attr* ProcedureName = nullptr;
  // TLz_Db2FuncParam items, each after the first with its comma as
  // separator; nil for "( )".
  TLz_List* Parameters = nullptr;
  // _TDb2CreateProcedureOptionItem items; nil for none.
  TLz_List* Options = nullptr;
  // A _TDb2ProcedureCompoundStatement; nil for an external procedure.
  TLz_Node* Body = nullptr;
};

// [label:] BEGIN [[NOT] ATOMIC] declarations statements END [label]: a
// procedure body and every block nested in one. Each item of both lists
// carries the ";" after it as its SemicolonToken.
class _TDb2ProcedureCompoundStatement : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2ProcedureCompoundStatement)
 public:
  explicit _TDb2ProcedureCompoundStatement(TLzComponent* AOwner = nullptr)
      : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2ProcedureCompoundStmt;
  }

  TSourceToken* BeginKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  // Slot1 ATOMIC, or Slot1 NOT and Slot2 ATOMIC; nil when neither is written.
  TLz_DummyNode* AtomicClause = nullptr;
  TLz_List* Declarations = nullptr;  // declaration nodes; nil for none
  TLz_List* Statements = nullptr;    // _TDb2SqlProcedureStatement nodes, at least one
};

// [label:] BEGIN ATOMIC declarations statements END [label]: the body of a
// function and the action of a trigger. Its statements are the statement
// nodes themselves, not wrapped; each list item carries its ";".
class _TDb2DynamicCompoundStatement : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2DynamicCompoundStatement)
 public:
  explicit _TDb2DynamicCompoundStatement(TLzComponent* AOwner = nullptr)
      : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2DynamicCompoundStmt;
  }

  TSourceToken* BeginKeyword = nullptr;
  TSourceToken* AtomicKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  TLz_List* Declarations = nullptr;  // variable and condition declarations; nil for none
  TLz_List* Statements = nullptr;
};

// A statement of a procedure body (or of an IF, CASE or loop body, or a
// handler's): the label before it is the inherited LabelToken, the ";"
// after it the SemicolonToken.
class _TDb2SqlProcedureStatement : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2SqlProcedureStatement)
 public:
  explicit _TDb2SqlProcedureStatement(TLzComponent* AOwner = nullptr)
      : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2SqlProcedureStatement;
  }

  TLz_Node* Statement = nullptr;
};

// DECLARE name, ... type [DEFAULT expression]
class _TDb2SqlVariableDeclaration : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2SqlVariableDeclaration)
 public:
  explicit _TDb2SqlVariableDeclaration(TLzComponent* AOwner = nullptr)
      : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2SqlVariableDeclaration;
  }

  TSourceToken* DeclareKeyword = nullptr;
  // The name tokens, each after the first with its comma as separator.
  TLz_List* Names = nullptr;
  // Slot1 DEFAULT, Node1 the expression; nil without a default.
  TLz_DummyNode* DefaultClause = nullptr;
  TLz_TypeName* DataType = nullptr;
};

// DECLARE name CONDITION FOR value
class _TDb2ConditionDeclaration : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2ConditionDeclaration)
 public:
  explicit _TDb2ConditionDeclaration(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2ConditionDeclaration;
  }

  TSourceToken* DeclareKeyword = nullptr;
  TSourceToken* ConditionName = nullptr;
  TSourceToken* ConditionKeyword = nullptr;
  TSourceToken* ForKeyword = nullptr;
  // SQLSTATE 'string', SQLSTATE VALUE 'string' or an integer, in the slots.
  TLz_DummyNode* ConditionValue = nullptr;
};

// DECLARE SQLSTATE CHAR[ACTER] ( n ) [DEFAULT ...] or DECLARE SQLCODE
// INT[EGER] [DEFAULT ...]: the words of the other form are nil.
class _TDb2ReturnCodesDeclaration : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2ReturnCodesDeclaration)
 public:
  explicit _TDb2ReturnCodesDeclaration(TLzComponent* AOwner = nullptr)
      : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2ReturnCodesDeclaration;
  }

  TSourceToken* DeclareKeyword = nullptr;
  TSourceToken* SqlStateKeyword = nullptr;
  TSourceToken* SqlCodeKeyword = nullptr;
  TSourceToken* CharKeyword = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TSourceToken* Length = nullptr;
  TSourceToken* IntKeyword = nullptr;
  TLz_DummyNode* DefaultClause = nullptr;  // Slot1 DEFAULT, Node1 the expression
};

// DECLARE name, ... STATEMENT
class _TDb2StatementDeclaration : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2StatementDeclaration)
 public:
  explicit _TDb2StatementDeclaration(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2StatementDeclaration;
  }

  TSourceToken* DeclareKeyword = nullptr;
  TSourceToken* StatementKeyword = nullptr;
  TLz_List* Names = nullptr;  // name tokens, commas as separators
};

// DECLARE name CURSOR [WITH HOLD] [WITH RETURN [TO CALLER | TO CLIENT]]
// FOR query
class _TDb2DeclareCursorStatement : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2DeclareCursorStatement)
 public:
  explicit _TDb2DeclareCursorStatement(TLzComponent* AOwner = nullptr)
      : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2DeclareCursorStmt;
  }

  TSourceToken* DeclareKeyword = nullptr;
  TSourceToken* CursorName = nullptr;
  TSourceToken* CursorKeyword = nullptr;
  TSourceToken* ForKeyword = nullptr;
  TSourceToken* WithKeyword = nullptr;  // of WITH HOLD
  TSourceToken* HoldKeyword = nullptr;
  TLz_Node* Query = nullptr;  // the query node
  // Slot1 WITH, Slot2 RETURN, Slot3 TO and Slot4 CALLER or CLIENT when
  // written; nil without WITH RETURN.
  TLz_DummyNode* ReturnClause = nullptr;
};

// DECLARE CONTINUE | EXIT | UNDO HANDLER FOR conditions statement
class _TDb2HandlerDeclaration : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2HandlerDeclaration)
 public:
  explicit _TDb2HandlerDeclaration(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2HandlerDeclaration;
  }

  TSourceToken* DeclareKeyword = nullptr;
  TSourceToken* HandlerType = nullptr;
  TSourceToken* HandlerKeyword = nullptr;
  TSourceToken* ForKeyword = nullptr;
  // SQLSTATE ['VALUE'] 'string' or a condition name per item, in the slots
  // of a TLz_DummyNode, each after the first with its comma as separator;
  // nil when GeneralCondition is given.
  TLz_List* Conditions = nullptr;
  TLz_Node* Body = nullptr;  // a _TDb2SqlProcedureStatement
  // SQLEXCEPTION, SQLWARNING or NOT FOUND in the slots; nil with Conditions.
  TLz_DummyNode* GeneralCondition = nullptr;
};

template <>
struct TNodeKinds<TLz_Db2FuncParam> : TOneNodeKind<nkDb2FuncParam> {};
template <>
struct TNodeKinds<_TDb2CreateProcedureOptionItem> : TOneNodeKind<nkDb2CreateProcedureOptionItem> {};
template <>
struct TNodeKinds<_TDb2CreateProcedure> : TOneNodeKind<nkDb2CreateProcedure> {};
template <>
struct TNodeKinds<_TDb2ProcedureCompoundStatement> : TOneNodeKind<nkDb2ProcedureCompoundStmt> {};
template <>
struct TNodeKinds<_TDb2DynamicCompoundStatement> : TOneNodeKind<nkDb2DynamicCompoundStmt> {};
template <>
struct TNodeKinds<_TDb2SqlProcedureStatement> : TOneNodeKind<nkDb2SqlProcedureStatement> {};
template <>
struct TNodeKinds<_TDb2SqlVariableDeclaration> : TOneNodeKind<nkDb2SqlVariableDeclaration> {};
template <>
struct TNodeKinds<_TDb2ConditionDeclaration> : TOneNodeKind<nkDb2ConditionDeclaration> {};
template <>
struct TNodeKinds<_TDb2ReturnCodesDeclaration> : TOneNodeKind<nkDb2ReturnCodesDeclaration> {};
template <>
struct TNodeKinds<_TDb2StatementDeclaration> : TOneNodeKind<nkDb2StatementDeclaration> {};
template <>
struct TNodeKinds<_TDb2DeclareCursorStatement> : TOneNodeKind<nkDb2DeclareCursorStmt> {};
template <>
struct TNodeKinds<_TDb2HandlerDeclaration> : TOneNodeKind<nkDb2HandlerDeclaration> {};

}  // namespace lz
