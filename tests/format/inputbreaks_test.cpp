// A line break inside a string, a quoted name or a block comment is the
// literal's own: it comes out as the input wrote it (LF, CR or CR LF) in the
// rebuilt text, the raw text, the printers' text and the component's pretty
// print, while the line breaks between tokens come out as CR LF. A script
// with LF or CR breaks cannot be a golden file (those are read as lines
// joined by CR LF), so the cases are here.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "fuzzchecks.h"
#include "printerfixture.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace inputbreaks_test {

using test::AttachPrinters;
using test::U8;

struct TBreakCase {
  const char* name;
  const char16_t* script;
  // The literals and comments spanning lines, as written.
  std::vector<WideString> literals;
  // The rebuilt text of a query holds no comment.
  bool rebuilt = true;
};

// Where Literal starts in Text at or after From, its characters as written;
// npos when it is not there. Blanks after a line break of the literal are
// passed over: re-indenting a literal's lines is another matter, and this
// checks only that each break and every other character is the input's.
size_t FindLiteral(WideStringView Text, WideStringView Literal, size_t From, size_t& End) {
  const size_t head = Literal.find_first_of(u"\r\n");
  for (size_t at = Text.find(Literal.substr(0, head), From); at != WideStringView::npos;
       at = Text.find(Literal.substr(0, head), at + 1)) {
    size_t i = at;
    size_t k = 0;
    bool afterBreak = false;
    for (; k < Literal.size() && i < Text.size(); ++i) {
      if (Text[i] == Literal[k]) {
        afterBreak = Literal[k] == u'\r' || Literal[k] == u'\n';
        ++k;
      } else if (afterBreak && Text[i] == u' ') {
        continue;
      } else {
        break;
      }
    }
    if (k == Literal.size()) {
      End = i;
      return at;
    }
  }
  return WideStringView::npos;
}

// Text holds each of the literals as written, and outside them breaks its
// lines by CR LF alone.
void ExpectLiteralsKept(WideStringView Text, const std::vector<WideString>& Literals,
                        const std::string& What) {
  SCOPED_TRACE(What + ":\n" + U8(Text));
  WideString outside(Text);
  for (const WideString& literal : Literals) {
    size_t end = 0;
    const size_t at = FindLiteral(outside, literal, 0, end);
    EXPECT_NE(at, WideStringView::npos) << "lost or changed: " << U8(literal);
    if (at != WideStringView::npos) outside.replace(at, end - at, u"#");
  }
  for (size_t i = 0; i < outside.size(); ++i) {
    if (outside[i] == u'\n') {
      EXPECT_TRUE(i > 0 && outside[i - 1] == u'\r') << "a lone LF outside the literals at " << i;
    } else if (outside[i] == u'\r') {
      EXPECT_TRUE(i + 1 < outside.size() && outside[i + 1] == u'\n')
          << "a lone CR outside the literals at " << i;
    }
  }
}

// The literal as the HTML output writes a string or a comment: its blanks
// as non-breaking spaces, each line break followed by a break of the markup.
WideString AsHtml(WideStringView Literal) {
  WideString out;
  for (size_t i = 0; i < Literal.size(); ++i) {
    const WideChar c = Literal[i];
    if (c == u' ') {
      out += u"&nbsp;";
      continue;
    }
    out += c;
    if (c != u'\r' && c != u'\n') continue;
    if (c == u'\r' && i + 1 < Literal.size() && Literal[i + 1] == u'\n') out += Literal[++i];
    out += u"<br/>";
  }
  return out;
}

