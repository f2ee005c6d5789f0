/*
 * Turns the parse nodes of the SQL Server statements DECLARE, SET, FETCH, OPEN, CLOSE, DEALLOCATE,
 * EXECUTE AS and REVERT into statement objects and writes them out again. Where a statement keeps
 * fields, AnalyzeRoot copies them from its node, or returns -1 for a node of another type, and
 * ClearAnalysis resets them. Compose then reads those fields, so the analysis has to come first.
 * One Compose serves both text and tree walks: the emitter either collects text or passes the
 * tokens to a visitor. Most fields point into the parse tree, but an analysed cursor query belongs
 * to its statement and is freed by it.
 */
#include "parse/mssql/mssqldecl.h"

#include <algorithm>
#include <utility>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "platform/widestr.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/selectstatement.h"

namespace lz {

namespace {

// Where the names of a table variable's columns and of its constraints
// stand, for the name analyses.
constexpr uint8_t kTableVarColumnLocation = 39;
constexpr uint8_t kTableVarConstraintLocation = 64;
// Where a SET's value stands.
constexpr uint8_t kSetValueLocation = 46;

// Uses the comparison PrintOrder sorts by, so both agree on which names are equal. Neither token
// may be null.
bool SameName(const TSourceToken* A, const TSourceToken* B) {
  return CompareWideText(A->GetTokenText().View(), B->GetTokenText().View()) == 0;
}

}  // namespace

// ---- one declared variable --------------------------------------------------------------

_TMssql_declare_var::_TMssql_declare_var(TLzComponent* AOwner) : _TMssqlElement(AOwner) {
  NodeKind = nkMssqlDeclareVar;
}

_TMssql_declare_var::~_TMssql_declare_var() = default;

int32_t _TMssql_declare_var::ClearReferences() {
  // Puts the variable back to a nameless scalar without a type. The fields and lists that Analyze
  // made are not touched here; Analyze empties them itself when it runs again.
  _TMssqlElement::ClearReferences();
  VarName = nullptr;
  DataType = nullptr;
  VarKind = kMssqlScalarVar;
  return 0;
}

TSourceToken* _TMssql_declare_var::AlignedToken() {
  // AS is tested first, so a table variable written with AS still has a token to align. Without AS
  // the first token of the type is taken; a table variable or a variable without a type then gives
  // none.
  if (AsKeyword != nullptr) return AsKeyword;
  if (VarKind == kMssqlTableVar || DataType == nullptr) return nullptr;
  return DataType->StartToken();
}

int32_t _TMssql_declare_var::Analyze(TCustomSqlStatement* Statement) {
  // Fills the column and constraint lists that Compose writes for a table variable; for the other
  // kinds it clears old results and stops. Each column name is linked to the variable's name as a
  // field of a table.
  SetOwnstmt(Statement);
  // A DECLARE analysed again makes its fields anew: none may stay twice.
  if (ColumnFields) ColumnFields->Clear();
  if (TableConstraints) TableConstraints->Clear();
  // This vector owns the fields ColumnFields points to, so it is emptied after that list.
  FMadeFields.clear();
  if (VarKind != kMssqlTableVar) return 0;
  // Both lists are made with false because they hold borrowed items: the fields belong to
  // FMadeFields and the constraints to the parse tree.
  if (!ColumnFields) ColumnFields = std::make_unique<TLzFieldList>(false);
  if (!TableConstraints) TableConstraints = std::make_unique<TLzConstraintList>(false);
  if (VarName != nullptr) {
    VarName->DbObjType = dotTableVar;
    VarName->MutableLinks().Location = kTableVarColumnLocation;
    // The variable is registered as a table before any column is linked to it.
    Statement->AddTableToken(this, VarName, false);
  }
  if (TableElements == nullptr) return 0;
  const auto linkColumn = [&](TSourceToken* Column) {
    if (Column == nullptr) return;
    Column->DbObjType = dotField;
    Column->MutableLinks().Location = kTableVarColumnLocation;
    LinkFieldToken(Statement, this, Column, VarName, true);
  };
  // The columns a computed column reads are columns of the same variable.
  TLzExprWalkCallback computed = [&](TLz_Node* Node, bool) -> bool {
    // Passed a computed column such as upper(a) + b, this links b as an attribute, analyses the
    // name upper, and goes through the arguments itself to reach a. The callback has a named type
    // and not auto so that it can call itself for nested arguments.
    auto* expr = dynamic_cast<TLzCustomExpression*>(Node);
    if (expr == nullptr) return true;
    if (expr->OpType == Expr_Attr) {
      // The last token of a dotted name is the column, so for t.c the token linked is c.
      if (auto* attr = NodeCast<TLz_Attr>(expr->LeftOperand)) linkColumn(attr->GetLastToken());
    } else if (expr->OpType == Expr_FuncCall) {
      auto* call = NodeCast<TLz_FuncCall>(expr->LeftOperand);
      if (call == nullptr) return true;
      if (call->NameAttr != nullptr) {
        call->NameAttr->Analyze(Statement, this, kTableVarColumnLocation);
      }
      const int32_t count = call->Args != nullptr ? call->Args->Count() : 0;
      for (int32_t i = 0; i < count; ++i) {
        TLzVisitedAbs* arg = call->Args->GetItem(i);
        // An argument may be a bare token, which is linked at once, or an expression, which is
        // walked with the same callback.
        if (TSourceToken* t = AsToken(arg)) {
          linkColumn(t);
        } else if (auto* e = dynamic_cast<TLzCustomExpression*>(AsNode(arg))) {
          e->PreOrderTraverse(computed);
        }
      }
    }
    return true;
  };
  for (int32_t i = 0; i < TableElements->Count(); ++i) {
    TLz_Node* element = AsNode(TableElements->GetItem(i));
    // An element is either a column definition or a constraint; anything else is passed over.
    if (element == nullptr) continue;
    if (element->NodeKind == nkColumnDef) {
      auto* definition = lz_cast<TLzColumnDef>(element);
      auto made = std::make_unique<TLzField>(nullptr);
      // The plain pointer is taken now because made is moved into FMadeFields before the field is
      // complete.
      TLzField* field = made.get();
      field->SetKind(kFieldColumnDef);
      TLzField::TColumnParts& column = field->MutableColumn();
      column.ColumnNameToken = definition->ColumnNameToken;
      column.DataType = definition->DataType;
      if (definition->Constraints != nullptr) {
        for (int32_t k = 0; k < definition->Constraints->Count(); ++k) {
          auto* constraint = NodeCast<TLzConstraint>(AsNode(definition->Constraints->GetItem(k)));
          if (constraint == nullptr) continue;
          // A constraint written with a column goes to that column's field; one that stands as an
          // element of its own goes to TableConstraints below.
          constraint->Analyze(this, Statement, kTableVarConstraintLocation);
          field->GetConstraints()->Add(constraint);
        }
      }
      field->SourceNode = definition;
      // The comma before the column goes along, since the field and not the definition stands in
      // ColumnFields.
      field->SetSeparatorToken(definition->SeparatorToken());
      FMadeFields.push_back(std::move(made));
      linkColumn(definition->ColumnNameToken);
      if (definition->ComputedExpression != nullptr) {
        // The expression and its keyword are copied even when the expression is of a type that
        // cannot be walked; only the linking is skipped then.
        column.ComputedExpression = definition->ComputedExpression;
        column.ComputedKeywordToken = definition->ComputedKeywordToken;
        if (auto* e = dynamic_cast<TLzCustomExpression*>(definition->ComputedExpression)) {
          e->PreOrderTraverse(computed);
        }
      }
      ColumnFields->Add(field);
    } else if (auto* constraint = NodeCast<TLzConstraint>(element)) {
      constraint->Analyze(this, Statement, kTableVarConstraintLocation);
      TableConstraints->Add(constraint);
    }
  }
  return 0;
}

void _TMssql_declare_var::Compose(TLzEmitter& E, bool Padded, int32_t PadWidth, bool PadLeft) {
  // Padding replaces the name token by a piece of text, which a visitor could not see. A walk
  // therefore takes the other branch and gets the token itself.
  if (Padded && !E.Walking() && VarName != nullptr) {
    E.Lit(PadText(PadWidth, VarName->GetTextWithComments(), !PadLeft));
  } else {
    E.Tok(VarName);
  }
  E.Blank();
  if (AsKeyword != nullptr) E.Blank().Tok(AsKeyword).Blank();
  if (VarKind != kMssqlTableVar) {
    E.Indented(DataType);
    if (DefaultValue != nullptr) E.BTok(AssignToken).Blank().Indented(DefaultValue);
    return;
  }
  E.Blank().Tok(TableKeyword).Tok(LeftParen);
  // The column right after the opening parenthesis is the margin for the lines that follow: at
  // column 12 each starts with twelve blanks. A walk produces no text, so it uses 0.
  const int32_t width = E.Walking() ? 0 : E.Column();
  const WideString margin(static_cast<size_t>(width), u' ');
  // Analyze makes both lists together, so a table variable has to be analysed before its columns
  // and constraints can be written.
  const bool hasConstraints = TableConstraints && TableConstraints->Count() > 0;
  E.NewLine().Lit(margin).Indented(ColumnFields.get());
  if (hasConstraints) {
    // The comma between the last column and the first constraint is carried by the constraint. It
    // is written here so that it ends the column's line, and only when there is a column before
    // it.
    if (ColumnFields->Count() > 0) {
      TSourceToken* separator = TableConstraints->GetItem(0)->SeparatorToken();
      if (separator != nullptr) E.BTok(separator);
    }
    E.NewLine().Lit(margin).Indented(TableConstraints.get());
  } else {
    // Without constraints the closing parenthesis gets a line of its own at the margin.
    E.NewLine().Lit(margin);
  }
  E.Tok(RightParen);
}

WideString _TMssql_declare_var::ComposeText(bool Pretty, int32_t PadWidth, bool PadLeft) {
  TLzEmitter e = TLzEmitter::ForText(Pretty);
  // Pretty also switches the padding on, so plain text ignores PadWidth and PadLeft.
  Compose(e, Pretty, PadWidth, PadLeft);
  return std::move(e.Text);
}

WideString _TMssql_declare_var::GetAsText() { return ComposeText(false); }

void _TMssql_declare_var::Iterate(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // Walks through the same Compose that makes the text, without padding, so the tokens are
    // visited in the order they are written.
    TLzEmitter::WalkOf(Visitor, [this](TLzEmitter& E) { Compose(E, false, 0, false); });
    Visitor->PostVisit(this);
  });
}

