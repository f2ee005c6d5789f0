// DB2's CREATE FUNCTION and CREATE TRIGGER over nodes made here the way the
// grammar makes them: their texts, formatted texts and walks, their RETURNS
// and PREDICATES clauses, their analysis (a root of another kind, a second
// analysis) and a trigger without a triggered statement.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "format/db2functionprinters.h"
#include "nodes/dummynode.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/db2/db2functions.h"
#include "parse/db2/db2stmts.h"
#include "parse/db2/lzparserdb2sql.h"
#include "support/db2nodes.h"
#include "support/parsefixture.h"

namespace lz {
namespace {

// Builds routine nodes by hand from a pool of words, hands them to a statement as its parse tree
// root, analyses it, and compares three results with literals: the plain text, the formatted text
// and the walk. The node makers take tokens from an FnNodes, so one has to exist before a node can
// be made and has to stay alive while the statement is used. RETURNS and PREDICATES clauses are
// asked for their texts directly, without a statement or an analysis. Formatting options are
// shared by the tests, so a case that changes them puts the defaults back.
std::string U8(WideStringView Text) { return WideToUtf8(WideString(Text)); }

using FnWalk = test::TDb2WalkLog;

// The words of a text as tokens, and the select items of a query parsed by
// the DB2 grammar standing in for the expressions and types a routine holds.
class FnNodes : public test::TDb2Nodes {
 public:
  // The default query gives the expressions by index: Expr(0) is a, Expr(1) is b + 1 and Expr(2)
  // is c = 1. Changing its select list changes the expected texts below.
  explicit FnNodes(std::u16string_view words,
                   std::u16string_view query = u"select a, b + 1, c = 1 from t")
      : TDb2Nodes(words, query) {}
  // A one-word name (a function's, a table's, a type's).
  TLz_Attr* Name(std::u16string_view Text, int n = 0) {
    // n counts the occurrences of the word from 0, for a word that stands more than once in the
    // text.
    auto* name = New<TLz_Attr>();
    name->relname = W(Text, n);
    return name;
  }
  // Slots are numbered from 1, so the first word goes to slot 1. The slot a word sits in is what
  // gives it its meaning to the code that writes the node, so the order of Words matters.
  TLz_DummyNode* Slots(std::vector<TSourceToken*> Words) {
    auto* d = New<TLz_DummyNode>();
    for (size_t i = 0; i < Words.size(); ++i) d->SetSlot(static_cast<int32_t>(i + 1), Words[i]);
    return d;
  }
};

// Without a Delimiter the statement is given none. Callers declare their FnNodes before the
// result, so the statement is destroyed before the nodes and tokens it was made over.
template <class T>
std::unique_ptr<T> AnalysedOver(TLz_Node* Root, TSourceToken* Delimiter = nullptr) {
  return test::Db2Analysed<T>(Root, Delimiter);
}

// The printer is set up before the text is asked for; keep the two calls in this order.
std::string PrettyOf(TCustomSqlStatement* S) {
  S->InitPrettyPrinter();
  return U8(S->GetPrettyText());
}

// Options (IndentSize, KeywordAlign) set for one case, the defaults after
// it.
class OptionScope {
 public:
  // Starting from the defaults as well keeps a setting left by an earlier test out of this case.
  // The scope must be declared before the case sets its own options, or it would wipe them.
  OptionScope() { FmtOpt()->SetDefaults(); }
  ~OptionScope() { FmtOpt()->SetDefaults(); }
};

// A pool of words more than a statement: the makers look tokens up by their text, so a word they
// ask for has to stand here. The words after ";" serve single cases, such as "@" as another
// delimiter or CAST and LOCATOR in RETURNS.
const char16_t kFunctionWords[] =
    u"CREATE FUNCTION f ( , ) RETURNS INT LANGUAGE SQL DETERMINISTIC RETURN ; @ "
    u"TABLE ROW id name AS LOCATOR CAST FROM "
    u"PREDICATES WHEN = EXPRESSION AS e FILTER USING SEARCH BY INDEX EXTENSION x KEY USE m";

// CREATE FUNCTION f ( ... ) RETURNS INT LANGUAGE SQL [RETURN b + 1].
_TDb2CreateFunction* Function(FnNodes& n, bool Body, bool Parameters) {
  // The nodes are filled as a reduced grammar rule would leave them, and n.W finds the tokens by
  // word. A case that needs more, such as CAST FROM, adds it to the node returned.
  auto* f = n.New<_TDb2CreateFunction>();
  f->CreateToken = n.W(u"CREATE");
  f->FunctionToken = n.W(u"FUNCTION");
  f->FunctionName = n.Name(u"f");
  f->LeftParenToken = n.W(u"(");
  f->RightParenToken = n.W(u")");
  // Two items take one separator. With Parameters false the list is not set, and the text shows
  // the bare "( )".
  if (Parameters) f->Parameters = n.List({n.Expr(0), n.Expr(1)}, n.W(u","));
  f->Returns = n.New<_TDb2FunctionReturns>();
  f->Returns->ReturnsToken = n.W(u"RETURNS");
  f->Returns->DataType = n.Name(u"INT");
  // An option's node stands in for it: its text is its word.
  f->Options = n.List({n.Name(u"DETERMINISTIC")});
  // The kind and the Body pointer have to agree, so both follow the same flag.
  f->BodyKind = Body ? kDb2FunctionWithBody : kDb2FunctionWithoutBody;
  if (Body) {
    auto* ret = n.New<_TDb2ReturnStmt>();
    ret->ReturnToken = n.W(u"RETURN");
    // This is the same expression as the second parameter, so with both flags set its tokens b, +
    // and 1 come up twice in the walk.
    ret->ReturnValue = n.Expr(1);
    f->Body = ret;
  }
  return f;
}

// One routine with what is expected of it. The walk is the visited tokens in order with "|" after
// each, so a token skipped, repeated or out of place shows up.
struct FunctionCase {
  const char* label;
  // A function and not a ready node, because the nodes have to come from the FnNodes made afresh
  // for the case.
  std::function<_TDb2CreateFunction*(FnNodes&)> make;
  const char* text;
  const char* walk;
};

// Clauses start on lines of their own, two columns in. Parameters go one a line at the same depth,
// with the closing parenthesis after the last: "f (", then "a,", then "b + 1 )".
const FunctionCase kFunctionCases[] = {
    {"without a body: the options end it", [](FnNodes& n) { return Function(n, false, false); },
     "CREATE FUNCTION f ( )\r\n  RETURNS INT\r\n  DETERMINISTIC;",
     "CREATE|FUNCTION|f|(|)|RETURNS|INT|DETERMINISTIC|;|"},
    {"a RETURN body as the last block, its parameters as the first",
     [](FnNodes& n) { return Function(n, true, true); },
     "CREATE FUNCTION f (\r\n  a,\r\n  b + 1 )\r\n  RETURNS INT\r\n  DETERMINISTIC\r\n  RETURN b + "
     "1;",
     "CREATE|FUNCTION|f|(|a|,|b|+|1|)|RETURNS|INT|DETERMINISTIC|RETURN|b|+|1|;|"},
    {"RETURNS a type CAST FROM another AS LOCATOR",
     [](FnNodes& n) {
       // The base node already has RETURNS INT; only the cast part is added, and it is written
       // after the type on the same line.
       _TDb2CreateFunction* f = Function(n, false, false);
       f->Returns->CastToken = n.W(u"CAST");
       f->Returns->FromToken = n.W(u"FROM");
       f->Returns->CastFromDataType = n.Name(u"id");
       f->Returns->AsToken = n.W(u"AS");
       f->Returns->AsWhatToken = n.W(u"LOCATOR");
       return f;
     },
     "CREATE FUNCTION f ( )\r\n  RETURNS INT CAST FROM id AS LOCATOR\r\n  DETERMINISTIC;",
     "CREATE|FUNCTION|f|(|)|RETURNS|INT|CAST|FROM|id|AS|LOCATOR|DETERMINISTIC|;|"},
};

TEST(Db2CreateFunction, TextsAndWalks) {
  for (const FunctionCase& c : kFunctionCases) {
    SCOPED_TRACE(c.label);
    // Fresh nodes for each case, so nothing an analysis does to one tree reaches the next.
    FnNodes n(kFunctionWords);
    auto s = AnalysedOver<TDb2CreateFunction>(c.make(n), n.W(u";"));
    ASSERT_TRUE(s->Parsed);
    EXPECT_EQ(U8(s->GetAsText()), c.text);
    // Plain and formatted text are expected to be the same. No option is set here, so this holds
    // for the default options only.
    EXPECT_EQ(PrettyOf(s.get()), c.text);
    FnWalk log;
    s->Iterate(&log);
    EXPECT_EQ(log.tokens, c.walk);
  }
}

TEST(Db2CreateFunction, TheBodyIsOneStatementMadeAgainByEachAnalysis) {
  FnNodes n(kFunctionWords);
  TDb2CreateFunction s(DbVDB2);
  s.ParseTreeRoot = Function(n, true, false);
  ASSERT_EQ(s.Analyze(nullptr), 0);
  // The second run works on the same root. If it added to the result of the first instead of
  // replacing it, the child count below would be 2.
  ASSERT_EQ(s.Analyze(nullptr), 0);
  ASSERT_NE(s.BodyStatement, nullptr);
  EXPECT_EQ(s.BodyStatement->ClassName(), "TDb2ReturnStmt");
  // No ";" of its own: the function's ends the whole text.
  EXPECT_EQ(s.BodyStatement->DelimiterToken, nullptr);
  EXPECT_EQ(s.GetChildNodes()->Count(), 1);
  EXPECT_EQ(U8(s.GetAsText()),
            "CREATE FUNCTION f ( )\r\n  RETURNS INT\r\n  DETERMINISTIC\r\n  RETURN b + 1");
  FnWalk log;
  s.Iterate(&log);
  // The function itself and its RETURN body, each counted once.
  EXPECT_EQ(log.statements, 2);
}

// The delimiter the grammar recorded on the node ends the text; without
// one, the statement keeps the one it was given.
TEST(Db2CreateFunction, TheDelimiterOfTheNode) {
  FnNodes n(kFunctionWords);
  _TDb2CreateFunction* f = Function(n, false, false);
  // Both delimiters are present: "@" on the node and ";" given to the statement. The one on the
  // node has to win.
  f->SemicolonToken = n.W(u"@");
  auto s = AnalysedOver<TDb2CreateFunction>(f, n.W(u";"));
  // This compares pointers, so it also relies on n.W giving the same token whenever it is asked
  // for the same word.
  EXPECT_EQ(s->DelimiterToken, n.W(u"@"));
  // "@" right after the last word, as the delimiter is written everywhere.
  EXPECT_EQ(U8(s->GetAsText()), "CREATE FUNCTION f ( )\r\n  RETURNS INT\r\n  DETERMINISTIC@");
}

// ---- RETURNS ROW and TABLE ------------------------------------------------------------------

struct ReturnsCase {
  const char* label;
  bool table;
  bool locator;   // the first column AS LOCATOR
  uint8_t align;  // KeywordAlign
  const char* text;
  const char* walk;
};

// In TABLE the second column lines up under the first, 16 columns in, the length of "RETURNS TABLE
// ( ". Names are padded to four, the length of "name", so id gets two extra blanks: after it with
// left alignment, before it with right. ROW keeps its columns on one line and pads nothing.
const ReturnsCase kReturnsCases[] = {
    {"TABLE pads the names to the longest and stacks the columns", true, false, kKeywordAlignLeft,
     "RETURNS TABLE ( id   INT ,\r\n                name INT )",
     "RETURNS|TABLE|(|id|INT|,|name|INT|)|"},
    {"TABLE pads on the left with right alignment", true, false, kKeywordAlignRight,
     "RETURNS TABLE (   id INT ,\r\n                name INT )",
     "RETURNS|TABLE|(|id|INT|,|name|INT|)|"},
    {"TABLE writes a column's AS LOCATOR", true, true, kKeywordAlignLeft,
     "RETURNS TABLE ( id   INT AS LOCATOR ,\r\n                name INT )",
     "RETURNS|TABLE|(|id|INT|AS|LOCATOR|,|name|INT|)|"},
    {"ROW writes a column's AS LOCATOR as TABLE does", false, true, kKeywordAlignLeft,
     "RETURNS ROW ( id INT AS LOCATOR ,name INT )",
     "RETURNS|ROW|(|id|INT|AS|LOCATOR|,|name|INT|)|"},
};

TEST(Db2FunctionReturns, ColumnsTextsAndWalks) {
  for (const ReturnsCase& c : kReturnsCases) {
    SCOPED_TRACE(c.label);
    OptionScope options;
    // Set after the scope above, whose constructor resets the options. Its destructor resets them
    // again at the end of each pass of the loop.
    FmtOpt()->SetKeywordAlign(c.align);
    FnNodes n(kFunctionWords);
    auto* r = n.New<_TDb2FunctionReturns>();
    r->ReturnsToken = n.W(u"RETURNS");
    (c.table ? r->TableToken : r->RowToken) = n.W(c.table ? u"TABLE" : u"ROW");
    r->LeftParenToken = n.W(u"(");
    r->RightParenToken = n.W(u")");
    TLz_DummyNode* id = n.Slots({n.W(u"id")});
    // The type goes in Node1 and is written between slot 1, the name, and slots 2 and 3, AS
    // LOCATOR.
    id->Node1 = n.Name(u"INT");
    if (c.locator) {
      id->SetSlot(2, n.W(u"AS"));
      id->SetSlot(3, n.W(u"LOCATOR"));
    }
    TLz_DummyNode* name = n.Slots({n.W(u"name")});
    name->Node1 = n.Name(u"INT");
    r->Columns = n.List({id, name}, n.W(u","));
    // The clause writes itself here, with no statement around it, so the text has neither the
    // leading line break nor the indent it gets inside CREATE FUNCTION.
    EXPECT_EQ(U8(r->GetAsText()), c.text);
    EXPECT_EQ(U8(r->GetPrettyText()), c.text);
    FnWalk log;
    r->Iterate(&log);
    EXPECT_EQ(log.tokens, c.walk);
  }
}

// ---- PREDICATES -----------------------------------------------------------------------------

TEST(Db2PredicateSpecification, FilterAndExploitationInTheirSourceOrder) {
  // The same nodes are built in both passes; only the ExploitationFirst flag differs, so a change
  // in the order of the output can come from nothing else.
  for (bool exploitationFirst : {false, true}) {
    SCOPED_TRACE(exploitationFirst ? "SEARCH BY first" : "FILTER USING first");
    OptionScope options;
    FmtOpt()->SetIndentSize(4);
    FnNodes n(
        u"PREDICATES ( WHEN = EXPRESSION AS e FILTER USING SEARCH BY INDEX EXTENSION x "
        u"WHEN KEY ( id ) USE m ( id , name ) )",
        u"select g(a) from t");
    auto* p = n.New<_TDb2PredicateSpecification>();
    p->PredicatesToken = n.W(u"PREDICATES");
    p->LeftParenToken = n.W(u"(");
    // The third ")" of the text, counted from 0. The first closes KEY ( id ) and the second closes
    // the arguments of m.
    p->RightParenToken = n.W(u")", 2);
    p->WhenToken = n.W(u"WHEN");
    p->CompOpToken = n.W(u"=");
    p->ExpressionToken = n.W(u"EXPRESSION");
    p->AsToken = n.W(u"AS");
    p->ExpressionNameToken = n.W(u"e");
    p->DataFilter = n.New<_TDb2DataFilter>();
    p->DataFilter->FilterToken = n.W(u"FILTER");
    p->DataFilter->UsingToken = n.W(u"USING");
    p->DataFilter->FilterNode = n.Expr(0);
    p->IndexExploitation = n.New<_TDb2IndexExploitation>();
    p->IndexExploitation->SearchToken = n.W(u"SEARCH");
    p->IndexExploitation->ByToken = n.W(u"BY");
    p->IndexExploitation->IndexToken = n.W(u"INDEX");
    p->IndexExploitation->ExtensionToken = n.W(u"EXTENSION");
    p->IndexExploitation->ExtensionNameToken = n.W(u"x");
    auto* rule = n.New<_TDb2ExploitationRuleItem>();
    // The first WHEN belongs to the predicate itself, so the rule takes the second one. Its
    // parentheses and the id among its arguments are picked by occurrence in the same way.
    rule->WhenToken = n.W(u"WHEN", 1);
    rule->KeyToken = n.W(u"KEY");
    rule->KeyLeftParenToken = n.W(u"(", 1);
    rule->KeyNameToken = n.W(u"id");
    rule->KeyRightParenToken = n.W(u")");
    rule->UseToken = n.W(u"USE");
    rule->SearchMethodToken = n.W(u"m");
    rule->ArgsLeftParenToken = n.W(u"(", 2);
    rule->Arguments = n.List({n.W(u"id", 1), n.W(u"name")}, n.W(u","));
    rule->ArgsRightParenToken = n.W(u")", 1);
    p->IndexExploitation->Rules = n.List({rule});
    // Both parts hang on fields of their own, which say nothing about which came first in the
    // source. This flag alone carries that.
    p->ExploitationFirst = exploitationFirst ? kDb2ExploitationFirst : 0;

    const std::string filter = "FILTER USING g(a)";
    const std::string search = "SEARCH BY INDEX EXTENSION x WHEN KEY ( id ) USE m ( id , name )";
    const std::string first = exploitationFirst ? search : filter;
    const std::string second = exploitationFirst ? filter : search;
    // The WHEN line two columns in, the parts by the indent size.
    EXPECT_EQ(U8(p->GetAsText()), "PREDICATES (\r\n  WHEN = EXPRESSION AS e\r\n    " + first +
                                      "\r\n    " + second + " )");
    // The walk has to follow the flag just as the text does, with the closing parenthesis of
    // PREDICATES after both parts.
    FnWalk log;
    p->Iterate(&log);
    const std::string filterWalk = "FILTER|USING|g|(|a|)|";
    const std::string searchWalk =
        "SEARCH|BY|INDEX|EXTENSION|x|WHEN|KEY|(|id|)|USE|m|(|id|,|name|)|";
    EXPECT_EQ(log.tokens,
              "PREDICATES|(|WHEN|=|EXPRESSION|AS|e|" +
                  (exploitationFirst ? searchWalk + filterWalk : filterWalk + searchWalk) + ")|");
  }
}

// ---- CREATE TRIGGER -------------------------------------------------------------------------

const char16_t kTriggerWords[] =
    u"CREATE TRIGGER trg NO CASCADE BEFORE UPDATE OF a , b ON t REFERENCING OLD AS o "
    u"NEW_TABLE AS nt FOR EACH ROW MODE DB2SQL WHEN ( ) SIGNAL SQLSTATE '70001' ; AFTER INSERT";

// CREATE TRIGGER trg NO CASCADE BEFORE UPDATE OF a, b ON t REFERENCING OLD AS
// o NEW_TABLE AS nt FOR EACH ROW MODE DB2SQL [WHEN (c = 1)] [SIGNAL ...].
_TDb2CreateTrigger* Trigger(FnNodes& n, bool When, bool Statement) {
  // When and Statement choose the optional parts of the action. The rest of the trigger is the
  // same in all cases, which lets the test share one expected beginning.
  auto* t = n.New<_TDb2CreateTrigger>();
  t->CreateKeyword = n.W(u"CREATE");
  t->TriggerKeyword = n.W(u"TRIGGER");
  t->TriggerName = n.Name(u"trg");
  t->ActivationTime = n.Slots({n.W(u"NO"), n.W(u"CASCADE"), n.W(u"BEFORE")});
  t->TriggerEvent = n.Slots({n.W(u"UPDATE"), n.W(u"OF")});
  // The columns go in the node's list and not in slots, since their number is open. They are
  // written as "a,b", without blanks, while the walk still visits the comma.
  t->TriggerEvent->SetList1(n.List({n.W(u"a"), n.W(u"b")}, n.W(u",")));
  t->OnKeyword = n.W(u"ON");
  t->TableName = n.Name(u"t");
  t->Referencing = n.Slots({n.W(u"REFERENCING")});
  auto alias = [&](std::u16string_view As, std::u16string_view Name) {
    auto* a = n.New<TLz_AliasClause>();
    // AS stands twice in the words: the first belongs to OLD AS o, the second to NEW_TABLE AS nt.
    // Without the index both aliases would share one token.
    a->AsToken = n.W(As, As == u"AS" && Name == u"nt" ? 1 : 0);
    a->AliasToken = n.W(Name);
    a->SetWithAs(true);
    return a;
  };
  TLz_DummyNode* old = n.Slots({n.W(u"OLD")});
  old->Node1 = alias(u"AS", u"o");
  TLz_DummyNode* newTable = n.Slots({n.W(u"NEW_TABLE")});
  newTable->Node1 = alias(u"AS", u"nt");
  // No separator is passed, as the items of REFERENCING have no commas between them.
  t->Referencing->SetList1(n.List({old, newTable}));
  t->Granularity = n.Slots({n.W(u"FOR"), n.W(u"EACH"), n.W(u"ROW"), n.W(u"MODE"), n.W(u"DB2SQL")});
  // The action node is made whatever the flags say; only its two parts are optional.
  t->Action = n.New<_TDb2TriggerAction>();
  if (When) {
    auto* when = n.New<_TDb2TriggerWhen>();
    when->WhenKeyword = n.W(u"WHEN");
    when->LeftParen = n.W(u"(");
    when->Condition = n.Expr(2);
    when->RightParen = n.W(u")");
    t->Action->WhenClause = when;
  }
  if (Statement) {
    auto* signal = n.New<_TDb2SignalStatement>();
    signal->SignalToken = n.W(u"SIGNAL");
    signal->SqlstateToken = n.W(u"SQLSTATE");
    signal->SqlstateValueToken = n.W(u"'70001'");
    t->Action->Statement = signal;
  }
  return t;
}

TEST(Db2CreateTrigger, ClausesOnLinesOfTheirOwn) {
  // Only the part after the granularity line differs between cases, so the tails alone are kept
  // here and joined to the common beginning below.
  struct TriggerCase {
    const char* label;
    bool when, statement;
    const char* tail;  // the text after the granularity line
    const char* walkTail;
  };
  const TriggerCase cases[] = {
      {"a WHEN clause and a statement", true, true,
       "\r\n  WHEN ( c = 1 )\r\n  SIGNAL SQLSTATE '70001';",
       "WHEN|(|c|=|1|)|SIGNAL|SQLSTATE|'70001'|;|"},
      {"a WHEN clause and no statement", true, false, "\r\n  WHEN ( c = 1 );", "WHEN|(|c|=|1|)|;|"},
      {"a statement and no WHEN clause", false, true, "\r\n  SIGNAL SQLSTATE '70001';",
       "SIGNAL|SQLSTATE|'70001'|;|"},
  };
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.label);
    FnNodes n(kTriggerWords);
    auto s = AnalysedOver<TDb2CreateTrigger>(Trigger(n, c.when, c.statement), n.W(u";"));
    ASSERT_TRUE(s->Parsed);
    // With no statement in the action the analysis still succeeds and leaves TriggeredStatement
    // null; the ";" then follows the WHEN clause directly.
    EXPECT_EQ(s->TriggeredStatement != nullptr, c.statement);
    // REFERENCING's items one a line, the later ones under the first.
    const std::string text =
        std::string(
            "CREATE TRIGGER trg\r\n  NO CASCADE BEFORE\r\n  UPDATE OF a,b ON t\r\n"
            "  REFERENCING OLD AS o\r\n              NEW_TABLE AS nt\r\n"
            "  FOR EACH ROW MODE DB2SQL") +
        c.tail;
    // NEW_TABLE stands 14 columns in: two for the indent, eleven for REFERENCING and one blank.
    EXPECT_EQ(U8(s->GetAsText()), text);
    EXPECT_EQ(PrettyOf(s.get()), text);
    FnWalk log;
    s->Iterate(&log);
    EXPECT_EQ(log.tokens,
              std::string("CREATE|TRIGGER|trg|NO|CASCADE|BEFORE|UPDATE|OF|a|,|b|ON|t|REFERENCING|"
                          "OLD|AS|o|NEW_TABLE|AS|nt|FOR|EACH|ROW|MODE|DB2SQL|") +
                  c.walkTail);
  }
}

