#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputDevices.h"
#include "engine/input/NamedAxis.h"
#include "engine/input/NamedButton.h"

namespace gc {

// The input server: devices, named axes and buttons, and which clock a read belongs to.
// Knows nothing of objects; the static Input and InputEvents front it for game code and for
// the window layer.
class InputSystem {
 public:
  InputSystem();

  // The one server of the process. Scripts go through Input, which also attaches it to the
  // current world's loop; this accessor does not.
  static InputSystem& instance();

  InputDevices& devices() { return devices_; }
  const InputDevices& devices() const { return devices_; }

  // Frame boundaries, driven by the player loop.
  void BeginFrame(float unscaledDeltaTime);
  void BeginFixedStep();
  void EndFixedStep();
  bool inFixedStep() const { return inFixedStep_; }

  // Named axes and buttons. Find* returns null for an unknown name; Lookup* also says so in
  // the log, once per name.
  NamedAxis* FindAxis(std::string_view name);
  NamedButton* FindButton(std::string_view name);
  const NamedAxis* LookupAxis(std::string_view name);
  const NamedButton* LookupButton(std::string_view name);
  NamedAxis& DefineAxis(std::string_view name);
  NamedButton& DefineButton(std::string_view name);
  void RemoveVirtualAxis(std::string_view name);
  void RemoveVirtualButton(std::string_view name);

  // Devices back to rest, bindings back to the defaults, virtual sources gone.
  void Reset();

 private:
  void ReportUnknown(std::string_view kind, std::string_view name);

  InputDevices devices_;
  std::vector<std::unique_ptr<NamedAxis>> axes_;
  std::vector<std::unique_ptr<NamedButton>> buttons_;
  std::set<std::string, std::less<>> reported_;
  bool inFixedStep_ = false;
};

}  // namespace gc
