// The Oracle statement splitter: SQL*Plus command lines, plain statements
// ended by ";", and PL/SQL units that hold ";" everywhere and end at their
// final END, delivered at a "/" line, a lone "." line, or where the next
// unit begins.
#include <array>
#include <memory>

#include "engine/lzsqlparser.h"
#include "oracletokencodes.h"
#include "statementstructure/stmtlist.h"

namespace lz {

namespace {

// How deep units may nest inside a unit before the structure is no longer
// followed.
constexpr int32_t kMaxUnitLevel = 1024;

enum TUnitKind : uint8_t {
  ukFunction = 0,
  ukProcedure = 1,
  ukPackageSpec = 2,
  ukPackageBody = 3,
  ukBlock = 4,
  ukBlockWithDeclarations = 5,
  ukOther = 6,
};

// Where a unit level stands.
enum TBlockState : uint8_t { bsHeader = 0, bsDeclarations = 1, bsBody = 2, bsEnded = 3 };

bool IsOracleGap(const TSourceToken* T) {
  return T->TokenType == ttLineBreak || T->TokenType == ttWhiteSpace ||
         T->TokenType == ttBlockComment || T->TokenType == ttLineComment;
}

bool IsOracleSemicolon(const TSourceToken* T) { return T != nullptr && T->TokenType == ttSemicolon; }

bool IsPlsqlUnit(TSqlStatementType Type) {
  switch (Type) {
    case sstplsql_createfunction:
    case sstplsql_createprocedure:
    case sstplsql_createpackage:
    case sstplsql_block:
    case sstOracleCreatePackageBody:
    case sstplsql_createtrigger:
    case sstplsql_createtype:
    case sstOracleCreateTypeBody:
    case sstPlsql_TableTypeDef:
    case sstPlsql_VarrayTypeDef:
    case sstOracleExecuteImmediate:
      return true;
    default:
      return false;
  }
}


bool IsUnitWord(const TSourceToken* T) {
  return T != nullptr && (T->TokenCode == oracle::TK_PACKAGE ||
                          T->TokenCode == oracle::TK_PROCEDURE ||
                          T->TokenCode == oracle::TK_FUNCTION);
}

// CREATE at Index followed by [OR REPLACE] and a unit word.
bool OpensPlsqlUnit(const TSourceTokenList& List, int32_t Index) {
  const TSourceToken* next = List.GetSolidToken(Index, 1, false);
  if (next != nullptr && next->TokenCode == oracle::TK_OR) {
    const TSourceToken* replace = List.GetSolidToken(Index, 2, false);
    if (replace == nullptr || replace->TokenCode != oracle::TK_REPLACE) return false;
    next = List.GetSolidToken(Index, 3, false);
  }
  return IsUnitWord(next);
}

// The script's tokens by index, read by stepping through the pool's slots:
// a plain statement's body and the look ahead read every token, and a
// lookup each costs more than the step. Only read where no handler runs
// between two reads, as a handler may change the list; Forget before.
class TOracleSplitReader {
 public:
  explicit TOracleSplitReader(const TSourceTokenList& List) : FList(List) {}
  TSourceToken* At(int32_t Index) {
    const auto offset = static_cast<uint32_t>(Index - FStart);
    if (offset < static_cast<uint32_t>(FCount)) {
      return TSourceTokenList::SlotAfter(FFirst, static_cast<int32_t>(offset));
    }
    const TSourceTokenList::TStorageRun run = FList.StorageRun(Index);
    if (run.Count == 0) {
      FCount = 0;
      return FList.GetToken(Index);
    }
    FFirst = run.First;
    FStart = Index;
    FCount = run.Count;
    return FFirst;
  }
  void Forget() { FCount = 0; }

