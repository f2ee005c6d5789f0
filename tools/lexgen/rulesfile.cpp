// Reading a rules file: the three sections, the regular expressions of the
// definitions and rules, and the action code (kept verbatim; only its braces,
// string literals and comments are understood, to find where it ends).

#include <cctype>
#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

#include "lexgen.h"

namespace lz::lexgen {

// The message starts with "file:line: ", which main prints unchanged; the parts are also kept
// separately.
EGenError::EGenError(const std::string& file, int line, const std::string& text)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + text),
      file_(file),
      line_(line),
      text_(text) {}

// Tells whether the expression can match the empty string, by recursion over the tree. ParseRule
// refuses nullable heads and trails with it, and FirstClasses uses it to look past optional items.
// In (a|b*)c the alternation is nullable through b*, but c is a Set, so the whole is not.
bool Nullable(const TRegex& re) {
  switch (re.Kind) {
    case TRegex::Empty:
      return true;
    case TRegex::Set:
      return false;
    case TRegex::Concat:
      for (const auto& item : re.Items)
        if (!Nullable(*item)) return false;
      return true;
    case TRegex::Alt:
      for (const auto& item : re.Items)
        if (Nullable(*item)) return true;
      return false;
    case TRegex::Repeat:
      // With a minimum of zero the item can be left out; otherwise the repetition is empty just
      // when the item itself can be, as in (a*)+.
      return re.Min == 0 || Nullable(*re.Items[0]);
  }
  return false;
}

TClassSet FirstClasses(const TRegex& re) {
  TClassSet first;
  switch (re.Kind) {
    case TRegex::Empty:
      break;
    case TRegex::Set:
      first = re.Classes;
      break;
    case TRegex::Concat:
      for (const auto& item : re.Items) {
        first |= FirstClasses(*item);
        // A later item can begin the match only while everything before it can be empty. For a?bc
        // the result is a and b: the loop stops at b and does not reach c.
        if (!Nullable(*item)) break;
      }
      break;
    case TRegex::Alt:
      for (const auto& item : re.Items) first |= FirstClasses(*item);
      break;
    case TRegex::Repeat:
      // Max is -1 for an open-ended repetition, so the test is against zero and not for a positive
      // number.
      if (re.Max != 0) first = FirstClasses(*re.Items[0]);
      break;
  }
  return first;
}

namespace {

// Repetition counts are expanded into copies; this keeps the automaton sane.
constexpr int kMaxRepeatCount = 255;

TRegexPtr MakeSet(const TClassSet& classes) {
  auto re = std::make_shared<TRegex>();
  re->Kind = TRegex::Set;
  re->Classes = classes;
  return re;
}

// Relies on a default-constructed TRegex having the kind Empty.
TRegexPtr MakeEmpty() { return std::make_shared<TRegex>(); }

// A list of one collapses to its item, so a single character stays a bare Set and a list node made
// here has at least two items. Callers never pass an empty list: ParseConcat refuses one and
// ParseString turns it into MakeEmpty.
TRegexPtr MakeList(TRegex::TKind kind, std::vector<TRegexPtr> items) {
  if (items.size() == 1) return items[0];
  auto re = std::make_shared<TRegex>();
  re->Kind = kind;
  re->Items = std::move(items);
  return re;
}

// A max of -1 means no upper limit. The item is shared through its pointer, and one definition's
// tree can hang under many rules, so a node must not be changed once it is built.
TRegexPtr MakeRepeat(TRegexPtr item, int min, int max) {
  auto re = std::make_shared<TRegex>();
  re->Kind = TRegex::Repeat;
  re->Items.push_back(std::move(item));
  re->Min = min;
  re->Max = max;
  return re;
}

TClassSet SingleClass(int cls) {
  TClassSet set;
  set.set(cls);
  return set;
}

// Every class a character can be, but the end of input.
TClassSet AllCharacters() {
  TClassSet set;
  set.set();
  set.reset(kEndOfInputClass);
  return set;
}

// Line feed is left out, so trimming and SkipBlanks stay on their line; ParseRule needs that to
// tell an empty action from text on the next line. Carriage return is included, so a lone one at a
// line end is trimmed away.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A read position in the rules file that knows its line.
class TCursor {
 public:
  // Keeps a view of the text and a reference to the file name, so both must outlive the cursor.
  // The line passed in is that of the text's first character, which lets Definition parse a piece
  // of one line under its real number.
  TCursor(std::string_view text, const std::string& file, int line)
      : text_(text), file_(file), line_(line) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  // Gives '\0' past the end, so lookahead needs no bounds check. A zero byte in the text looks the
  // same; AtEnd tells the two apart.
  char Peek(size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  // Does not check for the end: the caller must know that a character is left. It is the one place
  // that moves pos_, which keeps line_ right, so skipping loops call it for each character instead
  // of jumping.
  char Next() {
    char c = text_[pos_++];
    if (c == '\n') ++line_;
    return c;
  }
  size_t Pos() const { return pos_; }
  int Line() const { return line_; }
  std::string_view Slice(size_t from, size_t to) const { return text_.substr(from, to - from); }
  // Searches from the current position but returns an offset into the whole text, comparable with
  // Pos().
  size_t Find(std::string_view s) const { return text_.find(s, pos_); }
  bool AtLineEnd() const { return AtEnd() || Peek() == '\n'; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek())) Next();
  }
  // The rest of the current line, without its line feed (which is consumed).
  std::string_view RestOfLine() {
    size_t from = pos_;
    while (!AtLineEnd()) Next();
    std::string_view rest = Slice(from, pos_);
    // The last line may lack a line feed, in which case there is nothing to consume.
    if (!AtEnd()) Next();
    return rest;
  }
  // Reports the line the cursor has reached; FailAt serves for constructs that began on an earlier
  // one.
  [[noreturn]] void Fail(const std::string& text) const { throw EGenError(file_, line_, text); }
  [[noreturn]] void FailAt(int line, const std::string& text) const {
    throw EGenError(file_, line, text);
  }

