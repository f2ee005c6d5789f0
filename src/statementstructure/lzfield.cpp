// Fields and field lists: building from select items, texts under the list
// options, XML and walk.
#include <algorithm>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/layoutcontexts.h"
#include "nodes/nodeparts.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprparts.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/selectstatement.h"

namespace lz {

// TColumnParts holds its constraint list in a unique_ptr, whose deletion needs the complete
// TLzConstraintList. That type is complete in this unit, so the destructors are defined here.
TLzField::~TLzField() = default;
TLzField::TColumnParts::TColumnParts() = default;
TLzField::TColumnParts::~TColumnParts() = default;

// One empty set of parts serves all callers. It is built on the first call and handed out as
// const, so that no caller can write one field's parts into what others read.
const TLzField::TColumnParts& TLzField::NoColumnParts() {
  static const TColumnParts none;
  return none;
}

// The list is made on first use. To ask only how many constraints there are, use ConstraintCount,
// which reads through Column() and creates nothing.
TLzConstraintList* TLzField::GetConstraints() {
  std::unique_ptr<TLzConstraintList>& list = MutableColumn().Constraints;
  if (!list) list = std::make_unique<TLzConstraintList>(false);
  return list.get();
}

int32_t TLzField::ConstraintCount() const {
  return Column().Constraints ? Column().Constraints->Count() : 0;
}

void TLzField::SetAliasWithAs(bool WithAs) {
  if (AliasClause) AliasClause->SetWithAs(WithAs);
}

// A name set by a caller wins over the parsed nodes. Otherwise the kind decides: the column token
// of an attribute or else its last token, the whole text of an expression or subquery, or the name
// token of a column definition. A missing part gives an empty string.
WideString TLzField::GetFieldName() {
  if (!NameText().empty()) return NameText();
  switch (Kind()) {
    case kFieldName: {
      TLz_Attr* attr = Attr();
      if (attr == nullptr) return {};
      TSourceToken* t = attr->ColumnToken() ? attr->ColumnToken() : attr->GetLastToken();
      return t ? WideString(t->GetTokenText().View()) : WideString();
    }
    case kFieldExpression:
      if (TLz_Node* expression = Expression()) return expression->GetAsText();
      return {};
    case kFieldSubquery:
      return Subquery() ? Subquery()->GetAsText() : WideString();
    case kFieldColumnDef:
      return Column().ColumnNameToken ? WideString(Column().ColumnNameToken->GetTokenText().View())
                                      : WideString();
    default:
      return {};
  }
}

WideString TLzField::GetPrefix() {
  if (!PrefixText().empty()) return PrefixText();
  TLz_Attr* attr = Attr();
  return attr ? attr->GetQualifierText() : WideString();
}

// The dot is written only with a prefix: prefix t and name c give t.c, while an empty prefix gives
// just c.
WideString TLzField::GetFullName() {
  const WideString prefix = GetPrefix();
  return prefix.empty() ? GetFieldName() : prefix + u"." + GetFieldName();
}

WideString TLzField::GetAliasName() {
  // A single blank as AliasText means that the alias was taken away, so the parsed AliasClause is
  // hidden too. An empty AliasText means that nothing was set, and the clause is then asked.
  if (AliasText() == u" ") return {};
  if (!AliasText().empty()) return AliasText();
  return AliasClause ? AliasClause->GetAliasText() : WideString();
}

// What is measured is the last line of the text, because an alias would follow on that line.
// Subqueries count as 0 in both forms, as a field kind and as an expression of type Expr_subquery,
// so that they do not widen the column.
int32_t TLzField::GetExpressionTextLength() {
  if (Kind() == kFieldSubquery) return 0;
  TLz_Node* expression = Expression();
  if (expression == nullptr) {
    TLz_Attr* attr = Attr();
    return attr ? LastLineLength(attr->GetAsText()) : 0;
  }
  if (auto* e = NodeCast<TLzCustomExpression>(expression); e && e->OpType == Expr_subquery)
    return 0;
  return LastLineLength(expression->GetPrettyText());
}

// Name, computed part, data type, option word and constraints.
void TLzField::ComposeColumnDef(TLzEmitter& E) {
  if (E.IsPretty()) {
    // A column named by a word of the language (TYPE, BODY) is still a name.
    WideString name = NameTextWithComments(Column().ColumnNameToken);
    // ExpressionWidth comes from TLzFieldList::GetPrettyText, which must have set it before the
    // fields are printed. Zero means no padding, and the name then stands as it is.
    if (FmtOpt()->ItemListOption() == 0 && ExpressionWidth > 0)
      name = PadText(ExpressionWidth, name, FmtOpt()->AlignListItems == 0);
    E.Lit(name);
  } else {
    E.Tok(Column().ColumnNameToken);
  }
  if (Column().ComputedExpression) {
    E.BTok(Column().ComputedKeywordToken);
    if (E.IsPretty()) {
      E.Blank().Lit(Column().ComputedExpression->GetAsText());
    } else {
      E.BNode(Column().ComputedExpression);
    }
    // The tokens after the computed expression depend on each other: the second and third are
    // looked at only if the first is there, and the third only if the second is.
    if (Column().ComputedTokens[0]) {
      E.BTok(Column().ComputedTokens[0]);
      if (Column().ComputedTokens[1])
        E.BTok(Column().ComputedTokens[1]).BTok(Column().ComputedTokens[2]);
    }
  }
  E.BNode(Column().DataType).BTok(Column().ColumnOptionToken);
  for (int32_t i = 0; i < ConstraintCount(); ++i) {
    if (E.Walking()) {
      E.Node(Column().Constraints->GetItem(i));
    } else {
      E.Blank().Node(Column().Constraints->GetItem(i));
    }
  }
}

// Text set by callers goes first: a replacement text stands for the whole field, alias included,
// and NameText stands for the parsed name or expression. The alias clause is still added after
// NameText, trimmed and with one blank before it.
WideString TLzField::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  TLzEmitter e(TLzEmitter::Plain);
  if (Kind() == kFieldColumnDef) {
    ComposeColumnDef(e);
    return e.Text;
  }
  if (NameText().empty()) {
    if (Column().AssignAliasToken)
      e.Tok(Column().AssignAliasToken).Blank().Tok(Column().AssignOperatorToken).Blank();
    if (Kind() == kFieldName) e.Node(Attr());
    if (Kind() == kFieldExpression) e.Node(Expression());
    if (Kind() == kFieldSubquery) e.Indented(Subquery());
  } else {
    // A NameText of blanks only is written without the prefix, so prefix t gives t.c for the name
    // c but no stray "t." for a blank name.
    if (!PrefixText().empty() && !TrimText(NameText()).empty()) e.Lit(PrefixText()).Lit(u".");
    e.Lit(NameText());
  }
  if (AliasClause) e.Blank().Lit(TrimText(AliasClause->GetAsText()));
  return e.Text;
}

