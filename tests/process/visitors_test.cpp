/*
 * Exercises the visitors that walk statement and expression trees: rebuilding a statement's text,
 * naming its columns and tables, grouping the objects it uses, dropping conditions on listed
 * variables, and dumping XML. The earlier tests build tokens and trees by hand, typing names
 * through Analyze or by setting DbObjType, and use statements whose Iterate fixes the order of the
 * walk. The closing fixture runs real Oracle text through the parser and repeats most checks on
 * the result. A typical test sets Root or Statement on a visitor, calls Run and compares a flat
 * string, so the order of the walk is part of what is checked.
 */
#include "process/lzvisitors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "platform/tntstringlist.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"
#include "support/exprtree.h"
#include "support/minitokenizer.h"

namespace lz {
namespace visitors_test {

using test::ExprTree;
using test::MiniScript;

// Narrow text lets the expected values be plain char literals and makes a failed comparison print
// as characters.
std::string Utf8(WideStringView s) { return WideToUtf8(s); }

// A SELECT that walks what a query's walk brings to the visitors that read
// scopes and queries: itself around its tables, its WHERE condition and any
// further parts.
class WalkedSelect : public TSelectSqlStatement {
 public:
  // The type only labels the object; its class stays a SELECT. TargetTablesAreInScope relies on
  // this to run one body as DELETE, INSERT, UPDATE and MERGE.
  explicit WalkedSelect(TSqlStatementType type = sstSelect) : TSelectSqlStatement(DbVOracle) {
    SqlStatementType = type;
  }
  // Tables come before the condition, so a visitor that builds its scope from them knows the
  // aliases when the names arrive. PostVisit must pair with PreVisit: the tests expect the
  // visitors' stacks to be empty after a run, also when queries are nested.
  void Iterate(TLzVisitorAbs* Visitor) override {
    WalkFrame(Visitor, [&] {
      Visitor->PreVisit(this);
      for (int32_t i = 0; i < GetTables()->Count(); ++i) GetTables()->GetItem(i)->Iterate(Visitor);
      if (WhereCondition != nullptr) WhereCondition->Iterate(Visitor);
      for (TLz_Node* part : Parts) part->Iterate(Visitor);
      Visitor->PostVisit(this);
    });
  }
  // Walked in the order they were pushed, after WHERE. The pointers are not deleted here, so
  // whatever built the nodes has to outlive the walk.
  std::vector<TLz_Node*> Parts;
};

// An UPDATE walked the same way.
class WalkedUpdate : public TUpdateSqlStatement {
 public:
  WalkedUpdate() : TUpdateSqlStatement(DbVMssql) {}
  // Unlike WalkedSelect this does not walk a WHERE condition; words a visitor should meet have to
  // be put into Parts.
  void Iterate(TLzVisitorAbs* Visitor) override {
    WalkFrame(Visitor, [&] {
      Visitor->PreVisit(this);
      for (int32_t i = 0; i < GetTables()->Count(); ++i) GetTables()->GetItem(i)->Iterate(Visitor);
      for (TLz_Node* part : Parts) part->Iterate(Visitor);
      Visitor->PostVisit(this);
    });
  }
  std::vector<TLz_Node*> Parts;
};

// Conditions written as text, built as the grammars shape them: OR over AND
// over comparisons, parentheses, names (@ marks a SQL variable), numbers,
// and BETWEEN x AND y.
class Conditions : public ExprTree {
 public:
  // Recursive descent over the solid words: Or calls And, And calls Cmp, and Primary returns to Or
  // for a parenthesis. For "a = 1 and b = @v" And gets a = 1 from Cmp, takes the operator, gets b
  // = @v and joins both under Expr_AND. Resetting words and at lets one object parse several
  // conditions, and the trees already built stay usable. The text has to be a complete condition.
  TLzCustomExpression* Parse(std::u16string_view text) {
    MiniScript script(text);
    words.clear();
    for (int32_t i = 0; i < script.Count(); ++i) {
      if (script[i]->IsSolid()) words.emplace_back(script[i]->GetTokenText().View());
    }
    at = 0;
    return Or();
  }

