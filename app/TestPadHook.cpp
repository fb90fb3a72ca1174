/*
 * Lets a growing text file drive an SDL virtual game controller. Poll reads the complete lines
 * added since its last call and hands each to Run, which attaches or detaches the pad or passes a
 * button or axis on to Press or Move. Those two look up which raw part SDL's mapping ties to the
 * name and set that part. readTo_ carries the place in the file from one call to the next, and
 * device_ is -1 while no pad is attached.
 */
#include "app/TestPadHook.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace gc::app {

std::unique_ptr<TestPadHook> TestPadHook::FromEnvironment() {
  const char* path = std::getenv("GANGCITY_TEST_PAD");
  if (!path || !*path) return nullptr;
  Debug::Log(std::string("test pad: reading commands from ") + path);
  return std::make_unique<TestPadHook>(path);
}

TestPadHook::TestPadHook(std::string path) : path_(std::move(path)) {
  // Opening at the end makes tellg the file's size. If the file does not exist yet, readTo_ stays
  // 0 and a file made later is read from its start.
  std::ifstream in(path_, std::ios::ate);
  if (in) readTo_ = static_cast<long long>(in.tellg());  // only what is written from now on
}

TestPadHook::~TestPadHook() {
  // The handles are closed before the device behind them is detached.
  if (controller_) SDL_GameControllerClose(controller_);
  if (joystick_) SDL_JoystickClose(joystick_);
  if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
}

void TestPadHook::Poll() {
  std::ifstream in(path_);
  if (!in) return;
  in.seekg(readTo_);
  std::string line;
  while (std::getline(in, line)) {
    // Hitting the end means the newline is still missing. From "button a 1" with its newline and
    // then "butt", the first line runs and readTo_ becomes 11; "butt" is read again next time.
    if (in.eof()) break;  // a line still being written
    readTo_ = static_cast<long long>(in.tellg());
    Run(line);
  }
}

void TestPadHook::Run(const std::string& line) {
  std::istringstream words(line);
  std::string verb, name;
  words >> verb;
  if (verb == "connect" && device_ < 0) {
    // Takes the rest of the line, so a pad's name may hold spaces.
    std::getline(words >> std::ws, name);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.nhats = 1;  // a layout SDL knows by the name may put the D-pad on a hat
    desc.name = name.empty() ? "Test Pad" : name.c_str();
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    joystick_ = device_ >= 0 ? SDL_JoystickOpen(device_) : nullptr;
    controller_ = device_ >= 0 ? SDL_GameControllerOpen(device_) : nullptr;
    if (!joystick_ || !controller_)
      Debug::LogError(std::string("test pad: cannot attach a virtual pad: ") + SDL_GetError());
  } else if (verb == "disconnect" && device_ >= 0) {
    SDL_GameControllerClose(controller_);
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(device_);
    controller_ = nullptr;
    joystick_ = nullptr;
    device_ = -1;
  } else if (verb == "button" && controller_) {
    // A missing or unreadable number counts as 0, a release.
    int down = 0;
    words >> name >> down;
    Press(name, down != 0);
  } else if (verb == "axis" && controller_) {
    float value = 0.0f;
    words >> name >> value;
    Move(name, value);
  } else {
    Debug::LogWarning("test pad: cannot do \"" + line + "\"");
  }
}

// Through SDL's mapping of the virtual pad (a name it knows may get another layout).
void TestPadHook::Press(const std::string& name, bool down) {
  SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
  // A name SDL does not know yields a bind of type none, which ends in the warning below.
  SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForButton(controller_, b);
  if (bind.bindType == SDL_CONTROLLER_BINDTYPE_BUTTON) {
    SDL_JoystickSetVirtualButton(joystick_, bind.value.button, down ? 1 : 0);
  } else if (bind.bindType == SDL_CONTROLLER_BINDTYPE_HAT) {
    // One hat holds all its directions as bits, so the others must survive a change. With up (1)
    // and right (2) held it is 3, and releasing up leaves 2.
    hat_ = static_cast<unsigned char>(down ? hat_ | bind.value.hat.hat_mask : hat_ & ~bind.value.hat.hat_mask);
    SDL_JoystickSetVirtualHat(joystick_, bind.value.hat.hat, hat_);
  } else {
    Debug::LogWarning("test pad: no button \"" + name + "\"");
  }
}

void TestPadHook::Move(const std::string& name, float value) {
  SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(name.c_str());
  SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForAxis(controller_, a);
  if (bind.bindType != SDL_CONTROLLER_BINDTYPE_AXIS) {
    Debug::LogWarning("test pad: no axis \"" + name + "\"");
    return;
  }
  // The game reads sticks with up positive; SDL reports down positive.
  if (a == SDL_CONTROLLER_AXIS_LEFTY || a == SDL_CONTROLLER_AXIS_RIGHTY) value = -value;
  bool trigger = a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  // SDL reads a trigger's raw axis from -32768 (released) up, a stick's from the centre.
  float raw =
      trigger ? Mathf::Clamp(value, 0.0f, 1.0f) * 65535.0f - 32768.0f : Mathf::Clamp(value, -1.0f, 1.0f) * 32767.0f;
  // A trigger at 0 becomes -32768 and at 1 becomes 32767; lefty at 1 was turned to -1 above and
  // becomes -32767.
  SDL_JoystickSetVirtualAxis(joystick_, bind.value.axis, static_cast<Sint16>(Mathf::Clamp(raw, -32768.0f, 32767.0f)));
}

}  // namespace gc::app
