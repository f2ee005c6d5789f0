// The DELETE statement: its analysis, rebuilt text, XML, walk and layout.
// Three shapes share the class: DELETE [FROM] table [FROM joins], the MySQL
// multi-table forms (targets FROM joins, FROM targets USING joins) and the
// MS Access column list after DELETE.
#include <exception>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/selectstatement.h"

namespace lz {

using namespace dml;

namespace {

// The FROM that stands before the joined tables, kept in the raw FromClause. The one before the
// target is raw->FromToken, so in DELETE FROM t FROM t JOIN u this returns the second FROM. Gives
// null without a raw node.
TSourceToken* SecondFromKeyword(TLz_DeleteStmt* Raw) {
  return Raw != nullptr ? KeywordAt(Raw->FromClause, 0) : nullptr;
}

// The MS Access columns, read as select-list items.
void ReadAccessColumns(TDeleteSqlStatement* S, TLz_List* Columns) {
  for (int32_t i = 0; i < Columns->Count(); ++i) {
    auto* target = NodeCast<TLz_ResTarget>(Columns->GetItem(i));
    // An entry that is not a result target is skipped, so a field's index in Fields can be lower
    // than its index in the raw list.
    if (target == nullptr) continue;
    auto* field = S->NewModelObject<TLzField>();
    field->SetSeparatorToken(target->SeparatorToken());
    field->SourceNode = target;
    field->AliasClause = NodeCast<TLz_AliasClause>(target->AliasClause);
    BuildFieldFromSelectItem(S, target->Value, field);
    S->AddField(field);
    // The field is already in Fields here, so a column without an alias is kept; only the marking
    // and linking of the alias token is left out.
    if (field->AliasClause == nullptr) continue;
    if (TSourceToken* alias = field->AliasClause->GetAliasToken()) {
      alias->DbObjType = dotFieldAlias;
      alias->MutableLinks().Location = 21;
      LinkFieldToken(S, field, alias, nullptr, false);
    }
  }
}

}  // namespace

TDeleteSqlStatement::TDeleteSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  SqlStatementType = sstDelete;
}

TDeleteSqlStatement::~TDeleteSqlStatement() = default;

// Checks the node kind before the static cast, so a statement whose root is missing or is some
// other node yields null. The walk, XML and layout methods rely on that null to tell that there
// are no raw tokens to use.
TLz_DeleteStmt* TDeleteSqlStatement::RawDelete() const {
  return ParseTreeRoot != nullptr && ParseTreeRoot->NodeKind == nkDeleteStmt
             ? static_cast<TLz_DeleteStmt*>(ParseTreeRoot)
             : nullptr;
}

// Drops what Analyze built before the base class resets its own part. TargetTable is reset in
// place and its pointer is not cleared here; Analyze sets it to null when it starts again.
void TDeleteSqlStatement::ResetAnalysis() {
  WithClause = nullptr;
  FromJoins.Reset();
  TargetTables.Reset();
  if (TargetTable != nullptr) TargetTable->Reset();
  TCustomSqlStatement::ResetAnalysis();
}

