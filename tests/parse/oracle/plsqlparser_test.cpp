// The PL/SQL parser over the Oracle lexer's tokens: its parse loop (error
// reports, recovery through the error productions, the end of the input,
// the stacks' limit), the raw capture of embedded SQL, and the trees the
// grammar builds for the units.
#include "parse/oracle/lzparseroracleplsql.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "oracleplsqlparsetables.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "parse/oracle/plsqlnodes.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"

namespace lz {
namespace plsqlparser_test {

// A report is kept as copies: the error callback gets views, which do not own their text, so both
// strings are stored here as WideString and can be compared after the parse has ended.
struct TReport {
  uint8_t Type;
  WideString Hint, Token;
  int32_t Line, Column;
};

// One PL/SQL unit: the Oracle tokens of a text, a script statement holding
// them and the parser bound to it, its reports collected.
class Unit {
 public:
  // Lexes the text, copies the token pointers into the statement and points the parser at the
  // statement's list. Nothing is parsed yet, so a test can still change a token before it calls
  // Parse().
  explicit Unit(std::u16string_view text) : component(DbVOracle), statement(DbVOracle) {
    // Blanks and comments come out as tokens of their own. "BEGIN x := 1" starts with BEGIN at
    // index 0, a blank at 1 and x at 2, and the captured texts compared below depend on that.
    component.ParseStrToTokenList(&tokenOwner, text, &tokens, false);
    for (int32_t i = 0; i < tokens.Count(); ++i) statement.AddToken(tokens[i]);
    // The parser reads the list held by the statement, not the tokens member. A token changed
    // through statement.SourceTokens is therefore what the parser sees.
    parser.SourceTokenList = statement.SourceTokens;
    parser.Statement = &statement;
    parser.TokenIndex = 0;
    // The callback captures this, so a Unit must stay where it was built: a copied or moved one
    // would still append its reports to the first object. The tests keep their units as local
    // variables for that reason.
    parser.OnError = [this](uint8_t type, WideStringView hint, WideStringView token, int32_t line,
                            int32_t column) {
      reports.push_back({type, WideString(hint), WideString(token), line, column});
      return true;
    };
  }
  // A result of 0 does not mean that there is a tree. "BEGIN x := 1" ends with 0 and no root,
  // while "BEGIN NULL; END; x" ends with 1 and has one, so tests that need a tree look at RootNode
  // or Root() as well.
  int32_t Parse() { return parser.yyparse(); }
  template <class T>
  T* Root() {
    // The result is null both when the parse left no root and when the root is of another class,
    // so one null check in a test covers the two failures.
    return dynamic_cast<T*>(parser.RootNode);
  }

