// The CREATE TABLE statement: its analysis, rebuilt text, XML, walk and
// layout. The target table carries the column definitions (fields) and the
// table constraints; an AS query is a nested SELECT owned by the statement.
#include <exception>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/ddlstatements.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/selectstatement.h"

namespace lz {

using namespace dml;

// Turns the parse tree of a CREATE TABLE into a model and writes that model back as SQL text, XML,
// a visitor walk or layout marks. Analyze fills the target table, its fields and constraints, and
// a nested SELECT for an AS query. The output methods read these together with the raw node, so
// they count on Analyze having run; until Parsed is true, XML and walk use the base class. Only
// RebuildText also serves a statement built by hand, one with no source tokens. The hooks are one
// static record shared by the DDL statements, created at the first call.
TLzDdlDialectHooks& DdlDialectHooks() {
  static TLzDdlDialectHooks hooks;
  return hooks;
}

namespace {

// TemporaryKind is the index, so the order has to follow the numbering of the temporary kinds.
// Each entry brings its own spaces: "create" plus entry 2 plus the name t gives "create temp table
// t".
constexpr const char16_t* kCreateTableWords[] = {u" table ",
                                                 u" temporary table ",
                                                 u" temp table ",
                                                 u" local temporary table ",
                                                 u" local temp table ",
                                                 u" global temporary table ",
                                                 u" global temp table "};

WideString Num(int32_t Value) { return Utf8ToWide(std::to_string(Value)); }

// The unique_ptr passed in owns the token and the result only borrows it. A second call on the
// same owner would free the first token, so MakeOwnWords tests for an existing word before it
// calls.
TSourceToken* OwnWord(std::unique_ptr<TSourceToken>& Own, WideStringView Text) {
  Own = std::make_unique<TSourceToken>(nullptr);
  Own->SetTokenText(Text);
  return Own.get();
}

// The three words of a general-purpose node, in its slots.
void ForEachSlot(TLz_Node* Node, const auto& Do) {
  // A null node and a node of another class both fail the cast and lead to no calls. Empty slots
  // are skipped as well, so Do can use its argument without a test.
  auto* d = dynamic_cast<TLz_DummyNode*>(Node);
  if (d == nullptr) return;
  for (TLzVisitedAbs* slot : {d->Slot(1), d->Slot(2), d->Slot(3)}) {
    if (slot != nullptr) Do(slot);
  }
}

// The first significant token of a node or a token.
TSourceToken* FirstOf(TLzVisitedAbs* Item) {
  // A token stands for itself, while a node answers with its start token. BreakBefore tests the
  // result because an item can have no token at all.
  if (auto* t = dynamic_cast<TSourceToken*>(Item)) return t;
  if (TLz_Node* n = AsNode(Item)) return n->StartToken();
  return nullptr;
}

// MarkLineBreaks hands over optional clauses without looking at them first, so an item that yields
// no token has to be let through quietly.
void BreakBefore(TLzVisitedAbs* Item) {
  if (TSourceToken* t = FirstOf(Item)) t->SetLineBreakBefore(1);
}

// Text that ends with a line break, then Piece.
void OnNewLine(WideString& Text, WideStringView Piece) {
  EnsureLineBreakInPlace(Text);
  Text += Piece;
}

}  // namespace

// Collects the words of a clause whichever way they are stored: as the node's own keywords or,
// only if it has none, as tokens in the first four slots of a general-purpose node. Slots with
// anything but a token are left out. A null part gives an empty list, so callers can loop over an
// absent clause without a test.
std::vector<TSourceToken*> WordsOf(TLz_Node* Part) {
  std::vector<TSourceToken*> words;
  if (Part == nullptr) return words;
  for (int32_t i = 0; i < KeywordCount(Part); ++i) words.push_back(KeywordAt(Part, i));
  if (!words.empty()) return words;
  if (auto* d = dynamic_cast<TLz_DummyNode*>(Part)) {
    for (TLzVisitedAbs* slot : {d->Slot(1), d->Slot(2), d->Slot(3), d->Slot(4)}) {
      if (auto* t = dynamic_cast<TSourceToken*>(slot)) words.push_back(t);
    }
  }
  return words;
}

TCreateTableSqlStatement::TCreateTableSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  SqlStatementType = sstCreateTable;
  // The table exists from construction on, so that a statement made by hand can be given columns
  // and written without any parse.
  TargetTable = new TLzTable(this);
}

