#include "parse/db2/db2sqlstatement.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "parse/db2/db2controlstmts.h"
#include "parse/db2/db2functions.h"
#include "parse/db2/db2routines.h"
#include "parse/db2/db2stmts.h"
#include "platform/widestr.h"
#include "statementstructure/stdstatements.h"
#include "statementstructure/stmtlist.h"

namespace lz {

// ---- the statement base ---------------------------------------------------------------------

void RecordDb2AnalysisError(TCustomSqlStatement* At, TLz_Node* Node,
                            std::string_view What) noexcept {
  if (At == nullptr) return;
  try {
    TSourceToken* first = nullptr;
    if (Node != nullptr) {
      try {
        first = Node->StartToken();
      } catch (const std::exception&) {
        // The tree the statement failed on may fail this search too.
      }
    }
    std::string hint(Node != nullptr ? Node->ClassName() : std::string_view("statement"));
    hint += " could not be analysed";
    if (!What.empty()) {
      hint += ": ";
      hint += What;
    }
    At->AddSyntaxError(
        kSyntaxErrorAnalysis, Utf8ToWide(hint),
        first != nullptr ? WideStringView(first->GetTokenText().View()) : WideStringView(),
        first != nullptr ? first->LineNo : 0, first != nullptr ? first->ColumnNo : 0);
  } catch (...) {
    // Out of memory while recording: the statement stays as it was left.
  }
}

int32_t TCustomDb2Stmt::Analyze(TCustomSqlStatement* Parent) {
  TCustomSqlStatement::Analyze(Parent);
  // A failed reading must not pass for a parsed statement: the texts and the
  // walk would then read the root as a node of the class.
  Parsed = false;
  if (ParseTreeRoot == nullptr) return -1;
  TLz_Node* root = OwnRoot();
  if (root == nullptr) {
    RecordDb2AnalysisError(this, ParseTreeRoot, "a root of another kind");
    return -1;
  }
  try {
    if (AnalyzeRoot(root, Parent) != 0) {
      RecordDb2AnalysisError(this, root, {});
      return -1;
    }
  } catch (const std::exception& e) {
    RecordDb2AnalysisError(this, root, e.what());
    return -1;
  } catch (...) {
    RecordDb2AnalysisError(this, root, {});
    return -1;
  }
  Parsed = true;
  return 0;
}

WideString TCustomDb2Stmt::PartsText(bool Pretty) {
  TLz_Node* root = OwnRoot();
  if (root == nullptr) return {};
  TLzEmitter e = TLzEmitter::ForText(Pretty);
  Compose(e, root);
  e.Tok(DelimiterToken);
  return std::move(e.Text);
}

void TCustomDb2Stmt::RebuildText() {
  // A statement of a script the grammar does not read keeps its tokens as
  // written, so that no rebuilt script loses it.
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  RebuiltText = PartsText(false);
}

void TCustomDb2Stmt::Iterate(TLzVisitorAbs* Visitor) {
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (TLz_Node* root = OwnRoot()) {
      TLzEmitter::WalkOf(Visitor, [&](TLzEmitter& E) {
        Compose(E, root);
        E.Tok(DelimiterToken);
      });
    }
    Visitor->PostVisit(this);
  });
}

// ---- the node-kind table --------------------------------------------------------------------

