#include "engine/lzsqlparser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "db2tokencodes.h"
#include "mssqltokencodes.h"
#include "oracletokencodes.h"
#include "parse/oracle/lzlexoracle.h"
#include "parse/oracle/oracletokenpass.h"
#include "platform/largeblock.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"
#include "support/xmlcheck.h"

namespace lz {

// Sets how many tokens a run makes at a time while it parses as it splits,
// so that a short script puts chunk ends everywhere.
struct TZelkorSqlParserTestPeer {
  static void SetFeedChunk(TCustomZelkorSqlParser& Component, int32_t Tokens) {
    Component.FFeedChunkTokens = Tokens;
  }
};

namespace lzsqlparser_test {

// Opens the component's read, tokenize and split run to the tests.
class TTokenizingComponent : public TZelkorSqlParser {
 public:
  using TZelkorSqlParser::TZelkorSqlParser;
  using TCustomZelkorSqlParser::GetRawSqlStatements;
};

std::string Utf16Le(std::u16string_view text) {
  std::string bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

class ComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FmtOpt()->SetDefaults();
    dir = std::filesystem::temp_directory_path() /
          ("lz_component_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    FmtOpt()->SetDefaults();
  }
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const auto path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The solid tokens of the last run as (text, code).
  static std::vector<std::pair<std::u16string, int32_t>> Solid(TCustomZelkorSqlParser& c) {
    std::vector<std::pair<std::u16string, int32_t>> out;
    TSourceTokenList* list = c.GetSourceTokenList();
    for (int32_t i = 0; i < list->Count(); ++i) {
      if (list->GetToken(i)->IsSolid()) {
        out.emplace_back(list->GetToken(i)->TokenText, list->GetToken(i)->TokenCode);
      }
    }
    return out;
  }
  std::filesystem::path dir;
};

TEST_F(ComponentTest, VendorSetUp) {
  const struct {
    TDbVendor vendor, reported;
    char16_t delimiter;
    uint8_t sqlPlus;
  } cases[] = {
      {DbVGeneric, DbVMssql, u';', 0}, {DbVMssql, DbVMssql, u';', 0},
      {DbVOracle, DbVOracle, u'/', 1}, {DbVMysql, DbVMysql, u'$', 0},
      {DbVDB2, DbVDB2, u'@', 0},       {DbVAccess, DbVAccess, u';', 0},
  };
  for (const auto& c : cases) {
    TZelkorSqlParser component(c.vendor);
    EXPECT_EQ(component.GetDbVendor(), c.reported);
    EXPECT_EQ(component.DelimiterChar, c.delimiter);
    EXPECT_EQ(component.DetectSqlPlusCmds, c.sqlPlus);
    EXPECT_EQ(component.ProcessSubstitution, c.sqlPlus);
  }
  for (TDbVendor v : {DbVSybase, DbVInformix, DbVPostgresql, DbVfirebird, DbVMdx}) {
    try {
      TZelkorSqlParser component(v);
      ADD_FAILURE() << "vendor " << int(v) << " accepted";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find("does not support the vendor"), std::string::npos);
    }
  }
}

TEST_F(ComponentTest, FailedRunsAnswerMinusOneWithOneError) {
  TZelkorSqlParser oracle(DbVOracle);
  EXPECT_EQ(oracle.Parse(), -1);
  EXPECT_EQ(oracle.GetErrorCount(), 1);
  EXPECT_EQ(oracle.GetErrorMessages(), u"(0,0) expected token:No sql statement!");

  oracle.SqlFilename = Utf8ToWide((dir / "missing.sql").string());
  EXPECT_EQ(oracle.Parse(), -1);
  EXPECT_EQ(oracle.SyntaxError(1).Hint, oracle.SqlFilename + u" does not exists!");
}

TEST_F(ComponentTest, AFailedReadLeavesNothingOfTheEarlierRun) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.Add(u"select 1 from dual");
  c.HandleParserError(3, u"hint", u"token", 5, 7);
  c.Parse();
  EXPECT_GT(c.GetSourceTokenList()->Count(), 0);
  c.SqlText.Clear();
  EXPECT_EQ(c.Parse(), -1);
  EXPECT_EQ(c.SyntaxError(1).TokenText, u"");
  EXPECT_EQ(c.SyntaxError(1).Line, 0);
  EXPECT_EQ(c.SyntaxError(1).Column, 0);
  // The old tokens went with the old statements.
  EXPECT_EQ(c.GetSourceTokenList()->Count(), 0);
  EXPECT_EQ(c.GetSqlStatements()->GetCount(), 0);
}

// Whoever keeps a statement of a run learns from the count that the run's
// statements are gone: every run frees them, a failed one and a pretty print
// included.
TEST_F(ComponentTest, TheParseCountMovesWheneverTheStatementsAreFreed) {
  TZelkorSqlParser c(DbVOracle);
  uint64_t seen = c.GetParseCount();
  c.SqlText.Add(u"select 1 from dual;");
  const std::pair<const char*, std::function<void()>> runs[] = {
      {"parse", [&] { c.Parse(); }},
      {"check syntax", [&] { c.CheckSyntax(); }},
      {"pretty print", [&] { c.PrettyPrint(); }},
      {"failed read", [&] {
         c.SqlText.Clear();
         EXPECT_EQ(c.Parse(), -1);
       }},
  };
  for (const auto& [name, run] : runs) {
    run();
    EXPECT_GT(c.GetParseCount(), seen) << name;
    seen = c.GetParseCount();
  }
  // Reading results moves nothing.
  c.GetSqlStatements();
  c.GetErrorMessages();
  EXPECT_EQ(c.GetParseCount(), seen);
}

// A handler that throws inside a stage fails the run like any other error of
// that stage: -1, one error, no statement left behind or leaked, and no token
// that names a freed statement.
TEST_F(ComponentTest, AFailingHandlerFailsTheRunAndLosesNothing) {
  using Arm = std::function<void(TZelkorSqlParser&)>;
  const struct {
    const char* name;
    Arm arm;
    const char16_t* hint;
  } cases[] = {
      {"token",
       [](TZelkorSqlParser& c) {
         c.OnTokenlizerToken = [](TCustomZelkorSqlParser*, TSourceToken*) {
           throw Exception("no");
         };
       },
       u"Tokenlizer error: no"},
      {"after tokenize, not a std::exception",
       [](TZelkorSqlParser& c) {
         c.OnAfterTokenize = [](TCustomZelkorSqlParser*, TSourceTokenList*) { throw 7; };
       },
       u"Tokenlizer error: the handler failed"},
      {"raw statement",
       [](TZelkorSqlParser& c) {
         c.OnGetRawSqlStatement = [](TCustomZelkorSqlParser*, TSqlStatementType, int32_t, int32_t) {
           throw Exception("stop");
         };
       },
       u"Fatal error(123):stop"},
      {"raw statement, not a std::exception",
       [](TZelkorSqlParser& c) {
         c.OnGetRawSqlStatement = [](TCustomZelkorSqlParser*, TSqlStatementType, int32_t, int32_t) {
           throw 7;
         };
       },
       u"Fatal error(123):the handler failed"},
  };
  for (const auto& k : cases) {
    TZelkorSqlParser c(DbVOracle);
    c.SqlText.SetText(u"select 1 from dual");
    k.arm(c);
    EXPECT_EQ(c.Parse(), -1) << k.name;
    EXPECT_EQ(c.GetErrorCount(), 1) << k.name;
    EXPECT_EQ(c.SyntaxError(1).Hint, k.hint) << k.name;
    EXPECT_EQ(c.GetSqlStatements()->GetCount(), 0) << k.name;
    TSourceTokenList* list = c.GetSourceTokenList();
    for (int32_t i = 0; i < list->Count(); ++i) {
      EXPECT_EQ(list->GetToken(i)->Statement, nullptr) << k.name << " token " << i;
    }
  }
}

