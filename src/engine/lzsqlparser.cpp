#include "engine/lzsqlparser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <fstream>
#include <string>

#include "db2tokencodes.h"
#include "mssqltokencodes.h"
#include "oracletokencodes.h"
#include "parse/lzfmtopt.h"
#include "parse/lztext.h"
#include "platform/lzerrors.h"

namespace lz {

namespace {

// Gives the lines to List as its source text and points Stream at that text
// in the form a lexer reads: UTF-16 LE behind the FF FE mark.
void ReadFromSource(TSourceTokenList& List, const TTntStringList& Lines, TMemoryStream& Stream) {
  size_t size = 1;
  for (int i = 0; i < Lines.Count(); ++i) size += Lines[i].size() + LineBreak.size();
  WideString text;
  text.reserve(size);
  text += u'\uFEFF';
  for (int i = 0; i < Lines.Count(); ++i) {
    text += Lines[i];
    text += LineBreak;
  }
  const WideString& kept = List.AttachSource(std::move(text), 1);
  if constexpr (std::endian::native == std::endian::little) {
    Stream.SetView(std::string_view(reinterpret_cast<const char*>(kept.data()),
                                    kept.size() * sizeof(WideChar)));
  } else {
    Stream.SetBytes(WideToUtf16LeWithBom(WideStringView(kept).substr(1)));
  }
}

}  // namespace

namespace {

constexpr std::array<WideStringView, 76> kSqlPlusCommandWords = {
    u"ACC",      u"ACCEPT",    u"A",        u"APPEND",    u"ATTRIBUTE", u"BRE",        u"BREAK",
    u"BTI",      u"BTITLE",    u"C",        u"CHANGE",    u"CL",        u"CLEAR",      u"COL",
    u"COLUMN",   u"COMP",      u"COMPUTE",  u"CONN",      u"CONNECT",   u"COPY",       u"DEF",
    u"DEFINE",   u"DEL",       u"DESC",     u"DESCRIBE",  u"DISC",      u"DISCONNECT", u"ED",
    u"EDIT",     u"EXEC",      u"EXIT",     u"QUIT",      u"GET",       u"HELP",       u"HO",
    u"HOST",     u"I",         u"INPUT",    u"L",         u"LIST",      u"PASSW",      u"PASSWORD",
    u"PAU",      u"PAUSE",     u"PRI",      u"PRINT",     u"PROMPT",    u"REM",        u"REMARK",
    u"REPF",     u"REPFOOTER", u"REPH",     u"REPHEADER", u"R",         u"RUN",        u"SAV",
    u"SAVE",     u"SET",       u"SHO",      u"SHOW",      u"SPO",       u"SPOOL",      u"STA",
    u"START",    u"STORE",     u"TIMI",     u"TIMING",    u"TTI",       u"TTITLE",     u"UNDEF",
    u"UNDEFINE", u"VAR",       u"VARIABLE", u"WHENEVER",  u"@",         u"@@",
};
static_assert(std::ranges::max(kSqlPlusCommandWords, {}, &WideStringView::size).size() == 10);

WideString VendorText(TDbVendor vendor) { return WideString(DbVendorNames[vendor]); }

// A syntax error at a keyword is tried again with the keyword taken as a
// name; the codes below this are token classes and the passes' own codes.
constexpr int32_t kFirstRetriedCode = 300;

}  // namespace

bool IsSqlPlusCommandWord(WideStringView Text) {
  // Every line start asks: a text no word is as long as is no command word,
  // and case mapping keeps the length.
  constexpr size_t kLongestWord = 10;
  if (Text.empty() || Text.size() > kLongestWord) return false;
  const WideString upper = UpperCaseW(Text);
  for (WideStringView word : kSqlPlusCommandWords) {
    if (word.size() == upper.size() && CompareTextInvariant(upper, word) == 0) return true;
  }
  return false;
}

// ---- construction ------------------------------------------------------------------------

TCustomZelkorSqlParser::TCustomZelkorSqlParser(TDbVendor AVendor)
    : DbVendor(AVendor == DbVGeneric ? DbVMssql : AVendor) {
  if (!TLzParserFactory::HasDialect(DbVendor)) {
    throw Exception("The parser component does not support the vendor " +
                    WideToUtf8(VendorText(DbVendor)) + ": it has no SQL dialect");
  }
  SqlStatements = std::make_unique<TLzStatementList>(false);
  SourceTokenList = std::make_unique<TSourceTokenList>(true);
  switch (DbVendor) {
    case DbVOracle:
      DelimiterChar = u'/';
      break;
    case DbVMysql:
      DelimiterChar = u'$';
      break;
    case DbVDB2:
      DelimiterChar = u'@';
      break;
    default:
      DelimiterChar = u';';
      break;
  }
  DetectSqlPlusCmds = ProcessSubstitution = DbVendor == DbVOracle;
  ParserFactory = std::make_unique<TLzParserFactory>(DbVendor);
  SetLexer(ParserFactory->CreateLexer());
  SqlParser.reset(ParserFactory->CreateParser());
  OnParserTokenError = [this](TLzComponent* sender, TSourceToken*& token, TDbVendor vendor,
                              WideStringView expected, uint8_t& retry, int32_t& stepBack,
                              uint8_t& backToPrev) {
    DefaultParserTokenError(sender, token, vendor, expected, retry, stepBack, backToPrev);
  };
}

void TCustomZelkorSqlParser::SetLexer(TLzCustomLexer* Lexer) {
  SqlLexer.reset(Lexer);
  if (SqlLexer) {
    SqlLexer->QuestionMarkAsIdentifier = QuestionMarkAsIdentifier;
    SqlLexer->DelimiterChar = DelimiterChar;
  }
}

TCustomZelkorSqlParser::~TCustomZelkorSqlParser() {
  // Statements refer to the script's tokens: they go first.
  FreeStatements();
  SourceTokenList->Clear();
}

void TCustomZelkorSqlParser::ClearInputStream() { InputStream.Clear(); }

void TCustomZelkorSqlParser::FreeStatements() {
  for (int32_t i = 0; i < SqlStatements->GetCount(); ++i) delete SqlStatements->GetStatement(i);
  SqlStatements->Clear();
  CurrentStatement = nullptr;
}

// ---- runs ----------------------------------------------------------------------------------

int32_t TCustomZelkorSqlParser::DoParse(bool /*Unused*/) {
  ErrorCount = 0;
  const int32_t r = GetRawSqlStatements();
  if (r < 0) return r;
  for (int32_t i = 0; i < SqlStatements->GetCount(); ++i) {
    TCustomSqlStatement* statement = SqlStatements->GetStatement(i);
    if (ParseStatement(statement, nullptr, false) != 0 || statement->GetErrorCount() > 0) {
      CopyStatementErrors(statement);
    }
  }
  return ErrorCount;
}

int32_t TCustomZelkorSqlParser::GetRawSqlStatements() {
  ErrorCount = 0;
  if (ReadInput() != 0) return -1;
  // The caller's handlers run inside both stages and may throw anything: a
  // run reports a failure, it never passes one on.
  try {
    Tokenize();
  } catch (const std::exception& e) {
    RecordRunFailure(u"Tokenlizer error: " + Utf8ToWide(e.what()));
    return -1;
  } catch (...) {
    RecordRunFailure(u"Tokenlizer error: the handler failed");
    return -1;
  }
  try {
    return SplitSqlStatements();
  } catch (const std::exception& e) {
    RecordRunFailure(u"Fatal error(123):" + Utf8ToWide(e.what()));
    return -1;
  } catch (...) {
    RecordRunFailure(u"Fatal error(123):the handler failed");
    return -1;
  }
}

void TCustomZelkorSqlParser::RecordRunFailure(WideStringView Hint) {
  // The whole slot is written, so that nothing of an earlier run shows.
  TSyntaxError& e = SyntaxErrors[static_cast<size_t>(AllocSyntaxError() - 1)];
  e = TSyntaxError{};
  e.Hint = WideString(Hint);
}

int32_t TCustomZelkorSqlParser::ReadInput() {
  InputStream.Clear();
  // The previous run's statements and the tokens that name them go together.
  FreeStatements();
  SourceTokenList->Clear();
  SourceTokenList->SetCursor(-1);

  if (!SqlFilename.empty()) {
    const std::filesystem::path file(SqlFilename);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
      RecordRunFailure(SqlFilename + u" does not exists!");
      return ErrorCount;
    }
    try {
      SqlText.LoadFromFile(file);
    } catch (const std::exception& e) {
      RecordRunFailure(Utf8ToWide(e.what()));
      return ErrorCount;
    }
  }
  if (OnSubstitutionVariable && ProcessSubstitution) {
    try {
      TSubStitutionVarProcess process;
      process.SetOnSubstitutionVariable(OnSubstitutionVariable);
      process.SetText(SqlText.Text());
      process.Process();
      SqlText.SetText(process.Text);
    } catch (const std::exception& e) {
      RecordRunFailure(u"process substitution error: " + Utf8ToWide(e.what()));
      return ErrorCount;
    } catch (...) {
      RecordRunFailure(u"process substitution error: the handler failed");
      return ErrorCount;
    }
  }
  if (SqlText.Count() == 0) {
    RecordRunFailure(u"No sql statement!");
    return ErrorCount;
  }
  const TLzFmtOpt& opt = *FmtOpt();
  if (opt.TrimInputQuoteChar) {
    for (int i = 0; i < SqlText.Count(); ++i) SqlText[i] = TrimChar(SqlText[i], opt.InputQuoteChar);
  }
  if (opt.JoinInputLines) {
    WideString joined;
    for (int i = 0; i < SqlText.Count(); ++i) joined += SqlText[i];
    SqlText.Clear();
    SqlText.Add(joined);
  }
  try {
    // The token list keeps the script's text, so that its tokens can refer
    // to their ranges of it instead of holding copies, and the lexer reads
    // that same text.
    ReadFromSource(*SourceTokenList, SqlText, InputStream);
  } catch (const std::exception& e) {
    RecordRunFailure(Utf8ToWide(e.what()));
    return ErrorCount;
  }
  if (SqlLexer) {
    SqlLexer->SetInputStream(&InputStream);
    SqlLexer->Reset();
  }
  if (SqlParser) {
    SqlParser->SourceTokenList = SourceTokenList.get();
    SqlParser->TokenIndex = 0;
    SqlParser->OnError = [this](uint8_t type, WideStringView hint, WideStringView text,
                                int32_t line, int32_t column) {
      return HandleParserError(type, hint, text, line, column);
    };
  }
  return 0;
}

