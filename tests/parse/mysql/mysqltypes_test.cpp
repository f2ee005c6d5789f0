// The MySQL grammar's data types, parsed on their own under the small root
// of support/mysqlexprtest.y: TABLE and a type alone, or COLUMN and a
// column in small (a name, a type, then at most NOT NULL and a DEFAULT
// value), which shows where a TIMESTAMP's options end and the column's
// default begins.
#include <gtest/gtest.h>

#include <string>

#include "base/lzbasetype.h"
#include "base/lzfmtopt.h"
#include "nodes/dummynode.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "support/exprshape.h"
#include "support/mysqlexprtestparser.h"
#include "support/parsefixture.h"

namespace lz {
namespace mysqltypes_test {

using test::TMySQLExprTestParser;

std::string Utf8(WideStringView text) { return WideToUtf8(WideString(text)); }
std::string Text(TLzVisitedAbs* item) {
  auto* token = AsToken(item);
  return token == nullptr ? "-" : Utf8(token->GetTokenText());
}

class TParse : public test::TExprParse<TMySQLExprTestParser> {
 public:
  explicit TParse(std::u16string_view text) : TExprParse(text, DbVMysql, false) {}
  bool Failed() const { return result != 0 || parser.RootNode == nullptr; }
  TLz_TypeName* Type() const { return dynamic_cast<TLz_TypeName*>(parser.RootNode); }
  TLz_DummyNode* Column() const { return dynamic_cast<TLz_DummyNode*>(parser.RootNode); }
};

// The type's parts: NATIONAL, the first word, VARYING, the second word |
// the parenthesised size | UNSIGNED ZEROFILL | the character-set words.
std::string Parts(TLz_TypeName* t) {
  std::string charset = "-";
  if (t->CharsetNode != nullptr) {
    charset.clear();
    for (int32_t n = 1; n <= 5; ++n) charset += (n > 1 ? " " : "") + Text(t->CharsetNode->Slot(n));
  }
  return Text(t->LeadWord1) + " " + Text(t->TypeWord1) + " " + Text(t->MidWord) + " " +
         Text(t->TypeWord2) + " | " + Text(t->LeftParen) + " " + Text(t->LengthToken) + " " +
         Text(t->GetAltSeparatorToken()) + " " + Text(t->ScaleToken) + " " + Text(t->RightParen) +
         " | " + Text(t->AfterWord1) + " " + Text(t->AfterWord2) + " | " + charset;
}

// The tokens a walk of the type passes on, in order.
class TokenRecorder : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* Item) override {
    if (auto* token = dynamic_cast<TSourceToken*>(Item)) words += Text(token) + " ";
  }
  std::string words;
};
std::string Walked(TLz_Node* node) {
  TokenRecorder r;
  node->Iterate(&r);
  return r.words;
}
// The words of the parsed text after the root's keyword.
std::string SourceWords(const TParse& p) {
  std::string words;
  for (int32_t i = 1; i < p.tokens.Count(); ++i) {
    if (p.tokens.GetToken(i)->IsSolid()) words += Text(p.tokens.GetToken(i)) + " ";
  }
  return words;
}

class MySQLTypesTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// Each type gives its code, its parts and a text that parses back to the
// same code and the same text.
TEST_F(MySQLTypesTest, CodesPartsAndText) {
  const struct {
    const char16_t* text;
    uint8_t code;
    const char* parts;
    const char* written;
  } cases[] = {
      {u"DECIMAL(10, 2) UNSIGNED ZEROFILL", 8, "- DECIMAL - - | ( 10 , 2 ) | UNSIGNED ZEROFILL | -",
       "DECIMAL(10,2) UNSIGNED ZEROFILL"},
      {u"INT(11) UNSIGNED", 39, "- INT - - | ( 11 - - ) | UNSIGNED - | -", "INT(11) UNSIGNED"},
      {u"FLOAT(7)", 3, "- FLOAT - - | ( 7 - - ) | - - | -", "FLOAT(7)"},
      {u"int zerofill", 39, "- int - - | - - - - - | - zerofill | -", "int zerofill"},
      // Several words share a code; the word written stays the type's.
      {u"INT4", 39, "- INT4 - - | - - - - - | - - | -", "INT4"},
      {u"MIDDLEINT", 43, "- MIDDLEINT - - | - - - - - | - - | -", "MIDDLEINT"},
      {u"MEDIUMINT", 43, "- MEDIUMINT - - | - - - - - | - - | -", "MEDIUMINT"},
      {u"FLOAT8", 3, "- FLOAT8 - - | - - - - - | - - | -", "FLOAT8"},
      {u"INTEGER", 13, "- INTEGER - - | - - - - - | - - | -", "INTEGER"},
      {u"TINYINT(1)", 42, "- TINYINT - - | ( 1 - - ) | - - | -", "TINYINT(1)"},
      {u"SMALLINT", 40, "- SMALLINT - - | - - - - - | - - | -", "SMALLINT"},
      {u"BIGINT(20) UNSIGNED", 44, "- BIGINT - - | ( 20 - - ) | UNSIGNED - | -",
       "BIGINT(20) UNSIGNED"},
      {u"BIT(8)", 21, "- BIT - - | ( 8 - - ) | - - | -", "BIT(8)"},
      {u"DOUBLE(16, 4)", 59, "- DOUBLE - - | ( 16 , 4 ) | - - | -", "DOUBLE(16,4)"},
      {u"NUMERIC", 10, "- NUMERIC - - | - - - - - | - - | -", "NUMERIC"},
      {u"REAL UNSIGNED", 41, "- REAL - - | - - - - - | UNSIGNED - | -", "REAL UNSIGNED"},
      // Any other name is a type of the user's.
      {u"BOOLEAN", 2, "- BOOLEAN - - | - - - - - | - - | -", "BOOLEAN"},
      {u"CHAR(10) CHARACTER SET utf8 COLLATE utf8_bin", 46,
       "- CHAR - - | ( 10 - - ) | - - | CHARACTER SET utf8 COLLATE utf8_bin",
       "CHAR(10) CHARACTER SET utf8 COLLATE utf8_bin"},
      {u"CHAR BINARY", 46, "- CHAR - - | - - - - - | - - | BINARY - - - -", "CHAR BINARY"},
      {u"NATIONAL CHAR(3)", 46, "NATIONAL CHAR - - | ( 3 - - ) | - - | -", "NATIONAL CHAR(3)"},
      {u"NCHAR", 46, "- NCHAR - - | - - - - - | - - | -", "NCHAR"},
      {u"VARCHAR", 47, "- VARCHAR - - | - - - - - | - - | -", "VARCHAR"},
      {u"VARCHAR(255) CHARACTER SET latin1", 47,
       "- VARCHAR - - | ( 255 - - ) | - - | CHARACTER SET latin1 - -",
       "VARCHAR(255) CHARACTER SET latin1"},
      {u"CHAR VARYING(5)", 46, "- CHAR VARYING - | ( 5 - - ) | - - | -", "CHAR VARYING(5)"},
      {u"NATIONAL CHAR VARYING(5)", 46, "NATIONAL CHAR VARYING - | ( 5 - - ) | - - | -",
       "NATIONAL CHAR VARYING(5)"},
      {u"NCHAR VARYING(5)", 46, "- NCHAR VARYING - | ( 5 - - ) | - - | -", "NCHAR VARYING(5)"},
      {u"LONG VARCHAR", 55, "- LONG - VARCHAR | - - - - - | - - | -", "LONG VARCHAR"},
      {u"LONG VARBINARY", 56, "- LONG - VARBINARY | - - - - - | - - | -", "LONG VARBINARY"},
      {u"TEXT(5) ASCII", 84, "- TEXT - - | ( 5 - - ) | - - | ASCII - - - -", "TEXT(5) ASCII"},
      {u"TINYTEXT UNICODE", 83, "- TINYTEXT - - | - - - - - | - - | UNICODE - - - -",
       "TINYTEXT UNICODE"},
      {u"MEDIUMTEXT", 87, "- MEDIUMTEXT - - | - - - - - | - - | -", "MEDIUMTEXT"},
      {u"LONGTEXT", 88, "- LONGTEXT - - | - - - - - | - - | -", "LONGTEXT"},
      {u"DATE", 62, "- DATE - - | - - - - - | - - | -", "DATE"},
      {u"TIME", 67, "- TIME - - | - - - - - | - - | -", "TIME"},
      {u"DATETIME", 68, "- DATETIME - - | - - - - - | - - | -", "DATETIME"},
      {u"YEAR(4)", 58, "- YEAR - - | ( 4 - - ) | - - | -", "YEAR(4)"},
      {u"TIMESTAMP", 63, "- TIMESTAMP - - | - - - - - | - - | -", "TIMESTAMP"},
      {u"BINARY(3)", 33, "- BINARY - - | ( 3 - - ) | - - | -", "BINARY(3)"},
      {u"VARBINARY(16)", 33, "- VARBINARY - - | ( 16 - - ) | - - | -", "VARBINARY(16)"},
      {u"BLOB(10)", 75, "- BLOB - - | ( 10 - - ) | - - | -", "BLOB(10)"},
      {u"TINYBLOB", 80, "- TINYBLOB - - | - - - - - | - - | -", "TINYBLOB"},
      {u"MEDIUMBLOB", 81, "- MEDIUMBLOB - - | - - - - - | - - | -", "MEDIUMBLOB"},
      {u"LONGBLOB", 82, "- LONGBLOB - - | - - - - - | - - | -", "LONGBLOB"},
      // The value lists: their parentheses and charset are the type's too,
      // a COLLATE included.
      {u"ENUM('a', 'b') CHARACTER SET latin1", 90,
       "- ENUM - - | ( - - - ) | - - | CHARACTER SET latin1 - -",
       "ENUM('a','b') CHARACTER SET latin1"},
      {u"SET('x') CHARACTER SET latin1 COLLATE latin1_bin", 57,
       "- SET - - | ( - - - ) | - - | CHARACTER SET latin1 COLLATE latin1_bin",
       "SET('x') CHARACTER SET latin1 COLLATE latin1_bin"},
  };
  for (const auto& c : cases) {
    const std::u16string text = std::u16string(u"TABLE ") + c.text;
    TParse p(text);
    TLz_TypeName* t = p.Type();
    ASSERT_NE(t, nullptr) << Utf8(text) << " " << p.Reports();
    EXPECT_EQ(t->TypeCode, c.code) << Utf8(text);
    EXPECT_EQ(Parts(t), c.parts) << Utf8(text);
    // The walk passes every word of the type.
    EXPECT_EQ(Walked(t), SourceWords(p)) << Utf8(text);
    const WideString written = t->GetAsText();
    EXPECT_EQ(Utf8(written), c.written) << Utf8(text);
    TParse again(u"TABLE " + written);
    ASSERT_NE(again.Type(), nullptr) << Utf8(written);
    EXPECT_EQ(again.Type()->TypeCode, c.code) << Utf8(written);
    EXPECT_EQ(Utf8(again.Type()->GetAsText()), c.written) << Utf8(written);
  }
}

