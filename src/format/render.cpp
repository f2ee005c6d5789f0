// Writing tokens with their layout into a node's output text: plain SQL,
// SQL for the code templates, HTML with highlight markup and RTF runs, and
// the one-line mode that folds every line break into a blank.
#include <algorithm>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "format/lzformat.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

namespace {

bool SpansLines(WideStringView text) { return FindLineBreakChar(text) != text.size(); }

void ReplaceAll(WideString& text, WideStringView from, WideStringView to) {
  if (from.empty()) return;
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != WideString::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
}

// Each line break of a string's or a comment's text followed by a break of
// the markup: a lone LF or CR stands as written, as a CR LF does.
void BreaksToHtml(WideString& text) {
  if (!SpansLines(text)) return;
  WideString out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const WideChar c = text[i];
    out += c;
    if (c != u'\r' && c != u'\n') continue;
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') out += text[++i];
    out += u"<br/>";
  }
  text = std::move(out);
}

// Lines of a text split at CR LF, lone CR and lone LF.
std::vector<WideString> TextLines(WideStringView text) {
  std::vector<WideString> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const WideChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      lines.emplace_back();
    } else {
      lines.back().push_back(c);
    }
  }
  return lines;
}

// Markup outside the tags of the highlight elements must not open any.
void EscapeMarkup(WideString& text) {
  if (text.find_first_of(u"&<>") == WideString::npos) return;
  ReplaceAll(text, u"&", u"&amp;");
  ReplaceAll(text, u"<", u"&lt;");
  ReplaceAll(text, u">", u"&gt;");
}

TLzHighlightingElement ElementByObjectKind(const TSourceToken* t, TDbVendor vendor) {
  switch (t->DbObjType) {
    case dotDatatype:
      return sfkDatatype;
    case dotFunction:
      return IsBuiltinFunction(t->TokenText, vendor) ? sfkBuiltInFunction : sfkFunction;
    case dotOracleExceptionName:
      return sfkOracleexception;
    default:
      return IsMssqlSystemProcName(t->TokenText) ? sfkMssqlst1 : sfkIdentifer;
  }
}

TLzHighlightingElement KeywordElement(const TSourceToken* t, TDbVendor vendor) {
  if (t->DbObjType == dotDatatype) return sfkDatatype;
  if (t->DbObjType == dotFunction) return ElementByObjectKind(t, vendor);
  if (vendor == DbVMssql && IsMssqlGlobalVariable(t->TokenText)) return sfkMssqlsystemvar;
  return sfkStandardkeyword;
}

bool IsSymbolType(TTokenType type) {
  switch (type) {
    case ttSemicolon:
    case ttInnerSemicolon:
    case ttBeginSemicolon:
    case ttColon:
    case ttComma:
    case ttPeriod:
    case ttParameterMarker:
    case ttPlus:
    case ttMinus:
    case ttAsterisk:
    case ttSlash:
    case ttEqual:
    case ttSymbol:
    case ttLeftBracket:
    case ttRightBracket:
    case ttAt:
    case ttCaret:
    case ttDollar:
    case ttBitOperator:
    case ttSlashCommand:
      return true;
    default:
      return false;
  }
}

const TLzHighlighterAttributes& Attributes(TLzHighlightingElement e) {
  return FmtOpt()->HighlighterAttributes(e);
}

struct THtmlMarkup {
  bool Active = false;
  TOutputFormat Format = ofSql;
  WideString Start[kHighlightingElementCount];
  WideString End[kHighlightingElementCount];
  WideString Tab;
};
thread_local THtmlMarkup gMarkup;

struct TRenderTarget {
  const TLz_Node* Node = nullptr;
  WideString* Text = nullptr;
  std::vector<uint32_t>* LineStarts = nullptr;
  bool* OnlyNotedBreaks = nullptr;
  const TScriptTarget* Script = nullptr;
};
thread_local TRenderTarget gRenderTarget;

}  // namespace