// Returns 0 when the raw DELETE node was read, and -1 when the root is not one or when reading
// throws a standard exception. The model is filled step by step, so after a throw it holds
// whatever was read up to that point.
int32_t TDeleteSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  TLz_DeleteStmt* raw = RawDelete();
  if (raw == nullptr) return -1;
  SetOwnstmt(Parent);
  try {
    // The code below only appends to these lists, so they are emptied first; otherwise a second
    // analysis would add its tables and fields to those of the first.
    FromJoins.Clear();
    TargetTables.Clear();
    GetFields()->Clear();
    GetTables()->Clear();
    TargetTable = nullptr;
    if (raw->WithList != nullptr) AnalyzeWithClause(raw->WithList, raw->WithToken, raw->WithToken2);
    if (DbVendor == DbVAccess && raw->ColumnList != nullptr)
      ReadAccessColumns(this, raw->ColumnList);
    if (DbVendor == DbVOracle) ReadOracleHint(this, raw->DeleteToken);
    ReadTopClause(this, this, raw->TopClause);
    // HasFrom only decides whether RebuildText writes "from " before a non-MySQL target. The XML
    // attribute hasfrom is taken from the raw token instead.
    if (raw->NoFrom != 0 || raw->FromToken == nullptr) HasFrom = false;
    HasUsing = raw->UsingToken != nullptr;
    // MySQL may name several targets, so they go to TargetTables as joins and TargetTable stays
    // null. The joined tables go to FromJoins whether FROM or USING introduces them; HasUsing
    // keeps the two forms apart for the text, XML, walk and layout.
    if (DbVendor == DbVMysql) {
      if (raw->TargetTableList != nullptr) {
        for (int32_t i = 0; i < raw->TargetTableList->Count(); ++i) {
          if (TLzJoin* join = ReadJoin(this, AsNode(raw->TargetTableList->GetItem(i))))
            TargetTables.Made(this)->Add(join);
        }
      }
      if (raw->JoinList != nullptr) {
        for (int32_t i = 0; i < raw->JoinList->Count(); ++i) {
          if (TLzJoin* join = ReadJoin(this, AsNode(raw->JoinList->GetItem(i))))
            FromJoins.Made(this)->Add(join);
        }
      }
    } else {
      // Every other vendor has a single target, held in TargetTable, and FromJoins takes the
      // tables of the second FROM. TargetTables is left empty on this path.
      TargetTable = BuildTableFromReference(this, raw->TargetTable);
      if (raw->FromList != nullptr) {
        for (int32_t i = 0; i < raw->FromList->Count(); ++i) {
          if (TLzJoin* join = ReadJoin(this, AsNode(raw->FromList->GetItem(i))))
            FromJoins.Made(this)->Add(join);
        }
      }
      SetOutputClause(raw->OutputClause);
      // The hook is optional: with none set, the OUTPUT clause stays attached to the statement but
      // gets no dialect analysis.
      if (OutputClause() != nullptr && DmlDialectHooks().AnalyzeOutputClause != nullptr)
        DmlDialectHooks().AnalyzeOutputClause(OutputClause(), this);
    }
    SetIncludeClause(raw->IncludeClause);
    // Assignments share the Fields list with the MS Access columns. That is why the code that
    // writes, walks or lays out Fields checks the vendor first: Access places them right after
    // DELETE, DB2 after the INCLUDE clause.
    if (raw->AssignmentList != nullptr) {
      for (int32_t i = 0; i < raw->AssignmentList->Count(); ++i) {
        if (TLz_Node* item = AsNode(raw->AssignmentList->GetItem(i))) {
          TLzField* field = FieldFromItem(this, item, false);
          AddField(field);
        }
      }
    }
    ReadWhere(this, raw->WhereCondition, raw->WhereClause);
    ReadTrailingClauses(this, this, raw);
    // These are stored clause texts, which getters such as GetTargetTableText use along with the
    // model. They are emptied so that a text from before this analysis does not stand in for what
    // was just read.
    ReturningClauseText().clear();
    WhereClauseText().clear();
    TargetTableText().clear();
    // Set only after the whole node has been read, so a throw above never reaches it.
    Parsed = true;
  } catch (const std::exception&) {
    return -1;
  }
  // Alias merging has its own handler because the model is complete by now: if it fails, Parsed
  // stays true and the result is still 0.
  try {
    MergeTargetAliases(this);
  } catch (const std::exception&) {
  }
  return 0;
}

// ---- clause texts --------------------------------------------------------------------------

WideString TDeleteSqlStatement::GetTargetTableText() {
  return OverrideOr(TargetTableText(), TargetTable, false);
}

WideString TDeleteSqlStatement::GetTargetTablesText() {
  return FromListText(TargetTablesText(), TargetTables.get(), false);
}

WideString TDeleteSqlStatement::GetMySQLJoinTablesText() {
  return FromListText(MySQLJoinTablesText(), FromJoins.get(), false);
}

WideString TDeleteSqlStatement::GetFromJoinsPrettyText() {
  // Same joins as the plain getter above, with the last argument true to ask for the pretty
  // layout.
  return FromListText(FromJoinsPrettyText(), FromJoins.get(), true);
}

namespace {

// Used for the MS Access columns as well as for assignments, so the assignment list option governs
// the layout of both.
WideString FieldsListText(TLzFieldList* Fields, bool Pretty) {
  TListStyle style;
  style.Pretty = Pretty;
  style.CommentedSeparator = true;
  style.ListOption = FmtOpt()->AssignmentListOption();
  return FieldListText(Fields, style);
}

}  // namespace

WideString TDeleteSqlStatement::GetFieldsText() {
  // A text that was set explicitly wins over the fields of the model. The pretty variant below
  // does not look at it and always builds from the fields.
  if (!FieldsText().empty()) return FieldsText();
  return FieldsListText(GetFields(), false);
}

WideString TDeleteSqlStatement::GetFieldsPrettyText() { return FieldsListText(GetFields(), true); }

