/*
 * Pins the static tables and small lookups of the base type unit to counts, numbers and spellings
 * written out by hand: enumeration names, display texts, HTML colours, SQL Server built-in names
 * and packed token codes. General checks walk a whole table and compare it with itself, for
 * example value to name and back. Spot checks then fix single rows, so a table that is consistent
 * but shifted still fails. The tests share no state, and changing a table means changing its
 * expected figures here as well.
 */
#include "base/lzbasetype.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/widestr.h"

namespace lz {
namespace lzbasetype_test {

// ---- enumerations and their names ---------------------------------------------

// Every named value maps to its name and back, names are unique, and the
// numbers a name carries are those of the .def file.
template <class E>
void ExpectNamesRoundTrip(std::size_t expectedCount) {
  // ASSERT_EQ leaves only this helper, not the calling test, so a wrong count for one enumeration
  // does not keep the next ones from being checked.
  const auto entries = EnumEntries<E>();
  ASSERT_EQ(entries.size(), expectedCount);
  std::set<std::string_view> seen;
  for (const auto& e : entries) {
    SCOPED_TRACE(std::string(e.Name));
    EXPECT_FALSE(e.Name.empty());
    EXPECT_TRUE(seen.insert(e.Name).second) << "duplicate name";
    EXPECT_EQ(EnumName(e.Value), e.Name);
    // The ASSERT on the optional has to come before the dereference below, because reading an
    // empty optional is undefined.
    const std::optional<E> back = EnumFromName<E>(e.Name);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, e.Value);
  }
}

// Other enumerations stay outside the name mechanism instead of failing to compile.
enum class NotNamed : uint8_t { A };
static_assert(NamedEnum<TTokenType> && !NamedEnum<NotNamed> && !NamedEnum<int>);

TEST(EnumNames, EveryValueRoundTrips) {
  ExpectNamesRoundTrip<TDbVendor>(11);
  ExpectNamesRoundTrip<TSqlStatementType>(654);
  ExpectNamesRoundTrip<TLzOpType>(54);
  ExpectNamesRoundTrip<TLzHighlightingElement>(34);
  // This enumeration is sparse: 48 names, yet ttUserCustomized is 93. Its count therefore says
  // nothing about its highest value, and it has no place in the dense test below.
  ExpectNamesRoundTrip<TTokenType>(48);
  ExpectNamesRoundTrip<TLzDbObjType>(34);
  ExpectNamesRoundTrip<TOutputFormat>(24);
}

TEST(EnumNames, DenseEnumerationsCoverEveryValue) {
  // Names are looked up by value; a missing or misplaced row of a dense
  // enumeration would leave a value nameless.
  for (int v = 0; v < 654; ++v) {
    // The bound 654 has to match the count given to the round-trip test. A new statement type
    // means raising both, or the added value goes unchecked here.
    EXPECT_FALSE(EnumName(static_cast<TSqlStatementType>(v)).empty()) << v;
  }
  for (int v = 0; v < 54; ++v) EXPECT_FALSE(EnumName(static_cast<TLzOpType>(v)).empty()) << v;
  // One loop serves two enumerations only because both have 34 values; if one of them grows, the
  // loop has to be split.
  for (int v = 0; v < 34; ++v) {
    EXPECT_FALSE(EnumName(static_cast<TLzDbObjType>(v)).empty()) << v;
    EXPECT_FALSE(EnumName(static_cast<TLzHighlightingElement>(v)).empty()) << v;
  }
}

// A round trip still succeeds when numbers move together with their names. These anchors catch
// that: if a change pushed sstMssqlCreateProcedure from 40 to 41, its row would fail.
TEST(EnumNames, NumbersMatchTheFixedValues) {
  struct Case {
    std::string_view name;
    int value;
  };
  const Case statementTypes[] = {
      {"sstUnknown", 0},
      {"sstSelect", 2},
      {"sstplsql_packages", 12},
      {"sstRevoke", 39},
      {"sstMssqlCreateProcedure", 40},
      {"sstExecuteStmt", 217},
      {"sstRaiserror", 221},
      {"sstErrorStmt", 224},
      {"sstMssqlCheckPoint", 227},
      {"sstOracleAlterCluster", 228},
      {"sstOracleTruncate", 342},
      {"sstmySQLShowTables", 434},
      {"sstMySQLLoopStmt", 460},
      {"sstDb2AllocateCursor", 461},
      {"sstDB2Terminate", 563},
      {"sstDb2ValuesInto", 593},
      {"sstPlsql_AssignStmt", 594},
      {"sstPlsql_PipeRowStmt", 621},
      {"sstSybaseLockTable", 622},
      {"sstMdxScope", 651},
      {"sstAccessParameters", 653},
  };
  for (const Case& c : statementTypes) {
    // The optional is compared directly with the value. An empty result is unequal to every value,
    // so a name that is not found fails the check without being dereferenced.
    EXPECT_EQ(EnumFromName<TSqlStatementType>(c.name), static_cast<TSqlStatementType>(c.value))
        << c.name;
  }
  EXPECT_EQ(Expr_AND, 15);
  EXPECT_EQ(Expr_subquery, 22);
  EXPECT_EQ(Expr_XOR, 52);
  EXPECT_EQ(ttKeyword, 12);
  EXPECT_EQ(ttBindVar, 16);
  EXPECT_EQ(ttSlashCommand, 88);
  EXPECT_EQ(ttUserCustomized, 93);
  EXPECT_EQ(sfkbindvar, 21);
  EXPECT_EQ(dotOracleExceptionName, 16);
  EXPECT_EQ(DbVDB2, 5);
  EXPECT_EQ(DbVfirebird, 9);
}

TEST(EnumNames, UnnamedAndUnknown) {
  // Gaps of TTokenType and values past the end have no name.
  EXPECT_EQ(EnumName(static_cast<TTokenType>(0)), "");
  EXPECT_EQ(EnumName(static_cast<TTokenType>(14)), "");
  // 151 is the last position a TTokenTypeSet can hold, since the set has 152 bits, but being
  // inside that range does not give a value a name.
  EXPECT_EQ(EnumName(static_cast<TTokenType>(151)), "");
  // 654 and 11 are the first values past the end of their enumerations. The lookup has to answer
  // with an empty name there and not read beyond its table.
  EXPECT_EQ(EnumName(static_cast<TSqlStatementType>(654)), "");
  EXPECT_EQ(EnumName(static_cast<TDbVendor>(11)), "");
  // Matching is exact.
  EXPECT_FALSE(EnumFromName<TSqlStatementType>("sstselect").has_value());
  // The stored spelling is sstmySQLShowTables with a small m, so this more regular spelling must
  // miss.
  EXPECT_FALSE(EnumFromName<TSqlStatementType>("sstMySQLShowTables").has_value());
  EXPECT_FALSE(EnumFromName<TSqlStatementType>("").has_value());
  EXPECT_FALSE(EnumFromName<TTokenType>("ttSelect").has_value());
}

TEST(TokenTypes, SolidAndBlank) {
  for (int v = 0; v < static_cast<int>(kTokenTypeRange); ++v) {
    const auto t = static_cast<TTokenType>(v);
    // Only 2 to 5 are not solid, and of these only 2 and 3 are blank. So 4 and 5 are neither,
    // while 0, 1 and the nameless gaps count as solid.
    EXPECT_EQ(IsSolidTokenType(t), v < 2 || v > 5) << v;
    EXPECT_EQ(IsBlankTokenType(t), v == 2 || v == 3) << v;
  }
  // ttUserCustomized is 93, which lies beyond the first 64 bits, so the set is also tested outside
  // a single machine word.
  const TTokenTypeSet set = MakeTokenTypeSet({ttLineBreak, ttUserCustomized});
  EXPECT_EQ(set.count(), 2u);
  EXPECT_TRUE(set.test(ttLineBreak));
  EXPECT_TRUE(set.test(ttUserCustomized));
  EXPECT_EQ(TTokenTypeSet().size(), 152u);
}

// ---- name tables ------------------------------------------------------------

std::u16string Wide(std::string_view s) { return std::u16string(s.begin(), s.end()); }

TEST(NameTables, AgreeWithTheDefinitions) {
  for (const auto& e : EnumEntries<TLzOpType>()) {
    // The array is indexed by the enumeration value itself, so its rows must stay in value order.
    // Wide copies char by char, which is correct only for ASCII names.
    EXPECT_EQ(OpTypeNames[e.Value], Wide(e.Name));
  }
  EXPECT_EQ(OpTypeNames[Expr_subquery], u"Expr_subquery");

  const std::u16string vendorTexts[] = {u"MSSQL",    u"Oracle",   u"MySQL",  u"MSaccess",
                                        u"Generic",  u"DB2",      u"Sybase", u"Informix",
                                        u"Postgres", u"Firebird", u"Mdx"};
  // The size is asserted first because the loop indexes vendorTexts with positions taken from the
  // other table. The order is that of the vendor values: DB2 stands at index 5 and Firebird at 9,
  // as DbVDB2 and DbVfirebird require.
  ASSERT_EQ(DbVendorNames.size(), std::size(vendorTexts));
  for (std::size_t i = 0; i < DbVendorNames.size(); ++i)
    EXPECT_EQ(DbVendorNames[i], vendorTexts[i]);

  // These texts cannot be derived from the value names, as dotTableAlias reads "table alias" and
  // dotMaterializedView has no blank. That is why samples are spelled out.
  ASSERT_EQ(DbObjTypeNames.size(), EnumEntries<TLzDbObjType>().size());
  EXPECT_EQ(DbObjTypeNames[dotUnknown], u"unknown");
  EXPECT_EQ(DbObjTypeNames[dotTableAlias], u"table alias");
  EXPECT_EQ(DbObjTypeNames[dotOracleExceptionName], u"Oracle ExceptionName");
  EXPECT_EQ(DbObjTypeNames[dotMaterializedView], u"MaterializedView");
  EXPECT_EQ(DbObjTypeNames[dotMiningModel], u"Mining Model");
  EXPECT_EQ(DbObjTypeNames[dotConstant], u"constant");
}

TEST(NameTables, HighlightingElementName) {
  EXPECT_EQ(HighlightingElementName(sfkIdentifer), u"Identifer");
  EXPECT_EQ(HighlightingElementName(sfkComment_sign), u"Comment_sign");
  EXPECT_EQ(HighlightingElementName(sfkUserCustomized), u"UserCustomized");
  for (const auto& e : EnumEntries<TLzHighlightingElement>()) {
    // The display name is the value name without its sfk prefix.
    EXPECT_EQ(HighlightingElementName(e.Value), Wide(e.Name.substr(3)));
  }
  // 34 is the first value past the end. Here the fallback is the text "unknown", whereas EnumName
  // gives an empty name for a value it does not know.
  EXPECT_EQ(HighlightingElementName(static_cast<TLzHighlightingElement>(34)), u"unknown");
  EXPECT_EQ(HighlightingElementName(static_cast<TLzHighlightingElement>(255)), u"unknown");
}

TEST(HtmlColors, OrderAndValues) {
  ASSERT_EQ(HtmlColors.size(), 141u);
  std::vector<std::size_t> mediumPurple;
  for (std::size_t i = 0; i < HtmlColors.size(); ++i) {
    if (HtmlColors[i].Name == "mediumpurple") mediumPurple.push_back(i);
    for (char c : HtmlColors[i].Name) EXPECT_TRUE(c >= 'a' && c <= 'z') << HtmlColors[i].Name;
    EXPECT_LE(HtmlColors[i].Color, 0xFFFFFFu);
  }
  // 141 rows hold 140 different names, because mediumpurple occurs twice. The assertion also
  // protects the uses of mediumPurple[1] that follow.
  ASSERT_EQ(mediumPurple.size(), 2u);
  EXPECT_EQ(HtmlColors[mediumPurple[1] - 1].Name, "mediumseagreen");
  EXPECT_EQ(HtmlColors[mediumPurple[1] + 1].Name, "mediumslateblue");
  EXPECT_EQ(HtmlColors[mediumPurple[1]].Color, 0x9370DBu);

  // Apart from that second row the table is strictly alphabetical.
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < HtmlColors.size(); ++i) {
    if (i != mediumPurple[1]) names.push_back(HtmlColors[i].Name);
  }
  // With greater_equal, adjacent_find stops at the first pair whose left name is not smaller than
  // the right one. Reaching the end proves ascending order and, at the same time, that no other
  // name is repeated.
  EXPECT_TRUE(std::adjacent_find(names.begin(), names.end(), std::greater_equal<>()) ==
              names.end());

