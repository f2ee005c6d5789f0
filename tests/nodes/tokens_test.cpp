#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/u_nodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/sqlstatement.h"
#include "support/minitokenizer.h"

namespace lz {
namespace tokens_test {

using test::MiniScript;

class TokenTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// The text of the range from the n-th occurrence of `first` to the m-th of `last`.
WideString RangeText(const MiniScript& s, std::u16string_view first, std::u16string_view last,
                     int n = 0, int m = 0) {
  return s.list->GetRangeTextWithComments(s.Find(first, n), s.Find(last, m), 0);
}

TEST_F(TokenTest, RangeTextCarriesTheCommentsAround) {
  const struct {
    const char16_t* script;
    const char16_t *first, *last;
    int n, m;
    uint8_t blankLineOption, oneLine;
    const char16_t* expected;
  } cases[] = {
      // The comment lines above a statement, the blank line between dropped.
      {u"-- a\r\n\r\n-- b\r\nselect 1", u"select", u"1", 0, 0, 0, 0, u"-- a\r\n-- b\r\nSELECT 1"},
      // ... kept as one empty line, or as written.
      {u"-- a\r\n\r\n-- b\r\nselect 1", u"select", u"1", 0, 0, 1, 0,
       u"-- a\r\n\r\n-- b\r\nSELECT 1"},
      {u"-- a\r\n\r\n\r\n-- b\r\nselect 1", u"select", u"1", 0, 0, 2, 0,
       u"-- a\r\n\r\n\r\n-- b\r\nSELECT 1"},
      // A statement in the middle ends at the first line break after it: the
      // comment on its line stays, the next line's comment belongs to the next.
      {u"select 1; -- note\r\n-- next\r\nselect 2", u"select", u";", 0, 0, 0, 0,
       u"SELECT 1; -- note\r\n"},
      {u"select 1; -- note\r\n-- next\r\nselect 2", u"select", u"2", 1, 0, 0, 0,
       u"-- next\r\nSELECT 2"},
      // A comment after a solid token on the same line is not a leading one.
      {u"x; /* c */ select 1", u"select", u"1", 0, 0, 0, 0, u"SELECT 1"},
      // The last statement takes every comment after it.
      {u"select 1\r\n-- end\r\n/* more */", u"select", u"1", 0, 0, 0, 0,
       u"SELECT 1\r\n-- end\r\n/* more */"},
      // One-line mode turns line comments into block comments.
      {u"-- a\r\nselect 1", u"select", u"1", 0, 0, 0, 1, u"/* -- a */\r\nSELECT 1"},
      // A block comment is the user's text: its lines as written.
      {u"   /* x\r\n      y */\r\nselect 1", u"select", u"1", 0, 0, 0, 0,
       u"/* x\r\n      y */\r\nSELECT 1"},
      {u"select 1 /* x\r\n  y */", u"select", u"1", 0, 0, 0, 0,
       u"SELECT 1 /* x\r\n  y */"},
      // Blank lines inside the range follow the option too.
      {u"select\r\n\r\n1", u"select", u"1", 0, 0, 0, 0, u"SELECT\r\n1"},
  };
  for (const auto& c : cases) {
    FmtOpt()->BlankLineOption = c.blankLineOption;
    FmtOpt()->SetOneLineMode(c.oneLine);
    MiniScript s(c.script);
    EXPECT_EQ(RangeText(s, c.first, c.last, c.n, c.m), c.expected) << WideToUtf8(c.script);
  }
}

TEST_F(TokenTest, RangeTextFlagsAndInvalidRanges) {
  MiniScript s(u"a  /* c */ b");
  const int32_t last = s.Count() - 1;
  EXPECT_EQ(s.list->GetRangeTextWithComments(0, last, kRangeDropComments), u"a   b");
  EXPECT_EQ(s.list->GetRangeTextWithComments(0, last, kRangeDropWhitespace), u"a/* c */b");
  EXPECT_EQ(s.list->GetRangeTextWithComments(0, last, kRangeWhitespaceAsBlank), u"a /* c */ b");
  EXPECT_EQ(s.list->GetRangeTextWithComments(2, 1, 0), u"");
  EXPECT_EQ(s.list->GetRangeTextWithComments(0, last + 1, 0), u"");
  TSourceTokenList empty;
  EXPECT_EQ(empty.GetRangeTextWithComments(0, 0, 0), u"");
}

TEST_F(TokenTest, SolidRangeTextAndTextWithComments) {
  MiniScript s(u"-- c\r\nselect a , b from t");
  TSourceToken* select = s[s.Find(u"select")];
  EXPECT_EQ(s.list->GetSolidRangeText(select, 3, 0), u"-- c\r\nSELECT a ,");
  EXPECT_EQ(s.list->GetSolidRangeText(s[s.Find(u"b")], -3, 0), u"a , b");
  EXPECT_EQ(s.list->GetSolidRangeText(select, 99, 0), u"");  // the list ends first
  EXPECT_EQ(select->GetTextWithComments(), u"-- c\r\nSELECT");
  TSourceToken loose;
  loose.TokenText = u"x";
  EXPECT_EQ(loose.GetTextWithComments(), u"x");
}

TEST_F(TokenTest, SolidNavigation) {
  MiniScript s(u"a /* c */\r\n  b -- d\r\n");
  const int32_t a = s.Find(u"a"), b = s.Find(u"b");
  EXPECT_EQ(s.list->GetSolidToken(a, 1, false), s[b]);
  EXPECT_EQ(s.list->GetSolidToken(a, 1, true)->TokenText, u"/* c */");
  EXPECT_EQ(s.list->GetSolidToken(b, -1, false), s[a]);
  EXPECT_EQ(s.list->GetSolidToken(b, 2, false), nullptr);
  EXPECT_EQ(s.list->GetSolidToken(a, 0, false), nullptr);
  EXPECT_EQ(s.list->GetSolidToken(s.Count() - 1, 1, false), nullptr);
  EXPECT_EQ(s.list->GetSolidToken(s.Count(), -1, true)->TokenText, u"-- d");
  EXPECT_EQ(s[a]->GetSolidNeighbour(1, false), s[b]);
  EXPECT_EQ(GetLastSolidToken(s.list.get(), false), s[b]);
  EXPECT_EQ(GetLastSolidToken(s.list.get(), true)->TokenText, u"-- d");

  MiniScript onlyComment(u"/* x */ ");
  EXPECT_EQ(GetLastSolidToken(onlyComment.list.get(), false), onlyComment[0]);
  TSourceTokenList empty;
  EXPECT_EQ(GetLastSolidToken(&empty, false), nullptr);
}

TEST_F(TokenTest, LineQueries) {
  MiniScript s(u"a /* c */ \r\nb  ");
  const int32_t a = s.Find(u"a");
  EXPECT_EQ(s.list->LineBreakDistance(a, false), 0);  // the comment comes first
  EXPECT_EQ(s.list->LineBreakDistance(a, true), 4);
  EXPECT_EQ(s.list->LineBreakDistance(s.Find(u"b"), false), 0);  // only blanks follow
  s.list->SetCursor(s.Find(u"b"));
  EXPECT_TRUE(s.list->IsAtLineStart());
  s.list->SetCursor(a);
  EXPECT_FALSE(s.list->IsAtLineStart());
  EXPECT_TRUE(s.list->IsLineEndAhead(true));
  EXPECT_EQ(s.list->GetLeadingCommentIndexAt(s.Find(u"b")), 2);
  EXPECT_EQ(s.list->GetLeadingCommentIndexAt(a), -1);
  EXPECT_EQ(GetCommentBlockStart(s.list.get(), s[s.Find(u"b")]), -1);  // shares a's line
}

TEST_F(TokenTest, FindingCodes) {
  MiniScript s(u"select a , b from t where x");
  const int32_t select = s.Find(u"select");
  EXPECT_EQ(FindTokenCodeAhead(s.list.get(), select, 329, 5, u""), s.Find(u"from"));
  EXPECT_EQ(FindTokenCodeAhead(s.list.get(), select, 329, 3, u""), 0);
  EXPECT_EQ(FindTokenCodeAhead(s.list.get(), select, 329, 3, u","), s.Find(u"from"));
  EXPECT_EQ(FindTokenCodeAhead(s.list.get(), s.Count() - 1, 329, 5, u""), 0);
  TSourceToken* b = s[s.Find(u"b")];
  EXPECT_EQ(FindSolidTokenNearby(s.list.get(), 329, u"", b, 1), s[s.Find(u"from")]);
  EXPECT_EQ(FindSolidTokenNearby(s.list.get(), 0, u"SELECT", b, -3), s[select]);
  EXPECT_EQ(FindSolidTokenNearby(s.list.get(), 0, u"SELECT", b, -2), nullptr);
  EXPECT_EQ(FindSolidTokenNearby(s.list.get(), 0, u"B", b, 0), b);
  EXPECT_EQ(b->FindTokenCodeNearby(317, 3), s[s.Find(u"where")]);
}

TEST_F(TokenTest, XmlOfAwkwardTexts) {
  const struct {
    const char16_t* script;
    const char16_t* expected;
  } cases[] = {
      {u"'a&b'", u"&apos;a&amp;b&apos;"},
      {u"'a<b'", u"<![CDATA['a<b']]>"},
      {u"<=", u"&lt;="},
      {u"<", u"&lt;"},
      {u">", u"&gt;"},
      {u"&", u"&amp;"},
      {u"\"a\"\"<b>\"", u"&quot;a&quot;&quot;&lt;b&gt;&quot;"},
      {u"[x&y]", u"[x&amp;y]"},
      {u"/* a ]]> b */", u"<![CDATA[/* a ]]]]><![CDATA[> b */]]>"},
      {u"-- 'x' < y", u"<![CDATA[-- 'x' < y]]>"},
  };
  for (const auto& c : cases) {
    MiniScript s(c.script);
    EXPECT_EQ(s[0]->GetXmlText(), c.expected) << WideToUtf8(c.script);
  }
  MiniScript id(u"x");
  id[0]->TokenText = u"&&x";
  EXPECT_EQ(id[0]->GetXmlText(), u"&amp;&amp;x");
  id[0]->DbObjType = dotTableAlias;
  EXPECT_EQ(id[0]->GetAsXml(),
            u"<sourcetoken toketype=\"\" dbobjtype=\"table alias\">&amp;&amp;x</sourcetoken>");
}

TEST_F(TokenTest, LineBreakRequestsMoveToTheCommentThatFollows) {
  MiniScript s(u"a -- c\r\nb /* d */ e");
  TSourceToken* a = s[s.Find(u"a")];
  TSourceToken* c = s[s.Find(u"-- c")];
  a->SetLineBreakAfter(0);
  EXPECT_EQ(a->Spacing().pp_linebreakafter, 0);
  EXPECT_EQ(c->Spacing().pp_linebreakafter, 0);
  a->SetLineBreakAfter(2);
  EXPECT_EQ(a->Spacing().pp_linebreakafter, 0);
  EXPECT_EQ(c->Spacing().pp_linebreakafter, 2);

  TSourceToken* b = s[s.Find(u"b")];
  TSourceToken* d = s[s.Find(u"/* d */")];
  b->SetLineBreakAfter(1);
  EXPECT_EQ(d->Spacing().pp_linebreakafter, 1);
  EXPECT_EQ(b->Spacing().pp_linebreakafter, 0);
  // A comment on a line of its own takes nothing over.
  d->StoreSpacing(TSpacingField::LineBreakBefore, 1);
  b->SetLineBreakAfter(3);
  EXPECT_EQ(b->Spacing().pp_linebreakafter, 3);

  a->SetBlankLineAfter(true);
  EXPECT_TRUE(c->BlankLineAfterMarked());
  EXPECT_FALSE(a->BlankLineAfterMarked());
}

// Who takes a line break asked after "a", whatever lies between it and the
// next solid token; every token starts with 5 breaks after it, so that one
// no request reaches keeps them.
TEST_F(TokenTest, LineBreakRequestsAcrossBlanks) {
  const struct {
    std::u16string_view script;
    int32_t n;
    std::u16string_view taker;  // the token whose break after is set; none when empty
  } cases[] = {
      {u"a b", 2, u"a"},
      {u"a  \r\n b", 2, u"a"},
      {u"a/* c */ b", 2, u"/* c */"},
      {u"a /* c */ b", 2, u"/* c */"},
      {u"a /* c */ b", 0, u"/* c */"},
      {u"a \r\n/* c */ b", 2, u"/* c */"},
      {u"a \r\n-- c\r\nb", 2, u"-- c"},
      {u"a -- c\r\nb", 0, u""},
      {u"a -- c\r\n/* d */ b", 2, u"-- c"},
      {u"a /* c */ /* d */ b", 2, u"/* d */"},
      {u"a /* c */ -- d\r\n", 0, u""},
      {u"a", 2, u"a"},
      {u"a ", 2, u"a"},
      {u"a \r\n", 0, u"a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.script) + " " + std::to_string(c.n));
    MiniScript s(c.script);
    for (int32_t i = 0; i < s.Count(); ++i) s[i]->StoreSpacing(TSpacingField::LineBreakAfter, 5);
    s[0]->SetLineBreakAfter(c.n);
    for (int32_t i = 0; i < s.Count(); ++i) {
      const bool taker = s[i]->TokenText == c.taker;
      EXPECT_EQ(s[i]->Spacing().pp_linebreakafter, taker ? c.n : 5) << i;
    }
  }
}

TEST_F(TokenTest, SpaceRequestsGoToTheSideOnTheSameLine) {
  MiniScript s(u"a b");
  TSourceToken* a = s[0];
  TSourceToken* b = s[s.Find(u"b")];
  b->RequestSpaceBefore(2);
  EXPECT_EQ(a->Spacing().pp_spaceafter, 2);
  EXPECT_EQ(b->Spacing().pp_spacebefore, 0);
  b->StoreSpacing(TSpacingField::LineBreakBefore, 1);  // b starts a line
  b->RequestSpaceBefore(1);
  EXPECT_EQ(b->Spacing().pp_spacebefore, 1);
}

TEST_F(TokenTest, LineBreakCountsAndWidths) {
  MiniScript s(u"a\r\n\r\n  b '1\r\n2'");
  TSourceToken* lb = s[1];
  EXPECT_EQ(lb->GetLineBreakCount(), 2);
  EXPECT_TRUE(lb->HasBlankLine());
  EXPECT_FALSE(s[0]->HasBlankLine());
  TSourceToken* str = s[s.Count() - 1];
  EXPECT_EQ(str->GetLineBreakCount(), 1);
  str->StoreSpacing(TSpacingField::SpaceAfter, 1);
  str->StoreSpacing(TSpacingField::SpaceBefore, 5);
  EXPECT_EQ(str->GetLayoutWidth(), 3);  // "2'" plus the blank after; the one before is on line 1
}

TEST_F(TokenTest, AssignCopiesTheLexicalFields) {
  TSourceToken a, b;
  a.TokenText = u"x";
  a.TokenCode = 264;
  a.TokenType = ttIdentifier;
  a.LineNo = 3;
  a.PosInList = 7;
  a.StoreSpacing(TSpacingField::SpaceAfter, 9);
  b.Assign(&a);
  EXPECT_EQ(b.TokenText, u"x");
  EXPECT_EQ(b.TokenCode, 264);
  EXPECT_EQ(b.LineNo, 3);
  EXPECT_EQ(b.PosInList, 7);
  EXPECT_EQ(b.Spacing().pp_spaceafter, 0);
  b.Assign(nullptr);
  EXPECT_EQ(b.TokenText, u"x");
}

// A token without an extra reads the defaults of a fresh one, and reading
// makes none; once made, the reads see what was written.
TEST_F(TokenTest, ExtraReadsDefaultsUntilWritten) {
  TSourceToken t;
  const TSourceTokenExtra fresh;
  const TSourceTokenExtra& none = t.Extra();
  EXPECT_FALSE(t.HasExtra());
  EXPECT_EQ(none.TextPos, fresh.TextPos);
  EXPECT_EQ(none.TextSpan, fresh.TextSpan);
  EXPECT_EQ(t.Links().SavedTokenCode, 0);
  EXPECT_EQ(LineBreaksBefore(&t), 0);
  EXPECT_EQ(none.SeparatorToken, nullptr);
  EXPECT_EQ(t.Links().OwnerAttr, nullptr);
  EXPECT_EQ(none.RawText, nullptr);
  t.MutableExtra().TextSpan = 3;
  EXPECT_TRUE(t.HasExtra());
  EXPECT_EQ(t.Extra().TextSpan, 3);
  EXPECT_NE(&t.Extra(), &none);
  TSourceToken other;
  EXPECT_EQ(other.Extra().TextSpan, fresh.TextSpan);
}

TEST_F(TokenTest, OwningAndReferringLists) {
  auto* owning = new TSourceTokenList(true);
  TSourceTokenList referring(false);
  for (int i = 0; i < 3; ++i) {
    auto* t = new TSourceToken(nullptr);
    owning->Add(t);
    referring.Add(t);
  }
  referring.Delete(0);  // leaves the token alone
  EXPECT_EQ(referring.Count(), 2);
  owning->SetToken(0, new TSourceToken(nullptr));  // frees the replaced token
  EXPECT_THROW(owning->GetToken(3), EListError);
  delete owning;  // frees what it owns; the referring list must not be read now
  TSourceTokenList never;
  EXPECT_EQ(never.GetToken(0), nullptr);
  EXPECT_EQ(never.Count(), 0);
}

TEST_F(TokenTest, CommentBlockTextAndStatementStart) {
  MiniScript s(u"-- one\r\n  -- two\r\nselect 1");
  TSourceToken* select = s[s.Find(u"select")];
  EXPECT_EQ(GetCommentBlockStart(s.list.get(), select), 0);
  EXPECT_EQ(GetCommentBlockText(s.list.get(), select, 0, 2), "  -- one\r\n  -- two");

  TCustomSqlStatement stmt(DbVOracle);
  for (int32_t i = s.Find(u"select"); i < s.Count(); ++i) stmt.SourceTokens->Add(s[i]);
  select->Statement = &stmt;
  EXPECT_TRUE(select->IsStatementStart());
  FmtOpt()->BlankLinesAfterComment = 1;
  EXPECT_EQ(RangeText(s, u"select", u"1"), u"-- one\r\n-- two\r\n\r\nSELECT 1");
}

// A token keeps its statement whether its list made it or not, and whatever
// order the statements are written in: runs of one, a statement written
// again after many others, none.
TEST_F(TokenTest, StatementsOfTokensReadBackAsWritten) {
  std::u16string text;
  for (int i = 0; i < 40; ++i) text += u"a ";
  MiniScript s(text);
  std::vector<std::unique_ptr<TCustomSqlStatement>> statements;
  for (int i = 0; i < 20; ++i) statements.push_back(std::make_unique<TCustomSqlStatement>(DbVOracle));
  std::vector<TCustomSqlStatement*> expected(static_cast<size_t>(s.Count()), nullptr);
  const auto write = [&](int32_t i, TCustomSqlStatement* statement) {
    s[i]->Statement = statement;
    expected[static_cast<size_t>(i)] = statement;
  };
  // Runs of three tokens each, then the first statement again past the
  // others, every other statement once more, and some cleared.
  for (int32_t i = 0; i < 60 && i < s.Count(); ++i) write(i, statements[static_cast<size_t>(i / 3)].get());
  for (int32_t i = 60; i < s.Count(); ++i) write(i, statements[static_cast<size_t>(i % 2 == 0 ? 0 : i % 20)].get());
  for (int32_t i = 0; i < s.Count(); i += 7) write(i, nullptr);
  write(1, statements[19].get());
  for (int32_t i = 0; i < s.Count(); ++i) {
    EXPECT_EQ(s[i]->Statement, expected[static_cast<size_t>(i)]) << "token " << i;
  }
  EXPECT_EQ(s[2]->Statement->DbVendor, DbVOracle);

  TSourceToken own;
  EXPECT_EQ(own.Statement, nullptr);
  own.Statement = statements[4].get();
  EXPECT_EQ(own.Statement, statements[4].get());
  own.Statement = nullptr;
  EXPECT_EQ(own.Statement, nullptr);

  // A token's statement copied from another token's is the statement, not
  // what the other keeps for it: a number of another list's table, or a
  // statement in the extra of a token outside any list.
  TSourceTokenList first(true), second(true);
  for (TSourceTokenList* list : {&first, &second}) {
    for (int i = 0; i < 3; ++i) {
      TSourceToken* t = list->NewToken();
      InitToken(t, u"b", ttIdentifier, 0, 0, -1, -1);
      t->PosInList = list->Add(t);
    }
  }
  first[0]->Statement = statements[1].get();
  first[1]->Statement = statements[4].get();
  second[0]->Statement = statements[2].get();
  second[1]->Statement = statements[3].get();
  first[2]->Statement = second[1]->Statement;
  EXPECT_EQ(first[2]->Statement, statements[3].get());
  own.Statement = first[2]->Statement;
  EXPECT_EQ(own.Statement, statements[3].get());
  second[2]->Statement = own.Statement;
  EXPECT_EQ(second[2]->Statement, statements[3].get());
}

// A pass over a run writes a statement by the number it takes once and
// tests tokens against it by number. A statement taken up again after
// others may stand under a new number: the numbers of one statement read
// back as that statement, and a number asked of a token for a statement
// it is not in matches no token.
TEST_F(TokenTest, StatementNumbersOfARunStandForTheirStatements) {
  // Tokens the list makes, as a lexer reading into it does.
  TSourceTokenList list(true);
  for (int i = 0; i < 7; ++i) {
    TSourceToken* t = list.NewToken();
    InitToken(t, u"a", ttIdentifier, 0, 0, -1, -1);
    t->PosInList = list.Add(t);
  }
  const TSourceTokenList::TStorageRun run = list.StorageRun(0);
  ASSERT_EQ(run.Count, 7);
  const auto at = [&](int32_t i) { return list.GetToken(i); };
  TCustomSqlStatement a(DbVOracle), b(DbVOracle), c(DbVOracle), d(DbVOracle);
  // a, b, a again (one back), c, d, then a past both: a new number.
  const TCustomSqlStatement* const order[] = {&a, &b, &a, &c, &d, &a, nullptr};
  std::vector<uint32_t> numbers;
  for (int32_t i = 0; i < 7; ++i) {
    auto* statement = const_cast<TCustomSqlStatement*>(order[i]);
    const uint32_t n = TSourceTokenList::StatementNumber(run.First, statement);
    numbers.push_back(n);
    at(i)->Statement.SetNumber(n);
  }
  EXPECT_EQ(numbers[2], numbers[0]);
  EXPECT_EQ(numbers[6], 0u);
  for (int32_t i = 0; i < 7; ++i) {
    EXPECT_EQ(at(i)->Statement, order[i]) << "token " << i;
    EXPECT_EQ(at(i)->Statement.NumberIf(order[i]), numbers[static_cast<size_t>(i)]) << "token " << i;
    EXPECT_EQ(at(i)->Statement.NumberIf(&b == order[i] ? &c : &b), TSourceTokenStatement::kNoNumber)
        << "token " << i;
  }
  // A token made outside a list keeps its statement in its extra, under no
  // number a run's token may hold.
  TSourceToken own;
  own.Statement = &a;
  EXPECT_EQ(own.Statement.NumberIf(&a), TSourceTokenStatement::kNoNumber);
}

// A token's line and column are its list's lines at its offset only where
// a lexer read it from that list's script; any other place given is kept as
// given, an empty place with no room taken.
TEST_F(TokenTest, PlacesGivenByHandAreKept) {
  MiniScript s(u"a\r\nb c");
  TSourceToken* c = s[s.Find(u"c")];
  c->LineNo = 7;
  EXPECT_EQ(c->LineNo, 7);
  c->ColumnNo = 9;
  EXPECT_EQ(c->LineNo, 7);
  EXPECT_EQ(c->ColumnNo, 9);
  TSourceToken copy;
  copy.Assign(c);
  EXPECT_EQ(copy.LineNo, 7);
  EXPECT_EQ(copy.ColumnNo, 9);
  TSourceToken* b = s[s.Find(u"b")];
  InitToken(b, u"", ttUnknown, 0, 0, -1, -1);
  EXPECT_EQ(b->LineNo, -1);
  EXPECT_EQ(b->ColumnNo, -1);
  TSourceToken* fresh = s.list->NewToken();
  InitToken(fresh, u"d", ttIdentifier, 0, 0, -1, -1);
  EXPECT_EQ(fresh->LineNo, -1);
  EXPECT_FALSE(fresh->HasFullExtra());
  s.list->DisposeToken(fresh);
}

// The render loop asks the case options only of the tokens MayTakeCaseOption
// lets through: no other kind of token may have one, whatever the options.
TEST_F(TokenTest, TokensLeftUncasedHaveNoCaseOption) {
  TLzFmtOpt& opt = *FmtOpt();
  opt.SetKeywordCase(kCaseLower);
  opt.SetFunctionCase(kCaseUpper);
  opt.DatatypeCase = kCaseInitCap;
  opt.TableNameCase = kCaseUpper;
  opt.ColumnNameCase = kCaseUpper;
  opt.AliasCase = kCaseUpper;
  opt.SetIdentifierCase(kCaseUpper);
  opt.QuotedIdentifierCase = kCaseUpper;
  opt.VariableCase = kCaseUpper;
  opt.PrefixedNameCase = kCaseLower;
  opt.CasePrefixList = u"x";
  const TTokenType types[] = {
#define LZ_TOKEN_TYPE(name, value) name,
#include "base/tokentypes.def"
  };
  TSourceToken t;
  t.TokenText = u"xy";
  for (const TTokenType type : types) {
    for (size_t object = 0; object < kDbObjTypeCount; ++object) {
      t.TokenType = type;
      t.DbObjType = static_cast<TLzDbObjType>(object);
      if (MayTakeCaseOption(&t)) continue;
      EXPECT_EQ(CaseOptionFor(type, t.DbObjType, 0, t.TokenText), kCaseNoChange)
          << "type " << int(type) << " object " << object;
    }
  }
}

}  // namespace tokens_test
}  // namespace lz