// ---- DECLARE -------------------------------------------------------------------------------

TMssqlDeclare::TMssqlDeclare(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlDeclare) {}

TMssqlDeclare::~TMssqlDeclare() { FreePart(CursorStatement); }

void TMssqlDeclare::ClearAnalysis() {
  // The fields point into the parse tree and are just dropped; the cursor statement is the one
  // part this object has to free.
  Variables = nullptr;
  CursorName = nullptr;
  CursorOption = nullptr;
  DeclareKind = 0;
  CursorOptions = nullptr;
  FreePart(CursorStatement);
}

int32_t TMssqlDeclare::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = dynamic_cast<_TMssqlDeclare*>(Root);
  // Returns before anything is assigned, so a node of another type leaves the fields as they were.
  if (node == nullptr) return -1;
  DeclareKind = node->DeclareKind;
  CursorOptions = node->CursorOptions;
  CursorOption = node->CursorOption;
  if (DeclareKind == kMssqlDeclareCursor) {
    CursorName = node->CursorName;
    if (node->CursorQuery != nullptr) CursorStatement = AnalyzedQuery(node->CursorQuery);
  } else if (DeclareKind == kMssqlDeclareVariables && node->Variables != nullptr) {
    for (int32_t i = 0; i < node->Variables->Count(); ++i) {
      if (auto* var = dynamic_cast<_TMssql_declare_var*>(AsNode(node->Variables->GetItem(i)))) {
        // Has to happen before the text is made, as it builds the column lists of table variables.
        var->Analyze(this);
      }
    }
    Variables = node->Variables;
  }
  return 0;
}

