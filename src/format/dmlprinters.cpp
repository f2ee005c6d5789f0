// The DELETE, INSERT, UPDATE and MERGE printers.
#include "format/dmlprinters.h"

#include <initializer_list>
#include <utility>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "format/pptext.h"
#include "format/stmtprinterparts.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"

namespace lz {

// Writes the formatted text of the data-changing statements. A statement makes its printer on
// first demand, and the printer finds the statement again through Owner(), reads its raw parse
// node and appends the clauses in the order they are to be read. DELETE, INSERT and UPDATE share
// TDmlComposer, which holds the keyword column and the text so far, so the column must be set
// before the first keyword is padded and Finish must come last, as it moves the text out. MERGE
// has no keyword column and fills a text of its own. WithComments is on while the clauses are
// written and off again at the end.
void TDeleteSqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TDeleteSqlStatementPP(this);
}

void TInsertSqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TInsertSqlStatementPP(this);
}

void TUpdateSqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TUpdateSqlStatementPP(this);
}

void TMergeSqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMergeSqlStatementPP(this);
}

namespace {

// Neither empty nor the single blank that removes a clause.
bool Present(WideStringView Text) { return !Text.empty() && Text != u" "; }

using printer::HasInput;
using printer::Ready;
using printer::Tok;
using printer::Word;

// Keyword Index of a clause node, or Fallback when a tree built in code
// lacks it.
WideString Word(TLz_Node* Node, int32_t Index, WideStringView Fallback) {
  // Two arguments, the first a token, select the overload brought in from printer, so this does
  // not call itself. Callers may pass a null node when the statement has no raw parse node.
  return Word(KeywordAt(Node, Index), Fallback);
}

// The two words of an isolation clause (WITH and the level).
WideString IsolationWords(TLz_DummyNode* Clause) {
  // The isolation text can be set while no clause node exists. The empty result is then dropped by
  // Line, so no blank line appears.
  if (Clause == nullptr) return {};
  return ItemText(Clause->Slot(1), true) + u" " + ItemText(Clause->Slot(2), true);
}

// The composition every keyword-column printer shares: the column K, the
// side the keywords are padded on and the text so far.
class TDmlComposer {
 public:
  TDmlComposer(TCustomSqlStatement* S, uint8_t Align) : s(S), align(Align) {}

  // K is read at the time of the call, so a change of K affects the keywords padded afterwards and
  // leaves earlier ones as they are. With K at 6 the three letters of SET get three blanks; align
  // 0 selects one side and other values the other.
  WideString Pad(WideStringView Keyword, uint8_t Align) const {
    return PadText(K, Keyword, Align == 0);
  }
  WideString Pad(WideStringView Keyword) const { return Pad(Keyword, align); }
  // A clause on a line of its own: the keyword padded, one blank, the body
  // with its later lines under its first.
  void Clause(WideStringView Keyword, WideStringView Body, uint8_t Align) {
    // The body starts one blank after the keyword column, which is why its later lines are
    // indented by K + 1: by 7 when K is 6, by 12 when K is 11.
    t.Break().Add(Pad(Keyword, Align)).Blank().Fix(Body, K + 1);
  }
  void Clause(WideStringView Keyword, WideStringView Body) { Clause(Keyword, Body, align); }
  // A clause written as its own text on a line of its own.
  void Line(WideStringView Text) {
    // Callers pass the result of ReturningText and IsolationWords without testing it, so an absent
    // clause must end here without adding a line break.
    if (!Text.empty()) t.Break().Add(Text);
  }

