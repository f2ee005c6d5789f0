// The PL/SQL unit of an Oracle script end to end: the script statement's
// parse and analysis, the texts and walks of blocks, declarations,
// assignments, calls, embedded SQL and the transfer and cursor statements,
// the branch layout, and what a second parse leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "nodes/nodeparts.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "parse/oracle/plsqlnodes.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzexpression.h"

namespace lz {
namespace plsqlstatements_test {

std::string U8(WideStringView s) { return WideToUtf8(s); }

// The library writes CR LF; the expectations are written with LF.
std::string Lf(WideStringView s) {
  std::string out;
  for (char ch : U8(s)) {
    if (ch != '\r') out += ch;
  }
  return out;
}

// One Oracle script through the component.
class Script {
 public:
  explicit Script(std::u16string_view text) : c(DbVOracle) {
    c.SqlText.SetText(text);
    result = c.Parse();
  }
  int32_t Count() { return c.GetSqlStatements()->GetCount(); }
  TCustomSqlStatement* Statement(int32_t i) { return c.GetSqlStatements()->GetStatement(i); }
  // The first statement's tree.
  template <class T>
  T* Root() {
    return dynamic_cast<T*>(Statement(0)->GetParseTreeRoot());
  }

  TZelkorSqlParser c;
  int32_t result = 0;
};

class PlsqlStatementTest : public ::testing::Test {
 public:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// ---- unit -> plain text ----------------------------------------------------------------

struct TextCase {
  const char16_t* Unit;
  const char* Text;
};

// The text of blocks, sections and declarations.
TEST_F(PlsqlStatementTest, BlocksAndDeclarationsComposeTheirText) {
  const TextCase cases[] = {
      {u"BEGIN NULL; END;", "BEGIN\n  NULL;\nEND;"},
      // Two statements: one empty line between them, whatever the first ends with.
      {u"BEGIN x := 1; y := 2; END;", "BEGIN\n  x := 1;\n  \n  y := 2;\nEND;"},
      {u"<<outer>> BEGIN NULL; END outer;", "<<outer>>\n\nBEGIN\n  NULL;\nEND outer;"},
      // Each declaration after the first one blank further in.
      {u"DECLARE a NUMBER; b NUMBER; BEGIN NULL; END;",
       "DECLARE\n  a  NUMBER;\n   b  NUMBER;\nBEGIN\n  NULL;\nEND;"},
      {u"DECLARE v NUMBER := 0; BEGIN NULL; END;",
       "DECLARE\n  v  NUMBER := 0;\nBEGIN\n  NULL;\nEND;"},
      {u"DECLARE c CONSTANT NUMBER NOT NULL := 1; BEGIN NULL; END;",
       "DECLARE\n  c  CONSTANT NUMBER NOT NULL := 1;\nBEGIN\n  NULL;\nEND;"},
      {u"DECLARE SUBTYPE small IS NUMBER(2) NOT NULL; BEGIN NULL; END;",
       "DECLARE\n  SUBTYPE small IS NUMBER(2) NOT NULL;\nBEGIN\n  NULL;\nEND;"},
      {u"DECLARE e EXCEPTION; BEGIN NULL; END;",
       "DECLARE\n  e  EXCEPTION;\nBEGIN\n  NULL;\nEND;"},
      {u"DECLARE PRAGMA EXCEPTION_INIT(e, -20001); BEGIN NULL; END;",
       "DECLARE\n  PRAGMA EXCEPTION_INIT(e,-20001);\nBEGIN\n  NULL;\nEND;"},
      {u"DECLARE v NUMBER := -1; BEGIN NULL; END;",
       "DECLARE\n  v  NUMBER := -1;\nBEGIN\n  NULL;\nEND;"},
      {u"DECLARE v NUMBER DEFAULT 0; BEGIN NULL; END;",
       "DECLARE\n  v  NUMBER DEFAULT 0;\nBEGIN\n  NULL;\nEND;"},
      {u"DECLARE r t%ROWTYPE; BEGIN NULL; END;",
       "DECLARE\n  r  t%ROWTYPE;\nBEGIN\n  NULL;\nEND;"},
      // The query on the line after IS, two blanks in; the second parameter
      // on a line of its own after the comma.
      {u"DECLARE CURSOR c(p NUMBER, q IN VARCHAR2 := 'x') IS SELECT id FROM t; BEGIN NULL; END;",
       "DECLARE\n  CURSOR c(p NUMBER,\n            q IN VARCHAR2 := 'x') IS \n    Select id\n    From t;\n"
       "BEGIN\n  NULL;\nEND;"},
      {u"DECLARE TYPE rc IS REF CURSOR RETURN orders%ROWTYPE; BEGIN NULL; END;",
       "DECLARE\n  TYPE rc IS REF CURSOR RETURN orders%ROWTYPE;\nBEGIN\n  NULL;\nEND;"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(U8(c.Unit));
    Script s(c.Unit);
    ASSERT_EQ(s.result, 0);
    EXPECT_EQ(Lf(s.Statement(0)->GetText()), c.Text);
  }
}

// The text of the executable statements, each alone in a block.
TEST_F(PlsqlStatementTest, StatementsComposeTheirText) {
  const TextCase cases[] = {
      {u"x := 1;", "x := 1;"},
      {u"<<l1>> x := 1;", "<<l1>>\nx := 1;"},
      {u"total := a + b;", "total := a + b;"},
      // An operator expression's text starts with a blank of its own.
      {u"x := -1;", "x := -1;"},
      {u"RETURN -y;", "RETURN -y;"},
      {u"EXIT WHEN -x > 1;", "EXIT WHEN -x > 1;"},
      {u"p(1, x);", "p(1,x);"},
      {u"pkg.q;", "pkg.q;"},
      {u"EXIT;", "EXIT;"},
      {u"EXIT outer WHEN i > 10;", "EXIT outer WHEN i > 10;"},
      {u"GOTO l1;", "GOTO l1;"},
      {u"RAISE;", "RAISE;"},
      {u"RAISE no_data_found;", "RAISE no_data_found;"},
      {u"RETURN;", "RETURN;"},
      {u"RETURN x + 1;", "RETURN x + 1;"},
      {u"CLOSE c;", "CLOSE c;"},
      {u"<<l>> CLOSE c;", "<<l>>\nCLOSE c;"},
      {u"OPEN c;", "OPEN c;"},
      {u"OPEN c(1, x);", "OPEN c(1, x);"},
      {u"OPEN rc FOR SELECT id FROM t;", "OPEN rc FOR\n  Select id\n  From t;"},
      {u"OPEN rc FOR sql_text USING a, b;", "OPEN rc FOR sql_text USING a, b;"},
      {u"FETCH c INTO a, b;", "FETCH c INTO a, b;"},
      {u"FETCH c BULK COLLECT INTO ids LIMIT 100;", "FETCH c BULK COLLECT INTO ids LIMIT 100;"},
      // Embedded SQL: the statement's own text, with its ";".
      {u"DELETE FROM t WHERE a = 1;", "Delete from t\nWhere a = 1;"},
      {u"<<s>> DELETE FROM t;", "<<s>>\nDelete from t;"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(U8(c.Unit));
    Script s(u"BEGIN " + std::u16string(c.Unit) + u" END;");
    ASSERT_EQ(s.result, 0);
    auto* block = s.Root<TLzPlsql_Block>();
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->Body->Statements.size(), 1u);
    EXPECT_EQ(Lf(block->Body->Statements[0]->GetAsText()), c.Text);
  }
}

// ---- walk --------------------------------------------------------------------------------

// Collects the texts of the tokens a walk meets.
class TokenCollector : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* Obj) override {
    if (auto* t = dynamic_cast<TSourceToken*>(Obj)) Texts.push_back(U8(t->GetTokenText().View()));
  }
  std::vector<std::string> Texts;
};

// The walk meets every token of the unit once, in source order: the layout
// finds each object's range by it.
TEST_F(PlsqlStatementTest, WalkMeetsEveryTokenInSourceOrder) {
  const char16_t* units[] = {
      u"BEGIN NULL; END;",
      u"<<outer>> BEGIN x := 1; y := f(2); END outer;",
      u"DECLARE a NUMBER; c CONSTANT NUMBER NOT NULL := 1; SUBTYPE s IS NUMBER(2) NOT NULL; "
      u"e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -20001); BEGIN NULL; END;",
      u"DECLARE CURSOR c(p NUMBER, q IN VARCHAR2 := 'x') RETURN t%ROWTYPE IS SELECT id FROM t; "
      u"TYPE rc IS REF CURSOR RETURN t%ROWTYPE; BEGIN NULL; END;",
      u"BEGIN <<l>> x := 1; EXIT l WHEN x > 1; GOTO l; RAISE e; RETURN x; CLOSE c; OPEN c(1, 2); "
      u"OPEN r FOR SELECT 1 FROM dual; OPEN r FOR q USING a, b; FETCH c BULK COLLECT INTO a, b "
      u"LIMIT 10; UPDATE t SET c = 1 WHERE id = 2; BEGIN NULL; END; END;",
  };
  for (const char16_t* unit : units) {
    SCOPED_TRACE(U8(unit));
    Script s(unit);
    ASSERT_EQ(s.result, 0);
    TCustomSqlStatement* st = s.Statement(0);
    std::vector<std::string> expected;
    for (int32_t i = 0; i < st->SourceTokens->Count(); ++i) {
      TSourceToken* t = st->SourceTokens->GetToken(i);
      if (IsSolidToken(t)) expected.push_back(U8(t->GetTokenText().View()));
    }
    TokenCollector walk;
    st->Iterate(&walk);
    EXPECT_EQ(walk.Texts, expected);
  }
}

// A pre-visit that fails inside one statement ends that statement's walk
// only: the statements around it are walked to their post-visit.
class FailingVisitor : public TLzVisitorAbs {
 public:
  void PreVisit(TLzVisitedAbs* Obj) override {
    if (Obj == Failing) throw std::runtime_error("visit failed");
  }
  void PostVisit(TLzVisitedAbs* Obj) override { Left.push_back(Obj); }
  TLzVisitedAbs* Failing = nullptr;
  std::vector<TLzVisitedAbs*> Left;
};

TEST_F(PlsqlStatementTest, FailingVisitEndsOnlyThatObjectsWalk) {
  Script s(u"BEGIN x := 1; y := 2; z := 3; END;");
  auto* block = s.Root<TLzPlsql_Block>();
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->Body->Statements.size(), 3u);
  FailingVisitor v;
  v.Failing = block->Body->Statements[1];
  block->Iterate(&v);
  auto left = [&](TLzVisitedAbs* o) { return std::find(v.Left.begin(), v.Left.end(), o) != v.Left.end(); };
  EXPECT_TRUE(left(block->Body->Statements[0]));
  EXPECT_FALSE(left(block->Body->Statements[1]));
  EXPECT_TRUE(left(block->Body->Statements[2]));
  EXPECT_TRUE(left(block));
  EXPECT_EQ(v.Depth, 0);
}

// ---- analysis and the script statement -------------------------------------------------

TEST_F(PlsqlStatementTest, CollectionTypeUnitsTakeTheirStatementType) {
  const struct {
    const char16_t* Unit;
    TSqlStatementType Type;
  } cases[] = {
      {u"CREATE TYPE num_tab IS TABLE OF NUMBER;", sstPlsql_TableTypeDef},
      {u"CREATE OR REPLACE TYPE num_arr IS VARRAY(10) OF NUMBER;", sstPlsql_VarrayTypeDef},
      {u"BEGIN NULL; END;", sstplsql_block},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Unit));
    Script s(c.Unit);
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s.Statement(0)->SqlStatementType, c.Type);
    EXPECT_NE(s.Statement(0)->GetParseTreeRoot(), nullptr);
  }
}

