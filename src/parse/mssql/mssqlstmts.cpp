/*
 * Holds the statements that keep part of their source as words or tokens: text dropped by parser
 * recovery, statements known only by their keyword tokens, and EXECUTE. Analysis copies what the
 * parse node holds into the statement's fields, and the text and walk methods then read those
 * fields together with the node, so analysis has to come first. The error statement and a call
 * without EXEC take their text from the script's own token list, found through the first token's
 * OwnerList. EXECUTE also tries to parse a lone string argument as SQL, and maps the tokens of
 * such a nested script to copies by their position.
 */
#include "parse/mssql/mssqlstmts.h"

#include "parse/mssql/mssqlstrings.h"

#include <utility>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/u_parsenodes.h"
#include "platform/widestr.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/stmtlist.h"

namespace lz {

namespace {

// Where a procedure's name stands, for the name analysis.
constexpr uint8_t kProcedureNameLocation = 66;

bool IsEndOfInput(const TSourceToken* Token) { return Token->TokenCode == 0; }

// The comment lines in front of First, ending with a line break; empty when
// none stand there.
WideString LeadingComments(const TSourceTokenList* List, const TSourceToken* First) {
  // A negative start means there is no comment block. Otherwise the block gets a line break if it
  // ends without one, so that a closing "--" comment cannot swallow the statement text appended
  // after it.
  const int32_t from = GetCommentBlockStart(List, First);
  if (from < 0) return {};
  WideString text = GetCommentBlockWideText(List, First, from, 0);
  if (TrailingLineBreakCount(text) == 0) text += LineBreak;
  return text;
}

// The script from First on to the end of Last's line, blanks and comments
// that end that line included; to the end of the script when nothing solid
// follows Last. Never past the end of the input.
WideString ScriptRunText(const TSourceTokenList* List, const TSourceToken* First,
                         const TSourceToken* Last) {
  // Looks past Last for the next solid token. If that is the end of the input, or there is none,
  // isLast stays true and the trailing blanks and comments all belong to this run.
  const int32_t count = List->Count();
  bool isLast = true;
  for (int32_t i = Last->PosInList + 1; i < count; ++i) {
    const TSourceToken* t = List->GetToken(i);
    if (!IsSolidToken(t)) continue;
    isLast = IsEndOfInput(t);
    break;
  }
  WideString text;
  for (int32_t i = First->PosInList; i < count; ++i) {
    const TSourceToken* t = List->GetToken(i);
    if (IsEndOfInput(t)) break;
    if (!isLast && i > Last->PosInList && (t->LineNo > Last->LineNo || IsSolidToken(t))) break;
    text += t->GetTokenText().View();
  }
  return text;
}

}  // namespace

// ---- error statement -------------------------------------------------------------------

int32_t TMssqlErrorStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = dynamic_cast<_TMssqlErrorStmt*>(Root);
  if (node == nullptr) return -1;
  // Empties the results of an earlier analysis first, because the returns below leave the
  // statement with no tokens and both indexes at -1, which gives an empty text.
  SourceTokens->Clear();
  StartTokenIndex = EndTokenIndex = -1;
  TSourceToken* at = node->ErrorToken;
  TSourceTokenList* list = at != nullptr ? static_cast<TSourceTokenList*>(at->OwnerList) : nullptr;
  if (list == nullptr) return 0;
  const int32_t count = list->Count();
  TSourceToken* first = nullptr;
  // The node's token only says where to begin looking. The statement starts at the first solid
  // token from there on that recovery dropped, and the node is then set to that token, or to nil
  // when none is found.
  for (int32_t i = at->PosInList; i >= 0 && i < count; ++i) {
    TSourceToken* t = list->GetToken(i);
    LZ_ASSERT(t != nullptr, "not assigned lcparsersourcetokenlist[i]");
    if (t->TokenStatus == kTokenDroppedByRecovery && !IsEndOfInput(t) && IsSolidToken(t)) {
      first = t;
      break;
    }
  }
  node->ErrorToken = first;
  if (first == nullptr) return 0;
  const int32_t start = first->PosInList;
  int32_t end = start;
  // Extends the run over dropped tokens and over this statement's terminator. Other blanks and
  // comments are passed over without moving the end, so they are included only when a dropped
  // token or the terminator follows. Any other solid token ends the run.
  for (int32_t i = start; i < count; ++i) {
    TSourceToken* t = list->GetToken(i);
    if (t->TokenStatus == kTokenDroppedByRecovery) {
      end = i;
    } else if (!IsSolidToken(t)) {
      continue;
    } else if (t == TerminatorToken) {
      end = i;
    } else {
      break;
    }
  }
  StartTokenIndex = start;
  EndTokenIndex = end;
  // Takes everything from start to end, blanks between the words included. The new status keeps a
  // later error statement from claiming the same tokens, since the search above accepts only
  // kTokenDroppedByRecovery.
  for (int32_t i = start; i <= end; ++i) {
    TSourceToken* t = list->GetToken(i);
    SourceTokens->Add(t);
    t->TokenStatus = kTokenRecoveredIntoStatement;
  }
  return 0;
}

