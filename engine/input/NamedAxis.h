#pragma once
#include <string>
#include <vector>

#include "engine/input/AxisInput.h"

namespace gc {

// An axis scripts read by name. Its devices and its virtual source (on-screen controls,
// scripted steps) feed one value, so every reader of the name sees the same number:
// - among the devices the one pushed furthest wins;
// - a virtual write takes the axis over at once and holds it while the written value is not 0;
// - a device takes it back when one of its keys goes down or up or its stick or pointer moves,
//   and a virtual value of 0 hands it back at the next frame.
class NamedAxis {
 public:
  explicit NamedAxis(std::string name) : name_(std::move(name)) {}

  void AddInput(const AxisInput& input) { inputs_.push_back(input); }
  void ClearInputs() { inputs_.clear(); }
  bool hasDevices() const { return !inputs_.empty(); }

  void AddVirtual() { ++virtualUsers_; }
  // True when no virtual user is left.
  bool RemoveVirtual();
  bool hasVirtual() const { return virtualUsers_ > 0; }
  void SetVirtual(float value);

  void BeginFrame(const InputDevices& devices, float deltaTime);

  const std::string& name() const { return name_; }
  float value() const { return virtualOwns_ ? virtualValue_ : deviceValue_; }
  float rawValue() const { return virtualOwns_ ? virtualValue_ : deviceRaw_; }

 private:
  std::string name_;
  std::vector<AxisInput> inputs_;
  float deviceValue_ = 0.0f;
  float deviceRaw_ = 0.0f;
  int virtualUsers_ = 0;
  float virtualValue_ = 0.0f;
  bool virtualOwns_ = false;
};

}  // namespace gc
