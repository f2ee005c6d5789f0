// Blocks and their sections, variable and cursor declarations, assignments,
// procedure calls, embedded SQL statements, and the transfer and cursor
// statements of a PL/SQL unit: parts, text, walk, analysis and layout.
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/smallnodes.h"
#include "parse/oracle/plsqlnodes.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

namespace {

// A part's text without the blank an operator expression writes first.
WideString PartText(TLz_Node* Part) {
  WideString text = Part->GetAsText();
  // The loop counts blanks only, so a text that opens with a tab or a line break keeps it. "  a +
  // b" gives n = 2 and leaves "a + b"; a text made of blanks alone becomes empty.
  size_t n = 0;
  while (n < text.size() && text[n] == u' ') ++n;
  text.erase(0, n);
  return text;
}

// An expression part: its text, or its walk.
void Expr(TLzEmitter& E, TLz_Node* Part) {
  if (Part == nullptr) return;
  // One emitter serves two purposes. In a walk the node itself is handed on, so that a visitor can
  // go down into it; otherwise its text is written. The Compose methods below rely on this split,
  // and a part left out of one mode is lost to that mode alone.
  if (E.Walking()) {
    E.Node(Part);
  } else {
    E.Lit(PartText(Part));
  }
}

// An expression part after one blank, its later lines under its first
// character.
void InlineExpr(TLzEmitter& E, TLz_Node* Part) {
  if (Part == nullptr) return;
  if (E.Walking()) {
    E.Node(Part);
  } else {
    // The blank is written here, so PartText must first take off the one the expression may bring;
    // otherwise "RETURN a + b" would get two blanks after the keyword.
    E.Blank().Indented(PartText(Part), 0);
  }
}

// The items of a list, each after the first preceded by its separator (a
// comma when it has none) and a blank.
void CommaList(TLzEmitter& E, TLz_List* List) {
  if (List == nullptr) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->GetItem(i);
    if (i > 0) {
      // A separator is kept with the item that follows it: in "a, b, c" the first comma is read
      // from b and the second from c. That is why the first item is never asked for one.
      TSourceToken* sep = ItemSeparator(item);
      if (sep != nullptr) {
        E.Tok(sep);
      } else {
        E.Lit(u",");
      }
      E.Blank();
    }
    // Items that are not nodes, such as bare tokens, cannot go through Expr and are left to the
    // emitter.
    if (TLz_Node* node = AsNode(item)) {
      Expr(E, node);
    } else {
      E.Item(item);
    }
  }
}

// The texts of statements one after the other, an empty line between two.
void StatementsText(TLzEmitter& E, const std::vector<TLz_Node*>& Statements) {
  for (size_t i = 0; i < Statements.size(); ++i) {
    if (i > 0) {
      // Tops up the breaks the last statement left behind until there are two. After "x := 1;"
      // both are added; after a text that ends in one break a single one is added; with two or
      // more nothing is.
      const int32_t breaks = TrailingLineBreakCount(E.OwnText());
      if (breaks == 0) E.Lit(LineBreak).Lit(LineBreak);
      if (breaks == 1) E.Lit(LineBreak);
    }
    E.Node(Statements[i]);
  }
}

// The token is registered with the layout parent, not with the node itself, so that tokens from
// sibling nodes gather in one place and can be lined up with each other. Without a layout parent
// or a token nothing happens.
void AddAlignToken(TLz_Node* Node, TSourceToken* Token) {
  TLz_Node* parent = Node->GetLayoutParent();
  if (parent != nullptr && Token != nullptr) parent->AddToAlign(Token);
}

// A labelled statement starts the line below its label.
void BreakAfterLabel(TLzPlsql_Stmt* S) {
  if (S->LabelToken() != nullptr && S->LabelCloseToken() != nullptr) {
    S->LabelCloseToken()->SetLineBreakAfter(1);
  }
}

// Keyword 0 is the statement's own first word and not its label, which is composed separately. On
// a labelled statement the break therefore falls between the label and the keyword.
void BreakBeforeKeyword(TLz_Node* Node) {
  if (TSourceToken* k = KeywordAt(Node, 0)) k->SetLineBreakBefore(1);
}

// The ";" that ends an embedded SQL statement: its own text and walk stop
// before it, the unit's text and walk need it.
void EmbeddedTerminator(TLzEmitter& E, TCustomSqlStatement* Sql) {
  TSourceToken* end = Sql->TerminatorToken;
  if (end == nullptr) return;
  // When text is made, the embedded statement may already have written its own ";". The scan steps
  // back over blanks, line breaks and other characters up to u' ', so "SELECT a FROM t; " is seen
  // to end in ";" and gets no second one. A walk has no text to look at and goes straight to the
  // token.
  if (!E.Walking()) {
    const WideStringView text = E.OwnText();
    size_t n = text.size();
    while (n > 0 && text[n - 1] <= u' ') --n;
    if (n > 0 && text[n - 1] == u';') return;
  }
  E.Tok(end);
}

void ForgetLeftOperand(TLzCustomExpression* Expr) {
  if (Expr != nullptr) Expr->LeftOperand = nullptr;
}

}  // namespace

// ---- statement section ------------------------------------------------------------

void TlzPlsql_ProcSect::Compose(TLzEmitter& E) {
  if (E.Walking()) {
    if (Items == nullptr) return;
    for (TLz_Node* s : Statements) E.Node(s);
    return;
  }
  StatementsText(E, Statements);
}

