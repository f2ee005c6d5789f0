/*
 * Resolves the names a table reference answers with. For prefix, table name and alias, a text set
 * by a caller wins over the parsed source, and the full name is joined from the first two.
 */
#include "statementstructure/lzclausemodel.h"

#include "statementstructure/lzconstraint.h"
#include "statementstructure/selectstatement.h"

namespace lz {

[[gnu::hot]] TLzTable::TLzTable(TLzComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkTable;
  OwnerStatement = StatementOf(AOwner);
}

WideString TLzTable::GetObjectName() {
  return NameAttr ? NameAttr->GetLastPartText() : WideString();
}

WideString TLzTable::GetPrefix() {
  if (!PrefixText().empty()) return PrefixText();
  return NameAttr ? NameAttr->GetQualifierText() : WideString();
}

WideString TLzTable::GetTableName() {
  if (!NameText().empty()) return NameText();
  switch (Kind) {
    case kTableName:
      return GetObjectName();
    case kTableSubquery:
    case kTableExpression:
    case kTableFunction:
    case kTableDataChange:
    case kTableFullText:
    case kTableOpenRowset:
    case kTableOpenXml:
    case kTableValues:
      // These kinds are named by the plain text of their core, since Pretty is false.
      return CoreText(false);
    default:
      return {};
  }
}

WideString TLzTable::GetFullName() {
  const WideString prefix = GetPrefix();
  // Each part falls back on its own: PrefixText "x" over a source name a.t gives "x.t".
  WideString name = prefix.empty() ? GetTableName() : prefix + u"." + GetTableName();
  // The database link says where the table is: it goes with the name as
  // written, after it.
  if (Kind == kTableName && NameText().empty() && NameAttr != nullptr &&
      (NameAttr->TrailingToken() != nullptr || NameAttr->TrailingNode() != nullptr)) {
    // Setting NameText drops the link, even if the source has one.
    name += NameAttr->GetLinkText();
  }
  return name;
}

WideString TLzTable::GetAliasName() {
  // The single blank must be tested first, or the next line would return it as an alias.
  if (AliasText() == u" ") return {};
  if (!AliasText().empty()) return AliasText();
  return AliasClause ? AliasClause->GetAliasText() : WideString();
}

TSourceToken* TLzTable::GetNameToken() const {
  return Kind == kTableName && NameAttr != nullptr ? NameAttr->TableToken() : nullptr;
}

TSourceToken* TCommonTableExpression::GetNameToken() {
  return Name ? Name->GetLastToken() : nullptr;
}

}  // namespace lz
