/*
 * Fills a QTextDocument from RTF in one pass over the characters, with a stack of group states
 * that braces push and pop. Control words change the top state or fill the font and colour tables,
 * which have to come before the text that refers to them. Text gathers in a pending run, which is
 * inserted with the top state's format when that format is about to change, a line breaks or a
 * group closes. The pass is cut into edit blocks at line breaks, where the caller's callback can
 * report progress or stop the load.
 */
#include "demos/rtfreader.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "platform/widestr.h"

namespace lz::demo {

namespace {

enum class Destination { Text, FontTable, ColorTable, Skip };

struct GroupState {
  Destination destination = Destination::Text;
  int font = 0;
  int halfPoints = 24;  // RTF's default size: 12 pt
  int color = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int ucSkip = 1;  // characters that stand in for each \uN

  void Plain() {
    font = 0;
    halfPoints = 24;
    color = 0;
    bold = italic = underline = strike = false;
  }
};

// While characters are handled, pos_ is the next unread one, states_ is not empty, and pending_
// holds text not yet inserted, whose format is still that of the top state.
class Reader {
 public:
  Reader(QTextDocument& doc, std::string_view rtf, const std::function<bool(int, int)>& between)
      : doc_(doc), rtf_(rtf), cursor_(&doc), between_(between) {}

  void Run() {
    doc_.clear();
    // A load is no edit to undo, and a large one recorded piece by piece
    // would take as long again; the edits after it are recorded as before.
    const bool undo = doc_.isUndoRedoEnabled();
    doc_.setUndoRedoEnabled(false);
    cursor_ = QTextCursor(&doc_);
    // The document lays out what an edit block changed when the block ends:
    // once a slice, not once a run of text.
    cursor_.beginEditBlock();
    // A base state below the document's own group keeps St() valid for characters outside the
    // braces.
    states_.push_back(GroupState{});
    while (pos_ < rtf_.size() && !stopped_) {
      const char c = rtf_[pos_++];
      if (c == '{') {
        // No flush is needed here: the copy has the same format, so pending text can run on into
        // the group.
        states_.push_back(states_.back());
      } else if (c == '}') {
        EndGroup();
        if (states_.empty()) break;
      } else if (c == '\\') {
        ControlSequence();
      } else if (c == '\r' || c == '\n') {
        // line breaks of the file carry no meaning
      } else {
        Char(static_cast<unsigned char>(c));
      }
    }
    FlushText();
    cursor_.endEditBlock();
    doc_.setUndoRedoEnabled(undo);
  }

 private:
  GroupState& St() { return states_.back(); }

  void EndGroup() {
    FlushText();
    if (St().destination == Destination::FontTable && !fontName_.empty()) EndFontEntry();
    states_.pop_back();
  }

  // Reads what follows a backslash. For \fs20 the word is "fs", the parameter is 20 and one
  // following space is swallowed; a second space would be text.
  void ControlSequence() {
    if (pos_ >= rtf_.size()) return;
    const char c = rtf_[pos_];
    if (!IsAlpha(c)) {
      ++pos_;
      switch (c) {
        case '\\':
        case '{':
        case '}':
          Char(static_cast<unsigned char>(c));
          break;
        case '\'':
          Hex();
          break;
        case '~':
          Unicode(0x00A0);
          break;
        case '*':
          // \* marks a destination that readers may ignore; here the rest of its group is dropped,
          // nested groups included, as they copy the state.
          St().destination = Destination::Skip;
          break;
        default:
          break;  // other control symbols are not written by the library
      }
      return;
    }
    std::string word;
    while (pos_ < rtf_.size() && IsAlpha(rtf_[pos_])) word += rtf_[pos_++];
    bool hasParam = false;
    long param = 0;
    const size_t numStart = pos_;
    if (pos_ < rtf_.size() && (rtf_[pos_] == '-' || IsDigit(rtf_[pos_]))) {
      ++pos_;
      while (pos_ < rtf_.size() && IsDigit(rtf_[pos_])) ++pos_;
      param = std::strtol(std::string(rtf_.substr(numStart, pos_ - numStart)).c_str(), nullptr,
                          10);
      hasParam = true;
    }
    if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
    Word(word, hasParam, param);
  }

