#include "parse/lzoperatorrun.h"

#include <algorithm>

#include "base/lzbasetype.h"

namespace lz {

namespace {

bool In(WideStringView set, WideChar c) { return set.find(c) != WideStringView::npos; }
bool IsSign(WideChar c) { return c == u'+' || c == u'-'; }

// One run of operator characters, with what the scans over it look up,
// worked out once from both ends so that each step is constant time.
class TRunScanner {
 public:
  TRunScanner(WideStringView Run, WideChar After, const TOperatorRunRules& Rules)
      : run(Run), L(static_cast<int32_t>(Run.size())), rules(Rules) {
    const auto n = static_cast<size_t>(L) + 1;
    nextBlock.assign(n, L);
    nextLine.assign(n, L);
    firstOp.assign(n, L);
    wordEnd.assign(n, L);
    nextClose.assign(n, L);
    nextStarOrSlash.assign(n, L);
    signStart.assign(n, 0);
    for (int32_t i = L - 1; i >= 0; --i) {
      const auto u = static_cast<size_t>(i);
      nextBlock[u] = OpensBlock(i) ? i : nextBlock[u + 1];
      nextLine[u] = OpensLine(i) ? i : nextLine[u + 1];
      firstOp[u] = In(rules.OperatorChars, at(i)) ? i : firstOp[u + 1];
      wordEnd[u] = In(rules.WordChars, at(i)) ? wordEnd[u + 1] : i;
      nextClose[u] = i + 1 < L && at(i) == u'*' && at(i + 1) == u'/' ? i : nextClose[u + 1];
      nextStarOrSlash[u] = at(i) == u'*' || at(i) == u'/' ? i : nextStarOrSlash[u + 1];
    }
    for (int32_t i = 0; i < L; ++i) {
      signStart[static_cast<size_t>(i)] =
          i > 0 && IsSign(at(i - 1)) ? signStart[static_cast<size_t>(i - 1)] : i;
    }
    wordGoesOn = (After >= u'0' && After <= u'9') || (After >= u'A' && After <= u'Z') ||
                 (After >= u'a' && After <= u'z') || After == u'_' || After > 0x7F;
    blankGoesOn = After == u' ' || After == u'\t' || After == u'\f';
  }

  int32_t Length() const { return L; }

  // The run rule's token at p, outside comments.
  TRunToken OperatorToken(int32_t p) const {
    // A comment opening never becomes part of an operator.
    const auto u = static_cast<size_t>(p);
    int32_t cut = L;
    if (rules.LineCommentEndsRun || nextBlock[u] < L) cut = std::min(nextBlock[u], nextLine[u]);
    int32_t n = std::max(cut - p, 1);
    // Trailing signs are split off (=- gives = and then -) as long as no
    // operator character stands before them.
    const int32_t last = p + n - 1;
    if (n > 1 && IsSign(at(last)) && firstOp[u] >= last) {
      n = std::max(signStart[static_cast<size_t>(last)] - p, 1);
    }
    int32_t keep = n, code = 0;
    rules.Decide(run.substr(u, static_cast<size_t>(n)), keep, code);
    return {std::clamp(keep, 1, n), code};
  }

  // Inside a comment from p: where the scans stop (the end of the run, or
  // after the "*/" that ends the comment) and whether the comment ended.
  std::pair<int32_t, bool> Comment(int32_t p, int32_t& Depth, bool OneStep) const {
    const int32_t start = p;
    while (p < L && !(OneStep && p > start)) {
      const auto u = static_cast<size_t>(p);
      if (OpensBlock(p)) {
        // The nesting rule takes the opening.
        if (rules.Nesting == TCommentNesting::EveryOpening || (p + 2 < L && at(p + 2) == u'+')) {
          ++Depth;
          p += 2;
        } else {
          p += 1;
        }
        continue;
      }
      if (nextStarOrSlash[u] >= L) {
        // Nothing in the rest that closes or opens: the comment's text rule
        // takes it, and more after it.
        return {L, false};
      }
      if (OpensLine(p)) {
        // A line comment outreaches the run; inside a comment it hands on
        // its first character.
        ++p;
        continue;
      }
      // The run rule (or, at the same length, the closing rule).
      const int32_t close = nextClose[u];
      if (close >= L) {
        ++p;
        continue;
      }
      p = close + 2;
      if (Depth > 0) {
        --Depth;
        continue;
      }
      return {p, true};
    }
    return {p, false};
  }

