#include "parse/lzlalrparser.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/lztext.h"
#include "parse/lalrindexbuild.h"
#include "platform/worklease.h"

namespace lz {

namespace {

static_assert(sizeof(TLzYYSType) == std::size(kParseValueSlots) * sizeof(void*));
static_assert(offsetof(TLzYYSType, name) == 0 * sizeof(void*) &&
                  offsetof(TLzYYSType, option) == 1 * sizeof(void*) &&
                  offsetof(TLzYYSType, node) == 2 * sizeof(void*) &&
                  offsetof(TLzYYSType, type) == 3 * sizeof(void*) &&
                  offsetof(TLzYYSType, list) == 4 * sizeof(void*) &&
                  offsetof(TLzYYSType, token) == 5 * sizeof(void*),
              "kParseValueSlots names the value record's slots in its order");

// The index the loop reads: the one generated with the tables when it was
// made for this way of taking the gotos, else one made once per process per
// table set and way, shared by every parser over them and found by their
// addresses.
const TLalrTablesIndex& TablesIndex(const TParseTables& t, bool SkipPassUpStates, bool PassTopUp) {
  const TPrebuiltLalrIndex& built = t.Prebuilt;
  if (built.Index != nullptr && built.SkipPassUpStates == SkipPassUpStates &&
      built.PassTopUp == PassTopUp) {
    return *built.Index;
  }
  struct TMade {
    TLalrIndexStore Store;
    TLalrTablesIndex View;
  };
  using TKey = std::tuple<const void*, bool, bool>;
  static std::mutex lock;
  static std::map<TKey, std::unique_ptr<TMade>> made;
  const std::lock_guard<std::mutex> guard(lock);
  std::unique_ptr<TMade>& slot = made[{t.Actions.data(), SkipPassUpStates, PassTopUp}];
  if (!slot) {
    auto d = std::make_unique<TMade>();
    BuildLalrIndex(t, SkipPassUpStates, PassTopUp, d->Store);
    d->View = d->Store.View();
    slot = std::move(d);
  }
  return slot->View;
}

// The first name of each token code of a dialect's name table, by the code
// (an error report asks for every symbol of its state): made once per name
// table at its first error report.
const std::vector<int16_t>& FirstNames(std::span<const TRWord> Names) {
  static std::mutex lock;
  static std::map<const void*, std::vector<int16_t>> made;
  const std::lock_guard<std::mutex> guard(lock);
  auto [at, added] = made.try_emplace(Names.data());
  if (added) {
    int32_t highest = 0;
    for (const TRWord& w : Names) highest = std::max<int32_t>(highest, w.Code);
    at->second.assign(static_cast<size_t>(highest) + 1, -1);
    for (size_t i = Names.size(); i-- > 0;) {
      at->second[static_cast<size_t>(Names[i].Code)] = static_cast<int16_t>(i);
    }
  }
  return at->second;
}

// The parse stacks, lent from parse to parse on a thread (TWorkLease): every
// statement of a script parses once with a parser of its own, and a parse
// that starts inside another (an action that parses) gets stacks of its own.
// The loop writes over what an earlier parse left.
struct TParseStacks {
  std::vector<int32_t> States = std::vector<int32_t>(64);
  std::vector<TLzYYSType> Values = std::vector<TLzYYSType>(64);
  // Stacks grown by a deep parse are not kept.
  bool Recycle() const { return States.size() <= 256; }
};
using TStacksLease = TWorkLease<TParseStacks>;

// Doubles the stacks; the loop's push limit for them. Out of the loop: a
// deep nesting is rare and the loop's variables keep their registers.
[[gnu::cold, gnu::noinline]] int32_t GrowStacks(TParseStacks& Stacks, int32_t MaxDepth) {
  Stacks.States.resize(Stacks.States.size() * 2);
  Stacks.Values.resize(Stacks.Values.size() * 2);
  return std::min(static_cast<int32_t>(Stacks.States.size()), MaxDepth + 1);
}

}  // namespace

TLzLalrParser::TLzLalrParser(const TParseTables& Tables, std::span<const TRWord> TokenNames,
                             const TLalrLoopRules& Rules, TLzComponent* AOwner)
    : TLzCustomParser(AOwner), FTables(Tables), FTokenNames(TokenNames), FRules(Rules) {
  // A loop that clears $$ before each reduction takes every reduction's
  // step: it may pass over no state.
  FIndex =
      &TablesIndex(Tables, !Rules.ClearNodeAndTokenBeforeAction, Rules.RulesWithoutActionPassTopUp);
  // The plain loop meets its stop code at the syntax error it makes: one
  // the grammar takes (none does) leaves it to the other loop.
  const auto stop = static_cast<size_t>(Rules.StopCode);
  FPlain = Rules.Plain() && (Rules.StopCode < 0 || stop >= FIndex->TerminalColumn.size() ||
                             FIndex->TerminalColumn[stop] == FIndex->TerminalColumns);
  if (!Tables.RuleActions.empty()) {
    assert(Tables.RuleActions.size() == static_cast<size_t>(Tables.RuleCount) + 1);
    FRuleActions = Tables.RuleActions.data() + Tables.RuleCount;
  } else {
    FOwnRuleActions.assign(
        static_cast<size_t>(Tables.RuleCount) + 1,
        [](TLzLalrParser& Parser, int32_t Action) { Parser.RuleAction(-Action); });
    FRuleActions = FOwnRuleActions.data() + Tables.RuleCount;
  }
}

template <bool kCodeZeroIsEnd>
inline int32_t TLzLalrParser::NextCode(bool SkipTrivia, bool BindVariablesAsNames) {
  // The run's step first: a cursor is only ever taken on a list, and one
  // taken on another list than the one in hand (or on none) fails there.
  TSourceToken* token = FetchNextTokenInRun(SkipTrivia);
  if (token == nullptr) {
    if (SourceTokenList == nullptr) return 0;
    token = FetchNextToken(SkipTrivia);
    if (token == nullptr) return 0;
  }
  if (kCodeZeroIsEnd && token->TokenCode == 0) return 0;
  if (BindVariablesAsNames && token->TokenCode == kTcBindVar) token->TokenCode = kTcIdentifier;
  yylval.token = token;
  return token->TokenCode;
}

inline TSourceToken* TLzLalrParser::NextLoopTokenInRun(bool SkipSqlPlus) {
  // FetchNextTokenInRun's test of the run, once for the whole read rather
  // than once for each token the loop passes over by its code.
  // Its list is the parser's, from the parse's start (which forgets the
  // cursor) to its end: no more than that the index is where it was.
  assert(FCursor.Index != TokenIndex || FCursor.List == SourceTokenList);
  if (FCursor.Index != TokenIndex) return nullptr;
  // The codes from a block comment on that no token the grammar takes
  // has, by their distance from it: the comments, blanks and line breaks,
  // and the SQL*Plus word where the loop passes over those.
  constexpr uint32_t kCommentCodes = 0b11;
  const uint32_t passedCodes =
      0b1111 | (SkipSqlPlus ? 1u << (kTcSqlPlusCommand - kTcBlockComment) : 0);
  TSourceToken* at = FCursor.At;
  TSourceToken* const end = FCursor.End;
  int32_t i = TokenIndex;
  while (at != end) {
    TSourceToken* const t = at;
    at = TSourceTokenList::SlotAfter(at);
    ++i;
    if (IsBlankTokenType(t->TokenType)) continue;
    const auto fromComment = static_cast<uint32_t>(t->TokenCode - kTcBlockComment);
    // One test for the codes of both readers, a rare branch to tell them.
    if (fromComment < 32 && ((passedCodes >> fromComment) & 1) != 0) [[unlikely]] {
      // A comment is passed over by the list's reader, whatever its token;
      // a blank's code only by the loop, after the variable's test.
      if (((kCommentCodes >> fromComment) & 1) != 0 || t->TokenStatus == kTokenDeleted ||
          t->TokenStatus == kTokenSkipped) {
        continue;
      }
      if (t->TokenType == ttBindVar || t->TokenType == ttSqlVar) return nullptr;
      continue;
    }
    if (t->TokenStatus == kTokenDeleted || t->TokenStatus == kTokenSkipped) continue;
    if (t->TokenType == ttBindVar || t->TokenType == ttSqlVar) return nullptr;
    FCursor.At = at;
    FCursor.Index = i;
    TokenIndex = i;
    return t;
  }
  return nullptr;
}

int32_t TLzLalrParser::ReadLookaheadSlowly(TSourceToken* InRun, bool SkipSqlPlus,
                                           bool BindVariablesAsNames) {
  int32_t code = 0;
  if (InRun != nullptr) {
    code = InRun->TokenCode;
    if (BindVariablesAsNames && code == kTcBindVar) code = InRun->TokenCode = kTcIdentifier;
    yylval.token = InRun;
  } else {
    do {
      // A token of code 0 is let through: the end's own test below takes it.
      code = NextCode<false>(true, BindVariablesAsNames);
    } while (code == kTcBlockComment || code == kTcLineComment || code == kTcWhiteSpace ||
             code == kTcLineBreak || (code == kTcSqlPlusCommand && SkipSqlPlus));
  }
  if (code <= 0) {
    code = 0;
    yylval.token = EndToken();
  }
  return code;
}

int32_t TLzLalrParser::yylex(bool SkipTrivia) {
  return NextCode<true>(SkipTrivia, FRules.BindVariablesAsNames);
}

bool TLzLalrParser::FindAction(int32_t State, int32_t Symbol, int32_t& Action) const {
  if (State < 0 || State >= FTables.StateCount || Symbol < 0 ||
      Symbol >= static_cast<int32_t>(FIndex->TerminalColumn.size())) {
    return false;
  }
  const auto base = static_cast<size_t>(FIndex->ActionBase[static_cast<size_t>(State)]);
  const TLalrTablesIndex::TEntry& e =
      FIndex->Actions[base +
                      static_cast<size_t>(FIndex->TerminalColumn[static_cast<size_t>(Symbol)])];
  if (e.Check != TLalrTablesIndex::CheckOf(base)) return false;
  Action = e.Value;
  if (Action > 0) {
    // A shift's entry may lead past the state the records shift to
    // (ShiftTarget): they say which it is.
    for (int32_t i = FTables.ActionLow[State]; i <= FTables.ActionHigh[State]; ++i) {
      if (FTables.Actions[static_cast<size_t>(i)].Symbol == Symbol) {
        Action = FTables.Actions[static_cast<size_t>(i)].Action;
        break;
      }
    }
  }
  return true;
}

bool TLzLalrParser::FindGoto(int32_t State, int32_t Nonterminal, int32_t& NextState) const {
  // The index answers its default for a state that has no goto: the records
  // say whether there is one.
  if (State < 0 || State >= FTables.StateCount || Nonterminal >= 0) return false;
  for (int32_t i = FTables.GotoLow[State]; i <= FTables.GotoHigh[State]; ++i) {
    const TParseGoto& g = FTables.Gotos[static_cast<size_t>(i)];
    if (g.Nonterminal != Nonterminal) continue;
    if (g.NextState < 0) return false;
    NextState = g.NextState;
    return true;
  }
  return false;
}

bool TLzLalrParser::GetTokenName(int32_t Code, WideString& Name) const {
  if (FFirstNames == nullptr) FFirstNames = &FirstNames(FTokenNames);
  if (Code < 0 || Code >= static_cast<int32_t>(FFirstNames->size())) return false;
  const int16_t i = (*FFirstNames)[static_cast<size_t>(Code)];
  if (i < 0) return false;
  Name = FTokenNames[static_cast<size_t>(i)].Word;
  return true;
}

bool TLzLalrParser::FirstTokenName(std::span<const TRWord> Names, int32_t Code, WideString& Name) {
  for (const TRWord& w : Names) {
    if (w.Code == Code) {
      Name = w.Word;
      return true;
    }
  }
  return false;
}

bool TLzLalrParser::GetSecondaryTokenName(int32_t /*Code*/, WideString& /*Name*/) { return false; }

WideString TLzLalrParser::ExpectedTokensText(int32_t State, int32_t /*Lookahead*/) {
  // Most statements of a script in another dialect end in a syntax error:
  // the names go straight into the text, upper case, each with a blank.
  WideString text;
  text.reserve(256);
  int32_t count = 0;
  bool more = false;
  const auto append = [&](WideStringView name) {
    const size_t at = text.size();
    text += name;
    for (size_t k = at; k < text.size(); ++k) text[k] = WideCharUpper(text[k]);
    text += u' ';
    ++count;
  };
  int32_t action = 0;
  if (FindAction(State, ';', action) && action < 0) append(u";");
  if (State >= 0 && State < FTables.StateCount) {
    WideString name;
    for (int32_t i = FTables.ActionLow[State]; i <= FTables.ActionHigh[State]; ++i) {
      if (!GetTokenName(FTables.Actions[i].Symbol, name)) continue;
      if (count >= kMaxExpectedNames) {
        more = true;
        break;
      }
      append(name);
    }
    for (int32_t i = FTables.ActionLow[State];
         i <= FTables.ActionHigh[State] && count < kMaxExpectedNames; ++i) {
      WideString secondary;
      if (GetSecondaryTokenName(FTables.Actions[i].Symbol, secondary)) append(secondary);
    }
  }
  if (count == 0) return u"Unknown";
  if (more && FRules.MarkLeftOutNames) text += u"...";
  return text;
}

void TLzLalrParser::ReportSyntaxError(int32_t State, int32_t Lookahead,
                                      const WideString* Expected) {
  if (!OnError) return;
  const WideStringView text = Lookahead == 0            ? WideStringView(u"end of input")
                              : CurrentToken != nullptr ? CurrentToken->GetTokenText()
                                                        : WideStringView();
  const int32_t line = CurrentToken != nullptr ? CurrentToken->LineNo : -1;
  const int32_t column = CurrentToken != nullptr ? CurrentToken->ColumnNo : -1;
  OnError(kSyntaxErrorExpected,
          Expected != nullptr ? *Expected : ExpectedTokensText(State, Lookahead), text, line,
          column);
}

int32_t TLzLalrParser::Fail(WideStringView Message) {
  yyerror(Message);
  if (OnError) {
    const WideStringView text =
        CurrentToken != nullptr ? CurrentToken->GetTokenText() : WideStringView();
    const int32_t line = CurrentToken != nullptr ? CurrentToken->LineNo : -1;
    const int32_t column = CurrentToken != nullptr ? CurrentToken->ColumnNo : -1;
    OnError(kSyntaxErrorAbort, Message, text, line, column);
  }
  return 1;
}

bool TLzLalrParser::ActionEndsParse(uint8_t Flag, int32_t& Result) {
  switch (Flag) {
    case 1:
      Result = 0;
      return true;
    case 2:
    case 3:
      Result = 1;
      return true;
    default:
      return false;
  }
}

bool TLzLalrParser::FlaggedActionEndsParse(int32_t& Result) {
  if (ActionEndsParse(ActionFlag, Result)) return true;
  ActionFlag = 0;
  return false;
}

bool TLzLalrParser::RecoverAtErrorToken(TRecoveryPoint& At) {
  for (; At.Top > 0; --At.Top) {
    int32_t action = 0;
    if (FindAction(At.States[At.Top], kTcError, action) && action > 0) {
      At.State = action;
      Lookahead = -1;  // the token in error is dropped
      return true;
    }
  }
  return false;
}

TSourceToken* TLzLalrParser::EndToken() {
  TSourceTokenList* list = SourceTokenList;
  const int32_t count = list->Count();
  if (!list->OwnsTokens()) {
    // A statement's tokens are a range of the script's, which costs nothing
    // per token as long as nothing is added to it: the end stands one past
    // the list instead of joining it. The end is never shifted, so no node
    // keeps it beyond the parse.
    if (!FEndToken) FEndToken = std::make_unique<TSourceToken>(nullptr);
    TSourceToken* end = FEndToken.get();
    InitToken(end, u"", ttUnknown, 0, 0, -1, -1);
    end->OwnerList = list;
    end->TokenCode = 0;
    end->PosInList = count;
    TokenIndex = count + 1;
    return end;
  }
  if (FRules.OneEndTokenPerList && count > 0) {
    TSourceToken* last = list->GetToken(count - 1);
    if (last->TokenCode == 0) return last;  // appended by an earlier parse
  }
  // A list that owns its tokens makes and frees this one too; else the
  // statement (or the parser) does.
  TSourceToken* end = list->OwnsTokens() ? list->NewToken() : new TSourceToken(PartOwner());
  InitToken(end, u"", ttUnknown, 0, 0, -1, -1);
  end->OwnerList = list;
  end->TokenCode = 0;
  end->PosInList = list->Add(end);
  TokenIndex = list->Count();
  return end;
}

bool TLalrLoopRules::Plain() const {
  return SkipSqlPlusCommands && (StopCode < 0 || StopCodeEffect == TStopCodeEffect::Abort) &&
         !BindVariablesAsNames && !RecoverWithErrorToken && !RecordLastShifted &&
         !ClearNodeAndTokenBeforeAction && !CloseStatementsBeforeLookahead && !RecoverAsYacc &&
         !ActionsMayEndParse;
}

int32_t TLzLalrParser::yyparse() {
  if (TLzCustomParser::yyparse() < 0) return FRules.NothingToParseResult;
  ErrorMessage.clear();
  ErrorFlag = 0;
  StmtStartIndex = 0;
  FirstSkippedToken = nullptr;
  // A word of an earlier parse is not one this parse typed.
  LastShiftTypedKeyword = nullptr;
  return FPlain ? Loop<true>() : Loop<false>();
}

// The actions as the loop reads them, their arrays taken once. Outside the
// file's own namespace: the loop's read, a lambda of the loop (which every
// parser's file may instantiate), holds it.
struct TLalrActionView {
  explicit TLalrActionView(const TLalrTablesIndex& Index)
      : Columns(Index.TerminalColumn.data()),
        Codes(Index.TerminalColumn.size()),
        Entries(Index.Actions.data()),
        NoColumn(static_cast<size_t>(Index.TerminalColumns)) {}
  const int16_t* Columns;
  size_t Codes;
  const TLalrTablesIndex::TEntry* Entries;
  // The column no row fills, of the codes no action takes.
  size_t NoColumn;
  // The entries of Symbol's column, by the offset of a state's actions; a
  // code beyond the map has none.
  const TLalrTablesIndex::TEntry* ColumnOf(int32_t Symbol) const {
    return Entries + (static_cast<size_t>(Symbol) < Codes
                          ? static_cast<size_t>(Columns[static_cast<size_t>(Symbol)])
                          : NoColumn);
  }
  // The codes the map holds but the end's: a code C is one when C - 1,
  // unsigned, is below it.
  uint32_t CodesAboveEnd = static_cast<uint32_t>(Codes - 1);
  // ColumnOf for a code the map holds.
  const TLalrTablesIndex::TEntry* ColumnIn(int32_t Symbol) const {
    return Entries + Columns[static_cast<size_t>(Symbol)];
  }
};

namespace {

// FindAction in the loop, by the state's lead (the offset of its actions),
// which is always one of the tables', and the lookahead's column, taken
// once per token read: a token is looked up in two states on average.
inline bool ActionIn(const TLalrTablesIndex::TEntry* Column, int32_t Lead,
                     TLalrTablesIndex::TEntry& Entry) {
  const TLalrTablesIndex::TEntry e = Column[static_cast<size_t>(Lead)];
  if (e.Check != TLalrTablesIndex::CheckOf(static_cast<size_t>(Lead))) return false;
  Entry = e;
  return true;
}

// A value copied a word at a time. The loop copies values that were just
// written a slot at a time ($$'s by an action): a wider read of a freshly
// written slot and its neighbour cannot be served from the pending writes
// and waits for them to reach the cache, on the loop's path at every push.
// The empty asm keeps the compiler from joining the word copies into wide
// ones again.
inline void CopyValue(TLzYYSType& To, const TLzYYSType& From) {
  static_assert(sizeof(TLzYYSType) == 6 * sizeof(void*), "a slot left out");
  TLz_Attr* name = From.name;
  TLz_Node* option = From.option;
  TLz_Node* node = From.node;
  TLz_Node* type = From.type;
  TLz_List* list = From.list;
  TSourceToken* token = From.token;
  asm("" : "+r"(name), "+r"(option), "+r"(node), "+r"(type), "+r"(list), "+r"(token));
  To.name = name;
  To.option = option;
  To.node = node;
  To.type = type;
  To.list = list;
  To.token = token;
}

// A shifted token's value, into two places. The read writes yylval's token
// slot alone, and the loop clears the others at its start: they are written
// nil rather than read back at every shift.
inline void PushTokenValue(TLzYYSType& To, TLzYYSType& AlsoTo, TSourceToken* Token) {
  To = TLzYYSType{};
  To.token = Token;
  AlsoTo = TLzYYSType{};
  AlsoTo.token = Token;
}

// The step a rule's action would take on $$, taken by the loop; Top is the
// value of the rule's last symbol.
inline void TakeValueStep(uint8_t Step, TLzYYSType& Value, const TLzYYSType& Top) {
  if ((Step & TLalrTablesIndex::kCopyTop) != 0) {
    CopyValue(Value, Top);
    return;
  }
  if ((Step & (TLalrTablesIndex::kCopySlot | TLalrTablesIndex::kClearSlot)) == 0) return;
  if ((Step & TLalrTablesIndex::kSlotMask) == TLalrTablesIndex::kSlotMask) {
    Value = TLzYYSType{};
    return;
  }
  const size_t at = (Step & TLalrTablesIndex::kSlotMask) * sizeof(void*);
  auto* slot = reinterpret_cast<unsigned char*>(&Value) + at;
  if ((Step & TLalrTablesIndex::kCopySlot) != 0) {
    std::memcpy(slot, reinterpret_cast<const unsigned char*>(&Top) + at, sizeof(void*));
  } else {
    std::memset(slot, 0, sizeof(void*));
  }
}

}  // namespace

// What the loop keeps for a syntax error: the point the last shift or
// reduction is undone to, the hook's count and the token it changed, the
// state of error recovery.
struct TLzLalrParser::TErrorTrail {
  // The marks a shift writes, side by side: one store for all.
  TLastAction LastAction = TLastAction::None;
  // The hook is offered once until a shift: 1 once it was.
  uint8_t HookCount = 0;
  // With error recovery a run of syntax errors is reported once: until the
  // next shift of a token, no further report.
  bool ReportErrors = true;
  // Error productions that go on at the end of the input without ending the
  // parse would recover there for ever: the second time, the parse fails.
  bool RecoveredAtEnd = false;
  // Before the first shift an undo returns to the start.
  int32_t SavedState = 0;
  int32_t SavedTop = 1;
  TLzYYSType SavedValue;
  // Where SavedValue still stands on the value stack instead, -1 when it
  // is in SavedValue: a shift from a state whose push left $$ as the value
  // on top finds it there, and it stays until a push over that entry, which
  // copies it first. Most shifts are followed by no push there.
  int32_t SavedAt = -1;
  // The token the hook changed for a retry, as it was: when the retry fails
  // on it again before anything is shifted, it gets back what it was, so
  // that a keyword the grammar could not take either way stays a keyword.
  // Written whenever the hook is offered and held only while HookCount says
  // it was, so that a shift need not clear it.
  TSourceToken* HookToken = nullptr;
  TSourceToken* RetriedToken() const { return HookCount != 0 ? HookToken : nullptr; }
  int32_t RetriedCode = 0;
  int32_t RetriedSaved = 0;
  TTokenType RetriedType = ttUnknown;
  // The first of the last run of keywords the hook gave the grammar as
  // names, one right after the other: where the parse would have failed
  // without them, the state it failed in and the word as it was. A parse
  // that fails on the token right after the run was not helped by them,
  // only carried one word further: the error stands at the first keyword.
  struct TKeywordRetry {
    TSourceToken* Token = nullptr;
    int32_t State = 0;
    int32_t Code = 0;
    int32_t Saved = 0;
    TTokenType Type = ttUnknown;
  } FirstRetry;
  // The index of the run's last keyword in the token list.
  int32_t RetryRunEnd = -1;
};

struct TLzLalrParser::TErrorStep {
  enum TNext : uint8_t {
    GoOn,    // in State with Top, reading the lookahead when it was dropped
    Push,    // State and $$ pushed at Top + 1
    Take,    // Action taken on the lookahead
    Finish,  // the parse ends with Action
  };
  int32_t State;
  int32_t Top;
  int32_t Action;
  TNext Next;
};

bool TLzLalrParser::OnlyTriviaBetween(int32_t From, int32_t To) const {
  if (From < 0 || To > SourceTokenList->Count()) return false;
  for (int32_t i = From + 1; i < To; ++i) {
    const int32_t code = SourceTokenList->GetToken(i)->TokenCode;
    if (code != kTcBlockComment && code != kTcLineComment && code != kTcWhiteSpace &&
        code != kTcLineBreak && !(code == kTcSqlPlusCommand && FRules.SkipSqlPlusCommands)) {
      return false;
    }
  }
  return true;
}

void TLzLalrParser::NoteKeywordRetry(int32_t State, TErrorTrail& Trail) {
  TSourceToken* token = Trail.RetriedToken();
  // The hook read the lookahead again as another word: a keyword retry.
  if (token->TokenCode == Trail.RetriedCode) return;
  const int32_t at = TokenIndex - 1;
  if (at < 0 || at >= SourceTokenList->Count() || SourceTokenList->GetToken(at) != token) return;
  if (Trail.FirstRetry.Token == nullptr || !OnlyTriviaBetween(Trail.RetryRunEnd, at)) {
    Trail.FirstRetry = {token, State, Trail.RetriedCode, Trail.RetriedSaved, Trail.RetriedType};
  }
  Trail.RetryRunEnd = at;
}

bool TLzLalrParser::ReportAtFirstRetry(TErrorTrail& Trail) {
  TErrorTrail::TKeywordRetry& first = Trail.FirstRetry;
  if (first.Token == nullptr) return false;
  // The token in error is the lookahead just read, or the end of the input,
  // which stands one past the list's last token.
  const int32_t at = TokenIndex - 1;
  const bool inList =
      at >= 0 && at < SourceTokenList->Count() && SourceTokenList->GetToken(at) == yylval.token;
  const bool atEnd = Lookahead == 0 && at >= SourceTokenList->Count() - 1;
  if (!(inList || atEnd)) return false;
  // Right after the run; or its last keyword, which failed as a name too,
  // when a keyword before it was read as a name as well.
  const bool next = at > Trail.RetryRunEnd &&
                    OnlyTriviaBetween(Trail.RetryRunEnd, std::min(at, SourceTokenList->Count()));
  const bool lastOfRun = at == Trail.RetryRunEnd && first.Token != yylval.token;
  if (!next && !lastOfRun) return false;
  // The keyword was no name after all: it is the keyword it was.
  TSourceToken* token = first.Token;
  token->TokenCode = first.Code;
  token->SetSavedTokenCode(first.Saved);
  token->TokenType = first.Type;
  CurrentToken = token;
  first.Token = nullptr;
  ReportSyntaxError(first.State, first.Code);
  return true;
}

TLzLalrParser::TErrorStep TLzLalrParser::SyntaxError(int32_t State, int32_t Top, int32_t* States,
                                                     TLzYYSType* Values, TErrorTrail& Trail) {
  // The undo and the recovery below read and rewrite the stacks: the saved
  // value is taken off them first.
  if (Trail.SavedAt >= 0) {
    Trail.SavedValue = Values[Trail.SavedAt];
    Trail.SavedAt = -1;
  }
  uint8_t retry = 0;
  int32_t stepBack = 0;
  uint8_t backToPrevState = 0;
  // The expected tokens depend on the state alone: the report below reuses
  // what the hook was given.
  WideString expected;
  bool haveExpected = false;
  const bool hookAllowed = FRules.OfferTokenErrorHook &&
                           !(Lookahead == FRules.StopCode &&
                             FRules.StopCodeEffect == TStopCodeEffect::SyntaxErrorWithoutHook);
  if (hookAllowed && OnParserTokenError && Trail.HookCount < 1) {
    PushedBackToken = nullptr;
    Trail.HookCount = 1;
    expected = ExpectedTokensText(State, Lookahead);
    haveExpected = true;
    Trail.HookToken = yylval.token;
    if (TSourceToken* token = yylval.token) {
      Trail.RetriedCode = token->TokenCode;
      Trail.RetriedSaved = token->SavedTokenCode();
      Trail.RetriedType = token->TokenType;
    }
    try {
      OnParserTokenError(this, yylval.token, Vendor, expected, retry, stepBack, backToPrevState);
    } catch (...) {
      retry = 0;
    }
    ForgetPlainRun();
  }
  // Something to read again: tokens after the error, or those the hook
  // steps back over, which the end of the input has before it.
  const bool tokensLeft = TokenIndex - std::max(stepBack, 0) < SourceTokenList->Count();
  if (retry == 1 && (PushedBackToken != nullptr || Lookahead != 0 || tokensLeft)) {
    if (Trail.RetriedToken() != nullptr && backToPrevState == 0 && PushedBackToken == nullptr) {
      NoteKeywordRetry(State, Trail);
    }
    TokenIndex = std::clamp(TokenIndex - stepBack, 0, SourceTokenList->Count());
    Lookahead = -1;
    if (backToPrevState != 0 && Trail.LastAction == TLastAction::Reduce) {
      yyval = Trail.SavedValue;
      Trail.LastAction = TLastAction::None;
      return {Trail.SavedState, Trail.SavedTop - 1, 0, TErrorStep::Push};
    }
    if (backToPrevState != 0 && Trail.LastAction == TLastAction::Shift) {
      State = Trail.SavedState;
      --Top;
    }
    if (backToPrevState != 0) Trail.LastAction = TLastAction::None;
    return {State, Top, 0, TErrorStep::GoOn};
  }
  if (TSourceToken* retried = Trail.RetriedToken(); retried != nullptr && retried == yylval.token) {
    retried->TokenCode = Trail.RetriedCode;
    retried->SetSavedTokenCode(Trail.RetriedSaved);
    retried->TokenType = Trail.RetriedType;
    Lookahead = Trail.RetriedCode;
  }
  if (FRules.RecoverAsYacc) return YaccRecovery(State, Top, States, Values, Trail);
  int32_t onSemicolon = 0;
  if (FRules.ReduceOnSemicolonBeforeRecovery && FindAction(State, ';', onSemicolon) &&
      onSemicolon < 0) {
    return {State, Top, onSemicolon, TErrorStep::Take};  // the lookahead is tried again after it
  }
  if (Trail.ReportErrors && !ReportAtFirstRetry(Trail)) {
    ReportSyntaxError(State, Lookahead, haveExpected ? &expected : nullptr);
  }
  if (FPlain || !FRules.RecoverWithErrorToken || (Trail.RecoveredAtEnd && Lookahead == 0)) {
    return {State, Top, 1, TErrorStep::Finish};
  }
  Trail.ReportErrors = false;
  Trail.RecoveredAtEnd = Lookahead == 0;
  TRecoveryPoint at{States, Values, Top, State};
  if (!RecoverAtErrorToken(at)) return {State, Top, at.FailResult, TErrorStep::Finish};
  // The error token's value is what $$ holds.
  Trail.LastAction = TLastAction::None;
  return {at.State, at.Top, 0, at.Push ? TErrorStep::Push : TErrorStep::GoOn};
}

TLzLalrParser::TErrorStep TLzLalrParser::YaccRecovery(int32_t State, int32_t Top, int32_t* States,
                                                      TLzYYSType* Values, TErrorTrail& Trail) {
  if (ErrorFlag < 3) {
    ErrorFlag = 3;
    TRecoveryPoint at{States, Values, Top, State};
    if (!RecoverAtErrorToken(at)) return {State, Top, at.FailResult, TErrorStep::Finish};
    Trail.LastAction = TLastAction::None;
    return {at.State, at.Top, 0, at.Push ? TErrorStep::Push : TErrorStep::GoOn};
  }
  // Fewer than three tokens shifted since the last error: this token is
  // dropped rather than taken as a new error of its own.
  if (Lookahead == 0) return {State, Top, RecoveryReachedEnd(), TErrorStep::Finish};
  if (yylval.token != nullptr) yylval.token->TokenStatus = kTokenDroppedByRecovery;
  LastTokenIndex = TokenIndex - 1;
  Lookahead = -1;
  return {State, Top, 0, TErrorStep::GoOn};
}

template <bool kPlain>
[[gnu::hot]] int32_t TLzLalrParser::Loop() {
  const TLalrTablesIndex& index = *FIndex;
  // The rules read per token, folded away in the plain loop.
  const bool skipSqlPlus = kPlain || FRules.SkipSqlPlusCommands;
  const bool bindAsNames = !kPlain && FRules.BindVariablesAsNames;
  const bool closeStatements = !kPlain && FRules.CloseStatementsBeforeLookahead;
  const bool recordLastShifted = !kPlain && FRules.RecordLastShifted;
  const bool typeShiftedKeywords = FRules.TypeShiftedKeywords;
  const bool clearValue = !kPlain && FRules.ClearNodeAndTokenBeforeAction;
  const bool yaccRecovery = !kPlain && FRules.RecoverAsYacc;
  // A stop code read that does not end the parse is a syntax error.
  const bool stopCodeIsError = !kPlain && FRules.StopCodeEffect != TStopCodeEffect::Abort;
  // Whether an action may have set ActionFlag, tested after each.
  const auto actionEnded = [this]() {
    assert(!kPlain || ActionFlag == 0);
    return !kPlain && ActionFlag != 0;
  };

  // The tables as plain arrays: the loop reads them at every step.
  const TLalrActionView actionView(index);
  const int32_t* const leads = index.Lead.data();
  // From the end: the records run from the last rule.
  const uint32_t* const rules = index.Rules.data() + index.Rules.size();
  const TLalrTablesIndex::TEntry* const gotos = index.Gotos.data();

  // The stacks, used from index 1 and grown with the nesting; the actions
  // reach the values through yyvs, set here and wherever the stacks grow,
  // which must not outlive them: it gets back what it was before the parse.
  TStacksLease lease;
  // Their entries, taken again whenever they grow.
  int32_t* stateStack = (*lease).States.data();
  TLzYYSType* valueStack = (*lease).Values.data();
  // A push at or beyond this either overflows or grows the stacks: one test
  // per push for both.
  int32_t pushLimit = std::min(static_cast<int32_t>((*lease).States.size()), kMaxStackDepth + 1);
  struct TValueStackGuard {
    TLzYYSType*& Stack;
    TLzYYSType* const Was = Stack;
    ~TValueStackGuard() { Stack = Was; }
  } guard{yyvs};
  yyvs = valueStack;
  // Only an action sets it, rarely: cleared here and after an action that
  // set it, not before every action.
  ActionFlag = 0;
  int32_t state = 0;
  int32_t lead = leads[0];
  // The entries of the lookahead's column, while there is a lookahead.
  const TLalrTablesIndex::TEntry* column = actionView.Entries + actionView.NoColumn;
  int32_t sp = 0;
  // Lookahead, held here in the plain loop: a write to the stacks could be
  // one to it, and the loop would read it again after each. Whatever may
  // change the member (an action, a syntax error) is followed by a read of
  // it. The general loop has no register to spare for it and reads the
  // member.
  int32_t heldLookahead = -1;
  int32_t& lookahead = kPlain ? heldLookahead : Lookahead;
  Lookahead = -1;
  yyval = TLzYYSType{};
  yylval = TLzYYSType{};
  TErrorTrail trail;

  // kPassUp while the value on top of the stack is yyval, as every push
  // leaves it; 0 after a step that may have parted them (the hook's retry or
  // undo, a recovery without a push), or when yyval is cleared before each
  // reduction: then a reduction of a rule that passes its value up takes
  // the full step.
  const uint8_t passUp = clearValue ? 0 : TLalrTablesIndex::kPassUp;
  uint8_t topIsValue = passUp;

  // Reads the next token the grammar sees into Lookahead and yylval, and
  // takes its column; false on the stop code that ends the parse, which the
  // plain loop finds at the syntax error it makes instead: no action takes
  // it there (Plain), so that a read pays no test for it.
  const auto readLookahead = [&]() -> bool {
    int32_t code = 0;
    TSourceToken* token = NextLoopTokenInRun(skipSqlPlus);
    // One test for a code the map holds and one that is not the end's.
    if (token != nullptr && static_cast<uint32_t>((code = token->TokenCode) - 1) <
                                actionView.CodesAboveEnd) [[likely]] {
      if (bindAsNames && code == kTcBindVar) {
        code = token->TokenCode = kTcIdentifier;
        column = actionView.ColumnOf(code);
      } else {
        column = actionView.ColumnIn(code);
      }
      yylval.token = token;
    } else {
      code = ReadLookaheadSlowly(token, skipSqlPlus, bindAsNames);
      token = yylval.token;
      column = actionView.ColumnOf(code);
    }
    Lookahead = code;
    lookahead = code;
    CurrentToken = token;
    // Read from the rules here rather than held through the loop: the
    // loop's own variables keep their registers.
    return kPlain || code != FRules.StopCode || stopCodeIsError;
  };

  // Each turn of the outer loop pushes the state and yyval; the inner loop
  // takes the steps up to the next push after a reduction that writes a
  // value. A shift pushes the token's value itself, read once for the stack
  // and yyval; a reduction that passes its value up only changes the state
  // on top. Both go on in the inner loop.
  while (true) {
    ++sp;
    if (sp >= pushLimit) [[unlikely]] {
      if (sp > kMaxStackDepth) return StackOverflow();
      pushLimit = GrowStacks(*lease, kMaxStackDepth);
      stateStack = (*lease).States.data();
      valueStack = (*lease).Values.data();
      yyvs = valueStack;
    }
    if (sp == trail.SavedAt) {
      CopyValue(trail.SavedValue, valueStack[sp]);
      trail.SavedAt = -1;
    }
    stateStack[sp] = state;
    CopyValue(valueStack[sp], yyval);
    topIsValue = passUp;

    while (true) {
      // A reduction without a lookahead while negative; else a shift, a
      // reduction or the accept by the lookahead's entry, whose Next is then
      // the shift's target state's lead or the reduction's rule record.
      int32_t action = lead;
      uint32_t next = 0;
      if (lead >= 0) {
        if (lookahead < 0) {
          if (!readLookahead()) return Fail(u"yyparse aborted");
        }
        int32_t onSemicolon = 0;
        TLalrTablesIndex::TEntry entry;
        if (closeStatements && ClosesStatementBefore(lookahead) &&
            FindAction(state, ';', onSemicolon) && onSemicolon < 0) {
          action = onSemicolon;  // the lookahead stays for the next state
          next = TLalrTablesIndex::NextOf(leads, rules, action);
        } else if (!(stopCodeIsError && lookahead == FRules.StopCode) &&
                   ActionIn(column, lead, entry)) [[likely]] {
          action = entry.Value;
          next = entry.Next;
        } else {
          if (kPlain && lookahead == FRules.StopCode) return Fail(u"yyparse aborted");
          // A syntax error. What follows may leave yyval and the value on
          // top apart.
          topIsValue = 0;
          const TErrorStep step = SyntaxError(state, sp, stateStack, valueStack, trail);
          // The hook may have set it; the next action's own is what counts.
          ActionFlag = 0;
          // The hook's retry may give the lookahead back changed.
          lookahead = Lookahead;
          if (lookahead >= 0) column = actionView.ColumnOf(lookahead);
          state = step.State;
          sp = step.Top;
          if (step.Next == TErrorStep::Finish) return step.Action;
          lead = leads[state];
          if (step.Next == TErrorStep::Push) break;
          if (step.Next == TErrorStep::GoOn) continue;
          action = step.Action;
          next = TLalrTablesIndex::NextOf(leads, rules, action);
        }
        if (action == 0) return 0;  // accepted
        if (action > 0) {
          trail.SavedState = state;
          trail.LastAction = TLastAction::Shift;
          // The hook is offered once until a shift, and the token it was
          // offered goes with its count. Never above one: cleared by a store
          // beside the one above, cheaper than the read and branch of a test
          // at each shift.
          trail.HookCount = 0;
          // Constant in the plain loop, which recovers from no error: written
          // there too, so that the four marks take one store.
          trail.ReportErrors = true;
          trail.RecoveredAtEnd = false;
          trail.SavedTop = sp;
          if (topIsValue != 0) {
            trail.SavedAt = sp;
          } else {
            CopyValue(trail.SavedValue, yyval);
            trail.SavedAt = -1;
          }
          state = action;
          lead = static_cast<int32_t>(next);
          // Nearly every shifted word is a name or a reserved word: the
          // test reads the token just read, and the lookahead's code, which
          // is the token's, from it too.
          // The rule last: the token's type alone settles most shifts.
          if (TSourceToken* const token = yylval.token;
              token->TokenType == ttIdentifier && token->TokenCode != kTcIdentifier &&
              typeShiftedKeywords && lookahead != kTcError) [[unlikely]] {
            token->TokenType = ttKeyword;
            LastShiftTypedKeyword = token;
          }
          if (yaccRecovery && ErrorFlag > 0 && lookahead != kTcError) {
            StmtStartIndex = TokenIndex - 1;
            --ErrorFlag;
          }
          Lookahead = -1;
          lookahead = -1;
          if (recordLastShifted) LastTokenIndex = TokenIndex - 1;
          ++sp;
          if (sp >= pushLimit) [[unlikely]] {
            if (sp > kMaxStackDepth) return StackOverflow();
            pushLimit = GrowStacks(*lease, kMaxStackDepth);
            stateStack = (*lease).States.data();
            valueStack = (*lease).Values.data();
            yyvs = valueStack;
          }
          // What the shift drops: a read that ever fills another slot must
          // copy yylval whole again.
          assert(yylval.name == nullptr && yylval.option == nullptr && yylval.node == nullptr &&
                 yylval.type == nullptr && yylval.list == nullptr);
          TSourceToken* const shifted = yylval.token;
          // A state that reads a lookahead reads it now, before the push,
          // and asks for its entry while the push is written: the entries of
          // a state are spread over a table too big for the cache, and a
          // lookup right after the read would wait for memory at nearly
          // every token.
          if (lead >= 0) {
            if (!readLookahead()) return Fail(u"yyparse aborted");
            __builtin_prefetch(column + lead);
          }
          stateStack[sp] = state;
          PushTokenValue(yyval, valueStack[sp], shifted);
          topIsValue = passUp;
          continue;
        }
      } else {
        next = TLalrTablesIndex::NextOf(leads, rules, action);
      }

      const uint8_t ruleStep = TLalrTablesIndex::StepOf(next);
      trail.LastAction = TLastAction::Reduce;
      // The goto of a reduction's own nonterminal from a state of the stack,
      // or the row's default in its column 0: the grammar's tables guarantee
      // both are in range. A branch, not a select: the default, the more
      // frequent, then goes on without waiting for the state's own entry.
      const auto goTo = [&](int32_t Below) {
        const uint32_t base = TLalrTablesIndex::GotoBaseOf(next);
        // From the row: the column after the default is an offset in the
        // address rather than a sum of its own.
        const TLalrTablesIndex::TEntry* const row = gotos + base;
        const TLalrTablesIndex::TEntry& to = row[1 + static_cast<size_t>(Below)];
        if (__builtin_expect(to.Check != TLalrTablesIndex::CheckOf(base), 1)) {
          state = row->Value;
          lead = static_cast<int32_t>(row->Next);
        } else {
          state = to.Value;
          lead = static_cast<int32_t>(to.Next);
        }
      };
      if ((ruleStep & topIsValue) != 0) {
        if (ruleStep == TLalrTablesIndex::kActionKeepsTop) {
          // The action writes what it changes of $$ into the value on top
          // too. Never the value an undo gives back: that one stands below
          // the token shifted last until a push there copies it aside.
          assert(sp != trail.SavedAt);
          yysp = sp;
          FRuleActions[action](*this, action);
          lookahead = Lookahead;
          assert(std::memcmp(&valueStack[sp], &yyval, sizeof yyval) == 0);
          goTo(stateStack[sp - 1]);
          stateStack[sp] = state;
          if (actionEnded()) [[unlikely]] {
            if (int32_t result = 0; FlaggedActionEndsParse(result)) return result;
          }
          continue;
        }
        // Its value stays where it is: only the state on top changes.
        goTo(stateStack[sp - 1]);
        stateStack[sp] = state;
        continue;
      }
      if (clearValue) {
        yyval.node = nullptr;
        yyval.token = nullptr;
      }
      // A rule whose action keeps the value on top runs it here as any
      // other while $$ and that value may be apart.
      if ((ruleStep & ~TLalrTablesIndex::kPassUp) == TLalrTablesIndex::kCallAction) {
        // Such an action writes the value on top too: not the one an undo
        // gives back, which must be copied aside first.
        if (sp == trail.SavedAt) [[unlikely]] {
          CopyValue(trail.SavedValue, valueStack[sp]);
          trail.SavedAt = -1;
        }
        yysp = sp;
        FRuleActions[action](*this, action);
        lookahead = Lookahead;
        sp -= static_cast<int32_t>(TLalrTablesIndex::LengthOf(next));
        goTo(stateStack[sp]);
        if (actionEnded()) [[unlikely]] {
          if (int32_t result = 0; FlaggedActionEndsParse(result)) return result;
        }
        break;  // push
      }
      TakeValueStep(ruleStep, yyval, valueStack[sp]);
      sp -= static_cast<int32_t>(TLalrTablesIndex::LengthOf(next));
      goTo(stateStack[sp]);
      break;  // push
    }
  }
}

void TLzLalrParser::CollectRawTokens(TSourceTokenList* Into, const TRawTokenRules& Rules) {
  int32_t depth = 0;
  while (yylex(!Rules.TakeTrivia) != 0) {
    TSourceToken* token = yylval.token;
    if (token->TokenType == ttLeftParen) ++depth;
    if (token->TokenType == ttRightParen) --depth;
    const bool semicolon = token->TokenType == ttSemicolon;
    if ((depth < 0 && Rules.CloseParenEnds) || (semicolon && !Rules.TakeSemicolon)) {
      // The token that ends the clause is the grammar's.
      TokenIndex = TokenIndex - 1;
      LastTokenIndex = TokenIndex - 1;
      return;
    }
    Into->Add(token);
    if (semicolon) return;
  }
}

}  // namespace lz