TEST_F(MySQLTypesTest, ValueListsKeepTheirItems) {
  TParse p(u"TABLE ENUM('a', 'b') CHARACTER SET latin1");
  TLz_TypeName* t = p.Type();
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->ValueList, nullptr);
  ASSERT_EQ(t->ValueList->Count(), 2);
  EXPECT_EQ(test::ExprShape(AsNode(t->ValueList->GetItem(1))), "'b'");
  // The values are expressions; nothing holds them to strings.
  TParse numbers(u"TABLE SET(1 + 2, x)");
  ASSERT_NE(numbers.Type(), nullptr) << numbers.Reports();
  EXPECT_EQ(numbers.Type()->ValueList->Count(), 2);
}

TEST_F(MySQLTypesTest, WhatNoTypeRuleTakes) {
  for (const char16_t* bad : {
           u"TABLE INT(1, 2)",
           u"TABLE DOUBLE PRECISION",
           u"TABLE CHARACTER(10)",
           u"TABLE CHAR(10) BINARY CHARACTER SET x",  // two attributes
           u"TABLE CHAR COLLATE x",                   // COLLATE without a set
           u"TABLE CHAR VARYING",
           u"TABLE NATIONAL VARCHAR(5)",
           u"TABLE LONG VARCHAR(5)",
           u"TABLE TINYTEXT(5)",
           u"TABLE TINYBLOB(10)",
           u"TABLE TIME(3)",
           u"TABLE TIMESTAMP(14)",
           u"TABLE VARBINARY",
           u"TABLE ENUM()",
           u"TABLE DECIMAL(10,)",
           u"TABLE TIMESTAMP DEFAULT NOW",
           u"TABLE TIMESTAMP ON UPDATE",
       }) {
    EXPECT_TRUE(TParse(bad).Failed()) << Utf8(bad);
  }
}

