#include "statementstructure/stmtlist.h"

#include <algorithm>
#include <string>

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "platform/lzerrors.h"

namespace lz {

namespace {

bool IsStmtComment(const TSourceToken* t) {
  return t->TokenType == ttBlockComment || t->TokenType == ttLineComment;
}

// The tokens as written up to the first with code 0, or with BeforeFinal up
// to a last ";" (with the comments and line breaks before it): each comment
// once, in its place. A line break gives up the blanks of the first token's
// column, so that the lines keep their indentation from the first line on,
// wherever the text is put.
WideString TokensAsWritten(const TSourceTokenList* Tokens, bool BeforeFinal) {
  WideString text;
  const int32_t count = Tokens->Count();
  if (count == 0) return text;
  int32_t end = 0;
  while (end < count && Tokens->GetToken(end)->TokenCode != 0) ++end;
  if (BeforeFinal) {
    int32_t last = end - 1;
    while (last >= 0 && SkippedForSolid(Tokens->GetToken(last), false)) --last;
    if (last >= 0 && Tokens->GetToken(last)->TokenType == ttSemicolon) end = last;
  }
  const size_t outdent = static_cast<size_t>(std::max(Tokens->GetToken(0)->ColumnNo - 1, 0));
  for (int32_t i = 0; i < end; ++i) {
    const TSourceToken* t = Tokens->GetToken(i);
    WideStringView part = t->TokenText.View();
    if (t->TokenType == ttLineBreak) {
      size_t blanks = 0;
      while (blanks < outdent && blanks < part.size() && part[part.size() - 1 - blanks] == u' ') {
        ++blanks;
      }
      part.remove_suffix(blanks);
    }
    text += part;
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
  // No grammar reads it: a text given it is tokenized for its text alone.
  if (SourceTokens->Count() == 0) TokenizeOwnText();
  Parsed = true;
  return 0;
}

WideString TUnknownSqlStatement::GetPrettyText() {
  // The tokens as written up to the ";", each comment once in its place, at
  // most one line break in a row: an empty line shrinks to one line break
  // (dropping it would join the lines around it).
  WideString text;
  const TSourceTokenList* tokens = ReadTokens();
  for (int32_t i = 0; i < tokens->Count(); ++i) {
    const TSourceToken* t = tokens->GetToken(i);
    if (t->TokenType == ttSemicolon) break;
    if (t->TokenCode == 0) continue;
    if (t->TokenType == ttLineBreak && !t->SqlPlusLine) {
      const bool endsWithBreak = !text.empty() && (text.back() == u'\n' || text.back() == u'\r');
      if (!endsWithBreak) text += t->HasBlankLine() ? WideStringView(LineBreak) : t->TokenText.View();
    } else {
      text += t->TokenText;
    }
  }
  return text;
}

// ---- TSqlplusCmdStatement ---------------------------------------------------------------

TSqlplusCmdStatement::TSqlplusCmdStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  SqlStatementType = sstSqlplusCmd;
}

int32_t TSqlplusCmdStatement::DoParse() {
  if (SourceTokens->Count() == 0) TokenizeOwnText();
  Parsed = true;
  return 0;
}

int32_t TSqlplusCmdStatement::Analyze(TCustomSqlStatement*) {
  TSourceToken* first = GetFirstToken();
  if (first != nullptr && first->TokenType == ttSlash) first->TokenType = ttSlashCommand;
  return 0;
}

void TSqlplusCmdStatement::RebuildText() {
  RebuiltText().clear();
  const TSourceTokenList* tokens = ReadTokens();
  for (int32_t i = 0; i < tokens->Count(); ++i) {
    const TSourceToken* t = tokens->GetToken(i);
    if (t->TokenCode == 0) continue;
    const bool useRaw =
        (t->TokenType == ttWhiteSpace && t->TokenText.empty()) || t->TokenType == ttBindVar;
    RebuiltText() += useRaw ? t->GetRawTextOrText() : t->GetTokenText();
  }
}

WideString TSqlplusCmdStatement::GetRawText() {
  const TSourceTokenList* tokens = ReadTokens();
  const int32_t count = tokens->Count();
  if (count == 1 && tokens->GetToken(0)->TokenType == ttSlash) return u"/";
  WideString text;
  for (int32_t i = 0; i < count; ++i) {
    const TSourceToken* t = tokens->GetToken(i);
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
  if (SourceTokens->Count() == 0) TokenizeOwnText();
  Parsed = true;
  return 0;
}

// ---- transaction statements ----------------------------------------------------------------

TCommitSqlStatement::TCommitSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  NodeKind = nkCommitStatement;
  SqlStatementType = sstCommit;
}

namespace {
// A statement the splitter ended at a ";" leaves that ";" to its owner, as
// its walk does; one inside a block keeps its own.
bool EndsAtSplitterSemicolon(const TCustomSqlStatement* Statement) {
  return Statement->TerminatorToken != nullptr &&
         Statement->TerminatorToken->TokenType == ttSemicolon;
}
// The words as written up to the last one: the blanks and line breaks after
// it (the last statement of a script holds the script's last line break)
// are no part of the statement.
WideString OwnWords(TCustomSqlStatement* Statement) {
  WideString text = TokensAsWritten(Statement->ReadTokens(), EndsAtSplitterSemicolon(Statement));
  while (!text.empty() && text.back() <= u' ') text.pop_back();
  return text;
}
}  // namespace

void TCommitSqlStatement::RebuildText() { RebuiltText() = OwnWords(this); }

WideString TCommitSqlStatement::GetPrettyText() { return TokensAsWritten(ReadTokens(), true); }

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

void TRollbackSqlStatement::RebuildText() { RebuiltText() = OwnWords(this); }

WideString TRollbackSqlStatement::GetPrettyText() { return TokensAsWritten(ReadTokens(), true); }

int32_t TRollbackSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  const int32_t r = TCustomSqlStatement::Analyze(Parent);
  Parsed = true;
  return r;
}

TSavepointSqlStatement::TSavepointSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  NodeKind = nkSavepointStatement;
  SqlStatementType = sstSavepoint;
}

void TSavepointSqlStatement::RebuildText() { RebuiltText() = TokensAsWritten(ReadTokens(), false); }

WideString TSavepointSqlStatement::GetPrettyText() { return TokensAsWritten(ReadTokens(), true); }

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
