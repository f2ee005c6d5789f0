// Reading a raw query node into the SELECT statement's clause model.
#include "statementstructure/selectstatement.h"

namespace lz {

int32_t TSelectSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  return TCustomSqlStatement::Analyze(Parent);
}

void TSelectSqlStatement::ResetAnalysis() { TCustomSqlStatement::ResetAnalysis(); }

TSourceToken* TSelectSqlStatement::FindResultColumn(WideStringView /*Name*/,
                                                    bool /*MatchAliases*/) {
  return nullptr;
}

}  // namespace lz