 private:
  // False once the words have run out, which is what ends the loops in Or and And.
  bool Is(std::u16string_view w) const {
    return at < words.size() && SameTextInvariant(words[at], w);
  }
  TSourceToken* Take() {
    Blank();
    return Op(words[at++]);
  }
  TLzCustomExpression* Or() {
    TLzCustomExpression* e = And();
    while (Is(u"or")) {
      // The operator is taken in a statement of its own because C++ does not fix the order in
      // which arguments are evaluated: at must be past the operator before And reads on. The loop
      // makes chains lean left, so x or y or z becomes (x or y) or z.
      TSourceToken* op = Take();
      e = Expr(Expr_OR, e, op, And());
    }
    return e;
  }
  TLzCustomExpression* And() {
    TLzCustomExpression* e = Cmp();
    while (Is(u"and")) {
      TSourceToken* op = Take();
      e = Expr(Expr_AND, e, op, Cmp());
    }
    return e;
  }
  TLzCustomExpression* Cmp() {
    TLzCustomExpression* left = Primary();
    if (Is(u"between")) {
      // The AND between the bounds is consumed at this level, so the loop in And never takes it
      // for a logical one. "b between @v and 9" becomes Expr_Between with b on the left and an
      // Expr_BetweenTo of @v and 9 on the right.
      TSourceToken* op = Take();
      TLzCustomExpression* low = Primary();
      TSourceToken* andToken = Take();
      auto* bounds = Expr(Expr_BetweenTo, low, andToken, Primary());
      return Expr(Expr_Between, left, op, bounds);
    }
    if (Is(u"=") || Is(u">") || Is(u"<")) {
      TSourceToken* op = Take();
      return Expr(Expr_Comparison, left, op, Primary());
    }
    return left;
  }
  TLzCustomExpression* Primary() {
    Blank();
    const std::u16string w = words[at++];
    if (w == u"(") {
      TSourceToken* open = Token(u"(");
      // Starting again at Or lets any condition stand inside the parentheses. The increment of at
      // afterwards steps over the closing word, and a new token is made for it.
      TLzCustomExpression* inner = Or();
      Blank();
      ++at;
      auto* e = Expr(Expr_Parenthesis, inner, nullptr, nullptr);
      e->SetLeftParenToken(open);
      e->SetRightParenToken(Token(u")"));
      return e;
    }
    // The first character decides: a digit makes a number, anything else a name, so @v becomes a
    // column expression just like v.
    if (w[0] >= u'0' && w[0] <= u'9') return Num(w);
    return Col(w);
  }
  std::vector<std::u16string> words;
  // Index of the next word to read; Take and Primary each move it by one.
  size_t at = 0;
};

// ---- the text of a statement as written ----------------------------------------------

// Gives a statement the tokens from the n-th `from` to the n-th `to` of a
// script, as the splitter does; a ";" last becomes its terminator.
void Over(const MiniScript& s, TCustomSqlStatement* stmt, std::u16string_view from, int nFrom,
          std::u16string_view to, int nTo) {
  // Occurrences count from 0: in "select 1; select 2;" the pair `select` 1 and `;` 1 spans the
  // second statement. The range includes both ends as well as the blanks and comments between
  // them. The statement refers to the script's own tokens, so the script must live as long as the
  // statement is used.
  const int32_t first = s.Find(from, nFrom), last = s.Find(to, nTo);
  for (int32_t i = first; i <= last; ++i) stmt->AddToken(s[i]);
  if (s[last]->TokenType == ttSemicolon) stmt->TerminatorToken = s[last];
  // GetTextByVisitor returns an empty text for a statement that is not marked as parsed.
  stmt->Parsed = true;
}

// The statements own only the tokens between from and to, yet the expected texts reach further:
// comments next to that range are found through the token list it lies in. A comment line above
// belongs to the statement below it, while a comment on the same line as the previous terminator
// belongs to the previous statement, so "-- one" is absent from the text of "select 2".
TEST(TextByVisitor, KeepsTheBlanksLineBreaksAndCommentsAroundTheTokens) {
  const struct {
    const char* label;
    const char16_t* script;
    const char16_t* from;
    int nFrom;
    const char16_t* to;
    int nTo;
    TSqlStatementType type;
    const char16_t* expected;
  } cases[] = {
      {"a comment line above, a comment after the last token", u"-- head\r\nselect a,\r\n  b  from t -- tail\r\n",
       u"select", 0, u"t", 0, sstSelect, u"-- head\r\nselect a,\r\n  b  from t -- tail\r\n"},
      {"comments inside, on a line and between tokens",
       u"select a, /* x */ b\r\n-- inner\r\nfrom t", u"select", 0, u"t", 0, sstSelect,
       u"select a, /* x */ b\r\n-- inner\r\nfrom t"},
      {"a middle statement: the comment line above it, the one after its terminator",
       u"select 1;\r\n-- about two\r\nselect 2; -- two\r\nselect 3;", u"select", 1, u";", 1,
       sstSelect, u"-- about two\r\nselect 2; -- two\r\n"},
      {"a comment after the previous statement stays with it",
       u"select 1; -- one\r\nselect 2", u"select", 1, u"2", 0, sstSelect, u"select 2"},
      {"a block does not write its terminator",
       u"select 1;\r\n-- about two\r\nselect 2; -- two\r\nselect 3;", u"select", 1, u";", 1,
       sstMssqlBlock, u"-- about two\r\nselect 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    MiniScript script(c.script);
    TCustomSqlStatement stmt(DbVOracle);
    Over(script, &stmt, c.from, c.nFrom, c.to, c.nTo);
    // The type decides about the terminator. With the same tokens, sstSelect gives "select 2; --
    // two" and its line break, while sstMssqlBlock stops after "select 2" and loses the comment
    // behind the terminator too.
    stmt.SqlStatementType = c.type;
    EXPECT_EQ(Utf8(stmt.GetTextByVisitor()), Utf8(c.expected));
  }
}

// The same rules with the parser dividing the script: the line break after the first terminator
// goes with the first statement, "-- second" with the statement below it, and "-- last" is kept
// although no terminator comes before it.
TEST(TextByVisitor, OfParsedOracleStatements) {
  TZelkorSqlParser parser(DbVOracle);
  parser.SqlText.SetText(
      u"-- first\r\nselect a,  /* b next */ b\r\n  from t;\r\n"
      u"-- second\r\nselect c from u -- last\r\n");
  ASSERT_EQ(parser.Parse(), 0);
  ASSERT_EQ(parser.GetSqlStatements()->GetCount(), 2);
  EXPECT_EQ(Utf8(parser.GetSqlStatements()->GetStatement(0)->GetTextByVisitor()),
            "-- first\r\nselect a,  /* b next */ b\r\n  from t;\r\n");
  EXPECT_EQ(Utf8(parser.GetSqlStatements()->GetStatement(1)->GetTextByVisitor()),
            "-- second\r\nselect c from u -- last\r\n");
}

// Run leaves in each written token its place in the output, counted from 0. Comments take a number
// like other tokens; blanks get none and keep a negative TextPos, which the loop uses to skip
// them.
TEST(TextByVisitor, NumbersTheCommentsAndTokensItWrites) {
  MiniScript script(u"select a, /* x */ b");
  TCustomSqlStatement stmt(DbVOracle);
  Over(script, &stmt, u"select", 0, u"b", 0);
  TLzGetTextVisitor visitor;
  visitor.Statement = &stmt;
  visitor.Run();
  std::u16string order;
  for (int32_t i = 0; i < script.Count(); ++i) {
    if (script[i]->Extra().TextPos >= 0) {
      order += script[i]->GetTokenText().View();
      order += u"=" + Utf8ToWide(std::to_string(script[i]->Extra().TextPos)) + u" ";
    }
  }
  EXPECT_EQ(Utf8(order), "select=0 a=1 ,=2 /* x */=3 b=4 ");
}

TEST(TextByVisitor, EmptyUnlessParsedAndOwnTokensStandAlone) {
  MiniScript script(u"select 1");
  TCustomSqlStatement stmt(DbVOracle);
  Over(script, &stmt, u"select", 0, u"1", 0);
  stmt.Parsed = false;
  EXPECT_EQ(stmt.GetTextByVisitor(), u"");

  // A token outside any list has no surroundings: it is written after a blank.
  TSourceToken loose(nullptr);
  InitToken(&loose, u"x", ttIdentifier, 0, 0, 1, 1);
  loose.TokenCode = kTcIdentifier;
  TCustomSqlStatement alone(DbVOracle);
  alone.AddToken(&loose);
  alone.Parsed = true;
  EXPECT_EQ(alone.GetTextByVisitor(), u" x");

  TLzGetTextVisitor none;
  EXPECT_EQ(none.Run(), 0);
  EXPECT_EQ(none.Text, u"");
}

// ---- column names and events ---------------------------------------------------------

// a = t.b AND f(c) > 1, the names typed as an analysis types them.
struct ColumnCondition : ExprTree {
  ColumnCondition() {
    TLzCustomExpression* a = Col(u"a");
    Attr(a)->relname->DbObjType = dotField;
    TLzCustomExpression* tb = Col(u"t.b");
    // In a qualified name relname is the qualifier and Part(0) the column, so t.b gets a table
    // type and a field type. In the plain names a and c, relname itself is the field.
    Attr(tb)->relname->DbObjType = dotTable;
    Attr(tb)->Part(0)->DbObjType = dotField;
    auto* call = Node<TLz_FuncCall>();
    // The function name is made with Name and gets no object type, whereas its argument c is typed
    // as a field. That difference is what keeps f out of the collected columns.
    call->SetFuncNameAttr(Name(u"f"));
    call->LeftParen = Token(u"(");
    TLzCustomExpression* c = Col(u"c");
    Attr(c)->relname->DbObjType = dotField;
    call->Args = List();
    call->Args->Add(c);
    call->RightParen = Token(u")");
    TLzCustomExpression* fc = Expr(Expr_FuncCall, call, nullptr, nullptr);
    root = Expr(Expr_AND, Expr(Expr_Comparison, a, Op(u"="), tb), Op(u"AND"),
                Expr(Expr_Comparison, fc, Op(u">"), Num(u"1")));
  }
  // The cast is unchecked: the expression must come from Col, whose left operand is the attribute.
  static TLz_Attr* Attr(TLzCustomExpression* e) { return static_cast<TLz_Attr*>(e->LeftOperand); }
  TLzCustomExpression* root;
};

// The list is emptied before it is filled, so "left over" disappears. Columns appear in walk order
// with their qualifier, hence t.b and not b.
TEST(FieldsInExpression, NamesTheColumnsNotTheFunction) {
  ColumnCondition tree;
  TCustomSqlStatement stmt(DbVOracle);
  TTntStringList names;
  names.Add(u"left over");
  stmt.CheckFieldInExpression(&names, tree.root);
  EXPECT_EQ(Utf8(names.Text()), "a\r\nt.b\r\nc\r\n");

  // Without a names list nothing is walked.
  TLzFldInExprVisitor visitor;
  visitor.Mode = 2;
  visitor.Root = tree.root;
  EXPECT_EQ(visitor.Run(), 0);
}

TEST(FieldsInExpression, EventsNameTheQueryEachReferenceIsIn) {
  ExprTree tree;
  WalkedSelect outer;
  WalkedSelect inner;
  tree.AddTables(&outer, u"t");
  tree.AddTables(&inner, u"u");
  TLzCustomExpression* x = tree.Col(u"x");
  // Ties the reference to its query and types its name, as analysis of a parsed statement would; x
  // belongs to outer and w to inner.
  static_cast<TLz_Attr*>(x->LeftOperand)->Analyze(&outer, x, 4);
  TLzCustomExpression* w = tree.Col(u"w");
  static_cast<TLz_Attr*>(w->LeftOperand)->Analyze(&inner, w, 4);
  inner.SetWhereCondition(w);
  TLzCustomExpression* sub = tree.Expr(Expr_subquery, &inner, nullptr, nullptr);
  // The inner query is itself an operand of the condition, so walking outer's WHERE enters
  // inner.Iterate after x. That gives the expected order t, x, u, w.
  outer.SetWhereCondition(tree.Expr(Expr_In, x, tree.Op(u"IN"), sub));

  std::vector<std::string> seen;
  // Returns a handler that outlives the call, so the label is captured by value, while seen and
  // outer, which live to the end of the test, are captured by reference.
  auto record = [&](const char* what) {
    return [&seen, what, &outer](TLzComponent* sender, TSourceToken* token,
                                 TCustomSqlStatement* s) {
      seen.push_back(std::string(what) + " " + Utf8(token->GetTokenText().View()) + " by " +
                     std::string(sender->ClassName()) + " in " +
                     (s == &outer ? "outer" : "inner"));
    };
  };
  // The handlers are set on outer only, yet events from inside inner reach them as well, with the
  // innermost query passed as s.
  outer.SetOnField(record("field"));
  outer.SetOnTableToken(record("table"));

  // The walk starts at the statement that also receives the events.
  TLzFldInExprVisitor visitor;
  visitor.Root = &outer;
  visitor.Statement = &outer;
  visitor.Run();
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "table t by TLzTable in outer",
                      "field x by TLz_Attr in outer",
                      "table u by TLzTable in inner",
                      "field w by TLz_Attr in inner",
                  }));
  EXPECT_TRUE(visitor.SelectStack.empty());
  // The nested query hangs under the outer one, which never becomes its own
  // parent: following the parents up ends.
  EXPECT_EQ(inner.Ownstmt(), &outer);
  EXPECT_EQ(outer.Ownstmt(), nullptr);
  EXPECT_EQ(inner.GetTopLevelStatement(), &outer);
}

