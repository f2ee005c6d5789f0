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

namespace lz::demo {

namespace {

QPalette WithBase(QWidget* w, QPalette::ColorRole from) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, QApplication::palette().color(from));
  return p;
}

struct PrettyPrintRun {
  int32_t Result = 0;
  bool SaveFailed = false;
  bool Formatted = true;  // false while the library has no formatting
};

// The component's pretty print. While the library has none, the script is
// checked and written out in its input layout, as the pipeline writes a
// statement it cannot format: to the formatted text and to the output file.
template <class Parser>
PrettyPrintRun RunPrettyPrint(Parser& parser) {
  PrettyPrintRun run;
  if constexpr (requires { parser.PrettyPrint(); }) {
    run.Result = parser.PrettyPrint();
  } else {
    run.Formatted = false;
    run.Result = parser.Parse();
    if (run.Result < 0) {
      // Nothing was read: there is nothing to write either.
      run.Result = parser.GetErrorCount();
      return run;
    }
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
    if (s->SyntaxChecked() || s->SqlStatementType == sstSqlplusCmd) continue;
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

}  // namespace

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
  edinputsqlfile->selectAll();
  btninputfile->setEnabled(true);
  reinputsqlstrings->setEnabled(false);
}

void Tfrmdemo::rbSavetofileClick() {
  edoutputsqlfile->setEnabled(true);
  edoutputsqlfile->setPalette(WithBase(edoutputsqlfile, QPalette::Base));
  edoutputsqlfile->setFocus();
  edoutputsqlfile->selectAll();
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
  edoutputsqlfile->setText(edinputsqlfile->text() + QStringLiteral(".fmt"));
}

void Tfrmdemo::BtnParseClick() {
  TZelkorSqlParser& parser = GetSelectedParser();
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
      parser.SqlFilename.clear();
      reinputsqlstrings->Lines().AssignTo(parser.SqlText);
    }
    const bool toFile = rbSavetofile->isChecked();
    if (toFile) {
      if (edoutputsqlfile->text().isEmpty()) {
        services_.Dialogs->ShowMessage(u"output file is not specified!");
        return;
      }
      parser.OutputSqlFilename = FromQ(edoutputsqlfile->text());
    }

    int32_t result = 0;
    bool saveFailed = false;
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
        out.Add(u"Check syntax successfully, no syntax error found.");
      } else {
        // Not "successfully": part of the script was not checked at all.
        lines.insert(lines.begin(), u"No syntax error found in the statements checked.");
        out.AddLines(lines);
      }
    } else if (rbprettyprint->isChecked()) {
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
  parser.OutputSqlFilename.clear();
  if (prettyNotBuilt) {
    NotInThisBuild(u"formatting (the script is written as read)");
  }
}

void Tfrmdemo::ShowStatementParts(TZelkorSqlParser& parser) {
  TLines& out = mmsqlfile->Lines();
  out.Clear();
  bool descriptionsMissing = false;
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
        descriptionsMissing = true;
        out.Add(u"");
        out.Add(u"Raw Select Statement:" + n);
        out.Add(s->GetSqlText());
        out.Add(u"prepared Select Statement:" + n);
        out.Add(s->GetRawText());
        out.Add(u"Select Statement desc:" + n);
        out.Add(s->GetText());
        break;
      case sstDelete:
      case sstUpdate:
      case sstInsert:
        descriptionsMissing = true;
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
      default:
        break;
    }
  }
  if (descriptionsMissing) NotInThisBuild(u"descriptions of SELECT, INSERT, UPDATE and DELETE");
}

}  // namespace lz::demo