TEST_F(PlsqlStatementTest, VendorWithoutPlsqlParserRecordsOneError) {
  TPlsqlStatement s(DbVMssql);
  EXPECT_EQ(s.DoParse(), 1);
  ASSERT_EQ(s.GetErrorCount(), 1);
  EXPECT_EQ(s.SyntaxError(1).Hint, u"This syntax is not supported! ");
  EXPECT_EQ(s.SyntaxError(1).ErrorType, 0);
  EXPECT_EQ(s.SyntaxError(1).Line, 0);
  EXPECT_EQ(s.GetParseTreeRoot(), nullptr);
}

// An embedded statement that does not parse is reported on the script
// statement with its place; the block's other statements are analysed all
// the same, and the broken statement keeps its text.
TEST_F(PlsqlStatementTest, EmbeddedSqlErrorReachesTheScriptStatement) {
  Script s(u"BEGIN\n  INSERT INTO t VALUES (1,;\n  x := y;\nEND;");
  ASSERT_EQ(s.Count(), 1);
  TCustomSqlStatement* unit = s.Statement(0);
  ASSERT_GE(unit->GetErrorCount(), 1);
  EXPECT_EQ(unit->SyntaxError(1).Line, 2);
  EXPECT_EQ(s.c.GetErrorCount(), unit->GetErrorCount());
  auto* block = dynamic_cast<TLzPlsql_Block*>(unit->GetParseTreeRoot());
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->Body->Statements.size(), 2u);
  auto* assign = dynamic_cast<TLzPlsql_AssignStmt*>(block->Body->Statements[1]);
  ASSERT_NE(assign, nullptr);
  EXPECT_TRUE(assign->Parsed);
  EXPECT_EQ(assign->Ownstmt(), block);
  EXPECT_EQ(Lf(block->Body->Statements[0]->GetAsText()), "INSERT INTO t VALUES (1,;");
}

