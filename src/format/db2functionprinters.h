// The printers of DB2's CREATE FUNCTION and CREATE TRIGGER, in the frame
// every DB2 statement printer shares (db2printers.h).
#pragma once

#include "format/db2printers.h"
#include "parse/db2/db2functions.h"

namespace lz {

class TDb2CreateFunctionPP : public TCustomPP {
  LZ_CLASS(TDb2CreateFunctionPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override { return Db2StatementPrettyText<TDb2CreateFunction>(*this); }
};

class TDb2CreateTriggerPP : public TCustomPP {
  LZ_CLASS(TDb2CreateTriggerPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override { return Db2StatementPrettyText<TDb2CreateTrigger>(*this); }
};

}  // namespace lz
