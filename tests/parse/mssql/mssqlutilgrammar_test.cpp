// The SQL Server grammar's security, transaction and utility statements
// over the tokens the component makes of a text: the trees the rules
// build, the statements kept as their tokens and where they end, and the
// readings the conflicts settle.
#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "mssqltokencodes.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawnodes.h"
#include "parse/mssql/lzparsermssqlsql.h"
#include "parse/mssql/mssqlblocknodes.h"
#include "parse/mssql/mssqlbulkstmts.h"
#include "parse/mssql/mssqlelement.h"
#include "parse/mssql/mssqlstmtnodes.h"
#include "parse/mssql/mssqlutilnodes.h"
#include "statementstructure/lzexprnodes.h"
#include "support/parsefixture.h"
#include "support/nodetext.h"

namespace lz {
namespace mssqlutilgrammar_test {

using test::Utf8;
// A missing item comes out as "-": BEGIN TRAN with no name gives "begin TRAN -" in the cases
// below. It is also the writer Items uses when the caller names no other.
std::string Text(TLzVisitedAbs* item) { return test::ItemText(item); }
// A list's items, "|" between them, a "," before an item that carries its
// comma.
std::string Items(TLz_List* list, std::string (*item)(TLzVisitedAbs*) = Text) {
  // A list the parser never made gives "-", while one that exists but is empty gives "", so the
  // two can be told apart in an expected text.
  if (list == nullptr) return "-";
  std::string out;
  for (int32_t i = 0; i < list->Count(); ++i) {
    if (i > 0) out += "|";
    TLzVisitedAbs* it = list->GetItem(i);
    // The "|" comes from the position and the "," from the separator the item itself carries. Two
    // names joined by a comma give "a|,b"; had the second lost its comma, the result would be
    // "a|b" and the comparison would fail.
    if (ItemSeparator(it) != nullptr) out += ",";
    out += item(it);
  }
  return out;
}
// Writes the words a dummy node holds in its first three slots, as in "WITH GRANT OPTION". Slot 1
// is written even when empty, slots 2 and 3 only when filled, so a one-word permission leaves no
// trailing blanks. An item that is no dummy node gives "?".
std::string Slots(TLzVisitedAbs* item) {
  auto* d = dynamic_cast<TLz_DummyNode*>(AsNode(item));
  if (d == nullptr) return "?";
  std::string out = Text(d->Slot(1));
  if (d->Slot(2) != nullptr) out += " " + Text(d->Slot(2));
  if (d->Slot(3) != nullptr) out += " " + Text(d->Slot(3));
  return out;
}
// Joins the node's own tokens with single blanks, whatever the source had between them: "dbo.f, g"
// comes out as "dbo . f , g". Expected texts have to be spaced that way.
std::string Keywords(TLz_Node* node) { return test::KeywordText(node, " ", true); }
// Gives Keywords the signature Items asks of an item writer; the DROP INDEX options are written
// through it.
std::string KeywordItem(TLzVisitedAbs* item) { return Keywords(AsNode(item)); }
std::string IndexItem(TLzVisitedAbs* item) {
  auto* i = dynamic_cast<_TMssqlDropIndexItem*>(AsNode(item));
  if (i == nullptr) return "?";
  // In the older form, "t1.ix1", the whole dotted name sits in IndexName and TableName is null.
  // Only the form "i ON t" fills the table, and then the ON is written as the script spells it.
  std::string out = Text(i->IndexName);
  if (i->TableName != nullptr) out += " " + Text(i->OnToken) + " " + Text(i->TableName);
  return out;
}

// A compact picture of the statement node a parse made.
std::string Shape(TLz_Node* node) {
  // The parser's root and the items of a block are wrappers, so the statement inside is what gets
  // drawn. A null node, or a wrapper around nothing, ends as "-" on the next line, which lets a
  // failed parse show up as a mismatch instead of a crash.
  if (auto* w = dynamic_cast<_TMssqlStmt*>(node)) node = w->StmtNode;
  if (node == nullptr) return "-";
  if (auto* g = dynamic_cast<_TMssqlGrant*>(node)) {
    // The form number is 1 for statement permissions and 2 for permissions on an object. ALL fills
    // neither list, so "GRANT ALL TO u" is "grant1 all to u" and only the ON part turns the same
    // words into form 2.
    std::string out = "grant" + std::to_string(g->GrantForm);
    if (g->AllToken != nullptr) out += " all";
    if (g->PrivilegesToken != nullptr) out += " privileges";
    if (g->StatementPermissions != nullptr) out += " [" + Items(g->StatementPermissions, Slots) + "]";
    if (g->ObjectPermissions != nullptr) out += " [" + Items(g->ObjectPermissions, Slots) + "]";
    // The number after "on" says where the columns stood: 0 for none, 1 after the permission as in
    // "UPDATE (a, b) ON t", 2 after the object as in "ON t (a)". Both places end up in the same
    // list of the ON node, so only this number tells them apart.
    if (TLz_DummyNode* on = g->OnClause) {
      out += " on" + std::to_string(on->IntValue1) + "(" + Text(on->Node1);
      if (on->List1() != nullptr) out += " cols " + Items(on->List1());
      out += ")";
    }
    out += " to " + Items(g->Grantees);
    if (g->WithGrantOption != nullptr) out += " {" + Slots(g->WithGrantOption) + "}";
    if (g->AsClause != nullptr) out += " {" + Slots(g->AsClause) + "}";
    return out;
  }
  if (auto* b = dynamic_cast<_TMssqlBeginTran*>(node)) {
    std::string out = "begin";
    if (b->DistributedToken != nullptr) out += " distributed";
    out += " " + Text(b->TranToken) + " " + Text(b->TransactionNameToken);
    // A mark is drawn from its WITH, not from its description, which may be left out: "WITH MARK"
    // alone gives "mark -".
    if (b->WithToken != nullptr) out += " mark " + Text(b->MarkDescriptionToken);
    return out;
  }
  if (auto* r = dynamic_cast<_TMssqlRaiserror*>(node)) {
    std::string out = "raiserror" + std::to_string(r->RaiserrorForm);
    // Only the form with parentheses has an argument list and WITH options. The other forms start
    // with a variable (2) or a number (3) and share the default branch, as they fill the same
    // fields.
    switch (r->RaiserrorForm) {
      case kRaiserrorCall:
        out += " (" + Items(r->ArgumentList) + ")";
        if (r->WithToken != nullptr) out += " with " + Items(r->OptionList);
        break;
      default:
        out += " " + Text(r->FirstOperandToken);
        if (r->SecondOperandToken != nullptr) out += " " + Text(r->SecondOperandToken);
        // The comma after the first operand is a token of the statement, while later commas belong
        // to the items of the value list. "50001, 'text', @p" therefore gives "50001 ,
        // 'text'|,@p", with one comma from each source.
        if (r->CommaToken != nullptr) out += " ,";
        if (r->ValueList != nullptr) out += " " + Items(r->ValueList);
        break;
    }
    return out;
  }
  if (auto* d = dynamic_cast<_TMssqlDropTable*>(node)) return "drop table " + Items(d->TableNames);
  if (auto* d = dynamic_cast<_TMssqlDropView*>(node)) return "drop view " + Items(d->ViewNames);
  // The keyword is written as it stands in the script, so PROC and PROCEDURE give different
  // pictures.
  if (auto* d = dynamic_cast<_TMssqlDropProcedure*>(node))
    return "drop " + Text(d->ProcKeywordToken) + " " + Items(d->ProcedureNames);
  if (auto* d = dynamic_cast<_TMssqlDropIndex*>(node)) {
    std::string out = d->JoinToken != nullptr ? "drop join index " : "drop index ";
    out += Items(d->IndexItems, IndexItem);
    if (d->WithToken != nullptr) out += " with (" + Items(d->Options, KeywordItem) + ")";
    return out;
  }
  if (auto* t = dynamic_cast<_TMssqlTruncateTable*>(node)) return "truncate " + Text(t->TableName);
  if (auto* d = dynamic_cast<_TMssqlDummyStmt*>(node)) {
    // The kind is written as its number, so the expected texts depend on the values of the node
    // kinds; renumbering those means changing the texts too.
    std::string out = "k" + std::to_string(d->NodeKind);
    if (d->FormCode != 0) out += " form" + std::to_string(d->FormCode);
    // The transaction's name is held apart from the statement's words. "COMMIT TRAN t1" gives
    // "k134 form3 t1 <COMMIT TRAN>", with the name in front of the brackets and not inside them.
    if (d->TransactionNameToken != nullptr) out += " " + Text(d->TransactionNameToken);
    const std::string words = Keywords(d);
    return words.empty() ? out : out + " <" + words + ">";
  }
  // The type is a single token, so "DROP APPLICATION ROLE r" shows APPLICATION as its type, and
  // ROLE appears only among the words.
  if (auto* d = dynamic_cast<_TMssqlDropDbObject*>(node))
    return "drop object " + Text(d->ObjectTypeToken) + " <" + Keywords(d) + ">";
  if (auto* u = dynamic_cast<_TMssqlUpdatestatistics*>(node)) return "statistics <" + Keywords(u) + ">";
  if (auto* s = dynamic_cast<_TMssqlStmtStub*>(node)) return "stub" + std::to_string(s->NodeKind) + " <" + Keywords(s) + ">";
  if (dynamic_cast<_TMssqlErrorStmt*>(node) != nullptr) return "error";
  if (dynamic_cast<_TMssqlExecute*>(node) != nullptr) return "call";
  // A node this function has no picture for gives "?", which matches no expected shape and so
  // fails the case.
  return "?";
}

class TUtil : public test::TParseFixture<TLzParserMssqlSql> {
 public:
  // Leaves the parser ready to run over the text's tokens. A test that needs its own
  // StatementTypeOf sets it between this and Run.
  explicit TUtil(std::u16string_view text) : TParseFixture(text, DbVMssql) {
    UseDefaultHook();
    UseScriptTokens(text);
  }
};

class MssqlUtilGrammarTest : public ::testing::Test {
 protected:
  // The format options are shared by the whole process. Resetting them before and after each test
  // keeps a changed option from reaching the next one.
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

TEST_F(MssqlUtilGrammarTest, TreesOfTheStatements) {
  struct TCase {
    const char16_t* text;
    const char* shape;
  };
  const TCase cases[] = {
      // GRANT: the statement permissions, the object permissions and the
      // three places of an ON part's columns.
      {u"GRANT SELECT, INSERT ON t TO u WITH GRANT OPTION",
       "grant2 [SELECT|,INSERT] on0(t) to u {WITH GRANT OPTION}"},
      {u"GRANT CREATE TABLE, CREATE VIEW TO u", "grant1 [CREATE TABLE|,CREATE VIEW] to u"},
      {u"GRANT BACKUP DATABASE, BACKUP LOG TO a, b", "grant1 [BACKUP DATABASE|,BACKUP LOG] to a|,b"},
      {u"GRANT ALL TO u", "grant1 all to u"},
      {u"GRANT ALL ON t TO u", "grant2 all on0(t) to u"},
      {u"GRANT ALL PRIVILEGES ON dbo.t TO u AS dbo", "grant2 all privileges on0(dbo.t) to u {AS dbo}"},
      {u"GRANT UPDATE (a, b) ON t TO u", "grant2 [UPDATE] on1(t cols a|,b) to u"},
      {u"GRANT REFERENCES ON t (a) TO u WITH GRANT OPTION AS r",
       "grant2 [REFERENCES] on2(t cols a) to u {WITH GRANT OPTION} {AS r}"},
      {u"GRANT EXEC, EXECUTE, ALTER, CONTROL, DELETE ON p TO u",
       "grant2 [EXEC|,EXECUTE|,ALTER|,CONTROL|,DELETE] on0(p) to u"},
      // Transactions.
      {u"BEGIN TRAN", "begin TRAN -"},
      {u"BEGIN DISTRIBUTED TRANSACTION t1", "begin distributed TRANSACTION t1"},
      {u"BEGIN TRAN @t WITH MARK 'load'", "begin TRAN @t mark 'load'"},
      {u"BEGIN TRAN WITH MARK", "begin TRAN - mark -"},
      {u"COMMIT", "k134 form1 <COMMIT>"},
      {u"COMMIT WORK", "k134 form2 <COMMIT WORK>"},
      {u"COMMIT TRAN t1", "k134 form3 t1 <COMMIT TRAN>"},
      {u"ROLLBACK TRANSACTION @t", "k135 form4 @t <ROLLBACK TRANSACTION>"},
      {u"ROLLBACK", "k135 form1 <ROLLBACK>"},
      {u"SAVE TRAN s", "k136 form3 s <SAVE TRAN>"},
      {u"SAVE x", "k136 form5 x <SAVE>"},
      // RAISERROR in its forms, with and without the comma.
      {u"RAISERROR ('m', 16, 1) WITH NOWAIT, LOG", "raiserror1 ('m'|,16|,1) with NOWAIT|,LOG"},
      {u"RAISERROR 50001 'text'", "raiserror3 50001 'text'"},
      {u"RAISERROR 50001, 'text', @p", "raiserror3 50001 , 'text'|,@p"},
      {u"RAISERROR @msg @sev", "raiserror2 @msg @sev"},
      {u"RAISERROR 50002", "raiserror3 50002"},
      // A value after the number may start with "(".
      {u"RAISERROR 50001 ('a' + 'b')", "raiserror3 50001 ('a' + 'b')"},
      // The DROP statements read in detail.
      {u"DROP TABLE t1, dbo.t2", "drop table t1|,dbo.t2"},
      {u"DROP VIEW v", "drop view v"},
      {u"DROP PROCEDURE p1, p2", "drop PROCEDURE p1|,p2"},
      {u"DROP PROC dbo.p", "drop PROC dbo.p"},
      {u"DROP INDEX t1.ix1, t2.ix2", "drop index t1.ix1|,t2.ix2"},
      {u"DROP INDEX i ON t WITH (ONLINE = ON)", "drop index i ON t with (ONLINE = ON)"},
      {u"DROP INDEX i ON t WITH (MAXDOP = 2, MOVE TO fg (c), FILESTREAM_ON DEFAULT)",
       "drop index i ON t with (MAXDOP = 2|,MOVE TO fg ( c )|,FILESTREAM_ON DEFAULT)"},
      {u"DROP JOIN INDEX ji", "drop join index ji"},
      {u"TRUNCATE TABLE dbo.t", "truncate dbo.t"},
      // Held as their tokens: the first words, then the rest.
      {u"DBCC CHECKDB (x) WITH NO_INFOMSGS;", "k148 <DBCC CHECKDB ( x ) WITH NO_INFOMSGS>"},
      {u"RESTORE DATABASE d FROM DISK = 'f'", "k149 <RESTORE DATABASE d FROM DISK = 'f'>"},
      {u"WAITFOR DELAY '00:01'", "k150 <WAITFOR DELAY '00:01'>"},
      {u"BACKUP LOG d TO DISK = 'f'", "k151 <BACKUP LOG d TO DISK = 'f'>"},
      {u"REVOKE SELECT ON t FROM u", "k152 <REVOKE SELECT ON t FROM u>"},
      {u"READTEXT t.c @p 0 10", "k154 <READTEXT t . c @p 0 10>"},
      {u"DROP SYNONYM s", "drop object SYNONYM <DROP SYNONYM s>"},
      {u"DROP APPLICATION ROLE r", "drop object APPLICATION <DROP APPLICATION ROLE r>"},
      {u"DROP FUNCTION dbo.f, g", "drop object FUNCTION <DROP FUNCTION dbo . f , g>"},
      {u"DROP something odd", "k133 <DROP something odd>"},
      {u"UPDATE STATISTICS t ix", "statistics <UPDATE STATISTICS t ix>"},
      {u"ALTER LOGIN l ENABLE", "stub156 <ALTER LOGIN l ENABLE>"},
      {u"CREATE SYNONYM s FOR t", "stub156 <CREATE SYNONYM s FOR t>"},
      {u"ADD COUNTER SIGNATURE TO p BY CERTIFICATE c", "stub156 <ADD COUNTER SIGNATURE TO p BY CERTIFICATE c>"},
      {u"KILL 54", "stub156 <KILL 54>"},
      {u"CHECKPOINT", "stub156 <CHECKPOINT>"},
      {u"SETUSER 'u'", "stub156 <SETUSER 'u'>"},
      // CREATE SCHEMA holds the statements of its schema: only the ";"
      // ends it.
      {u"CREATE SCHEMA s CREATE TABLE t (a int) GRANT SELECT ON t TO u;",
       "stub156 <CREATE SCHEMA s CREATE TABLE t ( a int ) GRANT SELECT ON t TO u>"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    // A new parser for each case, so nothing carries over from the text before. The checks are
    // EXPECT, not ASSERT, so one failing text does not hide the results of those after it.
    TUtil q(c.text);
    EXPECT_EQ(q.Run(), 0);
    EXPECT_EQ(q.Reports(), "");
    EXPECT_EQ(Shape(q.parser.RootNode), c.shape);
  }
}

// A statement held as its tokens ends before the next statement's first
// word, and the ";" after it is the statement's, not one of its tokens.
// REVOKE's privileges are statement words that stay its own.
TEST_F(MssqlUtilGrammarTest, TokensStopAtTheNextStatement) {
  // The only ";" follows DBCC, so the other statements have to end where the next one begins.
  // REVOKE is the hard one: its own SELECT and INSERT must stay in it, while the INSERT after
  // "FROM u" must end it.
  TUtil q(u"BEGIN DBCC CHECKDB; DROP SYNONYM s SELECT 1 REVOKE SELECT, INSERT ON t FROM u INSERT t VALUES (1) END");
  // This lookup goes by the token code alone and answers the same for the SELECT in REVOKE's
  // privileges as for one that starts a statement. Telling the two apart is left to the parser,
  // which is what the test is after.
  q.parser.StatementTypeOf = [](TSourceToken* t) {
    switch (t->TokenCode) {
      case mssql::TK_SELECT:
        return sstSelect;
      case mssql::TK_INSERT:
        return sstInsert;
      default:
        return sstInvalid;
    }
  };
  ASSERT_EQ(q.Run(), 0);
  EXPECT_EQ(q.Reports(), "");
  auto* block = dynamic_cast<_TMssqlBlock*>(dynamic_cast<_TMssqlStmt*>(q.parser.RootNode)->StmtNode);
  ASSERT_NE(block, nullptr);
  // DBCC, DROP, SELECT, REVOKE and INSERT make five. Cutting REVOKE at one of its privileges, or
  // letting DROP run on into SELECT, would change the count. The check also has to hold before the
  // items are fetched by index below.
  ASSERT_EQ(block->Statements->Count(), 5);
  // The wrapper is kept here because the terminator is asked of it; Shape finds the statement
  // inside by itself.
  auto* dbcc = dynamic_cast<_TMssqlStmt*>(AsNode(block->Statements->GetItem(0)));
  EXPECT_EQ(Shape(dbcc), "k148 <DBCC CHECKDB>");
  EXPECT_NE(dbcc->StmtNodeTerminator(), nullptr);
  EXPECT_EQ(Shape(AsNode(block->Statements->GetItem(1))), "drop object SYNONYM <DROP SYNONYM s>");
  EXPECT_EQ(Shape(AsNode(block->Statements->GetItem(3))), "k152 <REVOKE SELECT , INSERT ON t FROM u>");
}

// WITH right after a statement that has a WITH part of its own opens that
// part; a query with common table expressions after it needs the ";".
TEST_F(MssqlUtilGrammarTest, WithAfterTheStatementIsItsOwn) {
  TUtil grant(u"BEGIN GRANT SELECT ON t TO u WITH GRANT OPTION END");
  ASSERT_EQ(grant.Run(), 0);
  // The first BEGIN opens the block and the second the transaction. BEGIN TRAN has a WITH MARK
  // part, so the ";" is what lets the WITH start a query.
  TUtil tran(u"BEGIN BEGIN TRAN x; WITH c AS (SELECT 1 a) SELECT a FROM c END");
  EXPECT_EQ(tran.Run(), 0);
  EXPECT_EQ(tran.Reports(), "");
}

// RETURNING after INSERT, UPDATE and DELETE is the statement's clause.
TEST_F(MssqlUtilGrammarTest, ReturningClauseOfTheDmlStatements) {
  struct TCase {
    const char16_t* text;
    int32_t form;
  };
  const TCase cases[] = {
      {u"INSERT INTO t VALUES (1) RETURNING a INTO @a", kIntoPlain},
      {u"UPDATE t SET a = 1 WHERE b = 2 RETURNING a, b BULK COLLECT INTO @a, @b", kIntoBulkCollect},
      {u"DELETE FROM t WHERE b = 2 RETURNING a INTO @a", kIntoPlain},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    TUtil q(c.text);
    ASSERT_EQ(q.Run(), 0);
    TLz_Node* statement = dynamic_cast<_TMssqlStmt*>(q.parser.RootNode)->StmtNode;
    // Each statement class has its own ReturningClause field, so the three casts are tried in
    // turn. If none fits, or the field is empty, the clause stays null, the cast below gives null
    // as well, and the ASSERT stops the case before the form is read.
    TLz_Node* clause = nullptr;
    if (auto* i = dynamic_cast<TLz_InsertStmt*>(statement)) clause = i->ReturningClause;
    if (auto* u = dynamic_cast<TLz_UpdateStmt*>(statement)) clause = u->ReturningClause;
    if (auto* d = dynamic_cast<TLz_DeleteStmt*>(statement)) clause = d->ReturningClause;
    auto* r = dynamic_cast<TLzReturningClause*>(clause);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->IntoForm, c.form);
    // The plain and the BULK COLLECT forms both name variables after INTO, so a target list is
    // expected in each case.
    EXPECT_NE(r->TargetList, nullptr);
  }
}

}  // namespace mssqlutilgrammar_test
}  // namespace lz
