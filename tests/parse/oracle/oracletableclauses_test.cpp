// The Oracle table, index, view and materialized-view clause nodes, built by
// hand over the tokens of a short text: their texts, their walks, the query
// statement the external data properties make and own, and a walk that
// meets an item of the wrong class.
#include "parse/oracle/oracletableclauses.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/lzformat.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "parse/oracle/lzparseroraclesql.h"
#include "platform/lzerrors.h"
#include "platform/widestr.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/sqlstatement.h"
#include "support/oraclegrammar.h"
#include "support/xmlcheck.h"

namespace lz {
namespace oracletableclauses_test {

// A sub-node of another family (segment attributes, a constraint, an
// expression) reduced to what the clauses read: its words, a line break
// between its lines, and a walk over the words.
class Lines : public TLz_Node {
 public:
  using TLz_Node::TLz_Node;
  // With no lines the text is empty. Filled from "TABLESPACE ts PCTFREE 10" as two lines of two
  // words, it gives "TABLESPACE ts", CR LF, "PCTFREE 10", whatever blanks the source had.
  WideString GetAsText() override {
    WideString text;
    for (size_t l = 0; l < lines.size(); ++l) {
      if (l > 0) text += u"\r\n";
      for (size_t w = 0; w < lines[l].size(); ++w) {
        if (w > 0) text += u' ';
        text += lines[l][w]->GetTokenText().View();
      }
    }
    return text;
  }
  // Same as the plain text, so a clause that embeds this node shows the same words whichever of
  // the two texts it asks for.
  WideString GetPrettyText() override { return GetAsText(); }
  void Iterate(TLzVisitorAbs* Visitor) override {
    // The words are visited between the node's own PreVisit and PostVisit, line by line; the line
    // structure itself leaves no trace in a walk.
    WalkFrame(Visitor, [&] {
      Visitor->PreVisit(this);
      for (const auto& line : lines)
        for (TSourceToken* word : line) word->Iterate(Visitor);
      Visitor->PostVisit(this);
    });
  }
  // The words by line. The pointers are borrowed from the token list of the test, which has to
  // outlive the use of this node.
  std::vector<std::vector<TSourceToken*>> lines;
};

// The significant tokens of a text, handed out in order to the nodes a case
// builds, and the owner of those nodes.
class Script {
 public:
  // A ";" after the text stands for what follows a clause in a script: the
  // last token of a script takes the script's final line break as its own.
  explicit Script(std::u16string_view text) : component(DbVOracle) {
    component.ParseStrToTokenList(&tokenOwner, WideString(text) + u" ;", &tokens, false);
    for (int32_t i = 0; i < tokens.Count(); ++i) {
      if (IsSolidToken(tokens[i])) words.push_back(tokens[i]);
    }
    // Drops the ";" appended above. It was needed for lexing but belongs to no clause, and
    // AllTaken and AllWords would count it otherwise.
    words.pop_back();
  }

  // The next word, which must read Text.
  TSourceToken* T(std::u16string_view Text) {
    // Running out of words is reported as a test failure and gives null, which leaves the field of
    // the node under construction unset.
    if (next >= words.size()) {
      ADD_FAILURE() << "no word left for " << WideToUtf8(WideString(Text));
      return nullptr;
    }
    TSourceToken* word = words[next++];
    // A mismatch is recorded but does not stop the builder: the word is consumed and returned all
    // the same, so later reads stay in step with the text.
    EXPECT_EQ(WideToUtf8(WideString(word->GetTokenText().View())), WideToUtf8(WideString(Text)));
    return word;
  }
  template <class N>
  N* Make() {
    // Handing nodes to the constructor makes it the owner, so the builders can return plain
    // pointers and the cases need not delete them.
    return new N(&nodes);
  }
  TLz_List* List(std::initializer_list<TLzVisitedAbs*> Items) {
    // The list keeps the order given. Items that consume words have to be read in source order
    // first, because a walk follows the list and is compared with the text.
    auto* list = Make<TLz_List>();
    for (TLzVisitedAbs* item : Items) list->Add(item);
    return list;
  }
  // Count items read by Build, a "," before each later one kept as its
  // separator.
  TLz_List* Separated(int Count, const std::function<TLzVisitedAbs*()>& Build) {
    auto* list = Make<TLz_List>();
    for (int i = 0; i < Count; ++i) {
      // The comma is read before the item, as it stands in the text. Over "a, b" the first round
      // reads "a" with a null separator, the second reads "," and then "b", and "b" keeps the
      // comma.
      TSourceToken* comma = i > 0 ? T(u",") : nullptr;
      TLzVisitedAbs* item = Build();
      // Tokens and nodes hold their separator in different places. Without this step the commas
      // would be missing from the walk and the comparison with AllWords would fail.
      if (auto* token = AsToken(item)) {
        token->MutableExtra().SeparatorToken = comma;
      } else if (auto* node = AsNode(item)) {
        node->SetSeparatorToken(comma);
      }
      list->Add(item);
    }
    return list;
  }
  // Name tokens separated by commas.
  TLz_List* Names(int Count) {
    // Unlike T this reads without checking the text or the end of the words, so the caller must
    // know that Count names and the commas between them are still to come.
    return Separated(Count, [this] { return words[next++]; });
  }
  // A node of the next words, so many on each line.
  Lines* Text(std::initializer_list<int> WordsPerLine) {
    auto* node = Make<Lines>();
    for (int n : WordsPerLine) {
      node->lines.emplace_back();
      // Takes the words in order and without a bounds check, so the sum of WordsPerLine must not
      // exceed what is left. {2, 2} over "TABLESPACE ts PCTFREE 10" makes two lines of two.
      for (int i = 0; i < n; ++i) node->lines.back().push_back(words[next++]);
    }
    return node;
  }
  // The words of the text, one blank apart: what a walk in text order sees.
  std::string AllWords() const {
    // The blanks of the source play no part here: "PARAMETERS ('x')" becomes "PARAMETERS ( 'x' )",
    // the same shape Recorder builds from a walk.
    std::string text;
    for (TSourceToken* word : words) {
      if (!text.empty()) text += ' ';
      text += WideToUtf8(WideString(word->GetTokenText().View()));
    }
    return text;
  }
  // False when a builder left words unread, for example because it was given too small a count.
  bool AllTaken() const { return next == words.size(); }

