#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// Starts the reporting bridge when its object is made, keeps it across scenes, and installs the
// plug-in's crash handler 1, 2, 3 and 4 seconds later. One starter runs for the whole game.
class UseOfCrashListner : public Script {
 public:
  static inline Ref<UseOfCrashListner> instance;

  void Awake() override;
  void SetHandler();
};

}  // namespace gc
