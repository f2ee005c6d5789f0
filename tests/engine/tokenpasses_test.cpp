// The vendor passes of the script tokenizer, driven by a lexer that replays
// the tokens of the test tokenizer with the vendor's keyword codes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "accesstokencodes.h"
#include "db2tokencodes.h"
#include "engine/lzsqlparser.h"
#include "mssqltokencodes.h"
#include "mysqltokencodes.h"
#include "support/replaylexer.h"

namespace lz {
namespace tokenpasses_test {

using test::ReplayLexer;

// Checks how the vendor passes recode tokens by their context, such as a semicolon, GO or an
// isolation level, for SQL Server and DB2, and how the MySQL and Access lexers classify tokens.
// Two parser subclasses do all their work in the constructor: they set the text, split it into raw
// statements and leave the recoded token list behind. One swaps in a replaying lexer with a given
// keyword map, the other keeps the vendor's own lexer. The tests then look tokens up by exact text
// and occurrence and compare their code, type or line flag.
class PassRunner : public TZelkorSqlParser {
 public:
  PassRunner(TDbVendor vendor, std::u16string_view text,
             const std::map<std::u16string, int32_t>& keywords)
      : TZelkorSqlParser(vendor) {
    SqlText.SetText(text);
    // The lexer has to be in place before the statements are split, since that call reads the
    // tokens and runs the passes over them.
    SetLexer(new ReplayLexer(text, keywords));
    GetRawSqlStatements();
  }
  // The n-th token with this text.
  TSourceToken* Token(std::u16string_view text, int n = 0) {
    TSourceTokenList* list = GetSourceTokenList();
    for (int32_t i = 0; i < list->Count(); ++i) {
      // The count n drops only on a text match, because && stops at the first false operand. For n
      // = 2 the first two matches take it to 0 and the third is returned.
      if (list->GetToken(i)->TokenText == text && n-- == 0) return list->GetToken(i);
    }
    ADD_FAILURE() << "no token " << WideToUtf8(text);
    // ADD_FAILURE does not leave the function, so a blank token is returned in place of null and
    // the caller's member access still works.
    static TSourceToken none;
    return &none;
  }
};

// The passes over the vendor's own lexer.
class RealPass : public TZelkorSqlParser {
 public:
  RealPass(TDbVendor vendor, std::u16string_view text) : TZelkorSqlParser(vendor) {
    SqlText.SetText(text);
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // split is recorded and the lookups still run.
    EXPECT_EQ(GetRawSqlStatements(), 0) << WideToUtf8(text);
  }
  TSourceToken* Token(std::u16string_view text, int n = 0) {
    TSourceTokenList* list = GetSourceTokenList();
    for (int32_t i = 0; i < list->Count(); ++i) {
      if (list->GetToken(i)->TokenText == text && n-- == 0) return list->GetToken(i);
    }
    ADD_FAILURE() << "no token " << WideToUtf8(text);
    static TSourceToken none;
    return &none;
  }
};

TEST(MssqlPass, OnTheSqlServerLexer) {
  RealPass r(DbVMssql,
             u"begin try; begin catch;\r\nselect go\r\ngo\r\nlock table t\r\n"
             u"create table t (a int, constraint pk primary key clustered (a), unique (a))\r\n"
             u"select * from openrowset('a', 'b;c', x;y);");
  EXPECT_EQ(r.Token(u";", 0)->TokenCode, mssql::TK_BEGIN_SEMICOLON);
  EXPECT_EQ(r.Token(u";", 1)->TokenCode, mssql::TK_BEGIN_SEMICOLON);
  // The first go shares its line with select and is a plain name; the second stands alone on its
  // line and is the batch separator.
  EXPECT_EQ(r.Token(u"go", 0)->TokenCode, kTcIdentifier);
  EXPECT_EQ(r.Token(u"go", 1)->TokenCode, mssql::TK_GO);
  EXPECT_EQ(r.Token(u"lock")->TokenCode, mssql::TK_LOCK_TABLE);
  EXPECT_EQ(r.Token(u"constraint")->TokenCode, mssql::TK_TABLE_CONSTRAINT);
  EXPECT_EQ(r.Token(u"primary")->TokenCode, mssql::TK_PRIMARY_KEY_COLUMNS);
  EXPECT_EQ(r.Token(u"unique")->TokenCode, mssql::TK_UNIQUE_COLUMNS);
  // The semicolon in 'b;c' belongs to the string token and is not counted, so number 2 is the one
  // in x;y and number 3 ends the statement.
  EXPECT_EQ(r.Token(u";", 2)->TokenType, ttInnerSemicolon);
  EXPECT_EQ(r.Token(u";", 3)->TokenType, ttSemicolon);
}

TEST(Db2Pass, OnTheDb2Lexer) {
  RealPass r(DbVDB2,
             u"select 1 from t with ur@\r\nselect rs from t@\r\necho hello there\r\n"
             u"-- ScriptOptions a\r\ny");
  EXPECT_EQ(r.Token(u"with")->TokenCode, db2::TK_WITH_ISOLATION);
  EXPECT_EQ(r.Token(u"ur")->TokenCode, db2::TK_UR);
  // Here rs is a selected column and does not follow WITH, so it is a name and no isolation level.
  EXPECT_EQ(r.Token(u"rs")->TokenCode, kTcIdentifier);
  EXPECT_EQ(r.Token(u"@")->TokenCode, ';');  // the DB2 delimiter
  EXPECT_EQ(r.Token(u"echo")->TokenCode, kTcSqlPlusCommand);
  EXPECT_TRUE(r.Token(u"there")->SqlPlusLine);
  // The mark set by echo ends with its line and must not reach later ones.
  EXPECT_FALSE(r.Token(u"y")->SqlPlusLine);
  EXPECT_EQ(r.Token(u"-- ScriptOptions a")->TokenCode, db2::TK_SCRIPT_OPTIONS);
}

TEST(PlainPass, OnTheMysqlAndAccessLexers) {
  RealPass mysql(DbVMysql, u"select `a b` from t where x = ?; -- note");
  EXPECT_EQ(mysql.Token(u"select")->TokenCode, mysql::TK_SELECT);
  EXPECT_EQ(mysql.Token(u"`a b`")->TokenCode, kTcIdentifier);
  EXPECT_EQ(mysql.Token(u"?")->TokenCode, kTcIdentifier);
  EXPECT_EQ(mysql.Token(u"-- note")->TokenType, ttLineComment);
  RealPass access(DbVAccess, u"select [a b] from t where d = #1/2/2000#;");
  EXPECT_EQ(access.Token(u"select")->TokenCode, access::TK_SELECT);
  EXPECT_EQ(access.Token(u"[a b]")->TokenType, ttBracketIdentifier);
  // The date with its # signs and slashes is a single token.
  EXPECT_EQ(access.Token(u"#1/2/2000#")->TokenCode, kTcIdentifier);
}

// The map has no entry for clustered, yet a key with that word before its column list must still
// be recognized.
const std::map<std::u16string, int32_t> kMssqlWords = {
    {u"begin", mssql::TK_BEGIN},     {u"try", mssql::TK_TRY},
    {u"catch", mssql::TK_CATCH},     {u"tran", mssql::TK_TRAN},
    {u"go", mssql::TK_GO},           {u"lock", mssql::TK_LOCK},
    {u"table", mssql::TK_TABLE},     {u"openrowset", mssql::TK_OPENROWSET},
    {u"primary", mssql::TK_PRIMARY}, {u"unique", mssql::TK_UNIQUE},
    {u"foreign", mssql::TK_FOREIGN}, {u"constraint", mssql::TK_CONSTRAINT},
    {u"key", mssql::TK_KEY},         {u"select", mssql::TK_SELECT},
};
TEST(MssqlPass, SemicolonsOfOpenRowsetAndBeginBlocks) {
  PassRunner r(DbVMssql, u"select * from openrowset('a', 'b;c', x;y); begin try; begin tran;",
               kMssqlWords);
  EXPECT_EQ(r.Token(u";", 0)->TokenType, ttInnerSemicolon);
  EXPECT_EQ(r.Token(u";", 1)->TokenType, ttSemicolon);  // after the closing parenthesis
  EXPECT_EQ(r.Token(u";", 2)->TokenCode, mssql::TK_BEGIN_SEMICOLON);  // BEGIN TRY
  EXPECT_EQ(r.Token(u";", 2)->TokenType, ttBeginSemicolon);
  EXPECT_EQ(r.Token(u";", 3)->TokenCode, ';');  // BEGIN TRAN
}

TEST(MssqlPass, GoLockAndConstraintWords) {
  PassRunner r(DbVMssql,
               u"select go\r\ngo\r\ngo.x\r\nlock table t\r\n"
               u"constraint pk primary key clustered (a) primary key x y (b)",
               kMssqlWords);
  EXPECT_EQ(r.Token(u"go", 0)->TokenCode, kTcIdentifier);  // after another token on its line
  EXPECT_EQ(r.Token(u"go", 1)->TokenCode, mssql::TK_GO);   // alone on its line
  EXPECT_EQ(r.Token(u"go", 2)->TokenCode, kTcIdentifier);  // followed by "."
  EXPECT_EQ(r.Token(u"lock")->TokenCode, mssql::TK_LOCK_TABLE);
  EXPECT_EQ(r.Token(u"primary", 0)->TokenCode, mssql::TK_PRIMARY_KEY_COLUMNS);
  EXPECT_EQ(r.Token(u"constraint")->TokenCode, mssql::TK_TABLE_CONSTRAINT);
  // One word, clustered, stands between the first key and its parenthesis; here there are two, x
  // and y, so the code from the map stays.
  EXPECT_EQ(r.Token(u"primary", 1)->TokenCode, mssql::TK_PRIMARY);  // "(" comes too late
}

TEST(Db2Pass, IsolationLevelsEchoLinesAndOptions) {
  // The map leaves out echo, so the pass has to recognize that command without a keyword code.
  const std::map<std::u16string, int32_t> words = {
      {u"with", db2::TK_WITH}, {u"ur", db2::TK_UR}, {u"rs", db2::TK_RS}};
  PassRunner r(DbVDB2, u"select 1 with ur\r\nrs x\r\necho hello there\r\n-- ScriptOptions a\r\ny",
               words);
  EXPECT_EQ(r.Token(u"with")->TokenCode, db2::TK_WITH_ISOLATION);
  EXPECT_EQ(r.Token(u"ur")->TokenCode, db2::TK_UR);
  // The map gives rs its keyword code, and the pass has to turn it back into a name because no
  // WITH precedes it.
  EXPECT_EQ(r.Token(u"rs")->TokenCode, kTcIdentifier);
  EXPECT_EQ(r.Token(u"echo")->TokenCode, kTcSqlPlusCommand);
  EXPECT_EQ(r.Token(u"echo")->TokenType, ttSqlPlusCommand);
  EXPECT_TRUE(r.Token(u"there")->SqlPlusLine);
  EXPECT_FALSE(r.Token(u"y")->SqlPlusLine);
  EXPECT_EQ(r.Token(u"-- ScriptOptions a")->TokenCode, db2::TK_SCRIPT_OPTIONS);
}

}  // namespace tokenpasses_test
}  // namespace lz
