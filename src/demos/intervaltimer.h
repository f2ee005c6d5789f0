// The interval timer of the pretty-print run: wall time at sub-millisecond
// resolution, and its text in the status bar's form.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace lz::demo {

class TIntervalTimer {
 public:
  void Start() {
    start_ = std::chrono::steady_clock::now();
    running_ = true;
  }
  void Stop() {
    if (running_) elapsed_ = std::chrono::steady_clock::now() - start_;
    running_ = false;
  }
  // Seconds between Start and Stop (up to now while running).
  double ElapsedTime() const {
    const auto d = running_ ? std::chrono::steady_clock::now() - start_ : elapsed_;
    return std::chrono::duration<double>(d).count();
  }

 private:
  std::chrono::steady_clock::time_point start_{};
  std::chrono::steady_clock::duration elapsed_{};
  bool running_ = false;
};

// "Escaped time : 0.12 sec": two digits after the point.
inline std::string ElapsedTimeText(double seconds) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "Escaped time : %.2f %s", seconds, "sec");
  return buf;
}

}  // namespace lz::demo
