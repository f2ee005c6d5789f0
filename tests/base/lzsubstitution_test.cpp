/*
 * Checks the replacement of variables such as &col and &&tab in SQL text. SetText gives the text;
 * Process scans it and adds one entry for each occurrence to Vars, in text order, then passes the
 * list to the handler once and puts the value of each entry in the place of its occurrence.
 * Entries are matched by position, not by name, so two occurrences of one name can get different
 * values. Without a handler, or when the handler throws, Text stays as it was.
 */
#include "base/lzsubstitution.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/lzerrors.h"

namespace lz {
namespace lzsubstitution_test {

// Keeps order and duplicates, so one comparison checks what was found, how often and where.
std::vector<WideString> Names(const TSubstitutionVarList& list) {
  std::vector<WideString> names;
  for (int32_t i = 0; i < list.Count(); ++i) names.push_back(list.GetItem(i)->GetName());
  return names;
}

// A handler giving entry i the i-th value, counting its calls.
struct ValueHandler {
  std::vector<WideString> values;
  int calls = 0;
  void operator()(TSubstitutionVarList& list) {
    ++calls;
    // Stops at the shorter of the two, so entries without a value keep their empty one.
    for (int32_t i = 0; i < list.Count() && i < static_cast<int32_t>(values.size()); ++i) {
      list.GetItem(i)->SetValue(values[static_cast<size_t>(i)]);
    }
  }
};

TEST(SubstitutionScan, FindsOccurrencesInTextOrderAndLeavesTextWithoutHandler) {
  const struct {
    const char16_t* text;
    std::vector<WideString> names;
  } cases[] = {
      {u"select &col from &&tab where x = &col", {u"&col", u"&&tab", u"&col"}},
      {u"&Col = &col", {u"&Col", u"&col"}},  // case kept as written, one entry each
      {u"&col10 &c0 &x9", {u"&col10", u"&c0", u"&x9"}},
      {u"&a_b#c$d9+1", {u"&a_b#c$d9"}},
      {u"&tab.col", {u"&tab"}},   // a period ends the name and stays in the text
      {u"&&&x", {u"&&", u"&x"}},  // only the "&" right after the first one joins
      {u"&a&b", {u"&a", u"&b"}},
      {u"a & b", {u"&"}},
      {u"x&", {u"&"}},
      {u"&&", {u"&&"}},
      {u"&\u00e9t\u00e9", {u"&"}},  // only ASCII letters continue a name
      {u"select 1 from dual", {}},
      {u"", {}},
  };
  for (const auto& c : cases) {
    // A new object for each row, since entries of an earlier run would stay in Vars and be counted
    // again.
    TSubStitutionVarProcess p;
    p.SetText(c.text);
    p.Process();
    EXPECT_EQ(Names(p.Vars), c.names) << WideToUtf8(c.text);
    EXPECT_EQ(p.Text, c.text);
    for (int32_t i = 0; i < p.Vars.Count(); ++i) {
      // Without a handler the values stay empty; the blank that stands for an empty value is
      // stored only when a handler has run.
      EXPECT_TRUE(p.Vars.GetItem(i)->GetValue().empty());
      EXPECT_TRUE(p.Vars.GetItem(i)->GetParam().empty());
    }
  }
}

TEST(SubstitutionProcess, ReplacesEachOccurrenceByItsOwnValue) {
  const struct {
    const char16_t* text;
    std::vector<WideString> values;
    const char16_t* expected;
  } cases[] = {
      {u"select &col from &&tab where x = &col",
       {u"a", u"emp", u"b"},
       u"select a from emp where x = b"},
      {u"&col10 + &c0 + &c9", {u"1", u"2", u"3"}, u"1 + 2 + 3"},
      {u"&tab.col", {u"emp"}, u"emp.col"},
      {u"a & b &x", {u"AND", u"1"}, u"a AND b 1"},
      {u"&&&x", {u"A", u"B"}, u"AB"},
      {u"x=&v;", {u""}, u"x= ;"},  // an empty value becomes one blank
      // Values are never scanned again, whatever names they hold.
      {u"&a &b", {u"&b", u"2"}, u"&b 2"},
      {u"&a", {u"&a"}, u"&a"},
      {u"&a,&a", {u"&&a", u"x"}, u"&&a,x"},
      {u"&p &q", {u"q", u"&p"}, u"q &p"},
      {u"no variables", {}, u"no variables"},
  };
  for (const auto& c : cases) {
    TSubStitutionVarProcess p;
    ValueHandler h{c.values};
    p.SetText(c.text);
    // std::ref passes h itself. A copy would do the counting out of sight, and h.calls would stay
    // 0.
    p.SetOnSubstitutionVariable(std::ref(h));
    p.Process();
    EXPECT_EQ(p.Text, c.expected) << WideToUtf8(c.text);
    EXPECT_EQ(h.calls, 1) << WideToUtf8(c.text);  // also with nothing found
  }
}

TEST(SubstitutionProcess, EmptyValueIsStoredAsBlank) {
  TSubStitutionVarProcess p;
  p.SetText(u"&a &b");
  // Only the second entry is filled in. The first keeps its empty value, and Process stores the
  // blank in the entry itself, not just in the text.
  p.SetOnSubstitutionVariable([](TSubstitutionVarList& list) { list.GetItem(1)->SetValue(u"v"); });
  p.Process();
  EXPECT_EQ(p.Vars.GetItem(0)->GetValue(), u" ");
  EXPECT_EQ(p.Vars.GetItem(1)->GetValue(), u"v");
}

TEST(SubstitutionProcess, HandlerFailureReachesCallerAndNothingIsSubstituted) {
  // Exceptions of three different types, each of which must arrive with its message unchanged.
  const struct {
    const char* what;
    std::function<void()> raise;
  } cases[] = {
      {"cancelled by user", [] { throw Exception(std::string("cancelled by user")); }},
      {"no value for &tab", [] { throw std::runtime_error("no value for &tab"); }},
      {"List index out of bounds (5)", [] { throw EListError("List index out of bounds (5)"); }},
  };
  for (const auto& c : cases) {
    const WideString text = u"select &col from &&tab";
    TSubStitutionVarProcess p;
    p.SetText(text);
    p.SetOnSubstitutionVariable([&](TSubstitutionVarList& list) {
      list.GetItem(0)->SetValue(u"x");  // half filled in when it fails
      c.raise();
    });
    try {
      p.Process();
      // Reached only if Process returns normally; it records the failure and lets the checks below
      // still run.
      ADD_FAILURE() << "no exception for " << c.what;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.what);
    }
    // The first entry already had its value "x", yet no part of the text was replaced:
    // substitution begins only after the handler has returned.
    EXPECT_EQ(p.Text, text) << c.what;
    // The scan ran before the handler, so both entries it found stay in the list.
    EXPECT_EQ(p.Vars.Count(), 2) << c.what;
  }
}

TEST(SubstitutionProcess, HandlerExceptionKeepsItsType) {
  TSubStitutionVarProcess p;
  p.SetText(u"&a");
  p.SetOnSubstitutionVariable([](TSubstitutionVarList&) { throw EConvertError("bad value"); });
  // The handler's exception must not be turned into a more general one, or callers that catch by
  // type would miss it.
  EXPECT_THROW(p.Process(), EConvertError);
}

// Vars is not emptied between runs; a second run substitutes only the
// occurrences it found in its own text.
TEST(SubstitutionProcess, SecondRunAppendsAndSubstitutesOnlyItsOwnOccurrences) {
  TSubStitutionVarProcess p;
  ValueHandler h{{u"first", u"second"}};
  // Set once for both runs: neither SetText nor Process drops the handler.
  p.SetOnSubstitutionVariable(std::ref(h));
  p.SetText(u"&a");
  p.Process();
  EXPECT_EQ(p.Text, u"first");
  p.SetText(u"&a=&a");
  // The list now holds the entry of the first run at index 0 and the two new ones after it. "old"
  // goes to that first entry and appears nowhere in the text; "1" and "2" replace the two
  // occurrences, giving "1=2".
  h.values = {u"old", u"1", u"2"};
  p.Process();
  EXPECT_EQ(Names(p.Vars), (std::vector<WideString>{u"&a", u"&a", u"&a"}));
  EXPECT_EQ(p.Text, u"1=2");
}

TEST(SubstitutionVarList, IndexesOwnershipAndBounds) {
  TSubstitutionVar a(u"&a"), b(u"&&b");
  {
    TSubstitutionVarList borrowed(false);  // must not free the stack objects
    EXPECT_EQ(borrowed.Count(), 0);
    // Add returns the index of the new entry, and GetItem below gives back the very pointer that
    // was added.
    EXPECT_EQ(borrowed.Add(&a), 0);
    EXPECT_EQ(borrowed.Add(&b), 1);
    EXPECT_EQ(borrowed.GetItem(1), &b);
    // With two entries the valid indexes are 0 and 1; the count itself and a negative index both
    // throw.
    EXPECT_THROW(borrowed.GetItem(2), EListError);
    EXPECT_THROW(borrowed.GetItem(-1), EListError);
  }
  TSubstitutionVarList owning(true);  // frees its entry (the leak check sees it)
  owning.Add(new TSubstitutionVar(u"&c"));
  EXPECT_EQ(owning.GetItem(0)->GetName(), u"&c");
}

}  // namespace lzsubstitution_test
}  // namespace lz