WideString TLzField::GetPrettyText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  TLzEmitter e(TLzEmitter::Pretty);
  if (Column().AssignAliasToken)
    e.Tok(Column().AssignAliasToken).Blank().Tok(Column().AssignOperatorToken).Blank();
  switch (Kind()) {
    case kFieldName:
      e.Indented(Attr());
      break;
    case kFieldExpression:
      e.Indented(Expression());
      break;
    case kFieldSubquery:
      e.Indented(Subquery());
      break;
    case kFieldColumnDef:
      ComposeColumnDef(e);
      break;
    default:
      break;
  }
  if (AliasClause) {
    // The text is padded to AliasColumn so that the aliases of the list start in one column. A
    // subquery is not padded and its alias follows after one blank.
    if (FmtOpt()->AlignAliasInSelectList() && Kind() != kFieldSubquery)
      e.Text = PadText(AliasColumn, e.Text, true);
    e.Blank().Node(AliasClause);
  }
  return e.Text;
}

WideString TLzField::GetAsXml() {
  WideString xml = u"<field><fieldname>";
  TLz_Node* body = nullptr;
  if (Kind() == kFieldSubquery) {
    body = Subquery();
  } else if (TLz_Node* expression = Expression()) {
    body = expression;
  } else {
    body = Attr();
  }
  if (body) AppendOnNewLine(xml, body->GetAsXml());
  AppendOnNewLine(xml, u"</fieldname>");
  if (AliasClause) AppendOnNewLine(xml, AliasClause->GetAsXml());
  AppendOnNewLine(xml, u"</field>");
  return xml;
}

