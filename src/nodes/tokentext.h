// The text of a source token: either a view of the script's own text, which
// the token list that owns the token keeps alive, or a buffer of its own once
// somebody changes it.
//
// A script holds millions of tokens of a few characters each. Giving each its
// own string made tokenizing spend most of its time in the allocator and most
// of its memory on string headers; a view costs nothing to make and twelve
// bytes to hold.
#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/widestr.h"

namespace lz {

class TTokenText {
 public:
  using size_type = size_t;
  static constexpr size_t npos = WideString::npos;

  TTokenText() = default;
  TTokenText(const TTokenText& Other) { Assign(Other.View()); }
  TTokenText& operator=(const TTokenText& Other) {
    if (this != &Other) Assign(Other.View());
    return *this;
  }
  ~TTokenText() { Release(); }

  TTokenText& operator=(WideStringView Text) {
    // A lexer clears its token before every scan: no call for that. An
    // empty text keeps the buffer for the next one.
    if (!Text.empty()) {
      Assign(Text);
    } else if (FOwned) {
      FLength = 0;
      FPlainToken = 0;
    } else {
      FData = nullptr;
      FLength = 0;
      FPlainToken = 0;
    }
    return *this;
  }
  TTokenText& operator=(const WideString& Text) { return *this = WideStringView(Text); }
  TTokenText& operator=(const char16_t* Text) { return *this = WideStringView(Text); }
  TTokenText& operator+=(WideStringView Text);
  TTokenText& operator+=(char16_t Ch) { return *this += WideStringView(&Ch, 1); }

  // Refers to text that outlives the token; nothing is copied.
  void Borrow(WideStringView Text) {
    if (Text.size() > kMaxLength) TooLong();
    Release();
    FData = Text.data();
    FLength = static_cast<uint32_t>(Text.size());
  }
  // Borrow for a range of a text known to be no longer than a token's text
  // may be: the tokenizing loop checks the script's length once instead.
  void BorrowFitting(WideStringView Text) {
    assert(Text.size() <= kMaxLength);
    Release();
    FData = Text.data();
    FLength = static_cast<uint32_t>(Text.size());
  }
  // BorrowFitting for a text that owns no buffer, as a token the tokenizing
  // loop makes: nothing to free, and no test of that for every token.
  void BorrowFresh(WideStringView Text) {
    assert(Text.size() <= kMaxLength && !FOwned);
    FData = Text.data();
    FLength = static_cast<uint32_t>(Text.size());
    FPlainToken = 0;
    FOwned = 0;
  }
  // A lexer read the text, as it stands, as a token whose own characters
  // settle it wherever it is read again by the same rules: a name, or a
  // string on one line, which only the character after it could make a
  // longer or another token. A reader of the same text elsewhere then need
  // not scan it again. Only that lexer marks a text so (MarkPlainToken);
  // every change of the text clears the mark, so that it never outlives the
  // characters it was given for.
  bool IsPlainToken() const { return FPlainToken != 0; }
  void MarkPlainToken() {
    assert(!empty());
    FPlainToken = 1;
  }
  // Whether every range of a text of Length characters may be borrowed.
  static constexpr bool Fits(size_t Length) { return Length <= kMaxLength; }
  // The text goes on with the characters that directly follow it in the same
  // borrowed buffer: answers false (and changes nothing) when they do not.
  bool ExtendBorrowed(WideStringView Next);
  bool IsBorrowed() const { return !FOwned && FLength > 0; }
  // A buffer of its own, which the destructor frees.
  bool OwnsBuffer() const { return FOwned != 0; }
  // Lets go of the text and its buffer; assigning an empty text keeps the
  // buffer for the next one.
  void clear() { Release(); }

  WideStringView View() const { return WideStringView(FData, FLength); }
  operator WideStringView() const { return View(); }
  operator WideString() const { return WideString(View()); }
  WideString str() const { return WideString(View()); }

