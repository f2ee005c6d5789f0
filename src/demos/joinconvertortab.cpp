// The Join convertor tab: Oracle and SQL Server joins written in WHERE,
// rewritten into the FROM clause by a fresh component of each vendor.
#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/joinconvertor.h"

namespace lz::demo {

void Tfrmdemo::btnoracleClick() {
  Memo14->Lines().Clear();
  TZelkorSqlParser parser(DbVOracle);
  Memo12->Lines().AssignTo(parser.SqlText);
  const int32_t result = parser.Parse();
  TLzStatementList* statements = parser.GetSqlStatements();
  if (parser.GetErrorCount() == 0) {
    for (int32_t i = 0; i < statements->GetCount(); ++i) {
      TCustomSqlStatement* s = statements->GetStatement(i);
      if (QualifiesForJoinConversion(s)) ConvertOracleJoins(s);
    }
    // Written only once every statement is rewritten: a failed rewrite
    // leaves the memo empty.
    for (int32_t i = 0; i < statements->GetCount(); ++i) {
      Memo14->Lines().Add(statements->GetStatement(i)->GetAsText());
      Memo14->Lines().Add(u"");
    }
  }
  if (parser.GetErrorCount() > 0) Memo14->Lines().Add(u"syntax error:" + SyntaxErrorText(parser));
  if (result < 0) Memo14->Lines().Add(u"Fatal error in input");
}

void Tfrmdemo::btnmssqlserverClick() {
  Memo14->Lines().Clear();
  TZelkorSqlParser parser(DbVMssql);
  Memo13->Lines().AssignTo(parser.SqlText);
  const int32_t result = parser.Parse();
  TLzStatementList* statements = parser.GetSqlStatements();
  if (parser.GetErrorCount() == 0) {
    for (int32_t i = 0; i < statements->GetCount(); ++i) {
      TCustomSqlStatement* s = statements->GetStatement(i);
      if (QualifiesForJoinConversion(s) &&
          ConvertMssqlJoins(s) == TMssqlJoinRewrite::NotEnoughConditions) {
        services_.Dialogs->ShowMessage(u"not enough join conditions");
      }
      Memo14->Lines().Add(s->GetAsText());
    }
  }
  if (parser.GetErrorCount() > 0) Memo14->Lines().Add(u"error token in input:" + SyntaxErrorText(parser));
  if (result < 0) Memo14->Lines().Add(u"Fatal error in input");
}

}  // namespace lz::demo
