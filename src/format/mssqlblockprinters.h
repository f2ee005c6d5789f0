// The printers of SQL Server blocks and of IF ... ELSE and WHILE.
#pragma once

#include "format/lzcustompp.h"
#include "parse/mssql/mssqlblockstmts.h"

namespace lz {

// BEGIN, its body indented by IndentSize, END; the body's statements each
// with its ";" (none with OmitTerminatorInBlock), a blank line between
// them with BlankLineAfterStatement.
class TMssqlBlockPP : public TCustomPP {
  LZ_CLASS(TMssqlBlockPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
  // The same written into the parent's emitter: a nesting of blocks and
  // branches is written once, not copied at each level.
  bool WriteInto(TLzEmitter& E) override;
};

// IF or WHILE and its condition, the branch indented by IndentSize, ELSE
// on a line of its own and its branch indented by two.
class TMssqlIfElsePP : public TCustomPP {
  LZ_CLASS(TMssqlIfElsePP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
  bool WriteInto(TLzEmitter& E) override;
};

}  // namespace lz
