// The DB2 routine statements over scripts the component parses: CREATE
// PROCEDURE, its body's blocks, declarations and wrapped statements, their
// rebuilt and formatted texts, their layout, and a second analysis.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/db2routineprinters.h"
#include "format/printerfixture.h"
#include "parse/db2/db2routines.h"
#include "platform/widestr.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace db2routines_test {

// CR LF as "\n", so that the expected texts read as lines.
std::string Lines(WideStringView Text) {
  std::string out;
  for (char c : WideToUtf8(WideString(Text))) {
    // Comparing single bytes is enough: a byte of a multi-byte UTF-8 character is 0x80 or above,
    // so it never equals CR. A CR without an LF after it is dropped as well.
    if (c != '\r') out += c;
  }
  return out;
}

// One script, parsed on construction under the default format options. The options are reached
// through FmtOpt(), outside this object, so a test that wants other ones must set them after the
// Script is built, because the constructor resets them, and before it calls Formatted.
class Script {
 public:
  explicit Script(std::u16string_view text) : c(DbVDB2), sql(text) {
    // Reset before the parse, so that options left over from earlier code in the process cannot
    // change the result.
    FmtOpt()->SetDefaults();
    c.SqlText.SetText(text);
    result = c.Parse();
  }
  // Runs also when an ASSERT_ leaves the test early, so the next test does not inherit changed
  // options.
  ~Script() { FmtOpt()->SetDefaults(); }
  // Index 0 is the script's first statement. The pointer is borrowed: the tests do not free it and
  // use it only while the Script lives.
  TCustomSqlStatement* At(int32_t i) { return c.GetSqlStatements()->GetStatement(i); }
  template <class T>
  T* First() {
    // Null when the first statement is of another class, which is why the tests assert the pointer
    // before they use it.
    return dynamic_cast<T*>(At(0));
  }
  // The whole script through the pretty-print pipeline, with the options
  // as they are now.
  std::string Formatted() {
    // A second parser over the kept text leaves the statements in c alone, so pointers a test
    // holds into them are not disturbed.
    TZelkorSqlParser f(DbVDB2);
    f.SqlText.SetText(sql);
    f.DoPrettyPrint(ofSql);
    return Lines(f.GetFormattedSqlText().Text());
  }

  TZelkorSqlParser c;
  // A copy of the script's own, because Formatted parses the text again later.
  std::u16string sql;
  int32_t result = 0;
};

std::string Text(TCustomSqlStatement* s) { return Lines(s->GetText()); }
// The formatted text with a printer on every node, lower case: the
// printers write the words in the case the options ask.
std::string Pretty(TCustomSqlStatement* s) {
  test::AttachPrinters(s);
  std::string text = Lines(s->GetPrettyText());
  // The cast to unsigned char keeps a byte above 0x7F from reaching tolower as a negative value,
  // for which its behaviour is undefined.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

struct TextRow {
  const char* label;
  const char16_t* sql;
  const char* text;    // rebuilt
  const char* pretty;  // formatted; nullptr: as rebuilt
};

TEST(Db2Routines, TextsOfProceduresBlocksAndDeclarations) {
  // The rebuilt text capitalises the first word of a query or a DELETE, as in "Select a", while
  // Pretty lowers it to "select a". So the two rows with such statements carry a formatted text of
  // their own and the others leave it null.
  const TextRow rows[] = {
      {"empty parentheses and options only",
       u"create procedure p ( ) language sql specific ps not deterministic",
       "create procedure p ( )\n  language sql\n  specific ps\n  not deterministic", nullptr},
      // Two blanks between a mode and its name, a block per part.
      {"five lines", u"create procedure p1(in x int) begin set y = 1; end",
       "create procedure p1 (\n  in  x int )\n  begin\n    set y = 1;\n  end", nullptr},
      {"declarations before statements, the delimiter last",
       u"create procedure p (out a int, b int)\nbegin\n  declare x int;\n  set a = x;\nend\n@",
       "create procedure p (\n  out  a int,\n   b int )\n  begin\n    declare x int;\n"
       "    set a = x;\n  end@",
       nullptr},
      {"labelled body and labelled statement",
       u"create procedure p () lbl: begin not atomic l1: set a = 1; end lbl",
       "create procedure p ( )\n  lbl: begin not atomic\n    l1: set a = 1;\n  end lbl", nullptr},
      {"names joined by their commas",
       u"create procedure p () begin declare a , b int default 0; declare s1 , s2 statement; "
       u"set a = 1; end",
       "create procedure p ( )\n  begin\n    declare a,b int default 0;\n"
       "    declare s1,s2 statement;\n    set a = 1;\n  end",
       nullptr},
      {"return codes with blanks around the length",
       u"create procedure p () begin declare sqlstate char(5) default '00000'; "
       u"declare sqlcode integer; declare e condition for sqlstate value '01000'; "
       u"set a = 1; end",
       "create procedure p ( )\n  begin\n    declare sqlstate char ( 5 ) default '00000';\n"
       "    declare sqlcode integer;\n    declare e condition for sqlstate value '01000';\n"
       "    set a = 1;\n  end",
       nullptr},
      {"a handler with two condition values",
       u"create procedure p () begin declare exit handler for sqlstate '01000', "
       u"sqlstate '02000' set a = 1; set a = 2; end",
       "create procedure p ( )\n  begin\n    declare exit handler for\n"
       "    sqlstate '01000' ,sqlstate '02000'\n      set a = 1;\n    set a = 2;\n  end",
       nullptr},
      {"a cursor on three lines",
       u"create procedure p () begin declare c1 cursor with hold with return to caller for "
       u"select a from t; set a = 1; end",
       "create procedure p ( )\n  begin\n    declare c1 cursor with hold\n"
       "    with return to caller\n    for Select a\n        From t;\n    set a = 1;\n  end",
       "create procedure p ( )\n  begin\n    declare c1 cursor with hold\n"
       "    with return to caller\n    for select a\n        from   t;\n    set a = 1;\n  end"},
      {"a nested block's \";\" is its wrapper's",
       u"create procedure p () begin b: begin atomic delete from t; end b; end",
       "create procedure p ( )\n  begin\n    b: begin atomic\n      Delete from t;\n    end b;\n"
       "  end",
       "create procedure p ( )\n  begin\n    b: begin atomic\n      delete from t;\n    end b;\n"
       "  end"},
      {"comments stay",
       u"create procedure p () /* body */ begin set a = 1; -- one\n end",
       "create procedure p ( ) /* body */\n  begin\n    set a = 1; -- one\n  end", nullptr},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.label);
    Script s(row.sql);
    // An ASSERT_ returns from the whole test, so the rows after a failing parse are not tried; the
    // EXPECT_ checks further down let the loop go on.
    ASSERT_EQ(s.result, 0);
    auto* proc = s.First<TDb2CreateProcedure>();
    ASSERT_NE(proc, nullptr);
    EXPECT_TRUE(proc->Parsed);
    // Read before Pretty attaches printers, so this is the text of the statement as the parse left
    // it.
    EXPECT_EQ(Text(proc), row.text);
    EXPECT_EQ(Pretty(proc), row.pretty != nullptr ? row.pretty : row.text);
  }
}

