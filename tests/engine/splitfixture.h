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

#include "accesstokencodes.h"
#include "db2tokencodes.h"
#include "engine/lzsqlparser.h"
#include "mssqltokencodes.h"
#include "mysqltokencodes.h"
#include "oracletokencodes.h"
#include "sqltokencodes.h"
#include "support/replaylexer.h"

namespace lz::test {

// Keywords of a vendor: the first keywords of its command table, and the
// words the factories and splitters look at.
inline std::map<std::u16string, int32_t> VendorWords(TDbVendor Vendor) {
  std::map<std::u16string, int32_t> words = {
      {u"select", sql::TK_SELECT},
      {u"insert", sql::TK_INSERT},
      {u"delete", sql::TK_DELETE},
      {u"update", sql::TK_UPDATE},
      {u"if", sql::TK_IF},
      {u"for", sql::TK_FOR},
      {u"create", sql::TK_CREATE},
      {u"table", sql::TK_TABLE},
      {u"with", sql::TK_WITH},
      {u"end", sql::TK_END},
      {u"drop", sql::TK_DROP},
      {u"declare", sql::TK_DECLARE},
      {u"case", sql::TK_CASE},
      {u"on", sql::TK_ON},
      {u"join", sql::TK_JOIN},
      {u"set", sql::TK_SET},
      {u"values", sql::TK_VALUES},
      {u"all", sql::TK_ALL},
      {u"as", sql::TK_AS},
      {u"union", sql::TK_UNION},
      {u"then", sql::TK_THEN},
      {u"else", sql::TK_ELSE},
      {u"begin", sql::TK_BEGIN},
      {u"except", sql::TK_EXCEPT},
      {u"minus", sql::TK_MINUS},
      {u"intersect", sql::TK_INTERSECT},
      {u"grant", sql::TK_GRANT},
      {u"alter", sql::TK_ALTER},
      {u"return", sql::TK_RETURN},
      {u"while", sql::TK_WHILE},
      {u"loop", sql::TK_LOOP},
      {u"repeat", sql::TK_REPEAT},
      {u"is", sql::TK_IS},
      {u"body", sql::TK_BODY},
      {u"into", sql::TK_INTO},
      {u"from", sql::TK_FROM},
      {u"where", sql::TK_WHERE},
      {u"procedure", sql::TK_PROCEDURE},
      {u"function", sql::TK_FUNCTION},
      {u"package", sql::TK_PACKAGE},
  };
  auto add = [&](const char* word, int32_t code) {
    std::u16string w;
    for (const char* p = word; *p; ++p) w += static_cast<char16_t>(*p >= 'A' && *p <= 'Z' ? *p + 32 : *p);
    words.emplace(w, code);
  };
  switch (Vendor) {
    case DbVMssql:
    case DbVAccess:
#define LZ_SQL_CMD(Keyword, ...) add(#Keyword, mssql::TK_##Keyword);
#include "engine/mssqlcmds.def"
      words[u"lock"] = mssql::TK_LOCK;
      words.insert({{u"try", mssql::TK_TRY},
                    {u"catch", mssql::TK_CATCH},
                    {u"go", mssql::TK_GO},
                    {u"to", mssql::TK_TO},
                    {u"exec", mssql::TK_EXEC},
                    {u"execute", mssql::TK_EXECUTE},
                    {u"deny", mssql::TK_DENY},
                    {u"bulk", mssql::TK_BULK},
                    {u"conversation", mssql::TK_CONVERSATION},
                    {u"transform", access::TK_TRANSFORM},
                    {u"parameters", access::TK_PARAMETERS}});
      if (Vendor == DbVAccess) {
        // MS Access knows only a few statement words.
        for (const char16_t* w : {u"print", u"exec", u"execute", u"go", u"lock", u"try", u"catch",
                                  u"kill", u"backup", u"use"}) {
          words.erase(w);
        }
      }
      break;
    case DbVDB2:
#define LZ_SQL_CMD(Keyword, ...) add(#Keyword, db2::TK_##Keyword);
#include "engine/db2cmds.def"
      break;
    case DbVMysql:
#define LZ_SQL_CMD(Keyword, ...) add(#Keyword, mysql::TK_##Keyword);
#include "engine/mysqlcmds.def"
      break;
    default:
#define LZ_SQL_CMD(Keyword, ...) add(#Keyword, oracle::TK_##Keyword);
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
