// The CREATE TABLE, CREATE VIEW, CREATE INDEX, DROP TABLE, DROP VIEW, DROP
// INDEX, ALTER TABLE and CREATE DATABASE printers.
#include "format/ddlprinters.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "format/pptext.h"
#include "format/stmtprinterparts.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "statementstructure/altertable.h"
#include "statementstructure/createdatabase.h"
#include "statementstructure/ddlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"

namespace lz {

// A printer already attached is kept, so a second call allocates nothing. The statement passed as
// this is what GetPrettyText gets back from Owner() and casts to its own class.
void TCreateTableSqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TCreateTableSqlStatementPP(this);
}

void TCreateViewSqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TCreateViewSqlStatementPP(this);
}

void TCreateIndexSqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TCreateIndexSqlStatementPP(this);
}

void TDropTableSqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TDropTableSqlStatementPP(this);
}

void TDropViewSqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TDropViewSqlStatementPP(this);
}

void TDropIndexSqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TDropIndexSqlStatementPP(this);
}

void TAlterTableStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TAlterTableStatementPP(this);
}

void TCreateDatabaseSqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr)
    Format().PrettyPrinter = new TMySQLCreateDatbaseSqlStatementPP(this);
}

namespace {

using printer::HasInput;
using printer::Ready;
using printer::Tok;
using printer::Word;

// The separator the grammar kept before a list item, with its comments;
// Fallback for an item built without one.
WideString ListSeparatorText(TLzVisitedAbs* Item, WideStringView Fallback = u",") {
  // Two places are tried in turn: the separator ItemSeparator finds, then the node's alternative
  // one. An item that is no node goes straight from the first to the fallback.
  TSourceToken* sep = ItemSeparator(Item);
  if (sep == nullptr) {
    if (TLz_Node* node = AsNode(Item)) sep = node->GetAltSeparatorToken();
  }
  return sep != nullptr ? sep->GetTextWithComments() : WideString(Fallback);
}

// Each word that is there, one blank before it.
void AddWords(TPPText& t, std::initializer_list<TSourceToken*> Words) {
  // Null entries are skipped without leaving a blank, so callers can list optional tokens without
  // testing them.
  for (TSourceToken* w : Words) {
    if (w != nullptr) t.Blank().Add(Tok(w));
  }
}
// There is no null test here, unlike the overload above: the vectors passed in come from WordsOf.
void AddWords(TPPText& t, const std::vector<TSourceToken*>& Words) {
  for (TSourceToken* w : Words) t.Blank().Add(Tok(w));
}

// A clause on a line of its own.
void Line(TPPText& t, TLz_Node* Clause) {
  // A null clause adds neither text nor line break, so optional clauses can be passed as they are.
  if (Clause != nullptr) t.Break().Add(Clause->GetPrettyText());
}

// A block on the lines after the text, indented by two blanks.
void Block(TPPText& t, WideStringView Text) { t.Break().Blanks(2).Fix(Text, 2); }

// The text composed: the last token of a script carries the script's last
// line break, which is no part of the statement.
WideString Done(TPPText& t) {
  // Everything up to code 32 counts as blank here, line breaks and tabs included. For ")\r\n" e
  // goes from 3 to 1 and ")" is left; a text of blanks only becomes empty.
  size_t e = t.Text.size();
  while (e > 0 && t.Text[e - 1] <= u' ') --e;
  t.Text.resize(e);
  // The text is moved out, so t must not be used after this call.
  return std::move(t.Text);
}

// A list of tokens or nodes joined by their own separators on one line.
WideString ListText(TLz_List* List) {
  // A separator is stored with the item it precedes, hence it is written before each item but the
  // first. A null list gives an empty text.
  WideString text;
  if (List == nullptr) return text;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->GetItem(i);
    if (i > 0) text += ListSeparatorText(item);
    text += ItemText(item, true);
  }
  return text;
}

}  // namespace

// ---- CREATE TABLE ---------------------------------------------------------------------------

