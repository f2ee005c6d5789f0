// The SQL Server statements over the nodes of mssqldeclnodes.h: DECLARE,
// SET, the cursor statements FETCH, OPEN, CLOSE and DEALLOCATE, EXECUTE AS
// and REVERT. Each reads only a root of its own kinds: any other root
// analyses to -1 and gives empty texts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "parse/mssql/mssqldeclnodes.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "parse/mssql/mssqlstmtnodes.h"

namespace lz {

class TSelectSqlStatement;

// DECLARE: a list of variables, or a cursor over a query.
class TMssqlDeclare : public TMssqlStatement {
  LZ_CLASS(TMssqlDeclare)
 public:
  explicit TMssqlDeclare(TDbVendor Vendor);
  ~TMssqlDeclare() override;

  // Attaches a TMssqlDeclarePP (src/format/mssqldeclprinters.cpp).
  void InitPrettyPrinter() override;
  // Layout (src/format/mssqldeclprinters.cpp).
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  void AlignColumns() override;

  // The variables in the order the printer writes them: by name when
  // SortDeclareVars is on, unless an initial value names another variable
  // of the DECLARE (the order then matters and stays); else as written.
  // The statement's own list never changes.
  std::vector<_TMssql_declare_var*> PrintOrder() const;
  // Whether an initial value names another variable of the DECLARE.
  bool ValuesNameVariables() const;

  // The node's; nil before Analyze.
  TLz_List* Variables = nullptr;
  TSourceToken* CursorName = nullptr;
  TSourceToken* CursorOption = nullptr;
  int32_t DeclareKind = 0;
  // The cursor's query; analysed with every Analyze of the cursor form.
  std::unique_ptr<TSelectSqlStatement> CursorStatement;
  TLz_List* CursorOptions = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlDeclare; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// SET in its four forms: a variable or property assigned, a cursor
// variable assigned a cursor, an option set, a method called.
class TMssqlSet : public TMssqlStatement {
  LZ_CLASS(TMssqlSet)
 public:
  explicit TMssqlSet(TDbVendor Vendor);
  ~TMssqlSet() override;

  // Attaches a TMssqlSetPP (src/format/mssqldeclprinters.cpp).
  void InitPrettyPrinter() override;
  // Layout (src/format/mssqldeclprinters.cpp): a cursor's FOR starts a line.
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  uint8_t SetKind = 0;
  // The cursor's query (the cursor form), made by Analyze and freed by the
  // next one.
  std::unique_ptr<TSelectSqlStatement> CursorStatement;
  TLz_Attr* Target = nullptr;
  TLz_Node* Value = nullptr;
  TLz_FuncCall* MethodCall = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlSet; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;

 private:
  void FreeCursorStatement();
};

// FETCH [orientation] [GLOBAL] cursor [INTO @a, @b].
class TMssqlFetch : public TMssqlStatement {
  LZ_CLASS(TMssqlFetch)
 public:
  explicit TMssqlFetch(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlFetch) {}
  // Attaches a TMssqlFetchPP (src/format/mssqldeclprinters.cpp).
  void InitPrettyPrinter() override;

  TLz_DummyNode* Orientation = nullptr;
  TSourceToken* CursorNameToken = nullptr;
  bool IsGlobal = false;
  TLz_DummyNode* IntoClause = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlFetch; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// OPEN, CLOSE and DEALLOCATE read the shared statement node: its keyword 0
// (the statement word), keyword 1 (GLOBAL, when IsGlobal), NameToken and,
// for DEALLOCATE CURSOR name, SecondKeywordToken. Their text is their
// tokens one blank apart.
class TMssqlCursorStatement : public TMssqlStatement {
  LZ_CLASS(TMssqlCursorStatement)
 public:
  TSourceToken* GlobalToken = nullptr;
  TSourceToken* CursorNameToken = nullptr;

 protected:
  TMssqlCursorStatement(TDbVendor Vendor, TSqlStatementType Type) : TMssqlStatement(Vendor, Type) {}
  // The statement word.
  virtual TSourceToken*& WordToken() = 0;
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

class TMssqlOpen : public TMssqlCursorStatement {
  LZ_CLASS(TMssqlOpen)
 public:
  explicit TMssqlOpen(TDbVendor Vendor) : TMssqlCursorStatement(Vendor, sstMssqlOpen) {}
  TSourceToken* OpenToken = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlOpen; }
  TSourceToken*& WordToken() override { return OpenToken; }
};

class TMssqlClose : public TMssqlCursorStatement {
  LZ_CLASS(TMssqlClose)
 public:
  explicit TMssqlClose(TDbVendor Vendor) : TMssqlCursorStatement(Vendor, sstMssqlClose) {}
  TSourceToken* CloseToken = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlClose; }
  TSourceToken*& WordToken() override { return CloseToken; }
};

class TMssqlDeallocate : public TMssqlCursorStatement {
  LZ_CLASS(TMssqlDeallocate)
 public:
  explicit TMssqlDeallocate(TDbVendor Vendor)
      : TMssqlCursorStatement(Vendor, sstMssqlDeallocate) {}
  TSourceToken* CursorKeywordToken = nullptr;
  TSourceToken* DeallocateToken = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlDeallocate; }
  TSourceToken*& WordToken() override { return DeallocateToken; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// EXECUTE AS: its tokens, one blank apart.
class TMssqlExecuteAs : public TMssqlStatement {
  LZ_CLASS(TMssqlExecuteAs)
 public:
  explicit TMssqlExecuteAs(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlExecuteAs) {}

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlExecuteAs; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// REVERT [WITH COOKIE = @var]: its tokens, one blank apart.
class TMssqlRevert : public TMssqlStatement {
  LZ_CLASS(TMssqlRevert)
 public:
  explicit TMssqlRevert(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlRevert) {}

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlRevert; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

}  // namespace lz
