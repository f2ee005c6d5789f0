// The Oracle DDL storage and indexing clause nodes, built by hand over a
// tokenized script (their grammar rules come later): their texts, walks,
// layout, the nested CREATE INDEX of USING INDEX and the name analysis of
// EXCEPTIONS INTO.
#include "parse/oracle/oracleddlclauses.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/rawnodes.h"
#include "platform/lzerrors.h"
#include "platform/widestr.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/stdstatements.h"
#include "support/rawtree.h"

namespace lz {
namespace oracleddlclauses_test {

using test::Phrase;

// Peek() uses this to step over tokens the builders must not see, and SolidTokens() uses it to
// leave the same kinds out of the expected walk. A kind added here therefore changes both what is
// read and what is compared.
bool IsBlankOrComment(const TSourceToken* t) {
  return t->TokenType == ttWhiteSpace || t->TokenType == ttLineBreak ||
         t->TokenType == ttLineComment || t->TokenType == ttBlockComment;
}

// Words that start a part of a clause, never a partition, index or segment
// name.
const char16_t* const kClauseWords[] = {
    u"TABLESPACE",   u"LOGGING",    u"NOLOGGING",  u"FILESYSTEM_LIKE_LOGGING",
    u"PCTFREE",      u"PCTUSED",    u"INITRANS",   u"MAXTRANS",
    u"STORAGE",      u"COMPRESS",   u"NOCOMPRESS", u"STORE",
    u"VALUES",       u"OVERFLOW",   u"LOB",        u"VARRAY",
    u"SUBPARTITION", u"PARTITION",  u"PARTITIONS", u"ENABLE",
    u"DISABLE",      u"VALIDATE",   u"NOVALIDATE", u"RELY",
    u"NORELY",       u"DEFERRABLE", u"INITIALLY",  u"EXCEPTIONS",
    u"NOT",          u"USING",      u"LOCAL",      u"GLOBAL",
    u"ONLINE",       u"SORT",       u"NOSORT",     u"REVERSE",
    u"VISIBLE",      u"INVISIBLE",  u"PARALLEL",   u"INDEXTYPE",
};

// A script's tokens read front to back by the builders below, which make the
// clause nodes the grammar would make for them. The script comes from the
// mini tokenizer, or, for layout, from the Oracle component with the first
// spacing derived from it.
class Fx {
 public:
  // The list is a plain pointer into the mini script, so mini has to live as long as the Fx does.
  // The component stays null in this form, and no spacing is derived.
  explicit Fx(std::u16string_view sql) : mini(std::make_unique<test::MiniScript>(sql)) {
    list = mini->list.get();
  }
  // The order matters: the text is set and parsed to get the tokens, the tokens are then cut loose
  // from their statement, and the spacing is derived last. The result of Parse() is not looked at,
  // since the scripts are clause fragments and not whole statements. The object is made with new
  // because the default constructor is private and out of reach of make_unique.
  static std::unique_ptr<Fx> Spaced(std::u16string_view sql) {
    auto f = std::unique_ptr<Fx>(new Fx());
    f->component = std::make_unique<TZelkorSqlParser>(DbVOracle);
    f->component->SqlText.SetText(sql);
    f->component->Parse();
    f->list = f->component->GetSourceTokenList();
    // The tokens stand alone under the test's nodes: a statement that did
    // not parse must not keep them in their input layout.
    for (int32_t i = 0; i < f->list->Count(); ++i) (*f->list)[i]->Statement = nullptr;
    // Comes after the loop so that the spacing is derived for tokens that no longer name a
    // statement.
    f->component->InitTokenSpacing();
    return f;
  }

  // Moves pos itself past blanks, comments and tokens with code 0, so it is not a pure query, but
  // calling it again without Next() gives the same token. It returns null at the end of the list,
  // which At(), AtName() and AtNumber() turn into false.
  TSourceToken* Peek() {
    while (pos < list->Count() && (IsBlankOrComment((*list)[pos]) || (*list)[pos]->TokenCode == 0))
      ++pos;
    return pos < list->Count() ? (*list)[pos] : nullptr;
  }
  // Trailing blanks and comments are skipped by Peek(), so a script that ends in them still counts
  // as read to its end.
  bool AtEnd() { return Peek() == nullptr; }
  bool At(std::u16string_view word) {
    TSourceToken* t = Peek();
    return t != nullptr && SameTextInvariant(t->GetTokenText().View(), word);
  }
  // Throws at the end of the script instead of returning null, so a builder cannot store a null
  // pointer for a token it requires and hide a faulty script behind a shorter text.
  TSourceToken* Next() {
    TSourceToken* t = Peek();
    if (t == nullptr) throw std::runtime_error("the fixture script ended early");
    ++pos;
    return t;
  }
  // For words the clause cannot do without. A mismatch throws before anything is consumed and
  // fails the test at once.
  TSourceToken* Take(std::u16string_view word) {
    if (!At(word)) throw std::runtime_error("the fixture script lacks a word here");
    return Next();
  }
  // For optional words: when the word is absent the field is set to null and the same token
  // remains the next one to be read.
  TSourceToken* TakeIf(std::u16string_view word) { return At(word) ? Next() : nullptr; }
  bool AtNumber() { return Peek() != nullptr && Peek()->TokenType == ttNumber; }
  // Tells an optional name from the next part of the clause. In PARTITION p1 the word p1 is a
  // name, while in SUBPARTITION COMPRESS 2 the word COMPRESS is in kClauseWords and the
  // subpartition stays without a name. Numbers, parentheses and commas are refused as well, and so
  // is the end of the script. A word missing from that table is taken for a name, so a new clause
  // word has to be added there.
  bool AtName() {
    TSourceToken* t = Peek();
    if (t == nullptr || t->TokenType == ttNumber) return false;
    const auto first = t->GetTokenText().View();
    if (first.empty() || first[0] == u'(' || first[0] == u')' || first[0] == u',') return false;
    for (const char16_t* word : kClauseWords) {
      if (SameTextInvariant(first, word)) return false;
    }
    return true;
  }

  // The Fx keeps ownership, and the caller gets a plain pointer that is good as long as nodes is
  // not cleared. Growing the vector moves the owning pointers, not the nodes, so pointers given
  // out earlier stay valid. N has to derive from TLz_Node to fit the vector.
  template <class N>
  N* Make() {
    auto node = std::make_unique<N>(nullptr);
    N* made = node.get();
    nodes.push_back(std::move(node));
    return made;
  }
  // Items read by Item until no comma follows; each later item carries its
  // comma.
  TLz_List* Items(const std::function<TLzVisitedAbs*(Fx&)>& Item) {
    // Reads at least one item, so it is called where the grammar has no empty list. For "a, b" the
    // first round adds a without a separator and reads the comma, and the second adds b with that
    // comma attached.
    TLz_List* l = Make<TLz_List>();
    TSourceToken* comma = nullptr;
    while (true) {
      TLzVisitedAbs* item = Item(*this);
      // Null in the first round, so the first item gets no separator. The comma belongs to the
      // item after it, which lets a walk meet it between the two items.
      if (comma != nullptr) {
        // An item is either a clause node or a bare token such as a tablespace name, and the two
        // keep their separator in different places. The casts pick the one that applies.
        if (auto* node = dynamic_cast<TLz_Node*>(item)) node->SetSeparatorToken(comma);
        if (auto* token = dynamic_cast<TSourceToken*>(item))
          token->MutableExtra().SeparatorToken = comma;
      }
      l->Add(item);
      if (!At(u",")) return l;
      comma = Next();
    }
  }
  // Items read while the next word starts one; no separators.
  TLz_List* Run(const std::function<bool(Fx&)>& Starts,
                const std::function<TLzVisitedAbs*(Fx&)>& Item) {
    // The list may end up empty when the first word does not start an item. The end of the script
    // is tested before Starts, which lets a caller pass a condition that is always true. Item has
    // to consume at least one token, otherwise the loop would not end.
    TLz_List* l = Make<TLz_List>();
    while (!AtEnd() && Starts(*this)) l->Add(Item(*this));
    return l;
  }
  // For a field that is a list although the builder has one clause to put in it, as with the
  // attributes of a range partition.
  TLz_List* One(TLzVisitedAbs* Item) {
    TLz_List* l = Make<TLz_List>();
    l->Add(Item);
    return l;
  }
  // A name, dotted or not.
  TLz_Attr* Name() {
    // The first word goes into relname, and further words are added as parts. For s.bad that is s
    // in relname, then the dot, then bad as a part. The name ends at the first word not followed
    // by a dot.
    auto* a = Make<TLz_Attr>();
    a->DbVendor = DbVOracle;
    a->relname = Next();
    while (At(u".")) {
      TSourceToken* dot = Next();
      TSourceToken* word = Next();
      // The first dot is kept on the name itself and later dots on the word after them. The test
      // must come before AddPart(), because from then on HasParts() is true and the first dot
      // could no longer be told from the later ones.
      if (!a->HasParts()) {
        a->SetFirstSeparator(dot);
      } else {
        word->MutableExtra().SeparatorToken = dot;
      }
      a->AddPart(word);
    }
    return a;
  }
  // The tokens up to the ")" that closes the one just read.
  Phrase* Enclosed() {
    // Keeps the inner tokens as a flat phrase and leaves the closing parenthesis for the caller to
    // take. For CREATE INDEX i ON t (a)) the depth rises to 1 at the inner "(" and falls back to 0
    // at the first ")", which is still stored. The second ")" meets depth 0 and ends the loop. If
    // it is missing, Next() throws at the end of the script.
    Phrase* p = Make<Phrase>();
    for (int depth = 0; !(depth == 0 && At(u")"));) {
      if (At(u"(")) ++depth;
      if (At(u")")) --depth;
      p->Tokens.push_back(Next());
    }
    return p;
  }
  // The text does not come from the script and adds no token to a walk. A case that uses it, such
  // as INDEXTYPE IS, therefore has a script that stops where the fixed text begins, and its walk
  // still equals the script.
  test::FixedText* Fixed(std::u16string_view text) {
    auto* f = Make<test::FixedText>();
    f->Text = text;
    return f;
  }