WideString FoldedLineComment(WideStringView Text) {
  WideString text(Text);
  ReplaceAll(text, u"*/", u"* /");
  return u"/* " + text + u" */";
}

THtmlMarkupScope::THtmlMarkupScope(TOutputFormat Format) : FOwner(!gMarkup.Active) {
  if (!FOwner || !IsHtmlOutputFormat(Format)) {
    FOwner = false;
    return;
  }
  for (size_t e = 0; e < kHighlightingElementCount; ++e) {
    const TLzHighlighterAttributes& a = Attributes(static_cast<TLzHighlightingElement>(e));
    gMarkup.Start[e] = a.GetHtmlStart(Format);
    gMarkup.End[e] = a.GetHtmlEnd(Format);
  }
  gMarkup.Tab = FmtOpt()->GetHtmlTab();
  gMarkup.Format = Format;
  gMarkup.Active = true;
}

THtmlMarkupScope::~THtmlMarkupScope() {
  if (FOwner) gMarkup.Active = false;
}

TRenderTargetScope::TRenderTargetScope(const TLz_Node* Node, WideString& Text,
                                       std::vector<uint32_t>* LineStarts, bool* OnlyNotedBreaks,
                                       const TScriptTarget* Script)
    : FNode(gRenderTarget.Node),
      FText(gRenderTarget.Text),
      FLineStarts(gRenderTarget.LineStarts),
      FOnlyNotedBreaks(gRenderTarget.OnlyNotedBreaks),
      FScript(gRenderTarget.Script) {
  gRenderTarget = {Node, &Text, LineStarts, LineStarts != nullptr ? OnlyNotedBreaks : nullptr,
                   Script};
}

TRenderTargetScope::~TRenderTargetScope() {
  gRenderTarget = {FNode, FText, FLineStarts, FOnlyNotedBreaks, FScript};
}

const TScriptTarget* TakeScriptTarget(TLz_Node* Node) {
  if (Node != gRenderTarget.Node || gRenderTarget.Script == nullptr) return nullptr;
  gRenderTarget.Text = gRenderTarget.Script->Text;
  return gRenderTarget.Script;
}

// A script's text is tens of MB for a large script (HTML many times more).
// Grown by doubling it would be copied, and fresh pages touched, again and
// again; once a thirty-second of the script is written it grows instead to
// what the whole will make at the rate so far, and by a quarter when that
// guess falls short. Before that the rate says too little, and the text is
// small enough to double.
void GrowScript(WideString& Text, size_t Part, int32_t TokensDone, int32_t Tokens) {
  const size_t needed = Text.size() + Part;
  if (TokensDone < Tokens && static_cast<int64_t>(TokensDone) * 32 >= Tokens) {
    const double projected = static_cast<double>(needed) / TokensDone * Tokens * 1.03;
    Text.reserve(
        std::max({needed, static_cast<size_t>(projected), Text.capacity() + Text.capacity() / 4}));
  }
}

WideString& RenderOutputOf(TLz_Node* Node) {
  if (Node == gRenderTarget.Node) return *gRenderTarget.Text;
  return Node->Format().OutputText;
}

std::vector<uint32_t>* RenderLineStartsOf(const TLz_Node* Node) {
  return Node == gRenderTarget.Node ? gRenderTarget.LineStarts : nullptr;
}

bool* RenderOnlyNotedBreaksOf(const TLz_Node* Node) {
  return Node == gRenderTarget.Node ? gRenderTarget.OnlyNotedBreaks : nullptr;
}

const WideString& TLz_Node::GetOutputText() const {
  static const WideString kEmpty;
  return FormatPart() != nullptr ? FormatPart()->OutputText : kEmpty;
}

