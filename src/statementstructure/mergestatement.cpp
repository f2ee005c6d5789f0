// The MERGE statement: its analysis, rebuilt text, walk and layout. Its XML
// is the statement base's.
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
#include "statementstructure/selectstatement.h"

namespace lz {

using namespace dml;

namespace {

// A branch counts as written only when its node exists and its first slot is filled, so an empty
// node is treated like a missing one. Each use of the two WHEN branches is gated by this test,
// because UpdatePart and InsertPart read through the branch pointer without checking it.
bool Present(TLz_DummyNode* Branch) { return Branch != nullptr && Branch->Slot(1) != nullptr; }

// Call only after Present has accepted WhenMatched, since the pointer is followed unchecked. The
// result can still be null when Node1 does not hold a node of the expected kind, so callers test
// it again.
TLz_DummyNode* UpdatePart(TLz_MergeStmt* Raw) {
  return NodeCast<TLz_DummyNode>(Raw->WhenMatched->Node1);
}

// The same contract as UpdatePart, for the WhenNotMatched branch: Present first, then a null test
// on the result.
TLz_DummyNode* InsertPart(TLz_MergeStmt* Raw) {
  return NodeCast<TLz_DummyNode>(Raw->WhenNotMatched->Node1);
}

// Appends to Into without emptying it, so Analyze must clear the lists before each read. A null
// list adds nothing, and an entry that is not a node is skipped.
void ReadItems(TMergeSqlStatement* S, TLz_List* Items, TLzFieldList* Into) {
  if (Items == nullptr) return;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    if (auto* item = AsNode(Items->GetItem(i))) Into->Add(FieldFromItem(S, item, false));
  }
}

// The text of an item joined to the text so far by one blank.
void AddWord(WideString& Text, WideStringView Word) {
  // An empty word adds no blank either, so an absent part leaves no double gap in the text.
  if (Word.empty()) return;
  // The blank is added only where nothing separates the words yet: "merge into" and "t" give
  // "merge into t", while a word that follows a line break starts right at the line's beginning.
  if (!Text.empty() && Text.back() != u' ' && Text.back() != u'\n') Text += u' ';
  Text += Word;
}

// The update fields, the insert columns and the insert values all get their text here, so a change
// of style touches all three in RebuildText.
WideString ListText(TLzFieldList* List) {
  TListStyle style;
  style.Indented = false;
  style.Placed = false;
  return FieldListText(List, style);
}

}  // namespace

// The three lists are created here and afterwards only cleared, so the methods below use them
// without a null test even when nothing has been analysed.
TMergeSqlStatement::TMergeSqlStatement(TDbVendor Vendor)
    : TCustomSqlStatement(Vendor),
      InsertValues(std::make_unique<TLzFieldList>(false)),
      UpdateFields(std::make_unique<TLzFieldList>(false)),
      InsertColumns(std::make_unique<TLzFieldList>(false)) {
  SqlStatementType = sstMerge;
}

TMergeSqlStatement::~TMergeSqlStatement() = default;

// The node kind is checked before the static cast, so a root of another kind yields null just as a
// missing root does. The methods below start from this call and must handle null.
TLz_MergeStmt* TMergeSqlStatement::RawMerge() const {
  return ParseTreeRoot != nullptr && ParseTreeRoot->NodeKind == nkMergeStmt
             ? static_cast<TLz_MergeStmt*>(ParseTreeRoot)
             : nullptr;
}

void TMergeSqlStatement::ResetAnalysis() {
  TCustomSqlStatement::ResetAnalysis();
  InsertValues->Clear();
  UpdateFields->Clear();
  InsertColumns->Clear();
}

