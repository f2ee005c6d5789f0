// The SQL Server grammar (also the generic vendor's), run by
// TLzParserMssqlSql (lzparsermssqlsql.h) over the tables lalrgen makes of
// mssqltokens.y, this file and mssqlexpr.y, read in that order as one
// grammar. This file holds the statement level, the queries and the FROM
// clause; mssqlexpr.y the names, types and expressions.
//
// Every statement a rule reduces is wrapped in a _TMssqlStmt
// (mssqlelement.h); the root of a parse is the wrapper of its statement.
%name MssqlSql
%class lz::TLzParserMssqlSql
%include "parse/mssql/lzparsermssqlsql.h"
%include "parse/mssql/mssqlelement.h"
%include "parse/mssql/mssqlstmtnodes.h"
%include "parse/mssql/mssqldmlactions.h"
%include "parse/mssql/mssqlblockactions.h"
%include "parse/mssql/mssqlroutineactions.h"
%include "parse/mssql/mssqlddlactions.h"
%include "parse/mssql/mssqldeclactions.h"
%include "parse/mssql/mssqlbrokeractions.h"
%include "parse/mssql/mssqlutilactions.h"
%start stmt_root
// Join words: a join without a condition (CROSS, NATURAL, APPLY) ends
// before the next join word, so joins group to the left. Tighter than every
// level of mssqltokens.y, which no join word shares.
// PIVOT and UNPIVOT after a table source start a pivot: the rules that end
// a table source before them take the join level (%prec JOIN), which is
// tighter, so they reduce instead of reading the word as an alias.
%left PIVOT UNPIVOT
%left JOIN CROSS NATURAL INNER LEFT RIGHT FULL OUTER APPLY LOOP HASH MERGE REMOTE
// The shift/reduce conflicts that stay, each settled by the shift, which
// is the intended reading. Of this file's rules (12):
// - a name followed by "(" in FROM is a call (t(1)) before it is a name
//   with a hint list; a call whose arguments are all hint words, t(nolock),
//   is made the name with that hint list by its action (1);
// - CONTAINSTABLE, FREETEXTTABLE, OPENROWSET and OPENXML before "(" in
//   FROM, ROLLUP and CUBE before "(" in GROUP BY, and OPENDATASOURCE before
//   "(" as a WITH name are those forms, not names (7);
// - an alias followed by "(" takes a column alias list, t x (a, b) and
//   t AS x (a, b), not a hint list (2);
// - UNION after a trailing comma of a select list is a select item;
// - "(" "(" query ")" ")" in a select list is one query in two pairs of
//   parentheses.
// Of the rules of mssqlexpr.y (11), read there: the call forms of CAST,
// CONVERT (three), EXTRACT, CONTAINS and FREETEXT before their "(", COUNT(*),
// a postfix OP_TOKEN (two), and IS OF ( name. Of mssqldml.y (4), read there.
// Of the rules of mssqlblock.y and of the statements they let follow one
// another without ";" (28), read there. Of the DML statements following one
// another in a block (2), both shifts as the server reads them: MERGE right
// after a FROM list is a join hint (a MERGE statement there needs the ";"
// before it), and WITH right after BULK INSERT t FROM 'file' opens its
// options (a query with a WITH clause there needs the ";" before it).
// Of the table, index and view rules of mssqlddl.y (36), read there.
// Of mssqldecl.y (4), read there: WITH after EXEC, EXECUTE AS and REVERT.
// Of the conversation statements of mssqlbroker.y (4), read there.
// Of mssqlroutine.y (9), read there.
// Of the rules of mssqlutil.y (7), read there: WITH opening the WITH part of
// GRANT, BEGIN TRAN, RAISERROR and DROP INDEX, and "(" after RAISERROR n.
%expect 117
%expect-rr 0

%{
#include <cstdint>

#include "mssqltokencodes.h"

#include "nodes/dummynode.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/mssqlclauses.h"
#include "platform/widestr.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"

// Builders the actions share (beside those of mssqlexpractions.h): they
// link nodes and tokens and copy no text.
namespace {
using namespace lz;


// A statement node the grammar completed: wrapped, announced, and the
// running statement range moved past it.
TLz_Node* Wrap(TLzParserMssqlSql* P, TLz_Node* Statement, TSqlStatementType Type) {
  auto* wrapper = P->NewNode<_TMssqlStmt>();
  wrapper->StmtNode = Statement;
  if (P->StatementHook) P->StatementHook(wrapper, Type, P->StmtStartIndex, P->LastTokenIndex);
  P->StmtStartIndex = P->LastTokenIndex + 1;
  P->BatchStart = false;
  return wrapper;
}
// Whether the run error recovery skipped starts the statement being read:
// not a statement in a block or a branch of one begun before it.
bool StartsTheStatement(TLzParserMssqlSql* P) {
  const TSourceToken* skipped = P->FirstSkippedToken;
  if (skipped == nullptr) return true;
  const int32_t count = P->SourceTokenList->Count();
  for (int32_t i = P->StmtStartIndex; i < count; ++i) {
    const TSourceToken* t = P->SourceTokenList->GetToken(i);
    if (t == skipped) return true;
    if (t->IsSolid()) return false;
  }
  return false;
}
void SetTerminator(TLz_Node* Wrapper, TSourceToken* Semicolon) {
  if (auto* w = NodeCast<_TMssqlStmt>(Wrapper)) w->SetStmtTerminator(Semicolon);
}

TLz_Node* WithPrefix(TSourceToken* Semicolon, TSourceToken* With, TLz_List* Ctes, TLz_Node* Q) {
  TLz_SelectStmt* s = Query(Q);
  s->WithToken = With;
  s->WithList = Ctes;
  if (Semicolon != nullptr) s->Rare().WithToken2 = Semicolon;
  return s;
}
TLz_Node* Cte(P_* P, TLz_Node* Name, TSourceToken* L, TLz_List* Columns, TSourceToken* R,
              TSourceToken* As, TLz_Node* Q) {
  auto* c = P->NewNode<TLz_Common_table_expression>();
  c->Name = KindCast<TLz_Attr>(Name);
  c->LeftParen = L;
  c->ColumnList = Columns;
  c->RightParen = R;
  c->AsToken = As;
  c->Query = Query(Q);
  return c;
}
TLz_Node* OptionClause(P_* P, TSourceToken* Option, TSourceToken* L, TLz_List* Hints,
                       TSourceToken* R) {
  auto* o = P->NewNode<TLz_MssqlOptionClause>();
  o->OptionToken = Option;
  o->LeftParen = L;
  o->HintList = Hints;
  o->RightParen = R;
  return o;
}
TLz_Node* QueryHint(P_* P, TSourceToken* First, TSourceToken* Second) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(First, Second);
  return d;
}
void SetOption(TLz_SelectStmt* S, TLz_Node* Option) {
  if (Option != nullptr) S->Rare().OptionClause = Option;
}
// What follows a query term: the ORDER BY carrier (nil for none), the FOR
// clause and the OPTION clause.
TLz_Node* Trailing(TLz_Node* Term, TLz_Node* OrderBy, TLz_Node* For, TLz_Node* Option,
                   bool SetOrderBy) {
  TLz_Node* s = OrderQuery(Term, OrderBy, For, SetOrderBy);
  SetOption(Query(s), Option);
  return s;
}
TLz_Node* Nulls(P_* P, int32_t Order, TSourceToken* NullsWord, TSourceToken* Which) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Order;
  Kws(d, NullsWord, Which);
  return d;
}
// ROLLUP ( ... ), CUBE ( ... ) and GROUPING SETS ( ... ): the parenthesis
// makes its list a chain of comma expressions, which the analysis reads.
TLz_Node* Grouping(P_* P, TLzOpType Op, TSourceToken* Word, TSourceToken* Second,
                   TSourceToken* L, TLz_List* Elements, TSourceToken* R) {
  auto* e = P->NewExpression(Op, Word, Paren(P, Elements, L, R), nullptr);
  if (Second != nullptr) e->SetSecondOperatorToken(Second);
  return e;
}
TLz_Node* GroupBy(P_* P, TSourceToken* Group, TSourceToken* By, TSourceToken* All,
                  TLz_List* Items, TLz_Node* WithCubeRollup) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetList1(Items);
  Kws(d, Group, By);
  TLzVisitedAbs* with = nullptr;
  TLzVisitedAbs* word = nullptr;
  if (WithCubeRollup != nullptr) {
    auto* w = KindCast<TLz_DummyNode>(WithCubeRollup);
    with = w->Slot(1);
    word = w->Slot(2);
  }
  if (All != nullptr || with != nullptr) d->SetSlots(nullptr, nullptr, All, with, word);
  return d;
}
TLz_Node* ForUpdate(P_* P, int32_t Form, TLz_List* Columns, TLz_Node* Wait, TSourceToken* T1,
                    TSourceToken* T2, TSourceToken* T3) {
  auto* f = P->NewNode<TLz_for_update_clause>();
  f->Form = Form;
  f->OfList = Columns;
  if (Wait != nullptr) f->WaitNode = KindCast<TLz_DummyNode>(Wait);
  Kws(f, T1, T2, T3);
  return f;
}

