// The LALR(1) parse driver every dialect grammar runs on: the table-driven
// loop with its stacks, the token feed to the grammar, the syntax-error hook
// with its retry, step back and undo, the expected-token text and the error
// report. It knows no dialect: a dialect parser derives from it and brings
// its generated tables, the names its error report gives token codes, the
// rules in which its loop differs from the plain one (TLalrLoopRules) and the
// generated RuleAction.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "parse/lzyacclib.h"
#include "parse/parsetables.h"

namespace lz {

// What a stop code does when the driver reads it (a code no lexer makes; a
// token handler that gives a token this code stops the parse).
enum class TStopCodeEffect : uint8_t {
  Abort,                   // the parse ends, recorded as an abort
  SyntaxError,             // a syntax error at once, whatever the state
  SyntaxErrorWithoutHook,  // the same, without offering the token-error hook
};

// The steps in which a dialect's parse loop differs from the plain one. The
// defaults give the plain loop: no error recovery, the first syntax error
// that the hook does not resolve ends the parse.
struct TLalrLoopRules {
  // The result of a parse of a token list with nothing but blanks, line
  // breaks and comments.
  int32_t NothingToParseResult = 1;
  // SQL*Plus command words are passed over as the blanks are.
  bool SkipSqlPlusCommands = true;
  // At the end of the input a list that owns its tokens gains one end
  // token, reused by later parses of the list; else one more at every read
  // of the end. Any other list is left as it is (EndToken).
  bool OneEndTokenPerList = true;
  // No stop code when negative.
  int32_t StopCode = -1;
  TStopCodeEffect StopCodeEffect = TStopCodeEffect::Abort;
  // A bind variable reaches the grammar as an identifier (its token changed).
  bool BindVariablesAsNames = false;
  // The token-error hook (OnParserTokenError) is offered at a syntax error.
  bool OfferTokenErrorHook = true;
  // At a syntax error the hook did not resolve, the state's reduction on ";"
  // is made before the error stands, keeping the lookahead: a construct a
  // ";" would end is ended and the lookahead tried again in the state that
  // follows.
  bool ReduceOnSemicolonBeforeRecovery = false;
  // A syntax error is reported once per run of errors (until a token is
  // shifted) and the parse goes on through the grammar's error productions
  // (RecoverAtErrorToken); without one that takes it the parse fails.
  bool RecoverWithErrorToken = false;
  // The expected-token text ends in "..." when names were left out.
  bool MarkLeftOutNames = true;
  // Every shift records the index of the token shifted in LastTokenIndex.
  bool RecordLastShifted = false;
  // A word the lexer typed as a name (a non-reserved keyword) that is
  // shifted as a keyword is typed as one: it is written in keyword case
  // because the parse read it so, and no action has to say it. The
  // grammar's rules that take such a word as a name type it back. Not a
  // rule of the plain loop: both loops take it.
  bool TypeShiftedKeywords = true;
  // A reduction starts with the node and token slots of $$ cleared.
  bool ClearNodeAndTokenBeforeAction = false;
  // Before each lookahead is decided, ClosesStatementBefore may ask for the
  // state's reduction on ";" (a statement ended without its ";").
  bool CloseStatementsBeforeLookahead = false;
  // A rule without an action of its own passes up its last symbol's whole
  // value and an empty one gives nil; else $$ keeps what it held.
  bool RulesWithoutActionPassTopUp = false;
  // Error recovery as yacc's, counted in ErrorFlag: a syntax error sets it
  // to 3 and RecoverAtErrorToken recovers (and reports: the loop does not);
  // each token shifted after it lowers it by one and moves StmtStartIndex to
  // that token. While it is 3 a token in error is dropped instead, marked
  // kTokenDroppedByRecovery, and at the end of the input the parse ends
  // (RecoveryReachedEnd).
  bool RecoverAsYacc = false;
  // An action may set ActionFlag to end the parse (ActionEndsParse), which
  // the loop then tests after each action. The plain loop's grammars have
  // no such action: it does not test.
  bool ActionsMayEndParse = true;

  // No rule read per token or per action differs from the plain loop's (but
  // the typing of shifted keywords, which both take).
  bool Plain() const;
};

class TLzLalrParser : public TLzCustomParser {
  LZ_CLASS(TLzLalrParser)
 public:
  // 0 when the statement was accepted; 1 otherwise, also when there is
  // nothing to parse (unless the rules say otherwise). Failures are recorded
  // through OnError.
  int32_t yyparse() override;
  // The next token's code for the grammar, its token in yylval's token slot;
  // 0 at the end of the tokens.
  int32_t yylex(bool SkipTrivia) final;