void TLzField::Iterate(TLzVisitorAbs* Visitor) {
  // A field built in code may have no SourceNode and then has nothing to walk. A column definition
  // is let through, since its parts are walked from Column() and not from the node.
  if (SourceNode == nullptr && Kind() != kFieldColumnDef) return;
  WalkFrame(Visitor, [&] {
    if (Kind() != kFieldColumnDef) {
      // A field of one expression that only wraps its operand, nearly every
      // field without an alias, is walked as a wrapper of that wrapper.
      TLz_Node* value = SourceNode;
      if (auto* target = NodeCast<TLz_ResTarget>(SourceNode)) {
        // A target with an alias clears value, which rules out the shortcut: it passes on the
        // operand alone, and the alias would not be visited.
        value = target->AliasClause == nullptr ? target->Value : nullptr;
      }
      if (auto* e = NodeCast<TLzCustomExpression>(value)) {
        if (TLz_Node* operand = e->WrappedOperand()) {
          // The visitor receives the field, the wrapping expression and the operand in one call.
          // The return leaves the lambda, so the PreVisit and PostVisit below do not run for this
          // field.
          Visitor->VisitWrapperOfWrapper(this, e, operand);
          return;
        }
      }
    }
    Visitor->PreVisit(this);
    if (Kind() == kFieldColumnDef) {
      TLzEmitter e(TLzEmitter::Walk, Visitor);
      ComposeColumnDef(e);
    } else if (auto* target = NodeCast<TLz_ResTarget>(SourceNode)) {
      if (target->Value) target->Value->Iterate(Visitor);
      if (target->AliasClause) target->AliasClause->Iterate(Visitor);
    } else {
      // SourceNode cannot be null here: the test at the top lets only a column definition pass
      // without one, and that kind took the first branch.
      SourceNode->Iterate(Visitor);
    }
    Visitor->PostVisit(this);
  });
}

// ---- field list -------------------------------------------------------------------------------

// The items are fields by their type: no run-time type check.
TLzField* TLzFieldList::GetField(int32_t Index) const { return FItems.Get(Index); }

namespace {

// The separator before a field: its own token, else "," (fields built in
// code have none).
WideString SeparatorText(TLzField* Field, bool Pretty) {
  if (Field->SeparatorToken() == nullptr) return u",";
  return Pretty ? Field->SeparatorToken()->GetTextWithComments()
                : WideString(Field->SeparatorToken()->GetTokenText().View());
}

}  // namespace

WideString TLzFieldList::GetAsText() {
  WideString text;
  for (int32_t i = 0; i < Count(); ++i) {
    if (i > 0) text += SeparatorText(GetField(i), false);
    text += GetField(i)->GetAsText();
  }
  if (TrailingToken) text += TrailingToken->GetTokenText().View();
  return text;
}

WideString TLzFieldList::GetPrettyText() {
  const uint8_t listOption =
      ParentLocation == 70 ? FmtOpt()->ValuesListOption() : FmtOpt()->ItemListOption();
  const uint8_t lfComma = FmtOpt()->ItemListLfComma;
  if (listOption == 0 && Count() > 0) {
    // With the comma at the start of a line, later fields begin 1 or 2 characters further right.
    // For names of 4 and 7 characters and a shift of 2, width is the larger of 4 and 9. The first
    // field is padded to 9 and the other to 7, and both columns end at 9.
    const int32_t shift = lfComma == 1 ? 1 : (lfComma == 2 ? 2 : 0);
    int32_t width = LastLineLength(GetField(0)->GetFieldName());
    for (int32_t i = 1; i < Count(); ++i)
      width = std::max(width, LastLineLength(GetField(i)->GetFieldName()) + shift);
    GetField(0)->ExpressionWidth = width;
    for (int32_t i = 1; i < Count(); ++i) GetField(i)->ExpressionWidth = width - shift;
  } else {
    // The width stays on the field between calls, so it is reset here. Otherwise a list printed
    // earlier under option 0 would still pad its names after the option had changed.
    for (int32_t i = 0; i < Count(); ++i) GetField(i)->ExpressionWidth = 0;
  }
  WideString text;
  TLastLine line;
  for (int32_t i = 0; i < Count(); ++i) {
    TLzField* field = GetField(i);
    const WideString fieldText = field->GetPrettyText();
    AppendHanging(text, fieldText, line);
    if (i + 1 == Count()) break;
    // A separator belongs to the field after it, so the text between two fields is asked of the
    // next one. The loop has already ended at the last field, which has none after it.
    const WideString sep = SeparatorText(GetField(i + 1), true);
    if (listOption == 1) {
      text += sep;
      // Under option 1 the fields run on in one line, which is broken after a subquery or after a
      // field whose last line is longer than 40 characters: 40 stays, 41 breaks.
      if (field->Kind() == kFieldSubquery || LastLineLength(fieldText) > 40) {
        EnsureLineBreakInPlace(text);
      }
    } else if (!AppendListSeparator(text, sep, listOption, lfComma)) {
      text += sep;
    }
  }
  if (TrailingToken) text += TrailingToken->GetTextWithComments();
  return text;
}