void TLz_Node::Render(TOutputFormat Format, bool, bool, int32_t) {
  TSourceToken* start = StartToken();
  TSourceToken* end = EndToken();
  if (start == nullptr || end == nullptr || start->OwnerList == nullptr) return;
  TLzNodeFormat& f = this->Format();
  f.OutputText.clear();
  f.OutputColumn = 0;
  const THtmlMarkupScope markup(Format);
  const TSourceTokenList* list = start->OwnerList;
  const int32_t last = std::min(end->PosInList, list->Count() - 1);
  bool previousBrokeLine = false;
  for (int32_t i = start->PosInList; i <= last; ++i) {
    TSourceToken* t = list->GetToken(i);
    if (t->TokenCode == 0) break;
    if (IsBlankOrBreak(t)) continue;
    const TSourceTokenSpacing& x = t->Spacing();
    if (x.pp_linebreakbefore > 0 && !previousBrokeLine) EmitLineBreaks(x.pp_linebreakbefore, Format);
    if (x.pp_spacebefore > 0) {
      EmitSpaces(x.pp_spacebefore, Format, x.pp_linebreakbefore > 0 || previousBrokeLine);
    }
    EmitToken(t, Format);
    const TSourceTokenSpacing& y = t->Spacing();
    if (y.pp_spaceafter > 0) EmitSpaces(y.pp_spaceafter, Format, false);
    previousBrokeLine = y.pp_linebreakafter > 0;
    if (previousBrokeLine) EmitLineBreaks(y.pp_linebreakafter, Format);
  }
}

void TLz_Node::EmitLineBreaks(int32_t Count, TOutputFormat Format) {
  if (Count <= 0) return;
  // Plain text outside one-line mode takes the breaks as they are: no
  // temporary per call, as nearly every token of a script asks for some.
  if (!IsHtmlOutputFormat(Format) && !IsRtfOutputFormat(Format) &&
      (FmtOpt()->OneLineMode() != 1 || IsKeepLayoutOutputFormat(Format))) {
    WideString& out = RenderOutputOf(this);
    for (int32_t i = 0; i < Count; ++i) out.append(LineBreak);
    return;
  }
  if (IsHtmlOutputFormat(Format) && FmtOpt()->OneLineMode() != 1) {
    WideString& out = RenderOutputOf(this);
    for (int32_t i = 0; i < Count; ++i) out.append(u"\r\n<br/>");
    return;
  }
  WideString one(LineBreak);
  if (IsHtmlOutputFormat(Format)) {
    one += u"<br/>";
  } else if (IsRtfOutputFormat(Format)) {
    one += u"\\line ";
  }
  WideString text;
  text.reserve(one.size() * static_cast<size_t>(Count));
  for (int32_t i = 0; i < Count; ++i) text += one;
  AppendOutput(text, Count, true, Format, true);
}

void TLz_Node::EmitSpaces(int32_t Count, TOutputFormat Format, bool AtLineStart) {
  const TLzFmtOpt& opt = *FmtOpt();
  if (opt.OneLineMode() == 1) {
    AppendOutput(u" ", 1, false, Format, true);
    return;
  }
  if (Count <= 0) return;
  if (AtLineStart && opt.UseTab && opt.TabSize > 0 &&
      (Format == ofSql || IsCodeOutputFormat(Format))) {
    const int32_t tabs = Count / opt.TabSize;
    if (tabs > 0) AppendOutput(WideString(static_cast<size_t>(tabs), u'\t'), Count, false, Format, true);
    EmitSpaces(Count % opt.TabSize, Format, false);
    return;
  }
  if (!IsHtmlOutputFormat(Format) && !IsRtfOutputFormat(Format)) {
    RenderOutputOf(this).append(static_cast<size_t>(Count), u' ');
    return;
  }
  // HTML's blanks go in as AppendOutput would write them outside one-line
  // mode, without a string made for each gap.
  if (IsHtmlOutputFormat(Format)) {
    WideString& out = RenderOutputOf(this);
    for (int32_t i = 0; i < Count; ++i) out.append(u"&nbsp;");
    return;
  }
  AppendOutput(MakeIndentBlanks(Count, Format), Count, false, Format, true);
}

