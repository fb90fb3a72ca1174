#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"

// Every letter is a key a scene can name, X included (a macro once swallowed it).
TEST(KeyCodeNames, EveryLetterParses) {
  for (char c = 'A'; c <= 'Z'; ++c) {
    std::string name(1, c);
    auto key = gc::ParseKeyCode(name);
    ASSERT_TRUE(key.has_value()) << name;
    EXPECT_EQ(gc::KeyCodeName(*key), name);
  }
}
