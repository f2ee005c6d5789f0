// Substitution variables of Oracle scripts: "&name" and "&&name".
//
// Before an Oracle script is tokenized, the parser component (when its
// substitution-variable event is assigned) runs a TSubStitutionVarProcess over
// the text: the scan collects every occurrence, the caller's handler fills in
// the values, and each occurrence is replaced by the value of its own entry.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/lzobjlist.h"
#include "platform/widestr.h"

namespace lz {

// One occurrence of a substitution variable.
class TSubstitutionVar {
 public:
  explicit TSubstitutionVar(WideStringView Name = {}) : Name(Name) {}

  const WideString& GetName() const { return Name; }
  const WideString& GetParam() const { return Param; }
  const WideString& GetValue() const { return Value; }
  void SetValue(WideStringView v) { Value = WideString(v); }

  WideString Value;  // filled in by the handler
  WideString Name;   // as written, with its "&" or "&&"
  WideString Param;  // a prompt text the caller may show
};

// One entry per occurrence, in text order: a name written three times gives
// three entries, each with its own value.
class TSubstitutionVarList {
 public:
  explicit TSubstitutionVarList(bool OwnsItems) : FItems(OwnsItems) {}

  int32_t Add(TSubstitutionVar* Var) { return FItems.Add(Var); }  // the new entry's index
  int32_t Count() const { return FItems.Count(); }
  TSubstitutionVar* GetItem(int32_t Index) const {
    return FItems.Get(Index);
  }  // EListError outside
  bool OwnsItems() const { return FItems.OwnsItems(); }

 private:
  TLzObjectList<TSubstitutionVar> FItems;
};

// Fills in the values of the list's entries. A handler that wants to stop the
// run (a failure, or the user cancelling a prompt) throws; Process passes the
// exception on to its caller untouched.
using TSubstitutionVarEvent = std::function<void(TSubstitutionVarList& List)>;

class TSubStitutionVarProcess {
 public:
  TSubStitutionVarProcess() = default;
  TSubStitutionVarProcess(const TSubStitutionVarProcess&) = delete;
  TSubStitutionVarProcess& operator=(const TSubStitutionVarProcess&) = delete;

  void SetText(WideStringView AText) { Text = WideString(AText); }
  void SetOnSubstitutionVariable(TSubstitutionVarEvent Callback) {
    OnSubstitutionVariable = std::move(Callback);
  }

  // Appends the occurrences found in Text to Vars (which it does not empty).
  // With a handler assigned, calls it once with Vars, even when nothing was
  // found, and then replaces each occurrence this scan found by the value of
  // its entry (an empty value by one blank, which is also stored in the
  // entry). Without a handler Text stays as it is.
  //
  // Whatever the handler throws reaches the caller unchanged, and Text is then
  // left exactly as it was: nothing is substituted.
  void Process();

  TSubstitutionVarList Vars{true};
  WideString Text;  // the text to process; the processed text afterwards
  TSubstitutionVarEvent OnSubstitutionVariable;

 private:
  struct Occurrence {
    int32_t Index;  // entry in Vars
    size_t Pos;     // zero-based start in Text
    size_t Length;  // characters of the name as scanned
  };
  std::vector<Occurrence> Scan();
  WideString Replace(const std::vector<Occurrence>& found);
};

}  // namespace lz
