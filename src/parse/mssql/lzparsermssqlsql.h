// The SQL Server parser (also the generic vendor's): the LALR(1) driver
// over a SQL Server grammar's tables. Its loop differs from the plain one in
// the rules of MssqlLoopRules: a keyword the grammar cannot take is offered
// to the token-error hook, which may read it again as a name; a statement
// followed by CREATE or ALTER PROCEDURE, PROC or FUNCTION is closed without
// its ";"; errors are recovered from as yacc does, through the grammar's
// error productions, so that one bad statement does not lose the batch; the
// error report at the end of the input names the BEGIN, CASE or END left
// without its partner. Grammar actions keep statements the grammar does not
// read in detail as raw tokens (CollectRawTokens).
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "base/lzbasetype.h"
#include "parse/lzlalrparser.h"
#include "parse/parsetables.h"

namespace lz {

class _TMssqlStmt;

class TLzParserMssqlSql : public TLzLalrParser {
  LZ_CLASS(TLzParserMssqlSql)
 public:
  // Over the SQL Server grammar's tables.
  explicit TLzParserMssqlSql(TLzComponent* AOwner = nullptr);

  static std::span<const TRWord> TokenNames();
  static const TLalrLoopRules& MssqlLoopRules();

  // 0 when the tokens were accepted or hold nothing but blanks, line breaks
  // and comments (also after errors recovery got past); 1 after a stack
  // overflow; -1 after any other abort.
  int32_t yyparse() override;
  // The generated actions of the SQL Server grammar.
  void RuleAction(int32_t yyrule) override;
  // The action of one rule, which RuleAction calls (generated with it).
  template <int32_t Rule>
  void RuleActionOf();
  // At the end of the input the token text is "end of input" followed by a
  // line for each BEGIN, CASE or END that has no partner.
  void ReportSyntaxError(int32_t State, int32_t Lookahead,
                         const WideString* Expected = nullptr) override;
  // The lines ReportSyntaxError adds at the end of the input, for the
  // parser's token list.
  WideString UnclosedBlocksText() const;

  // Keeps the rest of a statement as raw tokens in Node's keyword tokens:
  // every token read from here, blanks and comments too, up to the ";"
  // (left for the grammar to read) or the token that starts another
  // statement (left to be read again), or the end of the input. What counts
  // as a statement start and how the collection starts depend on Node's
  // kind (Token is the statement's first keyword); a kind with no such rule
  // collects nothing. A rule that calls it must be reduced without reading a
  // lookahead; a lookahead read anyway is given back first.
  void CollectRawTokens(TLz_Node* Node, TSourceToken* Token);

  // True at the start of a parse and after GO, false after any other
  // statement: a procedure name alone runs it only at a batch's start.
  bool BatchStart = true;
  // The statement type the command tables give a token (sstInvalid when it
  // starts no statement); unset, no token starts one. The raw-token
  // collector ends a statement before the next one.
  std::function<TSqlStatementType(TSourceToken*)> StatementTypeOf;
  // Called, when set, for each statement the grammar completes: its
  // wrapper, its type and the indexes of its first and last tokens.
  std::function<void(TLz_Node*, TSqlStatementType, int32_t, int32_t)> StatementHook;
  // Called, when set, with the wrapper of an error statement that $$ holds
  // when the parse ends in error.
  std::function<void(TLzParserMssqlSql*, TLz_Node*)> ErrorStatementHook;

  // The code a token handler gives a token to make it a syntax error there.
  static constexpr int32_t kAbortTokenCode = 1113;

 protected:
  // Over a grammar's tables, which must stay for the rest of the run.
  explicit TLzParserMssqlSql(const TParseTables& Tables, TLzComponent* AOwner = nullptr);

  // The statement already read ends before CREATE or ALTER PROCEDURE, PROC
  // or FUNCTION: two routines without GO between them are two statements.
  bool ClosesStatementBefore(int32_t Lookahead) override;
  // Reduces on the error token where the grammar can, else pops the stacks
  // to a state that shifts it; the tokens passed over are marked dropped.
  bool RecoverAtErrorToken(TRecoveryPoint& At) override;
  bool ActionEndsParse(uint8_t Flag, int32_t& Result) override;
  int32_t StackOverflow() override;
  int32_t RecoveryReachedEnd() override;

 private:
  void Report(uint8_t Kind, WideStringView Hint, WideStringView TokenText);
  // The two reports of a parse that ends: Hint with TokenText, then
  // "abort !!! "; then the error-statement hook.
  void ReportAbort(WideStringView Hint, WideStringView TokenText);
  // The wrapper $$ holds when it wraps an error statement; nil otherwise.
  _TMssqlStmt* WrappedErrorStatement() const;
  // Calls ErrorStatementHook with it.
  void OfferErrorStatement();
  // The index of Token in the token list, searched back from the lookahead;
  // -1 when it is not there.
  int32_t IndexBeforeLookahead(const TSourceToken* Token) const;
  // The first token a recovery that popped the value entries above Kept
  // (up to Top) passes over.
  int32_t FirstSkippedIndex(const TLzYYSType* Values, int32_t Kept, int32_t Top) const;
};

}  // namespace lz
