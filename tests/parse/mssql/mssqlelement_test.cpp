// The SQL Server statement wrapper over hand-built nodes: the statement its
// dispatcher makes for each node kind, the terminator, vendor and events it
// hands over, what it records when making or analysing a statement raises,
// and the shape every SQL Server statement class shares.
#include "parse/mssql/mssqlelement.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "format/mssqlprinters.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "parse/mssql/mssqlstatements.h"
#include "platform/widestr.h"
#include "statementstructure/stmtlist.h"
#include "support/rawtree.h"

namespace lz {
namespace mssqlelement_test {

// A kind no statement node has.
constexpr uint16_t kNoStatementKind = 4000;

// A SQL Server node of any kind, with keyword tokens.
class Node : public _TMssqlElement {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TTestMssqlNode"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }
  explicit Node(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {}
};

// A node of the shared model (no SQL Server node) of any kind.
class SharedNode : public TLz_Node {
 public:
  explicit SharedNode(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
};

// The statement errors as "type:hint" lines.
std::string Errors(const TCustomSqlStatement& S) {
  std::string text;
  for (int32_t k = 1; k <= S.GetErrorCount(); ++k) {
    if (!text.empty()) text += "\n";
    text += std::to_string(S.SyntaxError(k).ErrorType) + ":" + WideToUtf8(S.SyntaxError(k).Hint);
  }
  return text;
}

class MssqlStmtWrapper : public ::testing::Test {
 protected:
  // A wrapper around a new SQL Server node of Kind; the node's first keyword
  // is "print", and a ";" is recorded after it when Terminated.
  _TMssqlStmt* Wrap(uint16_t Kind, bool Terminated = false) {
    Node* node = tree.Make<Node>();
    node->NodeKind = Kind;
    node->AddKeywordToken(tree.T(u"print"));
    return WrapNode(node, Terminated);
  }
  _TMssqlStmt* WrapNode(TLz_Node* StmtNode, bool Terminated) {
    _TMssqlStmt* wrapper = tree.Make<_TMssqlStmt>();
    wrapper->StmtNode = StmtNode;
    if (Terminated) wrapper->SetStmtTerminator(tree.T(u";"));
    return wrapper;
  }