// Fills Statements from Items and analyses each statement with the given one as its parent. A
// failure does not stop the loop: the last result that is not 0 is returned, so results of 0, 3, 0
// give 3. Text, walk and layout read Statements, so before this call a section shows nothing.
int32_t TlzPlsql_ProcSect::Analyze(TCustomSqlStatement* Statement) {
  TLzPlsql_Node::Analyze(Statement);
  int32_t result = 0;
  if (Items == nullptr) return result;
  // Grown by doubling, a section's list kept a spare half on average; a
  // unit holds one per body, branch and loop.
  Statements.reserve(Statements.size() + static_cast<size_t>(Items->Count()));
  for (int32_t i = 0; i < Items->Count(); ++i) {
    TLz_Node* node = AsNode(Items->GetItem(i));
    // The shape test is what makes the static_cast below valid. Items that are not statements are
    // passed over and do not reach Statements.
    if (node == nullptr || node->ObjectShape() != TLzVisitedAbs::TObjectShape::Statement) continue;
    const int32_t r = static_cast<TCustomSqlStatement*>(node)->Analyze(Statement);
    if (r != 0) result = r;
    // Added whatever the analysis returned, so a statement that failed still has its place in the
    // text and the layout.
    Statements.push_back(node);
  }
  return result;
}

// ClearItems needs the list, so it has to run before the pointer is dropped.
int32_t TlzPlsql_ProcSect::ClearReferences() {
  plsql::ClearItems(Items);
  Items = nullptr;
  return TLzPlsql_Node::ClearReferences();
}

void TlzPlsql_ProcSect::MarkLineBreaks() {
  // Each statement starts a line: said before the statements are laid out,
  // so that the columns they line up by are counted from that line.
  for (TLz_Node* s : Statements) plsql::StartOnNewLine(s);
  if (FmtOpt()->BlankLineAfterStatement == 0) return;
  // The last statement gets no empty line after it. The test is written as i + 1 < size() because
  // size() is unsigned: size() - 1 on an empty section would wrap round to a huge number.
  for (size_t i = 0; i + 1 < Statements.size(); ++i) {
    TSourceToken* end = Statements[i]->EndToken();
    // Two breaks make one empty line. An end token that already has a break after it is left as it
    // is.
    if (end != nullptr && LineBreaksAfter(end) == 0) end->SetLineBreakAfter(2);
  }
}

// The statements get no indentation of their own here. The owner indents the section as a whole,
// as TLzPlsql_Block::LayoutChildren does with BlockIndent.
void TlzPlsql_ProcSect::LayoutChildren() {
  for (TLz_Node* s : Statements) s->Layout(this, true, 0, 0, nullptr, 0);
}

// ---- declaration section ----------------------------------------------------------

void TLzPlsql_Decl::Compose(TLzEmitter& E) {
  // The walk goes over Items, so it reaches the declarations even before Analyze has run. The text
  // is built from Statements and holds them only afterwards.
  if (E.Walking()) {
    if (LabelToken != nullptr) {
      // Keywords 0 and 1 of the label node stand on either side of the name, as << and >> do
      // around a PL/SQL label.
      E.Tok(KeywordAt(LabelNode, 0)).Tok(LabelToken).Tok(KeywordAt(LabelNode, 1));
    }
    E.Tok(DeclareToken);
    if (Items == nullptr) return;
    for (int32_t i = 0; i < Items->Count(); ++i) {
      E.Item(Items->GetItem(i));
      // The separator between item i and the next belongs to item i + 1. It is visited here,
      // between the two, so that the visitor meets the tokens in source order.
      if (i + 1 < Items->Count()) E.Tok(ItemSeparator(Items->GetItem(i + 1)));
    }
    return;
  }
  if (LabelToken != nullptr) {
    E.Tok(KeywordAt(LabelNode, 0)).Tok(LabelToken).Tok(KeywordAt(LabelNode, 1));
  }
  E.NewLine();
  E.Tok(DeclareToken);
  // The declarations as one body, each hung at its column, under the
  // DECLARE line; nothing, not even the body's line, when they write
  // nothing.
  E.Tentative([this](TLzEmitter& T) {
    T.NewLine().Lit(plsql::IndentBlanks());
    return T.NestedWrote(T.Column(), [this](TLzEmitter& B) {
      for (size_t i = 0; i < Statements.size(); ++i) {
        B.Indented(Statements[i]);
        if (i + 1 < Statements.size()) {
          B.NewLine();
          if (Items != nullptr && static_cast<int32_t>(i + 1) < Items->Count()) {
            if (TSourceToken* sep = ItemSeparator(Items->GetItem(static_cast<int32_t>(i + 1)))) {
              B.Lit(sep->GetTokenText().View());
            }
          }
          B.Blank();
        }
      }
    });
  });
}

// Analyses the declarations with the owning statement as their parent and collects them in
// Statements. Their own results are not passed on: 0 is returned whatever they give, unlike the
// statement section above.
int32_t TLzPlsql_Decl::Analyze(TCustomSqlStatement* Statement) {
  TLzPlsql_Node::Analyze(Statement);
  if (Items == nullptr) return 0;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    TLz_Node* node = AsNode(Items->GetItem(i));
    if (node == nullptr || node->ObjectShape() != TLzVisitedAbs::TObjectShape::Statement) continue;
    static_cast<TCustomSqlStatement*>(node)->Analyze(Statement);
    Statements.push_back(node);
  }
  return 0;
}

// Statements is emptied along with Items. Analyze appends to it, so entries left behind would be
// listed a second time after the next analysis.
int32_t TLzPlsql_Decl::ClearReferences() {
  plsql::ClearItems(Items);
  LabelNode = nullptr;
  DeclareToken = nullptr;
  Items = nullptr;
  Statements.clear();
  return TLzPlsql_Node::ClearReferences();
}

