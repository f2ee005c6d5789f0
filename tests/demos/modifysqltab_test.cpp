// The Modify SQL tab driven as a user would, with the dialogs replaced.
#include <gtest/gtest.h>

#include <QPushButton>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "statementstructure/dmlstatements.h"
#include "tabfixture.h"

namespace lz::demo {
namespace modifysqltab_test {

// Clicks the tab's buttons and reads mmoutput, where a run writes blocks made of a heading line,
// this rule and then SQL text. Tests copy the memo into a vector, find the headings by their exact
// text and cut out the lines between them. The edits are then looked for in the modified text and,
// for some buttons, again in the text after a second parse. Some buttons bring their own sample,
// others read what the test put in mminput. Message boxes and errors collect in dialogs_, so they
// can be counted.
const WideString kRule = u"---------------------------";

class ModifySqlTab : public TDemoTabTest<> {
 protected:
  std::vector<WideString> Output() {
    std::vector<WideString> v;
    for (int i = 0; i < w().mmoutput->Lines().Count(); ++i)
      v.push_back(w().mmoutput->Lines().Line(i));
    return v;
  }
  // Compares whole lines, so a heading must match to the last space. The result is -1 when nothing
  // matches, which the ASSERT checks on the indexes catch before they are used as subscripts.
  static int IndexOf(const std::vector<WideString>& lines, WideStringView line, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
      if (lines[static_cast<size_t>(i)] == line) return i;
    }
    return -1;
  }
  // The lines from..to-1 joined as a text of lines.
  static WideString Join(const std::vector<WideString>& lines, int from, int to) {
    // Each line gets its line break, the last one included, as in the memo's own Text. An empty
    // range gives an empty string.
    WideString text;
    for (int i = from; i < to; ++i) text += lines[static_cast<size_t>(i)] + u"\r\n";
    return text;
  }
};

TEST_F(ModifySqlTab, TableFieldsWritesItsBlocksInOrder) {
  w().mminput->Lines().SetText(u"whatever was typed");
  w().Button18->click();
  EXPECT_EQ(w().mminput->Lines().Count(), 6) << "the sample replaces the typed text";
  EXPECT_EQ(w().mminput->Lines().Line(0), u"select count(*), last_name,job_id");

  const auto out = Output();
  const int modified = IndexOf(out, u"Sql text after modification");
  const int reparsed = IndexOf(out, u"Sql text after reparse");
  // More than 1, not just found: a blank line stands before the heading, and at least one line of
  // parsed SQL must come before that.
  ASSERT_GT(modified, 1);
  ASSERT_GT(reparsed, modified);
  EXPECT_EQ(out[static_cast<size_t>(modified - 1)], u"");
  EXPECT_EQ(out[static_cast<size_t>(modified + 1)], kRule);
  EXPECT_EQ(out[static_cast<size_t>(reparsed - 1)], u"");
  EXPECT_EQ(out[static_cast<size_t>(reparsed + 1)], kRule);

  const WideString parsed = WideLowerCase(Join(out, 0, modified - 1));
  const WideString changed = WideLowerCase(Join(out, modified + 2, reparsed - 1));
  const WideString again = WideLowerCase(Join(out, reparsed + 2, static_cast<int>(out.size())));
  // The baseline: ORDER BY is present and mycol4 absent before the edit, so the checks on the
  // changed text show the work of the edit.
  EXPECT_NE(parsed.find(u"order by"), WideString::npos);
  EXPECT_EQ(parsed.find(u"mycol4"), WideString::npos);
  // No ORDER BY; the new WHERE with both comments and the old condition
  // commented out; the table's prefix, the first column's alias and the two
  // new columns.
  EXPECT_EQ(changed.find(u"order by"), WideString::npos) << WideToUtf8(changed);
  // Kept in an array because both the changed and the re-parsed text must hold these parts. The
  // pieces of the new WHERE clause below are looked for in the changed text. All are lower case,
  // as the searched text has been lowered.
  const char16_t* const changes[] = {u"from sales.employee", u"as \"total count\"",
                                     u"mycol4 mycol4_alias,", u"mycol5 as mycol4_alias"};
  for (const char16_t* part :
       {u"(1=1) and --comment here", u"/*( manager_id is null)*/",
        u"-- this is removed where clause", u"(mycol4 = :mycol4 or mycol5 = :mycol5)"}) {
    EXPECT_NE(changed.find(part), WideString::npos) << WideToUtf8(part) << "\n"
                                                    << WideToUtf8(changed);
  }
  // The re-parse keeps the changes and has the ORDER BY again.
  for (const char16_t* part : changes) {
    EXPECT_NE(changed.find(part), WideString::npos) << WideToUtf8(part) << "\n"
                                                    << WideToUtf8(changed);
    EXPECT_NE(again.find(part), WideString::npos) << WideToUtf8(part) << "\n" << WideToUtf8(again);
  }
  EXPECT_NE(again.find(u"order by department_id"), WideString::npos) << WideToUtf8(again);
  EXPECT_NE(again.find(u"-- this is removed where clause"), WideString::npos);
}

TEST_F(ModifySqlTab, DmlButtonsSayParseErrorExactlyWhenTheChangedTextDoesNotParse) {
  struct Case {
    QPushButton* button;
    const char* name;
    // Builds an empty statement of the same kind as the one the button edits. It is a function
    // because the vendor is known only once a dialect has been selected.
    std::function<std::unique_ptr<TCustomSqlStatement>(TDbVendor)> make;
    const char16_t* change;  // what the modified text holds
  };
  const Case cases[] = {
      {w().Button19, "Insert sql",
       [](TDbVendor v) { return std::make_unique<TInsertSqlStatement>(v); },
       u"select dept_id,dept_name from dept_bak"},
      {w().Button20, "Delete sql",
       [](TDbVendor v) { return std::make_unique<TDeleteSqlStatement>(v); },
       u"or sal between 1000 and 2000"},
      {w().Button21, "Update sql",
       [](TDbVendor v) { return std::make_unique<TUpdateSqlStatement>(v); }, u"dept_id = 90"},
  };
  // Oracle reads every changed text; SQL Server, whose grammar reads no DML
  // yet, none.
  for (const char* dialect : {"Oracle", "MSSQL"}) {
    Select(dialect);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(dialect) + " " + c.name);
      c.button->click();
      const auto out = Output();
      const int modified = IndexOf(out, u"Sql text after modification");
      const int reparsed = IndexOf(out, u"Sql text after reparse");
      ASSERT_GT(modified, 0);
      ASSERT_GT(reparsed, modified);
      const WideString changed = Join(out, modified + 2, reparsed - 1);
      // The expected outcome is not written down in advance: a fresh statement of the selected
      // vendor parses the text shown in the memo and decides whether "parse error" is due.
      auto check = c.make(w().SelectedVendor());
      check->SetSqlText(changed);
      const bool parses = check->Parse() == 0;
      // Works both ways: a message for text that parses fails, and so does a missing message for
      // text that does not.
      EXPECT_EQ(out.back() == u"parse error", !parses) << WideToUtf8(changed);
      // Without this the comparison above would also hold if no changed text ever parsed. Oracle
      // must accept each one, and the edit itself must be visible in it.
      if (std::string(dialect) == "Oracle") {
        EXPECT_TRUE(parses) << WideToUtf8(changed);
        EXPECT_NE(changed.find(c.change), WideString::npos) << WideToUtf8(changed);
        EXPECT_NE(WideLowerCase(changed).find(u"dept"), WideString::npos);
      }
    }
  }
}