  // One of mini and component is set, depending on how the Fx was made, and list points into the
  // one that is. Code that reads tokens goes through list and need not know which.
  std::unique_ptr<test::MiniScript> mini;
  std::unique_ptr<TZelkorSqlParser> component;
  TSourceTokenList* list = nullptr;
  // Index of the next token to read in list. Next() moves it by one past the token it returns, and
  // Peek() may move it over blanks first.
  int32_t pos = 0;
  // Declared after the token owners on purpose: members are destroyed in reverse order, so the
  // nodes go first, while the tokens their fields point to still exist.
  std::vector<std::unique_ptr<TLz_Node>> nodes;

 private:
  // Leaves list null, so an object made this way is unusable until Spaced() has filled it in. That
  // is why it is private.
  Fx() = default;
};

// ---- builders: the nodes the grammar makes, read off the script -------------------------

bool AnyOf(Fx& f, std::initializer_list<std::u16string_view> words) {
  // Looks without consuming, like At(), so a builder can test several alternatives and then read
  // the same word.
  for (auto w : words) {
    if (f.At(w)) return true;
  }
  return false;
}
bool AtPhysicalAttribute(Fx& f) {
  // The same condition starts a physical attributes clause and keeps its run going, so a word
  // added here is accepted in both places. The builder treats any word other than STORAGE as a
  // keyword with one value.
  return AnyOf(f, {u"PCTFREE", u"PCTUSED", u"INITRANS", u"MAXTRANS", u"STORAGE"});
}
bool AtLogging(Fx& f) { return AnyOf(f, {u"LOGGING", u"NOLOGGING", u"FILESYSTEM_LIKE_LOGGING"}); }
bool AtCompression(Fx& f) { return AnyOf(f, {u"COMPRESS", u"NOCOMPRESS"}); }
bool AtSegmentAttribute(Fx& f) {
  // Must stay the union of the branches in SegmentAttributes(). Its last branch assumes a physical
  // attribute, and a word accepted here without a branch there would give an empty physical
  // attributes clause and read nothing, so the run would not end.
  return f.At(u"TABLESPACE") || AtLogging(f) || AtPhysicalAttribute(f) || AtCompression(f);
}
bool AtStorageKeyword(Fx& f) {
  // Besides starting an item, these words end the one before it, since the items of a storage
  // clause have no separator. That is how OPTIMAL OPTIMAL NULL becomes two items, the first
  // without a value.
  return AnyOf(f, {u"INITIAL", u"NEXT", u"MINEXTENTS", u"MAXEXTENTS", u"PCTINCREASE", u"FREELISTS",
                   u"FREELIST", u"OPTIMAL", u"BUFFER_POOL", u"ENCRYPT"});
}

_TOracleStoreintablespace* StoreIn(Fx& f) {
  auto* s = f.Make<_TOracleStoreintablespace>();
  s->StoreToken = f.Take(u"STORE");
  s->InToken = f.Take(u"IN");
  s->LeftParenToken = f.Take(u"(");
  // The tablespace names are stored as bare tokens, not as nodes, so the commas between them go
  // into the tokens' extra data.
  s->Tablespaces = f.Items([](Fx& g) -> TLzVisitedAbs* { return g.Next(); });
  s->RightParenToken = f.Take(u")");
  return s;
}

_TOracleKey_table_compression* Compression(Fx& f) {
  // Serves both COMPRESS and NOCOMPRESS, which share CompressToken. The prefix length and the FOR
  // part are optional and independent in the builder: COMPRESS 2 fills the first, COMPRESS FOR ALL
  // OPERATIONS the second.
  auto* c = f.Make<_TOracleKey_table_compression>();
  c->CompressToken = f.Next();
  if (f.AtNumber()) c->PrefixLengthToken = f.Next();
  if (f.At(u"FOR")) {
    c->ForToken = f.Next();
    // One of ALL and DIRECT_LOAD is present and the other stays null, while OPERATIONS has to
    // follow either.
    c->AllToken = f.TakeIf(u"ALL");
    c->DirectLoadToken = f.TakeIf(u"DIRECT_LOAD");
    c->OperationsToken = f.Take(u"OPERATIONS");
  }
  return c;
}

TLz_DummyNode* StorageItem(Fx& f) {
  // Slots are filled by position: INITIAL 10 K takes slots 1 to 3, BUFFER_POOL KEEP takes two, and
  // a lone ENCRYPT one. FREELIST needs its own branch because GROUPS stands between the word and
  // its number.
  auto* d = f.Make<TLz_DummyNode>();
  d->SetSlot(1, f.Next());
  if (SameTextInvariant(AsToken(d->Slot(1))->GetTokenText().View(), u"FREELIST")) {
    d->SetSlot(2, f.Take(u"GROUPS"));
    d->SetSlot(3, f.Next());
  } else if (!f.At(u")") && !AtStorageKeyword(f)) {
    d->SetSlot(2, f.Next());
    // A third token is taken as a unit after a number and nothing else. In INITIAL 10 NEXT 20 the
    // word after 10 is a storage keyword, so the item ends there. In NEXT 5 m MAXEXTENTS the m is
    // taken as the unit.
    if (AsToken(d->Slot(2))->TokenType == ttNumber && !f.At(u")") && !AtStorageKeyword(f))
      d->SetSlot(3, f.Next());
  }
  return d;
}

_TOracleStorageClause* Storage(Fx& f) {
  auto* s = f.Make<_TOracleStorageClause>();
  s->StorageToken = f.Take(u"STORAGE");
  s->LeftParenToken = f.Take(u"(");
  s->Items = f.Run(AtStorageKeyword, [](Fx& g) -> TLzVisitedAbs* { return StorageItem(g); });
  s->RightParenToken = f.Take(u")");
  return s;
}

_TOraclePhysical_attributes_clause* PhysicalAttributes(Fx& f) {
  // Reads as many physical attributes as follow each other into one clause, as the grammar does:
  // PCTFREE 5 INITRANS 2 is one clause with two items. An item holds either a storage clause or a
  // keyword with its value.
  auto* p = f.Make<_TOraclePhysical_attributes_clause>();
  p->Items = f.Run(AtPhysicalAttribute, [](Fx& g) -> TLzVisitedAbs* {
    auto* item = g.Make<_TOraclePhysical_attributes_clause_item>();
    if (g.At(u"STORAGE")) {
      item->StorageClause = Storage(g);
    } else {
      item->KeywordToken = g.Next();
      item->ValueToken = g.Next();
    }
    return item;
  });
  return p;
}

_TOracleLoggingClause* Logging(Fx& f) {
  auto* l = f.Make<_TOracleLoggingClause>();
  l->LoggingToken = f.Next();
  return l;
}

_TOracleSegment_attributes_clause* SegmentAttributes(Fx& f) {
  // Each attribute becomes an item with one branch filled. For TABLESPACE users NOLOGGING PCTFREE
  // 10 that makes three items, the last one wrapping a physical attributes clause that would also
  // take in any physical attribute right after it.
  auto* s = f.Make<_TOracleSegment_attributes_clause>();
  s->Items = f.Run(AtSegmentAttribute, [](Fx& g) -> TLzVisitedAbs* {
    auto* item = g.Make<_TOracleSegment_attributes_clause_item>();
    if (g.At(u"TABLESPACE")) {
      item->TablespaceToken = g.Next();
      item->TablespaceNameToken = g.Next();
    } else if (AtLogging(g)) {
      item->LoggingClause = Logging(g);
    } else if (AtCompression(g)) {
      item->CompressionClause = Compression(g);
    } else {
      item->PhysicalAttributes = PhysicalAttributes(g);
    }
    return item;
  });
  return s;
}

_TOraclePhysical_properties* PhysicalProperties(Fx& f) {
  auto* p = f.Make<_TOraclePhysical_properties>();
  // CLUSTER is a form of its own with a name and a column list, and it returns early because no
  // ORGANIZATION or segment attribute follows it here.
  if (f.At(u"CLUSTER")) {
    p->ClusterToken = f.Next();
    p->ClusterNameToken = f.Next();
    p->LeftParenToken = f.Take(u"(");
    p->ClusterColumns = f.Items([](Fx& g) -> TLzVisitedAbs* { return g.Next(); });
    p->RightParenToken = f.Take(u")");
    return p;
  }
  // The words are optional, so segment attributes can stand alone: TABLESPACE t LOGGING leaves all
  // four token fields null and goes straight to the attributes.
  p->OrganizationToken = f.TakeIf(u"ORGANIZATION");
  p->HeapToken = f.TakeIf(u"HEAP");
  p->IndexToken = f.TakeIf(u"INDEX");
  p->ExternalToken = f.TakeIf(u"EXTERNAL");
  if (p->ExternalToken != nullptr) {
    // The external table clause stands in as two lines.
    p->ExternalTableClause = f.Fixed(u"( TYPE oracle_loader\r\nDEFAULT DIRECTORY d )");
    return p;
  }
  if (AtSegmentAttribute(f)) p->SegmentAttributes = SegmentAttributes(f);
  return p;
}

_TOracleIndex_subpartition_clause* SubpartitionClause(Fx& f) {
  auto* c = f.Make<_TOracleIndex_subpartition_clause>();
  // The clause is either STORE IN with a tablespace list or a parenthesised list of subpartitions.
  // One form excludes the other, hence the early return.
  if (f.At(u"STORE")) {
    c->StoreInClause = StoreIn(f);
    return c;
  }
  c->LeftParenToken = f.Take(u"(");
  c->Subpartitions = f.Items([](Fx& g) -> TLzVisitedAbs* {
    auto* s = g.Make<_TOracleOn_index_subpartition_clause_item>();
    s->SubpartitionToken = g.Take(u"SUBPARTITION");
    // A subpartition may have no name. In SUBPARTITION COMPRESS 2 the next word is a clause word,
    // so the name stays null and the compression is read below.
    if (g.AtName()) s->NameToken = g.Next();
    if (g.At(u"TABLESPACE")) {
      s->TablespaceToken = g.Next();
      s->TablespaceNameToken = g.Next();
    }
    if (AtCompression(g)) s->CompressionClause = Compression(g);
    return s;
  });
  c->RightParenToken = f.Take(u")");
  return c;
}

_TOracleOn_range_partitioned_table_item* RangePartition(Fx& f) {
  auto* p = f.Make<_TOracleOn_range_partitioned_table_item>();
  p->PartitionToken = f.Take(u"PARTITION");
  if (f.AtName()) p->NameToken = f.Next();
  // PartitionAttributes is a list, while the segment attributes form one clause, so the clause is
  // wrapped in a list of one. Its own items still hold the single attributes.
  if (AtSegmentAttribute(f)) p->PartitionAttributes = f.One(SegmentAttributes(f));
  // Both STORE and "(" can open the subpartition clause, and anything else, such as the comma
  // before the next partition, ends the partition.
  if (f.At(u"STORE") || f.At(u"(")) p->SubpartitionClause = SubpartitionClause(f);
  return p;
}

TLz_List* RangePartitions(Fx& f) {
  return f.Items([](Fx& g) -> TLzVisitedAbs* { return RangePartition(g); });
}

_TOracleOn_range_partitioned_table* OnRange(Fx& f) {
  auto* r = f.Make<_TOracleOn_range_partitioned_table>();
  r->LeftParenToken = f.Take(u"(");
  r->Partitions = RangePartitions(f);
  r->RightParenToken = f.Take(u")");
  return r;
}

_TOracleOn_hash_partitioned_table* OnHash(Fx& f) {
  auto* h = f.Make<_TOracleOn_hash_partitioned_table>();
  // STORE IN is required in this form, and the parenthesised partitions after it are optional.
  // They are read with the same builder as range partitions, so both partitioned forms share one
  // item class.
  h->StoreInClause = StoreIn(f);
  if (f.At(u"(")) {
    h->LeftParenToken = f.Next();
    h->Partitions = RangePartitions(f);
    h->RightParenToken = f.Take(u")");
  }
  return h;
}

_TOracleLocal_partitioned_index* Local(Fx& f) {
  auto* l = f.Make<_TOracleLocal_partitioned_index>();
  l->LocalToken = f.Take(u"LOCAL");
  // The range form opens with a parenthesis and the hash form with STORE, so one look at the next
  // word decides. With neither, LOCAL stands alone and both fields remain null.
  if (f.At(u"(")) l->OnRangePartitions = OnRange(f);
  if (f.At(u"STORE")) l->OnHashPartitions = OnHash(f);
  return l;
}

_TOracleIndex_partitioning_clause* IndexPartitioning(Fx& f) {
  auto* p = f.Make<_TOracleIndex_partitioning_clause>();
  p->PartitionToken = f.Take(u"PARTITION");
  if (f.AtName()) p->NameToken = f.Next();
  p->ValuesToken = f.Take(u"VALUES");
  p->LessToken = f.Take(u"LESS");
  p->ThanToken = f.Take(u"THAN");
  // A bound value is wrapped in a phrase of one token so that the list holds nodes, which carry
  // their own comma. For 10, 20 this gives two phrases, the second with the comma before it.
  p->BoundValues = f.Items([](Fx& g) -> TLzVisitedAbs* {
    Phrase* value = g.Make<Phrase>();
    value->Tokens.push_back(g.Next());
    return value;
  });
  if (AtSegmentAttribute(f)) p->SegmentAttributes = SegmentAttributes(f);
  return p;
}

_TOracleOverflowstoreintablespace* OverflowStoreIn(Fx& f) {
  auto* o = f.Make<_TOracleOverflowstoreintablespace>();
  o->OverflowToken = f.Take(u"OVERFLOW");
  o->StoreInClause = StoreIn(f);
  return o;
}

_TOracleHash_partitions_by_quantity* HashByQuantity(Fx& f) {
  auto* h = f.Make<_TOracleHash_partitions_by_quantity>();
  h->PartitionsToken = f.Take(u"PARTITIONS");
  h->QuantityToken = f.Next();
  // Leaves Options null, not an empty list, when nothing follows the quantity. PARTITIONS 4 alone
  // covers that state, so it should not be folded into the run below.
  if (f.AtEnd() || f.At(u")")) return h;
  // STORE IN, OVERFLOW STORE IN and compression may follow in any order. The lambda names its
  // return type because its branches return pointers to three different classes.
  h->Options = f.Run([](Fx& g) { return g.At(u"STORE") || g.At(u"OVERFLOW") || AtCompression(g); },
                     [](Fx& g) -> TLzVisitedAbs* {
                       if (g.At(u"STORE")) return StoreIn(g);
                       if (g.At(u"OVERFLOW")) return OverflowStoreIn(g);
                       return Compression(g);
                     });
  return h;
}

_TOracleLOB_partitioning_storage* LobStorage(Fx& f) {
  auto* l = f.Make<_TOracleLOB_partitioning_storage>();
  l->LobToken = f.Take(u"LOB");
  l->LeftParenToken = f.Take(u"(");
  l->LobItemToken = f.Next();
  l->RightParenToken = f.Take(u")");
  l->StoreToken = f.Take(u"STORE");
  l->AsToken = f.Take(u"AS");
  // Tested before the segment name on purpose: SECUREFILE and BASICFILE are not in kClauseWords,
  // so AtName() would accept them as the name. After this line seg in STORE AS SECUREFILE seg is
  // read correctly.
  if (f.At(u"SECUREFILE") || f.At(u"BASICFILE")) l->LobFileKindToken = f.Next();
  // Both the segment name and the parenthesised tablespace can be missing. LOB (c) STORE AS on its
  // own is accepted and has its own text case.
  if (f.AtName()) l->LobSegmentNameToken = f.Next();
  if (f.At(u"(")) {
    l->TablespaceLeftParenToken = f.Next();
    l->TablespaceToken = f.Take(u"TABLESPACE");
    l->TablespaceNameToken = f.Next();
    l->TablespaceRightParenToken = f.Take(u")");
  }
  return l;
}

_TOraclePartitioning_storage_clause_item* PartitionStorageItem(Fx& f) {
  // One item per clause. OVERFLOW takes just its own word, so a TABLESPACE after it becomes a
  // separate item of the run. The last branch requires VARRAY and throws on any other word, which
  // keeps the builder in step with AtPartitionStorageItem().
  auto* i = f.Make<_TOraclePartitioning_storage_clause_item>();
  if (f.At(u"TABLESPACE")) {
    i->TablespaceToken = f.Next();
    i->TablespaceNameToken = f.Next();
  } else if (f.At(u"OVERFLOW")) {
    i->OverflowToken = f.Next();
  } else if (AtCompression(f)) {
    i->CompressionClause = Compression(f);
  } else if (f.At(u"LOB")) {
    i->LobStorage = LobStorage(f);
  } else {
    i->VarrayToken = f.Take(u"VARRAY");
    i->VarrayItemToken = f.Next();
    i->StoreToken = f.Take(u"STORE");
    i->AsToken = f.Take(u"AS");
    if (f.At(u"SECUREFILE") || f.At(u"BASICFILE")) i->LobFileKindToken = f.Next();
    i->LobToken = f.Take(u"LOB");
    i->LobSegmentNameToken = f.Next();
  }
  return i;
}

bool AtPartitionStorageItem(Fx& f) {
  return AnyOf(f, {u"TABLESPACE", u"OVERFLOW", u"LOB", u"VARRAY"}) || AtCompression(f);
}

_TOraclePartitioning_storage_clause* PartitionStorage(Fx& f) {
  auto* s = f.Make<_TOraclePartitioning_storage_clause>();
  s->StorageItems = f.Run(AtPartitionStorageItem,
                          [](Fx& g) -> TLzVisitedAbs* { return PartitionStorageItem(g); });
  return s;
}

_TOracleIndividual_hash_partitions* IndividualHash(Fx& f) {
  auto* h = f.Make<_TOracleIndividual_hash_partitions>();
  // The partitions stand in parentheses, separated by commas. Name and storage are both optional,
  // and the storage clause is created when a storage word follows, so PARTITION p2 alone has a
  // null StorageClause.
  h->LeftParenToken = f.Take(u"(");
  h->Partitions = f.Items([](Fx& g) -> TLzVisitedAbs* {
    auto* p = g.Make<_TOracleIndividual_hash_partition_item>();
    p->PartitionToken = g.Take(u"PARTITION");
    if (g.AtName()) p->NameToken = g.Next();
    if (AtPartitionStorageItem(g)) p->StorageClause = PartitionStorage(g);
    return p;
  });
  h->RightParenToken = f.Take(u")");
  return h;
}

_TOracleGlobal_partitioned_index* Global(Fx& f) {
  auto* g = f.Make<_TOracleGlobal_partitioned_index>();
  g->GlobalToken = f.Take(u"GLOBAL");
  g->PartitionToken = f.Take(u"PARTITION");
  g->ByToken = f.Take(u"BY");
  // RANGE and HASH exclude each other, and the token that was found decides below how the rest is
  // read.
  g->RangeToken = f.TakeIf(u"RANGE");
  g->HashToken = f.TakeIf(u"HASH");
  g->LeftParenToken = f.Take(u"(");
  g->Columns = f.Items([](Fx& h) -> TLzVisitedAbs* { return h.Name(); });
  g->RightParenToken = f.Take(u")");
  // RANGE needs a parenthesised partition with its bounds. Without RANGE the next token chooses:
  // "(" opens a list of named hash partitions, and otherwise PARTITIONS with a quantity must
  // follow.
  if (g->RangeToken != nullptr) {
    g->PartitionsLeftParenToken = f.Take(u"(");
    g->PartitionClause = IndexPartitioning(f);
    g->PartitionsRightParenToken = f.Take(u")");
  } else if (f.At(u"(")) {
    g->IndividualHashPartitions = IndividualHash(f);
  } else {
    g->HashPartitionsByQuantity = HashByQuantity(f);
  }
  return g;
}

_TOracleIndexAttribute* IndexAttribute(Fx& f) {
  auto* a = f.Make<_TOracleIndexAttribute>();
  if (f.At(u"TABLESPACE")) {
    a->TablespaceToken = f.Next();
    a->TablespaceNameToken = f.Next();
  } else if (AtLogging(f)) {
    a->LoggingClause = Logging(f);
  } else if (AtPhysicalAttribute(f)) {
    a->PhysicalAttributes = PhysicalAttributes(f);
  } else if (AtCompression(f)) {
    a->CompressionClause = Compression(f);
  } else if (f.At(u"PARALLEL")) {
    Phrase* parallel = f.Make<Phrase>();
    parallel->Tokens.push_back(f.Next());
    if (f.AtNumber()) parallel->Tokens.push_back(f.Next());
    a->ParallelClause = parallel;
  } else {
    // Takes whatever word comes next, for instance SORT, NOSORT or INVISIBLE, without checking it.
    // A misspelt word in a script therefore ends up here and shows in the text, not as an
    // exception.
    a->KeywordToken = f.Next();
  }
  return a;
}

_TOracleIndexProperties* IndexProperties(Fx& f) {
  auto* p = f.Make<_TOracleIndexProperties>();
  if (f.At(u"INDEXTYPE")) {
    p->IndextypeToken = f.Next();
    p->IsToken = f.Take(u"IS");
    // The domain index clause stands in as two lines.
    p->DomainIndexClause = f.Fixed(u"ctxsys.context\r\nPARAMETERS ('sync')");
    return p;
  }
  // The run goes on to a closing parenthesis or the end of the script, since IndexAttribute()
  // accepts any word. GLOBAL and LOCAL have to be tested before it for that reason.
  p->Clauses = f.Run([](Fx& g) { return !g.At(u")"); },
                     [](Fx& g) -> TLzVisitedAbs* {
                       if (g.At(u"GLOBAL")) return Global(g);
                       if (g.At(u"LOCAL")) return Local(g);
                       return IndexAttribute(g);
                     });
  return p;
}

_TOracleExceptionsClause* Exceptions(Fx& f) {
  auto* e = f.Make<_TOracleExceptionsClause>();
  e->ExceptionsToken = f.Take(u"EXCEPTIONS");
  e->IntoToken = f.Take(u"INTO");
  e->TableName = f.Name();
  return e;
}

_TOracleUsingIndexClause* UsingIndex(Fx& f) {
  auto* u = f.Make<_TOracleUsingIndexClause>();
  u->UsingToken = f.Take(u"USING");
  u->NoToken = f.TakeIf(u"NO");
  u->IndexToken = f.Take(u"INDEX");
  // USING NO INDEX takes nothing more, and a bare USING INDEX at the end of the script is complete
  // as well.
  if (u->NoToken != nullptr || f.AtEnd()) return u;
  if (f.At(u"(")) {
    u->LeftParenToken = f.Next();
    // The nested CREATE INDEX is kept as a phrase of its tokens, not as a raw CREATE INDEX node.
    // The Analyze test further down relies on this difference.
    u->CreateIndexNode = f.Enclosed();
    u->RightParenToken = f.Take(u")");
  } else if (f.AtName()) {
    // A name ends the clause, so in USING INDEX ix ENABLE the ENABLE is left for the next state
    // item. If the word after INDEX is a clause word outside the list below, such as DEFERRABLE,
    // nothing is read and the clause stays USING INDEX.
    u->IndexName = f.Name();
  } else if (AnyOf(f, {u"LOCAL", u"GLOBAL", u"INDEXTYPE", u"TABLESPACE"})) {
    // The index properties read on to ")" or the end of the script, so in a constraint state
    // script nothing can follow them: a later ENABLE would become an index attribute.
    u->IndexProperties = IndexProperties(f);
  }
  return u;
}

_TOracleConstraintStateItem* ConstraintStateItem(Fx& f) {
  auto* i = f.Make<_TOracleConstraintStateItem>();
  if (f.At(u"NOT")) {
    i->QualifierToken = f.Next();
    i->DeferrableToken = f.Take(u"DEFERRABLE");
  } else if (f.At(u"DEFERRABLE")) {
    i->DeferrableToken = f.Next();
  } else if (f.At(u"INITIALLY")) {
    // INITIALLY is read first because its field depends on the next word. With DEFERRED it becomes
    // the qualifier and DEFERRED goes into DeferrableToken, the same pair of fields that NOT
    // DEFERRABLE uses. With IMMEDIATE both words have fields of their own.
    TSourceToken* initially = f.Next();
    if (f.At(u"DEFERRED")) {
      i->QualifierToken = initially;
      i->DeferrableToken = f.Next();
    } else {
      i->InitiallyToken = initially;
      i->ImmediateToken = f.Take(u"IMMEDIATE");
    }
  } else if (f.At(u"RELY")) {
    i->RelyToken = f.Next();
  } else if (f.At(u"NORELY")) {
    i->NoRelyToken = f.Next();
  } else if (f.At(u"ENABLE") || f.At(u"DISABLE")) {
    // ENABLE and DISABLE share this field, so the token's text tells them apart.
    i->EnableToken = f.Next();
  } else if (f.At(u"VALIDATE")) {
    i->ValidateToken = f.Next();
  } else if (f.At(u"NOVALIDATE")) {
    i->NoValidateToken = f.Next();
  } else if (f.At(u"EXCEPTIONS")) {
    i->ExceptionsClause = Exceptions(f);
  } else {
    // The fallback is USING INDEX. Its Take() calls throw for a word that starts no state item, so
    // an unknown word fails the test.
    i->UsingIndexClause = UsingIndex(f);
  }
  return i;
}

_TOracleConstraintState* ConstraintState(Fx& f) {
  auto* s = f.Make<_TOracleConstraintState>();
  // Runs to the end of the script: the condition is always true, and the end test inside Run()
  // stops it. DEFERRABLE INITIALLY DEFERRED NOVALIDATE gives three items.
  s->Items = f.Run([](Fx&) { return true; },
                   [](Fx& g) -> TLzVisitedAbs* { return ConstraintStateItem(g); });
  return s;
}

// ---- running the tables ---------------------------------------------------------------------

template <auto Build>
TLz_Node* Made(Fx& f) {
  // The builders return pointers to different classes, so their addresses do not share a type.
  // Each instance of this template converts the result to TLz_Node*, which gives the one signature
  // the case tables need.
  return Build(f);
}
using Builder = TLz_Node* (*)(Fx&);

// The script holds the clause as input, with blanks that may differ from the output, and text is
// what the built node must write. A script that is its own normal form, such as ENABLE, checks
// that nothing is added.
struct TextCase {
  const char16_t* script;
  Builder build;
  const char* text;  // lines joined by "\n"
};

std::string Lines(const WideString& text) {
  // The nodes end their lines with a carriage return and a line feed. Dropping the first lets the
  // expectations use "\n" alone.
  std::string out;
  for (char c : WideToUtf8(text)) {
    if (c != '\r') out += c;
  }
  return out;
}

class OracleDdlClauses : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  // Builds each case's node and compares its text; its plain text is the
  // same, and its walk meets the script's tokens in order.
  static void Check(const std::vector<TextCase>& cases) {
    // Four checks per case, in this order: the builder used the whole script, the pretty text
    // matches, the plain text equals the pretty one, and the walk meets the tokens of the script
    // in their order.
    for (const TextCase& c : cases) {
      SCOPED_TRACE(WideToUtf8(c.script));
      Fx f(c.script);
      TLz_Node* node = c.build(f);
      // Without this a builder that stopped early would build a node for part of the script, and a
      // wrong case might pass on the shorter text. It is an ASSERT because the comparisons below
      // mean nothing then.
      ASSERT_TRUE(f.AtEnd()) << "the builder left tokens";
      EXPECT_EQ(Lines(node->GetPrettyText()), c.text);
      // Compared before carriage returns are removed, so the two texts have to agree in their line
      // breaks too.
      EXPECT_EQ(node->GetAsText(), node->GetPrettyText());
      // Catches a field that is written but not visited, or visited out of order. The text
      // comparison above cannot see either.
      EXPECT_EQ(test::WalkTokens(node), SolidTokens(f));
    }
  }
  static std::u16string SolidTokens(Fx& f) {
    // Reads the list directly and leaves pos alone. The tokens are joined by single blanks, the
    // form in which the walk is written, so STORE IN (a) becomes STORE IN ( a ).
    std::u16string out;
    for (int32_t i = 0; i < f.list->Count(); ++i) {
      TSourceToken* t = (*f.list)[i];
      if (IsBlankOrComment(t)) continue;
      if (!out.empty()) out += u' ';
      out += t->GetTokenText().View();
    }
    return out;
  }
};

// Covers each kind of state item alone and then in a run, where every item takes a line of its
// own. The scripts with doubled blanks show that the spacing is written by the node and not
// copied.
TEST_F(OracleDdlClauses, ConstraintStateTexts) {
  Check({
      {u"DEFERRABLE", Made<ConstraintStateItem>, "DEFERRABLE"},
      {u"NOT DEFERRABLE", Made<ConstraintStateItem>, "NOT DEFERRABLE"},
      {u"INITIALLY DEFERRED", Made<ConstraintStateItem>, "INITIALLY DEFERRED"},
      {u"INITIALLY  IMMEDIATE", Made<ConstraintStateItem>, "INITIALLY IMMEDIATE"},
      {u"DEFERRABLE INITIALLY DEFERRED NOVALIDATE", Made<ConstraintState>,
       "DEFERRABLE\nINITIALLY DEFERRED\nNOVALIDATE"},
      {u"RELY DISABLE VALIDATE", Made<ConstraintState>, "RELY\nDISABLE\nVALIDATE"},
      {u"ENABLE", Made<ConstraintState>, "ENABLE"},
      {u"EXCEPTIONS   INTO s.bad_rows", Made<ConstraintStateItem>, "EXCEPTIONS INTO s.bad_rows"},
      {u"USING NO INDEX", Made<UsingIndex>, "USING NO INDEX"},
      {u"USING INDEX", Made<UsingIndex>, "USING INDEX"},
      {u"USING INDEX pk_idx", Made<UsingIndex>, "USING INDEX pk_idx"},
      // The index properties start a line of their own at the first column.
      {u"USING INDEX TABLESPACE ts", Made<UsingIndex>, "USING INDEX\nTABLESPACE ts"},
      // Before any Analyze the nested CREATE INDEX is written from its node.
      {u"USING INDEX (CREATE INDEX i ON t (a))", Made<UsingIndex>,
       "USING INDEX(CREATE INDEX i ON t ( a ))"},
      {u"NORELY USING INDEX ix ENABLE EXCEPTIONS INTO e", Made<ConstraintState>,
       "NORELY\nUSING INDEX ix\nENABLE\nEXCEPTIONS INTO e"},
  });
}

// The indentation in these texts is the width of what stands before the first item. "LOCAL (" is 7
// characters, so the second PARTITION follows 7 blanks, and "INDEXTYPE IS " is 13. "GLOBAL
// PARTITION BY HASH ( a )(" comes to 31, and the RANGE form with its two columns and an extra
// blank to 35. A change to a keyword's spacing therefore moves the continuation lines as well.
TEST_F(OracleDdlClauses, IndexPropertiesAndPartitionedIndexTexts) {
  Check({
      {u"LOCAL", Made<Local>, "LOCAL"},
      // The later partition starts under the first, the comma ends the line.
      {u"LOCAL ( PARTITION p1, PARTITION p2 )", Made<Local>,
       "LOCAL (PARTITION p1,\n       PARTITION p2)"},
      // The domain index clause's later lines under its first character.
      {u"INDEXTYPE IS", Made<IndexProperties>,
       "INDEXTYPE IS ctxsys.context\n             PARAMETERS ('sync')"},
      // The attributes after the partitioning start a new line.
      {u"LOCAL NOSORT", Made<IndexProperties>, "LOCAL\nNOSORT"},
      {u"GLOBAL PARTITION BY RANGE (a, b) (PARTITION p VALUES LESS THAN 10 TABLESPACE ts)",
       Made<Global>,
       "GLOBAL PARTITION BY RANGE ( a,b ) (PARTITION p VALUES LESS THAN 10\n"
       "                                   TABLESPACE ts)"},
      // A partition count follows the column list directly.
      {u"GLOBAL PARTITION BY HASH (a) PARTITIONS 4", Made<Global>,
       "GLOBAL PARTITION BY HASH ( a )PARTITIONS 4"},
      {u"GLOBAL PARTITION BY HASH (a) (PARTITION p1, PARTITION p2)", Made<Global>,
       "GLOBAL PARTITION BY HASH ( a )(PARTITION p1,\n"
       "                               PARTITION p2)"},
      // Name and attributes on the PARTITION line, the attributes' later
      // lines under their first, the subpartitions from the first column.
      {u"PARTITION p1 TABLESPACE ts NOLOGGING (SUBPARTITION s1, SUBPARTITION s2)",
       Made<RangePartition>,
       "PARTITION p1 TABLESPACE ts\n"
       "             NOLOGGING\n"
       "(SUBPARTITION s1,\n"
       " SUBPARTITION s2)"},
      {u"SORT", Made<IndexAttribute>, "SORT"},
      {u"INVISIBLE", Made<IndexAttribute>, "INVISIBLE"},
      {u"TABLESPACE  ts", Made<IndexAttribute>, "TABLESPACE ts"},
      {u"COMPRESS 2", Made<IndexAttribute>, "COMPRESS 2"},
      {u"PARALLEL 4", Made<IndexAttribute>, "PARALLEL 4"},
      {u"PCTFREE 5 INITRANS 2", Made<IndexAttribute>, "PCTFREE 5\nINITRANS 2"},
  });
}

// Later storage items are indented by 8, the width of "STORAGE(". After "ORGANIZATION HEAP " the
// indentation is 18 and after "ORGANIZATION EXTERNAL " it is 22. Segment attributes without those
// words in front continue at the first column.
TEST_F(OracleDdlClauses, PhysicalPropertiesAndStorageTexts) {
  Check({
      // STORAGE( with each later item under the first, ")" after the last.
      {u"STORAGE ( INITIAL 10 K NEXT 10 K )", Made<Storage>,
       "STORAGE(INITIAL 10K\n        NEXT 10K)"},
      // K and M (any case) stand after their number; any other unit after a blank.
      {u"STORAGE (INITIAL 10 G NEXT 5 m MAXEXTENTS UNLIMITED)", Made<Storage>,
       "STORAGE(INITIAL 10 G\n        NEXT 5m\n        MAXEXTENTS UNLIMITED)"},
      {u"STORAGE (FREELIST GROUPS 4 BUFFER_POOL KEEP)", Made<Storage>,
       "STORAGE(FREELIST GROUPS 4\n        BUFFER_POOL KEEP)"},
      {u"STORAGE (OPTIMAL OPTIMAL NULL ENCRYPT)", Made<Storage>,
       "STORAGE(OPTIMAL\n        OPTIMAL NULL\n        ENCRYPT)"},
      {u"TABLESPACE users NOLOGGING PCTFREE 10", Made<SegmentAttributes>,
       "TABLESPACE users\nNOLOGGING\nPCTFREE 10"},
      {u"COMPRESS FOR ALL OPERATIONS", Made<SegmentAttributes>, "COMPRESS FOR ALL OPERATIONS"},
      // Attributes alone start the text; after HEAP their later lines start
      // under the first.
      {u"TABLESPACE t LOGGING", Made<PhysicalProperties>, "TABLESPACE t\nLOGGING"},
      {u"ORGANIZATION HEAP TABLESPACE t LOGGING", Made<PhysicalProperties>,
       "ORGANIZATION HEAP TABLESPACE t\n                  LOGGING"},
      {u"ORGANIZATION INDEX", Made<PhysicalProperties>, "ORGANIZATION INDEX"},
      {u"ORGANIZATION EXTERNAL", Made<PhysicalProperties>,
       "ORGANIZATION EXTERNAL ( TYPE oracle_loader\n                      DEFAULT DIRECTORY d )"},
      {u"CLUSTER c ( a, b )", Made<PhysicalProperties>, "CLUSTER c(a,b)"},
      {u"PCTUSED 40 STORAGE (INITIAL 1 M)", Made<PhysicalAttributes>,
       "PCTUSED 40\nSTORAGE(INITIAL 1M)"},
  });
}

// Shows the same item in different surroundings: STORE IN is written alike on its own, as the hash
// form and as a subpartition clause. The subpartition list is indented by 1, the width of its
// opening parenthesis.
TEST_F(OracleDdlClauses, LocalAndRangePartitionTexts) {
  Check({
      {u"STORE IN (ts1, ts2)", Made<StoreIn>, "STORE IN ( ts1,ts2 )"},
      // The STORE IN-only form: no blank after it.
      {u"STORE IN (ts1)", Made<OnHash>, "STORE IN ( ts1 )"},
      // Continued after the 22 characters up to and including "(".
      {u"STORE IN (ts1, ts2) (PARTITION p1, PARTITION p2)", Made<OnHash>,
       "STORE IN ( ts1,ts2 ) (PARTITION p1,\n                      PARTITION p2)"},
      {u"(SUBPARTITION s1 TABLESPACE t1, SUBPARTITION COMPRESS 2)", Made<SubpartitionClause>,
       "(SUBPARTITION s1 TABLESPACE t1,\n SUBPARTITION COMPRESS 2)"},
      {u"STORE IN (a)", Made<SubpartitionClause>, "STORE IN ( a )"},
      {u"NOCOMPRESS", Made<Compression>, "NOCOMPRESS"},
      {u"COMPRESS FOR DIRECT_LOAD OPERATIONS", Made<Compression>,
       "COMPRESS FOR DIRECT_LOAD OPERATIONS"},
      {u"PARTITION p VALUES LESS THAN 10, 20", Made<IndexPartitioning>,
       "PARTITION p VALUES LESS THAN 10,20"},
      // The segment attributes start a line of their own.
      {u"PARTITION VALUES LESS THAN 10 TABLESPACE ts", Made<IndexPartitioning>,
       "PARTITION VALUES LESS THAN 10\nTABLESPACE ts"},
  });
}

// In the individual partitions the second storage item lines up under the first: "(PARTITION p1 "
// is 14 characters, so OVERFLOW follows 14 blanks. The next partition goes back to 1 blank, the
// width of the parenthesis.
TEST_F(OracleDdlClauses, HashPartitionStorageTexts) {
  Check({
      {u"PARTITIONS 4", Made<HashByQuantity>, "PARTITIONS 4"},
      // The options continue after the 13 characters of "PARTITIONS 4 ".
      {u"PARTITIONS 4 STORE IN (a, b) OVERFLOW STORE IN (c)", Made<HashByQuantity>,
       "PARTITIONS 4 STORE IN ( a,b )\n             OVERFLOW STORE IN ( c )"},
      {u"OVERFLOW STORE IN (ts3)", Made<OverflowStoreIn>, "OVERFLOW STORE IN ( ts3 )"},
      {u"LOB (c) STORE AS SECUREFILE seg (TABLESPACE ts)", Made<LobStorage>,
       "LOB(c) STORE AS SECUREFILE seg (TABLESPACE ts)"},
      {u"LOB (c) STORE AS", Made<LobStorage>, "LOB(c) STORE AS"},
      {u"VARRAY v STORE AS LOB seg", Made<PartitionStorageItem>, "VARRAY v STORE AS LOB seg"},
      {u"VARRAY v STORE AS BASICFILE LOB seg", Made<PartitionStorageItem>,
       "VARRAY v STORE AS BASICFILE LOB seg"},
      {u"TABLESPACE ts", Made<PartitionStorageItem>, "TABLESPACE ts"},
      // A lone OVERFLOW ends with its blank ...
      {u"OVERFLOW", Made<PartitionStorageItem>, "OVERFLOW "},
      // ... which the partition's re-indentation trims.
      {u"(PARTITION p1 TABLESPACE t1 OVERFLOW, PARTITION p2)", Made<IndividualHash>,
       "(PARTITION p1 TABLESPACE t1\n              OVERFLOW,\n PARTITION p2)"},
  });
}

// A comment in front of a token is part of that token's text, and so of the
// clause's.
TEST_F(OracleDdlClauses, TokenTextsCarryTheirComments) {
  // Built through the component, whose tokens have had their spacing derived. The lower case words
  // also pass through Take(), which compares without regard to case.
  auto f = Fx::Spaced(u"exceptions /* rows */ into t");
  _TOracleExceptionsClause* e = Exceptions(*f);
  const std::string text = WideToUtf8(e->GetPrettyText());
  // Searches for the comment instead of comparing the whole text, so the blanks around it are left
  // open. The line below still requires both texts to be equal.
  EXPECT_NE(text.find("/* rows */"), std::string::npos) << text;
  EXPECT_EQ(e->GetAsText(), e->GetPrettyText());
}

// The optional OVERFLOW TABLESPACE form is written whole, though the grammar
// delivers it as two items.
TEST_F(OracleDdlClauses, OverflowWithTablespaceWritesBoth) {
  Fx f(u"OVERFLOW TABLESPACE ts");
  // Filled by hand because PartitionStorageItem() stops after OVERFLOW and would leave TABLESPACE
  // to a second item. This is how the node gets both parts at once.
  auto* item = f.Make<_TOraclePartitioning_storage_clause_item>();
  item->OverflowToken = f.Next();
  item->TablespaceToken = f.Next();
  item->TablespaceNameToken = f.Next();
  EXPECT_EQ(Lines(item->GetPrettyText()), "OVERFLOW TABLESPACE ts");
  EXPECT_EQ(test::WalkTokens(item), u"OVERFLOW TABLESPACE ts");
}

// ---- walks ------------------------------------------------------------------------------------

TEST_F(OracleDdlClauses, WalksEnterTheNodesOfTheirTextInOrder) {
  // In the expected walk "<" with a class name marks the entry into a node, ">" its end, and the
  // words between are the tokens met. Nesting thus shows which clauses are entered as nodes and
  // which give just their tokens.
  const struct {
    const char16_t* script;
    Builder build;
    const char16_t* walk;
  } cases[] = {
      {u"ENABLE NOVALIDATE", Made<ConstraintState>,
       u"<_TOracleConstraintState <_TOracleConstraintStateItem ENABLE > "
       u"<_TOracleConstraintStateItem NOVALIDATE > >"},
      // The storage items' nodes are not entered, only their tokens.
      {u"STORAGE (INITIAL 1 K BUFFER_POOL KEEP)", Made<Storage>,
       u"<_TOracleStorageClause STORAGE ( INITIAL 1 K BUFFER_POOL KEEP ) >"},
      // The separators of a stacked list between the items they precede.
      {u"(PARTITION a, PARTITION b)", Made<OnRange>,
       u"<_TOracleOn_range_partitioned_table ( <_TOracleOn_range_partitioned_table_item "
       u"PARTITION a > , <_TOracleOn_range_partitioned_table_item PARTITION b > ) >"},
      {u"CLUSTER c (a, b)", Made<PhysicalProperties>,
       u"<_TOraclePhysical_properties CLUSTER c ( a , b ) >"},
      {u"USING INDEX (CREATE INDEX i ON t (a))", Made<UsingIndex>,
       u"<_TOracleUsingIndexClause USING INDEX ( <TTestPhrase CREATE INDEX i ON t ( a ) > ) >"},
      {u"COMPRESS FOR ALL OPERATIONS", Made<Compression>,
       u"<_TOracleKey_table_compression COMPRESS FOR ALL OPERATIONS >"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.script));
    Fx f(c.script);
    TLz_Node* node = c.build(f);
    // The whole log is compared, so a node entered twice, not left again or visited at the wrong
    // place changes the string.
    EXPECT_EQ(test::WalkLog(node), c.walk);
  }
}

