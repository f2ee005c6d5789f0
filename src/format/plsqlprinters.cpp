// The printers of PL/SQL blocks, declarations and program units, and the
// InitPrettyPrinter of their node classes.
#include "format/plsqlprinters.h"

#include <algorithm>
#include <utility>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "statementstructure/selectstatement.h"

namespace lz {

using plsqlpp::Attach;
using plsqlpp::BlankText;
using plsqlpp::BlankTok;
using plsqlpp::Kw;
using plsqlpp::OwnerAs;
using plsqlpp::Plain;
using plsqlpp::Tok;

// A parent reaches these printers through its children's formatted text, so they must be attached
// before it prints: a node without one falls back to its plain text and takes no AlignWidth. A
// second call changes nothing, because Attach keeps a printer that is already there.
void TLzPlsql_Block::InitPrettyPrinter() { Attach<TLzPlsql_BlockPP>(this); }
void TLzPlsql_Decl::InitPrettyPrinter() { Attach<TLzPlsql_DeclPP>(this); }
void TlzPlsql_ProcSect::InitPrettyPrinter() { Attach<TLzPlsql_ProcSectPP>(this); }
void TLzPlsql_Exceptionhandler::InitPrettyPrinter() { Attach<TLzPlsql_ExceptionhandlerPP>(this); }
void TLzPlsql_VarDeclStmt::InitPrettyPrinter() { Attach<TLzPlsql_VarDeclStmtPP>(this); }
void TLzPlsql_CursorDeclStmt::InitPrettyPrinter() { Attach<TLzPlsql_CursorDeclStmtPP>(this); }
void TLzPlsql_CursorParamDecl::InitPrettyPrinter() { Attach<TLzPlsql_CursorParamDeclPP>(this); }
void TLzPlsql_opt_declaration_expr::InitPrettyPrinter() {
  Attach<TLzPlsql_opt_declaration_exprPP>(this);
}
void TLzPlsql_PragmaDeclStmt::InitPrettyPrinter() { Attach<TLzPlsql_PragmaDeclStmtPP>(this); }
void TLzPlsql_TableTypeDefStmt::InitPrettyPrinter() { Attach<TLzPlsql_TableTypeDefStmtPP>(this); }
void TLzPlsql_VarrayTypeDefStmt::InitPrettyPrinter() { Attach<TLzPlsql_VarrayTypeDefStmtPP>(this); }
void TLzPlsql_RecordTypeDefStmt::InitPrettyPrinter() { Attach<TLzPlsql_RecordTypeDefStmtPP>(this); }
void TLzPlsql_FieldDecl::InitPrettyPrinter() { Attach<TLzPlsql_FieldDeclPP>(this); }
void TLzPlsql_SubProgram::InitPrettyPrinter() { Attach<TLzPlsql_SubProgramPP>(this); }
void TLzPlsql_ParameterDecl::InitPrettyPrinter() { Attach<TLzPlsql_ParameterDeclPP>(this); }
void TLzPlsql_ProcedureSpecStmt::InitPrettyPrinter() { Attach<TLzPlsql_ProcedureSpecStmtPP>(this); }
void TLzPlsql_Package::InitPrettyPrinter() { Attach<TLzPlsql_PackagePP>(this); }
void TLzPlsql_Trigger::InitPrettyPrinter() { Attach<TLzPlsql_TriggerPP>(this); }
void TLzPlsql_NullStmt::InitPrettyPrinter() { Attach<TLzPlsql_NullStmtPP>(this); }

namespace {

// NOT NULL after a blank when the flag is set.
void NotNull(TPPText& t, uint8_t Flag, TLz_Node* Holder) {
  // Each keyword brings its own leading blank and is skipped when missing, so nothing doubles up.
  // The two words are read from Holder's keywords, not from those of the declaration.
  if (Flag == 0) return;
  BlankTok(t, Kw(Holder, 0));
  BlankTok(t, Kw(Holder, 1));
}

// A default clause (or any value) after a blank, its later lines under its
// first character.
void BlankHang(TPPText& t, TLz_Node* Value) {
  // The blank has to come before Hang, which measures its column from where it starts.
  if (Value == nullptr) return;
  t.Blank().Hang(plsqlpp::Child(Value));
}

// "[EXCEPTION, its handlers one section in]" after a body.
void Handlers(TPPText& t, TSourceToken* ExceptionToken, TLz_List* Handlers) {
  // A nil list drops the EXCEPTION word too, while a list that is there but empty still writes it.
  // The NL before the word expects the body to leave its last line open; after a line break it
  // would add an empty line.
  if (Handlers == nullptr) return;
  t.NL().Add(Tok(ExceptionToken)).NL();
  plsqlpp::SectionOf(t, [Handlers](TPPText& h) { plsqlpp::WriteLines(h, Handlers); });
}

// AUTHID DEFINER or CURRENT_USER on a line of its own.
void Authid(TPPText& t, TLz_Node* AuthidNode) {
  auto* a = NodeCast<TLz_DummyNode>(AuthidNode);
  if (a == nullptr) return;
  t.Break().Add(Tok(AsToken(a->Slot(7))));
  BlankTok(t, AsToken(a->Slot(8)));
}

// The parameters of a list, each hung on the list text, with their
// separators under the list options.
WideString StackedParameters(TLz_List* Items) {
  // A separator is stored with the item after it, so the loop looks one item ahead. For a, b, c it
  // writes a, the separator of b, b, the separator of c, c, and nothing after the last.
  TPPText list;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    list.Hang(plsqlpp::Child(Items->GetItem(i)));
    if (i + 1 < Items->Count()) {
      plsqlpp::ParamSeparator(list, plsqlpp::SeparatorOf(Items->GetItem(i + 1)));
    }
  }
  return std::move(list.Text);
}

// MAP or ORDER, then MEMBER or STATIC, each followed by a blank.
void MemberWords(TPPText& t, TLzPlsql_SubProgram* s) {
  // The trailing blanks belong to the words, so a subprogram with neither word starts directly
  // with its own keyword.
  if (s->MemberQualifierToken != nullptr) t.Add(Tok(s->MemberQualifierToken)).Blank();
  if (s->MemberToken != nullptr) t.Add(Tok(s->MemberToken)).Blank();
}

// [CREATE [OR REPLACE]] TYPE name [OID 'x'] IS|AS: the head a table and a
// varray type definition share.
template <class TTypeDef>
void CollectionTypeHead(TPPText& t, TTypeDef* y) {
  // Takes only keyword 0 of the definition; IS or AS comes from a field of its own. The callers
  // therefore go on at keyword 1, and a change here shifts their indexes.
  if (y->CreateNode != nullptr) t.Add(plsqlpp::Child(y->CreateNode)).Blank();
  t.Add(Tok(Kw(y, 0))).Blank().Add(plsqlpp::Child(y->TypeName));
  if (y->OidToken != nullptr) {
    BlankTok(t, y->OidToken);
    BlankTok(t, y->OidValueToken);
  }
  BlankTok(t, y->IsToken);
}

}  // namespace

