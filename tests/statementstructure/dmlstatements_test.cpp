// INSERT, UPDATE, DELETE and MERGE over hand-built raw trees: the parts a
// grammar would give them (tables, items, conditions, queries) are taken from
// parsed Oracle queries, the statement words from a small script of their own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/lzformat.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/nametree.h"
#include "support/rawtree.h"
#include "support/xmlcheck.h"

namespace lz {
namespace dmlstatements_test {

using test::XmlChecker;

// Failure messages go to gtest streams as narrow strings, so the wide texts are converted to UTF-8
// before they are printed.
std::string U8(WideStringView s) { return WideToUtf8(s); }

// A plain substring test, so a case can pin one telling element of the XML instead of the whole
// document. An empty part would be found in any text, so a case must name a real one.
bool Has(WideStringView text, WideStringView part) {
  return text.find(part) != WideStringView::npos;
}

// The words of the statements; a test takes the n-th one of a text.
constexpr char16_t kWords[] =
    u"insert into ( ) values ( ) default values set\r\n"
    u"update /*+ index(t) */ set where current of\r\n"
    u"delete from from using\r\n"
    u"merge into using on when matched then update set delete "
    u"when not matched then insert ( ) values ( )\r\n"
    u"insert /*+ append */ into delete --+ rule\r\n from";

// A part whose text comes out empty, as a part that cannot be rebuilt.
class Unwritten : public test::Phrase {
 public:
  // With no text of its own, this node makes a rebuild come out empty, while its Tokens can still
  // hold source words. The test of parts that cannot be rebuilt relies on that pair: nothing to
  // write, but something to fall back on.
  explicit Unwritten(TLzComponent* AOwner = nullptr) : test::Phrase(AOwner) { NodeKind = nkNone; }
  WideString GetAsText() override { return {}; }
};

// Raw trees are put together from two sources: words supplies the keywords and parentheses, and
// small Oracle queries supply the tables, conditions and lists. Statement objects are locals of
// the test bodies, so they are destroyed before the fixture's members, whose nodes they point to.
class DmlTest : public ::testing::Test {
 public:
  // The format options are reached through a global accessor and shape the rebuilt texts, so each
  // test starts from the defaults and puts them back afterwards. The exact texts compared below
  // depend on this.
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override {
    FmtOpt()->SetDefaults();
    // One MERGE case installs a dialect hook that throws. Assigning a fresh hook table here keeps
    // it from reaching the tests that run later in the same process.
    DmlDialectHooks() = TLzDmlDialectHooks{};
  }

  // The raw node of a parsed Oracle query; it lives as long as the test.
  TLz_SelectStmt* Query(WideStringView sql) {
    auto c = std::make_unique<TZelkorSqlParser>(DbVOracle);
    c->SqlText.SetText(sql);
    c->Parse();
    auto* s = dynamic_cast<TSelectSqlStatement*>(c->GetSqlStatements()->GetStatement(0));
    // A donor text that gives no SELECT ends the test at once with an exception. Returning null
    // instead would only crash later, in the helpers that read FromList or WhereCondition straight
    // from the result.
    if (s == nullptr || s->RawSelect() == nullptr) throw std::runtime_error("donor query failed");
    // Moving the unique_ptr does not move the parser itself, so s and the raw nodes below it stay
    // valid. Dropping the parser here would leave the caller with a dangling node.
    donors.push_back(std::move(c));
    return s->RawSelect();
  }
  // The first table of a query's FROM list.
  TLz_TableRef* Table(WideStringView name) {
    // The name is pasted into a query and parsed, so it must be something the Oracle grammar
    // accepts after FROM. The other vendors' cases use these Oracle nodes too.
    WideString sql = u"select 1 from ";
    sql += name;
    return NodeCast<TLz_TableRef>(Query(sql)->FromList->GetItem(0));
  }
  // The condition of "select 1 from dual where <text>".
  TLz_Node* Condition(WideStringView text) {
    WideString sql = u"select 1 from dual where ";
    sql += text;
    return Query(sql)->WhereCondition;
  }
  // The select list of "select <items> from dual" (TLz_ResTarget items).
  TLz_List* Items(WideStringView items) {
    WideString sql = u"select ";
    sql += items;
    sql += u" from dual";
    return Query(sql)->SelectList;
  }
  // The index counts from 0 among equal words of kWords. In the DELETE line "delete from from
  // using", W(u"from") is the first FROM and W(u"from", 1) the second; the FROM after the "--+
  // rule" hint is number 2. Inserting a word into kWords shifts the numbers of the equal words
  // behind it, and the tests that use them.
  TSourceToken* W(std::u16string_view text, int n = 0) { return words.T(text, n); }
  template <class N>
  N* Raw() {
    return words.Make<N>();
  }
  // A node whose keyword tokens are the given words.
  template <class N>
  N* WithKeywords(std::initializer_list<TSourceToken*> keywords) {
    // The keywords are added in the order given, which the callers keep equal to the written order
    // of the clause, such as WHERE, CURRENT, OF.
    N* n = Raw<N>();
    for (TSourceToken* t : keywords) n->GetKeywordTokens()->Add(t);
    return n;
  }
  // The items are added as they are, without separators. A caller whose list needs a comma token
  // has to set it on the item, as the column list case of the INSERT test does.
  TLz_List* ListOf(std::initializer_list<TLz_Node*> items) {
    TLz_List* list = Raw<TLz_List>();
    for (TLz_Node* i : items) list->Add(i);
    return list;
  }

