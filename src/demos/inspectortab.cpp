// The SQL Objects Inspector tab: the database objects each statement names,
// the table names rewritten through the component's table-token event, the
// objects a WHERE condition names, and the script explorer's report.
#include <QPushButton>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "nodes/names.h"
#include "process/lzexplorer.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"

namespace lz::demo {

namespace inspector {

// The component set to read the editor's lines (not a file an earlier tab
// named).
void TakeScript(TZelkorSqlParser& Parser, TMemo* Input) {
  Parser.SqlFilename.clear();
  Input->Lines().AssignTo(Parser.SqlText);
}

// The component's errors in place of what the memo held.
void ShowComponentErrors(TZelkorSqlParser& Parser, TMemo* Memo) {
  if (Parser.GetErrorCount() == 0) return;
  Memo->Lines().Clear();
  Memo->Lines().AddLines(SyntaxErrorLines(Parser));
}

// The editor's script parsed with substitution off and no retries counted
// yet; the component's errors replace what Errors held. Parse's result.
int32_t ParseScript(TZelkorSqlParser& Parser, TMemo* Input, TMemo* Errors, int& RetryCount) {
  TakeScript(Parser, Input);
  Parser.ProcessSubstitution = 0;
  RetryCount = 0;
  const int32_t result = Parser.Parse();
  ShowComponentErrors(Parser, Errors);
  return result;
}

WideString TokenText(const TSourceToken* Token) { return WideString(Token->GetTokenText().View()); }

// Clears both table and field handlers when the run ends, however it ends.
class TTableEventsCleared {
 public:
  explicit TTableEventsCleared(TZelkorSqlParser& Parser) : parser_(Parser) {}
  ~TTableEventsCleared() {
    parser_.OnTableToken = nullptr;
    parser_.OnField = nullptr;
  }
  TTableEventsCleared(const TTableEventsCleared&) = delete;
  TTableEventsCleared& operator=(const TTableEventsCleared&) = delete;