// A name, or a call, with its alias: the carrier table_ref reads.
TLz_Node* NameRef(P_* P, TLz_Node* Relation, TLz_Node* Alias) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->Node1 = Relation;
  d->Node2 = Alias;
  return d;
}
TLz_Node* CallRef(P_* P, TLz_Node* Name, TSourceToken* L, TSourceToken* Prefix, TLz_List* Args,
                  TSourceToken* R, TLz_Node* Alias) {
  auto* c = P->NewNode<TLz_FuncCall>();
  c->SetFuncNameAttr(KindCast<TLz_Attr>(Name));
  c->LeftParen = L;
  c->Args = Args;
  c->RightParen = R;
  if (Prefix != nullptr) c->QuantifierToken = Prefix;
  return NameRef(P, c, Alias);
}
TLz_Node* HintItem(P_* P, TSourceToken* Hint, TSourceToken* Index, TSourceToken* L,
                   TLz_List* List, TSourceToken* R, TSourceToken* Equals, TSourceToken* Value) {
  auto* h = P->NewNode<_TMssqlTableHintItem>();
  h->HintToken = Hint;
  h->IndexToken = Index;
  h->LeftParenToken = L;
  h->IndexList = List;
  h->RightParenToken = R;
  h->EqualsToken = Equals;
  h->IndexValueToken = Value;
  return h;
}
// The hint item an argument of t ( ... ) stands for: a hint word, or
// INDEX ( ... ); nil for anything else.
TLz_Node* HintOfArgument(P_* P, TLz_Node* Argument) {
  auto* e = NodeCast<TLzCustomExpression>(Argument);
  if (e == nullptr) return nullptr;
  TLz_Node* made = nullptr;
  if (e->OpType == Expr_Attr) {
    auto* name = NodeCast<TLz_Attr>(e->LeftOperand);
    if (name == nullptr || name->HasParts() || name->relname == nullptr ||
        !IsMssqlTableHintName(name->relname->GetTokenText().View())) {
      return nullptr;
    }
    made = HintItem(P, name->relname, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  } else if (e->OpType == Expr_FuncCall) {
    auto* call = NodeCast<TLz_FuncCall>(e->LeftOperand);
    if (call == nullptr || call->NameAttr == nullptr || call->NameAttr->HasParts() ||
        call->NameAttr->relname == nullptr || call->Args == nullptr ||
        !SameTextInvariant(call->NameAttr->relname->GetTokenText().View(), u"INDEX")) {
      return nullptr;
    }
    made = HintItem(P, nullptr, call->NameAttr->relname, call->LeftParen, call->Args,
                    call->RightParen, nullptr, nullptr);
  } else {
    return nullptr;
  }
  made->SetSeparatorToken(Argument->SeparatorToken());
  return made;
}
// A name followed by hint words in parentheses, t (nolock), reads as a call
// by the grammar, which cannot tell the two apart before the words: such a
// call is the name with its hint list.
TLz_TableRef* HintsOfCall(P_* P, TLz_FuncCall* Call) {
  TLz_List* args = Call->Args;
  if (args == nullptr || args->Count() == 0 || Call->QuantifierToken != nullptr) return nullptr;
  TLz_List* hints = nullptr;
  for (int32_t i = 0; i < args->Count(); ++i) {
    TLz_Node* hint = HintOfArgument(P, AsNode(args->GetItem(i)));
    if (hint == nullptr) return nullptr;
    hints = i == 0 ? P->NewList(hint, true) : P->AppendToList(hints, hint, true);
  }
  if (TSourceToken* last = Call->NameAttr->GetLastToken()) last->DbObjType = dotUnknown;
  return Hinted(P, TableRef(P, Call->NameAttr, nullptr), nullptr, Call->LeftParen, hints,
                Call->RightParen);
}
TLz_TableRef* FromNameRef(P_* P, TLz_Node* Carrier) {
  auto* d = KindCast<TLz_DummyNode>(Carrier);
  if (d->Node2 == nullptr) {
    if (auto* call = NodeCast<TLz_FuncCall>(d->Node1)) [[unlikely]] {
      if (TLz_TableRef* hinted = HintsOfCall(P, call)) return hinted;
    }
  }
  return TableRef(P, d->Node1, d->Node2);
}
TLz_Node* Pivot(P_* P, TLz_Node* Ref, TSourceToken* Word, TLz_Node* Clause, TLz_Node* Alias) {
  auto* p = P->NewNode<TLz_MssqlPivotTable>();
  p->AliasClause = Alias;
  p->PivotToken = Word;
  p->PivotClause = lz_cast<TLz_MssqlPivotClause>(Clause);
  KindCast<TLz_TableRef>(Ref)->Rare().PivotTable = p;
  return Ref;
}
TLz_Node* PivotClause(P_* P, TSourceToken* L, TLz_Node* Aggregate, TLz_Node* Value,
                      TSourceToken* For, TLz_Node* Column, TSourceToken* In, TSourceToken* L2,
                      TLz_List* List, TSourceToken* R2, TSourceToken* R) {
  auto* c = P->NewNode<TLz_MssqlPivotClause>();
  c->BodyLeftParen = L;
  c->AggregateFunction = Aggregate;
  c->ValueColumn = Value;
  c->ForToken = For;
  c->PivotColumn = Column;
  c->InToken = In;
  c->ListLeftParen = L2;
  c->InList = List;
  c->ListRightParen = R2;
  c->BodyRightParen = R;
  return c;
}
TLz_Node* ContainsTable(P_* P, TSourceToken* Word, TSourceToken* L, TLz_Node* Table,
                        TSourceToken* C1, TLz_Node* Column, TSourceToken* C2, TLz_Node* Search,
                        TSourceToken* C3, TLz_Node* Language, TSourceToken* C4,
                        TSourceToken* TopN, TSourceToken* R) {
  auto* f = P->NewNode<TLz_MsSQLContainFreeTableRef>();
  f->FunctionToken = Word;
  f->LeftParen = L;
  f->TableName = KindCast<TLz_Attr>(Table);
  f->Comma1 = C1;
  f->ColumnPart = Column;
  f->Comma2 = C2;
  f->SearchCondition = Search;
  f->Comma3 = C3;
  if (Language != nullptr) f->LanguagePart = KindCast<TLz_DummyNode>(Language);
  f->Comma4 = C4;
  f->TopNToken = TopN;
  f->RightParen = R;
  return f;
}
TLz_Node* Sample(P_* P, TSourceToken* Word, TSourceToken* System, TSourceToken* L,
                 TSourceToken* Size, TSourceToken* Unit, TSourceToken* R, TLz_Node* Repeat) {
  auto* s = P->NewNode<TLz_TableSample>();
  s->SetDbVendor(DbVMssql);
  s->SampleKeyword = Word;
  s->MethodKeyword2 = System;
  s->LeftParen1 = L;
  s->SizeToken = Size;
  s->UnitToken = Unit;
  s->RightParen1 = R;
  if (Repeat != nullptr) {
    auto* r = KindCast<TLz_DummyNode>(Repeat);
    s->RepeatableKeyword = AsToken(r->Slot(1));
    s->LeftParen2 = AsToken(r->Slot(2));
    s->SeedToken = AsToken(r->Slot(3));
    s->RightParen2 = AsToken(r->Slot(4));
  }
  return s;
}
TLz_Node* Directive(P_* P, TSourceToken* Comma, TSourceToken* W1, TSourceToken* W2 = nullptr,
                    TSourceToken* W3 = nullptr, TSourceToken* W4 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSeparatorToken(Comma);
  d->SetSlots(W1, W2, W3, W4);
  return d;
}
TLz_Node* XmlMode(P_* P, TSourceToken* Mode, TSourceToken* L, TSourceToken* Name,
                  TSourceToken* R, TLz_List* Directives) {
  auto* x = P->NewNode<_TMssqlForXmlClause>();
  switch (Mode->TokenCode) {
    case mssql::TK_RAW:
      x->RawToken = Mode;
      break;
    case mssql::TK_AUTO:
      x->AutoToken = Mode;
      break;
    case mssql::TK_EXPLICIT:
      x->ExplicitToken = Mode;
      break;
    default:
      x->PathToken = Mode;
      break;
  }
  x->LeftParenToken = L;
  x->ElementNameToken = Name;
  x->RightParenToken = R;
  x->DirectiveList = Directives;
  return x;
}
TLz_List* AppendDirective(P_* P, TLz_List* List, TLz_Node* Item) {
  return List == nullptr ? P->NewList(Item, true) : P->AppendToList(List, Item, true);
}
TLz_Node* ComputeFunc(P_* P, TSourceToken* Word, TSourceToken* L, TLz_Node* Expr,
                      TSourceToken* R) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->Node1 = Expr;
  if (Word != nullptr) d->SetSlots(Word);
  Kws(d, L, R);
  return d;
}
TLz_Node* Compute(P_* P, TSourceToken* ComputeWord, TLz_List* Aggregates, TSourceToken* By,
                  TLz_List* ByList) {
  auto* c = P->NewNode<TLz_MssqlCompute>();
  c->AggregateList = Aggregates;
  c->ByList = ByList;
  Kws(c, ComputeWord, By);
  return c;
}
void SetCompute(TLz_Node* Q, TLz_Node* Compute) {
  if (Compute != nullptr) Query(Q)->Rare().ComputeClause = Compute;
}
TMssqlOpenRowSet* OpenRowSet(P_* P, TSourceToken* Word, TSourceToken* L, TSourceToken* R) {
  auto* o = P->NewNode<TMssqlOpenRowSet>();
  o->OpenRowSetToken = Word;
  o->LeftParenToken = L;
  o->RightParenToken = R;
  return o;
}
// The data source, user and password form: the first ";" between the
// parentheses ends no statement.
TLz_Node* OpenRowSetLogin(P_* P, TSourceToken* Word, TSourceToken* L, TSourceToken* Provider,
                          TSourceToken* C1, TSourceToken* Source, TSourceToken* S1,
                          TSourceToken* User, TSourceToken* S2, TSourceToken* Password,
                          TSourceToken* C2, TLz_Node* Object, TSourceToken* Query,
                          TSourceToken* R) {
  TMssqlOpenRowSet* o = OpenRowSet(P, Word, L, R);
  o->ProviderNameToken = Provider;
  o->ProviderCommaToken = C1;
  o->DataSourceToken = Source;
  o->FirstSemicolonToken = S1;
  S1->TokenType = ttInnerSemicolon;
  o->UserIdToken = User;
  o->SecondSemicolonToken = S2;
  o->PasswordToken = Password;
  o->CredentialsCommaToken = C2;
  if (Object != nullptr) o->ObjectName = KindCast<TLz_Attr>(Object);
  o->QueryToken = Query;
  return o;
}
TLz_Node* OpenRowSetProvider(P_* P, TSourceToken* Word, TSourceToken* L, TSourceToken* Provider,
                             TSourceToken* C1, TSourceToken* ProviderString, TSourceToken* C2,
                             TLz_Node* Object, TSourceToken* Query, TSourceToken* R) {
  TMssqlOpenRowSet* o = OpenRowSet(P, Word, L, R);
  o->ProviderNameToken = Provider;
  o->ProviderCommaToken = C1;
  o->ProviderStringToken = ProviderString;
  o->ProviderStringCommaToken = C2;
  if (Object != nullptr) o->ObjectName = KindCast<TLz_Attr>(Object);
  o->QueryToken = Query;
  return o;
}
TLz_Node* OpenRowSetBulk(P_* P, TSourceToken* Word, TSourceToken* L, TSourceToken* Bulk,
                         TSourceToken* File, TSourceToken* Comma, TSourceToken* FormatFile,
                         TSourceToken* Equals, TSourceToken* FormatName, TLz_List* Options,
                         TSourceToken* Lob, TSourceToken* R) {
  TMssqlOpenRowSet* o = OpenRowSet(P, Word, L, R);
  o->BulkToken = Bulk;
  o->DataFileToken = File;
  o->DataFileCommaToken = Comma;
  o->FormatFileToken = FormatFile;
  o->FormatFileEqualsToken = Equals;
  o->FormatFileNameToken = FormatName;
  o->BulkOptionList = Options;
  o->SingleLobToken = Lob;
  return o;
}
TLz_Node* OpenXml(P_* P, TSourceToken* Word, TSourceToken* L, TSourceToken* Doc,
                  TSourceToken* C1, TSourceToken* Pattern, TSourceToken* C2,
                  TSourceToken* Flags, TSourceToken* R, TSourceToken* With, TSourceToken* WL,
                  TLz_List* Schema, TLz_Node* Table, TSourceToken* WR) {
  auto* x = P->NewNode<TMssqlOpenXml>();
  x->OpenXmlToken = Word;
  x->LeftParenToken = L;
  x->DocHandleToken = Doc;
  x->FirstCommaToken = C1;
  x->RowPatternToken = Pattern;
  x->SecondCommaToken = C2;
  x->FlagsToken = Flags;
  x->RightParenToken = R;
  x->WithToken = With;
  x->WithLeftParenToken = WL;
  x->SchemaDeclarationList = Schema;
  if (Table != nullptr) x->TableName = KindCast<TLz_Attr>(Table);
  x->WithRightParenToken = WR;
  return x;
}
TLz_Node* SchemaItem(P_* P, TSourceToken* Column, TLz_Node* Type, TSourceToken* Pattern) {
  auto* i = P->NewNode<_TMssqlSchemaDeclarationItem>();
  i->ColumnNameToken = Column;
  i->DataType = lz_cast<TLz_TypeName>(Type);
  i->ColumnPatternToken = Pattern;
  return i;
}
TLz_Node* BulkOption(P_* P, TSourceToken* Comma, TSourceToken* Name, TSourceToken* Equals,
                     TSourceToken* Value) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSeparatorToken(Comma);
  d->SetSlots(Name, Equals, Value);
  return d;
}
}  // namespace
%}
%%
/* statement level */
stmt_root : stmt_any                         { RootNode = $1.node; }
          | stmt_any ';'                     { SetTerminator($1.node, $2.token); RootNode = $1.node; }
          ;
