// The General tab: check syntax, pretty print to the screen or a file, or
// list the parts of every statement, for the script in the input editor or
// in a file.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "platform/widestr.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/selectstatement.h"

namespace lz::demo {

namespace {

// Copies the widget's palette and swaps one role: the Base colour becomes the application's colour
// for the role given. The handlers pass Window to make a disabled field blend into the form and
// Base to undo it. The colour comes from the application's palette because the widget's own Base
// may already have been replaced by an earlier call.
QPalette WithBase(QWidget* w, QPalette::ColorRole from) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, QApplication::palette().color(from));
  return p;
}

struct PrettyPrintRun {
  // Zero lets BtnParseClick go on to show or announce the written script; any other value makes it
  // list the syntax errors instead.
  int32_t Result = 0;
  // Set by the fallback branch alone; it stays false when the component has a PrettyPrint of its
  // own.
  bool SaveFailed = false;
  bool Formatted = true;  // false while the library has no formatting
};

// The component's pretty print. While the library has none, the script is
// checked and written out in its input layout, as the pipeline writes a
// statement it cannot format: to the formatted text and to the output file.
template <class Parser>
PrettyPrintRun RunPrettyPrint(Parser& parser) {
  PrettyPrintRun run;
  // The test depends on the template parameter, so the branch that does not apply is discarded
  // uncompiled. In an ordinary function, the call to a missing PrettyPrint would be a compile
  // error.
  if constexpr (requires { parser.PrettyPrint(); }) {
    run.Result = parser.PrettyPrint();
  } else {
    run.Formatted = false;
    run.Result = parser.Parse();
    // Only a negative result stops here. A positive one means errors in a script that was read,
    // which is still copied and written below.
    if (run.Result < 0) {
      // Nothing was read: there is nothing to write either.
      run.Result = parser.GetErrorCount();
      return run;
    }
    // The copy comes before the save: when the save fails, the formatted text holds the reason,
    // and copying afterwards would overwrite it.
    parser.FormattedSqlText.Assign(parser.SqlText);
    run.SaveFailed = parser.SaveOutputFile(false) != 0;
  }
  return run;
}

// A syntax check that found no error has not checked what no grammar read:
// one line for those, then one for each (SQL*Plus commands aside, as the
// component counts them).
void AddUncheckedLines(TZelkorSqlParser& parser, std::vector<WideString>& lines) {
  const int32_t unchecked = parser.GetUncheckedCount();
  if (unchecked == 0) return;
  lines.push_back(IntToWide(unchecked) + u" statement(s) not checked (no grammar reads them):");
  // The first ones say where to look; a long list would bury the errors.
  constexpr int32_t kListed = 20;
  int32_t listed = 0;
  TLzStatementList* statements = parser.GetSqlStatements();
  for (int32_t i = 0; i < statements->GetCount(); ++i) {
    TCustomSqlStatement* s = statements->GetStatement(i);
    // This skips the same SQL*Plus commands that the count leaves out, so the "more" figure below
    // agrees with the statements passed over here.
    if (s->SyntaxChecked() || s->SqlStatementType == sstSqlplusCmd) continue;
    // With 25 unchecked statements, 20 are listed, and the 21st writes "... and 5 more" and ends
    // the loop. With exactly 20 there is no closing line.
    if (++listed > kListed) {
      lines.push_back(u"... and " + IntToWide(unchecked - kListed) + u" more");
      break;
    }
    const TSourceToken* first = s->GetFirstToken();
    lines.push_back(u"Statement " + IntToWide(i + 1) + u" (line " +
                    IntToWide(first != nullptr ? first->LineNo : 0) + u", " +
                    Utf8ToWide(std::string(EnumName(s->SqlStatementType))) + u"): not checked");
  }
}

// Text that grows by pieces, each after a line break.
struct TDescription {
  WideString Text;
  // The break goes in front of the piece, so a description built by Add alone starts with an empty
  // line and never ends with a break.
  void Add(WideStringView piece) { Text += WideString(LineBreak) + WideString(piece); }
};

// The bind-variable block of a statement, replacing what the text held; the
// text unchanged when the statement has none.
void BindVariableBlock(TCustomSqlStatement* s, TDescription& d) {
  TLzValueList* binds = s->GetBindVariables();
  if (binds == nullptr || binds->Count() == 0) return;
  // This assigns where the other pieces are added, so callers must run it before adding any part
  // they want to keep.
  d.Text = u"Parameters(bind variable):";
  for (int32_t k = 0; k < binds->Count(); ++k) {
    const TLzValue* v = binds->GetItem(k);
    d.Add(u"Name: " + v->Name + u" Value:" + v->Value);
  }
}

}  // namespace

