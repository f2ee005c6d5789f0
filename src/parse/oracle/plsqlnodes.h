// The PL/SQL statement tree: every statement and declaration the PL/SQL
// grammar recognises is at once a statement object (a TCustomSqlStatement,
// owned by the statement being parsed) and the node of its place in the
// tree; the clause parts that are not statements are plain nodes made in the
// statement's arena. The classes hold what the grammar fills: child objects,
// tokens and lists. Keyword tokens without a field go to KeywordTokens in
// source order; printers read them by position, so that order is fixed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "statementstructure/sqlstatement.h"

namespace lz {

class TLz_Attr;
class TLzCustomExpression;
class TLzEmitter;
class TLz_TypeName;
class TLzCustomExpression;
class TLzExpressionList;
class TSelectSqlStatement;

// The base of the PL/SQL statement objects. A class lists its parts once,
// in source order, in Compose: its plain text and its walk both come from
// that list. The walk visits every token of the object from its first
// keyword (or label) to its last, since the layout finds the object's range
// by it.
class TLzPlsql_Stmt : public TCustomSqlStatement {
  LZ_CLASS(TLzPlsql_Stmt)
 public:
  explicit TLzPlsql_Stmt(TDbVendor Vendor);
  // The text of the label, read once from its token and kept.
  const WideString& GetLabelName();
  // Drops the object's references to its parts before the tree is parsed
  // anew; the parts themselves stay alive with the statement that owns
  // them. A class clears its own fields and ends with the base's.
  virtual int32_t ClearReferences();
  // The text of a PL/SQL object comes from its tokens, not from a model.
  void RebuildText() override {}
  WideString GetAsText() override;
  // The plain text composed into E, as a part of its own.
  void WriteText(TLzEmitter& E) override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  // The parts in source order; the base has none.
  virtual void Compose(TLzEmitter& /*E*/) {}
  // The tree is there from the parse on, analysed or not.
  bool HasSearchableTokens() const override { return true; }
  // The last token the walk visits: a PL/SQL object has no terminator of
  // its own.
  TSourceToken* EndToken() override { return TLz_Node::EndToken(); }

  // "<<" name ">>" and a line break in the text; in a walk the three
  // tokens, each when set. The classes that write the statement label
  // compose it first.
  void ComposeLabel(TLzEmitter& E);
  void IterateLabel(TLzVisitorAbs* Visitor);
  // Lays out the statements of one branch (THEN, ELSIF, ELSE, a CASE WHEN,
  // a handler) under this object. A branch that opens with a block lays the
  // block out by the BEGIN options and the statements after it like those
  // of any branch of several statements.
  void LayoutBranchStatements(TLz_List* List, int32_t BaseIndent);

  // The label's words; nil for a statement without a label.
  TSourceToken* LabelToken() const { return FLabel ? FLabel->Name : nullptr; }
  TSourceToken* LabelOpenToken() const { return FLabel ? FLabel->Open : nullptr; }
  TSourceToken* LabelCloseToken() const { return FLabel ? FLabel->Close : nullptr; }
  void SetLabel(TSourceToken* Open, TSourceToken* Name, TSourceToken* Close);

  TSourceToken* SemicolonToken = nullptr;

