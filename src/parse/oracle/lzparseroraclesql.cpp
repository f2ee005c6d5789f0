#include "parse/oracle/lzparseroraclesql.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "base/lztext.h"
#include "oraclesqlparsetables.h"

namespace lz {

namespace {

// The names the error report gives token codes, first match wins (so the
// second "-" is never used).
// clang-format off
const TRWord kTokenNames[] = {
    {u"Identifier", 264}, {u"Select", 301},      {u"Insert", 302},     {u"Update", 304},
    {u"Delete", 303},     {u"From", 329},        {u"Where", 317},      {u"Group", 330},
    {u"Having", 318},     {u"Order", 333},       {u"And", 319},        {u"Or", 320},
    {u"Not", 321},        {u"Is", 526},          {u"Null", 607},       {u"Distinct", 338},
    {u"Any", 584},        {u"All", 339},         {u"As", 341},         {u",", 44},
    {u"By", 340},         {u"Asc", 585},         {u"Desc", 591},       {u"In", 596},
    {u"Like", 600},       {u"Minus", 353},       {u"Union", 342},      {u"intersect", 354},
    {u"CREATE", 307},     {u"DROP", 314},        {u"INDEX", 309},      {u"INTO", 332},
    {u"JOIN", 324},       {u"CASCADE", 637},     {u"UNIQUE", 514},     {u"ON", 323},
    {u"REVOKE", 422},     {u"TABLE", 308},       {u"TRIGGER", 622},    {u"USER", 624},
    {u"VALUES", 326},     {u"CASE", 316},        {u"CAST", 638},       {u"CLOSE", 429},
    {u"COMMIT", 419},     {u"CONSTRAINT", 515},  {u"CONSTRAINTS", 654}, {u"COUNT", 542},
    {u"CURSOR", 548},     {u"FUNCTION", 478},    {u"OVERLAPS", 854},   {u"PACKAGE", 479},
    {u"SEQUENCE", 799},   {u"TIMESTAMP", 395},   {u"TRANSACTION", 827}, {u"TRIGGERS", 829},
    {u"TRIM", 864},       {u"TRUNCATE", 424},    {u"TYPE", 580},       {u"(", 40},
    {u")", 41},           {u"[", 91},            {u"]", 93},           {u".", 46},
    {u":", 58},           {u"-", 45},            {u"/", 47},           {u"*", 42},
    {u"+", 43},           {u"-", 45},            {u"=", 61},           {u">", 62},
    {u"<", 60},           {u"@", 64},
};
// clang-format on

constexpr int32_t kMaxExpectedNames = 20;

}  // namespace

// The actions and gotos of a table set as two matrices, a row per state and a
// column per terminal (by a map from token codes) or nonterminal, so that the
// parse loop reads each in one step; the tables keep their records for the
// error report. Each state holds a symbol at most once. Made once per table
// set and shared by every parser over it, found by the tables' address: tables
// must stay for the rest of the run, as the generated (static) ones do.
struct TDenseParseTables {
  static constexpr int16_t kNone = INT16_MIN;
  std::vector<int16_t> TerminalColumn;  // by token code; -1: no action takes it
  int32_t TerminalColumns = 0;
  std::vector<int16_t> Actions;  // kNone: a syntax error
  int32_t NonterminalColumns = 0;
  std::vector<int16_t> Gotos;  // by state and -nonterminal - 1; -1: none
};

static const TDenseParseTables& DenseTables(const TParseTables& t) {
  static std::mutex lock;
  static std::unordered_map<const void*, std::unique_ptr<TDenseParseTables>> made;
  const std::lock_guard<std::mutex> guard(lock);
  std::unique_ptr<TDenseParseTables>& slot = made[t.Actions.data()];
  if (slot) return *slot;
  auto d = std::make_unique<TDenseParseTables>();
  int32_t highestCode = 0, deepest = 0;
  for (const TParseAction& a : t.Actions) highestCode = std::max(highestCode, a.Symbol);
  for (const TParseGoto& g : t.Gotos) deepest = std::max(deepest, -g.Nonterminal);
  d->TerminalColumn.assign(static_cast<size_t>(highestCode) + 1, -1);
  for (const TParseAction& a : t.Actions) {
    if (a.Symbol < 0) continue;
    int16_t& column = d->TerminalColumn[static_cast<size_t>(a.Symbol)];
    if (column < 0) column = static_cast<int16_t>(d->TerminalColumns++);
  }
  d->NonterminalColumns = deepest;
  const auto states = static_cast<size_t>(t.StateCount);
  d->Actions.assign(states * static_cast<size_t>(d->TerminalColumns), TDenseParseTables::kNone);
  d->Gotos.assign(states * static_cast<size_t>(d->NonterminalColumns), -1);
  for (int32_t s = 0; s < t.StateCount; ++s) {
    // From the last record down, so that the first of a symbol's records
    // stands, as a search through the records finds it.
    for (int32_t i = t.ActionHigh[s]; i >= t.ActionLow[s]; --i) {
      const TParseAction& a = t.Actions[static_cast<size_t>(i)];
      if (a.Symbol < 0) continue;
      d->Actions[static_cast<size_t>(s) * static_cast<size_t>(d->TerminalColumns) +
                 static_cast<size_t>(d->TerminalColumn[static_cast<size_t>(a.Symbol)])] = a.Action;
    }
    for (int32_t i = t.GotoHigh[s]; i >= t.GotoLow[s]; --i) {
      const TParseGoto& g = t.Gotos[static_cast<size_t>(i)];
      if (g.Nonterminal >= 0) continue;
      d->Gotos[static_cast<size_t>(s) * static_cast<size_t>(d->NonterminalColumns) +
               static_cast<size_t>(-g.Nonterminal - 1)] = g.NextState;
    }
  }
  slot = std::move(d);
  return *slot;
}

namespace {

// The parse stacks, lent from parse to parse on a thread: every statement of a
// script parses once with a parser of its own, and stacks made afresh for each
// cost more than its parse. A parse that starts inside another (an action that
// parses) gets stacks of its own.
struct TParseStacks {
  std::vector<int32_t> States = std::vector<int32_t>(64);
  std::vector<oracleYYSType> Values = std::vector<oracleYYSType>(64);
};

class TStacksLease {
 public:
  TStacksLease() {
    if (FFree.empty()) {
      FStacks = std::make_unique<TParseStacks>();
    } else {
      FStacks = std::move(FFree.back());
      FFree.pop_back();
    }
  }
  ~TStacksLease() {
    // Stacks grown by a deep parse are not kept.
    if (FStacks->States.size() <= kKeptDepth) FFree.push_back(std::move(FStacks));
  }
  TStacksLease(const TStacksLease&) = delete;
  TStacksLease& operator=(const TStacksLease&) = delete;
  TParseStacks& operator*() { return *FStacks; }