WideString TLzFieldList::GetAsXml() {
  WideString xml = u"<fieldlist>";
  for (int32_t i = 0; i < Count(); ++i) AppendOnNewLine(xml, GetField(i)->GetAsXml());
  AppendOnNewLine(xml, u"</fieldlist>");
  return xml;
}

void TLzFieldList::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t i = 0; i < Count(); ++i) {
      GetField(i)->Iterate(Visitor);
      if (i + 1 < Count()) {
        TLzField* next = GetField(i + 1);
        // The walk visits real tokens only: the next field's separator or else its alternative
        // one. Where the text methods would fill in a comma for a field without a token, nothing
        // is visited.
        TSourceToken* sep =
            next->SeparatorToken() ? next->SeparatorToken() : next->GetAltSeparatorToken();
        if (sep) sep->Iterate(Visitor);
      }
    }
    if (TrailingToken) TrailingToken->Iterate(Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
// Flags as LayoutFlagsOf gives them: a list's options test several flags of
// one node, which is searched for once.
bool HasFlag(const TLzLayoutFlags* Flags, size_t Flag) {
  return Flags != nullptr && (*Flags)[Flag];
}
}  // namespace

void TLzField::LayoutChildren() {
  switch (Kind()) {
    case kFieldName:
      if (TLz_Attr* attr = Attr()) attr->Layout(this, false, 0, 0, nullptr, 0);
      break;
    case kFieldExpression:
      // The layout driver lays out a field of a constant itself, as a leaf,
      // in the same way (format/layout.cpp, LayOutLeaf): keep the two alike.
      if (TLz_Node* expression = Expression())
        expression->Layout(this, false, 0, 0, StartToken(), 0);
      break;
    case kFieldSubquery:
      if (Subquery()) Subquery()->Layout(this, false, 0, 0, StartToken(), 0);
      break;
    case kFieldColumnDef:
      if (Column().ComputedExpression)
        Column().ComputedExpression->Layout(this, false, 0, 0, Column().ComputedKeywordToken, 0);
      if (Column().DataType) Column().DataType->Layout(this, false, 0, 0, nullptr, 0);
      // The count is tested first because the constraint list may not exist. A count above zero
      // proves that the pointer is set.
      if (ConstraintCount() > 0) Column().Constraints->Layout(this, false, 0, 0, nullptr, 0);
      break;
    default:
      break;
  }
}

void TLzField::AfterLayout() {
  // Only an alias or a column's data type is lined up: a field with
  // neither asks its layout nothing. The layout driver skips the call for a
  // field of a name or a constant without an alias (format/layout.cpp,
  // LayOutLeaf): keep the two alike.
  const bool alias = FmtOpt()->AlignAliasInSelectList() && AliasClause;
  const bool dataType = Kind() == kFieldColumnDef && Column().DataType;
  if (!alias && !dataType) return;
  // Under option 1 several fields share a line, so there is no common column for their aliases or
  // types to line up in.
  if (GetListOption() == 1) return;
  TLz_Node* parent = GetLayoutParent();
  if (parent == nullptr) return;
  if (alias) {
    // The token is only handed to the layout parent here. Lining up waits until the tokens of the
    // fields have been gathered, because the column depends on the widest of them.
    if (TSourceToken* t = AliasClause->StartToken()) parent->AddToAlign(t);
  }
  if (dataType) {
    if (TSourceToken* t = Column().DataType->StartToken()) parent->AddToAlign(t);
  }
}

uint8_t TLzField::GetListOption() {
  return HasFlag(LayoutFlagsOf(this), 2) ? FmtOpt()->SelectColumnListOption()
                                         : TLz_Node::GetListOption();
}

