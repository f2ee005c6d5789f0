// Name resolution over hand-built trees: what each word of a dotted name
// becomes, which table a column is filed under, and the text afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "nodes/names.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/selectstatement.h"
#include "support/nametree.h"

namespace lz {
namespace names_test {

using test::NameTree;
using test::TokenTextCollector;

// A trigger statement: names inside it may refer to the trigger's table.
class TestTrigger : public TCustomSqlStatement {
 public:
  TestTrigger(TDbVendor vendor, TSourceToken* table) : TCustomSqlStatement(vendor), table(table) {}
  // Returns null for the cases outside a trigger, so one class serves the whole table. With emp
  // here, ":new.sal" files sal under emp; with null, ":new" is itself read as a column.
  TSourceToken* GetTriggerTableToken() override { return table; }
  TSourceToken* table;
};

// The token of the name whose text is Word.
TSourceToken* WordOf(TLz_Attr* attr, std::u16string_view word) {
  // The first word is tried, then the database word, which has an accessor of its own, then the
  // other parts. The first match wins, so a word that occurs twice in a name yields the earlier
  // token.
  if (attr->relname && attr->relname->GetTokenText() == word) return attr->relname;
  if (attr->DatabaseNameToken() && attr->DatabaseNameToken()->GetTokenText() == word) {
    return attr->DatabaseNameToken();
  }
  for (int32_t i = 0; i < attr->PartCount(); ++i) {
    if (attr->Part(i)->GetTokenText() == word) return attr->Part(i);
  }
  // Null for a word the name lacks. Callers that set a type through the result rely on the word
  // being there.
  return nullptr;
}

std::string Utf8(std::u16string_view s) { return WideToUtf8(s); }

// One row of the table test: the surroundings of a name, the name as written, and what analysis
// must make of it. A row gives either the expected results or the expected failure.
struct NameCase {
  const char* label;
  TDbVendor vendor;
  std::u16string_view tables;  // FROM items "t1 alias, t2"
  std::u16string_view name;
  // Handed to Analyze, where it can decide what a plain word is: v at 41 becomes type 14, i at 42
  // type 15 and tr at 45 type 13.
  uint8_t location;
  // No grammar runs here, so these words are typed as functions by hand before the analysis.
  std::u16string_view functions;  // words the function-call code typed as functions
  // Words left out are not checked: the seven-word row looks at a and g alone.
  std::u16string_view types;      // "word=kind ..." after analysis
  // Nothing after ">" means the column must have no table; an empty string means the owner is not
  // checked.
  std::u16string_view owner;      // "column>table": the table token the column is filed under
  std::u16string_view text;       // GetAsText after analysis
  // Compared as the beginning of the message, so more text may follow it. When set, the types and
  // the owner of the row are not looked at.
  const char* error = nullptr;    // the failure instead
  // Makes the tree read "->" and ".." as DB2 member separators: "c..p" is then a column and its
  // property, where "db..t" is a database and a table.
  bool db2Separators = false;
  bool inTrigger = false;
};

// The first row reads: with table t in FROM, analysing t.c at location 22 must type t as 1 and c
// as 6, file c under t, and leave the text t.c. The fields with defaults appear just in the rows
// that need them.
const NameCase kNames[] = {
    {"qualified column", DbVMssql, u"t", u"t.c", 22, u"", u"t=1 c=6", u"c>t", u"t.c"},
    {"column under an alias", DbVMssql, u"emp e", u"e.c", 22, u"", u"e=7 c=6", u"c>e", u"e.c"},
    {"unknown qualifier is a member", DbVMssql, u"", u"x.y", 22, u"", u"x=6 y=27", u"x>", u"x.y"},
    {"schema.table.column of no table", DbVMssql, u"t", u"s.t2.c", 22, u"", u"s=18 t2=0 c=6", u"c>",
     u"s.t2.c"},
    {"four words, none a table", DbVMssql, u"t", u"a.b.c.d", 22, u"", u"", u"", u"",
     "unknown syntax for relname.colid1.colid2.colid3 when parsing field!"},
    {"database..table", DbVMssql, u"", u"db..t", 8, u"", u"db=19 t=1", u"", u"db..t"},
    {"server...table", DbVMssql, u"", u"srv...t", 8, u"", u"srv=20 t=1", u"", u"srv...t"},
    {"server.database..table", DbVMssql, u"", u"srv.db..t", 8, u"", u"srv=20 db=19 t=1", u"",
     u"srv.db..t"},
    {"database..table.column", DbVMssql, u"t", u"db..t.c", 22, u"", u"db=19 t=1 c=6", u"c>t",
     u"db..t.c"},
    {"database..alias.column", DbVMssql, u"emp e", u"db..e.c", 22, u"", u"", u"", u"",
     "e should be table name!"},
    {"..table.column", DbVMssql, u"t", u"..t.c", 22, u"", u"t=1 c=6", u"c>t", u"..t.c"},
    {".column", DbVMssql, u"", u".c", 22, u"", u"", u"", u"",
     ".ColId, No such syntax for column !"},
    {"temporary table", DbVMssql, u"", u"#tmp", 8, u"", u"#tmp=3", u"", u"#tmp"},
    {"temporary-looking word in Oracle", DbVOracle, u"", u"#tmp", 8, u"", u"#tmp=1", u"", u"#tmp"},
    {"table variable", DbVMssql, u"", u"@v", 15, u"", u"@v=5", u"", u"@v"},
    // Nothing binds a SQL variable outside a table position: it keeps its word.
    {"variable bound to nothing", DbVMssql, u"", u"@v", 8, u"", u"@v=0", u"", u"@v"},
    {"sequence value", DbVOracle, u"", u"seq.NEXTVAL", 22, u"", u"seq=21 NEXTVAL=22", u"",
     u"seq.NEXTVAL"},
    {"schema.sequence.CURRVAL", DbVOracle, u"", u"s.seq.CURRVAL", 22, u"", u"s=18 seq=21 CURRVAL=6",
     u"CURRVAL>", u"s.seq.CURRVAL"},
    {":new in a trigger", DbVOracle, u"", u":new.sal", 22, u"", u"sal=6", u"sal>emp", u":new.sal",
     nullptr, false, true},
    {":new outside a trigger", DbVOracle, u"", u":new.sal", 22, u"", u":new=6 sal=27", u":new>",
     u":new.sal"},
    {"DB2 method of a column", DbVDB2, u"", u"c->m", 22, u"m", u"c=6 m=28", u"c>", u"c->m", nullptr,
     true},
    {"DB2 property of a column", DbVDB2, u"", u"c..p", 22, u"", u"c=6 p=27", u"c>", u"c..p",
     nullptr, true},
    {"schema-qualified function", DbVMssql, u"", u"s.f", 22, u"f", u"s=18 f=11", u"", u"s.f"},
    {"assignment target t.f, t a table", DbVMssql, u"t", u"t.f", 65, u"f", u"t=1 f=6", u"f>t",
     u"t.f"},
    {"assignment target t.f, t no table", DbVMssql, u"x", u"t.f", 65, u"f", u"t=6 f=28", u"t>x",
     u"t.f"},
    {"one column of two tables", DbVMssql, u"t1, t2", u"a", 22, u"", u"a=6", u"a>t1", u"a"},
    {"view name", DbVMssql, u"", u"s.v", 43, u"", u"s=18 v=14", u"", u"s.v"},
    // Where the location decides what a name is, and where it does not.
    {"view at a view location", DbVOracle, u"", u"v", 41, u"", u"v=14", u"", u"v"},
    {"index name", DbVOracle, u"", u"i", 42, u"", u"i=15", u"", u"i"},
    {"trigger name", DbVOracle, u"", u"tr", 45, u"", u"tr=13", u"", u"tr"},
    {"materialized view name", DbVOracle, u"", u"mv", 26, u"", u"mv=29", u"", u"mv"},
    {"table at a table location", DbVOracle, u"", u"t", 67, u"", u"t=1", u"", u"t"},
    {"function at a table location", DbVOracle, u"", u"f", 40, u"f", u"f=11", u"", u"f"},
    {"INTO target outside SQL Server is a column", DbVOracle, u"t", u"c", 15, u"", u"c=6", u"c>t",
     u"c"},
    {"column of a COMMENT ON COLUMN", DbVMssql, u"", u"t.c", 25, u"", u"t=1 c=6", u"c>t", u"t.c"},
    {".table.column", DbVMssql, u"t", u".t.c", 22, u"", u"t=1 c=6", u"c>t", u".t.c"},
    {".schema.table.column", DbVMssql, u"t", u".s.t.c", 22, u"", u"s=18 t=1 c=6", u"c>t",
     u".s.t.c"},
    {"server...table.column", DbVMssql, u"t", u"srv...t.c", 22, u"", u"srv=20 t=1 c=6", u"c>t",
     u"srv...t.c"},
    {"server.database..table.column", DbVMssql, u"t", u"srv.db..t.c", 22, u"",
     u"srv=20 db=19 t=1 c=6", u"c>t", u"srv.db..t.c"},
    {"database..table.column.member", DbVMssql, u"t", u"db..t.c.p", 22, u"", u"t=1 c=6 p=27",
     u"c>t", u"db..t.c.p"},
    {"server...column", DbVMssql, u"", u"srv...c", 22, u"", u"", u"", u"",
     "server...column is not valid"},
    {"..column", DbVMssql, u"", u"..c", 22, u"", u"", u"", u"", "..column is not valid"},
    {"database..unknown.column", DbVMssql, u"t", u"db..nope.c", 22, u"", u"", u"", u"",
     "table: nope not found!"},
    // Seven words bind nothing: the name keeps its words.
    {"seven words", DbVMssql, u"", u"a.b.c.d.e.f.g", 22, u"", u"a=0 g=0", u"", u"a.b.c.d.e.f.g"},
};

TEST(NameResolution, TableOfNames) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.label);
    NameTree tree;
    TSourceToken* triggerTable = c.inTrigger ? tree.Token(u"emp") : nullptr;
    // This token is not part of an analysed name, so its type is set by hand.
    if (triggerTable != nullptr) triggerTable->DbObjType = dotTable;
    TestTrigger stmt(c.vendor, triggerTable);
    // The tables must be there before the name is analysed, since qualifiers are looked up among
    // them: emp with alias e is what makes the e of e.c type 7.
    tree.AddTables(&stmt, c.tables);
    TLz_Attr* attr = tree.Name(c.name, c.db2Separators, c.vendor);
    for (const WideString& f : SplitText(c.functions, u" ", false)) {
      // The result is used without a null check, so a row may list just words that occur in its
      // name.
      WordOf(attr, f)->DbObjType = dotFunction;
    }
    if (c.error != nullptr) {
      try {
        attr->Analyze(&stmt, nullptr, c.location);
        // Reached when the analysis returns normally, which is itself a failure for a row that
        // expects an error.
        ADD_FAILURE() << "no failure";
      } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(c.error)) << e.what();
      }
      // What was written stays in the text.
      EXPECT_EQ(Utf8(attr->GetAsText()), Utf8(c.name));
      // A failed analysis leaves no types or owner to compare.
      continue;
    }
    attr->Analyze(&stmt, nullptr, c.location);
    for (const WideString& pair : SplitText(c.types, u" ", false)) {
      // Splits a pair such as "@v=5" into the word @v and the type 5. The words of the table hold
      // neither "=" nor a blank, so both can serve as separators.
      const size_t eq = pair.find(u'=');
      TSourceToken* word = WordOf(attr, pair.substr(0, eq));
      ASSERT_NE(word, nullptr) << Utf8(pair);
      EXPECT_EQ(std::to_string(word->DbObjType), Utf8(pair.substr(eq + 1))) << Utf8(pair);
    }
    if (!c.owner.empty()) {
      const size_t gt = c.owner.find(u'>');
      TSourceToken* column = WordOf(attr, c.owner.substr(0, gt));
      ASSERT_NE(column, nullptr);
      TSourceToken* owner = column->Links().QualifierToken;
      // A missing owner is turned into an empty string, so "c>" passes just when the column is
      // filed under no table.
      EXPECT_EQ(owner ? Utf8(owner->GetTokenText()) : "", Utf8(c.owner.substr(gt + 1)));
    }
    EXPECT_EQ(Utf8(attr->GetAsText()), Utf8(c.text));
  }
}