// ---- object tokens of an expression ----------------------------------------------------

TEST(DbObjectsOfExpression, TablesAndAliasesApartFromColumns) {
  // Gives the four words four different types. Tables and table aliases both land among the table
  // tokens, plain fields among the field tokens, and the field alias b in neither.
  ExprTree tree;
  TLzCustomExpression* e = tree.Bin(
      Expr_AND, [&] { return tree.Col(u"t.a"); }, u"AND", [&] { return tree.Col(u"e.b"); });
  // A negative part selects relname, the first word of the name; 0 and up select the words after
  // it.
  auto word = [&](TLzCustomExpression* x, int part) {
    auto* attr = static_cast<TLz_Attr*>(x->LeftOperand);
    return part < 0 ? attr->relname : attr->Part(part);
  };
  auto* left = static_cast<TLzCustomExpression*>(e->LeftOperand);
  auto* right = static_cast<TLzCustomExpression*>(e->RightOperand());
  word(left, -1)->DbObjType = dotTable;
  word(left, 0)->DbObjType = dotField;
  word(right, -1)->DbObjType = dotTableAlias;
  word(right, 0)->DbObjType = dotFieldAlias;  // not collected

  // A token put in beforehand shows that CollectDbObjects appends to the lists instead of clearing
  // them.
  e->GetTableTokens()->Add(tree.Token(u"kept"));
  e->CollectDbObjects();
  auto texts = [](TSourceTokenList* l) {
    std::string s;
    for (int32_t i = 0; i < l->Count(); ++i) s += Utf8(l->GetToken(i)->GetTokenText().View()) + " ";
    return s;
  };
  EXPECT_EQ(texts(e->GetTableTokens()), "kept t e ");
  EXPECT_EQ(texts(e->GetFieldTokens()), "a ");
}