 private:
  std::string_view text_;
  const std::string& file_;
  size_t pos_ = 0;
  int line_;
};

using TDefinitions = std::map<std::string, TRegexPtr, std::less<>>;

// Regular expressions in the lex manner. A regex ends at an unquoted blank or
// the line end; what may follow depends on the caller.
class TRegexParser {
 public:
  // Works on the caller's cursor and leaves it where the regex ended, so ParseRule can go straight
  // on to the action.
  TRegexParser(TCursor& cur, const TDefinitions& defs, bool inRule)
      : cur_(cur), defs_(defs), inRule_(inRule) {}

  // head, or head/trail when trailing context is allowed.
  std::pair<TRegexPtr, TRegexPtr> ParseTop() {
    if (AtRegexEnd()) cur_.Fail("missing regular expression");
    // At depth 0 this comes back only at a blank, the line end or a '/', because an unmatched ')'
    // fails inside ParseConcat.
    TRegexPtr head = ParseAlt(0);
    TRegexPtr trail;
    if (cur_.Peek() == '/') {
      if (!inRule_)
        cur_.Fail("trailing context '/' is only allowed in a rule, not in a definition");
      cur_.Next();
      if (AtRegexEnd()) cur_.Fail("missing trailing context after '/'");
      trail = ParseAlt(0);
      if (cur_.Peek() == '/') cur_.Fail("more than one '/' in a rule");
    }
    // Without a '/' trail is null, which is how ParseRule recognises a rule with no trailing
    // context.
    return {head, trail};
  }

 private:
  // Tested only between atoms. ParseString, ParseClass and ReadEscape consume blanks themselves,
  // so a blank in quotes, in brackets or after a backslash does not end the regex.
  bool AtRegexEnd() const { return cur_.AtEnd() || cur_.Peek() == '\n' || IsBlank(cur_.Peek()); }

  // Lowest precedence: ParseAlt calls ParseConcat, which calls ParsePostfix, which calls
  // ParseAtom, so ab|c* groups as (ab)|(c*). depth counts the open parentheses and decides whether
  // ')' , '/' or the regex's end is acceptable.
  TRegexPtr ParseAlt(int depth) {
    std::vector<TRegexPtr> alternatives{ParseConcat(depth)};
    while (cur_.Peek() == '|') {
      cur_.Next();
      alternatives.push_back(ParseConcat(depth));
    }
    return MakeList(TRegex::Alt, std::move(alternatives));
  }

  // Leaves the character that stops it unread, for the caller to handle: '|' for ParseAlt, ')' for
  // ParseAtom, '/' for ParseTop.
  TRegexPtr ParseConcat(int depth) {
    std::vector<TRegexPtr> items;
    for (;;) {
      if (AtRegexEnd()) {
        if (depth > 0) cur_.Fail("missing ')' (a blank ends the regular expression)");
        break;
      }
      char c = cur_.Peek();
      if (c == '|') break;
      if (c == ')') {
        if (depth == 0) cur_.Fail("unmatched ')' (write \\) for the character)");
        break;
      }
      if (c == '/') {
        if (depth > 0) cur_.Fail("trailing context '/' inside parentheses");
        break;
      }
      items.push_back(ParsePostfix(depth));
    }
    // Catches a||b, a trailing '|' and a rule that starts with '/'. An empty string "" does count
    // as an item here.
    if (items.empty()) cur_.Fail("empty alternative in a regular expression (use ? for an option)");
    return MakeList(TRegex::Concat, std::move(items));
  }

