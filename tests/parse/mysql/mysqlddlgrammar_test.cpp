// The MySQL DDL grammar: CREATE TABLE with its options, columns and
// constraints, CREATE DATABASE, INDEX and VIEW, the DROPs, ALTER TABLE and
// the transaction statements; what it accepts, and the raw nodes the shared
// statement classes read.
#include <gtest/gtest.h>

#include <string>

#include "engine/lzsqlparser.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodekinds.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "parse/mysql/lzparsermysqlsql.h"
#include "statementstructure/altertable.h"
#include "statementstructure/ddlstatements.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/stmtlist.h"
#include "support/exprshape.h"
#include "support/parsefixture.h"

namespace lz {
namespace {

using test::KeywordText;
using test::TokenText;

// Each test follows the same path: building the fixture parses the text at once, the test checks
// that `result` is 0, then casts the root node with Root and reads its raw fields. The object
// stays in scope while its nodes are read. A second text needs a second fixture, since the
// constructor is the one place that starts a parse.
class TDdl : public test::TParseFixture<TLzParserMySQLSql> {
 public:
  // The base is built with the text and the MySQL dialect before the body calls Run, so Run
  // already has its input, and its return value replaces the -1 set by the member initializer.
  explicit TDdl(std::u16string_view text) : TParseFixture(text, DbVMysql) { result = Run(); }
  template <class T>
  T* Root() const {
    // The cast gives nullptr when the root is another statement class or when there is no root, so
    // a text read as the wrong statement shows up as a null pointer and not as wrong fields.
    return dynamic_cast<T*>(parser.RootNode);
  }
  // Holds -1 until Run has returned; 0 is the value the tests take as an accepted text.
  int32_t result = -1;
};

// Reads one slot of a carrier, counted from 1. A null carrier gives "-" here, and an empty slot is
// left to TokenText, which the tests expect to give "-" when there is no token.
std::string SlotText(TLz_DummyNode* d, int32_t n) {
  return d != nullptr ? TokenText(AsToken(d->Slot(n))) : "-";
}
// The words in a carrier's slots 1 to N, "-" for an empty one.
std::string Slots(TLz_DummyNode* d, int32_t n) {
  std::string text;
  // Slots count from 1, so the loop includes n. A missing carrier yields a dash for each slot:
  // Slots(nullptr, 3) is "- - -", the same text as a carrier with three empty slots. A test that
  // must tell the two apart has to check the pointer itself.
  for (int32_t i = 1; i <= n; ++i) {
    if (i > 1) text += " ";
    TSourceToken* t = d != nullptr ? AsToken(d->Slot(i)) : nullptr;
    text += t != nullptr ? TokenText(t) : "-";
  }
  return text;
}
// The result is used without a null check by the callers, so they assert the list's Count first
// and use the helper just for places where a constraint must stand.
TLzConstraint* ConstraintAt(TLz_List* list, int32_t i) { return NodeCast<TLzConstraint>(list->GetItem(i)); }

// ---- what the grammar accepts ----------------------------------------------------------

TEST(MySQLDdlGrammar, AcceptsAndRejects) {
  // Each row is a whole statement parsed alone, and only the outcome counts here; the later tests
  // look at the tree. Many rows are near twins that differ in one word or in order, such as MATCH
  // FULL before the actions, which passes, and MATCH FULL given both before and after them, which
  // fails.
  struct Row {
    const char16_t* text;
    // True wants result 0 and false wants anything else. The rows pin what this grammar takes, not
    // what a server takes: "a int key" and "row_format = compressed" are valid MySQL, yet they are
    // expected to fail here. A change that widens the grammar must flip the matching row.
    bool accepted;
  } rows[] = {
      // CREATE TABLE forms and options
      {u"create table t", true},
      {u"create temporary table if not exists t (a int)", true},
      {u"create temp table t (a int)", true},
      {u"create table t engine = InnoDB as select 1", true},
      {u"create table t (select 1)", true},
      {u"create table t2 like t1", true},
      {u"create table t2 (like t1)", true},
      {u"create table t2 like t1 engine = x", false},
      {u"create table t2 (like t1) select 1", false},
      {u"create table t ()", false},
      {u"create table t (a int) engine x,, comment 'c'", false},
      {u"create table t (a int) row_format = compressed", false},
      {u"create table t (a int) raid_type = striped", false},
      {u"create table t (a int) row_format dynamic insert_method = last pack_keys default", true},
      {u"create table t (a int) data directory = 'd' index directory 'i' union (a, b)", true},
      {u"create table t (a int) default character set = default collate x", true},
      // columns and constraints
      {u"create table t (a not null)", false},
      {u"create table t (a int key)", false},
      {u"create table t (a int check (a > 1))", false},
      {u"create table t (a int default 1 = 2)", true},
      {u"create table t (a int default 1 and 2)", false},
      {u"create table t (a int default b like c)", false},
      {u"create table t (a int constraint c not null)", true},
      {u"create table t (a int, key k using btree (a))", false},
      {u"create table t (a int, constraint primary key (a))", false},
      {u"create table t (a int, foreign key (a))", true},
      // MATCH before the actions, as texts built by a program write it.
      {u"create table t (a int references p match full on delete cascade)", true},
      {u"create table t (a int references p match full on delete cascade match full)", false},
      {u"create table t (a int references p on delete cascade on delete cascade)", false},
      {u"create table t (a int, fulltext (a))", false},
      {u"create table t (a int, fulltext key f using = x (a))", false},
      {u"create table t (a int, fulltext key f (a), spatial index (a))", true},
      // data types after a column name
      {u"create table t (d decimal(10,2) unsigned zerofill, i int(1,2))", false},
      {u"create table t (d decimal(10,2) unsigned zerofill)", true},
      {u"create table t (e enum('a', 'b') character set latin1)", true},
      {u"create table t (e enum())", false},
      {u"create table t (ts timestamp default 0)", false},
      {u"create table t (ts timestamp not null default 0, d datetime default 0)", true},
      // CREATE DATABASE, INDEX, VIEW
      {u"create database d", true},
      {u"create database d default character set x", false},
      {u"create database d character set = x", false},
      {u"create database d collate x character set y", false},
      {u"create database s.d", false},
      {u"create fulltext index i on t (a)", true},
      {u"create index on t (a)", false},
      {u"create index i on t", false},
      {u"create algorithm = temptable view v as select 1 with local check option", true},
      {u"create view v () as select 1", false},
      // DROP
      {u"drop table t1, t2 restrict", true},
      {u"drop table s.t", false},
      {u"drop index i on t", false},
      {u"drop view va, vb", false},
      {u"drop view if exists v", false},
      // ALTER TABLE
      {u"alter table t", false},
      {u"alter table t add key k (a)", false},
      {u"alter table t add foreign key fk (a) references p", false},
      {u"alter table t add constraint primary key (a)", true},
      {u"alter table t alter column a set default 0", false},
      {u"alter table t drop index s.i", false},
      {u"alter table t engine = MyISAM, add c int", false},
      {u"alter table t add c int, engine = MyISAM", false},
      // transactions
      {u"commit work", true},
      {u"rollback to sp", true},
      {u"rollback force 'x'", true},
      {u"rollback to savepoint", false},
      {u"commit and chain", false},
      {u"commit work x", false},
  };
  for (const Row& row : rows) {
    // A new fixture for each row keeps the parser state and reports of one text from reaching the
    // next.
    TDdl d(row.text);
    if (row.accepted) {
      EXPECT_EQ(d.result, 0) << test::Utf8(row.text) << " " << d.Reports();
    } else {
      // Any nonzero result passes, so this branch does not show why or where the parse stopped.
      // The next test pins that for a few texts.
      EXPECT_NE(d.result, 0) << test::Utf8(row.text);
    }
  }
}

// A syntax error names the token and what the grammar would have taken there.
TEST(MySQLDdlGrammar, SyntaxErrorsNameTheExpectedTokens) {
  struct Row {
    const char16_t* text;
    // The text of the token the parser stopped at. When the text ends too early, as "create index
    // i on t" does before its column list, the position reads "end of input".
    const char* at;
    // The trailing blank in names such as "IDENTIFIER " belongs to the search, so a longer name
    // that merely begins the same way does not match.
    const char* expected;  // a name the expected-token text holds
  } rows[] = {
      {u"create table t ()", ")", "IDENTIFIER "},
      {u"create table t (a int) row_format = compressed", "compressed", "Unknown"},
      {u"create index i on t", "end of input", "( "},
      {u"drop view if exists v", "if", "IDENTIFIER "},
  };
  for (const Row& row : rows) {
    // This uses the driver helper in place of TDdl because the test needs the place of the error
    // and the expected tokens, not the tree.
    test::TDriverParse<TLzParserMySQLSql> d(row.text, DbVMysql, false);
    EXPECT_NE(d.result, 0) << test::Utf8(row.text);
    EXPECT_EQ(d.At(), row.at) << test::Utf8(row.text);
    // A substring search, because the expected text may list several tokens and the row names just
    // one of them. The position above is compared as a whole.
    EXPECT_NE(d.Expected().find(row.expected), std::string::npos)
        << test::Utf8(row.text) << ": " << d.Expected();
  }
}

// ---- CREATE TABLE ------------------------------------------------------------------------

TEST(MySQLCreateTable, HeadAndElementsInOrder) {
  TDdl d(u"create temporary table if not exists t (a int, b char(10) not null default 'x', "
         u"primary key (a))");
  ASSERT_EQ(d.result, 0) << d.Reports();
  auto* c = d.Root<TLz_CreateTableStmt>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->TemporaryKind, tkTemporary);
  // KeywordText covers the words kept on the statement node itself, here with the parentheses of
  // the element list. TEMPORARY and IF NOT EXISTS are missing from it because they are read
  // through TemporaryKind and IfNotExistsPart.
  EXPECT_EQ(KeywordText(c), "create table ( )");
  EXPECT_EQ(Slots(c->IfNotExistsPart, 3), "if not exists");
  // Columns and table constraints share one list in source order, so "a", "b" and the primary key
  // sit at 0, 1 and 2, and a reader must find out the class of each item before using it.
  ASSERT_EQ(c->ElementList->Count(), 3);
  auto* a = dynamic_cast<TLzColumnDef*>(c->ElementList->GetItem(0));
  auto* b = dynamic_cast<TLzColumnDef*>(c->ElementList->GetItem(1));
  auto* key = NodeCast<TLzConstraint>(c->ElementList->GetItem(2));
  // All three casts are checked together before the first dereference; if an item has the wrong
  // class the test stops here.
  ASSERT_TRUE(a != nullptr && b != nullptr && key != nullptr);
  // A column without constraints has a null list, not an empty one, so code that walks the
  // constraints must test the pointer first.
  EXPECT_EQ(a->Constraints, nullptr);
  // The comma belongs to the element after it. The first element therefore has no separator, and
  // the second and third each hold the comma that stands in front of them.
  EXPECT_EQ(a->SeparatorToken(), nullptr);
  EXPECT_EQ(TokenText(b->SeparatorToken()), ",");
  EXPECT_EQ(TokenText(key->SeparatorToken()), ",");
  ASSERT_NE(b->Constraints, nullptr);
  ASSERT_EQ(b->Constraints->Count(), 2);
  EXPECT_EQ(ConstraintAt(b->Constraints, 0)->ConstraintKind, kConstraintNotNull);
  EXPECT_EQ(ConstraintAt(b->Constraints, 1)->ConstraintKind, kConstraintDefault);
  // The flag separates a key written as an element of its own from the same kind written after a
  // column, where it is false.
  EXPECT_TRUE(key->IsTableConstraint);
  EXPECT_EQ(key->ConstraintKind, kConstraintPrimaryKey);
  // Clauses that were not written leave null pointers, here for both the options and the query.
  EXPECT_EQ(c->TableOptionList, nullptr);
  EXPECT_EQ(c->AsQuery, nullptr);
}

// Two absent clauses are kept in different ways: without TEMPORARY the part node still exists and
// its slot 1 is empty, while without IF NOT EXISTS the pointer is null. A null test on
// CreateKeywordsPart therefore says nothing about TEMPORARY.
TEST(MySQLCreateTable, BareNameKeepsAnEmptyTemporaryPart) {
  TDdl d(u"create table t");
  ASSERT_EQ(d.result, 0) << d.Reports();
  auto* c = d.Root<TLz_CreateTableStmt>();
  EXPECT_EQ(c->TemporaryKind, tkNone);
  ASSERT_NE(c->CreateKeywordsPart, nullptr);
  // static_cast checks nothing at run time, so the assertion before it guards only against null,
  // not against a node of another class.
  EXPECT_EQ(SlotText(static_cast<TLz_DummyNode*>(c->CreateKeywordsPart), 1), "-");
  EXPECT_EQ(c->IfNotExistsPart, nullptr);
  EXPECT_EQ(c->ElementList, nullptr);
  // With no element list the statement holds no parentheses, unlike the "create table ( )" of the
  // test above.
  EXPECT_EQ(KeywordText(c), "create table");
}

TEST(MySQLCreateTable, TableOptions) {
  // The five options mix every spelling the table below needs: with and without an equals sign,
  // with and without DEFAULT, and with a comma before just one of them, since commas between
  // options may be left out.
  TDdl d(u"create table t (a int) engine InnoDB default charset = utf8, comment 'c' "
         u"character set default union = (t1, t2)");
  ASSERT_EQ(d.result, 0) << d.Reports();
  TLz_List* options = d.Root<TLz_CreateTableStmt>()->TableOptionList;
  ASSERT_EQ(options->Count(), 5);
  struct Row {
    // The name is read as three slots, and the position carries meaning. "default charset" fills
    // slots 1 and 2, while "character set" without DEFAULT leaves slot 1 empty and fills 2 and 3.
    // In "character set default" the last word is the value, not part of the name.
    const char *name, *equal, *value, *separator;
  } rows[] = {
      {"engine - -", "-", "InnoDB", "-"},
      {"default charset -", "=", "utf8", "-"},
      {"comment - -", "-", "'c'", ","},
      {"- character set", "-", "default", "-"},
      {"union - -", "=", "(", "-"},
  };
  // The bound matches the rows, and the count asserted above keeps GetItem inside the list.
  for (int32_t i = 0; i < 5; ++i) {
    auto* o = dynamic_cast<TLz_MySQLCreateTableOption*>(options->GetItem(i));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Slots(o->NamePart(), 3), rows[i].name) << i;
    EXPECT_EQ(TokenText(o->EqualToken), rows[i].equal) << i;
    // For UNION the value is a parenthesised list, so slot 1 holds the opening parenthesis and the
    // tables are checked separately after the loop.
    EXPECT_EQ(SlotText(o->ValuePart(), 1), rows[i].value) << i;
    // As with elements, a comma is stored on the option that follows it: only COMMENT, written
    // after "utf8,", has one.
    EXPECT_EQ(TokenText(o->SeparatorToken()), rows[i].separator) << i;
  }
  auto* u = dynamic_cast<TLz_MySQLCreateTableOption*>(options->GetItem(4));
  // The value part of UNION keeps both parentheses in slots 1 and 2 and its tables t1 and t2 in
  // List1.
  EXPECT_EQ(SlotText(u->ValuePart(), 2), ")");
  ASSERT_NE(u->ValuePart()->List1(), nullptr);
  EXPECT_EQ(u->ValuePart()->List1()->Count(), 2);
}