stmt_any : stmt
         | stmt_batch_level
         ;
// Statements that stand only at the top of a parse, never in a block.
stmt_batch_level : create_procedure_stmt     { $$.node = Wrap(this, $1.node, sstMssqlCreateProcedure); }
                 | create_function_stmt      { $$.node = Wrap(this, $1.node, sstMssqlCreateFunction); }
                 | create_trigger_stmt       { $$.node = Wrap(this, $1.node, sstMssqlCreateTrigger); }
                 | go_stmt
                     {
                       $$.node = Wrap(this, $1.node, sstMssqlGo);
                       // A name alone after GO calls a procedure again.
                       BatchStart = true;
                     }
                 ;
stmt : query_expr                            { $$.node = Wrap(this, $1.node, sstSelect); }
     | cte_select_stmt                       { $$.node = Wrap(this, $1.node, sstSelect); }
     | insert_stmt                           { $$.node = Wrap(this, $1.node, sstInsert); }
     | update_stmt                           { $$.node = Wrap(this, $1.node, sstUpdate); }
     | delete_stmt                           { $$.node = Wrap(this, $1.node, sstDelete); }
     | merge_stmt                            { $$.node = Wrap(this, $1.node, sstMerge); }
     | bulk_insert_stmt                      { $$.node = Wrap(this, $1.node, sstMssqlBulkInsert); }
     | updatetext_stmt                       { $$.node = Wrap(this, $1.node, sstMssqlUpdatetext); }
     | create_table_stmt                     { $$.node = Wrap(this, $1.node, sstCreateTable); }
     | create_index_stmt                     { $$.node = Wrap(this, $1.node, sstCreateIndex); }
     | create_view_stmt                      { $$.node = Wrap(this, $1.node, sstCreateView); }
     | create_table_of_stmt                  { $$.node = Wrap(this, $1.node, sstCreateTable); }
     | alter_table_stmt                      { $$.node = Wrap(this, $1.node, sstAlterTable); }
     | commit_stmt                           { $$.node = Wrap(this, $1.node, sstCommit); }
     | rollback_stmt                         { $$.node = Wrap(this, $1.node, sstRollback); }
     | save_tran_stmt                        { $$.node = Wrap(this, $1.node, sstMssqlSaveTran); }
     | block_stmt                            { $$.node = Wrap(this, $1.node, sstMssqlBlock); }
     | if_stmt                               { $$.node = Wrap(this, $1.node, sstMssqlIf); }
     | return_stmt                           { $$.node = Wrap(this, $1.node, sstMssqlReturn); }
     | print_stmt                            { $$.node = Wrap(this, $1.node, sstMssqlPrint); }
     | use_stmt                              { $$.node = Wrap(this, $1.node, sstMssqlUse); }
     | declare_stmt                          { $$.node = Wrap(this, $1.node, sstMssqlDeclare); }
     | break_stmt                            { $$.node = Wrap(this, $1.node, sstMssqlBreak); }
     | continue_stmt                         { $$.node = Wrap(this, $1.node, sstMssqlContinue); }
     | while_stmt                            { $$.node = Wrap(this, $1.node, sstMssqlIf); }
     | open_stmt                             { $$.node = Wrap(this, $1.node, sstMssqlOpen); }
     | close_stmt                            { $$.node = Wrap(this, $1.node, sstMssqlClose); }
     | deallocate_stmt                       { $$.node = Wrap(this, $1.node, sstMssqlDeallocate); }
     | execute_stmt                          { $$.node = Wrap(this, $1.node, sstMssqlExec); }
     | execute_as_stmt                       { $$.node = Wrap(this, $1.node, sstMssqlExecuteAs); }
     | set_stmt                              { $$.node = Wrap(this, $1.node, sstMssqlSet); }
     | label_stmt                            { $$.node = Wrap(this, $1.node, sstMssqlLabel); }
     | goto_stmt                             { $$.node = Wrap(this, $1.node, sstMssqlGoto); }
     | fetch_stmt                            { $$.node = Wrap(this, $1.node, sstMssqlFetch); }
     | revert_stmt                           { $$.node = Wrap(this, $1.node, sstMssqlRevert); }
     | end_conversation_stmt                 { $$.node = Wrap(this, $1.node, sstMssqlEndConversation); }
     | begin_dialog_stmt                     { $$.node = Wrap(this, $1.node, sstMssqlBeginDialog); }
     | send_stmt                             { $$.node = Wrap(this, $1.node, sstMssqlSendOnConversation); }
     | drop_view_stmt                        { $$.node = Wrap(this, $1.node, sstMssqlDropView); }
     | drop_table_stmt                       { $$.node = Wrap(this, $1.node, sstMssqlDropTable); }
     | drop_procedure_stmt                   { $$.node = Wrap(this, $1.node, sstMssqlDropProcedure); }
     | drop_index_stmt                       { $$.node = Wrap(this, $1.node, sstMssqlDropindex); }
     | drop_object_stmt                      { $$.node = Wrap(this, $1.node, sstMssqlDropDbObject); }
     | drop_error_stmt                       { $$.node = Wrap(this, $1.node, sstMssqlDrop); }
     | truncate_table_stmt                   { $$.node = Wrap(this, $1.node, sstMssqlTruncateTable); }
     | begin_tran_stmt                       { $$.node = Wrap(this, $1.node, sstMssqlBeginTran); }
     | raiserror_stmt                        { $$.node = Wrap(this, $1.node, sstUnknown); }
     | update_statistics_stmt                { $$.node = Wrap(this, $1.node, sstMssqlUpdateStatistics); }
     | stub_stmt                             { $$.node = Wrap(this, $1.node, sstMssqlStmtStub); }
     | raw_token_stmt                        { $$.node = Wrap(this, $1.node, sstUnknown); }
     | grant_stmt                            { $$.node = Wrap(this, $1.node, sstMssqlGrant); }
     | error
         {
           // At a batch's start a name alone calls the procedure of that
           // name; elsewhere, also inside a block or IF that opens the
           // batch, the tokens make an error statement, reported.
           TLz_Node* made = nullptr;
           if (BatchStart && StartsTheStatement(this)) {
             auto* call = NewNode<_TMssqlExecute>();
             call->ExecKind = kExecBareCall;
             made = call;
           } else {
             auto* error = NewNode<_TMssqlErrorStmt>();
             error->ErrorToken = FirstSkippedToken;
             made = error;
             if (OnError && CurrentToken != nullptr) {
               OnError(kSyntaxErrorFirstOnly, u" ", CurrentToken->GetTokenText().View(),
                       CurrentToken->LineNo, CurrentToken->ColumnNo);
             }
           }
           auto* wrapper = NewNode<_TMssqlStmt>();
           wrapper->StmtNode = made;
           BatchStart = false;
           $$.node = wrapper;
         }
     ;
