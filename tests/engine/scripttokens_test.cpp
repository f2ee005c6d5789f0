// The component's tokens of a script keep views of the script's text: the
// property tests show that no text is lost or mixed up, whether the tokens'
// texts are changed afterwards or not.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "parse/oracle/lzlexoracle.h"
#include "platform/lzerrors.h"
#include "support/lexdriver.h"

namespace lz {
namespace scripttokens_test {

class TTokenizingComponent : public TZelkorSqlParser {
 public:
  using TCustomZelkorSqlParser::GetRawSqlStatements;
  using TZelkorSqlParser::TZelkorSqlParser;
};

// Scripts that mix every kind of token, with blanks before line breaks (the
// tokenizer empties those) and line breaks of every form.
std::u16string RandomScript(std::mt19937& rng) {
  const std::u16string pieces[] = {u"select",  u"from", u"t.c",    u" ",      u"  ",    u"\t",
                                   u"\r\n",    u"\n",   u"\r",     u"'s''x'", u"\"Q\"", u"-- c\r\n",
                                   u"/* c */", u":b",   u"(+)",    u"1.5e3",  u"||",    u"/",
                                   u";",       u",",    u"\u00e9", u"\u20ac", u"'open", u"/* open"};
  std::u16string script;
  const size_t count = rng() % 60;
  for (size_t i = 0; i < count; ++i) script += pieces[rng() % std::size(pieces)];
  return script;
}

// The text a token was read from: the raw text kept where the tokenizer
// changed it, else its text.
WideStringView AsRead(const TSourceToken* t) { return t->GetRawTextOrText(); }

TEST(ScriptTokens, TokensGiveBackTheScriptBeforeAndAfterEdits) {
  FmtOpt()->SetDefaults();
  std::mt19937 rng(20261212);
  TTokenizingComponent component(DbVOracle);
  for (int round = 0; round < 400; ++round) {
    const std::u16string script = RandomScript(rng);
    component.SqlText.SetText(script);
    const WideString source = component.SqlText.Text();
    if (component.GetRawSqlStatements() < 0) {
      ASSERT_EQ(component.SqlText.Count(), 0) << "round " << round;
      continue;
    }
    TSourceTokenList& list = *component.GetSourceTokenList();
    WideString joined;
    for (int32_t i = 0; i < list.Count(); ++i) {
      const TSourceToken* t = list[i];
      ASSERT_EQ(t->CharOffset, static_cast<int32_t>(joined.size())) << "round " << round;
      ASSERT_EQ(t->PosInList, i);
      joined += AsRead(t);
    }
    ASSERT_EQ(joined, source) << "round " << round;

    // Change about a third of the tokens in every way a caller can; the
    // others keep reading their part of the script.
    std::vector<WideString> expected;
    for (int32_t i = 0; i < list.Count(); ++i) {
      TSourceToken* t = list[i];
      const WideString before(t->TokenText);
      switch (rng() % 6) {
        case 0:
          t->SetTokenText(u"<" + before + u">");
          expected.push_back(u"<" + before + u">");
          break;
        case 1:
          t->TokenText += u"+";
          expected.push_back(before + u"+");
          break;
        case 2:
          t->TokenText.clear();
          expected.emplace_back();
          break;
        case 3:
          // The same text again: still the script's.
          t->SetTokenText(before);
          expected.push_back(before);
          break;
        default:
          expected.push_back(before);
          break;
      }
    }
    for (int32_t i = 0; i < list.Count(); ++i) {
      ASSERT_EQ(list[i]->TokenText, expected[static_cast<size_t>(i)]) << "round " << round;
    }
    ASSERT_EQ(component.SqlText.Text(), source);
  }
}

// The tokens read the script's text where the component holds it: a new
// text or an edited line given to the component afterwards leaves the tokens
// of the last read as they were.
TEST(ScriptTokens, TokensOutliveTheComponentsNextText) {
  struct Case {
    const char* name;
    void (*change)(TTntStringList&);
  };
  const Case cases[] = {
      {"set text", [](TTntStringList& l) { l.SetText(u"update u set x = 2;"); }},
      {"edit a line", [](TTntStringList& l) { l[0] = u"delete from u;"; }},
      {"add a line", [](TTntStringList& l) { l.Add(u"commit;"); }},
      {"clear", [](TTntStringList& l) { l.Clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTokenizingComponent component(DbVOracle);
    component.SqlText.SetText(u"select a from t;\nselect b from s;\n");
    ASSERT_GE(component.GetRawSqlStatements(), 0);
    c.change(component.SqlText);
    TSourceTokenList& list = *component.GetSourceTokenList();
    WideString joined;
    for (int32_t i = 0; i < list.Count(); ++i) joined += AsRead(list[i]);
    EXPECT_EQ(joined, u"select a from t;\r\nselect b from s;\r\n");
  }
}

// The two ways of tokenizing one text (into the list's own storage, or as
// tokens of an owner) give the same tokens.
TEST(ScriptTokens, PooledAndOwnedTokensAgree) {
  std::mt19937 rng(7);
  TZelkorSqlParser component(DbVOracle);
  for (int round = 0; round < 200; ++round) {
    const std::u16string text = RandomScript(rng);
    TSourceTokenList pooled(true), listed(false);
    TLzComponent owner(nullptr);
    component.ParseStrToTokenList(nullptr, text, &pooled, true);
    component.ParseStrToTokenList(&owner, text, &listed, true);
    ASSERT_EQ(pooled.Count(), listed.Count()) << "round " << round;
    for (int32_t i = 0; i < pooled.Count(); ++i) {
      const TSourceToken *a = pooled[i], *b = listed[i];
      ASSERT_EQ(a->TokenText, b->TokenText) << "round " << round << ", token " << i;
      ASSERT_EQ(a->GetRawText(), b->GetRawText());
      ASSERT_EQ(a->TokenCode, b->TokenCode);
      ASSERT_EQ(a->CharOffset, b->CharOffset);
      // The pooled token's place comes from its list's lines, the other's
      // is the lexer's count.
      ASSERT_EQ(a->LineNo, b->LineNo);
      ASSERT_EQ(a->ColumnNo, b->ColumnNo);
      ASSERT_TRUE(a->InPool());
      ASSERT_FALSE(b->InPool());
      ASSERT_TRUE(a->SkipParserEvent);
    }
  }
}

// A list keeps the lines of the first script it reads: the tokens of one
// read into it after that keep their own place, and the first one's tokens
// keep theirs.
TEST(ScriptTokens, TokensOfALaterScriptInTheSameListKeepTheirPlaces) {
  TZelkorSqlParser component(DbVOracle);
  const std::u16string first = u"select a\r\nfrom t;\n\n  select\rb -- c\r\n",
                       second = u"x\n  y\r\n\r\n 'z\rz' w";
  TSourceTokenList both(true), one(true), two(true);
  component.ParseStrToTokenList(nullptr, first, &both, true);
  component.ParseStrToTokenList(nullptr, second, &both, true);
  component.ParseStrToTokenList(nullptr, first, &one, true);
  component.ParseStrToTokenList(nullptr, second, &two, true);
  ASSERT_EQ(both.Count(), one.Count() + two.Count());
  for (int32_t i = 0; i < both.Count(); ++i) {
    const TSourceToken* a = both[i];
    const TSourceToken* b = i < one.Count() ? one[i] : two[i - one.Count()];
    SCOPED_TRACE(testing::Message() << "token " << i);
    ASSERT_EQ(a->TokenText, b->TokenText);
    EXPECT_EQ(a->CharOffset, b->CharOffset);
    EXPECT_EQ(a->LineNo, b->LineNo);
    EXPECT_EQ(a->ColumnNo, b->ColumnNo);
  }
}

// A read with a token handler takes every text through the comparing path
// and every token through the lexer's own scan; an unwatched read lets the
// scans hand over the script's characters as they stand, and reads the
// tokens it can in place in the script. Both give the same tokens, each a
// view of the same characters of the script or a text of its own alike.
// Fill gives both components their lines.
template <class TFill>
void ExpectSameReadsOf(TTokenizingComponent& Watched, TTokenizingComponent& Unwatched,
                       const TFill& Fill) {
  Fill(Watched.SqlText);
  Fill(Unwatched.SqlText);
  const int32_t a = Watched.GetRawSqlStatements(), b = Unwatched.GetRawSqlStatements();
  ASSERT_EQ(a, b);
  if (a < 0) return;
  const TSourceTokenList &w = *Watched.GetSourceTokenList(), &u = *Unwatched.GetSourceTokenList();
  ASSERT_EQ(w.Count(), u.Count());
  const WideStringView wScript = w.SourceRange(0, WideStringView::npos);
  const WideStringView uScript = u.SourceRange(0, WideStringView::npos);
  for (int32_t i = 0; i < w.Count(); ++i) {
    const TSourceToken *x = w[i], *y = u[i];
    SCOPED_TRACE(testing::Message() << "token " << i);
    ASSERT_EQ(x->TokenText, y->TokenText);
    ASSERT_EQ(x->GetRawText(), y->GetRawText());
    ASSERT_EQ(x->TokenCode, y->TokenCode);
    ASSERT_EQ(x->TokenType, y->TokenType);
    ASSERT_EQ(x->LexClass, y->LexClass);
    ASSERT_EQ(x->CommentKind, y->CommentKind);
    ASSERT_EQ(x->CharOffset, y->CharOffset);
    ASSERT_EQ(x->LineNo, y->LineNo);
    ASSERT_EQ(x->ColumnNo, y->ColumnNo);
    ASSERT_EQ(x->TokenText.IsBorrowed(), y->TokenText.IsBorrowed());
    if (y->TokenText.IsBorrowed()) {
      ASSERT_EQ(x->TokenText.data() - wScript.data(), y->TokenText.data() - uScript.data());
      ASSERT_EQ(y->TokenText.data() - uScript.data(), y->CharOffset);
    }
  }
}

void ExpectSameReads(TTokenizingComponent& Watched, TTokenizingComponent& Unwatched,
                     const std::u16string& Script) {
  SCOPED_TRACE(WideToUtf8(Script));
  ExpectSameReadsOf(Watched, Unwatched, [&Script](TTntStringList& Lines) { Lines.SetText(Script); });
}

// The lexer reads a line to its break several units at a time: a word of
// each length up to past a few of those reads, on lines of their own ended
// by each kind of break, starts its line.
TEST(ScriptTokens, WordsOfEveryLengthStartTheirLines) {
  const std::u16string breaks[] = {u"\r\n", u"\n", u"\r"};
  std::u16string script;
  for (size_t n = 1; n <= 40; ++n) script += std::u16string(n, u'x') + breaks[n % 3];
  TTokenizingComponent component(DbVOracle);
  component.SqlText.SetText(script);
  ASSERT_GE(component.GetRawSqlStatements(), 0);
  const TSourceTokenList& list = *component.GetSourceTokenList();
  int32_t words = 0;
  for (int32_t i = 0; i < list.Count(); ++i) {
    const TSourceToken* token = list[i];
    if (token->TokenText.empty() || token->TokenText[0] != u'x') continue;
    ++words;
    SCOPED_TRACE(testing::Message() << "word " << words);
    EXPECT_EQ(token->TokenText.size(), static_cast<size_t>(words));
    EXPECT_EQ(token->LineNo, words);
    EXPECT_EQ(token->ColumnNo, 1);
  }
  EXPECT_EQ(words, 40);
}

// While the script is shared with the list, the Oracle loop reads a run of
// line breaks in place, on over the lines it runs into; the watched and the
// unwatched reads both take that path. A bare lexer reading the script from
// a stream scans such runs itself, so its tokens are the reference here (the
// scripts put no blank beside a break for the list's pass to merge).
TEST(ScriptTokens, LineBreakRunsReadInPlaceAgreeWithTheLexersScan) {
  FmtOpt()->SetDefaults();
  TTokenizingComponent component(DbVOracle);
  TLzLexerOracle lexer;
  for (const std::u16string script :
       {u"a\r\n\r\nb", u"a\n\n\nb", u"a\r\n\n\r\n\nb", u"a\n\r\n\r\n", u"x\r\n\r\n",
        u"\r\n\r\nx", u"/* c */\r\n\r\ny", u"'s'\n\nz", u"a--c\r\n\r\nb", u"(\r\n\r\n1)",
        u"a\r\r\r\nb", u"\r\n", u"\n\n\n",
        // A break the lexer's own scan of a line comment gave back.
        u"a--c\r\nb", u"a -- c\nb\r\n--d\r\n\r\ne"}) {
    SCOPED_TRACE(WideToUtf8(script));
    component.SqlText.SetText(script);
    ASSERT_GE(component.GetRawSqlStatements(), 0);
    // The list's script, which SetText ends with a line break.
    const TSourceTokenList& list = *component.GetSourceTokenList();
    const std::vector<test::LexedToken> expected =
        test::Lex(lexer, list.SourceRange(0, WideStringView::npos));
    ASSERT_EQ(static_cast<size_t>(list.Count()), expected.size());
    for (int32_t i = 0; i < list.Count(); ++i) {
      SCOPED_TRACE(testing::Message() << "token " << i);
      const TSourceToken& t = *list[i];
      const test::LexedToken& e = expected[static_cast<size_t>(i)];
      EXPECT_EQ(std::u16string(t.TokenText), e.text);
      EXPECT_EQ(t.CharOffset, e.offset);
      EXPECT_EQ(t.LineNo, e.line);
      EXPECT_EQ(t.ColumnNo, e.column);
    }
  }
}

TEST(ScriptTokens, WatchedAndUnwatchedReadsAgree) {
  FmtOpt()->SetDefaults();
  std::mt19937 rng(4242);
  TTokenizingComponent watched(DbVOracle), unwatched(DbVOracle);
  watched.OnTokenlizerToken = [](TCustomZelkorSqlParser*, TSourceToken*) {};
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    ExpectSameReads(watched, unwatched, RandomScript(rng));
    if (HasFatalFailure()) return;
  }
}

// The unwatched read takes the end of each line from where the lines say
// the next one starts when no line holds a break of its own, as after
// SetText; lines given one by one may hold a lone CR or LF inside a string
// or a comment, where its read searches the line for its end as the
// watched one does. Long scripts are read in chunks as the split asks for
// tokens, each chunk going on in the lines where the last one stopped.
TEST(ScriptTokens, LineEndsTakenFromTheLinesAgreeWithTheScan) {
  FmtOpt()->SetDefaults();
  std::u16string longScript;
  std::mt19937 rng(9090);
  for (int i = 0; i < 600; ++i) longScript += RandomScript(rng) + u";\n";
  struct Case {
    const char* name;
    std::function<void(TTntStringList&)> fill;
  };
  const Case cases[] = {
      {"set whole", [](TTntStringList& l) { l.SetText(u"select a\rfrom t\n where 'x'\r\n;"); }},
      {"set whole, long", [&longScript](TTntStringList& l) { l.SetText(longScript); }},
      {"lone breaks inside added lines",
       [](TTntStringList& l) {
         l.Clear();
         l.Add(u"select 'a\rb', c -- x\ry");
         l.Add(u"from t /* c\n d */ where");
         l.Add(u"\rx = 'q\n'\n");
       }},
      {"a line edited after the text was set",
       [](TTntStringList& l) {
         l.SetText(u"select a\r\nfrom t;\nselect b from s;");
         l[1] = u"from 'u\rv' /*\n*/;";
       }},
  };
  TTokenizingComponent watched(DbVOracle), unwatched(DbVOracle);
  watched.OnTokenlizerToken = [](TCustomZelkorSqlParser*, TSourceToken*) {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameReadsOf(watched, unwatched, c.fill);
    if (HasFatalFailure()) return;
  }
}

// Each piece alone, at a line's end and twice between words on a line of
// its own, then random runs of them, read by Vendor's component watched (the
// lexer's own scans) and unwatched (the reads in place) alike.
void ExpectPiecesReadAlike(TDbVendor Vendor, std::span<const std::u16string> Pieces,
                           unsigned Seed) {
  TTokenizingComponent watched(Vendor), unwatched(Vendor);
  watched.OnTokenlizerToken = [](TCustomZelkorSqlParser*, TSourceToken*) {};
  for (const std::u16string& piece : Pieces) {
    for (const std::u16string& script :
         {piece, u"x " + piece + u"\r\ny", u"a\r\n" + piece + piece + u" b\r\n"}) {
      ExpectSameReads(watched, unwatched, script);
      if (testing::Test::HasFatalFailure()) return;
    }
  }
  std::mt19937 rng(Seed);
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    std::u16string script;
    const size_t count = rng() % 24;
    for (size_t i = 0; i < count; ++i) script += Pieces[rng() % Pieces.size()];
    ExpectSameReads(watched, unwatched, script);
    if (testing::Test::HasFatalFailure()) return;
  }
}

// The strings an unwatched read takes in place end on their line, with a
// character after them there; the others, and whatever may run past a line
// or holds a character the rules treat apart, are the lexer's. Beside them
// words of every case, texts that fold to a keyword only beyond ASCII, a
// name too long for the keyword table's slots, and the signs the direct
// scan leaves to the lexer's rules.
TEST(ScriptTokens, TokensReadInPlaceAgreeWithTheLexers) {
  FmtOpt()->SetDefaults();
  // clang-format off
  const std::u16string pieces[] = {
      u"'s'", u"''", u"''''", u"'o''brien'", u"'a--b'", u"'/*'", u"'&a.b'", u"':a'", u"'\\'",
      u"'a\\'b'", u"'\u540d'", u"'\u00e9'", u"'a\tb'", u"'open", u"N'x'", u"q'[a]'", u"x'y'",
      u"'", u"SeLeCt", u"from", u"WHERE", u"\u017felect", u"\u0131n", u"t.c", u"a1", u"_x", u"#x",
      u"veryveryveryveryveryveryverylongname_overthirtytwo", u"(*)", u"( + )", u"(+)",
      u"(\r\n+ )", u"( x", u"a > = b", u"a >b", u"a >> b", u"a < b", u"x <", u"<>", u"1.5",
      u"12", u"1..2", u" ", u"\t", u"\r\n", u"\n", u"-- c\r\n", u"/* c */", u":b", u"&v", u";",
      u",", u"/", u"K", u"M", u"N", u"\u20ac",
      // Names with units above U+00FF whose low byte is a quote, a line
      // feed or a space, which a read in place classes by the whole unit.
      u"a\u0127b", u"x\u010a\u0120", u"\u0120\u0127",
      // Strings with a character the string loop stops at or just passes.
      u"'a\rb'", u"'a\nb'", std::u16string(u"'a\0b'", 5), u"'\u00ff'", u"'a\u0100b'",
      u"'x'''", u"'a'b'"};
  // clang-format on
  ExpectPiecesReadAlike(DbVOracle, pieces, 1217);
}

// The MySQL and DB2 lexers read the tokens of their direct scan in place
// too: names with their own characters, labels, words that fold to a keyword
// only beyond ASCII, the delimiters and line continuation, numbers and the
// signs the direct scan leaves to the rules. Both also read strings in
// place, MySQL its back-quoted names too: beside them the ones with a
// doubled closer, a backslash, a break, a character 0 or a string prefix
// inside.
TEST(ScriptTokens, MysqlAndDb2TokensReadInPlaceAgreeWithTheLexers) {
  FmtOpt()->SetDefaults();
  // clang-format off
  const std::u16string pieces[] = {
      u"SeLeCt", u"from", u"\u017felect", u"t.c", u"a1", u"_x", u"#x", u"x#", u"$x", u"x$", u"@v",
      u"@@g", u"a-b", u"lbl:", u"N'x'", u"X'0f'", u"G'y'", u"n", u"x", u"'s''x'", u"'a\\'b'",
      u"\"Q\"", u"`b`", u"[q]", u"?", u":=", u"..", u"->", u"<>", u"<=", u"!=", u"a >b", u"1.5",
      u"12", u"1e3", u"1.", u"( + )", u"(+)", u"(*)", u"@", u"$", u"\\", u"/", u";", u",",
      u"veryveryveryveryveryveryverylongname_overthirtytwo", u" ", u"\t", u"\r\n", u"\n",
      u"\r", u"-- c\r\n", u"# c\n", u"/* c */", u"/* open", u"'open", u"\u00e9", u"\u20ac",
      u"''", u"'x'''", u"'a'b'", u"'a\\b'", u"'a\rb'", u"'#'", u"'`'", u"`a b`", u"``",
      u"`a``b`", u"`a'b`", u"`a\rb`", u"`open", std::u16string(u"'a\0b'", 5),
      std::u16string(u"`a\0b`", 5), u"'G'", u"'x G '", u"'n''", u"'X'",
      // Units above U+00FF whose low byte is a quote, a line feed or a space.
      u"a\u0127b", u"x\u010a\u0120", u"\u0120\u0127"};
  // clang-format on
  for (const TDbVendor vendor : {DbVMysql, DbVDB2}) {
    SCOPED_TRACE(testing::Message() << "vendor " << static_cast<int>(vendor));
    ExpectPiecesReadAlike(vendor, pieces, 1218);
    if (HasFatalFailure()) return;
  }
}

// So do the SQL Server lexer (the generic vendor's too) and the MS Access
// one: names with "#", "$" and "@", system variables, bracketed and braced
// names, labels and the ";" of a numbered procedure, the outer-join and
// shift operators, Access's date literals, GO, and the signs the direct scan
// leaves to the rules. Both also read strings and bracketed names in place,
// SQL Server its variables too: beside them the variables that a run of
// operator characters takes, and the literals with a doubled closer, a
// backslash, a break or another literal's opener inside.
TEST(ScriptTokens, MssqlAndAccessTokensReadInPlaceAgreeWithTheLexers) {
  FmtOpt()->SetDefaults();
  // clang-format off
  const std::u16string pieces[] = {
      u"SeLeCt", u"from", u"\u017felect", u"t.c", u"a1", u"_x", u"#tmp", u"##g", u"x#", u"$x",
      u"x$", u"@v", u"@@ROWCOUNT", u"@@nosuch", u"@", u"lbl:", u"p;1", u"p ;", u"N'x'", u"n",
      u"'s''x'", u"\"Q\"", u"[q]", u"[a]]b]", u"{x}", u"`b`", u"?", u":=", u"*=", u"=*", u"<<",
      u">>", u"..", u"<>", u"!=", u"!<", u"a >b", u"1.5", u"12", u"1e3", u"1.", u".5", u"0x1F",
      u"$1.5", u"#2020-01-01#", u"#1/2/2000#", u"( + )", u"(*)", u"&", u"|", u"~", u"^", u"%",
      u"GO", u"go\r\n", u"BEGIN", u"/", u";", u",", u".",
      u"veryveryveryveryveryveryverylongname_overthirtytwo", u" ", u"\t", u"\r\n", u"\n",
      u"\r", u"-- c\r\n", u"/* c */", u"/* a /* b */ c */", u"/* open", u"'open", u"[open",
      u"\u00e9", u"\u20ac", u"@v=1", u"@#", u"@@", u"@#a", u"@a#$", u"@x:", u"@1", u"@\u00e9",
      u"@@ROWCOUNT;", u"'a\\b'", u"'\\''", u"'x'''", u"'a'b'", u"'a\rb'", u"'N'", u"'--'",
      u"'[x]'", u"[a b]", u"[]", u"[a'b]", u"[--x]", u"[/*]", u"[N'x]", u"[a\rb]", u"['q']",
      u"[[x]", std::u16string(u"'a\0b'", 5), std::u16string(u"[a\0b]", 5),
      // Units above U+00FF whose low byte is a quote, a line feed or a space.
      u"a\u0127b", u"x\u010a\u0120", u"\u0120\u0127"};
  // clang-format on
  for (const TDbVendor vendor : {DbVMssql, DbVAccess}) {
    SCOPED_TRACE(testing::Message() << "vendor " << static_cast<int>(vendor));
    ExpectPiecesReadAlike(vendor, pieces, 1219);
    if (HasFatalFailure()) return;
  }
}

// The component's own loop makes its tokens with the script's vendor and
// their place in the list's lines; a token the loop reads again, after the
// blanks and breaks it held went to the line break before it, keeps both.
TEST(ScriptTokens, TokensOfTheLoopKeepVendorAndPlaceAfterMergedBlanks) {
  const std::u16string script = u"select a\r\n   \r\n  from t\r\n";
  for (const TDbVendor vendor : {DbVOracle, DbVMssql, DbVMysql, DbVDB2, DbVAccess}) {
    SCOPED_TRACE(testing::Message() << "vendor " << static_cast<int>(vendor));
    TZelkorSqlParser component(vendor);
    component.SqlText.SetText(script);
    component.Parse();
    TSourceTokenList& list = *component.GetSourceTokenList();
    const TSourceToken* from = nullptr;
    for (int32_t i = 0; i < list.Count(); ++i) {
      EXPECT_EQ(list[i]->DbVendor, vendor) << "token " << i;
      if (list[i]->TokenText == u"from") from = list[i];
    }
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->LineNo, 3);
    EXPECT_EQ(from->ColumnNo, 3);
  }
}

// The Oracle loop marks the texts it reads in place as names (keywords
// among them) or strings on one line as plain tokens, for a reader that
// takes them whole; nothing else, and a text changed in any way loses it.
TEST(ScriptTokens, OracleNamesAndStringsReadInPlaceAreMarkedPlain) {
  TZelkorSqlParser component(DbVOracle);
  component.SqlText.SetText(
      u"select a$1, SELECT, 'x''y', n, n'z', 12, 1.5, \"q\", :b, <>, /* c */ 'l\r\nm' from t;\r\n");
  component.Parse();
  TSourceTokenList& list = *component.GetSourceTokenList();
  std::vector<std::u16string> plain;
  for (int32_t i = 0; i < list.Count(); ++i) {
    if (list[i]->TokenText.IsPlainToken()) plain.emplace_back(list[i]->TokenText.View());
  }
  // The script's first word is read by the lexer's own scan, with its first
  // line; a lone N goes to the automaton, which may read a string after it.
  EXPECT_EQ(plain, (std::vector<std::u16string>{u"a$1", u"SELECT", u"'x''y'", u"from", u"t"}));
  struct Edit {
    const char* name;
    void (*apply)(TTokenText&);
  };
  const Edit edits[] = {
      {"assign", [](TTokenText& t) { t = u"b"; }},
      {"assign the same", [](TTokenText& t) { t = t.str(); }},
      {"empty", [](TTokenText& t) { t = u""; }},
      {"append", [](TTokenText& t) { t += u'x'; }},
      {"borrow", [](TTokenText& t) { t.Borrow(t.View().substr(1)); }},
      {"clear", [](TTokenText& t) { t.clear(); }},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    TTokenText text;
    const std::u16string script = u"name";
    text.BorrowFitting(script);
    text.MarkPlainToken();
    ASSERT_TRUE(text.IsPlainToken());
    e.apply(text);
    EXPECT_FALSE(text.IsPlainToken());
  }
  // A copy takes the text, not the mark; a text extended over what follows
  // it in the script is another text.
  const std::u16string script = u"ab";
  TTokenText text;
  text.BorrowFitting(WideStringView(script).substr(0, 1));
  text.MarkPlainToken();
  EXPECT_FALSE(TTokenText(text).IsPlainToken());
  ASSERT_TRUE(text.ExtendBorrowed(WideStringView(script).substr(1)));
  EXPECT_FALSE(text.IsPlainToken());
}

// A list no token was ever listed in reads nil past its end; once the
// component's loop listed its tokens, such a read is an error, in every
// vendor's loop.
TEST(ScriptTokens, ListReadsAsAddedToOnceTheLoopListedAToken) {
  FmtOpt()->SetDefaults();
  for (const TDbVendor vendor : {DbVOracle, DbVMssql, DbVAccess, DbVMysql, DbVDB2}) {
    SCOPED_TRACE(testing::Message() << "vendor " << static_cast<int>(vendor));
    TTokenizingComponent component(vendor);
    component.SqlText.SetText(u"");
    component.GetRawSqlStatements();
    const TSourceTokenList& list = *component.GetSourceTokenList();
    ASSERT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetToken(0), nullptr);
    component.SqlText.SetText(u"select a from t;");
    component.GetRawSqlStatements();
    ASSERT_GT(list.Count(), 0);
    EXPECT_THROW(list.GetToken(list.Count()), EListError);
  }
}

}  // namespace scripttokens_test
}  // namespace lz
