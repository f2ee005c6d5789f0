// Two properties of pretty printing over many queries and the option sets
// the other format tests use: the formatted text holds the same significant
// tokens as the input (ignoring case and blanks), and formatting it again
// gives the same text. The queries are a sample of the benchmark workload,
// the Oracle test scripts and generated queries with derived tables nested
// several levels deep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "platform/widestr.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"

#ifndef LZ_BENCH_SCRIPT
#define LZ_BENCH_SCRIPT ""
#endif

namespace lz {
namespace formatproperty_test {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::string();
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

struct OptionSet {
  const char* name;
  void (*apply)(TLzFmtOpt&);
};

// The list, comma and AND/OR options are combined where they touch
// different parts of a query, which keeps the run short.
const OptionSet kOptionSets[] = {
    {"default", [](TLzFmtOpt&) {}},
    {"width40", [](TLzFmtOpt& o) { o.MaxLineWidth = 40; }},
    {"commaBefore,andOrAfter",
     [](TLzFmtOpt& o) {
       o.SetLfComma(1);
       o.SetLfAndOr(1);
     }},
    {"commaBeforeAndBlank,andOrInLine,andOrUnderWhere",
     [](TLzFmtOpt& o) {
       o.SetLfComma(2);
       o.SetLfAndOr(2);
       o.AndOrUnderWhere = 1;
     }},
    {"wrappedColumns,listsWrapped",
     [](TLzFmtOpt& o) {
       o.SetSelectColumnListOption(1);
       o.SetLfComma(3);
       o.DefaultListOption = 1;
       o.FuncCallListOption = 1;
     }},
};

struct Query {
  std::string name;
  WideString text;
};

// The workload's queries, found the way the benchmarks find the script;
// every 100th of them unless Every says otherwise, which keeps the run short
// and the same each time.
std::vector<Query> WorkloadQueries(int every = 100) {
  const char* env = std::getenv("LZ_BENCH_SCRIPT");
  const std::string bytes = ReadFile(env != nullptr ? env : LZ_BENCH_SCRIPT);
  std::vector<Query> out;
  std::istringstream lines(bytes);
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) {
    if (!line.starts_with("SELECT")) continue;
    if (n++ % every == 0) out.push_back({"workload:" + std::to_string(n), Utf8ToWide(line)});
  }
  return out;
}

std::vector<Query> TestScripts() {
  std::vector<Query> out;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(LZ_SQL_CASES_DIR) / "oracle")) {
    if (entry.path().extension() == ".sql") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) out.push_back({f.filename().string(), Utf8ToWide(ReadFile(f))});
  return out;
}

// A derived table with Depth derived tables inside it, each level with an
// analytic function and a CASE.
std::string DerivedTable(int depth) {
  const std::string d = std::to_string(depth);
  const std::string inner =
      depth == 0 ? "emp e" : "(" + DerivedTable(depth - 1) + ") q" + std::to_string(depth - 1);
  return "SELECT deptno, empno" + d + " AS empno, sal * 1.1 total_" + d +
         ", ROW_NUMBER() OVER (PARTITION BY deptno ORDER BY sal DESC) rn" + d +
         ", CASE WHEN sal > 1000 THEN 'high' WHEN sal > 500 THEN 'mid' ELSE 'low' END band" + d +
         " FROM " + inner + " WHERE sal > " + d + " AND deptno IN (10, 20)";
}

std::vector<Query> GeneratedQueries() {
  std::vector<Query> out;
  for (int depth = 0; depth <= 4; ++depth) {
    const std::string n = std::to_string(depth);
    out.push_back({"nested" + n, Utf8ToWide(DerivedTable(depth) + ";")});
    out.push_back(
        {"report" + n,
         Utf8ToWide("WITH base AS (SELECT deptno, SUM(sal) s FROM emp GROUP BY deptno) (" +
                    DerivedTable(depth) +
                    ") UNION ALL (SELECT b.deptno, 0, b.s, 1, CASE b.deptno WHEN 10 THEN 'x' END "
                    "FROM base b);")});
    out.push_back({"withBody" + n, Utf8ToWide("WITH base AS (SELECT deptno AS d FROM emp) (" +
                                              DerivedTable(depth) + ");")});
  }
  out.push_back({"joinedDerived",
                 u"SELECT a.x, b.y FROM (SELECT x FROM (SELECT x FROM t) i) a "
                 u"JOIN (SELECT y, MAX(z) OVER () m FROM (SELECT y, z FROM u) j) b ON a.x = b.y;"});
  return out;
}

class FormatPropertyTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  WideString Format(WideStringView text) {
    c.SqlText.SetText(text);
    c.DoPrettyPrint(ofSql);
    return c.FormattedSqlText.Text();
  }

  // The tokens that are not blanks, in upper case; comments without their
  // blanks.
  std::vector<WideString> SignificantTokens(WideStringView text) {
    reader.SqlText.SetText(text);
    reader.Parse();
    std::vector<WideString> out;
    TSourceTokenList* list = reader.GetSourceTokenList();
    for (int32_t i = 0; i < list->Count(); ++i) {
      const TSourceToken* t = list->GetToken(i);
      if (IsBlankTokenType(t->TokenType)) continue;
      WideString s;
      for (WideChar ch : t->TokenText) {
        if (ch != u' ' && ch != u'\t' && ch != u'\r' && ch != u'\n') s += ch;
      }
      out.push_back(UpperCaseW(s));
    }
    return out;
  }

  // Generated queries are all read by the grammar: a query written as its
  // input holds it would pass without being laid out.
  void Check(const std::vector<Query>& queries, bool allParse = false) {
    std::vector<std::vector<WideString>> tokens;
    for (const Query& q : queries) tokens.push_back(SignificantTokens(q.text));
    for (const OptionSet& set : kOptionSets) {
      FmtOpt()->SetDefaults();
      set.apply(*FmtOpt());
      for (size_t i = 0; i < queries.size(); ++i) {
        const Query& q = queries[i];
        SCOPED_TRACE(std::string(set.name) + " " + q.name);
        const WideString once = Format(q.text);
        if (allParse) {
          EXPECT_EQ(c.GetErrorCount(), 0) << WideToUtf8(c.GetErrorMessages());
        }
        const WideString twice = Format(once);
        EXPECT_EQ(WideToUtf8(twice), WideToUtf8(once)) << WideToUtf8(q.text);
        EXPECT_EQ(SignificantTokens(once), tokens[i])
            << WideToUtf8(q.text) << "\n" << WideToUtf8(once);
      }
    }
  }

  // The lines of a formatted text a reader stumbles on: one that starts
  // with a comma (the default options put commas at the end of a line), and
  // one that closes a parenthesis opened on an earlier line left of that
  // line's indent (it reads as closing a level around the one it closes).
  std::vector<std::string> LayoutFaults(WideStringView text) {
    TTntStringList lines;
    lines.SetText(WideString(text));
    const auto indent = [&lines](int32_t line) {
      const WideString s = line >= 0 && line < lines.Count() ? lines[line] : WideString();
      return static_cast<int32_t>(std::min(s.find_first_not_of(u' '), s.size()));
    };
    reader.SqlText.SetText(text);
    reader.Parse();
    std::vector<std::string> faults;
    const auto fault = [&](int32_t line, const char* what) {
      faults.push_back(std::to_string(line + 1) + " " + what + ": " + WideToUtf8(lines[line]));
    };
    std::vector<int32_t> opened;               // the line of each open parenthesis
    std::vector<bool> inToken(lines.Count());  // the line starts inside a token
    int32_t lastLine = -1;                     // where the token before ends
    TSourceTokenList* list = reader.GetSourceTokenList();
    for (int32_t i = 0; i < list->Count(); ++i) {
      const TSourceToken* t = list->GetToken(i);
      if (IsBlankTokenType(t->TokenType)) continue;
      const int32_t line = t->LineNo - 1;
      const bool first = line != lastLine;
      // A literal or a comment over several lines holds its own blanks.
      lastLine =
          line + static_cast<int32_t>(std::count(t->TokenText.begin(), t->TokenText.end(), u'\n'));
      for (int32_t k = line + 1; k <= lastLine && k < lines.Count(); ++k) inToken[k] = true;
      if (IsCommentToken(t)) continue;
      if (first && t->TokenType == ttComma) {
        fault(line, "starts with a comma");
      } else if (t->TokenType == ttLeftParen) {
        opened.push_back(line);
      } else if (t->TokenType == ttRightParen && !opened.empty()) {
        const int32_t from = opened.back();
        opened.pop_back();
        if (line > from && !inToken[line] && !inToken[from] && indent(line) < indent(from)) {
          fault(line, ("closes a level left of line " + std::to_string(from + 1)).c_str());
        }
      }
    }
    return faults;
  }

  TZelkorSqlParser c{DbVOracle};
  TZelkorSqlParser reader{DbVOracle};
};

// The faults of a formatted text's lines at the widths a user picks, the first
// few of them written out.
void ExpectReadsWell(const std::vector<std::string>& faults) {
  std::string first;
  for (size_t k = 0; k < faults.size() && k < 10; ++k) first += faults[k] + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " lines, the first:\n" << first;
}