// A section can stand without the DECLARE word; then there is no token to put on a new line.
void TLzPlsql_Decl::MarkLineBreaks() {
  if (DeclareToken != nullptr) DeclareToken->SetLineBreakBefore(1);
}

void TLzPlsql_Decl::LayoutChildren() {
  const int32_t indent = FmtOpt()->BlockIndent;
  for (TLz_Node* s : Statements) s->Layout(this, true, indent, 0, nullptr, 0);
}

// ---- block ------------------------------------------------------------------------

TLzPlsql_Block::~TLzPlsql_Block() { delete Body; }

// Keyword 0 is the BEGIN and keyword 1 the END. The order of parts is the same in both modes:
// declarations, BEGIN, body, exception section, END, an optional name and ";". The text mode adds
// the line breaks and the indentation that a walk has no use for.
void TLzPlsql_Block::Compose(TLzEmitter& E) {
  if (E.Walking()) {
    E.Node(Declarations).Tok(KeywordAt(this, 0));
    if (StatementItems != nullptr) E.Node(Body);
    if (ExceptionHandlers != nullptr) {
      E.Tok(ExceptionToken);
      for (int32_t i = 0; i < ExceptionHandlers->Count(); ++i) E.Item(ExceptionHandlers->GetItem(i));
    }
    E.Tok(KeywordAt(this, 1)).Tok(EndLabelToken).Tok(SemicolonToken);
    return;
  }
  E.Node(Declarations);
  // The break parts BEGIN from the declarations. With nothing written before it, BEGIN stays on
  // the first line and the text does not open with an empty one.
  if (!E.Empty()) E.Lit(LineBreak);
  E.Tok(KeywordAt(this, 0));
  plsql::Body(E, Body);
  if (ExceptionHandlers != nullptr) {
    E.Lit(LineBreak).Tok(ExceptionToken).Lit(LineBreak).Lit(plsql::IndentBlanks());
    // The handlers are composed as one nested body, so that the later lines of a handler stay
    // inside the indentation and do not fall back to the column of EXCEPTION.
    E.IndentedParts(0, [this](TLzEmitter& H) {
      for (int32_t i = 0; i < ExceptionHandlers->Count(); ++i) {
        if (i > 0) H.Lit(LineBreak);
        H.Item(ExceptionHandlers->GetItem(i));
      }
    });
  }
  E.Lit(LineBreak).Tok(KeywordAt(this, 1)).BTok(EndLabelToken).Tok(SemicolonToken);
}

// The base analysis comes first, then the declarations, the body and the handlers, each with this
// block as its parent. The value returned is that of the base analysis; what the sections return
// is not added to it.
int32_t TLzPlsql_Block::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  if (Declarations != nullptr) {
    BlockLabelToken = Declarations->LabelToken;
    Declarations->Analyze(this);
  }
  if (StatementItems != nullptr) {
    // The body section gets its list only here, so a block that was not analysed writes BEGIN and
    // END with no statements between them. Body is used without a null test here, in
    // ClearReferences and in LayoutChildren, so it must exist for as long as the block does.
    Body->Items = StatementItems;
    Body->Analyze(this);
  }
  if (ExceptionHandlers != nullptr) {
    for (int32_t i = 0; i < ExceptionHandlers->Count(); ++i) {
      if (auto* h = dynamic_cast<TLzPlsql_Node*>(AsNode(ExceptionHandlers->GetItem(i)))) {
        h->Analyze(this);
      }
    }
  }
  return result;
}

TLzDbObjType TLzPlsql_Block::DeclaredPlsqlName(WideStringView Name,
                                               const TCustomSqlStatement* /*From*/) {
  // Looks in this block's own declarations and nowhere else. It reads Items, which is complete
  // before the analysis starts, so a name can be found while the declarations are still being
  // analysed. dotUnknown is the answer when the block has no declaration section.
  return Declarations != nullptr ? plsql::DeclaredAmong(Declarations->Items, Name) : dotUnknown;
}

