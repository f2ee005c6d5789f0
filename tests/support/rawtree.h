// Test support: hand-built raw parse trees. A RawTree holds a script
// tokenized by the mini tokenizer and the nodes a test makes over its
// tokens, so raw grammar nodes can be tested before the grammars that build
// them. A Phrase node stands in for the names and expressions of other units:
// its text is its tokens joined by blanks, its walk visits them in order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/lzbasevisitor.h"
#include "nodes/dummynode.h"
#include "nodes/u_nodes.h"
#include "support/minitokenizer.h"

namespace lz::test {

class Phrase : public TLz_Node {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TTestPhrase"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  explicit Phrase(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) { NodeKind = nkExpression; }
  void Iterate(TLzVisitorAbs* Visitor) override {
    WalkFrame(Visitor, [&] {
      Visitor->PreVisit(this);
      for (TSourceToken* t : Tokens) t->Iterate(Visitor);
      Visitor->PostVisit(this);
    });
  }
  WideString GetAsText() override { return Join(false); }
  WideString GetPrettyText() override { return Join(true); }

  std::vector<TSourceToken*> Tokens;

 private:
  WideString Join(bool pretty) {
    WideString s;
    for (TSourceToken* t : Tokens) {
      if (!s.empty()) s += u' ';
      s += pretty ? t->GetTextWithComments() : WideString(t->GetTokenText().View());
    }
    return s;
  }
};

// A node with a fixed text, plain and formatted, and no tokens.
class FixedText : public TLz_Node {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TTestFixedText"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }
  explicit FixedText(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  WideString GetAsText() override { return Text; }
  WideString GetPrettyText() override { return Text; }
  WideString Text;
};

// Records a walk: "<Class" on PreVisit, the token text on Visit, ">" on
// PostVisit, all joined by blanks.
class WalkRecorder : public TLzVisitorAbs {
 public:
  void PreVisit(TLzVisitedAbs* Obj) override {
    if (dynamic_cast<TSourceToken*>(Obj) == nullptr) Add(u"<" + Wide(Obj->ClassName()));
  }
  void Visit(TLzVisitedAbs* Obj) override {
    if (auto* t = dynamic_cast<TSourceToken*>(Obj)) Add(WideString(t->GetTokenText().View()));
  }
  void PostVisit(TLzVisitedAbs* Obj) override {
    if (dynamic_cast<TSourceToken*>(Obj) == nullptr) Add(u">");
  }
  std::u16string Log;

 private:
  void Add(const std::u16string& s) {
    if (!Log.empty()) Log += u' ';
    Log += s;
  }
  static std::u16string Wide(std::string_view s) { return std::u16string(s.begin(), s.end()); }
};

// The tokens a visitor meets, joined by blanks.
inline std::u16string WalkTokens(TLzVisitedAbs* root) {
  struct Tokens : TLzVisitorAbs {
    void Visit(TLzVisitedAbs* Obj) override {
      if (auto* t = dynamic_cast<TSourceToken*>(Obj)) {
        if (!Log.empty()) Log += u' ';
        Log += t->GetTokenText().View();
      }
    }
    std::u16string Log;
  } v;
  root->Iterate(&v);
  return v.Log;
}

inline std::u16string WalkLog(TLzVisitedAbs* root) {
  WalkRecorder v;
  root->Iterate(&v);
  return v.Log;
}

class RawTree {
 public:
  explicit RawTree(std::u16string_view sql) : script(sql) {}

  // The n-th token whose text is `text`; fails the test loudly when missing.
  TSourceToken* T(std::u16string_view text, int n = 0) {
    const int32_t index = script.Find(text, n);
    if (index < 0) throw std::runtime_error("no such token in the fixture script");
    return script[index];
  }

  template <class N>
  N* Make() {
    auto node = std::make_unique<N>(nullptr);
    N* made = node.get();
    nodes.push_back(std::move(node));
    return made;
  }

  // A phrase of the given tokens.
  Phrase* P(std::initializer_list<TSourceToken*> tokens) {
    Phrase* p = Make<Phrase>();
    p->Tokens.assign(tokens);
    return p;
  }

  FixedText* Fixed(std::u16string_view text) {
    FixedText* f = Make<FixedText>();
    f->Text = text;
    return f;
  }

  // A list of items; each item after the first gets the separator given for
  // it (nil: none).
  TLz_List* List(std::initializer_list<TLzVisitedAbs*> items,
                 std::initializer_list<TSourceToken*> separators = {}) {
    TLz_List* list = Make<TLz_List>();
    auto sep = separators.begin();
    bool first = true;
    for (TLzVisitedAbs* item : items) {
      if (!first && sep != separators.end()) {
        TSourceToken* s = *sep++;
        if (auto* node = dynamic_cast<TLz_Node*>(item)) {
          node->SetSeparatorToken(s);
        } else if (auto* token = dynamic_cast<TSourceToken*>(item)) {
          token->MutableExtra().SeparatorToken = s;
        }
      }
      first = false;
      list->Add(item);
    }
    return list;
  }

  // A general-purpose node with slots 1 to 3 and Node1 set.
  TLz_DummyNode* Slots(TLzVisitedAbs* s1, TLzVisitedAbs* s2 = nullptr, TLzVisitedAbs* s3 = nullptr,
                       TLz_Node* node1 = nullptr) {
    TLz_DummyNode* d = Make<TLz_DummyNode>();
    d->SetSlot(1, s1);
    d->SetSlot(2, s2);
    d->SetSlot(3, s3);
    d->Node1 = node1;
    return d;
  }

  MiniScript script;
  std::vector<std::unique_ptr<TLz_Node>> nodes;
};

}  // namespace lz::test