// A handler that edits the token list: the statements are split from, and
// report, the list as the handler left it.
TEST_F(ComponentTest, AnEditedTokenListIsSplitAsEdited) {
  TZelkorSqlParser c(DbVOracle);
  WideString script;
  for (int i = 0; i < 20; ++i) script += u"-- note\r\n";
  c.SqlText.SetText(script + u"select");
  c.OnAfterTokenize = [](TCustomZelkorSqlParser*, TSourceTokenList* list) {
    while (!list->GetToken(0)->IsSolid()) list->Delete(0);
    auto* comment = new TSourceToken;
    comment->TokenText = u"/* new */";
    comment->TokenType = ttBlockComment;
    comment->TokenCode = kTcBlockComment;
    list->Insert(0, comment);
  };
  int32_t first = -1, last = -1;
  c.OnGetRawSqlStatement = [&](TCustomZelkorSqlParser*, TSqlStatementType, int32_t f, int32_t l) {
    first = f;
    last = l;
  };
  c.Parse();
  TSourceTokenList* list = c.GetSourceTokenList();
  ASSERT_EQ(list->Count(), 3);
  // The comment in front of the first statement belongs to no statement.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 2);
  EXPECT_EQ(list->GetToken(0)->OwnerList, list);
  ASSERT_EQ(c.GetSqlStatements()->GetCount(), 1);
  EXPECT_EQ(c.GetSqlStatements()->GetStatement(0)->GetRawTextWithComments(), u"/* new */select\r\n");
}

TEST_F(ComponentTest, BlankScriptsHaveNoStatements) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.Add(u"");
  EXPECT_EQ(c.Parse(), 0);
  EXPECT_EQ(c.GetSqlStatements()->GetCount(), 0);
  c.SqlText.SetText(u"  -- only a comment\r\n");
  EXPECT_EQ(c.Parse(), 0);
  EXPECT_EQ(c.GetSqlStatements()->GetCount(), 0);
}

// A comment, string or quoted name left open takes in the rest of the
// script: the run says so at the construct, whatever the statements before
// it, and a second run of a closed script says nothing.
TEST_F(ComponentTest, AConstructLeftOpenAtTheEndIsAnError) {
  struct Row {
    TDbVendor vendor;
    const char16_t* script;
    int32_t statements;
    const char16_t* what;
    int32_t line, column;
  };
  const Row rows[] = {
      {DbVOracle, u"select 1 from dual;\n/* open comment\nselect 2 from dual;", 1, u"comment", 2, 1},
      {DbVOracle, u"/* only", 0, u"comment", 1, 1},
      {DbVOracle, u"select 1 from dual where a = 'x;\nselect 2 from dual;", 1, u"string", 1, 30},
      {DbVOracle, u"select \"a from dual", 1, u"quoted name", 1, 8},
      {DbVMssql, u"select 1\n/* open", 1, u"comment", 2, 1},
      {DbVMysql, u"select 1; /* open", 1, u"comment", 1, 11},
      {DbVDB2, u"select 1 from t; /* open", 1, u"comment", 1, 18},
      {DbVAccess, u"select 1 from t /* open", 1, u"comment", 1, 17},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(WideToUtf8(WideString(r.script)));
    TZelkorSqlParser c(r.vendor);
    c.SqlText.SetText(r.script);
    EXPECT_GE(c.Parse(), 1);
    EXPECT_EQ(c.GetSqlStatements()->GetCount(), r.statements);
    const TSyntaxError& last = c.SyntaxError(c.GetErrorCount());
    EXPECT_EQ(last.ErrorType, kSyntaxErrorExpected);
    EXPECT_EQ(last.TokenText, u"end of input");
    EXPECT_EQ(last.Hint, u"the " + WideString(r.what) + u" that starts here is not closed");
    EXPECT_EQ(last.Line, r.line);
    EXPECT_EQ(last.Column, r.column);
    c.SqlText.SetText(u"select 1 from dual /* closed */");
    c.Parse();
    for (int32_t k = 1; k <= c.GetErrorCount(); ++k) {
      EXPECT_NE(c.SyntaxError(k).TokenText, u"end of input");
    }
  }
}

TEST_F(ComponentTest, FilesAreReadByTheirByteOrderMark) {
  TZelkorSqlParser c(DbVOracle);
  const struct {
    std::string name, bytes;
  } files[] = {
      {"utf8.sql", "\xEF\xBB\xBFselect 'caf\xC3\xA9' from dual"},
      {"ansi.sql", "select 'caf\xE9' from dual"},
      {"utf16.sql", Utf16Le(u"\uFEFFselect 'caf\u00e9' from dual")},
  };
  for (const auto& f : files) {
    c.SqlFilename = Utf8ToWide(Write(f.name, f.bytes).string());
    c.Parse();
    EXPECT_EQ(c.SqlText.Text(), u"select 'caf\u00e9' from dual\r\n") << f.name;
    const auto solid = Solid(c);
    ASSERT_EQ(solid.size(), 4u) << f.name;
    EXPECT_EQ(solid[1], std::make_pair(std::u16string(u"'caf\u00e9'"), kTcString));
  }
}

TEST_F(ComponentTest, OracleScriptLinesAndSlash) {
  // Read, tokenized and split only: the parse would read keywords it cannot
  // take as names.
  TTokenizingComponent c(DbVOracle);
  c.SqlText.SetText(
      u"select 1 from dual;\r\n"
      u"SET serveroutput ON\r\n"
      u"/\r\n"
      u"select a / b from t\r\n"
      u"  /\r\n"
      u"select 2 from dual;\r\n"
      u"REM a remark -\r\n"
      u"  still the remark\r\n"
      u"select 1 from t1 inner join t2 on 1 = 1 where x not deferrable and y inner");
  c.GetRawSqlStatements();
  TSourceTokenList* list = c.GetSourceTokenList();
  auto token = [&](std::u16string_view text, int n = 0) {
    for (int32_t i = 0; i < list->Count(); ++i) {
      if (list->GetToken(i)->TokenText == text && n-- == 0) return list->GetToken(i);
    }
    return static_cast<TSourceToken*>(nullptr);
  };
  ASSERT_NE(token(u"SET"), nullptr);
  EXPECT_EQ(token(u"SET")->TokenCode, kTcSqlPlusCommand);
  EXPECT_EQ(token(u"SET")->TokenType, ttSqlPlusCommand);
  EXPECT_TRUE(token(u"serveroutput")->SqlPlusLine);
  // A "/" alone at a line start runs the buffer; a division sign and an
  // indented "/" after a line without ";" stay what they are.
  EXPECT_EQ(token(u"/", 0)->TokenCode, kTcSqlPlusCommand);
  EXPECT_EQ(token(u"/", 0)->TokenType, ttSlash);
  EXPECT_EQ(token(u"/", 1)->TokenCode, '/');
  EXPECT_EQ(token(u"/", 2)->TokenCode, '/');
  // A command line ending in "-" goes on.
  EXPECT_EQ(token(u"REM")->TokenCode, kTcSqlPlusCommand);
  EXPECT_TRUE(token(u"still")->SqlPlusLine);
  EXPECT_FALSE(token(u"select", 3)->SqlPlusLine);
  EXPECT_EQ(token(u"select", 3)->TokenCode, oracle::TK_SELECT);
  // INNER before JOIN stays a keyword, elsewhere it is a name; NOT before
  // DEFERRABLE is told apart.
  EXPECT_EQ(token(u"inner", 0)->TokenCode, oracle::TK_INNER);
  EXPECT_EQ(token(u"inner", 1)->TokenCode, kTcIdentifier);
  EXPECT_EQ(token(u"not")->TokenCode, oracle::TK_NOT_DEFERRABLE);
}

