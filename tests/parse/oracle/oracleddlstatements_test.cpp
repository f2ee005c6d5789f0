// The Oracle-only statements COMMENT ON, CREATE SEQUENCE, CREATE SYNONYM and
// CREATE MATERIALIZED VIEW (and LOG): analysis, rebuilt text and walk, over
// parsed statements where the grammar has them and hand-built roots
// elsewhere.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/u_parsenodes.h"
#include "parse/oracle/oracleddlroots.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/nametree.h"
#include "support/rawtree.h"

namespace lz {
namespace oracleddlstatements_test {

// Brings the wide texts of the parser to the narrow strings used in the expectations.
std::string U8(WideStringView s) { return WideToUtf8(s); }

// Roots come from two sources: Parsed runs the real parser, and tree supplies tokens, names and
// lists for roots put together by hand. The formatting options are reset around each test because
// the rebuilt texts depend on them.
class OracleDdlStatementTest : public ::testing::Test {
 public:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  TSourceToken* W(std::u16string_view text) { return tree.Token(text); }
  // An option of a sequence: its words and its value.
  TLz_DummyNode* SeqOption(std::u16string_view w1, std::u16string_view w2,
                           std::u16string_view value) {
    // The words go into slots 1 and 2 and the value into Node1. For ("start", "with", "1") all
    // three are set; for ("nocache", "", "") just slot 1 is, and the rest stays unset. The value
    // is built as a name even when it is a number, which is enough for writing and walking it.
    auto* d = tree.Node<TLz_DummyNode>();
    d->SetSlot(1, W(w1));
    if (!w2.empty()) d->SetSlot(2, W(w2));
    if (!value.empty()) d->Node1 = tree.Name(value);
    return d;
  }
  // The first statement of a parsed Oracle script; it lives as long as the
  // test.
  TCustomSqlStatement* Parsed(WideStringView sql) {
    auto c = std::make_unique<TZelkorSqlParser>(DbVOracle);
    c->SqlText.SetText(sql);
    // The result is not looked at, because some tests pass text that the grammar rejects and then
    // examine the statement that is left.
    c->Parse();
    TCustomSqlStatement* s = c->GetSqlStatements()->GetStatement(0);
    // The parser is kept in the fixture before the pointer is returned, since the statement would
    // otherwise go with the local. Moving the unique_ptr, or growing the vector, leaves the parser
    // itself in place.
    components.push_back(std::move(c));
    return s;
  }

  test::NameTree tree;
  std::vector<std::unique_ptr<TZelkorSqlParser>> components;
};

// The kind is recorded for all five objects, but OPERATOR and INDEXTYPE leave ObjectName null.
// Their names still have to appear in the rebuilt text and in the walk.
TEST_F(OracleDdlStatementTest, CommentOnKeepsKindNameAndText) {
  struct Case {
    const char16_t* sql;
    uint8_t kind;
    const char* objectName;  // nil: none
  } cases[] = {
      {u"COMMENT ON COLUMN t.c IS 'x'", dotField, "t.c"},
      {u"COMMENT ON OPERATOR op IS 'x'", dotOperator, nullptr},
      {u"COMMENT ON TABLE s.t IS 'x'", dotTable, "s.t"},
      {u"COMMENT ON MATERIALIZED VIEW mv IS 'x'", dotMaterializedView, "mv"},
      {u"COMMENT ON INDEXTYPE it IS 'x'", dotIndexType, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.sql));
    auto* s = dynamic_cast<TOracleCommentOnSqlStmt*>(Parsed(c.sql));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ObjectKind, c.kind);
    // The quotes are kept as part of the comment text.
    EXPECT_EQ(U8(s->CommentText), "'x'");
    if (c.objectName == nullptr) {
      EXPECT_EQ(s->ObjectName, nullptr);
    } else {
      ASSERT_NE(s->ObjectName, nullptr);
      EXPECT_EQ(U8(s->ObjectName->GetAsText()), c.objectName);
    }
    s->RebuildText();
    EXPECT_EQ(U8(s->RebuiltText().str()), U8(c.sql));
    // The walk meets every token, the dots of a name too.
    std::string walk = U8(c.sql);
    // The walk separates tokens with spaces, so "t.c" is expected as "t . c". After a dot at
    // position 1 is replaced, it stands at position 2, and the search resumes at 4, just past the
    // inserted " . ". Resuming any earlier than the new dot would find it again without end.
    for (size_t at = walk.find('.'); at != std::string::npos; at = walk.find('.', at + 3))
      walk.replace(at, 1, " . ");
    EXPECT_EQ(U8(test::WalkTokens(s)), walk);
  }
}

