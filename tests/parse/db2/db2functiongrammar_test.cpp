// The DB2 function and trigger grammar: the nodes CREATE FUNCTION, its
// RETURNS and PREDICATES clauses, its bodies and CREATE TRIGGER give.
#include <gtest/gtest.h>

#include <string>

#include "engine/lzsqlparser.h"
#include "nodes/dummynode.h"
#include "nodes/nodekinds.h"
#include "nodes/smallnodes.h"
#include "parse/db2/db2functionnodes.h"
#include "parse/db2/db2functions.h"
#include "parse/db2/db2routinenodes.h"
#include "parse/db2/lzparserdb2sql.h"
#include "statementstructure/lzexpression.h"
#include "support/exprshape.h"
#include "support/parsefixture.h"

namespace lz {
namespace {

using test::ExprShape;
using test::TokenShape;

// Each instance parses one SQL text in its constructor, so a test reads result first and then
// casts the root to the node class it expects. A result of 0 means the grammar took the text.
// Tests for refused texts look at result alone and leave the tree untouched.
class TRoutineParse : public test::TParseFixture<TLzParserdb2Sql> {
 public:
  // The text goes in twice, once to the base fixture and once to UseScriptTokens, and both calls
  // must get the same string. Run comes last because it parses what the two calls before it set
  // up.
  explicit TRoutineParse(std::u16string_view text) : TParseFixture(text, DbVDB2) {
    UseScriptTokens(text);
    result = Run();
  }
  template <class T>
  T* Root() const {
    // Gives null when the root is missing or is of another class, so a wrong node class shows up
    // as a null pointer, not as a misread object.
    return dynamic_cast<T*>(parser.RootNode);
  }
  // Starts nonzero, so that a parse that has not run cannot read as a success.
  int32_t result = -1;
};

// The words in a carrier's slots, one blank apart.
std::string Slots(TLz_Node* Node) {
  // A null node, or one that is no carrier, gives "-", so a comparison fails with readable text
  // and does not crash on a null pointer.
  auto* d = dynamic_cast<TLz_DummyNode*>(Node);
  return d != nullptr ? WideToUtf8(d->GetSlotsText()) : "-";
}

// The node kind of each item of a list.
std::string Kinds(TLz_List* List) {
  // A null list gives the empty string and a null item gives 0. Two items of kinds 5 and 7 would
  // read "5 7", so one comparison checks count, order and kinds together.
  std::string kinds;
  for (int32_t i = 0; List != nullptr && i < List->Count(); ++i) {
    TLz_Node* item = AsNode(List->GetItem(i));
    kinds += (i > 0 ? " " : "") + std::to_string(item != nullptr ? item->NodeKind : 0);
  }
  return kinds;
}

// The option an option item holds.
TLz_Node* OptionNodeOf(TLz_Node* Item) {
  // An item of another class gives null here, and callers go on to cast the result and check it
  // before they use it.
  auto* item = NodeCast<_TDb2CreateProcedureOptionItem>(Item);
  return item != nullptr ? item->OptionNode : nullptr;
}

// BodyKind and Body have to agree: a RETURN sets the with-body kind and a node, while a text that
// stops after its options sets the other kind and leaves Body null. An empty parameter list is a
// null pointer, not a list of count 0.
TEST(Db2FunctionGrammar, ABodyOrNone) {
  {
    TRoutineParse p(u"CREATE FUNCTION f (a INT) RETURNS INT LANGUAGE SQL RETURN a + 1");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* f = p.Root<_TDb2CreateFunction>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->BodyKind, kDb2FunctionWithBody);
    EXPECT_EQ(TokenShape(f->FunctionName->relname), "f");
    ASSERT_NE(f->Parameters, nullptr);
    EXPECT_EQ(f->Parameters->Count(), 1);
    // The one option is LANGUAGE SQL. RETURN ends the option list and becomes the body, so it must
    // not be counted here.
    ASSERT_NE(f->Options, nullptr);
    EXPECT_EQ(f->Options->Count(), 1);
    EXPECT_EQ(TokenShape(f->Returns->ReturnsToken), "RETURNS");
    EXPECT_EQ(WideToUtf8(f->Returns->DataType->GetAsText()), "INT");
    auto* body = dynamic_cast<_TDb2ReturnStmt*>(f->Body);
    ASSERT_NE(body, nullptr);
    // ExprShape writes an expression in prefix form, kind and operator before the operands, so a +
    // 1 reads "(Arithmetic + a 1)".
    EXPECT_EQ(ExprShape(body->ReturnValue), "(Arithmetic + a 1)");
    EXPECT_EQ(body->ReturnQuery, nullptr);
  }
  {
    TRoutineParse p(u"CREATE FUNCTION f () RETURNS INT LANGUAGE SQL");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* f = p.Root<_TDb2CreateFunction>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->BodyKind, kDb2FunctionWithoutBody);
    EXPECT_EQ(f->Body, nullptr);
    EXPECT_EQ(f->Parameters, nullptr);
  }
  // An option is required.
  TRoutineParse none(u"CREATE FUNCTION f () RETURNS INT RETURN 1");
  EXPECT_NE(none.result, 0);
}