void TLzFieldList::MarkLineBreaks() {
  // Asked once: each answer looks the list's layout flags up, and marking
  // separators changes none of them.
  const uint8_t listOption = GetListOption();
  const uint8_t lfComma = GetLfComma();
  // The loop starts at 1 because a separator stands before its field and the first field has none
  // to mark.
  for (int32_t i = 1; i < Count(); ++i)
    SetSeparatorLineBreak(GetField(i)->SeparatorToken(), listOption, lfComma, 0);
}

void TLzFieldList::AlignColumns() {
  const int32_t count = FAlignTokens.Count();
  if (count > 0) {
    // FormatIfMade is asked so that a list without a format does not get one just for this test.
    // With no other tokens waiting, the fields' tokens are lined up directly in the else branch.
    const TLzNodeFormat* format = FormatIfMade();
    if (format != nullptr && format->AlignTokens != nullptr && format->AlignTokens->Count() > 0) {
      // Tokens given the list by another way line up with the fields': one
      // list for all (the order is no matter, as every column is measured
      // before any token moves).
      for (int32_t i = 0; i < count; ++i) GetAlignTokens()->Add(FAlignTokens[i]);
    } else {
      AlignTokenColumns(FAlignTokens.Data(), count);
    }
    // The tokens are dropped once they have been lined up or passed on, so that a second layout
    // does not line up the same ones again. The base call then handles the joined list.
    FAlignTokens.Clear();
  }
  TLz_Node::AlignColumns();
}

void TLzFieldList::LayoutChildren() {
  const bool wrapped = GetListOption() == 1;
  const int32_t itemShift = wrapped ? 0 : ListItemShift(false, GetLfComma());
  for (int32_t i = 0; i < Count(); ++i) {
    TLzField* field = GetField(i);
    int32_t shift = 0;
    // In a wrapped list a field's shift is the column where its first token stands, read inside
    // the loop after the fields before it have been laid out. Otherwise every field after the
    // first takes the same itemShift, which allows for a leading comma.
    if (i > 0) shift = wrapped ? TokenColumn(field->StartToken(), false) : itemShift;
    field->Layout(this, false, 0, shift, nullptr, 0);
  }
}

// The first flag that is set decides, so the order of the tests matters if a list carries more
// than one. A list with none of them takes the option of TLz_Node.
uint8_t TLzFieldList::GetListOption() {
  const TLzLayoutFlags* flags = LayoutFlagsOf(this);
  if (HasFlag(flags, 2)) return FmtOpt()->SelectColumnListOption();
  if (HasFlag(flags, 69)) return FmtOpt()->InsertColumnListOption();
  if (HasFlag(flags, 70)) return FmtOpt()->ValuesListOption();
  if (HasFlag(flags, 73)) return FmtOpt()->AssignmentListOption();
  return TLz_Node::GetListOption();
}

uint8_t TLzFieldList::GetLfComma() {
  return HasFlag(LayoutFlagsOf(this), 2) ? FmtOpt()->ColumnListLfComma : TLz_Node::GetLfComma();
}

// ---- building ------------------------------------------------------------------------------

