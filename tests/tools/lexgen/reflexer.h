// The lexer runtime's scanning loop, step for step (BeginToken, marks and the
// match stack, FindMatch, yyless, DefaultAction), over a UTF-16 string held in
// memory instead of a stream. Tables that scan correctly here scan correctly
// in the runtime. Test code only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lexgen/lexgen.h"
#include "parse/lextables.h"

namespace lz::lexgen_test {

// The generator's tables in the layout the runtime reads.
class TOwnedTables {
 public:
  explicit TOwnedTables(const lexgen::TTables& t)
      : markRules_(t.MarkRules),
        matchRules_(t.MatchRules),
        markLow_(t.MarkLow),
        markHigh_(t.MarkHigh),
        matchLow_(t.MatchLow),
        matchHigh_(t.MatchHigh),
        transitionLow_(t.TransitionLow),
        transitionHigh_(t.TransitionHigh) {
    for (const auto& tr : t.Transitions) {
      TLexTransition record{};
      // Packs the class set into bits, eight to a byte with the lowest bit first: class 10 goes to
      // byte 1 with mask 4.
      for (int c = 0; c < 256; ++c)
        if (tr.Classes.test(c)) record.Classes[c >> 3] |= static_cast<uint8_t>(1u << (c & 7));
      record.NextState = tr.NextState;
      transitions_.push_back(record);
    }
    // Built last, when the transitions are complete; a view made before the loop would be made
    // from an empty list.
    view_ =
        TLexTables{t.RuleCount, t.StateCount, markRules_, matchRules_,    transitions_,   markLow_,
                   markHigh_,   matchLow_,    matchHigh_, transitionLow_, transitionHigh_};
  }
  TOwnedTables(const TOwnedTables&) = delete;
  TOwnedTables& operator=(const TOwnedTables&) = delete;

  const TLexTables& View() const { return view_; }

 private:
  std::vector<int32_t> markRules_, matchRules_;
  std::vector<TLexTransition> transitions_;
  std::vector<int32_t> markLow_, markHigh_, matchLow_, matchHigh_, transitionLow_, transitionHigh_;
  TLexTables view_{};
};

// A scanner whose rule actions come from a derived class: yylex finds the rule and calls Action,
// which may call ReturnToken to end the call. Without that, scanning goes on with the next token.
// The tables are held by reference and must outlive the lexer.
class TRefLexer {
 public:
  TRefLexer(const TLexTables& tables, std::u16string input)
      : tables_(tables), input_(std::move(input)) {}
  virtual ~TRefLexer() = default;

  // One token: the code a rule action returned, 0 at the end of input.
  int32_t yylex() {
    for (;;) {
      BeginToken();
      for (;;) {
        // Notes the current length for the rules marked in this state. A later visit overwrites
        // the mark, so the longest one remains.
        for (int32_t i = tables_.MarkLow[DfaState]; i <= tables_.MarkHigh[DfaState]; ++i)
          MarkRule(tables_.MarkRules[i]);
        // Pushed from high to low, so that the entry at MatchLow ends on top and is tried first by
        // FindMatch.
        for (int32_t i = tables_.MatchHigh[DfaState]; i >= tables_.MatchLow[DfaState]; --i)
          PushMatch(tables_.MatchRules[i]);
        // Stops before reading when nothing can follow, so no character is taken needlessly.
        if (tables_.TransitionLow[DfaState] > tables_.TransitionHigh[DfaState]) break;
        ScanChar();
        SetCharClass();
        int32_t next = -1;
        for (int32_t i = tables_.TransitionLow[DfaState]; i <= tables_.TransitionHigh[DfaState];
             ++i) {
          if (tables_.Transitions[i].Has(CharClass)) {
            next = tables_.Transitions[i].NextState;
            break;
          }
        }
        // The character that did not fit is already in TextBuffer; the yyless call in FindMatch
        // gives it back.
        if (next < 0) break;
        DfaState = next;
      }
      int32_t rule = 0;
      if (FindMatch(rule)) {
        TokenText = GetTokenText();
        Action(rule);
      } else {
        DefaultAction();
      }
      if (Done) return ReturnValue;
    }
  }

