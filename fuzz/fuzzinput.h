// What the fuzz targets share: reading a vendor and a script out of the
// fuzzer's bytes, and the vendors that have a lexer in this build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/lzbasetype.h"

namespace lz::fuzz {

// The vendors with a dialect; a target picks one with the first input byte.
inline const std::vector<TDbVendor>& DialectVendors() {
  static const std::vector<TDbVendor> vendors = {DbVMssql, DbVOracle, DbVMysql, DbVAccess,
                                                 DbVDB2,   DbVGeneric};
  return vendors;
}

struct TFuzzInput {
  TDbVendor Vendor = DbVOracle;
  std::u16string Text;
};

// The first byte picks the vendor; the rest is the script as UTF-16 LE
// units, any of them: lone surrogates and character 0 included.
inline TFuzzInput ReadInput(const uint8_t* Data, size_t Size) {
  TFuzzInput in;
  if (Size == 0) return in;
  in.Vendor = DialectVendors()[Data[0] % DialectVendors().size()];
  for (size_t i = 1; i + 1 < Size; i += 2) {
    in.Text.push_back(static_cast<char16_t>(Data[i] | (Data[i + 1] << 8)));
  }
  return in;
}

}  // namespace lz::fuzz
