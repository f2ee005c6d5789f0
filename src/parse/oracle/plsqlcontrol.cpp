// The compound and small statements of a PL/SQL body: IF with its ELSIF
// branches, the loops, FORALL and its bounds, CASE, EXECUTE IMMEDIATE, the
// exception handlers, NULL, PIPE ROW and the statements the grammar could
// not read. Each lists its parts once (Parts); its walk and its plain text
// come from that list.
#include <algorithm>
#include <utility>

#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "parse/oracle/plsqlnodes.h"
#include "parse/oracle/plsqlparts.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/selectstatement.h"

namespace lz {

using namespace plsql;

// ---- IF and ELSIF -------------------------------------------------------------------

// Keywords: IF, THEN, then ELSE, END, IF with an ELSE part, else END, IF.
void TLzPlsql_IfStmt::Compose(TLzEmitter& E) {
  // The keyword count tells whether there is an ELSE. With five words, END is at index 3 and the
  // closing IF at 4; with four, they move down to 2 and 3. MarkLineBreaks and LayoutChildren make
  // the same test, so a change to the keyword order has to reach all three.
  const bool withElse = KeywordCount(this) == 5;
  ComposeLabel(E);
  E.Tok(K(this, 0)).Blank().Indented(Condition).BTok(K(this, 1));
  plsql::Body(E, ThenBody);
  // Each ELSIF is a node with its own two keywords, so the number of branches does not shift the
  // indexes used here.
  if (ElsifItems != nullptr) E.NewLine().Stacked(ElsifItems);
  if (withElse) {
    E.NewLine().Tok(K(this, 2));
    plsql::Body(E, ElseBody);
    E.NewLine().Tok(K(this, 3)).BTok(K(this, 4));
  } else {
    E.NewLine().Tok(K(this, 2)).BTok(K(this, 3));
  }
  E.Tok(SemicolonToken);
}

// The value returned is that of the base call; what the nested sections and branches return is
// dropped. ELSE is analyzed before the ELSIF branches, although it stands after them in the
// script.
int32_t TLzPlsql_IfStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  AnalyzeExpr(Condition, this, kPlsqlLocationValue);
  // PL/SQL requires a THEN part, so its section is asked for without a test, while the optional
  // ELSE is skipped when it has no items.
  SectionFor(ThenBody, this, ThenItems)->Analyze(this);
  if (ElseItems != nullptr) SectionFor(ElseBody, this, ElseItems)->Analyze(this);
  if (ElsifItems != nullptr) {
    for (int32_t i = 0; i < ElsifItems->Count(); ++i) {
      if (auto* s = NodeCast<TCustomSqlStatement>(ElsifItems->GetItem(i))) s->Analyze(this);
    }
  }
  return result;
}

// Nothing is deleted here: the pointers to parsed parts are set to null, while the two section
// fields stay and are passed to ForgetItems.
int32_t TLzPlsql_IfStmt::ClearReferences() {
  Condition = nullptr;
  ThenItems = nullptr;
  ElseItems = nullptr;
  ForgetItems(ThenBody);
  ForgetItems(ElseBody);
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_IfStmt::MarkLineBreaks() {
  if (TSourceToken* t = K(this, 0)) t->SetLineBreakBefore(1);
  // Index 2 is ELSE when there is one and END otherwise. Both start a line, so one statement
  // serves the two forms.
  if (TSourceToken* t = K(this, 2)) t->SetLineBreakBefore(1);
  // With an ELSE, index 3 is END and needs its own break. With four keywords, index 3 is the IF
  // after END, which must stay on END's line, hence the test.
  if (KeywordCount(this) == 5) K(this, 3)->SetLineBreakBefore(1);
}

void TLzPlsql_IfStmt::LayoutChildren() {
  if (Condition != nullptr) Condition->Layout(this, false, 0, 0, K(this, 0), 0);
  LayoutBranchStatements(ItemsOf(ThenBody), 0);
  if (ElsifItems != nullptr) {
    for (int32_t i = 0; i < ElsifItems->Count(); ++i) {
      if (auto* n = AsNode(ElsifItems->GetItem(i))) n->Layout(this, true, 0, 0, nullptr, 0);
    }
  }
  if (KeywordCount(this) == 5) LayoutBranchStatements(ItemsOf(ElseBody), 0);
}

// Keywords: ELSIF, THEN.
void TLzPlsql_ElsifStmt::Compose(TLzEmitter& E) {
  // No label and no semicolon are written, because an ELSIF is a branch: the enclosing IF writes
  // END IF and the semicolon after its last branch.
  E.Tok(K(this, 0)).Blank().Indented(Condition).BTok(K(this, 1));
  plsql::Body(E, Body);
}

int32_t TLzPlsql_ElsifStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  // The branch's statements get the ELSIF, not the IF around it, as their parent.
  SectionFor(Body, this, StatementItems)->Analyze(this);
  return result;
}