namespace {

// Name, subquery or expression. In place: taken for every field.
[[gnu::always_inline]] inline void TakeItem(TCustomSqlStatement* Statement, TLz_Node* Node,
                                            TLzField* Field) {
  auto* e = NodeCast<TLzCustomExpression>(Node);
  // A name wrapped in an expression is unwrapped, so that it becomes the same kFieldName as a bare
  // attribute and is analyzed at the same location. This test must come before the general
  // expression case at the end, which would take it too.
  if (e && e->OpType == Expr_Attr && NodeCast<TLz_Attr>(e->LeftOperand)) {
    Field->SetKind(kFieldName);
    auto* attr = static_cast<TLz_Attr*>(e->LeftOperand);
    Field->SetAttr(attr);
    attr->Analyze(Statement, Field, 22);
  } else if (auto* attr = NodeCast<TLz_Attr>(Node)) {
    Field->SetKind(kFieldName);
    Field->SetAttr(attr);
    attr->Analyze(Statement, Field, 22);
  } else if (auto* query = e && e->OpType == Expr_subquery
                               ? NodeCast<TSelectSqlStatement>(e->LeftOperand)
                               : nullptr) {
    // The grammar's expression builder made the query's statement.
    Field->SetKind(kFieldSubquery);
    Field->SetSubquery(query);
    // The location, the parent and the column events are set before Analyze, so that the nested
    // query is already tied to its field and its outer statement while it is analyzed.
    query->ParentLocation = 20;
    query->SetParentNode(Field);
    query->InheritColumnEvents(Statement);
    query->Analyze(Statement);
  } else if (e && e->OpType == Expr_subquery && e->LeftOperand &&
             e->LeftOperand->NodeKind == nkSelectStmt) {
    Field->SetKind(kFieldSubquery);
    // Here the subquery is still a raw select node, so NewNestedSelect makes the statement, with
    // the same location 20 as in the branch above.
    Field->SetSubquery(NewNestedSelect(Statement, e->LeftOperand, Field, 20));
  } else {
    Field->SetKind(kFieldExpression);
    // Whatever is left is kept as an expression, but only a real expression node is analyzed. A
    // node of another class is stored as it is.
    Field->SetExpression(Node);
    if (e) e->AnalyzeTopLevel(Statement, 23);
  }
}

// For a qualified name such as t.c this gives the token c, going through the wrapping expression
// by recursion. A constant gives its own token, so a quoted alias before an equals sign is found
// as well. A null node gives null.
TSourceToken* LastNameToken(TLz_Node* Node) {
  if (auto* a = NodeCast<TLz_Attr>(Node)) return a->GetLastToken();
  if (auto* e = NodeCast<TLzCustomExpression>(Node)) {
    if (e->OpType == Expr_Attr) return LastNameToken(e->LeftOperand);
    if (e->OpType == Expr_Const) return e->OperatorToken() ? e->OperatorToken() : Node->EndToken();
  }
  return Node ? Node->EndToken() : nullptr;
}

}  // namespace

namespace {

// BuildFieldFromSelectItem's body, in place in FieldFromItem, which every
// column of an INSERT's list and every value of its VALUES takes.
[[gnu::always_inline]] inline void BuildField(TCustomSqlStatement* Statement, TLz_Node* Node,
                                              TLzField* Field) {
  // A node of any other kind leaves the field untouched: its kind, its vendor and its contents
  // stay as they were created.
  if (Node->NodeKind != nkExpression && Node->NodeKind != nkSelectStmt) return;
  Field->DbVendor = Statement->DbVendor;
  if (Node->NodeKind == nkSelectStmt) {
    Field->SetKind(kFieldSubquery);
    Field->SetSubquery(NewNestedSelect(Statement, Node, Field, 20));
    return;
  }
  auto* e = NodeCast<TLzCustomExpression>(Node);
  // In a SQL Server SELECT, total = a + b names the column total, so the left side becomes the
  // alias and the right side the field's value. For @v = a the left side is a variable, and the
  // assignment is then taken whole as an expression. Other statement types are excluded because
  // there the equals sign really assigns.
  if (e && Statement->DbVendor == DbVMssql && Statement->SqlStatementType == sstSelect &&
      e->OpType == Expr_Assign) {
    TSourceToken* alias = LastNameToken(e->LeftOperand);
    if (alias && alias->TokenType != ttSqlVar) {
      alias->DbObjType = dotFieldAlias;
      alias->MutableLinks().Location = 21;
      Field->MutableColumn().AssignAliasToken = alias;
      Field->MutableColumn().AssignOperatorToken = e->OperatorToken();
      // The value is taken before the alias is linked, so that LinkFieldToken gets a field whose
      // kind and content are already set.
      TakeItem(Statement, e->RightOperand(), Field);
      LinkFieldToken(Statement, Field, alias, nullptr, false);
      return;
    }
  }
  TakeItem(Statement, Node, Field);
}

}  // namespace

[[gnu::hot]] void BuildFieldFromSelectItem(TCustomSqlStatement* Statement, TLz_Node* Node,
                                           TLzField* Field) {
  if (Statement == nullptr || Node == nullptr || Field == nullptr) return;
  BuildField(Statement, Node, Field);
}

