// TRUNCATE TABLE and the statements held as their tokens over hand-built
// nodes (the grammar reads them later), and the root check every class of
// mssqlbulkstmts.h shares: a root of another kind analyses to -1 and writes
// nothing.
#include "parse/mssql/mssqlbulkstmts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "nodes/names.h"
#include "parse/mssql/mssqlstatements.h"
#include "platform/widestr.h"
#include "support/mssqlforeignnode.h"
#include "support/rawtree.h"

namespace lz {
namespace mssqlbulkstmts_test {

using test::RawTree;

// A node of a kind none of these statements reads.
using ForeignNode = test::ForeignMssqlNode;

std::string U8(const WideString& S) { return WideToUtf8(S); }

TLz_Attr* Name(RawTree& Tree, std::u16string_view Word) {
  auto* a = Tree.Make<TLz_Attr>();
  a->relname = Tree.T(Word);
  return a;
}

TEST(MssqlTruncateTable, ReadsItsTableAndWritesItsWords) {
  RawTree tree(u"truncate  table\n t1");
  auto* node = tree.Make<_TMssqlTruncateTable>();
  node->TruncateToken = tree.T(u"truncate");
  node->TableKeywordToken = tree.T(u"table");
  node->TableName = Name(tree, u"t1");
  TMssqlTruncateTable s(DbVMssql);
  s.ParseTreeRoot = node;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  EXPECT_EQ(s.TableName, node->TableName);
  EXPECT_EQ(tree.T(u"t1")->DbObjType, dotTable);
  EXPECT_EQ(U8(s.GetText()), "truncate table t1");
}

TEST(MssqlRawTokenStatements, WriteTheirTokensOnOneLine) {
  RawTree tree(u"drop assembly dbo . asm -- gone\n  with no dependents");
  auto* node = tree.Make<_TMssqlDropDbObject>();
  node->DropToken = tree.T(u"drop");
  node->ObjectTypeToken = tree.T(u"assembly");
  for (std::u16string_view w : {u"drop", u"assembly", u"dbo", u".", u"asm", u"with", u"no", u"dependents"})
    node->AddKeywordToken(tree.T(w));
  TMssqlDropDbObject s(DbVMssql);
  s.ParseTreeRoot = node;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  EXPECT_EQ(U8(s.GetText()), "drop assembly dbo.asm with no dependents");
  EXPECT_EQ(tree.T(u"asm")->DbObjType, dotUnknown);
}

// Every class over a root of another kind: -1, no text.
TEST(MssqlBulkStatements, ARootOfAnotherKindIsNotRead) {
  RawTree tree(u"x");
  auto* foreign = tree.Make<ForeignNode>();
  foreign->AddKeywordToken(tree.T(u"x"));
  const auto check = [&](TCustomSqlStatement& s, const char* name) {
    SCOPED_TRACE(name);
    s.ParseTreeRoot = foreign;
    EXPECT_EQ(s.Analyze(nullptr), -1);
    EXPECT_EQ(U8(s.GetText()), "");
  };
  TMssqlTruncateTable truncate(DbVMssql);
  check(truncate, "truncate");
  TMssqlUpdateText updatetext(DbVMssql);
  check(updatetext, "updatetext");
  TMssqlBulkInsert bulk(DbVMssql);
  check(bulk, "bulk insert");
  TMssqlDropDbObject drop(DbVMssql);
  check(drop, "drop");
  TMssqlUpdateStatistics statistics(DbVMssql);
  check(statistics, "update statistics");
  TMssqlStmtStub stub(DbVMssql);
  check(stub, "stub");
}

}  // namespace mssqlbulkstmts_test
}  // namespace lz