TEST(MySQLCreateTable, QueryPartAndLikeForms) {
  struct Row {
    const char16_t* text;
    // `handling` is 1 for IGNORE, 2 for REPLACE and kNoValue when neither is written; `as` is 1
    // when AS is written and kNoValue when the query follows directly.
    int32_t handling, as;
    // Slot 1 is for AS and slot 2 for IGNORE or REPLACE, whatever the source order, so "replace
    // as" reads back as "as replace". Code that rebuilds the text from the slots in number order
    // would swap the words.
    const char* slots;
  } rows[] = {
      {u"create table t select 1", kNoValue, kNoValue, "- -"},
      {u"create table t ignore select 1", 1, kNoValue, "- ignore"},
      {u"create table t replace as select 1", 2, 1, "as replace"},
      {u"create table t as select 1", kNoValue, 1, "as -"},
      {u"create table t (a int) engine x as (select 1)", kNoValue, 1, "as -"},
  };
  for (const Row& row : rows) {
    TDdl d(row.text);
    ASSERT_EQ(d.result, 0) << test::Utf8(row.text) << d.Reports();
    auto* c = d.Root<TLz_CreateTableStmt>();
    // The part exists even for a plain "select 1" with neither word, where both numbers are
    // kNoValue and both slots are empty.
    ASSERT_NE(c->MySQLAsPart, nullptr) << test::Utf8(row.text);
    EXPECT_EQ(c->MySQLAsPart->IntValue1, row.handling) << test::Utf8(row.text);
    EXPECT_EQ(c->MySQLAsPart->IntValue2(), row.as) << test::Utf8(row.text);
    EXPECT_EQ(Slots(c->MySQLAsPart, 2), row.slots) << test::Utf8(row.text);
    EXPECT_NE(c->AsQuery, nullptr) << test::Utf8(row.text);
  }
  {
    TDdl d(u"create table t2 like t1");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* c = d.Root<TLz_CreateTableStmt>();
    EXPECT_EQ(TokenText(c->LikeToken), "like");
    EXPECT_EQ(test::Utf8(c->LikeSource->GetAsText()), "t1");
    // The null mark is what tells the bare LIKE form from the one in parentheses, which is checked
    // next.
    EXPECT_EQ(c->LikeParenMark, nullptr);
  }
  {
    TDdl d(u"create table t2 (like t1)");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* c = d.Root<TLz_CreateTableStmt>();
    // In the parenthesised form the opening parenthesis is read from LikeCloseToken and the
    // closing one from the keywords of LikeParenMark. Code that prints the clause needs both.
    EXPECT_EQ(TokenText(c->LikeCloseToken), "(");
    EXPECT_EQ(KeywordText(c->LikeParenMark), ")");
    // The parentheses around LIKE do not make an element list, so a null ElementList does not mean
    // that the statement had no parentheses.
    EXPECT_EQ(c->ElementList, nullptr);
  }
}

