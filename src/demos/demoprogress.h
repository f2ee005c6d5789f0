// Long work without a frozen window: a library run goes to a worker thread
// while the window's thread turns its event loop, and work the window does
// itself goes in slices that turn it between them. A progress dialog with a
// Stop button shows after a moment; until the run ends the window takes no
// clicks or keys, so that no handler starts on a component that is busy.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <atomic>
#include <functional>

#include "platform/widestr.h"

class QObject;
class QProgressDialog;
class QWidget;

namespace lz::demo {

class TLongRun {
 public:
  // The event loop turns at least this often (milliseconds) during a run.
  static constexpr int kTurnEvery = 50;
  // A run shorter than this shows no dialog.
  static constexpr int kShowAfter = 400;

  TLongRun(QWidget* window, const WideString& label);
  ~TLongRun();
  TLongRun(const TLongRun&) = delete;
  TLongRun& operator=(const TLongRun&) = delete;

  // Runs work on a worker thread and returns once it has ended, rethrowing
  // what it threw. Work must touch no control: the window's thread keeps them.
  void OffThread(const std::function<void()>& work);
  // For slices on the window's thread: shows done of total and turns the
  // event loop when kTurnEvery has passed; false once the run was stopped.
  bool Step(int done, int total);
  // What the Stop button does; work that watches StopFlag ends early.
  void Stop() { stop_ = true; }
  bool Stopped() const { return stop_; }
  const std::atomic<bool>& StopFlag() const { return stop_; }

  // The run going on now, if any (tests stop it from a timer).
  static TLongRun* Current();

 private:
  void Turn();
  QWidget* window_;
  QPointer<QProgressDialog> dialog_;
  WideString label_;
  QElapsedTimer started_, lastTurn_;
  std::atomic<bool> stop_{false};
  TLongRun* outer_;
  class TInputBlock;
  TInputBlock* block_;
};

// Runs call on the thread of context: at once when that is this thread, else
// queued there while this thread waits (that thread turns its event loop, as
// the window's does while a run is on a worker). What call throws is thrown
// here. A handler a worker calls asks its boxes through this.
void CallOnThreadOf(QObject* context, const std::function<void()>& call);

}  // namespace lz::demo