// A visitor that stops after the first PreVisit.
class StopAtFirst : public TLzVisitorAbs {
 public:
  // Clearing Continue during the first entry asks the walk to stop there. The counter then tells
  // how many nodes were entered in spite of it.
  void PreVisit(TLzVisitedAbs*) override {
    ++entered;
    Continue = false;
  }
  int entered = 0;
};

TEST_F(OracleDdlClauses, AWalkThatMustNotGoOnEntersNothing) {
  Fx f(u"TABLESPACE t LOGGING");
  TLz_Node* node = SegmentAttributes(f);
  StopAtFirst v;
  // The clause itself is entered and clears Continue, so its two items, TABLESPACE t and LOGGING,
  // are not: the count is 1 and not 3.
  node->Iterate(&v);
  EXPECT_EQ(v.entered, 1);
  // The depth has to return to 0 although the walk was cut short, otherwise the visitor would
  // start its next walk at a wrong level.
  EXPECT_EQ(v.Depth, 0);
  // Continue is still false from the first walk, so this one must not enter even the outermost
  // node, and the count stays at 1.
  node->Iterate(&v);
  EXPECT_EQ(v.entered, 1);
  EXPECT_THROW(node->Iterate(nullptr), EAssertionFailed);
}

// An item of the wrong class in a list that needs a class: the text fails
// with the cast error; the walk gives up that node only and the walk around
// it goes on.
TEST_F(OracleDdlClauses, AWrongListItemFailsOnlyItsOwnNode) {
  {
    Fx f(u"PCTFREE 5 STORAGE (INITIAL 1 K) PCTUSED 4");
    _TOraclePhysical_attributes_clause* attributes = PhysicalAttributes(f);
    // Item 1 is the storage clause, between PCTFREE 5 at 0 and PCTUSED 4 at 2. Having a neighbour
    // on both sides is what lets the test show how far the failure reaches.
    auto* storage = lz_cast<_TOraclePhysical_attributes_clause_item>(attributes->Items->GetItem(1))
                        ->StorageClause;
    // The phrase is empty and of a class the storage clause does not take as an item. It is added
    // after building, so the tokens of the script are all placed already.
    storage->Items->Add(f.Make<test::Phrase>());
    EXPECT_THROW(storage->GetPrettyText(), EInvalidCast);
    // The text has no partial result: the error from the inner clause passes through the clause
    // around it.
    EXPECT_THROW(attributes->GetPrettyText(), EInvalidCast);
    // The walk of the storage clause breaks off at the wrong item, so its ")" is missing after K.
    // The outer walk then goes on to PCTUSED 4.
    EXPECT_EQ(test::WalkTokens(attributes), u"PCTFREE 5 STORAGE ( INITIAL 1 K PCTUSED 4");
  }
  {
    Fx f(u"USING INDEX ix DEFERRABLE");
    // The two builders read one after the other from the same script: the index name ends the
    // first clause, and DEFERRABLE is left for the second.
    _TOracleUsingIndexClause* using_ = UsingIndex(f);
    _TOracleConstraintStateItem* deferrable = ConstraintStateItem(f);
    auto* state = f.Make<_TOracleConstraintState>();
    state->Items = f.Make<TLz_List>();
    // The correct item goes in first, so the log below can show that the walk got through it
    // before it met the wrong one.
    state->Items->Add(deferrable);
    state->Items->Add(using_);  // a clause where an item belongs
    EXPECT_THROW(state->GetPrettyText(), EInvalidCast);
    // The state's walk ends at the wrong item, before its PostVisit.
    EXPECT_EQ(test::WalkLog(state),
              u"<_TOracleConstraintState <_TOracleConstraintStateItem DEFERRABLE >");
  }
}