  // Returns the first match as a pointer into the table, not to a copy. For mediumpurple this is
  // the earlier row, so the colour of the later one is checked separately above.
  auto find = [](std::string_view name) -> const RColor* {
    for (const RColor& c : HtmlColors) {
      if (c.Name == name) return &c;
    }
    return nullptr;
  };
  const std::pair<std::string_view, uint32_t> known[] = {
      {"aliceblue", 0xF0F8FF},    {"aqua", 0x00FFFF},      {"black", 0x000000},
      {"darkgray", 0xA9A9A9},     {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
      {"green", 0x008000},        {"lightgrey", 0xD3D3D3}, {"maroon", 0x800000},
      {"mediumpurple", 0x9370DB}, {"purple", 0x800080},    {"yellowgreen", 0x9ACD32},
  };
  for (const auto& [name, rgb] : known) {
    const RColor* c = find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->Color, rgb) << name;
  }
  // The table knows one spelling each: lightgrey but not lightgray, and gray but not grey.
  EXPECT_EQ(find("lightgray"), nullptr);
  EXPECT_EQ(find("grey"), nullptr);
  // Both pointers lie in the same contiguous table, so comparing them compares row positions. Of
  // two names for one colour, aqua must come before cyan and fuchsia before magenta.
  EXPECT_LT(find("aqua"), find("cyan"));
  EXPECT_LT(find("fuchsia"), find("magenta"));
}

