/*
 * Opens and closes SDL game controllers and turns their events into window events tagged with a
 * small pad number. An added event fills controllers_ and slots_ under SDL's instance id, later
 * events look the id up there, and removal erases both entries, so the two maps hold the same ids.
 * CloseAll empties them and must run while SDL's controller subsystem is still up.
 */
#include "engine/render/context/ControllerEvents.h"

#include <SDL2/SDL.h>

#include "engine/math/Mathf.h"

namespace gc {

ControllerEvents::~ControllerEvents() { CloseAll(); }

void ControllerEvents::CloseAll() {
  for (auto& [id, pad] : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
  controllers_.clear();
  slots_.clear();
}

int ControllerEvents::FreeSlot() const {
  // Tries numbers from 0 up and returns the first that no pad holds: with 0 and 2 taken it gives
  // 1.
  for (int slot = 0;; ++slot) {
    bool used = false;
    for (const auto& [id, taken] : slots_) used = used || taken == slot;
    if (!used) return slot;
  }
}

bool ControllerEvents::Translate(const SDL_Event& e, const Handler& handler) {
  WindowEvent out;
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    // For an added event `which` is a device index, not an instance id, so the id has to be read
    // from the opened pad.
    SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
    if (!pad) return true;
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (controllers_.count(id)) {  // SDL reports pads present at start twice
      // SDL counts opens per pad, so this undoes the extra open and leaves the stored handle
      // usable.
      SDL_GameControllerClose(pad);
      return true;
    }
    int slot = FreeSlot();
    controllers_[id] = pad;
    slots_[id] = slot;
    out.type = WindowEventType::ControllerAdded;
    out.controller = slot;
    const char* name = SDL_GameControllerName(pad);
    out.text = name ? name : "";
    if (char* mapping = SDL_GameControllerMapping(pad)) {
      out.mapping = mapping;
      SDL_free(mapping);
    }
    handler(out);
    return true;
  }
  if (e.type != SDL_CONTROLLERDEVICEREMOVED && e.type != SDL_CONTROLLERBUTTONDOWN && e.type != SDL_CONTROLLERBUTTONUP &&
      e.type != SDL_CONTROLLERAXISMOTION)
    return false;
  int id = e.type == SDL_CONTROLLERDEVICEREMOVED ? e.cdevice.which
           : e.type == SDL_CONTROLLERAXISMOTION  ? e.caxis.which
                                                 : e.cbutton.which;
  auto slot = slots_.find(id);
  if (slot == slots_.end()) return true;
  // Copied before the removal case erases the entry the iterator points to.
  out.controller = slot->second;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEREMOVED:
      out.type = WindowEventType::ControllerRemoved;
      SDL_GameControllerClose(static_cast<SDL_GameController*>(controllers_[id]));
      controllers_.erase(id);
      slots_.erase(slot);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      out.type = e.type == SDL_CONTROLLERBUTTONDOWN ? WindowEventType::ControllerButtonDown
                                                    : WindowEventType::ControllerButtonUp;
      out.control = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      break;
    default: {
      auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
      out.type = WindowEventType::ControllerAxis;
      out.control = SDL_GameControllerGetStringForAxis(axis);
      // The raw range is -32768 to 32767, so a full negative push gives about -1.00003 and needs
      // the clamp below.
      float v = static_cast<float>(e.caxis.value) / 32767.0f;
      // Sticks report down as positive; the game reads up as positive.
      if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
      out.value = Mathf::Clamp(v, -1.0f, 1.0f);
      break;
    }
  }
  handler(out);
  return true;
}

}  // namespace gc
