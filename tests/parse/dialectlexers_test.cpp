// The tests every dialect lexer passes, run for each dialect with its own
// case tables (LexerTraits); what only one dialect does is tested beside it.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "parse/access/lzlexaccess.h"
#include "parse/db2/lzlexdb2.h"
#include "parse/mssql/lzlexmssql.h"
#include "parse/mysql/lzlexmysql.h"
#include "parse/oracle/lzlexoracle.h"
#include "support/lexdriver.h"

namespace lz {
namespace dialectlexers_test {

using test::Lex;
using test::LexedToken;
using test::Significant;

// An input and its tokens but blanks and line breaks, as (code, text).
struct TTokensCase {
  std::u16string input;
  // A token's type is not part of the comparison; a case that has to pin the type belongs in a
  // TTypeCase.
  std::vector<std::pair<int32_t, std::u16string>> expected;
};
// An input of one token and that token's type.
struct TTypeCase {
  // TokenTypes asserts that exactly one token comes back, blanks counted, so a blank may stand
  // only inside a comment or a literal here.
  std::u16string input;
  TTokenType type;
};
// A long run and the number of tokens it splits into.
struct TRunCase {
  const char* what;
  std::u16string input;
  // Blanks count here, unlike in TTokensCase: in the MySQL case of at signs, `1`, 80000 signs and
  // the closing blank make 80002.
  size_t tokens;
};

// Per dialect: its name, keyword table with the number of words of each kind
// (11, 12, 13) and words that are not in it, and the case tables of the
// typed tests below.
template <class L>
struct LexerTraits;

// Oracle is in AllLexers but not in DialectLexers, so this specialization has no kAlphabet,
// Pieces, kSeed or kDelimiter; TokensCoverTheInputExactly is the one test that reads those.
template <>
struct LexerTraits<TLzLexerOracle> {
  static constexpr const char* kName = "Oracle";
  // The element type differs from the other dialects' TLexKeyword. The keyword tests therefore
  // take the entries with `auto` and rely on Word, Code and Kind alone, and the table must also be
  // accepted by TKeywordHash and LookupPackedKeyword.
  static std::span<const TOracleKeyword> Keywords() { return OracleKeywords(); }
  // The three counts must add up to the size of the table, here 189 + 243 + 112 = 544. A word
  // added to the keyword table needs the count of its kind raised too, or
  // EveryKeywordIsFoundInAnyCase fails.
  static constexpr int kKinds[3] = {189, 243, 112};
  static std::vector<std::u16string> Misses() { return {u"selectx", u""}; }

  static std::vector<TTokensCase> Tokens() {
    return {
        {u"/* a /*+ b */ c */", {{257, u"/* a /*+ b */ c */"}}},
        {u"/* a /* b */ x", {{257, u"/* a /* b */"}, {264, u"x"}}},
        {u"/*+ index(t) */", {{257, u"/*+ index(t) */"}}},
        {u"-- note\r\nx", {{258, u"-- note"}, {264, u"x"}}},
        {u"'it''s'", {{262, u"'it''s'"}}},
        {u"N'abc' q'x'", {{262, u"N'abc'"}, {262, u"q'x'"}}},
        {u"'\\'", {{262, u"'\\'"}}},
        {u"'a\r\nb'", {{262, u"'a\r\nb'"}}},
        {u"\"My Col\"", {{264, u"\"My Col\""}}},
        {u"\"a\"\"b\"", {{264, u"\"a\"\"b\""}}},
        {u"1..2", {{263, u"1"}, {269, u".."}, {263, u"2"}}},
        {u"1.5e+3 .5 7", {{261, u"1.5e+3"}, {261, u".5"}, {263, u"7"}}},
        {u"0x1F", {{261, u"0x1"}, {264, u"F"}}},
        // A number's suffix letter is f or F; a concatenation after it is its own token.
        {u"1.5f||'x'", {{261, u"1.5f"}, {283, u"||"}, {262, u"'x'"}}},
        {u"a=-1", {{264, u"a"}, {'=', u"="}, {'-', u"-"}, {263, u"1"}}},
        {u"a:=b", {{264, u"a"}, {268, u":="}, {264, u"b"}}},
        {u"x||y", {{264, u"x"}, {283, u"||"}, {264, u"y"}}},
        {u"a+/*c*/b", {{264, u"a"}, {'+', u"+"}, {257, u"/*c*/"}, {264, u"b"}}},
        {u"<> < > != <= >=",
         {{266, u"<>"}, {266, u"< >"}, {266, u"!="}, {266, u"<="}, {266, u">="}}},
        {u"<< >>", {{270, u"<<"}, {271, u">>"}}},
        {u":name : name", {{267, u":name"}, {267, u": name"}}},
        {u":\"a b\"", {{':', u":"}, {264, u"\"a b\""}}},
        {u"&tab.suffix &&x", {{264, u"&tab.suffix"}, {264, u"&&x"}}},
        // A substitution variable right after a comparison is not part of it.
        {u"deptno=&dept", {{264, u"deptno"}, {'=', u"="}, {264, u"&dept"}}},
        {u"sal>&&min_sal", {{264, u"sal"}, {'>', u">"}, {264, u"&&min_sal"}}},
        {u"a<=&&b", {{264, u"a"}, {266, u"<="}, {264, u"&&b"}}},
        {u"t.c(+)", {{264, u"t"}, {'.', u"."}, {264, u"c"}, {289, u"(+)"}}},
        {u"{", {{274, u"{"}}},
        {u"@x", {{'@', u"@"}, {264, u"x"}}},
        {u"select FROM Overriding", {{301, u"select"}, {329, u"FROM"}, {960, u"Overriding"}}},
        {u"rownum", {{264, u"rownum"}}},  // reserved, handed on as an identifier
        {u"t.*", {{264, u"t"}, {'.', u"."}, {'*', u"*"}}},
    };
  }

  // Code and type are set apart from each other: `rownum` has the type ttKeyword here although
  // Tokens() expects it with 264, the code of a plain name such as `x`.
  static std::vector<TTypeCase> Types() {
    return {
        {u"select", ttKeyword},   {u"join", ttIdentifier},
        {u"rownum", ttKeyword},   {u"\"x\"", ttQuotedIdentifier},
        {u"x", ttIdentifier},     {u":b", ttBindVar},
        {u"'s'", ttString},       {u"12", ttNumber},
        {u"||", ttConcat},        {u"<=", ttOperator},
        {u"<<", ttShiftLeft},     {u"(", ttLeftParen},
        {u"~", ttOperator},       {u"$", ttDollar},
        {u"{", ttKeyword},        {u"/* c */", ttBlockComment},
        {u"-- c", ttLineComment},
    };
  }