// ---- constraints -------------------------------------------------------------------------

TEST(MySQLConstraints, ColumnConstraintsInSourceOrder) {
  // The grammar takes contradictory and repeated constraints, such as NOT NULL beside NULL, and
  // keeps each one. Nothing is merged or dropped, so the list mirrors the source.
  TDdl d(u"create table t (a int not null null unique unique key primary key default 1 "
         u"auto_increment comment 'x' constraint c not null)");
  ASSERT_EQ(d.result, 0) << d.Reports();
  auto* a = dynamic_cast<TLzColumnDef*>(d.Root<TLz_CreateTableStmt>()->ElementList->GetItem(0));
  // In source order: NOT NULL 1, NULL 2, UNIQUE 3, UNIQUE KEY 3, PRIMARY KEY 4, DEFAULT 7,
  // AUTO_INCREMENT 10, COMMENT 12, and the named NOT NULL 1 again. Plain numbers are used here, so
  // a renumbering of the kinds shows up in this test.
  const uint8_t kinds[] = {1, 2, 3, 3, 4, 7, 10, 12, 1};
  ASSERT_EQ(a->Constraints->Count(), 9);
  for (int32_t i = 0; i < 9; ++i) {
    TLzConstraint* c = ConstraintAt(a->Constraints, i);
    EXPECT_EQ(c->ConstraintKind, kinds[i]) << i;
    EXPECT_FALSE(c->IsTableConstraint) << i;
  }
  // UNIQUE and UNIQUE KEY share kind 3, so this token is what tells item 3 from item 2.
  EXPECT_EQ(TokenText(ConstraintAt(a->Constraints, 3)->UniqueKeyToken), "key");
  EXPECT_EQ(TokenText(ConstraintAt(a->Constraints, 7)->AttributeValueToken), "'x'");
  // The CONSTRAINT prefix does not form an item of its own: the constraint it names carries both
  // the word and the name, and its kind stays that of NOT NULL.
  TLzConstraint* named = ConstraintAt(a->Constraints, 8);
  EXPECT_EQ(test::Utf8(named->ConstraintName), "c");
  EXPECT_EQ(TokenText(named->ConstraintToken), "constraint");
}