// ---- tokenizing ---------------------------------------------------------------------------

void TCustomZelkorSqlParser::Tokenize() {
  if (!SqlLexer) {
    throw Exception("the " + WideToUtf8(VendorText(DbVendor)) +
                    " lexer is not part of this build yet");
  }
  switch (DbVendor) {
    case DbVMssql:
      MssqlPass();
      break;
    case DbVOracle:
      OraclePass();
      break;
    case DbVDB2:
      Db2Pass();
      break;
    default:
      PlainPass();
      break;
  }
  if (OnAfterTokenize) {
    OnAfterTokenize(this, SourceTokenList.get());
    // The handler may have taken tokens out or put new ones in; the splitter,
    // its events and the text of the statements go by the tokens' positions.
    TSourceTokenList& list = *SourceTokenList;
    for (int32_t i = 0; i < list.Count(); ++i) {
      TSourceToken* t = list.GetToken(i);
      t->OwnerList = &list;
      t->PosInList = i;
    }
    list.Cursor = list.Count() - 1;
  }
}

void TCustomZelkorSqlParser::GetRawToken(TSourceToken* Token) {
  TSourceTokenList& list = *SourceTokenList;
  while (true) {
    InitToken(Token, u"", ttUnknown, 0, 0, -1, -1);
    Token->SetRawText(u"");
    Token->DbVendor = DbVendor;
    Token->TokenStatus = 0;
    Token->SkipParserEvent = false;
    Token->TokenCode = SqlLexer->GetNextToken(Token);
    if (Token->TokenType == ttLineBreak && Token->TokenText != LineBreak) {
      const WideString normalized = NormalizeLineBreaks(Token->TokenText);
      if (Token->TokenText != normalized) Token->SetTokenText(normalized);
    }
    TSourceToken* last = list.Cursor >= 0 ? list.GetToken(list.Cursor) : nullptr;
    // A line break takes in the blanks and line breaks that follow it.
    if (last != nullptr && last->TokenType == ttLineBreak &&
        (Token->TokenType == ttWhiteSpace || Token->TokenType == ttLineBreak)) {
      if (!last->TokenText.ExtendBorrowed(Token->TokenText)) last->TokenText += Token->TokenText;
      continue;
    }
    // Blanks right before a line break leave the visible text.
    if (last != nullptr && last->TokenType == ttWhiteSpace && Token->TokenType == ttLineBreak) {
      last->SetRawText(last->TokenText);
      last->TokenText.clear();
    }
    break;
  }
  if (OnTokenlizerToken) OnTokenlizerToken(this, Token);
  if (Token->TokenCode != 0) {
    Token->OwnerList = &list;
    ++list.Cursor;
    Token->PosInList = list.Cursor;
  }
}

