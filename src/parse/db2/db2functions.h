// CREATE FUNCTION and CREATE TRIGGER of DB2: each reads its node of
// db2functionnodes.h and makes the one statement its body or action holds
// (through the node-kind factories), which it owns, writes, walks and lays
// out. Their printers and layout steps are in src/format/db2functionprinters.h.
#pragma once

#include <memory>

#include "parse/db2/db2functionnodes.h"
#include "parse/db2/db2sqlstatement.h"

namespace lz {

// CREATE FUNCTION: the name and "(", the parameters, ")", then the RETURNS
// clause, the options and the body each as a block on lines of their own.
class TDb2CreateFunction : public TCustomDb2Stmt {
  LZ_CLASS(TDb2CreateFunction)
 public:
  explicit TDb2CreateFunction(TDbVendor Vendor);
  ~TDb2CreateFunction() override;
  void InitPrettyPrinter() override;
  // The inherited reset, then BodyStatement freed.
  void ResetAnalysis() override;
  // The parameters' parentheses and commas by the parameter list options.
  void MarkLineBreaks() override;
  // The parameters, the RETURNS clause, the options and the body.
  void LayoutChildren() override;

  // The statement of the body (a RETURN or a BEGIN ATOMIC block), made by
  // the analysis; nil without a body. Owned.
  std::unique_ptr<TCustomSqlStatement> BodyStatement;

 protected:
  uint16_t OwnKind() const override { return nkDb2CreateFunction; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// CREATE TRIGGER: the name on the first line, then each clause on a line of
// its own (the REFERENCING items under the first), the WHEN clause and the
// triggered statement.
class TDb2CreateTrigger : public TCustomDb2Stmt {
  LZ_CLASS(TDb2CreateTrigger)
 public:
  explicit TDb2CreateTrigger(TDbVendor Vendor);
  ~TDb2CreateTrigger() override;
  void InitPrettyPrinter() override;
  // The inherited reset, then TriggeredStatement freed.
  void ResetAnalysis() override;
  // The activation time, REFERENCING and its items after the first, and the
  // granularity each on a new line.
  void MarkLineBreaks() override;
  // REFERENCING's items under the first, the WHEN clause and the triggered
  // statement.
  void LayoutChildren() override;

  // The statement of the action (a BEGIN ATOMIC block or one statement),
  // made by the analysis; nil for an action without one. Owned.
  std::unique_ptr<TCustomSqlStatement> TriggeredStatement;

 protected:
  uint16_t OwnKind() const override { return nkDb2CreateTrigger; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

}  // namespace lz
