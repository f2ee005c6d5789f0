/*
 * Formats DECLARE, SET and FETCH as composed text, and lays out DECLARE and SET on their source
 * tokens as well. For a DECLARE of variables the printer works out one name width for the list,
 * gives it to each variable's printer and joins the results with commas. The two ways read
 * different options for stacking and commas: the printer follows the parameter list options, the
 * token layout the DeclareVar ones, while DeclareVarInNewLine serves both. In the layout the
 * variables are laid out one by one first, and the range they cover is indented as a whole
 * afterwards.
 */
#include "format/mssqldeclprinters.h"

#include <algorithm>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "format/mssqlprinters.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"

namespace lz {

void _TMssql_declare_var::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new _TMssql_declare_varPP(this);
}

void TMssqlDeclare::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlDeclarePP(this);
}

void TMssqlSet::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlSetPP(this);
}

void TMssqlFetch::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlFetchPP(this);
}

// ---- printers ---------------------------------------------------------------------------

WideString _TMssql_declare_varPP::GetPrettyText() {
  auto* var = dynamic_cast<_TMssql_declare_var*>(Owner());
  if (var == nullptr) return WrongOwnerText(_TMssql_declare_var::StaticClassName(), Owner());
  return var->ComposeText(true, AlignWidth, FmtOpt()->ParamDeclAlign != 0);
}

namespace {

int32_t NameLength(const _TMssql_declare_var* Var) {
  return Var->VarName != nullptr ? static_cast<int32_t>(Var->VarName->GetTokenText().View().size())
                                 : 0;
}

// The variables of a DECLARE as the printer writes them.
WideString DeclaredVariablesText(TMssqlDeclare* S) {
  const TLzFmtOpt& opt = *FmtOpt();
  const std::vector<_TMssql_declare_var*> order = S->PrintOrder();
  const bool stacked = opt.ParameterListOption() == 0;
  int32_t extra = 0;
  int32_t width = 0;
  if (stacked) {
    // The columns a leading comma takes in front of each later name: 1 for a bare comma, 2 for a
    // comma and a space, 0 otherwise.
    extra = opt.ParameterLfComma == 1 ? 1 : opt.ParameterLfComma == 2 ? 2 : 0;
    for (size_t i = 0; i < order.size(); ++i) {
      // Later names start extra columns further right, so that is added to their length. With
      // names of 2 and 5 characters and an extra of 2 the width is max(2, 5 + 2) = 7.
      width = std::max(width, NameLength(order[i]) + (i == 0 ? 0 : extra));
    }
  }
  WideString text;
  TLastLine line;
  for (size_t i = 0; i < order.size(); ++i) {
    _TMssql_declare_var* var = order[i];
    if (i > 0) {
      // A sorted list gives each later variable the comma written before
      // it in the source, or, for the one that came first, the first
      // comma of the list.
      TSourceToken* separator = var->SeparatorToken();
      if (separator == nullptr) {
        for (size_t k = 0; k < order.size() && separator == nullptr; ++k) {
          separator = order[k]->SeparatorToken();
        }
      }
      const WideString comma = separator != nullptr ? separator->GetTextWithComments() : u",";
      if (!stacked) {
        text += comma;
      } else if (opt.ParameterLfComma == 0) {
        text += comma;
        EnsureLineBreakInPlace(text);
      } else if (opt.ParameterLfComma == 1) {
        EnsureLineBreakInPlace(text);
        text += comma;
      } else if (opt.ParameterLfComma == 2) {
        EnsureLineBreakInPlace(text);
        text += comma;
        text += u' ';
      } else {
        // Any other ParameterLfComma value gives a comma and no break, even in a stacked list.
        text += comma;
      }
    }
    // The printer is used below without a null check, so it has to be attached first.
    var->InitPrettyPrinter();
    TCustomPP* printer = var->GetPrettyPrinter();
    // Takes the comma's columns off again. With a width of 7 and an extra of 2 the first name is
    // padded to 7 and a later one to 5 behind its two comma columns, so both end at column 7. The
    // width covers each later name plus extra, so the result cannot be negative.
    printer->AlignWidth = i == 0 ? width : width - extra;
    AppendHanging(text, var->GetPrettyText(), line);
  }
  return text;
}

}  // namespace

WideString TMssqlDeclarePP::GetPrettyText() {
  return StatementPrettyText<TMssqlDeclare>(*this, [](TMssqlDeclare* S) -> WideString {
    TLz_Node* root = S->OwnRoot();
    if (S->DeclareKind == kMssqlDeclareCursor) return S->PartsText(true);
    WideString text = KeywordAt(root, 0) != nullptr ? KeywordAt(root, 0)->GetTextWithComments()
                                                    : WideString();
    if (S->Variables == nullptr) return text;
    const WideString vars = DeclaredVariablesText(S);
    if (FmtOpt()->DeclareVarInNewLine != 0) {
      EnsureLineBreakInPlace(text);
      // IndentText moves only the lines after the first, so the first line's two spaces are added
      // by hand.
      text += u"  ";
      text += IndentText(vars, 2);
    } else {
      // Measured before the two spaces are added, and on the last line only, since comments may
      // put lines above the keyword. After a bare DECLARE, 7 characters long, later variables
      // start at column 9.
      const int32_t at = LastLineLength(text) + 2;
      text += u"  ";
      text += IndentText(vars, at);
    }
    return text;
  });
}