 private:
  static constexpr size_t kKeptDepth = 256;
  static thread_local std::vector<std::unique_ptr<TParseStacks>> FFree;
  std::unique_ptr<TParseStacks> FStacks;
};

thread_local std::vector<std::unique_ptr<TParseStacks>> TStacksLease::FFree;

bool IsSkippedByTheGrammar(int32_t Code) {
  return Code == kTcBlockComment || Code == kTcLineComment || Code == kTcWhiteSpace ||
         Code == kTcLineBreak || Code == kTcSqlPlusCommand;
}

}  // namespace

TLzParserOracleSql::TLzParserOracleSql(TLzComponent* AOwner)
    : TLzParserOracleSql(OracleSqlParseTables(), AOwner) {}

TLzParserOracleSql::TLzParserOracleSql(const TParseTables& Tables, TLzComponent* AOwner)
    : TLzCustomParser(AOwner), FTables(Tables) {
  GrammarCode = 1;
  FDense = &DenseTables(Tables);
}

int32_t TLzParserOracleSql::yylex(bool SkipTrivia) {
  if (SourceTokenList == nullptr) return 0;
  TSourceToken* token = FetchNextToken(SkipTrivia);
  if (token == nullptr || token->TokenCode == 0) return 0;
  yylval.token = token;
  return token->TokenCode;
}

bool TLzParserOracleSql::FindAction(int32_t State, int32_t Symbol, int32_t& Action) const {
  if (State < 0 || State >= FTables.StateCount || Symbol < 0 ||
      Symbol >= static_cast<int32_t>(FDense->TerminalColumn.size())) {
    return false;
  }
  const int16_t column = FDense->TerminalColumn[static_cast<size_t>(Symbol)];
  if (column < 0) return false;
  const int16_t action =
      FDense->Actions[static_cast<size_t>(State) * static_cast<size_t>(FDense->TerminalColumns) +
                      static_cast<size_t>(column)];
  if (action == TDenseParseTables::kNone) return false;
  Action = action;
  return true;
}

bool TLzParserOracleSql::FindGoto(int32_t State, int32_t Nonterminal, int32_t& NextState) const {
  if (State < 0 || State >= FTables.StateCount || Nonterminal >= 0 ||
      -Nonterminal > FDense->NonterminalColumns) {
    return false;
  }
  const int16_t next =
      FDense->Gotos[static_cast<size_t>(State) * static_cast<size_t>(FDense->NonterminalColumns) +
                    static_cast<size_t>(-Nonterminal - 1)];
  if (next < 0) return false;
  NextState = next;
  return true;
}

bool TLzParserOracleSql::GetTokenName(int32_t Code, WideString& Name) {
  // An error report asks for every symbol of its state: the first name of
  // each code, looked up by the code.
  static const std::vector<int16_t> kFirstName = [] {
    int32_t highest = 0;
    for (const TRWord& w : kTokenNames) highest = std::max<int32_t>(highest, w.Code);
    std::vector<int16_t> first(static_cast<size_t>(highest) + 1, -1);
    for (size_t i = std::size(kTokenNames); i-- > 0;) {
      first[static_cast<size_t>(kTokenNames[i].Code)] = static_cast<int16_t>(i);
    }
    return first;
  }();
  if (Code < 0 || Code >= static_cast<int32_t>(kFirstName.size())) return false;
  const int16_t i = kFirstName[static_cast<size_t>(Code)];
  if (i < 0) return false;
  Name = kTokenNames[static_cast<size_t>(i)].Word;
  return true;
}

bool TLzParserOracleSql::GetSecondaryTokenName(int32_t /*Code*/, WideString& /*Name*/) {
  return false;
}

WideString TLzParserOracleSql::ExpectedTokensText(int32_t State, int32_t /*Lookahead*/) {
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
    // A second source of names, which names nothing so far.
    for (int32_t i = FTables.ActionLow[State];
         i <= FTables.ActionHigh[State] && count < kMaxExpectedNames; ++i) {
      WideString secondary;
      if (GetSecondaryTokenName(FTables.Actions[i].Symbol, secondary)) append(secondary);
    }
  }
  if (count == 0) return u"Unknown";
  if (more) text += u"...";
  return text;
}

