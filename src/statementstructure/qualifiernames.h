// The comparison of a qualifier with the tables of a statement, in a header
// so that the analysis of a dotted column can pair a qualifier with its own
// statement's tables in place; ResolveTableQualifier does the rest.
#pragma once

#include <cstdint>

#include "base/lztext.h"
#include "nodes/nodeparts.h"
#include "statementstructure/lzclausemodel.h"

namespace lz::qualifier_names {

// Trimmed, enclosing double quotes or square brackets removed, repeatedly;
// as StripQuotes, without copying: every column and qualifier of a script
// is compared with the tables of its statement.
[[gnu::noinline]] WideStringView UnquotedSlow(WideStringView s);

// Nearly every name is a plain word, which unquoting leaves as it is: no
// call for it.
[[gnu::always_inline]] inline WideStringView Unquoted(WideStringView s) {
  if (!s.empty() && s.front() > u' ' && s.front() != u'"' && s.front() != u'[' && s.back() > u' ') {
    return s;
  }
  return UnquotedSlow(s);
}

// Texts of one size, equal but for case as SameWideText compares them: an
// ASCII pair differs only in the case bit of a letter; the first pair that is
// not ASCII leaves the rest to the full case mapping, which is per character.
[[gnu::always_inline]] inline bool SameSizedText(WideStringView A, WideStringView B) {
  for (size_t i = 0; i < A.size(); ++i) {
    const char16_t a = A[i], b = B[i];
    if (a == b) continue;
    if ((a | b) >= 0x80) return SameWideText(A.substr(i), B.substr(i));
    const char16_t lower = a | 0x20;
    if ((a ^ b) != 0x20 || lower < u'a' || lower > u'z') return false;
  }
  return true;
}

[[gnu::noinline]] bool SameQuotedNameAs(WideStringView A, WideStringView UnquotedB);

// A name compared with one already unquoted: a qualifier is compared with
// every table of its statement and of the statements around it, so the
// common case is inline.
[[gnu::always_inline]] inline bool SameNameAs(WideStringView A, WideStringView UnquotedB) {
  // Unquoting only shortens a name, and a name of UnquotedB's size that
  // would lose anything to it cannot equal UnquotedB, which lost all it
  // could: the size tells nearly every pair apart before a character is read.
  if (A.size() == UnquotedB.size()) return SameSizedText(A, UnquotedB);
  if (A.size() < UnquotedB.size()) return false;
  // Longer: only what unquoting takes off can make up the difference.
  if (A.front() > u' ' && A.front() != u'"' && A.front() != u'[' && A.back() > u' ') return false;
  return SameQuotedNameAs(A, UnquotedB);
}

// Fewer names than this are compared one by one; more are looked up by key.
constexpr int32_t kIndexedNames = 8;

[[gnu::noinline]] WideStringView MadeTableName(TLzTable* Table, WideString& Buffer);

// The table's name as GetTableName gives it for a kind-1 table, where that
// is the name's last word as written (nearly every table): false where the
// name must be made.
[[gnu::always_inline]] inline bool TableNameAsWritten(TLzTable* Table, WideStringView& Name) {
  if (!Table->NameText().empty() || Table->NameAttr == nullptr ||
      Table->NameAttr->FormatIfMade() != nullptr) {
    return false;
  }
  TSourceToken* last = Table->NameAttr->LastWord();
  Name = last ? last->GetTokenText().View() : u"";
  return true;
}

// The table's name as GetTableName gives it for a kind-1 table, a view of the
// name's token where that is the whole of it.
[[gnu::always_inline]] inline WideStringView TableNameOf(TLzTable* Table, WideString& Buffer) {
  WideStringView name;
  if (TableNameAsWritten(Table, name)) return name;
  return MadeTableName(Table, Buffer);
}

[[gnu::noinline]] WideStringView MadeAliasName(TLzTable* Table, WideString& Buffer);

// The table's GetAliasName where no text must be made (false there).
[[gnu::always_inline]] inline bool AliasAsWritten(TLzTable* Table, WideStringView& Alias) {
  const WideStringView text = Table->AliasText().View();
  if (!text.empty()) {
    Alias = text == u" " ? u"" : text;
    return true;
  }
  const TLz_AliasClause* clause = Table->AliasClause;
  if (clause == nullptr) {
    Alias = u"";
    return true;
  }
  if (clause->AliasToken != nullptr && clause->ColumnAliasList() == nullptr &&
      clause->ListKeywordToken() == nullptr) {
    Alias = clause->AliasToken->GetTokenText();
    return true;
  }
  return false;
}

// The table's GetAliasName, a view where no text must be made.
[[gnu::always_inline]] inline WideStringView AliasNameOf(TLzTable* Table, WideString& Buffer) {
  WideStringView alias;
  if (AliasAsWritten(Table, alias)) return alias;
  return MadeAliasName(Table, Buffer);
}

// The comparisons of names that must be made, apart with their buffer: a
// qualifier compared with the names as written, nearly every one, keeps no
// string in its frame.
[[gnu::noinline]] bool MadeTableNameIs(TLzTable* Table, WideStringView Bare);

[[gnu::noinline]] bool MadeAliasIs(TLzTable* Table, WideStringView Bare);

// Whether a qualifier (Bare: its text unquoted) names Table or its alias;
// pairs it with the table's name or alias token when it does.
[[gnu::always_inline]] inline bool PairsWithTable(TLzTable* Table, TSourceToken* Qualifier,
                                                  WideStringView Bare) {
  WideStringView name;
  if (Table->Kind == kTableName &&
      (TableNameAsWritten(Table, name) ? SameNameAs(name, Bare) : MadeTableNameIs(Table, Bare))) {
    if (TSourceToken* token = Table->GetNameToken()) {
      Qualifier->MutableLinksInPlace().PairedToken = token;
      token->AddSubToken(Qualifier);
    }
    Qualifier->DbObjType = dotTable;
    return true;
  }
  WideStringView alias;
  if (AliasAsWritten(Table, alias) ? !alias.empty() && SameNameAs(alias, Bare)
                                   : MadeAliasIs(Table, Bare)) {
    if (Table->AliasToken != nullptr) {
      Qualifier->MutableLinksInPlace().PairedToken = Table->AliasToken;
      Table->AliasToken->AddSubToken(Qualifier);
    }
    Qualifier->DbObjType = dotTableAlias;
    return true;
  }
  return false;
}

}  // namespace lz::qualifier_names