// Lets go of what the grammar made without deleting it. The body section itself belongs to the
// block and stays; it merely loses its list, and Analyze hands it the new one.
int32_t TLzPlsql_Block::ClearReferences() {
  Declarations = nullptr;
  StatementItems = nullptr;
  ExceptionHandlers = nullptr;
  EndLabelToken = nullptr;
  Body->Items = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_Block::MarkLineBreaks() {
  const TLzFmtOpt& opt = *FmtOpt();
  if (TSourceToken* begin = KeywordAt(this, 0)) {
    const bool inBranch = HasLayoutFlag(kPlsqlBranchLayoutFlag);
    // BEGIN starts a line except in one case: the block is the body of a branch and BeginInNewLine
    // is 0, and then it stays on the branch's line. A block outside a branch gets the break
    // whatever the option says.
    begin->SetLineBreakBefore(inBranch && opt.BeginInNewLine == 0 ? 0 : 1);
  }
  if (ExceptionHandlers != nullptr && ExceptionToken != nullptr) {
    ExceptionToken->SetLineBreakBefore(1);
  }
  if (TSourceToken* end = KeywordAt(this, 1)) end->SetLineBreakBefore(1);
}

void TLzPlsql_Block::LayoutChildren() {
  const int32_t indent = FmtOpt()->BlockIndent;
  if (Declarations != nullptr) Declarations->Layout(this, false, 0, 0, nullptr, 0);
  Body->Layout(this, true, indent, 0, nullptr, 0);
  // Leaving here on an empty list keeps GetItem(0) and GetItem(Count() - 1) below within range.
  if (ExceptionHandlers == nullptr || ExceptionHandlers->Count() == 0) return;
  for (int32_t i = 0; i < ExceptionHandlers->Count(); ++i) {
    if (auto* h = AsNode(ExceptionHandlers->GetItem(i))) h->Layout(this, true, 0, 0, nullptr, 0);
  }
  auto* first = AsNode(ExceptionHandlers->GetItem(0));
  auto* last = AsNode(ExceptionHandlers->GetItem(ExceptionHandlers->Count() - 1));
  if (first != nullptr && last != nullptr) {
    // The handlers were laid out above without indentation. Their tokens, from the start of the
    // first to the end of the last, are now moved in together, so that they keep their positions
    // relative to each other.
    IndentTokens(first->StartToken(), last->EndToken(), true, indent, 0, true);
  }
}

// ---- defaults and variable declarations ---------------------------------------------

void TLzPlsql_opt_declaration_expr::Compose(TLzEmitter& E) {
  E.Tok(KeywordAt(this, 0));
  InlineExpr(E, ValueExpr);
}

int32_t TLzPlsql_opt_declaration_expr::Analyze(TCustomSqlStatement* Statement) {
  TLzPlsql_Node::Analyze(Statement);
  plsql::AnalyzeExpr(ValueExpr, Statement, kPlsqlLocationValue);
  return 0;
}

int32_t TLzPlsql_opt_declaration_expr::ClearReferences() {
  ValueExpr = nullptr;
  DefaultKind = 0;
  return TLzPlsql_Node::ClearReferences();
}

void TLzPlsql_opt_declaration_expr::MarkSpacing() {
  TSourceToken* word = KeywordAt(this, 0);
  if (word == nullptr) return;
  // SpaceAroundOperator can take the blanks away from kind 1 alone. For another kind there is one
  // blank on each side whatever the option says, since a word such as DEFAULT would otherwise run
  // into the name or the value next to it.
  const int32_t blanks = FmtOpt()->SpaceAroundOperator == 0 && DefaultKind == 1 ? 0 : 1;
  word->RequestSpaceBefore(blanks);
  word->SetSpaceAfter(blanks);
}

void TLzPlsql_opt_declaration_expr::LayoutChildren() {
  if (ValueExpr != nullptr) ValueExpr->Layout(this, false, 0, 0, KeywordAt(this, 0), 0);
}

// The name is read from the token on first use and kept. An empty text counts as not read yet, so
// a declaration that had no token is looked at again on the next call.
const WideString& TLzPlsql_VarDeclStmt::GetName() {
  if (NameText.empty() && NameToken != nullptr) NameText = NameToken->GetTokenText().View();
  return NameText.str();
}

const WideString& TLzPlsql_VarDeclStmt::GetNameWithComments() {
  if (NameTextWithComments.empty() && NameToken != nullptr) {
    NameTextWithComments = NameToken->GetTextWithComments();
  }
  return NameTextWithComments.str();
}

TLz_TypeName* TLzPlsql_VarDeclStmt::GetDataType() {
  if (DataTypeCache == nullptr && DataTypeNode != nullptr) DataTypeCache = DataTypeNode;
  return DataTypeCache;
}

bool TLzPlsql_VarDeclStmt::GetNotNull() {
  NotNullCache = NotNullFlag;
  return NotNullCache != 0;
}

// DeclKind decides where the keywords stand. Kind 6 has three before the name, one between name
// and value and one after the value, and ends there. Kind 3 puts the name between two keywords,
// kinds 2 and 5 have one after the name, and the rest go straight from name to type, as in "total
// NUMBER NOT NULL := 0;".
void TLzPlsql_VarDeclStmt::Compose(TLzEmitter& E) {
  const bool walking = E.Walking();
  if (DeclKind == 6) {
    E.Tok(KeywordAt(this, 0)).Blank().Tok(KeywordAt(this, 1)).Tok(KeywordAt(this, 2));
    if (walking) {
      E.Tok(NameToken);
    } else {
      // The text of kinds 6 and 3 takes the name together with its comments, while the other kinds
      // write the bare name. A walk visits the name token in each case.
      E.Lit(GetNameWithComments());
    }
    E.Tok(KeywordAt(this, 3));
    Expr(E, DefaultValue);
    E.Tok(KeywordAt(this, 4)).Tok(SemicolonToken);
    return;
  }
  if (DeclKind == 3) {
    E.Tok(KeywordAt(this, 0)).Blank();
    if (walking) {
      E.Tok(NameToken);
    } else {
      E.Lit(GetNameWithComments());
    }
    E.Blank().Tok(KeywordAt(this, 1));
  } else if (walking) {
    E.Tok(NameToken);
  } else {
    E.Lit(GetName()).Blank();
  }
  if (DeclKind == 5 || DeclKind == 2) E.BTok(KeywordAt(this, 0));
  E.BNode(GetDataType());
  // The two words come from NotNullNode, which is read only when the flag is set.
  if (GetNotNull()) E.BTok(KeywordAt(NotNullNode, 0)).BTok(KeywordAt(NotNullNode, 1));
  E.Inline(DefaultValue).Tok(SemicolonToken);
}

int32_t TLzPlsql_VarDeclStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  if (DeclKind == 6) {
    // In kind 6 DefaultValue is the expression itself. In the other kinds it is a holder, and the
    // expression inside it is analysed directly, with this declaration as the statement. A
    // declaration without a default falls through, as dynamic_cast of null gives null.
    plsql::AnalyzeExpr(DefaultValue, this, kPlsqlLocationValue);
  } else if (auto* d = dynamic_cast<TLzPlsql_opt_declaration_expr*>(DefaultValue)) {
    plsql::AnalyzeExpr(d->ValueExpr, this, kPlsqlLocationValue);
  }
  return result;
}