// ---- inspected objects ----------------------------------------------------------------

std::string Records(TLzObjectList<TLzInspectDBObj>* objects) {
  // Writes each record as kind, name and tokens, followed by a blank: "1:emp[emp E] " is a record
  // of kind 1 named emp that collected the tokens emp and E.
  std::string s;
  for (int32_t i = 0; i < objects->Count(); ++i) {
    TLzInspectDBObj* r = objects->Get(i);
    s += std::to_string(r->ObjKind) + ":" + Utf8(r->Name) + "[";
    for (int32_t k = 0; k < r->Tokens->Count(); ++k) {
      s += (k ? " " : "") + Utf8(r->Tokens->GetToken(k)->GetTokenText().View());
    }
    s += "] ";
  }
  return s;
}

// Names match regardless of case and a record keeps the spelling met first, so DEPT joins dept.
// The alias e is recorded under kind 7 from its declaration and from e.sal, while the word E,
// typed as a table, is looked up in scope and joins emp under kind 1.
TEST(InspectDBObjects, OneRecordPerKindAndNameInKindOrder) {
  ExprTree tree;
  WalkedSelect stmt;
  tree.AddTables(&stmt, u"emp e, dept");
  auto analysed = [&](std::u16string_view name) {
    TLzCustomExpression* x = tree.Col(name);
    static_cast<TLz_Attr*>(x->LeftOperand)->Analyze(&stmt, x, 4);
    return x;
  };
  TLzCustomExpression* sal = analysed(u"e.sal");
  TLzCustomExpression* dno = analysed(u"DEPT.dno");
  TLzCustomExpression* cmp = tree.Expr(Expr_Comparison, sal, tree.Op(u">"), dno);
  // A table-typed word that is the alias of a table in scope is that table.
  TLzCustomExpression* viaAlias = tree.Col(u"E");
  static_cast<TLz_Attr*>(viaAlias->LeftOperand)->relname->DbObjType = dotTable;
  stmt.SetWhereCondition(tree.Expr(Expr_AND, cmp, tree.Op(u"AND"), viaAlias));

  stmt.InspectDBObjects();
  EXPECT_EQ(Records(stmt.GetInspectedObjects()),
            "1:emp[emp E] 1:dept[dept DEPT] 6:sal[sal] 6:dno[dno] 7:e[e e] ");
  // A second run adds to the records it finds.
  stmt.InspectDBObjects();
  EXPECT_EQ(Records(stmt.GetInspectedObjects()),
            "1:emp[emp E emp E] 1:dept[dept DEPT dept DEPT] 6:sal[sal sal] 6:dno[dno dno] "
            "7:e[e e e e] ");
}

