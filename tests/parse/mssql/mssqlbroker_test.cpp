// The SQL Server conversation statements as a script makes them: their
// rebuilt and formatted texts over the indent size, and the root check
// every one of them makes.
#include "parse/mssql/mssqlbroker.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "parse/mssql/mssqlbrokernodes.h"
#include "parse/mssql/mssqlstatements.h"
#include "platform/widestr.h"
#include "support/mssqlforeignnode.h"
#include "support/rawtree.h"

namespace lz {
namespace mssqlbroker_test {

std::string Lf(WideStringView text) {
  std::string out;
  for (char c : WideToUtf8(WideString(text))) {
    if (c != '\r') out += c;
  }
  return out;
}

class MssqlBroker : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
  // The only statement of Script, read by the component.
  TCustomSqlStatement* Read(std::u16string_view Script) {
    parser = std::make_unique<TZelkorSqlParser>(DbVMssql);
    parser->SqlText.SetText(WideString(Script));
    EXPECT_EQ(parser->Parse(), 0);
    EXPECT_EQ(parser->GetSqlStatements()->GetCount(), 1);
    return parser->GetSqlStatements()->GetStatement(0);
  }
  std::unique_ptr<TZelkorSqlParser> parser;
};

TEST_F(MssqlBroker, RebuiltAndFormattedTexts) {
  const struct {
    int32_t indent;
    const char16_t* script;
    const char* text;
    const char* pretty;
  } cases[] = {
      {2, u"END CONVERSATION @h", "END CONVERSATION @h", "END CONVERSATION @h"},
      // One blank between every two words.
      {2, u"END  CONVERSATION @h WITH ERROR=1\n DESCRIPTION='failed'",
       "END CONVERSATION @h WITH ERROR = 1 DESCRIPTION = 'failed'",
       "END CONVERSATION @h WITH ERROR = 1 DESCRIPTION = 'failed'"},
      {2, u"END CONVERSATION @h WITH\n CLEANUP", "END CONVERSATION @h WITH CLEANUP",
       "END CONVERSATION @h WITH CLEANUP"},
      // Five lines: FROM, TO with its instance, ON CONTRACT and the options
      // each indented.
      {2,
       u"BEGIN DIALOG CONVERSATION @h FROM SERVICE s1 TO SERVICE 'target','current database' "
       u"ON CONTRACT c1 WITH ENCRYPTION = OFF",
       "BEGIN DIALOG CONVERSATION @h\n  FROM SERVICE s1\n  TO SERVICE 'target' , 'current database'\n"
       "  ON CONTRACT c1\n  WITH ENCRYPTION = OFF",
       "BEGIN DIALOG CONVERSATION @h\n  FROM SERVICE s1\n  TO SERVICE 'target' , 'current database'\n"
       "  ON CONTRACT c1\n  WITH ENCRYPTION = OFF"},
      // After a related conversation the formatted options take a line
      // each, under the indent; the commas stay on the value before them.
      {4,
       u"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 't' "
       u"WITH RELATED_CONVERSATION = @g,LIFETIME = 60 , ENCRYPTION = ON",
       "BEGIN DIALOG @h\n    FROM SERVICE s\n    TO SERVICE 't'\n"
       "    WITH RELATED_CONVERSATION = @g, LIFETIME = 60, ENCRYPTION = ON",
       "BEGIN DIALOG @h\n    FROM SERVICE s\n    TO SERVICE 't'\n"
       "    WITH RELATED_CONVERSATION = @g,\n    LIFETIME = 60,\n    ENCRYPTION = ON"},
      {2, u"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 't' WITH LIFETIME = 60, ENCRYPTION = ON",
       "BEGIN DIALOG @h\n  FROM SERVICE s\n  TO SERVICE 't'\n  WITH LIFETIME = 60, ENCRYPTION = ON",
       "BEGIN DIALOG @h\n  FROM SERVICE s\n  TO SERVICE 't'\n  WITH LIFETIME = 60, ENCRYPTION = ON"},
      {2, u"SEND ON CONVERSATION @h MESSAGE TYPE m (@body)",
       "SEND ON CONVERSATION @h\n  MESSAGE TYPE m\n  (@body)",
       "SEND ON CONVERSATION @h\n  MESSAGE TYPE m\n  (@body)"},
      {2, u"SEND ON CONVERSATION @h", "SEND ON CONVERSATION @h", "SEND ON CONVERSATION @h"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(WideString(c.script)));
    FmtOpt()->SetIndentSize(c.indent);
    TCustomSqlStatement* s = Read(c.script);
    EXPECT_EQ(Lf(s->GetText()), c.text);
    s->InitPrettyPrinter();
    EXPECT_EQ(Lf(s->GetPrettyText()), c.pretty);
  }
}

// A statement read from a script is parsed, analysed and files nothing.
TEST_F(MssqlBroker, ReadsNothingIntoTheModel) {
  TCustomSqlStatement* s = Read(u"SEND ON CONVERSATION @h MESSAGE TYPE m (@b)");
  EXPECT_NE(dynamic_cast<TMssqlSendOnConversation*>(s), nullptr);
  EXPECT_TRUE(s->Parsed);
  EXPECT_EQ(s->Analyze(nullptr), 0);
  EXPECT_EQ(s->GetTables()->Count(), 0);
  EXPECT_EQ(s->GetFields()->Count(), 0);
}

// Without a root, or with one of another kind, no statement here reads it:
// -1, and no text.
TEST_F(MssqlBroker, ARootMissingOrOfAnotherKindIsNotRead) {
  test::RawTree tree(u"x");
  auto* foreign = tree.Make<test::ForeignMssqlNode>();
  foreign->AddKeywordToken(tree.T(u"x"));
  // A node of one statement's kind is no root of another's.
  auto* send = tree.Make<_TMssqlSendOnConversation>();
  const struct {
    const char* name;
    std::function<TCustomSqlStatement*()> make;
  } classes[] = {
      {"BEGIN DIALOG", [] { return new TMssqlBeginDialog(DbVMssql); }},
      {"SEND", [] { return new TMssqlSendOnConversation(DbVMssql); }},
      {"END CONVERSATION", [] { return new TMssqlEndConversation(DbVMssql); }},
  };
  for (const auto& c : classes) {
    for (TLz_Node* root : {static_cast<TLz_Node*>(nullptr), static_cast<TLz_Node*>(foreign),
                           static_cast<TLz_Node*>(send)}) {
      std::unique_ptr<TCustomSqlStatement> s(c.make());
      if (root == send && dynamic_cast<TMssqlSendOnConversation*>(s.get()) != nullptr) continue;
      SCOPED_TRACE(std::string(c.name) + (root == nullptr ? " nil" : root == send ? " send" : " foreign"));
      s->ParseTreeRoot = root;
      EXPECT_EQ(s->Analyze(nullptr), -1);
      EXPECT_EQ(s->GetText(), u"");
      s->InitPrettyPrinter();
      EXPECT_EQ(s->GetPrettyText(), u"");
    }
  }
}

}  // namespace mssqlbroker_test
}  // namespace lz