// A name analysed for another statement than the one its arena holds it for
// (a nested query's names) keeps that statement, and a schema or plain word
// that is its first word, without a part of its own: the arena runs no
// destructor for it. A part made later, or a second analysis, keeps the
// statement it was last given.
TEST(NameResolution, StatementOfAnotherAndFirstWordsNeedNoPart) {
  struct Case {
    const char* label;
    std::u16string_view name;
    uint8_t location;
    std::u16string_view function;
    // The first two tell whether the first word itself serves as the schema or the plain word; the
    // third, whether analysis has to make a separate part for the name.
    bool schemaFirst, plainFirst, part;
  };
  const Case kCases[] = {
      {"column", u"c", 22, u"", false, false, false},
      {"variable", u"@v", 22, u"", false, true, false},
      {"schema-qualified function", u"s.f", 22, u"f", true, false, false},
      {"database..table", u"db..t", 8, u"", false, false, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    NameTree tree;
    TCustomSqlStatement stmt(DbVMssql);
    TLz_Attr* attr = tree.Name(c.name);
    if (!c.function.empty()) WordOf(attr, c.function)->DbObjType = dotFunction;
    attr->Analyze(&stmt, nullptr, c.location);
    EXPECT_EQ(attr->Statement(), &stmt);
    EXPECT_EQ(attr->SchemaToken() == attr->relname, c.schemaFirst);
    EXPECT_EQ(attr->PlainToken() == attr->relname, c.plainFirst);
    // The count shows whether a part was made, as a part is something the arena must destroy. Of
    // these names db..t needs one; the others find their answer in the first word.
    EXPECT_EQ(tree.arena.DestroyCount(), c.part ? 1 : 0);

    TCustomSqlStatement other(DbVMssql);
    // Analysed again for a second statement, which must replace the first; the accessors must not
    // go on answering with the old one.
    attr->Analyze(&other, nullptr, c.location);
    EXPECT_EQ(attr->Statement(), &other);
    // A trailing token needs a part, so this makes one for the names that had none. The statement
    // and the schema word must survive that step.
    attr->SetTrailingToken(tree.Token(u"@"));
    EXPECT_EQ(attr->Statement(), &other);
    EXPECT_EQ(attr->SchemaToken() == attr->relname, c.schemaFirst);
    // One for all four rows: db..t reuses the part it already had and does not add a second.
    EXPECT_EQ(tree.arena.DestroyCount(), 1);
  }
}

TEST(NameResolution, DatabaseDotDotTableRegistersEveryPart) {
  NameTree tree;
  TCustomSqlStatement stmt(DbVMssql);
  TLz_Attr* attr = tree.Name(u"db..t");
  attr->Analyze(&stmt, nullptr, 8);
  ASSERT_EQ(stmt.GetDatabaseTokens()->Count(), 1);
  // The name db..t leaves its schema out, yet one is registered: a token with empty text that
  // stands between the two dots.
  ASSERT_EQ(stmt.GetSchemaTokens()->Count(), 1);
  TSourceToken* schema = stmt.GetSchemaTokens()->GetToken(0);
  EXPECT_EQ(schema, attr->SchemaToken());
  EXPECT_EQ(schema->DbObjType, dotSchema);
  EXPECT_TRUE(schema->GetTokenText().empty());
  // The links run from the table to the empty schema and from there to db, so the chain from table
  // to database has no gap although a word is missing.
  EXPECT_EQ(schema->Links().QualifierToken, attr->relname);
  EXPECT_EQ(attr->Part(0)->Links().QualifierToken, schema);
  // A table named by a name of its own (not by a FROM item) is recorded only
  // in the positions that ask for it; a FROM item is recorded through its table.
  EXPECT_EQ(stmt.GetTableTokens()->Count(), 0);

  // A fresh tree and statement, so that the count below comes from the FROM item alone.
  NameTree tree2;
  TCustomSqlStatement stmt2(DbVMssql);
  tree2.AddTable(&stmt2, u"db..t");
  EXPECT_EQ(stmt2.GetTableTokens()->Count(), 1);
}

TEST(NameResolution, AliasAndTableTokensArePaired) {
  NameTree tree;
  TCustomSqlStatement stmt(DbVMssql);
  TLzTable* table = tree.AddTable(&stmt, u"emp", u"e");
  TSourceToken* name = table->GetNameToken();
  ASSERT_NE(name, nullptr);
  // The pair is linked both ways, so either token leads to the other.
  EXPECT_EQ(name->Links().PairedToken, table->AliasToken);
  EXPECT_EQ(table->AliasToken->Links().PairedToken, name);
  EXPECT_EQ(name->Links().Location, 8);
  // The alias is not in this list: one table with an alias counts once.
  EXPECT_EQ(stmt.GetTableTokens()->Count(), 1);
  EXPECT_EQ(Utf8(table->GetAliasName()), "e");
  // A text set here goes before the alias token, and a single blank reads as no alias.
  table->AliasText() = u" ";
  EXPECT_EQ(Utf8(table->GetAliasName()), "");

  TLzTable* qualified = tree.AddTable(&stmt, u"hr.dept");
  EXPECT_EQ(Utf8(qualified->GetName()), "hr.dept");
  EXPECT_EQ(Utf8(qualified->GetTableName()), "dept");
  // The new prefix replaces hr and leaves the table word alone, turning hr.dept into sales.dept.
  qualified->PrefixText() = u"sales";
  EXPECT_EQ(Utf8(qualified->GetName()), "sales.dept");
}

TEST(NameResolution, FullTextTableAliasIsPairedWithTheSearchedTable) {
  NameTree tree;
  TCustomSqlStatement stmt(DbVMssql);
  auto* call = tree.Node<TLz_MsSQLContainFreeTableRef>();
  // For dbo.docs the first word is dbo and Part(0) is docs. The alias must be paired with docs,
  // the table that is searched.
  call->TableName = tree.Name(u"dbo.docs");
  auto* table = new TLzTable(&stmt);
  table->Kind = kTableFullText;
  table->MutableParts().ContainFreeRef = call;
  TSourceToken* alias = tree.Token(u"ft");
  // The alias reaches AddTableToken already typed, since no analysis has run over it in this test.
  alias->DbObjType = dotTableAlias;
  stmt.AddTableToken(table, alias, false);
  EXPECT_EQ(alias->Links().PairedToken, call->TableName->Part(0));
  EXPECT_EQ(call->TableName->Part(0)->Links().PairedToken, alias);
}

// A function's name is stamped on its last word when the grammar makes the
// call, and again by nothing else: after a read, every word typed as a
// function answers a name it is a word of.
TEST(NameResolution, FunctionWordsAnswerTheirNameAfterARead) {
  struct Case {
    TDbVendor vendor;
    std::u16string_view sql;
    int functions;  // words typed as functions
  };
  // A qualified call counts once, by its last word: the first row has f, g, upper and h, which
  // makes four.
  const Case cases[] = {
      {DbVOracle, u"select f(a), s.g(b), upper(c) from t where h(d) > 0", 4},
      {DbVOracle, u"begin p(1); s.q(2); end;", 2},
      {DbVMssql, u"select dbo.f(x), g(y) from t; exec s.p 1", 3},
      {DbVMysql, u"select f(a), concat(b, c) from t", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.sql));
    TZelkorSqlParser component(c.vendor);
    component.SqlText.SetText(c.sql);
    // The messages are shown when the read fails, because the counts below mean nothing after a
    // failed parse.
    ASSERT_EQ(component.Parse(), 0) << Utf8(component.GetErrorMessages());
    TSourceTokenList& tokens = *component.GetSourceTokenList();
    int functions = 0;
    // Goes over all tokens of the script and not just the calls, so a word wrongly typed as a
    // function is caught too.
    for (int32_t i = 0; i < tokens.Count(); ++i) {
      TSourceToken* word = tokens[i];
      if (word->DbObjType != dotFunction) continue;
      ++functions;
      SCOPED_TRACE(Utf8(word->GetTokenText().View()));
      auto* name = NodeCast<TLz_Attr>(word->GetOwnerAttr());
      ASSERT_NE(name, nullptr);
      // WordOf searches by text and returns the first match, so equal pointers show that the name
      // really holds this token. This needs names in which no earlier word has the same text.
      EXPECT_EQ(WordOf(name, word->GetTokenText().View()), word);
    }
    // Without this count the loop would pass when no word at all was typed as a function.
    EXPECT_EQ(functions, c.functions);
  }
}

