// How a script's tokens are stored: texts that are views of the script until
// changed, tokens made in bulk by the owning list, and lists that refer to a
// run of the script's tokens without an index of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "nodes/u_nodes.h"
#include "platform/lzerrors.h"
#include "support/nosparelargeblocks.h"

namespace lz {
namespace tokenstorage_test {

// ---- token texts ---------------------------------------------------------------------

TEST(TokenText, BorrowedUntilChanged) {
  const WideString script = u"select a,b from t";
  TTokenText t;
  t.Borrow(WideStringView(script).substr(7, 1));
  EXPECT_TRUE(t.IsBorrowed());
  EXPECT_EQ(t.data(), script.data() + 7);
  // The next characters of the same text join the view; others do not.
  EXPECT_TRUE(t.ExtendBorrowed(WideStringView(script).substr(8, 2)));
  EXPECT_EQ(t, u"a,b");
  EXPECT_FALSE(t.ExtendBorrowed(WideStringView(script).substr(11, 4)));
  const WideString other = u"xy";
  EXPECT_FALSE(t.ExtendBorrowed(other));

  t += u" x";
  EXPECT_FALSE(t.IsBorrowed());
  EXPECT_EQ(t, u"a,b x");
  EXPECT_EQ(script, u"select a,b from t");  // the script is never written
  EXPECT_FALSE(t.ExtendBorrowed(WideStringView(script).substr(10, 1)));
}

TEST(TokenText, AssignmentsAndTheirOwnParts) {
  TTokenText t;
  t = u"abcdef";
  t = t.View().substr(2);  // a part of itself, in place
  EXPECT_EQ(t, u"cdef");
  t += t.View();  // doubled from itself, growing the buffer
  EXPECT_EQ(t, u"cdefcdef");
  t += u'!';
  EXPECT_EQ(t, u"cdefcdef!");

  // An empty text keeps the buffer for the next one; clear lets it go.
  const char16_t* buffer = t.data();
  t = u"";
  EXPECT_TRUE(t.empty());
  t = u"xyz";
  EXPECT_EQ(t.data(), buffer);
  t.clear();
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.data(), nullptr);

