/*
 * Composes the text of DB2's smaller procedural statements and analyses the expressions or query
 * some of them hold. Each Compose casts the root to the statement's own node class and emits the
 * parts in source order, for text and for a visitor walk alike. RETURN also keeps state between
 * calls: its query becomes a statement of its own, which must leave the child nodes before it is
 * freed. RegisterDb2DmlHooks connects the analysis of MERGE WHEN items to the shared MERGE code.
 */
#include "parse/db2/db2stmts.h"

#include "base/lzbasevisitor.h"
#include "nodes/u_parsenodes.h"
#include "parse/db2/db2routines.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"

namespace lz {

namespace {

// A variable list of OPEN and FETCH: each variable with the comments in
// front of it in both texts (they are names the reader looks for), the
// next one's separator, or a comma, between two of them, no blanks.
void VariableList(TLzEmitter& E, TLz_List* List) {
  if (List == nullptr) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->GetItem(i);
    if (i > 0) {
      // The separator is stored with the item that follows it, so it is written before item i and
      // never before the first. Three variables a, b and c come out as "a,b,c".
      TSourceToken* separator = ItemSeparator(item);
      if (E.Walking()) {
        Walk(separator, E.Visitor);
      } else {
        // Only text gets the substitute comma; a walk has no token to visit for it.
        E.Lit(separator != nullptr ? WideStringView(separator->GetTokenText().View())
                                   : WideStringView(u","));
      }
    }
    if (E.Walking()) {
      Walk(item, E.Visitor);
    } else if (auto* token = AsToken(item)) {
      E.Lit(token->GetTextWithComments());
    } else {
      E.Item(item);
    }
  }
}

// An argument or assignment list: side by side, a comma for an item
// without separator; formatted, its later lines under its first item.
void ExpressionList(TLzEmitter& E, TLz_List* List) {
  E.IndentedParts(0, [&](TLzEmitter& L) { L.Joined(List, true); });
}

}  // namespace

// ---- CALL, SET, SIGNAL, VALUES INTO, kept tokens -------------------------------------------

int32_t TDb2CallStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  // The cast is unchecked, here and in the other methods that take a Root: it holds because the
  // kind table pairs each node kind with the class that reads it.
  auto* call = static_cast<_TDb2CallStmt*>(Root);
  if (call->Arguments != nullptr) AnalyzeExprList(call->Arguments, this, 24);
  return 0;
}

void TDb2CallStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* call = static_cast<_TDb2CallStmt*>(Root);
  E.Tok(call->CallToken).BNode(call->ProcedureName);
  if (call->Arguments != nullptr) {
    // Blanks stand inside the parentheses too: one argument gives CALL p ( 1 ).
    E.BTok(call->LeftParenToken).Blank();
    ExpressionList(E, call->Arguments);
    E.BTok(call->RightParenToken);
  }
}

int32_t TDb2SetVariableStatement::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* set = static_cast<_TDb2SetVariableStatement*>(Root);
  // The raw-token form holds no expressions, so there is nothing to analyse for it.
  if (set->SetForm == kDb2SetAssignments && set->Assignments != nullptr)
    AnalyzeExprList(set->Assignments, this, 58);
  return 0;
}

void TDb2SetVariableStatement::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* set = static_cast<_TDb2SetVariableStatement*>(Root);
  E.Tok(set->SetToken);
  if (set->SetForm == kDb2SetAssignments && set->Assignments != nullptr) {
    E.Blank();
    ExpressionList(E, set->Assignments);
  } else if (set->SetForm == kDb2SetRawTokens) {
    // BTok puts a blank before each token, which also parts the first one from SET. A node still
    // at kDb2SetNone writes SET alone.
    for (int32_t i = 0; i < KeywordCount(set); ++i) E.BTok(KeywordAt(set, i));
  }
}

void TDb2SignalStatement::Compose(TLzEmitter& E, TLz_Node* Root) {
  // The node composes itself, so a standalone SIGNAL and one inside a MERGE WHEN item read the
  // same.
  static_cast<_TDb2SignalStatement*>(Root)->Compose(E);
}

void TDb2ValuesIntoStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* values = static_cast<_TDb2ValuesIntoStmt*>(Root);
  // ValuesPart already includes the word VALUES, so no token is written for it here.
  E.Node(values->ValuesPart).BTok(values->IntoToken);
  if (values->IntoTargets != nullptr) {
    E.Blank();
    E.Joined(values->IntoTargets, true);
  }
}

WideString TDb2ValuesIntoStmt::GetPrettyText() {
  // Without a successful parse the result is empty.
  if (!Parsed) return WideString();
  return PartsText(true);
}

void TDb2DummyStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  for (int32_t i = 0; i < KeywordCount(Root); ++i) {
    // No word precedes the kept tokens here, unlike in SET, so the first must not get a blank.
    if (i > 0) E.Blank();
    E.Tok(KeywordAt(Root, i));
  }
}

// ---- cursors --------------------------------------------------------------------------------

