// The component's pretty print end to end: every output format over a small
// Oracle script, the output check, line numbers, the output file and
// idempotence.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/codeconv.h"
#include "format/lzformat.h"
#include "format/printerfixture.h"
#include "fuzzchecks.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace pipeline_test {

// A parsed query beside two statements that do not parse (an Oracle UPDATE
// or DELETE takes no ORDER BY), which are written as the input holds them.
const WideString kScript =
    u"-- the report\r\n"
    u"select e.ename, d.dname\r\n"
    u"  from emp e, dept d\r\n"
    u" where e.deptno = d.deptno;\r\n"
    u"\r\n"
    u"update emp set sal = sal * 1.1 where ename = 'O''Brien' order by 1;\r\n"
    u"/* done */\r\n"
    u"delete from bonus where comm < 0 order by 1;\r\n";

TTntStringList Lines(WideStringView text) {
  TTntStringList l;
  l.SetText(text);
  return l;
}

size_t Occurrences(WideStringView text, WideStringView what) {
  size_t n = 0;
  for (size_t pos = text.find(what); pos != WideStringView::npos; pos = text.find(what, pos + 1)) ++n;
  return n;
}

// A handler of the output: the token "dept" made one that would be read
// back as two, so that the output check fails.
void SplitDeptToken(TCustomZelkorSqlParser* p) {
  TSourceTokenList* list = p->GetSourceTokenList();
  for (int32_t i = 0; i < list->Count(); ++i) {
    if (list->GetToken(i)->TokenText == u"dept") {
      list->GetToken(i)->SetTokenText(u"de pt");
      return;
    }
  }
}

class PrettyPrintTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  WideString Run(TOutputFormat format, WideStringView script = kScript) {
    c.SqlText.SetText(script);
    c.DoPrettyPrint(format);
    return c.FormattedSqlText.Text();
  }

  // An output the check reads against the script parsed last, and the
  // position and text of the difference it reports (nil: the output passes).
  struct TCheckCase {
    const char16_t* output;
    const char16_t* message;
  };
  // Where only the position matters, the message need only start with the
  // one given (the position in parentheses).
  void ExpectCheckResults(std::initializer_list<TCheckCase> Cases, bool PositionOnly = false) {
    for (const TCheckCase& k : Cases) {
      SCOPED_TRACE(WideToUtf8(k.output));
      c.FormattedSqlText.SetText(k.output);
      WideString message;
      EXPECT_EQ(c.VerifyFormattedSql(message), k.message == nullptr ? 0 : -1)
          << WideToUtf8(message);
      if (k.message != nullptr && PositionOnly) {
        EXPECT_TRUE(message.starts_with(k.message)) << WideToUtf8(message);
      } else if (k.message != nullptr) {
        EXPECT_EQ(message, k.message);
      }
    }
  }

  TZelkorSqlParser c{DbVOracle};
};

TEST_F(PrettyPrintTest, PlainOutputKeepsTheLayoutOfWhatDidNotParse) {
  // Statements with syntax errors, one of them with a comment after it.
  const WideString broken =
      u"select e.ename\r\n"
      u"  from emp e\r\n"
      u" where e.deptno = ;\r\n"
      u"/* done */\r\n"
      u"\r\n"
      u"select   sal\r\n"
      u"    from bonus where comm < ) ;\r\n";
  const WideString out = Run(ofSql, broken);
  // Nothing of the script is lost, its lines stay as they are, and the case
  // options still apply.
  EXPECT_EQ(out,
            u"SELECT e.ename\r\n"
            u"  FROM emp e\r\n"
            u" WHERE e.deptno = ;\r\n"
            u"/* done */\r\n"
            u"\r\n"
            u"SELECT   sal\r\n"
            u"    FROM bonus WHERE comm < ) ;\r\n");
  EXPECT_GT(c.GetErrorCount(), 0);
  // Tokens written as the input holds them were given no layout: they hold
  // no more than the parse gave them.
  const auto extras = [this] {
    int32_t n = 0;
    for (int32_t i = 0; i < c.GetSourceTokenList()->Count(); ++i) {
      const TSourceToken* t = c.GetSourceTokenList()->GetToken(i);
      const TSourceTokenSpacing& x = t->Spacing();
      n += t->HasExtra() + (t->LayoutNode() != nullptr) +
           (x.pp_linebreakafter != 0 || x.pp_linebreakbefore != 0 || x.pp_spaceafter != 0 ||
            x.pp_spacebefore != 0);
    }
    return n;
  };
  const int32_t laidOut = extras();
  c.Parse();
  EXPECT_EQ(laidOut, extras());
  for (int32_t k = 1; k <= c.GetErrorCount(); ++k) {
    EXPECT_NE(c.SyntaxError(k).ErrorType, kSyntaxErrorOutputCheck) << WideToUtf8(c.GetErrorMessages());
  }

  // Beside a parsed query, which is laid out, the others keep their lines.
  const WideString mixed = Run(ofSql, broken + kScript);
  EXPECT_TRUE(SameTextIgnoringBlanks(mixed, broken + kScript, true)) << WideToUtf8(mixed);
  EXPECT_NE(mixed.find(u"  FROM emp e\r\n WHERE e.deptno = ;\r\n/* done */\r\n\r\nSELECT   sal\r\n"),
            WideString::npos)
      << WideToUtf8(mixed);
  EXPECT_NE(mixed.find(u"\r\nSELECT e.ename,\r\n       d.dname\r\nFROM   emp e,\r\n       dept d\r\n"
                       u"WHERE  e.deptno = d.deptno;\r\n"),
            WideString::npos)
      << WideToUtf8(mixed);
  EXPECT_NE(mixed.find(u" SET sal = sal * 1.1 WHERE ename = 'O''Brien' ORDER BY 1;\r\n/* done */\r\n"),
            WideString::npos)
      << WideToUtf8(mixed);
  for (int32_t k = 1; k <= c.GetErrorCount(); ++k) {
    EXPECT_NE(c.SyntaxError(k).ErrorType, kSyntaxErrorOutputCheck) << WideToUtf8(c.GetErrorMessages());
  }
}

TEST_F(PrettyPrintTest, HtmlIsFramedAndMarkedPerToken) {
  const WideString span = Run(ofhtml);
  EXPECT_TRUE(span.starts_with(
      u"<div><span style=\"font-family: Courier New; font-size: 10pt;\">\r\n"))
      << WideToUtf8(span);
  EXPECT_TRUE(span.ends_with(u"\r\n</span></div>\r\n")) << WideToUtf8(span);
  EXPECT_NE(span.find(u"<br/>"), WideString::npos);
  EXPECT_NE(span.find(u"&lt;"), WideString::npos);  // the less-than of "comm < 0"
  EXPECT_EQ(span.find(u" < "), WideString::npos);
  EXPECT_NE(span.find(u"<span"), WideString::npos);

  // A style changed between two runs shows in the next one.
  FmtOpt()->HighlighterAttributes(sfkStandardkeyword).SetForeground(clFuchsia);
  EXPECT_NE(Run(ofhtml).find(u"fuchsia"), WideString::npos);

  const WideString font = Run(ofhtml2);
  EXPECT_TRUE(font.starts_with(u"<font face=\"Courier New\" size=\"2\">\r\n")) << WideToUtf8(font);
  EXPECT_TRUE(font.ends_with(u"\r\n</font>\r\n")) << WideToUtf8(font);
  EXPECT_EQ(Occurrences(font, u"<span"), 0u);
}

// A call's name is marked as a built-in function where the vendor's table
// of built-ins holds it and as a function otherwise: the span that holds
// the name carries its element's colour.
TEST_F(PrettyPrintTest, HtmlMarksBuiltInAndUserFunctionCalls) {
  FmtOpt()->HighlighterAttributes(sfkBuiltInFunction).SetForeground(clLime);
  FmtOpt()->HighlighterAttributes(sfkFunction).SetForeground(clTeal);
  struct Row {
    TDbVendor vendor;
    const char16_t* name;
    const char16_t* colour;
  };
  // The Oracle table of built-ins is empty: its calls are all functions.
  const Row rows[] = {
      {DbVMssql, u"count", u"lime"},
      {DbVMssql, u"my_func", u"teal"},
      {DbVOracle, u"count", u"teal"},
      {DbVOracle, u"my_func", u"teal"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(WideToUtf8(r.name));
    TZelkorSqlParser p(r.vendor);
    p.SqlText.SetText(u"select count(*), my_func(a) from t");
    p.DoPrettyPrint(ofhtml);
    const WideString html = p.FormattedSqlText.Text();
    // The names are written in the case the options give them.
    const size_t at = UpperCaseW(html).find(UpperCaseW(WideString(u">") + r.name + u"<"));
    ASSERT_NE(at, WideString::npos) << WideToUtf8(html);
    const size_t span = html.rfind(u"<span", at);
    ASSERT_NE(span, WideString::npos) << WideToUtf8(html);
    EXPECT_NE(html.substr(span, at - span).find(r.colour), WideString::npos)
        << WideToUtf8(html.substr(span, at - span + 10));
  }
}

// A substitution variable right after an operator stays one token beside
// it: the formatted text keeps both as they were written.
TEST_F(PrettyPrintTest, SubstitutionVariablesAfterAnOperatorKeepTheirText) {
  struct Row {
    const char16_t* condition;
    const char16_t* formatted;
  };
  const Row rows[] = {
      {u"deptno=&dept", u"deptno = &dept"},
      {u"sal>&&min_sal", u"sal > &&min_sal"},
      {u"sal<=&max_sal", u"sal <= &max_sal"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(WideToUtf8(r.condition));
    const WideString out = Run(ofSql, u"select ename from emp where " + WideString(r.condition));
    EXPECT_NE(out.find(r.formatted), WideString::npos) << WideToUtf8(out);
    EXPECT_EQ(c.GetErrorCount(), 0) << WideToUtf8(c.GetErrorMessages());
  }
}

// The frame's lines hold the first and last line, and every line of the text
// between them but the first starts with its break tag: nothing adds an empty
// line, whether the text ends with a line break or not, or is empty.
TEST_F(PrettyPrintTest, HtmlFrameAddsNoLine) {
  const WideStringView scripts[] = {u"", u";", u"select 1 from dual", u"select 1 from dual;\r\n",
                                    u"select 1 from dual;\n\n-- end\n", u"delete 1\r\nfrom dual;"};
  for (const WideStringView script : scripts) {
    SCOPED_TRACE(WideToUtf8(script));
    for (const TOutputFormat format : {ofhtml, ofhtml2}) {
      const WideString html = Run(format, script);
      const TTntStringList lines = Lines(html);
      ASSERT_GE(lines.Count(), 2) << WideToUtf8(html);
      EXPECT_EQ(lines[lines.Count() - 1], format == ofhtml ? u"</span></div>" : u"</font>");
      const size_t breaks = Occurrences(html, u"<br/>");
      const int32_t body = lines.Count() - 2;
      EXPECT_EQ(body, body == 0 ? 0 : static_cast<int32_t>(breaks) + 1) << WideToUtf8(html);
      for (int32_t i = 2; i <= body; ++i) EXPECT_TRUE(lines[i].starts_with(u"<br/>")) << i;
    }
  }
}

// Whether the text is well-formed markup: every "&" starts an entity, every
// "<" a tag, and every ">" closes one.
bool MarkupIsWellFormed(WideStringView html) {
  bool inTag = false;
  for (size_t i = 0; i < html.size(); ++i) {
    const WideChar ch = html[i];
    if (ch == u'&' && !inTag) {
      const size_t semi = html.find(u';', i);
      if (semi == WideStringView::npos || semi == i + 1) return false;
      for (size_t k = i + 1; k < semi; ++k) {
        const WideChar e = html[k];
        if (!((e >= u'a' && e <= u'z') || (e >= u'0' && e <= u'9') || e == u'#')) return false;
      }
    } else if (ch == u'<') {
      if (inTag || i + 1 >= html.size()) return false;
      const WideChar next = html[i + 1];
      if (!(next == u'/' || (next >= u'a' && next <= u'z'))) return false;
      inTag = true;
    } else if (ch == u'>') {
      if (!inTag) return false;
      inTag = false;
    } else if (ch == u'"' && inTag) {
      // An attribute value runs to its closing quote.
      const size_t close = html.find(u'"', i + 1);
      if (close == WideStringView::npos) return false;
      for (size_t k = i + 1; k < close; ++k) {
        if (html[k] == u'<' || html[k] == u'>') return false;
      }
      i = close;
    }
  }
  return !inTag;
}

// Whether the braces of an RTF text balance, escaped ones aside.
bool RtfBracesBalance(WideStringView rtf) {
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == u'\\') {
      ++i;
    } else if (rtf[i] == u'{') {
      ++depth;
    } else if (rtf[i] == u'}' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

TEST_F(PrettyPrintTest, MarkupCharactersOfTheSqlAreWrittenAsText) {
  struct Case {
    const char16_t* script;
    const char* font;
  };
  const Case cases[] = {
      {u"select a & b, c from t where d <> 1 and e >= 2", "Courier New"},
      {u"select 'x & <y> \"z\"', \"a&b<c>\" from t", "Courier New"},
      {u"select a from t where b = &v and c = &&w", "Courier New"},
      {u"select 1 & 2 from dual", "A \"B\" & <C>"},
      // Not parsed: written as the input holds it.
      {u"select & < > from", "Courier New"},
      {u"select \"a{b}\\c\" from t", "Mono} \\x"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.script));
    FmtOpt()->SetFontName(k.font);
    for (const TOutputFormat format : {ofhtml, ofhtml2}) {
      const WideString html = Run(format, k.script);
      EXPECT_TRUE(MarkupIsWellFormed(html)) << WideToUtf8(html);
    }
    c.SqlText.SetText(k.script);
    const WideString rtf = c.ToRtf(ofrtf);
    EXPECT_TRUE(RtfBracesBalance(rtf)) << WideToUtf8(rtf);
  }
}

TEST_F(PrettyPrintTest, RtfHasOneHeaderAndOneClosingBrace) {
  c.SqlText.SetText(kScript);
  const WideString out = c.ToRtf(ofSql);
  EXPECT_TRUE(out.starts_with(u"{\\rtf1\\ansi\\ansicpg0\\deff0\\deflang0\\deflangfe0{\\fonttbl"))
      << WideToUtf8(out);
  EXPECT_EQ(Occurrences(out, u"{\\rtf1"), 1u);
  EXPECT_EQ(Occurrences(out, u"{\\colortbl;"), 1u);
  EXPECT_EQ(Occurrences(out, u"\\red"), kHighlightingElementCount);
  EXPECT_EQ(Occurrences(out, kRtfParagraphMarker), 1u);
  EXPECT_TRUE(out.ends_with(u"}\r\n")) << WideToUtf8(out);
  // The braces of the document balance: one group opens it, one closes it.
  int depth = 0, closedAtEnd = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == u'\\') {
      ++i;
      continue;
    }
    if (out[i] == u'{') ++depth;
    if (out[i] == u'}' && --depth == 0) ++closedAtEnd;
  }
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(closedAtEnd, 1);
  EXPECT_NE(out.find(u"\\line "), WideString::npos);
}

