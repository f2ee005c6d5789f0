// The SQL Server parse nodes of the routines: CREATE or ALTER PROCEDURE,
// FUNCTION and TRIGGER, a routine's parameters and its WITH options. Tokens
// and nodes they refer to belong to the script and the statement being
// parsed.
#pragma once

#include <cstdint>

#include "nodes/nodeparts.h"
#include "parse/mssql/mssqlelement.h"

namespace lz {

class TLz_Attr;
class TLz_DummyNode;
class TLz_List;
class TLz_TypeName;

// WITH and a routine's options: RECOMPILE, ENCRYPTION, SCHEMABINDING,
// RETURNS NULL ON NULL INPUT, CALLED ON NULL INPUT, EXECUTE AS name.
class _TMssqlWithFunctionOption : public _TMssqlElement {
  LZ_CLASS(_TMssqlWithFunctionOption)
 public:
  explicit _TMssqlWithFunctionOption(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlRoutineOptions;
  }
  // WITH, then each option's words one blank apart, a later option after
  // its comma.
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  void Iterate(TLzVisitorAbs* Visitor) override;

  TSourceToken* WithKeyword = nullptr;
  // A TLz_DummyNode an option, holding its words as keyword tokens and its
  // code in IntValue1 (1 RECOMPILE, 2 ENCRYPTION, 3 any other); each later
  // one carries its comma as its SeparatorToken.
  TLz_List* Options = nullptr;

 private:
  void Compose(TLzEmitter& E);
};

// VARYING [( n )], "=" default and OUTPUT, OUT or READONLY of a parameter.
class _TMssql_opt_declaration_expr : public _TMssqlElement {
  LZ_CLASS(_TMssql_opt_declaration_expr)
 public:
  explicit _TMssql_opt_declaration_expr(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlParamOptions;
  }
  WideString GetAsText() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  // Attaches a _TMssql_opt_declaration_exprPP (src/format/mssqlroutineprinters.cpp).
  void InitPrettyPrinter() override;
  // The text: without VARYING it starts with the blank before "=" or the
  // OUTPUT word. Pretty: tokens with their comments, the default formatted.
  WideString ComposeText(bool Pretty);

  TLz_Node* DefaultExpr = nullptr;
  TSourceToken* EqualToken = nullptr;
  TSourceToken* VaryingKeyword = nullptr;
  // OUTPUT, OUT or READONLY.
  TSourceToken* OutputKeyword = nullptr;
  // "(", the number and ")" in its slots 1 to 3; nil when absent.
  TLz_DummyNode* VaryingSize = nullptr;

 private:
  void Compose(TLzEmitter& E);
};

// One parameter of a procedure or function: @name [AS] type [options].
class _TMssql_ParameterDecl : public _TMssqlElement {
  LZ_CLASS(_TMssql_ParameterDecl)
 public:
  explicit _TMssql_ParameterDecl(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlParameterDecl;
  }
  WideString GetAsText() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  // Attaches a _TMssql_ParameterDeclPP (src/format/mssqlroutineprinters.cpp).
  void InitPrettyPrinter() override;
  // Layout (src/format/mssqlroutineprinters.cpp): in a stacked list AS, or
  // else the type, lines up with those of the other parameters.
  void AfterLayout() override;

  // The text; Pretty: with comments and formatted parts, the name padded
  // to PadWidth (on the left when PadLeft).
  WideString ComposeText(bool Pretty, int32_t PadWidth = 0, bool PadLeft = false);
  // The token the parameters line up in front of: AS, else the type's first.
  TSourceToken* AlignedToken();

  TSourceToken* ParamName = nullptr;
  TLz_TypeName* ParamType = nullptr;
  _TMssql_opt_declaration_expr* ParamOptions = nullptr;
  TSourceToken* AsKeyword = nullptr;