WideString TDeleteSqlStatement::GetAccessFieldsText() {
  // Empty for other vendors even when Fields has entries, since theirs are assignments and not
  // columns after DELETE.
  return DbVendor == DbVAccess ? FieldsListText(GetFields(), false) : WideString();
}

// ---- rebuilt text ---------------------------------------------------------------------------

void TDeleteSqlStatement::RebuildText() {
  // A statement the grammar never parsed keeps its own tokens; one built by
  // hand has none and writes its model.
  if (ParseTreeRoot == nullptr && SourceTokens->Count() > 0) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  WideString text;
  if (DbVendor == DbVMysql) {
    // With no joins the statement is written as "Delete from targets", whatever HasUsing says.
    // With joins, HasUsing gives "Delete from targets", then "using joins" on the next line;
    // otherwise it is "Delete targets", then "from joins".
    if (FromJoins.GetCount() == 0) {
      text = u"Delete from " + GetTargetTablesText();
    } else if (HasUsing) {
      text = u"Delete from " + GetTargetTablesText() + WideString(LineBreak) + u"using " +
             GetMySQLJoinTablesText();
    } else {
      text = u"Delete " + GetTargetTablesText() + WideString(LineBreak) + u"from " +
             GetMySQLJoinTablesText();
    }
  } else {
    text = u"Delete";
    if (DbVendor == DbVAccess && GetFields()->Count() > 0) {
      text += LineBreak;
      text += GetAccessFieldsText();
    }
    if (DbVendor == DbVOracle && !OracleHint().empty()) {
      text += u' ';
      text += OracleHint().str();
      text += u' ';
      // A hint opened with "--+" is a line comment that runs to the end of its line. Without the
      // break, the target table and what follows it on that line would become part of the comment.
      // Other hints stay on the line of DELETE.
      if (OracleHint().str().starts_with(u"--+")) text += LineBreak;
    }
    if (TopClause() != nullptr) {
      text += u' ';
      text += TopClause()->GetAsText();
    }
    text += u' ';
    if (HasFrom) text += u"from ";
    text += GetTargetTableText();
    if (OutputClause() != nullptr) {
      EnsureLineBreakInPlace(text);
      text += OutputClause()->GetAsText();
    }
    const WideString from = GetFromJoinsText();
    // The second FROM is written only when there are joined tables, on its own line and indented
    // by two blanks: "Delete from t", then "  From " and the joins.
    if (!from.empty()) {
      text += LineBreak;
      text += u"  From ";
      text += from;
    }
  }
  // The clauses from here on serve both branches and are written in this fixed order, whatever the
  // order in the source. A clause without text adds neither a keyword nor a line break.
  const WideString include = GetIncludeClauseText();
  if (Present(include)) {
    text += LineBreak;
    text += include;
  }
  // Limited to DB2 because the Access columns were already written after DELETE; without the
  // vendor check they would appear twice.
  if (DbVendor == DbVDB2 && GetFields()->Count() > 0) {
    text += LineBreak;
    text += GetFieldsText();
  }
  const WideString where = WhereText(this);
  if (Present(where)) {
    text += LineBreak;
    text += u"Where ";
    text += where;
  }
  const WideString isolation = GetIsolationClauseText();
  if (Present(isolation)) {
    text += LineBreak;
    text += isolation;
  }
  // Isolation, RETURNING and OPTION texts are added as they come, so they must bring their own
  // keywords. For WHERE, ORDER BY and LIMIT the getter's text lacks the keyword and it is written
  // here.
  const WideString returning = GetReturningClauseText();
  if (Present(returning)) {
    text += LineBreak;
    text += returning;
  }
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
  // WITH is put in front at the end because both branches above start the text at DELETE. The line
  // break keeps the two parts on separate lines.
  if (WithClause != nullptr) text = EnsureLineBreak(WithClause->GetAsText()) + text;
  if (DelimiterToken != nullptr) text += PlainTextOf(DelimiterToken);
  RebuiltText() = std::move(text);
}

// ---- XML ------------------------------------------------------------------------------------