  // Members are destroyed in reverse order of declaration, so the tree of words goes first and the
  // donor parsers last. Nodes made by words refer to nodes of the donors, not the other way round.
  std::vector<std::unique_ptr<TZelkorSqlParser>> donors;
  test::RawTree words{kWords};
};

// Analyse and answer the rebuilt text and the XML, which must be well formed.
template <class S>
std::pair<WideString, WideString> TextAndXml(S& s, TLz_Node* root) {
  // The root has to be set before Analyze, which fills the model that both the XML and the text
  // are taken from. The checks here are EXPECTs, so a failed analysis still lets the caller
  // compare and print both results.
  s.ParseTreeRoot = root;
  EXPECT_EQ(s.Analyze(nullptr), 0);
  EXPECT_TRUE(s.Parsed);
  const WideString xml = s.GetAsXml();
  EXPECT_EQ(XmlChecker::DocumentError(xml), "") << U8(xml);
  return {s.GetText(), xml};
}

// Each case builds its raw node through a lambda that receives the fixture. The rebuilt text is
// compared as a whole, the XML only by a fragment that shows which value form was chosen:
// singlevalues, multivalues, a query, or DEFAULT VALUES.
TEST_F(DmlTest, InsertTextAndXml) {
  const struct {
    const char* name;
    TDbVendor vendor;
    std::function<TLz_InsertStmt*(DmlTest&)> make;
    const char16_t* text;
    const char16_t* xml;  // a part of the XML
  } cases[] = {
      {"single row with INTO", DbVOracle,
       [](DmlTest& t) {
         auto* r = t.WithKeywords<TLz_InsertStmt>({t.W(u"insert"), t.W(u"into")});
         r->TargetTable = t.Table(u"t");
         // The select list of "select 1, 2 from dual" serves as the value list, so its items are
         // TLz_ResTarget nodes that wrap the expressions.
         r->ValuesList = t.Items(u"1, 2");
         return r;
       },
       u"insert into t values (1,2)", u"<insertstmt withinto=\"true\">"},
      {"no INTO, no rows read", DbVMssql,
       [](DmlTest& t) {
         auto* r = t.WithKeywords<TLz_InsertStmt>({t.W(u"insert")});
         // The flag is cleared as well as the word left out. The other cases leave the flag alone
         // and are written with INTO. With no value list set either, the text ends in an empty
         // "values( )".
         r->IntoFlag = false;
         r->TargetTable = t.Table(u"t");
         return r;
       },
       u"insert t values( )", u"<insertstmt withinto=\"false\">"},
      {"column list", DbVOracle,
       [](DmlTest& t) {
         auto* r = t.WithKeywords<TLz_InsertStmt>({t.W(u"insert"), t.W(u"into")});
         r->TargetTable = t.Table(u"t");
         // The parentheses of the column list hang on the target table, not on the INSERT node,
         // and so does the list itself.
         r->TargetTable->Rare().ColumnLeftParen = t.W(u"(");
         r->TargetTable->Rare().ColumnRightParen = t.W(u")");
         TLz_List* items = t.Items(u"a, b");
         // A column list holds the bare expressions, so a and b are taken out of the TLz_ResTarget
         // items that wrap them in a select list.
         TLz_Node* a = NodeCast<TLz_ResTarget>(items->GetItem(0))->Value;
         TLz_Node* b = NodeCast<TLz_ResTarget>(items->GetItem(1))->Value;
         // In "a, b" the comma is stored on the second select item, not on the expression inside
         // it. Unwrapping b would lose the comma, so it is handed over before the new list is
         // made.
         b->SetSeparatorToken(AsNode(items->GetItem(1))->SeparatorToken());
         r->TargetTable->ColumnList = t.ListOf({a, b});
         r->ValuesList = t.Items(u"1, 2");
         return r;
       },
       u"insert into t(a,b) values (1,2)", u"<singlevalues>"},
      {"query", DbVOracle,
       [](DmlTest& t) {
         auto* r = t.WithKeywords<TLz_InsertStmt>({t.W(u"insert"), t.W(u"into")});
         r->TargetTable = t.Table(u"t");
         // The query is analysed as a statement of its own and written in SELECT layout, which is
         // why the expected text switches to "Select a" and a line break before "From u".
         r->Query = t.Query(u"select a from u");
         return r;
       },
       u"insert into t Select a\r\nFrom u", u"<insertvalue><fullselectstmt"},
      {"DEFAULT VALUES", DbVMssql,
       [](DmlTest& t) {
         auto* r = t.WithKeywords<TLz_InsertStmt>({t.W(u"insert"), t.W(u"into")});
         r->TargetTable = t.Table(u"t");
         r->DefaultValues = 1;
         // The words "default values" stand next to each other in the first line of kWords, so
         // VALUES is number 1 there; number 0 belongs to the plain VALUES form before it.
         r->ValuesNode = t.WithKeywords<TLz_DummyNode>({t.W(u"default"), t.W(u"values", 1)});
         return r;
       },
       u"insert into t default values", u"<ivtmssqldefaultvalues><"},
      {"the hint right after INSERT", DbVOracle,
       [](DmlTest& t) {
         // The third INSERT of kWords is the one followed by a hint comment, and the third INTO
         // comes right after that hint. The text keeps the hint between them, with two blanks
         // behind it.
         auto* r = t.WithKeywords<TLz_InsertStmt>({t.W(u"insert", 2), t.W(u"into", 2)});
         r->TargetTable = t.Table(u"t");
         r->ValuesList = t.Items(u"1");
         return r;
       },
       u"insert /*+ append */  into t values (1)", u"<singlevalues>"},
      {"SQL Server rows", DbVMssql,
       [](DmlTest& t) {
         auto* r = t.WithKeywords<TLz_InsertStmt>({t.W(u"insert"), t.W(u"into")});
         r->TargetTable = t.Table(u"t");
         // Builds one parenthesised row. The number n picks a matching pair from kWords, so that
         // two rows never share a parenthesis token: the rows below take pairs 1 and 2.
         auto row = [&](WideStringView items, int n) {
           auto* node = t.Raw<TLz_RowValueExpressionListNode>();
           node->LeftParen = t.W(u"(", n);
           node->RightParen = t.W(u")", n);
           node->ValueList = t.Items(items);
           return node;
         };
         // Rows go into ValueRows and not into ValuesList, and the XML changes with it from
         // singlevalues to multivalues.
         r->ValueRows = t.ListOf({row(u"1, 2", 1), row(u"3, 4", 2)});
         return r;
       },
       u"insert into t values (1,2),(3,4)", u"<multivalues>"},
      {"DB2 rows without parentheses", DbVDB2,
       [](DmlTest& t) {
         auto* r = t.WithKeywords<TLz_InsertStmt>({t.W(u"insert"), t.W(u"into")});
         r->TargetTable = t.Table(u"t");
         TLz_List* items = t.Items(u"1, 2");
         // Each bare expression is a row of one value. Without a row node there are no parentheses
         // to write, so the two rows come out as "1,2", yet the XML still counts them as
         // multivalues.
         r->ValueRows = t.ListOf({NodeCast<TLz_ResTarget>(items->GetItem(0))->Value,
                                  NodeCast<TLz_ResTarget>(items->GetItem(1))->Value});
         return r;
       },
       u"insert into t values 1,2", u"<multivalues>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TInsertSqlStatement s(c.vendor);
    auto [text, xml] = TextAndXml(s, c.make(*this));
    EXPECT_EQ(text, c.text) << U8(text);
    EXPECT_TRUE(Has(xml, c.xml)) << U8(xml);
  }
}

// The MySQL statements as its grammar builds them: the text rebuilt from
// the model, and the XML of the form.
TEST(MysqlDml, TextAndXmlOfTheParsedForms) {
  // Here the trees come from the MySQL grammar instead of being built by hand. The texts pin the
  // layout exactly, down to the two blanks before SET and the line break after each comma of a
  // table list.
  const struct {
    const char16_t* sql;
    const char16_t* text;
    const char16_t* xml;
  } cases[] = {
      {u"insert into t set a = 1", u"insert into t  set a = 1", u"<ivtmysqlsetcolumns>"},
      {u"delete t1, t2 from u where b = 2", u"Delete t1,\r\nt2\r\nfrom u\r\nWhere b = 2",
       u"<deletefromtables>"},
      {u"delete from t1 using t1, t2 where b = 2",
       u"Delete from t1\r\nusing t1,\r\nt2\r\nWhere b = 2", u"<deleteusingtables>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.sql));
    TZelkorSqlParser component(DbVMysql);
    component.SqlText.SetText(c.sql);
    // Parse answers 0 on success. The ASSERT stops the test here, because GetStatement(0) below
    // counts on a statement having been read.
    ASSERT_EQ(component.Parse(), 0) << U8(component.GetErrorMessages());
    TCustomSqlStatement* s = component.GetSqlStatements()->GetStatement(0);
    const WideString xml = s->GetAsXml();
    EXPECT_EQ(XmlChecker::DocumentError(xml), "") << U8(xml);
    EXPECT_EQ(s->GetText(), c.text) << U8(s->GetText());
    EXPECT_TRUE(Has(xml, c.xml)) << U8(xml);
  }
}

// The join lists the analysis fills live in the statement's model arena,
// which parsing the statement again clears: the lists are made again, not
// read where they were, and read as before.
TEST(DmlJoinLists, ParsedAgainReadTheSame) {
  const struct {
    TDbVendor vendor;
    const char16_t* sql;
  } cases[] = {
      {DbVMysql, u"update t1, t2 set t1.a = t2.b where t1.id = t2.id"},
      {DbVMysql, u"delete t1, t2 from u where b = 2"},
      {DbVMysql, u"delete from t1 using t1, t2 where b = 2"},
      {DbVMssql, u"update t set a = 1 from t join u on t.id = u.id"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.sql));
    TZelkorSqlParser component(c.vendor);
    component.SqlText.SetText(c.sql);
    ASSERT_EQ(component.Parse(), 0) << U8(component.GetErrorMessages());
    TCustomSqlStatement* s = component.GetSqlStatements()->GetStatement(0);
    // The text and XML of the first parse are the reference; they are copied out as strings before
    // the model they came from is cleared.
    const WideString text = s->GetText();
    const WideString xml = s->GetAsXml();
    // Two rounds, because the second one clears lists that were themselves made by a repeated
    // parse. A pointer kept from an earlier round would show up as a changed text or XML.
    for (int again = 0; again < 2; ++again) {
      ASSERT_EQ(s->Parse(), 0) << again;
      EXPECT_EQ(s->GetText(), text) << again;
      EXPECT_EQ(s->GetAsXml(), xml) << again;
    }
  }
}

TEST(MysqlDml, InsertSetFiresFieldEventsAndKeepsValuesOrder) {
  TZelkorSqlParser component(DbVMysql);
  int fired = 0;
  // The handler has to be in place before Parse, since the events fire while the statement is
  // analysed. The expected count is 2 for the two assignments "a = 1" and "b = 2".
  component.OnStatementField = [&](TLzComponent*, TCustomSqlStatement*, TLz_Node*) { ++fired; };
  component.SqlText.SetText(u"insert into t set a = 1, b = 2");
  ASSERT_EQ(component.Parse(), 0) << U8(component.GetErrorMessages());
  auto* s = dynamic_cast<TInsertSqlStatement*>(component.GetSqlStatements()->GetStatement(0));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ValueKind, ivkSetList);
  EXPECT_EQ(fired, 2);
}

// Every value of a VALUES row is analysed as an expression of its own, a
// lone constant as well as one with operands: of the statement, at the
// place of a value, at the top and under no other expression.
TEST(OracleDml, InsertValuesAreTopLevelExpressionsOfTheStatement) {
  TZelkorSqlParser component(DbVOracle);
  // The four values cover a number, a string, a sum with operands and NULL. Field index 2 is the
  // sum "a + 1", which the end of the test takes apart.
  component.SqlText.SetText(u"insert into t (a, b, c, d) values (1, 'x', a + 1, null)");
  ASSERT_EQ(component.Parse(), 0) << U8(component.GetErrorMessages());
  auto* s = dynamic_cast<TInsertSqlStatement*>(component.GetSqlStatements()->GetStatement(0));
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->ValueFields->Count(), 4);
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto* value = NodeCast<TLzCustomExpression>(s->ValueFields->GetField(i)->Expression());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Ownstmt(), s);
    EXPECT_EQ(value->Location, 23);
    EXPECT_TRUE(value->TopLevel);
    EXPECT_EQ(value->ParentNode(), nullptr);
    EXPECT_EQ(value->ParentExpression(), nullptr);
  }
  // The operands below a value are analysed under it.
  auto* sum = NodeCast<TLzCustomExpression>(s->ValueFields->GetField(2)->Expression());
  // For "a + 1" the left operand is a. It shares the Location of the whole value but is not top
  // level and has the sum as its parent, unlike the four values themselves.
  auto* left = NodeCast<TLzCustomExpression>(sum->LeftOperand);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->ParentExpression(), sum);
  EXPECT_FALSE(left->TopLevel);
  EXPECT_EQ(left->Location, 23);
}