int32_t TLzPlsql_ElsifStmt::ClearReferences() {
  Condition = nullptr;
  StatementItems = nullptr;
  ForgetItems(Body);
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_ElsifStmt::LayoutChildren() {
  if (Condition != nullptr) Condition->Layout(this, false, 0, 0, K(this, 0), 0);
  LayoutBranchStatements(ItemsOf(Body), 0);
}

// ---- loops --------------------------------------------------------------------------

namespace {

// The index of END among a loop's keywords, by its form.
int32_t LoopEndIndex(int32_t Kind) {
  // Keywords are stored in script order, so the result is also the number of words before END. For
  // FOR i IN 1..9 LOOP, the words FOR, IN, "..", LOOP take 0 to 3, END is 4 and the closing LOOP
  // 5. The index name and the bounds are not keywords and do not count.
  switch (Kind) {
    case 1:
      return 1;  // LOOP
    case 2:
      return 2;  // WHILE, LOOP
    case 8:
      return 3;  // FOR, IN, LOOP
    case 3:
      return 4;  // FOR, IN, "..", LOOP
    // Kinds 4, 5 and 7 end up here. The default in Compose is the kind 8 form instead, whose END
    // is at 3, so a new kind needs a case of its own in both switches.
    default:
      return 5;  // FOR, IN, REVERSE, "..", LOOP; FOR, IN, "(", ")", LOOP
  }
}

}  // namespace

// The switch writes what stands between the first keyword and the body, up to and including LOOP;
// the first word and the tail from END on are shared by the forms.
void TLzPlsql_LoopStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  E.Tok(K(this, 0));
  switch (LoopKind) {
    case 1:
      // In a plain loop the first keyword is LOOP itself, already written above.
      break;
    case 2:
      E.Blank().Indented(Condition).BTok(K(this, 1));
      break;
    case 3:
      E.BTok(IndexToken)
          .BTok(K(this, 1))
          .Blank()
          .Node(LowerBound)
          .Tok(K(this, 2))
          .BNode(UpperBound);
      E.BTok(K(this, 3));
      break;
    case 4:
      // REVERSE takes index 2, which pushes ".." to 3 and LOOP to 4, one further than in the form
      // without it.
      E.BTok(IndexToken).BTok(K(this, 1)).BTok(K(this, 2)).Blank().Node(LowerBound);
      E.Tok(K(this, 3)).Node(UpperBound).BTok(K(this, 4));
      break;
    case 5:
      // The query's parentheses are words of the loop.
      E.BTok(IndexToken).BTok(K(this, 1)).Blank().Tok(K(this, 2)).Indented(Query).Tok(K(this, 3));
      // LOOP starts a new line here, after the closing parenthesis of the query; the other FOR
      // forms and WHILE keep it on the line of the loop's head.
      E.NewLine().Tok(K(this, 4));
      break;
    case 7:
      // The parentheses round the cursor's arguments are keywords 2 and 3, so LOOP is at 4.
      // Without arguments (kind 8) there are no parentheses and LOOP is at 2.
      E.BTok(IndexToken).BTok(K(this, 1)).BNode(CursorName).Tok(K(this, 2));
      E.Joined(CursorArgs, true).Tok(K(this, 3)).BTok(K(this, 4));
      break;
    default:  // 8
      E.BTok(IndexToken).BTok(K(this, 1)).BNode(CursorName).BTok(K(this, 2));
      break;
  }
  plsql::Body(E, Body);
  // The word right after END is the closing LOOP in each form, so one index gives both: for WHILE,
  // END is 2 and LOOP 3.
  const int32_t end = LoopEndIndex(LoopKind);
  E.NewLine().Tok(K(this, end)).BTok(K(this, end + 1)).BTok(EndLabelToken).Tok(SemicolonToken);
}

