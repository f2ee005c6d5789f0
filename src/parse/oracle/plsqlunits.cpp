// The PL/SQL program units and type definitions: the CREATE [OR REPLACE]
// header, collection and record types, procedures and functions with their
// parameters and specifications, packages, pragmas, triggers and object
// types. Each lists its parts once (Parts); its walk and its plain text come
// from that list.
#include <utility>

#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "parse/oracle/plsqlnodes.h"
#include "parse/oracle/plsqlparts.h"
#include "statementstructure/lzexprnodes.h"

namespace lz {

using namespace plsql;

namespace {

TLz_Node* First(TLz_List* List) {
  return List != nullptr && List->Count() > 0 ? AsNode(List->GetItem(0)) : nullptr;
}
TLz_Node* Last(TLz_List* List) {
  return List != nullptr && List->Count() > 0 ? AsNode(List->GetItem(List->Count() - 1)) : nullptr;
}
// Indents the lines from the first item's start to the last item's end.
void IndentItems(TLz_List* List, bool NewLine, int32_t Indent, int32_t Shift) {
  TLz_Node* first = First(List);
  TLz_Node* last = Last(List);
  if (first == nullptr || last == nullptr) return;
  TLz_Node::IndentTokens(first->StartToken(), last->EndToken(), NewLine, Indent, Shift, true);
}
// Every item laid out under Parent with the same arguments.
void LayoutItems(TLz_List* List, TLz_Node* Parent, bool NewLine, int32_t Indent, int32_t Shift) {
  if (List == nullptr) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    if (auto* n = AsNode(List->GetItem(i))) n->Layout(Parent, NewLine, Indent, Shift, nullptr, 0);
  }
}
// Every item after the first breaks its line at its separator as the list
// options say.
void BreakAtSeparators(TLz_List* List, uint8_t ListOption, uint8_t LfComma) {
  if (List == nullptr) return;
  for (int32_t i = 1; i < List->Count(); ++i) {
    if (TSourceToken* sep = ItemSeparator(List->GetItem(i))) {
      TLz_Node::SetSeparatorLineBreak(sep, ListOption, LfComma, 0);
    }
  }
}
void BreakBefore(TSourceToken* Token, int32_t Blanks = 0) {
  if (Token == nullptr) return;
  Token->SetLineBreakBefore(1);
  if (Blanks > 0) Token->SetSpaceBefore(Blanks);
}
// Every statement of the list analysed under Parent; the last result that
// is not 0, else Result.
int32_t AnalyzeStatements(TLz_List* List, TCustomSqlStatement* Parent, int32_t Result) {
  if (List == nullptr) return Result;
  for (int32_t i = 0; i < List->Count(); ++i) {
    if (auto* s = NodeCast<TCustomSqlStatement>(List->GetItem(i))) {
      const int32_t r = s->Analyze(Parent);
      if (r != 0) Result = r;
    }
  }
  return Result;
}
void AnalyzeNodes(TLz_List* List, TCustomSqlStatement* Statement) {
  if (List == nullptr) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    if (auto* n = dynamic_cast<TLzPlsql_Node*>(AsNode(List->GetItem(i)))) n->Analyze(Statement);
  }
}
// The NOT NULL words of a holder.
void NotNullParts(TLzEmitter& E, uint8_t Flag, TLz_Node* Holder) {
  if (Flag != 0) E.BTok(K(Holder, 0)).BTok(K(Holder, 1));
}
// The last word of a name, typed as Kind.
void TypeLastWord(TLz_Attr* Name, TLzDbObjType Kind) {
  if (Name == nullptr) return;
  if (TSourceToken* t = Name->GetLastToken()) t->DbObjType = Kind;
}

}  // namespace

// ---- CREATE [OR REPLACE] --------------------------------------------------------------

void TLzCreateOrReplace::Compose(TLzEmitter& E) {
  E.Tok(CreateToken).BTok(OrToken).BTok(ReplaceToken);
}

// Only its words: the header is a part of its unit, not a node of the walk.
void TLzCreateOrReplace::Iterate(TLzVisitorAbs* Visitor) {
  TLzEmitter walk(TLzEmitter::Walk, Visitor);
  Compose(walk);
}
WideString TLzCreateOrReplace::GetPrettyText() {
  return TLzEmitter::TextOf(true, [this](TLzEmitter& E) { Compose(E); });
}

// ---- collection and record types ------------------------------------------------------

// Keywords: TYPE, TABLE, OF.
void TLzPlsql_TableTypeDefStmt::Compose(TLzEmitter& E) {
  if (CreateNode != nullptr) E.Node(CreateNode).Blank();
  E.Tok(K(this, 0)).BNode(TypeName).BTok(OidToken).BTok(OidValueToken);
  E.BTok(IsToken).BTok(K(this, 1)).BTok(K(this, 2)).BNode(ElementType);
  NotNullParts(E, NotNullFlag, NotNullNode);
  E.BNode(IndexByClause).Tok(SemicolonToken);
}

