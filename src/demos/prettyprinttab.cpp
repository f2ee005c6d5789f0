// The Pretty print tab: the layout options of its controls into the shared
// formatting options, the script formatted as plain or highlighted text with
// the time it took, and the script converted to source code of a language.
#include <QCheckBox>
#include <QCoreApplication>
#include <algorithm>
#include <iterator>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/intervaltimer.h"
#include "format/codeconv.h"
#include "process/lzexplorer.h"

namespace lz::demo {

namespace {
namespace prettyprinttab {

uint8_t ItemOf(const TRadioGroup* group) {
  return static_cast<uint8_t>(std::max(group->ItemIndex(), 0));
}
uint8_t FlagOf(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// The database-object report of the component's statements.
WideString ObjectReport(TZelkorSqlParser& parser) {
  TLzScriptExplorer explorer(nullptr);
  explorer.MakeXml = false;
  explorer.SqlStatements = parser.GetSqlStatements();
  explorer.Explore();
  explorer.Flatten();
  return explorer.GetReport();
}

}  // namespace prettyprinttab
}  // namespace

void Tfrmdemo::ReadFormatOptions() {
  using prettyprinttab::FlagOf;
  using prettyprinttab::ItemOf;
  TLzFmtOpt& o = *FmtOpt();
  // A radio group feeds several options: the case group both keyword and
  // function case, the alignment and list groups every statement's.
  o.SetKeywordCase(ItemOf(rg_caseoption));
  o.SetFunctionCase(ItemOf(rg_caseoption));
  o.SetIdentifierCase(ItemOf(rgidentcase));
  o.SetKeywordAlign(ItemOf(rg_keywordalign));
  o.SetSelectColumnListOption(ItemOf(rg_listoption));
  o.SetInsertKeywordAlign(ItemOf(rg_keywordalign));
  o.SetInsertColumnListOption(ItemOf(rg_listoption));
  o.SetValuesListOption(ItemOf(rg_listoption));
  o.SetFromListOption(ItemOf(rg_listoption));
  o.SetOrderByListOption(ItemOf(rg_listoption));
  o.SetGroupByListOption(ItemOf(rg_listoption));
  o.SetLfComma(ItemOf(rg_lf_comma));
  o.SetDeleteKeywordAlign(ItemOf(rg_keywordalign));
  o.SetUpdateKeywordAlign(ItemOf(rg_keywordalign));
  o.SetAssignmentListOption(ItemOf(rg_listoption));
  o.SetListOption(ItemOf(rg_listoption));
  o.SetVarDeclAlign(ItemOf(rg_keywordalign));
  o.SetParameterListOption(ItemOf(rg_listoption));
  o.SetParamDeclAlign(ItemOf(rg_keywordalign));
  o.SetItemListOption(ItemOf(rg_listoption));
  o.SetItemListLfComma(ItemOf(rg_lf_comma));
  o.SetLfAndOr(ItemOf(rg_lf_andor));
  o.SetSelectItemInNewLine(FlagOf(cbselectiteminnewline));
  o.SetFromClauseInNewLine(FlagOf(cbfromclauseinnewline));
  o.SetAlignAliasInSelectList(FlagOf(cbalignaliasinselectlist));
}

void Tfrmdemo::btnppClick() { PrettyPrintDemo(true); }

void Tfrmdemo::btnpp_rtfClick() { PrettyPrintDemo(false); }

void Tfrmdemo::PrettyPrintDemo(bool plainText) {
  TZelkorSqlParser& parser = GetSelectedParser();
  ReadFormatOptions();
  sqloutput->Lines().Clear();
  sqloutput->SetPlainText(plainText);
  parser.SqlFilename.clear();
  sqlinput->Lines().AssignTo(parser.SqlText);

  StatusBar1->SetPanelText(0, u"Formatting...");
  // The status text reaches the screen before the work starts.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  TIntervalTimer timer;
  timer.Start();
  TLongRun run(this, u"Formatting...");
  if (plainText) {
    sqloutput->SetTypingAttributes(clDefault, u"Courier New", 10);
    int32_t result = 0;
    if (!RunLong(parser, u"formatting", [&] { result = parser.PrettyPrint(); }, &run)) return;
    if (result == 0) sqloutput->Lines().Add(parser.GetFormattedSqlText().Text());
    if (parser.GetErrorCount() > 0) {
      sqloutput->Lines().Add(u"error token in input:" + SyntaxErrorText(parser));
    }
  } else {
    int32_t result = 0;
    std::string rtf;
    const bool done = RunLong(parser, u"formatting", [&] {
      result = parser.Parse();
      if (result == 0) rtf = TLzLangConverter(&parser).ToRtf(ofrtf);
    }, &run);
    if (!done) return;
    if (result != 0) {
      sqloutput->Lines().Add(u"syntax error:" + SyntaxErrorText(parser));
    } else {
      sqloutput->LoadRtf(rtf, [&run](int done, int total) { return run.Step(done, total); });
      if (run.Stopped()) {
        StatusBar1->SetPanelText(0, u"Stopped: formatting");
        return;
      }
    }
  }
  timer.Stop();
  StatusBar1->SetPanelText(0, Utf8ToWide(ElapsedTimeText(timer.ElapsedTime())));
}

void Tfrmdemo::btnTolangClick() {
  TZelkorSqlParser& parser = GetSelectedParser();
  sqloutput->Lines().Clear();
  parser.SqlFilename.clear();
  sqlinput->Lines().AssignTo(parser.SqlText);
  TLongRun run(this, u"Converting...");
  int32_t result = 0;
  if (!RunLong(parser, u"convert to language", [&] { result = parser.Parse(); }, &run)) return;
  if (result != 0) {
    sqloutput->Lines().Add(SyntaxErrorText(parser));
    return;
  }
  // The source-code entries, in the list's order from entry 1.
  using TCodeOutput = WideString (TLzLangConverter::*)(WideStringView);
  static constexpr TCodeOutput kCode[] = {
      &TLzLangConverter::ToCsharp, &TLzLangConverter::ToCsharpSbd, &TLzLangConverter::ToVb,
      &TLzLangConverter::ToVbSbd,  &TLzLangConverter::ToJava,      &TLzLangConverter::ToJavaSbf,
      &TLzLangConverter::ToVc,     &TLzLangConverter::ToPascal,    &TLzLangConverter::ToPhp,
      &TLzLangConverter::ToProC,   &TLzLangConverter::ToProCobol};
  constexpr int kTextModifyCase = 18, kXml = 19, kDbObject = 20;
  const int entry = cmblanguages->currentIndex();
  WideString out;
  // The SQL and HTML entries, or none: nothing to show.
  const bool shown = (entry >= 1 && entry <= static_cast<int>(std::size(kCode))) ||
                     entry == kTextModifyCase || entry == kXml || entry == kDbObject;
  // The conversion reads the parsed statements only: it goes to the worker
  // too, and a stop ends it with the next statement ToXML parses.
  const bool done = RunLong(parser, u"convert to language", [&] {
    TLzLangConverter converter(&parser);
    if (entry >= 1 && entry <= static_cast<int>(std::size(kCode))) {
      out = (converter.*kCode[entry - 1])(u"var");
    } else if (entry == kTextModifyCase) {
      out = converter.ToTextModifyCase();
    } else if (entry == kXml) {
      out = parser.ToXML();
    } else if (entry == kDbObject) {
      out = prettyprinttab::ObjectReport(parser);
    }
  }, &run);
  if (done && shown) {
    sqloutput->Lines().AddInSlices(out, [&run](int done, int total) { return run.Step(done, total); });
  }
}

}  // namespace lz::demo
