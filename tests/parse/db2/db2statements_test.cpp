// The DB2 statement classes over nodes made here the way the grammar makes
// them: their texts, formatted texts and walks, their analysis (a root of
// another kind, a second analysis), the node-kind factories that make a
// nested statement, and the MERGE WHEN item.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "format/db2printers.h"
#include "format/db2routineprinters.h"
#include "nodes/dummynode.h"
#include "nodes/nodekinds.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/db2/db2routines.h"
#include "parse/db2/db2sqlstatement.h"
#include "parse/db2/db2stmts.h"
#include "parse/db2/lzparserdb2sql.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/db2nodes.h"
#include "support/parsefixture.h"

namespace lz {
namespace {

// Builds parse nodes by hand from tokens of a small word list and a sample query, hands them to
// the DB2 statement classes and checks what these make of them. In the usual path a node becomes a
// statement's root, Analyze reads it into fields and nested statements, and then the plain text,
// the formatted text and the token walk are compared with expected strings. Further tests give a
// root of the wrong kind, analyse twice, and call the factories that make nested statements under
// a parent. A last group drives MERGE WHEN items through the registered DML hooks.
std::string Utf8(WideStringView Text) { return WideToUtf8(WideString(Text)); }

using WalkLog = test::TDb2WalkLog;
using Nodes = test::TDb2Nodes;
// Makes a statement of class T with Root as its parse tree, and Delimiter, when given, as its
// closing token. The caller owns the statement but not the nodes, which belong to the Nodes
// object.
template <class T>
std::unique_ptr<T> Analysed(TLz_Node* Root, TSourceToken* Delimiter = nullptr) {
  return test::Db2Analysed<T>(Root, Delimiter);
}

std::string Text(TCustomSqlStatement* S) { return Utf8(S->GetAsText()); }
// The printer has to be set up before the formatted text is asked for.
std::string Pretty(TCustomSqlStatement* S) {
  S->InitPrettyPrinter();
  return Utf8(S->GetPrettyText());
}

// ---- texts and walks ------------------------------------------------------------------------

const char16_t kWords[] =
    u"CALL p ( ) ; SET INTEGRITY FOR t IMMEDIATE checked SIGNAL sqlstate VALUE '70001' "
    u"message_text = c1 FETCH FROM cur INTO v1 , v2 USING DESCRIPTOR d OPEN CLOSE WITH RELEASE "
    u"LEAVE lbl CONNECT GOTO ITERATE";

// One statement and the three strings it must give. The nodes are made inside the function, so
// each case works on fresh ones.
struct TextCase {
  const char* label;
  // Returns a statement the caller must delete; the test puts it straight into a unique_ptr.
  std::function<TCustomSqlStatement*(Nodes&)> make;
  const char* text;    // plain
  const char* pretty;  // formatted; nullptr: as plain
  const char* walk;    // the tokens the walk visits
};

// Gives up ownership, so that table entries for different classes can share one return type.
template <class T>
T* Statement(TLz_Node* Root, TSourceToken* Delimiter = nullptr) {
  return Analysed<T>(Root, Delimiter).release();
}

// W finds a token of the word list by its text, and Expr(i) takes the i-th expression of the
// test's select list, counted from 0: a, b + 1, x = 1 and y = 2. In a walk string each visited
// token is followed by "|".
const TextCase kTextCases[] = {
    {"CALL without arguments",
     [](Nodes& n) {
       // The parentheses and the argument list stay unset, and neither the text nor the walk shows
       // anything in their place.
       auto* call = n.New<_TDb2CallStmt>();
       call->CallToken = n.W(u"CALL");
       call->ProcedureName = n.New<TLz_Attr>();
       call->ProcedureName->relname = n.W(u"p");
       return Statement<TDb2CallStmt>(call);
     },
     "CALL p", nullptr, "CALL|p|"},
    {"CALL with arguments and the delimiter",
     [](Nodes& n) {
       auto* call = n.New<_TDb2CallStmt>();
       call->CallToken = n.W(u"CALL");
       call->ProcedureName = n.New<TLz_Attr>();
       call->ProcedureName->relname = n.W(u"p");
       call->LeftParenToken = n.W(u"(");
       call->RightParenToken = n.W(u")");
       // The comma token is given once for the whole list. In the text it joins the arguments
       // without blanks, and the walk visits it between them.
       call->Arguments = n.List({n.Expr(0), n.Expr(1)}, n.W(u","));
       // The delimiter is passed beside the node. It closes the text without a blank before it and
       // comes last in the walk.
       return Statement<TDb2CallStmt>(call, n.W(u";"));
     },
     "CALL p ( a,b + 1 );", nullptr, "CALL|p|(|a|,|b|+|1|)|;|"},
    {"SET INTEGRITY keeps every collected token",
     [](Nodes& n) {
       auto* set = n.New<_TDb2SetVariableStatement>();
       set->SetToken = n.W(u"SET");
       // The form decides which part is read: here the collected words, in the next case the
       // assignment list.
       set->SetForm = kDb2SetRawTokens;
       // SET is not added to this list because the node holds it in a field of its own; the walk
       // still shows it once, in front.
       for (const char16_t* w : {u"INTEGRITY", u"FOR", u"t", u"IMMEDIATE", u"checked"})
         set->AddKeywordToken(n.W(w));
       return Statement<TDb2SetVariableStatement>(set);
     },
     "SET INTEGRITY FOR t IMMEDIATE checked", nullptr, "SET|INTEGRITY|FOR|t|IMMEDIATE|checked|"},
    {"SET assignments",
     [](Nodes& n) {
       auto* set = n.New<_TDb2SetVariableStatement>();
       set->SetToken = n.W(u"SET");
       set->SetForm = kDb2SetAssignments;
       set->Assignments = n.List({n.Expr(2), n.Expr(3)}, n.W(u","));
       return Statement<TDb2SetVariableStatement>(set);
     },
     "SET x = 1,y = 2", nullptr, "SET|x|=|1|,|y|=|2|"},
    {"SIGNAL with a condition name",
     [](Nodes& n) {
       auto* signal = n.New<_TDb2SignalStatement>();
       signal->SignalToken = n.W(u"SIGNAL");
       signal->ConditionNameToken = n.W(u"c1");
       return Statement<TDb2SignalStatement>(signal);
     },
     "SIGNAL c1", nullptr, "SIGNAL|c1|"},
    {"SIGNAL SQLSTATE VALUE with a message writes eight parts",
     [](Nodes& n) {
       auto* signal = n.New<_TDb2SignalStatement>();
       signal->SignalToken = n.W(u"SIGNAL");
       signal->SqlstateToken = n.W(u"sqlstate");
       signal->ValueToken = n.W(u"VALUE");
       signal->SqlstateValueToken = n.W(u"'70001'");
       // The message clause is a general node: its slots hold SET, the item's name and "=", and
       // Node1 holds the value. With SIGNAL, sqlstate, VALUE and the code before them, that makes
       // the eight parts.
       signal->MessageClause = n.New<TLz_DummyNode>();
       signal->MessageClause->SetSlots(n.W(u"SET"), n.W(u"message_text"), n.W(u"="));
       signal->MessageClause->Node1 = n.Expr(1);
       return Statement<TDb2SignalStatement>(signal);
     },
     "SIGNAL sqlstate VALUE '70001' SET message_text = b + 1", nullptr,
     "SIGNAL|sqlstate|VALUE|'70001'|SET|message_text|=|b|+|1|"},
    {"FETCH INTO on two lines",
     [](Nodes& n) {
       auto* fetch = n.New<_TDb2FetchCursorStmt>();
       fetch->FetchToken = n.W(u"FETCH");
       fetch->CursorNameToken = n.W(u"cur");
       fetch->IntoToken = n.W(u"INTO");
       // The targets are plain tokens here and not expressions, and they are joined by the comma
       // in the same way.
       fetch->IntoVariables = n.List({n.W(u"v1"), n.W(u"v2")}, n.W(u","));
       return Statement<TDb2FetchCursorStmt>(fetch, n.W(u";"));
     },
     "FETCH cur\r\nINTO v1,v2;", nullptr, "FETCH|cur|INTO|v1|,|v2|;|"},
    {"FETCH FROM USING DESCRIPTOR",
     [](Nodes& n) {
       auto* fetch = n.New<_TDb2FetchCursorStmt>();
       fetch->FetchToken = n.W(u"FETCH");
       fetch->FromToken = n.W(u"FROM");
       fetch->CursorNameToken = n.W(u"cur");
       // The plain text breaks the line before USING just as before INTO, although MarkLineBreaks
       // sets no break at USING.
       fetch->UsingToken = n.W(u"USING");
       fetch->DescriptorToken = n.W(u"DESCRIPTOR");
       fetch->DescriptorNameToken = n.W(u"d");
       return Statement<TDb2FetchCursorStmt>(fetch);
     },
     "FETCH FROM cur\r\nUSING DESCRIPTOR d", nullptr, "FETCH|FROM|cur|USING|DESCRIPTOR|d|"},
    {"CLOSE WITH RELEASE",
     [](Nodes& n) {
       auto* close = n.New<_TDb2CloseCursorStmt>();
       close->CloseToken = n.W(u"CLOSE");
       close->CursorNameToken = n.W(u"cur");
       close->WithToken = n.W(u"WITH");
       close->ReleaseToken = n.W(u"RELEASE");
       return Statement<TDb2CloseCursorStmt>(close);
     },
     "CLOSE cur WITH RELEASE", nullptr, "CLOSE|cur|WITH|RELEASE|"},
    {"OPEN USING DESCRIPTOR",
     [](Nodes& n) {
       auto* open = n.New<_TDb2OpenCursorStmt>();
       open->OpenToken = n.W(u"OPEN");
       open->CursorNameToken = n.W(u"cur");
       // Same descriptor parts as in FETCH, but OPEN writes them on the cursor's line.
       open->UsingToken = n.W(u"USING");
       open->DescriptorToken = n.W(u"DESCRIPTOR");
       open->DescriptorNameToken = n.W(u"d");
       return Statement<TDb2OpenCursorStmt>(open);
     },
     "OPEN cur USING DESCRIPTOR d", nullptr, "OPEN|cur|USING|DESCRIPTOR|d|"},
    {"OPEN alone with its delimiter",
     [](Nodes& n) {
       auto* open = n.New<_TDb2OpenCursorStmt>();
       open->OpenToken = n.W(u"OPEN");
       open->CursorNameToken = n.W(u"cur");
       return Statement<TDb2OpenCursorStmt>(open, n.W(u";"));
     },
     "OPEN cur;", nullptr, "OPEN|cur|;|"},
    {"LEAVE",
     [](Nodes& n) {
       auto* leave = n.New<_TDb2LeaveStmt>();
       leave->LeaveToken = n.W(u"LEAVE");
       leave->LabelNameToken = n.W(u"lbl");
       return Statement<TDb2LeaveStmt>(leave, n.W(u";"));
     },
     "LEAVE lbl;", nullptr, "LEAVE|lbl|;|"},
    {"GOTO",
     [](Nodes& n) {
       auto* go = n.New<_TDb2GotoStmt>();
       go->GotoToken = n.W(u"GOTO");
       go->LabelNameToken = n.W(u"lbl");
       return Statement<TDb2GotoStmt>(go);
     },
     "GOTO lbl", nullptr, "GOTO|lbl|"},
    {"a kept statement of one word",
     [](Nodes& n) {
       auto* kept = n.New<_TDb2DummyStmt>();
       // The first word is a collected one too; this node has no separate field for it.
       kept->AddKeywordToken(n.W(u"CONNECT"));
       return Statement<TDb2DummyStmt>(kept, n.W(u";"));
     },
     "CONNECT;", nullptr, "CONNECT|;|"},
    {"VALUES INTO",
     [](Nodes& n) {
       auto* values = n.New<_TDb2ValuesIntoStmt>();
       // The text starts with this value: no VALUES token is set on the node, so none is written.
       values->ValuesPart = n.Expr(1);
       values->IntoToken = n.W(u"INTO");
       values->IntoTargets = n.List({n.W(u"v1"), n.W(u"v2")}, n.W(u","));
       return Statement<TDb2ValuesIntoStmt>(values);
     },
     "b + 1 INTO v1,v2", nullptr, "b|+|1|INTO|v1|,|v2|"},
};

TEST(Db2Statements, TextsAndWalks) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.label);
    // Declared before the statement, so it is destroyed after it: the statement points into these
    // nodes and tokens.
    Nodes n(kWords, u"select a, b + 1, x = 1, y = 2 from t");
    std::unique_ptr<TCustomSqlStatement> s(c.make(n));
    EXPECT_TRUE(s->Parsed);
    EXPECT_EQ(Text(s.get()), c.text);
    // Asked twice: the text is rebuilt, not appended to.
    EXPECT_EQ(Text(s.get()), c.text);
    EXPECT_EQ(Pretty(s.get()), c.pretty != nullptr ? c.pretty : c.text);
    WalkLog log;
    s->Iterate(&log);
    EXPECT_EQ(log.tokens, c.walk);
    // The statement itself counts as one, and none of these holds a nested statement.
    EXPECT_EQ(log.statements, 1);
  }
}

