// Where the running program lives, for data files shipped beside it.
#pragma once

#include <filesystem>

namespace lz {

// The folder of the running executable; empty when it cannot be told.
std::filesystem::path ProgramDirectory();

// A relative name is looked for in the current folder first, then beside the
// program; an absolute one is taken as it is. Returns the first existing
// candidate, or the name unchanged when none exists.
std::filesystem::path LocateDataFile(const std::filesystem::path& name);

}  // namespace lz
