#include "statementstructure/sqlstatement.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <string>

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/stmtarenahooks.h"

namespace lz {

namespace {
bool IsTrivia(TTokenType t) {
  return t == ttLineBreak || t == ttWhiteSpace || t == ttBlockComment || t == ttLineComment;
}
}  // namespace

// ---- a run's statement blocks --------------------------------------------------------

namespace {
thread_local TLzStatementBlocks* tStatementBlocks = nullptr;
}  // namespace

TLzStatementBlocks* TLzStatementBlocks::Current() { return tStatementBlocks; }

TLzStatementBlocks::TScope::TScope(TLzStatementBlocks& Blocks) : FOuter(tStatementBlocks) {
  tStatementBlocks = &Blocks;
}

TLzStatementBlocks::TScope::~TScope() { tStatementBlocks = FOuter; }

// ---- the statement ------------------------------------------------------------------

void TCustomSqlStatement::operator delete(TCustomSqlStatement* Statement,
                                          std::destroying_delete_t) {
  // Read before the destructor: the block outlives it only in a run's blocks.
  const bool inRunBlocks = Statement->FInRunBlocks;
  Statement->~TCustomSqlStatement();
  if (!inRunBlocks) ::operator delete(static_cast<void*>(Statement));
}

TCustomSqlStatement::TCustomSqlStatement(TDbVendor Vendor)
    : TLz_Node(nullptr), SourceTokens(&FOwnTokens) {
  MarkStatement();
  // A statement of the generic vendor is a SQL Server statement in every respect.
  DbVendor = Vendor == DbVGeneric ? DbVMssql : Vendor;
  IsOracle = DbVendor == DbVOracle;
  // The dialect parser is made at the first parse: a script holds one
  // statement object per statement, and the analysis makes statements of its
  // own that never parse.
}

TCustomSqlStatement::~TCustomSqlStatement() {
  // Before the arena that may hold it goes.
  if (FFieldsOwned) delete FFields;
  FFields = nullptr;
  ClearChildStatements();
  ReleaseParsers();
}

[[gnu::hot]] void TCustomSqlStatement::ClearChildStatements() {
  // The list of nodes that name this statement refers to the nodes freed
  // here: it is emptied with them.
  if (FRare && FRare->ChildNodes) FRare->ChildNodes->Clear();
  ClearOtherChildNodes();
  // Last made first, as an owner frees its children. Statements nest tens of
  // thousands deep (set operations), so a child's own children are moved
  // here behind it and freed first, instead of by its destructor.
  while (FChildStatements && !FChildStatements->empty()) {
    auto& children = *FChildStatements;
    auto* child = StatementOf(children.back().get());
    if (child == nullptr || child->ChildStatementCount() == 0) {
      children.pop_back();
      continue;
    }
    if (TRareParts* rare = child->FRare.get()) {
      if (rare->ChildNodes) rare->ChildNodes->Clear();
    }
    child->ClearOtherChildNodes();
    for (auto& grandchild : *child->FChildStatements) children.push_back(std::move(grandchild));
    child->FChildStatements->clear();
  }
  if (TLzNodeArena* arena = FArena.Own()) arena->Clear();
}

TStatementArenaHooks& StatementArenaHooks() {
  static TStatementArenaHooks hooks;
  return hooks;
}

TLzNodeArena& TCustomSqlStatement::GetNodeArena() {
  if (FArena.Own() == nullptr) FArena.MakeOwn().SetStatement(this);
  return *FArena.Own();
}

void TCustomSqlStatement::AddChildStatement(TLzComponent* Child) {
  std::unique_ptr<TLzComponent> owned(Child);
  if (TCustomSqlStatement* statement = StatementOf(Child)) {
    statement->FArena.Lend(ModelArena());
  }
  if (!FChildStatements) {
    FChildStatements = std::make_unique<std::vector<std::unique_ptr<TLzComponent>>>();
  }
  FChildStatements->push_back(std::move(owned));
}

void TCustomSqlStatement::FreeChildStatement(TLzComponent* Child) {
  if (!FChildStatements) return;
  auto& children = *FChildStatements;
  // The one made last is the likeliest.
  for (size_t i = children.size(); i-- > 0;) {
    if (children[i].get() != Child) continue;
    std::unique_ptr<TLzComponent> freed = std::move(children[i]);
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

// ---- parsing and analysis ------------------------------------------------------------

int32_t ParseStatement(TCustomSqlStatement* Statement, TCustomSqlStatement* Parent,
                       bool AnalyzeOnly) {
  Statement->Parsed = false;
  if (!AnalyzeOnly) {
    const int32_t r = Statement->DoParse();
    if (r != 0 || Statement->ParseTreeRoot == nullptr) {
      if (Parent != nullptr) Parent->GetTopLevelStatement()->CopySyntaxErrors(Statement);
      return r;
    }
  }
  const int32_t r = Statement->Analyze(Parent);
  if (r == 0) {
    Statement->Parsed = true;
  } else if (Parent == nullptr && Statement->ErrorCount == 0) [[unlikely]] {
    // The grammar read the statement but its model could not be made: told,
    // or the run would look clean while the statement keeps only its source.
    const TSourceToken* first = Statement->SourceTokens->FirstSolidToken(false);
    Statement->AddSyntaxError(kSyntaxErrorAnalysis, u"the statement could not be analysed",
                              first ? first->GetTokenText().View() : WideStringView(),
                              first ? first->LineNo : 0, first ? first->ColumnNo : 0);
  }
  return r;
}

int32_t TCustomSqlStatement::Parse() { return ParseStatement(this, nullptr, false); }

int32_t TCustomSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  SetOwnstmt(Parent);
  ResetAnalysis();
  Parsed = true;
  return 0;
}

[[gnu::hot]] void TCustomSqlStatement::ResetAnalysis() {
  ErrorCount = 0;
  FTables.Clear();
  // A list in the arena goes when a parse clears it: the next reading
  // makes another.
  if (FFields != nullptr && !FFieldsOwned) {
    FFields = nullptr;
  } else if (FFields != nullptr) {
    FFields->Clear();
  }
  FTableTokens.Clear();
  // Every object-token list: a statement parsed again must not report the
  // objects of its earlier text, whose tokens may be gone.
  FFunctionTokens.Clear();
  if (FRare) {
    for (std::unique_ptr<TSourceTokenList>& tokens : FRare->ObjectTokens) {
      if (tokens) tokens->Clear();
    }
  }
}

TLzStatementEvents& TCustomSqlStatement::MutableEvents() {
  if (!FEvents) {
    FEvents = std::make_shared<TLzStatementEvents>();
  } else if (FEvents.use_count() > 1) {
    FEvents = std::make_shared<TLzStatementEvents>(*FEvents);
  }
  return *FEvents;
}

namespace {

// At namespace scope, so that the read every column and table token makes
// passes no guard; empty handlers are all zero even before it is made.
const TLzStatementEvents TheNoEvents{};

}  // namespace

const TLzStatementEvents& TCustomSqlStatement::NoEvents() { return TheNoEvents; }

void TCustomSqlStatement::InheritColumnEvents(const TCustomSqlStatement* From) {
  const TLzStatementEvents& from = From->Events();
  if (!from.OnField && !from.OnTableToken && !FEvents) return;
  TLzStatementEvents& own = MutableEvents();
  own.OnField = from.OnField;
  own.OnTableToken = from.OnTableToken;
}

namespace {

// Fn on each handler of To beside the same one of From, with its kind bit.
template <class TTo, class TFrom, class Fn>
void ForEachEvent(TTo& To, TFrom& From, Fn&& F) {
  F(To.OnSubstitutionVariable, From.OnSubstitutionVariable, evSubstitutionVariable);
  F(To.OnParserToken, From.OnParserToken, evParserToken);
  F(To.OnParserTokenError, From.OnParserTokenError, evParserTokenError);
  F(To.OnBindVariable, From.OnBindVariable, evBindVariable);
  F(To.OnSqlVariable, From.OnSqlVariable, evSqlVariable);
  F(To.OnField, From.OnField, evField);
  F(To.OnTableToken, From.OnTableToken, evTableToken);
  F(To.OnStatementField, From.OnStatementField, evStatementField);
  F(To.OnStatementTable, From.OnStatementTable, evStatementTable);
}

uint16_t SetEventKinds(const TLzStatementEvents& Events) {
  uint16_t kinds = 0;
  ForEachEvent(Events, Events, [&kinds](const auto& Handler, const auto&, uint16_t Kind) {
    if (Handler) kinds |= Kind;
  });
  return kinds;
}

}  // namespace

void TCustomSqlStatement::TakeEvents(const TCustomSqlStatement* From, uint16_t Kinds) {
  const TLzStatementEvents& from = From->Events();
  const uint16_t fromSet = SetEventKinds(from);
  const uint16_t taken = fromSet & Kinds;
  if (taken == 0 || FEvents == From->FEvents) return;
  // Shared, the table gives this statement exactly the handlers it takes:
  // From's holds no other, and none of this one's own is lost.
  if ((fromSet & ~Kinds) == 0 && (!FEvents || (SetEventKinds(*FEvents) & ~taken) == 0)) {
    FEvents = From->FEvents;
    return;
  }
  TLzStatementEvents& own = MutableEvents();
  ForEachEvent(own, from, [taken](auto& Handler, const auto& Source, uint16_t Kind) {
    if ((taken & Kind) != 0) Handler = Source;
  });
}

TLzFieldList* TCustomSqlStatement::MakeFields() {
  TLzNodeArena* arena = ModelArena();
  FFields = arena ? arena->Make<TLzFieldList>(false) : new TLzFieldList(false);
  FFieldsOwned = arena == nullptr;
  return FFields;
}

[[gnu::hot]] void TCustomSqlStatement::AddField(TLzField* Field) {
  GetFields()->Add(Field);
  if (const auto& fire = Events().OnStatementField) fire(this, this, Field);
}

void TCustomSqlStatement::RebuildText() { RebuiltText() = GetRawText(); }

TCustomSqlStatement* TCustomSqlStatement::GetTopLevelStatement() {
  TCustomSqlStatement* s = this;
  while (s->Ownstmt() != nullptr) s = s->Ownstmt();
  return s;
}

bool TCustomSqlStatement::SyntaxChecked() const {
  for (const TCustomSqlStatement* s = this; s != nullptr; s = s->Ownstmt()) {
    if (s->FSyntaxChecked) return true;
  }
  return false;
}

// ---- errors -----------------------------------------------------------------------------

bool TCustomSqlStatement::HandleParserError(uint8_t ErrorType, WideStringView Hint,
                                            WideStringView TokenText, int32_t Line,
                                            int32_t Column) {
  GetTopLevelStatement()->AddSyntaxError(ErrorType, Hint, TokenText, Line, Column);
  return true;
}

void TCustomSqlStatement::AddSyntaxError(uint8_t ErrorType, WideStringView Hint,
                                         WideStringView TokenText, int32_t Line, int32_t Column) {
  // Errors live on the top-level statement, whichever statement found them.
  TCustomSqlStatement* top = GetTopLevelStatement();
  const int32_t slot = top->NewSyntaxErrorIndex();
  TSyntaxError& e = top->FRare->SyntaxErrors[static_cast<size_t>(slot - 1)];
  e.TokenText = WideString(TokenText);
  e.Line = Line;
  e.Column = Column;
  e.Hint = WideString(Hint);
  e.ErrorType = ErrorType;
}

int32_t TCustomSqlStatement::NewSyntaxErrorIndex() {
  if (ErrorCount < kMaxSyntaxErrors) ++ErrorCount;
  std::vector<TSyntaxError>& errors = Rare().SyntaxErrors;
  if (static_cast<int32_t>(errors.size()) < ErrorCount) {
    errors.resize(static_cast<size_t>(ErrorCount));
  }
  return ErrorCount;
}

void TCustomSqlStatement::CopySyntaxErrors(const TCustomSqlStatement* Source) {
  for (int32_t k = 1; k <= Source->ErrorCount; ++k) {
    const TSyntaxError& e = Source->SyntaxError(k);
    AddSyntaxError(e.ErrorType, e.Hint, e.TokenText, e.Line, e.Column);
  }
}

WideString TCustomSqlStatement::GetErrorMessages() const {
  WideString text;
  for (int32_t k = 1; k <= ErrorCount; ++k) {
    const TSyntaxError& e = SyntaxError(k);
    if (k > 1) text += LineBreak;
    text += e.TokenText + u"(" + Utf8ToWide(std::to_string(e.Line)) + u"," +
            Utf8ToWide(std::to_string(e.Column)) + u")";
    if (e.ErrorType == kSyntaxErrorPrettyPrint) {
      text += u" pretty print error(" + e.Hint + u")";
    } else {
      text += u" expected token:" + e.Hint;
    }
  }
  return text;
}

bool TCustomSqlStatement::CannotFormat() const {
  if (!Parsed || SqlStatementType == sstInvalid) return true;
  // A SQL*Plus command means what its blanks and line breaks say (a
  // trailing "-" continues it on the next line, PROMPT prints its text as
  // written): it keeps the layout of the input.
  if (SqlStatementType == sstSqlplusCmd) return true;
  for (int32_t k = 1; k <= ErrorCount; ++k) {
    if (SyntaxError(k).ErrorType < kSyntaxErrorAnalysis) return true;
  }
  return false;
}

// ---- text -----------------------------------------------------------------------------------

void TCustomSqlStatement::SetSqlText(WideStringView Text) {
  SqlText = Text;
  Parsed = false;
  FSyntaxChecked = false;
  TokensReadToEnd = false;
  SourceTokens->Clear();
  if (FRare && FRare->TextTokens) FRare->TextTokens->Clear();
}

WideString TCustomSqlStatement::GetSqlText() {
  return SqlText.empty() ? GetRawTextWithComments() : SqlText.str();
}

namespace {

bool IsWordChar(WideChar C) {
  return C == u'_' || C == u'$' || C == u'#' || C > 127 || (C >= u'0' && C <= u'9') ||
         (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z');
}

WideChar Folded(WideChar C) { return C >= u'A' && C <= u'Z' ? static_cast<WideChar>(C + 32) : C; }

// Where Word stands in Text at or after From, letter case aside, as a whole
// word where it starts or ends with a word character, and not inside a
// comment (a hint names the statement's tables); npos when nowhere.
// A word the rebuilt text lacks is looked for that far only, so that a text
// missing many words is not read to its end for each.
constexpr size_t kWordSearchReach = 16384;

size_t FindWord(const WideString& Text, WideStringView Word, size_t From) {
  if (Word.empty() || Text.size() < Word.size()) return WideString::npos;
  const bool wordStart = IsWordChar(Word.front()), wordEnd = IsWordChar(Word.back());
  const size_t reach = std::min(Text.size(), From + Word.size() + kWordSearchReach);
  for (size_t at = From; at + Word.size() <= reach; ++at) {
    if (at + 1 < Text.size() && Text[at] == u'/' && Text[at + 1] == u'*') {
      const size_t end = Text.find(u"*/", at + 2);
      if (end == WideString::npos) return WideString::npos;
      at = end + 1;
      continue;
    }
    if (at + 1 < Text.size() && Text[at] == u'-' && Text[at + 1] == u'-') {
      const size_t end = Text.find(u'\n', at + 2);
      if (end == WideString::npos) return WideString::npos;
      at = end;
      continue;
    }
    if (Folded(Text[at]) != Folded(Word[0])) continue;
    size_t k = 1;
    while (k < Word.size() && Folded(Text[at + k]) == Folded(Word[k])) ++k;
    if (k < Word.size()) continue;
    if (wordStart && at > 0 && IsWordChar(Text[at - 1])) continue;
    const size_t end = at + Word.size();
    if (wordEnd && end < Text.size() && IsWordChar(Text[end])) continue;
    return at;
  }
  return WideString::npos;
}

bool IsBlankChar(WideChar C) { return C == u' ' || C == u'\t' || C == u'\r' || C == u'\n'; }

// The text rebuilt from the model writes its words anew and drops what the
// model does not hold, the comments among them; but a comment is the user's
// text. Each comment between the statement's first and last word that the
// rebuilt text lacks is put back after the word it followed (the words are
// found in the rebuilt text in their order), a line comment with the line
// end it needs. A comment the rebuilt text has already in that place stays
// as it is, so that the text rebuilt again is the same.
bool PutBackComments(const TSourceTokenList* Tokens, WideString& Text) {
  const int32_t count = Tokens->Count();
  bool any = false;
  int32_t first = -1, last = -1;
  for (int32_t i = 0; i < count; ++i) {
    const TSourceToken* t = Tokens->GetToken(i);
    if (IsCommentToken(t)) {
      any = any || first >= 0;
    } else if (!IsBlankTokenType(t->TokenType)) {
      if (first < 0) first = i;
      last = i;
    }
  }
  // A comment on the line of the last word, where no terminator follows,
  // trails the statement: it is the statement's as much as one before a
  // terminator is.
  int32_t end = last;
  const TTokenType lastType = last >= 0 ? Tokens->GetToken(last)->TokenType : ttSemicolon;
  const bool terminated =
      lastType == ttSemicolon || lastType == ttSlash || lastType == ttSlashCommand;
  for (int32_t i = last + 1; !terminated && i < count; ++i) {
    const TSourceToken* t = Tokens->GetToken(i);
    if (IsCommentToken(t)) {
      end = i;
      any = true;
      if (t->TokenType == ttLineComment) break;
    } else if (t->TokenType != ttWhiteSpace) {
      break;
    }
  }
  if (!any) return false;
  bool changed = false;
  WideString out;     // the text with the comments put back, up to copied
  size_t copied = 0;  // in Text
  size_t cursor = 0;  // after the last word found
  for (int32_t i = first; i <= end;) {
    const TSourceToken* t = Tokens->GetToken(i);
    if (!IsCommentToken(t)) {
      if (!IsBlankTokenType(t->TokenType)) {
        const size_t at = FindWord(Text, t->TokenText.View(), cursor);
        if (at != WideString::npos) cursor = at + t->TokenText.size();
      }
      ++i;
      continue;
    }
    // A run of comments up to the next word: they belong before that word.
    int32_t next = i;
    while (next <= end && (IsCommentToken(Tokens->GetToken(next)) ||
                            IsBlankTokenType(Tokens->GetToken(next)->TokenType))) {
      ++next;
    }
    size_t bound = Text.size();
    if (next <= last) {
      const size_t at = FindWord(Text, Tokens->GetToken(next)->TokenText.View(), cursor);
      if (at != WideString::npos) bound = at;
    }
    for (; i < next; ++i) {
      const TSourceToken* c = Tokens->GetToken(i);
      if (!IsCommentToken(c)) continue;
      const WideStringView comment = c->TokenText.View();
      size_t k = cursor;
      while (k < Text.size() && IsBlankChar(Text[k])) ++k;
      if (WideStringView(Text).substr(k).starts_with(comment)) {
        cursor = k + comment.size();
        continue;
      }
      const size_t found = bound > cursor
                               ? WideStringView(Text).substr(cursor, bound - cursor).find(comment)
                               : WideString::npos;
      if (found != WideString::npos) {
        cursor += found + comment.size();
        continue;
      }
      // Written into a copy: inserting into a long unit's text would move
      // the rest of it for each comment.
      out.append(Text, copied, cursor - copied);
      copied = cursor;
      if (!out.empty() && !IsBlankChar(out.back())) out += u' ';
      out += comment;
      if (c->TokenType == ttLineComment) {
        size_t k = cursor;
        while (k < Text.size() && (Text[k] == u' ' || Text[k] == u'\t')) ++k;
        if (k == Text.size() || (Text[k] != u'\r' && Text[k] != u'\n')) out += LineBreak;
      } else if (cursor < Text.size() && !IsBlankChar(Text[cursor])) {
        out += u' ';
      }
      changed = true;
    }
  }
  if (!changed) return false;
  out.append(Text, copied, WideString::npos);
  Text = std::move(out);
  return true;
}

}  // namespace

WideString TCustomSqlStatement::GetText() {
  if (!SqlText.empty() && !Parsed) return SqlText;
  RebuildText();
  if (ParseTreeRoot != nullptr && SourceTokens != nullptr) {
    WideString text = RebuiltText().str();
    if (PutBackComments(SourceTokens, text)) RebuiltText() = std::move(text);
  }
  return RebuiltText();
}

TLzObjectList<TLzInspectDBObj>* TCustomSqlStatement::GetInspectedObjects() {
  TRareParts& rare = Rare();
  if (!rare.InspectedObjects) {
    rare.InspectedObjects = std::make_unique<TLzObjectList<TLzInspectDBObj>>(true);
  }
  return rare.InspectedObjects.get();
}

WideString TCustomSqlStatement::GetRawText() {
  WideString result, held;
  const TSourceTokenList* tokens = ReadTokens();
  const int32_t count = tokens->Count();
  for (int32_t i = 0; i < count; ++i) {
    const TSourceToken* t = tokens->GetToken(i);
    if (t->TokenCode == 0) break;
    if (t->TokenType == ttSemicolon) {
      bool last = true;
      for (int32_t j = i + 1; j < count && last; ++j) {
        last = IsTrivia(tokens->GetToken(j)->TokenType);
      }
      if (last && !TokensReadToEnd) {
        result += held;
        return result;
      }
    }
    if (t->TokenType == ttLineBreak || t->TokenType == ttBlockComment ||
        t->TokenType == ttLineComment) {
      held += t->TokenText;
    } else {
      result += held + t->TokenText;
      held.clear();
    }
  }
  return result;
}

WideString TCustomSqlStatement::GetRawTextWithComments() {
  if (SourceTokens->Count() == 0) {
    TSourceToken* first = StartToken();
    TSourceToken* last = EndToken();
    if (first && last && first->OwnerList && first->OwnerList == last->OwnerList) {
      for (int32_t i = first->PosInList; i <= last->PosInList; ++i) {
        SourceTokens->Add(first->OwnerList->GetToken(i));
      }
    }
  }
  if (SourceTokens->Count() == 0) return WideString();

  auto shown = [](const TSourceToken* t) -> WideStringView {
    if ((t->TokenType == ttWhiteSpace && t->TokenText.empty()) || t->TokenType == ttBindVar) {
      return t->GetRawTextOrText();
    }
    return t->GetTokenText();
  };
  // Only the first statement of a script keeps the comments in front of it.
  WideString leading;
  const TSourceToken* first = SourceTokens->GetToken(0);
  if (first->OwnerList != nullptr) {
    for (int32_t i = first->PosInList - 1; i >= 0; --i) {
      const TSourceToken* t = first->OwnerList->GetToken(i);
      if (!IsTrivia(t->TokenType)) {
        leading.clear();
        break;
      }
      leading.insert(0, shown(t));
    }
  }
  WideString own;
  for (int32_t i = 0; i < SourceTokens->Count(); ++i) {
    const TSourceToken* t = SourceTokens->GetToken(i);
    if (t->TokenCode != 0) own += shown(t);
  }
  return leading + own;
}

WideString StatementTextWithoutComments(TCustomSqlStatement* Statement) {
  WideString text;
  for (int32_t i = 0; i < Statement->SourceTokens->Count(); ++i) {
    TSourceToken* t = Statement->SourceTokens->GetToken(i);
    if (t->TokenType != ttBlockComment && t->TokenType != ttLineComment) {
      text += t->GetTextWithComments();
    }
  }
  return text;
}

WideString TCustomSqlStatement::GetWhereClauseText() {
  if (!WhereClauseText().empty()) return WhereClauseText();
  if (WhereCondition == nullptr) return WideString();
  const WideString text = WhereCondition->GetAsText();
  return CurrentKeywordToken() != nullptr ? u"current of " + text : text;
}

WideString TCustomSqlStatement::GetWhereClausePrettyText() {
  if (!WhereClauseText().empty()) return WhereClauseText();
  if (WhereCondition == nullptr) return WideString();
  const WideString text = WhereCondition->GetPrettyText();
  if (CurrentKeywordToken() == nullptr || OfKeywordToken() == nullptr) return text;
  return CurrentKeywordToken()->GetTextWithComments() + u" " +
         OfKeywordToken()->GetTextWithComments() + u" " + text;
}

// ---- tokens and nodes ---------------------------------------------------------------------

int32_t TCustomSqlStatement::AddToken(TSourceToken* Token) {
  Token->Statement = this;
  return SourceTokens->Add(Token);
}

TSourceToken* TCustomSqlStatement::GetFirstToken() const {
  return SourceTokens->Count() ? SourceTokens->GetToken(0) : nullptr;
}

TSourceToken* TCustomSqlStatement::GetLastToken() const {
  return SourceTokens->Count() ? SourceTokens->GetToken(SourceTokens->Count() - 1) : nullptr;
}

TSourceToken* TCustomSqlStatement::EndToken() {
  if (TerminatorToken != nullptr) return TerminatorToken;
  // An unparsed statement ends at its last own token that is not a blank
  // (comments count), found afresh each time.
  if (!Parsed && SourceTokens->Count() > 0) return GetLastSolidToken(SourceTokens, true);
  return TLz_Node::EndToken();
}

void TCustomSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    for (int32_t i = 0; i < SourceTokens->Count(); ++i) {
      TSourceToken* t = SourceTokens->GetToken(i);
      if (t->TokenCode == 0) break;
      if (IsTrivia(t->TokenType)) continue;
      if (t->TokenType == ttSemicolon && t == TerminatorToken) break;
      t->Iterate(Visitor);
    }
  });
}