// ---- nested CREATE INDEX and name analysis ---------------------------------------------------

TEST_F(OracleDdlClauses, AnalyzeBuildsOneNestedCreateIndexAndTheClauseFreesIt) {
  Fx f(u"USING INDEX (CREATE INDEX i ON t (a))");
  // Declared outside the inner block, so it is still there when the nodes are cleared at the end
  // of the test and the clause frees the nested statement.
  TCustomSqlStatement owner(DbVOracle);
  {
    _TOracleUsingIndexClause* clause = UsingIndex(f);
    // Text and walk are recorded before any Analyze and compared again at the end, to show that
    // building the nested statement does not change how the clause presents itself.
    const std::string before = Lines(clause->GetPrettyText());
    const std::u16string walkBefore = test::WalkTokens(clause);
    EXPECT_EQ(clause->CreateIndexStatement, nullptr);
    // Before Analyze the first and last tokens and the XML come from the node.
    EXPECT_EQ(clause->StartToken(), f.list->GetToken(0));
    // The last token is the closing parenthesis of USING INDEX, not the inner one after the
    // column, so the clause has to look past its nested node.
    EXPECT_EQ(clause->EndToken(), f.list->GetToken(f.list->Count() - 1));
    EXPECT_NE(WideToUtf8(clause->GetAsXml()).find("CREATE"), std::string::npos);

    // The stand-in node is no raw CREATE INDEX: the statement is built and
    // owned all the same, and reads nothing.
    EXPECT_EQ(clause->Analyze(&owner), -1);
    TCreateIndexSqlStatement* first = clause->CreateIndexStatement;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetParseTreeRoot(), clause->CreateIndexNode);
    // Not parsed, because the phrase offers none of the fields a raw CREATE INDEX has. The next
    // test shows the opposite case.
    EXPECT_FALSE(first->Parsed);

    // A second Analyze replaces (and frees: LeakSanitizer) the first.
    EXPECT_EQ(clause->Analyze(&owner), -1);
    // The new statement is not compared with first, which has been freed by now and must not be
    // used. A new object could even have been given the same address.
    ASSERT_NE(clause->CreateIndexStatement, nullptr);
    EXPECT_EQ(clause->CreateIndexStatement->GetParseTreeRoot(), clause->CreateIndexNode);
    // The owner lists no statement the clause frees.
    EXPECT_EQ(owner.GetChildNodes()->Count(), 0);

    // The nested statement has no text of its own: the node still stands for it.
    EXPECT_EQ(Lines(clause->GetPrettyText()), before);
    EXPECT_EQ(test::WalkTokens(clause), walkBefore);
    EXPECT_EQ(clause->StartToken(), f.list->GetToken(0));
  }
  // Freeing the nodes frees the nested statement with its clause.
  f.nodes.clear();
}