int32_t TLzPlsql_TableTypeDefStmt::Analyze(TCustomSqlStatement* Parent) {
  return TLzPlsql_Stmt::Analyze(Parent);
}

int32_t TLzPlsql_TableTypeDefStmt::ClearReferences() {
  TypeName = nullptr;
  IsToken = nullptr;
  ElementType = nullptr;
  IndexByClause = nullptr;
  NotNullFlag = 0;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_TableTypeDefStmt::MarkLineBreaks() { BreakBefore(IsToken, IndentSize()); }

// Keywords: TYPE, VARRAY, "(", ")", OF (ArrayKind 1) or TYPE, VARYING, ARRAY,
// "(", ")", OF (2); no blanks around the size.
void TLzPlsql_VarrayTypeDefStmt::Compose(TLzEmitter& E) {
  if (CreateNode != nullptr) E.Node(CreateNode).Blank();
  E.Tok(K(this, 0)).BNode(TypeName).BTok(OidToken).BTok(OidValueToken).BTok(IsToken);
  int32_t of = 4;
  if (ArrayKind == 2) {
    E.BTok(K(this, 1)).BTok(K(this, 2)).Tok(K(this, 3)).Tok(LimitToken).Tok(K(this, 4));
    of = 5;
  } else {
    E.BTok(K(this, 1)).Tok(K(this, 2)).Tok(LimitToken).Tok(K(this, 3));
  }
  E.BTok(K(this, of)).BNode(ElementType);
  NotNullParts(E, NotNullFlag, NotNullNode);
  E.Tok(SemicolonToken);
}

int32_t TLzPlsql_VarrayTypeDefStmt::Analyze(TCustomSqlStatement* Parent) {
  return TLzPlsql_Stmt::Analyze(Parent);
}

int32_t TLzPlsql_VarrayTypeDefStmt::ClearReferences() {
  TypeName = nullptr;
  IsToken = nullptr;
  ElementType = nullptr;
  LimitToken = nullptr;
  NotNullFlag = 0;
  ArrayKind = 1;
  return TLzPlsql_Stmt::ClearReferences();
}

// Keywords: TYPE, IS, RECORD, "(", ")". The first field follows the
// parenthesis; each later one starts a line one column right of it.
void TLzPlsql_RecordTypeDefStmt::Compose(TLzEmitter& E) {
  E.Tok(K(this, 0)).BNode(TypeName).BTok(K(this, 1)).BTok(K(this, 2)).Tok(K(this, 3));
  E.IndentedParts(1, [this](TLzEmitter& F) { F.Stacked(FieldItems, true); });
  E.Tok(K(this, 4)).Tok(SemicolonToken);
}

// A field's default is a value of the enclosing unit.
int32_t TLzPlsql_RecordTypeDefStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  AnalyzeNodes(FieldItems, Parent != nullptr ? Parent : this);
  return result;
}

int32_t TLzPlsql_RecordTypeDefStmt::ClearReferences() {
  TypeName = nullptr;
  FieldItems = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_RecordTypeDefStmt::MarkLineBreaks() {
  BreakAtSeparators(FieldItems, FmtOpt()->ItemListOption(), FmtOpt()->ItemListLfComma);
}

void TLzPlsql_RecordTypeDefStmt::LayoutChildren() {
  LayoutItems(FieldItems, this, false, 0, 0);
  IndentItems(FieldItems, true, IndentSize(), 0);
}

void TLzPlsql_FieldDecl::Compose(TLzEmitter& E) {
  E.Tok(NameToken).BNode(DataTypeNode);
  NotNullParts(E, NotNullFlag, NotNullNode);
  if (DefaultValue != nullptr) E.Blank().Indented(DefaultValue);
}

int32_t TLzPlsql_FieldDecl::Analyze(TCustomSqlStatement* Statement) {
  const int32_t result = TLzPlsql_Node::Analyze(Statement);
  if (DefaultValue != nullptr) static_cast<TLzPlsql_Node*>(DefaultValue)->Analyze(Statement);
  return result;
}

int32_t TLzPlsql_FieldDecl::ClearReferences() {
  NameToken = nullptr;
  DataTypeNode = nullptr;
  DefaultValue = nullptr;
  NotNullFlag = 0;
  return 0;
}

void TLzPlsql_FieldDecl::LayoutChildren() {
  if (DefaultValue == nullptr) return;
  const int32_t col = TokenColumn(DefaultValue->StartToken(), true);
  DefaultValue->Layout(this, false, 0, col, nullptr, 0);
}

void TLzPlSql_TableTypeDef_IndexBy::Compose(TLzEmitter& E) {
  E.Tok(IndexToken).BTok(ByToken).BNode(IndexType);
}

WideString TLzPlSql_TableTypeDef_IndexBy::GetPrettyText() {
  return TLzEmitter::TextOf(true, [this](TLzEmitter& E) { Compose(E); });
}

// Nothing below it names anything of the unit.
int32_t TLzPlSql_TableTypeDef_IndexBy::Analyze(TCustomSqlStatement* /*Statement*/) { return 0; }
int32_t TLzPlSql_TableTypeDef_IndexBy::ClearReferences() { return 0; }

// ---- parameters, procedures and functions ---------------------------------------------

// The name is followed by two blanks: the mode words or the type line up
// behind a blank of their own.
void TLzPlsql_ParameterDecl::Compose(TLzEmitter& E) {
  E.Tok(NameToken).Lit(u" ");
  E.BTok(InToken).BTok(OutToken).BTok(NocopyToken).BNode(DataTypeNode);
  if (DefaultValue != nullptr) E.Blank().Indented(DefaultValue);
}

// A parameter without a name writes and walks nothing.
void TLzPlsql_ParameterDecl::Iterate(TLzVisitorAbs* Visitor) {
  if (NameToken == nullptr) return;
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter walk(TLzEmitter::Walk, Visitor);
    Compose(walk);
    Visitor->PostVisit(this);
  });
}