  // The read-only part of the string interface that callers of a token's
  // text use.
  const char16_t* data() const { return FData; }
  const char16_t* begin() const { return FData; }
  const char16_t* end() const { return FData + FLength; }
  size_t size() const { return FLength; }
  size_t length() const { return FLength; }
  bool empty() const { return FLength == 0; }
  char16_t operator[](size_t I) const { return FData[I]; }
  char16_t front() const { return FData[0]; }
  char16_t back() const { return FData[FLength - 1]; }
  WideString substr(size_t Pos, size_t Count = npos) const {
    return WideString(View().substr(Pos, Count));
  }
  size_t find(WideStringView S, size_t Pos = 0) const { return View().find(S, Pos); }
  size_t find(char16_t C, size_t Pos = 0) const { return View().find(C, Pos); }
  size_t rfind(WideStringView S, size_t Pos = npos) const { return View().rfind(S, Pos); }
  size_t rfind(char16_t C, size_t Pos = npos) const { return View().rfind(C, Pos); }
  size_t find_first_of(WideStringView S, size_t Pos = 0) const {
    return View().find_first_of(S, Pos);
  }
  size_t find_first_not_of(char16_t C, size_t Pos = 0) const {
    return View().find_first_not_of(C, Pos);
  }
  bool starts_with(WideStringView S) const { return View().starts_with(S); }
  bool starts_with(char16_t C) const { return View().starts_with(C); }
  bool ends_with(WideStringView S) const { return View().ends_with(S); }
  bool ends_with(char16_t C) const { return View().ends_with(C); }
  int compare(WideStringView S) const { return View().compare(S); }

  friend bool operator==(const TTokenText& A, WideStringView B) { return A.View() == B; }
  friend bool operator==(const TTokenText& A, const TTokenText& B) { return A.View() == B.View(); }
  friend bool operator==(const TTokenText& A, const WideString& B) { return A.View() == B; }
  friend bool operator==(const TTokenText& A, const char16_t* B) {
    return A.View() == WideStringView(B);
  }

  friend WideString operator+(const TTokenText& A, WideStringView B) {
    WideString r(A.View());
    r += B;
    return r;
  }
  friend WideString operator+(WideStringView A, const TTokenText& B) {
    WideString r(A);
    r += B.View();
    return r;
  }
  friend WideString operator+(const TTokenText& A, const TTokenText& B) { return A + B.View(); }
  friend WideString operator+(const TTokenText& A, const WideString& B) {
    return A + WideStringView(B);
  }
  friend WideString operator+(const WideString& A, const TTokenText& B) {
    return WideStringView(A) + B;
  }
  friend WideString operator+(WideString&& A, const TTokenText& B) {
    A += B.View();
    return std::move(A);
  }
  friend WideString operator+(const TTokenText& A, const char16_t* B) {
    return A + WideStringView(B);
  }
  friend WideString operator+(const char16_t* A, const TTokenText& B) {
    return WideStringView(A) + B;
  }
  friend WideString operator+(const TTokenText& A, char16_t B) { return A + WideStringView(&B, 1); }
  friend WideString operator+(char16_t A, const TTokenText& B) { return WideStringView(&A, 1) + B; }

 private:
  void Assign(WideStringView Text);
  // An owned buffer keeps its capacity in the two units in front of the
  // text, so that a token that is filled again and again (a lexer's scratch
  // token) reuses it.
  static constexpr size_t kHeader = 2;
  static constexpr size_t kMaxLength = (size_t{1} << 30) - 1;
  [[noreturn]] static void TooLong();
  static void CheckLength(size_t Length);
  static char16_t* Allocate(size_t Capacity);
  size_t Capacity() const;
  void Release() {
    if (FOwned) delete[](FData - kHeader);
    FData = nullptr;
    FLength = 0;
    FPlainToken = 0;
    FOwned = 0;
  }

  const char16_t* FData = nullptr;
  uint32_t FLength : 30 = 0;
  uint32_t FPlainToken : 1 = 0;
  uint32_t FOwned : 1 = 0;
};

}  // namespace lz
