// The SQL Server table, index and view statements as the grammar builds
// them: CREATE TABLE with its elements and constraints, ALTER TABLE with
// each action, CREATE INDEX and CREATE / ALTER VIEW, each read through the
// component (whose tokenizing pass tells table constraints apart) into the
// raw nodes the standard statements analyse.
#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "parse/mssql/lzparsermssqlsql.h"
#include "parse/mssql/mssqlelement.h"
#include "statementstructure/altertable.h"
#include "statementstructure/ddlstatements.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/sqlstatement.h"
#include "support/parsefixture.h"
#include "support/nodetext.h"

namespace lz {
namespace mssqlddlgrammar_test {

using test::Utf8;
// The expected strings below write an absent item as "-", so a slot or token that is not set still
// takes its place in a shape.
std::string Text(TLzVisitedAbs* item) { return test::ItemText(item); }
// A null list counts as zero. A shape cannot tell a missing list from an empty one: REFERENCES r
// without columns gives "cols0" either way.
std::string Count(TLz_List* list) { return std::to_string(list != nullptr ? list->Count() : 0); }
std::string Words(TLz_Node* node) { return test::KeywordText(node); }
// Slots are numbered from 1. A null node still gives n entries, so a failed cast shows up as a
// wrong shape and not as a crash: Slots(nullptr, 2) has two entries for nothing.
std::string Slots(TLz_DummyNode* d, int32_t n) {
  std::string text;
  for (int32_t i = 1; i <= n; ++i) text += (i > 1 ? " " : "") + Text(d != nullptr ? d->Slot(i) : nullptr);
  return text;
}

// A compact picture of one constraint: kind, table or column, name, and
// the parts the kind has.
std::string Constraint(TLzVisitedAbs* item) {
  // An item of another class becomes "?", which matches no expected shape, so the comparison at
  // the end of the test reports it together with the rest of the element list.
  auto* c = dynamic_cast<TLzConstraint*>(AsNode(item));
  if (c == nullptr) return "?";
  // The number is the raw constraint kind and the letter its place: "3t" is the UNIQUE written as
  // a table element, "4c" the PRIMARY KEY written after a column's type.
  std::string out = std::to_string(c->ConstraintKind) + (c->IsTableConstraint ? "t" : "c");
  if (!c->ConstraintName.empty()) out += " " + Utf8(c->ConstraintName);
  if (c->ClusterToken != nullptr) out += " " + Text(c->ClusterToken);
  if (c->ColumnList != nullptr) out += " cols" + Count(c->ColumnList);
  if (c->IndexOptionsNode != nullptr) out += " with" + std::to_string(c->IndexOptionsNode->IntValue1);
  if (c->OnFileGroupClause != nullptr) out += " on";
  // The three numbers are the clause kind, the DELETE action and the UPDATE action. ON UPDATE
  // CASCADE ON DELETE NO ACTION gives 3/0/2: both clauses, 0 for NO ACTION, 2 for CASCADE. A
  // missing action is 0 as well, so the clause kind is needed to tell it from NO ACTION: ON UPDATE
  // SET DEFAULT alone gives 2/0/4.
  if (TLzConstraintRefClause* r = c->RefClause) {
    out += " ref " + Text(r->ReferencedTable) + " cols" + Count(r->ColumnList) + " actions" +
           std::to_string(r->ActionClauseKind) + "/" + std::to_string(r->FirstActionKind) + "/" +
           std::to_string(r->SecondActionKind);
  }
  // Both words are written even when NOT is absent, so NOT DEFERRABLE reads "24c NOT DEFERRABLE"
  // and the plain word "24c - DEFERRABLE". The two share one kind and differ by the NOT token
  // alone.
  if (c->ConstraintKind == kConstraintDeferrability) out += " " + Text(c->NotToken) + " " + Text(c->OptionWordToken);
  if (c->DefaultMiddleToken2 != nullptr) out += " for " + Text(c->DefaultMiddleToken2);
  return out;
}
// A column is written as name, type, computed expression with its words, option word, then its
// constraints in brackets. Whatever is not a column definition goes to Constraint(), so a wrong
// node ends as "[?]".
std::string Element(TLzVisitedAbs* item) {
  if (auto* d = dynamic_cast<TLzColumnDef*>(AsNode(item))) {
    std::string out = Text(d->ColumnNameToken);
    if (d->DataType != nullptr) out += ":" + Text(d->DataType);
    if (d->ComputedExpression != nullptr) out += " as " + Text(d->ComputedExpression);
    // Unset entries are skipped here and not written as "-", so "d AS a" ends after its
    // expression. The NOT NULL after PERSISTED is kept in these tokens, which is why column c
    // shows no [1c].
    for (TSourceToken* t : d->ComputedTokens) {
      if (t != nullptr) out += " " + Text(t);
    }
    if (d->ColumnOptionToken != nullptr) out += " " + Text(d->ColumnOptionToken);
    for (int32_t i = 0; d->Constraints != nullptr && i < d->Constraints->Count(); ++i)
      out += " [" + Constraint(d->Constraints->GetItem(i)) + "]";
    return out;
  }
  return "[" + Constraint(item) + "]";
}
std::string Elements(TLz_List* list) {
  std::string out;
  for (int32_t i = 0; list != nullptr && i < list->Count(); ++i) {
    TLz_Node* item = AsNode(list->GetItem(i));
    // An element carries the separator that stands before it. One without a separator is joined by
    // a blank, which is how the shape shows a table constraint that follows a column with no
    // comma: "[2c] [3t u". A comma after the last element has no element to carry it and is read
    // from TrailingCommaToken instead.
    out += (i > 0 ? (item->SeparatorToken() != nullptr ? ", " : " ") : "") + Element(item);
  }
  return out;
}

// The formatting options are reached through FmtOpt() and shared by the tests, so they are put
// back to their defaults on both sides of every test. ParseOne() runs the whole component and not
// the grammar alone, so a case also proves that the text was split into one statement of the right
// type.
class MssqlDdlGrammarTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
  // Parses the text, which must hold exactly one statement, and returns that statement. The checks
  // are EXPECT_ because a gtest ASSERT_ cannot be used in a function that returns a value; callers
  // test the result of their cast themselves. The component is reused, so a loop finishes with one
  // statement before it parses the next.
  TCustomSqlStatement* ParseOne(const char16_t* text) {
    c.SqlText.SetText(text);
    EXPECT_EQ(c.Parse(), 0) << Utf8(c.GetErrorMessages());
    EXPECT_EQ(c.GetSqlStatements()->GetCount(), 1);
    TCustomSqlStatement* s = c.GetSqlStatements()->GetStatement(0);
    EXPECT_TRUE(s->SyntaxChecked());
    return s;
  }
  TZelkorSqlParser c{DbVMssql};
};

// Each case is flattened into one string and compared once, so a failure shows the whole picture
// of the statement. Parts that are null add nothing, and an unexpected part therefore breaks the
// comparison just as a missing one does.
TEST_F(MssqlDdlGrammarTest, CreateTableElements) {
  struct TCase {
    const char16_t* text;
    const char* shape;
  };
  // Constraint kinds can be read off the cases: NOT NULL is 1, NULL 2, UNIQUE 3, PRIMARY KEY 4,
  // FOREIGN KEY 5, CHECK 6, DEFAULT 7, a bare REFERENCES 8. The "#" of #t belongs to the name and
  // leaves the temporary kind at 0.
  const TCase cases[] = {
      {u"CREATE TABLE t (a int NOT NULL PRIMARY KEY, CONSTRAINT pk2 UNIQUE (b))",
       "t kind0 elements: a:int [1c] [4c], [3t pk2 cols1]"},
      // A table constraint after a column without a comma, and a trailing comma.
      {u"CREATE TABLE t (a int NULL CONSTRAINT u UNIQUE CLUSTERED (a) WITH FILLFACTOR = 90 ON fg,)",
       "t kind0 elements: a:int [2c] [3t u CLUSTERED cols1 with1 on] comma"},
      {u"CREATE TABLE t (a int IDENTITY(1, 1) ROWGUIDCOL COLLATE x DEFAULT 0 WITH VALUES)",
       "t kind0 elements: a:int [15c] [17c] [16c] [7c]"},
      {u"CREATE TABLE t (a int SPARSE, b int SPARSE NULL, c AS a + b PERSISTED NOT NULL, d AS a)",
       "t kind0 elements: a:int SPARSE, b:int SPARSE [2c], c as a + b PERSISTED NOT NULL, d as a"},
      {u"CREATE TABLE t (a int NOT DEFERRABLE DEFERRABLE NOT FOR REPLICATION)",
       "t kind0 elements: a:int [24c NOT DEFERRABLE] [24c - DEFERRABLE] [18c]"},
      // The foreign-key action slots: the clause kind, then the DELETE and
      // the UPDATE action whatever their order.
      {u"CREATE TABLE t (a int REFERENCES r, b int FOREIGN KEY REFERENCES r (x) ON DELETE CASCADE,"
       u" FOREIGN KEY (a) REFERENCES r (x) ON UPDATE CASCADE ON DELETE NO ACTION,"
       u" FOREIGN KEY (b) REFERENCES r ON UPDATE SET DEFAULT, FOREIGN KEY (a))",
       "t kind0 elements: a:int [8c ref r cols0 actions0/0/0], b:int [5c ref r cols1 actions1/2/0], "
       "[5t cols1 ref r cols1 actions3/0/2], [5t cols1 ref r cols0 actions2/0/4], [5t cols1]"},
      {u"CREATE TABLE t (a int, CHECK (a > 0), DEFAULT 1 FOR a)",
       "t kind0 elements: a:int, [6t], [7t for a]"},
      {u"CREATE TABLE #t (a int) ON [PRIMARY] TEXTIMAGE_ON big", "#t kind0 elements: a:int on textimage big"},
      {u"CREATE TABLE t AS SELECT 1 AS a", "t kind0 as query"},
      {u"CREATE TABLE t (a, b) AS SELECT 1, 2", "t kind0 names2 as query"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(Utf8(k.text));
    // The cast checks the statement class the component chose; the raw node under it is what the
    // grammar built.
    auto* s = dynamic_cast<TCreateTableSqlStatement*>(ParseOne(k.text));
    ASSERT_NE(s, nullptr);
    TLz_CreateTableStmt* raw = s->RawCreateTable();
    ASSERT_NE(raw, nullptr);
    std::string out = Text(raw->TableName) + " kind" + std::to_string(raw->TemporaryKind);
    auto* words = dynamic_cast<TLz_DummyNode*>(raw->CreateKeywordsPart);
    ASSERT_NE(words, nullptr);
    // The kind is stored twice, on the statement node and on the node of the words between CREATE
    // and TABLE, and the two must agree.
    EXPECT_EQ(words->IntValue1, raw->TemporaryKind);
    if (words->Slot(1) != nullptr) out += " " + Slots(words, 2);
    // The names in "(a, b) AS SELECT" have no types and go to a list of their own, so such a
    // statement shows "names2" and no elements.
    if (raw->ColumnNameList != nullptr) out += " names" + Count(raw->ColumnNameList);
    if (raw->ElementList != nullptr) out += " elements: " + Elements(raw->ElementList);
    if (raw->TrailingCommaToken != nullptr) out += " comma";
    if (raw->OnPart != nullptr) out += " on";
    if (raw->TextImageOnToken != nullptr) out += " textimage " + Text(raw->TextImageOnToken);
    if (raw->AsQuery != nullptr) out += " as query";
    EXPECT_EQ(out, k.shape);
  }
}

// The words between CREATE and TABLE and the kind they make, read by the
// grammar alone: the splitter gives such statements no CREATE TABLE type.
TEST(MssqlDdlGrammarRulesTest, TemporaryWords) {
  struct TCase {
    const char16_t* text;
    int32_t kind;
    const char* words;
  };
  // TEMPORARY gives 1 and TEMP 2; LOCAL adds 2 and GLOBAL adds 4. GLOBAL TEMP is therefore 2 + 4 =
  // 6. The words column shows that a single word takes the first slot and leaves the second empty.
  const TCase cases[] = {
      {u"CREATE TABLE t (a int)", 0, "- -"},
      {u"CREATE TEMPORARY TABLE t (a int)", 1, "TEMPORARY -"},
      {u"CREATE TEMP TABLE t (a int)", 2, "TEMP -"},
      {u"CREATE LOCAL TEMPORARY TABLE t (a int)", 3, "LOCAL TEMPORARY"},
      {u"CREATE LOCAL TEMP TABLE t AS SELECT 1 a", 4, "LOCAL TEMP"},
      {u"CREATE GLOBAL TEMPORARY TABLE t (a int)", 5, "GLOBAL TEMPORARY"},
      {u"CREATE GLOBAL TEMP TABLE t (a int)", 6, "GLOBAL TEMP"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(Utf8(k.text));
    test::TParseFixture<TLzParserMssqlSql> q(k.text, DbVMssql);
    q.UseDefaultHook();
    EXPECT_EQ(q.Run(), 0);
    // Without the component there is no statement object: the parser's root is the wrapper node,
    // and the raw CREATE TABLE node hangs under it as StmtNode.
    auto* w = dynamic_cast<_TMssqlStmt*>(q.parser.RootNode);
    ASSERT_NE(w, nullptr);
    auto* raw = dynamic_cast<TLz_CreateTableStmt*>(w->StmtNode);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->TemporaryKind, k.kind);
    EXPECT_EQ(Slots(dynamic_cast<TLz_DummyNode*>(raw->CreateKeywordsPart), 2), k.words);
  }
}

TEST_F(MssqlDdlGrammarTest, ForeignKeyActionWordsFollowTheSource) {
  auto* s = dynamic_cast<TCreateTableSqlStatement*>(
      ParseOne(u"CREATE TABLE t (a int, FOREIGN KEY (a) REFERENCES r (x) ON UPDATE CASCADE ON DELETE NO ACTION)"));
  ASSERT_NE(s, nullptr);
  // Item 0 is the column a, item 1 the foreign key.
  auto* fk = dynamic_cast<TLzConstraint*>(AsNode(s->RawCreateTable()->ElementList->GetItem(1)));
  ASSERT_NE(fk, nullptr);
  ASSERT_NE(fk->RefClause, nullptr);
  // The action kinds are sorted into DELETE and UPDATE, but this node keeps the words in source
  // order. Each clause has four slots: ON, the event, and up to two action words. CASCADE is one
  // word, so slot 4 is empty, and the DELETE clause starts at slot 5.
  EXPECT_EQ(Slots(fk->RefClause->ActionNode, 8), "ON UPDATE CASCADE - ON DELETE NO ACTION");
}

TEST_F(MssqlDdlGrammarTest, AlterTableActions) {
  struct TCase {
    const char16_t* text;
    uint8_t type;
    const char* shape;
  };
  const TCase cases[] = {
      {u"ALTER TABLE t ALTER COLUMN c nvarchar(9) COLLATE x NOT NULL", atoAlterColumn,
       "c nvarchar(9) COLLATE x NOT NULL"},
      {u"ALTER TABLE t ALTER COLUMN c DROP ROWGUIDCOL", atoAlterColumn, "c DROP ROWGUIDCOL"},
      {u"ALTER TABLE t ADD c int, d int NULL", atoAddColumns, "ADD 2"},
      {u"ALTER TABLE t MODIFY c int", atoModifyColumns, "MODIFY 1"},
      {u"ALTER TABLE t WITH NOCHECK ADD CONSTRAINT f FOREIGN KEY (a) REFERENCES r, CHECK (a > 0)",
       atoAddConstraints, "WITH NOCHECK ADD [5t f cols1 ref r cols0 actions0/0/0] [6t]"},
      {u"ALTER TABLE t DROP COLUMN a, b", atoDropColumn, "DROP COLUMN a, - b"},
      {u"ALTER TABLE t DROP CONSTRAINT ck", atoDropConstraint, "DROP CONSTRAINT ck"},
      {u"ALTER TABLE t NOCHECK CONSTRAINT ALL", atoCheckConstraints, "NOCHECK CONSTRAINT ALL names0"},
      {u"ALTER TABLE t CHECK CONSTRAINT a, b", atoCheckConstraints, "CHECK CONSTRAINT names2"},
      {u"ALTER TABLE t DISABLE TRIGGER ALL", atoTriggers, "DISABLE TRIGGER ALL names0"},
      {u"ALTER TABLE t TRIGGER tr", atoTriggers, "TRIGGER names1"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(Utf8(k.text));
    auto* s = dynamic_cast<TAlterTableStatement*>(ParseOne(k.text));
    ASSERT_NE(s, nullptr);
    TLz_alterTableStmt* raw = s->RawAlterTable();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(Text(raw->AlterToken) + " " + Text(raw->TableToken) + " " + Text(raw->TableName),
              "ALTER TABLE t");
    // One action makes one option however many things it names: "ADD c int, d int NULL" is a
    // single option with two elements, not two options.
    ASSERT_EQ(Count(raw->OptionList), "1");
    auto* o = dynamic_cast<TLzAlterTableOption*>(raw->OptionList->GetItem(0));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->OptionType, k.type);
    std::string out;
    // Which fields of the option are filled depends on its type, so each branch reads the fields
    // of its own action. The type is checked just above with EXPECT_, and a wrong one still
    // reaches the shape comparison below.
    switch (o->OptionType) {
      case atoAlterColumn:
        out = Text(o->AlterColumnName);
        if (o->NewDataType != nullptr) out += " " + Text(o->NewDataType);
        if (o->CollateClause != nullptr) out += " " + Slots(o->CollateClause, 2);
        if (o->NullClause != nullptr) out += " " + Slots(o->NullClause, 2);
        if (o->DropToken != nullptr) out += " " + Text(o->DropToken);
        if (o->ColumnPropertyToken != nullptr) out += " " + Text(o->ColumnPropertyToken);
        break;
      case atoAddColumns:
      case atoModifyColumns:
        // ADD and MODIFY share the element list and are told apart by the option type and the
        // action word.
        out = Text(o->ActionToken) + " " + Count(o->Elements);
        break;
      case atoAddConstraints:
        out = Text(o->WithToken) + " " + Text(o->CheckToken) + " " + Text(o->ActionToken);
        for (int32_t i = 0; i < o->ConstraintList->Count(); ++i)
          out += " [" + Constraint(o->ConstraintList->GetItem(i)) + "]";
        break;
      case atoDropColumn:
        out = Text(o->DropToken);
        // The word COLUMN belongs to the first item alone. "DROP COLUMN a, b" gives "COLUMN a" for
        // item 0 and "- b" for item 1, its first slot being empty.
        for (int32_t i = 0; i < o->DropItems->Count(); ++i) {
          auto* item = dynamic_cast<TLz_DummyNode*>(AsNode(o->DropItems->GetItem(i)));
          out += (i > 0 ? ", " : " ") + Slots(item, 2);
          EXPECT_NE(dynamic_cast<TLz_Attr*>(item->Node1), nullptr);
        }
        break;
      case atoDropConstraint:
        out = Text(o->DropToken) + " " + Text(o->ConstraintToken) + " " + Text(o->ConstraintName);
        break;
      // Reached in these cases by the CHECK / NOCHECK CONSTRAINT and the trigger actions, which
      // have the same form in two different fields. ALL is one of the keywords and not a name, so
      // it gives "names0", while "a, b" gives "names2".
      default: {
        TLz_DummyNode* toggle = o->OptionType == atoTriggers ? o->TriggerClause : o->CheckConstraintClause;
        out = Words(toggle) + " names" + Count(toggle->List1());
      }
    }
    EXPECT_EQ(out, k.shape);
    // The statement analyses, and its rebuilt text keeps every word.
    EXPECT_EQ(s->Analyze(nullptr), 0);
  }
}

TEST_F(MssqlDdlGrammarTest, CreateIndex) {
  struct TCase {
    const char16_t* text;
    const char* shape;
  };
  // The number after a column is its sort order: 0 for none written, 1 for ASC, 2 for DESC.
  // "with-" marks a WITH list without parentheses. The index kind is 1 for UNIQUE, and CLUSTERED
  // or NONCLUSTERED does not change it.
  const TCase cases[] = {
      {u"CREATE INDEX i ON t (a)", "kind0 - - i t cols[a/0]"},
      {u"CREATE UNIQUE CLUSTERED INDEX i ON t (a DESC, b)", "kind1 UNIQUE CLUSTERED i t cols[a/2 ,b/0]"},
      {u"CREATE INDEX i ON t (a) INCLUDE (b) WITH (FILLFACTOR = 80) ON fg",
       "kind0 - - i t cols[a/0] include1 with(1:FILLFACTOR = 80) on(fg)"},
      {u"CREATE NONCLUSTERED INDEX i ON t (a ASC) WITH FILLFACTOR = 80, PAD_INDEX",
       "kind0 - NONCLUSTERED i t cols[a/1] with-(2:FILLFACTOR = 80)"},
      {u"CREATE INDEX i ON t (a) ON ps (a)", "kind0 - - i t cols[a/0] on(ps 1)"},
      {u"CREATE INDEX i ON t (a) ON DEFAULT", "kind0 - - i t cols[a/0] on(DEFAULT)"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(Utf8(k.text));
    auto* s = dynamic_cast<TCreateIndexSqlStatement*>(ParseOne(k.text));
    ASSERT_NE(s, nullptr);
    TLz_CreateIndexSqlStatement* raw = s->RawCreateIndex();
    ASSERT_NE(raw, nullptr);
    std::string out = "kind" + std::to_string(raw->IndexKind) + " " + Text(raw->UniqueToken) + " " +
                      Text(raw->ClusteredToken) + " " + Text(raw->IndexName) + " " + Text(raw->TableName) +
                      " cols[";
    for (int32_t i = 0; i < raw->ColumnList->Count(); ++i) {
      auto* item = dynamic_cast<TLz_DummyNode*>(AsNode(raw->ColumnList->GetItem(i)));
      // The comma is carried by the column after it, so "a DESC, b" is written "a/2 ,b/0".
      out += (i > 0 ? " " + Text(item->SeparatorToken()) : "") + Text(item->Node1) + "/" +
             std::to_string(item->IntValue1);
    }
    out += "]";
    // The analysis reads the kind and the CLUSTERED word.
    const std::string clustered = Text(raw->ClusteredToken);
    // Each query is compared with what the raw tokens say, so the misses are checked as well as
    // the hits: an index with neither word must answer false to both clustered and nonclustered.
    EXPECT_EQ(s->HasIndexKind(kIndexKindClustered), clustered == "CLUSTERED");
    EXPECT_EQ(s->HasIndexKind(kIndexKindNonClustered), clustered == "NONCLUSTERED");
    EXPECT_EQ(s->HasIndexKind(1), raw->IndexKind == 1);
    if (TLz_CreateIndexOption* o = raw->IndexOption) {
      if (o->IncludePart != nullptr) out += " include" + Count(o->IncludePart->ColumnList);
      if (TLz_CreateIndexOption_With* w = o->WithPart) {
        // The count covers the whole list, but only the first option is spelled out, as name, "="
        // and value. In "FILLFACTOR = 80, PAD_INDEX" the second option shows only in the 2.
        out += std::string(" with") + (w->LeftParen == nullptr ? "-" : "") + "(" +
               Count(w->OptionList) + ":" +
               Slots(dynamic_cast<TLz_DummyNode*>(AsNode(w->OptionList->GetItem(0))), 3) + ")";
      }
      if (TLz_CreateIndexOption_On* on = o->OnPart) {
        // The target of ON is held in one of three places: the keyword DEFAULT, a filegroup name,
        // or a partition scheme with its column list. "ON ps (a)" gives "ps 1", the scheme and its
        // column count.
        out += " on(" + (on->KeywordToken != nullptr ? Text(on->KeywordToken) : "") +
               (on->FilegroupName != nullptr ? Text(on->FilegroupName) : "") +
               (on->SchemeName != nullptr ? Text(on->SchemeName) + " " + Count(on->ColumnList) : "") + ")";
      }
    }
    EXPECT_EQ(out, k.shape);
  }
}

TEST_F(MssqlDdlGrammarTest, CreateAndAlterView) {
  struct TCase {
    const char16_t* text;
    const char* shape;
  };
  // The check number is 0 without the clause and 2 for a plain WITH CHECK OPTION. In the last case
  // the first WITH opens the view's attributes and the one after AS opens the query, so only two
  // attributes are counted.
  const TCase cases[] = {
      {u"CREATE VIEW v AS SELECT 1", "CREATE VIEW AS v cols0 check0"},
      {u"ALTER VIEW v (a, b) WITH SCHEMABINDING AS SELECT 1, 2 WITH CHECK OPTION",
       "ALTER VIEW AS v cols2 attrs1 check2 WITH CHECK OPTION"},
      {u"CREATE VIEW v WITH ENCRYPTION, SCHEMABINDING AS WITH c AS (SELECT 1 x) SELECT x FROM c",
       "CREATE VIEW AS v cols0 attrs2 check0"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(Utf8(k.text));
    auto* s = dynamic_cast<TCreateViewSqlStatement*>(ParseOne(k.text));
    ASSERT_NE(s, nullptr);
    TLz_CreateViewSqlStatement* raw = s->RawCreateView();
    ASSERT_NE(raw, nullptr);
    // The view node's own keywords come first and without what stands between them, hence "CREATE
    // VIEW AS" ahead of the name.
    std::string out = Words(raw) + " " + Text(raw->ViewName) + " cols" + Count(raw->ColumnAliasList);
    if (raw->ViewAttribute != nullptr) out += " attrs" + Count(raw->ViewAttribute->AttributeList);
    out += " check" + std::to_string(raw->CheckOption);
    if (raw->CheckOptionClause != nullptr) out += " " + Words(raw->CheckOptionClause);
    EXPECT_NE(raw->Query, nullptr);
    EXPECT_EQ(out, k.shape);
  }
}

// A DEFERRABLE word written as a column constraint is a constraint of its
// own, kept in the rebuilt and the printed text; analysed twice, the
// statement writes it once.
TEST_F(MssqlDdlGrammarTest, DeferrableKeepsItsWords) {
  TCustomSqlStatement* s = ParseOne(u"CREATE TABLE t (a int NOT DEFERRABLE, b int DEFERRABLE)");
  ASSERT_NE(s, nullptr);
  // The text is copied before the second analysis, so the last check compares the new text with
  // the first one, blanks included.
  const std::string text = Utf8(s->GetText());
  EXPECT_NE(text.find("a int   NOT DEFERRABLE"), std::string::npos) << text;
  EXPECT_NE(text.find("b int   DEFERRABLE"), std::string::npos) << text;
  const std::string pretty = Utf8(s->GetPrettyText());
  EXPECT_NE(pretty.find("NOT DEFERRABLE"), std::string::npos) << pretty;
  ASSERT_EQ(s->Analyze(nullptr), 0);
  s->RebuildText();
  EXPECT_EQ(Utf8(s->GetText()), text);
}

// ALTER VIEW's rebuilt text starts with its own word.
TEST_F(MssqlDdlGrammarTest, AlterViewKeepsItsWord) {
  TCustomSqlStatement* s = ParseOne(u"alter view v as select 1 x");
  // rfind with position 0 matches at the very start only, so this is a prefix test. The words are
  // kept in the lower case they were written in.
  EXPECT_EQ(Utf8(s->GetText()).rfind("alter view v", 0), 0u) << Utf8(s->GetText());
}

}  // namespace mssqlddlgrammar_test
}  // namespace lz