TLz_List* TCustomSqlStatement::GetChildNodes() {
  TRareParts& rare = Rare();
  if (!rare.ChildNodes) rare.ChildNodes = std::make_unique<TLz_List>(nullptr);
  TLz_List& nodes = *rare.ChildNodes;
  nodes.Clear();
  if (const TLzNodeArena* arena = FArena.Own()) {
    arena->ForEach([&](TLz_Node* Node) {
      if (Node->Ownstmt() == this) nodes.Add(Node);
    });
  }
  if (rare.OtherChildNodes) {
    for (int32_t i = 0; i < rare.OtherChildNodes->Count(); ++i) {
      nodes.Add(rare.OtherChildNodes->GetItem(i));
    }
  }
  return &nodes;
}

namespace {

// Takes the nodes Drop names off a run of child nodes, the others kept in
// order.
template <class TRun, class F>
void DropFromRun(TRun* Run, F&& Drop) {
  TLz_Node** items = Run->Items();
  int32_t kept = 0;
  for (int32_t i = 0; i < Run->Count; ++i) {
    if (!Drop(items[i])) items[kept++] = items[i];
  }
  Run->Count = kept;
}

}  // namespace

void TCustomSqlStatement::AddChildNode(TLz_Node* Node) {
  // A nil lone node would read as none.
  assert(Node != nullptr);
  if (!FRare) {
    TLz_Node* lone = FRare.Lone();
    TNodeRun* run = FRare.Run();
    if (lone == nullptr && run == nullptr) {
      FRare.SetLone(Node);
      return;
    }
    if (TLzNodeArena* arena = ModelArena()) {
      if (run == nullptr || run->Count == run->Capacity) {
        const int32_t capacity = run == nullptr ? 4 : run->Capacity * 2;
        const auto bytes = [](int32_t Capacity) {
          return sizeof(TNodeRun) + static_cast<size_t>(Capacity) * sizeof(TLz_Node*);
        };
        void* place = run == nullptr
                          ? arena->AllocateBytes(bytes(capacity), alignof(TLz_Node*))
                          : arena->GrowBytes(run, bytes(run->Capacity), bytes(capacity),
                                             alignof(TLz_Node*));
        if (run == nullptr) {
          run = ::new (place) TNodeRun{1, capacity};
          run->Items()[0] = lone;
        } else {
          run = static_cast<TNodeRun*>(place);
          run->Capacity = capacity;
        }
        FRare.SetRun(run);
      }
      run->Items()[run->Count++] = Node;
      return;
    }
  }
  TRareParts& rare = Rare();
  if (!rare.OtherChildNodes) rare.OtherChildNodes = std::make_unique<TLz_List>(nullptr);
  rare.OtherChildNodes->Add(Node);
}

