/*
 * Splits a text into words of a dictionary file, taking at each position the longest one that
 * fits. The first split loads the file under a lock into a word list and a 26 by 26 table that
 * holds, for each pair of opening letters, the position of its first word. Each step looks up the
 * run for its two letters there and compares that run with the rest of the text. The word file has
 * to be sorted by character code, since the runs and the early stop of the scan rest on it.
 */
#include <filesystem>
#include <string>

#include "base/lzfmtopt.h"
#include "platform/lzerrors.h"
#include "platform/lzpaths.h"

namespace lz {

namespace {
bool IsLowerLetter(WideChar c) { return c >= u'a' && c <= u'z'; }

thread_local uint64_t tMisses = 0;
}  // namespace

uint64_t TLzWordBuilder::MissesOnThisThread() { return tMisses; }

void TLzWordBuilder::UseFile(const WideString& Name) {
  const std::lock_guard<std::mutex> guard(FLoadLock);
  if (FileName == Name) return;
  FileName = Name;
  // Emptying the list is what makes the next split load again, since SplitWords loads when it
  // holds no words.
  Words.Clear();
  FLoaded.store(false, std::memory_order_relaxed);
}

TLzWordBuilder::TLzWordBuilder(TLzComponent* AOwner) : TLzComponent(AOwner) {
  for (auto& row : FirstIndex) {
    for (int32_t& cell : row) cell = -1;
  }
}

void TLzWordBuilder::LoadDictionary() {
  const std::filesystem::path file = LocateDataFile(std::filesystem::path(FileName));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    NotFound = true;
    return;
  }
  NotFound = false;
  TTntStringList lines;
  lines.LoadFromFile(file);

  Words.Clear();
  Pieces.Clear();
  for (auto& row : FirstIndex) {
    for (int32_t& cell : row) cell = -1;
  }
  for (int i = 0; i < lines.Count(); ++i) {
    const WideString& word = lines[i];
    if (word.empty() || word.starts_with(u"--")) continue;
    const int32_t pos = Words.Add(word);
    if (word.size() >= 2 && IsLowerLetter(word[0]) && IsLowerLetter(word[1])) {
      int32_t& first = FirstIndex[word[0] - u'a'][word[1] - u'a'];
      if (first < 0) first = pos;
    }
  }
}

// Gives the run as inclusive positions. With ab first at 10 and no ac words, a first ad word at 40
// ends the run at 39.
bool TLzWordBuilder::FindWord(WideChar c1, WideChar c2, int32_t& lo, int32_t& hi) const {
  if (!IsLowerLetter(c1) || !IsLowerLetter(c2)) return false;
  const int a = c1 - u'a', b = c2 - u'a';
  if (FirstIndex[a][b] < 0) return false;
  lo = FirstIndex[a][b];
  hi = Words.Count() - 1;
  // The run ends where the next two-letter prefix with words begins.
  for (int k = a * 26 + b + 1; k < 26 * 26; ++k) {
    const int32_t next = FirstIndex[k / 26][k % 26];
    if (next >= 0) {
      hi = next - 1;
      break;
    }
  }
  return true;
}

// Returns 0 for equal, 1 when the word is a proper prefix of the text, -1 when it sorts before and
// 2 when it sorts after or outlasts the text. Against abcx, abc gives 1 and abd gives 2.
int TLzWordBuilder::CompareWord(WideStringView word, WideStringView text) {
  if (word.empty()) return -1;
  for (size_t i = 0; i < word.size(); ++i) {
    if (i >= text.size()) return 2;  // the text ends first
    if (text[i] < word[i]) return 2;
    if (text[i] > word[i]) return -1;
  }
  return word.size() == text.size() ? 0 : 1;
}

int32_t TLzWordBuilder::SplitWords(WideStringView text, TTntStringList& Into) {
  if (!FLoaded.load(std::memory_order_acquire)) {
    const std::lock_guard<std::mutex> guard(FLoadLock);
    // A missing file is looked for again at the next split: it may appear.
    if (Words.Count() == 0) LoadDictionary();
    if (Words.Count() == 0) {
      ++tMisses;
      return 0;
    }
    // Pairs with the acquire load above, so a thread that sees true also sees the filled list and
    // table.
    FLoaded.store(true, std::memory_order_release);
  }

  // Piece by piece: the longest dictionary word that starts the rest of the
  // text, else its first character on its own.
  int32_t found = 0;
  while (!text.empty()) {
    if (text.size() == 1) {
      Into.Add(WideString(text));
      break;
    }
    int32_t lo = 0, hi = -1;
    int32_t candidate = -1;
    if (FindWord(text[0], text[1], lo, hi)) {
      for (int32_t pos = lo; pos <= hi; ++pos) {
        if (pos < 0 || pos >= Words.Count()) {
          throw Exception("out of range:" + std::to_string(pos));
        }
        const int cmp = CompareWord(Words[pos], text);
        if (cmp == 0) {
          candidate = pos;
          break;
        }
        if (cmp == 1) candidate = pos;  // later prefixes are longer
        if (cmp == 2) break;
      }
    }
    if (candidate < 0) {
      Into.Add(WideString(text.substr(0, 1)));
      text.remove_prefix(1);
    } else {
      const WideString& word = Words[candidate];
      Into.Add(word);
      text.remove_prefix(word.size());
      ++found;
    }
  }
  return found;
}

}  // namespace lz