int32_t TLzPlsql_LoopStmt::Analyze(TCustomSqlStatement* Parent) {
  int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  // The arguments are joined into one comma expression so that a single Analyze call covers them;
  // the result is null when there is nothing to join.
  CursorArgsExpr = MakeCommaExprFromExprs(this, CursorArgs);
  if (CursorArgsExpr != nullptr) CursorArgsExpr->Analyze(this, kPlsqlLocationValue, true, nullptr);
  if (StatementItems != nullptr) SectionFor(Body, this, StatementItems)->Analyze(this);
  // The query comes last, and its result replaces that of the base call, so a failure code from
  // the query is what the caller gets. DeclaredPlsqlName compares From with this same Query.
  if (Query != nullptr) result = ParseEmbedded(Query, this, true);
  return result;
}

// The index of a FOR loop is a name of its body, not of the query it runs
// over.
TLzDbObjType TLzPlsql_LoopStmt::DeclaredPlsqlName(WideStringView Name,
                                                 const TCustomSqlStatement* From) {
  // Kinds below 3 are LOOP and WHILE, which have no index. For FOR r IN (SELECT r FROM t) LOOP, a
  // lookup of r that comes from the query gives dotUnknown, while one from the body gives
  // dotLocalVariable.
  if (LoopKind < 3 || From == Query) return dotUnknown;
  return IsDeclaredName(IndexToken, Name) ? dotLocalVariable : dotUnknown;
}

int32_t TLzPlsql_LoopStmt::ClearReferences() {
  // Kind 1, the plain LOOP, expects no condition, index, bounds or query, so it agrees with the
  // null fields below. It also makes DeclaredPlsqlName answer dotUnknown before it reads
  // IndexToken.
  LoopKind = 1;
  Condition = nullptr;
  IndexToken = nullptr;
  Reverse = 0;
  LowerBound = nullptr;
  UpperBound = nullptr;
  Query = nullptr;
  CursorName = nullptr;
  CursorArgs = nullptr;
  StatementItems = nullptr;
  EndLabelToken = nullptr;
  // Analyze built this chain from the expressions in CursorArgs, so setting CursorArgs to null is
  // not enough to let go of them.
  CutFirstOperand(CursorArgsExpr);
  ForgetItems(Body);
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_LoopStmt::MarkLineBreaks() {
  if (TSourceToken* t = K(this, 0)) t->SetLineBreakBefore(1);
  // Only END gets the break; the LOOP and the label after it stay on its line.
  if (TSourceToken* t = K(this, LoopEndIndex(LoopKind))) t->SetLineBreakBefore(1);
}

void TLzPlsql_LoopStmt::LayoutChildren() {
  if (LoopKind == 2 && Condition != nullptr) Condition->Layout(this, false, 0, 0, K(this, 0), 0);
  if (LoopKind == 5 && Query != nullptr) Query->Layout(this, false, 0, 0, K(this, 0), 0);
  // The body takes the block indentation in the layout.
  if (Body != nullptr) Body->Layout(this, true, FmtOpt()->BlockIndent, 0, nullptr, 0);
}

// ---- FORALL -------------------------------------------------------------------------

// Keywords: FORALL, IN.
void TLzPlsql_ForallStmt::Compose(TLzEmitter& E) {
  E.Tok(K(this, 0)).BTok(IndexToken).BTok(K(this, 1)).BNode(Bounds);
  // SAVE EXCEPTIONS is optional and has fields of its own, so the keyword indexes stay 0 and 1
  // whether it is there or not.
  E.BTok(SaveToken).BTok(ExceptionsToken);
  plsql::Body(E, Statement);
}

int32_t TLzPlsql_ForallStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  if (Bounds != nullptr) Bounds->Analyze(this);
  // Unlike in IF, the result of the nested statement replaces that of the base call. The result of
  // the bounds is dropped.
  return Statement != nullptr ? Statement->Analyze(this) : result;
}

// From is ignored: a FORALL has no query of its own to hide the index from, and the statement it
// runs uses it, as in FORALL i IN 1..n DELETE FROM t WHERE id = ids(i).
TLzDbObjType TLzPlsql_ForallStmt::DeclaredPlsqlName(WideStringView Name,
                                                   const TCustomSqlStatement* /*From*/) {
  return IsDeclaredName(IndexToken, Name) ? dotLocalVariable : dotUnknown;
}