void TMssqlDeclare::Compose(TLzEmitter& E, TLz_Node* Root) {
  // Keyword 0 opens the statement, 1 follows the cursor's name and option, and 2 stands between
  // the options and the query, as in DECLARE c CURSOR FAST_FORWARD FOR SELECT.
  E.Tok(KeywordAt(Root, 0));
  if (DeclareKind == kMssqlDeclareCursor) {
    E.BTok(CursorName).BTok(CursorOption).BTok(KeywordAt(Root, 1)).Blank();
    const int32_t count = CursorOptions != nullptr ? CursorOptions->Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
      if (i > 0) E.Blank();
      E.Item(CursorOptions->GetItem(i));
    }
    E.BTok(KeywordAt(Root, 2));
    if (CursorStatement) {
      E.NewLine();
      // A walk goes on into the query with the same visitor; for text the query makes its own,
      // pretty or plain like the rest.
      if (E.Walking()) {
        CursorStatement->Iterate(E.Visitor);
      } else {
        E.Lit(E.IsPretty() ? CursorStatement->GetPrettyText() : CursorStatement->GetAsText());
      }
    }
    return;
  }
  if (Variables == nullptr) return;
  E.NewLine().Lit(u"  ").IndentedParts(0, [&](TLzEmitter& Joined) {
    for (int32_t i = 0; i < Variables->Count(); ++i) {
      TLzVisitedAbs* item = Variables->GetItem(i);
      // The comma belongs to the item after it, so the first item is written without one.
      if (i > 0) Joined.Tok(ItemSeparator(item));
      if (auto* node = AsNode(item)) Joined.Indented(node);
    }
  });
}

