/*
 * Passes events on to Qt and turns an exception that leaves a handler into an error box, reporting
 * that event as unhandled.
 */
#include "demos/demoapp.h"

#include <exception>

#include "platform/widestr.h"

namespace lz::demo {

bool TDemoApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    if (dialogs_) dialogs_->ShowError(Utf8ToWide(e.what()));
  } catch (...) {
    if (dialogs_) dialogs_->ShowError(u"Unknown exception");
  }
  return false;
}

}  // namespace lz::demo
