/*
 * Turns a MySQL statement node into the statement object for its kind. A sorted table pairs node
 * kinds with makers, and its lookup is handed to the shared nested-statement functions, which do
 * the making. The entry points differ mainly in who owns the result: a statement list, or the
 * caller.
 */
#include "parse/mysql/mysqlsqlstatement.h"

#include <algorithm>
#include <iterator>

#include "nodes/nodekinds.h"
#include "parse/mysql/mysqlprocstmts.h"
#include "parse/mysql/mysqlcontrolstmts.h"
#include "parse/mysql/mysqlroutines.h"
#include "statementstructure/stdstatements.h"
#include "statementstructure/stmtlist.h"

namespace lz {

namespace {

using TMakeMySQLStatement = TCustomSqlStatement* (*)(TDbVendor);

// Gives every class a maker of one function type, which the constexpr table can hold as a pointer.
template <class T>
TCustomSqlStatement* MakeMySQL(TDbVendor Vendor) {
  return new T(Vendor);
}

struct TMySQLStatementClass {
  uint16_t Kind;
  TMakeMySQLStatement Make;
};

// The statement class of each body statement node kind, by kind. The body
// statements of their own (DECLARE, SET and the statements kept as their
// tokens, RETURN, the cursor statements, IF, CASE and the loops) join with
// their classes; a kind not listed keeps its source text.
constexpr TMySQLStatementClass kMySQLStatementClasses[] = {
    {nkAlterTableStmt, MakeMySQL<TAlterTableStatement>},
    {nkCreateTableStmt, MakeMySQL<TCreateTableSqlStatement>},
    {nkCreateViewStmt, MakeMySQL<TCreateViewSqlStatement>},
    {nkCreateIndexStmt, MakeMySQL<TCreateIndexSqlStatement>},
    {nkDeleteStmt, MakeMySQL<TDeleteSqlStatement>},
    {nkDropTableStmt, MakeMySQL<TDropTableSqlStatement>},
    {nkDropIndexStmt, MakeMySQL<TDropIndexSqlStatement>},
    {nkDropViewStmt, MakeMySQL<TDropViewSqlStatement>},
    {nkCreateDatabaseStmt, MakeMySQL<TCreateDatabaseSqlStatement>},
    {nkInsertStmt, MakeMySQL<TInsertSqlStatement>},
    {nkSelectStmt, MakeMySQL<TSelectSqlStatement>},
    {nkUpdateStmt, MakeMySQL<TUpdateSqlStatement>},
    {nkMySQLReturn, MakeMySQL<TMySQLReturn>},
    {nkMySQLDeclare, MakeMySQL<TMySQLDeclare>},
    {nkMySQLRawStmt, MakeMySQL<TMySQLSet>},
    {nkMySQLCaseStmt, MakeMySQL<TMySQLCaseStmt>},
    {nkMySQLIfStmt, MakeMySQL<TMySQLIfStmt>},
    {nkMySQLLoopStmt, MakeMySQL<TMySQLLoopStmt>},
    {nkMySQLRepeatStmt, MakeMySQL<TMySQLRepeatStmt>},
    {nkMySQLWhileStmt, MakeMySQL<TMySQLWhileStmt>},
    {nkMySQLOpenCursor, MakeMySQL<TMySQLOpenCursor>},
    {nkMySQLFetchCursor, MakeMySQL<TMySQLFetchCursor>},
};

// The compile-time check and the lookup share this order. Keep kinds distinct: two rows of one
// kind would pass the check, and the lookup would find only the first.
constexpr bool ByMySQLKind(const TMySQLStatementClass& A, const TMySQLStatementClass& B) {
  return A.Kind < B.Kind;
}
// The rows name their kinds without showing the numbers, so a renumbering that upsets the order
// stops the build here instead of making lookups miss.
static_assert(std::is_sorted(std::begin(kMySQLStatementClasses), std::end(kMySQLStatementClasses),
                             ByMySQLKind),
              "the statement classes are looked up by kind: keep them in kind order");

TCustomSqlStatement* MySQLClassForKind(uint16_t Kind, TDbVendor Vendor) {
  const auto* end = std::end(kMySQLStatementClasses);
  // The key's Make can be null, since only Kind is compared.
  const auto* found = std::lower_bound(std::begin(kMySQLStatementClasses), end,
                                       TMySQLStatementClass{Kind, nullptr}, ByMySQLKind);
  // The search gives the first row not below Kind. With rows 10, 20 and 30, both 15 and 20 land on
  // 20, and 35 on the end: hence the end test first, then the test for equality.
  if (found != end && found->Kind == Kind) return found->Make(Vendor);
  return nullptr;
}

// Every factory below works through this one description, so a row added to the table reaches them
// all.
constexpr TNestedStatementDialect kMySQLNested{MySQLClassForKind, /*FixedVendor=*/true, DbVMysql};

}  // namespace

TCustomSqlStatement* NewMySQLStatementForKind(uint16_t Kind, TDbVendor Vendor) {
  return NewNestedStatement(kMySQLNested, Kind, Vendor);
}

void AddMySQLStatementForNode(TCustomSqlStatement* Parent, TLz_Node* Node, TLzStatementList* List) {
  AddNestedStatement(kMySQLNested, Parent, Node, List);
}

void AddMySQLStatementToNodeList(TCustomSqlStatement* Parent, TLz_Node* Node, TLz_List* List) {
  // Tested before anything is made, so that no statement is left without a list to go to.
  if (List == nullptr) return;
  std::unique_ptr<TCustomSqlStatement> made = CreateNestedStatement(kMySQLNested, Parent, Node);
  if (!made) return;
  try {
    List->Add(made.get());
    // Given up only once Add has returned: released earlier, the statement would be lost if Add
    // threw.
    made.release();
  } catch (...) {
    RecordAnalysisError(Parent, Node, "out of memory");
    // The statement already has Parent as its parent, so it is freed together with it and not left
    // to the pointer's own destructor.
    FreeNestedStatement(Parent, made);
  }
}

std::unique_ptr<TCustomSqlStatement> CreateMySQLStatementForNode(TCustomSqlStatement* Parent,
                                                                 TLz_Node* Node) {
  return CreateNestedStatement(kMySQLNested, Parent, Node);
}

void AddMySQLStatements(TCustomSqlStatement* Parent, TLz_List* Nodes, TLzStatementList* List) {
  if (Nodes == nullptr) return;
  for (int32_t i = 0; i < Nodes->Count(); ++i) {
    // Items that are no nodes are skipped. A statement that cannot be made is recorded on Parent,
    // so List may end up shorter than Nodes.
    if (TLz_Node* node = AsNode(Nodes->GetItem(i))) AddMySQLStatementForNode(Parent, node, List);
  }
}

}  // namespace lz