TEST_F(PrettyPrintTest, RtfWritesCharactersOutsideTheCodePageAsUnicodeEscapes) {
  c.SqlText.SetText(u"select '\u4E2D\u20AC' from dual;");
  const WideString out = c.ToRtf(ofrtf);
  EXPECT_NE(out.find(u"\\u20013?"), WideString::npos) << WideToUtf8(out);
  EXPECT_NE(out.find(u"\\'80"), WideString::npos) << WideToUtf8(out);  // the euro is in 1252
  TLzLangConverter converter(&c);
  const std::string bytes = converter.ToRtf(ofrtf);
  EXPECT_NE(bytes.find("\\u20013?"), std::string::npos);
}

TEST_F(PrettyPrintTest, CodeFormatsWrapTheStatementInTheTemplates) {
  c.SqlText.SetText(kScript);
  const WideString out = c.ToCsharp(u"sql1");
  EXPECT_TRUE(out.starts_with(u"String sql1 = \"\";\r\nsql1 = sql1 +\"-- the report\"+\"\\n\";\r\n"))
      << WideToUtf8(out);
  // Every statement has templates of its own, under a name of its own;
  // the parsed query leaves its terminator out, a statement written as the
  // input holds it keeps it.
  EXPECT_EQ(Occurrences(out, u"String sql1"), 3u) << WideToUtf8(out);
  EXPECT_NE(out.find(u"sql1 = sql1 +\"SELECT e.ename,\"+\"\\n\";\r\n"
                     u"sql1 = sql1 +\"       d.dname\"+\"\\n\";\r\n"
                     u"sql1 = sql1 +\"FROM   emp e,\"+\"\\n\";\r\n"
                     u"sql1 = sql1 +\"       dept d\"+\"\\n\";\r\n"
                     u"sql1 = sql1 +\"WHERE  e.deptno = d.deptno\";\r\n"),
            WideString::npos)
      << WideToUtf8(out);
  EXPECT_NE(out.find(u"String sql11 = \"\";\r\n"
                     u"sql11 = sql11 +\"UPDATE emp SET sal = sal * 1.1 WHERE ename = 'O''Brien' ORDER BY 1;\"+\"\\n\";\r\n"
                     u"sql11 = sql11 +\"/* done */\";\r\n"),
            WideString::npos)
      << WideToUtf8(out);
  EXPECT_NE(out.find(u"String sql12 = \"\";\r\nsql12 = sql12 +\"DELETE FROM bonus WHERE comm < 0 ORDER BY 1;\";\r\n"),
            WideString::npos)
      << WideToUtf8(out);
  EXPECT_TRUE(out.ends_with(u"\";\r\n")) << WideToUtf8(out);
  EXPECT_EQ(FmtOpt()->CodeVariableName(), u"varname1");

  // The blank line after a statement written as the input holds it is not
  // written into its template.
  c.SqlText.SetText(u"delete from t\r\n  where x = ;\r\n\r\nselect 1 from dual;");
  const WideString two = c.ToCsharp(u"v");
  EXPECT_NE(two.find(u"v = v +\"  WHERE x = ;\";\r\n\r\n\r\nString v1 = \"\";\r\n"
                     u"v1 = v1 +\"SELECT 1\"+\"\\n\";\r\nv1 = v1 +\"FROM   dual\";"),
            WideString::npos)
      << WideToUtf8(two);
  c.SqlText.SetText(kScript);

  const WideString proc = c.ToProC();
  EXPECT_TRUE(proc.starts_with(u"EXEC SQL -- the report\r\n")) << WideToUtf8(proc);
  EXPECT_EQ(proc.find(u"END-EXEC"), WideString::npos);
  TLzLangConverter converter(&c);
  EXPECT_EQ(converter.ToProC(u"anything"), proc);
  const WideString cobol = c.ToProCobol();
  EXPECT_TRUE(cobol.starts_with(u"EXEC SQL \r\n")) << WideToUtf8(cobol);
  EXPECT_TRUE(cobol.ends_with(u"\r\nEND-EXEC.\r\n")) << WideToUtf8(cobol);
}

TEST_F(PrettyPrintTest, TamperedOutputIsCaught) {
  c.SqlText.SetText(kScript);
  c.OnBeforeFormatOutput = SplitDeptToken;
  const int32_t errors = c.DoPrettyPrint(ofSql);
  ASSERT_EQ(errors, c.GetErrorCount());
  const TSyntaxError& last = c.SyntaxError(c.GetErrorCount());
  EXPECT_EQ(last.ErrorType, kSyntaxErrorOutputCheck);
  EXPECT_EQ(last.Hint, u"pp check error:(3,15)de pt") << WideToUtf8(last.Hint);
  EXPECT_NE(c.GetErrorMessages().find(u"pretty print error(pp check error:(3,15)de pt)"),
            WideString::npos);
}

// The pretty print's check names a difference in any statement by the
// input token's position, and reads what stands between statements (blank
// runs, SQL*Plus command lines, "/" lines) as the tokenizer read it. Only
// plain output is checked.
TEST_F(PrettyPrintTest, TheCheckNamesADifferenceInAnyStatement) {
  struct Case {
    const char16_t* name;
    TOutputFormat format;
    const char16_t* script;
    const char16_t* tamper;  // the token made to read back as two; nil: none
    const char16_t* hint;    // nil: the output passes
  };
  const WideString three = u"select a from t;\r\nselect b from u;\r\nselect c from v;\r\n";
  const WideString commands =
      u"select a from t;   \r\n\r\n  \r\ncolumn ename format a10 -\r\n   heading 'Name'\r\n"
      u"select b\r\nfrom u\r\n/\r\n"
      u"set echo on\r\nselect c from v;\r\n";
  const Case cases[] = {
      {u"three statements", ofSql, three.c_str(), nullptr, nullptr},
      {u"in the first", ofSql, three.c_str(), u"t", u"(1,15)de pt"},
      {u"in the middle", ofSql, three.c_str(), u"u", u"(2,15)de pt"},
      {u"in the last", ofSql, three.c_str(), u"v", u"(3,15)de pt"},
      {u"commands between statements", ofSql, commands.c_str(), nullptr, nullptr},
      {u"before a command line", ofSql, commands.c_str(), u"t", u"(1,15)de pt"},
      {u"after a command line", ofSql, commands.c_str(), u"u", u"(7,6)de pt"},
      {u"after a slash line", ofSql, commands.c_str(), u"v", u"(10,15)de pt"},
      {u"HTML", ofhtml, three.c_str(), u"u", nullptr},
      {u"RTF", ofrtf, three.c_str(), u"u", nullptr},
  };
  c.DetectSqlPlusCmds = 1;
  for (const Case& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.name));
    const WideString tamper = k.tamper != nullptr ? k.tamper : u"";
    c.OnBeforeFormatOutput = [&tamper](TCustomZelkorSqlParser* p) {
      TSourceTokenList* list = p->GetSourceTokenList();
      for (int32_t i = 0; i < list->Count(); ++i) {
        if (!tamper.empty() && list->GetToken(i)->TokenText == tamper) {
          list->GetToken(i)->SetTokenText(u"de pt");
          return;
        }
      }
    };
    Run(k.format, k.script);
    WideString hints;
    for (int32_t e = 1; e <= c.GetErrorCount(); ++e) {
      if (c.SyntaxError(e).ErrorType == kSyntaxErrorOutputCheck) hints += c.SyntaxError(e).Hint;
    }
    EXPECT_EQ(hints, k.hint != nullptr ? u"pp check error:" + WideString(k.hint) : WideString())
        << WideToUtf8(c.GetErrorMessages());
  }
  c.OnBeforeFormatOutput = nullptr;
  // Without a handler the spacing is finished as the statements are written.
  Run(ofSql, commands);
  for (int32_t e = 1; e <= c.GetErrorCount(); ++e) {
    EXPECT_NE(c.SyntaxError(e).ErrorType, kSyntaxErrorOutputCheck)
        << WideToUtf8(c.SyntaxError(e).Hint);
  }
}

