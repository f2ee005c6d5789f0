// The layout driver, the column arithmetic, wrapping and token rendering on
// tokens of a real script under hand-made nodes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/lzformat.h"
#include "nodes/layoutcontexts.h"
#include "nodes/nodevisitors.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace layout_test {

// A node over a range of tokens, with children laid out in order.
class TRangeNode : public TLz_Node {
 public:
  TRangeNode(TSourceToken* s, TSourceToken* e) : S(s), E(e) {}
  TSourceToken* StartToken() override { return S; }
  TSourceToken* EndToken() override { return E; }
  void LayoutChildren() override {
    for (TRangeNode* child : Children) child->Layout(this, false, 0, 0, nullptr, ChildFlag);
  }
  void MarkLineBreaks() override {
    for (TSourceToken* t : BreakBefore) t->SetLineBreakBefore(1);
    for (TSourceToken* t : BreakAfter) t->SetLineBreakAfter(1);
  }
  TSourceToken* S;
  TSourceToken* E;
  std::vector<TRangeNode*> Children;
  std::vector<TSourceToken*> BreakBefore;
  std::vector<TSourceToken*> BreakAfter;
  int32_t ChildFlag = 0;
};

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  // Tokenizes the text and derives the first spacing from it.
  void Load(WideStringView text) {
    c.SqlText.SetText(text);
    c.Parse();
    // The tokens stand alone under the test's own nodes: no statement that
    // failed to parse keeps them in their input layout.
    for (int32_t i = 0; i < List().Count(); ++i) List()[i]->Statement = nullptr;
    c.InitTokenSpacing();
  }
  TSourceTokenList& List() { return *c.GetSourceTokenList(); }
  // The n-th token (0-based) with that text.
  TSourceToken* Tok(WideStringView text, int n = 0) {
    for (int32_t i = 0; i < List().Count(); ++i) {
      if (List()[i]->TokenText == text && n-- == 0) return List()[i];
    }
    ADD_FAILURE() << "no token " << WideToUtf8(text);
    return nullptr;
  }
  TSourceToken* First() { return List()[0]; }
  TSourceToken* LastSolid() { return GetLastSolidToken(&List(), true); }
  // Each solid token as "text:line breaks/blanks before it ".
  std::string BreaksBefore() {
    std::string breaks;
    for (int32_t i = 0; i < List().Count(); ++i) {
      const TSourceToken* t = List()[i];
      if (IsBlankOrBreak(t)) continue;
      breaks += WideToUtf8(t->TokenText.View()) + ":" + std::to_string(LineBreaksBefore(t)) + "/" +
                std::to_string(SpacesBefore(t)) + " ";
    }
    return breaks;
  }
  // Root laid out from Indent, with the edit log open when Logged: its
  // tokens' line breaks and blanks as BreaksBefore reads them.
  std::string LaidOut(TLz_Node& Root, int32_t Indent, bool Logged) {
    std::optional<TLzLayoutEditScope> edits;
    if (Logged) edits.emplace();
    Root.Layout(nullptr, true, Indent, 0, nullptr, 0);
    return BreaksBefore();
  }
  WideString Render(TLz_Node& node, TOutputFormat format = ofSql) {
    node.Render(format, true, true, 0);
    return node.GetOutputText();
  }

  TZelkorSqlParser c{DbVOracle};
};

TEST_F(LayoutTest, DepthAndContextFlagsFollowTheLayoutParents) {
  Load(u"a b c");
  TRangeNode root(Tok(u"a"), Tok(u"c")), child(Tok(u"b"), Tok(u"b")), grandchild(Tok(u"c"), Tok(u"c"));
  root.Children = {&child};
  root.ChildFlag = 2;
  child.Children = {&grandchild};
  child.ChildFlag = 80;  // out of range: adds nothing
  root.Layout(nullptr, false, 0, 0, nullptr, 5);
  EXPECT_EQ(root.GetLayoutDepth(), 1);
  EXPECT_TRUE(root.FormatIfMade()->LayoutFlags.none());  // a top-level context flag is ignored
  EXPECT_EQ(child.GetLayoutDepth(), 2);
  EXPECT_EQ(child.GetLayoutParent(), &root);
  EXPECT_TRUE(child.FormatIfMade()->LayoutFlags.test(2));
  EXPECT_EQ(grandchild.GetLayoutDepth(), 3);
  EXPECT_EQ(grandchild.FormatIfMade()->LayoutFlags.count(), 1u);
  EXPECT_TRUE(grandchild.FormatIfMade()->LayoutFlags.test(2));
  // The innermost node claims first.
  EXPECT_EQ(Tok(u"c")->LayoutNode(), &grandchild);
}

// While a statement is laid out with the edit log open, the layout keeps the
// contexts itself: no node makes its format part for them, and they are gone
// with the log. A chain of nodes deeper than the table first holds reads the
// same as a short one.
TEST_F(LayoutTest, ContextsOfALoggedLayoutLastWhileTheLog) {
  Load(u"a b c");
  std::vector<std::unique_ptr<TRangeNode>> chain;
  for (int i = 0; i < 300; ++i) chain.push_back(std::make_unique<TRangeNode>(Tok(u"a"), Tok(u"c")));
  for (int i = 0; i + 1 < 300; ++i) {
    chain[i]->Children = {chain[i + 1].get()};
    chain[i]->ChildFlag = i == 0 ? 2 : 0;
  }
  TRangeNode outside(Tok(u"b"), Tok(u"b"));
  {
    const TLzLayoutEditScope edits;
    chain[0]->Layout(nullptr, false, 0, 0, nullptr, 5);
    EXPECT_FALSE(chain[0]->HasLayoutFlag(5));
    EXPECT_EQ(outside.GetLayoutParent(), nullptr);
    for (int i = 0; i < 300; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(chain[i]->GetLayoutDepth(), i + 1);
      EXPECT_EQ(chain[i]->GetLayoutParent(), i == 0 ? nullptr : chain[i - 1].get());
      EXPECT_EQ(chain[i]->HasLayoutFlag(2), i > 0);
      EXPECT_EQ(chain[i]->FormatIfMade(), nullptr);
    }
  }
  EXPECT_EQ(chain[1]->GetLayoutParent(), nullptr);
  EXPECT_EQ(chain[1]->GetLayoutDepth(), 0);
  EXPECT_FALSE(chain[1]->HasLayoutFlag(2));
}