  // What rule actions use.
  std::u16string TokenText;
  // Characters given back come before the rest of the input. Past the end the result is 0, the
  // same as for a character 0 in the text.
  char16_t GetChar() {
    if (!pushback_.empty()) {
      char16_t c = pushback_.back();
      pushback_.pop_back();
      return c;
    }
    return pos_ < input_.size() ? input_[pos_++] : u'\0';
  }
  void UngetChar(char16_t c) { pushback_.push_back(c); }
  // Keeps the first n characters and gives back the rest, last one first, so that they are read
  // again in order: with "abcd" and n = 2, d and then c are pushed, and c is read next. n must lie
  // between 0 and TextLength.
  void yyless(int32_t n) {
    for (int32_t i = TextLength - 1; i >= n; --i) UngetChar(TextBuffer[i]);
    TextLength = n;
    TextBuffer.resize(n);
  }
  void ReturnToken(int32_t code) {
    ReturnValue = code;
    Done = true;
  }
  void ReturnChar(char16_t c) { ReturnToken(c); }
  void SetStartState(int32_t s) { StartState = s; }
  int32_t GetStartState() const { return StartState; }
  std::u16string GetTokenText() const {
    return std::u16string(TextBuffer.begin(), TextBuffer.begin() + TextLength);
  }

 protected:
  virtual void Action(int32_t rule) = 0;

 private:
  void BeginToken() {
    // A LastChar of 0 means that nothing is known about the previous character, and the earlier
    // AtLineStart stays. The start state is the condition plus this 0 or 1.
    if (LastChar != 0) AtLineStart = LastChar == u'\n' ? 1 : 0;
    DfaState = StartState + AtLineStart;
    TextLength = 0;
    TextBuffer.clear();
    MatchStack.clear();
    Done = false;
  }
  void ScanChar() {
    CurChar = GetChar();
    TextBuffer.push_back(CurChar);
    ++TextLength;
  }
  // Characters above 0xFF share class 255 with U+00FF, so the tables need no more than 256
  // classes.
  void SetCharClass() { CharClass = CurChar <= 0xFF ? static_cast<uint8_t>(CurChar) : 255; }
  void MarkRule(int32_t rule) { RuleMarks.at(rule) = TextLength; }
  void PushMatch(int32_t rule) { MatchStack.push_back(rule); }
  // Takes the topmost match whose rule has a mark; 0 means no mark. The match says that a rule
  // fits, the mark where its token ends, and the two differ under trailing context: with 5
  // characters read and a mark of 2, yyless gives 3 back.
  bool FindMatch(int32_t& rule) {
    while (!MatchStack.empty() && RuleMarks.at(MatchStack.back()) == 0) MatchStack.pop_back();
    if (MatchStack.empty()) {
      // Gives back everything read, so that DefaultAction takes just the first character and
      // scanning restarts right behind it.
      yyless(0);
      LastChar = 0;
      return false;
    }
    rule = MatchStack.back();
    yyless(RuleMarks[rule]);
    RuleMarks[rule] = 0;
    LastChar = TextLength > 0 ? TextBuffer[TextLength - 1] : u'\0';
    return true;
  }
  // Drops one character that no rule takes, but records it in LastChar, so a dropped line break
  // still starts a new line. A 0 ends the input: the state is reset before 0 is returned.
  void DefaultAction() {
    CurChar = GetChar();
    LastChar = CurChar;
    if (CurChar != 0) return;
    AtLineStart = 1;
    Reset();
    ReturnToken(0);
  }
  void Reset() {
    pushback_.clear();
    StartState = 0;
    AtLineStart = 1;
    LastChar = 0;
    TextLength = 0;
  }

  const TLexTables& tables_;
  std::u16string input_;
  size_t pos_ = 0;
  std::vector<char16_t> pushback_;  // top at the back

  int32_t StartState = 0;
  int32_t AtLineStart = 1;
  char16_t LastChar = 0;
  std::vector<char16_t> TextBuffer;
  int32_t TextLength = 0;
  std::vector<int32_t> MatchStack;
  // One more than the number of rules, so that a rule number counted from 1 can be the index.
  std::array<int32_t, lexgen::kMaxRules + 1> RuleMarks{};
  int32_t DfaState = 0;
  char16_t CurChar = 0;
  uint8_t CharClass = 0;
  bool Done = false;
  int32_t ReturnValue = 0;
};

}  // namespace lz::lexgen_test
