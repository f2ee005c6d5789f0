// The MySQL branches and loops over procedures the component parses: the
// grammar of IF, CASE, LOOP, REPEAT and WHILE, the statements their analysis
// makes and owns, their rebuilt, walked and formatted texts, a second
// analysis, and the printers' owner check.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/mysqlcontrolprinters.h"
#include "format/printerfixture.h"
#include "parse/mysql/mysqlcontrolstmts.h"
#include "parse/mysql/mysqlroutines.h"
#include "platform/widestr.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace mysqlcontrol_test {

// CR LF as "\n", so that the expected texts read as lines.
std::string Lines(WideStringView Text) {
  std::string out;
  for (char c : WideToUtf8(WideString(Text))) {
    // Each CR is dropped, whether or not an LF follows it.
    if (c != '\r') out += c;
  }
  return out;
}

// A missing token reads "<nil>", so a comparison fails with a message instead of crashing.
std::string U8(TSourceToken* t) {
  return t != nullptr ? WideToUtf8(WideString(t->GetTokenText().View())) : "<nil>";
}

// A procedure whose body is the statements Body, parsed by the component.
class Procedure {
 public:
  // Resets the options before parsing, then keeps the parser and its result together. The pointers
  // that Routine and At give out come from this parser, so they must not be used after the
  // Procedure is gone.
  explicit Procedure(std::u16string_view Body) : c(DbVMysql) {
    FmtOpt()->SetDefaults();
    // Body has to bring its own ";" after each statement. The blank before the closing "end"
    // matters too: WalkMeetsTheSourceInOrder expects it at the end of the walked text.
    c.SqlText.SetText(u"create procedure p() begin " + std::u16string(Body) + u" end");
    result = c.Parse();
  }
  ~Procedure() { FmtOpt()->SetDefaults(); }
  TMySQLCreateProcedure* Routine() {
    if (c.GetSqlStatements()->GetCount() == 0) return nullptr;
    // Null for a statement of another class, just as for an empty list.
    return dynamic_cast<TMySQLCreateProcedure*>(c.GetSqlStatements()->GetStatement(0));
  }
  // The body's statement i.
  TCustomSqlStatement* At(int32_t i) {
    TMySQLCreateProcedure* r = Routine();
    // The order counts: the routine first, then its list, then the range. An index past the end
    // gives null, which a test can report.
    if (r == nullptr || !r->BodyStatements || i >= r->BodyStatements->GetCount()) return nullptr;
    return r->BodyStatements->GetStatement(i);
  }
  std::string Errors() {
    TMySQLCreateProcedure* r = Routine();
    // A missing routine answers with words and not with an empty string, so it can't pass for a
    // parse without errors.
    return r != nullptr ? WideToUtf8(r->GetErrorMessages()) : "no routine";
  }
  // The token of the routine's first error; empty for none.
  std::string ErrorAt() {
    TMySQLCreateProcedure* r = Routine();
    if (r == nullptr || r->GetErrorCount() == 0) return "";
    // Errors are numbered from 1, not from 0.
    return WideToUtf8(r->SyntaxError(1).TokenText);
  }

  TZelkorSqlParser c;
  // What Parse returned: 0 for an accepted text, another value for a rejected one.
  int32_t result = 0;
};

std::string Text(TCustomSqlStatement* s) { return s != nullptr ? Lines(s->GetText()) : "<nil>"; }
// The formatted text with a printer on every node, lower case: the
// printers write the words in the case the options ask.
std::string Pretty(TCustomSqlStatement* s) {
  if (s == nullptr) return "<nil>";
  // Attaches the printers on each call, so calling Pretty twice also shows that a second round
  // changes nothing.
  test::AttachPrinters(s);
  std::string text = Lines(s->GetPrettyText());
  // The cast to unsigned char is needed because tolower is undefined for negative values, and a
  // byte of a UTF-8 character above ASCII can be negative as a char.
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}
// Brings expected texts and error tokens to the same case, so that "Select" in a rebuilt text can
// be compared with the "select" that Pretty gives.
std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

