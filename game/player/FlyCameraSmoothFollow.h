#pragma once
#include "kits/driving/FollowCamera.h"

namespace gc {

// The camera behind the flying hero: the follow of the vehicles' cameras, aimed each time it is
// switched on at whatever the player controls then (the hero, when he takes off).
class FlyCameraSmoothFollow : public FollowCamera {
 public:
  void OnEnable() override;
};

}  // namespace gc
