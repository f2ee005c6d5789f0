// The passes over the whole token list, and the printers of the statements
// kept as raw lines.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/lzformat.h"
#include "format/stmtprinters.h"
#include "parse/access/lzlexaccess.h"
#include "parse/db2/lzlexdb2.h"
#include "parse/mssql/lzlexmssql.h"
#include "parse/mysql/lzlexmysql.h"
#include "parse/oracle/lzlexoracle.h"
#include "statementstructure/stmtlist.h"
#include "support/lexdriver.h"

namespace lz {
namespace preformat_test {

class PassTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
  void Load(WideStringView text) {
    c.SqlText.SetText(text);
    c.Parse();
    // The tokens stand alone under the test's own nodes: no statement that
    // failed to parse keeps them in their input layout.
    for (int32_t i = 0; i < List().Count(); ++i) List()[i]->Statement = nullptr;
  }
  TSourceTokenList& List() { return *c.GetSourceTokenList(); }
  TSourceToken* Tok(WideStringView text, int n = 0) {
    for (int32_t i = 0; i < List().Count(); ++i) {
      if (List()[i]->TokenText == text && n-- == 0) return List()[i];
    }
    ADD_FAILURE() << "no token " << WideToUtf8(text);
    return nullptr;
  }
  TZelkorSqlParser c{DbVOracle};
};

TEST_F(PassTest, FirstSpacingFromTheInput) {
  Load(u"a ,b || c\r\n-- note\r\n\r\nd /* x */");
  c.InitTokenSpacing();
  EXPECT_EQ(SpacesAfter(Tok(u"a")), 0);  // the comma takes the blank
  EXPECT_EQ(SpacesAfter(Tok(u",")), 1);
  EXPECT_EQ(SpacesAfter(Tok(u"b")), 0);  // before ||
  EXPECT_EQ(SpacesAfter(Tok(u"c")), 1);  // a line break between code is a blank
  EXPECT_EQ(LineBreaksBefore(Tok(u"-- note")), 1);
  EXPECT_EQ(LineBreaksAfter(Tok(u"-- note")), 2);
  EXPECT_EQ(LineBreaksBefore(Tok(u"/* x */")), 0);
  // Reading the spacing of a token made nothing for it.
  EXPECT_FALSE(Tok(u"d")->HasExtra());
  EXPECT_EQ(SpacesBefore(Tok(u"d")), 0);

  // Under blank-line option 0 a comment before an empty line keeps one break.
  c.ApplyBlankLinePolicy();
  EXPECT_EQ(LineBreaksAfter(Tok(u"-- note")), 1);
}

// A line break inside a parenthesis stands for no blank, whatever token
// follows it; a mark a pass left outside any region is taken away again.
TEST_F(PassTest, FirstSpacingAtWrappedLinesAndOldMarks) {
  Load(u"f(\r\n  x ,\r\n  y\r\n) , g");
  Tok(u"x")->SetInNoFormat(true);
  Tok(u",", 1)->SetInNoFormat(true);
  c.InitTokenSpacing();
  const struct {
    TSourceToken* Token;
    int32_t SpacesAfter;
  } cases[] = {
      {Tok(u"("), 0},     // the break after it was a wrap
      {Tok(u"x"), 0},     // the comma takes the blank
      {Tok(u","), 1},     // a break after code is a blank
      {Tok(u"y"), 0},     // the break before ) was a wrap
      {Tok(u")"), 0},     // the comma takes the blank
      {Tok(u",", 1), 1},  // a comma takes one after it
  };
  for (const auto& k : cases) {
    EXPECT_EQ(SpacesAfter(k.Token), k.SpacesAfter) << WideToUtf8(k.Token->TokenText.View());
  }
  EXPECT_FALSE(Tok(u"x")->InNoFormat());
  EXPECT_FALSE(Tok(u",", 1)->InNoFormat());
}

TEST_F(PassTest, NoFormatRegionsComeBackAsWritten) {
  const WideString script =
      u"select a,\r\n"
      u"    -- begin_no_format\r\n"
      u"    b   ,  c,\r\n"
      u"       d\r\n"
      u"    -- END_NO_FORMAT\r\n"
      u"  /* begin_no_format */ e  ,  f from t";
  Load(script);
  c.InitTokenSpacing();
  EXPECT_TRUE(Tok(u"-- begin_no_format")->NoFormatBegin());
  EXPECT_TRUE(Tok(u"-- END_NO_FORMAT")->NoFormatEnd());
  EXPECT_TRUE(Tok(u"c")->InNoFormat());
  EXPECT_FALSE(Tok(u"e")->InNoFormat());  // a block comment opens nothing
  Tok(u"-- begin_no_format")->SetLineBreakBefore(1);
  Tok(u"a")->SetLineBreakAfter(1);
  c.RestoreNoFormatRegions();
  EXPECT_EQ(SpacesAfter(Tok(u"b")), 3);
  EXPECT_EQ(SpacesAfter(Tok(u",")), 1);  // the first comma is before the region
  EXPECT_EQ(SpacesAfter(Tok(u",", 1)), 2);
  EXPECT_EQ(LineBreaksBefore(Tok(u"d")), 1);
  EXPECT_EQ(LineBreaksAfter(Tok(u"-- END_NO_FORMAT")), 2);
  // Every line of the region starts at the marker's column.
  EXPECT_EQ(SpacesBefore(Tok(u"d")), SpacesBefore(Tok(u"-- begin_no_format")));
}

// A pretty print runs the first pass a few tokens at a time as the parse
// goes on, and a list that lost the order its tokens were made in is read
// token by token: either way each token gets the spacing of one pass over
// the whole script.
TEST_F(PassTest, FirstSpacingInPiecesAndOverAnIndexedList) {
  const WideString script =
      u"select a ,b||c, -- note\r\n"
      u"  f( x ,\r\n  y ) /* z */ from t;\r\n"
      u"\r\n"
      u"-- begin_no_format\r\n"
      u"select  1 ,  2 from dual;\r\n"
      u"-- end_no_format\r\n"
      u"update t set a = 1 , b = 2;\r\n"
      // A line break right after a word, a ";" after a blank.
      u"select a\r\n  from t ;\r\n";
  using TSpacing = std::array<int32_t, 5>;
  const auto spacingOf = [](TZelkorSqlParser& p) {
    std::vector<TSpacing> spacing;
    const TSourceTokenList& list = *p.GetSourceTokenList();
    for (int32_t i = 0; i < list.Count(); ++i) {
      const TSourceToken* t = list.GetToken(i);
      spacing.push_back({SpacesBefore(t), SpacesAfter(t), LineBreaksBefore(t), LineBreaksAfter(t),
                         t->InNoFormat() ? 1 : 0});
    }
    return spacing;
  };
  const auto parsed = [](TZelkorSqlParser& p, WideStringView text) {
    p.SqlText.SetText(text);
    p.Parse();
    return p.GetSourceTokenList()->Count();
  };
  TZelkorSqlParser whole{DbVOracle};
  const int32_t count = parsed(whole, script);
  whole.InitTokenSpacing();
  const std::vector<TSpacing> expected = spacingOf(whole);
  for (const int32_t piece : {1, 2, 3, 5, 7}) {
    TZelkorSqlParser p{DbVOracle};
    parsed(p, script);
    for (int32_t end = piece; end < count; end += piece) p.InitTokenSpacingUpTo(end);
    p.InitTokenSpacing();
    EXPECT_EQ(spacingOf(p), expected) << "pieces of " << piece;
  }
  // Tokens more, deleted again, leave the same tokens in an indexed list.
  TZelkorSqlParser indexed{DbVOracle};
  ASSERT_GT(parsed(indexed, script + u";"), count);
  TSourceTokenList& list = *indexed.GetSourceTokenList();
  while (list.Count() > count) list.Delete(list.Count() - 1);
  indexed.InitTokenSpacing();
  EXPECT_EQ(spacingOf(indexed), expected);
}

TEST_F(PassTest, StatementsAreSeparated) {
  Load(u"select 1 from dual;\r\nselect 2 from dual;");
  c.InitTokenSpacing();
  c.SeparateStatements(ofSql);
  TLzStatementList* statements = c.GetSqlStatements();
  ASSERT_GE(statements->GetCount(), 1);
  TSourceToken* first = statements->GetStatement(0)->SourceTokens->GetToken(0);
  EXPECT_EQ(LineBreaksBefore(first), 0);
  TSourceToken* end = statements->GetStatement(statements->GetCount() - 1)->EndToken();
  if (end != nullptr) {
    EXPECT_EQ(LineBreaksAfter(end), 0);
  }
}

// The passes after the layout run in one read of the tokens; each option
// must leave every token as the passes run one after the other do.
TEST_F(PassTest, FinishingInOneReadMatchesThePassesInTurn) {
  const WideStringView script =
      u"select a  ,  b -- end of line\r\n"
      u"\r\n"
      u"   -- own line\r\n"
      u"\r\n"
      u"\r\n"
      u"    /* two\r\n"
      u"       lines */\r\n"
      u"  from t where x<=-1 and y = - -2\r\n"
      u"\r\n"
      u";\r\n"
      u"-- between\r\n"
      u"\r\n"
      u"select 'a'||'b' from dual;   \r\n";
  struct TSpacing {
    int32_t SpaceBefore, SpaceAfter, BreaksBefore, BreaksAfter;
    WideString Text;
    bool operator==(const TSpacing&) const = default;
  };
  const auto run = [&](uint8_t option, bool inTurn) {
    FmtOpt()->BlankLineOption = option;
    TZelkorSqlParser p{DbVOracle};
    p.SqlText.SetText(script);
    p.Parse();
    p.InitTokenSpacing();
    TSourceTokenList& list = *p.GetSourceTokenList();
    if (inTurn) {
      p.ApplyBlankLinePolicy();
      p.AlignComments();
      TrimAndSeparateTokens(&list, true, true);
    } else {
      FinishTokenSpacing(&list);
    }
    std::vector<TSpacing> spacing;
    for (int32_t i = 0; i < list.Count(); ++i) {
      const TSourceToken* t = list[i];
      spacing.push_back(
          {SpacesBefore(t), SpacesAfter(t), LineBreaksBefore(t), LineBreaksAfter(t), t->TokenText});
    }
    return spacing;
  };
  for (const uint8_t option : {0, 1, 2, 3}) {
    const std::vector<TSpacing> inTurn = run(option, true);
    const std::vector<TSpacing> oneRead = run(option, false);
    ASSERT_EQ(inTurn.size(), oneRead.size());
    for (size_t i = 0; i < inTurn.size(); ++i) {
      EXPECT_EQ(inTurn[i], oneRead[i])
          << "option " << int{option} << " token " << i << " " << WideToUtf8(inTurn[i].Text);
    }
  }
}

// Every pair of an operator and a token after it that a vendor's own lexer
// reads as something else than the two when they are written together is
// one the joining test keeps apart: "=@" is one operator to DB2, "<#" to SQL
// Server, "=$" to MySQL.
TEST(JoiningTest, EveryVendorsLexerJoinsNoPairTheTestLetsTogether) {
  struct Vendor {
    TDbVendor vendor;
    std::unique_ptr<TLzCustomLexer> lexer;
  };
  Vendor vendors[5] = {{DbVOracle, std::make_unique<TLzLexerOracle>(nullptr)},
                       {DbVMssql, std::make_unique<TLzLexerMssql>(nullptr)},
                       {DbVMysql, std::make_unique<TLzLexerMySQL>(nullptr)},
                       {DbVAccess, std::make_unique<TLzLexerMsaccess>(nullptr)},
                       {DbVDB2, std::make_unique<TLzLexerdb2>(nullptr)}};
  const std::u16string lefts[] = {u"=", u"<", u">", u"+", u"-", u"*", u"/",  u"|",  u"!",
                                  u"^", u"&", u"%", u"~", u"?", u":", u"<>", u"<=", u"||"};
  const std::u16string rights[] = {u"@",  u"=", u"-",  u"*",  u"/",  u"#",  u"$",  u"`",
                                   u"\\", u".", u"!",  u"?",  u"&",  u":",  u"%",  u"|",
                                   u"<",  u">", u"@x", u"#x", u"$x", u":x", u".5", u"@@x"};
  for (Vendor& v : vendors) {
    for (const std::u16string& left : lefts) {
      for (const std::u16string& right : rights) {
        const auto apart = test::SolidTexts(test::Lex(*v.lexer, left + u" " + right + u" q"));
        const auto together = test::SolidTexts(test::Lex(*v.lexer, left + right + u" q"));
        if (together == apart) continue;
        EXPECT_TRUE(ReadTogether(v.vendor, left, right))
            << "vendor " << static_cast<int>(v.vendor) << ": " << WideToUtf8(left) << " "
            << WideToUtf8(right);
      }
    }
  }
  // What a vendor reads apart stays as the layout wrote it: a variable or a
  // temporary table after an operator.
  EXPECT_FALSE(ReadTogether(DbVMssql, u"=", u"@x"));
  EXPECT_FALSE(ReadTogether(DbVMssql, u"=", u"#t"));
  EXPECT_FALSE(ReadTogether(DbVMysql, u"=", u"@x"));
  EXPECT_FALSE(ReadTogether(DbVOracle, u"=", u".5"));
}

TEST(StatementPrinterTest, SqlPlusLineAsWritten) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(u"set serveroutput on /* kept */\r\n-- next line\r\n");
  c.Parse();
  TSqlplusCmdStatement cmd(DbVOracle);
  TSourceTokenList& list = *c.GetSourceTokenList();
  for (int32_t i = 0; i < list.Count(); ++i) {
    TSourceToken* t = list[i];
    if (t->TokenType == ttLineBreak) break;
    if (t->TokenType != ttLineBreak) t->SqlPlusLine = true;
    cmd.AddToken(t);
  }
  cmd.InitPrettyPrinter();
  ASSERT_NE(cmd.GetPrettyPrinter(), nullptr);
  TCustomPP* printer = cmd.GetPrettyPrinter();
  cmd.InitPrettyPrinter();  // a printer is attached once
  EXPECT_EQ(cmd.GetPrettyPrinter(), printer);
  EXPECT_EQ(cmd.GetPrettyText(), u"set serveroutput on /* kept */");
  EXPECT_TRUE(cmd.FormatIfMade()->WithComments);

  TSqlplusCmdStatement slash(DbVOracle);
  c.SqlText.SetText(u"/");
  c.Parse();
  slash.AddToken(c.GetSourceTokenList()->GetToken(0));
  slash.InitPrettyPrinter();
  EXPECT_EQ(slash.GetPrettyText(), u"/");

  // A printer on a statement of another class says so.
  TAlterSessionStatement other(DbVOracle);
  TSqlplusCmdStatementPP wrong(&other);
  EXPECT_EQ(wrong.GetPrettyText(),
            u"Owner class should be TSqlplusCmdStatement, error classtype:TAlterSessionStatement");
}

TEST(StatementPrinterTest, AlterSessionAsWritten) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(u"alter  session set nls_date_format = 'YYYY';");
  c.Parse();
  TAlterSessionStatement s(DbVOracle);
  TSourceTokenList& list = *c.GetSourceTokenList();
  for (int32_t i = 0; i < list.Count(); ++i) s.AddToken(list[i]);
  s.InitPrettyPrinter();
  EXPECT_EQ(s.GetPrettyText(), s.GetRawText());
  EXPECT_NE(s.GetPrettyText().find(u"alter  session"), WideString::npos);
}

}  // namespace preformat_test
}  // namespace lz