TEST(MySQLConstraints, TableKeys) {
  struct Row {
    const char16_t* element;
    // The kind follows the leading words, so KEY and INDEX differ although both describe a plain
    // index. FULLTEXT and SPATIAL are 13 and 14, written as numbers.
    uint8_t kind;
    // `name` is the index name, so the pk of "constraint pk primary key" does not appear there.
    // `keyWord` is the KEY or INDEX that follows UNIQUE; in "fulltext key f" it stays "-".
    // `usingWords` holds the three slots of USING, the equals sign and the index type.
    const char *name, *keyWord, *usingWords;
    int32_t columns;
  } rows[] = {
      {u"unique (a)", kConstraintUnique, "-", "-", "- - -", 1},
      {u"unique index u (a)", kConstraintUnique, "u", "index", "- - -", 1},
      {u"unique key u using = h (a, b)", kConstraintUnique, "u", "key", "using = h", 2},
      {u"constraint pk primary key (a)", kConstraintPrimaryKey, "-", "-", "- - -", 1},
      {u"key k using = btree (a)", kConstraintKey, "k", "-", "using = btree", 1},
      {u"index (a)", kConstraintIndex, "-", "-", "- - -", 1},
      {u"fulltext key f (a)", 13, "f", "-", "- - -", 1},
      {u"spatial index (a)", 14, "-", "-", "- - -", 1},
      {u"foreign key (a)", kConstraintForeignKey, "-", "-", "- - -", 1},
  };
  for (const Row& row : rows) {
    // The element stands alone between the parentheses, which is why item 0 is the one to check.
    const std::u16string text = u"create table t (" + std::u16string(row.element) + u")";
    TDdl d(text);
    ASSERT_EQ(d.result, 0) << test::Utf8(text) << d.Reports();
    auto* c = NodeCast<TLzConstraint>(d.Root<TLz_CreateTableStmt>()->ElementList->GetItem(0));
    ASSERT_NE(c, nullptr) << test::Utf8(text);
    EXPECT_TRUE(c->IsTableConstraint);
    EXPECT_EQ(c->ConstraintKind, row.kind) << test::Utf8(text);
    EXPECT_EQ(TokenText(c->IndexNameToken), row.name) << test::Utf8(text);
    EXPECT_EQ(TokenText(c->UniqueKeyToken), row.keyWord) << test::Utf8(text);
    // Without USING the expected text is "- - -", which fits a missing node as well as an empty
    // one, so the row does not fix which of them the parser makes.
    EXPECT_EQ(Slots(c->IndexTypeNode, 3), row.usingWords) << test::Utf8(text);
    EXPECT_EQ(c->ColumnList->Count(), row.columns) << test::Utf8(text);
    // This holds for FOREIGN KEY too: the REFERENCES part is optional in this grammar, and leaving
    // it out gives a null clause.
    EXPECT_EQ(c->RefClause, nullptr) << test::Utf8(text);
  }
}