WideString TLzPlsql_ParameterDecl::GetAsText() {
  if (NameToken == nullptr || NameToken->GetTokenText().View().empty()) return WideString();
  return TLzEmitter::TextOf(false, [this](TLzEmitter& E) { Compose(E); });
}

int32_t TLzPlsql_ParameterDecl::Analyze(TCustomSqlStatement* Statement) {
  const int32_t result = TLzPlsql_Node::Analyze(Statement);
  if (DefaultValue != nullptr) DefaultValue->Analyze(Statement);
  return result;
}

int32_t TLzPlsql_ParameterDecl::ClearReferences() {
  NameToken = nullptr;
  DataTypeNode = nullptr;
  DefaultValue = nullptr;
  Mode = 1;
  return 0;
}

void TLzPlsql_ParameterDecl::LayoutChildren() {
  if (NameToken == nullptr || NameToken->GetTokenText().View().empty()) return;
  if (DataTypeNode != nullptr) DataTypeNode->Layout(this, false, 0, 0, nullptr, 0);
  if (DefaultValue != nullptr) {
    const int32_t col = TokenColumn(DefaultValue->StartToken(), true);
    DefaultValue->Layout(this, false, 0, col, nullptr, 0);
  }
}

// In a stacked list the modes (or the types of parameters without one) of
// the parameters line up.
void TLzPlsql_ParameterDecl::AfterLayout() {
  if (FmtOpt()->ParameterListOption() == 1) return;
  if (NameToken == nullptr || NameToken->GetTokenText().View().empty()) return;
  TSourceToken* align = InToken != nullptr ? InToken : OutToken;
  if (align == nullptr && DataTypeNode != nullptr) align = DataTypeNode->StartToken();
  TLz_Node* parent = GetLayoutParent();
  if (align != nullptr && parent != nullptr) parent->AddToAlign(align);
}

void TLzPlsql_SubProgram::SetName(TLz_Attr* AName) {
  Name = AName;
  TypeLastWord(AName, IsFunction != 0 ? dotFunction : dotProcedure);
}

// Keywords: PROCEDURE or FUNCTION, BEGIN, END. The parameters stand on a
// line of their own, joined by their bare commas.
void TLzPlsql_SubProgram::Compose(TLzEmitter& E) {
  if (CreateNode != nullptr) E.Node(CreateNode).Blank();
  if (MemberQualifierToken != nullptr) E.Tok(MemberQualifierToken).Blank();
  if (MemberToken != nullptr) E.Tok(MemberToken).Blank();
  E.Tok(K(this, 0)).BNode(Name);
  // "p()" holds one parameter without a name: written as the bare pair.
  const bool named =
      ParameterItems != nullptr &&
      (ParameterItems->Count() > 1 ||
       (ParameterItems->Count() == 1 &&
        dynamic_cast<TLzPlsql_ParameterDecl*>(AsNode(ParameterItems->GetItem(0))) != nullptr &&
        dynamic_cast<TLzPlsql_ParameterDecl*>(AsNode(ParameterItems->GetItem(0)))->NameToken != nullptr));
  if (named) {
    E.NewLine().Lit(u"     ").Tok(LeftParenToken);
    E.IndentedParts(0, [this](TLzEmitter& P) {
      for (int32_t i = 0; i < ParameterItems->Count(); ++i) {
        TLzVisitedAbs* item = ParameterItems->GetItem(i);
        if (i > 0) P.Tok(ItemSeparator(item));
        P.Indented(AsNode(item));
      }
    });
    E.Tok(RightParenToken);
  } else {
    // An empty pair of parentheses stays written.
    E.Tok(LeftParenToken).Tok(RightParenToken);
  }
  if (IsFunction != 0) {
    E.NewLine().Tok(ReturnToken).BNode(ReturnType);
    if (OptionItems != nullptr) {
      for (int32_t i = 0; i < OptionItems->Count(); ++i) E.BItem(OptionItems->GetItem(i));
    }
  }
  if (auto* a = NodeCast<TLz_DummyNode>(AuthidNode)) {
    E.NewLine().Tok(SlotToken(a->Slot(7))).BTok(SlotToken(a->Slot(8)));
  }
  E.NewLine().Tok(IsToken);
  if (DeclarationItems != nullptr) {
    BodyParts(E, [this](TLzEmitter& D) { D.Stacked(DeclarationItems); });
  }
  E.NewLine().Tok(K(this, 1));
  if (StatementItems != nullptr) plsql::Body(E, Body);
  if (HandlerItems != nullptr) {
    E.NewLine().Tok(ExceptionToken);
    BodyParts(E, [this](TLzEmitter& H) { H.Stacked(HandlerItems); });
  }
  E.NewLine().Tok(K(this, 2)).BTok(EndLabelToken).Tok(SemicolonToken);
}