// Describes a plain query clause by clause, and a set query by calling itself on both operands, so
// nested unions unfold to their plain queries. Null gives an empty text, which covers a failed
// cast in ShowStatementParts and a missing operand.
WideString Tfrmdemo::DescribeSelectStatement(TSelectSqlStatement* s) {
  if (s == nullptr) return {};
  TDescription d;
  // Indexed by the operator's distance from soUnion, so the entries must follow the enumerators'
  // order: soUnion gives index 0, "union". An enumerator added within that range needs its text
  // here at the same place.
  static constexpr const char16_t* kSetTypes[] = {u"union", u"union all", u"minus", u"insertsect"};
  if (s->SetOperator == soNone) {
    d.Text = u"Select set type: none";
  } else if (s->SetOperator >= soUnion && s->SetOperator <= soIntersect) {
    d.Add(u"Select set type: " + WideString(kSetTypes[s->SetOperator - soUnion]));
    d.Text += WideString(LineBreak) + u"left statement: " + DescribeSelectStatement(s->LeftStmt) +
              WideString(LineBreak) + u"right statement: " + WideString(LineBreak) +
              DescribeSelectStatement(s->RightStmt);
  }
  // A set query ends here. Its operands have already described their own select lists, tables and
  // conditions, which leaves the two clauses read from the combined query itself.
  if (s->SetOperator != soNone) {
    d.Add(u"order by  clause:" + s->GetOrderByText());
    d.Add(u"for upate  clause:" + s->GetForUpdateText());
    return d.Text;
  }
  BindVariableBlock(s, d);
  d.Add(u"Select distinct:" + s->GetDistinctText());
  d.Add(u"select clause:");
  d.Add(s->GetSelectListText());
  // The field list can be null, and then the description goes straight on to the from clause.
  if (TLzFieldList* fields = s->GetFields()) {
    for (int32_t i = 0; i < fields->GetCount(); ++i) {
      TLzField* f = fields->GetField(i);
      d.Add(u"fieldtable:" + f->GetPrefix());
      d.Add(u"fieldname:" + f->GetFieldName());
      d.Add(u"fieldalias:" + f->GetAliasName());
    }
  }
  d.Add(u"from clause:");
  d.Add(s->GetFromText());
  TLzTableList* tables = s->GetTables();
  for (int32_t i = 0; i < tables->Count(); ++i) {
    TLzTable* t = tables->GetItem(i);
    d.Add(u"tableowner:" + t->GetPrefix());
    d.Add(u"tablename:" + t->GetTableName());
    d.Add(u"tablealias:" + t->GetAliasName());
  }
  d.Add(u"where clause:" + s->GetWhereClauseText());
  d.Add(u"groupby clause:" + s->GetGroupByText());
  d.Add(u"having clause:" + s->GetHavingText());
  d.Add(u"order by  clause:" + s->GetOrderByText());
  d.Add(u"for upate  clause:" + s->GetForUpdateText());
  d.Add(u"top clause:" + s->GetTopText());
  d.Add(u"limit clause:" + s->GetLimitText());
  return d.Text;
}

WideString Tfrmdemo::DescribeDeleteStatement(TDeleteSqlStatement* s) {
  TDescription d;
  BindVariableBlock(s, d);
  TLzTableList* tables = s->GetTables();
  // Only the first table is named; a statement with no tables still gets the label, with nothing
  // after it.
  d.Add(u"table: " + (tables->Count() > 0 ? tables->GetItem(0)->GetAsText() : WideString()));
  d.Add(u"where clause: " + s->GetWhereClauseText());
  d.Add(u"returning clause: " + s->GetReturningClauseText());
  return d.Text;
}

WideString Tfrmdemo::DescribeInsertStatement(TInsertSqlStatement* s) {
  TDescription d;
  BindVariableBlock(s, d);
  // Each label is written whether or not the statement has that clause, so the layout stays the
  // same from one insert to the next.
  d.Add(u"table: " + s->GetTargetTableText());
  d.Add(u"columns: " + s->GetColumnListText());
  d.Add(u"values: " + s->GetValuesText());
  d.Add(u"returning clause: " + s->GetReturningClauseText());
  return d.Text;
}