void TLz_Node::AppendOutput(WideStringView Text, int32_t Width, bool IsLineBreak,
                            TOutputFormat Format, bool CanWrap) {
  WideString& out = RenderOutputOf(this);
  const TLzFmtOpt& opt = *FmtOpt();
  if (opt.OneLineMode() != 1 || IsKeepLayoutOutputFormat(Format)) {
    out.append(Text);
    return;
  }
  TLzNodeFormat& f = this->Format();
  const auto appendOne = [&out](WideStringView text) {
    if (text == u" " && !out.empty() && out.back() == u' ') return;
    out.append(text);
  };
  if (!IsLineBreak) {
    if (f.OutputColumn + Width > opt.MaxLineWidth && CanWrap) {
      f.OutputColumn = 0;
      EmitLineBreaks(1, Format);
      f.OutputColumn = Width;
    } else {
      f.OutputColumn += Width;
    }
    appendOne(Text);
    return;
  }
  if (f.OutputColumn == 0) {
    appendOne(Text);
  } else {
    EmitSpaces(1, Format, false);
  }
}

bool TLz_Node::CanWrapBefore(const TSourceToken* Token) {
  if (Token == nullptr || IsBlankOrBreak(Token) || IsCommentToken(Token)) return true;
  const TSourceTokenList* list = Token->OwnerList;
  if (list == nullptr || Token->PosInList <= 0) return true;
  const TSourceToken* before = list->GetSolidToken(Token->PosInList, -1, false);
  if (before != nullptr && before->TokenType == ttMinus) return false;
  for (int32_t i = Token->PosInList - 1; i >= 0; --i) {
    const TSourceToken* t = list->GetToken(i);
    if (IsBlankOrBreak(t)) break;
    if (t->TokenType == ttPeriod) return false;
  }
  return true;
}

void TLz_Node::EmitToken(TSourceToken* Token, TOutputFormat Format) {
  // The case is the output's: the token keeps its own text.
  const uint8_t caseOption = IsKeepCaseOutputFormat(Format) ? kCaseNoChange : CaseOptionOf(Token);
  const bool html = IsHtmlOutputFormat(Format);
  const bool rtf = IsRtfOutputFormat(Format);
  const bool oneLine = FmtOpt()->OneLineMode() == 1;
  // Outside one-line mode most tokens go in as they are, as AppendOutput
  // would write them: the step every token of plain output takes.
  if (!html && !rtf && !oneLine && WrittenAsItStands(Token)) {
    AppendCasedText(RenderOutputOf(this), Token, caseOption);
    return;
  }
  if (html || rtf) {
    if (html) {
      EmitHtmlToken(Token, Format, caseOption);
    } else {
      EmitRtfToken(Token, Format, caseOption);
    }
    return;
  }
  // A line continuation reads as a line break but is written as it stands
  // (the splitter may have marked it as an error since).
  if (Token->TokenCode == kTcLineBreak && Token->TokenType != ttLineBreak) {
    AppendOutput(Token->GetRawTextOrText(), 0, false, Format, false);
    return;
  }
  if (oneLine) {
    const int32_t width = LastLineLength(Token->TokenText);
    if (Token->TokenType == ttLineComment) {
      AppendOutput(FoldedLineComment(Token->TokenText.View()), width, false, Format, true);
    } else {
      WideString text;
      AppendCasedText(text, Token, caseOption);
      AppendOutput(text, width, false, Format, CanWrapBefore(Token));
    }
    return;
  }
  // A comment's or a literal's later lines are the user's text: they stay
  // as the input holds them, wherever the first line now starts.
  AppendCasedText(RenderOutputOf(this), Token, caseOption);
}