TEST(MySQLConstraints, ReferencesClause) {
  struct Row {
    const char16_t* element;
    // `match` is 0 without MATCH, 1 for FULL and 2 for PARTIAL. `clauseKind` is 0 without actions,
    // 1 for ON DELETE alone and 3 for both in either order. The actions are NO ACTION 0, RESTRICT
    // 1, CASCADE 2, SET NULL 3 and SET DEFAULT 4.
    uint8_t match, clauseKind, onDelete, onUpdate;
    // Eight slots, four for each action, in source order. "on delete cascade" fills three and
    // leaves the fourth empty, so the second action starts at slot 5 either way. MATCH is not
    // among these words.
    const char* actionWords;
    bool columns;
  } rows[] = {
      {u"a int references p", 0, 0, 0, 0, "- - - - - - - -", false},
      {u"foreign key fk (a) references p (id) on delete cascade on update set null match full", 1,
       3, 2, 3, "on delete cascade - on update set null", true},
      {u"a int references p on update no action on delete restrict", 0, 3, 1, 0,
       "on update no action on delete restrict -", false},
      {u"a int references p (id) on delete set default match partial", 2, 1, 4, 0,
       "on delete set default - - - -", true},
  };
  for (const Row& row : rows) {
    const std::u16string text = u"create table t (" + std::u16string(row.element) + u")";
    TDdl d(text);
    ASSERT_EQ(d.result, 0) << test::Utf8(text) << d.Reports();
    TLz_Node* element = AsNode(d.Root<TLz_CreateTableStmt>()->ElementList->GetItem(0));
    TLzConstraint* c = NodeCast<TLzConstraint>(element);
    // A foreign key is itself the constraint in the element list, while "a int references p" is a
    // column whose first constraint holds the clause. Both lead to the same clause class, so the
    // checks below serve both.
    if (c == nullptr) c = ConstraintAt(dynamic_cast<TLzColumnDef*>(element)->Constraints, 0);
    ASSERT_NE(c->RefClause, nullptr) << test::Utf8(text);
    TLzConstraintRefClause* r = c->RefClause;
    EXPECT_EQ(test::Utf8(r->ReferencedTable->GetAsText()), "p");
    EXPECT_EQ(r->MatchKind, row.match) << test::Utf8(text);
    EXPECT_EQ(r->ActionClauseKind, row.clauseKind) << test::Utf8(text);
    // With no action written the two action kinds are left unchecked. With one, the missing action
    // expects 0, the value NO ACTION also has, so only ActionClauseKind tells "not written" from
    // NO ACTION.
    if (row.clauseKind != 0) {
      // FirstActionKind is the ON DELETE action and SecondActionKind the ON UPDATE action even
      // when ON UPDATE comes first: the third row gives 1 and 0 for "on update no action on delete
      // restrict". Only the slots keep the written order.
      EXPECT_EQ(r->FirstActionKind, row.onDelete) << test::Utf8(text);
      EXPECT_EQ(r->SecondActionKind, row.onUpdate) << test::Utf8(text);
    }
    EXPECT_EQ(Slots(r->ActionNode, 8), row.actionWords) << test::Utf8(text);
    EXPECT_EQ(r->ColumnList != nullptr, row.columns) << test::Utf8(text);
    // The node for the columns exists with or without them; the null list is the sign that none
    // were named.
    EXPECT_NE(r->ColumnsNode, nullptr);
  }
}

// DEFAULT after TIMESTAMP is an option of the type, not a column default.
TEST(MySQLConstraints, TimestampTakesItsDefault) {
  // The two columns differ in what follows TIMESTAMP. In the second, NOT NULL comes first and ends
  // the type, so its DEFAULT is an ordinary column constraint and may take 0, which the type's own
  // DEFAULT rejects in the accept table.
  TDdl d(u"create table t (ts timestamp default current_timestamp on update current_timestamp, "
         u"n timestamp not null default 0)");
  ASSERT_EQ(d.result, 0) << d.Reports();
  TLz_List* elements = d.Root<TLz_CreateTableStmt>()->ElementList;
  auto* ts = dynamic_cast<TLzColumnDef*>(elements->GetItem(0));
  auto* type = NodeCast<TLz_TypeName>(ts->DataType);
  ASSERT_NE(type, nullptr);
  ASSERT_NE(type->ModifierList, nullptr);
  // DEFAULT CURRENT_TIMESTAMP and ON UPDATE CURRENT_TIMESTAMP count as one modifier each, and the
  // column's constraint list stays null. Code that looks for a column default must look in both
  // places.
  EXPECT_EQ(type->ModifierList->Count(), 2);
  EXPECT_EQ(ts->Constraints, nullptr);
  auto* n = dynamic_cast<TLzColumnDef*>(elements->GetItem(1));
  ASSERT_NE(n->Constraints, nullptr);
  // Index 0 is NOT NULL, so the default is the second constraint.
  EXPECT_EQ(ConstraintAt(n->Constraints, 1)->ConstraintKind, kConstraintDefault);
}

