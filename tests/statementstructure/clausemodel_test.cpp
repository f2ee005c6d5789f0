// Constraints, tables, fields and joins over hand-built raw trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stdstatements.h"
#include "support/nametree.h"
#include "support/xmlcheck.h"

namespace lz {
namespace clausemodel_test {

using test::NameTree;
using test::TokenTextCollector;
using test::XmlChecker;

// Narrows each UTF-16 unit to one char so that gtest prints readable text when a comparison fails.
// It keeps only characters that fit a char, so the texts compared in these tests are plain ASCII.
std::string N(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// An expression whose text is its operands around its operator, as the
// expression model writes a binary expression.
class BinExpr : public TLzCustomExpression {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TTestBinExpr"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }
  explicit BinExpr(TLzComponent* AOwner = nullptr) : TLzCustomExpression(AOwner) {}
  // Attribute and constant nodes have a single part, and Part finds it in the left operand or,
  // failing that, in the operator token. The other kinds write left, operator and right with
  // single blanks: Bin(Column(a), +, Column(b)) gives "a + b". That second path reads the operator
  // token unchecked, so such a node must have one.
  WideString GetAsText() override {
    if (OpType == Expr_Attr || OpType == Expr_Const) return Part(LeftOperand);
    return Part(LeftOperand) + u" " + OperatorToken()->GetTokenText() + u" " + Part(RightOperand());
  }
  WideString GetPrettyText() override { return GetAsText(); }

 private:
  // The fallback is what makes constants work: Const leaves the left operand null and puts its
  // text in the operator token. With neither an operand nor an operator token the part is empty.
  WideString Part(TLz_Node* n) {
    if (n) return n->GetAsText();
    return OperatorToken() ? WideString(OperatorToken()->GetTokenText().View()) : WideString();
  }
};

// Returns the texts of the tokens the object visits, in visiting order. Tests set this beside
// GetAsText because the text can write words that have no token, while a walk reports tokens.
std::u16string Walk(TLzVisitedAbs* obj) {
  TokenTextCollector c;
  obj->Iterate(&c);
  return c.texts;
}

// Builds the raw nodes the tests feed to the model. Members are destroyed in reverse order, so
// stmt goes first, while the nodes and tokens of tree that it may point to still exist.
struct Fixture {
  NameTree tree;
  TSelectSqlStatement stmt{DbVMssql};

  TSourceToken* T(std::u16string_view text) { return tree.Token(text); }

  // Holds the name in the left operand and sets no operator token, so the text is the name alone.
  BinExpr* Column(std::u16string_view name) {
    auto* e = tree.Node<BinExpr>();
    e->OpType = Expr_Attr;
    e->LeftOperand = tree.Name(name);
    return e;
  }
  // Holds its text only in the operator token. The left operand stays null, and BinExpr::Part
  // falls back to the token.
  BinExpr* Const(std::u16string_view text) {
    auto* e = tree.Node<BinExpr>();
    e->OpType = Expr_Const;
    e->SetOperatorToken(T(text));
    return e;
  }
  BinExpr* Bin(TLz_Node* l, std::u16string_view op, TLz_Node* r, TLzOpType type) {
    auto* e = tree.Node<BinExpr>();
    e->OpType = type;
    e->LeftOperand = l;
    e->SetRightOperand(r);
    e->SetOperatorToken(T(op));
    return e;
  }
  // An empty alias leaves AliasClause unset, which differs from a clause with an empty word.
  TLz_TableRef* Ref(std::u16string_view name, std::u16string_view alias = u"") {
    auto* ref = tree.Node<TLz_TableRef>();
    ref->ReferencedNode = tree.Name(name);
    if (!alias.empty()) ref->AliasClause = Alias(alias);
    return ref;
  }
  TLz_AliasClause* Alias(std::u16string_view alias) {
    auto* a = tree.Node<TLz_AliasClause>();
    a->AliasToken = T(alias);
    return a;
  }
  // Each comma is attached to the name after it, as its separator, and the first name has none.
  // For {x, s.y} the comma belongs to s.y.
  TLz_List* Names(std::initializer_list<std::u16string_view> names) {
    TLz_List* list = tree.List();
    for (auto n : names) {
      TLz_Attr* a = tree.Name(n);
      if (list->Count() > 0) a->SetSeparatorToken(T(u","));
      list->Add(a);
    }
    return list;
  }
};

// ---- constraints -----------------------------------------------------------------------------

TEST(Constraint, TextsByKind) {
  // Each case builds its constraint through a function taking the fixture, so nothing is made
  // until the loop has a fresh fixture for it. An unnamed constraint's text starts with two
  // blanks, where a named one has CONSTRAINT and its name, each followed by one blank.
  struct Case {
    const char* name;
    std::function<TLzConstraint*(Fixture&)> make;
    std::u16string text;
  };
  const Case cases[] = {
      {"not null from the script",
       [](Fixture& f) {
         // Both words come from tokens, so the text keeps their upper case.
         auto* c = f.tree.Node<TLzConstraint>();
         c->ConstraintKind = 1;
         c->NotToken = f.T(u"NOT");
         c->NullToken = f.T(u"NULL");
         return c;
       },
       u"  NOT NULL"},
      {"named not null",
       [](Fixture& f) {
         // NotToken and NullToken stay unset here, so the text supplies its own lower-case "not
         // null" after the name.
         auto* c = f.tree.Node<TLzConstraint>();
         c->ConstraintKind = 1;
         c->ConstraintToken = f.T(u"CONSTRAINT");
         c->NameToken = f.T(u"nn");
         return c;
       },
       u"CONSTRAINT nn not null"},
      {"default made by the constructor",
       [](Fixture& f) {
         // No token for the word is set and the text still writes "default". The two blanks
         // between the word and the value are part of the expected text.
         auto* c = f.tree.Node<TLzConstraint>();
         c->ConstraintKind = 7;
         c->Expression = f.Const(u"0");
         return c;
       },
       u"  default  0"},
      {"identity with seed and increment",
       [](Fixture& f) {
         // Only the word and the two numbers are set. The parentheses and the comma in the
         // expected text are written without tokens.
         auto* c = f.tree.Node<TLzConstraint>();
         c->ConstraintKind = 15;
         c->IdentityToken = f.T(u"IDENTITY");
         c->IdentitySeed = f.Const(u"1");
         c->IdentityIncrement = f.Const(u"2");
         return c;
       },
       u"  IDENTITY ( 1 , 2 )"},
      {"table unique",
       [](Fixture& f) {
         // The blanks around the parentheses differ by kind: unique gives "(a )" and primary key
         // gives "( a )". Both spellings are compared exactly, so merging the two code paths would
         // show up here.
         auto* c = f.tree.Node<TLzConstraint>();
         c->ConstraintKind = 3;
         c->IsTableConstraint = true;
         c->GetAttrList()->Add(f.tree.Name(u"a"));
         return c;
       },
       u"  unique (a )"},
      {"table primary key",
       [](Fixture& f) {
         auto* c = f.tree.Node<TLzConstraint>();
         c->ConstraintKind = 4;
         c->IsTableConstraint = true;
         c->GetAttrList()->Add(f.tree.Name(u"a"));
         return c;
       },
       u"  primary key ( a )"},
      {"option words first, third, second, fourth",
       [](Fixture& f) {
         // The four words are written in the order 1, 3, 2, 4, not by their numbers, and one more
         // blank precedes them than in the other unnamed cases.
         auto* c = f.tree.Node<TLzConstraint>();
         c->ConstraintKind = 19;
         c->OptionToken1 = f.T(u"w1");
         c->OptionToken2 = f.T(u"w2");
         c->OptionToken3 = f.T(u"w3");
         c->OptionToken4 = f.T(u"w4");
         return c;
       },
       u"   w1 w3 w2 w4"},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps tokens and statement state of one constraint from reaching
    // the next.
    Fixture f;
    TLzConstraint* con = c.make(f);
    EXPECT_EQ(N(con->GetAsText()), N(c.text)) << c.name;
  }
}

TEST(Constraint, ReplacementTextOnlyInPlainText) {
  Fixture f;
  auto* c = f.tree.Node<TLzConstraint>();
  c->ConstraintKind = 2;
  c->NullToken = f.T(u"NULL");
  // The replacement affects GetAsText alone. GetPrettyText still builds its result from the
  // tokens, which is why it answers "NULL" and not "x".
  c->SetAsText(u"x");
  EXPECT_EQ(N(c->GetAsText()), "x");
  EXPECT_EQ(N(c->GetPrettyText()), "NULL");
}

TEST(Constraint, ForeignKeyKeepsItsColumnsBeforeAnalysis) {
  Fixture f;
  // The reference clause is built and checked on its own as well, since its text appears unchanged
  // inside the text of the constraint that holds it.
  auto* ref = f.tree.Node<TLzConstraintRefClause>();
  ref->ReferencesToken = f.T(u"REFERENCES");
  ref->ReferencedTable = f.tree.Name(u"t");
  // A qualified name counts as one column, so this list has two columns although s.y is made of
  // several words.
  ref->ColumnList = f.Names({u"x", u"s.y"});
  auto* c = f.tree.Node<TLzConstraint>();
  c->ConstraintKind = 5;
  c->ForeignToken = f.T(u"FOREIGN");
  c->KeyToken = f.T(u"KEY");
  c->ColumnList = f.Names({u"a"});
  c->RefClause = ref;
  // Before Analyze, the columns exist only in the raw ColumnList of each node, and the texts must
  // already be complete from that.
  EXPECT_EQ(N(ref->GetAsText()), "REFERENCES t(x,s.y)");
  EXPECT_EQ(N(c->GetAsText()), "  FOREIGN KEY ( a ) REFERENCES t(x,s.y)");

  // Analysis files the raw names in the model lists: x and s.y in ConstraintColumns of the
  // reference, a in the constraint's own attribute list. The texts compared afterwards are the
  // same as before, so the columns are not written from both places.
  c->Analyze(nullptr, &f.stmt, 19);
  EXPECT_EQ(ref->ConstraintColumns.Count(), 2);
  EXPECT_EQ(c->GetAttrList()->Count(), 1);
  EXPECT_EQ(N(ref->GetAsText()), "REFERENCES t(x,s.y)");
  EXPECT_EQ(N(c->GetAsText()), "  FOREIGN KEY ( a ) REFERENCES t(x,s.y)");
  // Analysing twice keeps each column once.
  c->Analyze(nullptr, &f.stmt, 19);
  EXPECT_EQ(c->GetAttrList()->Count(), 1);
  EXPECT_EQ(ref->ConstraintColumns.Count(), 2);
}

TEST(Constraint, PrimaryKeyRegistersItsIndexName) {
  Fixture f;
  auto* c = f.tree.Node<TLzConstraint>();
  c->ConstraintKind = 4;
  c->IsTableConstraint = true;
  // The constraint has two names here, and analysis must tell them apart: the index name is typed
  // dotIndex and filed with the statement, while the constraint name keeps dotUnknown.
  c->IndexNameToken = f.T(u"pk");
  c->NameToken = f.T(u"cn");
  c->ColumnList = f.Names({u"a", u"b"});
  c->Analyze(nullptr, &f.stmt, 19);
  EXPECT_EQ(c->IndexNameToken->DbObjType, dotIndex);
  EXPECT_EQ(c->NameToken->DbObjType, dotUnknown);
  // A count of one shows that the constraint name was not filed as an index as well.
  EXPECT_EQ(f.stmt.GetIndexTokens()->Count(), 1);
  ASSERT_EQ(c->GetAttrList()->Count(), 2);
  // The last token of a column name is the one typed as a field. Checking the second column, b,
  // shows that analysis went past the first.
  EXPECT_EQ(c->GetAttrList()->GetItem(1)->GetLastToken()->DbObjType, dotField);
}

TEST(Constraint, WalkFollowsTheText) {
  Fixture f;
  auto* c = f.tree.Node<TLzConstraint>();
  c->ConstraintKind = 15;
  // Unlike the identity case among the text tests, this one sets both parentheses as tokens,
  // because the walk can report them only if they exist.
  c->IdentityToken = f.T(u"IDENTITY");
  c->LeftParenToken = f.T(u"(");
  c->RightParenToken = f.T(u")");
  c->IdentitySeed = f.tree.Name(u"1");
  c->IdentityIncrement = f.tree.Name(u"2");
  // No comma token: the text writes one, the walk visits none.
  EXPECT_EQ(N(Walk(c)), "IDENTITY ( 1 2 )");
}

TEST(Constraint, ListSeparatesTableConstraintsByTheirComma) {
  Fixture f;
  // Declared after the fixture, so the list is destroyed before the nodes it points to.
  TLzConstraintList list(false);
  auto* a = f.tree.Node<TLzConstraint>();
  a->ConstraintKind = 4;
  a->IsTableConstraint = true;
  a->GetAttrList()->Add(f.tree.Name(u"a"));
  auto* b = f.tree.Node<TLzConstraint>();
  b->ConstraintKind = 3;
  b->IsTableConstraint = true;
  b->GetAttrList()->Add(f.tree.Name(u"b"));
  // The comma sits on the second constraint but is written directly after the first one's text,
  // ahead of the second one's two leading blanks.
  b->SetSeparatorToken(f.T(u","));
  list.Add(a);
  list.Add(b);
  EXPECT_EQ(N(list.GetAsText()), "  primary key ( a ),  unique (b )");
  // The formatted text starts at each constraint's first word.
  EXPECT_EQ(N(list.GetPrettyText()), "primary key ( a ),\r\nunique (b)");
}

// ---- tables ----------------------------------------------------------------------------------

TEST(Table, NolockCallIsANamedTableWithHints) {
  Fixture f;
  // In the raw tree "t(nolock)" has the shape of a function call with one argument.
  // BuildTableFromReference looks at the argument name, finds a hint word and makes a named table
  // of it.
  auto* call = f.tree.Node<TLz_FuncCall>();
  call->NameAttr = f.tree.Name(u"t");
  call->Args = f.tree.List();
  call->Args->Add(f.tree.Name(u"nolock"));
  call->LeftParen = f.T(u"(");
  call->RightParen = f.T(u")");
  auto* ref = f.tree.Node<TLz_TableRef>();
  ref->ReferencedNode = call;
  TLzTable* table = BuildTableFromReference(&f.stmt, ref);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Kind, kTableName);
  // The text puts a blank between name and parenthesis, though the call it came from has no such
  // blank of its own.
  EXPECT_EQ(N(table->GetAsText()), "t (nolock)");
  EXPECT_EQ(N(table->GetTableName()), "t");
  EXPECT_EQ(N(Walk(table)), "t ( nolock )");
  // The builder files the table with the statement itself, so a caller must not add it again.
  EXPECT_EQ(f.stmt.GetTables()->Count(), 1);

  // Not a hint word: a table function.
  auto* fn = f.tree.Node<TLz_FuncCall>();
  // Same shape as the call above, but x is no hint word. The parenthesis tokens are left out, as
  // the choice of kind does not depend on them.
  fn->NameAttr = f.tree.Name(u"fn");
  fn->Args = f.tree.List();
  fn->Args->Add(f.tree.Name(u"x"));
  auto* ref2 = f.tree.Node<TLz_TableRef>();
  ref2->ReferencedNode = fn;
  EXPECT_EQ(BuildTableFromReference(&f.stmt, ref2)->Kind, kTableFunction);
}

TEST(Table, HintsWithKeywordAndOverrides) {
  Fixture f;
  auto* ref = f.Ref(u"s.t1", u"a");
  // Rare() gives write access to the part that holds the hint list, while HintList() on the next
  // line reads it back. No token for the word is set, yet the text writes "with".
  ref->Rare().HintList = f.tree.List();
  ref->HintList()->Add(f.tree.Name(u"nolock"));
  TLzTable* table = BuildTableFromReference(&f.stmt, ref);
  EXPECT_EQ(N(table->GetAsText()), "s.t1 a with(nolock)");
  EXPECT_EQ(table->AliasToken->DbObjType, dotTableAlias);
  // A prefix override alone changes GetFullName but not GetAsText, which still follows the raw
  // reference until the name is overridden too.
  table->PrefixText() = u"dbo";
  EXPECT_EQ(N(table->GetAsText()), "s.t1 a with(nolock)");
  EXPECT_EQ(N(table->GetFullName()), "dbo.t1");
  // With a name override in place the text is built from the overrides: prefix dbo and name t2
  // give "dbo.t2".
  table->NameText() = u"t2";
  // A single blank means "no alias" for a table: the raw alias a disappears from the text and
  // GetAliasName answers an empty string. An empty override would not say that, since it reads as
  // not set.
  table->AliasText() = u" ";
  EXPECT_EQ(N(table->GetAsText()), "dbo.t2 with(nolock)");
  EXPECT_EQ(N(table->GetAliasName()), "");
}

TEST(Table, DerivedTableXmlAndChildStatement) {
  Fixture f;
  auto* query = f.tree.Node<TLz_SelectStmt>();
  auto* ref = f.tree.Node<TLz_TableRef>();
  ref->ReferencedNode = query;
  ref->AliasClause = f.Alias(u"d");
  // Collects the tables the statement reports, so that the test can check both how often the event
  // fires and which object it passes.
  std::vector<TLzTable*> fired;
  // The event passes the table as its base node type. The cast back is valid because this event is
  // fired with a TLzTable, as the comparison with the returned table confirms.
  f.stmt.SetOnStatementTable([&](TLzComponent*, TCustomSqlStatement*, TLz_Node* t) {
    fired.push_back(static_cast<TLzTable*>(t));
  });
  TLzTable* table = BuildTableFromReference(&f.stmt, ref);
  ASSERT_EQ(table->Kind, kTableSubquery);
  // Building the table also turns the raw query into a statement of its own, linked both ways: the
  // table holds it as its subquery, and its parent node is the table.
  ASSERT_NE(table->Subquery(), nullptr);
  EXPECT_EQ(table->Subquery()->ParentLocation, 8);
  EXPECT_EQ(table->Subquery()->ParentNode(), table);
  // The subquery is also registered as a child of the outer statement.
  EXPECT_EQ(f.stmt.ChildStatementCount(), 1);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], table);
  const WideString xml = table->GetAsXml();
  // The expectation is put together from the XML of the subquery and of the alias, so this test
  // fixes only the wrapping elements and their order, and survives changes inside either part.
  const WideString expected = u"<lztable><subquerytable>" + table->Subquery()->GetAsXml() +
                              ref->AliasClause->GetAsXml() + u"</subquerytable></lztable>";
  EXPECT_EQ(N(xml), N(expected));
  EXPECT_EQ(XmlChecker::FragmentError(xml), "");
}