  // Members are destroyed in reverse order: the parser goes before the statement and the token
  // lists it points into, and those go before tokenOwner and component. Moving the parser above
  // them would leave it with dangling pointers while it is being destroyed.
  TZelkorSqlParser component;
  TLzComponent tokenOwner;
  TSourceTokenList tokens{false};
  TPlsqlStatement statement;
  TLzParserOraclePlsql parser;
  std::vector<TReport> reports;
};

// Fetches an item as a T. A null list, an index past the end and an item of another class all give
// null, so a test can check the list, its length and the node's class in one step. A negative
// index is not caught.
template <class T>
T* Item(TLz_List* list, int32_t i) {
  if (list == nullptr || i >= list->Count()) return nullptr;
  // The first cast is unchecked, so the list must hold nodes. Lists that hold tokens, such as
  // OptionItems, are read with a direct cast to TSourceToken instead.
  return dynamic_cast<T*>(static_cast<TLz_Node*>(list->GetItem(i)));
}
// A null token becomes a visible marker, so a comparison fails with a readable message where a
// dereference would crash. The overload for nodes does the same.
WideString Text(TSourceToken* token) {
  return token != nullptr ? WideString(token->GetTokenText()) : WideString(u"<nil>");
}
WideString Text(TLz_Node* node) { return node != nullptr ? node->GetAsText() : u"<nil>"; }
// An expression with its grouping shown: (left op right).
WideString Shape(TLz_Node* node) {
  // Names, constants and calls are the leaves and are shown by their own text, as is a node that
  // is no expression. A null node falls through to Text() and shows as <nil>.
  auto* e = dynamic_cast<TLzCustomExpression*>(node);
  if (e == nullptr || e->OpType == Expr_Attr || e->OpType == Expr_Const ||
      e->OpType == Expr_FuncCall) {
    return Text(node);
  }
  // Parentheses written in the source come out as square brackets, which keeps them apart from the
  // round ones added here for the grouping.
  if (e->OpType == Expr_Parenthesis) return u"[" + Shape(e->LeftOperand) + u"]";
  // For a + b * c the top node has a on the left, + as its operator and the product on the right.
  // The recursion turns the product into (b * c), and the result is (a + (b * c)).
  WideString s = u"(";
  // A missing operand is left out together with its blank: a prefix minus gives (- a) and a
  // trailing ^ gives (a ^).
  if (e->LeftOperand != nullptr) s += Shape(e->LeftOperand) + u" ";
  // One token stands for the whole operator, so operators of several words show just that one: NOT
  // LIKE appears as NOT, AT TIME ZONE as AT and the power form * * as a single star. The operator
  // type has to be checked separately where that matters.
  s += Text(e->OperatorToken());
  if (e->RightOperand() != nullptr) s += u" " + Shape(e->RightOperand());
  return s + u")";
}
// Joins a node's keyword tokens with blanks, in the order of its list. That is not always the
// order in the text: a package body gives PACKAGE END BODY BEGIN. A null node or one without a
// list gives an empty string.
WideString Keywords(TLz_Node* node) {
  WideString s;
  if (node == nullptr || node->KeywordTokens() == nullptr) return s;
  for (int32_t i = 0; i < node->KeywordTokens()->Count(); ++i) {
    if (!s.empty()) s += u' ';
    s += (*node->KeywordTokens())[i]->GetTokenText();
  }
  return s;
}
// Puts the token texts together without a separator. The blanks and comments are tokens in the
// list, so the result is the exact stretch of source the list covers. The list must not be null.
WideString TokensText(TSourceTokenList* list) {
  WideString s;
  for (int32_t i = 0; i < list->Count(); ++i) s += (*list)[i]->GetTokenText();
  return s;
}

class PlsqlParserTest : public ::testing::Test {
 protected:
  // Each test starts from the default format options and leaves the defaults behind, so its
  // outcome does not depend on which tests ran before it.
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// The loop: what is reported, where, and what the parse ends with.
TEST_F(PlsqlParserTest, LoopResultsAndReports) {
  // The result and the root are separate columns because they vary independently: the table has a
  // 0 without a root and a 1 with one. In "BEGIN x y z w; x := 1; END;" the parser stops at y,
  // skips z and w in the same run of errors, and so has a single report.
  const struct {
    const char16_t* text;
    int32_t result;
    bool root;
    std::vector<const char16_t*> reportedAt;  // token texts, in order
  } cases[] = {
      {u"-- nothing\n/* here */  ", 1, false, {}},
      {u"BEGIN NULL; END;", 0, true, {}},
      // An unbroken run of errors is reported once.
      {u"BEGIN x y; x := 1; END;", 0, true, {u"y"}},
      {u"BEGIN x y z w; x := 1; END;", 0, true, {u"y"}},
      // Two broken statements, each reported.
      {u"BEGIN x y; x := 1; a b; END;", 0, true, {u"y", u"b"}},
      // The skip takes END and the last ";": the block never ends, and the
      // end of the tokens ends the parse without a root.
      {u"BEGIN x := ; END;", 0, false, {u";"}},
      {u"BEGIN x := 1", 0, false, {u""}},
      // After the whole unit no state takes the error token.
      {u"BEGIN NULL; END; x", 1, true, {u"x"}},
  };
  for (const auto& c : cases) {
    // Adds the case's text to the message of a failure below, which otherwise would not tell which
    // row of the table failed.
    SCOPED_TRACE(WideToUtf8(c.text));
    Unit u(c.text);
    EXPECT_EQ(u.Parse(), c.result);
    EXPECT_EQ(u.parser.RootNode != nullptr, c.root);
    // The sizes have to agree before the loop runs, since it uses one index for both lists. An
    // ASSERT here ends the whole test, so the rows after a failing one are not run.
    ASSERT_EQ(u.reports.size(), c.reportedAt.size());
    for (size_t i = 0; i < u.reports.size(); ++i) {
      EXPECT_EQ(u.reports[i].Type, kSyntaxErrorExpected);
      EXPECT_EQ(u.reports[i].Token, c.reportedAt[i]);
    }
  }
}

TEST_F(PlsqlParserTest, ABrokenStatementBecomesADummyStatement) {
  Unit u(u"BEGIN x y; x := 1; END;");
  ASSERT_EQ(u.Parse(), 0);
  auto* block = u.Root<TLzPlsql_Block>();
  ASSERT_NE(block, nullptr);
  // The broken statement keeps its place in the list. The assignment after it is still item 1, and
  // code that walks the statements sees both.
  ASSERT_EQ(block->StatementItems->Count(), 2);
  auto* dummy = Item<TLzPlsql_DummyStmt>(block->StatementItems, 0);
  ASSERT_NE(dummy, nullptr);
  // The dummy begins right after BEGIN, with the blank before x, and runs through the ";" that
  // ends the skip. Even the part read before the error at y is in it, so no source text is lost.
  EXPECT_EQ(TokensText(dummy->Tokens), u" x y;");
  EXPECT_NE(Item<TLzPlsql_AssignStmt>(block->StatementItems, 1), nullptr);
  ASSERT_EQ(u.reports.size(), 1u);
  EXPECT_EQ(u.reports[0].Line, 1);
  // BEGIN fills columns 1 to 5 and x stands at 7, which puts y at 9. The report names the token
  // the parser could not take, not the start of the statement.
  EXPECT_EQ(u.reports[0].Column, 9);
}

TEST_F(PlsqlParserTest, TheEndOfTheInputIsReportedAtItsOwnToken) {
  Unit u(u"BEGIN x := 1");
  // Running out of tokens still ends with 0, so the report is what tells a caller that the block
  // was cut off.
  EXPECT_EQ(u.Parse(), 0);
  ASSERT_EQ(u.reports.size(), 1u);
  EXPECT_EQ(u.reports[0].Token, u"");
  // The end token was not read from the text and so has no position. A caller that marks errors in
  // the source must expect -1 here.
  EXPECT_EQ(u.reports[0].Line, -1);
  EXPECT_EQ(u.reports[0].Column, -1);
  // The construct a ";" ends was ended first; the state after it expects
  // only the ";", which has no name.
  EXPECT_EQ(u.reports[0].Hint, u"Unknown");
}

// A block without its last ";": reported once at the end, no root.
TEST_F(PlsqlParserTest, ABlockNeedsItsSemicolon) {
  Unit u(u"BEGIN NULL; END");
  // The return value is left open on purpose of this case: what it fixes is the absent root and
  // the single report at the end of the input.
  u.Parse();
  EXPECT_EQ(u.parser.RootNode, nullptr);
  ASSERT_EQ(u.reports.size(), 1u);
  EXPECT_EQ(u.reports[0].Line, -1);
}

TEST_F(PlsqlParserTest, TheStopCodeIsAlwaysAnError) {
  Unit u(u"BEGIN x := 1; END;");
  // The token handler's stop: "x" gets the code no lexer makes.
  u.statement.SourceTokens->GetToken(2)->TokenCode = TLzParserOraclePlsql::kAbortTokenCode;
  // The code is reported like another syntax error and does not make the parse return 1. The
  // report carries the token's text, which is still x because the code alone was changed.
  EXPECT_EQ(u.Parse(), 0);
  ASSERT_EQ(u.reports.size(), 1u);
  EXPECT_EQ(u.reports[0].Token, u"x");
}

// The expected tokens: the names of the state's entries, in table order,
// upper-cased, each followed by a blank.
TEST_F(PlsqlParserTest, ExpectedTokensNameTheStatesEntries) {
  Unit u(u"BEGIN x := ); END;");
  u.Parse();
  ASSERT_FALSE(u.reports.empty());
  EXPECT_EQ(u.reports[0].Token, u")");
  // The string fixes the order, the upper case and the blank after the last name. A grammar change
  // that reorders the entries of this state changes it, even if the parser accepts the same texts
  // as before.
  EXPECT_EQ(u.reports[0].Hint,
            u"( + - IDENTIFIER CASE WHERE HAVING NOT JOIN GROUP BY UNION MINUS INTERSECT "
            u"TIMESTAMP CLOSE FUNCTION PACKAGE UNIQUE CONSTRAINT ");
}

// Nested deeper than the stacks: a recorded error, never a crash.
TEST_F(PlsqlParserTest, NestingBeyondTheStacksFails) {
  // An opened parenthesis stays on the stacks until its ")" is read, so 1100 in a row pile up
  // before the 1 is reached. If the stacks are made larger, this count and the 600 below must grow
  // too, or the test no longer reaches the limit.
  WideString text = u"BEGIN x := ";
  for (int i = 0; i < 1100; ++i) text += u"(";
  text += u"1";
  for (int i = 0; i < 1100; ++i) text += u")";
  text += u"; END;";
  Unit u(text);
  EXPECT_EQ(u.Parse(), 1);
  EXPECT_EQ(u.parser.ErrorMessage, u"yyparse stack overflow");
  ASSERT_EQ(u.reports.size(), 1u);
  // The overflow has a report type of its own, apart from kSyntaxErrorExpected, so a caller can
  // tell an aborted parse from a mistake in the text.
  EXPECT_EQ(u.reports[0].Type, kSyntaxErrorAbort);

  // Nested blocks fill the stacks by another route than expressions. The message checked below is
  // the overflow, so the limit is hit before the parser notices that no block has an END.
  WideString blocks;
  for (int i = 0; i < 600; ++i) blocks += u"BEGIN ";
  Unit deep(blocks);
  EXPECT_EQ(deep.Parse(), 1);
  EXPECT_EQ(deep.parser.ErrorMessage, u"yyparse stack overflow");
}

// Embedded SQL: the keyword and every token after it to the ";", blanks and
// comments included; a ")" closing what was opened before ends the capture.
TEST_F(PlsqlParserTest, EmbeddedSqlIsCapturedRaw) {
  Unit u(u"BEGIN INSERT INTO t /* c */ VALUES (1, (2));\n  x := 1; END;");
  ASSERT_EQ(u.Parse(), 0);
  auto* block = u.Root<TLzPlsql_Block>();
  ASSERT_NE(block, nullptr);
  auto* sql = Item<TLzPlsql_SqlStmt>(block->StatementItems, 0);
  ASSERT_NE(sql, nullptr);
  auto* insert = dynamic_cast<TInsertSqlStatement*>(sql->SqlStatement);
  ASSERT_NE(insert, nullptr);
  // The parentheses opened inside the statement are counted: the ")" after 2 closes the inner pair
  // and the next one the outer pair, so neither ends the capture. The ";" does, and it is part of
  // the captured tokens.
  EXPECT_EQ(TokensText(insert->SourceTokens), u"INSERT INTO t /* c */ VALUES (1, (2));");
  EXPECT_EQ(Text(insert->TerminatorToken), u";");
  // The parser goes on right behind the captured ";", so the next statement is parsed as usual and
  // becomes the next item.
  EXPECT_NE(Item<TLzPlsql_AssignStmt>(block->StatementItems, 1), nullptr);
  EXPECT_TRUE(u.reports.empty());

  // Here the "(" was opened before SELECT, so the ")" after t has no partner inside the query and
  // ends the capture. It stays with the loop and is not among the query's tokens.
  Unit loop(u"BEGIN FOR r IN (SELECT a FROM t) LOOP NULL; END LOOP; END;");
  ASSERT_EQ(loop.Parse(), 0);
  auto* l = Item<TLzPlsql_LoopStmt>(loop.Root<TLzPlsql_Block>()->StatementItems, 0);
  ASSERT_NE(l, nullptr);
  // A loop over a query in parentheses has kind 5. The range loop and the loop over a cursor call,
  // tested further down, have 4 and 7.
  EXPECT_EQ(l->LoopKind, 5);
  ASSERT_NE(l->Query, nullptr);
  EXPECT_EQ(TokensText(l->Query->SourceTokens), u"SELECT a FROM t");
  // A query ended by a ")" has no terminator, so code that uses TerminatorToken must allow for
  // null.
  EXPECT_EQ(l->Query->TerminatorToken, nullptr);
}

// The keyword rules of the embedded statements are reduced without a
// lookahead: a state a start keyword is shifted into either reduces at once
// or goes on reading the construct it belongs to (a trigger's UPDATE OF);
// it never waits for a lookahead only to reduce.
TEST_F(PlsqlParserTest, EmbeddedSqlStartsReduceWithoutLookahead) {
  const TParseTables& t = OraclePlsqlParseTables();
  // Token codes of the start keywords, compared with the Symbol of the table entries. A keyword
  // that gets a new code in the grammar has to be changed here too, or the walk no longer looks at
  // it.
  const int32_t starts[] = {301, 311, 302, 303, 304, 418, 419, 420, 421, 325, 473, 468};
  int defaults = 0;
  for (int32_t state = 0; state < t.StateCount; ++state) {
    // The entries of a state are one stretch of the shared Actions array, from ActionLow to
    // ActionHigh with both ends included. A state whose low index lies above its high one has no
    // entries, and the loop does nothing.
    for (int32_t i = t.ActionLow[state]; i <= t.ActionHigh[state]; ++i) {
      const TParseAction& a = t.Actions[i];
      // A positive action is a shift, and its value is the state shifted into. The other entries
      // consume no keyword and have no target state to look at.
      if (a.Action <= 0) continue;
      for (int32_t code : starts) {
        if (a.Symbol != code) continue;
        const int32_t target = a.Action;
        // A negative default action means that the target state reduces whatever token comes next,
        // which is the behaviour the captures need.
        if (t.DefaultAction[target] < 0) {
          ++defaults;
          continue;
        }
        // A target without a default reads the next token first. That is accepted if at least one
        // of its entries is a shift, since the keyword may then belong to a longer construct. With
        // no shift the state would read a token just to reduce.
        bool shifts = false;
        for (int32_t k = t.ActionLow[target]; k <= t.ActionHigh[target]; ++k) {
          shifts = shifts || t.Actions[k].Action > 0;
        }
        EXPECT_TRUE(shifts) << "code " << code << " into state " << target;
      }
    }
  }
  // The floor keeps the walk from passing without having examined anything, as it would if the
  // codes above matched no entry. It counts table entries, not different keywords, so one keyword
  // that is shifted from several states adds several.
  EXPECT_GE(defaults, 12);

  // Each start keyword: the capture holds every token from the keyword.
  for (const char16_t* sql :
       {u"SELECT a INTO b FROM t;", u"WITH q AS (SELECT 1 FROM dual) SELECT * INTO b FROM q;",
        u"INSERT INTO t VALUES (1);", u"UPDATE t SET a = (SELECT 1 FROM dual);", u"DELETE FROM t;",
        u"MERGE INTO t USING s ON (t.a = s.a) WHEN MATCHED THEN UPDATE SET b = 1;", u"COMMIT;",
        u"ROLLBACK TO s;", u"SAVEPOINT s;", u"SET TRANSACTION READ ONLY;",
        u"LOCK TABLE t IN EXCLUSIVE MODE;"}) {
    SCOPED_TRACE(WideToUtf8(sql));
    // The NULL after the statement shows where the capture stops. If it ran past its ";" the
    // second item would be absent, and if it stopped early the remainder would be reported as an
    // error.
    Unit u(WideString(u"BEGIN ") + sql + u" NULL; END;");
    ASSERT_EQ(u.Parse(), 0);
    EXPECT_TRUE(u.reports.empty());
    TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
    auto* captured = Item<TLzPlsql_SqlStmt>(s, 0);
    ASSERT_NE(captured, nullptr);
    // The text must match to the character, from the start keyword to the ";". A keyword already
    // consumed by the parser has to be put back at the front of the statement's tokens for this to
    // hold.
    EXPECT_EQ(TokensText(captured->SqlStatement->SourceTokens), sql);
    // A NULL without a label is built as a call statement whose call is a constant. The plain null
    // statement comes from a labelled NULL, as a case of UnitsAndTheirTrees shows.
    EXPECT_NE(Item<TLzPlsql_ProcBasicStmt>(s, 1), nullptr);
  }
}

// Nothing a failed parse made is left behind (the sanitizers check it).
TEST_F(PlsqlParserTest, AFailedParseLeaksNothing) {
  // The texts stop at different depths: inside a block after a finished IF, inside three open
  // parentheses of a nested procedure, and after a complete unit with words left over. Different
  // half-built nodes are pending each time.
  for (const char16_t* text :
       {u"DECLARE x NUMBER := 1; BEGIN IF x > 1 THEN UPDATE t SET a = 1; END IF; x",
        u"CREATE PACKAGE BODY p IS PROCEDURE q IS BEGIN (((", u"BEGIN x := 1; END; y z"}) {
    // One parse and then destruction, so that what the failed parse left pending has to be
    // released by the members' destructors.
    Unit u(text);
    u.Parse();
    Unit again(text);
    again.Parse();
    // Sets the same parser back to the first token and runs it again over a statement that already
    // went through a parse. The second run must cope with the root and the pending nodes of the
    // first. There is nothing to compare; a leak or a double release shows up under the
    // sanitizers.
    again.parser.TokenIndex = 0;
    again.Parse();
  }
}

// Units and the trees they make.
TEST_F(PlsqlParserTest, UnitsAndTheirTrees) {
  const struct {
    const char16_t* text;
    // The number of reports is checked before the tree. Most rows expect none; a row with a
    // reserved word as a name expects one and still gets a tree.
    size_t reports;
    // Runs after the loop below has seen a result of 0, the right number of reports and a root. An
    // ASSERT inside such a function leaves just that function, so the rows after it are still run.
    std::function<void(Unit&)> check;
  } cases[] = {
      {u"CREATE OR REPLACE FUNCTION f RETURN REF DETERMINISTIC IS BEGIN RETURN 1; END;", 0,
       [](Unit& u) {
         auto* f = u.Root<TLzPlsql_SubProgram>();
         ASSERT_NE(f, nullptr);
         EXPECT_EQ(f->IsFunction, 1);
         // REF with no type name behind it is itself the name of the return type, and
         // DETERMINISTIC is read as an option. If the parser took the next word as the referenced
         // type, this option would be lost.
         EXPECT_EQ(Text(f->ReturnType->TypeWord1), u"REF");
         ASSERT_NE(f->OptionItems, nullptr);
         // The options are bare tokens, not nodes, so Item() cannot be used for them and the cast
         // is made directly.
         EXPECT_EQ(Text(static_cast<TSourceToken*>(f->OptionItems->GetItem(0))), u"DETERMINISTIC");
         auto* create = dynamic_cast<TLzCreateOrReplace*>(f->CreateNode);
         ASSERT_NE(create, nullptr);
         EXPECT_EQ(Text(create->ReplaceToken), u"REPLACE");
       }},
      {u"FUNCTION f RETURN REF t IS BEGIN NULL; END;", 0,
       [](Unit& u) {
         auto* f = u.Root<TLzPlsql_SubProgram>();
         ASSERT_NE(f, nullptr);
         // With a type name behind it REF becomes the reference form: its own type code, REF as
         // the first word and the name as the second. The text also has no CREATE, which the
         // grammar takes as a unit too.
         EXPECT_EQ(f->ReturnType->TypeCode, 93);
         EXPECT_EQ(Text(f->ReturnType->TypeWord1), u"REF");
         EXPECT_EQ(Text(f->ReturnType->TypeWord2), u"t");
       }},
      {u"BEGIN NULL; EXCEPTION WHEN OTHERS THEN NULL; WHEN a OR b.c THEN RAISE; END;", 0,
       [](Unit& u) {
         auto* b = u.Root<TLzPlsql_Block>();
         ASSERT_NE(b, nullptr);
         EXPECT_EQ(Text(b->ExceptionToken), u"EXCEPTION");
         auto* others = Item<TLzPlsql_Exceptionhandler>(b->ExceptionHandlers, 0);
         auto* named = Item<TLzPlsql_Exceptionhandler>(b->ExceptionHandlers, 1);
         ASSERT_NE(others, nullptr);
         ASSERT_NE(named, nullptr);
         // OTHERS gives kind 1 and has its words among the keywords. A handler with named
         // exceptions gives kind 2 and holds the names as an expression.
         EXPECT_EQ(others->HandlerKind, 1);
         EXPECT_EQ(Keywords(others), u"WHEN OTHERS THEN");
         EXPECT_EQ(named->HandlerKind, 2);
         // The names are joined by OR nodes like operands, and the dotted b.c remains one leaf. A
         // walk over the handler's exceptions has to descend through these OR nodes.
         EXPECT_EQ(Shape(named->ExceptionNames), u"(a OR b.c)");
         EXPECT_NE(Item<TLzPlsql_RaiseStmt>(named->StatementItems, 0), nullptr);
       }},
      {u"CREATE PACKAGE BODY pkg AS x NUMBER; PROCEDURE p IS BEGIN NULL; END; BEGIN x := 0; "
       u"END pkg;",
       0,
       [](Unit& u) {
         auto* p = u.Root<TLzPlsql_Package>();
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->IsBody, 1);
         // The order is that of the node's list, not of the text, where BODY comes second and END
         // last. Code that prints a package cannot simply run through this list.
         EXPECT_EQ(Keywords(p), u"PACKAGE END BODY BEGIN");
         EXPECT_EQ(Text(p->EndNameToken), u"pkg");
         EXPECT_EQ(Text(p->BeginToken), u"BEGIN");
         // Declarations and subprograms share one list in source order. The statements after the
         // package's own BEGIN are kept apart in StatementItems.
         ASSERT_EQ(p->Items->Count(), 2);
         EXPECT_NE(Item<TLzPlsql_VarDeclStmt>(p->Items, 0), nullptr);
         EXPECT_NE(Item<TLzPlsql_SubProgram>(p->Items, 1), nullptr);
         EXPECT_NE(Item<TLzPlsql_AssignStmt>(p->StatementItems, 0), nullptr);
       }},
      {u"PACKAGE pkg AUTHID CURRENT_USER IS FUNCTION f(a IN NUMBER, b OUT NOCOPY t%ROWTYPE) "
       u"RETURN t PIPELINED; END;",
       0,
       [](Unit& u) {
         auto* p = u.Root<TLzPlsql_Package>();
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->IsBody, 0);
         ASSERT_NE(p->AuthidNode, nullptr);
         auto* f = Item<TLzPlsql_ProcedureSpecStmt>(p->Items, 0);
         ASSERT_NE(f, nullptr);
         auto* a = Item<TLzPlsql_ParameterDecl>(f->ParameterItems, 0);
         auto* b = Item<TLzPlsql_ParameterDecl>(f->ParameterItems, 1);
         ASSERT_NE(b, nullptr);
         // The mode is 2 for IN and 3 for OUT; a later case adds 4 for IN OUT. NOCOPY does not
         // change the mode and is kept as a token of its own.
         EXPECT_EQ(a->Mode, 2);
         EXPECT_EQ(b->Mode, 3);
         EXPECT_EQ(Text(b->NocopyToken), u"NOCOPY");
         // For t%ROWTYPE the name before the % goes to RefNode and the word behind it to
         // TypeWord2. The %TYPE form fills the same parts but has code 91.
         EXPECT_EQ(b->DataTypeNode->TypeCode, 92);
         EXPECT_EQ(Text(b->DataTypeNode->TypeWord2), u"ROWTYPE");
         EXPECT_EQ(Text(b->DataTypeNode->RefNode), u"t");
         EXPECT_EQ(Text(static_cast<TSourceToken*>(f->OptionItems->GetItem(0))), u"PIPELINED");
       }},
      {u"DECLARE CURSOR c(p IN NUMBER := 1) IS SELECT a FROM t WHERE b = p; n NUMBER; BEGIN "
       u"NULL; END;",
       0,
       [](Unit& u) {
         auto* b = u.Root<TLzPlsql_Block>();
         ASSERT_NE(b, nullptr);
         auto* c = Item<TLzPlsql_CursorDeclStmt>(b->Declarations->Items, 0);
         ASSERT_NE(c, nullptr);
         ASSERT_NE(c->Query, nullptr);
         // The cursor's query is captured raw like an embedded statement, so its tokens include
         // the ";" that ends the declaration.
         EXPECT_EQ(TokensText(c->Query->SourceTokens), u"SELECT a FROM t WHERE b = p;");
         // Both fields point at the same token, not at two equal ones. Code that prints or removes
         // the ";" of one must not handle it a second time through the other.
         EXPECT_EQ(c->SemicolonToken, c->Query->TerminatorToken);
         auto* p = Item<TLzPlsql_CursorParamDecl>(c->ParameterItems, 0);
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(Text(p->InToken), u"IN");
         EXPECT_NE(Item<TLzPlsql_VarDeclStmt>(b->Declarations->Items, 1), nullptr);
       }},
      {u"BEGIN FOR i IN REVERSE 1..10 LOOP NULL; END LOOP; FOR r IN c() LOOP NULL; END LOOP; "
       u"FOR r IN c(1, 2) LOOP NULL; END LOOP; <<outer>> LOOP EXIT outer WHEN x; END LOOP "
       u"outer; END;",
       0,
       [](Unit& u) {
         TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
         auto* rev = Item<TLzPlsql_LoopStmt>(s, 0);
         ASSERT_NE(rev, nullptr);
         EXPECT_EQ(rev->LoopKind, 4);
         // REVERSE sets a flag beside the bounds and does not swap them: the lower bound is still
         // the 1 that was written first.
         EXPECT_EQ(rev->Reverse, 1);
         EXPECT_EQ(Text(rev->LowerBound), u"1");
         EXPECT_EQ(Text(rev->UpperBound), u"10");
         auto* empty = Item<TLzPlsql_LoopStmt>(s, 1);
         EXPECT_EQ(empty->LoopKind, 7);
         // Empty parentheses give no argument list at all, yet the kind is 7 as with arguments.
         // The kind, not CursorArgs, tells that the loop runs over a cursor call.
         EXPECT_EQ(empty->CursorArgs, nullptr);
         auto* args = Item<TLzPlsql_LoopStmt>(s, 2);
         EXPECT_EQ(args->LoopKind, 7);
         EXPECT_EQ(args->CursorArgs->Count(), 2);
         auto* outer = Item<TLzPlsql_LoopStmt>(s, 3);
         ASSERT_NE(outer, nullptr);
         // The label before the loop and the name after END LOOP are held separately, so a loop
         // can have the one without the other and a printer can reproduce both.
         EXPECT_EQ(Text(outer->LabelToken()), u"outer");
         EXPECT_EQ(Text(outer->LabelOpenToken()), u"<<");
         EXPECT_EQ(Text(outer->EndLabelToken), u"outer");
         auto* exit = Item<TLzPlsql_ExitStmt>(outer->StatementItems, 0);
         ASSERT_NE(exit, nullptr);
         // The word after EXIT is the label and the expression after WHEN the condition. They are
         // separate fields, so "outer" is not mistaken for part of the condition.
         EXPECT_EQ(Text(exit->LabelNameToken), u"outer");
         EXPECT_EQ(Text(exit->Condition), u"x");
       }},
      {u"BEGIN FORALL i IN INDICES OF c BETWEEN 1 AND 10 DELETE FROM t WHERE k = c(i); END;", 0,
       [](Unit& u) {
         auto* f = Item<TLzPlsql_ForallStmt>(u.Root<TLzPlsql_Block>()->StatementItems, 0);
         ASSERT_NE(f, nullptr);
         // The AND between the bounds belongs to BETWEEN and is stored with them. It is not read
         // as a logical operator, which would make "1 AND 10" a single lower bound.
         EXPECT_EQ(Text(f->Bounds->LowerBound), u"1");
         EXPECT_EQ(Text(f->Bounds->AndToken), u"AND");
         EXPECT_EQ(Text(f->Bounds->UpperBound), u"10");
         ASSERT_NE(f->Statement, nullptr);
         // The statement under FORALL is a raw capture like one in a block, so its concrete class
         // is reached through SqlStatement.
         EXPECT_NE(dynamic_cast<TDeleteSqlStatement*>(f->Statement->SqlStatement), nullptr);
       }},
      {u"BEGIN EXECUTE IMMEDIATE s INTO a USING IN b, OUT c; END;", 0,
       [](Unit& u) {
         auto* e = Item<TLzPlsql_ExecImmeStmt>(u.Root<TLzPlsql_Block>()->StatementItems, 0);
         ASSERT_NE(e, nullptr);
         EXPECT_EQ(Text(e->IntoToken), u"INTO");
         ASSERT_EQ(e->UsingList->Count(), 2);
         auto* in = Item<TLz_DummyNode>(e->UsingList, 0);
         auto* out = Item<TLz_DummyNode>(e->UsingList, 1);
         // The arguments after USING carry the same numbers as parameter modes: 2 for IN and 3 for
         // OUT.
         EXPECT_EQ(in->IntValue1, 2);
         EXPECT_EQ(out->IntValue1, 3);
         // A separator is stored on the item that follows it, so the comma between the two
         // arguments belongs to the second. Events, record fields and repeated declarations are
         // handled the same way.
         EXPECT_EQ(Text(out->SeparatorToken()), u",");
       }},
      // The PIPELINED function ends with END, with or without its name.
      {u"FUNCTION f RETURN t PIPELINED IS BEGIN PIPE ROW (1); RETURN; END f;", 0,
       [](Unit& u) {
         auto* f = u.Root<TLzPlsql_SubProgram>();
         ASSERT_NE(f, nullptr);
         EXPECT_EQ(Text(f->EndLabelToken), u"f");
         EXPECT_NE(Item<TLzPlsql_PipeRowStmt>(f->StatementItems, 0), nullptr);
       }},
      {u"FUNCTION f RETURN t PIPELINED IS BEGIN RETURN; END;", 0,
       [](Unit& u) { EXPECT_EQ(u.Root<TLzPlsql_SubProgram>()->EndLabelToken, nullptr); }},
      {u"CREATE TRIGGER t BEFORE INSERT OR UPDATE OF a, b ON t1 REFERENCING NEW AS n FOR EACH ROW "
       u"WHEN (n.a > 0) BEGIN NULL; END;",
       0,
       [](Unit& u) {
         auto* g = u.Root<TLzPlsql_Trigger>();
         ASSERT_NE(g, nullptr);
         auto* events = lz_cast<TLz_DummyNode>(g->EventNode);
         // The number tells what the trigger is attached to: 1 for the events on a table or view,
         // 2 for a schema and 3 for the database, as the cases below show.
         EXPECT_EQ(events->IntValue1, 1);
         ASSERT_EQ(events->List1()->Count(), 2);
         // "INSERT OR UPDATE OF a, b" makes two events, and the OR is stored on the second. The
         // columns after OF belong to the UPDATE and add no further event.
         EXPECT_EQ(Text(Item<TLz_DummyNode>(events->List1(), 1)->SeparatorToken()), u"OR");
         EXPECT_NE(events->Node2, nullptr);
         // Set by FOR EACH ROW: the INSTEAD OF trigger on a nested table further down has this
         // node too, although it has no REFERENCING.
         EXPECT_NE(events->Node3(), nullptr);
         EXPECT_NE(g->WhenNode, nullptr);
         EXPECT_NE(g->BlockBody, nullptr);
       }},
      {u"CREATE OR REPLACE TRIGGER t AFTER LOGON ON DATABASE BEGIN NULL; END;", 0,
       [](Unit& u) {
         auto* g = u.Root<TLzPlsql_Trigger>();
         ASSERT_NE(g, nullptr);
         auto* events = lz_cast<TLz_DummyNode>(g->EventNode);
         EXPECT_EQ(events->IntValue1, 3);
         // A single event word is held in slot 7 of its event node. An event of two words, such as
         // ASSOCIATE STATISTICS below, has its second word in slot 8.
         EXPECT_EQ(
             Text(static_cast<TSourceToken*>(Item<TLz_DummyNode>(events->List1(), 0)->Slot(7))),
             u"LOGON");
         EXPECT_EQ(Keywords(events), u"ON DATABASE");
       }},
      {u"CREATE TRIGGER t INSTEAD OF DELETE ON v CALL p(1);", 0,
       [](Unit& u) {
         auto* g = u.Root<TLzPlsql_Trigger>();
         ASSERT_NE(g, nullptr);
         ASSERT_NE(g->CallBody, nullptr);
         // A trigger body given as a call is captured as a statement from CALL through its ";".
         // CallBody is then set in place of BlockBody.
         EXPECT_EQ(TokensText(g->CallBody->SourceTokens), u"CALL p(1);");
       }},
      {u"CREATE TYPE t AS OBJECT (a NUMBER, MEMBER FUNCTION f RETURN NUMBER) NOT FINAL NOT "
       u"INSTANTIABLE;",
       0,
       [](Unit& u) {
         auto* y = u.Root<TLzPlsql_CreateType>();
         ASSERT_NE(y, nullptr);
         // Attributes and methods are written in one pair of parentheses but are stored in two
         // lists, so the count here is 1 although the type has two members.
         EXPECT_EQ(y->AttributeItems->Count(), 1);
         // The comma between the last attribute and the first method lies between the two lists.
         // It has a field of its own, so it can be printed again.
         EXPECT_EQ(Text(y->ListCommaToken), u",");
         auto* e = Item<TLzPlsql_ElementSpec>(y->ElementItems, 0);
         ASSERT_NE(e, nullptr);
         EXPECT_EQ(Text(e->Spec->MemberToken), u"MEMBER");
         auto* final = lz_cast<TLz_DummyNode>(y->FinalNode);
         auto* inst = lz_cast<TLz_DummyNode>(y->InstantiableNode);
         // NOT FINAL and NOT INSTANTIABLE each make a node that has the word after NOT in slot 8.
         // Both begin with NOT, so the parser must look at the word behind it to choose the field.
         EXPECT_EQ(Text(static_cast<TSourceToken*>(final->Slot(8))), u"FINAL");
         EXPECT_EQ(Text(static_cast<TSourceToken*>(inst->Slot(8))), u"INSTANTIABLE");
       }},
      {u"CREATE TYPE t AS OBJECT (a NUMBER) NOT INSTANTIABLE;", 0,
       [](Unit& u) {
         auto* y = u.Root<TLzPlsql_CreateType>();
         ASSERT_NE(y, nullptr);
         // With NOT INSTANTIABLE alone the FINAL node stays null. This guards the choice made
         // after NOT, where the clause could end up in the wrong field.
         EXPECT_EQ(y->FinalNode, nullptr);
         ASSERT_NE(y->InstantiableNode, nullptr);
       }},
      {u"CREATE TYPE BODY t AS MEMBER FUNCTION f RETURN NUMBER IS BEGIN RETURN a; END; END;", 0,
       [](Unit& u) {
         auto* y = u.Root<TLzPlsql_CreateType>();
         ASSERT_NE(y, nullptr);
         auto* m = Item<TLzPlsql_SubProgram>(y->MemberItems, 0);
         ASSERT_NE(m, nullptr);
         // In a type body a method is a whole subprogram and carries MEMBER itself. In the object
         // type above the word sits on the specification inside the element.
         EXPECT_EQ(Text(m->MemberToken), u"MEMBER");
       }},
      {u"DECLARE x CONSTANT NUMBER NOT NULL := 0; e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -20001); "
       u"TYPE r IS RECORD (a NUMBER, b VARCHAR2(10) DEFAULT 'x'); TYPE l IS TABLE OF r INDEX BY "
       u"PLS_INTEGER; TYPE v IS VARRAY(10) OF NUMBER; TYPE c IS REF CURSOR RETURN t%ROWTYPE; "
       u"BEGIN NULL; END;",
       0,
       [](Unit& u) {
         TLz_List* d = u.Root<TLzPlsql_Block>()->Declarations->Items;
         ASSERT_EQ(d->Count(), 7);
         auto* x = Item<TLzPlsql_VarDeclStmt>(d, 0);
         EXPECT_EQ(x->DeclKind, 2);
         EXPECT_EQ(x->NotNullFlag, 1);
         EXPECT_EQ(Keywords(x), u"CONSTANT");
         // The default kind is 1 for ":=". The value is wrapped in a node of its own, so the cast
         // is needed before the kind can be read.
         EXPECT_EQ(lz_cast<TLzPlsql_opt_declaration_expr>(x->DefaultValue)->DefaultKind, 1);
         EXPECT_EQ(Item<TLzPlsql_VarDeclStmt>(d, 1)->DeclKind, 5);
         auto* init = Item<TLzPlsql_VarDeclStmt>(d, 2);
         EXPECT_EQ(init->DeclKind, 6);
         // The lexer gives the minus as a token of its own, so the number is a prefix operator on
         // the constant 20001 and not a negative constant.
         EXPECT_EQ(Shape(init->DefaultValue), u"(- 20001)");
         auto* r = Item<TLzPlsql_RecordTypeDefStmt>(d, 3);
         ASSERT_NE(r, nullptr);
         ASSERT_EQ(r->FieldItems->Count(), 2);
         EXPECT_EQ(Text(Item<TLzPlsql_FieldDecl>(r->FieldItems, 1)->SeparatorToken()), u",");
         auto* l = Item<TLzPlsql_TableTypeDefStmt>(d, 4);
         ASSERT_NE(l, nullptr);
         // INDEX BY is not among these keywords, because the clause has a node of its own with the
         // index type inside.
         EXPECT_EQ(Keywords(l), u"TYPE TABLE OF");
         EXPECT_EQ(Text(l->IndexByClause->IndexType->TypeWord1), u"PLS_INTEGER");
         auto* v = Item<TLzPlsql_VarrayTypeDefStmt>(d, 5);
         ASSERT_NE(v, nullptr);
         EXPECT_EQ(Text(v->LimitToken), u"10");
         auto* c = Item<TLzPlsql_CursorDeclStmt>(d, 6);
         ASSERT_NE(c, nullptr);
         // A REF CURSOR type uses the class of the cursor declarations and differs by this flag.
         // Code that handles cursors has to test it before it expects a query.
         EXPECT_EQ(c->IsRefCursor, 1);
         ASSERT_NE(c->ReturnType, nullptr);
         EXPECT_EQ(c->ReturnType->TypeCode, 92);
       }},
      {u"CREATE OR REPLACE TYPE l AS TABLE OF NUMBER;", 0,
       [](Unit& u) {
         // A table type made by CREATE has the same class as one declared in a block and differs
         // by CreateNode. It is not a TLzPlsql_CreateType, so a search for that class does not
         // find it.
         auto* l = u.Root<TLzPlsql_TableTypeDefStmt>();
         ASSERT_NE(l, nullptr);
         EXPECT_NE(l->CreateNode, nullptr);
         EXPECT_EQ(Text(l->TypeName), u"l");
       }},
      {u"BEGIN CASE x WHEN 1 THEN y := CASE WHEN a THEN 1 ELSE 2 END; ELSE NULL; END CASE; "
       u"z := FALSE; END;",
       0,
       [](Unit& u) {
         TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
         auto* c = Item<TLzPlsql_CaseStmt>(s, 0);
         ASSERT_NE(c, nullptr);
         EXPECT_EQ(Keywords(c), u"CASE");
         // The statement wraps the node that holds the selector and the branches. That inner node
         // has CASE and END, which leaves one CASE in the list of the statement around it.
         EXPECT_EQ(Keywords(c->CaseExpr), u"CASE END");
         EXPECT_EQ(Text(c->CaseExpr->Selector), u"x");
         EXPECT_EQ(c->CaseExpr->ElseItems->Count(), 1);
         auto* when = Item<TLzPlsql_CaseExprWhenClause>(c->CaseExpr->WhenClauses, 0);
         auto* assign = Item<TLzPlsql_AssignStmt>(when->StatementItems, 0);
         ASSERT_NE(assign, nullptr);
         auto* value = dynamic_cast<TLzPlsql_CaseExpr*>(assign->Value);
         ASSERT_NE(value, nullptr);
         // A CASE used as a value has a single ElseValue, and a result in each WHEN. The statement
         // form has lists of statements in these places, although both use the same node classes.
         EXPECT_EQ(Text(value->ElseValue), u"2");
         EXPECT_EQ(Text(Item<TLzPlsql_CaseExprWhenClause>(value->WhenClauses, 0)->ResultValue),
                   u"1");
         EXPECT_NE(Item<TLzPlsql_AssignStmt>(s, 1), nullptr);
       }},
      {u"CREATE TRIGGER t BEFORE UPDATE ON a FOR EACH ROW BEGIN :NEW.b := :OLD.b + 1; END;", 0,
       [](Unit& u) {
         auto* a =
             Item<TLzPlsql_AssignStmt>(u.Root<TLzPlsql_Trigger>()->BlockBody->StatementItems, 0);
         ASSERT_NE(a, nullptr);
         // The name :OLD.b is one leaf, colon included, so it appears whole in the shape and the +
         // is the single operator.
         EXPECT_EQ(Shape(a->Value), u"(:OLD.b + 1)");
       }},
      {u"BEGIN IF EXISTS (SELECT 1 FROM t) AND x IN (SELECT a FROM u) THEN NULL; END IF; END;", 0,
       [](Unit& u) {
         auto* i = Item<TLzPlsql_IfStmt>(u.Root<TLzPlsql_Block>()->StatementItems, 0);
         ASSERT_NE(i, nullptr);
         auto* both = lz_cast<TLzCustomExpression>(i->Condition);
         EXPECT_EQ(both->OpType, Expr_AND);
         // Both queries are captured raw and end at the ")" that was opened before them. The
         // parser then goes on with the condition, which is why AND can still join the two tests.
         EXPECT_EQ(lz_cast<TLzCustomExpression>(both->RightOperand())->OpType, Expr_In);
       }},
      {u"BEGIN l(i).a := o.m(1).n(2).c; l(i).p(); END;", 0,
       [](Unit& u) {
         TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
         auto* a = Item<TLzPlsql_AssignStmt>(s, 0);
         ASSERT_NE(a, nullptr);
         auto* target = lz_cast<TLzCustomExpression>(a->LeftSide->Target);
         // A name followed by parentheses and a member is built as an object access, even where
         // l(i) is an element of a collection. The parser has no declarations to tell an index
         // from an argument.
         EXPECT_EQ(target->OpType, Expr_ObjectAccess);
         EXPECT_EQ(Text(target), u"l(i).a");
         // One access node: the object, the method calls, the last member.
         auto* value = lz_cast<TLzCustomExpression>(a->Value);
         EXPECT_EQ(value->OpType, Expr_ObjectAccess);
         EXPECT_EQ(Text(value), u"o.m(1).n(2).c");
         auto* access = lz_cast<TLzObjectAccess>(value->LeftOperand);
         // The first call belongs to the object expression, n(2) is the one entry in MethodCalls
         // and c is the member. Code that looks for the calls in such a chain must search
         // ObjectExpr as well.
         EXPECT_EQ(Text(access->ObjectExpr), u"o.m(1)");
         EXPECT_EQ(access->MethodCalls->Count(), 1);
         EXPECT_EQ(Text(access->MemberAttr), u"c");
         auto* call = Item<TLzPlsql_ProcBasicStmt>(s, 1);
         ASSERT_NE(call, nullptr);
         EXPECT_EQ(Text(call->Call), u"l(i).p()");
       }},
      {u"CREATE OR REPLACE PACKAGE pkg AS PRAGMA SERIALLY_REUSABLE; PROCEDURE p(); FUNCTION f "
       u"RETURN NUMBER; PRAGMA RESTRICT_REFERENCES(f, WNDS, RNDS); END pkg;",
       0,
       [](Unit& u) {
         auto* p = u.Root<TLzPlsql_Package>();
         ASSERT_NE(p, nullptr);
         ASSERT_EQ(p->Items->Count(), 4);
         auto* proc = Item<TLzPlsql_ProcedureSpecStmt>(p->Items, 1);
         ASSERT_NE(proc, nullptr);
         // Empty parentheses hold one parameter without a name.
         ASSERT_EQ(proc->ParameterItems->Count(), 1);
         EXPECT_EQ(Item<TLzPlsql_ParameterDecl>(proc->ParameterItems, 0)->NameToken, nullptr);
         EXPECT_EQ(Text(proc->LeftParenToken), u"(");
         EXPECT_EQ(Keywords(Item<TLzPlsql_PragmaDeclStmt>(p->Items, 0)),
                   u"PRAGMA SERIALLY_REUSABLE");
         auto* restrict = Item<TLzPlsql_PragmaDeclStmt>(p->Items, 3);
         EXPECT_EQ(restrict->ArgumentItems->Count(), 3);
         EXPECT_EQ(Keywords(restrict), u"PRAGMA RESTRICT_REFERENCES ( )");
       }},
      {u"CREATE TYPE t;", 0, [](Unit& u) { EXPECT_NE(u.Root<TLzPlsql_CreateType>(), nullptr); }},
      {u"EXECUTE IMMEDIATE 'drop table t';", 0,
       [](Unit& u) { EXPECT_NE(u.Root<TLzPlsql_ExecImmeStmt>(), nullptr); }},
      // Grouping of the operators.
      {u"BEGIN a := a < b < c; b := x => => y; c := - a AT TIME ZONE z; d := a OR b AND NOT c; "
       u"e := a || b + c * d; f := a = b = c; g := x BETWEEN 1 AND 2 + 3 AND y; END;",
       0,
       [](Unit& u) {
         TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
         // The shapes stand in the order of the assignments a to g. They show that "<" groups to
         // the left but "=" to the right, that || and + share a level and group to the left, and
         // that the upper bound of BETWEEN takes 2 + 3 but leaves the second AND outside.
         const char16_t* shapes[] = {
             u"((a < b) < c)",
             u"(x => (=> y))",
             u"((- a) AT z)",
             u"(a OR (b AND (NOT c)))",
             u"((a || b) + (c * d))",
             u"(a = (b = c))",
             u"((x BETWEEN (1 AND (2 + 3))) AND y)",
         };
         // One index walks the statements and the shapes, so an assignment added to the text needs
         // a shape at the same place and a higher bound here.
         for (int32_t i = 0; i < 7; ++i) {
           auto* a = Item<TLzPlsql_AssignStmt>(s, i);
           ASSERT_NE(a, nullptr) << i;
           EXPECT_EQ(Shape(a->Value), shapes[i]);
         }
       }},
      // A keyword usable as a name; a reserved one is reported and skipped.
      {u"DECLARE count NUMBER; select NUMBER; n NUMBER; BEGIN NULL; END;", 1,
       [](Unit& u) {
         auto* b = u.Root<TLzPlsql_Block>();
         ASSERT_NE(b, nullptr);
         // The reserved word itself is reported, since it stands where a name is expected. The
         // word count in the first declaration is accepted as a name without a report.
         EXPECT_EQ(u.reports[0].Token, u"select");
         TLz_List* d = b->Declarations->Items;
         // The skipped declaration stays in the list as a dummy with its tokens, so n is still
         // found at index 2.
         ASSERT_EQ(d->Count(), 3);
         EXPECT_EQ(Text(Item<TLzPlsql_VarDeclStmt>(d, 0)->NameToken), u"count");
         EXPECT_EQ(TokensText(Item<TLzPlsql_DummyStmt>(d, 1)->Tokens), u" select NUMBER;");
         EXPECT_NE(Item<TLzPlsql_VarDeclStmt>(d, 2), nullptr);
       }},
      {u"BEGIN x := is(1); NULL; <<l>> NULL; END;", 0,
       [](Unit& u) {
         TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
         auto* a = Item<TLzPlsql_AssignStmt>(s, 0);
         ASSERT_NE(a, nullptr);
         auto* call = dynamic_cast<TLzCustomExpression*>(a->Value);
         ASSERT_NE(call, nullptr);
         // The word IS is accepted as a function name when parentheses follow, and the node is an
         // ordinary call.
         EXPECT_EQ(call->OpType, Expr_FuncCall);
         auto* nul = Item<TLzPlsql_ProcBasicStmt>(s, 1);
         ASSERT_NE(nul, nullptr);
         // The first NULL is a call statement with a constant as its call. The second, behind a
         // label, is a null statement, so code that looks for NULL statements must know both
         // forms.
         EXPECT_EQ(lz_cast<TLzCustomExpression>(nul->Call)->OpType, Expr_Const);
         EXPECT_NE(Item<TLzPlsql_NullStmt>(s, 2), nullptr);
       }},
      {u"BEGIN IF a THEN x := 1; ELSIF b THEN x := 2; ELSIF c THEN NULL; ELSE x := 3; END IF; "
       u"OPEN c FOR SELECT 1 FROM dual; FETCH c BULK COLLECT INTO a, b LIMIT 10; CLOSE c; "
       u"COMMIT; END;",
       0,
       [](Unit& u) {
         TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
         auto* i = Item<TLzPlsql_IfStmt>(s, 0);
         ASSERT_NE(i, nullptr);
         EXPECT_EQ(i->ElsifItems->Count(), 2);
         EXPECT_EQ(i->ElseItems->Count(), 1);
         // ELSIF is not in the list, because the two ELSIF branches have nodes of their own in
         // ElsifItems. The ELSE belongs to the IF itself.
         EXPECT_EQ(Keywords(i), u"IF THEN ELSE END IF");
         auto* open = Item<TLzPlsql_OpenforStmt>(s, 1);
         ASSERT_NE(open, nullptr);
         EXPECT_NE(open->Query, nullptr);
         auto* fetch = Item<TLzPlsql_FetchStmt>(s, 2);
         ASSERT_NE(fetch, nullptr);
         EXPECT_EQ(fetch->IntoList->Count(), 2);
         EXPECT_EQ(Text(fetch->LimitValueToken), u"10");
         EXPECT_NE(Item<TLzPlsql_CloseStmt>(s, 3), nullptr);
         auto* commit = Item<TLzPlsql_SqlStmt>(s, 4);
         ASSERT_NE(commit, nullptr);
         // COMMIT has nothing between its keyword and the ";", and the capture still makes a
         // statement of the matching class.
         EXPECT_NE(dynamic_cast<TCommitSqlStatement*>(commit->SqlStatement), nullptr);
       }},
      // Parameter modes with NOCOPY and defaults; SELF, TYPE and COMMENT
      // name parameters.
      {u"PROCEDURE p(self IN NOCOPY t, type OUT NOCOPY NUMBER := 1, comment IN OUT t "
       u"DEFAULT 2) IS BEGIN NULL; END;",
       0,
       [](Unit& u) {
         auto* p = u.Root<TLzPlsql_SubProgram>();
         ASSERT_NE(p, nullptr);
         ASSERT_EQ(p->ParameterItems->Count(), 3);
         // Together the rows cover the three written modes, with NOCOPY and a default value
         // present or absent independently. A keyword used as the parameter's name must not be
         // taken for a part of its type or mode.
         const struct {
           const char16_t* name;
           int32_t mode;
           bool nocopy, value;
         } params[] = {
             {u"self", 2, true, false}, {u"type", 3, true, true}, {u"comment", 4, false, true}};
         for (int32_t i = 0; i < 3; ++i) {
           auto* d = Item<TLzPlsql_ParameterDecl>(p->ParameterItems, i);
           ASSERT_NE(d, nullptr);
           EXPECT_EQ(Text(d->NameToken), params[i].name);
           EXPECT_EQ(d->Mode, params[i].mode);
           EXPECT_EQ(d->NocopyToken != nullptr, params[i].nocopy);
           EXPECT_EQ(d->DefaultValue != nullptr, params[i].value);
         }
       }},
      // A repeated DECLARE separates; FUNCTION and YEAR name record fields;
      // VARCHAR2 keys; a query in parentheses and its own ";"; PRAGMA
      // TIMESTAMP; TYPE as a loop index and CALL as a variable.
      {u"DECLARE x NUMBER; DECLARE y NUMBER; TYPE r IS RECORD (function NUMBER, year DATE); "
       u"TYPE l IS TABLE OF NUMBER INDEX BY VARCHAR2(10); CURSOR c IS (SELECT 1 FROM dual); "
       u"PRAGMA TIMESTAMP('2020'); BEGIN FOR type IN 1..2 LOOP NULL; END LOOP; call := 1; END;",
       0,
       [](Unit& u) {
         auto* b = u.Root<TLzPlsql_Block>();
         TLz_List* d = b->Declarations->Items;
         ASSERT_EQ(d->Count(), 6);
         // The second DECLARE does not open a new block. It is stored as the separator on the
         // declaration after it, and the two variables share one list.
         EXPECT_EQ(Text(Item<TLzPlsql_VarDeclStmt>(d, 1)->SeparatorToken()), u"DECLARE");
         auto* r = Item<TLzPlsql_RecordTypeDefStmt>(d, 2);
         ASSERT_NE(r, nullptr);
         EXPECT_EQ(Text(Item<TLzPlsql_FieldDecl>(r->FieldItems, 0)->NameToken), u"function");
         EXPECT_EQ(Text(Item<TLzPlsql_FieldDecl>(r->FieldItems, 1)->NameToken), u"year");
         auto* l = Item<TLzPlsql_TableTypeDefStmt>(d, 3);
         ASSERT_NE(l, nullptr);
         // An index type with a length has its own code and keeps the length token, just like the
         // type of a variable.
         EXPECT_EQ(l->IndexByClause->IndexType->TypeCode, 48);
         EXPECT_EQ(Text(l->IndexByClause->IndexType->LengthToken), u"10");
         auto* c = Item<TLzPlsql_CursorDeclStmt>(d, 4);
         ASSERT_NE(c, nullptr);
         // The parentheses around the query stay outside the capture and the ";" belongs to the
         // cursor. In the form without parentheses the query would hold the ";" as well.
         EXPECT_EQ(TokensText(c->Query->SourceTokens), u"SELECT 1 FROM dual");
         EXPECT_EQ(Text(c->SemicolonToken), u";");
         auto* t = Item<TLzPlsql_PragmaDeclStmt>(d, 5);
         ASSERT_NE(t, nullptr);
         EXPECT_EQ(t->TimestampFlag, 1);
         EXPECT_EQ(Keywords(t), u"PRAGMA TIMESTAMP ( '2020' )");
         EXPECT_EQ(Text(Item<TLzPlsql_LoopStmt>(b->StatementItems, 0)->IndexToken), u"type");
         EXPECT_NE(Item<TLzPlsql_AssignStmt>(b->StatementItems, 1), nullptr);
       }},
      {u"CREATE TRIGGER t INSTEAD OF INSERT ON NESTED TABLE c OF v FOR EACH ROW BEGIN NULL; END;",
       0,
       [](Unit& u) {
         auto* events = lz_cast<TLz_DummyNode>(u.Root<TLzPlsql_Trigger>()->EventNode);
         EXPECT_EQ(events->IntValue1, 1);
         // The view is the name after OF and goes to Node1. The nested table's name c is kept just
         // as one of the keywords.
         EXPECT_EQ(Text(events->Node1), u"v");
         EXPECT_EQ(Keywords(events), u"ON NESTED TABLE c OF");
         EXPECT_NE(events->Node3(), nullptr);
       }},
      {u"CREATE TRIGGER t AFTER ASSOCIATE STATISTICS OR DDL ON hr.SCHEMA BEGIN NULL; END;", 0,
       [](Unit& u) {
         auto* events = lz_cast<TLz_DummyNode>(u.Root<TLzPlsql_Trigger>()->EventNode);
         EXPECT_EQ(events->IntValue1, 2);
         ASSERT_EQ(events->List1()->Count(), 2);
         EXPECT_EQ(
             Text(static_cast<TSourceToken*>(Item<TLz_DummyNode>(events->List1(), 0)->Slot(8))),
             u"STATISTICS");
         // The schema's name and the dot are in the keyword list with the words around them; they
         // make no name node here.
         EXPECT_EQ(Keywords(events), u"ON hr . SCHEMA");
       }},
      {u"CREATE TYPE s AUTHID DEFINER UNDER t (b NUMBER) NOT FINAL;", 0,
       [](Unit& u) {
         auto* y = u.Root<TLzPlsql_CreateType>();
         ASSERT_NE(y, nullptr);
         EXPECT_EQ(Text(y->AuthidValueToken), u"DEFINER");
         EXPECT_EQ(Text(y->Supertype), u"t");
         EXPECT_NE(y->FinalNode, nullptr);
       }},
      // A cursor's row type by a plain name is of the named kind.
      {u"PACKAGE p IS CURSOR c RETURN emp_rec; END;", 0,
       [](Unit& u) {
         auto* c = Item<TLzPlsql_CursorDeclStmt>(u.Root<TLzPlsql_Package>()->Items, 0);
         ASSERT_NE(c, nullptr);
         // In the type of a variable a plain name has code 2 and stands in TypeWord1. After a
         // cursor's RETURN the same form has code 100 and stands in RefNode.
         EXPECT_EQ(c->ReturnType->TypeCode, 100);
         EXPECT_EQ(Text(c->ReturnType->RefNode), u"emp_rec");
       }},
      {u"PACKAGE BODY p IS PROCEDURE q AUTHID DEFINER IS BEGIN NULL; END; END;", 0,
       [](Unit& u) {
         auto* q = Item<TLzPlsql_SubProgram>(u.Root<TLzPlsql_Package>()->Items, 0);
         ASSERT_NE(q, nullptr);
         EXPECT_NE(q->AuthidNode, nullptr);
       }},
      {u"CREATE PROCEDURE exit IS BEGIN NULL; END;", 0,
       [](Unit& u) { EXPECT_EQ(Text(u.Root<TLzPlsql_SubProgram>()->Name), u"exit"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    Unit u(c.text);
    EXPECT_EQ(u.Parse(), 0);
    // The message is built when the check fails, and it can also fail because there are fewer
    // reports than expected. The test for an empty list keeps reports[0] from being read in that
    // case.
    ASSERT_EQ(u.reports.size(), c.reports)
        << (u.reports.empty() ? "" : WideToUtf8(u.reports[0].Token + u" / " + u.reports[0].Hint));
    ASSERT_NE(u.parser.RootNode, nullptr);
    c.check(u);
  }
}

// The value of "x := <expr>" in a block.
TLz_Node* AssignedValue(Unit& u) {
  // The unit must have been parsed into a block, since the root is used without a check. A first
  // statement that is no assignment gives null. The node returned belongs to the unit's tree and
  // is to be used while u exists.
  auto* a = Item<TLzPlsql_AssignStmt>(u.Root<TLzPlsql_Block>()->StatementItems, 0);
  return a != nullptr ? a->Value : nullptr;
}

// Operators group by their precedence; the shape shows the grouping.
TEST_F(PlsqlParserTest, OperatorsGroupByPrecedence) {
  const struct {
    const char16_t* expr;
    // A null shape skips the comparison, for forms where the operator type says enough. In the
    // others a <nil> marks a node that has no operator token.
    const char16_t* shape;
    // The type of the top node is checked beside the shape because the shape shows a single
    // operator token. For a * * 2 the shape has one star, and only this value tells the power form
    // from a product; NOT LIKE shows as NOT in the same way.
    TLzOpType top;
  } cases[] = {
      {u"a OR b AND c", u"(a OR (b AND c))", Expr_OR},
      {u"NOT a = b", u"(NOT (a = b))", Expr_NOT},
      {u"a = b NOT LIKE c", u"((a = b) NOT c)", Expr_NotLike},
      {u"a < b = c", u"((a < b) = c)", Expr_Comparison},
      {u"a + b * c ^ d", u"(a + (b * (c ^ d)))", Expr_Arithmetic},
      {u"- a ^ b", u"((- a) ^ b)", Expr_Arithmetic},
      {u"^ a AT TIME ZONE z", u"(^ (a AT z))", Expr_Unary},
      // PRIOR takes the whole rest, OR included.
      {u"PRIOR a OR b", u"(PRIOR (a OR b))", Expr_Other},
      {u"a LIKE b ESCAPE c", u"(a LIKE (b ESCAPE c))", Expr_Like},
      // Trailing % and ^ close their operand; a looser operator follows.
      {u"a % + b", u"((a %) + b)", Expr_Arithmetic},
      {u"a ^", u"(a ^)", Expr_Arithmetic},
      {u"a => => b", u"(a => (=> b))", Expr_OP},
      {u"a =>", u"(a =>)", Expr_OP},
      // The lexer makes ** one operator token; the power form is * *.
      {u"a ** 2", u"(a ** 2)", Expr_OP},
      {u"a * * 2", u"(a * 2)", Expr_DoubleStar},
      {u"a(+) = b", u"((a (+)) = b)", Expr_Comparison},
      {u"a MOD b + c", u"((a MOD b) + c)", Expr_Arithmetic},
      {u"d + 1 DAY TO SECOND", u"((d + 1) DAY)", Expr_DayToSecond},
      {u"d YEAR TO MONTH", u"(d YEAR)", Expr_YearToMonth},
      {u"SQL%ROWCOUNT + 1", u"((ROWCOUNT) + 1)", Expr_Arithmetic},
      {u"SQL%BULK_EXCEPTIONS(1).ERROR_CODE", u"(BULK_EXCEPTIONS)", Expr_Plsql_sql_condition},
      {u"c%NOTFOUND", u"(c % NOTFOUND)", Expr_Arithmetic},
      {u"a IS NOT OF TYPE (ONLY t, u)", u"(a <nil> ( <nil>))", Expr_isoftype},
      {u"a TYPECAST NUMBER", nullptr, Expr_Other},
      {u"t AT LOCAL", nullptr, Expr_DatetimeAtLocal},
      {u"CURSOR (SELECT 1 FROM dual)", nullptr, Expr_Cursor},
      {u"EXISTS (SELECT 1 FROM dual)", nullptr, Expr_Exists},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.expr));
    // The expression becomes the value of the block's first statement, which is where
    // AssignedValue() looks for it.
    Unit u(WideString(u"BEGIN x := ") + c.expr + u"; END;");
    EXPECT_EQ(u.Parse(), 0);
    // The message reads reports[0], which exists whenever this check fails: gtest evaluates the
    // streamed part on failure, and failure means that the list is not empty.
    ASSERT_TRUE(u.reports.empty()) << WideToUtf8(u.reports[0].Token);
    auto* e = dynamic_cast<TLzCustomExpression*>(AssignedValue(u));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->OpType, c.top);
    if (c.shape != nullptr) {
      EXPECT_EQ(Shape(e), c.shape);
    }
  }
}

// Calls, quantified comparisons, rows, subqueries, literals and names.
TEST_F(PlsqlParserTest, SpecialFormsLiteralsAndNames) {
  const struct {
    const char16_t* expr;
    // Gets the top expression of the value. For a call, a name or a constant that is a wrapper,
    // and the node with the details is its LeftOperand.
    std::function<void(TLzCustomExpression*)> check;
  } cases[] = {
      {u"EXTRACT(YEAR FROM d)",
       [](TLzCustomExpression* e) {
         auto* f = lz_cast<TLz_FuncCall>(e->LeftOperand);
         EXPECT_EQ(f->CallForm, 4);
         EXPECT_EQ(Text(f->NameToken), u"EXTRACT");
         ASSERT_EQ(f->Args->Count(), 1);
         // YEAR FROM d is one argument, an expression with FROM as its operator. Code that counts
         // arguments sees 1, not a field and a source.
         EXPECT_EQ(Shape(Item<TLz_Node>(f->Args, 0)), u"(YEAR FROM d)");
       }},
      {u"TRIM(LEADING 'x' FROM s)",
       [](TLzCustomExpression* e) {
         auto* f = lz_cast<TLz_FuncCall>(e->LeftOperand);
         EXPECT_EQ(f->CallForm, 1);
         // Set when a side word such as LEADING stands before the trimmed text. The word itself is
         // kept as the quantifier token.
         EXPECT_EQ(f->CallForm2, 1);
         EXPECT_EQ(Text(f->QuantifierToken), u"LEADING");
       }},
      // A side word not before an operand is the trimmed value.
      {u"TRIM(both)",
       [](TLzCustomExpression* e) {
         auto* f = lz_cast<TLz_FuncCall>(e->LeftOperand);
         EXPECT_EQ(f->CallForm2, 0);
         EXPECT_EQ(Text(Item<TLz_Node>(f->Args, 0)), u"both");
       }},
      {u"CAST(a AS VARCHAR2(10))",
       [](TLzCustomExpression* e) {
         auto* f = lz_cast<TLz_FuncCall>(e->LeftOperand);
         EXPECT_EQ(f->CallForm, 2);
         // The target type of the cast is held in Operand2, outside the arguments, and has the
         // same code as a variable declared VARCHAR2.
         EXPECT_EQ(lz_cast<TLz_TypeName>(f->Operand2)->TypeCode, 48);
       }},
      {u"count(*)",
       [](TLzCustomExpression* e) {
         EXPECT_EQ(lz_cast<TLz_FuncCall>(e->LeftOperand)->StarFlag, 1);
       }},
      {u"count(DISTINCT a)",
       [](TLzCustomExpression* e) {
         auto* f = lz_cast<TLz_FuncCall>(e->LeftOperand);
         EXPECT_EQ(f->QuantifierFlag1, 1);
         EXPECT_EQ(Text(f->QuantifierToken), u"DISTINCT");
       }},
      {u"y.is(1)",
       [](TLzCustomExpression* e) {
         EXPECT_EQ(e->OpType, Expr_FuncCall);
         EXPECT_EQ(Text(lz_cast<TLz_FuncCall>(e->LeftOperand)->NameAttr), u"y.is");
       }},
      {u"a = ANY (SELECT b FROM t)",
       [](TLzCustomExpression* e) {
         EXPECT_EQ(e->OpType, Expr_Comparison);
         // The comparison stays the top node, and the quantifier is noted on it. The right operand
         // is the query itself, with no node for ANY in between.
         EXPECT_EQ(e->QuantifierKind, qkAny);
         EXPECT_EQ(Text(e->QuantifierToken()), u"ANY");
         EXPECT_EQ(lz_cast<TLzCustomExpression>(e->RightOperand())->OpType, Expr_subquery);
       }},
      {u"a <> ALL (1, 2)",
       [](TLzCustomExpression* e) {
         EXPECT_EQ(e->QuantifierKind, qkAll);
         // After ALL a list of values is taken as well as a query. The list is a parenthesis node,
         // so code must look at the operand's type before it treats it as a query.
         EXPECT_EQ(lz_cast<TLzCustomExpression>(e->RightOperand())->OpType, Expr_Parenthesis);
       }},
      {u"(a, b) NOT IN (SELECT c, d FROM t)",
       [](TLzCustomExpression* e) {
         EXPECT_EQ(e->OpType, Expr_NotIn);
         EXPECT_EQ(lz_cast<TLzCustomExpression>(e->LeftOperand)->OpType, Expr_Parenthesis);
       }},
      // A further pair of parentheses joins the query's tokens.
      {u"((SELECT a FROM t))",
       [](TLzCustomExpression* e) {
         ASSERT_EQ(e->OpType, Expr_subquery);
         auto* q = lz_cast<TCustomSqlStatement>(e->LeftOperand);
         // The outer pair belongs to the subquery expression and is left out, while the inner pair
         // is part of the captured tokens. With a single pair the capture would begin at SELECT.
         EXPECT_EQ(TokensText(q->SourceTokens), u"(SELECT a FROM t)");
       }},
      {u"DATE '2020-01-02'",
       [](TLzCustomExpression* e) {
         auto* c = lz_cast<TLz_Const>(e->LeftOperand);
         EXPECT_EQ(c->ConstKind, 162);
         EXPECT_EQ(Keywords(c), u"DATE '2020-01-02'");
       }},
      {u"INTERVAL '1-2' YEAR(3) TO MONTH",
       [](TLzCustomExpression* e) {
         auto* c = lz_cast<TLz_Const>(e->LeftOperand);
         EXPECT_EQ(c->ConstKind, 163);
         // The literal keeps all its tokens as one flat list, with the precision in parentheses
         // and TO MONTH included. The kind is what tells the interval forms apart.
         EXPECT_EQ(Keywords(c), u"INTERVAL '1-2' YEAR ( 3 ) TO MONTH");
       }},
      {u"INTERVAL '5' SECOND(2, 3)",
       [](TLzCustomExpression* e) {
         EXPECT_EQ(lz_cast<TLz_Const>(e->LeftOperand)->ConstKind, 168);
       }},
      {u":a :b",
       [](TLzCustomExpression* e) {
         EXPECT_EQ(lz_cast<TLz_Const>(e->LeftOperand)->ConstKind, 10);
       }},
      // A database link: the "@" and the link's name on the name; a later
      // link replaces the one before.
      {u"t@lnk.x",
       [](TLzCustomExpression* e) {
         auto* a = lz_cast<TLz_Attr>(e->LeftOperand);
         EXPECT_EQ(Text(a->TrailingToken()), u"@");
         EXPECT_EQ(Text(a->TrailingNode()), u"lnk.x");
       }},
      {u"t@a@b",
       [](TLzCustomExpression* e) {
         EXPECT_EQ(Text(lz_cast<TLz_Attr>(e->LeftOperand)->TrailingNode()), u"b");
       }},
      {u"t@!",
       [](TLzCustomExpression* e) {
         EXPECT_EQ(Text(lz_cast<TLz_Attr>(e->LeftOperand)->TrailingNode()), u"!");
       }},
      {u"t(1)(2).x",
       [](TLzCustomExpression* e) {
         // Two pairs of parentheses make this an array access. With one pair, as in l(i).a of
         // UnitsAndTheirTrees, the parser builds an object access instead.
         EXPECT_EQ(e->OpType, Expr_ArrayAccess);
         auto* element = lz_cast<TLzArrayAccess>(e->LeftOperand);
         EXPECT_EQ(Text(element->BaseNode), u"t");
         EXPECT_EQ(Text(element->Member), u"x");
         EXPECT_EQ(Text(e), u"t(1)(2).x");
       }},
      {u"(a).m(1)",
       [](TLzCustomExpression* e) {
         EXPECT_EQ(e->OpType, Expr_ObjectAccess);
         auto* access = lz_cast<TLzObjectAccess>(e->LeftOperand);
         ASSERT_EQ(access->MethodCalls->Count(), 1);
         EXPECT_EQ(lz_cast<TLz_FuncCall>(static_cast<TLz_Node*>(access->MethodCalls->GetItem(0)))
                       ->Args->Count(),
                   1);
         // The name after the dot has arguments, so it counts as a method call and no member is
         // left over.
         EXPECT_EQ(access->MemberAttr, nullptr);
       }},
      {u"(a).p.m()",
       [](TLzCustomExpression* e) {
         auto* access = lz_cast<TLzObjectAccess>(e->LeftOperand);
         ASSERT_EQ(access->MethodCalls->Count(), 1);
         EXPECT_EQ(
             Text(lz_cast<TLz_FuncCall>(static_cast<TLz_Node*>(access->MethodCalls->GetItem(0)))
                      ->NameAttr),
             u"p.m");
         // The dotted p.m is the name of one call, not a member followed by a call, and the text
         // of the whole node still covers the source from the first parenthesis to the last.
         EXPECT_EQ(Text(e), u"(a).p.m()");
       }},
      {u"type.function.delete",
       [](TLzCustomExpression* e) {
         // The name has three words but the count is 2, one less than the words written.
         EXPECT_EQ(lz_cast<TLz_Attr>(e->LeftOperand)->PartCount(), 2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.expr));
    Unit u(WideString(u"BEGIN x := ") + c.expr + u"; END;");
    EXPECT_EQ(u.Parse(), 0);
    ASSERT_TRUE(u.reports.empty()) << WideToUtf8(u.reports[0].Token);
    auto* e = dynamic_cast<TLzCustomExpression*>(AssignedValue(u));
    ASSERT_NE(e, nullptr);
    c.check(e);
  }
}

// Data types: the type code and the parts each form fills.
TEST_F(PlsqlParserTest, DataTypes) {
  const struct {
    const char16_t* type;
    uint8_t code;
    // May be null for rows where the code says enough; the loop tests it before the call, since
    // calling an empty std::function throws.
    std::function<void(TLz_TypeName*)> check;
  } cases[] = {
      {u"t", 2, [](TLz_TypeName* t) { EXPECT_EQ(Text(t->TypeWord1), u"t"); }},
      {u"s.t", 100, [](TLz_TypeName* t) { EXPECT_EQ(Text(t->RefNode), u"s.t"); }},
      // YEAR may be a part of a type name.
      {u"year.t", 100, [](TLz_TypeName* t) { EXPECT_EQ(Text(t->RefNode), u"year.t"); }},
      {u"binary_integer", 2, nullptr},
      {u"t%TYPE", 91,
       [](TLz_TypeName* t) {
         EXPECT_EQ(Text(t->TypeWord2), u"TYPE");
         EXPECT_EQ(Text(t->RefNode), u"t");
       }},
      {u"NUMBER(10, 2)", 11,
       [](TLz_TypeName* t) {
         // The number before the comma goes to LengthToken and the one after it to ScaleToken.
         // With a single number, as in NUMBER(10), ScaleToken stays null.
         EXPECT_EQ(Text(t->LengthToken), u"10");
         EXPECT_EQ(Text(t->ScaleToken), u"2");
         EXPECT_EQ(Text(t->RightParen), u")");
       }},
      {u"NUMBER(10)", 11, [](TLz_TypeName* t) { EXPECT_EQ(t->ScaleToken, nullptr); }},
      {u"DOUBLE PRECISION", 7,
       [](TLz_TypeName* t) { EXPECT_EQ(Text(t->TypeWord2), u"PRECISION"); }},
      {u"DEC(5)", 9, nullptr},
      {u"FLOAT(10)", 3, [](TLz_TypeName* t) { EXPECT_EQ(Text(t->LengthToken), u"10"); }},
      {u"POSITIVEN", 97, nullptr},
      {u"PLS_INTEGER", 99, nullptr},
      {u"VARCHAR2(20 CHAR) CHARACTER SET utf8", 48,
       [](TLz_TypeName* t) {
         EXPECT_EQ(Text(t->LengthUnitToken), u"CHAR");
         ASSERT_NE(t->CharsetNode, nullptr);
         EXPECT_EQ(Text(static_cast<TSourceToken*>(t->CharsetNode->Slot(3))), u"utf8");
       }},
      {u"NATIONAL CHARACTER VARYING(10)", 50,
       [](TLz_TypeName* t) {
         // The main word is CHARACTER and not the first one written. NATIONAL is held as a lead
         // word and VARYING as the middle word, so code that looks at TypeWord1 alone misses both.
         EXPECT_EQ(Text(t->TypeWord1), u"CHARACTER");
         EXPECT_EQ(Text(t->MidWord), u"VARYING");
         EXPECT_EQ(Text(t->LeadWord1), u"NATIONAL");
       }},
      {u"NCHAR", 61, nullptr},
      {u"TIMESTAMP(3) WITH LOCAL TIME ZONE", 65,
       [](TLz_TypeName* t) {
         EXPECT_EQ(Text(t->LengthToken), u"3");
         // LOCAL sets the second trailing word and changes the code from 64 to 65. Without it the
         // field is null.
         EXPECT_EQ(Text(t->TrailWord2), u"LOCAL");
       }},
      {u"TIMESTAMP WITH TIME ZONE", 64, [](TLz_TypeName* t) { EXPECT_EQ(t->TrailWord2, nullptr); }},
      {u"INTERVAL DAY(2) TO SECOND(6)", 71,
       [](TLz_TypeName* t) {
         // Interval types fill the interval words and leave TypeWord1 null, so code must not rely
         // on that field for the type's name. The two precisions reuse the length and scale
         // tokens, here 2 for DAY and 6 for SECOND.
         EXPECT_EQ(t->TypeWord1, nullptr);
         EXPECT_EQ(Text(t->IntervalWord1), u"INTERVAL");
         EXPECT_EQ(Text(t->LengthToken), u"2");
         EXPECT_EQ(Text(t->ScaleToken), u"6");
         EXPECT_EQ(Text(t->RightParen2), u")");
       }},
      {u"INTERVAL YEAR TO MONTH", 70,
       [](TLz_TypeName* t) { EXPECT_EQ(Text(t->IntervalWord4), u"MONTH"); }},
      {u"LONG RAW", 74, nullptr},
      {u"RAW(16)", 73, nullptr},
      {u"UROWID(10)", 89, nullptr},
      {u"BFILE", 78, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.type));
    Unit u(WideString(u"DECLARE x ") + c.type + u"; BEGIN NULL; END;");
    EXPECT_EQ(u.Parse(), 0);
    ASSERT_TRUE(u.reports.empty()) << WideToUtf8(u.reports[0].Token);
    auto* v = Item<TLzPlsql_VarDeclStmt>(u.Root<TLzPlsql_Block>()->Declarations->Items, 0);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->DataTypeNode, nullptr);
    EXPECT_EQ(v->DataTypeNode->TypeCode, c.code);
    if (c.check) c.check(v->DataTypeNode);
  }
}