// Both fields are copies that GetNotNull and GetDataType fill again when they are next asked.
int32_t TLzPlsql_VarDeclStmt::ClearReferences() {
  NotNullCache = 0;
  DataTypeCache = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_VarDeclStmt::LayoutChildren() {
  if (DefaultValue != nullptr) DefaultValue->Layout(this, false, 0, 0, KeywordAt(this, 0), 0);
}

void TLzPlsql_VarDeclStmt::AfterLayout() {
  // Registers the start of the type with the layout parent, so that the types of neighbouring
  // declarations can stand in one column. Kind 1 alone takes part; the others have no say in that
  // column.
  if (DeclKind == 1 && DataTypeNode != nullptr) AddAlignToken(this, DataTypeNode->StartToken());
}

// ---- cursors ------------------------------------------------------------------------

void TLzPlsql_CursorParamDecl::Compose(TLzEmitter& E) {
  E.Tok(NameToken).BTok(InToken).BNode(DataTypeNode).Inline(DefaultValue);
}

int32_t TLzPlsql_CursorParamDecl::Analyze(TCustomSqlStatement* Statement) {
  return TLzPlsql_Node::Analyze(Statement);
}

int32_t TLzPlsql_CursorParamDecl::ClearReferences() {
  NameToken = nullptr;
  InToken = nullptr;
  DataTypeNode = nullptr;
  DefaultValue = nullptr;
  return TLzPlsql_Node::ClearReferences();
}

void TLzPlsql_CursorParamDecl::LayoutChildren() {
  if (DataTypeNode != nullptr) DataTypeNode->Layout(this, false, 0, 0, nullptr, 0);
  if (DefaultValue != nullptr) {
    // The default is given the column its first token stands at, so the type before it on the line
    // has to be laid out first.
    DefaultValue->Layout(this, false, 0, TokenColumn(DefaultValue->StartToken(), true), nullptr, 0);
  }
}

void TLzPlsql_CursorParamDecl::AfterLayout() {
  // A parameter lines up at IN when it has one and at its type otherwise: "a IN NUMBER" gives IN,
  // "b NUMBER" gives NUMBER. With neither, null is passed, which AddAlignToken ignores.
  AddAlignToken(this, InToken != nullptr         ? InToken
                      : DataTypeNode != nullptr ? DataTypeNode->StartToken()
                                                : nullptr);
}

void TLzPlsql_CursorDeclStmt::Compose(TLzEmitter& E) {
  E.Tok(KeywordAt(this, 0));
  // A REF CURSOR type has a form of its own, "TYPE t IS REF CURSOR RETURN r;", with neither
  // parameters nor a query, so it is finished here.
  if (IsRefCursor != 0) {
    E.BNode(RefCursorTypeName).BTok(IsToken).BTok(RefToken).BTok(CursorToken);
    if (ReturnType != nullptr) E.BTok(ReturnToken).BNode(ReturnType);
    E.Tok(SemicolonToken);
    return;
  }
  E.BTok(NameToken);
  if (ParamNode != nullptr && ParameterItems != nullptr) {
    E.Tok(KeywordAt(ParamNode, 0));
    if (E.Walking()) {
      for (int32_t i = 0; i < ParameterItems->Count(); ++i) {
        E.Item(ParameterItems->GetItem(i));
        if (i + 1 < ParameterItems->Count()) E.Tok(ItemSeparator(ParameterItems->GetItem(i + 1)));
      }
    } else {
      const TLzFmtOpt& opt = *FmtOpt();
      // The parameters are first joined into one string, with the list options deciding how
      // separators and line breaks fall. Only then is the whole indented, so that the lines of a
      // broken list move together. The variable line is carried from item to item for
      // AppendHanging.
      WideString params;
      TLastLine line;
      for (int32_t i = 0; i < ParameterItems->Count(); ++i) {
        TLzVisitedAbs* item = ParameterItems->GetItem(i);
        if (i > 0) {
          TSourceToken* sep = ItemSeparator(item);
          AppendListSeparator(params, sep != nullptr ? sep->GetTokenText().View() : u",",
                              opt.ParameterListOption(), opt.ParameterLfComma);
        }
        AppendHanging(params, ItemText(item), line);
      }
      E.Indented(params, 1);
    }
    E.Tok(KeywordAt(ParamNode, 1));
  }
  if (ReturnType != nullptr) E.BTok(ReturnToken).BNode(ReturnType);
  if (E.Walking()) {
    E.Tok(IsToken).Node(Query);
  } else if (Query != nullptr) {
    // The query starts below IS. The literal puts two blanks before its first line and IndentText
    // sees to the later ones, so "SELECT a" and "FROM t" on two lines both begin at the third
    // column.
    E.BTok(IsToken).Blank().Lit(LineBreak).Lit(u"  ").Lit(IndentText(Query->GetAsText(), 2));
  }
  E.Tok(SemicolonToken);
}

int32_t TLzPlsql_CursorDeclStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  // The cursor passes itself as the parent of its query, which lets names in the query be looked
  // up among the parameters through DeclaredPlsqlName. The outcome of the embedded parse replaces
  // the base result.
  if (Query != nullptr) return plsql::ParseEmbedded(Query, this, false);
  return result;
}