  void Word(const std::string& w, bool hasParam, long param) {
    GroupState& s = St();
    const bool on = !hasParam || param != 0;
    if (s.destination == Destination::Skip) return;
    if (s.destination == Destination::ColorTable) {
      if (w == "red") red_ = static_cast<int>(param);
      if (w == "green") green_ = static_cast<int>(param);
      if (w == "blue") blue_ = static_cast<int>(param);
      return;
    }
    if (s.destination == Destination::FontTable) {
      if (w == "f") fontNumber_ = static_cast<int>(param);
      return;
    }
    if (w == "fonttbl") {
      s.destination = Destination::FontTable;
    } else if (w == "colortbl") {
      s.destination = Destination::ColorTable;
      colors_.clear();
      red_ = green_ = blue_ = 0;
    } else if (w == "info" || w == "stylesheet" || w == "header" || w == "footer" ||
               w == "pict") {
      s.destination = Destination::Skip;
    } else if (w == "ansicpg") {
      // Code page 0 means the system's: 1252. The library writes no other.
    } else if (w == "plain") {
      FormatChange();
      s.Plain();
    } else if (w == "f") {
      FormatChange();
      s.font = static_cast<int>(param);
    } else if (w == "fs") {
      FormatChange();
      // Sizes are in half points, so \fs21 is 10.5 pt; a missing, zero or negative size falls back
      // to 12 pt.
      s.halfPoints = hasParam && param > 0 ? static_cast<int>(param) : 24;
    } else if (w == "cf") {
      FormatChange();
      s.color = static_cast<int>(param);
    } else if (w == "b") {
      FormatChange();
      s.bold = on;
    } else if (w == "i") {
      FormatChange();
      s.italic = on;
    } else if (w == "ul") {
      FormatChange();
      s.underline = on;
    } else if (w == "ulnone") {
      FormatChange();
      s.underline = false;
    } else if (w == "strike") {
      FormatChange();
      s.strike = on;
    } else if (w == "line" || w == "par") {
      NewLine();
    } else if (w == "tab") {
      Unicode(u'\t');
    } else if (w == "bullet") {
      Unicode(0x2022);
    } else if (w == "uc") {
      s.ucSkip = static_cast<int>(param < 0 ? 0 : param);
    } else if (w == "u") {
      // Negative values are the signed 16-bit form of units above 0x7FFF.
      Unicode(static_cast<char16_t>(static_cast<uint16_t>(param)));
      SkipReplacement(s.ucSkip);
    }
  }

  // A \'hh escape, or a control word with its parameter and delimiter, counts as one character. A
  // brace ends the skipping early, so the group nesting stays intact.
  void SkipReplacement(int count) {
    while (count > 0 && pos_ < rtf_.size()) {
      const char c = rtf_[pos_];
      if (c == '{' || c == '}') return;
      if (c == '\\') {
        if (pos_ + 1 < rtf_.size() && rtf_[pos_ + 1] == '\'') {
          pos_ += 4;
        } else {
          ++pos_;
          while (pos_ < rtf_.size() && IsAlpha(rtf_[pos_])) ++pos_;
          while (pos_ < rtf_.size() && (IsDigit(rtf_[pos_]) || rtf_[pos_] == '-')) ++pos_;
          if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;
        }
      } else {
        ++pos_;
      }
      --count;
    }
  }

  // \'e9 becomes byte 0xE9, an é in code page 1252. A pair that strtol cannot read to its end is
  // consumed without adding text; a cut-off one ends the reading.
  void Hex() {
    if (pos_ + 2 > rtf_.size()) {
      pos_ = rtf_.size();
      return;
    }
    const std::string hex(rtf_.substr(pos_, 2));
    pos_ += 2;
    char* end = nullptr;
    const long v = std::strtol(hex.c_str(), &end, 16);
    if (end != hex.c_str() + 2) return;
    Char(static_cast<unsigned char>(v));
  }

