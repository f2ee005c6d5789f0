/*
 * Explores SQL scripts and compares what is found in three forms: the XML tree, the flat lists and
 * the report. A script goes through the parser, whose statement list the explorer walks in
 * Explore; Flatten follows, and the lists and the report are read after it. TreeOf turns the XML
 * into indented lines and Bars shows line breaks as bars, so that expected results stay short. The
 * last tests build statements and objects by hand instead of parsing. The explorer marks the
 * tokens it records, so it has to be destroyed before them.
 */
#include "process/lzexplorer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lzsqlparser.h"
#include "nodes/rawclauses.h"
#include "statementstructure/createdatabase.h"
#include "statementstructure/stmtlist.h"
#include "support/minitokenizer.h"
#include "support/xmlcheck.h"
#include "support/xmlread.h"

namespace lz {
namespace explorer_test {

using test::MiniScript;
using test::XmlElement;
using test::XmlReader;

// Expected results are written as plain char strings, so the explorer's wide text is brought to
// UTF-8 before it is compared.
std::string Utf8(WideStringView s) { return WideToUtf8(s); }

// The tree as the XML tells it, one object a line, indented by depth:
// "table t [2]" for an object with two occurrence tokens; the synthetic
// parents, which have no tokens element, without a count. Checks that each
// tokens element counts its tokens.
void DumpObject(const XmlElement& e, int depth, std::string& out) {
  std::string kind = Utf8(e.Name);
  // A dbobject takes its kind from the type attribute, so the element for a table named t gives
  // "table t"; a server, database or schema goes by its element name.
  if (kind == "dbobject") kind = Utf8(e.Attr(u"type"));
  // One space for each level: a server has none, a schema two, a table three and a field four.
  out += std::string(static_cast<size_t>(depth), ' ') + kind + " " + Utf8(e.Attr(u"name"));
  // The tokens element is dealt with before the newline, as its count belongs on the object's own
  // line; the objects below follow in a second pass.
  for (const auto& child : e.Children) {
    if (child->Name != u"tokens") continue;
    // The num attribute is checked against the tokens really there, and the dump shows the real
    // number, so a wrong attribute fails apart from the tree.
    EXPECT_EQ(Utf8(child->Attr(u"num")), std::to_string(child->Children.size()));
    out += " [" + std::to_string(child->Children.size()) + "]";
  }
  out += "\n";
  // Goes depth first in the order of the XML, so the expected trees also fix the order in which it
  // lists the objects.
  for (const auto& child : e.Children) {
    if (child->Name != u"tokens") DumpObject(*child, depth + 1, out);
  }
}

// Reads the explorer's XML back: well formed, one <dbobjectlist> around one
// <servers> whose count is right; answers the tree dump.
std::string TreeOf(const WideString& xml) {
  // Checked before reading, so that broken XML is reported with its own message and not just as a
  // different tree.
  EXPECT_EQ(test::XmlChecker::DocumentError(xml), "");
  std::unique_ptr<XmlElement> root = XmlReader::Read(xml);
  EXPECT_EQ(Utf8(root->Name), "dbobjectlist");
  // Answers a text that no expected tree holds, since the next line would index a child that is
  // not there.
  if (root->Children.size() != 1) return "no servers element";
  const XmlElement& servers = *root->Children[0];
  EXPECT_EQ(Utf8(servers.Name), "servers");
  EXPECT_EQ(Utf8(servers.Attr(u"num")), std::to_string(servers.Children.size()));
  std::string out;
  for (const auto& server : servers.Children) DumpObject(*server, 0, out);
  return out;
}

// A script (Oracle unless said) parsed by the component and explored; the
// explorer goes before the parser, whose tokens it marked.
struct OracleExplored {
  // Does the whole run in the order it needs: parse, give the explorer the statement list,
  // explore, flatten. The result of Parse is not looked at here; a test that cares asks the parser
  // for its messages.
  explicit OracleExplored(std::u16string_view script, TDbVendor vendor = DbVOracle)
      : parser(vendor) {
    parser.SqlText.SetText(script);
    parser.Parse();
    explorer = std::make_unique<TLzScriptExplorer>();
    explorer->SqlStatements = parser.GetSqlStatements();
    explorer->Explore();
    explorer->Flatten();
  }
  // Declared before the explorer because members are destroyed in reverse order; swapped, the
  // tokens would go while the explorer still refers to them.
  TZelkorSqlParser parser;
  std::unique_ptr<TLzScriptExplorer> explorer;
};

struct ScriptCase {
  // Becomes part of the test's name, so it has to be unique within one instantiation and made of
  // letters, digits and underscores.
  const char* name;
  std::u16string script;
  std::string tree;
  std::string tables;  // ObjectListText of the flat Tables, CR LF shown as "|"
  std::string report;
};

// Replaces pairs alone: a CR or LF standing by itself stays in the text and makes the comparison
// fail. The four lines of the report for one table t and its star come out as
// Tables:|t|Fields:|t.*|.
std::string Bars(WideStringView text) {
  std::string s = Utf8(text);
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // At the last character compare looks at the one that is left, so a text ending in CR is not
    // read past its end.
    if (s.compare(i, 2, "\r\n") == 0) {
      out += '|';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The parents the explorer makes up for names without a qualifier. No token stands for them, hence
// no count. Case trees that continue from here start their tables at three spaces. A script that
// names a schema writes its lines out, since a real schema carries a count.
const std::string kDefaults =
    "server defaultServer\n database defaultDatabase\n  schema defaultSchema\n";

// Holds no state; it lets the instantiations below run one test body over their own tables. Their
// prefixes keep the names apart, so two tables can each have a case called Script.
class ExplorerScripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ExplorerScripts, TreeFlatListsAndReport) {
  const ScriptCase& c = GetParam();
  OracleExplored run(c.script);
  // Comes first and is not fatal: a script that fails to parse shows its message, and the wrong
  // tree below it as well.
  EXPECT_EQ(Utf8(run.parser.GetErrorMessages()), "");
  EXPECT_EQ(TreeOf(run.explorer->Xml), c.tree);
  // The tree keeps the order in which tables were met, while FlatListsSorted shows the list
  // sorted: zeta, alpha in the one becomes alpha|zeta in the other.
  EXPECT_EQ(Bars(ObjectListText(run.explorer->Tables.get())), c.tables);
  EXPECT_EQ(Bars(run.explorer->GetReport()), c.report);
}

// A count in brackets is the number of tokens that name the object. In DefaultIsNoField emp has 4:
// one each in INSERT, UPDATE and MERGE INTO, and one as qualifier in emp.id. Names that differ in
// case are one object, shown as first written. An alias is not counted, so a.x adds to the field
// but not to t. The Tables and Fields headings stand in the report even with nothing below them,
// which gives the two bars in NoObjects.
INSTANTIATE_TEST_SUITE_P(
    Oracle, ExplorerScripts,
    ::testing::Values(
        // The star is filed under the table as its column.
        ScriptCase{"OneTable", u"select * from t", kDefaults + "   table t [1]\n    field * [1]\n",
                   "t", "Tables:|t|Fields:|t.*|"},
        ScriptCase{"FieldThroughAlias", u"select a.x from t a",
                   kDefaults + "   table t [1]\n    field x [1]\n", "t", "Tables:|t|Fields:|t.x|"},
        ScriptCase{"SameNameInTwoSchemas", u"select * from s1.t;\nselect * from s2.t",
                   "server defaultServer\n database defaultDatabase\n  schema s1 [1]\n"
                   "   table t [1]\n    field * [1]\n  schema s2 [1]\n   table t [1]\n"
                   "    field * [1]\n",
                   "s1.t|s2.t", "Tables:|s1.t|s2.t|Fields:|s1.t.*|s2.t.*|schema:|s1|s2|"},
        ScriptCase{
            "NamedThreeTimesNested",
            u"select * from t where exists (select 1 from t) and x in (select y from t)",
            kDefaults + "   table t [3]\n    field * [1]\n    field x [1]\n    field y [1]\n", "t",
            "Tables:|t|Fields:|t.*|t.x|t.y|"},
        // DEFAULT for a value is the keyword, no column.
        ScriptCase{"DefaultIsNoField",
                   u"insert into emp values (1, default);\n"
                   u"update emp set hiredate = DEFAULT;\n"
                   u"merge into emp using s on (emp.id = s.id) when matched then update set"
                   u" sal = default when not matched then insert (id) values (default)",
                   kDefaults + "   table emp [4]\n    field hiredate [1]\n    field id [2]\n"
                               "    field sal [1]\n   table s [2]\n    field id [1]\n",
                   "emp|s", "Tables:|emp|s|Fields:|emp.hiredate|emp.id|emp.sal|s.id|"},
        ScriptCase{"CaseOfNamesIgnored", u"select * from T;\nselect * from t",
                   kDefaults + "   table T [2]\n    field * [2]\n", "T", "Tables:|T|Fields:|T.*|"},
        ScriptCase{"FlatListsSorted", u"select b.y, b.x from zeta b, alpha",
                   kDefaults + "   table zeta [1]\n    field y [1]\n    field x [1]\n"
                               "   table alpha [1]\n",
                   "alpha|zeta", "Tables:|alpha|zeta|Fields:|zeta.x|zeta.y|"},
        ScriptCase{"NoTables", u"select 1 from dual where 1 = 0", kDefaults + "   table dual [1]\n",
                   "dual", "Tables:|dual|Fields:|"},
        ScriptCase{"NoObjects", u"commit", "", "", "Tables:||Fields:|"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// The value of a MySQL CAST and the values and sort keys of GROUP_CONCAT
// stand inside words of their own; their columns are the query's all the
// same.
TEST(Explorer, MySQLColumnsInsideCastAndGroupConcat) {
  OracleExplored run(u"select cast(a as char), group_concat(distinct b, 'x' order by c"
                     u" separator ';') from t",
                     DbVMysql);
  EXPECT_EQ(Utf8(run.parser.GetErrorMessages()), "");
  EXPECT_EQ(Bars(run.explorer->GetReport()), "Tables:|t|Fields:|t.a|t.b|t.c|Functions:|cast|group_concat|");
}

TEST(Explorer, EmptyTreeGivesServersElementAlone) {
  // No statement list is set at all, which counts as nothing to explore and not as a failure:
  // Explore answers 0.
  TLzScriptExplorer explorer;
  EXPECT_EQ(explorer.Explore(), 0);
  // Compared as raw text, because TreeOf would drop the line break inside the empty element.
  EXPECT_EQ(Utf8(explorer.Xml), "<dbobjectlist><servers num=\"0\">\r\n</servers></dbobjectlist>");
  explorer.Flatten();
  EXPECT_EQ(Utf8(explorer.GetReport()), "Tables:\r\n\r\nFields:\r\n");
}

TEST(Explorer, SyntheticParentsHaveNoTokensAndTablesTheirPositions) {
  OracleExplored run(u"select *\n  from t");
  const WideString& xml = run.explorer->Xml;
  std::unique_ptr<XmlElement> root = XmlReader::Read(xml);
  // Steps down through servers, server, database and schema to the table. Index 0 works at each
  // step because the made-up parents have no tokens element, which would otherwise be their first
  // child.
  const XmlElement& table = *root->Children[0]->Children[0]->Children[0]->Children[0]->Children[0];
  ASSERT_EQ(Utf8(table.Name), "dbobject");
  const XmlElement& token = *table.Children[0]->Children[0];
  EXPECT_EQ(Utf8(token.Attr(u"text")), "t");
  TSourceToken* t = run.explorer->Tables->GetObject(0)->NameToken;
  // x holds the line and y the column.
  EXPECT_EQ(Utf8(token.Attr(u"x")), std::to_string(t->LineNo));
  EXPECT_EQ(Utf8(token.Attr(u"y")), std::to_string(t->ColumnNo));
  EXPECT_EQ(t->TokenStatus, kTokenRecorded);
  // The made-up parents stand in the tree but not in the flat lists, or the report would name
  // servers and schemas that the script does not.
  for (TLzDBObjectList* flat :
       {run.explorer->Servers.get(), run.explorer->Databases.get(), run.explorer->Schemas.get(),
        run.explorer->Views.get(), run.explorer->Functions.get()}) {
    EXPECT_EQ(flat->GetCount(), 0);
  }
}

TEST(Explorer, ExploringAgainRecordsNoTokenTwice) {
  OracleExplored run(u"select t.a from t where t.b in (select c from t)");
  TLzScriptExplorer& explorer = *run.explorer;
  const std::string first = TreeOf(explorer.Xml);
  // The same explorer goes over tokens it has already marked. Both losing them and adding them to
  // the old objects would change the counts in the tree.
  explorer.Explore();
  explorer.Flatten();
  EXPECT_EQ(TreeOf(explorer.Xml), first);
  EXPECT_EQ(explorer.Tables->GetCount(), 1);
}

TEST(Explorer, AnotherExplorerOverTheSameScriptRecordsTheSame) {
  TZelkorSqlParser parser{DbVOracle};
  parser.SqlText.SetText(u"select t.a from t where t.b in (select c from t)");
  parser.Parse();
  std::string trees[2];
  for (std::string& tree : trees) {
    // Lives for one round, so the first explorer is destroyed before the second starts, with the
    // parser and its tokens staying. The second has to record tokens that the first had marked.
    TLzScriptExplorer explorer;
    explorer.SqlStatements = parser.GetSqlStatements();
    explorer.Explore();
    tree = TreeOf(explorer.Xml);
  }
  EXPECT_EQ(trees[1], trees[0]);
  // Two equal but empty trees would pass the comparison before this. The four are the t of each
  // FROM and the qualifiers in t.a and t.b.
  EXPECT_NE(trees[0].find("table t [4]"), std::string::npos) << trees[0];
}

// An Oracle script of queries and data changes through the component.
TEST(Explorer, OracleDataChangeScript) {
  // hr.emp is named in three statements, so schema and table have 3 each. The alias e in e.name
  // and e.id adds nothing to the table. The field name has 3: the column list, SET and the
  // argument of upper.
  OracleExplored run(
      u"insert into hr.emp (id, name) values (1, 'x');\n"
      u"update hr.emp e set e.name = 'y' where e.id = 1;\n"
      u"delete from dept where loc = 'z';\n"
      u"select upper(name) from hr.emp;\n");
  // hr comes first as it is met first; dept and the function have no schema and go under the
  // made-up one.
  EXPECT_EQ(TreeOf(run.explorer->Xml),
            "server defaultServer\n database defaultDatabase\n  schema hr [3]\n   table emp [3]\n"
            "    field id [2]\n    field name [3]\n  schema defaultSchema\n   table dept [1]\n"
            "    field loc [1]\n   function upper [1]\n");
  EXPECT_EQ(Bars(run.explorer->GetReport()),
            "Tables:|dept|hr.emp|Fields:|dept.loc|hr.emp.id|hr.emp.name|schema:|hr|"
            "Functions:|upper|");
}

// ---- DDL statements through the component ------------------------------------------------

// Oracle scripts of DDL beside queries and data changes. A DDL form joins
// the table with a row once the grammar takes it.
//
// Two rules of the analysis show here. The unqualified columns of the query
// of CREATE TABLE ... AS SELECT go under the table created: a column the
// query's own tables do not claim is decided by the statement around it.
// COMMENT ON TABLE and COLUMN analyse their name as a reference that no
// table model holds, so only its schema is recorded.
INSTANTIATE_TEST_SUITE_P(
    OracleDdl, ExplorerScripts,
    ::testing::Values(
        ScriptCase{"Script",
                   u"create table hr.dept (id number primary key, name varchar2(30));\n"
                   u"create table hr.emp (id number, dept_id number references hr.dept (id), "
                   u"boss number, constraint emp_boss_fk foreign key (boss) references emp_all (id));\n"
                   u"create table emp_copy as select id, dept_id from hr.emp where id > 10;\n"
                   u"comment on table hr.emp is 'people';\n"
                   u"comment on column hr.emp.boss is 'manager';\n"
                   u"insert into hr.emp (id, dept_id) select id, 1 from emp_copy;\n"
                   u"update hr.dept d set d.name = 'x' where d.id = 1;\n"
                   u"delete from emp_copy where dept_id is null;\n"
                   u"merge into hr.emp e using emp_copy c on (e.id = c.id) "
                   u"when matched then update set e.dept_id = c.dept_id;\n"
                   u"select d.name, count(e.id) from hr.dept d join hr.emp e on e.dept_id = d.id "
                   u"group by d.name;\n",
                   "server defaultServer\n database defaultDatabase\n  schema hr [11]\n"
                   "   table dept [4]\n    field id [4]\n    field name [4]\n"
                   "   table emp [5]\n    field id [6]\n    field dept_id [5]\n    field boss [1]\n"
                   "  schema defaultSchema\n   table emp_all [1]\n    field id [1]\n"
                   "   table emp_copy [4]\n    field id [2]\n    field dept_id [2]\n"
                   "   function count [1]\n",
                   "emp_all|emp_copy|hr.dept|hr.emp",
                   "Tables:|emp_all|emp_copy|hr.dept|hr.emp|Fields:|emp_all.id|emp_copy.dept_id|"
                   "emp_copy.id|hr.dept.id|hr.dept.name|hr.emp.boss|hr.emp.dept_id|hr.emp.id|"
                   "schema:|hr|Functions:|count|"},
        ScriptCase{"CreateTable", u"create table t (a number, b varchar2(10))",
                   kDefaults + "   table t [1]\n    field a [1]\n    field b [1]\n", "t",
                   "Tables:|t|Fields:|t.a|t.b|"},
        ScriptCase{"CreateTableInSchema", u"create table s.t (a number)",
                   "server defaultServer\n database defaultDatabase\n  schema s [1]\n"
                   "   table t [1]\n    field a [1]\n",
                   "s.t", "Tables:|s.t|Fields:|s.t.a|schema:|s|"},
        ScriptCase{"InlineReference", u"create table c (a number references p (k))",
                   kDefaults + "   table c [1]\n    field a [1]\n   table p [1]\n    field k [1]\n",
                   "c|p", "Tables:|c|p|Fields:|c.a|p.k|"},
        ScriptCase{"TableConstraintReference",
                   u"create table c (a number, constraint fk foreign key (a) references s.p (k) "
                   u"on delete cascade)",
                   "server defaultServer\n database defaultDatabase\n  schema s [1]\n"
                   "   table p [1]\n    field k [1]\n  schema defaultSchema\n   table c [1]\n"
                   "    field a [1]\n",
                   "c|s.p", "Tables:|c|s.p|Fields:|c.a|s.p.k|schema:|s|"},
        ScriptCase{"CreateTableAsSelect",
                   u"create table c (x, y) as select a, b from s.p where a > 1",
                   "server defaultServer\n database defaultDatabase\n  schema s [1]\n"
                   "   table p [1]\n    field a [2]\n    field b [1]\n  schema defaultSchema\n"
                   "   table c [1]\n    field x [1]\n    field y [1]\n",
                   "c|s.p", "Tables:|c|s.p|Fields:|c.x|c.y|s.p.a|s.p.b|schema:|s|"},
        ScriptCase{"GlobalTemporary",
                   u"create global temporary table tmp (a int) on commit preserve rows",
                   kDefaults + "   table tmp [1]\n    field a [1]\n", "tmp",
                   "Tables:|tmp|Fields:|tmp.a|"},
        ScriptCase{"CommentOnTable", u"comment on table s.t is 'x'",
                   "server defaultServer\n database defaultDatabase\n  schema s [1]\n", "",
                   "Tables:||Fields:|schema:|s|"},
        ScriptCase{"CommentOnColumn", u"comment on column s.t.a is 'x'",
                   "server defaultServer\n database defaultDatabase\n  schema s [1]\n", "",
                   "Tables:||Fields:|schema:|s|"},
        // The source of a MERGE written as a name is a table of the
        // statement: its alias qualifies its columns. The target's name
        // qualifies its own: three occurrences.
        ScriptCase{"MergeSourceName",
                   u"merge into t using s x on (t.id = x.id) when matched then update set t.a = x.a",
                   kDefaults + "   table t [3]\n    field id [1]\n    field a [1]\n"
                               "   table s [1]\n    field id [1]\n    field a [1]\n",
                   "s|t", "Tables:|s|t|Fields:|s.a|s.id|t.a|t.id|"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// The other Oracle DDL statements. What each records follows from which of
// its names its analysis resolves:
// - CREATE VIEW resolves its name as a view and explores its query; a
//   materialized view explores only its query, its name stays unrecorded.
// - CREATE INDEX resolves its name as an index and its table as the table
//   its columns, plain or in an index expression, belong to.
// - CREATE SEQUENCE and CREATE SYNONYM type their name and record nothing; a
//   sequence is recorded where a query takes its values. DROP INDEX, DROP
//   VIEW and a materialized view log keep their names as text.
// - DROP TABLE and ALTER TABLE record their table. The columns an ALTER
//   TABLE adds, changes, drops, renames or names in a constraint are its
//   table's; the table of a REFERENCES clause and its columns are recorded
//   as in CREATE TABLE.
INSTANTIATE_TEST_SUITE_P(
    OracleOtherDdl, ExplorerScripts,
    ::testing::Values(
        ScriptCase{"CreateIndex",
                   u"create unique index hr.emp_ix on hr.emp (last_name desc, upper(first_name))",
                   "server defaultServer\n database defaultDatabase\n  schema hr [2]\n"
                   "   table emp [1]\n    field last_name [1]\n    field first_name [1]\n"
                   "   index emp_ix [1]\n  schema defaultSchema\n   function upper [1]\n",
                   "hr.emp",
                   "Tables:|hr.emp|Fields:|hr.emp.first_name|hr.emp.last_name|schema:|hr|"
                   "Functions:|upper|index:|hr.emp_ix|"},
        ScriptCase{"CreateView",
                   u"create or replace force view hr.emp_v2 (a, b) as select e.id, d.name "
                   u"from hr.emp e join dept d on e.dept_id = d.id with check option constraint emp_ck",
                   "server defaultServer\n database defaultDatabase\n  schema hr [2]\n"
                   "   view emp_v2 [1]\n   table emp [1]\n    field dept_id [1]\n    field id [1]\n"
                   "  schema defaultSchema\n   table dept [1]\n    field id [1]\n"
                   "    field name [1]\n",
                   "dept|hr.emp",
                   "Tables:|dept|hr.emp|Fields:|dept.id|dept.name|hr.emp.dept_id|hr.emp.id|"
                   "schema:|hr|view:|hr.emp_v2|"},
        // The name of the WITH item is a table of the query: defined once,
        // referenced once.
        ScriptCase{"CreateViewOverWithClause",
                   u"create noforce view emp_v3 (id primary key rely disable novalidate, name) as "
                   u"with q as (select id, name from emp) select id, name from q with read only",
                   kDefaults + "   view emp_v3 [1]\n   table q [2]\n    field id [1]\n"
                               "    field name [1]\n   table emp [1]\n    field id [1]\n"
                               "    field name [1]\n",
                   "emp|q", "Tables:|emp|q|Fields:|emp.id|emp.name|q.id|q.name|view:|emp_v3|"},
        ScriptCase{"CreateViewOverUnion",
                   u"create view v1 as select a from t union all select a from t2",
                   kDefaults + "   view v1 [1]\n   table t [1]\n    field a [1]\n"
                               "   table t2 [1]\n    field a [1]\n",
                   "t|t2", "Tables:|t|t2|Fields:|t.a|t2.a|view:|v1|"},
        ScriptCase{"MaterializedView",
                   u"create materialized view mv_sales refresh fast on commit as "
                   u"select region, sum(amount) total from sales group by region",
                   kDefaults + "   function sum [1]\n   table sales [1]\n    field region [2]\n"
                               "    field amount [1]\n",
                   "sales", "Tables:|sales|Fields:|sales.amount|sales.region|Functions:|sum|"},
        ScriptCase{"SequenceRecordedWhereUsed",
                   u"create sequence hr.seq_b start with 1 increment by 2;\n"
                   u"select hr.seq_b.nextval, seq_a.currval from dual",
                   "server defaultServer\n database defaultDatabase\n  schema hr [1]\n"
                   "   sequence seq_b [1]\n  schema defaultSchema\n   table dual [1]\n"
                   "   sequence seq_a [1]\n",
                   "dual", "Tables:|dual|Fields:|schema:|hr|Sequences:|seq_a|hr.seq_b|"},
        ScriptCase{"NamesKeptAsText",
                   u"create materialized view log on sales with primary key, rowid (region, amount) "
                   u"including new values;\n"
                   u"create sequence seq_a;\n"
                   u"create or replace public synonym emp_s for hr.emp;\n"
                   u"create synonym emp_s2 for emp@remote;\n"
                   u"drop index emp_ix force;\n"
                   u"drop view hr.emp_v cascade constraints;\n"
                   u"drop sequence seq_a",
                   "", "", "Tables:||Fields:|"},
        ScriptCase{"DropTable",
                   u"drop table t cascade constraints purge;\ndrop table hr.t;\ndrop table t",
                   "server defaultServer\n database defaultDatabase\n  schema defaultSchema\n"
                   "   table t [2]\n  schema hr [1]\n   table t [1]\n",
                   "t|hr.t", "Tables:|t|hr.t|Fields:|schema:|hr|"},
        ScriptCase{"AlterTableColumns",
                   u"alter table hr.t add d number default 0 modify e varchar2(20) "
                   u"modify (f int, g date);\n"
                   u"alter table hr.t drop (a, b) cascade constraints;\n"
                   u"alter table hr.t rename column a to b;\n"
                   u"alter table hr.t set unused (c);\n"
                   u"alter table hr.t add constraint pk primary key (a) disable;\n"
                   u"alter table hr.t rename to t2",
                   "server defaultServer\n database defaultDatabase\n  schema hr [6]\n"
                   "   table t [6]\n    field d [1]\n    field e [1]\n    field f [1]\n"
                   "    field g [1]\n    field a [3]\n    field b [2]\n    field c [1]\n",
                   "hr.t", "Tables:|hr.t|Fields:|hr.t.a|hr.t.b|hr.t.c|hr.t.d|hr.t.e|hr.t.f|hr.t.g|"
                   "schema:|hr|"},
        ScriptCase{"AlterTableForeignKey",
                   u"alter table hr.t add constraint fk foreign key (a, b) references hr.p (x, y) "
                   u"on delete cascade",
                   "server defaultServer\n database defaultDatabase\n  schema hr [2]\n"
                   "   table t [1]\n    field a [1]\n    field b [1]\n   table p [1]\n"
                   "    field x [1]\n    field y [1]\n",
                   "hr.p|hr.t", "Tables:|hr.p|hr.t|Fields:|hr.p.x|hr.p.y|hr.t.a|hr.t.b|schema:|hr|"},
        ScriptCase{"AlterTableInlineReference",
                   u"alter table t add (c int references p (k), constraint t_uq unique (c))",
                   kDefaults + "   table t [1]\n    field c [2]\n   table p [1]\n    field k [1]\n",
                   "p|t", "Tables:|p|t|Fields:|p.k|t.c|"},
        // One script: each object once, with every occurrence the
        // statements record.
        ScriptCase{"Script",
                   u"create index ix1 on t (a);\ncreate view v2 as select * from t;\n"
                   u"drop index ix1;\ndrop view v2;\ndrop table t;\ncreate sequence s1;\n"
                   u"select s1.nextval from dual",
                   kDefaults + "   table t [3]\n    field a [1]\n    field * [1]\n"
                               "   index ix1 [1]\n   view v2 [1]\n   table dual [1]\n"
                               "   sequence s1 [1]\n",
                   "dual|t", "Tables:|dual|t|Fields:|t.*|t.a|index:|ix1|view:|v2|Sequences:|s1|"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// PL/SQL units: the SQL statements inside them name the tables and columns;
// the unit's parameters, variables and exceptions and Oracle's
// pseudo-columns are none of them.
INSTANTIATE_TEST_SUITE_P(
    OraclePlsql, ExplorerScripts,
    ::testing::Values(
        ScriptCase{"ParametersAndVariables",
                   u"CREATE OR REPLACE PROCEDURE raise_sal (p_emp_id IN NUMBER) IS\n"
                   u"  v_sal NUMBER;\n"
                   u"BEGIN\n"
                   u"  SELECT sal INTO v_sal FROM emp WHERE empno = p_emp_id;\n"
                   u"  UPDATE emp SET sal = v_sal * 2, hiredate = SYSDATE WHERE empno = p_emp_id;\n"
                   u"EXCEPTION\n"
                   u"  WHEN NO_DATA_FOUND THEN\n"
                   u"    INSERT INTO log_t (msg) VALUES (SQLERRM);\n"
                   u"    RAISE NO_DATA_FOUND;\n"
                   u"END;\n/\n",
                   kDefaults + "   function raise_sal [1]\n   table emp [2]\n    field sal [2]\n"
                               "    field empno [2]\n    field hiredate [1]\n"
                               "   table log_t [1]\n    field msg [1]\n",
                   "emp|log_t",
                   "Tables:|emp|log_t|Fields:|emp.empno|emp.hiredate|emp.sal|log_t.msg|"
                   "Functions:|raise_sal|"},
        ScriptCase{"PseudoColumnsAndLoopRecords",
                   u"BEGIN\n"
                   u"  FOR r IN (SELECT e.ename, e.level_code FROM emp e WHERE hiredate < SYSDATE "
                   u"AND ROWNUM < 10 CONNECT BY PRIOR empno = mgr AND LEVEL < 3) LOOP\n"
                   u"    INSERT INTO log_t (name, lvl) VALUES (r.ename, r.level_code);\n"
                   u"  END LOOP;\n"
                   u"END;\n/\n",
                   kDefaults + "   table log_t [1]\n    field name [1]\n    field lvl [1]\n"
                               "   table emp [1]\n    field ename [1]\n    field level_code [1]\n"
                               "    field hiredate [1]\n    field empno [1]\n    field mgr [1]\n",
                   "emp|log_t",
                   "Tables:|emp|log_t|Fields:|emp.empno|emp.ename|emp.hiredate|emp.level_code|"
                   "emp.mgr|log_t.lvl|log_t.name|"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// A statement parsed again from new text reports only what the new text
// names: nothing of its earlier analysis is left on its lists.
TEST(Explorer, StatementParsedAgainReportsOnlyItsNewObjects) {
  TZelkorSqlParser parser{DbVOracle};
  // The first text names schemas, a function, a column and tables, so a remainder in the
  // statement's lists would show as extra objects.
  parser.SqlText.SetText(u"select s1.f(a) from s1.t, v.x");
  parser.Parse();
  TCustomSqlStatement* statement = parser.GetSqlStatements()->GetStatement(0);
  statement->SetSqlText(u"select b from u");
  ASSERT_EQ(statement->Parse(), 0);
  TLzScriptExplorer explorer;
  explorer.SqlStatements = parser.GetSqlStatements();
  explorer.Explore();
  explorer.Flatten();
  // No trace of s1, f, a or v: the whole tree comes from the second text.
  EXPECT_EQ(TreeOf(explorer.Xml), kDefaults + "   table u [1]\n    field b [1]\n");
  EXPECT_EQ(Bars(explorer.GetReport()), "Tables:|u|Fields:|u.b|");
}

// DDL statements whose query is a child statement: the query of the first
// text goes with the re-parse, the explorer meets only the new one.
TEST(Explorer, DdlStatementParsedAgainReportsOnlyItsNewObjects) {
  // The expected results belong to the second text; the first is there to leave something behind.
  struct Case {
    std::u16string first, second;
    std::string tree, report;
  };
  // Each first text has names the second lacks: the table t in the view's query, the schema and
  // function of the materialized view, the table p behind the foreign key.
  const Case cases[] = {
      {u"create view v as select a from t", u"create view w as select b from u",
       kDefaults + "   view w [1]\n   table u [1]\n    field b [1]\n",
       "Tables:|u|Fields:|u.b|view:|w|"},
      {u"create materialized view mv as select a, count(*) from s1.t group by a",
       u"create materialized view mv as select b from u",
       kDefaults + "   table u [1]\n    field b [1]\n", "Tables:|u|Fields:|u.b|"},
      {u"alter table t add constraint fk foreign key (a) references p (k)",
       u"alter table u drop column c", kDefaults + "   table u [1]\n    field c [1]\n",
       "Tables:|u|Fields:|u.c|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.second));
    TZelkorSqlParser parser{DbVOracle};
    parser.SqlText.SetText(c.first);
    parser.Parse();
    TCustomSqlStatement* statement = parser.GetSqlStatements()->GetStatement(0);
    statement->SetSqlText(c.second);
    ASSERT_EQ(statement->Parse(), 0);
    TLzScriptExplorer explorer;
    explorer.SqlStatements = parser.GetSqlStatements();
    explorer.Explore();
    explorer.Flatten();
    // The tree would keep the old query's table beside the new one if the child statement outlived
    // the second parse.
    EXPECT_EQ(TreeOf(explorer.Xml), c.tree);
    EXPECT_EQ(Bars(explorer.GetReport()), c.report);
  }
}

// ---- hand-built SQL Server statements ------------------------------------------------------

// Statements over a mini-tokenized script: USE statements and statements
// that name tables, as the analysis leaves them.
class HandBuilt {
 public:
  // The script is tokenized but not parsed; the tests pick tokens out of it and set their kinds,
  // so what the explorer meets is under their control.
  explicit HandBuilt(std::u16string_view text) : script(text), statements(true) {}
  // The explorer goes first, while the statements it points to and the tokens they name still
  // exist.
  ~HandBuilt() { explorer.reset(); }

  // n counts the places where the text occurs, from 0, so T(u"t", 1) is the second t. Brackets and
  // quotes are part of a token's text and have to be given.
  TSourceToken* T(std::u16string_view text, int n = 0) { return script[script.Find(text, n)]; }
  // Order matters: a USE decides the database for the statements added after it.
  void Use(TSourceToken* database) {
    auto* use = new TCustomSqlStatement(DbVMssql);
    use->SqlStatementType = sstMssqlUse;
    database->DbObjType = dotDatabase;
    use->GetDatabaseTokens()->Add(database);
    statements.Add(use);
  }
  // Adds a SELECT that knows only its tables. A column is attached through the sub-tokens of its
  // table's token, as the test of reserved characters does.
  TCustomSqlStatement* Tables(std::initializer_list<TSourceToken*> tables) {
    auto* select = new TCustomSqlStatement(DbVMssql);
    select->SqlStatementType = sstSelect;
    for (TSourceToken* t : tables) {
      t->DbObjType = dotTable;
      select->GetTableTokens()->Add(t);
    }
    statements.Add(select);
    return select;
  }
  // To be called once the statements are added. The reference it answers is to an explorer the
  // object keeps, and a further call replaces it.
  TLzScriptExplorer& Explore() {
    explorer = std::make_unique<TLzScriptExplorer>();
    explorer->SqlStatements = &statements;
    explorer->Explore();
    explorer->Flatten();
    return *explorer;
  }

  // Destroyed last, after the statements and the explorer, because both refer to its tokens.
  MiniScript script;
  TLzStatementList statements;
  std::unique_ptr<TLzScriptExplorer> explorer;
};

TEST(ExplorerUse, UnqualifiedTableGoesUnderTheDatabaseInUse) {
  HandBuilt h(u"use db1 select * from t");
  h.Use(h.T(u"db1"));
  h.Tables({h.T(u"t")});
  TLzScriptExplorer& e = h.Explore();
  // The database has a count as a token names it, and it takes the place of the default one; the
  // schema is still made up.
  EXPECT_EQ(TreeOf(e.Xml),
            "server defaultServer\n database db1 [1]\n  schema defaultSchema\n   table t [1]\n");
  // The flat name stays t: the database comes from USE, not from a qualifier written before the
  // table.
  EXPECT_EQ(Bars(e.GetReport()), "Tables:|t|Fields:|database:|db1|");
}

TEST(ExplorerXml, WrittenAsTheDocumentReadersExpect) {
  HandBuilt h(u"use db1 select * from t");
  h.Use(h.T(u"db1"));
  h.Tables({h.T(u"t")});
  // Compared to the letter, line breaks included, where TreeOf would read over them. Positions
  // count from 1: db1 starts at column 5 of the script, and t is at column 23. The table, which
  // has no fields, still has a blank line after its tokens.
  EXPECT_EQ(Utf8(h.Explore().Xml),
            "<dbobjectlist><servers num=\"1\">\r\n<server name=\"defaultServer\">\r\n"
            "<database name=\"db1\">\r\n<tokens num=\"1\">\r\n<token text=\"db1\" x=\"1\" "
            "y=\"5\"/>\r\n</tokens>\r\n<schema name=\"defaultSchema\">\r\n"
            "<dbobject name=\"t\" type=\"table\">\r\n<tokens num=\"1\">\r\n"
            "<token text=\"t\" x=\"1\" y=\"23\"/>\r\n</tokens>\r\n\r\n</dbobject>\r\n"
            "</schema>\r\n</database>\r\n</server>\r\n</servers></dbobjectlist>");
}

TEST(ExplorerUse, SameTableInTwoDatabasesIsOneFlatEntry) {
  HandBuilt h(u"use a select * from t use b select * from t");
  // The four calls follow the script, so that each t is added while its own database is in use.
  h.Use(h.T(u"a"));
  h.Tables({h.T(u"t", 0)});
  h.Use(h.T(u"b"));
  h.Tables({h.T(u"t", 1)});
  TLzScriptExplorer& e = h.Explore();
  // t is written alike both times but belongs to two databases, so the tree holds it twice, with
  // one token each.
  EXPECT_EQ(TreeOf(e.Xml),
            "server defaultServer\n database a [1]\n  schema defaultSchema\n   table t [1]\n"
            " database b [1]\n  schema defaultSchema\n   table t [1]\n");
  // Without a database in the flat name the two are the same t, and one entry is left.
  EXPECT_EQ(Bars(ObjectListText(e.Tables.get())), "t");
  EXPECT_EQ(Bars(ObjectListText(e.Databases.get())), "a|b");
  // The duplicate leaves the flat list, not the tree.
  EXPECT_EQ(Utf8(e.Xml).find("dbobject name=\"t\"", Utf8(e.Xml).find("database name=\"b\"")) !=
                std::string::npos,
            true);
}

TEST(ExplorerUse, CreatedDatabaseIsListed) {
  HandBuilt h(u"create database db1");
  // Builds by hand the parse tree for the script, with just the name of the database filled in.
  auto* root = new TLz_CreateDatabaseStmt(nullptr);
  root->NameToken = h.T(u"db1");
  auto* create = new TCreateDatabaseSqlStatement(DbVMysql);
  create->ParseTreeRoot = root;
  // Runs before the statement is explored, because it is what carries the name from the parse tree
  // to the statement. Fatal, as there would be nothing to list after a failure.
  ASSERT_EQ(create->Analyze(nullptr), 0);
  h.statements.Add(create);
  TLzScriptExplorer& e = h.Explore();
  EXPECT_EQ(TreeOf(e.Xml), "server defaultServer\n database db1 [1]\n");
  EXPECT_EQ(Bars(e.GetReport()), "Tables:||Fields:|database:|db1|");
  delete root;
}

// Names holding the characters XML reserves come back as they were written.
TEST(ExplorerXml, ReservedCharactersInNamesAreEscaped) {
  // Each of the five reserved characters stands in a name: ' and " in the database, &, < and > in
  // the tables.
  HandBuilt h(u"use [d'b\"] select * from [a&b], \"x<y\", [it>s] where c = 1");
  h.Use(h.T(u"[d'b\"]"));
  TSourceToken* field = h.T(u"c");
  field->DbObjType = dotField;
  TSourceToken* odd = h.T(u"[a&b]");
  // Hangs the column on the token of [a&b], which puts it under that table in the tree.
  odd->GetSubTokens()->Add(field);
  h.Tables({odd, h.T(u"\"x<y\""), h.T(u"[it>s]")});
  TLzScriptExplorer& e = h.Explore();
  // The XML is read back and not searched as text, so the test passes with either way of writing
  // an escape, as long as the reader gets the name back.
  std::unique_ptr<XmlElement> root = XmlReader::Read(e.Xml);
  // Servers, server, database. This database has a token, so its first child is the tokens element
  // and the schema comes second.
  const XmlElement& database = *root->Children[0]->Children[0]->Children[0];
  EXPECT_EQ(Utf8(database.Attr(u"name")), "[d'b\"]");
  EXPECT_EQ(Utf8(database.Children[0]->Children[0]->Attr(u"text")), "[d'b\"]");
  const XmlElement& schema = *database.Children[1];
  ASSERT_EQ(schema.Children.size(), 3u);
  std::vector<std::string> names, texts;
  for (const auto& object : schema.Children) {
    names.push_back(Utf8(object->Attr(u"name")));
    texts.push_back(Utf8(object->Children[0]->Children[0]->Attr(u"text")));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"[a&b]", "\"x<y\"", "[it>s]"}));
  EXPECT_EQ(texts, names);
  // The field follows the tokens element of its table, hence index 1.
  EXPECT_EQ(Utf8(schema.Children[0]->Children[1]->Attr(u"name")), "c");
}

// ---- lists and objects -----------------------------------------------------------------

TEST(DBObjectList, FindObjectByKindAndName) {
  // Three spellings of one name: different case, and brackets that a plain comparison takes as
  // part of the name.
  MiniScript script(u"Orders  [Orders] orders \"Lines\"");
  TLzScriptExplorer explorer;
  TLzDBObjectList list(false);
  // Past a handful of objects the lookup goes by key: both ways must agree.
  for (int filler : {0, 12}) {
    list.Clear();
    for (int i = 0; i < filler; ++i) {
      auto* other = new TLzDBObject(&explorer);
      other->ObjectKind = dotTable;
      other->NameText = u"filler" + WideString(1, static_cast<char16_t>(u'a' + i));
      list.Add(other);
    }
    // The view goes in first under the same name, so a lookup that forgot the kind would find it
    // in place of the table.
    auto* view = new TLzDBObject(&explorer);
    view->ObjectKind = dotView;
    view->NameToken = script[script.Find(u"orders")];
    list.Add(view);
    auto* table = new TLzDBObject(&explorer);
    table->ObjectKind = dotTable;
    table->NameToken = script[script.Find(u"Orders")];
    list.Add(table);
    SCOPED_TRACE(filler);
    // Spaces around the name and its case are ignored.
    EXPECT_EQ(list.FindObject(u" ORDERS ", dotTable, false), table);
    EXPECT_EQ(list.FindObject(u"orders", dotView, false), view);
    // The last argument decides about brackets: with false they are part of the name and nothing
    // matches, with true [Orders] finds Orders.
    EXPECT_EQ(list.FindObject(u"[Orders]", dotTable, false), nullptr);
    EXPECT_EQ(list.FindObject(u"[Orders]", dotTable, true), table);
    EXPECT_EQ(list.FindObject(u"orders", dotIndex, false), nullptr);
    // Takes out the table, the last one added. The lookup by key must forget it too, and the view
    // of the same name must not step in.
    list.Delete(list.GetCount() - 1);
    EXPECT_EQ(list.FindObject(u"orders", dotTable, false), nullptr);
  }
}

TEST(DBObject, QualifiedNameFollowsTheQualifierChain) {
  MiniScript script(u"srv.db.s.t");
  TSourceToken* t = script[script.Find(u"t")];
  // Each token points to the one written before it; the name is put together from the far end of
  // this chain, srv first.
  t->MutableLinks().QualifierToken = script[script.Find(u"s")];
  script[script.Find(u"s")]->MutableLinks().QualifierToken = script[script.Find(u"db")];
  script[script.Find(u"db")]->MutableLinks().QualifierToken = script[script.Find(u"srv")];
  TLzDBObject named;
  named.NameToken = t;
  EXPECT_EQ(Utf8(named.GetQualifiedName()), "srv.db.s.t");
  TLzDBObject unnamed;
  unnamed.NameText = u"n";
  // Without a token the name comes from NameText, and an empty qualifier leaves out the dot as
  // well.
  EXPECT_EQ(Utf8(unnamed.GetQualifiedName()), "n");
  unnamed.QualifierText = u"q";
  EXPECT_EQ(Utf8(unnamed.GetQualifiedName()), "q.n");
}

}  // namespace explorer_test
}  // namespace lz