int32_t TLzPlsql_ForallStmt::ClearReferences() {
  IndexToken = nullptr;
  if (Bounds != nullptr) Bounds->ClearReferences();
  Statement = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_ForallStmt::LayoutChildren() {
  if (Statement != nullptr) Statement->Layout(this, true, IndentSize(), 0, nullptr, 0);
}

void TLzPlSql_bounds_clause::Compose(TLzEmitter& E) {
  // The token that is set picks the form: INDICES OF c, with or without BETWEEN a AND b; VALUES OF
  // c; or else a range such as 1..10, written without blanks round its "..". Analyze and
  // LayoutChildren rely on the same fields.
  if (IndicesToken != nullptr) {
    E.Tok(IndicesToken).BTok(OfToken).BTok(CollectionToken);
    if (BetweenToken != nullptr) {
      E.BTok(BetweenToken).BNode(LowerBound).BTok(AndToken).BNode(UpperBound);
    }
  } else if (ValuesToken != nullptr) {
    E.Tok(ValuesToken).BTok(OfToken).BTok(CollectionToken);
  } else {
    E.Node(LowerBound).Tok(RangeToken).Node(UpperBound);
  }
}

WideString TLzPlSql_bounds_clause::GetPrettyText() {
  return TLzEmitter::TextOf(true, [this](TLzEmitter& E) { Compose(E); });
}

int32_t TLzPlSql_bounds_clause::Analyze(TCustomSqlStatement* Statement) {
  const int32_t result = TLzPlsql_Node::Analyze(Statement);
  // The bounds come as a pair, in a..b and in BETWEEN a AND b, so the lower one answers for both.
  // VALUES OF, and INDICES OF without BETWEEN, have neither.
  if (LowerBound != nullptr) {
    AnalyzeExpr(LowerBound, Statement, kLocBound);
    AnalyzeExpr(UpperBound, Statement, kLocBound);
  }
  return result;
}

int32_t TLzPlSql_bounds_clause::ClearReferences() { return 0; }

void TLzPlSql_bounds_clause::LayoutChildren() {
  if (IndicesToken != nullptr) {
    if (BetweenToken == nullptr) return;
    if (LowerBound != nullptr) LowerBound->Layout(this, false, 0, 0, IndicesToken, 0);
    if (UpperBound != nullptr) UpperBound->Layout(this, false, 0, 0, IndicesToken, 0);
  } else if (ValuesToken == nullptr && LowerBound != nullptr) {
    // In a plain range the lower bound is the first thing in the clause, so it has no token to be
    // placed against; the upper bound is placed against the first token of the lower one.
    LowerBound->Layout(this, false, 0, 0, nullptr, 0);
    if (UpperBound != nullptr) UpperBound->Layout(this, false, 0, 0, LowerBound->StartToken(), 0);
  }
}

// ---- CASE ---------------------------------------------------------------------------

// Keywords: CASE, END. The ELSE holder: ELSE in Slot7.
void TLzPlsql_CaseExpr::Compose(TLzEmitter& E) {
  E.Tok(K(this, 0));
  // A searched CASE (CASE WHEN x > 1 THEN ...) has no selector; a simple one (CASE x WHEN 1 THEN
  // ...) does.
  if (Selector != nullptr) E.Blank().Indented(Selector);
  // This text takes a fixed two blanks before WHEN and ELSE. The CaseWhenIndent option acts in
  // MarkLineBreaks and LayoutChildren instead.
  E.NewLine().Lit(u"  ").IndentedParts(0, [this](TLzEmitter& W) { W.Stacked(WhenClauses); });
  if (ElseNode != nullptr) {
    // ELSE belongs to the holder and not to this node's keywords, so END stays at index 1 with or
    // without it.
    E.NewLine().Lit(u"  ").Tok(SlotToken(NodeCast<TLz_DummyNode>(ElseNode)->Slot(7)));
    // Statements go before a value: once ElseItems is set, ElseValue is not looked at, even if
    // there is no ElseBody to write. LayoutChildren chooses in the same order.
    if (ElseItems != nullptr) {
      if (ElseBody != nullptr) E.Blank().Indented(ElseBody);
    } else if (ElseValue != nullptr) {
      E.Blank().Indented(ElseValue);
    }
  }
  E.NewLine().Tok(K(this, 1));
}

int32_t TLzPlsql_CaseExpr::Analyze(TCustomSqlStatement* Statement) {
  const int32_t result = TLzPlsql_Node::Analyze(Statement);
  // The section belongs to this node, but its statements get the enclosing Statement as parent,
  // because a CASE expression is a node and not a statement itself.
  if (ElseItems != nullptr) SectionFor(ElseBody, this, ElseItems)->Analyze(Statement);
  if (WhenClauses != nullptr) {
    for (int32_t i = 0; i < WhenClauses->Count(); ++i) {
      if (auto* w = dynamic_cast<TLzPlsql_Node*>(AsNode(WhenClauses->GetItem(i)))) {
        w->Analyze(Statement);
      }
    }
  }
  return result;
}

int32_t TLzPlsql_CaseExpr::ClearReferences() {
  Selector = nullptr;
  WhenClauses = nullptr;
  ElseItems = nullptr;
  ElseValue = nullptr;
  ForgetItems(ElseBody);
  return 0;
}

void TLzPlsql_CaseExpr::MarkLineBreaks() {
  if (ElseNode != nullptr) {
    if (TSourceToken* elseWord = SlotToken(NodeCast<TLz_DummyNode>(ElseNode)->Slot(7))) {
      elseWord->SetLineBreakBefore(1);
      // The same option shifts the WHEN clauses in LayoutChildren, so that ELSE lines up with
      // them.
      elseWord->SetSpaceBefore(FmtOpt()->CaseWhenIndent);
    }
  }
  if (TSourceToken* end = K(this, 1)) end->SetLineBreakBefore(1);
}

void TLzPlsql_CaseExpr::LayoutChildren() {
  const int32_t whenIndent = FmtOpt()->CaseWhenIndent;
  if (Selector != nullptr) Selector->Layout(this, false, 0, 0, K(this, 0), 0);
  const int32_t count = WhenClauses != nullptr ? WhenClauses->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    if (auto* w = AsNode(WhenClauses->GetItem(i))) w->Layout(this, true, 0, 0, nullptr, 0);
  }
  // The clauses are first laid out one by one without indentation; then one call covers the run
  // from the first token of the first clause to the last token of the last. A clause added to the
  // list therefore needs no indentation of its own.
  if (count > 0) {
    auto* first = AsNode(WhenClauses->GetItem(0));
    auto* last = AsNode(WhenClauses->GetItem(count - 1));
    if (first != nullptr && last != nullptr) {
      IndentTokens(first->StartToken(), last->EndToken(), true, whenIndent, 0, true);
    }
  }
  if (ElseNode == nullptr) return;
  if (ElseItems != nullptr) {
    // ELSE is itself indented by whenIndent, so its statements start from that same amount.
    LayoutBranch(this, ItemsOf(ElseBody), whenIndent);
  } else if (ElseValue != nullptr) {
    ElseValue->Layout(this, false, 0, 0, SlotToken(NodeCast<TLz_DummyNode>(ElseNode)->Slot(7)), 0);
  }
}

