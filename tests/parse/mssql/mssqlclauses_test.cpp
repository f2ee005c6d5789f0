// The SQL Server FOR BROWSE / FOR XML clauses and the OPENROWSET and OPENXML
// table sources over hand-built nodes: walks, plain and formatted texts, the
// XML, the aligned OPENXML schema and the reformatting of OPENROWSET's
// pass-through query.
#include "parse/mssql/mssqlclauses.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/lzfmtopt.h"
#include "format/mssqlclauselayout.h"
#include "nodes/dummynode.h"
#include "nodes/layoutcontexts.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "platform/widestr.h"
#include "support/rawtree.h"

namespace lz {
namespace mssqlclauses_test {

using test::RawTree;
using test::WalkTokens;

// Narrow UTF-8 lets the expected texts be ordinary literals and makes a failed comparison readable
// in the test output.
std::string U8(const WideString& s) { return WideToUtf8(s); }

// ---- FOR BROWSE / FOR XML -------------------------------------------------------------------

TEST(MssqlForClause, WalksItsWordsInOrder) {
  // The number after a word in T picks its occurrence, counted from zero: the second "for" is
  // T(u"for", 1). One script can thus hold both clauses, and each field still points at its own
  // token.
  RawTree tree{u"for xml raw ( 'row' ) , elements xsinil , root ( 'r' ) for browse"};
  auto* xml = tree.Make<_TMssqlForXmlClause>();
  xml->RawToken = tree.T(u"raw");
  xml->LeftParenToken = tree.T(u"(");
  xml->ElementNameToken = tree.T(u"'row'");
  xml->RightParenToken = tree.T(u")");
  TLz_DummyNode* elements = tree.Slots(tree.T(u"elements"), tree.T(u"xsinil"));
  TLz_DummyNode* root = tree.Make<TLz_DummyNode>();
  root->SetSlots(tree.T(u"root"), tree.T(u"(", 1), tree.T(u"'r'"), tree.T(u")", 1));
  xml->DirectiveList = tree.List({elements, root}, {tree.T(u",", 1)});
  // The list holds the comma between its two items, but this one stands before the first item, so
  // the item itself carries it as its separator. The walk has to give it ahead of elements, or the
  // comma after the closing parenthesis would be lost.
  elements->SetSeparatorToken(tree.T(u",", 0));
  auto* forXml = tree.Make<_TMssqlForClause>();
  forXml->ForToken = tree.T(u"for");
  forXml->XmlToken = tree.T(u"xml");
  forXml->XmlClause = xml;
  EXPECT_EQ(U8(WalkTokens(forXml)),
            "for xml raw ( 'row' ) , elements xsinil , root ( 'r' )");

  // The browse form leaves XmlToken and XmlClause null, so the walk has to pass over them and give
  // two words.
  auto* browse = tree.Make<_TMssqlForClause>();
  browse->ForToken = tree.T(u"for", 1);
  browse->BrowseToken = tree.T(u"browse");
  EXPECT_EQ(U8(WalkTokens(browse)), "for browse");
  // Their text is the text of the tokens they walk.
  EXPECT_EQ(U8(browse->GetAsText()), "for browse");
  EXPECT_EQ(U8(browse->GetPrettyText()), "for browse");
}

// ---- OPENROWSET -----------------------------------------------------------------------------

struct RowSet {
  RawTree tree;
  TMssqlOpenRowSet* node = nullptr;

