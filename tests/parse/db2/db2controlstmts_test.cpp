// The DB2 branches and loops over nodes made here the way the grammar makes
// them: their texts, formatted texts and walks, their analysis (a second
// one, one of what holds them, a root of another kind) and the line breaks
// of their layout.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/db2controlprinters.h"
#include "nodes/dummynode.h"
#include "nodes/nodekinds.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/db2/db2controlstmts.h"
#include "parse/db2/lzparserdb2sql.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/db2nodes.h"
#include "support/parsefixture.h"

namespace lz {
namespace db2controltest {

std::string U8(WideStringView Text) { return WideToUtf8(WideString(Text)); }

using TokenLog = test::TDb2WalkLog;

// The words of the statements as tokens, and a query whose select items
// stand in for the conditions; nodes are made by the parser, as the
// grammar's actions make them.
class Fixture : public test::TDb2Nodes {
 public:
  // Words supplies the tokens that W finds by text and occurrence, counted from zero; Query
  // supplies the expressions that Expr finds by select item, counted from zero too.
  Fixture(std::u16string_view Words, std::u16string_view Query) : TDb2Nodes(Words, Query) {}
  TLz_List* List(std::vector<TLz_Node*> Items) {
    auto* list = New<TLz_List>();
    for (TLz_Node* item : Items) list->Add(item);
    return list;
  }
  // Body statements: LEAVE, GOTO or ITERATE and a label, ended by the n-th
  // ";"; FETCH c INTO v (two lines of text).
  TLz_Node* Jump(std::u16string_view Word, std::u16string_view Label, int Semicolon = 0) {
    TSourceToken* word = W(Word);
    TSourceToken* label = W(Label);
    TSourceToken* end = W(u";", Semicolon);
    // Whatever is neither LEAVE nor GOTO becomes an ITERATE node, so a new kind of jump needs its
    // own line here before this fallback.
    if (Word == u"LEAVE") return Made<_TDb2LeaveStmt>(word, label, end);
    if (Word == u"GOTO") return Made<_TDb2GotoStmt>(word, label, end);
    return Made<_TDb2IterateStmt>(word, label, end);
  }
  // The two-line text, "FETCH c" over "INTO v1;", shows whether a block shifts every line of a
  // child or just its first. Callers that need FETCH's own semicolon pass 3, since the default
  // picks the one after LEAVE.
  TLz_Node* Fetch(int Semicolon = 0) {
    auto* fetch = New<_TDb2FetchCursorStmt>();
    fetch->FetchToken = W(u"FETCH");
    fetch->CursorNameToken = W(u"c");
    fetch->IntoToken = W(u"INTO");
    fetch->IntoVariables = List({});
    fetch->IntoVariables->Add(W(u"v1"));
    fetch->SemicolonToken = W(u";", Semicolon);
    return fetch;
  }
  // An ELSE branch has no node class of its own here: it is a dummy node with the keyword in its
  // slots and the statement list in Node5. IF and both callers in CASE nodes take this same shape,
  // and n picks the ELSE, 0 for IF and 1 for CASE.
  TLz_DummyNode* Else(std::vector<TLz_Node*> Statements, int n = 0) {
    auto* e = New<TLz_DummyNode>();
    e->SetSlots(W(u"ELSE", n));
    e->Node5 = List(std::move(Statements));
    return e;
  }


