// The small steps every statement printer takes: a token's text with its
// comments, a word a hand-built tree may lack, and parsing on demand.
#pragma once

#include "nodes/u_nodes.h"
#include "platform/widestr.h"
#include "statementstructure/sqlstatement.h"

namespace lz::printer {

inline WideString Tok(TSourceToken* t) {
  return t != nullptr ? t->GetTextWithComments() : WideString();
}

// The token, or Fallback when a tree built in code lacks it.
inline WideString Word(TSourceToken* t, WideStringView Fallback) {
  return t != nullptr ? t->GetTextWithComments() : WideString(Fallback);
}

// A statement with something of its own to parse: its tokens or a text.
inline bool HasInput(TCustomSqlStatement* s) {
  if (s->SourceTokens != nullptr && s->SourceTokens->Count() > 0) return true;
  for (char16_t c : s->SqlText) {
    if (c > u' ') return true;
  }
  return false;
}

// Parse on demand: false when the statement still is not parsed.
inline bool Ready(TCustomSqlStatement* s) {
  if (!s->Parsed && HasInput(s)) ParseStatement(s, nullptr, false);
  return s->Parsed;
}

}  // namespace lz::printer
