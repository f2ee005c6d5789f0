#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "format/lzcustompp.h"
#include "nodes/generationtable.h"
#include "nodes/layoutcontexts.h"
#include "nodes/u_nodes.h"
#include "platform/largeblock.h"
#include "platform/lzerrors.h"
#include "process/lzvisitors.h"
#include "statementstructure/sqlstatement.h"
#include "support/minitokenizer.h"
#include "support/nosparelargeblocks.h"

namespace lz {
namespace nodes_test {

using test::MiniScript;

// A node whose parts (tokens and nodes) are walked in the order given.
class PartsNode : public TLz_Node {
  LZ_CLASS(PartsNode)
 public:
  explicit PartsNode(TLzComponent* owner) : TLz_Node(owner) {}
  void Iterate(TLzVisitorAbs* v) override {
    WalkFrame(v, [&] {
      v->PreVisit(this);
      for (TLzVisitedAbs* p : Parts) p->Iterate(v);
      v->PostVisit(this);
    });
  }
  std::vector<TLzVisitedAbs*> Parts;
};

// A node that writes its own text in place of its tokens (as tables do).
class OwnTextNode : public PartsNode {
  LZ_CLASS(OwnTextNode)
 public:
  explicit OwnTextNode(TLzComponent* owner) : PartsNode(owner) {}
  bool WritesOwnText() const override { return true; }
  WideString GetAsText() override { return u"FIELD"; }
};

class NodeTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  // A node (owned by root) over the solid tokens at the given positions of
  // the script, as a grammar builds it: blanks and comments are never parts.
  template <class N = PartsNode>
  N* Over(const MiniScript& s, int32_t from, int32_t to) {
    auto* node = new N(&root);
    for (int32_t i = from; i <= to; ++i) {
      if (s[i]->IsSolid()) node->Parts.push_back(s[i]);
    }
    return node;
  }
  TLzComponent root;
};

TEST_F(NodeTest, RegeneratedTextFollowsTheScriptSpacing) {
  MiniScript s(u"a -- c\r\nb");
  PartsNode* n = Over(s, 0, s.Count() - 1);
  // The comment becomes one blank; blanks and line breaks stay as written.
  EXPECT_EQ(n->GetAsText(), u"a  \r\nb");
}

TEST_F(NodeTest, PercentSignSticksToTheNumberBeforeIt) {
  MiniScript s(u"50 %");
  EXPECT_EQ(Over(s, 0, s.Count() - 1)->GetAsText(), u"50%");
}

TEST_F(NodeTest, ReplacementTextStandsForTheNodeInItsParent) {
  MiniScript s(u"where x > 1 and y = 2");
  PartsNode* parent = Over(s, 0, 1);  // "where "
  PartsNode* cond = Over(s, 2, 6);    // "x > 1 "
  PartsNode* rest = Over(s, 7, s.Count() - 1);
  parent->Parts.push_back(cond);
  parent->Parts.push_back(rest);
  cond->SetAsText(u"x = 1");
  EXPECT_EQ(cond->GetAsText(), u"x = 1");
  EXPECT_EQ(parent->GetAsText(), u"where  x = 1and y = 2");

  // A node that writes its own text is framed by blanks; a replaced node
  // inside a suppressed one writes nothing.
  cond->SetAsText(u"");
  auto* field = Over<OwnTextNode>(s, 2, 4);
  PartsNode* inner = Over(s, 3, 3);
  inner->SetAsText(u"IGNORED");
  field->Parts.push_back(inner);
  parent->Parts[1] = field;
  EXPECT_EQ(parent->GetAsText(), u"where  FIELD and y = 2");
}

TEST_F(NodeTest, StartAndEndTokens) {
  MiniScript s(u"a + b /* c */");
  PartsNode* n = Over(s, 0, s.Count() - 1);
  EXPECT_EQ(n->StartToken(), s[0]);
  EXPECT_EQ(n->EndToken(), s[s.Find(u"b")]);  // the last solid token
  PartsNode empty(nullptr);
  EXPECT_EQ(empty.StartToken(), nullptr);
  EXPECT_EQ(empty.EndToken(), nullptr);

  TCustomSqlStatement stmt(DbVGeneric);
  EXPECT_EQ(stmt.DbVendor, DbVMssql);
  for (int32_t i = 0; i < s.Count(); ++i) stmt.SourceTokens->Add(s[i]);
  EXPECT_EQ(stmt.EndToken()->TokenText, u"/* c */");  // unparsed: comments count
}

TEST_F(NodeTest, OwningStatementRecordsItsNodes) {
  TCustomSqlStatement stmt(DbVOracle);
  PartsNode n(nullptr), other(nullptr);
  n.SetOwnstmt(&stmt);
  EXPECT_EQ(n.Ownstmt(), &stmt);
  ASSERT_EQ(stmt.GetChildNodes()->Count(), 1);
  EXPECT_EQ(stmt.GetChildNodes()->GetItem(0), &n);
  EXPECT_THROW(n.SetOwnstmt(&other), EAssertionFailed);
}

// A node made in an arena keeps only the arena: its statement is the
// arena's, none, or one the arena lists for it; its separator shares a part
// with its keywords without making it a node with keywords.
TEST_F(NodeTest, ArenaNodeFindsItsStatementAndSeparator) {
  MiniScript s(u"a , b");
  TCustomSqlStatement stmt(DbVOracle), nested(DbVOracle);
  TLzNodeArena& arena = stmt.GetNodeArena();
  // Twice: what the arena listed before it was cleared must not show again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto* own = arena.Make<PartsNode>(nullptr);
    auto* listed = arena.Make<PartsNode>(nullptr);
    auto* none = arena.Make<PartsNode>(nullptr);
    own->AssignOwnstmt(&stmt);
    if (round == 0) listed->AssignOwnstmt(&nested);
    none->AssignOwnstmt(nullptr);
    EXPECT_EQ(own->Arena(), &arena);
    EXPECT_EQ(own->Ownstmt(), &stmt);
    EXPECT_EQ(listed->Ownstmt(), round == 0 ? &nested : nullptr);
    EXPECT_EQ(none->Ownstmt(), nullptr);
    listed->AssignOwnstmt(&stmt);
    EXPECT_EQ(listed->Ownstmt(), &stmt);

    own->SetSeparatorToken(s[s.Find(u",")]);
    EXPECT_EQ(own->KeywordTokens(), nullptr);
    own->GetKeywordTokens()->Add(s[0]);
    EXPECT_EQ(own->SeparatorToken(), s[s.Find(u",")]);
    ASSERT_NE(own->KeywordTokens(), nullptr);
    EXPECT_EQ(own->KeywordTokens()->Count(), 1);
    none->SetSeparatorToken(nullptr);  // makes nothing
    EXPECT_EQ(none->SeparatorToken(), nullptr);
    arena.Clear();
  }
  // A node of its own keeps its statement itself.
  PartsNode loose(nullptr);
  loose.AssignOwnstmt(&nested);
  EXPECT_EQ(loose.Arena(), nullptr);
  EXPECT_EQ(loose.Ownstmt(), &nested);
}

