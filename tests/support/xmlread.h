// Test support: reads XML back into elements with their decoded attribute
// values and text, so that a test can check what a writer meant, not only
// that its output is well formed (support/xmlcheck.h says that). Elements,
// attributes, character data, the five named entities and character
// references; anything else raises std::runtime_error.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lz::test {

// Turns one XML document into a tree that owns decoded copies of its names, attribute values and
// text, and throws at the first thing it cannot read. XmlReader::Read moves a cursor through
// Element, which calls itself for children and Reference for each '&' in a value or in text.
// Attributes and children keep their source order, and Attr answers the first attribute whose name
// matches. Nothing in the tree points into the text, so the text may go away once Read returns.
struct XmlElement {
  std::u16string Name;
  std::vector<std::pair<std::u16string, std::u16string>> Attributes;
  std::vector<std::unique_ptr<XmlElement>> Children;
  std::u16string Text;  // the character data directly inside, decoded

  // The attribute's value; fails loudly when missing.
  const std::u16string& Attr(std::u16string_view name) const {
    for (const auto& [key, value] : Attributes) {
      if (key == name) return value;
    }
    throw std::runtime_error("missing XML attribute");
  }
};

// The parsing methods expect pos_ at the start of their construct and leave it just past the end.
// A mismatch goes through Fail, so no method returns an error value; the unique_ptrs free a
// half-built tree as the exception passes.
class XmlReader {
 public:
  // The document's one root element.
  static std::unique_ptr<XmlElement> Read(std::u16string_view text) {
    XmlReader r(text);
    r.Blanks();
    auto root = r.Element();
    r.Blanks();
    if (r.pos_ != text.size()) r.Fail("text after the root element");
    return root;
  }

 private:
  explicit XmlReader(std::u16string_view text) : s_(text) {}

  [[noreturn]] void Fail(const char* what) const {
    throw std::runtime_error(std::string(what) + " at " + std::to_string(pos_));
  }
  bool At(std::u16string_view w) const { return s_.substr(pos_, w.size()) == w; }
  void Expect(std::u16string_view w) {
    if (!At(w)) Fail("unexpected character");
    pos_ += w.size();
  }
  void Blanks() {
    while (pos_ < s_.size() &&
           (s_[pos_] == u' ' || s_[pos_] == u'\t' || s_[pos_] == u'\r' || s_[pos_] == u'\n')) {
      ++pos_;
    }
  }
  std::u16string Name() {
    const size_t start = pos_;
    while (pos_ < s_.size()) {
      const char16_t c = s_[pos_];
      // Digits, '-' and '.' count only after the first character, so "a-1" is read whole while
      // "-a" stops at once and fails below.
      const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                      (c >= u'0' && c <= u'9' && pos_ > start) || c == u'_' || c == u':' ||
                      ((c == u'-' || c == u'.') && pos_ > start) || c >= 0xC0;
      if (!ok) break;
      ++pos_;
    }
    if (pos_ == start) Fail("name expected");
    return std::u16string(s_.substr(start, pos_ - start));
  }
  // At '&': the character it stands for.
  std::u16string Reference() {
    const size_t semi = s_.find(u';', pos_);
    if (semi == std::u16string_view::npos) Fail("unterminated reference");
    const std::u16string_view ref = s_.substr(pos_ + 1, semi - pos_ - 1);
    pos_ = semi + 1;
    if (ref == u"amp") return u"&";
    if (ref == u"lt") return u"<";
    if (ref == u"gt") return u">";
    if (ref == u"quot") return u"\"";
    if (ref == u"apos") return u"'";
    if (ref.size() > 1 && ref[0] == u'#') {
      const bool hex = ref[1] == u'x';
      char32_t code = 0;
      for (size_t i = hex ? 2 : 1; i < ref.size(); ++i) {
        const char16_t c = ref[i];
        int digit = -1;
        if (c >= u'0' && c <= u'9') digit = c - u'0';
        if (hex && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
        if (hex && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
        if (digit < 0) Fail("bad character reference");
        // Accumulates from the left: "#x41" gives 4 * 16 + 1 = 65, which is 'A'. A letter in a
        // decimal reference leaves digit at -1 and fails above.
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
      }
      if (code < 0x10000) return std::u16string(1, static_cast<char16_t>(code));
      // Code points from 0x10000 up need a surrogate pair: 0x1F600 leaves 0xF600, whose top bits
      // 0x3D give 0xD83D and whose low ten bits 0x200 give 0xDE00.
      code -= 0x10000;
      return {static_cast<char16_t>(0xD800 + (code >> 10)),
              static_cast<char16_t>(0xDC00 + (code & 0x3FF))};
    }
    Fail("unknown entity");
  }
  std::unique_ptr<XmlElement> Element() {
    Expect(u"<");
    auto e = std::make_unique<XmlElement>();
    e->Name = Name();
    for (;;) {
      Blanks();
      if (At(u"/>")) {
        pos_ += 2;
        return e;
      }
      if (At(u">")) {
        ++pos_;
        break;
      }
      std::u16string key = Name();
      Blanks();
      Expect(u"=");
      Blanks();
      if (pos_ >= s_.size() || (s_[pos_] != u'"' && s_[pos_] != u'\'')) Fail("quote expected");
      const char16_t quote = s_[pos_++];
      std::u16string value;
      while (pos_ < s_.size() && s_[pos_] != quote) {
        if (s_[pos_] == u'<') Fail("'<' in an attribute value");
        if (s_[pos_] == u'&') {
          value += Reference();
        } else {
          value += s_[pos_++];
        }
      }
      // The loop stops at the closing quote or at the end of the text; in the second case this
      // call raises.
      Expect(std::u16string_view(&quote, 1));
      e->Attributes.emplace_back(std::move(key), std::move(value));
    }
    for (;;) {
      if (pos_ >= s_.size()) Fail("unclosed element");
      // This test must precede the one for "<", which would take an end tag for a child. Comments
      // and CDATA do reach the child branch, where Name raises on the '!'.
      if (At(u"</")) {
        pos_ += 2;
        if (Name() != e->Name) Fail("end tag of another element");
        Blanks();
        Expect(u">");
        return e;
      }
      if (At(u"<")) {
        e->Children.push_back(Element());
      } else if (At(u"&")) {
        e->Text += Reference();
      } else {
        // Character data gathers in one string, so "a<b/>c" leaves Text as "ac" and the child's
        // place in it is not kept.
        e->Text += s_[pos_++];
      }
    }
  }

  std::u16string_view s_;
  size_t pos_ = 0;
};

}  // namespace lz::test