// A parent laid out again within the same log, from another place, hands its
// children its new depth and flags, not those its children read before.
TEST_F(LayoutTest, AParentLaidOutAgainGivesItsChildrenItsNewLevel) {
  Load(u"a b c");
  TRangeNode root(Tok(u"a"), Tok(u"c")), parent(Tok(u"b"), Tok(u"c")), child(Tok(u"c"), Tok(u"c"));
  root.Children = {&parent};
  root.ChildFlag = 2;
  parent.Children = {&child};
  const TLzLayoutEditScope edits;
  root.Layout(nullptr, false, 0, 0, nullptr, 0);
  EXPECT_EQ(child.GetLayoutDepth(), 3);
  EXPECT_TRUE(child.HasLayoutFlag(2));
  parent.Layout(nullptr, false, 0, 0, nullptr, 0);
  EXPECT_EQ(parent.GetLayoutDepth(), 1);
  EXPECT_EQ(child.GetLayoutDepth(), 2);
  EXPECT_EQ(child.GetLayoutParent(), &parent);
  EXPECT_FALSE(child.HasLayoutFlag(2));
}

TEST_F(LayoutTest, IndentingARange) {
  Load(u"a b\r\nc d");
  TRangeNode node(Tok(u"a"), Tok(u"d"));
  // A continuing start token and no shift: nothing moves, only the start is claimed.
  TLz_Node::IndentTokenRange(Tok(u"a"), Tok(u"d"), false, 4, 0, true, &node);
  EXPECT_EQ(SpacesBefore(Tok(u"a")), 0);
  EXPECT_EQ(LineBreaksBefore(Tok(u"a")), 0);
  EXPECT_EQ(Tok(u"a")->LayoutNode(), &node);
  EXPECT_EQ(Tok(u"b")->LayoutNode(), nullptr);

  node.BreakBefore = {Tok(u"c")};
  node.Layout(nullptr, true, 4, 0, nullptr, 0);
  EXPECT_EQ(LineBreaksBefore(Tok(u"a")), 1);
  EXPECT_EQ(SpacesBefore(Tok(u"a")), 4);
  EXPECT_EQ(SpacesBefore(Tok(u"c")), 4);
  EXPECT_EQ(node.TokenColumn(Tok(u"d"), false), 6);
  EXPECT_EQ(Render(node), u"\r\n    a b \r\n    c d ");
  // Outdenting never goes below 0.
  TLz_Node::IndentTokens(Tok(u"a"), Tok(u"d"), true, 9, 0, false);
  EXPECT_EQ(SpacesBefore(Tok(u"a")), 0);
  EXPECT_EQ(SpacesBefore(Tok(u"c")), 0);

  // Ranges shifted by Shift, or from an offset token where one is named,
  // with a line break given after the token BreakAfter: a line continued
  // inside the range takes the shift, one continued past it does not.
  const struct {
    const char* name;
    WideStringView text, start, end, offset, breakAfter;
    int32_t shift;
    const char* expected;  // as BreaksBefore reads them
    bool startClaimed;
  } kCases[] = {
      {"a node that starts at its offset token", u"x(a b c)", u"a", u"c", u"a", u"b", 0,
       "x:0/0 (:0/0 a:0/0 b:0/0 c:0/0 ):0/0 ", true},
      {"the same with no end token: the start stays unclaimed", u"x(a b c)", u"a", u"", u"a", u"b",
       0, "x:0/0 (:0/0 a:0/0 b:0/0 c:0/0 ):0/0 ", false},
      {"a node that starts after its offset token", u"x(a b c)", u"a", u"c", u"x", u"b", 0,
       "x:0/0 (:0/0 a:0/0 b:0/0 c:0/2 ):0/0 ", true},
      {"a short range", u"a b c d", u"a", u"c", u"", u"b", 3, "a:0/0 b:0/0 c:0/3 d:0/0 ", true},
      {"a range of more than a few tokens", u"a b c d e f g h i j k l", u"a", u"k", u"", u"e", 3,
       "a:0/0 b:0/0 c:0/0 d:0/0 e:0/0 f:0/3 g:0/0 h:0/0 i:0/0 j:0/0 k:0/0 l:0/0 ", true},
      {"the same broken after its last token", u"a b c d e f g h i j k l", u"a", u"k", u"", u"k", 3,
       "a:0/0 b:0/0 c:0/0 d:0/0 e:0/0 f:0/0 g:0/0 h:0/0 i:0/0 j:0/0 k:0/0 l:0/0 ", true},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.name);
    Load(k.text);
    TRangeNode range(Tok(k.start), k.end.empty() ? nullptr : Tok(k.end));
    if (!k.breakAfter.empty()) Tok(k.breakAfter)->SetLineBreakAfter(1);
    if (k.offset.empty()) {
      TLz_Node::IndentTokenRange(range.S, range.E, false, 4, k.shift, true, &range);
    } else {
      range.IndentFromOffset(false, 4, Tok(k.offset));
    }
    EXPECT_EQ(BreaksBefore(), k.expected);
    EXPECT_EQ(range.S->LayoutNode(), k.startClaimed ? &range : nullptr);
  }
}

TEST_F(LayoutTest, ContinuationLinesKeepTheirPlaceUnderAnOffsetToken) {
  Load(u"select f(x,\r\ny)");
  TRangeNode call(Tok(u"f"), Tok(u")"));
  call.BreakBefore = {Tok(u"y")};
  call.Layout(nullptr, false, 0, 0, Tok(u"select"), 0);
  // "select " is 7 wide: the continuation line moves under "f".
  EXPECT_EQ(SpacesBefore(Tok(u"y")), 7);
}

TEST_F(LayoutTest, ColumnsAndAlignment) {
  Load(u"select aa, bbb from t");
  TRangeNode node(First(), LastSolid());
  EXPECT_EQ(node.TokenColumn(Tok(u"from"), false), 15);
  EXPECT_EQ(node.TokenColumn(Tok(u"from"), true), 15);
  EXPECT_EQ(node.TokenColumn(nullptr, false), 0);
  EXPECT_EQ(node.ColumnDistance(Tok(u"aa"), Tok(u"from")), 8);

  Load(u"x = 1\r\nlonger = 2");
  TRangeNode assign(First(), LastSolid());
  assign.BreakBefore = {Tok(u"longer")};
  assign.GetAlignTokens()->Add(Tok(u"="));
  assign.GetAlignTokens()->Add(Tok(u"=", 1));
  assign.Layout(nullptr, false, 0, 0, nullptr, 0);
  EXPECT_EQ(assign.GetAlignTokens()->Count(), 0);
  EXPECT_EQ(Render(assign), u"x      = 1 \r\nlonger = 2 ");

  // One token: nothing to line up, but the list is emptied.
  assign.GetAlignTokens()->Add(Tok(u"="));
  const int32_t before = SpacesBefore(Tok(u"="));
  assign.AlignColumns();
  EXPECT_EQ(SpacesBefore(Tok(u"=")), before);
  EXPECT_EQ(assign.GetAlignTokens()->Count(), 0);
}

