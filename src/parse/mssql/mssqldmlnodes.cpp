// The OUTPUT clause and the MERGE WHEN clauses of SQL Server: text, walk
// and the analysis the DML statements reach through their dialect hooks.
#include "parse/mssql/mssqldmlnodes.h"

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "mssqltokencodes.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

namespace {

// A list's items, each after the first preceded by its separator and a
// blank; in a walk the separators and items in order.
void Items(TLzEmitter& E, TLz_List* List) {
  // An absent list writes nothing, so Compose passes its lists without testing them.
  if (List == nullptr) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->GetItem(i);
    if (i > 0) {
      // The comma belongs to the item after it: in "a, b" it is the separator of b. An item
      // without a separator token still gets a comma in the text.
      TSourceToken* separator = ItemSeparator(item);
      if (separator != nullptr) {
        E.Glue(separator);
      } else {
        E.Lit(u",");
      }
      E.Blank();
    }
    E.Item(item);
  }
}

// Tests the relname part, so it is true for INSERTED.x and also for INSERTED standing alone, which
// the caller has to tell apart.
bool NamesInsertedOrDeleted(TLz_Attr* Name) {
  if (Name == nullptr || Name->relname == nullptr) return false;
  const int32_t code = Name->relname->TokenCode;
  return code == mssql::TK_INSERTED || code == mssql::TK_DELETED;
}

// The columns of one OUTPUT list: INSERTED.x and DELETED.x are columns of
// the target table, other names are resolved as in a select list.
void LinkOutputColumns(TLz_List* List, TMssqlOutputClause* Clause, TCustomSqlStatement* S) {
  if (List == nullptr) return;
  // The last part of the target's name, t for dbo.t; it stays null when the statement has no named
  // target.
  TSourceToken* target = nullptr;
  if (S->TargetTable != nullptr && S->TargetTable->NameAttr != nullptr)
    target = S->TargetTable->NameAttr->GetLastToken();
  for (int32_t i = 0; i < List->Count(); ++i) {
    // The items share the kind of every SQL Server element.
    auto* item = dynamic_cast<_TMssqlOutputClauseSelectItem*>(AsNode(List->GetItem(i)));
    if (item == nullptr) continue;
    auto* expression = NodeCast<TLzCustomExpression>(item->Expression);
    if (expression == nullptr) continue;
    // The walk reaches names nested in an expression: INSERTED.a + DELETED.b links both a and b.
    // Each path through the callback returns true, also for the nodes it passes over.
    expression->PreOrderTraverse([&](TLz_Node* Node, bool) {
      auto* e = NodeCast<TLzCustomExpression>(Node);
      if (e == nullptr || e->OpType != Expr_Attr) return true;
      auto* name = NodeCast<TLz_Attr>(e->LeftOperand);
      if (name == nullptr || name->relname == nullptr) return true;
      TSourceToken* last = name->GetLastToken();
      // INSERTED.* names no single column, so there is no field token to link.
      if (last == nullptr || last->GetTokenText().View() == u"*") return true;
      if (NamesInsertedOrDeleted(name)) {
        // The name has one part, so the word INSERTED or DELETED itself is last and no column
        // follows it.
        if (last == name->relname) return true;
        last->DbObjType = dotField;
        // The same number is passed to Analyze in the other branch, so both kinds of name carry
        // the same location.
        last->MutableLinks().Location = 33;
        LinkFieldToken(S, name, last, target, true);
      } else {
        // Reset before Analyze, so that a kind left by an earlier analysis is not what the name
        // starts from.
        last->DbObjType = dotUnknown;
        name->Analyze(S, name, 33);
      }
      return true;
    });
  }
  (void)Clause;
}

}  // namespace

// ---- OUTPUT --------------------------------------------------------------------------

WideString _TMssqlOutputClauseSelectItem::Text(bool Pretty) {
  TLzEmitter e = TLzEmitter::ForText(Pretty);
  // Without an alias the text is that of the expression alone.
  e.Node(Expression).BNode(AliasClause);
  return std::move(e.Text);
}

void _TMssqlOutputClauseSelectItem::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (Expression != nullptr) Expression->Iterate(Visitor);
    if (AliasClause != nullptr) AliasClause->Iterate(Visitor);
    Visitor->PostVisit(this);
  });
}

void _TMssqlOutputClauseSelectItem::LayoutChildren() {
  // Only the expression is laid out as a child; the alias gets no layout of its own here.
  dml::LayoutChild(Expression, this, false, 0, nullptr);
}

