// The whole parser component over the shared workload, as users run it: read,
// tokenize, split, then parse and analyse every statement. Reported in
// characters of source text (UTF-16 units) per second, with the statements
// that did not parse and the peak heap per character of script; beside it the
// stages alone on the same text, so that a change shows where it went.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"
#include "nodes/u_nodes.h"

namespace component_parse_bench {

using lz::bench::Workload;

// Opens the component's stages to the benchmark.
class TStagedComponent : public lz::TZelkorSqlParser {
 public:
  using lz::TCustomZelkorSqlParser::ReadInput;
  using lz::TCustomZelkorSqlParser::SplitSqlStatements;
  using lz::TCustomZelkorSqlParser::Tokenize;
  using lz::TZelkorSqlParser::TZelkorSqlParser;
};

void ReportRate(benchmark::State& state, size_t chars, const std::string& name) {
  state.counters["chars/s"] =
      benchmark::Counter(static_cast<double>(chars) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["chars"] = static_cast<double>(chars);
  state.SetLabel(name);
}

void ReportRate(benchmark::State& state, size_t chars) {
  ReportRate(state, chars, Workload().Name);
}

// What a run of the component is measured over: the workload's queries alone,
// the whole workload, or a script of a dialect's own statements
// (kOwnScripts) as long as the workload's queries.
enum TScript {
  kQueries,
  kWholeWorkload,
  kMssqlQueries,
  kMssqlBatches,
  kAccessScript,
  kDb2Script,
  kDb2Routines,
  kMysqlScript,
  kMysqlDdl,
  kMysqlRoutines
};

struct TScriptText {
  std::u16string Text;
  std::string Name;
};

// Statements written out again until the script holds at least Chars
// characters.
std::u16string RepeatTo(std::u16string_view Statements, size_t Chars) {
  std::u16string out;
  out.reserve(Chars + Statements.size());
  while (out.size() < Chars) out += Statements;
  return out;
}

// A script of a dialect's own statements: its row's name, and the
// statements it repeats until it is as long as the workload's queries.
struct TOwnScript {
  TScript Which;
  const char* Name;
  const char16_t* Statements;
};

constexpr TOwnScript kOwnScripts[] = {
    // SQL Server queries of the forms its grammar reads beyond the workload's
    // (TOP, bracketed names, variables, hints, APPLY, FOR XML, OPTION).
    {kMssqlQueries, "SQL Server queries",
     u"SELECT TOP (10) [c].[cust_id], c.last_nm AS [last name], @rate * o.total_amt AS net\n"
     u"FROM dbo.tbl_customers AS c WITH (NOLOCK) INNER JOIN tbl_orders o ON o.cust_id = c.cust_id\n"
     u"WHERE c.region_code = @region AND o.total_amt > 100 ORDER BY net DESC;\n"
     u"SELECT c.cust_id, x.order_id FROM tbl_customers c CROSS APPLY (SELECT TOP 1 order_id FROM "
     u"tbl_orders WHERE cust_id = c.cust_id ORDER BY order_id DESC) AS x OPTION (MAXDOP 1);\n"
     u"SELECT cust_id, last_nm FROM tbl_customers WHERE last_nm LIKE N'ab%' FOR XML PATH "
     u"('customer'), ROOT ('customers');\n"
     u"WITH totals (cust_id, total) AS (SELECT cust_id, SUM(total_amt) FROM tbl_orders GROUP BY "
     u"cust_id) SELECT t.cust_id, CAST(t.total AS decimal(12, 2)) FROM totals t WHERE t.total > "
     u"ISNULL(@floor, 0);\n"},
    // Statements of a SQL Server batch that its grammar reads beside queries:
    // blocks, IF, WHILE, TRY and CATCH, the data-changing statements, PRINT,
    // RETURN, GOTO and labels, USE and GO, and the conversation statements.
    {kMssqlBatches, "SQL Server batches",
     u"USE sales\nGO\n"
     u"IF @order_id IS NULL\nBEGIN\n  PRINT 'no order';\n  RETURN 1;\nEND\n"
     u"BEGIN TRY\n  UPDATE tbl_orders SET status_cd = 'S', shipped_dt = GETDATE()\n"
     u"  OUTPUT inserted.order_id INTO @shipped (order_id) WHERE order_id = @order_id;\n"
     u"  INSERT INTO tbl_order_log (order_id, status_cd, logged_dt) VALUES (@order_id, 'S', "
     u"GETDATE());\n"
     u"  DELETE FROM tbl_pending WHERE order_id = @order_id AND created_dt < DATEADD(day, -30, "
     u"GETDATE());\n"
     u"END TRY\nBEGIN CATCH\n  PRINT ERROR_MESSAGE();\n  GOTO failed;\nEND CATCH\n"
     u"WHILE @i < @n\nBEGIN\n  IF @i % 2 = 0 CONTINUE\n"
     u"  UPDATE t SET total_amt = total_amt + 1 WHERE id = @i\n  IF @@ROWCOUNT = 0 BREAK\nEND\n"
     u"MERGE tbl_stock AS s USING tbl_delivery AS d ON s.item_id = d.item_id\n"
     u"WHEN MATCHED THEN UPDATE SET s.qty = s.qty + d.qty\n"
     u"WHEN NOT MATCHED THEN INSERT (item_id, qty) VALUES (d.item_id, d.qty);\n"
     u"BULK INSERT dbo.tbl_import FROM 'c:\\data\\import.csv' WITH (FIELDTERMINATOR = ',', "
     u"FIRSTROW = 2);\n"
     u"BEGIN DIALOG CONVERSATION @h FROM SERVICE [//sales/Initiator] TO SERVICE '//sales/Target'\n"
     u"  ON CONTRACT [//sales/Contract] WITH ENCRYPTION = OFF;\n"
     u"SEND ON CONVERSATION @h MESSAGE TYPE [//sales/Request] (@request_body);\n"
     u"END CONVERSATION @h WITH CLEANUP;\n"
     u"failed:\nRETURN -1\nGO\n"},
    // MS Access statements: queries with its own words (DISTINCTROW, TOP ...
    // PERCENT, bracketed names, date literals), parenthesised joins, TRANSFORM,
    // PARAMETERS, data changes and table definitions.
    {kAccessScript, "MS Access statements",
     u"PARAMETERS [start date] DATETIME, region_p TEXT;\n"
     u"SELECT DISTINCTROW TOP 10 PERCENT c.cust_id, c.[last name], o.total_amt * 1.2 AS gross\n"
     u"FROM (tbl_customers AS c INNER JOIN tbl_orders AS o ON o.cust_id = c.cust_id)\n"
     u"LEFT JOIN tbl_regions AS r ON r.region_code = c.region_code\n"
     u"WHERE o.order_dt >= #2020-01-01# AND c.last_nm LIKE 'ab*' AND r.region_code IN ('N', "
     u"'S')\nORDER BY gross DESC;\n"
     u"TRANSFORM SUM(o.total_amt) AS total SELECT c.region_code FROM tbl_customers AS c INNER "
     u"JOIN tbl_orders AS o ON o.cust_id = c.cust_id GROUP BY c.region_code PIVOT "
     u"o.status_cd;\n"
     u"INSERT INTO tbl_order_log (order_id, status_cd, logged_dt) VALUES (17, 'S', "
     u"#2021-03-04#);\n"
     u"UPDATE tbl_orders SET status_cd = 'S', total_amt = total_amt + 1 WHERE order_id = 17;\n"
     u"DELETE tbl_pending.* FROM tbl_pending WHERE created_dt < #2020-01-01#;\n"
     u"CREATE TABLE tbl_notes (note_id INTEGER CONSTRAINT pk_note PRIMARY KEY, body MEMO, "
     u"amount CURRENCY NOT NULL, done YESNO, cust_id INTEGER REFERENCES tbl_customers "
     u"(cust_id) ON DELETE SET NULL);\n"},
    // DB2 queries with its own clauses (FETCH FIRST, isolation, OPTIMIZE FOR,
    // FOR READ ONLY, GROUPING SETS, VALUES, table functions, "@" as a
    // statement end).
    {kDb2Script, "DB2 queries",
     u"SELECT c.cust_id, c.last_nm, o.total_amt * 12 AS gross\n"
     u"FROM sales.tbl_customers c INNER JOIN sales.tbl_orders o ON o.cust_id = c.cust_id\n"
     u"LEFT OUTER JOIN tbl_regions r ON r.region_code = c.region_code\n"
     u"WHERE o.total_amt > 100 AND c.last_nm = 'ab' ORDER BY gross DESC\n"
     u"FETCH FIRST 10 ROWS ONLY WITH UR;\n"
     u"WITH totals (cust_id, total) AS (SELECT cust_id, SUM(total_amt) FROM tbl_orders GROUP BY "
     u"cust_id) SELECT t.cust_id, t.total FROM totals t WHERE t.total > 1000 FOR READ ONLY "
     u"OPTIMIZE FOR 20 ROWS;\n"
     u"SELECT region_code, status_cd, COUNT(*) FROM tbl_orders GROUP BY GROUPING SETS "
     u"((region_code), (status_cd), ()) HAVING COUNT(*) > 1 @\n"
     u"VALUES (1, 'a'), (2, 'b');\n"
     u"SELECT x.order_id FROM TABLE (SELECT order_id FROM tbl_orders WHERE status_cd = 'S') AS x "
     u"UNION ALL SELECT order_id FROM tbl_pending;\n"},
    // DB2 procedures, functions and triggers with SQL PL bodies (declarations,
    // handlers, IF, CASE, the loops, FOR over a query, SIGNAL), each ended by
    // "@".
    {kDb2Routines, "DB2 routines",
     u"CREATE PROCEDURE sales.upd_orders (IN p_region CHAR(2), OUT p_count INTEGER)\n"
     u"LANGUAGE SQL MODIFIES SQL DATA\n"
     u"main: BEGIN\n"
     u"  DECLARE v_total DECIMAL(12, 2) DEFAULT 0;\n"
     u"  DECLARE v_done INT DEFAULT 0;\n"
     u"  DECLARE c1 CURSOR WITH HOLD FOR SELECT order_id, total_amt FROM tbl_orders WHERE "
     u"region_code = p_region;\n"
     u"  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;\n"
     u"  SET p_count = 0;\n"
     u"  FOR r AS SELECT order_id, total_amt FROM tbl_orders WHERE region_code = p_region DO\n"
     u"    IF r.total_amt > 1000 THEN\n"
     u"      UPDATE tbl_orders SET status_cd = 'L' WHERE order_id = r.order_id;\n"
     u"    ELSEIF r.total_amt > 100 THEN\n"
     u"      UPDATE tbl_orders SET status_cd = 'M' WHERE order_id = r.order_id;\n"
     u"    ELSE\n"
     u"      SET v_total = v_total + r.total_amt;\n"
     u"    END IF;\n"
     u"    SET p_count = p_count + 1;\n"
     u"  END FOR;\n"
     u"  CASE WHEN p_count = 0 THEN SIGNAL SQLSTATE '70001' SET MESSAGE_TEXT = 'none';\n"
     u"  ELSE INSERT INTO tbl_order_log (order_id, status_cd) VALUES (p_count, 'C');\n"
     u"  END CASE;\n"
     u"  lp: WHILE v_done = 0 DO\n"
     u"    SET v_done = v_done + 1;\n"
     u"  END WHILE lp;\n"
     u"END main\n@\n"
     u"CREATE FUNCTION sales.gross (amount DECIMAL(12, 2)) RETURNS DECIMAL(12, 2)\n"
     u"LANGUAGE SQL DETERMINISTIC NO EXTERNAL ACTION\n"
     u"BEGIN ATOMIC\n"
     u"  DECLARE v DECIMAL(12, 2) DEFAULT 0;\n"
     u"  SET v = amount * 1.2;\n"
     u"  RETURN v;\n"
     u"END\n@\n"
     u"CREATE TRIGGER sales.trg_orders AFTER UPDATE OF status_cd ON tbl_orders\n"
     u"REFERENCING NEW AS n OLD AS o FOR EACH ROW MODE DB2SQL\n"
     u"WHEN (n.status_cd <> o.status_cd)\n"
     u"BEGIN ATOMIC\n"
     u"  INSERT INTO tbl_order_log (order_id, status_cd) VALUES (n.order_id, n.status_cd);\n"
     u"END\n@\n"},
    // MySQL queries and data changes with its own words (select options, index
    // hints, LIMIT forms, LOCK IN SHARE MODE, the multi-table UPDATE and DELETE,
    // INSERT ... SET).
    {kMysqlScript, "MySQL statements",
     u"SELECT SQL_CALC_FOUND_ROWS c.cust_id, c.last_nm, o.total_amt * 12 AS gross\n"
     u"FROM tbl_customers c USE INDEX (ix_cust) INNER JOIN tbl_orders o ON o.cust_id = "
     u"c.cust_id\n"
     u"LEFT OUTER JOIN tbl_regions r ON r.region_code = c.region_code\n"
     u"WHERE o.total_amt > 100 AND c.last_nm = 'ab' ORDER BY gross DESC LIMIT 10, 20;\n"
     u"(SELECT cust_id, SUM(total_amt) FROM tbl_orders GROUP BY cust_id HAVING SUM(total_amt) > "
     u"1000) UNION ALL (SELECT cust_id, 0 FROM tbl_pending) ORDER BY 1 LIMIT 50;\n"
     u"SELECT order_id FROM tbl_orders FORCE KEY FOR ORDER BY (ix_dt) WHERE status_cd = 'S' "
     u"LOCK IN SHARE MODE;\n"
     u"INSERT INTO tbl_order_log (order_id, status_cd) VALUES (17, 'S'), (18, 'P');\n"
     u"INSERT INTO tbl_notes SET note_id = 1, body = 'x';\n"
     u"UPDATE tbl_orders o JOIN tbl_pending p ON p.order_id = o.order_id SET o.status_cd = 'S', "
     u"o.total_amt = o.total_amt + 1 WHERE p.created_dt > 0;\n"
     u"DELETE p FROM tbl_pending p, tbl_orders o WHERE p.order_id = o.order_id;\n"},
    // MySQL table definitions (options, columns with their constraints, keys,
    // a foreign key), the other DDL and ALTER TABLE.
    {kMysqlDdl, "MySQL DDL",
     u"CREATE TABLE IF NOT EXISTS tbl_orders (\n"
     u"  order_id INT(11) UNSIGNED NOT NULL AUTO_INCREMENT COMMENT 'key',\n"
     u"  cust_id INT NOT NULL,\n"
     u"  total_amt DECIMAL(12,2) DEFAULT 0,\n"
     u"  status_cd ENUM('S','P','C') CHARACTER SET latin1 NOT NULL DEFAULT 'S',\n"
     u"  created_dt TIMESTAMP DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,\n"
     u"  PRIMARY KEY (order_id),\n"
     u"  KEY ix_cust USING = BTREE (cust_id, created_dt),\n"
     u"  CONSTRAINT fk_cust FOREIGN KEY (cust_id) REFERENCES tbl_customers (cust_id) ON DELETE "
     u"CASCADE\n"
     u") ENGINE = InnoDB DEFAULT CHARSET = utf8 COMMENT 'orders';\n"
     u"CREATE UNIQUE INDEX ix_status ON tbl_orders (status_cd, order_id DESC);\n"
     u"CREATE OR REPLACE VIEW v_orders AS SELECT order_id, total_amt FROM tbl_orders WITH CHECK "
     u"OPTION;\n"
     u"ALTER TABLE tbl_orders ADD COLUMN note_txt VARCHAR(200) AFTER status_cd, MODIFY total_amt "
     u"DECIMAL(14,2), DROP INDEX ix_status;\n"
     u"DROP TEMPORARY TABLE IF EXISTS tmp_orders, tmp_pending;\n"},
    // MySQL functions, procedures and triggers whose bodies hold the statements
    // its grammar reads, each ended by "$".
    {kMysqlRoutines, "MySQL routines",
     u"CREATE PROCEDURE sales.close_orders(IN p_region CHAR(2), OUT p_count INT)\n"
     u"COMMENT 'closes the orders of a region'\n"
     u"main: BEGIN\n"
     u"  UPDATE tbl_orders o JOIN tbl_regions r ON r.region_code = o.region_code\n"
     u"    SET o.status_cd = 'C' WHERE r.region_code = p_region AND o.total_amt > 100;\n"
     u"  INSERT INTO tbl_order_log (order_id, status_cd)\n"
     u"    SELECT order_id, 'C' FROM tbl_orders WHERE status_cd = 'C' LIMIT 100;\n"
     u"  DELETE FROM tbl_pending WHERE created_dt < 20200101;\n"
     u"  SELECT COUNT(*) INTO p_count FROM tbl_orders WHERE status_cd = 'C';\n"
     u"  CALL sales.notify(p_region);\n"
     u"END main$\n"
     u"CREATE FUNCTION sales.gross(amount DECIMAL(12,2)) RETURNS DECIMAL(12,2) DETERMINISTIC\n"
     u"SELECT amount * 1.2 FROM tbl_rates WHERE rate_id = 1$\n"
     u"CREATE TRIGGER trg_orders AFTER UPDATE ON tbl_orders FOR EACH ROW\n"
     u"BEGIN\n"
     u"  INSERT INTO tbl_order_log (order_id, status_cd) VALUES (NEW.order_id, NEW.status_cd);\n"
     u"  UPDATE tbl_totals SET total_amt = total_amt + NEW.total_amt WHERE cust_id = "
     u"NEW.cust_id;\n"
     u"END$\n"},
};

const TScriptText& ScriptText(TScript Which) {
  static const TScriptText queries{lz::bench::WorkloadQueries(), Workload().Name + " queries"};
  static const TScriptText whole{Workload().Text, Workload().Name};
  static const std::vector<TScriptText> own = [] {
    std::vector<TScriptText> scripts;
    for (const TOwnScript& script : kOwnScripts)
      scripts.push_back({RepeatTo(script.Statements, queries.Text.size()), script.Name});
    return scripts;
  }();
  if (Which == kWholeWorkload) return whole;
  for (size_t i = 0; i < std::size(kOwnScripts); ++i) {
    if (kOwnScripts[i].Which == Which) return own[i];
  }
  return queries;
}

// Parse() again and again on one component, as a user parsing script after
// script does: every run frees what the run before made (its statements,
// trees and tokens) before it reads, so the teardown is part of the time.
void BM_ComponentParse(benchmark::State& state, TScript Which, lz::TDbVendor Vendor) {
  const TScriptText& script = ScriptText(Which);
  const std::u16string& text = script.Text;
  const double chars = static_cast<double>(text.size());
  // The first run, untimed, gives the memory: everything the component
  // holds at its peak, the script's own copy included.
  const size_t heapBefore = lz::bench::HeapInUse();
  lz::bench::ResetHeapPeak();
  const size_t allocationsFirst = lz::bench::HeapAllocations();
  auto component = std::make_unique<lz::TZelkorSqlParser>(Vendor);
  component->SqlText.SetText(text);
  if (component->Parse() < 0) {
    state.SkipWithError("the workload could not be read, tokenized or split");
    return;
  }
  state.counters["heap_B_per_char"] =
      static_cast<double>(lz::bench::HeapPeak() - heapBefore) / chars;
  state.counters["held_B_per_char"] =
      static_cast<double>(lz::bench::HeapInUse() - heapBefore) / chars;
  // A fresh component's first run: every block is new.
  state.counters["first_allocs_per_char"] =
      static_cast<double>(lz::bench::HeapAllocations() - allocationsFirst) / chars;
  const size_t allocationsBefore = lz::bench::HeapAllocations();
  const auto loopStart = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(component->Parse());
  const std::chrono::duration<double> loopTime = std::chrono::steady_clock::now() - loopStart;
  // Every run parses the same text: the count of heap blocks per run.
  const double allocations = static_cast<double>(lz::bench::HeapAllocations() - allocationsBefore) /
                             static_cast<double>(state.iterations());

  lz::TLzStatementList& statements = *component->GetSqlStatements();
  int64_t withErrors = 0;
  size_t arenas = 0;
  size_t nodeBytes = 0;
  int64_t nodes = 0;
  int64_t destroyed = 0;
  for (int32_t i = 0; i < statements.GetCount(); ++i) {
    lz::TCustomSqlStatement* statement = statements.GetStatement(i);
    withErrors += statement->GetErrorCount() > 0;
    const lz::TLzNodeArena& arena = statement->GetNodeArena();
    arenas += arena.Capacity();
    nodeBytes += arena.NodeBytes();
    nodes += arena.Count();
    destroyed += arena.DestroyCount();
  }
  ReportRate(state, text.size(), script.Name);
  state.counters["statements"] = static_cast<double>(statements.GetCount());
  state.counters["statements_with_errors"] = static_cast<double>(withErrors);
  // The part of the memory the parse trees' node blocks take.
  state.counters["arena_B_per_char"] = static_cast<double>(arenas) / chars;
  state.counters["allocs_per_char"] = allocations / chars;
  // How lean the trees are: the base every node carries, and what a node of
  // this workload takes in its block on average (its own fields only).
  state.counters["node_base_B"] = static_cast<double>(sizeof(lz::TLz_Node));
  state.counters["node_B"] =
      nodes > 0 ? static_cast<double>(nodeBytes) / static_cast<double>(nodes) : 0;
  state.counters["nodes_per_char"] = static_cast<double>(nodes) / chars;
  // The share of nodes whose destructor freeing a run has to call; the
  // others go with their arena's blocks.
  state.counters["destroyed_node_share"] =
      nodes > 0 ? static_cast<double>(destroyed) / static_cast<double>(nodes) : 0;
  // The bare lexer over the same text in the same run: Parse() as a share of
  // its rate reads straight off, whatever the machine.
  const double lexerRate = lz::bench::BareLexerRate(text, Vendor);
  state.counters["lexer_chars/s"] = lexerRate;
  if (lexerRate > 0 && loopTime.count() > 0) {
    const double parseRate = chars * static_cast<double>(state.iterations()) / loopTime.count();
    state.counters["share_of_lexer_rate"] = parseRate / lexerRate;
  }
}
BENCHMARK_CAPTURE(BM_ComponentParse, queries, kQueries, lz::DbVOracle)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentParse, workload, kWholeWorkload, lz::DbVOracle)
    ->Unit(benchmark::kMillisecond);
// SQL Server over the workload's queries and its own; over the whole
// workload its INSERT and UPDATE statements are counted with errors until
// its grammar reads them.
BENCHMARK_CAPTURE(BM_ComponentParse, mssql_queries, kQueries, lz::DbVMssql)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentParse, mssql_own_queries, kMssqlQueries, lz::DbVMssql)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentParse, mssql_workload, kWholeWorkload, lz::DbVMssql)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentParse, mssql_batches, kMssqlBatches, lz::DbVMssql)
    ->Unit(benchmark::kMillisecond);