// A script holds one statement object per statement and many embedded ones:
// none of them keeps a parser once its parse is done.
TEST_F(PlsqlStatementTest, ParsersAreGivenBackAfterTheParse) {
  Script s(u"BEGIN UPDATE t SET a = 1; DELETE FROM t; END;");
  TCustomSqlStatement* unit = s.Statement(0);
  EXPECT_EQ(lz_cast<TPlsqlStatement>(unit)->PlsqlParser, nullptr);
  auto* block = dynamic_cast<TLzPlsql_Block*>(unit->GetParseTreeRoot());
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->Body->Statements.size(), 2u);
  for (TLz_Node* item : block->Body->Statements) {
    auto* sql = dynamic_cast<TLzPlsql_SqlStmt*>(item);
    ASSERT_NE(sql, nullptr);
    ASSERT_NE(sql->SqlStatement, nullptr);
    EXPECT_TRUE(sql->SqlStatement->Parsed);
    EXPECT_EQ(sql->SqlStatement->Parser, nullptr);
  }
}

// A unit the PL/SQL grammar cannot read: a clear error, and the script keeps
// every statement with its text.
TEST_F(PlsqlStatementTest, BrokenUnitKeepsItsText) {
  Script s(u"BEGIN x := ; END;\n/\nSELECT 1 FROM dual;");
  ASSERT_EQ(s.Count(), 3);
  EXPECT_GE(s.c.GetErrorCount(), 1);
  EXPECT_EQ(s.c.SyntaxError(1).Line, 1);
  EXPECT_EQ(Lf(s.Statement(0)->GetRawText()), "BEGIN x := ; END;");
  EXPECT_TRUE(s.Statement(2)->Parsed);
}

