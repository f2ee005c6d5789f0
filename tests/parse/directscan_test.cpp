// Every dialect lexer gives the same tokens, field for field, whether the
// tokens its rules let the direct scan take are scanned directly or by the
// automaton: over the SQL cases of every dialect, over inputs at the edges of
// what the direct scan takes, and over random texts of those pieces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "parse/access/lzlexaccess.h"
#include "parse/db2/lzlexdb2.h"
#include "parse/mssql/lzlexmssql.h"
#include "parse/mysql/lzlexmysql.h"
#include "parse/oracle/lzlexoracle.h"
#include "support/lexdriver.h"

#ifndef LZ_SOURCE_DIR
#error "LZ_SOURCE_DIR names the source folder"
#endif

namespace lz {
namespace directscan_test {

// Every field a lexer gives a token, one line per token.
std::vector<std::string> Fields(TLzCustomLexer& lexer, std::u16string_view text) {
  TMemoryStream stream(test::Utf16LeWithMark(text));
  lexer.SetInputStream(&stream);
  lexer.Reset();
  std::vector<std::string> out;
  while (true) {
    TSourceToken t;
    InitToken(&t, u"", ttUnknown, 0, 0, -1, -1);
    const int32_t code = lexer.GetNextToken(&t);
    std::ostringstream line;
    line << code << " code " << t.TokenCode << " type " << static_cast<int>(t.TokenType)
         << " class " << static_cast<int>(t.LexClass) << " comment "
         << static_cast<int>(t.CommentKind) << " status " << static_cast<int>(t.TokenStatus)
         << " obj " << static_cast<int>(t.DbObjType) << " vendor " << static_cast<int>(t.DbVendor)
         << " flags " << t.SkipParserEvent << t.SqlPlusLine << " at " << t.LineNo << ':'
         << t.ColumnNo << " @" << t.CharOffset << " [" << WideToUtf8(t.TokenText.View())
         << "] raw [" << WideToUtf8(t.GetRawText()) << ']';
    out.push_back(line.str());
    if (code == 0) break;
  }
  lexer.SetInputStream(nullptr);
  return out;
}

template <class L>
class DirectScanTest : public ::testing::Test {
 protected:
  DirectScanTest() { tables.DirectScan = false; }

  void ExpectSame(std::u16string_view text) {
    for (uint8_t sqlPlus : {0, 1}) {
      direct.InSqlPlusCmd = tables.InSqlPlusCmd = sqlPlus;
      ASSERT_EQ(Fields(direct, text), Fields(tables, text))
          << WideToUtf8(text) << (sqlPlus ? " (SQL*Plus line)" : "");
    }
  }

  L direct, tables;
};

using Lexers =
    ::testing::Types<TLzLexerOracle, TLzLexerMssql, TLzLexerdb2, TLzLexerMySQL, TLzLexerMsaccess>;
TYPED_TEST_SUITE(DirectScanTest, Lexers);

TYPED_TEST(DirectScanTest, SqlCasesOfEveryDialect) {
  const std::filesystem::path root = std::filesystem::path(LZ_SOURCE_DIR) / "tests" / "sql";
  bool any = false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".sql") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    SCOPED_TRACE(entry.path().string());
    this->ExpectSame(Utf8ToWide(bytes));
    any = true;
  }
  EXPECT_TRUE(any) << "no SQL cases under " << root;
}