TEST(Db2Routines, TheBodyIsDeclarationsThenStatementsAsWrappedStatements) {
  Script s(u"create procedure p () begin declare x int; declare continue handler for not found "
           u"set x = 0; declare c cursor for select a from t; l1: set x = 1; "
           u"begin set x = 2; end; end");
  ASSERT_EQ(s.result, 0);
  auto* proc = s.First<TDb2CreateProcedure>();
  ASSERT_NE(proc, nullptr);
  // Borrowed from the procedure, which keeps ownership of the list and its statements.
  TLzStatementList* body = proc->BodyStatements.get();
  // Five counts the outer level only: the variable, the handler, the cursor, the labelled SET and
  // the nested block. The handler's "set x = 0" and the block's "set x = 2" belong to their own
  // parents.
  ASSERT_EQ(body->GetCount(), 5);
  EXPECT_NE(dynamic_cast<TDb2SqlVariableDeclaration*>(body->GetStatement(0)), nullptr);
  auto* handler = dynamic_cast<TDb2HandlerDeclaration*>(body->GetStatement(1));
  ASSERT_NE(handler, nullptr);
  // The handler's statement is wrapped; the ";" after it is the handler's.
  auto* handled = dynamic_cast<TDb2SqlProcedureStatement*>(handler->HandlerStatement.get());
  ASSERT_NE(handled, nullptr);
  EXPECT_EQ(handled->DelimiterToken, nullptr);
  EXPECT_NE(dynamic_cast<TDb2SetVariableStatement*>(handled->WrappedStatement.get()), nullptr);
  auto* cursor = dynamic_cast<TDb2DeclareCursorStatement*>(body->GetStatement(2));
  ASSERT_NE(cursor, nullptr);
  ASSERT_NE(cursor->SelectStatement, nullptr);
  auto* labelled = dynamic_cast<TDb2SqlProcedureStatement*>(body->GetStatement(3));
  ASSERT_NE(labelled, nullptr);
  // The ";" is held by the wrapper and not by the SET inside it, so the text has one place to
  // write it from.
  EXPECT_EQ(labelled->WrappedStatement->DelimiterToken, nullptr);
  ASSERT_NE(labelled->DelimiterToken, nullptr);
  auto* nested = dynamic_cast<TDb2SqlProcedureStatement*>(body->GetStatement(4));
  ASSERT_NE(nested, nullptr);
  // A wrapper stands around a nested block just as around the labelled SET, so the block is
  // reached by a second cast. Its own list holds one statement, "set x = 2".
  auto* block = dynamic_cast<TDb2ProcedureCompoundStatement*>(nested->WrappedStatement.get());
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->BodyStatements->GetCount(), 1);
  for (int32_t i = 0; i < body->GetCount(); ++i) EXPECT_TRUE(body->GetStatement(i)->Parsed) << i;
}