TEST_F(NodeTest, XmlOfAParseTree) {
  MiniScript s(u"a<b");
  PartsNode* n = Over(s, 0, 0);
  PartsNode* child = Over(s, 1, 2);
  n->Parts.push_back(child);
  EXPECT_EQ(n->GetAsXml(),
            u"\r\n<PartsNode_1>\r\n<TSourceToken_2> a\r\n</TSourceToken_2>\r\n<PartsNode_2>"
            u"\r\n<TSourceToken_3> &lt;\r\n</TSourceToken_3>\r\n<TSourceToken_3> b"
            u"\r\n</TSourceToken_3>\r\n</PartsNode_2>\r\n</PartsNode_1>");
}

class FixedPP : public TCustomPP {
  LZ_CLASS(FixedPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override { return u"pretty " + Node()->GetAsText(); }
};

TEST_F(NodeTest, PrettyTextComesFromTheAttachedPrinter) {
  MiniScript s(u"x");
  PartsNode* n = Over(s, 0, 0);
  EXPECT_EQ(n->GetPrettyText(), u"x");
  n->Format().PrettyPrinter = new FixedPP(n);  // freed with the node
  EXPECT_EQ(n->GetPrettyText(), u"pretty x");
}

TEST_F(NodeTest, IndentedTextContinuesUnderItsColumn) {
  PartsNode target(nullptr), part(nullptr);
  target.Format().ComposedText = u"select a,\r\n  from ";
  part.Format().ComposedText = u"t1,\r\nt2";
  part.AppendIndentedText(&target);
  EXPECT_EQ(target.Format().ComposedText, u"select a,\r\n  from t1,\r\n       t2");
}

TEST_F(NodeTest, NodesByClassReference) {
  TLz_Node* made = CreateNodeOfClass(ClassRef<TLz_List>());
  EXPECT_EQ(made->ClassName(), "TLz_List");
  EXPECT_EQ(made->NodeKind, nkList);
  EXPECT_EQ(made->Owner(), nullptr);
  delete made;
  EXPECT_THROW(CreateNodeOfClass(ClassRef<TCustomPP>()), EAssertionFailed);
  TLzValue* value = CreateValueNode(nullptr);
  EXPECT_EQ(value->NodeKind, nkValue);
  value->SetValue(u"v");
  EXPECT_EQ(value->GetAsText(), u"v");
  delete value;
}

// Plain text, XML and token searches never make a node's formatting part;
// only a text or a layout that needs it does.
TEST_F(NodeTest, TheFormattingPartIsMadeOnFirstUse) {
  MiniScript s(u"a + b");
  PartsNode* node = Over(s, 0, s.Count() - 1);
  EXPECT_EQ(node->GetAsText(), u"a + b");
  EXPECT_EQ(node->GetPrettyText(), u"a + b");
  node->GetAsXml();
  node->StartToken();
  node->SetAsText(u"");
  node->SetAltSeparatorToken(nullptr);
  EXPECT_EQ(node->GetReplacementText(), u"");
  EXPECT_EQ(node->GetPrettyPrinter(), nullptr);
  EXPECT_EQ(node->GetAltSeparatorToken(), nullptr);
  EXPECT_EQ(node->FormatIfMade(), nullptr);
  node->SetLeftMargin(2);
  ASSERT_NE(node->FormatIfMade(), nullptr);
  EXPECT_EQ(node->FormatIfMade()->LeftMargin, 2);
  PartsNode* other = Over(s, 0, 0);
  other->GetAlignTokens()->Add(s[0]);
  EXPECT_NE(other->FormatIfMade(), nullptr);
}

// The formatting part and the owner part hang from one pointer: either may
// come first, clearing one leaves the other, and the owner frees the node
// with both (the sanitizers check that nothing leaks or is freed twice).
TEST_F(NodeTest, TheFormattingAndOwnerPartsShareOnePointer) {
  auto owner = std::make_unique<TLzComponent>();
  auto* born = new PartsNode(owner.get());  // owned from its making
  EXPECT_EQ(born->Owner(), owner.get());
  EXPECT_EQ(born->FormatIfMade(), nullptr);
  born->SetLeftMargin(3);
  EXPECT_EQ(born->Owner(), owner.get());
  born->SetName(u"named");
  born->SetName(u"");
  ASSERT_NE(born->FormatIfMade(), nullptr);
  EXPECT_EQ(born->FormatIfMade()->LeftMargin, 3);

  auto* later = new PartsNode(nullptr);  // formatted first, owned after
  later->SetAsText(u"replacement");
  new TLzComponent(later);  // a child, as a printer is
  EXPECT_EQ(later->ChildCount(), 1);
  EXPECT_EQ(later->GetReplacementText(), u"replacement");
  owner.reset();
  delete later;
}

// A statement's nodes in bulk: each destroyed once, with its own
// destructor (the keyword list and the texts it holds go with it).
TEST_F(NodeTest, ArenaDestroysEveryNodeOnce) {
  TLzNodeArena arena;
  EXPECT_EQ(arena.Capacity(), 0u);  // nothing until the first node
  for (int i = 0; i < 10000; ++i) {
    auto* node = arena.Make<TLz_List>(nullptr);
    EXPECT_TRUE(node->InPool());
    node->GetKeywordTokens();
    node->SetAsText(u"a text long enough to leave the string's own buffer");
    // A child in the owner tree goes with its node.
    new TLzComponent(node);
  }
  EXPECT_EQ(arena.Count(), 10000);
  const size_t capacity = arena.Capacity();
  EXPECT_EQ(arena.NodeBytes(), 10000 * sizeof(TLz_List));
  EXPECT_GE(capacity, arena.Used());
  arena.Clear();
  EXPECT_EQ(arena.Count(), 0);
  EXPECT_EQ(arena.Used(), 0u);
  EXPECT_GT(arena.Capacity(), 0u);  // the first block is kept for the next parse
  EXPECT_LT(arena.Capacity(), capacity);
  // Reused: the next node starts the first block again.
  arena.Make<TLz_List>(nullptr);
  EXPECT_EQ(arena.Count(), 1);
}

// The arena lists every object it made, in order, however far apart their
// blocks lie: a large array between two nodes puts the next ones out of
// reach of the list's last base, in a block of the heap's or the pool's.
TEST_F(NodeTest, ArenaListsObjectsInOrderAcrossDistantBlocks) {
  for (const bool pooled : {false, true}) {
    SCOPED_TRACE(pooled ? "pool" : "heap");
    TLzArenaBlockPool pool;
    pool.SetOpen(true);
    TLzNodeArena arena;
    if (pooled) arena.UseBlockPool(&pool);
    std::vector<TLz_Node*> made;
    for (int i = 0; i < 3000; ++i) {
      if (i % 700 == 5) arena.AllocateBytes(size_t{600} * 1024, alignof(void*));
      made.push_back(arena.Make<TLz_List>(nullptr));
      // The list's chunks leave the cursor on a word: a holder asking for
      // less (a count before its pointers) still gets one.
      if (i % 7 == 0) {
        const auto at = reinterpret_cast<uintptr_t>(arena.AllocateBytes(4, alignof(int32_t)));
        ASSERT_EQ(at % alignof(void*), 0u) << i;
      }
    }
    std::vector<TLz_Node*> listed;
    arena.ForEach([&](TLz_Node* Node) { listed.push_back(Node); });
    EXPECT_EQ(listed, made);
    EXPECT_EQ(arena.Count(), 3000);
    EXPECT_EQ(arena.NodeBytes(), 3000 * sizeof(TLz_List));
    arena.Clear();
    EXPECT_EQ(arena.Count(), 0);
  }
}

// Arena nodes that record when their destructor runs: the plain class
// holds nothing outside the arena until it is given something; the class
// derived from it is not plain and holds a text of its own.
std::vector<int>* gDestroyed = nullptr;

class PlainProbe : public TLz_Node {
  LZ_CLASS(PlainProbe)
  LZ_ARENA_PLAIN(PlainProbe)
 public:
  explicit PlainProbe(TLzComponent* owner = nullptr) : TLz_Node(owner) {}
  ~PlainProbe() override {
    if (gDestroyed != nullptr) gDestroyed->push_back(Id);
  }
  int Id = 0;
};

class OwningProbe : public PlainProbe {
  LZ_CLASS(OwningProbe)
 public:
  explicit OwningProbe(TLzComponent* owner = nullptr) : PlainProbe(owner) {}
  WideString Text = WideString(64, u'x');  // beyond the string's own buffer
};

static_assert(IsArenaPlain<PlainProbe>() && IsArenaPlain<TLz_List>());
static_assert(!IsArenaPlain<OwningProbe>(), "plainness is not inherited");

// Only objects that hold something outside the arena run a destructor, last
// made first, whether they held it from the start or were given it later;
// what the others keep in the arena (list items, keyword tokens) goes with
// the blocks. LeakSanitizer checks that nothing given is lost.
TEST_F(NodeTest, ArenaDestroysOnlyNodesThatHoldSomethingOfTheirOwn) {
  MiniScript s{u"select a from t"};
  struct Case {
    const char* name;
    bool owning;
    void (*give)(PlainProbe* node, TSourceToken* token);
    bool destroyed;
  };
  const Case kCases[] = {
      {"nothing", false, [](PlainProbe*, TSourceToken*) {}, false},
      {"keyword tokens in the arena", false,
       [](PlainProbe* n, TSourceToken* t) {
         for (int i = 0; i < 40; ++i) n->GetKeywordTokens()->Add(t);
       },
       false},
      {"a formatting part", false, [](PlainProbe* n, TSourceToken*) { n->SetLeftMargin(4); }, true},
      {"a replacement text", false,
       [](PlainProbe* n, TSourceToken*) { n->SetAsText(u"a text longer than a short string"); },
       true},
      {"a child in the owner tree", false,
       [](PlainProbe* n, TSourceToken*) { new TLzComponent(n); }, true},
      {"a name", false, [](PlainProbe* n, TSourceToken*) { n->SetName(u"named"); }, true},
      {"a class that is not plain", true, [](PlainProbe*, TSourceToken*) {}, true},
  };
  std::vector<int> destroyed;
  gDestroyed = &destroyed;
  for (bool late : {false, true}) {
    SCOPED_TRACE(late ? "given after later nodes were made" : "given at once");
    TLzNodeArena arena;
    std::vector<PlainProbe*> made;
    std::vector<int> expected;
    int id = 0;
    for (const Case& c : kCases) {
      PlainProbe* node = c.owning ? arena.Make<OwningProbe>() : arena.Make<PlainProbe>();
      node->Id = ++id;
      made.push_back(node);
      if (!late) c.give(node, s[0]);
    }
    if (late) {
      for (size_t i = 0; i < made.size(); ++i) kCases[i].give(made[i], s[0]);
    }
    for (size_t i = made.size(); i-- > 0;) {
      if (kCases[i].destroyed) expected.push_back(made[i]->Id);
    }
    EXPECT_EQ(made[1]->KeywordTokens()->Count(), 40);
    EXPECT_EQ(made[1]->KeywordTokens()->GetToken(39), s[0]);
    destroyed.clear();
    arena.Clear();
    EXPECT_EQ(destroyed, expected);
    EXPECT_EQ(arena.Count(), 0);
    EXPECT_EQ(arena.DestroyCount(), 0);
  }
  gDestroyed = nullptr;
}

// Nodes recorded late, in an order of their own, over many blocks (the
// arena's own, or a pool's while it is open, after a first block of either):
// still destroyed last made first, and each once.
TEST_F(NodeTest, ArenaDestroysNodesRecordedLateInTheOrderOfMaking) {
  std::vector<int> destroyed;
  gDestroyed = &destroyed;
  for (const bool pooled : {false, true}) {
    SCOPED_TRACE(pooled ? "blocks from a pool" : "blocks of the arena");
    TLzArenaBlockPool pool;
    TLzNodeArena arena;
    if (pooled) {
      arena.UseBlockPool(&pool);
      pool.SetOpen(true);
    }
    std::vector<PlainProbe*> made;
    for (int i = 0; i < 3000; ++i) {
      PlainProbe* node = i % 50 == 0 ? arena.Make<OwningProbe>() : arena.Make<PlainProbe>();
      node->Id = i;
      made.push_back(node);
    }
    ASSERT_GT(arena.Capacity(), size_t{64 * 1024});  // many blocks
    // Named from the last to the first, every seventh, and the first too.
    std::vector<int> expected;
    for (int i = 2999; i >= 0; --i) {
      if (i % 7 == 0) made[static_cast<size_t>(i)]->SetName(u"late");
      if (i % 7 == 0 || i % 50 == 0) expected.push_back(i);
    }
    destroyed.clear();
    arena.Clear();
    EXPECT_EQ(destroyed, expected);
    EXPECT_EQ(arena.DestroyCount(), 0);
    pool.SetOpen(false);
  }
  gDestroyed = nullptr;
}

// A plain class whose constructor already gives it storage of its own.
class NamedAtBirthProbe : public TLz_Node {
  LZ_CLASS(NamedAtBirthProbe)
  LZ_ARENA_PLAIN(NamedAtBirthProbe)
 public:
  explicit NamedAtBirthProbe(TLzComponent* owner = nullptr) : TLz_Node(owner) {
    SetName(u"named at birth");
  }
  ~NamedAtBirthProbe() override {
    if (gDestroyed != nullptr) gDestroyed->push_back(Id);
  }
  int Id = 0;
};

// A parse of plain nodes records no destructor at all; a plain node that
// holds something from its making, and a class that is not plain, are
// recorded among them and destroyed last made first.
TEST_F(NodeTest, ArenaRecordsOnlyWhatMustBeDestroyed) {
  std::vector<int> destroyed;
  gDestroyed = &destroyed;
  {
    TLzNodeArena arena;
    for (int i = 0; i < 50; ++i) arena.Make<PlainProbe>()->Id = 100 + i;
    EXPECT_EQ(arena.DestroyCount(), 0);
    NamedAtBirthProbe* named = arena.Make<NamedAtBirthProbe>();
    named->Id = 1;
    arena.Make<PlainProbe>()->Id = 200;
    arena.Make<OwningProbe>()->Id = 2;
    arena.Make<NamedAtBirthProbe>()->Id = 3;
    EXPECT_EQ(arena.DestroyCount(), 3);
    EXPECT_EQ(named->GetName(), u"named at birth");
    arena.Clear();
    EXPECT_EQ(destroyed, (std::vector<int>{3, 2, 1}));
    // The arena's own end frees what a later parse recorded.
    destroyed.clear();
    arena.Make<NamedAtBirthProbe>()->Id = 4;
  }
  EXPECT_EQ(destroyed, (std::vector<int>{4}));
  gDestroyed = nullptr;
}

// A caller's mark costs a node nothing until it is set: clearing the mark of
// an unmarked node makes no part, marking one records it for destruction
// (its part is freed with it), and the mark reads back until cleared.
TEST_F(NodeTest, TagMakesAPartOnlyWhenSet) {
  TLzNodeArena arena;
  PlainProbe* node = arena.Make<PlainProbe>();
  node->SetTag(0);
  EXPECT_EQ(node->Tag(), 0);
  EXPECT_EQ(arena.DestroyCount(), 0);
  node->SetTag(7);
  EXPECT_EQ(node->Tag(), 7);
  EXPECT_EQ(arena.DestroyCount(), 1);
  node->SetName(u"named after its mark");
  node->SetTag(0);
  EXPECT_EQ(node->Tag(), 0);
  EXPECT_EQ(node->GetName(), u"named after its mark");
}

// The first block stays for the next parse and the later ones go, whether
// the first was sized by default or by what the parse was expected to make.
TEST_F(NodeTest, ArenaKeepsItsFirstBlockOnly) {
  struct Case {
    const char* name;
    size_t expectBytes;  // 0: no expectation
  };
  const Case kCases[] = {{"default size", 0}, {"expected size", 3000}, {"expected nothing", 1}};
  MiniScript s{u"a"};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TLzNodeArena arena;
    if (c.expectBytes != 0) arena.Expect(c.expectBytes, 4);
    arena.Make<TLz_List>()->Add(s[0]);
    const size_t first = arena.Capacity();
    if (c.expectBytes > 256) {
      EXPECT_GE(first, c.expectBytes);
    }
    for (int round = 0; round < 3; ++round) {
      for (int i = 0; i < 200; ++i) arena.Make<TLz_List>()->Add(s[0]);
      EXPECT_GT(arena.Capacity(), first);
      EXPECT_GE(arena.Capacity(), arena.Used());
      arena.Clear();
      EXPECT_EQ(arena.Capacity(), first);
      EXPECT_EQ(arena.Used(), 0u);
    }
  }
}