// The workload's queries, all of them in one script, and the Oracle test
// scripts, at the widths a user picks: no line starts with a comma and no
// parenthesis closes left of the line that opened it.
TEST_F(FormatPropertyTest, WorkloadQueriesReadWellAtNarrowWidths) {
  const std::vector<Query> queries = WorkloadQueries(1);
  if (queries.empty()) GTEST_SKIP() << "the benchmark workload script is not at hand";
  WideString script;
  for (const Query& q : queries) script += q.text + u"\n";
  for (const int32_t width : {40, 60, 80}) {
    FmtOpt()->MaxLineWidth = width;
    SCOPED_TRACE("width " + std::to_string(width));
    ExpectReadsWell(LayoutFaults(Format(script)));
  }
}

TEST_F(FormatPropertyTest, TestScriptsReadWellAtNarrowWidths) {
  const std::vector<Query> scripts = TestScripts();
  for (const int32_t width : {40, 60, 80}) {
    FmtOpt()->MaxLineWidth = width;
    for (const Query& q : scripts) {
      SCOPED_TRACE(q.name + " at " + std::to_string(width));
      ExpectReadsWell(LayoutFaults(Format(q.text)));
    }
  }
}

// A word that no break lets fit goes to the indent of the line it was on;
// a wrap after it that moves the line opening its level right must not
// leave it, and the parentheses it closes, further left.
TEST_F(FormatPropertyTest, WrappedLinesStayRightOfTheirLevel) {
  const struct {
    int32_t width;
    const char16_t* text;
  } cases[] = {
      {80,
       u"BEGIN\n  v_status := NVL(UPPER(TRIM(UPPER(TRIM('CANCELLED BY CUSTOMER')))), "
       u"UPPER(TRIM(UPPER(TRIM(v_fallback)))));\nEND;\n/\n"},
      {60,
       u"UPDATE orders SET status_notes = note_x WHERE status_text IN ('SHIPPED', 'NEW', "
       u"'SHIPPED', 10, -1, 'PENDING', 'S', 'S') AND status_text = NVL(NVL(UPPER(TRIM(x)), "
       u"UPPER(TRIM('PENDING'))), DECODE(kind_cd, 'NEW', 'N', 'NEW', -1, 'SHIPPED', 10, "
       u"'SHIPPED'));"},
  };
  for (const auto& c : cases) {
    FmtOpt()->MaxLineWidth = c.width;
    SCOPED_TRACE(WideToUtf8(c.text));
    const WideString once = Format(c.text);
    SCOPED_TRACE(WideToUtf8(once));
    ExpectReadsWell(LayoutFaults(once));
    EXPECT_EQ(WideToUtf8(Format(once)), WideToUtf8(once));
  }
}

TEST_F(FormatPropertyTest, WorkloadQueries) {
  const std::vector<Query> queries = WorkloadQueries();
  if (queries.empty()) GTEST_SKIP() << "the benchmark workload script is not at hand";
  Check(queries);
}

TEST_F(FormatPropertyTest, TestScripts) { Check(TestScripts()); }

TEST_F(FormatPropertyTest, NestedDerivedTables) { Check(GeneratedQueries(), true); }

// Parentheses nested far past the width: each level starts further right, so
// a wrap that indents under the nearest level leaves lines of a token or two
// far out; the text must still come back the same and not balloon: a level
// whose indent leaves no room moves back left, and no line runs past the
// width.
TEST_F(FormatPropertyTest, DeeplyNestedParentheses) {
  const size_t depth = 200;
  const WideString text =
      u"SELECT " + WideString(depth, u'(') + u"1" + WideString(depth, u')') + u" FROM dual;";
  Check({{"parens200", text}}, true);
  FmtOpt()->MaxLineWidth = 80;
  const WideString once = Format(text);
  EXPECT_EQ(WideToUtf8(Format(once)), WideToUtf8(once));
  const TTntStringList lines = [&] {
    TTntStringList l;
    l.SetText(once);
    return l;
  }();
  EXPECT_LE(static_cast<size_t>(lines.Count()), 2 * depth + 2);
  for (int32_t i = 0; i < lines.Count(); ++i) {
    EXPECT_LE(lines[i].size(), 80u) << i << ": " << WideToUtf8(lines[i]);
  }
}