// BEGIN ATOMIC (a function's body, a trigger's action): its statements are
// the bare statements, each with its own ";", made again at each analysis.
TEST(Db2Statements, DynamicCompoundStatement) {
  Nodes n(u"lbl BEGIN ATOMIC SIGNAL SQLSTATE '70001' ; CALL p ; END lbl");
  auto* signal = n.New<_TDb2SignalStatement>();
  signal->SignalToken = n.W(u"SIGNAL");
  signal->SqlstateToken = n.W(u"SQLSTATE");
  signal->SqlstateValueToken = n.W(u"'70001'");
  // In a body the ";" sits on the statement's node, and the statement made from the node takes it
  // as its delimiter.
  signal->SemicolonToken = n.W(u";");
  auto* call = n.New<_TDb2CallStmt>();
  call->CallToken = n.W(u"CALL");
  call->ProcedureName = n.New<TLz_Attr>();
  call->ProcedureName->relname = n.W(u"p");
  // The second argument picks a later token of the same text, counted from 0: 1 is the second ";",
  // and further down the second lbl. Reusing the first would put one token in two places.
  call->SemicolonToken = n.W(u";", 1);
  auto* block = n.New<_TDb2DynamicCompoundStatement>();
  block->LabelToken = n.W(u"lbl");
  block->BeginKeyword = n.W(u"BEGIN");
  block->AtomicKeyword = n.W(u"ATOMIC");
  // No separator token, since the statements of a body are divided by their own ";".
  block->Statements = n.List({signal, call});
  block->EndKeyword = n.W(u"END");
  block->EndLabelToken = n.W(u"lbl", 1);
  auto s = Analysed<TDb2DynamicCompoundStatement>(block);
  // The first pass checks the analysis done by Analysed, the second the one made at the end of the
  // first pass. Both must find two statements and not four.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_TRUE(s->Parsed);
    ASSERT_EQ(s->BodyStatements->GetCount(), 2);
    EXPECT_NE(dynamic_cast<TDb2SignalStatement*>(s->BodyStatements->GetStatement(0)), nullptr);
    EXPECT_EQ(Text(s.get()),
              "lbl BEGIN ATOMIC\r\n  SIGNAL SQLSTATE '70001';\r\n  CALL p;\r\nEND lbl");
    WalkLog log;
    s->Iterate(&log);
    EXPECT_EQ(log.tokens, "lbl|BEGIN|ATOMIC|SIGNAL|SQLSTATE|'70001'|;|CALL|p|;|END|lbl|");
    // The block, the SIGNAL and the CALL.
    EXPECT_EQ(log.statements, 3);
    EXPECT_EQ(s->Analyze(nullptr), 0);
  }
}