// The walk meets every word of the statement once, in source order.
TEST_F(DmlTest, WalksInSourceOrder) {
  {
    TInsertSqlStatement s(DbVOracle);
    auto* r = WithKeywords<TLz_InsertStmt>({W(u"insert"), W(u"into")});
    r->TargetTable = Table(u"t");
    // VALUES and its parentheses sit on their own node, while the values come from ValuesList. The
    // walk has to weave the two together, as the expected "values ( 1 , 2 )" shows; the comma
    // comes with the donor's list items.
    r->ValuesNode = WithKeywords<TLz_DummyNode>({W(u"values"), W(u"(", 1), W(u")", 1)});
    r->ValuesList = Items(u"1, 2");
    s.ParseTreeRoot = r;
    ASSERT_EQ(s.Analyze(nullptr), 0);
    EXPECT_EQ(test::WalkTokens(&s), u"insert into t values ( 1 , 2 )");
  }
  {
    TZelkorSqlParser component(DbVMysql);
    component.SqlText.SetText(u"delete from t1 using t1, t2 where b = 2");
    ASSERT_EQ(component.Parse(), 0) << U8(component.GetErrorMessages());
    // Table t1 is written twice in the source, once as target and once in the USING list, and both
    // words have to turn up in the walk, each at its own place.
    EXPECT_EQ(test::WalkTokens(component.GetSqlStatements()->GetStatement(0)),
              u"delete from t1 using t1 , t2 where b = 2");
  }
}

