// The WHERE-condition visitors of the Variables tab over statements parsed
// by the Oracle component: which names match, what a removal leaves, and
// that the walk leaves no marks behind.
#include <gtest/gtest.h>

#include "base/lztext.h"
#include "demos/fieldvisitors.h"
#include "engine/lzsqlparser.h"
#include "statementstructure/lzexpression.h"
#include "support/exprtree.h"

namespace lz::demo {
namespace fieldvisitors_test {

// One SELECT parsed by the Oracle component; the component owns it.
class ParsedSelect {
 public:
  explicit ParsedSelect(const std::u16string& where) : parser_(DbVOracle) {
    parser_.SqlText.Add(u"select a, b from z where " + where);
    // A constructor cannot use the ASSERT macros, so a parse error is only recorded here and the
    // next line still takes statement 0.
    EXPECT_EQ(parser_.Parse(), 0) << WideToUtf8(parser_.GetErrorMessages());
    statement = parser_.GetSqlStatements()->GetStatement(0);
  }
  TLz_Node* Condition() const { return statement->WhereCondition; }
  std::string ConditionText() const { return WideToUtf8(TrimChar(Condition()->GetAsText(), u' ')); }

  TCustomSqlStatement* statement = nullptr;

 private:
  TZelkorSqlParser parser_;
};

const WideString kF1 = u"f1";

// The cast is unchecked, so the caller must pass an expression node, as the WHERE condition of
// these tests is. It must run after the visitor has finished, since a Tag other than 0 counts as a
// mark left behind.
void ExpectNoMarks(TLz_Node* condition) {
  static_cast<TLzCustomExpression*>(condition)->PreOrderTraverse([](TLz_Node* n, bool) {
    EXPECT_EQ(n->Tag(), 0);
    return true;
  });
}

TEST(SplitNames, EveryCommaEndsANameAndBlanksStay) {
  const struct {
    const char16_t* text;
    std::vector<WideString> names;
  } cases[] = {
      {u"f1,f2", {u"f1", u"f2"}},
      {u"f1, f2", {u"f1", u" f2"}},
      {u"f1,", {u"f1"}},
      {u"f1,,f2", {u"f1", u"", u"f2"}},
      {u",", {u""}},
      {u"", {}},
  };
  // A comma ends a name rather than separating two, so "f1," gives one name and "," gives one
  // empty name, while an empty text gives none. Blanks are kept: the second name of "f1, f2" is "
  // f2", which the visitors below then fail to match with f2.
  for (const auto& c : cases) {
    EXPECT_EQ(SplitNames(c.text), c.names) << WideToUtf8(c.text);
  }
}

// In the tab's sample both sides of the OR name a listed column, so the parenthesised group goes
// as a whole. The condition param = :f1 stays, because the bind variable :f1 is not the column f1.
TEST(RemoveTokenVisitor, RemovesTheConditionsThatNameAListedColumn) {
  const struct {
    const char* label;
    const char16_t* where;
    const char16_t* names;
    const char* left;  // the condition's text afterwards
  } cases[] = {
      {"the tab's sample", u"param = :f1 and (f1 > 1 or f2 = :f2) and f3 = 2", u"f1,f2",
       "param = :f1 and f3 = 2"},
      {"one term of an OR", u"param = 1 and (f1 > 1 or f3 = 2)", u"f1", "param = 1 and (f3 = 2)"},
      {"f1 does not match a.f1", u"a.f1 = 1 and f2 = 2", u"f1", "a.f1 = 1 and f2 = 2"},
      {"a.f1 matches a.f1", u"a.f1 = 1 and f2 = 2", u"a.f1", "f2 = 2"},
      {"case is ignored", u"F1 = 1 and f2 = 2", u"f1", "f2 = 2"},
      {"a blank after the comma stays in the name", u"f1 = 1 and f2 = 2", u"f1, f2", "f2 = 2"},
      {"an empty name matches nothing", u"f1 = 1 and f2 = 2", u",,", "f1 = 1 and f2 = 2"},
      {"a name in a BETWEEN bound takes the BETWEEN", u"a = 1 and x between f1 and 9", u"f1",
       "a = 1"},
      {"an unlisted column stays", u"f3 = 1 and f4 = 2", u"f1,f2", "f3 = 1 and f4 = 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A removal changes the tree, so each case parses its own statement.
    ParsedSelect select(c.where);
    TLzRemoveTokenVisitor visitor;
    visitor.Root = select.Condition();
    visitor.NamesText = c.names;
    // The result is 0 even where conditions were removed; what happened shows in the condition's
    // text, which is read afterwards.
    EXPECT_EQ(visitor.Run(), 0);
    EXPECT_EQ(select.ConditionText(), c.left);
    EXPECT_TRUE(visitor.ExprStack.empty());
    ExpectNoMarks(select.Condition());
  }
}

// With no AND or OR there is no other operand to keep, so the clause itself has to go. The text of
// the whole statement is searched, since no condition is expected to remain.
TEST(RemoveTokenVisitor, AConditionWithoutAndOrGoesWithItsWhereClause) {
  for (const char16_t* where :
       {u"f1 = 1", u"x between f1 and 9", u"x between 1 and f1", u"(f1 = 1)"}) {
    SCOPED_TRACE(WideToUtf8(where));
    ParsedSelect select(where);
    TLzRemoveTokenVisitor visitor;
    visitor.Root = select.Condition();
    visitor.NamesText = kF1;
    visitor.Run();
    const std::string text = WideToUtf8(select.statement->GetAsText());
    // The search is case-sensitive, hence the two spellings. Finding the table z shows that the
    // rest of the statement survived.
    EXPECT_EQ(text.find("where"), std::string::npos) << text;
    EXPECT_EQ(text.find("Where"), std::string::npos) << text;
    EXPECT_NE(text.find("z"), std::string::npos) << text;
  }
}

// The chain is f1, x1 to x19998, f1: 20000 terms, deep enough that a walk recursing once per term
// could exhaust the stack. The matches sit at both ends, so the first and the last operand are
// each removed and the text must begin with x1 and end with x19998.
TEST(RemoveTokenVisitor, AVeryLongChainIsWalkedWithoutRecursion) {
  constexpr int kTerms = 20000;
  test::ExprTree tree;
  std::vector<std::u16string> names{u"f1"};
  for (int i = 1; i < kTerms - 1; ++i) {
    std::string name(1, 'x');
    name += std::to_string(i);
    names.push_back(Utf8ToWide(name));
  }
  names.push_back(u"f1");
  TLzCustomExpression* chain = tree.AndChain(names);
  TLzRemoveTokenVisitor visitor;
  visitor.Root = chain;
  visitor.NamesText = kF1;
  visitor.Run();
  const std::string text = WideToUtf8(TrimChar(chain->GetAsText(), u' '));
  EXPECT_EQ(text.substr(0, 13), "x1 and x2 and");
  EXPECT_EQ(text.substr(text.size() - 10), "and x19998");
  ExpectNoMarks(chain);
}

// A null Root and a Root that is a statement instead of an expression both make Run return 0, and
// the condition f1 = 1 stays although its column is listed.
TEST(RemoveTokenVisitor, WithoutAnExpressionToWalkNothingHappens) {
  ParsedSelect select(u"f1 = 1");
  TLzRemoveTokenVisitor none;
  none.NamesText = kF1;
  EXPECT_EQ(none.Run(), 0);
  TLzRemoveTokenVisitor statement;
  statement.Root = select.statement;
  statement.NamesText = kF1;
  EXPECT_EQ(statement.Run(), 0);
  EXPECT_EQ(select.ConditionText(), "f1 = 1");
}

// Matching follows the rules of the removal: a bind variable is no column, a qualified name needs
// the qualified form, case is ignored, and the blank in "f1, f2" keeps f2 from matching.
TEST(CheckFieldVisitor, FindsAListedColumnAndStopsThere) {
  const struct {
    const char16_t* where;
    const char16_t* names;
    bool found;
  } cases[] = {
      {u"param = :f1 and (f1 > 1 or f2 = :f2) and f3 = 2", u"f1,f2", true},
      {u"param = :f1 and f3 = 2", u"f1,f2", false},
      {u"a.f1 = 1", u"f1", false},
      {u"a.f1 = 1", u"A.F1", true},
      {u"f2 = 1", u"f1, f2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.where) + " / " + WideToUtf8(c.names));
    ParsedSelect select(c.where);
    TLzCheckFieldVisitor visitor;
    visitor.Root = select.Condition();
    visitor.NamesText = c.names;
    EXPECT_EQ(visitor.Run(), c.found);
    // A find ends the walk.
    EXPECT_EQ(visitor.Continue, !c.found);
  }

  // Without a Root the answer is false rather than a failure.
  TLzCheckFieldVisitor none;
  none.NamesText = kF1;
  EXPECT_FALSE(none.Run());
}

}  // namespace fieldvisitors_test
}  // namespace lz::demo