// ---- CREATE DATABASE, INDEX, VIEW and the DROPs ------------------------------------------

TEST(MySQLOtherDdl, CreateDatabase) {
  struct Row {
    const char16_t* text;
    const char *ifWords, *charset, *collate;
  } rows[] = {
      {u"create database if not exists d character set utf8 collate utf8_bin", "if not exists",
       "character set utf8", "collate utf8_bin -"},
      {u"create database d collate x", "- - -", "- - -", "collate x -"},
      {u"create database d character set x", "- - -", "character set x", "- - -"},
  };
  for (const Row& row : rows) {
    TDdl d(row.text);
    ASSERT_EQ(d.result, 0) << test::Utf8(row.text) << d.Reports();
    auto* c = d.Root<TLz_CreateDatabaseStmt>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->NodeKind, nkCreateDatabaseStmt);
    EXPECT_EQ(TokenText(c->NameToken), "d");
    // IF NOT EXISTS is kept as three tokens on the statement, not as a part node as in CREATE
    // TABLE. A null IfToken stands for the whole phrase being absent, and the dashes are built by
    // hand to match the rows.
    const std::string ifWords = c->IfToken == nullptr ? "- - -"
                                                      : TokenText(c->IfToken) + " " +
                                                            TokenText(c->NotToken) + " " +
                                                            TokenText(c->ExistsToken);
    EXPECT_EQ(ifWords, row.ifWords);
    // Each option has a fixed place: CHARACTER SET in CreateOption1, COLLATE in CreateOption2.
    // With COLLATE alone the first reads as empty rather than the second moving up.
    EXPECT_EQ(Slots(static_cast<TLz_DummyNode*>(c->CreateOption1), 3), row.charset);
    EXPECT_EQ(Slots(static_cast<TLz_DummyNode*>(c->CreateOption2), 3), row.collate);
  }
}

TEST(MySQLOtherDdl, CreateIndex) {
  TDdl d(u"create unique index i using = btree on t (a asc, b desc, c + 1)");
  ASSERT_EQ(d.result, 0) << d.Reports();
  auto* c = d.Root<TLz_CreateIndexSqlStatement>();
  // IndexKind is 1 for UNIQUE and 6 for SPATIAL, as the second text below shows.
  EXPECT_EQ(c->IndexKind, 1);
  EXPECT_EQ(TokenText(c->UniqueToken), "unique");
  EXPECT_EQ(Slots(c->QualifierNode, 3), "using = btree");
  ASSERT_EQ(c->ColumnList->Count(), 3);
  // ASC is 1, DESC is 2, and 0 means no order was written, so an implied ascending order stays
  // distinct from a written one.
  const int32_t orders[] = {1, 2, 0};
  for (int32_t i = 0; i < 3; ++i) {
    // A column of an index is a carrier node: IntValue1 holds the order and Node1 the expression,
    // which need not be a plain name.
    auto* column = NodeCast<TLz_DummyNode>(c->ColumnList->GetItem(i));
    EXPECT_EQ(column->IntValue1, orders[i]) << i;
  }
  EXPECT_EQ(test::ExprShape(NodeCast<TLz_DummyNode>(c->ColumnList->GetItem(2))->Node1),
            "(Arithmetic + c 1)");
  // A separate fixture for a second text, which also shows that both the index and the table may
  // carry a schema name.
  TDdl spatial(u"create spatial index s.i on d.t (a)");
  ASSERT_EQ(spatial.result, 0) << spatial.Reports();
  EXPECT_EQ(spatial.Root<TLz_CreateIndexSqlStatement>()->IndexKind, 6);
}

TEST(MySQLOtherDdl, CreateView) {
  {
    TDdl d(u"create or replace algorithm = merge view v (a, b) as select 1, 2 "
           u"with cascaded check option");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* v = d.Root<TLz_CreateViewSqlStatement>();
    EXPECT_TRUE(v->OrReplace);
    EXPECT_EQ(Slots(v->ViewOptionsNode, 3), "algorithm = merge");
    EXPECT_EQ(v->ColumnAliasList->Count(), 2);
    // CheckOption is 3 for CASCADED and 0, in the next block, when the clause is absent.
    EXPECT_EQ(v->CheckOption, 3);
    EXPECT_EQ(KeywordText(v->CheckOptionClause), "with cascaded check option");
    // KeywordText does not follow the source here: OR REPLACE comes after AS. The algorithm and
    // check option words are read from nodes of their own.
    EXPECT_EQ(KeywordText(v), "create view as or replace");
  }
  {
    TDdl d(u"create view v as select 1");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* v = d.Root<TLz_CreateViewSqlStatement>();
    EXPECT_EQ(v->CheckOption, 0);
    // The clause node exists even when nothing was written and then holds no keywords, so its
    // presence proves nothing; CheckOption or the keyword count has to be tested.
    ASSERT_NE(v->CheckOptionClause, nullptr);
    EXPECT_EQ(KeywordCount(v->CheckOptionClause), 0);
    // The same holds for the view's columns: the node is there, and the null list says that no
    // column names were given.
    EXPECT_NE(v->ColumnAliasNode, nullptr);
    EXPECT_EQ(v->ColumnAliasList, nullptr);
    EXPECT_TRUE(v->ConstraintName.empty());
  }
}