  // WHERE or WHERE CURRENT OF, with the AND and OR lines moved left under
  // the keyword when the options ask for it. AfterFrom: DELETE written with
  // FROM, whose column is the pair's.
  void Where(TLz_Node* Node, bool AfterFrom) {
    // An empty override means there is none, and the condition alone decides. A single blank
    // removes the clause. Other text keeps the clause but is not written itself, as the body below
    // comes from the condition.
    const WideStringView over = s->WhereClauseText();
    if (over.empty() ? s->WhereCondition == nullptr : !Present(over)) return;
    // The text written is always the condition's; without one nothing is.
    if (s->WhereCondition == nullptr) return;
    WideString k;
    // The words are joined as the node holds them, so WHERE gives one word and WHERE CURRENT OF
    // three, without a case for either form.
    for (int32_t i = 0; i < KeywordCount(Node); ++i) {
      if (i > 0) k += u' ';
      k += Tok(KeywordAt(Node, i));
    }
    if (k.empty()) k = u"where";
    const TLzFmtOpt& opt = *FmtOpt();
    int32_t shift = 0;
    TLzCustomExpression* condition = AsExpression(s->WhereCondition);
    // The test looks at the top operator alone. A single comparison, or a condition wholly in
    // parentheses, has no AND or OR line at its outer level to move.
    if (opt.AndOrUnderWhere != 0 && condition != nullptr &&
        (condition->OpType == Expr_AND || condition->OpType == Expr_OR)) {
      // A shift of 4 with K at 6 puts later lines at 6 - 4 + 1 = 3, so a three-letter AND fills
      // columns 3 to 5 and ends where the keyword column ends. With K at 11 it fills 8 to 10. A
      // shift of K + 1 gives 0, the start of the line.
      shift = opt.KeywordAlign() == 1 ? 4 : (AfterFrom ? K + 6 : K + 1);
    }
    t.Break().Add(Pad(k)).Blank().Fix(s->WhereCondition->GetPrettyText(), K - shift + 1);
  }

  void OrderBy(TLz_Node* Node, WideStringView Plain, WideStringView Pretty) {
    // The plain text decides whether the clause is written and the pretty text is what is written,
    // so an override of one blank removes it even though sort items exist.
    if (!Present(Plain)) return;
    // The alignment comes from the general option here and in Limit, not from the statement's own
    // one that the other padded clauses use.
    Clause(Word(Node, 0, u"order") + u" " + Word(Node, 1, u"by"), Pretty, FmtOpt()->KeywordAlign());
  }
  void Limit(TLz_SelectLimitClause* Node, WideStringView Text) {
    if (!Present(Text)) return;
    // The keyword comes from the node, but the body is the text passed in, so a limit set in code
    // without a node still prints with the fallback word.
    Clause(Word(Node != nullptr ? Node->LimitToken : nullptr, u"limit"), Text,
           FmtOpt()->KeywordAlign());
  }

  // The WITH clause in front, the terminator at the end.
  WideString Finish() {
    // The WITH text goes in front once the rest is complete. Its closing line break lets the
    // statement's first keyword start a line, as the padding assumes.
    if (s->WithClause != nullptr) {
      WideString with = EnsureLineBreak(s->WithClause->GetPrettyText());
      with += t.Text;
      t.Text = std::move(with);
    }
    // The delimiter follows the last character directly, after whichever clause came last.
    if (s->DelimiterToken != nullptr) t.Add(Tok(s->DelimiterToken));
    // Undoes the switch the three callers make before their first token text. Leaving it on would
    // change how later requests for this statement's text treat comments.
    s->Format().WithComments = false;
    // The text is moved out, so the composer must not be used after this call.
    return std::move(t.Text);
  }

  TCustomSqlStatement* s;
  uint8_t align;
  // Six is the length of DELETE, INSERT and UPDATE. The printers raise it to 11, the length of
  // DELETE FROM and INSERT INTO, when the second word belongs to the head.
  int32_t K = 6;
  TPPText t;
};

// The RETURNING clause: the override decides whether it is written.
WideString ReturningText(TLzReturningClause* Clause, WideStringView Getter) {
  // An empty or single-blank getter suppresses the clause even when a node exists. Otherwise the
  // node's formatted text is preferred, and the getter's own text serves when there is no node.
  if (!Present(Getter)) return {};
  return Clause != nullptr ? Clause->GetPrettyText() : WideString(Getter);
}

}  // namespace

// ---- DELETE ---------------------------------------------------------------------------------