// A table holds one of a function call, an expression and a query: setting
// one replaces the one held, and clearing one not held keeps the held one.
TEST(Table, CallExpressionAndQueryShareOneWord) {
  Fixture f;
  TLzTable table;
  // Plain constant nodes are enough, because the test compares pointers and never asks the table
  // for its text.
  TLz_Node* call = f.Const(u"f");
  TLz_Node* expression = f.Const(u"1");
  // Declared after the table and so destroyed before it. By then the table no longer points to it,
  // as setting the expression has replaced it.
  TSelectSqlStatement query(DbVOracle);
  // Reads all three accessors at once, so each step checks the two that must be null together with
  // the one that is set.
  const auto held = [&] {
    return std::vector<const void*>{table.FunctionCall(), table.Expression(), table.Subquery()};
  };
  using Held = std::vector<const void*>;
  table.SetFunctionCall(call);
  EXPECT_EQ(held(), (Held{call, nullptr, nullptr}));
  // Clearing the expression and the subquery while a call is held must not drop the call, so the
  // setters have to check what is held before they clear it.
  table.SetExpression(nullptr);
  table.SetSubquery(nullptr);
  EXPECT_EQ(held(), (Held{call, nullptr, nullptr}));
  table.SetSubquery(&query);
  EXPECT_EQ(held(), (Held{nullptr, nullptr, &query}));
  table.SetExpression(expression);
  EXPECT_EQ(held(), (Held{nullptr, expression, nullptr}));
  // Here the expression is the one held, so the same call that did nothing earlier now empties the
  // table.
  table.SetExpression(nullptr);
  EXPECT_EQ(held(), (Held{nullptr, nullptr, nullptr}));
}