// The name is bound as a function (the name analysis keeps an object so
// typed); a procedure's name is typed a procedure again after.
int32_t TLzPlsql_SubProgram::Analyze(TCustomSqlStatement* Parent) {
  int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  if (Name != nullptr) {
    TypeLastWord(Name, dotFunction);
    Name->Analyze(this, this, kLocUnitName);
    if (IsFunction == 0) TypeLastWord(Name, dotProcedure);
  }
  AnalyzeNodes(ParameterItems, this);
  result = AnalyzeStatements(DeclarationItems, this, result);
  if (StatementItems != nullptr) result = SectionFor(Body, this, StatementItems)->Analyze(this);
  AnalyzeNodes(HandlerItems, this);
  return result;
}

TLzDbObjType TLzPlsql_SubProgram::DeclaredPlsqlName(WideStringView Name,
                                                   const TCustomSqlStatement* /*From*/) {
  if (ParameterItems != nullptr) {
    for (int32_t i = 0; i < ParameterItems->Count(); ++i) {
      TLz_Node* node = AsNode(ParameterItems->GetItem(i));
      auto* param = node != nullptr && node->NodeKind == nkPlsqlParameterDecl ? static_cast<TLzPlsql_ParameterDecl*>(node) : nullptr;
      if (param != nullptr && IsDeclaredName(param->NameToken, Name)) return dotProcedureParameter;
    }
  }
  return DeclaredAmong(DeclarationItems, Name);
}

int32_t TLzPlsql_SubProgram::ClearReferences() {
  Name = nullptr;
  ParameterItems = nullptr;
  AuthidNode = nullptr;
  DeclarationItems = nullptr;
  StatementItems = nullptr;
  HandlerItems = nullptr;
  EndLabelToken = nullptr;
  ForgetItems(Body);
  IsFunction = 0;
  IsToken = nullptr;
  ReturnType = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_SubProgram::MarkLineBreaks() {
  const TLzFmtOpt& o = *FmtOpt();
  if (ParameterItems != nullptr && ParameterItems->Count() > 0) {
    if (LeftParenToken != nullptr) {
      if (o.ParamLeftParenInNewLine != 0) BreakBefore(LeftParenToken, o.ParamLeftParenIndent);
      LeftParenToken->SetSpaceAfter(o.SpaceInsideParamParentheses != 0 ? 1 : 0);
    }
    BreakAtSeparators(ParameterItems, o.ParameterListOption(), o.ParameterLfComma);
    if (RightParenToken != nullptr) {
      if (o.ParamRightParenInNewLine != 0) {
        BreakBefore(RightParenToken, o.ParamRightParenIndent);
      } else {
        RightParenToken->RequestSpaceBefore(o.SpaceInsideParamParentheses != 0 ? 1 : 0);
      }
    }
  }
  if (IsFunction != 0) BreakBefore(ReturnToken);
  if (auto* a = NodeCast<TLz_DummyNode>(AuthidNode)) BreakBefore(SlotToken(a->Slot(7)));
  BreakBefore(IsToken);
  BreakBefore(K(this, 1));
  if (HandlerItems != nullptr) BreakBefore(ExceptionToken);
  BreakBefore(K(this, 2));
}

void TLzPlsql_SubProgram::LayoutChildren() {
  const TLzFmtOpt& o = *FmtOpt();
  if (TLz_Node* first = First(ParameterItems)) {
    LayoutItems(ParameterItems, this, false, 0,
                ListItemShift(o.ParameterListOption() != 0, o.ParameterLfComma));
    const int32_t col = TokenColumn(first->StartToken(), true);
    IndentItems(ParameterItems, o.ParameterInNewLine != 0, IndentSize(), col);
    AlignColumns();
  }
  if (IsFunction != 0 && ReturnType != nullptr) ReturnType->Layout(this, false, 0, 0, nullptr, 0);
  if (DeclarationItems != nullptr) {
    LayoutItems(DeclarationItems, this, true, 0, 0);
    IndentItems(DeclarationItems, true, IndentSize(), 0);
  }
  if (StatementItems != nullptr && Body != nullptr) {
    Body->Layout(this, true, o.BlockIndent, 0, nullptr, 0);
  }
  // Each handler starts a line of its own, as in a block: laid out on the
  // line of the one before, a handler ran on after its last statement.
  if (HandlerItems != nullptr) {
    LayoutItems(HandlerItems, this, true, 0, 0);
    IndentItems(HandlerItems, true, IndentSize(), 0);
  }
}

// Keyword: PROCEDURE or FUNCTION. On one line: the parameters after the
// parenthesis, RETURN and the options after the name.
void TLzPlsql_ProcedureSpecStmt::Compose(TLzEmitter& E) {
  if (MemberQualifierToken != nullptr) E.Tok(MemberQualifierToken).Blank();
  if (MemberToken != nullptr) E.Tok(MemberToken).Blank();
  E.Tok(K(this, 0)).BNode(Name).Tok(LeftParenToken);
  E.IndentedParts(0, [this](TLzEmitter& P) { P.Joined(ParameterItems); });
  E.Tok(RightParenToken);
  if (IsFunction != 0) {
    E.BTok(ReturnToken).BNode(ReturnType);
    if (OptionItems != nullptr) {
      for (int32_t i = 0; i < OptionItems->Count(); ++i) E.BItem(OptionItems->GetItem(i));
    }
  }
  E.Tok(SemicolonToken);
}

int32_t TLzPlsql_ProcedureSpecStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  TypeLastWord(Name, IsFunction != 0 ? dotFunction : dotProcedure);
  return result;
}