TEST_F(ComponentTest, OracleSlashAndNeighbourWordsAfterPlainLines) {
  // Tokens that come after ordinary SQL, where the pass has nothing pending,
  // can still start a "/" line or change a word before them.
  const struct {
    std::u16string_view Script, Text;
    int32_t Code;
  } cases[] = {
      {u"select 1 from t\r\n/\r\nselect 2 from dual", u"/", kTcSqlPlusCommand},
      {u"select 1 from t\r\n  /\r\nselect 2 from dual", u"/", '/'},
      {u"select 1 from t;\r\n  /\r\nselect 2 from dual", u"/", kTcSqlPlusCommand},
      {u"select a\r\n/ b from t", u"/", '/'},
      {u"select a from t -- c\r\n/* c */\r\n/\r\n", u"/", kTcSqlPlusCommand},
      {u"forall i in 1 .. 2 save exceptions\r\nfor all", u"for", oracle::TK_FOR_ALL},
      {u"select a from t inner\r\n join u", u"inner", oracle::TK_INNER},
      {u"select a from t x inner  , u", u"inner", kTcIdentifier},
  };
  for (const auto& c : cases) {
    TTokenizingComponent component(DbVOracle);
    component.SqlText.SetText(WideString(c.Script));
    component.GetRawSqlStatements();
    const TSourceTokenList* list = component.GetSourceTokenList();
    const TSourceToken* found = nullptr;
    for (int32_t i = 0; i < list->Count() && found == nullptr; ++i) {
      if (list->GetToken(i)->TokenText == c.Text) found = list->GetToken(i);
    }
    ASSERT_NE(found, nullptr) << WideToUtf8(c.Script);
    EXPECT_EQ(found->TokenCode, c.Code) << WideToUtf8(c.Script);
  }
}

TEST_F(ComponentTest, LineBreaksTakeInTheBlanksAroundThem) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(u"x  \n \t \r\nb");
  int calls = 0, lastCode = -1, afterTokenize = 0;
  c.OnTokenlizerToken = [&](TCustomZelkorSqlParser*, TSourceToken* t) {
    ++calls;
    lastCode = t->TokenCode;
  };
  c.OnAfterTokenize = [&](TCustomZelkorSqlParser*, TSourceTokenList*) { ++afterTokenize; };
  c.Parse();
  TSourceTokenList* list = c.GetSourceTokenList();
  // x, the blanks before the line end, the line breaks with the blanks
  // between them, b, and the line end the text gets from the list.
  ASSERT_EQ(list->Count(), 5);
  EXPECT_EQ(list->GetToken(1)->TokenText, u"");
  EXPECT_EQ(list->GetToken(1)->GetRawText(), u"  ");
  EXPECT_EQ(list->GetToken(2)->TokenText, u"\r\n \t \r\n");
  EXPECT_EQ(list->GetToken(3)->PosInList, 3);
  EXPECT_EQ(list->GetToken(3)->OwnerList, list);
  EXPECT_EQ(list->GetToken(3)->DbVendor, DbVOracle);
  EXPECT_EQ(calls, list->Count() + 1);
  EXPECT_EQ(lastCode, 0);
  EXPECT_EQ(afterTokenize, 1);
}

TEST_F(ComponentTest, SqlPlusCommandWords) {
  const struct {
    const char16_t* Text;
    bool Word;
  } cases[] = {
      {u"REM", true},
      {u"@@", true},
      {u"prompt", true},
      {u"uNdEfInE", true},
      {u"ATTRIBUTE", true},
      {u"REMARKS", false},
      {u"", false},
      {u"@@@", false},
      {u"SELECT", false},
      {u"PROMPTPROMPT", false},
      // The shortest and longest words of a letter, and lengths between.
      {u"a", true},
      {u"@", true},
      {u"whenever", true},
      {u"Disconnect", true},
      {u"sav", true},
      {u"SE", false},
      {u"DESCRIBED", false},
      {u"Whenev", false},
      // Letters outside ASCII that upper-case to a command word's.
      {u"\u017Fet", true},
      {u"s\u00E9t", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSqlPlusCommandWord(c.Text), c.Word) << WideToUtf8(c.Text);
  }
}

TEST_F(ComponentTest, ErrorSlotsAndTheirText) {
  TZelkorSqlParser c(DbVOracle);
  c.HandleParserError(kSyntaxErrorFirstOnly, u"first", u"t", 1, 1);
  c.HandleParserError(kSyntaxErrorFirstOnly, u"dropped", u"t", 1, 1);
  EXPECT_EQ(c.GetErrorCount(), 1);
  c.HandleParserError(kSyntaxErrorExpected, u"SELECT ", u"fro<m", 2, -1);
  EXPECT_EQ(c.SyntaxError(2).Column, 0);
  c.HandleParserError(kSyntaxErrorOutputCheck, u"differs", u"", 0, 0);
  EXPECT_EQ(c.GetErrorMessages(),
            u"t(1,1) expected token:first\r\nfro<m(2,0) expected token:SELECT \r\n"
            u"pretty print error(differs)");
  for (int i = 4; i <= 150; ++i) {
    c.HandleParserError(kSyntaxErrorExpected, Utf8ToWide(std::to_string(i)), u"x", i, 0);
  }
  EXPECT_EQ(c.GetErrorCount(), 100);
  EXPECT_EQ(c.SyntaxError(99).Hint, u"99");
  EXPECT_EQ(c.SyntaxError(100).Hint, u"150");
  // Errors count from 1 to the count: outside it there is no record, and
  // the slots an earlier run filled are not handed out.
  for (const int32_t k : {0, -1, 101}) EXPECT_THROW(c.SyntaxError(k), EListError) << k;
  c.SqlText.SetText(u"select 1 from dual; select a from t where;");
  ASSERT_EQ(c.Parse(), 1);
  EXPECT_EQ(c.SyntaxError(1).TokenText, u";");
  EXPECT_THROW(c.SyntaxError(2), EListError);
}

TEST_F(ComponentTest, ScriptXml) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.Add(u"");
  EXPECT_EQ(c.ToXML(),
            u"<?xml version=\"1.0\" ?>\r\n<sqlscript dbvendor=\"Oracle\">\r\n</sqlscript>");
  // A script that starts nothing: its error is the script's XML, escaped.
  c.SqlText.SetText(u"< b from t");
  const WideString xml = c.ToXML();
  EXPECT_EQ(xml,
            u"<?xml version=\"1.0\" ?>\r\n<sqlscript dbvendor=\"Oracle\">\r\n<SyntaxError>\r\n"
            u"&lt;(1,1) expected token:Error when tokenlize\r\n"
            u"</SyntaxError>\r\n</sqlscript>");
  // Characters XML cannot hold, in a literal or a comment,
  // are each written as the replacement character.
  WideString hostile = u"select 'a";
  hostile += WideString(1, u'\0') + u"' /* \x01 */ from t";
  c.SqlText.SetText(hostile);
  const WideString replaced = c.ToXML();
  EXPECT_EQ(test::XmlChecker::DocumentError(replaced.substr(replaced.find(u"<sqlscript"))), "");
  EXPECT_EQ(replaced.find_first_of(WideString(u"\0\x01", 2)), WideString::npos);
  EXPECT_NE(replaced.find(u"&apos;a\uFFFD&apos;"), WideString::npos) << WideToUtf8(replaced);
  TZelkorSqlParser generic(DbVGeneric);
  generic.SqlText.Add(u"");
  EXPECT_NE(generic.ToXML().find(u"dbvendor=\"MSSQL\""), WideString::npos);
}

