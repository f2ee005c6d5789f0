// The SQL Server grammar's blocks and control flow over the tokens the
// component makes of a text: the trees the rules build, where a ";" goes,
// the readings the conflicts settle, and what a faulty or too deep block
// gives.
#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "nodes/names.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/lzparsermssqlsql.h"
#include "parse/mssql/mssqlblocknodes.h"
#include "parse/mssql/mssqlelement.h"
#include "parse/mssql/mssqlstmtnodes.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "support/parsefixture.h"
#include "support/nodetext.h"

namespace lz {
namespace mssqlblockgrammar_test {

using test::Utf8;
std::string Text(const TSourceToken* token) { return test::TokenText(token); }

// A compact picture of a statement tree: blocks, branches, the small
// statements and the ";" each node holds.
std::string Shape(TLz_Node* node);
std::string Terminated(TLz_Node* node, const std::string& shape) {
  auto* e = dynamic_cast<_TMssqlElement*>(node);
  return e != nullptr && e->StmtTerminator != nullptr ? shape + ";" : shape;
}
std::string UpdateShape(TLzCustomExpression* e) {
  if (e == nullptr) return "-";
  switch (e->OpType) {
    case Expr_FuncCall: {
      auto* f = static_cast<TLz_FuncCall*>(e->LeftOperand);
      return Utf8(f->NameAttr->GetAsText()) + "(" + Utf8(AsNode(f->Args->GetItem(0))->GetAsText()) + ")";
    }
    case Expr_NOT:
      return "not " + UpdateShape(static_cast<TLzCustomExpression*>(e->RightOperand()));
    case Expr_AND:
    case Expr_OR:
      return std::string(e->OpType == Expr_AND ? "and" : "or") + "(" +
             UpdateShape(static_cast<TLzCustomExpression*>(e->LeftOperand)) + ", " +
             UpdateShape(static_cast<TLzCustomExpression*>(e->RightOperand())) + ")";
    default:
      return "?";
  }
}
std::string Shape(TLz_Node* node) {
  if (node == nullptr) return "-";
  if (auto* w = dynamic_cast<_TMssqlStmt*>(node)) return Shape(w->StmtNode);
  if (auto* b = dynamic_cast<_TMssqlBlock*>(node)) {
    std::string out = b->BeginTryKeyword ? "try" : b->BeginCatchKeyword ? "catch" : "block";
    if (b->BeginSemicolon != nullptr) out += " begin;";
    if (b->TryCatchSemicolon != nullptr) out += " word;";
    out += "{";
    for (int32_t i = 0; b->Statements != nullptr && i < b->Statements->Count(); ++i) {
      out += (i > 0 ? " " : "") + Shape(AsNode(b->Statements->GetItem(i)));
    }
    out += "}";
    if (b->EndTryKeyword || b->EndCatchKeyword) out += Text(b->EndTryKeyword ? b->EndTryKeyword : b->EndCatchKeyword);
    return Terminated(node, out);
  }
  if (auto* i = dynamic_cast<_TMssqlIfElse*>(node)) {
    std::string out = i->IsWhile ? "while(" : "if(";
    out += i->UpdateCondition != nullptr ? UpdateShape(i->UpdateCondition) : Utf8(i->Condition->GetAsText());
    out += ") " + Shape(i->ThenStmt);
    if (i->HasElse) out += " else " + Shape(i->ElseStmt);
    return Terminated(node, "[" + out + "]");
  }
  if (auto* p = dynamic_cast<_TMssqlPrint*>(node)) {
    return Terminated(node, "print" + std::to_string(p->ValueList->Count()));
  }
  if (auto* r = dynamic_cast<_TMssqlReturn*>(node)) {
    std::string out = "return";
    if (r->ReturnExpr != nullptr) out += r->ReturnExpr->OpType == Expr_subquery ? "(query)" : "(expr)";
    return Terminated(node, out);
  }
  if (auto* u = dynamic_cast<_TMssqlUse*>(node)) return Terminated(node, "use " + Text(u->DatabaseToken));
  if (dynamic_cast<_TMssqlGo*>(node) != nullptr) return Terminated(node, "go");
  if (auto* d = dynamic_cast<_TMssqlDummyStmt*>(node)) {
    std::string out = "k" + std::to_string(d->NodeKind);
    if (d->LabelNameToken != nullptr) out += " " + Text(d->LabelNameToken);
    return Terminated(node, out);
  }
  if (dynamic_cast<_TMssqlErrorStmt*>(node) != nullptr) return "error";
  if (dynamic_cast<_TMssqlExecute*>(node) != nullptr) return "call";
  if (dynamic_cast<TLz_SelectStmt*>(node) != nullptr) return "select";
  return "?";
}

class TBlock : public test::TParseFixture<TLzParserMssqlSql> {
 public:
  // The tokens as a script's: the SQL Server pass retags the ";" after
  // BEGIN, BEGIN TRY and BEGIN CATCH.
  explicit TBlock(std::u16string_view text) : TParseFixture(text, DbVMssql) {
    UseDefaultHook();
    UseScriptTokens(text);
  }
};

class MssqlBlockGrammarTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

TEST_F(MssqlBlockGrammarTest, TreesOfBlocksAndControlFlow) {
  struct TCase {
    const char16_t* text;
    const char* shape;
  };
  const TCase cases[] = {
      {u"BEGIN END", "block{}"},
      // The ";" after BEGIN is the lexer's BEGIN_SEMICOLON, kept apart from
      // the one after TRY or CATCH.
      {u"BEGIN; PRINT 1 END", "block begin;{print1}"},
      {u"BEGIN TRY; PRINT 1; PRINT 2, 3 END TRY", "try word;{print1; print2}TRY"},
      {u"BEGIN CATCH END CATCH", "catch{}CATCH"},
      {u"BEGIN BEGIN PRINT 1 END; SELECT a FROM t END", "block{block{print1}; select}"},
      // The ";" after the last branch is the IF's; one after the THEN
      // branch stays there.
      {u"IF x PRINT 1 ELSE PRINT 2;", "[if(x) print1 else print1];"},
      {u"IF x PRINT 1; ELSE PRINT 2", "[if(x) print1; else print1]"},
      {u"IF x PRINT 1;", "[if(x) print1];"},
      // The dangling ELSE belongs to the inner IF.
      {u"IF a IF b PRINT 1 ELSE PRINT 2", "[if(a) [if(b) print1 else print1]]"},
      {u"IF UPDATE(a) OR NOT UPDATE(b) AND UPDATE(c) PRINT 1",
       "[if(and(or(UPDATE(a), not UPDATE(b)), UPDATE(c))) print1]"},
      {u"IF NOT UPDATE(a) RETURN", "[if(not UPDATE(a)) return]"},
      {u"WHILE x BREAK", "[while(x) k97]"},
      {u"WHILE @i < 3 BEGIN CONTINUE END", "[while(@i < 3) block{k96}]"},
      {u"RETURN", "return"},
      {u"RETURN @a + 1", "return(expr)"},
      {u"RETURN SELECT 1", "return(query)"},
      {u"RETURN (SELECT 1)", "return(query)"},
      {u"GOTO done", "k139 done"},
      {u"done:", "k138"},
      {u"USE", "use -"},
      {u"USE master;", "use master;"},
      {u"GO", "go"},
      // Without a ";" between them, MERGE after a FROM list is a join hint
      // and WITH after BULK INSERT ... FROM 'file' its options: one
      // statement each.
      {u"BEGIN SELECT a FROM t MERGE JOIN u ON t.x = u.x END", "block{select}"},
      {u"BEGIN BULK INSERT t FROM 'f' WITH (TABLOCK) END", "block{?}"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    TBlock q(c.text);
    EXPECT_EQ(q.Run(), 0);
    EXPECT_EQ(q.Reports(), "");
    EXPECT_EQ(Shape(q.parser.RootNode), c.shape);
  }
}

TEST_F(MssqlBlockGrammarTest, BeginSemicolonIsTheLexersToken) {
  TBlock q(u"BEGIN; END");
  ASSERT_EQ(q.Run(), 0);
  auto* block = dynamic_cast<_TMssqlBlock*>(dynamic_cast<_TMssqlStmt*>(q.parser.RootNode)->StmtNode);
  ASSERT_NE(block, nullptr);
  ASSERT_NE(block->BeginSemicolon, nullptr);
  EXPECT_EQ(block->BeginSemicolon->TokenCode, 291);
  EXPECT_EQ(block->Statements, nullptr);
}

// GO opens a batch again: a name alone after it calls a procedure; after
// any other statement it does not.
TEST_F(MssqlBlockGrammarTest, GoOpensABatch) {
  TBlock go(u"GO");
  ASSERT_EQ(go.Run(), 0);
  EXPECT_TRUE(go.parser.BatchStart);
  TBlock print(u"PRINT 1");
  ASSERT_EQ(print.Run(), 0);
  EXPECT_FALSE(print.parser.BatchStart);
  // GO stands only at the top: in a block it is an error.
  TBlock inBlock(u"BEGIN PRINT 1 GO END");
  inBlock.Run();
  EXPECT_NE(inBlock.Reports(), "");
}

// A statement no rule reads, in a block, is one error statement reported
// once; the statements around it stay.
TEST_F(MssqlBlockGrammarTest, AnErrorInABlockKeepsTheOtherStatements) {
  TBlock q(u"BEGIN PRINT 1; x; END");
  EXPECT_EQ(q.Run(), 0);
  EXPECT_EQ(q.Reports(), "9:x;");
  EXPECT_EQ(Shape(q.parser.RootNode), "block{print1; error}");
}

// A name alone is a call only as the batch's first statement: in a block or
// a branch that opens the batch it is an error statement, reported.
TEST_F(MssqlBlockGrammarTest, ANameInABlockIsNoCall) {
  TBlock call(u"sp_who");
  EXPECT_EQ(call.Run(), 0);
  EXPECT_EQ(Shape(call.parser.RootNode), "call");
  TBlock inIf(u"IF x sp_who");
  inIf.Run();
  EXPECT_EQ(Shape(inIf.parser.RootNode), "[if(x) error]");
  EXPECT_EQ(inIf.Reports(), "9:sp_who;");
  TBlock inBlock(u"BEGIN sp_who END");
  inBlock.Run();
  EXPECT_EQ(Shape(inBlock.parser.RootNode), "block{error}");
}

// Blocks nested deeper than the parser's stack fail with a report, never a
// crash.
TEST_F(MssqlBlockGrammarTest, ADeepNestingFailsWithAReport) {
  std::u16string text;
  for (int i = 0; i < 2000; ++i) text += u"BEGIN ";
  text += u"PRINT 1 ";
  for (int i = 0; i < 2000; ++i) text += u"END ";
  TBlock q(text);
  EXPECT_NE(q.Run(), 0);
  EXPECT_FALSE(q.reports.empty());
}

}  // namespace mssqlblockgrammar_test
}  // namespace lz