 private:
  // The three node types name their keyword field differently. The constexpr conditions discard
  // the assignments that do not fit T; with plain ifs the template would not compile, as the
  // fields of the other types would be looked up in T.
  template <class T>
  TLz_Node* Made(TSourceToken* Word, TSourceToken* Label, TSourceToken* End) {
    auto* node = New<T>();
    if constexpr (std::is_same_v<T, _TDb2LeaveStmt>) node->LeaveToken = Word;
    if constexpr (std::is_same_v<T, _TDb2GotoStmt>) node->GotoToken = Word;
    if constexpr (std::is_same_v<T, _TDb2IterateStmt>) node->IterateToken = Word;
    node->LabelNameToken = Label;
    node->SemicolonToken = End;
    return node;
  }
};

// The order of these words fixes the numbers passed to W throughout. END is 0 for IF, 1 for CASE,
// 2 for WHILE, 3 for REPEAT, 4 for LOOP and 5 for FOR; the semicolons are 0 for LEAVE, 1 for GOTO,
// 2 for ITERATE and 3 for FETCH. A word put in the middle shifts every later occurrence of the
// same text, so additions are easiest at the end.
const char16_t kWords[] =
    u"lbl: IF THEN ELSEIF THEN ELSE END IF CASE WHEN THEN WHEN THEN ELSE END CASE WHILE DO END "
    u"WHILE REPEAT UNTIL END REPEAT LOOP END LOOP FOR r AS c1 CURSOR WITH HOLD FOR DO END FOR "
    u"LEAVE l1 ; GOTO l2 ; ITERATE l3 ; FETCH c INTO v1 ; lbl";

// Conditions and operands: the select items of this query.
const char16_t kQuery[] = u"select a > 1, b = 2, x, 1, 2 from t";

// With both flags set, the node holds four statements: LEAVE and FETCH after THEN, GOTO in the
// ELSEIF and ITERATE in the ELSE. A flag that is off leaves its field unset instead of giving it
// an empty list.
_TDb2IfStmt* IfNode(Fixture& f, bool ElseIf, bool Else) {
  auto* node = f.New<_TDb2IfStmt>();
  node->IfKeyword = f.W(u"IF");
  // With kQuery, Expr(0) is "a > 1" and Expr(1) is "b = 2"; the CASE nodes also take 2, 3 and 4,
  // which are x, 1 and 2.
  node->Condition = f.Expr(0);
  node->ThenKeyword = f.W(u"THEN");
  node->ThenStatementNodes = f.List({f.Jump(u"LEAVE", u"l1", 0), f.Fetch(3)});
  if (ElseIf) {
    auto* branch = f.New<_TDb2ElseIf>();
    branch->ElseIfKeyword = f.W(u"ELSEIF");
    branch->Condition = f.Expr(1);
    branch->ThenKeyword = f.W(u"THEN", 1);
    branch->StatementNodes = f.List({f.Jump(u"GOTO", u"l2", 1)});
    node->ElseIfList = f.List({branch});
  }
  if (Else) node->ElseClause = f.Else({f.Jump(u"ITERATE", u"l3", 2)});
  node->EndKeyword = f.W(u"END");
  // IF number 0 opens the statement, so the one after END is number 1.
  node->EndIfKeyword = f.W(u"IF", 1);
  return node;
}

// The simple form has an operand, two WHEN clauses and an ELSE, with four statements in all. The
// searched form has one WHEN clause with one statement, no operand and no ELSE.
_TDb2CaseStmt* CaseNode(Fixture& f, bool Simple) {
  auto* node = f.New<_TDb2CaseStmt>();
  node->CaseKeyword = f.W(u"CASE");
  auto when = [&](int n, TLz_Node* Condition, std::vector<TLz_Node*> Statements) {
    auto* clause = f.New<_TDb2CaseStmtWhenClause>();
    clause->WhenKeyword = f.W(u"WHEN", n);
    clause->Condition = Condition;
    // The first two THENs among the words belong to IF and ELSEIF, so WHEN clause n uses THEN
    // number 2 + n.
    clause->ThenKeyword = f.W(u"THEN", 2 + n);
    clause->StatementNodes = f.List(std::move(Statements));
    return clause;
  };
  if (Simple) {
    auto* body = f.New<_TDb2SimpleCaseStatementWhenClause>();
    body->CaseOperand = f.Expr(2);
    body->WhenClauses = f.List({when(0, f.Expr(3), {f.Jump(u"LEAVE", u"l1", 0), f.Fetch(3)}),
                                when(1, f.Expr(4), {f.Jump(u"ITERATE", u"l3", 2)})});
    // The second 1 picks the ELSE of CASE; the first is the semicolon of GOTO.
    body->ElseClause = f.Else({f.Jump(u"GOTO", u"l2", 1)}, 1);
    node->SimpleCase = body;
  } else {
    auto* body = f.New<_TDb2SearchedCaseStatementWhenClause>();
    body->WhenClauses = f.List({when(0, f.Expr(0), {f.Jump(u"LEAVE", u"l1", 0)})});
    node->SearchedCase = body;
  }
  node->EndKeyword = f.W(u"END", 1);
  node->EndCaseKeyword = f.W(u"CASE", 1);
  return node;
}

// The root has to be in place before Analyze, which reads it. The return code is dropped here, so
// a test that cares about it calls Analyze itself or looks at Parsed.
template <class T>
std::unique_ptr<TCustomSqlStatement> Analysed(TLz_Node* Root) {
  auto s = std::make_unique<T>(DbVDB2);
  s->ParseTreeRoot = Root;
  s->Analyze(nullptr);
  return s;
}

std::string Pretty(TCustomSqlStatement* S) {
  S->InitPrettyPrinter();
  return U8(S->GetPrettyText());
}

// ---- texts and walks ------------------------------------------------------------------------

struct TextCase {
  const char* label;
  const char16_t* query;
  // Builds the nodes in the fixture it is given and returns the statement already analysed.
  std::function<std::unique_ptr<TCustomSqlStatement>(Fixture&)> make;
  const char* text;
  // The token texts in the order of the walk, each followed by a bar. They keep the case of the
  // source, so a query reads select here where its text reads Select.
  const char* walk;
  // The outer statement counts too: IF alone holds LEAVE and FETCH and gives 3.
  int statements;  // the statements the walk enters
  // Formatted; nullptr: as plain. The printers write a label as the
  // keyword case has it.
  const char* pretty = nullptr;
};

const TextCase kTextCases[] = {
    {"IF with ELSEIF and ELSE; a child of two lines is shifted whole", kQuery,
     [](Fixture& f) { return Analysed<TDb2IfStmt>(IfNode(f, true, true)); },
     "IF a > 1 THEN\r\n"
     "  LEAVE l1;\r\n"
     "  FETCH c\r\n"
     "  INTO v1;\r\n"
     "ELSEIF b = 2 THEN\r\n"
     "  GOTO l2;\r\n"
     "ELSE\r\n"
     "  ITERATE l3;\r\n"
     "END IF",
     "IF|a|>|1|THEN|LEAVE|l1|;|FETCH|c|INTO|v1|;|ELSEIF|b|=|2|THEN|GOTO|l2|;|ELSE|ITERATE|l3|;|"
     "END|IF|",
     5},
    {"IF alone", kQuery, [](Fixture& f) { return Analysed<TDb2IfStmt>(IfNode(f, false, false)); },
     "IF a > 1 THEN\r\n  LEAVE l1;\r\n  FETCH c\r\n  INTO v1;\r\nEND IF",
     "IF|a|>|1|THEN|LEAVE|l1|;|FETCH|c|INTO|v1|;|END|IF|", 3},
    {"simple CASE: THEN two in, its statements under the first, ELSE's two in", kQuery,
     [](Fixture& f) { return Analysed<TDb2CaseStmt>(CaseNode(f, true)); },
     "CASE x\r\n"
     "  WHEN 1\r\n"
     "    THEN LEAVE l1;\r\n"
     "         FETCH c\r\n"
     "         INTO v1;\r\n"
     "  WHEN 2\r\n"
     "    THEN ITERATE l3;\r\n"
     "  ELSE\r\n"
     "    GOTO l2;\r\n"
     "END CASE",
     "CASE|x|WHEN|1|THEN|LEAVE|l1|;|FETCH|c|INTO|v1|;|WHEN|2|THEN|ITERATE|l3|;|ELSE|GOTO|l2|;|"
     "END|CASE|",
     5},
    {"searched CASE: nothing after CASE", kQuery,
     [](Fixture& f) { return Analysed<TDb2CaseStmt>(CaseNode(f, false)); },
     "CASE\r\n  WHEN a > 1\r\n    THEN LEAVE l1;\r\nEND CASE",
     "CASE|WHEN|a|>|1|THEN|LEAVE|l1|;|END|CASE|", 2},
    {"labelled WHILE", kQuery,
     [](Fixture& f) {
       // The start label token includes its colon and the end label does not, so they are two
       // different words. The formatted text puts the first in capitals and leaves the second as
       // it was, which is why this case has a pretty text of its own.
       auto* node = f.New<_TDb2WhileStmt>();
       node->LabelToken = f.W(u"lbl:");
       node->WhileKeyword = f.W(u"WHILE");
       node->Condition = f.Expr(0);
       node->DoKeyword = f.W(u"DO");
       node->StatementNodes = f.List({f.Jump(u"LEAVE", u"l1", 0), f.Jump(u"GOTO", u"l2", 1)});
       node->EndKeyword = f.W(u"END", 2);
       node->EndWhileKeyword = f.W(u"WHILE", 1);
       node->EndLabelToken = f.W(u"lbl");
       return Analysed<TDb2WhileStmt>(node);
     },
     "lbl: WHILE a > 1 DO\r\n  LEAVE l1;\r\n  GOTO l2;\r\nEND WHILE lbl",
     "lbl:|WHILE|a|>|1|DO|LEAVE|l1|;|GOTO|l2|;|END|WHILE|lbl|", 3,
     "LBL: WHILE a > 1 DO\r\n  LEAVE l1;\r\n  GOTO l2;\r\nEND WHILE lbl"},
    {"REPEAT ... UNTIL", kQuery,
     [](Fixture& f) {
       auto* node = f.New<_TDb2RepeatStmt>();
       node->RepeatKeyword = f.W(u"REPEAT");
       // The body comes before UNTIL and its condition, so the walk must reach FETCH first and the
       // condition after it.
       node->StatementNodes = f.List({f.Fetch(3)});
       node->UntilKeyword = f.W(u"UNTIL");
       node->Condition = f.Expr(1);
       node->EndKeyword = f.W(u"END", 3);
       node->EndRepeatKeyword = f.W(u"REPEAT", 1);
       return Analysed<TDb2RepeatStmt>(node);
     },
     "REPEAT\r\n  FETCH c\r\n  INTO v1;\r\nUNTIL b = 2\r\nEND REPEAT",
     "REPEAT|FETCH|c|INTO|v1|;|UNTIL|b|=|2|END|REPEAT|", 2},
    {"labelled LOOP", kQuery,
     [](Fixture& f) {
       auto* node = f.New<_TDb2LoopStmt>();
       node->LabelToken = f.W(u"lbl:");
       node->LoopKeyword = f.W(u"LOOP");
       node->StatementNodes = f.List({f.Jump(u"LEAVE", u"l1", 0)});
       node->EndKeyword = f.W(u"END", 4);
       node->EndLoopKeyword = f.W(u"LOOP", 1);
       node->EndLabelToken = f.W(u"lbl");
       return Analysed<TDb2LoopStmt>(node);
     },
     "lbl: LOOP\r\n  LEAVE l1;\r\nEND LOOP lbl", "lbl:|LOOP|LEAVE|l1|;|END|LOOP|lbl|", 2,
     "LBL: LOOP\r\n  LEAVE l1;\r\nEND LOOP lbl"},
    {"FOR over a cursor WITH HOLD: the query a step in, DO and the body two", u"select a from t",
     [](Fixture& f) {
       auto* node = f.New<_TDb2ForStmt>();
       node->ForKeyword = f.W(u"FOR");
       node->LoopName = f.W(u"r");
       node->AsKeyword = f.W(u"AS");
       node->CursorName = f.W(u"c1");
       node->CursorKeyword = f.W(u"CURSOR");
       node->WithKeyword = f.W(u"WITH");
       node->HoldKeyword = f.W(u"HOLD");
       // Three FORs are in play: 0 opens the loop, 1 ends the cursor line and 2 follows END.
       node->CursorForKeyword = f.W(u"FOR", 1);
       // The query is a statement of its own in the walk, which makes four with the loop, LEAVE
       // and GOTO.
       node->Query = f.Query();
       node->DoKeyword = f.W(u"DO", 1);
       node->StatementNodes = f.List({f.Jump(u"LEAVE", u"l1", 0), f.Jump(u"GOTO", u"l2", 1)});
       node->EndKeyword = f.W(u"END", 5);
       node->EndForKeyword = f.W(u"FOR", 2);
       return Analysed<TDb2ForStmt>(node);
     },
     "FOR r AS\r\n"
     "  c1 CURSOR WITH HOLD FOR\r\n"
     "  Select a\r\n"
     "  From t\r\n"
     "    DO\r\n"
     "    LEAVE l1;\r\n"
     "    GOTO l2;\r\n"
     "END FOR",
     "FOR|r|AS|c1|CURSOR|WITH|HOLD|FOR|select|a|from|t|DO|LEAVE|l1|;|GOTO|l2|;|END|FOR|", 4},
    {"FOR without a cursor has no cursor line", u"select a from t",
     [](Fixture& f) {
       // The cursor fields from CursorName to CursorForKeyword stay unset, and the text then goes
       // from the AS line straight to the query.
       auto* node = f.New<_TDb2ForStmt>();
       node->ForKeyword = f.W(u"FOR");
       node->LoopName = f.W(u"r");
       node->AsKeyword = f.W(u"AS");
       node->Query = f.Query();
       node->DoKeyword = f.W(u"DO", 1);
       node->StatementNodes = f.List({f.Jump(u"LEAVE", u"l1", 0)});
       node->EndKeyword = f.W(u"END", 5);
       node->EndForKeyword = f.W(u"FOR", 2);
       return Analysed<TDb2ForStmt>(node);
     },
     "FOR r AS\r\n  Select a\r\n  From t\r\n    DO\r\n    LEAVE l1;\r\nEND FOR",
     "FOR|r|AS|select|a|from|t|DO|LEAVE|l1|;|END|FOR|", 3},
};

TEST(Db2ControlStatements, TextsAndWalks) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.label);
    // The statement refers to nodes made through the fixture, so the fixture is declared first and
    // destroyed last.
    Fixture f(kWords, c.query);
    std::unique_ptr<TCustomSqlStatement> s = c.make(f);
    EXPECT_TRUE(s->Parsed);
    EXPECT_EQ(U8(s->GetAsText()), c.text);
    // Asked again: rebuilt, not appended to.
    EXPECT_EQ(U8(s->GetAsText()), c.text);
    EXPECT_EQ(Pretty(s.get()), c.pretty != nullptr ? c.pretty : c.text);
    TokenLog log;
    s->Iterate(&log);
    EXPECT_EQ(log.tokens, c.walk);
    EXPECT_EQ(log.statements, c.statements);
  }
}