TEST_F(ComponentTest, KeywordsTheGrammarCannotTakeAreReadAsNames) {
  TZelkorSqlParser c(DbVOracle);
  TSourceToken token;
  TSourceToken* t = &token;
  uint8_t retry = 9, back = 0;
  int32_t step = 0;
  token.TokenCode = oracle::TK_SELECT;
  token.TokenType = ttKeyword;
  c.OnParserTokenError(nullptr, t, DbVOracle, u"", retry, step, back);
  EXPECT_EQ(token.TokenCode, kTcIdentifier);
  EXPECT_EQ(token.TokenType, ttIdentifier);
  EXPECT_EQ(token.SavedTokenCode(), oracle::TK_SELECT);
  EXPECT_EQ(retry, 1);
  EXPECT_EQ(step, 1);
  for (const auto& [code, vendor] : {std::pair{kTcIdentifier, DbVOracle}, std::pair{mssql::TK_IDENTITY, DbVMssql}}) {
    token.TokenCode = code;
    retry = 9;
    c.DefaultParserTokenError(nullptr, t, vendor, u"", retry, step, back);
    EXPECT_EQ(retry, 0);
    EXPECT_EQ(token.TokenCode, code);
  }
}

TEST_F(ComponentTest, TokenizingOneText) {
  TZelkorSqlParser c(DbVOracle);
  TLzComponent owner;
  TSourceTokenList list(false);
  c.ParseStrToTokenList(&owner, u"select x", &list, true);
  ASSERT_EQ(list.Count(), 4);  // the text is a line: it ends with a line break
  EXPECT_EQ(list.GetToken(2)->PosInList, 2);
  EXPECT_EQ(list.GetToken(2)->OwnerList, &list);
  EXPECT_TRUE(list.GetToken(2)->SkipParserEvent);
  EXPECT_EQ(owner.ChildCount(), 4);  // freed with their owner
  TZelkorSqlParser db2(DbVDB2);
  TSourceTokenList db2List(false);
  db2.ParseStrToTokenList(&owner, u"select x@", &db2List, false);
  ASSERT_EQ(db2List.Count(), 5);
  EXPECT_EQ(db2List.GetToken(0)->TokenCode, db2::TK_SELECT);
}

TEST_F(ComponentTest, OutputFilesAndCheckSyntaxOnly) {
  TZelkorSqlParser c(DbVOracle);
  c.FormattedSqlText.SetText(u"select '\u20ac'");
  c.OutputSqlFilename = Utf8ToWide((dir / "out.sql").string());
  EXPECT_EQ(c.SaveOutputFile(false), 0);
  std::ifstream ansi(dir / "out.sql", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ansi), {}), "select '\x80'\r\n");
  c.OutputFileFormat = 1;
  EXPECT_EQ(c.SaveOutputFile(true), 0);
  TTntStringList back;
  back.LoadFromFile(dir / "out.sql");
  EXPECT_EQ(back[0], u"/* Formatted sql is not the same as original */");
  EXPECT_EQ(back[2], u"select '\u20ac'");

  c.OutputSqlFilename = Utf8ToWide(dir.string());  // a folder cannot be written
  // A failed write is an error of the run; the formatted text is kept.
  const int32_t errorsBefore = c.GetErrorCount();
  EXPECT_EQ(c.SaveOutputFile(false), 1);
  ASSERT_EQ(c.GetErrorCount(), errorsBefore + 1);
  EXPECT_EQ(c.SyntaxError(c.GetErrorCount()).ErrorType, kSyntaxErrorPrettyPrint);
  EXPECT_NE(c.GetErrorMessages().find(u"Cannot create file"), WideString::npos);
  EXPECT_EQ(c.FormattedSqlText[2], u"select '\u20ac'");

  c.CheckSyntaxOnly = 1;
  ASSERT_EQ(c.GetFormattedSqlText().Count(), 1);
  EXPECT_EQ(c.GetFormattedSqlText()[0],
            u"Current status is check syntax only,no formatted sql outputted!");
}

TEST_F(ComponentTest, SubstitutionVariablesAreAskedForAndReplaced) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(u"select &col from &&tab");
  std::vector<std::u16string> asked;
  c.OnSubstitutionVariable = [&](TSubstitutionVarList& list) {
    for (int i = 0; i < list.Count(); ++i) {
      asked.push_back(list.GetItem(i)->Name);
      list.GetItem(i)->SetValue(list.GetItem(i)->Name == u"&col" ? u"empno" : u"emp");
    }
  };
  c.Parse();
  EXPECT_EQ(asked, (std::vector<std::u16string>{u"&col", u"&&tab"}));
  EXPECT_EQ(c.SqlText[0], u"select empno from emp");

  c.SqlText.SetText(u"select &col from t");
  c.OnSubstitutionVariable = [](TSubstitutionVarList&) { throw Exception("cancelled"); };
  EXPECT_EQ(c.Parse(), -1);
  EXPECT_EQ(c.SyntaxError(1).Hint, u"process substitution error: cancelled");
  EXPECT_EQ(c.SqlText[0], u"select &col from t");

  bool called = false;
  c.OnSubstitutionVariable = [&](TSubstitutionVarList&) { called = true; };
  c.ProcessSubstitution = 0;
  c.Parse();
  EXPECT_FALSE(called);
}

TEST_F(ComponentTest, RawStatementsAreReportedBeforeTheyAreListed) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(u"select 1 from dual");
  int reported = 0;
  c.OnGetRawSqlStatement = [&](TCustomZelkorSqlParser* sender, TSqlStatementType, int32_t first,
                               int32_t last) {
    ++reported;
    EXPECT_EQ(sender->GetSqlStatements()->GetCount(), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, sender->GetSourceTokenList()->Count() - 1);
  };
  c.Parse();
  EXPECT_EQ(reported, 1);
  ASSERT_EQ(c.GetSqlStatements()->GetCount(), 1);
  EXPECT_EQ(c.GetSqlStatements()->GetStatement(0)->ParserComponent, &c);
}

// The input stream holds the last script only until it is cleared; the next
// run writes it afresh.
TEST_F(ComponentTest, ClearingTheInputStreamLeavesTheNextRunWhole) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(u"select 1 from dual;\r\nselect 2 from dual;");
  c.Parse();
  const int32_t tokens = c.GetSourceTokenList()->Count();
  c.ClearInputStream();
  c.Parse();
  EXPECT_EQ(c.GetSourceTokenList()->Count(), tokens);
  EXPECT_EQ(c.GetSqlStatements()->GetCount(), 2);
}

// A statement of a script frees its parser after each parse and keeps what
// the parse made: the queries that stand as operands, the expression made of
// a parenthesized list, the end token.
TEST_F(ComponentTest, ScriptStatementsKeepWhatTheirParseMadeWithoutTheParser) {
  const char16_t* const kScripts[] = {
      u"select a from t where a in (select b from u);",
      u"select a from t where (a, b) in (select c, d from u);",
      u"select a from t where (a, b) = (1, 2);",
      u"select (select max(b) from u) x from t;",
      u"select 1 from dual;",
  };
  for (const char16_t* script : kScripts) {
    SCOPED_TRACE(WideToUtf8(script));
    TZelkorSqlParser c(DbVOracle);
    c.SqlText.SetText(script);
    ASSERT_EQ(c.Parse(), 0);
    TCustomSqlStatement* s = c.GetSqlStatements()->GetStatement(0);
    EXPECT_EQ(s->Parser, nullptr);
    const WideString text = s->GetText();
    EXPECT_EQ(s->Parse(), 0);
    EXPECT_EQ(s->Parser, nullptr);
    EXPECT_EQ(s->GetText(), text);
  }
}

