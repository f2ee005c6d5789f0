// The MySQL simple body statements over scripts the component parses:
// DECLARE in its four forms, the statements kept as their tokens (SET,
// CALL, SHOW, ALTER and DROP of a routine), RETURN, OPEN, CLOSE, ITERATE,
// LEAVE and FETCH; their classes, rebuilt and printed texts, walks, and
// what a declaration does when its nested statement is missing or fails.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/mysqlstmtprinters.h"
#include "format/printerfixture.h"
#include "parse/mysql/lzparsermysqlsql.h"
#include "parse/mysql/mysqlprocstmts.h"
#include "parse/mysql/mysqlroutines.h"
#include "platform/widestr.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/parsefixture.h"

namespace lz {
namespace mysqlprocstmts_test {

// CR LF as "\n", so that the expected texts read as lines.
std::string Lines(WideStringView Text) {
  std::string out;
  for (char c : WideToUtf8(WideString(Text))) {
    if (c != '\r') out += c;
  }
  return out;
}

class Script {
 public:
  explicit Script(std::u16string_view text) : c(DbVMysql) {
    FmtOpt()->SetDefaults();
    c.SqlText.SetText(text);
    result = c.Parse();
  }
  ~Script() { FmtOpt()->SetDefaults(); }
  int32_t Count() { return c.GetSqlStatements()->GetCount(); }
  TCustomSqlStatement* At(int32_t i) { return c.GetSqlStatements()->GetStatement(i); }
  TMySQLRoutineStmt* Routine(int32_t i = 0) { return dynamic_cast<TMySQLRoutineStmt*>(At(i)); }
  // Statement i of the first routine's body; nil when there is none.
  TCustomSqlStatement* Body(int32_t i) {
    TMySQLRoutineStmt* r = Routine();
    if (r == nullptr || r->BodyStatements == nullptr || i >= r->BodyStatements->GetCount())
      return nullptr;
    return r->BodyStatements->GetStatement(i);
  }

  TZelkorSqlParser c;
  int32_t result = 0;
};

std::string Text(TCustomSqlStatement* s) { return Lines(s->GetText()); }
// The printed text with a printer on every node, lower case: the printers
// write the words in the case the options ask.
std::string Pretty(TCustomSqlStatement* s) {
  test::AttachPrinters(s);
  std::string text = Lines(s->GetPrettyText());
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

// The text a walk meets, token by token.
class TTokenText : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* Obj) override {
    if (auto* t = dynamic_cast<TSourceToken*>(Obj)) Out += WideToUtf8(WideString(t->GetTokenText().View()));
  }
  std::string Out;
};
std::string Walked(TCustomSqlStatement* s) {
  TTokenText v;
  s->Iterate(&v);
  return Lines(Utf8ToWide(v.Out));
}

std::string NoBlanks(std::string Text) {
  std::erase_if(Text, [](char c) { return c == ' ' || c == '\n'; });
  return Text;
}

struct Row {
  const char* body;    // one statement of a procedure body, with its ";"
  const char* cls;     // its statement class
  TSqlStatementType type;
  const char* text;    // rebuilt
  const char* pretty;  // printed; nullptr: as rebuilt
};

TEST(MySQLBodyStatements, ClassesAndTexts) {
  const Row rows[] = {
      {"declare a, b int default 0;", "TMySQLDeclare", sstMySQLDeclare,
       "declare a,b int default 0;", nullptr},
      {"declare x int;", "TMySQLDeclare", sstMySQLDeclare, "declare x int;", nullptr},
      {"declare dup condition for sqlstate value '23000';", "TMySQLDeclare", sstMySQLDeclare,
       "declare dup condition for sqlstate value '23000';", nullptr},
      // The query's later lines under its first word.
      {"declare c cursor for select a from t;", "TMySQLDeclare", sstMySQLDeclare,
       "declare c cursor for Select a\n                     From t;",
       "declare c cursor for select a\n                     from   t;"},
      // Three lines: the type and HANDLER, FOR and the values, the statement.
      {"declare continue handler for sqlstate '02000', not found set done = 1;",
       "TMySQLDeclare", sstMySQLDeclare,
       "declare continue handler\nfor sqlstate '02000',not found\n  set done = 1;", nullptr},
      {"declare exit handler for sqlexception set err = 1;", "TMySQLDeclare", sstMySQLDeclare,
       "declare exit handler\nfor sqlexception\n  set err = 1;", nullptr},
      // The statements kept as their tokens stand as written.
      {"set x  =  1 /* one */ + y;", "TMySQLSet", sstMySQLSet, "set x  =  1 /* one */ + y;",
       nullptr},
      {"call p(1, 'x');", "TMySQLSet", sstMySQLSet, "call p(1, 'x');", nullptr},
      {"show tables;", "TMySQLSet", sstMySQLSet, "show tables;", nullptr},
      {"drop procedure if exists q;", "TMySQLSet", sstMySQLSet, "drop procedure if exists q;",
       nullptr},
      {"alter  function f comment 'x';", "TMySQLSet", sstMySQLSet,
       "alter  function f comment 'x';", nullptr},
      {"open c;", "TMySQLOpenCursor", sstMySQLOpenCursor, "open c;", nullptr},
      {"close c;", "TMySQLOpenCursor", sstMySQLOpenCursor, "close c;", nullptr},
      {"leave lbl;", "TMySQLOpenCursor", sstMySQLOpenCursor, "leave lbl;", nullptr},
      {"iterate lbl;", "TMySQLOpenCursor", sstMySQLOpenCursor, "iterate lbl;", nullptr},
      {"fetch c into a, b;", "TMySQLFetchCursor", sstMySQLFetchCursor, "fetch c into a,b;",
       nullptr},
      {"fetch next from c into a;", "TMySQLFetchCursor", sstMySQLFetchCursor,
       "fetch next from c into a;", nullptr},
      {"return a + 1;", "TMySQLReturn", sstMySQLReturn, "return a + 1;", "return a\n  + 1;"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body);
    const std::string sql = std::string("create procedure p() begin ") + row.body + " end";
    Script s(Utf8ToWide(sql));
    ASSERT_EQ(s.result, 0);
    TCustomSqlStatement* b = s.Body(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ClassName(), row.cls);
    EXPECT_EQ(b->SqlStatementType, row.type);
    EXPECT_TRUE(b->Parsed);
    EXPECT_EQ(Text(b), row.text);
    EXPECT_EQ(Pretty(b), row.pretty != nullptr ? row.pretty : row.text);
    // The walk meets every word of the statement in order, its ";" last.
    EXPECT_EQ(NoBlanks(Walked(b)), NoBlanks(row.body));
  }
}

TEST(MySQLBodyStatements, FunctionBodyReturnHasNoDelimiter) {
  Script s(u"create function f (a int) returns int return a + 1");
  ASSERT_EQ(s.result, 0);
  auto* r = dynamic_cast<TMySQLReturn*>(s.Body(0));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->DelimiterToken, nullptr);
  EXPECT_EQ(Text(r), "return a + 1");
}