  // Suffixes stack from the inside out: a{2}* becomes a repetition (0, -1) around a repetition (2,
  // 2).
  TRegexPtr ParsePostfix(int depth) {
    TRegexPtr atom = ParseAtom(depth);
    for (;;) {
      char c = cur_.Peek();
      if (c == '*') {
        cur_.Next();
        atom = MakeRepeat(atom, 0, -1);
      } else if (c == '+') {
        cur_.Next();
        atom = MakeRepeat(atom, 1, -1);
      } else if (c == '?') {
        cur_.Next();
        atom = MakeRepeat(atom, 0, 1);
      } else if (c == '{' && IsDigit(cur_.Peek(1))) {
        // A digit after '{' makes it a count. Anything else leaves the brace to the next turn of
        // ParseConcat, so a{2} repeats a, while a{NAME} is a followed by a definition.
        cur_.Next();
        int min = ReadCount();
        // {3} gives 3 and 3, {3,} gives 3 and -1, {3,5} gives 3 and 5.
        int max = min;
        if (cur_.Peek() == ',') {
          cur_.Next();
          max = IsDigit(cur_.Peek()) ? ReadCount() : -1;
        }
        if (cur_.Peek() != '}') cur_.Fail("bad repetition: expected {n}, {n,} or {n,m}");
        cur_.Next();
        if (max != -1 && max < min) cur_.Fail("bad repetition: the maximum is below the minimum");
        // Refuses {0} and {0,0}; {0,} has a max of -1 and passes, meaning the same as *.
        if (max == 0) cur_.Fail("bad repetition: {0} matches nothing but the empty string");
        atom = MakeRepeat(atom, min, max);
      } else {
        return atom;
      }
    }
  }

  int ReadCount() {
    int n = 0;
    while (IsDigit(cur_.Peek())) {
      n = n * 10 + (cur_.Next() - '0');
      // Checked after each digit, so n is at most 255 * 10 + 9 = 2559 when it fails, and a long
      // run of digits cannot overflow.
      if (n > kMaxRepeatCount)
        cur_.Fail("repetition count above " + std::to_string(kMaxRepeatCount));
    }
    return n;
  }

  // Switches on the raw character: an escaped one shows up as a backslash and reaches ReadChar
  // through the default case, which is how \* or \( loses its special meaning.
  TRegexPtr ParseAtom(int depth) {
    char c = cur_.Peek();
    switch (c) {
      case '(': {
        cur_.Next();
        if (cur_.Peek() == ')') cur_.Fail("empty parentheses");
        TRegexPtr inner = ParseAlt(depth + 1);
        if (cur_.Peek() != ')') cur_.Fail("missing ')'");
        cur_.Next();
        // A group needs no node of its own: the inner tree is returned as one atom, so a suffix
        // after ')' applies to all of it.
        return inner;
      }
      case '"':
        return ParseString();
      case '[':
        return ParseClass();
      case '.': {
        cur_.Next();
        TClassSet set = AllCharacters();
        set.reset(kLineFeedClass);
        return MakeSet(set);
      }
      case '{':
        return ParseReference();
      case '*':
      case '+':
      case '?':
        cur_.Fail(std::string("'") + c + "' has nothing to repeat (write \\" + c +
                  " for the character)");
      case ']':
      case '}':
        cur_.Fail(std::string("unmatched '") + c + "' (write \\" + c + " for the character)");
      case '^':
        cur_.Fail(
            "'^' (line start) is only allowed at the start of a rule (write \\^ for the "
            "character)");
      case '$':
        cur_.Fail(
            "'$' (line end) is not supported: use trailing context such as /\\n, or write \\$ "
            "for the character");
      default:
        return MakeSet(SingleClass(ReadChar()));
    }
  }

  // Operators and blanks are plain characters between the quotes. The string comes back as one
  // atom, so "ab"+ repeats ab and not just b.
  TRegexPtr ParseString() {
    int line = cur_.Line();
    cur_.Next();
    std::vector<TRegexPtr> items;
    for (;;) {
      if (cur_.AtLineEnd()) cur_.FailAt(line, "unterminated string (missing '\"')");
      if (cur_.Peek() == '"') {
        cur_.Next();
        break;
      }
      items.push_back(MakeSet(SingleClass(ReadChar())));
    }
    if (items.empty()) return MakeEmpty();
    return MakeList(TRegex::Concat, std::move(items));
  }

