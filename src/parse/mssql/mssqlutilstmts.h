// GRANT, RAISERROR and the DROP statements the grammar reads in detail
// (DROP TABLE, VIEW, INDEX and PROCEDURE): their statement classes. Their
// parse nodes are in mssqlutilnodes.h.
#pragma once

#include <cstdint>
#include <memory>

#include "parse/mssql/mssqlsqlstatement.h"
#include "parse/mssql/mssqlutilnodes.h"

namespace lz {

class TLz_AttrList;
class TLzCustomExpression;

// GRANT on lines of its own: GRANT [ALL [PRIVILEGES]], the permissions and
// the ON part indented by two, TO and the grantees, WITH GRANT OPTION, AS
// the principal.
class TMssqlGrant : public TMssqlStatement {
  LZ_CLASS(TMssqlGrant)
 public:
  explicit TMssqlGrant(TDbVendor Vendor);
  ~TMssqlGrant() override;
  // The lines of the formatted text.
  void MarkLineBreaks() override;

  // The object of the ON part (object permissions only).
  TLz_Node* GrantObject = nullptr;
  // The grantees, not owned; filled anew by each analysis.
  std::unique_ptr<TLz_AttrList> GranteeList;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlGrant; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// RAISERROR ( arguments ) [WITH options], RAISERROR @a @b, RAISERROR number
// [,] [values]. The formatted text writes a blank before the comma after
// the number.
class TMssqlRaiserror : public TMssqlStatement {
  LZ_CLASS(TMssqlRaiserror)
 public:
  explicit TMssqlRaiserror(TDbVendor Vendor) : TMssqlStatement(Vendor, sstRaiserror) {}
  void LayoutChildren() override;

  // The values after the number as one comma chain, owned by the
  // statement; nil without values.
  TLzCustomExpression* ValueExpression = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlRaiserror; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override { ValueExpression = nullptr; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// DROP TABLE names: each name a table token of the script.
class TMssqlDropTable : public TMssqlStatement {
  LZ_CLASS(TMssqlDropTable)
 public:
  explicit TMssqlDropTable(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlDropTable) {}
  // The first dropped table's name.
  TLz_Node* FirstTableName = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlDropTable; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override { FirstTableName = nullptr; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// DROP VIEW names: each name a view token of the script.
class TMssqlDropView : public TMssqlStatement {
  LZ_CLASS(TMssqlDropView)
 public:
  explicit TMssqlDropView(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlDropView) {}

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlDropView; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// DROP [JOIN] INDEX items [WITH ( options )]: each item and each option on
// a line of its own. The names are kept, not analysed.
class TMssqlDropIndex : public TMssqlStatement {
  LZ_CLASS(TMssqlDropIndex)
 public:
  explicit TMssqlDropIndex(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlDropindex) {}
  // The lines of the formatted text.
  void MarkLineBreaks() override;
  // The node's lists, set by the analysis.
  TLz_List* IndexItems = nullptr;
  TLz_List* Options = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlDropIndex; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// DROP PROC[EDURE] names. The names are kept, not analysed.
class TMssqlDropProcedure : public TMssqlStatement {
  LZ_CLASS(TMssqlDropProcedure)
 public:
  explicit TMssqlDropProcedure(TDbVendor Vendor);
  ~TMssqlDropProcedure() override;
  // The dropped procedures, not owned; filled anew by each analysis.
  std::unique_ptr<TLz_AttrList> ProcedureNames;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlDropProcedure; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

}  // namespace lz