void TCustomSqlStatement::ForgetChildNode(TLz_Node* Node) {
  if (Node != nullptr && FRare.Lone() == Node) {
    FRare.SetLone(nullptr);
    return;
  }
  if (TNodeRun* run = FRare.Run()) {
    DropFromRun(run, [Node](TLz_Node* Item) { return Item == Node; });
    return;
  }
  if (!FRare || !FRare->OtherChildNodes) return;
  TLz_List& nodes = *FRare->OtherChildNodes;
  for (int32_t i = nodes.Count() - 1; i >= 0; --i) {
    if (nodes.GetItem(i) == Node) nodes.Delete(i);
  }
}

void TCustomSqlStatement::ForgetChildNodes(std::vector<TLz_Node*> Nodes) {
  if (Nodes.empty()) return;
  std::sort(Nodes.begin(), Nodes.end());
  const auto listed = [&Nodes](TLzVisitedAbs* Item) {
    return std::binary_search(Nodes.begin(), Nodes.end(), static_cast<TLz_Node*>(Item));
  };
  if (FRare.Lone() != nullptr && listed(FRare.Lone())) {
    FRare.SetLone(nullptr);
    return;
  }
  if (TNodeRun* run = FRare.Run()) {
    DropFromRun(run, listed);
    return;
  }
  if (!FRare || !FRare->OtherChildNodes) return;
  TLz_List& nodes = *FRare->OtherChildNodes;
  std::vector<TLzVisitedAbs*> kept;
  kept.reserve(static_cast<size_t>(nodes.Count()));
  for (int32_t i = 0; i < nodes.Count(); ++i) {
    if (!listed(nodes.GetItem(i))) kept.push_back(nodes.GetItem(i));
  }
  if (kept.size() == static_cast<size_t>(nodes.Count())) return;
  nodes.Clear();
  for (TLzVisitedAbs* item : kept) nodes.Add(item);
}

