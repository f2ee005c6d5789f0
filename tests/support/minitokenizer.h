// Test fixture: a small tokenizer that turns a string into a whole-script
// token list the way the dialect lexers and the script tokenizer do (basic
// token codes, a handful of keywords, line breaks taking in the blanks after
// them), so that tokens and nodes can be tested without a dialect lexer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "nodes/u_nodes.h"

namespace lz::test {

// Splits a string into a token list in one pass. Each round of the constructor's loop picks a
// branch from the characters at i, moves i past the token and sets its type and code. The shared
// tail then builds the token from start to i, adds it to the list and counts its characters into
// line and col for the next one. Branch order matters: comments are tried before the
// single-character operators, so "--" is never read as two minus signs.
struct MiniKeyword {
  std::u16string_view word;
  int32_t code;
};

// The constructor tests a word against the whole table and the last match would win, so a word
// should stand here once.
inline constexpr MiniKeyword kMiniKeywords[] = {
    {u"select", 301}, {u"insert", 302}, {u"delete", 303}, {u"update", 304},
    {u"where", 317},  {u"and", 319},    {u"or", 320},     {u"not", 321},
    {u"on", 323},     {u"join", 324},   {u"from", 329},   {u"group", 330},
    {u"into", 332},   {u"order", 333},  {u"by", 340},     {u"as", 341},
};

class MiniScript {
 public:
  explicit MiniScript(std::u16string_view text) : list(std::make_unique<TSourceTokenList>(true)) {
    size_t i = 0;
    int32_t line = 1, col = 1;
    while (i < text.size()) {
      // The token's text is cut from start to i at the end of the round, so a branch must move i
      // on by at least one or the loop would not end.
      const size_t start = i;
      const char16_t c = text[i];
      TTokenType type = ttSymbol;
      // Single-character tokens keep this code, so "(" gets 40; the other branches replace it.
      int32_t code = c;
      auto isBreak = [&](size_t k) {
        return k < text.size() && (text[k] == u'\r' || text[k] == u'\n');
      };
      auto isBlank = [&](size_t k) {
        return k < text.size() && (text[k] == u' ' || text[k] == u'\t');
      };
      // Tested before blanks, so "\n  \n x" begins with one break token that takes in the
      // indentation, while blanks before a break form a token of their own.
      if (isBreak(i)) {
        // A line break takes in the line breaks and blanks right after it.
        while (isBreak(i) || isBlank(i)) ++i;
        type = ttLineBreak;
        code = kTcLineBreak;
      } else if (isBlank(i)) {
        while (isBlank(i)) ++i;
        type = ttWhiteSpace;
        code = kTcWhiteSpace;
      } else if (text.substr(i, 2) == u"--") {
        while (i < text.size() && !isBreak(i)) ++i;
        // The loop stops in front of the line end, which becomes the next token.
        type = ttLineComment;
        code = kTcLineComment;
      } else if (text.substr(i, 2) == u"/*") {
        const size_t end = text.find(u"*/", i + 2);
        i = end == std::u16string_view::npos ? text.size() : end + 2;
        type = ttBlockComment;
        code = kTcBlockComment;
      } else if (c == u'\'' || c == u'"' || c == u'[') {
        const char16_t close = c == u'[' ? u']' : c;
        ++i;
        while (i < text.size()) {
          // A doubled quote stays inside the token, so 'it''s' is one string. Brackets have no
          // such rule: "[a]]" gives "[a]" and a symbol "]".
          if (text[i] == close && c != u'[' && i + 1 < text.size() && text[i + 1] == close) {
            i += 2;
          } else if (text[i++] == close) {
            break;
          }
        }
        type = c == u'\'' ? ttString : c == u'"' ? ttQuotedIdentifier : ttBracketIdentifier;
        code = c == u'\'' ? kTcString : kTcIdentifier;
      } else if (c >= u'0' && c <= u'9') {
        bool fraction = false;
        while (i < text.size() && ((text[i] >= u'0' && text[i] <= u'9') || text[i] == u'.')) {
          // "1.2.3" is one token with fraction set; ".5" starts with a period token, as a number
          // must begin with a digit.
          fraction |= text[i] == u'.';
          ++i;
        }
        type = ttNumber;
        code = fraction ? kTcNumber : kTcInteger;
      } else if (IsWordChar(c) || c == u'@') {
        // The first character is taken untested because IsWordChar refuses "@"; "@@x" therefore
        // gives "@" and "@x".
        ++i;
        while (i < text.size() && (IsWordChar(text[i]) || (text[i] >= u'0' && text[i] <= u'9')))
          ++i;
        const std::u16string_view word = text.substr(start, i - start);
        type = c == u'@' ? ttSqlVar : ttIdentifier;
        code = c == u'@' ? kTcSqlVar : kTcIdentifier;
        for (const MiniKeyword& k : kMiniKeywords) {
          if (SameTextInvariant(k.word, word)) {
            type = ttKeyword;
            code = k.code;
          }
        }
      } else if (text.substr(i, 2) == u"<=" || text.substr(i, 2) == u">=" ||
                 text.substr(i, 2) == u"<>" || text.substr(i, 2) == u"!=") {
        i += 2;
        type = ttOperator;
        // Of the four pairs "<>" alone gets 266.
        code = text[start] == u'<' && text[start + 1] == u'>' ? 266 : 265;
      } else {
        ++i;
        switch (c) {
          case u'(':
            type = ttLeftParen;
            break;
          case u')':
            type = ttRightParen;
            break;
          case u',':
            type = ttComma;
            break;
          case u';':
            type = ttSemicolon;
            break;
          case u'.':
            type = ttPeriod;
            break;
          case u'<':
            type = ttLess;
            break;
          case u'>':
            type = ttGreater;
            break;
          case u'=':
            type = ttEqual;
            break;
          case u'+':
            type = ttPlus;
            break;
          case u'-':
            type = ttMinus;
            break;
          case u'*':
            type = ttAsterisk;
            break;
          case u'/':
            type = ttSlash;
            break;
          case u'&':
            type = ttBitOperator;
            break;
          default:
            type = ttSymbol;
            break;
        }
      }
      auto* token = new TSourceToken(nullptr);
      // line and col still hold the token's start here, as the loop below moves them on
      // afterwards.
      InitToken(token, text.substr(start, i - start), type, 0, 0, line, col);
      token->TokenCode = code;
      token->OwnerList = list.get();
      token->PosInList = list->Add(token);
      for (size_t k = start; k < i; ++k) {
        if (text[k] == u'\n' || (text[k] == u'\r' && (k + 1 >= i || text[k + 1] != u'\n'))) {
          ++line;
          col = 1;
        } else {
          ++col;
        }
      }
    }
  }

  int32_t Count() const { return list->Count(); }
  TSourceToken* operator[](int32_t index) const { return list->GetToken(index); }
  // The index of the n-th token (0-based) whose text is `text`.
  int32_t Find(std::u16string_view text, int n = 0) const {
    for (int32_t k = 0; k < Count(); ++k) {
      // n goes down only on a match, as && skips it otherwise: with n = 1 the first match is
      // passed over and the second returned. The comparison is exact, and too few matches give -1.
      if ((*this)[k]->TokenText == text && n-- == 0) return k;
    }
    return -1;
  }

  std::unique_ptr<TSourceTokenList> list;

 private:
  // Digits are left out so that no word starts with one; the constructor accepts them from the
  // second character on.
  static bool IsWordChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'#' ||
           c == u'$';
  }
};

}  // namespace lz::test