int32_t TLzPlsql_ProcedureSpecStmt::ClearReferences() {
  Name = nullptr;
  ParameterItems = nullptr;
  ReturnType = nullptr;
  IsFunction = 0;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_ProcedureSpecStmt::MarkLineBreaks() {
  if (IsFunction != 0) BreakBefore(ReturnToken);
  BreakAtSeparators(ParameterItems, FmtOpt()->ItemListOption(), FmtOpt()->ItemListLfComma);
}

void TLzPlsql_ProcedureSpecStmt::LayoutChildren() {
  if (ParameterItems == nullptr) return;
  LayoutItems(ParameterItems, this, false, 0, 0);
  IndentItems(ParameterItems, true, IndentSize(), 0);
}

// ---- packages --------------------------------------------------------------------------

void TLzPlsql_Package::SetName(TLz_Attr* AName) {
  Name = AName;
  TypeLastWord(AName, dotPackage);
}

// Keywords: PACKAGE, END, then BODY and BEGIN when there. The text starts
// with the blank after the CREATE part, also when there is none.
void TLzPlsql_Package::Compose(TLzEmitter& E) {
  E.Node(CreateNode).Blank().Tok(K(this, 0));
  if (IsBody != 0) E.BTok(BodyToken);
  E.BNode(Name);
  if (auto* a = NodeCast<TLz_DummyNode>(AuthidNode)) {
    E.NewLine().Tok(SlotToken(a->Slot(7))).BTok(SlotToken(a->Slot(8)));
  }
  E.NewLine().Tok(IsToken);
  if (Items != nullptr && Items->Count() > 0) {
    // One empty line between two items.
    E.Lit(LineBreak);
    E.Lit(IndentBlanks()).IndentedParts(0, [this](TLzEmitter& I) {
      for (int32_t i = 0; i < Items->Count(); ++i) {
        if (i > 0) I.NewLine().Lit(LineBreak);
        I.Item(Items->GetItem(i));
      }
    });
  }
  if (StatementItems != nullptr) {
    E.Lit(LineBreak);
    E.Tok(BeginToken);
    plsql::Body(E, Body);
  }
  if (HandlerItems != nullptr) {
    E.Lit(LineBreak);
    E.Tok(ExceptionToken);
    E.Lit(LineBreak);
    E.Lit(IndentBlanks()).IndentedParts(0, [this](TLzEmitter& H) { H.Stacked(HandlerItems); });
  }
  E.NewLine().Tok(EndKeywordToken).BTok(EndNameToken).Tok(SemicolonToken);
}

int32_t TLzPlsql_Package::Analyze(TCustomSqlStatement* Parent) {
  int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  SetName(Name);
  result = AnalyzeStatements(Items, this, result);
  if (StatementItems != nullptr) SectionFor(Body, this, StatementItems)->Analyze(this);
  AnalyzeNodes(HandlerItems, this);
  return result;
}

// The declarations of a package are names of its subprograms and of its
// initialisation part.
TLzDbObjType TLzPlsql_Package::DeclaredPlsqlName(WideStringView Name,
                                                const TCustomSqlStatement* /*From*/) {
  return DeclaredAmong(Items, Name);
}

int32_t TLzPlsql_Package::ClearReferences() {
  const int32_t result = TLzPlsql_Stmt::ClearReferences();
  Name = nullptr;
  IsToken = nullptr;
  AuthidNode = nullptr;
  Items = nullptr;
  IsBody = 0;
  StatementItems = nullptr;
  HandlerItems = nullptr;
  EndNameToken = nullptr;
  ForgetItems(Body);
  return result;
}

void TLzPlsql_Package::MarkLineBreaks() {
  if (auto* a = NodeCast<TLz_DummyNode>(AuthidNode)) BreakBefore(SlotToken(a->Slot(7)));
  BreakBefore(IsToken);
  if (HandlerItems != nullptr) BreakBefore(ExceptionToken);
  BreakBefore(BeginToken);
  BreakBefore(EndKeywordToken);
}

void TLzPlsql_Package::LayoutChildren() {
  LayoutItems(Items, this, true, IndentSize(), 0);
  if (StatementItems != nullptr && Body != nullptr) {
    Body->Layout(this, true, IndentSize(), 0, nullptr, 0);
  }
  LayoutItems(HandlerItems, this, true, IndentSize(), 0);
}

// ---- pragmas ---------------------------------------------------------------------------

// Keywords: PRAGMA; with arguments also "(" and ")", or "(", DEFAULT, the
// comma and ")". No blanks around the parentheses.
void TLzPlsql_PragmaDeclStmt::Compose(TLzEmitter& E) {
  // The pragma's name is also among its keywords, right after PRAGMA.
  E.Tok(K(this, 0)).BTok(PragmaNameToken);
  const int32_t words = KeywordCount(this);
  const int32_t first = words > 1 && K(this, 1) == PragmaNameToken ? 2 : 1;
  if (ArgumentItems != nullptr && words > first) {
    for (int32_t i = first; i + 1 < words; ++i) E.Tok(K(this, i));
    E.IndentedParts(0, [this](TLzEmitter& A) { A.Joined(ArgumentItems); });
    E.Tok(K(this, words - 1));
  } else {
    for (int32_t i = first; i < words; ++i) E.Tok(K(this, i));
  }
  E.Tok(SemicolonToken);
}

int32_t TLzPlsql_PragmaDeclStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  ArgumentsExpr = MakeCommaExprFromTokens(this, ArgumentItems);
  if (ArgumentsExpr != nullptr) ArgumentsExpr->Analyze(this, kPlsqlLocationValue, true, nullptr);
  return result;
}

