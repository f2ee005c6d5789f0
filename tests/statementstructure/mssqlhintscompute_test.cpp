// SQL Server table hints and COMPUTE over hand-built trees: the hint texts a
// table writes back, the index names hints record, t (nolock) as the grammar
// builds it, and the COMPUTE texts, walk and analysis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"
#include "support/exprtree.h"

namespace lz {
namespace mssqlhintscompute_test {

using test::ExprTree;
using test::TokenTextCollector;

// Narrows each UTF-16 unit to one char, with no conversion to UTF-8. That holds for ASCII alone,
// so the texts compared through it must stay ASCII.
std::string N(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// Collects the token texts a visitor meets, joined by blanks, so the result shows the order of the
// walk whatever spacing the written text has: the text "INDEX (ix_a,ix_b )" walks as "INDEX ( ix_a
// , ix_b )".
std::string Walk(TLzVisitedAbs* obj) {
  TokenTextCollector c;
  obj->Iterate(&c);
  return N(c.texts);
}

// A statement gathers index names as tables are built for it, so each case takes a fixture of its
// own; a shared one would carry the names of one case into the next. The tree is declared before
// the statement and so outlives it.
struct Fixture {
  ExprTree tree;
  TSelectSqlStatement stmt{DbVMssql};

  TSourceToken* T(std::u16string_view text) { return tree.Token(text); }

  // A one-word hint sets HintToken alone and leaves the INDEX members unset, unlike the two
  // builders below.
  _TMssqlTableHintItem* Hint(std::u16string_view word) {
    auto* h = tree.Node<_TMssqlTableHintItem>();
    h->HintToken = T(word);
    return h;
  }
  // INDEX ( names ), each name after the first with its comma.
  _TMssqlTableHintItem* IndexList(std::initializer_list<std::u16string_view> names) {
    auto* h = tree.Node<_TMssqlTableHintItem>();
    h->IndexToken = T(u"INDEX");
    h->LeftParenToken = T(u"(");
    h->IndexList = tree.List();
    for (auto name : names) {
      TLzCustomExpression* e = tree.Col(name);
      // Count() is read before the name is added, so the first name gets no comma; for ix_a, ix_b
      // the comma sits on ix_b.
      if (h->IndexList->Count() > 0) e->SetSeparatorToken(T(u","));
      h->IndexList->Add(e);
    }
    h->RightParenToken = T(u")");
    return h;
  }
  // INDEX = value, or INDEX value without Equals.
  _TMssqlTableHintItem* IndexValue(std::u16string_view value, bool Equals,
                                   int32_t Code = kTcIdentifier) {
    auto* h = tree.Node<_TMssqlTableHintItem>();
    h->IndexToken = T(u"INDEX");
    // The equals sign matters beyond the text: "INDEX = ix_a" records ix_a as an index name,
    // "INDEX ix_a" records nothing.
    if (Equals) h->EqualsToken = T(u"=");
    h->IndexValueToken = T(value);
    // The code tells a name from a number. With the default, "INDEX = ix_a" records ix_a; with
    // 263, "INDEX = 2" keeps its text but records nothing.
    h->IndexValueToken->TokenCode = Code;
    return h;
  }
  // t WITH ( hints ) or t ( hints ): the hints after the first with a comma
  // unless Commas is false. Keyword tokens of the reference: "(", ")", WITH.
  TLz_TableRef* Ref(std::vector<TLz_Node*> hints, bool With, bool Commas = true) {
    auto* ref = tree.Node<TLz_TableRef>();
    ref->ReferencedNode = tree.Name(u"t");
    TSourceToken* with = With ? T(u"WITH") : nullptr;
    ref->GetKeywordTokens()->Add(T(u"("));
    ref->Rare().HintList = tree.List();
    for (TLz_Node* h : hints) {
      // The comma belongs to the hint node and not to the list, so leaving it off is enough to
      // build a list written without commas.
      if (ref->HintList()->Count() > 0 && Commas) h->SetSeparatorToken(T(u","));
      ref->HintList()->Add(h);
    }
    ref->GetKeywordTokens()->Add(T(u")"));
    // WITH is added last although it is written before the parenthesis. The walk must still give
    // "t WITH ( NOLOCK", so it cannot simply follow the order of this list.
    if (with != nullptr) ref->GetKeywordTokens()->Add(with);
    // Set together with the WITH token so that text and walk agree: true is written as "t
    // with(NOLOCK", false as "t (nolock)".
    ref->HintsWithWith = With;
    return ref;
  }
  // Joins the recorded index names in the order they were recorded. An empty result means none was
  // recorded, which is how a case states that its hint names no index.
  std::string IndexTokens() {
    std::string text;
    TSourceTokenList* list = stmt.GetIndexTokens();
    for (int32_t i = 0; i < list->Count(); ++i) {
      if (!text.empty()) text += " ";
      text += N(WideString(list->GetToken(i)->GetTokenText().View()));
    }
    return text;
  }
};

// ---- table hints -----------------------------------------------------------------------

TEST(MssqlTableHints, ItemsTextWalkAndIndexNames) {
  struct Case {
    const char* name;
    // A function and not a ready node, because the nodes belong to the tree of a fixture that is
    // made later, inside the loop.
    std::function<_TMssqlTableHintItem*(Fixture&)> make;
    const char* text;
    const char* walk;
    const char* indexes;
  } cases[] = {
      {"plain hint", [](Fixture& f) { return f.Hint(u"NOLOCK"); }, "NOLOCK", "NOLOCK", ""},
      {"index list", [](Fixture& f) { return f.IndexList({u"ix_a", u"ix_b"}); },
       "INDEX (ix_a,ix_b )", "INDEX ( ix_a , ix_b )", "ix_a ix_b"},
      {"index by number", [](Fixture& f) { return f.IndexValue(u"2", true, 263); },
       "INDEX = 2", "INDEX = 2", ""},
      {"index = name", [](Fixture& f) { return f.IndexValue(u"ix_a", true); }, "INDEX = ix_a",
       "INDEX = ix_a", "ix_a"},
      {"index name without =", [](Fixture& f) { return f.IndexValue(u"ix_a", false); },
       "INDEX ix_a", "INDEX ix_a", ""},
      // Only plain identifiers are recorded from a hint item.
      {"quoted name in the list",
       [](Fixture& f) {
         _TMssqlTableHintItem* h = f.IndexList({u"[ix a]", u"ix_b"});
         // The code is changed on the last token of the name, which the column expression holds as
         // its left operand. With 265 there "[ix a]" is no plain identifier: text and walk keep
         // it, the recorded names do not.
         NodeCast<TLz_Attr>(AsExpression(AsNode(h->IndexList->GetItem(0)))->LeftOperand)
             ->GetLastToken()
             ->TokenCode = 265;
         return h;
       },
       "INDEX ([ix a],ix_b )", "INDEX ( [ix a] , ix_b )", "ix_b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    _TMssqlTableHintItem* hint = c.make(f);
    EXPECT_EQ(N(hint->GetAsText()), c.text);
    EXPECT_EQ(Walk(hint), c.walk);
    // The statement first meets the hint here, so index names can be checked only after this call.
    // With one hint there is no separator, and the table's hint text must equal the item's own.
    TLzTable* table = BuildTableFromReference(&f.stmt, f.Ref({hint}, true));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(N(table->GetHintsText()), c.text);
    EXPECT_EQ(f.IndexTokens(), c.indexes);
  }
}

TEST(MssqlTableHints, ListTextXmlAndWalk) {
  Fixture f;
  TLzTable* table = BuildTableFromReference(
      &f.stmt, f.Ref({f.Hint(u"NOLOCK"), f.IndexList({u"ix_a", u"ix_b"})}, true));
  // One blank between hints, the next hint's comma after it.
  EXPECT_EQ(N(table->GetHintsText()), "NOLOCK ,INDEX (ix_a,ix_b )");
  // The plain text writes "with(" in lower case with no blank, the pretty text "WITH (". The hint
  // list inside is the same string in both.
  EXPECT_EQ(N(table->GetAsText()), "t with(NOLOCK ,INDEX (ix_a,ix_b ))");
  EXPECT_EQ(N(table->GetPrettyText()), "t WITH (NOLOCK ,INDEX (ix_a,ix_b ))");
  EXPECT_EQ(Walk(table), "t WITH ( NOLOCK , INDEX ( ix_a , ix_b ) )");
  // Searched as a part of the XML, so the check does not depend on how the rest of the table is
  // written.
  EXPECT_NE(table->GetAsXml().find(u"<queryhint>NOLOCK ,INDEX (ix_a,ix_b )</queryhint>"),
            WideString::npos);
  EXPECT_EQ(f.IndexTokens(), "ix_a ix_b");

  // Hints written without commas stay one blank apart.
  Fixture g;
  TLzTable* bare =
      BuildTableFromReference(&g.stmt, g.Ref({g.Hint(u"NOLOCK"), g.Hint(u"READPAST")}, true,
                                             /*Commas=*/false));
  EXPECT_EQ(N(bare->GetHintsText()), "NOLOCK READPAST");
  EXPECT_EQ(Walk(bare), "t WITH ( NOLOCK READPAST )");

  // A table without hints writes no hint part.
  Fixture h;
  // Built by hand because Ref() adds parentheses and a hint list even when it is given no hints.
  auto* ref = h.tree.Node<TLz_TableRef>();
  ref->ReferencedNode = h.tree.Name(u"t");
  TLzTable* plain = BuildTableFromReference(&h.stmt, ref);
  EXPECT_EQ(N(plain->GetHintsText()), "");
  EXPECT_EQ(N(plain->GetAsText()), "t");
  EXPECT_EQ(plain->GetAsXml().find(u"queryhint"), WideString::npos);
}

// FROM t (nolock) as the grammar builds it: a table named t with a one-item
// hint list written without WITH.
TEST(MssqlTableHints, NolockInParenthesesIsAHintListWithoutWith) {
  Fixture f;
  TLzTable* table = BuildTableFromReference(&f.stmt, f.Ref({f.Hint(u"nolock")}, false));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Kind, kTableName);
  EXPECT_EQ(N(table->GetTableName()), "t");
  // Form 1 is a hint list the grammar built; the call form in the next test gives 2.
  EXPECT_EQ(table->Parts().HintForm, 1);
  EXPECT_FALSE(table->Parts().HintsWithKeyword);
  EXPECT_EQ(N(table->GetHintsText()), "nolock");
  EXPECT_EQ(N(table->GetAsText()), "t (nolock)");
  EXPECT_EQ(N(table->GetPrettyText()), "t (nolock)");
  EXPECT_EQ(Walk(table), "t ( nolock )");
  // The whole XML is compared, with the name's part taken from the name itself, so a change in how
  // names are written does not fail this test.
  EXPECT_EQ(N(table->GetAsXml()),
            N(u"<lztable><simpletable>" + table->NameAttr->GetAsXml() +
              u"<queryhint>nolock</queryhint></simpletable></lztable>"));
  EXPECT_EQ(f.IndexTokens(), "");
}

// t (nolock, index(ix_a)) read as a call: the index names inside INDEX are
// recorded whatever their token code.
TEST(MssqlTableHints, CallFormRecordsIndexArguments) {
  Fixture f;
  auto* index = f.tree.Node<TLz_FuncCall>();
  index->NameAttr = f.tree.Name(u"index");
  index->LeftParen = f.T(u"(");
  index->Args = f.tree.List();
  TLzCustomExpression* ixA = f.tree.Col(u"ix_a");
  // 265 is the code that kept the quoted name out of the hint item's record above; here the name
  // must be recorded all the same.
  NodeCast<TLz_Attr>(ixA->LeftOperand)->GetLastToken()->TokenCode = 265;
  index->Args->Add(ixA);
  index->RightParen = f.T(u")");
  TLzCustomExpression* indexCall = f.tree.Expr(Expr_FuncCall, index, nullptr, nullptr);
  // The comma goes on the expression around the call, since that expression is what the argument
  // list holds.
  indexCall->SetSeparatorToken(f.T(u","));

  auto* call = f.tree.Node<TLz_FuncCall>();
  call->NameAttr = f.tree.Name(u"t");
  call->LeftParen = f.T(u"(");
  call->Args = f.tree.List();
  call->Args->Add(f.tree.Col(u"nolock"));
  call->Args->Add(indexCall);
  call->RightParen = f.T(u")");
  auto* ref = f.tree.Node<TLz_TableRef>();
  // The referenced node is a call and not a name, yet the table must come out as kind kTableName,
  // with the call's arguments read as its hints.
  ref->ReferencedNode = call;
  TLzTable* table = BuildTableFromReference(&f.stmt, ref);
  ASSERT_EQ(table->Kind, kTableName);
  EXPECT_EQ(table->Parts().HintForm, 2);
  EXPECT_EQ(f.IndexTokens(), "ix_a");
  // The inner call's text is taken from the node, so this checks the outer form: the name, a
  // blank, the parentheses and the blank before the comma.
  EXPECT_EQ(N(table->GetAsText()), "t (nolock ," + N(indexCall->GetAsText()) + ")");
}

// ---- COMPUTE ---------------------------------------------------------------------------

struct ComputeFixture : Fixture {
  // Receives the probe names in the order they are analysed. The probes are given its address, so
  // the fixture must stay in place while they are in use.
  std::vector<std::u16string> analysed;

  // An aggregate: the function name (none for ""), "(", the argument, ")".
  TLz_DummyNode* Aggregate(std::u16string_view function, TLz_Node* argument) {
    auto* a = tree.Node<TLz_DummyNode>();
    // With no function name slot 1 stays empty, and the aggregate is written as "(a)".
    if (!function.empty()) a->SetSlot(1, T(function));
    a->GetKeywordTokens()->Add(T(u"("));
    a->Node1 = argument;
    a->GetKeywordTokens()->Add(T(u")"));
    return a;
  }
  TLz_MssqlCompute* Compute(std::vector<TLz_DummyNode*> aggregates, std::vector<TLz_Node*> by) {
    auto* c = tree.Node<TLz_MssqlCompute>();
    c->GetKeywordTokens()->Add(T(u"COMPUTE"));
    // No aggregates leaves the list null, not empty, which is the tree for a COMPUTE that has a BY
    // part alone.
    if (!aggregates.empty()) {
      c->AggregateList = tree.List();
      for (TLz_DummyNode* a : aggregates) {
        if (c->AggregateList->Count() > 0) a->SetSeparatorToken(T(u","));
        c->AggregateList->Add(a);
      }
    }
    // Without BY expressions neither the keyword nor the list is made, so the text ends after the
    // aggregates.
    if (!by.empty()) {
      c->GetKeywordTokens()->Add(T(u"BY"));
      c->ByList = tree.List();
      for (TLz_Node* e : by) {
        if (c->ByList->Count() > 0) e->SetSeparatorToken(T(u","));
        c->ByList->Add(e);
      }
    }
    return c;
  }
  // An operand that records its analysis; it walks as one object.
  TLz_Node* P(std::u16string_view name) { return tree.Probe(name, &analysed); }
  TLz_Node* C(std::u16string_view name) { return tree.Col(name); }
};

TEST(MssqlCompute, TextsAndWalk) {
  struct Case {
    const char* name;
    std::function<TLz_MssqlCompute*(ComputeFixture&)> make;
    const char* text;
    const char* pretty;
    const char* walk;
  } cases[] = {
      {"aggregates and BY",
       [](ComputeFixture& f) {
         return f.Compute({f.Aggregate(u"SUM", f.C(u"a")), f.Aggregate(u"MAX", f.C(u"b"))},
                          {f.C(u"c")});
       },
       "compute SUM(a),MAX(b) by c", "COMPUTE SUM(a),MAX(b) BY c",
       "COMPUTE SUM ( a ) , MAX ( b ) BY c"},
      {"BY alone", [](ComputeFixture& f) { return f.Compute({}, {f.C(u"c"), f.C(u"d")}); },
       "compute by c,d", "COMPUTE BY c,d", "COMPUTE BY c , d"},
      {"no function name", [](ComputeFixture& f) { return f.Compute({f.Aggregate(u"", f.C(u"a"))}, {}); },
       "compute (a)", "COMPUTE (a)", "COMPUTE ( a )"},
      // The argument's later lines continue under the column of its "(".
      {"argument over two lines",
       [](ComputeFixture& f) {
         // "compute SUM" has 11 characters, so the plain text indents b by 11 blanks, under the
         // "("; the pretty text uses 12. A probe gives the walk no token text, which leaves "SUM (
         // )".
         return f.Compute({f.Aggregate(u"SUM", f.P(u"a +\r\nb"))}, {});
       },
       "compute SUM(a +\r\n           b)", "COMPUTE SUM(a +\r\n            b)",
       "COMPUTE SUM ( )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComputeFixture f;
    // Text, pretty text and walk are read from one tree in turn, so writing the texts must not
    // disturb the walk.
    TLz_MssqlCompute* compute = c.make(f);
    EXPECT_EQ(N(compute->GetAsText()), c.text);
    EXPECT_EQ(N(compute->GetPrettyText()), c.pretty);
    EXPECT_EQ(Walk(compute), c.walk);
  }
}

TEST(MssqlCompute, ClauseOfTwoAnalysesEveryExpression) {
  ComputeFixture f;
  auto* clause = f.tree.Node<TLz_MssqlComputeClause>();
  clause->ComputeList = f.tree.List();
  // The probes a, b and c fix the order of analysis: within a COMPUTE the aggregates come before
  // the BY expressions, and the COMPUTEs follow in list order.
  clause->ComputeList->Add(f.Compute({f.Aggregate(u"SUM", f.P(u"a"))}, {f.P(u"b")}));
  clause->ComputeList->Add(f.Compute({f.Aggregate(u"COUNT", f.P(u"c"))}, {}));
  EXPECT_EQ(N(clause->GetAsText()), "compute SUM(a) by b\r\ncompute COUNT(c)");
  EXPECT_EQ(N(clause->GetPrettyText()), "COMPUTE SUM(a) BY b\r\nCOMPUTE COUNT(c)");
  EXPECT_EQ(Walk(clause), "COMPUTE SUM ( ) BY COMPUTE COUNT ( )");
  EXPECT_EQ(clause->Analyze(&f.stmt), 0);
  EXPECT_EQ(f.analysed, (std::vector<std::u16string>{u"a", u"b", u"c"}));
  // The second COMPUTE starts a line of its own.
  TSourceToken* second = NodeCast<TLz_MssqlCompute>(AsNode(clause->ComputeList->GetItem(1)))
                             ->ComputeToken();
  clause->MarkLineBreaks();
  EXPECT_EQ(LineBreaksBefore(second), 1);
  // Done last because the replacement hides the tree's text: from here GetAsText returns "compute
  // x", whatever the list holds.
  clause->SetAsText(u"compute x");
  EXPECT_EQ(N(clause->GetAsText()), "compute x");
}

// The SELECT keeps the clause, analyses its expressions and writes it as its
// compute text.
TEST(MssqlCompute, SelectKeepsAndAnalysesTheClause) {
  ComputeFixture f;
  auto* clause = f.tree.Node<TLz_MssqlComputeClause>();
  clause->ComputeList = f.tree.List();
  clause->ComputeList->Add(f.Compute({f.Aggregate(u"SUM", f.P(u"a"))}, {}));
  auto* raw = f.tree.Node<TLz_SelectStmt>();
  raw->Rare().ComputeClause = clause;
  // The root must be set before Analyze, which takes the clause from it.
  f.stmt.ParseTreeRoot = raw;
  f.stmt.Analyze(nullptr);
  // The statement keeps the same node and not a copy, so its compute texts come from the tree
  // built above.
  EXPECT_EQ(f.stmt.Clauses().ComputeClause, clause);
  EXPECT_EQ(f.analysed, (std::vector<std::u16string>{u"a"}));
  EXPECT_EQ(N(f.stmt.GetComputeText()), "compute SUM(a)");
  EXPECT_EQ(N(f.stmt.GetComputePrettyText()), "COMPUTE SUM(a)");
}

}  // namespace mssqlhintscompute_test
}  // namespace lz