WideString TDeleteSqlStatementPP::GetPrettyText() {
  // The printer holds its owner as a general node, so the type is checked before use. A wrong
  // owner yields a message text naming the expected class, not a failure.
  auto* s = dynamic_cast<TDeleteSqlStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TDeleteSqlStatement::StaticClassName(), Owner());
  if (!Ready(s)) return {};
  // Must come before the first token or clause text is fetched, because those texts are built on
  // the spot. Finish resets it.
  s->Format().WithComments = true;
  // This can be null, so later reads of it test for null and fall back on plain keywords or on the
  // statement's own lists.
  TLz_DeleteStmt* raw = s->RawDelete();
  TDmlComposer c(s, FmtOpt()->DeleteKeywordAlign);
  TPPText& t = c.t;
  WideString h = Word(raw != nullptr ? raw->DeleteToken : nullptr, u"delete");
  if (s->TopClause() != nullptr) h += u" " + s->TopClause()->GetPrettyText();
  TSourceToken* from = raw != nullptr ? raw->FromToken : nullptr;
  bool afterFrom = false;
  if (s->DbVendor == DbVMysql) {
    // The sources as the join printers write them, unless overridden.
    const WideString joins = s->MySQLJoinTablesText().empty()
                                 ? s->GetFromJoinsPrettyText()
                                 : WideString(s->MySQLJoinTablesText());
    // MySQL has three layouts. With joins and USING it is DELETE FROM targets, then USING joins;
    // with joins alone it is DELETE targets, then FROM joins; without joins it is DELETE FROM
    // targets.
    if (s->FromJoins.GetCount() > 0 && s->HasUsing) {
      h += u" " + Word(from, u"from");
      // Set before the head is padded, so that DELETE FROM fills the column and both the targets
      // and the USING body start at column 12.
      c.K = 11;
      afterFrom = true;
      t.Add(c.Pad(h)).Blank().Fix(s->GetTargetTablesText(), c.K + 1);
      c.Clause(Word(raw != nullptr ? raw->UsingToken : nullptr, u"using"), joins);
    } else if (s->FromJoins.GetCount() > 0) {
      // FROM is not part of the head here, so K stays 6, and the targets and the joins on the FROM
      // line both start at column 7.
      t.Add(c.Pad(h)).Blank().Fix(s->GetTargetTablesText(), c.K + 1);
      c.Clause(Word(from, u"from"), joins);
    } else {
      h += u" " + Word(from, u"from");
      c.K = 11;
      afterFrom = true;
      t.Add(c.Pad(h)).Blank().Fix(s->GetTargetTablesText(), c.K + 1);
    }
  } else {
    const WideString target =
        s->TargetTableText().empty()
            ? (s->TargetTable != nullptr ? s->TargetTable->GetPrettyText() : WideString())
            : WideString(s->TargetTableText());
    // Access may name columns, as in DELETE t.* FROM t, so FROM moves from the head to a line of
    // its own and the column stays at 6.
    if (s->DbVendor == DbVAccess && s->GetFields()->Count() > 0) {
      // The columns stand between DELETE and FROM.
      t.Add(c.Pad(h)).Blank().Fix(s->GetFieldsPrettyText(), c.K + 1);
      c.Clause(Word(from, u"from"), target);
    } else {
      // FROM is written in the head when the source had it, since some vendors accept DELETE
      // without it. No fallback word is used, so the short form stays short.
      if (from != nullptr) h += u" " + Tok(from);
      if (s->HasFrom) {
        c.K = 11;
        afterFrom = true;
      }
      t.Add(c.Pad(h)).Blank().Fix(target, c.K + 1);
    }
    // OUTPUT stands between the target and the second FROM, which is the order Transact-SQL
    // requires.
    if (s->OutputClause() != nullptr) c.Line(s->OutputClause()->GetPrettyText());
    // This is the second FROM, which lists the joined sources, and it takes its keyword from
    // another node than the FROM after DELETE.
    if (s->FromJoins.GetCount() > 0) {
      c.Clause(Word(raw != nullptr ? raw->FromClause : nullptr, 0, u"from"),
               s->GetFromJoinsPrettyText());
    }
  }
  if (Present(s->GetIncludeClauseText())) c.Line(s->GetIncludeClauseText());
  // Access is excluded because its fields were already written between DELETE and FROM; writing
  // them again would repeat the list.
  if (s->DbVendor != DbVAccess && s->GetFields()->Count() > 0) c.Line(s->GetFieldsPrettyText());
  // afterFrom tells Where which column the head used, since the shift for AND and OR lines depends
  // on it.
  c.Where(raw != nullptr ? raw->WhereClause : nullptr, afterFrom);
  c.Line(ReturningText(s->ReturningClause(), s->GetReturningClauseText()));
  if (Present(s->GetIsolationClauseText())) c.Line(IsolationWords(s->IsolationClause()));
  c.OrderBy(raw != nullptr ? raw->OrderByClause : nullptr, s->GetOrderByText(),
            s->GetOrderByPrettyText());
  c.Limit(s->LimitClause(), s->GetLimitText());
  if (Present(s->GetOptionClauseText())) c.Line(s->GetOptionClauseText());
  return c.Finish();
}

