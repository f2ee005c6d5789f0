/*
 * Checks the SQL Server system variable table and its lookup: 32 words in strict order, found with
 * their codes as spelled and in lower case.
 */
#include "parse/mssql/lzlexmssql.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/lexdriver.h"

namespace lz {
namespace lzlexmssql_test {

TEST(MssqlKeywords, SystemVariablesAreFoundInAnyCase) {
  const auto table = MssqlSystemVariables();
  ASSERT_EQ(table.size(), 32u);
  for (size_t i = 1; i < table.size(); ++i) {
    // Strictly below zero, so a duplicate word fails here as well as a misplaced one.
    ASSERT_LT(CompareTextInvariant(table[i - 1].Word, table[i].Word), 0)
        << WideToUtf8(table[i].Word) << " is out of order";
  }
  for (const TLexKeyword& v : table) {
    for (const std::u16string& form :
         {u"@@" + std::u16string(v.Word), u"@@" + WideLowerCase(v.Word)}) {
      int32_t code = 0;
      ASSERT_TRUE(TLzLexerMssql::LookupSystemVariable(form, code)) << WideToUtf8(form);
      EXPECT_EQ(code, v.Code);
    }
  }
  int32_t value = 0;
  // The bare prefix, a single @ and a longer name all fail.
  EXPECT_FALSE(TLzLexerMssql::LookupSystemVariable(u"@@", value));
  EXPECT_FALSE(TLzLexerMssql::LookupSystemVariable(u"@rowcount", value));
  EXPECT_FALSE(TLzLexerMssql::LookupSystemVariable(u"@@rowcountx", value));
}

}  // namespace lzlexmssql_test
}  // namespace lz
