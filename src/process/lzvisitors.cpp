#include "process/lzvisitors.h"

#include <string>

#include "statementstructure/sqlstatement.h"

namespace lz {

namespace {

bool IsCommentType(TTokenType t) { return t == ttBlockComment || t == ttLineComment; }

WideString ElementName(const TLzVisitedAbs* obj, int32_t depth) {
  const std::string_view cls = obj->ClassName();
  return WideString(cls.begin(), cls.end()) + u"_" + Utf8ToWide(std::to_string(depth));
}
}  // namespace

// ---- TLzAsTextVisitor ------------------------------------------------------------------

int32_t TLzAsTextVisitor::Run() {
  if (Root == nullptr) return 0;
  Text.clear();
  Root->Iterate(this);
  return 0;
}

bool TLzAsTextVisitor::Accepts() {
  return Emitting && dynamic_cast<TSourceToken*>(Current) != nullptr;
}

void TLzAsTextVisitor::PreVisit(TLzVisitedAbs* Obj) {
  auto* node = dynamic_cast<TLz_Node*>(Obj);
  if (node == nullptr) return;
  bool emit = Top() ? Top()->EmitTokens : true;
  if (!node->GetReplacementText().empty() || node->WritesOwnText()) emit = false;
  node->EmitTokens = emit;
  Emitting = emit;
  FStack.push_back(node);
}

void TLzAsTextVisitor::Visit(TLzVisitedAbs* Obj) {
  Current = Obj;
  if (Accepts() && Top() != nullptr) {
    Top()->AppendTokenText(static_cast<TSourceToken*>(Obj), Text);
  }
}

void TLzAsTextVisitor::PostVisit(TLzVisitedAbs* Obj) {
  auto* node = dynamic_cast<TLz_Node*>(Obj);
  if (node == nullptr || FStack.empty()) return;
  FStack.pop_back();
  Emitting = Top() ? Top()->EmitTokens : true;
  if (!Emitting) return;
  // Only the outermost of nested suppressed regions writes its text.
  if (node->WritesOwnText()) {
    Text += u" " + node->GetAsText() + u" ";
  } else if (!node->GetReplacementText().empty()) {
    if (!Text.empty()) Text += u" ";
    Text += node->GetReplacementText();
  }
}

// ---- TLzGetTokenVisitor ----------------------------------------------------------------

int32_t TLzGetTokenVisitor::Run() {
  Token = nullptr;
  if (Node == nullptr) return 0;
  auto* statement = dynamic_cast<TCustomSqlStatement*>(Node);
  if (statement == nullptr || statement->Parsed) Node->Iterate(this);
  return 0;
}

bool TLzGetTokenVisitor::Accepts() { return dynamic_cast<TSourceToken*>(Current) != nullptr; }

void TLzGetTokenVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  auto* token = dynamic_cast<TSourceToken*>(Obj);
  if (token == nullptr || token->OwnerList == nullptr) return;
  if (Token == nullptr) {
    Token = token;
    if (Mode == 1) Continue = false;
  } else if (Mode == 2 && token->IsSolid()) {
    Token = token;
  }
}

// ---- TLzParseTree2XMLVisitor -----------------------------------------------------------

int32_t TLzParseTree2XMLVisitor::Run() {
  if (Root == nullptr) return 0;
  if (Root->HasOwnXml()) {
    Xml = Root->GetAsXml();
  } else {
    Root->Iterate(this);
  }
  return 0;
}

void TLzParseTree2XMLVisitor::PreVisit(TLzVisitedAbs* Obj) {
  auto* node = dynamic_cast<TLz_Node*>(Obj);
  if (node != nullptr && node->HasOwnXml()) {
    Xml += WideString(LineBreak) + node->GetAsXml();
    // Its children would repeat what its XML holds; they are passed over
    // until its PostVisit, which the walk still makes.
    FOwnXmlObject = Obj;
    Continue = false;
  } else {
    Xml += WideString(LineBreak) + u"<" + ElementName(Obj, Depth) + u">";
  }
}

