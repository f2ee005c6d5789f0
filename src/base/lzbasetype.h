// The vocabulary every other unit speaks: vendors, statement kinds, operator
// kinds, highlighting elements, token types and database-object kinds, the
// syntax-error record, token-code packing and the fixed name tables.
//
// The enumerations are unscoped on purpose: their value names (sstSelect,
// Expr_AND, ttKeyword ...) are used bare throughout the grammars and models.
// Their numbers are stored and compared as numbers (XML, statement-start
// tables, grammar actions), so each is generated from a .def file that spells
// out every number; see those files before touching a value.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/widestr.h"

namespace lz {

// clang-format off

// ---- enumerations -------------------------------------------------------------

enum TDbVendor : uint8_t {
#define LZ_DB_VENDOR(name, value, display) name = value,
#include "base/dbvendors.def"
};

enum TSqlStatementType : uint16_t {
#define LZ_SQL_STATEMENT_TYPE(name, value) name = value,
#include "base/sqlstatementtypes.def"
};

enum TLzOpType : uint8_t {
#define LZ_OP_TYPE(name, value) name = value,
#include "base/optypes.def"
};

enum TLzHighlightingElement : uint8_t {
#define LZ_HIGHLIGHTING_ELEMENT(name, value, display) name = value,
#include "base/highlightelements.def"
};

// Values without a name exist (the type spans 0..151); see TTokenTypeSet.
enum TTokenType : uint8_t {
#define LZ_TOKEN_TYPE(name, value) name = value,
#include "base/tokentypes.def"
};

enum TLzDbObjType : uint8_t {
#define LZ_DB_OBJ_TYPE(name, value, display) name = value,
#include "base/dbobjtypes.def"
};

enum TOutputFormat : uint8_t {
#define LZ_OUTPUT_FORMAT(name, value) name = value,
#include "base/outputformats.def"
};

// Number of named values of each enumeration.
inline constexpr std::size_t kDbVendorCount = 0
#define LZ_DB_VENDOR(name, value, display) + 1
#include "base/dbvendors.def"
    ;
inline constexpr std::size_t kSqlStatementTypeCount = 0
#define LZ_SQL_STATEMENT_TYPE(name, value) + 1
#include "base/sqlstatementtypes.def"
    ;
inline constexpr std::size_t kOpTypeCount = 0
#define LZ_OP_TYPE(name, value) + 1
#include "base/optypes.def"
    ;
inline constexpr std::size_t kHighlightingElementCount = 0
#define LZ_HIGHLIGHTING_ELEMENT(name, value, display) + 1
#include "base/highlightelements.def"
    ;
inline constexpr std::size_t kNamedTokenTypeCount = 0
#define LZ_TOKEN_TYPE(name, value) + 1
#include "base/tokentypes.def"
    ;
inline constexpr std::size_t kDbObjTypeCount = 0
#define LZ_DB_OBJ_TYPE(name, value, display) + 1
#include "base/dbobjtypes.def"
    ;
inline constexpr std::size_t kOutputFormatCount = 0
#define LZ_OUTPUT_FORMAT(name, value) + 1
#include "base/outputformats.def"
    ;
inline constexpr std::size_t kMssqlBuiltinNameCount = 0
#define LZ_MSSQL_BUILTIN(name) + 1
#include "base/mssqlbuiltins.def"
    ;
inline constexpr std::size_t kHtmlColorCount = 0
#define LZ_HTML_COLOR(name, rgb) + 1
#include "base/htmlcolors.def"
    ;

// clang-format on

static_assert(kDbVendorCount == 11 && DbVMdx == 10);
static_assert(kSqlStatementTypeCount == 654 && sstAccessParameters == 653);
static_assert(kOpTypeCount == 54 && Expr_NotSupported == 53);
static_assert(kHighlightingElementCount == 34 && sfkUserCustomized == 33);
static_assert(kDbObjTypeCount == 34 && dotConstant == 33);
static_assert(kOutputFormatCount == 24 && ofrtfkeeplayoutmodifycase == 23);
static_assert(ttUnknown == 1 && ttUserCustomized == 93);
static_assert(kMssqlBuiltinNameCount == 183);
static_assert(kHtmlColorCount == 141);
static_assert(sizeof(TSqlStatementType) == 2 && sizeof(TTokenType) == 1);

// ---- token types ----------------------------------------------------------------

// Every token type has a bit, named or not (152 bits, 0..151).
inline constexpr std::size_t kTokenTypeRange = 152;
using TTokenTypeSet = std::bitset<kTokenTypeRange>;

inline TTokenTypeSet MakeTokenTypeSet(std::initializer_list<TTokenType> types) {
  TTokenTypeSet set;
  for (TTokenType t : types) set.set(t);
  return set;
}

// Line breaks, whitespace and comments are not solid; every other token is.
constexpr bool IsSolidTokenType(TTokenType t) { return t < ttLineBreak || t > ttLineComment; }
// Line breaks and whitespace alone are blank (comments are not).
constexpr bool IsBlankTokenType(TTokenType t) { return t == ttLineBreak || t == ttWhiteSpace; }

// ---- value names ----------------------------------------------------------------
//
// One mechanism for every enumeration above: EnumTable<E>::Entries() lists the
// named values in ascending order of value, generated from the .def file.
// EnumName(sstSelect) == "sstSelect"; a value without a name (a gap of
// TTokenType, anything out of range) gives an empty view.

template <class E>
struct EnumEntry {
  E Value;
  std::string_view Name;
};

// Specialised in lzbasetype_names.cpp for each enumeration of this header.
template <class E>
struct EnumTable;

#define LZ_DECLARE_ENUM_TABLE(E)                    \
  template <>                                       \
  struct EnumTable<E> {                             \
    static std::span<const EnumEntry<E>> Entries(); \
  }
LZ_DECLARE_ENUM_TABLE(TDbVendor);
LZ_DECLARE_ENUM_TABLE(TSqlStatementType);
LZ_DECLARE_ENUM_TABLE(TLzOpType);
LZ_DECLARE_ENUM_TABLE(TLzHighlightingElement);
LZ_DECLARE_ENUM_TABLE(TTokenType);
LZ_DECLARE_ENUM_TABLE(TLzDbObjType);
LZ_DECLARE_ENUM_TABLE(TOutputFormat);
#undef LZ_DECLARE_ENUM_TABLE

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  { EnumTable<E>::Entries() } -> std::same_as<std::span<const EnumEntry<E>>>;
};