TEST(NameResolution, ColumnOfTwoTablesKeepsBothAsCandidates) {
  NameTree tree;
  TSelectSqlStatement stmt(DbVMssql);
  tree.AddTables(&stmt, u"t1, t2");
  TLz_Attr* a = tree.Name(u"a");
  std::vector<TSourceToken*> fields;
  // The handler keeps a reference to the local vector, and it must be in place before the analysis
  // that reports the field.
  stmt.SetOnField(
      [&](TLzComponent*, TSourceToken* t, TCustomSqlStatement*) { fields.push_back(t); });
  a->Analyze(&stmt, nullptr, 22);
  const TSubTokens candidates = a->relname->Links().SubTokens;
  ASSERT_TRUE(candidates);
  // An unqualified column that may belong to either table lists both, in FROM order.
  ASSERT_EQ(candidates.Count(), 2);
  EXPECT_EQ(candidates.GetToken(0)->GetTokenText(), u"t1");
  EXPECT_EQ(candidates.GetToken(1)->GetTokenText(), u"t2");
  TSourceToken* t1 = stmt.GetTables()->GetItem(0)->GetNameToken();
  // With no way to decide, the first table takes the column.
  EXPECT_EQ(a->relname->Links().QualifierToken, t1);
  // The link exists in the other direction as well: t1 lists the column among its own subtokens.
  ASSERT_EQ(t1->Links().SubTokens.Count(), 1);
  EXPECT_EQ(t1->Links().SubTokens.GetToken(0), a->relname);
  // Two candidates still make one field event.
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0], a->relname);
}

