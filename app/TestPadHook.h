#pragma once
#include <memory>
#include <string>

struct _SDL_Joystick;
struct _SDL_GameController;

namespace gc::app {

// For trying the game with a pad where none is plugged in (a test machine, a window under
// Xvfb): with GANGCITY_TEST_PAD naming a file, lines appended to it work an SDL virtual pad,
// so its events take the same path as a real pad's. Lines: "connect NAME", "disconnect",
// "button NAME 1|0" (SDL's names: a, b, start, dpup...), "axis NAME VALUE" (leftx, lefty,
// righttrigger...; sticks -1..1 with up positive, triggers 0..1). Off without the variable.
class TestPadHook {
 public:
  // Null when the variable is not set.
  static std::unique_ptr<TestPadHook> FromEnvironment();
  explicit TestPadHook(std::string path);
  ~TestPadHook();
  TestPadHook(const TestPadHook&) = delete;
  TestPadHook& operator=(const TestPadHook&) = delete;

  // Carries out the lines added since the last call (once a frame, before the window's events).
  void Poll();

 private:
  void Run(const std::string& line);
  void Press(const std::string& name, bool down);
  void Move(const std::string& name, float value);

  std::string path_;
  long long readTo_ = 0;
  int device_ = -1;
  _SDL_Joystick* joystick_ = nullptr;
  _SDL_GameController* controller_ = nullptr;  // the mapping SDL chose: which raw part is which
  unsigned char hat_ = 0;
};

}  // namespace gc::app