int32_t TLzPlsql_PragmaDeclStmt::ClearReferences() {
  const int32_t result = TLzPlsql_Stmt::ClearReferences();
  ArgumentItems = nullptr;
  CutFirstOperand(ArgumentsExpr);
  return result;
}

// ---- triggers --------------------------------------------------------------------------

namespace {

// The event items: each word with OF and its columns, the OR before every
// item after the first.
void EventItemParts(TLzEmitter& E, TLz_List* Events) {
  if (Events == nullptr) return;
  for (int32_t i = 0; i < Events->Count(); ++i) {
    TLzVisitedAbs* item = Events->GetItem(i);
    if (i > 0) E.BTok(ItemSeparator(item));
    auto* event = NodeCast<TLz_DummyNode>(item);
    if (event == nullptr) continue;
    E.BTok(SlotToken(event->Slot(7))).BTok(SlotToken(event->Slot(8)));
    if (TLz_List* columns = event->List1()) E.Blank().Joined(columns);
  }
}

}  // namespace

// The timing, the event clause, REFERENCING, FOR EACH ROW and WHEN each on a
// line of their own, indented; the body from the first column.
void TLzPlsql_Trigger::Compose(TLzEmitter& E) {
  if (CreateNode != nullptr) E.Node(CreateNode).Blank();
  E.Tok(TriggerToken).BNode(Name);
  if (auto* timing = NodeCast<TLz_DummyNode>(TimingNode)) {
    E.NewLine().Lit(IndentBlanks());
    E.Tok(SlotToken(timing->Slot(7))).BTok(SlotToken(timing->Slot(8)));
  }
  if (auto* events = NodeCast<TLz_DummyNode>(EventNode)) {
    EventItemParts(E, events->List1());
    E.BTok(K(events, 0)).BTok(K(events, 1)).BNode(events->Node1);
    if (auto* ref = NodeCast<TLz_DummyNode>(events->Node2)) {
      E.NewLine().Lit(IndentBlanks()).Tok(SlotToken(ref->Slot(7)));
      if (TLz_List* items = ref->List1()) {
        for (int32_t i = 0; i < items->Count(); ++i) {
          auto* r = NodeCast<TLz_DummyNode>(items->GetItem(i));
          if (r == nullptr) continue;
          E.BTok(SlotToken(r->Slot(7))).BTok(SlotToken(r->Slot(8))).BItem(r->Slot(1));
        }
      }
    }
    if (auto* row = NodeCast<TLz_DummyNode>(events->Node3())) {
      E.NewLine().Lit(IndentBlanks()).Tok(SlotToken(row->Slot(7)));
      E.BTok(SlotToken(row->Slot(8))).BItem(row->Slot(3));
    }
  }
  if (auto* when = NodeCast<TLz_DummyNode>(WhenNode)) {
    E.NewLine().Lit(IndentBlanks()).Tok(SlotToken(when->Slot(7))).BTok(SlotToken(when->Slot(8)));
    E.Blank().Indented(when->Node1).BTok(SlotToken(when->Slot(3)));
  }
  if (BlockBody != nullptr) E.NewLine().Node(BlockBody);
  if (CallBody != nullptr) {
    E.NewLine().Node(CallBody);
    // The CALL's text ends with its ";", which its own walk leaves out.
    if (E.Walking()) E.Tok(CallBody->TerminatorToken);
  }
  E.Tok(SemicolonToken);
}