  static std::vector<TTokensCase> Kept() {
    // With its two quotes the name is 302 units long and must come out in one piece.
    const std::u16string name = u"\"" + std::u16string(300, u'n') + u"\"";
    // Texts that hold a character 0 are built with an explicit length, since a string made from
    // the bare literal would stop at that character. The length counts the 0 as one unit: `-- a`,
    // the 0, `b`, the line feed and `x` make 8, and the comment without the last two makes 6.
    return {
        {name, {{264, name}}},
        // Constructs open at the end of the input are delivered as they stand.
        {u"x 'open string", {{264, u"x"}, {262, u"'open string"}}},
        {u"x \"open name", {{264, u"x"}, {264, u"\"open name"}}},
        {u"x /* open comment", {{264, u"x"}, {257, u"/* open comment"}}},
        // A character 0 inside a string stays in it; elsewhere it is a token of
        // its own and scanning goes on.
        {std::u16string(u"'a\0b'", 5), {{262, std::u16string(u"'a\0b'", 5)}}},
        {std::u16string(u"a\0b", 3), {{264, u"a"}, {274, std::u16string(1, u'\0')}, {264, u"b"}}},
        // A line comment runs to its line end, a character 0 in it included.
        {std::u16string(u"-- a\0b\nx", 8), {{258, std::u16string(u"-- a\0b", 6)}, {264, u"x"}}},
    };
  }

  // The counts follow from how a run splits: 80000 plus signs after `x` give 80001 tokens, but
  // 80000 bars pair up into 40000 concatenations and give 40001.
  static std::vector<TRunCase> LongRuns() {
    // plusMinus is 40000 pairs, so 80000 signs that each become a token. The openings in inComment
    // lack the plus sign that would make them nest in Oracle, so the one closing at the end
    // finishes the whole comment.
    std::u16string plusMinus, inComment;
    for (int i = 0; i < 40000; ++i) plusMinus += u"+-";
    for (int i = 0; i < 20000; ++i) inComment += u"=/*";
    std::u16string lineComments, comments;
    for (int i = 0; i < 20000; ++i) lineComments += u"--=";
    for (int i = 0; i < 20000; ++i) comments += u"=/**/";
    // The string that holds line comments ends in a backslash and a quote. The backslash does not
    // escape in Oracle, so the quote closes the literal and the text is a single token.
    return {
        {"plus signs", u"x" + std::u16string(80000, u'+'), 80001},
        {"at signs", u"x" + std::u16string(80000, u'@'), 80001},
        {"bars", u"x" + std::u16string(80000, u'|'), 40001},
        {"signs in turn", u"x" + plusMinus, 80001},
        {"openings in a comment", u"/*" + inComment + u"*/", 1},
        {"line comments in a string", u"'" + lineComments + u"\\'", 1},
        {"comments in a run", comments, 40000},
    };
  }
};

template <>
struct LexerTraits<TLzLexerMssql> {
  static constexpr const char* kName = "Mssql";
  static std::span<const TLexKeyword> Keywords() { return MssqlKeywords(); }
  // 218 + 157 + 23 = 398 words must be in the table.
  static constexpr int kKinds[3] = {218, 157, 23};
  static std::vector<std::u16string> Misses() { return {u"selectx", u""}; }
  // Random texts of these characters and pieces: the tokens cover them exactly.
  static constexpr std::u16string_view kAlphabet =
      u"abcXYZ_#$019 \t\r\n'\"/*-+=<>!|:;.,()&?@%^~`[]{}\\NnSsPpeE\u00e9\u20ac";
  // Sequences that characters drawn singly would seldom form: comment marks, doubled closers, a
  // name with a number after its semicolon, and operator runs long enough to need splitting.
  static std::vector<std::u16string> Pieces() {
    return {u"/*", u"*/", u"--",   u"''",  u"'\\'",   u"\"\"",  u"]]",    u"}}",
            u"@@", u"::", u"\r\n", u"=*/", u"sp_x;1", u"-----", u"+++++", u"|||"};
  }
  // The seed is a constant, so the random texts do not hang on the time or the machine, and a
  // failure can be met again.
  static constexpr uint32_t kSeed = 20261212;
  static constexpr char16_t kDelimiter = u';';

  // The code of a comparison depends on the run it stands in: `<>` before a digit is 266, but in
  // `a<>-1` the run is `<>-`, which has to be split, and the piece `<>` answers 265. An operator
  // run also stops where a comment begins, so `x!--y` gives `!` and then the comment `--y`.
  static std::vector<TTokensCase> Tokens() {
    // Some results are particular to this dialect: `1..2` has no range token and reads as `1`, a
    // dot and `.2`. In `a:=1` the colon goes to the label `a:`, which leaves `=` alone.
    // `@@rowcount` is found as a keyword, while `@@rowcountx` is a variable and a bare `@@` falls
    // into two signs.
    return {
        {u"a+/* c */b", {{264, u"a"}, {'+', u"+"}, {257, u"/* c */"}, {264, u"b"}}},
        {u"x!--y", {{264, u"x"}, {265, u"!"}, {258, u"--y"}}},
        {u"a*-1", {{264, u"a"}, {'*', u"*"}, {'-', u"-"}, {263, u"1"}}},
        {u"a<>-1", {{264, u"a"}, {265, u"<>"}, {'-', u"-"}, {263, u"1"}}},
        {u"a<>1 a< >1",
         {{264, u"a"}, {266, u"<>"}, {263, u"1"}, {264, u"a"}, {266, u"< >"}, {263, u"1"}}},
        {u"t.*", {{264, u"t"}, {'.', u"."}, {'*', u"*"}}},
        {u"1..2", {{263, u"1"}, {'.', u"."}, {261, u".2"}}},
        {u"/* a /* b */ c */", {{257, u"/* a /* b */ c */"}}},
        {u"/* a /* b */ c */ d", {{257, u"/* a /* b */ c */"}, {264, u"d"}}},
        {u"/**/x", {{257, u"/**/"}, {264, u"x"}}},
        {u"'It''s'", {{262, u"'It''s'"}}},
        {u"N'x' n'y'", {{262, u"N'x'"}, {262, u"n'y'"}}},
        {u"'\\''", {{262, u"'\\'"}, {262, u"'"}}},
        // A backslash does not escape a quote.
        {u"'a\\'b", {{262, u"'a\\'"}, {264, u"b"}}},
        {u"'a\r\nb'", {{262, u"'a\r\nb'"}}},
        {u"[a]]b]", {{264, u"[a]]b]"}}},
        {u"{a}}b}", {{264, u"{a}}b}"}}},
        {u"\"a\"\"b\"", {{264, u"\"a\"\"b\""}}},
        // Openers of other literals are text inside a name.
        {u"[a'\"[{/*--]", {{264, u"[a'\"[{/*--]"}}},
        {u"\"N'\" \"'\" \"/*\"", {{264, u"\"N'\""}, {264, u"\"'\""}, {264, u"\"/*\""}}},
        {u"\"\na\"", {{264, u"\"\na\""}}},
        {u"@@rowcount @x @", {{1144, u"@@rowcount"}, {275, u"@x"}, {'@', u"@"}}},
        {u"@@ @@rowcountx", {{'@', u"@"}, {'@', u"@"}, {275, u"@@rowcountx"}}},
        {u"lbl: a::b", {{276, u"lbl:"}, {264, u"a"}, {290, u"::"}, {264, u"b"}}},
        {u"sp_who;2 $12 $1.5 0x1F",
         {{264, u"sp_who;2"}, {263, u"$12"}, {261, u"$1.5"}, {261, u"0x1F"}}},
        {u"1.5e+3 .5e2 1e", {{261, u"1.5e+3"}, {261, u".5e2"}, {263, u"1"}, {264, u"e"}}},
        {u"? K M", {{264, u"?"}, {264, u"K"}, {264, u"M"}}},
        {u":b a:=1", {{267, u":b"}, {276, u"a:"}, {'=', u"="}, {263, u"1"}}},
        {u"x*=y=*z", {{264, u"x"}, {277, u"*="}, {264, u"y"}, {278, u"=*"}, {264, u"z"}}},
        {u"<< >> ||| x=-1",
         {{270, u"<<"},
          {271, u">>"},
          {265, u"||"},
          {'|', u"|"},
          {264, u"x"},
          {'=', u"="},
          {'-', u"-"},
          {263, u"1"}}},
        {u"=:x =@v", {{'=', u"="}, {267, u":x"}, {'=', u"="}, {275, u"@v"}}},
        {u"select COALESCE absent", {{301, u"select"}, {264, u"COALESCE"}, {1033, u"absent"}}},
        {u"error @@ERROR textsize", {{1128, u"error"}, {1128, u"@@ERROR"}, {1148, u"textsize"}}},
        {u"#tmp ##g $x", {{264, u"#tmp"}, {264, u"##g"}, {264, u"$x"}}},
        {u"~ & | ^ %", {{'~', u"~"}, {'&', u"&"}, {'|', u"|"}, {'^', u"^"}, {'%', u"%"}}},
        {u"\\", {{274, u"\\"}}},
    };
  }