 private:
  // "<<" name ">>" and the name's text once read: a unit holds a statement
  // object per statement, and few statements have a label.
  struct TLabel {
    TSourceToken* Open = nullptr;
    TSourceToken* Name = nullptr;
    TSourceToken* Close = nullptr;
    WideString Text;
  };
  std::unique_ptr<TLabel> FLabel;
};

// The base of the PL/SQL clause parts: text and walk from Compose, as for
// the statements.
class TLzPlsql_Node : public TLz_Node {
  LZ_CLASS(TLzPlsql_Node)
 public:
  explicit TLzPlsql_Node(TLzComponent* AOwner) : TLz_Node(AOwner) {}
  // Binds the node to Statement (registering it there); a class then
  // analyses its parts with Statement.
  virtual int32_t Analyze(TCustomSqlStatement* Statement);
  virtual int32_t ClearReferences() { return 0; }
  WideString GetAsText() override;
  void WriteText(TLzEmitter& E) override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  virtual void Compose(TLzEmitter& /*E*/) {}
};

// Layout context flag of what a branch lays out by the branch options; a
// block under it keeps BEGIN on the line of THEN or ELSE unless BEGIN goes
// on a line of its own.
inline constexpr int32_t kPlsqlBranchLayoutFlag = 71;

// Location codes the PL/SQL classes analyse their expressions with.
inline constexpr uint8_t kPlsqlLocationValue = 51;  // defaults, calls, targets, conditions, lists
inline constexpr uint8_t kPlsqlLocationAssignedValue = 52;
inline constexpr uint8_t kPlsqlLocationOpenArgument = 53;
inline constexpr uint8_t kPlsqlLocationReturnValue = 54;

// Shared steps of the PL/SQL classes.
namespace plsql {
// One indentation step of the text: IndentSize blanks.
WideString IndentBlanks();
// A nested body (declarations, statements of a block, branch or loop): on a
// new line, one indentation step in, its later lines under its first.
void Body(TLzEmitter& E, TLz_Node* Part);
// The same for a text made apart (a list joined by a class).
void BodyText(TLzEmitter& E, WideStringView Text);
// Statements one after the other, an empty line between two (up to one
// line break the text already ends with is topped up); a walk of each.
void StatementList(TLzEmitter& E, TLz_List* List);
// An expression analysed for Statement at Location as a top-level
// expression; a PL/SQL clause node in expression position (CASE) through
// its own analysis. Nil does nothing.
void AnalyzeExpr(TLz_Node* Expr, TCustomSqlStatement* Statement, uint8_t Location);
void AnalyzeExprList(TLz_List* List, TCustomSqlStatement* Statement, uint8_t Location);
// Each statement item analysed with Parent; the last result that was not 0.
int32_t AnalyzeStatements(TLz_List* List, TCustomSqlStatement* Parent);
// Each PL/SQL item (statement or clause node) clears its references.
void ClearItems(TLz_List* List);
// The kind of the declaration among Items (declarations, as a declaration
// part holds them) that Name names: a variable, constant or cursor, or an
// exception; dotUnknown when none does.
TLzDbObjType DeclaredAmong(TLz_List* Items, WideStringView Name);
// Whether Token, a declared name, is Name (letter case aside).
bool IsDeclaredName(const TSourceToken* Token, WideStringView Name);
// An embedded SQL statement (raw tokens from the grammar) parsed and
// analysed under Owner; errors land on Owner's top-level statement. With
// HandEvent the statement first gets the token-error handler of that
// top-level statement. The parse result; 0 for nil.
int32_t ParseEmbedded(TCustomSqlStatement* Sql, TCustomSqlStatement* Owner, bool HandEvent);
// The objects of a list laid out with (true, Indent, 0, nil, 0) each; nil
// does nothing.
void LayoutEach(TLz_List* List, TLz_Node* Parent, int32_t Indent);
// The node's first token starts a line: set before the node is laid out on
// a new line, so that the columns its layout counts are those of that line.
void StartOnNewLine(TLz_Node* Node);
}  // namespace plsql

// The operations a PL/SQL statement class overrides.
#define LZ_PLSQL_STMT_OPS                                \
  void Compose(TLzEmitter& E) override;                  \
  int32_t Analyze(TCustomSqlStatement* Parent) override; \
  int32_t ClearReferences() override;
// ... and a PL/SQL clause node class.
#define LZ_PLSQL_NODE_OPS                                   \
  void Compose(TLzEmitter& E) override;                     \
  int32_t Analyze(TCustomSqlStatement* Statement) override; \
  int32_t ClearReferences() override;

// The declaration part of a block: its label, DECLARE and the declarations.
class TLzPlsql_Decl : public TLzPlsql_Node {
  LZ_CLASS(TLzPlsql_Decl)
 public:
  explicit TLzPlsql_Decl(TLzComponent* AOwner);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_NODE_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  // The declarations as analysed, in order (not owned).
  std::vector<TLz_Node*> Statements;
  TSourceToken* LabelToken = nullptr;
  TLz_Node* LabelNode = nullptr;  // the "<<" name ">>" holder
  TSourceToken* DeclareToken = nullptr;
  TLz_List* Items = nullptr;
};

// A statement section (the body of a block, a branch, a loop or a handler).
class TlzPlsql_ProcSect : public TLzPlsql_Node {
  LZ_CLASS(TlzPlsql_ProcSect)
 public:
  explicit TlzPlsql_ProcSect(TLzComponent* AOwner);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_NODE_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  // The statements as analysed, in order (not owned); kept when Items is
  // cleared.
  std::vector<TLz_Node*> Statements;
  // The owner's statement list, handed over right before the section is
  // analysed.
  TLz_List* Items = nullptr;
};

// An anonymous block; keywords BEGIN, END.
class TLzPlsql_Block : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_Block)
 public:
  explicit TLzPlsql_Block(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  ~TLzPlsql_Block() override;
  LZ_PLSQL_STMT_OPS
  TLzDbObjType DeclaredPlsqlName(WideStringView Name, const TCustomSqlStatement* From) override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  // The label of the declaration part, copied by Analyze.
  TSourceToken* BlockLabelToken = nullptr;
  // The statements between BEGIN and EXCEPTION or END (owned).
  TlzPlsql_ProcSect* Body;
  TLzPlsql_Decl* Declarations = nullptr;
  TLz_List* StatementItems = nullptr;
  TSourceToken* ExceptionToken = nullptr;
  TLz_List* ExceptionHandlers = nullptr;
  TSourceToken* EndLabelToken = nullptr;
};