const TBreakCase kCases[] = {
    {"update, LF", u"UPDATE t SET a = 'x\ny'\r\nWHERE b = 1;\r\n", {u"'x\ny'"}},
    {"insert, lone CR", u"INSERT INTO t (a)\r\nVALUES ('p\rq');\r\n", {u"'p\rq'"}},
    // An LF script with a CR LF in one literal and an LF in the other.
    {"select, CR LF among LF", u"SELECT 'm\r\nn', 'o\np'\nFROM dual\nWHERE 1 = 1;\n",
     {u"'m\r\nn'", u"'o\np'"}},
    {"quoted name", u"SELECT \"a\nb\" FROM t;\r\n", {u"\"a\nb\""}},
    {"block comment", u"SELECT 1 /* c\nd */\nFROM dual;\n", {u"/* c\nd */"}, false},
    // Every kind of break in the script and in one literal.
    {"mixed", u"SELECT 1\rFROM dual;\nUPDATE t\r\nSET a = 'a\nb\r\nc\rd';\n",
     {u"'a\nb\r\nc\rd'"}},
    {"PL/SQL block", u"BEGIN\n  x := 'u\nv';\n  y := 'w\rz';\nEND;\n/\n", {u"'u\nv'", u"'w\rz'"}},
};

void PrintTo(const TBreakCase& k, std::ostream* os) { *os << k.name; }

class InputBreaksTest : public test::PrinterTest,
                        public ::testing::WithParamInterface<TBreakCase> {};

TEST_P(InputBreaksTest, ALiteralsLineBreaksComeOutAsWritten) {
  const TBreakCase& k = GetParam();
  {
    test::OracleScript q{WideStringView(k.script)};
    ASSERT_EQ(q.result, 0) << U8(q.c.GetErrorMessages());
    WideString text, raw;
    for (int32_t i = 0; i < q.Count(); ++i) {
      TCustomSqlStatement* s = q.Statement(i);
      text += s->GetText();
      text += LineBreak;
      raw += s->GetRawText();
      raw += LineBreak;
    }
    if (k.rebuilt) ExpectLiteralsKept(text, k.literals, "GetText");
    ExpectLiteralsKept(raw, k.literals, "GetRawText");
  }
  {
    // Printers are made for a parse of their own: the rebuilt text above
    // leaves nothing behind that the printers would read.
    test::OracleScript q{WideStringView(k.script)};
    WideString printed;
    for (int32_t i = 0; i < q.Count(); ++i) {
      TCustomSqlStatement* s = q.Statement(i);
      AttachPrinters(s);
      printed += s->GetPrettyText();
      printed += LineBreak;
    }
    ExpectLiteralsKept(printed, k.literals, "GetPrettyText");
  }
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(k.script);
  c.DoPrettyPrint(ofSql);
  for (int32_t e = 1; e <= c.GetErrorCount(); ++e) {
    EXPECT_NE(c.SyntaxError(e).ErrorType, kSyntaxErrorOutputCheck) << U8(c.SyntaxError(e).Hint);
  }
  const WideString formatted = c.GetFormattedSqlText().Text();
  ExpectLiteralsKept(formatted, k.literals, "PrettyPrint");
  // The output's lines are those its CR LFs make: a literal's lone break
  // stays inside its line.
  TTntStringList lines;
  lines.SetText(formatted);
  int32_t crLfLines = 0;
  for (size_t at = formatted.find(LineBreak); at != WideString::npos;
       at = formatted.find(LineBreak, at + 2)) {
    ++crLfLines;
  }
  EXPECT_EQ(c.GetFormattedSqlText().Count(), crLfLines);
  // The fuzz targets' read-back of the pretty print takes the output too.
  {
    TZelkorSqlParser again(DbVOracle);
    again.SqlText.SetText(k.script);
    again.Parse();
    const char* failure = fuzz::CheckPrettyPrintReadBack(again);
    EXPECT_EQ(failure, nullptr) << failure;
  }
  // Code writes each line of the text as a string of the language: a
  // literal's lone break starts a line there too, never stands raw in one.
  c.DoPrettyPrint(ofCsharp);
  ExpectLiteralsKept(c.GetFormattedSqlText().Text(), {}, "C#");
  c.DoPrettyPrint(ofhtml);
  const WideString html = c.GetFormattedSqlText().Text();
  for (const WideString& literal : k.literals) {
    // A quoted name is a name of the markup's, not a string.
    if (literal.starts_with(u"\"")) continue;
    EXPECT_NE(html.find(AsHtml(literal)), WideString::npos)
        << "HTML: " << U8(literal) << "\n" << U8(html);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, InputBreaksTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TBreakCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p != 0; ++p) {
                             name += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
                           }
                           return name;
                         });

}  // namespace inputbreaks_test
}  // namespace lz