// ---- SQL Server built-in names ---------------------------------------------------

TEST(MssqlBuiltins, StoredInSearchOrder) {
  ASSERT_EQ(MssqlBuiltinNames.size(), 183u);
  EXPECT_EQ(MssqlBuiltinNames.front(), u"@@CONNECTIONS");
  EXPECT_EQ(MssqlBuiltinNames.back(), u"YEAR");
  for (std::size_t i = 1; i < MssqlBuiltinNames.size(); ++i) {
    // The order that counts is the one CompareTextInvariant defines, not plain code unit order, so
    // a new name has to be placed by that function.
    EXPECT_LE(CompareTextInvariant(MssqlBuiltinNames[i - 1], MssqlBuiltinNames[i]), 0)
        << "at " << i;
  }
}

TEST(MssqlBuiltins, EveryNameIsFoundInAnyCase) {
  for (WideStringView name : MssqlBuiltinNames) {
    const std::u16string upper = WideUpperCase(name);
    const std::u16string lower = WideLowerCase(name);
    std::u16string mixed = lower;
    // Even positions take the upper-case letter and odd ones stay lower, so getdate becomes
    // GeTdAtE. Indexing upper this way needs both case conversions to keep the length.
    for (std::size_t i = 0; i < mixed.size(); i += 2) mixed[i] = upper[i];
    SCOPED_TRACE(WideToUtf8(name));
    EXPECT_TRUE(IsMssqlBuiltinName(upper));
    EXPECT_TRUE(IsMssqlBuiltinName(lower));
    EXPECT_TRUE(IsMssqlBuiltinName(mixed));
  }
}

