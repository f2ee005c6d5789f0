/*
 * Turns parser and statement errors into short display lines and limits how many message boxes one
 * run can open. Each error becomes one line, equal lines are merged with a count, and a parser's
 * list may end with a note on dialects that have a grammar. The box gate fits every text it shows
 * to a limited number of lines and forwards it to the inner dialogs. Its counters are shared by
 * nested runs and start afresh with the outermost one.
 */
#include "demos/demomessages.h"

#include <algorithm>
#include <utility>

#include "demos/demotext.h"
#include "engine/lzparserfactory.h"
#include "engine/lzsqlparser.h"
#include "statementstructure/sqlstatement.h"

namespace lz::demo {

WideString CutText(WideStringView text, size_t width) {
  if (text.size() <= width) return WideString(text);
  static constexpr WideStringView kMore = u" ...";
  // Room is kept for the marker. With width 40 the cut starts at 36, and the loop looks back as
  // far as 24 for a blank or comma; if there is none, the cut stays at 36.
  size_t cut = width > kMore.size() ? width - kMore.size() : 0;
  // Back to a blank or comma when one is within a third of the width, so
  // that no token is cut in half.
  for (size_t i = cut; i > 0 && i + width / 3 > cut; --i) {
    if (text[i] == u' ' || text[i] == u',') {
      cut = i;
      break;
    }
  }
  while (cut > 0 && (text[cut - 1] == u' ' || text[cut - 1] == u',')) --cut;
  return WideString(text.substr(0, cut)) + WideString(kMore);
}

namespace {

// The offending token: long literals and comments are cut too.
constexpr size_t kTokenWidth = 40;

// The case is known only by the wording of the message, so a change to that wording must be made
// here too.
bool IsMissingGrammar(WideStringView text) {
  return text.starts_with(u"no ") && text.find(u" grammar ") != WideStringView::npos &&
         text.ends_with(u" yet");
}

// Errors are numbered from 1. The flag is only ever raised here, so a value the caller has already
// set to true survives.
template <class Errors>
std::vector<WideString> LinesOf(const Errors& owner, bool& missingGrammar) {
  // Each distinct line once, in the order first met, with how often.
  std::vector<std::pair<WideString, int>> seen;
  for (int32_t k = 1; k <= owner.GetErrorCount(); ++k) {
    const TSyntaxError& e = owner.SyntaxError(k);
    if (e.ErrorType == kSyntaxErrorFatal && IsMissingGrammar(e.TokenText)) missingGrammar = true;
    WideString line = SyntaxErrorLine(e);
    auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& p) { return p.first == line; });
    if (it == seen.end()) {
      seen.emplace_back(std::move(line), 1);
    } else {
      ++it->second;
    }
  }
  std::vector<WideString> lines;
  lines.reserve(seen.size());
  for (auto& [line, count] : seen) {
    lines.push_back(count == 1 ? std::move(line) : line + u" (" + IntToWide(count) + u" times)");
  }
  return lines;
}

WideString VendorName(TDbVendor v) { return WideString(DbVendorNames[static_cast<size_t>(v)]); }

// What a user of a dialect that cannot read the script does instead.
WideString MissingGrammarNote(TDbVendor vendor) {
  // The generic vendor is treated as MSSQL, as in SyntaxErrorLines. The vendor itself is left out
  // of the suggestions, and without any other dialect the second sentence is dropped.
  static constexpr TDbVendor kDialects[] = {DbVOracle, DbVMssql, DbVMysql, DbVDB2, DbVAccess};
  if (vendor == DbVGeneric) vendor = DbVMssql;
  WideString others;
  for (TDbVendor v : kDialects) {
    if (v == vendor || !TLzParserFactory::HasGrammar(v)) continue;
    others += (others.empty() ? u"" : u", ") + VendorName(v);
  }
  WideString note = TLzParserFactory::HasGrammar(vendor)
                        ? u"The dialect " + VendorName(vendor) + u" does not read these statements yet."
                        : u"The dialect " + VendorName(vendor) + u" has no SQL grammar yet.";
  if (!others.empty()) note += u" Dialects with a grammar: " + others + u".";
  return note;
}

WideString Joined(const std::vector<WideString>& lines) {
  WideString text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += LineBreak;
    text += lines[i];
  }
  return text;
}

}  // namespace

WideString SyntaxErrorLine(const TSyntaxError& e) {
  if (e.ErrorType == kSyntaxErrorPrettyPrint || e.ErrorType == kSyntaxErrorOutputCheck) {
    return u"pretty print error(" + CutText(e.Hint, kBoxLineWidth) + u")";
  }
  // A failure of the run or of a whole statement: its text is the message.
  if (e.Line <= 0 && e.Column <= 0) {
    return CutText(e.TokenText.empty() ? e.Hint : e.TokenText, kBoxLineWidth);
  }
  return u"Error token: " + CutText(e.TokenText, kTokenWidth) + u"(" + IntToWide(e.Line) + u"," +
         IntToWide(e.Column) + u") Expected token: " + CutText(e.Hint, kExpectedTokensWidth);
}