// A field list keeps its fields' tokens to line up apart from those given
// it the general way: lined up, the two make one set, as one list would.
TEST_F(LayoutTest, AFieldListLinesUpItsFieldsTokensWithAnyOthers) {
  const struct {
    const char* name;
    bool firstOfAField;
    bool secondOfAField;
  } kCases[] = {
      {"both given the general way", false, false},
      {"both of fields", true, true},
      {"one of each", true, false},
      {"one of each, the other way round", false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Load(u"x = 1\r\nlonger = 2");
    Tok(u"longer")->SetLineBreakBefore(1);
    TLzFieldList list;
    const auto give = [&](TSourceToken* t, bool OfAField) {
      if (OfAField) {
        list.AddToAlign(t);
      } else {
        list.GetAlignTokens()->Add(t);
      }
    };
    give(Tok(u"="), c.firstOfAField);
    give(Tok(u"=", 1), c.secondOfAField);
    list.AlignColumns();
    EXPECT_EQ(list.TokenColumn(Tok(u"="), false), 7);
    EXPECT_EQ(list.TokenColumn(Tok(u"=", 1), false), 7);
    // Both emptied: a later token lines up with none of these.
    list.AddToAlign(Tok(u"2"));
    list.AlignColumns();
    EXPECT_EQ(list.TokenColumn(Tok(u"="), false), 7);
    EXPECT_EQ(list.TokenColumn(Tok(u"=", 1), false), 7);
  }
}

TEST_F(LayoutTest, ListSupport) {
  TLz_Node node;
  struct JoinCase {
    uint8_t listOption, lfComma;
    WideString expected;
  };
  const JoinCase joins[] = {
      {1, 0, u"a,"},       {0, 0, u"a,\r\n"},  {0, 1, u"a\r\n,"}, {0, 2, u"a\r\n, "},
      {0, 3, u"a,"},       {2, 0, u"a"},
  };
  for (const JoinCase& j : joins) {
    EXPECT_EQ(node.JoinText(u"a", u",", j.listOption, j.lfComma), j.expected)
        << int(j.listOption) << "/" << int(j.lfComma);
  }
  EXPECT_EQ(TLz_Node::ListItemShift(true, 2), 0);
  EXPECT_EQ(TLz_Node::ListItemShift(false, 1), 1);
  EXPECT_EQ(TLz_Node::ListItemShift(false, 2), 2);
  EXPECT_EQ(TLz_Node::ListItemShift(false, 0), 0);

  Load(u"a , b");
  TSourceToken* comma = Tok(u",");
  comma->SetLineBreakBefore(1);
  comma->SetLineBreakAfter(1);
  TLz_Node::SetSeparatorLineBreak(comma, 1, 0, 4);  // wrapped: only cleared
  EXPECT_EQ(LineBreaksBefore(comma), 0);
  EXPECT_EQ(LineBreaksAfter(comma), 0);
  EXPECT_EQ(SpacesAfter(comma), 0);

  TSourceToken* a = Tok(u"a");
  TLz_Node::PadToWidth(a, 4, true);
  EXPECT_EQ(SpacesAfter(a), 3);
  TLz_Node::PadToWidth(a, 3, false);
  EXPECT_EQ(SpacesBefore(a), 2);
}

// A list separator's spacing by list and comma option, over spacing an
// earlier step left; a block comment right after the comma takes the line
// break after it over.
TEST_F(LayoutTest, SeparatorSpacingByListAndCommaOption) {
  struct Case {
    uint8_t listOption, lfComma;
    int32_t before, after, spacesBefore, spacesAfter;
    int32_t commentAfter;  // the comment's line breaks after it
  };
  const Case cases[] = {
      {0, 0, 0, 1, 0, 0, 1}, {0, 1, 1, 0, 4, 0, 0}, {0, 2, 1, 0, 4, 1, 0},
      {0, 3, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0},
  };
  for (const bool withComment : {false, true}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::to_string(k.listOption) + "/" + std::to_string(k.lfComma) +
                   (withComment ? " comment" : ""));
      Load(withComment ? u"a , /* c */ b" : u"a , b");
      TSourceToken* comma = Tok(u",");
      comma->SetLineBreakBefore(1);
      comma->SetLineBreakAfter(2);
      comma->SetSpaceAfter(3);
      TLz_Node::SetSeparatorLineBreak(comma, k.listOption, k.lfComma, 4);
      EXPECT_EQ(LineBreaksBefore(comma), k.before);
      EXPECT_EQ(LineBreaksAfter(comma), withComment ? 0 : k.after);
      EXPECT_EQ(SpacesBefore(comma), k.spacesBefore);
      EXPECT_EQ(SpacesAfter(comma), k.spacesAfter);
      if (withComment) {
        EXPECT_EQ(LineBreaksAfter(Tok(u"/* c */")), k.commentAfter);
      }
    }
  }
}

// A statement's own wrap pass is checked first over its whole range, of any
// length: where a line does not fit, or only its last line does (a comment
// over two lines), it wraps as the pass of a node inside one does, which
// reads a range that long without the check.
TEST_F(LayoutTest, TheOutermostRangeWrapsAsAnInnerPassOverIt) {
  std::u16string many = u"select c0";
  for (int i = 1; i < 60; ++i) many += u", c" + std::u16string(1, u'0' + i % 10);
  many += u" from t";
  const std::u16string comment = u"select a, /* a comment longer than the line\r\n*/ b from t";
  for (const std::u16string& script : {many, comment}) {
    for (const int32_t width : {12, 30, 80, 1000}) {
      SCOPED_TRACE(WideToUtf8(script) + " at " + std::to_string(width));
      FmtOpt()->MaxLineWidth = width;
      for (const bool logged : {false, true}) {
        Load(script);
        TRangeNode alone(First(), LastSolid());
        const std::string outermost = LaidOut(alone, 0, logged);
        // The long list must wrap where the lines are narrow.
        if (script == many && width <= 30) {
          EXPECT_NE(outermost.find(":1/"), std::string::npos);
        }
        Load(script);
        TRangeNode inner(First(), LastSolid());
        TRangeNode outer(First(), LastSolid());
        outer.Children.push_back(&inner);
        EXPECT_EQ(LaidOut(outer, 0, logged), outermost);
      }
    }
  }
}