// The ":=" or DEFAULT of a declaration with its value.
class TLzPlsql_opt_declaration_expr : public TLzPlsql_Node {
  LZ_CLASS(TLzPlsql_opt_declaration_expr)
 public:
  explicit TLzPlsql_opt_declaration_expr(TLzComponent* AOwner);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_NODE_OPS
  void MarkSpacing() override;
  void LayoutChildren() override;
  // 1 ":=", 2 DEFAULT (the word in KeywordTokens).
  int32_t DefaultKind = 0;
  TLz_Node* ValueExpr = nullptr;
};

// A variable, constant, subtype or exception declaration, or PRAGMA
// EXCEPTION_INIT (its error number in DefaultValue).
class TLzPlsql_VarDeclStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_VarDeclStmt)
 public:
  explicit TLzPlsql_VarDeclStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void LayoutChildren() override;
  void AfterLayout() override;
  // The name's text (with the comments before it), read once and kept. The
  // component's own name stays reachable beside it.
  using TLzPlsql_Stmt::GetName;
  const WideString& GetName();
  const WideString& GetNameWithComments();
  TLz_TypeName* GetDataType();
  bool GetNotNull();

  TLz_TypeName* DataTypeCache = nullptr;
  // Words until read: a unit holds many declarations, whose names few
  // callers ask for.
  TLzSparseText NameText;
  TLzSparseText NameTextWithComments;
  // 1 variable, 2 constant, 3 subtype, 5 exception, 6 exception-init pragma.
  // The small fields side by side: a unit holds many declarations.
  int32_t DeclKind = 1;
  uint8_t NotNullCache = 0;
  uint8_t NotNullFlag = 0;
  TSourceToken* NameToken = nullptr;
  TLz_TypeName* DataTypeNode = nullptr;
  TLz_Node* NotNullNode = nullptr;  // NOT NULL in its keywords
  TLz_Node* DefaultValue = nullptr;
};

// TYPE ... IS TABLE OF (a unit of its own when CreateNode is set).
class TLzPlSql_TableTypeDef_IndexBy : public TLzPlsql_Node {
  LZ_CLASS(TLzPlSql_TableTypeDef_IndexBy)
 public:
  explicit TLzPlSql_TableTypeDef_IndexBy(TLzComponent* AOwner);
  LZ_PLSQL_NODE_OPS
  WideString GetPrettyText() override;
  TSourceToken* IndexToken = nullptr;
  TSourceToken* ByToken = nullptr;
  TLz_TypeName* IndexType = nullptr;
};

class TLzPlsql_TableTypeDefStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_TableTypeDefStmt)
 public:
  explicit TLzPlsql_TableTypeDefStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  TLz_Node* CreateNode = nullptr;
  TLz_Attr* TypeName = nullptr;
  TSourceToken* OidToken = nullptr;
  TSourceToken* OidValueToken = nullptr;
  TSourceToken* IsToken = nullptr;
  TLz_TypeName* ElementType = nullptr;
  uint8_t NotNullFlag = 0;
  TLz_Node* NotNullNode = nullptr;
  TLzPlSql_TableTypeDef_IndexBy* IndexByClause = nullptr;
};

// TYPE ... IS VARRAY (n) OF (ArrayKind 1) or VARYING ARRAY (n) OF (2).
class TLzPlsql_VarrayTypeDefStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_VarrayTypeDefStmt)
 public:
  explicit TLzPlsql_VarrayTypeDefStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  TLz_Node* CreateNode = nullptr;
  TLz_Attr* TypeName = nullptr;
  TSourceToken* OidToken = nullptr;
  TSourceToken* OidValueToken = nullptr;
  TSourceToken* IsToken = nullptr;
  int32_t ArrayKind = 1;
  TSourceToken* LimitToken = nullptr;
  TLz_TypeName* ElementType = nullptr;
  uint8_t NotNullFlag = 0;
  TLz_Node* NotNullNode = nullptr;
};

