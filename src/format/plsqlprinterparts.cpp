/*
 * Writes the pieces that PL/SQL printers have in common into the caller's TPPText: labels,
 * terminators, indented sections, parameter separators and statement lists. Lists and sections
 * hand their items to WriteChild, which lets a nesting printer write straight into the open text
 * and takes finished text from other nodes. Layout options are read from FmtOpt() on each call, so
 * nothing is cached here.
 */
#include "format/plsqlprinterparts.h"

namespace lz::plsqlpp {

void Label(TPPText& t, TLzPlsql_Stmt* s) {
  if (s->LabelToken() == nullptr) return;
  t.Add(Tok(s->LabelOpenToken())).Add(Tok(s->LabelToken())).Add(Tok(s->LabelCloseToken())).Break();
}

void Terminator(TPPText& t, TLzPlsql_Stmt* s) {
  if (s->SemicolonToken != nullptr) t.Add(Tok(s->SemicolonToken));
}

// Blanks indents the first line; Nested gets the same n for the lines that follow.
void Section(TPPText& t, WideStringView x) {
  const int32_t n = FmtOpt()->IndentSize();
  t.Blanks(n).Nested(
      n, [x](TPPText& s) { s.Add(x); }, true);
}

void BlankTok(TPPText& t, TSourceToken* Token) {
  if (Token != nullptr) t.Blank().Add(Tok(Token));
}

void BlankText(TPPText& t, WideStringView x) {
  if (!x.empty()) t.Blank().Add(x);
}

// With ParameterListOption 0 and a comma between a and b, ParameterLfComma 0 breaks after the
// comma, 1 starts the next line with ",b" and 2 with ", b".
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

// The columns a one-character separator takes at the start of a line in ParamSeparator: 1 for ",",
// 2 for ", ".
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

// The width stays on the node's printer, so set it before that node is printed.
void SetAlignWidth(TLz_Node* Node, int32_t Width) {
  if (Node == nullptr) return;
  if (TCustomPP* printer = Node->GetPrettyPrinter()) printer->AlignWidth = Width;
}

WideString PadName(int32_t Width, WideStringView Name, uint8_t AlignOption) {
  return PadText(Width, Name, AlignOption == 0);
}

// Tops up the breaks already there: with blankLine set, none becomes two and one becomes two; two
// or more stay.
void SeparateStatement(TPPText& List) {
  const bool blankLine = FmtOpt()->BlankLineAfterStatement != 0;
  switch (TrailingLineBreakCount(List.OwnText())) {
    case 0:
      List.Add(LineBreak);
      if (blankLine) List.Add(LineBreak);
      break;
    case 1:
      if (blankLine) List.Add(LineBreak);
      break;
    default:
      break;
  }
}

void WriteChild(TPPText& t, TLz_Node* Node) {
  if (Node == nullptr) return;
  // A node without a printer fails the cast too and takes the else branch.
  if (auto* printer = dynamic_cast<TPlsqlNestingPP*>(Node->GetPrettyPrinter())) {
    t.InPlace([printer](TPPText& own) { printer->Write(own); });
  } else {
    t.Add(Node->GetPrettyText());
  }
}

void WriteChild(TPPText& t, TLzVisitedAbs* Item) {
  if (TLz_Node* node = AsNode(Item)) {
    WriteChild(t, node);
  } else {
    t.Add(ItemText(Item, true));
  }
}

void WriteStatements(TPPText& t, const std::vector<TLz_Node*>& Statements) {
  for (size_t i = 0; i < Statements.size(); ++i) {
    if (i > 0) SeparateStatement(t);
    WriteChild(t, Statements[i]);
  }
}

void WriteStatements(TPPText& t, TLz_List* Items) {
  if (Items == nullptr) return;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    if (i > 0) SeparateStatement(t);
    WriteChild(t, Items->GetItem(i));
  }
}

// Items counts only when Section is null.
void WriteSection(TPPText& t, TlzPlsql_ProcSect* Section, TLz_List* Items) {
  if (Section != nullptr) {
    WriteChild(t, Section);
  } else {
    t.InPlace([Items](TPPText& own) { WriteStatements(own, Items); });
  }
}

WideString SectionText(TlzPlsql_ProcSect* Section, TLz_List* Items) {
  TPPText t;
  WriteSection(t, Section, Items);
  return std::move(t.Text);
}

void WriteLines(TPPText& t, TLz_List* Items) {
  if (Items == nullptr) return;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    // One break is added whatever the previous item ends with, unlike SeparateStatement.
    if (i > 0) t.Add(LineBreak);
    WriteChild(t, Items->GetItem(i));
  }
}

}  // namespace lz::plsqlpp
