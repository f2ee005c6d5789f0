// Object-token recording and the linking of columns and qualifiers to tables.
#include "statementstructure/objtokens.h"

#include <cstring>

#include "base/lztext.h"
#include "mssqltokencodes.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "oracletokencodes.h"
#include "platform/rawarray.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/columnlink.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/qualifiernames.h"
#include "statementstructure/selectstatement.h"

namespace lz {

using namespace column_link;
using namespace qualifier_names;

// ---- names compared with qualifiers -------------------------------------------------

namespace qualifier_names {

// Each round trims blanks and control characters, then strips one enclosing pair, until a round
// finds no pair: ` ["a b"] ` becomes `["a b"]`, then `"a b"`, then `a b`. Quotes inside the name
// stay as written. The result is a view into the caller's text, so that text must outlive it.
[[gnu::noinline]] WideStringView UnquotedSlow(WideStringView s) {
  for (;;) {
    while (!s.empty() && s.front() <= u' ') s.remove_prefix(1);
    while (!s.empty() && s.back() <= u' ') s.remove_suffix(1);
    // The size test comes first because a lone `"` is both front and back: it would pass as a
    // pair, and size() - 2 would wrap around. It also keeps front() and back() off an empty view.
    if (s.size() > 1 &&
        ((s.front() == u'"' && s.back() == u'"') || (s.front() == u'[' && s.back() == u']'))) {
      s = s.substr(1, s.size() - 2);
    } else {
      return s;
    }
  }
}

[[gnu::noinline]] bool SameQuotedNameAs(WideStringView A, WideStringView UnquotedB) {
  return SameWideText(Unquoted(A), UnquotedB);
}

// The view returned points into Buffer, so it holds only until Buffer is changed or destroyed. A
// caller that reuses one buffer for several names must finish with each view first.
[[gnu::noinline]] WideStringView MadeTableName(TLzTable* Table, WideString& Buffer) {
  Buffer = Table->GetTableName();
  return Buffer;
}

[[gnu::noinline]] WideStringView MadeAliasName(TLzTable* Table, WideString& Buffer) {
  Buffer = Table->GetAliasName();
  return Buffer;
}

[[gnu::noinline]] bool MadeTableNameIs(TLzTable* Table, WideStringView Bare) {
  WideString buffer;
  return SameNameAs(MadeTableName(Table, buffer), Bare);
}

// An empty alias is refused before the comparison, because a qualifier written `""` or `[]`
// unquotes to empty text and would otherwise match every table without an alias.
[[gnu::noinline]] bool MadeAliasIs(TLzTable* Table, WideStringView Bare) {
  WideString buffer;
  const WideStringView alias = MadeAliasName(Table, buffer);
  return !alias.empty() && SameNameAs(alias, Bare);
}

}  // namespace qualifier_names

namespace {

// The link runs both ways and each token holds one partner, so pairing a token again replaces its
// earlier partner. Neither token may be null.
void Pair(TSourceToken* A, TSourceToken* B) {
  A->MutableLinks().PairedToken = B;
  B->MutableLinks().PairedToken = A;
}

// The key under which SameName finds a name: SameWideText is equality of the
// upper-cased texts.
WideString NameKey(WideStringView Name) { return WideUpperCase(Unquoted(Name)); }

}  // namespace

// ---- recording -----------------------------------------------------------------------

[[gnu::hot]] void TCustomSqlStatement::AddTableToken(TLz_Node* Node, TSourceToken* Token,
                                                     bool Flag) {
  if (Token == nullptr) return;
  // In SQL Server, `inserted` and `deleted` leave here before any list or event sees them, so
  // OnTableToken does not fire for them either.
  if (DbVendor == DbVMssql && IsInsertedOrDeleted(Token)) return;
  auto* table = NodeCast<TLzTable>(Node);
  TCustomSqlStatement* top = TopOf(this);
  // An alias is tied to what it stands for: the name token of a named table, the statement of a
  // subquery, or the table name inside a full-text call. It is not added to FTableTokens itself.
  if (Token->DbObjType == dotTableAlias && table != nullptr) {
    if (table->Kind == kTableName) {
      if (TSourceToken* name = table->GetNameToken()) Pair(name, Token);
    } else if (table->Kind == kTableSubquery) {
      Token->MutableExtra().SubqueryStatement = table->Subquery();
    } else if (table->Kind == kTableFullText) {
      auto* call = NodeCast<TLz_MsSQLContainFreeTableRef>(table->Parts().ContainFreeRef);
      if (call != nullptr && call->TableName != nullptr) {
        Pair(call->TableName->GetLastToken(), Token);
      }
    }
  }
  if (Token->DbObjType == dotTable) {
    if (table != nullptr) {
      // Most statements have no WITH clause: no call to learn that.
      if (top->WithClause != nullptr && IsCteReference(Token)) {
        // Retyping the token keeps a reference to a WITH item out of FTableTokens. In `with c as
        // (...) select * from c`, the first `c` is recorded as the definition, while the second
        // only becomes dotTableCte.
        Token->DbObjType = dotTableCte;
      } else {
        FTableTokens.Add(Token, ModelArena());
      }
    } else if (NodeCast<TLz_Attr>(Node) != nullptr) {
      const uint8_t loc = LocationOf(Token);
      // A name that comes without a table node counts as a table only when the caller insists
      // through Flag or the token stands at one of these locations. Otherwise it still reaches the
      // event below.
      if (Flag || loc == 15 || loc == 40 || loc == 44 || loc == 47 || loc == 60) {
        FTableTokens.Add(Token, ModelArena());
      }
    }
  }
  // This reads the type after the branch above may have changed it, so a WITH name is recorded
  // only at location 27, which AnalyzeWithClause gives to the defining token.
  if (Token->DbObjType == dotTableTemp || Token->DbObjType == dotTableVar ||
      (Token->DbObjType == dotTableCte && LocationOf(Token) == 27)) {
    FTableTokens.Add(Token, ModelArena());
  }
  // The event also fires for tokens that went into no list. The handler belongs to the top-level
  // statement, but it receives the statement in which the token was found.
  if (top->Events().OnTableToken) top->Events().OnTableToken(Node, Token, this);
}

void TCustomSqlStatement::AddIndexToken(TLz_Node*, TSourceToken* Token, bool) {
  GetTopLevelStatement()->GetIndexTokens()->Add(Token);
}
// The list and the arena it grows in both come from the top-level statement, so functions of
// nested statements gather in one place. AddTableToken differs: it fills the list of the statement
// it is called on.
void TCustomSqlStatement::AddFunctionToken(TLz_Node*, TSourceToken* Token, bool) {
  TCustomSqlStatement* top = TopOf(this);
  top->FFunctionTokens.Add(Token, top->ModelArena());
}
void TCustomSqlStatement::AddDatabaseToken(TLz_Node*, TSourceToken* Token, bool) {
  GetTopLevelStatement()->GetDatabaseTokens()->Add(Token);
}
void TCustomSqlStatement::AddSchemaToken(TLz_Node*, TSourceToken* Token, bool) {
  GetTopLevelStatement()->GetSchemaTokens()->Add(Token);
}
void TCustomSqlStatement::AddServerToken(TLz_Node*, TSourceToken* Token, bool) {
  GetTopLevelStatement()->GetServerTokens()->Add(Token);
}
void TCustomSqlStatement::AddTriggerToken(TLz_Node*, TSourceToken* Token, bool) {
  GetTopLevelStatement()->GetTriggerTokens()->Add(Token);
}
void TCustomSqlStatement::AddViewToken(TLz_Node*, TSourceToken* Token) {
  GetTopLevelStatement()->GetViewTokens()->Add(Token);
}
void TCustomSqlStatement::AddSequenceToken(TLz_Node*, TSourceToken* Token) {
  GetTopLevelStatement()->GetSequenceTokens()->Add(Token);
}
void TCustomSqlStatement::AddPackageToken(TLz_Node*, TSourceToken* Token) {
  GetTopLevelStatement()->GetPackageTokens()->Add(Token);
}

// Only the WITH clause of the top-level statement is searched, and quotes are not removed: `[c]`
// does not match `c` here, though it does in PairsWithCte. A match also files Token under the
// item's name, so this is more than a query.
bool TCustomSqlStatement::IsCteReference(TSourceToken* Token) {
  TCustomSqlStatement* top = TopOf(this);
  if (top->WithClause == nullptr) return false;
  TLzCTE& with = *top->WithClause;
  const WideString text = LowerCaseW(Token->GetTokenText());
  const auto matches = [&](int32_t i) {
    TSourceToken* name = with.Items.Get(i)->GetNameToken();
    if (name == nullptr || !SameWideText(text, LowerCaseW(name->GetTokenText()))) return false;
    FileTokenUnder(name, Token);
    return true;
  };
  const int32_t count = with.Items.Count();
  if (count < kIndexedNames) {
    for (int32_t i = 0; i < count; ++i) {
      if (matches(i)) return true;
    }
    return false;
  }
  // SameWideText is equality of the upper-cased texts: that is the key.
  TLzFirstByName& index = with.ReferenceIndex();
  index.Update(count, [&](int32_t i, auto&& Take) {
    // The key goes through the same lowering and then raising of case as the texts compared in
    // `matches`, so that the lookup and the scan agree on which names are equal.
    if (TSourceToken* name = with.Items.Get(i)->GetNameToken())
      Take(WideUpperCase(LowerCaseW(name->GetTokenText())));
  });
  const int32_t at = index.Find(WideUpperCase(text));
  // A hit still goes through `matches`, since that is what files the token under the name.
  return at >= 0 && matches(at);
}

// WithClause is set even when there are no items. Items are handled in written order, each query
// being analysed before the next item is added.
void TCustomSqlStatement::AnalyzeWithClause(TLz_List* ItemList, TSourceToken* WithToken,
                                            TSourceToken* SemicolonToken) {
  WithClause = new TLzCTE(this);
  WithClause->WithToken = WithToken;
  WithClause->SemicolonToken = SemicolonToken;
  if (ItemList == nullptr) return;
  for (int32_t i = 0; i < ItemList->Count(); ++i) {
    auto* item = NodeCast<TLz_Common_table_expression>(ItemList->GetItem(i));
    if (item == nullptr) continue;
    auto* cte = new TCommonTableExpression(this);
    cte->Name = item->Name;
    TSourceToken* name = cte->GetNameToken();
    if (name != nullptr) {
      name->DbObjType = dotTableCte;
      // The location must be set before AddTableToken, which records a WITH name only when it
      // finds 27 there.
      name->MutableLinks().Location = 27;
      AddTableToken(item->Name, name, false);
    }
    cte->ColumnList = item->ColumnList;
    if (item->ColumnList != nullptr) {
      for (int32_t k = 0; k < item->ColumnList->Count(); ++k) {
        TLzVisitedAbs* entry = item->ColumnList->GetItem(k);
        TSourceToken* column = AsToken(entry);
        // An entry of the column list is either a bare token or a name node; for a node, its last
        // token is the column.
        if (auto* attr = NodeCast<TLz_Attr>(entry)) column = attr->GetLastToken();
        if (column == nullptr) continue;
        column->DbObjType = dotField;
        column->MutableLinks().Location = 27;
        LinkFieldToken(this, item->Name, column, name, true);
      }
    }
    cte->AsToken = item->AsToken;
    cte->LeftParen = item->LeftParen;
    cte->RightParen = item->RightParen;
    cte->SetSeparatorToken(item->SeparatorToken());
    auto* query = new TSelectSqlStatement(DbVendor);
    query->ParseTreeRoot = item->Query;
    // This must be set before Analyze: it makes ResolveQualifierFrom stop at this query, so its
    // qualifiers are not looked up in the statement that holds the WITH clause.
    query->IsCteQuery = true;
    cte->Query = query;
    // Adding the item before its query is analysed lets a recursive query find its own name. With
    // items `a, b`, the query of `b` can find both, while that of `a` cannot yet find `b`.
    WithClause->Items.Add(cte);
    // Owned first, so that a failing analysis leaves nothing behind.
    AddChildStatement(query);
    query->Analyze(this);
  }
}

TLzTableList::~TLzTableList() {
  // Most statements name one table and never made the block.
  if (FMore != nullptr) ::operator delete(FMore);
}

void TLzTableList::Clear() {
  // The block stays for the tables of the next analysis.
  FFirst = nullptr;
  FCount = 0;
  // The index holds positions in the list just emptied; kept, it could answer for tables that are
  // gone.
  FNameIndex.reset();
}

void TLzTableList::Grow() {
  // A join names two to four tables: room for three more at first spares
  // the regrowths.
  const int32_t capacity = FMoreCapacity == 0 ? 3 : FMoreCapacity * 2;
  // The old capacity is passed in, so FMoreCapacity may change only after this call. The block
  // grows to 3, 6, then 12 entries.
  GrowRawArray(FMore, FMoreCapacity, capacity);
  FMoreCapacity = capacity;
}

TLzFirstByName& TLzTableList::NameIndex() {
  if (!FNameIndex) FNameIndex = std::make_unique<TLzFirstByName>();
  return *FNameIndex;
}

// ---- linking ---------------------------------------------------------------------------


[[gnu::hot]] bool FindColumnOwner(TCustomSqlStatement* Statement, TSourceToken*& Owner,
                                  TSourceToken* ColumnToken, bool SearchParents, uint8_t Location) {
  return OwnerOfColumn(Statement, Owner, ColumnToken, SearchParents, Location);
}


[[gnu::hot]] void LinkFieldToken(TCustomSqlStatement* Statement, TLz_Node* Sender,
                                 TSourceToken* ColumnToken, TSourceToken* QualifierToken,
                                 bool AddUnderTable, bool FireOnField) {
  LinkColumnToken(Statement, Sender, ColumnToken, QualifierToken, AddUnderTable, FireOnField);
}

[[gnu::hot]] void LinkUnqualifiedColumn(TCustomSqlStatement* Statement, TLz_Node* Sender,
                                        TSourceToken* ColumnToken) {
  LinkColumnToken(Statement, Sender, ColumnToken, nullptr, false, true);
}

namespace {

// Whether Qualifier (Bare: Text unquoted) names a table of Statement's own;
// pairs it when it does.
[[gnu::always_inline]] inline bool PairsWithOwnTable(TCustomSqlStatement* Statement,
                                                     TSourceToken* Qualifier, WideStringView Text,
                                                     WideStringView Bare, uint8_t Location) {
  TLzTableList* tables = Statement->GetTables();
  const int32_t tableCount = tables->Count();
  // A join condition of a multi-table UPDATE names the tables joined to the
  // targets, which come first in Tables.
  int32_t first = 0;
  if (Location == 14 && Statement->SqlStatementType == sstUpdate) {
    if (auto* update = dynamic_cast<TUpdateSqlStatement*>(Statement)) {
      const int32_t targets = update->TargetTables.GetCount();
      // With 2 targets and 5 tables, the search starts at position 2 and covers the three joined
      // tables. When nothing is joined, `first` stays 0 and the targets are searched.
      if (tableCount > targets) first = targets;
    }
  }
  // The index covers the whole list and could answer with a target, so a search that must skip the
  // targets scans even a long list.
  if (tableCount < kIndexedNames || first > 0) {
    return tables->FindFrom(
               first, [&](TLzTable* table) { return PairsWithTable(table, Qualifier, Bare); }) >= 0;
  }
  TLzFirstByName& index = tables->NameIndex();
  WideString buffer;
  index.Update(tableCount, [&](int32_t i, auto&& Take) {
    TLzTable* table = tables->GetItem(i);
    // NameKey copies the text at once, which frees `buffer` for the alias below. Tables of other
    // kinds are entered by alias alone, as PairsWithTable accepts them.
    if (table->Kind == kTableName) Take(NameKey(TableNameOf(table, buffer)));
    const WideStringView alias = AliasNameOf(table, buffer);
    if (!alias.empty()) Take(NameKey(alias));
  });
  const int32_t at = index.Find(NameKey(Text));
  // The index only gives the position; PairsWithTable then links the tokens and decides between
  // dotTable and dotTableAlias.
  return at >= 0 && PairsWithTable(tables->GetItem(at), Qualifier, Bare);
}

// Whether Qualifier names an item of Statement's WITH clause; pairs it when
// it does.
[[gnu::always_inline]] inline bool PairsWithCte(TCustomSqlStatement* Statement,
                                                TSourceToken* Qualifier, WideStringView Text,
                                                WideStringView Bare) {
  TLzCTE& with = *Statement->WithClause;
  const auto pairsWithCte = [&](int32_t i) {
    TSourceToken* name = with.Items.Get(i)->GetNameToken();
    if (name == nullptr || !SameNameAs(name->GetTokenText(), Bare)) return false;
    // Unlike Pair, this links one way and files the qualifier as a sub-token, so many qualifiers
    // can share one WITH name. The caller must have checked that WithClause is not null.
    Qualifier->MutableLinks().PairedToken = name;
    name->AddSubToken(Qualifier);
    Qualifier->DbObjType = dotTableCte;
    return true;
  };
  const int32_t count = with.Items.Count();
  if (count < kIndexedNames) {
    for (int32_t i = 0; i < count; ++i) {
      if (pairsWithCte(i)) return true;
    }
    return false;
  }
  // This index is separate from ReferenceIndex because its keys are unquoted, while those used by
  // IsCteReference keep their quotes.
  TLzFirstByName& index = with.QualifierIndex();
  index.Update(count, [&](int32_t i, auto&& Take) {
    if (TSourceToken* name = with.Items.Get(i)->GetNameToken()) Take(NameKey(name->GetTokenText()));
  });
  const int32_t at = index.Find(NameKey(Text));
  return at >= 0 && pairsWithCte(at);
}

// The statement's tables, its WITH items, then the same of the statements
// around it in turn: a loop rather than a call a statement, as the
// statements of a routine nest deeply and a name of the routine's own is
// looked for in every one of them.
[[gnu::always_inline]] inline bool ResolveQualifierFrom(TCustomSqlStatement* Statement,
                                                        TSourceToken* Qualifier, uint8_t Location,
                                                        bool OwnTablesDone) {
  const WideStringView text = Qualifier->GetTokenText();
  const WideStringView bare = Unquoted(text);
  for (;;) {
    if (!OwnTablesDone && PairsWithOwnTable(Statement, Qualifier, text, bare, Location)) {
      return true;
    }
    // The caller's knowledge covers the first statement only; the tables of each statement further
    // out must still be searched.
    OwnTablesDone = false;
    if (Statement->WithClause != nullptr && PairsWithCte(Statement, Qualifier, text, bare)) {
      return true;
    }
    auto* select = NodeCast<TSelectSqlStatement>(Statement);
    TCustomSqlStatement* outer = Statement->Ownstmt();
    // The walk ends at the outermost statement or at the query of a WITH item, after that query's
    // own tables and WITH items have been tried.
    if (outer == nullptr || (select != nullptr && select->IsCteQuery)) return false;
    Statement = outer;
  }
}

}  // namespace

[[gnu::hot]] bool ResolveTableQualifier(TCustomSqlStatement* Statement, TSourceToken* Qualifier,
                                        uint8_t Location, TLz_Node* /*Attr*/) {
  return ResolveQualifierFrom(Statement, Qualifier, Location, false);
}

[[gnu::hot]] bool ResolveQualifierBeyondTables(TCustomSqlStatement* Statement,
                                               TSourceToken* Qualifier, uint8_t Location,
                                               TLz_Node* /*Attr*/) {
  return ResolveQualifierFrom(Statement, Qualifier, Location, true);
}

}  // namespace lz