template <class Rules>
void TCustomZelkorSqlParser::RunPass(Rules&& rules, bool appendFirst) {
  TSourceTokenList& list = *SourceTokenList;
  // The token being read belongs to nobody until it is in the list.
  TSourceToken* pending = list.NewToken();
  try {
    GetRawToken(pending);
    while (pending->TokenCode > 0) {
      TSourceToken* t = pending;
      if (appendFirst) {
        list.Add(t);
        pending = nullptr;
        rules(t);
      } else {
        rules(t);
        list.Add(t);
        pending = nullptr;
      }
      pending = list.NewToken();
      GetRawToken(pending);
    }
  } catch (...) {
    list.DisposeToken(pending);
    throw;
  }
  list.DisposeToken(pending);
}

void TCustomZelkorSqlParser::PlainPass() {
  RunPass([](TSourceToken*) {}, false);
}

TSourceToken* TCustomZelkorSqlParser::PrevSolidToken(const TSourceToken* Token) const {
  const TSourceTokenList* list = Token->OwnerList;
  if (list == nullptr || Token->PosInList <= 0 || Token->PosInList - 1 >= list->Count()) {
    return nullptr;
  }
  return list->GetSolidToken(Token->PosInList, -1, false);
}

bool TCustomZelkorSqlParser::PrevSpaceEndsNonBlank(int32_t Index) const {
  const TSourceTokenList& list = *SourceTokenList;
  if (Index <= 0 || Index > list.Count() - 1) return false;
  const TSourceToken* before = list.GetToken(Index - 1);
  return before->TokenType == ttLineBreak && !before->TokenText.empty() &&
         before->TokenText.back() != u' ';
}