WideString TCreateTableSqlStatementPP::GetPrettyText() {
  // The text is built in source order: the opening words, the parenthesised columns and
  // constraints, the vendor clauses, then the query of a CREATE TABLE AS. The raw node may be
  // null, which is why it is tested throughout and the main words have a fallback.
  auto* s = dynamic_cast<TCreateTableSqlStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TCreateTableSqlStatement::StaticClassName(), Owner());
  if (!Ready(s)) return {};
  // Set after the early returns, so these leave the flag as they found it; it is cleared again
  // once the text is composed.
  s->Format().WithComments = true;
  const TLzFmtOpt& opt = *FmtOpt();
  TLz_CreateTableStmt* raw = s->RawCreateTable();
  TPPText t;
  t.Add(Word(KeywordAt(raw, 0), u"create"));
  if (raw != nullptr) AddWords(t, WordsOf(raw->CreateKeywordsPart));
  t.Blank().Add(Word(KeywordAt(raw, 1), u"table"));
  if (s->DbVendor == DbVMysql && raw != nullptr) AddWords(t, WordsOf(raw->IfNotExistsPart));
  if (s->TargetTable != nullptr) t.Blank().Add(s->TargetTable->GetPrettyText());
  if (raw != nullptr && raw->OfTypeName != nullptr) {
    t.Blank().Add(Word(raw->OfToken, u"of")).Blank().Add(raw->OfTypeName->GetPrettyText());
  }

  TLzFieldList* columns =
      s->TargetTable != nullptr ? s->TargetTable->GetColumnDefinitions() : nullptr;
  TLzConstraintList* constraints =
      s->TargetTable != nullptr ? s->TargetTable->GetTableConstraints() : nullptr;
  const int32_t columnCount = columns != nullptr ? columns->Count() : 0;
  const int32_t constraintCount = constraints != nullptr ? constraints->Count() : 0;
  // Without columns and constraints the parentheses are left out too, as in CREATE TABLE t LIKE u.
  if (columnCount + constraintCount > 0) {
    t.Blank().Add(Word(KeywordAt(raw, 2), u"("));

    // The names are measured so that the stacked names end in one column:
    // the first one wider by what a leading separator takes.
    const uint8_t listOption = opt.ItemListOption();
    const uint8_t lfComma = opt.ItemListLfComma;
    // Both stay 0 unless the columns are stacked, as there is nothing to line up when they share a
    // line.
    int32_t width = 0;
    int32_t shift = 0;
    if (columnCount > 0 && listOption == 0) {
      // Example with lfComma 1 and the names id and name: shift is 1, the first name measures 2,
      // the second 4 + 1 = 5, so width is 5.
      shift = lfComma == 1 ? 1 : (lfComma == 2 ? 2 : 0);
      width = LastLineLength(columns->GetField(0)->GetFieldName());
      for (int32_t i = 1; i < columnCount; ++i) {
        const int32_t w = LastLineLength(columns->GetField(i)->GetFieldName()) + shift;
        if (w > width) width = w;
      }
    }
    TPPText list;
    for (int32_t i = 0; i < columnCount; ++i) {
      TLzField* field = columns->GetField(i);
      // Continuing that example, id gets width 5 and name gets 4; with the comma in front of name
      // both end in column 5.
      field->ExpressionWidth = i == 0 ? width : width - shift;
      list.Hang(field->GetPrettyText());
      // Leaving here keeps a separator from following the last column and keeps i + 1 within the
      // list below.
      if (i + 1 == columnCount) break;
      // The comma belongs to the next column, so it is fetched from there while this one is being
      // finished.
      const WideString sep = ListSeparatorText(columns->GetField(i + 1));
      if (listOption == 1) {
        list.Add(sep);
      } else if (listOption == 0) {
        // For columns a and b the cases give "a," then "b" on the next line (0), "a" then ",b"
        // (1), and "a" then ", b" (2). Cases 1 and 2 must agree with the shift computed above, or
        // the names no longer line up.
        switch (lfComma) {
          case 0:
            list.Add(sep).Break();
            break;
          case 1:
            list.Break().Add(sep);
            break;
          case 2:
            list.Break().Add(sep).Blank();
            break;
          default:
            list.Add(sep);
            break;
        }
      }
    }

    TPPText rest;
    // Constraints are stacked one a line whatever the list options say. The separator of the first
    // one is left out of this loop, because it is written where the columns and constraints are
    // joined.
    for (int32_t i = 0; i < constraintCount; ++i) {
      TLzConstraint* c = constraints->GetItem(i);
      if (i > 0) rest.Add(ListSeparatorText(c, u"")).Break();
      rest.Add(c->GetPrettyText());
    }
    if (!rest.Empty()) {
      // Columns and constraints are joined by the first constraint's comma
      // (SQL Server may write none: the line break alone then).
      if (columnCount > 0) list.Add(ListSeparatorText(constraints->GetItem(0), u""));
      list.Break().Add(rest.Text);
    }
    // A comma the source wrote after the last item is kept; it comes after the constraints when
    // there are some, otherwise after the last column.
    if (raw != nullptr && raw->TrailingCommaToken != nullptr && !list.Empty())
      list.Add(raw->TrailingCommaToken->GetTextWithComments());
    if (!list.Empty()) Block(t, list.Text);
    // No line break comes first, so the closing parenthesis stands right behind the last item.
    t.Add(Word(KeywordAt(raw, 3), u")"));
  }

  if (raw != nullptr) {
    if (s->DbVendor == DbVMysql) {
      if (raw->TableOptionList != nullptr && raw->TableOptionList->Count() > 0) {
        t.Break();
        TLz_List* options = raw->TableOptionList;
        for (int32_t i = 0; i < options->Count(); ++i) {
          if (i > 0) {
            // MySQL lets table options follow each other without a comma. ListSeparatorText would
            // supply one where none is found, so the separator is tested before it is called.
            if (ItemSeparator(options->GetItem(i)) != nullptr)
              t.Add(ListSeparatorText(options->GetItem(i)));
            t.Break();
          }
          t.Add(ItemText(options->GetItem(i), true));
        }
      }
    }
    // LIKE source, bare or in parentheses, as the plain text writes it.
    if (s->LikeForm == kLikeFormPlain || s->LikeForm == kLikeFormParens) {
      const bool parens = s->LikeForm == kLikeFormParens;
      if (parens) t.Add(u"(");
      t.Blank().Add(Word(raw->LikeToken, u"like")).Blank().Add(ItemText(raw->LikeSource, true));
      if (parens) t.Add(u")");
    } else if (s->DbVendor == DbVDB2 && raw->LikeSource != nullptr) {
      // Reached only when LikeForm is neither plain nor parenthesised, so the source of a LIKE is
      // written once.
      AddWords(t, {raw->LikeToken});
      t.Blank().Add(raw->LikeSource->GetPrettyText());
    }
    if (s->DbVendor == DbVDB2 && raw->ForToken != nullptr) {
      AddWords(t, {raw->ForToken});
      t.Blank().Add(ItemText(raw->BaseTable, true));
      AddWords(t, {raw->PropagateToken, raw->ImmediateToken});
    }
    // The clauses go out in the order 4, 1, 2, 3, 5: the numbers in the names do not give the
    // order in the text.
    Line(t, raw->Db2Clause4);
    Line(t, raw->Db2Clause1);
    // This clause is written word by word instead of through its own GetPrettyText; the first flag
    // keeps a blank from starting the line.
    if (raw->Db2Clause2 != nullptr) {
      t.Break();
      bool first = true;
      for (TSourceToken* w : WordsOf(raw->Db2Clause2)) {
        if (!first) t.Blank();
        t.Add(Tok(w));
        first = false;
      }
    }
    Line(t, raw->Db2Clause3);
    Line(t, raw->Db2Clause5);
  }
  AddWords(t, WordsOf(s->OnCommitClause));
  if (raw != nullptr) {
    Line(t, raw->OnPart);
    // The words of the parsed clause are preferred. Without that node, a token recorded on the
    // statement is written after a TEXTIMAGE_ON supplied here.
    if (raw->TextImageOnPart != nullptr) {
      AddWords(t, WordsOf(raw->TextImageOnPart));
    } else if (s->TextImageOnToken != nullptr) {
      t.Add(u" TEXTIMAGE_ON").Blank().Add(Tok(s->TextImageOnToken));
    }
  }
  for (TLz_Node* clause : s->WrittenProperties()) Block(t, clause->GetPrettyText());

  if (s->SubQuery != nullptr) {
    s->MakeOwnWords();
    t.Break();
    // The words before the query are collected apart so that a statement with none of them gets no
    // empty line. With AS, the word stands alone on its line and the query starts on the next;
    // without it, the query takes the line just begun.
    TPPText as;
    if (s->IgnoreReplaceToken != nullptr && !s->IgnoreReplaceToken->GetTokenText().empty()) {
      as.Add(Tok(s->IgnoreReplaceToken)).Blank();
    }
    if (s->AsToken != nullptr && s->WritesAs()) as.Add(Tok(s->AsToken));
    if (!as.Empty()) t.Add(as.Break().Text);
    // This is what Block does less its line break, which has already been written above.
    t.Blanks(2).Fix(StatementPrettyText(s->SubQuery), 2);
  }
  // Cleared only now, after the columns, clauses and query have been composed under it.
  s->Format().WithComments = false;
  return Done(t);
}

