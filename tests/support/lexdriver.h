// Test fixture: runs a dialect lexer over a text the way the script
// tokenizer does (UTF-16 LE behind an FF FE mark) and collects the tokens.
#pragma once

#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nodes/u_nodes.h"
#include "parse/lzlexlib.h"
#include "platform/lzstream.h"

namespace lz::test {

struct LexedToken {
  int32_t code;
  TTokenType type;
  std::u16string text;
  std::u16string raw;  // RawText when the lexer kept one
  int32_t line, column, offset;
};

inline std::string Utf16LeWithMark(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

// Every token of the text, up to the end of input.
inline std::vector<LexedToken> Lex(TLzCustomLexer& lexer, std::u16string_view text) {
  TMemoryStream stream(Utf16LeWithMark(text));
  lexer.SetInputStream(&stream);
  lexer.Reset();
  std::vector<LexedToken> tokens;
  while (true) {
    TSourceToken token;
    InitToken(&token, u"", ttUnknown, 0, 0, -1, -1);
    const int32_t code = lexer.GetNextToken(&token);
    if (code == 0) break;
    tokens.push_back({code, token.TokenType, token.TokenText, WideString(token.GetRawText()),
                      token.LineNo, token.ColumnNo, token.CharOffset});
  }
  lexer.SetInputStream(nullptr);
  return tokens;
}

// The texts of the tokens that are not blanks, line breaks or comments.
inline std::vector<std::u16string> SolidTexts(const std::vector<LexedToken>& tokens) {
  std::vector<std::u16string> texts;
  for (const LexedToken& t : tokens) {
    if (IsSolidTokenType(t.type)) texts.push_back(t.text);
  }
  return texts;
}

// The tokens that are not blanks or line breaks, as (code, text).
inline std::vector<std::pair<int32_t, std::u16string>> Significant(
    const std::vector<LexedToken>& all) {
  std::vector<std::pair<int32_t, std::u16string>> out;
  for (const LexedToken& t : all) {
    if (t.type != ttWhiteSpace && t.type != ttLineBreak) out.emplace_back(t.code, t.text);
  }
  return out;
}

// Line, column and offset of the character at Offset, counting a CR, an LF
// and a CR LF pair each as one line end.
struct Position {
  int32_t line, column, offset;
  bool operator==(const Position&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Position& p) {
    return out << p.line << ':' << p.column << " @" << p.offset;
  }
};
inline Position PositionIn(std::u16string_view text, size_t offset) {
  Position p{1, 1, static_cast<int32_t>(offset)};
  for (size_t i = 0; i < offset; ++i) {
    const bool lineEnd =
        text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'));
    p.line += lineEnd ? 1 : 0;
    p.column = lineEnd ? 1 : p.column + 1;
  }
  return p;
}

// Random texts made of Alphabet's characters and of Pieces (openers, closers
// and other pairs that should meet often): the tokens' texts put together
// give each text back, and every token carries the position where its text
// stands. A character 0 is put into some of the texts.
inline void ExpectTokensCoverRandomTexts(TLzCustomLexer& lexer, std::u16string_view alphabet,
                                         const std::vector<std::u16string>& pieces, int rounds,
                                         uint32_t seed) {
  std::mt19937 rng(seed);
  for (int round = 0; round < rounds; ++round) {
    std::u16string input;
    const size_t length = rng() % (round % 2 == 0 ? 40 : 160);
    while (input.size() < length) {
      if (rng() % 4 == 0) {
        input += pieces[rng() % pieces.size()];
      } else {
        input += alphabet[rng() % alphabet.size()];
      }
    }
    if (round % 7 == 0) input.insert(rng() % (input.size() + 1), 1, u'\0');
    std::u16string joined;
    for (const LexedToken& t : Lex(lexer, input)) {
      ASSERT_EQ((Position{t.line, t.column, t.offset}), PositionIn(input, joined.size()))
          << "round " << round << ": " << WideToUtf8(input) << ", token " << WideToUtf8(t.text);
      ASSERT_FALSE(t.text.empty() && t.raw.empty())
          << "round " << round << ": " << WideToUtf8(input);
      joined += t.raw.empty() ? t.text : t.raw;
    }
    ASSERT_EQ(joined, input) << "round " << round << ": " << WideToUtf8(input);
  }
}

// Runs of operator characters split all at once give the tokens that one
// scan per token gives (OneByOne has SplitRunsAtOnce off), on random texts
// made mostly of operator characters, comment openings and closings.
inline void ExpectRunsSplitAsOneByOne(TLzCustomLexer& AtOnce, TLzCustomLexer& OneByOne,
                                      std::u16string_view alphabet, int rounds, uint32_t seed) {
  OneByOne.SplitRunsAtOnce = false;
  const std::u16string pieces[] = {u"/*", u"*/", u"--", u"/*+", u"||", u"@@", u"#", u"'", u"\\"};
  // Short runs between words, where a name, variable or number may start
  // inside a run: every second text.
  const std::u16string_view runChars = u"#$@:&?+-|=.*/<>!~%^`\\";
  const std::u16string_view wordChars = u"#$@:&?-/";
  const std::u16string_view ends[] = {u"a", u" a", u"1", u" ", u"", u"\n", u"'x'"};
  std::mt19937 rng(seed);
  for (int round = 0; round < rounds; ++round) {
    std::u16string input;
    if (round % 2 == 1) {
      for (int words = 0; words < 4; ++words) {
        input += words % 2 == 0 ? u"x" : u"(";
        const size_t length = 1 + rng() % 4, word = rng() % 5;
        for (size_t i = 0; i < length; ++i) input += runChars[rng() % runChars.size()];
        for (size_t i = 0; i < word; ++i) input += wordChars[rng() % wordChars.size()];
        input += ends[rng() % std::size(ends)];
      }
    }
    const size_t length = round % 2 == 1 ? 0 : rng() % 120;
    while (input.size() < length) {
      if (rng() % 5 == 0) {
        input += pieces[rng() % std::size(pieces)];
      } else {
        input += alphabet[rng() % alphabet.size()];
      }
    }
    const auto a = Lex(AtOnce, input), b = Lex(OneByOne, input);
    ASSERT_EQ(a.size(), b.size()) << "round " << round << ": " << WideToUtf8(input);
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_TRUE(a[i].code == b[i].code && a[i].type == b[i].type && a[i].text == b[i].text &&
                  a[i].offset == b[i].offset)
          << "round " << round << ": " << WideToUtf8(input) << ", token " << i << ": "
          << WideToUtf8(a[i].text) << " / " << WideToUtf8(b[i].text);
    }
  }
}

}  // namespace lz::test
