// The component hands its field and table handlers to every statement it
// takes over, so that a caller's handlers fire from the statements' analyses.
#include <gtest/gtest.h>

#include <vector>

#include "engine/lzsqlparser.h"
#include "nodes/names.h"
#include "nodes/rawnodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/selectstatement.h"

namespace lz {
namespace statementevents_test {

// Makes AddRawStatement callable from the test, so a statement built by hand can be handed over
// without splitting or parsing a script.
class TEventComponent : public TZelkorSqlParser {
 public:
  using TCustomZelkorSqlParser::AddRawStatement;
  using TZelkorSqlParser::TZelkorSqlParser;
};

TEST(StatementEvents, ComponentHandsFieldAndTableHandlersToItsStatements) {
  TEventComponent component(DbVMssql);
  std::vector<TLz_Node*> tables, fields;
  std::vector<TCustomSqlStatement*> senders;
  // The sender arrives as a plain TLzComponent. If it were not a statement, the cast would store
  // null and the comparison with stmt below would fail.
  component.OnStatementTable = [&](TLzComponent* sender, TCustomSqlStatement*, TLz_Node* t) {
    senders.push_back(dynamic_cast<TCustomSqlStatement*>(sender));
    tables.push_back(t);
  };
  component.OnStatementField = [&](TLzComponent*, TCustomSqlStatement*, TLz_Node* f) {
    fields.push_back(f);
  };
  auto* stmt = new TSelectSqlStatement(DbVMssql);
  component.AddRawStatement(stmt);

  // Builds by hand what a parse would supply for a table named t: ref points to attr, which points
  // to the name token.
  TSourceToken name(nullptr);
  name.SetTokenText(u"t");
  TLz_Attr attr(nullptr);
  attr.relname = &name;
  TLz_TableRef ref(nullptr);
  ref.ReferencedNode = &attr;
  TLzTable* table = BuildTableFromReference(stmt, &ref);
  // Exactly one call is expected, and the ASSERT stops the test before index 0 of an empty vector
  // is read.
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0], table);
  EXPECT_EQ(senders[0], stmt);

  // No analysis runs here: AddField itself must fire the field handler once and list the field.
  auto* field = new TLzField(stmt);
  stmt->AddField(field);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0], field);
  EXPECT_EQ(stmt->GetFields()->Count(), 1);
}

}  // namespace statementevents_test
}  // namespace lz
