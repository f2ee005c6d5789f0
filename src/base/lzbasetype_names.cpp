// Value-name tables of the enumerations, generated from the same .def files
// as the enumerations themselves, so a name can never drift from its value.
#include <algorithm>

#include "base/lzbasetype.h"

namespace lz {

namespace {

// EnumName halves the table by value, so the .def files must list values in
// ascending order without repeats.
template <class E, std::size_t N>
constexpr bool StrictlyAscending(const std::array<EnumEntry<E>, N>& entries) {
  return std::adjacent_find(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
           return detail::Underlying(a.Value) >= detail::Underlying(b.Value);
         }) == entries.end();
}

// Dense enumerations run 0..N-1 without gaps; the name tables indexed by value
// rely on it.
template <class E, std::size_t N>
constexpr bool Dense(const std::array<EnumEntry<E>, N>& entries) {
  for (std::size_t i = 0; i < N; ++i) {
    if (detail::Underlying(entries[i].Value) != i) return false;
  }
  return true;
}

// clang-format off
constexpr std::array<EnumEntry<TDbVendor>, kDbVendorCount> kDbVendorEntries = {{
#define LZ_DB_VENDOR(name, value, display) {name, #name},
#include "base/dbvendors.def"
}};
constexpr std::array<EnumEntry<TSqlStatementType>, kSqlStatementTypeCount> kSqlStatementTypeEntries = {{
#define LZ_SQL_STATEMENT_TYPE(name, value) {name, #name},
#include "base/sqlstatementtypes.def"
}};
constexpr std::array<EnumEntry<TLzOpType>, kOpTypeCount> kOpTypeEntries = {{
#define LZ_OP_TYPE(name, value) {name, #name},
#include "base/optypes.def"
}};
constexpr std::array<EnumEntry<TLzHighlightingElement>, kHighlightingElementCount> kHighlightingElementEntries = {{
#define LZ_HIGHLIGHTING_ELEMENT(name, value, display) {name, #name},
#include "base/highlightelements.def"
}};
constexpr std::array<EnumEntry<TTokenType>, kNamedTokenTypeCount> kTokenTypeEntries = {{
#define LZ_TOKEN_TYPE(name, value) {name, #name},
#include "base/tokentypes.def"
}};
constexpr std::array<EnumEntry<TLzDbObjType>, kDbObjTypeCount> kDbObjTypeEntries = {{
#define LZ_DB_OBJ_TYPE(name, value, display) {name, #name},
#include "base/dbobjtypes.def"
}};
constexpr std::array<EnumEntry<TOutputFormat>, kOutputFormatCount> kOutputFormatEntries = {{
#define LZ_OUTPUT_FORMAT(name, value) {name, #name},
#include "base/outputformats.def"
}};
// clang-format on

static_assert(Dense(kDbVendorEntries));
static_assert(Dense(kOutputFormatEntries));
static_assert(Dense(kSqlStatementTypeEntries));
static_assert(Dense(kOpTypeEntries));
static_assert(Dense(kHighlightingElementEntries));
static_assert(Dense(kDbObjTypeEntries));
static_assert(StrictlyAscending(kTokenTypeEntries));
static_assert(kTokenTypeEntries.back().Value < kTokenTypeRange);

}  // namespace

#define LZ_DEFINE_ENUM_TABLE(E, entries) \
  std::span<const EnumEntry<E>> EnumTable<E>::Entries() { return entries; }
LZ_DEFINE_ENUM_TABLE(TDbVendor, kDbVendorEntries)
LZ_DEFINE_ENUM_TABLE(TSqlStatementType, kSqlStatementTypeEntries)
LZ_DEFINE_ENUM_TABLE(TLzOpType, kOpTypeEntries)
LZ_DEFINE_ENUM_TABLE(TLzHighlightingElement, kHighlightingElementEntries)
LZ_DEFINE_ENUM_TABLE(TTokenType, kTokenTypeEntries)
LZ_DEFINE_ENUM_TABLE(TLzDbObjType, kDbObjTypeEntries)
LZ_DEFINE_ENUM_TABLE(TOutputFormat, kOutputFormatEntries)
#undef LZ_DEFINE_ENUM_TABLE

}  // namespace lz