TEST(MySQLBodyStatements, SetWithCaseEndInABodyKeepsTheRoutineWhole) {
  Script s(u"create procedure p() begin set x = case when a then 1 else 2 end; select 1; end;\n"
           u"select 2;");
  ASSERT_EQ(s.result, 0);
  ASSERT_EQ(s.Count(), 2);
  ASSERT_NE(s.Routine(), nullptr);
  ASSERT_EQ(s.Routine()->BodyStatements->GetCount(), 2);
  EXPECT_EQ(Text(s.Body(0)), "set x = case when a then 1 else 2 end;");
  EXPECT_EQ(s.At(1)->SqlStatementType, sstSelect);
}

TEST(MySQLBodyStatements, SyntaxErrors) {
  using TParser = test::TParseFixture<TLzParserMySQLSql>;
  const char16_t* rejected[] = {
      u"create procedure p() begin fetch next c into a; end",  // NEXT needs FROM
      u"create procedure p() begin declare c cursor select 1; end",  // FOR missing
      u"create function f() returns int declare x int",  // no DECLARE as a function's body
      u"declare x int",  // a declaration stands in a body only
  };
  for (const char16_t* sql : rejected) {
    SCOPED_TRACE(WideToUtf8(sql));
    TParser p(sql, DbVMysql);
    EXPECT_NE(p.Run(), 0);
  }
  // At script level DECLARE is no statement the grammar reads.
  Script s(u"declare x int");
  ASSERT_EQ(s.Count(), 1);
  EXPECT_EQ(s.At(0)->SqlStatementType, sstMySQLDeclare);
  EXPECT_EQ(dynamic_cast<TMySQLDeclare*>(s.At(0)), nullptr);
  EXPECT_EQ(s.At(0)->GetParseTreeRoot(), nullptr);
}

TEST(MySQLBodyStatements, NestedStatementsAreTheDeclarationsChildren) {
  Script s(u"create procedure p() begin\n"
           u"declare c cursor for select a, b from t where a > 1;\n"
           u"declare exit handler for not found select a from t;\nend");
  ASSERT_EQ(s.result, 0);
  auto* cursor = dynamic_cast<TMySQLDeclare*>(s.Body(0));
  auto* handler = dynamic_cast<TMySQLDeclare*>(s.Body(1));
  ASSERT_NE(cursor, nullptr);
  ASSERT_NE(handler, nullptr);
  ASSERT_NE(cursor->CursorStatement, nullptr);
  EXPECT_EQ(cursor->CursorStatement->DbVendor, DbVMysql);
  EXPECT_EQ(cursor->CursorStatement->Ownstmt(), cursor);
  ASSERT_NE(handler->HandlerStatement, nullptr);
  EXPECT_EQ(handler->HandlerStatement->ClassName(), "TSelectSqlStatement");
  EXPECT_EQ(handler->HandlerStatement->Ownstmt(), handler);
  EXPECT_EQ(handler->HandlerStatement->DelimiterToken, nullptr);
  // A query on several lines continues under its first word.
  const std::string query = Text(cursor->CursorStatement.get());
  const std::string text = Text(cursor);
  EXPECT_EQ(text.substr(0, 21), "declare c cursor for ");
  EXPECT_NE(query.find('\n'), std::string::npos);
  std::string indented = query;
  for (size_t at = indented.find('\n'); at != std::string::npos; at = indented.find('\n', at + 1))
    indented.insert(at + 1, std::string(21, ' '));
  EXPECT_EQ(text, "declare c cursor for " + indented + ";");
}