// Keywords: WHEN, THEN.
void TLzPlsql_CaseExprWhenClause::Compose(TLzEmitter& E) {
  E.Tok(K(this, 0)).Blank().Indented(Condition).BTok(K(this, 1));
  // A WHEN of a CASE statement holds statements, one of a CASE expression a single value. A clause
  // with StatementItems does not fall back to ResultValue when its body is empty.
  if (StatementItems != nullptr) {
    if (Body != nullptr && Body->Items != nullptr) E.Lit(u"  ").Indented(Body);
  } else if (ResultValue != nullptr) {
    E.Lit(u"  ").Indented(ResultValue);
  }
}

int32_t TLzPlsql_CaseExprWhenClause::Analyze(TCustomSqlStatement* Statement) {
  const int32_t result = TLzPlsql_Node::Analyze(Statement);
  if (StatementItems != nullptr) SectionFor(Body, this, StatementItems)->Analyze(Statement);
  return result;
}

int32_t TLzPlsql_CaseExprWhenClause::ClearReferences() {
  Condition = nullptr;
  ResultValue = nullptr;
  StatementItems = nullptr;
  ForgetItems(Body);
  return 0;
}

void TLzPlsql_CaseExprWhenClause::MarkLineBreaks() {
  // With the option at 0, THEN starts a line of its own; with another value, no break is asked for
  // and it follows the condition.
  if (FmtOpt()->CaseThenInSameLine == 0) {
    if (TSourceToken* then = K(this, 1)) then->SetLineBreakBefore(1);
  }
}