TEST_F(PrettyPrintTest, AStatementThatFailsTheCheckKeepsItsInputText) {
  struct Case {
    const char16_t* name;
    const char16_t* tamper;  // the token made to read back as two
    const char16_t* script;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"the middle one of three", u"dept",
       u"select a,b from t;\r\n"
       u"select e.ename, d.dname\r\n  from emp e, dept d;\r\n"
       u"select c from u;\r\n",
       u"SELECT a,\r\n       b\r\nFROM   t;\r\n\r\n"
       u"select e.ename, d.dname\r\n  from emp e, dept d;\r\n\r\n"
       u"SELECT c\r\nFROM   u;\r\n"},
      // With the comments before it, and the comment between two statements.
      {u"the first one", u"dept",
       u"-- the report\r\nselect   x from dept;\r\n/* done */\r\nselect c from u;\r\n",
       u"-- the report\r\nselect   x from dept;\r\n/* done */\r\nSELECT c\r\nFROM   u;\r\n"},
      {u"the last one", u"dept", u"select c from u;\r\nselect x\r\n  from dept\r\n",
       u"SELECT c\r\nFROM   u;\r\n\r\nselect x\r\n  from dept\r\n"},
      // A stray ";" before the first statement stays with it.
      {u"the first one after a stray terminator", u"dept",
       u";\r\n-- the report\r\nselect   x from dept;\r\nselect c from u;\r\n",
       u";\r\n-- the report\r\nselect   x from dept;\r\n\r\nSELECT c\r\nFROM   u;\r\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.name));
    const WideString tamper = k.tamper;
    c.OnBeforeFormatOutput = [&tamper](TCustomZelkorSqlParser* p) {
      TSourceTokenList* list = p->GetSourceTokenList();
      for (int32_t i = 0; i < list->Count(); ++i) {
        if (list->GetToken(i)->TokenText == tamper) {
          list->GetToken(i)->SetTokenText(u"de pt");
          return;
        }
      }
    };
    const WideString out = Run(ofSql, k.script);
    EXPECT_EQ(out, k.expected) << WideToUtf8(out);
    bool reported = false;
    for (int32_t e = 1; e <= c.GetErrorCount(); ++e) {
      reported = reported || c.SyntaxError(e).ErrorType == kSyntaxErrorOutputCheck;
    }
    EXPECT_TRUE(reported) << WideToUtf8(c.GetErrorMessages());
  }
}

// Aligning after a long name pads with more blanks than a token's spacing
// holds in its table: the padding must come out whole, wherever the name is.
TEST_F(PrettyPrintTest, PaddingPastLongNamesKeepsTheColumns) {
  for (const size_t length : {100, 127, 128, 200, 254, 255, 400}) {
    const WideString name(length, u'x');
    const WideString script = u"SELECT a AS aa, " + name + u" AS b, c FROM t WHERE a = 1;\r\n" +
                              u"CREATE TABLE t (a NUMBER, " + name + u" DATE, b DATE);\r\n";
    SCOPED_TRACE(length);
    const WideString out = Run(ofSql, script);
    EXPECT_EQ(c.GetErrorCount(), 0) << WideToUtf8(c.GetErrorMessages());
    // The column the first (or last) of What starts at in its line.
    const auto columnOf = [&out](WideStringView what, bool last = false) -> size_t {
      const size_t at = last ? out.rfind(what) : out.find(what);
      if (at == WideString::npos) return WideString::npos;
      const size_t lineStart = out.rfind(u'\n', at);
      return at - (lineStart == WideString::npos ? 0 : lineStart + 1);
    };
    EXPECT_NE(columnOf(u" AS aa"), WideString::npos);
    EXPECT_EQ(columnOf(u" AS aa"), columnOf(u" AS b,"));
    EXPECT_NE(columnOf(u" NUMBER"), WideString::npos);
    EXPECT_EQ(columnOf(u" NUMBER"), columnOf(u" DATE,"));
    EXPECT_EQ(columnOf(u" NUMBER"), columnOf(u" DATE", true));
  }
}

// A condition's operands are laid out from the operator before them: those
// of a few tokens inside a line are claimed and measured in one read, which
// must wrap what does not fit, step over dotted names, and leave a range
// that a comment's line break splits to the full passes.
TEST_F(PrettyPrintTest, OperandsInsideALineWrapAndKeepTheirLines) {
  const WideString script =
      u"SELECT a FROM t WHERE e.deptno = d.deptno AND e.sal + e.comm > 100;\n"
      u"SELECT a FROM t WHERE x = 1 AND longer_name_here + another_name > 12345;\n"
      u"SELECT a FROM t WHERE x = 1 AND b /* note\n */ + c > 2;\n";
  const struct {
    int32_t Width;
    const char16_t* Output;
  } cases[] = {
      {20,
       u"SELECT a\r\nFROM   t\r\nWHERE  e.deptno =\r\n       d.deptno\r\n"
       u"       AND e.sal + e.comm\r\n           > 100;\r\n\r\n"
       u"SELECT a\r\nFROM   t\r\nWHERE  x = 1\r\n       AND\r\n       longer_name_here\r\n"
       u"       +\r\n           another_name\r\n           > 12345;\r\n\r\n"
       u"SELECT a\r\nFROM   t\r\nWHERE  x = 1\r\n       AND b /* note\n */ + c\r\n> 2;\r\n"},
      {999,
       u"SELECT a\r\nFROM   t\r\nWHERE  e.deptno = d.deptno\r\n"
       u"       AND e.sal + e.comm > 100;\r\n\r\n"
       u"SELECT a\r\nFROM   t\r\nWHERE  x = 1\r\n"
       u"       AND longer_name_here + another_name > 12345;\r\n\r\n"
       u"SELECT a\r\nFROM   t\r\nWHERE  x = 1\r\n       AND b /* note\n */ + c > 2;\r\n"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Width);
    FmtOpt()->MaxLineWidth = k.Width;
    EXPECT_EQ(WideToUtf8(Run(ofSql, script)), WideToUtf8(k.Output));
    EXPECT_EQ(c.GetErrorCount(), 0) << WideToUtf8(c.GetErrorMessages());
  }
}

TEST_F(PrettyPrintTest, TokensTheLayoutBringsTogetherAreNotReadAsOne) {
  struct Case {
    const char16_t* script;
    const char16_t* expected;  // part of the output
  };
  const Case cases[] = {
      // Joined, the two minus signs would open a line comment.
      {u"select - -c, 1 from t", u"- -c"},
      {u"select 1 - -1, 2 from dual", u"- -1"},
      {u"select a from t where x = - - 1 and y = 2", u"- -1"},
      // Tokens that stood together in the input stay together.
      {u"select -c, 1 from t", u"-c"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.script));
    const WideString once = Run(ofSql, k.script);
    EXPECT_NE(once.find(k.expected), WideString::npos) << WideToUtf8(once);
    EXPECT_EQ(once.find(u"--"), WideString::npos) << WideToUtf8(once);
    for (int32_t e = 1; e <= c.GetErrorCount(); ++e) {
      EXPECT_NE(c.SyntaxError(e).ErrorType, kSyntaxErrorOutputCheck)
          << WideToUtf8(c.SyntaxError(e).Hint);
    }
    EXPECT_EQ(Run(ofSql, once), once);
  }
}

TEST_F(PrettyPrintTest, WordsTheGrammarTakesAsKeywordsAreWrittenInKeywordCase) {
  struct Case {
    const char16_t* script;
    std::vector<const char16_t*> expected;  // parts of the output
  };
  const Case cases[] = {
      {u"select sum(x) over (partition by a order by b rows between unbounded "
       u"preceding and current row) s, first_value(y ignore nulls) over "
       u"(order by y) f, listagg(n, ',') within group (order by n) g, nulls "
       u"from t inner join u on t.a = u.a left outer join v on v.b = t.b "
       u"cross join w natural join z order by a desc nulls last",
       {u"OVER (PARTITION BY a", u"ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW",
        u"IGNORE NULLS", u"WITHIN GROUP", u"INNER JOIN u", u"LEFT OUTER JOIN v", u"CROSS JOIN w",
        u"NATURAL JOIN z", u"DESC NULLS LAST",
        // The same word read as a name stays a name.
        u"nulls\r\n"}},
      {u"select sample, seed, left from t partition (p) sample block (10) seed (3) x",
       {u"SAMPLE BLOCK (10) SEED (3) x", u"sample,\r\n       seed,\r\n       left\r\n"}},
      {u"select a from t subpartition (p) sample (5)", {u"SUBPARTITION (p) SAMPLE (5)"}},
      {u"select type, body from t where type = 1", {u"type,\r\n       body", u"type = 1"}},
      {u"select a from t versions between timestamp d and e", {u"VERSIONS BETWEEN TIMESTAMP d AND e"}},
      {u"select timestamp from t as of timestamp d", {u"AS OF TIMESTAMP d", u"SELECT timestamp\r\n"}},
      {u"select max(sal) keep (dense_rank first order by hiredate) k, "
       u"min(sal) keep (dense_rank last order by hiredate) first from emp",
       {u"KEEP (DENSE_RANK FIRST ORDER BY", u"KEEP (DENSE_RANK LAST ORDER BY", u" first\r\nFROM"}},
      {u"select a, count(*) from t group by rollup(a, b), cube(c), grouping sets((a), ())",
       {u"ROLLUP( a, b )", u"CUBE( c )", u"GROUPING SETS( ( a ), ( ) )"}},
      {u"select connect_by_root ename r from emp connect by prior empno = mgr",
       {u"CONNECT_BY_ROOT ename r"}},
      {u"select a from t for update wait 5", {u"WAIT 5"}},
      {u"select d at time zone 'UTC', e at local, i day to second, j year to month, "
       u"interval '1' year to month, interval '2' day(3) to second, timestamp '2020-01-01 "
       u"00:00:00', "
       u"extract(year from d), trim(leading 'x' from y) from t",
       {u"AT TIME ZONE 'UTC'", u"AT LOCAL", u"i DAY TO SECOND", u"j YEAR TO MONTH",
        u"INTERVAL '1' YEAR TO MONTH", u"INTERVAL '2' DAY(3) TO SECOND",
        u"TIMESTAMP '2020-01-01 00:00:00'", u"(YEAR FROM d)", u"(LEADING 'x' FROM y)"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.script));
    const WideString out = Run(ofSql, k.script);
    for (const char16_t* part : k.expected) {
      EXPECT_NE(out.find(part), WideString::npos) << WideToUtf8(part) << "\n" << WideToUtf8(out);
    }
  }
}

TEST_F(PrettyPrintTest, SqlPlusCommandsKeepTheirBlanksAndLineBreaks) {
  c.DetectSqlPlusCmds = 1;
  const WideString out = Run(ofSql,
                             u"column ename format a10 -\r\n"
                             u"   heading 'Name'\r\n"
                             u"prompt hello    there\r\n"
                             u"select ename from emp;\r\n");
  // The trailing hyphen still ends its line, and PROMPT prints what it says.
  EXPECT_NE(out.find(u"format a10 -\r\n   heading 'Name'\r\n"), WideString::npos)
      << WideToUtf8(out);
  EXPECT_NE(out.find(u"hello    there\r\n"), WideString::npos) << WideToUtf8(out);
  EXPECT_NE(out.find(u"SELECT ename"), WideString::npos) << WideToUtf8(out);
  EXPECT_EQ(Run(ofSql, out), out);
}

TEST_F(PrettyPrintTest, OneLineOutputPassesTheCheckWithLineComments) {
  FmtOpt()->SetOneLineMode(1);
  struct Case {
    const char16_t* script;
    const char16_t* folded;
  };
  // A comment that holds the end of a block comment does not end the block.
  const Case cases[] = {{u"select a, -- c\r\n b from t", u"/* -- c */ b"},
                        {u"select a, -- c */ d\r\n b from t", u"/* -- c * / d */ b"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.script));
    const WideString out = Run(ofSql, k.script);
    EXPECT_NE(out.find(k.folded), WideString::npos) << WideToUtf8(out);
    for (int32_t e = 1; e <= c.GetErrorCount(); ++e) {
      EXPECT_NE(c.SyntaxError(e).ErrorType, kSyntaxErrorOutputCheck)
          << WideToUtf8(c.SyntaxError(e).Hint);
    }
  }
}