namespace {
void BreakOutputList(TLz_List* List) {
  // Starts at 1 because the first item has no separator in front of it. The null test sits in the
  // loop condition, so an absent list does nothing.
  for (int32_t i = 1; List != nullptr && i < List->Count(); ++i)
    TLz_Node::SetSeparatorLineBreak(ItemSeparator(List->GetItem(i)), FmtOpt()->ItemListOption(),
                                    FmtOpt()->ItemListLfComma, 0);
}
}  // namespace

// Puts each OUTPUT and the INTO on a line of its own, then lets the formatting options for item
// lists decide the breaks at the commas. INTO is handled inside the first branch because it occurs
// only with the first OUTPUT.
void TMssqlOutputClause::MarkLineBreaks() {
  if (IntoOutputToken != nullptr) {
    IntoOutputToken->SetLineBreakBefore(1);
    if (IntoToken != nullptr) IntoToken->SetLineBreakBefore(1);
    BreakOutputList(IntoSelectList);
  }
  if (OutputToken != nullptr) {
    OutputToken->SetLineBreakBefore(1);
    BreakOutputList(SelectList);
  }
}

void TMssqlOutputClause::LayoutChildren() {
  for (TLz_List* list : {IntoSelectList, SelectList}) {
    if (list == nullptr || list->Count() == 0) continue;
    TSourceToken* first = nullptr;
    TSourceToken* last = nullptr;
    for (int32_t i = 0; i < list->Count(); ++i) {
      TLz_Node* item = AsNode(list->GetItem(i));
      if (item == nullptr) continue;
      dml::LayoutChild(item, this, false, 0, nullptr);
      // Tracks the first and last token over the non-null items, so the range below spans the
      // whole list.
      if (first == nullptr) first = item->StartToken();
      last = item->EndToken();
    }
    if (first == nullptr) continue;
    // Runs after the loop, since the column is measured on the first item's first token once the
    // items are laid out. The whole range is then indented by that column.
    IndentTokens(first, last, false, 0, TokenColumn(first, true), true);
  }
}

// Serves both text and walk: Text passes an emitter that collects characters, Iterate one that
// calls the visitor. Changing the order here changes the order in which visitors meet the parts as
// well.
void TMssqlOutputClause::Compose(TLzEmitter& E) {
  if (IntoOutputToken != nullptr) {
    E.Tok(IntoOutputToken).Blank();
    Items(E, IntoSelectList);
    E.BTok(IntoToken);
    E.BNode(IntoTarget);
    // The column list after the INTO target is optional, and its left parenthesis shows whether it
    // was written.
    if (ColumnLeftParenToken != nullptr) {
      E.BTok(ColumnLeftParenToken).Blank().Joined(IntoColumnList, true);
      E.BTok(ColumnRightParenToken);
    }
  }
  if (OutputToken != nullptr) {
    // The line break separates the two OUTPUT parts, so a lone OUTPUT does not begin with an empty
    // line.
    if (IntoOutputToken != nullptr) E.NewLine();
    E.Tok(OutputToken).Blank();
    Items(E, SelectList);
  }
}

WideString TMssqlOutputClause::Text(bool Pretty) {
  TLzEmitter e = TLzEmitter::ForText(Pretty);
  Compose(e);
  return std::move(e.Text);
}

void TMssqlOutputClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    Visitor->PostVisit(this);
  });
}

// Links the columns of both lists first, then records the INTO target as a table of the statement
// and links the columns written after it. A node of another kind or a null statement is ignored.
void AnalyzeMssqlOutputClause(TLz_Node* Node, TCustomSqlStatement* S) {
  auto* clause = NodeCast<TMssqlOutputClause>(Node);
  if (clause == nullptr || S == nullptr) return;
  clause->SetOwnstmt(S);
  // Both lists of OUTPUT ... INTO ... OUTPUT ... name columns.
  LinkOutputColumns(clause->IntoSelectList, clause, S);
  LinkOutputColumns(clause->SelectList, clause, S);
  // From here on the code concerns the INTO target, which exists only with the first OUTPUT.
  if (clause->IntoOutputToken == nullptr) return;
  auto* target = NodeCast<TLz_Attr>(clause->IntoTarget);
  TSourceToken* table = target != nullptr ? target->GetLastToken() : nullptr;
  if (table == nullptr) return;
  const WideStringView name = table->GetTokenText().View();
  // The first character decides: @t is a table variable, #t and ##t are temporary tables, and any
  // other name is a plain table.
  table->DbObjType = name.starts_with(u"@")   ? dotTableVar
                     : name.starts_with(u"#") ? dotTableTemp
                                              : dotTable;
  S->GetTableTokens()->Add(table);
  // The handler sits on the outermost statement but is told the statement the clause belongs to.
  // It is called after the kind is set, so it sees a classified token.
  if (TCustomSqlStatement* top = S->GetTopLevelStatement()) {
    if (const auto& fire = top->Events().OnTableToken) fire(target, table, S);
  }
  if (clause->IntoColumnList == nullptr) return;
  for (int32_t i = 0; i < clause->IntoColumnList->Count(); ++i) {
    auto* column = NodeCast<TLz_Attr>(AsNode(clause->IntoColumnList->GetItem(i)));
    TSourceToken* token = column != nullptr ? column->GetLastToken() : nullptr;
    if (token == nullptr) continue;
    token->DbObjType = dotField;
    token->MutableLinks().Location = 34;
    // These columns belong to the table after INTO, so they are linked to that token and not to
    // the statement's target table as INSERTED.x is.
    LinkFieldToken(S, column, token, table, true);
  }
}