  TRegexPtr ParseClass() {
    cur_.Next();
    bool negate = false;
    if (cur_.Peek() == '^') {
      cur_.Next();
      negate = true;
    }
    TClassSet set;
    // A ']' directly after '[' or '[^' is an ordinary member, so []a] matches ']' or 'a'. The flag
    // drops once one character has been read.
    bool first = true;
    for (;;) {
      if (cur_.AtLineEnd()) cur_.Fail("unterminated character class (missing ']')");
      if (cur_.Peek() == ']' && !first) {
        cur_.Next();
        break;
      }
      first = false;
      int lo = ReadChar();
      int hi = lo;
      // The '-' makes a range only if an end character follows on this line. In [a-] it fails the
      // test and is read on the next turn as a member of its own; the last comparison covers the
      // end of the text.
      if (cur_.Peek() == '-' && cur_.Peek(1) != ']' && cur_.Peek(1) != '\n' && cur_.Peek(1) != 0) {
        cur_.Next();
        hi = ReadChar();
        if (hi < lo) {
          char buf[96];
          std::snprintf(buf, sizeof buf,
                        "bad character class range \\x%02X-\\x%02X: the end is below the start", lo,
                        hi);
          cur_.Fail(buf);
        }
      }
      // A lone character has lo equal to hi and sets one class; a-c runs from 97 to 99 and sets
      // three. Overlapping ranges just set the same classes again.
      for (int c = lo; c <= hi; ++c) set.set(c);
    }
    // A bare ~set would contain the end-of-input class, which is never a member here; the
    // intersection keeps it out.
    if (negate) set = AllCharacters() & ~set;
    // Only a complement can end up empty, as in [^\x01-\xff], since at least one character has
    // been read.
    if (set.none()) cur_.Fail("character class matches no character");
    return MakeSet(set);
  }

  // Yields the definition's finished tree, not its text, so it acts as if parenthesised: with AB
  // defined as a|b, {AB}c means (a|b)c. A '{' followed by a digit with nothing before it to repeat
  // also lands here and fails.
  TRegexPtr ParseReference() {
    cur_.Next();
    size_t from = cur_.Pos();
    if (!IsIdentStart(cur_.Peek()))
      cur_.Fail("'{' must start a definition name {NAME} or a repetition {n,m}");
    while (IsIdentChar(cur_.Peek())) cur_.Next();
    std::string_view name = cur_.Slice(from, cur_.Pos());
    if (cur_.Peek() != '}') cur_.Fail("missing '}' after the definition name");
    cur_.Next();
    // The map's std::less<> comparator allows the lookup with a string_view, without building a
    // std::string.
    auto it = defs_.find(name);
    if (it == defs_.end()) cur_.Fail("unknown definition {" + std::string(name) + "}");
    return it->second;
  }

  // One character, escaped or not, as its class. Characters above U+00FF all
  // share class 255 with U+00FF itself, so writing one in a rule would match
  // far more than it says; such a literal is refused.
  int ReadChar() {
    unsigned char c = static_cast<unsigned char>(cur_.Next());
    int value;
    if (c == '\\') {
      if (cur_.AtLineEnd()) cur_.Fail("'\\' at the end of the line");
      value = ReadEscape();
    } else if (c >= 0x80) {
      value = ReadUtf8(c);
    } else {
      value = c;
    }
    // Tested after decoding, so a zero byte in the file, \x0 and \x00 are all refused.
    if (value == kEndOfInputClass)
      cur_.Fail("character 0 is the end of input: no rule can match it");
    return value;
  }

