#include "base/lzbasetype.h"

#include "sqltokencodes.h"

namespace lz {

// The token classes here and in the list every dialect's names come from.
static_assert(kTcError == sql::TK_ERROR_TOKEN && kTcBlockComment == sql::TK_BLOCK_COMMENT &&
              kTcLineComment == sql::TK_LINE_COMMENT && kTcWhiteSpace == sql::TK_WHITE_SPACE &&
              kTcLineBreak == sql::TK_LINE_BREAK && kTcNumber == sql::TK_NUM_TOKEN &&
              kTcString == sql::TK_STR_TOKEN && kTcInteger == sql::TK_INT_TOKEN &&
              kTcIdentifier == sql::TK_IDENT_TOKEN && kTcOperator == sql::TK_OP_TOKEN &&
              kTcComparison == sql::TK_CMP_TOKEN && kTcBindVar == sql::TK_BIND_TOKEN &&
              kTcShiftLeft == sql::TK_SHIFT_LEFT_TOKEN &&
              kTcShiftRight == sql::TK_SHIFT_RIGHT_TOKEN &&
              kTcSqlPlusCommand == sql::TK_SQLPLUS_COMMAND && kTcStrayChar == sql::TK_STRAY_CHAR &&
              kTcSqlVar == sql::TK_SQLVAR_TOKEN && kTcArrow == sql::TK_ARROW_TOKEN &&
              kTcConcat == sql::TK_CONCAT_TOKEN);

// clang-format off
constexpr std::array<RColor, kHtmlColorCount> HtmlColors = {{
#define LZ_HTML_COLOR(name, rgb) {name, rgb},
#include "base/htmlcolors.def"
}};

constexpr std::array<WideStringView, kMssqlBuiltinNameCount> MssqlBuiltinNames = {
#define LZ_MSSQL_BUILTIN(name) u"" name,
#include "base/mssqlbuiltins.def"
};
// clang-format on

namespace {

// clang-format off
constexpr std::array<WideStringView, kHighlightingElementCount> kHighlightingElementNames = {
#define LZ_HIGHLIGHTING_ELEMENT(name, value, display) u"" display,
#include "base/highlightelements.def"
};
// clang-format on

}  // namespace

WideStringView HighlightingElementName(TLzHighlightingElement element) {
  if (element >= kHighlightingElementNames.size()) return u"unknown";
  return kHighlightingElementNames[element];
}

bool IsBuiltinFunction(WideStringView name, TDbVendor vendor) {
  switch (vendor) {
    case DbVMssql:
      return IsMssqlBuiltinName(name);
    case DbVOracle:
      return IsOracleBuiltinName(name);
    case DbVMysql:
      return IsMysqlBuiltinName(name);
    default:
      return false;
  }
}

bool IsMssqlBuiltinName(WideStringView name) {
  return FindMssqlBuiltinName(0, static_cast<int32_t>(MssqlBuiltinNames.size()) - 1, name) == 0;
}

int32_t FindMssqlBuiltinName(int32_t lo, int32_t hi, WideStringView name) {
  // A caller's range reaching outside the table is a failed search, not an
  // error: at() throws and the catch turns it into "not found".
  try {
    while (lo <= hi) {
      // Truncating division as written, also for a negative lo: (-1 + 0) / 2
      // is slot 0. Widened so that no range can overflow the sum.
      const auto mid = static_cast<int32_t>((int64_t{lo} + hi) / 2);
      const int c = CompareTextInvariant(name, MssqlBuiltinNames.at(static_cast<std::size_t>(mid)));
      if (c == 0) return 0;
      if (c < 0) {
        hi = mid - 1;
      } else {
        lo = mid + 1;
      }
    }
  } catch (...) {
  }
  return -1;
}

bool IsOracleBuiltinName(WideStringView) { return false; }
bool IsMysqlBuiltinName(WideStringView) { return false; }

bool IsMssqlSystemProcName(WideStringView name) {
  if (name.size() <= 3) return false;
  // HTML output asks for every name: only the prefixes are lowered.
  const WideString lowered = WideLowerCase(name.substr(0, 4));
  return lowered.starts_with(u"xp_") || lowered.starts_with(u"sp_") || lowered.starts_with(u"spt_");
}

bool IsMssqlGlobalVariable(WideStringView name) {
  return name.size() > 2 && name[0] == u'@' && name[1] == u'@';
}

}  // namespace lz