  // `coalesce` and `absent` show that the type can't be told from the code: the first is a
  // ttKeyword with the name code 264, the second a ttIdentifier with its own code 1033. A change
  // to one side of that mapping must leave the other as it is.
  static std::vector<TTypeCase> Types() {
    return {
        {u"select", ttKeyword},
        {u"absent", ttIdentifier},
        {u"coalesce", ttKeyword},
        {u"x", ttIdentifier},
        {u"\"x\"", ttQuotedIdentifier},
        {u"[x]", ttBracketIdentifier},
        {u"{x}", ttBraceIdentifier},
        {u"@@rowcount", ttKeyword},
        {u"@x", ttSqlVar},
        {u"@", ttAt},
        {u"lbl:", ttKeyword},
        {u":b", ttBindVar},
        {u"'s'", ttString},
        {u"12", ttNumber},
        {u"<=", ttOperator},
        {u"<<", ttShiftLeft},
        {u">>", ttShiftRight},
        {u"(", ttLeftParen},
        {u"~", ttBitOperator},
        {u"$", ttDollar},
        {u"\\", ttKeyword},
        {u"/* c */", ttBlockComment},
        {u"-- c", ttLineComment},
        {u"?", ttOperator},
    };
  }

  static std::vector<TTokensCase> Kept() {
    const std::u16string longName = u"[" + std::u16string(300, u'n') + u"]";
    const std::u16string longQuoted = u"\"" + std::u16string(300, u'q') + u"\"";
    return {
        {longName + u" x", {{264, longName}, {264, u"x"}}},
        {longQuoted, {{264, longQuoted}}},
        // Literals open at the end of the input are delivered as they stand.
        {u"x 'open string", {{264, u"x"}, {262, u"'open string"}}},
        {u"x \"open name", {{264, u"x"}, {264, u"\"open name"}}},
        {u"x [open", {{264, u"x"}, {264, u"[open"}}},
        {u"x /* open /* comment */", {{264, u"x"}, {257, u"/* open /* comment */"}}},
        // A character 0 joins an open literal, elsewhere it is a token of its own.
        {std::u16string(u"'a\0b'", 5), {{262, std::u16string(u"'a\0b'", 5)}}},
        {std::u16string(u"a\0b", 3), {{264, u"a"}, {274, std::u16string(1, u'\0')}, {264, u"b"}}},
        // A line comment runs to its line end, a character 0 in it included.
        {std::u16string(u"-- a\0b\nx", 8), {{258, std::u16string(u"-- a\0b", 6)}, {264, u"x"}}},
    };
  }

  // The 20000 pairs of alternating signs are 40000 tokens, 40001 with the `x`. At signs are not
  // handed out singly as in the other dialects: the whole text of that case, closing blank
  // included, makes 5 tokens.
  static std::vector<TRunCase> LongRuns() {
    std::u16string plusMinus, inComment;
    for (int i = 0; i < 20000; ++i) plusMinus += u"+-";
    // Each piece opens a further level, 20001 with the first opening, and a single closing
    // follows. The comment thus never gets back to level zero and is delivered, open, as one
    // token.
    for (int i = 0; i < 20000; ++i) inComment += u"=/*";
    return {
        {"signs", u"x" + std::u16string(80000, u'+'), 80001},
        {"alternating signs", u"x" + plusMinus, 40001},
        {"bars", u"x" + std::u16string(80000, u'|'), 40001},
        {"at signs", u"1" + std::u16string(80000, u'@') + u" ", 5},
        {"nested openings", u"/*" + inComment + std::u16string(20000 * 1, u' ') + u"*/", 1},
    };
  }
};

template <>
struct LexerTraits<TLzLexerdb2> {
  static constexpr const char* kName = "Db2";
  static std::span<const TLexKeyword> Keywords() { return Db2Keywords(); }
  // 152 + 255 + 146 = 553 words must be in the table.
  static constexpr int kKinds[3] = {152, 255, 146};
  // `K`, `M` and `ABS` also stand in Tokens() with code 264. That code alone would not prove a
  // miss, since `ALIAS` has it too and is a keyword, so the lookup itself is asked about them.
  static std::vector<std::u16string> Misses() { return {u"K", u"M", u"ABS", u"AAA", u"ZZZ", u""}; }
  // Random texts of these characters and pieces: the tokens cover them exactly.
  static constexpr std::u16string_view kAlphabet =
      u"abcXYZ_#$019 \t\r\n'\"/*-+=<>!|:;.,()&?@%^~`[]{}\\NnGgXxeE\u00e9\u20ac";
  // `a-b` and `(+)` are single tokens in DB2, `=\` puts a backslash right after an operator, and
  // `G '` has a blank between the string's prefix and its quote.
  static std::vector<std::u16string> Pieces() {
    return {u"/*",    u"*/",    u"--",  u"''",  u"'\\'", u"\"\"", u"\r\n", u"=*/",
            u"-----", u"+++++", u"|||", u"(+)", u"a-b",  u"=\\",  u"G '"};
  }
  static constexpr uint32_t kSeed = 20261214;
  // With `@` as delimiter the random texts, whose alphabet contains that sign, also go through the
  // conversion of the delimiter into a semicolon token.
  static constexpr char16_t kDelimiter = u'@';

