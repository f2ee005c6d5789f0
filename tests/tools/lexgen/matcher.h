// A direct interpreter of the generator's regular expressions, independent of
// its automata: the set of every length a regex can match from a position,
// found by following each alternative and repetition count in turn. The
// oracle for the table tests. Test code only.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "lexgen/lexgen.h"

namespace lz::lexgen_test {

inline int ClassOf(char16_t c) { return c <= 0xFF ? c : 255; }

// Bit i is set when the regex can match text[from, i); texts are kept short
// enough for one word.
using TEnds = uint64_t;
inline constexpr size_t kMaxMatcherText = 63;

inline TEnds Bit(size_t i) { return TEnds{1} << i; }

// Every end of a match that starts at any of the positions in starts.
inline TEnds MatchEndsFrom(const lexgen::TRegex& re, const std::u16string& text, TEnds starts) {
  using lexgen::TRegex;
  TEnds ends = 0;
  switch (re.Kind) {
    case TRegex::Empty:
      return starts;
    case TRegex::Set:
      for (size_t i = 0; i < text.size(); ++i)
        if ((starts & Bit(i)) && re.Classes.test(ClassOf(text[i]))) ends |= Bit(i + 1);
      break;
    case TRegex::Concat:
      ends = starts;
      for (const auto& item : re.Items) ends = MatchEndsFrom(*item, text, ends);
      break;
    case TRegex::Alt:
      for (const auto& item : re.Items) ends |= MatchEndsFrom(*item, text, starts);
      break;
    case TRegex::Repeat: {
      if (re.Min == 0) ends = starts;
      TEnds frontier = starts;
      for (int count = 1; re.Max < 0 || count <= re.Max; ++count) {
        frontier = MatchEndsFrom(*re.Items[0], text, frontier);
        if (count < re.Min) continue;
        // Once a round adds nothing, later rounds start only from positions
        // already counted.
        if ((frontier & ~ends) == 0) break;
        ends |= frontier;
      }
      break;
    }
  }
  return ends;
}

inline TEnds MatchEnds(const lexgen::TRegex& re, const std::u16string& text, size_t from) {
  return MatchEndsFrom(re, text, Bit(from));
}

struct TToken {
  int32_t Rule;
  std::u16string Text;
  bool operator==(const TToken&) const = default;
};

// What the rules should do with a text, worked out rule by rule: the longest
// match (trailing context included) wins, the lower rule on equal length; the
// token is the head of the match; a character no rule takes is dropped; a
// character 0 ends the text. enter[rule] is the condition index a rule's
// action switches to, or -1.
inline std::vector<TToken> ExpectedTokens(const lexgen::TRulesFile& rules,
                                          const std::vector<int>& enter,
                                          const std::u16string& text) {
  std::vector<TToken> tokens;
  if (text.size() > kMaxMatcherText) throw std::length_error("text too long for the matcher");
  size_t pos = 0;
  int condition = 0;
  while (pos < text.size() && text[pos] != 0) {
    bool lineStart = pos == 0 || text[pos - 1] == u'\n';
    int bestRule = 0;
    size_t bestTotal = 0, bestToken = 0;
    for (const auto& rule : rules.Rules) {
      bool active = rule.Conditions.empty();
      for (int k : rule.Conditions) active = active || k == condition;
      if (!active || (rule.AtLineStart && !lineStart)) continue;
      TEnds head = MatchEnds(*rule.Head, text, pos);
      size_t total = 0, token = 0;
      for (size_t h = pos + 1; h <= text.size(); ++h) {
        if (!(head & Bit(h))) continue;
        if (!rule.Trail) {
          total = token = h - pos;
          continue;
        }
        TEnds trail = MatchEnds(*rule.Trail, text, h);
        for (size_t t = h + 1; t <= text.size(); ++t)
          if ((trail & Bit(t)) && t - pos >= total) {
            total = t - pos;
            token = h - pos;
          }
      }
      if (total > bestTotal) {
        bestRule = rule.Number;
        bestTotal = total;
        bestToken = token;
      }
    }
    if (bestRule == 0) {
      ++pos;
      continue;
    }
    tokens.push_back({bestRule, text.substr(pos, bestToken)});
    pos += bestToken;
    if (enter[bestRule] >= 0) condition = enter[bestRule];
  }
  return tokens;
}

}  // namespace lz::lexgen_test