  void Char(unsigned char c) {
    GroupState& s = St();
    if (s.destination == Destination::Skip) return;
    if (s.destination == Destination::ColorTable) {
      if (c == ';') {
        // \colortbl;\red255\green0\blue0; gives entry 0 from the first ';' as black and entry 1 as
        // red, so \cf1 finds red by index.
        colors_.push_back(QColor(red_, green_, blue_));
        red_ = green_ = blue_ = 0;
      }
      return;
    }
    if (s.destination == Destination::FontTable) {
      if (c == ';') {
        EndFontEntry();
      } else {
        fontName_ += static_cast<char>(c);
      }
      return;
    }
    const char ch = static_cast<char>(c);
    const WideString w = AnsiToWide(std::string_view(&ch, 1), kCodePage1252);
    pending_ += w;
  }

  void Unicode(char16_t c) {
    GroupState& s = St();
    if (s.destination != Destination::Text) return;
    pending_ += c;
  }

  // Reached at ';' or, for a name without one, when the group closes. A first entry \f3 grows the
  // list to four, and the empty names 0 to 2 make FlushText use the fallback families alone.
  void EndFontEntry() {
    const WideString name = AnsiToWide(fontName_, kCodePage1252);
    if (fontNumber_ >= 0) {
      if (static_cast<size_t>(fontNumber_) >= fonts_.size()) {
        fonts_.resize(static_cast<size_t>(fontNumber_) + 1);
      }
      fonts_[static_cast<size_t>(fontNumber_)] =
          QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())).trimmed();
    }
    fontName_.clear();
  }

  // Has to run before the state is changed, or text already read would get the new format.
  void FormatChange() { FlushText(); }

  void NewLine() {
    FlushText();
    cursor_.insertBlock();
    // A slice ends with a line once it has read kSliceChars of the RTF.
    if (!between_ || pos_ - sliceStart_ < kSliceChars) return;
    sliceStart_ = pos_;
    // With the block closed, the callback finds the slice laid out. A block is opened again even
    // after a stop, because Run ends one when its loop is over.
    cursor_.endEditBlock();
    if (!between_(ProgressOf(pos_), ProgressOf(rtf_.size()))) stopped_ = true;
    cursor_.beginEditBlock();
  }

  static int ProgressOf(size_t n) {
    return static_cast<int>(std::min<size_t>(n, std::numeric_limits<int>::max()));
  }

  void FlushText() {
    if (pending_.empty() || states_.empty()) return;
    const GroupState& s = St();
    QTextCharFormat f;
    QStringList families;
    if (s.font >= 0 && static_cast<size_t>(s.font) < fonts_.size() &&
        !fonts_[static_cast<size_t>(s.font)].isEmpty()) {
      families << fonts_[static_cast<size_t>(s.font)];
    }
    families << QStringLiteral("DejaVu Sans Mono") << QStringLiteral("monospace");
    f.setFontFamilies(families);
    f.setFontStyleHint(QFont::Monospace);
    f.setFontPointSize(s.halfPoints / 2.0);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    f.setFontStrikeOut(s.strike);
    // \cf0 and colours the table lacks are the default text colour.
    if (s.color > 0 && static_cast<size_t>(s.color) < colors_.size()) {
      f.setForeground(colors_[static_cast<size_t>(s.color)]);
    }
    cursor_.insertText(QString::fromUtf16(pending_.data(), static_cast<qsizetype>(pending_.size())),
                       f);
    pending_.clear();
  }

  static bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  QTextDocument& doc_;
  std::string_view rtf_;
  QTextCursor cursor_;
  size_t pos_ = 0;
  std::vector<GroupState> states_;
  std::vector<QColor> colors_;
  std::vector<QString> fonts_;
  std::string fontName_;
  int fontNumber_ = -1;
  int red_ = 0, green_ = 0, blue_ = 0;
  WideString pending_;
  const std::function<bool(int, int)>& between_;
  static constexpr size_t kSliceChars = 32 * 1024;
  size_t sliceStart_ = 0;
  bool stopped_ = false;
};

}  // namespace

// Replaces the document's content. When between returns false, the lines loaded so far stay; an
// empty between is not called, and the whole text goes in as one edit block.
void LoadRtf(QTextDocument& document, std::string_view rtf,
             const std::function<bool(int, int)>& between) {
  Reader(document, rtf, between).Run();
}

}  // namespace lz::demo
