// Test fixtures of the statement-start tables, the factories and the
// splitters: vendor keyword codes for the replaying lexer, a component that
// only reads, tokenizes and splits, and the statements it split as
// (type, text) pairs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/lzsqlparser.h"
#include "support/replaylexer.h"

namespace lz::test {

// Keywords of a vendor: the first keywords of its command table, and the
// words the factories and splitters look at.
inline std::map<std::u16string, int32_t> VendorWords(TDbVendor Vendor) {
  std::map<std::u16string, int32_t> words = {
      {u"select", 301}, {u"insert", 302}, {u"delete", 303},   {u"update", 304}, {u"if", 305},
      {u"for", 306},    {u"create", 307}, {u"table", 308},    {u"with", 311},   {u"end", 313},
      {u"drop", 314},   {u"declare", 315}, {u"case", 316},    {u"on", 323},     {u"join", 324},
      {u"set", 325},    {u"values", 326}, {u"all", 339},      {u"as", 341},     {u"union", 342},
      {u"then", 348},   {u"else", 349},   {u"begin", 351},    {u"except", 352}, {u"minus", 353},
      {u"intersect", 354}, {u"grant", 423}, {u"alter", 426},  {u"return", 427}, {u"while", 460},
      {u"loop", 490},   {u"repeat", 494}, {u"is", 526},       {u"body", 527},   {u"into", 332},
      {u"from", 329},   {u"where", 317},  {u"procedure", 477}, {u"function", 478},
      {u"package", 479},
  };
  auto add = [&](const char* word, int32_t code) {
    std::u16string w;
    for (const char* p = word; *p; ++p) w += static_cast<char16_t>(*p >= 'A' && *p <= 'Z' ? *p + 32 : *p);
    words.emplace(w, code);
  };
  switch (Vendor) {
    case DbVMssql:
    case DbVAccess:
#define LZ_SQL_CMD(Keyword, Code, ...) add(Keyword, Code);
#include "engine/mssqlcmds.def"
      words[u"lock"] = 473;
      words.insert({{u"try", 456}, {u"catch", 462}, {u"go", 463}, {u"to", 512}, {u"exec", 439},
                    {u"execute", 440}, {u"deny", 436}, {u"bulk", 433}, {u"conversation", 1049},
                    {u"transform", 529}, {u"parameters", 530}});
      if (Vendor == DbVAccess) {
        // MS Access knows only a few statement words.
        for (const char16_t* w : {u"print", u"exec", u"execute", u"go", u"lock", u"try", u"catch",
                                  u"kill", u"backup", u"use"}) {
          words.erase(w);
        }
      }
      break;
    case DbVDB2:
#define LZ_SQL_CMD(Keyword, Code, ...) add(Keyword, Code);
#include "engine/db2cmds.def"
      break;
    case DbVMysql:
#define LZ_SQL_CMD(Keyword, Code, ...) add(Keyword, Code);
#include "engine/mysqlcmds.def"
      break;
    default:
#define LZ_SQL_CMD(Keyword, Code, ...) add(Keyword, Code);
#include "engine/oraclecmds.def"
      break;
  }
  return words;
}

using TSplit = std::vector<std::pair<TSqlStatementType, std::u16string>>;

// The own tokens' text of a statement, without the blanks and line breaks
// at its end.
inline std::u16string OwnText(const TCustomSqlStatement* S) {
  std::u16string text;
  for (int32_t i = 0; i < S->SourceTokens->Count(); ++i) text += S->SourceTokens->GetToken(i)->TokenText;
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\r' || text.back() == u'\n')) {
    text.pop_back();
  }
  return text;
}

// A component that reads, tokenizes and splits. Vendors whose lexer is not
// in the build get the replaying lexer (Replay forces it).
class SplitRunner : public TZelkorSqlParser {
 public:
  explicit SplitRunner(TDbVendor Vendor, bool Replay = false) : TZelkorSqlParser(Vendor) {
    std::unique_ptr<TLzCustomLexer> own(TLzParserFactory(GetDbVendor()).CreateLexer());
    replay = Replay || own == nullptr;
  }
  // The split's error count (or -1).
  int32_t Split(std::u16string_view Script) {
    SqlText.SetText(Script);
    if (replay) {
      const char16_t delimiter = GetDbVendor() == DbVDB2 ? u'@' : 0;
      SetLexer(new ReplayLexer(SqlText.Text(), VendorWords(GetDbVendor()), delimiter));
    }
    return GetRawSqlStatements();
  }
  TSplit Statements() {
    TSplit out;
    for (int32_t i = 0; i < GetSqlStatements()->GetCount(); ++i) {
      const TCustomSqlStatement* s = GetSqlStatements()->GetStatement(i);
      out.emplace_back(s->SqlStatementType, OwnText(s));
    }
    return out;
  }
  using TZelkorSqlParser::SetLexer;

 private:
  bool replay;
};

}  // namespace lz::test