template <NamedEnum E>
std::span<const EnumEntry<E>> EnumEntries() {
  return EnumTable<E>::Entries();
}

namespace detail {
template <class E>
constexpr std::underlying_type_t<E> Underlying(E v) {
  return static_cast<std::underlying_type_t<E>>(v);
}
}  // namespace detail

template <NamedEnum E>
std::string_view EnumName(E value) {
  using detail::Underlying;
  const auto entries = EnumEntries<E>();
  const auto it = std::lower_bound(
      entries.begin(), entries.end(), value,
      [](const EnumEntry<E>& e, E v) { return Underlying(e.Value) < Underlying(v); });
  if (it == entries.end() || it->Value != value) return {};
  return it->Name;
}

// Exact, case-sensitive match of a value name.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumEntry<E>& e : EnumEntries<E>()) {
    if (e.Name == name) return e.Value;
  }
  return std::nullopt;
}

// ---- records --------------------------------------------------------------------

// Error kinds of TSyntaxError::ErrorType.
inline constexpr uint8_t kSyntaxErrorFatal = 0;     // fatal error or parser failure
inline constexpr uint8_t kSyntaxErrorAbort = 1;     // parser abort
inline constexpr uint8_t kSyntaxErrorSplit = 2;     // the script could not be split
inline constexpr uint8_t kSyntaxErrorExpected = 3;  // syntax error; Hint lists the expected tokens
inline constexpr uint8_t kSyntaxErrorAnalysis = 4;  // found while analysing a parsed statement
inline constexpr uint8_t kSyntaxErrorPrettyPrint = 7;  // pretty printing failed
inline constexpr uint8_t kSyntaxErrorOutputCheck = 8;  // pretty-printed output failed its check
inline constexpr uint8_t kSyntaxErrorFirstOnly = 9;    // recorded only while no other error exists

struct TSyntaxError {
  WideString TokenText;  // text of the offending token
  int32_t Line = 0;
  int32_t Column = 0;
  WideString Hint;  // the expected tokens or another explanation
  uint8_t ErrorType = kSyntaxErrorFatal;
};

// The errors of the component and of each top-level statement, kept beside a
// count. Storage is 0-based: error number k (1..kMaxSyntaxErrors, the
// numbering of counts and messages) lives in slot [k - 1]. Once all slots are
// used, later errors overwrite the last one.
inline constexpr int32_t kMaxSyntaxErrors = 100;
using TSyntaxErrorArray = std::array<TSyntaxError, kMaxSyntaxErrors>;

// An entry of the HtmlColors table.
struct RColor {
  std::string_view Name;  // lower case
  uint32_t Color;         // 0xRRGGBB
};

// An entry of the parser component's table of SQL*Plus command words.
struct TRMyWord {
  WideString word;
  int32_t value = 0;
};

// A keyword-table or token-name-table entry. Kind is the keyword-table kind
// (11 non-reserved, 12 reserved, 13 reserved but handed on as an identifier)
// and 0 in the token-name tables.
struct TRWord {
  WideString Word;
  uint16_t Code = 0;
  uint8_t Kind = 0;
};