// A RETURN fills either ReturnValue or ReturnQuery and leaves the other null. Code that walks the
// node can tell the two forms apart by which pointer is set.
TEST(Db2FunctionGrammar, ReturnOfAQueryOrOfAnExpression) {
  {
    // In parentheses the query is an operand of an expression.
    TRoutineParse p(u"CREATE FUNCTION f () RETURNS INT LANGUAGE SQL RETURN (SELECT a FROM t)");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* body = dynamic_cast<_TDb2ReturnStmt*>(p.Root<_TDb2CreateFunction>()->Body);
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body->ReturnValue, nullptr);
    EXPECT_EQ(body->ReturnQuery, nullptr);
  }
  // A leading WITH does not change the kind of the query node: both texts must give nkSelectStmt.
  for (const char16_t* text :
       {u"CREATE FUNCTION f () RETURNS TABLE (a INT) LANGUAGE SQL RETURN SELECT a FROM t",
        u"CREATE FUNCTION f () RETURNS TABLE (a INT) LANGUAGE SQL RETURN WITH c (a) AS (SELECT a "
        u"FROM t) SELECT a FROM c"}) {
    TRoutineParse p(text);
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* body = dynamic_cast<_TDb2ReturnStmt*>(p.Root<_TDb2CreateFunction>()->Body);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->ReturnValue, nullptr);
    EXPECT_EQ(body->ReturnQuery->NodeKind, nkSelectStmt);
  }
}

// The statements of a BEGIN ATOMIC body are the statements' own nodes, each
// with its ";".
TEST(Db2FunctionGrammar, BeginAtomicHoldsBareStatements) {
  TRoutineParse p(
      u"CREATE FUNCTION f () RETURNS INT LANGUAGE SQL lbl: BEGIN ATOMIC DECLARE x INT; "
      u"SIGNAL SQLSTATE '70001'; SET x = 1; END lbl");
  ASSERT_EQ(p.result, 0) << p.Reports();
  auto* body = dynamic_cast<_TDb2DynamicCompoundStatement*>(p.Root<_TDb2CreateFunction>()->Body);
  ASSERT_NE(body, nullptr);
  // The opening label is one token with its colon, "lbl:", while the closing one is the bare
  // "lbl". Code that compares the two has to allow for the colon.
  EXPECT_EQ(TokenShape(body->LabelToken), "lbl:");
  EXPECT_EQ(TokenShape(body->EndLabelToken), "lbl");
  EXPECT_EQ(TokenShape(body->BeginKeyword), "BEGIN");
  EXPECT_EQ(TokenShape(body->AtomicKeyword), "ATOMIC");
  EXPECT_EQ(TokenShape(body->EndKeyword), "END");
  // DECLARE goes to its own list, so the three statements between BEGIN ATOMIC and END split into
  // one declaration and two statements.
  ASSERT_NE(body->Declarations, nullptr);
  EXPECT_EQ(body->Declarations->Count(), 1);
  EXPECT_EQ(Kinds(body->Statements),
            std::to_string(nkDb2SignalStmt) + " " + std::to_string(nkDb2SetVariableStmt));
  for (int32_t i = 0; i < body->Statements->Count(); ++i) {
    // The semicolon is read through the base class that the SIGNAL and SET nodes share, so the
    // loop needs no case for each kind.
    auto* statement = dynamic_cast<_TDb2CustomStmt*>(AsNode(body->Statements->GetItem(i)));
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(TokenShape(statement->SemicolonToken), ";");
  }
  // BEGIN without ATOMIC is no function body.
  TRoutineParse plain(u"CREATE FUNCTION f () RETURNS INT LANGUAGE SQL BEGIN RETURN 1; END");
  EXPECT_NE(plain.result, 0);
}