bool TMssqlDeclare::ValuesNameVariables() const {
  // Tells whether a default value mentions another variable of the same DECLARE. For @a int = 1,
  // @b int = @a the answer is true because of @b. A variable's own name in its value does not
  // count.
  if (Variables == nullptr) return false;
  std::vector<_TMssql_declare_var*> vars;
  for (int32_t i = 0; i < Variables->Count(); ++i) {
    if (auto* var = dynamic_cast<_TMssql_declare_var*>(AsNode(Variables->GetItem(i)))) {
      // Variables without a name are left out, since SameName reads both tokens unchecked.
      if (var->VarName != nullptr) vars.push_back(var);
    }
  }
  struct TNames : TLzVisitorAbs {
    void Visit(TLzVisitedAbs* Obj) override {
      // The walk cannot be stopped from here, so once a name is found the rest of the tokens are
      // ignored.
      if (Found) return;
      auto* t = dynamic_cast<TSourceToken*>(Obj);
      if (t == nullptr) return;
      for (const _TMssql_declare_var* var : *Vars) {
        if (var != Self && SameName(var->VarName, t)) Found = true;
      }
    }
    const std::vector<_TMssql_declare_var*>* Vars = nullptr;
    const _TMssql_declare_var* Self = nullptr;
    bool Found = false;
  } names;
  names.Vars = &vars;
  for (const _TMssql_declare_var* var : vars) {
    if (var->DefaultValue == nullptr) continue;
    names.Self = var;
    var->DefaultValue->Iterate(&names);
    if (names.Found) return true;
  }
  return false;
}