// A field of a record type.
class TLzPlsql_FieldDecl : public TLzPlsql_Node {
  LZ_CLASS(TLzPlsql_FieldDecl)
 public:
  explicit TLzPlsql_FieldDecl(TLzComponent* AOwner);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_NODE_OPS
  void LayoutChildren() override;
  TSourceToken* NameToken = nullptr;
  TLz_TypeName* DataTypeNode = nullptr;
  uint8_t NotNullFlag = 0;
  TLz_Node* NotNullNode = nullptr;
  TLz_Node* DefaultValue = nullptr;
};

// TYPE ... IS RECORD ( fields ).
class TLzPlsql_RecordTypeDefStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_RecordTypeDefStmt)
 public:
  explicit TLzPlsql_RecordTypeDefStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  TLz_Attr* TypeName = nullptr;
  TLz_List* FieldItems = nullptr;
};

// The tokens of a statement or declaration the grammar could not read.
class TLzPlsql_DummyStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_DummyStmt)
 public:
  explicit TLzPlsql_DummyStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  ~TLzPlsql_DummyStmt() override;
  // Its tokens as they stand, blanks and comments in the text only.
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  void WriteText(TLzEmitter& E) override { TLz_Node::WriteText(E); }
  int32_t ClearReferences() override;
  TSourceTokenList* Tokens;
};

class TLzPlsql_NullStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_NullStmt)
 public:
  explicit TLzPlsql_NullStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
};

// A procedure call (or NULL, a literal in call position).
class TLzPlsql_ProcBasicStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_ProcBasicStmt)
 public:
  explicit TLzPlsql_ProcBasicStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void LayoutChildren() override;
  TLz_Node* Call = nullptr;
};

// The target of an assignment.
class TLzPlsql_ExprLeftSide : public TLzPlsql_Node {
  LZ_CLASS(TLzPlsql_ExprLeftSide)
 public:
  explicit TLzPlsql_ExprLeftSide(TLzComponent* AOwner);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_NODE_OPS
  void LayoutChildren() override;
  TLz_Node* Target = nullptr;
};

// target := value; keyword ":=".
class TLzPlsql_AssignStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_AssignStmt)
 public:
  explicit TLzPlsql_AssignStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkSpacing() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  TLzPlsql_ExprLeftSide* LeftSide = nullptr;
  TLz_Node* Value = nullptr;
};

// An embedded SQL statement, its tokens captured raw for the SQL parser.
class TLzPlsql_SqlStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_SqlStmt)
 public:
  explicit TLzPlsql_SqlStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  TCustomSqlStatement* SqlStatement = nullptr;
};

// A cursor parameter: name [IN] type [:= value].
class TLzPlsql_CursorParamDecl : public TLzPlsql_Node {
  LZ_CLASS(TLzPlsql_CursorParamDecl)
 public:
  explicit TLzPlsql_CursorParamDecl(TLzComponent* AOwner);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_NODE_OPS
  void LayoutChildren() override;
  void AfterLayout() override;
  TSourceToken* NameToken = nullptr;
  TSourceToken* InToken = nullptr;
  TLz_TypeName* DataTypeNode = nullptr;
  TLzPlsql_opt_declaration_expr* DefaultValue = nullptr;
};

// CURSOR name [(parameters)] [RETURN type] [IS query]; keyword CURSOR (TYPE
// for a REF CURSOR type).
class TLzPlsql_CursorDeclStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_CursorDeclStmt)
 public:
  explicit TLzPlsql_CursorDeclStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  TLzDbObjType DeclaredPlsqlName(WideStringView Name, const TCustomSqlStatement* From) override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  TSourceToken* NameToken = nullptr;
  TLz_Node* ParamNode = nullptr;  // the parentheses in its keywords
  TLz_List* ParameterItems = nullptr;
  TSourceToken* ReturnToken = nullptr;
  TLz_TypeName* ReturnType = nullptr;
  TSourceToken* IsToken = nullptr;
  TSelectSqlStatement* Query = nullptr;
  // TYPE name IS REF CURSOR [RETURN type].
  uint8_t IsRefCursor = 0;
  TLz_Attr* RefCursorTypeName = nullptr;
  TSourceToken* RefToken = nullptr;
  TSourceToken* CursorToken = nullptr;
};

// EXIT [label] [WHEN condition].
class TLzPlsql_ExitStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_ExitStmt)
 public:
  explicit TLzPlsql_ExitStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  TSourceToken* LabelNameToken = nullptr;
  TLz_Node* Condition = nullptr;
};

class TLzPlsql_GotoStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_GotoStmt)
 public:
  explicit TLzPlsql_GotoStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  TSourceToken* LabelNameToken = nullptr;
};

