#include "parse/mssql/mssqlsqlstatement.h"

#include <exception>

#include "statementstructure/selectstatement.h"

namespace lz {

int32_t TMssqlStatement::Analyze(TCustomSqlStatement* Parent) {
  TCustomSqlStatement::Analyze(Parent);
  TLz_Node* root = OwnRoot();
  if (root == nullptr) return -1;
  try {
    return AnalyzeRoot(root, Parent) == 0 ? 0 : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

std::unique_ptr<TSelectSqlStatement> TMssqlStatement::AnalyzedQuery(TLz_Node* Query) {
  auto query = std::make_unique<TSelectSqlStatement>(DbVendor);
  query->ParseTreeRoot = Query;
  query->InheritColumnEvents(this);
  if (query->Analyze(this) == 0) query->Parsed = true;
  return query;
}

void TMssqlStatement::ResetAnalysis() {
  TCustomSqlStatement::ResetAnalysis();
  ClearAnalysis();
}

void TMssqlStatement::Compose(TLzEmitter& E, TLz_Node* Root) {
  const int32_t count = KeywordCount(Root);
  for (int32_t i = 0; i < count; ++i) {
    TSourceToken* token = KeywordAt(Root, i);
    if (IsSolidToken(token)) E.Part(token);
  }
}

WideString TMssqlStatement::PartsText(bool Pretty) {
  TLz_Node* root = OwnRoot();
  if (root == nullptr) return {};
  TLzEmitter e = TLzEmitter::ForText(Pretty);
  WriteParts(e);
  return std::move(e.Text);
}

void TMssqlStatement::WriteParts(TLzEmitter& E) {
  TLz_Node* root = OwnRoot();
  if (root == nullptr) return;
  if (ComposesInPlace()) {
    E.InPlace([&](TLzEmitter& P) { Compose(P, root); });
  } else {
    Compose(E, root);
  }
}

void TMssqlStatement::WriteText(TLzEmitter& E) {
  // GetText's own steps, when they would change the parts' text: a text
  // given and not parsed, comments put back from the statement's tokens.
  if (!ComposesInPlace() || E.IsPretty() || ParseTreeRoot == nullptr ||
      (!SqlText.empty() && !Parsed) || (SourceTokens != nullptr && SourceTokens->Count() > 0)) {
    TCustomSqlStatement::WriteText(E);
    return;
  }
  WriteParts(E);
}

void TMssqlStatement::RebuildText() {
  // A statement of a script whose parse gave no tree keeps its tokens as
  // written, so that no rebuilt script loses it; a nested statement has no
  // tokens of its own and writes nothing.
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  RebuiltText() = PartsText(false);
}

void TMssqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (TLz_Node* root = OwnRoot())
      TLzEmitter::WalkOf(Visitor, [&](TLzEmitter& E) { Compose(E, root); });
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