std::vector<_TMssql_declare_var*> TMssqlDeclare::PrintOrder() const {
  // Returns the variables in the order to print them; the Variables list itself is not reordered.
  std::vector<_TMssql_declare_var*> order;
  if (Variables == nullptr) return order;
  for (int32_t i = 0; i < Variables->Count(); ++i) {
    if (auto* var = dynamic_cast<_TMssql_declare_var*>(AsNode(Variables->GetItem(i)))) {
      order.push_back(var);
    }
  }
  // Sorting is given up when a value names another variable: @b int = 1, @a int = @b would
  // otherwise print @a before the variable its value reads.
  if (FmtOpt()->SortDeclareVars == 0 || ValuesNameVariables()) return order;
  const auto name = [](const _TMssql_declare_var* Var) {
    // A variable without a name is compared as empty text, so the sort needs no null test.
    return Var->VarName != nullptr ? Var->VarName->GetTokenText().View() : WideStringView();
  };
  // The stable sort keeps variables whose names compare equal in source order.
  std::stable_sort(order.begin(), order.end(),
                   [&](const _TMssql_declare_var* A, const _TMssql_declare_var* B) {
                     return CompareWideText(name(A), name(B)) < 0;
                   });
  return order;
}

// ---- SET -------------------------------------------------------------------------------

TMssqlSet::TMssqlSet(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlSet) {}

TMssqlSet::~TMssqlSet() { FreeCursorStatement(); }

void TMssqlSet::FreeCursorStatement() { FreePart(CursorStatement); }

void TMssqlSet::ClearAnalysis() {
  // Called before new results replace the old, this frees the analysed cursor query and forgets
  // the pointers into the parse tree.
  SetKind = 0;
  Target = nullptr;
  Value = nullptr;
  MethodCall = nullptr;
  FreeCursorStatement();
}

int32_t TMssqlSet::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = dynamic_cast<_TMssqlSet*>(Root);
  if (node == nullptr) return -1;
  SetKind = node->SetKind;
  Target = node->Target;
  if (node->Value != nullptr) {
    // A value that is not an expression is still kept in Value; it is just not analysed.
    if (auto* value = dynamic_cast<TLzCustomExpression*>(node->Value)) {
      value->Analyze(this, kSetValueLocation, true, nullptr);
    }
    Value = node->Value;
  }
  // The option form's words run to its ";", which ends the statement.
  for (int32_t i = KeywordCount(node) - 1; i >= 0; --i) {
    TSourceToken* t = KeywordAt(node, i);
    // The loop runs from the end and lets the first solid token decide: if it is a ";", it becomes
    // the terminator of both the node and the statement. The break below ends the search either
    // way, so an earlier ";" is not taken.
    if (t == nullptr || !IsSolidToken(t)) continue;
    if (t->TokenType == ttSemicolon) {
      node->StmtTerminator = t;
      TerminatorToken = t;
    }
    break;
  }
  if (node->CursorQuery != nullptr) CursorStatement = AnalyzedQuery(node->CursorQuery);
  MethodCall = node->MethodCall;
  return 0;
}

