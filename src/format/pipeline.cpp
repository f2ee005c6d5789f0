// The component's pretty print: parse, lay out, render every statement in
// one output format, check plain output against the input, number the
// lines, frame HTML and save.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/lzformat.h"
#include "nodes/layoutcontexts.h"
#include "nodes/nodevisitors.h"
#include "platform/tntstringlist.h"
#include "statementstructure/stmtlist.h"

namespace lz {

namespace {

// Empties Lines, and gives back the buffer of the text they held, emptied,
// when nothing else holds it: the next output is written into it, where a
// buffer of tens of MB made afresh would be faulted in again page by page
// at every pass. The lines make their text a WideString of their own,
// never a const one, so that the one holder left may reuse it.
WideString TakeBackOutputText(TTntStringList& Lines) {
  std::shared_ptr<const WideString> held = Lines.HeldText();
  Lines.Clear();
  WideString text;
  if (held && held.use_count() == 1) {
    text = std::move(const_cast<WideString&>(*held));
    text.clear();
  }
  return text;
}

// The lines framed by a first line Head and a last line Tail.
void FrameLines(TTntStringList& Lines, WideStringView Head, WideStringView Tail) {
  // The lines as they stand become the frame's middle lines: HTML output is
  // many times the script, and joining it only to split it again would hold
  // it three times over. Text that could break a line takes the long way.
  // Every line of the output is read: the scan that tests four units at a
  // time, not a search of each unit in a set.
  const auto breaks = [](WideStringView s) { return FindLineBreakChar(s) != s.size(); };
  bool plain = !breaks(Head) && !breaks(Tail) && !Tail.empty();
  for (int32_t i = 0; plain && i < Lines.Count(); ++i) plain = !breaks(Lines[i]);
  if (!plain) {
    Lines.SetText(WideString(Head) + WideString(LineBreak) + Lines.Text() + WideString(Tail));
    return;
  }
  Lines.Insert(0, WideString(Head));
  Lines.Add(WideString(Tail));
}

// The first line of the frame of HTML output; empty for other formats.
WideString HtmlFrameHead(TOutputFormat Format) {
  const TLzFmtOpt& opt = *FmtOpt();
  if (IsHtmlSpanOutputFormat(Format)) {
    return u"<div><span style=\"font-family: " + XmlEscape(Utf8ToWide(opt.FontName())) +
           u"; font-size: " + Utf8ToWide(std::to_string(opt.FontSize())) + u"pt;\">";
  }
  if (IsHtmlFontOutputFormat(Format)) {
    return u"<font face=\"" + XmlEscape(Utf8ToWide(opt.FontName())) + u"\" size=\"" +
           Utf8ToWide(std::to_string(opt.FontSizeCode)) + u"\">";
  }
  return WideString();
}

WideStringView HtmlFrameTail(TOutputFormat Format) {
  return IsHtmlSpanOutputFormat(Format) ? WideStringView(u"</span></div>") : WideStringView(u"</font>");
}

// How much of a statement's nodes and of its tokens' spacing its layout asks
// the caches for ahead: a large statement's first part, and no more than the
// nearer caches keep.
constexpr size_t kPrefetchedNodeBytes = size_t{256} * 1024;
constexpr size_t kPrefetchedSpacingBytes = size_t{64} * 1024;

// Asks the caches for the spacing of a statement's tokens, which its layout
// reads and writes: given to the whole script before the first statement is
// laid out, it has left the nearer caches by the time most are. A token's
// spacing lies in a table beside its block, by slot, so that a statement's
// lie side by side but where its tokens pass from one block to the next.
void PrefetchSpacing(const TSourceTokenList* Tokens) {
  const int32_t count = Tokens->Count();
  size_t left = kPrefetchedSpacingBytes;
  for (int32_t i = 0; i < count && left > 0;) {
    const TSourceTokenList::TStorageRun run = Tokens->StorageRun(i);
    if (run.Count <= 0) {
      __builtin_prefetch(TSourceTokenList::AnyPackedSpacingOf(Tokens->GetToken(i)));
      left -= std::min(left, size_t{64});
      ++i;
      continue;
    }
    const auto from = reinterpret_cast<uintptr_t>(TSourceTokenList::PackedSpacingOf(run.First));
    const size_t bytes = std::min(left, static_cast<size_t>(run.Count) * sizeof(TPackedSpacing));
    for (uintptr_t p = from & ~uintptr_t{63}; p < from + bytes; p += 64) {
      __builtin_prefetch(reinterpret_cast<const void*>(p));
    }
    left -= bytes;
    i += run.Count;
  }
}

// The position in List of Statement's first token; -1 when it has none
// there.
int32_t FirstPositionIn(const TSourceTokenList* List, const TCustomSqlStatement* Statement) {
  if (Statement->SourceTokens->Count() == 0) return -1;
  const TSourceToken* first = Statement->SourceTokens->GetToken(0);
  return first->OwnerList == List ? first->PosInList : -1;
}

// Asks the caches for what the render loop's separation step at statement
// I and the ones after it read first: the statements, their token lists and
// their first tokens were made long before and have left the nearer caches,
// and each is found through the one before it. Each link is asked for one
// statement (a whole statement's writing) before the next link needs it.
void PrefetchStatementHeads(const TLzStatementList* Statements, int32_t I) {
  const int32_t n = Statements->GetCount();
  const auto at = [&](int32_t k) -> const TCustomSqlStatement* {
    return k < n ? Statements->GetStatement(k) : nullptr;
  };
  if (const TCustomSqlStatement* s = at(I + 3)) __builtin_prefetch(s);
  if (const TCustomSqlStatement* s = at(I + 2)) __builtin_prefetch(s->SourceTokens);
  if (const TCustomSqlStatement* s = at(I + 1); s != nullptr && s->SourceTokens->Count() > 0) {
    // The token and the two before it, among which the step looks for the
    // solid token that ends the statement before.
    const auto slot = reinterpret_cast<uintptr_t>(s->SourceTokens->GetToken(0));
    for (uintptr_t k = 0; k < 3; ++k) {
      __builtin_prefetch(reinterpret_cast<const void*>(slot - k * sizeof(TSourceToken)));
    }
  }
  if (const TCustomSqlStatement* s = at(I); s != nullptr && s->SourceTokens->Count() > 0) {
    // The spacing of the two tokens before it lies right before its own in
    // the table when they share its block, as nearly always: the line of
    // the first of them is asked for too, rather than each token found by
    // its position. (A prefetch of an address past a table's start faults
    // nothing.)
    const auto spacing = reinterpret_cast<uintptr_t>(
        TSourceTokenList::AnyPackedSpacingOf(s->SourceTokens->GetToken(0)));
    __builtin_prefetch(reinterpret_cast<const void*>(spacing));
    __builtin_prefetch(reinterpret_cast<const void*>(spacing - 2 * sizeof(TPackedSpacing)));
  }
}

// Appends to Starts the position after each CR LF of Text from From on,
// passing over a lone LF or CR as any other unit: the output breaks its
// lines by CR LF alone, and only a string or a comment kept as written holds
// another break, which stays inside its line.
void NoteCrLfStarts(WideStringView Text, size_t From, std::vector<uint32_t>& Starts) {
  const size_t had = Starts.size();
  const auto note = [&](size_t next) { Starts.push_back(static_cast<uint32_t>(next)); };
  if (ForEachCrLf(Text, From, note)) return;
  Starts.resize(had);
  for (size_t i = FindLineBreakChar(Text, From); i < Text.size();
       i = FindLineBreakChar(Text, i + 1)) {
    if (Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') {
      Starts.push_back(static_cast<uint32_t>(++i + 1));
    }
  }
}

// Lines holds Text's lines as the output breaks them, at CR LF only: a lone
// LF or CR is a string's or a comment's own, and stays in its line.
void SetLinesAtCrLf(TTntStringList& Lines, WideStringView Text) {
  WideString script;
  script.reserve(Text.size() + 1);
  script += u'\uFEFF';
  script.append(Text);
  std::vector<uint32_t> starts{1};
  NoteCrLfStarts(script, 1, starts);
  if (Lines.TakeScript(script, std::move(starts))) return;
  // Too long for the line starts: a string a line.
  Lines.Clear();
  size_t start = 0;
  for (size_t at = Text.find(LineBreak); at != WideStringView::npos;
       at = Text.find(LineBreak, start)) {
    Lines.Add(WideString(Text.substr(start, at - start)));
    start = at + LineBreak.size();
  }
  if (start < Text.size()) Lines.Add(WideString(Text.substr(start)));
}

// Where the lines of a script's text start, noted as the text is written:
// the render notes the line breaks it writes itself, and a search of the
// whole text, tens of MB for a large script, for the breaks is spared. The
// output's lines end by CR LF; a lone LF or CR, which only a string or a
// comment kept as written holds, stays inside its line.
class TOutputLineStarts {
 public:
  bool Known() const { return FKnown; }
  std::vector<uint32_t>& Starts() { return FStarts; }
  std::vector<uint32_t>& RenderedEnds() { return FRendered; }