TEST(Db2CreateTrigger, AnalysedTwiceHoldsOneTriggeredStatement) {
  FnNodes n(kTriggerWords);
  TDb2CreateTrigger s(DbVDB2);
  s.ParseTreeRoot = Trigger(n, false, true);
  ASSERT_EQ(s.Analyze(nullptr), 0);
  // Used only to show that the first analysis made a statement. Don't read through it after the
  // second one, which may have destroyed what it points to.
  TCustomSqlStatement* first = s.TriggeredStatement.get();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(s.Analyze(nullptr), 0);
  ASSERT_NE(s.TriggeredStatement, nullptr);
  EXPECT_EQ(s.TriggeredStatement->ClassName(), "TDb2SignalStatement");
  // One child after two analyses: the triggered statement of the second run took the place of the
  // first one's and was not added beside it.
  EXPECT_EQ(s.GetChildNodes()->Count(), 1);
}

// ---- failures -------------------------------------------------------------------------------

TEST(Db2FunctionStatements, ARootOfAnotherKindIsNotRead) {
  // Makers instead of objects, so each pass gets a new statement, owned by the unique_ptr below.
  const std::function<TCustomSqlStatement*()> makers[] = {
      [] { return new TDb2CreateFunction(DbVDB2); },
      [] { return new TDb2CreateTrigger(DbVDB2); },
  };
  for (const auto& make : makers) {
    FnNodes n(u"RETURN");
    auto* ret = n.New<_TDb2ReturnStmt>();
    ret->ReturnToken = n.W(u"RETURN");
    std::unique_ptr<TCustomSqlStatement> s(make());
    SCOPED_TRACE(std::string(s->ClassName()));
    // A RETURN node is a valid DB2 node but the root of neither statement, so the analysis has to
    // look at the kind of the root before it reads any field.
    s->ParseTreeRoot = ret;
    EXPECT_EQ(s->Analyze(nullptr), -1);
    EXPECT_FALSE(s->Parsed);
    // Stops here if there is no error to read. Errors are counted from 1, so SyntaxError(1) is the
    // first.
    ASSERT_EQ(s->GetErrorCount(), 1);
    EXPECT_EQ(s->SyntaxError(1).ErrorType, kSyntaxErrorAnalysis);
    EXPECT_EQ(U8(s->GetAsText()), "");
    EXPECT_EQ(PrettyOf(s.get()), "");
    FnWalk log;
    s->Iterate(&log);
    EXPECT_EQ(log.tokens, "");
    // The walk still visits the statement itself, which makes one, but no token, because the root
    // was not taken over.
    EXPECT_EQ(log.statements, 1);
  }
}

// Each printer is given the other's statement. It answers with a message naming the class it
// expects and the class it got, in place of a formatted text. Neither statement needs a root or an
// analysis for this.
TEST(Db2FunctionStatements, PrinterOfAnotherOwner) {
  TDb2CreateTrigger trigger(DbVDB2);
  TDb2CreateFunctionPP function(&trigger);
  EXPECT_EQ(U8(function.GetPrettyText()),
            "Owner class should be TDb2CreateFunction, error classtype:TDb2CreateTrigger");
  TDb2CreateFunction f(DbVDB2);
  TDb2CreateTriggerPP printer(&f);
  EXPECT_EQ(U8(printer.GetPrettyText()),
            "Owner class should be TDb2CreateTrigger, error classtype:TDb2CreateFunction");
}

}  // namespace
}  // namespace lz
