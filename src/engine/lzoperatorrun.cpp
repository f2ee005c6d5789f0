#include "engine/lzoperatorrun.h"

#include <algorithm>

namespace lz {

namespace {

bool In(WideStringView set, WideChar c) { return set.find(c) != WideStringView::npos; }
bool IsSign(WideChar c) { return c == u'+' || c == u'-'; }

}  // namespace

std::vector<TRunToken> SplitOperatorRun(WideStringView Run, WideChar After,
                                        const TOperatorRunRules& Rules, bool OneStep) {
  const auto L = static_cast<int32_t>(Run.size());
  std::vector<TRunToken> out;
  if (L == 0) return out;
  const auto at = [&](int32_t i) { return Run[static_cast<size_t>(i)]; };
  const auto opensBlock = [&](int32_t i) { return i + 1 < L && at(i) == u'/' && at(i + 1) == u'*'; };
  const auto opensLine = [&](int32_t i) { return i + 1 < L && at(i) == u'-' && at(i + 1) == u'-'; };
  const auto opensComment = [&](int32_t i) { return opensBlock(i) || opensLine(i); };
  // From the right: where the next comment opening, the next operator
  // character and the next character outside WordChars stand; from the left:
  // where each run of signs starts.
  std::vector<int32_t> nextBlock(static_cast<size_t>(L) + 1, L), nextLine(nextBlock),
      firstOp(nextBlock), wordEnd(nextBlock), signStart(static_cast<size_t>(L), 0);
  for (int32_t i = L - 1; i >= 0; --i) {
    const auto u = static_cast<size_t>(i);
    nextBlock[u] = opensBlock(i) ? i : nextBlock[u + 1];
    nextLine[u] = opensLine(i) ? i : nextLine[u + 1];
    firstOp[u] = In(Rules.OperatorChars, at(i)) ? i : firstOp[u + 1];
    wordEnd[u] = In(Rules.WordChars, at(i)) ? wordEnd[u + 1] : i;
  }
  for (int32_t i = 0; i < L; ++i) {
    signStart[static_cast<size_t>(i)] =
        i > 0 && IsSign(at(i - 1)) ? signStart[static_cast<size_t>(i - 1)] : i;
  }

  const bool wordGoesOn = (After >= u'0' && After <= u'9') || (After >= u'A' && After <= u'Z') ||
                          (After >= u'a' && After <= u'z') || After == u'_' || After > 0x7F;
  const bool blankGoesOn = After == u' ' || After == u'\t' || After == u'\f';
  int32_t p = 0;
  while (p < L) {
    if (p > 0) {
      // The rest is scanned again: the run rule takes all of it only where no
      // other rule can match as much (short rests, comment openings and words
      // are left to the scanner).
      if (L - p < 3 || opensComment(p)) break;
      const bool goesOn = wordGoesOn || (blankGoesOn && In(Rules.BlankWordStartChars, at(p)));
      if (goesOn && In(Rules.WordStartChars, at(p)) && wordEnd[static_cast<size_t>(p) + 1] >= L) {
        break;
      }
    }
    // A comment opening never becomes part of an operator.
    const auto u = static_cast<size_t>(p);
    int32_t cut = L;
    if (Rules.LineCommentEndsRun || nextBlock[u] < L) cut = std::min(nextBlock[u], nextLine[u]);
    int32_t n = std::max(cut - p, 1);
    // Trailing signs are split off (=- gives = and then -) as long as no
    // operator character stands before them.
    const int32_t last = p + n - 1;
    if (n > 1 && IsSign(at(last)) && firstOp[static_cast<size_t>(p)] >= last) {
      n = std::max(signStart[static_cast<size_t>(last)] - p, 1);
    }
    int32_t keep = n, code = 0;
    Rules.Decide(Run.substr(static_cast<size_t>(p), static_cast<size_t>(n)), keep, code);
    keep = std::clamp(keep, 1, n);
    out.push_back({keep, code});
    p += keep;
    if (OneStep) break;
  }
  return out;
}

TCommentRun ScanCommentRun(WideStringView Run, int32_t& Depth, TCommentNesting Nesting,
                           bool OneStep) {
  const auto L = static_cast<int32_t>(Run.size());
  const auto at = [&](int32_t i) { return Run[static_cast<size_t>(i)]; };
  // From the right: the next "*/" and the next "*" or "/".
  std::vector<int32_t> nextClose(static_cast<size_t>(L) + 1, L), nextStarOrSlash(nextClose);
  for (int32_t i = L - 1; i >= 0; --i) {
    const auto u = static_cast<size_t>(i);
    nextClose[u] = i + 1 < L && at(i) == u'*' && at(i + 1) == u'/' ? i : nextClose[u + 1];
    nextStarOrSlash[u] = at(i) == u'*' || at(i) == u'/' ? i : nextStarOrSlash[u + 1];
  }
  int32_t p = 0;
  while (p < L && !(OneStep && p > 0)) {
    const auto u = static_cast<size_t>(p);
    if (p + 1 < L && at(p) == u'/' && at(p + 1) == u'*') {
      // The nesting rule takes the opening.
      if (Nesting == TCommentNesting::EveryOpening || (p + 2 < L && at(p + 2) == u'+')) {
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
      p = L;
      break;
    }
    if (p + 1 < L && at(p) == u'-' && at(p + 1) == u'-') {
      // A line comment outreaches the run; inside a comment it hands on its
      // first character.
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

int32_t StringRunKeep(WideStringView Run) {
  const size_t plain = std::min({Run.find(u"/*"), Run.find(u"--"), Run.find(u'\\'), Run.size()});
  return static_cast<int32_t>(std::max<size_t>(plain, 1));
}

}  // namespace lz