void TLzParserOracleSql::ReportSyntaxError(int32_t State, int32_t Lookahead,
                                           const WideString* Expected) {
  if (!OnError) return;
  const WideStringView text = Lookahead == 0            ? WideStringView(u"end of input")
                              : CurrentToken != nullptr ? CurrentToken->GetTokenText()
                                                        : WideStringView();
  const int32_t line = CurrentToken != nullptr ? CurrentToken->LineNo : -1;
  const int32_t column = CurrentToken != nullptr ? CurrentToken->ColumnNo : -1;
  OnError(kSyntaxErrorExpected, Expected != nullptr ? *Expected : ExpectedTokensText(State, Lookahead),
          text, line, column);
}

int32_t TLzParserOracleSql::Fail(WideStringView Message) {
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

TSourceToken* TLzParserOracleSql::EndToken() {
  TSourceTokenList* list = SourceTokenList;
  const int32_t count = list->Count();
  if (count > 0) {
    TSourceToken* last = list->GetToken(count - 1);
    if (last->TokenCode == 0) return last;  // appended by an earlier parse
  }
  // A list that owns its tokens makes and frees this one too; else the
  // parser does.
  TSourceToken* end = list->OwnsTokens() ? list->NewToken() : new TSourceToken(this);
  InitToken(end, u"", ttUnknown, 0, 0, -1, -1);
  end->OwnerList = list;
  end->TokenCode = 0;
  end->PosInList = list->Add(end);
  TokenIndex = list->Count();
  return end;
}

int32_t TLzParserOracleSql::yyparse() {
  if (TLzCustomParser::yyparse() < 0) return 1;
  ErrorMessage.clear();
  const TParseTables& t = FTables;

  // The stacks, used from index 1 and grown with the nesting; the actions
  // reach the values through yyvs, which must not outlive them.
  TStacksLease lease;
  std::vector<int32_t>& states = (*lease).States;
  std::vector<oracleYYSType>& values = (*lease).Values;
  struct TValueStackGuard {
    oracleYYSType*& Stack;
    ~TValueStackGuard() { Stack = nullptr; }
  } guard{yyvs};
  int32_t state = 0;
  int32_t sp = 0;
  Lookahead = -1;
  yyval = oracleYYSType{};
  yylval = oracleYYSType{};
  int32_t hookCount = 0;
  // The token the hook changed for a retry, as it was: when the retry fails
  // on it again before anything is shifted, it gets back what it was, so
  // that a keyword the grammar could not take either way stays a keyword.
  struct {
    TSourceToken* Token = nullptr;
    int32_t Code = 0, Saved = 0;
    TTokenType Type = ttUnknown;
  } retried;
  TLastAction lastAction = TLastAction::None;
  // Before the first shift an undo returns to the start.
  int32_t savedState = 0;
  int32_t savedTop = 1;
  oracleYYSType savedValue;

  bool push = true;
  while (true) {
    if (push) {
      ++sp;
      if (sp > kMaxStackDepth) return Fail(u"yyparse stack overflow");
      if (sp >= static_cast<int32_t>(states.size())) {
        states.resize(states.size() * 2);
        values.resize(values.size() * 2);
      }
      states[sp] = state;
      values[sp] = yyval;
    }
    push = true;

    int32_t action = t.DefaultAction[state];
    if (action == 0) {
      if (Lookahead < 0) {
        int32_t code = 0;
        do {
          code = yylex(true);
        } while (IsSkippedByTheGrammar(code));
        if (code < 0) code = 0;
        if (code == 0) yylval.token = EndToken();
        Lookahead = code;
        CurrentToken = yylval.token;
        if (Lookahead == kAbortTokenCode) return Fail(u"yyparse aborted");
      }
      if (!FindAction(state, Lookahead, action)) {
        // A syntax error: the hook may put the token right and retry once
        // until the next shift.
        uint8_t retry = 0;
        int32_t stepBack = 0;
        uint8_t backToPrevState = 0;
        // The expected tokens depend on the state alone: the report below
        // reuses what the hook was given.
        WideString expected;
        bool haveExpected = false;
        if (OnParserTokenError && hookCount < 1) {
          PushedBackToken = nullptr;
          ++hookCount;
          expected = ExpectedTokensText(state, Lookahead);
          haveExpected = true;
          if (TSourceToken* token = yylval.token) {
            retried = {token, token->TokenCode, token->SavedTokenCode(), token->TokenType};
          }
          try {
            OnParserTokenError(this, yylval.token, Vendor, expected, retry, stepBack,
                               backToPrevState);
          } catch (...) {
            retry = 0;
          }
        }
        const bool tokensLeft = TokenIndex < SourceTokenList->Count();
        if (retry == 1 && (PushedBackToken != nullptr || Lookahead != 0 || tokensLeft)) {
          TokenIndex = std::clamp(TokenIndex - stepBack, 0, SourceTokenList->Count());
          if (backToPrevState != 0 && lastAction == TLastAction::Reduce) {
            state = savedState;
            yyval = savedValue;
            sp = savedTop - 1;
            lastAction = TLastAction::None;
            Lookahead = -1;
            continue;  // push
          }
          if (backToPrevState != 0 && lastAction == TLastAction::Shift) {
            state = savedState;
            --sp;
          }
          if (backToPrevState != 0) lastAction = TLastAction::None;
          Lookahead = -1;
          push = false;
          continue;
        }
        if (retried.Token != nullptr && retried.Token == yylval.token) {
          retried.Token->TokenCode = retried.Code;
          retried.Token->SetSavedTokenCode(retried.Saved);
          retried.Token->TokenType = retried.Type;
          Lookahead = retried.Code;
        }
        ReportSyntaxError(state, Lookahead, haveExpected ? &expected : nullptr);
        return 1;
      }
      if (action == 0) return 0;  // accepted
      if (action > 0) {
        savedState = state;
        lastAction = TLastAction::Shift;
        savedTop = sp;
        savedValue = yyval;
        state = action;
        Lookahead = -1;
        yyval = yylval;
        retried.Token = nullptr;
        if (hookCount > 0) --hookCount;
        if (ErrorRecoveryCount > 0) --ErrorRecoveryCount;
        continue;
      }
    }

    const int32_t rule = -action;
    const TParseRule& r = t.Rules[static_cast<size_t>(rule - 1)];
    ActionFlag = 0;
    yyvs = values.data();
    yysp = sp;
    RuleAction(rule);
    lastAction = TLastAction::Reduce;
    sp -= r.Length;
    int32_t next = 0;
    if (FindGoto(states[sp], r.LhsSymbol, next)) state = next;
    switch (ActionFlag) {
      case 1:
        return 0;
      case 2:
      case 3:
        return 1;
      default:
        break;
    }
  }
}

void TLzParserOracleSql::CollectRawTokens(TSourceTokenList* Into) {
  int32_t depth = 0;
  while (yylex(true) != 0) {
    TSourceToken* token = yylval.token;
    if (token->TokenType == ttLeftParen) ++depth;
    if (token->TokenType == ttRightParen) --depth;
    if (depth < 0) {
      // The ")" that closes the clause is the grammar's.
      TokenIndex = TokenIndex - 1;
      LastTokenIndex = TokenIndex - 1;
      return;
    }
    Into->Add(token);
    if (token->TokenType == ttSemicolon) return;
  }
}

}  // namespace lz