// Arenas that take their first blocks from a pool: each first block is the
// pool's and the later ones the arena's; the arenas go in any order, and the
// pool reset after them hands the same chunks to the next round.
TEST_F(NodeTest, ArenasTakeTheirFirstBlocksFromAPool) {
  MiniScript s{u"a"};
  TLzArenaBlockPool pool;
  size_t chunks = 0;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::unique_ptr<TLzNodeArena>> arenas;
    // Default, small and large first blocks, and one larger than a chunk
    // (made for what is asked of it first).
    for (size_t expect : {size_t{0}, size_t{300}, size_t{40000}, size_t{1}}) {
      auto& arena = arenas.emplace_back(std::make_unique<TLzNodeArena>());
      arena->UseBlockPool(&pool);
      if (expect == 1) {
        std::memset(arena->AllocateBytes(300000, 8), 1, 300000);
      } else if (expect != 0) {
        arena->Expect(expect, 4);
      }
      // Objects that hold storage of their own, past the first block.
      for (int i = 0; i < 100; ++i) {
        arena->Make<TLz_List>()->Add(s[0]);
        arena->Make<TLzValue>()->SetValue(u"a value longer than a short string holds");
      }
    }
    TLzNodeArena* big = arenas[2].get();
    const std::vector<TLz_Node*> before = [&] {
      std::vector<TLz_Node*> v;
      big->ForEach([&](TLz_Node* n) { v.push_back(n); });
      return v;
    }();
    big->Clear();  // keeps its pooled first block for another parse
    big->Make<TLz_List>()->Add(s[0]);
    big->Make<TLzValue>()->SetValue(u"made again in the same first block");
    TLz_Node* again = nullptr;
    big->ForEach([&](TLz_Node* n) {
      if (again == nullptr) again = n;
    });
    EXPECT_EQ(again, before.front());
    arenas.erase(arenas.begin() + 1);
    arenas.clear();
    if (round == 0) chunks = pool.Capacity();
    EXPECT_EQ(pool.Capacity(), chunks);
    pool.Reset();
  }
  // Without a pool an arena's first block is its own.
  TLzNodeArena own;
  own.UseBlockPool(nullptr);
  own.Make<TLz_List>()->Add(s[0]);
  EXPECT_GT(own.Capacity(), 0u);
}

