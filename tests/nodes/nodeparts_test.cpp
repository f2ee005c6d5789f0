// A node's parts: the slot helpers and the one list that gives text and walk.
#include "nodes/nodeparts.h"

#include <gtest/gtest.h>

#include "support/rawtree.h"

namespace lz::test {
namespace nodeparts_test {

// Blanks stand only between parts (none at the start, none for an absent
// part), glued parts follow directly, literals are text only, and the walk
// meets the parts in the order of the text.
TEST(Emitter, OneListGivesTheTextAndTheWalkInOneOrder) {
  RawTree t(u"f ( a , b )");
  Phrase* args = t.P({t.T(u"a"), t.T(u","), t.T(u"b")});
  auto compose = [&](TLzEmitter& E) {
    E.Part(nullptr).Part(t.T(u"f")).Glue(t.T(u"(")).Glue(args).Part(nullptr);
    E.Glue(t.T(u")")).Lit(u" x").NewLine().Part(t.T(u"f")).Lit(u" ").Indented(t.Fixed(u"a\r\nb"),
                                                                              1);
  };
  EXPECT_EQ(TLzEmitter::TextOf(false, compose), u"f(a , b) x\r\n f a\r\n    b");
  EXPECT_EQ(TLzEmitter::TextOf(true, compose), u"f(a , b) x\r\n f a\r\n    b");
  WalkRecorder walk;
  TLzEmitter::WalkOf(&walk, compose);
  EXPECT_EQ(walk.Log, u"f ( <TTestPhrase a , b > ) f <TTestFixedText >");
}

TEST(SlotHelpers, AbsentNodesSlotsAndKeywordsGiveNothing) {
  RawTree t(u"select x");
  Phrase* bare = t.P({t.T(u"x")});
  Phrase* withWord = t.P({t.T(u"x")});
  withWord->GetKeywordTokens()->Add(t.T(u"select"));
  const struct {
    TLz_Node* node;
    int32_t index;
    TSourceToken* keyword;
  } cases[] = {
      {nullptr, 0, nullptr},         {bare, 0, nullptr},
      {withWord, -1, nullptr},       {withWord, 1, nullptr},
      {withWord, 0, t.T(u"select")},
  };
  for (const auto& c : cases) EXPECT_EQ(KeywordAt(c.node, c.index), c.keyword) << c.index;
  EXPECT_EQ(KeywordCount(nullptr), 0);
  EXPECT_EQ(KeywordCount(bare), 0);
  EXPECT_EQ(KeywordCount(withWord), 1);

  TLzVisitedAbs* token = t.T(u"x");
  EXPECT_EQ(ItemText(static_cast<TLzVisitedAbs*>(nullptr)), u"");
  EXPECT_EQ(ItemText(token), u"x");
  EXPECT_EQ(ItemText(static_cast<TLzVisitedAbs*>(withWord), true), u"x");
  EXPECT_EQ(ItemXml(static_cast<TLzVisitedAbs*>(nullptr)), u"");
  EXPECT_EQ(ItemXml(token), t.T(u"x")->GetAsXml());
  WalkRecorder walk;
  Walk(nullptr, &walk);
  Walk(bare, &walk);
  EXPECT_EQ(walk.Log, u"<TTestPhrase x >");
}

}  // namespace nodeparts_test
}  // namespace lz::test