// ---- blocks and declarations -------------------------------------------------------------

void TLzPlsql_BlockPP::Write(TPPText& t) {
  // BEGIN is keyword 0 and END keyword 1. The label and DECLARE are not written here but by the
  // printer of Declarations, which is why the label step of the statement frame is missing.
  WideString text;
  auto* s = OwnerAs<TLzPlsql_Block>(*this, text);
  if (s == nullptr) {
    t.Add(text);
    return;
  }
  plsqlpp::WriteChild(t, s->Declarations);
  // Without declarations nothing has been written yet, and BEGIN must open the text without an
  // empty line above it.
  if (!t.Empty()) t.NL();
  t.Add(Tok(Kw(s, 0))).Break();
  plsqlpp::SectionOf(t, [s](TPPText& b) { plsqlpp::WriteSection(b, s->Body, s->StatementItems); });
  Handlers(t, s->ExceptionToken, s->ExceptionHandlers);
  t.NL().Add(Tok(Kw(s, 1)));
  BlankTok(t, s->EndLabelToken);
  plsqlpp::Terminator(t, s);
}

void TLzPlsql_DeclPP::Write(TPPText& t) {
  WideString text;
  auto* d = OwnerAs<TLzPlsql_Decl>(*this, text);
  if (d == nullptr) {
    t.Add(text);
    return;
  }
  // The marks around the name are the two keywords of LabelNode, written tight against it as in
  // <<name>>.
  if (d->LabelToken != nullptr) {
    t.Add(Tok(Kw(d->LabelNode, 0))).Add(Tok(d->LabelToken)).Add(Tok(Kw(d->LabelNode, 1)));
  }
  t.Break();
  if (d->DeclareToken != nullptr) t.Add(Tok(d->DeclareToken));
  if (d->Statements.empty()) return;

  // Plain variables end their names in one column; the others keep the
  // width their printers hold.
  plsqlpp::TNameAlign align(FmtOpt()->ParameterListOption() == 0);
  for (TLz_Node* item : d->Statements) {
    auto* v = dynamic_cast<TLzPlsql_VarDeclStmt*>(item);
    if (v != nullptr && v->DeclKind == 1)
      align.Measure(static_cast<int32_t>(Plain(v->NameToken).size()));
  }
  // A wrapped list gives them 0: no width of an earlier print stays.
  int32_t index = 0;
  // This loop must pick the same items in the same order as the measuring loop, because WidthFor
  // treats index 0 differently. That is why index counts plain variables and not positions in
  // Statements: a cursor in front of the first variable does not use up index 0.
  for (TLz_Node* item : d->Statements) {
    auto* v = dynamic_cast<TLzPlsql_VarDeclStmt*>(item);
    if (v != nullptr && v->DeclKind == 1) plsqlpp::SetAlignWidth(v, align.WidthFor(index++));
  }

  t.Break();
  plsqlpp::SectionOf(t, [d](TPPText& list) {
    for (size_t i = 0; i < d->Statements.size(); ++i) {
      TLz_Node* item = d->Statements[i];
      // The column is read before the declaration is written, so its later lines stand under its
      // own first character. The separator then comes from the next declaration, and Break gives
      // each one a new line.
      list.Nested(list.Column(), [item](TPPText& c) { plsqlpp::WriteChild(c, item); });
      if (i + 1 < d->Statements.size()) {
        list.Add(plsqlpp::SeparatorOf(d->Statements[i + 1])).Break();
      }
    }
  });
}