TLzValueList* TCustomSqlStatement::GetBindVariables() {
  TRareParts& rare = Rare();
  if (!rare.BindVariables) rare.BindVariables = std::make_unique<TLzValueList>(false);
  return rare.BindVariables.get();
}

TLzValueList* TCustomSqlStatement::GetSqlVariables() {
  TRareParts& rare = Rare();
  if (!rare.SqlVariables) rare.SqlVariables = std::make_unique<TLzValueList>(false);
  return rare.SqlVariables.get();
}

TCustomSqlStatement::TRareParts& TCustomSqlStatement::Rare() {
  if (!FRare) {
    auto parts = std::make_unique<TRareParts>();
    // The lone node or the run goes first in the list it now heads.
    if (TLz_Node* lone = FRare.Lone()) {
      parts->OtherChildNodes = std::make_unique<TLz_List>(nullptr);
      parts->OtherChildNodes->Add(lone);
    } else if (TNodeRun* run = FRare.Run(); run != nullptr && run->Count > 0) {
      parts->OtherChildNodes = std::make_unique<TLz_List>(nullptr);
      parts->OtherChildNodes->Reserve(run->Count);
      for (int32_t i = 0; i < run->Count; ++i) parts->OtherChildNodes->Add(run->Items()[i]);
    }
    FRare.SetParts(parts.release());
  }
  return *FRare.get();
}

