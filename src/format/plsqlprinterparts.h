// The steps every PL/SQL printer takes: the owner test with its message, the
// creation of a printer by its node, token and child texts, the label
// prefix and the terminator, sections, the separators of stacked parameter
// lists, the alignment of names to one column and the joining of statement
// lists.
//
// A PL/SQL printer composes in a TPPText (format/pptext.h): Break ends the
// line unless it already ends, NL always adds one, Fix(x, n) appends x with
// n blanks after each of its line breaks, and Hang(x) appends x with its
// later lines under its first character (write the blanks before x first:
// the column is measured after them). Section below is the indented body.
//
// The pattern of one printer:
//
//   // in plsqlnodes.h, with the class:   void InitPrettyPrinter() override;  // src/format
//   // in the printers' header:           LZ_PLSQL_PRINTER(TLzPlsql_NullStmtPP)
//   void TLzPlsql_NullStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_NullStmtPP>(this); }
//   WideString TLzPlsql_NullStmtPP::GetPrettyText() {
//     return plsqlpp::StatementText<TLzPlsql_NullStmt>(*this, [&](TPPText& t, auto* s) {
//       t.Add(plsqlpp::Tok(plsqlpp::Kw(s, 0)));
//     });
//   }
//
// A printer whose statement is not framed so (a unit, a block) takes the
// owner test (OwnerAs) and the steps it needs itself.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "format/lzcustompp.h"
#include "format/pptext.h"
#include "format/stmtprinterparts.h"
#include "nodes/nodeparts.h"
#include "parse/oracle/plsqlnodes.h"

// Declares a PL/SQL printer class: a TCustomPP whose only operation is its
// text.
#define LZ_PLSQL_PRINTER(PP)                   \
  class PP : public ::lz::TCustomPP {          \
    LZ_CLASS(PP)                               \
   public:                                     \
    using ::lz::TCustomPP::TCustomPP;          \
    ::lz::WideString GetPrettyText() override; \
  };

