/*
 * Runs each way of pressing something through the same table of frame scripts and compares what is
 * read with an expected trace. RunFrames feeds the events, takes the frame's snapshot, reads
 * inside each fixed step and then reads once more as Update would. The table holds both clocks to
 * one rule: an edge reaches Update once and the fixed steps once, even when some frames have no
 * fixed step.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/input/InputFixture.h"

namespace gc::test {
namespace {

// A way of pressing something and of reading it back.
struct Source {
  const char* name;
  // These callables hide the device, so the same table runs against keys, named buttons, virtual
  // buttons and pads.
  std::function<void()> press, release;
  std::function<bool()> held, down, up;
};

// The gamepad entry presses on pad 1 but reads without naming a pad, so it goes through the reads
// that cover all pads.
std::vector<Source> Sources() {
  return {
      {"key", [] { InputEvents::KeyDown(KeyCode::H); }, [] { InputEvents::KeyUp(KeyCode::H); },
       [] { return Input::GetKey(KeyCode::H); }, [] { return Input::GetKeyDown(KeyCode::H); },
       [] { return Input::GetKeyUp(KeyCode::H); }},
      {"named button from its key", [] { InputEvents::KeyDown(KeyCode::Space); },
       [] { InputEvents::KeyUp(KeyCode::Space); }, [] { return Input::GetButton("Jump"); },
       [] { return Input::GetButtonDown("Jump"); }, [] { return Input::GetButtonUp("Jump"); }},
      {"virtual button", [] { Input::PressVirtualButton("Punch"); }, [] { Input::ReleaseVirtualButton("Punch"); },
       [] { return Input::GetButton("Punch"); }, [] { return Input::GetButtonDown("Punch"); },
       [] { return Input::GetButtonUp("Punch"); }},
      {"gamepad button", [] { InputEvents::GamepadButtonDown(1, GamepadButton::Y); },
       [] { InputEvents::GamepadButtonUp(1, GamepadButton::Y); },
       [] { return Input::GetGamepadButton(GamepadButton::Y); },
       [] { return Input::GetGamepadButtonDown(GamepadButton::Y); },
       [] { return Input::GetGamepadButtonUp(GamepadButton::Y); }},
  };
}

struct FrameSpec {
  std::string events;  // fed before the frame: P press, R release
  int fixedSteps;
};

struct Case {
  const char* what;
  std::vector<FrameSpec> frames;
  // Per frame, each fixed step's reads ("f" + flags) then Update's ("u" + flags);
  // flags D down, U up, H held, "." none.
  std::string expected;
};

// The letters come in the fixed order D, U, H, and the expected strings must keep to it.
std::string Flags(const Source& s) {
  std::string f;
  if (s.down()) f += 'D';
  if (s.up()) f += 'U';
  if (s.held()) f += 'H';
  return f.empty() ? "." : f;
}

// Runs frames the way the player loop does: snapshot, fixed steps, then Update.
std::string RunFrames(const Source& s, const std::vector<FrameSpec>& frames) {
  std::string out;
  for (const FrameSpec& frame : frames) {
    // Events apply in order before the snapshot, so "PR" is a tap and "RP" a release followed by a
    // new press.
    for (char e : frame.events) (e == 'P' ? s.press : s.release)();
    Input::BeginFrame(1.0f / 60.0f);
    if (!out.empty()) out += " | ";
    for (int i = 0; i < frame.fixedSteps; ++i) {
      // Between these two calls the reads answer for the fixed clock, and afterwards for the frame
      // again, so the flags must be taken inside the pair.
      Input::BeginFixedStep();
      out += "f" + Flags(s) + " ";
      Input::EndFixedStep();
    }
    out += "u" + Flags(s);
  }
  return out;
}

// In the tap without fixed steps, {"PR", 0}, {"", 0}, {"", 1}, Update sees DH and then U over two
// frames. The first fixed step comes in the third frame and gets both edges at once, DU without H,
// because the key is up by then.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"press in a frame with a fixed step", {{"P", 1}, {"", 1}}, "fDH uDH | fH uH"},
      {"press in a frame without a fixed step waits for the next step",
       {{"P", 0}, {"", 1}, {"", 1}},
       "uDH | fDH uH | fH uH"},
      {"press in a frame with two fixed steps shows in the first only", {{"P", 2}}, "fDH fH uDH"},
      {"release lasts one frame", {{"P", 1}, {"R", 1}, {"", 1}}, "fDH uDH | fU uU | f. u."},
      {"release in a frame without a fixed step", {{"P", 1}, {"R", 0}, {"", 1}}, "fDH uDH | uU | fU u."},
      {"tap between two frames is held one frame, then up", {{"PR", 1}, {"", 1}, {"", 1}}, "fDH uDH | fU uU | f. u."},
      {"tap over frames without fixed steps reaches the next step once",
       {{"PR", 0}, {"", 0}, {"", 1}},
       "uDH | uU | fDU u."},
      {"let go and pressed again between frames", {{"P", 1}, {"RP", 1}, {"", 1}}, "fDH uDH | fDUH uDUH | fH uH"},
      {"a repeated press is no new press", {{"P", 1}, {"P", 1}}, "fDH uDH | fH uH"},
  };
  return cases;
}

TEST_F(InputTest, EachEdgeIsSeenOnceByUpdateAndOnceByFixedSteps) {
  for (const Source& source : Sources()) {
    for (const Case& c : Cases()) {
      // Some cases end with the source still held; without the reset the next case's first press
      // would raise no down edge.
      Input::Reset();
      EXPECT_EQ(RunFrames(source, c.frames), c.expected) << source.name << ": " << c.what;
    }
  }
}

}  // namespace
}  // namespace gc::test