TEST(Table, ValuesRowsAreATable) {
  Fixture f;
  auto* values = f.tree.Node<TLz_TableValueConstructor>();
  values->LeftParen = f.T(u"(");
  values->ValuesToken = f.T(u"VALUES");
  values->RightParen = f.T(u")");
  values->RowList = f.tree.List();
  // The pairs hold pointers to the literals, one pair for each row. Neither the rows nor their
  // values get a separator token, so the commas in the expected text come from the writer.
  for (auto row : {std::pair{u"1", u"2"}, std::pair{u"3", u"4"}}) {
    auto* r = f.tree.Node<TLz_RowValueExpressionListNode>();
    r->ValueList = f.tree.List();
    for (const char16_t* v : {row.first, row.second}) {
      // Each value is wrapped in a TLz_ResTarget, the item type the row's list is given here, with
      // the constant below it.
      auto* item = f.tree.Node<TLz_ResTarget>();
      item->Value = f.Const(v);
      r->ValueList->Add(item);
    }
    values->RowList->Add(r);
  }
  auto* ref = f.tree.Node<TLz_TableRef>();
  ref->ReferencedNode = values;
  ref->AliasClause = f.Alias(u"v");
  TLzTable* table = BuildTableFromReference(&f.stmt, ref);
  EXPECT_EQ(table->Kind, kTableValues);
  EXPECT_EQ(N(table->GetAsText()), "(VALUES(1,2),(3,4)) v");
  // For this kind the XML is an empty element: neither the rows nor the alias v appear in it.
  EXPECT_EQ(N(table->GetAsXml()), "<lztable></lztable>");
}

TEST(Table, HintNames) {
  // NOLOCKX and index(ix1) show that case is ignored and that more text may follow a hint word.
  for (const char16_t* yes : {u"nolock", u"NOLOCKX", u"index(ix1)", u"ignore_triggers"})
    EXPECT_TRUE(IsMssqlTableHintName(yes)) << N(yes);
  // The word "lock" occurs inside "nolock" but does not pass, and an empty name is answered with
  // false.
  for (const char16_t* no : {u"a", u"", u"lock"}) EXPECT_FALSE(IsMssqlTableHintName(no)) << N(no);
}