WideString TMssqlSetPP::GetPrettyText() {
  return StatementPrettyText<TMssqlSet>(
      *this, [](TMssqlSet* S) { return S->PartsText(true); });
}

WideString TMssqlFetchPP::GetPrettyText() {
  return StatementPrettyText<TMssqlFetch>(
      *this, [](TMssqlFetch* S) { return S->PartsText(true); });
}

// ---- layout -------------------------------------------------------------------------------

void _TMssql_declare_var::MarkLineBreaks() {
  if (VarKind != kMssqlTableVar || !TableConstraints) return;
  for (int32_t i = 0; i < TableConstraints->Count(); ++i) {
    if (TSourceToken* start = TableConstraints->GetItem(i)->StartToken()) {
      start->SetLineBreakBefore(1);
    }
  }
}

void _TMssql_declare_var::LayoutChildren() {
  const TLzFmtOpt& opt = *FmtOpt();
  if (VarKind != kMssqlTableVar) {
    if (DefaultValue != nullptr) DefaultValue->Layout(this, false, 0, 0, AssignToken, 0);
    return;
  }
  // The indent and the context 19 are the same that TMssqlCreateFunction gives the columns of the
  // table it returns, so a change here belongs there too.
  if (ColumnFields) ColumnFields->Layout(this, true, opt.IndentSize(), 0, nullptr, 19);
  if (TableConstraints && TableConstraints->Count() > 0) {
    TableConstraints->Layout(this, true, opt.IndentSize(), 0, nullptr, 0);
  }
}

void _TMssql_declare_var::AfterLayout() {
  // Only a list with DeclareVarListOption 0 lines its columns up. The token goes to the layout
  // parent because the alignment spans all the variables, not one.
  if (FmtOpt()->DeclareVarListOption != 0) return;
  TLz_Node* parent = GetLayoutParent();
  if (parent == nullptr) return;
  if (TSourceToken* aligned = AlignedToken()) parent->AddToAlign(aligned);
}

void TMssqlDeclare::MarkLineBreaks() {
  if (OwnRoot() == nullptr || DeclareKind != kMssqlDeclareVariables || Variables == nullptr) return;
  const TLzFmtOpt& opt = *FmtOpt();
  // Starts at 1 because an item's separator is the comma in front of it, and the first variable
  // has none.
  for (int32_t i = 1; i < Variables->Count(); ++i) {
    SetSeparatorLineBreak(ItemSeparator(Variables->GetItem(i)), opt.DeclareVarListOption,
                          opt.DeclareVarLfComma, 0);
  }
}

void TMssqlDeclare::LayoutChildren() {
  if (OwnRoot() == nullptr) return;
  const TLzFmtOpt& opt = *FmtOpt();
  if (DeclareKind == kMssqlDeclareCursor) {
    if (CursorStatement) CursorStatement->Layout(this, true, opt.IndentSize(), 0, nullptr, 0);
    return;
  }
  if (Variables == nullptr) return;
  TLz_Node* first = nullptr;
  TLz_Node* last = nullptr;
  for (int32_t i = 0; i < Variables->Count(); ++i) {
    TLz_Node* var = AsNode(Variables->GetItem(i));
    if (var == nullptr) continue;
    var->Layout(this, false, 0, 0, nullptr, 0);
    if (first == nullptr) first = var;
    last = var;
  }
  // With a single variable the range step is skipped and its own layout stands.
  if (first == nullptr || first == last) return;
  TSourceToken* start = first->StartToken();
  // Runs after the loop, so that the start column read here is the one left by the variables' own
  // layout.
  IndentTokens(start, last->EndToken(), opt.DeclareVarInNewLine != 0, opt.IndentSize(),
               TokenColumn(start, false), true);
}

void TMssqlDeclare::AlignColumns() {
  TMssqlStatement::AlignColumns();
  const TLzFmtOpt& opt = *FmtOpt();
  // Name and type are paired only in a stacked list with AlignListItems at exactly 1; the base
  // class's alignment has already run in either case.
  if (opt.DeclareVarListOption != 0 || opt.AlignListItems != 1 || OwnRoot() == nullptr ||
      DeclareKind != kMssqlDeclareVariables || Variables == nullptr) {
    return;
  }
  for (int32_t i = 0; i < Variables->Count(); ++i) {
    auto* var = dynamic_cast<_TMssql_declare_var*>(AsNode(Variables->GetItem(i)));
    if (var == nullptr || var->VarName == nullptr) continue;
    if (TSourceToken* aligned = var->AlignedToken()) AlignNameToType(var->VarName, aligned);
  }
}

void TMssqlSet::MarkLineBreaks() {
  auto* node = dynamic_cast<_TMssqlSet*>(OwnRoot());
  if (node == nullptr || node->CursorQuery == nullptr || node->ForKeyword == nullptr) return;
  node->ForKeyword->SetLineBreakBefore(1);
}

void TMssqlSet::LayoutChildren() {
  auto* node = dynamic_cast<_TMssqlSet*>(OwnRoot());
  if (node == nullptr) return;
  if (node->MethodCall != nullptr) node->MethodCall->Layout(this, false, 0, 0, node->SetKeyword, 0);
  if (node->Value != nullptr) node->Value->Layout(this, false, 0, 0, node->SetKeyword, 0);
  // The query is laid out against FOR, not SET, and only when the statement built from it exists
  // too.
  if (node->CursorQuery != nullptr && CursorStatement) {
    CursorStatement->Layout(this, false, 0, 0, node->ForKeyword, 0);
  }
}

}  // namespace lz
