// Reading a grammar file: a small tokenizer, a recursive-descent reader of
// the three sections, then the checks a yacc user expects (undefined
// symbols, duplicate codes, useless rules, ...).
#include "lalrgen/grammar.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>

namespace lz::lalrgen {

// Gives "g.y:12: error: ..." when file and line are known and "g.y: error: ..." when the line is
// 0. Without a file the program's own name takes that place.
std::string TDiagnostic::Format() const {
  std::string out;
  if (File.empty()) {
    out = "lalrgen";
  } else {
    out = File;
    if (Line > 0) out += ":" + std::to_string(Line);
  }
  out += Level == Error ? ": error: " : ": warning: ";
  out += Message;
  return out;
}

// Errors and warnings share one list, which keeps them in the order found; errors alone raise the
// count.
void TDiagnostics::Error(const std::string& file, int line, const std::string& message) {
  Items_.push_back({TDiagnostic::Error, file, line, message});
  ++ErrorCount_;
}

void TDiagnostics::Warning(const std::string& file, int line, const std::string& message) {
  Items_.push_back({TDiagnostic::Warning, file, line, message});
}

std::string TDiagnostics::Text() const {
  std::string out;
  for (const TDiagnostic& d : Items_) out += d.Format() + "\n";
  return out;
}

// Gives the rule as it would be written, such as "expr: expr '+' term", or "expr: %empty" when it
// has no symbols. Rules and symbols must already have their final numbers.
std::string TGrammar::RuleText(int rule) const {
  const TRule& r = Rules[rule];
  std::string out = Symbols[r.Lhs].Name + ":";
  if (r.Rhs.empty()) out += " %empty";
  for (int s : r.Rhs) out += " " + Symbols[s].Name;
  return out;
}

namespace {

// ---- Tokens ----------------------------------------------------------------

enum class TTok {
  Ident,      // name, possibly qualified with :: (only %class and %namespace accept that)
  Char,       // 'c'; Value is the code, Text the canonical spelling
  Number,     // Value
  Directive,  // Text without the %
  Mark,       // %%
  CodeBlock,  // %{ ... %}; Text is the code between
  Action,     // { ... } with its braces
  String,     // "..." or <...> as written (for %include)
  Colon,
  Bar,
  Semicolon,
  End,
};

// File is an index into the list of input files, and Text holds the spelling used in messages and
// for looking up symbols.
struct TToken {
  TTok Kind = TTok::End;
  std::string Text;
  int64_t Value = 0;
  int File = 0;
  int Line = 0;
};

// Returns one spelling for each character, however the grammar wrote it. Symbols are looked up by
// this text, so 'A' and '\x41' are the same token and not two tokens with one code.
std::string CharSpelling(unsigned char c) {
  switch (c) {
    case '\n':
      return "'\\n'";
    case '\t':
      return "'\\t'";
    case '\r':
      return "'\\r'";
    case '\0':
      return "'\\0'";
    case '\\':
      return "'\\\\'";
    case '\'':
      return "'\\''";
    default:
      break;
  }
  if (c < 32 || c >= 127) {
    static const char* hex = "0123456789abcdef";
    // Control characters and bytes from 127 up become two hex digits, the high half first: 0xE9
    // gives '\xe9'.
    return std::string("'\\x") + hex[c >> 4] + hex[c & 15] + "'";
  }
  return std::string("'") + static_cast<char>(c) + "'";
}

// Turns the files into tokens. After the second %% the rest of the input is
// the epilogue, copied verbatim.
class TLexer {
 public:
  // Keeps references to both arguments, so they must outlive the lexer.
  TLexer(const std::vector<TSourceText>& files, TDiagnostics& diag) : Files_(files), Diag_(diag) {}

  // The count of %% marks runs on across files, so the sections of one grammar may be spread over
  // several of them. Tokens come back as one list that ends with an End token, while epilogue text
  // goes straight to the caller's list.
  std::vector<TToken> Run(std::vector<TCodeBlock>& epilogue) {
    std::vector<TToken> out;
    int marks = 0;
    for (File_ = 0; File_ < static_cast<int>(Files_.size()); ++File_) {
      Pos_ = 0;
      Line_ = 1;
      // The second mark was in an earlier file, so this whole file is epilogue and is not split
      // into tokens.
      if (marks >= 2) {
        epilogue.push_back({Text(), Name(), 1});
        continue;
      }
      while (true) {
        SkipBlanks();
        if (AtEnd()) break;
        TToken t = Next();
        // Next moves forward even when it reports an error, so going on here cannot loop on the
        // same character.
        if (t.Kind == TTok::End) continue;  // a lexical error, already reported
        out.push_back(t);
        if (t.Kind == TTok::Mark && ++marks == 2) {
          // The epilogue starts on the line after the mark.
          size_t eol = Text().find('\n', Pos_);
          // Whatever follows the mark on its own line is dropped. If there is no further line, the
          // epilogue block is empty.
          size_t start = eol == std::string::npos ? Text().size() : eol + 1;
          epilogue.push_back({Text().substr(start), Name(), Line_ + 1});
          break;
        }
      }
    }
    // This End token is what the reader relies on to stop: it looks at the current token without
    // checking for the end of the list. The index is held at 0 or above even for an empty file
    // list.
    TToken end;
    end.Kind = TTok::End;
    end.File = std::max(0, static_cast<int>(Files_.size()) - 1);
    end.Line = Line_;
    out.push_back(end);
    return out;
  }

 private:
  const std::string& Text() const { return Files_[File_].Text; }
  const std::string& Name() const { return Files_[File_].Name; }
  bool AtEnd() const { return Pos_ >= Text().size(); }
  // Gives '\0' beyond the end, so the scanning code can look ahead without testing the length
  // first.
  char Peek(size_t ahead = 0) const {
    return Pos_ + ahead < Text().size() ? Text()[Pos_ + ahead] : '\0';
  }
  // Characters have to be passed one at a time through here, because this is where line ends are
  // counted. Setting Pos_ directly would make later messages name the wrong line.
  void Advance() {
    if (Text()[Pos_] == '\n') ++Line_;
    ++Pos_;
  }
  void Error(int line, const std::string& message) { Diag_.Error(Name(), line, message); }

  void SkipBlanks() {
    while (!AtEnd()) {
      char c = Peek();
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
        Advance();
      } else if (c == '/' && Peek(1) == '/') {
        while (!AtEnd() && Peek() != '\n') Advance();
      } else if (c == '/' && Peek(1) == '*') {
        // Remembers where the comment opens, since by the time it proves unclosed the position is
        // at the end of the file.
        int line = Line_;
        Advance();
        Advance();
        while (!AtEnd() && !(Peek() == '*' && Peek(1) == '/')) Advance();
        if (AtEnd()) {
          Error(line, "comment not closed");
          return;
        }
        Advance();
        Advance();
      } else {
        return;
      }
    }
  }