namespace lz {

// The base of the printers of the PL/SQL parts that nest statements
// (blocks, sections, IF, loops, subprograms ...): each writes its text into
// a TPPText it is given, so that a parent writes a child's text straight
// into its own, indented as it goes (TPPText::Nested), rather than taking
// the child's whole text and indenting it again at every level.
class TPlsqlNestingPP : public TCustomPP {
  LZ_CLASS(TPlsqlNestingPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override {
    TPPText t;
    Write(t);
    return std::move(t.Text);
  }
  // Appends the owner's formatted text to T as its own text would read.
  virtual void Write(TPPText& /*T*/) {}
};

}  // namespace lz

// Declares a nesting PL/SQL printer class: a TPlsqlNestingPP that writes
// its text into the text it is given.
#define LZ_PLSQL_NESTING_PRINTER(PP)              \
  class PP : public ::lz::TPlsqlNestingPP {       \
    LZ_CLASS(PP)                                  \
   public:                                        \
    using ::lz::TPlsqlNestingPP::TPlsqlNestingPP; \
    void Write(::lz::TPPText& t) override;        \
  };

namespace lz::plsqlpp {

// ---- creation and owner ----------------------------------------------------------------

// The body of a PL/SQL class's InitPrettyPrinter: a printer of class PP,
// owned by Node, unless Node has one already.
template <class PP>
void Attach(TLz_Node* Node) {
  if (Node->GetPrettyPrinter() == nullptr) Node->Format().PrettyPrinter = new PP(Node);
}

// The printer's owner as T (descendants count); nil for another class, with
// Text set to "Owner class should be <Name>, error classtype:<class>". Name
// is T's own name unless the message writes it otherwise.
template <class T>
T* OwnerAs(const TCustomPP& Printer, WideString& Text,
           std::string_view Name = T::StaticClassName()) {
  auto* owner = dynamic_cast<T*>(Printer.Owner());
  if (owner == nullptr) Text = WrongOwnerText(Name, Printer.Owner());
  return owner;
}

// ---- texts -------------------------------------------------------------------------------

// A token with the comments in front of it; empty for nil (the statement
// printers' own step).
using printer::Tok;
// A token's own text, comments not counted; empty for nil.
inline WideString Plain(TSourceToken* t) {
  return t != nullptr ? WideString(t->GetTokenText().View()) : WideString();
}
// The keyword token at Index of Node's keyword tokens (nil when missing).
inline TSourceToken* Kw(const TLz_Node* Node, int32_t Index) { return KeywordAt(Node, Index); }
inline int32_t KwCount(const TLz_Node* Node) { return KeywordCount(Node); }
// A child's formatted text: its printer's when it has one, its plain text
// otherwise; empty for nil. Write it qualified (plsqlpp::Child): inside a
// printer the component's own Child(index) hides it.
inline WideString Child(TLz_Node* Node) {
  return Node != nullptr ? Node->GetPrettyText() : WideString();
}
// A list item (node or token) the same way.
inline WideString Child(TLzVisitedAbs* Item) { return ItemText(Item, true); }
// A child's formatted text appended to t: written there by a nesting
// printer, as a text of its own (TPPText::InPlace), else appended whole.
void WriteChild(TPPText& t, TLz_Node* Node);
void WriteChild(TPPText& t, TLzVisitedAbs* Item);

// ---- shared pieces -----------------------------------------------------------------------

// "<<" name ">>" and a line break when the statement has a label: the
// statement itself starts on the next line.
void Label(TPPText& t, TLzPlsql_Stmt* s);
// The statement's own ";" when it has one; none is invented.
void Terminator(TPPText& t, TLzPlsql_Stmt* s);
// The frame of a statement printer: the owner test, the label, what Body
// writes of the statement (Body(TPPText&, T*)), the terminator.
template <class T, class Body>
WideString StatementText(const TCustomPP& Printer, Body&& body) {
  WideString text;
  T* s = OwnerAs<T>(Printer, text);
  if (s == nullptr) return text;
  TPPText t;
  Label(t, s);
  body(t, s);
  Terminator(t, s);
  return std::move(t.Text);
}
// The same frame written into t.
template <class T, class Body>
void WriteStatement(const TCustomPP& Printer, TPPText& t, Body&& body) {
  WideString text;
  T* s = OwnerAs<T>(Printer, text);
  if (s == nullptr) {
    t.Add(text);
    return;
  }
  Label(t, s);
  body(t, s);
  Terminator(t, s);
}
// IndentSize blanks, then x with every later line indented by IndentSize;
// the lines after the first that hold only blanks are emptied. Write NL or
// Break first.
void Section(TPPText& t, WideStringView x);
// The same for what Compose(t) writes, written straight into t.
template <class F>
void SectionOf(TPPText& t, F&& Compose) {
  const int32_t n = FmtOpt()->IndentSize();
  t.Blanks(n).Nested(n, std::forward<F>(Compose), true);
}
// Blank, then the token, when the token is there.
void BlankTok(TPPText& t, TSourceToken* Token);
// "BEFORE x" style: blank, then x, when x is not empty.
void BlankText(TPPText& t, WideStringView x);

// ---- stacked parameter lists -------------------------------------------------------------

// The separator Sep after the list text L under ParameterListOption and
// ParameterLfComma: the comma ends the line (LfComma 0), starts the next
// one (1; 2 with a blank after it), or no line break at all (wrapped lists,
// LfComma 3); other list options write no separator.
void ParamSeparator(TPPText& L, WideStringView Sep);
// The separator token a list item carries before it, with its comments;
// empty when it has none.
WideString SeparatorOf(TLzVisitedAbs* Item);

// ---- names aligned to one column ---------------------------------------------------------

// What a leading separator takes before a stacked name: 1 for a comma first
// on the line, 2 for a comma and a blank, else 0.
int32_t AlignShift();

// The common width of the names of one list. Measure every participant in
// order; the first gets Width, the later ones Width - Shift, so that the
// later names, after their separator, end where the first one ends. An
// inactive measure (a wrapped list) has width and shift 0.
class TNameAlign {
 public:
  explicit TNameAlign(bool Active) : Active_(Active), Shift_(Active ? AlignShift() : 0) {}
  void Measure(int32_t NameLength) {
    if (!Active_) return;
    const int32_t w = Count_ == 0 ? NameLength : NameLength + Shift_;
    if (Count_ == 0 || w > Width_) Width_ = w;
    ++Count_;
  }
  int32_t Width() const { return Width_; }
  int32_t Shift() const { return Shift_; }
  // The width for the participant at Index of the measuring order.
  int32_t WidthFor(int32_t Index) const { return Index == 0 ? Width_ : Width_ - Shift_; }

 private:
  bool Active_;
  int32_t Shift_;
  int32_t Width_ = 0;
  int32_t Count_ = 0;
};

// Sets the AlignWidth of Node's printer; a node without a printer has no
// width to take, and keeps writing its plain text.
void SetAlignWidth(TLz_Node* Node, int32_t Width);
// The name padded to Width with blanks on the right (AlignOption 0) or on
// the left (1); a name as long or longer stays as it is.
WideString PadName(int32_t Width, WideStringView Name, uint8_t AlignOption);

// ---- statement lists ---------------------------------------------------------------------

// What goes between a statement list's text so far and its next statement:
// one line break, an empty line with BlankLineAfterStatement; the line
// breaks the text already ends with count.
void SeparateStatement(TPPText& List);
// The statements' formatted texts joined that way.
void WriteStatements(TPPText& t, const std::vector<TLz_Node*>& Statements);
void WriteStatements(TPPText& t, TLz_List* Items);
// A statement section's text: its printer's (or plain) text, or, for a
// section not made yet, the statements of Items joined the same way.
void WriteSection(TPPText& t, TlzPlsql_ProcSect* Section, TLz_List* Items);
WideString SectionText(TlzPlsql_ProcSect* Section, TLz_List* Items);
// Items' formatted texts joined by single line breaks (exception handlers).
void WriteLines(TPPText& t, TLz_List* Items);

}  // namespace lz::plsqlpp