WideString Tfrmdemo::DescribeUpdateStatement(TUpdateSqlStatement* s) {
  TDescription d;
  BindVariableBlock(s, d);
  d.Add(u"table: " + s->GetTargetText());
  d.Add(u"set clause: " + s->GetSetClauseText());
  d.Add(u"where clause: " + s->GetWhereClauseText());
  d.Add(u"returning clause: " + s->GetReturningClauseText());
  return d.Text;
}

void Tfrmdemo::rbreadfromstringsClick() {
  edinputsqlfile->setEnabled(false);
  edinputsqlfile->setPalette(WithBase(edinputsqlfile, QPalette::Window));
  btninputfile->setEnabled(false);
  reinputsqlstrings->setEnabled(true);
  reinputsqlstrings->setFocus();
}

void Tfrmdemo::rbReadfromfileClick() {
  edinputsqlfile->setEnabled(true);
  edinputsqlfile->setPalette(WithBase(edinputsqlfile, QPalette::Base));
  edinputsqlfile->setFocus();
  // With the old name selected, typing replaces it at once.
  edinputsqlfile->selectAll();
  btninputfile->setEnabled(true);
  reinputsqlstrings->setEnabled(false);
}

void Tfrmdemo::rbSavetofileClick() {
  edoutputsqlfile->setEnabled(true);
  edoutputsqlfile->setPalette(WithBase(edoutputsqlfile, QPalette::Base));
  edoutputsqlfile->setFocus();
  edoutputsqlfile->selectAll();
  // The output editor stays disabled until BtnParseClick has results or errors to show and enables
  // it again.
  mmsqlfile->setEnabled(false);
}

void Tfrmdemo::rbSavetostringsClick() {
  edoutputsqlfile->setEnabled(false);
  edoutputsqlfile->setPalette(WithBase(edoutputsqlfile, QPalette::Window));
  mmsqlfile->setEnabled(true);
  mmsqlfile->setFocus();
}

void Tfrmdemo::btninputfileClick() {
  if (auto file = services_.Dialogs->OpenFile(openDialog1Dir_)) edinputsqlfile->setText(ToQ(*file));
  // The output name is the input name with a suffix, so "script.sql" gives "script.sql.fmt".
  edoutputsqlfile->setText(edinputsqlfile->text() + QStringLiteral(".fmt"));
}

// Loads the selected component from the chosen source, runs one of three operations through
// RunLong, then writes the outcome to the output editor. Controls are read before the run and
// written after it, because the operation itself may be on a worker thread.
void Tfrmdemo::BtnParseClick() {
  TZelkorSqlParser& parser = GetSelectedParser();
  // Declared outside the try because it is read after the catch, once the outcome has been
  // written.
  bool prettyNotBuilt = false;
  try {
    mmsqlfile->Lines().Clear();
    parser.SqlText.Clear();

    if (rbReadfromfile->isChecked()) {
      if (edinputsqlfile->text().isEmpty()) {
        services_.Dialogs->ShowMessage(u"Input file is not specified!");
        return;
      }
      parser.SqlFilename = FromQ(edinputsqlfile->text());
    } else {
      // The component is shared with other tabs, and a file name left from an earlier run would
      // make it read that file instead of the editor's lines.
      parser.SqlFilename.clear();
      reinputsqlstrings->Lines().AssignTo(parser.SqlText);
    }
    const bool toFile = rbSavetofile->isChecked();
    if (toFile) {
      if (edoutputsqlfile->text().isEmpty()) {
        services_.Dialogs->ShowMessage(u"output file is not specified!");
        return;
      }
      // From here on the name sits on a shared component, so every way out has to clear it; the
      // returns above come before it is set.
      parser.OutputSqlFilename = FromQ(edoutputsqlfile->text());
    }

    int32_t result = 0;
    bool saveFailed = false;
    // Copied into locals because the closure may run on a worker thread, where widgets must not be
    // touched.
    const bool pretty = rbprettyprint->isChecked(), parts = rbgetclause->isChecked();
    const bool done = RunLong(parser, u"General", [&] {
      if (pretty) {
        const PrettyPrintRun run = RunPrettyPrint(parser);
        result = run.Result;
        saveFailed = run.SaveFailed;
        prettyNotBuilt = !run.Formatted;
      } else if (parts) {
        result = parser.ParseScript();
      } else {
        result = parser.CheckSyntax();
      }
    });
    if (!done) {
      // This return bypasses the clearing at the end of the function, so a stopped run clears the
      // name itself.
      parser.OutputSqlFilename.clear();
      return;
    }

    TLines& out = mmsqlfile->Lines();
    if (result == -1) {
      out.Add(u"Fatal error !");
      out.AddLines(SyntaxErrorLines(parser));
    } else if (result != 0) {
      // The errors alone: the script's tokens are the script again, and a
      // large script would bury its few errors under them.
      std::vector<WideString> lines = SyntaxErrorLines(parser);
      if (rbchecksyntax->isChecked()) AddUncheckedLines(parser, lines);
      out.AddLines(lines);
    } else if (rbchecksyntax->isChecked()) {
      std::vector<WideString> lines;
      AddUncheckedLines(parser, lines);
      if (lines.empty()) {
        // Reached only when AddUncheckedLines added nothing, so the message covers the whole
        // script.
        out.Add(u"Check syntax successfully, no syntax error found.");
      } else {
        // Not "successfully": part of the script was not checked at all.
        lines.insert(lines.begin(), u"No syntax error found in the statements checked.");
        out.AddLines(lines);
      }
    } else if (rbprettyprint->isChecked()) {
      // Tested before toFile, since a failed save also has toFile set and would otherwise be
      // announced as saved.
      if (saveFailed) {
        // The file could not be written: the formatted text holds the reason.
        out.SetText(parser.GetFormattedSqlText().Text());
      } else if (toFile) {
        out.Add(u"Formatted SQL were saved to " + FromQ(edoutputsqlfile->text()));
      } else {
        out.SetText(parser.GetFormattedSqlText().Text());
      }
    } else {
      ShowStatementParts(parser);
    }
    mmsqlfile->setEnabled(true);
  } catch (...) {
    // The run ends quietly; the output keeps what was written before.
  }
  // Also runs after a caught exception, so a failed run leaves no output name behind for the
  // component's next user.
  parser.OutputSqlFilename.clear();
  if (prettyNotBuilt) {
    NotInThisBuild(u"formatting (the script is written as read)");
  }
}