TEST(MySQLOtherDdl, Drops) {
  {
    TDdl d(u"drop temporary table if exists t1, t2 cascade");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* t = d.Root<TLz_DropTableStmt>();
    EXPECT_EQ(t->TemporaryKind, tkTemporary);
    EXPECT_EQ(KeywordText(t->IfExistsNode), "if exists");
    EXPECT_EQ(t->TableNameList->Count(), 2);
    // RESTRICT or CASCADE and IF EXISTS sit on nodes of their own, which leaves just "drop table"
    // on the statement below.
    EXPECT_EQ(KeywordText(t->RestrictOrCascade), "cascade");
    EXPECT_EQ(KeywordText(t), "drop table");
  }
  {
    TDdl d(u"drop index s.i force");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* i = d.Root<TLz_DropIndexSqlStatement>();
    // FORCE is recorded twice, as this flag and as a keyword on the statement.
    EXPECT_TRUE(i->OptionFlag);
    EXPECT_EQ(KeywordText(i), "drop index force");
  }
  {
    TDdl d(u"drop view v");
    ASSERT_EQ(d.result, 0) << d.Reports();
    EXPECT_EQ(KeywordText(d.Root<TLz_DropViewSqlStatement>()), "drop view");
  }
}

// ---- ALTER TABLE -------------------------------------------------------------------------

TEST(MySQLAlterTable, Items) {
  struct Row {
    const char16_t* item;
    uint8_t type;
    // The format depends on the type and is built by the switch below. For example "add index i
    // (a, b)" gives "i 2", the index name and the number of key columns.
    const char* detail;  // what the item names, by its type
  } rows[] = {
      {u"add c int", atoAddColumns, "1 -"},
      {u"add column c int first", atoAddColumns, "1 first"},
      {u"add c int after b", atoAddColumns, "1 after b"},
      {u"add (c int, d int, primary key (c))", atoAddColumns, "3 paren"},
      {u"add index (a)", atoAddIndex, "- 1"},
      {u"add index i (a, b)", atoAddIndex, "i 2"},
      {u"add constraint primary key (a)", atoAddPrimaryKey, "constraint 1"},
      {u"add constraint c unique u (a)", atoAddUnique, "constraint c u"},
      {u"add foreign key (a) references p (id) on delete cascade", atoAddForeignKey, "1 2"},
      {u"add foreign key (a)", atoAddForeignKey, "0 0"},
      {u"modify column c bigint", atoModifyColumns, "c"},
      {u"change a b int", atoChangeColumn, "a b"},
      {u"rename t2", atoRename, "- t2"},
      {u"rename as t2", atoRename, "as t2"},
      {u"alter a set default 'x'", atoAlterColumn, "'x'"},
      {u"alter column a drop default", atoAlterColumn, "drop"},
      {u"drop column a", atoDropColumn, "a"},
      {u"drop primary key", atoDropPrimaryKey, ""},
      {u"drop index i", atoDropIndex, "i"},
      {u"drop key k", atoDropKey, "k"},
      {u"drop foreign key fk", atoDropForeignKey, "fk"},
  };
  for (const Row& row : rows) {
    const std::u16string text = u"alter table t " + std::u16string(row.item);
    TDdl d(text);
    ASSERT_EQ(d.result, 0) << test::Utf8(text) << d.Reports();
    auto* a = d.Root<TLz_alterTableStmt>();
    ASSERT_NE(a, nullptr);
    // Each text holds one item, and even "add (c int, d int, primary key (c))" makes one option,
    // with its three elements inside.
    ASSERT_EQ(a->OptionList->Count(), 1);
    auto* o = dynamic_cast<TLzAlterTableOption*>(a->OptionList->GetItem(0));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->OptionType, row.type) << test::Utf8(text);
    std::string detail;
    switch (row.type) {
      case atoAddColumns:
        // The number of elements, then "paren" for the bracketed form, or else the position words.
        // "add c int after b" gives "1 after b", with the column name included in the clause's
        // text.
        detail = std::to_string(o->Elements->Count()) + " " +
                 (o->Parenthesized ? "paren" : o->PositionClause ? KeywordText(o->PositionClause) : "-");
        break;
      case atoAddIndex:
        // An index name may be left out of ADD INDEX, hence the null check. ADD UNIQUE below reads
        // its name without one, because its row names the index.
        detail = (o->IndexName ? TokenText(o->IndexName) : "-") + " " +
                 std::to_string(o->KeyColumns->Count());
        break;
      case atoAddPrimaryKey:
        // The bare word CONSTRAINT without a name is taken here, although CREATE TABLE rejects it,
        // and the clause then reads just "constraint".
        detail = KeywordText(o->ConstraintNameClause) + " " + std::to_string(o->KeyColumns->Count());
        break;
      case atoAddUnique:
        detail = KeywordText(o->ConstraintNameClause) + " " + TokenText(o->IndexName);
        break;
      case atoAddForeignKey:
        // The clause kind and the ON DELETE action: "on delete cascade" gives "1 2". Without
        // REFERENCES the clause is null, and "0 0" is a fixed text, not read from the node.
        detail = o->References ? std::to_string(o->References->ActionClauseKind) + " " +
                                     std::to_string(o->References->FirstActionKind)
                               : "0 0";
        break;
      case atoModifyColumns:
        detail = TokenText(dynamic_cast<TLzColumnDef*>(o->ColumnDefinition)->ColumnNameToken);
        break;
      case atoChangeColumn:
        // CHANGE names two columns: the old one is in ObjectName, the new one in the column
        // definition.
        detail = test::Utf8(o->ObjectName->GetAsText()) + " " +
                 TokenText(dynamic_cast<TLzColumnDef*>(o->ColumnDefinition)->ColumnNameToken);
        break;
      case atoRename:
        // ToToken holds whichever word stands before the new name, so it is "as" for "rename as
        // t2" and null for "rename t2".
        detail = (o->ToToken ? TokenText(o->ToToken) : "-") + " " + test::Utf8(o->ObjectName->GetAsText());
        break;
      case atoAlterColumn:
        // DropToken decides between the two forms: set for DROP DEFAULT, null for SET DEFAULT,
        // whose value is then in DefaultValue.
        detail = o->DropToken ? TokenText(o->DropToken) : TokenText(o->DefaultValue);
        break;
      case atoDropColumn:
        detail = test::Utf8(o->ObjectName->GetAsText());
        break;
      case atoDropIndex:
      case atoDropKey:
        detail = TokenText(o->DropIndexName);
        break;
      case atoDropForeignKey:
        // DROP FOREIGN KEY keeps its name in ConstraintName, while DROP INDEX and DROP KEY use
        // DropIndexName.
        detail = TokenText(o->ConstraintName);
        break;
      // DROP PRIMARY KEY names nothing, so its detail stays empty and only the type is compared.
      default:
        break;
    }
    EXPECT_EQ(detail, row.detail) << test::Utf8(text);
  }
}

