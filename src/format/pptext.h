// The text a printer composes: one buffer that every step appends to, so a
// composition costs the length of its result, not that length per step.
//
// The operations are the printers' shared vocabulary: Break ends the line
// unless it already ends, Fix appends a text whose later lines are shifted,
// Hang appends one whose later lines start under its first character.
#pragma once

#include <cstdint>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "platform/widestr.h"

namespace lz {

class TPPText {
 public:
  WideString Text;

  bool Empty() const { return Text.empty(); }
  // Characters after the last line break: read only where the text grew
  // since the last ask, so that a long line of many hung parts stays
  // linear.
  int32_t Column() { return Line_.Length(Text); }

  TPPText& Add(WideStringView s) {
    Text.append(s);
    return *this;
  }
  TPPText& Blank() {
    Text.push_back(u' ');
    return *this;
  }
  TPPText& Blanks(int32_t n) {
    if (n > 0) Text.append(static_cast<size_t>(n), u' ');
    return *this;
  }
  // A line break whatever came before.
  TPPText& NL() {
    Text.append(LineBreak);
    return *this;
  }
  // EnsureLineBreak in place: a text that ends with a line break (blanks
  // after it allowed) only loses its trailing blanks, an empty one stays
  // empty, any other gets a line break.
  TPPText& Break() {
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
    AppendIndentedText(Text, x, n);
    return *this;
  }
  TPPText& Hang(WideStringView x) { return Fix(x, Column()); }
  // The indentation of a clause moved to a line of its own.
  TPPText& Indent() {
    const TLzFmtOpt& o = *FmtOpt();
    if (o.UseTab && o.TabSize > 0) {
      Text.append(static_cast<size_t>(o.IndentSize() / o.TabSize), u'\t');
      return Blanks(o.IndentSize() % o.TabSize);
    }
    return Blanks(o.IndentSize());
  }

 private:
  TLastLine Line_;
  // Trailing blanks and control characters below 10, not before From.
  void TrimEnd(size_t From) {
    size_t e = Text.size();
    while (e > From && (Text[e - 1] == u' ' || Text[e - 1] < 10)) --e;
    Text.resize(e);
  }
};

}  // namespace lz
