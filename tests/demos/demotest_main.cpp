// The demo's application object, which every window test needs, without a
// display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "demos/demoapp.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  lz::demo::TDemoApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