// Both queries use the alias x for different tables. The outer x is placed after the subquery on
// purpose: it must mean emp again once the inner scope has been left. Running the visitor directly
// leaves the records in the order they were met, so kind 7 stands before the second kind 1;
// InspectDBObjects is what orders them by kind.
TEST(InspectDBObjects, AliasesResolveInTheirOwnQueryOnly) {
  ExprTree tree;
  WalkedSelect outer;
  WalkedSelect inner;
  tree.AddTables(&outer, u"emp x");
  tree.AddTables(&inner, u"dept x");
  auto tableWord = [&](std::u16string_view text) {
    TLzCustomExpression* e = tree.Col(text);
    static_cast<TLz_Attr*>(e->LeftOperand)->relname->DbObjType = dotTable;
    return e;
  };
  inner.Parts.push_back(tableWord(u"x"));
  outer.Parts.push_back(tree.Expr(Expr_subquery, &inner, nullptr, nullptr));
  outer.Parts.push_back(tableWord(u"x"));

  TLzObjectList<TLzInspectDBObj> objects(true);
  TLzInspectDBObjVisitor visitor;
  visitor.Statement = &outer;
  visitor.Objects = &objects;
  visitor.Run();
  EXPECT_EQ(Records(&objects), "1:emp[emp x] 7:x[x x] 1:dept[dept x] ");
  EXPECT_TRUE(visitor.ScopeTables.empty());
}