TEST_F(PrettyPrintTest, OutputCheckCasesAndOptions) {
  c.SqlText.SetText(u"select a from t;");
  WideString message;
  c.DoPrettyPrint(ofSql);
  EXPECT_EQ(c.VerifyFormattedSql(message), 0);

  // A keyword the output lost, and a token the output added.
  c.FormattedSqlText.SetText(u"SELECT a t;");
  EXPECT_EQ(c.VerifyFormattedSql(message), -1);
  // The input token as written: the print before did not change it.
  EXPECT_EQ(message, u"(1,10)from");
  c.FormattedSqlText.SetText(u"select\r\n  a from t; x");
  EXPECT_EQ(c.VerifyFormattedSql(message), -1);
  EXPECT_EQ(message, u"(2,13)x");
  c.FormattedSqlText.Clear();
  EXPECT_EQ(c.VerifyFormattedSql(message), -1);
  EXPECT_EQ(message, u"formatted sql text is empty");

  // Words in any case and blanks anywhere in a comment, but a literal, a
  // quoted name and a comment's letters as written.
  c.SqlText.SetText(u"select \"Ab\", 'Cd' from t -- Note\r\n  /* x\r\n  y */;");
  c.DoPrettyPrint(ofSql);
  const struct {
    const char16_t* output;
    const char16_t* message;  // nil: the output passes
  } outputs[] = {
      {u"SELECT \"Ab\", 'Cd' FROM T -- Note\r\n/* x\r\ny */;", nullptr},
      {u"select \"AB\", 'Cd' from t -- Note\r\n/* x\r\n  y */;", u"(1,8)\"Ab\""},
      {u"select \"Ab\", 'cd' from t -- Note\r\n/* x\r\n  y */;", u"(1,14)'Cd'"},
      {u"select \"Ab\", 'Cd' from t -- note\r\n/* x\r\n  y */;", u"(1,26)-- Note"},
  };
  for (const auto& k : outputs) {
    SCOPED_TRACE(WideToUtf8(k.output));
    c.FormattedSqlText.SetText(k.output);
    EXPECT_EQ(c.VerifyFormattedSql(message), k.message == nullptr ? 0 : -1);
    if (k.message != nullptr) {
      EXPECT_EQ(message, k.message);
    }
  }

  FmtOpt()->SortDeclareVars = 1;
  EXPECT_EQ(c.VerifyFormattedSql(message), 0);
  FmtOpt()->SortDeclareVars = 0;
  c.SqlText.SetText(u"   ");
  EXPECT_EQ(c.VerifyFormattedSql(message), 0);
}

// The output is compared as it is read, and what was read goes as reading
// moves on: a long output is checked to its end, with the command lines and
// "/" lines far into it read as the tokenizer reads them, and a difference
// there names its own position.
TEST_F(PrettyPrintTest, OutputCheckReadsALongOutputToItsEnd) {
  WideString script;
  for (int i = 0; i < 300; ++i) {
    script += u"select a from t inner join u on t.id = u.id where not x = 1;\r\n";
  }
  script += u"begin null; end;\r\n/\r\nprompt done -\r\n  still\r\nselect b from t;\r\n";
  c.SqlText.SetText(script);
  c.DoPrettyPrint(ofSql);
  for (int32_t k = 1; k <= c.GetErrorCount(); ++k) {
    EXPECT_NE(c.SyntaxError(k).ErrorType, kSyntaxErrorOutputCheck) << WideToUtf8(c.GetErrorMessages());
  }
  const WideString output = c.FormattedSqlText.Text();
  WideString message;
  EXPECT_EQ(c.VerifyFormattedSql(message), 0) << WideToUtf8(message);

  int32_t lines = 0;
  for (size_t at = output.find(u'\n'); at != WideString::npos; at = output.find(u'\n', at + 1)) {
    ++lines;
  }
  WideString changed = output;
  changed.replace(changed.rfind(u" b"), 2, u" c");
  // The input's last token, after every other has read back.
  WideString cut = output;
  cut.erase(cut.rfind(u';'), 1);
  const struct {
    WideString output;
    WideString message;
  } cases[] = {
      {output + u"x", u"(" + Utf8ToWide(std::to_string(lines + 1)) + u",1)x"},
      {changed, u"(305,8)b"},
      {cut, u"(305,16);"},
  };
  for (const auto& k : cases) {
    c.FormattedSqlText.SetText(k.output);
    EXPECT_EQ(c.VerifyFormattedSql(message), -1);
    EXPECT_EQ(message, k.message);
  }
}

// Reading lets go of its tokens only where the tokenizer looks no further
// back: a "/" that starts a line is known by the line break before it, and
// the command line after it would otherwise be read as a string. Each output
// below has one more blank than the one before, so that some reading reaches
// any count of tokens right at that line break.
TEST_F(PrettyPrintTest, OutputCheckReadsSlashLinesAtAnyTokenCount) {
  WideString script;
  for (int i = 0; i < 30; ++i) script += u"select a,a,a,a,a,a,a,a,a,a from t;\r\n";
  script += u"select a from t\r\n/\r\nprompt it's done\r\n";
  c.SqlText.SetText(script);
  c.Parse();
  WideString message;
  WideString output = script;
  for (int k = 0; k < 270; ++k) {
    output.replace(output.find(u",a"), 2, u", a");
    c.FormattedSqlText.SetText(output);
    ASSERT_EQ(c.VerifyFormattedSql(message), 0) << k << ": " << WideToUtf8(message);
  }
}

// A "/" alone at a line start ends a block and lets a SQL*Plus command start
// the next line, in whose command mode a quote opens no string: the check
// follows that as the tokenizer does, by the line breaks and blanks before
// the "/" (a blank right before it makes it an operator) and the "-" that
// carries a command over its line break.
TEST_F(PrettyPrintTest, OutputCheckFollowsCommandLines) {
  c.DetectSqlPlusCmds = 1;
  c.SqlText.SetText(u"select a from t\r\n/\r\nprompt it's -\r\ndone's\r\nselect b from t;\r\n");
  c.Parse();
  ExpectCheckResults(
      {
          {u"select a from t\r\n/\r\nprompt it's -\r\ndone's\r\nselect b from t;\r\n", nullptr},
          {u"select a from t\r\n\r\n/\r\nprompt it's -\r\ndone's\r\nselect b from t;", nullptr},
          {u"select a from t\r\n\t/\r\nprompt it's -\r\ndone's\r\nselect b from t;", nullptr},
          {u"select a from t\r\n  /\r\nprompt it's -\r\ndone's\r\nselect b from t;", u"(3,10)"},
          {u"select a from t /\r\nprompt it's -\r\ndone's\r\nselect b from t;", u"(3,10)"},
          {u"select a from t\r\n/\r\nprompt it's\r\n-\r\ndone's\r\nselect b from t;", u"(3,10)"},
          {u"select a from t\r\n/\r\n/* c */ prompt it's -\r\ndone's\r\nselect b from t;",
           u"(3,1)"},
      },
      /*PositionOnly=*/true);
}

// Inside a PL/SQL unit no line is a command, up to the "/" or "." alone on
// a line that ends it: a literal opening on a line that starts with a
// command word runs on over the line end, in the output as in the input.
TEST_F(PrettyPrintTest, OutputCheckReadsNoCommandInsideAUnit) {
  c.DetectSqlPlusCmds = 1;
  c.SqlText.SetText(
      u"begin\r\n  x := 1;\r\n  c := 'it''s\r\n/\r\ndone';\r\nend;\r\n.\r\nprompt it's done\r\n"
      u"select b from t;\r\n");
  c.Parse();
  ExpectCheckResults(
      {
          {u"begin\r\n  x := 1;\r\n  c := 'it''s\r\n/\r\ndone';\r\nend;\r\n.\r\n"
           u"prompt it's done\r\nselect b from t;\r\n",
           nullptr},
          {u"BEGIN\r\n  X := 1;\r\n\r\n  C := 'it''s\r\n/\r\ndone';\r\nEND;\r\n  .\r\n"
           u"prompt it's done\r\nselect b from t;",
           nullptr},
          // Not alone on its line, the "." ends nothing: the quote opens a
          // literal.
          {u"begin\r\n  x := 1;\r\n  c := 'it''s\r\n/\r\ndone';\r\nend; .\r\n"
           u"prompt it's done\r\nselect b from t;\r\n",
           u"(8,10)"},
      },
      /*PositionOnly=*/true);
}

// A comment or a run of operator characters ("@" starts a command) is read
// by the lexer from its start, after the blanks and line breaks before it,
// which decide as anywhere else whether a command starts at it or after it.
TEST_F(PrettyPrintTest, OutputCheckFollowsCommandLinesAroundLexedTokens) {
  c.DetectSqlPlusCmds = 1;
  c.SqlText.SetText(
      u"select a from t;\r\n@run it's\r\nselect b from t\r\n/\r\n/* c */\r\nprompt it's done\r\n");
  c.Parse();
  ExpectCheckResults(
      {
          {u"select a from t;\r\n@run it's\r\nselect b from t\r\n/\r\n/* c */\r\nprompt it's "
           u"done\r\n",
           nullptr},
          {u"select a from t;\r\n\r\n@run it's\r\nselect b from t\r\n/\r\n"
           u"  \r\n\t/* c */\r\nprompt it's done",
           nullptr},
          {u"select a from t;\r\n@run it's\r\nselect b from t\r\n/\r\n/* c */ prompt it's done\r\n",
           nullptr},
          {u"select a from t; @run it's\r\nselect b from t\r\n/\r\n/* c */\r\nprompt it's done\r\n",
           u"(2,8)"},
          {u"select a from t;\r\n@run it's\r\nselect b from t /\r\n/* c */\r\nprompt it's done\r\n",
           u"(6,10)"},
          {u"select a from t;\r\n  @run it's\r\nselect b from t\r\n/\r\n/* c */\r\nprompt it's "
           u"done\r\n",
           nullptr},
      },
      /*PositionOnly=*/true);
}

// A token is compared by the text the tokenizer gives it, which is not
// always the text scanned: a quoted bind variable broken over lines reads as
// its name without the line break.
TEST_F(PrettyPrintTest, OutputCheckComparesTheTextTheTokenizerGives) {
  c.SqlText.SetText(u"select :\"ab\", a from t;");
  c.Parse();
  ExpectCheckResults({
      {u"select :\"a\r\nb\", a from t;", nullptr},
      {u"select :\"a\r\nb\", b from t;", u"(1,15)a"},
      {u"select :\"a\r\nc\", a from t;", u"(1,8):\"ab\""},
  });
}

// Most output tokens are read from the text in place and the rest (strings,
// comments, operator runs, bind variables) by the lexer from where they
// start: a difference is found on either side of each hand-over, and a
// token run into the next or split in two is one.
TEST_F(PrettyPrintTest, OutputCheckFindsDifferencesBesideWhatTheLexerReads) {
  c.SqlText.SetText(u"select 'a' || b, c<>d, 1.5 from t /* x */ where e = :f;");
  c.Parse();
  ExpectCheckResults({
      {u"SELECT 'a' || B,\r\n  c <> d,\r\n  1.5\r\nFROM t /* x */\r\nWHERE e = :F;", nullptr},
      {u"select 'a' || c, c<>d, 1.5 from t /* x */ where e = :f;", u"(1,15)b"},
      {u"select 'a' | | b, c<>d, 1.5 from t /* x */ where e = :f;", u"(1,12)||"},
      {u"select 'a' || b, c<=d, 1.5 from t /* x */ where e = :f;", u"(1,19)<>"},
      {u"select 'a' || b, c<>d, 1.6 from t /* x */ where e = :f;", u"(1,24)1.5"},
      {u"select 'a' || b, c<>d, 1.5 fromt /* x */ where e = :f;", u"(1,28)from"},
      {u"select 'a' || b, c<>d, 1.5 from t /* x */ while e = :f;", u"(1,43)where"},
      {u"select 'a' || b, c<>d, 1.5 from t /* x */where f = :f;", u"(1,49)e"},
      {u"select 'a' || b, c<>d, 1.5 from t /* x */ where e = :f; g", u"(1,57)g"},
  });
}