class TLzPlsql_RaiseStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_RaiseStmt)
 public:
  explicit TLzPlsql_RaiseStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  TLz_Attr* ExceptionName = nullptr;
};

class TLzPlsql_ReturnStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_ReturnStmt)
 public:
  explicit TLzPlsql_ReturnStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  TLz_Node* Value = nullptr;
};

class TLzPlsql_CloseStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_CloseStmt)
 public:
  explicit TLzPlsql_CloseStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  TLz_Attr* CursorName = nullptr;
};

class TLzPlsql_OpenStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_OpenStmt)
 public:
  explicit TLzPlsql_OpenStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  TLz_Attr* CursorName = nullptr;
  TLz_List* Arguments = nullptr;
  // The arguments as one comma expression, made by Analyze.
  TLzCustomExpression* ArgumentsExpr = nullptr;
};

// OPEN cursor FOR query, or FOR a dynamic query [USING ...].
class TLzPlsql_OpenforStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_OpenforStmt)
 public:
  explicit TLzPlsql_OpenforStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  TSourceToken* CursorVarToken = nullptr;
  TSelectSqlStatement* Query = nullptr;
  TLz_Node* DynamicQuery = nullptr;
  TLz_List* UsingList = nullptr;
  // The USING arguments as one comma expression, made by Analyze.
  TLzCustomExpression* UsingExpr = nullptr;
};

class TLzPlsql_FetchStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_FetchStmt)
 public:
  explicit TLzPlsql_FetchStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  TLz_Attr* CursorName = nullptr;
  TSourceToken* BulkToken = nullptr;
  TSourceToken* CollectToken = nullptr;
  TLz_List* IntoList = nullptr;
  TSourceToken* LimitToken = nullptr;
  TSourceToken* LimitValueToken = nullptr;
  // The INTO targets as one comma expression, made by Analyze.
  TLzCustomExpression* IntoExpr = nullptr;
};

// ELSIF condition THEN statements.
class TLzPlsql_ElsifStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_ElsifStmt)
 public:
  explicit TLzPlsql_ElsifStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void LayoutChildren() override;
  // Made by Analyze, which hands it the statements.
  TlzPlsql_ProcSect* Body = nullptr;
  TLz_Node* Condition = nullptr;
  TLz_List* StatementItems = nullptr;
};

class TLzPlsql_IfStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_IfStmt)
 public:
  explicit TLzPlsql_IfStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  // Made by Analyze, which hands them the statements.
  TlzPlsql_ProcSect* ThenBody = nullptr;
  TlzPlsql_ProcSect* ElseBody = nullptr;
  TLz_Node* Condition = nullptr;
  TLz_List* ThenItems = nullptr;
  TLz_List* ElsifItems = nullptr;
  TLz_List* ElseItems = nullptr;
};

// The loops; LoopKind: 1 LOOP, 2 WHILE, 3 numeric FOR, 4 numeric FOR
// REVERSE, 5 FOR over a subquery, 7 FOR over a cursor call, 8 FOR over a
// cursor name.
class TLzPlsql_LoopStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_LoopStmt)
 public:
  explicit TLzPlsql_LoopStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  TLzDbObjType DeclaredPlsqlName(WideStringView Name, const TCustomSqlStatement* From) override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  // The arguments of a cursor call as one comma expression, made by Analyze.
  TLzCustomExpression* CursorArgsExpr = nullptr;
  // Made by Analyze, which hands it the statements.
  TlzPlsql_ProcSect* Body = nullptr;
  int32_t LoopKind = 1;
  uint8_t Reverse = 0;
  TLz_Node* Condition = nullptr;
  TSourceToken* IndexToken = nullptr;
  TLz_Node* LowerBound = nullptr;
  TLz_Node* UpperBound = nullptr;
  TSelectSqlStatement* Query = nullptr;
  TLz_Attr* CursorName = nullptr;
  TLz_List* CursorArgs = nullptr;
  TLz_List* StatementItems = nullptr;
  TSourceToken* EndLabelToken = nullptr;
};

// WHEN condition THEN statements (in a CASE statement) or THEN value.
class TLzPlsql_CaseExprWhenClause : public TLzPlsql_Node {
  LZ_CLASS(TLzPlsql_CaseExprWhenClause)
 public:
  explicit TLzPlsql_CaseExprWhenClause(TLzComponent* AOwner);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_NODE_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  // Made by Analyze, which hands it the statements.
  TlzPlsql_ProcSect* Body = nullptr;
  TLz_Node* Condition = nullptr;
  TLz_List* StatementItems = nullptr;
  TLz_Node* ResultValue = nullptr;
};

