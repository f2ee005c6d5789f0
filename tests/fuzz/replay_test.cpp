// The fuzz targets' checks over the seed corpus and over every input that
// once failed, so that a fixed fault stays fixed in the ordinary test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzzchecks.h"

#ifndef LZ_FUZZ_DIR
#error "LZ_FUZZ_DIR names the fuzz folder"
#endif

namespace lz {
namespace replay_test {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FuzzReplay, SeedsAndRegressions) {
  int inputs = 0;
  for (const char* folder : {"corpus", "regressions"}) {
    const std::filesystem::path dir = std::filesystem::path(LZ_FUZZ_DIR) / folder;
    if (!std::filesystem::exists(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
      const std::string bytes = ReadBytes(entry.path());
      const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
      const char* lexer = fuzz::CheckLexer(data, bytes.size());
      EXPECT_EQ(lexer, nullptr) << entry.path() << ": " << lexer;
      const char* component = fuzz::CheckComponent(data, bytes.size());
      EXPECT_EQ(component, nullptr) << entry.path() << ": " << component;
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0) << "no seed inputs found in " << LZ_FUZZ_DIR;
}

}  // namespace replay_test
}  // namespace lz