  // The casts to unsigned char are needed because the <cctype> functions are undefined for
  // negative values, which a plain char can have for bytes above 127.
  static bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
  static bool IdentChar(char c) {
    // A dot is accepted inside a name, though not at its start. Directives that need a C++ name
    // reject it later.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  }

  TToken Make(TTok kind, int line, std::string text = {}, int64_t value = 0) {
    TToken t;
    t.Kind = kind;
    t.Text = std::move(text);
    t.Value = value;
    t.File = File_;
    t.Line = line;
    return t;
  }

  TToken Next() {
    int line = Line_;
    char c = Peek();
    if (IdentStart(c)) {
      size_t start = Pos_;
      while (true) {
        while (!AtEnd() && IdentChar(Peek())) Advance();
        // The two colons join the name only when another name follows them. So lz::TParser is one
        // token, while "expr:" gives a name and then a Colon.
        if (Peek() == ':' && Peek(1) == ':' && IdentStart(Peek(2))) {
          Advance();
          Advance();
          continue;
        }
        break;
      }
      return Make(TTok::Ident, line, Text().substr(start, Pos_ - start));
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
      int64_t value = 0;
      bool overflow = false;
      while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) {
        value = value * 10 + (Peek() - '0');
        if (value > INT32_MAX) overflow = true;
        Advance();
      }
      // The token is still produced, with value 0, so the reader finds a number where it expects
      // one.
      if (overflow) {
        Error(line, "number too large");
        value = 0;
      }
      return Make(TTok::Number, line, std::to_string(value), value);
    }
    switch (c) {
      case ':':
        Advance();
        return Make(TTok::Colon, line, ":");
      case '|':
        Advance();
        return Make(TTok::Bar, line, "|");
      case ';':
        Advance();
        return Make(TTok::Semicolon, line, ";");
      case '\'':
        return CharLiteral();
      case '"':
        return Quoted('"');
      case '<':
        // A '<' begins an include name such as <string>, which ends at '>'.
        return Quoted('>');
      case '{':
        return Action();
      case '%':
        return Percent();
      default:
        break;
    }
    Error(line, std::string("unexpected character '") + c + "'");
    // Steps over the character; otherwise the loop in Run would meet it again without end.
    Advance();
    return Make(TTok::End, line);
  }

  // Reads one character or escape into code, which stays -1 as long as nothing valid was found.
  // The empty literal, an unknown escape and \x without digits therefore all end in the same check
  // below, next to values above 255.
  TToken CharLiteral() {
    int line = Line_;
    Advance();  // '
    int code = -1;
    if (Peek() == '\\') {
      Advance();
      char e = Peek();
      // A backslash at the end of the line or file leaves nothing to escape. The line end is not
      // consumed, so the next token starts cleanly on the following line.
      if (AtEnd() || e == '\n') {
        Error(line, "character literal not closed");
        return Make(TTok::End, line);
      }
      Advance();
      switch (e) {
        case 'n':
          code = '\n';
          break;
        case 't':
          code = '\t';
          break;
        case 'r':
          code = '\r';
          break;
        case 'f':
          code = '\f';
          break;
        case 'v':
          code = '\v';
          break;
        case 'a':
          code = '\a';
          break;
        case 'b':
          code = '\b';
          break;
        case '\\':
          code = '\\';
          break;
        case '\'':
          code = '\'';
          break;
        case '"':
          code = '"';
          break;
        case 'x': {
          code = 0;
          int digits = 0;
          // Takes at most two hex digits in either case: '\x4a' gives 4 * 16 + 10 = 74. A third
          // digit stays unread and fails the test for the closing quote.
          while (std::isxdigit(static_cast<unsigned char>(Peek())) && digits < 2) {
            char h = Peek();
            code = code * 16 + (std::isdigit(static_cast<unsigned char>(h))
                                    ? h - '0'
                                    : std::tolower(static_cast<unsigned char>(h)) - 'a' + 10);
            ++digits;
            Advance();
          }
          if (digits == 0) code = -1;
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            code = e - '0';
            // Takes up to two more octal digits after the first: '\101' gives (1 * 8 + 0) * 8 + 1
            // = 65. Three digits can reach 511, which the range check below rejects.
            for (int i = 0; i < 2 && Peek() >= '0' && Peek() <= '7'; ++i) {
              code = code * 8 + (Peek() - '0');
              Advance();
            }
          }
          break;
      }
    } else if (!AtEnd() && Peek() != '\'' && Peek() != '\n') {
      // Takes a single byte, so a character that UTF-8 writes in several bytes fails at the
      // closing quote and is reported.
      code = static_cast<unsigned char>(Peek());
      Advance();
    }
    if (Peek() != '\'' || code < 0 || code > 255) {
      Error(line,
            "a character literal holds one character (or one escape sequence) and ends with '");
      while (!AtEnd() && Peek() != '\'' && Peek() != '\n') Advance();
      // Together with the loop above, this passes the rest of the bad literal but never goes
      // beyond its line. Reading resumes there without reporting its remains as further errors.
      if (Peek() == '\'') Advance();
      return Make(TTok::End, line);
    }
    Advance();
    // Code 0 belongs to $end, so a literal zero would clash with the end of the input.
    if (code == 0) {
      Error(line, "'\\0' is the end of input and cannot be a grammar symbol");
      return Make(TTok::End, line);
    }
    return Make(TTok::Char, line, CharSpelling(static_cast<unsigned char>(code)), code);
  }

  TToken Quoted(char close) {
    int line = Line_;
    size_t start = Pos_;
    Advance();
    while (!AtEnd() && Peek() != close && Peek() != '\n') Advance();
    if (Peek() != close) {
      Error(line, std::string("missing closing ") + close);
      return Make(TTok::End, line);
    }
    Advance();
    return Make(TTok::String, line, Text().substr(start, Pos_ - start));
  }

  // Skips a C++ string or character literal starting at the quote.
  void SkipCppLiteral() {
    char quote = Peek();
    Advance();
    while (!AtEnd() && Peek() != quote && Peek() != '\n') {
      // Steps over the backslash so that the character behind it is skipped unseen; otherwise the
      // quote in "\"" would end the literal too soon. The loop also ends at a line end, which
      // limits an unclosed literal to its own line.
      if (Peek() == '\\') Advance();
      if (!AtEnd()) Advance();
    }
    if (Peek() == quote) Advance();
  }