TEST(Db2Statements, ReturnContinuesItsValueUnderItsFirstCharacter) {
  // The first select item is a subquery, which gives RETURN a value of more than one line.
  Nodes n(u"return", u"select (select a from t) from t2");
  auto* node = n.New<_TDb2ReturnStmt>();
  node->ReturnToken = n.W(u"return");
  node->ReturnValue = n.Expr(0);
  auto s = Analysed<TDb2ReturnStmt>(node);
  // The expected text is built from the value's own text, so the test does not depend on how a
  // subquery is laid out.
  std::string value = Utf8(node->ReturnValue->GetAsText());
  // With a value of one line the loop below would change nothing and the test would prove nothing.
  // The loop puts seven blanks at at + 1 to at + 7, so its next search starts at at + 8, the first
  // character of the old line.
  ASSERT_NE(value.find('\n'), std::string::npos);
  // Every later line of the value seven blanks further in: "return" and a
  // blank.
  for (size_t at = value.find('\n'); at != std::string::npos; at = value.find('\n', at + 8))
    value.insert(at + 1, "       ");
  EXPECT_EQ(Text(s.get()), "return " + value);
}

TEST(Db2Statements, ReturnAnalysedTwiceHoldsOneQuery) {
  Nodes n(u"return");
  auto* node = n.New<_TDb2ReturnStmt>();
  node->ReturnToken = n.W(u"return");
  node->ReturnQuery = n.Query();
  // Built directly and not through Analysed, because the parts are to be read once before the
  // first analysis.
  TDb2ReturnStmt s(DbVDB2);
  s.ParseTreeRoot = node;
  // Before analysis there is no query statement to write.
  EXPECT_EQ(Utf8(s.PartsText(false)), "return");
  ASSERT_EQ(s.Analyze(nullptr), 0);
  // Used only until the next Analyze, which replaces the query, so its address must not be read
  // afterwards.
  TSelectSqlStatement* first = s.QueryStatement.get();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(s.Analyze(nullptr), 0);
  ASSERT_NE(s.QueryStatement, nullptr);
  // Counts the query statements among the children. If the second analysis left the first query in
  // this list, the count would be 2, and the parent would list a query it no longer holds.
  int queries = 0;
  TLz_List* children = s.GetChildNodes();
  for (int32_t i = 0; children != nullptr && i < children->Count(); ++i)
    queries += dynamic_cast<TSelectSqlStatement*>(children->GetItem(i)) != nullptr ? 1 : 0;
  EXPECT_EQ(queries, 1);
  // Continued lines of the query stand under its first character.
  EXPECT_EQ(Text(&s), "return Select a\r\n       From t");
  WalkLog log;
  s.Iterate(&log);
  // The RETURN and its query.
  EXPECT_EQ(log.statements, 2);
}