// A missing root, or a failure while reading, leaves the statement unparsed:
// its text is then its source, never a rebuild of a partial model.
int32_t TMergeSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  TLz_MergeStmt* raw = RawMerge();
  // Returns before any state is touched: with no MERGE root, the results of an earlier analysis
  // and the Parsed flag stay as they were.
  if (raw == nullptr) return -1;
  SetOwnstmt(Parent);
  // Stays false until the last step of the read, so that leaving early by an exception cannot make
  // RebuildText use half-filled lists.
  Parsed = false;
  try {
    // Emptied because the reads below append; a second analysis would otherwise list each field
    // twice.
    InsertValues->Clear();
    UpdateFields->Clear();
    InsertColumns->Clear();
    GetFields()->Clear();
    GetTables()->Clear();
    SourceStatement = nullptr;
    SourceTable = nullptr;
    // DeleteToken is set only when a DELETE is found, and the later methods take a non-null value
    // as the sign that there is one. It must be cleared so that an earlier result does not linger.
    DeleteToken = nullptr;
    DeleteWhereToken = nullptr;
    DeleteCondition = nullptr;
    // Keeps which WHEN branch was written first; RebuildText and Iterate use it to put the two
    // branches in source order.
    MatchedFirst = raw->MatchedFirst;
    MergeTargetTable = BuildTableFromReference(this, raw->TargetTable);
    TargetTable = MergeTargetTable;
    // A source written as a name or a query (and an alias) is the source
    // table too: the ON condition and the WHEN parts name its columns
    // through it. Read before them, so that they find it; a query source,
    // as a FROM subquery, sees none of the statement's tables.
    if (DbVendor != DbVMssql && DbVendor != DbVDB2 &&
        (raw->SourceName != nullptr || raw->UsingQuery != nullptr)) {
      // Created once and reused by later analyses. Both the referenced node and the alias are
      // assigned each time, so a null alias replaces an old one.
      if (!FNamedSource) FNamedSource = std::make_unique<TLz_TableRef>();
      FNamedSource->ReferencedNode =
          raw->SourceName != nullptr ? raw->SourceName : raw->UsingQuery;
      FNamedSource->AliasClause = raw->SourceAlias;
      SourceTable = BuildTableFromReference(this, FNamedSource.get());
      // Only a source that was built as a subquery yields a SourceStatement. For a plain name it
      // stays null, and the text and the walk take raw->SourceName instead.
      if (SourceTable != nullptr && SourceTable->Kind == kTableSubquery) {
        SourceStatement = SourceTable->Subquery();
      }
    }
    // A SQL Server source is a table reference the ON condition names too.
    if (DbVendor == DbVMssql) SourceTable = BuildTableFromReference(this, raw->SourceTable);
    if (auto* on = NodeCast<TLzCustomExpression>(raw->OnCondition))
      on->Analyze(this, 0, true, nullptr);
    const TLzDmlDialectHooks& hooks = DmlDialectHooks();
    if (DbVendor == DbVMssql) {
      if (auto* top = dynamic_cast<TLzTopClause*>(raw->TopClause)) top->Analyze(this);
      // The WHEN items are handled by a dialect hook that may be unset. Without it they are not
      // analysed, yet the statement still counts as parsed, and RebuildText takes their text from
      // the raw list.
      if (raw->MssqlWhenList != nullptr && hooks.AnalyzeMssqlMergeWhen != nullptr) {
        for (int32_t i = 0; i < raw->MssqlWhenList->Count(); ++i) {
          if (auto* clause = AsNode(raw->MssqlWhenList->GetItem(i)))
            hooks.AnalyzeMssqlMergeWhen(clause, this);
        }
      }
      if (raw->OutputClause != nullptr && hooks.AnalyzeOutputClause != nullptr)
        hooks.AnalyzeOutputClause(raw->OutputClause, this);
    } else if (DbVendor == DbVDB2) {
      SourceTable = BuildTableFromReference(this, raw->SourceTable);
      if (raw->Db2WhenList != nullptr && hooks.AnalyzeDb2MergeWhen != nullptr) {
        for (int32_t i = 0; i < raw->Db2WhenList->Count(); ++i) {
          if (auto* item = AsNode(raw->Db2WhenList->GetItem(i)))
            hooks.AnalyzeDb2MergeWhen(item, this);
        }
      }
    } else {
      if (Present(raw->WhenMatched)) {
        if (TLz_DummyNode* update = UpdatePart(raw)) {
          ReadItems(this, update->List1(), UpdateFields.get());
          // The WHERE token and the condition are read only when slot 3 holds a DELETE token, so
          // neither is ever set without DeleteToken.
          if (TSourceToken* del = AsToken(update->Slot(3))) {
            DeleteToken = del;
            DeleteWhereToken = AsToken(update->Slot(4));
            DeleteCondition = NodeCast<TLzCustomExpression>(update->Node1);
            if (DeleteCondition != nullptr) DeleteCondition->Analyze(this, 4, true, nullptr);
          }
        }
      }
      if (Present(raw->WhenNotMatched)) {
        if (TLz_DummyNode* insert = InsertPart(raw)) {
          // Columns and values come from separate places in the insert part, List1 and Node6, and
          // are kept as two lists because other slots are walked between them.
          ReadItems(this, insert->List1(), InsertColumns.get());
          ReadItems(this, NodeCast<TLz_List>(insert->Node6()), InsertValues.get());
        }
      }
    }
    // Must remain the last step, after everything that can throw.
    Parsed = true;
    return 0;
  } catch (const std::exception&) {
    // The lists may be partly filled at this point. Parsed being false is what keeps RebuildText
    // from using them.
    Parsed = false;
    return -1;
  }
}