void TCreateTableSqlStatement::MakeOwnWords() {
  if (!FOwnAs) OwnWord(FOwnAs, u"as");
  if (!FOwnIgnoreReplace) OwnWord(FOwnIgnoreReplace, u"");
  if (AsToken == nullptr) AsToken = FOwnAs.get();
  if (IgnoreReplaceToken == nullptr) IgnoreReplaceToken = FOwnIgnoreReplace.get();
}

TCreateTableSqlStatement::~TCreateTableSqlStatement() = default;

// The static_cast is valid only because the kind was compared first. Null means no root or a root
// of another kind, and each caller has to allow for it.
TLz_CreateTableStmt* TCreateTableSqlStatement::RawCreateTable() const {
  return ParseTreeRoot != nullptr && ParseTreeRoot->NodeKind == nkCreateTableStmt
             ? static_cast<TLz_CreateTableStmt*>(ParseTreeRoot)
             : nullptr;
}

bool TCreateTableSqlStatement::WritesAs() const {
  // MySQL may leave AS out before the query: the text does too.
  TLz_CreateTableStmt* raw = RawCreateTable();
  // The answer is no in one case only: there is a MySQLAsPart and its slot 1 is empty. A statement
  // without a raw node or without that part writes AS.
  return raw == nullptr || raw->MySQLAsPart == nullptr || raw->MySQLAsPart->Slot(1) != nullptr;
}

// Gives the clauses in writing order. With both present the result is first, second, or second,
// first when SecondPropertiesFirst is set; an absent clause leaves no gap. RebuildText and Iterate
// share this list, which keeps the text and the walk in the same order.
std::vector<TLz_Node*> TCreateTableSqlStatement::WrittenProperties() const {
  std::vector<TLz_Node*> clauses;
  if (SecondPropertiesFirst && SecondPropertiesClause != nullptr)
    clauses.push_back(SecondPropertiesClause);
  if (PropertiesClause != nullptr) clauses.push_back(PropertiesClause);
  if (!SecondPropertiesFirst && SecondPropertiesClause != nullptr)
    clauses.push_back(SecondPropertiesClause);
  return clauses;
}

void TCreateTableSqlStatement::ResetAnalysis() {
  // The table is emptied and not freed, as the next analysis fills the same object again.
  if (TargetTable != nullptr) TargetTable->Reset();
  TCustomSqlStatement::ResetAnalysis();
}