// A script's statement the grammar does not read keeps its own tokens.
TEST(Db2Statements, WithoutARootTheTokensAsWritten) {
  Nodes n(u"call  p(1)");
  TDb2CallStmt s(DbVDB2);
  // Blanks are tokens of the list as well, so the two blanks after "call" come back unchanged. No
  // parse tree is set, and the text is put together from these tokens.
  for (int32_t i = 0; i < n.wordList.Count(); ++i) s.AddToken(n.wordList.GetToken(i));
  // Known from construction, before any parse or analysis.
  EXPECT_EQ(s.SqlStatementType, sstDb2CallStmt);
  EXPECT_EQ(Text(&s), "call  p(1)");
}

TEST(Db2Statements, PrinterOfAnotherOwner) {
  TDb2LeaveStmt leave(DbVDB2);
  // A printer meant for CALL is given a LEAVE. It answers with a message naming the wanted and the
  // actual class instead of formatted text, and does not raise.
  TDb2CallStmtPP printer(&leave);
  EXPECT_EQ(Utf8(printer.GetPrettyText()),
            "Owner class should be TDb2CallStmt, error classtype:TDb2LeaveStmt");
}

// ---- failed analysis ------------------------------------------------------------------------

struct ForeignCase {
  const char* label;
  std::function<TCustomSqlStatement*()> make;
};