  // A braced C++ action: braces nest; strings, character literals and
  // comments may hold unbalanced braces.
  TToken Action() {
    int line = Line_;
    size_t start = Pos_;
    // Next calls this while the opening brace is still unread, so the first pass through the loop
    // raises the depth to 1. The action ends where the depth returns to 0.
    int depth = 0;
    while (!AtEnd()) {
      char c = Peek();
      if (c == '"' || c == '\'') {
        // Skipped as a unit, so that a brace in "}" or '{' does not change the depth.
        SkipCppLiteral();
        continue;
      }
      if (c == '/' && Peek(1) == '/') {
        while (!AtEnd() && Peek() != '\n') Advance();
        continue;
      }
      if (c == '/' && Peek(1) == '*') {
        Advance();
        Advance();
        while (!AtEnd() && !(Peek() == '*' && Peek(1) == '/')) Advance();
        if (!AtEnd()) {
          Advance();
          Advance();
        }
        continue;
      }
      Advance();
      if (c == '{') ++depth;
      if (c == '}' && --depth == 0)
        return Make(TTok::Action, line, Text().substr(start, Pos_ - start));
    }
    // Reported at the line of the opening brace. The search has used up the rest of the file by
    // now, so no more tokens come from it.
    Error(line, "action not closed: missing }");
    return Make(TTok::End, line);
  }

  // Tells apart what can follow a percent sign: a second one for the section mark, a brace for a
  // code block, or a directive name.
  TToken Percent() {
    int line = Line_;
    Advance();  // %
    if (Peek() == '%') {
      Advance();
      return Make(TTok::Mark, line, "%%");
    }
    if (Peek() == '{') {
      Advance();
      // The first %} ends the block wherever it stands, because the code between is copied and not
      // scanned.
      size_t end = Text().find("%}", Pos_);
      if (end == std::string::npos) {
        Error(line, "%{ block not closed: missing %}");
        while (!AtEnd()) Advance();
        return Make(TTok::End, line);
      }
      // The code starts on the line after %{ when the rest of that line is blank.
      size_t begin = Pos_;
      int codeLine = line;
      size_t eol = Text().find('\n', begin);
      if (eol != std::string::npos && eol < end &&
          Text().find_first_not_of(" \t\r", begin) >= eol) {
        begin = eol + 1;
        ++codeLine;
      }
      std::string code = Text().substr(begin, end - begin);
      while (Pos_ < end + 2) Advance();
      TToken t = Make(TTok::CodeBlock, codeLine, std::move(code));
      return t;
    }
    // The hyphen is allowed here, unlike in names, for directives such as expect-rr and
    // token-names.
    size_t start = Pos_;
    while (!AtEnd() && (IdentChar(Peek()) || Peek() == '-')) Advance();
    if (Pos_ == start) {
      Error(line, "stray %");
      return Make(TTok::End, line);
    }
    return Make(TTok::Directive, line, Text().substr(start, Pos_ - start));
  }

  const std::vector<TSourceText>& Files_;
  TDiagnostics& Diag_;
  int File_ = 0;
  size_t Pos_ = 0;
  int Line_ = 1;
};

// ---- Reader ----------------------------------------------------------------

enum class TKind { Unknown, Token, Nonterminal };

// A symbol while the grammar is read; the final numbering is known only at
// the end (terminals sorted by code, nonterminals by first appearance).
struct TDraftSymbol {
  std::string Name;
  TKind Kind = TKind::Unknown;
  // -1 means that no code has been given yet. Finish reports a token that still has it.
  int64_t Code = -1;
  bool IsChar = false;
  // 0 means no precedence. Levels count from 1, and a later precedence line gets a higher one.
  int Prec = 0;
  TAssoc Assoc = TAssoc::None;
  int File = 0;
  int Line = 0;
  bool DeclaredNonterminal = false;  // %nonterm
  bool HasRules = false;
  bool Used = false;  // in a rule or %prec
  int Index = -1;     // final index
};

// An alternative as read. Lhs, Rhs and PrecSymbol are indexes into the list of draft symbols, and
// Finish replaces them by final symbol numbers.
struct TDraftRule {
  int Lhs = 0;  // draft symbol
  std::vector<int> Rhs;
  int PrecSymbol = -1;  // draft symbol of %prec
  bool HasAction = false;
  std::string Action;
  int ActionLine = 0;
  int File = 0;
  int Line = 0;
};

// Reads the token list in one forward pass and builds the grammar in two stages. ReadDeclarations
// and ReadRules fill draft symbols and draft rules, accepting names before they are defined.
// Finish then checks the drafts, gives symbols their final numbers and writes the real rules.
// Nearly all faults are reported and read past, so one run can show several. An object is good for
// a single Run, which moves the grammar out.
class TReader {
 public:
  TReader(const std::vector<TSourceText>& files, TDiagnostics& diag) : Files_(files), Diag_(diag) {}

  // Each step depends on the one before: tokens, then declarations, then rules, then Finish. On an
  // early return or an error the grammar is incomplete, so the caller has to look at the
  // diagnostics before using it.
  TGrammar Run() {
    for (const TSourceText& f : Files_) G_.Files.push_back(f.Name);
    if (Files_.empty()) {
      Diag_.Error("", 0, "no grammar file given");
      return std::move(G_);
    }
    Tokens_ = TLexer(Files_, Diag_).Run(G_.Epilogue);
    // error is predeclared with its yacc code.
    int err = Intern("error", 0, 0);
    // Made before anything is read, so a grammar can use error without declaring it, and giving it
    // any other code is reported as a redeclaration.
    Draft_[err].Kind = TKind::Token;
    Draft_[err].Code = kErrorCode;
    ReadDeclarations();
    if (Cur().Kind != TTok::Mark) {
      Error(Cur(), "missing %% before the rules");
      return std::move(G_);
    }
    Take();
    ReadRules();
    if (Cur().Kind == TTok::Mark) Take();
    if (Cur().Kind != TTok::End) Error(Cur(), "unexpected " + Describe(Cur()));
    Finish();
    return std::move(G_);
  }

 private:
  // Needs no bounds check: the list ends with an End token and Take never moves beyond it.
  const TToken& Cur() const { return Tokens_[Pos_]; }
  // Looking beyond the list gives the final End token.
  const TToken& Ahead(size_t n) const { return Tokens_[std::min(Pos_ + n, Tokens_.size() - 1)]; }
  // Returns a copy, so the token can still be used after the position moves. At the last token the
  // position stays, and further calls keep returning End.
  TToken Take() {
    TToken t = Tokens_[Pos_];
    if (Pos_ + 1 < Tokens_.size()) ++Pos_;
    return t;
  }
  const std::string& FileName(int file) const { return Files_[file].Name; }
  void Error(const TToken& at, const std::string& message) {
    Diag_.Error(FileName(at.File), at.Line, message);
  }
  void Warning(const TToken& at, const std::string& message) {
    Diag_.Warning(FileName(at.File), at.Line, message);
  }

