// The PL/SQL control structures and program units: a unit parsed by the
// PL/SQL parser and analysed gives its plain text; the walk visits every
// token of the unit once, in source order; the text parses again to the
// same tree; names are typed by the analysis; a second parse leaves nothing
// of the first reachable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/nodevisitors.h"
#include "parse/oracle/lzparseroracleplsql.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "parse/oracle/plsqlnodes.h"

namespace lz {
namespace plsqlunits_test {

// One PL/SQL unit: the Oracle tokens of a text, a script statement holding
// them and the parser bound to it.
class Unit {
 public:
  explicit Unit(std::u16string_view text) : component(DbVOracle), statement(DbVOracle) {
    component.ParseStrToTokenList(&tokenOwner, text, &tokens, false);
    for (int32_t i = 0; i < tokens.Count(); ++i) statement.AddToken(tokens[i]);
    parser.SourceTokenList = statement.SourceTokens;
    parser.Statement = &statement;
    parser.TokenIndex = 0;
    parser.OnError = [this](uint8_t, WideStringView, WideStringView token, int32_t, int32_t) {
      errors.push_back(WideString(token));
      return true;
    };
  }
  // The root, analysed; nil when the unit did not parse.
  TLzPlsql_Stmt* Parse() {
    parser.yyparse();
    auto* root = dynamic_cast<TLzPlsql_Stmt*>(parser.RootNode);
    if (root != nullptr) analysis = root->Analyze(nullptr);
    return root;
  }
  // The solid tokens of the text, each followed by one blank.
  WideString SolidTokens() const {
    WideString s;
    for (int32_t i = 0; i < tokens.Count(); ++i) {
      if (IsSolidToken(tokens[i]) && tokens[i]->TokenCode != 0)
        s += tokens[i]->GetTokenText() + u" ";
    }
    return s;
  }

  TZelkorSqlParser component;
  TLzComponent tokenOwner;
  TSourceTokenList tokens{false};
  TPlsqlStatement statement;
  TLzParserOraclePlsql parser;
  std::vector<WideString> errors;
  int32_t analysis = -2;
};

// The tokens a walk visits, each followed by one blank, and the classes of
// the objects it enters, in order.
class Recorder : public TLzVisitorAbs {
 public:
  void PreVisit(TLzVisitedAbs* Obj) override {
    if (!Obj->IsToken()) classes += WideString(Utf8ToWide(Obj->ClassName())) + u" ";
  }
  void Visit(TLzVisitedAbs* Obj) override {
    if (Obj->IsToken()) tokens += static_cast<TSourceToken*>(Obj)->GetTokenText() + u" ";
  }
  WideString tokens, classes;
};

WideString Lines(WideString text) {
  WideString out;
  for (char16_t c : text) {
    if (c != u'\r') out += c;
  }
  return out;
}
// The analysis of an embedded SQL statement rebuilds its text, which may
// change the letter case of its words: texts and walks are compared in
// upper case.
std::string Upper(const WideString& text) {
  std::string s = WideToUtf8(Lines(text));
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

class PlsqlUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

struct TCase {
  const char16_t* unit;
  const char16_t* text;  // after analysis, line breaks as "\n"
};

// Each unit: its text, a walk over all its tokens in order, and the text
// parsed again giving the same walk and the same text.
void CheckUnits(const std::vector<TCase>& cases) {
  for (const TCase& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.unit));
    Unit u(c.unit);
    TLzPlsql_Stmt* root = u.Parse();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(u.errors.empty());
    const WideString text = root->GetAsText();
    EXPECT_EQ(Upper(text), Upper(c.text));
    Recorder walk;
    root->Iterate(&walk);
    EXPECT_EQ(Upper(walk.tokens), Upper(u.SolidTokens()));

    Unit again(text);
    TLzPlsql_Stmt* reparsed = again.Parse();
    ASSERT_NE(reparsed, nullptr);
    EXPECT_TRUE(again.errors.empty());
    Recorder second;
    reparsed->Iterate(&second);
    EXPECT_EQ(WideToUtf8(second.classes), WideToUtf8(walk.classes));
    EXPECT_EQ(Upper(second.tokens), Upper(walk.tokens));
    EXPECT_EQ(Upper(reparsed->GetAsText()), Upper(text));
  }
}

// The statements of a block: the text of each case's first statement (or,
// with handlers, of its first handler) after the block was analysed; the
// block's walk over all its tokens and its text parsed again as for a unit.
void CheckStatements(const std::vector<TCase>& cases, bool handler = false) {
  for (const TCase& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.unit));
    Unit u(c.unit);
    auto* block = dynamic_cast<TLzPlsql_Block*>(u.Parse());
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(u.errors.empty());
    EXPECT_EQ(u.analysis, 0);
    TLz_List* list = handler ? block->ExceptionHandlers : block->StatementItems;
    ASSERT_NE(list, nullptr);
    auto* first = AsNode(list->GetItem(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Upper(first->GetAsText()), Upper(c.text));
    Recorder walk;
    block->Iterate(&walk);
    EXPECT_EQ(Upper(walk.tokens), Upper(u.SolidTokens()));

    Unit again(block->GetAsText());
    TLzPlsql_Stmt* reparsed = again.Parse();
    ASSERT_NE(reparsed, nullptr);
    EXPECT_TRUE(again.errors.empty());
    Recorder second;
    reparsed->Iterate(&second);
    EXPECT_EQ(WideToUtf8(second.classes), WideToUtf8(walk.classes));
    EXPECT_EQ(Upper(second.tokens), Upper(walk.tokens));
    EXPECT_EQ(Upper(reparsed->GetAsText()), Upper(block->GetAsText()));
  }
}