stmt_in_block : stmt
              | stmt ';'                     { SetTerminator($1.node, $2.token); $$.node = $1.node; }
              ;

/* queries */
query_expr : select_stmt
           | paren_query
           ;
cte_select_stmt : WITH cte_list query_expr   { $$.node = WithPrefix(nullptr, $1.token, $2.list, $3.node); }
                | ';' WITH cte_list query_expr
                                             { $$.node = WithPrefix($1.token, $2.token, $3.list, $4.node); }
                ;
cte_list : cte_def                           { $$.list = NewList($1.node, true); }
         | cte_list ',' cte_def              { $$.list = Append(this, $1.list, $2.token, $3.node); }
         ;
cte_def : qualified_name AS paren_query
            { $$.node = Cte(this, $1.name, nullptr, nullptr, nullptr, $2.token, $3.node); }
        | qualified_name '(' column_or_var_list ')' AS paren_query
            { $$.node = Cte(this, $1.name, $2.token, $3.list, $4.token, $5.token, $6.node); }
        ;
paren_query : '(' select_stmt ')'            { $$.node = Enclose($2.node, $1.token, $3.token); }
            | '(' paren_query ')'            { $$.node = Enclose($2.node, $1.token, $3.token); }
            ;
select_stmt : select_core opt_option_clause  { SetOption(Query($1.node), $2.node); $$.node = $1.node; }
            | query_term order_by_clause opt_for_clause opt_option_clause
                { $$.node = Trailing($1.node, $2.node, $3.node, $4.node, true); }
            | query_term order_by_clause compute_clause opt_for_clause opt_option_clause
                { SetCompute($1.node, $3.node); $$.node = Trailing($1.node, $2.node, $4.node, $5.node, true); }
            | query_term compute_clause opt_for_clause opt_option_clause
                { SetCompute($1.node, $2.node); $$.node = Trailing($1.node, nullptr, $3.node, $4.node, true); }
            | query_term for_clause opt_option_clause
                { $$.node = Trailing($1.node, nullptr, $2.node, $3.node, false); }
            | paren_query OPTION '(' query_hint_list ')'
                { SetOption(Query($1.node), OptionClause(this, $2.token, $3.token, $4.list, $5.token));
                  $$.node = $1.node; }
            ;
opt_option_clause : OPTION '(' query_hint_list ')'
                      { $$.node = OptionClause(this, $1.token, $2.token, $3.list, $4.token); }
                  | %empty                   { $$.node = nullptr; }
                  ;
query_hint_list : query_hint                 { $$.list = NewList($1.node, true); }
                | query_hint_list ',' query_hint
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                ;
query_hint : HASH GROUP                      { $$.node = QueryHint(this, $1.token, $2.token); }
           | ORDER GROUP                     { $$.node = QueryHint(this, $1.token, $2.token); }
           | CONCAT UNION                    { $$.node = QueryHint(this, $1.token, $2.token); }
           | HASH UNION                      { $$.node = QueryHint(this, $1.token, $2.token); }
           | MERGE UNION                     { $$.node = QueryHint(this, $1.token, $2.token); }
           | LOOP JOIN                       { $$.node = QueryHint(this, $1.token, $2.token); }
           | HASH JOIN                       { $$.node = QueryHint(this, $1.token, $2.token); }
           | MERGE JOIN                      { $$.node = QueryHint(this, $1.token, $2.token); }
           | FAST int_const                  { $$.node = QueryHint(this, $1.token, $2.token); }
           | FORCE ORDER                     { $$.node = QueryHint(this, $1.token, $2.token); }
           | MAXDOP int_const                { $$.node = QueryHint(this, $1.token, $2.token); }
           | MAXRECURSION int_const          { $$.node = QueryHint(this, $1.token, $2.token); }
           | ROBUST PLAN                     { $$.node = QueryHint(this, $1.token, $2.token); }
           | KEEP PLAN                       { $$.node = QueryHint(this, $1.token, $2.token); }
           | KEEPFIXED PLAN                  { $$.node = QueryHint(this, $1.token, $2.token); }
           | EXPAND VIEWS                    { $$.node = QueryHint(this, $1.token, $2.token); }
           | RECOMPILE                       { $$.node = QueryHint(this, $1.token, nullptr); }
           ;