  // Expects the backslash to be consumed already and a character to be left on the line; ReadChar
  // checks both.
  int ReadEscape() {
    unsigned char c = static_cast<unsigned char>(cur_.Next());
    switch (c) {
      case 'n':
        return '\n';
      case 'r':
        return '\r';
      case 't':
        return '\t';
      case 'f':
        return '\f';
      case 'v':
        return '\v';
      case 'a':
        return '\a';
      case 'x': {
        int value = 0, digits = 0;
        // Stops after two digits, so \x414 is the character \x41 followed by a plain 4.
        while (digits < 2 && std::isxdigit(static_cast<unsigned char>(cur_.Peek()))) {
          char h = cur_.Next();
          // Setting bit 0x20 turns an upper-case letter into lower case: F becomes 'f' - 'a' + 10
          // = 15, and \xFF gives 15 * 16 + 15 = 255.
          value = value * 16 + (IsDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
          ++digits;
        }
        if (digits == 0) cur_.Fail("\\x needs one or two hexadecimal digits");
        return value;
      }
      default:
        if (c >= 0x80) return ReadUtf8(c);
        // An unknown letter or digit is an error, so \d or \0 is reported instead of silently
        // matching 'd' or '0'.
        if (IsIdentChar(static_cast<char>(c)))
          cur_.Fail(std::string("unknown escape \\") + static_cast<char>(c));
        return c;
    }
  }

  int ReadUtf8(unsigned char lead) {
    // The number of continuation bytes that the lead byte announces, or -1 for 0x80 to 0xBF, which
    // cannot start a character.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead >= 0xF8) cur_.Fail("malformed UTF-8 in a regular expression");
    // Keeps the payload bits of the lead byte: five, four or three of them for one, two or three
    // continuation bytes. For C3 A9 this is 3, and the loop then makes 3 * 64 + 0x29 = 0xE9.
    unsigned value = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
      unsigned char next = static_cast<unsigned char>(cur_.Peek());
      // Looks before consuming, so a sequence cut off by a line feed or the end of the text fails
      // here without running past it.
      if ((next & 0xC0) != 0x80) cur_.Fail("malformed UTF-8 in a regular expression");
      cur_.Next();
      value = (value << 6) | (next & 0x3F);
    }
    if (value > 0xFF) {
      char buf[160];
      std::snprintf(buf, sizeof buf,
                    "character U+%04X is above U+00FF: every UTF-16 unit above U+00FF is class "
                    "255, write \\xff for it",
                    value);
      cur_.Fail(buf);
    }
    return static_cast<int>(value);
  }

  TCursor& cur_;
  const TDefinitions& defs_;
  bool inRule_;
};

// Finds the end of a braced action. Braces in string and character literals
// and in comments do not count.
class TActionScanner {
 public:
  // Keeps the rule's first line for the messages, because a missing brace may show only at the end
  // of the file, far from the rule.
  TActionScanner(TCursor& cur, int ruleLine) : cur_(cur), ruleLine_(ruleLine) {}

  // The cursor must stand on the opening '{', which raises depth to 1 on the first turn. It
  // returns with the cursor just behind the matching '}'.
  void SkipBraced() {
    int depth = 0;
    char prev = '\0';
    while (!cur_.AtEnd()) {
      size_t at = cur_.Pos();
      char c = cur_.Next();
      if (c == '{') {
        ++depth;
      } else if (c == '}') {
        if (--depth == 0) return;
      } else if (c == '/' && cur_.Peek() == '/') {
        while (!cur_.AtLineEnd()) cur_.Next();
      } else if (c == '/' && cur_.Peek() == '*') {
        cur_.Next();
        while (!(cur_.Peek() == '*' && cur_.Peek(1) == '/')) {
          if (cur_.AtEnd()) Unbalanced("unterminated comment in the action");
          cur_.Next();
        }
        cur_.Next();
        cur_.Next();
      } else if (c == '"') {
        if (IsRawStringPrefix(at))
          SkipRawString();
        else
          SkipQuoted('"');
      } else if (c == '\'') {
        // A quote right after a digit or name is a digit separator (1'000),
        // unless the name is a character literal prefix (u'x', L'x').
        if (!IsIdentChar(prev) || IsLiteralPrefix(at)) SkipQuoted('\'');
      }
      prev = c;
    }
    Unbalanced("unbalanced braces in the action (missing '}')");
  }

 private:
  [[noreturn]] void Unbalanced(const std::string& text) {
    cur_.FailAt(ruleLine_, text + " of the rule at line " + std::to_string(ruleLine_));
  }

  void SkipQuoted(char quote) {
    for (;;) {
      if (cur_.AtLineEnd())
        Unbalanced(std::string("unterminated ") + (quote == '"' ? "string" : "character") +
                   " literal in the action");
      char c = cur_.Next();
      if (c == '\\') {
        if (!cur_.AtLineEnd()) cur_.Next();
      } else if (c == quote) {
        return;
      }
    }
  }

  // Text before position `at` (an opening quote), back to the previous
  // non-name character.
  std::string_view WordBefore(size_t at) const {
    size_t from = at;
    while (from > 0 && IsIdentChar(cur_.Slice(from - 1, from)[0])) --from;
    return cur_.Slice(from, at);
  }

