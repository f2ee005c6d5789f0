// The SQL Server parse nodes of DECLARE, SET, FETCH, EXECUTE AS and REVERT.
// Tokens and nodes they point at belong to the script and to the statement's
// node list; only what a node's analysis makes is its own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "nodes/nodeparts.h"
#include "parse/mssql/mssqlelement.h"

namespace lz {

class TLz_DummyNode;
class TLz_FuncCall;
class TLz_List;
class TLz_Attr;
class TLzConstraintList;
class TLzCustomExpression;
class TLzField;
class TLzFieldList;

// The kinds of a declared variable.
enum TLzMssqlVarKind : uint8_t {
  kMssqlScalarVar = 0,
  kMssqlCursorVar = 1,
  kMssqlTableVar = 2,
};

// One declared name of a DECLARE: a scalar or cursor variable with its type
// and initial value, or a table variable with its column definitions and
// table constraints.
class _TMssql_declare_var : public _TMssqlElement {
  LZ_CLASS(_TMssql_declare_var)
 public:
  explicit _TMssql_declare_var(TLzComponent* AOwner = nullptr);
  ~_TMssql_declare_var() override;

  // Binds the node to Statement; a table variable is recorded as a table
  // token, its column definitions become fields linked under it and its
  // constraints are analysed. Analysing again makes the fields anew.
  int32_t Analyze(TCustomSqlStatement* Statement) override;
  int32_t ClearReferences() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  // Attaches a _TMssql_declare_varPP (src/format/mssqldeclprinters.cpp).
  void InitPrettyPrinter() override;
  // Layout (src/format/mssqldeclprinters.cpp).
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  void AfterLayout() override;

  // The token the names of a DECLARE line up in front of: AS when written,
  // else a scalar or cursor variable's type; nil for a table variable
  // without AS.
  TSourceToken* AlignedToken();
  // The text of the declaration as the printers compose it: Pretty with
  // the comments and the parts' formatted texts, the name padded to
  // PadWidth (on the left when PadLeft).
  WideString ComposeText(bool Pretty, int32_t PadWidth = 0, bool PadLeft = false);

  // The "@" variable, or the plain name of the cursor-name form.
  TSourceToken* VarName = nullptr;
  TSourceToken* TableKeyword = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  // A TLz_TypeName; nil for a table variable.
  TLz_Node* DataType = nullptr;
  uint8_t VarKind = kMssqlScalarVar;
  TSourceToken* AsKeyword = nullptr;
  // Column definitions (TLzColumnDef) and table constraints (TLzConstraint)
  // in source order.
  TLz_List* TableElements = nullptr;
  // Made by Analyze: a field per column definition (owned by this node)
  // and the table constraints; neither list owns its items. Nil for a
  // variable of another kind.
  std::unique_ptr<TLzFieldList> ColumnFields;
  std::unique_ptr<TLzConstraintList> TableConstraints;
  TSourceToken* AssignToken = nullptr;
  TLz_Node* DefaultValue = nullptr;

 private:
  void Compose(TLzEmitter& E, bool Padded, int32_t PadWidth, bool PadLeft);
  // The fields Analyze made.
  std::vector<std::unique_ptr<TLzField>> FMadeFields;
};

// The forms of DECLARE.
enum TLzMssqlDeclareKind : int32_t {
  kMssqlDeclareVariables = 1,
  kMssqlDeclareCursor = 2,
};

// DECLARE as parsed. Keyword tokens: 0 DECLARE; the cursor form also 1
// CURSOR and 2 FOR.
class _TMssqlDeclare : public _TMssqlElement {
  LZ_CLASS(_TMssqlDeclare)
 public:
  explicit _TMssqlDeclare(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlDeclare;
  }