TEST_F(OracleDdlStatementTest, CommentOnColumnIsTypedAsColumn) {
  auto* s = dynamic_cast<TOracleCommentOnSqlStmt*>(Parsed(u"COMMENT ON COLUMN t.c IS 'x'"));
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->ObjectName, nullptr);
  // For t.c the last token is c: the type belongs to the column and not to the table before it.
  EXPECT_EQ(s->ObjectName->GetLastToken()->DbObjType, dotField);
}

TEST_F(OracleDdlStatementTest, SequenceWritesOneOptionALine) {
  auto* root = tree.Node<_TOracleCreateSequenceStmt>();
  root->CreateToken = W(u"create");
  root->SequenceToken = W(u"sequence");
  root->SequenceName = tree.Name(u"s");
  // First a sequence without options, whose Options is still null: it has to stay on one line with
  // no trailing break.
  TOracleCreateSequenceStmt bare(DbVOracle);
  bare.ParseTreeRoot = root;
  ASSERT_EQ(bare.Analyze(nullptr), 0);
  EXPECT_EQ(root->SequenceName->GetLastToken()->DbObjType, dotSequence);
  bare.RebuildText();
  EXPECT_EQ(U8(bare.RebuiltText().str()), "create sequence s");

  // The options go onto the same root, but a second statement object reads it, so nothing that the
  // first one analysed can influence the result.
  root->Options = tree.List();
  root->Options->Add(SeqOption(u"start", u"with", u"1"));
  root->Options->Add(SeqOption(u"increment", u"by", u"2"));
  root->Options->Add(SeqOption(u"nocache", u"", u""));
  TOracleCreateSequenceStmt s(DbVOracle);
  s.ParseTreeRoot = root;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  // A comparison of pointers: the statement refers to the root's own list and does not copy it.
  EXPECT_EQ(s.SequenceOptions, root->Options);
  s.RebuildText();
  // The indent is read from the options instead of being fixed. One more space comes before the
  // words, so an indent size of 2 puts "start" after three spaces.
  const std::string indent(static_cast<size_t>(FmtOpt()->IndentSize()), ' ');
  EXPECT_EQ(U8(s.RebuiltText().str()), "create sequence s\r\n" + indent + " start with 1\r\n" + indent +
                                         " increment by 2\r\n" + indent + " nocache");
  EXPECT_EQ(U8(test::WalkTokens(&s)), "create sequence s start with 1 increment by 2 nocache");
}

TEST_F(OracleDdlStatementTest, LayoutMarksBreakBeforeTheirWords) {
  auto* seq = tree.Node<_TOracleCreateSequenceStmt>();
  seq->SequenceName = tree.Name(u"s");
  seq->Options = tree.List();
  TLz_DummyNode* start = SeqOption(u"start", u"with", u"1");
  seq->Options->Add(start);
  TOracleCreateSequenceStmt s(DbVOracle);
  s.ParseTreeRoot = seq;
  // Called without Analyze: the marks are set on the tokens of the root, so having a root is
  // enough.
  s.MarkLineBreaks();
  const TSourceTokenSpacing& first = AsToken(start->Slot(1))->Spacing();
  // The break goes on the option's first word alone. A mark on "with" as well would split the
  // option over two lines.
  EXPECT_EQ(first.pp_linebreakbefore, 1);
  EXPECT_EQ(first.pp_spacebefore, FmtOpt()->IndentSize());
  EXPECT_FALSE(AsToken(start->Slot(2))->HasExtra());

  auto* mv = tree.Node<_TOracleCreateMaterializedViewStmt>();
  auto* forUpdate = tree.Node<TLz_DummyNode>();
  forUpdate->SetSlots(W(u"for"), W(u"update"));
  // Fill takes its parts by position, with null for a clause that is absent; the FOR UPDATE node
  // is twelfth. Fill spreads that node's words over the root's own fields, which is why ForToken
  // can be read below.
  mv->Fill(W(u"create"), W(u"materialized"), W(u"view"), tree.Name(u"mv"), nullptr, nullptr,
           nullptr, nullptr, nullptr, nullptr, nullptr, forUpdate, nullptr, W(u"as"), nullptr);
  TOracleCreateMaterializedViewStmt m(DbVOracle);
  m.ParseTreeRoot = mv;
  m.MarkLineBreaks();
  EXPECT_EQ(mv->ForToken->Spacing().pp_linebreakbefore, 1);
  EXPECT_EQ(mv->AsToken->Spacing().pp_linebreakbefore, 1);
  // CREATE opens the text, so it gets no break before it.
  EXPECT_FALSE(mv->CreateToken->HasExtra());
}