// ---- CREATE VIEW ----------------------------------------------------------------------------

WideString TCreateViewSqlStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TCreateViewSqlStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TCreateViewSqlStatement::StaticClassName(), Owner());
  if (!Ready(s)) return {};
  TLz_CreateViewSqlStatement* raw = s->RawCreateView();
  TPPText t;
  t.Add(Word(KeywordAt(raw, 0), u"create"));
  // Five keywords mean that two optional words are kept at 3 and 4, behind AS at 2. Keyword
  // positions therefore do not follow the order of the text: these two are written between CREATE
  // and VIEW.
  if (KeywordCount(raw) == 5) AddWords(t, {KeywordAt(raw, 3), KeywordAt(raw, 4)});
  if (raw != nullptr) AddWords(t, {raw->ForceToken});
  // The cast gives null both for absent options and for a node of another class, and either way
  // nothing is written. Each slot may be empty on its own.
  if (auto* options = dynamic_cast<TLz_DummyNode*>(s->ViewOptions)) {
    for (TLzVisitedAbs* slot : {options->Slot(1), options->Slot(2), options->Slot(3)}) {
      if (slot != nullptr) t.Blank().Add(ItemText(slot, true));
    }
  }
  t.Blank().Add(Word(KeywordAt(raw, 1), u"view"));
  if (s->ViewName != nullptr) t.Blank().Add(s->ViewName->GetPrettyText());
  if (s->ColumnAliases != nullptr) {
    // The parentheses are keywords of the alias node, not of the statement, so their indexes start
    // again at 0. The aliases stay on one line, unlike the columns of a table.
    TLz_Node* parens = raw != nullptr ? raw->ColumnAliasNode : nullptr;
    t.Add(Word(KeywordAt(parens, 0), u"("))
        .Add(ListText(s->ColumnAliases))
        .Add(Word(KeywordAt(parens, 1), u")"));
  }
  if (raw != nullptr) {
    // At most one of the three clauses is printed: the first one present, in this order.
    TLz_Node* clause = raw->ViewClause23 != nullptr   ? raw->ViewClause23
                       : raw->ViewClause24 != nullptr ? raw->ViewClause24
                                                      : raw->ViewClause25;
    if (clause != nullptr) t.NL().Add(clause->GetPrettyText());
    Line(t, raw->ViewAttribute);
  }
  t.Break().Add(Word(KeywordAt(raw, 2), u"as"));
  if (s->Query != nullptr) Block(t, StatementPrettyText(s->Query));
  if (s->CheckOption != 0 && raw != nullptr && raw->CheckOptionClause != nullptr) {
    t.Break();
    TLz_Node* check = raw->CheckOptionClause;
    // Starts true when there is no name to add. With the name c1, the words WITH CHECK OPTION
    // CONSTRAINT c1 turn it true at the last word and nothing is appended; WITH CHECK OPTION alone
    // leaves it false and " constraint c1" follows.
    bool named = s->ConstraintName.empty();
    for (int32_t i = 0; i < KeywordCount(check); ++i) {
      TSourceToken* w = KeywordAt(check, i);
      if (i > 0) t.Blank();
      t.Add(Tok(w));
      if (!named && SameTextInvariant(w->GetTokenText().View(), s->ConstraintName)) named = true;
    }
    // A constraint name the clause does not hold among its words.
    if (!named) t.Add(u" constraint ").Add(s->ConstraintName);
  }
  return Done(t);
}