 private:
  const TSourceTokenList& FList;
  TSourceToken* FFirst = nullptr;
  int32_t FStart = 0;
  int32_t FCount = 0;
};

}  // namespace

int32_t TCustomZelkorSqlParser::SplitOracle() {
  TSourceTokenList& list = *SourceTokenList;
  CurrentStatement = nullptr;
  SplitState = 0;
  TSourceToken* lastSolid = nullptr;
  int32_t level = 0;
  // The stack lives on the heap: a split must not need 5 KB of stack per
  // level of recursion of its caller.
  auto blockState = std::make_unique<std::array<uint8_t, kMaxUnitLevel>>();
  auto beginCount = std::make_unique<std::array<int32_t, kMaxUnitLevel>>();
  auto& bs = *blockState;
  auto& bc = *beginCount;
  uint8_t unitKind = ukOther;
  bool isOtherUnit = true;
  auto isPackage = [&]() { return unitKind == ukPackageSpec || unitKind == ukPackageBody; };

  // The first solid token after the one being read, found once for the
  // blanks in front of it: a statement asks at every token whether a
  // SQL*Plus line follows. The split changes no token ahead of it.
  int32_t solidAhead = 0;
  TSourceToken* solidAheadToken = nullptr;  // nil past the end
  TOracleSplitReader reader(list);
  auto sqlPlusCmdAhead = [&](int32_t From) {
    if (solidAhead <= From) {
      const int32_t count = list.Count();
      solidAhead = From + 1;
      solidAheadToken = nullptr;
      for (; solidAhead < count; ++solidAhead) {
        TSourceToken* t = reader.At(solidAhead);
        if (IsSolidTokenType(t->TokenType)) {
          solidAheadToken = t;
          break;
        }
      }
    }
    return solidAheadToken != nullptr && solidAheadToken->TokenCode == kTcSqlPlusCommand;
  };

  // The token read at the step before, which the next step looks back at
  // unless a token is read again.
  TSourceToken* previous = nullptr;
  int32_t previousIndex = -1;
  for (int32_t i = 0; i < list.Count(); ++i) {
    TSourceToken* T = list.GetToken(i);
    list.Cursor = i;
    if (i > 0) {
      TSourceToken* before = previousIndex == i - 1 ? previous : list.GetToken(i - 1);
      if (IsSolidTokenType(before->TokenType)) lastSolid = before;
    }
    previous = T;
    previousIndex = i;
    const int32_t code = T->TokenCode;

    switch (SplitState) {
      case 0:
        if (IsOracleGap(T) || IsOracleSemicolon(T)) {
          if (IsOracleSemicolon(T) && IsOracleSemicolon(lastSolid)) {
            T->TokenType = ttLineComment;
            T->TokenCode = kTcLineComment;
          }
          TakeToken(T);
        } else if (code == kTcSqlPlusCommand) {
          SplitState = 1;
          CurrentStatement = new TSqlplusCmdStatement(DbVendor);
          TakeToken(T);
        } else {
          TCustomSqlStatement* n = SqlCmds.NewSqlStatement(T, DbVendor, 0, CurrentStatement);
          if (n == nullptr) {
            UnknownStatementStart(T);
            break;
          }
          CurrentStatement = n;
          TakeToken(T);
          const TSqlStatementType type = n->SqlStatementType;
          if (!IsPlsqlUnit(type)) {
            SplitState = 2;
            break;
          }
          SplitState = 3;
          level = 0;
          isOtherUnit = false;
          if (type == sstplsql_createfunction) {
            unitKind = ukFunction;
            bs[0] = bsHeader;
            bc[0] = 0;
          } else if (type == sstplsql_createprocedure) {
            unitKind = ukProcedure;
            bs[0] = bsHeader;
            bc[0] = 0;
          } else if (type == sstplsql_createpackage) {
            unitKind = T->FindTokenCodeNearby(oracle::TK_BODY, 5) != nullptr ? ukPackageBody
                                                                             : ukPackageSpec;
            bs[0] = bsHeader;
            // The package's own END.
            bc[0] = 1;
          } else if (type == sstplsql_block && code == oracle::TK_BEGIN) {
            unitKind = ukBlock;
            bs[0] = bsBody;
            bc[0] = 1;
          } else if (type == sstplsql_block) {
            unitKind = ukBlockWithDeclarations;
            bs[0] = bsDeclarations;
            bc[0] = 0;
          } else {
            // Triggers and types end only at a "/" or "." line.
            unitKind = ukOther;
            bs[0] = bsEnded;
            bc[0] = 0;
            isOtherUnit = true;
          }
        }
        break;

      case 1:
        TakeToken(T);
        if (!T->SqlPlusLine) {
          SplitState = 0;
          DeliverCurrent();
        }
        break;

      case 2: {
        // The body of a plain statement, read as one run up to its ";", the
        // token before a SQL*Plus line or the end of the script: the run
        // joins the statement's tokens in one step.
        TCustomSqlStatement* statement = CurrentStatement;
        const int32_t first = i;
        reader.Forget();
        const int32_t last = list.Count() - 1;
        bool ends = false;
        while (true) {
          T->Statement = statement;
          if (IsOracleSemicolon(T)) {
            statement->TerminatorToken = T;
            ends = true;
            break;
          }
          // A statement without ";" ends before a "/" or SQL*Plus line.
          if (sqlPlusCmdAhead(i)) {
            ends = true;
            break;
          }
          if (i >= last) break;
          if (IsSolidTokenType(T->TokenType)) lastSolid = T;
          // The blanks and comments before the solid token the look ahead
          // found (none: the end) join as they are.
          while (i + 1 < solidAhead && i < last) {
            T = reader.At(++i);
            T->Statement = statement;
          }
          if (i >= last) break;
          T = solidAheadToken;
          ++i;
        }
        statement->SourceTokens->AddRun(list, first, i - first + 1);
        list.Cursor = i;
        previous = T;
        previousIndex = i;
        if (ends) {
          SplitState = 0;
          DeliverCurrent();
        }
        break;
      }

      case 3: {
        if (bs[level] != bsEnded) TakeToken(T);
        switch (bs[level]) {
          case bsHeader:
            if (code == oracle::TK_AS || code == oracle::TK_IS) {
              // A member of a package specification has no declarations.
              if (!(unitKind == ukPackageSpec && level > 0)) bs[level] = bsDeclarations;
            } else if (code == oracle::TK_BEGIN) {
              if (level > 0) --level;
              bs[level] = bsBody;
            } else if (code == oracle::TK_END) {
              // The package's own END after a member declared without a body.
              if (level == 1 && isPackage() && bc[0] == 1) {
                level = 0;
                bs[0] = bsEnded;
              }
            } else if (code == oracle::TK_PROCEDURE || code == oracle::TK_FUNCTION) {
              // A forward declaration or a specification member: the next
              // header takes its level.
              if (level > 0 && bc[level] == 0 && bs[level - 1] == bsDeclarations) {
                bc[level] = 0;
                bs[level] = bsHeader;
              }
            }
            break;
          case bsDeclarations:
            if (code == oracle::TK_PROCEDURE || code == oracle::TK_FUNCTION) {
              if (level == kMaxUnitLevel - 1) {
                // Too deep to follow: the rest runs to the next ";".
                SplitState = 4;
              } else {
                ++level;
                bc[level] = 0;
                bs[level] = bsHeader;
              }
            } else if (code == oracle::TK_BEGIN) {
              if (!(level == 0 && isPackage())) ++bc[level];
              bs[level] = bsBody;
            } else if (code == oracle::TK_END) {
              if (level == 0 && isPackage() && bc[0] == 1) {
                bs[0] = bsEnded;
                --bc[0];
              }
            }
            break;
          case bsBody:
            if (code == oracle::TK_BEGIN) {
              ++bc[level];
            } else if (code == oracle::TK_IF || code == oracle::TK_CASE ||
                       code == oracle::TK_LOOP) {
              // END IF, END CASE and END LOOP open nothing.
              const TSourceToken* before = list.GetSolidToken(i, -1, false);
              if (before == nullptr || before->TokenCode != oracle::TK_END) ++bc[level];
            } else if (code == oracle::TK_END) {
              if (--bc[level] == 0) {
                if (level == 0) {
                  bs[0] = bsEnded;
                } else {
                  --level;
                  bs[level] = bsDeclarations;
                }
              }
            }
            break;
          case bsEnded:
            if (code == kTcSqlPlusCommand && T->TokenText == u"/") {
              T->TokenStatus = kTokenSkipped;
              SplitState = 0;
              DeliverCurrent();
              CurrentStatement = new TSqlplusCmdStatement(DbVendor);
              TakeToken(T);
              T->TokenType = ttSlashCommand;
              DeliverCurrent();
            } else if (T->TokenText == u"." && list.IsAtLineStart() && list.IsLineEndAhead(false)) {
              T->TokenStatus = kTokenSkipped;
              SplitState = 0;
              DeliverCurrent();
              CurrentStatement = new TSqlplusCmdStatement(DbVendor);
              TakeToken(T);
              DeliverCurrent();
            } else {
              // CREATE [OR REPLACE] in front of the next unit belongs to that
              // unit, not to the one ended here: read it again as a start.
              if (!isOtherUnit && code == oracle::TK_CREATE && OpensPlsqlUnit(list, i)) {
                SplitState = 0;
                DeliverCurrent();
                --i;
                continue;
              }
              const TSourceToken* next = list.GetSolidToken(i, 1, false);
              TakeToken(T);
              if (!isOtherUnit && IsUnitWord(next)) {
                SplitState = 0;
                DeliverCurrent();
              }
            }
            break;
          default:
            break;
        }
        // A SQL*Plus word that starts a line inside a unit is PL/SQL text;
        // the "/" that ended the unit stays what it is.
        if (T->TokenCode == kTcSqlPlusCommand && T->TokenType != ttSlashCommand) {
          int32_t packed = 0;
          const bool keyword = LookupVendorKeyword(T->TokenText, packed);
          T->TokenCode = keyword ? UnpackTokenCode(packed) : kTcIdentifier;
          // Its case and spacing follow its kind: a word that reads the
          // same wherever the line breaks fall.
          if (T->TokenType == ttSqlPlusCommand) T->TokenType = keyword ? ttKeyword : ttIdentifier;
        }
        break;
      }

      case 4:
        ContinueUnknownStatement(T);
        break;

      default:
        TakeToken(T);
        break;
    }
  }
  if (SplitState != 0) DeliverCurrent();
  return ErrorCount;
}

}  // namespace lz