TEST(Db2FunctionGrammar, ReturnedColumnsAndTypes) {
  {
    TRoutineParse p(
        u"CREATE FUNCTION f () RETURNS TABLE (a INT, b CLOB(1M) AS LOCATOR) LANGUAGE SQL");
    ASSERT_EQ(p.result, 0) << p.Reports();
    _TDb2FunctionReturns* r = p.Root<_TDb2CreateFunction>()->Returns;
    EXPECT_EQ(TokenShape(r->TableToken), "TABLE");
    EXPECT_EQ(r->RowToken, nullptr);
    ASSERT_EQ(r->Columns->Count(), 2);
    EXPECT_EQ(Slots(AsNode(r->Columns->GetItem(0))), "a");
    // The slots hold the column's words but not its type: CLOB(1M) stands between b and AS in the
    // text and is absent here.
    EXPECT_EQ(Slots(AsNode(r->Columns->GetItem(1))), "b AS LOCATOR");
    // An item carries the comma that stands before it, which is why the second of two columns has
    // one.
    EXPECT_EQ(TokenShape(ItemSeparator(r->Columns->GetItem(1))), ",");
  }
  {
    TRoutineParse p(u"CREATE FUNCTION f () RETURNS ROW (a INT AS LOCATOR) LANGUAGE SQL");
    ASSERT_EQ(p.result, 0) << p.Reports();
    _TDb2FunctionReturns* r = p.Root<_TDb2CreateFunction>()->Returns;
    EXPECT_EQ(TokenShape(r->RowToken), "ROW");
    EXPECT_EQ(Slots(AsNode(r->Columns->GetItem(0))), "a AS LOCATOR");
  }
  {
    TRoutineParse p(u"CREATE FUNCTION f () RETURNS INT CAST FROM SMALLINT AS LOCATOR LANGUAGE SQL");
    ASSERT_EQ(p.result, 0) << p.Reports();
    _TDb2FunctionReturns* r = p.Root<_TDb2CreateFunction>()->Returns;
    EXPECT_EQ(TokenShape(r->CastToken), "CAST");
    EXPECT_EQ(WideToUtf8(r->CastFromDataType->GetAsText()), "SMALLINT");
    // AsWhatToken holds the word after AS, whichever it is: LOCATOR here, and TEMPLATE in the next
    // case.
    EXPECT_EQ(TokenShape(r->AsWhatToken), "LOCATOR");
  }
  {
    // AS after the type is the type's AS TEMPLATE, not the option.
    TRoutineParse p(u"CREATE FUNCTION f () RETURNS INT AS TEMPLATE LANGUAGE SQL");
    ASSERT_EQ(p.result, 0) << p.Reports();
    _TDb2FunctionReturns* r = p.Root<_TDb2CreateFunction>()->Returns;
    EXPECT_EQ(TokenShape(r->AsWhatToken), "TEMPLATE");
    // Only LANGUAGE SQL counts as an option, since AS TEMPLATE was taken by the RETURNS clause.
    EXPECT_EQ(p.Root<_TDb2CreateFunction>()->Options->Count(), 1);
  }
}