// An accepted row needs both a result of 0 and a routine without messages. A rejected row names
// the word at which the grammar stops: "select 1 end if" stops at "end" because the ";" is absent,
// and "repeat select 1; end repeat" stops there because UNTIL has to come first.
TEST(MySQLControl, GrammarAcceptsAndRejects) {
  struct Row {
    const char16_t* body;
    const char* errorAt;  // "" accepted
  } rows[] = {
      {u"if a then select 1; end if;", ""},
      {u"if a then select 1; elseif b then select 2; elseif c then select 3; else select 4; end if;",
       ""},
      // Closed by END IF, as the statement is written in older scripts, or
      // by END CASE.
      {u"case a when 1 then select 1; end if;", ""},
      {u"case when a then select 1; else select 2; end case;", ""},
      {u"lbl: loop select 1; end loop lbl;", ""},
      {u"lbl: loop select 1; end loop;", ""},
      // The end label is not matched with the begin label.
      {u"a: while x do select 1; end while b;", ""},
      {u"a: repeat select 1; until x end repeat b;", ""},
      // An end label only after a labelled loop.
      {u"while x do select 1; end while b;", "b"},
      {u"loop select 1; end loop b;", "b"},
      // No label before IF or CASE.
      {u"l: if a then select 1; end if;", "if"},
      // A branch holds a statement, each ended by ";".
      {u"loop end loop;", "end"},
      {u"if a then select 1 end if;", "end"},
      {u"case a when 1 then select 1; end while;", "while"},
      {u"repeat select 1; end repeat;", "end"},
  };
  for (const Row& row : rows) {
    // A new parser for each row, so no error carries over to the next one.
    Procedure p(row.body);
    const std::string label = WideToUtf8(row.body);
    if (row.errorAt[0] == '\0') {
      EXPECT_EQ(p.result, 0) << label << ": " << p.Errors();
      EXPECT_EQ(p.Errors(), "") << label;
    } else {
      EXPECT_NE(p.result, 0) << label;
      // The token is compared in lower case, so the rows need not follow the case in which the
      // error gives it.
      EXPECT_EQ(Lower(p.ErrorAt()), row.errorAt) << label << ": " << p.Errors();
    }
  }
}

// One statement with its two texts. The label says which layout rule the row holds and is printed
// on failure.
struct TextRow {
  const char* label;
  const char16_t* body;  // the procedure's body; its first statement is read
  const char* text;      // rebuilt
  const char* pretty;    // formatted, lower case; nullptr: the rebuilt text lower case
};