TEST_F(ModifySqlTab, TopLevelExpressionOneOperandALine) {
  const struct {
    const char16_t* input;
    // AND binds tighter than OR, and only the left operand is opened further. In "a=1 or b=2 and
    // c=3" the right side of OR stays whole, giving two lines; in "a=1 and b=2 or c=3" the AND is
    // on the left and is split again, giving three. Without a WHERE clause a single empty line
    // follows the rule.
    std::vector<WideString> last;  // the lines after the rule
  } cases[] = {
      {u"select emp from dept\r\nwhere a>b and c>d\r\norder by a desc\r\n",
       {u"a > b", u"and c > d"}},
      {u"select x from t where a=1 or b=2 and c=3", {u"a = 1", u"or b = 2 and c = 3"}},
      {u"select x from t where a=1 and b=2 or c=3", {u"a = 1", u"and b = 2", u"or c = 3"}},
      {u"select x from t", {u""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.input));
    // The cases share one form and one list of messages, so the list is emptied for the count of
    // one to hold each time.
    dialogs_.Messages.clear();
    w().mminput->Lines().SetText(c.input);
    w().Button23->click();
    ASSERT_EQ(dialogs_.Messages.size(), 1u);
    EXPECT_EQ(dialogs_.Messages[0],
              u"check the modify expression tab for more info about expression");
    const auto out = Output();
    const int heading = IndexOf(out, u"top level expression");
    ASSERT_GT(heading, 0);
    EXPECT_EQ(out[static_cast<size_t>(heading + 1)], kRule);
    const std::vector<WideString> last(out.begin() + heading + 2, out.end());
    std::vector<WideString> lowered;
    // Lowered so that the letter case of the rebuilt SQL does not matter; spacing still does.
    for (const auto& l : last) lowered.push_back(WideLowerCase(l));
    EXPECT_EQ(lowered, c.last) << WideToUtf8(Join(out, 0, static_cast<int>(out.size())));
  }
}

