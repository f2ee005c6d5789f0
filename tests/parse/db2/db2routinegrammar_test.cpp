// The DB2 routine grammar: the nodes CREATE PROCEDURE, its parameters and
// options, the compound statement, the declarations and the wrapped body
// statements give.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodekinds.h"
#include "nodes/nodeparts.h"
#include "nodes/u_parsenodes.h"
#include "parse/db2/db2routinenodes.h"
#include "parse/db2/lzparserdb2sql.h"
#include "support/exprshape.h"
#include "support/parsefixture.h"

namespace lz {
namespace db2routinegrammar_test {

using test::TokenShape;

// Parses routine text during construction, as the tests below expect: they check result, take the
// root and compare it with a text written by Shape.
class TRoutine : public test::TParseFixture<TLzParserdb2Sql> {
 public:
  explicit TRoutine(std::u16string_view text) : TParseFixture(text, DbVDB2) {
    // Has to precede Run, which works on the tokens set here.
    UseScriptTokens(text);
    result = Run();
  }
  template <class T>
  T* Root() const {
    // Null when the root has another class, so callers assert on the pointer before using its
    // fields.
    return dynamic_cast<T*>(parser.RootNode);
  }
  // Not 0 until Run has returned, because 0 means a good parse.
  int32_t result = -1;
};

// Takes its argument by value and changes that copy. The cast to unsigned char keeps tolower
// defined for bytes above 127.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
// An absent token prints as "-", so optional parts keep their place in a shape and the fields
// after them do not shift.
std::string Tok(TSourceToken* token) { return token != nullptr ? Lower(TokenShape(token)) : "-"; }

// The words in a carrier's slots, lower case; "-" for none.
std::string Words(TLz_Node* node) {
  // Null and nodes of another class both give "-", so this alone cannot tell a missing clause from
  // one of an unexpected class.
  auto* d = dynamic_cast<TLz_DummyNode*>(node);
  if (d == nullptr) return "-";
  return Lower(WideToUtf8(d->GetSlotsText()));
}

// Declared ahead because lists and nodes nest: ListShape calls Shape for its items, and Shape
// calls ListShape for the lists inside a node.
std::string Shape(TLz_Node* node);

// The items of a list, each after the first behind its separator.
std::string ListShape(TLz_List* list) {
  // A missing list gives "-" and an empty one "[]", so a shape shows which of the two the parser
  // left.
  if (list == nullptr) return "-";
  std::string text = "[";
  for (int32_t i = 0; i < list->Count(); ++i) {
    TLzVisitedAbs* item = list->GetItem(i);
    // The separator is taken from the item that follows it, giving "[a, b]". Body items have none
    // and are parted by a blank only; the ";" seen between them comes from Semi on the item
    // before.
    if (i > 0) text += (ItemSeparator(item) != nullptr ? Tok(ItemSeparator(item)) : "") + " ";
    // Lists may hold bare tokens, such as variable names, as well as nodes, and the two need
    // different printing.
    if (auto* token = AsToken(item)) {
      text += Tok(token);
    } else {
      text += Shape(AsNode(item));
    }
  }
  return text + "]";
}

// The ";" a body item carries.
std::string Semi(TLz_Node* node) {
  // Returns an empty string when there is no delimiter or the node is no DB2 statement, so it can
  // be appended to any shape. The token is printed as found, so "@" is possible too.
  auto* s = dynamic_cast<_TDb2CustomStmt*>(node);
  return s != nullptr && s->SemicolonToken != nullptr ? Tok(s->SemicolonToken) : "";
}

// A routine node as a compact text: the fields a reader checks, in order.
std::string Shape(TLz_Node* node) {
  // Every optional child may be passed in without a check, since null prints as "-".
  if (node == nullptr) return "-";
  if (auto* p = NodeCast<TLz_Db2FuncParam>(node)) {
    return "param(" + Tok(p->ModeToken) + " " + Tok(p->NameToken) + " " +
           Lower(WideToUtf8(p->DataType->GetAsText())) + " " + Tok(p->AsToken) + " " +
           Tok(p->LocatorToken) + ")";
  }
  if (auto* o = NodeCast<_TDb2CreateProcedureOptionItem>(node)) {
    // The number after "opt" is the option's kind from IntValue1, and the words follow in
    // parentheses: LANGUAGE SQL gives "opt7(language sql)". A value of -1 means the option node
    // was not the expected class.
    auto* d = dynamic_cast<TLz_DummyNode*>(o->OptionNode);
    return "opt" + std::to_string(d != nullptr ? d->IntValue1 : -1) + "(" + Words(d) + ")";
  }
  // Prints label, BEGIN, the atomic clause, declarations, statements, END and end label in that
  // order. The two lists stand apart, so a declaration filed among the statements would change the
  // text.
  if (auto* c = NodeCast<_TDb2ProcedureCompoundStatement>(node)) {
    return "block(" + Tok(c->LabelToken) + " " + Tok(c->BeginKeyword) + " " +
           Words(c->AtomicClause) + " " + ListShape(c->Declarations) + " " +
           ListShape(c->Statements) + " " + Tok(c->EndKeyword) + " " + Tok(c->EndLabelToken) +
           ")" + Semi(c);
  }
  // The wrapper holds the label and the delimiter, and the statement inside is printed without
  // them.
  if (auto* s = NodeCast<_TDb2SqlProcedureStatement>(node)) {
    return "stmt(" + Tok(s->LabelToken) + " " + Shape(s->Statement) + ")" + Semi(s);
  }
  if (auto* v = NodeCast<_TDb2SqlVariableDeclaration>(node)) {
    std::string text = "var(" + ListShape(v->Names) + " " +
                       Lower(WideToUtf8(v->DataType->GetAsText())) + " " + Words(v->DefaultClause);
    // The clause's slots give only the word "default"; its value is an expression in Node1, so
    // "default 1" takes both parts.
    if (v->DefaultClause != nullptr) text += " " + test::ExprShape(v->DefaultClause->Node1);
    return text + ")" + Semi(v);
  }
  if (auto* c = NodeCast<_TDb2ConditionDeclaration>(node)) {
    return "condition(" + Tok(c->ConditionName) + " " + Words(c->ConditionValue) + ")" + Semi(c);
  }
  // One node class serves the SQLSTATE and the SQLCODE declaration. The fields of the one not
  // written print as "-": "codes(- - - sqlcode integer -)".
  if (auto* r = NodeCast<_TDb2ReturnCodesDeclaration>(node)) {
    return "codes(" + Tok(r->SqlStateKeyword) + " " + Tok(r->CharKeyword) + " " +
           Tok(r->Length) + " " + Tok(r->SqlCodeKeyword) + " " + Tok(r->IntKeyword) + " " +
           Words(r->DefaultClause) + ")" + Semi(r);
  }
  if (auto* d = NodeCast<_TDb2StatementDeclaration>(node)) {
    return "statement(" + ListShape(d->Names) + ")" + Semi(d);
  }
  // WITH HOLD fills the two keyword fields while WITH RETURN goes whole into the return clause, so
  // a cursor with only the latter prints "- -" first. The query is shown by class name alone.
  if (auto* c = NodeCast<_TDb2DeclareCursorStatement>(node)) {
    return "cursor(" + Tok(c->CursorName) + " " + Tok(c->WithKeyword) + " " +
           Tok(c->HoldKeyword) + " " + Words(c->ReturnClause) + " " +
           std::string(c->Query != nullptr ? c->Query->ClassName() : "-") + ")" + Semi(c);
  }
  // A handler names either a list of specific conditions or one general condition such as NOT
  // FOUND, and the other prints as "-".
  if (auto* h = NodeCast<_TDb2HandlerDeclaration>(node)) {
    return "handler(" + Tok(h->HandlerType) + " " + ListShape(h->Conditions) + " " +
           Words(h->GeneralCondition) + " " + Shape(h->Body) + ")" + Semi(h);
  }
  if (auto* d = NodeCast<TLz_DummyNode>(node)) return Words(d);
  // Nodes without a layout above show only their class, so a shape says that a SET or SELECT is
  // there but does not check its contents.
  return std::string(node->ClassName()) + Semi(node);
}

// Walks the smallest complete procedure field by field, then compares the whole body as a shape,
// so a fault in the printing helpers can be told from one in the tree.
TEST(Db2RoutineGrammar, AProcedureWithParameterOptionDeclarationAndStatement) {
  TRoutine q(u"CREATE PROCEDURE p (IN a INT) LANGUAGE SQL BEGIN DECLARE x INT DEFAULT 1; "
             u"SET x = a; END");
  ASSERT_EQ(q.result, 0) << q.Reports();
  auto* proc = q.Root<_TDb2CreateProcedure>();
  ASSERT_NE(proc, nullptr);
  EXPECT_EQ(proc->NodeKind, nkDb2CreateProcedure);
  EXPECT_EQ(Tok(proc->CreateToken) + " " + Tok(proc->ProcedureToken), "create procedure");
  EXPECT_EQ(Lower(WideToUtf8(proc->ProcedureName->GetAsText())), "p");
  EXPECT_EQ(Tok(proc->LeftParenToken) + Tok(proc->RightParenToken), "()");
  EXPECT_EQ(ListShape(proc->Parameters), "[param(in a int - -)]");
  ASSERT_NE(proc->Options, nullptr);
  EXPECT_EQ(ListShape(proc->Options), "[opt7(language sql)]");
  auto* body = NodeCast<_TDb2ProcedureCompoundStatement>(proc->Body);
  ASSERT_NE(body, nullptr);
  ASSERT_NE(body->Declarations, nullptr);
  ASSERT_EQ(body->Declarations->Count(), 1);
  ASSERT_EQ(body->Statements->Count(), 1);
  // Statements in a body are reached through their wrapper; casting the list item straight to the
  // SET node would give null.
  auto* wrapped = NodeCast<_TDb2SqlProcedureStatement>(AsNode(body->Statements->GetItem(0)));
  ASSERT_NE(wrapped, nullptr);
  auto* set = dynamic_cast<_TDb2SetVariableStatement*>(wrapped->Statement);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->SetForm, kDb2SetAssignments);
  // An assignment is kept as a comparison with "=", the target on the left and the value on the
  // right.
  EXPECT_EQ(test::ExprShape(set->Assignments), "[(Comparison = x a)]");
  // Both ";" are inside the brackets because they belong to the declaration and the statement. The
  // block ends the text without one.
  EXPECT_EQ(Shape(body),
            "block(- begin - [var([x] int default 1);] "
            "[stmt(- _TDb2SetVariableStatement);] end -)");
}

// Pairs a source text with the shape it must give; the tests decide which part of the tree that
// shape covers.
struct TTreeRow {
  const char16_t* text;
  const char* shape;  // of the root, or of the body for a procedure with one
};

TEST(Db2RoutineGrammar, ProceduresParametersAndOptions) {
  // An expected text here has three parts in order: parameters, options, body. Option numbers
  // follow the kind and not the position, which is why LANGUAGE SQL, written first, prints as
  // opt7. In the last row the parameters have no names, so "char varying(3)" must not be read as a
  // name and a type.
  const TTreeRow rows[] = {
      // Empty parentheses and options only: no parameter list, no body.
      {u"create procedure p ( ) language sql specific sp1 dynamic result sets 2 "
       u"modifies sql data not deterministic called on null input old savepoint level "
       u"external name 'lib!fn' fenced not threadsafe no external action "
       u"inherit special registers parameter style general with nulls "
       u"parameter ccsid unicode program type main no dbinfo static dispatch "
       u"inherit isolation level without lock request execution control safe not variant",
       "- [opt7(language sql) opt1(specific sp1) opt2(dynamic result sets 2) "
       "opt3(modifies sql data) opt4(not deterministic) opt5(called on null input) "
       "opt6(old savepoint level) opt8(external name 'lib!fn') opt9(fenced not threadsafe) "
       "opt10(no external action) opt11(inherit special registers) "
       "opt12(parameter style general with nulls) opt13(parameter ccsid unicode) "
       "opt14(program type main) opt15(no dbinfo) opt16(static dispatch) "
       "opt17(inherit isolation level without lock request) opt25(execution control safe) "
       "opt26(not variant)] -"},
      {u"create procedure s.p (out a int, inout b varchar(10), c decimal(5,2) as locator) "
       u"external",
       "[param(out a int - -), param(inout b varchar(10) - -), "
       "param(- c decimal(5,2) as locator)] [opt8(external)] -"},
      // A body without options.
      {u"create procedure p () begin set x = 1; end",
       "- - block(- begin - - [stmt(- _TDb2SetVariableStatement);] end -)"},
      // A type word followed by what continues the type is that type.
      {u"create procedure p (char varying(3), double precision) no sql",
       "[param(- - char varying(3) - -), param(- - double precision - -)] "
       "[opt3(no sql)] -"},
  };
  for (const TTreeRow& row : rows) {
    TRoutine q(row.text);
    ASSERT_EQ(q.result, 0) << WideToUtf8(row.text) << " " << q.Reports();
    auto* proc = q.Root<_TDb2CreateProcedure>();
    ASSERT_NE(proc, nullptr) << WideToUtf8(row.text);
    // Printed from the three fields separately, so "- - block(...)" shows that both lists are null
    // and not merely empty.
    std::string shape = ListShape(proc->Parameters) + " " + ListShape(proc->Options) + " " +
                        Shape(proc->Body);
    EXPECT_EQ(shape, row.shape) << WideToUtf8(row.text);
  }
}

TEST(Db2RoutineGrammar, BodiesDeclarationsAndLabels) {
  // Only the body is compared in these rows. In the handler cases the ";" after the handler's
  // statement ends the declaration, so the inner "stmt(...)" has none, while the SIGNAL inside the
  // nested block keeps its own.
  const TTreeRow rows[] = {
      {u"create procedure p () lbl: begin not atomic set x = 1; end lbl",
       "block(lbl: begin not atomic - [stmt(- _TDb2SetVariableStatement);] end lbl)"},
      // An end label without a begin label is taken.
      {u"create procedure p () begin atomic set x = 1; end lbl",
       "block(- begin atomic - [stmt(- _TDb2SetVariableStatement);] end lbl)"},
      // A label before a data statement belongs to its wrapper; a nested
      // block carries its own, and its ";" is the wrapper's.
      {u"create procedure p () begin s1: select a into v from t; "
       u"b2: begin delete from t; end b2; end",
       "block(- begin - - [stmt(s1: TLz_SelectStmt); "
       "stmt(- block(b2: begin - - [stmt(- TLz_DeleteStmt);] end b2));] end -)"},
      {u"create procedure p () begin declare a, b int; declare c char(5) default 'x'; "
       u"declare e condition for sqlstate value '01000'; declare f condition for 100; "
       u"declare sqlstate char(5) default '00000'; declare sqlcode integer; "
       u"declare s1, s2 statement; "
       u"declare c1 cursor with hold with return to caller for select a from t; "
       u"declare c2 cursor with return for select a from t; "
       u"declare exit handler for sqlstate '01000', sqlstate value '02000', e set x = 1; "
       u"declare continue handler for not found l1: set x = 2; "
       u"declare undo handler for sqlexception begin signal sqlstate '70001'; end; "
       u"set x = 3; end",
       "block(- begin - [var([a, b] int -); var([c] char(5) default 'x');"
       " condition(e sqlstate value '01000'); condition(f 100);"
       " codes(sqlstate char 5 - - default); codes(- - - sqlcode integer -);"
       " statement([s1, s2]);"
       " cursor(c1 with hold with return to caller TLz_SelectStmt);"
       " cursor(c2 - - with return TLz_SelectStmt);"
       " handler(exit [sqlstate '01000', sqlstate value '02000', e] -"
       " stmt(- _TDb2SetVariableStatement));"
       " handler(continue - not found stmt(l1: _TDb2SetVariableStatement));"
       " handler(undo - sqlexception stmt(- block(- begin - -"
       " [stmt(- _TDb2SignalStatement);] end -)));]"
       " [stmt(- _TDb2SetVariableStatement);] end -)"},
  };
  for (const TTreeRow& row : rows) {
    TRoutine q(row.text);
    ASSERT_EQ(q.result, 0) << WideToUtf8(row.text) << " " << q.Reports();
    auto* proc = q.Root<_TDb2CreateProcedure>();
    ASSERT_NE(proc, nullptr) << WideToUtf8(row.text);
    // A missing body would print as "-" and fail here with the source text in the message.
    EXPECT_EQ(Shape(proc->Body), row.shape) << WideToUtf8(row.text);
  }
}

// Declarations also parse on their own, outside a procedure, and the root then keeps the delimiter
// itself. It is optional: the statement declaration without one is accepted and prints no ";".
TEST(Db2RoutineGrammar, TopLevelDeclarationsAndTheirDelimiter) {
  TRoutine cursor(u"declare c1 cursor for select a from t;");
  ASSERT_EQ(cursor.result, 0) << cursor.Reports();
  EXPECT_EQ(Shape(cursor.parser.RootNode), "cursor(c1 - - - TLz_SelectStmt);");
  TRoutine names(u"declare s1 statement");
  ASSERT_EQ(names.result, 0) << names.Reports();
  EXPECT_EQ(Shape(names.parser.RootNode), "statement([s1])");
  TRoutine proc(u"create procedure p () begin set x = 1; end @");
  ASSERT_EQ(proc.result, 0) << proc.Reports();
  // The "@" after END closes the whole CREATE PROCEDURE and is stored in the same field as a ";"
  // would be.
  EXPECT_EQ(Semi(proc.parser.RootNode), "@");
}

TEST(Db2RoutineGrammar, WhatABodyDoesNotTake) {
  // A block needs at least one statement, its declarations must come first, and statements must
  // end with ";". In the fifth row a label stands before SIGNAL; the same statement without a
  // label is taken in the undo handler above.
  const char16_t* rows[] = {
      u"create procedure p () begin end",                          // no statement
      u"create procedure p () begin declare x int; end",           // declarations only
      u"create procedure p () begin set x = 1 end",                // no ";"
      u"create procedure p ()",                                    // neither options nor body
      u"create procedure p () begin declare x int; lbl: signal sqlstate '70001'; end",
      u"create procedure p () begin set x = 1; declare y int; end",  // declaration after
  };
  for (const char16_t* text : rows) {
    TRoutine q(text);
    // Rejection has to arrive as a nonzero result. An exception from the constructor would fail
    // the test instead.
    EXPECT_NE(q.result, 0) << WideToUtf8(text);
  }
}

}  // namespace db2routinegrammar_test
}  // namespace lz