// Each clause keyword of an UPDATE and a DELETE starts a line and is padded to
// the width of the statement's first keyword.
TEST_F(DmlTest, ClauseKeywordsStartLinesAndAlign) {
  {
    TUpdateSqlStatement s(DbVMssql);
    auto* r = WithKeywords<TLz_UpdateStmt>({W(u"update", 1), W(u"set", 2)});
    r->TargetTable = Table(u"t");
    r->SetList = ListOf({Condition(u"a = 1")});
    r->WhereClause = WithKeywords<TLz_DummyNode>({W(u"where")});
    r->WhereCondition = Condition(u"b = 2");
    s.ParseTreeRoot = r;
    ASSERT_EQ(s.Analyze(nullptr), 0);
    // The breaks are marked before the keywords are aligned, and the numbers are then read from
    // the tokens themselves; no text is rebuilt here.
    s.MarkLineBreaks();
    s.AlignKeywords();
    EXPECT_GT(LineBreaksBefore(W(u"set", 2)), 0);
    EXPECT_GT(LineBreaksBefore(W(u"where")), 0);
    // The padding is the width of UPDATE less that of the keyword: 6 - 3 = 3 blanks after SET, and
    // 6 - 5 = 1 after WHERE.
    EXPECT_EQ(SpacesAfter(W(u"set", 2)), 3);
    EXPECT_EQ(SpacesAfter(W(u"where")), 1);
  }
  {
    TDeleteSqlStatement s(DbVMssql);
    auto* r = Raw<TLz_DeleteStmt>();
    r->DeleteToken = W(u"delete");
    // A DELETE has two places for a FROM: FromToken belongs to the target table, while FromClause
    // carries the keyword of the further table list. Only the second one counts as a clause of its
    // own that starts a line.
    r->FromToken = W(u"from");
    r->TargetTable = Table(u"t");
    r->FromList = ListOf({Table(u"u")});
    r->FromClause = WithKeywords<TLz_DummyNode>({W(u"from", 1)});
    s.ParseTreeRoot = r;
    ASSERT_EQ(s.Analyze(nullptr), 0);
    s.MarkLineBreaks();
    s.AlignKeywords();
    EXPECT_EQ(LineBreaksBefore(W(u"from")), 0) << "the FROM of the target stays on its line";
    EXPECT_GT(LineBreaksBefore(W(u"from", 1)), 0);
    // DELETE is 6 wide and FROM 4, which leaves 2 blanks.
    EXPECT_EQ(SpacesAfter(W(u"from", 1)), 2);
  }
}

// The width VALUES is padded to: INSERT INTO (11) or INSERT alone (6).
TEST_F(DmlTest, InsertKeywordWidth) {
  for (const auto& [into, width] : {std::pair{true, 11}, std::pair{false, 6}}) {
    // The words come from a script of their own, so that INSERT, the optional INTO and VALUES are
    // tokens of one short statement.
    test::RawTree script{into ? u"insert into t values (1)" : u"insert t values (1)"};
    TInsertSqlStatement s(DbVMssql);
    auto* r = script.Make<TLz_InsertStmt>();
    r->GetKeywordTokens()->Add(script.T(u"insert"));
    if (into) r->GetKeywordTokens()->Add(script.T(u"into"));
    r->IntoFlag = into;
    r->TargetTable = Table(u"t");
    TSourceToken* values = script.T(u"values");
    r->ValuesNode = script.Make<TLz_DummyNode>();
    r->ValuesNode->GetKeywordTokens()->Add(values);
    s.ParseTreeRoot = r;
    ASSERT_EQ(s.Analyze(nullptr), 0);
    // The script has a blank after VALUES. It is cleared first so that the number read is what
    // AlignKeywords sets: 11 - 6 = 5 blanks with INTO, and 6 - 6 = 0 without.
    values->SetSpaceAfter(0);
    s.AlignKeywords();
    EXPECT_EQ(SpacesAfter(values) + 6, width) << into;
  }
}