// A column without a qualifier in a statement of one table: the table is its
// candidate and takes it, whatever the vendor; a query inside another also
// lists the outer statement's table, after its own, yet stays with its own.
TEST(NameResolution, ColumnOfOneTableIsFiledUnderIt) {
  struct Case {
    TDbVendor vendor;
    bool nested;
    std::vector<std::u16string_view> candidates;
  };
  const Case cases[] = {
      {DbVOracle, false, {u"t"}},
      {DbVMssql, false, {u"t"}},
      {DbVOracle, true, {u"t", u"outer_t"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "vendor " << static_cast<int>(c.vendor) << " nested "
                                    << c.nested);
    NameTree tree;
    TSelectSqlStatement outer(c.vendor);
    tree.AddTables(&outer, u"outer_t");
    auto* inner = new TSelectSqlStatement(c.vendor);
    outer.AddChildStatement(inner);
    TSelectSqlStatement alone(c.vendor);
    TSelectSqlStatement* stmt = &alone;
    if (c.nested) {
      // Both links are needed: the outer statement lists the inner one as a child, and the inner
      // one points back to its owner.
      inner->SetOwnstmt(&outer);
      // 4 is a position from which the outer tables can be seen;
      // SubqueriesSeeOuterTablesOnlyOutsideFrom shows that 8 hides them.
      inner->ParentLocation = 4;
      stmt = inner;
    }
    tree.AddTables(stmt, u"t");
    // In the nested case the handler sits on the outer statement alone, so a count of one also
    // shows that a column of the inner query is reported there.
    int events = 0;
    (c.nested ? outer : alone)
        .SetOnField([&](TLzComponent*, TSourceToken*, TCustomSqlStatement*) { ++events; });
    TLz_Attr* col = tree.Name(u"c", false, c.vendor);
    col->Analyze(stmt, nullptr, 22);
    const TSubTokens candidates = col->relname->Links().SubTokens;
    ASSERT_TRUE(candidates);
    // The nested row expects t and then outer_t, so the order of the candidates tells the query's
    // own table from the outer one.
    ASSERT_EQ(candidates.Count(), static_cast<int32_t>(c.candidates.size()));
    for (size_t i = 0; i < c.candidates.size(); ++i) {
      EXPECT_EQ(candidates.GetToken(static_cast<int32_t>(i))->GetTokenText(), c.candidates[i]);
    }
    TSourceToken* t = stmt->GetTables()->GetItem(0)->GetNameToken();
    // The column stays with the query's own table even when the outer one is also a candidate.
    EXPECT_EQ(col->relname->Links().QualifierToken, t);
    ASSERT_TRUE(t->Links().SubTokens);
    ASSERT_EQ(t->Links().SubTokens.Count(), 1);
    EXPECT_EQ(t->Links().SubTokens.GetToken(0), col->relname);
    EXPECT_EQ(events, 1);
  }
}

TEST(NameResolution, ThreeWordsWithoutTableResolveButAreMarked) {
  NameTree tree;
  TCustomSqlStatement stmt(DbVMssql);
  TLz_Attr* attr = tree.Name(u"s.t.c");
  // Three words without a matching table do not make the analysis fail, unlike the four-word row
  // of the table above; the outcome is left in ResolveState and ResolveKind instead.
  attr->Analyze(&stmt, nullptr, 22);
  EXPECT_EQ(attr->ResolveState, kAttrQualifierNotFound);
  EXPECT_EQ(attr->ResolveKind, 1);
  EXPECT_EQ(attr->SchemaToken()->GetTokenText(), u"s");
}

TEST(NameResolution, DB2MethodIsRegisteredAsFunction) {
  NameTree tree;
  TCustomSqlStatement stmt(DbVDB2);
  TLz_Attr* attr = tree.Name(u"c->m", true, DbVDB2);
  // The word m is typed by hand, as the grammar would for a call; without that type m would be
  // read as a property and not as a method.
  attr->Part(0)->DbObjType = dotFunction;
  attr->Analyze(&stmt, nullptr, 22);
  ASSERT_EQ(stmt.GetFunctionTokens()->Count(), 1);
  EXPECT_EQ(stmt.GetFunctionTokens()->GetToken(0), attr->MethodToken());
  // The word before the arrow stays a column; the method does not turn it into a qualifier.
  EXPECT_EQ(attr->ColumnToken(), attr->relname);
  // An analysis run again must not report the functions of the one before,
  // whose tokens may be gone by then.
  stmt.ResetAnalysis();
  EXPECT_EQ(stmt.GetFunctionTokens()->Count(), 0);
}

// The function tokens are kept alone until a second one comes or the list
// is asked for: every count reads back in the order they came, a null token
// included, and a reset empties them whichever way they were kept.
TEST(NameResolution, FunctionTokensKeepTheirOrder) {
  // The tokens come from a list declared before the statements, so they outlive each statement
  // that refers to them.
  TSourceTokenList script(true);
  std::vector<TSourceToken*> made;
  for (int i = 0; i < 4; ++i) made.push_back(script.NewToken());
  struct TCase {
    const char* Name;
    std::vector<int> Added;  // indexes into made, -1 for a null token
  };
  const TCase cases[] = {
      {"none", {}},
      {"one", {2}},
      {"two", {1, 0}},
      {"many", {3, 0, 2, 1, 3}},
      {"null first", {-1, 1}},
      {"null after one", {0, -1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCustomSqlStatement stmt(DbVOracle);
    // The second round adds the same tokens after a reset, which shows that a statement can be
    // used again and that nothing of the first round stays behind.
    for (int round = 0; round < 2; ++round) {
      for (const int i : c.Added) {
        stmt.AddFunctionToken(nullptr, i < 0 ? nullptr : made[static_cast<size_t>(i)], false);
      }
      // Asking for the list is what gathers the tokens into it, so the reset further down runs on
      // tokens kept as a list.
      TSourceTokenList* tokens = stmt.GetFunctionTokens();
      ASSERT_EQ(tokens->Count(), static_cast<int32_t>(c.Added.size()));
      for (size_t k = 0; k < c.Added.size(); ++k) {
        const int i = c.Added[k];
        EXPECT_EQ(tokens->GetToken(static_cast<int32_t>(k)),
                  i < 0 ? nullptr : made[static_cast<size_t>(i)])
            << k;
      }
      stmt.ResetAnalysis();
      EXPECT_EQ(stmt.GetFunctionTokens()->Count(), 0);
    }
    // Reset while still kept alone.
    if (!c.Added.empty() && c.Added[0] >= 0) {
      TCustomSqlStatement fresh(DbVOracle);
      fresh.AddFunctionToken(nullptr, made[static_cast<size_t>(c.Added[0])], false);
      fresh.ResetAnalysis();
      EXPECT_EQ(fresh.GetFunctionTokens()->Count(), 0);
    }
  }
}

TEST(NameResolution, SequenceIsRegistered) {
  NameTree tree;
  TCustomSqlStatement stmt(DbVOracle);
  TLz_Attr* attr = tree.Name(u"seq.NEXTVAL", false, DbVOracle);
  std::vector<TSourceToken*> fields;
  stmt.SetOnField(
      [&](TLzComponent*, TSourceToken* t, TCustomSqlStatement*) { fields.push_back(t); });
  attr->Analyze(&stmt, nullptr, 22);
  ASSERT_EQ(stmt.GetSequenceTokens()->Count(), 1);
  // The registered token is the sequence's name and not NEXTVAL.
  EXPECT_EQ(stmt.GetSequenceTokens()->GetToken(0), attr->relname);
  // Although seq.NEXTVAL is written like a qualified column, no field event may be sent for it.
  EXPECT_TRUE(fields.empty());
}

TEST(NameResolution, SecondAnalysisKeepsTheImplicitTokens) {
  NameTree tree;
  TCustomSqlStatement stmt(DbVMssql);
  TLz_Attr* attr = tree.Name(u"srv...t");
  attr->Analyze(&stmt, nullptr, 8);
  // srv...t names neither a database nor a schema, so analysis makes a token to stand for the
  // missing database.
  TSourceToken* db = attr->GetImplicitDatabaseToken();
  attr->Analyze(&stmt, nullptr, 8);
  // The same pointer must come back: a new token on each analysis would leave links to the old one
  // behind.
  EXPECT_EQ(attr->GetImplicitDatabaseToken(), db);
  EXPECT_EQ(Utf8(attr->GetAsText()), "srv...t");
}

TEST(NameResolution, StatementIsTheOneGivenToTheLastAnalysis) {
  NameTree tree;
  TCustomSqlStatement own(DbVMssql);
  TCustomSqlStatement other(DbVMssql);
  TLz_Attr* attr = tree.Name(u"s.t.c");
  attr->AssignOwnstmt(&own);
  // Assigning the owning statement is not enough: Statement() answers null until an analysis has
  // run.
  EXPECT_EQ(attr->Statement(), nullptr);
  // The order covers moving from another statement to the owning one and back, so the owner gets
  // no special treatment in either direction.
  for (TCustomSqlStatement* stmt : {&other, &own, &other}) {
    attr->Analyze(stmt, nullptr, 22);
    EXPECT_EQ(attr->Statement(), stmt);
  }
  // The column is neither of the first two words.
  EXPECT_EQ(attr->ColumnToken(), attr->Part(1));
}

TEST(NameResolution, NilStatementFails) {
  NameTree tree;
  TLz_Attr* attr = tree.Name(u"a");
  // A null statement is refused with the same exception type that unknown syntax raises, so
  // callers can handle both alike.
  EXPECT_THROW(attr->Analyze(nullptr, nullptr, 22), EAssertionFailed);
}

// ---- text, XML, walk --------------------------------------------------------------

TEST(NameText, QualifierText) {
  // A database link ("@" and its name) after the words is no part of the
  // qualifier, however many dots it holds.
  const struct {
    std::u16string_view name, link, qualifier;
  } cases[] = {{u"a.b.c", u"", u"a.b"},         {u"abc", u"", u""},
               {u".a", u"", u""},               {u"a", u"", u""},
               {u"scott.emp", u"l.example.com", u"scott"}, {u"emp", u"l.example", u""}};
  for (const auto& c : cases) {
    NameTree tree;
    TLz_Attr* attr = tree.Name(c.name);
    if (!c.link.empty()) {
      attr->SetTrailingToken(tree.Token(u"@"));
      attr->SetTrailingNode(tree.Name(c.link));
      // The link text includes the "@", which is a token of its own in front of the link's name.
      EXPECT_EQ(Utf8(attr->GetLinkText()), "@" + Utf8(c.link));
    }
    // For a.b.c the qualifier is everything before the last dot, a.b. A leading dot, as in .a, has
    // nothing before it and gives an empty qualifier.
    EXPECT_EQ(Utf8(attr->GetQualifierText()), Utf8(c.qualifier)) << Utf8(c.name);
  }
}

TEST(NameText, ReplacementTrailingAndSuffix) {
  NameTree tree;
  TLz_Attr* attr = tree.Name(u"t.c");
  attr->SetTrailingToken(tree.Token(u"(+)"));
  attr->SetSuffixToken(tree.Token(u"desc"));
  // The trailing token follows the name directly, while the suffix is set off by a blank: t.c,
  // then (+), then a blank and desc.
  EXPECT_EQ(Utf8(attr->GetAsText()), "t.c(+) desc");
  EXPECT_EQ(Utf8(attr->GetPrettyText()), "t.c(+) desc");
  // The replacement stands for the whole text, trailing and suffix tokens included, but
  // GetPrettyText goes on writing from the tokens.
  attr->SetAsText(u"x.y");
  EXPECT_EQ(Utf8(attr->GetAsText()), "x.y");
  EXPECT_EQ(Utf8(attr->GetPrettyText()), "t.c(+) desc");
}

TEST(NameText, PartLimitOfAShape) {
  NameTree tree;
  TLz_Attr* attr = tree.Name(u"srv...a.b.c.d");
  // After the three dots this shape takes three words: a.b.c is written, a.b.c.d fails. The
  // failure comes when the text is written, not when the name is built.
  EXPECT_THROW(attr->GetAsText(), EAssertionFailed);
  TLz_Attr* ok = tree.Name(u"srv...a.b.c");
  EXPECT_EQ(Utf8(ok->GetAsText()), "srv...a.b.c");
}

TEST(NameText, FirstPartOfAPrefixedName) {
  NameTree tree;
  auto* attr = tree.Node<TLz_Attr>();
  auto* prefix = tree.Node<TLz_DummyNode>();
  // The six slots are written one after another with no blanks, which gives p1.p2.p3x, the x right
  // behind p3.
  prefix->SetSlots(tree.Token(u"p1"), tree.Token(u"."), tree.Token(u"p2"), tree.Token(u"."),
                   tree.Token(u"p3"), tree.Token(u"x"));
  attr->Shape().PrefixNode = prefix;
  // The form tells the name to take its beginning from the prefix node; the three dots and the
  // word t then follow it.
  attr->SyntaxForm = kAttrFormPrefix;
  attr->Shape().Dot1Token = tree.Token(u".");
  attr->Shape().Dot2Token = tree.Token(u".");
  attr->Shape().Dot3Token = tree.Token(u".");
  attr->relname = tree.Token(u"t");
  EXPECT_EQ(Utf8(attr->GetFirstPartText()), "p1.p2.p3x");
  EXPECT_EQ(Utf8(attr->GetAsText()), "p1.p2.p3x...t");
  TCustomSqlStatement stmt(DbVMssql);
  attr->Analyze(&stmt, nullptr, 8);
  // At location 8 the word after the prefix is the table, and analysis must leave the written text
  // as it was.
  EXPECT_EQ(attr->TableToken(), attr->relname);
  EXPECT_EQ(Utf8(attr->GetAsText()), "p1.p2.p3x...t");
}

TEST(NameText, Xml) {
  NameTree tree;
  TLz_Attr* attr = tree.Name(u"s.t");
  // Written before any analysis, so the words still have the type unknown. The dots are tokens too
  // and get elements of their own.
  EXPECT_EQ(Utf8(attr->GetAsXml()),
            "<attr>\r\n"
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">s</sourcetoken>\r\n"
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">.</sourcetoken>\r\n"
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">t</sourcetoken>\r\n"
            "</attr>");
}

TEST(NameWalk, VisitsTheWordsInOrderAndTypesAFunctionName) {
  NameTree tree;
  TLz_Attr* attr = tree.Name(u"a.b.f");
  // With this flag set, walking the name is enough to type its last word as a function; no
  // analysis runs here. For a.b.f that word is Part(1).
  attr->IsFunctionName = true;
  TokenTextCollector v;
  attr->Iterate(&v);
  EXPECT_EQ(Utf8(v.texts), "a . b . f");
  EXPECT_EQ(attr->Part(1)->DbObjType, dotFunction);

  TLz_Attr* shaped = tree.Name(u"db..t");
  TokenTextCollector v2;
  // Both dots are visited, but nothing is visited for the schema missing between them.
  shaped->Iterate(&v2);
  EXPECT_EQ(Utf8(v2.texts), "db . . t");
}

TEST(NameList, TextAndObjectType) {
  NameTree tree;
  TLz_AttrList list;
  list.Add(tree.Name(u"a.x"));
  list.Add(tree.Name(u"b"));
  // The list adds nothing between its names, so without a separator token a.x and b run together
  // as a.xb.
  EXPECT_EQ(Utf8(list.GetAsText()), "a.xb");
  list.GetItem(1)->SetSeparatorToken(tree.Token(u","));
  EXPECT_EQ(Utf8(list.GetAsText()), "a.x,b");
  // The type goes to the last word of each name: x for a.x, which is Part(0), and the first word
  // for b, which has no other.
  list.SetObjectType(dotIndex);
  EXPECT_EQ(list.GetItem(0)->Part(0)->DbObjType, dotIndex);
  // Setting the type also ties the word to its name, so the name can be found again from the
  // token.
  EXPECT_EQ(list.GetItem(0)->Part(0)->GetOwnerAttr(), list.GetItem(0));
  EXPECT_EQ(list.GetItem(1)->relname->DbObjType, dotIndex);
  TokenTextCollector v;
  list.Iterate(&v);
  EXPECT_EQ(Utf8(v.texts), "a . x , b");
}

// ---- recording and linking ---------------------------------------------------------

TEST(ObjectTokens, InsertedInSqlServerTriggerBelongsToTheTriggerTable) {
  NameTree tree;
  TSourceToken* target = tree.Token(u"orders");
  TestTrigger trigger(DbVMssql, target);
  // The vendor alone does not make the statement a SQL Server trigger; the type is set before
  // INSERTED is added, so that it is already known when that table is recorded.
  trigger.SqlStatementType = sstMssqlCreateTrigger;
  tree.AddTables(&trigger, u"inserted");
  // INSERTED is never recorded as a table.
  EXPECT_EQ(trigger.GetTableTokens()->Count(), 0);
  TLz_Attr* col = tree.Name(u"qty");
  col->Analyze(&trigger, nullptr, 22);
  // The column is filed under orders, the table the trigger belongs to, and not under the word
  // inserted that stands in FROM.
  EXPECT_EQ(col->relname->Links().QualifierToken, target);
}

TEST(ObjectTokens, OracleRowidAndSysdateStayUnlinkedWithoutEvent) {
  for (std::u16string_view word : {u"ROWID", u"SYSDATE"}) {
    NameTree tree;
    TCustomSqlStatement stmt(DbVOracle);
    tree.AddTables(&stmt, u"t");
    int events = 0;
    stmt.SetOnField([&](TLzComponent*, TSourceToken*, TCustomSqlStatement*) { ++events; });
    TLz_Attr* attr = tree.Name(word, false, DbVOracle);
    attr->Analyze(&stmt, nullptr, 22);
    EXPECT_EQ(events, 0);
    // An ordinary unqualified word would be filed under t, the one table here, so a null link
    // shows that these two words are left out on purpose.
    EXPECT_EQ(attr->relname->Links().QualifierToken, nullptr);
  }
}

TEST(ObjectTokens, SubqueriesSeeOuterTablesOnlyOutsideFrom) {
  for (uint8_t where : {uint8_t{4}, uint8_t{8}}) {
    NameTree tree;
    TSelectSqlStatement outer(DbVMssql);
    // The table is in the outer query alone, so an owner found for the inner column can come from
    // nowhere else.
    tree.AddTables(&outer, u"t");
    auto* inner = new TSelectSqlStatement(DbVMssql);
    outer.AddChildStatement(inner);
    inner->SetOwnstmt(&outer);
    inner->ParentLocation = where;
    TLz_Attr* col = tree.Name(u"c");
    col->Analyze(inner, nullptr, 22);
    TSourceToken* owner = col->relname->Links().QualifierToken;
    // 8 stands for a query inside FROM, which must not see the tables beside it; 4 is a position
    // outside FROM, and there t is found.
    if (where == 8) {
      EXPECT_EQ(owner, nullptr);
    } else {
      ASSERT_NE(owner, nullptr);
      EXPECT_EQ(owner->GetTokenText(), u"t");
    }
  }
}

TEST(ObjectTokens, OrderByOfAUnionLooksIntoTheOperands) {
  NameTree tree;
  TSelectSqlStatement u(DbVMssql);
  u.SetOperator = soUnion;
  auto* left = new TSelectSqlStatement(DbVMssql);
  u.AddChildStatement(left);
  // The union has no table of its own; just its left operand has one, so the sort key can find t1
  // through that operand alone.
  tree.AddTables(left, u"t1");
  u.LeftStmt = left;
  TLz_Attr* key = tree.Name(u"a");
  // Location 5 is what marks the name as a sort key of the union.
  key->Analyze(&u, nullptr, 5);
  ASSERT_NE(key->relname->Links().QualifierToken, nullptr);
  EXPECT_EQ(key->relname->Links().QualifierToken->GetTokenText(), u"t1");
}

TEST(ObjectTokens, WithItemQualifierAndItsOwnQuery) {
  NameTree tree;
  TSelectSqlStatement stmt(DbVMssql);
  auto* with = new TLzCTE(&stmt);
  stmt.WithClause = with;
  auto* item = new TCommonTableExpression(&stmt);
  item->Name = tree.Name(u"recent");
  with->Items.Add(item);

  TLz_Attr* col = tree.Name(u"recent.id");
  col->Analyze(&stmt, nullptr, 22);
  // The qualifier is typed as a WITH item and paired with the item's name, so a reader of the
  // token can get from the use to the definition.
  EXPECT_EQ(col->relname->DbObjType, dotTableCte);
  EXPECT_EQ(col->relname->Links().PairedToken, item->GetNameToken());

  // A table named like the item is a reference to it, not a table.
  tree.AddTables(&stmt, u"recent");
  EXPECT_EQ(stmt.GetTables()->GetItem(0)->GetNameToken()->DbObjType, dotTableCte);
  EXPECT_EQ(stmt.GetTableTokens()->Count(), 0);

  // Inside the item's own query the name is not looked up further out.
  auto* query = new TSelectSqlStatement(DbVMssql);
  stmt.AddChildStatement(query);
  query->SetOwnstmt(&stmt);
  // Marks the query as the body of a WITH item. The statement around it does have an item called
  // recent, and this flag is what keeps the name from finding it.
  query->IsCteQuery = true;
  TLz_Attr* inner = tree.Name(u"recent.id");
  inner->Analyze(query, nullptr, 22);
  // With no item or table to match, recent is read as a column and id as its member.
  EXPECT_EQ(inner->relname->DbObjType, dotField);
}

// Statements of a few tables and of many go the same way: the first table
// whose name or alias matches wins, quotes and case aside, and a table added
// after a lookup is found by the next one.
TEST(ObjectTokens, QualifierFindsTheFirstMatchingTableAmongFewOrMany) {
  // Three tables and twelve run the same checks, so a lookup that works differently for long lists
  // must still give the same answers.
  for (const int32_t count : {3, 12}) {
    SCOPED_TRACE(count);
    NameTree tree;
    TSelectSqlStatement stmt(DbVMssql);
    std::vector<TLzTable*> tables;
    for (int32_t i = 0; i < count; ++i) {
      const std::u16string n = Utf8ToWide(std::to_string(i));
      tables.push_back(tree.AddTable(&stmt, u"t" + n, u"a" + n));
    }
    // Named like the alias of the second table, and after it.
    tree.AddTable(&stmt, u"a1");

    TLz_Attr* byAlias = tree.Name(u"A1.c");
    byAlias->Analyze(&stmt, nullptr, 22);
    // The type tells an alias match from a name match: A1 is found as an alias, [T2] below as a
    // table name.
    EXPECT_EQ(byAlias->relname->DbObjType, dotTableAlias);
    EXPECT_EQ(byAlias->relname->Links().PairedToken, tables[1]->AliasToken);

    TLz_Attr* quoted = tree.Name(u"[T2].c");
    quoted->Analyze(&stmt, nullptr, 22);
    EXPECT_EQ(quoted->relname->DbObjType, dotTable);
    EXPECT_EQ(quoted->relname->Links().PairedToken, tables[2]->GetNameToken());

    TLz_Attr* unknown = tree.Name(u"zz.c");
    unknown->Analyze(&stmt, nullptr, 22);
    // A qualifier that matches nothing must not be given to some table merely because there are
    // many.
    EXPECT_NE(unknown->relname->DbObjType, dotTable);
    EXPECT_NE(unknown->relname->DbObjType, dotTableAlias);

    // Added after three lookups, so anything remembered from them must take in the new table;
    // otherwise l would stay unknown.
    TLzTable* late = tree.AddTable(&stmt, u"late", u"l");
    TLz_Attr* byLate = tree.Name(u"l.c");
    byLate->Analyze(&stmt, nullptr, 22);
    EXPECT_EQ(byLate->relname->Links().PairedToken, late->AliasToken);
  }
}

// The same for the items of a WITH clause, as qualifiers and as tables.
TEST(ObjectTokens, WithItemIsFoundAmongFewOrMany) {
  for (const int32_t count : {3, 12}) {
    SCOPED_TRACE(count);
    NameTree tree;
    TSelectSqlStatement stmt(DbVMssql);
    auto* with = new TLzCTE(&stmt);
    stmt.WithClause = with;
    // Adds to the WITH clause directly, which lets the test put in an item after names have
    // already been looked up.
    const auto addItem = [&](std::u16string_view name) {
      auto* item = new TCommonTableExpression(&stmt);
      item->Name = tree.Name(name);
      with->Items.Add(item);
      return item;
    };
    std::vector<TCommonTableExpression*> items;
    for (int32_t i = 0; i < count; ++i) items.push_back(addItem(u"q" + Utf8ToWide(std::to_string(i))));
    // Same name as the second item but for case, and last in the list, so a search that let later
    // items win would return the wrong one.
    addItem(u"Q1");

    TLz_Attr* col = tree.Name(u"\"q1\".id");
    col->Analyze(&stmt, nullptr, 22);
    EXPECT_EQ(col->relname->DbObjType, dotTableCte);
    EXPECT_EQ(col->relname->Links().PairedToken, items[1]->GetNameToken());

    tree.AddTables(&stmt, u"Q2, elsewhere");
    TSourceToken* reference = stmt.GetTables()->GetItem(0)->GetNameToken();
    EXPECT_EQ(reference->DbObjType, dotTableCte);
    // A table that refers to an item is linked through QualifierToken, whereas a column's
    // qualifier is linked through PairedToken, as checked above.
    EXPECT_EQ(reference->Links().QualifierToken, items[2]->GetNameToken());
    EXPECT_EQ(stmt.GetTables()->GetItem(1)->GetNameToken()->DbObjType, dotTable);

    TCommonTableExpression* late = addItem(u"late");
    tree.AddTables(&stmt, u"LATE");
    // Index 2, because Q2 and elsewhere already take the first two places; LATE must find the item
    // that was added after those lookups.
    EXPECT_EQ(stmt.GetTables()->GetItem(2)->GetNameToken()->Links().QualifierToken,
              late->GetNameToken());
  }
}

TEST(ObjectTokens, WithClauseFromRawItems) {
  NameTree tree;
  TSelectSqlStatement stmt(DbVMssql);
  int tableEvents = 0;
  stmt.SetOnTableToken([&](TLzComponent*, TSourceToken*, TCustomSqlStatement*) { ++tableEvents; });
  TLz_List* items = tree.List();
  auto* item = tree.Node<TLz_Common_table_expression>();
  item->Name = tree.Name(u"recent");
  item->ColumnList = tree.List();
  // The column list holds bare tokens and not names, which is why the item is cast to a token
  // below.
  item->ColumnList->Add(tree.Token(u"id"));
  item->Query = tree.Node<TLz_SelectStmt>();
  items->Add(item);
  TSourceToken* with = tree.Token(u"with");
  stmt.AnalyzeWithClause(items, with, nullptr);

  ASSERT_NE(stmt.WithClause, nullptr);
  EXPECT_EQ(stmt.WithClause->WithToken, with);
  ASSERT_EQ(stmt.WithClause->Items.Count(), 1);
  TCommonTableExpression* cte = stmt.WithClause->Items.Get(0);
  TSourceToken* name = item->Name->relname;
  EXPECT_EQ(name->DbObjType, dotTableCte);
  EXPECT_EQ(name->Links().Location, 27);
  // Defining the item records its name as a table token and sends one event. A later table that
  // refers to it is not recorded again, as the test before last but one shows with a count of
  // zero.
  ASSERT_EQ(stmt.GetTableTokens()->Count(), 1);
  EXPECT_EQ(stmt.GetTableTokens()->GetToken(0), name);
  EXPECT_EQ(tableEvents, 1);
  TSourceToken* id = dynamic_cast<TSourceToken*>(item->ColumnList->GetItem(0));
  EXPECT_EQ(id->DbObjType, dotField);
  // The listed columns are filed under the item's name, as a table's columns are under the table.
  EXPECT_EQ(id->Links().QualifierToken, name);
  ASSERT_NE(cte->Query, nullptr);
  EXPECT_TRUE(cte->Query->IsCteQuery);
  EXPECT_EQ(cte->Query->Ownstmt(), &stmt);
  // The query statement is tied to its raw node here, and its owner is the statement that holds
  // the WITH clause.
  EXPECT_EQ(cte->Query->GetParseTreeRoot(), item->Query);

  // Later names of the statement refer to the item.
  TLz_Attr* col = tree.Name(u"recent.id");
  col->Analyze(&stmt, nullptr, 22);
  EXPECT_EQ(col->relname->DbObjType, dotTableCte);
}

TEST(ObjectTokens, EventsCarryNodeAndStatement) {
  NameTree tree;
  TCustomSqlStatement stmt(DbVMssql);
  std::vector<std::u16string> seen;
  stmt.SetOnTableToken([&](TLzComponent* sender, TSourceToken* t, TCustomSqlStatement* s) {
    EXPECT_EQ(s, &stmt);
    // The class name is put before the token text, so one string checks both who sent the event
    // and for which word.
    seen.push_back(std::u16string(sender->ClassName().begin(), sender->ClassName().end()) + u":" +
                   WideString(t->GetTokenText()));
  });
  tree.AddTable(&stmt, u"emp", u"e");
  // The name is reported first and the alias after it, both with the table as sender.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(Utf8(seen[0]), "TLzTable:emp");
  EXPECT_EQ(Utf8(seen[1]), "TLzTable:e");

  // A column of a select-list field is reported with the field as sender,
  // after its qualifier, an alias, is reported with the name as sender.
  auto* field = new TLzField(&stmt);
  TLzComponent* sender = nullptr;
  stmt.SetOnField([&](TLzComponent* s, TSourceToken* t, TCustomSqlStatement*) {
    sender = s;
    seen.push_back(u"field:" + WideString(t->GetTokenText()));
  });
  tree.Name(u"e.sal")->Analyze(&stmt, field, 22);
  EXPECT_EQ(sender, field);
  // Two entries come from adding the table and two from analysing e.sal, the alias e before the
  // column sal.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(Utf8(seen[2]), "TLz_Attr:e");
  EXPECT_EQ(Utf8(seen[3]), "field:sal");
}

}  // namespace names_test
}  // namespace lz
