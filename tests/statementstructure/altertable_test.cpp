// ALTER TABLE over hand-built actions and statement nodes: the table of
// action rows (type and vendor to text and walk), the rebuilt statement text,
// and the forms whose text once lost words.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/lzfmtopt.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/rawnodes.h"
#include "statementstructure/altertable.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "support/nametree.h"
#include "support/rawtree.h"

namespace lz {
namespace altertable_test {

// Expected texts are narrow literals in most tests, so wide text is turned to UTF-8 before a
// comparison, which also keeps both sides readable when one fails.
std::string U8(WideStringView s) { return WideToUtf8(s); }

// Fixture whose helpers build options and their parts by hand, with no SQL parsed. The helpers and
// the tree are public because the fill functions in the table of option cases are lambdas outside
// the class and reach them through a reference to the fixture.
class AlterTableTest : public ::testing::Test {
 public:
  // The format options are reached through a global accessor, not owned by the fixture, so
  // settings left by another test would otherwise carry over into the texts compared here.
  void SetUp() override { FmtOpt()->SetDefaults(); }

  TSourceToken* W(std::u16string_view text) { return tree.Token(text); }
  // Type and vendor together choose how an option is written, so both are set here. The other
  // fields keep what a new option starts with, including default words such as "add" and "unique"
  // that several tests rely on.
  TLzAlterTableOption* Option(uint8_t type, TDbVendor vendor) {
    auto* o = tree.Node<TLzAlterTableOption>();
    o->OptionType = type;
    o->DbVendor = vendor;
    return o;
  }
  // Fills the numbered slots from 1 in the order given. An empty word still uses up its number:
  // {"data", "capture", "changes", "", "", ""} leaves slots 4 to 6 null.
  TLz_DummyNode* Slots(std::initializer_list<std::u16string_view> words) {
    auto* d = tree.Node<TLz_DummyNode>();
    int n = 1;
    for (auto w : words) {
      TSourceToken* t = w.empty() ? nullptr : W(w);
      // Words past the sixth all go to the sixth slot.
      d->SetSlot(std::min(n++, 6), t);
    }
    return d;
  }
  // Puts the words in the node's keyword token list instead of its slots, for clauses that are a
  // run of words of no fixed length, such as "cascade constraints".
  TLz_DummyNode* Words(std::initializer_list<std::u16string_view> words) {
    auto* d = tree.Node<TLz_DummyNode>();
    for (auto w : words) d->GetKeywordTokens()->Add(W(w));
    return d;
  }
  // Items with "," between them, as a grammar keeps them.
  TLz_List* List(std::initializer_list<std::u16string_view> words) {
    TLz_List* list = tree.List();
    bool first = true;
    for (auto w : words) {
      TSourceToken* t = W(w);
      // A comma belongs to the item after it: for a and b, the token b holds "," and a holds none.
      // Text and walk both take the comma from there.
      if (!first) t->MutableExtra().SeparatorToken = W(u",");
      first = false;
      list->Add(t);
    }
    return list;
  }
  // Sets no separator. A definition that is not the first in its list needs one from the caller.
  TLzColumnDef* ColumnDef(std::u16string_view name, std::u16string_view type) {
    auto* d = tree.Node<TLzColumnDef>();
    d->ColumnNameToken = W(name);
    d->DataType = tree.Name(type);
    return d;
  }

