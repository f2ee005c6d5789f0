// SQL Server DECLARE, SET, the cursor statements, EXECUTE AS and REVERT over
// hand-built nodes: what each analysis takes, the rebuilt and formatted
// texts, the walks, the printer's sorting of declared variables, and roots
// of another kind.
#include "parse/mssql/mssqldecl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/mssqldeclprinters.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "parse/mssql/mssqlstatements.h"
#include "platform/widestr.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/mssqlforeignnode.h"
#include "support/rawtree.h"

namespace lz {
namespace mssqldecl_test {

using test::RawTree;

std::string U8(const WideString& S) { return WideToUtf8(S); }

// A node of a kind none of these statements reads.
using ForeignNode = test::ForeignMssqlNode;

// Analyses S over Root; its rebuilt text.
std::string Rebuilt(TCustomSqlStatement& S, TLz_Node* Root) {
  // The root has to be set before Analyze(), and RebuildText() writes from what the analysis took.
  // Analyze() must return 0 here, so this helper is for roots the statement can read; the test
  // with foreign roots makes the same calls by itself.
  S.ParseTreeRoot = Root;
  EXPECT_EQ(S.Analyze(nullptr), 0);
  S.RebuildText();
  return U8(S.RebuiltText());
}

// A node with the given keyword tokens.
template <class N>
N* WithWords(RawTree& Tree, std::initializer_list<std::u16string_view> Words) {
  // Tree.T(w) without a number finds the first token with that text in the script. A word that
  // occurs twice cannot be reached through this helper a second time; such tokens are fetched with
  // T(word, n), where n counts from 0.
  N* node = Tree.Make<N>();
  for (std::u16string_view w : Words) node->AddKeywordToken(Tree.T(w));
  return node;
}

// Restores the formatting options a test changes.
class Options : public ::testing::Test {
 protected:
  // The options object is shared by the tests, so the four values are copied here and written back
  // in TearDown(), which gtest also runs when an assertion has ended the test early. A test that
  // changes any other option must restore it itself.
  void SetUp() override {
    const TLzFmtOpt& o = *FmtOpt();
    sort = o.SortDeclareVars;
    listOption = o.ParameterListOption();
    lfComma = o.ParameterLfComma;
    inNewLine = o.DeclareVarInNewLine;
  }
  void TearDown() override {
    TLzFmtOpt& o = *FmtOpt();
    o.SortDeclareVars = sort;
    o.SetParameterListOption(listOption);
    o.ParameterLfComma = lfComma;
    o.DeclareVarInNewLine = inNewLine;
  }
  uint8_t sort = 0, listOption = 0, lfComma = 0, inNewLine = 0;
};

// ---- EXECUTE AS, REVERT ---------------------------------------------------------------------

TEST(MssqlExecuteAs, FormsTextAndWalk) {
  // Each case fills the node from tokens of its own script, as the grammar would, and leaves the
  // fields its form does not use at null. A null field must add neither a word nor a blank to the
  // text.
  const struct {
    const char* name;
    std::u16string_view script;
    void (*fill)(RawTree&, _TMssqlExecuteAs*);
  } cases[] = {
      {"caller", u"EXECUTE AS CALLER",
       [](RawTree& t, _TMssqlExecuteAs* n) {
         n->ExecToken = t.T(u"EXECUTE");
         n->AsToken = t.T(u"AS");
         n->PrincipalKindToken = t.T(u"CALLER");
       }},
      {"login with no revert", u"EXEC   AS LOGIN\n=  'x' WITH NO REVERT",
       [](RawTree& t, _TMssqlExecuteAs* n) {
         n->ExecToken = t.T(u"EXEC");
         n->AsToken = t.T(u"AS");
         n->PrincipalKindToken = t.T(u"LOGIN");
         n->EqualsToken = t.T(u"=");
         n->PrincipalNameToken = t.T(u"'x'");
         n->WithToken = t.T(u"WITH");
         n->NoToken = t.T(u"NO");
         n->RevertToken = t.T(u"REVERT");
       }},
      {"user with a cookie", u"EXECUTE AS USER = 'u' WITH COOKIE INTO @c",
       [](RawTree& t, _TMssqlExecuteAs* n) {
         n->ExecToken = t.T(u"EXECUTE");
         n->AsToken = t.T(u"AS");
         n->PrincipalKindToken = t.T(u"USER");
         n->EqualsToken = t.T(u"=");
         n->PrincipalNameToken = t.T(u"'u'");
         n->WithToken = t.T(u"WITH");
         n->CookieToken = t.T(u"COOKIE");
         n->IntoToken = t.T(u"INTO");
         n->CookieVariableToken = t.T(u"@c");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tree is made from the script first, because fill() looks its tokens up in it.
    RawTree tree(c.script);
    auto* node = tree.Make<_TMssqlExecuteAs>();
    c.fill(tree, node);
    TMssqlExecuteAs s(DbVMssql);
    // This case alone has uneven blanks and a line break in its script, and it proves that the
    // text is rebuilt with one blank between tokens and not copied from the source. In the others
    // the script is already in that form. The name is compared as a std::string so that the
    // characters count and not the pointers.
    const std::string expected = c.name == std::string("login with no revert")
                                     ? "EXEC AS LOGIN = 'x' WITH NO REVERT"
                                     : U8(WideString(c.script));
    EXPECT_EQ(Rebuilt(s, node), expected);
    // The walk has to visit the same tokens in the same order as the text writes them.
    EXPECT_EQ(U8(test::WalkTokens(&s)), expected);
  }
}

TEST(MssqlRevert, BareAndWithCookie) {
  // The script holds two statements so that the second REVERT, fetched with index 1, has a comment
  // in front of it. The rebuilt text leaves that comment out; the printed text at the end keeps
  // it, on a line of its own.
  RawTree tree(u"REVERT\n/* back */ REVERT WITH COOKIE = @c");
  auto* bare = tree.Make<_TMssqlRevert>();
  bare->RevertToken = tree.T(u"REVERT");
  TMssqlRevert s(DbVMssql);
  EXPECT_EQ(Rebuilt(s, bare), "REVERT");
  auto* cookie = tree.Make<_TMssqlRevert>();
  cookie->RevertToken = tree.T(u"REVERT", 1);
  cookie->WithToken = tree.T(u"WITH");
  cookie->CookieToken = tree.T(u"COOKIE");
  cookie->EqualsToken = tree.T(u"=");
  cookie->CookieVariableToken = tree.T(u"@c");
  TMssqlRevert withCookie(DbVMssql);
  EXPECT_EQ(Rebuilt(withCookie, cookie), "REVERT WITH COOKIE = @c");
  // The log wraps the tokens in the class name of the statement and a closing mark, so it also
  // shows that they were visited inside this statement.
  EXPECT_EQ(test::WalkLog(&withCookie), u"<TMssqlRevert REVERT WITH COOKIE = @c >");
  // The printer writes each token with the comments in front of it.
  withCookie.InitPrettyPrinter();
  EXPECT_EQ(U8(withCookie.GetPrettyText()), "/* back */\r\nREVERT WITH COOKIE = @c");
}

// Every class here reads its own kind only: another root analyses to -1,
// and the statement writes nothing and walks only itself.
TEST(MssqlDeclStatements, RootOfAnotherKindGivesMinusOneAndNoText) {
  RawTree tree(u"continue");
  auto* foreign = tree.Make<ForeignNode>();
  foreign->AddKeywordToken(tree.T(u"continue"));
  // All eight are handled through their base class, so the same calls must hold for each of them
  // without knowing its fields.
  std::unique_ptr<TMssqlStatement> statements[] = {
      std::make_unique<TMssqlExecuteAs>(DbVMssql), std::make_unique<TMssqlRevert>(DbVMssql),
      std::make_unique<TMssqlOpen>(DbVMssql),      std::make_unique<TMssqlClose>(DbVMssql),
      std::make_unique<TMssqlDeallocate>(DbVMssql), std::make_unique<TMssqlFetch>(DbVMssql),
      std::make_unique<TMssqlSet>(DbVMssql),       std::make_unique<TMssqlDeclare>(DbVMssql),
  };
  for (auto& s : statements) {
    SCOPED_TRACE(std::string(s->ClassName()));
    s->ParseTreeRoot = foreign;
    EXPECT_EQ(s->Analyze(nullptr), -1);
    // The statement counts as parsed although its analysis failed, so Parsed says that Analyze()
    // has run and not that it succeeded.
    EXPECT_TRUE(s->Parsed);
    s->RebuildText();
    EXPECT_EQ(U8(s->RebuiltText()), "");
    s->InitPrettyPrinter();
    EXPECT_EQ(U8(s->GetPrettyText()), "");
    // The log may still name the statement itself; what must be missing is the word of the foreign
    // root.
    const std::u16string walk = test::WalkLog(s.get());
    EXPECT_EQ(walk.find(u"continue"), std::u16string::npos) << U8(WideString(walk));
  }
}

// The wrapper makes each of these classes for its node kind.
TEST(MssqlDeclStatements, WrapperMakesTheClassOfTheKind) {
  RawTree tree(u"x");
  // The nodes are left empty, without a single token, so the analysis started by the wrapper also
  // has to cope with fields that are all null.
  const struct {
    TLz_Node* node;
    std::string_view className;
    TSqlStatementType type;
  } cases[] = {
      {tree.Make<_TMssqlDeclare>(), TMssqlDeclare::StaticClassName(), sstMssqlDeclare},
      {tree.Make<_TMssqlSet>(), TMssqlSet::StaticClassName(), sstMssqlSet},
      {tree.Make<_TMssqlFetch>(), TMssqlFetch::StaticClassName(), sstMssqlFetch},
      {tree.Make<_TMssqlExecuteAs>(), TMssqlExecuteAs::StaticClassName(), sstMssqlExecuteAs},
      {tree.Make<_TMssqlRevert>(), TMssqlRevert::StaticClassName(), sstMssqlRevert},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.className));
    // A new wrapper for each case, so that SqlStatement can come only from this call to Analyze().
    // The wrapper both makes the statement and analyses it, as the Parsed check shows.
    _TMssqlStmt wrapper;
    wrapper.StmtNode = c.node;
    wrapper.Analyze(nullptr);
    ASSERT_NE(wrapper.SqlStatement, nullptr);
    EXPECT_EQ(wrapper.SqlStatement->ClassName(), c.className);
    EXPECT_EQ(wrapper.SqlStatement->SqlStatementType, c.type);
    EXPECT_TRUE(wrapper.SqlStatement->Parsed);
  }
}

// ---- OPEN, CLOSE, DEALLOCATE, FETCH ----------------------------------------------------------

TEST(MssqlCursorStatements, OpenCloseDeallocateTexts) {
  // One script serves all four statements. DEALLOCATE and GLOBAL occur twice in it, and the second
  // of each belongs to c3.
  RawTree tree(u"OPEN GLOBAL c1 CLOSE @cur DEALLOCATE CURSOR c2 DEALLOCATE GLOBAL c3");
  auto dummy = [&](uint16_t Kind, std::u16string_view Word, std::u16string_view Name,
                   bool Global) {
    // OPEN, CLOSE and DEALLOCATE share this node class, and NodeKind is what tells them apart.
    auto* node = tree.Make<_TMssqlDummyStmt>();
    node->NodeKind = Kind;
    // For c3 the second DEALLOCATE is taken. With index 0 the node would hold the token of the c2
    // statement, and the text would still look right.
    node->AddKeywordToken(tree.T(Word, Word == u"DEALLOCATE" && Name == u"c3" ? 1 : 0));
    if (Global) node->AddKeywordToken(tree.T(u"GLOBAL", Name == u"c3" ? 1 : 0));
    // GLOBAL is given twice, as a keyword token and as this flag, which keeps the node consistent
    // for a reader of either one.
    node->IsGlobal = Global;
    node->NameToken = tree.T(Name);
    return node;
  };
  TMssqlOpen open(DbVMssql);
  EXPECT_EQ(Rebuilt(open, dummy(nkMssqlOpen, u"OPEN", u"c1", true)), "OPEN GLOBAL c1");
  EXPECT_EQ(open.GlobalToken, tree.T(u"GLOBAL"));
  TMssqlClose close(DbVMssql);
  EXPECT_EQ(Rebuilt(close, dummy(nkMssqlClose, u"CLOSE", u"@cur", false)), "CLOSE @cur");
  EXPECT_EQ(close.GlobalToken, nullptr);
  EXPECT_EQ(close.CursorNameToken, tree.T(u"@cur"));
  _TMssqlDummyStmt* cursor = dummy(nkMssqlDeallocate, u"DEALLOCATE", u"c2", false);
  // The optional word CURSOR has a field of its own and is not among the keyword tokens.
  cursor->SecondKeywordToken = tree.T(u"CURSOR");
  TMssqlDeallocate deallocate(DbVMssql);
  EXPECT_EQ(Rebuilt(deallocate, cursor), "DEALLOCATE CURSOR c2");
  EXPECT_EQ(test::WalkLog(&deallocate), u"<TMssqlDeallocate DEALLOCATE CURSOR c2 >");
  TMssqlDeallocate global(DbVMssql);
  EXPECT_EQ(Rebuilt(global, dummy(nkMssqlDeallocate, u"DEALLOCATE", u"c3", true)),
            "DEALLOCATE GLOBAL c3");
  // A root of another cursor statement's kind is not read either.
  TMssqlOpen wrong(DbVMssql);
  // The root has the C++ class that TMssqlOpen reads but the NodeKind of DEALLOCATE, so the
  // refusal rests on the kind and not on the class. OpenToken stays null, which shows that nothing
  // was taken from it.
  wrong.ParseTreeRoot = cursor;
  EXPECT_EQ(wrong.Analyze(nullptr), -1);
  EXPECT_EQ(wrong.OpenToken, nullptr);
}

class MssqlFetch : public ::testing::Test {
 protected:
  // Builds a FETCH node on the cursor c1. FROM is one of the orientation words, and with no words
  // the orientation node stays null, which is a different thing from a node without tokens. The
  // INTO clause carries its variables as a list with one comma between the two.
  _TMssqlFetch* Fetch(std::initializer_list<std::u16string_view> Orientation, bool Global,
                      bool Into) {
    auto* node = tree.Make<_TMssqlFetch>();
    node->AddKeywordToken(tree.T(u"FETCH"));
    if (Global) node->AddKeywordToken(tree.T(u"GLOBAL"));
    node->IsGlobal = Global;
    if (Orientation.size() > 0) {
      node->Orientation = WithWords<TLz_DummyNode>(tree, Orientation);
    }
    node->CursorNameToken = tree.T(u"c1");
    if (Into) {
      node->IntoClause = WithWords<TLz_DummyNode>(tree, {u"INTO"});
      node->IntoClause->SetList1(tree.List({tree.T(u"@a"), tree.T(u"@b")}, {tree.T(u",")}));
    }
    return node;
  }
  // All cases draw on this one script and simply leave out the tokens they do not need. The
  // comment stands between the comma and @b so that the printer test can see where it goes.
  RawTree tree{u"FETCH NEXT FROM GLOBAL c1 INTO @a, /* b */ @b"};
};

TEST_F(MssqlFetch, Texts) {
  // In the INTO case the second variable starts after five blanks, the width of "INTO ", and so
  // lines up with @a.
  const struct {
    const char* name;
    std::initializer_list<std::u16string_view> orientation;
    bool global, into;
    const char* text;
  } cases[] = {
      // Nothing between FETCH and the name: the blank after FETCH and the
      // one before the name both stay.
      {"bare", {}, false, false, "FETCH  c1"},
      {"next", {u"NEXT", u"FROM"}, false, false, "FETCH NEXT FROM c1"},
      {"global", {}, true, false, "FETCH  GLOBAL c1"},
      {"next, global", {u"NEXT", u"FROM"}, true, false, "FETCH NEXT FROM GLOBAL c1"},
      {"into", {u"NEXT", u"FROM"}, false, true, "FETCH NEXT FROM c1\r\nINTO @a,\r\n     @b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMssqlFetch s(DbVMssql);
    EXPECT_EQ(Rebuilt(s, Fetch(c.orientation, c.global, c.into)), c.text);
  }
}

TEST_F(MssqlFetch, WalkAndFormattedText) {
  TMssqlFetch s(DbVMssql);
  Rebuilt(s, Fetch({u"NEXT", u"FROM"}, false, true));
  // The walk gives bare tokens with a blank between them, so the comma stands alone and neither
  // line breaks nor the comment appear.
  EXPECT_EQ(U8(test::WalkTokens(&s)), "FETCH NEXT FROM c1 INTO @a , @b");
  s.InitPrettyPrinter();
  // A comment after the comma stays with it, at the end of its line.
  EXPECT_EQ(U8(s.GetPrettyText()), "FETCH NEXT FROM c1\r\nINTO @a, /* b */\r\n     @b");
}

// ---- SET ---------------------------------------------------------------------------------

// A query read by the SQL Server grammar, for a cursor's FOR.
class WithQuery : public Options {
 protected:
  // Parses the SQL with the fixture's component and hands back the root of its first statement, to
  // be hung into a hand-built node. The component is a member and not a local, so the tree is
  // still there when the test analyses its own statement. A second call would reuse the component,
  // and each test calls this once.
  TLz_Node* Query(std::u16string_view Sql) {
    component.SqlText.SetText(Sql);
    component.Parse();
    TCustomSqlStatement* s = component.GetSqlStatements()->GetStatement(0);
    EXPECT_NE(s->ParseTreeRoot, nullptr);
    return s->ParseTreeRoot;
  }
  TZelkorSqlParser component{DbVMssql};
};

using MssqlSet = WithQuery;

TEST_F(MssqlSet, OptionFormWritesItsWordsOneBlankApart) {
  RawTree tree(u"SET  NOCOUNT\n   ON ;");
  _TMssqlSet* node = WithWords<_TMssqlSet>(tree, {u"SET", u"NOCOUNT", u"ON", u";"});
  // The analysis goes by SetKind to decide which fields to read. In the option form the words are
  // all keyword tokens, and the target and value fields stay empty.
  node->SetKind = kMssqlSetOption;
  TMssqlSet s(DbVMssql);
  // The semicolon is the fourth keyword token of the node, yet neither the text nor the walk shows
  // it: the analysis takes it out as the terminator.
  EXPECT_EQ(Rebuilt(s, node), "SET NOCOUNT ON");
  // Its ";" ends the statement.
  EXPECT_EQ(s.TerminatorToken, tree.T(u";"));
  EXPECT_EQ(node->StmtTerminator, tree.T(u";"));
  EXPECT_EQ(U8(test::WalkTokens(&s)), "SET NOCOUNT ON");
}

TEST_F(MssqlSet, VariableAndMethodForms) {
  // SET occurs twice; the method form below uses the second one.
  RawTree tree(u"SET @x = @y + 1 SET @d . modify ( 'x' )");
  auto* node = tree.Make<_TMssqlSet>();
  node->SetKind = kMssqlSetVariable;
  node->SetKeyword = tree.T(u"SET");
  auto* target = tree.Make<TLz_Attr>();
  target->relname = tree.T(u"@x");
  node->Target = target;
  node->AssignOperator = tree.T(u"=");
  node->Value = tree.P({tree.T(u"@y"), tree.T(u"+"), tree.T(u"1")});
  TMssqlSet s(DbVMssql);
  EXPECT_EQ(Rebuilt(s, node), "SET @x = @y + 1");
  // The statement refers to the nodes of the tree themselves and not to copies of them.
  EXPECT_EQ(s.Target, target);
  EXPECT_EQ(s.Value, node->Value);
  EXPECT_EQ(U8(test::WalkTokens(&s)), "SET @x = @y + 1");

  auto* method = tree.Make<_TMssqlSet>();
  method->SetKind = kMssqlSetMethodCall;
  method->SetKeyword = tree.T(u"SET", 1);
  auto* call = tree.Make<TLz_FuncCall>();
  auto* name = tree.Make<TLz_Attr>();
  name->relname = tree.T(u"@d");
  call->NameAttr = name;
  method->MethodCall = call;
  TMssqlSet m(DbVMssql);
  const std::string text = Rebuilt(m, method);
  // The call node has only a name and no arguments, so the test pins just the start of the text
  // and leaves the form of the call open.
  EXPECT_EQ(text.rfind("SET ", 0), 0u) << text;
  EXPECT_EQ(m.MethodCall, call);
}

TEST_F(MssqlSet, CursorFormMakesOneQueryStatement) {
  // The query comes from the component's tree and the words around it from the RawTree below, so
  // the node joins tokens of two sources.
  TLz_Node* query = Query(u"SELECT a FROM t");
  RawTree tree(u"SET @c = CURSOR LOCAL FAST_FORWARD FOR");
  auto* node = tree.Make<_TMssqlSet>();
  node->SetKind = kMssqlSetCursor;
  node->SetKeyword = tree.T(u"SET");
  auto* target = tree.Make<TLz_Attr>();
  target->relname = tree.T(u"@c");
  node->Target = target;
  node->AssignOperator = tree.T(u"=");
  node->CursorKeyword = tree.T(u"CURSOR");
  node->CursorScope = tree.T(u"LOCAL");
  node->CursorTypeOption = tree.T(u"FAST_FORWARD");
  node->ForKeyword = tree.T(u"FOR");
  node->CursorQuery = query;
  TMssqlSet s(DbVMssql);
  const std::string text = Rebuilt(s, node);
  ASSERT_NE(s.CursorStatement, nullptr);
  // The query's lines under its first one.
  EXPECT_EQ(text, "SET @c = CURSOR LOCAL FAST_FORWARD FOR " +
                      U8(IndentText(s.CursorStatement->GetAsText(), 39)));
  // Makes sure that the query really has a second line; with a one-line query the check above
  // would not show any indentation. The 39 blanks are the length of "SET @c = CURSOR LOCAL
  // FAST_FORWARD FOR ", so the later lines start under the query's first word.
  EXPECT_NE(text.find("\r\n                                       "), std::string::npos) << text;
  // The query found its table.
  EXPECT_TRUE(s.CursorStatement->Parsed);
  // The one table is t. Its presence shows that the query was analysed as a statement of its own
  // and not just kept as text.
  EXPECT_EQ(s.CursorStatement->GetTables()->Count(), 1);
  // Analysed again, it has one query statement still, a new one.
  ASSERT_EQ(s.Analyze(nullptr), 0);
  ASSERT_NE(s.CursorStatement, nullptr);
  // Walking after the second analysis shows that the query is visited once; a statement left over
  // from the first analysis would repeat its tokens.
  EXPECT_EQ(U8(test::WalkTokens(&s)), "SET @c = CURSOR LOCAL FAST_FORWARD FOR SELECT a FROM t");
}

// ---- DECLARE -------------------------------------------------------------------------------

class MssqlDeclare : public WithQuery {
 protected:
  // @name type [= value]; the type and value are the tokens given.
  _TMssql_declare_var* Var(RawTree& Tree, std::u16string_view Name,
                           std::initializer_list<TSourceToken*> Type, TSourceToken* Assign = nullptr,
                           std::initializer_list<TSourceToken*> Value = {}) {
    // The "=" and the value go together: without Assign the Value list is ignored and both fields
    // stay null. The type is a plain run of tokens, so varchar(10) is passed as four of them.
    auto* var = Tree.Make<_TMssql_declare_var>();
    var->VarName = Tree.T(Name);
    var->DataType = Tree.P(Type);
    if (Assign != nullptr) {
      var->AssignToken = Assign;
      var->DefaultValue = Tree.P(Value);
    }
    return var;
  }
  _TMssqlDeclare* Variables(RawTree& Tree, std::initializer_list<TLzVisitedAbs*> Vars,
                            std::initializer_list<TSourceToken*> Commas) {
    // The commas are listed apart from the variables, one fewer than there are variables, because
    // each stands between two of them.
    auto* node = WithWords<_TMssqlDeclare>(Tree, {u"DECLARE"});
    node->Variables = Tree.List(Vars, Commas);
    return node;
  }
  // DECLARE @b int = 2, @a int = <value of @a>
  _TMssqlDeclare* TwoInts(RawTree& Tree, std::u16string_view Value = u"1") {
    // The script has to contain "int" and "=" twice; the first of each goes to @b and the second
    // to @a. Value must be a token of the script too, since it is looked up there.
    return Variables(Tree,
                     {Var(Tree, u"@b", {Tree.T(u"int")}, Tree.T(u"="), {Tree.T(u"2")}),
                      Var(Tree, u"@a", {Tree.T(u"int", 1)}, Tree.T(u"=", 1),
                          {Tree.T(Value)})},
                     {Tree.T(u",")});
  }
  // The printer's text of S over Root.
  std::string Printed(TMssqlDeclare& S, TLz_Node* Root) {
    // Analysis comes before InitPrettyPrinter(), so the printer is set up on a statement that
    // already has its variables.
    S.ParseTreeRoot = Root;
    EXPECT_EQ(S.Analyze(nullptr), 0);
    S.InitPrettyPrinter();
    return U8(S.GetPrettyText());
  }
};

TEST_F(MssqlDeclare, VariablesText) {
  // The three variables cover the forms one after another: type alone, type with a value, and type
  // after AS.
  RawTree tree(u"DECLARE @a int, @b varchar(10) = 'x', @x AS int");
  auto* x = Var(tree, u"@x", {tree.T(u"int", 1)});
  x->AsKeyword = tree.T(u"AS");
  _TMssqlDeclare* node = Variables(
      tree,
      {Var(tree, u"@a", {tree.T(u"int")}),
       Var(tree, u"@b", {tree.T(u"varchar"), tree.T(u"("), tree.T(u"10"), tree.T(u")")},
           tree.T(u"="), {tree.T(u"'x'")}),
       x},
      {tree.T(u","), tree.T(u",", 1)});
  TMssqlDeclare s(DbVMssql);
  // The rebuilt text sets one blank between the tokens of a type, hence "varchar ( 10 )", and none
  // after a comma. The variable with AS has two blanks after its name. These blanks are part of
  // the expected form, so a change in the rebuilding shows here.
  EXPECT_EQ(Rebuilt(s, node), "DECLARE\r\n  @a int,@b varchar ( 10 ) = 'x',@x  AS int");
  // The node never had its DeclareKind set, so this also pins the variable form as the default.
  EXPECT_EQ(s.DeclareKind, kMssqlDeclareVariables);
  EXPECT_EQ(s.Variables, node->Variables);
  EXPECT_EQ(U8(test::WalkTokens(&s)),
            "DECLARE @a int , @b varchar ( 10 ) = 'x' , @x AS int");
}

TEST_F(MssqlDeclare, CursorForm) {
  TLz_Node* query = Query(u"SELECT a FROM t");
  RawTree tree(u"DECLARE c1 CURSOR FOR");
  // The cursor name is not a keyword and has its own field, though it stands between DECLARE and
  // CURSOR in the text.
  auto* node = WithWords<_TMssqlDeclare>(tree, {u"DECLARE", u"CURSOR", u"FOR"});
  node->DeclareKind = kMssqlDeclareCursor;
  node->CursorName = tree.T(u"c1");
  node->CursorQuery = query;
  TMssqlDeclare s(DbVMssql);
  const std::string text = Rebuilt(s, node);
  ASSERT_NE(s.CursorStatement, nullptr);
  // Unlike in SET, the query starts on a new line and is not indented, so its text follows
  // unchanged. Two blanks stay between CURSOR and FOR where no cursor options are given.
  EXPECT_EQ(text, "DECLARE c1 CURSOR  FOR\r\n" + U8(s.CursorStatement->GetAsText()));
  EXPECT_TRUE(s.CursorStatement->Parsed);
  EXPECT_EQ(s.CursorStatement->GetTables()->Count(), 1);
  // The second analysis must leave one query statement; the walk would otherwise give the SELECT
  // twice.
  ASSERT_EQ(s.Analyze(nullptr), 0);
  EXPECT_EQ(U8(test::WalkTokens(&s)), "DECLARE c1 CURSOR FOR SELECT a FROM t");
}

TEST_F(MssqlDeclare, TableVariable) {
  RawTree tree(u"DECLARE @t TABLE (a int, b int, PRIMARY KEY (a))");
  // Type says which "int" of the script the column takes, 0 for a and 1 for b.
  auto column = [&](std::u16string_view Name, int Type) {
    auto* def = tree.Make<TLzColumnDef>();
    def->ColumnNameToken = tree.T(Name);
    def->DataType = tree.P({tree.T(u"int", Type)});
    return def;
  };
  auto* key = tree.Make<TLzConstraint>();
  // The constraint gets a kind and its table flag but no tokens. Its text is therefore asked from
  // the node further down and not written out by hand.
  key->ConstraintKind = 3;
  key->IsTableConstraint = true;
  auto* var = tree.Make<_TMssql_declare_var>();
  var->VarName = tree.T(u"@t");
  var->VarKind = kMssqlTableVar;
  var->TableKeyword = tree.T(u"TABLE");
  var->LeftParen = tree.T(u"(");
  // The first ")" closes the key's column list, the second the table, so index 1 is the one that
  // matches LeftParen.
  var->RightParen = tree.T(u")", 1);
  var->TableElements =
      tree.List({column(u"a", 0), column(u"b", 1), key}, {tree.T(u","), tree.T(u",", 1)});
  _TMssqlDeclare* node = Variables(tree, {var}, {});
  TMssqlDeclare s(DbVMssql);
  const std::string text = Rebuilt(s, node);
  // Rebuilt() has run the analysis, which marks the name token as a table variable and enters it
  // once among the statement's table tokens.
  EXPECT_EQ(tree.T(u"@t")->DbObjType, dotTableVar);
  ASSERT_EQ(s.GetTableTokens()->Count(), 1);
  EXPECT_EQ(s.GetTableTokens()->GetToken(0), tree.T(u"@t"));
  // The analysis sorts the three elements by kind: the two columns become fields, and the key goes
  // to TableConstraints.
  ASSERT_NE(var->ColumnFields, nullptr);
  ASSERT_EQ(var->ColumnFields->Count(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(var->ColumnFields->GetField(i)->Kind(), kFieldColumnDef);
  }
  EXPECT_EQ(tree.T(u"a")->DbObjType, dotField);
  EXPECT_EQ(var->TableConstraints->Count(), 1);
  // The columns, then the constraints, on lines of their own at the column
  // after the parenthesis.
  const std::string key_text = U8(key->GetAsText());
  // The indent is 12 blanks, the length of "  @t  TABLE(": two blanks, the name, two blanks, the
  // word and the parenthesis.
  EXPECT_EQ(text, "DECLARE\r\n  @t  TABLE(\r\n            a int,b int ,\r\n            " +
                      key_text + ")");
  // Analysed again: the same fields, not twice as many.
  ASSERT_EQ(s.Analyze(nullptr), 0);
  EXPECT_EQ(var->ColumnFields->Count(), 2);
  EXPECT_EQ(var->TableConstraints->Count(), 1);
  s.RebuildText();
  EXPECT_EQ(U8(s.RebuiltText()), text);
}

// The columns a computed column reads are columns of the variable.
TEST_F(MssqlDeclare, ComputedColumnLinksItsColumns) {
  RawTree tree(u"DECLARE @t TABLE (a int, b int, c AS a + b)");
  auto column = [&](std::u16string_view Name, int Type) {
    auto* def = tree.Make<TLzColumnDef>();
    def->ColumnNameToken = tree.T(Name);
    def->DataType = tree.P({tree.T(u"int", Type)});
    return def;
  };
  // Index 1 picks the name inside "a + b"; index 0 would be the column's definition at the start
  // of the list. Both get checked at the end.
  auto attr = [&](std::u16string_view Name) {
    auto* name = tree.Make<TLz_Attr>();
    name->relname = tree.T(Name, 1);
    auto* e = tree.Make<TLzCustomExpression>();
    e->OpType = Expr_Attr;
    e->LeftOperand = name;
    return e;
  };
  auto* sum = tree.Make<TLzCustomExpression>();
  sum->OpType = Expr_Arithmetic;
  sum->SetOperatorToken(tree.T(u"+"));
  sum->LeftOperand = attr(u"a");
  sum->SetRightOperand(attr(u"b"));
  auto* computed = tree.Make<TLzColumnDef>();
  computed->ColumnNameToken = tree.T(u"c");
  computed->ComputedKeywordToken = tree.T(u"AS");
  computed->ComputedExpression = sum;
  auto* var = tree.Make<_TMssql_declare_var>();
  var->VarName = tree.T(u"@t");
  var->VarKind = kMssqlTableVar;
  // The TABLE word and the parentheses are left null because this test analyses the statement and
  // never writes its text.
  var->TableElements = tree.List({column(u"a", 0), column(u"b", 1), computed},
                                 {tree.T(u","), tree.T(u",", 1)});
  TMssqlDeclare s(DbVMssql);
  s.ParseTreeRoot = Variables(tree, {var}, {});
  ASSERT_EQ(s.Analyze(nullptr), 0);
  ASSERT_EQ(var->ColumnFields->Count(), 3);
  // The computed column is a field like the others, the third one, and it keeps the very
  // expression node it was given.
  EXPECT_EQ(var->ColumnFields->GetField(2)->Column().ComputedExpression, sum);
  // For both names the definition (0) and the use in the expression (1) must be marked as fields
  // and point to @t as their qualifier, so four tokens are checked.
  for (std::u16string_view name : {u"a", u"b"}) {
    for (int n : {0, 1}) {
      SCOPED_TRACE(U8(WideString(name)) + std::to_string(n));
      EXPECT_EQ(tree.T(name, n)->DbObjType, dotField);
      EXPECT_EQ(tree.T(name, n)->Links().QualifierToken, tree.T(u"@t"));
    }
  }
}

TEST_F(MssqlDeclare, SortingPrintsASortedCopy) {
  // Every option the expected layout depends on is set here, so the result does not hang on the
  // defaults. The fixture puts them back afterwards.
  FmtOpt()->SortDeclareVars = 1;
  FmtOpt()->SetParameterListOption(0);
  FmtOpt()->ParameterLfComma = 0;
  FmtOpt()->DeclareVarInNewLine = 0;
  RawTree tree(u"DECLARE @b int = 2, @a int = 1");
  _TMssqlDeclare* node = TwoInts(tree);
  TMssqlDeclare s(DbVMssql);
  // The second line is indented by 9 blanks, the length of "DECLARE  ", which puts both names in
  // one column.
  EXPECT_EQ(Printed(s, node), "DECLARE  @a int = 1,\r\n         @b int = 2");
  // The statement keeps the source order.
  s.RebuildText();
  EXPECT_EQ(U8(s.RebuiltText()), "DECLARE\r\n  @b int = 2,@a int = 1");
  EXPECT_EQ(U8(test::WalkTokens(&s)), "DECLARE @b int = 2 , @a int = 1");
  // The class name is checked before the static_cast below, which does no check of its own.
  EXPECT_EQ(node->Variables->GetItem(0)->ClassName(), _TMssql_declare_var::StaticClassName());
  EXPECT_EQ(static_cast<_TMssql_declare_var*>(node->Variables->GetItem(0))->VarName,
            tree.T(u"@b"));
}

TEST_F(MssqlDeclare, AValueNamingAnotherVariableKeepsTheOrder) {
  FmtOpt()->SortDeclareVars = 1;
  FmtOpt()->SetParameterListOption(0);
  FmtOpt()->ParameterLfComma = 0;
  FmtOpt()->DeclareVarInNewLine = 0;
  // The value is written @B and the variable @b, so the match between them has to ignore case.
  // Sorted by name, @a would come first and read @b before its declaration; the printer therefore
  // keeps the source order although sorting is on.
  RawTree tree(u"DECLARE @b int = 2, @a int = @B");
  TMssqlDeclare s(DbVMssql);
  EXPECT_EQ(Printed(s, TwoInts(tree, u"@B")), "DECLARE  @b int = 2,\r\n         @a int = @B");
  EXPECT_TRUE(s.ValuesNameVariables());
}

TEST_F(MssqlDeclare, PrintedNamesArePaddedByTheCommaStyle) {
  FmtOpt()->SortDeclareVars = 0;
  FmtOpt()->SetParameterListOption(0);
  FmtOpt()->DeclareVarInNewLine = 1;
  // With the comma in front, the first name has none, so blanks after it make up the difference:
  // one for ",@a", two for ", @a". In the second case "int" starts after 6 characters on both
  // lines, in the third after 7. With the comma at the end no padding is needed.
  const struct {
    uint8_t lfComma;
    const char* text;
  } cases[] = {
      {0, "DECLARE\r\n  @b int = 2,\r\n  @a int = 1"},
      // ", name" lines up with the first name.
      {1, "DECLARE\r\n  @b  int = 2\r\n  ,@a int = 1"},
      {2, "DECLARE\r\n  @b   int = 2\r\n  , @a int = 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lfComma);
    FmtOpt()->ParameterLfComma = c.lfComma;
    RawTree tree(u"DECLARE @b int = 2, @a int = 1");
    TMssqlDeclare s(DbVMssql);
    EXPECT_EQ(Printed(s, TwoInts(tree)), c.text);
  }
}

// The layout lines the declared names up before their types (or AS) and
// starts a SET cursor's FOR on a line of its own.
TEST_F(MssqlDeclare, LayoutHooks) {
  RawTree tree(u"DECLARE @long int,   @b   AS int SET @c = CURSOR FOR");
  auto* b = Var(tree, u"@b", {tree.T(u"int", 1)});
  b->AsKeyword = tree.T(u"AS");
  _TMssqlDeclare* node =
      Variables(tree, {Var(tree, u"@long", {tree.T(u"int")}), b}, {tree.T(u",")});
  TMssqlDeclare s(DbVMssql);
  Rebuilt(s, node);
  // Puts every token at one blank before and none after, so the numbers checked below come from
  // the alignment alone and not from the blanks of the script. The two tokens changed next are the
  // exception under test.
  for (int i = 0; i < tree.script.Count(); ++i) {
    tree.script[i]->SetSpaceBefore(1);
    tree.script[i]->SetSpaceAfter(0);
  }
  tree.T(u"AS")->SetSpaceBefore(3);
  tree.T(u"@b")->SetSpaceAfter(2);
  // These two options are not among the four the fixture saves, so the test keeps and restores
  // them itself, right after the one call that needs them.
  const uint8_t listOption = FmtOpt()->DeclareVarListOption;
  const uint8_t align = FmtOpt()->AlignListItems;
  FmtOpt()->DeclareVarListOption = 0;
  FmtOpt()->AlignListItems = 1;
  s.AlignColumns();
  FmtOpt()->DeclareVarListOption = listOption;
  FmtOpt()->AlignListItems = align;
  // @b moves right by what stood between it and AS, less the one blank.
  EXPECT_EQ(SpacesBefore(tree.T(u"AS")), 1);
  EXPECT_EQ(SpacesAfter(tree.T(u"@b")), 0);
  // Between @b and AS stood 2 + 3 = 5 blanks. One remains in front of AS, and the other 4 are
  // added to the single blank before @b, giving 5. The AS stays where it was while the name moves
  // up to it.
  EXPECT_EQ(SpacesBefore(tree.T(u"@b")), 5);

  // Only the fields the line break depends on are filled; target and "=" stay null. The query is
  // needed because it is what FOR introduces.
  auto* set = tree.Make<_TMssqlSet>();
  set->SetKind = kMssqlSetCursor;
  set->SetKeyword = tree.T(u"SET");
  set->CursorKeyword = tree.T(u"CURSOR");
  set->ForKeyword = tree.T(u"FOR");
  set->CursorQuery = Query(u"SELECT a FROM t");
  TMssqlSet cursor(DbVMssql);
  // The text itself is not used: the call is made for its analysis, which has to come before
  // MarkLineBreaks().
  Rebuilt(cursor, set);
  cursor.MarkLineBreaks();
  EXPECT_EQ(LineBreaksBefore(tree.T(u"FOR")), 1);
}

TEST(MssqlDeclareVar, PrinterOfAnotherOwner) {
  RawTree tree(u"x");
  auto* foreign = tree.Make<ForeignNode>();
  // The printer accepts a node of any class and checks it when asked for the text. The wrong owner
  // is answered with a message in place of the text, naming the class wanted and the class the
  // foreign node reports.
  _TMssql_declare_varPP printer(foreign);
  EXPECT_EQ(U8(printer.GetPrettyText()),
            "Owner class should be _TMssql_declare_var, error classtype:_TMssqlElement");
}

}  // namespace mssqldecl_test
}  // namespace lz
