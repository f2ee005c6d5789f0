// The Oracle statement splitter: SQL*Plus command lines, plain statements
// ended by ";", and PL/SQL units that hold ";" everywhere and end at their
// final END, delivered at a "/" line, a lone "." line, or where the next
// unit begins.
#include <array>
#include <cassert>
#include <cstddef>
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

bool IsOracleSemicolon(const TSourceToken* T) {
  return T != nullptr && T->TokenType == ttSemicolon;
}

// A ";" or a SQL*Plus word, solid or not: what ends a plain statement's body
// once it is solid.
bool MayEndBody(const TSourceToken* T) {
  return T->TokenType == ttSemicolon || T->TokenCode == kTcSqlPlusCommand;
}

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
  return T != nullptr &&
         (T->TokenCode == oracle::TK_PACKAGE || T->TokenCode == oracle::TK_PROCEDURE ||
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

// IS or AS at Index begins a call specification (LANGUAGE ..., EXTERNAL),
// not declarations and a body.
bool IsCallSpecAhead(const TSourceTokenList& List, int32_t Index) {
  const TSourceToken* next = List.GetSolidToken(Index, 1, false);
  return next != nullptr &&
         (next->TokenCode == oracle::TK_LANGUAGE || next->TokenCode == oracle::TK_EXTERNAL);
}

// The script's tokens in order from one of them on, read by stepping
// through the pool's slots: a plain statement's body reads every token, and
// a lookup each costs more than the step. Only walks where no handler runs
// between two reads, as a handler may change the list.
class TOracleTokenWalk {
 public:
  TOracleTokenWalk(const TSourceTokenList& List, int32_t Index, TSourceToken* Token)
      : FList(&List), FAt(Token), FRunFirst(Token), FRunLast(Token), FRunIndex(Index) {
    // The walk starts in the whole run of its first token: the walks of a
    // statement's body then step without asking the list for the run again.
    // The token is the list's at Index, so its own slot finds the run.
    assert(List.GetToken(Index) == Token);
    const TSourceTokenList::TStorageRun run = List.StorageRunFrom(Token);
    if (run.Count > 0) {
      FRunLast = TSourceTokenList::SlotAfter(Token, run.Count - 1);
      FInRun = true;
    }
  }
  // From here on Give gives the token at the walk Statement, by the number
  // it keeps in each run, asked once a run.
  void GiveFromHere(TCustomSqlStatement* Statement) {
    FStatement = Statement;
    NumberRun();
  }
  void Give() const {
    if (FNumber != TSourceTokenStatement::kNoNumber) [[likely]] {
      FAt->Statement.SetNumber(FNumber);
    } else {
      FAt->Statement = FStatement;
    }
  }
  // Steps to the next solid token that may end a plain statement's body (a
  // ";" or a SQL*Plus word), giving it and every token stepped over the
  // statement; false past the list's end, where the walk stays at its last
  // token. Inside a run the number is written before the token is read, and
  // one test turns away nearly every token, blank or solid: only a token
  // that passes it is asked whether it is solid.
  bool GiveToNextEnd() {
    TSourceToken* at = FAt;
    while (true) {
      // A token held by index is a run of one: the loop steps only inside
      // a run StorageRun gave, whose number is set.
      const uint32_t number = FNumber;
      // Two tokens a step while two are left in the run: the test for the
      // run's end is made once for both.
      size_t left = static_cast<size_t>(reinterpret_cast<const unsigned char*>(FRunLast) -
                                        reinterpret_cast<const unsigned char*>(at)) /
                    sizeof(TSourceToken);
      for (; left >= 2; left -= 2) {
        TSourceToken* const next = TSourceTokenList::SlotAfter(at);
        next->Statement.SetNumber(number);
        if (MayEndBody(next) && IsSolidTokenType(next->TokenType)) [[unlikely]] {
          FAt = next;
          return true;
        }
        at = TSourceTokenList::SlotAfter(at, 2);
        at->Statement.SetNumber(number);
        if (MayEndBody(at) && IsSolidTokenType(at->TokenType)) [[unlikely]] {
          FAt = at;
          return true;
        }
      }
      if (left != 0) {
        at = TSourceTokenList::SlotAfter(at);
        at->Statement.SetNumber(number);
        if (MayEndBody(at) && IsSolidTokenType(at->TokenType)) [[unlikely]] {
          FAt = at;
          return true;
        }
      }
      FAt = at;
      if (!NextRun()) return false;
      at = FAt;
      Give();
      if (MayEndBody(at) && IsSolidTokenType(at->TokenType)) return true;
    }
  }
  // Counted from the run's start: a step only moves the pointer.
  int32_t Index() const {
    const auto bytes = reinterpret_cast<const unsigned char*>(FAt) -
                       reinterpret_cast<const unsigned char*>(FRunFirst);
    return FRunIndex +
           static_cast<int32_t>(bytes / static_cast<std::ptrdiff_t>(sizeof(TSourceToken)));
  }
  TSourceToken* Token() const { return FAt; }
  // Steps to the next token; false past the list's end, where the walk stays
  // at its last token.
  bool Next() {
    if (FAt != FRunLast) [[likely]] {
      FAt = TSourceTokenList::SlotAfter(FAt);
      return true;
    }
    return NextRun();
  }

 private:
  bool NextRun() {
    const int32_t index = Index() + 1;
    // Past the tokens made so far the list makes more (StorageRun asks it).
    const TSourceTokenList::TStorageRun run = FList->StorageRun(index);
    if (run.Count > 0) {
      FAt = FRunFirst = run.First;
      FRunLast = TSourceTokenList::SlotAfter(run.First, run.Count - 1);
      FInRun = true;
    } else if (FList->Reaches(index)) {
      // A list held by index: one token at a time.
      FAt = FRunFirst = FRunLast = FList->GetToken(index);
      FInRun = false;
    } else {
      return false;
    }
    FRunIndex = index;
    if (FStatement != nullptr) NumberRun();
    return true;
  }
  void NumberRun() {
    FNumber = FInRun ? TSourceTokenList::StatementNumber(FRunFirst, FStatement)
                     : TSourceTokenStatement::kNoNumber;
  }

  const TSourceTokenList* FList;
  TSourceToken* FAt;
  // The run FAt is in: its first and last slots, and the first one's index.
  TSourceToken* FRunFirst;
  TSourceToken* FRunLast;
  int32_t FRunIndex;
  // Whether the run is one StorageRun gave, whose tokens the list made.
  bool FInRun = false;
  TCustomSqlStatement* FStatement = nullptr;
  uint32_t FNumber = TSourceTokenStatement::kNoNumber;
};

// Where the body of a plain statement stops.
struct TPlainBody {
  int32_t Last = 0;  // the index of the last token the statement takes now
  TSourceToken* LastToken = nullptr;
  // Ended by a ";" (its TerminatorToken) or before a SQL*Plus line, not by
  // the end of the script.
  bool Ends = false;
  // The ";" that ends it, if one does.
  TSourceToken* Semicolon = nullptr;
};

// The body of a plain statement that starts at Start (at From), from the
// token after it on: up to its ";", up to the solid token before a SQL*Plus
// line, or to the end of the script, every token of it given Statement, the
// start too. A body holds most of a script's tokens: kept out of the
// splitter's loop, its reads stay in registers. Each token is given
// Statement as the walk passes it; the SQL*Plus word and the blanks before
// it are the next step's and are given none again, as they had before the
// split reached them. With Trail the blanks and comments after the ";" up
// to the next solid token are the statement's too, as the splitter's loop
// would give them one by one: only a statement that no handler is told of
// at its ";" may take them before it is delivered.
[[gnu::hot, gnu::noinline]] TPlainBody ReadPlainBody(const TSourceTokenList& List, int32_t From,
                                                     TSourceToken* Start,
                                                     TCustomSqlStatement* Statement, bool Trail) {
  TPlainBody body;
  TOracleTokenWalk walk(List, From, Start);
  walk.GiveFromHere(Statement);
  walk.Give();
  // The caller has made sure a token follows the start. The first token
  // after it joins the body whatever its kind, a ";" ending it there.
  walk.Next();
  walk.Give();
  TSourceToken* const first = walk.Token();
  if (first->TokenType == ttSemicolon) {
    Statement->TerminatorToken = body.Semicolon = first;
    body.Ends = true;
  } else {
    // One walk over the body, which stops only at a solid token that may
    // end it.
    while (walk.GiveToNextEnd()) {
      TSourceToken* t = walk.Token();
      if (t->TokenCode == kTcSqlPlusCommand) [[unlikely]] {
        // The body ends at its last solid token (or a blank first token):
        // looked for back from the SQL*Plus word, as the walk keeps no
        // solid token behind it.
        const int32_t at = walk.Index();
        const TSourceToken* before = List.GetSolidToken(at, -1, false);
        TSourceToken* kept = first;
        int32_t keptIndex = From + 1;
        if (before != nullptr && before->PosInList > From + 1) {
          kept = const_cast<TSourceToken*>(before);
          keptIndex = before->PosInList;
        }
        assert(List.GetToken(keptIndex) == kept);
        TOracleTokenWalk back(List, keptIndex, kept);
        while (back.Next()) {
          back.Token()->Statement = nullptr;
          if (back.Token() == t) break;
        }
        body.Ends = true;
        body.Last = keptIndex;
        body.LastToken = kept;
        return body;
      }
      if (t->TokenType == ttSemicolon) {
        Statement->TerminatorToken = body.Semicolon = t;
        body.Ends = true;
        break;
      }
    }
  }
  // Ended by a ";", or the rest of the script (blanks and comments) is the
  // body's.
  body.Last = walk.Index();
  body.LastToken = walk.Token();
  if (Trail && body.Semicolon != nullptr) {
    // Counted rather than asked of the walk: a position costs a division.
    int32_t taken = 0;
    TSourceToken* last = body.LastToken;
    while (walk.Next()) {
      TSourceToken* t = walk.Token();
      if (IsSolidTokenType(t->TokenType)) break;
      walk.Give();
      last = t;
      ++taken;
    }
    body.Last += taken;
    body.LastToken = last;
  }
  return body;
}

}  // namespace

