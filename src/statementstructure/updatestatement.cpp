// The UPDATE statement: its analysis, rebuilt text, XML, walk and layout.
#include <exception>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "platform/widestr.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/selectstatement.h"

namespace lz {

using namespace dml;

namespace {

// One SET item: column = value, or SQL Server's column.WRITE(...), whose
// column is linked but whose call is no function of the database.
void ReadAssignment(TUpdateSqlStatement* S, TLz_Node* Item) {
  // The field holds the whole item as its expression, whatever its shape. The branches below
  // decide just how the names inside it are linked, so an item that is no expression still becomes
  // a field, without analysis.
  auto* field = S->NewModelObject<TLzField>();
  field->SetKind(kFieldExpression);
  field->SetExpression(Item);
  field->SourceNode = Item;
  field->SetSeparatorToken(Item->SeparatorToken());
  auto* e = NodeCast<TLzCustomExpression>(Item);
  if (e != nullptr && e->OpType == Expr_FuncCall) {
    auto* call = NodeCast<TLz_FuncCall>(e->LeftOperand);
    TLz_Attr* name = call != nullptr ? call->NameAttr : nullptr;
    // Cleared before the name is compared, so that the flag is off both for WRITE and for a call
    // of another name.
    if (name != nullptr) name->IsFunctionName = false;
    if (call != nullptr && SameWideText(call->GetFuncName(), u"write")) {
      // In doc.WRITE(...) the part before the dot is the column: it is marked as a field and
      // linked by hand, because this branch does not call the expression's own analysis, which
      // would take the name for a function.
      if (name != nullptr && name->relname != nullptr) {
        name->relname->DbObjType = dotField;
        name->relname->MutableLinks().Location = 20;
        LinkFieldToken(S, name, name->relname, nullptr, false);
      }
    } else {
      e->Analyze(S, 65, true, nullptr);
    }
  } else if (e != nullptr) {
    e->Analyze(S, 23, true, nullptr);
  }
  S->AddField(field);
}

// The first token of the FROM clause, or nil without an UPDATE tree. The callers that walk, break,
// pad or lay out this token test the count of FromJoins first.
TSourceToken* FromKeyword(TLz_UpdateStmt* Raw) {
  return Raw != nullptr ? KeywordAt(Raw->FromClause, 0) : nullptr;
}

}  // namespace

TUpdateSqlStatement::TUpdateSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  SqlStatementType = sstUpdate;
}

TUpdateSqlStatement::~TUpdateSqlStatement() = default;

// The cast is made after the kind is checked, so a statement built by hand and a root of another
// kind both give nil. Callers must test the result even where ParseTreeRoot is known to be set.
TLz_UpdateStmt* TUpdateSqlStatement::RawUpdate() const {
  return ParseTreeRoot != nullptr && ParseTreeRoot->NodeKind == nkUpdateStmt
             ? static_cast<TLz_UpdateStmt*>(ParseTreeRoot)
             : nullptr;
}

// Its WITH clause is walked before the statement itself.
TLz_Node* TUpdateSqlStatement::WalkedAheadOfItself() const { return WithClause; }

// Analyze calls Made just when a join was read, so a count of zero tells that there is no list.
// The other methods test the count before they go through the pointer.
bool TUpdateSqlStatement::HasJoinList() const {
  return FromJoins.GetCount() > 0 || TargetTables.GetCount() > 0;
}

// Drops this class's own results, then lets the base class drop the shared ones. The WITH clause
// is forgotten here, not deleted.
void TUpdateSqlStatement::ResetAnalysis() {
  WithClause = nullptr;
  FromJoins.Reset();
  TargetTables.Reset();
  TCustomSqlStatement::ResetAnalysis();
}