// The parameters are names of the cursor's query.
TLzDbObjType TLzPlsql_CursorDeclStmt::DeclaredPlsqlName(WideStringView Name,
                                                       const TCustomSqlStatement* /*From*/) {
  if (ParamNode == nullptr || ParameterItems == nullptr) return dotUnknown;
  for (int32_t i = 0; i < ParameterItems->Count(); ++i) {
    TLz_Node* node = AsNode(ParameterItems->GetItem(i));
    // NodeKind is tested before the static_cast, so an item of another kind is skipped and not
    // read as a parameter.
    auto* param = node != nullptr && node->NodeKind == nkPlsqlCursorParamDecl ? static_cast<TLzPlsql_CursorParamDecl*>(node) : nullptr;
    if (param != nullptr && plsql::IsDeclaredName(param->NameToken, Name)) {
      return dotProcedureParameter;
    }
  }
  return dotUnknown;
}

int32_t TLzPlsql_CursorDeclStmt::ClearReferences() {
  NameToken = nullptr;
  ParamNode = nullptr;
  ParameterItems = nullptr;
  ReturnType = nullptr;
  Query = nullptr;
  IsRefCursor = 0;
  RefCursorTypeName = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_CursorDeclStmt::MarkLineBreaks() {
  const TLzFmtOpt& opt = *FmtOpt();
  if (ParamNode != nullptr && ParameterItems != nullptr) {
    // Starts at the second parameter, since a separator belongs to the item after it and the first
    // has none to break at.
    for (int32_t i = 1; i < ParameterItems->Count(); ++i) {
      SetSeparatorLineBreak(ItemSeparator(ParameterItems->GetItem(i)), opt.ItemListOption(),
                            opt.ItemListLfComma, 0);
    }
  }
  if (ReturnType != nullptr && ReturnToken != nullptr) ReturnToken->SetLineBreakBefore(1);
}

void TLzPlsql_CursorDeclStmt::LayoutChildren() {
  if (IsRefCursor != 0) return;
  if (ParamNode != nullptr && ParameterItems != nullptr && ParameterItems->Count() > 0) {
    for (int32_t i = 0; i < ParameterItems->Count(); ++i) {
      if (auto* p = AsNode(ParameterItems->GetItem(i))) p->Layout(this, false, 0, 0, nullptr, 0);
    }
    auto* first = AsNode(ParameterItems->GetItem(0));
    auto* last = AsNode(ParameterItems->GetItem(ParameterItems->Count() - 1));
    if (first != nullptr && last != nullptr) {
      // The parameters are laid out flat first and then moved in as one run of tokens, as the
      // block does with its handlers. The test on Count() above keeps both GetItem calls within
      // range.
      IndentTokens(first->StartToken(), last->EndToken(), true, FmtOpt()->IndentSize(), 0, true);
    }
  }
  if (Query != nullptr) Query->Layout(this, true, FmtOpt()->IndentSize(), 0, nullptr, 0);
}

// ---- assignments, calls and embedded SQL ---------------------------------------------

void TLzPlsql_ExprLeftSide::Compose(TLzEmitter& E) { Expr(E, Target); }

int32_t TLzPlsql_ExprLeftSide::Analyze(TCustomSqlStatement* Statement) {
  TLzPlsql_Node::Analyze(Statement);
  plsql::AnalyzeExpr(Target, Statement, kPlsqlLocationValue);
  return 0;
}

int32_t TLzPlsql_ExprLeftSide::ClearReferences() {
  Target = nullptr;
  return TLzPlsql_Node::ClearReferences();
}

void TLzPlsql_ExprLeftSide::LayoutChildren() {
  if (Target != nullptr) Target->Layout(this, false, 0, 0, nullptr, 0);
}

void TLzPlsql_AssignStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  E.Node(LeftSide).BTok(KeywordAt(this, 0));
  InlineExpr(E, Value);
  E.Tok(SemicolonToken);
}

int32_t TLzPlsql_AssignStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  // The two sides are analysed at different locations: the target through its own node as a plain
  // value, the right side as an assigned value. This is what lets the name resolution tell them
  // apart.
  if (LeftSide != nullptr) LeftSide->Analyze(this);
  plsql::AnalyzeExpr(Value, this, kPlsqlLocationAssignedValue);
  return result;
}

int32_t TLzPlsql_AssignStmt::ClearReferences() {
  LeftSide = nullptr;
  Value = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_AssignStmt::MarkSpacing() {
  TSourceToken* assign = KeywordAt(this, 0);
  if (assign == nullptr) return;
  // With the option on, the result is "x := 1"; with it off, "x:=1". Both sides of the operator
  // get the same number.
  const int32_t blanks = FmtOpt()->SpaceAroundOperator != 0 ? 1 : 0;
  assign->RequestSpaceBefore(blanks);
  assign->SetSpaceAfter(blanks);
}

void TLzPlsql_AssignStmt::MarkLineBreaks() {
  if (LabelToken() != nullptr && LabelCloseToken() != nullptr) {
    LabelCloseToken()->SetLineBreakAfter(1);
    // The line ends after the label, so a blank asked for there would be left hanging at its end.
    LabelCloseToken()->SetSpaceAfter(0);
  }
}

void TLzPlsql_AssignStmt::LayoutChildren() {
  if (LeftSide != nullptr) LeftSide->Layout(this, false, 0, 0, nullptr, 0);
  if (Value != nullptr) {
    // The column is read after the left side has been laid out, because what stands before the
    // value on its line decides where the value begins.
    Value->Layout(this, false, 0, TokenColumn(Value->StartToken(), true), nullptr, 0);
  }
}

void TLzPlsql_ProcBasicStmt::Compose(TLzEmitter& E) {
  // Without a call nothing is written, not even the ";".
  if (Call == nullptr) return;
  Expr(E, Call);
  E.Tok(SemicolonToken);
}

int32_t TLzPlsql_ProcBasicStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  plsql::AnalyzeExpr(Call, this, kPlsqlLocationValue);
  return result;
}

