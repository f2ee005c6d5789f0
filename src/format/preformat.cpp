// The passes over the whole token list around the layout of the statements:
// first spacing from the input, statement separation, blank lines, comment
// placement, trimming, and the regions the user keeps unformatted.
#include <algorithm>
#include <array>
#include <type_traits>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/lzformat.h"
#include "parse/mssql/mssqldecl.h"

namespace lz {

namespace {

void SetNoFormat(TSourceToken* t, bool in, bool begin, bool end) {
  // Every token is said to be in a region or not: most writes change nothing.
  if (t->InNoFormat() != in) t->SetInNoFormat(in);
  if (begin) t->MarkNoFormatBegin();
  if (end) t->MarkNoFormatEnd();
}

TSourceToken* FirstTokenOf(TCustomSqlStatement* s) {
  if (s->SourceTokens->Count() > 0) return s->SourceTokens->GetToken(0);
  return s->StartToken();
}

bool IsOperatorChar(WideChar c) {
  switch (c) {
    case u'-':
    case u'+':
    case u'*':
    case u'/':
    case u'<':
    case u'>':
    case u'=':
    case u'!':
    case u'|':
    case u':':
    case u'^':
    case u'&':
    case u'%':
    case u'~':
    case u'?':
      return true;
    default:
      return false;
  }
}

bool IsOperatorText(WideStringView text) {
  if (text.empty()) return false;
  for (WideChar c : text) {
    if (!IsOperatorChar(c)) return false;
  }
  return true;
}

// Characters beyond the common operator characters that a vendor's lexer
// reads on into an operator written right before them (a name's "#" or "$",
// a back quote, a backslash, a point, DB2's "@" terminator, a system
// variable's "@@"), but not after an operator that ends in one of NotAfter
// (or, with NotAfterAlone, that is one of them alone), where its lexer starts
// a new token (a variable, a number; SQL Server reads a lone "=" apart).
// Doubled: only when the token after the operator starts with the character
// twice.
struct TOperatorGoesOn {
  TDbVendor Vendor;
  WideStringView Chars;
  WideStringView NotAfter = u"";
  bool NotAfterAlone = false;
  bool Doubled = false;
};
constexpr TOperatorGoesOn kOperatorGoesOn[] = {
    {DbVOracle, u"@#$`\\"},
    {DbVOracle, u".", u"*+-/<=>"},
    {DbVDB2, u"@#$`\\."},
    {DbVMysql, u"$."},
    {DbVMysql, u"@", u"*+-/<=>"},
    {DbVMysql, u"@", u"", false, true},
    {DbVAccess, u"#$`."},
    {DbVAccess, u"@", u"*+-/<=>"},
    {DbVAccess, u"@", u"", false, true},
    {DbVMssql, u"#$`", u"=~", true},
    {DbVMssql, u".", u"*+-/<=>~"},
};

// Whether the vendor's lexer reads Right, which starts with no common
// operator character, on into the operator Left. Kept out of the joining
// pass's loop, which nearly never comes here.
[[gnu::noinline]] bool GoesOnWithOperator(TDbVendor Vendor, WideStringView Left,
                                          WideStringView Right) {
  const WideChar c = Right.front();
  // Every lexer ends a run that starts with a concatenation's "||" after it.
  if (Left == u"||") return false;
  for (const TOperatorGoesOn& row : kOperatorGoesOn) {
    if (row.Vendor != Vendor || row.Chars.find(c) == WideStringView::npos) continue;
    if (row.Doubled && (Right.size() < 2 || Right[1] != c)) continue;
    const bool after = row.NotAfterAlone ? Left.size() == 1 : true;
    if (!after || row.NotAfter.find(Left.back()) == WideStringView::npos) return true;
  }
  return false;
}

bool IsWordChar(WideChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         c == u'_' || c == u'$' || c == u'#' || c == u'@' || c > 0x7f;
}

// Two tokens written with nothing between them are read back as one when the
// last character of the first and the first of the second can continue each
// other: `-` `-`, `/` `*`, `<` `=`, `=` `@` where the vendor reads them as
// one, two words, a word and a string, two strings or two quoted names.
// Vendor gives the vendor, asked only after an operator.
template <typename TVendorOf>
inline bool ReadTogetherOf(TVendorOf Vendor, WideStringView Left, WideStringView Right) {
  if (Left.empty() || Right.empty()) return false;
  const WideChar a = Left.back();
  const WideChar b = Right.front();
  if (IsOperatorChar(a)) {
    if (IsOperatorChar(b)) return true;
    return (b == u'@' || b == u'#' || b == u'$' || b == u'`' || b == u'\\' || b == u'.') &&
           GoesOnWithOperator(Vendor(), Left, Right);
  }
  if (IsWordChar(a)) return IsWordChar(b) || b == u'\'' || b == u'"';
  return (a == u'\'' || a == u'"') && a == b;
}

// The same for two tokens of a script, whose vendor is asked only after an
// operator.
bool TokensReadTogether(const TSourceToken* Left, const TSourceToken* Right) {
  return ReadTogetherOf([Right] { return Right->DbVendor; }, Left->TokenText.View(),
                        Right->TokenText.View());
}

// The blank-line policy at line break T, position I, the solid token before
// it Previous. It only ever changes a count of line breaks that is not zero,
// and to one that is not zero either, and reads no blanks: the other passes
// after the layout see the same where it has run. Answers false when it
// wrote nothing: at a break that holds no blank line, as nearly every one.
bool ApplyBlankLinesAt(const TSourceTokenList* List, int32_t I, const TSourceToken* T,
                       TSourceToken* Previous, uint8_t Option) {
  const int32_t feeds = T->GetLineBreakCount();
  if (feeds < 2) return false;
  const bool marked = Previous->BlankLineAfterMarked();
  if (LineBreaksAfter(Previous) > 0) {
    const bool keep = marked || IsCommentToken(Previous);
    if (Option == 0) {
      // A comment that ends a statement carries the statement's blank line.
      if (IsCommentToken(Previous) && !marked) Previous->SetLineBreakAfter(1);
    } else if (keep && LineBreaksAfter(Previous) != 1) {
      Previous->SetLineBreakAfter(Option == 1 ? 2 : feeds);
    }
    return true;
  }
  TSourceToken* next = List->GetSolidToken(I, 1, true);
  if (next == nullptr || LineBreaksBefore(next) == 0) return true;
  if (Option == 0) {
    next->SetLineBreakBefore(1);
  } else if (marked) {
    next->SetLineBreakBefore(Option == 1 ? 2 : feeds);
  }
  return true;
}

// The comment alignment at comment T, position I of the N tokens of List.
// AlignedUpTo is the end of the run of comments and blanks already aligned:
// its comments all follow the one code token, so each run is read once. It
// writes only the blanks before comments at I and after: a comment's text is
// the user's, written as the input holds it.
void AlignCommentAt(TSourceTokenList* List, int32_t N, int32_t I, TSourceToken* T,
                    int32_t& AlignedUpTo) {
  if (I >= AlignedUpTo && LineBreaksBefore(T) > 0 && LineBreaksAfter(T) > 0) {
    // The comments on lines of their own take the indentation of the code
    // that follows them.
    int32_t j = I + 1;
    TSourceToken* code = nullptr;
    for (; j < N; ++j) {
      TSourceToken* u = List->GetToken(j);
      if (IsBlankOrBreak(u) || IsCommentToken(u)) continue;
      code = u;
      break;
    }
    AlignedUpTo = j;
    if (code != nullptr) {
      const int32_t indent = SpacesBefore(code);
      for (int32_t k = I; k < j; ++k) {
        TSourceToken* c = List->GetToken(k);
        if (IsCommentToken(c) && LineBreaksBefore(c) > 0 && LineBreaksAfter(c) > 0 &&
            SpacesBefore(c) != indent) {
          c->SetSpaceBefore(indent);
        }
      }
    }
  }
}

// What the first spacing pass's short step does at a token, by its type: a
// word it only passes (nothing is written at a word with no break in the
// gap before it), a blank, a comma, a line break, or nothing, leaving the
// token to the full step. One table for each state the short step runs in.
enum : uint8_t { kWordStep, kBlankStep, kCommaStep, kBreakStep, kFullStep };
using TShortSteps = std::array<uint8_t, 256>;
constexpr TShortSteps kShortSteps = [] {
  TShortSteps steps{};
  steps.fill(kWordStep);
  for (const TTokenType type : {ttConcat, ttBlockComment, ttLineComment}) {
    steps[type] = kFullStep;
  }
  steps[ttWhiteSpace] = kBlankStep;
  steps[ttLineBreak] = kBreakStep;
  // The full step spaces a ";" as it spaces a comma: the one that ends each
  // statement takes the comma's step.
  steps[ttComma] = steps[ttSemicolon] = kCommaStep;
  return steps;
}();
// After a break in the gap: only the blanks before the next word.
constexpr TShortSteps kBlankSteps = [] {
  TShortSteps steps{};
  steps.fill(kFullStep);
  steps[ttWhiteSpace] = kBlankStep;
  return steps;
}();
// In a statement kept as written or a region: every token takes the full step.
constexpr TShortSteps kFullSteps = [] {
  TShortSteps steps{};
  steps.fill(kFullStep);
  return steps;
}();

}  // namespace

bool ReadTogether(TDbVendor Vendor, WideStringView Left, WideStringView Right) {
  return ReadTogetherOf([Vendor] { return Vendor; }, Left, Right);
}

void TCustomZelkorSqlParser::InitTokenSpacing() {
  if (SourceTokenList == nullptr) return;
  InitTokenSpacingUpTo(SourceTokenList->Count());
  FNoFormatMarks = FSpacingPass.Marked;
  // Asked for again, the pass reads the tokens from the start.
  FSpacingPass = {};
}

void TCustomZelkorSqlParser::InitTokenSpacingUpTo(int32_t End) {
  TSourceTokenList* list = SourceTokenList.get();
  if (list == nullptr) return;
  const int32_t n = std::min(End, list->Count());
  if (FSpacingPass.Next >= n) return;
  // The pass's state in locals, where the loop keeps it in registers.
  TSpacingPass& pass = FSpacingPass;
  TSourceToken* previous = pass.Previous;
  bool atLineStart = pass.AtLineStart;
  bool inRegion = pass.InRegion;
  bool gapHasBreak = pass.GapHasBreak;
  // A statement written in its input layout needs no spacing: its tokens
  // get none, which keeps a script that does not parse lean.
  const TCustomSqlStatement* lastStatement = pass.LastStatement;
  bool lastVerbatim = pass.LastVerbatim;
  // The statement asked last is nil only before the first is asked, and
  // then counts as laid out, as a token of no statement does.
  const auto verbatim = [&](const TSourceToken* t) {
    if (t->Statement == lastStatement) return lastVerbatim;
    if (t->Statement == nullptr) return false;
    lastStatement = t->Statement;
    lastVerbatim = lastStatement->CannotFormat();
    return lastVerbatim;
  };
  // Whether a token carries a no-format mark once this pass is done.
  bool marked = pass.Marked;
  const auto step = [&](TSourceToken* t) {
    if (verbatim(t) && (previous == nullptr || verbatim(previous))) {
      // Only the region state and the line position are followed; a mark an
      // earlier pass left stays.
      if (t->InNoFormat()) marked = true;
      if (t->TokenType == ttLineBreak) atLineStart = true;
      if (t->TokenType == ttLineComment) {
        if (!inRegion && IsNoFormatMarker(t->TokenText, true, true)) {
          inRegion = true;
        } else if (inRegion && IsNoFormatMarker(t->TokenText, true, false)) {
          inRegion = false;
        }
      }
      if (!IsBlankOrBreak(t)) {
        previous = t;
        atLineStart = false;
        gapHasBreak = false;
      }
      return;
    }
    SetNoFormat(t, inRegion, false, false);
    if (inRegion) marked = true;
    // A line break inside a parenthesis, after the opening or before the
    // closing one, is where a wrapped line broke: it stands for no blank, so
    // that formatting the output again measures the lines it was cut from.
    if (!IsBlankOrBreak(t)) {
      if (gapHasBreak && previous != nullptr && !IsCommentToken(previous) &&
          (previous->TokenType == ttLeftParen || t->TokenType == ttRightParen)) {
        previous->SetSpaceAfter(0);
      }
      gapHasBreak = false;
    } else if (t->TokenType == ttLineBreak) {
      gapHasBreak = true;
    }
    switch (t->TokenType) {
      case ttWhiteSpace:
        if (previous != nullptr) previous->SetSpaceAfter(1);
        break;
      case ttLineBreak:
        atLineStart = true;
        if (previous != nullptr) {
          if (IsCommentToken(previous)) {
            previous->SetLineBreakAfter(t->GetLineBreakCount());
          } else {
            previous->SetSpaceAfter(1);
          }
        }
        break;
      case ttSemicolon:
      case ttComma:
        if (previous != nullptr) previous->SetSpaceAfter(0);
        t->SetSpaceAfter(1);
        break;
      case ttConcat:
        if (previous != nullptr) previous->SetSpaceAfter(0);
        break;
      case ttBlockComment:
        if (atLineStart) t->SetLineBreakBefore(1);
        break;
      case ttLineComment:
        if (!inRegion && IsNoFormatMarker(t->TokenText, true, true)) {
          SetNoFormat(t, true, true, false);
          inRegion = true;
          marked = true;
        } else if (inRegion && IsNoFormatMarker(t->TokenText, true, false)) {
          SetNoFormat(t, true, false, true);
          inRegion = false;
        }
        if (atLineStart) t->SetLineBreakBefore(1);
        break;
      default:
        break;
    }
    if (!IsBlankOrBreak(t)) {
      previous = t;
      atLineStart = false;
    }
  };
  // In a statement laid out, outside a region, the pass only follows the
  // line position at a blank and at most words; a break in the gap before a
  // word may still write the one before it. Only the full step changes
  // what this says, so the short one reads it from one local.
  const auto shortSteps = [&]() -> const uint8_t* {
    if (lastVerbatim || inRegion) return kFullSteps.data();
    return gapHasBreak ? kBlankSteps.data() : kShortSteps.data();
  };
  const auto run = [&](auto readAhead) {
    // The short steps keep the state they change in locals of their own: the
    // full step is a call that reaches the pass's state through references,
    // which holds that state in memory across the whole loop.
    TSourceToken* prev = previous;
    bool lineStart = atLineStart;
    const TCustomSqlStatement* statement = lastStatement;
    // Statement's number among the run's tokens, where the last token the
    // full step took showed it; the step finds it again in each new run.
    uint32_t statementNumber = TSourceTokenStatement::kNoNumber;
    const TSourceTokenList* numbered = nullptr;
    const uint8_t* steps = shortSteps();
    // A blank after a word in the run writes the word's spacing in place,
    // once a write has given the run's block a table of its own: the setter
    // finds the table and the slot again for each, and asks whether the
    // edit log, which stays as it is for the whole pass, is open.
    const bool writeInPlace = !TheLayoutEditLogOpen;
    // The run's spacing once its block has a table of its own.
    TPackedSpacing* ownSpacing = nullptr;
    constexpr size_t kNotInRun = ~size_t{0};
    // Run by run of the tokens side by side: one test per token ends both
    // the run and the pass.
    for (int32_t i = pass.Next; i < n;) {
      TSourceTokenList::TStorageRun r = list->StorageRun(i);
      if (r.Count > 0) [[likely]] {
        const TSourceTokenList* maker = TSourceTokenList::RunMaker(r.First);
        if (maker != numbered) {
          numbered = maker;
          statementNumber = TSourceTokenStatement::kNoNumber;
        }
      } else {
        r = {list->GetToken(i), 1};
        numbered = nullptr;
        statementNumber = TSourceTokenStatement::kNoNumber;
      }
      const int32_t count = std::min(r.Count, n - i);
      i += count;
      ownSpacing = nullptr;
      // Where Token lies in the run, when it lies there before T.
      const auto placeInRun = [&](const TSourceToken* Token, const TSourceToken* T) -> size_t {
        const uintptr_t at = reinterpret_cast<uintptr_t>(Token);
        const uintptr_t first = reinterpret_cast<uintptr_t>(r.First);
        if (at < first || at >= reinterpret_cast<uintptr_t>(T)) return kNotInRun;
        // Whole slots apart: the division is exact, a multiply.
        if ((at - first) % sizeof(TSourceToken) != 0) __builtin_unreachable();
        return (at - first) / sizeof(TSourceToken);
      };
      for (int32_t k = 0; k < count; ++k) {
        TSourceToken* const t = TSourceTokenList::SlotAfter(r.First, k);
        if constexpr (decltype(readAhead)::value) PrefetchSlotAhead<41>(t);
        if (t->Statement.Number() == statementNumber && !t->InNoFormat()) [[likely]] {
          const uint8_t kind = steps[t->TokenType];
          if (kind == kWordStep) [[likely]] {
            prev = t;
            lineStart = false;
            continue;
          }
          if (kind == kBlankStep) {
            // Nearly every blank follows the word it spaces, in the slot right
            // before it: its place in the run is the loop's, not worked out
            // from the two addresses. (A table of the run's own is found at a
            // blank after its first slot, so that k is past 0.)
            if (ownSpacing != nullptr && prev == TSourceTokenList::SlotBefore(t, 1)) [[likely]] {
              ownSpacing[k - 1].Fields[static_cast<size_t>(TSpacingField::SpaceAfter)] = 1;
              continue;
            }
            if (const size_t at = placeInRun(prev, t); ownSpacing != nullptr && at != kNotInRun) {
              ownSpacing[at].Fields[static_cast<size_t>(TSpacingField::SpaceAfter)] = 1;
            } else if (prev != nullptr) {
              prev->SetSpaceAfter(1);
              // The write gave the block a table of its own, if it had none.
              if (writeInPlace && numbered != nullptr && at != kNotInRun) {
                ownSpacing = const_cast<TPackedSpacing*>(TSourceTokenList::PackedSpacingOf(r.First));
              }
            }
            continue;
          }
          if (kind == kCommaStep) {
            // A comma right after its word, in a run whose table is its own,
            // as a blank finds it.
            if (ownSpacing != nullptr && prev == TSourceTokenList::SlotBefore(t, 1)) [[likely]] {
              constexpr auto kAt = static_cast<size_t>(TSpacingField::SpaceAfter);
              ownSpacing[k - 1].Fields[kAt] = 0;
              ownSpacing[k].Fields[kAt] = 1;
            } else {
              if (prev != nullptr) prev->SetSpaceAfter(0);
              t->SetSpaceAfter(1);
            }
            prev = t;
            lineStart = false;
            continue;
          }
          // The break that ends a statement's line, after its last word:
          // spaced as a blank, it leaves the gap to the steps after a break.
          if (kind == kBreakStep && prev != nullptr && !IsCommentToken(prev)) {
            if (const size_t at = placeInRun(prev, t); ownSpacing != nullptr && at != kNotInRun) {
              ownSpacing[at].Fields[static_cast<size_t>(TSpacingField::SpaceAfter)] = 1;
            } else {
              prev->SetSpaceAfter(1);
            }
            lineStart = true;
            gapHasBreak = true;
            steps = kBlankSteps.data();
            continue;
          }
        }
        previous = prev;
        atLineStart = lineStart;
        step(t);
        prev = previous;
        lineStart = atLineStart;
        statement = lastStatement;
        statementNumber = numbered != nullptr ? t->Statement.NumberIf(statement)
                                              : TSourceTokenStatement::kNoNumber;
        steps = shortSteps();
      }
    }
    previous = prev;
    atLineStart = lineStart;
  };
  // A pretty print runs the pass a few statements at a time, just behind
  // the parse, over tokens the lexer has only just written: only a pass
  // over much of a script finds them gone from the nearer caches, and only
  // there does asking for the tokens ahead pay for its loads.
  constexpr int32_t kCachedTokens = 4096;
  if (n - pass.Next > kCachedTokens) {
    run(std::true_type{});
  } else {
    run(std::false_type{});
  }
  pass = {n, previous, atLineStart, inRegion, gapHasBreak, marked, lastStatement, lastVerbatim};
}

void TCustomZelkorSqlParser::GroupMssqlSetDeclare() {
  if (DbVendor != DbVMssql || !FmtOpt()->GroupSetDeclare || !SqlStatements) return;
  // A SET or DECLARE statement by its model: another class that took the
  // type (a statement kept as its words) is no SET or DECLARE to group. The
  // class is told by its identity: a call, where a cast would search the
  // class tree for each such statement of the script.
  const auto grouped = [](const TCustomSqlStatement* s) {
    if (s->SqlStatementType != sstMssqlSet && s->SqlStatementType != sstMssqlDeclare) return false;
    const TLzComponentClass* cls = &s->ClassType();
    return cls == &ClassRef<TMssqlSet>() || cls == &ClassRef<TMssqlDeclare>();
  };
  TCustomSqlStatement* before = nullptr;
  for (int32_t i = 0; i < SqlStatements->GetCount(); ++i) {
    TCustomSqlStatement* s = SqlStatements->GetStatement(i);
    if (!grouped(s)) {
      before = nullptr;
      continue;
    }
    if (before != nullptr && before->SqlStatementType == s->SqlStatementType) {
      if (TSourceToken* end = before->EndToken()) end->SetLineBreakAfter(1);
    }
    before = s;
  }
}

void TCustomZelkorSqlParser::SeparateStatements(TOutputFormat Format) {
  if (!SqlStatements) return;
  // Every statement is written as the input holds it: what stands between
  // the statements is written with them, and nothing is to separate.
  if (IsKeepLayoutOutputFormat(Format)) return;
  const bool code = IsCodeOutputFormat(Format);
  const int32_t n = SqlStatements->GetCount();
  // What leads to a statement's first token (the statement, its token list,
  // the token's slot and its spacing) was made long before and has left the
  // nearer caches, and the pass, which reads little else of a statement,
  // waited for each in turn: each step is asked for a few statements before
  // its turn, from what the step before it brought in.
  const auto ahead = [&](int32_t k) -> const TCustomSqlStatement* {
    return k < n ? SqlStatements->GetStatement(k) : nullptr;
  };
  const auto prefetchHeads = [&](int32_t i) {
    if (const TCustomSqlStatement* s = ahead(i + 8)) __builtin_prefetch(s);
    if (const TCustomSqlStatement* s = ahead(i + 4)) __builtin_prefetch(s->SourceTokens);
    if (const TCustomSqlStatement* s = ahead(i + 2); s != nullptr && s->SourceTokens->Count() > 0) {
      const auto slot = reinterpret_cast<uintptr_t>(s->SourceTokens->GetToken(0));
      __builtin_prefetch(reinterpret_cast<const void*>(slot));
      __builtin_prefetch(reinterpret_cast<const void*>(slot - sizeof(TSourceToken)));
    }
    if (const TCustomSqlStatement* s = ahead(i + 1); s != nullptr && s->SourceTokens->Count() > 0) {
      __builtin_prefetch(TSourceTokenList::AnyPackedSpacingOf(s->SourceTokens->GetToken(0)));
    }
  };
  for (int32_t i = 0; i < n; ++i) {
    prefetchHeads(i);
    SeparateStatement(i, code);
  }
}

void TCustomZelkorSqlParser::SeparateStatement(int32_t I, bool Code) {
  const int32_t n = SqlStatements->GetCount();
  TCustomSqlStatement* s = SqlStatements->GetStatement(I);
  TSourceToken* first = FirstTokenOf(s);
  if (first == nullptr) return;
  if (LineBreaksBefore(first) != 0) first->SetLineBreakBefore(0);
  // Source code wraps each statement in templates of its own.
  if (I > 0 && !Code && first->OwnerList != nullptr && first->PosInList > 0) {
    const TSourceTokenList* list = first->OwnerList;
    TSourceToken* before = first->GetSolidNeighbour(-1, true);
    const bool beforeVerbatim =
        before != nullptr && (before->Statement == nullptr || before->Statement->CannotFormat());
    if (before == nullptr) {
      // Nothing written before the statement.
    } else if (beforeVerbatim) {
      // What follows the statement before is written as the input holds
      // it; its line breaks already end the line.
      if (!s->CannotFormat()) {
        bool broken = false;
        for (int32_t k = before->PosInList + 1; k < first->PosInList && !broken; ++k) {
          broken = list->GetToken(k)->TokenType == ttLineBreak;
        }
        if (!broken) first->SetLineBreakBefore(1);
      }
    } else if (s->CannotFormat()) {
      // A statement written as the input holds it writes no line break
      // of its own before it: the statement before ends the line.
      if (LineBreaksAfter(before) == 0) before->SetLineBreakAfter(1);
    } else if (LineBreaksAfter(before) == 0) {
      first->SetLineBreakBefore(1);
    }
    // A SQL*Plus command word that did not start a line in the input
    // would start a command at the start of one.
    if (before != nullptr && DbVendor == DbVOracle && first->TokenCode != kTcSqlPlusCommand &&
        IsSqlPlusCommand(first->TokenText.View())) {
      bool broken = false;
      for (int32_t k = before->PosInList + 1; k < first->PosInList && !broken; ++k) {
        broken = list->GetToken(k)->TokenType == ttLineBreak;
      }
      if (!broken) {
        if (LineBreaksAfter(before) != 0) before->SetLineBreakAfter(0);
        if (LineBreaksBefore(first) != 0) first->SetLineBreakBefore(0);
      }
    }
  }
  if (Code && !s->CannotFormat()) {
    // The statement's text ends its template's last line.
    TSourceToken* last = GetLastSolidToken(s->SourceTokens, true);
    if (last != nullptr && SpacesAfter(last) != 0) last->SetSpaceAfter(0);
  }
  TSourceToken* end = s->EndToken();
  if (end == nullptr || !(Code || I == n - 1)) return;
  if (LineBreaksAfter(end) != 0) end->SetLineBreakAfter(0);
  // A comment on the end token's line took its breaks over.
  if (end->OwnerList != nullptr) {
    TSourceToken* next = end->OwnerList->GetSolidToken(end->PosInList, 1, true);
    if (next != nullptr && IsCommentToken(next) && LineBreaksBefore(next) == 0 &&
        LineBreaksAfter(next) != 0) {
      next->NoteLayoutEdit();
      next->StoreSpacing(TSpacingField::LineBreakAfter, 0);
    }
  }
}

void TCustomZelkorSqlParser::ApplyBlankLinePolicy() {
  TTokenSpacingFinish::TSteps steps;
  steps.BlankLineOption = FmtOpt()->BlankLineOption;
  if (steps.BlankLineOption > 2) return;
  TTokenSpacingFinish(SourceTokenList.get(), steps).Finish();
}

void TCustomZelkorSqlParser::AlignComments() {
  TTokenSpacingFinish::TSteps steps;
  steps.AlignComments = true;
  TTokenSpacingFinish(SourceTokenList.get(), steps).Finish();
}

void TCustomZelkorSqlParser::TrimSpacesAtLineEnds() {
  TrimAndSeparateTokens(SourceTokenList.get(), true, false);
}

void TCustomZelkorSqlParser::SeparateJoiningTokens() {
  TrimAndSeparateTokens(SourceTokenList.get(), false, true);
}

void TrimAndSeparateTokens(TSourceTokenList* List, bool Trim, bool Separate) {
  TTokenSpacingFinish::TSteps steps;
  steps.Trim = Trim;
  steps.Separate = Separate;
  TTokenSpacingFinish(List, steps).Finish();
}

void FinishTokenSpacing(TSourceTokenList* List) { TTokenSpacingFinish(List).Finish(); }

TTokenSpacingFinish::TTokenSpacingFinish(TSourceTokenList* List)
    : TTokenSpacingFinish(List, TSteps{true, true, FmtOpt()->BlankLineOption, true}) {}

void TTokenSpacingFinish::Finish() {
  if (FList == nullptr) return;
  RunUpTo(FList->Count());
  // Nor does the script end in blanks.
  if (FSteps.Trim && FPrevious != nullptr && SpacesAfter(FPrevious) != 0) {
    FPrevious->SetSpaceAfter(0);
  }
  FList = nullptr;
}

void TTokenSpacingFinish::FinishBefore(int32_t Position) {
  // The token at Position is nearly always solid (a statement's first).
  RunUpTo(Position + 1);
  // The step at the first solid token from Position on may still write the
  // one before it.
  while (FList != nullptr && !FStopped && FNext < FList->Count() &&
         (FPrevious == nullptr || FPrevious->PosInList < Position)) {
    RunUpTo(FNext + 1);
  }
  if (FList != nullptr && (FStopped || FNext >= FList->Count())) Finish();
}

void TTokenSpacingFinish::RunUpTo(int32_t End) {
  TSourceTokenList* const List = FList;
  if (List == nullptr || FStopped) return;
  const int32_t n = List->Count();
  const int32_t end = std::min(End, n);
  if (FNext >= end) return;
  const TSteps& Steps = FSteps;
  const bool Trim = Steps.Trim;
  bool Separate = Steps.Separate;
  const uint8_t blankLines = Steps.BlankLineOption;
  const bool align = Steps.AlignComments;
  // The trimming and joining steps alone end where the joining test ends.
  const bool untilEnd = blankLines <= 2 || align;
  // Whether a statement is laid out is asked once per statement, and the
  // cheap tests of each pair come first: nearly every pair passes neither.
  const TCustomSqlStatement* lastStatement = FLastStatement;
  bool lastLaidOut = FLastLaidOut;
  const auto laidOut = [&](const TSourceToken* t) {
    if (t->Statement == nullptr) return false;
    if (t->Statement != lastStatement) {
      lastStatement = t->Statement;
      lastLaidOut = !lastStatement->CannotFormat();
    }
    return lastLaidOut;
  };
  TSourceToken* previous = FPrevious;
  int32_t alignedUpTo = FAlignedUpTo;
  // No step here opens or closes the layout's edit log: whether it is open
  // is read once, not at each blank trimmed.
  const bool editsLogged = TheLayoutEditLogOpen;
  // The spacing of each token is stepped with it, and that of the token
  // before kept, rather than found from the token's block and slot: both
  // are read again after a write, which may give a block a table of its own.
  const TPackedSpacing* spacing = nullptr;
  const TPackedSpacing* previousSpacing =
      previous != nullptr ? TSourceTokenList::AnyPackedSpacingOf(previous) : nullptr;
  const auto wrote = [&](const TSourceToken* t) {
    spacing = TSourceTokenList::AnyPackedSpacingOf(t);
    if (previous != nullptr) previousSpacing = TSourceTokenList::AnyPackedSpacingOf(previous);
  };
  int32_t i = FNext;
  // Only the end of the joining test can stop the read, and only where
  // neither the trimming nor a step that reads on to the end was asked for.
  const bool mayStop = !Trim && !untilEnd;
  int32_t readTo = end;
  if (mayStop && !Separate) {
    FStopped = true;
    readTo = i;
  }
  // Run by run of the slots side by side: one test per slot ends both the
  // run and the read. A slot's position is worked out only by the steps
  // that ask for it.
  bool stop = false;
  while (i < readTo && !stop) {
    TSourceTokenList::TStorageRun r = List->StorageRun(i);
    if (r.Count <= 0) r = {List->GetToken(i), 1};
    const int32_t runStart = i;
    TSourceToken* const first = r.First;
    TSourceToken* const runEnd = TSourceTokenList::SlotAfter(first, std::min(r.Count, readTo - i));
    i += std::min(r.Count, readTo - i);
    const auto position = [runStart, first](const TSourceToken* t) {
      const uintptr_t at = reinterpret_cast<uintptr_t>(t) - reinterpret_cast<uintptr_t>(first);
      return runStart + static_cast<int32_t>(at / sizeof(TSourceToken));
    };
    spacing = TSourceTokenList::AnyPackedSpacingOf(first);
    for (TSourceToken* t = first; t != runEnd; t = TSourceTokenList::SlotAfter(t), ++spacing) {
      PrefetchSlotAhead<41>(t);
      // The joining test ends at the end of the script's tokens.
      if (t->TokenCode == 0) [[unlikely]] {
        Separate = false;
        if (mayStop) {
          FStopped = true;
          i = position(t);
          stop = true;
          break;
        }
      }
      // Blanks, breaks and comments are the types next to each other: code
      // passes one test.
      if (!t->IsSolid()) {
        if (IsBlankOrBreak(t)) {
          // The type first: nearly every blank is no line break, and the
          // type is in hand.
          if (t->TokenType == ttLineBreak && blankLines <= 2 && previous != nullptr) {
            if (ApplyBlankLinesAt(List, position(t), t, previous, blankLines)) wrote(t);
          }
          continue;
        }
        if (align) {
          AlignCommentAt(List, n, position(t), t, alignedUpTo);
          wrote(t);
        }
      }
      // Read once for both steps: the trimming changes only fields that are
      // not read again after it.
      const TSourceTokenSpacing x = TSourceTokenList::ReadSpacing(t, *spacing);
      if (Trim) {
        // No line ends in blanks. What this trims is final for the token
        // before t: the joining test of the pair reads it next.
        // Blanks the layout left before a line break (about one line in
        // three). A count of 1 to 127 in the packed spacing stands in a table
        // of the block's own (the shared empty table holds zeros, a token
        // elsewhere reads escaped), which SetSpaceAfter would write in place:
        // written here the same way, no table is made or moved, and nothing
        // is read again.
        const auto trimmedInPlace = [editsLogged](const TSourceToken* u,
                                                  const TPackedSpacing* packed) {
          constexpr auto kAt = static_cast<size_t>(TSpacingField::SpaceAfter);
          if (!TPackedSpacing::Fits(packed->Fields[kAt])) return false;
          if (editsLogged) u->NoteLayoutEdit();
          const_cast<TPackedSpacing*>(packed)->Fields[kAt] = 0;
          return true;
        };
        if (x.pp_linebreakafter > 0 && x.pp_spaceafter != 0 && !trimmedInPlace(t, spacing)) {
          t->SetSpaceAfter(0);
          wrote(t);
        }
        if (x.pp_linebreakbefore > 0 && previous != nullptr &&
            previousSpacing->Field(TSpacingField::SpaceAfter) != 0 &&
            !trimmedInPlace(previous, previousSpacing) && SpacesAfter(previous) != 0) {
          previous->SetSpaceAfter(0);
          wrote(t);
        }
      }
      if (Separate && previous != nullptr && previous->PosInList + 1 == t->PosInList) {
        // A run of operator characters is split by what stands around it in
        // the run: the layout keeps the run as it was written, or the pieces
        // it put apart could be read as other tokens.
        if (IsOperatorText(previous->TokenText.View()) && IsOperatorText(t->TokenText.View()) &&
            LineBreaksAfter(previous) == 0 && LineBreaksBefore(t) == 0 &&
            (laidOut(previous) || laidOut(t))) {
          if (SpacesAfter(previous) != 0) previous->SetSpaceAfter(0);
          if (SpacesBefore(t) != 0) t->SetSpaceBefore(0);
          wrote(t);
        }
      } else if (Separate && previous != nullptr && previous->PosInList + 1 < t->PosInList) {
        // Tokens that stood together in the input are read back as they were
        // read; only tokens the layout brought together can join.
        const TSourceTokenSpacing p = TSourceTokenList::ReadSpacing(previous, *previousSpacing);
        if (p.pp_linebreakafter == 0 && p.pp_spaceafter == 0 && x.pp_linebreakbefore == 0 &&
            x.pp_spacebefore == 0 && TokensReadTogether(previous, t) &&
            (laidOut(previous) || laidOut(t))) {
          previous->SetSpaceAfter(1);
          wrote(t);
        }
      }
      previous = t;
      previousSpacing = spacing;
    }
  }
  FNext = i;
  FSteps.Separate = Separate;
  FPrevious = previous;
  FAlignedUpTo = alignedUpTo;
  FLastStatement = lastStatement;
  FLastLaidOut = lastLaidOut;
}

TSourceToken* FindLineStartToken(const TSourceTokenList* List, int32_t Position) {
  if (List == nullptr) return nullptr;
  TSourceToken* seen = nullptr;
  for (int32_t i = std::min(Position, List->Count()) - 1; i >= 0; --i) {
    TSourceToken* t = List->GetToken(i);
    if (IsBlankOrBreak(t)) continue;
    if (LineBreaksBefore(t) > 0) return t;
    if (LineBreaksAfter(t) > 0) {
      if (seen != nullptr) return seen;
    }
    seen = t;
  }
  return nullptr;
}

void TCustomZelkorSqlParser::RestoreNoFormatRegions() {
  TSourceTokenList* list = SourceTokenList.get();
  // A script without regions is not read again: the pass would read every
  // token's spacing part only to find it unmarked.
  if (list == nullptr || !FNoFormatMarks) return;
  TSourceToken* previous = nullptr;
  TSourceToken* lineBreak = nullptr;
  TSourceToken* begin = nullptr;
  for (int32_t i = 0; i < list->Count(); ++i) {
    TSourceToken* t = list->GetToken(i);
    if (!t->InNoFormat()) {
      previous = lineBreak = begin = nullptr;
      continue;
    }
    const bool isBegin = t->NoFormatBegin();
    const bool isEnd = t->NoFormatEnd();
    t->SetLineBreakBefore(0);
    t->SetSpaceBefore(0);
    t->SetSpaceAfter(0);
    t->SetLineBreakAfter(0);
    if (t->TokenType == ttWhiteSpace) {
      if (previous != nullptr) previous->SetSpaceAfter(static_cast<int32_t>(t->TokenText.size()));
      continue;
    }
    if (t->TokenType == ttLineBreak) {
      lineBreak = t;
      continue;
    }
    if (isBegin) {
      begin = t;
      const TSourceToken* before =
          t->PosInList > 0 ? list->GetSolidToken(t->PosInList, -1, true) : nullptr;
      t->SetLineBreakBefore(before == nullptr || LineBreaksAfter(before) > 0 ? 0 : 2);
      const TSourceToken* lineStart = FindLineStartToken(list, t->PosInList);
      t->SetSpaceBefore(lineStart != nullptr ? SpacesBefore(lineStart) : 0);
    } else if (isEnd) {
      t->SetLineBreakAfter(2);
      // Lines of the region start at the marker's column.
      if (lineBreak != nullptr) {
        t->SetLineBreakBefore(TrailingLineBreakCount(lineBreak->TokenText));
        t->SetSpaceBefore(begin != nullptr ? SpacesBefore(begin)
                                           : TrailingSpaceCount(lineBreak->TokenText));
      }
      begin = nullptr;
    } else if (lineBreak != nullptr) {
      t->SetLineBreakBefore(TrailingLineBreakCount(lineBreak->TokenText));
      t->SetSpaceBefore(begin != nullptr ? SpacesBefore(begin)
                                         : TrailingSpaceCount(lineBreak->TokenText));
    }
    previous = t;
    lineBreak = nullptr;
  }
}

}  // namespace lz
