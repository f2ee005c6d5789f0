// Test fixture of the printers: Oracle queries parsed by the component,
// printers attached to every node of a tree (nothing in the library does
// that by itself), and the texts compared with expectations written with
// "\n" for the CR LF line breaks the printers write.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "nodes/u_parsenodes.h"
#include "platform/widestr.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/oracletree.h"

namespace lz::test {

class TAttachPrinters : public TLzVisitorAbs {
 public:
  void PreVisit(TLzVisitedAbs* Obj) override {
    if (auto* node = dynamic_cast<TLz_Node*>(Obj)) node->InitPrettyPrinter();
  }
};

// Printers for the nodes below Root; for a statement also for the nodes of
// its parse tree, which its model shares.
inline void AttachPrinters(TLz_Node* Root) {
  if (Root == nullptr) return;
  TAttachPrinters visitor;
  Root->InitPrettyPrinter();
  Root->Iterate(&visitor);
  if (auto* s = dynamic_cast<TCustomSqlStatement*>(Root)) {
    if (s->GetParseTreeRoot() != nullptr) s->GetParseTreeRoot()->Iterate(&visitor);
  }
}

inline std::string U8(WideStringView s) { return WideToUtf8(WideString(s)); }

// "\n" becomes CR LF.
inline std::string Crlf(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// One parsed Oracle script.
class OracleScript {
 public:
  explicit OracleScript(WideStringView text) : c(DbVOracle) {
    c.SqlText.SetText(text);
    result = c.Parse();
  }
  explicit OracleScript(const std::string& text) : OracleScript(Utf8ToWide(text)) {}

  int32_t Count() { return c.GetSqlStatements()->GetCount(); }
  TCustomSqlStatement* Statement(int32_t i = 0) { return c.GetSqlStatements()->GetStatement(i); }
  TLz_SelectStmt* Raw(int32_t i = 0) {
    return dynamic_cast<TLz_SelectStmt*>(Statement(i)->GetParseTreeRoot());
  }

  TZelkorSqlParser c;
  int32_t result = 0;
};

// Options are set before the printers are made: printers of expressions and
// calls keep the values they were made with.
using OptionSetter = void (*)(TLzFmtOpt&);

// One row of a printer table: the SQL, the options it is printed under and
// the text expected.
struct PrintCase {
  const char* input;
  OptionSetter options;
  const char* expected;
};
inline std::ostream& operator<<(std::ostream& os, const PrintCase& c) { return os << c.input; }
inline void Defaults(TLzFmtOpt&) {}

inline std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// One statement printed under the options, and what re-parsing must keep.
struct Printed {
  std::string text;
  std::string tree;
  std::string xml;
};

// The statement is given its terminator, so that it does not end the
// script: the last token of a script carries the script's last line break.
// WithoutComments: the statement's printer must not have taken the pass
// that keeps comments (DML statements; a set operation takes it).
inline Printed Print(const std::string& Sql, OptionSetter Options, bool WithoutComments = false) {
  FmtOpt()->SetDefaults();
  Options(*FmtOpt());
  OracleScript q(Sql + ";");
  Printed p;
  EXPECT_EQ(q.result, 0) << Sql;
  if (q.Count() == 0) return p;
  TCustomSqlStatement* s = q.Statement(0);
  EXPECT_TRUE(s->Parsed) << Sql;
  AttachPrinters(s);
  p.text = U8(s->GetPrettyText());
  if (WithoutComments) {
    EXPECT_FALSE(s->FormatIfMade()->WithComments) << Sql;
  }
  // The printed text writes words in the case the options give them, and
  // the tree keeps the case of its input: they are compared without case.
  p.tree = Lower(TreeDumper().Dump(s->GetParseTreeRoot()));
  p.xml = Lower(U8(s->GetAsXml()));
  return p;
}

// A row of a printer table: printed as expected; the printed text parses to
// the same tree and XML and prints the same again.
inline void ExpectPrintsAndPrintsTheSameAgain(const PrintCase& Case, bool WithoutComments = false) {
  const Printed first = Print(Case.input, Case.options, WithoutComments);
  EXPECT_EQ(first.text, Crlf(Case.expected));
  const Printed again = Print(first.text, Case.options, WithoutComments);
  EXPECT_EQ(again.text, first.text);
  EXPECT_EQ(again.tree, first.tree);
  EXPECT_EQ(again.xml, first.xml);
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

}  // namespace lz::test