int32_t TLzPlsql_Trigger::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  if (Name != nullptr) Name->Analyze(this, Name, kLocTriggerName);
  auto* events = NodeCast<TLz_DummyNode>(EventNode);
  if (events != nullptr && events->IntValue1 == 1) {
    if (auto* table = NodeCast<TLz_Attr>(events->Node1)) {
      TableToken = table->GetLastToken();
      if (TableToken != nullptr) TableToken->MutableLinks().Location = kLocTriggerTable;
      table->Analyze(this, table, kLocTriggerTable);
    }
  }
  if (BlockBody != nullptr) BlockBody->Analyze(this);
  if (auto* when = NodeCast<TLz_DummyNode>(WhenNode))
    AnalyzeExpr(when->Node1, this, kPlsqlLocationValue);
  return result;
}

// The trigger keeps its references: nothing of it is parsed again.
int32_t TLzPlsql_Trigger::ClearReferences() { return 0; }

void TLzPlsql_Trigger::MarkLineBreaks() {
  const int32_t indent = IndentSize();
  if (auto* timing = NodeCast<TLz_DummyNode>(TimingNode))
    BreakBefore(SlotToken(timing->Slot(7)), indent);
  if (auto* events = NodeCast<TLz_DummyNode>(EventNode);
      events != nullptr && events->IntValue1 == 1) {
    if (auto* ref = NodeCast<TLz_DummyNode>(events->Node2))
      BreakBefore(SlotToken(ref->Slot(7)), indent);
    if (auto* row = NodeCast<TLz_DummyNode>(events->Node3()))
      BreakBefore(SlotToken(row->Slot(7)), indent);
  }
  if (auto* when = NodeCast<TLz_DummyNode>(WhenNode)) BreakBefore(SlotToken(when->Slot(7)), indent);
}

void TLzPlsql_Trigger::LayoutChildren() {
  if (auto* when = NodeCast<TLz_DummyNode>(WhenNode); when != nullptr && when->Node1 != nullptr) {
    when->Node1->Layout(this, false, 0, 0, SlotToken(when->Slot(7)), 0);
  }
  if (BlockBody != nullptr) BlockBody->Layout(this, true, 0, 0, nullptr, 0);
  if (CallBody != nullptr) CallBody->Layout(this, true, 0, 0, nullptr, 0);
}

// ---- object types ----------------------------------------------------------------------

void TLzPlsql_AttributeDatatype::Compose(TLzEmitter& E) { E.Tok(NameToken).BNode(DataTypeNode); }

WideString TLzPlsql_AttributeDatatype::GetPrettyText() {
  return TLzEmitter::TextOf(true, [this](TLzEmitter& E) { Compose(E); });
}

int32_t TLzPlsql_AttributeDatatype::Analyze(TCustomSqlStatement* Statement) {
  return TLzPlsql_Node::Analyze(Statement);
}
int32_t TLzPlsql_AttributeDatatype::ClearReferences() { return 0; }

// The attributes' types line up in one column.
void TLzPlsql_AttributeDatatype::AfterLayout() {
  TLz_Node* parent = GetLayoutParent();
  if (parent == nullptr || DataTypeNode == nullptr) return;
  if (TSourceToken* start = DataTypeNode->StartToken()) parent->AddToAlign(start);
}