WideString TDeleteSqlStatement::GetAsXml() {
  // Past this point there is a root, but it may not be a DELETE node, so raw can still be null and
  // each use of it is guarded.
  if (ParseTreeRoot == nullptr) return TCustomSqlStatement::GetAsXml();
  TLz_DeleteStmt* raw = RawDelete();
  WideString xml = u"<deletestmt hasfrom=\"";
  xml += raw != nullptr && raw->FromToken != nullptr ? u"true" : u"false";
  xml += u"\">";
  if (WithClause != nullptr) {
    xml = EnsureLineBreak(xml);
    xml += WithClause->GetAsXml();
  }
  if (DbVendor != DbVMysql) {
    if (TargetTable != nullptr) xml += TargetTable->GetAsXml();
    if (FromJoins.GetCount() > 0)
      xml += u"<deletefromtables>" + FromJoins->GetAsXml() + u"</deletefromtables>";
  } else {
    xml += TargetTables->GetAsXml();
    if (FromJoins.GetCount() > 0) {
      const WideStringView tag = HasUsing ? u"deleteusingtables" : u"deletefromtables";
      xml += u"<" + WideString(tag) + u">" + FromJoins->GetAsXml() + u"</" + WideString(tag) + u">";
    }
  }
  if (IncludeClause() != nullptr) xml += IncludeClause()->GetAsXml();
  // There is no vendor check here: whatever Fields holds goes under this tag, the MS Access
  // columns included.
  if (GetFields()->Count() > 0)
    xml += u"<assignmentclause>" + GetFields()->GetAsXml() + u"</assignmentclause>";
  if (WhereCondition != nullptr) {
    xml += u"<whereclause>";
    TLz_Node* clause = raw != nullptr ? raw->WhereClause : nullptr;
    // Starts at 1 because keyword 0 is WHERE itself, which the whereclause tag already stands for.
    // A clause with three keywords therefore writes items 1 and 2 before the condition.
    for (int32_t i = 1; i < KeywordCount(clause); ++i) xml += ItemXml(KeywordAt(clause, i));
    xml += WhereCondition->GetAsXml();
    xml += u"</whereclause>";
  }
  xml += TrailingClausesXml(this, raw != nullptr ? raw->IsolationClause : nullptr,
                            raw != nullptr ? raw->LimitClause : nullptr);
  xml += u"</deletestmt>";
  return xml;
}

// ---- walk -----------------------------------------------------------------------------------

void TDeleteSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  // A statement the grammar never parsed keeps its own tokens; one built by
  // hand has none and writes its model.
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  TLz_DeleteStmt* raw = RawDelete();
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    WalkItem(WithClause, Visitor);
    // Fetched ahead of the branches because its place in the walk varies: before the target or
    // targets in most forms, but after them in the MySQL form DELETE targets FROM joins.
    TSourceToken* from = raw != nullptr ? raw->FromToken : nullptr;
    if (raw != nullptr) WalkItem(raw->DeleteToken, Visitor);
    WalkItem(TopClause(), Visitor);
    if (DbVendor == DbVAccess && GetFields()->Count() > 0) GetFields()->Iterate(Visitor);
    if (DbVendor != DbVMysql) {
      WalkItem(from, Visitor);
      WalkItem(TargetTable, Visitor);
      WalkItem(OutputClause(), Visitor);
      if (FromJoins.GetCount() > 0) {
        WalkItem(SecondFromKeyword(raw), Visitor);
        FromJoins->Iterate(Visitor);
      }
    } else if (FromJoins.GetCount() == 0) {
      WalkItem(from, Visitor);
      TargetTables->Iterate(Visitor);
    } else if (HasUsing) {
      WalkItem(from, Visitor);
      TargetTables->Iterate(Visitor);
      if (raw != nullptr) WalkItem(raw->UsingToken, Visitor);
      FromJoins->Iterate(Visitor);
    } else {
      // Here the targets stand between DELETE and FROM, so they are walked first. Swapping these
      // calls would hand the visitor the tokens out of source order.
      TargetTables->Iterate(Visitor);
      WalkItem(from, Visitor);
      FromJoins->Iterate(Visitor);
    }
    WalkItem(IncludeClause(), Visitor);
    if (DbVendor == DbVDB2 && GetFields()->Count() > 0) GetFields()->Iterate(Visitor);
    if (WhereCondition != nullptr) {
      // All keywords are walked, WHERE included, unlike the XML, which leaves out the first: a
      // visitor has to meet each token of the clause.
      if (raw != nullptr)
        WalkKeywords(raw->WhereClause, 0, KeywordCount(raw->WhereClause), Visitor);
      WhereCondition->Iterate(Visitor);
    }
    WalkTrailingClauses(this, raw != nullptr ? raw->IsolationClause : nullptr,
                        raw != nullptr ? raw->OrderByClause : nullptr,
                        raw != nullptr ? raw->LimitClause : nullptr, Visitor);
    WalkItem(DelimiterToken, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- layout ---------------------------------------------------------------------------------

void TDeleteSqlStatement::MarkLineBreaks() {
  TLz_DeleteStmt* raw = RawDelete();
  if (raw == nullptr) return;
  // This break is set after the last token of the WITH clause, not before DELETE as the other
  // breaks are set before their clause's first word.
  if (WithClause != nullptr && WithClause->EndToken() != nullptr)
    WithClause->EndToken()->SetLineBreakAfter(1);
  if (DbVendor == DbVAccess && GetFields()->Count() > 0) BreakAt(raw->FromToken, 0);
  if (DbVendor != DbVMysql) {
    BreakAt(FirstTokenOf(OutputClause()), 0);
    if (FromJoins.GetCount() > 0) BreakAt(SecondFromKeyword(raw), 0);
  } else if (FromJoins.GetCount() > 0) {
    // In the MySQL forms the break goes before the word that introduces the joins: USING in FROM
    // targets USING joins, FROM in DELETE targets FROM joins. Without joins that FROM stays on the
    // line of DELETE.
    BreakAt(HasUsing ? raw->UsingToken : raw->FromToken, 0);
  }
  BreakAt(FirstTokenOf(IncludeClause()), 0);
  // Access is left out because its fields follow DELETE directly; for it the break goes before
  // FROM, as set above.
  if (GetFields()->Count() > 0 && DbVendor != DbVAccess) BreakAt(GetFields()->StartToken(), 0);
  if (WhereCondition != nullptr) BreakAt(KeywordAt(raw->WhereClause, 0), 0);
  BreakAt(FirstTokenOf(ReturningClause()), 0);
  if (OrderByList() != nullptr) BreakAt(KeywordAt(raw->OrderByClause, 0), 0);
  if (LimitClause() != nullptr) BreakAt(LimitClause()->LimitToken, 0);
  BreakAt(FirstTokenOf(OptionClause()), 0);
}

void TDeleteSqlStatement::AlignKeywords() {
  TLz_DeleteStmt* raw = RawDelete();
  if (raw == nullptr) return;
  // With option value 0 the blanks go after the keyword, so the words line up on the left; with
  // other values they go before it and the words line up on the right.
  const bool padAfter = FmtOpt()->KeywordAlign() == 0;
  // Six is the length of DELETE. WHERE and USING are one letter short and FROM is two short, which
  // is the padding they need to fill the column.
  constexpr int32_t width = 6;
  PadToWidth(raw->DeleteToken, width, padAfter);
  if (DbVendor != DbVMysql) {
    PadToWidth(FirstTokenOf(OutputClause()), width, padAfter);
    if (FromJoins.GetCount() > 0) PadToWidth(SecondFromKeyword(raw), width, padAfter);
  } else if (FromJoins.GetCount() > 0) {
    PadToWidth(HasUsing ? raw->UsingToken : raw->FromToken, width, padAfter);
  }
  if (raw->WhereCondition != nullptr) PadToWidth(KeywordAt(raw->WhereClause, 0), width, padAfter);
}

void TDeleteSqlStatement::LayoutChildren() {
  TLz_DeleteStmt* raw = RawDelete();
  if (raw == nullptr) return;
  const TLzFmtOpt& opt = *FmtOpt();
  LayoutChild(WithClause, this, false, 0, nullptr);
  LayoutChild(TopClause(), this, false, 0, raw->DeleteToken);
  if (DbVendor == DbVMysql) {
    LayoutChild(TargetTables.get(), this, false, 0, raw->DeleteToken);
    if (FromJoins.GetCount() > 0)
      LayoutChild(FromJoins.get(), this, false, 0, HasUsing ? raw->UsingToken : raw->FromToken);
  } else {
    LayoutChild(TargetTable, this, false, 0, raw->DeleteToken);
    LayoutChild(OutputClause(), this, false, 0, nullptr);
    if (FromJoins.GetCount() > 0)
      LayoutChild(FromJoins.get(), this, false, 0, SecondFromKeyword(raw));
  }
  LayoutChild(IncludeClause(), this, false, 0, nullptr);
  if (GetFields()->Count() > 0) {
    if (DbVendor == DbVDB2) LayoutChild(GetFields(), this, false, 0, nullptr);
    if (DbVendor == DbVAccess) LayoutChild(GetFields(), this, true, opt.IndentSize(), nullptr);
  }
  if (WhereCondition != nullptr) {
    LayoutChild(WhereCondition, this, false, 0, KeywordAt(raw->WhereClause, 0));
    if (opt.AndOrUnderWhere != 0 && opt.WhereClauseInNewLine == 0) OutdentAndOr(WhereCondition, 4);
  }
  LayoutTrailingClauses(this, this, IsolationClause(), raw->OrderByClause);
}

}  // namespace lz