TEST_F(ModifySqlTab, FunctionOnMySqlOnlySaysSo) {
  Select("MySQL");
  // Old text in the memo makes the check for empty output below prove that the click cleared it.
  w().mmoutput->Lines().SetText(u"old");
  w().Button22->click();
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the message and leaves the rest open.
  EXPECT_EQ(dialogs_.Messages[0].rfind(u"mysql is not support this function yet, contact ", 0), 0u);
  EXPECT_EQ(w().mminput->Lines().Text(), u"");
  EXPECT_EQ(w().mmoutput->Lines().Text(), u"");

  Select("Oracle");
  w().Button22->click();
  const WideString out = w().mmoutput->Lines().Text();
  EXPECT_NE(out.find(u"convert('abc','10',covert(a to b))"), WideString::npos) << WideToUtf8(out);
  EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(ModifySqlTab, ModifyJoinlist) {
  w().mminput->Lines().SetText(u"select t1.f1 from t1 join t2 on t1.f2 = t2.f2");
  w().Button17->click();
  // Searched as written, without lowering, so letter case and the double spaces of the inserted
  // join count.
  EXPECT_NE(w().mmoutput->Lines().Text().find(u"inner join table3  ON t1.f3  = table3.f3"),
            WideString::npos)
      << WideToUtf8(w().mmoutput->Lines().Text());

  // Not a query, or a syntax error: the output stays; the error goes to a box.
  for (const char16_t* script : {u"delete from t1", u"select from where ("}) {
    dialogs_.Messages.clear();
    // A marker the button would overwrite if it wrote anything. It reads back with a line break
    // because the memo's Text ends each line with one.
    w().mmoutput->Lines().SetText(u"untouched");
    w().mminput->Lines().SetText(script);
    w().Button17->click();
    EXPECT_EQ(w().mmoutput->Lines().Text(), u"untouched\r\n") << WideToUtf8(script);
    // The parser's own error count says whether a box is due, so a statement that parses but is no
    // query must stay silent.
    EXPECT_EQ(dialogs_.Messages.size(), w().OracleParser->GetErrorCount() > 0 ? 1u : 0u);
  }
  // The parser still holds the result of the last script, the broken one. This shows that the
  // branch expecting a message was really taken.
  EXPECT_GT(w().OracleParser->GetErrorCount(), 0);
}

TEST_F(ModifySqlTab, ModifyExprQuotesTheLeftOperandAndParsesAgain) {
  w().Button16->click();
  const auto out = Output();
  const int modified = IndexOf(out, u"Sql text after modification");
  // The heading ends in a space, and IndexOf matches whole lines, so the space is needed here.
  const int raw = IndexOf(out, u"Sql rawtext ");
  const int reparsed = IndexOf(out, u"Sql text after reparse");
  ASSERT_GE(modified, 0);
  ASSERT_GT(raw, modified);
  ASSERT_GT(reparsed, raw);
  const WideString changed = WideLowerCase(Join(out, modified + 2, raw - 1));
  // The whole old condition becomes a string literal and the left operand of AND, with 1 = 1 on
  // the right.
  EXPECT_NE(changed.find(u"'a > b and c > d' and 1 = 1"), WideString::npos) << WideToUtf8(changed);
  EXPECT_NE(changed.find(u"from sales.dept"), WideString::npos) << WideToUtf8(changed);
  EXPECT_EQ(changed.find(u"order by"), WideString::npos);
  // Starts at the heading itself, not two lines below it; heading and rule contain none of the
  // text searched for.
  const WideString again = WideLowerCase(Join(out, reparsed, static_cast<int>(out.size())));
  EXPECT_NE(again.find(u"order by a desc"), WideString::npos) << WideToUtf8(again);
  EXPECT_NE(again.find(u"from sales.dept"), WideString::npos) << WideToUtf8(again);
}

}  // namespace modifysqltab_test
}  // namespace lz::demo
