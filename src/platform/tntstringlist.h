// The wide string list that holds scripts and outputs, with text
// conversion (lines joined by CR LF) and loading and saving of files in
// UTF-16, UTF-8 or the ANSI code page.
//
// A list holds its lines in one of two forms: a text set whole (SetText, a
// file, SharedText) is kept as one buffer with the start of each line, so
// that a script of hundreds of MB costs its characters and four bytes a
// line, and the parser's token list can share that buffer instead of
// copying it; the first edit of a line (Add, Insert, Delete, the writable
// Strings) turns it into one WideString per line.
//
// Text() and the shared buffer end every line by CR LF, whatever broke it in
// the text set. The list also keeps what broke the lines there: the common
// break and, sparsely, the lines another one ended (nothing for a text whose
// lines end alike), so that the parser can give a string, a quoted name or a
// comment spanning lines its line breaks as written.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widestr.h"

namespace lz {

class TTntStringList {
 public:
  // What ended a line of the text set.
  enum class TBreak : uint8_t { CrLf, Lf, Cr };
  // A line whose break was not the text's common one.
  struct TLineBreakNote {
    uint32_t Line;
    TBreak Break;
  };
  static WideStringView BreakText(TBreak Break) {
    return Break == TBreak::CrLf ? WideStringView(u"\r\n")
                                 : Break == TBreak::Lf ? WideStringView(u"\n") : WideStringView(u"\r");
  }

  int Count() const {
    return static_cast<int>(text_ ? starts_.size() : lines_.size());
  }

  // Index errors raise EListError. Reading through a const list copies the
  // line and keeps the form; the writable line turns the list into lines.
  WideString Strings(int index) const;
  WideString& Strings(int index);
  WideString operator[](int index) const { return Strings(index); }
  WideString& operator[](int index) { return Strings(index); }

  int Add(WideString s);                 // returns the index of the new line
  void Insert(int index, WideString s);  // 0 <= index <= Count()
  void Delete(int index);
  void Clear();
  void AddStrings(const TTntStringList& other);
  void Assign(const TTntStringList& other) {
    lines_ = other.lines_;
    text_ = other.text_;
    starts_ = other.starts_;
    breaks_ = other.breaks_;
    common_ = other.common_;
    breakFree_ = other.breakFree_;
  }

  // Every line followed by CR LF; an empty list gives an empty text.
  WideString Text() const;
  // Splits on CR LF, a lone CR or a lone LF. A break at the very end does not
  // start another line, so Text() and SetText() round-trip. What broke the
  // lines is kept (CommonLineBreak, OtherLineBreaks).
  void SetText(WideStringView text);
  // The break that ended most lines of the text set (CR LF for lines added
  // one by one), and the lines another break ended, by rising line: nothing
  // for a text whose lines all end alike. The notes follow their lines
  // through edits; a line added takes the common break.
  TBreak CommonLineBreak() const { return common_; }
  const std::vector<TLineBreakNote>& OtherLineBreaks() const { return breaks_; }
  // Whether a line break of the text set was anything but CR LF.
  bool HasOtherThanCrLf() const { return common_ != TBreak::CrLf || !breaks_.empty(); }
  // The break that ended line Index in the text set.
  TBreak LineBreakOf(int index) const;
  // Text() with each line ended as the text set had it.
  WideString TextAsSet() const;
  // The text as a lexer reads it: U+FEFF, then every line followed by CR LF.
  // The list keeps its lines in that one buffer from now on and shares it:
  // the buffer stays as it is while anyone holds it, whatever the list does
  // later.
  std::shared_ptr<const WideString> SharedText();
  // That buffer when the list holds its lines in one, else nil: never a
  // copy.
  std::shared_ptr<const WideString> HeldText() const { return text_; }
  // Where the lines of the held text Text start, when no line of it holds a
  // CR or LF of its own: each line then ends right before the next one
  // starts (the last at the text's end), and a reader need not search it
  // for its break. So for a text set whole, which is split at every break;
  // nil for a script taken as written, lines joined from single edits, or
  // a text that is not the one held.
  const std::vector<uint32_t>* BreakFreeLineStarts(const WideChar* Text) const {
    return breakFree_ && text_ && text_->data() == Text ? &starts_ : nullptr;
  }
  // Takes Script, a text already in that form (U+FEFF, then lines ended by
  // CR LF; the last line's break may be missing), as its lines without
  // copying it: output tens of MB long is not held twice. The caller, which
  // wrote it, knows where its lines start: LineStarts holds 1 and the
  // position after each CR LF of Script, rising; the text is not read again.
  // A lone CR or LF in Script (one a string or a comment kept as written)
  // stays inside its line. False, and Script left as it is, when it has no
  // mark, no starts or is too long.
  bool TakeScript(WideString& Script, std::vector<uint32_t>&& LineStarts);

  // A byte-order mark selects UTF-16 LE (FF FE), UTF-16 BE (FE FF) or UTF-8
  // (EF BB BF); without one the bytes are ANSI text in DefaultCodePage().
  // EFOpenError if the file cannot be opened, EReadError for unreadable or
  // malformed content (UTF-16 with an odd number of bytes). A file name is
  // the system's (a std::filesystem::path converts to it): this header,
  // which every user of the library reads, spares them <filesystem>.
  void LoadFromFile(const std::string& fileName);
  void LoadFromStream(std::istream& stream);
  void LoadFromBytes(std::string_view bytes);

  // Writes FF FE and Text() as UTF-16 LE. EFCreateError if the file cannot be
  // created, EWriteError if writing fails.
  void SaveToFile(const std::string& fileName) const;
  void SaveToStream(std::ostream& stream) const;
  // The bytes SaveToFile writes: FF FE, then Text() as UTF-16 LE.
  std::string SaveToBytes() const { return EncodeForSave(); }

 private:
  // SetText of a text past what the line starts can hold: a WideString a
  // line.
  void SetLongText(WideStringView text);
  void CheckIndex(int index, int limit) const;
  void LoadBytes(std::string_view bytes, std::string_view source);
  std::string EncodeForSave() const;
  // The lines as WideStrings, the shared buffer let go.
  void Split();
  // Line index's characters in text_.
  WideStringView LineOfText(std::size_t index) const;
  // Takes Script, whose lines start at Starts, the last one unless it is
  // Script's end ended by CR LF there.
  void TakeLines(WideString& Script, std::vector<uint32_t>&& Starts);

  std::vector<WideString> lines_;  // unless text_
  // U+FEFF and the lines, each followed by CR LF; starts_ holds where each
  // line begins.
  std::shared_ptr<const WideString> text_;
  std::vector<uint32_t> starts_;
  std::vector<TLineBreakNote> breaks_;  // OtherLineBreaks
  TBreak common_ = TBreak::CrLf;
  // No line of text_ holds a CR or LF of its own (BreakFreeLineStarts).
  bool breakFree_ = false;
};

}  // namespace lz