TEST_F(PlsqlUnitsTest, ConditionsAndLoops) {
  CheckStatements({
      // Each ELSIF on a line of its own at the column of IF.
      {u"BEGIN IF a > 0 THEN x := 1; ELSIF a < 0 THEN x := 2; ELSIF a = 0 THEN NULL; "
       u"ELSE x := 3; END IF; END;",
       u"IF a > 0 THEN\n  x := 1;\nELSIF a < 0 THEN\n  x := 2;\nELSIF a = 0 THEN\n  NULL;\n"
       u"ELSE\n  x := 3;\nEND IF;"},
      {u"BEGIN IF a THEN NULL; NULL; END IF; END;", u"IF a THEN\n  NULL;\n  \n  NULL;\nEND IF;"},
      // A blank after ".." of a range, none in the REVERSE form.
      {u"BEGIN FOR i IN 1..10 LOOP NULL; END LOOP; END;",
       u"FOR i IN 1.. 10 LOOP\n  NULL;\nEND LOOP;"},
      {u"BEGIN FOR i IN REVERSE 1 .. n + 1 LOOP NULL; END LOOP; END;",
       u"FOR i IN REVERSE 1..n + 1 LOOP\n  NULL;\nEND LOOP;"},
      {u"BEGIN <<outer>> FOR r IN c(5, x) LOOP NULL; END LOOP outer; END;",
       u"<<outer>>\nFOR r IN c(5,x) LOOP\n  NULL;\nEND LOOP outer;"},
      {u"BEGIN FOR r IN c () LOOP NULL; END LOOP; END;", u"FOR r IN c() LOOP\n  NULL;\nEND LOOP;"},
      {u"BEGIN FOR r IN c LOOP NULL; END LOOP; END;", u"FOR r IN c LOOP\n  NULL;\nEND LOOP;"},
      {u"BEGIN WHILE x < 10 LOOP x := x + 1; END LOOP; END;",
       u"WHILE x < 10 LOOP\n  x := x + 1;\nEND LOOP;"},
      {u"BEGIN LOOP EXIT WHEN x > 3; END LOOP; END;", u"LOOP\n  EXIT WHEN x > 3;\nEND LOOP;"},
      // LOOP on the line after the query.
      {u"BEGIN FOR r IN (SELECT id FROM t) LOOP NULL; END LOOP; END;",
       u"FOR r IN (SELECT id\n          FROM t)\nLOOP\n  NULL;\nEND LOOP;"},
      {u"BEGIN <<l>> NULL; END;", u"<<l>>\nNULL;"},
      {u"BEGIN PIPE ROW(r); END;", u"PIPE ROW(r);"},
  });
}

