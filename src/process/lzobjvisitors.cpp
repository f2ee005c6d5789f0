// The visitors that collect what a tree names: column names and events, the
// object tokens of an expression, and the inspected objects of a statement.
#include <string>

#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "platform/tntstringlist.h"
#include "process/lzvisitors.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/selectstatement.h"

namespace lz {

// ---- TLzFldInExprVisitor ---------------------------------------------------------------

int32_t TLzFldInExprVisitor::Run() {
  if (Root == nullptr) return 0;
  if (Mode == 2) {
    // Mode 2 has nowhere to put its texts without Names, so the tree is not walked at all. Mode 1
    // never reads Names.
    if (Names == nullptr) return 0;
    Names->Clear();
  }
  CurrentTable = nullptr;
  Root->Iterate(this);
  return 0;
}

// The test is on Current while Visit casts its own Obj on the strength of it, so both must be the
// same node when this is called.
bool TLzFldInExprVisitor::Accepts() { return AsToken(Current) != nullptr; }

namespace {

// Whether making Owner the parent of Select would close a loop: Owner is
// Select itself or a statement nested in it.
bool WouldNestInItself(TSelectSqlStatement* Select, TCustomSqlStatement* Owner) {
  // Climbs the owner chain from Owner outwards. With Owner B nested in Select A, the steps are B,
  // then A, which matches and gives true. A null Owner gives false.
  for (TLz_Node* s = Owner; s != nullptr; s = s->Ownstmt()) {
    if (s == Select) return true;
  }
  return false;
}

}  // namespace

// Keeps the context Visit reports from: the open selects, the current table and the current name.
// PostVisit takes each of them off again.
void TLzFldInExprVisitor::PreVisit(TLzVisitedAbs* Obj) {
  if (auto* select = NodeCast<TSelectSqlStatement>(Obj)) {
    if (Mode != 1) return;
    Continue = true;
    // The innermost open select is the owner. For a statement S holding select A, which holds
    // select B, A gets S and B gets A.
    TCustomSqlStatement* owner = SelectStack.empty() ? Statement : SelectStack.back();
    // A statement never becomes its own ancestor: the walk may start at the
    // statement itself, and following such a loop up would never end.
    if (owner != nullptr && select->Ownstmt() != owner && !WouldNestInItself(select, owner)) {
      select->SetOwnstmt(owner);
    }
    // Pushed even when the owner was left as it was, because PostVisit pops once for each select
    // it leaves in mode 1.
    SelectStack.push_back(select);
  } else if (auto* table = dynamic_cast<TLzTable*>(Obj)) {
    CurrentTable = table;
  } else if (auto* attr = NodeCast<TLz_Attr>(Obj)) {
    CurrentAttr = attr;
    // A function's name and a name without a column part are not column references, so both are
    // left out.
    if (Mode == 2 && Names != nullptr && !attr->IsFunctionName && attr->HasFieldPart()) {
      Names->Add(attr->GetAsText());
    }
  }
}

void TLzFldInExprVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  if (Mode != 1 || !Accepts() || Statement == nullptr) return;
  auto* token = static_cast<TSourceToken*>(Obj);
  // The handlers are always those of Statement; a nested select is only passed along, to tell
  // where the token was met.
  TCustomSqlStatement* s = SelectStack.empty() ? Statement : SelectStack.back();
  switch (token->DbObjType) {
    case dotField:
    case dotFieldAlias:
      if (Statement->Events().OnField) {
        // The whole name is the sender when the token lies inside one, otherwise the token stands
        // for itself.
        TLzComponent* sender = CurrentAttr ? static_cast<TLzComponent*>(CurrentAttr) : token;
        Statement->Events().OnField(sender, token, s);
      }
      break;
    case dotTable:
    case dotTableAlias:
      if (Statement->Events().OnTableToken) {
        // An open table node wins over an open name. A table token in a FROM entry is sent with
        // its table, and a qualifier in a select list with its name.
        TLzComponent* sender = CurrentTable  ? static_cast<TLzComponent*>(CurrentTable)
                               : CurrentAttr ? static_cast<TLzComponent*>(CurrentAttr)
                                             : token;
        Statement->Events().OnTableToken(sender, token, s);
      }
      break;
    default:
      break;
  }
}

void TLzFldInExprVisitor::PostVisit(TLzVisitedAbs* Obj) {
  if (NodeCast<TSelectSqlStatement>(Obj) != nullptr) {
    if (Mode != 1) return;
    if (!SelectStack.empty()) SelectStack.pop_back();
    Continue = true;
  } else if (NodeCast<TLz_Attr>(Obj) != nullptr) {
    CurrentAttr = nullptr;
  } else if (dynamic_cast<TLzTable*>(Obj) != nullptr) {
    CurrentTable = nullptr;
  }
}

// ---- TLzInspectDBObjVisitor ------------------------------------------------------------

int32_t TLzInspectDBObjVisitor::Run() {
  if (Statement == nullptr || Objects == nullptr) return 0;
  // Records of an earlier run stay and are found first.
  FIndex.clear();
  // The index is rebuilt from Objects on each run, so records added or removed between runs are
  // taken into account.
  for (int32_t i = 0; i < Objects->Count(); ++i) Index(Objects->Get(i));
  Statement->Iterate(this);
  return 0;
}