void TLz_Node::EmitHtmlToken(TSourceToken* Token, TOutputFormat Format, uint8_t CaseOption) {
  const TLzFmtOpt& opt = *FmtOpt();
  const bool cached = gMarkup.Active && gMarkup.Format == Format;
  WideString ownTab;
  if (!cached) ownTab = opt.GetHtmlTab();
  const WideString& tab = cached ? gMarkup.Tab : ownTab;
  const bool oneLine = opt.OneLineMode() == 1;
  // Every token of the script is composed here: in buffers the thread keeps,
  // not in strings made and freed for each (nothing it calls comes back here).
  static thread_local WideString ownText;
  static thread_local WideString ownMarked;
  WideString& text = ownText;
  text.clear();
  AppendCasedText(text, Token, CaseOption);
  const int32_t width = oneLine ? LastLineLength(text) : 0;
  const bool canWrap = oneLine ? CanWrapBefore(Token) : true;
  constexpr WideStringView breakHtml = u"\r\n<br/>";
  static_assert(LineBreak == u"\r\n");
  bool marked = true;
  TLzHighlightingElement element = sfkIdentifer;
  // Markup outside the highlight tags must open none; a string literal
  // writes its own character references.
  if (Token->TokenType != ttString) EscapeMarkup(text);
  switch (Token->TokenType) {
    case ttLineBreak:
      ReplaceAll(text, LineBreak, breakHtml);
      ReplaceAll(text, u" ", u"&nbsp;");
      ReplaceAll(text, u"\t", tab);
      AppendOutput(text, width, true, Format, canWrap);
      return;
    case ttWhiteSpace:
      ReplaceAll(text, u" ", u"&nbsp;");
      ReplaceAll(text, u"\t", tab);
      marked = false;
      break;
    case ttBlockComment:
      ReplaceAll(text, u" ", u"&nbsp;");
      ReplaceAll(text, u"\t", tab);
      BreaksToHtml(text);
      element = sfkComment_dh;
      break;
    case ttLineComment:
      ReplaceAll(text, u" ", u"&nbsp;");
      ReplaceAll(text, u"--", u"&#45;&#45;");
      ReplaceAll(text, u"\t", tab);
      if (oneLine) text = u"/* " + text + u"*/";
      element = sfkComment_dh;
      break;
    case ttNumber:
      element = sfkNumber;
      break;
    case ttString:
      ReplaceAll(text, u"&", u"&#38;");
      ReplaceAll(text, u"\"", u"&quot;");
      ReplaceAll(text, u" ", u"&nbsp;");
      ReplaceAll(text, u"<", u"&#60;");
      ReplaceAll(text, u">", u"&#62;");
      BreaksToHtml(text);
      element = sfkSQString;
      break;
    case ttQuotedIdentifier:
    case ttBracketIdentifier:
      ReplaceAll(text, u"\"", u"&quot;");
      ReplaceAll(text, u" ", u"&nbsp;");
      element = ElementByObjectKind(Token, DbVendor);
      break;
    case ttBraceIdentifier:
    case ttIdentifier:
      element = ElementByObjectKind(Token, DbVendor);
      break;
    case ttKeyword:
      element = KeywordElement(Token, DbVendor);
      break;
    case ttBindVar:
      element = sfkbindvar;
      break;
    case ttSqlVar:
      element = sfksqlvar;
      break;
    case ttGreater:
    case ttLess:
      element = sfkSymbol;
      break;
    case ttOperator:
      element = sfkSymbol;
      break;
    case ttLeftParen:
      element = sfkopenbracket;
      break;
    case ttRightParen:
      element = sfkclosebracket;
      break;
    case ttSqlPlusCommand:
      element = sfkOraclesqlplus;
      break;
    case ttUserCustomized:
      element = sfkUserCustomized;
      break;
    default:
      // No highlight of its own: written as text, so that nothing is lost.
      if (IsSymbolType(Token->TokenType)) {
        element = sfkSymbol;
      } else {
        marked = false;
      }
      break;
  }
  WideStringView written = text;
  if (marked) {
    WideString& m = ownMarked;
    if (cached) {
      m.assign(gMarkup.Start[element]);
      m += text;
      m += gMarkup.End[element];
    } else {
      const TLzHighlighterAttributes& a = Attributes(element);
      m.assign(a.GetHtmlStart(Format));
      m += text;
      m += a.GetHtmlEnd(Format);
    }
    written = m;
  }
  AppendOutput(written, width, false, Format, canWrap);
  // A long comment's room is not kept for the short tokens after it.
  if (text.capacity() > 4096) WideString().swap(text);
  if (ownMarked.capacity() > 4096) WideString().swap(ownMarked);
}