TEST(MssqlBuiltins, NearMissesAreNotFound) {
  // The misses come from different sides: a character too many (ABSS), one too few (AB), a leading
  // blank, the empty string, and ZZZ, which sorts after the last entry YEAR.
  for (const char16_t* name : {u"GETDATE2", u"COL_LENGTH_", u"", u"@@", u"@@ROWCOUNTS", u"ABSS",
                               u"AB", u"ZZZ", u"@", u"fn_virtualfilestat", u" GETDATE"}) {
    EXPECT_FALSE(IsMssqlBuiltinName(name)) << WideToUtf8(name);
  }
  // GETDATE and COL_LENGTH are found when spelled exactly, so their altered forms above fail
  // because of the alteration.
  EXPECT_TRUE(IsMssqlBuiltinName(u"getdate"));
  EXPECT_TRUE(IsMssqlBuiltinName(u"FN_TRACE_GETINFO"));
  EXPECT_TRUE(IsMssqlBuiltinName(u"COL_LENGTH"));
}

TEST(MssqlBuiltins, FindRanges) {
  // Both bounds are inclusive: 0 to 182 spans all 183 names, and the range 33 to 33 below still
  // finds ABS.
  EXPECT_EQ(FindMssqlBuiltinName(0, 182, u"ABS"), 0);  // 0 means found, not an index
  EXPECT_EQ(FindMssqlBuiltinName(5, 4, u"ABS"), -1);   // empty range
  EXPECT_EQ(FindMssqlBuiltinName(0, 32, u"ABS"), -1);  // ABS is slot 33
  EXPECT_EQ(FindMssqlBuiltinName(33, 33, u"ABS"), 0);
  // Ranges reaching outside the table fail quietly.
  EXPECT_EQ(FindMssqlBuiltinName(0, 1000, u"ZZZ"), -1);
  EXPECT_EQ(FindMssqlBuiltinName(-50, -1, u"ABS"), -1);
}

