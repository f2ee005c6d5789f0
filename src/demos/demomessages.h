// Texts fitted to what a person reads: syntax errors one line each with the
// expected tokens cut short, and message boxes that fit the screen and do not
// come by the thousand.
#pragma once

#include <cstddef>
#include <vector>

#include "base/lzbasetype.h"
#include "demos/demoservices.h"
#include "platform/widestr.h"

namespace lz {
class TCustomZelkorSqlParser;
class TCustomSqlStatement;
}  // namespace lz

namespace lz::demo {

// The longest list of expected tokens an error line shows.
inline constexpr size_t kExpectedTokensWidth = 120;
// A message box shows at most this many lines of at most this many characters.
inline constexpr int kBoxLines = 30;
inline constexpr size_t kBoxLineWidth = 160;
// Boxes one run opens before the user is asked whether to see more.
inline constexpr int kBoxesBeforeAsking = 5;

// The text whole when it has at most width characters; else cut, at a blank
// or comma when one is near, and ended with " ...".
WideString CutText(WideStringView text, size_t width);

// One error, one line: the token and its position, then what was expected;
// an error without a position is its text alone.
WideString SyntaxErrorLine(const TSyntaxError& e);

// The run's errors, a line each; an error said more than once (the same
// statement-level failure for every statement) is one line with its count.
// When a dialect cannot read the statements, a last line says so and names
// the dialects that have a grammar.
std::vector<WideString> SyntaxErrorLines(const TCustomZelkorSqlParser& parser);
std::vector<WideString> SyntaxErrorLines(const TCustomSqlStatement& statement);
// The same lines joined by line breaks.
WideString SyntaxErrorText(const TCustomZelkorSqlParser& parser);
WideString SyntaxErrorText(const TCustomSqlStatement& statement);

// A message fitted into a box: a line repeated right after itself is said
// once with its count, each line is cut to width, and lines past maxLines
// are replaced by one that counts them.
WideString FitMessage(WideStringView text, int maxLines = kBoxLines, size_t width = kBoxLineWidth);

// The window's dialogs as the handlers reach them: boxes carry fitted text,
// and within one run (a click, see TRun) the box after kBoxesBeforeAsking
// asks once whether to go on; "no" keeps the rest of the run's boxes shut.
// Outside a run nothing is counted.
class TBoxGate : public IDialogs {
 public:
  explicit TBoxGate(IDialogs& inner) : inner_(inner) {}
  std::optional<WideString> OpenFile(const WideString& initialDir) override {
    return inner_.OpenFile(initialDir);
  }
  void ShowMessage(const WideString& text) override;
  void ShowInformation(const WideString& text) override;
  void ShowError(const WideString& text) override;
  WideString InputBox(const WideString& caption, const WideString& prompt,
                      const WideString& defaultValue) override {
    return inner_.InputBox(caption, prompt, defaultValue);
  }
  std::optional<TColor> PickColor(TColor initial) override { return inner_.PickColor(initial); }
  bool Confirm(const WideString& text) override { return inner_.Confirm(text); }

  // One run: boxes are counted from its start; runs inside it are part of it.
  class TRun {
   public:
    explicit TRun(TBoxGate& gate);
    ~TRun();
    TRun(const TRun&) = delete;
    TRun& operator=(const TRun&) = delete;

   private:
    TBoxGate& gate_;
  };
  // Boxes the current run kept shut.
  int Suppressed() const { return suppressed_; }

 private:
  // Whether the next box of the run may open.
  bool MayOpen();
  IDialogs& inner_;
  int depth_ = 0, boxes_ = 0, suppressed_ = 0;
  bool asked_ = false, quiet_ = false;
};

}  // namespace lz::demo