// ---- CREATE INDEX ---------------------------------------------------------------------------

WideString TCreateIndexSqlStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TCreateIndexSqlStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TCreateIndexSqlStatement::StaticClassName(), Owner());
  if (!Ready(s)) return {};
  TLz_CreateIndexSqlStatement* raw = s->RawCreateIndex();
  // The table and view printers can do without the raw node, but this one reads its fields
  // directly, so without it the text is empty.
  if (raw == nullptr) return {};
  // The grammars name the words; a tree that keeps them as keyword tokens
  // has them in the order CREATE, INDEX, ON, "(", ")".
  auto word = [&](TSourceToken* named, int32_t index, WideStringView fallback) {
    // The named token wins, then the keyword at the index, then the fixed word.
    return Word(named != nullptr ? named : KeywordAt(raw, index), fallback);
  };
  TPPText t;
  t.Add(word(raw->CreateToken, 0, u"create"));
  AddWords(t, {raw->UniqueToken, raw->ClusteredToken, raw->JoinToken});
  t.Blank().Add(word(raw->IndexToken, 1, u"index"));
  if (s->IndexName != nullptr) t.Blank().Add(s->IndexName->GetPrettyText());
  if (TLz_DummyNode* q = raw->QualifierNode) {
    t.Blank();
    for (TLzVisitedAbs* slot : {q->Slot(1), q->Slot(2), q->Slot(3)}) t.Add(ItemText(slot, true));
  }
  t.Blank().Add(word(raw->OnToken, 2, u"on"));
  if (raw->TableName != nullptr) t.Blank().Add(raw->TableName->GetPrettyText());
  AddWords(t, {raw->ForToken});
  if (raw->ColumnList != nullptr) {
    t.Blank().Add(word(raw->LeftParen, 3, u"(")).Break();
    TPPText list;
    for (int32_t i = 0; i < raw->ColumnList->Count(); ++i) {
      TLzVisitedAbs* entry = raw->ColumnList->GetItem(i);
      if (i > 0) list.Add(ListSeparatorText(entry)).Break();
      auto* item = NodeCast<TLz_DummyNode>(entry);
      // An entry of another class is written whole; a TLz_DummyNode is written in two parts, the
      // second only if it is there.
      if (item == nullptr) {
        list.Add(ItemText(entry, true));
        continue;
      }
      list.Add(ItemText(item->Node1, true));
      if (item->Slot(1) != nullptr) list.Blank().Add(ItemText(item->Slot(1), true));
    }
    // The blanks indent the first column and Fix takes the same 6 for the lines after it, so the
    // two numbers must change together.
    t.Blanks(6).Fix(list.Text, 6).Add(word(raw->RightParen, 4, u")"));
  }
  Line(t, raw->IndexOption);
  if (raw->OracleIndexOption != nullptr) t.Break().Add(raw->OracleIndexOption->GetAsText());
  // The node only tells whether there is a join part; the text comes from the statement's own
  // Joins.
  if (raw->JoinTableRef != nullptr) {
    for (int32_t i = 0; i < s->Joins->GetCount(); ++i) {
      TLzJoin* join = s->Joins->GetJoin(i);
      if (i > 0) t.Add(join->SeparatorToken() != nullptr ? Tok(join->SeparatorToken()) : u",");
      t.Blank().Add(join->GetPrettyText());
    }
  }
  return Done(t);
}

