// The statement splitters: the steps they share, and the SQL Server splitter
// (also MS Access and the generic vendor). A splitter walks the script's
// tokens once, asks the statement factories where statements start, follows
// the block structure around them and hands every statement it completes to
// AddRawStatement.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/lzsqlparser.h"
#include "mssqltokencodes.h"
#include "parse/db2/lzlexdb2.h"
#include "parse/mssql/mssqlstatements.h"
#include "parse/mysql/lzlexmysql.h"
#include "parse/oracle/lzlexoracle.h"

namespace lz {

namespace {

bool IsBlankOrComment(const TSourceToken* T) {
  return T->TokenType == ttLineBreak || T->TokenType == ttWhiteSpace ||
         T->TokenType == ttBlockComment || T->TokenType == ttLineComment;
}

bool IsSemicolon(const TSourceToken* T) { return T != nullptr && T->TokenType == ttSemicolon; }

bool IsRoutine(TSqlStatementType Type) {
  return Type >= sstMssqlCreateProcedure && Type <= sstMssqlAlterFunction;
}

bool IsIfOrWhile(const TCustomSqlStatement* S) {
  return S != nullptr &&
         (S->SqlStatementType == sstMssqlIf || S->SqlStatementType == sstMssqlWhile);
}

// BEGIN TRAN, BEGIN DISTRIBUTED, BEGIN DIALOG and BEGIN CONVERSATION open no
// block: Next is the word after BEGIN.
bool OpensNoBlock(const TSourceToken* Next) {
  return Next != nullptr && (SameTextInvariant(Next->TokenText, u"tran") ||
                             SameTextInvariant(Next->TokenText, u"transaction") ||
                             SameTextInvariant(Next->TokenText, u"distributed") ||
                             SameTextInvariant(Next->TokenText, u"dialog") ||
                             SameTextInvariant(Next->TokenText, u"conversation"));
}

bool IsTryOrCatch(TSqlStatementType Type) {
  return Type == sstMssqlBeginTry || Type == sstMssqlBeginCatch;
}

TSourceToken* NextSolid(const TSourceToken* T) { return TLzSqlCmds::NextSolidToken(T); }

// In a block (kSplitBlock) a statement the factory makes matters only when it is
// a GO, and in a TRY ... CATCH (kSplitTryCatch) when it is a GO or a TRY or CATCH
// opening: any other is made only to be thrown away. The factory still sees
// INSERT and GRANT, which mark the tokens after them as the new statement's,
// and the words that begin the rows of the kinds that matter; the block
// around never is the UPDATE or INSERT whose mark a SET or EXEC would clear.
bool AskedInBlock(uint8_t SplitState, int32_t Code) {
  if (SplitState != kSplitBlock && SplitState != kSplitTryCatch) return true;
  return Code == mssql::TK_GO || Code == mssql::TK_INSERT || Code == mssql::TK_GRANT ||
         (SplitState == kSplitTryCatch && Code == mssql::TK_BEGIN);
}

}  // namespace

// ---- steps every splitter shares -----------------------------------------------------------

void TCustomZelkorSqlParser::TakeToken(TSourceToken* T) {
  if (CurrentStatement != nullptr) CurrentStatement->AddToken(T);
}

void TCustomZelkorSqlParser::TakeTokenUnlinked(TSourceToken* T) {
  if (CurrentStatement != nullptr) CurrentStatement->SourceTokens->Add(T);
}

void TCustomZelkorSqlParser::StartStatement(TCustomSqlStatement* S, TSourceToken* T) {
  CurrentStatement = S;
  // The statements before S can take no more tokens: a run that parses as
  // it splits may parse them now.
  ParseCompleteStatements(T->PosInList);
  TakeToken(T);
}

void TCustomZelkorSqlParser::DeliverCurrent() {
  if (CurrentStatement != nullptr) AddRawStatement(CurrentStatement);
}

void TCustomZelkorSqlParser::UnknownStatementStart(TSourceToken* T) {
  if (OnUnknownStatementToken) OnUnknownStatementToken(this, T);
  HandleParserError(kSyntaxErrorSplit, u"Error when tokenlize", T->TokenText, T->LineNo,
                    T->ColumnNo);
  T->TokenType = ttErrorToken;
  SplitState = kSplitUnrecognised;
  auto* unknown = new TUnknownSqlStatement(DbVendor);
  unknown->SqlStatementType = sstInvalid;
  // The statement carries its error too, for callers that read statement by
  // statement.
  unknown->AddSyntaxError(kSyntaxErrorSplit, u"Error when tokenlize", T->TokenText, T->LineNo,
                          T->ColumnNo < 0 ? 0 : T->ColumnNo);
  StartStatement(unknown, T);
}

void TCustomZelkorSqlParser::ContinueUnknownStatement(TSourceToken* T) {
  TakeTokenUnlinked(T);
  if (IsSemicolon(T)) {
    DeliverCurrent();
    SplitState = kSplitBetweenStatements;
  }
}

void TCustomZelkorSqlParser::DiscardCurrent() {
  TCustomSqlStatement* s = CurrentStatement;
  if (s == nullptr) return;
  const int32_t n = SqlStatements->GetCount();
  if (n > 0 && SqlStatements->GetStatement(n - 1) == s) return;  // delivered: the list owns it
  for (int32_t i = 0; i < s->SourceTokens->Count(); ++i) {
    TSourceToken* t = s->SourceTokens->GetToken(i);
    if (t->Statement == s) t->Statement = nullptr;
  }
  CurrentStatement = nullptr;
  delete s;
}

bool TCustomZelkorSqlParser::LookupVendorKeyword(WideStringView Text, int32_t& Packed) const {
  switch (DbVendor) {
    case DbVOracle:
      return TLzLexerOracle::LookupKeyword(Text, Packed);
    case DbVDB2:
      return TLzLexerdb2::LookupKeyword(Text, Packed);
    case DbVMysql:
      return TLzLexerMySQL::LookupKeyword(Text, Packed);
    default:
      return false;
  }
}

// ---- SQL Server ------------------------------------------------------------------------------

int32_t TCustomZelkorSqlParser::SplitMssql() {
  TSourceTokenList& list = *SourceTokenList;
  CurrentStatement = nullptr;
  SplitState = kSplitBetweenStatements;
  TSourceToken* lastSolid = nullptr;
  int32_t blockDepth = 0, caseDepth = 0, tryDepth = 0;
  // The body of the IF or WHILE is a TRY ... CATCH pair: its END TRY at the
  // body's own level does not end the statement, its END CATCH does.
  bool bodyIsTry = false, catchEndPending = false;
  // A token that no factory would take (no statement word, no label, no
  // ";") and that none of the states below reads (no block or branch word,
  // no GO) only joins the statement being collected.
  const std::span<const int32_t> rowStarts = SqlCmds.MssqlRowStarts(DbVendor == DbVAccess);
  // Whether a code stops such a run, one byte a code: the run reads it at
  // every token. A code past the table's end starts no row and joins.
  static constexpr int32_t kBlockWords[] = {mssql::TK_BEGIN, mssql::TK_END,        mssql::TK_CASE,
                                            mssql::TK_ELSE,  mssql::TK_TRY,        mssql::TK_CATCH,
                                            mssql::TK_GO,    mssql::TK_LABEL_TOKEN};
  size_t stopsSize = rowStarts.size();
  for (const int32_t code : kBlockWords) {
    if (static_cast<size_t>(code) >= stopsSize) stopsSize = static_cast<size_t>(code) + 1;
  }
  std::vector<uint8_t> stops(stopsSize, 0);
  for (size_t code = 0; code < rowStarts.size(); ++code) {
    stops[code] = rowStarts[code] >= 0 && code != static_cast<size_t>(kTcIdentifier);
  }
  for (const int32_t code : kBlockWords) stops[static_cast<size_t>(code)] = 1;
  const uint8_t* const stopsAt = stops.data();
  const auto passedOver = [stopsAt, stopsSize](const TSourceToken* T) {
    if (T->TokenStatus == kTokenInNewStatement || T->TokenType == ttSemicolon) return false;
    const auto code = static_cast<size_t>(static_cast<int32_t>(T->TokenCode));
    return code >= stopsSize || stopsAt[code] == 0;
  };

  // The token before T, kept rather than asked of the list again each step.
  TSourceToken* prev = nullptr;
  for (int32_t i = 0; i < list.Count(); ++i) {
    TSourceToken* T = list.GetToken(i);
    list.Cursor = i;
    if (prev != nullptr && prev->IsSolid()) lastSolid = prev;
    prev = T;

    // Tokens a factory has already given to the statement it created.
    if (T->TokenStatus == kTokenInNewStatement) {
      TakeTokenUnlinked(T);
      continue;
    }
    // Inside a statement, a block or a TRY ... CATCH, the tokens passed
    // over join it as one run instead of token by token.
    if ((SplitState == kSplitInStatement || SplitState == kSplitBlock ||
         SplitState == kSplitTryCatch) &&
        CurrentStatement != nullptr && passedOver(T)) {
      TCustomSqlStatement* statement = CurrentStatement;
      const int32_t count = list.Count();
      // The walk steps through the tokens that lie side by side in the
      // list's blocks and asks the list only where such a run ends; inside
      // one a token's place is its distance from the run's first.
      TSourceToken* runFirst = T;
      TSourceToken* runLast = T;
      int32_t runIndex = i;
      // The statement's number in the run, taken once a run.
      uint32_t number = TSourceTokenStatement::kNoNumber;
      const TSourceTokenList::TStorageRun run = list.StorageRun(i);
      if (run.Count > 0 && run.First == T) {
        runLast = TSourceTokenList::SlotAfter(T, run.Count - 1);
        number = TSourceTokenList::StatementNumber(T, statement);
      }
      int32_t last = i;
      while (true) {
        bool stopped = false;
        if (number != TSourceTokenStatement::kNoNumber) [[likely]] {
          while (true) {
            T->Statement.SetNumber(number);
            if (T->IsSolid()) lastSolid = T;
            if (T == runLast) break;
            TSourceToken* const next = TSourceTokenList::SlotAfter(T);
            if (!passedOver(next)) {
              stopped = true;
              break;
            }
            T = next;
          }
        } else {
          T->Statement = statement;
          if (T->IsSolid()) lastSolid = T;
        }
        last =
            runIndex + static_cast<int32_t>(
                           static_cast<size_t>(reinterpret_cast<const unsigned char*>(T) -
                                               reinterpret_cast<const unsigned char*>(runFirst)) /
                           sizeof(TSourceToken));
        if (stopped || last + 1 >= count) break;
        TSourceToken* next = nullptr;
        const TSourceTokenList::TStorageRun more = list.StorageRun(last + 1);
        if (more.Count > 0) {
          next = more.First;
          runLast = TSourceTokenList::SlotAfter(next, more.Count - 1);
          number = TSourceTokenList::StatementNumber(next, statement);
        } else {
          next = runLast = list.GetToken(last + 1);
          number = TSourceTokenStatement::kNoNumber;
        }
        runFirst = next;
        runIndex = last + 1;
        if (!passedOver(next)) break;
        T = next;
      }
      statement->SourceTokens->AddRun(list, i, last - i + 1);
      prev = T;
      i = last;
      list.Cursor = i;
      continue;
    }
    // A routine body of one statement runs to the next GO or routine.
    if (SplitState == kSplitRoutineBody && T->TokenCode != mssql::TK_GO &&
        T->TokenCode != mssql::TK_CREATE && T->TokenCode != mssql::TK_ALTER) {
      TakeTokenUnlinked(T);
      continue;
    }
    // No factory takes a blank, a comment or a ";" (a routine's header asks
    // at every token): the factories are not asked for them.
    const int32_t code = T->TokenCode;
    const bool blank = T->TokenType == ttSemicolon || code == kTcWhiteSpace ||
                       code == kTcLineBreak || code == kTcLineComment || code == kTcBlockComment ||
                       (SplitState == kSplitBetweenStatements && IsBlankOrComment(T));
    std::unique_ptr<TCustomSqlStatement> N(
        blank || !AskedInBlock(SplitState, code)
            ? nullptr
            : SqlCmds.NewSqlStatement(T, DbVendor, SplitState, CurrentStatement));
    const TSqlStatementType nType = N ? N->SqlStatementType : sstUnknown;

    auto switchTo = [&]() {
      DeliverCurrent();
      CurrentStatement = N.release();
      TakeToken(T);
      if (IsRoutine(nType)) {
        SplitState = kSplitRoutine;
      } else if (nType == sstMssqlGo) {
        SplitState = kSplitBetweenStatements;
      } else if (IsTryOrCatch(nType)) {
        SplitState = kSplitTryCatch;
        tryDepth = 0;
      } else {
        SplitState = kSplitInStatement;
      }
    };
    auto goEndsAll = [&]() {
      DeliverCurrent();
      CurrentStatement = N.release();
      TakeToken(T);
      DeliverCurrent();
      SplitState = kSplitBetweenStatements;
    };

    switch (SplitState) {
      case kSplitBetweenStatements:
        if (IsBlankOrComment(T) || IsSemicolon(T)) {
          if (IsSemicolon(T) && (lastSolid == nullptr || IsSemicolon(lastSolid))) {
            // A stray ";" is a comment of the statement before it.
            T->TokenType = ttLineComment;
            T->TokenCode = kTcLineComment;
          }
          TakeToken(T);
        } else if (N) {
          CurrentStatement = N.release();
          TakeToken(T);
          if (IsRoutine(nType)) {
            SplitState = kSplitRoutine;
          } else if (nType == sstMssqlGo) {
            DeliverCurrent();
          } else if (IsTryOrCatch(nType)) {
            SplitState = kSplitTryCatch;
            tryDepth = 0;
          } else {
            SplitState = kSplitInStatement;
          }
        } else if (T->TokenCode == mssql::TK_BEGIN) {
          CurrentStatement = new TMssqlBlock(DbVendor);
          CurrentStatement->SqlStatementType = sstMssqlBlock;
          TakeToken(T);
          SplitState = kSplitBlock;
        } else if (SqlStatements->GetCount() == 0 ||
                   SqlStatements->GetStatement(SqlStatements->GetCount() - 1)->SqlStatementType ==
                       sstMssqlGo) {
          // A procedure called by name opens a batch.
          auto* exec = new TMssqlExecute(DbVendor);
          exec->ExecKind = 3;
          CurrentStatement = exec;
          SplitState = kSplitInStatement;
          TakeToken(T);
        } else {
          UnknownStatementStart(T);
        }
        break;

      case kSplitInStatement:
        if (IsSemicolon(T)) {
          const TSourceToken* next = NextSolid(T);
          if (IsIfOrWhile(CurrentStatement) && next != nullptr &&
              next->TokenCode == mssql::TK_ELSE) {
            TakeToken(T);
          } else {
            SplitState = kSplitBetweenStatements;
            TakeToken(T);
            CurrentStatement->TerminatorToken = T;
            DeliverCurrent();
          }
        } else if (N) {
          if (nType == sstMssqlGo) {
            goEndsAll();
          } else if (IsIfOrWhile(CurrentStatement)) {
            if (IsTryOrCatch(nType)) {
              TakeToken(T);
              SplitState = kSplitBlock;
              blockDepth = 0;
              bodyIsTry = true;
              catchEndPending = false;
            } else if (CurrentStatement->Mark == 1) {
              // The body, or the ELSE branch, of the IF or WHILE.
              TakeToken(T);
              CurrentStatement->Mark = (nType == sstMssqlIf || nType == sstMssqlWhile) ? 1 : 0;
            } else {
              switchTo();
            }
          } else if (CurrentStatement->SqlStatementType == sstMssqlAlterQueue &&
                     nType == sstMssqlExec) {
            TakeToken(T);
          } else if (CurrentStatement->SqlStatementType == sstMssqlCreateSchema) {
            // A CREATE SCHEMA takes the statements that follow it.
            TakeToken(T);
          } else {
            switchTo();
          }
        } else {
          switch (T->TokenCode) {
            case mssql::TK_BEGIN:
              // The IF or WHILE still waiting for its body, or for its ELSE
              // branch, takes the block; one whose branch is done ended there.
              if (IsIfOrWhile(CurrentStatement) && CurrentStatement->Mark == 1) {
                SplitState = kSplitBlock;
                blockDepth = 0;
                bodyIsTry = catchEndPending = false;
                TakeToken(T);
              } else if (!OpensNoBlock(NextSolid(T))) {
                // No statement but IF and WHILE (and the routines, split
                // apart) holds a block: one begins here, the statement
                // before it ended without its ";".
                DeliverCurrent();
                CurrentStatement = new TMssqlBlock(DbVendor);
                CurrentStatement->SqlStatementType = sstMssqlBlock;
                TakeToken(T);
                SplitState = kSplitBlock;
              } else {
                TakeToken(T);
              }
              break;
            case mssql::TK_CASE:
              ++caseDepth;
              TakeToken(T);
              break;
            case mssql::TK_END:
              if (caseDepth > 0) --caseDepth;
              TakeToken(T);
              break;
            case mssql::TK_ELSE:
              TakeToken(T);
              if (IsIfOrWhile(CurrentStatement) && caseDepth == 0) CurrentStatement->Mark = 1;
              break;
            default:
              TakeToken(T);
              break;
          }
        }
        break;

      case kSplitRoutine:
        if (N) {
          if (nType == sstMssqlGo) {
            goEndsAll();
          } else {
            // A body of one statement without BEGIN.
            SplitState = kSplitRoutineBody;
            TakeToken(T);
          }
        }
        if (SplitState == kSplitRoutine) {
          TakeToken(T);
          if (T->TokenCode == mssql::TK_BEGIN) SplitState = kSplitBlock;
        }
        break;

      case kSplitBlock:
        if (N && nType == sstMssqlGo) goEndsAll();
        if (SplitState == kSplitBlock) {
          TakeToken(T);
          const TSourceToken* next = NextSolid(T);
          if (catchEndPending && T->TokenCode == mssql::TK_CATCH) {
            // END CATCH of the body: the IF or WHILE ends here, or goes on
            // with its ELSE.
            catchEndPending = bodyIsTry = false;
            if (next != nullptr && next->TokenCode == mssql::TK_ELSE) {
              SplitState = kSplitInStatement;
            } else {
              DeliverCurrent();
              SplitState = kSplitBetweenStatements;
            }
            break;
          }
          switch (T->TokenCode) {
            case mssql::TK_BEGIN: {
              const bool opensNothing = OpensNoBlock(next);
              // The CATCH half of a TRY ... CATCH body stands at the body's level.
              const bool catchOfBody = bodyIsTry && blockDepth == 0 && next != nullptr &&
                                       next->TokenCode == mssql::TK_CATCH;
              if (!opensNothing && !catchOfBody) ++blockDepth;
              break;
            }
            case mssql::TK_CASE:
              ++blockDepth;
              break;
            case mssql::TK_END:
              if (next != nullptr && next->TokenCode == mssql::TK_CONVERSATION) break;
              if (blockDepth != 0) {
                --blockDepth;
              } else if (bodyIsTry && next != nullptr && next->TokenCode == mssql::TK_TRY) {
                // The TRY half of the body ended; its CATCH half follows.
              } else if (bodyIsTry && next != nullptr && next->TokenCode == mssql::TK_CATCH) {
                catchEndPending = true;
              } else {
                bodyIsTry = false;
                const TSourceToken* afterNext = next ? NextSolid(next) : nullptr;
                const bool elseFollows =
                    next != nullptr && (next->TokenCode == mssql::TK_ELSE ||
                                        (IsSemicolon(next) && afterNext != nullptr &&
                                         afterNext->TokenCode == mssql::TK_ELSE));
                if (IsIfOrWhile(CurrentStatement) && elseFollows) {
                  SplitState = kSplitInStatement;
                } else {
                  DeliverCurrent();
                  SplitState = kSplitBetweenStatements;
                }
              }
              break;
            default:
              break;
          }
        }
        break;

      case kSplitTryCatch:
        if (N) {
          if (nType == sstMssqlGo) {
            goEndsAll();
          } else if (IsTryOrCatch(nType)) {
            ++tryDepth;
          }
        }
        if (SplitState == kSplitTryCatch) {
          TakeToken(T);
          if ((T->TokenCode == mssql::TK_TRY || T->TokenCode == mssql::TK_CATCH) &&
              lastSolid != nullptr && lastSolid->TokenCode == mssql::TK_END) {
            if (tryDepth == 0) {
              DeliverCurrent();
              SplitState = kSplitBetweenStatements;
            } else {
              --tryDepth;
            }
          }
        }
        break;

      case kSplitRoutineBody:
        if (N) {
          if (IsRoutine(nType)) {
            switchTo();
          } else if (nType == sstMssqlGo) {
            goEndsAll();
          }
        }
        if (SplitState == kSplitRoutineBody) TakeToken(T);
        break;

      case kSplitUnrecognised:
        if (N && nType == sstMssqlGo) {
          // GO ends the unknown statement and the batch.
          goEndsAll();
        } else if (N) {
          DeliverCurrent();
          CurrentStatement = N.release();
          TakeTokenUnlinked(T);
          SplitState = kSplitInStatement;
        } else {
          ContinueUnknownStatement(T);
        }
        break;

      default:
        TakeToken(T);
        break;
    }
  }
  if (SplitState != kSplitBetweenStatements) DeliverCurrent();
  return ErrorCount;
}

}  // namespace lz