 private:
  TZelkorSqlParser& parser_;
};

}  // namespace inspector

void Tfrmdemo::btninspectClick() {
  TZelkorSqlParser& parser = GetSelectedParser();
  mmerrors->Lines().Clear();
  inspector::TakeScript(parser, mmsqls);
  parser.ProcessSubstitution = 0;
  ErrorRetryCount = 0;
  TLongRun run(this, u"Inspecting the script...");
  int32_t result = 0;
  if (!RunLong(parser, u"inspect", [&] { result = parser.Parse(); }, &run)) return;
  inspector::ShowComponentErrors(parser, mmerrors);
  if (result < 0) return;
  tvsqlobjects->clear();
  TLzStatementList* statements = parser.GetSqlStatements();
  std::vector<WideString> errors;
  for (int32_t i = 0; i < statements->GetCount(); ++i) {
    if (!run.Step(i, statements->GetCount())) break;
    TCustomSqlStatement* s = statements->GetStatement(i);
    CurrentStatement = s;
    if (s->GetErrorCount() > 0) errors.push_back(SyntaxErrorText(*s));
    s->InspectDBObjects();
    ShowInspectedObjects(s->GetInspectedObjects(), tvsqlobjects);
  }
  mmerrors->Lines().AddLines(errors);
  if (run.Stopped()) StatusBar1->SetPanelText(0, u"Stopped: inspect");
  // Once, over the whole tree: expanding after every statement lays the
  // growing tree out again each time.
  tvsqlobjects->FullExpand();
}

void Tfrmdemo::ShowInspectedObjects(TLzObjectList<TLzInspectDBObj>* Objects, TTreeView* Tree) {
  if (Objects == nullptr || Objects->Count() == 0) return;
  QTreeWidgetItem* root = Tree->AddNode(nullptr, u"DB Objects");
  QTreeWidgetItem* group = nullptr;
  for (int32_t i = 0; i < Objects->Count(); ++i) {
    const TLzInspectDBObj* o = Objects->Get(i);
    // The list is ordered by kind: a group starts where the kind changes.
    if (i == 0 || o->ObjKind != Objects->Get(i - 1)->ObjKind) {
      group = Tree->AddNode(root, WideString(DbObjTypeNames[static_cast<size_t>(o->ObjKind)]));
    }
    QTreeWidgetItem* node = Tree->AddNode(group, o->Name);
    for (int32_t k = 0; o->Tokens && k < o->Tokens->Count(); ++k) {
      const TSourceToken* t = o->Tokens->GetToken(k);
      Tree->AddNode(node, inspector::TokenText(t) + u" (" + IntToWide(t->LineNo) + u"," +
                              IntToWide(t->ColumnNo) + u")");
    }
  }
}

void Tfrmdemo::RenameTableToken(TLzComponent* Sender, TSourceToken* Token, TCustomSqlStatement*) {
  if (Token == nullptr || Token->DbObjType != dotTable) return;
  if (!dynamic_cast<TLzTable*>(Sender) && !dynamic_cast<TLz_Attr*>(Sender)) return;
  const WideString text = inspector::TokenText(Token);
  WideString renamed;
  if (!text.empty() && text.front() == u'"') {
    renamed = u"\"view_" + text.substr(1);
  } else if (!text.empty() && text.front() == u'[') {
    renamed = u"[view_" + text.substr(1);
  } else {
    renamed = u"view_" + text;
  }
  Token->SetTokenText(renamed);
}

void Tfrmdemo::btnInspectbyEventClick() {
  TZelkorSqlParser& parser = GetSelectedParser();
  mmerrors->Lines().Clear();
  mminspectedobjs->Lines().Clear();
  inspector::TakeScript(parser, mmsqls);
  inspector::TTableEventsCleared cleared(parser);
  parser.OnTableToken = [this](TLzComponent* sender, TSourceToken* token,
                               TCustomSqlStatement* statement) {
    RenameTableToken(sender, token, statement);
  };
  parser.OnField = nullptr;
  ErrorRetryCount = 0;
  const int32_t result = parser.Parse();
  inspector::ShowComponentErrors(parser, mmerrors);
  if (result != 0) return;
  TLines& out = mminspectedobjs->Lines();
  out.Add(u"All tables were replaced by view_oldtablename" + WideString(LineBreak));
  TLzStatementList* statements = parser.GetSqlStatements();
  for (int32_t i = 0; i < statements->GetCount(); ++i) {
    out.Add(statements->GetStatement(i)->GetAsText() + WideString(LineBreak));
  }
}

void Tfrmdemo::btnexprgetdbobjClick() {
  TZelkorSqlParser& parser = GetSelectedParser();
  mmerrors->Lines().Clear();
  mminspectedobjs->Lines().Clear();
  const int32_t result = inspector::ParseScript(parser, mmsqls, mmerrors, ErrorRetryCount);
  if (result < 0) return;
  TLines& out = mminspectedobjs->Lines();
  TLzStatementList* statements = parser.GetSqlStatements();
  for (int32_t i = 0; i < statements->GetCount(); ++i) {
    TCustomSqlStatement* s = statements->GetStatement(i);
    if (s->SqlStatementType != sstSelect) continue;
    auto* where = dynamic_cast<TLzCustomExpression*>(s->WhereCondition);
    if (where == nullptr) {
      // A query that did not parse has no where clause to look at: saying
      // it has none would be wrong.
      out.Add(s->GetErrorCount() > 0 || !s->SyntaxChecked()
                  ? u"The query did not parse: its where clause is not read."
                  : u"No where clause found!");
      continue;
    }
    where->CollectDbObjects();
    std::vector<WideString> lines{u"table tokens:"};
    for (int32_t k = 0; k < where->GetTableTokens()->Count(); ++k) {
      lines.push_back(inspector::TokenText(where->GetTableTokens()->GetToken(k)));
    }
    lines.emplace_back(u"field tokens:");
    for (int32_t k = 0; k < where->GetFieldTokens()->Count(); ++k) {
      lines.push_back(inspector::TokenText(where->GetFieldTokens()->GetToken(k)));
    }
    out.AddLines(lines);
  }
}

void Tfrmdemo::btnFetchDBObjectClick() {
  TZelkorSqlParser& parser = GetSelectedParser();
  mminspectedobjs->Lines().Clear();
  inspector::TakeScript(parser, mmsqls);
  const int32_t result = parser.Parse();
  inspector::ShowComponentErrors(parser, mminspectedobjs);
  if (result != 0) return;
  TLzScriptExplorer explorer;
  explorer.SqlStatements = parser.GetSqlStatements();
  explorer.Explore();
  explorer.Flatten();
  mminspectedobjs->Lines().Add(explorer.GetReport());
}

}  // namespace lz::demo
