// What the benchmarks share: the workload script and a count of the heap.
#pragma once

#include <cstddef>
#include <string>

#include "base/lzbasetype.h"

namespace lz {
class TLz_Node;
}

namespace lz::bench {

// The shared workload (bench10k.sql, or the file LZ_BENCH_SCRIPT names) as
// UTF-16, or, where it is not at hand, a generated script of the same shape;
// Name says which one it is. LZ_BENCH_SMOKE cuts it short.
struct TWorkload {
  std::u16string Text;
  std::string Name;
};
const TWorkload& Workload();
// A script of about Chars characters made of the workload's statements.
std::u16string RepeatWorkload(size_t Chars);
// The workload's SELECT lines, one statement a line: what the query grammar
// reads while the other statements wait for their grammar rules.
std::u16string WorkloadQueries();

// Printers attached to Root and every node below it; for a statement also to
// the nodes of its parse tree, which its model shares. Nothing in the library
// attaches them all by itself.
void AttachPrinters(TLz_Node* Root);

// Heap bytes allocated now and at most since the last ResetHeapPeak, as
// counted by this program's operator new, with the library's large blocks.
size_t HeapInUse();
size_t HeapPeak();
void ResetHeapPeak();
// Blocks allocated so far by this program's operator new.
size_t HeapAllocations();
// The peak resident memory of the process since the last ResetRssPeak.
size_t RssPeak();
void ResetRssPeak();

// The minor page faults of the process so far: fresh memory the process
// fills costs one a page.
long MinorPageFaults();

// The vendor's bare lexer over Text, in characters a second: the best of a
// few passes, so that a component's rate can be read against it in one run.
double BareLexerRate(const std::u16string& Text, TDbVendor Vendor = DbVOracle);

}  // namespace lz::bench
