// The program's log: lines handed to it are queued and written, each with a
// time stamp, to a file named after the program and the day
// ("<program without extension>_YYYY-MM-DD.Log", appended to) by a writer
// thread every 500 ms. Destroying the logger (or Close) writes what is still
// queued and ends the thread, so no line is lost at exit.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace lz::demo {

class TLogger {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  TLogger();
  ~TLogger();
  TLogger(const TLogger&) = delete;
  TLogger& operator=(const TLogger&) = delete;

  // The file target for a program file, by the day of `when` (local time).
  static std::filesystem::path LogFileName(const std::filesystem::path& programFile,
                                           std::chrono::system_clock::time_point when);

  // Sets the clock used for the file name and the time stamps (tests).
  void SetClock(Clock clock);
  // Attaches the file target of programFile and starts the writer thread.
  // Lines logged before are kept and written there too.
  void AttachFile(const std::filesystem::path& programFile);
  std::filesystem::path FileName() const;

  // Queues one line (8-bit text, written as given).
  void Log(std::string_view line);
  // Queues one line marked as an error.
  void LogError(std::string_view line);
  // Writes every queued line now, on the caller's thread.
  void Flush();
  // Flushes and ends the writer thread; later lines are written by Flush only.
  void Close();

 private:
  void WriterLoop();
  // Appends the queued lines to the file; the caller holds no lock.
  void WriteQueued();

  mutable std::mutex mutex_;
  std::mutex fileMutex_;  // keeps the lines of two writers apart and in order
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  std::filesystem::path file_;
  Clock clock_;
  bool stop_ = false;
  std::thread writer_;
};

// The process-wide logger of the program.
TLogger& AppLogger();

// The program's first step: attach the log file of programFile to logger and
// write "Application <full path> started".
void StartLogging(TLogger& logger, const std::filesystem::path& programFile);

}  // namespace lz::demo
