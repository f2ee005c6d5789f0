// The Parse tree visitor tab: the demo's masking visitor run over every
// statement with a WHERE clause, and the statements' texts afterwards.
#include "demos/frmdemo.h"
#include "demos/parsetreevisitor.h"

namespace lz::demo {

void Tfrmdemo::Button1Click() {
  TZelkorSqlParser& parser = GetSelectedParser();
  Memo8->Lines().Clear();
  parser.SqlFilename.clear();
  parser.SqlText.Clear();
  Memo7->Lines().AssignTo(parser.SqlText);
  const int32_t result = parser.Parse();
  TLzParseTreeVisitor visitor;
  if (parser.GetErrorCount() > 0) {
    Memo8->Lines().Clear();
    Memo8->Lines().Add(SyntaxErrorText(parser));
  }
  if (result < 0) return;
  TLzStatementList* statements = parser.GetSqlStatements();
  for (int32_t i = 0; i < statements->GetCount(); ++i) {
    CurrentStatement = statements->GetStatement(i);
    if (CurrentStatement->HasWhereCondition()) {
      visitor.Statement = CurrentStatement;
      visitor.Run();
    }
    Memo8->Lines().Add(CurrentStatement->GetAsText());
  }
}

}  // namespace lz::demo