TEST_F(PlsqlStatementTest, ExpressionsAreAnalysedForTheirStatement) {
  Script s(u"BEGIN x := y; RETURN z; END;");
  auto* block = s.Root<TLzPlsql_Block>();
  ASSERT_NE(block, nullptr);
  auto* assign = dynamic_cast<TLzPlsql_AssignStmt*>(block->Body->Statements[0]);
  auto* ret = dynamic_cast<TLzPlsql_ReturnStmt*>(block->Body->Statements[1]);
  ASSERT_NE(assign, nullptr);
  ASSERT_NE(ret, nullptr);
  EXPECT_EQ(assign->LeftSide->Ownstmt(), assign);
  EXPECT_EQ(assign->Value->Ownstmt(), assign);
  EXPECT_EQ(ret->Value->Ownstmt(), ret);
  EXPECT_EQ(dynamic_cast<TLzCustomExpression*>(ret->Value)->Location, kPlsqlLocationReturnValue);
  EXPECT_EQ(dynamic_cast<TLzCustomExpression*>(assign->Value)->Location,
            kPlsqlLocationAssignedValue);
}

TEST_F(PlsqlStatementTest, LabelNameIsReadOnceAndKept) {
  Script s(u"BEGIN <<l1>> x := 1; y := 2; END;");
  auto* block = s.Root<TLzPlsql_Block>();
  ASSERT_NE(block, nullptr);
  auto* labelled = dynamic_cast<TLzPlsql_Stmt*>(block->Body->Statements[0]);
  auto* plain = dynamic_cast<TLzPlsql_Stmt*>(block->Body->Statements[1]);
  EXPECT_EQ(plain->GetLabelName(), u"");
  EXPECT_EQ(labelled->GetLabelName(), u"l1");
  labelled->ClearReferences();
  EXPECT_EQ(labelled->GetLabelName(), u"l1");
  plain->ClearReferences();
  EXPECT_EQ(plain->GetLabelName(), u"");
}