  test::RawTree tree{u"print /*c*/ 'x' ; go"};
  TMssqlBlock parent{DbVGeneric};
};

TEST_F(MssqlStmtWrapper, MakesTheClassOfTheNodeKind) {
  const struct {
    uint16_t kind;
    const char* className;
    TSqlStatementType type;
  } cases[] = {
      // A DROP of something no DROP rule reads is a DROP all the same.
      {nkMssqlDropOther, "TMssqlDummyStmt", sstMssqlDrop},
      // The statements held as tokens type themselves when they analyse.
      {nkMssqlDbcc, "TMssqlDummyStmt", sstMssqlDBCC},
      {nkMssqlGo, "TMssqlGo", sstMssqlGo},
      {nkMssqlTruncateTable, "TMssqlTruncateTable", sstMssqlTruncateTable},
      {nkMssqlUpdateStatistics, "TMssqlUpdateStatistics", sstMssqlUpdateStatistics},
      {nkMssqlStmtStub, "TMssqlStmtStub", sstMssqlStmtStub},
      {nkMssqlErrorStmt, "TMssqlErrorStmt", sstErrorStmt},
      // The wrapper and the node base are no statements.
      {nkMssqlStmt, "TUnknownSqlStatement", sstUnknown},
      {nkMssqlElement, "TUnknownSqlStatement", sstUnknown},
      {kNoStatementKind, "TUnknownSqlStatement", sstUnknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    _TMssqlStmt* wrapper = Wrap(c.kind);
    EXPECT_EQ(wrapper->Analyze(&parent), 0);
    TCustomSqlStatement* made = wrapper->SqlStatement;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ClassName(), c.className);
    EXPECT_EQ(made->SqlStatementType, c.type);
    EXPECT_EQ(made->GetParseTreeRoot(), wrapper->StmtNode);
    EXPECT_TRUE(made->Parsed);
  }
  EXPECT_EQ(parent.GetErrorCount(), 0);
}

// The ";" the grammar recorded after the statement becomes its terminator,
// for a node of the shared model too; an error statement takes none.
TEST_F(MssqlStmtWrapper, HandsOverTheTerminator) {
  const struct {
    const char* name;
    uint16_t kind;
    bool shared;
    bool terminator;
  } cases[] = {
      {"GO", nkMssqlGo, false, true},
      {"unknown kind", kNoStatementKind, false, true},
      {"node of the shared model", kNoStatementKind, true, true},
      {"error statement", nkMssqlErrorStmt, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    _TMssqlStmt* wrapper = nullptr;
    if (c.shared) {
      SharedNode* node = tree.Make<SharedNode>();
      node->NodeKind = c.kind;
      wrapper = WrapNode(node, true);
    } else {
      wrapper = Wrap(c.kind, true);
    }
    ASSERT_EQ(wrapper->StmtNodeTerminator(), tree.T(u";"));
    wrapper->Analyze(&parent);
    EXPECT_EQ(wrapper->SqlStatement->TerminatorToken, c.terminator ? tree.T(u";") : nullptr);
  }
}

// A statement made inside another is a SQL Server statement whatever the
// vendor of the statement it is in, and answers the handlers the wrapper
// was given: those copied from the enclosing statement and its own.
TEST_F(MssqlStmtWrapper, MadeStatementTakesVendorAndEvents) {
  for (TDbVendor vendor : {DbVGeneric, DbVOracle}) {
    SCOPED_TRACE(static_cast<int>(vendor));
    TMssqlBlock outer(vendor);
    std::string fired;
    outer.SetOnField([&](TLzComponent*, TSourceToken*, TCustomSqlStatement*) { fired += "F"; });
    outer.SetOnTableToken(
        [&](TLzComponent*, TSourceToken*, TCustomSqlStatement*) { fired += "T"; });
    _TMssqlStmt* wrapper = Wrap(kNoStatementKind);
    wrapper->CopyEventsFrom(&outer);
    wrapper->OnStatementField = [&](TLzComponent*, TCustomSqlStatement*, TLz_Node*) {
      fired += "f";
    };
    wrapper->OnStatementTable = [&](TLzComponent*, TCustomSqlStatement*, TLz_Node*) {
      fired += "t";
    };
    wrapper->Analyze(&outer);
    TCustomSqlStatement* made = wrapper->SqlStatement;
    EXPECT_EQ(made->DbVendor, DbVMssql);
    const TLzStatementEvents& events = made->Events();
    ASSERT_TRUE(events.OnField && events.OnTableToken && events.OnStatementField &&
                events.OnStatementTable);
    events.OnField(made, nullptr, made);
    events.OnTableToken(made, nullptr, made);
    events.OnStatementField(made, made, nullptr);
    events.OnStatementTable(made, made, nullptr);
    EXPECT_EQ(fired, "FTft");
  }
}

TEST_F(MssqlStmtWrapper, NothingToMakeWithoutANode) {
  _TMssqlStmt* wrapper = tree.Make<_TMssqlStmt>();
  EXPECT_EQ(wrapper->Analyze(&parent), 0);
  EXPECT_EQ(wrapper->SqlStatement, nullptr);
  EXPECT_EQ(wrapper->StmtNodeTerminator(), nullptr);
}

// Before its analysis a wrapper has no statement, and no text of either kind.
TEST_F(MssqlStmtWrapper, NoTextBeforeAnalysis) {
  _TMssqlStmt* wrapper = Wrap(nkMssqlGo);
  EXPECT_EQ(wrapper->GetAsText(), u"");
  wrapper->InitPrettyPrinter();
  ASSERT_NE(wrapper->GetPrettyPrinter(), nullptr);
  EXPECT_EQ(wrapper->GetPrettyText(), u"");
  EXPECT_EQ(test::WalkLog(wrapper), u"<_TMssqlStmt >");
}

TEST_F(MssqlStmtWrapper, PrinterOfAnotherOwnerSaysSo) {
  _TMssqlStmtPP printer(&parent);
  EXPECT_EQ(printer.GetPrettyText(),
            u"Owner class should be _TMssqlStmt, error classtype:TMssqlBlock");
}

// A second analysis keeps the statement it makes, and the enclosing
// statement lists that one alone among its nested statements. The wrapper
// is made where the grammar makes it, in the arena of the statement being
// parsed, which frees it, and its statement with it.
TEST_F(MssqlStmtWrapper, SecondAnalysisReplacesTheStatement) {
  TMssqlBlock top(DbVMssql);
  auto* wrapper = top.GetNodeArena().Make<_TMssqlStmt>(nullptr);
  wrapper->StmtNode = Wrap(nkMssqlGo)->StmtNode;
  wrapper->Analyze(&parent);
  wrapper->StmtNode->NodeKind = nkMssqlPrint;
  wrapper->Analyze(&parent);
  ASSERT_EQ(wrapper->SqlStatement->ClassName(), "TMssqlPrint");
  int32_t listed = 0;
  TLz_List* children = parent.GetChildNodes();
  for (int32_t i = 0; i < children->Count(); ++i) {
    if (auto* s = dynamic_cast<TCustomSqlStatement*>(children->GetItem(i))) {
      EXPECT_EQ(s, wrapper->SqlStatement);
      ++listed;
    }
  }
  EXPECT_EQ(listed, 1);
}

// Under a statement with a model arena (one that parsed) the statement a
// wrapper makes takes that arena and is owned by its statement, which frees
// it before clearing the arena: a second analysis frees the first statement
// there, and a nested block's statements find the same owner.
TEST_F(MssqlStmtWrapper, StatementsInAParsedStatementsArenaAreItsOwn) {
  TMssqlBlock top(DbVMssql);
  TLzNodeArena& arena = top.GetNodeArena();
  auto* wrapper = arena.Make<_TMssqlStmt>(nullptr);
  wrapper->StmtNode = Wrap(nkMssqlBlock)->StmtNode;
  wrapper->Analyze(&top);
  TCustomSqlStatement* first = wrapper->SqlStatement;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ModelArena(), &arena);
  EXPECT_EQ(top.ChildStatementCount(), 1);

  auto* inner = arena.Make<_TMssqlStmt>(nullptr);
  inner->StmtNode = Wrap(nkMssqlPrint)->StmtNode;
  inner->Analyze(first);
  ASSERT_NE(inner->SqlStatement, nullptr);
  EXPECT_EQ(inner->SqlStatement->ModelArena(), &arena);
  EXPECT_EQ(top.ChildStatementCount(), 2);

  inner->Analyze(first);
  wrapper->Analyze(&top);
  EXPECT_NE(wrapper->SqlStatement, nullptr);
  EXPECT_EQ(top.ChildStatementCount(), 2);
}

// Reads PRINT nodes; writes and walks their keyword tokens.
class PrintStatement : public TMssqlStatement {
  LZ_CLASS(PrintStatement)
 public:
  PrintStatement() : TMssqlStatement(DbVMssql, sstMssqlPrint) {}
  bool Raise = false;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlPrint; }
  int32_t AnalyzeRoot(TLz_Node* /*Root*/, TCustomSqlStatement* /*Parent*/) override {
    if (Raise) throw std::runtime_error("cannot read");
    return 0;
  }
};

class RaisingStatement : public TCustomSqlStatement {
  LZ_CLASS(RaisingStatement)
 public:
  RaisingStatement() : TCustomSqlStatement(DbVMssql) {}
  int32_t Analyze(TCustomSqlStatement* Parent) override {
    TCustomSqlStatement::Analyze(Parent);
    throw std::runtime_error("no such column");
  }
};

// A wrapper whose statement classes the test gives.
class MakingWrapper : public _TMssqlStmt {
  LZ_CLASS(MakingWrapper)
 public:
  explicit MakingWrapper(TLzComponent* AOwner = nullptr) : _TMssqlStmt(AOwner) {}
  std::function<TCustomSqlStatement*()> Make;