query_term : select_core
           | paren_query
           ;
select_core : SELECT opt_distinct opt_top_clause select_list opt_into_clause opt_from_clause opt_where_clause opt_group_having
                { $$.node = QueryBlock(this, $1.token, $2.node, $3.node, $4.list, $5.node, $6.node, $7.node, $8.node); }
            | query_term UNION opt_all query_term
                { $$.node = SetOp(this, $3.token != nullptr ? soUnionAll : soUnion, $2.token, $3.token, $1.node, $4.node); }
            | query_term INTERSECT opt_all query_term
                { $$.node = SetOp(this, soIntersect, $2.token, $3.token, $1.node, $4.node); }
            | query_term EXCEPT opt_all query_term
                { $$.node = SetOp(this, soExcept, $2.token, $3.token, $1.node, $4.node); }
            | query_term MINUS opt_all query_term
                { $$.node = SetOp(this, soMinus, $2.token, $3.token, $1.node, $4.node); }
            ;
opt_into_clause : INTO expr_list             { $$.node = Carrier(this, nullptr, $2.list, $1.token); }
                | %empty                     { $$.node = nullptr; }
                ;
opt_all : ALL
        | %empty                             { $$.token = nullptr; }
        ;
opt_distinct : DISTINCT                      { $$.node = Distinct(this, dfDistinct, $1.token); }
             | DISTINCT ON '(' expr_list ')'
                 {
                   auto* d = static_cast<TLz_SelectDistinct*>(Distinct(this, dfDistinctOn, $1.token));
                   Kws(d, $2.token, $3.token, $5.token);
                   d->OnList = $4.list;
                   $$.node = d;
                 }
             | ALL                           { $$.node = Distinct(this, dfAll, $1.token); }
             | %empty                        { $$.node = Distinct(this, dfNone, nullptr); }
             ;
opt_top_clause : TOP top_count               { $$.node = Top(this, $1.token, $2.node, nullptr, nullptr, nullptr); }
               | TOP top_count PERCENT       { $$.node = Top(this, $1.token, $2.node, $3.token, nullptr, nullptr); }
               | TOP top_count WITH TIES     { $$.node = Top(this, $1.token, $2.node, nullptr, $3.token, $4.token); }
               | TOP top_count PERCENT WITH TIES
                                             { $$.node = Top(this, $1.token, $2.node, $3.token, $4.token, $5.token); }
               | %empty                      { $$.node = nullptr; }
               ;
top_count : int_const                        { $$.node = TopCount(this, 1, NewConstExpr($1.token, kConstInteger), nullptr, nullptr); }
          | '(' expr ')'                     { $$.node = TopCount(this, 2, $2.node, $1.token, $3.token); }
          | '(' select_stmt ')'              { $$.node = TopCount(this, 3, $2.node, $1.token, $3.token); }
          ;
order_by_clause : ORDER BY sort_list         { $$.node = Carrier(this, nullptr, $3.list, $1.token, $2.token); }
                ;
compute_clause : compute_list
                   { auto* c = NewNode<TLz_MssqlComputeClause>(); c->ComputeList = $1.list; $$.node = c; }
               ;
compute_list : compute_item                  { $$.list = NewList($1.node, true); }
             | compute_list compute_item     { $$.list = AppendToList($1.list, $2.node, true); }
             ;
compute_item : COMPUTE compute_func_list     { $$.node = Compute(this, $1.token, $2.list, nullptr, nullptr); }
             | COMPUTE BY expr_list          { $$.node = Compute(this, $1.token, nullptr, $2.token, $3.list); }
             | COMPUTE compute_func_list BY expr_list
                                             { $$.node = Compute(this, $1.token, $2.list, $3.token, $4.list); }
             ;
compute_func_list : compute_func             { $$.list = NewList($1.node, true); }
                  | compute_func_list ',' compute_func
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                  ;
compute_func : '(' expr ')'                  { $$.node = ComputeFunc(this, nullptr, $1.token, $2.node, $3.token); }
             | COUNT '(' expr ')'            { $$.node = ComputeFunc(this, $1.token, $2.token, $3.node, $4.token); }
             | MAX '(' expr ')'              { $$.node = ComputeFunc(this, $1.token, $2.token, $3.node, $4.token); }
             | MIN '(' expr ')'              { $$.node = ComputeFunc(this, $1.token, $2.token, $3.node, $4.token); }
             | SUM '(' expr ')'              { $$.node = ComputeFunc(this, $1.token, $2.token, $3.node, $4.token); }
             | AVG '(' expr ')'              { $$.node = ComputeFunc(this, $1.token, $2.token, $3.node, $4.token); }
             | STDEV '(' expr ')'            { $$.node = ComputeFunc(this, $1.token, $2.token, $3.node, $4.token); }
             | STDEVP '(' expr ')'           { $$.node = ComputeFunc(this, $1.token, $2.token, $3.node, $4.token); }
             | VAR '(' expr ')'              { $$.node = ComputeFunc(this, $1.token, $2.token, $3.node, $4.token); }
             | VARP '(' expr ')'             { $$.node = ComputeFunc(this, $1.token, $2.token, $3.node, $4.token); }
             ;
sort_list : sort_item                        { $$.list = NewList($1.node, true); }
          | sort_list ',' sort_item          { $$.list = Append(this, $1.list, $2.token, $3.node); }
          ;
sort_item : expr opt_sort_order opt_nulls_order
                                             { $$.node = SortItem(this, $1.node, $2.token, $3.node); }
          ;
opt_sort_order : USING comparison_op         { $$.token = $1.token; }
               | ASC
               | DESC
               | %empty                      { $$.token = nullptr; }
               ;
opt_nulls_order : NULLS FIRST                { $$.node = Nulls(this, 1, $1.token, $2.token); }
                | NULLS LAST                 { $$.node = Nulls(this, 2, $1.token, $2.token); }
                | %empty                     { $$.node = nullptr; }
                ;
group_item : expr                            { $$.node = GroupItem(this, $1.node); }
           | rollup_cube                     { $$.node = GroupItem(this, $1.node); }
           | grouping_sets                   { $$.node = GroupItem(this, $1.node); }
           ;
rollup_cube : ROLLUP '(' grouping_element_list ')'
                { $$.node = Grouping(this, Expr_Rollup, $1.token, nullptr, $2.token, $3.list, $4.token); }
            | CUBE '(' grouping_element_list ')'
                { $$.node = Grouping(this, Expr_Cube, $1.token, nullptr, $2.token, $3.list, $4.token); }
            ;
grouping_sets : GROUPING SETS '(' grouping_element_list ')'
                  { $$.node = Grouping(this, Expr_GroupingSets, $1.token, $2.token, $3.token, $4.list, $5.token); }
              ;
grouping_element_list : grouping_element     { $$.list = NewList($1.node, true); }
                      | grouping_element_list ',' grouping_element
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                      ;
grouping_element : simple_expr
                 | rollup_cube
                 | '(' multi_value_list ')'  { $$.node = Paren(this, $2.list, $1.token, $3.token); }
                 | '(' ')'                   { $$.node = Paren(this, nullptr, $1.token, $2.token); }
                 ;
group_item_list : group_item                 { $$.list = NewList($1.node, true); }
                | group_item_list ',' group_item
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                ;
opt_group_having : group_by_clause           { $$.node = GroupHaving(this, $1.node, nullptr); }
                 | group_by_clause HAVING expr
                     { $$.node = GroupHaving(this, $1.node, Carrier(this, $3.node, nullptr, $2.token)); }
                 | HAVING expr group_by_clause
                     { $$.node = GroupHaving(this, $3.node, Carrier(this, $2.node, nullptr, $1.token)); }
                 | HAVING expr               { $$.node = GroupHaving(this, nullptr, Carrier(this, $2.node, nullptr, $1.token)); }
                 | %empty                    { $$.node = nullptr; }
                 ;