  // The lines of Text up to End, written since the last note.
  void NoteUpTo(WideStringView Text, size_t End) {
    if (FKnown && End > FNoted) Search(Text.substr(0, End));
  }
  // The lines of Text from Start to its end: the text of a render, which
  // noted in the rendered ends where the line breaks it wrote end, and with
  // OnlyNoted that these are all of its CRs and LFs.
  void NoteRendered(WideStringView Text, size_t Start, bool OnlyNoted) {
    NoteUpTo(Text, Start);
    if (!FKnown) return;
    // A render that noted no break (markup, tabs, text as read) is searched
    // at once, not counted first; one that vouches for its breaks is not
    // read at all.
    if ((FRendered.empty() && !OnlyNoted) || !TakeRendered(Text, Start, OnlyNoted)) Search(Text);
  }

 private:
  // Takes the rendered ends as the lines of Text from Start when they are
  // all its line breaks, the part holding no other unit CR or below: every
  // end follows a CR LF, and the units CR and below are those of the ends'
  // breaks, which a render that wrote only its own breaks vouches for.
  bool TakeRendered(WideStringView Text, size_t Start, bool OnlyNoted) {
    const WideStringView part = Text.substr(Start);
    assert(!OnlyNoted || CountCrLfUnits(part) == 2 * FRendered.size());
    if (Text.size() > UINT32_MAX || (!OnlyNoted && CountUnitsToCr(part) != 2 * FRendered.size())) {
      return false;
    }
    const size_t had = FStarts.size();
    FStarts.resize(had + FRendered.size());
    uint32_t* to = FStarts.data() + had;
    if (OnlyNoted) {
      // A render that vouches for its breaks noted each end right after the
      // CR LF it wrote there: the ends are taken without reading the text
      // back at each.
      assert(EndsFollowCrLf(part, FRendered));
      for (const uint32_t end : FRendered) *to++ = static_cast<uint32_t>(Start + end);
      FNoted = Text.size();
      return true;
    }
    uint32_t last = 1;
    for (const uint32_t end : FRendered) {
      if (end <= last || end > part.size() || part[end - 2] != u'\r' || part[end - 1] != u'\n') {
        FStarts.resize(had);
        return false;
      }
      last = end;
      *to++ = static_cast<uint32_t>(Start + end);
    }
    FNoted = Text.size();
    return true;
  }
  // Units CR and below, counted in lanes of 16 bits a block at a time: the
  // loop has no branch on the text, and the compiler reads many units a step.
  static size_t CountUnitsToCr(WideStringView Part) {
    size_t count = 0;
    const WideChar* p = Part.data();
    for (size_t left = Part.size(); left > 0;) {
      const size_t block = std::min<size_t>(left, 65535);
      uint16_t n = 0;
      for (size_t i = 0; i < block; ++i) n = static_cast<uint16_t>(n + (p[i] <= u'\r'));
      count += n;
      p += block;
      left -= block;
    }
    return count;
  }
#ifndef NDEBUG
  static bool EndsFollowCrLf(WideStringView Part, const std::vector<uint32_t>& Ends) {
    uint32_t last = 1;
    for (const uint32_t end : Ends) {
      if (end <= last || end > Part.size() || Part[end - 2] != u'\r' || Part[end - 1] != u'\n') {
        return false;
      }
      last = end;
    }
    return true;
  }
  static size_t CountCrLfUnits(WideStringView Part) {
    return static_cast<size_t>(std::count_if(Part.begin(), Part.end(),
                                             [](WideChar c) { return c == u'\r' || c == u'\n'; }));
  }
#endif
  // Reads Text's line breaks from the last note to its end.
  void Search(WideStringView Text) {
    if (Text.size() > UINT32_MAX) {
      FKnown = false;
      FStarts = {};
      return;
    }
    NoteCrLfStarts(Text, FNoted, FStarts);
    FNoted = Text.size();
  }