// A range is settled without a step per token when all its widths and
// blanks added up stay within the line: a blank run too long for the
// spacing table (kept whole apart from it) counts as all its blanks, and a
// range whose sum passes the width while every line of it fits wraps
// nothing.
TEST_F(LayoutTest, ARangeSettledByItsSumWrapsAsOneReadTokenByToken) {
  struct TCase {
    const char16_t* Blanked;  // the token the blanks stand before
    int32_t Blanks;
    const char16_t* BreakBefore;  // a line break the node marks, or nil
    int32_t Width;
    bool Wraps;
  };
  const TCase cases[] = {
      {u"delta", 300, nullptr, 200, true},
      {u"delta", 150, nullptr, 170, true},
      {u"delta", 150, nullptr, 999, false},
      {u"delta", 40, u"delta", 70, false},
      {u"delta", 40, nullptr, 70, true},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(std::to_string(k.Blanks) + " blanks at " + std::to_string(k.Width));
    FmtOpt()->MaxLineWidth = k.Width;
    const auto layout = [&](bool logged) {
      Load(u"select alpha, beta, gamma, delta, epsilon from t");
      Tok(k.Blanked)->SetSpaceBefore(k.Blanks);
      TRangeNode child(Tok(u"alpha"), Tok(u"epsilon"));
      TRangeNode node(First(), LastSolid());
      node.Children.push_back(&child);
      if (k.BreakBefore != nullptr) node.BreakBefore.push_back(Tok(k.BreakBefore));
      return LaidOut(node, 0, logged);
    };
    const std::string plain = layout(false);
    EXPECT_EQ(layout(true), plain);
    const size_t marked = k.BreakBefore != nullptr ? 1 : 0;
    size_t breaks = 0;
    for (size_t at = plain.find(":1/"); at != std::string::npos; at = plain.find(":1/", at + 1)) {
      ++breaks;
    }
    // The first token's line break is the layout's own.
    EXPECT_EQ(breaks > marked + 1, k.Wraps) << plain;
  }
}

// The tokens of a long script lie in blocks of slots: a range that goes on
// past its first token's block is measured a block's stretch at a time,
// each from the column the one before left, and a child over the range's
// first tokens, settled by its sum, has the range read on from its end.
// The range fits at the width of its one line and wraps a column less.
TEST_F(LayoutTest, ARangePastItsBlockFitsAsOneInABlock) {
  std::u16string script = u"select c0";
  for (int i = 1; i < 3000; ++i) script += u", c" + Utf8ToWide(std::to_string(i));
  script += u" from t";
  Load(script);
  // The last slot of the first block.
  int32_t blockEnd = -1;
  for (int32_t i = 0; i < List().Count() && blockEnd < 0; ++i) {
    if (List().StorageRunFrom(List()[i]).Count == 1) blockEnd = i;
  }
  ASSERT_GT(blockEnd, 40) << "the script must fill more than one block";
  const auto nameAt = [&](int32_t from, int32_t step) {
    int32_t i = from;
    while (List()[i]->TokenText.View().substr(0, 1) != u"c") i += step;
    return i;
  };
  const int32_t first = nameAt(blockEnd - 30, -1);
  const int32_t last = nameAt(blockEnd + 12, 1);
  const int32_t childLast = nameAt(blockEnd - 6, -1);
  // The range's one line as written: its tokens and the blanks between them.
  std::u16string line;
  for (int32_t i = first; i <= last; ++i) line += List()[i]->TokenText.View();
  const auto width = static_cast<int32_t>(line.size());
  const WideString firstText(List()[first]->TokenText.View());
  const WideString childText(List()[childLast]->TokenText.View());
  const WideString lastText(List()[last]->TokenText.View());
  for (const int32_t w : {width, width - 1}) {
    for (const bool withChild : {false, true}) {
      for (const bool logged : {false, true}) {
        SCOPED_TRACE(std::to_string(w) + (withChild ? " with a child" : "") +
                     (logged ? " logged" : ""));
        FmtOpt()->MaxLineWidth = w;
        Load(script);
        TRangeNode node(Tok(firstText), Tok(lastText));
        TRangeNode child(Tok(firstText), Tok(childText));
        if (withChild) node.Children.push_back(&child);
        const std::string laidOut = LaidOut(node, 0, logged);
        // Only the range's own first token starts a line unless it wraps.
        const std::string start = WideToUtf8(firstText) + ":1/0 ";
        const size_t own = laidOut.find(start);
        ASSERT_NE(own, std::string::npos);
        const bool wrapped = laidOut.find(":1/", own + start.size()) != std::string::npos;
        EXPECT_EQ(wrapped, w < width);
      }
    }
  }
}

TEST_F(LayoutTest, LongLinesWrap) {
  FmtOpt()->MaxLineWidth = 10;
  struct Case {
    WideString text;
    WideString breakBefore;  // empty: no wrap
  };
  const Case cases[] = {
      {u"select abc", u""},       // ends exactly at the width
      {u"select abcd", u"abcd"},  // one column more
      {u"select s.tabl", u"s"},   // a dotted name breaks before its first part
      {u"select x -55", u"-"},    // a negative number before its minus sign
      // Only the last line of a token that spans lines counts.
      {u"select /* first line\r\n*/", u""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.text));
    Load(k.text);
    TRangeNode node(First(), LastSolid());
    node.Layout(nullptr, false, 0, 0, nullptr, 0);
    for (int32_t i = 1; i < List().Count(); ++i) {
      TSourceToken* t = List()[i];
      if (IsBlankOrBreak(t)) continue;
      EXPECT_EQ(LineBreaksBefore(t), t->TokenText == k.breakBefore ? 1 : 0) << WideToUtf8(t->TokenText.str());
    }
  }
}