// ---- rebuilt text ---------------------------------------------------------------------------

void TMergeSqlStatement::RebuildText() {
  TLz_MergeStmt* raw = RawMerge();
  if (raw == nullptr || !Parsed) {
    // Nothing read: the statement as written.
    TCustomSqlStatement::RebuildText();
    return;
  }
  // Only the first token brings its comments along; the other tokens written here go through
  // PlainTextOf. The literal word stands in when the tree holds no MERGE token.
  WideString text = raw->MergeToken != nullptr ? raw->MergeToken->GetTextWithComments() : u"merge";
  if (raw->IntoToken != nullptr) {
    text += u' ';
    text += PlainTextOf(raw->IntoToken);
  }
  // Starts a part on a new line, whereas AddWord continues the current one. Both this and the next
  // lambda change the local text by reference, so the order of the calls below is the order of the
  // output.
  const auto onLine = [&](WideStringView Part) {
    EnsureLineBreakInPlace(text);
    text += Part;
  };
  // Shared by all dialects, as the ON part follows the source in each of them. It continues the
  // line of the source and does not start one.
  const auto condition = [&] {
    AddWord(text, PlainTextOf(raw->OnToken));
    if (raw->OnCondition != nullptr) {
      WideString on = raw->OnCondition->GetAsText();
      FallBackToSource(this, raw->OnCondition, on);
      AddWord(text, on);
    }
  };
  if (DbVendor == DbVMssql && raw->TopClause != nullptr) AddWord(text, raw->TopClause->GetAsText());
  if (TargetTable != nullptr) AddWord(text, TargetTable->GetAsText());
  onLine(PlainTextOf(raw->UsingToken));
  // These two dialects keep their WHEN parts as a list of raw items, each put on its own line in
  // list order. The other dialects use the two fixed branches and the field lists filled by
  // Analyze.
  if (DbVendor == DbVMssql || DbVendor == DbVDB2) {
    if (SourceTable != nullptr) AddWord(text, SourceTable->GetAsText());
    condition();
    TLz_List* items = DbVendor == DbVMssql ? raw->MssqlWhenList : raw->Db2WhenList;
    for (int32_t i = 0; items != nullptr && i < items->Count(); ++i)
      onLine(ItemText(items->GetItem(i)));
    if (DbVendor == DbVMssql) {
      if (raw->OutputClause != nullptr) onLine(raw->OutputClause->GetAsText());
      if (raw->OptionClause != nullptr) onLine(raw->OptionClause->GetAsText());
    } else if (raw->Db2ElsePart != nullptr) {
      onLine(ItemText(raw->Db2ElsePart->Slot(1)) + u" " + ItemText(raw->Db2ElsePart->Slot(2)));
    }
  } else {
    if (raw->SourceName != nullptr) AddWord(text, raw->SourceName->GetAsText());
    if (SourceStatement != nullptr) AddWord(text, QueryText(this, SourceStatement));
    if (raw->SourceAlias != nullptr) AddWord(text, raw->SourceAlias->GetAsText());
    condition();
    const auto matched = [&] {
      TLz_DummyNode* branch = raw->WhenMatched;
      if (!Present(branch)) return;
      // Slot 1 opens the line and slots 2 and 3 follow on it, then slots 1 and 2 of the update
      // part, then the fields.
      onLine(ItemText(branch->Slot(1)));
      AddWord(text, ItemText(branch->Slot(2)));
      AddWord(text, ItemText(branch->Slot(3)));
      if (TLz_DummyNode* update = UpdatePart(raw)) {
        AddWord(text, ItemText(update->Slot(1)));
        AddWord(text, ItemText(update->Slot(2)));
      }
      AddWord(text, ListText(UpdateFields.get()));
      // The DELETE belongs to the matched branch and comes after its update fields, on a line of
      // its own. Its WHERE token and condition are added only if they were found.
      if (DeleteToken != nullptr) {
        onLine(PlainTextOf(DeleteToken));
        if (DeleteWhereToken != nullptr) {
          text += u' ';
          text += PlainTextOf(DeleteWhereToken);
        }
        if (DeleteCondition != nullptr) {
          WideString del = DeleteCondition->GetAsText();
          FallBackToSource(this, DeleteCondition, del);
          text += u' ';
          text += del;
        }
      }
    };
    const auto notMatched = [&] {
      TLz_DummyNode* branch = raw->WhenNotMatched;
      if (!Present(branch)) return;
      onLine(ItemText(branch->Slot(1)));
      // This branch has one word more than the matched one: slot 1 opens the line and slots 2, 3
      // and 4 follow, where the matched branch stops at 3.
      for (int32_t k = 2; k <= 4; ++k) AddWord(text, ItemText(branch->Slot(k)));
      TLz_DummyNode* insert = InsertPart(raw);
      // The literal word is used only when there is no insert part; further down, "values" also
      // stands in when the part exists but its slot 4 is empty.
      AddWord(text, insert != nullptr ? ItemText(insert->Slot(1)) : WideString(u"insert"));
      text += u" (";
      text += ListText(InsertColumns.get());
      text += u")";
      AddWord(text, insert != nullptr && insert->Slot(4) != nullptr ? ItemText(insert->Slot(4))
                                                                    : WideString(u"values"));
      text += u" (";
      text += ListText(InsertValues.get());
      text += u")";
    };
    if (MatchedFirst) {
      matched();
      notMatched();
    } else {
      notMatched();
      matched();
    }
  }
  // Joined without a blank, so a final ")" and ";" give ");".
  if (DelimiterToken != nullptr) text += PlainTextOf(DelimiterToken);
  // The text is built in a local and handed over only here, so an exception on the way leaves the
  // previous rebuilt text in place.
  RebuiltText() = std::move(text);
}