// Turns the raw tree into the model that the text, XML, walk and layout methods read. It gives 0
// on success and -1 without an UPDATE tree or after an exception; in the latter case the lists may
// be partly filled, and this run has not set Parsed.
int32_t TUpdateSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  TLz_UpdateStmt* raw = RawUpdate();
  if (raw == nullptr) return -1;
  SetOwnstmt(Parent);
  try {
    // Emptied first, so that a second analysis does not add to the first: an UPDATE with two SET
    // items has two fields again, not four.
    FromJoins.Clear();
    TargetTables.Clear();
    GetFields()->Clear();
    GetTables()->Clear();
    // The WITH clause is read before the tables, because the target and the FROM list may name its
    // queries.
    if (raw->WithList != nullptr) AnalyzeWithClause(raw->WithList, raw->WithToken, raw->WithToken2);
    if (DbVendor == DbVOracle) ReadOracleHint(this, KeywordAt(raw, 0));
    ReadTopClause(this, this, raw->TopClause);
    if (raw->TargetTableList != nullptr) {
      for (int32_t i = 0; i < raw->TargetTableList->Count(); ++i) {
        // An item that gives no join is passed over, and the list is made with the first join
        // there is.
        if (TLzJoin* join = ReadJoin(this, AsNode(raw->TargetTableList->GetItem(i))))
          TargetTables.Made(this)->Add(join);
      }
      // Must come before the FROM loop, while the first table is still one of the targets: for
      // "update a, b set ..." it is a. An empty table list leaves no target.
      TargetTable = GetTables()->Count() > 0 ? GetTables()->GetItem(0) : nullptr;
    } else {
      TargetTable = BuildTableFromReference(this, raw->TargetTable);
    }
    // The FROM tables before the SET list, whose columns may name them.
    if (raw->FromList != nullptr) {
      for (int32_t i = 0; i < raw->FromList->Count(); ++i) {
        if (TLzJoin* join = ReadJoin(this, AsNode(raw->FromList->GetItem(i))))
          FromJoins.Made(this)->Add(join);
      }
    }
    SetIncludeClause(raw->IncludeClause);
    if (raw->SetList != nullptr) {
      // A field for each assignment: sized once, as the select list's fields are.
      GetFields()->Reserve(GetFields()->Count() + raw->SetList->Count());
      for (int32_t i = 0; i < raw->SetList->Count(); ++i) {
        if (TLz_Node* item = AsNode(raw->SetList->GetItem(i))) ReadAssignment(this, item);
      }
    }
    SetOutputClause(raw->OutputClause);
    // The hook is optional. Where no dialect has filled it, the OUTPUT clause is kept but gets no
    // analysis here.
    if (OutputClause() != nullptr && DmlDialectHooks().AnalyzeOutputClause != nullptr)
      DmlDialectHooks().AnalyzeOutputClause(OutputClause(), this);
    ReadWhere(this, raw->WhereCondition, raw->WhereClause);
    ReadTrailingClauses(this, this, raw);
    MergeTargetAliases(this);
    // GetTargetText and GetSetClauseText return a stored text before they look at the model, so a
    // text left from earlier would hide what was just read.
    ReturningClauseText().clear();
    TargetText().clear();
    SetClauseText().clear();
    Parsed = true;
    return 0;
  } catch (const std::exception&) {
    // The exception ends here: callers learn of a failure through the result alone.
    return -1;
  }
}

// ---- clause texts --------------------------------------------------------------------------

WideString TUpdateSqlStatement::GetTargetText() {
  // A text set for the target wins over the model, and an empty one counts as not set. After it
  // comes the list of target tables, then the single target table, then an empty text.
  if (!TargetText().empty()) return TargetText();
  if (TargetTables.GetCount() > 0) return GetTargetTablesText();
  return TargetTable != nullptr ? TargetTable->GetAsText() : WideString();
}

WideString TUpdateSqlStatement::GetTargetTablesText() {
  TListStyle style;
  style.Placed = false;
  return JoinListText(TargetTables.get(), style);
}