// A wrap moves the rest of its block with the token it breaks before: a
// later line of the block moves too, whether the token before it ends its
// line or the line's first token breaks before itself; a token that only
// ends the wrapped line (the last of a long list) moves nothing past it.
TEST_F(LayoutTest, AWrappedBlockMovesItsLaterLines) {
  struct TCase {
    const char16_t* Script;
    int32_t Comma;               // the n-th comma breaks after itself ...
    const char16_t* StartsLine;  // ... or the token after it breaks before itself
    int32_t Indent;              // the later line's blanks
    int32_t Width;
    const char* Expected;
  };
  const TCase cases[] = {
      // "beta" wraps from column 14: "delta" moves from 22 to 8.
      {u"select alpha, beta, gamma, delta from t", 2, u"delta", 22, 16,
       "SELECT alpha, \r\nbeta, gamma, \r\n        DELTA \r\n        FROM t "},
      {u"select f(alpha, beta, gamma, delta) from t", 2, u"delta", 22, 20,
       "SELECT F(alpha, \r\nbeta, gamma, \r\n      DELTA) FROM t "},
      {u"select alpha, beta, gamma, delta, epsilon, zeta, eta, theta, iota, kappa,", 9, nullptr,
       0, 24,
       "SELECT alpha, beta, \r\ngamma, DELTA, epsilon, \r\nzeta, eta, theta, iota, \r\nkappa, \r\n"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.Script));
    FmtOpt()->MaxLineWidth = k.Width;
    for (const bool breakAfter : {false, true}) {
      if (!breakAfter && k.StartsLine == nullptr) continue;
      for (const bool logged : {false, true}) {
        Load(k.Script);
        TRangeNode node(First(), LastSolid());
        if (breakAfter) {
          node.BreakAfter.push_back(Tok(u",", k.Comma));
        } else {
          node.BreakBefore.push_back(Tok(k.StartsLine));
        }
        if (k.StartsLine != nullptr) Tok(k.StartsLine)->SetSpaceBefore(k.Indent);
        std::optional<TLzLayoutEditScope> edits;
        if (logged) edits.emplace();
        node.Layout(nullptr, false, 0, 0, nullptr, 0);
        EXPECT_EQ(WideToUtf8(Render(node)), k.Expected) << breakAfter << logged;
      }
    }
  }
}

// A node that starts where its child starts reads the child's lines again
// only where something changed since the child read them: here the parent's
// own indentation makes the child's short line too long, and the wrap is the
// one the layout makes without the edit log. A range of a few tokens keeps
// no record; a longer one does.
TEST_F(LayoutTest, AParentWrapsTheLineItsIndentationLengthenedInItsChild) {
  struct TCase {
    const char16_t* Script;
    int32_t Width;
    const char* Wrapped;
  };
  const TCase cases[] = {
      {u"select alpha, beta", 20, "beta:1"},
      {u"select alpha, beta, gamma, delta, epsilon, zeta, eta, theta, iota, kappa, lambda, mu", 89,
       "mu:1"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.Script));
    FmtOpt()->MaxLineWidth = k.Width;
    const auto layout = [&](bool logged) {
      Load(k.Script);
      TRangeNode child(First(), LastSolid());
      TRangeNode parent(First(), LastSolid());
      parent.Children.push_back(&child);
      return LaidOut(parent, 6, logged);
    };
    const std::string plain = layout(false);
    EXPECT_EQ(layout(true), plain);
    EXPECT_NE(plain.find(k.Wrapped), std::string::npos) << plain;
  }
}

// A node that starts where its child starts goes on from the child's record
// past the child's last token. Each level of a left-deep chain, whatever the
// width, then breaks the lines the layout breaks without the edit log, where
// every pass reads its whole range.
TEST_F(LayoutTest, APassGoingOnFromItsChildsRecordWrapsAsAFreshPass) {
  struct TCase {
    const char16_t* Script;
    std::vector<const char16_t*> Ends;  // of the levels below the outermost, innermost first
    const char16_t* BreakBefore;        // a line break the innermost level marks, or nil
  };
  const TCase cases[] = {
      {u"select alpha, beta, gamma, delta from t", {u"alpha", u"beta", u"gamma"}, nullptr},
      {u"select alpha, beta, gamma, delta from t", {u"beta", u"delta"}, u"beta"},
      {u"select a.b.c + d * e - f from t where g = h", {u"c", u"e", u"f"}, u"d"},
      // Levels longer than a range that keeps no record.
      {u"select alpha, beta, gamma, delta, epsilon, zeta, eta, theta, iota, kappa, lambda, mu, nu "
       u"from t",
       {u"mu", u"nu"},
       nullptr},
      {u"select alpha, beta, gamma, delta, epsilon, zeta, eta, theta, iota, kappa, lambda, mu, nu "
       u"from t",
       {u"mu", u"nu"},
       u"delta"},
  };
  for (const TCase& k : cases) {
    for (const int32_t width : {8, 14, 20, 30, 80}) {
      SCOPED_TRACE(WideToUtf8(k.Script) + " at " + std::to_string(width));
      FmtOpt()->MaxLineWidth = width;
      const auto layout = [&](bool logged) {
        Load(k.Script);
        std::vector<std::unique_ptr<TRangeNode>> levels;
        for (const char16_t* end : k.Ends) {
          levels.push_back(std::make_unique<TRangeNode>(First(), Tok(end)));
          if (levels.size() > 1) levels.back()->Children.push_back(levels[levels.size() - 2].get());
        }
        if (k.BreakBefore != nullptr) levels.front()->BreakBefore.push_back(Tok(k.BreakBefore));
        TRangeNode outermost(First(), LastSolid());
        outermost.Children.push_back(levels.back().get());
        return LaidOut(outermost, 2, logged);
      };
      const std::string fresh = layout(false);
      EXPECT_EQ(layout(true), fresh);
      // Narrow enough that a line after the first must wrap: a pass that
      // wrapped nothing either way would compare equal too.
      if (width == 8) {
        EXPECT_NE(fresh.find(":1", fresh.find(' ')), std::string::npos) << fresh;
      }
    }
  }
}

TEST_F(LayoutTest, WrapTokenAndLineStartSearches) {
  Load(u"select a.b.c from t");
  TSourceToken* alternative = nullptr;
  EXPECT_FALSE(FindWrapToken(Tok(u"c"), alternative));
  EXPECT_EQ(alternative, Tok(u"a"));
  EXPECT_TRUE(FindWrapToken(Tok(u"from"), alternative));
  EXPECT_EQ(alternative, Tok(u"from"));

  Load(u"a b\r\nc d");
  Tok(u"c")->SetLineBreakBefore(1);
  EXPECT_EQ(FindLineStartToken(&List(), Tok(u"d")->PosInList), Tok(u"c"));
  EXPECT_EQ(FindLineStartToken(&List(), Tok(u"b")->PosInList), nullptr);
  Tok(u"a")->SetLineBreakAfter(1);
  EXPECT_EQ(FindLineStartToken(&List(), Tok(u"b")->PosInList + 1), Tok(u"b"));
}