namespace {

// These must stay the statement types for which PreVisit enters tables. A type missing here would
// leave its tables in scope after its statement ends.
bool OpensScope(TSqlStatementType Type) {
  switch (Type) {
    case sstSelect:
    case sstDelete:
    case sstUpdate:
    case sstInsert:
    case sstCreateTable:
    case sstDropTable:
    case sstAlterTable:
      return true;
    default:
      return false;
  }
}

// Whether the UPDATE names tables beyond its target: a FROM list or several
// targets.
bool HasJoinList(TCustomSqlStatement* Statement) {
  auto* update = dynamic_cast<TUpdateSqlStatement*>(Statement);
  return update != nullptr && update->HasJoinList();
}

}  // namespace

void TLzInspectDBObjVisitor::PreVisit(TLzVisitedAbs* Obj) {
  auto* statement = NodeCast<TCustomSqlStatement>(Obj);
  if (statement == nullptr) return;
  // Stamps the table with the depth of its statement, which is how PostVisit knows what to take
  // off. A statement without a target table enters nothing.
  auto enter = [&](TLzTable* table) {
    if (table == nullptr) return;
    table->ScopeDepth = Depth;
    ScopeTables.push_back(table);
  };
  auto enterAll = [&] {
    TLzTableList* tables = statement->GetTables();
    for (int32_t i = 0; i < tables->Count(); ++i) enter(tables->GetItem(i));
  };
  switch (statement->SqlStatementType) {
    case sstSelect:
    case sstDropTable:
      enterAll();
      break;
    case sstUpdate:
      // With a join list, aliases may belong to any of the tables, so all are entered; otherwise
      // the target is the only one.
      if (HasJoinList(statement)) {
        enterAll();
      } else {
        enter(statement->TargetTable);
      }
      break;
    case sstDelete:
    case sstInsert:
    case sstCreateTable:
    case sstAlterTable:
      enter(statement->TargetTable);
      break;
    default:
      break;
  }
}

void TLzInspectDBObjVisitor::PostVisit(TLzVisitedAbs* Obj) {
  auto* statement = NodeCast<TCustomSqlStatement>(Obj);
  // Tables entered at this depth lie on top of the stack. Leaving an inner query at depth 4 pops
  // its tables and stops at the first one stamped with the outer depth, say 1.
  if (statement == nullptr || !OpensScope(statement->SqlStatementType)) return;
  while (!ScopeTables.empty() && ScopeTables.back()->ScopeDepth == Depth) ScopeTables.pop_back();
}

namespace {

// Names equal under CompareWideText give one key.
WideString RecordKey(TLzDbObjType Kind, WideStringView Name) {
  // The kind goes in front as one character, so a table and a column both called "id" get
  // different keys.
  WideString key(1, static_cast<char16_t>(Kind));
  key += WideUpperCase(Name);
  return key;
}

}  // namespace

void TLzInspectDBObjVisitor::Index(TLzInspectDBObj* Record) {
  // emplace leaves an existing entry alone, so among records with equal keys the one indexed first
  // is the one found.
  FIndex.emplace(RecordKey(Record->ObjKind, Record->Name), Record);
}

TLzInspectDBObj* TLzInspectDBObjVisitor::FindRecord(TLzDbObjType Kind, WideStringView Name) const {
  const auto it = FIndex.find(RecordKey(Kind, Name));
  return it == FIndex.end() ? nullptr : it->second;
}

void TLzInspectDBObjVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  auto* token = AsToken(Obj);
  if (token == nullptr) return;
  const TLzDbObjType kind = token->DbObjType;
  if (kind != dotTable && kind != dotField && kind != dotTableAlias && kind != dotFunction) return;
  WideString name(token->GetTokenText().View());
  // The name as written is tried first; aliases are searched only when it has no record yet.
  TLzInspectDBObj* record = FindRecord(kind, name);
  if (record == nullptr && kind == dotTable) {
    // A qualifier that is the alias of a table in scope names that table.
    for (auto it = ScopeTables.rbegin(); it != ScopeTables.rend(); ++it) {
      // The search runs from the innermost table outwards, so an inner alias hides the same alias
      // of an outer query.
      const WideString alias = (*it)->GetAliasName();
      if (!alias.empty() && CompareWideText(alias, name) == 0) {
        // In "FROM orders o WHERE o.id = 1", a table token "o" without a record of its own becomes
        // "orders" and joins that record if there is one.
        name = (*it)->GetTableName();
        record = FindRecord(kind, name);
        break;
      }
    }
  }
  if (record == nullptr) {
    auto fresh = std::make_unique<TLzInspectDBObj>();
    fresh->ObjKind = kind;
    fresh->Name = name;
    record = fresh.get();
    // Objects takes ownership here; record stays usable as a plain pointer for the index and for
    // the token added below.
    Objects->Add(fresh.release());
    Index(record);
  }
  record->Tokens->Add(token);
}

// ---- TLzGetDbObjectsVisitor ------------------------------------------------------------

int32_t TLzGetDbObjectsVisitor::Run() {
  if (Root != nullptr) Root->Iterate(this);
  return 0;
}

void TLzGetDbObjectsVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  auto* token = AsToken(Obj);
  if (token == nullptr) return;
  // Tables and their aliases share one list, in the order the walk meets them. A caller that wants
  // only one sort of token leaves the other list null.
  if (token->DbObjType == dotTable || token->DbObjType == dotTableAlias) {
    if (TableTokens != nullptr) TableTokens->Add(token);
  } else if (token->DbObjType == dotField) {
    if (FieldTokens != nullptr) FieldTokens->Add(token);
  }
}

}  // namespace lz