// A token of the output is compared whole: one that runs on past the input
// token's text, or stops short of it, is a difference, also where the scan
// in place would take the shorter one alone; indentation, blank lines and a
// keyword's case are not.
TEST_F(PrettyPrintTest, OutputCheckTellsATokenFromALongerOne) {
  c.SqlText.SetText(u"select a, 1, b - c, d < e, \"Q\", 'x' from t;");
  c.Parse();
  ExpectCheckResults({
      {u"SELECT a,\r\n       1,\r\n       b - c,\r\n       d < e,\r\n       \"Q\",\r\n"
       u"       'x'\r\nFROM   t;",
       nullptr},
      {u"select\ta ,\r\n\r\n 1,b-c,d<e,\"Q\",'x'from t ;", nullptr},
      {u"select ab, 1, b - c, d < e, \"Q\", 'x' from t;", u"(1,8)a"},
      {u"select a, 1.5, b - c, d < e, \"Q\", 'x' from t;", u"(1,11)1"},
      {u"select a, 1, b -- c, d < e, \"Q\", 'x' from t;", u"(1,16)-"},
      {u"select a, 1, b - c, d <= e, \"Q\", 'x' from t;", u"(1,23)<"},
      {u"select a, 1, b - c, d < e, \"q\", 'x' from t;", u"(1,28)\"Q\""},
      {u"select a, 1, b - c, d < e, \"Q\", 'x\r\n' from t;", u"(1,33)'x'"},
      {u"select a, 1, b - c, d < e, \"Q\", 'x' fro m t;", u"(1,37)from"},
      {u"select a, 1, b - c, d < e, \"Q\", 'x' from t", u"(1,43);"},
      {u"select a, 1, b - c, d < e, \"Q\", 'x' from t;x", u"(1,44)x"},
      {u"select a, 1, b - c, d < e, \"Q\", 'x' from t;    \r\n    x", u"(2,5)x"},
  });
  // Two input tokens run together read as one, though the first is the
  // start of it and the rest the second.
  c.SqlText.SetText(u"select a b, 1 5 from t;");
  c.Parse();
  ExpectCheckResults({
      {u"select a b, 1 5 from t;", nullptr},
      {u"select ab, 1 5 from t;", u"(1,8)a"},
      {u"select a b, 15 from t;", u"(1,13)1"},
  });
}

// A name or a string the input's lexer read as a whole is taken from the
// output without a scan where the character after it ends it: any that
// would run it on, or make another token of it, is still a difference.
TEST_F(PrettyPrintTest, OutputCheckEndsANameOrStringAsTheScanWould) {
  c.SqlText.SetText(u"select a, bc, 'x', n from t;");
  c.Parse();
  ExpectCheckResults({
      {u"SELECT A,BC,'x',N\r\nFROM T;", nullptr},
      {u"select a$, bc, 'x', n from t;", u"(1,8)a"},
      {u"select a#, bc, 'x', n from t;", u"(1,8)a"},
      {u"select a1, bc, 'x', n from t;", u"(1,8)a"},
      {u"select a_, bc, 'x', n from t;", u"(1,8)a"},
      {u"select a\u00e9, bc, 'x', n from t;", u"(1,8)a"},
      {u"select a\u0100, bc, 'x', n from t;", u"(1,8)a"},
      {u"select a, bcd, 'x', n from t;", u"(1,11)bc"},
      {u"select a, b, 'x', n from t;", u"(1,11)bc"},
      {u"select a, bc, 'x'', n from t;", u"(1,15)'x'"},
      {u"select a, bc, 'x', n'y' from t;", u"(1,20)n"},
      {u"select a, bc, 'x', n from t", u"(1,28);"},
  });
}

// The output is read as the input was: the options that edit the script's
// lines as they are read edit the output's lines before the check compares.
TEST_F(PrettyPrintTest, OutputCheckReadsTheOutputAsTheInputWasRead) {
  const struct {
    bool join;
    bool trim;
    const char16_t* output;
    const char16_t* message;  // nil: the output passes
  } cases[] = {
      {false, false, u"select a\r\nfrom t;", nullptr},
      // Joined lines run the word that ends a line into the next line's.
      {true, false, u"select a\r\nfrom t;", u"(1,8)a"},
      // A quote character at either end of a line goes with the blanks.
      {false, true, u"\"select a\r\n  from t;\"", nullptr},
      {false, false, u"\"select a\r\n  from t;\"", u"(1,1)select"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.output));
    FmtOpt()->JoinInputLines = k.join ? 1 : 0;
    FmtOpt()->TrimInputQuoteChar = k.trim ? 1 : 0;
    c.SqlText.SetText(u"select a from t;");
    c.Parse();
    c.FormattedSqlText.SetText(k.output);
    WideString message;
    EXPECT_EQ(c.VerifyFormattedSql(message), k.message == nullptr ? 0 : -1);
    if (k.message != nullptr) {
      EXPECT_EQ(message, k.message);
    }
  }
}

TEST_F(PrettyPrintTest, LineNumbers) {
  FmtOpt()->SetShowLineNumber(1);
  // Each parsed query on two lines, with no blank line between them.
  FmtOpt()->BlankLineAfterStatement = 0;
  WideString four;
  for (int i = 0; i < 4; ++i) four += u"select 1 from dual;\r\n";
  TTntStringList lines = Lines(Run(ofSql, four));
  ASSERT_EQ(lines.Count(), 8);
  EXPECT_EQ(lines[0], u"1  SELECT 1");
  EXPECT_EQ(lines[7], u"8  FROM   dual;");

  lines = Lines(Run(ofSql, four + u"select 2 from dual;"));
  ASSERT_EQ(lines.Count(), 10);
  EXPECT_EQ(lines[0], u"01  SELECT 1");
  EXPECT_EQ(lines[8], u"09  SELECT 2");
  EXPECT_EQ(lines[9], u"10  FROM   dual;");
  FmtOpt()->LineNumberFromZero = 1;
  lines = Lines(Run(ofSql, four + u"select 2 from dual;"));
  EXPECT_EQ(lines[0], u"00  SELECT 1");
  EXPECT_EQ(lines[9], u"09  FROM   dual;");
  for (int32_t k = 1; k <= c.GetErrorCount(); ++k) {
    EXPECT_NE(c.SyntaxError(k).ErrorType, kSyntaxErrorOutputCheck);
  }
  FmtOpt()->LineNumberFromZero = 0;

  // HTML: the first line at its start, every later one after its break tag;
  // the frame carries no number.
  // (A statement the grammar does not take keeps its two lines.)
  lines = Lines(Run(ofhtml, u"delete 1\r\nfrom dual;"));
  ASSERT_EQ(lines.Count(), 5);  // the script's last line break is a line of its own
  EXPECT_EQ(lines[4], u"</span></div>");
  EXPECT_TRUE(lines[0].starts_with(u"<div>"));
  EXPECT_TRUE(lines[1].starts_with(u"<span style=\"color:")) << WideToUtf8(lines[1]);
  EXPECT_NE(lines[1].find(u">1</span>&nbsp;&nbsp;"), WideString::npos) << WideToUtf8(lines[1]);
  EXPECT_TRUE(lines[2].starts_with(u"<br/><span")) << WideToUtf8(lines[2]);
  EXPECT_NE(lines[2].find(u">2</span>"), WideString::npos);

  // RTF: the header lines carry none; the first content line gets 1.
  lines = Lines(Run(ofrtf, u"delete 1\r\nfrom dual;"));
  ASSERT_EQ(lines.Count(), 4);
  EXPECT_TRUE(lines[3].starts_with(u"\\line \\plain \\f0\\fs20\\cf2 3")) << WideToUtf8(lines[3]);
  EXPECT_EQ(lines[0].find(u"\\cf2 1"), WideString::npos);
  EXPECT_TRUE(lines[1].starts_with(WideString(kRtfParagraphMarker) + u"\\plain \\f0\\fs20\\cf2 1"))
      << WideToUtf8(lines[1]);
  EXPECT_TRUE(lines[2].starts_with(u"\\line \\plain \\f0\\fs20\\cf2 2")) << WideToUtf8(lines[2]);
}

TEST_F(PrettyPrintTest, FormattingTheOutputAgainGivesTheSameText) {
  const WideString scripts[] = {
      kScript,
      u"select 1 from dual",
      u"  /* lead\r\n     comment */\r\nselect a,\r\n       b\r\n  from t;\r\n\r\n\r\nexit\r\n",
      u"select 1 from dual; select 2 from dual;",
      u"select a from t;\r\n\r\n\r\nselect b from u; -- two\r\n/* three */\r\nselect c from v;\r\n",
      u"update t set a = 1; select 1 from dual;\r\ndelete from t\r\n  where x = 1;\r\n\r\nselect 2 from dual delete from u;",
      u"select a from t where;   \r\n\r\nselect b from u;  select c from v where ;",
      u"begin\r\n  -- begin_no_format\r\n  x :=   1;\r\n  -- end_no_format\r\nend;\r\n/\r\n",
      u"select 'a\\b' \"q\"\"x\", q'[$y]' from t where c <> 'x''y'; -- tail\r\n",
  };
  for (TOutputFormat format : {ofSql, oftxtmodifycase}) {
    for (const WideString& script : scripts) {
      SCOPED_TRACE(WideToUtf8(script));
      const WideString once = Run(format, script);
      const WideString twice = Run(format, once);
      EXPECT_EQ(twice, once);
      EXPECT_TRUE(SameTextIgnoringBlanks(once, script, true)) << WideToUtf8(once);
      // No line ends in blanks the input did not end it in.
      EXPECT_LE(Occurrences(once + u"\r\n", u" \r\n"), Occurrences(script + u"\r\n", u" \r\n"))
          << WideToUtf8(once);
    }
  }
}

// The output's lines are split at every line break of its text, also at
// those the render does not write from the spacing: in a comment, a string
// or a quoted name, lone CRs and LFs among them, in statements written as the
// input holds them, and in a script without statements.
TEST_F(PrettyPrintTest, TheOutputsLinesAreThoseOfItsText) {
  struct Case {
    TDbVendor vendor;
    WideString script;
  };
  const Case cases[] = {
      {DbVOracle, u"select a /* one\r\n   two */ from t;\r\nselect b from u;"},
      {DbVOracle, u"select 'x\r\ny', 'p\tq' from t;"},
      {DbVOracle, u"select 'x\ny' from t; select 1 from dual;"},
      {DbVOracle, u"select 1 /* a\rb */ from dual;"},
      {DbVOracle, u"select \"a\nb\" from t;"},
      {DbVOracle, u"update emp set sal = 1 order by 1;\r\n/* c\nd */\r\nselect 2 from dual;"},
      {DbVOracle, u"-- only\r\n/* a\nb */"},
      {DbVOracle, u"select a\r\n  from t -- tail\r"},
      // Written before the statement's words, which alone hold no break.
      {DbVOracle, u"/* a\nb */ select a from t;\r\nselect b from u;"},
      // Control units outside any literal, where the lexer makes of them
      // what it can.
      {DbVOracle, u"select a\v, b\f\x01 from t;\r\nselect\x0b c from u;"},
      // A name or a bind variable may hold a break of its own: an unclosed
      // backquoted name runs on to the script's end, a quoted bind variable
      // holds what it quotes.
      {DbVMysql, u"select a, b from t where c = `d\r\n"},
      {DbVOracle, u"select :\"a\r\nb\", c from t;\r\nselect 1 from dual;"},
  };
  for (TOutputFormat format : {ofSql, oftxtmodifycase, ofhtml, ofjava}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(WideToUtf8(k.script) + " " + std::to_string(format));
      TZelkorSqlParser component(k.vendor);
      component.SqlText.SetText(k.script);
      component.DoPrettyPrint(format);
      const WideString text = component.FormattedSqlText.Text();
      // The output breaks its lines by CR LF; a string's or a comment's
      // lone LF or CR stays inside its line.
      std::vector<WideString> want;
      size_t start = 0;
      for (size_t at = text.find(LineBreak); at != WideString::npos;
           at = text.find(LineBreak, start)) {
        want.push_back(text.substr(start, at - start));
        start = at + LineBreak.size();
      }
      if (start < text.size()) want.push_back(text.substr(start));
      ASSERT_EQ(component.FormattedSqlText.Count(), static_cast<int32_t>(want.size()));
      for (int32_t i = 0; i < component.FormattedSqlText.Count(); ++i) {
        EXPECT_EQ(component.FormattedSqlText[i], want[static_cast<size_t>(i)]) << i;
      }
    }
  }
}