// MS Access over the workload's queries and its own statements.
BENCHMARK_CAPTURE(BM_ComponentParse, access_queries, kQueries, lz::DbVAccess)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentParse, access_own, kAccessScript, lz::DbVAccess)
    ->Unit(benchmark::kMillisecond);
// DB2 over the workload's queries, its own queries, and the whole workload
// with its INSERT and UPDATE statements.
BENCHMARK_CAPTURE(BM_ComponentParse, db2_queries, kQueries, lz::DbVDB2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentParse, db2_own, kDb2Script, lz::DbVDB2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentParse, db2_routines, kDb2Routines, lz::DbVDB2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentParse, db2_workload, kWholeWorkload, lz::DbVDB2)
    ->Unit(benchmark::kMillisecond);
// MySQL over the workload's queries, its own statements and its DDL.
BENCHMARK_CAPTURE(BM_ComponentParse, mysql_queries, kQueries, lz::DbVMysql)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentParse, mysql_own, kMysqlScript, lz::DbVMysql)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentParse, mysql_ddl, kMysqlDdl, lz::DbVMysql)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentParse, mysql_routines, kMysqlRoutines, lz::DbVMysql)
    ->Unit(benchmark::kMillisecond);

// Freeing a parsed script alone: the component with every statement, tree
// and token of one run is dropped. Beside it the parse that made it, timed
// the same way, so that the teardown's share of a parse reads off.
void BM_ComponentTeardown(benchmark::State& state, TScript Which) {
  const TScriptText& script = ScriptText(Which);
  double parseSeconds = 0;
  double freeSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto component = std::make_unique<lz::TZelkorSqlParser>(lz::DbVOracle);
    component->SqlText.SetText(script.Text);
    const auto start = std::chrono::steady_clock::now();
    const int32_t parsed = component->Parse();
    parseSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.ResumeTiming();
    if (parsed < 0) {
      state.SkipWithError("the workload could not be read, tokenized or split");
      break;
    }
    const auto freeStart = std::chrono::steady_clock::now();
    component.reset();
    freeSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - freeStart).count();
  }
  ReportRate(state, script.Text.size(), script.Name);
  state.counters["parse_ms"] =
      benchmark::Counter(parseSeconds * 1000, benchmark::Counter::kAvgIterations);
  if (parseSeconds > 0) state.counters["share_of_parse"] = freeSeconds / parseSeconds;
}
BENCHMARK_CAPTURE(BM_ComponentTeardown, queries, kQueries)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentTeardown, workload, kWholeWorkload)->Unit(benchmark::kMillisecond);

