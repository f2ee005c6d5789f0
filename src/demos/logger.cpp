/*
 * Queues log lines in memory and lets a background thread append them to a file, so a caller that
 * logs does no file work. Log and LogError stamp a line and queue it under mutex_; WriterLoop
 * wakes about twice a second and has WriteQueued move the queue to disk. Lines logged before
 * AttachFile names a target wait in the queue. Close stops the thread and then writes what is
 * left.
 */
#include "demos/logger.h"

#include <ctime>
#include <fstream>

namespace lz::demo {

namespace {
constexpr auto kWriteInterval = std::chrono::milliseconds(500);

std::tm LocalTime(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

std::string Stamp(std::chrono::system_clock::time_point when) {
  const std::tm tm = LocalTime(when);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      when.time_since_epoch()).count() % 1000;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                static_cast<int>(ms));
  return buf;
}
}  // namespace

TLogger::TLogger() : clock_([] { return std::chrono::system_clock::now(); }) {}

TLogger::~TLogger() { Close(); }

// The day is fixed when the name is built: demo.exe gives demo_, the local day and .Log in the
// same folder.
std::filesystem::path TLogger::LogFileName(const std::filesystem::path& programFile,
                                           std::chrono::system_clock::time_point when) {
  const std::tm tm = LocalTime(when);
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday);
  std::filesystem::path name = programFile;
  name.replace_extension();
  name += std::string("_") + date + ".Log";
  return name;
}

void TLogger::SetClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

void TLogger::AttachFile(const std::filesystem::path& programFile) {
  {
    std::lock_guard lock(mutex_);
    file_ = LogFileName(programFile, clock_());
    // Cleared before the thread starts; after an earlier Close the new loop would otherwise end at
    // once.
    stop_ = false;
  }
  if (!writer_.joinable()) writer_ = std::thread([this] { WriterLoop(); });
}

std::filesystem::path TLogger::FileName() const {
  std::lock_guard lock(mutex_);
  return file_;
}

void TLogger::Log(std::string_view line) {
  // The clock runs with mutex_ held, so queue order is stamping order, and a clock that calls back
  // into the logger would deadlock.
  std::lock_guard lock(mutex_);
  queue_.push_back(Stamp(clock_()) + "  " + std::string(line));
}

void TLogger::LogError(std::string_view line) {
  std::lock_guard lock(mutex_);
  queue_.push_back(Stamp(clock_()) + "  ERROR  " + std::string(line));
}

void TLogger::Flush() { WriteQueued(); }

void TLogger::Close() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
  // Picks up lines queued after the thread's last pass, or all of them if no thread ran.
  WriteQueued();
}

void TLogger::WriterLoop() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    wake_.wait_for(lock, kWriteInterval, [this] { return stop_; });
    // WriteQueued takes mutex_ itself, and the mutex is not recursive.
    lock.unlock();
    WriteQueued();
    lock.lock();
  }
}

void TLogger::WriteQueued() {
  // Held across both the swap and the write, so batches from Flush and the writer thread reach the
  // file in queue order. It is taken before mutex_, which is released before the slow file work.
  std::lock_guard fileLock(fileMutex_);
  std::deque<std::string> lines;
  std::filesystem::path file;
  {
    std::lock_guard lock(mutex_);
    if (file_.empty()) return;  // no target yet: keep the lines
    lines.swap(queue_);
    file = file_;
  }
  if (lines.empty()) return;
  std::ofstream out(file, std::ios::binary | std::ios::app);
  for (const std::string& line : lines) out << line << "\r\n";
}

TLogger& AppLogger() {
  static TLogger logger;
  return logger;
}

void StartLogging(TLogger& logger, const std::filesystem::path& programFile) {
  logger.AttachFile(programFile);
  logger.Log("Application <" + programFile.string() + "> started");
}

}  // namespace lz::demo