  static std::string Describe(const TToken& t) {
    switch (t.Kind) {
      case TTok::Ident:
        return "name " + t.Text;
      case TTok::Char:
        return "character " + t.Text;
      case TTok::Number:
        return "number " + t.Text;
      case TTok::Directive:
        return "%" + t.Text;
      case TTok::Mark:
        return "%%";
      case TTok::CodeBlock:
        return "%{ block";
      case TTok::Action:
        return "action";
      case TTok::String:
        return t.Text;
      case TTok::Colon:
        return "':'";
      case TTok::Bar:
        return "'|'";
      case TTok::Semicolon:
        return "';'";
      case TTok::End:
        return "end of input";
    }
    return "?";
  }

  // Returns the draft index for a name, adding the symbol on first mention. The file and line stay
  // those of that first mention, and messages about the symbol use them. Keep the index and not a
  // reference across calls: adding a symbol can move the whole vector.
  int Intern(const std::string& name, int file, int line) {
    auto it = ByName_.find(name);
    if (it != ByName_.end()) return it->second;
    TDraftSymbol s;
    s.Name = name;
    s.File = file;
    s.Line = line;
    Draft_.push_back(s);
    int id = static_cast<int>(Draft_.size()) - 1;
    ByName_.emplace(name, id);
    return id;
  }

  int InternToken(const TToken& t) {
    int id = Intern(t.Text, t.File, t.Line);
    // A character literal is a complete token by itself, with its character as the code, so it
    // needs no %token line. A plain name stays of unknown kind until a declaration or a rule
    // settles it.
    if (t.Kind == TTok::Char) {
      Draft_[id].Kind = TKind::Token;
      Draft_[id].IsChar = true;
      Draft_[id].Code = t.Value;
    }
    return id;
  }

  // The lexer joins qualified names into one token for the sake of %class and %namespace, so the
  // places that need a grammar symbol have to refuse them here.
  bool CheckPlainName(const TToken& t) {
    if (t.Text.find("::") != std::string::npos) {
      Error(t, "'" + t.Text + "' is not a valid symbol name");
      return false;
    }
    return true;
  }

  void DeclareToken(int id, const TToken& at) {
    TDraftSymbol& s = Draft_[id];
    if (s.Kind == TKind::Nonterminal) {
      Error(at, s.Name + " is declared as a nonterminal and cannot be a token");
      return;
    }
    s.Kind = TKind::Token;
  }

  void SetCode(int id, const TToken& number) {
    TDraftSymbol& s = Draft_[id];
    if (s.IsChar) {
      Error(number, "a character literal's code is its character; " + s.Name +
                        " cannot be given code " + number.Text);
      return;
    }
    // Repeating the same code is accepted, so a token may carry its code in both %token and %left.
    // With a different number the first one stays.
    if (s.Code >= 0 && s.Code != number.Value) {
      Error(number, "token " + s.Name + " redeclared with code " + number.Text + " (was " +
                        std::to_string(s.Code) + ")");
      return;
    }
    s.Code = number.Value;
  }

  // Takes directives until the first %% or the end. After an error it goes on with the next token,
  // so several bad declarations can be reported in one run.
  void ReadDeclarations() {
    int level = 0;
    while (Cur().Kind != TTok::Mark && Cur().Kind != TTok::End) {
      TToken t = Take();
      if (t.Kind == TTok::CodeBlock) {
        G_.Prologue.push_back({t.Text, FileName(t.File), t.Line});
        continue;
      }
      if (t.Kind != TTok::Directive) {
        Error(t, "unexpected " + Describe(t) + " in the declarations");
        continue;
      }
      const std::string& d = t.Text;
      if (d == "token" || d == "left" || d == "right" || d == "nonassoc") {
        TAssoc assoc = d == "left"       ? TAssoc::Left
                       : d == "right"    ? TAssoc::Right
                       : d == "nonassoc" ? TAssoc::NonAssoc
                                         : TAssoc::None;
        // Each %left, %right or %nonassoc line opens a new level, and the tokens on one line share
        // it. With %left '+' and then %left '*', '+' gets 1 and '*' gets 2, so '*' binds tighter,
        // as in yacc. A %token line does not raise the level.
        if (assoc != TAssoc::None) ++level;
        ReadTokenList(t, assoc, level);
      } else if (d == "nonterm") {
        // Only reports the empty list; the loop below then has nothing to take.
        if (Cur().Kind != TTok::Ident) Error(t, "%nonterm needs one or more names");
        while (Cur().Kind == TTok::Ident) {
          TToken n = Take();
          if (!CheckPlainName(n)) continue;
          int id = Intern(n.Text, n.File, n.Line);
          if (Draft_[id].Kind == TKind::Token) {
            Error(n, n.Text + " is a token and cannot be declared a nonterminal");
            continue;
          }
          Draft_[id].Kind = TKind::Nonterminal;
          Draft_[id].DeclaredNonterminal = true;
        }
      } else if (d == "start") {
        if (Cur().Kind != TTok::Ident || !CheckPlainName(Cur())) {
          Error(t, "%start needs a nonterminal name");
          continue;
        }
        if (StartDraft_ >= 0) Error(t, "%start given twice");
        TToken n = Take();
        // The symbol may not have rules yet at this point, so whether it can start the grammar is
        // checked in Finish. StartToken_ keeps the place for that message.
        StartDraft_ = Intern(n.Text, n.File, n.Line);
        StartToken_ = n;
      } else if (d == "expect" || d == "expect-rr") {
        if (Cur().Kind != TTok::Number) {
          Error(t, "%" + d + " needs a number");
          continue;
        }
        // Picks the flag by directive, since each of the two may appear once and they count
        // different conflicts.
        bool& seen = d == "expect" ? SeenExpect_ : SeenExpectRr_;
        if (seen) Error(t, "%" + d + " given twice");
        seen = true;
        (d == "expect" ? G_.ExpectSr : G_.ExpectRr) = static_cast<int>(Take().Value);
        // Both counts share one position for messages. The line of %expect is kept whichever of
        // the two comes first; the line of %expect-rr serves only when there is no %expect.
        if (G_.ExpectLine == 0 || d == "expect") {
          G_.ExpectFile = FileName(t.File);
          G_.ExpectLine = t.Line;
        }
      } else if (d == "class" || d == "name" || d == "namespace") {
        if (Cur().Kind != TTok::Ident) {
          Error(t, "%" + d + " needs a C++ name");
          continue;
        }
        TToken n = Take();
        // Dots and :: are part of a name token, so they have to be ruled out here. %class and
        // %namespace below refuse the dot but accept the qualified form.
        if (d == "name" && n.Text.find_first_of(".:") != std::string::npos) {
          Error(n, "%name needs a plain C++ identifier");
          continue;
        }
        if (n.Text.find('.') != std::string::npos) {
          Error(n, "'" + n.Text + "' is not a C++ name");
          continue;
        }
        (d == "class" ? G_.ClassName : d == "name" ? G_.Name : G_.Namespace) = n.Text;
      } else if (d == "token-names") {
        ReadTokenNames(t);
      } else if (d == "include") {
        if (Cur().Kind != TTok::String) {
          Error(t, "%include needs \"file\" or <file>");
          continue;
        }
        G_.Includes.push_back(Take().Text);
      } else {
        Error(t, "unknown directive %" + d);
        // Skip its operands so that they do not produce more errors.
        while (Cur().Kind == TTok::Ident || Cur().Kind == TTok::Number ||
               Cur().Kind == TTok::Char || Cur().Kind == TTok::String) {
          Take();
        }
      }
    }
  }