namespace {

using TMakeDb2Statement = TCustomSqlStatement* (*)(TDbVendor);

template <class T>
TCustomSqlStatement* MakeDb2(TDbVendor Vendor) {
  return new T(Vendor);
}

TCustomSqlStatement* MakeDb2Merge(TDbVendor Vendor) {
  auto* made = new TMergeSqlStatement(Vendor);
  made->SqlStatementType = sstMerge;
  return made;
}

struct TDb2StatementClass {
  uint16_t Kind;
  TMakeDb2Statement Make;
};

// The statement class of each statement node kind, by kind.
constexpr TDb2StatementClass kDb2StatementClasses[] = {
    {nkAlterTableStmt, MakeDb2<TAlterTableStatement>},
    {nkCreateTableStmt, MakeDb2<TCreateTableSqlStatement>},
    {nkCreateViewStmt, MakeDb2<TCreateViewSqlStatement>},
    {nkDeleteStmt, MakeDb2<TDeleteSqlStatement>},
    {nkMergeStmt, MakeDb2Merge},
    {nkInsertStmt, MakeDb2<TInsertSqlStatement>},
    {nkSelectStmt, MakeDb2<TSelectSqlStatement>},
    {nkUpdateStmt, MakeDb2<TUpdateSqlStatement>},
    {nkDb2SignalStmt, MakeDb2<TDb2SignalStatement>},
    {nkDb2SetVariableStmt, MakeDb2<TDb2SetVariableStatement>},
    {nkDb2CallStmt, MakeDb2<TDb2CallStmt>},
    {nkDb2ForStmt, MakeDb2<TDb2ForStmt>},
    {nkDb2WhileStmt, MakeDb2<TDb2WhileStmt>},
    {nkDb2RepeatStmt, MakeDb2<TDb2RepeatStmt>},
    {nkDb2IfStmt, MakeDb2<TDb2IfStmt>},
    {nkDb2IterateStmt, MakeDb2<TDb2IterateStmt>},
    {nkDb2LeaveStmt, MakeDb2<TDb2LeaveStmt>},
    {nkDb2ValuesIntoStmt, MakeDb2<TDb2ValuesIntoStmt>},
    {nkDb2ReturnStmt, MakeDb2<TDb2ReturnStmt>},
    {nkDb2CloseCursorStmt, MakeDb2<TDb2CloseCursorStmt>},
    {nkDb2OpenCursorStmt, MakeDb2<TDb2OpenCursorStmt>},
    {nkDb2FetchCursorStmt, MakeDb2<TDb2FetchCursorStmt>},
    {nkDb2GotoStmt, MakeDb2<TDb2GotoStmt>},
    {nkDb2LoopStmt, MakeDb2<TDb2LoopStmt>},
    {nkDb2CaseStmt, MakeDb2<TDb2CaseStmt>},
    {nkDb2CreateProcedure, MakeDb2<TDb2CreateProcedure>},
    {nkDb2CreateFunction, MakeDb2<TDb2CreateFunction>},
    {nkDb2CreateTrigger, MakeDb2<TDb2CreateTrigger>},
    {nkDb2ProcedureCompoundStmt, MakeDb2<TDb2ProcedureCompoundStatement>},
    {nkDb2DynamicCompoundStmt, MakeDb2<TDb2DynamicCompoundStatement>},
    {nkDb2SqlVariableDeclaration, MakeDb2<TDb2SqlVariableDeclaration>},
    {nkDb2ConditionDeclaration, MakeDb2<TDb2ConditionDeclaration>},
    {nkDb2ReturnCodesDeclaration, MakeDb2<TDb2ReturnCodesDeclaration>},
    {nkDb2StatementDeclaration, MakeDb2<TDb2StatementDeclaration>},
    {nkDb2DeclareCursorStmt, MakeDb2<TDb2DeclareCursorStatement>},
    {nkDb2HandlerDeclaration, MakeDb2<TDb2HandlerDeclaration>},
    {nkDb2SqlProcedureStatement, MakeDb2<TDb2SqlProcedureStatement>},
    {nkDb2DummyStmt, MakeDb2<TDb2DummyStmt>},
};

constexpr bool ByDb2Kind(const TDb2StatementClass& A, const TDb2StatementClass& B) {
  return A.Kind < B.Kind;
}
static_assert(std::is_sorted(std::begin(kDb2StatementClasses), std::end(kDb2StatementClasses),
                             ByDb2Kind),
              "the statement classes are looked up by kind: keep them in kind order");

// The statement made for Node: wired and analysed. Raises what making or
// analysing it raised; Made holds it from the moment it exists.
void MakeAndAnalyze(TCustomSqlStatement* Parent, TLz_Node* Node, TLzStatementList* List,
                    std::unique_ptr<TCustomSqlStatement>& Made) {
  Made.reset(NewDb2StatementForKind(Node->NodeKind, Parent->DbVendor));
  TCustomSqlStatement* s = Made.get();
  // Held here until the list has taken it: a failing Add leaves it ours.
  if (List != nullptr) {
    List->Add(s);
    Made.release();
  }
  s->ParseTreeRoot = Node;
  const TLzStatementEvents& events = Parent->Events();
  if (events.OnStatementField) s->SetOnStatementField(events.OnStatementField);
  if (events.OnStatementTable) s->SetOnStatementTable(events.OnStatementTable);
  if (events.OnTableToken) s->SetOnTableToken(events.OnTableToken);
  if (events.OnField) s->SetOnField(events.OnField);
  s->DelimiterToken = Db2StatementSemicolon(Node);
  if (s->Analyze(Parent) == 0) s->Parsed = true;
}

}  // namespace