// Reads the script's list instead of SourceTokens, so the text also has the comment lines in front
// of the first token and the rest of the last token's line.
WideString TMssqlErrorStmt::SourceText() const {
  if (SourceTokens->Count() == 0) return {};
  const TSourceToken* first = SourceTokens->GetToken(0);
  const TSourceTokenList* list = first->OwnerList;
  if (list == nullptr) return {};
  WideString text = LeadingComments(list, first);
  text += ScriptRunText(list, first, SourceTokens->GetToken(SourceTokens->Count() - 1));
  return text;
}

// Three cases: no root keeps the inherited text, a root of the class's own kind gives the script
// text, and a root of another kind gives an empty text.
void TMssqlErrorStmt::RebuildText() {
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  RebuiltText() = OwnRoot() != nullptr ? SourceText() : WideString();
}

// Visits the solid tokens gathered by the analysis, not the parts of the node. With no root of its
// own kind the count is 0 and only the statement itself is visited.
void TMssqlErrorStmt::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    const int32_t count = OwnRoot() != nullptr ? SourceTokens->Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
      TSourceToken* t = SourceTokens->GetToken(i);
      if (IsEndOfInput(t)) break;
      if (IsSolidToken(t)) t->Iterate(Visitor);
    }
    Visitor->PostVisit(this);
  });
}

// ---- statements kept as their words ----------------------------------------------------------

bool TMssqlDummyStmt::IsTextType(TSqlStatementType Type) {
  switch (Type) {
    case sstMssqlDummyStmt:
    case sstRevoke:
    case sstMssqlDBCC:
    case sstMssqlRestore:
    case sstMssqlBackup:
    case sstMssqlReadtext:
    case sstMssqlDrop:
      return true;
    default:
      return false;
  }
}

// Answers a statement type for the kinds that have one, 0 for the plain kind, which leaves the
// type as it was set, and -1 for a kind not listed. AnalyzeRoot acts only on values above 0.
int32_t TMssqlDummyStmt::TypeOfKind(uint16_t Kind) {
  switch (Kind) {
    case nkMssqlDummyStmt:
      return 0;
    case nkMssqlDropOther:
      return sstMssqlDrop;
    case nkMssqlDbcc:
      return sstMssqlDBCC;
    case nkMssqlRestore:
      return sstMssqlRestore;
    case nkMssqlBackup:
      return sstMssqlBackup;
    case nkMssqlRevoke:
      return sstRevoke;
    case nkMssqlReadText:
      return sstMssqlReadtext;
    default:
      return -1;
  }
}

int32_t TMssqlDummyStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  const int32_t type = TypeOfKind(Root->NodeKind);
  if (type > 0) {
    SqlStatementType = static_cast<TSqlStatementType>(type);
    return 0;
  }
  // Kind 89 holds no words: a statement with a text of its own keeps it,
  // as do the others.
  return 0;
}

// Writes the keyword tokens with one blank between words. For the tokens DROP, X, a, ".", b the
// period gets no blank before it and sets glued, so b gets none either: "DROP X a.b". Types
// outside IsTextType write nothing.
void TMssqlDummyStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  if (!IsTextType(SqlStatementType)) return;
  const int32_t count = KeywordCount(Root);
  bool glued = true;
  for (int32_t i = 0; i < count; ++i) {
    TSourceToken* token = KeywordAt(Root, i);
    if (E.Walking() && IsEndOfInput(token)) break;
    if (!IsSolidToken(token)) continue;
    // A dotted name keeps no blanks around its dots.
    const bool period = token->TokenType == ttPeriod;
    if (!glued && !period) E.Blank();
    E.Tok(token);
    glued = period;
  }
}

// ---- EXECUTE ---------------------------------------------------------------------------

