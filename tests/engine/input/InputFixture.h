#pragma once
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"

namespace gc::test {

// A fresh input server per test, advanced one 60 Hz frame at a time.
class InputTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  static void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) Input::BeginFrame(kFrame);
  }
};

}  // namespace gc::test