  std::vector<uint32_t> FStarts{1};  // behind the byte-order mark
  std::vector<uint32_t> FRendered;   // the render's, from its text's start
  size_t FNoted = 1;
  bool FKnown = true;
};

}  // namespace

int32_t TCustomZelkorSqlParser::DoPrettyPrint(TOutputFormat Format) {
  TLzWordBuilder& words = FmtOpt()->WordBuilder();
  // The layouts during the parse may look words up already. The builder is
  // shared by the components of every thread: this run's splits are counted
  // on its own thread.
  words.NotFound = false;
  const uint64_t missed = TLzWordBuilder::MissesOnThisThread();
  bool read = false;
  {
    const TFlagScope layoutAsParsed(FLayoutAsParsed, true);
    read = DoParse() >= 0;
  }
  LayOutStatements();
  // Unless a handler is to see the tokens before they are written, or
  // regions kept as written are restored once the spacing is finished, the
  // statements are separated and their spacing finished statement by
  // statement as they are written: the tokens are read once while they are
  // in the caches, not once for each.
  if (CanParseAsSplit() && !OnBeforeFormatOutput && !FNoFormatMarks) {
    TTokenSpacingFinish finish(SourceTokenList.get());
    RenderStatements(Format, &finish);
  } else {
    SeparateStatements(Format);
    FinishSpacing();
    if (OnBeforeFormatOutput) OnBeforeFormatOutput(this);
    RenderStatements(Format);
  }
  // Names meant to be split into capitalised words were only lower-cased.
  if (TLzWordBuilder::MissesOnThisThread() != missed)
    RecordFormatFailure(u"dictionary not found: " + words.FileName);
  // A script that could not be read gives no output, and an output file
  // the user named is not emptied for it.
  if (read) SaveOutputFile(false);
  return ErrorCount;
}

void TCustomZelkorSqlParser::LayOutStatement(TCustomSqlStatement* Statement,
                                             TLzTokenBoundsVisitor& Bounds, bool FromMemory,
                                             std::vector<WideString>& Failures) {
  // Formatting never raises: a layout that fails is an error of the run.
  try {
    if (FromMemory) {
      // The statement's nodes were made when the script was read and have
      // left the nearer caches since: asked for at once, they come in
      // together, where the walks below would wait for each in turn.
      if (const TLzNodeArena* arena = Statement->NodeArenaIfMade()) {
        arena->Prefetch(kPrefetchedNodeBytes);
      }
      PrefetchSpacing(Statement->SourceTokens);
    }
    const TLzLayoutEditScope edits;
    if (const TLzNodeArena* arena = Statement->NodeArenaIfMade()) {
      TheLayoutContexts->Cover(*arena, Statement);
    }
    // Layout asks nearly every node for its first and last token; with
    // the edit log open the answers are kept with the layout contexts.
    // A walk that failed leaves nothing for the next one.
    Bounds.Continue = true;
    Bounds.Depth = 0;
    Bounds.Root = Statement;
    Bounds.Run();
    Statement->Layout(nullptr, true, 0, 0, nullptr, 0);
  } catch (const std::exception& e) {
    Failures.push_back(u"layout: " + Utf8ToWide(e.what()));
  }
}

void TCustomZelkorSqlParser::LayOutParsedStatements() {
  // A statement's layout reads, and may write, the tokens of the statement
  // after it (a line break after its last token is one before the next
  // one's first), and the spacing pass writes at each token the solid token
  // before it as well: the statements laid out stay this many behind the
  // last one parsed, and the pass goes up to that one's first token, so
  // that each is laid out on the spacing and neighbours it has when the
  // whole script's pass runs before the first layout.
  constexpr int32_t kBehind = 3;
  const int32_t upTo = FSplitParsed - kBehind;
  if (upTo <= FLaidOut) return;
  const int32_t lastStart =
      FirstPositionIn(SourceTokenList.get(), SqlStatements->GetStatement(FSplitParsed - 1));
  if (lastStart < 0) return;
  InitTokenSpacingUpTo(lastStart);
  TLzTokenBoundsVisitor& bounds = BoundsWalker();
  for (; FLaidOut < upTo; ++FLaidOut) {
    LayOutStatement(SqlStatements->GetStatement(FLaidOut), bounds, false, FLayoutFailures);
  }
}

TLzTokenBoundsVisitor& TCustomZelkorSqlParser::BoundsWalker() {
  if (!FBoundsWalker) FBoundsWalker = std::make_unique<TLzTokenBoundsVisitor>();
  return *FBoundsWalker;
}

void TCustomZelkorSqlParser::PreFormat(TOutputFormat Format) {
  LayOutStatements();
  SeparateStatements(Format);
  FinishSpacing();
}

void TCustomZelkorSqlParser::LayOutStatements() {
  InitTokenSpacing();
  for (const WideString& failure : FLayoutFailures) RecordFormatFailure(failure);
  if (SqlStatements) {
    TLzTokenBoundsVisitor& bounds = BoundsWalker();
    std::vector<WideString> failures;
    for (int32_t i = FLaidOut; i < SqlStatements->GetCount(); ++i) {
      LayOutStatement(SqlStatements->GetStatement(i), bounds, true, failures);
      for (const WideString& failure : failures) RecordFormatFailure(failure);
      failures.clear();
    }
  }
  ResetLayoutAsParsed();
  GroupMssqlSetDeclare();
}

void TCustomZelkorSqlParser::FinishSpacing() {
  // The blank-line policy, the comment alignment, the trimming and the
  // joining test in one read of the tokens.
  FinishTokenSpacing(SourceTokenList.get());
  RestoreNoFormatRegions();
}

void TCustomZelkorSqlParser::RenderStatements(TOutputFormat Format, TTokenSpacingFinish* Finish) {
  WideString text = TakeBackOutputText(FormattedSqlText);
  const TLzFmtOpt& opt = *FmtOpt();
  const WideString frameHead = HtmlFrameHead(Format);
  // The frame goes round the text before it is split into lines: HTML
  // output is many times the script, and framing its lines would make a
  // string of each. The head is written first, so that the text, tens of MB
  // for a large script, is not copied once more to put it in front.
  const bool frameText = !frameHead.empty() && !opt.ShowLineNumber();
  // The text is written in the form the output's lines keep it in (behind a
  // byte-order mark, lines ended by CR LF, as every line break written is),
  // so that they take it over instead of splitting it into a copy.
  text.push_back(u'\uFEFF');
  if (frameText) text.append(frameHead).append(LineBreak);
  const size_t bodyStart = text.size();
  const THtmlMarkupScope markup(Format);
  const int32_t n = SqlStatements ? SqlStatements->GetCount() : 0;
  const TSourceToken* previousLast = nullptr;
  // Where each statement's text stands: the statements' output texts, and
  // the check of plain output.
  std::vector<TTextSpan> spans;
  spans.reserve(static_cast<size_t>(n));
  // Every statement's text is written into this one buffer and copied into
  // the script's from there: each would otherwise take a buffer, and a
  // format part to hold it, of its own only to give them back once copied.
  WideString room;
  TOutputLineStarts lines;
  // A separation step writes at the first solid token before its statement,
  // which may be the one token of the statement before: the steps run two
  // statements ahead of the statement written, whose spacing is then
  // finished up to the first token of the next one.
  const bool separate = Finish != nullptr && !IsKeepLayoutOutputFormat(Format);
  const bool code = IsCodeOutputFormat(Format);
  int32_t separated = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (separate) PrefetchStatementHeads(SqlStatements.get(), i + 3);
    TCustomSqlStatement* statement = SqlStatements->GetStatement(i);
    const int32_t own = statement->SourceTokens->Count();
    const TSourceToken* const last = own > 0 ? statement->SourceTokens->GetToken(own - 1) : nullptr;
    // The statement's tokens and what stands before them are final once the
    // next statement's first token is; the last one ends the script.
    if (Finish != nullptr) {
      for (; separate && separated <= i + 2 && separated < n; ++separated) {
        SeparateStatement(separated, code);
      }
      const int32_t nextStart =
          i + 1 < n ? FirstPositionIn(SourceTokenList.get(), SqlStatements->GetStatement(i + 1)) : -1;
      if (nextStart >= 0) {
        Finish->FinishBefore(nextStart);
      } else {
        // The spacing is finished to the script's end: every separation
        // step, which the finishing passes read, runs before it.
        for (; separate && separated < n; ++separated) SeparateStatement(separated, code);
        Finish->Finish();
      }
    }
    // A statement written as the input holds it takes along what stands
    // between it and the statement before (blanks, line breaks, comments
    // no statement took), so that nothing of the script is lost.
    if (previousLast != nullptr && own > 0 && !code &&
        (IsKeepLayoutOutputFormat(Format) || statement->CannotFormat())) {
      const TSourceToken* first = statement->SourceTokens->GetToken(0);
      const TSourceTokenList* list = first->OwnerList;
      if (list != nullptr && previousLast->OwnerList == list &&
          previousLast->PosInList + 1 < first->PosInList) {
        TLz_Node gap;
        gap.DbVendor = DbVendor;
        for (int32_t k = previousLast->PosInList + 1; k < first->PosInList; ++k) {
          TSourceToken* t = list->GetToken(k);
          if (t->TokenCode == 0) break;
          gap.EmitToken(t, Format);
        }
        text += gap.GetOutputText();
      }
    }
    const size_t start = text.size();
    bool rendered = false;
    bool onlyNotedBreaks = false;
    try {
      room.clear();
      lines.RenderedEnds().clear();
      const TScriptTarget script{&text, last != nullptr ? last->PosInList + 1 : 0,
                                 SourceTokenList ? SourceTokenList->Count() : 0};
      {
        const TRenderTargetScope target(statement, room,
                                        lines.Known() ? &lines.RenderedEnds() : nullptr,
                                        &onlyNotedBreaks, &script);
        statement->Render(Format, i == 0, i == n - 1, i);
      }
      // A render that wrote straight into the script's text left room empty.
      if (!room.empty()) AppendToScript(text, room, script.TokensDone, script.Tokens);
      rendered = true;
    } catch (const std::exception& e) {
      // The statement's text as read, so that nothing of it is lost: what
      // its render wrote straight into the script's is dropped.
      text.resize(start);
      RecordFormatFailure(u"render: " + Utf8ToWide(e.what()));
      for (int32_t k = 0; k < own; ++k) text += statement->SourceTokens->GetToken(k)->TokenText.View();
    }
    if (rendered) lines.NoteRendered(text, start, onlyNotedBreaks);
    // Spans are offsets into the text behind the byte-order mark.
    spans.emplace_back(start - 1, (rendered ? text.size() : start) - 1);
    if (own > 0) previousLast = last;
    if (code && i < n - 1) {
      text += LineBreak;
      text += LineBreak;
    }
  }
  if (Finish != nullptr) Finish->Finish();
  if (n == 0) text += RenderScriptWithoutStatements(Format);
  if (frameText) {
    // The lines come out as FrameLines would make them.
    if (text.size() > bodyStart && !IsLineBreakChar(text.back())) text.append(LineBreak);
    text.append(HtmlFrameTail(Format));
    lines.NoteUpTo(text, text.size());
    SetOutputLines(text, lines.Known() ? &lines.Starts() : nullptr);
    KeepStatementSpans(spans);
    return;
  }
  // The text as written: the lines end its last line with a break.
  const size_t written = text.size() - 1;
  lines.NoteUpTo(text, text.size());
  SetOutputLines(text, lines.Known() ? &lines.Starts() : nullptr);
  // Only the check of plain output reads the text again.
  if (Format != ofSql) WideString().swap(text);