bool TCustomZelkorSqlParser::IsSqlPlusCommand(WideStringView Text) const {
  return DetectSqlPlusCmds && IsSqlPlusCommandWord(Text);
}

void TCustomZelkorSqlParser::OraclePass() {
  bool inSqlPlus = false, atLineStart = true, slashPending = false, semicolonSeen = false,
       continuation = false;
  TSourceToken* slashToken = nullptr;
  TSourceToken* prevCandidate = nullptr;
  RunPass(
      [&](TSourceToken* t) {
        if (t->TokenType == ttBlockComment || t->TokenType == ttLineComment ||
            t->TokenType == ttWhiteSpace) {
          if (inSqlPlus) t->SqlPlusLine = true;
          return;
        }
        if (t->TokenType == ttLineBreak) {
          if (inSqlPlus) {
            inSqlPlus = false;
            atLineStart = true;
            // A line ending in "-" carries the command on.
            if (continuation) {
              inSqlPlus = true;
              atLineStart = false;
              t->SqlPlusLine = true;
            }
          }
          if (semicolonSeen) atLineStart = true;
          if (slashPending) {
            atLineStart = true;
            slashToken->TokenCode = kTcSqlPlusCommand;
          }
          SqlLexer->InSqlPlusCmd = inSqlPlus;
          return;
        }
        continuation = semicolonSeen = slashPending = false;
        if (inSqlPlus) {
          t->SqlPlusLine = true;
          if (t->TokenText == u"-") continuation = true;
        } else {
          if (t->TokenType == ttSemicolon) semicolonSeen = true;
          if (t->TokenText == u"/" && (atLineStart || PrevSpaceEndsNonBlank(t->PosInList))) {
            slashToken = t;
            slashPending = true;
          }
          if (atLineStart && IsSqlPlusCommand(t->TokenText)) {
            t->TokenCode = kTcSqlPlusCommand;
            if (t->TokenText != u"/") t->TokenType = ttSqlPlusCommand;
            inSqlPlus = true;
            SqlLexer->InSqlPlusCmd = 1;
          }
        }
        atLineStart = false;
        if (prevCandidate != nullptr) {
          if (prevCandidate->TokenCode == oracle::TK_INNER && t->TokenCode != oracle::TK_JOIN)
            prevCandidate->TokenCode = kTcIdentifier;
          if (prevCandidate->TokenCode == oracle::TK_NOT && t->TokenCode == oracle::TK_DEFERRABLE)
            prevCandidate->TokenCode = oracle::TK_NOT_DEFERRABLE;
        }
        prevCandidate =
            t->TokenCode == oracle::TK_INNER || t->TokenCode == oracle::TK_NOT ? t : nullptr;
        if (t->TokenCode == oracle::TK_DIRECT_LOAD || t->TokenCode == oracle::TK_ALL) {
          TSourceToken* before = PrevSolidToken(t);
          if (before != nullptr && before->TokenCode == oracle::TK_FOR)
            before->TokenCode = oracle::TK_FOR_ALL;
        }
      },
      true);
  // INNER at the end of the script is a name.
  if (prevCandidate != nullptr && prevCandidate->TokenCode == oracle::TK_INNER) {
    prevCandidate->TokenCode = kTcIdentifier;
  }
}

