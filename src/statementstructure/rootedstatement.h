// What every procedural statement class that reads one parse node of its own
// kind shares (the DB2 and MySQL dialects'): the steps of its analysis, its
// rebuilt text, its walk; and the factories that make the statement object
// of a nested statement node (a routine body's, a branch's) by the node's
// kind, through the dialect's table of kinds.
//
// A class names the node kind it reads (OwnKind) and lists its parts once
// (Compose), in text order; its plain text, its formatted text and its walk
// all come from that list, followed by the statement's delimiter. A root of
// another kind is never read as the class's node: the analysis fails (-1,
// not parsed, an analysis error recorded), the texts are empty and the walk
// visits the statement alone. A statement that never got a root (one of a
// script the grammar does not read) keeps its tokens as written.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "nodes/nodeparts.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

class TLzStatementList;

class TRootedStatement : public TCustomSqlStatement {
  LZ_CLASS(TRootedStatement)
 public:
  // The inherited analysis (the link to Parent, ResetAnalysis), then
  // AnalyzeRoot over a root of the class's kind: 0 and parsed when that
  // answers 0; -1 and not parsed for a root of another kind or a failed or
  // raising AnalyzeRoot, which is recorded as an analysis error. Without a
  // root, -1 and nothing recorded.
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void RebuildText() override;
  // PreVisit, the parts, the delimiter, PostVisit; the statement alone for
  // a root of another kind.
  void Iterate(TLzVisitorAbs* Visitor) override;

  // The root when it is of the class's kind; nil otherwise.
  TLz_Node* OwnRoot() const {
    return ParseTreeRoot != nullptr && ParseTreeRoot->NodeKind == OwnKind() ? ParseTreeRoot
                                                                            : nullptr;
  }
  // The parts' texts and the delimiter's, formatted (tokens with the
  // comments in front of them, the parts' formatted texts) or plain; empty
  // without a root of the class's kind.
  WideString PartsText(bool Pretty);
  // The parts and the delimiter written into E, as a text of their own,
  // in E's form; nothing without a root of the class's kind.
  void WriteParts(TLzEmitter& E);
  // The plain text, when it is the parts' text (the statement has a root
  // and no tokens of its own to put comments back from), written so.
  void WriteText(TLzEmitter& E) override;

 protected:
  TRootedStatement(TDbVendor Vendor, TSqlStatementType Type) : TCustomSqlStatement(Vendor) {
    SqlStatementType = Type;
  }
  virtual uint16_t OwnKind() const = 0;
  // Reads Root, of the class's kind: 0 done, else failed.
  virtual int32_t AnalyzeRoot(TLz_Node* /*Root*/, TCustomSqlStatement* /*Parent*/) { return 0; }
  // Lists the parts of the statement over Root, in text order, without the
  // delimiter.
  virtual void Compose(TLzEmitter& E, TLz_Node* Root) = 0;
  // Whether the walk and the texts end with DelimiterToken; a statement that
  // writes its own terminator, or none, says no.
  virtual bool EndsWithDelimiter() const { return true; }
};

// The statement of a nested node whose kind has no class: its node's source
// text and its delimiter, so that the enclosing statement's text does not
// lose it.
class TSourceTextStatement : public TUnknownSqlStatement {
  LZ_CLASS(TSourceTextStatement)
 public:
  using TUnknownSqlStatement::TUnknownSqlStatement;
  void RebuildText() override;
  WideString GetPrettyText() override;
  // The root's walk and the delimiter.
  void Iterate(TLzVisitorAbs* Visitor) override;

 private:
  WideString Text(bool Pretty);
};

// Records on At's top-level statement that Node could not be read as a
// statement (What: why, may be empty). Never raises.
void RecordAnalysisError(TCustomSqlStatement* At, TLz_Node* Node, std::string_view What) noexcept;

// What a dialect gives the factories: the class of a statement node's kind
// (nil for a kind without one, which then keeps its source text) and the
// vendor of the statements made: Vendor when FixedVendor, else the parent's.
struct TNestedStatementDialect {
  TCustomSqlStatement* (*ClassForKind)(uint16_t Kind, TDbVendor Vendor);
  bool FixedVendor = false;
  TDbVendor Vendor = DbVMssql;
};

// The statement object for a nested statement node of Kind: the dialect's
// class, or one that keeps the node's source text.
TCustomSqlStatement* NewNestedStatement(const TNestedStatementDialect& Dialect, uint16_t Kind,
                                        TDbVendor Vendor);

// Makes the statement for Node, appends it to List (which then owns it),
// gives it Node as its root, Parent's four analysis events and the ";" the
// grammar kept on Node (TLz_Node::StatementSemicolon), and analyses it with Parent as its parent. A
// failure on the way is recorded as an analysis error; what was appended stays in List.
void AddNestedStatement(const TNestedStatementDialect& Dialect, TCustomSqlStatement* Parent,
                        TLz_Node* Node, TLzStatementList* List);
// The same without a list: the caller owns the statement; nil when making it
// failed, in which case nothing is left listed with Parent.
std::unique_ptr<TCustomSqlStatement> CreateNestedStatement(const TNestedStatementDialect& Dialect,
                                                           TCustomSqlStatement* Parent,
                                                           TLz_Node* Node);
// Frees a statement the factories made for Parent: its analysis listed it
// among Parent's child nodes, which may outlive it, so it is taken off first.
void FreeNestedStatement(TCustomSqlStatement* Parent,
                         std::unique_ptr<TCustomSqlStatement>& Statement);
// Empties a list the factories filled for Parent, the same way.
void ClearNestedStatements(TCustomSqlStatement* Parent, TLzStatementList* List);

// The text of a block: a line break, Indent blanks and the parts Compose(E)
// lists, their later lines indented as much; nothing for no text. In a
// walk, the parts' walk.
template <class F>
void IndentedBlock(TLzEmitter& E, int32_t Indent, F&& Compose) {
  if (E.Walking()) {
    std::forward<F>(Compose)(E);
    return;
  }
  // Written in place, and taken back when the parts wrote nothing.
  E.Tentative([&](TLzEmitter& T) {
    T.NewLine().Lit(WideString(static_cast<size_t>(Indent > 0 ? Indent : 0), u' '));
    return T.NestedWrote(Indent, std::forward<F>(Compose));
  });
}
// The statements of a body, one after the other on lines of their own;
// each ends with its own delimiter. A statement whose analysis failed writes
// its node's source text.
void ComposeStatements(TLzEmitter& E, TLzStatementList* Statements);
// The layout of a body's statements under Parent: each on a new line,
// indented by IndentSize; with BlankLines and BlankLineAfterStatement, a
// blank line after each but the last, unless its end already breaks the
// line.
void LayoutStatements(TLz_Node* Parent, TLzStatementList* Statements, bool BlankLines = true);
// The blank lines of LayoutStatements alone.
void MarkBlankLinesBetween(TLzStatementList* Statements);

// The line breaks of a routine's parameter list in parentheses and between
// its parameters, by the parameter list options.
void MarkParameterBreaks(TSourceToken* Left, TSourceToken* Right, TLz_List* Parameters);
// Lays the parameters out under Routine and indents their range.
void LayoutParameters(TLz_Node* Routine, TLz_List* Parameters);

// Parent's four analysis events (field, table, table token, field token),
// given to a statement it makes.
void CopyAnalysisEvents(TCustomSqlStatement* From, TCustomSqlStatement* To);

}  // namespace lz