void TLzPlsql_ProcSectPP::Write(TPPText& t) {
  WideString text;
  // The name passed here only changes how the message spells the class; the test itself goes by
  // the type.
  auto* s = OwnerAs<TlzPlsql_ProcSect>(*this, text, "TLzPlsql_ProcSect");
  if (s == nullptr) {
    t.Add(text);
    return;
  }
  // Statements wins whenever it holds something. Items is the fallback for a section whose
  // Statements were not filled, and with both missing nothing is written.
  if (s->Statements.empty() && s->Items != nullptr) {
    plsqlpp::WriteStatements(t, s->Items);
  } else {
    plsqlpp::WriteStatements(t, s->Statements);
  }
}

void TLzPlsql_ExceptionhandlerPP::Write(TPPText& t) {
  WideString text;
  auto* h = OwnerAs<TLzPlsql_Exceptionhandler>(*this, text);
  if (h == nullptr) {
    t.Add(text);
    return;
  }
  t.Add(Tok(Kw(h, 0)));
  // WHEN OTHERS THEN is made of three keywords, so THEN is keyword 2. With named exceptions the
  // names are a node of their own and THEN moves up to keyword 1.
  if (h->HandlerKind == 1) {
    BlankTok(t, Kw(h, 1));
    BlankTok(t, Kw(h, 2));
  } else {
    t.Blank().Add(plsqlpp::Child(h->ExceptionNames));
    BlankTok(t, Kw(h, 1));
  }
  t.NL();
  plsqlpp::SectionOf(t, [h](TPPText& b) { plsqlpp::WriteSection(b, h->Body, h->StatementItems); });
}

WideString TLzPlsql_VarDeclStmtPP::GetPrettyText() {
  WideString text;
  // AlignWidth is not computed here: the printer of the enclosing declarations or subprogram sets
  // it before asking for this text. With width 0 the name stays as long as it is.
  auto* v = OwnerAs<TLzPlsql_VarDeclStmt>(*this, text);
  if (v == nullptr) return text;
  TPPText t;
  // This kind reuses the variable's fields: the name is the exception and DefaultValue the error
  // number. It returns early, so neither padding nor a data type applies.
  if (v->DeclKind == 6) {
    // PRAGMA EXCEPTION_INIT(name, number): one blank only, after PRAGMA.
    t.Add(Tok(Kw(v, 0))).Blank().Add(Tok(Kw(v, 1))).Add(Tok(Kw(v, 2)));
    t.Add(v->GetNameWithComments()).Add(Tok(Kw(v, 3))).Add(plsqlpp::Child(v->DefaultValue));
    t.Add(Tok(Kw(v, 4)));
    plsqlpp::Terminator(t, v);
    return std::move(t.Text);
  }
  // The name stands between two keywords here and is not padded, even when the enclosing
  // subprogram has set a width.
  if (v->DeclKind == 3) {
    t.Add(Tok(Kw(v, 0))).Blank().Add(v->GetNameWithComments()).Blank().Add(Tok(Kw(v, 1)));
  } else {
    // The blank after the padded name adds to the one each later piece brings. With AlignWidth 5
    // and blanks on the right, "id" becomes "id" and three blanks, then two more before the type.
    t.Add(plsqlpp::PadName(AlignWidth, v->GetNameWithComments(), FmtOpt()->VarDeclAlign)).Blank();
    if (v->DeclKind == 5 || v->DeclKind == 2) BlankTok(t, Kw(v, 0));
  }
  if (v->DataTypeNode != nullptr) t.Blank().Add(plsqlpp::Child(v->DataTypeNode));
  NotNull(t, v->NotNullFlag, v->NotNullNode);
  BlankHang(t, v->DefaultValue);
  plsqlpp::Terminator(t, v);
  return std::move(t.Text);
}

