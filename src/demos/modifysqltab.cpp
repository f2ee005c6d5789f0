// The Modify SQL tab: a parsed statement changed through its object model
// (override texts, replacement texts of nodes, new fields and join items) and
// the SQL written from it, before and after the change and after a re-parse.
#include <QPushButton>

#include "demos/buildsqlchecks.h"
#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"

namespace lz::demo {

namespace modifysql {

constexpr WideStringView kModifyRule = u"---------------------------";

// An empty line, the heading, the rule and the statement's current text.
void AddModificationBlock(TLines& Out, TCustomSqlStatement& Statement) {
  Out.Add(u"");
  Out.Add(u"Sql text after modification");
  Out.Add(kModifyRule);
  Out.Add(Statement.GetText());
}

// The statement parsed again from its current text: 0, or the parse result.
int32_t Reparse(TCustomSqlStatement& Statement) {
  Statement.SetSqlText(Statement.GetText());
  return Statement.Parse();
}

// The block after a re-parse; "parse error" in place of the text when the
// caller tested the result and it failed.
void AddReparseBlock(TLines& Out, TCustomSqlStatement& Statement, bool Failed = false) {
  Out.Add(u"");
  Out.Add(u"Sql text after reparse");
  Out.Add(kModifyRule);
  Out.Add(Failed ? WideString(u"parse error") : Statement.GetText());
}

// Why there is nothing to change: the statement did not parse. Changes made
// to a statement that was not read would leave its text as it was and look
// like a change that went missing.
void AddNotParsed(TLines& Out, const std::vector<WideString>& Errors) {
  Out.Add(u"");
  Out.Add(u"The statement did not parse, so it is not modified:");
  Out.AddLines(Errors);
}

// The fresh statement parsed from the input editor, its text written first;
// null, after its errors, when it did not parse.
template <class Statement>
std::unique_ptr<Statement> ParseInput(TDbVendor Vendor, TMemo* Input, TLines& Out) {
  auto s = std::make_unique<Statement>(Vendor);
  s->SetSqlText(Input->Lines().Text());
  s->Parse();
  Out.Add(s->GetText());
  if (s->GetErrorCount() > 0 || !s->SyntaxChecked()) {
    std::vector<WideString> errors = SyntaxErrorLines(*s);
    if (s->GetErrorCount() == 0) errors.emplace_back(u"No grammar of this dialect reads it.");
    AddNotParsed(Out, errors);
    return nullptr;
  }
  return s;
}

// The first query of a component's run, its text written to Out; null, after
// the component's errors, when the run did not parse.
TSelectSqlStatement* ParsedFirstSelect(TZelkorSqlParser& Parser, TLines& Out);

TLzField* FieldAt(TCustomSqlStatement& Statement, int32_t Index) {
  TLzFieldList* fields = Statement.GetFields();
  return fields && Index < fields->GetCount() ? fields->GetField(Index) : nullptr;
}

TLzTable* FirstTable(TCustomSqlStatement& Statement) {
  TLzTableList* tables = Statement.GetTables();
  return tables && tables->Count() > 0 ? tables->GetItem(0) : nullptr;
}

// The statement's first table written as Prefix.name. A prefix override
// alone leaves a parsed name as it was written; with a name override too,
// both are written.
void PrefixFirstTable(TCustomSqlStatement& Statement, const WideString& Prefix) {
  if (TLzTable* t = FirstTable(Statement)) {
    t->NameText() = t->GetTableName();
    t->PrefixText() = Prefix;
  }
}

// The first statement of a component's run when it is a query.
TSelectSqlStatement* FirstSelect(TZelkorSqlParser& Parser) {
  TLzStatementList* list = Parser.GetSqlStatements();
  if (list->GetCount() == 0 || list->GetStatement(0)->SqlStatementType != sstSelect) return nullptr;
  return dynamic_cast<TSelectSqlStatement*>(list->GetStatement(0));
}

WideString Quoted(const WideString& Text) { return u"'" + Text + u"'"; }

TSelectSqlStatement* ParsedFirstSelect(TZelkorSqlParser& Parser, TLines& Out) {
  TSelectSqlStatement* s = FirstSelect(Parser);
  if (s != nullptr) Out.Add(s->GetText());
  if (Parser.GetErrorCount() > 0 || (s != nullptr && !s->SyntaxChecked())) {
    AddNotParsed(Out, SyntaxErrorLines(Parser));
    return nullptr;
  }
  return s;
}

}  // namespace modifysql

WideString Tfrmdemo::GetTopLevelExprText(TLz_Node* Expression) {
  if (Expression == nullptr) return {};
  auto* e = dynamic_cast<TLzCustomExpression*>(Expression);
  if (e && (e->OpType == Expr_AND || e->OpType == Expr_OR)) {
    const WideString right = e->RightOperand() ? e->RightOperand()->GetAsText() : WideString();
    return GetTopLevelExprText(e->LeftOperand) + WideString(LineBreak) +
           (e->OpType == Expr_AND ? u"and " : u"or ") + right;
  }
  return Expression->GetAsText();
}

void Tfrmdemo::Button18Click() {
  mminput->Lines().SetText(
      u"select count(*), last_name,job_id\r\n from employee\r\n"
      u" where manager_id is null\r\n group by job_id \r\n"
      u" having count(*) > 2\r\n order by department_id,salary desc\r\n");
  TLines& out = mmoutput->Lines();
  out.Clear();
  // The new fields are the handler's: the statement's field list only points
  // at them, so they go after the statement.
  auto col4 = std::make_unique<TLzField>();
  auto col5 = std::make_unique<TLzField>();
  auto s = modifysql::ParseInput<TSelectSqlStatement>(SelectedVendor(), mminput, out);
  if (!s) return;

  modifysql::PrefixFirstTable(*s, u"sales");
  // An alias override only renames what GetAliasName reports; an alias
  // clause is written.
  if (TLzField* f = modifysql::FieldAt(*s, 0)) {
    f->AliasClause = NewAliasClause(f, u"\"total count\"");
    f->SetAliasWithAs(true);
  }
  if (TLzFieldList* fields = s->GetFields()) {
    col4->NameText() = u"mycol4";
    col4->AliasClause = NewAliasClause(col4.get(), u"mycol4_alias");
    fields->Add(col4.get());
    col5->SetAsText(u"mycol5 as mycol4_alias");
    fields->Add(col5.get());
  }
  s->WhereClauseText() = u" (1=1) and --Comment here" + WideString(LineBreak) + u"/*(" +
                         s->GetWhereClauseText() + u")" + u"*/" +
                         u" -- this is removed where clause" + WideString(LineBreak) +
                         u"(mycol4 = :mycol4 or mycol5 = :mycol5)";
  s->MutableTexts().OrderByText = u" ";
  modifysql::AddModificationBlock(out, *s);

  s->MutableTexts().OrderByText.clear();
  modifysql::Reparse(*s);
  modifysql::AddReparseBlock(out, *s);
}

void Tfrmdemo::Button19Click() {
  mminput->Lines().SetText(u"insert into emp(last_name,job_id)\r\n values(sales,10)\r\n");
  TLines& out = mmoutput->Lines();
  out.Clear();
  auto s = modifysql::ParseInput<TInsertSqlStatement>(SelectedVendor(), mminput, out);
  if (!s) return;

  s->TargetTableText() = u"dept";
  if (TLzField* f = modifysql::FieldAt(*s, 0)) f->SetAsText(u"f1");
  s->ValueKind = ivkQuery;
  s->ValuesText() = u"select dept_id,dept_name from dept_bak";
  modifysql::AddModificationBlock(out, *s);
  modifysql::AddReparseBlock(out, *s, modifysql::Reparse(*s) != 0);
}

void Tfrmdemo::Button20Click() {
  mminput->Lines().SetText(u"delete from emp\r\n where empno = 10\r\n");
  TLines& out = mmoutput->Lines();
  out.Clear();
  auto s = modifysql::ParseInput<TDeleteSqlStatement>(SelectedVendor(), mminput, out);
  if (!s) return;

  s->TargetTableText() = u"dept";
  if (TLz_Node* where = s->WhereCondition) {
    where->SetAsText(where->GetAsText() + u" or sal between 1000 and 2000");
  }
  modifysql::AddModificationBlock(out, *s);
  modifysql::AddReparseBlock(out, *s, modifysql::Reparse(*s) != 0);
}

void Tfrmdemo::Button21Click() {
  mminput->Lines().SetText(u"update emp\r\nset empno=abc,dept_id=20\r\n where empno = 10\r\n");
  TLines& out = mmoutput->Lines();
  out.Clear();
  auto s = modifysql::ParseInput<TUpdateSqlStatement>(SelectedVendor(), mminput, out);
  if (!s) return;

  s->TargetText() = u"dept";
  s->SetClauseText() = s->GetSetClauseText() + u",dept_name=aa";
  if (TLz_Node* where = s->WhereCondition) where->SetAsText(u"dept_id = 90");
  modifysql::AddModificationBlock(out, *s);
  modifysql::AddReparseBlock(out, *s, modifysql::Reparse(*s) != 0);
}

void Tfrmdemo::Button22Click() {
  mmoutput->Lines().Clear();
  mminput->Lines().Clear();
  if (SelectedVendor() == DbVMysql) {
    services_.Dialogs->ShowMessage(
        u"mysql is not support this function yet, contact support@tovrane.example for more info");
    return;
  }
  const WideString query = u"select convert(abc,1-2,10) as s, a.emp.field2 from emp ";
  mminput->Lines().Add(query);
  // What the handler adds to the statement is its own and goes after it.
  auto newArgument = std::make_unique<TLz_Node>();
  auto newField = std::make_unique<TLzField>();
  TZelkorSqlParser parser(SelectedVendor());
  parser.SqlText.Clear();
  parser.SqlText.Add(query);
  parser.Parse();

  TLines& out = mmoutput->Lines();
  TSelectSqlStatement* s = modifysql::ParsedFirstSelect(parser, out);
  if (!s) return;
  if (TLzField* f = modifysql::FieldAt(*s, 0); f && f->Kind() == kFieldExpression) {
    auto* e = dynamic_cast<TLzCustomExpression*>(f->Expression());
    auto* call =
        e && e->OpType == Expr_FuncCall ? dynamic_cast<TLz_FuncCall*>(e->LeftOperand) : nullptr;
    if (call && call->Args) {
      for (int32_t i = 0; i < call->Args->Count(); ++i) {
        if (auto* arg = dynamic_cast<TLz_Node*>(call->Args->GetItem(i))) {
          arg->SetAsText(modifysql::Quoted(arg->GetAsText()));
        }
      }
      if (call->Args->Count() > 1) call->Args->Delete(1);
      newArgument->SetAsText(u"covert(a to b)");
      call->Args->Add(newArgument.get());
    }
  }
  newField->NameText() = u"covert(a to b)";
  if (TLzFieldList* fields = s->GetFields()) fields->Add(newField.get());
  if (TLzField* f = modifysql::FieldAt(*s, 1); f && f->Kind() == kFieldExpression) {
    f->NameText() = modifysql::Quoted(f->GetFieldName());
  }
  out.Add(u"Sql text after modification");
  out.Add(modifysql::kModifyRule);
  out.Add(s->GetText());
}

void Tfrmdemo::Button23Click() {
  services_.Dialogs->ShowMessage(u"check the modify expression tab for more info about expression");
  TLines& out = mmoutput->Lines();
  out.Clear();
  TZelkorSqlParser parser(SelectedVendor());
  parser.SqlText.Clear();
  parser.SqlText.Add(mminput->Lines().Text());
  if (!RunLong(parser, u"TopLeveExpr", [&] { parser.Parse(); })) return;
  if (TSelectSqlStatement* s = modifysql::ParsedFirstSelect(parser, out)) {
    out.Add(u"top level expression");
    out.Add(modifysql::kModifyRule);
    out.Add(GetTopLevelExprText(s->WhereCondition));
  }
}

void Tfrmdemo::Button17Click() {
  TZelkorSqlParser& parser = GetSelectedParser();
  parser.SqlFilename.clear();
  mminput->Lines().AssignTo(parser.SqlText);
  int32_t result = 0;
  if (!RunLong(parser, u"Modify Joinlist", [&] { result = parser.ParseScript(); })) return;
  if (result != 0) {
    services_.Dialogs->ShowMessage(SyntaxErrorText(parser));
    return;
  }
  TSelectSqlStatement* s = modifysql::FirstSelect(parser);
  if (!s || !s->FromJoins || s->FromJoins->GetCount() == 0) return;
  // Owned by the statement: it goes when the component parses again.
  auto* item = new TLzJoinItem(s);
  item->SetAsText(u" inner join table3  ON t1.f3  = table3.f3");
  s->FromJoins->GetJoin(0)->JoinItems.Add(item);
  mmoutput->Lines().SetText(s->GetText());
}

void Tfrmdemo::Button16Click() {
  TLines& out = mmoutput->Lines();
  out.Clear();
  TZelkorSqlParser parser(SelectedVendor());
  mminput->Lines().AssignTo(parser.SqlText);
  if (!RunLong(parser, u"Modify Expr", [&] { parser.Parse(); })) return;
  if (parser.GetErrorCount() > 0) {
    modifysql::AddNotParsed(out, SyntaxErrorLines(parser));
    return;
  }
  TSelectSqlStatement* s = modifysql::FirstSelect(parser);
  if (!s) return;
  modifysql::PrefixFirstTable(*s, u"sales");
  TLz_Node* where = s->WhereCondition;
  if (!where) return;
  where->SetAsText(s->GetWhereClauseText() + u" and 1=1");
  // The condition is re-read by the line above: its left operand is the new one.
  auto* condition = dynamic_cast<TLzCustomExpression*>(s->WhereCondition);
  if (condition && condition->LeftOperand) {
    condition->LeftOperand->SetAsText(modifysql::Quoted(condition->LeftOperand->GetAsText()));
  }
  s->MutableTexts().OrderByText = u" ";
  modifysql::AddModificationBlock(out, *s);
  s->MutableTexts().OrderByText.clear();
  s->SetSqlText(s->GetText());
  out.Add(modifysql::kModifyRule);
  out.Add(u"Sql rawtext ");
  out.Add(modifysql::kModifyRule);
  out.Add(s->GetSqlText());
  s->Parse();
  modifysql::AddReparseBlock(out, *s);
}

}  // namespace lz::demo