  bool spansHold = true;
  if (Format == ofSql) {
    WideString message;
    // The lines just set hold the output as the check's lexer reads it, and
    // unless they kept their own copy, the text itself.
    const std::shared_ptr<const WideString> lines = FormattedSqlText.SharedText();
    const WideStringView body =
        text.empty() ? WideStringView(*lines).substr(1, written) : WideStringView(text).substr(1);
    if (VerifyFormattedText(body, message, lines.get()) != 0) {
      const int32_t k = AllocSyntaxError();
      TSyntaxError& slot = SyntaxErrors[static_cast<size_t>(k - 1)];
      slot.Hint = u"pp check error:" + message;
      slot.ErrorType = kSyntaxErrorOutputCheck;
      // Text that does not read as the input is never handed out: a
      // statement whose text fails stays as it was written, and when the
      // script still fails, so does the whole script.
      const WideString kept = KeepInputOfFailingStatements(body, spans);
      if (kept.empty()) {
        FormattedSqlText.SetText(SqlText.Text());
        spansHold = false;
      } else {
        SetLinesAtCrLf(FormattedSqlText, kept);
        if (VerifyFormattedSql(message) != 0) {
          FormattedSqlText.SetText(SqlText.Text());
          spansHold = false;
        }
      }
    }
  }
  if (spansHold) KeepStatementSpans(spans);
  if (opt.ShowLineNumber()) AddLineNumbers(Format);
  if (!frameHead.empty()) FrameLines(FormattedSqlText, frameHead, HtmlFrameTail(Format));
}