TEST_F(OracleDdlStatementTest, PublicSynonymOnOneLine) {
  auto* root = tree.Node<_TOracleCreateSynonymStmt>();
  root->CreateToken = W(u"create");
  root->OrToken = W(u"or");
  root->ReplaceToken = W(u"replace");
  root->PublicToken = W(u"public");
  root->SynonymToken = W(u"synonym");
  root->SynonymName = tree.Name(u"s");
  root->ForToken = W(u"for");
  root->TargetName = tree.Name(u"u.t");
  TOracleCreateSynonymStmt s(DbVOracle);
  s.ParseTreeRoot = root;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  // IsPublic is derived by Analyze from the presence of PUBLIC in the root.
  EXPECT_TRUE(s.IsPublic);
  EXPECT_EQ(root->SynonymName->GetLastToken()->DbObjType, dotSynonym);
  s.RebuildText();
  EXPECT_EQ(U8(s.RebuiltText().str()), "create or replace public synonym s for u.t");
  // The walk gives the dot of u.t as a token of its own, while the rebuilt text keeps the name
  // closed up.
  EXPECT_EQ(U8(test::WalkTokens(&s)), "create or replace public synonym s for u . t");
}

TEST_F(OracleDdlStatementTest, MaterializedViewOnPrebuiltTable) {
  // The query is borrowed from a statement that was really parsed, and its raw select is hung
  // under the root built by hand. The components list keeps it alive.
  auto* query = dynamic_cast<TSelectSqlStatement*>(Parsed(u"select a, b from t where a = 1"));
  ASSERT_NE(query, nullptr);
  auto* root = tree.Node<_TOracleCreateMaterializedViewStmt>();
  auto* prebuilt = tree.Node<TLz_DummyNode>();
  prebuilt->SetSlots(W(u"on"), W(u"prebuilt"), W(u"table"));
  root->Fill(W(u"create"), W(u"materialized"), W(u"view"), tree.Name(u"mv"), nullptr, nullptr,
             prebuilt, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, W(u"as"),
             query->RawSelect());
  TOracleCreateMaterializedViewStmt s(DbVOracle);
  s.ParseTreeRoot = root;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  ASSERT_NE(s.SubQuery, nullptr);
  s.RebuildText();
  // Rebuilt separately to obtain the query's own text, from which the expected text of the whole
  // statement is put together.
  s.SubQuery->RebuildText();
  const WideString sub = s.SubQuery->RebuiltText().str();
  // A query on a single line would pass the next check without testing the indentation at all.
  ASSERT_NE(sub.find(u'\n'), WideString::npos) << "the query should take several lines";
  // The 3 is the width of "as ", so the later lines of the query align under its first word.
  EXPECT_EQ(U8(s.RebuiltText().str()),
            "create materialized view mv\r\non prebuilt table\r\nas " + U8(IndentText(sub, 3)));
  const std::string walk = U8(test::WalkTokens(&s));
  // Searching backwards from position 0 can match just at the start, so this tests a prefix. The
  // remaining tokens of the query are left out of the check.
  EXPECT_EQ(walk.rfind("create materialized view mv on prebuilt table as select", 0), 0u) << walk;
}