// The options only functions have: each an option item over the option's
// words, its kind in IntValue1.
TEST(Db2FunctionGrammar, FunctionOptions) {
  struct Row {
    const char16_t* option;
    int32_t kind;
    const char* words;
  };
  // The negative and positive forms share a kind and differ only in their words, as with NO
  // SCRATCHPAD and SCRATCHPAD 100. For SOURCE, a specific name stays among the words, but a
  // function name and the argument types do not, so SOURCE abs (INT, CHAR(2)) reads "SOURCE ( )".
  // The last row puts LANGUAGE SQL first because AS TEMPLATE straight after the type would belong
  // to RETURNS.
  const Row rows[] = {
      {u"NO SCRATCHPAD", kDb2OptScratchpad, "NO SCRATCHPAD"},
      {u"SCRATCHPAD 100", kDb2OptScratchpad, "SCRATCHPAD 100"},
      {u"NO FINAL CALL", kDb2OptFinalCall, "NO FINAL CALL"},
      {u"DISALLOW PARALLEL", kDb2OptParallel, "DISALLOW PARALLEL"},
      {u"TRANSFORM GROUP g", kDb2OptTransformGroup, "TRANSFORM GROUP g"},
      {u"CARDINALITY 10", kDb2OptCardinality, "CARDINALITY 10"},
      {u"SOURCE SPECIFIC s1", kDb2OptSource, "SOURCE SPECIFIC s1"},
      {u"SOURCE s.abs", kDb2OptSource, "SOURCE"},
      {u"SOURCE abs ( )", kDb2OptSource, "SOURCE ( )"},
      {u"SOURCE abs (INT, CHAR(2))", kDb2OptSource, "SOURCE ( )"},
      {u"LANGUAGE SQL AS TEMPLATE", kDb2OptTemplate, "AS TEMPLATE"},
  };
  for (const Row& row : rows) {
    // Names the row in a failure message. A failing ASSERT leaves the whole test, so the rows
    // after it are not run.
    SCOPED_TRACE(WideToUtf8(WideString(row.option)));
    TRoutineParse p(u"CREATE FUNCTION f (INT) RETURNS INT " + std::u16string(row.option));
    ASSERT_EQ(p.result, 0) << p.Reports();
    TLz_List* options = p.Root<_TDb2CreateFunction>()->Options;
    // The option under test is the last in the list: at index 0 for most rows, and at index 1 for
    // the row that begins with LANGUAGE SQL.
    auto* option =
        NodeCast<TLz_DummyNode>(OptionNodeOf(AsNode(options->GetItem(options->Count() - 1))));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->IntValue1, row.kind);
    EXPECT_EQ(Slots(option), row.words);
  }
  // The parenthesised SOURCE forms keep the name and the types apart.
  TRoutineParse p(u"CREATE FUNCTION f (INT) RETURNS INT SOURCE abs (INT, CHAR(2))");
  ASSERT_EQ(p.result, 0) << p.Reports();
  auto* source = NodeCast<TLz_DummyNode>(
      OptionNodeOf(AsNode(p.Root<_TDb2CreateFunction>()->Options->GetItem(0))));
  ASSERT_NE(source, nullptr);
  // Node1 is the name of the source function and List1 its argument types, here INT and CHAR(2).
  EXPECT_EQ(WideToUtf8(source->Node1->GetAsText()), "abs");
  ASSERT_NE(source->List1(), nullptr);
  EXPECT_EQ(source->List1()->Count(), 2);
}