  // Copies own their text, whatever the source held.
  const WideString script = u"abc";
  TTokenText view;
  view.Borrow(script);
  TTokenText copy(view);
  EXPECT_FALSE(copy.IsBorrowed());
  EXPECT_NE(copy.data(), script.data());
  EXPECT_EQ(copy, view);
}

TEST(TokenText, ReadsLikeAString) {
  TTokenText t;
  t = u"'It''s'";
  EXPECT_EQ(t.size(), 7u);
  EXPECT_EQ(t.front(), u'\'');
  EXPECT_EQ(t.back(), u'\'');
  EXPECT_EQ(t.find(u"''"), 3u);
  EXPECT_EQ(t.substr(1, 2), u"It");
  EXPECT_TRUE(t.starts_with(u"'I"));
  EXPECT_EQ(u"<" + t + u">", u"<'It''s'>");
  WideString s = t;
  EXPECT_EQ(s, u"'It''s'");
  EXPECT_TRUE(t == s && s == t);
}

// ---- the owning list's bulk storage ----------------------------------------------------

// An owning list with one token per word of Text (blanks between), read from
// Text as its source: the tokens' texts are views of it.
void Fill(TSourceTokenList& list, const WideString& text) {
  list.AttachSource(text);
  size_t i = 0;
  while (i < text.size()) {
    size_t j = i;
    const bool blank = text[i] == u' ';
    while (j < text.size() && (text[j] == u' ') == blank) ++j;
    TSourceToken* t = list.NewToken();
    t->CharOffset = static_cast<int32_t>(i);
    t->SetTokenText(WideStringView(text).substr(i, j - i));
    t->TokenType = blank ? ttWhiteSpace : ttIdentifier;
    t->TokenCode = blank ? 259 : 264;
    t->PosInList = list.Add(t);
    i = j;
  }
}

// Count one-letter words with a blank after each: a script of twice as many
// tokens, long enough to fill blocks at will.
WideString Words(int Count) {
  WideString text;
  for (int i = 0; i < Count; ++i) text += u"w ";
  return text;
}

// The position of the last token of the block the list's first token lies
// in: the tokens of a run of words lie side by side up to there.
int32_t LastInFirstBlock(const TSourceTokenList& list) {
  int32_t last = 0;
  while (last + 1 < list.Count() && TSourceTokenList::SlotAfter(list[last]) == list[last + 1]) {
    ++last;
  }
  return last;
}

WideString Joined(const TSourceTokenList& list) {
  WideString out;
  for (int32_t i = 0; i < list.Count(); ++i) out += list.GetToken(i)->TokenText;
  return out;
}

TEST(TokenPool, TokensReferToTheScriptAndSurviveEdits) {
  TSourceTokenList list(true);
  Fill(list, u"alpha beta gamma");
  ASSERT_EQ(list.Count(), 5);
  for (int32_t i = 0; i < list.Count(); ++i) {
    EXPECT_TRUE(list[i]->TokenText.IsBorrowed()) << i;
    EXPECT_TRUE(list[i]->InPool());
    EXPECT_EQ(list[i]->OwnerList, &list);
  }
  // A text equal to the script's range goes back to a view.
  list[2]->SetTokenText(u"BETA");
  EXPECT_FALSE(list[2]->TokenText.IsBorrowed());
  list[2]->SetTokenText(u"beta");
  EXPECT_TRUE(list[2]->TokenText.IsBorrowed());

  // Edits of every kind; the pool's tokens and the new ones are all freed
  // with the list (the sanitizers check that nothing leaks or is freed twice).
  auto* own = new TSourceToken(nullptr);
  own->SetTokenText(u"delta");
  list.Insert(1, own);
  list.Delete(0);
  list[0]->SetRawText(u"kept");  // a token with its extra fields made
  auto* replacement = new TSourceToken(nullptr);
  replacement->SetTokenText(u"!");
  list.SetToken(list.Count() - 1, replacement);
  list.Add(list.NewToken());
  list[list.Count() - 1]->SetTokenText(u"?");
  EXPECT_EQ(Joined(list), u"delta beta !?");
  // Pooled tokens that hold something of their own besides (a text, a name
  // in the owner tree, a child) are freed with it; the others cost nothing.
  list[2]->SetTokenText(u"a text of its own, longer than any short buffer");
  list[1]->SetName(u"named");
  new TLzComponent(list[list.Count() - 1]);
}

// A token's owner, children and name hang from its extra fields, one
// pointer for both: each survives the other being made or dropped, in any
// order, for tokens of the list's blocks and tokens of their own.
TEST(TokenPool, OwnerTreePartsShareTheExtra) {
  TSourceTokenList list(true);
  Fill(list, u"a b c");
  TLzComponent root;
  auto* owned = new TSourceToken(&root);
  EXPECT_EQ(owned->Owner(), &root);
  EXPECT_TRUE(owned->HasExtra());
  owned->MutableLinks().Location = 3;
  owned->SetName(u"owned");
  owned->SetName(u"");  // the owner stays
  EXPECT_EQ(owned->Owner(), &root);
  EXPECT_EQ(owned->Links().Location, 3);

  TSourceToken* pooled = list[0];
  pooled->MutableLinks().QualifierToken = list[2];
  pooled->SetName(u"first");
  auto* child = new TSourceToken(pooled);  // a token of its own under a pooled one
  new TLzComponent(child);
  EXPECT_EQ(pooled->ChildCount(), 1);
  EXPECT_EQ(pooled->GetName(), u"first");
  EXPECT_EQ(pooled->Links().QualifierToken, list[2]);
  delete child;  // leaves its owner, frees its own child
  EXPECT_EQ(pooled->ChildCount(), 0);
  EXPECT_EQ(pooled->GetName(), u"first");

  // Named before its extra is made, then given one: both stay.
  list[2]->SetName(u"third");
  list[2]->SetRawText(u"C");
  EXPECT_EQ(list[2]->GetName(), u"third");
  EXPECT_EQ(list[2]->GetRawText(), u"C");
  // An owner token frees the tokens it owns.
  new TSourceToken(list[2]);
  list.Clear();
  EXPECT_EQ(root.ChildCount(), 1);
}

// A text is matched against the script a few characters at a time: every
// length, with the one differing character anywhere, must be told apart.
TEST(TokenPool, OnlyATextEqualToItsRangeReferToTheScript) {
  const WideString script = u"0123456789abcdefghij";
  for (size_t length = 1; length <= 11; ++length) {
    for (size_t at = 0; at <= length; ++at) {  // at == length: no change
      TSourceTokenList list(true);
      list.AttachSource(script);
      TSourceToken* t = list.NewToken();
      t->CharOffset = 3;
      WideString text = script.substr(3, length);
      if (at < length) text[at] = u'#';
      t->SetTokenText(text);
      EXPECT_EQ(t->TokenText.IsBorrowed(), at == length) << length << " " << at;
      EXPECT_EQ(t->TokenText, text);
      list.Add(t);
    }
  }
  // A range that runs past the script's end is never borrowed.
  TSourceTokenList list(true);
  list.AttachSource(script);
  TSourceToken* t = list.NewToken();
  t->CharOffset = 18;
  t->SetTokenText(u"ijk");
  EXPECT_FALSE(t->TokenText.IsBorrowed());
  list.Add(t);
}

TEST(TokenPool, TokensNeverAddedAreGivenBack) {
  TSourceTokenList list(true);
  Fill(list, u"a b");
  // The last token made goes back to the pool; one made earlier is freed in
  // place and the list keeps its tokens.
  TSourceToken* last = list.NewToken();
  last->SetRawText(u"x");
  list.DisposeToken(last);
  TSourceToken* early = list.NewToken();
  TSourceToken* later = list.NewToken();
  early->SetRawText(u"y");
  list.DisposeToken(early);
  list.Add(later);
  later->SetTokenText(u"c");
  EXPECT_EQ(Joined(list), u"a bc");
  // A token made and never added or given back is still freed by Clear in
  // the pool's order.
  TSourceTokenList other(true);
  Fill(other, u"x");
  other.NewToken()->SetRawText(u"pending");
  other.Clear();
  EXPECT_EQ(other.Count(), 0);
}

// Counts its destructions: a pooled token that owns one frees it only if
// the list runs that token's destructor.
struct TDestroyProbe : TLzComponent {
  explicit TDestroyProbe(TLzComponent* Owner, int* Count) : TLzComponent(Owner), Freed(Count) {}
  ~TDestroyProbe() override { ++*Freed; }
  int* Freed;
};

// Clearing a list in its pool order runs the destructor of exactly the
// tokens that came to hold something outside the blocks, whichever write
// gave it to them, also when it was let go and taken again, and when the
// token is the one given back or still with its maker. The sanitizers see
// a destructor missed (a leak) or run twice.
TEST(TokenPool, ClearFreesWhatEveryWriteGaveATokenOnce) {
  using TWrite = void (*)(TSourceTokenList&, TSourceToken*);
  struct TCase {
    const char* Name;
    TWrite Write;
  };
  const TCase cases[] = {
      {"text not from the script", [](TSourceTokenList&, TSourceToken* t) { t->SetTokenText(u"a text of its own"); }},
      {"text assigned directly", [](TSourceTokenList&, TSourceToken* t) { t->TokenText = u"direct"; }},
      {"text appended", [](TSourceTokenList&, TSourceToken* t) { t->TokenText += u'+'; }},
      {"text of another token",
       [](TSourceTokenList& l, TSourceToken* t) {
         l[0]->SetTokenText(u"other");
         t->TokenText = l[0]->TokenText;
       }},
      {"fields of another token", [](TSourceTokenList& l, TSourceToken* t) { l[2]->AssignTo(t); }},
      {"text given back to the script and taken again",
       [](TSourceTokenList&, TSourceToken* t) {
         const WideString read(t->TokenText.View());
         t->SetTokenText(u"changed");
         t->SetTokenText(read);
         EXPECT_TRUE(t->TokenText.IsBorrowed());
         t->SetTokenText(u"changed again");
       }},
      {"text let go", [](TSourceTokenList&, TSourceToken* t) {
         t->SetTokenText(u"changed");
         t->TokenText.clear();
       }},
      {"raw text, cleared and set again",
       [](TSourceTokenList&, TSourceToken* t) {
         t->SetRawText(u"raw");
         t->SetRawText(u"");
         t->SetRawText(u"raw again");
       }},
      {"raw text and a text", [](TSourceTokenList&, TSourceToken* t) {
         t->SetRawText(t->TokenText);
         t->SetTokenText(u"new");
       }},
      {"name", [](TSourceTokenList&, TSourceToken* t) { t->SetName(u"named"); }},
      {"sub-tokens and a name",
       [](TSourceTokenList& l, TSourceToken* t) {
         t->GetSubTokens()->Add(l[0]);
         t->SetName(u"named");
       }},
  };
  enum TWhere { kListed, kPending, kGivenBackLast, kGivenBackEarly };
  for (const TCase& c : cases) {
    for (const TWhere where : {kListed, kPending, kGivenBackLast, kGivenBackEarly}) {
      for (const bool keepBlocks : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.Name << ", case " << where << ", keep " << keepBlocks);
        int freed = 0;
        {
          TSourceTokenList list(true);
          Fill(list, u"alpha beta gamma");
          TSourceToken* t = list[2];
          if (where != kListed) {
            t = list.NewToken();
            // Read from the script as the listed ones are.
            t->CharOffset = 6;
            t->SetTokenText(u"beta");
          }
          TSourceToken* after = where == kGivenBackEarly ? list.NewToken() : nullptr;
          c.Write(list, t);
          new TDestroyProbe(t, &freed);
          if (where == kGivenBackLast || where == kGivenBackEarly) list.DisposeToken(t);
          if (after != nullptr) list.Add(after);
          const int given = where == kGivenBackLast || where == kGivenBackEarly ? 1 : 0;
          EXPECT_EQ(freed, given);
          if (keepBlocks) {
            list.ClearKeepingBlocks();
            EXPECT_EQ(freed, 1);
            // The next read's tokens, in the same places, are new tokens.
            Fill(list, u"delta epsilon");
            list[0]->SetTokenText(u"DELTA");
            new TDestroyProbe(list[2], &freed);
            list.Clear();
            EXPECT_EQ(freed, 2);
          } else {
            list.Clear();
            EXPECT_EQ(freed, 1);
          }
        }
      }
    }
  }
}

TEST(TokenPool, ManyBlocks) {
  // More tokens than one block holds, through every access path.
  const WideString text = Words(3000);
  TSourceTokenList list(true);
  Fill(list, text);
  ASSERT_EQ(list.Count(), 6000);
  EXPECT_EQ(Joined(list), text);
  EXPECT_EQ(list.GetSolidToken(4999, 1, false), list[5000]);
  list.Delete(2500);
  EXPECT_EQ(list.Count(), 5999);
  EXPECT_EQ(list[2500]->TokenText, u" ");
}