TSourceTokenList* TCustomSqlStatement::ObjectTokens(int32_t Kind) {
  std::unique_ptr<TSourceTokenList>& list = Rare().ObjectTokens[Kind];
  if (!list) {
    list = std::make_unique<TSourceTokenList>(false);
    list->KeepIndexed();
  }
  return list.get();
}

TSourceTokenList* TCustomSqlStatement::Lazy(std::unique_ptr<TSourceTokenList>& list, bool owns) {
  if (!list) list = std::make_unique<TSourceTokenList>(owns);
  return list.get();
}

// The tokens made from the statement's own text belong to its parser (their
// owner), so the list refers to them.
TSourceTokenList* TCustomSqlStatement::GetTextTokens() { return Lazy(Rare().TextTokens); }
TSourceTokenList* TCustomSqlStatement::GetAuxTokenList() { return Lazy(Rare().AuxTokenList); }
int32_t TCustomSqlStatement::TObjectTokensRef::Count() const {
  if (const TSourceTokenList* tokens = List()) return tokens->Count();
  if (const TRun* run = Run()) return run->Count;
  return FBits != 0 ? 1 : 0;
}

TSourceTokenList& TCustomSqlStatement::TObjectTokensRef::MakeList() {
  if (TSourceTokenList* made = List()) return *made;
  auto made = std::make_unique<TSourceTokenList>(false);
  made->KeepIndexed();
  TRun* run = Run();
  if (run != nullptr) {
    for (int32_t i = 0; i < run->Count; ++i) made->Add(run->Items()[i]);
  } else if (TSourceToken* lone = Lone()) {
    made->Add(lone);
  }
  ::operator delete(HeapRun());
  FBits = reinterpret_cast<uintptr_t>(made.release()) | kList;
  return *List();
}