TEST_F(PrettyPrintTest, AQueryInParenthesesAfterAWithClauseIsLaidOutFromItsParenthesis) {
  struct Case {
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {"WITH p AS (SELECT 1 AS a FROM dual) (SELECT r.a, r.b AS f FROM t r WHERE r.a <= 3);",
       "WITH p\r\n     AS (SELECT 1 AS a\r\n         FROM   dual)\r\n(SELECT r.a,\r\n        r.b AS f\r\n"
       " FROM   t r\r\n WHERE  r.a <= 3);\r\n"},
      {"WITH p AS (SELECT 1 a FROM dual) ((SELECT r.a FROM t r));",
       "WITH p\r\n     AS (SELECT 1 a\r\n         FROM   dual)\r\n((SELECT r.a\r\n  FROM   t r));\r\n"},
      // Derived tables inside follow the body, whatever the WITH clause's width.
      {"WITH params AS (SELECT 10 AS deptno FROM dual) (SELECT x.a AS a FROM (SELECT a AS a FROM t) x);",
       "WITH params\r\n     AS (SELECT 10 AS deptno\r\n         FROM   dual)\r\n(SELECT x.a AS a\r\n"
       " FROM   (SELECT a AS a\r\n         FROM   t) x);\r\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.input);
    const WideString once = Run(ofSql, Utf8ToWide(k.input));
    EXPECT_EQ(WideToUtf8(once), k.expected);
    EXPECT_EQ(c.GetErrorCount(), 0) << WideToUtf8(c.GetErrorMessages());
    EXPECT_EQ(Run(ofSql, once), once);
  }
}

TEST_F(PrettyPrintTest, AnInsertsQueryStartsALineOfItsOwn) {
  // On the query's first line its later lines stand under; put after the
  // column list they stood far left of it.
  const char* input = "INSERT INTO t (a, b) SELECT a, b FROM u WHERE u.c > 0;";
  EXPECT_EQ(WideToUtf8(Run(ofSql, Utf8ToWide(input))),
            "INSERT INTO t\r\n            (a,\r\n             b)\r\nSELECT a,\r\n       b\r\n"
            "FROM   u\r\nWHERE  u.c > 0;\r\n");
  FmtOpt()->InsertSubqueryInNewLine = 1;
  EXPECT_EQ(WideToUtf8(Run(ofSql, Utf8ToWide(input))),
            "INSERT INTO t\r\n            (a,\r\n             b)\r\n  SELECT a,\r\n         b\r\n"
            "  FROM   u\r\n  WHERE  u.c > 0;\r\n");
}

TEST_F(PrettyPrintTest, WrappedLinesFormatTheSameAgain) {
  // Lines cut inside parentheses, and the alias column after them.
  FmtOpt()->MaxLineWidth = 40;
  const WideString scripts[] = {
      u"SELECT LISTAGG(n, ',') WITHIN GROUP (ORDER BY n) AS lst, a AS b FROM t;",
      u"SELECT MAX(sal) KEEP (DENSE_RANK LAST ORDER BY d) AS m, FIRST_VALUE(x IGNORE NULLS) "
      u"OVER (ORDER BY y) AS f FROM t;",
  };
  for (const WideString& script : scripts) {
    SCOPED_TRACE(WideToUtf8(script));
    const WideString once = Run(ofSql, script);
    EXPECT_EQ(WideToUtf8(Run(ofSql, once)), WideToUtf8(once));
  }
}

// A word that cannot fit stands at the indent of the line it comes from and
// overflows there, with what is written against it; the lines after it keep
// their indent. A line is broken inside a word only where the text read
// again has no blank either, so the output formats the same again.
TEST_F(PrettyPrintTest, AWordThatCannotFitKeepsTheIndentOfItsLevel) {
  struct Case {
    int32_t width;
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {40,
       "BEGIN IF a THEN pkg.p(aaaaaaaaaaaa, abcdefghij_abcdefghij_abcdefghij_abcdefghij_x); "
       "END IF; x := 1; END;\n/\n",
       "BEGIN\r\n"
       "    IF a THEN\r\n"
       "      pkg.P(aaaaaaaaaaaa,\r\n"
       "      abcdefghij_abcdefghij_abcdefghij_abcdefghij_x);\r\n"
       "    END IF;\r\n"
       "\r\n"
       "    x := 1;\r\n"
       "END;\r\n"
       "\r\n"
       "/\r\n"},
      // The break between c_emp% and ROWCOUNT read back as a blank.
      {42,
       "BEGIN FOR r IN c_emp LOOP dbms_output.put_line(r.employee_id||' '||c_emp%ROWCOUNT); "
       "END LOOP; END;\n/\n",
       "BEGIN\r\n"
       "    FOR r IN c_emp LOOP\r\n"
       "        dbms_output.Put_line(r.employee_id\r\n"
       "                             ||' '\r\n"
       "                             ||c_emp%ROWCOUNT\r\n"
       "                             );\r\n"
       "    END LOOP;\r\n"
       "END;\r\n"
       "\r\n"
       "/\r\n"},
      // So did the one between VARCHAR2 and its parenthesis.
      {20,
       "declare\n  v_count number := 0;\n  v_name  varchar2(30) default 'none';\nbegin\n  null;\n"
       "end;\n/\n",
       "DECLARE\r\n"
       "    v_count NUMBER\r\n"
       "    := 0;\r\n"
       "    v_name\r\n"
       "    VARCHAR2(\r\n"
       "    30) DEFAULT\r\n"
       "    'none';\r\n"
       "BEGIN\r\n"
       "    NULL;\r\n"
       "END;\r\n"
       "\r\n"
       "/\r\n"},
      {40,
       "SELECT a_very_long_column_name_number_one_xxxxxxxx, b, NVL(c, "
       "another_long_column_name_yyyyyyyyyy) AS d FROM a_table_with_a_really_long_name_zzzzzzzzzz "
       "t "
       "WHERE t.b = 1;",
       "SELECT\r\n"
       "  a_very_long_column_name_number_one_xxxxxxxx,\r\n"
       "  b,\r\n"
       "  Nvl(c,\r\n"
       "  another_long_column_name_yyyyyyyyyy)\r\n"
       "  AS\r\n"
       "  d\r\n"
       "FROM\r\n"
       "  a_table_with_a_really_long_name_zzzzzzzzzz\r\n"
       "  t\r\n"
       "WHERE  t.b = 1;\r\n"},
      // A comment moved to a line of its own fills that line: what follows
      // it is measured from its end.
      {20, "delete /*+ full(t) */ from t where a = 1;",
       "DELETE\r\n"
       "/*+ full(t) */ FROM\r\n"
       "t\r\n"
       "WHERE  a = 1;\r\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.input);
    FmtOpt()->MaxLineWidth = k.width;
    const WideString once = Run(ofSql, Utf8ToWide(k.input));
    EXPECT_EQ(WideToUtf8(once), k.expected);
    EXPECT_EQ(c.GetErrorCount(), 0) << WideToUtf8(c.GetErrorMessages());
    EXPECT_EQ(WideToUtf8(Run(ofSql, once)), WideToUtf8(once));
  }
}

TEST_F(PrettyPrintTest, AWrapThatMovesEarlierLinesIsSeenByTheLevelsAbove) {
  // At this width the wraps inside the select list leave lines that are still
  // too long: the passes of the levels around them must break those again.
  FmtOpt()->MaxLineWidth = 20;
  const WideString once =
      Run(ofSql, u"SELECT first_nm, COUNT(*) AS cnt, SUM(total_amt * (1 - discount_pct / 100)) "
                 u"AS net, MAX(UPPER(last_nm)) AS mx FROM tbl_items;");
  // No line moves left of the select list's column.
  EXPECT_EQ(WideToUtf8(once),
            "SELECT first_nm,\r\n       COUNT(*) AS\r\n       cnt,\r\n       SUM(total_amt\r\n"
            "       * ( 1\r\n           -\r\n           discount_pct\r\n           /\r\n"
            "           100\r\n           ))   AS\r\n           net,\r\n       MAX(Upper(\r\n"
            "       last_nm))\r\n                AS\r\n                mx\r\nFROM   tbl_items;\r\n");
  EXPECT_EQ(WideToUtf8(Run(ofSql, once)), WideToUtf8(once));
  EXPECT_EQ(c.GetErrorCount(), 0) << WideToUtf8(c.GetErrorMessages());
}

TEST_F(PrettyPrintTest, OutputFileInOtherCodePagesAndFailedWrites) {
  const auto dir = std::filesystem::temp_directory_path() / "lz_pp_test";
  std::filesystem::create_directories(dir);
  const auto file = dir / "out.sql";
  c.SqlText.SetText(u"delete '\u4E2D\u6587' from dual;");
  c.OutputSqlFilename = Utf8ToWide(file.string());
  c.OutputCodePage = 936;
  const int32_t errors = c.PrettyPrint();
  for (int32_t k = 1; k <= errors; ++k) EXPECT_NE(c.SyntaxError(k).ErrorType, kSyntaxErrorPrettyPrint);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, "DELETE '\xD6\xD0\xCE\xC4' FROM dual;\r\n");

  // A folder cannot be written: the run reports it and keeps the output.
  c.OutputSqlFilename = Utf8ToWide(dir.string());
  const int32_t failed = c.PrettyPrint();
  ASSERT_GT(failed, 0);
  EXPECT_EQ(c.SyntaxError(failed).ErrorType, kSyntaxErrorPrettyPrint);
  EXPECT_EQ(c.FormattedSqlText[0], u"DELETE '\u4E2D\u6587' FROM dual;");
  std::filesystem::remove_all(dir);
}

TEST_F(PrettyPrintTest, AMissingInputGivesNoOutputAndNoNegativeCount) {
  c.SqlFilename = u"/nonexistent/absent.sql";
  EXPECT_EQ(c.DoPrettyPrint(ofSql), 1);
  EXPECT_EQ(c.FormattedSqlText.Count(), 0);
}

}  // namespace pipeline_test
}  // namespace lz

namespace lz {
namespace pipeline_test {

// A statement taken as parsed: its tokens are laid out and written from
// their spacing rather than as the input holds them.
class FormattedStatementTest : public PrettyPrintTest {
 protected:
  WideString Format(WideStringView script, TOutputFormat format) {
    c.SqlText.SetText(script);
    c.Parse();
    for (int32_t i = 0; i < c.GetSqlStatements()->GetCount(); ++i) {
      TCustomSqlStatement* s = c.GetSqlStatements()->GetStatement(i);
      s->ErrorCount = 0;
      s->Parsed = true;
      s->SqlStatementType = sstUnknown;
      EXPECT_FALSE(s->CannotFormat());
    }
    c.PreFormat(format);
    c.RenderStatements(format);
    return c.FormattedSqlText.Text();
  }
};

TEST_F(FormattedStatementTest, SpacingComesFromTheLayout) {
  const WideString script = u"-- lead\r\nselect   a ,b\r\n   from t ;   -- tail\r\n";
  const WideString out = Format(script, ofSql);
  EXPECT_EQ(out, u"-- lead\r\nSELECT a,\r\n       b\r\nFROM   t; -- tail\r\n") << WideToUtf8(out);
  EXPECT_EQ(Format(out, ofSql), out);
  for (int32_t k = 1; k <= c.GetErrorCount(); ++k) {
    EXPECT_NE(c.SyntaxError(k).ErrorType, kSyntaxErrorOutputCheck) << WideToUtf8(c.GetErrorMessages());
  }

  FmtOpt()->RemoveComments = 1;
  const WideString bare = Format(script, ofSql);
  EXPECT_EQ(bare.find(u"--"), WideString::npos) << WideToUtf8(bare);
  EXPECT_TRUE(SameTextIgnoringBlanks(bare, u"select a, b from t;", true)) << WideToUtf8(bare);
  FmtOpt()->RemoveComments = 0;

  // Code formats leave the terminator out.
  const WideString cs = Format(script, ofCsharp);
  EXPECT_NE(cs.find(u"+\"FROM   t -- tail\";"), WideString::npos) << WideToUtf8(cs);
  EXPECT_EQ(cs.find(u";\""), WideString::npos) << WideToUtf8(cs);

  // Formatting the output again changes nothing, and the check passes.
  const WideString scripts[] = {
      kScript,
      u"select a -- one\r\n  -- two\r\n, b /* x\r\n     y */ from t\r\n\r\n\r\nwhere c = 'a\r\nb';",
      u"begin\r\n  -- begin_no_format\r\n  x :=   1;\r\n  -- end_no_format\r\nend;\r\n/\r\n",
  };
  for (const WideString& one : scripts) {
    SCOPED_TRACE(WideToUtf8(one));
    const WideString once = Format(one, ofSql);
    EXPECT_EQ(Format(once, ofSql), once);
    EXPECT_TRUE(SameTextIgnoringBlanks(once, one, true)) << WideToUtf8(once);
    for (int32_t k = 1; k <= c.GetErrorCount(); ++k) {
      EXPECT_NE(c.SyntaxError(k).ErrorType, kSyntaxErrorOutputCheck) << WideToUtf8(c.GetErrorMessages());
    }
  }

  // Keep-layout formats write the input spacing.
  const WideString kept = Format(script, oftxtmodifycase);
  EXPECT_NE(kept.find(u"SELECT   a ,b\r\n   FROM t ;"), WideString::npos) << WideToUtf8(kept);
}

}  // namespace pipeline_test
}  // namespace lz