// Returns -1 before changing anything if the root is not a CREATE TABLE, and 0 when the model is
// complete. A standard exception on the way does not leave the method: it clears Parsed and
// becomes -1.
int32_t TCreateTableSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  TLz_CreateTableStmt* raw = RawCreateTable();
  if (raw == nullptr) return -1;
  SetOwnstmt(Parent);
  try {
    // The query of an earlier analysis stays a child statement until the
    // next parse frees it; it is no longer this analysis's.
    SubQuery = nullptr;
    // Back to the statement's own words, or to null if they were never made, so that neither
    // pointer still refers to a token of an earlier parse.
    AsToken = FOwnAs.get();
    IgnoreReplaceToken = FOwnIgnoreReplace.get();
    TemporaryKind = raw->TemporaryKind;
    OnCommitClause = raw->OnCommitPart;
    TextImageOnToken = raw->TextImageOnToken;
    // PhysicalProperties wins if both are set; PropertiesClause of the raw node counts only in its
    // absence.
    PropertiesClause =
        raw->PhysicalProperties != nullptr ? raw->PhysicalProperties : raw->PropertiesClause;
    SecondPropertiesClause = raw->TableProperties;
    SecondPropertiesFirst = raw->TablePropertiesFirst != 0;

    // A caller may have taken the target away.
    if (TargetTable == nullptr) TargetTable = new TLzTable(this);
    TLzTable* table = TargetTable;
    table->Reset();
    table->DbVendor = DbVendor;
    table->Kind = kTableName;
    table->NameAttr = raw->TableName;
    table->SourceNode = raw->TableName;
    if (raw->TableName != nullptr) raw->TableName->Analyze(this, table, 19);

    if (TLz_List* elements = raw->ElementList) {
      // The column list takes its room once, not doubling column by column.
      int32_t columns = 0;
      for (int32_t i = 0; i < elements->Count(); ++i) {
        TLz_Node* item = AsNode(elements->GetItem(i));
        if (item != nullptr && item->NodeKind == nkColumnDef) ++columns;
      }
      // Room is asked for as a total, the entries present plus the new ones: 0 present and 12
      // columns ask for 12. A single column gains nothing from it.
      if (columns > 1) {
        TLzFieldList* list = table->GetColumnDefinitions();
        list->Reserve(list->Count() + columns);
      }
      // Columns and constraints part ways here, each kind keeping its source order, and elements
      // of any other kind stay out of the model. From "(a int, primary key (a), b int)" the table
      // gets the fields a and b and one constraint, so RebuildText writes both columns before the
      // key.
      for (int32_t i = 0; i < elements->Count(); ++i) {
        TLz_Node* item = AsNode(elements->GetItem(i));
        if (item == nullptr) continue;
        if (item->NodeKind == nkColumnDef) {
          AddColumnDefinitionField(this, table, KindCast<TLzColumnDef>(item));
        } else if (auto* constraint = NodeCast<TLzConstraint>(item)) {
          constraint->Analyze(table, this, 19);
          table->GetTableConstraints()->Add(constraint);
        }
      }
    }
    if (TLz_List* names = raw->ColumnNameList) {
      // These are bare names, as in "create table t (a, b) as select ...". A field is made from
      // the name token alone, and entries that are not tokens are passed over.
      for (int32_t i = 0; i < names->Count(); ++i) {
        if (auto* name = dynamic_cast<TSourceToken*>(names->GetItem(i)))
          AddColumnNameField(this, table, name);
      }
    }

    if (DbVendor == DbVMysql) {
      // Worked out afresh at each analysis, but for MySQL only; with other vendors the two members
      // keep what they held. The paren mark is looked at last and so overrides the plain form that
      // a LIKE source has just set.
      LikeForm = kLikeFormNone;
      LikeText.clear();
      if (raw->LikeSource != nullptr) {
        LikeForm = kLikeFormPlain;
        LikeText = raw->LikeSource->GetAsText();
      }
      if (raw->LikeParenMark != nullptr) LikeForm = kLikeFormParens;
    }

    if (raw->AsQuery != nullptr) {
      // The own words go in first as defaults; a token found in the source replaces them further
      // down.
      MakeOwnWords();
      auto* query = new TSelectSqlStatement(DbVendor);
      // The query is handed over before its analysis, so the statement already owns it should
      // something below throw.
      AddChildStatement(query);
      query->ParseTreeRoot = raw->AsQuery;
      query->InheritColumnEvents(this);
      SubQuery = query;
      // Its own failure shows in its text, not here.
      query->Analyze(this);
      // MySQL has its AS in slot 1 of MySQLAsPart and the IGNORE or REPLACE word in slot 2, while
      // the other vendors have AsToken on the raw node. Where no token is found the own word
      // stays.
      if (DbVendor != DbVMysql) {
        if (raw->AsToken != nullptr) AsToken = raw->AsToken;
      } else if (TLz_DummyNode* part = raw->MySQLAsPart) {
        if (auto* as = dynamic_cast<TSourceToken*>(part->Slot(1))) AsToken = as;
        if (auto* word = dynamic_cast<TSourceToken*>(part->Slot(2))) IgnoreReplaceToken = word;
      }
    }
    // Set last, because the other methods take it as the sign that the whole model has been
    // filled.
    Parsed = true;
  } catch (const std::exception&) {
    Parsed = false;
    return -1;
  }
  return 0;
}