// Whether an UPDATE sees the tables beyond its target follows its model:
// a FROM list (or several targets) brings them into scope.
TEST(InspectDBObjects, UpdateWithAJoinListSeesEveryTable) {
  for (bool joined : {true, false}) {
    SCOPED_TRACE(joined);
    ExprTree tree;
    WalkedUpdate stmt;
    stmt.TargetTable = tree.AddTable(&stmt, u"emp", u"t");
    TLzTable* dept = tree.AddTable(&stmt, u"dept", u"d");
    // dept is in the table list in both rounds; only the join makes it visible as a scope table.
    if (joined) {
      auto* join = new TLzJoin(&stmt);
      join->SetTable(dept);
      stmt.FromJoins->Add(join);
    }
    for (const char16_t* word : {u"t", u"d"}) {
      TLzCustomExpression* e = tree.Col(word);
      static_cast<TLz_Attr*>(e->LeftOperand)->relname->DbObjType = dotTable;
      stmt.Parts.push_back(e);
    }
    stmt.InspectDBObjects();
    // t resolves to emp either way because it is the target. Without the join d is not resolved,
    // so it gets a kind 1 record of its own next to dept.
    EXPECT_EQ(Records(stmt.GetInspectedObjects()),
              joined ? "1:emp[emp t] 1:dept[dept d] 7:t[t] 7:d[d] "
                     : "1:emp[emp t] 1:dept[dept] 1:d[d] 7:t[t] 7:d[d] ");
  }
}