// The block width is the indent option; a WHEN clause's THEN and the ELSE
// statements inside the clause block stay two in.
TEST(Db2ControlStatements, TheIndentOptionWidensBlocksNotTheWhenClause) {
  Fixture f(kWords, kQuery);
  auto s = Analysed<TDb2CaseStmt>(CaseNode(f, true));
  auto i = Analysed<TDb2IfStmt>(IfNode(f, false, true));
  const int32_t saved = FmtOpt()->IndentSize();
  // The option is changed after both analyses and still shows in the texts, so the width is read
  // when a text is built. It is put back before the checks because FmtOpt() is shared with the
  // other tests.
  FmtOpt()->SetIndentSize(4);
  const std::string caseText = U8(s->GetAsText());
  const std::string ifText = U8(i->GetAsText());
  FmtOpt()->SetIndentSize(saved);
  // WHEN stands at the option's 4 and THEN two further, at 6. FETCH lines up with LEAVE after
  // "THEN ", at 6 + 5 = 11. The GOTO under ELSE is at 4 + 2 = 6.
  EXPECT_EQ(caseText,
            "CASE x\r\n"
            "    WHEN 1\r\n"
            "      THEN LEAVE l1;\r\n"
            "           FETCH c\r\n"
            "           INTO v1;\r\n"
            "    WHEN 2\r\n"
            "      THEN ITERATE l3;\r\n"
            "    ELSE\r\n"
            "      GOTO l2;\r\n"
            "END CASE");
  EXPECT_EQ(ifText,
            "IF a > 1 THEN\r\n    LEAVE l1;\r\n    FETCH c\r\n    INTO v1;\r\nELSE\r\n    ITERATE "
            "l3;\r\nEND IF");
}