  // %token, %left, %right, %nonassoc: names (each optionally followed by its
  // code) and character literals.
  void ReadTokenList(const TToken& directive, TAssoc assoc, int level) {
    bool any = false;
    while (Cur().Kind == TTok::Ident || Cur().Kind == TTok::Char) {
      TToken n = Take();
      any = true;
      if (n.Kind == TTok::Ident && !CheckPlainName(n)) continue;
      int id = InternToken(n);
      DeclareToken(id, n);
      // A number belongs to the name directly before it, as in "A 300 B 301". It is taken even
      // when SetCode refuses it, so the list can go on.
      if (Cur().Kind == TTok::Number) SetCode(id, Take());
      if (assoc != TAssoc::None) {
        TDraftSymbol& s = Draft_[id];
        // The first precedence stays when a token appears in two precedence lines.
        if (s.Prec != 0) {
          Error(n, "precedence of " + s.Name + " declared twice");
        } else {
          s.Prec = level;
          s.Assoc = assoc;
        }
      }
    }
    // Reached when a number has no name to belong to, as in "%token 300" or "%token A 300 301". It
    // is taken here so that the caller does not report it a second time.
    if (Cur().Kind == TTok::Number) {
      Error(Cur(), "a token code must follow a token name");
      Take();
    }
    if (!any) Error(directive, "%" + directive.Text + " needs one or more tokens");
  }

  // %token-names "text" TOKEN ...: pairs of a quoted name and a token
  // declared before it, by its name or as a character literal.
  void ReadTokenNames(const TToken& directive) {
    bool any = false;
    while (Cur().Kind == TTok::String) {
      TToken text = Take();
      any = true;
      // The lexer gives <...> the same kind as quoted text, so the form has to be looked at here.
      // The pair is still read, to keep the following pairs in step.
      if (text.Text.empty() || text.Text.front() != '"') {
        Error(text, "%token-names needs \"text\" names");
      }
      if (Cur().Kind != TTok::Ident && Cur().Kind != TTok::Char) {
        Error(text, "%token-names: " + text.Text + " needs the token it names after it");
        continue;
      }
      TToken sym = Take();
      // Stays -1 when the name is unknown, is not a token or has no code so far. The lookup
      // happens at once, so a %token line further down does not help.
      int64_t code = -1;
      if (sym.Kind == TTok::Char) {
        code = sym.Value;
      } else if (auto it = ByName_.find(sym.Text); it != ByName_.end() &&
                                                   Draft_[it->second].Kind == TKind::Token) {
        code = Draft_[it->second].Code;
      }
      if (code < 0) {
        Error(sym, "%token-names: " + sym.Text + " is no token declared with a code before it");
        continue;
      }
      G_.TokenNames.push_back({text.Text, code});
    }
    if (!any) Error(directive, "%token-names needs one or more \"text\" TOKEN pairs");
  }

  // A name followed by a colon always opens a new rule, which makes the semicolon optional: "a: b
  // c: d" is read as "a: b" and "c: d".
  bool AtRuleStart() const { return Cur().Kind == TTok::Ident && Ahead(1).Kind == TTok::Colon; }

  // Recovers after an error by passing tokens up to and including a semicolon, or up to the next
  // rule, mark or end, so that one fault does not set off a run of others.
  void SkipToRuleStart() {
    while (Cur().Kind != TTok::End && Cur().Kind != TTok::Mark && !AtRuleStart()) {
      if (Take().Kind == TTok::Semicolon) return;
    }
  }

  void ReadRules() {
    if (!AtRuleStart()) {
      if (Cur().Kind == TTok::Mark || Cur().Kind == TTok::End) {
        Error(Cur(), "the grammar has no rules");
        return;
      }
    }
    while (Cur().Kind != TTok::Mark && Cur().Kind != TTok::End) {
      if (!AtRuleStart()) {
        Error(Cur(), "expected a rule (name ':'), found " + Describe(Cur()));
        // Taking one token first makes sure that the outer loop moves on.
        Take();
        SkipToRuleStart();
        continue;
      }
      TToken lhsTok = Take();
      Take();  // :
      if (!CheckPlainName(lhsTok)) {
        SkipToRuleStart();
        continue;
      }
      int lhs = Intern(lhsTok.Text, lhsTok.File, lhsTok.Line);
      if (Draft_[lhs].Kind == TKind::Token) {
        // The alternatives are read all the same, so that faults inside them are found as well.
        Error(lhsTok, Draft_[lhs].Name + " is a token and cannot have rules");
      } else {
        Draft_[lhs].Kind = TKind::Nonterminal;
      }
      Draft_[lhs].HasRules = true;
      while (true) {
        // Each alternative becomes a rule of its own, numbered in the order read, and all share
        // the left side.
        ReadAlternative(lhs, lhsTok);
        if (Cur().Kind == TTok::Bar) {
          Take();
          continue;
        }
        if (Cur().Kind == TTok::Semicolon) Take();
        break;
      }
    }
  }