// A second analysis of the same statements rebuilds their children from
// none: one set of body statements, one handler statement, one query.
TEST(Db2Routines, AnalysedAgainHoldsOneSetOfChildren) {
  Script s(u"create procedure p () begin declare exit handler for sqlexception set x = 0; "
           u"declare c cursor for select a from t; set x = 1; begin set x = 2; end; end");
  ASSERT_EQ(s.result, 0);
  auto* proc = s.First<TDb2CreateProcedure>();
  ASSERT_NE(proc, nullptr);
  // The text after the first parse is the measure for each later pass.
  const std::string text = Text(proc);
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(proc->Analyze(nullptr), 0);
    // Handler, cursor, SET and nested block make four. An analysis that added to the old children
    // instead of replacing them would give eight.
    ASSERT_EQ(proc->BodyStatements->GetCount(), 4);
    EXPECT_EQ(Text(proc), text);
    // Fetched anew in each pass: the Analyze above has rebuilt the children, so a pointer from
    // before it must not be used.
    auto* handler = dynamic_cast<TDb2HandlerDeclaration*>(proc->BodyStatements->GetStatement(0));
    ASSERT_NE(handler, nullptr);
    // Now the child is analysed alone, with the procedure as its parent, which must also leave it
    // with a statement and not empty.
    EXPECT_EQ(handler->Analyze(proc), 0);
    EXPECT_NE(handler->HandlerStatement, nullptr);
    auto* cursor =
        dynamic_cast<TDb2DeclareCursorStatement*>(proc->BodyStatements->GetStatement(1));
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->Analyze(proc), 0);
    EXPECT_NE(cursor->SelectStatement, nullptr);
    // Compared again because the handler and the cursor have been analysed on their own since the
    // last check.
    EXPECT_EQ(Text(proc), text);
  }
  // The text of a new parse of the statement holds each body statement once.
  EXPECT_EQ(ParseStatement(proc, nullptr, false), 0);
  EXPECT_EQ(proc->BodyStatements->GetCount(), 4);
  EXPECT_EQ(Text(proc), text);
}

TEST(Db2Routines, TopLevelDeclarations) {
  Script s(u"declare c1 cursor for select a\n  from t;\ndeclare s1, s2 statement");
  ASSERT_EQ(s.result, 0);
  auto* cursor = dynamic_cast<TDb2DeclareCursorStatement*>(s.At(0));
  ASSERT_NE(cursor, nullptr);
  // Its ";" is not its own: the text ends with the query, whose later lines
  // stay under its first.
  EXPECT_EQ(Text(cursor), "declare c1 cursor\nfor Select a\n    From t");
  auto* names = dynamic_cast<TDb2StatementDeclaration*>(s.At(1));
  ASSERT_NE(names, nullptr);
  // The script's "s1, s2" loses its blank, because names are joined by the comma alone.
  EXPECT_EQ(Text(names), "declare s1,s2 statement");
}

// The pretty-print pipeline: a blank line between body statements or not,
// the parameters' data types in one column or not.
TEST(Db2Routines, LayoutOptions) {
  const char16_t* sql =
      u"create procedure p (in a int, inout longer_name varchar(10)) begin set a = 1; "
      u"set a = 2; end";
  // In the stacked row both data types start in one column: "CREATE PROCEDURE p (" takes 20
  // characters and "INOUT longer_name " 18 more, so "IN a" is padded with 14 blanks to the same
  // 18.
  struct Row {
    const char* label;
    uint8_t blankLine;
    // With 0 each parameter gets a line of its own; with 1 both stay on one line and the names are
    // not padded.
    uint8_t listOption;
    const char* formatted;
  } rows[] = {
      {"blank line, stacked", 1, 0,
       "CREATE PROCEDURE p (IN a              INT,\n"
       "                    INOUT longer_name VARCHAR(10))\n"
       "  BEGIN\n"
       "    SET a = 1;\n"
       "\n"
       "    SET a = 2;\n"
       "  END\n"},
      {"no blank line, wrapped", 0, 1,
       "CREATE PROCEDURE p (IN a INT,INOUT longer_name VARCHAR(10))\n"
       "  BEGIN\n"
       "    SET a = 1;\n"
       "    SET a = 2;\n"
       "  END\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    Script s(sql);
    ASSERT_EQ(s.result, 0);
    // Set after the Script is built, whose constructor would undo it. Formatted then reads the
    // options in its own parse and print.
    FmtOpt()->BlankLineAfterStatement = row.blankLine;
    FmtOpt()->SetParameterListOption(row.listOption);
    EXPECT_EQ(s.Formatted(), row.formatted);
  }
}

}  // namespace db2routines_test
}  // namespace lz
