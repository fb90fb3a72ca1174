/*
 * Checks that window scancodes become the key names the input layer reads, with the digit row and
 * the keypad kept apart, as in Alpha1 and Keypad5.
 */
#include "engine/render/context/KeyNames.h"

#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"

namespace gc::test {
namespace {

TEST(KeyNamesTest, WindowKeysAreNamedAsTheInputReadsThem) {
  struct Case {
    int scancode;
    const char* name;
  } cases[] = {
      {SDL_SCANCODE_W, "W"},           {SDL_SCANCODE_1, "Alpha1"},        {SDL_SCANCODE_0, "Alpha0"},
      {SDL_SCANCODE_F12, "F12"},       {SDL_SCANCODE_KP_5, "Keypad5"},    {SDL_SCANCODE_LSHIFT, "LeftShift"},
      {SDL_SCANCODE_UP, "UpArrow"},    {SDL_SCANCODE_SPACE, "Space"},     {SDL_SCANCODE_ESCAPE, "Escape"},
      {SDL_SCANCODE_RETURN, "Return"}, {SDL_SCANCODE_GRAVE, "BackQuote"}, {SDL_SCANCODE_KP_ENTER, "KeypadEnter"},
  };
  for (const Case& c : cases) {
    std::string name = KeyNames::FromScancode(c.scancode);
    EXPECT_EQ(name, c.name);
    // A name may match the table and still mean nothing to the input, so each one is also parsed
    // there.
    EXPECT_TRUE(ParseKeyCode(name).has_value()) << name << " is not a key the input knows";
  }
}

}  // namespace
}  // namespace gc::test