void TCustomZelkorSqlParser::MssqlPass() {
  bool inOpenRowset = false;
  int32_t parenDepth = 0, countdown = 0;
  TSourceToken* pendingWord = nullptr;
  RunPass(
      [&](TSourceToken* t) {
        const int32_t code = t->TokenCode;
        if (code == mssql::TK_OPENROWSET) {
          inOpenRowset = true;
          parenDepth = 0;
        } else if (t->TokenText == u"(") {
          // PRIMARY KEY, FOREIGN KEY and UNIQUE that open a column list.
          if (countdown > 0 && pendingWord != nullptr) {
            const int32_t pending = pendingWord->TokenCode;
            const int32_t newCode = pending == mssql::TK_PRIMARY   ? mssql::TK_PRIMARY_KEY_COLUMNS
                                    : pending == mssql::TK_FOREIGN ? mssql::TK_FOREIGN_KEY_COLUMNS
                                    : pending == mssql::TK_UNIQUE  ? mssql::TK_UNIQUE_COLUMNS
                                                                   : 0;
            if (newCode != 0) {
              pendingWord->TokenCode = newCode;
              TSourceToken* constraint =
                  SourceTokenList->GetSolidToken(pendingWord->PosInList, -2, false);
              if (constraint != nullptr && constraint->TokenCode == mssql::TK_CONSTRAINT)
                constraint->TokenCode = mssql::TK_TABLE_CONSTRAINT;
            }
          }
          pendingWord = nullptr;
          countdown = 0;
          if (inOpenRowset) ++parenDepth;
        } else if (t->TokenText == u")") {
          if (inOpenRowset) {
            if (parenDepth > 0) --parenDepth;
            if (parenDepth == 0) inOpenRowset = false;
          }
        } else if (t->TokenType == ttSemicolon) {
          if (inOpenRowset) {
            t->TokenType = ttInnerSemicolon;
          } else {
            TSourceToken* before = PrevSolidToken(t);
            bool afterBegin = before != nullptr && before->TokenCode == mssql::TK_BEGIN;
            if (before != nullptr &&
                (before->TokenCode == mssql::TK_TRY || before->TokenCode == mssql::TK_CATCH)) {
              TSourceToken* beforeThat = PrevSolidToken(before);
              afterBegin = beforeThat != nullptr && beforeThat->TokenCode == mssql::TK_BEGIN;
            }
            if (afterBegin) {
              t->TokenCode = mssql::TK_BEGIN_SEMICOLON;
              t->TokenType = ttBeginSemicolon;
            }
          }
        } else if (t->TokenText == u".") {
          TSourceToken* before = PrevSolidToken(t);
          if (before != nullptr && before->TokenCode == mssql::TK_GO) {
            before->TokenCode = kTcIdentifier;
            before->TokenType = ttIdentifier;
          }
        } else if (code == mssql::TK_TABLE) {
          TSourceToken* before = PrevSolidToken(t);
          if (before != nullptr && before->TokenCode == mssql::TK_LOCK)
            before->TokenCode = mssql::TK_LOCK_TABLE;
        } else if (code == mssql::TK_GO) {
          TSourceToken* before = PrevSolidToken(t);
          if (before != nullptr && before->LineNo == t->LineNo) {
            t->TokenCode = kTcIdentifier;
            t->TokenType = ttIdentifier;
          } else {
            inOpenRowset = false;
            parenDepth = 0;
            pendingWord = nullptr;
            countdown = 0;
          }
        } else if (code == mssql::TK_PRIMARY || code == mssql::TK_FOREIGN) {
          countdown = 2;
          pendingWord = t;
        } else if (code == mssql::TK_UNIQUE) {
          countdown = 1;
          pendingWord = t;
        } else if (t->IsSolid()) {
          if (countdown > 0 && CompareTextInvariant(t->TokenText, u"clustered") != 0 &&
              CompareTextInvariant(t->TokenText, u"nonclustered") != 0) {
            --countdown;
          }
        }
      },
      false);
}