  // A hyphen joins two names but not a name and a number: `a-b` is one token, `a-1` is three.
  // Blanks may stand inside a token as well, and its text keeps them, as in `( + )`, `< =` and `G
  // 'x'`.
  static std::vector<TTokensCase> Tokens() {
    // A backslash keeps the following quote inside the string in `'a\'b'`, but not where it comes
    // straight after the opening quote: `'\''` gives the string `'\'` and then a second one, open
    // at the end of the input.
    return {
        {u"K M", {{264, u"K"}, {264, u"M"}}},
        {u"t.c( + ) t.c(+)",
         {{264, u"t"},
          {'.', u"."},
          {264, u"c"},
          {289, u"( + )"},
          {264, u"t"},
          {'.', u"."},
          {264, u"c"},
          {289, u"(+)"}}},
        {u"a < = b", {{264, u"a"}, {266, u"< ="}, {264, u"b"}}},
        {u"a-b a-1 x=-1",
         {{264, u"a-b"},
          {264, u"a"},
          {'-', u"-"},
          {263, u"1"},
          {264, u"x"},
          {'=', u"="},
          {'-', u"-"},
          {263, u"1"}}},
        {u"1..5 1.e5 0x1F",
         {{263, u"1"}, {269, u".."}, {263, u"5"}, {261, u"1.e5"}, {261, u"0x1"}, {264, u"F"}}},
        {u"lbl: :hv:ind &name &&name",
         {{279, u"lbl:"}, {267, u":hv"}, {267, u":ind"}, {264, u"&name"}, {264, u"&&name"}}},
        {u"'it''s' 'a\\'b'", {{262, u"'it''s'"}, {262, u"'a\\'b'"}}},
        {u"'\\''", {{262, u"'\\'"}, {262, u"'"}}},
        {u"N'abc' X'0A' G 'x'", {{262, u"N'abc'"}, {262, u"X'0A'"}, {262, u"G 'x'"}}},
        {u"/* a /* b */ c */ d", {{257, u"/* a /* b */ c */"}, {264, u"d"}}},
        {u"/* a /* b */+ c */ d", {{257, u"/* a /* b */+ c */"}, {264, u"d"}}},
        {u"x=/*c*/1", {{264, u"x"}, {'=', u"="}, {257, u"/*c*/"}, {263, u"1"}}},
        {u"!=--c", {{265, u"!="}, {258, u"--c"}}},
        {u"\"a\"\"b\" \"/*\" \"'\" \"N'\"",
         {{264, u"\"a\"\"b\""}, {264, u"\"/*\""}, {264, u"\"'\""}, {264, u"\"N'\""}}},
        {u"? -> t.* ||-",
         {{264, u"?"},
          {280, u"->"},
          {264, u"t"},
          {'.', u"."},
          {'*', u"*"},
          {265, u"||"},
          {'-', u"-"}}},
        {u"=:hv", {{'=', u"="}, {267, u":hv"}}},
        {u"{", {{274, u"{"}}},
        {u"CS RR rs ur ALIAS ABS select",
         {{294, u"CS"},
          {292, u"RR"},
          {293, u"rs"},
          {295, u"ur"},
          {264, u"ALIAS"},
          {264, u"ABS"},
          {301, u"select"}}},
        {u"'a\r\nb' \"c\r\nd\"", {{262, u"'a\r\nb'"}, {264, u"\"c\r\nd\""}}},
    };
  }

  // With no cases, TokenTypes passes for DB2 without lexing anything. The types of this dialect
  // are checked in Db2LexerTest instead, together with codes and texts.
  static std::vector<TTypeCase> Types() { return {}; }

  // The first case puts a name of 302 units before a further token, which shows that scanning goes
  // on at the right place after it. The open literals after it run to the end of the input.
  static std::vector<TTokensCase> Kept() {
    const std::u16string quoted = u"\"" + std::u16string(300, u'q') + u"\"";
    return {
        {quoted + u" x", {{264, quoted}, {264, u"x"}}},
        {u"y 'open string", {{264, u"y"}, {262, u"'open string"}}},
        {u"x \"open", {{264, u"x"}, {264, u"\"open"}}},
        {u"x /* open", {{264, u"x"}, {257, u"/* open"}}},
        {std::u16string(u"'a\0b'", 5), {{262, std::u16string(u"'a\0b'", 5)}}},
        {std::u16string(u"a\0b", 3), {{264, u"a"}, {274, std::u16string(1, u'\0')}, {264, u"b"}}},
        // A line comment runs to its line end, a character 0 in it included.
        {std::u16string(u"-- a\0b\nx", 8), {{258, std::u16string(u"-- a\0b", 6)}, {264, u"x"}}},
    };
  }

  // Signs and comment marks inside a string must not be split: 80000 equals signs between quotes
  // are one token, where 80000 plus signs outside a string are one token apiece.
  static std::vector<TRunCase> LongRuns() {
    std::u16string inComment;
    for (int i = 0; i < 20000; ++i) inComment += u"=/*";
    // lineComments repeats `--=` for use inside a string, so that a comment mark there is seen to
    // stay text.
    std::u16string lineComments, comments;
    for (int i = 0; i < 20000; ++i) lineComments += u"--=";
    for (int i = 0; i < 20000; ++i) comments += u"=/**/";
    return {
        {"plus signs", u"x" + std::u16string(80000, u'+'), 80001},
        {"at signs", u"1" + std::u16string(80000, u'@'), 80001},
        {"bars", u"1" + std::u16string(80000, u'|'), 40001},
        {"nested openings", u"/*" + inComment + std::u16string(20000, u' ') + u"*/", 1},
        {"operators in a string", u"'" + std::u16string(80000, u'=') + u"\\'", 1},
        {"line comments in a string", u"'" + lineComments + u"\\'", 1},
        {"comments in a run", comments, 40000},
    };
  }
};

template <>
struct LexerTraits<TLzLexerMySQL> {
  static constexpr const char* kName = "Mysql";
  static std::span<const TLexKeyword> Keywords() { return MysqlKeywords(); }
  // 122 + 170 + 49 = 341 words must be in the table.
  static constexpr int kKinds[3] = {122, 170, 49};
  // `END$` is a miss that Tokens() expects as one name: the dollar sign belongs to the word, so it
  // must not be found as a shorter word followed by a sign.
  static std::vector<std::u16string> Misses() {
    return {u"INT5", u"END$", u"SQL_", u"DAYHOUR", u"TRUNCATE", u"AAA", u"ZZZ", u""};
  }
  // Random texts of these characters and pieces: the tokens cover them exactly.
  static constexpr std::u16string_view kAlphabet =
      u"abcXYZ_#$019 \t\r\n'\"/*-+=<>!|:;.,()&?@%^~`[]{}\\NnXxeE\u00e9\u20ac";
  // The number sign with a blank and the doubled backquote are here because they begin a comment
  // and stand for a quote inside a name in this dialect.
  static std::vector<std::u16string> Pieces() {
    return {u"/*", u"*/",   u"--",  u"# ",    u"''",    u"'\\'", u"\"\"",
            u"``", u"\r\n", u"=*/", u"-----", u"+++++", u"|||",  u"@@"};
  }
  static constexpr uint32_t kSeed = 20261213;
  static constexpr char16_t kDelimiter = u';';