void TCustomZelkorSqlParser::SetOutputLines(WideString& Text, std::vector<uint32_t>* LineStarts) {
  // Text the lines cannot take over as it stands (too long for their line
  // starts) is split into a copy, and stays for the check.
  if (LineStarts == nullptr || !FormattedSqlText.TakeScript(Text, std::move(*LineStarts))) {
    SetLinesAtCrLf(FormattedSqlText, WideStringView(Text).substr(1));
  }
}

void TCustomZelkorSqlParser::KeepStatementSpans(const std::vector<TTextSpan>& Spans) {
  // Nothing is copied: the buffer is the lines' own. Lines split one a
  // string (output too long for one buffer) have none to share.
  FRenderedScript = FormattedSqlText.HeldText();
  if (!FRenderedScript || !SqlStatements) return;
  const size_t n = std::min(Spans.size(), static_cast<size_t>(SqlStatements->GetCount()));
  for (size_t i = 0; i < n; ++i) {
    TCustomSqlStatement* statement = SqlStatements->GetStatement(static_cast<int32_t>(i));
    const size_t begin = Spans[i].first + 1, end = Spans[i].second + 1;
    if (!statement->SetOutputSpan(begin, end) && begin <= end && end <= FRenderedScript->size()) {
      statement->Format().OutputText.assign(*FRenderedScript, begin, end - begin);
    }
  }
}