TEST_F(PlsqlUnitsTest, CaseStatementsAndExpressions) {
  CheckStatements({
      {u"BEGIN CASE x WHEN 1 THEN y := 1; ELSE y := 2; END CASE; END;",
       u"CASE x\n  WHEN 1 THEN  y := 1;\n  ELSE y := 2;\nEND CASE;"},
      {u"BEGIN CASE WHEN a THEN NULL; WHEN b THEN NULL; END CASE lbl; END;",
       u"CASE\n  WHEN a THEN  NULL;\n  WHEN b THEN  NULL;\nEND CASE lbl;"},
      {u"BEGIN x := CASE WHEN a = 1 THEN 'a' ELSE 'b' END; END;",
       u"x := CASE\n       WHEN a = 1 THEN  'a'\n       ELSE 'b'\n     END;"},
  });
}

TEST_F(PlsqlUnitsTest, DynamicSqlAndForall) {
  CheckStatements({
      // USING on a line of its own after one blank; INTO on the first line.
      {u"BEGIN EXECUTE IMMEDIATE 'x' INTO a, b USING IN c, OUT d; END;",
       u"EXECUTE IMMEDIATE 'x' INTO a,b\n USING IN c,OUT d;"},
      {u"BEGIN EXECUTE IMMEDIATE s BULK COLLECT INTO a RETURNING INTO r, q; END;",
       u"EXECUTE IMMEDIATE s BULK COLLECT INTO a\nRETURNING INTO r,q;"},
      {u"BEGIN FORALL i IN 1 .. n SAVE EXCEPTIONS INSERT INTO t VALUES (a(i)); END;",
       u"FORALL i IN 1..n SAVE EXCEPTIONS\n  INSERT INTO t VALUES (a(i));"},
      {u"BEGIN FORALL i IN INDICES OF t BETWEEN 1 AND 10 DELETE FROM t2 WHERE id = t(i); END;",
       u"FORALL i IN INDICES OF t BETWEEN 1 AND 10\n  DELETE FROM t2\n  WHERE id = t(i);"},
      {u"BEGIN FORALL i IN VALUES OF ix DELETE FROM t2; END;",
       u"FORALL i IN VALUES OF ix\n  DELETE FROM t2;"},
  });
}

TEST_F(PlsqlUnitsTest, ExceptionHandlers) {
  CheckStatements(
      {
          {u"BEGIN NULL; EXCEPTION WHEN OTHERS THEN null; END;", u"WHEN OTHERS THEN\n  null;"},
          {u"BEGIN NULL; EXCEPTION WHEN e1 OR pk.e2 THEN x := 1; y := 2; WHEN OTHERS THEN NULL; "
           u"END;",
           u"WHEN e1 OR pk.e2 THEN\n  x := 1;\n  \n  y := 2;"},
      },
      true);
}