void TDb2OpenCursorStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* open = static_cast<_TDb2OpenCursorStmt*>(Root);
  E.Tok(open->OpenToken).BTok(open->CursorNameToken);
  // The variables and the descriptor are both introduced by USING, so without that token neither
  // is looked at.
  if (open->UsingToken == nullptr) return;
  E.BTok(open->UsingToken);
  if (open->UsingVariables != nullptr) {
    E.Blank();
    VariableList(E, open->UsingVariables);
  }
  if (open->DescriptorToken != nullptr)
    E.BTok(open->DescriptorToken).BTok(open->DescriptorNameToken);
}

void TDb2CloseCursorStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* close = static_cast<_TDb2CloseCursorStmt*>(Root);
  E.Tok(close->CloseToken).BTok(close->CursorNameToken);
  if (close->WithToken != nullptr) E.BTok(close->WithToken).BTok(close->ReleaseToken);
}

void TDb2FetchCursorStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* fetch = static_cast<_TDb2FetchCursorStmt*>(Root);
  E.Tok(fetch->FetchToken).BTok(fetch->FromToken).BTok(fetch->CursorNameToken);
  if (fetch->IntoToken != nullptr) {
    // FETCH FROM c1 INTO a, b is written as FETCH FROM c1 and, on a line of its own, INTO a,b.
    E.NewLine().Tok(fetch->IntoToken).Blank();
    VariableList(E, fetch->IntoVariables);
  }
  if (fetch->UsingToken != nullptr) {
    E.NewLine()
        .Tok(fetch->UsingToken)
        .BTok(fetch->DescriptorToken)
        .BTok(fetch->DescriptorNameToken);
  }
}

void TDb2FetchCursorStmt::MarkLineBreaks() {
  // OwnRoot can be null, so it is tested before use. Only INTO is marked, to match the line that
  // Compose starts for it; USING gets no mark.
  auto* fetch = static_cast<_TDb2FetchCursorStmt*>(OwnRoot());
  if (fetch != nullptr && fetch->IntoToken != nullptr) fetch->IntoToken->SetLineBreakBefore(1);
}

// ---- ITERATE, LEAVE, GOTO, RETURN -----------------------------------------------------------

void TDb2IterateStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2IterateStmt*>(Root);
  E.Tok(node->IterateToken).BTok(node->LabelNameToken);
}

void TDb2LeaveStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2LeaveStmt*>(Root);
  E.Tok(node->LeaveToken).BTok(node->LabelNameToken);
}

void TDb2GotoStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2GotoStmt*>(Root);
  E.Tok(node->GotoToken).BTok(node->LabelNameToken);
}

TDb2ReturnStmt::TDb2ReturnStmt(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2ReturnStmt) {}

TDb2ReturnStmt::~TDb2ReturnStmt() {
  // The child entry has to go before the object is freed, or this statement would keep a dangling
  // pointer. It must happen in this destructor, since QueryStatement is destroyed before the base
  // destructor runs. The owner test skips a query that is not listed under this statement.
  if (QueryStatement && QueryStatement->Ownstmt() == this) ForgetChildNode(QueryStatement.get());
  QueryStatement.reset();
}

void TDb2ReturnStmt::ResetAnalysis() {
  TCustomDb2Stmt::ResetAnalysis();
  // Its analysis listed it among this statement's child nodes.
  if (QueryStatement && QueryStatement->Ownstmt() == this) ForgetChildNode(QueryStatement.get());
  QueryStatement.reset();
}

int32_t TDb2ReturnStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TDb2ReturnStmt*>(Root);
  // A value that is not a TLzCustomExpression, or is absent, is left without analysis.
  if (auto* value = NodeCast<TLzCustomExpression>(node->ReturnValue))
    value->Analyze(this, 58, true, nullptr);
  // Assigning frees any earlier query without removing its child entry, so ResetAnalysis must come
  // before a repeated analysis.
  QueryStatement = AnalyzeDb2Query(this, node->ReturnQuery);
  return 0;
}

void TDb2ReturnStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2ReturnStmt*>(Root);
  E.Tok(node->ReturnToken).Inline(node->ReturnValue);
  // The query is written from its analysed statement only.
  if (QueryStatement) E.Inline(QueryStatement.get());
}

void TDb2ReturnStmt::LayoutChildren() {
  auto* node = static_cast<_TDb2ReturnStmt*>(OwnRoot());
  if (node == nullptr) return;
  // RETURN holds a value or a query, not both, so at least one of these two calls passes null.
  // Both children are laid out with the RETURN token.
  dml::LayoutChild(node->ReturnValue, this, false, 0, node->ReturnToken);
  dml::LayoutChild(QueryStatement.get(), this, false, 0, node->ReturnToken);
}

// ---- the MERGE hook -------------------------------------------------------------------------

namespace {
void AnalyzeMergeWhen(TLz_Node* Node, TMergeSqlStatement* S) {
  auto* item = NodeCast<TLz_Db2MergeWhenClauseItem>(Node);
  if (item == nullptr) return;
  // Must be set before AnalyzeAction, which asserts it. A node of another kind has already
  // returned above, unchanged.
  item->OwnerStmt = S;
  item->AnalyzeAction(S);
}
}  // namespace

// Must run before a DB2 MERGE is analysed, or its WHEN items keep empty field lists. A repeated
// call stores the same pointer again.
void RegisterDb2DmlHooks() { DmlDialectHooks().AnalyzeDb2MergeWhen = &AnalyzeMergeWhen; }

}  // namespace lz