TEST(InspectDBObjects, TargetTablesAreInScope) {
  const struct {
    TSqlStatementType type;
    bool fromTable;  // the statement also lists a FROM table
    const char* expected;
  } cases[] = {
      {sstDelete, false, "1:emp[emp t] 7:t[t] "},
      {sstInsert, false, "1:emp[emp t] 7:t[t] "},
      {sstUpdate, false, "1:emp[emp t] 7:t[t] "},
      // Without a target in scope the word stays a name of its own.
      {sstMerge, false, "1:emp[emp] 1:t[t] 7:t[t] "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ExprTree tree;
    WalkedSelect stmt(c.type);
    stmt.TargetTable = tree.AddTable(&stmt, u"emp", u"t");
    if (c.fromTable) {
      tree.AddTable(&stmt, u"dept", u"d");
    } else {
      // With the table list emptied, t can resolve only through TargetTable. Adding the target to
      // Parts keeps it in the walk, so emp and its alias are still recorded.
      stmt.GetTables()->Clear();
      stmt.Parts.push_back(stmt.TargetTable);
    }
    for (const char16_t* word : {u"t", u"d"}) {
      TLzCustomExpression* e = tree.Col(word);
      static_cast<TLz_Attr*>(e->LeftOperand)->relname->DbObjType = dotTable;
      if (c.fromTable || word[0] == u't') stmt.Parts.push_back(e);
    }
    stmt.InspectDBObjects();
    EXPECT_EQ(Records(stmt.GetInspectedObjects()), c.expected);
  }
}

// ---- removing conditions that use variables -------------------------------------------

struct RemovalCase {
  const char* label;
  const char16_t* condition;
  // Split at commas with blanks kept: "@x, @v" lists "@x" and " @v", and the second does not match
  // @v.
  const char16_t* vars;
  // The condition's text after the run, without outer blanks; empty when no term is left.
  const char* expected;
};

// A comparison or BETWEEN goes as a whole once a listed variable occurs in it, and a logical
// operator left with one side gives way to that side. In "a = 1 and (b = @v or c = 2)" the OR
// shrinks to c = 2 and the parentheses stay; when both inner terms go, the empty parentheses go
// too and the AND shrinks to a = 1.
const RemovalCase kRemovals[] = {
    {"first of two terms", u"a = @v and b = 1", u"@v", "b = 1"},
    {"second of two terms", u"a = 1 and b = @v", u"@v", "a = 1"},
    {"the only comparison", u"a = @v", u"@v", ""},
    {"case is ignored", u"a = @V and b = 1", u"@v", "b = 1"},
    {"inside a parenthesis", u"a = 1 and (b = @v or c = 2)", u"@v", "a = 1 and (c = 2)"},
    {"an emptied parenthesis goes with its AND", u"a = 1 and (b = @v or c = @w)", u"@v,@w",
     "a = 1"},
    {"middle of a chain", u"a = 1 and b = @v and c = 2", u"@v", "a = 1 and c = 2"},
    {"in a BETWEEN bound", u"a = 1 and b between @v and 9", u"@v", "a = 1"},
    {"names are not trimmed", u"a = @v and b = 1", u"@x, @v", "a = @v and b = 1"},
    {"an empty name matches nothing", u"a = @v and b = 1", u"@x,,", "a = @v and b = 1"},
    {"a column of the same text is no variable", u"a = v and b = 1", u"v", "a = v and b = 1"},
};

TEST(ModifyVariables, RemovesTheTermsThatUseAListedVariable) {
  for (const RemovalCase& c : kRemovals) {
    SCOPED_TRACE(c.label);
    Conditions tree;
    TLzCustomExpression* root = tree.Parse(c.condition);
    TLzModifyVar2Visitor visitor;
    visitor.Root = root;
    visitor.VarNames = c.vars;
    EXPECT_EQ(visitor.Run(), 0);
    // Reads through the same root pointer as before the run: the tree is rewritten in place, even
    // when nothing of the condition remains.
    EXPECT_EQ(Utf8(TrimChar(root->GetAsText(), u' ')), c.expected);
    EXPECT_TRUE(visitor.ExprStack.empty());
    // The run must leave Tag at 0 on each node it can reach from the root. Returning true keeps
    // the traversal going.
    root->PreOrderTraverse([](TLz_Node* n, bool) {
      EXPECT_EQ(n->Tag(), 0);
      return true;
    });
  }
}

// Every expression of an analysed WHERE condition carries its location.
void MarkWhere(TLzCustomExpression* condition) {
  // Conditions built by hand have not been analysed, so the location is set here. Nodes that are
  // not expressions give null from AsExpression and are passed over.
  condition->PreOrderTraverse([](TLz_Node* n, bool) {
    if (TLzCustomExpression* e = AsExpression(n)) e->Location = 4;
    return true;
  });
}

// In the outer condition param = @f1 and f2 = @f2 go, while f3 = 2 stays because the listed name
// is @f3 and f3 is a plain column. The subquery is reached through Parts, and its only comparison
// goes, which leaves an empty text.
TEST(WhereClauseVariables, EveryWhereConditionOfTheStatement) {
  Conditions tree;
  WalkedSelect outer;
  WalkedSelect inner;
  inner.SetWhereCondition(tree.Parse(u"param = @f1"));
  outer.Parts.push_back(tree.Expr(Expr_subquery, &inner, nullptr, nullptr));
  outer.SetWhereCondition(tree.Parse(u"param = @f1 and (f1 > 1 or f2 = @f2) and f3 = 2"));
  MarkWhere(static_cast<TLzCustomExpression*>(inner.WhereCondition));
  MarkWhere(static_cast<TLzCustomExpression*>(outer.WhereCondition));

  TLzWhereClauseVisitor visitor;
  visitor.Statement = &outer;
  visitor.VarNames = u"@f1,@f2,@f3";
  EXPECT_EQ(visitor.Run(), 0);
  EXPECT_EQ(Utf8(TrimChar(outer.WhereCondition->GetAsText(), u' ')), "(f1 > 1) and f3 = 2");
  EXPECT_EQ(Utf8(TrimChar(inner.WhereCondition->GetAsText(), u' ')), "");

  TLzWhereClauseVisitor none;
  EXPECT_EQ(none.Run(), 0);
}

TEST(WhereClauseVariables, AVeryLongConditionIsRewrittenOnce) {
  // Every expression of the chain has the WHERE location; rewriting each as
  // a condition of its own would visit the chain once per level.
  constexpr int kTerms = 20000;
  ExprTree tree;
  std::vector<std::u16string> names{u"@v"};
  // The loop adds x1 to x19998, so with @v at both ends the chain has 20000 terms. Removing the
  // ends touches the deepest and the topmost level, and the text must then start with x1 and end
  // with x19998.
  for (int i = 1; i < kTerms - 1; ++i) names.push_back(u"x" + Utf8ToWide(std::to_string(i)));
  names.push_back(u"@v");
  WalkedSelect stmt;
  auto* chain = tree.AndChain(names);
  stmt.SetWhereCondition(chain);
  MarkWhere(chain);

  TLzWhereClauseVisitor visitor;
  visitor.Statement = &stmt;
  visitor.VarNames = u"@v";
  visitor.Run();
  const WideString text = TrimChar(chain->GetAsText(), u' ');
  EXPECT_TRUE(text.starts_with(u"x1 and x2 and")) << Utf8(text.substr(0, 40));
  EXPECT_TRUE(text.ends_with(u"and x19998")) << Utf8(text.substr(text.size() - 40));
  // Counting the marked nodes gives one failure at most, where a check per node could report tens
  // of thousands.
  int marked = 0;
  chain->PreOrderTraverse([&](TLz_Node* n, bool) {
    marked += n->Tag() != 0;
    return true;
  });
  EXPECT_EQ(marked, 0);
}

}  // namespace visitors_test
}  // namespace lz