WideString TLzPlsql_CursorDeclStmtPP::GetPrettyText() {
  WideString text;
  auto* c = OwnerAs<TLzPlsql_CursorDeclStmt>(*this, text);
  if (c == nullptr) return text;
  TPPText t;
  t.Add(Tok(Kw(c, 0)));
  // A REF CURSOR type has its name in RefCursorTypeName and takes neither parameters nor a query,
  // so this branch ends the text itself.
  if (c->IsRefCursor != 0) {
    t.Blank().Add(plsqlpp::Child(c->RefCursorTypeName));
    BlankTok(t, c->IsToken);
    BlankTok(t, c->RefToken);
    BlankTok(t, c->CursorToken);
    if (c->ReturnToken != nullptr) {
      BlankTok(t, c->ReturnToken);
      t.Blank().Add(plsqlpp::Child(c->ReturnType));
    }
    plsqlpp::Terminator(t, c);
    return std::move(t.Text);
  }
  BlankTok(t, c->NameToken);
  // The parentheses are the keywords of ParamNode, so both the node and the list are needed. Hang
  // starts after the left one: behind "CURSOR c(", nine characters, the later lines get nine
  // blanks.
  if (c->ParamNode != nullptr && c->ParameterItems != nullptr) {
    t.Add(Tok(Kw(c->ParamNode, 0))).Hang(StackedParameters(c->ParameterItems));
    t.Add(Tok(Kw(c->ParamNode, 1)));
  }
  if (c->ReturnToken != nullptr) {
    BlankTok(t, c->ReturnToken);
    t.Blank().Add(plsqlpp::Child(c->ReturnType));
  }
  // A cursor without IS has no query to write and goes straight to its terminator. In the query
  // line Blanks(2) indents the first line and Fix the later ones, so both numbers must stay equal.
  if (c->IsToken != nullptr) {
    // Two columns in whatever IndentSize.
    t.Blank().Add(Tok(c->IsToken)).Blank().NL().Blanks(2).Fix(StatementPrettyText(c->Query), 2);
  }
  plsqlpp::Terminator(t, c);
  return std::move(t.Text);
}

WideString TLzPlsql_CursorParamDeclPP::GetPrettyText() {
  WideString text;
  auto* p = OwnerAs<TLzPlsql_CursorParamDecl>(*this, text);
  if (p == nullptr) return text;
  TPPText t;
  // Cursor parameters are not aligned: the name is written without PadName, so an AlignWidth would
  // have no effect here.
  t.Add(Tok(p->NameToken));
  BlankTok(t, p->InToken);
  t.Blank().Add(plsqlpp::Child(p->DataTypeNode));
  BlankHang(t, p->DefaultValue);
  return std::move(t.Text);
}

WideString TLzPlsql_opt_declaration_exprPP::GetPrettyText() {
  WideString text;
  auto* d = OwnerAs<TLzPlsql_opt_declaration_expr>(*this, text);
  if (d == nullptr) return text;
  TPPText t;
  // Hanging adds up. After ":= " the later lines of the value get three blanks here, and a
  // declaration that writes this clause through BlankHang adds the column where the clause starts.
  t.Add(Tok(Kw(d, 0)));
  BlankHang(t, d->ValueExpr);
  return std::move(t.Text);
}

WideString TLzPlsql_PragmaDeclStmtPP::GetPrettyText() {
  WideString text;
  auto* p = OwnerAs<TLzPlsql_PragmaDeclStmt>(*this, text, "TLzPlsql_PragmaDeclstmt");
  if (p == nullptr) return text;
  TPPText t;
  t.Add(Tok(Kw(p, 0))).Blank().Add(Tok(Kw(p, 1)));
  const int32_t words = plsqlpp::KwCount(p);
  if (p->TimestampFlag != 0) {
    t.Add(Tok(Kw(p, 2))).Add(Tok(Kw(p, 3))).Add(Tok(Kw(p, 4)));
  } else if (words == 4) {
    t.Add(Tok(Kw(p, 2))).Hang(GetTokenOrNodeListPrettyText(p->ArgumentItems, false));
    t.Add(Tok(Kw(p, 3)));
  } else if (words == 6) {
    t.Add(Tok(Kw(p, 2))).Add(Tok(Kw(p, 3))).Add(Tok(Kw(p, 4)));
    t.Hang(GetTokenOrNodeListPrettyText(p->ArgumentItems, false)).Add(Tok(Kw(p, 5)));
  }
  plsqlpp::Terminator(t, p);
  return std::move(t.Text);
}