TMssqlExecute::TMssqlExecute(TDbVendor Vendor)
    : TMssqlStatement(Vendor, sstMssqlExec), ExecTokens(std::make_unique<TSourceTokenList>(false)) {}

// ExecTokens does not own its tokens; the copies belong to TokenCopies. The list is emptied here,
// before the members are destroyed, so it holds no pointer to a freed copy.
TMssqlExecute::~TMssqlExecute() {
  // The nested component frees its statements, which must not stay listed.
  ForgetNestedStatements();
  ExecTokens->Clear();
}

// NestedChildren is not touched here; AnalyzeRoot drops those through ForgetNestedStatements.
// While HasExecKeyword is false, ComposeText answers with the script text, even for a statement
// written with EXEC.
void TMssqlExecute::ClearAnalysis() {
  ExecTokens->Clear();
  ReturnStatusToken = nullptr;
  ProcedureName = nullptr;
  ModuleVariableToken = nullptr;
  Params = nullptr;
  HasExecKeyword = false;
}

// Removes the nested statements from this one's child nodes and cuts their link back, but frees
// none of them. A child whose owner is another statement keeps that link.
void TMssqlExecute::ForgetNestedStatements() {
  for (TCustomSqlStatement* s : NestedChildren) {
    ForgetChildNode(s);
    if (s->Ownstmt() == this) s->SetOwnstmt(nullptr);
  }
  NestedChildren.clear();
}

// Builds a name from the raw tokens, because a call without EXEC has no name node to read. For
// "dbo.p @x", dbo becomes relname, the dot the first separator and p a further part; the blank
// then ends the name. Gives nil when there are no tokens or the first is not a word.
TLz_Attr* TMssqlExecute::BareCallName() {
  const int32_t count = SourceTokens->Count();
  if (count == 0) return nullptr;
  auto isWord = [](const TSourceToken* t) {
    switch (t->TokenType) {
      case ttIdentifier:
      case ttQuotedIdentifier:
      case ttBracketIdentifier:
      case ttKeyword:
      case ttKeywordAsIdentifier:
        return true;
      default:
        return false;
    }
  };
  TSourceToken* first = SourceTokens->GetToken(0);
  if (!isWord(first)) return nullptr;
  auto* name = NewModelObject<TLz_Attr>();
  name->relname = first;
  TSourceToken* pendingDot = nullptr;
  bool afterWord = true;
  // The name ends at the first token that continues no dotted name: a
  // blank, a line break, a parameter, an "=".
  for (int32_t i = 1; i < count; ++i) {
    TSourceToken* t = SourceTokens->GetToken(i);
    if (t->TokenType == ttPeriod) {
      // The first dot is kept on the name itself, and a later one waits to be attached to the word
      // after it. In "db..p" the second dot therefore becomes the SeparatorToken of p, and the
      // empty middle part adds nothing.
      if (!name->HasFirstSeparator()) {
        name->SetFirstSeparator(t);
      } else {
        pendingDot = t;
      }
      afterWord = false;
    } else if (!afterWord && isWord(t)) {
      if (pendingDot != nullptr) {
        t->MutableExtra().SeparatorToken = pendingDot;
        pendingDot = nullptr;
      }
      name->AddPart(t);
      afterWord = true;
    } else {
      break;
    }
  }
  return name;
}

int32_t TMssqlExecute::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = dynamic_cast<_TMssqlExecute*>(Root);
  if (node == nullptr) return -1;
  // Must come before anything is parsed again, so that children of an earlier analysis do not stay
  // listed beside the new ones. It runs for a bare call as well.
  ForgetNestedStatements();
  ExecKind = node->ExecKind;
  // A bare call gets only its name. Params stays nil, so its arguments are reachable only as
  // tokens, which is how SourceText and Iterate read them.
  if (node->ExecKind == kExecBareCall) {
    HasExecKeyword = false;
    if (TLz_Attr* name = BareCallName()) {
      ProcedureName = name;
      name->GetLastToken()->DbObjType = dotFunction;
      name->Analyze(this, name, kProcedureNameLocation);
    }
    return 0;
  }
  HasExecKeyword = true;
  if (node->ExecKind == kExecProcedure) {
    ReturnStatusToken = node->ReturnStatusToken;
    if (node->ModuleNode != nullptr) {
      if (auto* name = NodeCast<TLz_Attr>(node->ModuleNode->Node1)) {
        ProcedureName = name;
        // Marks the last word of the name, p in "dbo.p", as the routine before the name analysis
        // runs.
        name->GetLastToken()->DbObjType = dotFunction;
        name->Analyze(this, name, kProcedureNameLocation);
      }
      ModuleVariableToken = AsToken(node->ModuleNode->Slot(1));
    }
  }
  Params = node->ParamList;
  WideString sql;
  // Applies to both forms, EXEC ('...') and a procedure given a single string. A literal that is
  // too short or does not parse leaves no nested statements, but EXECUTE itself still counts as
  // analysed.
  TSourceToken* literal = ExecutedStringToken();
  if (literal != nullptr && UnquoteLiteral(literal->GetTokenText().View(), sql) &&
      ParseNested(sql) == 0) {
    // The children are listed by ParseNested; nothing else is recorded.
  }
  return 0;
}