// ---- walk -----------------------------------------------------------------------------------

void TMergeSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_MergeStmt* raw = RawMerge();
  // Only the raw root decides here, not Parsed, so a MERGE whose analysis failed is still walked
  // with whatever was read.
  if (raw == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  WalkFrame(Visitor, [&] {
    // PreVisit and PostVisit bracket the whole walk, so a visitor meets the statement before its
    // first part and again after its delimiter.
    Visitor->PreVisit(this);
    WalkItem(raw->MergeToken, Visitor);
    WalkItem(raw->IntoToken, Visitor);
    if (DbVendor == DbVMssql) WalkItem(raw->TopClause, Visitor);
    WalkItem(TargetTable, Visitor);
    WalkItem(raw->UsingToken, Visitor);
    if (DbVendor == DbVMssql || DbVendor == DbVDB2) {
      WalkItem(SourceTable, Visitor);
      WalkItem(raw->OnToken, Visitor);
      WalkItem(raw->OnCondition, Visitor);
      TLz_List* items = DbVendor == DbVMssql ? raw->MssqlWhenList : raw->Db2WhenList;
      for (int32_t i = 0; items != nullptr && i < items->Count(); ++i)
        WalkItem(items->GetItem(i), Visitor);
      if (DbVendor == DbVMssql) {
        WalkItem(raw->OutputClause, Visitor);
        WalkItem(raw->OptionClause, Visitor);
      } else if (raw->Db2ElsePart != nullptr) {
        WalkItem(raw->Db2ElsePart->Slot(1), Visitor);
        WalkItem(raw->Db2ElsePart->Slot(2), Visitor);
      }
    } else {
      WalkItem(raw->SourceName, Visitor);
      WalkItem(SourceStatement, Visitor);
      WalkItem(raw->SourceAlias, Visitor);
      WalkItem(raw->OnToken, Visitor);
      WalkItem(raw->OnCondition, Visitor);
      // Follows the same order as the matched lambda in RebuildText; a part added to one has to be
      // added to the other to keep walk and text in step.
      const auto matched = [&] {
        TLz_DummyNode* branch = raw->WhenMatched;
        if (!Present(branch)) return;
        for (int32_t k = 1; k <= 3; ++k) WalkItem(branch->Slot(k), Visitor);
        if (TLz_DummyNode* update = UpdatePart(raw)) {
          WalkItem(update->Slot(1), Visitor);
          WalkItem(update->Slot(2), Visitor);
        }
        UpdateFields->Iterate(Visitor);
        if (DeleteToken != nullptr) {
          WalkItem(DeleteToken, Visitor);
          WalkItem(DeleteWhereToken, Visitor);
          WalkItem(DeleteCondition, Visitor);
        }
      };
      const auto notMatched = [&] {
        TLz_DummyNode* branch = raw->WhenNotMatched;
        if (!Present(branch)) return;
        for (int32_t k = 1; k <= 4; ++k) WalkItem(branch->Slot(k), Visitor);
        TLz_DummyNode* insert = InsertPart(raw);
        if (insert != nullptr) WalkItem(insert->Slot(1), Visitor);
        // The lists are threaded between the slots: 1, 2, the columns, 3, 4, 5, the values, 6.
        // Without an insert part the slots are left out, but both lists are still walked.
        if (insert != nullptr) WalkItem(insert->Slot(2), Visitor);
        InsertColumns->Iterate(Visitor);
        for (int32_t k = 3; insert != nullptr && k <= 5; ++k) WalkItem(insert->Slot(k), Visitor);
        InsertValues->Iterate(Visitor);
        if (insert != nullptr) WalkItem(insert->Slot(6), Visitor);
      };
      if (MatchedFirst) {
        matched();
        notMatched();
      } else {
        notMatched();
        matched();
      }
    }
    WalkItem(DelimiterToken, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- layout ---------------------------------------------------------------------------------

void TMergeSqlStatement::MarkLineBreaks() {
  TLz_MergeStmt* raw = RawMerge();
  if (raw == nullptr) return;
  // USING and ON each begin a line at offset 0 in the layout. This differs from RebuildText, which
  // breaks before USING but keeps ON on the line of the source.
  BreakAt(raw->UsingToken, 0);
  BreakAt(raw->OnToken, 0);
  // Only the ELSE part gets its break here; the WHEN items of this dialect are passed on in
  // LayoutChildren.
  if (DbVendor == DbVDB2) {
    if (raw->Db2ElsePart != nullptr) BreakAt(AsToken(raw->Db2ElsePart->Slot(1)), 0);
    return;
  }
  if (DbVendor == DbVMssql) return;
  const int32_t indent = FmtOpt()->IndentSize();
  if (Present(raw->WhenMatched)) {
    BreakAt(AsToken(raw->WhenMatched->Slot(1)), 0);
    // The first token of the update part, the DELETE and the two tokens of the insert part sit one
    // indent step in, under the WHEN lines that stay at 0.
    if (TLz_DummyNode* update = UpdatePart(raw)) BreakAt(AsToken(update->Slot(1)), indent);
    BreakAt(DeleteToken, indent);
  }
  if (Present(raw->WhenNotMatched)) {
    BreakAt(AsToken(raw->WhenNotMatched->Slot(1)), 0);
    if (TLz_DummyNode* insert = InsertPart(raw)) {
      BreakAt(AsToken(insert->Slot(1)), indent);
      BreakAt(AsToken(insert->Slot(4)), indent);
    }
  }
}

void TMergeSqlStatement::LayoutChildren() {
  TLz_MergeStmt* raw = RawMerge();
  if (raw == nullptr) return;
  // The last argument is the token the child follows: the target after MERGE, the source after
  // USING, the condition after ON.
  LayoutChild(TargetTable, this, false, 0, raw->MergeToken);
  if (DbVendor == DbVMssql || DbVendor == DbVDB2) {
    LayoutChild(SourceTable, this, false, 0, raw->UsingToken);
    LayoutChild(raw->OnCondition, this, false, 0, raw->OnToken);
    TLz_List* items = DbVendor == DbVMssql ? raw->MssqlWhenList : raw->Db2WhenList;
    // WHEN items have no leading token of the statement to follow, so they are passed with a null
    // token and the flag set to true, unlike the children above.
    for (int32_t i = 0; items != nullptr && i < items->Count(); ++i)
      LayoutChild(AsNode(items->GetItem(i)), this, true, 0, nullptr);
    if (DbVendor == DbVMssql) {
      LayoutChild(raw->OutputClause, this, true, 0, nullptr);
      LayoutChild(raw->OptionClause, this, true, 0, nullptr);
    }
    return;
  }
  // Only a query source is laid out here; for a plain name SourceStatement is null.
  LayoutChild(SourceStatement, this, false, 0, raw->UsingToken);
  if (Present(raw->WhenMatched)) {
    TLz_DummyNode* update = UpdatePart(raw);
    LayoutChild(UpdateFields.get(), this, false, 0,
                update != nullptr ? AsToken(update->Slot(1)) : nullptr);
    // Laid out after its DELETE, so that the condition's later lines go
    // under its first word, not back to the margin.
    if (DeleteToken != nullptr) LayoutChild(DeleteCondition, this, false, 0, DeleteToken);
  }
  if (Present(raw->WhenNotMatched)) {
    TLz_DummyNode* insert = InsertPart(raw);
    // Both insert lists take the first token of the insert part as their reference, the values as
    // well as the columns. Without an insert part it is null.
    TSourceToken* offset = insert != nullptr ? AsToken(insert->Slot(1)) : nullptr;
    LayoutChild(InsertColumns.get(), this, false, 0, offset);
    LayoutChild(InsertValues.get(), this, false, 0, offset);
  }
}

}  // namespace lz