void TCustomZelkorSqlParser::Db2Pass() {
  bool inEcho = false, atLineStart = true;
  RunPass(
      [&](TSourceToken* t) {
        if (t->TokenType == ttLineComment) {
          if (t->TokenText.find(u"ScriptOptions") != WideString::npos) {
            t->TokenCode = db2::TK_SCRIPT_OPTIONS;
            t->TokenType = ttIdentifier;
          }
          if (inEcho) t->SqlPlusLine = true;
          return;
        }
        if (t->TokenType == ttLineBreak) {
          inEcho = false;
          atLineStart = true;
          return;
        }
        if (CodeInList(static_cast<uint16_t>(t->TokenCode),
                       {db2::TK_RR, db2::TK_RS, db2::TK_CS, db2::TK_UR})) {
          TSourceToken* before = SourceTokenList->GetSolidToken(t->PosInList, -1, false);
          if (before != nullptr && before->TokenCode == db2::TK_WITH) {
            before->TokenCode = db2::TK_WITH_ISOLATION;
          } else {
            t->TokenCode = kTcIdentifier;
            t->TokenType = ttIdentifier;
          }
        }
        if (inEcho) {
          t->SqlPlusLine = true;
        } else if (atLineStart && LowerCaseW(t->TokenText) == u"echo") {
          t->TokenCode = kTcSqlPlusCommand;
          if (t->TokenText != u"/") t->TokenType = ttSqlPlusCommand;
          t->SqlPlusLine = true;
          inEcho = true;
        }
        atLineStart = false;
      },
      false);
}