// ---- rebuilt text ---------------------------------------------------------------------------

void TCreateTableSqlStatement::RebuildText() {
  // One built by hand has no tokens of its own: it writes its model.
  if (!Parsed && SourceTokens->Count() > 0) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  // Null for a statement built by hand, so each use of it below is guarded and the rest of the
  // text comes from the members.
  TLz_CreateTableStmt* raw = RawCreateTable();
  WideString text = u"create";
  // A kind beyond the last known one is written as entry 0, the plain " table ".
  text += kCreateTableWords[TemporaryKind <= tkGlobalTemp ? TemporaryKind : 0];
  if (DbVendor == DbVMysql && raw != nullptr && raw->IfNotExistsPart != nullptr) {
    ForEachSlot(raw->IfNotExistsPart, [&](TLzVisitedAbs* word) {
      text += u' ';
      text += ItemText(word);
    });
    text += u' ';
  }
  text += TargetTable->GetAsText();
  if (raw != nullptr && raw->OfTypeName != nullptr) {
    text += u' ';
    text += ItemText(raw->OfToken);
    text += u' ';
    text += raw->OfTypeName->GetAsText();
  }

  TLzFieldList* columns = TargetTable->GetColumnDefinitions();
  TLzConstraintList* constraints = TargetTable->GetTableConstraints();
  // Collected apart from the text so that the parentheses appear only when there is something to
  // put between them. A "create table t as select ..." without elements gets none.
  WideString elements;
  for (int32_t i = 0; i < columns->Count(); ++i) {
    if (i > 0) elements += u"," + WideString(LineBreak);
    elements += columns->GetField(i)->GetAsText();
  }
  if (constraints->Count() > 0) {
    if (columns->Count() > 0) {
      // Decides what stands between the last column and the first constraint. In SQL Server text
      // the comma can be missing there, so the separator of the first constraint is asked; for
      // every other vendor the comma is written regardless.
      const bool comma =
          constraints->GetItem(0)->SeparatorToken() != nullptr || DbVendor != DbVMssql;
      elements += comma ? u"," : u" ";
      elements += LineBreak;
    }
    for (int32_t i = 0; i < constraints->Count(); ++i) {
      if (i > 0) elements += u"," + WideString(LineBreak);
      elements += constraints->GetItem(i)->GetAsText();
    }
  }
  if (raw != nullptr && raw->TrailingCommaToken != nullptr && !elements.empty())
    elements += ItemText(raw->TrailingCommaToken);
  if (!elements.empty()) text += u"(" + elements + u")";

  // The two forms come out as "create table t like s" and "create table t( like s)".
  if (LikeForm == kLikeFormPlain) text += u" like " + LikeText;
  if (LikeForm == kLikeFormParens) text += u"( like " + LikeText + u")";

  if (raw != nullptr) {
    // DB2 writes LIKE from the raw tokens, since Analyze fills LikeForm and LikeText for MySQL
    // alone. ForToken decides for the whole phrase of four parts. The casts give the braced list a
    // single element type, without which the loop would not compile.
    if (DbVendor == DbVDB2) {
      if (raw->LikeToken != nullptr) text += u" " + ItemText(raw->LikeToken);
      if (raw->LikeSource != nullptr) text += u" " + ItemText(raw->LikeSource);
      if (raw->ForToken != nullptr) {
        for (TLzVisitedAbs* part : {static_cast<TLzVisitedAbs*>(raw->ForToken),
                                    static_cast<TLzVisitedAbs*>(raw->BaseTable),
                                    static_cast<TLzVisitedAbs*>(raw->PropagateToken),
                                    static_cast<TLzVisitedAbs*>(raw->ImmediateToken)})
          text += u" " + ItemText(part);
      }
    }
    // The clause numbers are not the writing order, which is 4, 1, 2, 3, 5. Iterate visits them in
    // that same order, and a change here has to be made there too.
    for (TLz_Node* clause : {raw->Db2Clause4, raw->Db2Clause1}) {
      if (clause != nullptr) OnNewLine(text, clause->GetAsText());
    }
    if (raw->Db2Clause2 != nullptr) {
      EnsureLineBreakInPlace(text);
      bool first = true;
      ForEachSlot(raw->Db2Clause2, [&](TLzVisitedAbs* word) {
        if (!first) text += u' ';
        first = false;
        text += ItemText(word);
      });
    }
    for (TLz_Node* clause : {raw->Db2Clause3, raw->Db2Clause5}) {
      if (clause != nullptr) OnNewLine(text, clause->GetAsText());
    }
  }
  for (TSourceToken* word : WordsOf(OnCommitClause)) {
    text += u' ';
    text += ItemText(word);
  }
  if (raw != nullptr && raw->TableOptionList != nullptr && raw->TableOptionList->Count() > 0) {
    EnsureLineBreakInPlace(text);
    TLz_List* options = raw->TableOptionList;
    // A separator belongs to the option that follows it, so the one between i and i + 1 is read
    // from i + 1. Three options therefore give two separators and two line breaks, and nothing
    // after the last.
    for (int32_t i = 0; i < options->Count(); ++i) {
      text += ItemText(options->GetItem(i));
      if (i + 1 < options->Count()) {
        text += ItemText(ItemSeparator(options->GetItem(i + 1)));
        text += LineBreak;
      }
    }
  }
  if (raw != nullptr && raw->OnPart != nullptr) OnNewLine(text, raw->OnPart->GetAsText());
  if (TextImageOnToken != nullptr) text += u" TEXTIMAGE_ON " + ItemText(TextImageOnToken);
  for (TLz_Node* clause : WrittenProperties()) {
    text += LineBreak;
    text += clause->GetAsText();
  }
  if (SubQuery != nullptr) {
    // A statement built by hand has not been through Analyze and may still lack these words. The
    // call fills only what is null.
    MakeOwnWords();
    text += u' ';
    text += ItemText(IgnoreReplaceToken);
    if (WritesAs()) {
      text += u' ';
      text += ItemText(AsToken);
    }
    text += u' ';
    text += QueryText(this, SubQuery);
    if (raw != nullptr && raw->Db2QueryOptions != nullptr) {
      text += u' ';
      text += raw->Db2QueryOptions->GetAsText();
    }
  }
  if (DelimiterToken != nullptr) text += PlainTextOf(DelimiterToken);
  RebuiltText() = std::move(text);
}

