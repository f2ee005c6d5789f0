/*
 * Tests two contracts of the component base: who frees an object and in what order, and how a
 * visitor walk nests its calls. The ownership tests build trees whose nodes write to a shared log
 * on destruction, then compare the whole log. The walk tests send a recording visitor through a
 * small fixed tree and compare the callbacks, including early stops and exceptions. Nodes are
 * created with new and belong to their owner, so a test deletes a child by hand only to observe
 * that case.
 */
#include "base/lzcomponent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/lzbasevisitor.h"
#include "platform/lzerrors.h"

namespace lz {
namespace lzcomponent_test {

// A component that writes its name into a shared log when it is destroyed,
// together with what it sees of the tree at that moment.
struct Logged : TLzComponent {
  LZ_CLASS(Logged)
 public:
  Logged(TLzComponent* owner, std::string tag, std::vector<std::string>* log)
      : TLzComponent(owner), Tag(std::move(tag)), Log(log) {}
  ~Logged() override {
    // This body runs before the base destructor, so the flag is already set only when an owner is
    // freeing the object; a direct delete logs "(not flagged)". The log must outlive the tree.
    if (Log) Log->push_back(Tag + (Destroying() ? "" : "(not flagged)"));
  }
  std::string Tag;
  std::vector<std::string>* Log;
};

TEST(OwnerTree, OwnerFreesChildrenLastAddedFirstDepthFirst) {
  std::vector<std::string> log;
  auto* root = new Logged(nullptr, "root", &log);
  new Logged(root, "a", &log);
  auto* b = new Logged(root, "b", &log);
  new Logged(b, "b1", &log);
  new Logged(b, "b2", &log);
  new Logged(root, "c", &log);
  ASSERT_EQ(root->ChildCount(), 3);
  EXPECT_EQ(b->Owner(), root);
  // c goes first as the child added last. b is logged before b2 and b1 because its own destructor
  // body runs before its base destructor frees its children.
  delete root;
  // The flag is set by the base destructor, after the root's own body ran,
  // and before any child is destroyed.
  EXPECT_EQ(log, (std::vector<std::string>{"root(not flagged)", "c", "b", "b2", "b1", "a"}));
}

TEST(OwnerTree, ChildFreedOnItsOwnLeavesItsOwner) {
  std::vector<std::string> log;
  auto* root = new Logged(nullptr, "root", &log);
  auto* a = new Logged(root, "a", &log);
  auto* b = new Logged(root, "b", &log);
  new Logged(root, "c", &log);
  // Deleting b has to take it out of the root's list; otherwise deleting the root would free it a
  // second time.
  delete b;
  ASSERT_EQ(root->ChildCount(), 2);
  EXPECT_EQ(root->Child(0), a);
  EXPECT_EQ(log, (std::vector<std::string>{"b(not flagged)"}));
  delete a;
  delete root;  // must not touch a or b again
  EXPECT_EQ(log, (std::vector<std::string>{"b(not flagged)", "a(not flagged)", "root(not flagged)",
                                           "c"}));
}

TEST(OwnerTree, ChildListIsDroppedWithTheLastChild) {
  TLzComponent root;
  auto* a = new TLzComponent(&root);
  EXPECT_EQ(root.ChildCount(), 1);
  delete a;
  EXPECT_EQ(root.ChildCount(), 0);
  // An index into an empty list must raise EListError even though there is no list left to look
  // in.
  EXPECT_THROW(root.Child(0), EListError);
}

TEST(OwnerTree, ADeepChainIsFreedInOrderWithoutExhaustingTheStack) {
  // Freeing with one nested call per level would need 200000 stack frames, so this depth fails
  // unless deeper levels are freed iteratively.
  constexpr int kDepth = 200000;
  std::vector<std::string> log;
  log.reserve(kDepth);
  auto* root = new Logged(nullptr, "0", &log);
  TLzComponent* last = root;
  // Each new object becomes the owner of the next, giving a single chain in which the tag equals
  // the depth.
  for (int i = 1; i < kDepth; ++i) last = new Logged(last, std::to_string(i), &log);
  // A wide level at the bottom, below the nesting where freeing is deferred.
  for (int i = 0; i < 3; ++i) new Logged(last, "leaf" + std::to_string(i), &log);
  delete root;
  ASSERT_EQ(log.size(), static_cast<size_t>(kDepth + 3));
  EXPECT_EQ(log[0], "0(not flagged)");
  // ASSERT stops at the first wrong entry instead of reporting up to 199999 of them. The chain
  // fills entries 0 to 199999, so the leaves start at kDepth, last added first.
  for (int i = 1; i < kDepth; ++i) ASSERT_EQ(log[static_cast<size_t>(i)], std::to_string(i));
  EXPECT_EQ(log[kDepth], "leaf2");
  EXPECT_EQ(log[kDepth + 2], "leaf0");
}

TEST(OwnerTree, ClassReferenceCreatesAnObjectOfThatClass) {
  TLzComponent owner;
  const TLzComponentClass& ref = ClassRef<TLzVisitedAbs>();
  EXPECT_EQ(ref.Name, "TLzVisitedAbs");
  ASSERT_NE(ref.Create, nullptr);
  // The created object belongs to owner, which frees it at the end of the scope, so there is no
  // delete here.
  TLzComponent* made = ref.Create(&owner);
  EXPECT_EQ(made->ClassName(), "TLzVisitedAbs");
  EXPECT_EQ(&made->ClassType(), &ref);
  EXPECT_EQ(made->Owner(), &owner);
  EXPECT_NE(dynamic_cast<TLzVisitedAbs*>(made), nullptr);
  // Logged has no (owner) constructor: no virtual constructor for it.
  EXPECT_EQ(ClassRef<Logged>().Create, nullptr);
}

TEST(CheckedCast, PassesNullAndRefusesAnotherClassByName) {
  TLzComponent plain;
  TLzVisitedAbs visited;
  TLzComponent* asBase = &visited;
  EXPECT_EQ(lz_cast<TLzVisitedAbs>(static_cast<TLzComponent*>(nullptr)), nullptr);
  EXPECT_EQ(lz_cast<TLzVisitedAbs>(asBase), &visited);
  // The exception is caught by hand because its text is checked as well: the actual class comes
  // first, then the requested one.
  try {
    lz_cast<TLzVisitedAbs>(&plain);
    FAIL() << "expected EInvalidCast";
  } catch (const EInvalidCast& e) {
    EXPECT_STREQ(e.what(), "Invalid class typecast: TLzComponent is not TLzVisitedAbs");
  }
}

// ---- the walk protocol ---------------------------------------------------

// A node with children, walked in order between its PreVisit and PostVisit.
struct Node : TLzVisitedAbs {
  LZ_CLASS(Node)
 public:
  explicit Node(TLzComponent* owner) : TLzVisitedAbs(owner) {}
  void Iterate(TLzVisitorAbs* v) override {
    // WalkFrame supplies what surrounds the callbacks: it restores Depth, skips the body when
    // Continue is off, and keeps an exception from reaching the parent's loop.
    WalkFrame(v, [&] {
      v->PreVisit(this);
      // The loop does not test Continue itself. After a stop the remaining children are still
      // called but return without a callback, and PostVisit then closes this node. The cast is
      // unchecked, so every child must be a TLzVisitedAbs.
      for (int i = 0; i < ChildCount(); ++i) static_cast<TLzVisitedAbs*>(Child(i))->Iterate(v);
      v->PostVisit(this);
    });
  }
};

TLzVisitedAbs* Leaf(TLzComponent* owner, const char* name) {
  auto* leaf = new TLzVisitedAbs(owner);
  leaf->SetName(Utf8ToWide(name));
  return leaf;
}
Node* Inner(TLzComponent* owner, const char* name) {
  auto* node = new Node(owner);
  node->SetName(Utf8ToWide(name));
  return node;
}

struct Recorder : TLzVisitorAbs {
  std::vector<std::string> log;
  std::string stopAt, throwAtPre, throwAtVisit;
  int maxDepth = 0;
  std::string N(TLzVisitedAbs* o) { return WideToUtf8(o->GetName()); }
  void PreVisit(TLzVisitedAbs* o) override {
    // Throwing before the push means that a node failing here leaves no entry in the log at all.
    if (N(o) == throwAtPre) throw std::runtime_error("pre");
    log.push_back("pre " + N(o));
    maxDepth = std::max(maxDepth, Depth);
  }
  void Visit(TLzVisitedAbs* o) override {
    TLzVisitorAbs::Visit(o);
    if (N(o) == throwAtVisit) throw Exception("visit");
    log.push_back("visit " + N(o));
    // The stop is set after logging, so the object that causes it still appears as visited.
    if (N(o) == stopAt) Continue = false;
  }
  void PostVisit(TLzVisitedAbs* o) override { log.push_back("post " + N(o)); }
};

// root( a, mid( m1, m2 ), z )
class Walk : public ::testing::Test {
 protected:
  // z comes after mid on purpose: its presence in the log shows whether the walk went on once
  // something happened inside mid.
  void SetUp() override {
    root = Inner(nullptr, "root");
    Leaf(root, "a");
    auto* mid = Inner(root, "mid");
    Leaf(mid, "m1");
    Leaf(mid, "m2");
    Leaf(root, "z");
  }
  void TearDown() override { delete root; }
  Node* root = nullptr;
  Recorder v;
};

TEST_F(Walk, VisitsInSourceOrderAndRestoresDepth) {
  root->Iterate(&v);
  EXPECT_EQ(v.log,
            (std::vector<std::string>{"pre root", "pre a", "visit a", "post a", "pre mid", "pre m1",
                                      "visit m1", "post m1", "pre m2", "visit m2", "post m2",
                                      "post mid", "pre z", "visit z", "post z", "post root"}));
  EXPECT_EQ(v.Depth, 0);
  // Depth counts the current object too: root is 1, mid is 2, and m1 and m2 are 3.
  EXPECT_EQ(v.maxDepth, 3);
  // Current is not reset when the walk returns to the root, so it still points at the last leaf.
  EXPECT_EQ(WideToUtf8(v.Current->GetName()), "z");
}

TEST_F(Walk, NothingHappensWhenContinueIsOffBeforehand) {
  v.Continue = false;
  root->Iterate(&v);
  EXPECT_TRUE(v.log.empty());
  EXPECT_EQ(v.Depth, 0);
}

TEST_F(Walk, StoppingEarlyStillClosesTheObjectsAlreadyEntered) {
  // m1 gets its own PostVisit, and so do mid and root, which were already open. m2 and z never
  // appear.
  v.stopAt = "m1";
  root->Iterate(&v);
  EXPECT_EQ(v.log,
            (std::vector<std::string>{"pre root", "pre a", "visit a", "post a", "pre mid", "pre m1",
                                      "visit m1", "post m1", "post mid", "post root"}));
  EXPECT_EQ(v.Depth, 0);
}

TEST_F(Walk, AFailingChildIsAbandonedAndItsSiblingsStillVisited) {
  // The exception ends in mid's own frame: m1 and m2 are skipped and mid gets no PostVisit, but
  // the root's loop carries on with z.
  v.throwAtPre = "mid";
  EXPECT_NO_THROW(root->Iterate(&v));
  EXPECT_EQ(v.log, (std::vector<std::string>{"pre root", "pre a", "visit a", "post a", "pre z",
                                             "visit z", "post z", "post root"}));
  EXPECT_EQ(v.Depth, 0);
}

TEST_F(Walk, AFailureInsideALeafEndsOnlyThatLeaf) {
  // m1 has a "pre" entry without a "post", while its parent mid continues with m2 and is closed
  // normally.
  v.throwAtVisit = "m1";
  EXPECT_NO_THROW(root->Iterate(&v));
  EXPECT_EQ(v.log, (std::vector<std::string>{"pre root", "pre a", "visit a", "post a", "pre mid",
                                             "pre m1", "pre m2", "visit m2", "post m2", "post mid",
                                             "pre z", "visit z", "post z", "post root"}));
  EXPECT_EQ(v.Depth, 0);
}

TEST(WalkWithoutVisitor, FailsTheAssertionWithUnitAndLine) {
  TLzVisitedAbs leaf;
  try {
    leaf.Iterate(nullptr);
    FAIL() << "expected EAssertionFailed";
  } catch (const EAssertionFailed& e) {
    const std::string msg = e.what();
    // Searching with rfind from position 0 can match only at the start, so this is a prefix test.
    // It leaves the line number open, but the path is fixed.
    EXPECT_EQ(msg.rfind("Visitor unassigned (src/base/lzcomponent.cpp, line ", 0), 0u) << msg;
  }
}

}  // namespace lzcomponent_test
}  // namespace lz