// Here rather than with the other DML readers: the field's build is in
// place in it.
[[gnu::hot]] TLzField* dml::FieldFromItem(TCustomSqlStatement* S, TLz_Node* Item,
                                          bool FireEvent) {
  // A null Item still gives a field, empty but returned, and the event is fired for it when asked
  // for. A target without a value likewise gets its separator and alias but no kind.
  auto* field = S->NewModelObject<TLzField>();
  TLz_Node* value = Item;
  if (Item != nullptr) {
    field->SourceNode = Item;
    field->SetSeparatorToken(Item->SeparatorToken());
    if (auto* target = NodeCast<TLz_ResTarget>(Item)) {
      value = target->Value;
      if (target->AliasFlag()) {
        // The clause must be stored before SetAliasWithAs, which does nothing while AliasClause is
        // null.
        field->AliasClause = NodeCast<TLz_AliasClause>(target->AliasClause);
        field->SetAliasWithAs(true);
      }
    }
    if (value != nullptr) BuildField(S, value, field);
  }
  if (FireEvent) {
    // The event comes last, so a handler sees the field with its value, separator and alias in
    // place.
    if (const auto& fire = S->Events().OnStatementField) fire(S, S, field);
  }
  return field;
}

// ---- column definitions of a table definition ---------------------------------------------

namespace {

// Whether Word starts Text, told apart as SameTextInvariant does.
bool StartsWord(WideStringView Word, WideStringView Text) {
  // The test runs from the word to the text: "nu" starts "null", but "number" is longer than
  // "null" and fails on its size alone. The size test also keeps substr from comparing a shorter
  // piece.
  return Word.size() <= Text.size() && SameTextInvariant(Word, Text.substr(0, Word.size()));
}

// Whether Type's plain text may read "null" or "default". A type name's
// text starts with its first word as written, so unless that word starts
// one of them it cannot: a table of many columns then builds no column's
// type text. A node of another class, a text set by a caller or a first
// part that is a node may read anything.
bool MayReadAsNoType(TLz_Node* Type) {
  auto* name = NodeCast<TLz_TypeName>(Type);
  if (name == nullptr || !name->GetReplacementText().empty()) return true;
  TSourceToken* first = nullptr;
  switch (name->TypeCode) {
    case kTypeCodeEnum:
    case kTypeCodeSet:
      first = name->TypeWord1;
      break;
    case kTypeCodeInterval:
    case kTypeCodeInterval2:
      first = name->IntervalWord1;
      break;
    case kTypeCodePercentType:
    case kTypeCodePercentRowType:
    case kTypeCodeDottedName:
      return true;
    default:
      first = name->LeadWord1 != nullptr   ? name->LeadWord1
              : name->LeadWord2 != nullptr ? name->LeadWord2
                                           : name->TypeWord1;
      break;
  }
  if (first == nullptr) return true;
  const WideStringView word = first->GetTokenText().View();
  // CheckDataType trims the text before it compares, so a first word that is empty or begins with
  // a blank proves nothing here. The answer must then be true, which leads to the full text being
  // built.
  if (word.empty() || word.front() <= u' ') return true;
  return StartsWord(word, u"null") || StartsWord(word, u"default");
}

// The data types that are not data types, reported and kept as written.
void CheckDataType(TCustomSqlStatement* Statement, TLzColumnDef* Definition) {
  TLz_Node* type = Definition->DataType;
  if (type == nullptr) {
    TSourceToken* name = Definition->ColumnNameToken;
    // A missing type is reported for Oracle alone, at the place of the column's name. For other
    // vendors, and for a column without a name token, it passes silently.
    if (Statement->DbVendor == DbVOracle && name != nullptr) {
      Statement->HandleParserError(4, u"no datatype found", u"no datatype found", name->LineNo,
                                   name->ColumnNo);
    }
    return;
  }
  if (!MayReadAsNoType(type)) return;
  // The string must outlive text, which is only a view into it that is narrowed from both ends.
  const WideString written = type->GetAsText();
  WideStringView text(written);
  while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
  // The whole trimmed text must match, so a longer type that merely begins with one of the words
  // passes. The message uses the lower-case word whatever the case in the source, and the position
  // is -1 when the type has no start token.
  const char16_t* word = SameTextInvariant(text, u"null")      ? u"null"
                         : SameTextInvariant(text, u"default") ? u"default"
                                                               : nullptr;
  if (word == nullptr) return;
  const TSourceToken* first = type->StartToken();
  Statement->HandleParserError(4, WideString(word) + u" is not a valid datatype", word,
                               first ? first->LineNo : -1, first ? first->ColumnNo : -1);
}

// The field is not in the table's list yet. The caller fills in the remaining parts and then calls
// FileColumnField, which links it, reports it and adds it.
TLzField* NewColumnField(TCustomSqlStatement* Statement, TLzTable* Table, TSourceToken* NameToken) {
  auto* field = new TLzField(Table);
  field->DbVendor = Statement->DbVendor;
  field->SetKind(kFieldColumnDef);
  field->MutableColumn().ColumnNameToken = NameToken;
  if (NameToken != nullptr) NameToken->DbObjType = dotField;
  return field;
}

// Files the column under the table's name and lists it. The column's one
// OnField comes here, after the filing, so that a handler sees the link;
// it comes even for a name the linking passes over.
void FileColumnField(TCustomSqlStatement* Statement, TLzTable* Table, TLzField* Field) {
  TSourceToken* tableName = Table->NameAttr ? Table->NameAttr->GetLastToken() : nullptr;
  LinkFieldToken(Statement, Field, Field->Column().ColumnNameToken, tableName, true, false);
  // The handler is looked up on the top-level statement, but it is told the statement that holds
  // the definition. The field joins the table's list after the call, so a handler that reads the
  // list does not find this column there.
  TCustomSqlStatement* top = Statement->GetTopLevelStatement();
  if (top->Events().OnField)
    top->Events().OnField(Field, Field->Column().ColumnNameToken, Statement);
  Table->GetColumnDefinitions()->Add(Field);
}

}  // namespace