TEST_F(OracleDdlClauses, ANestedRawCreateIndexIsReadIntoItsStatement) {
  // A schema name and a DESC column are included so that the reading has more to get right than a
  // plain name.
  Fx f(u"USING INDEX (CREATE INDEX i ON s.t (a DESC))");
  TCustomSqlStatement owner(DbVOracle);
  // Built by hand, since UsingIndex() stores the inner words as a phrase. The tokens are taken
  // strictly in script order, because Take() accepts the next word and no other.
  auto* u = f.Make<_TOracleUsingIndexClause>();
  u->UsingToken = f.Take(u"USING");
  u->IndexToken = f.Take(u"INDEX");
  u->LeftParenToken = f.Take(u"(");
  auto* raw = f.Make<TLz_CreateIndexSqlStatement>();
  raw->CreateToken = f.Take(u"CREATE");
  raw->IndexToken = f.Take(u"INDEX");
  raw->IndexName = f.Name();
  raw->OnToken = f.Take(u"ON");
  raw->TableName = f.Name();
  raw->LeftParen = f.Take(u"(");
  // An index column is a dummy node: the column expression is its Node1 and the sort word sits in
  // slot 1. The expression in turn wraps the name as its left operand with the type Expr_Attr.
  auto* column = f.Make<TLz_DummyNode>();
  auto* a = f.Make<TLzCustomExpression>();
  a->OpType = Expr_Attr;
  a->LeftOperand = f.Name();
  column->Node1 = a;
  column->SetSlot(1, f.Take(u"DESC"));
  raw->ColumnList = f.Make<TLz_List>();
  raw->ColumnList->Add(column);
  raw->RightParen = f.Take(u")");
  // Once this is set the clause has a real raw CREATE INDEX as its nested node, so Analyze() below
  // returns 0, where the phrase of the previous test gave -1.
  u->CreateIndexNode = raw;
  u->RightParenToken = f.Take(u")");

  ASSERT_EQ(u->Analyze(&owner), 0);
  TCreateIndexSqlStatement* index = u->CreateIndexStatement;
  ASSERT_NE(index, nullptr);
  EXPECT_TRUE(index->Parsed);
  // The nested statement knows its owner, but the owner's child list stays empty, since the clause
  // is what frees the statement. Listing it in both places would leave the owner with a pointer to
  // a freed object.
  EXPECT_EQ(index->Ownstmt(), &owner);
  EXPECT_EQ(owner.GetChildNodes()->Count(), 0);
  EXPECT_EQ(WideToUtf8(index->GetName()), "i");
  EXPECT_EQ(index->GetFields()->Count(), 1);
  // The statement writes itself from the node and walks the node's tokens.
  EXPECT_EQ(WideToUtf8(index->GetText()), "create index i on s.t(\r\na DESC)");
  // The walk gives the tokens as the script spells them, whereas the text above has its keywords
  // in lower case and a line break after the parenthesis, which is kept with its carriage return
  // there.
  EXPECT_EQ(test::WalkTokens(index), u"CREATE INDEX i ON s . t ( a DESC )");
}

