// The Variables tab: the bind and SQL variables of every statement, with the
// values of bind and substitution variables asked through input boxes; and
// the WHERE-clause edits on a SQL Server component: whether the condition
// names given columns, and the removal of the conditions that use given
// variables or columns.
#include <QLineEdit>
#include <memory>

#include "demos/demotext.h"
#include "demos/fieldvisitors.h"
#include "demos/frmdemo.h"
#include "process/lzvisitors.h"

namespace lz::demo {

namespace {

// A fresh SQL Server component over the lines of a memo, parsed (null when
// the user stopped the parse); its errors (if any) are the first entry of
// out, which is emptied first.
std::unique_ptr<TZelkorSqlParser> ParseMemoWithMssql(Tfrmdemo& window, TMemo* input, TMemo* out) {
  auto parser = std::make_unique<TZelkorSqlParser>(DbVMssql);
  input->Lines().AssignTo(parser->SqlText);
  if (!window.RunLong(*parser, u"Variables", [&] { parser->Parse(); })) return nullptr;
  out->Lines().Clear();
  if (parser->GetErrorCount() > 0) out->Lines().Add(SyntaxErrorText(*parser));
  return parser;
}

TCustomSqlStatement* FirstParsedStatement(TZelkorSqlParser& parser) {
  TLzStatementList* statements = parser.GetSqlStatements();
  return statements->GetCount() > 0 ? statements->GetStatement(0) : nullptr;
}

}  // namespace

void Tfrmdemo::btnfindvariableClick() {
  TZelkorSqlParser& parser = GetSelectedParser();
  TLines& out = Memo4->Lines();
  out.Clear();
  parser.SqlFilename.clear();
  Memo3->Lines().AssignTo(parser.SqlText);
  // The handlers stay with the component: its later parses from other tabs
  // ask and report too.
  parser.OnSubstitutionVariable = TSubstitutionAsker{this};
  parser.OnBindVariable = TBindVariableAsker{this};
  parser.OnSqlVariable = TSqlVariableReporter{this};

  TLongRun run(this, u"Finding the variables...");
  int32_t result = 0;
  if (!RunLong(parser, u"Variables", [&] { result = parser.Parse(); }, &run)) return;
  // The errors stay above the variables of the statements that did parse.
  out.Clear();
  if (parser.GetErrorCount() > 0) out.AddLines(SyntaxErrorLines(parser));
  if (result < 0) return;

  // Every entry is a line or more of the memo; a large script's go in slices.
  WideString listing;
  bool any = false;
  const auto add = [&](WideStringView entry) {
    if (any) listing += LineBreak;
    listing += entry;
    any = true;
  };
  TLzStatementList* statements = parser.GetSqlStatements();
  for (int32_t i = 0; i < statements->GetCount(); ++i) {
    TCustomSqlStatement* s = statements->GetStatement(i);
    CurrentStatement = s;
    WideString block;
    TLzValueList* binds = s->GetBindVariables();
    if (binds->Count() > 0) {
      block = u"Bind variables:";
      for (int32_t k = 0; k < binds->Count(); ++k) {
        const TLzValue* v = binds->GetItem(k);
        block += WideString(LineBreak) + u"Name: " + v->Name + u" Value:" + v->Value;
      }
    }
    add(block);
    TLzValueList* sqlVars = s->GetSqlVariables();
    if (sqlVars->Count() > 0) {
      add(WideString(LineBreak) + u"sql variables:");
      for (int32_t k = 0; k < sqlVars->Count(); ++k) {
        const TLzValue* v = sqlVars->GetItem(k);
        add(v->Token != nullptr ? WideString(v->Token->GetTokenText().View()) : v->Name);
      }
    }
  }
  if (any) out.AddInSlices(listing, [&run](int done, int total) { return run.Step(done, total); });
}

void Tfrmdemo::TSubstitutionAsker::operator()(TSubstitutionVarList& vars) const {
  CallOnThreadOf(Window, [&] { Window->AskSubstitutionValues(vars); });
}

void Tfrmdemo::TBindVariableAsker::operator()(TLzComponent* sender, WideStringView name,
                                              WideString& value) const {
  CallOnThreadOf(Window, [&] { Window->AskBindVariableValue(sender, name, value); });
}

void Tfrmdemo::TSqlVariableReporter::operator()(TLzComponent* sender, WideStringView name,
                                                WideString& value) const {
  CallOnThreadOf(Window, [&] { Window->ReportSqlVariable(sender, name, value); });
}

void Tfrmdemo::AskSubstitutionValues(TSubstitutionVarList& vars) {
  for (int32_t i = 0; i < vars.Count(); ++i) {
    vars.GetItem(i)->SetValue(
        services_.Dialogs->InputBox(u"Input Box", u"Input value for substitution variable:", u""));
  }
}

void Tfrmdemo::AskBindVariableValue(TLzComponent* /*sender*/, WideStringView name,
                                    WideString& value) {
  value = services_.Dialogs->InputBox(u"Input Box for bind variable",
                                      u"Input value for bind variable: " + WideString(name), u"");
}

void Tfrmdemo::ReportSqlVariable(TLzComponent* /*sender*/, WideStringView name,
                                 WideString& /*value*/) {
  services_.Dialogs->ShowMessage(u"Variable " + WideString(name) + u" is found");
}

void Tfrmdemo::btnisfieldinexprClick() {
  std::unique_ptr<TZelkorSqlParser> parser = ParseMemoWithMssql(*this, Memo15, Memo4);
  TCustomSqlStatement* first = parser ? FirstParsedStatement(*parser) : nullptr;
  if (first == nullptr || first->WhereCondition == nullptr) return;
  TLzCheckFieldVisitor check;
  check.Root = first->WhereCondition;
  check.NamesText = FromQ(edfields->text());
  Memo4->Lines().Add(check.Run() ? u"Found" : u"Not Found");
}

void Tfrmdemo::btnremovevarinwhereClick() {
  std::unique_ptr<TZelkorSqlParser> parser = ParseMemoWithMssql(*this, Memo15, Memo4);
  TCustomSqlStatement* first = parser ? FirstParsedStatement(*parser) : nullptr;
  if (first == nullptr) return;
  TLzWhereClauseVisitor remove;
  remove.Statement = first;
  remove.VarNames = FromQ(edvars->text());
  remove.Run();
  Memo4->Lines().Add(first->GetAsText());
}

void Tfrmdemo::btnremovefieldinwhereclauseClick() {
  std::unique_ptr<TZelkorSqlParser> parser = ParseMemoWithMssql(*this, Memo15, Memo4);
  TCustomSqlStatement* first = parser ? FirstParsedStatement(*parser) : nullptr;
  if (first == nullptr) return;
  if (first->WhereCondition != nullptr) {
    TLzRemoveTokenVisitor remove;
    remove.Root = first->WhereCondition;
    remove.NamesText = FromQ(edfields->text());
    remove.Run();
  }
  Memo4->Lines().Add(first->GetAsText());
}

}  // namespace lz::demo