int32_t TLzPlsql_ProcBasicStmt::ClearReferences() {
  Call = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_ProcBasicStmt::LayoutChildren() {
  if (Call != nullptr) Call->Layout(this, false, 0, 0, nullptr, 0);
}

void TLzPlsql_SqlStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  if (SqlStatement == nullptr) return;
  if (E.Walking()) {
    E.Node(SqlStatement);
    EmbeddedTerminator(E, SqlStatement);
    return;
  }
  // Asked for its text before the tree was analysed: parsed now, once.
  if (!SqlStatement->Parsed) plsql::ParseEmbedded(SqlStatement, this, false);
  // Parsed is tested again because the parse just above may have failed. A parsed statement, or
  // one kept as tokens, gives its own text; any other falls back to its source text without
  // comments. In each case the terminator is added below if the text lacks it.
  if (SqlStatement->Parsed || IsKeptAsTokens(SqlStatement)) {
    E.Lit(SqlStatement->GetAsText());
  } else {
    E.Lit(StatementTextWithoutComments(SqlStatement));
  }
  EmbeddedTerminator(E, SqlStatement);
}

int32_t TLzPlsql_SqlStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  if (SqlStatement == nullptr) return result;
  // The embedded parse decides the result here; the base result is returned only when there is no
  // statement to parse.
  return plsql::ParseEmbedded(SqlStatement, this, true);
}

int32_t TLzPlsql_SqlStmt::ClearReferences() {
  SqlStatement = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_SqlStmt::MarkLineBreaks() { BreakAfterLabel(this); }

void TLzPlsql_SqlStmt::LayoutChildren() {
  // A statement that was not parsed is left out of the layout, and its tokens keep the spacing
  // they have.
  if (SqlStatement != nullptr && SqlStatement->Parsed) {
    SqlStatement->Layout(this, false, 0, 0, nullptr, 0);
  }
}

// ---- transfers of control -------------------------------------------------------------

void TLzPlsql_ExitStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  // The label name and the condition are independent of each other, as in "EXIT outer WHEN i >
  // 9;". Keyword 1, the WHEN, belongs to the condition and is written together with it.
  E.Tok(KeywordAt(this, 0)).BTok(LabelNameToken);
  if (Condition != nullptr) {
    E.BTok(KeywordAt(this, 1));
    InlineExpr(E, Condition);
  }
  E.Tok(SemicolonToken);
}

int32_t TLzPlsql_ExitStmt::Analyze(TCustomSqlStatement* Parent) {
  return TLzPlsql_Stmt::Analyze(Parent);
}

int32_t TLzPlsql_ExitStmt::ClearReferences() {
  LabelNameToken = nullptr;
  Condition = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_ExitStmt::MarkLineBreaks() { BreakBeforeKeyword(this); }

void TLzPlsql_ExitStmt::LayoutChildren() {
  if (Condition != nullptr) Condition->Layout(this, false, 0, 0, KeywordAt(this, 0), 0);
}

void TLzPlsql_GotoStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  E.Tok(KeywordAt(this, 0)).BTok(LabelNameToken).Tok(SemicolonToken);
}

int32_t TLzPlsql_GotoStmt::Analyze(TCustomSqlStatement* Parent) {
  return TLzPlsql_Stmt::Analyze(Parent);
}

int32_t TLzPlsql_GotoStmt::ClearReferences() {
  LabelNameToken = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_GotoStmt::MarkLineBreaks() { BreakBeforeKeyword(this); }

void TLzPlsql_RaiseStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  E.Tok(KeywordAt(this, 0)).BNode(ExceptionName).Tok(SemicolonToken);
}

int32_t TLzPlsql_RaiseStmt::Analyze(TCustomSqlStatement* Parent) {
  return TLzPlsql_Stmt::Analyze(Parent);
}

int32_t TLzPlsql_RaiseStmt::ClearReferences() {
  ExceptionName = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_RaiseStmt::MarkLineBreaks() { BreakBeforeKeyword(this); }

void TLzPlsql_ReturnStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  E.Tok(KeywordAt(this, 0));
  // InlineExpr writes nothing for a null value, not even its blank, so a RETURN without a value
  // comes out as "RETURN;".
  InlineExpr(E, Value);
  E.Tok(SemicolonToken);
}

int32_t TLzPlsql_ReturnStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  // The value has a location of its own, which sets it apart from the plain values analysed
  // elsewhere.
  plsql::AnalyzeExpr(Value, this, kPlsqlLocationReturnValue);
  return result;
}

int32_t TLzPlsql_ReturnStmt::ClearReferences() {
  Value = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_ReturnStmt::MarkLineBreaks() { BreakBeforeKeyword(this); }

void TLzPlsql_ReturnStmt::LayoutChildren() {
  if (Value != nullptr) Value->Layout(this, false, 0, 0, KeywordAt(this, 0), 0);
}

// ---- cursor statements ------------------------------------------------------------------

void TLzPlsql_CloseStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  E.Tok(KeywordAt(this, 0)).BNode(CursorName).Tok(SemicolonToken);
}

int32_t TLzPlsql_CloseStmt::Analyze(TCustomSqlStatement* Parent) {
  return TLzPlsql_Stmt::Analyze(Parent);
}