TEST_F(DmlTest, UpdateTextAndXml) {
  const struct {
    const char* name;
    TDbVendor vendor;
    std::function<void(DmlTest&, TLz_UpdateStmt*, TUpdateSqlStatement&)> edit;
    const char16_t* text;
    const char16_t* xml;
  } cases[] = {
      {"SET and WHERE", DbVMssql, [](DmlTest&, TLz_UpdateStmt*, TUpdateSqlStatement&) {},
       u"update t set a = 1\r\nwhere b = 2", u"<whereclause>"},
      {"the hint right after UPDATE", DbVOracle,
       [](DmlTest&, TLz_UpdateStmt*, TUpdateSqlStatement&) {},
       u"update /*+ index(t) */ t set a = 1\r\nwhere b = 2", u"<updatestmt>"},
      {"WHERE CURRENT OF", DbVOracle,
       [](DmlTest& t, TLz_UpdateStmt* r, TUpdateSqlStatement&) {
         // The keywords CURRENT and OF join WHERE on the clause node, and the condition becomes
         // the bare cursor name c1, taken out of a select item.
         r->WhereClause =
             t.WithKeywords<TLz_DummyNode>({t.W(u"where"), t.W(u"current"), t.W(u"of")});
         r->WhereCondition = NodeCast<TLz_ResTarget>(t.Items(u"c1")->GetItem(0))->Value;
       },
       u"update /*+ index(t) */ t set a = 1\r\nwhere current of c1", u"<whereclause><"},
      {"one blank drops a clause", DbVMssql,
       [](DmlTest&, TLz_UpdateStmt*, TUpdateSqlStatement& s) { s.WhereClauseText() = u" "; },
       u"update t set a = 1", u"<updatestmt>"},
      {"an empty override lets the model speak", DbVMssql,
       [](DmlTest&, TLz_UpdateStmt*, TUpdateSqlStatement& s) { s.WhereClauseText() = u""; },
       u"update t set a = 1\r\nwhere b = 2", u"<whereclause>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The vendor decides whether the hint is written. All cases use the same UPDATE word, which a
    // hint follows in kWords, but the expected texts show it for Oracle and not for SQL Server.
    TUpdateSqlStatement s(c.vendor);
    auto* r = WithKeywords<TLz_UpdateStmt>({W(u"update"), W(u"set")});
    r->TargetTable = Table(u"t");
    r->SetList = ListOf({Condition(u"a = 1")});
    r->WhereClause = WithKeywords<TLz_DummyNode>({W(u"where")});
    r->WhereCondition = Condition(u"b = 2");
    // The edit runs on the finished default tree and before Analyze, so it can replace raw parts
    // as well as set an override on the statement. An override set here has to survive the
    // analysis: a single blank removes WHERE, while an empty string counts as no override.
    c.edit(*this, r, s);
    s.ParseTreeRoot = r;
    ASSERT_EQ(s.Analyze(nullptr), 0);
    const WideString text = s.GetText();
    const WideString xml = s.GetAsXml();
    EXPECT_EQ(text, c.text) << U8(text);
    EXPECT_TRUE(Has(xml, c.xml)) << U8(xml);
    EXPECT_EQ(XmlChecker::DocumentError(xml), "") << U8(xml);
  }
}

TEST_F(DmlTest, UpdateWhereCurrentOfLeavesTheCursorUnread) {
  TUpdateSqlStatement s(DbVOracle);
  auto* r = WithKeywords<TLz_UpdateStmt>({W(u"update"), W(u"set")});
  r->TargetTable = Table(u"t");
  r->SetList = ListOf({Condition(u"a = 1")});
  r->WhereClause = WithKeywords<TLz_DummyNode>({W(u"where"), W(u"current"), W(u"of")});
  r->WhereCondition = NodeCast<TLz_ResTarget>(Items(u"c1")->GetItem(0))->Value;
  s.ParseTreeRoot = r;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  // The tokens are compared by address, so the model must point at the very words of the tree and
  // not at copies.
  EXPECT_EQ(s.CurrentKeywordToken(), W(u"current"));
  EXPECT_EQ(s.OfKeywordToken(), W(u"of"));
  // The cursor name is still met by the walk, after OF. The hint behind UPDATE in kWords does not
  // appear, since it is a comment and not a word of the statement.
  EXPECT_EQ(test::WalkTokens(&s), u"update t set a = 1 where current of c1");
}

TEST_F(DmlTest, DeleteTextAndXml) {
  const struct {
    const char* name;
    TDbVendor vendor;
    std::function<void(DmlTest&, TLz_DeleteStmt*)> edit;
    const char16_t* text;
    const char16_t* xml;
  } cases[] = {
      {"FROM and WHERE", DbVMssql, [](DmlTest&, TLz_DeleteStmt*) {},
       u"Delete from t\r\nWhere b = 2", u"<deletestmt hasfrom=\"true\">"},
      {"without FROM", DbVMssql,
       [](DmlTest&, TLz_DeleteStmt* r) {
         // Both the token and the flag change, so the tree says the same thing in its two places.
         // The XML reports it as hasfrom="false".
         r->FromToken = nullptr;
         r->NoFrom = 1;
       },
       u"Delete t\r\nWhere b = 2", u"<deletestmt hasfrom=\"false\">"},
      {"the hint: two blanks before from", DbVOracle,
       [](DmlTest& t, TLz_DeleteStmt* r) {
         // The third DELETE of kWords is followed by a "--+" hint, which runs to the end of its
         // line. The line break in the expected text is therefore needed: without it FROM and all
         // that follows would become part of the comment.
         r->DeleteToken = t.W(u"delete", 2);
         r->FromToken = t.W(u"from", 2);
       },
       u"Delete --+ rule \r\n from t\r\nWhere b = 2", u"<whereclause>"},
      {"a second FROM list", DbVMssql,
       [](DmlTest& t, TLz_DeleteStmt* r) {
         // The target keeps its own FROM, and the further list gets the second FROM of kWords
         // through FromClause. Both are written.
         r->FromList = t.ListOf({t.Table(u"u")});
         r->FromClause = t.WithKeywords<TLz_DummyNode>({t.W(u"from", 1)});
       },
       u"Delete from t\r\n  From u\r\nWhere b = 2", u"<deletefromtables>"},
      {"MS Access columns", DbVAccess,
       [](DmlTest& t, TLz_DeleteStmt* r) { r->ColumnList = t.Items(u"t.*"); },
       u"Delete\r\nt.* from t\r\nWhere b = 2", u"<deletestmt hasfrom=\"true\">"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDeleteSqlStatement s(c.vendor);
    auto* r = Raw<TLz_DeleteStmt>();
    r->DeleteToken = W(u"delete");
    r->FromToken = W(u"from");
    r->TargetTable = Table(u"t");
    r->WhereClause = WithKeywords<TLz_DummyNode>({W(u"where")});
    r->WhereCondition = Condition(u"b = 2");
    // The edit starts from "delete from t where b = 2" and changes only what the case is about;
    // root, analysis and XML check follow in TextAndXml.
    c.edit(*this, r);
    auto [text, xml] = TextAndXml(s, r);
    EXPECT_EQ(text, c.text) << U8(text);
    EXPECT_TRUE(Has(xml, c.xml)) << U8(xml);
  }
}

// The Oracle MERGE: both branches in the order written, the DELETE part
// always after the SET list.
TEST_F(DmlTest, MergeBranchesInWrittenOrder) {
  for (bool matchedFirst : {true, false}) {
    SCOPED_TRACE(matchedFirst);
    TMergeSqlStatement s(DbVOracle);
    auto* r = Raw<TLz_MergeStmt>();
    r->MergeToken = W(u"merge");
    r->IntoToken = W(u"into", 1);
    r->UsingToken = W(u"using", 1);
    r->OnToken = W(u"on");
    r->TargetTable = Table(u"t");
    r->UsingQuery = Query(u"select a from u");
    r->OnCondition = Condition(u"x = 1");
    // This flag alone tells which branch comes first. In kWords the words of WHEN MATCHED stand
    // before those of WHEN NOT MATCHED in both rounds, so for false the expected order comes from
    // the flag and not from token positions.
    r->MatchedFirst = matchedFirst;
    // Slots count from 1 and hold the keywords of the branch in written order. NOT takes slot 2 in
    // the other branch, which moves MATCHED and THEN to 3 and 4 there.
    r->WhenMatched->SetSlot(1, W(u"when"));
    r->WhenMatched->SetSlot(2, W(u"matched"));
    r->WhenMatched->SetSlot(3, W(u"then"));
    // The action of the matched branch: slots 1 and 2 hold UPDATE and SET, List1 the assignments,
    // slot 3 DELETE and Node1 the condition of the DELETE.
    auto* update = Raw<TLz_DummyNode>();
    update->SetSlot(1, W(u"update", 1));
    update->SetSlot(2, W(u"set", 2));
    update->SetList1(ListOf({Condition(u"b = 1")}));
    update->SetSlot(3, W(u"delete", 1));
    update->Node1 = Condition(u"c = 1");
    r->WhenMatched->Node1 = update;
    r->WhenNotMatched->SetSlot(1, W(u"when", 1));
    r->WhenNotMatched->SetSlot(2, W(u"not"));
    r->WhenNotMatched->SetSlot(3, W(u"matched", 1));
    r->WhenNotMatched->SetSlot(4, W(u"then", 1));
    // The action of the other branch: slots 2 and 3 are the parentheses around the columns in
    // List1, slots 5 and 6 those around the values in Node6, with VALUES in slot 4 between them.
    auto* insert = Raw<TLz_DummyNode>();
    insert->SetSlot(1, W(u"insert", 1));
    insert->SetSlot(2, W(u"(", 2));
    insert->SetSlot(3, W(u")", 2));
    insert->SetSlot(4, W(u"values", 2));
    insert->SetSlot(5, W(u"(", 3));
    insert->SetSlot(6, W(u")", 3));
    insert->SetList1(Items(u"a"));
    insert->SetNode6(Items(u"1"));
    r->WhenNotMatched->Node1 = insert;
    s.ParseTreeRoot = r;
    ASSERT_EQ(s.Analyze(nullptr), 0);
    EXPECT_EQ(s.UpdateFields->Count(), 1);
    EXPECT_EQ(s.InsertColumns->Count(), 1);
    EXPECT_EQ(s.InsertValues->Count(), 1);
    const WideString matched = u"when matched then update set b = 1\r\ndelete c = 1";
    const WideString notMatched = u"when not matched then insert (a) values (1)";
    const WideString head = u"merge into t\r\nusing Select a\r\nFrom u on x = 1\r\n";
    // The same two branch texts are used in both rounds; only their order changes, and the line
    // break goes between them either way.
    EXPECT_EQ(s.GetText(), head + (matchedFirst ? matched + u"\r\n" + notMatched
                                                : notMatched + u"\r\n" + matched));
    const WideString walk = test::WalkTokens(&s);
    const WideString walkMatched = u"when matched then update set b = 1 delete c = 1";
    const WideString walkNot = u"when not matched then insert ( a ) values ( 1 )";
    // Only the branches are looked for in the walk, joined by one blank, so this checks their
    // order and that nothing comes between them. The part before the first WHEN is not compared.
    EXPECT_TRUE(
        Has(walk, matchedFirst ? walkMatched + u" " + walkNot : walkNot + u" " + walkMatched))
        << U8(walk);
  }
}

// An unread MERGE is not parsed and keeps its source text: never a text
// rebuilt from a partial model.
TEST_F(DmlTest, MergeThatCannotBeReadIsNotParsed) {
  const struct {
    const char* name;
    std::function<TLz_Node*(DmlTest&)> root;
  } cases[] = {
      {"no root", [](DmlTest&) -> TLz_Node* { return nullptr; }},
      {"another node", [](DmlTest& t) -> TLz_Node* { return t.Raw<TLz_UpdateStmt>(); }},
      {"a failing WHEN analysis",
       [](DmlTest& t) -> TLz_Node* {
         // The hook throws without looking at its arguments. Analyze has to catch the exception
         // and answer -1 rather than let it out to the caller.
         DmlDialectHooks().AnalyzeMssqlMergeWhen = [](TLz_Node*, TMergeSqlStatement*) {
           throw std::runtime_error("when clause");
         };
         auto* r = t.Raw<TLz_MergeStmt>();
         r->MergeToken = t.W(u"merge");
         r->TargetTable = t.Table(u"t");
         r->MssqlWhenList = t.ListOf({t.Raw<TLz_DummyNode>()});
         return r;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMergeSqlStatement s(DbVMssql);
    s.ParseTreeRoot = c.root(*this);
    // The three cases fail at different depths, with no root, a root of the wrong type and an
    // error inside a clause, but the caller sees the same result: -1 and Parsed left false.
    EXPECT_EQ(s.Analyze(nullptr), -1);
    EXPECT_FALSE(s.Parsed);
  }
}

// A part that cannot be rebuilt keeps its source text, with an analysis
// error; only a clause the caller dropped goes.
TEST_F(DmlTest, PartsThatCannotBeRebuiltKeepTheirSource) {
  {
    SCOPED_TRACE("DELETE WHERE that writes nothing");
    TDeleteSqlStatement s(DbVOracle);
    auto* r = Raw<TLz_DeleteStmt>();
    r->DeleteToken = W(u"delete");
    r->FromToken = W(u"from");
    r->TargetTable = Table(u"t");
    r->WhereClause = WithKeywords<TLz_DummyNode>({W(u"where")});
    // The node writes nothing but holds the words CURRENT and OF, so the expected "Where current
    // of" can only come from its source tokens.
    auto* condition = Raw<Unwritten>();
    condition->Tokens = {W(u"current"), W(u"of")};
    r->WhereCondition = condition;
    s.ParseTreeRoot = r;
    ASSERT_EQ(s.Analyze(nullptr), 0);
    EXPECT_EQ(s.GetText(), u"Delete from t\r\nWhere current of");
    ASSERT_EQ(s.GetErrorCount(), 1);
    // SyntaxError counts from 1, so with one error the valid index is 1.
    EXPECT_EQ(s.SyntaxError(1).ErrorType, kSyntaxErrorAnalysis);
    s.GetText();
    EXPECT_EQ(s.GetErrorCount(), 1) << "one error, however often the text is asked for";
    // The override is set after the analysis and still takes effect at the next GetText. A dropped
    // clause goes entirely; its source words do not come back.
    s.WhereClauseText() = u" ";
    EXPECT_EQ(s.GetText(), u"Delete from t");
  }
  {
    SCOPED_TRACE("INSERT of a query whose analysis failed");
    // A query as sort key of a set operation cannot be read.
    TLz_SelectStmt* failing = Query(u"select a from u union select a from v order by 1");
    // The sort key 1 of the parsed UNION is swapped for a whole query, which gives a tree the
    // parser itself did not produce and the analysis of the set operation refuses.
    NodeCast<TLz_SortGroupBy>(failing->OrderByList->GetItem(0))->SortKey =
        Query(u"select 1 from dual");
    TInsertSqlStatement s(DbVOracle);
    auto* r = WithKeywords<TLz_InsertStmt>({W(u"insert"), W(u"into")});
    r->TargetTable = Table(u"t");
    r->Query = failing;
    s.ParseTreeRoot = r;
    // The INSERT itself succeeds although its query does not: the Query object exists with Parsed
    // false, and the failure shows as an analysis error on the INSERT.
    ASSERT_EQ(s.Analyze(nullptr), 0);
    ASSERT_NE(s.Query, nullptr);
    EXPECT_FALSE(s.Query->Parsed);
    const WideString text = s.GetText();
    // The lower case tells source from rebuilt text: a rebuilt query would begin with "Select a"
    // and a line break, as in the query case of the INSERT test.
    EXPECT_TRUE(Has(text, u"insert into t select a from u union")) << U8(text);
    ASSERT_EQ(s.GetErrorCount(), 1);
    EXPECT_EQ(s.SyntaxError(1).ErrorType, kSyntaxErrorAnalysis);
  }
}

// The SQL Server form UPDATE t SET ... FROM tab t: the target names the
// alias of tab, takes the alias's kind and leaves the table tokens.
TEST_F(DmlTest, UpdateTargetNamedAfterAnAliasBecomesThatAlias) {
  test::RawTree script{u"update t set a = 1 from tab t"};
  TSourceToken* target = script.T(u"t");
  TSourceToken* tab = script.T(u"tab");
  TSourceToken* alias = script.T(u"t", 1);
  TSourceToken* qualifier = script.T(u"a");
  TUpdateSqlStatement s(DbVMssql);
  target->DbObjType = dotTable;
  // The links an analysis would make are set by hand: the column a hangs under the target t, and
  // tab is paired with its alias, the second t.
  target->GetSubTokens()->Add(qualifier);
  tab->DbObjType = dotTable;
  tab->MutableLinks().PairedToken = alias;
  for (TSourceToken* t : {target, tab}) s.GetTableTokens()->Add(t);
  dml::MergeTargetAliases(&s);
  EXPECT_EQ(target->DbObjType, dotTableAlias);
  EXPECT_EQ(qualifier->DbObjType, dotTableAlias);
  ASSERT_EQ(s.GetTableTokens()->Count(), 1);
  EXPECT_EQ(s.GetTableTokens()->GetToken(0), tab);
  // The alias takes over the target's sub tokens first and then the target itself, so the order is
  // a, then t. Only tab is left as a table token.
  ASSERT_EQ(alias->GetSubTokens()->Count(), 2);
  EXPECT_EQ(alias->GetSubTokens()->GetToken(0), qualifier);
  EXPECT_EQ(alias->GetSubTokens()->GetToken(1), target);
}

// A join condition of a multi-table UPDATE names the tables joined to the
// targets: the targets, which come first, are passed over, as long as the
// statement has more tables than targets.
TEST_F(DmlTest, UpdateJoinConditionsSkipTheTargets) {
  const struct {
    const char* name;
    int targets;
    uint8_t location;
    bool resolves;
  } cases[] = {
      {"join condition, one target", 1, 14, false},
      {"WHERE, one target", 1, 4, true},
      {"join condition, no target list", 0, 14, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::NameTree tree;
    TUpdateSqlStatement s(DbVMssql);
    TLzTable* emp = tree.AddTable(&s, u"emp");
    tree.AddTable(&s, u"dept", u"d");
    // The statement has two tables, emp and dept, and emp is the target when there is one. With 2
    // tables against 1 target, a join condition passes over emp and "emp" is not found; in WHERE
    // it is found. Without targets nothing is skipped, so the join condition finds it too.
    for (int i = 0; i < c.targets; ++i) {
      auto* join = new TLzJoin(&s);
      join->SetTable(emp);
      s.TargetTables->Add(join);
    }
    TSourceToken* qualifier = tree.Token(u"emp");
    EXPECT_EQ(ResolveTableQualifier(&s, qualifier, c.location, nullptr), c.resolves);
  }
}

// A FROM list makes the inspection see every table of an UPDATE.
TEST_F(DmlTest, UpdateFromListIsAJoinList) {
  TUpdateSqlStatement s(DbVMssql);
  auto* r = WithKeywords<TLz_UpdateStmt>({W(u"update"), W(u"set")});
  r->TargetTable = Table(u"t");
  r->SetList = ListOf({Condition(u"a = 1")});
  s.ParseTreeRoot = r;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  EXPECT_FALSE(s.HasJoinList());
  // The same statement is analysed again after its raw tree gained a FROM list, so HasJoinList has
  // to follow the new tree and not keep the first answer.
  r->FromList = Query(u"select 1 from tab t")->FromList;
  r->FromClause = WithKeywords<TLz_DummyNode>({W(u"from")});
  ASSERT_EQ(s.Analyze(nullptr), 0);
  EXPECT_TRUE(s.HasJoinList());
  EXPECT_EQ(s.GetText(), u"update t set a = 1\r\nFrom tab t");
}

// A statement built by hand has no tokens of its own to fall back on: it
// writes what its parts say.
TEST_F(DmlTest, StatementsBuiltByHandWriteTheirModel) {
  TDeleteSqlStatement del(DbVMssql);
  del.TargetTable = new TLzTable(&del);
  del.TargetTable->NameText() = u"t1";
  // The clause text is given without its keyword; WHERE is added when the statement is written.
  del.WhereClauseText() = u"f1 = 1";
  EXPECT_EQ(U8(del.GetAsText()), "Delete from t1\r\nWhere f1 = 1");

  TInsertSqlStatement insert(DbVMssql);
  insert.TargetTable = new TLzTable(&insert);
  insert.TargetTable->NameText() = u"t1";
  auto* row = new TLzFieldList(false);
  for (const char16_t* v : {u"v1", u"v2"}) {
    auto* f = new TLzField(&insert);
    f->NameText() = v;
    row->Add(f);
  }
  insert.ValueRows.Add(row);
  // No analysis runs here to derive the kind of value, so it is set by hand to match the row that
  // was added.
  insert.ValueKind = ivkValues;
  EXPECT_EQ(U8(insert.GetAsText()), "insert into t1 values (v1,v2)");
}

// A statement the grammar could not read has no tree: its XML is the generic
// dump of what it holds, and asking for it must come back.
TEST(DmlUnparsedTest, XmlOfAStatementWithoutATree) {
  struct TCase {
    const char16_t* Sql;
    TSqlStatementType Type;
  };
  const TCase cases[] = {
      {u"update t set a = where x;", sstUpdate},
      {u"insert into values;", sstInsert},
      {u"delete from t where ;", sstDelete},
  };
  for (const TCase& c : cases) {
    TZelkorSqlParser parser(DbVOracle);
    parser.SqlText.SetText(c.Sql);
    // The result is not checked, since these texts are meant to fail. What matters is that one
    // statement of the right type is still made from each.
    parser.Parse();
    ASSERT_EQ(parser.GetSqlStatements()->GetCount(), 1) << U8(c.Sql);
    TCustomSqlStatement* statement = parser.GetSqlStatements()->GetStatement(0);
    EXPECT_EQ(statement->SqlStatementType, c.Type) << U8(c.Sql);
    // This guards the purpose of the test: if the grammar ever accepted one of the texts, a tree
    // would exist and the XML would no longer be the generic dump.
    ASSERT_EQ(statement->GetParseTreeRoot(), nullptr) << U8(c.Sql);
    const WideString xml = statement->GetAsXml();
    EXPECT_FALSE(xml.empty()) << U8(c.Sql);
    // The dump is checked as an XML fragment, whereas the statements with a tree are checked as
    // whole documents.
    EXPECT_EQ(XmlChecker::FragmentError(xml), "") << U8(xml);
  }
}

}  // namespace dmlstatements_test
}  // namespace lz