void TCustomSqlStatement::TObjectTokensRef::AddToRun(TSourceToken* Token, TLzNodeArena* Arena) {
  static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ > kTagMask, "a run's address keeps the tag bits");
  static_assert(alignof(TRun) > kTagMask, "a run's address keeps the tag bits");
  TRun* run = Run();
  if (run == nullptr || run->Count == run->Capacity) {
    // A statement naming more than one table names two to four.
    const int32_t capacity = run == nullptr ? 4 : run->Capacity * 2;
    const size_t bytes = sizeof(TRun) + static_cast<size_t>(capacity) * sizeof(TSourceToken*);
    // A run grown stays where it was made: in the arena, the old one with
    // the arena's blocks.
    const bool inArena = run != nullptr ? HeapRun() == nullptr : Arena != nullptr;
    auto* grown = static_cast<TRun*>(inArena ? Arena->AllocateBytes(bytes, alignof(TRun))
                                             : ::operator new(bytes));
    grown->Capacity = capacity;
    grown->Count = 0;
    if (run != nullptr) {
      std::memcpy(grown->Items(), run->Items(),
                  static_cast<size_t>(run->Count) * sizeof(TSourceToken*));
      grown->Count = run->Count;
      ::operator delete(HeapRun());
    } else if (TSourceToken* lone = Lone()) {
      grown->Items()[grown->Count++] = lone;
    }
    run = grown;
    FBits = reinterpret_cast<uintptr_t>(run) | (inArena ? kArenaRun : kRun);
  }
  run->Items()[run->Count++] = Token;
}