// The modifiers (a holder each: the word, or NOT and the word), then the
// specification after a blank, also when there are no modifiers.
void TLzPlsql_ElementSpec::Compose(TLzEmitter& E) {
  if (ModifierItems != nullptr) {
    for (int32_t i = 0; i < ModifierItems->Count(); ++i) {
      auto* m = NodeCast<TLz_DummyNode>(ModifierItems->GetItem(i));
      if (m == nullptr) continue;
      if (i > 0) E.Blank();
      E.Tok(SlotToken(m->Slot(7))).BTok(SlotToken(m->Slot(8)));
    }
  }
  if (Spec != nullptr) E.Blank().Indented(Spec);
  if (MapOrderSpec != nullptr) E.Blank().Indented(MapOrderSpec);
}

WideString TLzPlsql_ElementSpec::GetPrettyText() {
  return TLzEmitter::TextOf(true, [this](TLzEmitter& E) { Compose(E); });
}

int32_t TLzPlsql_ElementSpec::Analyze(TCustomSqlStatement* Statement) {
  return TLzPlsql_Node::Analyze(Statement);
}
int32_t TLzPlsql_ElementSpec::ClearReferences() { return 0; }

void TLzPlsql_ElementSpec::LayoutChildren() {
  TLzPlsql_ProcedureSpecStmt* spec = Spec != nullptr ? Spec : MapOrderSpec;
  if (spec == nullptr) return;
  const int32_t col = TokenColumn(spec->StartToken(), true);
  spec->Layout(this, false, 0, col, nullptr, 0);
}

// The text starts with the blank after the CREATE part, also when there is
// none. The formatted text puts each parenthesis of the attribute list on
// a line of its own.
void TLzPlsql_CreateType::Compose(TLzEmitter& E, bool Pretty) {
  E.Node(CreateNode).Blank().Tok(TypeToken).BTok(BodyToken).BNode(Name);
  E.BTok(OidToken).BTok(OidValueToken).BTok(AuthidToken).BTok(AuthidValueToken).BTok(IsToken);
  if (ObjectToken != nullptr) {
    E.BTok(ObjectToken);
  } else if (UnderToken != nullptr) {
    E.BTok(UnderToken).BNode(Supertype);
  }
  if (ObjectToken != nullptr || Supertype != nullptr) {
    if (Pretty) {
      E.NewLine().Lit(IndentBlanks()).Tok(LeftParenToken);
      E.IndentedParts(0, [this](TLzEmitter& A) {
        A.Stacked(AttributeItems, true);
        if (ElementItems != nullptr) A.Tok(ListCommaToken).NewLine().Stacked(ElementItems, true);
      });
      E.NewLine().Lit(IndentBlanks()).Tok(RightParenToken);
    } else {
      E.Blank().Tok(LeftParenToken);
      E.IndentedParts(0, [this](TLzEmitter& A) { A.Stacked(AttributeItems, true); });
      if (ElementItems != nullptr) {
        E.Tok(ListCommaToken).NewLine();
        E.IndentedParts(0, [this](TLzEmitter& L) { L.Stacked(ElementItems, true); });
      }
      E.Tok(RightParenToken);
    }
  }
  if (MemberItems != nullptr) {
    BodyParts(E, [this](TLzEmitter& M) { M.Stacked(MemberItems); });
    E.NewLine().Tok(EndKeywordToken);
  }
  for (TLz_Node* modifier : {FinalNode, InstantiableNode}) {
    if (auto* m = NodeCast<TLz_DummyNode>(modifier)) {
      E.BTok(SlotToken(m->Slot(7))).BTok(SlotToken(m->Slot(8)));
    }
  }
  E.Tok(SemicolonToken);
}

WideString TLzPlsql_CreateType::GetPrettyText() {
  return TLzEmitter::TextOf(true, [this](TLzEmitter& E) { Compose(E, true); });
}

int32_t TLzPlsql_CreateType::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  AnalyzeStatements(MemberItems, this, 0);
  return result;
}

int32_t TLzPlsql_CreateType::ClearReferences() { return TLzPlsql_Stmt::ClearReferences(); }

void TLzPlsql_CreateType::MarkLineBreaks() {
  if (ObjectToken != nullptr || Supertype != nullptr) {
    BreakAtSeparators(AttributeItems, FmtOpt()->ItemListOption(), FmtOpt()->ItemListLfComma);
  }
  if (MemberItems != nullptr) BreakBefore(EndKeywordToken);
  for (TLz_Node* modifier : {FinalNode, InstantiableNode}) {
    if (auto* m = NodeCast<TLz_DummyNode>(modifier)) BreakBefore(SlotToken(m->Slot(7)));
  }
}

void TLzPlsql_CreateType::LayoutChildren() {
  if (ObjectToken != nullptr || Supertype != nullptr) {
    LayoutItems(AttributeItems, this, false, 0, 0);
    IndentItems(AttributeItems, true, IndentSize(), 0);
    if (ElementItems != nullptr) {
      LayoutItems(ElementItems, this, true, 0, 0);
      IndentItems(ElementItems, true, IndentSize(), 0);
    }
  }
  LayoutItems(MemberItems, this, true, IndentSize(), 0);
}

}  // namespace lz
