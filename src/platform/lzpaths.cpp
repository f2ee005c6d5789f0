/*
 * Finds data files, falling back to the executable's folder as Linux's /proc link names it.
 */
#include "platform/lzpaths.h"

#include <system_error>

namespace lz {

std::filesystem::path ProgramDirectory() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path();
}

std::filesystem::path LocateDataFile(const std::filesystem::path& name) {
  std::error_code ec;
  // With ec passed, a check that fails counts as absent instead of throwing, and the search goes
  // on.
  if (name.empty() || name.is_absolute() || std::filesystem::exists(name, ec)) return name;
  const std::filesystem::path dir = ProgramDirectory();
  if (!dir.empty()) {
    const std::filesystem::path beside = dir / name;
    if (std::filesystem::exists(beside, ec)) return beside;
  }
  return name;
}

}  // namespace lz