// ---- MERGE WHEN ----------------------------------------------------------------------

_TMssqlMergeMatchClause::_TMssqlMergeMatchClause(TLzComponent* AOwner)
    : _TMssqlElement(AOwner),
      InsertValueFields(std::make_unique<TLzFieldList>(false)),
      UpdateSetFields(std::make_unique<TLzFieldList>(false)),
      InsertColumnFields(std::make_unique<TLzFieldList>(false)) {
  // The three field lists exist from construction on, so Compose and LayoutChildren can ask for
  // their counts even before Analyze; they are then empty.
  NodeKind = nkMssqlMergeMatchClause;
}

_TMssqlMergeMatchClause::~_TMssqlMergeMatchClause() = default;

// Turns the raw item lists of the action into fields, which text, walk and layout use afterwards.
// OwnerStatement must be set first; AnalyzeMergeWhen does so.
int32_t _TMssqlMergeMatchClause::Analyze(TCustomSqlStatement* S) {
  LZ_ASSERT(OwnerStatement != nullptr, "owner stmt should be set before parse");
  // A statement analysed again reads its clauses again: the lists start
  // empty, or every analysis would add its fields once more.
  UpdateSetFields->Clear();
  InsertColumnFields->Clear();
  InsertValueFields->Clear();
  if (auto* condition = NodeCast<TLzCustomExpression>(SearchCondition))
    condition->Analyze(S, 0, true, nullptr);
  auto read = [&](TLz_Node* List, TLzFieldList* Into) {
    auto* items = NodeCast<TLz_List>(List);
    // An action without this list, such as DELETE or an INSERT without columns, leaves its field
    // list empty.
    if (items == nullptr) return;
    for (int32_t i = 0; i < items->Count(); ++i) {
      if (auto* item = AsNode(items->GetItem(i))) Into->Add(dml::FieldFromItem(S, item, false));
    }
  };
  if (MatchedAction != nullptr) {
    read(MatchedAction->Node5, UpdateSetFields.get());
  } else if (NotMatchedAction != nullptr) {
    // Node5 holds the column list and Node6 the values, the places DmlAction gave them.
    read(NotMatchedAction->Node5, InsertColumnFields.get());
    read(NotMatchedAction->Node6(), InsertValueFields.get());
  }
  return 0;
}

