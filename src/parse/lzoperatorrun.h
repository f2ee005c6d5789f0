// Runs of operator characters, shared by every dialect lexer: where a run
// stops being one token (before a comment opening, before trailing signs),
// what the dialect makes of the part that is left, and what a run inside a
// block comment or a string does to it.
//
// A run rule matches the whole run; its action keeps part of it and gives the
// rest back, and the next scans read that rest again. Done one token at a
// time, a long run (a name followed by thousands of "+") would be read again
// for every token it gives. These routines decide in one pass over the run as
// many of its tokens as are certain, so that the lexer can deliver them
// without scanning again (TLzCustomLexer::QueueDecidedToken).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/widestr.h"

namespace lz {

// Which comment openings nest inside a block comment.
enum class TCommentNesting {
  EveryOpening,  // every "/*"
  HintOpening,   // only "/*+"; a plain "/*" is text
};

struct TOperatorRunRules {
  // A trailing "+" or "-" is split off the run unless one of these stands
  // before it.
  WideStringView OperatorChars;
  // Characters of a run where another rule of the dialect may take a longer
  // text than the rest of the run (a name that starts with "#", a variable
  // that starts with "@"): when the characters after them are among
  // WordChars and the character after the run goes on with the word (a
  // letter, digit, "_", a character above U+007F, or a blank after one of
  // BlankWordStartChars), the scanner must decide there.
  WideStringView WordStartChars;
  WideStringView WordChars;
  WideStringView BlankWordStartChars;
  // The run ends before a "--" it holds; otherwise only when it also holds a
  // "/*" (then before whichever comes first).
  bool LineCommentEndsRun;
  TCommentNesting Nesting;
  // The token of Kept (the run cut before a comment opening and before
  // trailing signs; never empty): how many of its characters it takes (at
  // least 1) and its code.
  void (*Decide)(WideStringView Kept, int32_t& Keep, int32_t& Code);
};

struct TRunToken {
  int32_t Length;
  int32_t Code;
};

// The tokens that scans from the start of Run (the text a run rule matched
// outside comments and strings: operator characters up to the first other
// character, After: 0 at the end of the input) deliver, in order, as far as
// they are certain. The first is the token of this scan and is always there.
// OneStep: only the token of this scan, as the rules are written (tests
// compare the two).
std::vector<TRunToken> SplitOperatorRun(WideStringView Run, WideChar After,
                                        const TOperatorRunRules& Rules, bool OneStep = false);

struct TCommentRun {
  int32_t Consumed;  // characters of the run that belong to the comment now
  bool Ends;         // the comment ended with the last of them
  // When it ended: the tokens of the rest of the run that are certain (the
  // run's operators and comments that open and close in it).
  std::vector<TRunToken> Rest;
};

// Inside a block comment, Run is the text of the rule that won there (a
// nested opening or a run of operator characters, to the end of the run;
// After is the character after the run). Goes through the run as the
// comment's rules would, one scan after another: openings nest (Depth + 1);
// a run holding "*/" belongs to the comment up to the first "*/", which
// closes a level (Depth - 1) or, at depth 0, the comment. Stops at the end of
// the run, or where the comment ends (then goes on with the rest as
// SplitOperatorRun does). OneStep: only what the rule that won does.
TCommentRun ScanCommentRun(WideStringView Run, WideChar After, const TOperatorRunRules& Rules,
                           int32_t& Depth, bool OneStep = false);

// Inside a string, a run of operator characters wins over the string's text
// only because it holds a backslash. The string takes at once what the
// following scans would hand on to it: everything before the backslash (line
// comments inside hand on their dashes but the last, a comment opening all
// but the run's last character). OneStep: the first character only.
int32_t StringRunKeep(WideStringView Run, bool OneStep = false);

}  // namespace lz
