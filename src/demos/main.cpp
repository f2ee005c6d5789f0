// The demo program: log the start, show the window, run until it closes.
#include <filesystem>

#include "demos/demoapp.h"
#include "demos/demoservices.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"

int main(int argc, char* argv[]) {
  std::error_code ec;
  // On Linux this link names the running binary; if it can't be read, argv[0] is resolved against
  // the current directory.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) program = std::filesystem::absolute(argv[0]);
  lz::demo::TLogger& logger = lz::demo::AppLogger();
  lz::demo::StartLogging(logger, program);

  lz::demo::TDemoApplication app(argc, argv);
  lz::demo::TQtDialogs dialogs;
  lz::demo::TQtShell shell;
  app.SetDialogs(&dialogs);
  int code = 0;
  {
    // The inner block destroys the window while the dialogs and shell it was given still exist,
    // and before the logger closes.
    lz::demo::Tfrmdemo window({&dialogs, &shell, &logger});
    dialogs.SetParent(&window);
    window.show();
    code = app.exec();
  }
  dialogs.SetParent(nullptr);
  logger.Close();
  return code;
}
