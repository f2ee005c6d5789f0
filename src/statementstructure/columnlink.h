// The linking of a column token to its table, in place where the name
// analysis links nearly every column of a script and in the entries of
// objtokens.cpp. Internal to the statement model: no other folder reads it.
#pragma once

#include "mssqltokencodes.h"
#include "oracletokencodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/selectstatement.h"

namespace lz::column_link {

inline bool IsInsertedOrDeleted(const TSourceToken* Token) {
  return Token->TokenCode == mssql::TK_INSERTED || Token->TokenCode == mssql::TK_DELETED;
}

inline uint8_t LocationOf(const TSourceToken* Token) { return Token->Links().Location; }

// GetTopLevelStatement without the call: every column and table token asks
// it for the handlers to fire.
inline TCustomSqlStatement* TopOf(TCustomSqlStatement* Statement) {
  while (TCustomSqlStatement* up = Statement->Ownstmt()) Statement = up;
  return Statement;
}

// Files Child under Parent: Parent lists it, Child points back. In place:
// every column of a script is filed under its table.
[[gnu::always_inline]] inline void FileTokenUnder(TSourceToken* Parent, TSourceToken* Child) {
  Parent->AddSubToken(Child);
  Child->MutableLinks().QualifierToken = Parent;
}

inline bool IsTableLike(TLzDbObjType Type) {
  return Type == dotTable || Type == dotTableCte || Type == dotTableTemp || Type == dotTableVar;
}

// The trigger's table for a column of INSERTED or DELETED inside a SQL
// Server trigger; otherwise the table is only a candidate (Named then set).
[[gnu::always_inline]] inline bool MatchColumnToSimpleTable(TCustomSqlStatement* Statement,
                                                            TLzTable* Table, TSourceToken*& Owner,
                                                            TSourceToken* Column, bool& Named) {
  // GetNameToken of a kind-1 table, inline: asked for every column.
  TSourceToken* name = Table->NameAttr != nullptr ? Table->NameAttr->TableToken() : nullptr;
  // Only the dialects whose trigger statements are SQL Server's (MS Access
  // takes them over) read the codes of the trigger's pseudo tables.
  if (name != nullptr && (Statement->DbVendor == DbVMssql || Statement->DbVendor == DbVAccess) &&
      IsInsertedOrDeleted(name)) {
    TCustomSqlStatement* top = Statement->GetTopLevelStatement();
    if (top->SqlStatementType == sstMssqlCreateTrigger ||
        top->SqlStatementType == sstMssqlAlterTrigger) {
      Owner = top->GetTriggerTableToken();
      return true;
    }
  }
  Owner = nullptr;
  if (name != nullptr) {
    Column->AddSubToken(name);
    Named = true;
  }
  return false;
}

// The last word of a DDL statement's target table.
inline TSourceToken* TargetNameToken(TCustomSqlStatement* Statement) {
  TLzTable* target = Statement->TargetTable;
  if (target == nullptr || target->NameAttr == nullptr) return nullptr;
  return target->NameAttr->GetLastToken();
}

// FindColumnOwner's body: in place where LinkFieldToken asks it for every
// column without a qualifier; the searches of other statements call it.
[[gnu::always_inline]] inline bool OwnerOfColumn(TCustomSqlStatement* Statement,
                                                 TSourceToken*& Owner, TSourceToken* ColumnToken,
                                                 bool SearchParents, uint8_t Location) {
  bool named = false;
  const int32_t decided = Statement->GetTables()->FindFrom(0, [&](TLzTable* table) {
    if (table->Kind == kTableName) {
      return MatchColumnToSimpleTable(Statement, table, Owner, ColumnToken, named);
    }
    // A MERGE names its target's columns without a qualifier (SET, the
    // INSERT list) and its query source's through the source's alias.
    if (table->Kind == kTableSubquery && table->Subquery() != nullptr &&
        Statement->SqlStatementType != sstMerge) {
      if (TSourceToken* found =
              table->Subquery()->FindResultColumn(ColumnToken->GetTokenText(), true)) {
        Owner = found->Links().QualifierToken;
        return true;
      }
    }
    return false;
  });
  if (decided >= 0) return true;
  if (Statement->SqlStatementType == sstCreateTable ||
      Statement->SqlStatementType == sstAlterTable) {
    Owner = TargetNameToken(Statement);
    return true;
  }
  // A FROM subquery does not see the tables of the query around it. A
  // query that names tables of its own keeps its columns: the statements
  // around it only add their tables as further candidates, whatever they
  // would decide (the new table of CREATE TABLE ... AS, a derived table
  // that has a column of that name). A column that belongs to an outer
  // table names it.
  if (SearchParents && Statement->Ownstmt() != nullptr && Statement->ParentLocation != 8) {
    TSourceToken* outer = nullptr;
    if (FindColumnOwner(Statement->Ownstmt(), outer, ColumnToken, true, Location) && !named) {
      Owner = outer;
      return true;
    }
  }
  if (Location == 5) {
    auto* select = NodeCast<TSelectSqlStatement>(Statement);
    if (select != nullptr && IsSetOperation(select->SetOperator)) {
      if (select->LeftStmt != nullptr &&
          FindColumnOwner(select->LeftStmt, Owner, ColumnToken, false, Location)) {
        return true;
      }
      if (select->RightStmt != nullptr &&
          FindColumnOwner(select->RightStmt, Owner, ColumnToken, false, Location)) {
        return true;
      }
    }
  }
  return false;
}

// The name token of the one table Statement names, where OwnerOfColumn would
// decide nothing for a column and leave that table its first candidate, the
// column filed under it whatever the statements around add: one table named
// by a word that is no trigger's pseudo table, and no target of a DDL
// statement to take instead. Nil when the searches must run. Nearly every
// column without a qualifier is in such a statement.
[[gnu::always_inline]] inline TSourceToken* SoleCandidateTable(TCustomSqlStatement* Statement,
                                                               uint8_t Location) {
  const TLzTableList* tables = Statement->GetTables();
  if (tables->Count() != 1) return nullptr;
  const TLzTable* table = tables->First();
  if (table->Kind != kTableName || table->NameAttr == nullptr) return nullptr;
  if (Statement->SqlStatementType == sstCreateTable ||
      Statement->SqlStatementType == sstAlterTable) {
    return nullptr;
  }
  // An ORDER BY column of a set operation searches its operands.
  if (Location == 5) {
    auto* select = NodeCast<TSelectSqlStatement>(Statement);
    if (select != nullptr && IsSetOperation(select->SetOperator)) return nullptr;
  }
  TSourceToken* name = table->NameAttr->TableToken();
  if (name != nullptr && (Statement->DbVendor == DbVMssql || Statement->DbVendor == DbVAccess) &&
      IsInsertedOrDeleted(name)) {
    return nullptr;
  }
  return name;
}

// LinkFieldToken's body, in place in its entries.
[[gnu::always_inline]] inline void LinkColumnToken(TCustomSqlStatement* Statement, TLz_Node* Sender,
                                                   TSourceToken* ColumnToken,
                                                   TSourceToken* QualifierToken,
                                                   bool AddUnderTable, bool FireOnField) {
  if (ColumnToken == nullptr || ColumnToken->DbObjType == dotConstant) return;
  const int32_t code = ColumnToken->TokenCode;
  if (Statement->DbVendor == DbVMssql &&
      (code == mssql::TK_RANK || code == mssql::TK_SYSTEM_USER || code == mssql::TK_KEY)) {
    return;
  }
  if (Statement->DbVendor == DbVOracle &&
      (code == oracle::TK_ROWID || code == oracle::TK_NEXTVAL || code == oracle::TK_SYSDATE)) {
    return;
  }
  if (ColumnToken->DbObjType != dotFieldAlias) {
    if (QualifierToken != nullptr) {
      if (IsTableLike(QualifierToken->DbObjType)) {
        if (AddUnderTable) {
          QualifierToken->AddSubToken(ColumnToken);
        } else {
          QualifierToken->MutableLinks().LinkedToken = ColumnToken;
        }
        ColumnToken->MutableLinks().QualifierToken = QualifierToken;
      } else if (QualifierToken->DbObjType == dotTableAlias) {
        QualifierToken->MutableLinks().LinkedToken = ColumnToken;
        ColumnToken->MutableLinks().QualifierToken = QualifierToken;
        TSourceToken* paired = QualifierToken->Links().PairedToken;
        auto* subquery = NodeCast<TSelectSqlStatement>(
            paired != nullptr ? paired->Extra().SubqueryStatement : nullptr);
        if (subquery != nullptr) {
          TSourceToken* found = subquery->FindResultColumn(ColumnToken->GetTokenText(), false);
          if (found != nullptr && found->Links().QualifierToken != nullptr) {
            FileTokenUnder(found->Links().QualifierToken, ColumnToken);
          }
        }
      }
    } else if (TSourceToken* sole = SoleCandidateTable(Statement, LocationOf(ColumnToken))) {
      // What the searches below come to for it: the table a candidate, and
      // the column filed under the first candidate when that is a table.
      // The candidates nearly always start here, with the table.
      ColumnToken->AddSubToken(sole);
      TSourceToken* first = ColumnToken->Links().SubTokens.GetToken(0);
      // The statements around add their candidates after it; what they
      // would decide does not count for a column its own statement names.
      if (TCustomSqlStatement* up = Statement->Ownstmt();
          up != nullptr && Statement->ParentLocation != 8) [[unlikely]] {
        TSourceToken* outer = nullptr;
        FindColumnOwner(up, outer, ColumnToken, true, LocationOf(ColumnToken));
      }
      if (first->DbObjType == dotTable || first->DbObjType == dotTableCte) {
        FileTokenUnder(first, ColumnToken);
      }
    } else {
      TSourceToken* owner = nullptr;
      if (OwnerOfColumn(Statement, owner, ColumnToken, true, LocationOf(ColumnToken))) {
        if (owner != nullptr) FileTokenUnder(owner, ColumnToken);
      } else if (const TSubTokens candidates = ColumnToken->Links().SubTokens;
                 candidates.Count() > 0) {
        TSourceToken* first = candidates.GetToken(0);
        if (first->DbObjType == dotTable || first->DbObjType == dotTableCte) {
          FileTokenUnder(first, ColumnToken);
        }
      }
    }
  }
  if (!FireOnField) return;
  TCustomSqlStatement* top = TopOf(Statement);
  if (top->Events().OnField) top->Events().OnField(Sender, ColumnToken, Statement);
}

}  // namespace lz::column_link
