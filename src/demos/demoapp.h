// The program's application object. Every handler of the window already runs
// guarded; this catches whatever else an event handler lets through, shows
// it in the error box and lets the event loop go on.
#pragma once

#include <QApplication>

#include "demos/demoservices.h"

namespace lz::demo {

class TDemoApplication : public QApplication {
 public:
  using QApplication::QApplication;
  // Where an escaping exception is shown; none: it is dropped.
  void SetDialogs(IDialogs* dialogs) { dialogs_ = dialogs; }
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  IDialogs* dialogs_ = nullptr;
};

}  // namespace lz::demo