  // Sets the three tokens that every form shares; the caller fills the rest. The closing
  // parenthesis is the last one in the script, hence the count less one: a script with a single
  // one asks for occurrence 0. The count runs over the raw text, quoted literals included, so keep
  // parentheses out of the literals of these scripts.
  explicit RowSet(std::u16string_view sql) : tree(sql) {
    node = tree.Make<TMssqlOpenRowSet>();
    node->OpenRowSetToken = tree.T(u"OPENROWSET");
    node->LeftParenToken = tree.T(u"(");
    node->RightParenToken = tree.T(u")", CountOf(sql, u")") - 1);
  }
  // The search restarts one character after each hit, so overlapping matches would count too. For
  // a single parenthesis this is just the number of times it occurs.
  static int CountOf(std::u16string_view sql, std::u16string_view what) {
    int n = 0;
    for (size_t at = sql.find(what); at != std::u16string_view::npos; at = sql.find(what, at + 1))
      ++n;
    return n;
  }
};

TEST(MssqlOpenRowSet, FormsTextAndWalk) {
  struct Case {
    const char* name;
    std::u16string sql;
    // The fields are filled after the RowSet exists because they must point at tokens of that
    // case's own script.
    std::function<void(RowSet&)> fill;
    const char* text;
  } cases[] = {
      {"provider string and query",
       u"OPENROWSET('SQLNCLI', 'Server=x;', 'SELECT 1')",
       [](RowSet& r) {
         r.node->ProviderNameToken = r.tree.T(u"'SQLNCLI'");
         r.node->ProviderCommaToken = r.tree.T(u",");
         r.node->ProviderStringToken = r.tree.T(u"'Server=x;'");
         r.node->ProviderStringCommaToken = r.tree.T(u",", 1);
         r.node->QueryToken = r.tree.T(u"'SELECT 1'");
       },
       "OPENROWSET('SQLNCLI','Server=x;','SELECT 1')"},
      {"source, user and password with an object",
       u"OPENROWSET('p', 's';'u';'pw', dbo.t)",
       [](RowSet& r) {
         // The first comma follows the provider and the second follows the credentials, while
         // semicolons part source, user and password. These are separate fields, so a comma and a
         // semicolon must not be swapped when the text is composed.
         r.node->ProviderNameToken = r.tree.T(u"'p'");
         r.node->ProviderCommaToken = r.tree.T(u",");
         r.node->DataSourceToken = r.tree.T(u"'s'");
         r.node->FirstSemicolonToken = r.tree.T(u";");
         r.node->UserIdToken = r.tree.T(u"'u'");
         r.node->SecondSemicolonToken = r.tree.T(u";", 1);
         r.node->PasswordToken = r.tree.T(u"'pw'");
         r.node->CredentialsCommaToken = r.tree.T(u",", 1);
         auto* name = r.tree.Make<TLz_Attr>();
         // A dotted name is built in three steps: relname takes the first word, then the dot is
         // set, then the second word is added. The walk has to give them back as dbo . t in that
         // order.
         name->relname = r.tree.T(u"dbo");
         name->SetFirstSeparator(r.tree.T(u"."));
         name->AddPart(r.tree.T(u"t"));
         r.node->ObjectName = name;
       },
       "OPENROWSET('p','s';'u';'pw',dbo.t)"},
      {"bulk with a single lob", u"OPENROWSET(BULK 'f.txt', SINGLE_CLOB)",
       [](RowSet& r) {
         r.node->BulkToken = r.tree.T(u"BULK");
         r.node->DataFileToken = r.tree.T(u"'f.txt'");
         r.node->DataFileCommaToken = r.tree.T(u",");
         r.node->SingleLobToken = r.tree.T(u"SINGLE_CLOB");
       },
       "OPENROWSET(BULK 'f.txt',SINGLE_CLOB)"},
      {"bulk with a format file and options",
       u"OPENROWSET(BULK 'f.txt', FORMATFILE = 'f.fmt', FIRSTROW = 2)",
       [](RowSet& r) {
         r.node->BulkToken = r.tree.T(u"BULK");
         r.node->DataFileToken = r.tree.T(u"'f.txt'");
         r.node->DataFileCommaToken = r.tree.T(u",");
         r.node->FormatFileToken = r.tree.T(u"FORMATFILE");
         r.node->FormatFileEqualsToken = r.tree.T(u"=");
         r.node->FormatFileNameToken = r.tree.T(u"'f.fmt'");
         // The equals sign is occurrence 1, as occurrence 0 belongs to FORMATFILE. The comma is
         // the option's own separator, not one of the list's, and the composed text shows it with
         // a blank before it and none after: 'f.fmt' ,FIRSTROW=2.
         TLz_DummyNode* option =
             r.tree.Slots(r.tree.T(u"FIRSTROW"), r.tree.T(u"=", 1), r.tree.T(u"2"));
         option->SetSeparatorToken(r.tree.T(u",", 1));
         r.node->BulkOptionList = r.tree.List({option});
       },
       "OPENROWSET(BULK 'f.txt',FORMATFILE='f.fmt' ,FIRSTROW=2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RowSet r(c.sql);
    c.fill(r);
    EXPECT_EQ(U8(r.node->GetAsText()), c.text);
    // The walk meets every token of the source once, in order.
    std::u16string words;
    // The expected walk is made from the script itself, leaving out blanks and comments. A field
    // that the walk skips, repeats or visits out of order therefore shows without a second
    // hand-written text per case.
    for (int32_t k = 0; k < r.tree.script.Count(); ++k) {
      TSourceToken* t = r.tree.script[k];
      if (IsBlankTokenType(t->TokenType) || IsCommentToken(t)) continue;
      if (!words.empty()) words += u' ';
      words += t->GetTokenText().View();
    }
    EXPECT_EQ(U8(WalkTokens(r.node)), U8(words));
  }
}

// A formatted script keeps the table source, with its comments.
TEST(MssqlOpenRowSet, FormattedTextIsComposedWithComments) {
  // No field of the node holds the comment; it exists only in the script between BULK and the file
  // name. The formatted text must still carry it there, though the blank after the comma is
  // dropped as in the plain text.
  RowSet r(u"OPENROWSET(BULK /*data*/ 'f.txt', SINGLE_BLOB)");
  r.node->BulkToken = r.tree.T(u"BULK");
  r.node->DataFileToken = r.tree.T(u"'f.txt'");
  r.node->DataFileCommaToken = r.tree.T(u",");
  r.node->SingleLobToken = r.tree.T(u"SINGLE_BLOB");
  EXPECT_EQ(U8(r.node->GetPrettyText()), "OPENROWSET(BULK /*data*/ 'f.txt',SINGLE_BLOB)");
}

// The XML keeps every character and escapes the XML specials.
TEST(MssqlOpenRowSet, XmlEscapesAndKeepsWideCharacters) {
  // The literal mixes characters that XML reserves with two outside Latin-1, so both the escaping
  // and a narrowing of the text would show.
  RowSet r(u"OPENROWSET('p', 'a<b&c \u20ac\u0142', 'select \"x\"')");
  r.node->ProviderNameToken = r.tree.T(u"'p'");
  r.node->ProviderCommaToken = r.tree.T(u",");
  r.node->ProviderStringToken = r.tree.T(u"'a<b&c \u20ac\u0142'");
  r.node->ProviderStringCommaToken = r.tree.T(u",", 1);
  r.node->QueryToken = r.tree.T(u"'select \"x\"'");
  const WideString xml = r.node->GetAsXml();
  // The body is the node's plain text, escaped, between the tags on lines of their own. Both sides
  // depend on the same escaping function, so the next two checks look for the escaped characters
  // directly.
  EXPECT_EQ(xml, u"<openrowset>\r\n\r\n" + XmlEscape(r.node->GetAsText()) + u"\r\n</openrowset>");
  EXPECT_NE(xml.find(u"a&lt;b&amp;c \u20ac\u0142"), WideString::npos);
  EXPECT_EQ(xml.find(u"a<b"), WideString::npos);
}

// Marks are read back from the tokens, so the test needs no composed text. The provider name has
// to stay on the line of the opening parenthesis, while the provider string and the query each
// start a line.
TEST(MssqlOpenRowSet, LineBreaksUnderTheProviderAndBulk) {
  RowSet r(u"OPENROWSET('p', 'Server=x;', 'select 1')");
  r.node->ProviderNameToken = r.tree.T(u"'p'");
  r.node->ProviderCommaToken = r.tree.T(u",");
  r.node->ProviderStringToken = r.tree.T(u"'Server=x;'");
  r.node->ProviderStringCommaToken = r.tree.T(u",", 1);
  r.node->QueryToken = r.tree.T(u"'select 1'");
  r.node->MarkLineBreaks();
  EXPECT_EQ(LineBreaksBefore(r.node->ProviderStringToken), 1);
  EXPECT_EQ(LineBreaksBefore(r.node->QueryToken), 1);
  EXPECT_EQ(LineBreaksBefore(r.node->ProviderNameToken), 0);

  RowSet b(u"OPENROWSET(BULK 'f', FORMATFILE = 'f.fmt', FIRSTROW = 2)");
  b.node->BulkToken = b.tree.T(u"BULK");
  b.node->DataFileToken = b.tree.T(u"'f'");
  b.node->DataFileCommaToken = b.tree.T(u",");
  b.node->FormatFileToken = b.tree.T(u"FORMATFILE");
  b.node->FormatFileEqualsToken = b.tree.T(u"=");
  b.node->FormatFileNameToken = b.tree.T(u"'f.fmt'");
  TLz_DummyNode* option = b.tree.Slots(b.tree.T(u"FIRSTROW"), b.tree.T(u"=", 1), b.tree.T(u"2"));
  option->SetSeparatorToken(b.tree.T(u",", 1));
  b.node->BulkOptionList = b.tree.List({option});
  b.node->MarkLineBreaks();
  EXPECT_EQ(LineBreaksBefore(b.node->FormatFileToken), 1);
  // The break belongs before the option's comma and not before FIRSTROW, because the separator is
  // the first token the option owns.
  EXPECT_EQ(LineBreaksBefore(b.tree.T(u",", 1)), 1);
}

// ---- the query string ------------------------------------------------------------------------

TEST(MssqlStringSql, QuotesUndoubledAndDoubledAgain) {
  // A literal with reads false must be refused: a variable is no string, and an unclosed one has
  // no end. In the second case the outer quotes and the N go and each doubled quote becomes one,
  // so ''it''''s'' turns into 'it''s'.
  struct Case {
    std::u16string literal;
    bool reads;
    std::u16string sql;
  } cases[] = {
      {u"'select a from t where b = ''x'''", true, u"select a from t where b = 'x'"},
      {u"N'select ''it''''s'''", true, u"select 'it''s'"},
      {u"n'x'", true, u"x"},
      {u"\"select 1\"", true, u"select 1"},
      {u"@query", false, u""},
      {u"'unclosed", false, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.literal));
    WideString sql;
    ASSERT_EQ(UnquoteMssqlStringSql(c.literal, sql), c.reads);
    // A refused literal yields no SQL, so there is nothing to quote again.
    if (!c.reads) continue;
    EXPECT_EQ(U8(sql), U8(c.sql));
    // The original literal is passed along with the SQL because it decides the prefix and the kind
    // of quote. The round trip has to bring back n'x' with its small n and "select 1" with its
    // double quotes.
    EXPECT_EQ(U8(RequoteMssqlStringSql(c.literal, sql)), U8(c.literal));
  }
}

// A nested pretty print reads the string's SQL with its quotes made single,
// so that a quoted value inside keeps its text; the option of line numbers
// comes back as it was.
TEST(MssqlStringSql, FormattedSqlKeepsTheQuotedValues) {
  TLzFmtOpt* opt = FmtOpt();
  // The options are shared beyond this test, so the old value is kept and put back. The value is
  // set to 1 first, so that a nested run which switched numbering off and left it off would be
  // seen.
  const uint8_t saved = opt->ShowLineNumber();
  opt->SetShowLineNumber(1);
  WideString formatted;
  ASSERT_TRUE(FormatMssqlStringSql(u"N'select a from t where b = ''x'''", DbVMssql, formatted));
  EXPECT_EQ(opt->ShowLineNumber(), 1);
  opt->SetShowLineNumber(saved);
  // The result is a whole literal again, prefix included, so it can replace the old token text. It
  // is unquoted below to look at the SQL inside.
  EXPECT_TRUE(formatted.starts_with(u"N'"));
  WideString back;
  ASSERT_TRUE(UnquoteMssqlStringSql(formatted, back));
  EXPECT_NE(back.find(u"'x'"), WideString::npos) << U8(formatted);
  // Blanks inside the quotes would mean that the value had been laid out as if it were SQL words,
  // which changes what the query compares with.
  EXPECT_EQ(back.find(u"' x '"), WideString::npos) << U8(formatted);
  EXPECT_NE(back.find(u"\r\n"), WideString::npos) << U8(formatted);
  // Later lines stand under the first one's characters, after N and quote.
  EXPECT_NE(formatted.find(u"\r\n  "), WideString::npos) << U8(formatted);

  // SQL that does not read is left alone.
  EXPECT_FALSE(FormatMssqlStringSql(u"'select from where ((('", DbVMssql, formatted));
}

// The query is formatted while its statement is laid out: the nested run
// leaves the records of that layout as they were.
TEST(MssqlStringSql, NestedRunKeepsTheEnclosingLayoutsRecords) {
  RawTree tree{u"x"};
  auto* node = tree.Make<test::FixedText>();
  // The open scope stands for the enclosing layout. The context has to be made while it is open,
  // since the test is about records that already exist when the nested run starts.
  const TLzLayoutEditScope scope;
  MakeLayoutContext(node).StartToken = tree.T(u"x");
  WideString formatted;
  ASSERT_TRUE(FormatMssqlStringSql(u"'select a from t where b = 1'", DbVMssql, formatted));
  EXPECT_TRUE(TheLayoutEditLogOpen);
  // The record is looked up again instead of using the earlier reference, so a run that dropped or
  // replaced it would be noticed. The null check comes before its token is read.
  TLzLayoutContext* kept = FindLayoutContext(node);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->StartToken, tree.T(u"x"));
}

// The last column is the token text after layout. Four of the five queries must come back
// unchanged. In the fifth, the keywords turn to capitals and the second line starts with one blank
// for the opening quote, so that a and t both stand in the ninth column.
TEST(MssqlOpenRowSet, LayoutFormatsOnlyQueriesThatRead) {
  struct Case {
    const char* name;
    std::u16string sql;
    const char* query;
    const char* laidOut;
  } cases[] = {
      {"four characters", u"OPENROWSET('p', 's', 'p1')", "'p1'", "'p1'"},
      {"a variable", u"OPENROWSET('p', 's', @q)", "@q", "@q"},
      {"a syntax error", u"OPENROWSET('p', 's', 'select from')", "'select from'", "'select from'"},
      {"a statement no grammar reads", u"OPENROWSET('p', 's', 'deny select on t to u')",
       "'deny select on t to u'", "'deny select on t to u'"},
      {"a query", u"OPENROWSET('p', 's', 'select a from t')", "'select a from t'",
       "'SELECT a\r\n FROM   t'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RowSet r(c.sql);
    r.node->ProviderNameToken = r.tree.T(u"'p'");
    r.node->ProviderCommaToken = r.tree.T(u",");
    r.node->ProviderStringToken = r.tree.T(u"'s'");
    r.node->ProviderStringCommaToken = r.tree.T(u",", 1);
    r.node->QueryToken = r.tree.T(WideString(Utf8ToWide(c.query)));
    // The token is given the type of a variable by hand, so that the layout meets it as one and
    // not as a string.
    if (c.query[0] == '@') r.node->QueryToken->TokenType = ttSqlVar;
    const uint8_t saved = FmtOpt()->ShowLineNumber();
    FmtOpt()->SetShowLineNumber(1);
    // Layout replaces the text of the query token itself, which is why the result is read from
    // that token. The line-number option must be back at 1 after each case, including those whose
    // query is refused halfway.
    r.node->LayoutChildren();
    EXPECT_EQ(FmtOpt()->ShowLineNumber(), 1);
    FmtOpt()->SetShowLineNumber(saved);
    EXPECT_EQ(U8(WideString(r.node->QueryToken->GetTokenText().View())), c.laidOut);
  }
}

// ---- OPENXML --------------------------------------------------------------------------------

struct OpenXml {
  RawTree tree;
  TMssqlOpenXml* node = nullptr;

  // Fills the part of the call that every script here has, so each must contain @idoc, '/r/c' and
  // a comma. The first closing parenthesis ends the call; those of a WITH part are occurrence 1
  // and are set by the tests that have one.
  explicit OpenXml(std::u16string_view sql) : tree(sql) {
    node = tree.Make<TMssqlOpenXml>();
    node->OpenXmlToken = tree.T(u"OPENXML");
    node->LeftParenToken = tree.T(u"(");
    node->DocHandleToken = tree.T(u"@idoc");
    node->FirstCommaToken = tree.T(u",");
    node->RowPatternToken = tree.T(u"'/r/c'");
    node->RightParenToken = tree.T(u")");
  }
  TLz_TypeName* Type(std::u16string_view word) {
    auto* type = tree.Make<TLz_TypeName>();
    type->SetTypeNameToken(tree.T(word));
    return type;
  }
  // An empty pattern leaves ColumnPatternToken null, which stands for a column declared with a
  // name and a type only. The type is wrapped in a node because DataType holds a TLz_TypeName and
  // not a token.
  _TMssqlSchemaDeclarationItem* Item(std::u16string_view name, std::u16string_view type,
                                     std::u16string_view pattern = u"") {
    auto* item = tree.Make<_TMssqlSchemaDeclarationItem>();
    item->ColumnNameToken = tree.T(name);
    item->DataType = Type(type);
    if (!pattern.empty()) item->ColumnPatternToken = tree.T(pattern);
    return item;
  }
};

// The script goes on with an x after the call. No field points at it, so neither the text nor the
// walk may include it. Unlike OPENROWSET, this text puts a blank before the parenthesis and after
// each comma.
TEST(MssqlOpenXml, CallAloneIsOneLine) {
  OpenXml x(u"OPENXML(@idoc, '/r/c', 2) x");
  x.node->SecondCommaToken = x.tree.T(u",", 1);
  x.node->FlagsToken = x.tree.T(u"2");
  EXPECT_EQ(U8(x.node->GetAsText()), "OPENXML (@idoc, '/r/c', 2)");
  EXPECT_EQ(U8(WalkTokens(x.node)), "OPENXML ( @idoc , '/r/c' , 2 )");
}

TEST(MssqlOpenXml, SchemaItemsStandAlignedUnderTheFirst) {
  OpenXml x(u"OPENXML(@idoc, '/r/c') WITH (id INT, name DATETIME 'n', total MONEY)");
  x.node->WithToken = x.tree.T(u"WITH");
  x.node->WithLeftParenToken = x.tree.T(u"(", 1);
  x.node->WithRightParenToken = x.tree.T(u")", 1);
  // Three items take two separators. They are occurrences 1 and 2 because occurrence 0 is the
  // comma inside the call.
  x.node->SchemaDeclarationList =
      x.tree.List({x.Item(u"id", u"INT"), x.Item(u"name", u"DATETIME", u"'n'"),
                   x.Item(u"total", u"MONEY")},
                  {x.tree.T(u",", 1), x.tree.T(u",", 2)});
  // The types line up one blank after the longest name: total has five characters, so types start
  // six after the name begins, and id gets four blanks. Later items are indented nine, which is
  // three for the WITH line plus the six characters of "WITH (".
  EXPECT_EQ(U8(x.node->GetAsText()),
            "OPENXML (@idoc, '/r/c')\r\n"
            "   WITH (id    INT,\r\n"
            "         name  DATETIME 'n',\r\n"
            "         total MONEY)");
  // The walk gives the bare words, so the padding above comes from composing the text and not from
  // the tokens.
  EXPECT_EQ(U8(WalkTokens(x.node)),
            "OPENXML ( @idoc , '/r/c' ) WITH ( id INT , name DATETIME 'n' , total MONEY )");
  x.node->MarkLineBreaks();
  EXPECT_EQ(LineBreaksBefore(x.node->WithToken), 1);
}

// Here TableName is set and SchemaDeclarationList stays null, so the parentheses hold one name and
// nothing is aligned. The WITH part still takes its own line with the same indent of three as a
// schema does.
TEST(MssqlOpenXml, WithATableWritesItsName) {
  OpenXml x(u"OPENXML(@idoc, '/r/c') WITH (dbo.t)");
  x.node->WithToken = x.tree.T(u"WITH");
  x.node->WithLeftParenToken = x.tree.T(u"(", 1);
  x.node->WithRightParenToken = x.tree.T(u")", 1);
  auto* name = x.tree.Make<TLz_Attr>();
  name->relname = x.tree.T(u"dbo");
  name->SetFirstSeparator(x.tree.T(u"."));
  name->AddPart(x.tree.T(u"t"));
  x.node->TableName = name;
  EXPECT_EQ(U8(x.node->GetAsText()), "OPENXML (@idoc, '/r/c')\r\n   WITH (dbo.t)");
  EXPECT_EQ(U8(WalkTokens(x.node)), "OPENXML ( @idoc , '/r/c' ) WITH ( dbo . t )");
}

}  // namespace mssqlclauses_test
}  // namespace lz