// ---- fields ----------------------------------------------------------------------------------

TEST(Field, AssignmentAliasForm) {
  Fixture f;
  auto* sum = f.Bin(f.Column(u"a"), u"+", f.Column(u"b"), Expr_Arithmetic);
  // The form "total = a + b" in a select list names the column total. The raw tree has only an
  // assignment, so the builder must recognise it and move the left name into AssignAliasToken.
  auto* assign = f.Bin(f.Column(u"total"), u"=", sum, Expr_Assign);
  auto* field = new TLzField(&f.stmt);
  BuildFieldFromSelectItem(&f.stmt, assign, field);
  // The kind describes what is left once the alias is taken off, here the sum.
  EXPECT_EQ(field->Kind(), kFieldExpression);
  ASSERT_NE(field->Column().AssignAliasToken, nullptr);
  EXPECT_EQ(N(field->Column().AssignAliasToken->GetTokenText()), "total");
  EXPECT_EQ(field->Column().AssignAliasToken->DbObjType, dotFieldAlias);
  EXPECT_EQ(N(field->GetAsText()), "total = a + b");

  // A variable on the left keeps the whole assignment.
  auto* var = f.tree.Node<BinExpr>();
  var->OpType = Expr_Attr;
  // This tree has the same shape as the one above. Only the leading @ of the name tells a variable
  // from an alias, so no alias token is set and "@v = c" stays whole.
  var->LeftOperand = f.tree.Name(u"@v");
  auto* setVar = f.Bin(var, u"=", f.Column(u"c"), Expr_Assign);
  auto* field2 = new TLzField(&f.stmt);
  BuildFieldFromSelectItem(&f.stmt, setVar, field2);
  EXPECT_EQ(field2->Kind(), kFieldExpression);
  EXPECT_EQ(field2->Column().AssignAliasToken, nullptr);
  EXPECT_EQ(N(field2->GetAsText()), "@v = c");
}

TEST(Field, OverridesAndAlias) {
  Fixture f;
  auto* field = new TLzField(&f.stmt);
  BuildFieldFromSelectItem(&f.stmt, f.Column(u"c1"), field);
  // Set after the field was built and still written, so the text reads the alias clause when asked
  // and does not store it at build time.
  field->AliasClause = f.Alias(u"x1");
  EXPECT_EQ(field->Kind(), kFieldName);
  EXPECT_EQ(N(field->GetAsText()), "c1 x1");
  // As with tables, a prefix override shows only in GetFullName until a name override makes the
  // text use both.
  field->SetPrefix(u"x");
  EXPECT_EQ(N(field->GetAsText()), "c1 x1");
  EXPECT_EQ(N(field->GetFullName()), "x.c1");
  field->NameText() = u"c2";
  EXPECT_EQ(N(field->GetAsText()), "x.c2 x1");
  // A blank alias works differently here than for a table: GetAliasName answers empty, but the
  // text still ends in x1 from the alias clause.
  field->SetAliasName(u" ");
  EXPECT_EQ(N(field->GetAliasName()), "");
  EXPECT_EQ(N(field->GetAsText()), "x.c2 x1");
}

TEST(FieldList, StackedColumnDefinitionWidths) {
  Fixture f;
  TLzFmtOpt* opt = FmtOpt();
  // The options object is shared with the other tests, so the comma setting is put back at the
  // end. The checks in between are EXPECTs, which do not leave the function, so a failing one
  // cannot skip that.
  const uint8_t saved = opt->ItemListLfComma;
  opt->SetItemListOption(0);
  // With this setting the comma starts the line of the item it belongs to, which is the layout
  // whose widths are checked below.
  opt->ItemListLfComma = 1;
  TLzFieldList list(false);
  for (const char16_t* name : {u"id", u"name"}) {
    auto* field = new TLzField(&f.stmt);
    // The kind is set by hand because no builder runs here. It makes the field write its column
    // name and type.
    field->SetKind(kFieldColumnDef);
    field->MutableColumn().ColumnNameToken = f.T(name);
    field->MutableColumn().DataType = f.tree.Name(u"int");
    if (list.Count() > 0) field->SetSeparatorToken(f.T(u","));
    list.Add(field);
  }
  // Must come before the widths are read, since formatting the list is what works them out.
  const WideString text = list.GetPrettyText();
  // The longest name has 4 characters. The first line has no leading comma, so its name gets one
  // column more: "id" padded to 5 plus a blank, against ",name" plus a blank. Both types then
  // start after 6 characters.
  EXPECT_EQ(list.GetField(0)->ExpressionWidth, 5);
  EXPECT_EQ(list.GetField(1)->ExpressionWidth, 4);
  EXPECT_EQ(N(text), "id    int\r\n,name int");
  // Plain text ignores the widths: the padding and the line break belong to the formatted text
  // only.
  EXPECT_EQ(N(list.GetAsText()), "id int,name int");
  opt->ItemListLfComma = saved;
}

TEST(FieldList, LayoutBreaksAtTheSeparatorsOfAStackedList) {
  Fixture f;
  // Starts from the defaults so that settings left by an earlier test cannot decide the result.
  // They are restored at the end for the same reason.
  FmtOpt()->SetDefaults();
  FmtOpt()->DefaultListOption = 0;
  FmtOpt()->DefaultLfComma = 0;
  TLzFieldList list(false);
  for (const char16_t* name : {u"id", u"name"}) {
    auto* field = new TLzField(&f.stmt);
    field->SetKind(kFieldColumnDef);
    field->MutableColumn().ColumnNameToken = f.T(name);
    field->MutableColumn().DataType = f.tree.Name(u"int");
    if (list.Count() > 0) field->SetSeparatorToken(f.T(u","));
    list.Add(field);
  }
  // Layout returns no text. It records line breaks and blanks on the tokens themselves, so the
  // result is read from the comma token.
  list.Layout(nullptr, false, 0, 0, nullptr, 0);
  const TSourceToken* comma = list.GetField(1)->SeparatorToken();
  // The sum accepts a break on either side of the comma. The test requires that the list breaks
  // there, not where the comma ends up.
  EXPECT_GT(comma->Spacing().pp_linebreakafter + comma->Spacing().pp_linebreakbefore, 0);
  FmtOpt()->SetDefaults();
}

TEST(FieldList, EmptyXml) {
  TLzFieldList list(false);
  // The line break after the opening tag is written even when no field follows.
  EXPECT_EQ(N(list.GetAsXml()), "<fieldlist>\r\n</fieldlist>");
}

// ---- column definitions of a table definition -----------------------------------------------

// A CREATE TABLE target "t" and the column definitions a grammar would
// build for it, each after the first with its comma.
struct TableDefFixture {
  // The tree is declared before the statement so that it outlives it, since the target table
  // refers to its nodes and tokens.
  NameTree tree;
  TCreateTableSqlStatement stmt;
  TLzTable* table = nullptr;
  TSourceToken* tableName = nullptr;

  explicit TableDefFixture(TDbVendor vendor) : stmt(vendor) {
    table = new TLzTable(&stmt);
    table->Kind = kTableName;
    table->NameAttr = tree.Name(u"t");
    // Kept so that tests can check column links by identity: a filed column's qualifier link
    // points to this very token.
    tableName = table->NameAttr->GetLastToken();
    tableName->DbObjType = dotTable;  // as the analysis of the table name leaves it
    stmt.TargetTable = table;
  }
  // A definition "name type", without a type when type is empty.
  TLzColumnDef* Def(std::u16string_view name, std::u16string_view type) {
    auto* def = tree.Node<TLzColumnDef>();
    def->ColumnNameToken = tree.Token(name);
    if (!type.empty()) def->DataType = tree.Name(type);
    // The counter decides which definition is first. Later ones get a comma as their separator, so
    // definitions must be made in the order in which they are added.
    if (++count > 1) def->SetSeparatorToken(tree.Token(u","));
    return def;
  }
  int count = 0;
};