TEST_F(OracleDdlClauses, AnalyzeWithoutANestedCreateIndexBuildsNothing) {
  TCustomSqlStatement owner(DbVOracle);
  // The three forms have no parenthesised CREATE INDEX, so Analyze() has nothing to do. It returns
  // 0, not the -1 of a nested node that cannot be read.
  for (const char16_t* script : {u"USING INDEX", u"USING NO INDEX", u"USING INDEX ix"}) {
    SCOPED_TRACE(WideToUtf8(script));
    Fx f(script);
    _TOracleUsingIndexClause* clause = UsingIndex(f);
    EXPECT_EQ(clause->Analyze(&owner), 0);
    EXPECT_EQ(clause->CreateIndexStatement, nullptr);
  }
}

TEST_F(OracleDdlClauses, ExceptionsIntoMakesItsNameATableOfTheStatement) {
  Fx f(u"EXCEPTIONS INTO s.bad");
  _TOracleExceptionsClause* clause = Exceptions(f);
  TCustomSqlStatement owner(DbVOracle);
  std::vector<TSourceToken*> tables;
  // Set before Analyze(), as the tokens are reported while it runs. The handler collects what it
  // is given, so the test can check the number of reports as well as the token.
  owner.SetOnTableToken(
      [&](TLzComponent*, TSourceToken* token, TCustomSqlStatement*) { tables.push_back(token); });
  EXPECT_EQ(clause->Analyze(&owner), 0);
  EXPECT_EQ(clause->TableName->Statement(), &owner);
  ASSERT_NE(clause->TableName->TableToken(), nullptr);
  // In s.bad the last word is the table and the word before it the schema. The name analysis has
  // to assign both, and marks the table's token as a table.
  EXPECT_EQ(clause->TableName->TableToken()->GetTokenText().View(), u"bad");
  EXPECT_EQ(clause->TableName->TableToken()->DbObjType, dotTable);
  ASSERT_NE(clause->TableName->SchemaToken(), nullptr);
  EXPECT_EQ(clause->TableName->SchemaToken()->GetTokenText().View(), u"s");
  // The table token is reported once, and the schema token not at all: a second report or one for
  // s would make the vectors differ.
  EXPECT_EQ(tables, std::vector<TSourceToken*>{clause->TableName->TableToken()});
}