TEST_F(LayoutTest, RenderingPerFormat) {
  Load(u"select a, 'x<y&z' from t where b < 1 -- note");
  TRangeNode node(First(), LastSolid());
  Tok(u"from")->SetLineBreakBefore(1);
  Tok(u"from")->SetSpaceBefore(2);
  const WideString plain = Render(node);
  EXPECT_EQ(plain, u"SELECT a, 'x<y&z' \r\n  FROM t WHERE b < 1 -- note\r\n");

  const WideString html = Render(node, ofhtml);
  EXPECT_NE(html.find(u"'x&#60;y&#38;z'"), WideString::npos) << WideToUtf8(html);
  EXPECT_NE(html.find(u">&lt;</span>"), WideString::npos) << WideToUtf8(html);
  EXPECT_NE(html.find(u"\r\n<br/>&nbsp;&nbsp;<span"), WideString::npos) << WideToUtf8(html);
  EXPECT_NE(html.find(u"&#45;&#45;&nbsp;note"), WideString::npos) << WideToUtf8(html);
  EXPECT_EQ(html.find(u"<font"), WideString::npos);
  const WideString font = Render(node, ofhtml2);
  EXPECT_NE(font.find(u"<font"), WideString::npos);
  EXPECT_EQ(font.find(u"<span"), WideString::npos);

  const WideString rtf = Render(node, ofrtf);
  EXPECT_NE(rtf.find(u"\\plain \\f0\\fs20\\cf9 FROM"), WideString::npos) << WideToUtf8(rtf);
  EXPECT_NE(rtf.find(u"\r\n\\line \\plain\\f0\\fs20   "), WideString::npos) << WideToUtf8(rtf);

  // Keep-case formats write the input case.
  Load(u"select a from t");
  TRangeNode kept(First(), LastSolid());
  EXPECT_NE(Render(kept, ofhtmlkeeplayout).find(u"select"), WideString::npos);
}

TEST_F(LayoutTest, OneLineModeAndTabs) {
  Load(u"select a -- c\r\nfrom t");
  TRangeNode node(First(), LastSolid());
  Tok(u"from")->SetLineBreakBefore(1);
  First()->SetLineBreakBefore(1);
  FmtOpt()->SetOneLineMode(1);
  // The first line break stays; every later one is one blank.
  EXPECT_EQ(Render(node), u"\r\nSELECT a /* -- c */ FROM t ");
  FmtOpt()->MaxLineWidth = 12;
  EXPECT_EQ(Render(node), u"\r\nSELECT a \r\n/* -- c */ FROM t ");
  FmtOpt()->SetOneLineMode(0);
  FmtOpt()->MaxLineWidth = 999;

  Load(u"select a\r\nfrom t");
  TRangeNode tabbed(First(), LastSolid());
  Tok(u"from")->SetLineBreakBefore(1);
  Tok(u"from")->SetSpaceBefore(5);
  FmtOpt()->UseTab = 1;
  EXPECT_EQ(Render(tabbed), u"SELECT a \r\n\t\t FROM t ");
  EXPECT_EQ(Render(tabbed, ofhtml).find(u"\t"), WideString::npos);
}

}  // namespace layout_test
}  // namespace lz