void TLzPlsql_CaseExprWhenClause::LayoutChildren() {
  if (Condition != nullptr) Condition->Layout(this, false, 0, 0, K(this, 0), 0);
  if (Body != nullptr && Body->Items != nullptr) {
    LayoutBranch(this, ItemsOf(Body), 0);
  } else if (ResultValue != nullptr) {
    ResultValue->Layout(this, false, 0, 0, K(this, 0), 0);
  }
}

// Keyword: the CASE after END.
void TLzPlsql_CaseStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  // CaseExpr writes everything from the opening CASE to END. This node adds what makes it a
  // statement, so its keyword 0 is the closing CASE, not the opening one.
  E.Node(CaseExpr).BTok(K(this, 0)).BTok(EndLabelToken).Tok(SemicolonToken);
}

int32_t TLzPlsql_CaseStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  // Passing this makes the CASE statement the parent of the statements in its WHEN and ELSE
  // branches.
  if (CaseExpr != nullptr) CaseExpr->Analyze(this);
  return result;
}

int32_t TLzPlsql_CaseStmt::ClearReferences() {
  CaseExpr = nullptr;
  EndLabelToken = nullptr;
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_CaseStmt::LayoutChildren() {
  if (CaseExpr != nullptr) CaseExpr->Layout(this, false, 0, 0, nullptr, 0);
}

// ---- EXECUTE IMMEDIATE --------------------------------------------------------------

TLzPlsql_ExecImmeStmt::~TLzPlsql_ExecImmeStmt() {
  // Analyze makes these two lists with new and keeps them in this statement, which therefore owns
  // them.
  delete IntoExprList;
  delete ReturningNameList;
}

namespace {

// A USING argument: its mode words (Slot7, Slot8) and the argument (Slot1).
void BindParts(TLzEmitter& E, TLzVisitedAbs* Item) {
  auto* bind = NodeCast<TLz_DummyNode>(Item);
  // An item that is not a holder has no mode words and is written as it is.
  if (bind == nullptr) {
    E.Item(Item);
    return;
  }
  // For IN OUT x, Slot7 holds IN and Slot8 holds OUT. Without a mode the argument is written
  // directly, so no stray blank comes before it.
  if (TSourceToken* mode = SlotToken(bind->Slot(7)))
    E.Tok(mode).BTok(SlotToken(bind->Slot(8))).Blank();
  E.Item(bind->Slot(1));
}

}  // namespace

// Keywords: EXECUTE, IMMEDIATE. The INTO targets and the RETURNING names are
// written as their comma chains are: joined by their bare commas.
void TLzPlsql_ExecImmeStmt::Compose(TLzEmitter& E) {
  E.Tok(K(this, 0)).BTok(K(this, 1)).Blank().Indented(DynamicSql);
  if (IntoList != nullptr) {
    E.BTok(BulkToken).BTok(CollectToken).BTok(IntoToken).Blank();
    E.IndentedParts(0, [this](TLzEmitter& L) { L.Joined(IntoList); });
  }
  if (UsingList != nullptr) {
    E.Lit(LineBreak).Lit(u" ").Tok(UsingToken).Blank();
    for (int32_t i = 0; i < UsingList->Count(); ++i) {
      TLzVisitedAbs* item = UsingList->GetItem(i);
      // The separator is looked up by the item that follows it, so the first item is left out.
      if (i > 0) E.Tok(ItemSeparator(item));
      BindParts(E, item);
    }
  }
  // The clause is written only when the holder has a name list in Slot5; its two leading words are
  // in Slot7 and Slot8. Analyze, MarkLineBreaks and LayoutChildren depend on the same list.
  if (auto* r = NodeCast<TLz_DummyNode>(ReturningNode); r != nullptr && r->Slot(5) != nullptr) {
    E.NewLine().Tok(SlotToken(r->Slot(7))).BTok(SlotToken(r->Slot(8))).Blank();
    E.Joined(SlotList(r->Slot(5)));
  }
  E.Tok(SemicolonToken);
}

// The targets are names of the enclosing block or subprogram: they are
// bound to Parent, not to this statement.
int32_t TLzPlsql_ExecImmeStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  if (IntoList != nullptr) {
    // The targets are kept in two shapes: a comma expression, through which their names are
    // analyzed, and IntoExprList, which LayoutChildren places.
    IntoExpr = MakeCommaExprFromExprs(this, IntoList);
    if (IntoExpr != nullptr) IntoExpr->Analyze(Parent, kPlsqlLocationValue, true, nullptr);
    // Analyze may run more than once on a statement: the list of the run before is deleted first,
    // or it would leak. On the first run the pointer is expected to be null, and deleting null
    // does nothing.
    delete IntoExprList;
    IntoExprList = new TLzExpressionList(IntoList);
  }
  auto* r = NodeCast<TLz_DummyNode>(ReturningNode);
  if (TLz_List* names = r != nullptr ? SlotList(r->Slot(5)) : nullptr) {
    // The RETURNING names are given as tokens and not as expressions, hence the other helper;
    // apart from that they are treated as the INTO targets are.
    ReturningExpr = MakeCommaExprFromTokens(this, names);
    if (ReturningExpr != nullptr)
      ReturningExpr->Analyze(Parent, kPlsqlLocationValue, true, nullptr);
    delete ReturningNameList;
    ReturningNameList = new TLzNameList(names);
  }
  return result;
}