// A token answers the list that made it as its owner without storing it;
// any other list set, and any list of a token made outside one, is kept as
// set, and setting the maker again makes it answer the maker once more.
TEST(TokenPool, OwnerListAsMadeOrAsSet) {
  const WideString text = Words(1100);
  TSourceTokenList list(true), other(true), statement;
  Fill(list, text);
  Fill(other, u"x y");
  TSourceToken heapToken;
  // The last token of the first block: the next one is not beside it.
  const int32_t last = LastInFirstBlock(list);
  ASSERT_LT(last + 1, list.Count());
  struct Case {
    const char* name;
    TSourceToken* token;
    TSourceTokenList* made;  // what it answers before any write
  };
  const Case cases[] = {
      {"first slot", list[0], &list},
      {"last slot of a block", list[last], &list},
      {"next block", list[last + 1], &list},
      {"another list's", other[2], &other},
      {"outside a list", &heapToken, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSourceToken* t = c.token;
    EXPECT_EQ(t->OwnerList, c.made);
    t->OwnerList = &statement;
    EXPECT_EQ(t->OwnerList, &statement);
    EXPECT_EQ(t->OwnerList->Count(), 0);
    EXPECT_FALSE(t->HasExtra());
    t->OwnerList = nullptr;
    EXPECT_TRUE(t->OwnerList == nullptr);
    t->OwnerList = c.made;
    EXPECT_EQ(t->OwnerList, c.made);
    // Neither the marks nor a copy of the field lose what the links hold.
    t->MutableLinks().Location = 4;
    t->OwnerList = &statement;
    t->MutableExtra().TextPos = 1;
    EXPECT_EQ(t->OwnerList, &statement);
    EXPECT_EQ(t->Links().Location, 4);
    t->OwnerList = list[5]->OwnerList;
    EXPECT_EQ(t->OwnerList, &list);
  }
  // Made in blocks of an earlier read, tokens answer the list all the same.
  list.ClearKeepingBlocks();
  Fill(list, text);
  EXPECT_EQ(list[0]->OwnerList, &list);
  EXPECT_EQ(list[last + 1]->OwnerList, &list);
}

// Token blocks are carved from chunks the list shares among many blocks:
// every token still lies in a whole slot of its block (blocks are 32 KiB,
// aligned to their size) and answers its own list, whether
// the chunk was sized from the script or, with no script, grown from one
// block; and a read no longer than the last takes no more heap.
TEST(TokenPool, BlocksCarvedFromChunks) {
  const WideString text = Words(9000);
  const auto check = [](const TSourceTokenList& list, const char* name) {
    SCOPED_TRACE(name);
    for (int32_t i = 0; i < list.Count(); ++i) {
      const TSourceToken* t = list[i];
      ASSERT_EQ(reinterpret_cast<uintptr_t>(t) % 32768 % sizeof(TSourceToken), 0u) << i;
      ASSERT_EQ(t->OwnerList, &list) << i;
      ASSERT_EQ(t->PosInList, i);
    }
  };
  // Two lists made at once, so that their chunks and blocks come in turns
  // from the heap.
  TSourceTokenList guessed(true), grown(true);
  guessed.AttachSource(text);
  for (size_t at = 0; at < text.size(); ++at) {
    for (TSourceTokenList* list : {&guessed, &grown}) {
      TSourceToken* t = list->NewToken();
      t->CharOffset = static_cast<int32_t>(at);
      t->SetTokenText(WideStringView(text).substr(at, 1));
      t->PosInList = list->Add(t);
    }
  }
  check(guessed, "sized from the script");
  check(grown, "grown without a script");
  // A guess from the script takes about what its tokens need, not a chunk
  // of the largest size.
  EXPECT_LT(guessed.PoolBytes(), text.size() * (sizeof(TSourceToken) * 3 / 2 + sizeof(WideChar)));

  const size_t held = guessed.PoolBytes();
  guessed.ClearKeepingBlocks();
  Fill(guessed, text);
  EXPECT_EQ(guessed.PoolBytes(), held);
  check(guessed, "in the blocks of the read before");
  // A longer read adds chunks after the kept ones.
  guessed.ClearKeepingBlocks();
  Fill(guessed, text + text + text);
  EXPECT_EQ(guessed.Count(), 54000);
  EXPECT_GT(guessed.PoolBytes(), held);
  check(guessed, "beyond the kept blocks");
  guessed.Clear();
  EXPECT_EQ(guessed.PoolBytes(), 0u);
}

// The first chunk is guessed from the script's length at the densest tokens;
// a script of longer ones uses the chunk in part, and only the huge pages its
// blocks reached are in use. Past the first page, blocks go on in the same
// chunk.
TEST(TokenPool, AChunkGuessedOverTheScriptIsInUseWhereItsBlocksReach) {
  const WideString text(800000, u'a');
  const TNoSpareLargeBlocks fresh;
  const size_t before = LargeBlockBytesInUse();
  struct TCase {
    size_t TokenLength;
    size_t PagesInUse;
  };
  // Blocks of 511 tokens, 64 of them a huge page; the chunk guessed holds
  // 128.
  for (const TCase c : {TCase{32, 1}, TCase{16, 2}}) {
    SCOPED_TRACE(c.TokenLength);
    TSourceTokenList list(true);
    list.AttachSource(text);
    for (size_t at = 0; at + c.TokenLength <= text.size(); at += c.TokenLength) {
      TSourceToken* t = list.NewToken();
      t->CharOffset = static_cast<int32_t>(at);
      t->SetTokenText(WideStringView(text).substr(at, c.TokenLength));
      t->PosInList = list.Add(t);
    }
    EXPECT_EQ(LargeBlockBytesInUse(), before + c.PagesInUse * kLargeBlockBytes);
    for (int32_t i = 0; i < list.Count(); ++i) {
      ASSERT_EQ(list[i]->PosInList, i);
      ASSERT_EQ(list[i]->CharOffset, static_cast<int32_t>(c.TokenLength) * i);
    }
    list.Clear();
    EXPECT_EQ(LargeBlockBytesInUse(), before);
  }
}

// The solid neighbour of a token on either side, comments solid or not, read
// through the blocks the list keeps its tokens in, is the one the list's
// search finds: across a block's end, at the script's ends, and once the list
// keeps an index of its own.
TEST(TokenPool, NextSolidTokenAcrossBlocks) {
  const WideString text = Words(1100);
  TSourceTokenList list(true);
  Fill(list, text);
  for (int32_t i = 1015; i < 1035; ++i) list[i]->TokenType = ttLineBreak;
  list[1041]->TokenType = ttLineComment;
  const auto check = [&] {
    for (const int32_t step : {1, -1}) {
      for (const bool commentsSolid : {true, false}) {
        for (int32_t i = 0; i < list.Count(); ++i) {
          ASSERT_EQ(list[i]->GetSolidNeighbour(step, commentsSolid),
                    list.GetSolidTokenFrom(list[i], step, commentsSolid))
              << i << " step " << step << " comments solid " << commentsSolid;
        }
      }
    }
  };
  check();
  EXPECT_EQ(list[1014]->GetSolidNeighbour(1, true), list[1036]);
  EXPECT_EQ(list[1040]->GetSolidNeighbour(1, true), list[1041]);
  EXPECT_EQ(list[list.Count() - 2]->GetSolidNeighbour(1, true), nullptr);
  list.Delete(10);
  for (int32_t i = 0; i < list.Count(); ++i) list[i]->PosInList = i;
  check();
}

// The same answers as the list's search for every mix of blanks and
// comments around a token, on either side of a block's end, for tokens whose
// owner is another list (a statement's, as set) and for a list that keeps
// an index: the neighbour beside a token is read from its block only where
// the block says it all.
TEST(TokenPool, SolidNeighboursOfEveryMixOfBlanksAndComments) {
  const WideString text = Words(1700);
  TSourceTokenList list(true), statement;
  Fill(list, text);
  // Runs of one to four blanks and comments of both kinds, at every offset
  // from a block's start.
  const TTokenType kinds[] = {ttIdentifier, ttWhiteSpace,    ttLineBreak,   ttBlockComment,
                              ttWhiteSpace, ttLineComment,   ttLineBreak,   ttWhiteSpace,
                              ttSymbol,     ttBlockComment,  ttIdentifier};
  for (int32_t i = 0; i < list.Count(); ++i) {
    list[i]->TokenType = kinds[(i * 7 + i / 13) % std::size(kinds)];
  }
  const auto check = [&](const char* what) {
    SCOPED_TRACE(what);
    for (const int32_t step : {1, -1}) {
      for (const bool commentsSolid : {true, false}) {
        for (int32_t i = 0; i < list.Count(); ++i) {
          const TSourceToken* t = list[i];
          ASSERT_EQ(t->GetSolidNeighbour(step, commentsSolid),
                    t->OwnerList->GetSolidTokenFrom(t, step, commentsSolid))
              << i << " step " << step << " comments solid " << commentsSolid;
        }
      }
    }
  };
  check("in pool order");
  // Tokens of a statement's own list, in its order: positions that do not
  // match the slots beside them.
  for (int32_t i = 0; i < list.Count(); i += 3) {
    TSourceToken* t = list[i];
    t->OwnerList = &statement;
    t->PosInList = statement.Add(t);
  }
  for (int32_t i = 0; i < statement.Count(); ++i) {
    const TSourceToken* t = statement[i];
    for (const int32_t step : {1, -1}) {
      ASSERT_EQ(t->GetSolidNeighbour(step, true), statement.GetSolidTokenFrom(t, step, true)) << i;
    }
  }
  for (int32_t i = 0; i < list.Count(); ++i) {
    list[i]->OwnerList = &list;
    list[i]->PosInList = i;
  }
  list.Delete(700);
  for (int32_t i = 0; i < list.Count(); ++i) list[i]->PosInList = i;
  check("indexed");
  // A token made outside the list, which the list then owns, has no slots
  // beside it.
  auto* loose = new TSourceToken;
  loose->TokenType = ttIdentifier;
  loose->OwnerList = &list;
  list.Insert(10, loose);
  for (int32_t i = 0; i < list.Count(); ++i) list[i]->PosInList = i;
  check("with a token made elsewhere");
}

// A component reads script after script into one list: the blocks of the
// earlier read take the tokens and extras of the next, which are new tokens
// all the same.
TEST(TokenPool, ClearingKeepsTheBlocksForTheNextRead) {
  WideString first, second;
  for (int i = 0; i < 1500; ++i) first += u"w ";
  for (int i = 0; i < 1000; ++i) second += u"xy ";
  TSourceTokenList list(true);
  Fill(list, first);
  for (int32_t i = 0; i < list.Count(); i += 2) list[i]->MutableLinks().Location = 3;
  list[0]->SetRawText(u"a raw text longer than a short string's buffer");
  list[1]->GetSubTokens()->Add(list[2]);
  const size_t held = list.PoolBytes();
  list.ClearKeepingBlocks();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_GT(list.PoolBytes(), 0u);
  Fill(list, second);
  EXPECT_EQ(Joined(list), second);
  EXPECT_FALSE(list[0]->HasExtra());  // made anew, nothing of the earlier token
  EXPECT_EQ(list[0]->Links().Location, 0);
  list[4]->MutableLinks().Location = 5;
  EXPECT_EQ(list[4]->Links().Location, 5);
  EXPECT_LE(list.PoolBytes(), held + second.size() * sizeof(WideChar) * 2);
  list.Clear();
  EXPECT_EQ(list.PoolBytes(), 0u);
}

TEST(TokenPool, ExtrasOfPooledTokensLiveWithTheList) {
  // More extras than one block holds; each token's SubTokens list runs over
  // the script itself, as name analysis makes them.
  const WideString text = Words(400);
  TSourceTokenList list(true);
  Fill(list, text);
  for (int32_t i = 0; i + 1 < list.Count(); ++i) {
    list[i]->MutableLinks().Location = static_cast<uint8_t>(i % 200 + 1);
    list[i]->GetSubTokens()->Add(list[i + 1]);
  }
  list[0]->SetRawText(u"kept");
  TSourceToken* pending = list.NewToken();
  pending->SetRawText(u"never added");
  list.DisposeToken(pending);
  list.Delete(3);  // gives the list an index; the extras stay with their tokens
  EXPECT_EQ(list[0]->GetRawText(), u"kept");
  EXPECT_EQ(list[500]->Links().Location, 501 % 200 + 1);
  EXPECT_EQ(list[500]->Links().SubTokens.GetToken(0), list[501]);
  // A list over the script that outlives its tokens keeps its count.
  TSourceTokenList survivor(false);
  survivor.Add(list[1]);
  survivor.Add(list[2]);
  list.Clear();
  EXPECT_EQ(survivor.Count(), 2);
  EXPECT_EQ(list.Count(), 0);
}

// A pooled token's SubTokens keep their items in the list's blocks too:
// growing, inserting and deleting work as on the heap, and freeing the list
// needs no destructor of the tokens that hold them.
TEST(TokenPool, SubTokensItemsLiveWithTheList) {
  const WideString text = Words(700);
  TSourceTokenList list(true);
  Fill(list, text);
  TSubTokenList* subs = list[0]->GetSubTokens();
  EXPECT_TRUE(subs->ItemsInPool());
  EXPECT_EQ(subs->GetToken(0), nullptr);  // nothing added yet
  // More items than one item block holds, each a token apart: the one kept
  // in place moves to the storage, which moves on as it grows.
  for (int32_t i = 2; i < list.Count(); i += 2) subs->Add(list[i]);
  ASSERT_EQ(subs->Count(), 699);
  for (int32_t i = 0; i < subs->Count(); ++i) ASSERT_EQ(subs->GetToken(i), list[2 + 2 * i]);
  EXPECT_THROW(subs->GetToken(699), EListError);
  // Many short lists, as name analysis makes them, share the blocks.
  for (int32_t i = 1; i + 3 < list.Count(); ++i) {
    list[i]->GetSubTokens()->Add(list[i + 1]);
    list[i]->GetSubTokens()->Add(list[i + 3]);
  }
  EXPECT_EQ(list[7]->Links().SubTokens.GetToken(1), list[10]);
  EXPECT_EQ(subs->GetToken(698), list[1398]);
  // A token made outside the pool keeps its SubTokens on the heap, grown
  // and freed with the token.
  TSourceToken own(nullptr);
  for (int32_t i = 0; i < 5; ++i) own.GetSubTokens()->Add(list[i]);
  EXPECT_FALSE(own.GetSubTokens()->ItemsInPool());
  EXPECT_EQ(own.GetSubTokens()->GetToken(0), list[0]);
  EXPECT_EQ(own.GetSubTokens()->GetToken(4), list[4]);
  list.ClearKeepingBlocks();
  Fill(list, u"a b c");
  list[0]->GetSubTokens()->Add(list[2]);
  EXPECT_EQ(list[0]->Links().SubTokens.GetToken(0), list[2]);
}

// A list whose items end where the pool hands out the next grows there;
// lists filled by turns, in bursts or one after another, each keep their own
// items, however their storage lay when they grew.
TEST(TokenPool, SubTokensGrowingByTurnsKeepTheirItems) {
  const WideString text = Words(900);
  TSourceTokenList list(true);
  Fill(list, text);
  struct TTurn {
    int32_t Holder;
    int32_t Adds;
  };
  // Bursts long enough to cross an item block's end, and single adds that
  // leave another list's items after one that grew last.
  const TTurn turns[] = {{0, 3}, {1, 6}, {0, 1}, {2, 9}, {1, 1}, {0, 13}, {2, 1},
                         {1, 700}, {0, 2}, {2, 300}, {3, 1}, {1, 5},   {3, 40}};
  std::vector<std::vector<TSourceToken*>> expected(4);
  int32_t next = 10;
  for (const TTurn& turn : turns) {
    for (int32_t n = 0; n < turn.Adds; ++n) {
      TSourceToken* sub = list[next++ % list.Count()];
      list[turn.Holder]->AddSubToken(sub);
      expected[static_cast<size_t>(turn.Holder)].push_back(sub);
    }
  }
  for (int32_t holder = 0; holder < 4; ++holder) {
    const TSubTokens subs = list[holder]->Links().SubTokens;
    const auto& want = expected[static_cast<size_t>(holder)];
    ASSERT_EQ(subs.Count(), static_cast<int32_t>(want.size())) << holder;
    for (size_t i = 0; i < want.size(); ++i)
      ASSERT_EQ(subs.GetToken(static_cast<int32_t>(i)), want[i]) << holder << " " << i;
  }
}

// The analysis files a token under another with AddSubToken, which holds a
// first token in place and makes the list with the second, and the links
// in place: lists past one block of them, a token stamped before its links
// were made, a token held in place asked for as a list, a list made empty
// first, and a token made outside the pool all read back as filed.
TEST(TokenPool, SubTokensMadeWithTheirFirstItem) {
  const WideString text = Words(600);
  TSourceTokenList list(true);
  Fill(list, text);
  TLz_Node name;
  list[5]->SetOwnerAttr(&name);
  for (int32_t i = 0; i + 2 < list.Count(); ++i) {
    list[i]->AddSubToken(list[i + 1]);
    if (i % 3 == 0) list[i]->AddSubToken(list[i + 2]);
  }
  for (int32_t i = 0; i + 2 < list.Count(); ++i) {
    const TSubTokens subs = list[i]->Links().SubTokens;
    ASSERT_TRUE(subs) << i;
    ASSERT_EQ(subs.Count(), i % 3 == 0 ? 2 : 1) << i;
    EXPECT_EQ(subs.GetToken(0), list[i + 1]) << i;
    if (i % 3 == 0) {
      EXPECT_EQ(subs.GetToken(1), list[i + 2]) << i;
      ASSERT_NE(subs.List(), nullptr) << i;
      EXPECT_TRUE(subs.List()->ItemsInPool()) << i;
    } else {
      EXPECT_EQ(subs.List(), nullptr) << i;
      EXPECT_THROW(subs.GetToken(1), EListError) << i;
    }
  }
  // The list made with two tokens grows past the room it was made with.
  for (int32_t i = 3; i < 9; ++i) list[0]->AddSubToken(list[i]);
  const TSubTokens grown = list[0]->Links().SubTokens;
  ASSERT_EQ(grown.Count(), 8);
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(grown.GetToken(i), list[i + 1]) << i;
  // The token held in place is the first of the list asked for.
  TSubTokenList* made = list[1]->GetSubTokens();
  ASSERT_EQ(made->Count(), 1);
  EXPECT_EQ(made->GetToken(0), list[2]);
  list[1]->AddSubToken(list[3]);
  EXPECT_EQ(made->Count(), 2);
  EXPECT_EQ(list[1]->Links().SubTokens.GetToken(1), list[3]);
  EXPECT_EQ(list[5]->GetOwnerAttr(), &name);
  EXPECT_EQ(list[5]->Links().OwnerAttr, &name);
  // A list made empty before anything was filed under it.
  TSubTokenList* empty = list[list.Count() - 1]->GetSubTokens();
  list[list.Count() - 1]->AddSubToken(list[0]);
  EXPECT_EQ(empty->Count(), 1);
  EXPECT_EQ(empty->GetToken(0), list[0]);
  TSourceToken own(nullptr);
  own.AddSubToken(list[0]);
  own.AddSubToken(list[1]);
  EXPECT_FALSE(own.GetSubTokens()->ItemsInPool());
  EXPECT_EQ(own.GetSubTokens()->GetToken(1), list[1]);
  // The next read makes its lists in the blocks kept.
  list.ClearKeepingBlocks();
  Fill(list, u"a b c");
  list[0]->AddSubToken(list[2]);
  EXPECT_EQ(list[0]->Links().SubTokens.GetToken(0), list[2]);
  EXPECT_EQ(list[0]->Links().SubTokens.Count(), 1);
}

// The name a token is the last word of: a pooled token without an extra
// keeps it in its list, and gets no extra for it; the extra, once made, takes
// the later stamps; a token made in the place of a given-back one, or in the
// next read, has none.
TEST(TokenPool, NamesOfLastWordsWithoutAnExtra) {
  const WideString text = Words(100);
  TSourceTokenList list(true);
  Fill(list, text);
  TLz_Node first, second;
  // Stamped over and over, in an order that is not the tokens' order: more
  // stamps than the table holds before it packs them.
  for (int round = 0; round < 3; ++round) {
    for (int32_t i = list.Count() - 1; i >= 0; i -= 2) list[i]->SetOwnerAttr(&first);
    for (int32_t i = 0; i < list.Count(); i += 4) list[i]->SetOwnerAttr(&second);
  }
  for (int32_t i = 0; i < list.Count(); ++i) {
    TLz_Node* want = i % 4 == 0 ? &second : (i % 2 == 1 ? &first : nullptr);
    EXPECT_EQ(list[i]->GetOwnerAttr(), want) << i;
    EXPECT_FALSE(list[i]->HasExtra()) << i;
  }
  // Extra made after the stamp, and stamps after the extra.
  list[1]->MutableLinks().Location = 4;
  EXPECT_EQ(list[1]->GetOwnerAttr(), &first);
  list[1]->SetOwnerAttr(&second);
  EXPECT_EQ(list[1]->GetOwnerAttr(), &second);
  list[1]->SetOwnerAttr(nullptr);
  EXPECT_EQ(list[1]->GetOwnerAttr(), nullptr);
  list[3]->SetOwnerAttr(nullptr);
  EXPECT_EQ(list[3]->GetOwnerAttr(), nullptr);
  EXPECT_EQ(list[5]->GetOwnerAttr(), &first);
  // Stamped and then linked, as analysis does: the stamp moves to the extra;
  // a cleared one stays in the table, where it hides the older stamp.
  list[7]->SetOwnerAttr(&second);
  list[7]->MutableLinks().Location = 2;
  EXPECT_EQ(list[7]->Links().OwnerAttr, &second);
  EXPECT_EQ(list[7]->GetOwnerAttr(), &second);
  list[9]->SetOwnerAttr(nullptr);
  list[9]->MutableLinks().Location = 2;
  EXPECT_EQ(list[9]->GetOwnerAttr(), nullptr);
  EXPECT_EQ(list[11]->GetOwnerAttr(), &first);

  TSourceToken* pending = list.NewToken();
  pending->SetOwnerAttr(&first);
  list.DisposeToken(pending);
  EXPECT_EQ(list.NewToken()->GetOwnerAttr(), nullptr);

  // A token of its own keeps it in its extra.
  TSourceToken own(nullptr);
  EXPECT_EQ(own.GetOwnerAttr(), nullptr);
  own.SetOwnerAttr(&second);
  EXPECT_EQ(own.GetOwnerAttr(), &second);

  list.ClearKeepingBlocks();
  Fill(list, text);
  for (int32_t i = 0; i < list.Count(); ++i) EXPECT_EQ(list[i]->GetOwnerAttr(), nullptr) << i;
}

// The table of stamps is packed as it fills and sealed between runs, sorted
// by token from runs of the order the stamps came in: every order reads back
// the last stamp of each token, also after a token stamped since the last
// packing is given back.
TEST(TokenPool, StampsInAnyOrderReadBackTheLast) {
  constexpr int32_t kWords = 700;
  struct TOrder {
    const char* Name;
    int32_t (*At)(int32_t Step);
  };
  const TOrder orders[] = {
      {"in order", [](int32_t Step) { return Step; }},
      {"neighbours swapped", [](int32_t Step) { return Step ^ 1; }},
      {"a few places back", [](int32_t Step) { return Step / 7 * 7 + 6 - Step % 7; }},
      {"runs far apart", [](int32_t Step) { return (Step + kWords / 3) % kWords; }},
      {"reversed", [](int32_t Step) { return kWords - 1 - Step; }},
      {"scattered", [](int32_t Step) { return Step * 263 % kWords; }},
  };
  const WideString text = Words(kWords);
  TLz_Node attrs[3];
  for (const TOrder& order : orders) {
    SCOPED_TRACE(order.Name);
    TSourceTokenList list(true);
    Fill(list, text);
    std::vector<TLz_Node*> want(static_cast<size_t>(list.Count()), nullptr);
    const auto stamp = [&](int32_t Word, TLz_Node* Attr) {
      TSourceToken* t = list[Word * 2];
      t->SetOwnerAttr(Attr);
      want[static_cast<size_t>(Word * 2)] = Attr;
    };
    for (int32_t round = 0; round < 3; ++round) {
      // Every word in the first round, every third one after.
      for (int32_t step = 0; step < kWords; step += round == 0 ? 1 : 3) {
        stamp(order.At(step), &attrs[(step + round) % 3]);
      }
      if (round == 1) {
        TSourceToken* pending = list.NewToken();
        pending->SetOwnerAttr(&attrs[0]);
        list.SealOwnerAttrs();
        list.DisposeToken(pending);
      }
      if (round != 2) list.SealOwnerAttrs();
    }
    for (int32_t i = 0; i < list.Count(); ++i) {
      EXPECT_EQ(list[i]->GetOwnerAttr(), want[static_cast<size_t>(i)]) << i;
    }
    list.SealOwnerAttrs();
    for (int32_t i = 0; i < list.Count(); ++i) {
      EXPECT_EQ(list[i]->GetOwnerAttr(), want[static_cast<size_t>(i)]) << i;
    }
  }
}

// The links the analysis writes are a small part; the first write of the
// whole extra moves them into it, where they read the same, and the next
// token the analysis links takes the place they left. For tokens of the
// list's blocks and tokens of their own, linked before or after the extra.
TEST(TokenPool, LinksMoveIntoTheWholeExtra) {
  TSourceTokenList list(true);
  Fill(list, u"a b c d e");
  TLz_Node attr;
  TSourceToken own(nullptr);
  for (TSourceToken* t : {list[0], &own}) {
    SCOPED_TRACE(t == &own ? "own" : "pooled");
    t->SetOwnerAttr(&attr);
    t->MutableLinks().Location = 7;
    t->MutableLinks().QualifierToken = list[2];
    t->GetSubTokens()->Add(list[4]);
    EXPECT_TRUE(t->HasExtra());
    EXPECT_FALSE(t->HasFullExtra());
    // The extra's fields read defaults from a token that has links only.
    EXPECT_EQ(t->Extra().TextSpan, 1);
    EXPECT_EQ(t->Spacing().pp_spacebefore, 0);
    t->SetSpaceBefore(2);
    t->MutableExtra().TextSpan = 3;
    EXPECT_TRUE(t->HasFullExtra());
    EXPECT_EQ(t->Extra().TextSpan, 3);
    EXPECT_EQ(t->Spacing().pp_spacebefore, 2);
    EXPECT_EQ(t->Links().Location, 7);
    EXPECT_EQ(t->Links().QualifierToken, list[2]);
    EXPECT_EQ(t->GetSubTokens()->GetToken(0), list[4]);
    EXPECT_EQ(t->GetOwnerAttr(), &attr);
    // Links written later go to the whole extra.
    t->MutableLinks().PairedToken = list[3];
    EXPECT_EQ(t->Links().PairedToken, list[3]);
    EXPECT_EQ(t->Spacing().pp_spacebefore, 2);
  }
  // Formatted first, linked after.
  list[1]->SetRawText(u"B");
  list[1]->MutableLinks().LinkedToken = list[0];
  EXPECT_EQ(list[1]->Links().LinkedToken, list[0]);
  EXPECT_EQ(list[1]->GetRawText(), u"B");
  list[2]->MutableLinks().Location = 1;
  EXPECT_EQ(list[2]->Links().Location, 1);
  EXPECT_EQ(list[0]->Links().Location, 7);
}

// The links have no room for the component's part: a name, an owner or a
// child given to a linked token moves its links into the whole extra, where
// they read the same, and the part goes with the token (the owner forgets
// it, the children are freed).
TEST(TokenPool, ComponentPartMovesLinksIntoTheWholeExtra) {
  enum class Give { Name, Child, Owner };
  for (const Give give : {Give::Name, Give::Child, Give::Owner}) {
    SCOPED_TRACE(static_cast<int>(give));
    TLzComponent owner;
    auto list = std::make_unique<TSourceTokenList>(true);
    Fill(*list, u"a b c");
    TSourceToken* own = give == Give::Owner ? new TSourceToken(&owner) : new TSourceToken(nullptr);
    for (TSourceToken* t : {(*list)[0], own}) {
      t->MutableLinks().QualifierToken = (*list)[2];
      t->AddSubToken((*list)[1]);
      switch (give) {
        case Give::Name:
          t->SetName(u"named");
          EXPECT_EQ(t->GetName(), u"named");
          break;
        case Give::Child:
          new TLzComponent(t);
          EXPECT_EQ(t->ChildCount(), 1);
          break;
        case Give::Owner:
          break;
      }
      EXPECT_EQ(t->HasFullExtra(), give != Give::Owner || t == own);
      EXPECT_EQ(t->Links().QualifierToken, (*list)[2]);
      EXPECT_EQ(t->Links().SubTokens.One(), (*list)[1]);
    }
    EXPECT_EQ(owner.ChildCount(), give == Give::Owner ? 1 : 0);
    delete own;
    list.reset();
    EXPECT_EQ(owner.ChildCount(), 0);
  }
}

// The links a token leaves for its whole extra give their blocks back, so
// that a script linked and then given extras holds no more than one given
// extras alone.
TEST(TokenPool, LinksLeftForExtrasGiveTheirBlocksBack) {
  const WideString text = Words(1500);
  TSourceTokenList linked(true), formatted(true);
  Fill(linked, text);
  Fill(formatted, text);
  for (int32_t i = 0; i < linked.Count(); ++i) linked[i]->MutableLinks().PairedToken = linked[0];
  EXPECT_GT(linked.PoolBytes(), formatted.PoolBytes() + 16384);
  for (int32_t i = 0; i < linked.Count(); ++i) {
    linked[i]->MutableExtra().TextPos = i;
    formatted[i]->MutableExtra().TextPos = i;
  }
  EXPECT_EQ(linked.PoolBytes(), formatted.PoolBytes());
  for (int32_t i = 0; i < linked.Count(); ++i) {
    EXPECT_EQ(linked[i]->Links().PairedToken, linked[0]) << i;
  }
  // Links made after that start a block of their own.
  TSourceToken* late = linked.NewToken();
  linked.Add(late);
  late->GetSubTokens()->Add(linked[6]);
  EXPECT_EQ(late->Links().SubTokens.GetToken(0), linked[6]);
  EXPECT_GT(linked.PoolBytes(), formatted.PoolBytes());
}

// A pooled token's spacing and layout node live in a table beside its block:
// writing them makes no extra, each token reads its own across a block's
// end, and a token made later in the same slot, after a given-back token or
// in the next read, reads the defaults again.
TEST(TokenPool, FormattingOfPooledTokensLivesBesideTheirBlocks) {
  const WideString text = Words(400);
  TSourceTokenList list(true);
  Fill(list, text);
  const int32_t last = LastInFirstBlock(list);
  TLz_Node node;
  const auto isDefault = [](const TSourceToken* t) {
    const TSourceTokenSpacing& x = t->Spacing();
    return x.pp_linebreakafter == 0 && x.pp_linebreakbefore == 0 && x.pp_spaceafter == 0 &&
           x.pp_spacebefore == 0 && t->LayoutNode() == nullptr;
  };
  const auto format = [&](TSourceToken* t, int32_t n) {
    t->SetLineBreakAfter(n);
    t->SetLineBreakBefore(n + 1);
    t->SetSpaceAfter(n + 2);
    t->SetSpaceBefore(n + 3);
    t->SetLayoutNode(&node);
  };
  const auto hasFormat = [&](const TSourceToken* t, int32_t n) {
    const TSourceTokenSpacing& x = t->Spacing();
    return x.pp_linebreakafter == n && x.pp_linebreakbefore == n + 1 && x.pp_spaceafter == n + 2 &&
           x.pp_spacebefore == n + 3 && t->LayoutNode() == &node;
  };
  EXPECT_TRUE(isDefault(list[0]));
  for (const int32_t i : {0, last - 2, last, last + 2}) format(list[i], i);
  for (const int32_t i : {0, last - 2, last, last + 2}) {
    EXPECT_TRUE(hasFormat(list[i], i)) << i;
    EXPECT_FALSE(list[i]->HasExtra()) << i;
    EXPECT_TRUE(isDefault(list[i + 1])) << i;
  }
  // A token given back leaves nothing in its slot for the next one made.
  TSourceToken* pending = list.NewToken();
  format(pending, 5);
  list.DisposeToken(pending);
  TSourceToken* again = list.NewToken();
  ASSERT_EQ(again, pending);
  EXPECT_TRUE(isDefault(again));
  list.DisposeToken(again);
  // The next read takes the same blocks and reads none of this one's.
  list.ClearKeepingBlocks();
  Fill(list, text);
  for (int32_t i = 0; i < list.Count(); ++i) ASSERT_TRUE(isDefault(list[i])) << i;
  format(list[last], 1);
  EXPECT_TRUE(hasFormat(list[last], 1));
  // The table that write took back is zeroed whole, not just at its slot.
  EXPECT_TRUE(isDefault(list[last - 2]));
  // Reads after it take the tables back rather than making more.
  for (const int32_t i : {0, last - 2, last, last + 2}) format(list[i], i);
  const size_t held = list.PoolBytes();
  for (int read = 0; read < 2; ++read) {
    list.ClearKeepingBlocks();
    Fill(list, text);
    for (const int32_t i : {0, last - 2, last, last + 2}) format(list[i], i);
    EXPECT_EQ(list.PoolBytes(), held) << read;
  }
  // A token of its own keeps them in its extra.
  TSourceToken own(nullptr);
  EXPECT_TRUE(isDefault(&own));
  format(&own, 2);
  EXPECT_TRUE(hasFormat(&own, 2));
  EXPECT_TRUE(own.HasFullExtra());
}

// A block's table keeps a byte a field; a value that does not fit (a wide
// line's column, a negative request) lives with the list and must read back
// exactly through every reader, beside small values in the other fields.
TEST(TokenPool, SpacingOfAnySizeReadsBackExactly) {
  const WideString text = Words(600);
  TSourceTokenList list(true);
  Fill(list, text);
  const int32_t last = LastInFirstBlock(list);
  TSourceToken own(nullptr);
  struct TSetter {
    const char* Name;
    TSpacingField Field;
    void (*Set)(TSourceToken*, int32_t);
  };
  const TSetter setters[] = {
      {"SetLineBreakAfter", TSpacingField::LineBreakAfter,
       [](TSourceToken* t, int32_t n) { t->SetLineBreakAfter(n); }},
      {"SetLineBreakBefore", TSpacingField::LineBreakBefore,
       [](TSourceToken* t, int32_t n) { t->SetLineBreakBefore(n); }},
      {"SetSpaceAfter", TSpacingField::SpaceAfter,
       [](TSourceToken* t, int32_t n) { t->SetSpaceAfter(n); }},
      {"SetSpaceBefore", TSpacingField::SpaceBefore,
       [](TSourceToken* t, int32_t n) { t->SetSpaceBefore(n); }},
      {"StoreSpacing", TSpacingField::LineBreakAfter,
       [](TSourceToken* t, int32_t n) { t->StoreSpacing(TSpacingField::LineBreakAfter, n); }},
      {"StoreSpacing", TSpacingField::SpaceBefore,
       [](TSourceToken* t, int32_t n) { t->StoreSpacing(TSpacingField::SpaceBefore, n); }},
  };
  const int32_t values[] = {0,    1,     126,   127,   128,       200, 254,  255,    256,
                            1000, 32767, 32768, 70000, INT32_MAX, -1,  -128, -32768, INT32_MIN};
  // Every reader of a token's spacing, each of which must agree with Want.
  const auto readsAs = [](const TSourceToken* t, const TSourceTokenSpacing& want) {
    const TSourceTokenSpacing x = t->Spacing();
    const TSourceTokenSpacing packed =
        TSourceTokenList::ReadSpacing(t, *TSourceTokenList::AnyPackedSpacingOf(t));
    bool same = true;
    for (const TSourceTokenSpacing& y : {x, packed}) {
      same = same && y.pp_linebreakafter == want.pp_linebreakafter &&
             y.pp_linebreakbefore == want.pp_linebreakbefore &&
             y.pp_spaceafter == want.pp_spaceafter && y.pp_spacebefore == want.pp_spacebefore;
    }
    if (t->InPool()) {
      const TSourceTokenSpacing pooled = TSourceTokenList::PooledSpacing(t);
      same = same && pooled.pp_spacebefore == want.pp_spacebefore &&
             pooled.pp_linebreakafter == want.pp_linebreakafter;
    }
    return same && LineBreaksAfter(t) == want.pp_linebreakafter &&
           LineBreaksBefore(t) == want.pp_linebreakbefore && SpacesAfter(t) == want.pp_spaceafter &&
           SpacesBefore(t) == want.pp_spacebefore;
  };
  const TSourceTokenSpacing none{};
  for (TSourceToken* t : {list[0], list[last], list[last + 2], &own}) {
    // Small values in the other fields, so that an escaped field is read
    // beside plain ones.
    TSourceTokenSpacing want{3, 2, 1, 5};
    t->SetLineBreakAfter(3);
    t->SetLineBreakBefore(2);
    t->SetSpaceAfter(1);
    t->SetSpaceBefore(5);
    for (const TSetter& setter : setters) {
      for (const int32_t n : values) {
        setter.Set(t, n);
        SpacingField(want, setter.Field) = n;
        ASSERT_TRUE(readsAs(t, want)) << setter.Name << " " << n << " at " << t->PosInList;
      }
    }
    // Two fields escaped at once, then one of them small again.
    t->SetSpaceAfter(40000);
    t->SetLineBreakBefore(-7);
    want.pp_spaceafter = 40000;
    want.pp_linebreakbefore = -7;
    EXPECT_TRUE(readsAs(t, want)) << t->PosInList;
    t->SetSpaceAfter(4);
    want.pp_spaceafter = 4;
    EXPECT_TRUE(readsAs(t, want)) << t->PosInList;
    if (t->InPool()) {
      EXPECT_TRUE(readsAs(list[t->PosInList + 1], none)) << t->PosInList;
      EXPECT_FALSE(t->HasExtra()) << t->PosInList;
    }
  }
  // A large value written again is no edit, as a small one is not.
  {
    const TLzLayoutEditScope edits;
    list[4]->SetSpaceBefore(5000);
    list[4]->SetSpaceBefore(5000);
    list[6]->RequestSpaceBefore(300);
    EXPECT_EQ(LayoutEditLog().Tokens.size(), 3u);
  }
  // The request went to the word before, on the same line.
  EXPECT_TRUE(readsAs(list[4], TSourceTokenSpacing{0, 0, 300, 5000}));
  EXPECT_TRUE(readsAs(list[6], none));
  // A token given back and the next read leave no large value behind.
  TSourceToken* pending = list.NewToken();
  pending->SetSpaceBefore(999);
  list.DisposeToken(pending);
  TSourceToken* again = list.NewToken();
  ASSERT_EQ(again, pending);
  EXPECT_TRUE(readsAs(again, none));
  list.DisposeToken(again);
  list.ClearKeepingBlocks();
  Fill(list, text);
  for (int32_t i = 0; i < list.Count(); ++i) ASSERT_TRUE(readsAs(list[i], none)) << i;
  list[last]->SetLineBreakAfter(1);
  EXPECT_TRUE(readsAs(list[last], TSourceTokenSpacing{1, 0, 0, 0}));
}

// Reading the names never changes the list, so that threads may read one
// parsed script together, whether or not the table was sealed since the
// last stamps.
TEST(TokenPool, NamesReadFromManyThreads) {
  const WideString text = Words(300);
  TSourceTokenList list(true);
  Fill(list, text);
  TLz_Node first, second;
  for (int32_t i = list.Count() - 1; i >= 0; i -= 3) list[i]->SetOwnerAttr(&first);
  for (int32_t i = 0; i < list.Count(); i += 2) list[i]->SetOwnerAttr(&second);
  const int32_t last = list.Count() - 1;
  auto expected = [&](int32_t i) -> TLz_Node* {
    if (i % 2 == 0) return &second;
    return (last - i) % 3 == 0 ? &first : nullptr;
  };
  for (const bool sealed : {false, true}) {
    SCOPED_TRACE(sealed ? "sealed" : "unsealed");
    if (sealed) list.SealOwnerAttrs();
    std::vector<int32_t> wrong(4, 0);
    std::vector<std::thread> readers;
    for (size_t r = 0; r < wrong.size(); ++r) {
      readers.emplace_back([&, r] {
        for (int32_t i = 0; i < list.Count(); ++i) wrong[r] += list[i]->GetOwnerAttr() != expected(i);
      });
    }
    for (std::thread& reader : readers) reader.join();
    for (const int32_t n : wrong) EXPECT_EQ(n, 0);
  }
}

// ---- lists over a run of the script's tokens -------------------------------------------

TEST(TokenRange, StatementListsReferToTheScript) {
  TSourceTokenList script(true);
  Fill(script, u"a b c d e");
  TSourceTokenList first(false), second(false), gap(false);
  for (int32_t i = 0; i <= 2; ++i) first.Add(script[i]);
  for (int32_t i = 3; i <= 8; ++i) second.Add(script[i]);
  gap.Add(script[0]);
  gap.Add(script[2]);  // not the next token: the list makes its own index
  EXPECT_EQ(Joined(first), u"a b");
  EXPECT_EQ(Joined(second), u" c d e");
  EXPECT_EQ(Joined(gap), u"ab");
  // Once indexed it stays so, whatever follows: the next token of the
  // script, a token of no list, a token of another list.
  TSourceToken loose(nullptr);
  loose.SetTokenText(u"L");
  TSourceTokenList elsewhere(true);
  Fill(elsewhere, u"z");
  gap.Add(script[3]);
  gap.Add(&loose);
  gap.Add(elsewhere[0]);
  for (int32_t i = 4; i <= 8; ++i) gap.Add(script[i]);
  EXPECT_EQ(Joined(gap), u"ab Lzc d e");
  EXPECT_EQ(gap.Count(), 10);
  EXPECT_EQ(gap.GetToken(3), &loose);

  // Changing the script's positions leaves every list with its own tokens.
  auto* own = new TSourceToken(nullptr);
  own->SetTokenText(u"X");
  script.Insert(0, own);
  EXPECT_EQ(Joined(first), u"a b");
  EXPECT_EQ(Joined(second), u" c d e");
  EXPECT_EQ(first[0], script[1]);

  // A list that goes before the script, or is emptied, leaves nothing behind.
  TSourceTokenList other(true);
  Fill(other, u"p q r");
  {
    TSourceTokenList brief(false);
    brief.Add(other[0]);
    brief.Add(other[1]);
    EXPECT_EQ(brief.Count(), 2);
  }
  TSourceTokenList again(false);
  again.Add(other[0]);
  again.Clear();
  again.Add(other[2]);
  again.Add(other[3]);
  other.Delete(other.Count() - 1);
  EXPECT_EQ(Joined(again), u"q ");
}

// Statement lists over one script, freed in every order a component frees
// them and made again in the places left: each keeps its own tokens, and the
// script's edits later index exactly the ones still there.
TEST(TokenRange, StatementListsFreedInAnyOrder) {
  const WideString text = Words(40);
  enum TOrder { kFirstToLast, kLastToFirst, kEveryOther };
  for (const TOrder order : {kFirstToLast, kLastToFirst, kEveryOther}) {
    TSourceTokenList script(true);
    Fill(script, text);
    std::vector<std::unique_ptr<TSourceTokenList>> statements;
    auto make = [&](int32_t at) {
      auto list = std::make_unique<TSourceTokenList>(false);
      list->Add(script[at]);
      list->Add(script[at + 1]);
      return list;
    };
    for (int32_t at = 0; at < script.Count(); at += 2) statements.push_back(make(at));
    const size_t n = statements.size();
    std::vector<size_t> freed;
    for (size_t k = 0; k < n; ++k) {
      if (order == kFirstToLast && k < n / 2) freed.push_back(k);
      if (order == kLastToFirst && k >= n / 2) freed.push_back(k);
      if (order == kEveryOther && k % 2 == 0) freed.push_back(k);
    }
    if (order == kLastToFirst) std::reverse(freed.begin(), freed.end());
    for (size_t k : freed) statements[k].reset();
    // New lists take the places left.
    for (size_t k : freed) statements[k] = make(static_cast<int32_t>(k) * 2);
    for (size_t k = 0; k < freed.size() / 2; ++k) statements[freed[k]].reset();
    auto* own = new TSourceToken(nullptr);
    own->SetTokenText(u"X");
    script.Insert(0, own);
    for (size_t k = 0; k < n; ++k) {
      if (statements[k]) {
        EXPECT_EQ(Joined(*statements[k]), u"w ") << order << " " << k;
      }
    }
  }
}

// A list of scattered tokens (a statement's tables or functions) holds its
// own index from the first token on, adjacent tokens and runs included, so
// that the script's edits never reach it.
TEST(TokenRange, KeptIndexedListsHoldTheirOwnItems) {
  TSourceTokenList script(true);
  Fill(script, u"a b c d e");
  TSourceTokenList kept(false);
  kept.KeepIndexed();
  kept.Add(script[0]);
  kept.Add(script[1]);
  kept.AddRun(script, 2, 2);
  kept.Add(script[6]);
  EXPECT_FALSE(kept.InStorageOrder());
  EXPECT_EQ(Joined(kept), u"a b d");
  auto* own = new TSourceToken(nullptr);
  own->SetTokenText(u"X");
  script.Insert(0, own);
  script.Delete(script.Count() - 1);
  EXPECT_EQ(Joined(kept), u"a b d");
  EXPECT_EQ(kept[4], script[7]);
  // Emptied, it starts over as kept.
  kept.Clear();
  kept.Add(script[1]);
  kept.Add(script[2]);
  EXPECT_FALSE(kept.InStorageOrder());
  EXPECT_EQ(Joined(kept), u"a ");
}

TEST(TokenRange, EditsOfTheListItself) {
  TSourceTokenList script(true);
  Fill(script, u"a b c");
  TSourceTokenList range(false);
  for (int32_t i = 0; i < script.Count(); ++i) range.Add(script[i]);
  range.Delete(1);
  EXPECT_EQ(Joined(range), u"ab c");
  range.Insert(0, script[4]);
  range.SetToken(1, script[2]);
  EXPECT_EQ(Joined(range), u"cbb c");
  EXPECT_EQ(Joined(script), u"a b c");
}

// A run added at once holds what adding its tokens one by one holds,
// whatever the list held before, and stays so when the script changes.
TEST(TokenRange, RunsAddedAtOnce) {
  struct TCase {
    const char* Name;
    std::vector<int32_t> Before;  // script indexes added one by one first
    int32_t First, Count;
    bool Kept = false;          // both lists keep their own index
    bool ScriptEdited = false;  // a token went in at the script's start first
  };
  const TCase cases[] = {
      {"empty list", {}, 2, 3},
      {"right after a range", {0, 1}, 2, 4},
      {"after a gap", {0}, 3, 2},
      {"an indexed list", {1, 0}, 2, 2},
      {"nothing", {0, 1}, 2, 0},
      {"empty list kept indexed", {}, 2, 3, true},
      {"empty list, edited script", {}, 2, 3, false, true},
      {"whole script", {}, 0, 9},
  };
  for (const TCase& c : cases) {
    TSourceTokenList script(true);
    Fill(script, u"a b c d e");
    if (c.ScriptEdited) {
      auto* own = new TSourceToken(nullptr);
      own->SetTokenText(u"Y");
      script.Insert(0, own);
    }
    TSourceTokenList run(false), oneByOne(false);
    if (c.Kept) {
      run.KeepIndexed();
      oneByOne.KeepIndexed();
    }
    for (int32_t i : c.Before) {
      run.Add(script[i]);
      oneByOne.Add(script[i]);
    }
    run.AddRun(script, c.First, c.Count);
    for (int32_t i = c.First; i < c.First + c.Count; ++i) oneByOne.Add(script[i]);
    EXPECT_EQ(Joined(run), Joined(oneByOne)) << c.Name;
    ASSERT_EQ(run.Count(), oneByOne.Count()) << c.Name;
    for (int32_t i = 0; i < run.Count(); ++i) EXPECT_EQ(run[i], oneByOne[i]) << c.Name << i;
    auto* own = new TSourceToken(nullptr);
    own->SetTokenText(u"X");
    script.Insert(0, own);
    EXPECT_EQ(Joined(run), Joined(oneByOne)) << c.Name;
  }
}

}  // namespace tokenstorage_test
}  // namespace lz