// ---- INSERT ---------------------------------------------------------------------------------

WideString TInsertSqlStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TInsertSqlStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TInsertSqlStatement::StaticClassName(), Owner());
  if (!Ready(s)) return {};
  const TLzFmtOpt& opt = *FmtOpt();
  TDmlComposer c(s, opt.InsertKeywordAlign);
  TPPText& t = c.t;
  // Chosen before anything is padded: with INTO the target starts at column 12, without it at
  // column 7.
  c.K = s->IntoPresent ? 11 : 6;
  s->Format().WithComments = true;
  TLz_InsertStmt* raw = s->RawInsert();
  WideString h = Word(raw, 0, u"insert");
  if (s->TopClause() != nullptr) h += u" " + s->TopClause()->GetPrettyText();
  if (s->IntoPresent) h += u" " + Word(raw, 1, u"into");
  // A target text set by the caller replaces the table's own formatted text; an empty one means
  // nothing was set.
  const WideString target =
      s->TargetTableText().empty()
          ? (s->TargetTable != nullptr ? s->TargetTable->GetPrettyText() : WideString())
          : WideString(s->TargetTableText());
  t.Add(c.Pad(h)).Blank().Fix(target, c.K + 1);

  // The column list on a line of its own, indented by the keyword column.
  TLz_Node* table = s->TargetTable;
  // The target table's first two keywords enclose the column list. The first opens the text here
  // and the second is appended after the list has been joined.
  WideString columns = KeywordCount(table) > 0 ? Tok(KeywordAt(table, 0)) : WideString();
  TLzFieldList* fields = s->GetFields();
  TPPText list;
  // The list is composed apart from the statement, so its line breaks are independent of the
  // keyword column until it is put in place below.
  for (int32_t i = 0; i < fields->Count(); ++i) {
    list.Hang(fields->GetField(i)->GetPrettyText());
    if (i + 1 == fields->Count()) break;
    TLzField* next = fields->GetField(i + 1);
    // A separator is stored with the field that follows it, so the comma after field i comes from
    // field i + 1. Fields made in code may have none and get a plain comma.
    const WideString separator =
        next->SeparatorToken() != nullptr ? next->SeparatorToken()->GetTextWithComments() : u",";
    AppendListSeparator(list.Text, separator, opt.InsertColumnListOption(), opt.LfComma);
  }
  if (!list.Empty()) {
    TPPText joined;
    // Later lines are indented by one to clear a one-character opening word, so the column names
    // stand under each other.
    joined.Add(columns).Fix(list.Text, 1);
    columns = std::move(joined.Text);
  }
  if (KeywordCount(table) >= 2) columns += Tok(KeywordAt(table, 1));
  // With K at 11 an opening parenthesis lands in column 11 and the names in column 12, right under
  // the target name.
  if (!columns.empty()) t.Break().Blanks(c.K).Fix(columns, c.K);

  if (s->OutputClause() != nullptr) c.Line(s->OutputClause()->GetPrettyText());
  if (Present(s->GetIncludeClauseText())) c.Line(s->GetIncludeClauseText());
  TLz_Node* values = raw != nullptr ? raw->ValuesNode : nullptr;
  switch (s->ValueKind) {
    case ivkValues:
      t.Break().Add(c.Pad(Word(values, 0, u"values")));
      // These vendors take several rows in one VALUES, so the rows are printed as a list. An empty
      // list still needs its parentheses, giving VALUES ().
      if (s->DbVendor == DbVMssql || s->DbVendor == DbVMysql || s->DbVendor == DbVDB2) {
        if (s->ValueRows.Count() > 0) {
          t.Fix(s->GetValueRowsPrettyText(), c.K);
        } else {
          t.Add(Word(values, 1, u"(")).Add(Word(values, 2, u")"));
        }
      } else {
        // A row without parentheses (a record) still needs its blank.
        TSourceToken* open = KeywordAt(values, 1);
        if (open == nullptr && LastLineLength(t.Text) <= c.K) t.Blank();
        // The parentheses are taken from the source and not supplied when absent, because putting
        // them around a record variable would change the statement.
        t.Add(Tok(open)).Fix(s->GetValuesPrettyText(), c.K + 1).Add(Tok(KeywordAt(values, 2)));
      }
      break;
    case ivkQuery:
      // The query is formatted as a statement of its own and starts at the left edge, not at the
      // body column.
      c.Line(s->GetValuesPrettyText());
      break;
    case ivkDefaultValues:
      t.Break().Add(Word(values, 0, u"default")).Blank().Add(Word(values, 1, u"values"));
      break;
    case ivkExecute:
      if (raw != nullptr && raw->ExecuteNode != nullptr) c.Line(raw->ExecuteNode->GetPrettyText());
      break;
    case ivkTableFunction:
    case ivkName:
      // The word and the source: a table function, or a name.
      if (raw != nullptr) {
        // The two kinds differ just in the node that holds the source, so they share one layout.
        TLz_Node* source = s->ValueKind == ivkName ? raw->NameSource : raw->TableFunctionSource;
        t.Break().Add(Tok(raw->SourceKeywordToken)).Blank().Add(ItemText(source, true));
      }
      break;
    case ivkSetList:
      c.Clause(Word(raw != nullptr ? raw->SetToken : nullptr, u"set"), s->GetSetListPrettyText());
      break;
    default:
      break;
  }
  // The isolation clause precedes RETURNING here, whereas DELETE and UPDATE write it after
  // RETURNING.
  if (Present(s->GetIsolationClauseText())) c.Line(IsolationWords(s->IsolationClause()));
  c.Line(ReturningText(s->ReturningClause(), s->GetReturningClauseText()));
  return c.Finish();
}