WideString TCustomZelkorSqlParser::RenderScriptWithoutStatements(TOutputFormat Format) {
  // Stray ";" and comments are still the script: they are written as the
  // input holds them, in the frame of a statement of the format.
  if (!SourceTokenList || SourceTokenList->Count() == 0) return WideString();
  TUnknownSqlStatement whole(DbVendor);
  for (int32_t i = 0; i < SourceTokenList->Count(); ++i) {
    TSourceToken* t = SourceTokenList->GetToken(i);
    if (t->TokenCode == 0) break;
    whole.SourceTokens->Add(t);
  }
  if (whole.SourceTokens->Count() == 0) return WideString();
  whole.Render(Format, true, true, 0);
  return whole.GetOutputText();
}

void TCustomZelkorSqlParser::RecordFormatFailure(WideStringView Hint) {
  const int32_t k = AllocSyntaxError();
  TSyntaxError& slot = SyntaxErrors[static_cast<size_t>(k - 1)];
  slot = TSyntaxError{};
  slot.Hint = WideString(Hint);
  slot.ErrorType = kSyntaxErrorPrettyPrint;
}

WideString TCustomZelkorSqlParser::ToRtf(TOutputFormat Format) {
  DoPrettyPrint(IsRtfOutputFormat(Format) ? Format : ofrtf);
  return FormattedSqlText.Text();
}

}  // namespace lz