// A branch's statements line up under its first one. "if a > 1 then " is 14 characters wide, so
// the lines after it start with 14 blanks. "  else " gives 7 and "when 1 then " gives 12. The two
// texts differ inside a select: the rebuilt one puts the second column "d" under "Select", the
// formatted one under "c".
TEST(MySQLControl, RebuiltAndFormattedTexts) {
  // The nested row adds these widths up. "if a then " is 10 wide, so the loop's body starts at
  // column 12. The WHILE inside it shows at 13 because an unlabelled WHILE starts with a blank,
  // its own body is at 14, and its END WHILE is back at 12. The loop's END line is at 11, one
  // blank past the loop's own column.
  const TextRow rows[] = {
      {"IF with one statement: END IF on the next line, the ';' after it",
       u"if a > 1 then select b; end if;", "if a > 1 then Select b;\nend if;", nullptr},
      {"the THEN statements under the first, the ELSEIF and ELSE lines two in",
       u"if a > 1 then select a from t where b = 1; select 2; elseif b then select c, d from t2; "
       u"elseif c then select 3; elseif d then select 4; else select 4 from t3 where x; select 5; "
       u"end if;",
       "if a > 1 then Select a\n"
       "              From t\n"
       "              Where b = 1;\n"
       "              Select 2;\n"
       "  elseif b then Select c,\n"
       "                d\n"
       "                From t2;\n"
       "  elseif c then Select 3;\n"
       "  elseif d then Select 4;\n"
       "  else Select 4\n"
       "       From t3\n"
       "       Where x;\n"
       "       Select 5;\n"
       "end if;",
       "if a > 1 then select a\n"
       "              from   t\n"
       "              where  b = 1;\n"
       "              select 2;\n"
       "  elseif b then select c,\n"
       "                       d\n"
       "                from   t2;\n"
       "  elseif c then select 3;\n"
       "  elseif d then select 4;\n"
       "  else select 4\n"
       "       from   t3\n"
       "       where  x;\n"
       "       select 5;\n"
       "end if;"},
      {"a condition on two lines, its second under its first character",
       u"if exists (select 1 from t) then select 2; end if;",
       "if exists (Select 1\n   From t) then Select 2;\nend if;",
       "if exists (select 1\n           from   t) then select 2;\nend if;"},
      {"CASE with its operand: the WHEN and ELSE lines at the first column, END CASE as written",
       u"case x when 1 then select a from t; select 2; when 2 then select 3; else select 4; end "
       u"case;",
       "case x\n"
       "when 1 then Select a\n"
       "            From t;\n"
       "            Select 2;\n"
       "when 2 then Select 3;\n"
       "else Select 4;\n"
       "end case;",
       "case x\n"
       "when 1 then select a\n"
       "            from   t;\n"
       "            select 2;\n"
       "when 2 then select 3;\n"
       "else select 4;\n"
       "end case;"},
      {"searched CASE closed by END IF", u"case when a > 1 then select 1; end if;",
       "case\nwhen a > 1 then Select 1;\nend if;", nullptr},
      {"labelled LOOP: the body two in, the END line starting with one blank",
       u"lbl: loop select 1; select 2; end loop lbl;",
       "lbl: loop\n  Select 1;\n  Select 2;\n end loop lbl;", nullptr},
      {"REPEAT: UNTIL after the body, END REPEAT after the condition",
       u"repeat select 1; select 2; until a > 1 end repeat;",
       "repeat\n  Select 1;\n  Select 2;\nuntil a > 1\nend repeat;", nullptr},
      {"labelled REPEAT", u"r: repeat select 1; until a end repeat r;",
       "r: repeat\n  Select 1;\nuntil a\nend repeat r;", nullptr},
      {"unlabelled WHILE starts with a blank", u"while x > 0 do select a from t; end while;",
       " while x > 0 do\n  Select a\n  From t;\nend while;",
       " while x > 0 do\n  select a\n  from   t;\nend while;"},
      {"labelled WHILE: two blanks between the label and WHILE",
       u"w: while x do select 1; end while w;", "w:  while x do\n  Select 1;\nend while w;",
       nullptr},
      {"loops and branches nested in each other",
       u"if a then l: loop while b do select 1; end while; case c when 1 then select 2; end case; "
       u"end loop l; else repeat select 3; until d end repeat; end if;",
       "if a then l: loop\n"
       "             while b do\n"
       "              Select 1;\n"
       "            end while;\n"
       "            case c\n"
       "            when 1 then Select 2;\n"
       "            end case;\n"
       "           end loop l;\n"
       "  else repeat\n"
       "         Select 3;\n"
       "       until d\n"
       "       end repeat;\n"
       "end if;",
       nullptr},
  };
  for (const TextRow& row : rows) {
    Procedure p(row.body);
    // Stops at the first row that does not parse, since the lines below need a statement to read.
    ASSERT_EQ(p.result, 0) << row.label << ": " << p.Errors();
    TCustomSqlStatement* s = p.At(0);
    ASSERT_NE(s, nullptr) << row.label;
    EXPECT_TRUE(s->Parsed) << row.label;
    // The rebuilt text is read before Pretty attaches any printers to the nodes.
    EXPECT_EQ(Text(s), row.text) << row.label;
    // Asked again, the same text.
    EXPECT_EQ(Text(s), row.text) << row.label;
    // A null pretty means that the formatted text differs from the rebuilt one in case alone.
    const std::string pretty = row.pretty != nullptr ? row.pretty : Lower(row.text);
    EXPECT_EQ(Pretty(s), pretty) << row.label;
    // Indents or line breaks that piled up from one printing to the next would show here.
    EXPECT_EQ(Pretty(s), pretty) << row.label << " (printed twice)";
  }
}