// A condition of several lines goes on under its first character.
TEST(Db2ControlStatements, AConditionOfSeveralLines) {
  Fixture f(kWords, u"select exists (select a from t) from t2");
  auto* node = f.New<_TDb2WhileStmt>();
  node->WhileKeyword = f.W(u"WHILE");
  node->Condition = f.Expr(0);
  node->DoKeyword = f.W(u"DO");
  // With an empty body no line comes between the DO line and END WHILE.
  node->StatementNodes = f.List({});
  node->EndKeyword = f.W(u"END", 2);
  node->EndWhileKeyword = f.W(u"WHILE", 1);
  auto s = Analysed<TDb2WhileStmt>(node);
  std::string condition = U8(node->Condition->GetAsText());
  // Without a line break in the condition the loop below would do nothing and the test would prove
  // nothing.
  ASSERT_NE(condition.find('\n'), std::string::npos);
  // Six blanks are the width of "WHILE ". The next search starts past the break and the blanks
  // just put in: a break at 10 gets blanks at 11 to 16, and the search goes on at 17.
  for (size_t at = condition.find('\n'); at != std::string::npos; at = condition.find('\n', at + 7))
    condition.insert(at + 1, "      ");
  EXPECT_EQ(U8(s->GetAsText()), "WHILE " + condition + " DO\r\nEND WHILE");
}