// While its pool is open (a run parses its statements) an arena takes its
// later blocks there too, and frees none of them itself; parsing again once
// the pool is closed, it takes them from the heap. The sanitizers check
// that each block is freed once, by its maker.
TEST_F(NodeTest, ArenasTakeTheirLaterBlocksFromAnOpenPool) {
  MiniScript s{u"a"};
  TLzArenaBlockPool pool;
  const auto fill = [&](TLzNodeArena& arena) {
    for (int i = 0; i < 1000; ++i) {
      arena.Make<TLz_List>()->Add(s[0]);
      arena.Make<TLzValue>()->SetValue(u"a value longer than a short string holds");
    }
  };
  size_t chunks = 0;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    {
      TLzNodeArena arena;
      arena.UseBlockPool(&pool);
      pool.SetOpen(true);
      fill(arena);
      pool.SetOpen(false);
      EXPECT_GT(arena.Capacity(), size_t{65536});
      EXPECT_GE(pool.Capacity(), arena.Capacity());
      if (round == 0) chunks = pool.Capacity();
      EXPECT_EQ(pool.Capacity(), chunks);
      arena.Clear();
      fill(arena);
      EXPECT_EQ(pool.Capacity(), chunks);
      EXPECT_EQ(arena.Count(), 2000);
    }
    pool.Reset();
  }
}

// A pool told how much more the run takes makes its next chunk about that
// large, not the doubled size; what it handed out is counted, given back
// bytes taken off, and a reset starts the count and the guess afresh.
TEST_F(NodeTest, APoolSizesItsNextChunkByWhatTheRunStillTakes) {
  TLzArenaBlockPool pool;
  pool.Take(60000);
  const size_t first = pool.Capacity();
  EXPECT_EQ(pool.Taken(), 60000u);
  // Past the first chunk with 5000 bytes more expected: one chunk that
  // holds the block, far under the first's size, not one twice the first.
  pool.ExpectMore(5000);
  std::byte* block = pool.Take(8000);
  EXPECT_GE(pool.Capacity(), first + 8000);
  EXPECT_LE(pool.Capacity(), first + 8192);
  EXPECT_EQ(pool.Taken(), 68000u);
  ASSERT_TRUE(pool.GiveBack(block + 8000, block + 1000));
  EXPECT_EQ(pool.Taken(), 61008u);
  // A block larger than the guess still gets a chunk that holds it.
  const size_t second = pool.Capacity();
  pool.ExpectMore(100);
  pool.Take(200000);
  EXPECT_GE(pool.Capacity(), second + 200000);
  pool.Reset();
  EXPECT_EQ(pool.Taken(), 0u);
}

