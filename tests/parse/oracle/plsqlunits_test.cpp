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
#include "parse/oracle/lzparseroracleplsql.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "parse/oracle/plsqlnodes.h"

namespace lz {
namespace {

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
      if (IsSolidToken(tokens[i]) && tokens[i]->TokenCode != 0) s += tokens[i]->GetTokenText() + u" ";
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
    EXPECT_EQ(WideToUtf8(Lines(text)), WideToUtf8(c.text));
    Recorder walk;
    root->Iterate(&walk);
    EXPECT_EQ(WideToUtf8(walk.tokens), WideToUtf8(u.SolidTokens()));

    Unit again(text);
    TLzPlsql_Stmt* reparsed = again.Parse();
    ASSERT_NE(reparsed, nullptr);
    EXPECT_TRUE(again.errors.empty());
    Recorder second;
    reparsed->Iterate(&second);
    EXPECT_EQ(WideToUtf8(second.classes), WideToUtf8(walk.classes));
    EXPECT_EQ(WideToUtf8(second.tokens), WideToUtf8(walk.tokens));
    EXPECT_EQ(WideToUtf8(reparsed->GetAsText()), WideToUtf8(text));
  }
}

TEST_F(PlsqlUnitsTest, CollectionAndObjectTypes) {
  CheckUnits({
      {u"CREATE TYPE num_tab IS TABLE OF NUMBER;", u"CREATE TYPE num_tab IS TABLE OF NUMBER;"},
      {u"create or replace type t as table of varchar2(30) not null index by pls_integer",
       u"create or replace type t as table of varchar2(30) not null index by pls_integer"},
      {u"CREATE TYPE v OID 'A1' IS VARRAY ( 10 ) OF NUMBER NOT NULL;",
       u"CREATE TYPE v OID 'A1' IS VARRAY(10) OF NUMBER NOT NULL;"},
      {u"CREATE TYPE v AS VARYING  ARRAY (10) OF DATE;", u"CREATE TYPE v AS VARYING ARRAY(10) OF DATE;"},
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
      {u"CREATE TYPE t UNDER s (c NUMBER) NOT FINAL;", u"CREATE TYPE t UNDER s (c NUMBER) NOT FINAL;"},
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
// source text and the walk visits it in place.
TEST_F(PlsqlUnitsTest, ABrokenDeclarationKeepsItsText) {
  Unit u(u"PACKAGE p IS x y  z; PROCEDURE a; END;");
  TLzPlsql_Stmt* root = u.Parse();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(u.errors.size(), 1u);
  EXPECT_EQ(WideToUtf8(Lines(root->GetAsText())),
            " PACKAGE p\nIS\n   x y  z;\n  \n  PROCEDURE a;\nEND;");
  Recorder walk;
  root->Iterate(&walk);
  EXPECT_EQ(WideToUtf8(walk.tokens), WideToUtf8(u.SolidTokens()));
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
      {u"CREATE PACKAGE s.pk IS PROCEDURE pr; FUNCTION fn RETURN NUMBER; END;", u"pr", dotProcedure},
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
  EXPECT_EQ(trigger->TableToken->Extra().Location, 44);
  EXPECT_EQ(trigger->GetTriggerTableToken(), trigger->TableToken);
}

// The formatted text of an object type puts each parenthesis of its
// attribute list on a line of its own.
TEST_F(PlsqlUnitsTest, AnObjectTypesFormattedText) {
  Unit u(u"CREATE TYPE t AS OBJECT (a NUMBER, b DATE, MEMBER PROCEDURE p) FINAL;");
  TLzPlsql_Stmt* root = u.Parse();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(WideToUtf8(Lines(TrimTrailingWhitespace(root->GetPrettyText()))),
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

}  // namespace
}  // namespace lz