int32_t TLzPlsql_ExecImmeStmt::ClearReferences() {
  DynamicSql = nullptr;
  IntoList = nullptr;
  UsingList = nullptr;
  ReturningNode = nullptr;
  // Both chains were built by Analyze from parts that are let go here, so they have to be cut
  // loose as well.
  CutFirstOperand(IntoExpr);
  CutFirstOperand(ReturningExpr);
  return TLzPlsql_Stmt::ClearReferences();
}

void TLzPlsql_ExecImmeStmt::MarkLineBreaks() {
  if (UsingList != nullptr && UsingToken != nullptr) UsingToken->SetLineBreakBefore(1);
  auto* r = NodeCast<TLz_DummyNode>(ReturningNode);
  if (r != nullptr && r->Slot(5) != nullptr) {
    if (TSourceToken* word = SlotToken(r->Slot(7))) word->SetLineBreakBefore(1);
  }
}

void TLzPlsql_ExecImmeStmt::LayoutChildren() {
  // IntoExprList is made by Analyze, so a statement laid out without it leaves its targets
  // unplaced.
  if (IntoList != nullptr && IntoExprList != nullptr) {
    IntoExprList->Layout(this, false, 0, 0, K(this, 0), 0);
  }
  auto* r = NodeCast<TLz_DummyNode>(ReturningNode);
  if (r != nullptr && r->Slot(5) != nullptr && ReturningNameList != nullptr) {
    ReturningNameList->Layout(this, false, 0, 0, SlotToken(r->Slot(7)), 0);
  }
}

// ---- exception handlers -------------------------------------------------------------

// Keywords: WHEN, OTHERS, THEN (HandlerKind 1) or WHEN, THEN.
void TLzPlsql_Exceptionhandler::Compose(TLzEmitter& E) {
  E.Tok(K(this, 0));
  // Kind 1 is WHEN OTHERS, where THEN is at index 2. A handler with named exceptions, such as WHEN
  // no_data_found OR too_many_rows, has THEN at index 1.
  if (HandlerKind == 1) {
    E.BTok(K(this, 1)).BTok(K(this, 2));
  } else {
    E.Blank().Indented(ExceptionNames).BTok(K(this, 1));
  }
  plsql::Body(E, Body);
}

int32_t TLzPlsql_Exceptionhandler::Analyze(TCustomSqlStatement* Statement) {
  const int32_t result = TLzPlsql_Node::Analyze(Statement);
  if (StatementItems != nullptr) SectionFor(Body, this, StatementItems)->Analyze(Statement);
  if (auto* names = AsExpression(ExceptionNames))
    names->Analyze(Statement, kPlsqlLocationValue, true, nullptr);
  return result;
}

int32_t TLzPlsql_Exceptionhandler::ClearReferences() {
  // Kind 1 needs no exception names, so it agrees with the null ExceptionNames set next.
  HandlerKind = 1;
  ExceptionNames = nullptr;
  StatementItems = nullptr;
  ForgetItems(Body);
  return 0;
}

void TLzPlsql_Exceptionhandler::LayoutChildren() {
  TLz_List* items = ItemsOf(Body);
  // A single statement is laid out as a branch, as in CASE. With none or several, the section is
  // laid out as a whole, one indentation step in.
  if (items != nullptr && items->Count() == 1) {
    LayoutBranch(this, items, 0);
  } else if (Body != nullptr) {
    Body->Layout(this, true, IndentSize(), 0, nullptr, 0);
  }
}

// ---- NULL, PIPE ROW and the statements the grammar could not read --------------------