// ---- DROP TABLE, VIEW and INDEX -------------------------------------------------------------

WideString TDropTableSqlStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TDropTableSqlStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TDropTableSqlStatement::StaticClassName(), Owner());
  if (!Ready(s)) return {};
  TLz_DropTableStmt* raw = s->RawDropTable();
  TPPText t;
  t.Add(Word(KeywordAt(raw, 0), u"drop"));
  // The vendor decides which optional words are looked at: the temporary word, IF EXISTS and
  // RESTRICT or CASCADE for MySQL, the CASCADE CONSTRAINTS and PURGE tokens for the others.
  const bool mysql = s->DbVendor == DbVMysql;
  if (mysql && raw != nullptr) AddWords(t, WordsOf(raw->TemporaryWordNode));
  t.Blank().Add(Word(KeywordAt(raw, 1), u"table"));
  if (mysql && raw != nullptr && raw->IfExistsNode != nullptr) {
    AddWords(t, {KeywordAt(raw->IfExistsNode, 0), KeywordAt(raw->IfExistsNode, 1)});
  }
  TLzTableList* tables = s->GetTables();
  for (int32_t i = 0; i < tables->Count(); ++i) {
    t.Blank().Add(tables->GetItem(i)->GetPrettyText());
    // These commas are written anew, not taken from the source as ListSeparatorText does.
    if (i + 1 < tables->Count()) t.Add(u",");
  }
  if (raw != nullptr) {
    if (mysql) {
      // The grammar keeps the word as the node's keyword token, as the
      // analysis reads it; a node built otherwise writes its own text.
      if (TLz_Node* rc = raw->RestrictOrCascade) {
        const std::vector<TSourceToken*> words = WordsOf(rc);
        if (!words.empty()) {
          AddWords(t, words);
        } else {
          t.Blank().Add(rc->GetPrettyText());
        }
      }
    } else {
      AddWords(t, {raw->CascadeToken, raw->ConstraintsToken, raw->PurgeToken});
    }
  }
  return Done(t);
}

