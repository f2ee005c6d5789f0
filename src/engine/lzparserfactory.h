// The one place that knows which dialect lexer and parser belong to a vendor.
// Every request makes a new object that the caller owns; a vendor without
// that dialect part (yet) gets nil.
#pragma once

#include "engine/lzlexlib.h"
#include "parse/lzbasetype.h"
#include "parse/lzyacclib.h"

namespace lz {

class TLzParserFactory {
 public:
  explicit TLzParserFactory(TDbVendor AVendor) : Vendor(AVendor) {}

  TLzCustomLexer* CreateLexer() const;
  // With its Vendor set to the factory's.
  TLzCustomParser* CreateParser() const;
  TLzCustomParser* CreatePlsqlParser() const;

  // Whether the vendor has a lexer at all (SQL Server for the generic vendor
  // is decided by the caller before it asks).
  static bool HasDialect(TDbVendor Vendor);

  const TDbVendor Vendor;
};

}  // namespace lz