void TMssqlSet::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TMssqlSet*>(Root);
  const int32_t count = KeywordCount(node);
  // A node without keywords is the form that sets a variable or calls a method; the option form
  // keeps its words as keywords instead.
  if (count == 0) {
    E.Tok(node->SetKeyword);
    if (node->MethodCall != nullptr) {
      E.BNode(node->MethodCall);
    } else {
      E.BNode(node->Target).BTok(node->AssignOperator);
    }
  } else {
    // The option's words one blank apart, whatever stood between them; a
    // dotted name keeps no blanks around its dots.
    bool glued = true;
    // A blank goes before a word unless it is first, is a period or follows one. For SET
    // IDENTITY_INSERT dbo.t ON, the period sets glued, so t joins it, and ON gets its blank again.
    for (int32_t i = 0; i < count; ++i) {
      TSourceToken* t = KeywordAt(node, i);
      if (t == nullptr || !IsSolidToken(t)) continue;
      // AnalyzeRoot has stored this token as the terminator, so it is not written as one of the
      // words.
      if (t->TokenType == ttSemicolon) break;
      const bool period = t->TokenType == ttPeriod;
      if (!glued && !period) E.Blank();
      E.Tok(t);
      glued = period;
    }
  }
  if (node->Value != nullptr) E.Inline(node->Value);
  if (node->CursorQuery != nullptr) {
    E.BTok(node->CursorKeyword)
        .BTok(node->CursorScope)
        .BTok(node->ScrollOption)
        .BTok(node->CursorTypeOption)
        .BTok(node->ConcurrencyOption)
        .BTok(node->TypeWarningOption)
        .BTok(node->ForKeyword);
    // The query's text comes from the analysed statement, not from the node, so without a result
    // from AnalyzedQuery just the words up to FOR are written.
    if (CursorStatement) {
      if (E.Walking()) {
        CursorStatement->Iterate(E.Visitor);
      } else {
        E.Blank().Indented(E.IsPretty() ? CursorStatement->GetPrettyText()
                                        : CursorStatement->GetAsText(),
                           0);
      }
    }
  }
}

// ---- FETCH ---------------------------------------------------------------------------------

void TMssqlFetch::ClearAnalysis() {
  Orientation = nullptr;
  CursorNameToken = nullptr;
  IsGlobal = false;
  IntoClause = nullptr;
}

int32_t TMssqlFetch::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  // The fields are borrowed from the node, so there is nothing for ClearAnalysis to free.
  auto* node = dynamic_cast<_TMssqlFetch*>(Root);
  if (node == nullptr) return -1;
  CursorNameToken = node->CursorNameToken;
  IsGlobal = node->IsGlobal;
  IntoClause = node->IntoClause;
  Orientation = node->Orientation;
  return 0;
}

void TMssqlFetch::Compose(TLzEmitter& E, TLz_Node* Root) {
  E.Tok(KeywordAt(Root, 0)).Blank();
  // The orientation is a node with words of its own, written one blank apart; without it the count
  // is 0 and the loop does nothing.
  const int32_t words = Orientation != nullptr ? KeywordCount(Orientation) : 0;
  for (int32_t i = 0; i < words; ++i) {
    if (i > 0) E.Blank();
    E.Tok(KeywordAt(Orientation, i));
  }
  // Keyword 1 of the root is read as GLOBAL only when the flag says that the word was written.
  if (IsGlobal) E.BTok(KeywordAt(Root, 1));
  E.BTok(CursorNameToken);
  if (IntoClause == nullptr) return;
  E.NewLine().Tok(KeywordAt(IntoClause, 0));
  TLz_List* targets = IntoClause->List1();
  if (targets == nullptr || targets->Count() == 0) return;
  // The visitor is told of the list itself before and after its items, which the text branch has
  // no use for. Here each comma is visited just before its item.
  if (E.Walking()) {
    TLzVisitorAbs* visitor = E.Visitor;
    visitor->PreVisit(targets);
    for (int32_t i = 0; i < targets->Count(); ++i) {
      TLzVisitedAbs* item = targets->GetItem(i);
      if (i > 0) Walk(ItemSeparator(item), visitor);
      Walk(item, visitor);
    }
    visitor->PostVisit(targets);
    return;
  }
  // One variable a line, each under the first, its comma at the end of the
  // line before.
  E.Blank().IndentedParts(0, [&](TLzEmitter& List) {
    const int32_t count = targets->Count();
    for (int32_t i = 0; i < count; ++i) {
      if (i > 0) List.NewLine();
      List.Item(targets->GetItem(i));
      if (i + 1 < count) {
        // The comma is kept by the item after it, so the line of @a in @a, @b ends with the
        // separator of @b. When that item has none, a plain comma is written so that the variables
        // stay apart.
        TSourceToken* separator = ItemSeparator(targets->GetItem(i + 1));
        if (separator != nullptr) {
          List.Tok(separator);
        } else {
          List.Lit(u",");
        }
      }
    }
  });
}

