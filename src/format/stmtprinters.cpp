#include "format/stmtprinters.h"

#include "base/lztext.h"
#include "format/lzformat.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

namespace {

// A stop token ends the command line.
bool IsStopToken(const TSourceToken* t) {
  if (t->TokenType == ttBlockComment || t->TokenType == ttLineComment) return true;
  if (t->TokenType == ttLineBreak && !t->SqlPlusLine) return true;
  return t->TokenType == ttWhiteSpace && LastLineLength(t->TokenText) == 0;
}

// The token's text after the comment block in front of it.
WideString TextWithLeadingComments(const TSourceToken* t) {
  WideString text;
  if (const TSourceTokenList* list = t->OwnerList) {
    const int32_t from = list->GetLeadingCommentIndex(t);
    for (int32_t i = from; i >= 0 && i < t->PosInList; ++i) text += list->GetToken(i)->TokenText.View();
  }
  text.append(t->TokenText.View());
  return text;
}

}  // namespace

void TSqlplusCmdStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TSqlplusCmdStatementPP(this);
}

void TSelectSqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TSelectSqlStatementPP(this);
}

void TAlterSessionStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TAlterSessionStatementPP(this);
}

WideString TSqlplusCmdStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TSqlplusCmdStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TSqlplusCmdStatement::StaticClassName(), Owner());
  if (!s->Parsed) ParseStatement(s, nullptr, false);
  if (!s->Parsed) return WideString();
  s->Format().WithComments = true;
  TSourceTokenList* tokens = s->SourceTokens;
  WideString text;
  if (tokens == nullptr) return text;
  const int32_t n = tokens->Count();
  for (int32_t i = 0; i < n; ++i) {
    TSourceToken* t = tokens->GetToken(i);
    if (t->SqlPlusLine && IsCommentToken(t)) t->TokenType = ttIdentifier;
  }
  // The tokens that take part, in order (those without a code do not).
  std::vector<TSourceToken*> line;
  for (int32_t i = 0; i < n; ++i) {
    TSourceToken* t = tokens->GetToken(i);
    if (t->TokenCode != 0) line.push_back(t);
  }
  for (size_t i = 0; i < line.size(); ++i) {
    TSourceToken* t = line[i];
    if (i == 0) {
      text = TextWithLeadingComments(t);
      continue;
    }
    // The line break that ends the line in a script is no part of the
    // command, even when it is the statement's last token.
    if (IsStopToken(t)) break;
    if (i + 1 == line.size()) {
      text += TextWithLeadingComments(t);
      break;
    }
    if (IsStopToken(line[i + 1])) {
      text += TextWithLeadingComments(t);
      break;
    }
    text += t->GetTokenText().View();
  }
  return text;
}

WideString TAlterSessionStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TAlterSessionStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TAlterSessionStatement::StaticClassName(), Owner());
  if (!s->Parsed) ParseStatement(s, nullptr, false);
  if (s->Parsed) s->Format().WithComments = true;
  return s->GetRawText();
}

}  // namespace lz
