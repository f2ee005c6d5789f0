/*
 * Checks how a CREATE DATABASE statement is analysed, rebuilt, walked and pretty-printed when its
 * raw root is filled by hand from the tokens of a small script. The statement gets that root as
 * its parse tree; Analyze reads it and marks the name token as a database, and after that the text
 * comes either from RebuildText or from InitPrettyPrinter and GetPrettyText. Optional parts have
 * to be on the root before Analyze runs. Roots of another kind and a printer with the wrong owner
 * exercise the fallback results.
 */
#include "statementstructure/createdatabase.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

#include "format/ddlprinters.h"
#include "format/lzcustompp.h"
#include "nodes/rawclauses.h"
#include "support/rawtree.h"

namespace lz {
namespace createdatabase_test {

using test::RawTree;

std::string Utf8(WideStringView s) { return WideToUtf8(s); }

// CREATE DATABASE over a hand-built root: the words of the script in order,
// the optional IF NOT EXISTS, a character-set option of three words, a
// collation of two and a changed delimiter.
struct CreateDatabase {
  // Takes word 2 as the name, which holds only without IF NOT EXISTS. In "create database if not
  // exists db1" word 2 is "if", so IfNotExists must run afterwards to move the name to word 5.
  explicit CreateDatabase(std::u16string_view sql) : tree(sql) {
    root = tree.Make<TLz_CreateDatabaseStmt>();
    root->CreateToken = Word(0);
    root->DatabaseToken = Word(1);
    root->NameToken = Word(2);
    statement.ParseTreeRoot = root;
  }
  void IfNotExists() {
    root->IfToken = Word(2);
    root->NotToken = Word(3);
    root->ExistsToken = Word(4);
    root->NameToken = Word(5);
  }
  // The n-th word of the script.
  TSourceToken* Word(int n) {
    // n drops at solid tokens only, because && skips n-- for the others. In "create database db1",
    // Word(2) passes create with n = 2 and database with n = 1, and stops at db1 with n = 0.
    for (int32_t i = 0; i < tree.script.Count(); ++i) {
      if (tree.script[i]->IsSolid() && n-- == 0) return tree.script[i];
    }
    throw std::runtime_error("the fixture script has fewer words");
  }
  void CharacterSet() {
    root->CreateOption1 = tree.Slots(tree.T(u"character"), tree.T(u"set"), tree.T(u"utf8"));
  }
  void Collate() { root->CreateOption2 = tree.Slots(tree.T(u"collate"), tree.T(u"utf8_bin")); }

