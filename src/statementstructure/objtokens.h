// Linking name tokens to each other while a statement analyses its tree:
// which table a column or a qualifier belongs to. The recording on the
// statement's token lists is TCustomSqlStatement::AddTableToken and friends.
#pragma once

#include "statementstructure/sqlstatement.h"

namespace lz {

// Files a column token under its table: under Qualifier when given (a table
// alias also asks the subquery it stands for), else under the table that
// FindColumnOwner decides; then fires the top-level statement's OnField,
// unless the caller fires it itself (FireOnField false).
void LinkFieldToken(TCustomSqlStatement* Statement, TLz_Node* Sender, TSourceToken* ColumnToken,
                    TSourceToken* QualifierToken, bool AddUnderTable, bool FireOnField = true);
// LinkFieldToken of a column written without a qualifier, OnField fired: a
// path of its own for nearly every column of a script.
void LinkUnqualifiedColumn(TCustomSqlStatement* Statement, TLz_Node* Sender,
                           TSourceToken* ColumnToken);

// Decides the table token a column without qualifier belongs to; Owner may
// stay nil when the decision is "no table". Tables that do not decide are
// left as candidates in the column's SubTokens.
bool FindColumnOwner(TCustomSqlStatement* Statement, TSourceToken*& Owner,
                     TSourceToken* ColumnToken, bool SearchParents, uint8_t Location);

// Whether Qualifier names a table, a table alias or a WITH item of the
// statement or of the statements around it; types and pairs it when it does.
bool ResolveTableQualifier(TCustomSqlStatement* Statement, TSourceToken* Qualifier,
                           uint8_t Location, TLz_Node* Attr);
// ResolveTableQualifier once the statement's own tables are known not to
// match: its WITH items, then the statements around it.
bool ResolveQualifierBeyondTables(TCustomSqlStatement* Statement, TSourceToken* Qualifier,
                                  uint8_t Location, TLz_Node* Attr);

}  // namespace lz