TCustomSqlStatement* NewDb2StatementForKind(uint16_t Kind, TDbVendor Vendor) {
  const auto* end = std::end(kDb2StatementClasses);
  const auto* found = std::lower_bound(std::begin(kDb2StatementClasses), end,
                                       TDb2StatementClass{Kind, nullptr}, ByDb2Kind);
  if (found != end && found->Kind == Kind) return found->Make(Vendor);
  return new TDb2SourceTextStmt(Vendor);
}

// ---- the factories --------------------------------------------------------------------------

void AddDb2StatementForNode(TCustomSqlStatement* Parent, TLz_Node* Node, TLzStatementList* List) {
  if (Parent == nullptr || Node == nullptr || List == nullptr) return;
  std::unique_ptr<TCustomSqlStatement> made;
  try {
    MakeAndAnalyze(Parent, Node, List, made);
  } catch (const std::exception& e) {
    RecordDb2AnalysisError(Parent, Node, e.what());
  } catch (...) {
    RecordDb2AnalysisError(Parent, Node, {});
  }
  // Made before it reached the list: freed here, off Parent's list first.
  FreeDb2Statement(Parent, made);
}

std::unique_ptr<TCustomSqlStatement> CreateDb2StatementForNode(TCustomSqlStatement* Parent,
                                                               TLz_Node* Node) {
  if (Parent == nullptr || Node == nullptr) return nullptr;
  std::unique_ptr<TCustomSqlStatement> made;
  try {
    MakeAndAnalyze(Parent, Node, nullptr, made);
    return made;
  } catch (const std::exception& e) {
    RecordDb2AnalysisError(Parent, Node, e.what());
  } catch (...) {
    RecordDb2AnalysisError(Parent, Node, {});
  }
  FreeDb2Statement(Parent, made);
  return nullptr;
}

void FreeDb2Statement(TCustomSqlStatement* Parent,
                      std::unique_ptr<TCustomSqlStatement>& Statement) {
  if (!Statement) return;
  if (Parent != nullptr && Statement->Ownstmt() == Parent) Parent->ForgetChildNode(Statement.get());
  Statement.reset();
}

void ClearDb2Statements(TCustomSqlStatement* Parent, TLzStatementList* List) {
  if (List == nullptr) return;
  if (Parent != nullptr) {
    std::vector<TLz_Node*> children;
    children.reserve(static_cast<size_t>(List->GetCount()));
    for (int32_t i = 0; i < List->GetCount(); ++i) {
      TCustomSqlStatement* s = List->GetStatement(i);
      if (s != nullptr && s->Ownstmt() == Parent) children.push_back(s);
    }
    Parent->ForgetChildNodes(std::move(children));
  }
  List->Clear();
}

}  // namespace lz