// Gives a token only when there is exactly one item, so 'a' + @b, being two parts, gives nil. The
// string form holds tokens directly, and a variable is refused because its value is not known
// here. The procedure form needs a parameter whose value is a string constant.
TSourceToken* TMssqlExecute::ExecutedStringToken() const {
  if (Params == nullptr || Params->Count() != 1) return nullptr;
  TLzVisitedAbs* item = Params->GetItem(0);
  if (TSourceToken* token = AsToken(item)) {
    return token->TokenType != ttSqlVar ? token : nullptr;
  }
  auto* param = dynamic_cast<TLz_MssqlExecParam*>(AsNode(item));
  if (param == nullptr || param->Value == nullptr) return nullptr;
  TLzCustomExpression* value = AsExpression(param->Value);
  auto* constant = value != nullptr ? NodeCast<TLz_Const>(value->LeftOperand) : nullptr;
  if (constant == nullptr || constant->ConstKind != kConstString) return nullptr;
  return constant->ValueToken;
}

bool TMssqlExecute::UnquoteLiteral(WideStringView Literal, WideString& Sql) {
  // Short literals hold no statement worth reading; the N counts for none.
  const bool national = !Literal.empty() && (Literal.front() == u'N' || Literal.front() == u'n');
  // The length includes the quotes: 'ab' has 4 characters and N'ab' has 5 less 1, so both are
  // refused, while 'abc' with 5 goes on.
  if (Literal.size() - (national ? 1 : 0) <= 4) return false;
  return UnquoteMssqlStringSql(Literal, Sql);
}

// Replaces the content of ExecTokens with copies of Tokens, in the same order. Earlier copies stay
// in TokenCopies, so pointers to them from other token lists remain valid.
void TMssqlExecute::CopyNestedTokens(TSourceTokenList* Tokens) {
  ExecTokens->Clear();
  if (Tokens == nullptr) return;
  const int32_t count = Tokens->Count();
  for (int32_t i = 0; i < count; ++i) {
    auto copy = std::make_unique<TSourceToken>(nullptr);
    copy->Assign(Tokens->GetToken(i));
    // The position must equal the index, since CopyOf finds the copy of a token by its PosInList
    // alone.
    copy->PosInList = i;
    ExecTokens->Add(copy.get());
    TokenCopies.push_back(std::move(copy));
  }
}

// Files the nested statement's object tokens under this statement, list by list, as copies.
// CopyNestedTokens must have run on that statement's script first; a token without a copy is
// skipped.
void TMssqlExecute::TakeOverObjectTokens(TCustomSqlStatement* Statement) {
  TakeOverTokenList(Statement->GetTableTokens(), GetTableTokens());
  TakeOverTokenList(Statement->GetIndexTokens(), GetIndexTokens());
  TakeOverTokenList(Statement->GetFunctionTokens(), GetFunctionTokens());
  TakeOverTokenList(Statement->GetSchemaTokens(), GetSchemaTokens());
  TakeOverTokenList(Statement->GetDatabaseTokens(), GetDatabaseTokens());
  TakeOverTokenList(Statement->GetServerTokens(), GetServerTokens());
  TakeOverTokenList(Statement->GetViewTokens(), GetViewTokens());
  TakeOverTokenList(Statement->GetTriggerTokens(), GetTriggerTokens());
  TakeOverTokenList(Statement->GetSequenceTokens(), GetSequenceTokens());
  TakeOverTokenList(Statement->GetPackageTokens(), GetPackageTokens());
}