TLzField* AddColumnDefinitionField(TCustomSqlStatement* Statement, TLzTable* Table,
                                   TLzColumnDef* Definition) {
  if (Statement == nullptr || Table == nullptr || Definition == nullptr) return nullptr;
  TLzField* field = NewColumnField(Statement, Table, Definition->ColumnNameToken);
  field->MutableColumn().ColumnOptionToken = Definition->ColumnOptionToken;
  // The check only reports: the type is stored on the next line even if it was found not to be
  // one, so the column's text stays complete.
  CheckDataType(Statement, Definition);
  field->MutableColumn().DataType = Definition->DataType;
  if (TLz_List* constraints = Definition->Constraints) {
    for (int32_t i = 0; i < constraints->Count(); ++i) {
      auto* constraint = NodeCast<TLzConstraint>(constraints->GetItem(i));
      // Entries that are not constraints are skipped. Since GetConstraints is called only for a
      // real one, a column without constraints gets no list. Each constraint is analyzed against
      // the table before it is added.
      if (constraint == nullptr) continue;
      constraint->Analyze(Table, Statement, 19);
      field->GetConstraints()->Add(constraint);
    }
  }
  field->SourceNode = Definition;
  field->SetSeparatorToken(Definition->SeparatorToken());
  if (Definition->ComputedExpression != nullptr) {
    field->MutableColumn().ComputedExpression = Definition->ComputedExpression;
    if (auto* e = NodeCast<TLzCustomExpression>(Definition->ComputedExpression))
      e->Analyze(Statement, 62, true, nullptr);
    field->MutableColumn().ComputedKeywordToken = Definition->ComputedKeywordToken;
    // All the computed tokens are copied, null ones included, so the field's array must be at
    // least as long as the definition's.
    std::copy(std::begin(Definition->ComputedTokens), std::end(Definition->ComputedTokens),
              std::begin(field->MutableColumn().ComputedTokens));
  }
  // Filing comes last because it fires OnField: the handler then finds the type, the constraints
  // and the computed part already set.
  FileColumnField(Statement, Table, field);
  return field;
}

// This serves a column known by its name alone. The separator is read from the token, as there is
// no definition node, and SourceNode is not set. Iterate still walks the field because its kind is
// kFieldColumnDef.
TLzField* AddColumnNameField(TCustomSqlStatement* Statement, TLzTable* Table,
                             TSourceToken* NameToken) {
  if (Statement == nullptr || Table == nullptr || NameToken == nullptr) return nullptr;
  TLzField* field = NewColumnField(Statement, Table, NameToken);
  field->SetSeparatorToken(NameToken->Extra().SeparatorToken);
  FileColumnField(Statement, Table, field);
  return field;
}

}  // namespace lz
