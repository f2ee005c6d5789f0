/*
 * Keeps the window alive during long work by turning Qt's event loop, either while a worker thread
 * runs or between slices on the window's own thread. Turn opens the progress dialog once a run has
 * lasted kShowAfter, and an application-wide event filter holds back input to the window until the
 * run is destroyed. Stopping is cooperative: the dialog's button only sets a flag, which Step
 * reports and the work may watch.
 */
#include "demos/demoprogress.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <exception>
#include <thread>

#include "demos/demotext.h"

namespace lz::demo {

namespace {
TLongRun* gCurrent = nullptr;
}  // namespace

// Swallows the user's input to the window while a run goes on; the progress
// dialog, a window of its own, still takes it.
class TLongRun::TInputBlock : public QObject {
 public:
  explicit TInputBlock(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~TInputBlock() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
        // window() gives the top-level ancestor, so a click on a nested control matches too; the
        // type test must come first because the cast holds only for widgets.
        return watched->isWidgetType() && window_ != nullptr &&
               static_cast<QWidget*>(watched)->window() == window_;
      case QEvent::Close:
        // Closing the window would free the component the run works on.
        return watched == window_;
      default:
        return false;
    }
  }

 private:
  QWidget* window_;
};

// Runs nest like a stack: outer_ keeps the enclosing run and the destructor restores it, so an
// inner run must end first.
TLongRun::TLongRun(QWidget* window, const WideString& label)
    : window_(window), label_(label), outer_(gCurrent), block_(new TInputBlock(window)) {
  gCurrent = this;
  started_.start();
  lastTurn_.start();
}

TLongRun::~TLongRun() {
  delete dialog_.data();
  delete block_;
  gCurrent = outer_;
}

TLongRun* TLongRun::Current() { return gCurrent; }

void TLongRun::Turn() {
  if (!dialog_ && started_.elapsed() >= kShowAfter) {
    dialog_ = new QProgressDialog(ToQ(label_), QStringLiteral("Stop"), 0, 0, window_);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    // Otherwise the dialog would reset and hide itself when Step reports the maximum, though the
    // run goes on.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    QObject::connect(dialog_, &QProgressDialog::canceled, [this] { Stop(); });
    dialog_->show();
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents, kTurnEvery / 2);
  lastTurn_.restart();
}

void TLongRun::OffThread(const std::function<void()>& work) {
  std::atomic<bool> done{false};
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    done = true;
  });
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(kTurnEvery / 5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done) {
      loop.quit();
    } else if (!dialog_ && started_.elapsed() >= kShowAfter) {
      // Needed only to open the dialog; after that loop.exec serves its events.
      Turn();
    }
  });
  poll.start();
  if (!done) loop.exec();
  // The join comes before failure is read, so the worker's write to it is complete.
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

bool TLongRun::Step(int done, int total) {
  if (lastTurn_.elapsed() >= kTurnEvery) {
    if (dialog_ && total > 0) {
      dialog_->setMaximum(total);
      dialog_->setValue(done);
    }
    Turn();
  }
  return !stop_;
}

void CallOnThreadOf(QObject* context, const std::function<void()>& call) {
  // A blocking queued call to the own thread would deadlock, so this case calls directly.
  if (QThread::currentThread() == context->thread()) {
    call();
    return;
  }
  std::exception_ptr failure;
  QMetaObject::invokeMethod(
      context,
      [&] {
        try {
          call();
        } catch (...) {
          failure = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace lz::demo
