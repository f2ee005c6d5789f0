// Test support: one statement's text parsed by the Oracle grammar alone,
// without the statement model, so that its raw tree is what the grammar
// built.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/lzsqlparser.h"
#include "parse/oracle/lzparseroraclesql.h"
#include "statementstructure/sqlstatement.h"
#include "gtest/gtest.h"
#include "support/oracletree.h"

namespace lz::test {

class OracleGrammar {
 public:
  explicit OracleGrammar(std::u16string_view text) : component(DbVOracle), statement(DbVOracle) {
    component.ParseStrToTokenList(&tokenOwner, text, &tokens, false);
    for (int32_t i = 0; i < tokens.Count(); ++i) statement.AddToken(tokens[i]);
    delete statement.Parser;
    statement.Parser = new TLzParserOracleSql;
    statement.Parser->OnError = [this](uint8_t type, WideStringView hint, WideStringView token,
                                       int32_t line, int32_t column) {
      return statement.HandleParserError(type, hint, token, line, column);
    };
  }
  int32_t Parse() { return statement.Parse(); }
  std::string Tree() { return TreeDumper().Dump(statement.GetParseTreeRoot()); }
  std::string Token() const { return WideToUtf8(statement.SyntaxError(1).TokenText); }
  std::string Hint() const { return WideToUtf8(statement.SyntaxError(1).Hint); }

  TZelkorSqlParser component;
  TLzComponent tokenOwner;
  TSourceTokenList tokens{false};
  TCustomSqlStatement statement;
};

// A statement the grammar refuses: the token it stops at and the named
// tokens its hint lists.
struct TSyntaxErrorCase {
  const char16_t* text;
  const char* token;
  const char* hint;
};

inline void ExpectSyntaxErrors(std::initializer_list<TSyntaxErrorCase> Cases) {
  for (const TSyntaxErrorCase& c : Cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    OracleGrammar g(c.text);
    EXPECT_EQ(g.Parse(), 1);
    EXPECT_EQ(g.Token(), c.token);
    EXPECT_EQ(g.Hint(), c.hint);
  }
}

}  // namespace lz::test
