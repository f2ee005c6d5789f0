#include "statementstructure/stmtlist.h"

#include <string>

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "platform/lzerrors.h"

namespace lz {

namespace {

bool IsStmtComment(const TSourceToken* t) {
  return t->TokenType == ttBlockComment || t->TokenType == ttLineComment;
}

// The own tokens up to the first with code 0, comments left out.
WideString TextWithoutComments(const TSourceTokenList* tokens) {
  WideString text;
  for (int32_t i = 0; i < tokens->Count(); ++i) {
    const TSourceToken* t = tokens->GetToken(i);
    if (t->TokenCode == 0) break;
    if (!IsStmtComment(t)) text += t->TokenText;
  }
  return text;
}

}  // namespace

// ---- TLzStatementList -------------------------------------------------------------------

TSourceToken* TLzStatementList::StartToken() {
  return GetCount() == 0 ? nullptr : GetStatement(0)->StartToken();
}

TSourceToken* TLzStatementList::EndToken() {
  return GetCount() == 0 ? nullptr : GetStatement(GetCount() - 1)->EndToken();
}

// ---- TUnknownSqlStatement -------------------------------------------------------------

int32_t TUnknownSqlStatement::DoParse() {
  Parsed = true;
  return 0;
}

WideString TUnknownSqlStatement::GetPrettyText() {
  WideString text;
  const int32_t count = SourceTokens->Count();
  auto loneBreak = [](const TSourceToken* t) {
    return t->TokenType == ttLineBreak && !t->SqlPlusLine;
  };
  for (int32_t i = 0; i < count; ++i) {
    TSourceToken* t = SourceTokens->GetToken(i);
    if (t->TokenType == ttSemicolon) break;
    if (t->TokenCode == 0) continue;
    if (i == 0) {
      text = t->GetTextWithComments();
    } else if (i == count - 1) {
      text += t->GetTextWithComments();
    } else if (IsStmtComment(t)) {
      continue;
    } else if (t->TokenType == ttLineBreak && !t->SqlPlusLine) {
      // At most one line break in a row: an empty line shrinks to one line
      // break (dropping it would join the lines around it).
      const bool endsWithBreak = !text.empty() && (text.back() == u'\n' || text.back() == u'\r');
      if (!endsWithBreak) text += t->HasBlankLine() ? WideString(LineBreak) : t->TokenText;
    } else if (t->TokenType == ttWhiteSpace && t->TokenText.empty()) {
      continue;
    } else {
      const TSourceToken* next = SourceTokens->GetToken(i + 1);
      const bool attach = IsStmtComment(next) || loneBreak(next) ||
                          (next->TokenType == ttWhiteSpace && next->TokenText.empty());
      text += attach ? t->GetTextWithComments() : t->TokenText;
    }
  }
  return text;
}

// ---- TSqlplusCmdStatement ---------------------------------------------------------------

TSqlplusCmdStatement::TSqlplusCmdStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  SqlStatementType = sstSqlplusCmd;
}

int32_t TSqlplusCmdStatement::DoParse() {
  Parsed = true;
  return 0;
}

int32_t TSqlplusCmdStatement::Analyze(TCustomSqlStatement*) {
  TSourceToken* first = GetFirstToken();
  if (first != nullptr && first->TokenType == ttSlash) first->TokenType = ttSlashCommand;
  return 0;
}

void TSqlplusCmdStatement::RebuildText() {
  RebuiltText.clear();
  for (int32_t i = 0; i < SourceTokens->Count(); ++i) {
    const TSourceToken* t = SourceTokens->GetToken(i);
    if (t->TokenCode == 0) continue;
    const bool useRaw =
        (t->TokenType == ttWhiteSpace && t->TokenText.empty()) || t->TokenType == ttBindVar;
    RebuiltText += useRaw ? t->GetRawTextOrText() : t->GetTokenText();
  }
}

WideString TSqlplusCmdStatement::GetRawText() {
  const int32_t count = SourceTokens->Count();
  if (count == 1 && SourceTokens->GetToken(0)->TokenType == ttSlash) return u"/";
  WideString text;
  for (int32_t i = 0; i < count; ++i) {
    const TSourceToken* t = SourceTokens->GetToken(i);
    if (static_cast<int>(t->TokenType) == 91) continue;
    if (i < count - 1) {
      if (t->TokenType == ttLineBreak || IsStmtComment(t)) continue;
    } else if (t->TokenType == ttSemicolon || t->TokenType == ttSlash || IsStmtComment(t)) {
      continue;
    }
    text += t->TokenText;
  }
  return text;
}

WideString TSqlplusCmdStatement::GetAsXml() {
  const WideString name = Utf8ToWide(std::string(ClassName()));
  return u"<" + name + u">" + XmlCData(GetAsText()) + u"</" + name + u">";
}

// ---- TAlterSessionStatement -------------------------------------------------------------

TAlterSessionStatement::TAlterSessionStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  SqlStatementType = sstAlterSession;
}

int32_t TAlterSessionStatement::DoParse() {
  Parsed = true;
  return 0;
}

// ---- transaction statements ----------------------------------------------------------------

TCommitSqlStatement::TCommitSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  NodeKind = nkCommitStatement;
  SqlStatementType = sstCommit;
}

void TCommitSqlStatement::RebuildText() { RebuiltText = TextWithoutComments(SourceTokens); }

int32_t TCommitSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  const int32_t r = TCustomSqlStatement::Analyze(Parent);
  Parsed = true;
  return r;
}

void TCommitSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t i = 0; i < SourceTokens->Count(); ++i) {
      TSourceToken* t = SourceTokens->GetToken(i);
      if (t->TokenCode == 0) break;
      // The terminator is the owner's to walk, as for every statement.
      if (t->TokenType == ttSemicolon && t == TerminatorToken) break;
      if (t->IsSolid()) t->Iterate(Visitor);
    }
    Visitor->PostVisit(this);
  });
}

TRollbackSqlStatement::TRollbackSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  NodeKind = nkRollbackStatement;
  SqlStatementType = sstRollback;
}

void TRollbackSqlStatement::RebuildText() { RebuiltText = TextWithoutComments(SourceTokens); }

int32_t TRollbackSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  const int32_t r = TCustomSqlStatement::Analyze(Parent);
  Parsed = true;
  return r;
}

TSavepointSqlStatement::TSavepointSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  NodeKind = nkSavepointStatement;
  SqlStatementType = sstSavepoint;
}

void TSavepointSqlStatement::RebuildText() { RebuiltText = TextWithoutComments(SourceTokens); }

TSetTranscationSqlStatement::TSetTranscationSqlStatement(TDbVendor Vendor)
    : TSavepointSqlStatement(Vendor) {
  NodeKind = nkSetTransactionStatement;
  SqlStatementType = sstSettransaction;
}

TLockTableSqlStatement::TLockTableSqlStatement(TDbVendor Vendor) : TSavepointSqlStatement(Vendor) {
  NodeKind = nkLockTableStatement;
  SqlStatementType = sstLockTable;
}

TOracleCallSqlStatement::TOracleCallSqlStatement(TDbVendor Vendor)
    : TSavepointSqlStatement(Vendor) {
  NodeKind = nkOracleCallStatement;
  SqlStatementType = sstOracleCall;
}

}  // namespace lz
