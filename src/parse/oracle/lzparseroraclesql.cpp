#include "parse/oracle/lzparseroraclesql.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>
#include "base/lztext.h"
#include "oraclesqlparsetables.h"

namespace lz {

namespace {

// The names the error report gives token codes, first match wins (so the
// second "-" is never used).
// clang-format off
const TRWord kTokenNames[] = {
    {u"Identifier", 264}, {u"Select", 301},      {u"Insert", 302},     {u"Update", 304},
    {u"Delete", 303},     {u"From", 329},        {u"Where", 317},      {u"Group", 330},
    {u"Having", 318},     {u"Order", 333},       {u"And", 319},        {u"Or", 320},
    {u"Not", 321},        {u"Is", 526},          {u"Null", 607},       {u"Distinct", 338},
    {u"Any", 584},        {u"All", 339},         {u"As", 341},         {u",", 44},
    {u"By", 340},         {u"Asc", 585},         {u"Desc", 591},       {u"In", 596},
    {u"Like", 600},       {u"Minus", 353},       {u"Union", 342},      {u"intersect", 354},
    {u"CREATE", 307},     {u"DROP", 314},        {u"INDEX", 309},      {u"INTO", 332},
    {u"JOIN", 324},       {u"CASCADE", 637},     {u"UNIQUE", 514},     {u"ON", 323},
    {u"REVOKE", 422},     {u"TABLE", 308},       {u"TRIGGER", 622},    {u"USER", 624},
    {u"VALUES", 326},     {u"CASE", 316},        {u"CAST", 638},       {u"CLOSE", 429},
    {u"COMMIT", 419},     {u"CONSTRAINT", 515},  {u"CONSTRAINTS", 654}, {u"COUNT", 542},
    {u"CURSOR", 548},     {u"FUNCTION", 478},    {u"OVERLAPS", 854},   {u"PACKAGE", 479},
    {u"SEQUENCE", 799},   {u"TIMESTAMP", 395},   {u"TRANSACTION", 827}, {u"TRIGGERS", 829},
    {u"TRIM", 864},       {u"TRUNCATE", 424},    {u"TYPE", 580},       {u"(", 40},
    {u")", 41},           {u"[", 91},            {u"]", 93},           {u".", 46},
    {u":", 58},           {u"-", 45},            {u"/", 47},           {u"*", 42},
    {u"+", 43},           {u"-", 45},            {u"=", 61},           {u">", 62},
    {u"<", 60},           {u"@", 64},
};
// clang-format on

}  // namespace

TLzParserOracleSql::TLzParserOracleSql(TLzComponent* AOwner)
    : TLzParserOracleSql(OracleSqlParseTables(), AOwner) {}

TLzParserOracleSql::TLzParserOracleSql(const TParseTables& Tables, TLzComponent* AOwner)
    : TLzLalrParser(Tables, kTokenNames, OracleLoopRules(), AOwner) {
  GrammarCode = 1;
}

std::span<const TRWord> TLzParserOracleSql::TokenNames() { return kTokenNames; }

const TLalrLoopRules& TLzParserOracleSql::OracleLoopRules() {
  static const TLalrLoopRules kRules = [] {
    TLalrLoopRules r;
    r.StopCode = kAbortTokenCode;
    r.StopCodeEffect = TStopCodeEffect::Abort;
    return r;
  }();
  return kRules;
}

bool TLzParserOracleSql::GetTokenName(int32_t Code, WideString& Name) {
  return FirstTokenName(kTokenNames, Code, Name);
}

}  // namespace lz