// The ELSEIF branch holds two statements and the CASE two WHEN branches, so a list that mixed up
// its branches would give a wrong count.
TEST(MySQLControl, BranchesOwnTheirStatementsWithTheStatementAsParent) {
  Procedure p(
      u"if a then select 1; elseif b then select 2; select 3; else select 4; end if; "
      u"case x when 1 then select 5; when 2 then select 6; else select 7; end if; "
      u"l: loop select 8; end loop;");
  ASSERT_EQ(p.result, 0) << p.Errors();
  // The casts check the classes, and the ASSERTs below stop the test before a null pointer is
  // used.
  auto* i = dynamic_cast<TMySQLIfStmt*>(p.At(0));
  auto* c = dynamic_cast<TMySQLCaseStmt*>(p.At(1));
  auto* l = dynamic_cast<TMySQLLoopStmt*>(p.At(2));
  ASSERT_NE(i, nullptr);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(i->SqlStatementType, sstMySQLIfStmt);
  EXPECT_EQ(c->SqlStatementType, sstMySQLCaseStmt);
  EXPECT_EQ(l->SqlStatementType, sstMySQLLoopStmt);
  // The casts bring the three pointers to one type, without which the braced list has no type to
  // loop over.
  for (TCustomSqlStatement* s : {static_cast<TCustomSqlStatement*>(i), static_cast<TCustomSqlStatement*>(c),
                                 static_cast<TCustomSqlStatement*>(l)}) {
    // These three stand directly in the procedure's body, so the routine is their parent. The
    // statements inside their branches are checked further down, with another parent.
    EXPECT_EQ(s->Ownstmt(), p.Routine());
    EXPECT_EQ(U8(s->DelimiterToken), ";");
  }

  auto* root = static_cast<_TMySQLIfStmt*>(i->ParseTreeRoot);
  ASSERT_NE(root->ElseIfList, nullptr);
  EXPECT_NE(NodeCast<_TMySQLElseIf>(AsNode(root->ElseIfList->GetItem(0))), nullptr);
  // One ELSEIF in the source gives one list, whatever the number of statements in it.
  ASSERT_EQ(i->ElseIfStatements.size(), 1u);
  // Slot 1 of the ELSE part holds the word itself.
  EXPECT_EQ(U8(AsToken(root->ElsePart->Slot(1))), "else");
  // A branch list, the number of statements expected in it and the statement that must be their
  // parent. The ELSEIF and WHEN branches have one list each, in source order.
  struct Owned {
    TLzStatementList* list;
    int32_t count;
    TCustomSqlStatement* parent;
  } owned[] = {{&i->ThenStatements, 1, i},          {i->ElseIfStatements[0].get(), 2, i},
               {&i->ElseStatements, 1, i},          {c->WhenStatements[0].get(), 1, c},
               {c->WhenStatements[1].get(), 1, c},  {c->ElseStatements(), 1, c},
               {&l->BodyStatements, 1, l}};
  for (const Owned& o : owned) {
    // An ASSERT, because the loop below reads as many statements as the row expects.
    ASSERT_EQ(o.list->GetCount(), o.count);
    for (int32_t k = 0; k < o.count; ++k) {
      TCustomSqlStatement* s = o.list->GetStatement(k);
      EXPECT_TRUE(s->Parsed);
      // The parent is the IF, CASE or LOOP around the statement, not the routine.
      EXPECT_EQ(s->Ownstmt(), o.parent);
      EXPECT_EQ(U8(s->DelimiterToken), ";");
    }
  }
  auto* caseRoot = static_cast<_TMysqlCaseStmt*>(c->ParseTreeRoot);
  // This CASE is closed by END IF, so the root keeps "if" as its closing word.
  EXPECT_EQ(U8(caseRoot->EndIfKeyword), "if");
  // The operand x of "case x when"; it is the CASE's input, not a condition of a WHEN.
  ASSERT_NE(caseRoot->InputExpr, nullptr);
}