 private:
  void Compose(TLzEmitter& E, bool Padded, int32_t PadWidth, bool PadLeft);
};

// CREATE or ALTER PROCEDURE (or PROC). Keyword tokens, in order: the ";"
// before a group number (only with a number), "(" and ")" (only with
// parentheses), AS (always the last).
class _TMssqlCreateProcedure : public _TMssqlElement {
  LZ_CLASS(_TMssqlCreateProcedure)
 public:
  explicit _TMssqlCreateProcedure(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlCreateProcedure;
  }
  TSourceToken* ProcKeyword = nullptr;
  TLz_Attr* ProcName = nullptr;
  _TMssqlWithFunctionOption* WithOption = nullptr;
  int32_t ForReplication = 0;
  // Every procedure has one: IntValue1 1 and the words FOR REPLICATION as
  // its keyword tokens when written, IntValue1 0 and no words otherwise.
  TLz_DummyNode* ForReplicationNode = nullptr;
  // The _TMssqlStmt wrappers of the body; nil for none and for EXTERNAL NAME.
  TLz_List* Body = nullptr;
  TSourceToken* ProcNumber = nullptr;
  // _TMssql_ParameterDecl items, each later one carrying its comma as its
  // SeparatorToken; nil without parameters.
  TLz_List* Parameters = nullptr;
  TSourceToken* CreateOrAlterToken = nullptr;
  bool ParamsInParens = false;
  TSourceToken* ExternalKeyword = nullptr;
  TSourceToken* ExternalNameWord = nullptr;
  TLz_Node* ExternalName = nullptr;
};

// The kinds of a function, by what it returns.
enum TLzMssqlReturnsKind : uint8_t {
  kMssqlReturnsScalar = 1,
  kMssqlReturnsTable = 2,
  kMssqlReturnsTableVar = 3,
};
// The kinds of a function's body.
enum TLzMssqlFunctionBodyKind : int32_t {
  kMssqlFunctionBlock = 1,
  kMssqlFunctionReturn = 2,
};

// CREATE or ALTER FUNCTION. Keyword tokens: 0 FUNCTION, 1 "(", 2 ")",
// 3 RETURNS.
class _TMssqlCreateFunction : public _TMssqlElement {
  LZ_CLASS(_TMssqlCreateFunction)
 public:
  explicit _TMssqlCreateFunction(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlCreateFunction;
  }
  TLz_Attr* FunctionName = nullptr;
  _TMssqlWithFunctionOption* WithOptions = nullptr;
  // The block (BodyKind 1) or the RETURN statement (BodyKind 2).
  TLz_Node* Body = nullptr;
  TLz_List* Parameters = nullptr;
  // A scalar function's type; nil otherwise.
  TLz_TypeName* ReturnType = nullptr;
  uint8_t ReturnsKind = kMssqlReturnsScalar;
  int32_t BodyKind = kMssqlFunctionBlock;
  TSourceToken* CreateKeyword = nullptr;
  TSourceToken* AsKeyword = nullptr;
  // RETURNS TABLE: TABLE as its keyword token. RETURNS @t TABLE ( ... ):
  // the variable, TABLE, "(" and ")" as its keyword tokens and the column
  // definitions and table constraints in Node5. Nil for a scalar function.
  TLz_DummyNode* ReturnsTable = nullptr;
};

// CREATE or ALTER TRIGGER. Nothing goes into its keyword tokens.
class _TMssqlCreatetrigger : public _TMssqlElement {
  LZ_CLASS(_TMssqlCreatetrigger)
 public:
  explicit _TMssqlCreatetrigger(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlCreateTrigger;
  }
  TSourceToken* CreateKeyword = nullptr;
  TSourceToken* TriggerKeyword = nullptr;
  TSourceToken* OnKeyword = nullptr;
  TSourceToken* AsKeyword = nullptr;
  // FOR, AFTER or INSTEAD in slot 1, OF in slot 2.
  TLz_DummyNode* Timing = nullptr;
  TLz_Attr* TriggerName = nullptr;
  TLz_Attr* TableName = nullptr;
  // WITH and ENCRYPTION in slots 1 and 2; nil when absent.
  TLz_DummyNode* EncryptionOption = nullptr;
  // WITH and the name after the events in slots 1 and 2; nil when absent.
  TLz_DummyNode* WithOption = nullptr;
  // NOT, FOR and REPLICATION in slots 1 to 3; nil when absent.
  TLz_DummyNode* NotForReplication = nullptr;
  // The _TMssqlStmt wrappers of the body.
  TLz_List* Statements = nullptr;
  // INSERT, DELETE and UPDATE tokens in source order, each later one
  // carrying its comma as its separator.
  TLz_List* Events = nullptr;
};

}  // namespace lz