  bool IsLiteralPrefix(size_t at) const {
    std::string_view word = WordBefore(at);
    return word == "u" || word == "U" || word == "L" || word == "u8";
  }

  bool IsRawStringPrefix(size_t at) const {
    // The whole word before the quote has to match, so a longer name that merely ends in R does
    // not start a raw string.
    std::string_view word = WordBefore(at);
    return word == "R" || word == "uR" || word == "UR" || word == "LR" || word == "u8R";
  }

  void SkipRawString() {
    size_t from = cur_.Pos();
    while (!cur_.AtEnd() && cur_.Peek() != '(') {
      if (cur_.Peek() == '\n' || cur_.Pos() - from > 16)
        Unbalanced("malformed raw string literal in the action");
      cur_.Next();
    }
    if (cur_.AtEnd()) Unbalanced("malformed raw string literal in the action");
    // For R"xy(...)xy" the slice is xy and the search is for )xy", so quotes, backslashes and
    // braces in the body have no effect.
    std::string closing = ")" + std::string(cur_.Slice(from, cur_.Pos())) + "\"";
    size_t end = cur_.Find(closing);
    if (end == std::string_view::npos) Unbalanced("unterminated raw string literal in the action");
    while (cur_.Pos() < end + closing.size()) cur_.Next();
  }

  TCursor& cur_;
  int ruleLine_;
};

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

bool IsBlankOrComment(std::string_view rest) {
  rest = TrimLeft(rest);
  return rest.empty() || rest.substr(0, 2) == "//";
}

// Only trailing blanks are allowed: an indented %% is not a separator.
bool IsSeparatorLine(std::string_view line) { return TrimRight(line) == "%%"; }

// Splits "word rest" at the first blank.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view s) {
  size_t end = 0;
  while (end < s.size() && !IsBlank(s[end])) ++end;
  return {s.substr(0, end), TrimLeft(s.substr(end))};
}

bool IsIdentifier(std::string_view s) {
  if (s.empty() || !IsIdentStart(s[0])) return false;
  for (char c : s)
    if (!IsIdentChar(c)) return false;
  return true;
}

// Accepts Name, a::Name and ::a::Name. A trailing "::" leaves an empty last piece, which
// IsIdentifier refuses.
bool IsQualifiedName(std::string_view s) {
  size_t from = 0;
  if (s.substr(0, 2) == "::") from = 2;
  for (;;) {
    size_t sep = s.find("::", from);
    if (!IsIdentifier(s.substr(from, sep == std::string_view::npos ? sep : sep - from)))
      return false;
    if (sep == std::string_view::npos) return true;
    from = sep + 2;
  }
}

// One cursor runs through the sections in order, each step leaving it at the start of the next.
// result_ and defs_ fill up as lines are read, so conditions and definitions must come before
// their use.
class TRulesFileParser {
 public:
  TRulesFileParser(std::string_view text, const std::string& fileName)
      : text_(text), file_(fileName) {
    result_.FileName = fileName;
  }

  TRulesFile Parse() {
    TCursor cur(text_, file_, 1);
    ParseDefinitions(cur);
    ParseRules(cur);
    // ParseRules stops either behind the second %% or at the end of the text; in the latter case
    // the epilogue is left untouched.
    if (!cur.AtEnd()) {
      result_.Epilogue.Line = cur.Line();
      result_.Epilogue.Code = std::string(cur.Slice(cur.Pos(), text_.size()));
    }
    // Moves the result out, so Parse can be called once per object.
    return std::move(result_);
  }

 private:
  void ParseDefinitions(TCursor& cur) {
    for (;;) {
      if (cur.AtEnd()) cur.Fail("missing '%%' before the rules");
      int line = cur.Line();
      std::string_view text = cur.RestOfLine();
      // The %% and %{ lines must be recognised before the general '%' test below, or Directive
      // would refuse them as unknown. Testing for blank lines first also guarantees that text[0]
      // exists.
      if (IsSeparatorLine(text)) return;
      if (IsBlankOrComment(text)) continue;
      if (TrimRight(text) == "%{") {
        ReadCodeBlock(cur, line);
        continue;
      }
      if (IsBlank(text[0]))
        Fail(line, "indented text in the definitions (code goes between %{ and %})");
      if (text[0] == '%') {
        Directive(line, text);
        continue;
      }
      Definition(line, text);
    }
  }