  // The helpers draw their nodes and tokens from this tree, and the tests hold them as plain
  // pointers that they do not delete. Each test gets a new fixture, and with it a new tree.
  test::NameTree tree;
};

// Text and walk are expected separately because they can differ: the text may hold words and
// spacing of its own, while the walk yields the tokens the option holds, shown with a blank
// between them.
struct OptionCase {
  const char* name;
  uint8_t type;
  TDbVendor vendor;
  // Receives the fixture so that it can make tokens and nodes, and an option that already has its
  // type and vendor.
  std::function<void(AlterTableTest&, TLzAlterTableOption*)> fill;
  const char16_t* text;
  const char16_t* walk;  // the tokens the walk meets
};

// The options are never analysed here, so text and walk must come straight from the fields that
// were filled. The last three rows set a token and still expect nothing, since no form exists for
// that type and vendor.
TEST_F(AlterTableTest, EachRowWritesAndWalksItsParts) {
  const OptionCase cases[] = {
      {"rename to new name", 9, DbVMysql,
       [](AlterTableTest& t, TLzAlterTableOption* o) {
         o->ActionToken = t.W(u"rename");
         o->ToToken = t.W(u"to");
         o->ObjectName = t.tree.Name(u"u");
       },
       u"rename to u", u"rename to u"},
      {"drop constraint cascade", 17, DbVOracle,
       [](AlterTableTest& t, TLzAlterTableOption* o) {
         o->DropToken = t.W(u"drop");
         o->ConstraintToken = t.W(u"constraint");
         o->ConstraintName = t.W(u"c");
         o->CascadeToken = t.W(u"cascade");
       },
       u"drop constraint c cascade", u"drop constraint c cascade"},
      {"drop primary key takes the own words", 18, DbVMysql,
       [](AlterTableTest& t, TLzAlterTableOption* o) { o->DropToken = t.W(u"DROP"); },
       u"DROP primary key", u"DROP primary key"},
      {"rename column", 7, DbVOracle,
       [](AlterTableTest& t, TLzAlterTableOption* o) {
         // The old name lands in slot 3 and the new one in slot 5, the same slots that the typing
         // of names looks at.
         o->RenameColumnClause = t.Slots({u"rename", u"column", u"a", u"to", u"b"});
       },
       u"rename column a to b", u"rename column a to b"},
      {"drop column list with trailing words", 3, DbVOracle,
       [](AlterTableTest& t, TLzAlterTableOption* o) {
         // The parentheses are slots 2 and 3, and the list is written between them, though it is
         // stored apart. The words in Node1 follow the closing parenthesis.
         o->ColumnClause = t.Slots({u"drop", u"(", u")"});
         o->ColumnClause->SetList1(t.List({u"a", u"b"}));
         o->ColumnClause->Node1 = t.Words({u"cascade", u"constraints"});
       },
       u"drop ( a , b ) cascade constraints", u"drop ( a , b ) cascade constraints"},
      {"set unused column", 4, DbVOracle,
       [](AlterTableTest& t, TLzAlterTableOption* o) {
         // The empty fourth word leaves slot 4 null until the next line puts the column name
         // there.
         o->ColumnClause = t.Slots({u"set", u"unused", u"column", u""});
         o->ColumnClause->SetSlot(4, t.W(u"c"));
       },
       u"set unused column c", u"set unused column c"},
      {"one word", 31, DbVOracle,
       [](AlterTableTest& t, TLzAlterTableOption* o) { o->SingleWord = t.W(u"cache"); }, u"cache",
       u"cache"},
      {"rename to new table", 31, DbVOracle,
       [](AlterTableTest& t, TLzAlterTableOption* o) {
         o->TableRenameToken = t.W(u"rename");
         o->TableRenameToToken = t.W(u"to");
         o->NewTableName = t.W(u"t2");
       },
       u"rename to t2", u"rename to t2"},
      {"clause by one token", 30, DbVOracle,
       [](AlterTableTest& t, TLzAlterTableOption* o) {
         o->OracleTokenClause = t.Slots({u"nologging"});
       },
       u"nologging", u"nologging"},
      {"six-word table clause", 36, DbVDB2,
       [](AlterTableTest& t, TLzAlterTableOption* o) {
         // The three null slots must add neither words nor blanks to the text.
         o->TableOptionClause = t.Slots({u"data", u"capture", u"changes", u"", u"", u""});
       },
       u"data capture changes", u"data capture changes"},
      {"DB2 drop unique name", 20, DbVDB2,
       [](AlterTableTest& t, TLzAlterTableOption* o) {
         // No unique token is set, yet "unique" is expected in the text and in the walk: it is the
         // option's own default word.
         o->DropToken = t.W(u"drop");
         o->ConstraintName = t.W(u"u1");
       },
       u"drop unique u1", u"drop unique u1"},
      {"SQL Server alter column type and nullability", 2, DbVMssql,
       [](AlterTableTest& t, TLzAlterTableOption* o) {
         o->AlterToken = t.W(u"alter");
         o->AlterColumnKeyword = t.W(u"column");
         o->AlterColumnName = t.W(u"c");
         o->NewDataType = t.tree.Name(u"int");
         o->NullClause = t.Slots({u"not", u"null"});
       },
       u"alter column c int not null", u"alter column c int not null"},
      {"MySQL set default: literal words in text, source words in walk", 2, DbVMysql,
       [](AlterTableTest& t, TLzAlterTableOption* o) {
         // The source words are in capitals to tell them from the literals: "column" and "set
         // default" come out in lower case in the text, while the walk gives COLUMN, SET and
         // DEFAULT. The two blanks after the name are part of the expected text.
         o->AlterToken = t.W(u"ALTER");
         o->ColumnKeyword = t.W(u"COLUMN");
         o->ObjectName = t.tree.Name(u"c");
         o->SetToken = t.W(u"SET");
         o->DefaultToken = t.W(u"DEFAULT");
         o->DefaultValue = t.W(u"5");
       },
       u"ALTER column c  set default 5", u"ALTER COLUMN c SET DEFAULT 5"},
      {"SQL Server disable triggers", 32, DbVMssql,
       [](AlterTableTest& t, TLzAlterTableOption* o) {
         // The names are joined by a bare comma in the text. The blanks around it in the walk only
         // separate one token from the next.
         o->TriggerClause = t.Words({u"disable", u"trigger"});
         o->TriggerClause->SetList1(t.List({u"tr1", u"tr2"}));
       },
       u"disable trigger tr1,tr2", u"disable trigger tr1 , tr2"},
      {"a type without a row for the vendor", 2, DbVOracle,
       [](AlterTableTest& t, TLzAlterTableOption* o) { o->AlterToken = t.W(u"alter"); }, u"", u""},
      {"no text", 33, DbVOracle,
       [](AlterTableTest& t, TLzAlterTableOption* o) { o->DropToken = t.W(u"drop"); }, u"", u""},
      {"beyond the last type", 40, DbVOracle,
       [](AlterTableTest& t, TLzAlterTableOption* o) { o->DropToken = t.W(u"drop"); }, u"", u""},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new option for each row, so that no field filled by an earlier row can show up in a later
    // one.
    TLzAlterTableOption* o = Option(c.type, c.vendor);
    c.fill(*this, o);
    EXPECT_EQ(U8(o->GetAsText()), U8(c.text));
    EXPECT_EQ(U8(test::WalkTokens(o)), U8(c.walk));
  }
}

// Capitals mark what comes from a token. The plain text writes ALTER from its token but "drop
// default" as a literal after two blanks; the formatted text takes DROP and DEFAULT from the
// tokens, with single blanks. With no column keyword set, neither text writes one.
TEST_F(AlterTableTest, FormattedTextWritesTheSourceWords) {
  TLzAlterTableOption* o = Option(atoAlterColumn, DbVMysql);
  o->AlterToken = W(u"ALTER");
  o->ObjectName = tree.Name(u"c");
  o->DropToken = W(u"DROP");
  o->DefaultToken = W(u"DEFAULT");
  EXPECT_EQ(U8(o->GetAsText()), "ALTER c  drop default");
  EXPECT_EQ(U8(o->GetPrettyText()), "ALTER c DROP DEFAULT");
}

TEST_F(AlterTableTest, SqlServerPropertyFormKeepsItsWord) {
  struct Case {
    bool drop;
    const char* text;
  } cases[] = {{true, "alter column c drop rowguidcol"}, {false, "alter column c add rowguidcol"}};
  for (const Case& c : cases) {
    TLzAlterTableOption* o = Option(atoAlterColumn, DbVMssql);
    o->AlterToken = W(u"alter");
    o->AlterColumnKeyword = W(u"column");
    o->AlterColumnName = W(u"c");
    // The drop token alone decides between the two forms. Without it the option writes "add", and
    // the walk meets that word too, so it is a token of the option and not just text.
    if (c.drop) o->DropToken = W(u"drop");
    o->ColumnPropertyToken = W(u"rowguidcol");
    EXPECT_EQ(U8(o->GetAsText()), c.text);
    EXPECT_EQ(U8(test::WalkTokens(o)), c.text);
    EXPECT_EQ(U8(o->GetPrettyText()), c.text);
  }
}

TEST_F(AlterTableTest, ColumnDefinitionsAreTypedAndWritten) {
  TLzAlterTableOption* o = Option(atoAddColumns, DbVMysql);
  o->ActionToken = W(u"ADD");
  // The flag alone brings the parentheses into the text. No parenthesis tokens are set, so the
  // walk shows none.
  o->Parenthesized = true;
  TLzColumnDef* c1 = ColumnDef(u"c1", u"char");
  TLzColumnDef* c2 = ColumnDef(u"c2", u"int");
  c2->SetSeparatorToken(W(u","));
  o->Elements = tree.List();
  o->Elements->Add(c1);
  o->Elements->Add(c2);
  TAlterTableStatement s(DbVMysql);
  // Analysis sorts the raw elements into column definitions and types their names, so it has to
  // run before ColumnDefinitions is read. Zero means success.
  ASSERT_EQ(o->Analyze(&s), 0);
  EXPECT_EQ(o->OptionType, atoAddColumns);
  ASSERT_EQ(o->ColumnDefinitions->Count(), 2);
  EXPECT_EQ(c1->ColumnNameToken->DbObjType, dotField);
  EXPECT_EQ(U8(o->GetAsText()), "ADD( c1 char,c2 int)");
  EXPECT_EQ(U8(test::WalkTokens(o)), "ADD c1 char , c2 int");
  // Analysed again, the option writes each definition once.
  ASSERT_EQ(o->Analyze(&s), 0);
  EXPECT_EQ(U8(o->GetAsText()), "ADD( c1 char,c2 int)");
}

// The MySQL key forms: the key columns are typed and written between
// parentheses, the source's own in the formatted text and the walk.
TEST_F(AlterTableTest, KeyFormsTypeAndBracketTheirColumns) {
  struct Case {
    uint8_t type;
    const char* head;  // the words before the columns
  } cases[] = {{atoAddIndex, "add index i"},
               {atoAddPrimaryKey, "add constraint pk primary key"},
               {atoAddUnique, "add unique i"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    TLzAlterTableOption* o = Option(c.type, DbVMysql);
    // Only the names are set. The words "add", "index", "unique" and "primary key" in the expected
    // heads come from the option's defaults, and the primary key takes its name from the
    // constraint clause instead of an index name.
    if (c.type != atoAddPrimaryKey) o->IndexName = W(u"i");
    if (c.type == atoAddPrimaryKey) o->ConstraintNameClause = Words({u"constraint", u"pk"});
    o->KeyColumns = tree.List();
    o->KeyColumns->Add(tree.Name(u"a"));
    TLz_Attr* b = tree.Name(u"b");
    b->SetSeparatorToken(W(u","));
    o->KeyColumns->Add(b);
    // The walk can meet only parentheses that exist as tokens, and the checks below expect it to
    // pass "(" before the columns and end on ")".
    o->LeftParenToken = W(u"(");
    o->RightParenToken = W(u")");
    TAlterTableStatement s(DbVMysql);
    ASSERT_EQ(o->Analyze(&s), 0);
    ASSERT_EQ(o->GetColumnList()->Count(), 2);
    EXPECT_EQ(b->GetLastToken()->DbObjType, dotField);
    if (c.type == atoAddIndex) {
      EXPECT_EQ(o->IndexName->DbObjType, dotIndex);
    }
    // The column text is taken from the list itself, so the comparison pins down only the head and
    // the parentheses around it.
    const std::string columns = U8(o->GetColumnList()->GetAsText());
    // ADD INDEX writes its columns one blank after the parenthesis.
    const char* open = c.type == atoAddIndex ? "( " : "(";
    EXPECT_EQ(U8(o->GetAsText()), std::string(c.head) + open + columns + ")");
    const std::string walk = U8(test::WalkTokens(o));
    // A search backwards from position 0 can match only at the start, so this is a prefix test:
    // for ADD INDEX the walk must begin "add index i ( a".
    EXPECT_EQ(walk.rfind(std::string(c.head) + " ( a", 0), 0u) << walk;
    EXPECT_EQ(walk.back(), ')') << walk;
  }
}

// An ADD list holding a constraint becomes an ADD of constraints; its column
// definitions are written too, before the constraints.
TEST_F(AlterTableTest, AddListWithConstraintKeepsItsColumns) {
  for (TDbVendor vendor : {DbVOracle, DbVMssql}) {
    SCOPED_TRACE(U8(DbVendorNames[vendor]));
    TLzAlterTableOption* o = Option(atoAddColumns, vendor);
    o->ActionToken = W(u"add");
    o->LeftParenToken = W(u"(");
    o->RightParenToken = W(u")");
    auto* pk = tree.Node<TLzConstraint>();
    pk->ConstraintKind = kConstraintCheck;
    pk->CheckToken = W(u"check");
    pk->LeftParenToken = W(u"(");
    pk->Expression = tree.Name(u"a");
    pk->RightParenToken = W(u")");
    // The constraint is the second element and so carries the comma. The walk must still meet that
    // comma directly after the column, as "c int ,".
    pk->SetSeparatorToken(W(u","));
    o->Elements = tree.List();
    o->Elements->Add(ColumnDef(u"c", u"int"));
    o->Elements->Add(pk);
    TAlterTableStatement s(vendor);
    ASSERT_EQ(o->Analyze(&s), 0);
    // Analysis changes the option's type, so code that picks a form by type must read it after
    // analysis.
    EXPECT_EQ(o->OptionType, atoAddConstraints);
    EXPECT_EQ(o->Constraints->Count(), 1);
    const std::string text = U8(o->GetAsText());
    const std::string constraint = U8(pk->GetAsText());
    if (vendor == DbVOracle) {
      // Both vendors get the same parenthesis tokens, but only Oracle writes them, after a line
      // break. SQL Server writes the same parts on one line without them.
      EXPECT_EQ(text, "add\r\n(c int," + constraint + ")");
    } else {
      EXPECT_EQ(text, "add c int," + constraint);
    }
    const std::string walk = U8(test::WalkTokens(o));
    EXPECT_NE(walk.find("c int ,"), std::string::npos) << walk;
  }
}

// The words an option reads as where its action has none refer to texts
// every option shares: a word one option changes takes a copy, and no other
// option reads the change.
TEST_F(AlterTableTest, DefaultWordsChangeInTheirOptionAlone) {
  TLzAlterTableOption a(nullptr), b(nullptr);
  // Pointers to members let the loop read the same word in both options, one pair at a time.
  const std::pair<TSourceToken* TLzAlterTableOption::*, std::u16string_view> words[] = {
      {&TLzAlterTableOption::ActionToken, u"add"},
      {&TLzAlterTableOption::ForeignToken, u"foreign"},
      {&TLzAlterTableOption::KeyToken, u"key"},
      {&TLzAlterTableOption::UniqueToken, u"unique"},
      {&TLzAlterTableOption::PrimaryToken, u"primary"},
      {&TLzAlterTableOption::IndexToken, u"index"}};
  for (const auto& [word, text] : words) {
    EXPECT_EQ((a.*word)->GetTokenText().View(), text);
    (a.*word)->SetTokenText(u"x");
    (a.*word)->SetTokenText(std::u16string(text) + u"2");
    // The second write falls on a word that has already been changed once: "add" becomes "x" and
    // then "add2" in a, while b must still read "add".
    EXPECT_EQ((a.*word)->GetTokenText().View(), std::u16string(text) + u"2");
    EXPECT_EQ((b.*word)->GetTokenText().View(), text);
  }
  // Built after all the changes to a, so it also shows that the shared texts are unchanged for
  // options made later.
  const TLzAlterTableOption c(nullptr);
  EXPECT_EQ(c.ActionToken->GetTokenText().View(), u"add");
}

// Typing shows only in the tokens' DbObjType, which analysis sets. No text is compared here.
TEST_F(AlterTableTest, TypingOfNames) {
  TAlterTableStatement s(DbVOracle);
  TLzAlterTableOption* rename = Option(atoRenameColumn, DbVOracle);
  rename->RenameColumnClause = Slots({u"rename", u"column", u"a", u"to", u"b"});
  TLzAlterTableOption* table = Option(atoOracleWords, DbVOracle);
  table->TableRenameToken = W(u"rename");
  table->NewTableName = W(u"t2");
  TLzAlterTableOption* triggers = Option(atoTriggers, DbVMssql);
  triggers->TriggerClause = Words({u"disable", u"trigger"});
  triggers->TriggerClause->SetList1(List({u"tr1", u"tr2"}));
  TLzAlterTableOption* drop = Option(atoDropColumn, DbVOracle);
  drop->ColumnClause = Slots({u"drop", u"("});
  // The dropped columns are name nodes, so their type is read from the last token of the name. The
  // trigger list holds bare tokens, which carry the type themselves.
  TLz_List* names = tree.List();
  names->Add(tree.Name(u"x"));
  drop->ColumnClause->SetList1(names);
  // One Oracle statement serves all four options, including the trigger option, which is SQL
  // Server's.
  for (TLzAlterTableOption* o : {rename, table, triggers, drop}) ASSERT_EQ(o->Analyze(&s), 0);
  EXPECT_EQ(AsToken(rename->RenameColumnClause->Slot(3))->DbObjType, dotField);
  EXPECT_EQ(AsToken(rename->RenameColumnClause->Slot(5))->DbObjType, dotField);
  EXPECT_EQ(table->NewTableName->DbObjType, dotTable);
  EXPECT_EQ(AsToken(triggers->TriggerClause->List1()->GetItem(1))->DbObjType, dotTrigger);
  ASSERT_EQ(drop->GetColumnList()->Count(), 1);
  EXPECT_EQ(drop->GetColumnList()->GetItem(0)->GetLastToken()->DbObjType, dotField);
}

// ---- the statement ----------------------------------------------------------------------------

class AlterTableStatementTest : public AlterTableTest {
 public:
  // Builds the root as a parse would leave it. A statement takes it through ParseTreeRoot, and
  // Analyze then fills the statement's Options from the list. With no actions given, the list is
  // empty but not null.
  TLz_alterTableStmt* Root(std::initializer_list<TLzAlterTableOption*> options) {
    auto* r = tree.Node<TLz_alterTableStmt>();
    r->AlterToken = W(u"alter");
    r->TableToken = W(u"table");
    r->TableName = tree.Name(u"t");
    r->OptionList = tree.List();
    for (TLzAlterTableOption* o : options) r->OptionList->Add(o);
    return r;
  }
  TLzAlterTableOption* Word(TDbVendor vendor, std::u16string_view word) {
    TLzAlterTableOption* o = Option(atoOracleWords, vendor);
    o->SingleWord = W(word);
    return o;
  }
  // The "to" token is left unset, which is why the statements read "rename u" and not "rename to
  // u".
  TLzAlterTableOption* Rename(TDbVendor vendor, std::u16string_view name) {
    TLzAlterTableOption* o = Option(atoRename, vendor);
    o->ActionToken = W(u"rename");
    o->ObjectName = tree.Name(name);
    return o;
  }
};

TEST_F(AlterTableStatementTest, OneActionALineWithTheVendorsSeparators) {
  struct Case {
    const char* name;
    TDbVendor vendor;
    bool commaToken;
    const char* text;
  } cases[] = {
      {"Oracle writes no comma", DbVOracle, false, "alter table t cache\r\n nologging"},
      {"MySQL writes the comma it has", DbVMysql, true, "alter table t rename u;\r\n rename v"},
      {"MySQL supplies a missing comma", DbVMysql, false, "alter table t rename u,\r\n rename v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Oracle's case uses two single words and MySQL's two renames, so that each action has a form
    // for its vendor.
    TLzAlterTableOption* first =
        c.vendor == DbVOracle ? Word(c.vendor, u"cache") : Rename(c.vendor, u"u");
    TLzAlterTableOption* second =
        c.vendor == DbVOracle ? Word(c.vendor, u"nologging") : Rename(c.vendor, u"v");
    // A separator token of another text shows that the written one is the
    // token's, not a supplied ",".
    if (c.commaToken) second->SetSeparatorToken(W(u";"));
    TAlterTableStatement s(c.vendor);
    s.ParseTreeRoot = Root({first, second});
    ASSERT_EQ(s.Analyze(nullptr), 0);
    // A second analysis must replace the actions and not append to them: the count stays 2 where
    // appending would give 4.
    ASSERT_EQ(s.Analyze(nullptr), 0);
    EXPECT_EQ(s.Options->Count(), 2);
    // RebuiltText holds the result of this call, so the call has to come first.
    s.RebuildText();
    EXPECT_EQ(U8(s.RebuiltText().str()), c.text);
  }
}

TEST_F(AlterTableStatementTest, IgnoreFromTheParsedWordAndByHand) {
  TAlterTableStatement parsed(DbVMysql);
  TLz_alterTableStmt* root = Root({Rename(DbVMysql, u"u")});
  // The token sits on the parse root. Analysis turns it into the Ignore flag, and text and walk
  // both place the word right after "alter".
  root->IgnoreToken = W(u"ignore");
  parsed.ParseTreeRoot = root;
  ASSERT_EQ(parsed.Analyze(nullptr), 0);
  EXPECT_TRUE(parsed.Ignore);
  parsed.RebuildText();
  EXPECT_EQ(U8(parsed.RebuiltText().str()), "alter ignore table t rename u");
  EXPECT_EQ(U8(test::WalkTokens(&parsed)), "alter ignore table t rename u");

  TAlterTableStatement byHand(DbVMysql);
  // With no parse root and no analysis, the flag alone must bring the word into the text. The
  // target table already exists in a new statement and needs only its kind and name.
  byHand.Ignore = true;
  byHand.TargetTable->Kind = kTableName;
  byHand.TargetTable->NameAttr = tree.Name(u"t");
  byHand.Options->Add(Rename(DbVMysql, u"u"));
  byHand.RebuildText();
  EXPECT_EQ(U8(byHand.RebuiltText().str()), "alter ignore table t rename u");
}

// A missing root and a root of another node class both give -1 and leave Options empty, so a
// caller can tell the failure from a statement without actions, which gives 0.
TEST_F(AlterTableStatementTest, ForeignRootAnalysesToMinusOne) {
  TAlterTableStatement s(DbVOracle);
  EXPECT_EQ(s.Analyze(nullptr), -1);
  s.ParseTreeRoot = tree.Node<TLz_DummyNode>();
  EXPECT_EQ(s.Analyze(nullptr), -1);
  EXPECT_EQ(s.Options->Count(), 0);
}

TEST_F(AlterTableStatementTest, MysqlTableOptionsFollowOnTheirOwnLines) {
  TAlterTableStatement s(DbVMysql);
  // No actions, so the table options follow the table name directly. Each starts a new line, and
  // the comma stays at the end of the line before.
  TLz_alterTableStmt* root = Root({});
  root->MySQLTableOptionList = List({u"engine", u"charset"});
  s.ParseTreeRoot = root;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  s.RebuildText();
  EXPECT_EQ(U8(s.RebuiltText().str()), "alter table t\r\nengine,\r\ncharset");
}

}  // namespace altertable_test
}  // namespace lz