WideString TDropViewSqlStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TDropViewSqlStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TDropViewSqlStatement::StaticClassName(), Owner());
  if (!Ready(s)) return {};
  TLz_Node* raw = s->GetParseTreeRoot();
  TPPText t;
  t.Add(Word(KeywordAt(raw, 0), u"drop")).Blank().Add(Word(KeywordAt(raw, 1), u"view")).Blank();
  // The parsed name is preferred; the stored text serves a statement that has no name node.
  t.Add(s->ViewNameNode != nullptr ? s->ViewNameNode->GetPrettyText() : s->ViewNameText);
  // The statement's flag decides, not the presence of the keywords: with the flag off, they are
  // not written even if the node holds them.
  if (s->CascadeConstraints) AddWords(t, {KeywordAt(raw, 2), KeywordAt(raw, 3)});
  return Done(t);
}

WideString TDropIndexSqlStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TDropIndexSqlStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TDropIndexSqlStatement::StaticClassName(), Owner());
  if (!Ready(s)) return {};
  s->Format().WithComments = true;
  TLz_Node* raw = s->GetParseTreeRoot();
  TPPText t;
  t.Add(Word(KeywordAt(raw, 0), u"drop")).Blank().Add(Word(KeywordAt(raw, 1), u"index")).Blank();
  t.Add(s->IndexNameNode != nullptr ? s->IndexNameNode->GetPrettyText() : s->IndexNameText);
  // As with DROP VIEW, the flag on the statement decides whether the third keyword is written.
  if (s->Force) AddWords(t, {KeywordAt(raw, 2)});
  return Done(t);
}

// ---- ALTER TABLE ----------------------------------------------------------------------------

