/*
 * Replaces the program's global operator new and delete so that each block passing through them is
 * counted in three atomics, from which the heap figures are read back. The rest supplies what is
 * measured and a yardstick for it: the script is loaded once and then cut, filtered or repeated
 * from that one copy, and the bare lexer is timed over a text. Memory and page fault figures of
 * the process come from the system instead, and cover more than the counted heap.
 */
#include "benchsupport.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>

#include "base/lzbasevisitor.h"
#include "engine/lzparserfactory.h"
#include "nodes/u_nodes.h"
#include "platform/largeblock.h"
#include "platform/lzstream.h"
#include "platform/widestr.h"
#include "statementstructure/sqlstatement.h"

#ifndef LZ_BENCH_SCRIPT
#define LZ_BENCH_SCRIPT ""
#endif

namespace lz::bench {

namespace {

std::atomic<size_t> gInUse{0};
std::atomic<size_t> gPeak{0};
std::atomic<size_t> gAllocations{0};

// The library's large blocks come from the system, not through operator
// new: they are counted as heap in use, and in the peak at the next
// allocation, which follows every one of them closely.
void Count(void* p) {
  if (p == nullptr) return;
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // fetch_add returns the total before this block, so its size is added once more to get the total
  // with it. Relaxed order is enough because the counters guard no other data.
  const size_t now = gInUse.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) +
                     malloc_usable_size(p) + LargeBlockBytesInUse();
  size_t peak = gPeak.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends as soon as another thread has stored a value
  // at least as high.
  while (now > peak && !gPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

void Uncount(void* p) {
  // The size is asked of the allocator, so this has to run while the block is still allocated,
  // before free.
  if (p != nullptr) gInUse.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::string();
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TWorkload LoadWorkload() {
  const char* env = std::getenv("LZ_BENCH_SCRIPT");
  // The environment variable wins over the built-in path. A file that is missing or empty gives no
  // bytes, and the generated script is used.
  const std::string bytes = ReadFile(env != nullptr ? env : LZ_BENCH_SCRIPT);
  if (!bytes.empty()) return {Utf8ToWide(bytes), "bench10k.sql"};
  // Statements of the workload's kinds, for machines without the shared file.
  const std::u16string statements =
      u"INSERT INTO tbl_customers (discount_pct, price) VALUES (96530, 97080);\n"
      u"UPDATE tbl_customers SET last_nm = 28657 WHERE last_nm = 85181 AND discount_pct IN "
      u"(36463, 'alpha97', 'o''brien43') AND price = 'south13';\n"
      u"SELECT last_nm, price, cust_id FROM tbl_staff WHERE first_nm = 'beta70' AND price IS NOT "
      u"NULL;\n"
      u"SELECT c.cust_id, SUM(o.total_amt) FROM tbl_customers c JOIN tbl_orders o ON o.cust_id = "
      u"c.cust_id GROUP BY c.cust_id HAVING COUNT(*) > 3;\n";
  TWorkload w;
  while (w.Text.size() < 1500000) w.Text += statements;
  w.Name = "generated";
  return w;
}

}  // namespace

const TWorkload& Workload() {
  // Built on the first call and kept until the program ends, so references to the text stay valid;
  // later changes to the environment have no effect.
  static const TWorkload workload = [] {
    TWorkload w = LoadWorkload();
    // The test suite's smoke run only checks that every benchmark works.
    if (std::getenv("LZ_BENCH_SMOKE") != nullptr && w.Text.size() > 50000) {
      // Cuts just after the last line break at or before index 50000, so no line is left half.
      // With a break at 49990, 49991 characters stay.
      w.Text.resize(w.Text.rfind(u'\n', 50000) + 1);
      w.Name += " (smoke)";
    }
    return w;
  }();
  return workload;
}

std::u16string WorkloadQueries() {
  const std::u16string& all = Workload().Text;
  std::u16string out;
  size_t at = 0;
  while (at < all.size()) {
    size_t end = all.find(u'\n', at);
    if (end == std::u16string::npos) end = all.size();
    // Works by line: in "SELECT a;\nUPDATE" the break is at 9, so 10 characters are copied, break
    // included, and the next line starts at 10. On a last line without a break, append stops at
    // the end of the text.
    if (all.compare(at, 6, u"SELECT") == 0) out.append(all, at, end - at + 1);
    at = end + 1;
  }
  return out;
}

std::u16string RepeatWorkload(size_t Chars) {
  const std::u16string& text = Workload().Text;
  std::u16string out;
  out.reserve(Chars + text.size());
  while (out.size() < Chars) out += text;
  return out;
}

size_t HeapInUse() { return gInUse.load(std::memory_order_relaxed) + LargeBlockBytesInUse(); }
size_t HeapPeak() { return gPeak.load(std::memory_order_relaxed); }
// Starts from the present use, not zero, so the peak is never below what is already held.
void ResetHeapPeak() { gPeak.store(HeapInUse(), std::memory_order_relaxed); }
size_t HeapAllocations() { return gAllocations.load(std::memory_order_relaxed); }

size_t RssPeak() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The figure is in kilobytes; stoull skips the blanks before it and stops at the unit. Zero is
    // returned if no such line is found.
    if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
  }
  return 0;
}

void ResetRssPeak() {
  // Writing 5 resets the peak resident size to the current one.
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

long MinorPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

double BareLexerRate(const std::u16string& Text, TDbVendor Vendor) {
  // UTF-16 little endian behind its mark, as the lexer's stream reads a script.
  std::string bytes = "\xFF\xFE";
  bytes.reserve(2 + Text.size() * 2);
  for (char16_t c : Text) {
    // Low byte first: U+0416 becomes 16, then 04.
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  const std::unique_ptr<TLzCustomLexer> owned(TLzParserFactory(Vendor).CreateLexer());
  if (!owned) return 0;
  TLzCustomLexer& lexer = *owned;
  double best = 0;
  for (int pass = 0; pass < 3; ++pass) {
    // Each pass reads a new stream from the start, with the lexer reset after the stream is set.
    // Keeping the fastest pass lessens the effect of first-use costs and other load.
    TMemoryStream stream(bytes);
    lexer.SetInputStream(&stream);
    lexer.Reset();
    TSourceToken token;
    const auto start = std::chrono::steady_clock::now();
    while (lexer.GetNextToken(&token) != 0) InitToken(&token, u"", ttUnknown, 0, 0, -1, -1);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took.count() > 0) best = std::max(best, static_cast<double>(Text.size()) / took.count());
  }
  return best;
}

namespace {
class TAttachPrinters : public TLzVisitorAbs {
 public:
  void PreVisit(TLzVisitedAbs* Obj) override {
    if (auto* node = dynamic_cast<TLz_Node*>(Obj)) node->InitPrettyPrinter();
  }
};
}  // namespace

void AttachPrinters(TLz_Node* Root) {
  TAttachPrinters visitor;
  Root->InitPrettyPrinter();
  Root->Iterate(&visitor);
  if (auto* s = dynamic_cast<TCustomSqlStatement*>(Root)) {
    if (s->GetParseTreeRoot() != nullptr) s->GetParseTreeRoot()->Iterate(&visitor);
  }
}

}  // namespace lz::bench

// The program's own operator new, so that the benchmarks can report the heap
// they used. malloc_usable_size counts what the allocator really hands out.
void* operator new(size_t size) {
  // malloc may return null for zero bytes, which would look like a failure, so one byte is
  // requested.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  lz::bench::Count(p);
  return p;
}
void* operator new[](size_t size) { return ::operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  void* p = std::malloc(size == 0 ? 1 : size);
  lz::bench::Count(p);
  return p;
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
void operator delete(void* p) noexcept {
  lz::bench::Uncount(p);
  std::free(p);
}
void operator delete[](void* p) noexcept { ::operator delete(p); }
void operator delete(void* p, size_t) noexcept { ::operator delete(p); }
void operator delete[](void* p, size_t) noexcept { ::operator delete(p); }
// The token list's links blocks are found from a link by their alignment.
void* operator new(size_t size, std::align_val_t align) {
  const auto a = static_cast<size_t>(align);
  // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become 128.
  void* p = std::aligned_alloc(a, (size + a - 1) / a * a);
  if (p == nullptr) throw std::bad_alloc();
  lz::bench::Count(p);
  return p;
}
// Memory from aligned_alloc is released with free, so the plain delete serves here too and keeps
// the count balanced.
void operator delete(void* p, std::align_val_t) noexcept { ::operator delete(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { ::operator delete(p); }