// Keywords no construct needs reserved name variables; the others are
// reported and their declaration skipped.
TEST_F(PlsqlParserTest, WordsUsableAsNames) {
  const struct {
    const char16_t* name;
    bool accepted;
  } cases[] = {
      {u"count", true},   {u"limit", true},  {u"start", true}, {u"where", true},
      {u"join", true},    {u"char", true},   {u"pipe", true},  {u"rowid", true},
      {u"select", false}, {u"table", false}, {u"year", false}, {u"day", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.name));
    // The second declaration shows that the parser recovers: after a rejected name it must still
    // be read normally.
    Unit u(WideString(u"DECLARE ") + c.name + u" NUMBER; n NUMBER; BEGIN NULL; END;");
    EXPECT_EQ(u.Parse(), 0);
    EXPECT_EQ(u.reports.size(), c.accepted ? 0u : 1u);
    TLz_List* d = u.Root<TLzPlsql_Block>()->Declarations->Items;
    // There are two items in either case, because a rejected declaration is kept as a dummy. Only
    // the class of the first one differs.
    ASSERT_EQ(d->Count(), 2);
    if (c.accepted) {
      EXPECT_EQ(Text(Item<TLzPlsql_VarDeclStmt>(d, 0)->NameToken), c.name);
    } else {
      EXPECT_NE(Item<TLzPlsql_DummyStmt>(d, 0), nullptr);
    }
  }
}