// CASE [selector] WHEN ... [ELSE ...] END; keywords CASE, END. ElseNode: a
// TLz_DummyNode, ELSE in Slot7 (IntValue1 1: statements in ElseItems, else
// the value in ElseValue).
class TLzPlsql_CaseExpr : public TLzPlsql_Node {
  LZ_CLASS(TLzPlsql_CaseExpr)
 public:
  explicit TLzPlsql_CaseExpr(TLzComponent* AOwner);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_NODE_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  // Made by Analyze, which hands it the ELSE statements.
  TlzPlsql_ProcSect* ElseBody = nullptr;
  TLz_Node* Selector = nullptr;
  TLz_List* WhenClauses = nullptr;
  TLz_Node* ElseNode = nullptr;
  TLz_List* ElseItems = nullptr;
  TLz_Node* ElseValue = nullptr;
};

// The CASE statement: its CASE construct, then CASE [label]; keyword the
// closing CASE.
class TLzPlsql_CaseStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_CaseStmt)
 public:
  explicit TLzPlsql_CaseStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void LayoutChildren() override;
  TLzPlsql_CaseExpr* CaseExpr = nullptr;
  TSourceToken* EndLabelToken = nullptr;
};

// The bounds of FORALL: lower .. upper, INDICES OF c [BETWEEN a AND b] or
// VALUES OF c.
class TLzPlSql_bounds_clause : public TLzPlsql_Node {
  LZ_CLASS(TLzPlSql_bounds_clause)
 public:
  explicit TLzPlSql_bounds_clause(TLzComponent* AOwner);
  LZ_PLSQL_NODE_OPS
  WideString GetPrettyText() override;
  void LayoutChildren() override;
  TLz_Node* LowerBound = nullptr;
  TSourceToken* RangeToken = nullptr;
  TLz_Node* UpperBound = nullptr;
  TSourceToken* IndicesToken = nullptr;
  TSourceToken* ValuesToken = nullptr;
  TSourceToken* OfToken = nullptr;
  TSourceToken* CollectionToken = nullptr;
  TSourceToken* BetweenToken = nullptr;
  TSourceToken* AndToken = nullptr;
};

class TLzPlsql_ForallStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_ForallStmt)
 public:
  explicit TLzPlsql_ForallStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  TLzDbObjType DeclaredPlsqlName(WideStringView Name, const TCustomSqlStatement* From) override;
  void LayoutChildren() override;
  TSourceToken* IndexToken = nullptr;
  TLzPlSql_bounds_clause* Bounds = nullptr;
  TSourceToken* SaveToken = nullptr;
  TSourceToken* ExceptionsToken = nullptr;
  TLzPlsql_SqlStmt* Statement = nullptr;
};

// EXECUTE IMMEDIATE text [INTO ...] [USING ...] [RETURNING INTO ...].
class TLzPlsql_ExecImmeStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_ExecImmeStmt)
 public:
  explicit TLzPlsql_ExecImmeStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  ~TLzPlsql_ExecImmeStmt() override;
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  // Made by Analyze: the INTO targets and the RETURNING names as one comma
  // expression each, and the views the layout reads (owned).
  TLzCustomExpression* IntoExpr = nullptr;
  TLzCustomExpression* ReturningExpr = nullptr;
  TLzExpressionList* IntoExprList = nullptr;
  TLzNameList* ReturningNameList = nullptr;
  TLz_Node* DynamicSql = nullptr;
  TSourceToken* IntoToken = nullptr;
  TSourceToken* BulkToken = nullptr;
  TSourceToken* CollectToken = nullptr;
  TLz_List* IntoList = nullptr;
  TSourceToken* UsingToken = nullptr;
  // Of TLz_DummyNode items: IntValue1 the bind mode (1 none, 2 IN, 3 OUT,
  // 4 IN OUT), Slot1 the argument, Slot7 and Slot8 the mode words.
  TLz_List* UsingList = nullptr;
  TLz_Node* ReturningNode = nullptr;
};

// WHEN OTHERS THEN ... (HandlerKind 1) or WHEN names THEN ... (2).
class TLzPlsql_Exceptionhandler : public TLzPlsql_Node {
  LZ_CLASS(TLzPlsql_Exceptionhandler)
 public:
  explicit TLzPlsql_Exceptionhandler(TLzComponent* AOwner);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_NODE_OPS
  void LayoutChildren() override;
  // Made by Analyze, which hands it the statements.
  TlzPlsql_ProcSect* Body = nullptr;
  int32_t HandlerKind = 0;
  TLz_Node* ExceptionNames = nullptr;
  TLz_List* StatementItems = nullptr;
};