TEST_F(PlsqlUnitsTest, ProceduresFunctionsAndPackageBodies) {
  CheckUnits({
      // The parameters on a line of their own at column 5, two blanks
      // after each name.
      {u"CREATE OR REPLACE PROCEDURE p (a IN NUMBER, b OUT VARCHAR2) IS BEGIN NULL; END p;",
       u"CREATE OR REPLACE PROCEDURE p\n     (a  IN NUMBER,b  OUT VARCHAR2)\nIS\nBEGIN\n  "
       u"NULL;\nEND p;"},
      {u"CREATE FUNCTION f(n NUMBER := 1) RETURN t PIPELINED AUTHID CURRENT_USER AS "
       u"v NUMBER; BEGIN PIPE ROW(n); RETURN; EXCEPTION WHEN OTHERS THEN RAISE; END;",
       u"CREATE FUNCTION f\n     (n  NUMBER := 1)\nRETURN t PIPELINED\nAUTHID CURRENT_USER\nAS\n"
       u"  v  NUMBER;\nBEGIN\n  PIPE ROW(n);\n  \n  RETURN;\nEXCEPTION\n  WHEN OTHERS THEN\n    "
       u"RAISE;\nEND;"},
      {u"CREATE PROCEDURE q() IS BEGIN NULL; END;",
       u"CREATE PROCEDURE q()\nIS\nBEGIN\n  NULL;\nEND;"},
      // The bodies one empty line apart, the initialisation after BEGIN.
      {u"CREATE PACKAGE BODY p IS PROCEDURE a IS BEGIN NULL; END; FUNCTION b RETURN NUMBER IS "
       u"BEGIN RETURN 1; END b; BEGIN NULL; END p;",
       u"CREATE PACKAGE BODY p\nIS\n  PROCEDURE a\n  IS\n  BEGIN\n    NULL;\n  END;\n  \n"
       u"  FUNCTION b\n  RETURN NUMBER\n  IS\n  BEGIN\n    RETURN 1;\n  END b;\nBEGIN\n  "
       u"NULL;\nEND p;"},
      {u"CREATE TYPE BODY t AS MEMBER FUNCTION f RETURN NUMBER IS BEGIN RETURN 1; END; END;",
       u"CREATE TYPE BODY t AS\n  MEMBER FUNCTION f\n  RETURN NUMBER\n  IS\n  BEGIN\n    RETURN "
       u"1;\n  END;\nEND;"},
  });
}

// A branch that opens with a BEGIN ... END block: the statements after the
// block are laid out under the branch too, each on a line of its own, an
// empty line after every statement but the last.
struct TBranch {
  TLz_List* items;
  TLz_Node* owner;
};
TBranch IfThen(TLz_Node* s) {
  auto* i = dynamic_cast<TLzPlsql_IfStmt*>(s);
  return {i->ThenBody->Items, i};
}
TBranch IfElsif(TLz_Node* s) {
  auto* i = dynamic_cast<TLzPlsql_IfStmt*>(s);
  auto* e = dynamic_cast<TLzPlsql_ElsifStmt*>(AsNode(i->ElsifItems->GetItem(0)));
  return {e->Body->Items, e};
}
TBranch IfElse(TLz_Node* s) {
  auto* i = dynamic_cast<TLzPlsql_IfStmt*>(s);
  return {i->ElseBody->Items, i};
}
TBranch CaseWhen(TLz_Node* s) {
  auto* c = dynamic_cast<TLzPlsql_CaseStmt*>(s);
  auto* w =
      dynamic_cast<TLzPlsql_CaseExprWhenClause*>(AsNode(c->CaseExpr->WhenClauses->GetItem(0)));
  return {w->Body->Items, w};
}
TBranch CaseElse(TLz_Node* s) {
  auto* c = dynamic_cast<TLzPlsql_CaseStmt*>(s);
  return {c->CaseExpr->ElseBody->Items, c->CaseExpr};
}

TEST_F(PlsqlUnitsTest, StatementsAfterALeadingBlockAreLaidOut) {
  const struct {
    const char16_t* unit;
    TBranch (*branch)(TLz_Node*);
  } cases[] = {
      {u"BEGIN IF a THEN BEGIN NULL; END; x := 1; y := 2; END IF; END;", IfThen},
      {u"BEGIN IF a THEN NULL; ELSIF b THEN BEGIN NULL; END; x := 1; y := 2; END IF; END;",
       IfElsif},
      {u"BEGIN IF a THEN NULL; ELSE BEGIN NULL; END; x := 1; y := 2; END IF; END;", IfElse},
      {u"BEGIN CASE WHEN a THEN BEGIN NULL; END; x := 1; y := 2; END CASE; END;", CaseWhen},
      {u"BEGIN CASE WHEN a THEN NULL; ELSE BEGIN NULL; END; x := 1; y := 2; END CASE; END;",
       CaseElse},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.unit));
    Unit u(c.unit);
    auto* block = dynamic_cast<TLzPlsql_Block*>(u.Parse());
    ASSERT_NE(block, nullptr);
    auto* statement = AsNode(block->StatementItems->GetItem(0));
    const TBranch branch = c.branch(statement);
    ASSERT_NE(branch.items, nullptr);
    ASSERT_EQ(branch.items->Count(), 3);
    TLzTokenBoundsVisitor bounds;
    bounds.Root = statement;
    bounds.Run();
    // The layout parents are known while the statement is laid out.
    const TLzLayoutEditScope edits;
    statement->Layout(nullptr, true, 0, 0, nullptr, 0);
    for (int32_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      auto* item = AsNode(branch.items->GetItem(i));
      EXPECT_EQ(item->GetLayoutParent(), branch.owner);
      EXPECT_EQ(LineBreaksAfter(item->EndToken()), i < 2 ? 2 : 0);
    }
  }
}