// The statements of a component parse in turn with the one parser it lends
// them: nothing of one statement's parse reaches the next one's (its
// errors, its handlers), and a parse started from a handler inside another
// parse gets a parser of its own.
TEST_F(ComponentTest, StatementsParsingInTurnShareNothingOfTheirParses) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(
      u"select a from t where;\nselect b from u;\nselect from;\nselect c from v where c = 1;");
  c.Parse();
  TLzStatementList& list = *c.GetSqlStatements();
  ASSERT_EQ(list.GetCount(), 4);
  const int32_t kErrors[] = {1, 0, 1, 0};
  std::vector<WideString> texts;
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.GetStatement(i)->GetErrorCount() > 0, kErrors[i] > 0);
    EXPECT_EQ(list.GetStatement(i)->Parser, nullptr);
    texts.push_back(list.GetStatement(i)->GetText());
  }

  // A handler set on one statement fires for its parse alone.
  TCustomSqlStatement* first = list.GetStatement(1);
  TCustomSqlStatement* second = list.GetStatement(3);
  std::vector<WideString> seen;
  first->SetOnParserToken([&](TLzComponent*, TSourceToken*& token, TDbVendor) {
    seen.emplace_back(token->GetTokenText());
  });
  EXPECT_EQ(first->Parse(), 0);
  EXPECT_EQ(seen, (std::vector<WideString>{u"select", u"b", u"from", u"u", u";"}));
  seen.clear();
  EXPECT_EQ(second->Parse(), 0);
  EXPECT_TRUE(seen.empty());

  // Parsed from the handler while the first one's parse holds the parser.
  int32_t nested = -1;
  first->SetOnParserToken([&](TLzComponent*, TSourceToken*&, TDbVendor) {
    if (nested < 0) nested = second->Parse();
  });
  EXPECT_EQ(first->Parse(), 0);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(first->Parser, nullptr);
  EXPECT_EQ(second->Parser, nullptr);
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.GetStatement(i)->GetErrorCount() > 0, kErrors[i] > 0);
    EXPECT_EQ(list.GetStatement(i)->GetText(), texts[static_cast<size_t>(i)]);
  }
}

// What a run made (statements, their trees in the arenas, tokens) is freed
// in every order the component allows: with the component, by the next
// run, by one statement parsed again while the others stay, after analysis
// and after formatting made the nodes' formatting parts. The sanitizers
// check the frees; the texts check that nothing kept was freed.
TEST_F(ComponentTest, RunsAreFreedInEveryOrder) {
  const char16_t* const kScript =
      u"select a, b + 1 x from t, u where t.a = u.b and b in (select c from v)"
      u" group by a, b order by 1 desc;\n"
      u"select case when a > 1 then 'x' else 'y' end, count(*) from t t1"
      u" left join u on t1.a = u.a union all select 1, 2 from dual;\n"
      u"select distinct nvl(a, 0) from (select a from t) q for update of a;";
  using Step = void (*)(TZelkorSqlParser&);
  const Step parse = [](TZelkorSqlParser& c) { ASSERT_EQ(c.Parse(), 0); };
  const Step format = [](TZelkorSqlParser& c) { c.PrettyPrint(); };
  const Step reparseOne = [](TZelkorSqlParser& c) {
    ASSERT_EQ(c.GetSqlStatements()->GetStatement(1)->Parse(), 0);
  };
  // A caller's texts on the analysis's tables, fields, joins and function
  // calls, set after the parse, nested queries' included: freed with them.
  const Step giveTexts = [](TZelkorSqlParser& c) {
    const WideString text(40, u'x');  // beyond the string's own buffer
    std::vector<TCustomSqlStatement*> pending;
    for (int32_t i = 0; i < c.GetSqlStatements()->GetCount(); ++i) {
      pending.push_back(c.GetSqlStatements()->GetStatement(i));
    }
    int32_t given = 0;
    while (!pending.empty()) {
      TCustomSqlStatement* s = pending.back();
      pending.pop_back();
      for (int32_t i = 0; i < s->GetTables()->Count(); ++i)
        s->GetTables()->GetItem(i)->AliasText() = text;
      for (int32_t i = 0; i < s->GetFields()->Count(); ++i)
        s->GetFields()->GetField(i)->NameText() = text;
      if (auto* select = dynamic_cast<TSelectSqlStatement*>(s); select && select->FromJoins) {
        for (int32_t i = 0; i < select->FromJoins->GetCount(); ++i) {
          select->FromJoins->GetJoin(i)->AliasName = text;
        }
      }
      TLz_List* nodes = s->GetChildNodes();
      for (int32_t i = 0; i < nodes->Count(); ++i) {
        auto* node = static_cast<TLz_Node*>(nodes->GetItem(i));
        if (node->NodeKind == nkFuncCall) static_cast<TLz_FuncCall*>(node)->NameOverride = text;
        if (auto* nested = dynamic_cast<TCustomSqlStatement*>(node); nested && nested != s) {
          pending.push_back(nested);
        }
      }
      ++given;
    }
    EXPECT_GT(given, 3);
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case kCases[] = {
      {"parse, free", {parse}},
      {"parse, parse again, free", {parse, parse}},
      {"parse, parse one statement again, free", {parse, reparseOne, reparseOne}},
      {"parse, format, free", {parse, format}},
      {"parse, format, parse again, free", {parse, format, parse}},
      {"parse, format, parse one statement again, format, free",
       {parse, format, reparseOne, format}},
      {"parse, give texts, free", {parse, giveTexts}},
      {"parse, give texts, parse one statement again, give texts, parse again, free",
       {parse, giveTexts, reparseOne, giveTexts, parse}},
      {"parse, give texts, format, free", {parse, giveTexts, format}},
  };
  std::vector<WideString> texts;
  {
    TZelkorSqlParser c(DbVOracle);
    c.SqlText.SetText(kScript);
    ASSERT_EQ(c.Parse(), 0);
    for (int32_t i = 0; i < c.GetSqlStatements()->GetCount(); ++i) {
      texts.push_back(c.GetSqlStatements()->GetStatement(i)->GetText());
    }
  }
  ASSERT_EQ(texts.size(), 3u);
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    auto c = std::make_unique<TZelkorSqlParser>(DbVOracle);
    c->SqlText.SetText(kScript);
    for (Step step : test.steps) step(*c);
    const bool asRead = test.steps.back() == parse || test.steps.back() == reparseOne;
    if (asRead) {
      ASSERT_EQ(c->GetSqlStatements()->GetCount(), 3);
      for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(c->GetSqlStatements()->GetStatement(i)->GetText(), texts[static_cast<size_t>(i)]);
      }
    }
    c.reset();
  }
}