// Parsing the unit again builds a new tree; the old one forgot its parts
// and nothing of it is freed before the statement is (the sanitizers watch).
TEST_F(PlsqlStatementTest, ParsingTwiceKeepsTheOldTreeAlive) {
  Script s(u"DECLARE v NUMBER := 1; BEGIN x := v; UPDATE t SET a = 1; END;");
  TCustomSqlStatement* unit = s.Statement(0);
  auto* first = dynamic_cast<TLzPlsql_Block*>(unit->GetParseTreeRoot());
  ASSERT_NE(first, nullptr);
  const WideString text = unit->GetText();
  EXPECT_EQ(unit->Parse(), 0);
  auto* second = dynamic_cast<TLzPlsql_Block*>(unit->GetParseTreeRoot());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(first->Declarations, nullptr);
  EXPECT_EQ(first->Body->Items, nullptr);
  EXPECT_EQ(unit->GetText(), text);
  TokenCollector walk;
  first->Iterate(&walk);
  EXPECT_EQ(walk.Texts, (std::vector<std::string>{"BEGIN", "END", ";"}));
}

// ---- layout --------------------------------------------------------------------------------

// A branch that opens with a block lays the block out by the BEGIN options
// and each statement after it on a line of its own, a blank line between.
TEST_F(PlsqlStatementTest, BranchLaysOutTheStatementsAfterALeadingBlock) {
  Script s(u"BEGIN BEGIN NULL; END; x := 1; y := 2; END;");
  auto* block = s.Root<TLzPlsql_Block>();
  ASSERT_NE(block, nullptr);
  TLz_List* branch = block->StatementItems;
  ASSERT_EQ(branch->Count(), 3);
  block->LayoutBranchStatements(branch, 0);
  auto* inner = dynamic_cast<TLzPlsql_Block*>(AsNode(branch->GetItem(0)));
  auto* x = dynamic_cast<TLzPlsql_AssignStmt*>(AsNode(branch->GetItem(1)));
  auto* y = dynamic_cast<TLzPlsql_AssignStmt*>(AsNode(branch->GetItem(2)));
  ASSERT_NE(inner, nullptr);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(LineBreaksAfter(inner->EndToken()), 2);
  EXPECT_EQ(LineBreaksAfter(x->EndToken()), 2);
  EXPECT_EQ(LineBreaksAfter(y->EndToken()), 0);
  EXPECT_GE(LineBreaksBefore(x->StartToken()), 1);
  EXPECT_GE(LineBreaksBefore(y->StartToken()), 1);
}

// Laid out under a branch with BEGIN kept on the branch's line, a block's
// BEGIN gets no line break of its own.
TEST_F(PlsqlStatementTest, BranchBlockKeepsBeginOnTheBranchLine) {
  for (const uint8_t beginInNewLine : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(beginInNewLine);
    FmtOpt()->BeginInNewLine = beginInNewLine;
    Script s(u"BEGIN BEGIN NULL; END; END;");
    auto* block = s.Root<TLzPlsql_Block>();
    ASSERT_NE(block, nullptr);
    block->LayoutBranchStatements(block->StatementItems, 0);
    auto* inner = dynamic_cast<TLzPlsql_Block*>(AsNode(block->StatementItems->GetItem(0)));
    EXPECT_EQ(LineBreaksBefore(KeywordAt(inner, 0)), beginInNewLine);
  }
}

}  // namespace plsqlstatements_test
}  // namespace lz
