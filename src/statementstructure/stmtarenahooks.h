// The component's sizing of a statement's node arena, for a statement whose
// parse runs outside the component's parse flow and cannot name the
// component (a PL/SQL unit, which runs its own parser): without it such a
// statement makes its nodes in small blocks of the heap, whose unused ends
// cost more than the nodes of a short unit. The engine fills the hooks.
#pragma once

#include <cstdint>

#include "base/lzbasetype.h"

namespace lz {

class TCustomZelkorSqlParser;
class TLzNodeArena;

struct TStatementArenaHooks {
  // Before the parse: the arena's first block sized by what the run's
  // statements of Type made per token, from the run's pool while it parses.
  void (*Expect)(TCustomZelkorSqlParser* Component, TLzNodeArena& Arena, int32_t Tokens,
                 TSqlStatementType Type) = nullptr;
  // After the parse: what it made, learnt for the statements that follow.
  void (*Learn)(TCustomZelkorSqlParser* Component, const TLzNodeArena& Arena, int32_t Tokens,
                TSqlStatementType Type) = nullptr;
};
TStatementArenaHooks& StatementArenaHooks();

}  // namespace lz