// Classes that each expect a node of their own kind. CLOSE is not among them because the root the
// test gives them is a CLOSE node.
const ForeignCase kForeignCases[] = {
    {"CALL", [] { return new TDb2CallStmt(DbVDB2); }},
    {"SET", [] { return new TDb2SetVariableStatement(DbVDB2); }},
    {"SIGNAL", [] { return new TDb2SignalStatement(DbVDB2); }},
    {"OPEN", [] { return new TDb2OpenCursorStmt(DbVDB2); }},
    {"FETCH", [] { return new TDb2FetchCursorStmt(DbVDB2); }},
    {"RETURN", [] { return new TDb2ReturnStmt(DbVDB2); }},
    {"VALUES INTO", [] { return new TDb2ValuesIntoStmt(DbVDB2); }},
    {"CREATE PROCEDURE", [] { return new TDb2CreateProcedure(DbVDB2); }},
    {"BEGIN", [] { return new TDb2ProcedureCompoundStatement(DbVDB2); }},
    {"BEGIN ATOMIC", [] { return new TDb2DynamicCompoundStatement(DbVDB2); }},
    {"body statement", [] { return new TDb2SqlProcedureStatement(DbVDB2); }},
    {"DECLARE variable", [] { return new TDb2SqlVariableDeclaration(DbVDB2); }},
    {"DECLARE CONDITION", [] { return new TDb2ConditionDeclaration(DbVDB2); }},
    {"DECLARE SQLSTATE", [] { return new TDb2ReturnCodesDeclaration(DbVDB2); }},
    {"DECLARE STATEMENT", [] { return new TDb2StatementDeclaration(DbVDB2); }},
    {"DECLARE CURSOR", [] { return new TDb2DeclareCursorStatement(DbVDB2); }},
    {"DECLARE HANDLER", [] { return new TDb2HandlerDeclaration(DbVDB2); }},
};

TEST(Db2Statements, ARootOfAnotherKindIsNotRead) {
  for (const ForeignCase& c : kForeignCases) {
    SCOPED_TRACE(c.label);
    Nodes n(u"close cur");
    auto* close = n.New<_TDb2CloseCursorStmt>();
    close->CloseToken = n.W(u"close");
    close->CursorNameToken = n.W(u"cur");
    std::unique_ptr<TCustomSqlStatement> s(c.make());
    // A well-formed node, but of a kind that none of the listed classes reads.
    s->ParseTreeRoot = close;
    EXPECT_EQ(s->Analyze(nullptr), -1);
    EXPECT_FALSE(s->Parsed);
    ASSERT_EQ(s->GetErrorCount(), 1);
    // Errors are numbered from 1, so with a count of one this is the only entry.
    EXPECT_EQ(s->SyntaxError(1).ErrorType, kSyntaxErrorAnalysis);
    // After a failed analysis the statement writes nothing at all: no part of the CLOSE node comes
    // through in the text, the formatted text or the walk.
    EXPECT_EQ(Text(s.get()), "");
    EXPECT_EQ(Pretty(s.get()), "");
    WalkLog log;
    s->Iterate(&log);
    EXPECT_EQ(log.tokens, "");
  }
}

// The layout breaks the line before FETCH's INTO, not before its USING, and
// before each action word of a MERGE WHEN item.
TEST(Db2Statements, LineBreaksOfTheLayout) {
  Nodes n(u"fetch cur into v1 using descriptor d insert ( ) values ( ) when then not matched");
  // Reads the mark from the token itself. W gives the same token at each call, so the tokens
  // placed in the nodes can be looked up again by their text.
  auto breaks = [](TSourceToken* T) { return T->SpacingValue(TSpacingField::LineBreakBefore); };
  auto* fetch = n.New<_TDb2FetchCursorStmt>();
  fetch->FetchToken = n.W(u"fetch");
  fetch->CursorNameToken = n.W(u"cur");
  fetch->IntoToken = n.W(u"into");
  fetch->IntoVariables = n.List({n.W(u"v1")});
  auto s = Analysed<TDb2FetchCursorStmt>(fetch);
  s->MarkLineBreaks();
  EXPECT_EQ(breaks(n.W(u"into")), 1);
  // Taking INTO out makes USING the first word after the cursor, the place where a break would be
  // expected. The node is changed between the two calls, so the second one sees the new state.
  fetch->IntoToken = nullptr;
  fetch->UsingToken = n.W(u"using");
  s->MarkLineBreaks();
  EXPECT_EQ(breaks(n.W(u"using")), 0);

  auto* item = n.New<TLz_Db2MergeWhenClauseItem>();
  item->WhenToken = n.W(u"when");
  item->ThenToken = n.W(u"then");
  item->Action = n.New<TLz_DummyNode>();
  // The kind tells how the slots are to be read: for an INSERT they are the word, a pair of
  // parentheses, VALUES and a second pair.
  item->Action->IntValue1 = kDb2MergeInsert;
  item->Action->SetSlots(n.W(u"insert"), n.W(u"("), n.W(u")"), n.W(u"values"), n.W(u"(", 1),
                         n.W(u")", 1));
  item->MarkLineBreaks();
  EXPECT_EQ(breaks(n.W(u"insert")), 1);
  EXPECT_EQ(breaks(n.W(u"values")), 1);
  // Only the words insert and values start a line; the parenthesis after insert stays beside it.
  EXPECT_EQ(breaks(n.W(u"(")), 0);
}

