// What every SQL Server statement class that reads a parse node shares (and
// the MS Access classes, whose grammar is SQL Server's kin): the steps of its
// analysis, its rebuilt text, its walk and its printer's frame.
//
// A class names the node kinds it reads (ReadsKind) and lists its parts
// once (Compose), in text order; its plain text, its formatted text and its
// walk all come from that list. A root node that is missing or of a kind
// the class does not read is never read as the class's node: the analysis
// answers -1, the texts are empty and the walk visits the statement alone.
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/nodeparts.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

class TSelectSqlStatement;

class TMssqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TMssqlStatement)
 public:
  // The inherited analysis (the link to Parent, ResetAnalysis, Parsed),
  // then -1 without a root of the class's own kinds, -1 when reading it
  // raised, else AnalyzeRoot's answer. The statement stays marked parsed
  // either way.
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  // The inherited reset, then ClearAnalysis.
  void ResetAnalysis() override;
  // The parts' plain texts. A statement that never got a root keeps its
  // own tokens as written (a script's statement its parse failed on).
  void RebuildText() override;
  // PreVisit, the parts, PostVisit; only the statement itself for a root of
  // another kind.
  void Iterate(TLzVisitorAbs* Visitor) override;
  // Attaches a TMssqlStatementPP (src/format/mssqlprinters.cpp); a class
  // with a printer of its own attaches that one.
  void InitPrettyPrinter() override;

  // The root when it is of a kind the class reads; nil otherwise.
  TLz_Node* OwnRoot() const {
    return ParseTreeRoot != nullptr && ReadsKind(ParseTreeRoot->NodeKind) ? ParseTreeRoot : nullptr;
  }
  // The parts' texts, formatted (tokens with the comments in front of them,
  // the parts' formatted texts) or plain; empty without a root of the
  // class's own kinds.
  WideString PartsText(bool Pretty);
  // The parts written into E, as a text of their own, in E's form; nothing
  // without a root of the class's own kinds. A class that composes in place
  // (ComposesInPlace) writes its nested parts straight into E's text.
  void WriteParts(TLzEmitter& E);
  // The plain text of a class that composes in place, when it is the
  // parts' text (a nested statement, no tokens of its own to put comments
  // back from), written so; any other appends its text.
  void WriteText(TLzEmitter& E) override;

 protected:
  TMssqlStatement(TDbVendor Vendor, TSqlStatementType Type) : TCustomSqlStatement(Vendor) {
    SqlStatementType = Type;
  }
  // Whether the class reads a root node of Kind.
  virtual bool ReadsKind(uint16_t Kind) const = 0;
  // Reads Root, of a kind the class reads, into the statement's fields: 0
  // done, -1 failed; an exception counts as -1.
  virtual int32_t AnalyzeRoot(TLz_Node* /*Root*/, TCustomSqlStatement* /*Parent*/) { return 0; }
  // Clears the fields AnalyzeRoot fills.
  virtual void ClearAnalysis() {}
  // Lists the parts of the statement over Root, in text order; the base
  // writes the root's keyword tokens.
  virtual void Compose(TLzEmitter& E, TLz_Node* Root);
  // Whether Compose writes through the emitter's steps alone, never to its
  // Text: its parts, and the statements nested in it, are then written in
  // place (TLzEmitter::InPlace), not composed apart and copied at each
  // level of a nesting.
  virtual bool ComposesInPlace() const { return false; }

  // A query statement over the raw query node, nested in this one: analysed
  // with this statement as its parent and with its column events.
  std::unique_ptr<TSelectSqlStatement> AnalyzedQuery(TLz_Node* Query);
  // Frees a statement or model object made for a part of this one, which
  // its analysis may have listed with this statement (SetOwnstmt): the list
  // must not keep it.
  template <class T>
  void FreePart(std::unique_ptr<T>& Part) {
    if (!Part) return;
    if (Part->Ownstmt() == this) ForgetChildNode(Part.get());
    Part.reset();
  }
};

}  // namespace lz
