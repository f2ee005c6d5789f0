// The names of SQL statements inside PL/SQL: a name the unit, its blocks,
// loops or cursors declare (a variable, a parameter, an exception), a
// predefined exception and Oracle's pseudo-columns are no columns of a
// table. A script is parsed by the component and every word its analysis
// typed is listed with its kind and the table it is filed under.
#include <gtest/gtest.h>

#include <string>

#include "engine/lzsqlparser.h"

namespace lz {
namespace plsqlnames_test {

// "word kind" for every typed word, "word kind<table" for a word filed under
// a table, one a line; the columns the component's OnField reported after.
std::string Typed(std::u16string_view script) {
  TZelkorSqlParser parser{DbVOracle};
  std::string fired;
  parser.OnField = [&](TLzComponent*, TSourceToken* token, TCustomSqlStatement*) {
    fired += " " + WideToUtf8(token->GetTokenText());
  };
  parser.SqlText.SetText(script);
  parser.Parse();
  EXPECT_EQ(WideToUtf8(parser.GetErrorMessages()), "");
  std::string out;
  TSourceTokenList* tokens = parser.GetSourceTokenList();
  for (int32_t i = 0; i < tokens->Count(); ++i) {
    TSourceToken* t = tokens->GetToken(i);
    const TLzDbObjType kind = t->DbObjType;
    if (kind == dotUnknown || kind == dotDatatype) continue;
    out += WideToUtf8(t->GetTokenText()) + " " + WideToUtf8(DbObjTypeNames[kind]);
    TSourceToken* owner = t->HasExtra() ? t->Links().QualifierToken : nullptr;
    if (owner != nullptr && kind == dotField) out += "<" + WideToUtf8(owner->GetTokenText());
    out += "\n";
  }
  return out + "fired:" + fired;
}

struct TCase {
  const char* name;
  std::u16string script;
  std::string typed;
};

class PlsqlNames : public ::testing::TestWithParam<TCase> {};

TEST_P(PlsqlNames, OnlyColumnsAreFiledUnderTables) {
  EXPECT_EQ(Typed(GetParam().script), GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(
    Oracle, PlsqlNames,
    ::testing::Values(
        // The parameters and the variable of a procedure; the column of the
        // SET item and an undeclared name stay columns.
        TCase{"ParametersAndVariables",
              u"CREATE PROCEDURE raise_sal (p_emp_id IN NUMBER, p_pct NUMBER) IS\n"
              u"  v_sal NUMBER;\n"
              u"BEGIN\n"
              u"  SELECT sal INTO v_sal FROM emp WHERE empno = p_emp_id;\n"
              u"  UPDATE emp SET sal = v_sal * p_pct WHERE empno = p_emp_id AND x = 1;\n"
              u"  v_sal := v_sal + 1;\n"
              u"END;\n/\n",
              "raise_sal procedure\n"
              "sal field<emp\nemp table\nempno field<emp\np_emp_id procedure parameter\n"
              "emp table\nsal field<emp\nv_sal local variable\np_pct procedure parameter\n"
              "empno field<emp\np_emp_id procedure parameter\nx field<emp\n"
              "v_sal local variable\nv_sal local variable\n"
              "fired: sal empno sal empno x"},
        // Pseudo-columns and functions without parentheses, in a query of
        // its own and in a block; a column qualified by its table's alias
        // stays one whatever its name, as does one whose length and first
        // letter are a pseudo-column's.
        TCase{"PseudoColumns",
              u"SELECT ename, LEVEL, e.level_code FROM emp e WHERE hiredate < SYSDATE "
              u"AND ROWNUM < 10 AND USER = UID AND ts < SYSTIMESTAMP AND CONNECT_BY_ISLEAF = 0 "
              u"AND created_on > DBTIMEZONE AND versions_xid_no = ORA_ROWSCN "
              u"CONNECT BY PRIOR empno = mgr;\n"
              u"BEGIN\n  INSERT INTO t (a, b) VALUES (LEVEL, current_date);\nEND;\n/\n",
              "ename field<emp\ne table alias\nlevel_code field<e\nemp table\ne table alias\n"
              "hiredate field<emp\nts field<emp\ncreated_on field<emp\n"
              "versions_xid_no field<emp\nempno field<emp\nmgr field<emp\n"
              "t table\na field<t\nb field<t\n"
              "fired: ename level_code hiredate ts created_on versions_xid_no empno mgr a b"},
        // A predefined and a declared exception; SQLERRM is PL/SQL's.
        TCase{"Exceptions",
              u"DECLARE\n  e_full EXCEPTION;\nBEGIN\n  NULL;\nEXCEPTION\n"
              u"  WHEN NO_DATA_FOUND OR e_full THEN\n"
              u"    INSERT INTO log_t (msg) VALUES (SQLERRM);\n"
              u"END;\n/\n",
              "NO_DATA_FOUND Oracle ExceptionName\ne_full Oracle ExceptionName\n"
              "log_t table\nmsg field<log_t\nfired: msg"},
        // The globals of a package body, a cursor's parameter, a record and
        // its field, the index of a loop in its body but not in the query it
        // runs over, FORALL's index and a nested block's variable.
        TCase{"Scopes",
              u"CREATE PACKAGE BODY pk AS\n"
              u"  g_limit NUMBER;\n"
              u"  CURSOR c_dept (p_loc VARCHAR2) IS SELECT deptno FROM dept WHERE loc = p_loc;\n"
              u"  PROCEDURE pr (p_emp NUMBER) IS\n"
              u"    v_rec emp%ROWTYPE;\n"
              u"  BEGIN\n"
              u"    UPDATE emp SET comm = v_rec.sal WHERE sal < g_limit;\n"
              u"    FOR r IN (SELECT r, x FROM t) LOOP\n"
              u"      DELETE FROM emp WHERE ename = r.x;\n"
              u"    END LOOP;\n"
              u"    FORALL j IN 1 .. 2\n"
              u"      DELETE FROM emp WHERE empno = j;\n"
              u"    DECLARE\n      v_in NUMBER;\n    BEGIN\n"
              u"      DELETE FROM emp WHERE mgr = v_in AND job = p_emp;\n"
              u"    END;\n"
              u"  END;\n"
              u"END;\n/\n",
              "pk package\ndeptno field<dept\ndept table\nloc field<dept\n"
              "p_loc procedure parameter\npr procedure\n"
              "emp table\ncomm field<emp\nv_rec local variable\nsal Object Property\n"
              "sal field<emp\ng_limit local variable\n"
              "r field<t\nx field<t\nt table\n"
              "emp table\nename field<emp\nr local variable\nx Object Property\n"
              "emp table\nempno field<emp\nj local variable\n"
              "emp table\nmgr field<emp\nv_in local variable\njob field<emp\n"
              "p_emp procedure parameter\n"
              "fired: deptno loc comm sal ename r x empno mgr job"},
        // Where only a column can stand, a declared name is the column: the
        // column list of an INSERT and what an UPDATE sets.
        TCase{"ColumnsOnlyWhereOnlyColumnsStand",
              u"CREATE PROCEDURE pr (id NUMBER) IS\nBEGIN\n"
              u"  INSERT INTO t (id) VALUES (id);\n"
              u"  UPDATE t SET id = id;\n"
              u"END;\n/\n",
              "pr procedure\nt table\nid field<t\nid procedure parameter\n"
              "t table\nid field<t\nid procedure parameter\nfired: id id"},
        // A declared name in the conditions of a searched CASE, in the select
        // list of a query and of the query a loop runs over and in a WHERE,
        // beside a column in the same place.
        TCase{"SearchedCaseConditions",
              u"CREATE PROCEDURE hire2 (p_dept NUMBER) IS\nBEGIN\n"
              u"  SELECT CASE WHEN p_dept IS NULL AND a = 1 THEN 0 ELSE 1 END INTO x FROM dual"
              u" WHERE CASE WHEN p_dept > 1 THEN 1 END = b;\n"
              u"  SELECT CASE WHEN p_dept IS NULL THEN 0 END INTO x FROM dual;\n"
              u"  FOR r IN (SELECT CASE WHEN p_dept IS NULL THEN 0 ELSE p_dept END d FROM dual)"
              u" LOOP\n    NULL;\n  END LOOP;\n"
              u"  FOR r IN (SELECT nvl(p_dept, 1) d FROM dual WHERE p_dept IS NULL) LOOP\n"
              u"    NULL;\n  END LOOP;\n"
              u"END;\n/\n",
              "hire2 procedure\np_dept procedure parameter\na field<dual\ndual table\n"
              "p_dept procedure parameter\nb field<dual\n"
              "p_dept procedure parameter\ndual table\n"
              "p_dept procedure parameter\np_dept procedure parameter\nd field alias\ndual table\n"
              "nvl function\np_dept procedure parameter\nd field alias\ndual table\n"
              "p_dept procedure parameter\n"
              "fired: a b d d"}),
    [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.name); });

}  // namespace plsqlnames_test
}  // namespace lz
