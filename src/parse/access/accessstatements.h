// The MS Access statements no other dialect has: TRANSFORM, the crosstab
// query, and PARAMETERS, the declaration of a query's parameters. Each reads
// the node the Access grammar builds for it (accessnodes.h) through the frame
// the SQL Server classes share: a root missing or of another kind analyses
// to -1, writes no text and walks nothing below the statement.
#pragma once

#include <cstdint>
#include <memory>

#include "parse/access/accessnodes.h"
#include "parse/mssql/mssqlsqlstatement.h"

namespace lz {

class TLzField;
class TSelectSqlStatement;

// TRANSFORM aggregate-item query PIVOT expression. Its text is the TRANSFORM
// line, the query from a new line and PIVOT on a line of its own. Its tables
// are the query's, listed, not owned: the names of the aggregate item and of
// the pivot expression are columns of the query's rows.
class TAccessTransform : public TMssqlStatement {
  LZ_CLASS(TAccessTransform)
 public:
  explicit TAccessTransform(TDbVendor Vendor);
  ~TAccessTransform() override;

  // Layout: PIVOT starts a line; the query is laid out as a child from a
  // new line, not indented.
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  // The root when it is a TRANSFORM node; nil otherwise.
  _TAccessTransform* TransformNode() const {
    return static_cast<_TAccessTransform*>(OwnRoot());
  }

  // Made by each analysis, the earlier ones freed: the query as a nested
  // statement, and the aggregate item as a field.
  std::unique_ptr<TSelectSqlStatement> SelectStatement;
  std::unique_ptr<TLzField> AggregateField;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkAccessTransform; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// PARAMETERS name type, ...: the parameters stay in the root node, each
// written as it was declared.
class TAccessParameters : public TMssqlStatement {
  LZ_CLASS(TAccessParameters)
 public:
  explicit TAccessParameters(TDbVendor Vendor)
      : TMssqlStatement(Vendor, sstAccessParameters) {}

  // The root when it is a PARAMETERS node; nil otherwise.
  _TAccessParameters* ParametersNode() const {
    return static_cast<_TAccessParameters*>(OwnRoot());
  }

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkAccessParameters; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

}  // namespace lz
