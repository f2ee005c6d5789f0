// The demo program: log the start, show the window, run until it closes.
#include <QApplication>
#include <exception>
#include <filesystem>

#include "demos/demoservices.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "platform/widestr.h"

namespace {

// The last line of defence: a handler's exception never leaves the event
// loop (the window's handlers catch their own; this catches the rest).
class TDemoApplication : public QApplication {
 public:
  using QApplication::QApplication;
  lz::demo::IDialogs* Dialogs = nullptr;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      if (Dialogs) Dialogs->ShowError(lz::Utf8ToWide(e.what()));
    } catch (...) {
      if (Dialogs) Dialogs->ShowError(u"Unknown exception");
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  std::error_code ec;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) program = std::filesystem::absolute(argv[0]);
  lz::demo::TLogger& logger = lz::demo::AppLogger();
  lz::demo::StartLogging(logger, program);

  TDemoApplication app(argc, argv);
  lz::demo::TQtDialogs dialogs;
  lz::demo::TQtShell shell;
  app.Dialogs = &dialogs;
  int code = 0;
  {
    lz::demo::Tfrmdemo window({&dialogs, &shell, &logger});
    dialogs.SetParent(&window);
    window.show();
    code = app.exec();
  }
  logger.Close();
  return code;
}