TEST(Db2ControlStatements, TheDelimiterEndsTheText) {
  Fixture f(kWords, kQuery);
  // Analysed() would run the analysis at once, so the statement is built by hand here to have its
  // delimiter set beforehand.
  auto s = std::make_unique<TDb2IfStmt>(DbVDB2);
  s->ParseTreeRoot = IfNode(f, false, false);
  s->DelimiterToken = f.W(u";", 3);
  s->Analyze(nullptr);
  EXPECT_EQ(U8(s->GetAsText()),
            "IF a > 1 THEN\r\n  LEAVE l1;\r\n  FETCH c\r\n  INTO v1;\r\nEND IF;");
}

TEST(Db2ControlStatements, PrinterOfAnotherOwner) {
  TDb2LoopStmt loop(DbVDB2);
  // The printer is handed a LOOP where it wants a CASE. It reports this in the text it returns,
  // naming the class it got, and does not throw.
  TDb2CaseStmtPP printer(&loop);
  EXPECT_EQ(U8(printer.GetPrettyText()),
            "Owner class should be TDb2CaseStmt, error classtype:TDb2LoopStmt");
}

// ---- analysis -------------------------------------------------------------------------------

// Every statement of a branch, the ELSEIF and CASE branches included, is a
// child of the IF or CASE; a second analysis leaves one set of them.
TEST(Db2ControlStatements, AnalysedAgainHoldsOneSetOfBranchStatements) {
  struct Case {
    const char* label;
    std::function<std::unique_ptr<TCustomSqlStatement>(Fixture&)> make;
    // The branch statements alone: LEAVE, FETCH, GOTO and ITERATE for both kinds.
    int children;
  };
  const Case cases[] = {
      {"IF", [](Fixture& f) { return Analysed<TDb2IfStmt>(IfNode(f, true, true)); }, 4},
      {"CASE", [](Fixture& f) { return Analysed<TDb2CaseStmt>(CaseNode(f, true)); }, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fixture f(kWords, kQuery);
    std::unique_ptr<TCustomSqlStatement> s = c.make(f);
    const std::string once = U8(s->GetAsText());
    // Analysed() has run the first analysis, so this is the second one over the same root.
    ASSERT_EQ(s->Analyze(nullptr), 0);
    EXPECT_EQ(U8(s->GetAsText()), once);
    TLz_List* children = s->GetChildNodes();
    ASSERT_NE(children, nullptr);
    int statements = 0;
    for (int32_t i = 0; i < children->Count(); ++i) {
      // The child list also holds nodes that are not statements, such as keywords and conditions,
      // and these are passed over.
      auto* child = dynamic_cast<TCustomSqlStatement*>(children->GetItem(i));
      if (child == nullptr) continue;
      ++statements;
      // The owner is the IF or CASE itself even for a statement inside an ELSEIF or WHEN clause.
      EXPECT_EQ(child->Ownstmt(), s.get());
    }
    EXPECT_EQ(statements, c.children);
  }
}

// A loop analysed again makes a new IF and a new CASE over the same nodes
// and frees the old ones: nothing is left pointing at them (the sanitizers
// watch the walk and the texts), and each branch holds its statements once.
TEST(Db2ControlStatements, WhatHoldsThemAnalysedAgain) {
  Fixture f(kWords, kQuery);
  auto* loop = f.New<_TDb2LoopStmt>();
  loop->LoopKeyword = f.W(u"LOOP");
  // Both branches are built from the same fixture, so they share word tokens such as LEAVE and l1,
  // while each has nodes of its own.
  loop->StatementNodes = f.List({IfNode(f, true, true), CaseNode(f, true)});
  loop->EndKeyword = f.W(u"END", 4);
  loop->EndLoopKeyword = f.W(u"LOOP", 1);
  auto s = Analysed<TDb2LoopStmt>(loop);
  const std::string once = U8(s->GetAsText());
  // With the one inside Analysed(), the body is analysed three times in all.
  ASSERT_EQ(s->Analyze(nullptr), 0);
  ASSERT_EQ(s->Analyze(nullptr), 0);
  EXPECT_EQ(U8(s->GetAsText()), once);
  EXPECT_EQ(Pretty(s.get()), once);
  // The pointers into the body are taken after the last analysis, because each analysis replaces
  // the statements they would point to.
  auto* body = &static_cast<TDb2LoopStmt*>(s.get())->BodyStatements;
  ASSERT_EQ(body->GetCount(), 2);
  auto* branchIf = static_cast<TDb2IfStmt*>(body->GetStatement(0));
  // There is one statement list for each ELSEIF, and this one holds just the GOTO.
  ASSERT_EQ(branchIf->ElseIfStatements.size(), 1u);
  EXPECT_EQ(branchIf->ElseIfStatements[0]->GetCount(), 1);
  EXPECT_EQ(branchIf->ElseIfStatements[0]->GetStatement(0)->Ownstmt(), branchIf);
  auto* branchCase = static_cast<TDb2CaseStmt*>(body->GetStatement(1));
  ASSERT_EQ(branchCase->Branches.When.size(), 2u);
  EXPECT_EQ(branchCase->Branches.When[0]->GetCount(), 2);
  EXPECT_EQ(branchCase->Branches.Else->GetCount(), 1);
  TokenLog log;
  s->Iterate(&log);
  // The loop itself, then the IF with its four statements and the CASE with its four. A leftover
  // from an earlier analysis would raise the sum.
  EXPECT_EQ(log.statements, 1 + 5 + 5);
}

TEST(Db2ControlStatements, ForAnalysedAgainHoldsOneQuery) {
  Fixture f(kWords, u"select a from t");
  auto* node = f.New<_TDb2ForStmt>();
  node->ForKeyword = f.W(u"FOR");
  node->LoopName = f.W(u"r");
  node->AsKeyword = f.W(u"AS");
  node->Query = f.Query();
  node->StatementNodes = f.List({f.Jump(u"LEAVE", u"l1", 0)});
  TDb2ForStmt s(DbVDB2);
  int fields = 0;
  // The handler is set before the analysis so that the check on the query's events below can tell
  // whether the loop passes it on.
  s.SetOnField([&](TLzComponent*, TSourceToken*, TCustomSqlStatement*) { ++fields; });
  s.ParseTreeRoot = node;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  ASSERT_EQ(s.Analyze(nullptr), 0);
  ASSERT_NE(s.QueryStatement, nullptr);
  EXPECT_EQ(s.QueryStatement->DbVendor, DbVDB2);
  EXPECT_TRUE(static_cast<bool>(s.QueryStatement->Events().OnField));
  int queries = 0;
  TLz_List* children = s.GetChildNodes();
  // QueryStatement can name just one query, so the child list is searched for a second one left
  // there by the first analysis.
  for (int32_t i = 0; i < children->Count(); ++i)
    queries += dynamic_cast<TSelectSqlStatement*>(children->GetItem(i)) != nullptr ? 1 : 0;
  EXPECT_EQ(queries, 1);
  EXPECT_EQ(s.BodyStatements.GetCount(), 1);
}

// A root of another kind is not read: the analysis fails with an analysis
// error, the texts are empty and the walk visits no token.
TEST(Db2ControlStatements, ARootOfAnotherKindIsNotRead) {
  const std::function<TCustomSqlStatement*()> makers[] = {
      [] { return new TDb2IfStmt(DbVDB2); },    [] { return new TDb2CaseStmt(DbVDB2); },
      [] { return new TDb2WhileStmt(DbVDB2); }, [] { return new TDb2RepeatStmt(DbVDB2); },
      [] { return new TDb2LoopStmt(DbVDB2); },  [] { return new TDb2ForStmt(DbVDB2); },
  };
  for (const auto& make : makers) {
    Fixture f(kWords, kQuery);
    std::unique_ptr<TCustomSqlStatement> s(make());
    SCOPED_TRACE(std::string(s->ClassName()));
    // A LEAVE node is a root that none of the six classes accepts.
    s->ParseTreeRoot = f.Jump(u"LEAVE", u"l1");
    EXPECT_EQ(s->Analyze(nullptr), -1);
    EXPECT_FALSE(s->Parsed);
    // The count is asserted before the error is read; SyntaxError counts from one.
    ASSERT_EQ(s->GetErrorCount(), 1);
    EXPECT_EQ(s->SyntaxError(1).ErrorType, kSyntaxErrorAnalysis);
    EXPECT_EQ(U8(s->GetAsText()), "");
    EXPECT_EQ(Pretty(s.get()), "");
    TokenLog log;
    s->Iterate(&log);
    EXPECT_EQ(log.tokens, "");
  }
}

TEST(Db2ControlStatements, TheFactoriesMakeThem) {
  // An ELSEIF is a part of an IF and no statement of its own, so the factory gives the plain
  // source text statement for its kind.
  const std::pair<uint16_t, const char*> kinds[] = {
      {nkDb2IfStmt, "TDb2IfStmt"},         {nkDb2CaseStmt, "TDb2CaseStmt"},
      {nkDb2WhileStmt, "TDb2WhileStmt"},   {nkDb2RepeatStmt, "TDb2RepeatStmt"},
      {nkDb2LoopStmt, "TDb2LoopStmt"},     {nkDb2ForStmt, "TDb2ForStmt"},
      {nkDb2ElseIf, "TSourceTextStatement"},
  };
  for (const auto& [kind, made] : kinds) {
    std::unique_ptr<TCustomSqlStatement> s(NewDb2StatementForKind(kind, DbVDB2));
    EXPECT_EQ(s->ClassName(), made) << kind;
  }
}

// ---- layout ---------------------------------------------------------------------------------

int Breaks(TSourceToken* T) { return T->SpacingValue(TSpacingField::LineBreakBefore); }

TEST(Db2ControlStatements, LineBreaksOfTheLayout) {
  // Line breaks are stored on the tokens, and the three layouts below share this fixture. Each
  // check therefore looks at a token that the earlier layouts have not used.
  Fixture f(kWords, kQuery);
  auto i = Analysed<TDb2IfStmt>(IfNode(f, true, true));
  i->MarkLineBreaks();
  EXPECT_EQ(Breaks(f.W(u"ELSE")), 1);
  EXPECT_EQ(Breaks(f.W(u"END")), 1);

  // A LOOP's keyword starts a line after its label; a WHILE's does not.
  auto* loop = f.New<_TDb2LoopStmt>();
  loop->LabelToken = f.W(u"lbl:");
  loop->LoopKeyword = f.W(u"LOOP");
  loop->StatementNodes = f.List({});
  // The statement is gone at the end of this line, but the breaks it set stay on the fixture's
  // tokens, where the next line reads them.
  Analysed<TDb2LoopStmt>(loop)->MarkLineBreaks();
  EXPECT_EQ(Breaks(f.W(u"LOOP")), 1);
  auto* loopWhile = f.New<_TDb2WhileStmt>();
  loopWhile->LabelToken = f.W(u"lbl:");
  loopWhile->WhileKeyword = f.W(u"WHILE");
  loopWhile->StatementNodes = f.List({});
  Analysed<TDb2WhileStmt>(loopWhile)->MarkLineBreaks();
  EXPECT_EQ(Breaks(f.W(u"WHILE")), 0);

  // REPEAT: UNTIL starts a line, END is left alone.
  auto* repeat = f.New<_TDb2RepeatStmt>();
  repeat->RepeatKeyword = f.W(u"REPEAT");
  repeat->UntilKeyword = f.W(u"UNTIL");
  // END number 3 is not the one the IF layout marked above, so the 0 expected for it really comes
  // from the REPEAT layout.
  repeat->EndKeyword = f.W(u"END", 3);
  repeat->StatementNodes = f.List({});
  Analysed<TDb2RepeatStmt>(repeat)->MarkLineBreaks();
  EXPECT_EQ(Breaks(f.W(u"UNTIL")), 1);
  EXPECT_EQ(Breaks(f.W(u"END", 3)), 0);
}

TEST(Db2ControlStatements, CaseThenInSameLine) {
  TLzFmtOpt& opt = *FmtOpt();
  const uint8_t saved = opt.CaseThenInSameLine;
  for (uint8_t same : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(same);
    // A new fixture for each value gives unmarked tokens; with a shared one, the breaks of the
    // first pass could show in the second.
    Fixture f(kWords, kQuery);
    auto s = Analysed<TDb2CaseStmt>(CaseNode(f, true));
    // The option is set after the analysis and before MarkLineBreaks, which is where it takes
    // effect.
    opt.CaseThenInSameLine = same;
    s->MarkLineBreaks();
    // THEN numbers 2 and 3 are those of the two WHEN clauses. ELSE and END start a line whatever
    // the option says.
    EXPECT_EQ(Breaks(f.W(u"THEN", 2)), same != 0 ? 0 : 1);
    EXPECT_EQ(Breaks(f.W(u"THEN", 3)), same != 0 ? 0 : 1);
    EXPECT_EQ(Breaks(f.W(u"ELSE", 1)), 1);
    EXPECT_EQ(Breaks(f.W(u"END", 1)), 1);
  }
  opt.CaseThenInSameLine = saved;
}

// WHILE, LOOP and FOR leave an empty line between body statements with
// BlankLineAfterStatement, none after the last; REPEAT none at all.
TEST(Db2ControlStatements, BlankLineAfterStatement) {
  TLzFmtOpt& opt = *FmtOpt();
  const uint8_t saved = opt.BlankLineAfterStatement;
  for (uint8_t blank : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(blank);
    opt.BlankLineAfterStatement = blank;
    for (bool repeat : {false, true}) {
      // Each of the four combinations starts from unmarked tokens.
      Fixture f(kWords, kQuery);
      TLz_List* body = f.List({f.Jump(u"LEAVE", u"l1", 0), f.Jump(u"GOTO", u"l2", 1)});
      std::unique_ptr<TCustomSqlStatement> s;
      if (repeat) {
        auto* node = f.New<_TDb2RepeatStmt>();
        node->RepeatKeyword = f.W(u"REPEAT");
        node->UntilKeyword = f.W(u"UNTIL");
        node->StatementNodes = body;
        s = Analysed<TDb2RepeatStmt>(node);
      } else {
        auto* node = f.New<_TDb2WhileStmt>();
        node->WhileKeyword = f.W(u"WHILE");
        node->StatementNodes = body;
        s = Analysed<TDb2WhileStmt>(node);
      }
      s->MarkLineBreaks();
      const int after = f.W(u";", 0)->SpacingValue(TSpacingField::LineBreakAfter);
      // The first semicolon ends LEAVE, which has GOTO after it. Two breaks there mean one to end
      // the line and one for the empty line; in every other combination the value stays 0.
      EXPECT_EQ(after, blank != 0 && !repeat ? 2 : 0) << repeat;
      EXPECT_EQ(f.W(u";", 1)->SpacingValue(TSpacingField::LineBreakAfter), 0);
    }
  }
  opt.BlankLineAfterStatement = saved;
}

// A script through the pretty-print pipeline: THEN of a CASE statement's
// WHEN clause stays on the WHEN line with CaseThenInSameLine, and starts a
// line of its own without it; the branch statements a step in either way.
TEST(Db2ControlStatements, CaseThenInSameLineInTheFormattedScript) {
  const char16_t kScript[] =
      u"create procedure p () begin case a when 1 then set x = 1; else set x = 2; end case; "
      u"end\n@\n";
  auto formatted = [&] {
    TZelkorSqlParser c(DbVDB2);
    c.SqlText.SetText(kScript);
    c.DoPrettyPrint(ofSql);
    std::string out;
    // The formatter's line ends lose their carriage return, so the expected pieces below can be
    // written with \n alone.
    for (char ch : U8(c.GetFormattedSqlText().Text())) {
      if (ch != '\r') out += ch;
    }
    return out;
  };
  TLzFmtOpt& opt = *FmtOpt();
  // The whole option set starts from its defaults, so the first run relies on CaseThenInSameLine
  // being on by default. The second call further down undoes the change for later tests.
  opt.SetDefaults();
  const std::string same = formatted();
  opt.CaseThenInSameLine = 0;
  const std::string apart = formatted();
  opt.SetDefaults();
  // Just the CASE part of the script is looked for, so changes to the layout of the procedure head
  // do not matter, though the indentation in front of CASE does.
  EXPECT_NE(same.find("    CASE a\n      WHEN 1 THEN\n        SET x = 1;\n      ELSE\n"
                      "        SET x = 2;\n    END CASE;"),
            std::string::npos)
      << same;
  EXPECT_NE(apart.find("      WHEN 1\n      THEN\n        SET x = 1;\n"), std::string::npos)
      << apart;
}

}  // namespace db2controltest
}  // namespace lz
