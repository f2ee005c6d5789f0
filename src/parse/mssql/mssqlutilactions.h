// Builders the actions of the SQL Server grammar's security, transaction
// and utility statements (mssqlutil.y) share. Included by the generated
// parser source only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawnodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/mssql/mssqlexpractions.h"
#include "parse/mssql/lzparsermssqlsql.h"
#include "parse/mssql/mssqlblocknodes.h"
#include "parse/mssql/mssqlbulkstmts.h"
#include "parse/mssql/mssqlstmtnodes.h"
#include "parse/mssql/mssqlutilnodes.h"
#include "statementstructure/lzexprnodes.h"

namespace lz::mssqlgrammar {

using namespace lz::grammar;

// ---- GRANT

// WITH GRANT OPTION and AS principal, as one carrier of two: Node1 the
// WITH GRANT OPTION words, Node2 AS and the name; an absent part is nil.
inline TLz_Node* GrantSuffix(TLzCustomParser* P, TSourceToken* With, TSourceToken* Grant,
                             TSourceToken* Option, TSourceToken* As, TSourceToken* Name) {
  // The outer carrier is made even when both parts are absent, so Grant has to test Node1 and
  // Node2 separately and not just the carrier itself.
  auto* outer = P->NewNode<TLz_DummyNode>();
  if (With != nullptr) {
    auto* w = P->NewNode<TLz_DummyNode>();
    w->SetSlots(With, Grant, Option);
    outer->Node1 = w;
  }
  if (As != nullptr) {
    auto* a = P->NewNode<TLz_DummyNode>();
    a->SetSlots(As, Name);
    outer->Node2 = a;
  }
  return outer;
}
// A permission: one word, or the two of CREATE TABLE, BACKUP LOG and the
// like.
inline TLz_Node* GrantWords(TLzCustomParser* P, TSourceToken* First, TSourceToken* Second = nullptr) {
  // Both words go into the slots of one node, so a two-word permission is still one item of a
  // permission list; for a single word Second is passed on as nil.
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(First, Second);
  return d;
}
// Builds the ON part that Grant takes as its On argument. Grant casts it to TLz_DummyNode, so the
// node type here and that cast must change together. Without a column list, Columns and both
// parentheses are nil.
inline TLz_Node* GrantOn(TLzCustomParser* P, int32_t Form, TSourceToken* On, TLz_Node* Object,
                         TSourceToken* L = nullptr, TLz_List* Columns = nullptr,
                         TSourceToken* R = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Form;
  d->SetSlots(On);
  d->Node1 = Object;
  d->SetList1(Columns);
  Kws(d, L, R);
  return d;
}
// The object form; Suffix is grant_suffix's carrier or nil.
inline _TMssqlGrant* Grant(TLzCustomParser* P, int32_t Form, TSourceToken* GrantWord,
                           TSourceToken* All, TSourceToken* Privileges, TLz_List* Permissions,
                           TLz_Node* On, TSourceToken* To, TLz_List* Grantees,
                           TLz_Node* Suffix = nullptr) {
  // Form decides where Permissions goes: kGrantStatementPermissions fills StatementPermissions,
  // every other value fills ObjectPermissions. Only one of the two lists is set by this builder,
  // so a reader has to look at GrantForm first.
  auto* g = P->NewNode<_TMssqlGrant>();
  g->GrantForm = Form;
  g->GrantToken = GrantWord;
  g->AllToken = All;
  g->PrivilegesToken = Privileges;
  (Form == kGrantStatementPermissions ? g->StatementPermissions : g->ObjectPermissions) =
      Permissions;
  if (On != nullptr) g->OnClause = KindCast<TLz_DummyNode>(On);
  g->ToToken = To;
  g->Grantees = Grantees;
  // The carrier from GrantSuffix is unpacked here: its two parts are hung directly on the grant,
  // and the carrier itself is not stored. A part that was not written leaves its field untouched.
  if (Suffix != nullptr) {
    auto* s = KindCast<TLz_DummyNode>(Suffix);
    if (s->Node1 != nullptr) g->WithGrantOption = KindCast<TLz_DummyNode>(s->Node1);
    if (s->Node2 != nullptr) g->AsClause = KindCast<TLz_DummyNode>(s->Node2);
  }
  return g;
}

// ---- transactions

inline _TMssqlBeginTran* BeginTran(TLzCustomParser* P, TSourceToken* Begin,
                                   TSourceToken* Distributed, TSourceToken* Tran,
                                   TSourceToken* Name, TSourceToken* With = nullptr,
                                   TSourceToken* Mark = nullptr,
                                   TSourceToken* Description = nullptr) {
  // The short form passes only the first tokens; With, Mark and Description then default to nil,
  // which is how a transaction without a mark is told from one with it.
  auto* b = P->NewNode<_TMssqlBeginTran>();
  b->BeginToken = Begin;
  b->DistributedToken = Distributed;
  b->TranToken = Tran;
  b->TransactionNameToken = Name;
  b->WithToken = With;
  b->MarkToken = Mark;
  b->MarkDescriptionToken = Description;
  return b;
}
// COMMIT, ROLLBACK or SAVE: Form as _TMssqlDummyStmt::FormCode; Word the
// WORK, TRAN or TRANSACTION after the first word.
inline _TMssqlDummyStmt* EndTran(TLzCustomParser* P, TLzNodeKind Kind, int32_t Form,
                                 TSourceToken* First, TSourceToken* Word, TSourceToken* Name) {
  // One node class serves all the ending statements, so NodeKind is overwritten with the caller's
  // Kind right after creation; Kind and FormCode together tell them apart. The name has its own
  // field, while the leading words are kept as keyword tokens.
  auto* d = P->NewNode<_TMssqlDummyStmt>();
  d->NodeKind = Kind;
  d->FormCode = Form;
  d->TransactionNameToken = Name;
  Kws(d, First, Word);
  return d;
}
// The form code of a TRAN or TRANSACTION word.
inline int32_t TranForm(const TSourceToken* Word) {
  // Only a TRAN token gives 3. TRANSACTION gives 4, and so does a nil Word, so a caller cannot
  // tell a missing word from TRANSACTION by this result.
  return Word != nullptr && Word->TokenCode == mssql::TK_TRAN ? 3 : 4;
}

// ---- RAISERROR

inline _TMssqlRaiserror* RaiserrorCall(TLzCustomParser* P, TSourceToken* Word, TSourceToken* L,
                                       TLz_List* Arguments, TSourceToken* R,
                                       TSourceToken* With = nullptr,
                                       TLz_List* Options = nullptr) {
  // The parenthesized form. RaiserrorForm is fixed here and tells readers that the parentheses,
  // ArgumentList and OptionList are the fields in use; With and Options stay nil when no WITH
  // follows.
  auto* r = P->NewNode<_TMssqlRaiserror>();
  r->RaiserrorForm = kRaiserrorCall;
  r->RaiserrorToken = Word;
  r->LeftParenToken = L;
  r->ArgumentList = Arguments;
  r->RightParenToken = R;
  r->WithToken = With;
  r->OptionList = Options;
  return r;
}
// The form without parentheses, on the same node type as RaiserrorCall. It fills the operand,
// comma and value fields instead, and the caller chooses Form, so code reading the node must
// branch on RaiserrorForm.
inline _TMssqlRaiserror* RaiserrorOperands(TLzCustomParser* P, int32_t Form, TSourceToken* Word,
                                           TSourceToken* First, TSourceToken* Second,
                                           TSourceToken* Comma, TLz_List* Values) {
  auto* r = P->NewNode<_TMssqlRaiserror>();
  r->RaiserrorForm = Form;
  r->RaiserrorToken = Word;
  r->FirstOperandToken = First;
  r->SecondOperandToken = Second;
  r->CommaToken = Comma;
  r->ValueList = Values;
  return r;
}

// ---- statements held as their tokens

// A statement of Kind held as its first word and the rest of its tokens.
inline _TMssqlDummyStmt* RawTokenStmt(TLzParserMssqlSql* P, TLzNodeKind Kind,
                                      TSourceToken* Word) {
  // The kind is set before the tokens are collected, because CollectRawTokens is handed the node
  // and should find it with its final kind.
  auto* d = P->NewNode<_TMssqlDummyStmt>();
  d->NodeKind = Kind;
  P->CollectRawTokens(d, Word);
  return d;
}
// The words that name the statement, then the rest of its tokens.
template <class N, class... T>
N* WordsThenRaw(TLzParserMssqlSql* P, N* Node, TSourceToken* Last, T*... Words) {
  // The named words are recorded first, then collection starts from Last, which therefore has to
  // be the last of Words that is present; an earlier word would not match where the rest begins.
  Kws(Node, Words...);
  P->CollectRawTokens(Node, Last);
  return Node;
}
// CREATE SCHEMA holds the statements of its schema: only a ";" or the end
// of the input ends it.
inline _TMssqlStmtStub* SchemaStub(TLzParserMssqlSql* P, TSourceToken* Create,
                                   TSourceToken* Schema) {
  // The node carries nkMssqlSchemaStub only while its tokens are collected, which is what marks it
  // for the longer run. Afterwards it gets nkMssqlStmtStub, so later code sees an ordinary stub.
  // The order of these assignments around CollectRawTokens matters.
  auto* s = P->NewNode<_TMssqlStmtStub>();
  Kws(s, Create, Schema);
  s->NodeKind = nkMssqlSchemaStub;
  P->CollectRawTokens(s, Schema);
  s->NodeKind = nkMssqlStmtStub;
  return s;
}
// For an object kind of one word or two. With two, collection starts from Second; with one, Second
// is nil and Kind takes its place as the last word. ObjectTypeToken holds the first word in both
// cases.
inline _TMssqlDropDbObject* DropObject(TLzParserMssqlSql* P, TSourceToken* Drop,
                                       TSourceToken* Kind, TSourceToken* Second = nullptr) {
  auto* d = P->NewNode<_TMssqlDropDbObject>();
  d->DropToken = Drop;
  d->ObjectTypeToken = Kind;
  return WordsThenRaw(P, d, Second != nullptr ? Second : Kind, Drop, Kind, Second);
}
// The two words are stored twice, in their own fields and as keyword tokens, since WordsThenRaw
// records only the latter.
inline _TMssqlUpdatestatistics* UpdateStatistics(TLzParserMssqlSql* P, TSourceToken* Update,
                                                 TSourceToken* Statistics) {
  auto* u = P->NewNode<_TMssqlUpdatestatistics>();
  u->UpdateToken = Update;
  u->StatisticsToken = Statistics;
  return WordsThenRaw(P, u, Statistics, Update, Statistics);
}

// ---- DROP

inline TLz_Node* DropTable(TLzCustomParser* P, TSourceToken* Drop, TSourceToken* Word,
                           TLz_List* Names) {
  auto* d = P->NewNode<_TMssqlDropTable>();
  d->DropToken = Drop;
  d->TableKeywordToken = Word;
  d->TableNames = Names;
  return d;
}
// Differs from DropTable in node type and field names only; the list built by the grammar is
// stored as it is, not copied.
inline TLz_Node* DropView(TLzCustomParser* P, TSourceToken* Drop, TSourceToken* Word,
                          TLz_List* Names) {
  auto* d = P->NewNode<_TMssqlDropView>();
  d->DropToken = Drop;
  d->ViewKeywordToken = Word;
  d->ViewNames = Names;
  return d;
}
inline TLz_Node* DropProcedure(TLzCustomParser* P, TSourceToken* Drop, TSourceToken* Word,
                               TLz_List* Names) {
  auto* d = P->NewNode<_TMssqlDropProcedure>();
  d->DropToken = Drop;
  d->ProcKeywordToken = Word;
  d->ProcedureNames = Names;
  return d;
}
// The WITH part is optional as a whole: when it is not written, With, both parentheses and Options
// keep their nil defaults.
inline TLz_Node* DropIndex(TLzCustomParser* P, TSourceToken* Drop, TSourceToken* Join,
                           TSourceToken* Index, TLz_List* Items, TSourceToken* With = nullptr,
                           TSourceToken* L = nullptr, TLz_List* Options = nullptr,
                           TSourceToken* R = nullptr) {
  auto* d = P->NewNode<_TMssqlDropIndex>();
  d->DropToken = Drop;
  d->JoinToken = Join;
  d->IndexKeywordToken = Index;
  d->IndexItems = Items;
  d->WithToken = With;
  d->LeftParenToken = L;
  d->Options = Options;
  d->RightParenToken = R;
  return d;
}
// An item without ON has nil for both On and Table, so TableName must be tested before use.
inline TLz_Node* DropIndexItem(TLzCustomParser* P, TLz_Attr* Index, TSourceToken* On = nullptr,
                               TLz_Attr* Table = nullptr) {
  auto* i = P->NewNode<_TMssqlDropIndexItem>();
  i->IndexName = Index;
  i->OnToken = On;
  i->TableName = Table;
  return i;
}
// A WITH option of DROP INDEX: all its tokens as its keyword tokens.
template <class... T>
TLz_Node* DropIndexOption(TLzCustomParser* P, T*... Tokens) {
  // The tokens are passed on in the order given, so callers should list them in the order of the
  // script.
  auto* d = P->NewNode<TLz_DummyNode>();
  Kws(d, Tokens...);
  return d;
}

inline TLz_Node* TruncateTable(TLzCustomParser* P, TSourceToken* Truncate, TSourceToken* Table,
                               TLz_Attr* Name) {
  auto* t = P->NewNode<_TMssqlTruncateTable>();
  t->TruncateToken = Truncate;
  t->TableKeywordToken = Table;
  t->TableName = Name;
  return t;
}

// ---- RETURNING

inline TLz_Node* Returning(TLzCustomParser* P, TSourceToken* Word, TLz_List* Values,
                           TSourceToken* Bulk, TSourceToken* Collect, TSourceToken* Into,
                           TLz_List* Targets) {
  // Bulk alone decides the form. When it is nil, IntoForm stays kIntoPlain and Collect is ignored;
  // otherwise both words are stored and the form becomes kIntoBulkCollect.
  auto* r = P->NewNode<TLzReturningClause>();
  r->ReturningToken = Word;
  r->ReturnedList = Values;
  r->IntoToken = Into;
  r->TargetList = Targets;
  r->IntoForm = kIntoPlain;
  if (Bulk != nullptr) {
    r->BulkToken = Bulk;
    r->CollectToken = Collect;
    r->IntoForm = kIntoBulkCollect;
  }
  return r;
}

// Statement, an INSERT, UPDATE or DELETE node, with its RETURNING clause
// (nil for none).
inline TLz_Node* WithReturning(TLz_Node* Statement, TLz_Node* Clause) {
  // The clause is attached in place and the same Statement pointer is returned, so a rule can use
  // the result whether or not a clause was written. The casts pick the field by the node's actual
  // type, and a node of another type is returned unchanged.
  if (Clause == nullptr) return Statement;
  if (auto* i = dynamic_cast<TLz_InsertStmt*>(Statement)) {
    i->ReturningClause = Clause;
  } else if (auto* u = dynamic_cast<TLz_UpdateStmt*>(Statement)) {
    u->ReturningClause = Clause;
  } else if (auto* d = dynamic_cast<TLz_DeleteStmt*>(Statement)) {
    d->ReturningClause = Clause;
  }
  return Statement;
}

}  // namespace lz::mssqlgrammar