// Every exception handler of a procedure or function starts a line of its
// own, also after a handler of several statements.
TEST_F(PlsqlUnitsTest, EachHandlerOfASubprogramStartsALine) {
  Unit u(
      u"CREATE PROCEDURE p IS BEGIN NULL; EXCEPTION WHEN e THEN NULL; NULL; "
      u"WHEN f THEN NULL; WHEN OTHERS THEN NULL; END;");
  auto* procedure = dynamic_cast<TLzPlsql_SubProgram*>(u.Parse());
  ASSERT_NE(procedure, nullptr);
  TLzTokenBoundsVisitor bounds;
  bounds.Root = procedure;
  bounds.Run();
  // The layout parents are known while the procedure is laid out.
  const TLzLayoutEditScope edits;
  procedure->Layout(nullptr, true, 0, 0, nullptr, 0);
  ASSERT_EQ(procedure->HandlerItems->Count(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* handler = AsNode(procedure->HandlerItems->GetItem(i));
    EXPECT_EQ(handler->GetLayoutParent(), procedure);
    EXPECT_GE(LineBreaksBefore(handler->StartToken()), 1);
  }
}

TEST_F(PlsqlUnitsTest, CollectionAndObjectTypes) {
  CheckUnits({
      {u"CREATE TYPE num_tab IS TABLE OF NUMBER;", u"CREATE TYPE num_tab IS TABLE OF NUMBER;"},
      {u"create or replace type t as table of varchar2(30) not null index by pls_integer",
       u"create or replace type t as table of varchar2(30) not null index by pls_integer"},
      {u"CREATE TYPE v OID 'A1' IS VARRAY ( 10 ) OF NUMBER NOT NULL;",
       u"CREATE TYPE v OID 'A1' IS VARRAY(10) OF NUMBER NOT NULL;"},
      {u"CREATE TYPE v AS VARYING  ARRAY (10) OF DATE;",
       u"CREATE TYPE v AS VARYING ARRAY(10) OF DATE;"},
      // The second attribute under the first; a method on a line of its
      // own, after one blank.
      {u"CREATE OR REPLACE TYPE t AS OBJECT (a NUMBER, b DATE);",
       u"CREATE OR REPLACE TYPE t AS OBJECT (a NUMBER,\n"
       u"                                    b DATE);"},
      {u"CREATE TYPE t AS OBJECT (a NUMBER, MEMBER FUNCTION f (x IN NUMBER) RETURN NUMBER, "
       u"NOT FINAL MAP MEMBER FUNCTION m RETURN DATE) NOT FINAL NOT INSTANTIABLE;",
       u"CREATE TYPE t AS OBJECT (a NUMBER,\n"
       u" MEMBER FUNCTION f(x  IN NUMBER) RETURN NUMBER,\n"
       u"NOT FINAL MAP MEMBER FUNCTION m RETURN DATE) NOT FINAL NOT INSTANTIABLE;"},
      {u"CREATE TYPE t UNDER s (c NUMBER) NOT FINAL;",
       u"CREATE TYPE t UNDER s (c NUMBER) NOT FINAL;"},
      {u"CREATE TYPE t;", u"CREATE TYPE t;"},
  });
}

TEST_F(PlsqlUnitsTest, PackageSpecifications) {
  CheckUnits({
      // Items indented, an empty line between two; the parameters of a
      // specification follow its name.
      {u"CREATE PACKAGE p AUTHID DEFINER AS PROCEDURE a (x NUMBER, y OUT NOCOPY t); "
       u"FUNCTION f RETURN NUMBER DETERMINISTIC PIPELINED; PRAGMA SERIALLY_REUSABLE; END p;",
       u"CREATE PACKAGE p\nAUTHID DEFINER\nAS\n"
       u"  PROCEDURE a(x  NUMBER,y  OUT NOCOPY t);\n  \n"
       u"  FUNCTION f RETURN NUMBER DETERMINISTIC PIPELINED;\n  \n"
       u"  PRAGMA SERIALLY_REUSABLE;\nEND p;"},
      {u"PACKAGE q IS PRAGMA RESTRICT_REFERENCES(DEFAULT, WNDS, RNDS); END;",
       u" PACKAGE q\nIS\n  PRAGMA RESTRICT_REFERENCES(DEFAULT,WNDS,RNDS);\nEND;"},
      {u"PACKAGE q IS TYPE r IS RECORD (a NUMBER, b DATE); END;",
       u" PACKAGE q\nIS\n  TYPE r IS RECORD(a NUMBER,\n                    b DATE);\nEND;"},
  });
}

// A record type's later fields start one column right of its opening
// parenthesis, wherever the type stands.
TEST_F(PlsqlUnitsTest, ARecordTypesFieldsLineUp) {
  Unit u(u"PACKAGE q IS TYPE r IS RECORD (a NUMBER NOT NULL := 0, b DATE); END;");
  auto* package = dynamic_cast<TLzPlsql_Package*>(u.Parse());
  ASSERT_NE(package, nullptr);
  auto* record = dynamic_cast<TLzPlsql_RecordTypeDefStmt*>(AsNode(package->Items->GetItem(0)));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(WideToUtf8(Lines(record->GetAsText())),
            "TYPE r IS RECORD(a NUMBER NOT NULL := 0,\n" + std::string(18, ' ') + "b DATE);");
}

TEST_F(PlsqlUnitsTest, ExecuteImmediateAlone) {
  CheckUnits({
      {u"EXECUTE IMMEDIATE 'truncate table t';", u"EXECUTE IMMEDIATE 'truncate table t';"},
      {u"EXECUTE IMMEDIATE 'begin p(:1, :2); end;' USING IN c, IN OUT d, 5;",
       u"EXECUTE IMMEDIATE 'begin p(:1, :2); end;'\n USING IN c,IN OUT d,5;"},
  });
}

TEST_F(PlsqlUnitsTest, TriggersWithACallBody) {
  CheckUnits({
      {u"CREATE OR REPLACE TRIGGER trg BEFORE INSERT OR UPDATE OF sal, comm ON emp "
       u"REFERENCING NEW AS n OLD AS o FOR EACH ROW WHEN (n.sal > 0) CALL p(1);",
       u"CREATE OR REPLACE TRIGGER trg\n"
       u"  BEFORE INSERT OR UPDATE OF sal,comm ON emp\n"
       u"  REFERENCING NEW AS n OLD AS o\n"
       u"  FOR EACH ROW\n"
       u"  WHEN ( n.sal > 0 )\n"
       u"CALL p(1);"},
      {u"CREATE TRIGGER v_del INSTEAD OF DELETE ON v CALL q;",
       u"CREATE TRIGGER v_del\n  INSTEAD OF DELETE ON v\nCALL q;"},
      {u"CREATE TRIGGER ddl_log AFTER CREATE OR DROP ON SCHEMA CALL log_it;",
       u"CREATE TRIGGER ddl_log\n  AFTER CREATE OR DROP ON SCHEMA\nCALL log_it;"},
      {u"CREATE TRIGGER logon_t AFTER logon ON DATABASE CALL log_it;",
       u"CREATE TRIGGER logon_t\n  AFTER logon ON DATABASE\nCALL log_it;"},
  });
}

// A declaration the grammar cannot read keeps its tokens: its text is its
// source text from its first word to its last, and the walk visits it in
// place.
TEST_F(PlsqlUnitsTest, ABrokenDeclarationKeepsItsText) {
  Unit u(u"PACKAGE p IS x y  z; PROCEDURE a; END;");
  TLzPlsql_Stmt* root = u.Parse();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(u.errors.size(), 1u);
  EXPECT_EQ(WideToUtf8(Lines(root->GetAsText())),
            " PACKAGE p\nIS\n  x y  z;\n  \n  PROCEDURE a;\nEND;");
  Recorder walk;
  root->Iterate(&walk);
  EXPECT_EQ(Upper(walk.tokens), Upper(u.SolidTokens()));
}

// A unit the parser cannot read gives back its input, the ";" after its END
// with it, as a failed statement does; the statement after it is its own.
TEST_F(PlsqlUnitsTest, AUnitThatFailsToParseGivesBackItsInput) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(u"create or replace procedure p is\nbegin\n  x := ;\nend;\n/\n"
                    u"begin null end;\n/\nselect 1 from dual;");
  EXPECT_EQ(c.Parse(), 2);
  ASSERT_EQ(c.GetSqlStatements()->GetCount(), 5);
  TCustomSqlStatement* unit = c.GetSqlStatements()->GetStatement(0);
  EXPECT_EQ(unit->GetParseTreeRoot(), nullptr);
  EXPECT_EQ(WideToUtf8(Lines(unit->GetText())),
            "create or replace procedure p is\nbegin\n  x := ;\nend;");
  EXPECT_EQ(WideToUtf8(Lines(c.GetSqlStatements()->GetStatement(2)->GetText())),
            "begin null end;");
  EXPECT_TRUE(c.GetSqlStatements()->GetStatement(4)->Parsed);
}