int32_t TLzPlsql_CloseStmt::ClearReferences() {
  CursorName = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

// CLOSE keeps its place on the line; only a label puts it below.
void TLzPlsql_CloseStmt::MarkLineBreaks() { BreakAfterLabel(this); }

void TLzPlsql_OpenStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  E.Tok(KeywordAt(this, 0)).BNode(CursorName);
  // Keywords 1 and 2 enclose the arguments, as in "OPEN c(1, 2);", and are written only when there
  // is a list.
  if (Arguments != nullptr) {
    E.Tok(KeywordAt(this, 1));
    CommaList(E, Arguments);
    E.Tok(KeywordAt(this, 2));
  }
  E.Tok(SemicolonToken);
}

int32_t TLzPlsql_OpenStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  // The arguments are joined into one comma expression, so that a single AnalyzeExpr call covers
  // them all. The text still comes from Arguments, which Compose reads, so it does not depend on
  // the analysis.
  ArgumentsExpr = MakeCommaExprFromExprs(this, Arguments);
  plsql::AnalyzeExpr(ArgumentsExpr, this, kPlsqlLocationOpenArgument);
  return result;
}

int32_t TLzPlsql_OpenStmt::ClearReferences() {
  CursorName = nullptr;
  Arguments = nullptr;
  ForgetLeftOperand(ArgumentsExpr);
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_OpenStmt::MarkLineBreaks() { BreakBeforeKeyword(this); }

// FOR is followed either by a query or by an expression that yields one. USING goes with the
// second form and is looked at only there.
void TLzPlsql_OpenforStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  E.Tok(KeywordAt(this, 0)).BTok(CursorVarToken).BTok(KeywordAt(this, 1));
  if (Query != nullptr) {
    if (E.Walking()) {
      E.Node(Query);
    } else {
      E.NewLine().Lit(u"  ").Lit(IndentText(Query->GetAsText(), 2));
    }
    // The ";" can belong either to this statement or to the embedded query. The query's is taken
    // only when this statement has none, so that a walk does not meet two.
    if (SemicolonToken == nullptr) EmbeddedTerminator(E, Query);
  } else {
    InlineExpr(E, DynamicQuery);
    if (UsingList != nullptr) {
      E.BTok(KeywordAt(this, 2)).Blank();
      if (E.Walking()) {
        CommaList(E, UsingList);
      } else {
        // The list is composed into an emitter of its own so that its finished text can be
        // indented as a whole: the later lines are moved in by 7 columns, while the first stays on
        // the line of USING.
        TLzEmitter list(TLzEmitter::Plain);
        CommaList(list, UsingList);
        E.Lit(IndentText(list.Text, 7));
      }
    }
  }
  E.Tok(SemicolonToken);
}

// The USING values are joined and analysed before the query is handled, because the query branch
// returns at once with the result of its own parse.
int32_t TLzPlsql_OpenforStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  UsingExpr = MakeCommaExprFromExprs(this, UsingList);
  plsql::AnalyzeExpr(UsingExpr, this, kPlsqlLocationValue);
  if (Query != nullptr) return plsql::ParseEmbedded(Query, this, true);
  return result;
}

int32_t TLzPlsql_OpenforStmt::ClearReferences() {
  CursorVarToken = nullptr;
  Query = nullptr;
  DynamicQuery = nullptr;
  UsingList = nullptr;
  ForgetLeftOperand(UsingExpr);
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_OpenforStmt::MarkLineBreaks() { BreakBeforeKeyword(this); }

void TLzPlsql_OpenforStmt::LayoutChildren() {
  TSourceToken* open = KeywordAt(this, 0);
  if (DynamicQuery != nullptr) DynamicQuery->Layout(this, false, 0, 0, open, 0);
  // UsingExpr is made by Analyze, so it is null before that. UsingList is tested as well because
  // ClearReferences drops the list but leaves UsingExpr set; without that test an expression whose
  // items are gone would be laid out.
  if (UsingList != nullptr && UsingExpr != nullptr) UsingExpr->Layout(this, false, 0, 0, open, 0);
  if (Query != nullptr) Query->Layout(this, true, FmtOpt()->IndentSize(), 0, nullptr, 0);
}

// Composes the optional parts in the order PL/SQL wants them, as in "FETCH c BULK COLLECT INTO a,
// b LIMIT 10;". BULK COLLECT and LIMIT each hang on their first token, and the second one is
// written along with it.
void TLzPlsql_FetchStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  E.Tok(KeywordAt(this, 0)).BNode(CursorName);
  if (BulkToken != nullptr) E.BTok(BulkToken).BTok(CollectToken);
  if (IntoList != nullptr) {
    E.BTok(KeywordAt(this, 1)).Blank();
    CommaList(E, IntoList);
  }
  if (LimitToken != nullptr) E.BTok(LimitToken).BTok(LimitValueToken);
  E.Tok(SemicolonToken);
}

int32_t TLzPlsql_FetchStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  // As in OPEN, the targets become one comma expression for the analysis, while Compose goes on
  // reading IntoList.
  IntoExpr = MakeCommaExprFromExprs(this, IntoList);
  // The targets belong to the statement that holds the FETCH.
  plsql::AnalyzeExpr(IntoExpr, Parent != nullptr ? Parent : this, kPlsqlLocationValue);
  return result;
}

int32_t TLzPlsql_FetchStmt::ClearReferences() {
  CursorName = nullptr;
  IntoList = nullptr;
  ForgetLeftOperand(IntoExpr);
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_FetchStmt::MarkLineBreaks() { BreakBeforeKeyword(this); }

}  // namespace lz