namespace lz {
namespace pipeline_test {

// Statements written in their input layout take what stands between them
// along: the blanks, comments and blank lines the splitter leaves with the
// statement before, and tokens no statement took at all.
TEST_F(PrettyPrintTest, StatementsInTheirInputLayoutKeepWhatStandsBetweenThem) {
  const WideString script =
      u"-- the report\r\n"
      u"select e.ename\r\n  from emp e;  -- first\r\n"
      u"\r\n"
      u"update emp set sal = )\r\n where ename = 'O''Brien';\r\n"
      u"/* done */\r\n"
      u"delete from bonus where comm < ;\r\n";
  const auto check = [&](const WideString& out, TOutputFormat format) {
    EXPECT_NE(out.find(u"done"), WideString::npos) << WideToUtf8(out);
    EXPECT_NE(out.find(u"first"), WideString::npos) << WideToUtf8(out);
    if (format != ofSql) return;
    EXPECT_TRUE(SameTextIgnoringBlanks(out, script, true)) << WideToUtf8(out);
    EXPECT_EQ(Lines(out).Count(), Lines(script).Count()) << WideToUtf8(out);
    // The blank line after the parsed query, and the lines of the others.
    EXPECT_NE(out.find(u"-- first\r\n\r\nUPDATE emp SET sal = )\r\n WHERE ename = 'O''Brien';\r\n/* done */\r\n"),
              WideString::npos)
        << WideToUtf8(out);
  };
  c.SqlText.SetText(script);
  c.Parse();
  TLzStatementList& statements = *c.GetSqlStatements();
  ASSERT_EQ(statements.GetCount(), 3);
  EXPECT_FALSE(statements.GetStatement(0)->CannotFormat());
  EXPECT_TRUE(statements.GetStatement(1)->CannotFormat());
  EXPECT_TRUE(statements.GetStatement(2)->CannotFormat());
  for (TOutputFormat format : {ofSql, ofhtml, ofrtf}) {
    SCOPED_TRACE(static_cast<int>(format));
    c.PreFormat(format);
    c.RenderStatements(format);
    check(c.FormattedSqlText.Text(), format);
  }

  // Statements that end at their terminator leave what follows it to none.
  for (int32_t i = 0; i < statements.GetCount(); ++i) {
    TCustomSqlStatement* s = statements.GetStatement(i);
    std::vector<TSourceToken*> own;
    for (int32_t k = 0; k < s->SourceTokens->Count(); ++k) own.push_back(s->SourceTokens->GetToken(k));
    s->SourceTokens->Clear();
    for (TSourceToken* t : own) {
      s->SourceTokens->Add(t);
      if (t->TokenType == ttSemicolon) break;
    }
    for (TSourceToken* t : own) {
      if (t->PosInList > s->SourceTokens->GetToken(s->SourceTokens->Count() - 1)->PosInList) {
        t->Statement = nullptr;
      }
    }
  }
  for (TOutputFormat format : {ofSql, ofhtml, ofrtf}) {
    SCOPED_TRACE(static_cast<int>(format));
    c.PreFormat(format);
    c.RenderStatements(format);
    const WideString out = c.FormattedSqlText.Text();
    EXPECT_NE(out.find(u"done"), WideString::npos) << WideToUtf8(out);
    EXPECT_NE(out.find(u"first"), WideString::npos) << WideToUtf8(out);
    if (format == ofSql) {
      EXPECT_TRUE(SameTextIgnoringBlanks(out, script, true)) << WideToUtf8(out);
      EXPECT_EQ(Lines(out).Count(), Lines(script).Count()) << WideToUtf8(out);
    }
  }
}

}  // namespace pipeline_test
}  // namespace lz

namespace lz {
namespace pipeline_test {

TEST_F(PrettyPrintTest, RemovedCommentsAreNotMissedButHintsAre) {
  c.SqlText.SetText(u"select /*+ full(t) */ a -- c\r\nfrom t;");
  c.Parse();
  TSourceTokenList& list = *c.GetSourceTokenList();
  for (int32_t i = 0; i < list.Count(); ++i) {
    if (list[i]->TokenText == u"/*+ full(t) */") list[i]->DbObjType = dotOracleHint;
  }
  FmtOpt()->RemoveComments = 1;
  WideString message;
  c.FormattedSqlText.SetText(u"select /*+ full(t) */ a\r\nfrom t;");
  EXPECT_EQ(c.VerifyFormattedSql(message), 0) << WideToUtf8(message);
  c.FormattedSqlText.SetText(u"select a\r\nfrom t;");
  EXPECT_EQ(c.VerifyFormattedSql(message), -1);
  EXPECT_EQ(message, u"(1,8)/*+ full(t) */");
}

// Names meant to be split into capitalised words but only lower-cased, for
// want of the dictionary, are an error of the run; the text is delivered.
TEST_F(PrettyPrintTest, AMissingDictionaryIsReported) {
  const struct {
    const char16_t* dictionary;
    bool reported;
  } cases[] = {{u"/nonexistent/words.dic", true}, {u"english.dic", false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.dictionary));
    FmtOpt()->DictionaryFile = k.dictionary;
    FmtOpt()->SetFunctionCase(kCaseCapEachWord);
    const WideString out = Run(ofSql, u"select getordertotal(x) from t");
    EXPECT_NE(out.find(k.reported ? u"getordertotal(" : u"GetOrderTotal("), WideString::npos) << WideToUtf8(out);
    int32_t found = 0;
    for (int32_t e = 1; e <= c.GetErrorCount(); ++e) {
      if (c.SyntaxError(e).ErrorType == kSyntaxErrorPrettyPrint &&
          c.SyntaxError(e).Hint == WideString(u"dictionary not found: ") + k.dictionary) {
        ++found;
      }
    }
    EXPECT_EQ(found, k.reported ? 1 : 0) << WideToUtf8(c.GetErrorMessages());
  }
  // Without names to split the dictionary is not needed.
  FmtOpt()->SetFunctionCase(kCaseUpper);
  Run(ofSql, u"select getordertotal(x) from t");
  EXPECT_EQ(c.GetErrorCount(), 0) << WideToUtf8(c.GetErrorMessages());
}

// Every part of the script comes out, as it means what it meant: what no
// statement took, scripts of no statement, SQL*Plus lines, control
// characters in comments, quoted names and operator runs. Each output reads
// back as the script's tokens, as the fuzz target checks it.
TEST_F(PrettyPrintTest, NothingOfTheScriptIsLostOrChanged) {
  struct Case {
    const char16_t* script;
    const char16_t* expected;  // the whole output; nil: the tokens are kept
  };
  const Case cases[] = {
      // A ";" before the first statement, and the comments around it.
      {u";select*from d", u";\r\nSELECT*\r\nFROM   d"},
      {u"-- header\n;\n-- second\nselect 1 from dual;",
       u"-- header\r\n;\r\n-- second\r\nSELECT 1\r\nFROM   dual;"},
      {u"; -- c\n;\n select 1 from dual", u"; -- c\r\n;\r\nSELECT 1\r\nFROM   dual"},
      // No statement at all.
      {u";", u";"},
      {u"--", u"--"},
      {u"/*", u"/*"},
      {u"\n;\n-- c\n", u"\r\n;\r\n-- c"},
      // A ";" line after a SQL*Plus line is a line of its own.
      {u"prompt hello\n;", u"prompt hello\r\n;"},
      {u"r'\n;", u"r'\r\n;"},
      {u"select 1 from dual;\nprompt hello\n;\nselect 2 from dual;", nullptr},
      // A SQL*Plus word that did not start its line is no command.
      {u"select 1 from dual;l;", u"SELECT 1\r\nFROM   dual; l;"},
      // A comment's lines are the user's: written as they stand, their
      // line breaks as the input has them.
      {u"select 1 /* a\r\n\x01\x01" u"b */ from dual",
       u"SELECT 1 /* a\r\n\x01\x01" u"b */\r\nFROM   dual"},
      {u"select 1,\n  /* a\n     b */ 2 from dual",
       u"SELECT 1,\r\n       /* a\n     b */ 2\r\nFROM   dual"},
      {u"select 1 from dual;\n  /* a\n  \t\x01" u"b */\nselect 2 from dual;", nullptr},
      // A quoted name is another name in another case.
      {u"select \"my_func\"(1) from dual", u"SELECT \"my_func\"(1)\r\nFROM   dual"},
      // An operator run stays as it was written.
      {u"select 1 +++2 from dual", u"SELECT 1 +++2\r\nFROM   dual"},
      {u"select 1 *-+ 2, 3 - -4 from dual", nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.script));
    const WideString out = Run(ofSql, k.script);
    for (int32_t e = 1; e <= c.GetErrorCount(); ++e) {
      EXPECT_NE(c.SyntaxError(e).ErrorType, kSyntaxErrorOutputCheck)
          << WideToUtf8(c.SyntaxError(e).Hint);
    }
    if (k.expected != nullptr) {
      EXPECT_EQ(out, WideString(k.expected) + u"\r\n") << WideToUtf8(out);
    }
    TZelkorSqlParser again(DbVOracle);
    again.SqlText.SetText(k.script);
    again.Parse();
    const char* failure = fuzz::CheckPrettyPrintReadBack(again);
    EXPECT_EQ(failure, nullptr) << failure;
  }
}

TEST_F(PrettyPrintTest, QuotedNamesKeepTheirCaseInEveryCaseOption) {
  const WideString script =
      u"select \"my_func\"(\"Col\") \"Alias\", t.\"Mixed\" from \"Tab\" t";
  for (uint8_t option : {kCaseUpper, kCaseLower, kCaseInitCap}) {
    SCOPED_TRACE(static_cast<int>(option));
    TLzFmtOpt& opt = *FmtOpt();
    opt.SetKeywordCase(option);
    opt.SetFunctionCase(option);
    opt.SetIdentifierCase(option);
    opt.TableNameCase = opt.ColumnNameCase = opt.AliasCase = option;
    opt.QuotedIdentifierCase = option;
    const WideString out = Run(ofSql, script);
    for (const char16_t* name :
         {u"\"my_func\"(\"Col\")", u"\"Alias\"", u".\"Mixed\"", u"\"Tab\""}) {
      EXPECT_NE(out.find(name), WideString::npos) << WideToUtf8(name) << "\n" << WideToUtf8(out);
    }
  }
}