TEST(Db2FunctionGrammar, PredicatesInEitherOrder) {
  struct Row {
    const char16_t* text;
    // Either 0 or kDb2ExploitationFirst. The flag is set when SEARCH BY comes before any FILTER,
    // so the third row has it although it has no filter at all.
    int32_t exploitationFirst;
    bool filter, exploitation, expression;
  };
  const Row rows[] = {
      {u"PREDICATES (WHEN = 1 FILTER USING g(a) SEARCH BY INDEX EXTENSION x WHEN KEY (k) USE m "
       u"(a, b))",
       0, true, true, false},
      {u"PREDICATES (WHEN = 1 SEARCH BY EXACT INDEX EXTENSION x WHEN KEY (k) USE m (a) FILTER "
       u"USING g(a))",
       kDb2ExploitationFirst, true, true, false},
      {u"PREDICATES (WHEN > EXPRESSION AS e SEARCH BY INDEX EXTENSION x WHEN KEY (k) USE m (a) "
       u"WHEN KEY (j) USE n (b))",
       kDb2ExploitationFirst, false, true, true},
      {u"PREDICATES (WHEN = EXPRESSION AS e FILTER USING CASE WHEN a = 1 THEN 1 ELSE 0 END)", 0,
       true, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(WideToUtf8(WideString(row.text)));
    TRoutineParse p(u"CREATE FUNCTION f (INT) RETURNS INT LANGUAGE SQL " +
                    std::u16string(row.text));
    ASSERT_EQ(p.result, 0) << p.Reports();
    TLz_List* options = p.Root<_TDb2CreateFunction>()->Options;
    // LANGUAGE SQL and the PREDICATES clause, which is itself one of the options.
    ASSERT_EQ(options->Count(), 2);
    _TDb2PredicateSpecification* spec = nullptr;
    for (int32_t i = 0; i < options->Count() && spec == nullptr; ++i) {
      TLz_Node* option = AsNode(options->GetItem(i));
      // The specification may be the list item itself or the node inside an option item. The inner
      // loop tests n, then steps into it if it is an option item, and otherwise sets n to null and
      // ends.
      for (TLz_Node* n = option; n != nullptr && spec == nullptr;) {
        spec = dynamic_cast<_TDb2PredicateSpecification*>(n);
        // An option item holds its option's node.
        n = n->NodeKind == nkDb2CreateProcedureOptionItem ? OptionNodeOf(n) : nullptr;
      }
    }
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->ExploitationFirst, row.exploitationFirst);
    EXPECT_EQ(spec->DataFilter != nullptr, row.filter);
    EXPECT_EQ(spec->IndexExploitation != nullptr, row.exploitation);
    EXPECT_EQ(spec->ExpressionToken != nullptr, row.expression);
    // What follows the comparison operator is either a value, such as the 1 in WHEN = 1, or
    // EXPRESSION AS e. ValueNode is null exactly in the second case.
    EXPECT_EQ(spec->ValueNode == nullptr, row.expression);
  }
}

TEST(Db2TriggerGrammar, ClausesAndABeginAtomicAction) {
  TRoutineParse p(
      u"CREATE TRIGGER s.trg NO CASCADE BEFORE UPDATE OF a, b ON t REFERENCING OLD AS o NEW AS n "
      u"OLD_TABLE ot FOR EACH ROW MODE DB2SQL WHEN (n.a > o.a) BEGIN ATOMIC SIGNAL SQLSTATE "
      u"'70001'; END");
  ASSERT_EQ(p.result, 0) << p.Reports();
  auto* t = p.Root<_TDb2CreateTrigger>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(WideToUtf8(t->TriggerName->GetAsText()), "s.trg");
  EXPECT_EQ(Slots(t->ActivationTime), "NO CASCADE BEFORE");
  // The slots keep only the words of the event. The columns after OF are in List1, which ExprShape
  // writes in brackets.
  EXPECT_EQ(Slots(t->TriggerEvent), "UPDATE OF");
  EXPECT_EQ(ExprShape(t->TriggerEvent->List1()), "[a b]");
  EXPECT_EQ(TokenShape(t->OnKeyword), "ON");
  ASSERT_NE(t->Referencing, nullptr);
  EXPECT_EQ(Slots(t->Referencing), "REFERENCING");
  // One item for each correlation: OLD AS o, NEW AS n and OLD_TABLE ot.
  TLz_List* items = t->Referencing->List1();
  ASSERT_EQ(items->Count(), 3);
  EXPECT_EQ(Slots(AsNode(items->GetItem(2))), "OLD_TABLE");
  // The correlation name is an alias clause in Node1, even where it is written without AS, as in
  // OLD_TABLE ot.
  EXPECT_NE(
      dynamic_cast<TLz_AliasClause*>(static_cast<TLz_DummyNode*>(AsNode(items->GetItem(2)))->Node1),
      nullptr);
  // MODE DB2SQL has no field of its own in this check: its words follow those of FOR EACH ROW in
  // the same carrier.
  EXPECT_EQ(Slots(t->Granularity), "FOR EACH ROW MODE DB2SQL");
  ASSERT_NE(t->Action, nullptr);
  ASSERT_NE(t->Action->WhenClause, nullptr);
  EXPECT_EQ(ExprShape(t->Action->WhenClause->Condition), "(Comparison > n.a o.a)");
  EXPECT_EQ(t->Action->Statement->NodeKind, nkDb2DynamicCompoundStmt);
}