void TMssqlExecute::TakeOverTokenList(TSourceTokenList* Source, TSourceTokenList* Target) {
  if (Source == nullptr || Target == nullptr) return;
  const int32_t count = Source->Count();
  for (int32_t i = 0; i < count; ++i) {
    TSourceToken* token = Source->GetToken(i);
    TSourceToken* copy = CopyOf(token);
    if (copy == nullptr) continue;
    Target->Add(copy);
    RelinkTokenCopy(token, copy);
  }
}

// Token has to come from the list last given to CopyNestedTokens, because only its position is
// compared. Nil and positions outside the list give nil.
TSourceToken* TMssqlExecute::CopyOf(const TSourceToken* Token) const {
  if (Token == nullptr || Token->PosInList < 0 || Token->PosInList >= ExecTokens->Count()) {
    return nullptr;
  }
  return ExecTokens->GetToken(Token->PosInList);
}

// Points the copy's links at other copies instead of the nested script's tokens; a link whose
// target has no copy becomes nil. It goes one step only: the linked copies are relinked when they
// are filed themselves.
void TMssqlExecute::RelinkTokenCopy(TSourceToken* Token, TSourceToken* Copy) {
  const TSourceTokenLinks& from = Token->Links();
  TSourceTokenLinks& to = Copy->MutableLinks();
  to.QualifierToken = CopyOf(from.QualifierToken);
  to.LinkedToken = CopyOf(from.LinkedToken);
  to.PairedToken = CopyOf(from.PairedToken);
  // Most words file no token or one, in place: the copy takes the same
  // without a list made on the heap for it.
  if (!from.SubTokens.List() && !to.SubTokens.List()) {
    TSourceToken* sub = CopyOf(from.SubTokens.One());
    if (to.SubTokens.One() == sub) return;
    if (!to.SubTokens) {
      Copy->AddSubToken(sub);
      return;
    }
  }
  // Reached when either side has a real list, or when the copy already files a different token.
  // The copy's list is cleared before refilling, so no token of the nested script stays in it.
  TSubTokenList* subs = Copy->GetSubTokens();
  subs->Clear();
  for (int32_t i = 0; i < from.SubTokens.Count(); ++i) {
    if (TSourceToken* sub = CopyOf(from.SubTokens.GetToken(i))) subs->Add(sub);
  }
}

WideString TMssqlExecute::SourceText() const {
  const int32_t count = SourceTokens->Count();
  if (count == 0) return {};
  const TSourceToken* first = SourceTokens->GetToken(0);
  const TSourceTokenList* list = first->OwnerList;
  if (list == nullptr) return {};
  const TSourceToken* last = SourceTokens->GetToken(count - 1);
  // An end-of-input token closing the list is stepped over, so the run is measured from the last
  // real token. A list holding only that token is left as it is.
  if (IsEndOfInput(last) && count > 1) last = SourceTokens->GetToken(count - 2);
  return LeadingComments(list, first) + ScriptRunText(list, first, last);
}