// A word is written in the asked case whether or not it is already in it,
// letters beyond ASCII too.
TEST_F(PrettyPrintTest, WordsTakeTheAskedCase) {
  const struct {
    uint8_t option;
    const char16_t* script;
    const char16_t* words[3];
  } cases[] = {
      {kCaseUpper, u"select café, Émile, ÉTÉ from t", {u"CAFÉ,", u"ÉMILE,", u"ÉTÉ\r\n"}},
      {kCaseLower, u"SELECT CAFÉ, Émile, été FROM T", {u"café,", u"émile,", u"été\r\n"}},
      {kCaseUpper, u"Select a, B from T", {u"SELECT", u"A,", u"FROM"}},
      // Words of every length, one letter in the other case at the start, in
      // the middle or at the end.
      {kCaseUpper, u"selecT a frOm t where a iS null", {u"SELECT", u"FROM", u"IS NULL"}},
      {kCaseLower, u"SELECT DISTINCT a FROM t INTERSECt SELECT b FROM u",
       {u"distinct", u"intersect", u"select b"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.script));
    TLzFmtOpt& opt = *FmtOpt();
    opt.SetKeywordCase(k.option);
    opt.SetIdentifierCase(k.option);
    opt.TableNameCase = opt.ColumnNameCase = opt.AliasCase = k.option;
    const WideString out = Run(ofSql, k.script);
    for (const char16_t* word : k.words) {
      EXPECT_NE(out.find(word), WideString::npos) << WideToUtf8(word) << "\n" << WideToUtf8(out);
    }
  }
}

// Plain SQL is written into room set aside for about as much text as the
// statement's input: a statement whose laid-out text is many times longer
// (one short column a line), with keywords of every length in mixed case,
// comes out as the general render loop writes it (the loop that drops
// comments, which leaves a script without any as it is), and reads back.
TEST_F(PrettyPrintTest, PlainTextFarLongerThanItsInputIsWrittenWhole) {
  WideString script = u"SeLeCt ";
  for (int i = 0; i < 120; ++i) script += (i > 0 ? u"," : u"") + Utf8ToWide("c" + std::to_string(i));
  script +=
      u" FrOm t wHeRe c1 iS NoT nUlL AnD c2 in (select c3 from u) InTeRsEcT select x from v;\r\n"
      u"select a from b;\r\n";
  for (uint8_t option : {kCaseUpper, kCaseLower, kCaseInitCap}) {
    SCOPED_TRACE(static_cast<int>(option));
    FmtOpt()->SetKeywordCase(option);
    const WideString plain = Run(ofSql, script);
    EXPECT_EQ(c.GetErrorCount(), 0) << WideToUtf8(c.GetErrorMessages());
    EXPECT_GT(plain.size(), 2 * script.size());
    FmtOpt()->RemoveComments = 1;
    EXPECT_EQ(Run(ofSql, script), plain);
    FmtOpt()->RemoveComments = 0;
  }
}

// The plain writer's own loop, and the steps it leaves it for, write what
// the general token step (taken when comments are removed) writes, for a
// script without comments: indents past what the loop takes and past what a
// block's table keeps (64 and 128 blanks), names and function words in case
// options, and a keyword case that is not ASCII upper or lower.
TEST_F(PrettyPrintTest, ThePlainLoopWritesWhatTheGeneralStepWrites) {
  WideString deep = u"select a from t where x in (";
  for (int i = 0; i < 40; ++i) deep += u"select b" + Utf8ToWide(std::to_string(i)) + u" from u where y in (";
  deep += u"select 1 from dual";
  deep += WideString(41, u')') + u";\r\n";
  const WideString words =
      u"select Nvl(e.Ename, 'x') aS \"Name\", CAST(Sal AS NUMBER(10)) FROM Emp e ORDER by 1;\r\n";
  struct TCase {
    uint8_t KeywordCase;
    uint8_t IdentifierCase;
    uint8_t FunctionCase;
  };
  const TCase cases[] = {
      {kCaseUpper, kCaseNoChange, kCaseNoChange},
      {kCaseLower, kCaseUpper, kCaseLower},
      {kCaseInitCap, kCaseLower, kCaseUpper},
      {kCaseNoChange, kCaseInitCap, kCaseNoChange},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.KeywordCase));
    FmtOpt()->SetKeywordCase(k.KeywordCase);
    FmtOpt()->SetIdentifierCase(k.IdentifierCase);
    FmtOpt()->SetFunctionCase(k.FunctionCase);
    for (const WideString& script : {deep, words}) {
      FmtOpt()->RemoveComments = 0;
      const WideString plain = Run(ofSql, script);
      EXPECT_EQ(c.GetErrorCount(), 0) << WideToUtf8(c.GetErrorMessages());
      FmtOpt()->RemoveComments = 1;
      EXPECT_EQ(Run(ofSql, script), plain);
    }
    FmtOpt()->RemoveComments = 0;
    EXPECT_NE(Run(ofSql, deep).find(u"\r\n" + WideString(130, u' ')), WideString::npos);
  }
}

TEST_F(PrettyPrintTest, TextWithTheCaseOptionsOnly) {
  c.SqlText.SetText(u"select a -- Note\r\n  from t;  \r\n\r\n");
  c.Parse();
  TLzLangConverter converter(&c);
  EXPECT_EQ(converter.ToTextModifyCase(), u"SELECT a -- Note\r\n  FROM t;");
  TZelkorSqlParser empty(DbVOracle);
  EXPECT_EQ(TLzLangConverter(&empty).ToTextModifyCase(), u"");
}

// A print does not change the model: after a print under lower-case options
// and the options put back, every statement rebuilds the text it rebuilt
// before, through the statement printers (whose words come with their
// comments), the component's layout in each kind of output, and the case
// conversion.
// A statement's output text is its part of the script's output, character
// for character: the parts stand in the output in order, one after the
// other, in every format.
TEST_F(PrettyPrintTest, EachStatementGivesItsPartOfTheOutput) {
  const auto texts = [this] {
    std::vector<WideString> all;
    for (int32_t i = 0; i < c.GetSqlStatements()->GetCount(); ++i) {
      all.push_back(c.GetSqlStatements()->GetStatement(i)->GetOutputText());
    }
    return all;
  };
  const auto expectInOrder = [&](const WideString& out) {
    size_t at = 0;
    for (const WideString& text : texts()) {
      ASSERT_FALSE(text.empty()) << WideToUtf8(out);
      const size_t found = out.find(text, at);
      ASSERT_NE(found, WideString::npos) << WideToUtf8(text) << "\nin\n" << WideToUtf8(out);
      at = found + text.size();
    }
  };
  for (const TOutputFormat format :
       {ofSql, ofhtml, ofhtml2, ofrtf, ofCsharp, ofvbsbd, ofprocobol, ofhtmlkeeplayout,
        oftxtmodifycase, ofrtfkeeplayout}) {
    SCOPED_TRACE(static_cast<int>(format));
    expectInOrder(Run(format));
    ASSERT_EQ(c.GetSqlStatements()->GetCount(), 3);
  }

  // Plain output: the parts are the whole output, each with the comments
  // and line breaks up to the next statement.
  const WideString out = Run(ofSql);
  const std::vector<WideString> plain = texts();
  EXPECT_EQ(plain[0],
            u"-- the report\r\nSELECT e.ename,\r\n       d.dname\r\nFROM   emp e,\r\n"
            u"       dept d\r\nWHERE  e.deptno = d.deptno;\r\n\r\n");
  EXPECT_EQ(plain[1],
            u"UPDATE emp SET sal = sal * 1.1 WHERE ename = 'O''Brien' ORDER BY 1;\r\n/* done */\r\n");
  EXPECT_EQ(plain[0] + plain[1] + plain[2], out);
  // Asked again, the same text.
  EXPECT_EQ(&c.GetSqlStatements()->GetStatement(0)->GetOutputText(),
            &c.GetSqlStatements()->GetStatement(0)->GetOutputText());

  // Line numbers are the script's lines', not the statements'.
  FmtOpt()->SetShowLineNumber(1);
  Run(ofSql);
  EXPECT_EQ(texts(), plain);
  FmtOpt()->SetShowLineNumber(0);

  // A statement that fails the output check gives the input text the output
  // holds for it; the statements after it theirs.
  c.OnBeforeFormatOutput = SplitDeptToken;
  const WideString kept = Run(ofSql,
                              u"select a,b from t;\r\n"
                              u"select e.ename, d.dname\r\n  from emp e, dept d;\r\n"
                              u"select c from u;\r\n");
  c.OnBeforeFormatOutput = nullptr;
  ASSERT_EQ(c.GetSqlStatements()->GetCount(), 3);
  EXPECT_EQ(texts(), (std::vector<WideString>{
                         u"SELECT a,\r\n       b\r\nFROM   t;\r\n\r\n",
                         u"select e.ename, d.dname\r\n  from emp e, dept d;\r\n\r\n",
                         u"SELECT c\r\nFROM   u;"}))
      << WideToUtf8(kept);

  // A statement its caller renders again gives that render; a parse alone
  // formats nothing.
  Run(ofSql, u"select 1 from dual");
  TCustomSqlStatement* again = c.GetSqlStatements()->GetStatement(0);
  again->Render(ofhtml, true, true, 0);
  EXPECT_NE(again->GetOutputText().find(u"<span"), WideString::npos) << WideToUtf8(again->GetOutputText());
  c.Parse();
  EXPECT_EQ(c.GetSqlStatements()->GetStatement(0)->GetOutputText(), u"");
}

TEST(PrintLeavesTheModel, WordsKeepTheirCaseAfterALowerCasePrint) {
  using Print = void (*)(TZelkorSqlParser&);
  struct Row {
    const char* how;
    Print print;
  };
  const Row rows[] = {
      {"statement printers",
       [](TZelkorSqlParser& c) {
         for (int32_t i = 0; i < c.GetSqlStatements()->GetCount(); ++i) {
           TCustomSqlStatement* s = c.GetSqlStatements()->GetStatement(i);
           test::AttachPrinters(s);
           (void)s->GetPrettyText();
         }
       }},
      {"ofSql", [](TZelkorSqlParser& c) { c.DoPrettyPrint(ofSql); }},
      {"ofhtml", [](TZelkorSqlParser& c) { c.DoPrettyPrint(ofhtml); }},
      {"ofrtf", [](TZelkorSqlParser& c) { c.DoPrettyPrint(ofrtf); }},
      {"ofCsharp", [](TZelkorSqlParser& c) { c.DoPrettyPrint(ofCsharp); }},
      {"case conversion", [](TZelkorSqlParser& c) { (void)TLzLangConverter(&c).ToTextModifyCase(); }},
  };
  const WideString script =
      u"SELECT Name, COUNT(*) FROM Emp /* c */ WHERE Id = 1 GROUP BY Name;\r\n"
      u"BEGIN\r\n  UPDATE Emp SET Name = 'X' WHERE Id = 2;\r\n  Proc(Id);\r\nEND;\r\n/\r\n";
  for (const Row& r : rows) {
    SCOPED_TRACE(r.how);
    FmtOpt()->SetDefaults();
    TZelkorSqlParser c(DbVOracle);
    c.SqlText.SetText(script);
    c.Parse();
    std::vector<WideString> before;
    for (int32_t i = 0; i < c.GetSqlStatements()->GetCount(); ++i) {
      before.push_back(c.GetSqlStatements()->GetStatement(i)->GetText());
    }
    FmtOpt()->SetKeywordCase(kCaseLower);
    FmtOpt()->SetIdentifierCase(kCaseLower);
    FmtOpt()->SetFunctionCase(kCaseLower);
    r.print(c);
    FmtOpt()->SetDefaults();
    ASSERT_EQ(c.GetSqlStatements()->GetCount(), static_cast<int32_t>(before.size()));
    for (int32_t i = 0; i < c.GetSqlStatements()->GetCount(); ++i) {
      EXPECT_EQ(WideToUtf8(c.GetSqlStatements()->GetStatement(i)->GetText()),
                WideToUtf8(before[static_cast<size_t>(i)]))
          << "statement " << i + 1;
    }
  }
}

}  // namespace pipeline_test
}  // namespace lz