// Syntax errors: the token, where it stands and the tokens its state
// expected, in table order.
TEST_F(PlsqlParserTest, SyntaxErrorsNameTheExpectedTokens) {
  const struct {
    const char16_t* text;
    const char16_t* token;
    // Counted from 1: in "BEGIN x := a IS OF;" the a stands at 12, IS at 14 and OF at 17, so the
    // ";" is at 19.
    int32_t column;
    // Tokens without a name do not appear: after "FOR i IN 1" the hint lists the operators that
    // could go on with the expression, but not the ".." a range needs. When no expected token has
    // a name the hint is Unknown.
    const char16_t* hint;
  } cases[] = {
      {u"BEGIN x := a IS OF; END;", u";", 19, u"( TYPE "},
      {u"BEGIN x := a = ANY 1; END;", u"1", 20, u"( "},
      {u"BEGIN FOR i IN 1 LOOP NULL; END LOOP; END;", u"LOOP", 18, u"* + - / < = > "},
      {u"CREATE TRIGGER t BEFORE ON x BEGIN NULL; END;", u"ON", 25,
       u"IDENTIFIER INSERT DELETE UPDATE CREATE DROP WHERE HAVING JOIN GROUP BY UNION MINUS "
       u"INTERSECT TIMESTAMP REVOKE TRUNCATE CLOSE PACKAGE UNIQUE "},
      // A built-in type word is no type name: the type names come first.
      {u"BEGIN x := CAST(a AS ); END;", u")", 22,
       u"IDENTIFIER WHERE HAVING JOIN GROUP BY UNION MINUS INTERSECT TIMESTAMP CLOSE PACKAGE "
       u"UNIQUE CONSTRAINT COUNT ASC TRIGGER CASCADE CONSTRAINTS SEQUENCE "},
      // Only an integer may follow; the integer class has no name.
      {u"DECLARE x NUMBER(; BEGIN NULL; END;", u";", 18, u"Unknown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    Unit u(c.text);
    // The result is not checked, since it depends on how far the recovery gets in each text. What
    // counts here is the first report; later ones may follow from the first error.
    u.Parse();
    ASSERT_FALSE(u.reports.empty());
    EXPECT_EQ(u.reports[0].Type, kSyntaxErrorExpected);
    EXPECT_EQ(u.reports[0].Token, c.token);
    EXPECT_EQ(u.reports[0].Line, 1);
    EXPECT_EQ(u.reports[0].Column, c.column);
    EXPECT_EQ(u.reports[0].Hint, c.hint);
  }
}

// Units of everyday code, many keywords among their names: no report.
TEST_F(PlsqlParserTest, EverydayUnitsParseWithoutReports) {
  // The two texts combine what the other tests check one by one: captured statements inside
  // subprograms, attributes such as l.COUNT, l.delete as a call with and without arguments, ranges
  // written with and without blanks, and line breaks inside statements.
  for (const char16_t* t : {
           u"CREATE OR REPLACE PACKAGE BODY emp_mgmt AS\n"
           u"  tot_emps NUMBER;\n"
           u"  FUNCTION hire (last_name VARCHAR2, job_id VARCHAR2, manager_id NUMBER, salary "
           u"NUMBER) RETURN NUMBER IS\n"
           u"    new_empno NUMBER;\n"
           u"  BEGIN\n"
           u"    SELECT employees_seq.NEXTVAL INTO new_empno FROM DUAL;\n"
           u"    INSERT INTO employees VALUES (new_empno, 'First', 'Last', "
           u"'first.example@example.com', '(415)555-0100', TO_DATE('18-JUN-2002','DD-MON-YYYY'), "
           u"'IT_PROG', 90000000, 00, 100, 110);\n"
           u"    tot_emps := tot_emps + 1;\n"
           u"    RETURN(new_empno);\n"
           u"  END;\n"
           u"  PROCEDURE remove_emp (employee_id NUMBER) IS\n"
           u"  BEGIN\n"
           u"    DELETE FROM employees WHERE employees.employee_id = remove_emp.employee_id;\n"
           u"    tot_emps := tot_emps - 1;\n"
           u"    IF SQL%NOTFOUND THEN raise_application_error(-20011, 'Invalid: ' || "
           u"TO_CHAR(employee_id)); END IF;\n"
           u"  EXCEPTION WHEN no_data_found THEN NULL; WHEN others THEN RAISE;\n"
           u"  END remove_emp;\n"
           u"END emp_mgmt;",
           u"DECLARE\n  TYPE t_tab IS TABLE OF emp%ROWTYPE INDEX BY PLS_INTEGER;\n  l t_tab;\n  "
           u"v_date DATE := SYSDATE;\n  v TIMESTAMP WITH TIME ZONE := SYSTIMESTAMP;\n"
           u"  i INTEGER := 0;\nBEGIN\n  FOR r IN (SELECT * FROM emp WHERE rownum < 10) LOOP\n    "
           u"l(l.COUNT + 1) := r;\n  END LOOP;\n"
           u"  FORALL j IN 1 .. l.COUNT SAVE EXCEPTIONS\n    INSERT INTO emp2 VALUES l(j);\n"
           u"  WHILE i < 10 AND NOT (i = 5) LOOP i := i + 1; END LOOP;\n"
           u"  dbms_output.put_line(TO_CHAR(v_date, 'YYYY') || l.first || l(1).ename);\n"
           u"  l.delete;\n  l.DELETE(1, 2);\n"
           u"  CASE WHEN i > 1 THEN NULL; ELSE NULL; END CASE;\n"
           u"  v_date := v_date + INTERVAL '1' DAY;\n"
           u"  EXECUTE IMMEDIATE 'begin null; end;';\n"
           u"  OPEN c FOR 'select 1 from dual' USING i;\n"
           u"EXCEPTION\n  WHEN dup_val_on_index OR value_error THEN\n    ROLLBACK;\nEND;",
       }) {
    SCOPED_TRACE(WideToUtf8(t));
    Unit u(t);
    EXPECT_EQ(u.Parse(), 0);
    // The root is checked as well, because a result of 0 alone would also fit a parse that ran out
    // of tokens.
    EXPECT_NE(u.parser.RootNode, nullptr);
    EXPECT_TRUE(u.reports.empty()) << WideToUtf8(u.reports[0].Token);
  }
}

}  // namespace plsqlparser_test
}  // namespace lz