// A chunk made on a guess of several huge pages counts only the pages the
// run's blocks reached: a guess far over what the run takes costs no memory
// in use. Blocks go on in the same chunk past each page, and a reset run
// takes the pages already in use before any more.
TEST_F(NodeTest, APoolPutsALargeGuessInUseAsBlocksReachIt) {
  const TNoSpareLargeBlocks fresh;
  const size_t before = LargeBlockBytesInUse();
  {
    TLzArenaBlockPool pool;
    pool.Take(60000);
    pool.ExpectMore(40 * kLargeBlockBytes);
    std::byte* first = pool.Take(10000);  // past the first chunk
    const size_t guessed = pool.Capacity();
    EXPECT_GE(guessed, 40 * kLargeBlockBytes);
    EXPECT_EQ(LargeBlockBytesInUse(), before + kLargeBlockBytes);
    // Three huge pages' worth of blocks: three pages in use, one chunk.
    std::byte* last = first;
    for (size_t taken = 10000; taken < 3 * kLargeBlockBytes - 4096; taken += 4096) {
      last = pool.Take(4096);
      std::memset(last, 1, 4096);
    }
    EXPECT_EQ(pool.Capacity(), guessed);
    EXPECT_EQ(LargeBlockBytesInUse(), before + 3 * kLargeBlockBytes);
    EXPECT_LT(last, first + 3 * kLargeBlockBytes);
    // The last stretch, guessed at under a huge page, takes a chunk of the
    // guess (rounded to a page) rather than a fourth huge page.
    pool.ExpectMore(100000);
    for (int i = 0; i < 8 && pool.Capacity() == guessed; ++i) pool.Take(4096);
    EXPECT_EQ(LargeBlockBytesInUse(), before + 3 * kLargeBlockBytes);
    EXPECT_GE(pool.Capacity(), guessed + 100000);
    EXPECT_LT(pool.Capacity(), guessed + 100000 + 4096);

    pool.Reset();
    for (int i = 0; i < 200; ++i) pool.Take(4096);
    EXPECT_EQ(LargeBlockBytesInUse(), before + 3 * kLargeBlockBytes);
  }
  EXPECT_EQ(LargeBlockBytesInUse(), before);
}

// A statement done with gives the unused end of its last block back to the
// run's pool, so the next arena's first block starts right after its nodes;
// an arena whose block is no longer the pool's last keeps it, and one that
// gave its end back still makes objects, in a new block.
TEST_F(NodeTest, ArenasGiveTheirUnusedEndBackToThePool) {
  MiniScript s{u"a"};
  for (const bool chained : {false, true}) {
    SCOPED_TRACE(chained ? "past the first block" : "in the first block");
    TLzArenaBlockPool pool;
    pool.SetOpen(true);
    TLzNodeArena first;
    first.UseBlockPool(&pool);
    first.Expect(8000, 16);
    const int made = chained ? 400 : 20;
    for (int i = 0; i < made; ++i) first.Make<TLz_List>()->Add(s[0]);
    const size_t held = first.Capacity();
    first.GiveBackUnused();
    EXPECT_LT(first.Capacity(), held);
    EXPECT_GE(first.Capacity(), first.Used());

    TLzNodeArena second;
    second.UseBlockPool(&pool);
    void* next = second.AllocateBytes(8, 8);
    // The given back bytes are the next block's: it starts where the last
    // object made ends, up to the alignment of a block.
    TLz_Node* last = nullptr;
    first.ForEach([&](TLz_Node* n) { last = n; });
    const auto gap = reinterpret_cast<uintptr_t>(next) - reinterpret_cast<uintptr_t>(last);
    EXPECT_LT(gap, sizeof(TLz_List) + alignof(std::max_align_t));

    // The second arena took a block after the first's: nothing to take back.
    const size_t firstHeld = first.Capacity();
    first.GiveBackUnused();
    EXPECT_EQ(first.Capacity(), firstHeld);
    // Still an arena: a node made now goes to a block of its own.
    first.Make<TLz_List>()->Add(s[0]);
    EXPECT_EQ(first.Count(), made + 1);
    EXPECT_GT(first.Capacity(), firstHeld);
    second.Clear();
    first.Clear();
    pool.SetOpen(false);
  }
}

// Keyword tokens keep the list behaviour their readers rely on, in an arena
// and on the heap.
TEST_F(NodeTest, KeywordTokensInAnArenaAndOnTheHeap) {
  MiniScript s{u"group by x"};
  TLzNodeArena arena;
  TLz_List own(nullptr);
  for (TLz_Node* node :
       {static_cast<TLz_Node*>(arena.Make<TLz_List>()), static_cast<TLz_Node*>(&own)}) {
    SCOPED_TRACE(node->InPool() ? "arena" : "heap");
    TLzKeywordTokensRef k = node->GetKeywordTokens();
    ASSERT_NE(node->KeywordTokens(), nullptr);
    EXPECT_EQ(node->KeywordTokens()->Count(), 0);
    EXPECT_EQ(k->GetToken(0), nullptr);  // nothing was ever added
    k->Add(s[2]);
    k->Insert(0, s[0]);
    k->Insert(2, s[4]);
    ASSERT_EQ(k->Count(), 3);
    EXPECT_EQ(k[0], s[0]);
    EXPECT_EQ(k[1], s[2]);
    EXPECT_EQ(k[2], s[4]);
    k->Delete(1);
    EXPECT_EQ(k[1], s[4]);
    EXPECT_THROW(k->GetToken(2), EListError);
    EXPECT_THROW(k->Insert(3, s[0]), EListError);
  }
}

// A plain class whose constructor gives it keywords, before the node knows
// the arena it is made in.
class WordedAtBirthProbe : public TLz_Node {
  LZ_CLASS(WordedAtBirthProbe)
  LZ_ARENA_PLAIN(WordedAtBirthProbe)
 public:
  WordedAtBirthProbe(TSourceToken* Word, TSourceToken* Second) : TLz_Node(nullptr) {
    AddKeywordToken(Word);
    if (Second != nullptr) AddKeywordToken(Second);
  }
};

// Keywords a node was given before it was in its arena: one is kept in the
// node and the node holds nothing outside the arena; two made their part on
// the heap, which they grow in, not the arena, and which goes with the node
// (LeakSanitizer checks). Either way they keep their order.
TEST_F(NodeTest, KeywordsGivenBeforeTheArena) {
  MiniScript s{u"group by x"};
  for (const bool two : {false, true}) {
    SCOPED_TRACE(two ? "two words" : "one word");
    TLzNodeArena arena;
    auto* node = arena.Make<WordedAtBirthProbe>(s[0], two ? s[0] : nullptr);
    EXPECT_EQ(arena.DestroyCount(), two ? 1 : 0);
    const size_t used = arena.Used();
    for (int i = 0; i < 20; ++i) node->GetKeywordTokens()->Add(s[2]);
    node->GetKeywordTokens()->Insert(1, s[4]);
    if (two) {
      EXPECT_EQ(arena.Used(), used);
    }
    const int32_t count = two ? 23 : 22;
    ASSERT_EQ(node->KeywordTokens()->Count(), count);
    EXPECT_EQ(node->KeywordTokens()->At(0), s[0]);
    EXPECT_EQ(node->KeywordTokens()->At(1), s[4]);
    EXPECT_EQ(node->KeywordTokens()->At(count - 1), s[2]);
  }
}