WideString TUpdateSqlStatement::GetTargetTablesPrettyText() {
  TListStyle style;
  style.Pretty = true;
  style.CommentedSeparator = true;
  style.Placed = false;
  return JoinListText(TargetTables.get(), style);
}

WideString TUpdateSqlStatement::GetSetClauseText() {
  if (!SetClauseText().empty()) return SetClauseText();
  TListStyle style;
  style.CommentedSeparator = true;
  // The format options reach this plain text too, so the SET list of a rebuilt statement follows
  // the option for assignment lists.
  style.ListOption = FmtOpt()->AssignmentListOption();
  return FieldListText(GetFields(), style);
}

WideString TUpdateSqlStatement::GetSetClausePrettyText() {
  TListStyle style;
  style.Pretty = true;
  style.CommentedSeparator = true;
  style.ListOption = FmtOpt()->AssignmentListOption();
  return FieldListText(GetFields(), style);
}

WideString TUpdateSqlStatement::GetFromJoinsPrettyText() {
  // The last argument asks for the pretty form.
  return FromListText(FromJoinsText(), FromJoins.get(), true);
}

// ---- rebuilt text ---------------------------------------------------------------------------

void TUpdateSqlStatement::RebuildText() {
  // A statement the grammar never parsed keeps its own tokens; one built by
  // hand has none and writes its model.
  if (ParseTreeRoot == nullptr && SourceTokens->Count() > 0) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  WideString text = u"update ";
  if (DbVendor == DbVOracle && !OracleHint().empty()) {
    text += OracleHint().str();
    text += u' ';
    // A "--+" hint is a line comment: without the break it would swallow the target and whatever
    // follows on its line. A hint in another form needs just the blank added above.
    if (OracleHint().str().starts_with(u"--+")) text += LineBreak;
  }
  if (TopClause() != nullptr) {
    text += TopClause()->GetAsText();
    text += u' ';
  }
  text += GetTargetText();
  const WideString include = GetIncludeClauseText();
  if (Present(include)) {
    text += LineBreak;
    text += include;
  }
  text += u" set ";
  text += GetSetClauseText();
  // OUTPUT stands between the SET list and FROM, where SQL Server's grammar wants it.
  if (OutputClause() != nullptr) {
    EnsureLineBreakInPlace(text);
    text += OutputClause()->GetAsText();
  }
  // MySQL's UPDATE has no FROM clause; its joined tables stand in the target list, which is
  // already written.
  if (DbVendor != DbVMysql) {
    const WideString from = GetFromJoinsText();
    if (!from.empty()) {
      EnsureLineBreakInPlace(text);
      text += u"From ";
      text += from;
    }
  }
  const WideString where = WhereText(this);
  if (Present(where)) {
    EnsureLineBreakInPlace(text);
    text += u"where ";
    text += where;
  }
  const WideString returning = GetReturningClauseText();
  if (Present(returning)) {
    EnsureLineBreakInPlace(text);
    text += returning;
  }
  const WideString isolation = GetIsolationClauseText();
  if (Present(isolation)) {
    text += LineBreak;
    text += isolation;
  }
  // ORDER BY has to precede LIMIT, as MySQL's syntax demands. A clause whose text is not present
  // adds neither its keyword nor a line break.
  const WideString orderBy = GetOrderByText();
  if (Present(orderBy)) {
    EnsureLineBreakInPlace(text);
    text += u"Order by ";
    text += orderBy;
  }
  const WideString limit = GetLimitText();
  if (Present(limit)) {
    EnsureLineBreakInPlace(text);
    text += u"limit ";
    text += limit;
  }
  const WideString option = GetOptionClauseText();
  if (Present(option)) {
    EnsureLineBreakInPlace(text);
    text += option;
  }
  // Put in front of the finished text, because the text was begun with "update " and a WITH clause
  // precedes that word.
  if (WithClause != nullptr) text = EnsureLineBreak(WithClause->GetAsText()) + text;
  // Without a delimiter token no ";" is made up.
  if (DelimiterToken != nullptr) text += PlainTextOf(DelimiterToken);
  RebuiltText() = std::move(text);
}