WideString TAlterTableStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TAlterTableStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TAlterTableStatement::StaticClassName(), Owner());
  if (!Ready(s)) return {};
  s->Format().WithComments = true;
  TLz_alterTableStmt* raw = s->RawAlterTable();
  TPPText t;
  t.Add(Word(raw != nullptr ? raw->AlterToken : nullptr, u"alter"));
  if (raw != nullptr) AddWords(t, {raw->IgnoreToken});
  t.Blank().Add(Word(raw != nullptr ? raw->TableToken : nullptr, u"table"));
  // The name as parsed comes first; the target table is used only when the node has none.
  if (raw != nullptr && raw->TableName != nullptr) {
    t.Blank().Add(raw->TableName->GetPrettyText());
  } else if (s->TargetTable != nullptr) {
    t.Blank().Add(s->TargetTable->GetPrettyText());
  }

  // The actions are collected apart so that a statement without any gets no line break after the
  // table name.
  TPPText options;
  for (int32_t i = 0; i < s->Options->Count(); ++i) {
    TLzAlterTableOption* option = s->Options->GetItem(i);
    if (i > 0) {
      // The separator ends the line of the action before it. Only MySQL falls back on the
      // alternative token; for other vendors an action without a separator is set off by the line
      // break alone.
      if (option->SeparatorToken() != nullptr) {
        options.Add(Tok(option->SeparatorToken()));
      } else if (s->DbVendor == DbVMysql) {
        options.Add(Tok(option->GetAltSeparatorToken()));
      }
      options.Break();
    }
    options.Add(option->GetPrettyText());
  }
  if (!options.Empty()) t.Break().Add(options.Text);

  if (s->DbVendor == DbVOracle) {
    // A trailing text set on the statement replaces the parsed clause; the two are not written
    // together.
    if (!s->TrailingClauseText.empty()) {
      t.Blank().Add(s->TrailingClauseText);
    } else if (raw != nullptr && raw->OracleTrailingClause != nullptr) {
      t.Blank().Hang(raw->OracleTrailingClause->GetPrettyText());
    }
  }
  if (s->DbVendor == DbVMysql && raw != nullptr && raw->MySQLTableOptionList != nullptr) {
    TLz_List* items = raw->MySQLTableOptionList;
    t.Break();
    for (int32_t i = 0; i < items->Count(); ++i) {
      if (i > 0) {
        // As in CREATE TABLE, a comma is written only where the source had one, and each option
        // gets its own line.
        if (ItemSeparator(items->GetItem(i)) != nullptr) t.Add(ListSeparatorText(items->GetItem(i)));
        t.Break();
      }
      t.Add(ItemText(items->GetItem(i), true));
    }
  }
  // The delimiter follows without a blank and is added before Done, so a line break it carries at
  // its end is trimmed.
  if (s->DelimiterToken != nullptr) t.Add(Tok(s->DelimiterToken));
  // The flag stays set: the statement's getters keep giving formatted text.
  return Done(t);
}

// ---- CREATE DATABASE ------------------------------------------------------------------------

WideString TMySQLCreateDatbaseSqlStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TCreateDatabaseSqlStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TCreateDatabaseSqlStatement::StaticClassName(), Owner());
  if (!Ready(s)) return {};
  // Only the MySQL grammar builds the CREATE DATABASE node; another
  // vendor's statement keeps its words as written.
  TLz_Node* root = s->GetParseTreeRoot();
  // Both the node kind and the class must match before the fields are read; otherwise raw is null.
  auto* raw = root != nullptr && root->NodeKind == nkCreateDatabaseStmt
                  ? dynamic_cast<TLz_CreateDatabaseStmt*>(root)
                  : nullptr;
  // This return comes before the comment flag is set, so the fallback leaves the flag alone.
  if (raw == nullptr) return StatementInputText(s);
  s->Format().WithComments = true;
  TPPText t;
  t.Add(Word(raw->CreateToken, u"create")).Blank().Add(Word(raw->DatabaseToken, u"database"));
  // The first token stands for the whole IF NOT EXISTS: without it the other two are not looked
  // at.
  if (raw->IfToken != nullptr) AddWords(t, {raw->IfToken, raw->NotToken, raw->ExistsToken});
  AddWords(t, {raw->NameToken});
  WideString options;
  // Appends up to Count slots of an option to one shared string, with a blank between words but
  // none in front. A null option makes the cast null and the loop does not run. Slots "character",
  // "set", "utf8" and then "collate", "utf8_bin" give "character set utf8 collate utf8_bin" on one
  // line.
  const auto addWords = [&](TLz_Node* Option, int32_t Count) {
    auto* words = dynamic_cast<TLz_DummyNode*>(Option);
    for (int32_t n = 1; words != nullptr && n <= Count; ++n) {
      if (TLzVisitedAbs* word = words->Slot(n)) {
        if (!options.empty()) options += u' ';
        options += ItemText(word, true);
      }
    }
  };
  addWords(raw->CreateOption1, 3);
  addWords(raw->CreateOption2, 2);
  // Without options no second line is begun, and the delimiter follows the name directly.
  if (!options.empty()) t.Break().Blanks(2).Add(options);
  if (s->DelimiterToken != nullptr) t.Add(Tok(s->DelimiterToken));
  s->Format().WithComments = false;
  return Done(t);
}

}  // namespace lz