  bool FindAction(int32_t State, int32_t Symbol, int32_t& Action) const;
  bool FindGoto(int32_t State, int32_t Nonterminal, int32_t& NextState) const;
  // The name the error report gives a token code: the first entry of the
  // dialect's table with that code.
  bool GetTokenName(int32_t Code, WideString& Name) const;
  // The same, searched in Names.
  static bool FirstTokenName(std::span<const TRWord> Names, int32_t Code, WideString& Name);
  // A second source of names for the expected-token text; none here.
  virtual bool GetSecondaryTokenName(int32_t Code, WideString& Name);
  // ";" first when the state reduces on it, then up to 20 upper-cased names
  // in table order, each followed by a blank, "..." when more were left
  // out (MarkLeftOutNames); "Unknown" when the state expects nothing that
  // has a name.
  WideString ExpectedTokensText(int32_t State, int32_t Lookahead);
  // Expected: the text of ExpectedTokensText for State, when it is at hand.
  virtual void ReportSyntaxError(int32_t State, int32_t Lookahead,
                                 const WideString* Expected = nullptr);
  void yyerror(WideStringView Message) { ErrorMessage = WideString(Message); }

  // How CollectRawTokens ends.
  struct TRawTokenRules {
    // The ")" that closes more than was opened is given back: the grammar
    // reads it next.
    bool CloseParenEnds = true;
    // A ";" is taken as the last token; else it is given back.
    bool TakeSemicolon = true;
    // Blanks, line breaks and comments are taken too.
    bool TakeTrivia = false;
  };
  // Takes the tokens that follow into Into: up to the end of the tokens, a
  // ";" or (by the rules) the ")" that closes more than was opened. For
  // actions that keep a clause as raw tokens; they must be reduced without a
  // lookahead read.
  void CollectRawTokens(TSourceTokenList* Into, const TRawTokenRules& Rules);
  void CollectRawTokens(TSourceTokenList* Into) { CollectRawTokens(Into, TRawTokenRules{}); }

  // The generated action of rule yyrule. The loop takes itself the step of
  // a rule whose action the tables mark as only passing a value up.
  virtual void RuleAction(int32_t yyrule) = 0;

  const TLalrLoopRules& LoopRules() const { return FRules; }

  // The deepest nesting of the parse stacks.
  static constexpr int32_t kMaxStackDepth = 1048;
  // At most this many names in the expected-token text.
  static constexpr int32_t kMaxExpectedNames = 20;

  TLzYYSType yylval;
  // With RecoverAsYacc: 3 right after a syntax error, one less with each
  // token shifted since.
  uint8_t ErrorFlag = 0;
  // With RecoverAsYacc: the first token of the statement being read after
  // an error, and the first token the last recovery passed over.
  int32_t StmtStartIndex = 0;
  TSourceToken* FirstSkippedToken = nullptr;

  // For the generated actions: $$, the value stack and the stack index of
  // the rule's last symbol.
  TLzYYSType yyval;
  TLzYYSType* yyvs = nullptr;
  int32_t yysp = 0;

 protected:
  // Tables and TokenNames must stay for the rest of the run, as the
  // generated (static) ones do.
  TLzLalrParser(const TParseTables& Tables, std::span<const TRWord> TokenNames,
                const TLalrLoopRules& Rules, TLzComponent* AOwner);

  // The parse stacks at a syntax error, for RecoverAtErrorToken: entries 1
  // to Top are in use, State is the state of the error (the one on top).
  // A recovery sets Top and State to go on with, and Lookahead (-1: read
  // the next token).
  struct TRecoveryPoint {
    const int32_t* States;
    TLzYYSType* Values;
    int32_t Top;
    int32_t State;
    // State is pushed (the error token shifted); false: the parse goes on in
    // State, which is then the one at Top (a token discarded, or the error
    // token given as the lookahead).
    bool Push = true;
    // The result of the parse when the recovery fails.
    int32_t FailResult = 1;
  };
  // Finds the state the parse goes on in after a syntax error (with
  // RecoverWithErrorToken): pops the stacks down to the nearest state that
  // shifts the error token and shifts it there, dropping the lookahead.
  // Answers false when no state takes the error token: the parse fails.
  virtual bool RecoverAtErrorToken(TRecoveryPoint& At);
  // With CloseStatementsBeforeLookahead: whether the statement being parsed
  // ends before this lookahead although no ";" came.
  virtual bool ClosesStatementBefore(int32_t /*Lookahead*/) { return false; }
  // An action set ActionFlag (1 accept, 2 abort, 3 error): whether the parse
  // ends, and with what result.
  virtual bool ActionEndsParse(uint8_t Flag, int32_t& Result);
  // ActionEndsParse for the flag an action set, clearing it when the parse
  // goes on. Out of the loop, which then only tests the flag in memory.
  [[gnu::cold, gnu::noinline]] bool FlaggedActionEndsParse(int32_t& Result);
  // The stacks would grow beyond kMaxStackDepth: the result of the parse.
  virtual int32_t StackOverflow() { return Fail(u"yyparse stack overflow"); }
  // With RecoverAsYacc: the end of the input came while tokens in error were
  // being dropped; the result of the parse.
  virtual int32_t RecoveryReachedEnd() { return Fail(u"yyparse aborted"); }
  const TParseTables& Tables() const { return FTables; }
  // Records a parse that stopped without a syntax error to report; 1.
  int32_t Fail(WideStringView Message);

