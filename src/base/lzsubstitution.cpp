#include "base/lzsubstitution.h"

#include <memory>
#include <string>

#include "platform/lzerrors.h"

namespace lz {

namespace {

// Characters that continue a name after its "&". Every digit counts, so that
// &col10 is one variable and not &col1 followed by a literal 0.
bool IsNameChar(WideChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         c == u'_' || c == u'#' || c == u'$';
}

}  // namespace

// ---- the list -------------------------------------------------------------------

// ---- the process ----------------------------------------------------------------

std::vector<TSubStitutionVarProcess::Occurrence> TSubStitutionVarProcess::Scan() {
  std::vector<Occurrence> found;
  const size_t len = Text.size();
  size_t from = 0;
  while (from < len) {
    const size_t start = Text.find(u'&', from);
    if (start == WideString::npos) break;
    size_t i = start + 1;
    // A second "&" only right after the first one makes "&&name"; a third
    // starts a new occurrence.
    if (i < len && Text[i] == u'&') ++i;
    while (i < len && IsNameChar(Text[i])) ++i;
    const WideStringView name = WideStringView(Text).substr(start, i - start);
    auto var = std::make_unique<TSubstitutionVar>(name);
    const int32_t index = Vars.Add(var.get());
    var.release();  // Vars owns its entries
    found.push_back({index, start, i - start});
    from = i;
  }
  return found;
}

// Built in one pass from the scanned positions, so that a value holding
// "&name" (or the name of a later entry) is never itself substituted.
WideString TSubStitutionVarProcess::Replace(const std::vector<Occurrence>& found) {
  WideString out;
  size_t copied = 0;
  for (const Occurrence& o : found) {
    TSubstitutionVar* var = Vars.GetItem(o.Index);
    if (var->Value.empty()) var->Value = u" ";
    out.append(Text, copied, o.Pos - copied);
    out.append(var->Value);
    copied = o.Pos + o.Length;
  }
  out.append(Text, copied, WideString::npos);
  return out;
}

void TSubStitutionVarProcess::Process() {
  const std::vector<Occurrence> found = Scan();
  if (!OnSubstitutionVariable) return;
  // Not caught here: a failing or cancelled handler must stop the caller from
  // going on with a half-substituted script.
  OnSubstitutionVariable(Vars);
  Text = Replace(found);
}

}  // namespace lz