namespace lz {
namespace visitors_test {

// Two analysed Oracle queries, the second with a correlated subquery.
class OracleQueries : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can use q1, q2 and sub
  // without checking them. The right side of IN is an expression that holds the nested SELECT as
  // its left operand.
  void SetUp() override {
    parser.SqlText.SetText(
        u"select e.sal, d.dname from emp e, dept d\r\n"
        u"  where e.deptno = d.deptno and upper(e.ename) = 'X';\r\n"
        u"select a from t where b in (select c from u x where x.c > t.a)");
    ASSERT_EQ(parser.Parse(), 0);
    q1 = parser.GetSqlStatements()->GetStatement(0);
    q2 = parser.GetSqlStatements()->GetStatement(1);
    ASSERT_NE(q2->WhereCondition, nullptr);
    auto* in = AsExpression(q2->WhereCondition);
    sub = dynamic_cast<TSelectSqlStatement*>(AsExpression(in->RightOperand())->LeftOperand);
    ASSERT_NE(sub, nullptr);
  }
  // Source of the statements the pointers below refer to. GoogleTest builds a new fixture for each
  // test, so handlers and inspected records do not carry over from one to the next.
  TZelkorSqlParser parser{DbVOracle};
  TCustomSqlStatement* q1 = nullptr;
  TCustomSqlStatement* q2 = nullptr;
  TSelectSqlStatement* sub = nullptr;
};

// The counts follow from the script: e occurs as the alias declaration and in e.sal, e.deptno and
// e.ename, which makes four tokens. In the second query the t of the correlated t.a resolves to
// the outer table, so it joins the record of t although it stands in the subquery.
TEST_F(OracleQueries, InspectedObjects) {
  q1->InspectDBObjects();
  EXPECT_EQ(Records(q1->GetInspectedObjects()),
            "1:emp[emp] 1:dept[dept] 6:sal[sal] 6:dname[dname] 6:deptno[deptno deptno] "
            "6:ename[ename] 7:e[e e e e] 7:d[d d d] 11:upper[upper] ");
  q2->InspectDBObjects();
  EXPECT_EQ(Records(q2->GetInspectedObjects()), "1:t[t t] 1:u[u] 6:a[a a] 6:b[b] 6:c[c c] 7:x[x x] ");
}

// Only the condition is walked, so the selected columns sal and dname are missing; ename is found
// inside the call, but upper is not listed.
TEST_F(OracleQueries, ColumnNamesOfTheWhereCondition) {
  TTntStringList names;
  q1->CheckFieldInExpression(&names, q1->WhereCondition);
  EXPECT_EQ(Utf8(names.Text()), "e.deptno\r\nd.deptno\r\ne.ename\r\n");
}

// A parsed query brings its selected columns before its tables, unlike WalkedSelect. A qualified
// name raises two events, the qualifier first. The query reported is the one the reference is
// written in: t.a counts as inner although t is a table of the outer query.
TEST_F(OracleQueries, ColumnAndTableEventsNameTheirQuery) {
  std::vector<std::string> seen;
  auto record = [&](const char* what) {
    return [&seen, what, this](TLzComponent* sender, TSourceToken* token,
                               TCustomSqlStatement* s) {
      seen.push_back(std::string(what) + " " + Utf8(token->GetTokenText().View()) + " by " +
                     std::string(sender->ClassName()) + (s == q2 ? "" : " inner"));
    };
  };
  q2->SetOnField(record("field"));
  q2->SetOnTableToken(record("table"));
  TLzFldInExprVisitor visitor;
  visitor.Root = q2;
  visitor.Statement = q2;
  visitor.Run();
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "field a by TLz_Attr", "table t by TLzTable", "field b by TLz_Attr",
                      "field c by TLz_Attr inner", "table u by TLzTable inner",
                      "table x by TLzTable inner", "table x by TLz_Attr inner",
                      "field c by TLz_Attr inner", "table t by TLz_Attr inner",
                      "field a by TLz_Attr inner"}));
  // The walk started at the statement itself, which does not become its own
  // parent.
  EXPECT_EQ(q2->Ownstmt(), nullptr);
  EXPECT_EQ(sub->GetTopLevelStatement(), q2);
}

TEST_F(OracleQueries, ParseTreeXml) {
  // A query is its own XML.
  TLzParseTree2XMLVisitor whole;
  whole.Root = q1;
  whole.Run();
  EXPECT_EQ(whole.Xml, q1->GetAsXml());
  // Inside a tree its XML stands for it: its parts are not dumped again.
  TLzParseTree2XMLVisitor condition;
  condition.Root = q2->WhereCondition;
  condition.Run();
  const WideString own = sub->GetAsXml();
  const size_t at = condition.Xml.find(own);
  ASSERT_NE(at, WideString::npos);
  // After the subquery's XML only the closing tags of the two expressions around it may follow,
  // the inner before the outer. A second dump of the subquery's parts would show up between them.
  EXPECT_EQ(Utf8(condition.Xml.substr(at + own.size())),
            "\r\n</TLzCustomExpression_2>\r\n</TLzCustomExpression_1>");
}

TEST_F(OracleQueries, TextAsWritten) {
  EXPECT_EQ(Utf8(q1->GetTextByVisitor()),
            "select e.sal, d.dname from emp e, dept d\r\n"
            "  where e.deptno = d.deptno and upper(e.ename) = 'X';\r\n");
  // The script given in SetUp stops right after the parenthesis, yet the parsed statement's text
  // ends with a line break, which the expected value has to include.
  EXPECT_EQ(Utf8(q2->GetTextByVisitor()),
            "select a from t where b in (select c from u x where x.c > t.a)\r\n");
}

}  // namespace visitors_test
}  // namespace lz