// ---- UPDATE ---------------------------------------------------------------------------------

WideString TUpdateSqlStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TUpdateSqlStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TUpdateSqlStatement::StaticClassName(), Owner());
  if (!Ready(s)) return {};
  s->Format().WithComments = true;
  TLz_UpdateStmt* raw = s->RawUpdate();
  TDmlComposer c(s, FmtOpt()->UpdateKeywordAlign);
  TPPText& t = c.t;
  WideString h = Word(raw, 0, u"update");
  if (s->TopClause() != nullptr) h += u" " + s->TopClause()->GetPrettyText();
  WideString target;
  // The order of choice is an explicit text, then the list of target tables, then the single
  // target table, which is used when the list is empty.
  if (!s->TargetText().empty()) {
    target = s->TargetText();
  } else if (s->TargetTables.GetCount() == 0) {
    target = s->TargetTable != nullptr ? s->TargetTable->GetPrettyText() : WideString();
  } else {
    target = s->GetTargetTablesPrettyText();
  }
  t.Add(c.Pad(h)).Blank().Fix(target, c.K + 1);
  if (Present(s->GetIncludeClauseText())) c.Line(s->GetIncludeClauseText());
  // Always written: an UPDATE without its SET line would not read back.
  const WideString set =
      s->SetClauseText().empty() ? s->GetSetClausePrettyText() : WideString(s->SetClauseText());
  // Present is not asked, so unlike the optional clauses a SET text of one blank does not remove
  // the line.
  c.Clause(Word(raw, 1, u"set"), set);
  // OUTPUT goes after SET and before FROM, the place Transact-SQL gives it in an UPDATE.
  if (s->OutputClause() != nullptr) c.Line(s->OutputClause()->GetPrettyText());
  if (s->FromJoins.GetCount() > 0) {
    c.Clause(Word(raw != nullptr ? raw->FromClause : nullptr, 0, u"from"),
             s->GetFromJoinsPrettyText());
  }
  // The head of an UPDATE has one keyword and K stays 6, so the shift for the DELETE FROM pair
  // never applies.
  c.Where(raw != nullptr ? raw->WhereClause : nullptr, false);
  c.Line(ReturningText(s->ReturningClause(), s->GetReturningClauseText()));
  if (Present(s->GetIsolationClauseText())) c.Line(IsolationWords(s->IsolationClause()));
  c.OrderBy(raw != nullptr ? raw->OrderByClause : nullptr, s->GetOrderByText(),
            s->GetOrderByPrettyText());
  c.Limit(s->LimitClause(), s->GetLimitText());
  if (Present(s->GetOptionClauseText())) c.Line(s->GetOptionClauseText());
  return c.Finish();
}

