// Fuzz target: every dialect lexer over any text (see fuzzchecks.h).
#include <cstdio>
#include <cstdlib>

#include "fuzzchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (const char* failure = lz::fuzz::CheckLexer(Data, Size)) {
    std::fprintf(stderr, "lexer fuzz: %s\n", failure);
    std::abort();
  }
  return 0;
}