group_by_clause : GROUP BY group_item_list   { $$.node = GroupBy(this, $1.token, $2.token, nullptr, $3.list, nullptr); }
                | GROUP BY ALL group_item_list
                                             { $$.node = GroupBy(this, $1.token, $2.token, $3.token, $4.list, nullptr); }
                | GROUP BY group_item_list with_cube_rollup
                                             { $$.node = GroupBy(this, $1.token, $2.token, nullptr, $3.list, $4.node); }
                | GROUP BY ALL group_item_list with_cube_rollup
                                             { $$.node = GroupBy(this, $1.token, $2.token, $3.token, $4.list, $5.node); }
                ;
with_cube_rollup : WITH CUBE                 { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, $2.token); $$.node = d; }
                 | WITH ROLLUP               { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, $2.token); $$.node = d; }
                 ;
opt_for_clause : for_clause
               | %empty                      { $$.node = nullptr; }
               ;
for_clause : FOR UPDATE OF for_update_column_list opt_wait_option
               { $$.node = ForUpdate(this, 1, $4.list, $5.node, $1.token, $2.token, $3.token); }
           | FOR READ ONLY                   { $$.node = ForUpdate(this, 2, nullptr, nullptr, $1.token, $2.token, $3.token); }
           | FOR UPDATE opt_wait_option      { $$.node = ForUpdate(this, 3, nullptr, $3.node, $1.token, $2.token, nullptr); }
           | FOR BROWSE
               { auto* f = NewNode<_TMssqlForClause>(); f->ForToken = $1.token; f->BrowseToken = $2.token; $$.node = f; }
           | FOR XML for_xml_mode
               {
                 auto* f = NewNode<_TMssqlForClause>();
                 f->ForToken = $1.token;
                 f->XmlToken = $2.token;
                 f->XmlClause = static_cast<_TMssqlForXmlClause*>($3.node);
                 $$.node = f;
               }
           ;
for_xml_mode : RAW                           { $$.node = XmlMode(this, $1.token, nullptr, nullptr, nullptr, nullptr); }
             | RAW xml_raw_auto_directives   { $$.node = XmlMode(this, $1.token, nullptr, nullptr, nullptr, $2.list); }
             | RAW '(' string_const ')'      { $$.node = XmlMode(this, $1.token, $2.token, $3.token, $4.token, nullptr); }
             | RAW '(' string_const ')' xml_raw_auto_directives
                                             { $$.node = XmlMode(this, $1.token, $2.token, $3.token, $4.token, $5.list); }
             | AUTO                          { $$.node = XmlMode(this, $1.token, nullptr, nullptr, nullptr, nullptr); }
             | AUTO xml_raw_auto_directives  { $$.node = XmlMode(this, $1.token, nullptr, nullptr, nullptr, $2.list); }
             | EXPLICIT                      { $$.node = XmlMode(this, $1.token, nullptr, nullptr, nullptr, nullptr); }
             | EXPLICIT xml_explicit_directives
                                             { $$.node = XmlMode(this, $1.token, nullptr, nullptr, nullptr, $2.list); }
             | PATH                          { $$.node = XmlMode(this, $1.token, nullptr, nullptr, nullptr, nullptr); }
             | PATH '(' string_const ')'     { $$.node = XmlMode(this, $1.token, $2.token, $3.token, $4.token, nullptr); }
             | PATH xml_path_directives      { $$.node = XmlMode(this, $1.token, nullptr, nullptr, nullptr, $2.list); }
             | PATH '(' string_const ')' xml_path_directives
                                             { $$.node = XmlMode(this, $1.token, $2.token, $3.token, $4.token, $5.list); }
             ;
xml_raw_auto_directives : xml_raw_auto_directive
                            { $$.list = AppendDirective(this, nullptr, $1.node); }
                        | xml_raw_auto_directives xml_raw_auto_directive
                            { $$.list = AppendDirective(this, $1.list, $2.node); }
                        ;
xml_raw_auto_directive : xml_common_directive
                       | xml_schema_directive
                       | xml_elements_directive
                       ;
xml_explicit_directives : xml_explicit_directive
                            { $$.list = AppendDirective(this, nullptr, $1.node); }
                        | xml_explicit_directives xml_explicit_directive
                            { $$.list = AppendDirective(this, $1.list, $2.node); }
                        ;
xml_explicit_directive : xml_common_directive
                       | xml_data_directive
                       ;
xml_path_directives : xml_path_directive     { $$.list = AppendDirective(this, nullptr, $1.node); }
                    | xml_path_directives xml_path_directive
                                             { $$.list = AppendDirective(this, $1.list, $2.node); }
                    ;
xml_path_directive : xml_common_directive
                   | xml_elements_directive
                   ;