// ---- MERGE ----------------------------------------------------------------------------------

namespace {

// Gives the node with the action's words, or null when the branch is null. Callers test the result
// and fall back on plain words or skip the missing ones.
TLz_DummyNode* Part(TLz_DummyNode* Branch) {
  return Branch != nullptr ? NodeCast<TLz_DummyNode>(Branch->Node1) : nullptr;
}

// Null items are skipped and blanks go between written ones alone, so an absent word leaves no
// double blank: WHEN, null, MATCHED gives WHEN MATCHED.
void Words(TPPText& t, std::initializer_list<TLzVisitedAbs*> Items) {
  bool first = true;
  for (TLzVisitedAbs* item : Items) {
    if (item == nullptr) continue;
    if (!first) t.Blank();
    t.Add(ItemText(item, true));
    first = false;
  }
}

// The WHEN clauses of SQL Server and DB2, each on a line of its own.
void WhenItems(TPPText& t, TLz_List* Items) {
  // Returning before the break keeps a MERGE without WHEN clauses free of an empty line.
  if (Items == nullptr || Items->Count() == 0) return;
  TPPText w;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    if (i > 0) w.Break();
    w.Add(ItemText(Items->GetItem(i), true));
  }
  t.Break().Add(w.Text);
}

}  // namespace

