#include "format/plsqlprinterparts.h"

namespace lz::plsqlpp {

void Label(TPPText& t, TLzPlsql_Stmt* s) {
  if (s->LabelToken() == nullptr) return;
  t.Add(Tok(s->LabelOpenToken())).Add(Tok(s->LabelToken())).Add(Tok(s->LabelCloseToken())).Break();
}

void Terminator(TPPText& t, TLzPlsql_Stmt* s) {
  if (s->SemicolonToken != nullptr) t.Add(Tok(s->SemicolonToken));
}

void Section(TPPText& t, WideStringView x) {
  const int32_t n = FmtOpt()->IndentSize();
  const size_t from = t.Text.size();
  t.Blanks(n).Fix(x, n);
  // An empty line of the section stays empty: the indentation written after
  // its line break would only be trailing blanks (or tabs).
  WideString& text = t.Text;
  size_t out = from;
  size_t lineStart = from;
  for (size_t i = from; i < text.size(); ++i) {
    const char16_t c = text[i];
    if ((c == u'\r' || c == u'\n') && lineStart > from) {
      bool blankOnly = true;
      for (size_t k = lineStart; k < out && blankOnly; ++k) {
        blankOnly = text[k] == u' ' || text[k] == u'\t';
      }
      if (blankOnly) out = lineStart;
    }
    text[out++] = c;
    if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))) {
      lineStart = out;
    }
  }
  text.resize(out);
}

void BlankTok(TPPText& t, TSourceToken* Token) {
  if (Token != nullptr) t.Blank().Add(Tok(Token));
}

void BlankText(TPPText& t, WideStringView x) {
  if (!x.empty()) t.Blank().Add(x);
}

void ParamSeparator(TPPText& L, WideStringView Sep) {
  const TLzFmtOpt& o = *FmtOpt();
  if (o.ParameterListOption() == 1) {
    L.Add(Sep);
    return;
  }
  if (o.ParameterListOption() != 0) return;
  switch (o.ParameterLfComma) {
    case 0:
      L.Add(Sep).Break();
      break;
    case 1:
      L.Break().Add(Sep);
      break;
    case 2:
      L.Break().Add(Sep).Blank();
      break;
    default:
      L.Add(Sep);
      break;
  }
}

WideString SeparatorOf(TLzVisitedAbs* Item) { return Tok(ItemSeparator(Item)); }

int32_t AlignShift() {
  switch (FmtOpt()->ParameterLfComma) {
    case 1:
      return 1;
    case 2:
      return 2;
    default:
      return 0;
  }
}

void SetAlignWidth(TLz_Node* Node, int32_t Width) {
  if (Node == nullptr) return;
  if (TCustomPP* printer = Node->GetPrettyPrinter()) printer->AlignWidth = Width;
}

WideString PadName(int32_t Width, WideStringView Name, uint8_t AlignOption) {
  return PadText(Width, Name, AlignOption == 0);
}

void SeparateStatement(WideString& List) {
  const bool blankLine = FmtOpt()->BlankLineAfterStatement != 0;
  switch (TrailingLineBreakCount(List)) {
    case 0:
      List += LineBreak;
      if (blankLine) List += LineBreak;
      break;
    case 1:
      if (blankLine) List += LineBreak;
      break;
    default:
      break;
  }
}

WideString StatementsText(const std::vector<TLz_Node*>& Statements) {
  WideString text;
  for (size_t i = 0; i < Statements.size(); ++i) {
    if (i > 0) SeparateStatement(text);
    text += Child(Statements[i]);
  }
  return text;
}

WideString StatementsText(TLz_List* Items) {
  WideString text;
  if (Items == nullptr) return text;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    if (i > 0) SeparateStatement(text);
    text += Child(Items->GetItem(i));
  }
  return text;
}

WideString SectionText(TlzPlsql_ProcSect* Section, TLz_List* Items) {
  if (Section != nullptr) return Section->GetPrettyText();
  return StatementsText(Items);
}

WideString LinesText(TLz_List* Items) {
  WideString text;
  if (Items == nullptr) return text;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    if (i > 0) text += LineBreak;
    text += Child(Items->GetItem(i));
  }
  return text;
}

}  // namespace lz::plsqlpp