// Inputs where the direct scan must stop short or leave the token to the
// tables in one dialect or another.
// clang-format off
const std::u16string_view kEdges[] = {
    // numbers
    u"1.e5", u"1e", u"1e+", u"1e5", u".5", u"1..2", u"1.", u"1.5", u"1.5.", u"1.5e-3", u"1.5f",
    u"1.5F x", u"12abc", u"0x1F", u"0X", u"0x", u"1#", u"1$", u"1@", u"1:", u"1_", u"$12",
    u"$1.5", u"x 42)", u"42\r\n", u"7", u"1-2", u"1 .5", u"1.x",
    // names
    u"a$b", u"a#b", u"#a", u"$a", u"x$ y", u"x# y", u"a@b", u"@a", u"@@rowcount", u"a-b",
    u"a--b", u"a:b", u"a::b", u"lbl: x", u"sp_x;1", u"sp_x;", u"a;", u"N'x'", u"n'x'",
    u"Q'[x]'", u"X'0f'", u"G 'x'", u"N 'x'", u"N", u"n x", u"K", u"M", u"K M", u"x'y'",
    u"naïve", u"\u540d\u524d := 1", u"\u00e9", u"a\u00ffb", u"\u00a0x", u"a\u2028b",
    u"SELECT select SeLeCt", u"veryveryveryveryveryveryverylongname_overthirtytwo", u"a?b",
    // blanks and line breaks
    u"a \t\f b", u"a\r\nb", u"a\rb", u"a\n\n\r\nb", u"a\r\r\n", u"a   ", u"\n", u"\r\n",
    u"\n\n", u" ", u"\t\n \n", u"x\n", u"\r", u"a\n\r\n\r\n\n b",
    // one-character tokens beside others and comments
    u"a=--c\nb", u"a/*c*/=b", u"x-- y", u"(+)", u"( + )", u"(\n+\n)", u"(\t+)", u"( x)", u"(x)",
    u"a<=b", u"a<>b", u"a<>=b", u"a<=>b", u"a!=b", u"a!==b", u"a!<b", u"a!>b", u"a>=-1",
    u"a<> 1", u"x<>\n", u"a>=:b", u"a<>", u"a < = b", u"a <b", u"a > = b", u"a>b", u"a != b",
    u"a ! = b", u"a.b", u"a.*",
    u"a .5", u"t.\"c\"", u"f(a,b);", u"a=b", u"a= b", u"a=:b", u"a=&b", u"a>&&b", u"a<=&&b",
    u"a=#b", u"a*/b",
    u"a/*", u"a-", u"a+-b", u"x||y", u"a%b", u"a^b", u"a;b", u"[a] b", u"]x", u"{x} y",
    u"a=\r\nb", u"a=", u"=", u",", u")", u"(", u".", u"-", u"a#comment\nb", u"a # c\nb",
    // after literals and comments (the condition after them)
    u"'s' x", u"'s'x", u"\"q\" x", u"`b` x", u"/* c */x", u"/* c */ 1", u"-- c\nx",
    u"'open", u"\"open", u"/* open", u"x := 'it''s' || y;", u"'a'\n\nb",
    // strings whose rules hand their text on, and what stands beside them
    u"'a''b'c", u"''", u"''''x", u"'''", u"'\\'", u"'a\\'b'", u"'/*'", u"'/*+'x", u"'--'x",
    u"'a--b'", u"'&a.b'c'", u"'( + )'", u"':a'", u"'n''", u"'<='", u"'a\rb'", u"'\u540d'",
    u"'\u00e9'", u"'a' 'b'", u"'a'||'b'", u"x'a'", u"q'[a]'", u"n'a'", u"'\"'",
    // a "(", "<" or ">" that may start a longer token
    u"(*)", u"( +)", u"(\r\n+ )", u"( x", u"(\t*", u"(-1)", u"a > b", u"a >  = b", u"a <  > b",
    u"a < \t= b", u"a >> b", u"a > -1", u"a >\r\nb", u"a <", u"a<  ", u"a >'x'",
    // a character 0 inside the text
    std::u16string_view(u"a\0b", 3), std::u16string_view(u"1\0", 2),
    std::u16string_view(u"=\0", 2), std::u16string_view(u" \0 ", 3),
    std::u16string_view(u"'a\0b' c", 7),
};
// clang-format on

TYPED_TEST(DirectScanTest, EdgesAloneOnTheirLinesAndJoined) {
  for (std::u16string_view edge : kEdges) {
    this->ExpectSame(edge);
    // On a line of its own and run into the text around it.
    this->ExpectSame(u"x\r\n" + std::u16string(edge) + u"\r\ny");
    this->ExpectSame(u"y " + std::u16string(edge) + std::u16string(edge) + u" ");
  }
}