TEST(ColumnDefinition, OnFieldFiresOncePerColumnAfterItIsFiled) {
  TableDefFixture f(DbVOracle);
  // Holds what was true at the moment the event fired. Checking the links afterwards could not
  // show whether the column was filed before or after the event.
  struct Fired {
    TLzComponent* sender;
    std::string column;
    bool filed;
  };
  std::vector<Fired> fired;
  // The qualifier link is read inside the callback for that reason: it equals the table's name
  // token only if the column has already been linked.
  f.stmt.SetOnField([&](TLzComponent* sender, TSourceToken* token, TCustomSqlStatement* stmt) {
    EXPECT_EQ(stmt, &f.stmt);
    fired.push_back({sender, N(WideString(token->GetTokenText().View())),
                     token->Links().QualifierToken == f.tableName});
  });
  TLzColumnDef* a = f.Def(u"a", u"int");
  auto* notNull = f.tree.Node<TLzConstraint>();
  notNull->ConstraintKind = 1;
  // A raw list with one constraint, which the builder must turn into one constraint of the field,
  // as ConstraintCount confirms later.
  a->Constraints = f.tree.List();
  a->Constraints->Add(notNull);
  // NEXTVAL is a word the column linking passes over; as a column name it
  // is still a column.
  TLzField* fa = AddColumnDefinitionField(&f.stmt, f.table, a);
  // Second definition, so it carries a comma. The field must take over that same token as its
  // separator, not a new one.
  TLzColumnDef* n = f.Def(u"nextval", u"number");
  TLzField* fn = AddColumnDefinitionField(&f.stmt, f.table, n);
  // Adds a column from its name token alone, with neither type nor definition. It fires the event
  // and is filed like the others.
  TLzField* fb = AddColumnNameField(&f.stmt, f.table, f.tree.Token(u"b"));

  // An ASSERT, because the lines below index into the vector and would read past its end if events
  // were missing.
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_EQ(fired[0].sender, fa);
  EXPECT_EQ(fired[0].column, "a");
  EXPECT_TRUE(fired[0].filed);
  EXPECT_EQ(fired[1].sender, fn);
  // The filed flag is left unchecked for this one: nextval is passed over by the linking, so its
  // token gets no qualifier link even though the event fires and the field is made.
  EXPECT_EQ(fired[1].column, "nextval");
  EXPECT_EQ(fired[2].sender, fb);
  EXPECT_TRUE(fired[2].filed);

  TLzFieldList* columns = f.table->GetColumnDefinitions();
  ASSERT_EQ(columns->Count(), 3);
  EXPECT_EQ(columns->GetField(0), fa);
  EXPECT_EQ(fa->Kind(), kFieldColumnDef);
  // The owner of a column field is the table, not the statement, unlike the fields other tests
  // make by hand.
  EXPECT_EQ(fa->Owner(), f.table);
  EXPECT_EQ(fa->Column().ColumnNameToken->DbObjType, dotField);
  // The field keeps a pointer to the raw definition it was made from.
  EXPECT_EQ(fa->SourceNode, a);
  EXPECT_EQ(fa->ConstraintCount(), 1);
  ASSERT_NE(n->SeparatorToken(), nullptr);
  EXPECT_EQ(fn->SeparatorToken(), n->SeparatorToken());
  ASSERT_TRUE(f.tableName->Links().SubTokens);
  EXPECT_EQ(f.tableName->Links().SubTokens.Count(), 2);  // a and b; NEXTVAL stays unlinked
}