// A parameter of a procedure or function; Mode 1 none, 2 IN, 3 OUT, 4 IN OUT.
class TLzPlsql_ParameterDecl : public TLzPlsql_Node {
  LZ_CLASS(TLzPlsql_ParameterDecl)
 public:
  explicit TLzPlsql_ParameterDecl(TLzComponent* AOwner);
  void InitPrettyPrinter() override;  // src/format
  // Nothing while the parameter has no name.
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  void WriteText(TLzEmitter& E) override { TLz_Node::WriteText(E); }
  LZ_PLSQL_NODE_OPS
  void LayoutChildren() override;
  void AfterLayout() override;
  TSourceToken* NameToken = nullptr;
  int32_t Mode = 1;
  TSourceToken* InToken = nullptr;
  TSourceToken* OutToken = nullptr;
  TSourceToken* NocopyToken = nullptr;
  TLz_TypeName* DataTypeNode = nullptr;
  TLzPlsql_opt_declaration_expr* DefaultValue = nullptr;
};

// A procedure or function: a unit of its own (CreateNode set), a local one
// in a declaration part, or a body in a package.
class TLzPlsql_SubProgram : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_SubProgram)
 public:
  explicit TLzPlsql_SubProgram(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  TLzDbObjType DeclaredPlsqlName(WideStringView Name, const TCustomSqlStatement* From) override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  // Stores the name and types its last word as a function or a procedure.
  void SetName(TLz_Attr* AName);
  // Made by Analyze, which hands it the statements.
  TlzPlsql_ProcSect* Body = nullptr;
  uint8_t IsFunction = 0;
  TLz_Node* CreateNode = nullptr;
  TLz_Attr* Name = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TLz_List* ParameterItems = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* ReturnToken = nullptr;
  TLz_TypeName* ReturnType = nullptr;
  // The words after the return type (DETERMINISTIC, PIPELINED, ...).
  TLz_List* OptionItems = nullptr;
  TLz_Node* AuthidNode = nullptr;
  TSourceToken* IsToken = nullptr;
  TLz_List* DeclarationItems = nullptr;
  TLz_List* StatementItems = nullptr;
  TSourceToken* ExceptionToken = nullptr;
  TLz_List* HandlerItems = nullptr;
  TSourceToken* EndLabelToken = nullptr;
  // In an object type: MEMBER, and MAP or ORDER before it.
  TSourceToken* MemberToken = nullptr;
  TSourceToken* MemberQualifierToken = nullptr;
};

// A procedure or function declared without its body: in a package
// specification, or ahead of its body in a declare section.
class TLzPlsql_ProcedureSpecStmt : public TLzPlsql_SubProgram {
  LZ_CLASS(TLzPlsql_ProcedureSpecStmt)
 public:
  explicit TLzPlsql_ProcedureSpecStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;
};

// A package specification or body.
class TLzPlsql_Package : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_Package)
 public:
  explicit TLzPlsql_Package(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  TLzDbObjType DeclaredPlsqlName(WideStringView Name, const TCustomSqlStatement* From) override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  // Stores the name and types its last word as a package.
  void SetName(TLz_Attr* AName);
  // Made by Analyze, which hands it the statements.
  TlzPlsql_ProcSect* Body = nullptr;
  TLz_Node* CreateNode = nullptr;
  uint8_t IsBody = 0;
  TSourceToken* BodyToken = nullptr;
  TLz_Attr* Name = nullptr;
  TLz_Node* AuthidNode = nullptr;
  TSourceToken* IsToken = nullptr;
  TLz_List* Items = nullptr;
  TSourceToken* BeginToken = nullptr;
  TLz_List* StatementItems = nullptr;
  TSourceToken* ExceptionToken = nullptr;
  TLz_List* HandlerItems = nullptr;
  TSourceToken* EndKeywordToken = nullptr;
  TSourceToken* EndNameToken = nullptr;
};

// PRAGMA name [( arguments )].
class TLzPlsql_PragmaDeclStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_PragmaDeclStmt)
 public:
  explicit TLzPlsql_PragmaDeclStmt(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  // The arguments as one comma expression, made by Analyze.
  TLzCustomExpression* ArgumentsExpr = nullptr;
  TSourceToken* PragmaNameToken = nullptr;
  TLz_List* ArgumentItems = nullptr;
  uint8_t TimestampFlag = 0;  // PRAGMA TIMESTAMP ('...')
};

// PIPE ROW ( expression ).
class TLzPlsql_PipeRowStmt : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_PipeRowStmt)
 public:
  explicit TLzPlsql_PipeRowStmt(TDbVendor Vendor);
  LZ_PLSQL_STMT_OPS
  TLz_Node* RowExpr = nullptr;
};

