// The join convertor of the demo: rewrites a query whose joins are written
// in its WHERE clause (Oracle's (+) marks, SQL Server's *= and =*) into one
// whose FROM clause holds the joins. The statement's FROM and WHERE override
// texts and the replacement texts of consumed conditions carry the result;
// the statement's tree is not rebuilt.
#pragma once

#include "statementstructure/sqlstatement.h"

namespace lz::demo {

// Whether the query's FROM clause joins with JOIN words (or nests a join).
bool HasWrittenJoins(TCustomSqlStatement* Statement);

// A SELECT with more than one table reference, none of them joined with
// JOIN words.
bool QualifiesForJoinConversion(TCustomSqlStatement* Statement);

// Every table joined to the ones placed before it, in the order the WHERE
// terms link them; terms that link no table stay in WHERE. Throws an
// Exception when the WHERE clause is not a chain of ANDs or a table is linked
// to nothing.
void ConvertOracleJoins(TCustomSqlStatement* Statement);

enum class TMssqlJoinRewrite {
  Rewritten,
  // Fewer join conditions than joined tables; the statement is unchanged.
  NotEnoughConditions,
  // Not a chain of ANDs, no join condition, or a table or condition the
  // joins cannot take; the statement is unchanged.
  LeftAsParsed,
};

// The *= and =* conditions of the top-level AND chain become outer joins.
// The rewrite is planned whole before anything is written: every table after
// the first must get its join from conditions that agree on the join's
// direction, and every condition must land in a join; otherwise the
// statement keeps its FROM list and its WHERE clause as parsed.
TMssqlJoinRewrite ConvertMssqlJoins(TCustomSqlStatement* Statement);

}  // namespace lz::demo
