// The demo window made afresh for each test, over scripted dialogs and shell
// and a logger of its own, so that no test waits on a modal box or sees what
// another one chose.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTreeWidget>
#include <memory>
#include <utility>
#include <vector>

#include "demos/demotext.h"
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

  // Every label of the tree, depth first, indented two blanks a level.
  static WideString TreeText(const QTreeWidget& Tree) {
    WideString out;
    std::vector<std::pair<const QTreeWidgetItem*, int>> pending;
    for (int i = Tree.topLevelItemCount() - 1; i >= 0; --i)
      pending.emplace_back(Tree.topLevelItem(i), 0);
    while (!pending.empty()) {
      const auto [item, depth] = pending.back();
      pending.pop_back();
      out += WideString(static_cast<size_t>(depth) * 2, u' ') + FromQ(item->text(0)) + u"\n";
      for (int i = item->childCount() - 1; i >= 0; --i)
        pending.emplace_back(item->child(i), depth + 1);
    }
    return out;
  }

  TDialogs dialogs_;
  TFakeShell shell_;
  TLogger logger_;
  // Last, so that the window goes before the services it was given.
  std::unique_ptr<Tfrmdemo> window_;
};

}  // namespace lz::demo