void TCustomSqlStatement::TObjectTokensRef::Add(TSourceToken* Token, TLzNodeArena* Arena) {
  static_assert(alignof(TSourceToken) > kTagMask, "a lone token's address keeps the tag bits");
  if (TSourceTokenList* tokens = List()) {
    tokens->Add(Token);
  } else if (FBits == 0 && Token != nullptr) {
    FBits = reinterpret_cast<uintptr_t>(Token);
  } else {
    AddToRun(Token, Arena);
  }
}

void TCustomSqlStatement::TObjectTokensRef::Clear() {
  if (TSourceTokenList* tokens = List()) {
    tokens->Clear();
  } else if (TRun* run = HeapRun()) {
    run->Count = 0;
  } else {
    // A run in the arena goes with it: the arena may be cleared next.
    FBits = 0;
  }
}

void TCustomSqlStatement::TObjectTokensRef::Free() {
  if (TSourceTokenList* tokens = List()) {
    delete tokens;
  } else {
    ::operator delete(HeapRun());
  }
  FBits = 0;
}

TSourceTokenList* TCustomSqlStatement::GetTableTokens() { return &FTableTokens.MakeList(); }
int32_t TCustomSqlStatement::TableTokenCount() const { return FTableTokens.Count(); }
TSourceTokenList* TCustomSqlStatement::GetIndexTokens() { return ObjectTokens(0); }
TSourceTokenList* TCustomSqlStatement::GetFunctionTokens() { return &FFunctionTokens.MakeList(); }
TSourceTokenList* TCustomSqlStatement::GetDatabaseTokens() { return ObjectTokens(1); }
TSourceTokenList* TCustomSqlStatement::GetSchemaTokens() { return ObjectTokens(2); }
TSourceTokenList* TCustomSqlStatement::GetServerTokens() { return ObjectTokens(3); }
TSourceTokenList* TCustomSqlStatement::GetViewTokens() { return ObjectTokens(4); }
TSourceTokenList* TCustomSqlStatement::GetTriggerTokens() { return ObjectTokens(5); }
TSourceTokenList* TCustomSqlStatement::GetSequenceTokens() { return ObjectTokens(6); }
TSourceTokenList* TCustomSqlStatement::GetPackageTokens() { return ObjectTokens(7); }

// ---- the node and token questions that need a statement ------------------------------

void TLz_Node::SetOwnstmt(TLz_Node* Statement) {
  if (Statement == nullptr) {
    AssignOwnstmt(nullptr);
    return;
  }
  LZ_ASSERT(Statement->ObjectShape() == TObjectShape::Statement,
            "Ownstmt must be type of tcustomsqlstatement");
  auto* stmt = static_cast<TCustomSqlStatement*>(Statement);
  // A node of the statement's own parse is found in its arena.
  if (InPool() && Ownstmt() == stmt) return;
  AssignOwnstmt(stmt);
  stmt->AddChildNode(this);
}

bool TSourceToken::IsStatementStart() const {
  if (Statement == nullptr || Statement->SourceTokens->Count() == 0) return false;
  return Statement->SourceTokens->GetToken(0)->PosInList == PosInList;
}

}  // namespace lz