TEST(Db2Statements, AFailingReadingIsAFailedAnalysis) {
  Nodes n(u"call p");
  auto* call = n.New<_TDb2CallStmt>();
  call->CallToken = n.W(u"call");
  // An argument that is no expression: reading it raises.
  call->Arguments = n.List({n.New<TLz_Attr>()});
  TDb2CallStmt s(DbVDB2);
  s.ParseTreeRoot = call;
  // The error raised while reading is caught inside Analyze. The caller sees -1, a statement that
  // is not parsed and one error of the analysis kind, the same outcome as for a root of another
  // kind.
  EXPECT_EQ(s.Analyze(nullptr), -1);
  EXPECT_FALSE(s.Parsed);
  ASSERT_EQ(s.GetErrorCount(), 1);
  EXPECT_EQ(s.SyntaxError(1).ErrorType, kSyntaxErrorAnalysis);
}

// ---- the factories --------------------------------------------------------------------------

TEST(Db2Factories, ANestedStatementTakesItsParentsVendorEventsAndDelimiter) {
  Nodes n(u"leave lbl ; goto lbl");
  auto* leave = n.New<_TDb2LeaveStmt>();
  leave->LeaveToken = n.W(u"leave");
  leave->LabelNameToken = n.W(u"lbl");
  // The delimiter comes from this field of the node; the GOTO leaves it unset to show the other
  // case.
  leave->SemicolonToken = n.W(u";");
  auto* go = n.New<_TDb2GotoStmt>();
  go->GotoToken = n.W(u"goto");
  go->LabelNameToken = n.W(u"lbl", 1);

  // A statement without a parse tree is enough as a parent: it supplies the vendor and the events,
  // and collects children and errors.
  TDb2ReturnStmt parent(DbVDB2);
  int fired = 0;
  // Set before the factory runs, since a nested statement takes over its parent's events when it
  // is made.
  parent.SetOnField([&](TLzComponent*, TSourceToken*, TCustomSqlStatement*) { ++fired; });
  TLzStatementList body(true);
  AddDb2StatementForNode(&parent, leave, &body);
  AddDb2StatementForNode(&parent, go, &body);
  ASSERT_EQ(body.GetCount(), 2);
  TCustomSqlStatement* first = body.GetStatement(0);
  EXPECT_EQ(first->ClassName(), "TDb2LeaveStmt");
  EXPECT_EQ(first->DbVendor, DbVDB2);
  EXPECT_TRUE(first->Parsed);
  // Asks only whether the handler was handed on, not whether it was called.
  EXPECT_TRUE(static_cast<bool>(first->Events().OnField));
  EXPECT_EQ(Text(first), "leave lbl;");
  // No ";" on its node: none in its text.
  EXPECT_EQ(body.GetStatement(1)->DelimiterToken, nullptr);
  EXPECT_EQ(Text(body.GetStatement(1)), "goto lbl");
  // Empties the list and takes its statements off the parent's children too. It runs while both
  // objects are alive, so the parent is not left with pointers to statements that are gone.
  ClearNestedStatements(&parent, &body);
  EXPECT_EQ(parent.GetChildNodes()->Count(), 0);
}

TEST(Db2Factories, AFailingBodyStatementIsKept) {
  Nodes n(u"call p");
  auto* call = n.New<_TDb2CallStmt>();
  call->CallToken = n.W(u"call");
  // The same argument as in the failing CALL above: an attribute without a name cannot be read as
  // an expression.
  call->Arguments = n.List({n.New<TLz_Attr>()});
  TDb2ReturnStmt parent(DbVDB2);
  TLzStatementList body(true);
  AddDb2StatementForNode(&parent, call, &body);
  // The failed statement still takes its place in the body, marked as not parsed, and the failure
  // is also counted on the parent, so a caller that looks only at the parent sees it.
  ASSERT_EQ(body.GetCount(), 1);
  EXPECT_FALSE(body.GetStatement(0)->Parsed);
  EXPECT_EQ(parent.GetErrorCount(), 1);
  ClearNestedStatements(&parent, &body);
}