// The makers' path that calls nothing (TryMakeStamped) hands out nothing
// where the block or the object list's tail has no room, and the maker then
// takes the full path: mixed with the full path, with holders of sizes
// that are no whole words and with large arrays that start distant blocks,
// every node is listed once in the order made, aligned, counted in the bytes
// in use, and a plain node whose constructor made storage of its own has its
// destructor run (LeakSanitizer checks).
TEST_F(NodeTest, TriedMakerListsNodesInOrderBesideTheFullPath) {
  MiniScript s{u"group by x"};
  for (const bool pooled : {false, true}) {
    SCOPED_TRACE(pooled ? "pool" : "heap");
    TLzArenaBlockPool pool;
    pool.SetOpen(true);
    TLzNodeArena arena;
    if (pooled) arena.UseBlockPool(&pool);
    std::vector<TLz_Node*> made;
    int32_t tried = 0;
    int32_t owning = 0;
    size_t extra = 0;
    const auto stamp = [](TLz_Node* Node) { Node->SetDbVendor(DbVOracle); };
    for (int i = 0; i < 3000; ++i) {
      if (i % 700 == 5) {
        arena.AllocateBytes(size_t{600} * 1024, alignof(void*));
        extra += size_t{600} * 1024;
      }
      if (i % 3 == 0) {
        // Sizes of no whole word leave the next node on one all the same.
        const size_t odd = static_cast<size_t>(1 + i % 13);
        arena.AllocateBytes(odd, 1);
        extra += (odd + 7) / 8 * 8;
      }
      const bool owns = i % 101 == 0;
      TLz_Node* node = arena.TryMakeStamped<WordedAtBirthProbe>(0, stamp, s[0],
                                                                 owns ? s[2] : nullptr);
      if (node != nullptr) {
        ++tried;
        EXPECT_EQ(node->DbVendor, DbVOracle) << i;
      } else {
        node = arena.Make<WordedAtBirthProbe>(s[0], owns ? s[2] : nullptr);
      }
      if (owns) ++owning;
      ASSERT_EQ(reinterpret_cast<uintptr_t>(node) % alignof(WordedAtBirthProbe), 0u) << i;
      EXPECT_TRUE(node->InPool());
      EXPECT_EQ(node->Arena(), &arena);
      made.push_back(node);
    }
    EXPECT_GT(tried, 2000);
    EXPECT_LT(tried, 3000);  // the tail or the block was full now and then
    std::vector<TLz_Node*> listed;
    arena.ForEach([&](TLz_Node* Node) { listed.push_back(Node); });
    EXPECT_EQ(listed, made);
    EXPECT_EQ(arena.DestroyCount(), owning);
    EXPECT_EQ(arena.NodeBytes(), 3000 * sizeof(WordedAtBirthProbe));
    EXPECT_GE(arena.ObjectBytes(), 3000 * sizeof(WordedAtBirthProbe) + extra);
    EXPECT_GE(arena.Capacity(), arena.Used());
    const TLzKeywordView words = made[101]->KeywordTokens();
    ASSERT_EQ(words.Count(), 2);
    EXPECT_EQ(words.At(1), s[2]);
    arena.Clear();
    EXPECT_EQ(arena.Count(), 0);
    EXPECT_EQ(arena.Used(), 0u);
  }
}

// A grammar action adds a node's keywords one by one, whether the node has
// nothing yet, only its separator, or keywords already: the separator stays
// and the keywords keep their order, in an arena and on the heap.
TEST_F(NodeTest, AddedKeywordsKeepTheSeparatorAndTheirOrder) {
  MiniScript s{u"group by x , y"};
  TSourceToken* comma = s[s.Find(u",")];
  // The separator is given before the keywords, or after the first one
  // or two of them (a node keeps one keyword, or its separator alone, in
  // place of its keyword part).
  const struct {
    const char* start;
    bool separator;
    int32_t keywordsBefore;
    bool separatorAfter = false;
  } cases[] = {{"nothing", false, 0},      {"separator", true, 0},
               {"keywords", false, 1},     {"both", true, 2},
               {"one keyword", false, 0, true}, {"two keywords", false, 1, true}};
  for (const auto& c : cases) {
    TLzNodeArena arena;
    TLz_List own(nullptr);
    for (TLz_Node* node :
         {static_cast<TLz_Node*>(arena.Make<TLz_List>()), static_cast<TLz_Node*>(&own)}) {
      SCOPED_TRACE(std::string(c.start) + (node->InPool() ? " arena" : " heap"));
      if (c.separator) node->SetSeparatorToken(comma);
      std::vector<TSourceToken*> expected;
      for (int32_t i = 0; i < c.keywordsBefore; ++i) {
        node->GetKeywordTokens()->Add(s[0]);
        expected.push_back(s[0]);
      }
      for (TSourceToken* t : {s[2], s[4]}) {
        node->AddKeywordToken(t);
        expected.push_back(t);
        if (c.separatorAfter && node->SeparatorToken() == nullptr) {
          node->SetSeparatorToken(comma);
          EXPECT_EQ(node->KeywordTokens()->Count(), static_cast<int32_t>(expected.size()));
        }
      }
      EXPECT_EQ(node->SeparatorToken(), c.separator || c.separatorAfter ? comma : nullptr);
      ASSERT_NE(node->KeywordTokens(), nullptr);
      ASSERT_EQ(node->KeywordTokens()->Count(), static_cast<int32_t>(expected.size()));
      for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(node->KeywordTokens()->GetToken(static_cast<int32_t>(i)), expected[i]);
      }
      // A nil separator clears it and leaves the keywords.
      node->SetSeparatorToken(nullptr);
      EXPECT_EQ(node->SeparatorToken(), nullptr);
      EXPECT_EQ(node->KeywordTokens()->Count(), static_cast<int32_t>(expected.size()));
    }
  }
}

// A list's items live in its arena; a list of its own frees them itself.
// Lists built item by item and merged, as grammar actions build them.
TEST_F(NodeTest, ListItemsGrowInTheArenaAndOnTheHeap) {
  MiniScript s{u"a , b"};
  TLzNodeArena arena;
  TLz_List own(nullptr);
  for (TLz_List* list : {arena.Make<TLz_List>(), &own}) {
    SCOPED_TRACE(list->InPool() ? "arena" : "heap");
    // Another object made between the additions, so that growing cannot
    // always happen in place.
    for (int i = 0; i < 100; ++i) {
      list->Add(s[i % 3]);
      if (i % 7 == 0) arena.Make<TLz_List>()->Add(s[0]);
    }
    ASSERT_EQ(list->Count(), 100);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(list->GetItem(i), s[i % 3]) << i;
    list->Delete(0);
    EXPECT_EQ(list->GetItem(0), s[1]);
    EXPECT_EQ(list->Count(), 99);
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    list->Add(s[2]);
    EXPECT_EQ(list->GetItem(0), s[2]);
  }
}