// A component keeps what a run's tokens, trees and formatting took for the
// next run: whatever the size of the script before, a run reads and writes
// as a fresh component's does. The large scripts span many token blocks and
// arena chunks, a larger one more than were kept, a small one fewer.
TEST_F(ComponentTest, ScriptAfterScriptRunsAsOnAFreshComponent) {
  const auto repeated = [](const char16_t* piece, int copies) {
    WideString text;
    for (int i = 0; i < copies; ++i) text += piece;
    return text;
  };
  const WideString large = repeated(
      u"select a ,b+1 x from t, u where t.a=u.b and b in (select c from v) order by 1;\n"
      u"update t set a = 1, b = 'x' where c in (1, 2, 3);\n"
      u"insert into t (a, b) values (1, 'y');\n",
      40);
  // Other statements and more of them, with wrapped lines, comments and
  // blank lines, where the runs before left spacing and layouts.
  const WideString larger = repeated(
      u"-- note\nselect aaaaaaaaaa, bbbbbbbbbb, cccccccccc, dddddddddd, eeeeeeeeee, ffffffffff,"
      u" gggggggggg from t where x in (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);\n\n\n"
      u"delete from t where a = (select max(a) from u);\n"
      u"create or replace procedure p is\nbegin\n  null;\nend;\n/\n",
      80);
  const WideString small = u"select   a from  t;\n/* end */";
  const WideString kOrder[] = {large, small, larger, small, large, larger, large};
  // What a run leaves for the caller: its answer, errors, statements and
  // output.
  const auto run = [](TZelkorSqlParser& c, const WideString& text, bool print) {
    c.SqlText.SetText(text);
    std::vector<std::string> facts{std::to_string(print ? c.DoPrettyPrint(ofSql) : c.Parse())};
    for (int32_t k = 1; k <= c.GetErrorCount(); ++k) {
      facts.push_back(WideToUtf8(c.SyntaxError(k).Hint));
    }
    for (int32_t i = 0; i < c.GetSqlStatements()->GetCount(); ++i) {
      TCustomSqlStatement* s = c.GetSqlStatements()->GetStatement(i);
      facts.push_back(std::to_string(s->SqlStatementType) + " " + WideToUtf8(s->GetText()));
    }
    if (print) facts.push_back(WideToUtf8(c.GetFormattedSqlText().Text()));
    return facts;
  };
  for (const bool print : {false, true}) {
    SCOPED_TRACE(print ? "print" : "parse");
    TZelkorSqlParser reused(DbVOracle);
    for (size_t i = 0; i < std::size(kOrder); ++i) {
      SCOPED_TRACE(i);
      TZelkorSqlParser fresh(DbVOracle);
      EXPECT_EQ(run(reused, kOrder[i], print), run(fresh, kOrder[i], print));
    }
    // A parse after a print and a print after a parse, on what the other
    // kept.
    TZelkorSqlParser fresh(DbVOracle);
    EXPECT_EQ(run(reused, larger, !print), run(fresh, larger, !print));
  }
}

// A script large enough for the token chunks and node chunks of huge pages:
// the blocks of a component freed serve the next component, which reads
// and writes the script as the first one did.
TEST_F(ComponentTest, ALargeScriptsBlocksServeTheNextComponent) {
  WideString text;
  for (int i = 0; i < 2500; ++i) {
    text += u"select a, b + 1 x from t, u where t.a = u.b and b in (select c from v) order by 1;\n"
            u"update t set a = 1, b = 'x' where c in (1, 2, 3);\n";
  }
  const auto run = [&text](TZelkorSqlParser& c) {
    c.SqlText.SetText(text);
    std::vector<std::string> facts{std::to_string(c.DoPrettyPrint(ofSql))};
    for (int32_t i = 0; i < c.GetSqlStatements()->GetCount(); i += 97) {
      facts.push_back(WideToUtf8(c.GetSqlStatements()->GetStatement(i)->GetText()));
    }
    facts.push_back(WideToUtf8(c.GetFormattedSqlText().Text()));
    return facts;
  };
  auto first = std::make_unique<TZelkorSqlParser>(DbVOracle);
  const std::vector<std::string> read = run(*first);
  ASSERT_EQ(read.front(), "0");
  const size_t spare = SpareLargeBlockBytes();
  first.reset();
  const size_t given = SpareLargeBlockBytes() - spare;
  EXPECT_GE(given, 2 * kLargeBlockBytes);
  TZelkorSqlParser next(DbVOracle);
  EXPECT_EQ(run(next), read);
  EXPECT_LT(SpareLargeBlockBytes(), spare + given);
}

// A print writes its output into the buffer of the last one when nothing
// else holds it; a text a caller still holds is left as it was.
TEST_F(ComponentTest, APrintReusesTheLastOutputsBufferUnlessItIsHeld) {
  TZelkorSqlParser c(DbVOracle);
  const auto print = [&c](const char16_t* text) {
    c.SqlText.SetText(text);
    EXPECT_EQ(c.DoPrettyPrint(ofSql), 0);
    return c.FormattedSqlText.HeldText();
  };
  // Compared as addresses only: the first text is gone by the second print.
  const char16_t* first = print(u"select a, b from t where a = 1;")->data();
  const char16_t* second = print(u"select c from u;")->data();
  EXPECT_EQ(second, first);
  std::shared_ptr<const WideString> held = print(u"select c from u;");
  const WideString kept = *held;
  const std::shared_ptr<const WideString> next = print(u"update t set a = 1 where b = 2;");
  EXPECT_NE(next->data(), held->data());
  EXPECT_EQ(*held, kept);
  EXPECT_NE(*next, kept);
}

// Alike statements take their nodes in one block each, sized by the ones
// before them, not in blocks whose unused ends outweigh short statements.
TEST_F(ComponentTest, AlikeStatementsTakeTheirNodesInOneBlock) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(
      u"select a, b from t where a = 1;\nselect c, d from u where c = 2;\n"
      u"select e, f from v where e = 3;");
  ASSERT_EQ(c.Parse(), 0);
  ASSERT_EQ(c.GetSqlStatements()->GetCount(), 3);
  for (int32_t i = 1; i < 3; ++i) {
    TCustomSqlStatement* s = c.GetSqlStatements()->GetStatement(i);
    const TLzNodeArena& arena = s->GetNodeArena();
    EXPECT_GE(arena.Capacity(), arena.Used()) << i;
    EXPECT_LT(arena.Capacity(), arena.Used() + 64) << i;
    // The analysis's fields and tables share the block with the nodes.
    ASSERT_EQ(s->GetFields()->Count(), 2) << i;
    EXPECT_EQ(s->GetFields()->GetField(1)->Arena(), &arena) << i;
    ASSERT_EQ(s->GetTables()->Count(), 1) << i;
    EXPECT_EQ(s->GetTables()->GetItem(0)->Arena(), &arena) << i;
  }
  // A statement parsed again drops the model of its first parse with the
  // blocks and builds a new one there.
  TCustomSqlStatement* second = c.GetSqlStatements()->GetStatement(1);
  const WideString text = second->GetText();
  ASSERT_EQ(second->Parse(), 0);
  ASSERT_EQ(second->GetFields()->Count(), 2);
  EXPECT_EQ(second->GetFields()->GetField(0)->GetFieldName(), u"c");
  EXPECT_EQ(second->GetTables()->GetItem(0)->GetTableName(), u"u");
  EXPECT_EQ(second->GetText(), text);
}

// Statements of several types in turn: each is sized by those of its own
// type, whose nodes and model per token differ from the others'.
TEST_F(ComponentTest, MixedStatementsTakeTheirNodesInOneBlockByType) {
  const std::u16string round =
      u"select a, b from t where a = 1;\n"
      u"insert into t (a, b) values (1, 2);\n"
      u"update t set a = 1, b = 2 where c = 3;\n"
      u"delete from t where a = 1;\n";
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(round + round);
  ASSERT_EQ(c.Parse(), 0);
  ASSERT_EQ(c.GetSqlStatements()->GetCount(), 8);
  for (int32_t i = 4; i < 8; ++i) {
    const TLzNodeArena& arena = c.GetSqlStatements()->GetStatement(i)->GetNodeArena();
    EXPECT_GE(arena.Capacity(), arena.Used()) << i;
    EXPECT_LT(arena.Capacity(), arena.Used() + 64) << i;
  }
}

