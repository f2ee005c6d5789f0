// The statement wrapper: the node-kind dispatcher that makes the statement
// object of a nested SQL Server statement.
#include "parse/mssql/mssqlelement.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "base/lzbasevisitor.h"
#include "nodes/nodeparts.h"
#include "parse/mssql/mssqlstatements.h"
#include "platform/widestr.h"
#include "statementstructure/stmtlist.h"

namespace lz {

namespace {

using TMakeDispatchedStatement = TCustomSqlStatement* (*)();

template <class T>
TCustomSqlStatement* MakeDispatched() {
  return new T(DbVMssql);
}

// A DROP no other DROP rule takes: held as tokens, typed as a DROP.
TCustomSqlStatement* MakeDispatchedDrop() {
  auto* made = new TMssqlDummyStmt(DbVMssql);
  made->SqlStatementType = sstMssqlDrop;
  return made;
}

struct TDispatchedStatementClass {
  uint16_t Kind;
  TMakeDispatchedStatement Make;
};

// The statement class of each statement node kind, by kind; a kind not
// listed gives a TUnknownSqlStatement. The classes of the statements held
// as raw tokens type themselves when they analyse their node.
constexpr TDispatchedStatementClass kDispatchedStatementClasses[] = {
    {nkAlterTableStmt, MakeDispatched<TAlterTableStatement>},
    {nkCreateTableStmt, MakeDispatched<TCreateTableSqlStatement>},
    {nkCreateViewStmt, MakeDispatched<TCreateViewSqlStatement>},
    {nkCreateIndexStmt, MakeDispatched<TCreateIndexSqlStatement>},
    {nkDeleteStmt, MakeDispatched<TDeleteSqlStatement>},
    {nkMergeStmt, MakeDispatched<TMergeSqlStatement>},
    {nkMssqlErrorStmt, MakeDispatched<TMssqlErrorStmt>},
    {nkInsertStmt, MakeDispatched<TInsertSqlStatement>},
    {nkMssqlDummyStmt, MakeDispatched<TMssqlDummyStmt>},
    {nkMssqlContinue, MakeDispatched<TMssqlContinue>},
    {nkMssqlBreak, MakeDispatched<TMssqlBreak>},
    {nkMssqlFetch, MakeDispatched<TMssqlFetch>},
    {nkMssqlEndConversation, MakeDispatched<TMssqlEndConversation>},
    {nkMssqlBeginDialog, MakeDispatched<TMssqlBeginDialog>},
    {nkMssqlSendOnConversation, MakeDispatched<TMssqlSendOnConversation>},
    {nkMssqlBlock, MakeDispatched<TMssqlBlock>},
    {nkMssqlIfElse, MakeDispatched<TMssqlIfElse>},
    {nkMssqlReturn, MakeDispatched<TMssqlReturn>},
    {nkMssqlUse, MakeDispatched<TMssqlUse>},
    {nkMssqlGo, MakeDispatched<TMssqlGo>},
    {nkMssqlDropView, MakeDispatched<TMssqlDropView>},
    {nkMssqlDropTable, MakeDispatched<TMssqlDropTable>},
    {nkMssqlDropProcedure, MakeDispatched<TMssqlDropProcedure>},
    {nkMssqlDropIndex, MakeDispatched<TMssqlDropIndex>},
    {nkMssqlDropDbObject, MakeDispatched<TMssqlDropDbObject>},
    {nkMssqlGrant, MakeDispatched<TMssqlGrant>},
    {nkMssqlBeginTran, MakeDispatched<TMssqlBeginTran>},
    {nkMssqlPrint, MakeDispatched<TMssqlPrint>},
    {nkMssqlCreateProcedure, MakeDispatched<TMssqlCreateProcedure>},
    {nkMssqlCreateFunction, MakeDispatched<TMssqlCreateFunction>},
    {nkMssqlCreateTrigger, MakeDispatched<TMssqlCreateTrigger>},
    {nkMssqlDeclare, MakeDispatched<TMssqlDeclare>},
    {nkMssqlOpen, MakeDispatched<TMssqlOpen>},
    {nkMssqlClose, MakeDispatched<TMssqlClose>},
    {nkMssqlDeallocate, MakeDispatched<TMssqlDeallocate>},
    {nkMssqlExecute, MakeDispatched<TMssqlExecute>},
    {nkMssqlExecuteAs, MakeDispatched<TMssqlExecuteAs>},
    {nkMssqlSet, MakeDispatched<TMssqlSet>},
    {nkMssqlDropOther, MakeDispatchedDrop},
    {nkMssqlCommit, MakeDispatched<TMssqlCommit>},
    {nkMssqlRollback, MakeDispatched<TMssqlRollback>},
    {nkMssqlSaveTran, MakeDispatched<TMssqlSaveTran>},
    {nkMssqlRaiserror, MakeDispatched<TMssqlRaiserror>},
    {nkMssqlLabel, MakeDispatched<TMssqlLabel>},
    {nkMssqlGoTo, MakeDispatched<TMssqlGoTo>},
    {nkMssqlUpdateText, MakeDispatched<TMssqlUpdateText>},
    {nkMssqlDbcc, MakeDispatched<TMssqlDummyStmt>},
    {nkMssqlRestore, MakeDispatched<TMssqlDummyStmt>},
    {nkMssqlWaitFor, MakeDispatched<TMssqlWaitFor>},
    {nkMssqlBackup, MakeDispatched<TMssqlDummyStmt>},
    {nkMssqlRevoke, MakeDispatched<TMssqlDummyStmt>},
    {nkMssqlRevert, MakeDispatched<TMssqlRevert>},
    {nkMssqlReadText, MakeDispatched<TMssqlDummyStmt>},
    {nkMssqlUpdateStatistics, MakeDispatched<TMssqlUpdateStatistics>},
    {nkMssqlStmtStub, MakeDispatched<TMssqlStmtStub>},
    {nkMssqlBulkInsert, MakeDispatched<TMssqlBulkInsert>},
    {nkSelectStmt, MakeDispatched<TSelectSqlStatement>},
    {nkUpdateStmt, MakeDispatched<TUpdateSqlStatement>},
    {nkMssqlTruncateTable, MakeDispatched<TMssqlTruncateTable>},
};

constexpr bool ByDispatchedKind(const TDispatchedStatementClass& A,
                                const TDispatchedStatementClass& B) {
  return A.Kind < B.Kind;
}
static_assert(std::is_sorted(std::begin(kDispatchedStatementClasses),
                             std::end(kDispatchedStatementClasses), ByDispatchedKind),
              "the statement classes are looked up by kind: keep them in kind order");

}  // namespace

TCustomSqlStatement* _TMssqlStmt::NewStatement(uint16_t Kind) {
  const auto* end = std::end(kDispatchedStatementClasses);
  const auto* found = std::lower_bound(std::begin(kDispatchedStatementClasses), end,
                                       TDispatchedStatementClass{Kind, nullptr}, ByDispatchedKind);
  if (found != end && found->Kind == Kind) return found->Make();
  return new TUnknownSqlStatement(DbVMssql);
}

namespace {

// A nested statement that could not be made or analysed is an error of the
// script, not a success: recorded on the top-level statement, at the
// statement's first word. Nothing here may raise out of the dispatcher.
void RecordFailedDispatch(TCustomSqlStatement* Parent, TCustomSqlStatement* Made, TLz_Node* Node,
                          std::string_view What) noexcept {
  TCustomSqlStatement* at = Parent != nullptr ? Parent : Made;
  if (at == nullptr) return;
  try {
    TSourceToken* first = nullptr;
    try {
      first = Node->StartToken();
    } catch (const std::exception&) {
      // The tree the statement failed on may fail this search too.
    }
    if (first == nullptr) first = KeywordAt(Node, 0);
    std::string hint(Made != nullptr ? Made->ClassName() : Node->ClassName());
    hint += " could not be analysed";
    if (!What.empty()) {
      hint += ": ";
      hint += What;
    }
    at->AddSyntaxError(
        kSyntaxErrorAnalysis, Utf8ToWide(hint),
        first != nullptr ? WideStringView(first->GetTokenText().View()) : WideStringView(),
        first != nullptr ? first->LineNo : 0, first != nullptr ? first->ColumnNo : 0);
  } catch (...) {
    // Out of memory while recording: the statement stays as it was left.
  }
}

}  // namespace

_TMssqlStmt::~_TMssqlStmt() {
  if (FOwnsStatement) delete SqlStatement;
}

void _TMssqlStmt::SetStmtTerminator(TSourceToken* Token) {
  if (auto* node = NodeCast<_TMssqlElement>(StmtNode)) {
    node->StmtTerminator = Token;
  } else {
    StmtTerminator = Token;
  }
}

TSourceToken* _TMssqlStmt::StmtNodeTerminator() const {
  if (auto* node = NodeCast<_TMssqlElement>(StmtNode)) return node->StmtTerminator;
  return StmtNode != nullptr ? StmtTerminator : nullptr;
}

void _TMssqlStmt::CopyEventsFrom(const TCustomSqlStatement* Statement) {
  const TLzStatementEvents& events = Statement->Events();
  OnTableToken = events.OnTableToken;
  OnField = events.OnField;
}

void _TMssqlStmt::FreeStatement(TCustomSqlStatement* Parent) {
  TCustomSqlStatement* made = std::exchange(SqlStatement, nullptr);
  if (made == nullptr) return;
  if (Parent != nullptr && made->Ownstmt() == Parent) Parent->ForgetChildNode(made);
  if (FOwnsStatement) {
    FOwnsStatement = false;
    delete made;
    return;
  }
  // Its owner is the statement whose arena it took from Parent; one that
  // owns it otherwise frees it with itself.
  TLzNodeArena* arena = Parent != nullptr ? Parent->ModelArena() : made->ModelArena();
  TCustomSqlStatement* keeper = arena != nullptr ? arena->Statement() : nullptr;
  if (keeper != nullptr && keeper != made) keeper->FreeChildStatement(made);
}

int32_t _TMssqlStmt::Analyze(TCustomSqlStatement* Parent) {
  _TMssqlElement::Analyze(Parent);
  if (StmtNode == nullptr) return 0;
  try {
    FreeStatement(Parent);
    std::unique_ptr<TCustomSqlStatement> owned(NewStatement(StmtNode->NodeKind));
    TCustomSqlStatement* made = owned.get();
    // A batch's blocks and branches nest statements by the thousand: made in
    // the arena of the statement being analysed, their tables, fields and
    // clauses cost no allocation of their own and go with its blocks. That
    // statement owns them then (lending them its arena as it takes them),
    // as it frees them before it clears the arena.
    TLzNodeArena* arena = Parent != nullptr ? Parent->ModelArena() : nullptr;
    if (TCustomSqlStatement* keeper = arena != nullptr ? arena->Statement() : nullptr) {
      keeper->AddChildStatement(owned.release());
    } else {
      owned.release();
      FOwnsStatement = true;
    }
    SqlStatement = made;
    made->ParseTreeRoot = StmtNode;
    // An error statement gets none: its text is the run of tokens the
    // parser skipped, which takes in a ";" only when that was skipped too.
    made->TerminatorToken = made->SqlStatementType == sstErrorStmt ? nullptr : StmtNodeTerminator();
    // A new statement has no events: only those set are handed over.
    if (OnStatementField) made->SetOnStatementField(OnStatementField);
    if (OnStatementTable) made->SetOnStatementTable(OnStatementTable);
    if (OnTableToken) made->SetOnTableToken(OnTableToken);
    if (OnField) made->SetOnField(OnField);
    if (made->Analyze(Parent) == 0) made->Parsed = true;
  } catch (const std::exception& e) {
    RecordFailedDispatch(Parent, SqlStatement, StmtNode, e.what());
  } catch (...) {
    RecordFailedDispatch(Parent, SqlStatement, StmtNode, {});
  }
  return 0;
}

int32_t _TMssqlStmt::ClearReferences() {
  _TMssqlElement::ClearReferences();
  StmtNode = nullptr;
  return 0;
}

WideString _TMssqlStmt::GetAsText() {
  return SqlStatement ? SqlStatement->GetAsText() : WideString();
}

void _TMssqlStmt::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (SqlStatement) SqlStatement->Iterate(Visitor);
    Visitor->PostVisit(this);
  });
}

void _TMssqlStmt::LayoutChildren() {
  if (SqlStatement) SqlStatement->Layout(this, false, 0, 0, nullptr, 0);
}

}  // namespace lz