// Integer fields of raw grammar nodes start with this: no value was given.
inline constexpr int32_t kNoValue = -9999;

// ---- token codes ----------------------------------------------------------------
//
// The code the lexer hands to the grammar: the character code for one-character
// symbols, the constants below for token classes, keywords above 300. These
// are the classes every lexer shares; parse/lexcodes.def lists them with the
// dialects' own codes, and each dialect's keywords and codes are named in
// the generated header <dialect>tokencodes.h (sqltokencodes.h for the codes
// all lexers share), e.g. oracle::TK_LOOP.

inline constexpr int32_t kTcError = 256;  // the grammars' error token
inline constexpr int32_t kTcBlockComment = 257;
inline constexpr int32_t kTcLineComment = 258;
inline constexpr int32_t kTcWhiteSpace = 259;
inline constexpr int32_t kTcLineBreak = 260;
inline constexpr int32_t kTcNumber = 261;  // number with fraction, exponent or hex digits
inline constexpr int32_t kTcString = 262;
inline constexpr int32_t kTcInteger = 263;  // digits only
inline constexpr int32_t kTcIdentifier = 264;
inline constexpr int32_t kTcOperator = 265;    // run of operator characters, e.g. "=>", "<="
inline constexpr int32_t kTcComparison = 266;  // "<>", "!=", "<=", ">=", also with blanks inside
inline constexpr int32_t kTcBindVar = 267;
inline constexpr int32_t kTcShiftLeft = 270;   // "<<"
inline constexpr int32_t kTcShiftRight = 271;  // ">>"
inline constexpr int32_t kTcSqlPlusCommand = 273;
inline constexpr int32_t kTcStrayChar = 274;  // a character no rule takes
inline constexpr int32_t kTcSqlVar = 275;     // name starting with an at sign
inline constexpr int32_t kTcArrow = 280;      // "->"
inline constexpr int32_t kTcConcat = 283;     // "||"

// A keyword-table value above 10000 packs two codes: main * 1000 + sub.
inline constexpr int32_t kPackedTokenCodeLimit = 10000;

constexpr int32_t UnpackTokenCode(int32_t value) {
  return value <= kPackedTokenCodeLimit ? value : value / 1000;
}
constexpr int32_t UnpackTokenSubCode(int32_t value) {
  return value <= kPackedTokenCodeLimit ? -1 : value % 1000;
}

constexpr bool CodeInList(uint16_t code, std::span<const uint16_t> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}
constexpr bool CodeInList(uint16_t code, std::initializer_list<uint16_t> codes) {
  return CodeInList(code, std::span<const uint16_t>(codes.begin(), codes.size()));
}

// ---- name tables ------------------------------------------------------------------
//
// Constant data, valid for the whole life of the process.

// clang-format off
inline constexpr std::array<WideStringView, kDbVendorCount> DbVendorNames = {
#define LZ_DB_VENDOR(name, value, display) u"" display,
#include "base/dbvendors.def"
};

// The value names themselves: the exprtype texts of the expression XML.
inline constexpr std::array<WideStringView, kOpTypeCount> OpTypeNames = {
#define LZ_OP_TYPE(name, value) u"" #name,
#include "base/optypes.def"
};

// The dbobjtype texts of the XML and the explorer.
inline constexpr std::array<WideStringView, kDbObjTypeCount> DbObjTypeNames = {
#define LZ_DB_OBJ_TYPE(name, value, display) u"" display,
#include "base/dbobjtypes.def"
};
// clang-format on

extern const std::array<RColor, kHtmlColorCount> HtmlColors;
extern const std::array<WideStringView, kMssqlBuiltinNameCount> MssqlBuiltinNames;

// ---- functions ------------------------------------------------------------------

// Display name of a highlighting element; "unknown" for any other value.
WideStringView HighlightingElementName(TLzHighlightingElement element);

// Whether Name is a built-in function or global variable of Vendor. Only SQL
// Server has such a list; DbVGeneric is not mapped to it here.
bool IsBuiltinFunction(WideStringView name, TDbVendor vendor);

bool IsMssqlBuiltinName(WideStringView name);
// Halving search of MssqlBuiltinNames[lo..hi], ignoring case: 0 when found,
// -1 when not found, for an empty range (hi < lo), and when the search fails
// (indexes outside the table).
int32_t FindMssqlBuiltinName(int32_t lo, int32_t hi, WideStringView name);
bool IsOracleBuiltinName(WideStringView name);  // always false
bool IsMysqlBuiltinName(WideStringView name);   // always false

// Longer than 3 characters and starting with xp_, sp_ or spt_ (any case).
bool IsMssqlSystemProcName(WideStringView name);
// Longer than 2 characters and starting with "@@".
bool IsMssqlGlobalVariable(WideStringView name);

}  // namespace lz