// A PL/SQL unit runs its own parser, and still takes its nodes in one block
// sized by the units of its type before it, not in small blocks of the heap.
TEST_F(ComponentTest, PlsqlUnitsTakeTheirNodesInOneBlockByType) {
  const std::u16string round =
      u"create procedure p is\n  x int := 0;\nbegin\n  x := x + 1;\n  null;\nend;\n/\n"
      u"begin\n  if a = 1 then\n    b := 2;\n  end if;\nend;\n/\n";
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(round + round + round);
  ASSERT_EQ(c.Parse(), 0);
  // The units after the first of each type; the "/" lines between them are
  // statements of their own.
  int32_t procedures = 0, blocks = 0;
  for (int32_t i = 0; i < c.GetSqlStatements()->GetCount(); ++i) {
    TCustomSqlStatement* s = c.GetSqlStatements()->GetStatement(i);
    int32_t* seen = s->SqlStatementType == sstplsql_createprocedure ? &procedures
                    : s->SqlStatementType == sstplsql_block          ? &blocks
                                                                     : nullptr;
    if (seen == nullptr || (*seen)++ == 0) continue;
    const TLzNodeArena& arena = s->GetNodeArena();
    EXPECT_GE(arena.Capacity(), arena.Used()) << i;
    EXPECT_LT(arena.Capacity(), arena.Used() + 64) << i;
  }
  EXPECT_EQ(procedures, 3);
  EXPECT_EQ(blocks, 3);
}

// An Oracle run with no handler of the caller's parses the statements in
// batches as soon as the split has moved past them; with any handler set the
// stages run one after the other. Both must leave the same run behind: the statements,
// their tokens, trees and text, the errors in their order, and the tokens'
// types and codes as split and parse left them.
TEST_F(ComponentTest, ParsingAsTheSplitGoesLeavesWhatTheStagesLeave) {
  // Its copies end in a word the lexer fails at: a run that parses as it
  // splits fails as the tokenizer does, with nothing parsed left.
  const char16_t* const kFailing = u"select 1 from dual;\nbegin null; end;\n/\n";
  const char16_t* const kScripts[] = {
      // Blanks, comments and stray ";" after a statement are still its own.
      u"select 1 from dual;; -- c\n;\ninsert into t values (1);\n/* tail */ ;\n",
      // Statements the split cannot start, between ones it can.
      u"foo bar;\nselect a from t;\nbaz;\n\nqux\n",
      // Parse errors around a split error: the split's come first.
      u"select from where;\nselect a from t;\nnope;\nupdate t set = 1;\nselect ( from t;\n",
      // Units ended by "/" and by ".", and one ended where the next begins.
      u"create or replace procedure p is\nbegin\n  null;\nend;\n/\nbegin\n  x := 1;\nend;\n.\n"
      u"create function f return number is begin return 1; end;\n"
      u"create or replace package body k is procedure q is begin null; end; end;\n"
      u"create table t (a int);\n",
      // A unit with an error, then SQL*Plus lines among statements.
      u"begin\n  if then null; end if;\nend;\n/\nset serveroutput on\nselect 1 from dual;\n"
      u"prompt hi\nspool off\n",
      // Keywords the grammar reads again as names.
      u"select date, level from t;\nselect user from dual;\ncreate view v as select 1 a from dual;",
      // No terminator at the end, a trigger, a type ended by its "/".
      u"create trigger tr before insert on t for each row begin :new.a := 1; end;\n/\n"
      u"create type ty as object (a number);\n/\nselect 1 from dual",
      // Blank runs a line break takes in, comments and strings that hold
      // what would end a statement or a line.
      u"select 'a;\n/' x   \n  \n\t from /* ; */ t -- ;\n   ;   \n\n\n",
      // A unit opened by CREATE and a unit word far apart, and one ended by
      // the next unit's CREATE OR REPLACE with blanks and comments between.
      u"create\n\n  or /* c */ replace\n\n package\n body k is procedure q is begin null; "
      u"end; end;\ncreate   or\n replace   procedure p is begin null; end;\n/\n",
      // SQL*Plus lines, one carried on by "-", one inside a unit; "/" and "."
      // lines after blanks.
      u"set linesize -\n 100\nbegin\nprompt x;\nnull;\nend;\n   \n/   \nbegin null; end;\n.\n"
      u"select 1 from dual\n/\n",
      // Codes the token after decides: INNER, NOT DEFERRABLE, FOR ALL.
      u"select * from a inner\n\n join b on 1 = 1;\nselect inner from t;\n"
      u"alter table t add constraint c check (a > 0) not\n deferrable;\n"
      u"begin forall i in 1 .. 2 insert into t values (1); for\n all in 1..2 loop null; end loop; end;\n/\n",
      // Statements found by looking ahead over many tokens.
      u"with q as (select 1 a from dual), r as (select a from q) select a from r;\n"
      u"(((select 1 from dual)));\n",
      kFailing,
  };
  struct TRun {
    int32_t result = 0;
    std::vector<std::string> facts;
  };
  // The Oracle lexer, failing at a word wherever the script's chunks end.
  class TFailingLexer : public TLzLexerOracle {
   public:
    int32_t GetNextToken(TSourceToken* Token) override {
      const int32_t code = TLzLexerOracle::GetNextToken(Token);
      if (Token->TokenText == u"boom") throw Exception("cannot read on");
      return code;
    }
  };
  class TComponent : public TZelkorSqlParser {
   public:
    explicit TComponent(bool FailingLexer) : TZelkorSqlParser(DbVOracle) {
      if (FailingLexer) SetLexer(new TFailingLexer);
    }
  };
  // 0: by stages; else the tokens the run makes at a time as it splits.
  constexpr int32_t kByStages = 0;
  const auto run = [kFailing](const char16_t* script, int32_t chunk) {
    const bool failing = script == kFailing;
    TComponent c(failing);
    if (chunk == kByStages) {
      c.OnGetRawSqlStatement = [](TCustomZelkorSqlParser*, TSqlStatementType, int32_t, int32_t) {};
    } else {
      TZelkorSqlParserTestPeer::SetFeedChunk(c, chunk);
    }
    // Long enough for several batches, each ending at another statement.
    WideString text;
    for (int copy = 0; copy < 60; ++copy) text += WideString(script) + u"\n";
    if (failing) text += u"select boom from dual;\nselect 1 from dual;\n";
    c.SqlText.SetText(text);
    TRun r;
    r.result = c.Parse();
    const auto fact = [&r](const std::string& f) { r.facts.push_back(f); };
    TLzStatementList* statements = c.GetSqlStatements();
    const auto indexOf = [statements](const TCustomSqlStatement* s) {
      for (int32_t i = 0; i < statements->GetCount(); ++i) {
        if (statements->GetStatement(i) == s) return i;
      }
      return s == nullptr ? -1 : -2;
    };
    for (int32_t k = 1; k <= c.GetErrorCount(); ++k) {
      const TSyntaxError& e = c.SyntaxError(k);
      fact("error " + WideToUtf8(e.TokenText) + " " + WideToUtf8(e.Hint) + " " +
           std::to_string(e.ErrorType) + " " + std::to_string(e.Line) + ":" +
           std::to_string(e.Column));
    }
    for (int32_t i = 0; i < statements->GetCount(); ++i) {
      TCustomSqlStatement* s = statements->GetStatement(i);
      const TSourceToken* first = s->GetFirstToken();
      const TSourceToken* last = s->GetLastToken();
      fact("statement " + std::to_string(s->SqlStatementType) + " tokens " +
           std::to_string(s->SourceTokens->Count()) + " " +
           std::to_string(first ? first->PosInList : -1) + ".." +
           std::to_string(last ? last->PosInList : -1) + " errors " +
           std::to_string(s->GetErrorCount()) + " parsed " + std::to_string(s->Parsed) +
           " tree " + std::to_string(s->ParseTreeRoot != nullptr));
      fact("text " + WideToUtf8(s->GetText()));
      // Only a parsed statement is written as XML (as the script's XML does).
      if (s->ParseTreeRoot != nullptr) fact("xml " + WideToUtf8(s->GetAsXml()));
    }
    TSourceTokenList* list = c.GetSourceTokenList();
    for (int32_t i = 0; i < list->Count(); ++i) {
      const TSourceToken* t = list->GetToken(i);
      fact("token " + std::to_string(i) + " " + std::to_string(t->TokenType) + " " +
           std::to_string(t->TokenCode) + " " + std::to_string(t->TokenStatus) + " in " +
           std::to_string(indexOf(t->Statement)));
    }
    return r;
  };
  for (const char16_t* script : kScripts) {
    SCOPED_TRACE(WideToUtf8(script));
    const TRun staged = run(script, kByStages);
    // A chunk of one token ends at every token it may end at; the default
    // ends mid-script too.
    for (const int32_t chunk : {1, 2, 7, 100, 4096}) {
      SCOPED_TRACE(chunk);
      const TRun fused = run(script, chunk);
      EXPECT_EQ(fused.result, staged.result);
      EXPECT_EQ(fused.facts, staged.facts);
    }
  }
}