// ---- OPEN, CLOSE, DEALLOCATE ------------------------------------------------------------

void TMssqlCursorStatement::ClearAnalysis() {
  // WordToken gives a reference to the statement's own keyword field, so the shared code can both
  // clear and set it.
  WordToken() = nullptr;
  GlobalToken = nullptr;
  CursorNameToken = nullptr;
}

int32_t TMssqlCursorStatement::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = dynamic_cast<_TMssqlDummyStmt*>(Root);
  if (node == nullptr) return -1;
  WordToken() = KeywordAt(node, 0);
  CursorNameToken = node->NameToken;
  // GlobalToken stays nil unless the flag is set, and Compose then writes the word and the name
  // without it.
  if (node->IsGlobal) GlobalToken = KeywordAt(node, 1);
  return 0;
}

void TMssqlCursorStatement::Compose(TLzEmitter& E, TLz_Node* /*Root*/) {
  E.Part(WordToken()).Part(GlobalToken).Part(CursorNameToken);
}

void TMssqlDeallocate::ClearAnalysis() {
  // The base resets the shared tokens; the CURSOR word is the one field added here.
  TMssqlCursorStatement::ClearAnalysis();
  CursorKeywordToken = nullptr;
}

int32_t TMssqlDeallocate::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) {
  // The base accepts only a _TMssqlDummyStmt, so after its 0 the static cast below needs no test
  // of its own.
  if (TMssqlCursorStatement::AnalyzeRoot(Root, Parent) != 0) return -1;
  CursorKeywordToken = static_cast<_TMssqlDummyStmt*>(Root)->SecondKeywordToken;
  return 0;
}

void TMssqlDeallocate::Compose(TLzEmitter& E, TLz_Node* /*Root*/) {
  // The base version is not called because the CURSOR word has to stand between GLOBAL and the
  // name.
  E.Part(DeallocateToken).Part(GlobalToken).Part(CursorKeywordToken).Part(CursorNameToken);
}

// ---- EXECUTE AS, REVERT ------------------------------------------------------------------

void TMssqlExecuteAs::Compose(TLzEmitter& E, TLz_Node* Root) {
  // Reads the node directly, so this statement has no copied fields to keep in step with it.
  auto* node = static_cast<_TMssqlExecuteAs*>(Root);
  E.Part(node->ExecToken).Part(node->AsToken).Part(node->PrincipalKindToken);
  // The name is written only after an equals sign, as in EXECUTE AS USER = 'u'; a form such as
  // EXECUTE AS CALLER ends with the kind.
  if (node->EqualsToken != nullptr) E.Part(node->EqualsToken).Part(node->PrincipalNameToken);
  if (node->WithToken == nullptr) return;
  E.Part(node->WithToken);
  // WITH has two forms, NO REVERT and COOKIE INTO @v; the REVERT token tells which one was
  // written.
  if (node->RevertToken != nullptr) {
    E.Part(node->NoToken).Part(node->RevertToken);
  } else {
    E.Part(node->CookieToken).Part(node->IntoToken).Part(node->CookieVariableToken);
  }
}

void TMssqlRevert::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TMssqlRevert*>(Root);
  E.Part(node->RevertToken);
  // A bare REVERT ends here; the rest is written for REVERT WITH COOKIE = @v.
  if (node->WithToken == nullptr) return;
  E.Part(node->WithToken)
      .Part(node->CookieToken)
      .Part(node->EqualsToken)
      .Part(node->CookieVariableToken);
}

}  // namespace lz