  // `:=` is a token of its own after a variable, as in `@v:=5`, but after a plain name the colon
  // is taken first: `x:=5` gives the label `x:` and then `=`.
  static std::vector<TTokensCase> Tokens() {
    return {
        {u"`a``b` \"c\"\"d\" [e f]", {{264, u"`a``b`"}, {264, u"\"c\"\"d\""}, {264, u"[e f]"}}},
        {u"a=/*c*/1", {{264, u"a"}, {'=', u"="}, {257, u"/*c*/"}, {263, u"1"}}},
        // The run "<>-" is longer than the comparison: its trailing sign splits off.
        {u"x<>-1", {{264, u"x"}, {265, u"<>"}, {'-', u"-"}, {263, u"1"}}},
        {u"a=-1", {{264, u"a"}, {'=', u"="}, {'-', u"-"}, {263, u"1"}}},
        {u"a||-b", {{264, u"a"}, {265, u"||"}, {'-', u"-"}, {264, u"b"}}},
        {u"@v:=5", {{275, u"@v"}, {268, u":="}, {263, u"5"}}},
        {u"x:=5", {{282, u"x:"}, {'=', u"="}, {263, u"5"}}},
        {u":p ? ?p", {{267, u":p"}, {264, u"?"}, {275, u"?p"}}},
        {u"@ @@", {{'@', u"@"}, {'@', u"@"}, {'@', u"@"}}},
        {u"@@global.x", {{275, u"@@global"}, {'.', u"."}, {264, u"x"}}},
        {u"t.* 1..5",
         {{264, u"t"}, {'.', u"."}, {'*', u"*"}, {263, u"1"}, {269, u".."}, {263, u"5"}}},
        {u"1.5e-3 .5 1. 1e 0x1F",
         {{261, u"1.5e-3"},
          {261, u".5"},
          {261, u"1."},
          {263, u"1"},
          {264, u"e"},
          {263, u"0x1"},
          {264, u"F"}}},
        {u"'it''s' 'a\\'b' '\\'x",
         {{262, u"'it''s'"}, {262, u"'a\\'b'"}, {262, u"'\\'"}, {264, u"x"}}},
        {u"N'abc' x'0f'", {{262, u"N'abc'"}, {262, u"x'0f'"}}},
        // "#" begins a comment with or without a blank after it, even inside a
        // name, a variable or an operator run; inside a comment or a string it
        // is text.
        {u"# note\n#x a--b", {{258, u"# note"}, {258, u"#x a--b"}}},
        {u"#begin\r\nanalyze", {{258, u"#begin"}, {264, u"analyze"}}},
        {u"#\n", {{258, u"#"}}},
        {u"a#b\n1+#c\n@v#w",
         {{264, u"a"}, {258, u"#b"}, {263, u"1"}, {'+', u"+"}, {258, u"#c"}, {275, u"@v"},
          {258, u"#w"}}},
        {u"/* # */ '#' `#`", {{257, u"/* # */"}, {262, u"'#'"}, {264, u"`#`"}}},
        {u"<= < = ! = <=>", {{266, u"<="}, {266, u"< ="}, {266, u"! ="}, {265, u"<=>"}}},
        {u"/* a /* b */ c */ /**/ /*/ x */",
         {{257, u"/* a /* b */ c */"}, {257, u"/**/"}, {257, u"/*/ x */"}}},
        {u"END$ $", {{264, u"END$"}, {'$', u"$"}}},
        {u"\\ { }", {{274, u"\\"}, {274, u"{"}, {274, u"}"}}},
        {u"analyze ACTION select", {{264, u"analyze"}, {871, u"ACTION"}, {301, u"select"}}},
        {u"'a\r\nb' \"c\nd\"", {{262, u"'a\r\nb'"}, {264, u"\"c\nd\""}}},
        {u"]", {{']', u"]"}}},
    };
  }

  // A name in backquotes has the plain type ttIdentifier, whereas double quotes and brackets have
  // types of their own. `analyze` and `action` again part code from type: 264 with ttKeyword, 871
  // with ttIdentifier.
  static std::vector<TTypeCase> Types() {
    return {
        {u"`a`", ttIdentifier},
        {u"\"a\"", ttQuotedIdentifier},
        {u"[a]", ttBracketIdentifier},
        {u":p", ttBindVar},
        {u"?", ttOperator},
        {u"@v", ttSqlVar},
        {u"analyze", ttKeyword},
        {u"action", ttIdentifier},
        {u"select", ttKeyword},
        {u"$", ttDollar},
        {u"{", ttKeyword},
        {u"x:", ttKeyword},
        {u"%", ttSymbol},
        {u"]", ttRightBracket},
        {u"||", ttOperator},
    };
  }

  // The two quoted names touch with no blank between them, so the closing quote of the first alone
  // must separate them. The string `'a\` ends in a backslash with nothing after it to escape and
  // must still come out whole.
  static std::vector<TTokensCase> Kept() {
    const std::u16string quoted = u"\"" + std::u16string(300, u'q') + u"\"";
    const std::u16string back = u"`" + std::u16string(300, u'b') + u"`";
    return {
        {quoted + back, {{264, quoted}, {264, back}}},
        {u"x 'open string", {{264, u"x"}, {262, u"'open string"}}},
        {u"x `open", {{264, u"x"}, {264, u"`open"}}},
        {u"x /* open", {{264, u"x"}, {257, u"/* open"}}},
        {u"'a\\", {{262, u"'a\\"}}},
        {std::u16string(u"`a\0b`", 5), {{264, std::u16string(u"`a\0b`", 5)}}},
        {std::u16string(u"a\0b", 3), {{264, u"a"}, {274, std::u16string(1, u'\0')}, {264, u"b"}}},
        // A line comment runs to its line end, a character 0 in it included.
        {std::u16string(u"-- a\0b\nx", 8), {{258, std::u16string(u"-- a\0b", 6)}, {264, u"x"}}},
        {std::u16string(u"# a\0b\nx", 7), {{258, std::u16string(u"# a\0b", 5)}, {264, u"x"}}},
    };
  }

  // Two minus signs begin a comment, so the run of 80000 is swallowed by it together with the
  // closing blank, which leaves `x` and the comment. Plus signs have no such meaning and come out
  // singly.
  static std::vector<TRunCase> LongRuns() {
    std::u16string inComment;
    for (int i = 0; i < 20000; ++i) inComment += u"=/*";
    return {
        {"signs", u"x" + std::u16string(80000, u'-') + u" ", 2},  // a line comment
        {"plus signs", u"x" + std::u16string(80000, u'+'), 80001},
        {"at signs", u"1" + std::u16string(80000, u'@') + u" ", 80002},
        {"nested openings", u"/*" + inComment + std::u16string(20000, u' ') + u"*/", 1},
    };
  }
};

template <>
struct LexerTraits<TLzLexerMsaccess> {
  static constexpr const char* kName = "Access";
  static std::span<const TLexKeyword> Keywords() { return AccessKeywords(); }
  // Every word of this table has the middle kind. The zeros are checked as well, so a word added
  // with another kind makes the test fail until the counts are changed.
  static constexpr int kKinds[3] = {0, 124, 0};
  static std::vector<std::u16string> Misses() { return {u"ALPHANUMERIC", u"AAA", u"ZZZ", u""}; }
  // Random texts of these characters and pieces: the tokens cover them exactly.
  static constexpr std::u16string_view kAlphabet =
      u"abcXYZ_#$019 \t\r\n'\"/*-+=<>!|:;.,()&?@%^~`[]{}\\NneE\u00e9\u20ac";
  // `#1/2#` is a complete literal between number signs, and `#-` puts an operator sign right
  // behind one.
  static std::vector<std::u16string> Pieces() {
    return {u"/*",  u"*/",    u"--",    u"''",  u"'\\'",  u"\"\"", u"\r\n",
            u"=*/", u"-----", u"+++++", u"|||", u"#1/2#", u"#-",   u"@@"};
  }
  static constexpr uint32_t kSeed = 20261215;
  static constexpr char16_t kDelimiter = u';';