// ---- layout -----------------------------------------------------------------------------------

std::string Rendered(TLz_Node* node) {
  // Renders first and then reads the output text from the node. The caller must have run Layout()
  // before, since this function does not.
  node->Render(ofSql, true, true, 0);
  std::string out;
  for (char ch : WideToUtf8(node->GetOutputText())) {
    // At the end of a line the blanks collected so far are removed and the carriage return is
    // dropped, so an expectation need not spell invisible trailing blanks. The last line has no
    // carriage return, so the loop after this one trims it.
    if (ch == '\r') {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      continue;
    }
    out += ch;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

TEST_F(OracleDdlClauses, StorageLaysOutEachLaterItemUnderTheFirst) {
  // Layout works on token spacing, so the script comes from Spaced(). The expected indentation is
  // 9, the width of "STORAGE (", while the node's own text writes "STORAGE(" and indents by 8.
  auto f = Fx::Spaced(u"STORAGE (INITIAL 10 NEXT 20 MAXEXTENTS 5)");
  _TOracleStorageClause* storage = Storage(*f);
  // No parent and zero offsets: the clause is laid out by itself, starting at the first column.
  storage->Layout(nullptr, false, 0, 0, nullptr, 0);
  EXPECT_EQ(Rendered(storage),
            "STORAGE (INITIAL 10\n"
            "         NEXT 20\n"
            "         MAXEXTENTS 5)");
}

// Segment attributes start each attribute on a line of its own, the first
// one too; the physical properties keep them where they stand.
TEST_F(OracleDdlClauses, SegmentAttributesLayOutOneALine) {
  // The same clause in the text tests keeps its first attribute on the ORGANIZATION HEAP line. In
  // layout the first attribute moves to a new line at the first column too, so the two outputs
  // differ on purpose.
  auto f = Fx::Spaced(u"ORGANIZATION HEAP TABLESPACE t NOLOGGING PCTFREE 10");
  _TOraclePhysical_properties* properties = PhysicalProperties(*f);
  properties->Layout(nullptr, false, 0, 0, nullptr, 0);
  TLz_List* items = properties->SegmentAttributes->Items;
  // Layout links each node to the one it was laid out in: the segment attributes to the physical
  // properties, and in the loop below each item to the segment attributes.
  EXPECT_EQ(properties->SegmentAttributes->GetLayoutParent(), properties);
  for (int32_t i = 0; i < items->Count(); ++i) {
    EXPECT_EQ(AsNode(items->GetItem(i))->GetLayoutParent(), properties->SegmentAttributes);
  }
  EXPECT_EQ(Rendered(properties), "ORGANIZATION HEAP\nTABLESPACE t\nNOLOGGING\nPCTFREE 10");
}

}  // namespace oracleddlclauses_test
}  // namespace lz