// Builds the text from the node and the analysed fields. EmbeddedText, when given, takes the place
// of the parts between the parentheses and has no effect on the procedure form.
WideString TMssqlExecute::ComposeText(bool Pretty, const WideString* EmbeddedText) {
  auto* node = dynamic_cast<_TMssqlExecute*>(OwnRoot());
  if (node == nullptr) return {};
  if (!HasExecKeyword) return SourceText();
  TLzEmitter e = TLzEmitter::ForText(Pretty);
  e.Tok(node->ExecToken);
  if (ExecKind != kExecProcedure) {
    e.Tok(KeywordAt(node, 0));
    if (EmbeddedText != nullptr) {
      e.Blank().Indented(*EmbeddedText, 0);
    } else if (Params != nullptr) {
      for (int32_t i = 0; i < Params->Count(); ++i) {
        TLzVisitedAbs* part = Params->GetItem(i);
        if (i > 0) e.BTok(ItemSeparator(part));
        e.BItem(part);
      }
    }
    e.Tok(KeywordAt(node, 1));
  } else {
    if (ReturnStatusToken != nullptr) e.BTok(ReturnStatusToken).BTok(node->EqualsToken);
    e.BNode(ProcedureName);
    e.BTok(ModuleVariableToken);
    if (Params != nullptr && Params->Count() > 0) {
      // The parameters are composed apart, one to a line, so they can be indented as a block. With
      // an indent of 2, plain text for p with @a and @b is "EXEC p", then "  @a ,", then "  @b".
      // Only formatted text can keep the first parameter on the line of the name, when
      // ExecParamsInNewLine is 0.
      WideString params;
      for (int32_t i = 0; i < Params->Count(); ++i) {
        params += e.Of(Params->GetItem(i));
        if (i + 1 < Params->Count()) {
          TSourceToken* comma = ItemSeparator(Params->GetItem(i + 1));
          if (comma != nullptr) params += u' ' + e.Of(comma);
          EnsureLineBreakInPlace(params);
        }
      }
      const int32_t indent = FmtOpt()->IndentSize();
      if (!Pretty || FmtOpt()->ExecParamsInNewLine != 0) {
        e.NewLine();
        e.Text += WideString(static_cast<size_t>(indent), u' ');
        e.Text += IndentText(params, indent);
      } else {
        e.Blank().Indented(params, 0);
      }
    }
  }
  if (node->AsNameToken != nullptr) {
    e.BTok(node->AsToken);
    if (node->AsKindToken != nullptr) e.BTok(node->AsKindToken).BTok(node->AsEqualsToken);
    e.BTok(node->AsNameToken);
  }
  if (node->AtServerToken != nullptr) {
    // Plain text writes the word in lower case whatever the script had, so "AT srv" is rebuilt as
    // "at srv"; formatted text keeps the token and its comments.
    if (Pretty) {
      e.BTok(node->AtToken);
    } else {
      e.Lit(u" at");
    }
    e.BTok(node->AtServerToken);
  }
  if (node->WithToken != nullptr) e.BTok(node->WithToken).BTok(node->RecompileToken);
  return std::move(e.Text);
}

// A root of another kind ends in an empty text, because ComposeText finds no node of its own.
void TMssqlExecute::RebuildText() {
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  RebuiltText() = ComposeText(false);
}

// The parts are listed here separately from ComposeText, so a part added to one, or moved, needs
// the same change in the other to keep the walk in text order.
void TMssqlExecute::Iterate(TLzVisitorAbs* Visitor) {
  auto* node = dynamic_cast<_TMssqlExecute*>(OwnRoot());
  if (node == nullptr) {
    TMssqlStatement::Iterate(Visitor);
    return;
  }
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(node->ExecToken, Visitor);
    if (!HasExecKeyword) {
      const int32_t count = SourceTokens->Count();
      for (int32_t i = 0; i < count; ++i) {
        TSourceToken* t = SourceTokens->GetToken(i);
        if (IsEndOfInput(t)) break;
        if (IsSolidToken(t)) t->Iterate(Visitor);
      }
    } else if (ExecKind != kExecProcedure) {
      Walk(KeywordAt(node, 0), Visitor);
      for (int32_t i = 0; Params != nullptr && i < Params->Count(); ++i) {
        TLzVisitedAbs* part = Params->GetItem(i);
        if (i > 0) Walk(ItemSeparator(part), Visitor);
        Walk(part, Visitor);
      }
      Walk(KeywordAt(node, 1), Visitor);
    } else {
      if (ReturnStatusToken != nullptr) {
        Walk(ReturnStatusToken, Visitor);
        Walk(node->EqualsToken, Visitor);
      }
      Walk(ProcedureName, Visitor);
      Walk(ModuleVariableToken, Visitor);
      if (Params != nullptr) {
        // The parameter list is visited as a node of its own only when it has items. The string
        // form above walks its parts without visiting the list.
        const bool any = Params->Count() > 0;
        if (any) Visitor->PreVisit(Params);
        for (int32_t i = 0; i < Params->Count(); ++i) {
          TLzVisitedAbs* param = Params->GetItem(i);
          if (i > 0) Walk(ItemSeparator(param), Visitor);
          Walk(param, Visitor);
        }
        if (any) Visitor->PostVisit(Params);
      }
    }
    if (node->AsNameToken != nullptr) {
      Walk(node->AsToken, Visitor);
      if (node->AsKindToken != nullptr) {
        Walk(node->AsKindToken, Visitor);
        Walk(node->AsEqualsToken, Visitor);
      }
      Walk(node->AsNameToken, Visitor);
    }
    if (node->AtServerToken != nullptr) {
      Walk(node->AtToken, Visitor);
      Walk(node->AtServerToken, Visitor);
    }
    if (node->WithToken != nullptr) {
      Walk(node->WithToken, Visitor);
      Walk(node->RecompileToken, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
