// Exceptions of the library, the internal assertion and the checked cast.
//
// Messages are held as UTF-8; WideMessage() gives them as the UTF-16 text
// that error entries and hints of the library store.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace lz {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  explicit Exception(const std::u16string& message);
  std::string Message() const { return what(); }
  std::u16string WideMessage() const;
};

// An internal invariant did not hold; the message ends with the unit and line.
class EAssertionFailed : public Exception {
 public:
  using Exception::Exception;
};
// An object is not of the class a checked cast asked for.
class EInvalidCast : public Exception {
 public:
  using Exception::Exception;
};
// Text could not be converted (number formats, code pages, encodings).
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
// An index outside a list.
class EListError : public Exception {
 public:
  using Exception::Exception;
};
// Files and streams.
class EStreamError : public Exception {
 public:
  using Exception::Exception;
};
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// Throws EListError "List index out of bounds (<index>)".
[[noreturn]] void ThrowListIndexError(int64_t index);

// Throws EListError "List index out of bounds (<index>)" unless 0 <= index < count.
// Every list read of the analysis passes here: the test stays inline, the
// raise out of line.
inline void CheckListIndex(int64_t index, int64_t count) {
  if (index < 0 || index >= count) [[unlikely]] {
    ThrowListIndexError(index);
  }
}

// Throws EAssertionFailed with "<text> (<unit>, line <line>)".
[[noreturn]] void AssertFailed(std::string_view text, const char* unit, int line);

}  // namespace lz

// Internal invariant: always checked (also in release builds), never aborts.
#define LZ_ASSERT(cond, text)                                    \
  do {                                                           \
    if (!(cond)) ::lz::AssertFailed((text), __FILE__, __LINE__); \
  } while (0)

// Unconditional failure with the unit and line, for "cannot happen" branches.
#define LZ_FAIL(text) ::lz::AssertFailed((text), __FILE__, __LINE__)

namespace lz {

namespace detail {
template <class T>
concept HasClassName = requires(const T* p) {
  p->ClassName();
};

[[noreturn]] void ThrowInvalidCast(std::string_view from, std::string_view to);
}  // namespace detail

// Checked downcast: a null pointer passes through as null, an object of
// another class raises EInvalidCast naming both classes.
template <class To, class From>
To* lz_cast(From* p) {
  if (p == nullptr) return nullptr;
  if (auto* q = dynamic_cast<To*>(p)) return q;
  if constexpr (detail::HasClassName<From> && detail::HasClassName<To>) {
    detail::ThrowInvalidCast(p->ClassName(), To::StaticClassName());
  } else {
    detail::ThrowInvalidCast(typeid(*p).name(), typeid(To).name());
  }
}

}  // namespace lz