TEST(Db2TriggerGrammar, TheTriggeredStatement) {
  struct Row {
    const char16_t* action;
    uint16_t kind;  // 0: none
    bool when;
  };
  // WHEN and the statement are independent, so the rows cover one, the other, both and neither.
  const Row rows[] = {
      {u"WHEN (c = 1)", 0, true},
      {u"", 0, false},
      {u"INSERT INTO log VALUES (1)", nkInsertStmt, false},
      {u"WHEN (c = 1) UPDATE u SET a = 1", nkUpdateStmt, true},
      {u"DELETE FROM u", nkDeleteStmt, false},
      {u"MERGE INTO u USING s ON u.k = s.k WHEN MATCHED THEN DELETE", nkMergeStmt, false},
      {u"SIGNAL SQLSTATE '70001'", nkDb2SignalStmt, false},
      {u"SELECT a FROM u", nkSelectStmt, false},
      {u"WHEN (c = 1) SET n.a = 1", nkDb2SetVariableStmt, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(WideToUtf8(WideString(row.action)));
    TRoutineParse p(u"CREATE TRIGGER trg AFTER INSERT ON t FOR EACH STATEMENT " +
                    std::u16string(row.action));
    ASSERT_EQ(p.result, 0) << p.Reports();
    _TDb2TriggerAction* action = p.Root<_TDb2CreateTrigger>()->Action;
    // The action node exists even for the empty row, where both its WhenClause and its Statement
    // are null.
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->WhenClause != nullptr, row.when);
    if (row.kind == 0) {
      EXPECT_EQ(action->Statement, nullptr);
    } else {
      ASSERT_NE(action->Statement, nullptr);
      EXPECT_EQ(action->Statement->NodeKind, row.kind);
    }
  }
}

TEST(Db2TriggerGrammar, TimesAndEvents) {
  struct Row {
    const char16_t* head;
    const char* time;
    const char* event;
  };
  const Row rows[] = {
      {u"AFTER DELETE", "AFTER", "DELETE"},
      {u"INSTEAD OF UPDATE", "INSTEAD OF", "UPDATE"},
      {u"NO CASCADE BEFORE INSERT", "NO CASCADE BEFORE", "INSERT"},
  };
  for (const Row& row : rows) {
    TRoutineParse p(u"CREATE TRIGGER trg " + std::u16string(row.head) +
                    u" ON t FOR EACH ROW SIGNAL SQLSTATE '70001'");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* t = p.Root<_TDb2CreateTrigger>();
    EXPECT_EQ(Slots(t->ActivationTime), row.time);
    EXPECT_EQ(Slots(t->TriggerEvent), row.event);
    // Without a REFERENCING clause the field is null, not an empty carrier.
    EXPECT_EQ(t->Referencing, nullptr);
  }
  // BEFORE alone is no activation time.
  TRoutineParse before(u"CREATE TRIGGER trg BEFORE INSERT ON t FOR EACH ROW SIGNAL SQLSTATE '1'");
  EXPECT_NE(before.result, 0);
}

// ---- through the component ------------------------------------------------------------------

// A script's statement by its number, parsed and analysed by the component.
class TScript {
 public:
  // Parsing is done in the constructor, so the statements can be read as soon as the object
  // exists.
  explicit TScript(std::u16string_view text) : component(DbVDB2) {
    component.SqlText.SetText(text);
    component.Parse();
  }
  template <class T>
  T* Statement(int32_t i) {
    // Numbers start at 0. The pointer comes from the component's own list, so the tests keep the
    // TScript alive while they use it. A statement of another class gives null.
    return dynamic_cast<T*>(component.GetSqlStatements()->GetStatement(i));
  }
  TZelkorSqlParser component;
};