  // Members are destroyed in reverse order of declaration, so nodes goes first and the tokens its
  // nodes point at are still there while it is torn down. Keep nodes last.
  TZelkorSqlParser component;
  TLzComponent tokenOwner;
  TSourceTokenList tokens{false};
  std::vector<TSourceToken*> words;
  // Index of the next unread word, shared by the helpers of this class and by the free builder
  // functions, which also look ahead with it. It moves forward and is never set back.
  size_t next = 0;
  TLzComponent nodes;
};

// Tokens as they are visited; with Marks, a node's PreVisit as "[" and its
// class name, its PostVisit as "]".
class Recorder : public TLzVisitorAbs {
 public:
  explicit Recorder(bool Marks = false) : marks(Marks) {}
  void PreVisit(TLzVisitedAbs* Item) override {
    // Tokens are left out, so a bracket in the record stands for a node. The class name makes a
    // wrong or missing nesting level visible in the expected string.
    if (marks && !Item->IsToken()) Add("[" + std::string(Item->ClassName()));
  }
  void PostVisit(TLzVisitedAbs* Item) override {
    // Closes the bracket opened in PreVisit. A walk that ends early inside a node leaves its "["
    // without a "]", which the test of the wrong refresh option relies on.
    if (marks && !Item->IsToken()) Add("]");
  }
  void Visit(TLzVisitedAbs* Item) override {
    // Records the bare token text. A visited item that is not a token adds nothing.
    if (auto* token = AsToken(Item)) Add(WideToUtf8(WideString(token->GetTokenText().View())));
  }
  // One blank between entries and none at the start, the same joining as Script::AllWords, so the
  // two strings can be compared directly.
  void Add(const std::string& s) {
    if (!text.empty()) text += ' ';
    text += s;
  }
  bool marks;
  std::string text;
};

// Without Marks the result is the bare words, to be compared with AllWords; with Marks it also
// shows which node visits which words.
std::string Walked(TLz_Node* Node, bool Marks = false) {
  Recorder r(Marks);
  Node->Iterate(&r);
  return r.text;
}

// The text with CR LF written as "\n".
std::string Shown(const WideString& Text) {
  // Each CR is dropped and the LF stays, so expected texts can be written with "\n" alone.
  std::string out;
  for (char c : WideToUtf8(Text)) {
    if (c != '\r') out += c;
  }
  return out;
}

// One row of a text test. The source is turned into words, build must use up all of them, and text
// is what the resulting node has to answer.
struct Case {
  const char16_t* source;
  std::function<TLz_Node*(Script&)> build;
  // The expected plain text, with "\n" for a line break. It also serves as the expected formatted
  // text while pretty is null.
  const char* text;
  const char* pretty = nullptr;  // the formatted text where it differs
};

// The format options are shared state reached through FmtOpt(). Resetting them on both sides of a
// test keeps a changed keyword case from reaching the tests that run next.
class OracleTableClausesTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  // Each case's node writes its text, answers the same text plain and
  // formatted (unless the case gives another formatted one), and walks
  // every word of its source in source order.
  static void Check(const std::vector<Case>& Cases) {
    // A fresh Script for each case keeps the word positions independent and frees the nodes of a
    // case before the next one begins.
    for (const Case& c : Cases) {
      // Names the source in a failure message, since the rows of a table share the same assertion
      // lines.
      SCOPED_TRACE(WideToUtf8(c.source));
      Script s(c.source);
      TLz_Node* node = c.build(s);
      // Checked first because a builder that stopped early would also upset the text and walk
      // comparisons below.
      EXPECT_TRUE(s.AllTaken());
      EXPECT_EQ(Shown(node->GetPrettyText()), c.pretty != nullptr ? c.pretty : c.text);
      EXPECT_EQ(Shown(node->GetAsText()), c.text);
      // Compares words, not spacing: a token the node does not visit, visits twice or visits out
      // of order shows up here even where the written text looks right.
      EXPECT_EQ(Walked(node), s.AllWords());
      // The first and last token and the XML come from the walk.
      EXPECT_EQ(node->StartToken(), s.words.front());
      EXPECT_EQ(node->EndToken(), s.words.back());
      // An empty string means that the checker found no error in the fragment.
      EXPECT_EQ(test::XmlChecker::FragmentError(node->GetAsXml()), "");
    }
  }
};

// ---- domain and XML indexes -----------------------------------------------------------------

_TOraclePartition_parameters_item* Partition(Script& s, bool Parameters, bool Parens) {
  // With Parameters false the clause ends after the name and Parens has no effect. With it true
  // the string may stand with or without parentheses, which are then left null.
  auto* p = s.Make<_TOraclePartition_parameters_item>();
  p->PartitionToken = s.T(u"PARTITION");
  p->NameToken = s.words[s.next++];
  if (Parameters) {
    p->ParametersToken = s.T(u"PARAMETERS");
    if (Parens) p->LeftParenToken = s.T(u"(");
    p->ParametersStringToken = s.words[s.next++];
    if (Parens) p->RightParenToken = s.T(u")");
  }
  return p;
}

// Serves both the domain and the XML index clause, which name their fields alike. With no
// partitions the parentheses stay null and nothing after LOCAL is read.
template <class L>
L* Local(Script& s, int Partitions, bool FirstHasParameters) {
  auto* l = s.Make<L>();
  l->LocalToken = s.T(u"LOCAL");
  if (Partitions > 0) {
    l->LeftParenToken = s.T(u"(");
    bool first = true;
    l->Partitions = s.Separated(Partitions, [&] {
      // The flag reaches the first partition alone. In "(PARTITION p1 PARAMETERS ('a'), PARTITION
      // p2)" p1 reads its parameters, while p2 ends at its name and leaves ")" to be read below.
      auto* p = Partition(s, first && FirstHasParameters, true);
      first = false;
      return p;
    });
    l->RightParenToken = s.T(u")");
  }
  return l;
}

_TOracleParallel_clause* Parallel(Script& s, bool Degree) {
  auto* p = s.Make<_TOracleParallel_clause>();
  // Takes whatever word comes next, so the same builder serves PARALLEL and NOPARALLEL. The caller
  // must know that the word fits.
  p->ParallelToken = s.words[s.next++];
  if (Degree) p->DegreeToken = s.words[s.next++];
  return p;
}

// A template because the two index clauses are separate classes with the same parameter fields. It
// must run after any LOCAL and PARALLEL parts have been read, since those come first in the text.
template <class C>
void IndexParameters(Script& s, C* c) {
  c->ParametersToken = s.T(u"PARAMETERS");
  c->LeftParenToken = s.T(u"(");
  c->ParametersStringToken = s.words[s.next++];
  c->RightParenToken = s.T(u")");
}

// The spacing differs by node: a partition writes "PARAMETERS ('x')" with a blank before the
// parenthesis and "PARAMETERS'x'" without parentheses, while the index clause writes
// "PARAMETERS('y')".
TEST_F(OracleTableClausesTest, DomainAndXmlIndexTexts) {
  Check({
      {u"LOCAL", [](Script& s) { return Local<_TOracleLocal_domain_index_clause>(s, 0, false); },
       "LOCAL"},
      {u"PARTITION p1", [](Script& s) { return Partition(s, false, false); }, "PARTITION p1"},
      {u"PARTITION p1 PARAMETERS ('x')", [](Script& s) { return Partition(s, true, true); },
       "PARTITION p1 PARAMETERS ('x')"},
      {u"PARTITION p1 PARAMETERS 'x'", [](Script& s) { return Partition(s, true, false); },
       "PARTITION p1 PARAMETERS'x'"},
      {u"ctx PARAMETERS ('y')",
       [](Script& s) {
         auto* d = s.Make<_TOracleDomain_index_clause>();
         d->IndextypeNameToken = s.T(u"ctx");
         IndexParameters(s, d);
         return d;
       },
       "ctx PARAMETERS('y')"},
      // The second partition stands under the first.
      {u"ctx LOCAL (PARTITION p1 PARAMETERS ('a'), PARTITION p2) PARAMETERS ('b')",
       [](Script& s) {
         auto* d = s.Make<_TOracleDomain_index_clause>();
         d->IndextypeNameToken = s.T(u"ctx");
         // "ctx LOCAL(" is 10 characters long, so the second partition is expected after 10
         // blanks.
         d->LocalClause = Local<_TOracleLocal_domain_index_clause>(s, 2, true);
         IndexParameters(s, d);
         return d;
       },
       "ctx LOCAL(PARTITION p1 PARAMETERS ('a'),\n"
       "          PARTITION p2) PARAMETERS('b')"},
      {u"ctx PARALLEL 4 PARAMETERS ('b')",
       [](Script& s) {
         auto* d = s.Make<_TOracleDomain_index_clause>();
         d->IndextypeNameToken = s.T(u"ctx");
         d->ParallelClause = Parallel(s, true);
         IndexParameters(s, d);
         return d;
       },
       "ctx PARALLEL 4 PARAMETERS('b')"},
      {u"XDB . XMLINDEX LOCAL",
       [](Script& s) {
         // The source has blanks around the dot and the expected text has none: the name is put
         // together from its tokens, not copied from the source.
         auto* x = s.Make<_TOracleXMLIndex_clause>();
         x->SchemaToken = s.T(u"XDB");
         x->DotToken = s.T(u".");
         x->XmlIndexToken = s.T(u"XMLINDEX");
         x->LocalClause = Local<_TOraclelocal_XMLIndex_clause>(s, 0, false);
         return x;
       },
       "XDB.XMLINDEX LOCAL"},
      {u"XMLINDEX LOCAL (PARTITION p1, PARTITION p2) NOPARALLEL PARAMETERS ('z')",
       [](Script& s) {
         auto* x = s.Make<_TOracleXMLIndex_clause>();
         x->XmlIndexToken = s.T(u"XMLINDEX");
         // "XMLINDEX LOCAL(" is 15 characters long, which gives the 15 blanks before the second
         // partition.
         x->LocalClause = Local<_TOraclelocal_XMLIndex_clause>(s, 2, false);
         x->ParallelClause = Parallel(s, false);
         IndexParameters(s, x);
         return x;
       },
       "XMLINDEX LOCAL(PARTITION p1,\n"
       "               PARTITION p2) NOPARALLEL PARAMETERS('z')"},
  });
}

// ---- index-organized tables and the parallel clause -------------------------------------------

// [INCLUDING column] OVERFLOW [segment attributes of so many words a line].
_TOracleIndex_org_overflow_clause* Overflow(Script& s, bool Including,
                                            std::initializer_list<int> Segment = {}) {
  auto* o = s.Make<_TOracleIndex_org_overflow_clause>();
  if (Including) {
    o->IncludingToken = s.T(u"INCLUDING");
    o->IncludingColumnToken = s.words[s.next++];
  }
  o->OverflowToken = s.T(u"OVERFLOW");
  // Without word counts the field stays null, and the text ends at OVERFLOW with no blank after
  // it.
  if (Segment.size() > 0) o->SegmentAttributes = s.Text(Segment);
  return o;
}

// Looks at the next word and fills one of the three alternatives of the item. At least one word
// must be left.
_TOracleIndex_org_table_clause_item* IotItem(Script& s) {
  auto* item = s.Make<_TOracleIndex_org_table_clause_item>();
  const WideStringView word = s.words[s.next]->GetTokenText().View();
  if (word == u"PCTTHRESHOLD") {
    item->PctThresholdToken = s.T(u"PCTTHRESHOLD");
    item->PctThresholdValueToken = s.words[s.next++];
  } else if (word == u"MAPPING" || word == u"NOMAPPING") {
    auto* m = s.Make<_TOracleMapping_table_clause>();
    m->MappingToken = s.words[s.next++];
    // NOMAPPING stands alone; TABLE follows MAPPING and nothing else here.
    if (word == u"MAPPING") m->TableToken = s.T(u"TABLE");
    item->MappingTableClause = m;
  } else {
    // Also the way out for an unexpected word, which Overflow then reports through its check for
    // OVERFLOW.
    item->OverflowClause = Overflow(s, false);
  }
  return item;
}

TEST_F(OracleTableClausesTest, IndexOrganizedTableAndParallelTexts) {
  Check({
      {u"PARALLEL", [](Script& s) { return Parallel(s, false); }, "PARALLEL"},
      {u"PARALLEL 4", [](Script& s) { return Parallel(s, true); }, "PARALLEL 4"},
      {u"NOPARALLEL", [](Script& s) { return Parallel(s, false); }, "NOPARALLEL"},
      {u"MAPPING TABLE", [](Script& s) { return IotItem(s); }, "MAPPING TABLE"},
      {u"NOMAPPING", [](Script& s) { return IotItem(s); }, "NOMAPPING"},
      {u"PCTTHRESHOLD 20", [](Script& s) { return IotItem(s); }, "PCTTHRESHOLD 20"},
      {u"OVERFLOW", [](Script& s) { return IotItem(s); }, "OVERFLOW"},
      {u"INCLUDING c2 OVERFLOW", [](Script& s) { return Overflow(s, true); },
       "INCLUDING c2 OVERFLOW"},
      // The segment attributes' second line under their first character.
      {u"OVERFLOW TABLESPACE ts PCTFREE 10",
       [](Script& s) {
         // Two lines of two words. "OVERFLOW " takes 9 characters, so PCTFREE is expected after 9
         // blanks.
         return Overflow(s, false, {2, 2});
       },
       "OVERFLOW TABLESPACE ts\n"
       "         PCTFREE 10"},
      {u"PCTTHRESHOLD 20 MAPPING TABLE OVERFLOW",
       [](Script& s) {
         auto* c = s.Make<_TOracleIndex_org_table_clause>();
         auto* first = IotItem(s);
         auto* second = IotItem(s);
         // Each call consumes words, so the order of the calls must be the order of the source.
         // The named locals fix it for the first two, and a braced list is evaluated from left to
         // right.
         c->Items = s.List({first, second, IotItem(s)});
         return c;
       },
       "PCTTHRESHOLD 20\n"
       "MAPPING TABLE\n"
       "OVERFLOW"},
  });
}

TEST_F(OracleTableClausesTest, ParallelClauseWalksBetweenItsOwnVisits) {
  Script s(u"PARALLEL 4");
  // Both words have to lie between the brackets; a token visited before PreVisit or after
  // PostVisit would stand outside them.
  EXPECT_EQ(Walked(Parallel(s, true), true), "[_TOracleParallel_clause PARALLEL 4 ]");
}

// A text's tokens as the component gives them, with the first spacing
// derived, for a clause laid out by hand: no statement's layout reaches it.
class LaidOut {
 public:
  // Unlike Script this runs the whole parser over the text and then works on the parser's own
  // token list.
  explicit LaidOut(std::u16string_view text) {
    c.SqlText.SetText(text);
    c.Parse();
    TSourceTokenList& list = *c.GetSourceTokenList();
    for (int32_t i = 0; i < list.Count(); ++i) {
      // Done for blanks as well as for solid tokens, before the spacing is derived, so no token of
      // the list still points at a statement.
      list[i]->Statement = nullptr;
      if (IsSolidToken(list[i])) words.push_back(list[i]);
    }
    c.InitTokenSpacing();
  }
  // Counts solid tokens from zero without a bounds check: in "PCTTHRESHOLD 20 MAPPING TABLE
  // OVERFLOW" 2 is MAPPING and 4 is OVERFLOW.
  TSourceToken* operator[](size_t i) const { return words[i]; }
  // The node's tokens as laid out, without the blanks that end a line.
  std::string Rendered(TLz_Node* Node) {
    // The clause must have been laid out before this call; the output text read below is the
    // result of this rendering.
    Node->Render(ofSql, true, true, 0);
    std::string out;
    for (char ch : WideToUtf8(Node->GetOutputText())) {
      // At a CR the blanks collected before it are removed and the CR is dropped; the LF that
      // follows is then added as an ordinary character. The loop after this one does the same for
      // blanks at the very end.
      if (ch == '\r') {
        while (!out.empty() && out.back() == ' ') out.pop_back();
        continue;
      }
      out += ch;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }

  // Holds the token list that the pointers in words refer to, so those are valid as long as this
  // object is.
  TZelkorSqlParser c{DbVOracle};
  std::vector<TSourceToken*> words;
};

TEST_F(OracleTableClausesTest, IndexOrganizedItemsAreLaidOutOnLinesOfTheirOwn) {
  LaidOut p(u"PCTTHRESHOLD 20 MAPPING TABLE OVERFLOW");
  // Declared after p, so the nodes it owns are destroyed before the tokens they point at.
  TLzComponent owner;
  auto* pct = new _TOracleIndex_org_table_clause_item(&owner);
  pct->PctThresholdToken = p[0];
  pct->PctThresholdValueToken = p[1];
  auto* mapping = new _TOracleMapping_table_clause(&owner);
  mapping->MappingToken = p[2];
  mapping->TableToken = p[3];
  auto* mappingItem = new _TOracleIndex_org_table_clause_item(&owner);
  // One item holds one alternative: the threshold tokens, the mapping clause or the overflow
  // clause.
  mappingItem->MappingTableClause = mapping;
  auto* overflow = new _TOracleIndex_org_overflow_clause(&owner);
  overflow->OverflowToken = p[4];
  auto* overflowItem = new _TOracleIndex_org_table_clause_item(&owner);
  overflowItem->OverflowClause = overflow;
  auto* clause = new _TOracleIndex_org_table_clause(&owner);
  clause->Items = new TLz_List(&owner);
  // The order of the list is the order of the lines, and it has to match the order of the tokens
  // in the text.
  for (TLz_Node* item : {pct, mappingItem, overflowItem}) clause->Items->Add(item);
  // Laying out the clause is also what links the items to it; the parents checked next are set by
  // this call.
  clause->Layout(nullptr, false, 0, 0, nullptr, 0);
  for (TLz_Node* item : {pct, mappingItem, overflowItem})
    EXPECT_EQ(item->GetLayoutParent(), clause);
  // The first item too leaves the line of ORGANIZATION INDEX.
  EXPECT_EQ(p.Rendered(clause), "\nPCTTHRESHOLD 20\nMAPPING TABLE\nOVERFLOW");
}

TEST_F(OracleTableClausesTest, LogOptionLaysOutItsFirstSetClause) {
  LaidOut p(u"PCTFREE 5");
  TLzComponent owner;
  auto* physical = new Lines(&owner);
  // The tokens are assigned directly, since this test has no Script to hand them out.
  physical->lines = {{p[0], p[1]}};
  // Has no words of its own. What counts is whether the option lays it out, and its layout parent
  // shows that.
  auto* logging = new Lines(&owner);
  auto* option = new _TOracleCreatematerializedviewlog_option(&owner);
  option->PhysicalAttributes = physical;
  option->LoggingClause = logging;
  option->Layout(nullptr, false, 0, 0, nullptr, 0);
  EXPECT_EQ(physical->GetLayoutParent(), option);
  // With both clauses set, the physical attributes win and the logging clause is left untouched.
  EXPECT_EQ(logging->GetLayoutParent(), nullptr);
  // With the first clause gone, the second layout of the same option falls through to the logging
  // clause, which now gets its parent.
  option->PhysicalAttributes = nullptr;
  option->Layout(nullptr, false, 0, 0, nullptr, 0);
  EXPECT_EQ(logging->GetLayoutParent(), option);
}

// ---- external tables --------------------------------------------------------------------------

_TOracleDirectory_location* Location(Script& s) {
  auto* l = s.Make<_TOracleDirectory_location>();
  // A ":" one word ahead is what tells a directory name from a plain location string. The bounds
  // check comes first because a lone 'a.dat' has no word after it.
  if (s.next + 1 < s.words.size() && s.words[s.next + 1]->GetTokenText().View() == u":") {
    l->DirectoryNameToken = s.words[s.next++];
    l->ColonToken = s.T(u":");
  }
  l->LocationStringToken = s.words[s.next++];
  return l;
}

_TOracleOpaque_format_spec* Opaque(Script& s, int Count) {
  auto* o = s.Make<_TOracleOpaque_format_spec>();
  // Adds the words just as they come, parentheses and commas included. "FIELDS TERMINATED BY ','
  // (a, b)" therefore counts as 9.
  for (int i = 0; i < Count; ++i) o->RawTokens.Add(s.words[s.next++]);
  return o;
}

// DEFAULT DIRECTORY d [ACCESS PARAMETERS ( n raw words )] LOCATION ( n locations ).
_TOracleExternal_data_properties* DataProperties(Script& s, int RawWords, int Locations) {
  auto* d = s.Make<_TOracleExternal_data_properties>();
  d->DefaultToken = s.T(u"DEFAULT");
  d->DirectoryToken = s.T(u"DIRECTORY");
  d->DirectoryNameToken = s.words[s.next++];
  // Zero raw words means that the ACCESS PARAMETERS part is absent altogether, and its five fields
  // stay null.
  if (RawWords > 0) {
    d->AccessToken = s.T(u"ACCESS");
    d->ParametersToken = s.T(u"PARAMETERS");
    d->AccessLeftParenToken = s.T(u"(");
    d->OpaqueFormatSpec = Opaque(s, RawWords);
    d->AccessRightParenToken = s.T(u")");
  }
  d->LocationToken = s.T(u"LOCATION");
  d->LocationLeftParenToken = s.T(u"(");
  // The commas between locations become separators of the location nodes, and that is how they get
  // into the walk.
  d->Locations = s.Separated(Locations, [&] { return Location(s); });
  d->LocationRightParenToken = s.T(u")");
  return d;
}

_TOracleExternal_table_clause* ExternalTable(Script& s, bool Type, int Locations, bool Reject) {
  auto* e = s.Make<_TOracleExternal_table_clause>();
  e->LeftParenToken = s.T(u"(");
  if (Type) {
    e->TypeToken = s.T(u"TYPE");
    e->AccessDriverTypeToken = s.words[s.next++];
  }
  // Passes 0 for the raw words, so an external table built here has no ACCESS PARAMETERS part.
  e->DataProperties = DataProperties(s, 0, Locations);
  e->RightParenToken = s.T(u")");
  if (Reject) {
    e->RejectToken = s.T(u"REJECT");
    e->LimitToken = s.T(u"LIMIT");
    e->RejectLimitValueToken = s.words[s.next++];
  }
  return e;
}

// With TYPE the text goes on right after "(", without it a new line begins there. Inside the table
// clause the lines are moved in by one, so the second location follows 10 blanks, against 9 when
// the properties stand alone.
TEST_F(OracleTableClausesTest, ExternalTableTexts) {
  Check({
      {u"d1:'a.dat'", [](Script& s) { return Location(s); }, "d1:'a.dat'"},
      {u"'a.dat'", [](Script& s) { return Location(s); }, "'a.dat'"},
      {u"( DEFAULT DIRECTORY d LOCATION ('a.dat') )",
       [](Script& s) { return ExternalTable(s, false, 1, false); },
       "(\n"
       " DEFAULT DIRECTORY d\n"
       " LOCATION('a.dat')\n"
       ")"},
      {u"( TYPE oracle_loader DEFAULT DIRECTORY d LOCATION (d1:'a.dat', 'b.dat') ) REJECT LIMIT "
       u"UNLIMITED",
       [](Script& s) { return ExternalTable(s, true, 2, true); },
       "(TYPE oracle_loader\n"
       " DEFAULT DIRECTORY d\n"
       " LOCATION(d1:'a.dat',\n"
       "          'b.dat')\n"
       ")\n"
       "REJECT LIMIT UNLIMITED"},
      {u"DEFAULT DIRECTORY d LOCATION (d1:'a.dat', 'b.dat')",
       [](Script& s) { return DataProperties(s, 0, 2); },
       "DEFAULT DIRECTORY d\n"
       "LOCATION(d1:'a.dat',\n"
       "         'b.dat')"},
      {u"DEFAULT DIRECTORY d ACCESS PARAMETERS ( RECORDS DELIMITED BY NEWLINE ) LOCATION ('a')",
       [](Script& s) { return DataProperties(s, 4, 1); },
       "DEFAULT DIRECTORY d\n"
       "ACCESS PARAMETERS\n"
       "( RECORDS DELIMITED BY NEWLINE\n"
       ")\n"
       "LOCATION('a')"},
      // The raw tokens keep apart what stood apart and together what touched.
      {u"FIELDS TERMINATED BY ',' (a, b)", [](Script& s) { return Opaque(s, 9); },
       "FIELDS TERMINATED BY ',' (a, b)"},
  });
}

TEST_F(OracleTableClausesTest, OpaqueFormatHoldsAndVisitsExactlyItsTokens) {
  Script s(u"( RECORDS DELIMITED BY NEWLINE )");
  // Steps over the "(" so that the node starts at RECORDS. The closing ")" is left unread, and
  // neither parenthesis may appear in the walk below.
  s.T(u"(");
  _TOracleOpaque_format_spec* o = Opaque(s, 4);
  // Stops the test when the count is wrong, since the walk and the token check after it would then
  // mean little.
  ASSERT_EQ(o->RawTokens.Count(), 4);
  EXPECT_EQ(Walked(o, true), "[_TOracleOpaque_format_spec RECORDS DELIMITED BY NEWLINE ]");
  // Freeing the node frees its list, not the script's tokens.
  delete o;
  // Index 1 because "(" is word 0. Reading the text after the delete shows that the token is still
  // usable.
  EXPECT_EQ(WideToUtf8(WideString(s.words[1]->GetTokenText().View())), "RECORDS");
}

// A query as the grammar gives it: the raw query node of a parsed statement.
struct ParsedQuery : test::OracleGrammar {
  // The base class is constructed with the text before ok is initialized, so Parse already has its
  // input. A result of 0 counts as success.
  explicit ParsedQuery(std::u16string_view text) : OracleGrammar(text), ok(Parse() == 0) {}
  bool ok;
};

TEST_F(OracleTableClausesTest, UsingClobQueryIsWrittenAndWalkedBeforeAndAfterAnalyze) {
  // Declared before s, and so destroyed after it: the node built from s points into the parse tree
  // that this object holds.
  ParsedQuery query(u"SELECT a FROM t");
  ASSERT_TRUE(query.ok);
  Script s(u"DEFAULT DIRECTORY d ACCESS PARAMETERS USING CLOB LOCATION ('a')");
  auto* d = s.Make<_TOracleExternal_data_properties>();
  d->DefaultToken = s.T(u"DEFAULT");
  d->DirectoryToken = s.T(u"DIRECTORY");
  d->DirectoryNameToken = s.T(u"d");
  d->AccessToken = s.T(u"ACCESS");
  d->ParametersToken = s.T(u"PARAMETERS");
  d->UsingToken = s.T(u"USING");
  d->ClobToken = s.T(u"CLOB");
  // Borrowed from the parsed query. Its tokens come from another list than those of s, whose text
  // goes straight from CLOB to LOCATION, so the walks below are searched for a part and not
  // compared with AllWords.
  d->ClobQuery = query.statement.GetParseTreeRoot();
  d->LocationToken = s.T(u"LOCATION");
  d->LocationLeftParenToken = s.T(u"(");
  d->Locations = s.Separated(1, [&] { return Location(s); });
  d->LocationRightParenToken = s.T(u")");
  // Before Analyze the raw query node stands in the text and the walk, all
  // of it as written.
  EXPECT_EQ(d->ClobStatement, nullptr);
  EXPECT_EQ(Shown(d->GetPrettyText()),
            "DEFAULT DIRECTORY d\n"
            "ACCESS PARAMETERS\n"
            "USING CLOB SELECT a FROM t\n"
            "LOCATION('a')");
  // The bracket right after CLOB shows that the query is walked as a node of its own class, in its
  // place between CLOB and LOCATION.
  EXPECT_NE(Walked(d, true).find("CLOB [TLz_SelectStmt SELECT"), std::string::npos)
      << Walked(d, true);
  // The last token is still the ")" of this clause, although the walk has passed through tokens of
  // another list on the way.
  EXPECT_EQ(d->EndToken(), d->LocationRightParenToken);
  EXPECT_EQ(test::XmlChecker::FragmentError(d->GetAsXml()), "");

  // Analyze makes the query's statement, a second one replaces it; the
  // statement's lines continue under its first character.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(d->Analyze(&query.statement), 0);
    // Stops the test on null, because the next line goes through the pointer.
    ASSERT_NE(d->ClobStatement, nullptr);
    // The statement is built on the same query node and not on a copy of it.
    EXPECT_EQ(d->ClobStatement->GetParseTreeRoot(), d->ClobQuery);
    // Now the query shows in the statement's formatted form, with changed keyword case. "USING
    // CLOB " is 11 characters long, so From follows 11 blanks.
    EXPECT_EQ(Shown(d->GetPrettyText()),
              "DEFAULT DIRECTORY d\n"
              "ACCESS PARAMETERS\n"
              "USING CLOB Select a\n"
              "           From t\n"
              "LOCATION('a')");
    const std::string walked = Walked(d, true);
    EXPECT_NE(walked.find("CLOB [TSelectSqlStatement"), std::string::npos) << walked;
    // The statement takes the place of the raw node in the walk; if both were visited, the words
    // of the query would appear twice.
    EXPECT_EQ(walked.find("TLz_SelectStmt"), std::string::npos) << walked;
    EXPECT_EQ(test::XmlChecker::FragmentError(d->GetAsXml()), "");
  }
  // Freeing the node frees the statement it made (the sanitizers see a leak).
  delete d;
}

TEST_F(OracleTableClausesTest, AnalyzeWithoutQueryMakesNothing) {
  Script s(u"DEFAULT DIRECTORY d LOCATION ('a')");
  _TOracleExternal_data_properties* d = DataProperties(s, 0, 1);
  // Null is accepted here: with no query set the result is 0 and no statement is made.
  EXPECT_EQ(d->Analyze(nullptr), 0);
  EXPECT_EQ(d->ClobStatement, nullptr);
  EXPECT_EQ(Shown(d->GetPrettyText()), "DEFAULT DIRECTORY d\nLOCATION('a')");
}

// ---- view aliases, ENABLE / DISABLE, index attributes --------------------------------------

_TOracleCascade_keepdropIndex* Cascade(Script& s) {
  auto* c = s.Make<_TOracleCascade_keepdropIndex>();
  // Accepts its four words in any combination and stops at the first other word without consuming
  // it, so the caller can go on from there.
  while (s.next < s.words.size()) {
    TSourceToken* word = s.words[s.next];
    const WideStringView text = word->GetTokenText().View();
    if (text == u"CASCADE") {
      c->CascadeToken = word;
    } else if (text == u"KEEP") {
      c->KeepToken = word;
    } else if (text == u"DROP") {
      c->DropToken = word;
    } else if (text == u"INDEX") {
      c->IndexToken = word;
    } else {
      break;
    }
    // Reached when a word was stored; the break above skips it.
    ++s.next;
  }
  return c;
}

// One ENABLE / DISABLE item; the USING INDEX and EXCEPTIONS INTO clauses
// stand as words of their own lines.
_TOracleEnable_disable_clause_item* EnableItem(Script& s) {
  auto* e = s.Make<_TOracleEnable_disable_clause_item>();
  // Either ENABLE or DISABLE; the token's own text tells which.
  e->EnableToken = s.words[s.next++];
  // Reads parts until the words end or one of them fits no branch. In "ENABLE TABLE LOCK DISABLE
  // ALL TRIGGERS" the first item ends at DISABLE, which then begins the second.
  for (bool more = true; more && s.next < s.words.size();) {
    const WideStringView word = s.words[s.next]->GetTokenText().View();
    if (word == u"TABLE") {
      e->TableToken = s.T(u"TABLE");
      e->LockToken = s.T(u"LOCK");
    } else if (word == u"ALL") {
      e->AllToken = s.T(u"ALL");
      e->TriggersToken = s.T(u"TRIGGERS");
    } else if (word == u"VALIDATE" || word == u"NOVALIDATE") {
      e->ValidateToken = s.words[s.next++];
    } else if (word == u"UNIQUE") {
      e->UniqueToken = s.T(u"UNIQUE");
      e->LeftParenToken = s.T(u"(");
      // Reads exactly two columns, so a source for this branch has to name two.
      e->Columns = s.Names(2);
      e->RightParenToken = s.T(u")");
    } else if (word == u"PRIMARY") {
      e->PrimaryToken = s.T(u"PRIMARY");
      e->KeyToken = s.T(u"KEY");
    } else if (word == u"CONSTRAINT") {
      e->ConstraintToken = s.T(u"CONSTRAINT");
      e->ConstraintNameToken = s.words[s.next++];
    } else if (word == u"USING") {
      // Takes the two words USING INDEX and nothing more; index properties after them would not be
      // read.
      e->UsingIndexClause = s.Text({2});
    } else if (word == u"EXCEPTIONS") {
      e->ExceptionsClause = s.Text({3});
    } else if (word == u"CASCADE") {
      e->CascadeClause = Cascade(s);
    } else {
      more = false;
    }
  }
  return e;
}

// CASCADE without KEEP or DROP is expected with a blank after it, also at the end of a longer
// item. The columns of UNIQUE are joined by a comma alone, in the plain and in the formatted text.
TEST_F(OracleTableClausesTest, ViewAliasEnableDisableAndIndexAttributeTexts) {
  Check({
      {u"CASCADE", [](Script& s) { return Cascade(s); }, "CASCADE "},
      {u"CASCADE KEEP INDEX", [](Script& s) { return Cascade(s); }, "CASCADE KEEP INDEX"},
      {u"DROP INDEX", [](Script& s) { return Cascade(s); }, "DROP INDEX"},
      {u"ENABLE TABLE LOCK", [](Script& s) { return EnableItem(s); }, "ENABLE TABLE LOCK"},
      {u"DISABLE ALL TRIGGERS", [](Script& s) { return EnableItem(s); }, "DISABLE ALL TRIGGERS"},
      {u"ENABLE NOVALIDATE UNIQUE (a, b)", [](Script& s) { return EnableItem(s); },
       "ENABLE NOVALIDATE UNIQUE (a,b)"},
      {u"DISABLE CONSTRAINT pk1 CASCADE", [](Script& s) { return EnableItem(s); },
       "DISABLE CONSTRAINT pk1\nCASCADE "},
      {u"ENABLE PRIMARY KEY USING INDEX EXCEPTIONS INTO t", [](Script& s) { return EnableItem(s); },
       "ENABLE PRIMARY KEY\n"
       "USING INDEX\n"
       "EXCEPTIONS INTO t"},
      {u"ENABLE TABLE LOCK DISABLE ALL TRIGGERS",
       [](Script& s) {
         auto* c = s.Make<_TOracleEnable_disable_clause>();
         auto* first = EnableItem(s);
         // The first item is read in a statement of its own, so the second call begins at DISABLE.
         c->Items = s.List({first, EnableItem(s)});
         return c;
       },
       "ENABLE TABLE LOCK\nDISABLE ALL TRIGGERS"},
      {u"(a, b, c)",
       [](Script& s) {
         auto* v = s.Make<_TOracleViewAliasClause>();
         v->LeftParenToken = s.T(u"(");
         // The items are nodes here, so each comma is kept by the alias after it; the text still
         // puts it at the end of the line before.
         v->Items = s.Separated(3, [&] {
           auto* item = s.Make<_TOracleViewAliasItem>();
           item->AliasToken = s.words[s.next++];
           return item;
         });
         v->RightParenToken = s.T(u")");
         return v;
       },
       "(a,\n"
       " b,\n"
       " c)"},
      {u"a NOT NULL UNIQUE",
       [](Script& s) {
         auto* item = s.Make<_TOracleViewAliasItem>();
         item->AliasToken = s.T(u"a");
         auto* notNull = s.Text({2});
         // Two constraints of two words and one word; they follow the alias on the same line, one
         // blank apart.
         item->Constraints = s.List({notNull, s.Text({1})});
         return item;
       },
       "a NOT NULL UNIQUE"},
      {u"CONSTRAINT pk PRIMARY KEY",
       [](Script& s) {
         auto* item = s.Make<_TOracleViewAliasItem>();
         // An out-of-line constraint stands in an item without an alias, so the text starts with
         // the constraint itself.
         item->OutOfLineConstraint = s.Text({4});
         return item;
       },
       "CONSTRAINT pk PRIMARY KEY"},
      {u"PCTFREE 10 NOSORT",
       [](Script& s) {
         auto* a = s.Make<_TOracleIndexAttributes>();
         auto* first = s.Text({2});
         a->Items = s.List({first, s.Text({1})});
         return a;
       },
       "PCTFREE 10\nNOSORT"},
  });
}

// The alias clause's Analyze reaches the inline and the out-of-line
// constraints of its items; here a collation clause, whose analysis marks
// its name, stands for any constraint.
TEST_F(OracleTableClausesTest, ViewAliasAnalyzeReachesEveryConstraint) {
  Script s(u"( a NOT NULL c1 , c2 )");
  // The name token is passed in already read: the helper consumes no words, and the calls below
  // decide the order of reading.
  auto collation = [&](TSourceToken* Name) {
    auto* c = s.Make<TLzConstraint>();
    c->ConstraintKind = 16;
    c->CollationNameToken = Name;
    return c;
  };
  auto* v = s.Make<_TOracleViewAliasClause>();
  v->LeftParenToken = s.T(u"(");
  auto* inlineItem = s.Make<_TOracleViewAliasItem>();
  inlineItem->AliasToken = s.T(u"a");
  // Not a constraint of the model: the analysis passes it by.
  auto* notNull = s.Text({2});
  // Read after the two words of NOT NULL, as the text has it, and kept in a variable for the
  // checks at the end.
  TSourceToken* c1 = s.T(u"c1");
  inlineItem->Constraints = s.List({notNull, collation(c1)});
  auto* outOfLine = s.Make<_TOracleViewAliasItem>();
  // The items are not built by Separated in this test, so the comma has to be attached by hand.
  outOfLine->SetSeparatorToken(s.T(u","));
  TSourceToken* c2 = s.T(u"c2");
  outOfLine->OutOfLineConstraint = collation(c2);
  v->Items = s.List({inlineItem, outOfLine});
  v->RightParenToken = s.T(u")");

  EXPECT_EQ(v->Analyze(nullptr), 0);
  // Makes sure that the mark is not there beforehand and that a call without a statement does not
  // set it. The checks after the second call therefore show the effect of that call.
  EXPECT_NE(c1->DbObjType, dotField);
  TCustomSqlStatement statement(DbVOracle);
  EXPECT_EQ(v->Analyze(&statement), 0);
  EXPECT_EQ(c1->DbObjType, dotField);
  EXPECT_EQ(c2->DbObjType, dotField);
}

// ---- materialized views -----------------------------------------------------------------------

// One refresh option read from the next words; START WITH and NEXT take the
// expression's lines as given.
_TOracleCreate_mv_refresh_option* RefreshOption(Script& s, std::initializer_list<int> Expr = {1}) {
  // Reads one option and leaves the fields of the other kinds null. A word that fits no branch is
  // not consumed, and the option stays empty.
  auto* o = s.Make<_TOracleCreate_mv_refresh_option>();
  const WideStringView word = s.words[s.next]->GetTokenText().View();
  if (word == u"FAST") {
    o->FastToken = s.T(u"FAST");
  } else if (word == u"COMPLETE") {
    o->CompleteToken = s.T(u"COMPLETE");
  } else if (word == u"FORCE") {
    o->ForceToken = s.T(u"FORCE");
  } else if (word == u"ON") {
    o->OnToken = s.T(u"ON");
    // ON is followed by DEMAND or COMMIT; anything else is reported by the check for COMMIT.
    if (s.words[s.next]->GetTokenText().View() == u"DEMAND") {
      o->DemandToken = s.T(u"DEMAND");
    } else {
      o->CommitToken = s.T(u"COMMIT");
    }
  } else if (word == u"START") {
    o->StartToken = s.T(u"START");
    // The same field also serves the WITH PRIMARY KEY and WITH ROWID forms below. What tells START
    // WITH apart is that StartToken is set.
    o->WithToken = s.T(u"WITH");
    o->StartWithExpression = s.Text(Expr);
  } else if (word == u"NEXT") {
    o->NextToken = s.T(u"NEXT");
    o->NextExpression = s.Text(Expr);
  } else if (word == u"WITH") {
    o->WithToken = s.T(u"WITH");
    if (s.words[s.next]->GetTokenText().View() == u"PRIMARY") {
      o->PrimaryToken = s.T(u"PRIMARY");
      o->KeyToken = s.T(u"KEY");
    } else {
      o->RowidToken = s.T(u"ROWID");
    }
  } else if (word == u"USING") {
    // This form takes all remaining words as its items, so it can stand only as the last option of
    // a source.
    o->UsingToken = s.T(u"USING");
    auto* item = s.Make<TLz_DummyNode>();
    std::vector<TLzVisitedAbs*> slots;
    while (s.next < s.words.size()) slots.push_back(s.words[s.next++]);
    // SetSlots takes eight items, so the unused ones are filled with null: DEFAULT ROLLBACK
    // SEGMENT fills three slots and leaves five null. Words beyond the eighth would be cut off
    // here.
    slots.resize(8, nullptr);
    item->SetSlots(slots[0], slots[1], slots[2], slots[3], slots[4], slots[5], slots[6], slots[7]);
    o->RollbackItems = s.List({item});
  }
  return o;
}

_TOracleCreate_mv_refresh* Refresh(Script& s, int Options, std::initializer_list<int> Expr = {1}) {
  auto* r = s.Make<_TOracleCreate_mv_refresh>();
  if (s.words[s.next]->GetTokenText().View() == u"NEVER") r->NeverToken = s.T(u"NEVER");
  r->RefreshToken = s.T(u"REFRESH");
  // With no options the list stays null instead of empty. The text expected for that case ends in
  // a blank after REFRESH.
  if (Options > 0) {
    r->RefreshOptions = s.Make<TLz_List>();
    // The same line counts go to each option, and those without an expression ignore them.
    for (int i = 0; i < Options; ++i) r->RefreshOptions->Add(RefreshOption(s, Expr));
  }
  return r;
}

_TOracleCreatematerializedviewlog_withoption* WithOption(Script& s) {
  auto* w = s.Make<_TOracleCreatematerializedviewlog_withoption>();
  // The comma is a field of the option itself and is written in front of its text, as in ",
  // ROWID"; it is not kept as a list separator.
  if (s.words[s.next]->GetTokenText().View() == u",") w->LeadingCommaToken = s.T(u",");
  const WideStringView word = s.words[s.next]->GetTokenText().View();
  if (word == u"OBJECT") {
    w->ObjectToken = s.T(u"OBJECT");
    w->IdToken = s.T(u"ID");
  } else if (word == u"PRIMARY") {
    w->PrimaryToken = s.T(u"PRIMARY");
    w->KeyToken = s.T(u"KEY");
  } else if (word == u"ROWID") {
    w->RowidToken = s.T(u"ROWID");
  } else if (word == u"SEQUENCE") {
    w->SequenceToken = s.T(u"SEQUENCE");
  } else {
    // Any other word leads here and is expected to open a list of exactly two columns.
    w->LeftParenToken = s.T(u"(");
    w->Columns = s.Names(2);
    w->RightParenToken = s.T(u")");
  }
  return w;
}

TEST_F(OracleTableClausesTest, MaterializedViewRefreshAndLogTexts) {
  Check({
      {u"NEVER REFRESH", [](Script& s) { return Refresh(s, 0); }, "NEVER REFRESH "},
      {u"REFRESH FAST ON DEMAND", [](Script& s) { return Refresh(s, 2); },
       "REFRESH FAST ON DEMAND"},
      {u"REFRESH COMPLETE WITH ROWID", [](Script& s) { return Refresh(s, 2); },
       "REFRESH COMPLETE WITH ROWID"},
      {u"REFRESH FORCE ON COMMIT NEXT x", [](Script& s) { return Refresh(s, 3); },
       "REFRESH FORCE ON COMMIT NEXT x"},
      // The options' later lines under the first option.
      {u"REFRESH FAST START WITH x + y",
       [](Script& s) {
         // The expression is "x" on one line and "+ y" on the next. "REFRESH " is 8 characters
         // long, so "+ y" follows 8 blanks, under FAST and not under x.
         return Refresh(s, 2, {1, 2});
       },
       "REFRESH FAST START WITH x\n"
       "        + y"},
      {u"WITH PRIMARY KEY", [](Script& s) { return RefreshOption(s); }, "WITH PRIMARY KEY"},
      {u"USING DEFAULT ROLLBACK SEGMENT", [](Script& s) { return RefreshOption(s); },
       "USING DEFAULT ROLLBACK SEGMENT"},
      {u"USING ENFORCED CONSTRAINTS", [](Script& s) { return RefreshOption(s); },
       "USING ENFORCED CONSTRAINTS"},
      {u"TABLESPACE ts",
       [](Script& s) {
         auto* o = s.Make<_TOracleCreatematerializedviewlog_option>();
         o->TablespaceToken = s.T(u"TABLESPACE");
         o->TablespaceNameToken = s.T(u"ts");
         return o;
       },
       "TABLESPACE ts"},
      {u"NOCACHE",
       [](Script& s) {
         auto* o = s.Make<_TOracleCreatematerializedviewlog_option>();
         // One field holds either keyword; the token's text says whether it is CACHE or NOCACHE.
         o->CacheToken = s.T(u"NOCACHE");
         return o;
       },
       "NOCACHE"},
      {u"PCTFREE 5",
       [](Script& s) {
         auto* o = s.Make<_TOracleCreatematerializedviewlog_option>();
         o->PhysicalAttributes = s.Text({2});
         return o;
       },
       "PCTFREE 5"},
      {u"PRIMARY KEY", [](Script& s) { return WithOption(s); }, "PRIMARY KEY"},
      {u", ROWID", [](Script& s) { return WithOption(s); }, ", ROWID"},
      {u", OBJECT ID", [](Script& s) { return WithOption(s); }, ", OBJECT ID"},
      {u"(a, b)", [](Script& s) { return WithOption(s); }, "(a,b)"},
  });
}

TEST_F(OracleTableClausesTest, RollbackItemsAreWalkedByTheirWords) {
  Script s(u"USING DEFAULT ROLLBACK SEGMENT");
  // The items sit in a node of their own between the words. The five null slots leave no mark in
  // the walk.
  EXPECT_EQ(Walked(RefreshOption(s), true),
            "[_TOracleCreate_mv_refresh_option USING [TLz_DummyNode DEFAULT ROLLBACK SEGMENT ] ]");
}

// An option list holding a node of another class: its text fails, and so
// does its walk, which ends there while the walk around it goes on.
TEST_F(OracleTableClausesTest, AWrongRefreshOptionFailsOnlyThatWalk) {
  Script s(u"REFRESH FAST PARALLEL COMPLETE NOPARALLEL");
  auto* r = s.Make<_TOracleCreate_mv_refresh>();
  r->RefreshToken = s.T(u"REFRESH");
  auto* fast = RefreshOption(s);
  // A parallel clause stands here for the wrong class; any node that is not a refresh option would
  // do for this test.
  auto* wrong = Parallel(s, false);
  r->RefreshOptions = s.List({fast, wrong, RefreshOption(s)});
  // The surrounding node has a second item after the failing one, which shows whether the outer
  // walk continues.
  auto* outer = s.Make<_TOracleIndexAttributes>();
  outer->Items = s.List({r, Parallel(s, false)});
  EXPECT_THROW(r->GetPrettyText(), EInvalidCast);
  Recorder v(true);
  // The failure stays inside the walk of the refresh clause and does not reach the caller, unlike
  // the one from GetPrettyText above.
  EXPECT_NO_THROW(outer->Iterate(&v));
  // PARALLEL and COMPLETE are missing, and the refresh clause has no closing bracket because its
  // PostVisit is not reached. The last "]" belongs to the outer node.
  EXPECT_EQ(v.text,
            "[_TOracleIndexAttributes [_TOracleCreate_mv_refresh REFRESH "
            "[_TOracleCreate_mv_refresh_option FAST ] "
            "[_TOracleParallel_clause NOPARALLEL ] ]");
  // The depth is back at zero even though one node was left without its PostVisit.
  EXPECT_EQ(v.Depth, 0);
}

// ---- table properties and LOB storage ---------------------------------------------------------

_TOracleLob_parameters_item* LobParameter(Script& s) {
  // Sets Kind along with the matching tokens. Both are needed, because a parameter whose kind is
  // not set writes and walks nothing.
  auto* p = s.Make<_TOracleLob_parameters_item>();
  const WideStringView word = s.words[s.next]->GetTokenText().View();
  if (word == u"ENABLE" || word == u"DISABLE") {
    if (word == u"ENABLE") {
      p->Kind = lpkEnableStorageInRow;
      p->EnableToken = s.T(u"ENABLE");
    } else {
      p->Kind = lpkDisableStorageInRow;
      p->DisableToken = s.T(u"DISABLE");
    }
    // These three words follow ENABLE and DISABLE alike, so they are read once for both.
    p->StorageToken = s.T(u"STORAGE");
    p->InToken = s.T(u"IN");
    p->RowToken = s.T(u"ROW");
  } else if (word == u"CHUNK") {
    p->Kind = lpkChunk;
    p->ChunkToken = s.T(u"CHUNK");
    p->ChunkValueToken = s.words[s.next++];
  } else if (word == u"PCTVERSION") {
    p->Kind = lpkPctversion;
    p->PctversionToken = s.T(u"PCTVERSION");
    p->PctversionValueToken = s.words[s.next++];
  } else if (word == u"FREEPOOLS") {
    p->Kind = lpkFreepools;
    p->FreepoolsToken = s.T(u"FREEPOOLS");
    p->FreepoolsValueToken = s.words[s.next++];
  } else if (word == u"NOCACHE") {
    p->Kind = lpkNocache;
    p->NocacheToken = s.T(u"NOCACHE");
  } else {
    // The last branch expects CACHE, and T reports any other word.
    p->Kind = lpkCache;
    p->CacheToken = s.T(u"CACHE");
  }
  return p;
}

// [TABLESPACE name] LOB parameters up to ")" or the end.
_TOracleLob_Storage_parameters_item* StorageParameters(Script& s) {
  auto* p = s.Make<_TOracleLob_Storage_parameters_item>();
  if (s.words[s.next]->GetTokenText().View() == u"TABLESPACE") {
    p->TablespaceToken = s.T(u"TABLESPACE");
    p->TablespaceNameToken = s.words[s.next++];
  }
  // The ")" is left for LobStorage, which reads it as its own token. The check for the end comes
  // first so that a source without parentheses works too.
  while (s.next < s.words.size() && s.words[s.next]->GetTokenText().View() != u")") {
    // Created at the first parameter, so the list stays null when just a tablespace is given.
    if (p->LobParameters == nullptr) p->LobParameters = s.Make<TLz_List>();
    p->LobParameters->Add(LobParameter(s));
  }
  return p;
}

_TOracleLob_storage_clause* LobStorage(Script& s, int Items) {
  auto* l = s.Make<_TOracleLob_storage_clause>();
  l->LobToken = s.T(u"LOB");
  l->LeftParenToken = s.T(u"(");
  l->LobItems = s.Names(Items);
  l->RightParenToken = s.T(u")");
  l->StoreToken = s.T(u"STORE");
  l->AsToken = s.T(u"AS");
  // The segment name is optional. "(" means that the parameters follow at once, and LOB begins the
  // next clause, so neither may be taken for a name.
  if (s.next < s.words.size() && s.words[s.next]->GetTokenText().View() != u"(" &&
      s.words[s.next]->GetTokenText().View() != u"LOB")
    l->LobSegmentNameToken = s.words[s.next++];
  // Without a parenthesis the parameter fields stay null, as in "LOB (c1, c2) STORE AS seg".
  if (s.next < s.words.size() && s.words[s.next]->GetTokenText().View() == u"(") {
    l->ParamsLeftParenToken = s.T(u"(");
    l->StorageParameters = StorageParameters(s);
    l->ParamsRightParenToken = s.T(u")");
  }
  return l;
}

// The LOB clause joins its columns with "," in the plain text and with ", " in the formatted one.
// Its second parenthesis touches a segment name but stands a blank apart from AS.
TEST_F(OracleTableClausesTest, TablePropertiesAndLobStorageTexts) {
  Check({
      {u"CACHE",
       [](Script& s) {
         auto* t = s.Make<_TOracleCreate_table_properties>();
         t->CacheToken = s.T(u"CACHE");
         return t;
       },
       "CACHE"},
      {u"PARALLEL 2",
       [](Script& s) {
         auto* t = s.Make<_TOracleCreate_table_properties>();
         t->ParallelClause = Parallel(s, true);
         return t;
       },
       "PARALLEL 2"},
      // A comment stays out of the plain text of a token and in its
      // formatted text.
      {u"/* c */ CACHE",
       [](Script& s) {
         auto* t = s.Make<_TOracleCreate_table_properties>();
         t->CacheToken = s.T(u"CACHE");
         return t;
       },
       "CACHE", "/* c */\nCACHE"},
      {u"/* c */ PARALLEL",
       [](Script& s) {
         auto* t = s.Make<_TOracleCreate_table_properties>();
         // Here the comment is expected in both texts: the parallel clause is a node, and its part
         // of the plain text carries the comment too, unlike the CACHE token above.
         t->ParallelClause = Parallel(s, false);
         return t;
       },
       "/* c */\nPARALLEL"},
      {u"ENABLE STORAGE IN ROW", [](Script& s) { return LobParameter(s); },
       "ENABLE STORAGE IN ROW"},
      {u"DISABLE STORAGE IN ROW", [](Script& s) { return LobParameter(s); },
       "DISABLE STORAGE IN ROW"},
      {u"CHUNK 8192", [](Script& s) { return LobParameter(s); }, "CHUNK 8192"},
      {u"PCTVERSION 10", [](Script& s) { return LobParameter(s); }, "PCTVERSION 10"},
      {u"FREEPOOLS 2", [](Script& s) { return LobParameter(s); }, "FREEPOOLS 2"},
      {u"NOCACHE", [](Script& s) { return LobParameter(s); }, "NOCACHE"},
      {u"TABLESPACE ts CHUNK 8192 NOCACHE", [](Script& s) { return StorageParameters(s); },
       "TABLESPACE ts CHUNK 8192 NOCACHE"},
      {u"CHUNK 8192", [](Script& s) { return StorageParameters(s); }, "CHUNK 8192"},
      {u"TABLESPACE ts STORAGE ( INITIAL 1 )",
       [](Script& s) {
         auto* p = s.Make<_TOracleLob_Storage_parameters_item>();
         p->TablespaceToken = s.T(u"TABLESPACE");
         p->TablespaceNameToken = s.T(u"ts");
         // Five words: STORAGE, both parentheses, INITIAL and 1.
         p->StorageClause = s.Text({5});
         return p;
       },
       "TABLESPACE ts STORAGE ( INITIAL 1 )"},
      {u"LOB (c1, c2) STORE AS seg (TABLESPACE ts)", [](Script& s) { return LobStorage(s, 2); },
       "LOB(c1,c2) STORE AS seg(TABLESPACE ts)", "LOB(c1, c2) STORE AS seg(TABLESPACE ts)"},
      {u"LOB (c1) STORE AS (CHUNK 8192)", [](Script& s) { return LobStorage(s, 1); },
       "LOB(c1) STORE AS (CHUNK 8192)"},
      {u"LOB (c1, c2) STORE AS seg", [](Script& s) { return LobStorage(s, 2); },
       "LOB(c1,c2) STORE AS seg", "LOB(c1, c2) STORE AS seg"},
      {u"LOB (a) STORE AS s1 LOB (b) STORE AS s2",
       [](Script& s) {
         auto* t = s.Make<_TOracleCreate_table_properties>();
         auto column = [&] {
           auto* c = s.Make<_TOraclecolumn_properties>();
           // The kind selects what the node writes and walks; with the clause set but no kind it
           // would stay silent.
           c->Kind = kColumnPropertyLobStorage;
           c->LobStorageClause = LobStorage(s, 1);
           return c;
         };
         auto* first = column();
         // The two clauses are read one after the other, and the check for LOB in LobStorage keeps
         // the first from running into the second.
         t->ColumnProperties = s.List({first, column()});
         return t;
       },
       "LOB(a) STORE AS s1 LOB(b) STORE AS s2"},
  });
}

// The keyword case reaches the formatted texts; the text-only members
// write their tokens as they stand.
TEST_F(OracleTableClausesTest, KeywordCaseReachesFormattedTextsOnly) {
  // Changes the shared options; the fixture's TearDown puts the defaults back.
  FmtOpt()->SetKeywordCase(kCaseLower);
  Script s(u"CHUNK 8192 PARALLEL 4");
  auto* chunk = LobParameter(s);
  auto* parallel = Parallel(s, true);
  // LobParameter's plain text keeps CHUNK in upper case although lower case is now set, while the
  // formatted text of the parallel clause on the next line follows the option.
  EXPECT_EQ(Shown(chunk->GetAsText()), "CHUNK 8192");
  EXPECT_EQ(Shown(parallel->GetPrettyText()), "parallel 4");
}

// A kind the grammar never sets writes and walks nothing.
TEST_F(OracleTableClausesTest, UnknownKindsWriteNothing) {
  Script s(u"LOB (a) STORE AS s1");
  auto* lob = s.Make<_TOracleLob_parameters_item>();
  auto* column = s.Make<_TOraclecolumn_properties>();
  // The clause is filled in and would have a text, which shows that the missing kind is what
  // silences the node.
  column->LobStorageClause = LobStorage(s, 1);
  // The list type is spelled out because the two pointers have different classes, and a braced
  // list of them has no type that could be deduced.
  for (TLz_Node* node : std::initializer_list<TLz_Node*>{lob, column}) {
    EXPECT_EQ(Shown(node->GetAsText()), "");
    EXPECT_EQ(Walked(node), "");
  }
}

}  // namespace oracletableclauses_test
}  // namespace lz