// Maps a node kind to a new statement that the caller owns. MERGE and SELECT get the general
// classes, the DB2 kinds listed get DB2 classes, and the custom kind falls back to a statement
// that holds source text.
TEST(Db2Factories, AStatementByKind) {
  struct KindCase {
    uint16_t kind;
    const char* made;
  };
  const KindCase cases[] = {
      {nkMergeStmt, "TMergeSqlStatement"},     {nkSelectStmt, "TSelectSqlStatement"},
      {nkDb2CallStmt, "TDb2CallStmt"},         {nkDb2SignalStmt, "TDb2SignalStatement"},
      {nkDb2ReturnStmt, "TDb2ReturnStmt"},     {nkDb2DummyStmt, "TDb2DummyStmt"},
      {nkDb2CustomStmt, "TSourceTextStatement"},
  };
  for (const KindCase& c : cases) {
    std::unique_ptr<TCustomSqlStatement> s(NewDb2StatementForKind(c.kind, DbVDB2));
    EXPECT_EQ(s->ClassName(), c.made) << c.kind;
  }
  std::unique_ptr<TCustomSqlStatement> merge(NewDb2StatementForKind(nkMergeStmt, DbVDB2));
  EXPECT_EQ(merge->SqlStatementType, sstMerge);
}

// A node of a kind without a class of its own keeps its source text, so that
// a routine's rebuilt text does not lose it.
TEST(Db2Factories, AKindWithoutAClassKeepsItsSourceText) {
  Nodes n(u";", u"select b  +  1 from t");
  TDb2ReturnStmt parent(DbVDB2);
  auto made = CreateDb2StatementForNode(&parent, n.Expr(0));
  ASSERT_NE(made, nullptr);
  // The double blanks show that this is the source as written; a rebuilt expression would read "b
  // + 1".
  EXPECT_EQ(Text(made.get()), "b  +  1");
  EXPECT_EQ(Utf8(made->GetPrettyText()), "b  +  1");
  // Released through the factory's counterpart, while the parent still exists, so that the
  // parent's child list is cleared as well.
  FreeNestedStatement(&parent, made);
}

// The caller owns what CreateDb2StatementForNode made; freeing it takes it
// off the parent's child nodes, which would otherwise keep a freed object.
TEST(Db2Factories, ACreatedStatementHasOneOwner) {
  Nodes n(u"leave lbl");
  auto* leave = n.New<_TDb2LeaveStmt>();
  leave->LeaveToken = n.W(u"leave");
  leave->LabelNameToken = n.W(u"lbl");
  TDb2ReturnStmt parent(DbVDB2);
  auto made = CreateDb2StatementForNode(&parent, leave);
  ASSERT_NE(made, nullptr);
  // The parent is recorded as the owning statement and lists the child once, although the pointer
  // that frees it is the caller's.
  EXPECT_EQ(made->Ownstmt(), &parent);
  EXPECT_EQ(parent.GetChildNodes()->Count(), 1);
  FreeNestedStatement(&parent, made);
  // The call resets the caller's own pointer, so it cannot be used or freed a second time.
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(parent.GetChildNodes()->Count(), 0);
  // A null node is allowed and makes no statement, so an optional part needs no test before the
  // call.
  EXPECT_EQ(CreateDb2StatementForNode(&parent, nullptr), nullptr);
}

// ---- MERGE WHEN items -----------------------------------------------------------------------

class MergeItems : public ::testing::Test {
 protected:
  // The list needs two pairs of parentheses, because an INSERT item uses one for its columns and
  // one for its values.
  MergeItems()
      : n(u"when not matched then insert ( ) values ( ) update set delete and signal sqlstate "
          u"'70001' ,",
          u"select a, b, 1, 2, x = 1, y = 2 from t") {
    // Analyze below goes through the dialect hooks, so the DB2 ones have to be registered before a
    // test calls it.
    RegisterDb2DmlHooks();
  }
  // The part common to all items: WHEN, the match condition and THEN. The condition's slots hold
  // "not" and "matched", or just "matched", and the caller adds an action afterwards.
  TLz_Db2MergeWhenClauseItem* Item(bool NotMatched) {
    auto* item = n.New<TLz_Db2MergeWhenClauseItem>();
    item->WhenToken = n.W(u"when");
    item->ThenToken = n.W(u"then");
    item->MatchCondition = n.New<TLz_DummyNode>();
    if (NotMatched) {
      item->MatchCondition->SetSlots(n.W(u"not"), n.W(u"matched"));
    } else {
      item->MatchCondition->SetSlots(n.W(u"matched"));
    }
    return item;
  }
  // Sets the kind alone. The caller must fill the slots that this kind reads.
  TLz_DummyNode* Action(int32_t Kind) {
    auto* action = n.New<TLz_DummyNode>();
    action->IntValue1 = Kind;
    return action;
  }
  TLz_Db2MergeWhenClauseItem* Insert() {
    auto* item = Item(true);
    item->Action = Action(kDb2MergeInsert);
    item->Action->SetSlots(n.W(u"insert"), n.W(u"("), n.W(u")"), n.W(u"values"), n.W(u"(", 1),
                           n.W(u")", 1));
    // Node5 holds the columns and node 6 the values. The items are counted from 0 over the select
    // list, so the columns are a and b and the values 1 and 2.
    item->Action->Node5 = n.List({n.Item(0), n.Item(1)}, n.W(u","));
    item->Action->SetNode6(n.List({n.Item(2), n.Item(3)}, n.W(u",")));
    return item;
  }
  // Sets the owning statement first and then reads the item the way a MERGE does, through the hook
  // and not by a direct call.
  void Analyze(TLz_Db2MergeWhenClauseItem* Item) {
    Item->OwnerStmt = &merge;
    DmlDialectHooks().AnalyzeDb2MergeWhen(Item, &merge);
  }