// The analysis types the names of the units: packages, functions,
// procedures and triggers; a DML trigger's table is held and placed.
TEST_F(PlsqlUnitsTest, TheAnalysisTypesTheNames) {
  const struct {
    const char16_t* unit;
    const char16_t* name;
    TLzDbObjType type;
  } cases[] = {
      {u"CREATE PACKAGE s.pk IS PROCEDURE pr; FUNCTION fn RETURN NUMBER; END;", u"pk", dotPackage},
      {u"CREATE PACKAGE s.pk IS PROCEDURE pr; FUNCTION fn RETURN NUMBER; END;", u"pr",
       dotProcedure},
      {u"CREATE PACKAGE s.pk IS PROCEDURE pr; FUNCTION fn RETURN NUMBER; END;", u"fn", dotFunction},
      {u"CREATE TRIGGER tg AFTER DELETE ON hr.emp CALL p;", u"tg", dotTrigger},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.unit));
    Unit u(c.unit);
    ASSERT_NE(u.Parse(), nullptr);
    bool found = false;
    for (int32_t i = 0; i < u.tokens.Count(); ++i) {
      if (u.tokens[i]->GetTokenText() != c.name) continue;
      found = true;
      EXPECT_EQ(u.tokens[i]->DbObjType, c.type);
    }
    EXPECT_TRUE(found);
  }
  Unit u(u"CREATE TRIGGER tg AFTER DELETE ON hr.emp CALL p;");
  auto* trigger = dynamic_cast<TLzPlsql_Trigger*>(u.Parse());
  ASSERT_NE(trigger, nullptr);
  ASSERT_NE(trigger->TableToken, nullptr);
  EXPECT_EQ(trigger->TableToken->GetTokenText(), u"emp");
  EXPECT_EQ(trigger->TableToken->Links().Location, 44);
  EXPECT_EQ(trigger->GetTriggerTableToken(), trigger->TableToken);
}