void _TMssqlMergeMatchClause::Compose(TLzEmitter& E) {
  const bool walking = E.Walking();
  // Absent words are null tokens and add nothing. At most one of TargetToken and SourceToken is
  // set, so the last two calls write a single word.
  E.Tok(WhenToken).BTok(NotToken).BTok(MatchedToken).BTok(ByToken).BTok(TargetToken).BTok(
      SourceToken);
  if (AndToken != nullptr) {
    E.BTok(AndToken).Blank();
    if (walking) {
      E.Node(SearchCondition);
    } else if (SearchCondition != nullptr) {
      // An expression's text may open with the blank it had in the source.
      const WideString condition =
          E.IsPretty() ? SearchCondition->GetPrettyText() : SearchCondition->GetAsText();
      // For " a = 1" the first non-blank is at 1 and "a = 1" is written; a text of blanks alone
      // gives npos and writes nothing, which also keeps substr within its range.
      const size_t first = condition.find_first_not_of(u' ');
      if (first != WideString::npos) E.Lit(WideStringView(condition).substr(first));
    }
  }
  E.BTok(ThenToken).NewLine();
  // Writes or walks a list through its analysed fields rather than the raw items, so the result
  // depends on Analyze having run.
  auto fields = [&](TLzFieldList* List) {
    if (walking) {
      List->Iterate(E.Visitor);
    } else {
      dml::TListStyle style;
      style.Placed = false;
      style.Pretty = E.IsPretty();
      E.Lit(dml::FieldListText(List, style));
    }
  };
  if (MatchedAction != nullptr) {
    // The assignment list tells the two matched actions apart: with it, slots 1 and 2 are UPDATE
    // SET; without it, slot 1 alone is DELETE.
    if (MatchedAction->Node5 != nullptr) {
      E.Item(MatchedAction->Slot(1)).BItem(MatchedAction->Slot(2)).Blank();
      fields(UpdateSetFields.get());
    } else {
      E.Item(MatchedAction->Slot(1));
    }
  } else if (NotMatchedAction != nullptr) {
    E.Item(NotMatchedAction->Slot(1));
    // The parentheses are written only along with fields. INSERT VALUES (1) has no column fields,
    // so slots 2 and 3 are passed over and the VALUES part follows.
    if (InsertColumnFields->Count() > 0) {
      E.BItem(NotMatchedAction->Slot(2)).Blank();
      fields(InsertColumnFields.get());
      E.BItem(NotMatchedAction->Slot(3));
    }
    if (InsertValueFields->Count() > 0) {
      E.NewLine().Item(NotMatchedAction->Slot(4)).BItem(NotMatchedAction->Slot(5)).Blank();
      fields(InsertValueFields.get());
      E.BItem(NotMatchedAction->Slot(6));
    }
  }
}

// Starts the action one indent step in on a new line, and does the same for VALUES, which is slot
// 4 of an INSERT action.
void _TMssqlMergeMatchClause::MarkLineBreaks() {
  const int32_t indent = FmtOpt()->IndentSize();
  if (MatchedAction != nullptr) dml::BreakAt(AsToken(MatchedAction->Slot(1)), indent);
  if (NotMatchedAction != nullptr) {
    dml::BreakAt(AsToken(NotMatchedAction->Slot(1)), indent);
    dml::BreakAt(AsToken(NotMatchedAction->Slot(4)), indent);
  }
}

// Each field list is laid out against the word that opens it: slot 1 for assignments and insert
// columns, slot 4 for values. Empty insert lists are skipped.
void _TMssqlMergeMatchClause::LayoutChildren() {
  if (MatchedAction != nullptr && MatchedAction->Node5 != nullptr)
    dml::LayoutChild(UpdateSetFields.get(), this, false, 0, AsToken(MatchedAction->Slot(1)));
  if (NotMatchedAction == nullptr) return;
  if (InsertColumnFields->Count() > 0)
    dml::LayoutChild(InsertColumnFields.get(), this, false, 0, AsToken(NotMatchedAction->Slot(1)));
  if (InsertValueFields->Count() > 0)
    dml::LayoutChild(InsertValueFields.get(), this, false, 0, AsToken(NotMatchedAction->Slot(4)));
}

WideString _TMssqlMergeMatchClause::GetAsText() {
  TLzEmitter e = TLzEmitter::ForText(false);
  Compose(e);
  return std::move(e.Text);
}

void _TMssqlMergeMatchClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    Visitor->PostVisit(this);
  });
}

// ---- hooks ---------------------------------------------------------------------------

namespace {
void AnalyzeMergeWhen(TLz_Node* Node, TMergeSqlStatement* S) {
  auto* clause = NodeCast<_TMssqlMergeMatchClause>(Node);
  if (clause == nullptr) return;
  // Must precede Analyze, which asserts that the owner is set.
  clause->OwnerStatement = S;
  clause->Analyze(S);
}
// INSERT ... EXECUTE: the wrapper the grammar made around the EXECUTE node
// makes and reads its statement.
TCustomSqlStatement* AnalyzeInsertExecute(TLz_Node* Node, TCustomSqlStatement* S) {
  auto* wrapper = NodeCast<_TMssqlStmt>(Node);
  if (wrapper == nullptr) return nullptr;
  // Has to run before SqlStatement is read, since the analysis is what makes the statement.
  wrapper->Analyze(S);
  return wrapper->SqlStatement;
}
}  // namespace

// Fills the hook table the DML statements call through, so it must run before a SQL Server
// statement with such clauses is analysed. Running it again stores the same three pointers.
void RegisterMssqlDmlHooks() {
  TLzDmlDialectHooks& hooks = DmlDialectHooks();
  hooks.AnalyzeOutputClause = &AnalyzeMssqlOutputClause;
  hooks.AnalyzeMssqlMergeWhen = &AnalyzeMergeWhen;
  hooks.AnalyzeInsertExecute = &AnalyzeInsertExecute;
}

}  // namespace lz