  // Digits followed by letters are one name, as `1abc` and `12e5x` show, while `12e5` by itself is
  // a number. A literal between number signs may hold blanks and colons, and answers with the name
  // code 264.
  static std::vector<TTokensCase> Tokens() {
    // In `x|||y` the single bar left over has the operator code 265, whereas SQL Server answers
    // the bar's own character. Expected values can't be copied from one dialect to another
    // unchecked.
    return {
        {u"select a from t where x=1",
         {{301, u"select"},
          {264, u"a"},
          {329, u"from"},
          {264, u"t"},
          {317, u"where"},
          {264, u"x"},
          {'=', u"="},
          {263, u"1"}}},
        {u"'it''s' N'x'", {{262, u"'it''s'"}, {262, u"N'x'"}}},
        {u"'a\\'b' '\\'", {{262, u"'a\\'b'"}, {262, u"'\\'"}}},
        {u"[a b] \"c\"\"d\"", {{264, u"[a b]"}, {264, u"\"c\"\"d\""}}},
        {u"#1/2/2000# #12:30 am#", {{264, u"#1/2/2000#"}, {264, u"#12:30 am#"}}},
        {u"1..2 1.5e3 1. a.5",
         {{263, u"1"},
          {269, u".."},
          {263, u"2"},
          {261, u"1.5e3"},
          {261, u"1."},
          {264, u"a"},
          {261, u".5"}}},
        {u"t.*", {{264, u"t"}, {'.', u"."}, {'*', u"*"}}},
        {u"a=:b a*@b",
         {{264, u"a"}, {'=', u"="}, {267, u":b"}, {264, u"a"}, {'*', u"*"}, {275, u"@b"}}},
        {u"a<>b a< >b a!=b",
         {{264, u"a"},
          {266, u"<>"},
          {264, u"b"},
          {264, u"a"},
          {266, u"< >"},
          {264, u"b"},
          {264, u"a"},
          {266, u"!="},
          {264, u"b"}}},
        {u"x||y x|||y",
         {{264, u"x"},
          {265, u"||"},
          {264, u"y"},
          {264, u"x"},
          {265, u"||"},
          {265, u"|"},
          {264, u"y"}}},
        {u"a=--c\na~--c\na =/*c*/ b",
         {{264, u"a"},
          {'=', u"="},
          {258, u"--c"},
          {264, u"a"},
          {265, u"~"},
          {258, u"--c"},
          {264, u"a"},
          {'=', u"="},
          {257, u"/*c*/"},
          {264, u"b"}}},
        {u"/* a /* b */ c */ /* a /* b *+*/ c */",
         {{257, u"/* a /* b */ c */"}, {257, u"/* a /* b *+*/ c */"}}},
        {u"a?b", {{264, u"a"}, {264, u"?"}, {264, u"b"}}},
        {u"1abc 12e5x 12e5", {{264, u"1abc"}, {264, u"12e5x"}, {261, u"12e5"}}},
        {u"a=-1 <=> <<",
         {{264, u"a"}, {'=', u"="}, {'-', u"-"}, {263, u"1"}, {265, u"<=>"}, {270, u"<<"}}},
        {u"[a'\"[/*--]", {{264, u"[a'\"[/*--]"}}},
        {u"\"\nx\" [\ny]", {{264, u"\"\nx\""}, {264, u"[\ny]"}}},
        {u"TRANSFORM alphanumberic Select",
         {{529, u"TRANSFORM"}, {532, u"alphanumberic"}, {301, u"Select"}}},
        {u"{ \\", {{274, u"{"}, {274, u"\\"}}},
    };
  }

  // A lone `[` is a bracketed name still open at the end of the input, so it has that name's type,
  // while a lone `]` closes nothing and is a sign.
  static std::vector<TTypeCase> Types() {
    return {
        {u"select", ttKeyword},
        {u"x", ttIdentifier},
        {u"[x]", ttBracketIdentifier},
        {u"\"x\"", ttQuotedIdentifier},
        {u"#1/2/2000#", ttIdentifier},
        {u"?", ttOperator},
        {u":b", ttBindVar},
        {u"@b", ttSqlVar},
        {u"%", ttSymbol},
        {u"[", ttBracketIdentifier},
        {u"]", ttRightBracket},
        {u"{", ttKeyword},
        {u"'s'", ttString},
        {u"1.5", ttNumber},
        {u"<>", ttOperator},
    };
  }

  // A bracketed name may contain a character 0, as a string may. Outside such a literal the same
  // character splits `a` from `b` and is a token itself.
  static std::vector<TTokensCase> Kept() {
    const std::u16string bracket = u"[" + std::u16string(300, u'b') + u"]";
    return {
        {bracket + u" x", {{264, bracket}, {264, u"x"}}},
        {u"x 'ab", {{264, u"x"}, {262, u"'ab"}}},
        {u"x [open", {{264, u"x"}, {264, u"[open"}}},
        {u"x /* open", {{264, u"x"}, {257, u"/* open"}}},
        {std::u16string(u"[a\0b]", 5), {{264, std::u16string(u"[a\0b]", 5)}}},
        {std::u16string(u"a\0b", 3), {{264, u"a"}, {274, std::u16string(1, u'\0')}, {264, u"b"}}},
        // A line comment runs to its line end, a character 0 in it included.
        {std::u16string(u"-- a\0b\nx", 8), {{258, std::u16string(u"-- a\0b", 6)}, {264, u"x"}}},
    };
  }