std::vector<WideString> SyntaxErrorLines(const TCustomZelkorSqlParser& parser) {
  // A vendor without a grammar gets the note on any error; otherwise LinesOf must find a fatal
  // error that says so.
  bool missingGrammar = !TLzParserFactory::HasGrammar(parser.GetDbVendor() == DbVGeneric
                                                          ? DbVMssql
                                                          : parser.GetDbVendor()) &&
                        parser.GetErrorCount() > 0;
  std::vector<WideString> lines = LinesOf(parser, missingGrammar);
  if (missingGrammar) lines.push_back(MissingGrammarNote(parser.GetDbVendor()));
  return lines;
}

std::vector<WideString> SyntaxErrorLines(const TCustomSqlStatement& statement) {
  // Required by LinesOf but not used afterwards: a statement's lines carry no dialect note.
  bool missingGrammar = false;
  return LinesOf(statement, missingGrammar);
}

WideString SyntaxErrorText(const TCustomZelkorSqlParser& parser) {
  return Joined(SyntaxErrorLines(parser));
}

WideString SyntaxErrorText(const TCustomSqlStatement& statement) {
  return Joined(SyntaxErrorLines(statement));
}

WideString FitMessage(WideStringView text, int maxLines, size_t width) {
  // The lines, a run of equal ones as one with its count.
  std::vector<std::pair<WideString, int>> lines;
  size_t start = 0;
  // The test includes the end, so an empty text still gives one empty line, and so does a line
  // break at the very end.
  while (start <= text.size()) {
    size_t end = text.find_first_of(u"\r\n", start);
    if (end == WideStringView::npos) end = text.size();
    WideString line = CutText(text.substr(start, end - start), width);
    // Lines are compared after cutting, so neighbours that differ only beyond the width are merged
    // as well.
    if (!lines.empty() && lines.back().first == line) {
      ++lines.back().second;
    } else {
      lines.emplace_back(std::move(line), 1);
    }
    if (end == text.size()) break;
    // A CR followed by LF is one break, otherwise each pair would add an empty line.
    start = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
  }
  std::vector<WideString> out;
  const size_t keep = maxLines > 1 ? static_cast<size_t>(maxLines) : 1;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The last slot goes to the summary when more than one entry is left. With maxLines 3 and five
    // different lines, two are shown, then "... and 3 more lines"; merged lines count with their
    // repeats.
    if (out.size() + 1 == keep && i + 1 < lines.size()) {
      int rest = 0;
      for (size_t j = i; j < lines.size(); ++j) rest += lines[j].second;
      out.push_back(u"... and " + IntToWide(rest) + u" more lines");
      break;
    }
    const auto& [line, count] = lines[i];
    out.push_back(count == 1 ? line : line + u" (" + IntToWide(count) + u" times)");
  }
  return Joined(out);
}

// ---- boxes ---------------------------------------------------------------------------

TBoxGate::TRun::TRun(TBoxGate& gate) : gate_(gate) {
  // Only the outermost run resets the state, so a nested run continues its count and keeps the
  // user's answer.
  if (gate_.depth_++ == 0) {
    gate_.boxes_ = gate_.suppressed_ = 0;
    gate_.asked_ = gate_.quiet_ = false;
  }
}

TBoxGate::TRun::~TRun() { --gate_.depth_; }

bool TBoxGate::MayOpen() {
  // Outside a run nothing is counted or held back.
  if (depth_ == 0) return true;
  if (quiet_) {
    ++suppressed_;
    return false;
  }
  if (boxes_ == kBoxesBeforeAsking && !asked_) {
    // Set before the question opens, so a message arriving meanwhile does not ask again. After a
    // refusal this message and the later ones of the run are only counted.
    asked_ = true;
    if (!inner_.Confirm(IntToWide(boxes_) +
                        u" messages were shown and more are coming. Show the rest?")) {
      quiet_ = true;
      ++suppressed_;
      return false;
    }
  }
  ++boxes_;
  return true;
}

void TBoxGate::ShowMessage(const WideString& text) {
  if (MayOpen()) inner_.ShowMessage(FitMessage(text));
}

void TBoxGate::ShowInformation(const WideString& text) {
  if (MayOpen()) inner_.ShowInformation(FitMessage(text));
}

void TBoxGate::ShowError(const WideString& text) {
  // An error ends the run: it is always shown.
  inner_.ShowError(FitMessage(text));
}

}  // namespace lz::demo
