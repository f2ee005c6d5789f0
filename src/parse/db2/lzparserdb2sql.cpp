#include "parse/db2/lzparserdb2sql.h"

#include "db2sqlparsetables.h"
#include "nodes/nodekinds.h"

namespace lz {

namespace {

// The names the error report gives token codes, first match wins (so the
// second "-" is never used). Most keywords have none: a state that expects
// only such words reads "Unknown".
// clang-format off
const TRWord kTokenNames[] = {
    {u"Identifier", 264},  {u"Select", 301},      {u"Insert", 302},      {u"Update", 304},
    {u"Delete", 303},      {u"From", 329},        {u"Where", 317},       {u"Group", 330},
    {u"Having", 318},      {u"Order", 333},       {u"And", 319},         {u"Or", 320},
    {u"Not", 321},         {u"Is", 526},          {u"Null", 601},        {u"Distinct", 338},
    {u"Any", 583},         {u"All", 339},         {u"As", 341},          {u",", 44},
    {u"By", 340},          {u"Asc", 584},         {u"Desc", 589},        {u"In", 594},
    {u"Like", 596},        {u"Union", 342},       {u"intersect", 354},   {u"CREATE", 307},
    {u"DROP", 314},        {u"INDEX", 309},       {u"INTO", 332},        {u"JOIN", 324},
    {u"CASCADE", 629},     {u"UNIQUE", 514},      {u"ON", 323},          {u"REVOKE", 422},
    {u"TABLE", 308},       {u"TRIGGER", 615},     {u"USER", 616},        {u"VALUES", 326},
    {u"CASE", 316},        {u"CAST", 630},        {u"CLOSE", 429},       {u"COMMIT", 419},
    {u"CONSTRAINT", 515},  {u"CONSTRAINTS", 645}, {u"COUNT", 649},       {u"CURSOR", 541},
    {u"FUNCTION", 478},    {u"PACKAGE", 479},     {u"SEQUENCE", 788},    {u"TIMESTAMP", 395},
    {u"TRANSACTION", 815}, {u"TRIM", 841},        {u"TRUNCATE", 424},    {u"TYPE", 577},
    {u"(", 40},            {u")", 41},            {u"[", 91},            {u"]", 93},
    {u".", 46},            {u":", 58},            {u"-", 45},            {u"/", 47},
    {u"*", 42},            {u"+", 43},            {u"-", 45},            {u"=", 61},
    {u">", 62},            {u"<", 60},            {u"@", 64},
};
// clang-format on

}  // namespace

TLzParserdb2Sql::TLzParserdb2Sql(TLzComponent* AOwner)
    : TLzParserdb2Sql(Db2SqlParseTables(), AOwner) {}

TLzParserdb2Sql::TLzParserdb2Sql(const TParseTables& Tables, TLzComponent* AOwner)
    : TLzFirstErrorParser(Tables, kTokenNames, Db2LoopRules(), /*RawTrivia=*/false, AOwner) {
  GrammarCode = 2;
  Vendor = DbVDB2;
}

std::span<const TRWord> TLzParserdb2Sql::TokenNames() { return kTokenNames; }

const TLalrLoopRules& TLzParserdb2Sql::Db2LoopRules() {
  static const TLalrLoopRules kRules =
      LoopRules(kErrorTokenCode, /*BindVariablesAsNames=*/false);
  return kRules;
}

bool TLzParserdb2Sql::GetTokenName(int32_t Code, WideString& Name) {
  return FirstTokenName(kTokenNames, Code, Name);
}

bool TLzParserdb2Sql::CollectsRawTokensOf(int32_t NodeKind) const {
  return NodeKind == nkDb2SetVariableStmt || NodeKind == nkDb2DummyStmt;
}

}  // namespace lz
