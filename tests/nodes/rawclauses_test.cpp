// Raw grammar nodes of clauses, DB2 parts and SQL Server parts, over
// hand-built trees.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/lzfmtopt.h"
#include "nodes/rawclauses.h"
#include "nodes/rawdb2nodes.h"
#include "nodes/rawmssqlnodes.h"
#include "support/rawtree.h"
#include "support/xmlcheck.h"

namespace lz::test {
namespace rawclauses_test {

// Builds raw grammar nodes by hand and compares what they write with expected strings. In a
// typical test a RawTree lexes a short source, tokens are picked from it by text and wired into a
// node's fields, and the node is then asked for its plain text, pretty text, XML and token walk.
// The wiring stands in for a parser, so a field left unset plays the part of an absent clause. XML
// goes through one helper that checks it both as a fragment and inside a root element. The tests
// share the global formatting options, which the one test that changes them puts back.
std::string Narrow(const std::u16string& w) {
  std::string n;
  // Each UTF-16 unit of 128 or more becomes one question mark, so a surrogate pair shows as two.
  // The result serves failure messages alone, where losing characters does no harm.
  for (char16_t c : w) n += c < 128 ? static_cast<char>(c) : '?';
  return n;
}

// An empty error string means success. The fragment check allows loose text and several top
// elements, while the document check needs one root, so the same XML is wrapped in an r element
// for it. On failure the XML itself is printed.
void ExpectWellFormed(const std::u16string& xml) {
  EXPECT_EQ(XmlChecker::FragmentError(xml), "") << Narrow(xml);
  EXPECT_EQ(XmlChecker::DocumentError(u"<r>" + xml + u"</r>"), "") << Narrow(xml);
}

// Gives as many spaces as the argument has UTF-16 units. Expected texts use it to place a
// continuation line under the column where the first line's content began, so the indent follows
// the head text instead of being counted by hand.
std::u16string Blanks(std::u16string_view before) { return std::u16string(before.size(), u' '); }

// ---- LIMIT ----------------------------------------------------------------------------

TEST(RawLimitClause, ThreeForms) {
  // The source supplies every token the three forms need. Its word order does not matter, because
  // the fields are filled by hand and the node decides the order of writing.
  RawTree t(u"limit 5, 10 offset");
  struct Case {
    bool offset, comma, offsetKeyword;
    std::u16string text;
  };
  // The comma form writes the offset first (5,10), the keyword form writes the row count first (10
  // offset 5). The flags say which optional tokens a case sets; the row count is set in all three.
  const Case cases[] = {
      {true, true, false, u"5,10"},         // LIMIT 5, 10
      {true, false, true, u"10 offset 5"},  // LIMIT 10 OFFSET 5
      {false, false, false, u"10"},         // LIMIT 10
  };
  // A fresh node is made for every case, so tokens from the form before cannot leak into the next
  // one.
  for (const Case& c : cases) {
    auto* l = t.Make<TLz_SelectLimitClause>();
    l->LimitToken = t.T(u"limit");
    l->RowCountToken = t.T(u"10");
    if (c.offset) l->OffsetToken = t.T(u"5");
    if (c.comma) l->CommaToken = t.T(u",");
    if (c.offsetKeyword) l->OffsetKeyword = t.T(u"offset");
    EXPECT_EQ(l->GetAsText(), c.text);
    EXPECT_EQ(l->GetPrettyText(), c.text);
    // The walk lists tokens with a blank between them, so the comma form reads "5 , 10" where the
    // text has "5,10". The other two forms are the same in both. The limit keyword is set on the
    // node yet appears in neither result.
    EXPECT_EQ(WalkTokens(l), c.offset && c.comma ? u"5 , 10" : c.text);
    EXPECT_EQ(l->GetAsXml(), u"<limitclause>" + c.text + u"</limitclause>");
    ExpectWellFormed(l->GetAsXml());
  }
}

// The expected log has an entry for the holder and for the token 10, but no entry named after the
// clause. A visitor that wants the LIMIT clause therefore cannot wait for a visit to it.
TEST(RawLimitClause, AVisitorMeetsItsTokensButNeverTheClause) {
  RawTree t(u"select a limit 10");
  // This phrase exists to supply a token list; the holder takes that list over below and the
  // phrase itself is not walked.
  auto* owner = t.P({t.T(u"select"), t.T(u"a")});
  auto* l = t.Make<TLz_SelectLimitClause>();
  l->RowCountToken = t.T(u"10");
  // A node that walks its tokens, then the clause.
  struct Holder : Phrase {
    using Phrase::Phrase;
    TLz_Node* Clause = nullptr;
    void Iterate(TLzVisitorAbs* Visitor) override {
      // The walk body is handed to WalkFrame as a lambda. PreVisit and PostVisit bracket the
      // tokens and the clause, which is why 10 is logged before the closing mark of the holder.
      WalkFrame(Visitor, [&] {
        Visitor->PreVisit(this);
        for (TSourceToken* tk : Tokens) tk->Iterate(Visitor);
        Clause->Iterate(Visitor);
        Visitor->PostVisit(this);
      });
    }
  };
  auto* h = t.Make<Holder>();
  h->Tokens = owner->Tokens;
  h->Clause = l;
  // The holder is logged under the name TTestPhrase. The clause's token follows directly after the
  // holder's own, without a nested pair of angle marks.
  EXPECT_EQ(WalkLog(h), u"<TTestPhrase select a 10 >");
}

// ---- OPTION, table options, INCLUDE -----------------------------------------------------

TEST(RawOptionClause, HintsWithoutBlanks) {
  RawTree t(u"OPTION (HASH JOIN, MAXDOP 2)");
  auto* o = t.Make<TLz_MssqlOptionClause>();
  o->OptionToken = t.T(u"OPTION");
  o->LeftParen = t.T(u"(");
  o->RightParen = t.T(u")");
  // List takes the items first and the separator tokens second. Slots fills the numbered slots of
  // one dummy node, so each hint is a node of two words, joined by a blank when written.
  o->HintList = t.List({t.Slots(t.T(u"HASH"), t.T(u"JOIN")), t.Slots(t.T(u"MAXDOP"), t.T(u"2"))},
                       {t.T(u",")});
  // The keyword is followed by a blank, but there is none inside the parentheses or after the
  // comma, although the source had one there. Plain and pretty text agree for this clause.
  EXPECT_EQ(o->GetAsText(), u"OPTION (HASH JOIN,MAXDOP 2)");
  EXPECT_EQ(o->GetPrettyText(), u"OPTION (HASH JOIN,MAXDOP 2)");
  EXPECT_EQ(WalkTokens(o), u"OPTION ( HASH JOIN , MAXDOP 2 )");
  ExpectWellFormed(o->GetAsXml());
}

TEST(RawMySQLTableOption, WithAndWithoutEquals) {
  RawTree t(u"ENGINE = InnoDB DEFAULT CHARSET (a, b)");
  auto* withEq = t.Make<TLz_MySQLCreateTableOption>();
  // Slots are counted from 1. Name and value are separate parts of the option, reached through
  // accessors, and the equals sign is a field of the option itself.
  withEq->NamePart()->SetSlot(1, t.T(u"ENGINE"));
  withEq->EqualToken = t.T(u"=");
  withEq->ValuePart()->SetSlot(1, t.T(u"InnoDB"));
  auto* withoutEq = t.Make<TLz_MySQLCreateTableOption>();
  withoutEq->NamePart()->SetSlot(1, t.T(u"ENGINE"));
  withoutEq->ValuePart()->SetSlot(1, t.T(u"InnoDB"));
  EXPECT_EQ(withEq->GetAsText(), u"ENGINE = InnoDB");
  // Without the equals token the two parts are still kept apart by one blank, so the name and
  // value cannot run together.
  EXPECT_EQ(withoutEq->GetAsText(), u"ENGINE InnoDB");
  EXPECT_EQ(WalkTokens(withEq), u"ENGINE = InnoDB");

  auto* listed = t.Make<TLz_MySQLCreateTableOption>();
  listed->NamePart()->SetSlot(1, t.T(u"DEFAULT"));
  listed->NamePart()->SetSlot(2, t.T(u"CHARSET"));
  listed->ValuePart()->SetSlot(1, t.T(u"("));
  listed->ValuePart()->SetSlot(2, t.T(u")"));
  // The parentheses sit in slots 1 and 2 of the value part and the list in Node5, yet the list is
  // written between them: slot 1, then the list, then slot 2, giving "(a,b)".
  listed->ValuePart()->Node5 = t.List({t.T(u"a"), t.T(u"b")}, {t.T(u",")});
  EXPECT_EQ(listed->GetAsText(), u"DEFAULT CHARSET (a,b)");
  EXPECT_EQ(WalkTokens(listed), u"DEFAULT CHARSET ( a , b )");
  ExpectWellFormed(listed->GetAsXml());
}

TEST(RawIncludeColumns, ColumnsWithoutBlanks) {
  RawTree t(u"INCLUDE (a INTEGER, b CHAR(10))");
  auto* inc = t.Make<TLz_IncludeColumns>();
  inc->IncludeToken = t.T(u"INCLUDE");
  inc->LeftParen = t.T(u"(");
  // The second argument of T picks an occurrence, counted from 0. The first closing parenthesis in
  // the source ends CHAR(10), so the one that closes the column list is number 1.
  inc->RightParen = t.T(u")", 1);
  // A column keeps its name in the first slot and its type as the node given fourth; the two slots
  // between stay null and leave no extra blanks in the text. The second type is a Fixed node,
  // which writes a given text but brings no tokens.
  inc->ColumnList = t.List({t.Slots(t.T(u"a"), nullptr, nullptr, t.P({t.T(u"INTEGER")})),
                            t.Slots(t.T(u"b"), nullptr, nullptr, t.Fixed(u"CHAR(10)"))},
                           {t.T(u",")});
  EXPECT_EQ(inc->GetAsText(), u"INCLUDE(a INTEGER,b CHAR(10))");
  // CHAR(10) is missing from the walk because the Fixed node has no tokens to show, while INTEGER,
  // built as a phrase, is there. Compare the two types when a walk seems to lose a column's type.
  EXPECT_EQ(WalkTokens(inc), u"INCLUDE ( a INTEGER , b )");
}

// ---- table samples ---------------------------------------------------------------------

TEST(RawTableSample, FormsByVendor) {
  // One node is reused for several vendors. DbVendor decides which fields are read, so fields
  // filled for one vendor stay set and must not show up in another vendor's text.
  RawTree t(u"TABLESAMPLE SYSTEM ( 10 PERCENT ) REPEATABLE ( 5 ) BERNOULLI");
  auto* s = t.Make<TLz_TableSample>();
  s->SampleKeyword = t.T(u"TABLESAMPLE");
  s->MethodKeyword2 = t.T(u"SYSTEM");
  s->LeftParen1 = t.T(u"(");
  s->SizeToken = t.T(u"10");
  s->UnitToken = t.T(u"PERCENT");
  s->RightParen1 = t.T(u")");
  s->RepeatableKeyword = t.T(u"REPEATABLE");
  s->LeftParen2 = t.T(u"(", 1);
  s->SeedToken = t.T(u"5");
  s->RightParen2 = t.T(u")", 1);

  // For SQL Server the method comes from MethodKeyword2, and size, unit and seed are plain tokens.
  // The text has no blanks around the contents of the parentheses, unlike the DB2 form below.
  s->DbVendor = DbVMssql;
  EXPECT_EQ(s->GetAsText(), u"TABLESAMPLE SYSTEM(10 PERCENT) REPEATABLE(5)");
  EXPECT_EQ(WalkTokens(s), u"TABLESAMPLE SYSTEM ( 10 PERCENT ) REPEATABLE ( 5 )");

  // For DB2 the method comes from MethodKeyword1 and both numbers come from expression nodes.
  // UnitToken still holds PERCENT from the SQL Server case, and its absence from the expected text
  // shows that this form ignores it.
  s->DbVendor = DbVDB2;
  s->MethodKeyword1 = t.T(u"BERNOULLI");
  s->MethodKeyword2 = nullptr;
  s->SampleExpr = t.P({t.T(u"10")});
  s->SecondExpr = t.P({t.T(u"5")});
  EXPECT_EQ(s->GetAsText(), u"TABLESAMPLE BERNOULLI ( 10 ) REPEATABLE ( 5 )");
  EXPECT_EQ(WalkTokens(s), u"TABLESAMPLE BERNOULLI ( 10 ) REPEATABLE ( 5 )");

  // For these vendors the node writes nothing and its walk holds no tokens, even though nearly all
  // fields are filled. The node itself is still visited, as the empty entry in the log shows.
  for (TDbVendor other : {DbVMysql, DbVAccess, DbVGeneric}) {
    s->DbVendor = other;
    EXPECT_EQ(s->GetAsText(), u"");
    EXPECT_EQ(WalkLog(s), u"<TLz_TableSample >");
  }
}

TEST(RawTableSample, OracleParts) {
  RawTree t(u"PARTITION BY ( p ) SAMPLE BLOCK ( 10 ) SEED ( 3 )");
  auto* s = t.Make<TLz_TableSample>();
  s->DbVendor = DbVOracle;
  s->SecondPartKeyword = t.T(u"PARTITION");
  s->SecondPartKeyword2 = t.T(u"BY");
  // The parentheses of the partition part live in TrailingKeyword1 and TrailingCloseKeyword, and
  // its operand in ThirdExpr. LeftParen1 and LeftParen2 belong to the sample and seed parts.
  s->TrailingKeyword1 = t.T(u"(");
  s->ThirdExpr = t.P({t.T(u"p")});
  s->TrailingCloseKeyword = t.T(u")");
  EXPECT_EQ(s->GetAsText(), u"PARTITION BY ( p )");
  // SEED belongs to the sample part: without SAMPLE it is not written.
  s->SeedToken = t.T(u"SEED");
  s->LeftParen2 = t.T(u"(", 2);
  s->SecondExpr = t.P({t.T(u"3")});
  s->RightParen2 = t.T(u")", 2);
  // The seed token, its operand and its parentheses are all set now, yet the text is the same as
  // before. The sample keyword is what opens that part.
  EXPECT_EQ(s->GetAsText(), u"PARTITION BY ( p )");
  // From here the sample part exists, so the seed tokens set earlier appear as well. SampleExpr is
  // the 10 after BLOCK and SecondExpr the 3 after SEED.
  s->OracleSampleKeyword = t.T(u"SAMPLE");
  s->OracleBlockKeyword = t.T(u"BLOCK");
  s->LeftParen1 = t.T(u"(", 1);
  s->SampleExpr = t.P({t.T(u"10")});
  s->RightParen1 = t.T(u")", 1);
  const std::u16string all = u"PARTITION BY ( p ) SAMPLE BLOCK ( 10 ) SEED ( 3 )";
  EXPECT_EQ(s->GetAsText(), all);
  EXPECT_EQ(WalkTokens(s), all);
  // Clearing the first keyword drops the whole partition part. BY, the parentheses and the operand
  // are still set but are not written without it, and no leading blank is left.
  s->SecondPartKeyword = nullptr;
  EXPECT_EQ(s->GetAsText(), u"SAMPLE BLOCK ( 10 ) SEED ( 3 )");
}

// ---- DB2 VALUES -------------------------------------------------------------------------

TEST(RawValueClause, PlainJoinsRowsWithABareCommaPrettyStacksThem) {
  RawTree t(u"VALUES 1 ,  2 INTO x");
  auto* v = t.Make<TLz_ValueClause>();
  v->ValuesToken = t.T(u"VALUES");
  // Each row is a node of its own in the list, even when it holds a single value. The pretty text
  // breaks lines between these rows.
  v->RowList = t.List({t.P({t.T(u"1")}), t.P({t.T(u"2")})}, {t.T(u",")});
  EXPECT_EQ(v->GetAsText(), u"VALUES 1,2");
  // The second row is indented by seven blanks, the width of "VALUES " including its blank, so
  // that 2 stands under 1. The comma stays at the end of the first line.
  EXPECT_EQ(v->GetPrettyText(), u"VALUES 1,\r\n       2");
  EXPECT_EQ(WalkTokens(v), u"VALUES 1 , 2");
  EXPECT_EQ(v->GetAsXml(), u"<valueclause>VALUES 1,2</valueclause>");

  v->IntoToken = t.T(u"INTO");
  // INTO and its target list are optional and added to the same node afterwards. The plain text
  // continues on one line, while the pretty text starts INTO on a new line at the left edge.
  v->IntoList = t.List({t.T(u"x")});
  EXPECT_EQ(v->GetAsText(), u"VALUES 1,2 INTO x");
  EXPECT_EQ(v->GetPrettyText(), u"VALUES 1,\r\n       2\r\nINTO x");
  EXPECT_EQ(WalkTokens(v), u"VALUES 1 , 2 INTO x");
  ExpectWellFormed(v->GetAsXml());
}

// ---- DB2 CREATE TABLE parts ---------------------------------------------------------------

TEST(RawDb2OrganizeBy, KeySequenceKeysOnePerLine) {
  RawTree t(
      u"ORGANIZE BY KEY SEQUENCE (a STARTING FROM 1 ENDING AT 100, b ENDING 50) "
      u"ALLOW OVERFLOW");
  auto* first = t.Make<TLz_Db2SequenceKeySpec>();
  first->ColumnToken = t.T(u"a");
  first->StartingToken = t.T(u"STARTING");
  first->FromToken = t.T(u"FROM");
  first->StartingConstant = t.T(u"1");
  first->EndingToken = t.T(u"ENDING");
  first->AtToken = t.T(u"AT");
  first->EndingConstant = t.T(u"100");
  // The second key has no starting bound and no AT. Unset tokens must leave no blanks behind, so
  // it reads "b ENDING 50" and not a line with gaps.
  auto* second = t.Make<TLz_Db2SequenceKeySpec>();
  second->ColumnToken = t.T(u"b");
  second->EndingToken = t.T(u"ENDING", 1);
  second->EndingConstant = t.T(u"50");
  auto* o = t.Make<TLz_Db2OrganizeBy>();
  o->OrganizeToken = t.T(u"ORGANIZE");
  o->ByToken = t.T(u"BY");
  o->KeyToken = t.T(u"KEY");
  o->SequenceToken = t.T(u"SEQUENCE");
  o->LeftParen = t.T(u"(");
  o->RightParen = t.T(u")");
  o->KeyList = t.List({first, second}, {t.T(u",")});
  // OverflowKeyword holds the word before OVERFLOW, here ALLOW, and is written as it stands in the
  // source.
  o->OverflowKeyword = t.T(u"ALLOW");
  o->OverflowToken = t.T(u"OVERFLOW");

  // The head is 27 characters wide: 25 for the four words with their blanks, then the parenthesis
  // and a blank. The second key is expected behind 27 blanks, directly under the first.
  const std::u16string head = u"ORGANIZE BY KEY SEQUENCE ( ";
  const std::u16string keys =
      head + u"a STARTING FROM 1 ENDING AT 100,\r\n" + Blanks(head) + u"b ENDING 50 )";
  // Both texts put every key on its own line, even the plain one. They differ in the overflow
  // words: the plain text keeps them after the closing parenthesis, the pretty text moves them to
  // a new line.
  EXPECT_EQ(o->GetAsText(), keys + u" ALLOW OVERFLOW");
  EXPECT_EQ(o->GetPrettyText(), keys + u"\r\nALLOW OVERFLOW");
  EXPECT_EQ(WalkTokens(o),
            u"ORGANIZE BY KEY SEQUENCE ( a STARTING FROM 1 ENDING AT 100 , "
            u"b ENDING 50 ) ALLOW OVERFLOW");
  ExpectWellFormed(o->GetAsXml());
}

TEST(RawDb2OrganizeBy, Dimensions) {
  RawTree t(u"ORGANIZE BY DIMENSIONS (a, b)");
  // The dimension list travels in a value clause that has no VALUES token. Such a clause writes
  // its rows alone, so the result inside the parentheses is "a,b" with no keyword before it.
  auto* dims = t.Make<TLz_ValueClause>();
  dims->RowList = t.List({t.P({t.T(u"a")}), t.P({t.T(u"b")})}, {t.T(u",")});
  auto* o = t.Make<TLz_Db2OrganizeBy>();
  o->OrganizeToken = t.T(u"ORGANIZE");
  o->ByToken = t.T(u"BY");
  o->DimensionsToken = t.T(u"DIMENSIONS");
  o->LeftParen = t.T(u"(");
  o->RightParen = t.T(u")");
  o->DimensionNode = dims;
  EXPECT_EQ(o->GetAsText(), u"ORGANIZE BY DIMENSIONS ( a,b )");
  EXPECT_EQ(WalkTokens(o), u"ORGANIZE BY DIMENSIONS ( a , b )");
}

TEST(RawDb2Nodes, TextsAndWalks) {
  RawTree t(
      u"IN ts1 INDEX IN ts2 LONG IN ts3 PARTITIONING KEY (a, b) USING HASHING REPLICATED "
      u"OPTIONS (ADD x 'y', z 'w') GENERATED ALWAYS AS IDENTITY BY DEFAULT");

  auto* in = t.Make<TLz_Db2InTablespace>();
  in->InToken = t.T(u"IN");
  in->TablespaceName = t.T(u"ts1");
  in->IndexToken = t.T(u"INDEX");
  // IN occurs three times in the source, so the second and third are picked by number. With the
  // default number all three fields would point at the same token.
  in->IndexInToken = t.T(u"IN", 1);
  in->IndexTablespaceName = t.T(u"ts2");
  in->LongToken = t.T(u"LONG");
  in->LongInToken = t.T(u"IN", 2);
  in->LongTablespaceName = t.T(u"ts3");
  EXPECT_EQ(in->GetAsText(), u"IN ts1 INDEX IN ts2 LONG IN ts3");
  EXPECT_EQ(WalkTokens(in), u"IN ts1 INDEX IN ts2 LONG IN ts3");

  auto* part = t.Make<TLz_Db2CreateTablePartition>();
  // The single keyword is written while the PARTITIONING token is unset. Once the key form is
  // filled in below, that form wins, although the single keyword remains set on the node.
  part->SingleKeyword = t.T(u"REPLICATED");
  EXPECT_EQ(part->GetAsText(), u"REPLICATED");
  part->PartitioningToken = t.T(u"PARTITIONING");
  part->KeyToken = t.T(u"KEY");
  part->LeftParen = t.T(u"(");
  part->RightParen = t.T(u")");
  part->ColumnList = t.List({t.T(u"a"), t.T(u"b")}, {t.T(u",")});
  part->UsingToken = t.T(u"USING");
  part->HashingToken = t.T(u"HASHING");
  EXPECT_EQ(part->GetAsText(), u"PARTITIONING KEY ( a,b ) USING HASHING");
  EXPECT_EQ(WalkTokens(part), u"PARTITIONING KEY ( a , b ) USING HASHING");

  auto* options = t.Make<TLz_Db2CreateTableOptions>();
  options->OptionsToken = t.T(u"OPTIONS");
  options->LeftParen = t.T(u"(", 1);
  options->RightParen = t.T(u")", 1);
  // An option has its action word in slot 1, its name in slot 2 and its value in slot 3. The
  // second option has no action, so its first slot is null.
  options->OptionList = t.List(
      {t.Slots(t.T(u"ADD"), t.T(u"x"), t.T(u"'y'")), t.Slots(nullptr, t.T(u"z"), t.T(u"'w'"))},
      {t.T(u",", 1)});
  const std::u16string head = u"OPTIONS ( ";
  // Without an action keyword, the plain text still writes the blank before the name.
  EXPECT_EQ(options->GetAsText(), head + u"ADD x 'y',\r\n" + Blanks(head) + u" z 'w' )");
  // The head is 10 characters wide. The pretty text puts z behind exactly 10 blanks, under ADD,
  // while the plain text above has 11, because the separator for the missing action word is still
  // written there.
  EXPECT_EQ(options->GetPrettyText(), head + u"ADD x 'y',\r\n" + Blanks(head) + u"z 'w' )");
  EXPECT_EQ(WalkTokens(options), u"OPTIONS ( ADD x 'y' , z 'w' )");

  auto* generated = t.Make<TLz_Db2GeneratedColumnSpec>();
  // The form is chosen by number, so the tokens alone do not decide what is written. Form 2 is the
  // identity form with GENERATED in front and AS IDENTITY at the end.
  generated->Form = 2;
  generated->GeneratedToken = t.T(u"GENERATED");
  generated->AlwaysToken = t.T(u"ALWAYS");
  generated->AsToken = t.T(u"AS");
  generated->IdentityToken = t.T(u"IDENTITY");
  EXPECT_EQ(generated->GetAsText(), u"GENERATED ALWAYS AS IDENTITY");
  // ALWAYS and BY DEFAULT fill the same place between GENERATED and AS. The first is cleared
  // before the other pair is set, so the node holds one choice at a time.
  generated->AlwaysToken = nullptr;
  generated->ByToken = t.T(u"BY");
  generated->DefaultToken = t.T(u"DEFAULT");
  EXPECT_EQ(generated->GetAsText(), u"GENERATED BY DEFAULT AS IDENTITY");
  EXPECT_EQ(WalkTokens(generated), u"GENERATED BY DEFAULT AS IDENTITY");

  // The casts give all entries one type. A braced list in a range loop cannot deduce its element
  // type from pointers to different classes.
  for (TLz_Node* n : {static_cast<TLz_Node*>(in), static_cast<TLz_Node*>(part),
                      static_cast<TLz_Node*>(options), static_cast<TLz_Node*>(generated)}) {
    ExpectWellFormed(n->GetAsXml());
  }
}

TEST(RawDb2CheckConstraintAttributes, BlanksByOrder) {
  RawTree t(u"NOT ENFORCED ENABLE QUERY OPTIMIZATION");
  auto* a = t.Make<TLz_Db2CheckConstraintAttributes>();
  a->NotToken = t.T(u"NOT");
  a->EnforcedToken = t.T(u"ENFORCED");
  // With the optimization words missing, the blank that would separate the two groups stays at the
  // end of the text. Code that compares or joins this text has to expect it.
  EXPECT_EQ(a->GetAsText(), u"NOT ENFORCED ");
  a->EnableToken = t.T(u"ENABLE");
  a->QueryToken = t.T(u"QUERY");
  a->OptimizationToken = t.T(u"OPTIMIZATION");
  EXPECT_EQ(a->GetAsText(), u"NOT ENFORCED ENABLE QUERY OPTIMIZATION");
  EXPECT_EQ(WalkTokens(a), u"NOT ENFORCED ENABLE QUERY OPTIMIZATION");
  a->Order = 2;
  // Order 2 swaps the two groups and also writes two blanks between the three optimization words.
  // The walk lists tokens and not blanks, so there the swap is the sole difference.
  EXPECT_EQ(a->GetAsText(), u"ENABLE  QUERY  OPTIMIZATION NOT ENFORCED");
  EXPECT_EQ(WalkTokens(a), u"ENABLE QUERY OPTIMIZATION NOT ENFORCED");
  a->Order = 3;
  // An order other than the two tested above gives an empty text and a walk without tokens,
  // although all five tokens are set.
  EXPECT_EQ(a->GetAsText(), u"");
  EXPECT_EQ(WalkLog(a), u"<TLz_Db2CheckConstraintAttributes >");
}

TEST(RawDb2ColumnAlteration, Forms) {
  // A single node carries the tokens of all the forms together. Form picks which of them are
  // written, and the table below runs the same filled node through every number.
  RawTree t(u"c SET DATA TYPE VARCHAR ( 20 ) EXPRESSION AS x INLINE LENGTH DROP DEFAULT");
  auto* a = t.Make<TLz_Db2ColumnAlteration>();
  a->t1 = t.T(u"c");
  a->t2 = t.T(u"SET");
  a->t3 = t.T(u"DATA");
  a->t4 = t.T(u"TYPE");
  a->t5 = t.T(u"VARCHAR");
  a->t6 = t.T(u"(");
  a->t16 = t.T(u"20");
  a->t7 = t.T(u")");
  a->t12 = t.T(u"EXPRESSION");
  a->t13 = t.T(u"AS");
  a->t14 = t.T(u"INLINE");
  a->t15 = t.T(u"LENGTH");
  a->t17 = t.T(u"DROP");
  a->t19 = t.T(u"DEFAULT");
  // The expression spans two lines on purpose: the plain text must keep its line break and add
  // nothing after it, and the pretty text must indent the second line.
  a->Expression = t.Fixed(u"a +\r\nb");
  a->Node = t.P({t.T(u"x")});
  const std::pair<int32_t, std::u16string> cases[] = {
      {1, u"c SET DATA TYPE VARCHAR ( 20 )"},
      {2, u"c SET x"},
      {3, u"c SET EXPRESSION AS ( a +\r\nb )"},
      {4, u"c SET INLINE LENGTH 20"},
      {5, u"c DROP DEFAULT"},
      {6, u""},
  };
  for (const auto& [form, text] : cases) {
    a->Form = form;
    EXPECT_EQ(a->GetAsText(), text) << form;
    ExpectWellFormed(a->GetAsXml());
  }
  a->Form = 3;
  const std::u16string head = u"c SET EXPRESSION AS ( ";
  // The head is 22 characters wide, so the expression's second line is moved right by 22 blanks
  // and b stands under a. The plain text of the same form left it at the left edge.
  EXPECT_EQ(a->GetPrettyText(), head + u"a +\r\n" + Blanks(head) + u"b )");
}

// ---- SQL Server parts ------------------------------------------------------------------

TEST(RawContainsTable, SingleBlanksAroundEveryPart) {
  RawTree t(u"CONTAINSTABLE (t, (a, b), 'x', 10)");
  auto* c = t.Make<TLz_MsSQLContainFreeTableRef>();
  c->FunctionToken = t.T(u"CONTAINSTABLE");
  c->LeftParen = t.T(u"(");
  c->TableName = t.Make<TLz_Attr>();
  // The table name is an attribute node whose name token is relname, and not a bare token like the
  // other single-word parts here.
  c->TableName->relname = t.T(u"t");
  c->Comma1 = t.T(u",");
  // The column list is one phrase with its own parentheses and comma. Its opening parenthesis is
  // number 1 because number 0 opens the argument list, and its comma is number 1 because number 0
  // follows the table name.
  c->ColumnPart = t.P({t.T(u"(", 1), t.T(u"a"), t.T(u",", 1), t.T(u"b"), t.T(u")")});
  c->Comma2 = t.T(u",", 2);
  c->SearchCondition = t.P({t.T(u"'x'")});
  // The row limit has its own comma field, separate from the one before the search condition. The
  // language part is left unset, and the walk goes straight from the condition to this comma.
  c->Comma4 = t.T(u",", 3);
  c->TopNToken = t.T(u"10");
  c->RightParen = t.T(u")", 1);
  EXPECT_EQ(WalkTokens(c), u"CONTAINSTABLE ( t , ( a , b ) , 'x' , 10 )");
  ExpectWellFormed(c->GetAsXml());
}

TEST(RawPivot, ClauseOnItsOwnLineAndPivotTypeAsWritten) {
  RawTree t(u"pivot (sum(x) FOR c IN ([a], [b])) p");
  auto* clause = t.Make<TLz_MssqlPivotClause>();
  clause->BodyLeftParen = t.T(u"(");
  clause->AggregateFunction = t.Fixed(u"sum(x)");
  clause->ForToken = t.T(u"FOR");
  clause->PivotColumn = t.P({t.T(u"c")});
  clause->InToken = t.T(u"IN");
  // The source has three opening parentheses: the body's, the one inside sum(x), and the list's.
  // Number 1 belongs to the aggregate, which is given as fixed text, so the list takes number 2.
  clause->ListLeftParen = t.T(u"(", 2);
  clause->InList = t.List({t.T(u"[a]"), t.T(u"[b]")}, {t.T(u",")});
  clause->ListRightParen = t.T(u")", 1);
  clause->BodyRightParen = t.T(u")", 2);
  auto* table = t.Make<TLz_MssqlPivotTable>();
  table->PivotToken = t.T(u"pivot");
  table->PivotClause = clause;
  table->AliasClause = t.P({t.T(u"p")});
  EXPECT_EQ(clause->GetAsText(), u"( sum(x)\r\nFOR c IN ( [a],[b] ) )");
  // The plain text has a blank after the body's parenthesis and FOR at the left edge. The pretty
  // text drops that blank and indents FOR by one, so it stands under the aggregate.
  EXPECT_EQ(clause->GetPrettyText(), u"(sum(x)\r\n FOR c IN ( [a],[b] ) )");
  EXPECT_EQ(table->GetAsText(), u"pivot\r\n( sum(x)\r\nFOR c IN ( [a],[b] ) ) p");
  const std::u16string xml = table->GetAsXml();
  // Searching backwards from position 0 can match nowhere but at the start, which makes this a
  // prefix test. The attribute repeats the token in its source case, here lower case.
  EXPECT_EQ(xml.rfind(u"<pivottable pivottype=\"pivot\">\r\n<pivotclause>", 0), 0u);
  ExpectWellFormed(xml);
  // The aggregate is absent from the walk because a Fixed node has no tokens; the FOR token
  // follows the opening parenthesis directly.
  EXPECT_EQ(WalkTokens(table), u"pivot ( FOR c IN ( [a] , [b] ) ) p");
}

TEST(RawCreateIndexOption, PartsOnTheirOwnLines) {
  RawTree t(u"INCLUDE (a) WITH (FILLFACTOR = 80, PAD_INDEX = ON) ON fg");
  auto* include = t.Make<TLz_CreateIndexOption_Include>();
  include->IncludeToken = t.T(u"INCLUDE");
  include->LeftParen = t.T(u"(");
  include->RightParen = t.T(u")");
  include->ColumnList = t.List({t.P({t.T(u"a")})});
  auto* with = t.Make<TLz_CreateIndexOption_With>();
  with->WithToken = t.T(u"WITH");
  with->LeftParen = t.T(u"(", 1);
  with->RightParen = t.T(u")", 1);
  with->OptionList = t.List({t.Slots(t.T(u"FILLFACTOR"), t.T(u"="), t.T(u"80")),
                             t.Slots(t.T(u"PAD_INDEX"), t.T(u"=", 1), t.T(u"ON"))},
                            {t.T(u",")});
  auto* on = t.Make<TLz_CreateIndexOption_On>();
  // The first ON in the source is the value of PAD_INDEX, so the keyword that starts the filegroup
  // part is occurrence 1.
  on->OnToken = t.T(u"ON", 1);
  on->FilegroupName = t.T(u"fg");

  EXPECT_EQ(include->GetAsText(), u"INCLUDE (a)");
  EXPECT_EQ(with->GetAsText(), u"WITH (FILLFACTOR=80,\r\nPAD_INDEX=ON )");
  // The pretty text puts blanks around the equals signs and indents the second option by six, the
  // width of "WITH (". The plain text has no blanks there, starts that option at the left edge and
  // keeps a blank before the last parenthesis.
  EXPECT_EQ(with->GetPrettyText(), u"WITH (FILLFACTOR = 80,\r\n      PAD_INDEX = ON)");
  EXPECT_EQ(on->GetAsText(), u"ON fg");
  EXPECT_EQ(WalkTokens(with), u"WITH ( FILLFACTOR = 80 , PAD_INDEX = ON )");

  auto* tail = t.Make<TLz_CreateIndexOption>();
  tail->WithPart = with;
  EXPECT_EQ(tail->GetAsText(), with->GetAsText());  // no leading line break
  tail->IncludePart = include;
  tail->OnPart = on;
  // The parts come out as INCLUDE, WITH, ON whatever the order in which the fields were set; WITH
  // was set first here. A line break stands between two parts and not before the first.
  EXPECT_EQ(tail->GetAsText(), u"INCLUDE (a)\r\nWITH (FILLFACTOR=80,\r\nPAD_INDEX=ON )\r\nON fg");
  EXPECT_EQ(WalkTokens(tail), u"INCLUDE ( a ) WITH ( FILLFACTOR = 80 , PAD_INDEX = ON ) ON fg");
  for (TLz_Node* n : {static_cast<TLz_Node*>(include), static_cast<TLz_Node*>(with),
                      static_cast<TLz_Node*>(on), static_cast<TLz_Node*>(tail)}) {
    ExpectWellFormed(n->GetAsXml());
  }
}

TEST(RawCreateIndexOption, OnPartitionScheme) {
  RawTree t(u"ON ps (a, b)");
  auto* on = t.Make<TLz_CreateIndexOption_On>();
  on->OnToken = t.T(u"ON");
  // SchemeName with a column list is the other target ON can have, in place of FilegroupName. The
  // parentheses follow the name without a blank.
  on->SchemeName = t.T(u"ps");
  on->LeftParen = t.T(u"(");
  on->RightParen = t.T(u")");
  on->ColumnList = t.List({t.P({t.T(u"a")}), t.P({t.T(u"b")})}, {t.T(u",")});
  EXPECT_EQ(on->GetAsText(), u"ON ps(a,b)");
  EXPECT_EQ(WalkTokens(on), u"ON ps ( a , b )");
  ExpectWellFormed(on->GetAsXml());
}

TEST(RawViewAttributeAndFileGroup, Texts) {
  RawTree t(u"WITH ENCRYPTION, SCHEMABINDING ON ps (c) TEXTIMAGE_ON fg");
  auto* attr = t.Make<TLz_CreateViewAttribute>();
  attr->WithToken = t.T(u"WITH");
  attr->AttributeList = t.List({t.T(u"ENCRYPTION"), t.T(u"SCHEMABINDING")}, {t.T(u",")});
  EXPECT_EQ(attr->GetAsText(), u"WITH ENCRYPTION,SCHEMABINDING");
  EXPECT_EQ(WalkTokens(attr), u"WITH ENCRYPTION , SCHEMABINDING");
  ExpectWellFormed(attr->GetAsXml());

  // The node is filled for several forms at once. Form 2 reads the filegroup token, form 3 the
  // scheme and column nodes with the parentheses, form 4 its own keyword and value.
  auto* on = t.Make<TLz_MssqlOnFileGroupClause>();
  on->OnToken = t.T(u"ON");
  on->SchemeNode = t.P({t.T(u"ps")});
  on->LeftParen = t.T(u"(");
  on->ColumnNode = t.P({t.T(u"c")});
  on->RightParen = t.T(u")");
  on->FilegroupToken = t.T(u"fg");
  on->Form4Keyword = t.T(u"TEXTIMAGE_ON");
  on->Form4Value = t.T(u"fg");
  // The numbers 0 and 5 lie on either side of the tested forms and give an empty text, so an unset
  // or unknown form writes nothing even when the tokens are there.
  const std::pair<int32_t, std::u16string> cases[] = {
      {2, u"ON fg"}, {3, u"ON ps(c)"}, {4, u"TEXTIMAGE_ON fg"}, {0, u""}, {5, u""}};
  for (const auto& [form, text] : cases) {
    on->Form = form;
    EXPECT_EQ(on->GetAsText(), text);
  }
  on->Form = 2;
  // A replacement text changes the plain text alone. The pretty text is still built from the
  // tokens, so after this call the two disagree: one says [primary], the other fg.
  on->SetAsText(u"ON [primary]");
  EXPECT_EQ(on->GetAsText(), u"ON [primary]");
  EXPECT_EQ(on->GetPrettyText(), u"ON fg");
}

TEST(RawExecParam, NamedAndPositional) {
  RawTree t(u"@p = 5 OUTPUT");
  auto* named = t.Make<TLz_MssqlExecParam>();
  named->NameToken = t.T(u"@p");
  named->EqualToken = t.T(u"=");
  named->Value = t.P({t.T(u"5")});
  named->OutputToken = t.T(u"OUTPUT");
  EXPECT_EQ(named->GetAsText(), u"@p = 5 OUTPUT");
  EXPECT_EQ(WalkTokens(named), u"@p = 5 OUTPUT");
  // A positional parameter has a value and nothing else. The missing name and equals sign must not
  // leave a leading blank.
  auto* positional = t.Make<TLz_MssqlExecParam>();
  positional->Value = t.P({t.T(u"5")});
  EXPECT_EQ(positional->GetAsText(), u"5");
}

TEST(RawExecParam, AfterLayoutHandsItsEqualsToTheLayoutParent) {
  RawTree t(u"@p = 5");
  auto* param = t.Make<TLz_MssqlExecParam>();
  param->NameToken = t.T(u"@p");
  param->EqualToken = t.T(u"=");
  param->Value = t.P({t.T(u"5")});
  auto* parent = t.Make<TLz_DummyNode>();
  // AfterLayout adds to the align list of the node set as LayoutParent, not to the parameter's
  // own. Collecting the equals signs of all parameters in one place lets them be lined up
  // together.
  param->Format().LayoutParent = parent;
  TLzFmtOpt& opt = *FmtOpt();
  // The options object is shared with other code, so both values are saved before the loop changes
  // them.
  const uint8_t listOption = opt.ExecParamListOption, align = opt.AlignExecParams;
  struct Case {
    uint8_t listOption, align;
    int32_t aligned;
  };
  // The equals sign is handed over for list option 0 with alignment on. Changing either value, as
  // the second and third cases do, leaves the parent's list empty.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 0}, Case{0, 0, 0}}) {
    opt.ExecParamListOption = c.listOption;
    opt.AlignExecParams = c.align;
    // The parent is reused, so its list is emptied first; otherwise the token from the first case
    // would be counted again in the next two.
    parent->GetAlignTokens()->Clear();
    param->AfterLayout();
    EXPECT_EQ(parent->GetAlignTokens()->Count(), c.aligned);
  }
  // Restoring the options keeps later tests in the same process independent of this one. The
  // checks above are EXPECT checks, which do not leave the function on failure, so this point is
  // still reached.
  opt.ExecParamListOption = listOption;
  opt.AlignExecParams = align;
  // A parameter without a layout parent has nowhere to hand its token, and the call must then
  // simply return.
  param->Format().LayoutParent = nullptr;
  EXPECT_NO_THROW(param->AfterLayout());
}

TEST(RawXmlQueryParam, Parts) {
  RawTree t(u"'/a' PASSING BY VALUE x RETURNING CONTENT");
  auto* q = t.Make<TLz_XmlQueryParam>();
  q->XQueryString = t.T(u"'/a'");
  q->ReturningToken = t.T(u"RETURNING");
  q->ContentToken = t.T(u"CONTENT");
  // With no PASSING part the string is followed directly by RETURNING CONTENT. The part is filled
  // in below and then takes its place between the two.
  EXPECT_EQ(q->GetAsText(), u"'/a' RETURNING CONTENT");
  q->PassingToken = t.T(u"PASSING");
  q->ByToken = t.T(u"BY");
  q->ValueToken = t.T(u"VALUE");
  q->PassedExpr = t.P({t.T(u"x")});
  EXPECT_EQ(q->GetAsText(), u"'/a' PASSING BY VALUE x RETURNING CONTENT");
  EXPECT_EQ(WalkTokens(q), u"'/a' PASSING BY VALUE x RETURNING CONTENT");
}

// ---- nodes that own parts --------------------------------------------------------------

TEST(RawOwnedParts, MadeWithTheNodeAndFreedWithIt) {
  RawTree t(u"");
  auto* merge = t.Make<TLz_MergeStmt>();
  // A new merge node already has its matched and not-matched parts, each pointing back to it as
  // owner, and starts with the matched part first.
  EXPECT_TRUE(merge->MatchedFirst);
  EXPECT_EQ(merge->WhenMatched->Owner(), merge);
  EXPECT_EQ(merge->WhenNotMatched->Owner(), merge);
  auto* tvc = t.Make<TLz_TableValueConstructor>();
  EXPECT_EQ(tvc->FieldLists->Owner(), tvc);
  tvc->FieldLists->Add(new TLz_List(nullptr));  // freed by the constructor node
}

TEST(RawOwnedParts, NodesMadeInBulkFreeWhatTheyOwn) {
  TLzNodeArena arena;
  arena.Make<TLz_MergeStmt>(nullptr);
  arena.Make<TLz_MySQLCreateTableOption>(nullptr);
  arena.Make<TLz_TableValueConstructor>(nullptr)->FieldLists->Add(new TLz_List(nullptr));
  // Calling Parts() makes the constant's extra record, so this node too has something of its own
  // to free when the arena is cleared.
  arena.Make<TLz_Const>(nullptr)->Parts().IntPart1 = 1;
  // The count covers the four nodes made through the arena. The two parts inside the merge node
  // and the list added with new are not counted.
  EXPECT_EQ(arena.Count(), 4);
  arena.Clear();  // the leak checker sees what a node failed to free
  EXPECT_EQ(arena.Count(), 0);
}

// ---- every node's XML --------------------------------------------------------------------

TEST(RawNodesXml, EveryClassIsWellFormedEvenWithMarkupInItsTokens) {
  // Tokens whose texts need escaping, in every slot a class writes.
  RawTree t(u"'<a&b>' x /* ]]> */ [c&d]");
  // The sample tokens hold what XML cannot take as it is: angle brackets, an ampersand, and the
  // sequence that would end a CDATA section too early. The identifier x is the harmless one.
  TSourceToken* str = t.T(u"'<a&b>'");
  TSourceToken* id = t.T(u"x");
  TSourceToken* comment = t.T(u"/* ]]> */");
  TSourceToken* bracket = t.T(u"[c&d]");
  // Every call builds a new phrase over the same tokens. Nodes thus do not share child phrases,
  // while the tokens are free to appear in many places.
  auto phrase = [&] { return t.P({str, comment, bracket}); };
  auto slots = [&] { return t.Slots(str, comment, bracket, phrase()); };
  std::vector<TLz_Node*> nodes;

  auto* limit = t.Make<TLz_SelectLimitClause>();
  limit->RowCountToken = str;
  limit->OffsetToken = bracket;
  limit->CommaToken = comment;
  nodes.push_back(limit);
  auto* option = t.Make<TLz_MssqlOptionClause>();
  option->OptionToken = str;
  option->HintList = t.List({slots(), slots()}, {comment});
  nodes.push_back(option);
  auto* values = t.Make<TLz_ValueClause>();
  values->ValuesToken = str;
  values->IntoToken = id;
  values->RowList = t.List({phrase(), phrase()});
  values->IntoList = t.List({bracket});
  nodes.push_back(values);
  auto* pivotClause = t.Make<TLz_MssqlPivotClause>();
  pivotClause->AggregateFunction = phrase();
  pivotClause->PivotColumn = phrase();
  pivotClause->ForToken = str;
  pivotClause->InList = t.List({str, bracket});
  nodes.push_back(pivotClause);
  auto* pivotTable = t.Make<TLz_MssqlPivotTable>();
  pivotTable->PivotToken = str;  // the attribute value needs escaping too
  // The clause is already in the list on its own and is used again inside the table, so its XML is
  // checked both as the outermost element and nested in another.
  pivotTable->PivotClause = pivotClause;
  pivotTable->AliasClause = phrase();
  nodes.push_back(pivotTable);
  auto* with = t.Make<TLz_CreateIndexOption_With>();
  with->WithToken = str;
  with->OptionList = t.List({slots(), slots()}, {comment});
  with->RightParen = bracket;
  nodes.push_back(with);
  auto* onPart = t.Make<TLz_CreateIndexOption_On>();
  onPart->OnToken = str;
  onPart->SchemeName = bracket;
  onPart->ColumnList = t.List({phrase()});
  nodes.push_back(onPart);
  auto* include = t.Make<TLz_CreateIndexOption_Include>();
  include->IncludeToken = str;
  include->ColumnList = t.List({phrase()});
  nodes.push_back(include);
  auto* tail = t.Make<TLz_CreateIndexOption>();
  tail->IncludePart = include;
  tail->WithPart = with;
  tail->OnPart = onPart;
  nodes.push_back(tail);
  auto* viewAttr = t.Make<TLz_CreateViewAttribute>();
  viewAttr->WithToken = str;
  viewAttr->AttributeList = t.List({bracket, comment});
  nodes.push_back(viewAttr);
  auto* organize = t.Make<TLz_Db2OrganizeBy>();
  organize->OrganizeToken = str;
  // The key is left entirely empty, which checks that an item without tokens still gives balanced
  // XML inside its list.
  organize->KeyList = t.List({t.Make<TLz_Db2SequenceKeySpec>()});
  nodes.push_back(organize);
  auto* options = t.Make<TLz_Db2CreateTableOptions>();
  options->OptionsToken = str;
  options->OptionList = t.List({slots()});
  nodes.push_back(options);
  auto* sample = t.Make<TLz_TableSample>();
  sample->SampleKeyword = str;
  sample->SizeToken = bracket;
  nodes.push_back(sample);
  auto* include2 = t.Make<TLz_IncludeColumns>();
  include2->IncludeToken = str;
  include2->ColumnList = t.List({slots()});
  nodes.push_back(include2);
  auto* exec = t.Make<TLz_MssqlExecParam>();
  exec->NameToken = str;
  exec->Value = phrase();
  nodes.push_back(exec);
  auto* contains = t.Make<TLz_MsSQLContainFreeTableRef>();
  contains->FunctionToken = str;
  contains->LanguagePart = slots();
  nodes.push_back(contains);
  auto* concat = t.Make<TLz_MySQLGroupConcat>();
  concat->DistinctToken = str;
  concat->ExprList = t.List({phrase()});
  concat->OrderByList = t.List({phrase()});
  concat->SeparatorString = bracket;
  nodes.push_back(concat);
  auto* tableOption = t.Make<TLz_MySQLCreateTableOption>();
  tableOption->NamePart()->SetSlot(1, str);
  tableOption->ValuePart()->SetSlot(1, bracket);
  nodes.push_back(tableOption);

  // Classes whose XML comes from the walk alone.
  for (TLz_Node* n : std::initializer_list<TLz_Node*>{
           t.Make<TLz_MergeStmt>(), t.Make<TLz_CreateDatabaseStmt>(),
           t.Make<TLz_Common_table_expression>(), t.Make<TLz_DataChangeTableRef>(),
           t.Make<TLz_Db2InTablespace>(), t.Make<TLz_Db2CreateTablePartition>(),
           t.Make<TLz_Db2GeneratedColumnSpec>(), t.Make<TLz_Db2MaterializedQueryTableOptions>(),
           t.Make<TLz_Db2CheckConstraintAttributes>(), t.Make<TLz_Db2ColumnAlteration>(),
           t.Make<TLz_MssqlOnFileGroupClause>(), t.Make<TLz_RowValueExpressionListNode>(),
           t.Make<TLz_TableValueConstructor>(), t.Make<TLz_XmlQueryParam>()}) {
    nodes.push_back(n);
  }
  for (TLz_Node* n : nodes) {
    // The class name is attached to failures raised inside the helper, which would otherwise not
    // tell which of the many nodes gave the XML.
    SCOPED_TRACE(std::string(n->ClassName()));
    ExpectWellFormed(n->GetAsXml());
  }
}

// ---- the XML reader itself ----------------------------------------------------------------

TEST(XmlChecker, RejectsMalformedXml) {
  // The reader has to be strict, or the well-formedness checks elsewhere would prove little. The
  // strings cover unbalanced tags, a bare angle bracket, an undeclared entity, attributes
  // unquoted, repeated or holding an angle bracket, a stray or missing CDATA end, a name starting
  // with a digit and a bad character reference.
  const char16_t* bad[] = {
      u"<a>",
      u"</a>",
      u"<a></b>",
      u"<a>x < y</a>",
      u"<a>&nbsp;</a>",
      u"<a b=c></a>",
      u"<a b=\"1\" b=\"2\"/>",
      u"<a>]]></a>",
      u"<![CDATA[x",
      u"<1a/>",
      u"<a b=\"<\"/>",
      u"<a>&#xZZ;</a>",
  };
  for (const char16_t* x : bad) EXPECT_NE(XmlChecker::FragmentError(x), "") << Narrow(x);
  // Valid input must pass just as surely. An empty string and text around an element are fine for
  // a fragment, though not for a document.
  const char16_t* good[] = {
      u"",
      u"<a/>",
      u"<a b=\"1\" c='2'>t &amp; &#60; &#x3c;<![CDATA[<x>]]><!-- c --><d/></a>",
      u"text <a>\r\n</a> more",
  };
  for (const char16_t* x : good) EXPECT_EQ(XmlChecker::FragmentError(x), "") << Narrow(x);
  // A document needs exactly one root: two elements fail and bare text fails, while white space
  // before and after the root is accepted.
  EXPECT_NE(XmlChecker::DocumentError(u"<a/><b/>"), "");
  EXPECT_NE(XmlChecker::DocumentError(u"text"), "");
  EXPECT_EQ(XmlChecker::DocumentError(u" <a/>\r\n"), "");
}

}  // namespace rawclauses_test
}  // namespace lz::test
