// Fuzz target: the parser component of every vendor over any script (see
// fuzzchecks.h).
#include <cstdio>
#include <cstdlib>

#include "fuzzchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (const char* failure = lz::fuzz::CheckComponent(Data, Size)) {
    std::fprintf(stderr, "component fuzz: %s\n", failure);
    std::abort();
  }
  return 0;
}