 protected:
  TCustomSqlStatement* NewStatement(uint16_t /*Kind*/) override { return Make(); }
};

// A statement whose making or analysis raised is an error of the top-level
// statement, found on the nested statement's first word; one whose analysis
// answered -1 is none. The wrapper answers 0 either way, so that the
// enclosing statement goes on.
TEST_F(MssqlStmtWrapper, FailedStatementIsRecordedOnTheTopLevelStatement) {
  const struct {
    const char* name;
    std::function<TCustomSqlStatement*()> make;
    const char* error;
    bool kept;
  } cases[] = {
      {"analysis raises", [] { return new RaisingStatement(); },
       "4:RaisingStatement could not be analysed: no such column", true},
      {"making raises",
       []() -> TCustomSqlStatement* { throw std::runtime_error("out of classes"); },
       "4:TTestMssqlNode could not be analysed: out of classes", false},
      // The class reads PRINT nodes only; the analysis leaves it parsed.
      {"analysis answers -1", [] { return new PrintStatement(); }, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMssqlBlock top(DbVMssql);
    TMssqlBlock block(DbVMssql);
    // Links the block under top; without a root it answers -1.
    block.Analyze(&top);
    Node* node = tree.Make<Node>();
    node->NodeKind = nkMssqlGo;
    node->AddKeywordToken(tree.T(u"go"));
    auto* wrapper = tree.Make<MakingWrapper>();
    wrapper->Make = c.make;
    wrapper->StmtNode = node;
    EXPECT_EQ(wrapper->Analyze(&block), 0);
    EXPECT_EQ(Errors(top), c.error);
    EXPECT_EQ(block.GetErrorCount(), 0);
    // What was made before the failure stays with the wrapper.
    ASSERT_EQ(wrapper->SqlStatement != nullptr, c.kept);
    if (top.GetErrorCount() > 0) {
      EXPECT_EQ(top.SyntaxError(1).TokenText, u"go");
      EXPECT_EQ(top.SyntaxError(1).Column, tree.T(u"go")->ColumnNo);
    } else {
      EXPECT_TRUE(wrapper->SqlStatement->Parsed);
    }
  }
}

// ---- the shape of the SQL Server statement classes ------------------------------------

TEST_F(MssqlStmtWrapper, StatementShapeOverItsRoot) {
  Node* print = tree.Make<Node>();
  print->NodeKind = nkMssqlPrint;
  print->AddKeywordToken(tree.T(u"print"));
  print->AddKeywordToken(tree.T(u"'x'"));
  Node* go = tree.Make<Node>();
  go->NodeKind = nkMssqlGo;
  go->AddKeywordToken(tree.T(u"go"));
  const struct {
    const char* name;
    TLz_Node* root;
    bool raise;
    int32_t result;
    const char16_t* text;
    const char16_t* pretty;
    const char16_t* walk;
  } cases[] = {
      // The formatted text writes each token with the comments before it.
      {"own kind", print, false, 0, u"print 'x'", u"print /*c*/ 'x'",
       u"<PrintStatement print 'x' >"},
      // Never read as a node of its own kind: no text, nothing walked.
      {"no root", nullptr, false, -1, u"", u"", u""},
      {"root of another kind", go, false, -1, u"", u"", u"<PrintStatement >"},
      {"reading raises", print, true, -1, u"print 'x'", u"print /*c*/ 'x'",
       u"<PrintStatement print 'x' >"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrintStatement s;
    s.Raise = c.raise;
    s.ParseTreeRoot = c.root;
    EXPECT_EQ(s.Analyze(&parent), c.result);
    EXPECT_TRUE(s.Parsed);
    EXPECT_EQ(s.GetText(), c.text);
    s.InitPrettyPrinter();
    EXPECT_EQ(s.GetPrettyText(), c.pretty);
    EXPECT_EQ(test::WalkLog(&s), c.walk);
  }
}

TEST_F(MssqlStmtWrapper, StatementPrinterOfAnotherOwnerSaysSo) {
  TUnknownSqlStatement other(DbVMssql);
  TMssqlStatementPP printer(&other);
  EXPECT_EQ(printer.GetPrettyText(),
            u"Owner class should be TMssqlStatement, error classtype:TUnknownSqlStatement");
}

}  // namespace mssqlelement_test
}  // namespace lz
