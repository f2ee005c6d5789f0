// Type names, DISTINCT, the general-purpose node and alias clauses over
// hand-built trees.
#include "nodes/smallnodes.h"

#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "platform/widestr.h"
#include "support/nametree.h"

namespace lz {
namespace smallnodes_test {

using test::NameTree;
using test::TokenTextCollector;

// Turns wide text into UTF-8 so that the checks below can compare it with narrow string literals.
std::string Utf8(std::u16string_view s) { return WideToUtf8(s); }

TEST(TypeName, Layouts) {
  NameTree t;
  // decimal(10,2): the stored comma between length and scale, no blanks added.
  auto* dec = t.Node<TLz_TypeName>();
  // The name goes in through a setter because more than the token is recorded: TypeWord1 is
  // checked for dotDatatype below, and no line here sets that kind itself.
  dec->SetTypeNameToken(t.Token(u"decimal"));
  dec->LeftParen = t.Token(u"(");
  dec->LengthToken = t.Token(u"10");
  dec->SetAltSeparatorToken(t.Token(u","));
  dec->ScaleToken = t.Token(u"2");
  dec->RightParen = t.Token(u")");
  EXPECT_EQ(Utf8(dec->GetAsText()), "decimal(10,2)");
  EXPECT_EQ(dec->TypeWord1->DbObjType, dotDatatype);
  EXPECT_EQ(Utf8(dec->GetAsXml()), "<typename>decimal(10,2)</typename>");
  // The walk must reach the same tokens the text is made of, in source order. The collector parts
  // them with blanks, so the stored comma shows up as a token of its own between 10 and 2.
  TokenTextCollector walk;
  dec->Iterate(&walk);
  EXPECT_EQ(Utf8(walk.texts), "decimal ( 10 , 2 )");

  // varchar(20) character set latin1
  auto* vc = t.Node<TLz_TypeName>();
  vc->SetTypeNameToken(t.Token(u"varchar"));
  vc->LeftParen = t.Token(u"(");
  vc->LengthToken = t.Token(u"20");
  vc->RightParen = t.Token(u")");
  vc->CharsetNode = t.Node<TLz_DummyNode>();
  // The three slots come out with one blank between them, and the type puts another blank between
  // its closing parenthesis and this clause.
  vc->CharsetNode->SetSlots(t.Token(u"character"), t.Token(u"set"), t.Token(u"latin1"));
  EXPECT_EQ(Utf8(vc->GetAsText()), "varchar(20) character set latin1");

  // emp.sal%type
  auto* ref = t.Node<TLz_TypeName>();
  // With this type code the referenced name is written before the two name tokens and nothing is
  // put between them: emp.sal, then %, then type.
  ref->TypeCode = kTypeCodePercentType;
  ref->RefNode = t.Name(u"emp.sal");
  ref->SetTypeNameToken(t.Token(u"%"));
  ref->SetTypeNameToken2(t.Token(u"type"));
  EXPECT_EQ(Utf8(ref->GetAsText()), "emp.sal%type");

  // enum('a','b') character set utf8
  auto* en = t.Node<TLz_TypeName>();
  en->TypeCode = kTypeCodeEnum;
  en->SetTypeNameToken(t.Token(u"enum"));
  en->LeftParen = t.Token(u"(");
  en->ValueList = t.List();
  auto* a = t.Node<TLz_Const>();
  a->ValueToken = t.Token(u"'a'");
  auto* b = t.Node<TLz_Const>();
  b->ValueToken = t.Token(u"'b'");
  // A separator is held by the item after it, so the first value has none. Putting the comma on
  // the first value instead would misplace it in the list's text.
  b->SetSeparatorToken(t.Token(u","));
  en->ValueList->Add(a);
  en->ValueList->Add(b);
  en->RightParen = t.Token(u")");
  EXPECT_EQ(Utf8(en->GetAsText()), "enum('a','b')");

  // interval day(2) to second(6)
  auto* iv = t.Node<TLz_TypeName>();
  iv->TypeCode = kTypeCodeInterval;
  iv->IntervalWord1 = t.Token(u"interval");
  iv->IntervalWord2 = t.Token(u"day");
  iv->LeftParen = t.Token(u"(");
  // An interval has two size parts: LengthToken goes into the first pair of parentheses, after
  // day, and ScaleToken into the second, after second. Here 2 and 6 give day(2) and second(6).
  iv->LengthToken = t.Token(u"2");
  iv->RightParen = t.Token(u")");
  iv->IntervalWord3 = t.Token(u"to");
  iv->IntervalWord4 = t.Token(u"second");
  iv->LeftParen2 = t.Token(u"(");
  iv->ScaleToken = t.Token(u"6");
  iv->RightParen2 = t.Token(u")");
  EXPECT_EQ(Utf8(iv->GetAsText()), "interval day(2) to second(6)");

  // long lead words, modifiers and trailing words
  auto* gen = t.Node<TLz_TypeName>();
  gen->LeadWord1 = t.Token(u"national");
  gen->SetTypeNameToken(t.Token(u"char"));
  gen->SetTypeNameToken2(t.Token(u"varying"));
  gen->LeftParen = t.Token(u"(");
  gen->LengthToken = t.Token(u"10");
  // The unit follows the length with no blank, giving 10K, while the lead, name and trailing words
  // are each set off by one.
  gen->LengthUnitToken = t.Token(u"K");
  gen->RightParen = t.Token(u")");
  gen->TrailWord1 = t.Token(u"not");
  gen->TrailWord2 = t.Token(u"logged");
  EXPECT_EQ(Utf8(gen->GetAsText()), "national char varying(10K) not logged");
}

TEST(TypeName, ReplacementTextOnlyInPlainText) {
  NameTree t;
  auto* ty = t.Node<TLz_TypeName>();
  ty->SetTypeNameToken(t.Token(u"int"));
  ty->SetAsText(u"bigint");
  EXPECT_EQ(Utf8(ty->GetAsText()), "bigint");
  // The formatted text writes the tokens (in the case the options give data types).
  EXPECT_TRUE(SameTextInvariant(ty->GetPrettyText(), u"int"));
}

TEST(TypeName, XmlIsEscaped) {
  NameTree t;
  auto* ty = t.Node<TLz_TypeName>();
  ty->SetTypeNameToken(t.Token(u"\"a<b\""));
  EXPECT_EQ(Utf8(ty->GetAsXml()), "<typename>&quot;a&lt;b&quot;</typename>");
}

TEST(TypeName, SpacingAroundTheSizePart) {
  // The format options are shared between tests, so start from the defaults rather than from what
  // an earlier test left behind.
  FmtOpt()->SetDefaults();
  for (const char16_t* next : {u",", u")", u"not"}) {
    NameTree t;
    auto* ty = t.Node<TLz_TypeName>();
    ty->SetTypeNameToken(t.Token(u"char"));
    ty->LeftParen = t.Token(u"(");
    ty->LengthToken = t.Token(u"1");
    ty->RightParen = t.Token(u")");
    // This token is not attached to the type. It matters as the neighbour after the closing
    // parenthesis, which MarkSpacing looks at to choose the space there.
    t.Token(next);
    ty->MarkSpacing();
    EXPECT_EQ(ty->LeftParen->Spacing().pp_spaceafter, 0);
    // A comma or another closing parenthesis stays tight against the type, as in char(1), while a
    // word such as not needs one blank to stay apart from it.
    const int32_t expected = std::u16string_view(next) == u"not" ? 1 : 0;
    EXPECT_EQ(ty->RightParen->Spacing().pp_spaceafter, expected) << Utf8(next);
  }
  FmtOpt()->SpaceInsideDatatypeParentheses = 1;
  NameTree t;
  auto* ty = t.Node<TLz_TypeName>();
  ty->SetTypeNameToken(t.Token(u"char"));
  ty->LeftParen = t.Token(u"(");
  ty->LengthToken = t.Token(u"1");
  ty->RightParen = t.Token(u")");
  ty->MarkSpacing();
  EXPECT_EQ(ty->LeftParen->Spacing().pp_spaceafter, 1);
  // Put the shared options back, or the space inside parentheses would carry over into later
  // tests. The checks above are EXPECTs, which do not end the test, so a failed one still lets
  // this run.
  FmtOpt()->SetDefaults();
}

TEST(SelectDistinct, Forms) {
  NameTree t;
  auto* on = t.Node<TLz_SelectDistinct>();
  on->DistinctForm = dfDistinctOn;
  // Both parentheses are kept as keyword tokens, the third and fourth. The ON list is written
  // between them, so an empty list still gives "distinct on()".
  for (const char16_t* w : {u"distinct", u"on", u"(", u")"})
    on->GetKeywordTokens()->Add(t.Token(w));
  on->OnList = t.List();
  EXPECT_EQ(Utf8(on->GetAsText()), "distinct on()");
  on->OnList->Add(t.Name(u"a"));
  auto* b = t.Name(u"b");
  b->SetSeparatorToken(t.Token(u","));
  on->OnList->Add(b);
  EXPECT_EQ(Utf8(on->GetAsText()), "distinct on(a,b)");
  TokenTextCollector walk;
  on->Iterate(&walk);
  EXPECT_EQ(Utf8(walk.texts), "distinct on ( a , b )");

  auto* all = t.Node<TLz_SelectDistinct>();
  all->DistinctForm = dfAll;
  all->GetKeywordTokens()->Add(t.Token(u"all"));
  EXPECT_EQ(Utf8(all->GetAsText()), "all");
  // The form decides, not the tokens: the keyword all is still stored, yet the text becomes empty.
  all->DistinctForm = dfNone;
  EXPECT_EQ(Utf8(all->GetAsText()), "");
}

TEST(DummyNode, BoundsAndSlots) {
  NameTree t;
  auto* d = t.Node<TLz_DummyNode>();
  EXPECT_EQ(d->IntValue1, kNoValue);
  EXPECT_EQ(d->StartToken(), nullptr);
  EXPECT_EQ(d->EndToken(), nullptr);
  TSourceToken* second = t.Token(u"b");
  d->SetSlot(2, second);
  // A blank goes before a filled slot other than the first, even when slot 1 is empty, hence the
  // leading blank here.
  EXPECT_EQ(Utf8(d->GetSlotsText()), " b");
  auto* inner = t.Node<TLz_DummyNode>();
  inner->SetSlot(1, t.Token(u"x"));
  d->Node1 = inner;
  // Node1 comes before slot 2 when the start is looked up, so the start is the inner node's x and
  // not b.
  EXPECT_EQ(d->StartToken()->GetTokenText(), u"x");
  TSourceToken* k1 = t.Token(u"on");
  TSourceToken* k2 = t.Token(u"delete");
  d->GetKeywordTokens()->Add(k1);
  d->GetKeywordTokens()->Add(k2);
  // Keyword tokens come ahead of Node1 for the start, and the last of them is the end although
  // slot 2 and Node1 are filled. Slot 1, set next, comes ahead of the keywords.
  EXPECT_EQ(d->StartToken(), k1);
  EXPECT_EQ(d->EndToken(), k2);
  d->SetSlot(1, t.Token(u"a"));
  EXPECT_EQ(d->StartToken()->GetTokenText(), u"a");
  EXPECT_EQ(Utf8(d->GetSlotsText()), "a b");
  TokenTextCollector walk;
  // This walk covers the slots alone: neither the keyword tokens nor Node1 appear in it.
  d->IterateSlots(&walk);
  EXPECT_EQ(Utf8(walk.texts), "a b");
}

// Slots are held apart, up to the last one set: growing them keeps what was
// set, in an arena (where something else was made in between) and on the heap.
TEST(DummyNode, SlotsGrowAndClear) {
  NameTree t;
  TSourceToken* a = t.Token(u"a");
  TSourceToken* g = t.Token(u"g");
  TLzNodeArena arena;
  TLz_DummyNode heap;
  // The heap node has no arena, which is how the branches below tell the two apart.
  for (TLz_DummyNode* d : {arena.Make<TLz_DummyNode>(nullptr), &heap}) {
    SCOPED_TRACE(d->Arena() != nullptr ? "arena" : "heap");
    const size_t used = arena.Used();
    d->SetSlot(8, nullptr);  // clearing an unset slot makes nothing
    EXPECT_EQ(arena.Used(), used);
    d->SetSlot(1, a);
    if (d->Arena() != nullptr) arena.Make<TLz_List>(nullptr);
    d->SetSlot(7, g);
    EXPECT_EQ(d->Slot(1), a);
    EXPECT_EQ(d->Slot(7), g);
    EXPECT_EQ(d->Slot(2), nullptr);
    EXPECT_EQ(d->Slot(8), nullptr);
    // Slots run from 1 to 8. Reading outside that range gives null, but writing outside it throws,
    // as checked below.
    EXPECT_EQ(d->Slot(0), nullptr);
    EXPECT_EQ(d->Slot(9), nullptr);
    // The five empty slots between a and g add no blanks of their own.
    EXPECT_EQ(Utf8(d->GetSlotsText()), "a g");
    EXPECT_THROW(d->SetSlot(9, a), EListError);
    EXPECT_THROW(d->SetSlot(0, a), EListError);
    // Every slot is written: the ones after those given are cleared.
    d->SetSlots(g, a);
    EXPECT_EQ(Utf8(d->GetSlotsText()), "g a");
    EXPECT_EQ(d->Slot(7), nullptr);
    d->SetSlots(nullptr);
    EXPECT_EQ(d->Slot(1), nullptr);
    EXPECT_EQ(Utf8(d->GetSlotsText()), "");
  }
}

TEST(AliasClause, TextXmlAndWalk) {
  NameTree t;
  auto* plain = t.Node<TLz_AliasClause>();
  plain->AliasToken = t.Token(u"e");
  EXPECT_EQ(Utf8(plain->GetAsXml()),
            "<aliasclause withas=\"false\"><sourcetoken toketype=\"\" "
            "dbobjtype=\"unknown\">e</sourcetoken></aliasclause>");
  EXPECT_EQ(Utf8(plain->GetPrettyText()), "e");

  auto* as = t.Node<TLz_AliasClause>();
  as->AsToken = t.Token(u"AS");
  as->SetWithAs(true);
  as->AliasToken = t.Token(u"x");
  as->SetLeftParen(t.Token(u"("));
  as->SetColumnAliasList(t.List());
  as->ColumnAliasList()->Add(t.Token(u"c1"));
  as->SetRightParen(t.Token(u")"));
  // The alias text leaves out AS and puts a blank before the column list. The formatted text keeps
  // the source's AS, capitals included, and writes the list tight against the alias.
  EXPECT_EQ(Utf8(as->GetAliasText()), "x (c1)");
  EXPECT_EQ(Utf8(as->GetPrettyText()), "AS x(c1)");
  EXPECT_TRUE(Utf8(as->GetAsXml()).starts_with("<aliasclause withas=\"true\">"));
  TokenTextCollector walk;
  as->Iterate(&walk);
  EXPECT_EQ(Utf8(walk.texts), "AS x ( c1 )");

  // Without a source AS the clause writes its own when asked to.
  auto* own = t.Node<TLz_AliasClause>();
  own->AliasToken = t.Token(u"y");
  // The flag is set with no AsToken, so the word has no source spelling to follow and comes out in
  // lower case.
  own->SetWithAs(true);
  EXPECT_EQ(Utf8(own->GetPrettyText()), "as y");

  // A dotted alias: "." between the parts in its text, the source
  // separators in its formatted text.
  auto* dotted = t.Node<TLz_AliasClause>();
  dotted->AliasNameParts = t.List();
  dotted->AliasNameParts->Add(t.Token(u"a"));
  TSourceToken* b = t.Token(u"b");
  // The separator sits in the extra of the part that follows it, so "->" belongs to b and not to
  // a.
  b->MutableExtra().SeparatorToken = t.Token(u"->");
  dotted->AliasNameParts->Add(b);
  EXPECT_EQ(Utf8(dotted->GetAliasText()), "a.b");
  EXPECT_EQ(Utf8(dotted->GetPrettyText()), "a->b");
  // AliasToken was not set here, so the last part of the dotted name stands for the alias.
  EXPECT_EQ(dotted->GetAliasToken(), b);
}

TEST(JoinExpr, DefaultsAndKind) {
  // Made directly, with no arena or tree, so these values come from construction alone.
  TLz_JoinExpr join;
  EXPECT_EQ(join.NodeKind, nkJoinExpr);
  EXPECT_EQ(join.LeftItem, nullptr);
  EXPECT_EQ(join.JoinTypeNode, nullptr);
}

}  // namespace smallnodes_test
}  // namespace lz
