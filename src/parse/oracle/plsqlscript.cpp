// The PL/SQL unit of a script: parsed by the PL/SQL parser into one tree of
// statement objects, analysed from its root, and turned back into text and
// layout through that root.
#include <exception>
#include <utility>

#include "nodes/nodekinds.h"
#include "parse/oracle/lzparseroracleplsql.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "parse/oracle/plsqlnodes.h"
#include "platform/lzerrors.h"
#include "platform/widestr.h"
#include "statementstructure/stmtarenahooks.h"

namespace lz {

namespace {

// The kinds of object that stand at the root of a unit's tree.
bool IsUnitRoot(const TLz_Node* Root) {
  switch (Root->NodeKind) {
    case nkPlsqlBlock:
    case nkPlsqlSubProgram:
    case nkPlsqlPackage:
    case nkPlsqlTrigger:
    case nkPlsqlCreateType:
    case nkPlsqlTableTypeDef:
    case nkPlsqlVarrayTypeDef:
    case nkPlsqlExecImmeStmt:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool TPlsqlStatement::IsPlsqlUnitType() const {
  switch (SqlStatementType) {
    case sstplsql_block:
    case sstplsql_createprocedure:
    case sstplsql_createfunction:
    case sstplsql_createpackage:
    case sstplsql_createtrigger:
    case sstplsql_createtype:
    case sstOracleExecuteImmediate:
    case sstPlsql_TableTypeDef:
    case sstPlsql_VarrayTypeDef:
      return true;
    default:
      return false;
  }
}

void TPlsqlStatement::ResetAnalysis() {
  if (auto* root = dynamic_cast<TLzPlsql_Stmt*>(ParseTreeRoot)) {
    root->ClearReferences();
    ForgetChildNode(root);
  }
  TCustomSqlStatement::ResetAnalysis();
}

// Before what the parse made, as a statement of a script frees it right
// after the parse.
TPlsqlStatement::~TPlsqlStatement() { delete PlsqlParser; }

int32_t TPlsqlStatement::DoParse() {
  int32_t result = -1;
  ResetAnalysis();
  MarkSyntaxChecked(false);
  if (DbVendor != DbVOracle) {
    HandleParserError(0, u"This syntax is not supported! ", u"", 0, 0);
    return GetErrorCount();
  }
  try {
    if (PlsqlParser == nullptr) {
      PlsqlParser = new TLzParserOraclePlsql(nullptr);
      BindParser(PlsqlParser);
    }
    TLzCustomParser* parser = PlsqlParser;
    parser->SourceTokenList = SourceTokens;
    parser->TokenIndex = 0;
    ParseTreeRoot = nullptr;
    parser->Statement = this;
    // Counted before the parse, as a statement of the component's flow
    // counts them.
    const int32_t tokenCount = SourceTokens->Count();
    const TStatementArenaHooks& arenaHooks = StatementArenaHooks();
    if (ParserComponent != nullptr && arenaHooks.Expect != nullptr) {
      arenaHooks.Expect(ParserComponent, GetNodeArena(), tokenCount, SqlStatementType);
    }
    result = parser->yyparse();
    if (ParserComponent != nullptr && arenaHooks.Learn != nullptr) {
      TLzNodeArena& arena = GetNodeArena();
      arena.MarkParseEnd();
      arenaHooks.Learn(ParserComponent, arena, tokenCount, SqlStatementType);
    }
    MarkSyntaxChecked();
    // The parser reads the end one past the last token.
    if (parser->TokenIndex > SourceTokens->Count()) TokensReadToEnd = true;
    if (result == 0 && parser->RootNode != nullptr) {
      ParseTreeRoot = parser->RootNode;
      // Its statement objects answer for themselves as parts of it: the
      // root names no statement above it.
      if (auto* root = dynamic_cast<TCustomSqlStatement*>(ParseTreeRoot)) root->MarkSyntaxChecked();
    } else {
      parser->RootNode = nullptr;
      result = GetErrorCount();
    }
  } catch (const std::exception& e) {
    HandleParserError(0, Utf8ToWide(e.what()), u"", 0, 0);
  }
  // A script holds one statement object per statement: the parser goes
  // once the parse is done, and the next parse makes it again. What the
  // parse made belongs to this statement already.
  if (ParserComponent != nullptr) {
    delete PlsqlParser;
    PlsqlParser = nullptr;
  }
  return result;
}

int32_t TPlsqlStatement::Analyze(TCustomSqlStatement* Parent) {
  auto* root = dynamic_cast<TLzPlsql_Stmt*>(ParseTreeRoot);
  if (root == nullptr || !IsUnitRoot(root)) return -1;
  int32_t result = -1;
  try {
    if (root->NodeKind == nkPlsqlTableTypeDef) SqlStatementType = sstPlsql_TableTypeDef;
    if (root->NodeKind == nkPlsqlVarrayTypeDef) SqlStatementType = sstPlsql_VarrayTypeDef;
    root->TakeEvents(this, evTableToken | evField | evParserTokenError);
    // The embedded SQL statements release their parsers as a script's do.
    root->SetParserComponent(ParserComponent);
    result = root->Analyze(nullptr);
    // The root is its own top-level statement: it names no statement, and
    // is this statement's only child node.
    ForgetChildNode(root);
    AddChildNode(root);
    if (result != 0 || root->GetErrorCount() > 0) {
      (Parent != nullptr ? Parent : this)->CopySyntaxErrors(root);
    }
  } catch (const std::exception&) {
    // The analysis ends where it failed; the result says how far it came.
  }
  return result;
}

void TPlsqlStatement::RebuildText() {
  if (!IsPlsqlUnitType()) {
    TCustomSqlStatement::RebuildText();
  } else if (ParseTreeRoot != nullptr) {
    RebuiltText() = ParseTreeRoot->GetAsText();
  } else {
    // A unit the parser could not read gives back its input, as a statement
    // does; the ";" after its END is the unit's own, not a delimiter.
    const bool readToEnd = std::exchange(TokensReadToEnd, true);
    RebuiltText() = GetRawText();
    TokensReadToEnd = readToEnd;
  }
}

void TPlsqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  WalkFrame(Visitor, [&] {
    if (ParseTreeRoot != nullptr) ParseTreeRoot->Iterate(Visitor);
  });
}

void TPlsqlStatement::LayoutChildren() {
  if (ParseTreeRoot != nullptr && IsPlsqlUnitType()) {
    ParseTreeRoot->Layout(this, false, 0, 0, nullptr, 0);
  }
}

}  // namespace lz