// A pretty print of an Oracle run with no handler lays each statement out
// soon after its parse, a few statements behind it, and finishes the spacing
// of each as it writes it; with any handler set each pass runs over the
// whole script in turn. Both must write the same text and record the same
// errors, wherever the batches end.
TEST_F(ComponentTest, LayingOutAsTheParseGoesWritesWhatTheStagesWrite) {
  const char16_t* const kScripts[] = {
      // Comments and blank lines between statements, which the spacing pass
      // and the next statement's layout both reach.
      u"select a,b from t where a=1;\n\n\n-- between\n/* block\n   comment */\nselect 1 from dual;",
      // One-word and short statements side by side, where a statement's
      // neighbours are its layout's reach.
      u"commit;\nselect 1 from dual;\nrollback;\ncommit;\nupdate t set a = 1;",
      // A one-token statement before one that cannot be formatted.
      u"commit;\n/\nnope nope;\nselect 1 from dual;",
      // Statements that do not parse keep their input layout among ones
      // that do; a SQL*Plus line keeps its own.
      u"select from where;\nselect   a   from   t ;\nset serveroutput on\nnope  nope;\n",
      // A region kept as written, across statements.
      u"-- begin_no_format\nselect   a\n  from t;\nselect  b from  u;\n-- end_no_format\n"
      u"select c from v;",
      // Lines long enough to wrap, and a unit ended by "/".
      u"select aaaaaaaaaa, bbbbbbbbbb, cccccccccc, dddddddddd, eeeeeeeeee, ffffffffff, "
      u"gggggggggg from t where x in (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14) ;\n"
      u"create or replace procedure p is\nbegin\n  null;\nend;\n/\n",
      // SQL*Plus lines among statements: a command continued by "-", a "/"
      // line, a command word at a line start.
      u"select a from t;   \n\n  \ncolumn ename format a10 -\n   heading 'Name'\n"
      u"select b\nfrom u\n/\nset echo on\nselect c from v;\n",
      // Comments and blank lines after the last statement, which the last
      // finishing step writes.
      u"select 1 from dual;\n\n\n-- tail\n/* end */\n\n",
  };
  constexpr int32_t kByStages = 0;
  // The same component prints an earlier script first when Again is set:
  // what its overlapped layouts left must not reach the next print.
  const auto print = [](const WideString& text, int32_t chunk, TOutputFormat format, bool again) {
    TZelkorSqlParser c(DbVOracle);
    if (chunk == kByStages) {
      c.OnGetRawSqlStatement = [](TCustomZelkorSqlParser*, TSqlStatementType, int32_t, int32_t) {};
    } else {
      TZelkorSqlParserTestPeer::SetFeedChunk(c, chunk);
    }
    if (again) {
      WideString earlier;
      for (int copy = 0; copy < 100; ++copy) earlier += u"select x , y from z where w = 1;\n";
      c.SqlText.SetText(earlier);
      c.DoPrettyPrint(format);
    }
    c.SqlText.SetText(text);
    std::vector<std::string> facts{std::to_string(c.DoPrettyPrint(format))};
    for (int32_t k = 1; k <= c.GetErrorCount(); ++k) {
      const TSyntaxError& e = c.SyntaxError(k);
      facts.push_back(WideToUtf8(e.Hint) + " " + std::to_string(e.ErrorType));
    }
    facts.push_back(WideToUtf8(c.GetFormattedSqlText().Text()));
    return facts;
  };
  struct TCase {
    TOutputFormat Format;
    uint8_t BlankLineOption;
    // Without a blank line after each statement, the next statement's line
    // break is what trims the blank after the one before.
    uint8_t BlankLineAfterStatement;
    bool Again;
    // One-line output counts its columns in the statement while it writes
    // its text into the render loop's buffer.
    uint8_t OneLine = 0;
  };
  const TCase kCases[] = {
      {ofSql, 0, 1, false},  {ofSql, 0, 0, false},   {ofSql, 1, 1, false},
      {ofSql, 2, 0, false},  {ofhtml, 0, 1, false},  {ofCsharp, 0, 0, false},
      {ofrtfkeeplayout, 0, 1, false}, {ofSql, 0, 1, true}, {ofSql, 0, 1, false, 1},
  };
  for (const TCase& k : kCases) {
    SCOPED_TRACE(std::to_string(k.Format) + " blank lines " + std::to_string(k.BlankLineOption) +
                 " after " + std::to_string(k.BlankLineAfterStatement) + " again " +
                 std::to_string(k.Again) + " one line " + std::to_string(k.OneLine));
    FmtOpt()->SetOneLineMode(k.OneLine);
    FmtOpt()->BlankLineOption = k.BlankLineOption;
    FmtOpt()->BlankLineAfterStatement = k.BlankLineAfterStatement;
    for (const char16_t* script : kScripts) {
      SCOPED_TRACE(WideToUtf8(script));
      // Long enough for many batches, each ending at another statement; the
      // whole script alone ends before the first batch.
      for (const int copies : {1, 80}) {
        WideString text;
        for (int copy = 0; copy < copies; ++copy) text += WideString(script) + u"\n";
        const std::vector<std::string> staged = print(text, kByStages, k.Format, k.Again);
        for (const int32_t chunk : {1, 7, 4096}) {
          SCOPED_TRACE(chunk);
          EXPECT_EQ(print(text, chunk, k.Format, k.Again), staged);
        }
      }
    }
  }
  // A script read, parsed statement by statement and formatted by the
  // caller's own calls after a pretty print comes out as on a fresh
  // component: the pretty print's spacing pass does not go on from where it
  // stood in the script before.
  FmtOpt()->SetDefaults();
  const auto byHand = [](TZelkorSqlParser& c) {
    c.SqlText.SetText(u"select   a ,b\nfrom t where (\n x=1);\nselect c from d;");
    EXPECT_EQ(c.GetRawSqlStatements(), 0);
    for (int32_t i = 0; i < c.GetSqlStatements()->GetCount(); ++i) {
      ParseStatement(c.GetSqlStatements()->GetStatement(i), nullptr, false);
    }
    c.PreFormat(ofSql);
    c.RenderStatements(ofSql);
    return c.GetFormattedSqlText().Text();
  };
  TZelkorSqlParser fresh(DbVOracle);
  TZelkorSqlParser printed(DbVOracle);
  WideString earlier;
  for (int copy = 0; copy < 300; ++copy) earlier += u"select a,b from t where x=1;\n";
  printed.SqlText.SetText(earlier);
  printed.PrettyPrint();
  EXPECT_EQ(byHand(printed), byHand(fresh));
}

}  // namespace lzsqlparser_test
}  // namespace lz
