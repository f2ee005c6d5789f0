// The DB2 and MySQL statement splitters. A plain statement ends at ";"; a
// routine (procedure, function, trigger) holds ";" freely once its BEGIN has
// been seen, and ends at the script's delimiter ("@" for DB2, "$" for MySQL),
// alone or glued to the end of the last word.
#include "engine/lzsqlparser.h"
#include "sqltokencodes.h"
#include "statementstructure/stmtlist.h"

namespace lz {

namespace {

bool IsGapToken(const TSourceToken* T) {
  return T->TokenType == ttLineBreak || T->TokenType == ttWhiteSpace ||
         T->TokenType == ttBlockComment || T->TokenType == ttLineComment;
}

bool IsTerminator(const TSourceToken* T) { return T->TokenType == ttSemicolon; }

bool IsRoutine(TSqlStatementType Type, bool Db2) {
  if (Db2) {
    return Type == sstDb2Declarecursor || Type == sstDb2CreateProcedure ||
           Type == sstDb2Createfunction || Type == sstDb2CreateTrigger;
  }
  return Type == sstMySQLCreateProcedure || Type == sstMySQLCreateFunction ||
         Type == sstMySQLCreateTrigger;
}

// Gives the tokens From .. Through of List Statement, a run of them that
// lies side by side in one block by the number it keeps there.
void GiveTokens(const TSourceTokenList& List, int32_t From, int32_t Through,
                TCustomSqlStatement* Statement) {
  int32_t at = From;
  while (at <= Through) {
    const TSourceTokenList::TStorageRun run = List.StorageRun(at);
    if (run.Count <= 0) {
      List.GetToken(at)->Statement = Statement;
      ++at;
      continue;
    }
    const int32_t n = run.Count < Through - at + 1 ? run.Count : Through - at + 1;
    const uint32_t number = TSourceTokenList::StatementNumber(run.First, Statement);
    TSourceToken* t = run.First;
    for (int32_t k = 0; k < n; ++k) {
      t->Statement.SetNumber(number);
      t = TSourceTokenList::SlotAfter(t);
    }
    at += n;
  }
}

WideChar LastChar(const TSourceToken* T) {
  return T->TokenText.empty() ? u' ' : T->TokenText.back();
}

}  // namespace

int32_t TCustomZelkorSqlParser::SplitDb2() { return SplitDb2OrMysql(true); }

int32_t TCustomZelkorSqlParser::SplitMysql() { return SplitDb2OrMysql(false); }

int32_t TCustomZelkorSqlParser::SplitDb2OrMysql(bool Db2) {
  TSourceTokenList& list = *SourceTokenList;
  CurrentStatement = nullptr;
  SplitState = kSplitBetweenStatements;
  // Each split starts afresh: a terminator left by an earlier script would
  // make the same script split differently.
  RoutineTerminator = 0;
  // MySQL: the BEGIN ... END blocks open in the routine, the CASE constructs
  // open inside them, and whether the last END closed the routine's body.
  int32_t blockDepth = 0, caseDepth = 0;
  bool bodyClosed = false;
  // A routine's tokens join it as one run when it ends (runFrom: its first
  // token not joined yet, -1 for none), and are named its tokens then, by
  // the number each block's run keeps for it: nothing reads a routine
  // token's statement before its routine is delivered. Inside a routine
  // nothing changes a token passed, so the solid token before each is the
  // one the walk noted last.
  int32_t runFrom = -1;
  const TSourceToken* routineSolid = nullptr;
  const auto joinRun = [&](int32_t Through) {
    if (runFrom >= 0) {
      GiveTokens(list, runFrom, Through, CurrentStatement);
      CurrentStatement->SourceTokens->AddRun(list, runFrom, Through - runFrom + 1);
    }
    runFrom = -1;
  };
  const auto takeRoutineToken = [&](int32_t At) {
    if (runFrom < 0) runFrom = At;
  };

  for (int32_t i = 0; i < list.Count(); ++i) {
    TSourceToken* T = list.GetToken(i);
    list.Cursor = i;

    switch (SplitState) {
      case kSplitBetweenStatements: {
        if (IsGapToken(T) || IsTerminator(T)) {
          TakeToken(T);
          break;
        }
        if (Db2 && T->TokenCode == kTcSqlPlusCommand) {
          SplitState = kSplitCommandLine;
          CurrentStatement = new TSqlplusCmdStatement(DbVendor);
          TakeToken(T);
          break;
        }
        TCustomSqlStatement* n = SqlCmds.NewSqlStatement(T, DbVendor, 0, CurrentStatement);
        if (n == nullptr) {
          UnknownStatementStart(T);
          break;
        }
        CurrentStatement = n;
        TakeToken(T);
        if (IsRoutine(n->SqlStatementType, Db2)) {
          SplitState = kSplitRoutine;
          routineSolid = SkippedForSolid(T, false) ? list.GetSolidToken(i, -1, false) : T;
          // Until its BEGIN a routine ends at ";" (a DB2 DECLARE CURSOR
          // always does).
          RoutineTerminator = u';';
          blockDepth = caseDepth = 0;
          bodyClosed = false;
        } else {
          SplitState = kSplitInStatement;
        }
        break;
      }

      case kSplitCommandLine:
        TakeToken(T);
        if (!T->SqlPlusLine) {
          SplitState = kSplitBetweenStatements;
          DeliverCurrent();
        }
        break;

      case kSplitInStatement: {
        // The rest of a plain statement, to its ";", joins it as one run
        // instead of token by token.
        TCustomSqlStatement* statement = CurrentStatement;
        const int32_t count = list.Count();
        int32_t last = i;
        while (true) {
          // The tokens that lie side by side in the list's blocks are
          // stepped through, the statement's number taken once for them.
          const TSourceTokenList::TStorageRun run = list.StorageRun(last);
          if (run.Count > 0 && run.First == T) {
            const uint32_t number = TSourceTokenList::StatementNumber(T, statement);
            const TSourceToken* const runLast = TSourceTokenList::SlotAfter(T, run.Count - 1);
            T->Statement.SetNumber(number);
            while (!IsTerminator(T) && T != runLast) {
              T = TSourceTokenList::SlotAfter(T);
              T->Statement.SetNumber(number);
              ++last;
            }
          } else {
            T->Statement = statement;
          }
          if (IsTerminator(T) || last + 1 >= count) break;
          T = list.GetToken(++last);
        }
        statement->SourceTokens->AddRun(list, i, last - i + 1);
        i = last;
        list.Cursor = i;
        if (IsTerminator(T)) {
          SplitState = kSplitBetweenStatements;
          statement->TerminatorToken = T;
          DeliverCurrent();
        }
        break;
      }

      case kSplitRoutine: {
        if (RoutineTerminator != DelimiterChar && T->TokenCode == sql::TK_BEGIN) {
          RoutineTerminator = DelimiterChar;
        }
        if (!Db2 && T->IsSolid()) {
          const TSourceToken* before = routineSolid;
          const bool afterEnd = before != nullptr && before->TokenCode == sql::TK_END;
          if (T->TokenCode == sql::TK_BEGIN) {
            ++blockDepth;
          } else if (T->TokenCode == sql::TK_CASE && !afterEnd) {
            ++caseDepth;
          } else if (T->TokenCode == sql::TK_END) {
            const TSourceToken* next = list.GetSolidToken(i, 1, false);
            const int32_t closes = next ? next->TokenCode : 0;
            if (closes == sql::TK_IF || closes == sql::TK_LOOP || closes == sql::TK_WHILE ||
                closes == sql::TK_REPEAT) {
              // END IF, END LOOP, END WHILE, END REPEAT.
            } else if (closes == sql::TK_CASE || caseDepth > 0) {
              if (caseDepth > 0) --caseDepth;
            } else if (blockDepth > 0) {
              bodyClosed = --blockDepth == 0;
            }
          }
        }
        // A MySQL routine ends at its delimiter whether or not it has a
        // BEGIN: a function whose body is one query ends there too.
        if (!Db2 && RoutineTerminator == u';' && T->IsSolid() && LastChar(T) == DelimiterChar) {
          RoutineTerminator = DelimiterChar;
        }
        if (RoutineTerminator == u';') {
          takeRoutineToken(i);
          if (IsTerminator(T)) {
            SplitState = kSplitBetweenStatements;
            if (Db2) {
              CurrentStatement->DelimiterToken = T;
            } else {
              CurrentStatement->TerminatorToken = T;
            }
            joinRun(i);
            DeliverCurrent();
          }
        } else if (RoutineTerminator != 0 && LastChar(T) == RoutineTerminator) {
          if (T->TokenText.size() <= 1) {
            if (Db2) {
              CurrentStatement->DelimiterToken = T;
            } else {
              // The parser passes over MySQL's delimiter.
              T->TokenStatus = kTokenSkipped;
              T->TokenType = ttLineComment;
            }
          } else {
            // The delimiter glued to a word: the word keeps its keyword code.
            int32_t packed = 0;
            const WideStringView word(T->TokenText.data(), T->TokenText.size() - 1);
            if (LookupVendorKeyword(word, packed)) {
              T->TokenCode = UnpackTokenCode(packed);
              T->TokenType = ttKeyword;
            }
          }
          takeRoutineToken(i);
          joinRun(i);
          SplitState = kSplitBetweenStatements;
          DeliverCurrent();
        } else if (!Db2 && IsTerminator(T) && bodyClosed && routineSolid != nullptr &&
                   routineSolid->TokenCode == sql::TK_END) {
          // The END that closes the routine's body, with ";" after it.
          SplitState = kSplitBetweenStatements;
          CurrentStatement->TerminatorToken = T;
          takeRoutineToken(i);
          joinRun(i);
          DeliverCurrent();
        } else {
          takeRoutineToken(i);
        }
        if (!SkippedForSolid(T, false)) routineSolid = T;
        break;
      }

      case kSplitUnrecognised:
        ContinueUnknownStatement(T);
        break;

      default:
        TakeToken(T);
        break;
    }
  }
  joinRun(list.Count() - 1);
  if (SplitState != kSplitBetweenStatements) DeliverCurrent();
  return ErrorCount;
}

}  // namespace lz
