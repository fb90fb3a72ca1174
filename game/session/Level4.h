#pragma once
#include "engine/core/Script.h"

namespace gc {

// On level 4's drop point: the car tagged "DropCarLV4" arriving ends the drive and the level.
class Level4 : public Script {
 public:
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace gc
