// Reading a raw query node into the SELECT statement's clause model.
//
// A set operation reads its two operands into statements of their own and
// keeps only what follows the whole operation (ORDER BY, COMPUTE, the
// locking and trailing clauses); a plain query reads every clause. The FROM
// list is read before the select list, so that the columns of the select
// list resolve against the FROM tables.
#include <exception>
#include <utility>
#include <vector>

#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "platform/widestr.h"
#include "sqltokencodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/selectstatement.h"

namespace lz {

namespace {

bool IsQueryNode(const TLz_Node* Node) { return Node != nullptr && Node->NodeKind == nkSelectStmt; }

bool IsQueryComment(const TSourceToken* Token) {
  return Token->TokenType == ttBlockComment || Token->TokenType == ttLineComment;
}

bool StartsWith(WideStringView Text, WideStringView Prefix) {
  return Text.size() >= Prefix.size() && Text.substr(0, Prefix.size()) == Prefix;
}

// Whether A stands before B in the source. Both come from one token list
// whenever both were parsed together: their places in it answer at once.
bool StandsBefore(const TSourceToken* A, const TSourceToken* B) {
  if (A->OwnerList != nullptr && A->OwnerList == B->OwnerList && A->PosInList >= 0 &&
      B->PosInList >= 0) {
    return A->PosInList < B->PosInList;
  }
  if (A->LineNo != B->LineNo) return A->LineNo < B->LineNo;
  return A->ColumnNo < B->ColumnNo;
}

// The alias name a field answers to, without making a text where the alias
// is one word of the source.
WideStringView AliasNameOf(TLzField* Field, WideString& Buffer) {
  if (Field->AliasText() == u" ") return {};
  if (!Field->AliasText().empty()) return Field->AliasText();
  const TLz_AliasClause* clause = Field->AliasClause;
  if (clause == nullptr) return {};
  if (clause->ColumnAliasList() == nullptr && clause->ListKeywordToken() == nullptr) {
    if (clause->AliasToken != nullptr) return clause->AliasToken->GetTokenText();
    if (clause->AliasNameParts != nullptr && clause->AliasNameParts->Count() == 1) {
      if (TSourceToken* part = AsToken(clause->AliasNameParts->GetItem(0)))
        return part->GetTokenText();
    }
  }
  Buffer = Field->GetAliasName();
  return Buffer;
}

// A query nested in Statement (an operand, a sort key): owned by Statement
// before it is read, so that a failing read leaves nothing behind.
TSelectSqlStatement* MakeOperand(TSelectSqlStatement* Statement, TLz_Node* Root) {
  auto* query = new TSelectSqlStatement(Statement->DbVendor);
  Statement->AddChildStatement(query);
  query->ParseTreeRoot = Root;
  query->InheritColumnEvents(Statement);
  return query;
}

TSelectSqlStatement* NewOperand(TSelectSqlStatement* Statement, TLz_Node* Root,
                                TCustomSqlStatement* Parent) {
  TSelectSqlStatement* query = MakeOperand(Statement, Root);
  query->Analyze(Parent);
  return query;
}

// The ORDER BY items. In a set operation (Scope is then the statement the
// operands were read for) a query as sort key cannot be read: it would have
// to be one of the operands' result columns.
[[gnu::hot]] void ReadOrderBy(TSelectSqlStatement* S, TLz_SelectStmt* Raw,
                              TCustomSqlStatement* Scope, bool SetOperation) {
  S->OrderByList = nullptr;
  if (Raw->OrderByList == nullptr) return;
  auto* list = S->NewModelList<TLzOrderByList>();
  S->OrderByList = list;
  for (int32_t i = 0; i < Raw->OrderByList->Count(); ++i) {
    auto* source = NodeCast<TLz_SortGroupBy>(Raw->OrderByList->GetItem(i));
    if (source == nullptr) continue;
    auto* item = S->NewModelObject<TLzOrderBy>();
    item->SourceNode = source;
    item->SetSeparatorToken(source->SeparatorToken());
    item->Form = source->Form;
    if (source->Form == 1) {
      TLz_Node* key = source->SortKey;
      if (IsQueryNode(key)) {
        if (SetOperation) LZ_FAIL("select stmt in order by clause");
        item->SetSubquery(NewNestedSelect(S, key, item, 5));
        item->SetKeyKind(2);
      } else if (key != nullptr) {
        item->SetExpression(key);
        item->SetKeyKind(1);
        if (auto* e = NodeCast<TLzCustomExpression>(key)) e->Analyze(Scope, 5, true, nullptr);
      }
      if (TSourceToken* direction = source->DirectionToken) {
        const WideStringView word = direction->GetTokenText();
        if (SameTextInvariant(word, u"asc")) item->SetSortOrder(1);
        if (SameTextInvariant(word, u"desc")) item->SetSortOrder(2);
      }
    } else if (source->Form == 2) {
      item->OrderToken = source->Form2Token1;
      item->OfToken = source->Form2Token2;
      item->Designator = source->Designator;
    } else if (source->Form == 3) {
      item->InputToken = source->Form3Token1;
      item->SequenceToken = source->Form3Token2;
    }
    list->Add(item);
  }
}

void ReadWaitPart(TLzForUpdate* Clause, TLz_DummyNode* Wait) {
  if (Wait == nullptr) return;
  if (SameTextInvariant(Wait->Text1(), u"nowait")) {
    Clause->SetWaitMode(1);
  } else {
    Clause->SetWaitMode(2);
    Clause->SetWaitValue(Wait->IntValue1);
  }
}

// The locking clause. The raw forms count from 1 in the order of the
// grammar; the model's from 0: OF columns, the three-word and the plain
// FOR UPDATE forms, the four-word form.
void ReadForUpdate(TSelectSqlStatement* S, TLz_SelectStmt* Raw, TCustomSqlStatement* Scope) {
  S->ForUpdate = nullptr;
  auto* source = NodeCast<TLz_for_update_clause>(Raw->ForUpdateClause());
  if (source == nullptr) return;
  TLzForUpdate* clause = nullptr;
  switch (source->Form) {
    case 1:
      clause = S->NewModelObject<TLzForUpdate>();
      clause->SetForm(0);
      ReadWaitPart(clause, source->WaitNode);
      clause->SetColumns(MakeCommaExprFromAttrs(S, source->OfList));
      clause->AnalyzeColumns(Scope);
      break;
    case 2:
      clause = S->NewModelObject<TLzForUpdate>();
      clause->SetForm(1);
      break;
    case 3:
      clause = S->NewModelObject<TLzForUpdate>();
      clause->SetForm(2);
      ReadWaitPart(clause, source->WaitNode);
      break;
    case 4:
      clause = S->NewModelObject<TLzForUpdate>();
      clause->SetForm(3);
      break;
    default:
      return;
  }
  clause->SourceNode = source;
  S->ForUpdate = clause;
}

void ReadWithClause(TSelectSqlStatement* S, TLz_SelectStmt* Raw) {
  if (Raw->WithList != nullptr)
    S->AnalyzeWithClause(Raw->WithList, Raw->WithToken, Raw->WithToken2());
}

// Optimizer hints are the comments right after SELECT that begin with a plus.
[[gnu::noinline]] void ReadHintComments(TSelectSqlStatement* S, TSourceToken* First) {
  WideString hint;
  for (TSourceToken* t = First; t != nullptr && IsQueryComment(t);
       t = t->GetSolidNeighbour(1, true)) {
    const WideStringView text = t->GetTokenText();
    const bool isHint =
        t->TokenType == ttBlockComment ? StartsWith(text, u"/*+") : StartsWith(text, u"--+");
    if (!isHint) continue;
    t->DbObjType = dotOracleHint;
    if (!hint.empty()) hint += u' ';
    hint += text;
  }
  S->SetOracleHint(hint);
}

void ReadOracleHint(TSelectSqlStatement* S, TLz_SelectStmt* Raw) {
  TSourceToken* select = Raw->SelectToken != nullptr ? Raw->SelectToken : Raw->SelectKeyword();
  if (select == nullptr) return;
  TSourceToken* next = select->GetSolidNeighbour(1, true);
  if (next != nullptr && IsQueryComment(next)) [[unlikely]]
    ReadHintComments(S, next);
  else
    S->SetOracleHint({});
}

// The join of a FROM item that is a plain table reference.
TLzJoin* JoinOfTable(TSelectSqlStatement* S, TLzTable* Table) {
  auto* join = S->NewModelObject<TLzJoin>();
  join->SetTable(Table);
  join->SetKind(1);
  if (Table != nullptr) Table->SetJoin(join);
  return join;
}

void AddFromJoin(TSelectSqlStatement* S, TLz_Node* Item, TLzJoin* Join) {
  Join->SetSeparatorToken(Item->SeparatorToken());
  TLzJoinList* list = S->FromJoins.IfMade();
  if (list == nullptr) {
    TLzNodeArena* arena = S->ModelArena();
    list = arena ? arena->Make<TLzJoinList>(false) : new TLzJoinList(false);
    S->FromJoins = list;
  }
  list->Add(Join);
}

bool IsFromTable(TLz_Node* Item) { return Item == nullptr || Item->NodeKind != nkJoinExpr; }

void ReadFromList(TSelectSqlStatement* S, TLz_SelectStmt* Raw) {
  if (Raw->FromList == nullptr) return;
  const int32_t count = Raw->FromList->Count();
  bool tablesOnly = true;
  for (int32_t i = 0; i < count && tablesOnly; ++i) {
    tablesOnly = IsFromTable(AsNode(Raw->FromList->GetItem(i)));
  }
  if (tablesOnly) {
    // The joins wait for their first reader (TLzFromJoins::Make).
    for (int32_t i = 0; i < count; ++i) {
      if (TLz_Node* item = AsNode(Raw->FromList->GetItem(i))) {
        if (TLzTable* table = BuildTableFromReference(S, item)) table->Join.WaitFor(S);
      }
    }
    S->FromJoins.SetPending(true);
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    TLz_Node* item = AsNode(Raw->FromList->GetItem(i));
    if (item == nullptr) continue;
    TLzJoin* join = nullptr;
    if (item->NodeKind == nkJoinExpr) {
      // Nested: a parenthesised join keeps its own join (and its alias)
      // instead of lending its parentheses to the whole FROM item.
      join = BuildJoinFromFromItem(S, item, nullptr, true);
      if (join != nullptr) join->AnalyzeConditions(S);
    } else if (item->NodeKind == nkTableRef) {
      join = JoinOfTable(S, BuildTableFromReference(S, item));
    }
    if (join != nullptr) AddFromJoin(S, item, join);
  }
}

void ReadSelectList(TSelectSqlStatement* S, TLz_SelectStmt* Raw) {
  TLz_List* items = Raw->SelectList;
  if (items == nullptr) return;
  if (Raw->DbVendor == DbVMssql && KeywordCount(items) == 1)
    S->GetFields()->TrailingToken = KeywordAt(items, 0);
  // Sized once: grown by doubling, the list would leave its smaller copies
  // in the arena among the fields.
  TLzFieldList* fields = S->GetFields();
  fields->Reserve(fields->Count() + items->Count());
  for (int32_t i = 0; i < items->Count(); ++i) {
    auto* target = NodeCast<TLz_ResTarget>(items->GetItem(i));
    if (target == nullptr) continue;
    auto* field = S->NewModelObject<TLzField>();
    field->SetSeparatorToken(target->SeparatorToken());
    field->SourceNode = target;
    field->AliasClause = NodeCast<TLz_AliasClause>(target->AliasClause);
    BuildFieldFromSelectItem(S, target->Value, field);
    S->AddField(field);
    if (field->AliasClause == nullptr) continue;
    if (TSourceToken* alias = field->AliasClause->GetAliasToken()) {
      alias->DbObjType = dotFieldAlias;
      alias->MutableLinks().Location = 21;
      LinkFieldToken(S, field, alias, nullptr, false);
    }
  }
}

void ReadWhere(TSelectSqlStatement* S, TLz_SelectStmt* Raw) {
  S->SetCurrentKeywordToken(nullptr);
  S->SetOfKeywordToken(nullptr);
  S->WhereCondition = Raw->WhereCondition;
  if (Raw->WhereCondition == nullptr) return;
  auto* condition = NodeCast<TLzCustomExpression>(Raw->WhereCondition);
  if (condition != nullptr) condition->Location = 4;
  if (KeywordCount(Raw->WhereClause) == 3) {
    // WHERE CURRENT OF: the condition is a cursor name, no column.
    S->SetCurrentKeywordToken(KeywordAt(Raw->WhereClause, 1));
    S->SetOfKeywordToken(KeywordAt(Raw->WhereClause, 2));
  } else if (condition != nullptr) {
    condition->Analyze(S, 4, true, nullptr);
  }
}

[[gnu::cold]] [[gnu::noinline]] void ReadHierarchy(TSelectSqlStatement* S, TLz_SelectStmt* Raw) {
  using TClause = TSelectSqlStatement::TRareClauses;
  S->SetClause(&TClause::ConnectByCondition, nullptr);
  S->SetClause(&TClause::StartWithCondition, nullptr);
  auto* h = NodeCast<TLz_hierarchial_query_clause>(Raw->HierarchicalClause());
  if (h == nullptr) return;
  S->SetClause(&TClause::ConnectByCondition, NodeCast<TLzCustomExpression>(h->ConnectByCondition));
  if (TLzCustomExpression* e = S->Clauses().ConnectByCondition) e->Analyze(S, 16, true, nullptr);
  S->SetClause(&TClause::StartWithCondition, NodeCast<TLzCustomExpression>(h->StartWithCondition));
  if (TLzCustomExpression* e = S->Clauses().StartWithCondition) e->Analyze(S, 17, true, nullptr);
}

// The GROUP BY clause node keeps GROUP and BY as its keywords, a modifier
// word (ALL) in slot 3 and a trailing pair (WITH ROLLUP) in slots 4 and 5.
[[gnu::noinline]] void ReadGroupBy(TSelectSqlStatement* S, TLz_SelectStmt* Raw) {
  S->GroupBy = nullptr;
  if (Raw->GroupByList == nullptr) return;
  auto* group = S->NewModelObject<TLzGroupBy>();
  group->SourceNode = Raw->GroupByClause;
  group->GroupToken = KeywordAt(Raw->GroupByClause, 0);
  group->ByToken = KeywordAt(Raw->GroupByClause, 1);
  if (auto* clause = NodeCast<TLz_DummyNode>(Raw->GroupByClause)) {
    group->ModifierToken = AsToken(clause->Slot(3));
    if (TSourceToken* first = AsToken(clause->Slot(4))) {
      group->SuffixToken1 = first;
      group->SuffixToken2 = AsToken(clause->Slot(5));
    }
  }
  group->Items = Raw->GroupByList;
  S->GroupBy = group;
  group->AnalyzeItems(S);
}

[[gnu::noinline]] void ReadHaving(TSelectSqlStatement* S, TLz_SelectStmt* Raw) {
  S->HavingCondition = NodeCast<TLzCustomExpression>(Raw->HavingCondition);
  if (S->HavingCondition == nullptr) return;
  S->HavingCondition->Analyze(S, 6, true, nullptr);
  TSourceToken* group = S->GroupBy != nullptr ? S->GroupBy->GroupToken : nullptr;
  TSourceToken* having = KeywordAt(Raw->HavingClause, 0);
  S->GroupByBeforeHaving = group != nullptr && having != nullptr && StandsBefore(group, having);
}

// A select list that begins with FROM: the grammar's keyword retry read the
// FROM keyword as a column name.
void CheckMissingSelectList(TSelectSqlStatement* S) {
  TLzFieldList* fields = S->GetFields();
  if (fields->Count() == 0) return;
  TLzField* first = fields->GetField(0);
  TLz_Attr* name = first->Kind() == kFieldName ? first->Attr() : nullptr;
  if (name == nullptr) return;
  // The name was analysed as the field was read, which stamped its last
  // word: GetLastToken would stamp it again.
  TSourceToken* last = name->LastWord();
  if (last == nullptr || last->SavedTokenCode() != sql::TK_FROM) return;
  S->HandleParserError(kSyntaxErrorAnalysis, u"", last->GetTokenText(), last->LineNo,
                       last->ColumnNo);
}

// The rarer parts of a query's reading, each called only when the raw node
// or the model has rare parts: kept out of line and apart, so that reading a
// common query walks less code.

// A set operation: its left operand is read next (see Analyze).
[[gnu::cold]] [[gnu::noinline]] int32_t StartSetOperation(TSelectSqlStatement* S,
                                                          TLz_SelectStmt* Raw) {
  ReadWithClause(S, Raw);
  S->LeftStmt = MakeOperand(S, Raw->LeftQuery);
  return 1;
}

// VALUES read as a query: rows and nothing else.
[[gnu::cold]] [[gnu::noinline]] int32_t ReadValueQuery(TSelectSqlStatement* S,
                                                       TLz_SelectStmt* Raw) {
  S->ValueClause = NodeCast<TLz_ValueClause>(Raw->ValueClause());
  if (S->ValueClause != nullptr) S->ValueClause->AnalyzeRows(S);
  S->Parsed = true;
  return 0;
}

[[gnu::cold]] [[gnu::noinline]] void ReadSelectOptions(TSelectSqlStatement* S,
                                                       TLz_SelectStmt* Raw) {
  S->SetSelectOptions(Raw->MySQLSelectOptions());
}

[[gnu::cold]] [[gnu::noinline]] void ReadTop(TSelectSqlStatement* S, TLz_SelectStmt* Raw) {
  S->TopClause = dynamic_cast<TLzTopClause*>(Raw->TopClause());
  if (S->TopClause != nullptr) S->TopClause->Analyze(S);
}

[[gnu::cold]] [[gnu::noinline]] void ReadInto(TSelectSqlStatement* S, TLz_SelectStmt* Raw) {
  using TClause = TSelectSqlStatement::TRareClauses;
  S->SetClause(&TClause::IntoExpression, nullptr);
  auto* into = NodeCast<TLz_List>(Raw->IntoTarget());
  if (into == nullptr) return;
  S->SetClause(&TClause::IntoExpression, MakeCommaExprFromExprs(S, into));
  // Oracle's INTO names PL/SQL variables, no columns.
  if (S->Clauses().IntoExpression != nullptr && Raw->DbVendor != DbVOracle)
    S->Clauses().IntoExpression->Analyze(S, 15, true, nullptr);
  S->BulkCollect = Raw->BulkCollect();
}

// SQL Server's COMPUTE: kept, and its expressions analysed in Scope.
void ReadCompute(TSelectSqlStatement* S, TLz_SelectStmt* Raw, TCustomSqlStatement* Scope) {
  S->SetClause(&TSelectSqlStatement::TRareClauses::ComputeClause, Raw->ComputeClause());
  if (auto* compute = dynamic_cast<TLz_MssqlComputeClause*>(Raw->ComputeClause()))
    compute->Analyze(Scope);
}

// What follows ORDER BY.
[[gnu::cold]] [[gnu::noinline]] void ReadQueryTail(TSelectSqlStatement* S, TLz_SelectStmt* Raw) {
  using TClause = TSelectSqlStatement::TRareClauses;
  ReadCompute(S, Raw, S);
  ReadForUpdate(S, Raw, S);
  S->SetClause(&TClause::ForClause, Raw->ForClause());
  S->SetClause(&TClause::OptionClause, NodeCast<TLz_MssqlOptionClause>(Raw->OptionClause()));
  S->SetClause(&TClause::FetchFirstClause, NodeCast<TLz_DummyNode>(Raw->FetchFirstClause()));
  S->SetClause(&TClause::OptimizeForClause, NodeCast<TLz_DummyNode>(Raw->OptimizeForClause()));
  S->SetClause(&TClause::IsolationClause, NodeCast<TLz_DummyNode>(Raw->IsolationClause()));
  S->SetClause(&TClause::SubqueryRestriction, Raw->SubqueryRestriction());
}

}  // namespace

TLzFromJoins& TLzFromJoins::operator=(TLzJoinList* List) {
  static_assert(alignof(TLzJoinList) > kFlags);
  FBits = reinterpret_cast<uintptr_t>(List) | (List != nullptr && !List->InPool() ? kOwned : 0);
  return *this;
}

TLzJoin* TLzTableJoin::Make() const {
  auto* query = reinterpret_cast<TSelectSqlStatement*>(FValue & ~kWaits);
  // Making the query's joins sets this table's, when it is a FROM item's.
  FValue = 0;
  query->FromJoins.Get();
  return reinterpret_cast<TLzJoin*>(FValue);
}

TLzJoinList* TLzFromJoins::Make() const {
  FBits &= ~kPending;
  TLz_SelectStmt* raw = FOwner->RawSelect();
  if (raw == nullptr || raw->FromList == nullptr) return nullptr;
  // Each item's table, in the order the analysis read them.
  TLzTableList* tables = FOwner->GetTables();
  int32_t next = 0;
  for (int32_t i = 0; i < raw->FromList->Count(); ++i) {
    TLz_Node* item = AsNode(raw->FromList->GetItem(i));
    if (item == nullptr) continue;
    for (int32_t k = next; k < tables->Count(); ++k) {
      if (tables->GetItem(k)->SourceNode != item) continue;
      AddFromJoin(FOwner, item, JoinOfTable(FOwner, tables->GetItem(k)));
      next = k + 1;
      break;
    }
  }
  return IfMade();
}

// Set operations chain tens of thousands deep, each the left operand of the
// next: the chain's left operands are read in a loop, outermost first, and
// then each set operation's right operand and trailing clauses, innermost
// first, the order a recursion would take. A right operand is a set
// operation only inside parentheses, whose depth the parser limits.
int32_t TSelectSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  std::vector<std::pair<TSelectSqlStatement*, TCustomSqlStatement*>> open;
  TSelectSqlStatement* query = this;
  TCustomSqlStatement* parent = Parent;
  int32_t result = query->AnalyzeStart(parent);
  while (result == 1) {
    TCustomSqlStatement* scope = parent != nullptr ? parent : query;
    open.emplace_back(query, scope);
    query = query->LeftStmt;
    parent = scope;
    result = query->AnalyzeStart(parent);
  }
  while (!open.empty()) {
    result = open.back().first->AnalyzeSetOperationEnd(open.back().second);
    open.pop_back();
  }
  return result;
}

