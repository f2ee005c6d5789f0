// The statement splitters: scripts of every vendor and the statements they
// split into, a second split of the same script, and the token ranges of the
// statements covering the script.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "splitfixture.h"

namespace lz {
namespace lzsplit_test {

using test::SplitRunner;
using test::TSplit;

// Feeds scripts to the statement splitter of each vendor and compares the statements that come out
// by type and text. Most tests go through a SplitRunner: Split returns the number of errors, or -1
// when the run fails, and the statements and tokens are then read from the same runner. RunCases
// does this for the tables of SplitCase and adds two structural checks, that the statements cover
// the token list and that tokens point back to their statement. Later tests look at single tokens,
// at the events reported during a split, at handlers that throw and at randomly glued scripts.
struct SplitCase {
  const char* name;
  // A view, not a copy: the characters must outlive the case. The tables here pass string
  // literals, which last for the whole program.
  std::u16string_view script;
  // The texts leave out the line breaks between statements, although ExpectRangesCoverTheScript
  // demands that those tokens belong to a statement too. A new case is therefore written without
  // the blanks that trail a statement, while breaks inside it must match exactly.
  TSplit expected;
  // The number Split must return. It may be left out of a case whose script splits without errors;
  // a case with one unrecognised statement gives 1.
  int32_t errors = 0;
};

// Each statement goes on a line of its own that begins with the break, so the result can follow
// the word "got" or "expected" directly. A split without statements gives an empty string.
std::string Show(const TSplit& split) {
  std::string out;
  for (const auto& [type, text] : split) {
    out += "\n  " + std::string(EnumName(type)) + " | " + WideToUtf8(text);
  }
  return out;
}

// The statements' own tokens lie side by side in the script: each statement
// holds a run of consecutive tokens, each run starts where the one before it
// ended, the last run ends with the script, and before the first run there
// are only blanks, comments and stray terminators.
void ExpectRangesCoverTheScript(SplitRunner& runner, const std::string& what) {
  // Must be called after Split, since it reads the results the runner holds. The ASSERT lines in
  // here leave only this helper and not the calling test, so a caller that wants to stop has to
  // ask HasFailure itself.
  TSourceTokenList* list = runner.GetSourceTokenList();
  TLzStatementList* statements = runner.GetSqlStatements();
  // The position in the script's token list that the next statement has to start at. It is carried
  // across all the loops below, which is how a gap, an overlap and a missing tail show up in one
  // pass.
  int32_t next = 0;
  if (statements->GetCount() > 0) {
    const TSourceToken* first = statements->GetStatement(0)->GetFirstToken();
    ASSERT_NE(first, nullptr) << what;
    // Walks the tokens in front of the first statement. In "; select 1 from dual;" the semicolon
    // is token 0 and the blank token 1, so the loop checks these two and leaves next at 2, where
    // "select" stands.
    for (; next < first->PosInList; ++next) {
      const TSourceToken* t = list->GetToken(next);
      // A semicolon is the one solid token allowed to belong to nothing here. Any other solid
      // token before the first statement means that the splitter lost a piece of the script.
      EXPECT_TRUE(!t->IsSolid() || t->TokenType == ttSemicolon)
          << what << ": token " << next << " \"" << WideToUtf8(t->TokenText)
          << "\" belongs to no statement";
    }
  }
  for (int32_t s = 0; s < statements->GetCount(); ++s) {
    const TSourceTokenList* own = statements->GetStatement(s)->SourceTokens;
    // An empty statement would not move next, so the position check below could not notice it. It
    // needs this check of its own.
    EXPECT_GT(own->Count(), 0) << what << ": statement " << s << " has no tokens";
    for (int32_t k = 0; k < own->Count(); ++k, ++next) {
      // Both k and next step together, so a token that is skipped, taken twice or out of order
      // makes the positions differ. It stops at the first mismatch because the ones after it would
      // mostly repeat the same shift.
      ASSERT_EQ(own->GetToken(k)->PosInList, next)
          << what << ": statement " << s << ", its token " << k;
    }
  }
  // A script made of nothing but blanks or comments may give no statement at all; then there is no
  // last run that could reach the end of the list, and the check is left out.
  if (statements->GetCount() > 0) {
    EXPECT_EQ(next, list->Count()) << what;
  }
}

// Every token a statement holds answers that statement, as the passes after
// the split (the parse, the print's spacing) ask the token. The Oracle, DB2
// and MySQL splitters name a statement's tokens as they join it, but for the
// tokens after the first of a statement that starts nothing known, which
// join it unnamed.
void ExpectTokensAnswerTheirStatement(SplitRunner& runner, const std::string& what) {
  TLzStatementList* statements = runner.GetSqlStatements();
  for (int32_t s = 0; s < statements->GetCount(); ++s) {
    const TCustomSqlStatement* statement = statements->GetStatement(s);
    const TSourceTokenList* own = statement->SourceTokens;
    for (int32_t k = 0; k < own->Count(); ++k) {
      const TCustomSqlStatement* answered = own->GetToken(k)->Statement;
      // The exemption is narrow: the token must point to no statement, must not be the first, and
      // must lie in a statement of type sstInvalid. A token that points to a different statement
      // still fails, even inside an unrecognised one.
      if (answered == nullptr && k > 0 && statement->SqlStatementType == sstInvalid) continue;
      EXPECT_EQ(answered, statement) << what << ": statement " << s << ", its token " << k;
    }
  }
}

// Runs each case twice on one runner, and compares the second result with the first one, not with
// the table. A wrong expectation is thus reported once, while state left over from the first split
// gives a message of its own marked "(second split)".
void RunCases(TDbVendor vendor, const std::vector<SplitCase>& cases) {
  for (const SplitCase& c : cases) {
    // A new runner for each case keeps one case from influencing the next, so cases can be added
    // or reordered freely.
    SplitRunner runner(vendor);
    EXPECT_EQ(runner.Split(c.script), c.errors) << c.name;
    const TSplit first = runner.Statements();
    // EXPECT and not ASSERT, so one wrong case does not hide the others and the structural checks
    // still run. The message prints both splits in full, because a missed boundary usually shifts
    // all the statements after it.
    EXPECT_EQ(first, c.expected) << c.name << ": got" << Show(first) << "\nexpected"
                                 << Show(c.expected);
    ExpectRangesCoverTheScript(runner, c.name);
    // For the other vendors some tokens may stay without a link, so this check would be too strict
    // here. SQL Server and MS Access have a looser one in AStatementsTokensNameIt.
    if (vendor == DbVOracle || vendor == DbVDB2 || vendor == DbVMysql) {
      ExpectTokensAnswerTheirStatement(runner, c.name);
    }
    // The same component splits the same script the same way again.
    EXPECT_EQ(runner.Split(c.script), c.errors) << c.name << " (second split)";
    // Equal error counts alone would not be enough: a terminator or a nesting state kept from the
    // first run can move a boundary without raising an error.
    EXPECT_EQ(runner.Statements(), first) << c.name << " (second split)";
  }
}

// ---- Oracle ------------------------------------------------------------------------------

TEST(OracleSplitter, Scripts) {
  // A "/" or "." line and a SQL*Plus command are statements of their own, of type sstSqlplusCmd,
  // and are not part of the unit they end. Unfinished units are not errors to the splitter: "begin
  // null; select 1 from dual;" without its END becomes one block with 0 errors. Only a token that
  // can start nothing counts, as in "foo bar;", which gives one sstInvalid statement and 1 error.
  // When a case is added, its slash line needs an entry in the expected list.
  RunCases(
      DbVOracle,
      {
          {"statements, slash lines and SQL*Plus lines",
           u"select 1 from dual;\r\n/\r\nselect 2 from dual\r\n/\r\nset serveroutput on\r\n"
           u"select 3 from dual;",
           {{sstSelect, u"select 1 from dual;"},
            {sstSqlplusCmd, u"/"},
            {sstSelect, u"select 2 from dual"},
            {sstSqlplusCmd, u"/"},
            {sstSqlplusCmd, u"set serveroutput on"},
            {sstSelect, u"select 3 from dual;"}}},
          {"two statements, a stray semicolon and trailing comments",
           u"; select 1 from dual;; -- one\r\nupdate t set a = 1 /* two */",
           {{sstSelect, u"select 1 from dual;; -- one"},
            {sstUpdate, u"update t set a = 1 /* two */"}}},
          {"a block with nested blocks, IF, CASE and LOOP",
           u"begin\r\n  begin null; end;\r\n  if x then null; end if;\r\n"
           u"  case when a then null; end case;\r\n  loop exit; end loop;\r\nend;\r\n/\r\n"
           u"select 1 from dual;",
           {{sstplsql_block,
             u"begin\r\n  begin null; end;\r\n  if x then null; end if;\r\n"
             u"  case when a then null; end case;\r\n  loop exit; end loop;\r\nend;"},
            {sstSqlplusCmd, u"/"},
            {sstSelect, u"select 1 from dual;"}}},
          {"a block with declarations",
           u"declare\r\n  x int;\r\nbegin\r\n  x := 1;\r\nend;\r\n/",
           {{sstplsql_block, u"declare\r\n  x int;\r\nbegin\r\n  x := 1;\r\nend;"},
            {sstSqlplusCmd, u"/"}}},
          {"a labelled block",
           u"<<outer>>\r\nbegin\r\n  null;\r\nend;\r\n/",
           {{sstplsql_block, u"<<outer>>\r\nbegin\r\n  null;\r\nend;"}, {sstSqlplusCmd, u"/"}}},
          // A specification followed by its body without "/": the
          // specification ends before CREATE OR REPLACE.
          {"a package specification and its body",
           u"create package p is\r\n  procedure a;\r\n  function f return number;\r\nend p;\r\n"
           u"create or replace package body p is\r\n  procedure a is begin null; end;\r\n"
           u"  function f return number is begin return 1; end;\r\nbegin\r\n  null;\r\nend p;\r\n"
           u"/\r\n",
           {{sstplsql_createpackage,
             u"create package p is\r\n  procedure a;\r\n  function f return number;\r\nend p;"},
            {sstplsql_createpackage,
             u"create or replace package body p is\r\n  procedure a is begin null; end;\r\n"
             u"  function f return number is begin return 1; end;\r\nbegin\r\n  null;\r\nend p;"},
            {sstSqlplusCmd, u"/"}}},
          {"a forward declaration and a local procedure",
           u"create or replace procedure p is\r\n  procedure q;\r\n"
           u"  procedure q is begin null; end;\r\nbegin\r\n  q;\r\nend;\r\n/",
           {{sstplsql_createprocedure,
             u"create or replace procedure p is\r\n  procedure q;\r\n"
             u"  procedure q is begin null; end;\r\nbegin\r\n  q;\r\nend;"},
            {sstSqlplusCmd, u"/"}}},
          {"a function followed by a procedure without a slash",
           u"create function f return number is begin return 1; end;\r\n"
           u"create procedure p is begin null; end;",
           {{sstplsql_createfunction,
             u"create function f return number is begin return 1; end;"},
            {sstplsql_createprocedure, u"create procedure p is begin null; end;"}}},
          {"a unit followed by CREATE OR REPLACE of the next",
           u"create function f return number is begin return 1; end;\r\n"
           u"create or replace procedure p is begin null; end;",
           {{sstplsql_createfunction, u"create function f return number is begin return 1; end;"},
            {sstplsql_createprocedure, u"create or replace procedure p is begin null; end;"}}},
          {"a trigger takes everything up to its slash line",
           u"create trigger t before insert on x for each row begin null; end;\r\n"
           u"select 1 from dual;\r\n/\r\nselect 2 from dual;",
           {{sstplsql_createtrigger,
             u"create trigger t before insert on x for each row begin null; end;\r\n"
             u"select 1 from dual;"},
            {sstSqlplusCmd, u"/"},
            {sstSelect, u"select 2 from dual;"}}},
          {"a lone dot line ends a unit",
           u"begin null; end;\r\n.\r\nselect 1 from dual;",
           {{sstplsql_block, u"begin null; end;"},
            {sstSqlplusCmd, u"."},
            {sstSelect, u"select 1 from dual;"}}},
          {"a token that starts nothing",
           u"foo bar;\r\nselect 1 from dual;",
           {{sstInvalid, u"foo bar;"}, {sstSelect, u"select 1 from dual;"}},
           1},
          {"a block without its END takes the rest",
           u"begin\r\n null;\r\nselect 1 from dual;\r\n",
           {{sstplsql_block, u"begin\r\n null;\r\nselect 1 from dual;"}}},
          {"a block without its slash line takes the rest",
           u"create type t as object (a int);\r\nselect 1 from dual;",
           {{sstplsql_createtype, u"create type t as object (a int);\r\nselect 1 from dual;"}}},
          {"a statement without its semicolon ends before a slash line behind comments",
           u"select 1 from dual -- one\r\n  /* two */\r\n/\r\n"
           u"select 2 /* three */\r\n  from dual;",
           {{sstSelect, u"select 1 from dual -- one\r\n  /* two */"},
            {sstSqlplusCmd, u"/"},
            {sstSelect, u"select 2 /* three */\r\n  from dual;"}}},
          {"a statement without its semicolon ends the script",
           u"select 1 from dual",
           {{sstSelect, u"select 1 from dual"}}},
          {"a query in parentheses and a WITH query",
           u"(select 1 from dual);\r\nwith x as (select 1 a from dual) select a from x;",
           {{sstSelect, u"(select 1 from dual);"},
            {sstSelect, u"with x as (select 1 a from dual) select a from x;"}}},
          // No line of a unit is a SQL*Plus command: a literal that opens on a
          // line starting with a command word runs on over the line end. After
          // the unit's "/" or "." line commands are read again.
          {"a literal opening on a line that starts with a command word",
           u"begin\r\n  x := 1;\r\n  c := 'line one\r\nline two';\r\n"
           u"  l := 'a;\r\n/\r\nstart b';\r\nend;\r\n/\r\n"
           u"set serveroutput on\r\nselect 1 from dual;\r\n"
           u"create procedure p is\r\n  n int;\r\n  a varchar2(9) := 'x\r\n/\r\ny';\r\nbegin\r\n"
           u"  null;\r\nend;\r\n"
           u".\r\nprompt it's done\r\nselect 2 from dual;",
           {{sstplsql_block,
             u"begin\r\n  x := 1;\r\n  c := 'line one\r\nline two';\r\n  l := 'a;\r\n/\r\nstart b';"
             u"\r\nend;"},
            {sstSqlplusCmd, u"/"},
            {sstSqlplusCmd, u"set serveroutput on"},
            {sstSelect, u"select 1 from dual;"},
            {sstplsql_createprocedure,
             u"create procedure p is\r\n  n int;\r\n  a varchar2(9) := 'x\r\n/\r\ny';\r\nbegin\r\n"
             u"  null;\r\nend;"},
            {sstSqlplusCmd, u"."},
            {sstSqlplusCmd, u"prompt it's done"},
            {sstSelect, u"select 2 from dual;"}}},
          // A "/" line ends a unit whatever its structure, as SQL*Plus
          // ends its block there.
          {"a slash line ends a unit missing its END IF",
           u"create procedure p is\r\nbegin\r\n  if a then\r\n    null;\r\nend;\r\n/\r\n"
           u"create procedure q is begin null; end;\r\n/\r\nselect 1 from dual;\r\n"
           u"begin null; end;\r\n/\r\n",
           {{sstplsql_createprocedure,
             u"create procedure p is\r\nbegin\r\n  if a then\r\n    null;\r\nend;"},
            {sstSqlplusCmd, u"/"},
            {sstplsql_createprocedure, u"create procedure q is begin null; end;"},
            {sstSqlplusCmd, u"/"},
            {sstSelect, u"select 1 from dual;"},
            {sstplsql_block, u"begin null; end;"},
            {sstSqlplusCmd, u"/"}}},
          {"a slash line ends a unit with a misspelled BEGIN, one missing its END and ELSE IF",
           u"create procedure p is\r\n  n int;\r\nbegn\r\n  null;\r\nend;\r\n/\r\n"
           u"begin\r\n  null;\r\n/\r\nselect 1 from dual;\r\n"
           u"begin\r\n  if a then null;\r\n  else if b then null;\r\n  end if;\r\nend;\r\n/\r\n"
           u"select 2 from dual;",
           {{sstplsql_createprocedure,
             u"create procedure p is\r\n  n int;\r\nbegn\r\n  null;\r\nend;"},
            {sstSqlplusCmd, u"/"},
            {sstplsql_block, u"begin\r\n  null;"},
            {sstSqlplusCmd, u"/"},
            {sstSelect, u"select 1 from dual;"},
            {sstplsql_block,
             u"begin\r\n  if a then null;\r\n  else if b then null;\r\n  end if;\r\nend;"},
            {sstSqlplusCmd, u"/"},
            {sstSelect, u"select 2 from dual;"}}},
          {"a lone dot line ends a unit missing its END",
           u"begin\r\n  null;\r\n.\r\nselect 1 from dual;",
           {{sstplsql_block, u"begin\r\n  null;"},
            {sstSqlplusCmd, u"."},
            {sstSelect, u"select 1 from dual;"}}},
          // The BEGIN after a forward declaration is the block's, and ended
          // by the block's END.
          {"a forward declaration without its body",
           u"declare procedure p; begin null; end;\r\n/\r\nselect 1 from dual;\r\n"
           u"declare\r\n  function f return int;\r\n  cursor c is select 1 from dual;\r\n"
           u"  function f return int is begin return 1; end;\r\nbegin\r\n  null;\r\nend;\r\n"
           u"create procedure q is begin null; end;",
           {{sstplsql_block, u"declare procedure p; begin null; end;"},
            {sstSqlplusCmd, u"/"},
            {sstSelect, u"select 1 from dual;"},
            {sstplsql_block,
             u"declare\r\n  function f return int;\r\n  cursor c is select 1 from dual;\r\n"
             u"  function f return int is begin return 1; end;\r\nbegin\r\n  null;\r\nend;"},
            {sstplsql_createprocedure, u"create procedure q is begin null; end;"}}},
          // The END of a CASE in a declaration closes the CASE.
          {"a CASE in a package-level declaration",
           u"create package k is\r\n  cursor c is select case when a = 1 then 2 end b from t;\r\n"
           u"  x constant int := case when 1 = 1 then 1 end;\r\n  procedure p;\r\nend k;\r\n"
           u"create package body k is\r\n  y constant int := case x when 1 then 2 end;\r\n"
           u"  procedure p is begin null; end;\r\nend k;\r\n/\r\nselect 1 from dual;",
           {{sstplsql_createpackage,
             u"create package k is\r\n  cursor c is select case when a = 1 then 2 end b from t;\r\n"
             u"  x constant int := case when 1 = 1 then 1 end;\r\n  procedure p;\r\nend k;"},
            {sstplsql_createpackage,
             u"create package body k is\r\n  y constant int := case x when 1 then 2 end;\r\n"
             u"  procedure p is begin null; end;\r\nend k;"},
            {sstSqlplusCmd, u"/"},
            {sstSelect, u"select 1 from dual;"}}},
          // A call specification is a unit without a body: its ";" ends it.
          {"call specifications",
           u"create function f return int as language java name 'F.f() return int';\r\n"
           u"create package body k is\r\n"
           u"  procedure a is language c name \"a\" library l;\r\n"
           u"  procedure b is begin null; end;\r\nend k;\r\n"
           u"create procedure q is begin null; end;",
           {{sstplsql_createfunction,
             u"create function f return int as language java name 'F.f() return int';"},
            {sstplsql_createpackage,
             u"create package body k is\r\n"
             u"  procedure a is language c name \"a\" library l;\r\n"
             u"  procedure b is begin null; end;\r\nend k;"},
            {sstplsql_createprocedure, u"create procedure q is begin null; end;"}}},
          {"a WITH query whose body stands in parentheses",
           u"with x as (select 1 a from dual), y as (select 2 b from dual) ((select a from x));\r\n"
           u"with z (c) as (select 3 from dual) (select c from z)",
           {{sstSelect, u"with x as (select 1 a from dual), y as (select 2 b from dual) ((select a from x));"},
            {sstSelect, u"with z (c) as (select 3 from dual) (select c from z)"}}},
      });
}

// "print" and "exec" open lines here, which is where SQL*Plus would read a command. Inside the
// unit they have to come out of the split as ordinary code, or the parser would later trip over
// command tokens in the middle of a block.
TEST(OracleSplitter, SqlPlusWordsInsideAUnitAreCodeAgain) {
  SplitRunner runner(DbVOracle);
  runner.Split(u"declare\r\n  x int;\r\nbegin\r\n  x := 1;\r\nprint x;\r\nexec p;\r\nend;\r\n/");
  TSourceTokenList* list = runner.GetSourceTokenList();
  // Goes over the token list of the whole script and not over the statements, so the tokens are
  // checked whichever statement they ended up in.
  for (int32_t i = 0; i < list->Count(); ++i) {
    const TSourceToken* t = list->GetToken(i);
    // No line of the unit is a command line, which printers keep as it is.
    EXPECT_FALSE(t->SqlPlusLine) << i;
    if (t->TokenText == u"print") {
      // The word gets back the code of a plain identifier, as "print x;" in a block is a call of
      // something named print. For "exec" below, only the command code is ruled out.
      EXPECT_EQ(t->TokenCode, kTcIdentifier);
    }
    if (t->TokenText == u"exec") {
      EXPECT_NE(t->TokenCode, kTcSqlPlusCommand);
    }
    // The slash after the block is the one command that remains. SqlPlusLine is false for it as
    // well, so code that looks for the slash has to go by its type and code.
    if (t->TokenText == u"/") {
      EXPECT_EQ(t->TokenStatus, kTokenSkipped);
      EXPECT_EQ(t->TokenType, ttSlashCommand);
      EXPECT_EQ(t->TokenCode, kTcSqlPlusCommand);
    }
  }
  // The block up to "end;" and the "/" line. A count above 2 would mean that the print or exec
  // line had been cut out as a command.
  ASSERT_EQ(runner.GetSqlStatements()->GetCount(), 2);
}

// The script's tokens lie in blocks of 1,024: the statement after the first
// starts at each position around a block's end in turn, so that its body,
// the blanks inside it and the blanks before the "/" line each cross it.
TEST(OracleSplitter, AStatementSplitsAlikeWhereverTheTokenBlocksEnd) {
  // Holds the spots that need looking ahead or back: a blank before a comma, a double blank, a
  // line comment and a block comment. It has no semicolon, so only the "/" line ends it, and the
  // splitter has to decide which blanks in front of the slash still belong to it.
  const std::u16string body = u"select a ,  b\r\n  from t -- one\r\n  /* two */";
  // "select x" is three tokens, each ",x" adds two and the semicolon one. With 490 commas the
  // first statement has 3 + 980 + 1 = 984 tokens, and with 512 it has 1,028. The second statement
  // therefore starts well before the block's end in the first round and behind it in the last.
  for (int commas = 490; commas <= 512; ++commas) {
    // Commas move the start by two tokens at a time, so they alone would reach every other
    // position. The extra blank adds one token and fills in the positions between.
    for (const bool blank : {false, true}) {
      std::u16string first = u"select x";
      for (int k = 0; k < commas; ++k) first += u",x";
      if (blank) first += u" ";
      first += u";";
      const std::string what = std::to_string(commas) + (blank ? " with a blank" : "");
      SplitRunner runner(DbVOracle);
      ASSERT_EQ(runner.Split(first + u"\r\n" + body + u"\r\n/\r\nselect 2 from dual;"), 0)
          << what;
      // The comments at the end of body stay in the expected text, while the line break before "/"
      // does not show. A block's end falling between the comment and the slash must not change
      // that.
      EXPECT_EQ(runner.Statements(), (TSplit{{sstSelect, first},
                                             {sstSelect, body},
                                             {sstSqlplusCmd, u"/"},
                                             {sstSelect, u"select 2 from dual;"}}))
          << what;
      ExpectRangesCoverTheScript(runner, what);
      TLzStatementList* statements = runner.GetSqlStatements();
      for (int32_t s = 0; s < statements->GetCount(); ++s) {
        const TCustomSqlStatement* statement = statements->GetStatement(s);
        for (int32_t k = 0; k < statement->SourceTokens->Count(); ++k) {
          // Stricter than ExpectTokensAnswerTheirStatement, with no exemption: the script splits
          // with 0 errors, so there is no unrecognised statement whose tokens could be unlinked.
          EXPECT_EQ(statement->SourceTokens->GetToken(k)->Statement, statement)
              << what << ": statement " << s << ", its token " << k;
        }
      }
      // ExpectRangesCoverTheScript can fail only for itself, so the test has to stop here.
      // Otherwise one fault at a block's end could repeat through up to 46 scripts of about a
      // thousand tokens.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST(OracleSplitter, UnknownStartsAreReportedAndRecorded) {
  SplitRunner runner(DbVOracle);
  // Collects the texts in the order of the calls, so the comparison below also proves that the
  // handler is called once for each unknown start and in script order.
  std::vector<std::u16string> reported;
  runner.OnUnknownStatementToken = [&](TCustomZelkorSqlParser*, TSourceToken* t) {
    reported.push_back(t->TokenText);
  };
  // One error for "foo" and one for "baz". The word "bar" adds none, because it is swallowed by
  // the statement that "foo" opened.
  EXPECT_EQ(runner.Split(u"select 1 from dual;\r\n  foo bar;\r\nbaz;"), 2);
  EXPECT_EQ(reported, (std::vector<std::u16string>{u"foo", u"baz"}));
  // SyntaxError counts from 1, unlike GetStatement below, which counts from 0. Entry 1 is
  // therefore the error at "foo", and statement 1 is the second statement, the one "foo" begins.
  EXPECT_EQ(runner.SyntaxError(1).Hint, u"Error when tokenlize");
  EXPECT_EQ(runner.SyntaxError(1).TokenText, u"foo");
  EXPECT_EQ(runner.SyntaxError(1).ErrorType, kSyntaxErrorSplit);
  EXPECT_EQ(runner.SyntaxError(1).Line, 2);
  EXPECT_EQ(runner.SyntaxError(1).Column, 3);
  TCustomSqlStatement* unknown = runner.GetSqlStatements()->GetStatement(1);
  EXPECT_EQ(unknown->ClassName(), "TUnknownSqlStatement");
  EXPECT_EQ(unknown->GetFirstToken()->TokenType, ttErrorToken);
  // Only the starting token is linked to the unrecognised statement.
  EXPECT_EQ(unknown->GetFirstToken()->Statement, unknown);
  // The tokens begin "foo", blank, "bar", so index 2 is needed next. ASSERT ends the test before
  // GetToken could be asked for a position that does not exist.
  ASSERT_GT(unknown->SourceTokens->Count(), 2);
  EXPECT_EQ(unknown->SourceTokens->GetToken(2)->TokenText, u"bar");
  // This is the state that ExpectTokensAnswerTheirStatement makes its exception for. If these
  // tokens are ever linked too, both places have to change together.
  EXPECT_EQ(unknown->SourceTokens->GetToken(2)->Statement, nullptr);
}

// A caller that reads statement by statement sees the split error on the
// statement it belongs to, and the component counts it once.
TEST(Splitter, UnknownStatementCarriesItsError) {
  const struct {
    TDbVendor vendor;
    std::u16string_view script;
  } cases[] = {
      {DbVOracle, u"select 1 from dual;\r\n  foo bar;\r\nbaz;"},
      {DbVMssql, u"select 1;\r\n  foo bar;\r\nbaz;"},
  };
  for (const auto& k : cases) {
    // Adds the vendor's name to each failure inside this round, as the checks themselves only
    // print an index.
    SCOPED_TRACE(WideToUtf8(DbVendorNames[k.vendor]));
    TZelkorSqlParser c(k.vendor);
    c.SqlText.SetText(k.script);
    // Goes through Parse and not just the split, because the split error has to survive the parse
    // of the statements and still be there for a reader afterwards.
    const int32_t errors = c.Parse();
    // The loops below use the fixed indexes 0 to 2, so the count has to be certain before they
    // run.
    ASSERT_EQ(c.GetSqlStatements()->GetCount(), 3);
    int32_t perStatement = 0;
    // Adds up what a caller sees who asks each statement in turn. Were a split error counted once
    // for the component and again for its statement, the sum here would differ from the totals
    // compared below.
    for (int32_t i = 0; i < 3; ++i) perStatement += c.GetSqlStatements()->GetStatement(i)->GetErrorCount();
    EXPECT_EQ(errors, perStatement);
    EXPECT_EQ(c.GetErrorCount(), perStatement);
    const struct {
      int32_t index;
      const char16_t* token;
      int32_t line, column;
    } unknown[] = {{1, u"foo", 2, 3}, {2, u"baz", 3, 1}};
    for (const auto& u : unknown) {
      TCustomSqlStatement* s = c.GetSqlStatements()->GetStatement(u.index);
      // Exactly one error on the statement itself, checked with ASSERT since SyntaxError(1) is
      // read right after. A second one would mean that the parse had reported the unrecognised
      // statement again.
      ASSERT_EQ(s->GetErrorCount(), 1) << u.index;
      const TSyntaxError& e = s->SyntaxError(1);
      EXPECT_EQ(e.Hint, u"Error when tokenlize");
      EXPECT_EQ(e.TokenText, u.token);
      EXPECT_EQ(e.ErrorType, kSyntaxErrorSplit);
      EXPECT_EQ(e.Line, u.line);
      EXPECT_EQ(e.Column, u.column);
    }
  }
}

// Every statement is reported, in order, with its first and last token, and
// gets the component's events.
TEST(OracleSplitter, EveryStatementIsReportedWithTheEventsCopiedIn) {
  SplitRunner runner(DbVOracle);
  std::vector<std::tuple<TSqlStatementType, int32_t, int32_t>> reported;
  runner.OnGetRawSqlStatement = [&](TCustomZelkorSqlParser* c, TSqlStatementType type,
                                    int32_t first, int32_t last) {
    // The report comes before the statement joins the list. At the first call the list holds 0
    // statements and nothing has been recorded; at the second both counts are 1. A handler
    // therefore cannot look up the statement it is being told about.
    EXPECT_EQ(c->GetSqlStatements()->GetCount(), static_cast<int32_t>(reported.size()));
    reported.emplace_back(type, first, last);
  };
  bool fieldEvent = false;
  runner.OnStatementField = [&](TLzComponent*, TCustomSqlStatement*, TLz_Node*) {
    fieldEvent = true;
  };
  // Has an empty body on purpose: only its presence on the statements is checked, while the
  // handler for OnStatementField is really called further down.
  runner.OnBindVariable = [](TLzComponent*, WideStringView, WideString&) {};
  runner.Split(u"select 1 from dual;\r\nbegin null; end;\r\n/");
  ASSERT_EQ(reported.size(), 3u);
  // Blanks are tokens too, so "select 1 from dual;" is select, blank, 1, blank, from, blank, dual
  // and the semicolon. These are the positions 0 to 7, both ends included.
  EXPECT_EQ(reported[0], std::make_tuple(sstSelect, 0, 7));
  EXPECT_EQ(std::get<0>(reported[1]), sstplsql_block);
  EXPECT_EQ(std::get<0>(reported[2]), sstSqlplusCmd);
  for (int32_t i = 0; i < runner.GetSqlStatements()->GetCount(); ++i) {
    TCustomSqlStatement* s = runner.GetSqlStatements()->GetStatement(i);
    // ASSERT because the handler of statement 0 is called below, and calling an empty
    // std::function would throw.
    ASSERT_TRUE(s->Events().OnStatementField);
    EXPECT_TRUE(s->Events().OnBindVariable);
    EXPECT_EQ(s->ParserComponent, &runner);
  }
  // The handler ignores its arguments, so null pointers will do. The flag it sets shows that the
  // statement holds the component's own handler and not merely something that is not empty.
  runner.GetSqlStatements()->GetStatement(0)->Events().OnStatementField(nullptr, nullptr, nullptr);
  EXPECT_TRUE(fieldEvent);
  // A handler given to one statement is that statement's alone.
  runner.GetSqlStatements()->GetStatement(1)->SetOnField(
      [](TLzComponent*, TSourceToken*, TCustomSqlStatement*) {});
  // Takes a handler away where the line before adds one. Both directions matter: with a shared set
  // of events, either change would show up on the neighbours as well.
  runner.GetSqlStatements()->GetStatement(1)->SetOnBindVariable(nullptr);
  EXPECT_TRUE(runner.GetSqlStatements()->GetStatement(1)->Events().OnField);
  EXPECT_FALSE(runner.GetSqlStatements()->GetStatement(1)->Events().OnBindVariable);
  // The statements on both sides of the changed one. They must still lack OnField and still have
  // OnBindVariable, just as they came out of the split.
  for (int32_t i : {0, 2}) {
    const TLzStatementEvents& e = runner.GetSqlStatements()->GetStatement(i)->Events();
    EXPECT_FALSE(e.OnField);
    EXPECT_TRUE(e.OnBindVariable);
  }
}

// A statement ended by ";" is reported ending there, though the blanks and
// comments after it become its own once the split goes on; with or without
// a handler to report to, every statement holds the same tokens.
TEST(OracleSplitter, AStatementIsReportedEndingAtItsSemicolon) {
  // The scripts differ in what follows the first semicolon: a line break, comments, more
  // semicolons, a SQL*Plus line or nothing. In the first one the statement is reported as 0 to 7,
  // yet also holds the line break at 8, since the next "select" starts at 9.
  const std::u16string_view scripts[] = {
      u"select 1 from dual;\r\nselect 2 from dual;",
      u"select 1 from dual;  -- one\r\n  /* two */\r\nupdate t set a = 1;\r\n",
      u"select 1 from dual; ;\r\n;select 2 from dual;",
      u"select 1 from dual;\r\nset echo on\r\nselect 2 from dual;  ",
      u"delete from t;",
  };
  for (const std::u16string_view script : scripts) {
    const std::string what = WideToUtf8(std::u16string(script));
    // The same script is split without a handler and with one. The silent run gives the reference,
    // so a report that changed where tokens go would be seen as a difference between the two.
    SplitRunner plain(DbVOracle);
    ASSERT_EQ(plain.Split(script), 0) << what;
    SplitRunner told(DbVOracle);
    std::vector<std::pair<int32_t, int32_t>> reported;
    told.OnGetRawSqlStatement = [&](TCustomZelkorSqlParser*, TSqlStatementType, int32_t first,
                                    int32_t last) { reported.emplace_back(first, last); };
    ASSERT_EQ(told.Split(script), 0) << what;
    EXPECT_EQ(told.Statements(), plain.Statements()) << what;
    TLzStatementList* statements = told.GetSqlStatements();
    // One report for each statement, and in the order of the list. This has to hold before
    // reported[s] can be read as the report of statement s.
    ASSERT_EQ(reported.size(), static_cast<size_t>(statements->GetCount())) << what;
    for (int32_t s = 0; s < statements->GetCount(); ++s) {
      const TCustomSqlStatement* statement = statements->GetStatement(s);
      const TSourceTokenList* own = statement->SourceTokens;
      const TSourceTokenList* plainOwn = plain.GetSqlStatements()->GetStatement(s)->SourceTokens;
      // Equal texts do not settle this, because the blanks behind a statement do not appear there.
      // The count and the first position together do, as a statement holds a run of consecutive
      // tokens.
      ASSERT_EQ(own->Count(), plainOwn->Count()) << what << ": statement " << s;
      EXPECT_EQ(own->GetToken(0)->PosInList, plainOwn->GetToken(0)->PosInList) << what;
      EXPECT_EQ(reported[static_cast<size_t>(s)].first, own->GetToken(0)->PosInList) << what;
      const TSourceToken* end = statement->TerminatorToken;
      // A statement that no semicolon ended has no terminator to compare with, so only its start
      // is checked.
      if (end == nullptr) continue;
      // Compares with the terminator and not with the last token of own. The two differ as soon as
      // blanks or comments follow the semicolon.
      EXPECT_EQ(reported[static_cast<size_t>(s)].second, end->PosInList)
          << what << ": statement " << s;
    }
    // The structural checks run on the silent split. Since the other one was found to have the
    // same starts and counts, they hold for its ranges as well.
    ExpectRangesCoverTheScript(plain, what);
    ExpectTokensAnswerTheirStatement(plain, what);
  }
}

// Units nested deeper than the splitter follows run on as an unrecognised
// statement to the next ";"; what follows it is split afresh.
TEST(OracleSplitter, NestingDeeperThanFollowedEndsAtTheNextSemicolon) {
  // One procedure that holds 1,100 more, each opened inside the one before it, and a single "begin
  // null; end;" for all of them. The depth only has to be greater than the splitter follows; its
  // exact limit is not tested.
  std::u16string script = u"create procedure p is\r\n";
  for (int i = 0; i < 1100; ++i) script += u"procedure q is\r\n";
  script += u"begin null; end;\r\nselect 1 from dual;";
  SplitRunner runner(DbVOracle);
  EXPECT_EQ(runner.Split(script), 1);  // the END after the cut starts nothing
  const TSplit split = runner.Statements();
  ASSERT_EQ(split.size(), 3u);
  // The cut unit keeps the type that its CREATE PROCEDURE gave it. The type alone therefore does
  // not tell a reader that the splitter gave up inside it.
  EXPECT_EQ(split[0].first, sstplsql_createprocedure);
  // "begin null;" has 11 characters, so this takes exactly the tail of the text. It shows that the
  // unit ends at the first semicolon after the cut and leaves "end;" to the next statement.
  EXPECT_EQ(split[0].second.substr(split[0].second.size() - 11), u"begin null;");
  EXPECT_EQ(split[1], std::make_pair(sstInvalid, std::u16string(u"end;")));
  EXPECT_EQ(split[2], std::make_pair(sstSelect, std::u16string(u"select 1 from dual;")));
  // Giving up must not lose tokens either: the three statements still have to cover the list
  // without a gap.
  ExpectRangesCoverTheScript(runner, "deep nesting");
}

// ---- SQL Server, MS Access and the generic vendor ---------------------------------------------

const std::vector<SplitCase>& MssqlCases() {
  // Semicolons are optional here, so a statement mostly ends where a word starts the next one:
  // "select 1" and "select 2" on two lines are two statements. Inside IF, WHILE, a block or a
  // routine such words belong to the body. A bare name is a procedure call only at the start of a
  // batch: "p1 1, 2" is sstMssqlExec, "p2 3;" after a SELECT is sstInvalid with 1 error, and "p3
  // 4" after GO is a call again. The table is shared by two tests, so a case must hold for both
  // vendors.
  static const std::vector<SplitCase> cases = {
      {"statements without and with semicolons, stray semicolons",
       u";select 1\r\nselect 2;\r\n;",
       {{sstSelect, u"select 1"}, {sstSelect, u"select 2;\r\n;"}}},
      {"IF with ELSE holds both branches",
       u"if @a = 1 select 1 else select 2\r\nselect 3",
       {{sstMssqlIf, u"if @a = 1 select 1 else select 2"}, {sstSelect, u"select 3"}}},
      {"IF takes one statement",
       u"if @a = 1 select 1\r\nselect 2",
       {{sstMssqlIf, u"if @a = 1 select 1"}, {sstSelect, u"select 2"}}},
      {"IF with a block, a semicolon and ELSE",
       u"if @a = 1 begin select 1 end; else select 2\r\nselect 3",
       {{sstMssqlIf, u"if @a = 1 begin select 1 end; else select 2"}, {sstSelect, u"select 3"}}},
      {"WHILE with a block",
       u"while @i < 10 begin set @i = @i + 1 end\r\nselect 1",
       {{sstMssqlWhile, u"while @i < 10 begin set @i = @i + 1 end"}, {sstSelect, u"select 1"}}},
      {"a procedure without BEGIN runs to GO",
       u"create procedure p as select 1 insert into t values (1)\r\ngo\r\nselect 2",
       {{sstMssqlCreateProcedure, u"create procedure p as select 1 insert into t values (1)"},
        {sstMssqlGo, u"go"},
        {sstSelect, u"select 2"}}},
      {"a procedure without BEGIN runs to the next routine",
       u"create procedure p as\r\nselect 1\r\nalter procedure q as select 2",
       {{sstMssqlCreateProcedure, u"create procedure p as\r\nselect 1"},
        {sstMssqlAlterProcedure, u"alter procedure q as select 2"}}},
      {"a procedure body with nested blocks, CASE and transaction words",
       u"create procedure p as\r\nbegin\r\n  begin select 1 end\r\n"
       u"  select case when 1 = 1 then 1 end\r\n  begin tran\r\n"
       u"  begin distributed transaction\r\n  end conversation @h\r\nend\r\nselect 2",
       {{sstMssqlCreateProcedure,
         u"create procedure p as\r\nbegin\r\n  begin select 1 end\r\n"
         u"  select case when 1 = 1 then 1 end\r\n  begin tran\r\n"
         u"  begin distributed transaction\r\n  end conversation @h\r\nend"},
        {sstSelect, u"select 2"}}},
      {"TRY and CATCH blocks",
       u"begin try\r\n  select 1\r\nend try\r\nbegin catch\r\n  select 2\r\nend catch\r\nselect 3",
       {{sstMssqlBeginTry, u"begin try\r\n  select 1\r\nend try"},
        {sstMssqlBeginCatch, u"begin catch\r\n  select 2\r\nend catch"},
        {sstSelect, u"select 3"}}},
      {"IF and WHILE with a TRY ... CATCH body",
       u"if @a = 1 begin try select 1 end try begin catch select 2 end catch\r\n"
       u"while @i < 2 begin try begin select 3 end end try begin catch select 4 end catch\r\n"
       u"if @b = 1 begin try select 6 end try begin catch select 7 end catch else select 8\r\n"
       u"select 5",
       {{sstMssqlIf, u"if @a = 1 begin try select 1 end try begin catch select 2 end catch"},
        {sstMssqlWhile,
         u"while @i < 2 begin try begin select 3 end end try begin catch select 4 end catch"},
        {sstMssqlIf,
         u"if @b = 1 begin try select 6 end try begin catch select 7 end catch else select 8"},
        {sstSelect, u"select 5"}}},
      {"GO ends an unknown statement and its batch",
       u"select 1;\r\nfoo bar\r\ngo\r\np1 1",
       {{sstSelect, u"select 1;"}, {sstInvalid, u"foo bar"}, {sstMssqlGo, u"go"},
        {sstMssqlExec, u"p1 1"}},
       1},
      {"a block of its own after DECLARE",
       u"declare @x int\r\nbegin\r\n select 1\r\nend",
       {{sstMssqlDeclare, u"declare @x int"}, {sstMssqlBlock, u"begin\r\n select 1\r\nend"}}},
      {"a procedure called by name opens a batch, not a later statement",
       u"p1 1, 2\r\nselect 1;\r\np2 3;\r\ngo\r\np3 4",
       {{sstMssqlExec, u"p1 1, 2"},
        {sstSelect, u"select 1;"},
        {sstInvalid, u"p2 3;"},
        {sstMssqlGo, u"go"},
        {sstMssqlExec, u"p3 4"}},
       1},
      {"CREATE SCHEMA takes the statements after it",
       u"create schema s create table t (a int) create view v as select 1",
       {{sstMssqlCreateSchema,
         u"create schema s create table t (a int) create view v as select 1"}}},
      {"DML statements one after the other",
       u"insert into t select 1 from u\r\nupdate t set a = 1 where b = 2\r\ndelete from t",
       {{sstInsert, u"insert into t select 1 from u"},
        {sstUpdate, u"update t set a = 1 where b = 2"},
        {sstDelete, u"delete from t"}}},
      {"a WITH query and a MERGE",
       u"with c as (select 1 a) select a from c; merge t using s on t.a = s.a when matched then "
       u"update set a = 1;",
       {{sstSelect, u"with c as (select 1 a) select a from c;"},
        {sstMerge, u"merge t using s on t.a = s.a when matched then update set a = 1;"}}},
      {"an unknown statement ends at a statement start",
       u"select 1;\r\nfoo bar select 2",
       {{sstSelect, u"select 1;"}, {sstInvalid, u"foo bar"}, {sstSelect, u"select 2"}},
       1},
      {"WITH XMLNAMESPACES belongs to its query, which ends at its semicolon",
       u"with xmlnamespaces ('urn:x' as pd)\r\nselect a from t;\r\ngo\r\ndelete from u;\r\n"
       u"if exists (select 1 from t) print 'y';",
       {{sstSelect, u"with xmlnamespaces ('urn:x' as pd)\r\nselect a from t;"},
        {sstMssqlGo, u"go"},
        {sstDelete, u"delete from u;"},
        {sstMssqlIf, u"if exists (select 1 from t) print 'y';"}}},
      {"WITH XMLNAMESPACES before a lone query",
       u"with xmlnamespaces (default 'urn:x')\r\nselect a from t",
       {{sstSelect, u"with xmlnamespaces (default 'urn:x')\r\nselect a from t"}}},
      {"a WITH without its query ends at its semicolon",
       u"select 1;\r\nwith c as (select 1 a);\r\nselect 2;",
       {{sstSelect, u"select 1;"},
        {sstInvalid, u"with c as (select 1 a);"},
        {sstSelect, u"select 2;"}},
       1},
      {"a WITH without its query ends at GO",
       u"select 1;\r\nwith c as (select 1 a)\r\ngo\r\nselect 2",
       {{sstSelect, u"select 1;"},
        {sstInvalid, u"with c as (select 1 a)"},
        {sstMssqlGo, u"go"},
        {sstSelect, u"select 2"}},
       1},
      {"SET inside parentheses is an option list",
       u"select 1;\r\nalter event session s on server add target package0.event_file "
       u"(set filename = N'x', max_file_size = 5)\r\ngo",
       {{sstSelect, u"select 1;"},
        {sstInvalid,
         u"alter event session s on server add target package0.event_file "
         u"(set filename = N'x', max_file_size = 5)"},
        {sstMssqlGo, u"go"}},
       1},
      {"a block without its END takes the rest",
       u"begin\r\n select 1\r\n",
       {{sstMssqlBlock, u"begin\r\n select 1"}}},
      {"a word between END and TRY does not end the TRY block",
       u"begin try select 1 end x try select 2 end /* c */ try\r\nselect 3",
       {{sstMssqlBeginTry, u"begin try select 1 end x try select 2 end /* c */ try"},
        {sstSelect, u"select 3"}}},
      {"a procedure without its END takes the rest",
       u"create procedure p as begin\r\n if 1 = 1 begin select 1 end\r\ngo",
       {{sstMssqlCreateProcedure, u"create procedure p as begin\r\n if 1 = 1 begin select 1 end"},
        {sstMssqlGo, u"go"}}},
  };
  return cases;
}

// RunCases leaves out the check of the tokens' statements for this vendor. AStatementsTokensNameIt
// below makes up for it, with a script of its own.
TEST(MssqlSplitter, Scripts) { RunCases(DbVMssql, MssqlCases()); }

// The generic vendor is split as SQL Server.
TEST(MssqlSplitter, GenericScripts) { RunCases(DbVGeneric, MssqlCases()); }

TEST(MssqlSplitter, AccessScripts) {
  // The SELECT after TRANSFORM belongs to it and opens no statement, while the DELETE behind the
  // semicolon does. Where semicolons are missing, the next statement word draws the line: INSERT,
  // UPDATE and CREATE TABLE on three lines give three statements.
  RunCases(DbVAccess,
           {
               {"PARAMETERS and a query",
                u"parameters x text;\r\nselect * from t where a = x;",
                {{sstAccessParameters, u"parameters x text;"},
                 {sstSelect, u"select * from t where a = x;"}}},
               {"TRANSFORM takes its SELECT",
                u"transform sum(x) select a from t group by a pivot b;\r\ndelete from t;",
                {{sstAccessTransform, u"transform sum(x) select a from t group by a pivot b;"},
                 {sstDelete, u"delete from t;"}}},
               {"DML and DDL without semicolons",
                u"insert into t (a) values (1)\r\nupdate t set a = 2\r\ncreate table u (a int)",
                {{sstInsert, u"insert into t (a) values (1)"},
                 {sstUpdate, u"update t set a = 2"},
                 {sstCreateTable, u"create table u (a int)"}}},
               // PRINT is no statement word in MS Access.
               {"a token that starts nothing",
                u"select 1;\r\nprint 'x';\r\nselect 2;",
                {{sstSelect, u"select 1;"}, {sstInvalid, u"print 'x';"}, {sstSelect, u"select 2;"}},
                1},
           });
}

// The tokens of a statement, a block, a branch and a TRY ... CATCH name the
// statement they belong to, comments and blanks inside included.
TEST(MssqlSplitter, AStatementsTokensNameIt) {
  // Each script mixes statements that end at a semicolon with ones that end at the next start, and
  // puts comments inside and behind them. Blanks and comments are the tokens most easily left
  // without an owner when a statement is closed.
  const struct {
    TDbVendor Vendor;
    std::u16string Script;
  } cases[] = {
      {DbVMssql,
       u"select a, b from t where c = 1; -- c\r\n"
       u"if @a = 1 begin update t set a = 1 /* c */ end else select 2\r\n"
       u"begin try\r\n  delete from t where a = 1\r\nend try\r\n"
       u"begin catch select 3 end catch\r\n"
       u"while @i < 2 begin set @i = @i + 1 end\r\ngo\r\n"
       u"select x from u"},
      {DbVAccess,
       u"select a, b from t where c = 1; -- c\r\nupdate t set a = 1 /* c */\r\n"
       u"delete from t where a = 1;;\r\ninsert into t (a) values (1)\r\nselect x from u"},
  };
  for (const auto& c : cases) {
    const TDbVendor vendor = c.Vendor;
    SplitRunner runner(vendor);
    ASSERT_EQ(runner.Split(c.Script), 0) << EnumName(vendor);
    TLzStatementList* statements = runner.GetSqlStatements();
    // Guards against a split that passes because it made too few statements. The SQL Server script
    // gives seven: SELECT, IF, the TRY block, the CATCH block, WHILE, GO and SELECT. The MS Access
    // one gives exactly five.
    ASSERT_GE(statements->GetCount(), 5) << EnumName(vendor);
    for (int32_t s = 0; s < statements->GetCount(); ++s) {
      const TCustomSqlStatement* statement = statements->GetStatement(s);
      for (int32_t k = 0; k < statement->SourceTokens->Count(); ++k) {
        const TSourceToken* token = statement->SourceTokens->GetToken(k);
        // The tokens a factory gave its new statement are taken unlinked.
        if (token->TokenStatus == kTokenInNewStatement) continue;
        // Within one statement the link must be the same for a nested branch or block as for the
        // outer words, so the IF statement also owns the UPDATE and the SELECT inside it.
        EXPECT_EQ(token->Statement, statement)
            << EnumName(vendor) << ": statement " << s << ", its token " << k << " \""
            << WideToUtf8(token->TokenText) << "\"";
      }
    }
    // The tokens skipped above for their status are still counted here, as this check goes by
    // positions and does not look at links.
    ExpectRangesCoverTheScript(runner, std::string(EnumName(vendor)));
  }
}

// ---- DB2 and MySQL ---------------------------------------------------------------------------

TEST(Db2Splitter, Scripts) {
  // A routine runs to its "@", which becomes part of the routine's own text, whereas Oracle's
  // slash line is a statement by itself. The semicolon after END does not close it: without the
  // "@", "begin select 1 from t; end" and the SELECT on the next line form one statement. A
  // function without BEGIN has no body to wait for and ends at its semicolon.
  RunCases(DbVDB2,
           {
               {"a procedure ends at the delimiter line",
                u"create procedure p ()\r\nbegin\r\ndeclare x int;\r\nset x = 1;\r\nend\r\n@\r\n"
                u"select 1 from t;",
                {{sstDb2CreateProcedure,
                  u"create procedure p ()\r\nbegin\r\ndeclare x int;\r\nset x = 1;\r\nend\r\n@"},
                 {sstSelect, u"select 1 from t;"}}},
               {"the delimiter right after END",
                u"create procedure p () begin return; end@\r\nselect 1 from t;",
                {{sstDb2CreateProcedure, u"create procedure p () begin return; end@"},
                 {sstSelect, u"select 1 from t;"}}},
               {"a trigger whose body holds several statements ends at the delimiter",
                u"create trigger tr after insert on t\r\nfor each row\r\nbegin atomic\r\n"
                u"insert into log values (1);\r\nupdate u set a = 2;\r\nend\r\n@\r\n"
                u"select 1 from t;",
                {{sstDb2CreateTrigger,
                  u"create trigger tr after insert on t\r\nfor each row\r\nbegin atomic\r\n"
                  u"insert into log values (1);\r\nupdate u set a = 2;\r\nend\r\n@"},
                 {sstSelect, u"select 1 from t;"}}},
               {"a function without BEGIN ends at its semicolon",
                u"create function f () returns int return 1;\r\nselect 1 from t;",
                {{sstDb2Createfunction, u"create function f () returns int return 1;"},
                 {sstSelect, u"select 1 from t;"}}},
               {"an echo line",
                u"echo hello there\r\nselect 1 from t;",
                {{sstSqlplusCmd, u"echo hello there"}, {sstSelect, u"select 1 from t;"}}},
               {"plain statements",
                u"select 1 from t; delete from t;\r\nvalues (1, 2);",
                {{sstSelect, u"select 1 from t;"},
                 {sstDelete, u"delete from t;"},
                 {sstSelect, u"values (1, 2);"}}},
               {"a cursor declaration ends at its semicolon",
                u"declare c1 cursor for select 1 from t;\r\nselect 2 from t;",
                {{sstDb2DeclareCursorStatement, u"declare c1 cursor for select 1 from t;"},
                 {sstSelect, u"select 2 from t;"}}},
               {"a routine without its delimiter takes the rest",
                u"create procedure p () begin select 1 from t; end\r\nselect 2 from t;",
                {{sstDb2CreateProcedure,
                  u"create procedure p () begin select 1 from t; end\r\nselect 2 from t;"}}},
               {"a token that starts nothing",
                u"foo;\r\nselect 1 from t;",
                {{sstInvalid, u"foo;"}, {sstSelect, u"select 1 from t;"}},
                1},
           });
}

TEST(Db2Splitter, TheRoutineDelimiterIsTheStatementsDelimiterToken) {
  SplitRunner runner(DbVDB2);
  runner.Split(u"create procedure p () begin return; end\r\n@\r\nselect 1 from t;");
  ASSERT_EQ(runner.GetSqlStatements()->GetCount(), 2);
  const TCustomSqlStatement* routine = runner.GetSqlStatements()->GetStatement(0);
  // ASSERT protects the next line, which reads through the pointer.
  ASSERT_NE(routine->DelimiterToken, nullptr);
  EXPECT_EQ(routine->DelimiterToken->TokenText, u"@");
  // The two roles are kept apart: a routine closed by "@" has a DelimiterToken and no terminator,
  // and a plain statement closed by ";" has a TerminatorToken. Code that looks for the end of a
  // statement has to consider both.
  EXPECT_EQ(routine->TerminatorToken, nullptr);
  EXPECT_EQ(runner.GetSqlStatements()->GetStatement(1)->TerminatorToken->TokenText, u";");
}

// A routine leaves the delimiter as its terminator; a later script, or a
// later run of the same script, does not inherit it.
TEST(Db2Splitter, ASplitDoesNotDependOnEarlierSplits) {
  // Three plain statements, the first a cursor declaration. If the "@" of an earlier routine were
  // still in force, the semicolons here would not end anything and the script could come out in
  // one piece.
  const std::u16string_view cursor =
      u"declare c1 cursor for select 1 from t;\r\nselect 2 from t;\r\nselect 3 from t;";
  SplitRunner fresh(DbVDB2);
  fresh.Split(cursor);
  SplitRunner used(DbVDB2);
  // Leaves the runner in the state under test, with a routine that ended at "@" as the last thing
  // it saw.
  used.Split(u"create procedure p () begin return; end\r\n@\r\n");
  used.Split(cursor);
  EXPECT_EQ(used.Statements(), fresh.Statements());
  // Equality alone would also hold if both runners took the script for a single statement. The
  // count makes sure that the reference itself was split at its semicolons.
  EXPECT_EQ(fresh.Statements().size(), 3u);
}

TEST(MysqlSplitter, Scripts) {
  // A routine ends at its delimiter line or at the END that closes its first BEGIN, whichever
  // comes first. In "begin set x = case when a then 1 else 2 end; select 1; end;" the first END
  // closes the CASE and the second one the routine. END IF, END LOOP and END CASE close their own
  // constructs. A body without BEGIN ends at its semicolon, and one that lacks its END takes the
  // rest of the script with 0 errors.
  RunCases(
      DbVMysql,
      {
          {"a procedure ends at the delimiter line",
           u"create procedure p ()\r\nbegin\r\ndeclare x int;\r\nset x = 1;\r\nend\r\n$\r\n"
           u"select 1;",
           {{sstMySQLCreateProcedure,
             u"create procedure p ()\r\nbegin\r\ndeclare x int;\r\nset x = 1;\r\nend\r\n$"},
            {sstSelect, u"select 1;"}}},
          {"END IF, END LOOP and inner blocks do not end a routine; its own END does",
           u"create procedure p () begin if x then select 1; end if; loop leave l; end loop; "
           u"begin select 2; end; select 3; end; select 4;",
           {{sstMySQLCreateProcedure,
             u"create procedure p () begin if x then select 1; end if; loop leave l; end loop; "
             u"begin select 2; end; select 3; end;"},
            {sstSelect, u"select 4;"}}},
          {"the END of a CASE expression does not end a routine",
           u"create procedure p () begin set x = case when a then 1 else 2 end; select 1; end;\r\n"
           u"select 2;",
           {{sstMySQLCreateProcedure,
             u"create procedure p () begin set x = case when a then 1 else 2 end; select 1; end;"},
            {sstSelect, u"select 2;"}}},
          {"a CASE statement inside a routine",
           u"create function f () returns int begin case x when 1 then return 1; else return 2; "
           u"end case; end;\r\nselect 2;",
           {{sstMySQLCreateFunction,
             u"create function f () returns int begin case x when 1 then return 1; else return 2; "
             u"end case; end;"},
            {sstSelect, u"select 2;"}}},
          {"a trigger without BEGIN ends at its semicolon",
           u"create trigger t before insert on x for each row set new.a = 1; select 1;",
           {{sstMySQLCreateTrigger,
             u"create trigger t before insert on x for each row set new.a = 1;"},
            {sstSelect, u"select 1;"}}},
          {"plain statements",
           u"select 1; delete from t; drop table t;",
           {{sstSelect, u"select 1;"},
            {sstDelete, u"delete from t;"},
            {sstDropTable, u"drop table t;"}}},
          {"a routine without its END takes the rest",
           u"create procedure p () begin select 1;\r\nselect 2;",
           {{sstMySQLCreateProcedure, u"create procedure p () begin select 1;\r\nselect 2;"}}},
          {"WITH starts nothing in MySQL",
           u"with x as (select 1) select * from x;",
           {{sstInvalid, u"with x as (select 1) select * from x;"}},
           1},
      });
}

// The delimiter glued to the last word: the word keeps its text and gets
// its keyword's code.
TEST(MysqlSplitter, TheDelimiterGluedToEnd) {
  // Here "$" is no token of its own, since it is read together with the word before it as "end$".
  // The splitter has to recognise both the END and the delimiter in that single token.
  SplitRunner runner(DbVMysql);
  runner.Split(u"create procedure p () begin select 1; end$ select 2;");
  EXPECT_EQ(runner.Statements(),
            (TSplit{{sstMySQLCreateProcedure, u"create procedure p () begin select 1; end$"},
                    {sstSelect, u"select 2;"}}));
  // The blank after "end$" also belongs to the routine and is its last token, so the word itself
  // is the second from the end.
  const TSourceToken* end = runner.GetSqlStatements()->GetStatement(0)->SourceTokens->GetToken(
      runner.GetSqlStatements()->GetStatement(0)->SourceTokens->Count() - 2);
  EXPECT_EQ(end->TokenText, u"end$");
  // The parser goes by the code and not by the text, so the glued word can still close the BEGIN
  // when the routine is parsed.
  EXPECT_EQ(end->TokenCode, mysql::TK_END);
}

TEST(MysqlSplitter, TheDelimiterIsPassedOver) {
  SplitRunner runner(DbVMysql);
  // Now the delimiter stands on a line of its own and is a separate token. It stays in the
  // routine's token list, so that the script is covered, but must not reach the grammar.
  runner.Split(u"create procedure p () begin select 1; end\r\n$\r\nselect 2;");
  ASSERT_EQ(runner.GetSqlStatements()->GetCount(), 2);
  const TSourceTokenList* own = runner.GetSqlStatements()->GetStatement(0)->SourceTokens;
  const TSourceToken* dollar = own->GetToken(own->Count() - 2);  // a line break follows
  EXPECT_EQ(dollar->TokenText, u"$");
  // Status and type together take the token out of the parse: it is marked as skipped and passes
  // for a comment, even though its text is still "$".
  EXPECT_EQ(dollar->TokenStatus, kTokenSkipped);
  EXPECT_EQ(dollar->TokenType, ttLineComment);
}

// A plain statement's tokens, to its ";" or the script's end, are its own
// and name it; its ";" is its terminator. So are a routine's, to its
// delimiter, with the statement after it.
TEST(Db2AndMysqlSplitters, AStatementsTokensNameIt) {
  // The plain part of the script is the same for both vendors; only the routine in front differs.
  // The "@" is glued to END while the "$" has its own line, so both ways of writing a delimiter
  // are met.
  const struct {
    TDbVendor Vendor;
    std::u16string Routine;
  } cases[] = {{DbVDB2, u"create procedure p () begin return; end@\r\n"},
               {DbVMysql, u"create procedure p () begin select 1; end\r\n$\r\n"}};
  for (const auto& c : cases) {
    const TDbVendor vendor = c.Vendor;
    SplitRunner runner(vendor);
    ASSERT_EQ(runner.Split(c.Routine + u"select 1 from t; -- c\r\nupdate t set a = 1;\r\n\r\n"
                                       u"delete from t"),
              0);
    TLzStatementList* statements = runner.GetSqlStatements();
    // The routine, SELECT, UPDATE and DELETE. The checks on terminators below rely on these
    // positions.
    ASSERT_EQ(statements->GetCount(), 4) << EnumName(vendor);
    for (int32_t s = 0; s < statements->GetCount(); ++s) {
      const TCustomSqlStatement* statement = statements->GetStatement(s);
      for (int32_t k = 0; k < statement->SourceTokens->Count(); ++k) {
        EXPECT_EQ(statement->SourceTokens->GetToken(k)->Statement, statement)
            << EnumName(vendor) << ": statement " << s << ", its token " << k;
      }
      // The routine is closed by a delimiter and not by a semicolon, so the rule for terminators
      // applies from statement 1 on.
      if (s == 0) continue;
      const TSourceToken* terminator = statement->TerminatorToken;
      // SELECT and UPDATE, statements 1 and 2, end at a semicolon. DELETE, statement 3, ends with
      // the script and so must have no terminator, not one left over from the statement before.
      EXPECT_EQ(terminator != nullptr, s < 3) << EnumName(vendor) << ": statement " << s;
      if (terminator != nullptr) {
        EXPECT_EQ(terminator->TokenType, ttSemicolon);
      }
    }
    ExpectRangesCoverTheScript(runner, std::string(EnumName(vendor)));
  }
}

// ---- failures ------------------------------------------------------------------------------

// A handler that fails in the middle of a split fails the run; the statement
// being collected is freed and no token names a freed statement.
TEST(Splitters, AFailingReportHandlerLeavesNoStatementBehind) {
  // Each script gives at least three statements, which the loop over failAt needs: with fewer, the
  // handler would not throw in the last round and Split would not return -1.
  const struct {
    TDbVendor vendor;
    std::u16string_view script;
  } cases[] = {
      {DbVOracle, u"select 1 from dual;\r\nbegin null; end;\r\n/\r\nselect 2 from dual;"},
      // The blanks before a "/" line that ends a statement are read with
      // the statement but are not yet its own when it is reported.
      {DbVOracle, u"select 1 from dual \r\n  \r\n/\r\nselect 2 from dual  \r\n/\r\n"},
      {DbVMssql, u"select 1; if 1 = 1 select 2 else select 3 select 4"},
      {DbVDB2, u"select 1 from t; create procedure p () begin return; end @ select 2 from t;"},
      {DbVMysql, u"select 1; create procedure p () begin select 2; end; select 3;"},
  };
  for (const auto& c : cases) {
    // Failing at the first, second and third report covers different moments: with no finished
    // statement in the list, with some, and with a compound statement being collected.
    for (int failAt = 1; failAt <= 3; ++failAt) {
      SplitRunner runner(c.vendor);
      int reports = 0;
      runner.OnGetRawSqlStatement = [&](TCustomZelkorSqlParser*, TSqlStatementType, int32_t,
                                        int32_t) {
        // Counts first and then compares, so the call with number failAt is the one that throws.
        // It leaves the splitter while a statement exists that is not yet in any list.
        if (++reports == failAt) throw std::runtime_error("handler failed");
      };
      // The exception does not get through to the caller. It becomes the return value -1, and its
      // message is appended to the fatal error recorded on the component.
      EXPECT_EQ(runner.Split(c.script), -1) << EnumName(c.vendor) << " " << failAt;
      EXPECT_EQ(runner.SyntaxError(1).Hint, u"Fatal error(123):handler failed");
      TLzStatementList* statements = runner.GetSqlStatements();
      // A statement joins the list after its report returns, so the ones before the failing call
      // remain. With failAt 3 that is 2, and with failAt 1 the list is empty.
      EXPECT_EQ(statements->GetCount(), failAt - 1);
      TSourceTokenList* list = runner.GetSourceTokenList();
      for (int32_t i = 0; i < list->Count(); ++i) {
        const TCustomSqlStatement* owner = list->GetToken(i)->Statement;
        // No owner is fine: it is the state of tokens the split did not reach, and of those whose
        // statement was given up.
        if (owner == nullptr) continue;
        bool listed = false;
        for (int32_t k = 0; k < statements->GetCount(); ++k) {
          // Compares addresses and does not read through owner, since a pointer left behind by a
          // fault would lead to freed memory.
          listed |= statements->GetStatement(k) == owner;
        }
        EXPECT_TRUE(listed) << EnumName(c.vendor) << ": token " << i << " names a freed statement";
      }
    }
  }
}

// ---- generated scripts -----------------------------------------------------------------------

// Scripts glued from pieces of each vendor's syntax, broken blocks included:
// whatever the splitter makes of them, the statements cover the script.
TEST(Splitters, StatementsCoverGeneratedScriptsWithoutGapOrOverlap) {
  // The pieces are opening and closing words in separate entries, so that a random order gives an
  // END without a BEGIN, an ELSE without an IF or a parenthesis that stays open. No expected split
  // can be written down for such scripts; only the rules that hold for any script are checked.
  const struct {
    TDbVendor vendor;
    std::vector<std::u16string_view> pieces;
  } vendors[] = {
      {DbVOracle,
       {u"select 1 from dual",
        u";",
        u"\r\n/\r\n",
        u"\r\n",
        u" ",
        u"begin",
        u"end",
        u"end if",
        u"declare x int",
        u"create or replace package p is",
        u"package body q is",
        u"procedure r is",
        u"function f return int is",
        u"if x then",
        u"loop",
        u"case",
        u"-- c\r\n",
        u"/* c */",
        u"foo",
        u"\r\n.\r\n",
        u"create trigger t before insert on x",
        u"set echo on\r\n",
        u"(",
        u")",
        u"with x as (select 1 from dual) select * from x",
        u"update t set a = 1",
        u"<<l>>"}},
      {DbVMssql,
       {u"select 1",
        u";",
        u"\r\ngo\r\n",
        u"\r\n",
        u"begin",
        u"end",
        u"if @a = 1",
        u"else",
        u"while 1 = 1",
        u"begin try",
        u"end try",
        u"begin catch",
        u"end catch",
        u"case",
        u"p 1",
        u"create procedure p as",
        u"alter function f() returns int as",
        u"declare @x int",
        u"insert into t",
        u"values (1)",
        u"update t",
        u"set a = 1",
        u"grant select on t to u",
        u"exec p",
        u"with c as (select 1 a)",
        u"with xmlnamespaces ('u' as p)",
        u"(set a = 1)",
        u"create schema s",
        u"-- c\r\n",
        u"/* c */",
        u"foo",
        u"(",
        u")",
        u"begin tran",
        u"end conversation @h"}},
      {DbVAccess,
       {u"select 1", u";", u"\r\n", u"transform sum(x)", u"parameters x text", u"pivot b",
        u"insert into t", u"values (1)", u"foo", u"(", u")", u"update t set a = 1"}},
      {DbVDB2,
       {u"select 1 from t",
        u";",
        u"\r\n@\r\n",
        u"\r\n",
        u"begin",
        u"end",
        u"end@",
        u"create procedure p ()",
        u"create function f () returns int",
        u"declare c1 cursor for",
        u"values (1)",
        u"call p",
        u"set x = 1",
        u"echo hi\r\n",
        u"-- c\r\n",
        u"foo",
        u"(",
        u")",
        u"if x then",
        u"end if"}},
      {DbVMysql,
       {u"select 1",
        u";",
        u"\r\n$\r\n",
        u"\r\n",
        u"begin",
        u"end",
        u"end$",
        u"create procedure p ()",
        u"create trigger t before insert on x for each row",
        u"set x = case when a then 1 end",
        u"case",
        u"end case",
        u"if x then",
        u"end if",
        u"loop",
        u"end loop",
        u"-- c\r\n",
        u"#c\r\n",
        u"foo",
        u"(",
        u")",
        u"drop table t"}},
  };
  // A fixed seed gives the same scripts on each run with the same standard library, so a failure
  // can be repeated. The generator is shared by all vendors: adding a piece to one list also
  // changes the scripts of the vendors after it.
  std::mt19937 random(12);
  for (const auto& v : vendors) {
    std::uniform_int_distribution<size_t> pick(0, v.pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 40);
    // One runner serves all 300 scripts of a vendor. A state kept from a broken script would thus
    // meet the next one, which adds to what the second split in RunCases tests.
    SplitRunner runner(v.vendor);
    for (int n = 0; n < 300; ++n) {
      std::u16string script;
      const int count = length(random);
      for (int k = 0; k < count; ++k) {
        script += v.pieces[pick(random)];
        // The blank keeps neighbouring pieces from growing together into one word, such as "begin"
        // and "end" into "beginend".
        script += u" ";
      }
      // The number of errors is left open, as most of these scripts are not valid. Only -1 is
      // ruled out, which stands for a run that broke off.
      EXPECT_GE(runner.Split(script), 0);
      // The script itself is passed as the label, so a failure message holds all that is needed to
      // turn it into a case of its own.
      ExpectRangesCoverTheScript(runner,
                                 std::string(EnumName(v.vendor)) + ": " + WideToUtf8(script));
      // Stops at the first script that fails; the later ones would bury it under long messages
      // about the same fault.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace lzsplit_test
}  // namespace lz