WideString TLzPlsql_TableTypeDefStmtPP::GetPrettyText() {
  WideString text;
  auto* y = OwnerAs<TLzPlsql_TableTypeDefStmt>(*this, text);
  if (y == nullptr) return text;
  TPPText t;
  CollectionTypeHead(t, y);
  // Keyword 0 was written by the shared head, so TABLE and OF are keywords 1 and 2.
  BlankTok(t, Kw(y, 1));
  BlankTok(t, Kw(y, 2));
  t.Blank().Add(plsqlpp::Child(y->ElementType));
  NotNull(t, y->NotNullFlag, y->NotNullNode);
  if (y->IndexByClause != nullptr) t.Blank().Add(plsqlpp::Child(y->IndexByClause));
  plsqlpp::Terminator(t, y);
  return std::move(t.Text);
}

WideString TLzPlsql_VarrayTypeDefStmtPP::GetPrettyText() {
  WideString text;
  auto* y = OwnerAs<TLzPlsql_VarrayTypeDefStmt>(*this, text);
  if (y == nullptr) return text;
  TPPText t;
  CollectionTypeHead(t, y);
  // VARRAY(n) OF, or VARYING ARRAY(n) OF: no blanks around the size.
  if (y->ArrayKind == 1) {
    // In VARRAY(10) OF the keywords 1 to 4 are VARRAY, the two parentheses and OF; the size is not
    // a keyword and comes from LimitToken.
    t.Blank().Add(Tok(Kw(y, 1))).Add(Tok(Kw(y, 2))).Add(Tok(y->LimitToken)).Add(Tok(Kw(y, 3)));
    BlankTok(t, Kw(y, 4));
  } else if (y->ArrayKind == 2) {
    // VARYING ARRAY has one word more, so the parentheses move to keywords 3 and 4 and OF to 5.
    t.Blank().Add(Tok(Kw(y, 1))).Blank().Add(Tok(Kw(y, 2))).Add(Tok(Kw(y, 3)));
    t.Add(Tok(y->LimitToken)).Add(Tok(Kw(y, 4)));
    BlankTok(t, Kw(y, 5));
  }
  t.Blank().Add(plsqlpp::Child(y->ElementType));
  NotNull(t, y->NotNullFlag, y->NotNullNode);
  plsqlpp::Terminator(t, y);
  return std::move(t.Text);
}

WideString TLzPlsql_RecordTypeDefStmtPP::GetPrettyText() {
  WideString text;
  auto* y = OwnerAs<TLzPlsql_RecordTypeDefStmt>(*this, text);
  if (y == nullptr) return text;
  TPPText t;
  t.Add(Tok(Kw(y, 0))).Blank().Add(plsqlpp::Child(y->TypeName));
  BlankTok(t, Kw(y, 1));
  BlankTok(t, Kw(y, 2));
  t.Add(Tok(Kw(y, 3)));
  // The fields are joined in a text of their own so that one Hang places them all under the first.
  // Behind "TYPE r IS RECORD(", 17 characters, each later field gets 17 blanks. They are stacked
  // whatever the list options; a missing list leaves the parentheses empty.
  TPPText fields;
  if (TLz_List* items = y->FieldItems) {
    for (int32_t i = 0; i < items->Count(); ++i) {
      fields.Add(plsqlpp::Child(items->GetItem(i)));
      if (i + 1 < items->Count()) fields.Add(plsqlpp::SeparatorOf(items->GetItem(i + 1))).Break();
    }
  }
  t.Hang(fields.Text).Add(Tok(Kw(y, 4)));
  plsqlpp::Terminator(t, y);
  return std::move(t.Text);
}

WideString TLzPlsql_FieldDeclPP::GetPrettyText() {
  WideString text;
  auto* f = OwnerAs<TLzPlsql_FieldDecl>(*this, text);
  if (f == nullptr) return text;
  TPPText t;
  t.Add(Tok(f->NameToken)).Blank().Add(plsqlpp::Child(f->DataTypeNode));
  NotNull(t, f->NotNullFlag, f->NotNullNode);
  BlankHang(t, f->DefaultValue);
  return std::move(t.Text);
}