// Replaces the output with an entry per statement, chosen by statement type. The heading number is
// the position among all statements, so it can skip: a query, a statement of an unlisted type and
// another query give headings 0 and 2.
void Tfrmdemo::ShowStatementParts(TZelkorSqlParser& parser) {
  TLines& out = mmsqlfile->Lines();
  out.Clear();
  TLzStatementList* statements = parser.GetSqlStatements();
  for (int32_t i = 0; i < statements->GetCount(); ++i) {
    TCustomSqlStatement* s = statements->GetStatement(i);
    const WideString n = IntToWide(i);
    switch (s->SqlStatementType) {
      case sstUnknown:
        out.Add(u"---unknown sql statement:------------------");
        out.Add(s->GetSqlText());
        break;
      case sstSelect:
        // A failed cast passes null and adds an empty line, while the delete, update and insert
        // cases below write nothing at all then.
        out.Add(DescribeSelectStatement(dynamic_cast<TSelectSqlStatement*>(s)));
        out.Add(u"");
        out.Add(u"Raw Select Statement:" + n);
        out.Add(s->GetSqlText());
        out.Add(u"prepared Select Statement:" + n);
        out.Add(s->GetRawText());
        out.Add(u"Select Statement desc:" + n);
        out.Add(s->GetText());
        break;
      case sstDelete:
        if (auto* d = dynamic_cast<TDeleteSqlStatement*>(s)) out.Add(DescribeDeleteStatement(d));
        break;
      case sstUpdate:
        if (auto* u = dynamic_cast<TUpdateSqlStatement*>(s)) out.Add(DescribeUpdateStatement(u));
        break;
      case sstInsert:
        if (auto* ins = dynamic_cast<TInsertSqlStatement*>(s)) out.Add(DescribeInsertStatement(ins));
        break;
      case sstCreateTable:
        out.Add(u"Raw create table Statement:" + n);
        out.Add(s->GetSqlText());
        out.Add(u"create table Statement prepared:" + n);
        out.Add(s->GetRawText());
        break;
      case sstSqlplusCmd:
        out.Add(u"Raw sqlplus Statement:" + n);
        out.Add(s->GetSqlText());
        out.Add(u"sqlplus Statement prepared:" + n);
        out.Add(s->GetRawText());
        break;
      case sstplsql_block:
        out.Add(u"--- plsql block:------------------");
        out.Add(s->GetSqlText());
        break;
      case sstAlterSession:
        out.Add(u"--- alter session statement:------------------");
        out.Add(s->GetSqlText());
        break;
      // Types without a case of their own are left out of the listing without a notice.
      default:
        break;
    }
  }
}

}  // namespace lz::demo