 private:
  enum class TLastAction : uint8_t { None, Shift, Reduce };

  // The end-of-input token: appended to a list that owns its tokens, else
  // the parser's own, standing one past the list.
  TSourceToken* EndToken();
  // yylex, with the rule it reads given. Without kCodeZeroIsEnd a token of
  // code 0 is given as it is (with its token in yylval): the caller's own
  // test of the end takes it.
  template <bool kCodeZeroIsEnd>
  int32_t NextCode(bool SkipTrivia, bool BindVariablesAsNames);
  // The loop's read where it is no more than a step along the run the last
  // read left off in: the next token whose code the loop takes, passing over
  // the trivia and the tokens of the codes the loop itself passes over
  // (SkipSqlPlus: the SQL*Plus words too), as a turn of NextCode calls
  // would. Nil, with nothing changed, where the run ends first or a
  // variable comes: NextCode then takes the read.
  inline TSourceToken* NextLoopTokenInRun(bool SkipSqlPlus);
  // The rest of the loop's read where NextLoopTokenInRun gave InRun, a
  // token of a code beyond the tables' map or the end's, or nil: the
  // lookahead's code, its token in yylval. Out of the loop: its calls would
  // cost the loop's registers.
  [[gnu::noinline]] int32_t ReadLookaheadSlowly(TSourceToken* InRun, bool SkipSqlPlus,
                                                bool BindVariablesAsNames);
  // The parse loop, compiled once for the plain rules and once for any.
  template <bool kPlain>
  int32_t Loop();
  // What the loop keeps for a syntax error, and the step the error leaves
  // it to take.
  struct TErrorTrail;
  struct TErrorStep;
  // A syntax error at State with the stacks' entries 1 to Top in use: the
  // hook's retry or undo, the ";" reduction, the report and the recovery.
  // Out of the loop so that the loop keeps its own variables in registers.
  // Whether the tokens between the list's indexes From and To (neither
  // included) are all such as the loop passes over.
  bool OnlyTriviaBetween(int32_t From, int32_t To) const;
  // After the hook: notes a keyword it gave the grammar again as a name.
  void NoteKeywordRetry(int32_t State, TErrorTrail& Trail);
  // Reports the error at the first keyword of the run the hook read as
  // names when the token in error is the one right after the run; false
  // when it is not.
  bool ReportAtFirstRetry(TErrorTrail& Trail);
  [[gnu::cold, gnu::noinline]] TErrorStep SyntaxError(int32_t State, int32_t Top, int32_t* States,
                                                      TLzYYSType* Values, TErrorTrail& Trail);
  // SyntaxError's last step with RecoverAsYacc.
  TErrorStep YaccRecovery(int32_t State, int32_t Top, int32_t* States, TLzYYSType* Values,
                          TErrorTrail& Trail);

  const TParseTables& FTables;
  std::span<const TRWord> FTokenNames;
  const TLalrLoopRules FRules;
  bool FPlain = false;
  // The tables as matrices by state and symbol (lalrindex.h), shared by
  // every parser over the same tables; the first token name of each code,
  // made at the first error report.
  const TLalrTablesIndex* FIndex = nullptr;
  mutable const std::vector<int16_t>* FFirstNames = nullptr;
  // The action of each rule, as the loop calls it, by the reduction's
  // action (-rule) from the last entry: the tables' own, or entries that
  // lead to RuleAction when the tables bring none.
  const TRuleActionFn* FRuleActions = nullptr;
  std::vector<TRuleActionFn> FOwnRuleActions;
  std::unique_ptr<TSourceToken> FEndToken;
};

}  // namespace lz
