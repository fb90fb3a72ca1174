#pragma once
#include <string>
#include <vector>

#include "engine/input/ButtonState.h"
#include "engine/input/KeyCode.h"

namespace gc {

class InputDevices;

// A button scripts read by name ("Jump", "Fire1", "Punch"). Its keys and its virtual source
// (an on-screen button, a scripted press) count as one button: it is held while any of them is,
// and goes down once however many of them are pressed together. So a key bound both here and to
// an on-screen button that presses the same name gives one press, not two.
class NamedButton {
 public:
  explicit NamedButton(std::string name) : name_(std::move(name)) {}

  void AddKey(KeyCode key) { keys_.push_back(key); }
  void ClearKeys() { keys_.clear(); }
  bool hasDevices() const { return !keys_.empty(); }

  void AddVirtual() { ++virtualUsers_; }
  // True when no virtual user is left; a virtual press still held is let go.
  bool RemoveVirtual();
  bool hasVirtual() const { return virtualUsers_ > 0; }
  void PressVirtual();
  void ReleaseVirtual();

  void BeginFrame(const InputDevices& devices);
  void BeginFixedStep() { state_.BeginFixedStep(); }
  void EndFixedStep() { state_.EndFixedStep(); }

  const std::string& name() const { return name_; }
  const ButtonState& state() const { return state_; }

 private:
  std::string name_;
  std::vector<KeyCode> keys_;
  int virtualUsers_ = 0;
  ButtonState virtual_;
  ButtonState state_;
};

}  // namespace gc