TEST(ColumnDefinition, DataTypesThatAreNot) {
  // The cases cover either case of letters, a missing type, which is an error for Oracle but not
  // for SQL Server, and "nullable", which only begins with a reserved word and must pass.
  const struct {
    TDbVendor vendor;
    const char16_t* type;
    const char* hint;  // nullptr: no error
  } cases[] = {
      {DbVOracle, u"NULL", "null is not a valid datatype"},
      {DbVMssql, u"Default", "default is not a valid datatype"},
      {DbVOracle, u"", "no datatype found"},
      {DbVMssql, u"", nullptr},
      {DbVOracle, u"nullable", nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(N(k.type));
    TableDefFixture f(k.vendor);
    int events = 0;
    f.stmt.SetOnField([&](TLzComponent*, TSourceToken*, TCustomSqlStatement*) { ++events; });
    // An empty type string leaves DataType null, which is how a definition without a type looks to
    // the analysis.
    TLzColumnDef* def = f.Def(u"a", k.type);
    TLzField* field = AddColumnDefinitionField(&f.stmt, f.table, def);
    // The column is still announced exactly once when its type is reported, so an error does not
    // stop the field from being made.
    EXPECT_EQ(events, 1);
    EXPECT_EQ(field->Column().DataType, def->DataType);  // kept, reported or not
    if (k.hint == nullptr) {
      EXPECT_EQ(f.stmt.GetErrorCount(), 0);
      continue;
    }
    ASSERT_EQ(f.stmt.GetErrorCount(), 1);
    // Errors are numbered from 1: with a count of one, the only error is number 1.
    const TSyntaxError& e = f.stmt.SyntaxError(1);
    EXPECT_EQ(e.ErrorType, 4);
    EXPECT_EQ(N(e.Hint), k.hint);
    // The error points to the first token of the type. Without a type there is no such token, and
    // the column name gives the position instead.
    const TSourceToken* at = def->DataType ? def->DataType->StartToken() : def->ColumnNameToken;
    EXPECT_EQ(e.Line, at->LineNo);
    EXPECT_EQ(e.Column, at->ColumnNo);
  }
}

// A type name is reported as no type exactly when its whole text reads
// "null" or "default", whichever word of it comes first in that text: the
// analysis only builds the text when that word may start one of them.
TEST(ColumnDefinition, TypeNamesReadingAsNoTypeByTheirFirstWord) {
  // The words fill different slots of the type name, so the cases show that the check covers the
  // whole text: "null" alone is reported, while "national null" is not, although it contains the
  // word.
  const struct {
    uint8_t code;
    const char16_t* lead1;
    const char16_t* lead2;
    const char16_t* word;  // TypeWord1, or IntervalWord1 for an interval
    bool reported;
  } cases[] = {
      {0, nullptr, nullptr, u"Null", true},
      {0, nullptr, nullptr, u"int", false},
      {0, nullptr, nullptr, u"nul", false},
      {0, u"national", nullptr, u"null", false},
      {0, nullptr, u"DEFAULT", nullptr, true},  // text "DEFAULT " trimmed
      {0, u"default", nullptr, nullptr, true},
      {kTypeCodeEnum, nullptr, nullptr, u"null", true},
      {kTypeCodeInterval, nullptr, nullptr, u"default", true},
      {kTypeCodeInterval, nullptr, nullptr, u"day", false},
  };
  for (const auto& c : cases) {
    // Picks the first word that is set as the label. Each case sets at least one of the three, so
    // N never gets a null pointer.
    SCOPED_TRACE(N(c.word != nullptr ? c.word : c.lead1 != nullptr ? c.lead1 : c.lead2));
    TableDefFixture f(DbVOracle);
    auto* type = f.tree.Node<TLz_TypeName>();
    type->TypeCode = c.code;
    // Passes a null text on as a null token, so that unused slots stay empty and do not hold an
    // empty word.
    auto word = [&](const char16_t* text) { return text ? f.tree.Token(text) : nullptr; };
    type->LeadWord1 = word(c.lead1);
    type->LeadWord2 = word(c.lead2);
    (c.code == kTypeCodeInterval ? type->IntervalWord1 : type->TypeWord1) = word(c.word);
    // Built by hand because Def would make the type a plain name, and this test needs a
    // TLz_TypeName with chosen slots.
    auto* def = f.tree.Node<TLzColumnDef>();
    def->ColumnNameToken = f.tree.Token(u"a");
    def->DataType = type;
    AddColumnDefinitionField(&f.stmt, f.table, def);
    EXPECT_EQ(f.stmt.GetErrorCount(), c.reported ? 1 : 0);
  }
}

// ---- joins -----------------------------------------------------------------------------------

struct JoinFixture : Fixture {
  // Builds the raw join a grammar would give. With no type words JoinTypeNode stays null, which is
  // how a bare "join" is told from a written "inner join". With no condition there is no qualifier
  // either.
  TLz_JoinExpr* JoinOf(TLz_Node* left, TLz_Node* right, uint8_t code,
                       std::initializer_list<std::u16string_view> typeWords = {},
                       TLz_Node* on = nullptr) {
    auto* j = tree.Node<TLz_JoinExpr>();
    j->JoinType = code;
    j->LeftItem = left;
    j->RightItem = right;
    if (typeWords.size() > 0) {
      j->JoinTypeNode = tree.Node<TLz_DummyNode>();
      auto w = typeWords.begin();
      // Slots 1 and 2 take the first and second word, as in LEFT OUTER. Further words would be
      // ignored.
      j->JoinTypeNode->SetSlot(1, T(*w++));
      if (w != typeWords.end()) j->JoinTypeNode->SetSlot(2, T(*w));
    }
    j->GetKeywordTokens()->Add(T(u"join"));
    if (on) {
      auto* q = tree.Node<TLz_JoinQual>();
      // Kind 2 goes with OnCondition. The USING test sets kind 1 and a column list instead.
      q->QualKind = 2;
      q->OnCondition = on;
      q->GetKeywordTokens()->Add(T(u"on"));
      j->Qualifier = q;
    }
    return j;
  }
  // A pair of parentheses is itself a join node, with the inner item on the left, nothing on the
  // right and the two parentheses as its keywords. Nesting calls gives "((...))".
  TLz_JoinExpr* Parens(TLz_Node* inner) {
    auto* j = tree.Node<TLz_JoinExpr>();
    j->JoinType = jcParenthesized;
    j->LeftItem = inner;
    j->GetKeywordTokens()->Add(T(u"("));
    j->GetKeywordTokens()->Add(T(u")"));
    return j;
  }
};

TEST(Join, LeftOuterHashJoinRoundTrips) {
  JoinFixture f;
  auto* on = f.Bin(f.tree.Name(u"a.x"), u"=", f.tree.Name(u"b.x"), Expr_Comparison);
  auto* raw = f.JoinOf(f.Ref(u"a"), f.Ref(u"b"), jcLeftOuter, {u"LEFT", u"OUTER"}, on);
  // The hint is kept apart from the type words, but the writers place it between them and the word
  // join.
  raw->HintToken = f.T(u"hash");
  TLzJoin* join = BuildJoinFromFromItem(&f.stmt, raw, nullptr, true);
  ASSERT_NE(join, nullptr);
  // Two tables make one item: a is the table of the join itself, and b with its condition is the
  // item.
  ASSERT_EQ(join->JoinItems.GetCount(), 1);
  TLzJoinItem* item = join->JoinItems.GetJoinItem(0);
  EXPECT_EQ(item->JoinType, kJoinLeftOuter);
  // The width of "left outer hash join": 4 + 5 + 4 + 4 letters and 3 blanks make 20.
  EXPECT_EQ(item->GetJoinKeywordWidth(), 20);
  // The text writes the type words in lower case from the join type, while the walk and the XML
  // below give the source words in their own case.
  EXPECT_EQ(N(join->GetAsText()), "a left outer hash join b on a.x = b.x");
  EXPECT_EQ(N(Walk(join)), "a LEFT OUTER hash join b on a . x = b . x");
  const WideString xml = join->GetAsXml();
  EXPECT_EQ(XmlChecker::FragmentError(xml), "");
  EXPECT_NE(N(xml).find("<WhatsJoin>LEFT OUTER hash join</WhatsJoin>"), std::string::npos);
  EXPECT_NE(N(xml).find("<joinqualtype>on</joinqualtype>"), std::string::npos);
  EXPECT_EQ(f.stmt.GetTables()->Count(), 2);
}

TEST(Join, UsingWritesTheSourceWords) {
  JoinFixture f;
  auto* raw = f.JoinOf(f.Ref(u"a"), f.Ref(u"b"), jcInner);
  auto* q = f.tree.Node<TLz_JoinQual>();
  q->QualKind = 1;
  q->UsingList = f.tree.List();
  // The list holds the column tokens themselves, not name nodes, so the comma has to be attached
  // through the token's extra part.
  q->UsingList->Add(f.T(u"x"));
  TSourceToken* y = f.T(u"y");
  y->MutableExtra().SeparatorToken = f.T(u",");
  q->UsingList->Add(y);
  // The order matters: USING, then the opening and the closing parenthesis. The writers put the
  // columns between the second and the third of these words.
  for (const char16_t* w : {u"USING", u"(", u")"}) q->GetKeywordTokens()->Add(f.T(w));
  raw->Qualifier = q;
  TLzJoin* join = BuildJoinFromFromItem(&f.stmt, raw, nullptr, true);
  TLzJoinItem* item = join->JoinItems.GetJoinItem(0);
  EXPECT_EQ(item->QualifierType, 1);
  EXPECT_EQ(N(item->GetAsText()), "join b USING ( x,y )");
  EXPECT_EQ(N(Walk(item)), "join b USING ( x , y )");
}

TEST(Join, LayoutPutsOnOnANewLine) {
  JoinFixture f;
  FmtOpt()->SetDefaults();
  // The defaults are set first, so this option is the only one that differs from them.
  FmtOpt()->JoinOnInNewLine = 1;
  auto* on = f.Bin(f.tree.Name(u"a.x"), u"=", f.tree.Name(u"b.x"), Expr_Comparison);
  auto* raw = f.JoinOf(f.Ref(u"a"), f.Ref(u"b"), jcInner, {}, on);
  TLzJoin* join = BuildJoinFromFromItem(&f.stmt, raw, nullptr, true);
  join->Layout(nullptr, false, 0, 0, nullptr, 0);
  // Layout writes its spacing on the tokens of the raw tree, so the result is read from the first
  // keyword of the raw qualifier and not from the model.
  TSourceToken* onWord = raw->Qualifier->KeywordTokens()->GetToken(0);
  EXPECT_EQ(onWord->Spacing().pp_linebreakbefore, 1);
  EXPECT_EQ(onWord->Spacing().pp_spacebefore, FmtOpt()->IndentSize());
  FmtOpt()->SetDefaults();
}

TEST(Join, InnerWordOnlyWhenWritten) {
  JoinFixture f;
  // Both joins have the same type code. Only the second has a type word, and that alone decides
  // whether "inner" is written.
  auto* plain = f.JoinOf(f.Ref(u"a"), f.Ref(u"b"), jcInner);
  auto* inner = f.JoinOf(f.Ref(u"c"), f.Ref(u"d"), jcInner, {u"INNER"});
  TLzJoinItem* p = BuildJoinFromFromItem(&f.stmt, plain, nullptr, true)->JoinItems.GetJoinItem(0);
  TLzJoinItem* i = BuildJoinFromFromItem(&f.stmt, inner, nullptr, true)->JoinItems.GetJoinItem(0);
  EXPECT_EQ(N(p->GetJoinKeywordText()), "join");
  EXPECT_EQ(N(i->GetJoinKeywordText()), "inner join");
  // "inner join" has 5 + 1 + 4 = 10 characters.
  EXPECT_EQ(i->GetJoinKeywordWidth(), 10);
}

TEST(Join, BuiltInCodeUsesTheItemsOwnWords) {
  Fixture f;
  // Puts the model together directly, with no raw join behind it, so there are no source words to
  // read. The writers must supply "join" and "on" themselves.
  auto* join = new TLzJoin(&f.stmt);
  auto* a = new TLzTable(&f.stmt);
  a->Kind = kTableName;
  a->NameAttr = f.tree.Name(u"a");
  join->Table = a;
  join->Kind = 1;
  auto* item = new TLzJoinItem(&f.stmt);
  auto* b = new TLzTable(&f.stmt);
  b->Kind = kTableName;
  b->NameAttr = f.tree.Name(u"b");
  item->Kind = 1;
  item->Table = b;
  item->JoinType = kJoinInner;
  // Type 2 selects an ON condition, matching the raw qualifier kind that JoinOf uses.
  item->QualifierType = 2;
  item->Condition = f.Bin(f.tree.Name(u"a.x"), u"=", f.tree.Name(u"b.x"), Expr_Comparison);
  join->JoinItems.Add(item);
  EXPECT_EQ(N(join->GetAsText()), "a join b on a.x = b.x");
  // The walk reports "on", which the item makes for itself, but no "join", since no token exists
  // for that word. The text above has both.
  EXPECT_EQ(N(Walk(item)), "b on a . x = b . x");
  EXPECT_EQ(XmlChecker::FragmentError(join->GetAsXml()), "");
  EXPECT_NE(N(item->GetAsXml()).find("<joinqualtype>on</joinqualtype>"), std::string::npos);
}

TEST(Join, ItemOrderFollowsTheConditions) {
  JoinFixture f;
  auto* on2 = f.Bin(f.tree.Name(u"t2.a"), u"=", f.tree.Name(u"t1.a"), Expr_Comparison);
  auto* on3 = f.Bin(f.tree.Name(u"t3.b"), u"=", f.tree.Name(u"t2.b"), Expr_Comparison);
  auto* first = f.JoinOf(f.Ref(u"t1"), f.Ref(u"t2"), jcInner, {}, on2);
  // The first join is the left side of the second, so the tree leans left. The builder flattens it
  // into one join with table t1 and the items t2 and t3.
  auto* second = f.JoinOf(first, f.Ref(u"t3"), jcInner, {}, on3);
  TLzJoin* join = BuildJoinFromFromItem(&f.stmt, second, nullptr, true);
  ASSERT_EQ(join->JoinItems.GetCount(), 2);
  // The order follows which tables the conditions name: t2 needs only t1 and comes first, and t3
  // needs t2 and comes second.
  EXPECT_EQ(join->AssignJoinItemOrder(), 0);
  EXPECT_EQ(join->JoinItems.GetJoinItem(0)->OrderIndex, 0);
  EXPECT_EQ(join->JoinItems.GetJoinItem(1)->OrderIndex, 1);
  EXPECT_EQ(N(join->GetAsText()), "t1 join t2 on t2.a = t1.a join t3 on t3.b = t2.b");
}

TEST(Join, DoubleParenthesesInBothModes) {
  // The last argument of the builder selects how parentheses are kept: as nested joins, or as a
  // count on a single join. The text and the walk must be the same either way.
  for (bool nested : {true, false}) {
    JoinFixture f;
    auto* raw = f.Parens(f.Parens(f.JoinOf(f.Ref(u"a"), f.Ref(u"b"), jcInner)));
    TLzJoin* join = BuildJoinFromFromItem(&f.stmt, raw, nullptr, nested);
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(N(join->GetAsText()), "((a join b))") << nested;
    EXPECT_EQ(N(Walk(join)), "( ( a join b ) )") << nested;
    if (nested) {
      // Nested form: each pair of parentheses is a join of kind 2 that wraps the next one. The
      // outermost has level 0, and each join inside has level 1 for the one pair around it.
      EXPECT_EQ(join->Kind, 2);
      EXPECT_EQ(join->NestLevel, 0);
      ASSERT_NE(join->NestedJoin, nullptr);
      EXPECT_EQ(join->NestedJoin->Kind, 2);
      EXPECT_EQ(join->NestedJoin->NestLevel, 1);
      ASSERT_NE(join->NestedJoin->NestedJoin, nullptr);
      EXPECT_EQ(join->NestedJoin->NestedJoin->NestLevel, 1);
    } else {
      // Flat form: the join keeps the kind of a plain table join, and its level counts both pairs
      // of parentheses.
      EXPECT_EQ(join->Kind, 1);
      EXPECT_EQ(join->NestLevel, 2);
    }
  }
}

TEST(Join, NestedJoinAsItem) {
  JoinFixture f;
  auto* x = f.Bin(f.tree.Name(u"a.x"), u"=", f.tree.Name(u"b.x"), Expr_Comparison);
  auto* raw =
      f.JoinOf(f.Ref(u"a"), f.Parens(f.JoinOf(f.Ref(u"b"), f.Ref(u"c"), jcInner)), jcInner, {}, x);
  TLzJoin* join = BuildJoinFromFromItem(&f.stmt, raw, nullptr, true);
  ASSERT_EQ(join->JoinItems.GetCount(), 1);
  TLzJoinItem* item = join->JoinItems.GetJoinItem(0);
  // An item of kind 2 holds a join in place of a table. Its one pair of parentheses gives that
  // join level 1.
  EXPECT_EQ(item->Kind, 2);
  EXPECT_EQ(item->NestedJoin->NestLevel, 1);
  EXPECT_EQ(N(join->GetAsText()), "a join (b join c) on a.x = b.x");
}

// ---- in an arena -----------------------------------------------------------------------

// The model objects an analysis makes in its statement's arena go with the
// blocks, without their destructors, until they hold something of their
// own: a text a caller sets after the parse, or a part made on first use.
// Then the arena runs the destructor, which frees it (LeakSanitizer checks
// that nothing is lost).
TEST(ModelInArena, ObjectsRunTheirDestructorOnlyOnceTheyHoldSomething) {
  // The members are plain function pointers, so the lambdas in the table must not capture
  // anything.
  struct Case {
    const char* name;
    TLz_Node* (*make)(TLzNodeArena& arena);
    void (*give)(TLz_Node* object);
    // What the object answers after it was given, to see it kept.
    WideString (*read)(TLz_Node* object);
  };
  // The return type is spelled out because the lambda would otherwise return TLzField*, and would
  // not convert to the pointer type of make.
  const auto field = [](TLzNodeArena& a) -> TLz_Node* { return a.Make<TLzField>(); };
  const auto table = [](TLzNodeArena& a) -> TLz_Node* { return a.Make<TLzTable>(); };
  // For cases whose stored part has no text to compare.
  const auto none = [](TLz_Node*) { return WideString(); };
  const Case kCases[] = {
      {"field name", field,
       [](TLz_Node* o) {
         // Long on purpose: a string short enough to fit inside the string object allocates
         // nothing, and a missing destructor call would then go unnoticed.
         static_cast<TLzField*>(o)->NameText() = u"a name longer than a short string";
       },
       [](TLz_Node* o) { return static_cast<TLzField*>(o)->GetFieldName(); }},
      {"field alias", field,
       [](TLz_Node* o) {
         static_cast<TLzField*>(o)->SetAliasName(u"an alias longer than a short one");
       },
       [](TLz_Node* o) { return static_cast<TLzField*>(o)->GetAliasName(); }},
      {"field column parts", field,
       [](TLz_Node* o) { static_cast<TLzField*>(o)->MutableColumn().ComputedTokens[0] = nullptr; },
       none},
      {"field constraints", field, [](TLz_Node* o) { static_cast<TLzField*>(o)->GetConstraints(); },
       none},
      {"table name and prefix", table,
       [](TLz_Node* o) {
         auto* t = static_cast<TLzTable*>(o);
         t->NameText() = u"a table name longer than a short string";
         t->PrefixText() = u"schema";
       },
       [](TLz_Node* o) { return static_cast<TLzTable*>(o)->GetFullName(); }},
      {"table rare parts", table,
       [](TLz_Node* o) { static_cast<TLzTable*>(o)->MutableParts().HintForm = 2; }, none},
      {"table column definitions", table,
       [](TLz_Node* o) { static_cast<TLzTable*>(o)->GetColumnDefinitions(); }, none},
      {"table constraints", table,
       [](TLz_Node* o) { static_cast<TLzTable*>(o)->GetTableConstraints(); }, none},
      {"join alias", [](TLzNodeArena& a) -> TLz_Node* { return a.Make<TLzJoin>(); },
       [](TLz_Node* o) { static_cast<TLzJoin*>(o)->AliasName = WideString(40, u'j'); },
       [](TLz_Node* o) { return static_cast<TLzJoin*>(o)->AliasName.str(); }},
      {"join parenthesis", [](TLzNodeArena& a) -> TLz_Node* { return a.Make<TLzJoin>(); },
       [](TLz_Node* o) { static_cast<TLzJoin*>(o)->GetLeftParenToken(); },
       [](TLz_Node* o) {
         return WideString(static_cast<TLzJoin*>(o)->GetLeftParenToken()->GetTokenText());
       }},
      {"join item words", [](TLzNodeArena& a) -> TLz_Node* { return a.Make<TLzJoinItem>(); },
       [](TLz_Node* o) { static_cast<TLzJoinItem*>(o)->QualifierWord(3); },
       [](TLz_Node* o) {
         return WideString(static_cast<TLzJoinItem*>(o)->QualifierWord(3)->GetTokenText());
       }},
      {"function name", [](TLzNodeArena& a) -> TLz_Node* { return a.Make<TLz_FuncCall>(); },
       [](TLz_Node* o) {
         static_cast<TLz_FuncCall*>(o)->NameOverride = u"a function name longer than short";
       },
       [](TLz_Node* o) { return static_cast<TLz_FuncCall*>(o)->GetFuncName(); }},
      {"sort key words", [](TLzNodeArena& a) -> TLz_Node* { return a.Make<TLzOrderBy>(); },
       [](TLz_Node* o) { static_cast<TLzOrderBy*>(o)->GetAscToken(); }, none},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TLzNodeArena arena;
    TLz_Node* object = c.make(arena);
    // Objects made after it: it is recorded out of the order of making.
    TLzJoin* join = arena.Make<TLzJoin>();
    // Enough items for the list to grow several times. This must not record a destructor, as the
    // zero count below requires, so the list's storage comes from somewhere that needs no separate
    // freeing.
    for (int i = 0; i < 20; ++i) join->JoinItems.Add(arena.Make<TLzJoinItem>());
    arena.Make<TLzGroupBy>();
    arena.Make<TLzGroupByItem>();
    EXPECT_EQ(arena.DestroyCount(), 0);
    c.give(object);
    c.give(object);  // a second write makes nothing more
    // Exactly one entry after two writes: the first records the object and the second must not
    // record it again, or the destructor would run twice.
    EXPECT_EQ(arena.DestroyCount(), 1);
    const WideString kept = c.read(object);
    // A third write after reading: the object must still answer the same, with its part neither
    // lost nor doubled.
    c.give(object);
    EXPECT_EQ(c.read(object), kept);
    EXPECT_EQ(join->JoinItems.GetCount(), 20);
    // Runs the recorded destructor and then drops the objects. Pointers into the arena, including
    // object and join, must not be used after this.
    arena.Clear();
    EXPECT_EQ(arena.Count(), 0);
  }
}

// A table's or field's name, prefix and alias share one part: a write to one
// leaves the others as they were, one text given another copies it, and a
// write of nothing to an object that holds no text makes no part.
TEST(ModelInArena, NamePrefixAndAliasTextsStayApart) {
  TLzNodeArena arena;
  auto* field = arena.Make<TLzField>();
  auto* table = arena.Make<TLzTable>();
  // Nothing is held yet, so writing an empty text, or clearing one as on the next line, must not
  // create the shared part. The destroy count stays 0.
  field->AliasText() = u"";
  table->NameText().clear();
  EXPECT_EQ(arena.DestroyCount(), 0);
  EXPECT_TRUE(field->AliasText().empty());

  field->AliasText() = u"an alias longer than a short string";
  EXPECT_TRUE(field->NameText().empty());
  EXPECT_TRUE(field->PrefixText().empty());
  field->NameText() = u"n";
  field->PrefixText() = u"p";
  // Copies the long alias into the table's name. The two writes to the alias that follow must not
  // show through there, which the check of GetTableName confirms.
  table->NameText() = field->AliasText();
  field->AliasText() = u"changed";
  field->AliasText() += u" again";
  // One entry each for the field and the table, although the field was written several times: its
  // three texts share one part.
  EXPECT_EQ(arena.DestroyCount(), 2);
  EXPECT_EQ(N(field->GetFullName()), "p.n");
  EXPECT_EQ(N(field->GetAliasName()), "changed again");
  EXPECT_EQ(N(table->GetTableName()), "an alias longer than a short string");
  EXPECT_TRUE(table->AliasText().empty());

  // Clearing one text empties that text only; the prefix in the same part is still "p".
  field->NameText().clear();
  // Reading through a const reference selects the const accessors, so they are checked as well as
  // the writable ones used so far.
  const TLzField& read = *field;
  EXPECT_TRUE(read.NameText().empty());
  EXPECT_EQ(N(read.PrefixText()), "p");
  // Resetting the table also drops the texts set from code.
  table->Reset();
  EXPECT_TRUE(table->NameText().empty());
}

// The same objects on the heap free what they hold themselves.
TEST(ModelInArena, ObjectsOfTheirOwnFreeTheirTexts) {
  auto join = std::make_unique<TLzJoin>();
  // Null items suffice, as only the growth of the list is of interest: on the heap its storage has
  // to be freed by the join itself.
  for (int i = 0; i < 20; ++i) join->JoinItems.Add(nullptr);
  join->AliasName = WideString(40, u'j');
  // Replaces a long text with an empty one, so the first text's memory must be released here or
  // with the join.
  join->AliasName = u"";
  EXPECT_TRUE(join->AliasName.empty());
  auto call = std::make_unique<TLz_FuncCall>();
  call->QualifierOverride = WideString(40, u'q');
  EXPECT_EQ(call->GetFuncQualifier(), WideString(40, u'q'));
  // Checked by the compiler, so a change that takes one of these types out of this group stops the
  // build.
  static_assert(IsArenaPlain<TLzField>() && IsArenaPlain<TLzTable>() && IsArenaPlain<TLzJoin>() &&
                IsArenaPlain<TLz_FuncCall>());
}

}  // namespace clausemodel_test
}  // namespace lz