  void ReadCodeBlock(TCursor& cur, int line) {
    TCodeBlock block;
    // The code begins on the line after the %{ line.
    block.Line = line + 1;
    for (;;) {
      if (cur.AtEnd()) Fail(line, "missing '%}' for this '%{'");
      std::string_view text = cur.RestOfLine();
      if (TrimRight(text) == "%}") break;
      block.Code.append(text);
      // RestOfLine drops the line feed, so it is put back to keep the code's line structure.
      block.Code.push_back('\n');
    }
    result_.Prologue.push_back(std::move(block));
  }

  // A repeated %name, %class or %action replaces the earlier value, while %include and %start add
  // to their lists.
  void Directive(int line, std::string_view text) {
    auto [word, rest] = SplitWord(text);
    rest = TrimRight(rest);
    if (word == "%name") {
      if (!IsIdentifier(rest)) Fail(line, "%name needs one C++ identifier");
      result_.Name = rest;
    } else if (word == "%class") {
      if (!IsQualifiedName(rest)) Fail(line, "%class needs one (qualified) C++ class name");
      result_.ClassName = rest;
    } else if (word == "%action") {
      if (!IsIdentifier(rest)) Fail(line, "%action needs one C++ identifier");
      result_.ActionFunction = rest;
    } else if (word == "%include") {
      // The delimiters stay part of the stored text; the size test refuses an empty pair.
      bool quoted = rest.size() > 2 && rest.front() == '"' && rest.back() == '"';
      bool angled = rest.size() > 2 && rest.front() == '<' && rest.back() == '>';
      if (!quoted && !angled) Fail(line, "%include needs \"header\" or <header>");
      result_.Includes.emplace_back(rest);
    } else if (word == "%start") {
      if (rest.empty()) Fail(line, "%start needs at least one condition name");
      while (!rest.empty()) {
        auto [name, more] = SplitWord(rest);
        if (!IsIdentifier(name)) Fail(line, "bad start condition name '" + std::string(name) + "'");
        for (const auto& known : result_.Conditions)
          if (known == name)
            Fail(line, "start condition " + std::string(name) + " is declared twice");
        // A condition's position in this list is the index that ReadConditions stores in the
        // rules, so the order must be kept.
        result_.Conditions.emplace_back(name);
        rest = more;
      }
    } else {
      Fail(line, "unknown directive " + std::string(word));
    }
  }

  void Definition(int line, std::string_view text) {
    size_t end = 0;
    while (end < text.size() && IsIdentChar(text[end])) ++end;
    std::string name(text.substr(0, end));
    if (!IsIdentifier(name) || end == text.size() || !IsBlank(text[end]))
      Fail(line, "expected a definition: NAME followed by a regular expression");
    if (defs_.count(name)) Fail(line, "definition " + name + " is defined twice");
    std::string_view body = TrimLeft(text.substr(end));
    // A separate cursor over the body alone, started at the real line number so that errors from
    // the regex parser point to the right place.
    TCursor cur(body, file_, line);
    TRegexParser parser(cur, defs_, false);
    TRegexPtr re = parser.ParseTop().first;
    if (!IsBlankOrComment(cur.RestOfLine()))
      Fail(line, "unexpected text after the definition's regular expression");
    // Entered only after its regex has been parsed, so a definition can use earlier ones but not
    // itself, and the shared trees cannot form a cycle.
    defs_.emplace(name, re);
  }

  void ParseRules(TCursor& cur) {
    while (!cur.AtEnd()) {
      int line = cur.Line();
      char c = cur.Peek();
      if (c == '\n' || IsBlank(c) || (c == '/' && cur.Peek(1) == '/')) {
        std::string_view text = cur.RestOfLine();
        if (!IsBlankOrComment(text))
          Fail(line,
               "indented text in the rules: a rule starts in the first column, comments are "
               "// lines");
        continue;
      }
      // Tested before any rule is parsed, so a regex that begins with two percent signs has to
      // quote or escape them.
      if (c == '%' && cur.Peek(1) == '%') {
        std::string_view text = cur.RestOfLine();
        if (!IsSeparatorLine(text)) Fail(line, "unexpected text after '%%'");
        break;
      }
      ParseRule(cur, line);
    }
    if (result_.Rules.empty()) Fail(cur.Line(), "the rules file has no rules");
    if (result_.Rules.back().FallThrough)
      Fail(result_.Rules.back().Line, "the last rule's action '|' has no following rule");
  }