  // Declared before the MERGE and so destroyed after it, which keeps the nodes alive as long as
  // the statement that refers to them.
  Nodes n;
  TMergeSqlStatement merge{DbVDB2};
};

TEST_F(MergeItems, InsertFieldsAndText) {
  TLz_Db2MergeWhenClauseItem* item = Insert();
  // Before the analysis the lists are empty between their words.
  EXPECT_EQ(Utf8(item->GetAsText()), "when not matched then\r\n  insert (  )\r\n  values (  )");
  Analyze(item);
  ASSERT_EQ(item->ColumnFields->Count(), 2);
  ASSERT_EQ(item->ValueFields->Count(), 2);
  // A field points back to the very node it was read from. The last value, item 3, is therefore
  // the second entry of the value list.
  EXPECT_EQ(item->ColumnFields->GetField(0)->SourceNode, n.Item(0));
  EXPECT_EQ(item->ValueFields->GetField(1)->SourceNode, n.Item(3));
  EXPECT_EQ(Utf8(item->GetAsText()),
            "when not matched then\r\n  insert ( a,b )\r\n  values ( 1,2 )");
}

// A statement analysed again reads its items again: the fields are not
// doubled.
TEST_F(MergeItems, AnalysedTwiceHoldsEachFieldOnce) {
  TLz_Db2MergeWhenClauseItem* item = Item(false);
  item->Action = Action(kDb2MergeUpdate);
  item->Action->SetSlots(n.W(u"update"), n.W(u"set"));
  // Expressions 4 and 5 are "x = 1" and "y = 2"; an UPDATE keeps its assignments in the same node
  // field as an INSERT its columns.
  item->Action->Node5 = n.List({n.Expr(4), n.Expr(5)}, n.W(u","));
  Analyze(item);
  Analyze(item);
  // Two assignments after two readings; fields added to the old ones would give four.
  ASSERT_EQ(item->SetFields->Count(), 2);
  EXPECT_EQ(item->SetFields->GetField(0)->SourceNode, n.Expr(4));
  EXPECT_EQ(Utf8(item->GetAsText()), "when matched then\r\n  update set x = 1,y = 2");
  TLz_Db2MergeWhenClauseItem* insert = Insert();
  Analyze(insert);
  Analyze(insert);
  // Columns and values are separate lists, and each has to be emptied before it is filled again.
  EXPECT_EQ(insert->ColumnFields->Count(), 2);
  EXPECT_EQ(insert->ValueFields->Count(), 2);
}

TEST_F(MergeItems, DeleteAndSignal) {
  TLz_Db2MergeWhenClauseItem* del = Item(false);
  del->Action = Action(kDb2MergeDelete);
  del->Action->SetSlots(n.W(u"delete"));
  Analyze(del);
  // All three lists exist after the analysis even when the action has no fields, so they can be
  // counted without a test for null.
  EXPECT_EQ(del->SetFields->Count() + del->ColumnFields->Count() + del->ValueFields->Count(), 0);
  EXPECT_EQ(Utf8(del->GetAsText()), "when matched then\r\n  delete");

  TLz_Db2MergeWhenClauseItem* signal = Item(false);
  // A further condition goes into the match condition's node: AND in slot 2, its expression in
  // Node1. Both are written between "matched" and THEN.
  signal->MatchCondition->SetSlot(2, n.W(u"and"));
  signal->MatchCondition->Node1 = n.Expr(4);
  // SIGNAL has a field of its own, and Action stays unset for such an item.
  signal->SignalAction = n.New<_TDb2SignalStatement>();
  signal->SignalAction->SignalToken = n.W(u"signal");
  signal->SignalAction->SqlstateToken = n.W(u"sqlstate");
  signal->SignalAction->SqlstateValueToken = n.W(u"'70001'");
  Analyze(signal);
  // SIGNAL starts its line at the margin, whereas the other actions are indented by two blanks.
  EXPECT_EQ(Utf8(signal->GetAsText()), "when matched and x = 1 then\r\nsignal sqlstate '70001'");
  WalkLog log;
  signal->Iterate(&log);
  EXPECT_EQ(log.tokens, "when|matched|and|x|=|1|then|signal|sqlstate|'70001'|");
}

}  // namespace
}  // namespace lz
