// The SQL Server block, IF, WHILE and small statements as a script makes
// them (texts with the format options that shape them, the walk), and the
// flow-control and transaction statements over hand-built nodes.
#include "parse/mssql/mssqlblockstmts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "parse/mssql/mssqlstatements.h"
#include "platform/widestr.h"
#include "support/rawtree.h"

namespace lz {
namespace mssqlblockstmts_test {

using test::RawTree;

// Drops every carriage return, so the expected texts below can be written with a plain \n whatever
// line ends the component puts out.
std::string Lf(WideStringView text) {
  std::string out;
  for (char c : WideToUtf8(WideString(text))) {
    if (c != '\r') out += c;
  }
  return out;
}

class MssqlBlockStmts : public ::testing::Test {
 protected:
  // The format options are shared by the whole process. They are reset before and after each test,
  // so an indent or terminator option set in one test cannot change the texts of the next.
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
  // The first statement of Script, read by the component.
  TCustomSqlStatement* Read(std::u16string_view Script) {
    // The parser stays in the fixture because the statement returned below is used after Read
    // ends. A second Read in the same test destroys the former parser, so finish with the earlier
    // statement first.
    parser = std::make_unique<TZelkorSqlParser>(DbVMssql);
    parser->SqlText.SetText(WideString(Script));
    EXPECT_EQ(parser->Parse(), 0);
    EXPECT_GT(parser->GetSqlStatements()->GetCount(), 0);
    return parser->GetSqlStatements()->GetStatement(0);
  }
  std::unique_ptr<TZelkorSqlParser> parser;
};

// The texts are rebuilt from the tree, not copied from the script: SELECT comes out as "Select",
// and the blank after the comma in "PRINT 'a', @b" is lost. With the default options a branch is
// indented by two.
TEST_F(MssqlBlockStmts, RebuiltTexts) {
  const struct {
    const char16_t* script;
    const char* text;
  } cases[] = {
      // "begin;", each statement with its ";" on a line, an empty line, "end".
      {u"BEGIN; SELECT 1; END", "begin;\nSelect 1;\n\nend"},
      {u"BEGIN END", "begin\n\nend"},
      // The TRY and CATCH words as written, BEGIN and END in lower case.
      {u"BEGIN TRY; PRINT 1 END TRY", "begin\n TRY;\nPRINT 1\n\nend TRY"},
      // A nested block's ";" is written once, by the block around it.
      {u"BEGIN BEGIN PRINT 1 END; END", "begin\nbegin\nPRINT 1\n\nend;\n\nend"},
      // The ";" after the last branch is the IF's own: not written here.
      {u"IF @a = 1 PRINT 1; ELSE PRINT 2;", "IF @a = 1\n  PRINT 1;\nELSE\n  PRINT 2"},
      {u"WHILE @a < 3 BREAK", "WHILE @a < 3\n  BREAK"},
      {u"PRINT 'a', @b", "PRINT 'a',@b"},
      {u"RETURN (SELECT 1)", "RETURN\n  (Select 1)"},
      {u"RETURN @a + 1", "RETURN @a + 1"},
      {u"USE", "USE"},
      {u"GOTO done", "GOTO done"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(WideString(c.script)));
    EXPECT_EQ(Lf(Read(c.script)->GetText()), c.text);
  }
}

TEST_F(MssqlBlockStmts, IfIndentsItsBranchesByTheOptions) {
  // Four differs from the two blanks of the ELSE branch, so the text shows which rule each branch
  // follows. The THEN indent goes on each line of the block, so its empty line comes out as four
  // blanks.
  FmtOpt()->SetIndentSize(4);
  TCustomSqlStatement* s = Read(u"IF @a = 1 BEGIN PRINT 1 END ELSE PRINT 2");
  // The THEN branch by IndentSize, the ELSE branch by two whatever it is.
  EXPECT_EQ(Lf(s->GetText()), "IF @a = 1\n    begin\n    PRINT 1\n    \n    end\nELSE\n  PRINT 2");
  // The options are read when the text is made: the same statement gives the new layout without
  // being parsed again.
  FmtOpt()->NoIndentUnderIfElse = 1;
  EXPECT_EQ(Lf(s->GetText()), "IF @a = 1\nbegin\nPRINT 1\n\nend\nELSE\nPRINT 2");
}

TEST_F(MssqlBlockStmts, PrettyBlockKeepsOrDropsTheBodysTerminators) {
  TCustomSqlStatement* s = Read(u"BEGIN PRINT 1; PRINT 2; END;");
  // Called once for both pretty texts below; the options changed in between still take effect.
  s->InitPrettyPrinter();
  // The ";" after the block's END is not part of its text. The empty line between the two PRINTs
  // carries the body's indent of two blanks.
  EXPECT_EQ(Lf(s->GetPrettyText()), "BEGIN\n  PRINT 1;\n  \n  PRINT 2;\nEND");
  // This option takes the ";" off both PRINTs, and the next one removes the empty line between
  // them.
  FmtOpt()->OmitTerminatorInBlock = 1;
  FmtOpt()->BlankLineAfterStatement = 0;
  EXPECT_EQ(Lf(s->GetPrettyText()), "BEGIN\n  PRINT 1\n  PRINT 2\nEND");
}

TEST_F(MssqlBlockStmts, WalkMeetsEveryTokenOnce) {
  TCustomSqlStatement* s = Read(u"BEGIN TRY; BEGIN PRINT 1; END; IF @a = 1 PRINT 2; ELSE BREAK; END TRY;");
  // WalkTokens joins the tokens met with single blanks, so a token missed or met twice changes the
  // string. The walk also meets terminators that GetText leaves out, such as the last ";" of the
  // outer block.
  EXPECT_EQ(test::WalkTokens(s),
            u"BEGIN TRY ; BEGIN PRINT 1 ; END ; IF @a = 1 PRINT 2 ; ELSE BREAK ; END TRY ;");
}

TEST_F(MssqlBlockStmts, UseRecordsItsDatabase) {
  TCustomSqlStatement* s = Read(u"USE sales");
  auto* use = dynamic_cast<TMssqlUse*>(s);
  ASSERT_NE(use, nullptr);
  ASSERT_NE(use->DatabaseToken, nullptr);
  EXPECT_EQ(use->DatabaseToken->GetTokenText(), u"sales");
  // The database name must be listed once with the statement, besides being held in DatabaseToken.
  EXPECT_EQ(s->GetDatabaseTokens()->Count(), 1);
}

// ---- flow control and transactions over hand-built nodes ---------------------------------

TEST(MssqlFlowAndTransactionStmts, TextsOfTheirNodes) {
  // The words the nodes below are built from. T picks a token by its text, so each word a node
  // needs must stand here.
  RawTree tree(
      u"commit work begin distributed transaction t1 with mark 'm' rollback transaction t2 "
      u"save sp1 waitfor delay '00:01' ( x ) goto l1 begin tran with mark");
  // Builds a node with its keywords in the order given, which is the order they are written in. A
  // null Name leaves TransactionNameToken unset.
  auto dummy = [&](TLzNodeKind Kind, std::initializer_list<const char16_t*> Words, int32_t Form,
                   const char16_t* Name) {
    auto* d = tree.Make<_TMssqlDummyStmt>();
    d->NodeKind = Kind;
    for (const char16_t* w : Words) d->AddKeywordToken(tree.T(w));
    d->FormCode = Form;
    if (Name != nullptr) d->TransactionNameToken = tree.T(Name);
    return d;
  };
  auto* begin = tree.Make<_TMssqlBeginTran>();
  begin->BeginToken = tree.T(u"begin");
  begin->DistributedToken = tree.T(u"distributed");
  begin->TranToken = tree.T(u"transaction");
  begin->TransactionNameToken = tree.T(u"t1");
  begin->WithToken = tree.T(u"with");
  begin->MarkToken = tree.T(u"mark");
  begin->MarkDescriptionToken = tree.T(u"'m'");
  // WITH MARK without a name is kept but not written.
  auto* unnamed = tree.Make<_TMssqlBeginTran>();
  // The 1 picks the second "begin" of the tree's text; the first belongs to the named transaction
  // above. "with" and "mark" are picked the same way, while "tran" stands there once.
  unnamed->BeginToken = tree.T(u"begin", 1);
  unnamed->TranToken = tree.T(u"tran");
  unnamed->WithToken = tree.T(u"with", 1);
  unnamed->MarkToken = tree.T(u"mark", 1);
  auto* goTo = dummy(nkMssqlGoTo, {u"goto"}, 0, nullptr);
  // The target of a GOTO is kept in LabelNameToken, which is why dummy gets no name for it.
  goTo->LabelNameToken = tree.T(u"l1");
  const struct {
    const char* name;
    std::function<TCustomSqlStatement*()> make;
    TLz_Node* root;
    const char16_t* text;
  } cases[] = {
      {"COMMIT WORK", [] { return new TMssqlCommit(DbVMssql); },
       dummy(nkMssqlCommit, {u"commit", u"work"}, 2, nullptr), u"commit work"},
      {"ROLLBACK TRANSACTION name", [] { return new TMssqlRollback(DbVMssql); },
       dummy(nkMssqlRollback, {u"rollback", u"transaction"}, 4, u"t2"), u"rollback transaction t2"},
      {"SAVE name", [] { return new TMssqlSaveTran(DbVMssql); },
       dummy(nkMssqlSaveTran, {u"save"}, 5, u"sp1"), u"save sp1"},
      {"BEGIN DISTRIBUTED TRANSACTION", [] { return new TMssqlBeginTran(DbVMssql); }, begin,
       u"begin distributed transaction t1 with mark 'm'"},
      {"BEGIN TRAN WITH MARK", [] { return new TMssqlBeginTran(DbVMssql); }, unnamed,
       u"begin tran"},
      {"WAITFOR keeps three words", [] { return new TMssqlWaitFor(DbVMssql); },
       dummy(nkMssqlWaitFor, {u"waitfor", u"delay", u"'00:01'", u"(", u"x", u")"}, 0, nullptr),
       u"waitfor delay '00:01'"},
      {"GOTO", [] { return new TMssqlGoTo(DbVMssql); }, goTo, u"goto l1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TCustomSqlStatement> s(c.make());
    // The root has to be set before Analyze, which fills the statement from it.
    s->ParseTreeRoot = c.root;
    EXPECT_EQ(s->Analyze(nullptr), 0);
    EXPECT_EQ(s->GetText(), c.text);
    // The walk must agree with the text: BEGIN TRAN meets neither WITH nor MARK when there is no
    // name, and WAITFOR stops after the third of its six words.
    EXPECT_EQ(test::WalkTokens(s.get()), c.text);
  }
  // A typed object, since the flags cannot be reached through the base pointer used in the loop.
  // WithMark is set even though the text leaves WITH MARK out.
  TMssqlBeginTran s(DbVMssql);
  s.ParseTreeRoot = unnamed;
  s.Analyze(nullptr);
  EXPECT_TRUE(s.WithMark);
  EXPECT_FALSE(s.Distributed);
}

// A root of another kind is never read as the class's node: -1, no text.
TEST(MssqlFlowAndTransactionStmts, ARootOfAnotherKindGivesNothing) {
  RawTree tree(u"continue break");
  // A BREAK node serves as the wrong root for each class but TMssqlBreak, which gets the CONTINUE
  // node below. Most of the classes read this same node type, so only NodeKind tells them apart;
  // TMssqlBeginTran reads another type altogether.
  auto* other = tree.Make<_TMssqlDummyStmt>();
  other->NodeKind = nkMssqlBreak;
  other->AddKeywordToken(tree.T(u"break"));
  auto* breakRoot = tree.Make<_TMssqlDummyStmt>();
  breakRoot->NodeKind = nkMssqlContinue;
  breakRoot->AddKeywordToken(tree.T(u"continue"));
  const struct {
    const char* name;
    std::function<TCustomSqlStatement*()> make;
    TLz_Node* root;
  } cases[] = {
      {"CONTINUE", [] { return new TMssqlContinue(DbVMssql); }, other},
      {"BREAK", [] { return new TMssqlBreak(DbVMssql); }, breakRoot},
      {"GOTO", [] { return new TMssqlGoTo(DbVMssql); }, other},
      {"label", [] { return new TMssqlLabel(DbVMssql); }, other},
      {"WAITFOR", [] { return new TMssqlWaitFor(DbVMssql); }, other},
      {"BEGIN TRANSACTION", [] { return new TMssqlBeginTran(DbVMssql); }, other},
      {"SAVE", [] { return new TMssqlSaveTran(DbVMssql); }, other},
      {"COMMIT", [] { return new TMssqlCommit(DbVMssql); }, other},
      {"ROLLBACK", [] { return new TMssqlRollback(DbVMssql); }, other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TCustomSqlStatement> s(c.make());
    s->ParseTreeRoot = c.root;
    EXPECT_EQ(s->Analyze(nullptr), -1);
    // Both kinds of text are asked for after the failed Analyze: they must come out empty, without
    // reading the foreign node.
    EXPECT_EQ(s->GetText(), u"");
    s->InitPrettyPrinter();
    EXPECT_EQ(s->GetPrettyText(), u"");
  }
}

}  // namespace mssqlblockstmts_test
}  // namespace lz
