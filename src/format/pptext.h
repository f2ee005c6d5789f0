// The text a printer composes: one buffer that every step appends to, so a
// composition costs the length of its result, not that length per step.
//
// The operations are the printers' shared vocabulary: Break ends the line
// unless it already ends, Fix appends a text whose later lines are shifted,
// Hang appends one whose later lines start under its first character.
#pragma once

#include <cstdint>
#include <utility>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "platform/widestr.h"

namespace lz {

class TPPText {
 public:
  WideString Text;

  // Inside a part written in place (Nested, InPlace), the part's own text
  // is meant: whether it is empty, its last line, its end.
  bool Empty() const { return Text.size() == Nest_.Start(); }
  // Characters after the last line break: read only where the text grew
  // since the last ask, so that a long line of many hung parts stays
  // linear.
  int32_t Column() { return Nest_.Column(Text, Line_); }
  WideStringView OwnText() const { return Nest_.LocalText(Text); }

  TPPText& Add(WideStringView s) {
    if (Nest_.Active()) {
      Nest_.Put(Text, s);
    } else {
      Text.append(s);
    }
    return *this;
  }
  TPPText& Blank() { return Add(u" "); }
  TPPText& Blanks(int32_t n) {
    if (n > 0) Add(WideString(static_cast<size_t>(n), u' '));
    return *this;
  }
  // A line break whatever came before.
  TPPText& NL() { return Add(LineBreak); }
  // EnsureLineBreak in place: a text that ends with a line break (blanks
  // after it allowed) only loses its trailing blanks, an empty one stays
  // empty, any other gets a line break.
  TPPText& Break() {
    if (Nest_.Active()) {
      Nest_.EnsureLineBreak(Text);
      return *this;
    }
    if (Text.empty()) return *this;
    for (size_t i = Text.size(); i > 0; --i) {
      const char16_t c = Text[i - 1];
      if (c == u'\n') {
        TrimEnd(0);
        return *this;
      }
      if (c != u'\r' && c != u' ') break;
    }
    Text.append(LineBreak);
    return *this;
  }
  // IndentText(x, n) appended: n blanks after every line break of x's code
  // (a literal's, a quoted name's or a comment's lines stay as they are),
  // the trailing blanks of x dropped, tabs for leading blanks when the
  // options ask for them.
  TPPText& Fix(WideStringView x, int32_t n) {
    if (!Nest_.Active()) {
      AppendIndentedText(Text, x, n);
      return *this;
    }
    return Nested(n, [x](TPPText& t) { t.Add(x); });
  }
  TPPText& Hang(WideStringView x) { return Fix(x, Column()); }
  // What Compose(t) writes, as Fix(x, n) would append it as x, but written
  // straight into this text: no text of the parts is made and copied
  // apart at each level of a nesting. Where it cannot be written in place
  // (TIndentFrames::Open) it is composed apart and appended so.
  // With EmptiesBlankLines, the lines after the first of what the blanks
  // before the part and the part write that hold only blanks and tabs are
  // emptied (EmptyBlankLines): an indented section of statements.
  template <class F>
  TPPText& Nested(int32_t n, F&& Compose, bool EmptiesBlankLines = false) {
    if (Nest_.Open(Text, n, EmptiesBlankLines)) {
      TPartScope scope(*this);
      std::forward<F>(Compose)(*this);
      return *this;
    }
    TPPText part;
    std::forward<F>(Compose)(part);
    WideString x = IndentText(part.Text, n);
    if (EmptiesBlankLines) EmptyBlankLines(x, 0);
    return Add(x);
  }
  // What Compose(t) writes, written straight into this text as a text of
  // its own appended as it stands.
  template <class F>
  TPPText& InPlace(F&& Compose) {
    Nest_.OpenPlain(Text);
    TPartScope scope(*this);
    std::forward<F>(Compose)(*this);
    return *this;
  }
  // The indentation of a clause moved to a line of its own.
  TPPText& Indent() {
    const TLzFmtOpt& o = *FmtOpt();
    if (o.UseTab && o.TabSize > 0) {
      Add(WideString(static_cast<size_t>(o.IndentSize() / o.TabSize), u'\t'));
      return Blanks(o.IndentSize() % o.TabSize);
    }
    return Blanks(o.IndentSize());
  }

 private:
  // Closes the part it was opened for, on the way out of an exception too.
  class TPartScope {
   public:
    explicit TPartScope(TPPText& T) : T_(T) {}
    TPartScope(const TPartScope&) = delete;
    TPartScope& operator=(const TPartScope&) = delete;
    ~TPartScope() { T_.Nest_.Close(T_.Text); }

   private:
    TPPText& T_;
  };

  TLastLine Line_;
  TIndentFrames Nest_;
  // Trailing blanks and control characters below 10, not before From.
  void TrimEnd(size_t From) {
    size_t e = Text.size();
    while (e > From && (Text[e - 1] == u' ' || Text[e - 1] < 10)) --e;
    Text.resize(e);
  }
};

}  // namespace lz