  // Reads one alternative up to a token that cannot belong to it, leaving the separator for
  // ReadRules. Symbols, actions, %prec and %empty are accepted in any order, and what the order or
  // a repetition makes wrong is reported. The draft is stored even after an error, so the rules
  // that follow keep their numbers.
  void ReadAlternative(int lhs, const TToken& lhsTok) {
    TDraftRule r;
    r.Lhs = lhs;
    // The rule starts where its first symbol is; an empty one at its separator.
    r.File = Cur().File;
    r.Line = Cur().Line;
    if (Cur().Kind == TTok::Bar || Cur().Kind == TTok::Semicolon) {
      r.File = lhsTok.File;
      r.Line = Cur().Line;
    }
    bool empty = false;
    bool midRuleReported = false;
    TToken actionTok;
    // Counts from 1 because Finish puts the $accept rule at 0.
    int number = static_cast<int>(Rules_.size()) + 1;
    while (true) {
      const TToken& t = Cur();
      // Without the rule-start test, the name of the next rule would be taken as a symbol of this
      // one when the semicolon is left out.
      if (t.Kind == TTok::Ident && !AtRuleStart()) {
        TToken n = Take();
        if (!CheckPlainName(n)) continue;
        // An action turns out to stand in the middle only when something follows it. In "a: b {
        // x(); } c" the fault is noticed at c but reported at the action, and once per alternative
        // at most.
        if (r.HasAction && !midRuleReported) {
          MidRule(actionTok, number, lhs);
          midRuleReported = true;
        }
        int id = Intern(n.Text, n.File, n.Line);
        Draft_[id].Used = true;
        r.Rhs.push_back(id);
      } else if (t.Kind == TTok::Char) {
        TToken n = Take();
        if (r.HasAction && !midRuleReported) {
          MidRule(actionTok, number, lhs);
          midRuleReported = true;
        }
        int id = InternToken(n);
        Draft_[id].Used = true;
        r.Rhs.push_back(id);
      } else if (t.Kind == TTok::Action) {
        TToken a = Take();
        // Of several actions the first one is kept; a second one also proves that the first was
        // not at the end.
        if (r.HasAction) {
          if (!midRuleReported) MidRule(actionTok, number, lhs);
          midRuleReported = true;
          continue;
        }
        r.HasAction = true;
        r.Action = a.Text;
        r.ActionLine = a.Line;
        actionTok = a;
      } else if (t.Kind == TTok::Directive && t.Text == "prec") {
        TToken p = Take();
        if (Cur().Kind != TTok::Ident && Cur().Kind != TTok::Char) {
          Error(p, "%prec needs a token");
          continue;
        }
        if (r.PrecSymbol >= 0) Error(p, "%prec given twice in one rule");
        TToken n = Take();
        if (n.Kind == TTok::Ident && !CheckPlainName(n)) continue;
        r.PrecSymbol = InternToken(n);
        Draft_[r.PrecSymbol].Used = true;
        // Checked later, in Finish, when it is settled which names are tokens and which are
        // nonterminals.
        PrecUses_.push_back({r.PrecSymbol, n});
      } else if (t.Kind == TTok::Directive && t.Text == "empty") {
        Take();
        empty = true;
      } else {
        break;
      }
    }
    if (empty && !r.Rhs.empty()) {
      Error(lhsTok, "rule " + std::to_string(number) + " is marked %empty but has symbols");
    }
    // These are the tokens that may end an alternative. Anything else is reported and skipped up
    // to the next rule.
    if (Cur().Kind != TTok::Bar && Cur().Kind != TTok::Semicolon && Cur().Kind != TTok::Mark &&
        Cur().Kind != TTok::End && !AtRuleStart()) {
      Error(Cur(), "unexpected " + Describe(Cur()) + " in rule " + std::to_string(number));
      Take();
      SkipToRuleStart();
    }
    Rules_.push_back(std::move(r));
    // Pushed for each rule, with or without an action, so that index i here belongs to Rules_[i].
    // Without an action it is an empty token, which Finish does not use.
    RuleActionToks_.push_back(actionTok);
  }

  void MidRule(const TToken& action, int number, int lhs) {
    Error(action, "rule " + std::to_string(number) + " of " + Draft_[lhs].Name +
                      ": an action in the middle of a rule is not supported (it would be a "
                      "hidden empty rule and shift the rule numbers); move it to the end of "
                      "the rule or into an empty rule of its own");
  }

  // $$ becomes yyval and $n the value-stack entry of the n-th symbol (n may be
  // 0 or negative to reach the symbols before the rule, as in yacc).
  std::string TranslateAction(const std::string& text, int length, const TToken& at) {
    // With three symbols, "$$ = $1 + $3" becomes "yyval = yyvs[yysp - 2] + yyvs[yysp]", since the
    // last symbol is on top of the value stack. The text is copied from left to right, and only a
    // '$' outside literals and comments is changed.
    std::string out;
    out.reserve(text.size() + 32);
    size_t i = 0;
    // Copies a literal unchanged, so a '$' in a string is not taken for a reference. A backslash
    // is copied along with the character behind it, which keeps an escaped quote from ending the
    // literal.
    auto copyLiteral = [&](char quote) {
      out += text[i++];
      while (i < text.size() && text[i] != quote && text[i] != '\n') {
        if (text[i] == '\\' && i + 1 < text.size()) out += text[i++];
        out += text[i++];
      }
      if (i < text.size() && text[i] == quote) out += text[i++];
    };
    while (i < text.size()) {
      char c = text[i];
      if (c == '"' || c == '\'') {
        copyLiteral(c);
      } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
        size_t e = text.find('\n', i);
        // A line comment may run to the end of the text, and then all that remains is copied.
        if (e == std::string::npos) e = text.size();
        out.append(text, i, e - i);
        i = e;
      } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
        size_t e = text.find("*/", i + 2);
        e = e == std::string::npos ? text.size() : e + 2;
        out.append(text, i, e - i);
        i = e;
      } else if (c == '$') {
        if (i + 1 < text.size() && text[i + 1] == '$') {
          out += "yyval";
          i += 2;
          continue;
        }
        size_t j = i + 1;
        bool negative = j < text.size() && text[j] == '-';
        if (negative) ++j;
        size_t digits = j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        // No digits follow, so this is no reference. The '$' is copied and reading goes on behind
        // it, which lets further faults in the same action be reported.
        if (j == digits) {
          if (i + 1 < text.size() && text[i + 1] == '<') {
            Error(at,
                  "typed value references ($<...>) are not supported: the value record "
                  "has named slots, write $n.slot");
          } else {
            Error(at, "'$' must be followed by $ or a symbol number");
          }
          out += c;
          ++i;
          continue;
        }
        long n = std::stol(text.substr(digits, j - digits));
        if (negative) n = -n;
        if (n > length) {
          Error(at, "$" + std::to_string(n) + " is beyond the rule's " + std::to_string(length) +
                        " symbol" + (length == 1 ? "" : "s"));
        }
        // Distance from the top of the stack. In a rule of three symbols $3 gives 0, $1 gives 2,
        // $0 gives 3 and $-1 gives 4, the last two reaching values that were there before the rule
        // began.
        long back = length - n;
        out += back == 0 ? std::string("yyvs[yysp]") : "yyvs[yysp - " + std::to_string(back) + "]";
        i = j;
      } else {
        out += c;
        ++i;
      }
    }
    return out;
  }

  void Finish();
  void CheckUsefulness();

  const std::vector<TSourceText>& Files_;
  TDiagnostics& Diag_;
  TGrammar G_;
  std::vector<TToken> Tokens_;
  size_t Pos_ = 0;
  std::vector<TDraftSymbol> Draft_;
  // Maps a name to its index in Draft_; both grow together in Intern.
  std::unordered_map<std::string, int> ByName_;
  std::vector<TDraftRule> Rules_;
  std::vector<TToken> RuleActionToks_;
  std::vector<std::pair<int, TToken>> PrecUses_;
  // -1 while there is no %start line; Finish then takes the left side of the first rule.
  int StartDraft_ = -1;
  TToken StartToken_;
  bool SeenExpect_ = false;
  bool SeenExpectRr_ = false;
};