// ---- program units -----------------------------------------------------------------------

void TLzPlsql_SubProgramPP::Write(TPPText& t) {
  WideString text;
  auto* s = OwnerAs<TLzPlsql_SubProgram>(*this, text);
  if (s == nullptr) {
    t.Add(text);
    return;
  }
  // Keywords 0, 1 and 2 are PROCEDURE or FUNCTION, BEGIN and END. Parentheses, RETURN, IS and
  // EXCEPTION come from fields and do not count in these indexes.
  const TLzFmtOpt& o = *FmtOpt();
  t.Add(plsqlpp::Child(s->CreateNode));
  if (!t.Empty()) t.Blank();
  MemberWords(t, s);
  t.Add(Tok(Kw(s, 0))).Blank().Add(plsqlpp::Child(s->Name));

  // An empty list is treated like a missing one, so no parentheses are written for it.
  if (TLz_List* params = s->ParameterItems; params != nullptr && params->Count() > 0) {
    // The parameters end their names in one column.
    plsqlpp::TNameAlign align(o.ParameterListOption() == 0);
    for (int32_t i = 0; i < params->Count(); ++i) {
      if (auto* p = dynamic_cast<TLzPlsql_ParameterDecl*>(AsNode(params->GetItem(i)))) {
        align.Measure(static_cast<int32_t>(Plain(p->NameToken).size()));
      }
    }
    // Every parameter after the first has the same width, so index 1 stands for all of them. With
    // names of 4 and 6 characters and a shift of 2 the width is 8: the first name is padded to 8,
    // the second to 6, and after its comma and blank it also ends at 8.
    for (int32_t i = 0; i < params->Count(); ++i) {
      plsqlpp::SetAlignWidth(AsNode(params->GetItem(i)), align.WidthFor(i == 0 ? 0 : 1));
    }
    // Five blanks and the parenthesis fill six columns, and Fix indents the later lines by those
    // six. Change the two numbers together.
    t.Break().Blanks(5).Add(Tok(s->LeftParenToken));
    t.Fix(StackedParameters(params), 6).Add(Tok(s->RightParenToken));
  }

  if (s->IsFunction != 0) {
    t.Break().Add(Tok(s->ReturnToken)).Blank().Add(plsqlpp::Child(s->ReturnType));
    if (TLz_List* options = s->OptionItems) {
      for (int32_t i = 0; i < options->Count(); ++i)
        t.Blank().Add(plsqlpp::Child(options->GetItem(i)));
    }
  }
  Authid(t, s->AuthidNode);
  t.Break().Add(Tok(s->IsToken));

  if (TLz_List* decls = s->DeclarationItems) {
    // Every declaration's printer gets the width of the longest variable
    // name, whatever its kind and the list options.
    int32_t width = 0;
    for (int32_t i = 0; i < decls->Count(); ++i) {
      if (auto* v = dynamic_cast<TLzPlsql_VarDeclStmt*>(AsNode(decls->GetItem(i)))) {
        // A name can carry comments in front of it that span several lines. Only its last line
        // shares a line with the type, so only that length counts.
        width = std::max(width, LastLineLength(v->GetNameWithComments()));
      }
    }
    t.Break();
    plsqlpp::SectionOf(t, [decls, width](TPPText& list) {
      for (int32_t i = 0; i < decls->Count(); ++i) {
        // The width must be set before the child is written, since its printer reads AlignWidth
        // while composing. It replaces any width left from an earlier print.
        plsqlpp::SetAlignWidth(AsNode(decls->GetItem(i)), width);
        plsqlpp::WriteChild(list, decls->GetItem(i));
        if (i + 1 < decls->Count()) list.Break();
      }
    });
  }

  t.NL().Add(Tok(Kw(s, 1)));
  // StatementItems alone decides whether there is a body: when it is nil the section is skipped
  // even if Body is set, and END follows on the line after BEGIN.
  if (s->StatementItems != nullptr) {
    t.NL();
    plsqlpp::SectionOf(t,
                       [s](TPPText& b) { plsqlpp::WriteSection(b, s->Body, s->StatementItems); });
  }
  Handlers(t, s->ExceptionToken, s->HandlerItems);
  t.NL().Add(Tok(Kw(s, 2)));
  BlankTok(t, s->EndLabelToken);
  plsqlpp::Terminator(t, s);
}

