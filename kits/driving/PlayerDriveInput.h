#pragma once
#include "kits/driving/DriveRequest.h"
#include "kits/driving/DrivingInputSource.h"

namespace gc {

// The player's request to the vehicle he drives. In touch mode it is the dispatcher's values:
// throttle from the forward request unless that is 0, else the reverse request; steering,
// hand brake and shift as held there. In simple mode it is the keyboard: the "Vertical" and
// "Horizontal" axes, Space for the hand brake and Left Shift for shifting. In both, a pad's
// right trigger is the gas, its left trigger the brake and reverse, its left stick the wheel.
class PlayerDriveInput {
 public:
  static DrivingControlMode mode();
  static DriveRequest Read();
  // True once when the player asks to get in or out with the keyboard (simple mode).
  static bool ToggleKeyDown();
};

}  // namespace gc