void TLzParseTree2XMLVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  if (auto* token = dynamic_cast<TSourceToken*>(Obj)) Xml += u" " + token->GetXmlText();
}

void TLzParseTree2XMLVisitor::PostVisit(TLzVisitedAbs* Obj) {
  if (Obj == FOwnXmlObject) {
    FOwnXmlObject = nullptr;
    Continue = true;
    return;
  }
  auto* node = dynamic_cast<TLz_Node*>(Obj);
  if (node != nullptr && node->HasOwnXml()) return;
  Xml += WideString(LineBreak) + u"</" + ElementName(Obj, Depth) + u">";
}

// ---- TLzGetTextVisitor -----------------------------------------------------------------

int32_t TLzGetTextVisitor::Run() {
  if (Statement == nullptr) return 0;
  Text.clear();
  Statement->Iterate(this);
  const TSqlStatementType type = Statement->SqlStatementType;
  if (Statement->TerminatorToken != nullptr && type != sstMssqlBlock &&
      type != sstMssqlBeginTry && type != sstMssqlBeginCatch) {
    Statement->TerminatorToken->Iterate(this);
  }
  return 0;
}

bool TLzGetTextVisitor::Accepts() {
  auto* token = dynamic_cast<TSourceToken*>(Current);
  return token != nullptr && token->IsSolid();
}

void TLzGetTextVisitor::Append(TSourceToken* Token, bool Numbered) {
  Text += Token->GetTokenText().View();
  if (Numbered) Token->MutableExtra().TextPos = ++TokenCounter;
}

TSourceToken* TLzGetTextVisitor::LastSolidOf(TSourceTokenList* List) {
  if (List != FLastSolidList) {
    FLastSolidList = List;
    FLastSolid = GetLastSolidToken(List, false);
  }
  return FLastSolid;
}

void TLzGetTextVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  if (!Accepts()) return;
  auto* token = static_cast<TSourceToken*>(Obj);
  TSourceTokenList* list = token->OwnerList;
  const int32_t p = token->PosInList;
  // A token outside a list (or one its list no longer holds where it says)
  // has no surroundings to take.
  if (list == nullptr || p < 0 || p >= list->Count() || list->GetToken(p) != token) {
    Text += u" ";
    Text += token->GetTokenText().View();
    return;
  }

  // The comment lines above the token: comments count until the line break
  // before them; a solid token first means they trail that token instead.
  int32_t taken = -1;
  int32_t counted = -1;  // earliest comment counted since the last line break
  int32_t i = p - 1;
  for (; i >= 0; --i) {
    const TTokenType t = list->GetToken(i)->TokenType;
    if (t == ttWhiteSpace) continue;
    if (IsCommentType(t)) {
      counted = i;
    } else if (t == ttLineBreak) {
      if (counted >= 0) taken = counted;
      counted = -1;
    } else {
      break;
    }
  }
  if (i < 0 && counted >= 0) taken = counted;
  if (taken >= 0) {
    for (int32_t k = taken; k < p; ++k) {
      TSourceToken* t = list->GetToken(k);
      Append(t, IsCommentType(t->TokenType));
    }
  }

  Append(token, true);

  // What trails the token: the rest of its line up to the line break, or
  // the rest of the script after its last solid token.
  const bool last = token == LastSolidOf(list);
  for (int32_t k = p + 1; k < list->Count(); ++k) {
    TSourceToken* t = list->GetToken(k);
    const TTokenType type = t->TokenType;
    if (IsCommentType(type)) {
      Append(t, true);
    } else if (type == ttWhiteSpace || type == ttLineBreak) {
      Append(t, false);
      if (type == ttLineBreak && !last) break;
    } else if (!last) {
      break;
    }
  }
}

}  // namespace lz