WideString TLzPlsql_ParameterDeclPP::GetPrettyText() {
  WideString text;
  auto* p = OwnerAs<TLzPlsql_ParameterDecl>(*this, text);
  if (p == nullptr) return text;
  // "p()" holds one parameter without a name: a single blank.
  if (Plain(p->NameToken).empty()) return u" ";
  TPPText t;
  t.Add(plsqlpp::PadName(AlignWidth, Tok(p->NameToken), FmtOpt()->ParamDeclAlign)).Blank();
  // Mode 2 writes IN, 3 writes OUT and 4 writes both in that order; any other mode writes neither
  // word.
  if (p->Mode == 2 || p->Mode == 4) BlankTok(t, p->InToken);
  if (p->Mode == 3 || p->Mode == 4) BlankTok(t, p->OutToken);
  BlankTok(t, p->NocopyToken);
  t.Blank().Add(plsqlpp::Child(p->DataTypeNode));
  BlankHang(t, p->DefaultValue);
  return std::move(t.Text);
}

WideString TLzPlsql_ProcedureSpecStmtPP::GetPrettyText() {
  WideString text;
  auto* s = OwnerAs<TLzPlsql_ProcedureSpecStmt>(*this, text);
  if (s == nullptr) return text;
  TPPText t;
  MemberWords(t, s);
  t.Add(Tok(Kw(s, 0))).Blank().Add(plsqlpp::Child(s->Name));
  // Only a missing list drops the parentheses here; an empty one still writes the pair, unlike in
  // the printer of a full subprogram.
  if (TLz_List* params = s->ParameterItems) {
    // On one line whatever the list options, no names padded.
    TPPText list;
    for (int32_t i = 0; i < params->Count(); ++i) {
      list.Add(plsqlpp::Child(params->GetItem(i)));
      if (i + 1 < params->Count()) list.Add(plsqlpp::SeparatorOf(params->GetItem(i + 1)));
    }
    t.Add(Tok(s->LeftParenToken)).Hang(list.Text).Add(Tok(s->RightParenToken));
  }
  if (s->IsFunction != 0) {
    BlankTok(t, s->ReturnToken);
    t.Blank().Add(plsqlpp::Child(s->ReturnType));
    if (TLz_List* options = s->OptionItems) {
      for (int32_t i = 0; i < options->Count(); ++i) BlankText(t, ItemText(options->GetItem(i)));
    }
  }
  plsqlpp::Terminator(t, s);
  return std::move(t.Text);
}

WideString TLzPlsql_PackagePP::GetPrettyText() {
  WideString text;
  auto* s = OwnerAs<TLzPlsql_Package>(*this, text);
  if (s == nullptr) return text;
  TPPText t;
  // The blank is written also without CREATE.
  t.Add(plsqlpp::Child(s->CreateNode)).Blank().Add(Tok(Kw(s, 0)));
  if (s->IsBody != 0) BlankTok(t, s->BodyToken);
  t.Blank().Add(plsqlpp::Child(s->Name));
  Authid(t, s->AuthidNode);
  t.Break().Add(Tok(s->IsToken));

  // The items are collected apart because the line break and the section are written only when
  // there is some text.
  TPPText items;
  if (TLz_List* list = s->Items) {
    for (int32_t i = 0; i < list->Count(); ++i) {
      items.Add(plsqlpp::Child(list->GetItem(i)));
      // Break ends the item's line and NL adds an empty one, so one blank line separates two
      // items. Section later clears the indentation from such lines.
      if (i + 1 < list->Count()) items.Break().NL();
    }
  }
  if (!items.Empty()) {
    t.NL();
    plsqlpp::Section(t, items.Text);
  }
  // BEGIN belongs to the optional initialization part, so it appears only with statements; END is
  // written in either case.
  if (s->StatementItems != nullptr) {
    t.NL().Add(Tok(s->BeginToken)).NL();
    plsqlpp::Section(t, plsqlpp::SectionText(s->Body, s->StatementItems));
  }
  Handlers(t, s->ExceptionToken, s->HandlerItems);
  t.Break().Add(Tok(s->EndKeywordToken));
  BlankTok(t, s->EndNameToken);
  plsqlpp::Terminator(t, s);
  return std::move(t.Text);
}