xml_common_directive : ',' BINARY BASE64     { $$.node = Directive(this, $1.token, $2.token, $3.token); }
                     | ',' TYPE              { $$.node = Directive(this, $1.token, $2.token); }
                     | ',' ROOT              { $$.node = Directive(this, $1.token, $2.token); }
                     | ',' ROOT '(' string_const ')'
                                             { $$.node = Directive(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                     ;
xml_data_directive : ',' XMLDATA             { $$.node = Directive(this, $1.token, $2.token); }
                   ;
xml_schema_directive : xml_data_directive
                     | ',' XMLSCHEMA         { $$.node = Directive(this, $1.token, $2.token); }
                     | ',' XMLSCHEMA '(' string_const ')'
                                             { $$.node = Directive(this, $1.token, $2.token, $3.token, $4.token, $5.token); }
                     ;
xml_elements_directive : ',' ELEMENTS        { $$.node = Directive(this, $1.token, $2.token); }
                       | ',' ELEMENTS XSINIL { $$.node = Directive(this, $1.token, $2.token, $3.token); }
                       | ',' ELEMENTS ABSENT { $$.node = Directive(this, $1.token, $2.token, $3.token); }
                       ;
opt_wait_option : NOWAIT
                    {
                      auto* d = NewNode<TLz_DummyNode>();
                      d->SetText1($1.token->GetTokenText().View());
                      Kw(d, $1.token);
                      $$.node = d;
                    }
                | WAIT int_const
                    {
                      auto* d = NewNode<TLz_DummyNode>();
                      d->SetText1($1.token->GetTokenText().View());
                      d->IntValue1 = TokenInt($2.token);
                      Kws(d, $1.token, $2.token);
                      $$.node = d;
                    }
                | %empty                     { $$.node = nullptr; }
                ;
opt_where_clause : WHERE expr                { $$.node = Carrier(this, $2.node, nullptr, $1.token); }
                 | WHERE CURRENT OF expr     { $$.node = Carrier(this, $4.node, nullptr, $1.token, $2.token, $3.token); }
                 | %empty                    { $$.node = nullptr; }
                 ;
select_list : select_list ',' select_item    { $$.list = Append(this, $1.list, $2.token, $3.node); }
            | select_item                    { $$.list = NewList($1.node, true); }
            | select_list ','                { $1.list->AddKeywordToken($2.token); $$.list = $1.list; }
            ;
select_item : target_expr column_alias       { $$.node = ResTarget(this, $1.node, $2.node); }
            | target_expr                    { $$.node = ResTarget(this, $1.node, nullptr); }
            ;
column_alias : AS string_const               { $$.node = Alias(this, $2.token, $1.token, nullptr); }
             | string_const                  { $$.node = Alias(this, $1.token, nullptr, nullptr); }
             | AS int_const                  { $$.node = Alias(this, $2.token, $1.token, nullptr); }
             | int_const                     { $$.node = Alias(this, $1.token, nullptr, nullptr); }
             | AS dotted_alias_name          { $$.node = Alias(this, nullptr, $1.token, $2.list); }
             | dotted_alias_name             { $$.node = Alias(this, nullptr, nullptr, $1.list); }
             ;

/* FROM */
opt_from_clause : FROM from_list             { $$.node = Carrier(this, nullptr, $2.list, $1.token); }
                | %empty                     { $$.node = nullptr; }
                ;
from_list : from_list ',' table_source       { $$.list = Append(this, $1.list, $2.token, $3.node); }
          | table_source                     { $$.list = NewList($1.node, true); }
          ;
table_source : table_ref
             | '(' table_ref ')'
                 {
                   auto* t = KindCast<TLz_TableRef>($2.node);
                   t->LeftParen = $1.token;
                   t->RightParen = $3.token;
                   $$.node = t;
                 }
             | paren_query                   { $$.node = TableRef(this, $1.node, nullptr); }
             | paren_query alias_clause      { $$.node = TableRef(this, $1.node, $2.node); }
             | joined_table
             | '(' joined_table ')' alias_clause
                 {
                   auto* j = static_cast<TLz_JoinExpr*>(Join(this, jcParenthesized, $2.node, nullptr, nullptr));
                   j->DialectPart1 = $4.node;
                   Kws(j, $1.token, $3.token);
                   $$.node = j;
                 }
             | paren_query alias_clause PIVOT pivot_clause alias_clause
                 { $$.node = Pivot(this, TableRef(this, $1.node, $2.node), $3.token, $4.node, $5.node); }
             | paren_query alias_clause UNPIVOT unpivot_clause alias_clause
                 { $$.node = Pivot(this, TableRef(this, $1.node, $2.node), $3.token, $4.node, $5.node); }
             | table_ref PIVOT pivot_clause alias_clause
                 { $$.node = Pivot(this, $1.node, $2.token, $3.node, $4.node); }
             | table_ref UNPIVOT unpivot_clause alias_clause
                 { $$.node = Pivot(this, $1.node, $2.token, $3.node, $4.node); }
             ;
table_name_ref : object_or_var_name %prec JOIN { $$.node = NameRef(this, $1.name, nullptr); }
               | object_or_var_name alias_clause
                                             { $$.node = NameRef(this, $1.name, $2.node); }
               | object_or_var_name '(' ')' %prec JOIN { $$.node = CallRef(this, $1.name, $2.token, nullptr, nullptr, $3.token, nullptr); }
               | object_or_var_name '(' ')' alias_clause
                                             { $$.node = CallRef(this, $1.name, $2.token, nullptr, nullptr, $3.token, $4.node); }
               | object_or_var_name '(' expr_list ')' %prec JOIN
                                             { $$.node = CallRef(this, $1.name, $2.token, nullptr, $3.list, $4.token, nullptr); }
               | object_or_var_name '(' expr_list ')' alias_clause
                                             { $$.node = CallRef(this, $1.name, $2.token, nullptr, $3.list, $4.token, $5.node); }
               | object_or_var_name '(' INDEX expr_list ')'
                                             { $$.node = CallRef(this, $1.name, $2.token, $3.token, $4.list, $5.token, nullptr); }
               ;
table_ref : table_name_ref                   { $$.node = FromNameRef(this, $1.node); }
          | table_name_ref tablesample_clause
              {
                auto* t = FromNameRef(this, $1.node);
                t->Rare().SampleClause = lz_cast<TLz_TableSample>($2.node);
                $$.node = t;
              }
          | table_name_ref tablesample_clause WITH '(' table_hint_list ')'
              {
                auto* t = FromNameRef(this, $1.node);
                t->Rare().SampleClause = lz_cast<TLz_TableSample>($2.node);
                $$.node = Hinted(this, t, $3.token, $4.token, $5.list, $6.token);
              }
          | table_name_ref WITH '(' table_hint_list ')'
              { $$.node = Hinted(this, FromNameRef(this, $1.node), $2.token, $3.token, $4.list, $5.token); }
          | table_name_ref '(' table_hint_list ')'
              { $$.node = Hinted(this, FromNameRef(this, $1.node), nullptr, $2.token, $3.list, $4.token); }
          | fulltext_table %prec JOIN        { $$.node = TableRef(this, $1.node, nullptr); }
          | fulltext_table alias_clause      { $$.node = TableRef(this, $1.node, $2.node); }
          | openrowset_call %prec JOIN       { $$.node = TableRef(this, $1.node, nullptr); }
          | openrowset_call alias_clause     { $$.node = TableRef(this, $1.node, $2.node); }
          | openxml_call %prec JOIN          { $$.node = TableRef(this, $1.node, nullptr); }
          | openxml_call alias_clause        { $$.node = TableRef(this, $1.node, $2.node); }
          ;
joined_table : '(' joined_table ')'
                 {
                   auto* j = static_cast<TLz_JoinExpr*>(Join(this, jcParenthesized, $2.node, nullptr, nullptr));
                   Kws(j, $1.token, $3.token);
                   $$.node = j;
                 }
             | table_source CROSS JOIN table_source
                 { auto* j = Join(this, jcCross, $1.node, $4.node, nullptr); Kws(j, $2.token, $3.token); $$.node = j; }
             | table_source NATURAL JOIN table_source
                 { auto* j = Join(this, jcNatural, $1.node, $4.node, nullptr); Kws(j, $2.token, $3.token); $$.node = j; }
             | table_source JOIN table_source join_qualifier
                 { $$.node = TypedJoin(this, $1.node, nullptr, nullptr, $2.token, $3.node, $4.node); }
             | table_source join_type JOIN table_source join_qualifier
                 { $$.node = TypedJoin(this, $1.node, $2.node, nullptr, $3.token, $4.node, $5.node); }
             | table_source join_hint JOIN table_source join_qualifier
                 { $$.node = TypedJoin(this, $1.node, nullptr, $2.token, $3.token, $4.node, $5.node); }
             | table_source join_type join_hint JOIN table_source join_qualifier
                 { $$.node = TypedJoin(this, $1.node, $2.node, $3.token, $4.token, $5.node, $6.node); }
             | table_source CROSS APPLY table_source
                 { auto* j = Join(this, jcCrossApply, $1.node, $4.node, nullptr); Kws(j, $2.token, $3.token); $$.node = j; }
             | table_source OUTER APPLY table_source
                 { auto* j = Join(this, jcOuterApply, $1.node, $4.node, nullptr); Kws(j, $2.token, $3.token); $$.node = j; }
             ;
join_type : FULL opt_outer                   { $$.node = JoinType(this, jcFull, $1.token, $2.node); }
          | LEFT opt_outer                   { $$.node = JoinType(this, jcLeft, $1.token, $2.node); }
          | RIGHT opt_outer                  { $$.node = JoinType(this, jcRight, $1.token, $2.node); }
          | INNER                            { $$.node = JoinType(this, jcInner, $1.token, nullptr); }
          ;
opt_outer : OUTER                            { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = 1; d->SetSlots($1.token); $$.node = d; }
          | %empty                           { auto* d = NewNode<TLz_DummyNode>(); d->IntValue1 = 0; $$.node = d; }
          ;
join_hint : LOOP | HASH | MERGE | REMOTE ;
join_qualifier : USING '(' column_or_var_list ')'
                   {
                     auto* q = NewNode<TLz_JoinQual>();
                     q->QualKind = 1;
                     q->UsingList = $3.list;
                     Kws(q, $1.token, $2.token, $4.token);
                     $$.node = q;
                   }
               | ON expr
                   {
                     auto* q = NewNode<TLz_JoinQual>();
                     q->QualKind = 2;
                     q->OnCondition = $2.node;
                     Kw(q, $1.token);
                     $$.node = q;
                   }
               ;
alias_clause : table_alias
             | AS dotted_alias_name '(' column_or_var_list ')'
                 {
                   auto* a = Alias(this, nullptr, $1.token, $2.list);
                   a->SetLeftParen($3.token);
                   a->SetColumnAliasList($4.list);
                   a->SetRightParen($5.token);
                   $$.node = a;
                 }
             | ident '(' column_or_var_list ')'
                 {
                   auto* a = Alias(this, $1.token, nullptr, nullptr);
                   a->SetLeftParen($2.token);
                   a->SetColumnAliasList($3.list);
                   a->SetRightParen($4.token);
                   $$.node = a;
                 }
             | ident '(' INDEX column_or_var_list ')'
                 {
                   auto* a = Alias(this, $1.token, nullptr, nullptr);
                   a->SetLeftParen($2.token);
                   a->SetListKeywordToken($3.token);
                   a->SetSecondList($4.list);
                   a->SetRightParen($5.token);
                   $$.node = a;
                 }
             ;
table_alias : AS string_const                { $$.node = Alias(this, $2.token, $1.token, nullptr); }
            | AS int_const                   { $$.node = Alias(this, $2.token, $1.token, nullptr); }
            | AS UNION                       { $$.node = Alias(this, $2.token, $1.token, nullptr); }
            | string_const                   { $$.node = Alias(this, $1.token, nullptr, nullptr); }
            | int_const                      { $$.node = Alias(this, $1.token, nullptr, nullptr); }
            | ident                          { $$.node = Alias(this, $1.token, nullptr, nullptr); }
            | AS dotted_alias_name           { $$.node = Alias(this, nullptr, $1.token, $2.list); }
            ;
table_hint_list : table_hint                 { $$.list = NewList($1.node, true); }
                | table_hint_list ',' table_hint
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                | table_hint_list table_hint { $$.list = AppendToList($1.list, $2.node, true); }
                ;
table_hint : IDENT_TOKEN                     { $$.node = HintItem(this, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
           | INDEX '(' expr_list ')'         { $$.node = HintItem(this, nullptr, $1.token, $2.token, $3.list, $4.token, nullptr, nullptr); }
           | INDEX '=' int_const             { $$.node = HintItem(this, nullptr, $1.token, nullptr, nullptr, nullptr, $2.token, $3.token); }
           | INDEX '=' IDENT_TOKEN           { $$.node = HintItem(this, nullptr, $1.token, nullptr, nullptr, nullptr, $2.token, $3.token); }
           | INDEX IDENT_TOKEN               { $$.node = HintItem(this, nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, $2.token); }
           ;
tablesample_clause : TABLESAMPLE '(' int_const sample_unit ')' opt_repeatable
                       { $$.node = Sample(this, $1.token, nullptr, $2.token, $3.token, $4.token, $5.token, $6.node); }
                   | TABLESAMPLE SYSTEM '(' int_const sample_unit ')' opt_repeatable
                       { $$.node = Sample(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.node); }
                   ;
sample_unit : PERCENT | ROWS ;
opt_repeatable : REPEATABLE '(' int_const ')'
                   { auto* d = NewNode<TLz_DummyNode>(); d->SetSlots($1.token, $2.token, $3.token, $4.token); $$.node = d; }
               | %empty                      { $$.node = nullptr; }
               ;
fulltext_table : CONTAINSTABLE '(' qualified_name ',' fulltext_column ',' primary_expr ')'
                   { $$.node = ContainsTable(this, $1.token, $2.token, $3.name, $4.token, $5.node, $6.token, $7.node, nullptr, nullptr, nullptr, nullptr, $8.token); }
               | CONTAINSTABLE '(' qualified_name ',' fulltext_column ',' primary_expr ',' language_term ')'
                   { $$.node = ContainsTable(this, $1.token, $2.token, $3.name, $4.token, $5.node, $6.token, $7.node, $8.token, $9.node, nullptr, nullptr, $10.token); }
               | CONTAINSTABLE '(' qualified_name ',' fulltext_column ',' primary_expr ',' int_const ')'
                   { $$.node = ContainsTable(this, $1.token, $2.token, $3.name, $4.token, $5.node, $6.token, $7.node, nullptr, nullptr, $8.token, $9.token, $10.token); }
               | CONTAINSTABLE '(' qualified_name ',' fulltext_column ',' primary_expr ',' language_term ',' int_const ')'
                   { $$.node = ContainsTable(this, $1.token, $2.token, $3.name, $4.token, $5.node, $6.token, $7.node, $8.token, $9.node, $10.token, $11.token, $12.token); }
               | FREETEXTTABLE '(' qualified_name ',' fulltext_column ',' primary_expr ')'
                   { $$.node = ContainsTable(this, $1.token, $2.token, $3.name, $4.token, $5.node, $6.token, $7.node, nullptr, nullptr, nullptr, nullptr, $8.token); }
               | FREETEXTTABLE '(' qualified_name ',' fulltext_column ',' primary_expr ',' language_term ')'
                   { $$.node = ContainsTable(this, $1.token, $2.token, $3.name, $4.token, $5.node, $6.token, $7.node, $8.token, $9.node, nullptr, nullptr, $10.token); }
               | FREETEXTTABLE '(' qualified_name ',' fulltext_column ',' primary_expr ',' int_const ')'
                   { $$.node = ContainsTable(this, $1.token, $2.token, $3.name, $4.token, $5.node, $6.token, $7.node, nullptr, nullptr, $8.token, $9.token, $10.token); }
               | FREETEXTTABLE '(' qualified_name ',' fulltext_column ',' primary_expr ',' language_term ',' int_const ')'
                   { $$.node = ContainsTable(this, $1.token, $2.token, $3.name, $4.token, $5.node, $6.token, $7.node, $8.token, $9.node, $10.token, $11.token, $12.token); }
               ;
openxml_call : OPENXML '(' SQLVAR_TOKEN ',' string_or_var ')'
                 { $$.node = OpenXml(this, $1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, $6.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
             | OPENXML '(' SQLVAR_TOKEN ',' string_or_var ',' int_const ')'
                 { $$.node = OpenXml(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
             | OPENXML '(' SQLVAR_TOKEN ',' string_or_var ')' WITH '(' schema_decl_list ')'
                 { $$.node = OpenXml(this, $1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, $6.token, $7.token, $8.token, $9.list, nullptr, $10.token); }
             | OPENXML '(' SQLVAR_TOKEN ',' string_or_var ')' WITH '(' qualified_name ')'
                 { $$.node = OpenXml(this, $1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, $6.token, $7.token, $8.token, nullptr, $9.name, $10.token); }
             | OPENXML '(' SQLVAR_TOKEN ',' string_or_var ',' int_const ')' WITH '(' schema_decl_list ')'
                 { $$.node = OpenXml(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token, $11.list, nullptr, $12.token); }
             | OPENXML '(' SQLVAR_TOKEN ',' string_or_var ',' SQLVAR_TOKEN ')' WITH '(' schema_decl_list ')'
                 { $$.node = OpenXml(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token, $11.list, nullptr, $12.token); }
             | OPENXML '(' SQLVAR_TOKEN ',' string_or_var ',' int_const ')' WITH '(' qualified_name ')'
                 { $$.node = OpenXml(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token, nullptr, $11.name, $12.token); }
             ;
string_or_var : string_const
              | SQLVAR_TOKEN
              ;
schema_decl_list : schema_decl_item          { $$.list = NewList($1.node, true); }
                 | schema_decl_list ',' schema_decl_item
                                             { $$.list = Append(this, $1.list, $2.token, $3.node); }
                 ;
schema_decl_item : ident data_type           { $$.node = SchemaItem(this, $1.token, $2.type, nullptr); }
                 | ident data_type string_const
                                             { $$.node = SchemaItem(this, $1.token, $2.type, $3.token); }
                 ;
openrowset_call : OPENROWSET '(' string_const ',' string_const ';' string_const ';' string_const ',' qualified_name ')'
                    { $$.node = OpenRowSetLogin(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token, $11.name, nullptr, $12.token); }
                | OPENROWSET '(' string_const ',' string_const ';' string_const ';' string_const ',' string_const ')'
                    { $$.node = OpenRowSetLogin(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token, nullptr, $11.token, $12.token); }
                | OPENROWSET '(' string_const ',' string_const ',' qualified_name ')'
                    { $$.node = OpenRowSetProvider(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.name, nullptr, $8.token); }
                | OPENROWSET '(' string_const ',' string_const ',' string_const ')'
                    { $$.node = OpenRowSetProvider(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, nullptr, $7.token, $8.token); }
                | OPENROWSET '(' BULK string_const ',' FORMATFILE '=' string_const ')'
                    { $$.node = OpenRowSetBulk(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, nullptr, nullptr, $9.token); }
                | OPENROWSET '(' BULK string_const ',' FORMATFILE '=' string_const bulk_option_list ')'
                    { $$.node = OpenRowSetBulk(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.list, nullptr, $10.token); }
                | OPENROWSET '(' BULK string_const ',' single_lob_option ')'
                    { $$.node = OpenRowSetBulk(this, $1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, nullptr, nullptr, $6.token, $7.token); }
                ;
single_lob_option : SINGLE_BLOB | SINGLE_CLOB | SINGLE_NCLOB ;
bulk_option_list : bulk_option               { $$.list = NewList($1.node, true); }
                 | bulk_option_list bulk_option
                                             { $$.list = AppendToList($1.list, $2.node, true); }
                 ;
bulk_option : ',' ident '=' string_const     { $$.node = BulkOption(this, $1.token, $2.token, $3.token, $4.token); }
            | ',' ident '=' int_const        { $$.node = BulkOption(this, $1.token, $2.token, $3.token, $4.token); }
            ;
pivot_clause : '(' func_call FOR qualified_name IN '(' column_or_var_list ')' ')'
                 { $$.node = PivotClause(this, $1.token, $2.node, nullptr, $3.token, $4.name, $5.token, $6.token, $7.list, $8.token, $9.token); }
             ;
unpivot_clause : '(' qualified_name FOR qualified_name IN '(' column_or_var_list ')' ')'
                   { $$.node = PivotClause(this, $1.token, nullptr, $2.name, $3.token, $4.name, $5.token, $6.token, $7.list, $8.token, $9.token); }
               ;