  // The at signs follow a parenthesis and end with a blank, so 1 + 80000 + 1 = 80002 tokens are
  // expected. The bars pair up: 40000 tokens and the `x`.
  static std::vector<TRunCase> LongRuns() {
    std::u16string inComment;
    for (int i = 0; i < 20000; ++i) inComment += u"=/*";
    return {
        {"plus signs", u"x" + std::u16string(80000, u'+'), 80001},
        {"at signs", u"(" + std::u16string(80000, u'@') + u" ", 80002},
        {"bars", u"x" + std::u16string(80000, u'|'), 40001},
        {"nested openings", u"/*" + inComment + std::u16string(20000, u' ') + u"*/", 1},
    };
  }
};

// GoogleTest asks this class for the suffix of each typed suite, so that results read
// `LexerTest/Oracle` and not `LexerTest/0`. The index it passes isn't needed.
struct LexerNames {
  template <class L>
  static std::string GetName(int) {
    return LexerTraits<L>::kName;
  }
};

// GoogleTest builds a new fixture for every test, so a setting changed in one does not reach the
// next. Within a test the same lexer reads one text after another, and nothing of the previous
// text may show in the result. The test bodies need `this->` because the base class depends on the
// type parameter.
template <class L>
class LexerTest : public ::testing::Test {
 protected:
  using Traits = LexerTraits<L>;
  std::vector<LexedToken> Tokens(std::u16string_view text) { return Lex(lexer, text); }
  L lexer;
};

using AllLexers =
    ::testing::Types<TLzLexerOracle, TLzLexerMssql, TLzLexerdb2, TLzLexerMySQL, TLzLexerMsaccess>;
// A new dialect is added to the type list together with a LexerTraits specialization. That needs
// the name, the keyword data and the case tables, and for the dialect lexer base also the
// alphabet, pieces, seed and delimiter.
TYPED_TEST_SUITE(LexerTest, AllLexers, LexerNames);

TYPED_TEST(LexerTest, TokensOfTheDialect) {
  for (const TTokensCase& c : TestFixture::Traits::Tokens()) {
    // An EXPECT lets the remaining cases run after a mismatch, so one run shows all the differing
    // inputs of a dialect.
    EXPECT_EQ(Significant(this->Tokens(c.input)), c.expected) << WideToUtf8(c.input);
  }
}

TYPED_TEST(LexerTest, TokenTypes) {
  for (const TTypeCase& c : TestFixture::Traits::Types()) {
    const auto tokens = this->Tokens(c.input);
    // This has to be an ASSERT, because the next line reads the first token. A failure here
    // therefore also ends the loop and leaves the later cases untried.
    ASSERT_EQ(tokens.size(), 1u) << WideToUtf8(c.input);
    EXPECT_EQ(tokens[0].type, c.type) << WideToUtf8(c.input);
  }
}

// The setting is on by default and is read again for each text: the same lexer answers 264 before
// the change and 265 after it.
TYPED_TEST(LexerTest, QuestionMarkIsAnIdentifierOnlyWhenAsked) {
  EXPECT_EQ(this->Tokens(u"?")[0].code, 264);
  this->lexer.QuestionMarkAsIdentifier = 0;
  EXPECT_EQ(this->Tokens(u"?")[0].code, 265);
}

TYPED_TEST(LexerTest, NothingOfTheTextIsLostOrCut) {
  for (const TTokensCase& c : TestFixture::Traits::Kept()) {
    EXPECT_EQ(Significant(this->Tokens(c.input)), c.expected) << WideToUtf8(c.input);
  }
  // The string has 3 << 20 = 3145728 units between its quotes, far more than the names in Kept().
  // The blank is a token too, so the string, the blank and `y` make three, and `y` has index 2.
  const std::u16string big = u"'" + std::u16string(3 << 20, u'x') + u"' y";
  const auto tokens = this->Tokens(big);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].text.size(), (3u << 20) + 2);
  EXPECT_EQ(tokens[2].text, u"y");
}

TYPED_TEST(LexerTest, EveryKeywordIsFoundInAnyCase) {
  using Traits = typename TestFixture::Traits;
  const auto table = Traits::Keywords();
  ASSERT_EQ(table.size(),
            static_cast<size_t>(Traits::kKinds[0] + Traits::kKinds[1] + Traits::kKinds[2]));
  // Each word must sort strictly after the one before it, which also rules out duplicates. The
  // comparison is CompareTextInvariant, so a new word has to be placed by that order and not by
  // plain character codes. Starting at 1 keeps the loop from running on an empty table.
  for (size_t i = 1; i < table.size(); ++i) {
    ASSERT_LT(CompareTextInvariant(table[i - 1].Word, table[i].Word), 0)
        << WideToUtf8(table[i].Word) << " is out of order";
  }
  int kinds[3] = {0, 0, 0};
  for (const auto& k : table) {
    // The range is asserted first because the kind is turned into an index: 11, 12 and 13 count in
    // places 0, 1 and 2, and another value would write outside the array.
    ASSERT_TRUE(k.Kind >= 11 && k.Kind <= 13) << WideToUtf8(k.Word);
    ++kinds[k.Kind - 11];
    std::u16string mixed(k.Word);
    // Lowers every second unit from the first on, so `SELECT` becomes `sElEcT`.
    for (size_t i = 0; i < mixed.size(); i += 2) mixed[i] = WideCharLower(mixed[i]);
    for (const std::u16string& form : {std::u16string(k.Word), WideLowerCase(k.Word), mixed}) {
      int32_t packed = 0;
      ASSERT_TRUE(TypeParam::LookupKeyword(form, packed)) << WideToUtf8(form);
      // The packed form keeps the kind in the last three decimal digits: code 1046 with kind 13
      // gives 1046013.
      EXPECT_EQ(packed, k.Code * 1000 + k.Kind);
    }
  }
  EXPECT_EQ(kinds[0], Traits::kKinds[0]);
  EXPECT_EQ(kinds[1], Traits::kKinds[1]);
  EXPECT_EQ(kinds[2], Traits::kKinds[2]);
  int32_t value = 0;
  for (const std::u16string& miss : Traits::Misses()) {
    EXPECT_FALSE(TypeParam::LookupKeyword(miss, value)) << WideToUtf8(miss);
  }
}

// The lookup decides most words by their first and last four units at once:
// a word that differs from a keyword in one unit anywhere (also by the bit
// that tells a letter's case, where the unit is no letter), or is one unit
// shorter or longer, answers what a search of the table answers.
TYPED_TEST(LexerTest, NearKeywordsAnswerAsTheTableSearch) {
  // The table is the reference here: what it answers decides whether a changed word counts as
  // found, so no list of expected misses has to be kept.
  const auto table = TestFixture::Traits::Keywords();
  // The tokenizing loop's lookup, which answers the code and kind unpacked.
  const TKeywordHash hash(table);
  // Asks four lookups about one text and holds three of them to the plain table search. An ASSERT
  // inside a lambda leaves only the lambda, so the loops below go on with the next word after a
  // failure.
  const auto check = [&table, &hash](const std::u16string& text) {
    int32_t packed = 0, expected = 0;
    const bool found = LookupPackedKeyword(table, text, expected);
    ASSERT_EQ(TypeParam::LookupKeyword(text, packed), found) << WideToUtf8(text);
    // The outputs start at zero and are compared even for a miss, so the masked and the unmasked
    // probe must agree there as well.
    int32_t code = 0, kind = 0;
    ASSERT_EQ(hash.LookupCode(text, code, kind), found) << WideToUtf8(text);
    // The unmasked probe runs past the index's end instead of wrapping.
    int32_t unmaskedCode = 0, unmaskedKind = 0;
    ASSERT_EQ(hash.LookupCode<true>(text, unmaskedCode, unmaskedKind), found) << WideToUtf8(text);
    EXPECT_EQ(unmaskedCode, code) << WideToUtf8(text);
    EXPECT_EQ(unmaskedKind, kind) << WideToUtf8(text);
    if (found) {
      EXPECT_EQ(packed, expected) << WideToUtf8(text);
      // Undoes the packing: 1046013 must give code 1046 here and kind 13 below.
      EXPECT_EQ(code, UnpackTokenCode(expected)) << WideToUtf8(text);
      EXPECT_EQ(kind, UnpackTokenSubCode(expected)) << WideToUtf8(text);
    }
  };
  for (const auto& k : table) {
    const std::u16string word(k.Word);
    for (size_t i = 0; i < word.size(); ++i) {
      // Flipping bit 0x20 turns a capital letter into its small form, so `S` becomes `s` and the
      // word must still be found. An underscore, 0x5F, becomes 0x7F, which is no letter's other
      // case, so a lookup that merely ignores that bit would answer wrongly.
      for (const char16_t other : {static_cast<char16_t>(word[i] ^ 0x20), u'#', u'\u00C9'}) {
        std::u16string changed = WideLowerCase(word);
        changed[i] = other;
        check(changed);
      }
    }
    // The shorter or longer word may itself be a keyword, which is why it is checked against the
    // search and not taken for a miss. Keywords must not be empty, or the length would wrap below
    // zero.
    check(word.substr(0, word.size() - 1));
    check(word + u"S");
    // A unit in front moves every other one by a place, so both the first and the last four units
    // are read at new offsets.
    check(u"X" + word);
  }
}