// The table emptied by generation: after emptying, no key of before is
// found, though its slot still holds it, and a key made again starts from
// an empty value; growth carries only the entries in use.
TEST(GenerationTableTest, GenerationTableForgetsWhatWasEmptied) {
  std::vector<int32_t> keys(1000);
  using TTable = TLzGenerationTable<int32_t, int32_t, 2>;
  TTable table;
  const auto fill = [&](size_t from, size_t to, int32_t base) {
    for (size_t k = from; k < to; ++k) {
      int32_t& value = table.Make(&keys[k]);
      EXPECT_EQ(value, 0) << k;
      value = base + static_cast<int32_t>(k);
    }
  };
  const auto holds = [&](size_t from, size_t to, int32_t base) {
    for (size_t k = 0; k < keys.size(); ++k) {
      const int32_t* value = table.Find(&keys[k]);
      const bool in = k >= from && k < to;
      if (in ? value == nullptr || *value != base + static_cast<int32_t>(k) : value != nullptr) {
        return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(holds(0, 0, 0));
  fill(0, 40, 1);
  table.Reset();
  EXPECT_TRUE(holds(0, 0, 0));
  // Some keys of before again, among new ones, past growth.
  fill(20, 600, 2000);
  EXPECT_TRUE(holds(20, 600, 2000));
  EXPECT_EQ(table.Make(&keys[30]), 2030);  // made again: the entry it has
  const size_t room = table.Capacity();
  table.Reset();
  EXPECT_EQ(table.Capacity(), room);
  fill(500, 1000, 7000);
  EXPECT_TRUE(holds(500, 1000, 7000));
  // Swapped with a table of other keys, each holds what the other held.
  TTable other;
  for (size_t k = 0; k < 40; ++k) other.Make(&keys[k]) = 9000 + static_cast<int32_t>(k);
  table.Swap(other);
  EXPECT_TRUE(holds(0, 40, 9000));
  table.Swap(other);
  EXPECT_TRUE(holds(500, 1000, 7000));
  // Grown past what is kept, it lets go of its storage for a fresh one.
  table.Reset(64);
  EXPECT_LT(table.Capacity(), room);
  EXPECT_TRUE(holds(0, 0, 0));
  fill(0, 10, 3);
  EXPECT_TRUE(holds(0, 10, 3));
}

// The layout contexts keep the entry found or made last: growing the table
// moves every entry, the kept one too, and emptying it drops them all.
TEST(GenerationTableTest, LayoutContextsKeepTheirLastEntryThroughGrowth) {
  std::vector<std::unique_ptr<TLz_Node>> nodes;
  for (int32_t i = 0; i < 300; ++i) nodes.push_back(std::make_unique<TLz_Node>());
  TLzLayoutContexts contexts;
  for (size_t i = 0; i < nodes.size(); ++i) {
    // The one before is kept; making this one may grow the table.
    if (i > 0) {
      ASSERT_NE(contexts.Find(nodes[i - 1].get()), nullptr);
    }
    TLzLayoutContext& made = contexts.Make(nodes[i].get());
    made.Depth = static_cast<int32_t>(i);
    if (i > 1) {
      // The one found before the table grew, asked for first, then again
      // through the table once another entry is kept: an entry kept where
      // the table stood before it grew is another address.
      TLzLayoutContext* first = contexts.Find(nodes[i - 1].get());
      contexts.Find(nodes[0].get());
      ASSERT_EQ(contexts.Find(nodes[i - 1].get()), first);
      ASSERT_EQ(first->Depth, static_cast<int32_t>(i - 1));
    }
    ASSERT_EQ(contexts.Find(nodes[i].get()), &made);
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(contexts.Find(nodes[i].get())->Depth, static_cast<int32_t>(i));
  }
  ASSERT_NE(contexts.Find(nodes[0].get()), nullptr);
  contexts.Reset();
  EXPECT_EQ(contexts.Find(nodes[0].get()), nullptr);
}

// Bounds kept a few nodes at once, as the bounds walk keeps a wrapper with
// its leaf, make each entry as Make would, across the table's growth: a
// node made before keeps what else its entry holds, a node named twice in
// one batch has one entry, and the entry kept last is the last node's.
TEST(GenerationTableTest, LayoutContextsKeepBoundsInBatchesThroughGrowth) {
  std::vector<std::unique_ptr<TLz_Node>> nodes;
  std::vector<std::unique_ptr<TSourceToken>> tokens;
  for (int32_t i = 0; i < 300; ++i) {
    nodes.push_back(std::make_unique<TLz_Node>());
    tokens.push_back(std::make_unique<TSourceToken>());
  }
  TLzLayoutContexts contexts;
  contexts.Make(nodes[1].get()).Depth = 7;
  const auto node = [&](size_t i) { return nodes[i].get(); };
  const auto token = [&](size_t i) { return tokens[i].get(); };
  for (size_t i = 0; i + 3 <= nodes.size(); i += 3) {
    contexts.KeepBounds({node(i), node(i + 1), node(i + 2)}, {token(i), token(i + 1), token(i + 2)},
                        {token(i + 2), token(i + 1), token(i)});
    ASSERT_EQ(contexts.Find(node(i + 2))->StartToken, token(i + 2));
  }
  contexts.KeepBounds({node(0), node(0)}, {token(5), token(6)}, {token(7), token(8)});
  for (size_t i = 0; i < nodes.size(); ++i) {
    const TLzLayoutContext* c = contexts.Find(node(i));
    ASSERT_NE(c, nullptr);
    const size_t first = i / 3 * 3;
    if (i == 0) {
      EXPECT_EQ(c->StartToken, token(6));
      EXPECT_EQ(c->EndToken, token(8));
    } else {
      EXPECT_EQ(c->StartToken, token(i));
      EXPECT_EQ(c->EndToken, token(2 * first + 2 - i));
    }
    EXPECT_EQ(c->Depth, i == 1 ? 7 : 0);
  }
}

// A statement's contexts kept by address over its arena: every node of the
// arena's blocks has an entry of its own, the statement's node and a node
// made elsewhere are kept as well, emptying drops them all, and a table
// covered again holds nothing of the statement before.
TEST(GenerationTableTest, LayoutContextsCoverAnArenasNodes) {
  TLzNodeArena arena;
  std::vector<TLz_Node*> inArena;
  // Enough for several blocks.
  for (int32_t i = 0; i < 400; ++i) inArena.push_back(arena.Make<TLz_Node>(nullptr));
  const auto root = std::make_unique<TLz_Node>();
  const auto elsewhere = std::make_unique<TLz_Node>();
  std::vector<std::unique_ptr<TSourceToken>> tokens;
  for (int32_t i = 0; i < 3; ++i) tokens.push_back(std::make_unique<TSourceToken>());
  TSourceToken* const a = tokens[0].get();
  TSourceToken* const b = tokens[1].get();
  TSourceToken* const c = tokens[2].get();
  TLzLayoutContexts contexts;
  for (int32_t round = 0; round < 2; ++round) {
    contexts.Reset();
    contexts.Cover(arena, root.get());
    for (TLz_Node* node : inArena) ASSERT_EQ(contexts.Find(node), nullptr);
    EXPECT_EQ(contexts.Find(root.get()), nullptr);
    EXPECT_EQ(contexts.Find(elsewhere.get()), nullptr);
    for (size_t i = 0; i < inArena.size(); ++i) {
      contexts.Make(inArena[i]).Depth = static_cast<int32_t>(i) + round;
    }
    // A batch in the table alone, one with a node outside it, and an
    // entry made before its bounds keeps its depth.
    contexts.KeepBounds({inArena[0], inArena[1]}, {a, b}, {b, c});
    contexts.KeepBounds({inArena[2], elsewhere.get(), root.get()}, {c, a, b}, {a, b, c});
    contexts.Make(root.get()).Depth = 1000;
    for (size_t i = 0; i < inArena.size(); ++i) {
      const TLzLayoutContext* found = contexts.Find(inArena[i]);
      ASSERT_NE(found, nullptr);
      ASSERT_EQ(found->Depth, static_cast<int32_t>(i) + round);
    }
    EXPECT_EQ(contexts.Find(inArena[1])->StartToken, b);
    EXPECT_EQ(contexts.Find(inArena[1])->EndToken, c);
    EXPECT_EQ(contexts.Find(inArena[2])->StartToken, c);
    EXPECT_EQ(contexts.Find(inArena[3])->StartToken, nullptr);
    EXPECT_EQ(contexts.Find(elsewhere.get())->EndToken, b);
    EXPECT_EQ(contexts.Find(root.get())->StartToken, b);
    EXPECT_EQ(contexts.Find(root.get())->Depth, 1000);
  }
  contexts.Reset();
  for (TLz_Node* node : inArena) ASSERT_EQ(contexts.Find(node), nullptr);
  EXPECT_EQ(contexts.Find(root.get()), nullptr);
  EXPECT_EQ(contexts.Find(elsewhere.get()), nullptr);
  // Covering after an entry was made by hash would hide it: it is not done.
  contexts.Make(inArena[5]).Depth = 5;
  contexts.Cover(arena, root.get());
  ASSERT_NE(contexts.Find(inArena[5]), nullptr);
  EXPECT_EQ(contexts.Find(inArena[5])->Depth, 5);
  contexts.Reset();
}

// ---- lists ---------------------------------------------------------------------------

class ListTest : public NodeTest {
 protected:
  // One node per name of the script "a , b ; c", with the separators set as
  // a grammar sets them: on the item that follows.
  void SetUp() override {
    NodeTest::SetUp();
    for (const char16_t* name : {u"a", u"b", u"c"}) {
      items.push_back(Over(script, script.Find(name), script.Find(name)));
      list.Add(items.back());
    }
    items[1]->SetSeparatorToken(script[script.Find(u",")]);
    items[2]->SetSeparatorToken(script[script.Find(u";")]);
  }
  MiniScript script{u"a , b ; c"};
  TLz_List list{nullptr};
  std::vector<PartsNode*> items;
};

TEST_F(ListTest, TextsWithSeparators) {
  EXPECT_EQ(GetListText(&list), u"a ,b ;c");
  items[1]->SetSeparatorToken(nullptr);
  EXPECT_EQ(GetListText(&list), u"a ,b ;c");  // the node texts carry the spacing
  EXPECT_EQ(GetListCommaText(&list), u"a ,b ,c");
  EXPECT_EQ(GetListText(nullptr), u"");
}

TEST_F(ListTest, TakingTheTextDropsEmptiedItems) {
  items[1]->SetAsText(u" ");
  EXPECT_EQ(list.GetAsText(), u" a ; c");
  EXPECT_EQ(list.Count(), 2);
  list.SetAsText(u"replaced");
  EXPECT_EQ(list.GetAsText(), u"replaced");
}

TEST_F(ListTest, FirstAndLastTokens) {
  EXPECT_EQ(list.StartToken(), script[0]);
  EXPECT_EQ(list.EndToken(), script[script.Find(u"c")]);
  PartsNode* sum = Over(script, script.Find(u"b"), script.Count() - 1);  // "b ; c"
  list.Add(sum);
  EXPECT_EQ(list.EndToken(), script[script.Find(u"b")]);  // its first token, not its last
  TLz_List empty(nullptr);
  EXPECT_EQ(empty.StartToken(), nullptr);
  EXPECT_EQ(empty.EndToken(), nullptr);
}

struct TextRecorder : TLzVisitorAbs {
  WideString seen;
  void Visit(TLzVisitedAbs* o) override {
    if (auto* t = dynamic_cast<TSourceToken*>(o)) seen += t->TokenText + u"|";
  }
};

TEST_F(ListTest, WalksVisitSeparatorsBeforeLaterItems) {
  TextRecorder r;
  iterateexprlist(&list, &r);
  EXPECT_EQ(r.seen, u"a|,|b|;|c|");

  TextRecorder plain;
  IterateNodeList(&list, &plain, false);
  EXPECT_EQ(plain.seen, u"a|b|c|");

  items[1]->SetSeparatorToken(nullptr);
  list.SetAltSeparatorToken(script[script.Find(u";")]);
  TextRecorder alt;
  IterateNodeList(&list, &alt, true);
  EXPECT_EQ(alt.seen, u"a|;|b|;|c|");

  // A list is never walked directly: the walk of its parent stops there.
  PartsNode parent(nullptr);
  parent.Parts = {script[0], &list, script[script.Count() - 1]};
  TextRecorder r2;
  parent.Iterate(&r2);
  EXPECT_EQ(r2.seen, u"a|");
}

TEST_F(ListTest, NameListsOfTokens) {
  MiniScript s(u"x , y z");
  TLz_List names(nullptr);
  names.Add(s[0]);
  names.Add(s[s.Find(u"y")]);
  names.Add(s[s.Find(u"z")]);
  s[s.Find(u"y")]->MutableExtra().SeparatorToken = s[s.Find(u",")];
  EXPECT_EQ(GetNameListText(&names), u"x,y,z");
  EXPECT_EQ(GetTokenOrNodeListText(&names, false), u"x,y,z");
  EXPECT_EQ(GetTokenOrNodeListText(&names, true), u"x,\r\ny,\r\nz");

  TextRecorder r;
  iteratenamelist(&names, &r, true);
  EXPECT_EQ(r.seen, u"x|,|y|z|");
  names.SetAltSeparatorToken(s[s.Find(u",")]);
  TextRecorder r2;
  IterateTokenOrNodeList(&names, &r2);
  EXPECT_EQ(r2.seen, u"x|,|y|,|z|");

  TLzNameList view(&names);
  TextRecorder r3;
  view.Iterate(&r3);
  EXPECT_EQ(r3.seen, u"x|,|y|z|");

  TLz_List empty(nullptr);
  EXPECT_EQ(GetTokenOrNodeListText(&empty, true), u"");
  EXPECT_EQ(GetTokenOrNodeListXml(&empty), u"");
}

TEST_F(ListTest, StackedAndWrappedItemJoins) {
  const struct {
    uint8_t listOption, lfComma;
    const char16_t* item;
    const char16_t* expected;
  } cases[] = {
      {1, 0, u"a", u"a,"},         {0, 0, u"a", u"a,\r\n"},  {0, 1, u"a", u"a\r\n,"},
      {0, 1, u"a\r\n", u"a\r\n,"}, {0, 2, u"a", u"a\r\n, "}, {0, 3, u"a", u"a,"},
  };
  for (const auto& c : cases) {
    FmtOpt()->SetSelectColumnListOption(c.listOption);
    FmtOpt()->LfComma = c.lfComma;
    WideString result = u"untouched";
    JoinItemAndComma(c.item, u",", result);
    EXPECT_EQ(result, c.expected) << int(c.listOption) << "/" << int(c.lfComma);
  }
  FmtOpt()->SetSelectColumnListOption(5);
  WideString result = u"untouched";
  JoinItemAndComma(u"a", u",", result);
  EXPECT_EQ(result, u"untouched");
}

TEST_F(ListTest, AlignedPrettyText) {
  MiniScript s(u"f(x,\r\ny) , g");
  TLz_List two(nullptr);
  PartsNode* first = Over(s, 0, s.Find(u")"));
  first->SetAsText(u"f(x,\r\ny)");
  PartsNode* second = Over(s, s.Find(u"g"), s.Find(u"g"));
  second->SetSeparatorToken(s[s.Find(u",", 1)]);
  two.Add(first);
  two.Add(second);
  EXPECT_EQ(GetListPrettyTextAligned(&two, 0), u"f(x,\r\ny),g");
  FmtOpt()->SetGroupByListOption(0);
  FmtOpt()->LfComma = 1;
  EXPECT_EQ(GetListPrettyTextAligned(&two, 7), u"f(x,\r\ny)\r\n,g");
}

}  // namespace nodes_test
}  // namespace lz
