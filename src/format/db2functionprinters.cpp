/*
 * Attaches the printers of DB2 functions and triggers, creating one only while the statement has
 * none.
 */
#include "format/db2functionprinters.h"

namespace lz {

void TDb2CreateFunction::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TDb2CreateFunctionPP(this);
}

void TDb2CreateTrigger::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TDb2CreateTriggerPP(this);
}

}  // namespace lz