TEST_F(OracleDdlStatementTest, MaterializedViewLogParts) {
  auto* root = tree.Node<_TOracleCreateMaterializedViewLogStmt>();
  // WITH is the word in slot 1 and its items are the node's first list. This clause and INCLUDING
  // NEW VALUES are each expected on a line of their own.
  auto* with = tree.Node<TLz_DummyNode>();
  with->SetSlot(1, W(u"with"));
  TLz_List* items = tree.List();
  items->Add(tree.Name(u"rowid"));
  with->SetList1(items);
  auto* values = tree.Node<TLz_DummyNode>();
  values->SetSlots(W(u"including"), W(u"new"), W(u"values"));
  root->Fill(W(u"create"), W(u"materialized"), W(u"view"), W(u"log"), W(u"on"), tree.Name(u"t"),
             nullptr, nullptr, with, values);
  TOracleCreateMaterializedViewLogStmt s(DbVOracle);
  s.ParseTreeRoot = root;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  s.RebuildText();
  EXPECT_EQ(U8(s.RebuiltText().str()),
            "create materialized view log on t\r\nwith rowid\r\nincluding new values");
  EXPECT_EQ(U8(test::WalkTokens(&s)),
            "create materialized view log on t with rowid including new values");
}

TEST_F(OracleDdlStatementTest, ForeignRootGivesMinusOneAndNoText) {
  std::vector<std::unique_ptr<TCustomSqlStatement>> statements;
  statements.push_back(std::make_unique<TOracleCommentOnSqlStmt>(DbVOracle));
  statements.push_back(std::make_unique<TOracleCreateSequenceStmt>(DbVOracle));
  statements.push_back(std::make_unique<TOracleCreateSynonymStmt>(DbVOracle));
  statements.push_back(std::make_unique<TOracleCreateMaterializedViewStmt>(DbVOracle));
  statements.push_back(std::make_unique<TOracleCreateMaterializedViewLogStmt>(DbVOracle));
  auto* foreign = tree.Node<TLz_DummyNode>();
  // The foreign root holds a token on purpose: if a statement wrote or walked a root of the wrong
  // class, the x would show up.
  foreign->SetSlot(1, W(u"x"));
  for (auto& s : statements) {
    SCOPED_TRACE(std::string(s->ClassName()));
    // No root has been set yet, so this covers the null case; the call after the assignment covers
    // a root of another class. Both give -1.
    EXPECT_EQ(s->Analyze(nullptr), -1);
    s->ParseTreeRoot = foreign;
    EXPECT_EQ(s->Analyze(nullptr), -1);
    s->RebuildText();
    EXPECT_TRUE(s->RebuiltText().empty());
    EXPECT_EQ(U8(test::WalkTokens(s.get())), "");
  }
}

// A statement the grammar fails on keeps the script's text whole, from the
// text and the walk.
TEST_F(OracleDdlStatementTest, StatementsTheGrammarDidNotParseKeepTheirText) {
  const char16_t* cases[] = {
      u"create sequence s start with 1 increment by",
      u"create public synonym x for",
      u"create materialized view mv refresh fast as",
      u"create materialized view log on t with rowid,",
      u"create index i on t (a",
      u"alter table t add (",
      u"drop view v cascade",
      u"insert into t values (1,",
      u"update t set a =",
      u"delete from t where",
      u"merge into t using s on",
      u"create table t (a int,",
      u"create view v as select",
  };
  for (const char16_t* sql : cases) {
    SCOPED_TRACE(U8(sql));
    // The semicolon ends the broken statement. It is not part of the expected text, so the
    // comparisons below also show that the statement stops before it.
    TCustomSqlStatement* s = Parsed(WideString(sql) + u";");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ParseTreeRoot, nullptr);
    EXPECT_EQ(U8(TrimText(s->GetText())), U8(sql));
    // The walk puts spaces around punctuation, as in "t ( a", where the source may have none.
    // Removing the spaces on both sides leaves the tokens and their order to be compared.
    auto solid = [](std::string text) {
      std::erase(text, ' ');
      return text;
    };
    EXPECT_EQ(solid(U8(test::WalkTokens(s))), solid(U8(sql)));
  }
}

}  // namespace oracleddlstatements_test
}  // namespace lz
