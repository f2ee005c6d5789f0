// Keyword case over every Oracle case: each word a grammar read as a keyword
// comes out of the pretty print in keyword case, whichever case that is,
// while the words it read as names keep theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "nodes/u_nodes.h"
#include "parse/lzyacclib.h"
#include "platform/widestr.h"

namespace lz {
namespace keywordcase_test {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> OracleCases() {
  std::vector<fs::path> cases;
  for (const auto& entry : fs::directory_iterator(fs::path(LZ_SQL_CASES_DIR) / "oracle")) {
    if (entry.path().extension() == ".sql") cases.push_back(entry.path());
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

bool IsWord(const TSourceToken* T) {
  const WideStringView text = T->GetTokenText().View();
  if (text.empty()) return false;
  for (char16_t c : text) {
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
          c == u'_' || c == u'$' || c == u'#')) {
      return false;
    }
  }
  return (text[0] >= u'a' && text[0] <= u'z') || (text[0] >= u'A' && text[0] <= u'Z');
}

bool InCase(WideStringView Text, uint8_t Case) {
  for (char16_t c : Text) {
    if (Case == kCaseUpper && c >= u'a' && c <= u'z') return false;
    if (Case == kCaseLower && c >= u'A' && c <= u'Z') return false;
  }
  return true;
}

// The solid tokens of a token list, up to its end.
std::vector<TSourceToken*> Solid(TSourceTokenList* List) {
  std::vector<TSourceToken*> solid;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TSourceToken* t = List->GetToken(i);
    if (t->TokenCode == 0) break;
    if (t->TokenType == ttWhiteSpace || t->TokenType == ttLineBreak) continue;
    solid.push_back(t);
  }
  return solid;
}

class KeywordCaseTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  // Names keep the case they are written in, so that only the keyword case
  // changes a word.
  static void NamesKeepTheirCase(uint8_t KeywordCase) {
    TLzFmtOpt& o = *FmtOpt();
    o.SetDefaults();
    o.SetKeywordCase(KeywordCase);
    o.SetFunctionCase(kCaseNoChange);
    o.SetIdentifierCase(kCaseNoChange);
    o.DatatypeCase = o.TableNameCase = o.ColumnNameCase = o.AliasCase = o.VariableCase =
        o.PrefixedNameCase = o.QuotedIdentifierCase = kCaseNoChange;
  }
};

// A word the grammar shifted with its keyword code reached the output in
// keyword case, unless the grammar read it as a name; a word the keyword
// retry made a name was shifted as a name and keeps its case. Which words a
// parse shifted as keywords is watched as it runs: the parser types each
// non-reserved word it shifts as a keyword, and a reserved word is one from
// the lexer on. The output is read back token for token.
TEST_F(KeywordCaseTest, EveryWordShiftedAsAKeywordIsWrittenInKeywordCase) {
  size_t shiftedNonReserved = 0;
  size_t checked = 0;
  for (const fs::path& path : OracleCases()) {
    SCOPED_TRACE(path.filename().string());
    const WideString script = Utf8ToWide(ReadAll(path));
    for (const uint8_t keywordCase : {kCaseUpper, kCaseLower}) {
      SCOPED_TRACE(keywordCase == kCaseUpper ? "upper" : "lower");
      NamesKeepTheirCase(keywordCase);
      TZelkorSqlParser component(DbVOracle);
      std::set<const TSourceToken*> shifted;
      component.OnParserToken = [&shifted](TLzComponent* Sender, TSourceToken*&, TDbVendor) {
        // The read that follows a shift: the word just shifted, when the
        // parser typed it as a keyword.
        if (auto* parser = dynamic_cast<TLzCustomParser*>(Sender)) {
          if (parser->LastShiftTypedKeyword != nullptr) {
            shifted.insert(parser->LastShiftTypedKeyword);
          }
        }
      };
      component.SqlText.SetText(script);
      component.PrettyPrint();
      const std::vector<TSourceToken*> in = Solid(component.GetSourceTokenList());

      TZelkorSqlParser reader(DbVOracle);
      TLzComponent owner;
      TSourceTokenList outTokens(false);
      reader.ParseStrToTokenList(&owner, component.GetFormattedSqlText().Text(), &outTokens, false);
      const std::vector<TSourceToken*> out = Solid(&outTokens);
      ASSERT_EQ(in.size(), out.size()) << "the pretty print reads back as other tokens";

      for (size_t i = 0; i < in.size(); ++i) {
        const TSourceToken* t = in[i];
        if (!IsWord(t)) continue;
        const bool shiftTyped = shifted.count(t) != 0;
        if (shiftTyped && t->TokenType == ttKeyword) ++shiftedNonReserved;
        // Typed as a name after all: the grammar read it as one (or the
        // retry made it one).
        if (t->TokenType != ttKeyword) continue;
        ++checked;
        EXPECT_TRUE(InCase(out[i]->GetTokenText().View(), keywordCase))
            << "line " << t->LineNo << ": \"" << WideToUtf8(t->GetTokenText().View())
            << "\" written \"" << WideToUtf8(out[i]->GetTokenText().View()) << "\"";
      }
    }
  }
  // The cases hold non-reserved words read as keywords (RETURNING, BULK,
  // OVERLAPS, the words of the storage clauses ...): the typing by the parse
  // was seen.
  EXPECT_GT(shiftedNonReserved, 100u);
  EXPECT_GT(checked, shiftedNonReserved);
}

// Words few cases hold, each in a place where it is a keyword and in one
// where it is a name: a name keeps its case, a keyword takes the keyword case.
TEST_F(KeywordCaseTest, KeywordsAndTheSameWordsAsNames) {
  struct Case {
    const char16_t* Sql;
    std::vector<const char*> Shows;
  };
  const Case cases[] = {
      {u"update t set a = 1 where b = 2 returning a into :x;", {"RETURNING a INTO :x"}},
      {u"delete from t returning a, b bulk collect into :x, :y;",
       {"RETURNING a, b BULK COLLECT INTO"}},
      {u"select a from t where (a, b) overlaps (c, d);", {"OVERLAPS"}},
      {u"select returning, bulk, overlaps from t;", {"returning", "bulk", "overlaps"}},
      {u"insert into t (a, right) values (1, 2);", {"right"}},
      {u"select trim(leading '0' from x), cast(a as number) from t;",
       {"TRIM(LEADING '0' FROM x)", "CAST(a AS NUMBER)"}},
      {u"select count(*) keep (dense_rank first order by d) from t;",
       {"KEEP (DENSE_RANK FIRST ORDER BY d)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    NamesKeepTheirCase(kCaseUpper);
    TZelkorSqlParser component(DbVOracle);
    component.SqlText.SetText(c.Sql);
    component.PrettyPrint();
    ASSERT_EQ(component.GetErrorCount(), 0);
    const std::string out = WideToUtf8(component.GetFormattedSqlText().Text());
    for (const char* shows : c.Shows) EXPECT_NE(out.find(shows), std::string::npos) << out;
  }
}

}  // namespace keywordcase_test
}  // namespace lz
