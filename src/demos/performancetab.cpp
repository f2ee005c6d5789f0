// The Performance tab: a script file read, tokenized and split in one stage,
// then parsed statement by statement, each step a time-stamped line of the
// program's log, so that the time each statement takes can be read there.
#include <QCoreApplication>
#include <QLineEdit>
#include <filesystem>

#include "base/lztext.h"
#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"

namespace lz::demo {

namespace {

WideString LogTokenPlace(const TSourceToken* t) {
  if (t == nullptr) return u"(-1,-1)";
  return WideString(t->GetTokenText().View()) + u"(" + IntToWide(t->LineNo) + u"," +
         IntToWide(t->ColumnNo) + u")";
}

// "<type>, start token: <text>(<line>,<column>), end token: ...". The end
// is the last token that is not a blank or comment: the line break a
// statement takes after its ";" would split the log line in two.
std::string StatementLogLine(TCustomSqlStatement* s) {
  return WideToUtf8(Tfrmdemo::SqlStatementTypeName(s->SqlStatementType) + u", start token: " +
                    LogTokenPlace(s->GetFirstToken()) + u", end token: " +
                    LogTokenPlace(GetLastSolidToken(s->SourceTokens, false)));
}

template <class E>
WideString EnumValueName(E value) {
  const std::string_view name = EnumName(value);
  return name.empty() ? WideString(u"unknown sqltype") : Utf8ToWide(name);
}

}  // namespace

WideString Tfrmdemo::DbVendorName(TDbVendor vendor) { return EnumValueName(vendor); }

WideString Tfrmdemo::SqlStatementTypeName(TSqlStatementType type) { return EnumValueName(type); }

void Tfrmdemo::Button2Click() {
  if (auto file = services_.Dialogs->OpenFile(FromQ(QCoreApplication::applicationDirPath()))) {
    edsqlfile->setText(ToQ(*file));
  }
}

void Tfrmdemo::btnPerformanceClick() {
  TZelkorSqlParser& parser = GetSelectedParser();
  TLogger& log = services_.Logger != nullptr ? *services_.Logger : AppLogger();
  const WideString file = TrimChar(FromQ(edsqlfile->text()), u' ');
  parser.SqlFilename = file;
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(std::filesystem::path(file), ec)) {
    services_.Dialogs->ShowInformation(u"File not exists: " + file);
    return;
  }
  const WideString logName = Utf8ToWide(log.FileName().string());
  log.Log("database engine: " + WideToUtf8(DbVendorName(parser.GetDbVendor())));
  log.Log("File: " + WideToUtf8(file));
  services_.Dialogs->ShowInformation(u"Start,log file is: " + logName);

  log.Log("Start to get raw statement...");
  TLongRun run(this, u"Parsing the script file...");
  int32_t raw = 0;
  if (!RunLong(parser, u"Performance", [&] { raw = parser.GetRawSqlStatements(); }, &run)) return;
  if (raw != 0) {
    log.LogError("get raw statement error:" + WideToUtf8(SyntaxErrorText(parser)));
    services_.Dialogs->ShowInformation(u"get raw statement error:, please check log file:" +
                                       WideString(LineBreak) + logName);
    return;
  }
  TLzStatementList* statements = parser.GetSqlStatements();
  // The log is written from the worker: the logger takes lines from any thread.
  const bool done = RunLong(parser, u"Performance", [&] {
    for (int32_t i = 0; i < statements->GetCount(); ++i)
      log.Log(StatementLogLine(statements->GetStatement(i)));

    log.Log("Start to parse statement...");
    for (int32_t i = 0; i < statements->GetCount() && !run.Stopped(); ++i) {
      TCustomSqlStatement* s = statements->GetStatement(i);
      log.Log(StatementLogLine(s));
      if (ParseStatement(s, nullptr, false) == 0 && s->GetErrorCount() == 0) {
        log.Log("parse done");
        log.Log(" ");
      } else {
        log.LogError("parse error");
      }
    }
  }, &run);
  if (!done) {
    log.Log("stopped");
    return;
  }
  services_.Dialogs->ShowInformation(u"parse done, please check log file:" + WideString(LineBreak) +
                                     logName);
}

}  // namespace lz::demo
