/*
 * Converts text between UTF-16 and numbered code pages through iconv. Both conversion functions
 * turn the page number into an iconv name, open a converter for that one call and let its loop run
 * over the whole input as raw bytes. An unsupported page throws EConvertError, even for empty
 * text, while input that cannot be converted becomes a question mark and the conversion goes on.
 */
#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <string>

#include "platform/lzerrors.h"

namespace lz {

namespace {

std::string ConverterName(int codePage) {
  switch (codePage) {
    case 950:
      return "BIG5";
    default:
      return "CP" + std::to_string(codePage);
  }
}

// One converter for the length of one conversion.
class TConverter {
 public:
  // iconv_open reports failure by returning -1 cast to iconv_t, so the constructor doesn't throw
  // and callers must check Valid() before Run.
  TConverter(const std::string& to, const std::string& from)
      : FHandle(iconv_open(to.c_str(), from.c_str())) {}
  ~TConverter() {
    if (Valid()) iconv_close(FHandle);
  }
  // A copy would close the same handle a second time.
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;
  bool Valid() const { return FHandle != reinterpret_cast<iconv_t>(-1); }

  // Converts all of in; Skip tells how many input bytes an unconvertible
  // sequence at a position takes, which is written as Replacement.
  template <class Skip>
  std::string Run(std::string_view in, std::string_view replacement, Skip skip) {
    std::string out;
    out.resize(in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    size_t used = 0;
    while (srcLeft > 0) {
      // Recomputed on every pass, because a resize may move the buffer.
      char* dst = out.data() + used;
      size_t dstLeft = out.size() - used;
      const size_t r = iconv(FHandle, &src, &srcLeft, &dst, &dstLeft);
      // Output written before an error counts too, so this comes before the result is checked.
      used = out.size() - dstLeft;
      if (r != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      // EILSEQ or EINVAL: the sequence at src cannot be converted.
      const size_t n = std::min(srcLeft, skip(src, srcLeft));
      src += n;
      srcLeft -= n;
      if (out.size() - used < replacement.size()) out.resize(out.size() * 2 + replacement.size());
      // The replacement goes in as it stands, not through iconv, so it must already be in the
      // target encoding.
      out.replace(used, replacement.size(), replacement);
      used += replacement.size();
    }
    out.resize(used);
    return out;
  }

 private:
  iconv_t FHandle;
};

}  // namespace

bool CodePageAvailable(int codePage) {
  if (codePage <= 0) return false;
  TConverter probe(ConverterName(codePage), "UTF-16LE");
  return probe.Valid();
}

std::string WideToCodePage(WideStringView text, int codePage) {
  TConverter c(ConverterName(codePage), "UTF-16LE");
  if (!c.Valid()) throw EConvertError("Code page " + std::to_string(codePage) + " is not supported");
  std::string in;
  in.reserve(text.size() * 2);
  for (WideChar ch : text) {
    // Low byte first, as UTF-16LE requires: 0x20AC becomes AC 20.
    in.push_back(static_cast<char>(ch & 0xFF));
    in.push_back(static_cast<char>(ch >> 8));
  }
  return c.Run(in, "?", [](const char* p, size_t left) -> size_t {
    // A surrogate pair is one character.
    if (left >= 4) {
      const unsigned hi = static_cast<unsigned char>(p[1]);
      const unsigned lo = static_cast<unsigned char>(p[3]);
      // U+1F600 is stored as 3D D8 00 DE, so hi is D8 and lo is DE: all four bytes are skipped and
      // give one "?", not two.
      if (hi >= 0xD8 && hi <= 0xDB && lo >= 0xDC && lo <= 0xDF) return 4;
    }
    return 2;
  });
}

WideString CodePageToWide(std::string_view bytes, int codePage) {
  TConverter c("UTF-16LE", ConverterName(codePage));
  if (!c.Valid()) throw EConvertError("Code page " + std::to_string(codePage) + " is not supported");
  // The explicit length keeps the zero byte of the UTF-16LE "?".
  const std::string out = c.Run(bytes, std::string_view("?\0", 2), [](const char*, size_t) -> size_t { return 1; });
  WideString text;
  text.reserve(out.size() / 2);
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    text.push_back(static_cast<WideChar>(static_cast<unsigned char>(out[i]) |
                                         (static_cast<unsigned char>(out[i + 1]) << 8)));
  }
  return text;
}

}  // namespace lz