// After TIMESTAMP, DEFAULT and ON begin its options, however many; a
// DEFAULT that is no option is then a syntax error, not the column's
// default, which NOT NULL or another type leaves free.
TEST_F(MySQLTypesTest, TimestampOptionsBeforeTheColumnDefault) {
  const struct {
    const char16_t* text;
    const char* options;  // each option's words, "|" after each; "nil" without a list
    const char* value;    // the column's DEFAULT value, "-" without one, or "error"
    const char* written;
  } cases[] = {
      {u"COLUMN ts TIMESTAMP DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP",
       "DEFAULT CURRENT_TIMESTAMP|ON UPDATE CURRENT_TIMESTAMP|", "-",
       "TIMESTAMP DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP"},
      {u"COLUMN ts TIMESTAMP DEFAULT NOW() ON UPDATE NOW() DEFAULT CURRENT_TIMESTAMP()",
       "DEFAULT NOW ( )|ON UPDATE NOW ( )|DEFAULT CURRENT_TIMESTAMP ( )|", "-",
       "TIMESTAMP DEFAULT NOW() ON UPDATE NOW() DEFAULT CURRENT_TIMESTAMP()"},
      {u"COLUMN ts TIMESTAMP ON UPDATE CURRENT_TIMESTAMP()", "ON UPDATE CURRENT_TIMESTAMP ( )|",
       "-", "TIMESTAMP ON UPDATE CURRENT_TIMESTAMP()"},
      {u"COLUMN ts TIMESTAMP NOT NULL DEFAULT 0", "nil", "0", "TIMESTAMP"},
      {u"COLUMN ts DATETIME DEFAULT 0", "nil", "0", "DATETIME"},
      {u"COLUMN ts TIMESTAMP DEFAULT 0", "", "error", ""},
      {u"COLUMN ts TIMESTAMP DEFAULT NOW() DEFAULT 0", "", "error", ""},
  };
  for (const auto& c : cases) {
    TParse p(c.text);
    if (std::string(c.value) == "error") {
      EXPECT_TRUE(p.Failed()) << Utf8(c.text);
      continue;
    }
    TLz_DummyNode* column = p.Column();
    ASSERT_NE(column, nullptr) << Utf8(c.text) << " " << p.Reports();
    auto* t = dynamic_cast<TLz_TypeName*>(column->Node1);
    ASSERT_NE(t, nullptr) << Utf8(c.text);
    std::string options = "nil";
    if (t->ModifierList != nullptr) {
      options.clear();
      for (int32_t i = 0; i < t->ModifierList->Count(); ++i) {
        auto* option = dynamic_cast<TLz_DummyNode*>(AsNode(t->ModifierList->GetItem(i)));
        ASSERT_NE(option, nullptr);
        for (int32_t n = 1; option->Slot(n) != nullptr; ++n) {
          options += (n > 1 ? " " : "") + Text(option->Slot(n));
        }
        options += "|";
      }
    }
    EXPECT_EQ(options, c.options) << Utf8(c.text);
    EXPECT_EQ(column->Node2 == nullptr ? "-" : test::ExprShape(column->Node2), c.value)
        << Utf8(c.text);
    EXPECT_EQ(Utf8(t->GetAsText()), c.written) << Utf8(c.text);
  }
}

}  // namespace mysqltypes_test
}  // namespace lz