void TCustomZelkorSqlParser::ParseStrToTokenList(TLzComponent* Owner, WideStringView Text,
                                                 TSourceTokenList* List, bool SkipParserEvent) {
  if (Text.empty()) return;
  // Tokens without owner go into the list's own storage when it owns its
  // tokens; tokens with an owner are freed by it, and keep their own text.
  const bool pooled = Owner == nullptr && List->OwnsTokens();
  TSourceToken* pending = nullptr;
  try {
    std::unique_ptr<TLzCustomLexer> lexer(ParserFactory->CreateLexer());
    if (!lexer) {
      throw Exception("the " + WideToUtf8(VendorText(DbVendor)) +
                      " lexer is not part of this build yet");
    }
    TTntStringList lines;
    lines.Add(WideString(Text));
    TMemoryStream stream;
    if (pooled) {
      ReadFromSource(*List, lines, stream);
    } else {
      stream.SetBytes(lines.SaveToBytes());
    }
    lexer->SetInputStream(&stream);
    lexer->Reset();
    List->SetCursor(-1);
    while (true) {
      pending = pooled ? List->NewToken() : new TSourceToken(Owner);
      InitToken(pending, u"", ttUnknown, 0, 0, -1, -1);
      if (lexer->GetNextToken(pending) == 0) break;
      pending->SkipParserEvent = SkipParserEvent;
      pending->TokenStatus = 0;
      TSourceToken* t = pending;
      List->Add(t);
      pending = nullptr;
      List->Cursor += 1;
      t->OwnerList = List;
      t->PosInList = List->Cursor;
    }
    List->DisposeToken(pending);
  } catch (const std::exception& e) {
    List->DisposeToken(pending);
    throw Exception("In ParseStrToTokenList:" + std::string(e.what()));
  }
}

// ---- splitting -----------------------------------------------------------------------------

int32_t TCustomZelkorSqlParser::SplitSqlStatements() {
  SqlStatements->Clear();
  try {
    switch (DbVendor) {
      case DbVOracle:
        return SplitOracle();
      case DbVMysql:
        return SplitMysql();
      case DbVDB2:
        return SplitDb2();
      default:
        return SplitMssql();
    }
  } catch (...) {
    DiscardCurrent();
    throw;
  }
}

void TCustomZelkorSqlParser::AddRawStatement(TCustomSqlStatement* Statement) {
  std::unique_ptr<TCustomSqlStatement> owned(Statement);
  if (OnGetRawSqlStatement) {
    const TSourceToken* first = Statement->GetFirstToken();
    const TSourceToken* last = Statement->GetLastToken();
    try {
      OnGetRawSqlStatement(this, Statement->SqlStatementType, first ? first->PosInList : -1,
                           last ? last->PosInList : -1);
    } catch (...) {
      // The run fails and the statement never becomes visible: it goes, and
      // the script's tokens stop naming it.
      for (int32_t i = 0; i < Statement->SourceTokens->Count(); ++i) {
        TSourceToken* t = Statement->SourceTokens->GetToken(i);
        if (t->Statement == Statement) t->Statement = nullptr;
      }
      if (CurrentStatement == Statement) CurrentStatement = nullptr;
      throw;
    }
  }
  SqlStatements->Add(Statement);
  owned.release();
  Statement->SetParserComponent(this);
  Statement->SetOnParserToken(OnParserToken);
  Statement->SetOnBindVariable(OnBindVariable);
  Statement->SetOnSqlVariable(OnSqlVariable);
  Statement->SetOnParserTokenError(OnParserTokenError);
  Statement->SetOnStatementField(OnStatementField);
  Statement->SetOnStatementTable(OnStatementTable);
  Statement->SetOnTableToken(OnTableToken);
  Statement->SetOnField(OnField);
}

// ---- errors --------------------------------------------------------------------------------

int32_t TCustomZelkorSqlParser::AllocSyntaxError() {
  if (ErrorCount > kMaxSyntaxErrors - 1) {
    ErrorCount = kMaxSyntaxErrors;
  } else {
    ++ErrorCount;
  }
  return ErrorCount;
}

bool TCustomZelkorSqlParser::HandleParserError(uint8_t ErrorType, WideStringView Hint,
                                               WideStringView TokenText, int32_t Line,
                                               int32_t Column) {
  if (ErrorType == kSyntaxErrorFirstOnly && ErrorCount >= 1) return true;
  TSyntaxError& e = SyntaxErrors[static_cast<size_t>(AllocSyntaxError() - 1)];
  e.TokenText = WideString(TokenText);
  e.Hint = WideString(Hint);
  e.ErrorType = ErrorType;
  e.Line = Line;
  e.Column = Column < 0 ? 0 : Column;
  return true;
}