TEST(MssqlNames, SystemProcsAndGlobalVariables) {
  struct Case {
    const char16_t* name;
    bool expected;
  };
  // sp_ and xp_ need at least one more character, so sp_ fails and sp_x passes, while spt_ is
  // accepted bare. Case is ignored, and the prefix must stand at the very start.
  const Case procs[] = {
      {u"sp_", false}, {u"xp", false},    {u"xp_", false},        {u"", false},
      {u"sp_x", true}, {u"SP_WHO", true}, {u"Xp_cmdshell", true}, {u"spt_values", true},
      {u"spt_", true}, {u"sp", false},    {u"spx_who", false},    {u"my_sp_who", false},
  };
  for (const Case& c : procs) {
    EXPECT_EQ(IsMssqlSystemProcName(c.name), c.expected) << WideToUtf8(c.name);
  }
  // Two leading @ signs and at least one further character are enough. That character may be
  // anything, so @@@ passes too.
  const Case globals[] = {
      {u"@@", false},        {u"@", false},  {u"", false},   {u"@x@", false},
      {u"@@ROWCOUNT", true}, {u"@@x", true}, {u"@@@", true},
  };
  for (const Case& c : globals) {
    EXPECT_EQ(IsMssqlGlobalVariable(c.name), c.expected) << WideToUtf8(c.name);
  }
}

TEST(MssqlNames, BuiltinFunctionByVendor) {
  EXPECT_TRUE(IsBuiltinFunction(u"GETDATE", DbVMssql));
  // Generic is treated as SQL Server by the parser, but not here.
  EXPECT_FALSE(IsBuiltinFunction(u"GETDATE", DbVGeneric));
  for (TDbVendor v : {DbVOracle, DbVMysql, DbVAccess, DbVDB2, DbVSybase, DbVMdx}) {
    EXPECT_FALSE(IsBuiltinFunction(u"GETDATE", v)) << EnumName(v);
  }
  EXPECT_FALSE(IsBuiltinFunction(u"NOTAFUNCTION", DbVMssql));
  EXPECT_FALSE(IsOracleBuiltinName(u"SYSDATE"));
  EXPECT_FALSE(IsMysqlBuiltinName(u"NOW"));
}

// ---- token codes ----------------------------------------------------------------

TEST(TokenCodes, Unpack) {
  struct Case {
    int32_t value, code, sub;
  };
  // Values up to 10000 are plain codes with sub code -1. Above that the value splits by 1000:
  // 12345 gives 12 and 345, and 301012 gives 301 and 12. A sub code of 0, as in 351000, is real
  // and differs from -1.
  const Case cases[] = {
      {10000, 10000, -1}, {10001, 10, 1}, {12345, 12, 345},  {264, 264, -1},
      {0, 0, -1},         {-5, -5, -1},   {301012, 301, 12}, {351000, 351, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnpackTokenCode(c.value), c.code) << c.value;
    EXPECT_EQ(UnpackTokenSubCode(c.value), c.sub) << c.value;
  }
}

TEST(TokenCodes, CodeInList) {
  // The trailing 0 is an ordinary element and not a terminator, so searching for 0 must succeed.
  const uint16_t codes[] = {264, 301, 264, 0};
  EXPECT_TRUE(CodeInList(301, codes));
  EXPECT_TRUE(CodeInList(0, codes));
  EXPECT_FALSE(CodeInList(302, codes));
  EXPECT_FALSE(CodeInList(264, std::span<const uint16_t>()));
  EXPECT_TRUE(CodeInList(kTcIdentifier, {kTcString, kTcIdentifier}));
  EXPECT_FALSE(CodeInList(kTcInteger, {}));
}

}  // namespace lzbasetype_test
}  // namespace lz
