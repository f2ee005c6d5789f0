// The one place that knows which dialect lexer and parser belong to a vendor.
// Every request makes a new object that the caller owns; a vendor whose
// dialect has no such part in the build gets nil.
#pragma once

#include "base/lzbasetype.h"
#include "parse/lzlexlib.h"
#include "parse/lzyacclib.h"

namespace lz {

class TLzParserFactory {
 public:
  explicit TLzParserFactory(TDbVendor AVendor) : Vendor(AVendor) {}

  TLzCustomLexer* CreateLexer() const;
  // With its Vendor set to the factory's.
  TLzCustomParser* CreateParser() const;
  TLzCustomParser* CreatePlsqlParser() const;

  // Whether CreateParser makes a parser for the vendor: only then do its
  // statements parse.
  static bool HasGrammar(TDbVendor Vendor);
  // Whether the vendor's grammar reads a statement of this type, First its
  // first solid token, yet. The SQL Server grammar takes a statement it has
  // no rule for, at a batch's start, for a procedure called by name: until
  // its rules are there, such a statement is told unread instead of being
  // read as something it is not.
  static bool ReadsStatement(TDbVendor Vendor, TSqlStatementType Type, const TSourceToken* First);
  // The first word, in Tokens (a statement of Type that Parser is to read),
  // of a statement the grammar does not read yet: the statement itself, or
  // one a SQL Server block, IF or WHILE holds, as the splitter's tables
  // tell statements; nil when the grammar reads them all.
  static const TSourceToken* FirstUnreadStatement(TDbVendor Vendor, TSqlStatementType Type,
                                                  const TSourceTokenList* Tokens,
                                                  TLzCustomParser* Parser);
  // Whether the vendor has a lexer at all (SQL Server for the generic vendor
  // is decided by the caller before it asks).
  static bool HasDialect(TDbVendor Vendor);

  const TDbVendor Vendor;
};

}  // namespace lz