// A second analysis of a branch statement, or of the routine that holds it,
// makes the same statements again: the first ones are freed, each taken off
// its parent's child nodes first, so that no child node is left dangling.
TEST(MySQLControl, AnalysingAgainGivesTheSameStatements) {
  // The WHILE and the REPEAT stand inside branches, so analysing the outer statement again has to
  // make them again as well.
  Procedure p(
      u"if a then select 1; elseif b then while c do select 2; end while; else select 3; end if; "
      u"case x when 1 then repeat select 4; until y end repeat; end case;");
  ASSERT_EQ(p.result, 0) << p.Errors();
  TMySQLCreateProcedure* r = p.Routine();
  const std::string before = Text(r);
  const std::string ifText = Text(p.At(0));
  // Lists the class names of a statement's child nodes. Names and not pointers, because the second
  // analysis makes new objects. A null list gives an empty result, and items that are not nodes
  // are passed over.
  auto children = [](TCustomSqlStatement* s) {
    std::vector<std::string> names;
    TLz_List* list = s->GetChildNodes();
    for (int32_t k = 0; list != nullptr && k < list->Count(); ++k) {
      if (TLz_Node* child = AsNode(list->GetItem(k))) names.emplace_back(child->ClassName());
    }
    return names;
  };
  const std::vector<std::string> ifChildren = children(p.At(0));

  // Two passes, so that something added by each analysis would show as growth.
  for (int pass = 0; pass < 2; ++pass) {
    // The routine is passed in as the parent, as the statement already has it. At is asked anew
    // each time, so no pointer to a statement is held across an analysis.
    EXPECT_EQ(p.At(0)->Analyze(r), 0);
    EXPECT_EQ(p.At(1)->Analyze(r), 0);
    EXPECT_EQ(Text(p.At(0)), ifText);
    // If the earlier statements were still among the child nodes, the list would be longer than
    // before.
    EXPECT_EQ(children(p.At(0)), ifChildren);
    EXPECT_EQ(Text(r), before);
  }
  // Now the whole routine is done again, which makes its body statements anew. The statement read
  // two lines below is therefore fetched again.
  EXPECT_EQ(ParseStatement(r, nullptr, false), 0);
  EXPECT_EQ(Text(r), before);
  EXPECT_EQ(children(p.At(0)), ifChildren);
}

// The walk meets every token of the statement, in source order: the text it
// gathers is the statement's source, up to the next word of the body.
TEST(MySQLControl, WalkMeetsTheSourceInOrder) {
  const char16_t* bodies[] = {
      u"if a then select 1; elseif b then select 2; else select 3; end if;",
      u"case x when 1 then select 1; else select 2; end case;",
      u"lbl: loop select 1; end loop lbl;",
      u"r: repeat select 1; until a end repeat r;",
      u"while a do select 1; end while;",
  };
  for (const char16_t* body : bodies) {
    Procedure p(body);
    ASSERT_EQ(p.result, 0) << p.Errors();
    TCustomSqlStatement* s = p.At(0);
    ASSERT_NE(s, nullptr);
    // The walk gives the words as written, "select" and not the "Select" of the rebuilt text,
    // along with the source's blanks. The blank added here is the one the constructor puts between
    // the body and the closing "end".
    EXPECT_EQ(Lines(s->GetTextByVisitor()), WideToUtf8(body) + " ") << WideToUtf8(body);
  }
}

TEST(MySQLControl, CommentsBeforeTheWordsArePrinted) {
  Procedure p(u"if a then select 1;\n-- the end\nend if;");
  ASSERT_EQ(p.result, 0) << p.Errors();
  // The comment needs a line break after it: on the same line, END IF would become part of the
  // comment.
  EXPECT_EQ(Pretty(p.At(0)), "if a then select 1;\n-- the end\nend if;");
}

