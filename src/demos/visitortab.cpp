// The Parse tree visitor tab: the demo's masking visitor run over every
// statement with a WHERE clause, and the statements' texts afterwards.
#include <vector>

#include "demos/frmdemo.h"
#include "demos/parsetreevisitor.h"

namespace lz::demo {

void Tfrmdemo::Button1Click() {
  TZelkorSqlParser& parser = GetSelectedParser();
  Memo8->Lines().Clear();
  parser.SqlFilename.clear();
  parser.SqlText.Clear();
  Memo7->Lines().AssignTo(parser.SqlText);
  TLongRun run(this, u"Masking the string literals...");
  int32_t result = 0;
  if (!RunLong(parser, u"visitor", [&] { result = parser.Parse(); }, &run)) return;
  TLzParseTreeVisitor visitor;
  if (parser.GetErrorCount() > 0) {
    Memo8->Lines().Clear();
    Memo8->Lines().Add(SyntaxErrorText(parser));
  }
  if (result < 0) return;
  TLzStatementList* statements = parser.GetSqlStatements();
  std::vector<WideString> texts;
  for (int32_t i = 0; i < statements->GetCount() && run.Step(i, statements->GetCount()); ++i) {
    CurrentStatement = statements->GetStatement(i);
    if (CurrentStatement->HasWhereCondition()) {
      visitor.Statement = CurrentStatement;
      visitor.Run();
    }
    texts.push_back(CurrentStatement->GetAsText());
  }
  Memo8->Lines().AddLines(texts);
}

}  // namespace lz::demo