  // Declared before the statement and therefore destroyed after it: the statement's root and its
  // tokens point into this tree.
  RawTree tree;
  TLz_CreateDatabaseStmt* root = nullptr;
  TCreateDatabaseSqlStatement statement{DbVMysql};
};

struct RebuildCase {
  const char* name;
  std::u16string sql;
  bool ifNotExists, characterSet, collate, delimiter;
  std::string text;
  std::string walk;
};

class CreateDatabaseText : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(CreateDatabaseText, RebuildsAndWalksTheWordsAsWritten) {
  const RebuildCase& c = GetParam();
  CreateDatabase s(c.sql);
  if (c.ifNotExists) s.IfNotExists();
  if (c.characterSet) s.CharacterSet();
  if (c.collate) s.Collate();
  // The delimiter is set on the statement, not on the raw root. The rebuilt text joins it to the
  // last option, as in utf8_bin$, while the walk lists it as a token of its own.
  if (c.delimiter) s.statement.DelimiterToken = s.tree.T(u"$");
  ASSERT_EQ(s.statement.Analyze(nullptr), 0);
  s.statement.RebuildText();
  EXPECT_EQ(Utf8(s.statement.RebuiltText()), c.text);
  EXPECT_EQ(Utf8(test::WalkLog(&s.statement)), c.walk);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CreateDatabaseText,
    ::testing::Values(
        RebuildCase{"NameOnly", u"CREATE DATABASE db1", false, false, false, false,
                    "CREATE DATABASE db1", "<TCreateDatabaseSqlStatement CREATE DATABASE db1 >"},
        RebuildCase{"IfNotExists", u"create database if not exists db1", true, false, false, false,
                    "create database if not exists db1",
                    "<TCreateDatabaseSqlStatement create database if not exists db1 >"},
        RebuildCase{"TwoOptionsOnTheirOwnLine",
                    u"create database db1 character set utf8 collate utf8_bin", false, true, true,
                    false, "create database db1\r\n  character set utf8 collate utf8_bin",
                    "<TCreateDatabaseSqlStatement create database db1 character set utf8 collate "
                    "utf8_bin >"},
        RebuildCase{"CollationAlone", u"create database db1 collate utf8_bin", false, false, true,
                    false, "create database db1\r\n  collate utf8_bin",
                    "<TCreateDatabaseSqlStatement create database db1 collate utf8_bin >"},
        RebuildCase{"MysqlDelimiter", u"create database db1 collate utf8_bin $", false, false, true,
                    true, "create database db1\r\n  collate utf8_bin$",
                    "<TCreateDatabaseSqlStatement create database db1 collate utf8_bin $ >"}),
    [](const ::testing::TestParamInfo<RebuildCase>& info) { return std::string(info.param.name); });

TEST(CreateDatabaseAnalysis, NameBecomesADatabaseOfTheTopLevelStatement) {
  CreateDatabase s(u"create database db1");
  TCustomSqlStatement parent(DbVMysql);
  ASSERT_EQ(s.statement.Analyze(&parent), 0);
  EXPECT_TRUE(s.statement.Parsed);
  EXPECT_EQ(s.root->NameToken->DbObjType, dotDatabase);
  ASSERT_EQ(parent.GetDatabaseTokens()->Count(), 1);
  EXPECT_EQ(parent.GetDatabaseTokens()->GetToken(0), s.root->NameToken);
  // parent is declared after s and so is destroyed first; without this the statement would go into
  // its own destruction with a link to a dead parent.
  s.statement.SetOwnstmt(nullptr);
}

TEST(CreateDatabaseAnalysis, RootOfAnotherKindKeepsTheInheritedResult) {
  CreateDatabase s(u"create database db1");
  // Swaps only the statement's root. s.root still reaches the first node, which lets the test
  // check that its name token was left unmarked.
  s.statement.ParseTreeRoot = s.tree.Slots(s.tree.T(u"db1"));
  EXPECT_EQ(s.statement.Analyze(nullptr), 0);
  EXPECT_EQ(s.statement.GetDatabaseTokens()->Count(), 0);
  EXPECT_NE(s.root->NameToken->DbObjType, dotDatabase);
  EXPECT_EQ(s.statement.SqlStatementType, sstCreateDatabase);
}

// The printer: the options on a line of their own, indented by two.
TEST(CreateDatabasePrinter, OptionsOnTheirOwnLine) {
  struct Row {
    std::u16string sql;
    bool ifNotExists, characterSet, collate;
    std::string text;
  } rows[] = {
      {u"create database if not exists db1 character set utf8 collate utf8_bin", true, true, true,
       "create database if not exists db1\r\n  character set utf8 collate utf8_bin"},
      {u"create database db1 collate utf8_bin", false, false, true,
       "create database db1\r\n  collate utf8_bin"},
      {u"create database db1", false, false, false, "create database db1"},
  };
  for (const Row& row : rows) {
    CreateDatabase s(row.sql);
    if (row.ifNotExists) s.IfNotExists();
    if (row.characterSet) s.CharacterSet();
    if (row.collate) s.Collate();
    ASSERT_EQ(s.statement.Analyze(nullptr), 0);
    s.statement.InitPrettyPrinter();
    // The words come in the printer's keyword case.
    std::string text = Utf8(s.statement.GetPrettyText());
    // Lowering the case makes the comparison independent of the keyword case option. The cast is
    // needed because tolower is undefined for negative char values.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(text, row.text) << Utf8(row.sql);
  }
}

// The printer is attached for every vendor, yet only the MySQL grammar
// builds the CREATE DATABASE node: a root of another kind is not read as
// one, and the statement prints as its own tokens.
TEST(CreateDatabasePrinter, RootOfAnotherKindPrintsItsOwnTokens) {
  CreateDatabase s(u"create database db1");
  s.statement.DbVendor = DbVOracle;
  s.statement.ParseTreeRoot = s.tree.Slots(s.tree.T(u"db1"));
  // Nothing parsed this statement, so its token list is filled by hand; these tokens are what the
  // printer falls back to when the root is no CREATE DATABASE node.
  for (int32_t i = 0; i < s.tree.script.Count(); ++i) s.statement.SourceTokens->Add(s.tree.script[i]);
  s.statement.Parsed = true;
  s.statement.InitPrettyPrinter();
  EXPECT_EQ(Utf8(s.statement.GetPrettyText()), "create database db1");
  // The tokens came from the script's own list, so the statement's list is emptied before both are
  // torn down.
  s.statement.SourceTokens->Clear();
}

TEST(CreateDatabasePrinter, WrongOwnerIsNamed) {
  TCustomSqlStatement other(DbVMysql);
  // The owner frees its printer.
  auto* printer = new TMySQLCreateDatbaseSqlStatementPP(&other);
  // A wrong owner does not throw: the printer's text itself becomes the message, naming the class
  // it expects and the class it was given.
  EXPECT_EQ(Utf8(printer->GetPrettyText()),
            "Owner class should be TCreateDatabaseSqlStatement, error classtype:TCustomSqlStatement");
}

}  // namespace createdatabase_test
}  // namespace lz