// CREATE TRIGGER: the timing holder (Slot7 BEFORE, AFTER or INSTEAD, Slot8
// OF), the event clause (a TLz_DummyNode: IntValue1 1 DML, 2 DDL, 3 database
// events; List1 the events; Node1 the table, Node2 the REFERENCING clause,
// Node3 the FOR EACH ROW holder; ON and the words after it in its
// keywords), the WHEN holder and the body: a block or a CALL.
class TLzPlsql_Trigger : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_Trigger)
 public:
  explicit TLzPlsql_Trigger(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format
  LZ_PLSQL_STMT_OPS
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  TSourceToken* GetTriggerTableToken() override { return TableToken; }
  // The last word of the DML event's table, set by Analyze.
  TSourceToken* TableToken = nullptr;
  TLz_Node* CreateNode = nullptr;
  TSourceToken* TriggerToken = nullptr;
  TLz_Attr* Name = nullptr;
  TLz_Node* TimingNode = nullptr;
  TLz_Node* EventNode = nullptr;
  TLz_Node* WhenNode = nullptr;
  TLzPlsql_Block* BlockBody = nullptr;
  TCustomSqlStatement* CallBody = nullptr;
};

// An attribute of an object type: name and type.
class TLzPlsql_AttributeDatatype : public TLzPlsql_Node {
  LZ_CLASS(TLzPlsql_AttributeDatatype)
 public:
  explicit TLzPlsql_AttributeDatatype(TLzComponent* AOwner);
  LZ_PLSQL_NODE_OPS
  WideString GetPrettyText() override;
  void AfterLayout() override;
  TSourceToken* NameToken = nullptr;
  TLz_TypeName* DataTypeNode = nullptr;
};

// A method of an object type: its modifiers (TLz_DummyNode items: Slot7 the
// word, or NOT with the word in Slot8) and its specification.
class TLzPlsql_ElementSpec : public TLzPlsql_Node {
  LZ_CLASS(TLzPlsql_ElementSpec)
 public:
  explicit TLzPlsql_ElementSpec(TLzComponent* AOwner);
  LZ_PLSQL_NODE_OPS
  WideString GetPrettyText() override;
  void LayoutChildren() override;
  TLz_List* ModifierItems = nullptr;
  TLzPlsql_ProcedureSpecStmt* Spec = nullptr;
  TLzPlsql_ProcedureSpecStmt* MapOrderSpec = nullptr;
};

// CREATE TYPE: incomplete, object, subtype (UNDER) or body. FinalNode and
// InstantiableNode: TLz_DummyNode, the word in Slot7, or NOT in Slot7 and
// the word in Slot8.
class TLzPlsql_CreateType : public TLzPlsql_Stmt {
  LZ_CLASS(TLzPlsql_CreateType)
 public:
  explicit TLzPlsql_CreateType(TDbVendor Vendor);
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  int32_t ClearReferences() override;
  WideString GetPrettyText() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  void Compose(TLzEmitter& E) override { Compose(E, false); }
  // The formatted text sets each parenthesis of the attributes on a line
  // of its own.
  void Compose(TLzEmitter& E, bool Pretty);
  TLz_Node* CreateNode = nullptr;
  TSourceToken* TypeToken = nullptr;
  TSourceToken* BodyToken = nullptr;
  TLz_Attr* Name = nullptr;
  TSourceToken* OidToken = nullptr;
  TSourceToken* OidValueToken = nullptr;
  TSourceToken* AuthidToken = nullptr;
  TSourceToken* AuthidValueToken = nullptr;
  TSourceToken* IsToken = nullptr;
  TSourceToken* ObjectToken = nullptr;
  TSourceToken* UnderToken = nullptr;
  TLz_Attr* Supertype = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TLz_List* AttributeItems = nullptr;
  TSourceToken* ListCommaToken = nullptr;
  TLz_List* ElementItems = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_Node* FinalNode = nullptr;
  TLz_Node* InstantiableNode = nullptr;
  TLz_List* MemberItems = nullptr;
  TSourceToken* EndKeywordToken = nullptr;
};

// CREATE [OR REPLACE] of a unit.
class TLzCreateOrReplace : public TLzPlsql_Node {
  LZ_CLASS(TLzCreateOrReplace)
 public:
  explicit TLzCreateOrReplace(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) {}
  // Its words only: the header is a part of its unit.
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;
  void Compose(TLzEmitter& E) override;
  TSourceToken* CreateToken = nullptr;
  TSourceToken* OrToken = nullptr;
  TSourceToken* ReplaceToken = nullptr;
};

}  // namespace lz
