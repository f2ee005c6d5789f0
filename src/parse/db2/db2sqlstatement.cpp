/*
 * Makes the statement object for a DB2 statement node by looking up the node's kind in a constant
 * table of maker functions. Db2ClassForKind searches the table and is wrapped in kDb2Nested, which
 * the exported factories hand to the shared nested-statement functions along with the kind or the
 * node. A new statement class needs a row at the place its kind's value gives it; a row out of
 * order stops the build. AddDb2Statements sends a whole node list down the same path, one node at
 * a time.
 */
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

// ---- the node-kind table --------------------------------------------------------------------

namespace {

using TMakeDb2Statement = TCustomSqlStatement* (*)(TDbVendor);

// Gives every class one function signature, since a constructor's address cannot be taken and
// stored in the table. The result is a raw pointer from new, which nothing here deletes.
template <class T>
TCustomSqlStatement* MakeDb2(TDbVendor Vendor) {
  return new T(Vendor);
}

// MERGE has its own maker because its type is set after construction; MakeDb2 returns an object
// just as the constructor left it.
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

// Compares kinds only, so a search key can carry a null maker. It is constexpr because the
// static_assert below runs it at compile time.
constexpr bool ByDb2Kind(const TDb2StatementClass& A, const TDb2StatementClass& B) {
  return A.Kind < B.Kind;
}
// Equal neighbours pass this check. With two rows of one kind, the lookup would take the first.
static_assert(std::is_sorted(std::begin(kDb2StatementClasses), std::end(kDb2StatementClasses),
                             ByDb2Kind),
              "the statement classes are looked up by kind: keep them in kind order");

TCustomSqlStatement* Db2ClassForKind(uint16_t Kind, TDbVendor Vendor) {
  const auto* end = std::end(kDb2StatementClasses);
  // Gives the first row whose kind is not below Kind, which need not be a match. With rows 10, 20
  // and 30, a search for 15 lands on 20 and a search for 40 on end, hence both tests below.
  const auto* found = std::lower_bound(std::begin(kDb2StatementClasses), end,
                                       TDb2StatementClass{Kind, nullptr}, ByDb2Kind);
  if (found != end && found->Kind == Kind) return found->Make(Vendor);
  return nullptr;
}

constexpr TNestedStatementDialect kDb2Nested{Db2ClassForKind};

}  // namespace

TCustomSqlStatement* NewDb2StatementForKind(uint16_t Kind, TDbVendor Vendor) {
  return NewNestedStatement(kDb2Nested, Kind, Vendor);
}

void AddDb2StatementForNode(TCustomSqlStatement* Parent, TLz_Node* Node, TLzStatementList* List) {
  AddNestedStatement(kDb2Nested, Parent, Node, List);
}

std::unique_ptr<TCustomSqlStatement> CreateDb2StatementForNode(TCustomSqlStatement* Parent,
                                                               TLz_Node* Node) {
  return CreateNestedStatement(kDb2Nested, Parent, Node);
}

void AddDb2Statements(TCustomSqlStatement* Parent, TLz_List* Nodes, TLzStatementList* List) {
  if (Nodes == nullptr) return;
  for (int32_t i = 0; i < Nodes->Count(); ++i) {
    // An entry that AsNode does not accept is skipped, so List may gain fewer statements than
    // Nodes has entries.
    if (TLz_Node* node = AsNode(Nodes->GetItem(i))) AddDb2StatementForNode(Parent, node, List);
  }
}

}  // namespace lz