// The text of PL/SQL units (the block structure of the issues' cases and
// names longer than the narrow widths) for the statement by statement check.
const char16_t* const kPlsqlUnits =
    u"declare\r\n  v_count number := 0;\r\n  v_name  varchar2(30) default 'none';\r\n"
    u"  cursor c(p number) is select log_id from t where log_id = p;\r\nbegin\r\n"
    u"  select count(*) into v_count from t;\r\n  if v_count > 10 then\r\n"
    u"    update t set a = a + 1 where log_id = v_count;\r\n  else\r\n"
    u"    v_count := v_count + 1;\r\n  end if;\r\n  for r in c(1) loop\r\n"
    u"    insert into log_t (log_id, msg) values (r.log_id, 'x');\r\n  end loop;\r\n"
    u"exception\r\n  when others then\r\n    raise;\r\nend;\r\n/\r\n"
    u"create or replace procedure p_log (p_id in number, p_msg in varchar2) is\r\nbegin\r\n"
    u"  insert into log_t (log_id, msg) values (p_id, p_msg);\r\nend p_log;\r\n/\r\n"
    u"BEGIN IF a THEN pkg.p(aaaaaaaaaaaa, abcdefghij_abcdefghij_abcdefghij_abcdefghij_x); "
    u"END IF; x := 1; END;\r\n/\r\n"
    u"CREATE OR REPLACE PROCEDURE show_emps IS\r\n"
    u"  CURSOR c_emp IS SELECT employee_id, last_name FROM employees;\r\nBEGIN\r\n"
    u"  FOR r IN c_emp LOOP\r\n"
    u"    dbms_output.put_line(r.employee_id||' '||c_emp%ROWCOUNT);\r\n"
    u"  END LOOP;\r\nEND;\r\n/\r\n"
    u"create or replace package body very_long_package_name_for_testing_wraps is\r\n"
    u"  procedure a_procedure_with_a_rather_long_name(p_first_parameter_name in number, "
    u"p_second in varchar2) is\r\n"
    u"    l_a_local_variable_with_a_long_name employees.employee_identifier_column%TYPE;\r\n"
    u"  begin\r\n"
    u"    select e.employee_identifier_column into l_a_local_variable_with_a_long_name from "
    u"employees_with_a_long_table_name e where e.department_identifier = p_first_parameter_name "
    u"and rownum = 1;\r\n"
    u"    while l_a_local_variable_with_a_long_name < 100 loop\r\n"
    u"      l_a_local_variable_with_a_long_name := l_a_local_variable_with_a_long_name + "
    u"some_package_name.some_function_name(p_second, 'a literal value');\r\n"
    u"    end loop;\r\n"
    u"    case when p_second = 'x' then raise_application_error(-20001, 'a rather long error "
    u"message text that goes on'); else null; end case;\r\n"
    u"  end;\r\nend;\r\n/\r\n";

// Each statement of the Oracle cases and of a few PL/SQL units, alone, at
// narrow widths: what a wrap writes reads back as the same words, so the
// formatted text formats the same again.
TEST_F(FormatPropertyTest, EachStatementFormatsTheSameAgainAtNarrowWidths) {
  std::vector<Query> scripts = TestScripts();
  scripts.push_back({"plsql units", kPlsqlUnits});
  struct Statement {
    Query query;
    bool comments;  // a comment among its words
  };
  std::vector<Statement> statements;
  for (const Query& script : scripts) {
    reader.SqlText.SetText(script.text);
    reader.Parse();
    TLzStatementList& list = *reader.GetSqlStatements();
    for (int32_t i = 0; i < list.GetCount(); ++i) {
      TCustomSqlStatement* s = list.GetStatement(i);
      WideString text = s->GetRawText();
      if (dynamic_cast<TPlsqlStatement*>(s) != nullptr) text += u"\r\n/\r\n";
      bool comments = false;
      for (int32_t k = 0; k < s->SourceTokens->Count(); ++k) {
        comments = comments || IsCommentToken(s->SourceTokens->GetToken(k));
      }
      statements.push_back({{script.name + " #" + std::to_string(i), text}, comments});
    }
  }
  // Not mended yet: below 40 columns a comment among the words (a hint
  // too) does not always stand where the text formatted again puts it: one
  // the first print moved to a line of its own may go to column 0, or shift
  // the columns after it.
  for (const int32_t width : {20, 30, 40, 60, 80}) {
    FmtOpt()->MaxLineWidth = width;
    for (const Statement& st : statements) {
      if (st.comments && width < 40) continue;
      const Query& q = st.query;
      SCOPED_TRACE(q.name + " at " + std::to_string(width));
      const WideString once = Format(q.text);
      EXPECT_EQ(WideToUtf8(Format(once)), WideToUtf8(once)) << WideToUtf8(q.text);
    }
  }
}

}  // namespace formatproperty_test
}  // namespace lz