// Each printer is given a statement of another class. It must answer with a message naming the
// class it expects and the class it got, and not read the statement as its own kind.
TEST(MySQLControl, PrinterOfAnotherClassAnswersTheOwnerCheck) {
  Procedure p(u"while a do select 1; end while; repeat select 1; until a end repeat;");
  ASSERT_EQ(p.result, 0) << p.Errors();
  TCustomSqlStatement* whileStmt = p.At(0);
  TCustomSqlStatement* repeatStmt = p.At(1);
  // A plain array can take the move-only pointers straight from the braces. It is declared after
  // the Procedure, so the printers are destroyed before the statements they point to.
  struct Row {
    std::unique_ptr<TCustomPP> printer;
    const char* text;
  } rows[] = {
      {std::make_unique<TMySQLRepeatStmtPP>(whileStmt),
       "Owner class should be TMySQLRepeatStmt, error classtype:TMySQLWhileStmt"},
      {std::make_unique<TMySQLWhileStmtPP>(repeatStmt),
       "Owner class should be TMySQLWhileStmt, error classtype:TMySQLRepeatStmt"},
      {std::make_unique<TMySQLIfStmtPP>(whileStmt),
       "Owner class should be TMySQLIfStmt, error classtype:TMySQLWhileStmt"},
      {std::make_unique<TMySQLCaseStmtPP>(whileStmt),
       "Owner class should be TMySQLCaseStmt, error classtype:TMySQLWhileStmt"},
      {std::make_unique<TMySQLLoopStmtPP>(repeatStmt),
       "Owner class should be TMySQLLoopStmt, error classtype:TMySQLRepeatStmt"},
  };
  for (Row& row : rows) EXPECT_EQ(WideToUtf8(row.printer->GetPrettyText()), row.text);
}

// A statement given no root, or a root of another kind, reads nothing of
// it: its texts and walk stay empty, its layout does nothing, and the
// analysis of a root of another kind fails with an analysis error.
TEST(MySQLControl, MissingOrForeignRootIsNeverRead) {
  Procedure p(u"if a then select 1; end if;");
  ASSERT_EQ(p.result, 0) << p.Errors();
  // The root stays with the parsed IF statement and is only borrowed below. The Procedure is
  // declared first, so it outlives the statements that point to the root.
  TLz_Node* ifRoot = p.At(0)->ParseTreeRoot;
  // The IF class is not in this list, because the borrowed root is of its own kind. It is checked
  // at the end, without a root.
  std::vector<std::unique_ptr<TCustomSqlStatement>> statements;
  statements.push_back(std::make_unique<TMySQLWhileStmt>(DbVMysql));
  statements.push_back(std::make_unique<TMySQLCaseStmt>(DbVMysql));
  statements.push_back(std::make_unique<TMySQLLoopStmt>(DbVMysql));
  statements.push_back(std::make_unique<TMySQLRepeatStmt>(DbVMysql));
  for (auto& s : statements) {
    s->ParseTreeRoot = ifRoot;
    // The failure has to show in three ways: the return value, the Parsed flag left false and
    // exactly one error, of the analysis kind.
    EXPECT_EQ(s->Analyze(nullptr), -1) << s->ClassName();
    EXPECT_FALSE(s->Parsed);
    ASSERT_EQ(s->GetErrorCount(), 1) << s->ClassName();
    EXPECT_EQ(s->SyntaxError(1).ErrorType, kSyntaxErrorAnalysis);
    EXPECT_EQ(Text(s.get()), "");
    EXPECT_EQ(Pretty(s.get()), "");
    // Nothing is compared after these two calls. The check is that they return without reading the
    // root as their own kind.
    s->MarkLineBreaks();
    s->LayoutChildren();
  }
  // No root is assigned, so the layout calls and the printing have to cope with a null root.
  TMySQLIfStmt bare(DbVMysql);
  bare.MarkLineBreaks();
  bare.LayoutChildren();
  EXPECT_EQ(Pretty(&bare), "");
}

}  // namespace mysqlcontrol_test
}  // namespace lz