  // _TMssql_declare_var items, each later one carrying its comma as its
  // SeparatorToken.
  TLz_List* Variables = nullptr;
  TSourceToken* CursorName = nullptr;
  // INSENSITIVE or SCROLL before CURSOR.
  TSourceToken* CursorOption = nullptr;
  int32_t DeclareKind = kMssqlDeclareVariables;
  // The cursor's query as the grammar built it.
  TLz_Node* CursorQuery = nullptr;
  // The option words between CURSOR and FOR; nil for none.
  TLz_List* CursorOptions = nullptr;
};

// The forms of SET.
enum TLzMssqlSetKind : uint8_t {
  kMssqlSetVariable = 1,
  kMssqlSetCursor = 2,
  kMssqlSetOption = 3,
  kMssqlSetMethodCall = 4,
};

// SET. The option form (SET NOCOUNT ON) holds SET, the option word and the
// statement's later tokens up to its ";" in its keyword tokens; the other
// forms fill the fields.
class _TMssqlSet : public _TMssqlElement {
  LZ_CLASS(_TMssqlSet)
 public:
  explicit _TMssqlSet(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlSet;
  }

  TSourceToken* SetKeyword = nullptr;
  // "=" or a compound assignment.
  TSourceToken* AssignOperator = nullptr;
  TSourceToken* CursorKeyword = nullptr;
  TSourceToken* ForKeyword = nullptr;
  // LOCAL or GLOBAL.
  TSourceToken* CursorScope = nullptr;
  // SET @var.method('text'): the variable and method as its name.
  TLz_FuncCall* MethodCall = nullptr;
  TLz_Node* Value = nullptr;
  TLz_Node* CursorQuery = nullptr;
  TSourceToken* ScrollOption = nullptr;
  TSourceToken* CursorTypeOption = nullptr;
  TSourceToken* ConcurrencyOption = nullptr;
  TSourceToken* TypeWarningOption = nullptr;
  uint8_t SetKind = 0;
  // The variable assigned; a property follows it as a further part.
  TLz_Attr* Target = nullptr;
};

// The orientation codes of FETCH (its orientation node's IntValue1).
enum TLzMssqlFetchOrientation : int32_t {
  kFetchNext = 1,
  kFetchPrior = 2,
  kFetchFirst = 3,
  kFetchLast = 4,
  // FROM alone.
  kFetchFrom = 5,
  kFetchAbsolute = 6,
  kFetchRelative = 7,
};

// FETCH. Keyword tokens: 0 FETCH, 1 GLOBAL when IsGlobal.
class _TMssqlFetch : public _TMssqlElement {
  LZ_CLASS(_TMssqlFetch)
 public:
  explicit _TMssqlFetch(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlFetch;
  }

  // NEXT FROM, ABSOLUTE n FROM, ...: all its words as its keyword tokens;
  // nil when none is written.
  TLz_DummyNode* Orientation = nullptr;
  TSourceToken* CursorNameToken = nullptr;
  bool IsGlobal = false;
  // INTO as its keyword 0, the variable tokens in Node5 (a TLz_List, each
  // later one carrying its comma as its SeparatorToken); nil without INTO.
  TLz_DummyNode* IntoClause = nullptr;
};

// EXECUTE AS.
class _TMssqlExecuteAs : public _TMssqlElement {
  LZ_CLASS(_TMssqlExecuteAs)
 public:
  explicit _TMssqlExecuteAs(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlExecuteAs;
  }

  TSourceToken* ExecToken = nullptr;
  TSourceToken* AsToken = nullptr;
  // CALLER, SELF, OWNER, LOGIN, USER.
  TSourceToken* PrincipalKindToken = nullptr;
  TSourceToken* EqualsToken = nullptr;
  TSourceToken* PrincipalNameToken = nullptr;
  TSourceToken* WithToken = nullptr;
  // WITH NO REVERT.
  TSourceToken* NoToken = nullptr;
  TSourceToken* RevertToken = nullptr;
  // WITH COOKIE INTO @var.
  TSourceToken* CookieToken = nullptr;
  TSourceToken* IntoToken = nullptr;
  TSourceToken* CookieVariableToken = nullptr;
};

// REVERT [WITH COOKIE = @var].
class _TMssqlRevert : public _TMssqlElement {
  LZ_CLASS(_TMssqlRevert)
 public:
  explicit _TMssqlRevert(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlRevert;
  }

  TSourceToken* RevertToken = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* CookieToken = nullptr;
  TSourceToken* EqualsToken = nullptr;
  TSourceToken* CookieVariableToken = nullptr;
};

}  // namespace lz