void TCustomZelkorSqlParser::CopyStatementErrors(const TCustomSqlStatement* Statement) {
  for (int32_t k = 1; k <= Statement->GetErrorCount(); ++k) {
    SyntaxErrors[static_cast<size_t>(AllocSyntaxError() - 1)] = Statement->SyntaxError(k);
  }
}

WideString TCustomZelkorSqlParser::GetErrorMessages() const {
  WideString text;
  for (int32_t k = 1; k <= ErrorCount; ++k) {
    const TSyntaxError& e = SyntaxError(k);
    if (k > 1) text += LineBreak;
    if (e.ErrorType == kSyntaxErrorPrettyPrint || e.ErrorType == kSyntaxErrorOutputCheck) {
      text += u"pretty print error(" + e.Hint + u")";
    } else {
      text += e.TokenText + u"(" + Utf8ToWide(std::to_string(e.Line)) + u"," +
              Utf8ToWide(std::to_string(e.Column)) + u")" + u" expected token:" + e.Hint;
    }
  }
  return text;
}

WideString TCustomZelkorSqlParser::ToXML() {
  Parse();
  WideString xml = u"<?xml version=\"1.0\" ?>";
  auto line = [&](WideStringView piece) { xml = EnsureLineBreak(xml) + WideString(piece); };
  line(u"<sqlscript dbvendor=\"" + VendorText(DbVendor) + u"\">");
  if (ErrorCount == 0) {
    for (int32_t i = 0; i < SqlStatements->GetCount(); ++i) {
      line(SqlStatements->GetStatement(i)->GetAsXml());
    }
  } else {
    line(u"<SyntaxError>");
    line(XmlEscape(GetErrorMessages()));
    line(u"</SyntaxError>");
  }
  line(u"</sqlscript>");
  return xml;
}

void TCustomZelkorSqlParser::DefaultParserTokenError(TLzComponent* /*Sender*/, TSourceToken*& Token,
                                                     TDbVendor Vendor,
                                                     WideStringView /*ExpectedTokens*/,
                                                     uint8_t& Retry, int32_t& StepBack,
                                                     uint8_t& /*BackToPrevState*/) {
  if (Token == nullptr || Token->TokenCode < kFirstRetriedCode ||
      (Vendor == DbVMssql && Token->TokenCode == mssql::TK_IDENTITY)) {
    Retry = 0;
    return;
  }
  Token->SetSavedTokenCode(Token->TokenCode);
  Token->TokenCode = kTcIdentifier;
  Token->TokenType = ttIdentifier;
  Retry = 1;
  StepBack = 1;
}

// ---- output ------------------------------------------------------------------------------

TTntStringList& TCustomZelkorSqlParser::GetFormattedSqlText() {
  if (CheckSyntaxOnly) {
    FormattedSqlText.Clear();
    FormattedSqlText.Add(u"Current status is check syntax only,no formatted sql outputted!");
  }
  return FormattedSqlText;
}

int32_t TCustomZelkorSqlParser::SaveOutputFile(bool Header) {
  if (OutputSqlFilename.empty()) return 0;
  if (Header) {
    FormattedSqlText.SetText(u"/* Formatted sql is not the same as original */" +
                             WideString(LineBreak) + WideString(LineBreak) +
                             FormattedSqlText.Text());
  }
  try {
    const std::filesystem::path file(OutputSqlFilename);
    if (OutputFileFormat == 1) {
      FormattedSqlText.SaveToFile(file);
    } else {
      const std::string bytes = WideToAnsi(FormattedSqlText.Text(), OutputCodePage);
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      if (!out) throw EFCreateError("Cannot create file \"" + file.string() + "\"");
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      if (!out) throw EWriteError("Error writing file \"" + file.string() + "\"");
    }
  } catch (const std::exception& e) {
    // The formatted text stays: the failure is an error of the run.
    const int32_t k = AllocSyntaxError();
    TSyntaxError& slot = SyntaxErrors[static_cast<size_t>(k - 1)];
    slot = TSyntaxError{};
    slot.Hint = u"output file error:" + Utf8ToWide(e.what());
    slot.ErrorType = kSyntaxErrorPrettyPrint;
    return 1;
  }
  return 0;
}

}  // namespace lz