// Long runs split into many tokens are read once, not again for every token.
TYPED_TEST(LexerTest, LongRunsSplitIntoTheirTokens) {
  for (const TRunCase& c : TestFixture::Traits::LongRuns()) {
    const auto tokens = this->Tokens(c.input);
    EXPECT_EQ(tokens.size(), c.tokens) << c.what;
    std::u16string joined;
    for (const LexedToken& t : tokens) joined += t.text;
    // The texts are joined and not the raw sources, so a case here may not contain a token whose
    // text differs from its source, such as DB2's line continuation.
    EXPECT_EQ(joined, c.input) << c.what;
  }
}

// The tokens of operator runs and of comment runs are the same whether the
// rest of a run is decided at once or scanned again for every token.
TYPED_TEST(LexerTest, RunsSplitAtOnceAsOneTokenPerScan) {
  // The comparison needs two lexers of the same dialect, so both are made here and the fixture's
  // own is left aside.
  TypeParam atOnce, oneByOne;
  test::ExpectRunsSplitAsOneByOne(atOnce, oneByOne, u"!#$%&*+-./:<=>?@^|~`*/-+=@|# ax1:'\"\\r\\n",
                                  5000, 20261216);
}

// The tokenizing loop tells a blank by its code alone where a lexer says
// that its blank codes come with blank types only, and otherwise reads the
// type of a blank code's token only: no lexer may give another code a
// blank type. Over the tokens of every case above, each between blanks and
// a break, and beside them the characters one dialect or another reads as
// a blank's code or gives a type of its own (DB2's line continuation).
TYPED_TEST(LexerTest, BlankTypesComeWithTheBlankCodesAlone) {
  using Traits = typename TestFixture::Traits;
  std::vector<std::u16string> inputs = {u"\\", u"a \\\r\nb", u"@", u"x@", u"\t\r\n\n\r \r"};
  for (const TTokensCase& c : Traits::Tokens()) inputs.push_back(c.input);
  for (const TTypeCase& c : Traits::Types()) inputs.push_back(c.input);
  for (const TTokensCase& c : Traits::Kept()) inputs.push_back(c.input);
  for (const std::u16string& input : inputs) {
    // The blank in front and the tab and line break behind make sure that blank tokens occur
    // around most inputs. Where a literal or block comment is left open, it takes the characters
    // behind it into itself.
    for (const LexedToken& t : this->Tokens(u" " + input + u"\t\r\n")) {
      const bool blankCode = t.code == kTcWhiteSpace || t.code == kTcLineBreak;
      const bool blankType = IsBlankTokenType(t.type);
      // Skips just the tokens with a blank's code, and just for a lexer that makes no promise
      // about their types. A token with another code is still checked and must not have a blank
      // type.
      if (blankCode && !TypeParam::kBlankCodesAreBlankTypes) continue;
      EXPECT_EQ(blankType, blankCode)
          << WideToUtf8(input) << ": " << WideToUtf8(t.text) << " (" << t.code << ")";
    }
  }
}

// The tests of the lexers on the dialect lexer base.
template <class L>
class DialectLexerTest : public LexerTest<L> {};

using DialectLexers = ::testing::Types<TLzLexerMssql, TLzLexerdb2, TLzLexerMySQL, TLzLexerMsaccess>;
// The derived fixture adds nothing, but it gives a suite of its own with a shorter type list. The
// tests written for LexerTest are not run a second time through it.
TYPED_TEST_SUITE(DialectLexerTest, DialectLexers, LexerNames);

TYPED_TEST(DialectLexerTest, TokensCoverTheInputExactly) {
  using Traits = typename TestFixture::Traits;
  // Must be set before the texts are read, since the fixture's lexer starts with its default
  // delimiter.
  this->lexer.DelimiterChar = Traits::kDelimiter;
  test::ExpectTokensCoverRandomTexts(this->lexer, Traits::kAlphabet, Traits::Pieces(), 6000,
                                     Traits::kSeed);
}

// Lines are read several characters at a time while none of them ends a
// line: a line end at any offset after characters one of whose bytes alone
// reads as CR or LF, or that sort above or below them, still ends the line
// where it stands.
TEST(LineReading, LineEndsStandWhereTheyAreAmongLookalikes) {
  TLzLexerOracle lexer;
  // U+010D, U+800D and U+FF0A have 0D or 0A as their low byte and U+0A00 has 0A as its high byte,
  // while the tab and U+000B lie directly below and above the line feed. A comparison by bytes or
  // by range would take one of them for a line end.
  const std::u16string fillers[] = {u"a", u"\u010D", u"\u0A00", u"\u800D", u"\uFF0A", u"\t",
                                    u"\u000B", u"\u00e9"};
  for (const std::u16string end : {u"\n", u"\r", u"\r\n"}) {
    for (const std::u16string& filler : fillers) {
      // Zero to nine fillers move the line end through ten offsets, so it falls at different
      // places within a group of characters read together.
      for (size_t before = 0; before < 10; ++before) {
        std::u16string text;
        for (size_t i = 0; i < before; ++i) text += filler;
        // With two fillers `a` and the end CR LF the text is `aa`, CR LF, `x`, CR LF, `aa`. The
        // second line end follows a single character, and the fillers after it must be placed on
        // the third line.
        text += end + u"x" + end + filler + filler;
        SCOPED_TRACE(WideToUtf8(text));
        std::u16string joined;
        for (const LexedToken& t : Lex(lexer, text)) {
          // At this point `joined` holds the source of the tokens already seen, so its length is
          // the offset where the current token must start. Line and column are worked out from the
          // text itself and compared with what the lexer reports.
          ASSERT_EQ((test::Position{t.line, t.column, t.offset}),
                    test::PositionIn(text, joined.size()));
          // The raw source is used where the token has one, and its text otherwise. Adding a
          // converted text instead would shift the expected position of every later token.
          joined += t.raw.empty() ? t.text : t.raw;
        }
        EXPECT_EQ(joined, text);
      }
    }
  }
}

}  // namespace dialectlexers_test
}  // namespace lz