// ---- XML ------------------------------------------------------------------------------------

WideString TUpdateSqlStatement::GetAsXml() {
  if (ParseTreeRoot == nullptr) return TCustomSqlStatement::GetAsXml();
  // May be nil although ParseTreeRoot is set, when the root is of another kind; hence the tests of
  // raw below.
  TLz_UpdateStmt* raw = RawUpdate();
  WideString xml = u"<updatestmt>";
  if (WithClause != nullptr) {
    xml = EnsureLineBreak(xml);
    xml += WithClause->GetAsXml();
  }
  if (TargetTables.GetCount() == 0) {
    if (TargetTable != nullptr) xml += TargetTable->GetAsXml();
  } else {
    xml += TargetTables->GetAsXml();
  }
  if (IncludeClause() != nullptr) xml += IncludeClause()->GetAsXml();
  xml += GetFields()->GetAsXml();
  if (FromJoins.GetCount() > 0)
    xml += u"<updatefromtables>" + FromJoins->GetAsXml() + u"</updatefromtables>";
  if (WhereCondition != nullptr) {
    xml += u"<whereclause>";
    TLz_Node* clause = raw != nullptr ? raw->WhereClause : nullptr;
    // Starts at 1, since the whereclause element already stands for the first keyword. With one
    // keyword the loop writes nothing; with three it writes the second and the third. Iterate
    // begins at 0, because there the tokens themselves are visited.
    for (int32_t i = 1; i < KeywordCount(clause); ++i) xml += ItemXml(KeywordAt(clause, i));
    xml += WhereCondition->GetAsXml();
    xml += u"</whereclause>";
  }
  xml += TrailingClausesXml(this, IsolationClause(), raw != nullptr ? raw->LimitClause : nullptr);
  xml += u"</updatestmt>";
  return xml;
}

// ---- walk -----------------------------------------------------------------------------------

void TUpdateSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  // A statement the grammar never parsed keeps its own tokens; one built by
  // hand has none and writes its model.
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  TLz_UpdateStmt* raw = RawUpdate();
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  // A visitor that has already stopped sees nothing of the statement, its WITH clause included.
  if (!Visitor->Continue) return;
  // Outside the frame, so that the nodes of the WITH clause come before PreVisit of the statement.
  WalkItem(WithClause, Visitor);
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // From here on the parts are visited in the order of the source. Of the raw statement's
    // keywords, number 0 is UPDATE and number 1 is SET.
    WalkItem(KeywordAt(raw, 0), Visitor);
    WalkItem(TopClause(), Visitor);
    if (TargetTables.GetCount() == 0) {
      WalkItem(TargetTable, Visitor);
    } else {
      TargetTables->Iterate(Visitor);
    }
    WalkItem(IncludeClause(), Visitor);
    WalkItem(KeywordAt(raw, 1), Visitor);
    GetFields()->Iterate(Visitor);
    WalkItem(OutputClause(), Visitor);
    if (FromJoins.GetCount() > 0) {
      WalkItem(FromKeyword(raw), Visitor);
      FromJoins->Iterate(Visitor);
    }
    if (WhereCondition != nullptr) {
      // A condition may be there without an UPDATE tree; then it is walked without its keywords.
      if (raw != nullptr)
        WalkKeywords(raw->WhereClause, 0, KeywordCount(raw->WhereClause), Visitor);
      WhereCondition->Iterate(Visitor);
    }
    WalkTrailingClauses(this, IsolationClause(), raw != nullptr ? raw->OrderByClause : nullptr,
                        raw != nullptr ? raw->LimitClause : nullptr, Visitor);
    // The delimiter is visited as the statement's last part, still before PostVisit.
    WalkItem(DelimiterToken, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- layout ---------------------------------------------------------------------------------

void TUpdateSqlStatement::MarkLineBreaks() {
  TLz_UpdateStmt* raw = RawUpdate();
  // The marks are put on tokens of the parse tree, so a statement built by hand has nothing to
  // mark.
  if (raw == nullptr) return;
  // The break is set after the WITH clause's last token, since the UPDATE keyword is not in the
  // list below.
  if (WithClause != nullptr && WithClause->EndToken() != nullptr)
    WithClause->EndToken()->SetLineBreakAfter(1);
  // The first token of each clause that starts a line. An absent clause gives nil and is skipped;
  // TOP is not listed, so it gets no break of its own from here.
  for (TSourceToken* t :
       {FirstTokenOf(IncludeClause()), KeywordAt(raw, 1), FirstTokenOf(OutputClause()),
        FromJoins.GetCount() > 0 ? FromKeyword(raw) : nullptr,
        raw->WhereCondition != nullptr ? KeywordAt(raw->WhereClause, 0) : nullptr,
        FirstTokenOf(ReturningClause()),
        OrderByList() != nullptr ? KeywordAt(raw->OrderByClause, 0) : nullptr,
        LimitClause() != nullptr ? LimitClause()->LimitToken : nullptr,
        FirstTokenOf(OptionClause())}) {
    if (t != nullptr) t->SetLineBreakBefore(1);
  }
}

void TUpdateSqlStatement::AlignKeywords() {
  TLz_UpdateStmt* raw = RawUpdate();
  if (raw == nullptr) return;
  const bool padAfter = FmtOpt()->KeywordAlign() == 0;
  // The length of "update", the longest of the four keywords: "set" lacks three columns, "from"
  // two, "where" one. The blanks go after the keyword when KeywordAlign is 0, and before it
  // otherwise.
  constexpr int32_t width = 6;
  PadToWidth(KeywordAt(raw, 0), width, padAfter);
  PadToWidth(KeywordAt(raw, 1), width, padAfter);
  if (FromJoins.GetCount() > 0) PadToWidth(FromKeyword(raw), width, padAfter);
  if (raw->WhereCondition != nullptr) PadToWidth(KeywordAt(raw->WhereClause, 0), width, padAfter);
}

void TUpdateSqlStatement::LayoutChildren() {
  TLz_UpdateStmt* raw = RawUpdate();
  if (raw == nullptr) return;
  const TLzFmtOpt& opt = *FmtOpt();
  LayoutChild(WithClause, this, false, 0, nullptr);
  LayoutChild(TopClause(), this, false, 0, nullptr);
  if (TargetTables.GetCount() == 0) {
    // The keyword passed along is the one the child follows: UPDATE for the target, SET for the
    // fields, FROM and WHERE for theirs.
    LayoutChild(TargetTable, this, false, 0, KeywordAt(raw, 0));
  } else {
    LayoutChild(TargetTables.get(), this, false, 0, KeywordAt(raw, 0));
  }
  LayoutChild(IncludeClause(), this, false, 0, nullptr);
  LayoutChild(GetFields(), this, false, 0, KeywordAt(raw, 1), 73);
  LayoutChild(OutputClause(), this, false, 0, nullptr);
  if (FromJoins.GetCount() > 0) LayoutChild(FromJoins.get(), this, false, 0, FromKeyword(raw));
  if (WhereCondition != nullptr) {
    LayoutChild(WhereCondition, this, false, 0, KeywordAt(raw->WhereClause, 0));
    // Has to follow the layout of the condition, whose and/or it moves. It is left out when the
    // condition starts on a line of its own.
    if (opt.AndOrUnderWhere != 0 && opt.WhereClauseInNewLine == 0) OutdentAndOr(WhereCondition, 4);
  }
  LayoutTrailingClauses(this, this, IsolationClause(), raw->OrderByClause);
}

}  // namespace lz
