// Test support: a small XML well-formedness reader (no library). It reads a
// fragment of element content (elements, attributes, character data, entity
// and character references, CDATA sections, comments) and answers the first
// fault it meets, or an empty string when the text is well formed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lz::test {

// Scans XML from left to right and answers with the first fault, usually with its offset, or with
// an empty string. Both static entry points build a short-lived checker over the caller's text,
// and the private methods share one cursor, pos_, moving it past what they accept. Content and
// Element call each other, so the call depth follows the nesting of elements. A non-empty string
// from an inner call is handed straight up and ends the scan.
class XmlChecker {
 public:
  // Content: any number of elements and character data.
  static std::string FragmentError(std::u16string_view text) {
    XmlChecker c(text);
    return c.Content(true);
  }
  // A document: exactly one root element, blanks around it.
  static std::string DocumentError(std::u16string_view text) {
    XmlChecker c(text);
    c.SkipBlanks();
    // A leading closing tag counts as no root too; Element would take its '<' and complain about
    // the name instead. Empty or all-blank text also ends here.
    if (!c.At(u"<") || c.At(u"</")) return "no root element";
    std::string error = c.Element();
    if (!error.empty()) return error;
    c.SkipBlanks();
    if (c.pos_ != text.size()) return c.Fault("text after the root element");
    return {};
  }

 private:
  explicit XmlChecker(std::u16string_view text) : s_(text) {}

  // substr throws when its start lies beyond the text, so pos_ must not pass s_.size(). At the end
  // itself it yields an empty view, which matches none of the literals asked for.
  bool At(std::u16string_view w) const { return s_.substr(pos_, w.size()) == w; }
  std::string Fault(const std::string& what) const { return what + " at " + std::to_string(pos_); }
  void SkipBlanks() {
    while (pos_ < s_.size() && IsBlank(s_[pos_])) ++pos_;
  }
  static bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
  static bool NameStart(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':' ||
           c >= 0xC0;
  }
  static bool NameChar(char16_t c) {
    return NameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
  }

  std::u16string Name() {
    const size_t start = pos_;
    if (pos_ >= s_.size() || !NameStart(s_[pos_])) return {};
    while (pos_ < s_.size() && NameChar(s_[pos_])) ++pos_;
    return std::u16string(s_.substr(start, pos_ - start));
  }

  // pos_ moves only once the reference is accepted, so both faults give the offset of its '&'.
  std::string Reference() {
    // at '&'
    const size_t semi = s_.find(u';', pos_);
    if (semi == std::u16string_view::npos) return Fault("unterminated reference");
    const std::u16string_view ref = s_.substr(pos_ + 1, semi - pos_ - 1);
    bool ok = ref == u"amp" || ref == u"lt" || ref == u"gt" || ref == u"quot" || ref == u"apos";
    if (!ok && ref.size() > 1 && ref[0] == u'#') {
      ok = true;
      const bool hex = ref[1] == u'x';
      for (size_t k = hex ? 2 : 1; k < ref.size(); ++k) {
        const char16_t c = ref[k];
        const bool digit = (c >= u'0' && c <= u'9') ||
                           (hex && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')));
        ok = ok && digit;
      }
      // Rejects a bare "#x": its size is 2, so the loop ran zero times and left ok true. "#x41"
      // has size 4 and passes.
      ok = ok && ref.size() > (hex ? 2u : 1u);
    }
    if (!ok) return Fault("unknown reference");
    pos_ = semi + 1;
    return {};
  }

  // Element content up to a closing tag (or the end, for a fragment).
  std::string Content(bool topLevel) {
    while (pos_ < s_.size()) {
      // The order of these tests matters: "<" alone would also match closing tags, CDATA and
      // comments, so it comes after them. Inside an element, "</" is left unread for Element to
      // consume.
      if (At(u"</")) {
        if (topLevel) return Fault("closing tag without opening tag");
        return {};
      }
      if (At(u"<![CDATA[")) {
        const size_t end = s_.find(u"]]>", pos_ + 9);
        if (end == std::u16string_view::npos) return Fault("unterminated CDATA");
        pos_ = end + 3;
      } else if (At(u"<!--")) {
        // The search starts past the four-character opener, so its own dashes cannot serve as the
        // closer: "<!-->" alone is unterminated.
        const size_t end = s_.find(u"-->", pos_ + 4);
        if (end == std::u16string_view::npos) return Fault("unterminated comment");
        pos_ = end + 3;
      } else if (At(u"<")) {
        std::string error = Element();
        if (!error.empty()) return error;
      } else if (At(u"&")) {
        std::string error = Reference();
        if (!error.empty()) return error;
      } else {
        if (At(u"]]>")) return Fault("\"]]>\" in character data");
        ++pos_;
      }
    }
    if (!topLevel) return Fault("unterminated element");
    return {};
  }

  std::string Element() {
    ++pos_;  // '<'
    const std::u16string name = Name();
    if (name.empty()) return Fault("bad element name");
    std::vector<std::u16string> attributes;
    for (;;) {
      const size_t before = pos_;
      SkipBlanks();
      if (At(u"/>")) {
        pos_ += 2;
        return {};
      }
      if (At(u">")) {
        ++pos_;
        break;
      }
      // An unmoved cursor means the attribute touches what precedes it, as in a="1"b="2". The tag
      // ends are tested earlier because they need no blank.
      if (pos_ == before) return Fault("no blank before attribute");
      const std::u16string attribute = Name();
      if (attribute.empty()) return Fault("bad attribute name");
      for (const auto& a : attributes) {
        if (a == attribute) return Fault("repeated attribute");
      }
      attributes.push_back(attribute);
      SkipBlanks();
      if (!At(u"=")) return Fault("attribute without value");
      ++pos_;
      SkipBlanks();
      if (pos_ >= s_.size() || (s_[pos_] != u'"' && s_[pos_] != u'\'')) {
        return Fault("unquoted attribute value");
      }
      const char16_t quote = s_[pos_++];
      while (pos_ < s_.size() && s_[pos_] != quote) {
        if (s_[pos_] == u'<') return Fault("'<' in attribute value");
        if (s_[pos_] == u'&') {
          std::string error = Reference();
          if (!error.empty()) return error;
        } else {
          ++pos_;
        }
      }
      if (pos_ >= s_.size()) return Fault("unterminated attribute value");
      ++pos_;
    }
    std::string error = Content(false);
    if (!error.empty()) return error;
    // Content(false) returns an empty string only when it stands at "</", so these two characters
    // are known.
    pos_ += 2;  // "</"
    if (Name() != name) return Fault("closing tag does not match <" + Narrow(name) + ">");
    SkipBlanks();
    if (!At(u">")) return Fault("bad closing tag");
    ++pos_;
    return {};
  }

  // Makes a name fit the narrow message: each UTF-16 unit of 128 or more becomes '?'.
  static std::string Narrow(const std::u16string& w) {
    std::string n;
    for (char16_t c : w) n += c < 128 ? static_cast<char>(c) : '?';
    return n;
  }

  std::u16string_view s_;
  size_t pos_ = 0;
};

}  // namespace lz::test