// Checks the drafts and, if no error has been reported so far, turns them into the final grammar.
// The order matters: kinds must be settled before codes and precedence are checked, and symbols
// must have their final numbers before rules can refer to them.
void TReader::Finish() {
  if (Rules_.empty()) {
    // ReadRules may already have reported this or another cause, so the message is given only when
    // there are no errors yet.
    if (!Diag_.HasErrors()) Diag_.Error(G_.Files.back(), 0, "the grammar has no rules");
    return;
  }
  // Kinds: what is not a token and has no rules is undefined.
  for (TDraftSymbol& s : Draft_) {
    if (s.Kind == TKind::Unknown) {
      Diag_.Error(FileName(s.File), s.Line,
                  "symbol " + s.Name + " is used but is neither a token (declare it with %token " +
                      s.Name + " CODE) nor defined by rules");
      s.Kind = TKind::Nonterminal;  // so that the checks below can go on
      s.HasRules = false;
    } else if (s.Kind == TKind::Nonterminal && !s.HasRules && s.DeclaredNonterminal) {
      Diag_.Warning(FileName(s.File), s.Line,
                    "nonterminal " + s.Name + " has no rules; the rules that use it are useless");
    }
  }
  // Codes: present, in range, unique.
  std::map<int64_t, int> byCode;
  for (int id = 0; id < static_cast<int>(Draft_.size()); ++id) {
    TDraftSymbol& s = Draft_[id];
    if (s.Kind != TKind::Token) continue;
    // The missing and reserved codes are sorted out first and never enter the map, so the message
    // on duplicates is left for real clashes between two tokens.
    if (s.Code < 0) {
      Diag_.Error(FileName(s.File), s.Line,
                  "token " + s.Name + " has no code: declare it with %token " + s.Name + " CODE");
      continue;
    }
    if (s.Code == kEndCode) {
      Diag_.Error(FileName(s.File), s.Line, "token " + s.Name + ": code 0 is the end of input");
      continue;
    }
    if (s.Code == kErrorCode && s.Name != "error") {
      Diag_.Error(FileName(s.File), s.Line, "token " + s.Name + ": code 256 is the error token");
      continue;
    }
    if (s.Name == "error" && s.Code != kErrorCode) {
      Diag_.Error(FileName(s.File), s.Line, "the error token's code is 256");
      continue;
    }
    // The first holder of a code stays in the map and is named in the message. Character literals
    // take part too: %token X 65 clashes with a use of 'A'.
    auto [it, fresh] = byCode.emplace(s.Code, id);
    if (!fresh) {
      Diag_.Error(FileName(s.File), s.Line,
                  "token code " + std::to_string(s.Code) + " given to both " +
                      Draft_[it->second].Name + " and " + s.Name);
    }
  }
  for (const auto& [id, tok] : PrecUses_) {
    if (Draft_[id].Kind != TKind::Token) {
      Error(tok, "%prec " + Draft_[id].Name + ": only a token can give a rule its precedence");
    } else if (Draft_[id].Prec == 0) {
      // Only a warning: the rule is then left without a precedence, since Finish copies level 0
      // from the token.
      Warning(tok, "%prec " + Draft_[id].Name + ": the token has no precedence");
    }
  }
  // Start symbol.
  if (StartDraft_ < 0) {
    // As in yacc, the first rule's left side is the start symbol when none is named.
    StartDraft_ = Rules_.front().Lhs;
  } else if (Draft_[StartDraft_].Kind != TKind::Nonterminal || !Draft_[StartDraft_].HasRules) {
    Error(StartToken_, "start symbol " + Draft_[StartDraft_].Name + " has no rules");
  }
  // The numbering below relies on what was checked above: each token has a code that is present
  // and unique, and each symbol used has a known kind.
  if (Diag_.HasErrors()) return;

  // Final numbering. Terminals by code, with $end first.
  std::vector<int> terminals;
  for (int id = 0; id < static_cast<int>(Draft_.size()); ++id) {
    if (Draft_[id].Kind == TKind::Token) terminals.push_back(id);
  }
  // Codes are unique here, so the order does not depend on how the file lists its tokens.
  std::sort(terminals.begin(), terminals.end(),
            [&](int a, int b) { return Draft_[a].Code < Draft_[b].Code; });
  auto addSymbol = [&](const std::string& name, bool terminal, int32_t code, int file, int line) {
    TSymbol s;
    s.Name = name;
    s.Terminal = terminal;
    s.Code = code;
    // File -1 marks the symbols that are made up here and stand in no file.
    s.File = file >= 0 ? FileName(file) : std::string();
    s.Line = line;
    G_.Symbols.push_back(s);
    return static_cast<int>(G_.Symbols.size()) - 1;
  };
  // Must come first: rule 0 refers to $end by the number 0.
  addSymbol("$end", true, kEndCode, -1, 0);
  for (int id : terminals) {
    TDraftSymbol& d = Draft_[id];
    d.Index = addSymbol(d.Name, true, static_cast<int32_t>(d.Code), d.File, d.Line);
    G_.Symbols[d.Index].Prec = d.Prec;
    G_.Symbols[d.Index].Assoc = d.Assoc;
  }
  // Taken before the first nonterminal is added, so the numbers below it are the terminals and
  // those from it on are the nonterminals.
  G_.TerminalCount = static_cast<int>(G_.Symbols.size());
  G_.ErrorSymbol = Draft_[ByName_.at("error")].Index;
  G_.AcceptSymbol = addSymbol("$accept", false, -1, -1, 0);
  {
    TDraftSymbol& d = Draft_[StartDraft_];
    // The start symbol directly follows $accept and is added apart from the rest. Its index is
    // then no longer -1, which keeps the loop below from adding it again.
    d.Index = addSymbol(d.Name, false, -2, d.File, d.Line);
    G_.StartSymbol = d.Index;
  }
  // Nonterminals get negative codes, which cannot meet a token's code: $accept has -1, the start
  // symbol -2, and the others go down from -3 in order of first mention.
  int32_t next = -3;
  for (TDraftSymbol& d : Draft_) {
    if (d.Kind == TKind::Nonterminal && d.Index < 0) {
      d.Index = addSymbol(d.Name, false, next--, d.File, d.Line);
    }
  }

  // Rules: 0 is $accept: start $end.
  TRule accept;
  accept.Lhs = G_.AcceptSymbol;
  accept.Rhs = {G_.StartSymbol, 0};
  G_.Rules.push_back(accept);
  for (size_t i = 0; i < Rules_.size(); ++i) {
    const TDraftRule& d = Rules_[i];
    TRule r;
    // Draft i becomes rule i + 1, the same number that ReadAlternative used in its messages.
    r.Number = static_cast<int>(i) + 1;
    r.Lhs = Draft_[d.Lhs].Index;
    for (int s : d.Rhs) r.Rhs.push_back(Draft_[s].Index);
    r.File = FileName(d.File);
    r.Line = d.Line;
    if (d.PrecSymbol >= 0) {
      r.PrecSymbol = Draft_[d.PrecSymbol].Index;
      r.ExplicitPrec = true;
    } else {
      // The last terminal that has a precedence gives the rule its own.
      for (auto it = r.Rhs.rbegin(); it != r.Rhs.rend(); ++it) {
        // Terminals without a precedence are passed over: in "expr '+' expr ID" with only '+'
        // declared, the rule takes the level of '+'.
        if (G_.IsTerminal(*it) && G_.Symbols[*it].Prec > 0) {
          r.PrecSymbol = *it;
          break;
        }
      }
    }
    if (r.PrecSymbol >= 0) {
      r.Prec = G_.Symbols[r.PrecSymbol].Prec;
      r.Assoc = G_.Symbols[r.PrecSymbol].Assoc;
    }
    if (d.HasAction) {
      r.HasAction = true;
      r.ActionLine = d.ActionLine;
      // Can still report errors, such as a $n beyond the rule, so the diagnostics have to be
      // looked at again after Finish.
      r.Action = TranslateAction(d.Action, static_cast<int>(d.Rhs.size()), RuleActionToks_[i]);
    }
    G_.Rules.push_back(std::move(r));
  }
  CheckUsefulness();
}