// ---- XML ------------------------------------------------------------------------------------

WideString TCreateTableSqlStatement::GetAsXml() {
  if (!Parsed) return TCustomSqlStatement::GetAsXml();
  WideString xml = u"<createtablestmt temporarykind=\"" + Num(TemporaryKind) + u"\">";
  xml += TargetTable->GetAsXml();
  TLzFieldList* columns = TargetTable->GetColumnDefinitions();
  if (columns->Count() > 0) {
    xml += u"<columndefinitions>";
    for (int32_t i = 0; i < columns->Count(); ++i) {
      TLzField* field = columns->GetField(i);
      // Names and SQL text are escaped because a quoted identifier or an expression can hold
      // quotes, ampersands or angle brackets, which would break the XML.
      xml += u"<columndefinition name=\"" + XmlEscape(ItemText(field->Column().ColumnNameToken)) + u"\">";
      if (field->Column().DataType != nullptr)
        xml += u"<datatype>" + XmlEscape(TrimText(field->Column().DataType->GetAsText())) + u"</datatype>";
      for (int32_t k = 0; k < field->ConstraintCount(); ++k) {
        TLzConstraint* c = field->GetConstraints()->GetItem(k);
        xml += u"<constraint kind=\"" + Num(c->ConstraintKind) + u"\">" +
               XmlEscape(c->GetAsText()) + u"</constraint>";
      }
      xml += u"</columndefinition>";
    }
    xml += u"</columndefinitions>";
  }
  TLzConstraintList* constraints = TargetTable->GetTableConstraints();
  if (constraints->Count() > 0) {
    xml += u"<tableconstraints>";
    for (int32_t i = 0; i < constraints->Count(); ++i) {
      TLzConstraint* c = constraints->GetItem(i);
      xml += u"<constraint kind=\"" + Num(c->ConstraintKind) + u"\">" + XmlEscape(c->GetAsText()) +
             u"</constraint>";
    }
    xml += u"</tableconstraints>";
  }
  // The nested SELECT already returns markup, so it goes in unescaped; only plain SQL text needs
  // escaping.
  if (SubQuery != nullptr) xml += u"<asquery>" + SubQuery->GetAsXml() + u"</asquery>";
  xml += u"</createtablestmt>";
  return xml;
}