WideString TMergeSqlStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TMergeSqlStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TMergeSqlStatement::StaticClassName(), Owner());
  if (!Ready(s)) return {};
  TLz_MergeStmt* raw = s->RawMerge();
  // This return comes before WithComments is switched on, so the flag does not stay set when there
  // is nothing to print.
  if (raw == nullptr) return {};
  s->Format().WithComments = true;
  TPPText t;
  t.Add(Word(raw->MergeToken, u"merge"));
  if (raw->IntoToken != nullptr) t.Blank().Add(Tok(raw->IntoToken));
  if (s->DbVendor == DbVMssql && raw->TopClause != nullptr) {
    t.Blank().Add(raw->TopClause->GetPrettyText());
  }
  if (s->TargetTable != nullptr) t.Blank().Add(s->TargetTable->GetPrettyText());
  t.Break().Add(Word(raw->UsingToken, u"using"));
  const WideString on = raw->OnCondition != nullptr ? raw->OnCondition->GetPrettyText() : u"";
  // DB2 and SQL Server keep the source as one table and their WHEN clauses as a list. Other
  // vendors keep name, subquery and alias apart, with at most one matched and one unmatched
  // branch.
  if (s->DbVendor == DbVDB2 || s->DbVendor == DbVMssql) {
    if (s->SourceTable != nullptr) t.Blank().Hang(s->SourceTable->GetPrettyText());
    t.Break().Add(Word(raw->OnToken, u"on")).Blank().Hang(on);
    WhenItems(t, s->DbVendor == DbVDB2 ? raw->Db2WhenList : raw->MssqlWhenList);
    if (s->DbVendor == DbVDB2) {
      if (raw->Db2ElsePart != nullptr) {
        t.Break();
        // DB2's closing ELSE IGNORE, written from its two words.
        Words(t, {raw->Db2ElsePart->Slot(1), raw->Db2ElsePart->Slot(2)});
      }
    } else {
      if (raw->OutputClause != nullptr) t.Break().Add(raw->OutputClause->GetPrettyText());
      if (raw->OptionClause != nullptr) t.Break().Add(raw->OptionClause->GetPrettyText());
    }
  } else {
    if (raw->SourceName != nullptr) t.Blank().Add(raw->SourceName->GetPrettyText());
    // A subquery source is hung at the current column behind USING, and its alias then follows the
    // end of its last line.
    if (s->SourceStatement != nullptr) t.Blank().Hang(StatementPrettyText(s->SourceStatement));
    if (raw->SourceAlias != nullptr) t.Blank().Add(raw->SourceAlias->GetPrettyText());
    t.Break().Add(Word(raw->OnToken, u"on")).Blank().Add(on);
    // The two branches are closures over the same text, so they can run in either order at the end
    // without passing state around.
    const auto matched = [&] {
      TLz_DummyNode* branch = raw->WhenMatched;
      if (branch == nullptr || branch->Slot(1) == nullptr) return;
      TLz_DummyNode* update = Part(branch);
      t.Break();
      // The words of the branch and of its action run together on one line, such as WHEN MATCHED
      // THEN UPDATE SET, and the assignments hang after them.
      Words(t, {branch->Slot(1), branch->Slot(2), branch->Slot(3),
                update != nullptr ? update->Slot(1) : nullptr,
                update != nullptr ? update->Slot(2) : nullptr});
      t.Blank().Hang(s->UpdateFields->GetPrettyText());
      // The DELETE part goes with its branch: without it the statement
      // would delete nothing.
      if (s->DeleteToken != nullptr) {
        t.Break().Add(Tok(s->DeleteToken));
        if (s->DeleteWhereToken != nullptr) t.Blank().Add(Tok(s->DeleteWhereToken));
        if (s->DeleteCondition != nullptr) t.Blank().Hang(s->DeleteCondition->GetPrettyText());
      }
    };
    const auto notMatched = [&] {
      TLz_DummyNode* branch = raw->WhenNotMatched;
      if (branch == nullptr || branch->Slot(1) == nullptr) return;
      TLz_DummyNode* insert = Part(branch);
      t.Break();
      Words(t, {branch->Slot(1), branch->Slot(2), branch->Slot(3), branch->Slot(4)});
      // Taken before the blank, so INSERT starts at column + 1. WHEN NOT MATCHED THEN is 21
      // characters long, which puts INSERT at 22 and VALUES below it after 22 blanks.
      const int32_t column = t.Column();
      t.Blank().Add(insert != nullptr ? ItemText(insert->Slot(1), true) : WideString(u"insert"));
      t.Blank().Add(insert != nullptr && insert->Slot(2) != nullptr
                        ? ItemText(insert->Slot(2), true)
                        : WideString(u"("));
      t.Hang(s->InsertColumns->GetPrettyText());
      t.Add(insert != nullptr && insert->Slot(3) != nullptr ? ItemText(insert->Slot(3), true)
                                                            : WideString(u")"));
      // VALUES under INSERT.
      t.Break().Blanks(column + 1);
      t.Fix(insert != nullptr && insert->Slot(4) != nullptr ? ItemText(insert->Slot(4), true)
                                                            : WideString(u"values"),
            column + 1);
      t.Blank().Add(insert != nullptr && insert->Slot(5) != nullptr
                        ? ItemText(insert->Slot(5), true)
                        : WideString(u"("));
      t.Hang(s->InsertValues->GetPrettyText());
      t.Add(insert != nullptr && insert->Slot(6) != nullptr ? ItemText(insert->Slot(6), true)
                                                            : WideString(u")"));
    };
    // The branches keep the order they had in the source.
    if (s->MatchedFirst) {
      matched();
      notMatched();
    } else {
      notMatched();
      matched();
    }
  }
  if (s->DelimiterToken != nullptr) t.Add(Tok(s->DelimiterToken));
  s->Format().WithComments = false;
  return std::move(t.Text);
}

}  // namespace lz