int32_t TSelectSqlStatement::AnalyzeSetOperationEnd(TCustomSqlStatement* Scope) {
  TLz_SelectStmt* raw = RawSelect();
  try {
    RightStmt = NewOperand(this, raw->RightQuery, Scope);
    ReadOrderBy(this, raw, Scope, true);
    ReadCompute(this, raw, Scope);
    ReadForUpdate(this, raw, Scope);
    SetClause(&TRareClauses::ForClause, raw->ForClause());
    SetClause(&TRareClauses::FetchFirstClause, NodeCast<TLz_DummyNode>(raw->FetchFirstClause()));
    LimitClause = NodeCast<TLz_SelectLimitClause>(raw->LimitClause());
    SetClause(&TRareClauses::OptionClause, NodeCast<TLz_MssqlOptionClause>(raw->OptionClause()));
    Parsed = true;
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

[[gnu::hot]] int32_t TSelectSqlStatement::AnalyzeStart(TCustomSqlStatement* Parent) {
  TLz_SelectStmt* raw = RawSelect();
  if (raw == nullptr) return -1;
  SetOperator = raw->SetOperator;
  try {
    // A statement read again starts from an empty model.
    FromJoins.SetPending(false);
    if (TLzJoinList* joins = FromJoins.IfMade()) joins->Clear();
    GetFields()->Clear();
    GetTables()->Clear();
    if (ParenCount == 0) ParenCount = raw->OuterParenCount;
    if (InnerParenCount == 0) InnerParenCount = raw->InnerParenCount;

    SetOwnstmt(Parent);
    if (IsSetOperation(SetOperator)) [[unlikely]]
      return StartSetOperation(this, raw);
    // Most queries have none of the rarer clauses, in the raw node nor in
    // the model: their reading stays out of the common path's code.
    const bool rare = raw->RareIfMade() != nullptr || FRareParts != nullptr;
    if (rare && raw->ValueClause() != nullptr) [[unlikely]]
      return ReadValueQuery(this, raw);
    ReadWithClause(this, raw);
    if (raw->DbVendor == DbVOracle) ReadOracleHint(this, raw);
    // The grammars make an empty DISTINCT part for a query without one.
    auto* distinct = NodeCast<TLz_SelectDistinct>(raw->DistinctClause);
    Distinct = KeywordCount(distinct) > 0 ? distinct : nullptr;
    if (rare) [[unlikely]]
      ReadSelectOptions(this, raw);
    ReadFromList(this, raw);
    TopClause = nullptr;
    if (rare) [[unlikely]]
      ReadTop(this, raw);
    ReadSelectList(this, raw);
    if (rare) [[unlikely]]
      ReadInto(this, raw);
    ReadWhere(this, raw);
    if (rare) [[unlikely]]
      ReadHierarchy(this, raw);
    GroupBy = nullptr;
    if (raw->GroupByList != nullptr) [[unlikely]]
      ReadGroupBy(this, raw);
    HavingCondition = nullptr;
    if (raw->HavingCondition != nullptr) [[unlikely]]
      ReadHaving(this, raw);
    LimitClause = rare ? NodeCast<TLz_SelectLimitClause>(raw->LimitClause()) : nullptr;
    ReadOrderBy(this, raw, this, false);
    ForUpdate = nullptr;
    if (rare) [[unlikely]]
      ReadQueryTail(this, raw);
    CheckMissingSelectList(this);
    if (FRareParts) [[unlikely]]
      ClearReadTexts();
    Parsed = true;
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

// A new reading replaces what was set for these clauses; the other override
// texts stay.
[[gnu::cold]] void TSelectSqlStatement::ClearReadTexts() {
  TClauseTexts& texts = FRareParts->Texts;
  texts.ForUpdateText.clear();
  texts.FromClauseText.clear();
  texts.GroupByText.clear();
  texts.HavingText.clear();
  texts.IntoText.clear();
  texts.SelectListText.clear();
  texts.OrderByText.clear();
  texts.StartWithText.clear();
  texts.ConnectByText.clear();
  texts.TopText.clear();
  texts.LimitText.clear();
}

void TSelectSqlStatement::ResetAnalysis() {
  SetOperator = soNone;
  ParenCount = 0;
  InnerParenCount = 0;
  WithClause = nullptr;
  // A list in the arena goes when a parse clears it: the next reading
  // makes another.
  FromJoins.SetPending(false);
  if (TLzJoinList* joins = FromJoins.IfMade(); joins != nullptr && !FromJoins.Owned()) {
    FromJoins = nullptr;
  } else if (joins != nullptr) {
    joins->Clear();
  }
  BulkCollect = false;
  TCustomSqlStatement::ResetAnalysis();
}

TSourceToken* TSelectSqlStatement::FindResultColumn(WideStringView Name, bool MatchAliases) {
  if (IsSetOperation(SetOperator)) {
    // Left operands first, down the chain of set operations in a loop; then
    // the right operands from the innermost set operation out.
    std::vector<TSelectSqlStatement*> rights;
    TSelectSqlStatement* left = this;
    while (left != nullptr && IsSetOperation(left->SetOperator)) {
      rights.push_back(left->RightStmt);
      left = left->LeftStmt;
    }
    TSourceToken* found = left != nullptr ? left->FindResultColumn(Name, MatchAliases) : nullptr;
    for (auto r = rights.rbegin(); found == nullptr && r != rights.rend(); ++r) {
      if (*r != nullptr) found = (*r)->FindResultColumn(Name, MatchAliases);
    }
    return found;
  }
  TLzFieldList* fields = GetFields();
  WideString buffer;
  for (int32_t i = 0; i < fields->Count(); ++i) {
    TLzField* field = fields->GetField(i);
    if (field->Kind() == kFieldName) {
      TLz_Attr* name = field->Attr();
      TSourceToken* last = name != nullptr ? name->GetLastToken() : nullptr;
      if (last != nullptr && SameWideText(Name, last->GetTokenText())) return last;
    } else if (field->Kind() != kFieldExpression && field->Kind() != kFieldSubquery) {
      continue;
    }
    if (!MatchAliases || field->AliasClause == nullptr) continue;
    const WideStringView alias = AliasNameOf(field, buffer);
    if (!alias.empty() && SameWideText(Name, alias)) {
      if (TSourceToken* token = field->AliasClause->GetAliasToken()) return token;
    }
  }
  return nullptr;
}

}  // namespace lz
