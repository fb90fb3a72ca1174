#pragma once
#include "kits/driving/CameraSmoothFollow.h"

namespace gc {

// The camera behind the flying hero: the follow of CameraSmoothFollow, aimed each time it is
// switched on at whatever the player controls then (the hero, when he takes off).
class FlyCameraSmoothFollow : public CameraSmoothFollow {
 public:
  void OnEnable() override;
};

}  // namespace gc