TYPED_TEST(DirectScanTest, RandomTextsOfThePieces) {
  std::mt19937 rng(31);
  for (int round = 0; round < 300; ++round) {
    std::u16string text;
    const size_t pieces = 1 + rng() % 12;
    for (size_t i = 0; i < pieces; ++i) text += kEdges[rng() % std::size(kEdges)];
    this->ExpectSame(text);
  }
}

// What the check of formatted output reads of a text: the code and text of
// each scan (a run of blanks by its last character, all that is kept of it;
// a keyword by the code of a name, as ScanText may give either), either from
// the Oracle lexer's scans alone or, InPlace, with the tokens TextTokenAt
// finds read from the text itself and the lexer carried on past them to read
// the rest.
std::vector<std::string> TextScans(TLzLexerOracle& lexer, std::u16string_view text, bool InPlace) {
  TMemoryStream stream(test::Utf16LeWithMark(text));
  lexer.SetInputStream(&stream);
  lexer.Reset();
  std::vector<std::string> out;
  const auto note = [&out](int32_t code, std::u16string_view t) {
    if (code == kTcWhiteSpace && !t.empty()) t = t.substr(t.size() - 1);
    int32_t packed = 0;
    if (TLzLexerOracle::LookupKeyword(t, packed) && UnpackTokenCode(packed) == code) {
      code = kTcIdentifier;
    }
    out.push_back(std::to_string(code) + " [" + WideToUtf8(t) + "]");
  };
  const TDirectScanRules& rules = TLzLexerOracle::TextScanRules();
  bool ahead = false;
  size_t at = 0;
  WideChar last = 0;
  bool afterString = false;
  for (;;) {
    if (InPlace && lexer.DirectScanAhead(rules)) {
      if (!ahead) at = lexer.ReadOffset();
      int32_t code = 0;
      const size_t n = TLzLexerOracle::TextTokenAt(text, at, code, afterString);
      if (n > 0) {
        note(code, text.substr(at, n));
        last = text[at + n - 1];
        at += n;
        ahead = true;
        continue;
      }
      if (ahead) {
        lexer.ContinueAfterText(at, last, afterString);
        ahead = false;
        afterString = false;
      }
    }
    if (const WideChar blank = lexer.SkipBlanks()) {
      note(kTcWhiteSpace, std::u16string_view(&blank, 1));
      continue;
    }
    const int32_t code = UnpackTokenCode(lexer.ScanText());
    if (code <= 0) break;
    note(code, lexer.TokenText);
  }
  lexer.SetInputStream(nullptr);
  return out;
}

// The check reads the tokens it can see from the text in place, handing the
// lexer the rest where it starts: the two readings agree scan for scan,
// across literals, comments and operator runs that leave the lexer in
// another start condition or with tokens still to deliver, and in a SQL*Plus
// command line, where a line break ends a string.
TEST(TextScansInPlace, AgreeWithTheLexersScans) {
  std::vector<std::u16string> texts;
  for (std::u16string_view edge : kEdges) {
    texts.emplace_back(edge);
    texts.push_back(u"x\r\n" + std::u16string(edge) + u"\r\ny");
    texts.push_back(u"y " + std::u16string(edge) + std::u16string(edge) + u" ");
  }
  std::mt19937 rng(47);
  for (int round = 0; round < 300; ++round) {
    std::u16string text;
    const size_t pieces = 1 + rng() % 12;
    for (size_t i = 0; i < pieces; ++i) text += kEdges[rng() % std::size(kEdges)];
    texts.push_back(text);
  }
  const std::filesystem::path root = std::filesystem::path(LZ_SOURCE_DIR) / "tests" / "sql";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".sql") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    texts.push_back(Utf8ToWide(
        std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
  }
  TLzLexerOracle inPlace, scans;
  for (const std::u16string& text : texts) {
    for (uint8_t sqlPlus : {0, 1}) {
      inPlace.InSqlPlusCmd = scans.InSqlPlusCmd = sqlPlus;
      ASSERT_EQ(TextScans(inPlace, text, true), TextScans(scans, text, false))
          << WideToUtf8(text) << (sqlPlus ? " (SQL*Plus line)" : "");
    }
  }
}

}  // namespace directscan_test
}  // namespace lz
