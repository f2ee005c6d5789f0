// The Join convertor tab: Oracle and SQL Server joins written in WHERE,
// rewritten into the FROM clause by a fresh component of each vendor.
#include <vector>

#include "demos/demoprogress.h"
#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/joinconvertor.h"

namespace lz::demo {

namespace {

// The rewritten script into Memo14 in slices: a large one holds thousands of
// lines.
WideString JoinedLines(const std::vector<WideString>& texts) {
  WideString all;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) all += LineBreak;
    all += texts[i];
  }
  return all;
}

}  // namespace

void Tfrmdemo::AddStatementTexts(const std::vector<WideString>& texts, TLongRun& run) {
  Memo14->Lines().AddInSlices(JoinedLines(texts),
                              [&run](int done, int total) { return run.Step(done, total); });
}

void Tfrmdemo::btnoracleClick() {
  Memo14->Lines().Clear();
  TZelkorSqlParser parser(DbVOracle);
  Memo12->Lines().AssignTo(parser.SqlText);
  int32_t result = 0;
  TLongRun run(this, u"Converting the joins...");
  if (!RunLong(parser, u"Join convertor", [&] { result = parser.Parse(); }, &run)) return;
  TLzStatementList* statements = parser.GetSqlStatements();
  if (parser.GetErrorCount() == 0) {
    for (int32_t i = 0; i < statements->GetCount(); ++i) {
      if (!run.Step(i, statements->GetCount())) {
        StatusBar1->SetPanelText(0, u"Stopped: Join convertor");
        return;
      }
      TCustomSqlStatement* s = statements->GetStatement(i);
      if (QualifiesForJoinConversion(s)) ConvertOracleJoins(s);
    }
    // Written only once every statement is rewritten: a failed rewrite
    // leaves the memo empty. One edit of the memo for the whole script.
    std::vector<WideString> texts;
    for (int32_t i = 0; i < statements->GetCount(); ++i) {
      if (!run.Step(i, statements->GetCount())) break;
      texts.push_back(statements->GetStatement(i)->GetAsText());
      texts.emplace_back();
    }
    AddStatementTexts(texts, run);
  }
  if (parser.GetErrorCount() > 0) Memo14->Lines().Add(u"syntax error:" + SyntaxErrorText(parser));
  if (result < 0) Memo14->Lines().Add(u"Fatal error in input");
}

void Tfrmdemo::btnmssqlserverClick() {
  Memo14->Lines().Clear();
  TZelkorSqlParser parser(DbVMssql);
  Memo13->Lines().AssignTo(parser.SqlText);
  int32_t result = 0;
  TLongRun run(this, u"Converting the joins...");
  if (!RunLong(parser, u"Join convertor", [&] { result = parser.Parse(); }, &run)) return;
  TLzStatementList* statements = parser.GetSqlStatements();
  if (parser.GetErrorCount() == 0) {
    std::vector<WideString> texts;
    for (int32_t i = 0; i < statements->GetCount(); ++i) {
      if (!run.Step(i, statements->GetCount())) {
        StatusBar1->SetPanelText(0, u"Stopped: Join convertor");
        break;
      }
      TCustomSqlStatement* s = statements->GetStatement(i);
      if (QualifiesForJoinConversion(s) &&
          ConvertMssqlJoins(s) == TMssqlJoinRewrite::NotEnoughConditions) {
        services_.Dialogs->ShowMessage(u"not enough join conditions");
      }
      texts.push_back(s->GetAsText());
    }
    AddStatementTexts(texts, run);
  }
  if (parser.GetErrorCount() > 0) Memo14->Lines().Add(u"error token in input:" + SyntaxErrorText(parser));
  if (result < 0) Memo14->Lines().Add(u"Fatal error in input");
}

}  // namespace lz::demo