// Keyword: NULL.
void TLzPlsql_NullStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  E.Tok(K(this, 0)).Tok(SemicolonToken);
}

int32_t TLzPlsql_NullStmt::Analyze(TCustomSqlStatement* Parent) {
  return TLzPlsql_Stmt::Analyze(Parent);
}

int32_t TLzPlsql_NullStmt::ClearReferences() { return TLzPlsql_Stmt::ClearReferences(); }

void TLzPlsql_NullStmt::MarkLineBreaks() {
  if (TSourceToken* t = K(this, 0)) t->SetLineBreakBefore(1);
}

// Keywords: PIPE, ROW, "(", ")".
void TLzPlsql_PipeRowStmt::Compose(TLzEmitter& E) {
  ComposeLabel(E);
  // The parentheses are keywords 2 and 3 and the row expression goes between them, which gives
  // PIPE ROW(x) with no blank before "(".
  E.Tok(K(this, 0)).BTok(K(this, 1)).Tok(K(this, 2)).Indented(RowExpr).Tok(K(this, 3));
  E.Tok(SemicolonToken);
}

int32_t TLzPlsql_PipeRowStmt::Analyze(TCustomSqlStatement* Parent) {
  const int32_t result = TLzPlsql_Stmt::Analyze(Parent);
  AnalyzeExpr(RowExpr, this, kLocPipeRow);
  return result;
}

int32_t TLzPlsql_PipeRowStmt::ClearReferences() { return TLzPlsql_Stmt::ClearReferences(); }

// Its tokens as they stand in the script, comments included, from its first
// word or comment to its last. The statement list it stands in indents it:
// its later lines give up the indentation of its first line, and the blanks
// before and after it are left out, or they would grow on every rebuild.
WideString TLzPlsql_DummyStmt::GetAsText() {
  int32_t first = 0, last = Tokens->Count() - 1;
  while (first <= last && IsBlankTokenType(Tokens->GetToken(first)->TokenType)) ++first;
  while (last >= first && IsBlankTokenType(Tokens->GetToken(last)->TokenType)) --last;
  WideString text;
  // With no tokens, or nothing but blanks, the two loops above cross over and the text stays
  // empty.
  if (first > last) return text;
  // Columns count from 1: a statement that starts in column 5 has 4 blanks before it. The lower
  // limit keeps a column of 0 from giving a negative count.
  const int32_t indent = std::max(Tokens->GetToken(first)->ColumnNo - 1, 0);
  int32_t strip = 0;  // blanks still to leave out at the start of a line
  // With an indent of 4, a later line that starts with 6 blanks keeps 2. One that starts with 2
  // loses both, and the remaining count is dropped at its first word.
  for (int32_t i = first; i <= last; ++i) {
    const TSourceToken* t = Tokens->GetToken(i);
    WideStringView view = t->GetTokenText().View();
    if (t->TokenType == ttLineBreak) {
      // The blanks a line break may carry after its last CR or LF.
      const size_t end = AfterLastLineBreakChar(view);
      text.append(view.substr(0, end));
      // The line break itself is already in the text; what is left of the view is the next line's
      // leading blanks, which the loop below strips like those of a blank token.
      view.remove_prefix(end);
      strip = indent;
    } else if (t->TokenType != ttWhiteSpace) {
      // The first word or comment on a line ends the stripping before its own text is looked at,
      // so blanks inside it, and those later on the line, are kept. A blank token leaves the count
      // alone, so stripping can run on from the line break into it.
      strip = 0;
    }
    // A tab counts as one character here, the same as a blank.
    while (strip > 0 && !view.empty() && (view.front() == u' ' || view.front() == u'\t')) {
      view.remove_prefix(1);
      --strip;
    }
    text.append(view);
  }
  return text;
}

// The walk visits the tokens that are not blanks or comments, so that a
// visitor that regenerates the script keeps the broken statement.
void TLzPlsql_DummyStmt::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t i = 0; i < Tokens->Count(); ++i) {
      TSourceToken* t = Tokens->GetToken(i);
      if (IsSolidToken(t)) t->Iterate(Visitor);
    }
    Visitor->PostVisit(this);
  });
}

int32_t TLzPlsql_DummyStmt::ClearReferences() {
  // Once the list is empty, GetAsText gives an empty text and Iterate visits no tokens.
  Tokens->Clear();
  return TLzPlsql_Stmt::ClearReferences();
}

}  // namespace lz
