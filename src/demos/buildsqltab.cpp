// The Build SQL tab: every check's caption and result, in order.
#include "demos/buildsqlchecks.h"
#include "demos/frmdemo.h"

namespace lz::demo {

void Tfrmdemo::btnbuildsqlClick() {
  mmbuildsql->Lines().Clear();
  for (const TBuildSqlCheck& check : kBuildSqlChecks) {
    WideString output;
    // A mismatch is shown, not raised; the result is not needed here.
    (void)check.Run(output, check.Vendor);
    mmbuildsql->Lines().Add(check.Caption);
    mmbuildsql->Lines().Add(output);
  }
}

}  // namespace lz::demo
