#include "parse/access/lzparseraccesssql.h"

#include "accesssqlparsetables.h"

namespace lz {

namespace {

// The names the error report gives token codes, first match wins (so the
// second "-" is never used). PIVOT, PERCENT and most other keywords have
// none: a state that expects only such words reads "Unknown".
// clang-format off
const TRWord kTokenNames[] = {
    {u"Identifier", 264}, {u"Select", 301},      {u"Insert", 302},     {u"Update", 304},
    {u"Delete", 303},     {u"From", 329},        {u"Where", 317},      {u"Group", 330},
    {u"Having", 318},     {u"Order", 333},       {u"And", 319},        {u"Or", 320},
    {u"Not", 321},        {u"Is", 526},          {u"Null", 568},       {u"Distinct", 338},
    {u"Any", 533},        {u"All", 339},         {u"As", 341},         {u",", 44},
    {u"By", 340},         {u"Asc", 534},         {u"Desc", 542},       {u"In", 551},
    {u"Like", 559},       {u"Minus", 353},       {u"Union", 342},      {u"intersect", 354},
    {u"CREATE", 307},     {u"DROP", 314},        {u"INDEX", 309},      {u"INTO", 332},
    {u"JOIN", 324},       {u"CASCADE", 595},     {u"UNIQUE", 514},     {u"ON", 323},
    {u"TABLE", 308},      {u"VALUES", 326},      {u"CASE", 316},       {u"CAST", 645},
    {u"CONSTRAINT", 515}, {u"COUNT", 538},       {u"OVERLAPS", 648},   {u"TIMESTAMP", 395},
    {u"TOP", 582},        {u"TRIM", 603},        {u"TYPE", 635},       {u"(", 40},
    {u")", 41},           {u"[", 91},            {u"]", 93},           {u".", 46},
    {u":", 58},           {u"-", 45},            {u"/", 47},           {u"*", 42},
    {u"+", 43},           {u"-", 45},            {u"=", 61},           {u">", 62},
    {u"<", 60},           {u"@", 64},
};
// clang-format on

}  // namespace

TLzParserMsaccessSql::TLzParserMsaccessSql(TLzComponent* AOwner)
    : TLzParserMsaccessSql(AccessSqlParseTables(), AOwner) {}

TLzParserMsaccessSql::TLzParserMsaccessSql(const TParseTables& Tables, TLzComponent* AOwner)
    : TLzLalrParser(Tables, kTokenNames, AccessLoopRules(), AOwner) {
  GrammarCode = 8;
  Vendor = DbVAccess;
}

std::span<const TRWord> TLzParserMsaccessSql::TokenNames() { return kTokenNames; }

const TLalrLoopRules& TLzParserMsaccessSql::AccessLoopRules() {
  static const TLalrLoopRules kRules = [] {
    TLalrLoopRules r;
    r.StopCode = kErrorTokenCode;
    r.StopCodeEffect = TStopCodeEffect::SyntaxErrorWithoutHook;
    r.BindVariablesAsNames = true;
    r.MarkLeftOutNames = false;
    return r;
  }();
  return kRules;
}

bool TLzParserMsaccessSql::GetTokenName(int32_t Code, WideString& Name) {
  return FirstTokenName(kTokenNames, Code, Name);
}

}  // namespace lz