// Useless symbols and rules, as yacc reports them: a nonterminal that derives
// no terminal string, or that cannot be reached from the start symbol, takes
// no part in the automaton; its rules keep their numbers but are never
// reduced.
void TReader::CheckUsefulness() {
  // Works in two passes that each repeat until nothing changes: first which symbols derive a
  // string of terminals, then which can be reached from the start symbol. The second pass needs
  // the complete result of the first.
  const int nsym = static_cast<int>(G_.Symbols.size());
  std::vector<char> productive(nsym, 0);
  for (int s = 0; s < G_.TerminalCount; ++s) productive[s] = 1;
  bool changed = true;
  while (changed) {
    changed = false;
    for (size_t r = 1; r < G_.Rules.size(); ++r) {
      const TRule& rule = G_.Rules[r];
      if (productive[rule.Lhs]) continue;
      // True for a rule without symbols, so an empty rule makes its left side productive at once.
      // A nonterminal whose one rule is "a: a 'x'" waits for itself and stays unproductive.
      if (std::all_of(rule.Rhs.begin(), rule.Rhs.end(), [&](int s) { return productive[s]; })) {
        productive[rule.Lhs] = 1;
        changed = true;
      }
    }
  }
  const TSymbol& start = G_.Symbols[G_.StartSymbol];
  if (!productive[G_.StartSymbol]) {
    Diag_.Error(start.File, start.Line,
                "the start symbol " + start.Name + " derives no terminal string");
    // With an unproductive start symbol no rule can contribute to a sentence, so more warnings
    // would add nothing.
    return;
  }
  auto ruleProductive = [&](const TRule& r) {
    return std::all_of(r.Rhs.begin(), r.Rhs.end(), [&](int s) { return productive[s]; });
  };
  std::vector<char> reachable(nsym, 0);
  reachable[G_.StartSymbol] = 1;
  changed = true;
  while (changed) {
    changed = false;
    for (size_t r = 1; r < G_.Rules.size(); ++r) {
      const TRule& rule = G_.Rules[r];
      // A rule that contains an unproductive symbol cannot take part in any derivation, so it does
      // not make its other symbols reachable either.
      if (!reachable[rule.Lhs] || !ruleProductive(rule)) continue;
      for (int s : rule.Rhs) {
        if (!reachable[s]) {
          reachable[s] = 1;
          changed = true;
        }
      }
    }
  }
  // $accept has to be set by hand, because both loops start at rule 1 and leave out its own rule.
  reachable[G_.AcceptSymbol] = 1;
  productive[G_.AcceptSymbol] = 1;
  for (int s = G_.TerminalCount; s < nsym; ++s) {
    TSymbol& sym = G_.Symbols[s];
    sym.Useful = productive[s] && reachable[s];
    auto it = ByName_.find(sym.Name);
    bool hasRules = it != ByName_.end() && Draft_[it->second].HasRules;
    // A nonterminal without rules has had its message in Finish, so here it only gets its flag.
    if (!hasRules || s == G_.AcceptSymbol) continue;  // reported above
    // Tested before reachability, so a symbol that fails both tests gets one warning.
    if (!productive[s]) {
      Diag_.Warning(
          sym.File, sym.Line,
          "nonterminal " + sym.Name + " derives no terminal string; its rules are useless");
    } else if (!reachable[s]) {
      Diag_.Warning(sym.File, sym.Line,
                    "nonterminal " + sym.Name + " is not reachable from the start symbol " +
                        start.Name + "; its rules are useless");
    }
  }
  for (size_t r = 1; r < G_.Rules.size(); ++r) {
    TRule& rule = G_.Rules[r];
    rule.Useful = G_.Symbols[rule.Lhs].Useful && ruleProductive(rule);
    // Warns about the rule only when its left side is useful; otherwise the warning on the left
    // side already covers all its rules.
    if (!rule.Useful && G_.Symbols[rule.Lhs].Useful) {
      // The search always finds a symbol: the left side is useful and the rule is not, so at least
      // one symbol on the right is unproductive.
      int bad =
          *std::find_if(rule.Rhs.begin(), rule.Rhs.end(), [&](int s) { return !productive[s]; });
      Diag_.Warning(rule.File, rule.Line,
                    "rule " + std::to_string(r) + " (" + G_.RuleText(static_cast<int>(r)) +
                        ") is useless: " + G_.Symbols[bad].Name + " derives no terminal string");
    }
  }
}

}  // namespace

// The grammar is complete only when diag holds no errors afterwards; otherwise it may lack
// symbols, rules or the useful flags.
TGrammar ReadGrammar(const std::vector<TSourceText>& files, TDiagnostics& diag) {
  return TReader(files, diag).Run();
}

}  // namespace lz::lalrgen