// ---- walk -----------------------------------------------------------------------------------

void TCreateTableSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  if (!Parsed) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  TLz_CreateTableStmt* raw = RawCreateTable();
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (raw != nullptr) {
      // Keywords of the raw node are addressed by position. 0 and 1 stand around the words between
      // CREATE and TABLE, and 2 and 3 are the parentheses of the element list, which
      // MarkLineBreaks also relies on.
      WalkItem(KeywordAt(raw, 0), Visitor);
      for (TSourceToken* word : WordsOf(raw->CreateKeywordsPart)) WalkItem(word, Visitor);
      WalkItem(KeywordAt(raw, 1), Visitor);
      if (DbVendor == DbVMysql)
        ForEachSlot(raw->IfNotExistsPart, [&](TLzVisitedAbs* w) { w->Iterate(Visitor); });
    }
    WalkItem(TargetTable, Visitor);
    if (raw != nullptr) {
      WalkItem(raw->OfToken, Visitor);
      WalkItem(raw->OfTypeName, Visitor);
    }
    TLzFieldList* columns = TargetTable->GetColumnDefinitions();
    TLzConstraintList* constraints = TargetTable->GetTableConstraints();
    if (raw != nullptr && raw->ElementList != nullptr) {
      WalkItem(KeywordAt(raw, 2), Visitor);
      for (int32_t i = 0; i < columns->Count(); ++i) {
        TLzField* field = columns->GetField(i);
        if (i > 0) WalkItem(field->SeparatorToken(), Visitor);
        field->Iterate(Visitor);
      }
      for (int32_t i = 0; i < constraints->Count(); ++i) {
        TLzConstraint* c = constraints->GetItem(i);
        // The first constraint has a separator to visit only if columns came before it: the comma
        // in "(a int, primary key (a))" belongs to the constraint, while "(primary key (a))" has
        // none.
        if (i > 0 || columns->Count() > 0) WalkItem(c->SeparatorToken(), Visitor);
        c->Iterate(Visitor);
      }
      WalkItem(raw->TrailingCommaToken, Visitor);
      WalkItem(KeywordAt(raw, 3), Visitor);
    } else if (raw != nullptr && raw->ColumnNameList != nullptr) {
      WalkItem(KeywordAt(raw, 2), Visitor);
      IterateNodeList(raw->ColumnNameList, Visitor, true);
      WalkItem(KeywordAt(raw, 3), Visitor);
    }
    if (raw != nullptr) {
      if (DbVendor == DbVMysql) {
        if (raw->TableOptionList != nullptr) IterateNodeList(raw->TableOptionList, Visitor, true);
        WalkItem(raw->LikeCloseToken, Visitor);
      }
      if (DbVendor == DbVMysql || DbVendor == DbVDB2) {
        WalkItem(raw->LikeToken, Visitor);
        WalkItem(raw->LikeSource, Visitor);
        WalkItem(raw->ForToken, Visitor);
        WalkItem(raw->BaseTable, Visitor);
        WalkItem(raw->PropagateToken, Visitor);
        WalkItem(raw->ImmediateToken, Visitor);
      }
      if (DbVendor == DbVMysql) WalkItem(raw->LikeParenMark, Visitor);
      WalkItem(raw->Db2Clause4, Visitor);
      WalkItem(raw->Db2Clause1, Visitor);
      ForEachSlot(raw->Db2Clause2, [&](TLzVisitedAbs* w) { w->Iterate(Visitor); });
      WalkItem(raw->Db2Clause3, Visitor);
      WalkItem(raw->Db2Clause5, Visitor);
      for (TSourceToken* word : WordsOf(OnCommitClause)) WalkItem(word, Visitor);
      WalkItem(raw->OnPart, Visitor);
      WalkKeywords(raw->TextImageOnPart, 0, 2, Visitor);
      // The single token is visited only without a TextImageOnPart; with one, the two keywords of
      // that node are visited in its place.
      if (raw->TextImageOnPart == nullptr) WalkItem(TextImageOnToken, Visitor);
    }
    for (TLz_Node* clause : WrittenProperties()) WalkItem(clause, Visitor);
    if (SubQuery != nullptr) {
      if (IgnoreReplaceToken != FOwnIgnoreReplace.get()) WalkItem(IgnoreReplaceToken, Visitor);
      if (AsToken != FOwnAs.get()) WalkItem(AsToken, Visitor);
      SubQuery->Iterate(Visitor);
      if (raw != nullptr) WalkItem(raw->Db2QueryOptions, Visitor);
    }
    WalkItem(DelimiterToken, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- layout ---------------------------------------------------------------------------------

void TCreateTableSqlStatement::MarkLineBreaks() {
  TLz_CreateTableStmt* raw = RawCreateTable();
  if (raw == nullptr || !Parsed) return;
  const TLzFmtOpt& opt = *FmtOpt();
  TLzFieldList* columns = TargetTable->GetColumnDefinitions();
  TLzConstraintList* constraints = TargetTable->GetTableConstraints();
  if (raw->ElementList != nullptr && columns->Count() + constraints->Count() > 0) {
    if (TSourceToken* open = KeywordAt(raw, 2)) {
      // Sets 1 or 0 explicitly, so that a break left from before is taken back when the option is
      // off.
      open->SetLineBreakAfter(opt.CreateTableColumnInNewLine != 0 ? 1 : 0);
      if (opt.CreateTableLeftParenInNewLine != 0) BreakAt(open, opt.IndentSize());
      open->SetSpaceAfter(0);
    }
    for (int32_t i = 0; i < constraints->Count(); ++i)
      BreakAt(constraints->GetItem(i)->StartToken(), 0);
    if (TSourceToken* close = KeywordAt(raw, 3)) {
      // On a line of its own the closing parenthesis is indented; otherwise the space in front of
      // it goes, and it follows the last element directly.
      if (opt.CreateTableRightParenInNewLine != 0) {
        BreakAt(close, opt.IndentSize());
      } else {
        close->SetSpaceBefore(0);
      }
    }
  }
  if (DbVendor == DbVMysql && raw->TableOptionList != nullptr) {
    for (int32_t i = 0; i < raw->TableOptionList->Count(); ++i)
      BreakBefore(raw->TableOptionList->GetItem(i));
  }
  for (TLz_Node* clause : {raw->Db2Clause4, raw->Db2Clause1, raw->Db2Clause2, raw->Db2Clause3,
                           raw->Db2Clause5, OnCommitClause, static_cast<TLz_Node*>(raw->OnPart),
                           raw->TextImageOnPart, PropertiesClause, SecondPropertiesClause})
    BreakBefore(clause);
  if (auto* d = dynamic_cast<TLz_DummyNode*>(raw->Db2Clause2)) BreakBefore(d->Slot(1));
  const std::vector<TSourceToken*> onCommit = WordsOf(OnCommitClause);
  // Comes after the loop above, so for the ON COMMIT words this call has the last say: a new line
  // with no indent.
  if (!onCommit.empty()) BreakAt(onCommit.front(), 0);
}

void TCreateTableSqlStatement::LayoutChildren() {
  TLz_CreateTableStmt* raw = RawCreateTable();
  if (raw == nullptr || !Parsed) return;
  const TLzFmtOpt& opt = *FmtOpt();
  LayoutChild(TargetTable, this, false, 0, nullptr);
  TSourceToken* open = KeywordAt(raw, 2);
  const bool newLine = opt.CreateTableColumnInNewLine != 0;
  int32_t indent = 0;
  // Three starting points for the columns. On the line of the parenthesis they begin one past its
  // column, so 15 gives 16. On a new line, with the parenthesis also on its own line, it is twice
  // the indent size plus one, so a size of 2 gives 5. Otherwise it is one indent size.
  if (!newLine) {
    indent = open != nullptr ? TokenColumn(open, false) + 1 : 0;
  } else if (opt.CreateTableLeftParenInNewLine != 0) {
    indent = opt.IndentSize() + opt.IndentSize() + 1;
  } else {
    indent = opt.IndentSize();
  }
  TLzFieldList* columns = TargetTable->GetColumnDefinitions();
  if (columns->Count() > 0) LayoutChild(columns, this, newLine, indent, nullptr, 19);
  TLzConstraintList* constraints = TargetTable->GetTableConstraints();
  // Constraints go on new lines whatever the column option says, in keeping with the breaks
  // MarkLineBreaks sets before each of them.
  for (int32_t i = 0; i < constraints->Count(); ++i)
    LayoutChild(constraints->GetItem(i), this, true, indent, nullptr);
  if (DbVendor == DbVMysql && raw->TableOptionList != nullptr) {
    for (int32_t i = 0; i < raw->TableOptionList->Count(); ++i)
      LayoutChild(AsNode(raw->TableOptionList->GetItem(i)), this, false, 0, nullptr);
  }
  for (TLz_Node* clause :
       {raw->Db2Clause4, raw->Db2Clause1, raw->Db2Clause3, raw->Db2Clause5,
        static_cast<TLz_Node*>(raw->OnPart), PropertiesClause, SecondPropertiesClause})
    LayoutChild(clause, this, false, 0, nullptr);
  if (SubQuery != nullptr) LayoutChild(SubQuery, this, true, opt.IndentSize(), nullptr);
  LayoutChild(raw->Db2QueryOptions, this, true, 0, nullptr);
}

void TCreateTableSqlStatement::AlignColumns() {
  TCustomSqlStatement::AlignColumns();
  const TLzFmtOpt& opt = *FmtOpt();
  // The alignment runs under one combination only, item list option 0 and AlignListItems exactly
  // 1; the inherited alignment above has been done in either case.
  if (!Parsed || opt.ItemListOption() != 0 || opt.AlignListItems != 1) return;
  TLzFieldList* columns = TargetTable->GetColumnDefinitions();
  for (int32_t i = 0; i < columns->Count(); ++i) {
    TLzField* field = columns->GetField(i);
    TSourceToken* name = field->Column().ColumnNameToken;
    TSourceToken* type = field->Column().DataType != nullptr ? field->Column().DataType->StartToken() : nullptr;
    // A column known by name alone has no type to line up and is skipped.
    if (name == nullptr || type == nullptr) continue;
    AlignNameToType(name, type);
  }
}

}  // namespace lz
