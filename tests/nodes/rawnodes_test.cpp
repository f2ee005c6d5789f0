// Raw grammar nodes of statements and the select level, over hand-built trees.
#include <gtest/gtest.h>

#include <string>

#include "nodes/rawnodes.h"
#include "platform/lzerrors.h"
#include "support/rawtree.h"
#include "support/xmlcheck.h"

namespace lz::test {
namespace rawnodes_test {

// Exercises the nodes of statements and the select level, and the functions that hang trailing
// clauses on a query. Most tests lex a short source, wire tokens into nodes by hand and compare
// plain text, pretty text, XML and walk. Others attach clauses to a select one after another and
// check which stay and which raise an error. A third group looks at storage that is made on first
// write: reading must work without it, and growing it must keep what was stored before.
std::string Narrow(const std::u16string& w) {
  std::string n;
  for (char16_t c : w) n += c < 128 ? static_cast<char>(c) : '?';
  return n;
}

// The XML is well formed on its own and as the content of an element.
void ExpectWellFormed(const std::u16string& xml) {
  EXPECT_EQ(XmlChecker::FragmentError(xml), "") << Narrow(xml);
  EXPECT_EQ(XmlChecker::DocumentError(u"<r>" + xml + u"</r>"), "") << Narrow(xml);
}

// Adds the words in order and also stores the first one as ValueToken, giving the node both of the
// places a constant's text can come from. ConstKind is what later selects the way of writing.
TLz_Const* MakeConst(RawTree& t, uint16_t kind, std::initializer_list<TSourceToken*> keywords) {
  auto* c = t.Make<TLz_Const>();
  c->ConstKind = kind;
  for (TSourceToken* k : keywords) c->GetKeywordTokens()->Add(k);
  // The read accessor is tested before use, so a call with no keywords ends with a null value
  // token.
  c->ValueToken = c->KeywordTokens() ? c->KeywordTokens()->GetToken(0) : nullptr;
  return c;
}

// ---- constants ------------------------------------------------------------------------

TEST(RawConst, IntegerXmlHoldsItsTokenBetweenLines) {
  RawTree t(u"1");
  TLz_Const* c = MakeConst(t, 62, {t.T(u"1")});
  EXPECT_EQ(c->GetAsText(), u"1");
  // The token's own XML stands between the tags on a line of its own, not the bare text. The
  // expected string is therefore built from the token and does not spell out its markup.
  EXPECT_EQ(c->GetAsXml(), u"<const>\r\n" + t.T(u"1")->GetAsXml() + u"\r\n</const>");
  EXPECT_EQ(WalkLog(c), u"<TLz_Const 1 >");
  ExpectWellFormed(c->GetAsXml());
}

TEST(RawConst, TextXmlAndWalkByKind) {
  struct Case {
    uint16_t kind;
    std::u16string text;
    std::u16string walk;  // the tokens the XML and the walk hold
  };
  // Text and walk are listed apart because they can differ: kind 10 writes both words as text but
  // shows just the first to a visitor. Kinds 302 and 999 use the first word in both, although all
  // cases are given two tokens.
  const Case cases[] = {
      {10, u"date '2020-01-01'", u"date"},  // kind 10: only its first word stands in XML
      {162, u"date '2020-01-01'", u"date '2020-01-01'"},
      {165, u"date '2020-01-01'", u"date '2020-01-01'"},
      {358, u"date '2020-01-01'", u"date '2020-01-01'"},
      {302, u"date", u"date"},  // one-token kinds write keyword token 0
      {999, u"date", u"date"},  // a kind nobody lists is a one-token kind
  };
  for (const Case& c : cases) {
    RawTree t(u"date '2020-01-01'");
    TLz_Const* k = MakeConst(t, c.kind, {t.T(u"date"), t.T(u"'2020-01-01'")});
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(k->GetAsText(), c.text);
    EXPECT_EQ(k->GetPrettyText(), c.text);
    EXPECT_EQ(WalkTokens(k), c.walk);
    const std::u16string xml = k->GetAsXml();
    ExpectWellFormed(xml);
    // A walk longer than the four letters of "date" is one that holds the literal too. The XML
    // must contain the literal in exactly those cases, which ties XML and walk together.
    EXPECT_EQ(xml.find(u"2020-01-01") != std::u16string::npos, c.walk.size() > 4);
  }
}

TEST(RawConst, EnclosedFormWritesKeywordOperandKeyword) {
  RawTree t(u"interval x + 1 day");
  auto* c = t.Make<TLz_Const>();
  c->ConstKind = 356;
  // This kind takes nothing from keyword tokens. Its opening word, operand node and closing word
  // are in the separate record that Parts() returns, and the operand shows up in the log as a
  // nested node.
  c->Parts().FirstToken = t.T(u"interval");
  c->Parts().Operand = t.P({t.T(u"x"), t.T(u"+"), t.T(u"1")});
  c->Parts().LastToken = t.T(u"day");
  EXPECT_EQ(c->GetAsText(), u"interval x + 1 day");
  EXPECT_EQ(WalkLog(c), u"<TLz_Const interval <TTestPhrase x + 1 > day >");
  ExpectWellFormed(c->GetAsXml());
}

TEST(RawConst, ReplacementTextIsPlainTextOnly) {
  RawTree t(u"1");
  TLz_Const* c = MakeConst(t, 62, {t.T(u"1")});
  // The replacement is seen by GetAsText alone; the pretty text still comes from the token and
  // stays 1.
  c->SetAsText(u"2");
  EXPECT_EQ(c->GetAsText(), u"2");
  EXPECT_EQ(c->GetPrettyText(), u"1");
}

TEST(RawConst, ConstantMadeInCodeWithItsTokenAlone) {
  RawTree t(u"'a' date");
  auto* c = t.Make<TLz_Const>();
  c->ValueToken = t.T(u"'a'");
  // These kinds differ in the test above, yet with no keyword tokens all three fall back to the
  // value token and give the same text, walk and XML.
  for (uint16_t kind : {302, 10, 162}) {
    c->ConstKind = kind;
    EXPECT_EQ(c->GetAsText(), u"'a'");
    EXPECT_EQ(WalkTokens(c), u"'a'");
    EXPECT_EQ(c->GetAsXml(), u"<const>\r\n" + t.T(u"'a'")->GetAsXml() + u"\r\n</const>");
  }
  // Keyword tokens, where the grammar gave them, are the words.
  c->GetKeywordTokens()->Add(t.T(u"date"));
  // As soon as a keyword token exists it takes over, and the value token no longer shows. The kind
  // is still 162, the last one of the loop.
  EXPECT_EQ(c->GetAsText(), u"date");
}

TEST(RawConst, EmptyConstantWritesNothing) {
  RawTree t(u"");
  auto* c = t.Make<TLz_Const>();
  for (uint16_t kind : {10, 62, 356}) {
    c->ConstKind = kind;
    EXPECT_EQ(c->GetAsText(), u"");
    // With nothing to write there is one line break between the tags, not two, so the empty token
    // line is left out.
    EXPECT_EQ(c->GetAsXml(), u"<const>\r\n</const>");
  }
}

TEST(RawConst, MarkupInTokensStaysWellFormed) {
  RawTree t(u"'a<b & c]]>' /* x ]]> y */");
  TLz_Const* c = MakeConst(t, 163, {t.T(u"'a<b & c]]>'"), t.T(u"/* x ]]> y */")});
  ExpectWellFormed(c->GetAsXml());
}

// ---- attaching select options -----------------------------------------------------------

struct SelectFixture {
  // The tree is declared before the statement because the statement's initializer uses it, and
  // members are initialized in the order of their declaration.
  RawTree t{u"select a from t order by a order by b"};
  TLz_SelectStmt* s = t.Make<TLz_SelectStmt>();
  // A dummy node with a chosen kind is enough here, because the attaching code files a clause by
  // its NodeKind and the tests compare nothing but pointers.
  TLz_Node* NodeOfKind(uint16_t kind) {
    auto* n = t.Make<TLz_DummyNode>();
    n->NodeKind = kind;
    return n;
  }
};

TEST(AttachSelectOptions, SecondOrderByFailsAndKeepsTheFirst) {
  SelectFixture f;
  // The first a in the source is the selected column, so the sort column is occurrence 1.
  TLz_List* first = f.t.List({f.t.T(u"a", 1)});
  TLz_List* second = f.t.List({f.t.T(u"b")});
  AttachSelectOptions(f.s, first, nullptr, nullptr);
  try {
    AttachSelectOptions(f.s, second, nullptr, nullptr);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Multiple ORDER BY clauses not allowed");
  }
  // The refused call must leave the statement as it was, with the list from the first call still
  // in place.
  EXPECT_EQ(f.s->OrderByList, first);
}

TEST(AttachSelectOptions, ForClauses) {
  SelectFixture f;
  // Both nodes have the same kind, so the second simply takes the place of the first. FOR UPDATE
  // clauses have a different field, and a second one of those is refused.
  TLz_Node* browse = f.NodeOfKind(nkMssqlForClause);
  TLz_Node* forXml = f.NodeOfKind(nkMssqlForClause);
  TLz_Node* update1 = f.NodeOfKind(nkForUpdateClause);
  TLz_Node* update2 = f.NodeOfKind(nkForUpdateClause);
  TLz_Node* other = f.NodeOfKind(nkDummy);

  AttachSelectOptions(f.s, nullptr, browse, nullptr);
  AttachSelectOptions(f.s, nullptr, forXml, nullptr);  // replaces, no error
  EXPECT_EQ(f.s->ForClause(), forXml);
  AttachSelectOptions(f.s, nullptr, update1, nullptr);  // after a FOR clause: accepted
  EXPECT_EQ(f.s->ForUpdateClause(), update1);
  // The inner handler checks the message and throws on, so the outer check can confirm that an
  // exception did leave the block. Without the rethrow the outer check would fail.
  EXPECT_THROW(
      {
        try {
          AttachSelectOptions(f.s, nullptr, update2, nullptr);
        } catch (const Exception& e) {
          EXPECT_STREQ(e.what(), "Multiple FOR UPDATE clauses not allowed");
          throw;
        }
      },
      Exception);
  EXPECT_EQ(f.s->ForUpdateClause(), update1);

  // A new fixture is used because both fields of the first are filled by now, and null could not
  // be expected from them.
  SelectFixture g;
  AttachSelectOptions(g.s, nullptr, other, nullptr);  // neither kind: not stored
  EXPECT_EQ(g.s->ForClause(), nullptr);
  EXPECT_EQ(g.s->ForUpdateClause(), nullptr);
}

// A second LIMIT is refused as a second ORDER BY is: replacing the first
// would lose the rows it picks from the rebuilt query.
TEST(AttachSelectOptions, SecondLimitFailsAndNilSelectDoesNothing) {
  SelectFixture f;
  TLz_Node* limit1 = f.NodeOfKind(nkSelectLimitClause);
  TLz_Node* limit2 = f.NodeOfKind(nkSelectLimitClause);
  AttachSelectOptions(f.s, nullptr, nullptr, limit1);
  try {
    AttachSelectOptions(f.s, nullptr, nullptr, limit2);
    ADD_FAILURE() << "a second LIMIT was taken";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Multiple LIMIT clauses not allowed");
  }
  EXPECT_EQ(f.s->LimitClause(), limit1);
  // A null statement makes the call return without effect, even when all three clauses are given.
  EXPECT_NO_THROW(AttachSelectOptions(nullptr, f.t.List({f.t.T(u"a")}),
                                      f.NodeOfKind(nkForUpdateClause), limit1));
}

TEST(AttachDb2SelectOptions, FilesItemsByKindAndNumbersThem) {
  RawTree t(u"with ur optimize for 1 row for read only");
  auto* s = t.Make<TLz_SelectStmt>();
  TLz_DummyNode* isolation = t.Slots(t.T(u"with"), t.T(u"ur"));
  // The code is set by hand on the word that opens the isolation item. The optimize item is the
  // same type of node without that code, and it must land in a different field.
  t.T(u"with")->TokenCode = 291;
  TLz_DummyNode* optimize = t.Slots(t.T(u"optimize"));
  auto* forRead = t.Make<TLz_for_update_clause>();
  auto* unknown = t.Make<TLz_DummyNode>();
  unknown->NodeKind = nkAnalyticFunction;
  TLz_List* options = t.List({isolation, optimize, forRead, unknown});
  AttachDb2SelectOptions(s, options);
  EXPECT_EQ(s->Db2OptionList(), options);
  EXPECT_EQ(s->IsolationClause(), isolation);
  EXPECT_EQ(s->OptimizeForClause(), optimize);
  EXPECT_EQ(s->ForUpdateClause(), forRead);
  // Tags number the items from 1 by their place in the list. The fourth item has a kind that none
  // of the checked fields takes, yet it is numbered and stays in the list.
  EXPECT_EQ(isolation->Tag(), 1);
  EXPECT_EQ(unknown->Tag(), 4);
}

// ---- the query node's parentheses ----------------------------------------------------------

// The rarer parts are made on first write; a node made outside an arena
// frees them with itself.
TEST(RawSelect, RarePartsAreMadeOnFirstWrite) {
  RawTree t(u"top ( )");
  auto* s = t.Make<TLz_SelectStmt>();
  EXPECT_EQ(s->RareIfMade(), nullptr);
  // Reading a rare part before the record exists gives null or false and does not need the record.
  // Rare() below makes it, and parts not written there, such as the FOR UPDATE clause, still read
  // as null.
  EXPECT_EQ(s->TopClause(), nullptr);
  EXPECT_FALSE(s->BulkCollect());
  TLz_DummyNode* top = t.Make<TLz_DummyNode>();
  s->Rare().TopClause = top;
  s->Rare().BulkCollect = true;
  EXPECT_EQ(s->TopClause(), top);
  EXPECT_TRUE(s->BulkCollect());
  EXPECT_EQ(s->ForUpdateClause(), nullptr);

  auto* r = t.Make<TLz_TableRef>();
  EXPECT_EQ(r->RareIfMade(), nullptr);
  r->Rare().ColumnLeftParen = t.T(u"(");
  r->Rare().ColumnRightParen = t.T(u")");
  EXPECT_EQ(r->ColumnLeftParen(), t.T(u"("));
  EXPECT_EQ(r->ColumnRightParen(), t.T(u")"));
  EXPECT_EQ(r->HintList(), nullptr);
}

// An INSERT target's column parentheses take a part of their own; a rarer
// part written after them grows it and keeps them, in an arena or outside.
TEST(RawTableRef, ColumnParenthesesSurviveALaterRarePart) {
  for (const bool inArena : {false, true}) {
    SCOPED_TRACE(inArena ? "arena" : "heap");
    RawTree t(u"table ( ) ( )");
    // The arena is declared after the tree, so it is destroyed first in each round, and its node
    // goes before the tokens the node points to.
    TLzNodeArena arena;
    auto* r = inArena ? arena.Make<TLz_TableRef>() : t.Make<TLz_TableRef>();
    r->SetColumnParens(nullptr, nullptr);
    EXPECT_EQ(r->ColumnLeftParen(), nullptr);
    r->SetColumnParens(t.T(u"(", 1), t.T(u")", 1));
    // The parentheses are stored without the full record, so RareIfMade still gives null. Code
    // that wants them has to use the two accessors and not look at the record.
    EXPECT_EQ(r->RareIfMade(), nullptr);
    EXPECT_EQ(r->TableToken(), nullptr);
    EXPECT_EQ(WalkTokens(r), u"( )");
    // This write needs the full record, which replaces the smaller storage. The checks that follow
    // make sure the pair was carried over: occurrence 1 is still there next to the new table
    // token.
    r->Rare().TableToken = t.T(u"table");
    EXPECT_NE(r->RareIfMade(), nullptr);
    EXPECT_EQ(r->TableToken(), t.T(u"table"));
    EXPECT_EQ(r->ColumnLeftParen(), t.T(u"(", 1));
    EXPECT_EQ(r->ColumnRightParen(), t.T(u")", 1));
    EXPECT_EQ(WalkTokens(r), u"table ( )");
    // Setting the pair again now goes to the grown record. Occurrence 0 replaces occurrence 1, and
    // the table token beside it must survive.
    r->SetColumnParens(t.T(u"(", 0), t.T(u")", 0));
    EXPECT_EQ(r->ColumnLeftParen(), t.T(u"(", 0));
    EXPECT_EQ(r->TableToken(), t.T(u"table"));
  }
}

TEST(RawSelect, ParenthesesOfNestedQueriesSurroundTheSelectKeyword) {
  RawTree t(u"((select a from t) order by a)");
  auto* s = t.Make<TLz_SelectStmt>();
  s->GetKeywordTokens()->Add(t.T(u"select"));
  EXPECT_EQ(s->SelectKeyword(), t.T(u"select"));

  // The source reads outside in, so the inner pair is opening parenthesis 1 with closing
  // parenthesis 0. Pairs are added from the inside outwards.
  s->EncloseInParentheses(t.T(u"(", 1), t.T(u")", 0));
  // Trailing options moved the pair inside; then one more pair around all.
  s->MoveOuterParenthesesInside();
  s->EncloseInParentheses(t.T(u"(", 0), t.T(u")", 1));
  // Moving the first pair inside before adding the second leaves one pair on each level. Had the
  // move been skipped, both would count as outer.
  EXPECT_EQ(s->OuterParenCount, 1);
  EXPECT_EQ(s->InnerParenCount, 1);

  const TLzKeywordView k = s->KeywordTokens();
  // Two pairs and the select word make five tokens. The parentheses fill positions 0 to 3, so
  // token 0 is not the select word once a query is enclosed; SelectKeyword() finds it at any
  // depth.
  ASSERT_EQ(k->Count(), 5);
  EXPECT_EQ(k->GetToken(0), t.T(u"(", 0));
  EXPECT_EQ(k->GetToken(1), t.T(u"(", 1));
  EXPECT_EQ(k->GetToken(2), t.T(u")", 0));
  EXPECT_EQ(k->GetToken(3), t.T(u")", 1));
  EXPECT_EQ(s->SelectKeyword(), t.T(u"select"));
}

// ---- sort items ---------------------------------------------------------------------------

TEST(RawSortItem, TextsAndWalks) {
  RawTree t(u"x desc nulls last (select 1) cursor for c");
  // The order number decides whether the words are written at all. With 0 the node and its two
  // words are present but appear in neither text nor walk, as the second item below shows.
  auto nulls = [&](int32_t order) {
    TLz_DummyNode* n = t.Make<TLz_DummyNode>();
    n->IntValue1 = order;
    n->GetKeywordTokens()->Add(t.T(u"nulls"));
    n->GetKeywordTokens()->Add(t.T(u"last"));
    return n;
  };
  auto item = [&](TLz_Node* key, TSourceToken* dir, TLz_DummyNode* n) {
    auto* s = t.Make<TLz_SortGroupBy>();
    s->SortKey = key;
    s->DirectionToken = dir;
    s->NullsNode = n;
    return s;
  };
  auto* query = t.Make<TLz_SelectStmt>();
  query->SelectToken = t.T(u"select");

  TLz_SortGroupBy* full = item(t.P({t.T(u"x")}), t.T(u"desc"), nulls(2));
  EXPECT_EQ(full->GetAsText(), u"x desc nulls last");
  EXPECT_EQ(full->GetPrettyText(), u"x desc nulls last");
  EXPECT_EQ(WalkTokens(full), u"x desc nulls last");

  TLz_SortGroupBy* noNulls = item(t.P({t.T(u"x")}), t.T(u"desc"), nulls(0));
  EXPECT_EQ(noNulls->GetAsText(), u"x desc");
  EXPECT_EQ(WalkTokens(noNulls), u"x desc");

  // A query key is the statement model's to write: the blank stays.
  TLz_SortGroupBy* byQuery = item(query, t.T(u"desc"), nullptr);
  // The query itself contributes nothing here, neither to the text nor to the walk, so what
  // remains is the direction with its separating blank in front.
  EXPECT_EQ(byQuery->GetAsText(), u" desc");
  EXPECT_EQ(WalkLog(byQuery), u"<TLz_SortGroupBy desc >");

  TLz_SortGroupBy* bare = item(nullptr, nullptr, nullptr);
  EXPECT_EQ(bare->GetAsText(), u"");

  // Form 2 ignores the sort key and writes two tokens and a designator from fields of its own.
  // Form 3 below has a further pair of token fields and no designator.
  auto* form2 = t.Make<TLz_SortGroupBy>();
  form2->Form = 2;
  form2->Form2Token1 = t.T(u"cursor");
  form2->Form2Token2 = t.T(u"for");
  form2->Designator = t.P({t.T(u"c")});
  EXPECT_EQ(form2->GetAsText(), u"cursor for c");
  EXPECT_EQ(WalkTokens(form2), u"cursor for c");

  auto* form3 = t.Make<TLz_SortGroupBy>();
  form3->Form = 3;
  form3->Form3Token1 = t.T(u"cursor");
  form3->Form3Token2 = t.T(u"for");
  EXPECT_EQ(form3->GetAsText(), u"cursor for");
  for (TLz_Node* n : {static_cast<TLz_Node*>(full), static_cast<TLz_Node*>(byQuery),
                      static_cast<TLz_Node*>(form2)}) {
    ExpectWellFormed(n->GetAsXml());
  }
}

// ---- hierarchical queries ---------------------------------------------------------------

TEST(RawHierarchicalClause, ConnectByFirstWithNocycle) {
  RawTree t(u"connect BY nocycle prior a = b start with a = 1");
  auto* h = t.Make<TLz_hierarchial_query_clause>();
  // The argument order differs from the written order: the START WITH words come first, yet the
  // CONNECT BY condition comes before the START WITH one. The last argument is false, so CONNECT
  // BY is written first.
  h->SetParts(t.T(u"start"), t.T(u"with"), t.T(u"connect"), t.T(u"BY"), t.T(u"nocycle"),
              t.P({t.T(u"prior"), t.T(u"a"), t.T(u"="), t.T(u"b")}),
              t.P({t.T(u"a", 1), t.T(u"=", 1), t.T(u"1")}), false);
  // Keywords in upper case: the pretty text writes them in the case the
  // formatting options give them.
  const std::u16string text = u"connect BY nocycle prior a = b start with a = 1";
  EXPECT_EQ(h->GetAsText(), text);
  EXPECT_EQ(h->GetPrettyText(), text);
  EXPECT_EQ(WalkTokens(h), text);
  ExpectWellFormed(h->GetAsXml());

  // The flag alone swaps the two halves in text and walk; the tokens and conditions stay where
  // they are.
  h->StartWithFirst = true;
  EXPECT_EQ(h->GetAsText(), u"start with a = 1 connect BY nocycle prior a = b");
  EXPECT_EQ(WalkTokens(h), u"start with a = 1 connect BY nocycle prior a = b");

  h->StartWithFirst = false;
  // Clearing the condition removes the words start with as well, although their tokens are still
  // set, and leaves no trailing blank.
  h->StartWithCondition = nullptr;
  EXPECT_EQ(h->GetAsText(), u"connect BY nocycle prior a = b");
  EXPECT_EQ(WalkTokens(h), u"connect BY nocycle prior a = b");
}

TEST(RawHierarchicalClause, PrettyConditionsContinueUnderTheirColumn) {
  RawTree t(u"connect BY x start with y");
  auto* h = t.Make<TLz_hierarchial_query_clause>();
  h->SetParts(t.T(u"start"), t.T(u"with"), t.T(u"connect"), t.T(u"BY"), nullptr,
              t.Fixed(u"a = 1\r\nand b = 2"), t.Fixed(u"c = 1\r\nor d"), false);
  EXPECT_EQ(h->GetAsText(), u"connect BY a = 1\r\nand b = 2 start with c = 1\r\nor d");
  // Continuation lines follow the column where their condition starts. The first begins after
  // "connect BY ", 11 characters wide; the second begins after the whole of this line, 32
  // characters wide, so "or d" is moved right by 32 blanks.
  const std::u16string line2 = u"           and b = 2 start with ";
  EXPECT_EQ(h->GetPrettyText(), u"connect BY a = 1\r\n" + line2 + u"c = 1\r\n" +
                                    std::u16string(line2.size(), u' ') + u"or d");
}

TEST(RawHierarchicalClause, AppendsItsComposedTextUnindented) {
  RawTree t(u"");
  auto* h = t.Make<TLz_hierarchial_query_clause>();
  auto* target = t.Make<TLz_DummyNode>();
  target->Format().ComposedText = u"where x";
  h->Format().ComposedText = u"connect by a\r\nand b";
  h->AppendIndentedText(target);
  // The text is joined on exactly as composed. No blank is put between x and connect, and the
  // second line stays at the left edge, so any separator has to be in the target already.
  EXPECT_EQ(target->Format().ComposedText, u"where xconnect by a\r\nand b");
}

// ---- the rest of the statement level ----------------------------------------------------------

TEST(RawCreateView, SetViewClauseFilesByKindAndNilClears) {
  RawTree t(u"");
  auto* v = t.Make<TLz_CreateViewSqlStatement>();
  auto clause = [&](uint16_t kind) {
    auto* c = t.Make<TLz_DummyNode>();
    c->NodeKind = kind;
    return c;
  };
  v->SetViewClause(clause(nkOracleViewClause24));
  EXPECT_NE(v->ViewClause24, nullptr);
  v->SetViewClause(clause(nkOracleViewClause25));
  // A new clause empties the field of the one before, so the statement holds at most one of them
  // at a time. A null clause clears the rest.
  EXPECT_EQ(v->ViewClause24, nullptr);
  EXPECT_NE(v->ViewClause25, nullptr);
  v->SetViewClause(clause(99));
  v->SetViewClause(nullptr);
  EXPECT_EQ(v->ViewClause23, nullptr);
  EXPECT_EQ(v->ViewClause24, nullptr);
  EXPECT_EQ(v->ViewClause25, nullptr);
}

TEST(RawStatementNodes, DefaultsAndKinds) {
  RawTree t(u"");
  EXPECT_EQ(t.Make<TLz_SortGroupBy>()->NullsOrder, kNoValue);
  EXPECT_EQ(t.Make<TLz_SortGroupBy>()->Form, 1);
  EXPECT_TRUE(t.Make<TLz_TableRef>()->HintsWithWith);
  EXPECT_TRUE(t.Make<TLz_InsertStmt>()->IntoFlag);
  // Each check makes a new node. The first has no parts record yet; on the second, Parts() makes
  // one whose numbers start as kNoValue, which keeps an unset number apart from a real 0.
  EXPECT_EQ(t.Make<TLz_Const>()->PartsIfMade(), nullptr);
  EXPECT_EQ(t.Make<TLz_Const>()->Parts().IntPart1, kNoValue);
  // Code that files nodes does so by NodeKind, so each class must have its own value straight
  // after construction. The same bare nodes are then used to check XML with nothing filled in.
  const std::pair<TLz_Node*, uint16_t> kinds[] = {
      {t.Make<TLz_Const>(), nkConst},
      {t.Make<TLz_SortGroupBy>(), nkSortGroupBy},
      {t.Make<TLz_SelectStmt>(), nkSelectStmt},
      {t.Make<TLz_ResTarget>(), nkResTarget},
      {t.Make<TLz_TableRef>(), nkTableRef},
      {t.Make<TLz_JoinQual>(), nkJoinQual},
      {t.Make<TLz_for_update_clause>(), nkForUpdateClause},
      {t.Make<TLz_hierarchial_query_clause>(), nkHierarchicalClause},
      {t.Make<TLz_InsertStmt>(), nkInsertStmt},
      {t.Make<TLz_UpdateStmt>(), nkUpdateStmt},
      {t.Make<TLz_DeleteStmt>(), nkDeleteStmt},
      {t.Make<TLz_CreateTableStmt>(), nkCreateTableStmt},
      {t.Make<TLz_DropTableStmt>(), nkDropTableStmt},
      {t.Make<TLz_alterTableStmt>(), nkAlterTableStmt},
      {t.Make<TLz_CreateViewSqlStatement>(), nkCreateViewStmt},
      {t.Make<TLz_CreateIndexSqlStatement>(), nkCreateIndexStmt},
      {t.Make<TLz_DropViewSqlStatement>(), nkDropViewStmt},
      {t.Make<TLz_DropIndexSqlStatement>(), nkDropIndexStmt},
  };
  for (const auto& [node, kind] : kinds) {
    EXPECT_EQ(node->NodeKind, kind) << node->ClassName();
    ExpectWellFormed(node->GetAsXml());
  }
}

TEST(RawStatementNodes, NodeTokenIsField) {
  RawTree t(u"a");
  auto* name = t.Make<TLz_Attr>();
  EXPECT_FALSE(NodeTokenIsField(name));
  name->relname = t.T(u"a");
  EXPECT_FALSE(NodeTokenIsField(name));
  // T returns the same token object for the same text, so the type set here is seen through the
  // name node. The answer turns true with the type, not with the mere presence of a token.
  t.T(u"a")->DbObjType = dotField;
  EXPECT_TRUE(NodeTokenIsField(name));
  EXPECT_FALSE(NodeTokenIsField(nullptr));
}

TEST(RawWalks, NilVisitorIsRefused) {
  RawTree t(u"x");
  auto* s = t.Make<TLz_SortGroupBy>();
  // A null visitor is reported by an assertion exception when the walk starts, before the node
  // touches its empty fields.
  EXPECT_THROW(s->Iterate(nullptr), EAssertionFailed);
}

}  // namespace rawnodes_test
}  // namespace lz::test