TEST(MySQLAlterTable, ListsSeparatorsIgnoreAndTableOptions) {
  {
    TDdl d(u"alter ignore table s.t drop a, drop b");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* a = d.Root<TLz_alterTableStmt>();
    EXPECT_EQ(TokenText(a->IgnoreToken), "ignore");
    EXPECT_EQ(test::Utf8(a->TableName->GetAsText()), "s.t");
    ASSERT_EQ(a->OptionList->Count(), 2);
    // The comma is again stored on the item after it, here the second DROP.
    EXPECT_EQ(TokenText(dynamic_cast<TLz_Node*>(a->OptionList->GetItem(1))->SeparatorToken()), ",");
  }
  {
    TDdl d(u"alter table t engine = MyISAM comment 'x'");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* a = d.Root<TLz_alterTableStmt>();
    // Table options go to a list of their own and leave OptionList null. The accept table shows
    // that one statement cannot mix the two kinds, in either order.
    EXPECT_EQ(a->OptionList, nullptr);
    ASSERT_NE(a->MySQLTableOptionList, nullptr);
    EXPECT_EQ(a->MySQLTableOptionList->Count(), 2);
  }
}

// ---- COMMIT and ROLLBACK -----------------------------------------------------------------

// They keep their words on a node of their own, as SET does, so that a
// routine body can hold them.
TEST(MySQLTransactions, KeepTheirWords) {
  struct Row {
    const char16_t* text;
    // The semicolon of "commit work;" is not among the words, while names and quoted values such
    // as sp and 'x' are.
    const char* words;
  } rows[] = {
      {u"commit", "commit"},
      {u"commit work;", "commit work"},
      {u"rollback work to savepoint sp", "rollback work to savepoint sp"},
      {u"rollback force 'x'", "rollback force 'x'"},
  };
  for (const Row& row : rows) {
    TDdl d(row.text);
    ASSERT_EQ(d.result, 0) << test::Utf8(row.text) << d.Reports();
    TLz_Node* root = d.parser.RootNode;
    ASSERT_NE(root, nullptr) << test::Utf8(row.text);
    // The node is identified by its kind and not by a cast, and COMMIT and ROLLBACK share that
    // kind, so the words are what tells them apart.
    EXPECT_EQ(root->NodeKind, nkMySQLRawStmt);
    EXPECT_EQ(KeywordText(root, " ", true), row.words) << test::Utf8(row.text);
  }
}

// ---- through the component ---------------------------------------------------------------

TEST(MySQLDdlScript, StatementClassesAndIgnore) {
  TZelkorSqlParser c(DbVMysql);
  // One statement for each class, so the component must split the script, choose the class and
  // parse each of the ten in order.
  c.SqlText.SetText(
      u"create table t (a int);\ncreate database d;\ncreate index i on t (a);\n"
      u"create algorithm = merge view v as select 1;\ndrop table t;\ndrop index i;\n"
      u"drop view v;\nalter ignore table t drop a;\ncommit;\nrollback;\n");
  c.Parse();
  EXPECT_EQ(c.GetErrorCount(), 0);
  const TSqlStatementType types[] = {sstCreateTable, sstCreateDatabase, sstCreateIndex,
                                     sstCreateView,  sstDropTable,      sstDropIndex,
                                     sstDropView,    sstAlterTable,     sstCommit,
                                     sstRollback};
  // The count is asserted first, because the loop and the fixed index 7 below rely on all ten
  // statements being there.
  ASSERT_EQ(c.GetSqlStatements()->GetCount(), 10);
  for (int32_t i = 0; i < 10; ++i) {
    TCustomSqlStatement* s = c.GetSqlStatements()->GetStatement(i);
    EXPECT_EQ(s->SqlStatementType, types[i]) << i;
    EXPECT_TRUE(s->Parsed) << i;
  }
  // ALTER IGNORE TABLE keeps IGNORE in its model, rebuilt and printed text.
  auto* alter = dynamic_cast<TAlterTableStatement*>(c.GetSqlStatements()->GetStatement(7));
  // ALTER TABLE is the eighth statement, at index 7; the cast fails if a statement is added before
  // it or lost.
  ASSERT_NE(alter, nullptr);
  EXPECT_TRUE(alter->Ignore);
  EXPECT_NE(alter->GetText().find(u"ignore"), WideString::npos) << test::Utf8(alter->GetText());
  // The printer is initialised before the printed text is read. The search below is for upper-case
  // IGNORE because the printer changes the case of keywords, while the rebuilt text above keeps
  // the source's lower case.
  alter->InitPrettyPrinter();
  EXPECT_NE(alter->GetPrettyText().find(u"IGNORE"), WideString::npos)
      << test::Utf8(alter->GetPrettyText());
}

}  // namespace
}  // namespace lz
