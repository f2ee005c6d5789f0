// SQL scripts beside their expected outputs: every name.sql of a dialect's
// folder is run through the component and compared, section by section, with
// name.out. The sections a case holds are the headers of its .out file
// ("=== tree", "=== format ofhtml", ...); a case without one gets its
// dialect's defaults. LZ_UPDATE_GOLDEN=1 writes the outputs instead of
// comparing them. Oracle inputs also go round: every parsed statement's
// rebuilt text and printed text, and the pretty printed script, parse again
// to the same trees and give the input's literals, quoted names and
// comments byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/lzbasetype.h"
#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/lzcustompp.h"
#include "format/printerfixture.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "platform/widestr.h"
#include "process/lzexplorer.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/oracletree.h"

namespace lz {
namespace golden_test {

namespace fs = std::filesystem;

const fs::path kRoot = LZ_SQL_CASES_DIR;

struct Dialect {
  const char* folder;
  TDbVendor vendor;
  std::vector<std::string> defaults;  // sections of a case without an .out file
};

const Dialect kOracle{"oracle", DbVOracle, {"statements", "errors", "tree", "text"}};
const Dialect kMssql{"mssql", DbVMssql, {"tokens", "statements"}};
const Dialect kMysql{"mysql", DbVMysql, {"tokens", "statements"}};
const Dialect kDb2{"db2", DbVDB2, {"tokens", "statements"}};
const Dialect kAccess{"access", DbVAccess, {"tokens", "statements"}};

bool UpdateMode() {
  const char* v = std::getenv("LZ_UPDATE_GOLDEN");
  return v != nullptr && *v != '\0' && std::string(v) != "0";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Line breaks of the library's outputs (CR LF) are written as LF, so that
// the expected files read and diff as ordinary text.
std::string Lf(WideStringView text) {
  std::string s = WideToUtf8(text);
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
    out += s[i];
  }
  return out;
}

// A token's text on one line: line breaks, tabs and other control
// characters escaped.
std::string OneLine(WideStringView text) {
  std::string out;
  for (char c : WideToUtf8(text)) {
    switch (c) {
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\\': out += "\\\\"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string Indented(const std::string& text, const std::string& prefix) {
  std::string out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out += line.empty() ? "\n" : prefix + line + "\n";
  return out;
}

// The statement's own tokens, without the blanks and line breaks at its end.
WideString OwnText(const TCustomSqlStatement* s) {
  WideString text;
  for (int32_t i = 0; i < s->SourceTokens->Count(); ++i) {
    text += s->SourceTokens->GetToken(i)->GetTokenText().View();
  }
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\r' || text.back() == u'\n')) {
    text.pop_back();
  }
  return text;
}

// One run of the component over a script.
class ScriptRun {
 public:
  ScriptRun(TDbVendor vendor, WideStringView script) : c(vendor) {
    FmtOpt()->SetDefaults();
    c.SqlText.SetText(script);
    result = c.Parse();
  }
  int32_t Count() { return c.GetSqlStatements()->GetCount(); }
  TCustomSqlStatement* Statement(int32_t i) { return c.GetSqlStatements()->GetStatement(i); }

  TZelkorSqlParser c;
  int32_t result = 0;
};

std::string Tokens(ScriptRun& run) {
  std::string out;
  TSourceTokenList* list = run.c.GetSourceTokenList();
  for (int32_t i = 0; i < list->Count(); ++i) {
    TSourceToken* t = list->GetToken(i);
    out += std::to_string(t->LineNo) + ":" + std::to_string(t->ColumnNo) + " " +
           std::string(EnumName(t->TokenType)) + " " + std::to_string(t->TokenCode) + " \"" +
           OneLine(t->GetTokenText().View()) + "\"\n";
  }
  return out;
}

std::string Statements(ScriptRun& run) {
  std::string out;
  for (int32_t i = 0; i < run.Count(); ++i) {
    TCustomSqlStatement* s = run.Statement(i);
    out += "[" + std::to_string(i + 1) + "] " + std::string(EnumName(s->SqlStatementType)) + "\n";
    out += Indented(Lf(OwnText(s)), "    ");
  }
  return out;
}

std::string Errors(ScriptRun& run) {
  std::string out;
  for (int32_t k = 1; k <= std::min(run.c.GetErrorCount(), kMaxSyntaxErrors); ++k) {
    const TSyntaxError& e = run.c.SyntaxError(k);
    out += std::to_string(e.Line) + ":" + std::to_string(e.Column) + " type " +
           std::to_string(e.ErrorType) + " at \"" + OneLine(e.TokenText) + "\": " +
           OneLine(e.Hint) + "\n";
  }
  return out;
}

// Per statement whether a grammar read it, then the component's count of the
// statements none read.
std::string Checked(ScriptRun& run) {
  std::string out;
  for (int32_t i = 0; i < run.Count(); ++i) {
    out += "[" + std::to_string(i + 1) + "] " +
           (run.Statement(i)->SyntaxChecked() ? "checked" : "not checked") + "\n";
  }
  return out + "unchecked " + std::to_string(run.c.GetUncheckedCount()) + "\n";
}

// Per parsed statement: its number and the section's text of it.
std::string PerStatement(ScriptRun& run, const std::function<std::string(TCustomSqlStatement*)>& of) {
  std::string out;
  for (int32_t i = 0; i < run.Count(); ++i) {
    TCustomSqlStatement* s = run.Statement(i);
    out += "[" + std::to_string(i + 1) + "]";
    if (s->GetParseTreeRoot() == nullptr) {
      out += " no tree\n";
      continue;
    }
    out += "\n" + Indented(of(s), "    ");
  }
  return out;
}

std::string Tree(TCustomSqlStatement* s) { return test::TreeDumper().Dump(s->GetParseTreeRoot()); }

// A name token with the names its analysis filed it under, outermost first
// (schema.table.column); a table alias stands for the table it names.
std::string FiledName(const TSourceToken* t) {
  std::string name = WideToUtf8(t->GetTokenText().View());
  const TSourceToken* q = t->Links().QualifierToken;
  for (int32_t depth = 0; q != nullptr && depth < 8; ++depth) {
    // A use of an alias is paired with the alias, the alias with the table.
    const TSourceToken* named = q;
    for (int32_t hop = 0; named->DbObjType == dotTableAlias && hop < 2; ++hop) {
      named = named->Links().PairedToken;
      if (named == nullptr) break;
    }
    if (named != nullptr && named->DbObjType == dotTable) q = named;
    name = WideToUtf8(q->GetTokenText().View()) + "." + name;
    q = q->Links().QualifierToken;
  }
  return name;
}

// The model's tables of the statement and of the queries nested in it,
// depth first, each with its full name (or its kind) and alias; then every
// column token of the statement with the names it is filed under.
std::string Objects(TCustomSqlStatement* s) {
  std::string out;
  std::vector<TCustomSqlStatement*> pending{s};
  while (!pending.empty()) {
    TCustomSqlStatement* statement = pending.back();
    pending.pop_back();
    TLzTableList* tables = statement->GetTables();
    const auto write = [&](TLzTable* table) {
      out += "table ";
      out += table->Kind == kTableName ? WideToUtf8(table->GetFullName())
                                       : "(kind " + std::to_string(table->Kind) + ")";
      const WideString alias = table->GetAliasName();
      if (!alias.empty()) out += " " + WideToUtf8(alias);
      out += "\n";
    };
    bool targetListed = statement->TargetTable == nullptr;
    for (int32_t i = 0; i < tables->Count(); ++i) {
      targetListed = targetListed || tables->GetItem(i) == statement->TargetTable;
      write(tables->GetItem(i));
    }
    if (!targetListed) write(statement->TargetTable);
    TLz_List* children = statement->GetChildNodes();
    std::vector<TCustomSqlStatement*> nested;
    for (int32_t i = 0; i < children->Count(); ++i) {
      auto* child = dynamic_cast<TCustomSqlStatement*>(children->GetItem(i));
      if (child != nullptr && child != statement) nested.push_back(child);
    }
    pending.insert(pending.end(), nested.rbegin(), nested.rend());
  }
  for (int32_t i = 0; i < s->SourceTokens->Count(); ++i) {
    const TSourceToken* t = s->SourceTokens->GetToken(i);
    if (t->DbObjType == dotField) out += "field " + FiledName(t) + "\n";
  }
  return out;
}

// The database-object report of the script, as the demo shows it: the
// statements explored, flattened, reported. A script with syntax errors is
// explored too, as far as its statements were read.
std::string Explored(ScriptRun& run) {
  TLzScriptExplorer explorer;
  explorer.MakeXml = false;
  explorer.SqlStatements = run.c.GetSqlStatements();
  explorer.Explore();
  explorer.Flatten();
  return Lf(explorer.GetReport());
}

std::string Formatted(TDbVendor vendor, WideStringView script, TOutputFormat format) {
  FmtOpt()->SetDefaults();
  TZelkorSqlParser c(vendor);
  c.SqlText.SetText(script);
  c.DoPrettyPrint(format);
  std::string out = Lf(c.GetFormattedSqlText().Text());
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out;
}

// The section's text for the script, or nullopt for a section name that
// means nothing.
std::optional<std::string> Section(const std::string& name, TDbVendor vendor,
                                   WideStringView script) {
  if (name.rfind("format ", 0) == 0) {
    const auto format = EnumFromName<TOutputFormat>(name.substr(7));
    if (!format) return std::nullopt;
    return Formatted(vendor, script, *format);
  }
  ScriptRun run(vendor, script);
  if (name == "tokens") return Tokens(run);
  if (name == "statements") return Statements(run);
  if (name == "errors") return Errors(run);
  if (name == "checked") return Checked(run);
  if (name == "explorer") return Explored(run);
  if (name == "tree") return PerStatement(run, Tree);
  if (name == "objects") return PerStatement(run, Objects);
  if (name == "text") {
    return PerStatement(run, [](TCustomSqlStatement* s) { return Lf(s->GetText()) + "\n"; });
  }
  if (name == "pretty") {
    return PerStatement(run, [](TCustomSqlStatement* s) {
      test::AttachPrinters(s);
      return Lf(StatementPrettyText(s)) + "\n";
    });
  }
  if (name == "walktext") {
    return PerStatement(run, [](TCustomSqlStatement* s) {
      std::string text = Lf(s->GetTextByVisitor());
      while (!text.empty() && text.back() == '\n') text.pop_back();
      return text + "\n";
    });
  }
  return std::nullopt;
}

const char kHeader[] = "=== ";

// The sections of an expected file, in order.
std::vector<std::pair<std::string, std::string>> ReadSections(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> sections;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(kHeader, 0) == 0) {
      sections.emplace_back(line.substr(sizeof kHeader - 1), std::string());
    } else if (!sections.empty()) {
      sections.back().second += line + "\n";
    }
  }
  return sections;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// A line diff of expected against actual: " " both, "-" expected only, "+"
// actual only.
std::string Diff(const std::string& expected, const std::string& actual) {
  const auto a = SplitLines(expected), b = SplitLines(actual);
  const size_t n = a.size(), m = b.size();
  if (n * m > 4'000'000) return "--- expected\n" + expected + "+++ actual\n" + actual;
  std::vector<std::vector<uint32_t>> lcs(n + 1, std::vector<uint32_t>(m + 1, 0));
  for (size_t i = n; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
  std::string out;
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && a[i] == b[j]) {
      out += "  " + a[i++] + "\n";
      ++j;
    } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
      out += "- " + a[i++] + "\n";
    } else {
      out += "+ " + b[j++] + "\n";
    }
  }
  return out;
}