// The formatted text of an object type puts each parenthesis of its
// attribute list on a line of its own.
TEST_F(PlsqlUnitsTest, AnObjectTypesFormattedText) {
  Unit u(u"CREATE TYPE t AS OBJECT (a NUMBER, b DATE, MEMBER PROCEDURE p) FINAL;");
  TLzPlsql_Stmt* root = u.Parse();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(
      WideToUtf8(Lines(TrimTrailingWhitespace(root->GetPrettyText()))),
      "CREATE TYPE t AS OBJECT\n  (a NUMBER,\n   b DATE,\n    MEMBER PROCEDURE p\n  ) FINAL;");
}

// A unit parsed a second time after its references were cleared: the new
// tree is complete and the old objects stay owned (the sanitizers see no
// freed object reached and no leak).
TEST_F(PlsqlUnitsTest, ParsingAgainAfterClearingReferences) {
  const char16_t* units[] = {
      u"CREATE TYPE r AS OBJECT (a NUMBER, MEMBER FUNCTION f RETURN NUMBER);",
      u"CREATE PACKAGE p IS PRAGMA RESTRICT_REFERENCES(f, WNDS); TYPE t IS TABLE OF NUMBER; END;",
      u"EXECUTE IMMEDIATE 'x' USING a, OUT b;",
      u"CREATE TRIGGER tg AFTER DELETE ON emp CALL p;",
  };
  for (const char16_t* text : units) {
    SCOPED_TRACE(WideToUtf8(text));
    Unit u(text);
    TLzPlsql_Stmt* first = u.Parse();
    ASSERT_NE(first, nullptr);
    const WideString before = first->GetAsText();
    first->ClearReferences();
    u.parser.TokenIndex = 0;
    u.parser.RootNode = nullptr;
    TLzPlsql_Stmt* second = u.Parse();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(WideToUtf8(second->GetAsText()), WideToUtf8(before));
  }
}

