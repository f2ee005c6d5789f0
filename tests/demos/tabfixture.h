// The demo window made afresh for each test, over scripted dialogs and shell
// and a logger of its own, so that no test waits on a modal box or sees what
// another one chose.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "fakeservices.h"

namespace lz::demo {

template <class TDialogs = TFakeDialogs>
class TDemoTabTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(dialogs_); }
  // A new window over Dialogs, activated, with Dialect chosen in the vendor
  // box (none when null).
  void Open(IDialogs& Dialogs, const char* Dialect = "Oracle") {
    window_ = std::make_unique<Tfrmdemo>(TDemoServices{&Dialogs, &shell_, &logger_});
    w().FormActivate();
    if (Dialect != nullptr) Select(Dialect);
  }
  void Select(const char* Dialect) {
    w().cbdbvendor->setCurrentIndex(w().cbdbvendor->findText(QString::fromLatin1(Dialect)));
  }
  Tfrmdemo& w() { return *window_; }

  TDialogs dialogs_;
  TFakeShell shell_;
  TLogger logger_;
  // Last, so that the window goes before the services it was given.
  std::unique_ptr<Tfrmdemo> window_;
};

}  // namespace lz::demo