void TLz_Node::EmitRtfToken(TSourceToken* Token, TOutputFormat Format, uint8_t CaseOption) {
  const TLzFmtOpt& opt = *FmtOpt();
  const WideString tab = opt.GetRtfTab();
  const bool oneLine = opt.OneLineMode() == 1;
  const int32_t width = oneLine ? LastLineLength(Token->TokenText) : 0;
  const bool canWrap = oneLine ? CanWrapBefore(Token) : true;
  const auto run = [&](TLzHighlightingElement e, WideStringView text) {
    const TLzHighlighterAttributes& a = Attributes(e);
    WideString out = a.GetRtfStart(Format);
    WideString t(text);
    ReplaceAll(t, u"\t", tab);
    // Characters outside the code page go out as Unicode escapes.
    out += Utf8ToWide(EscapeRtfWideText(t, false, true));
    out += a.GetRtfEnd(Format);
    AppendOutput(out, width, false, Format, canWrap);
  };
  const auto lineByLine = [&](TLzHighlightingElement e, WideStringView text) {
    const std::vector<WideString> lines = TextLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) AppendOutput(WideString(LineBreak) + u"\\line ", 1, true, Format, true);
      run(e, lines[i]);
    }
  };
  WideString text;
  AppendCasedText(text, Token, CaseOption);
  switch (Token->TokenType) {
    case ttLineBreak: {
      ReplaceAll(text, LineBreak, WideString(LineBreak) + u"\\line ");
      ReplaceAll(text, u"\t", tab);
      AppendOutput(text, width, true, Format, canWrap);
      return;
    }
    case ttWhiteSpace: {
      ReplaceAll(text, u"\t", tab);
      const int32_t size = Attributes(sfkComment_dh).Size;
      AppendOutput(Utf8ToWide("\\plain\\f0\\fs" + std::to_string(2 * size) + " ") + text, width,
                   false, Format, canWrap);
      return;
    }
    case ttBlockComment:
      lineByLine(sfkComment_ss, text);
      return;
    case ttLineComment:
      run(sfkComment_dh, text);
      return;
    case ttNumber:
      run(sfkNumber, text);
      return;
    case ttString:
      if (SpansLines(text)) {
        lineByLine(sfkSQString, text);
      } else {
        run(sfkSQString, text);
      }
      return;
    case ttQuotedIdentifier:
    case ttBracketIdentifier:
    case ttBraceIdentifier:
    case ttIdentifier:
      run(ElementByObjectKind(Token, DbVendor), text);
      return;
    case ttKeyword:
      run(KeywordElement(Token, DbVendor), text);
      return;
    case ttBindVar:
      run(sfkbindvar, text);
      return;
    case ttSqlVar:
      run(sfksqlvar, text);
      return;
    case ttLeftParen:
      run(sfkopenbracket, text);
      return;
    case ttRightParen:
      run(sfkclosebracket, text);
      return;
    case ttSqlPlusCommand:
      run(sfkOraclesqlplus, text);
      return;
    case ttUserCustomized:
      run(sfkUserCustomized, text);
      return;
    case ttGreater:
    case ttLess:
    case ttOperator:
    case ttShiftLeft:
    case ttShiftRight:
    case ttArrow:
    case ttConcat:
      run(sfkSymbol, text);
      return;
    default:
      // Types without a highlight of their own still keep their text.
      run(IsSymbolType(Token->TokenType) ? sfkSymbol : sfkIdentifer, text);
      return;
  }
}

}  // namespace lz