int32_t TCustomZelkorSqlParser::SplitOracle() {
  TSourceTokenList& list = *SourceTokenList;
  CurrentStatement = nullptr;
  SplitState = kSplitBetweenStatements;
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
  // The CASEs open in the declaration or header being read: their END is an
  // expression's, which closes no block.
  int32_t expressionCases = 0;
  auto isPackage = [&]() { return unitKind == ukPackageSpec || unitKind == ukPackageBody; };

  // The token read at the step before, which the next step looks back at
  // unless a token is read again.
  TSourceToken* previous = nullptr;
  int32_t previousIndex = -1;
  // The list may still be making its tokens: past its end it is asked for
  // more.
  for (int32_t i = 0; list.Reaches(i); ++i) {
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
      case kSplitBetweenStatements:
        if (IsOracleGap(T) || IsOracleSemicolon(T)) {
          if (IsOracleSemicolon(T) && IsOracleSemicolon(lastSolid)) {
            T->TokenType = ttLineComment;
            T->TokenCode = kTcLineComment;
          }
          TakeToken(T);
        } else if (code == kTcSqlPlusCommand) {
          SplitState = kSplitCommandLine;
          StartStatement(new TSqlplusCmdStatement(DbVendor), T);
        } else {
          TCustomSqlStatement* n = SqlCmds.NewSqlStatement(T, DbVendor, 0, CurrentStatement);
          if (n == nullptr) {
            UnknownStatementStart(T);
            break;
          }
          const TSqlStatementType type = n->SqlStatementType;
          if (!IsPlsqlUnit(type)) {
            // StartStatement's steps, but the first token joins the body's
            // run below rather than the statement's list on its own.
            SplitState = kSplitInStatement;
            CurrentStatement = n;
            ParseCompleteStatements(T->PosInList);
            if (!list.Reaches(i + 1)) {
              TakeToken(T);
              break;
            }
            lastSolid = T;
            // The body of a plain statement, read as one run: the run joins
            // the statement's tokens in one step, and an empty list takes it
            // as a range at once. A handler told of the statement sees it
            // end at its ";": the blanks after it then join it one by one.
            const int32_t from = i;
            const TPlainBody body = ReadPlainBody(list, from, T, n, !OnGetRawSqlStatement);
            n->SourceTokens->AddRun(list, from, body.Last - from + 1);
            // The token before the one the next step reads is the body's
            // last: the next step finds the solid token before it there,
            // unless the body took the blanks after its ";", which is then
            // the solid token before the next one.
            i = body.Last;
            list.Cursor = i;
            previous = body.LastToken;
            previousIndex = i;
            if (body.Ends) {
              if (body.Semicolon != nullptr) lastSolid = body.Semicolon;
              SplitState = kSplitBetweenStatements;
              DeliverCurrent();
            }
            break;
          }
          StartStatement(n, T);
          SplitState = kSplitRoutine;
          level = 0;
          expressionCases = 0;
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

      case kSplitCommandLine:
        TakeToken(T);
        if (!T->SqlPlusLine) {
          SplitState = kSplitBetweenStatements;
          DeliverCurrent();
        }
        break;

      case kSplitRoutine: {
        // A "/" line ends the unit whatever its structure, as SQL*Plus ends
        // its block there: a unit missing an END does not take the
        // statements after it. A "." alone on its line ends it the same way.
        const bool slashLine = code == kTcSqlPlusCommand && T->TokenText == u"/";
        if (slashLine || (code == u'.' && list.IsAtLineStart() && list.IsLineEndAhead(false))) {
          T->TokenStatus = kTokenSkipped;
          SplitState = kSplitBetweenStatements;
          DeliverCurrent();
          StartStatement(new TSqlplusCmdStatement(DbVendor), T);
          if (slashLine) T->TokenType = ttSlashCommand;
          DeliverCurrent();
          break;
        }
        if (bs[level] != bsEnded) TakeToken(T);
        switch (bs[level]) {
          case bsHeader:
            if (code == oracle::TK_AS || code == oracle::TK_IS) {
              // A member of a package specification has no declarations,
              // nor has a call specification (IS LANGUAGE ..., IS
              // EXTERNAL ...), whose header its ";" ends.
              if (!(unitKind == ukPackageSpec && level > 0) && !IsCallSpecAhead(list, i)) {
                bs[level] = bsDeclarations;
              }
            } else if (code == oracle::TK_BEGIN) {
              if (level > 0) --level;
              // The body is ended by its END, as after declarations.
              if (!(level == 0 && isPackage())) ++bc[level];
              bs[level] = bsBody;
            } else if (code == oracle::TK_END) {
              if (expressionCases > 0) {
                --expressionCases;
              } else if (level == 1 && isPackage() && bc[0] == 1) {
                // The package's own END after a member declared without a body.
                level = 0;
                bs[0] = bsEnded;
              }
            } else if (code == oracle::TK_CASE) {
              ++expressionCases;
            } else if (T->TokenType == ttSemicolon) {
              expressionCases = 0;
              if (level > 0) {
                // A header ended by ";" declares a unit without its body (a
                // forward declaration, a member of a specification, a call
                // specification): the declarations around it go on.
                --level;
              } else if (unitKind == ukFunction || unitKind == ukProcedure) {
                // A call specification is the whole unit.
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
              expressionCases = 0;
              if (level == kMaxUnitLevel - 1) {
                // Too deep to follow: the rest runs to the next ";".
                SplitState = kSplitUnrecognised;
              } else {
                ++level;
                bc[level] = 0;
                bs[level] = bsHeader;
              }
            } else if (code == oracle::TK_BEGIN) {
              expressionCases = 0;
              if (!(level == 0 && isPackage())) ++bc[level];
              bs[level] = bsBody;
            } else if (code == oracle::TK_END) {
              // The END of a CASE in a declaration's value or a cursor's
              // query closes that CASE, not a block.
              if (expressionCases > 0) {
                --expressionCases;
              } else if (level == 0 && isPackage() && bc[0] == 1) {
                bs[0] = bsEnded;
                --bc[0];
              }
            } else if (code == oracle::TK_CASE) {
              ++expressionCases;
            } else if (T->TokenType == ttSemicolon) {
              expressionCases = 0;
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
          case bsEnded: {
            // CREATE [OR REPLACE] in front of the next unit belongs to that
            // unit, not to the one ended here: read it again as a start.
            if (!isOtherUnit && code == oracle::TK_CREATE && OpensPlsqlUnit(list, i)) {
              SplitState = kSplitBetweenStatements;
              DeliverCurrent();
              --i;
              continue;
            }
            const TSourceToken* next = list.GetSolidToken(i, 1, false);
            TakeToken(T);
            if (!isOtherUnit && IsUnitWord(next)) {
              SplitState = kSplitBetweenStatements;
              DeliverCurrent();
            }
            break;
          }
          default:
            break;
        }
        // A SQL*Plus word that starts a line inside a unit is PL/SQL text.
        if (T->TokenCode == kTcSqlPlusCommand) {
          int32_t packed = 0;
          const bool keyword = LookupVendorKeyword(T->TokenText, packed);
          T->TokenCode = keyword ? UnpackTokenCode(packed) : kTcIdentifier;
          // Its case and spacing follow its kind: a word that reads the
          // same wherever the line breaks fall.
          if (T->TokenType == ttSqlPlusCommand) T->TokenType = keyword ? ttKeyword : ttIdentifier;
        }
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
  if (SplitState != kSplitBetweenStatements) DeliverCurrent();
  return ErrorCount;
}

}  // namespace lz
