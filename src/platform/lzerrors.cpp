/*
 * Builds the messages and throws out of line, so that the header's inline checks carry only a test
 * and a call.
 */
#include "platform/lzerrors.h"

#include "platform/widestr.h"

namespace lz {

Exception::Exception(const std::u16string& message) : std::runtime_error(WideToUtf8(message)) {}

// Converted anew at each call, as only the UTF-8 form is stored.
std::u16string Exception::WideMessage() const { return Utf8ToWide(what()); }

void ThrowListIndexError(int64_t index) {
  throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

void AssertFailed(std::string_view text, const char* unit, int line) {
  std::string msg(text);
  msg += " (";
  msg += unit;
  msg += ", line ";
  msg += std::to_string(line);
  msg += ")";
  throw EAssertionFailed(msg);
}

namespace detail {
void ThrowInvalidCast(std::string_view from, std::string_view to) {
  std::string msg = "Invalid class typecast: ";
  msg += from;
  msg += " is not ";
  msg += to;
  throw EInvalidCast(msg);
}
}  // namespace detail

}  // namespace lz