// Re-analysis frees the nested statements of the last one: the parent's
// list of child nodes must not keep them.
TEST(MySQLBodyStatements, ReanalysisForgetsTheFreedNestedStatements) {
  Script s(u"create procedure p() begin\n"
           u"declare c cursor for select a from t;\n"
           u"declare continue handler for sqlstate '02000' set done = 1;\nend");
  ASSERT_EQ(s.result, 0);
  for (int32_t i : {0, 1}) {
    auto* d = dynamic_cast<TMySQLDeclare*>(s.Body(i));
    ASSERT_NE(d, nullptr);
    const std::string before = Text(d);
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(d->Analyze(s.Routine()), 0);
      TLz_List* children = d->GetChildNodes();
      TLz_Node* nested = d->CursorStatement ? static_cast<TLz_Node*>(d->CursorStatement.get())
                                            : d->HandlerStatement.get();
      ASSERT_NE(nested, nullptr);
      int32_t statements = 0;
      for (int32_t k = 0; k < children->Count(); ++k) {
        auto* child = dynamic_cast<TCustomSqlStatement*>(AsNode(children->GetItem(k)));
        if (child == nullptr) continue;
        ++statements;
        EXPECT_EQ(child, nested);
      }
      EXPECT_EQ(statements, 1);
    }
    EXPECT_EQ(Text(d), before);
  }
}

// A declaration whose nested statement is missing or could not be read
// writes and walks that part's own tokens, prints, and lays out.
TEST(MySQLBodyStatements, MissingOrFailedNestedStatement) {
  Script s(u"create procedure p() begin\n"
           u"declare c cursor for select a from t;\n"
           u"declare continue handler for not found set done = 1;\n"
           u"set y = 2;\nend");
  ASSERT_EQ(s.result, 0);
  auto* cursor = dynamic_cast<TMySQLDeclare*>(s.Body(0));
  auto* handler = dynamic_cast<TMySQLDeclare*>(s.Body(1));
  ASSERT_NE(cursor, nullptr);
  ASSERT_NE(handler, nullptr);
  auto* cursorNode = dynamic_cast<_TMysqlDeclare*>(cursor->GetParseTreeRoot());
  auto* handlerNode = dynamic_cast<_TMysqlDeclare*>(handler->GetParseTreeRoot());
  ASSERT_NE(cursorNode, nullptr);
  ASSERT_NE(handlerNode, nullptr);
  const int32_t errors = s.Routine()->GetErrorCount();

  // A cursor over a node that is no query: an analysis error, and the
  // node's tokens stand for the query.
  cursorNode->StatementNode = s.Body(2)->GetParseTreeRoot();
  EXPECT_EQ(cursor->Analyze(s.Routine()), 0);
  EXPECT_TRUE(cursor->Parsed);
  ASSERT_EQ(s.Routine()->GetErrorCount(), errors + 1);
  EXPECT_EQ(s.Routine()->SyntaxError(errors + 1).ErrorType, kSyntaxErrorAnalysis);
  EXPECT_EQ(Text(cursor), "declare c cursor for set y = 2;");
  EXPECT_EQ(Pretty(cursor), "declare c cursor for set y = 2;");
  EXPECT_EQ(NoBlanks(Walked(cursor)), "declareccursorforsety=2;");

  // A handler without its statement.
  handlerNode->StatementNode = nullptr;
  EXPECT_EQ(handler->Analyze(s.Routine()), 0);
  EXPECT_EQ(handler->HandlerStatement, nullptr);
  EXPECT_EQ(Text(handler), "declare continue handler\nfor not found;");
  EXPECT_EQ(Pretty(handler), "declare continue handler\nfor not found;");
  EXPECT_EQ(NoBlanks(Walked(handler)), "declarecontinuehandlerfornotfound;");
  handler->MarkLineBreaks();
  handler->LayoutChildren();
}

TEST(MySQLBodyStatements, PrinterOfAnotherClassNamesBoth) {
  Script s(u"create function f () returns int return 1");
  ASSERT_EQ(s.result, 0);
  TCustomSqlStatement* r = s.Body(0);
  ASSERT_NE(r, nullptr);
  TMySQLSetPP printer(r);
  EXPECT_EQ(Lines(printer.GetPrettyText()),
            "Owner class should be TMySQLSet, error classtype:TMySQLReturn");
}

}  // namespace mysqlprocstmts_test
}  // namespace lz