struct Case {
  const Dialect* dialect;
  fs::path sql;
  std::string name;
};
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.sql.string(); }

std::vector<Case> CasesOf(const Dialect& d) {
  std::vector<Case> cases;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(kRoot / d.folder, ec)) {
    if (entry.path().extension() != ".sql") continue;
    std::string name = entry.path().stem().string();
    for (char& ch : name)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    cases.push_back({&d, entry.path(), name});
  }
  std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.name < b.name; });
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

WideString Script(const Case& c) { return Utf8ToWide(ReadFile(c.sql)); }

class GoldenTest : public ::testing::TestWithParam<Case> {
 protected:
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

TEST_P(GoldenTest, OutputsAreTheExpectedOnes) {
  const Case& c = GetParam();
  const fs::path out = fs::path(c.sql).replace_extension(".out");
  const WideString script = Script(c);
  std::vector<std::pair<std::string, std::string>> expected;
  if (fs::exists(out)) {
    expected = ReadSections(ReadFile(out));
  } else if (!UpdateMode()) {
    FAIL() << out.string() << " is missing: run with LZ_UPDATE_GOLDEN=1 to write it, then read it";
  }
  if (expected.empty()) {
    for (const std::string& name : c.dialect->defaults) expected.emplace_back(name, std::string());
  }
  std::string written;
  for (const auto& [name, text] : expected) {
    const std::optional<std::string> actual = Section(name, c.dialect->vendor, script);
    if (!actual) {
      ADD_FAILURE() << out.string() << ": unknown section \"" << name << "\"";
      continue;
    }
    written += kHeader + name + "\n" + *actual;
    if (!UpdateMode() && *actual != text) {
      ADD_FAILURE() << out.string() << ", section \"" << name
                    << "\" differs (- expected, + actual):\n"
                    << Diff(text, *actual);
    }
  }
  if (UpdateMode()) {
    std::ofstream(out, std::ios::binary) << written;
  }
}

INSTANTIATE_TEST_SUITE_P(Oracle, GoldenTest, ::testing::ValuesIn(CasesOf(kOracle)), CaseName);

// The explorer's report over every Oracle script, one section a script, in
// one file: what a user reads of the tables, columns and objects each script
// names, reviewed in one place. LZ_UPDATE_GOLDEN=1 writes it.
TEST(ExplorerReport, EveryOracleScript) {
  const fs::path file = kRoot / kOracle.folder / "explorer.report";
  std::vector<std::pair<std::string, std::string>> actual;
  for (const Case& c : CasesOf(kOracle)) {
    ScriptRun run(kOracle.vendor, Script(c));
    actual.emplace_back(c.sql.filename().string(), Explored(run));
  }
  if (UpdateMode()) {
    std::ofstream out(file, std::ios::binary);
    for (const auto& [name, report] : actual) out << kHeader << name << "\n" << report;
    return;
  }
  ASSERT_TRUE(fs::exists(file)) << file.string()
                                << " is missing: run with LZ_UPDATE_GOLDEN=1 to write it, then read it";
  const auto expected = ReadSections(ReadFile(file));
  std::map<std::string, std::string> byName(expected.begin(), expected.end());
  EXPECT_EQ(byName.size(), expected.size()) << file.string() << " names a script twice";
  for (const auto& [name, report] : actual) {
    const auto found = byName.find(name);
    if (found == byName.end()) {
      ADD_FAILURE() << file.string() << " has no section for " << name;
      continue;
    }
    if (found->second != report) {
      ADD_FAILURE() << file.string() << ", section \"" << name
                    << "\" differs (- expected, + actual):\n"
                    << Diff(found->second, report);
    }
    byName.erase(found);
  }
  for (const auto& [name, report] : byName) {
    ADD_FAILURE() << file.string() << " has a section for " << name << ", which is no script";
  }
}
INSTANTIATE_TEST_SUITE_P(Mssql, GoldenTest, ::testing::ValuesIn(CasesOf(kMssql)), CaseName);
INSTANTIATE_TEST_SUITE_P(Mysql, GoldenTest, ::testing::ValuesIn(CasesOf(kMysql)), CaseName);
INSTANTIATE_TEST_SUITE_P(Db2, GoldenTest, ::testing::ValuesIn(CasesOf(kDb2)), CaseName);
INSTANTIATE_TEST_SUITE_P(Access, GoldenTest, ::testing::ValuesIn(CasesOf(kAccess)), CaseName);

// The user's data in a token list, in order: every string literal, quoted
// name and comment from the first code token to
// the last (the whole list with Whole), each on one line. Every output
// writes them byte for byte.
std::vector<std::string> UserData(const TSourceTokenList* list, bool Whole) {
  int32_t first = 0, last = list->Count() - 1;
  if (!Whole) {
    while (first <= last && !list->GetToken(first)->IsSolid()) ++first;
    while (last >= first && !list->GetToken(last)->IsSolid()) --last;
  }
  std::vector<std::string> data;
  for (int32_t i = first; i <= last; ++i) {
    const TSourceToken* t = list->GetToken(i);
    if (t->TokenType == ttString || t->TokenType == ttQuotedIdentifier ||
        t->TokenType == ttBlockComment || t->TokenType == ttLineComment) {
      data.push_back(std::string(EnumName(t->TokenType)) + " \"" +
                     OneLine(t->GetTokenText().View()) + "\"");
    }
  }
  return data;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// The literals, quoted names and comments of Output are those of Input.
void ExpectSameUserData(const std::vector<std::string>& Input,
                        const std::vector<std::string>& Output, const char* What) {
  EXPECT_EQ(Input, Output) << What
                           << " changed a literal, quoted name or comment (- input, + output):\n"
                           << Diff(Joined(Input), Joined(Output));
}

// The words of a SQL Server string holding a query, as the pretty print may
// leave them: OPENROWSET's pass-through query is formatted by design, its
// blanks, line breaks and the case of its words changed, while its words,
// their order and the values quoted inside it stay.
std::string QueryWords(const std::string& item) {
  std::string words;
  bool quoted = false;  // inside a value quoted in the query ('' in the literal)
  bool blank = false;
  const auto punct = [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; };
  for (size_t i = 0; i < item.size(); ++i) {
    const char c = item[i];
    if (c == '\'' && i + 1 < item.size() && item[i + 1] == '\'') {
      quoted = !quoted;
      words += "''";
      ++i;
      continue;
    }
    if (quoted) {
      words += c;
      continue;
    }
    // Blanks, and the line breaks and tabs the item shows escaped.
    if (c == ' ' || c == '\\' || (i > 0 && item[i - 1] == '\\' && (c == 'n' || c == 'r' || c == 't'))) {
      blank = true;
      continue;
    }
    if (blank && !words.empty() && !punct(words.back()) && !punct(c)) words += ' ';
    blank = false;
    words += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return words;
}

// The user's data of a SQL Server script and of its pretty print: the same,
// but for the query strings the pretty print formats, whose words stay.
void ExpectSameUserDataOfQueries(const std::vector<std::string>& Input,
                                 const std::vector<std::string>& Output) {
  if (Input.size() == Output.size()) {
    bool same = true;
    for (size_t i = 0; i < Input.size() && same; ++i) {
      same = Input[i] == Output[i] ||
             (Input[i].rfind("ttString ", 0) == 0 && QueryWords(Input[i]) == QueryWords(Output[i]));
    }
    if (same) return;
  }
  ExpectSameUserData(Input, Output, "the pretty print");
}

// Parse, rebuild the text, parse it again: the same tree. Words may change
// case in the rebuilt text, so the trees are compared without case; the
// rebuilt text writes START WITH before CONNECT BY, so their source order is
// not compared either. A statement whose rebuilt text is known not to go round
// has a line "-- no round trip: <why>" right above it.
class RoundTripTest : public GoldenTest {};

// A text to parse again, with its terminator, so that its last token does
// not end the script and carry the script's last line break. A PL/SQL unit
// writes its own ";", a DB2 routine its "@": a second one would be a stray
// statement of its own.
WideString WithTerminator(TCustomSqlStatement* s, const WideString& text) {
  if (dynamic_cast<TPlsqlStatement*>(s) != nullptr) return text;
  // A statement that writes the delimiter it ended with (a DB2 routine's
  // "@") is terminated already.
  if (s->DelimiterToken != nullptr && s->DbVendor == DbVDB2) return text;
  return text + u";";
}

std::string Comparable(std::string dump) {
  for (char& ch : dump) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (size_t at = dump.find("startfirst="); at != std::string::npos;
       at = dump.find("startfirst=", at + 1)) {
    dump[at + 11] = '?';
  }
  return dump;
}

// The lines (1-based) that follow a "no round trip" comment.
std::vector<int32_t> ExemptLines(const std::string& script) {
  const std::string marker = "-- no round trip";
  std::vector<int32_t> lines;
  std::istringstream in(script);
  std::string line;
  for (int32_t n = 1; std::getline(in, line); ++n) {
    if (line.rfind(marker, 0) == 0) lines.push_back(n + 1);
  }
  return lines;
}

bool StartsOn(const TCustomSqlStatement* s, const std::vector<int32_t>& lines) {
  const TSourceToken* start = s->GetFirstToken();
  return start != nullptr && std::find(lines.begin(), lines.end(), start->LineNo) != lines.end();
}

TEST_P(RoundTripTest, RebuiltTextParsesToTheSameTree) {
  const Case& c = GetParam();
  const std::string script = ReadFile(c.sql);
  const std::vector<int32_t> exempt = ExemptLines(script);
  ScriptRun first(c.dialect->vendor, Script(c));
  for (int32_t i = 0; i < first.Count(); ++i) {
    TCustomSqlStatement* s = first.Statement(i);
    if (!s->Parsed || s->GetParseTreeRoot() == nullptr || StartsOn(s, exempt)) continue;
    const WideString text = s->GetText();
    SCOPED_TRACE("statement " + std::to_string(i + 1) + ", rebuilt as:\n" + Lf(text));
    ScriptRun again(c.dialect->vendor, WithTerminator(s, text));
    ASSERT_EQ(again.Count(), 1);
    TCustomSqlStatement* r = again.Statement(0);
    ASSERT_TRUE(r->Parsed);
    ASSERT_NE(r->GetParseTreeRoot(), nullptr);
    const std::string before = Comparable(Tree(s)), after = Comparable(Tree(r));
    EXPECT_EQ(before, after) << "tree differs (- first parse, + rebuilt text's parse):\n"
                             << Diff(before, after);
    ExpectSameUserData(UserData(s->SourceTokens, false), UserData(r->SourceTokens, false),
                       "the rebuilt text");
    // ...and the rebuilt text is rebuilt the same again, byte for byte: with
    // its terminator, and alone, where its last token ends the script.
    EXPECT_EQ(r->GetText(), text);
    ScriptRun alone(c.dialect->vendor, text);
    ASSERT_EQ(alone.Count(), 1);
    ASSERT_TRUE(alone.Statement(0)->Parsed);
    EXPECT_EQ(alone.Statement(0)->GetText(), text) << "rebuilt alone as:\n"
                                                   << Lf(alone.Statement(0)->GetText());
  }
}

// The pretty printed script parses to the same trees as the script.
TEST_P(RoundTripTest, FormattedTextParsesToTheSameTrees) {
  const Case& c = GetParam();
  const WideString script = Script(c);
  ScriptRun first(c.dialect->vendor, script);
  const std::string formatted = Formatted(c.dialect->vendor, script, ofSql);
  ScriptRun again(c.dialect->vendor, Utf8ToWide(formatted));
  const auto input = UserData(first.c.GetSourceTokenList(), true);
  const auto output = UserData(again.c.GetSourceTokenList(), true);
  if (c.dialect->vendor == DbVMssql) {
    ExpectSameUserDataOfQueries(input, output);
  } else {
    ExpectSameUserData(input, output, "the pretty print");
  }
  ASSERT_EQ(again.Count(), first.Count()) << formatted;
  for (int32_t i = 0; i < first.Count(); ++i) {
    TCustomSqlStatement* s = first.Statement(i);
    TCustomSqlStatement* r = again.Statement(i);
    if (!s->Parsed || s->GetParseTreeRoot() == nullptr) continue;
    SCOPED_TRACE("statement " + std::to_string(i + 1));
    ASSERT_TRUE(r->Parsed);
    ASSERT_NE(r->GetParseTreeRoot(), nullptr);
    const std::string before = Comparable(Tree(s)), after = Comparable(Tree(r));
    EXPECT_EQ(before, after) << "tree differs (- script, + formatted script):\n"
                             << Diff(before, after);
  }
}

// Each statement as its printer writes it parses to the same tree, and is
// printed the same again. The printers write the parts of a statement as
// their rebuilt texts do: a statement exempt from the rebuilt-text round
// trip is exempt here too.
TEST_P(RoundTripTest, PrintedTextParsesToTheSameTree) {
  const Case& c = GetParam();
  const std::vector<int32_t> exempt = ExemptLines(ReadFile(c.sql));
  ScriptRun first(c.dialect->vendor, Script(c));
  for (int32_t i = 0; i < first.Count(); ++i) {
    TCustomSqlStatement* s = first.Statement(i);
    if (!s->Parsed || s->GetParseTreeRoot() == nullptr || StartsOn(s, exempt)) continue;
    test::AttachPrinters(s);
    const WideString text = s->GetPrettyText();
    SCOPED_TRACE("statement " + std::to_string(i + 1) + ", printed as:\n" + Lf(text));
    const std::string before = Comparable(Tree(s));
    ScriptRun again(c.dialect->vendor, WithTerminator(s, text));
    ASSERT_EQ(again.Count(), 1);
    TCustomSqlStatement* r = again.Statement(0);
    ASSERT_TRUE(r->Parsed);
    ASSERT_NE(r->GetParseTreeRoot(), nullptr);
    test::AttachPrinters(r);
    EXPECT_EQ(Lf(r->GetPrettyText()), Lf(text));
    const std::string after = Comparable(Tree(r));
    EXPECT_EQ(before, after) << "tree differs (- first parse, + printed text's parse):\n"
                             << Diff(before, after);
    const auto input = UserData(s->SourceTokens, false);
    const auto output = UserData(r->SourceTokens, false);
    if (c.dialect->vendor == DbVMssql) {
      ExpectSameUserDataOfQueries(input, output);
    } else {
      ExpectSameUserData(input, output, "the printed text");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Oracle, RoundTripTest, ::testing::ValuesIn(CasesOf(kOracle)), CaseName);
INSTANTIATE_TEST_SUITE_P(Mssql, RoundTripTest, ::testing::ValuesIn(CasesOf(kMssql)), CaseName);
INSTANTIATE_TEST_SUITE_P(Access, RoundTripTest, ::testing::ValuesIn(CasesOf(kAccess)), CaseName);
INSTANTIATE_TEST_SUITE_P(Db2, RoundTripTest, ::testing::ValuesIn(CasesOf(kDb2)), CaseName);
INSTANTIATE_TEST_SUITE_P(Mysql, RoundTripTest, ::testing::ValuesIn(CasesOf(kMysql)), CaseName);

// Every folder is found and holds cases, and every expected file its input:
// a case that cannot be found would otherwise pass unseen.
TEST(GoldenFolders, EveryDialectHasCasesAndEveryOutputItsInput) {
  for (const Dialect* d : {&kOracle, &kMssql, &kMysql, &kDb2, &kAccess}) {
    EXPECT_FALSE(CasesOf(*d).empty()) << (kRoot / d->folder).string();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(kRoot / d->folder, ec)) {
      if (entry.path().extension() != ".out") continue;
      EXPECT_TRUE(fs::exists(fs::path(entry.path()).replace_extension(".sql")))
          << entry.path().string() << " has no input";
    }
  }
}

}  // namespace golden_test
}  // namespace lz