// Through the component: each unit of a script parsed a second time gives a
// new tree with the same text; the first tree forgot its parts and stays
// alive until the script goes (the sanitizers watch both).
TEST_F(PlsqlUnitsTest, UnitsOfAScriptParseTwice) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(
      u"CREATE PROCEDURE p(a NUMBER) IS BEGIN IF a > 0 THEN NULL; ELSIF a < 0 THEN NULL; "
      u"ELSE NULL; END IF; FOR i IN 1..a LOOP NULL; END LOOP; CASE a WHEN 1 THEN NULL; END CASE; "
      u"EXCEPTION WHEN OTHERS THEN NULL; END;\n/\n"
      u"CREATE PACKAGE BODY k IS PROCEDURE q IS BEGIN NULL; END; BEGIN NULL; END k;\n/\n"
      u"CREATE TRIGGER tg AFTER DELETE ON emp FOR EACH ROW BEGIN NULL; END;\n/\n"
      u"CREATE TYPE BODY t AS MEMBER FUNCTION f RETURN NUMBER IS BEGIN RETURN 1; END; END;\n/\n"
      u"CREATE TYPE o AS OBJECT (a NUMBER, MEMBER PROCEDURE m);\n/\n"
      u"BEGIN FORALL i IN 1 .. 2 DELETE FROM t; EXECUTE IMMEDIATE 'x' INTO a; END;\n/\n");
  ASSERT_EQ(c.Parse(), 0);
  int32_t units = 0;
  for (int32_t i = 0; i < c.GetSqlStatements()->GetCount(); ++i) {
    TCustomSqlStatement* unit = c.GetSqlStatements()->GetStatement(i);
    TLz_Node* first = unit->GetParseTreeRoot();
    if (first == nullptr) continue;
    ++units;
    SCOPED_TRACE(WideToUtf8(unit->GetText()));
    const WideString text = unit->GetText();
    EXPECT_EQ(unit->Parse(), 0);
    TLz_Node* second = unit->GetParseTreeRoot();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(WideToUtf8(unit->GetText()), WideToUtf8(text));
    Recorder walk;
    first->Iterate(&walk);
  }
  EXPECT_EQ(units, 6);
}

}  // namespace plsqlunits_test
}  // namespace lz