// Reading the script into the lexer's stream and tokenizing it.
void BM_ComponentTokenizeOnly(benchmark::State& state) {
  const std::u16string& text = Workload().Text;
  TStagedComponent component(lz::DbVOracle);
  component.SqlText.SetText(text);
  for (auto _ : state) {
    if (component.ReadInput() != 0) {
      state.SkipWithError("the workload could not be read");
      break;
    }
    component.Tokenize();
  }
  ReportRate(state, text.size());
  state.counters["tokens"] = static_cast<double>(component.GetSourceTokenList()->Count());
}
BENCHMARK(BM_ComponentTokenizeOnly)->Unit(benchmark::kMillisecond);

// Splitting the tokenized script into statements (the statements made).
void BM_ComponentSplitOnly(benchmark::State& state) {
  const std::u16string& text = Workload().Text;
  TStagedComponent component(lz::DbVOracle);
  component.SqlText.SetText(text);
  for (auto _ : state) {
    state.PauseTiming();
    // Reading frees the statements of the run before.
    const bool read = component.ReadInput() == 0;
    if (read) component.Tokenize();
    state.ResumeTiming();
    if (!read) {
      state.SkipWithError("the workload could not be read");
      break;
    }
    benchmark::DoNotOptimize(component.SplitSqlStatements());
  }
  ReportRate(state, text.size());
  state.counters["statements"] = static_cast<double>(component.GetSqlStatements()->GetCount());
}
BENCHMARK(BM_ComponentSplitOnly)->Unit(benchmark::kMillisecond);

}  // namespace component_parse_bench