namespace lz {
namespace layout_test {

// A statement class whose layout fails: the run reports it and goes on.
class TFailingStatement : public TUnknownSqlStatement {
 public:
  using TUnknownSqlStatement::TUnknownSqlStatement;
  void MarkLineBreaks() override { throw Exception("broken layout"); }
};

// Every node a walk enters, in walk order.
class TNodeCollector : public TLzVisitorAbs {
 public:
  void PreVisit(TLzVisitedAbs* Obj) override {
    if (auto* node = dynamic_cast<TLz_Node*>(Obj)) Nodes.push_back(node);
  }
  std::vector<TLz_Node*> Nodes;
};

// The nodes whose bounds the walk keeps only on the layout's request, as
// the layout lays out their wrapper instead: a constant, and an expression
// that only wraps a name (the field of a name is laid out with the name).
bool KeptOnlyAsked(TLz_Node* node) {
  if (node->NodeKind == nkConst) return true;
  auto* e = NodeCast<TLzCustomExpression>(node);
  return e != nullptr && NodeCast<TLz_Attr>(e->WrappedOperand()) != nullptr;
}

TSourceToken* SearchedToken(TLz_Node* node, int32_t mode) {
  TLzGetTokenVisitor search;
  search.Node = node;
  search.Mode = mode;
  search.Run();
  return search.Token;
}

// The first and last token layout reads of every node, found in one walk of
// the statement, are those a search below each node finds: nested queries,
// set operations, CASE, lists, a node that ends in a comment, a failed parse.
TEST(TokenBoundsTest, OneWalkFindsWhatTheSearchOfEachNodeFinds) {
  const char16_t* scripts[] = {
      u"select a, b + 1 as c, (select max(x) from u where u.k = t.k) m from t join s on s.id = t.id "
      u"where a > 1 and (b < 2 or c in (1, 2, 3)) order by 1 desc;",
      u"select 1 from dual union all select 2 from dual union all (select 3 from dual);",
      u"select case when a = 1 then 'x' when a = 2 then 'y' else null end from t -- end\n;",
      u"with q as (select a from t) select * from q, (select b from u) v;",
      u"select * from (with q as (select 1 a from dual) select a from q) v where v.a in "
      u"(with r as (select 2 from dual) select * from r union select 3 from dual);",
      u"select ((((1)))) from dual where not exists (select null from t);",
      // Leaves of one or several words, with a separator or a suffix.
      u"select null, -1, date '2020-01-01', interval '1' day, t.*, s.k, x from t@l, s;",
      u"select from where;",
      // Fields and operands that are a name alone, a name that is not a
      // leaf, and the field list of an insert.
      u"select s.nextval, x, f(y) from t, u where t.id = u.id(+) and k = :b;",
      u"insert into t (a, b) select a, 'b' from u;",
      // Operands that are a name of more parts than a leaf takes, a name
      // with a suffix, and constants of several words.
      u"select a.b.c.d.e.f.g.h, s.k@l from t where a.b.c.d.e.f.g = 1 and d = date '2020-01-01' "
      u"and n = interval '2' year;",
      // Tables of a name alone, tables and fields with an alias, with and
      // without AS.
      u"select t.a b, u.c as d, e \"F\" from t, u x, s.v as w where t.k = x.k;",
      // Operators between two names or constants, beside operators with a
      // quantifier, a word operator, an operand that is an expression, a
      // subquery or a CASE, and operands of several words or parts.
      u"select a + 1, x || 'y', 2 * b - c / 3, -d from t where a = any (1, 2) and b between 1 "
      u"and 2 and not c = 1 and d is null and a.b.c.d.e.f.g.h = s.k@l and date '2020-01-01' = e "
      u"and f like 'x%' and (select 1 from dual) = g and case when a = 1 then 1 end = h;",
      u"update t set a = b + 1, c = :x where d <> 'z' or e >= t.f;",
      // Chains of conditions, walked link by link in one step: long, mixed
      // AND and OR, links that are conditions in parentheses or chains
      // themselves, and a chain that ends in a subquery or a lone name.
      u"select a from t where a = 1 and b = 2 and c = 3 and d = 4 and e = 5 and f = 6;",
      u"select a from t where a = 1 and b = 2 or c = 3 and d = 4 or e = 5 or f like 'x%';",
      u"select a from t where ((a = 1 or b = 2) and (c = 3 or (d = 4 and e = 5)) and f = 6) "
      u"or (g = 7 and h in (1, 2) and (i is null or j = k)) and not (l = 1 and m = 2);",
      u"select a from t where exists (select 1 from u where u.k = t.k and u.v = 1) and b = 2 "
      u"and c = (select max(x) from v where v.y = 1 or v.z = 2) and d;",
      // Operators between operands that are not both names or constants,
      // with and without a quantifier, nested in one another and as links
      // of a chain.
      u"select 1 from dual where a in (select b from u) and c = (select d from v);",
      u"select a * (b + c), f(x) || 'y', -(a - b) from t where a = f(b) and b > all (select c "
      u"from u) and (c + d) * e <> g(h) - 1 or not (i = j + k);",
      // Pairs of each mix of names, dotted names and constants.
      u"select 1 from t where a.b = 1 and 2 = c.d and x = y and 'p' = 'q' and s.t = u.v.w "
      u"and n - 1 > m;",
  };
  for (const char16_t* script : scripts) {
    SCOPED_TRACE(WideToUtf8(script));
    TZelkorSqlParser parser(DbVOracle);
    parser.SqlText.SetText(script);
    parser.Parse();
    for (int32_t i = 0; i < parser.GetSqlStatements()->GetCount(); ++i) {
      TCustomSqlStatement* statement = parser.GetSqlStatements()->GetStatement(i);
      TNodeCollector collector;
      statement->Iterate(&collector);
      // With the edit log open they are kept in the layout's contexts (by
      // the statement's arena, as the layout keeps them, or by hash), and
      // no node gains a format part; otherwise in the nodes' format parts.
      for (const int mode : {1, 2, 0}) {
        const bool logged = mode != 0;
        SCOPED_TRACE(mode == 0 ? "edit log closed" : mode == 1 ? "by hash" : "by arena");
        std::optional<TLzLayoutEditScope> edits;
        if (logged) edits.emplace();
        if (mode == 2) {
          const TLzNodeArena* arena = statement->NodeArenaIfMade();
          ASSERT_NE(arena, nullptr);
          TheLayoutContexts->Cover(*arena, statement);
        }
        for (TLz_Node* node : collector.Nodes) node->ForgetTokenBounds();
        TLzTokenBoundsVisitor bounds;
        bounds.Root = statement;
        bounds.Run();
        for (TLz_Node* node : collector.Nodes) {
          SCOPED_TRACE(std::string(node->ClassName()));
          if (logged && node->CachedStartToken() == nullptr && KeptOnlyAsked(node)) {
            // The layout never asks for these; when asked anyway, they are
            // searched.
            EXPECT_EQ(node->CachedEndToken(), nullptr);
            continue;
          }
          EXPECT_EQ(node->CachedStartToken(), SearchedToken(node, 1));
          EXPECT_EQ(node->CachedEndToken(), SearchedToken(node, 2));
          if (logged) {
            EXPECT_EQ(node->FormatIfMade(), nullptr);
          }
        }
        // Every node answers its bounds, kept or searched.
        for (TLz_Node* node : collector.Nodes) {
          SCOPED_TRACE(std::string(node->ClassName()));
          EXPECT_EQ(node->TLz_Node::StartToken(), SearchedToken(node, 1));
          EXPECT_EQ(node->TLz_Node::EndToken(), SearchedToken(node, 2));
        }
      }
    }
  }
}

// The tokens a walk reads, in order, stopping after Stop of them (0: never).
class TTokenRecorder : public TLzVisitorAbs {
 public:
  TTokenRecorder(bool TokensOnly, size_t Stop) : FStop(Stop) { VisitsTokensOnly = TokensOnly; }
  void Visit(TLzVisitedAbs* Obj) override {
    if (auto* token = dynamic_cast<TSourceToken*>(Obj)) Tokens.push_back(token);
    if (Tokens.size() == FStop) Continue = false;
  }
  std::vector<TSourceToken*> Tokens;