  // Outside comments from p, after a token: the tokens that the next scans
  // certainly give.
  void Rest(int32_t p, std::vector<TRunToken>& out) const {
    while (p < L) {
      if (OpensBlock(p)) {
        // A comment that opens and closes inside the run.
        int32_t depth = 0;
        const auto [end, ends] = Comment(p + 2, depth, false);
        if (!ends) break;
        out.push_back({end - p, kTcBlockComment});
        p = end;
        continue;
      }
      // The run rule takes all of the rest only where no other rule can
      // match as much (short rests, line comments and words are left to the
      // scanner).
      if (L - p < 3 || OpensLine(p)) break;
      const bool goesOn = wordGoesOn || (blankGoesOn && In(rules.BlankWordStartChars, at(p)));
      if (goesOn && In(rules.WordStartChars, at(p)) && wordEnd[static_cast<size_t>(p) + 1] >= L) {
        break;
      }
      const TRunToken t = OperatorToken(p);
      out.push_back(t);
      p += t.Length;
    }
  }

 private:
  WideChar at(int32_t i) const { return run[static_cast<size_t>(i)]; }
  bool OpensBlock(int32_t i) const { return i + 1 < L && at(i) == u'/' && at(i + 1) == u'*'; }
  bool OpensLine(int32_t i) const { return i + 1 < L && at(i) == u'-' && at(i + 1) == u'-'; }

  WideStringView run;
  int32_t L;
  const TOperatorRunRules& rules;
  std::vector<int32_t> nextBlock, nextLine, firstOp, wordEnd, nextClose, nextStarOrSlash, signStart;
  bool wordGoesOn = false, blankGoesOn = false;
};

}  // namespace

std::vector<TRunToken> SplitOperatorRun(WideStringView Run, WideChar After,
                                        const TOperatorRunRules& Rules, bool OneStep) {
  std::vector<TRunToken> out;
  if (Run.empty()) return out;
  const TRunScanner scanner(Run, After, Rules);
  out.push_back(scanner.OperatorToken(0));
  if (!OneStep) scanner.Rest(out.front().Length, out);
  return out;
}

TCommentRun ScanCommentRun(WideStringView Run, WideChar After, const TOperatorRunRules& Rules,
                           int32_t& Depth, bool OneStep) {
  TCommentRun result{0, false, {}};
  if (Run.empty()) return result;
  const TRunScanner scanner(Run, After, Rules);
  const auto [end, ends] = scanner.Comment(0, Depth, OneStep);
  result.Consumed = std::max(end, 1);
  result.Ends = ends;
  if (ends && !OneStep) scanner.Rest(end, result.Rest);
  return result;
}

int32_t StringRunKeep(WideStringView Run, bool OneStep) {
  const auto L = static_cast<int32_t>(Run.size());
  const auto at = [&](int32_t i) { return Run[static_cast<size_t>(i)]; };
  if (OneStep) return std::min(L, 1);
  std::vector<int32_t> nextBackslash(static_cast<size_t>(L) + 1, L);
  for (int32_t i = L - 1; i >= 0; --i) {
    nextBackslash[static_cast<size_t>(i)] =
        at(i) == u'\\' ? i : nextBackslash[static_cast<size_t>(i) + 1];
  }
  int32_t p = 0;
  // The first scan is the run rule's; later ones go as the string's rules
  // would, up to the backslash (the escape rule takes it and what follows).
  while (p < L && nextBackslash[static_cast<size_t>(p)] < L && at(p) != u'\\') {
    if (p + 1 < L && at(p) == u'/' && at(p + 1) == u'*') {
      // The comment-opening rule hands on all but the run's last character.
      p = std::max(L - 1, p + 1);
      break;
    }
    if (p > 0 && p + 1 < L && at(p) == u'-' && at(p + 1) == u'-') {
      // The line comment hands on its dashes but the last.
      int32_t dashes = p;
      while (dashes < L && at(dashes) == u'-') ++dashes;
      p += std::max(dashes - p - 1, 1);
      continue;
    }
    ++p;
  }
  return std::max(p, 1);
}

}  // namespace lz