WideString TLzPlsql_TriggerPP::GetPrettyText() {
  WideString text;
  auto* g = OwnerAs<TLzPlsql_Trigger>(*this, text, "TLzPlsql_trigger");
  if (g == nullptr) return text;
  const int32_t indent = FmtOpt()->IndentSize();
  TPPText t;
  t.Add(plsqlpp::Child(g->CreateNode));
  if (!t.Empty()) t.Blank();
  t.Add(Tok(g->TriggerToken)).Blank().Add(plsqlpp::Child(g->Name));

  // Slot 8 is filled only for the two-word timing INSTEAD OF; BEFORE and AFTER leave it empty.
  if (auto* timing = NodeCast<TLz_DummyNode>(g->TimingNode)) {
    t.Break().Blanks(indent).Add(Tok(AsToken(timing->Slot(7))));
    if (TSourceToken* of = AsToken(timing->Slot(8))) t.Blank().Add(Plain(of));
  }

  // Each event word brings a leading blank, which keeps the loops free of a first-item case. The
  // surplus blank at the front is trimmed when the text is joined to the trigger.
  TPPText events;
  if (auto* e = NodeCast<TLz_DummyNode>(g->EventNode)) {
    if (TLz_List* items = e->List1()) {
      for (int32_t i = 0; i < items->Count(); ++i) {
        if (auto* item = NodeCast<TLz_DummyNode>(items->GetItem(i))) {
          BlankTok(events, AsToken(item->Slot(7)));
          BlankTok(events, AsToken(item->Slot(8)));
          // Value 1 marks a trigger on a table or view. Only there can an event carry a column
          // list, as in UPDATE OF a, b.
          if (e->IntValue1 == 1 && item->List1() != nullptr) {
            events.Blank().Add(GetTokenOrNodeListPrettyText(item->List1(), false));
          }
        }
        if (i + 1 < items->Count()) BlankTok(events, ItemSeparator(items->GetItem(i + 1)));
      }
    }
    BlankTok(events, Kw(e, 0));  // ON
    if (e->IntValue1 == 1) {
      if (plsqlpp::KwCount(e) > 1) {  // NESTED TABLE column OF
        for (int32_t k = 1; k < plsqlpp::KwCount(e); ++k) BlankTok(events, Kw(e, k));
      }
      events.Blank().Add(plsqlpp::Child(e->Node1));
      if (auto* ref = NodeCast<TLz_DummyNode>(e->Node2)) {
        events.Break().Blanks(indent).Add(Tok(AsToken(ref->Slot(7))));
        if (TLz_List* refs = ref->List1()) {
          for (int32_t i = 0; i < refs->Count(); ++i) {
            auto* r = NodeCast<TLz_DummyNode>(refs->GetItem(i));
            if (r == nullptr) continue;
            // One renaming, such as OLD AS o, is three tokens in slots 7, 8 and 1. A missing AS
            // leaves no gap, because its blank goes with it.
            BlankTok(events, AsToken(r->Slot(7)));
            BlankTok(events, AsToken(r->Slot(8)));
            BlankTok(events, AsToken(r->Slot(1)));
          }
        }
      }
      if (auto* row = NodeCast<TLz_DummyNode>(e->Node3())) {
        events.Break().Blanks(indent).Add(Tok(AsToken(row->Slot(7))));
        BlankTok(events, AsToken(row->Slot(8)));
        BlankTok(events, AsToken(row->Slot(3)));
      }
    } else {
      // SCHEMA or DATABASE, or a schema name, "." and SCHEMA.
      BlankTok(events, Kw(e, 1));
      // A third keyword exists only in the form with a schema name: the name was written as
      // keyword 1, and the dot and SCHEMA follow without blanks.
      if (Kw(e, 2) != nullptr) events.Add(Tok(Kw(e, 2))).Add(Tok(Kw(e, 3)));
    }
  }
  t.Blank().Add(TrimChar(events.Text, u' '));

  if (auto* when = NodeCast<TLz_DummyNode>(g->WhenNode)) {
    // The condition keeps one blank inside each parenthesis, as in WHEN ( x > 0 ).
    TPPText w;
    w.Add(Tok(AsToken(when->Slot(7)))).Blank().Add(Tok(AsToken(when->Slot(8)))).Blank();
    w.Hang(plsqlpp::Child(when->Node1)).Blank().Add(Tok(AsToken(when->Slot(3))));
    t.Break().Blanks(indent).Add(w.Text);
  }
  if (g->BlockBody != nullptr) t.Break().Add(plsqlpp::Child(g->BlockBody));
  if (g->CallBody != nullptr) t.Break().Add(StatementPrettyText(g->CallBody));
  plsqlpp::Terminator(t, g);
  return std::move(t.Text);
}

// ---- statements ---------------------------------------------------------------------------

WideString TLzPlsql_NullStmtPP::GetPrettyText() {
  // The frame tests the owner and writes the label and the terminator, so the body adds only the
  // keyword.
  return plsqlpp::StatementText<TLzPlsql_NullStmt>(*this, [&](TPPText& t, auto* s) {
    t.Add(Tok(Kw(s, 0)));
  });
}

}  // namespace lz
