// The parse loop the DB2 and MySQL parsers share: the plain loop that stops
// at the first syntax error the token-error hook does not resolve (their
// grammars have no error productions), with a code of its own that is a
// syntax error at once, without the hook, and an expected-token list cut at
// 20 names with nothing to mark the cut. Both parsers also keep the
// statements their grammars do not take apart as the raw tokens of a node.
#pragma once

#include <cstdint>
#include <span>

#include "parse/lzlalrparser.h"
#include "parse/lzyacclib.h"
#include "parse/parsetables.h"

namespace lz {

class TLz_Node;

class TLzFirstErrorParser : public TLzLalrParser {
  LZ_CLASS(TLzFirstErrorParser)
 public:
  // The loop's rules: ErrorCode is the code a token handler gives a token
  // to make it a syntax error there; a bind variable reaches the grammar
  // as an identifier when BindVariablesAsNames (its token changed).
  static TLalrLoopRules LoopRules(int32_t ErrorCode, bool BindVariablesAsNames);

  // Keeps the rest of the statement as Node's keyword tokens: First, then
  // every token up to the end of the input or a ";" (or a statement-ending
  // "@"), which is given back for the loop to read. Only nodes of the kinds
  // CollectsRawTokensOf names are filled: any other is left as it is and
  // no token is read. The action that calls it must be reduced without a
  // lookahead read.
  void CollectRawTokens(TLz_Node* Node, TSourceToken* First);

 protected:
  // RawTrivia: blanks, line breaks and comments are kept with the raw
  // tokens; else they are passed over.
  TLzFirstErrorParser(const TParseTables& Tables, std::span<const TRWord> TokenNames,
                      const TLalrLoopRules& Rules, bool RawTrivia, TLzComponent* AOwner)
      : TLzLalrParser(Tables, TokenNames, Rules, AOwner), FRawTrivia(RawTrivia) {}

  virtual bool CollectsRawTokensOf(int32_t NodeKind) const = 0;

 private:
  const bool FRawTrivia;
};

}  // namespace lz