  void ParseRule(TCursor& cur, int line) {
    TRule rule;
    rule.Number = static_cast<int>(result_.Rules.size()) + 1;
    rule.Line = line;
    if (rule.Number > kMaxRules)
      Fail(line, "too many rules: the lexer runtime allows at most " + std::to_string(kMaxRules));
    // The condition list comes before '^': in ^<A>x the '<' is an ordinary character. A rule that
    // starts with a literal '<' must quote or escape it.
    if (cur.Peek() == '<') rule.Conditions = ReadConditions(cur, line);
    if (cur.Peek() == '^') {
      cur.Next();
      rule.AtLineStart = true;
    }
    TRegexParser parser(cur, defs_, true);
    std::tie(rule.Head, rule.Trail) = parser.ParseTop();
    // A match without characters would not move the scanner forward. An empty trail, tested below,
    // would hold everywhere and so restrict nothing.
    if (!rule.Trail && Nullable(*rule.Head)) Fail(line, "the rule can match the empty string");
    if (rule.Trail && Nullable(*rule.Head))
      Fail(line, "the text before the trailing context '/' can be empty");
    if (rule.Trail && Nullable(*rule.Trail))
      Fail(line, "the trailing context after '/' can be empty");
    // Stops at the line feed, so a rule with nothing after its regex reaches ReadAction at the
    // line end.
    cur.SkipBlanks();
    ReadAction(cur, rule);
    result_.Rules.push_back(std::move(rule));
  }

  // Expects the cursor on '<' and leaves it behind '>'. The result holds indexes into
  // result_.Conditions, and <*> is spelled out as all of them.
  std::vector<int> ReadConditions(TCursor& cur, int line) {
    cur.Next();
    size_t from = cur.Pos();
    while (!cur.AtLineEnd() && cur.Peek() != '>') cur.Next();
    if (cur.Peek() != '>') Fail(line, "missing '>' after the start conditions");
    std::string_view list = cur.Slice(from, cur.Pos());
    cur.Next();
    std::vector<int> conditions;
    if (TrimLeft(TrimRight(list)) == "*") {
      for (size_t k = 0; k < result_.Conditions.size(); ++k)
        conditions.push_back(static_cast<int>(k));
      return conditions;
    }
    for (;;) {
      size_t comma = list.find(',');
      // For the last name comma is npos, and substr then takes the rest of the list.
      std::string_view name = TrimLeft(TrimRight(list.substr(0, comma)));
      if (name.empty()) Fail(line, "empty start condition name in <...>");
      int index = -1;
      for (size_t k = 0; k < result_.Conditions.size(); ++k)
        if (result_.Conditions[k] == name) index = static_cast<int>(k);
      if (index < 0) Fail(line, "unknown start condition " + std::string(name));
      conditions.push_back(index);
      if (comma == std::string_view::npos) break;
      list.remove_prefix(comma + 1);
    }
    return conditions;
  }

  void ReadAction(TCursor& cur, TRule& rule) {
    // Taken before anything is consumed, since reading the action moves the cursor to a later
    // line.
    rule.Action.Line = cur.Line();
    if (cur.AtLineEnd()) {
      cur.RestOfLine();
      return;
    }
    if (cur.Peek() == '{') {
      size_t from = cur.Pos();
      TActionScanner(cur, rule.Line).SkipBraced();
      rule.Action.Code = std::string(cur.Slice(from, cur.Pos()));
      // This is the line of the closing brace, which can be well below the rule's own; it must be
      // read before RestOfLine moves on.
      int line = cur.Line();
      if (!IsBlankOrComment(cur.RestOfLine()))
        Fail(line, "unexpected text after the action's closing '}'");
      return;
    }
    std::string_view text = TrimRight(cur.RestOfLine());
    if (text == "|") {
      rule.FallThrough = true;
      return;
    }
    rule.Action.Code = "{ " + std::string(text) + " }";
  }

  [[noreturn]] void Fail(int line, const std::string& text) const {
    throw EGenError(file_, line, text);
  }

  std::string_view text_;
  const std::string& file_;
  TRulesFile result_;
  TDefinitions defs_;
};

}  // namespace

TRulesFile ParseRulesFile(std::string_view text, const std::string& fileName) {
  // Rules files written on Windows: line ends become plain line feeds.
  std::string normalized;
  normalized.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
      normalized.push_back(text[i]);
  // The parser only views normalized, which lives until Parse returns; the code and names in the
  // result are copied into strings of their own.
  return TRulesFileParser(normalized, fileName).Parse();
}

TRegexPtr ParseRegex(std::string_view text) {
  static const std::string kFile = "<regex>";
  static const TDefinitions kNoDefinitions;
  TCursor cur(text, kFile, 1);
  TRegexPtr re = TRegexParser(cur, kNoDefinitions, false).ParseTop().first;
  if (!cur.AtEnd()) cur.Fail("unexpected text after the regular expression");
  return re;
}

}  // namespace lz::lexgen
