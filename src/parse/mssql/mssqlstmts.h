// The SQL Server statements over the nodes of mssqlstmtnodes.h: the
// statement error recovery made of skipped tokens, the statements kept as
// their words, and EXECUTE.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "parse/mssql/mssqlsqlstatement.h"
#include "parse/mssql/mssqlstmtnodes.h"

namespace lz {

class TZelkorSqlParser;

// The tokens error recovery passed over, in a block or a routine body, kept
// as a statement so that the script keeps its text and the statements
// around it are still read. Its analysis takes the run of skipped tokens
// from the token the error was found at on as its own tokens and marks them
// taken over, so that no later error statement takes them again.
class TMssqlErrorStmt : public TMssqlStatement {
  LZ_CLASS(TMssqlErrorStmt)
 public:
  explicit TMssqlErrorStmt(TDbVendor Vendor) : TMssqlStatement(Vendor, sstErrorStmt) {}
  // The comment lines in front of the first taken token, then the script's
  // tokens from it to the end of the last one's line (to the end of the
  // script when nothing solid follows); empty without tokens.
  void RebuildText() override;
  // The taken tokens that are solid.
  void Iterate(TLzVisitorAbs* Visitor) override;
  // Attaches a TMssqlErrprStmtPP (src/format/mssqlstmtprinters.cpp).
  void InitPrettyPrinter() override;
  // The text RebuildText and the printer write.
  WideString SourceText() const;

  // The taken tokens' range in the script's token list; -1 without any.
  int32_t StartTokenIndex = -1;
  int32_t EndTokenIndex = -1;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlErrorStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
};

// A statement kept as its words (DBCC, RESTORE, BACKUP, REVOKE, READTEXT, a
// DROP no other rule takes, CREATE ... TABLE name OF name). Its analysis
// gives it the type of its node's kind; its text is its words.
class TMssqlDummyStmt : public TMssqlStatement {
  LZ_CLASS(TMssqlDummyStmt)
 public:
  explicit TMssqlDummyStmt(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlDummyStmt) {}
  // Attaches a TMssqlDummyStmtPP (src/format/mssqlstmtprinters.cpp).
  void InitPrettyPrinter() override;
  // Whether statements of Type write their words.
  static bool IsTextType(TSqlStatementType Type);
  // The node kinds read, and the statement type each gives; -1 for a kind
  // not read, 0 for one that keeps the type the statement has.
  static int32_t TypeOfKind(uint16_t Kind);

 protected:
  bool ReadsKind(uint16_t Kind) const override { return TypeOfKind(Kind) >= 0; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  // The words of a statement of a text type, one blank apart, none around
  // a ".".
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// EXEC / EXECUTE, or a procedure called by name at the start of a batch.
// When the statement executes one string literal, the text in it is read as
// a SQL Server script by a component of the statement's own: the statements
// found are the statement's children, and copies of the script's tokens
// stand for the objects they name in the statement's object-token lists.
class TMssqlExecute : public TMssqlStatement {
  LZ_CLASS(TMssqlExecute)
 public:
  explicit TMssqlExecute(TDbVendor Vendor);
  ~TMssqlExecute() override;

  void Iterate(TLzVisitorAbs* Visitor) override;
  // The statement's own text: a bare call is written as it stands in the
  // script; the other forms from their parts.
  void RebuildText() override;
  // Attaches a TMssqlExecutePP (src/format/mssqlstmtprinters.cpp).
  void InitPrettyPrinter() override;
  // Layout (src/format/mssqlstmtprinters.cpp): the commas of the parameter
  // list; the parameters, and the SQL in the one string executed, which is
  // formatted and written back into the literal when that keeps its value.
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  // The component that reads an executed string, made on first use and
  // kept (src/engine/mssqlexecnested.cpp).
  TZelkorSqlParser* GetNestedParser();
  // ExecTokens := copies of Tokens (the nested component's script tokens),
  // in order.
  void CopyNestedTokens(TSourceTokenList* Tokens);
  // Appends the copies of Statement's object tokens to this statement's
  // lists of the same kinds, each copy linked as the token it stands for.
  void TakeOverObjectTokens(TCustomSqlStatement* Statement);
  void TakeOverTokenList(TSourceTokenList* Source, TSourceTokenList* Target);
  void RelinkTokenCopy(TSourceToken* Token, TSourceToken* Copy);
  // The text a bare call writes: the comment lines in front of it, then the
  // script from its first token to the end of its last one's line (to the
  // end of the script when nothing solid follows).
  WideString SourceText() const;
  // The parts' text; Pretty: as the printer writes it (EmbeddedText, when
  // set, stands for the string executed).
  WideString ComposeText(bool Pretty, const WideString* EmbeddedText = nullptr);
  // The one string literal the statement executes, or nil: the string form
  // with one string part, or a call with one string argument.
  TSourceToken* ExecutedStringToken() const;

  // The SQL in a string literal as a script reads it (UnquoteMssqlStringSql);
  // false also for a literal of 4 characters or fewer besides its N.
  static bool UnquoteLiteral(WideStringView Literal, WideString& Sql);

  // Copies of the tokens of the script the last executed string was read
  // into: entry i stands for token i of that script. Not owning: the copies
  // are in TokenCopies.
  std::unique_ptr<TSourceTokenList> ExecTokens;
  TSourceToken* ReturnStatusToken = nullptr;
  // Owned by the statement's node list, or for a bare call by the statement.
  TLz_Attr* ProcedureName = nullptr;
  TSourceToken* ModuleVariableToken = nullptr;
  TLz_List* Params = nullptr;
  bool HasExecKeyword = false;
  // 3: a procedure called by name, set by the statement splitter and kept;
  // else the node's.
  uint8_t ExecKind = kExecProcedure;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlExecute; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;

 private:
  // The name of a bare call, from the statement's own tokens: the words and
  // the dots between them, up to the first token that is neither.
  TLz_Attr* BareCallName();
  // Reads Sql with the nested component; 0 when it read it without error
  // (src/engine/mssqlexecnested.cpp).
  int32_t ParseNested(WideStringView Sql);
  // Takes the statements of the last nested read off the child nodes, as
  // the next read frees them.
  void ForgetNestedStatements();
  // The copy that stands for Token of the nested script; nil for none.
  TSourceToken* CopyOf(const TSourceToken* Token) const;

  struct TNestedParserDeleter {
    void operator()(TZelkorSqlParser* Parser) const;
  };
  std::unique_ptr<TZelkorSqlParser, TNestedParserDeleter> NestedParser;
  // Every token copy made, kept until the statement goes: a reset empties
  // ExecTokens only, and a copy may still be listed where a caller read it.
  std::vector<std::unique_ptr<TSourceToken>> TokenCopies;
  // The nested statements registered as children by the last read.
  std::vector<TCustomSqlStatement*> NestedChildren;
};

}  // namespace lz