 private:
  size_t FStop;
};

// A walk that reads tokens only, as the bounds walk and the token search do,
// reads the tokens the full walk reads and stops where it stops.
TEST(TokenBoundsTest, ATokenOnlyWalkReadsWhatTheFullWalkReads) {
  TZelkorSqlParser parser(DbVOracle);
  parser.SqlText.SetText(
      u"select a, f(b, 2) c, case when x = 1 then 'y' end from t where t.k in (select k from u);");
  parser.Parse();
  TCustomSqlStatement* statement = parser.GetSqlStatements()->GetStatement(0);
  for (const size_t stop : {size_t{0}, size_t{1}, size_t{7}}) {
    SCOPED_TRACE(stop);
    TTokenRecorder full(false, stop);
    statement->Iterate(&full);
    TTokenRecorder tokensOnly(true, stop);
    statement->Iterate(&tokensOnly);
    if (stop == 0) {
      ASSERT_GT(full.Tokens.size(), size_t{7});
    } else {
      ASSERT_EQ(full.Tokens.size(), stop);
    }
    EXPECT_EQ(tokensOnly.Tokens, full.Tokens);
    EXPECT_EQ(tokensOnly.Depth, 0);
  }
}

// The walk as nested brackets: each object entered, by class, around the
// tokens it reads.
class TWalkShape : public TLzVisitorAbs {
 public:
  void PreVisit(TLzVisitedAbs* Obj) override {
    if (dynamic_cast<TSourceToken*>(Obj) == nullptr) Shape += "(" + std::string(Obj->ClassName());
  }
  void Visit(TLzVisitedAbs* Obj) override {
    if (auto* token = dynamic_cast<TSourceToken*>(Obj))
      Shape += " " + WideToUtf8(token->GetTokenText());
  }
  void PostVisit(TLzVisitedAbs* Obj) override {
    if (dynamic_cast<TSourceToken*>(Obj) == nullptr) Shape += ")";
  }
  std::string Shape;
};

// The nodes the bounds walk keeps in one step enclose the same tokens in
// every other walk: a field its expression and alias, a table its name and
// alias, an alias its words, and an operator between two names or constants
// its operands and its operator, alone and as the operand of another.
TEST(TokenBoundsTest, NodesKeptInOneStepEncloseTheirParts) {
  const struct {
    const char16_t* Script;
    const char* Shape;
  } kCases[] = {
      {u"select a, b c, 1 as d from t, u x;",
       "(TSelectSqlStatement select(TLzFieldList"
       "(TLzField(TLzCustomExpression(TLz_Attr a))) ,"
       "(TLzField(TLzCustomExpression(TLz_Attr b))(TLz_AliasClause c)) ,"
       "(TLzField(TLzCustomExpression(TLz_Const 1))(TLz_AliasClause as d)))"
       " from(TLzJoinList(TLzJoin(TLzTable(TLz_Attr t))) ,"
       "(TLzJoin(TLzTable(TLz_Attr u)(TLz_AliasClause x)))))"},
      {u"select a + 1 from t where t.k = 2 and b > c;",
       "(TSelectSqlStatement select(TLzFieldList(TLzField(TLzCustomExpression"
       "(TLzCustomExpression(TLz_Attr a)) +(TLzCustomExpression(TLz_Const 1)))))"
       " from(TLzJoinList(TLzJoin(TLzTable(TLz_Attr t)))) where"
       "(TLzCustomExpression(TLzCustomExpression(TLzCustomExpression(TLz_Attr t . k)) ="
       "(TLzCustomExpression(TLz_Const 2))) and"
       "(TLzCustomExpression(TLzCustomExpression(TLz_Attr b)) >"
       "(TLzCustomExpression(TLz_Attr c)))))"},
      // Operators whose operands are not both names or constants, walked
      // in frames of their own.
      {u"select a + b * c from t where a = 1 or b - c = d;",
       "(TSelectSqlStatement select(TLzFieldList(TLzField(TLzCustomExpression"
       "(TLzCustomExpression(TLz_Attr a)) +(TLzCustomExpression"
       "(TLzCustomExpression(TLz_Attr b)) *(TLzCustomExpression(TLz_Attr c))))))"
       " from(TLzJoinList(TLzJoin(TLzTable(TLz_Attr t)))) where"
       "(TLzCustomExpression(TLzCustomExpression(TLzCustomExpression(TLz_Attr a)) ="
       "(TLzCustomExpression(TLz_Const 1))) or(TLzCustomExpression(TLzCustomExpression"
       "(TLzCustomExpression(TLz_Attr b)) -(TLzCustomExpression(TLz_Attr c))) ="
       "(TLzCustomExpression(TLz_Attr d)))))"},
  };
  for (const auto& c : kCases) {
    TZelkorSqlParser parser(DbVOracle);
    parser.SqlText.SetText(c.Script);
    parser.Parse();
    TWalkShape walk;
    parser.GetSqlStatements()->GetStatement(0)->Iterate(&walk);
    EXPECT_EQ(walk.Shape, c.Shape) << c.Shape;
  }
}

TEST(LayoutFailureTest, AFailingLayoutIsAnErrorOfTheRun) {
  FmtOpt()->SetDefaults();
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(u"select 1 from dual;");
  c.Parse();
  TCustomSqlStatement* parsed = c.GetSqlStatements()->GetStatement(0);
  auto* failing = new TFailingStatement(DbVOracle);
  for (int32_t i = 0; i < parsed->SourceTokens->Count(); ++i) failing->AddToken(parsed->SourceTokens->GetToken(i));
  failing->Parsed = true;
  parsed->SourceTokens->Clear();
  c.GetSqlStatements()->Add(failing);
  c.PreFormat(ofSql);
  c.RenderStatements(ofSql);
  ASSERT_GE(c.GetErrorCount(), 1);
  bool reported = false;
  for (int32_t k = 1; k <= c.GetErrorCount(); ++k) {
    reported |= c.SyntaxError(k).ErrorType == kSyntaxErrorPrettyPrint &&
                c.SyntaxError(k).Hint == u"layout: broken layout";
  }
  EXPECT_TRUE(reported) << WideToUtf8(c.GetErrorMessages());
  EXPECT_TRUE(SameTextIgnoringBlanks(c.FormattedSqlText.Text(), u"select 1 from dual;", true))
      << WideToUtf8(c.FormattedSqlText.Text());
}

// The layout driver skips the hooks a node's class keeps from the base: a
// hook the class or a base between overrides must never read as kept, or its
// layout would silently not run.
TEST(LayoutHookMarksTest, AnOverriddenHookIsNeverTakenForTheBase) {
  struct TCase {
    const char* Name;
    uint16_t Marks;
    uint16_t Kept;     // must be set
    uint16_t NotKept;  // must be clear
  };
  constexpr uint16_t kAllBase = TLz_Node::kBaseLayoutFrame | TLz_Node::kBaseLayoutBounds |
                                TLz_Node::kBaseLineBreaks | TLz_Node::kBaseSpacing |
                                TLz_Node::kBaseAlignColumns | TLz_Node::kBaseAfterLayout;
  const TCase cases[] = {
      {"node base", TLz_Node::LayoutHookMarks<TLz_Node>(), kAllBase,
       TLz_Node::kLayoutShapedClass},
      // Its own line breaks and spacing; laid out in steps of the driver's.
      {"expression", TLz_Node::LayoutHookMarks<TLzCustomExpression>(),
       TLz_Node::kLayoutShapedClass,
       TLz_Node::kBaseLineBreaks | TLz_Node::kBaseSpacing},
      // Inherits the expression's overrides and its own line breaks; not
      // laid out as the class it derives from.
      {"case expression", TLz_Node::LayoutHookMarks<TLzCaseExpression>(), 0,
       TLz_Node::kBaseLineBreaks | TLz_Node::kBaseSpacing | TLz_Node::kLayoutShapedClass},
      {"field", TLz_Node::LayoutHookMarks<TLzField>(), 0,
       TLz_Node::kBaseAfterLayout | TLz_Node::kLayoutShapedClass},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(c.Marks & c.Kept, c.Kept) << c.Name;
    EXPECT_EQ(c.Marks & c.NotKept, 0) << c.Name;
  }
}

}  // namespace layout_test
}  // namespace lz