// A MERGE as a trigger's action is a MERGE statement: the trigger's text
// keeps it.
TEST(Db2TriggerStatement, AMergeActionKeepsItsText) {
  TScript script(
      u"create trigger trg after insert on t for each row\r\n"
      u"merge into u using s on u.k = s.k when matched then delete\r\n@\r\n");
  auto* trigger = script.Statement<TDb2CreateTrigger>(0);
  ASSERT_NE(trigger, nullptr);
  ASSERT_TRUE(trigger->Parsed);
  ASSERT_NE(trigger->TriggeredStatement, nullptr);
  EXPECT_EQ(trigger->TriggeredStatement->ClassName(), "TMergeSqlStatement");
  const std::string text = WideToUtf8(trigger->GetAsText());
  // The source has a lower-case merge at the start of its line, so the two blanks and the capitals
  // can only come from text that was written anew.
  EXPECT_NE(text.find("  MERGE into u"), std::string::npos) << text;
  // "@" right after the last word, as the delimiter is written everywhere.
  EXPECT_NE(text.find("delete@"), std::string::npos) << text;
}

// The statements of a BEGIN ATOMIC body are bare: a data change keeps the
// ";" after it, so that the body's text parses again.
TEST(Db2FunctionStatement, BeginAtomicStatementsKeepTheirSemicolons) {
  TScript script(
      u"create function f () returns int language sql\r\n"
      u"begin atomic update t set a = 1; insert into t values (2); delete from t; end\r\n@\r\n");
  auto* function = script.Statement<TDb2CreateFunction>(0);
  ASSERT_NE(function, nullptr);
  ASSERT_TRUE(function->Parsed);
  ASSERT_NE(function->BodyStatement, nullptr);
  EXPECT_EQ(function->BodyStatement->ClassName(), "TDb2DynamicCompoundStatement");
  // The whole text is compared, so layout and letter case count too. Each of the three statements
  // ends in ";", the last one before end included, and the delimiter follows end directly.
  EXPECT_EQ(WideToUtf8(function->GetAsText()),
            "create function f ( )\r\n  returns int\r\n  language sql\r\n  begin atomic\r\n"
            "    update t set a = 1;\r\n    insert into t values (2);\r\n    Delete from t;\r\n"
            "  end@");
}

// Parsed again, a statement holds one body or triggered statement, the one
// of the last analysis.
TEST(Db2TriggerStatement, ParsedAgainHoldsOneChild) {
  TScript script(u"create trigger trg after insert on t for each row signal sqlstate '70001'@");
  auto* trigger = script.Statement<TDb2CreateTrigger>(0);
  ASSERT_NE(trigger, nullptr);
  // The script has already parsed the trigger once, so these two calls analyse the same object
  // again, with the last argument first false and then true.
  ASSERT_EQ(ParseStatement(trigger, nullptr, false), 0);
  ASSERT_EQ(ParseStatement(trigger, nullptr, true), 0);
  ASSERT_NE(trigger->TriggeredStatement, nullptr);
  // Only child nodes that are statements are counted, as the list may hold other nodes. A
  // triggered statement left over from an earlier analysis would raise the count above 1.
  int children = 0;
  TLz_List* nodes = trigger->GetChildNodes();
  for (int32_t i = 0; nodes != nullptr && i < nodes->Count(); ++i)
    children += dynamic_cast<TCustomSqlStatement*>(nodes->GetItem(i)) != nullptr ? 1 : 0;
  EXPECT_EQ(children, 1);
  EXPECT_EQ(WideToUtf8(trigger->GetAsText()),
            "create trigger trg\r\n  after\r\n  insert on t\r\n  for each row\r\n  signal "
            "sqlstate '70001'@");
}

}  // namespace
}  // namespace lz
