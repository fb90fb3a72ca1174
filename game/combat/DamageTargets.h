#pragma once

namespace gc {

class GameObject;

// What the hero's shots, blows and the vehicles' bullets can hurt. The modules of the targets
// implement these on their components, so the combat rules need none of their headers.

// A ground robot (its health component).
class RobotTarget {
 public:
  virtual ~RobotTarget() = default;
  virtual void ReduceEnemyHealth(float damage) = 0;
};

// The runner of the chase missions.
class RunnerTarget {
 public:
  virtual ~RunnerTarget() = default;
  virtual void ReduceEnemyHealth(float damage) = 0;
};

// A pedestrian.
class CivilianTarget {
 public:
  virtual ~CivilianTarget() = default;
  virtual void GetDamage(float damageAmt) = 0;
};

// An explosive vehicle or charge on the vehicle layer.
class BlastTarget {
 public:
  virtual ~BlastTarget() = default;
  virtual void GetDamage(float damage, GameObject* hitObject) = 0;
};

// The second kind of charge, on the static-tank layer.
class Blast2Target {
 public:
  virtual ~Blast2Target() = default;
  virtual void GetDamage(float damage, GameObject* hitObject) = 0;
};

// A charge of explosives beside an enemy vehicle, which a missile sets off.
class ChargeTarget {
 public:
  virtual ~ChargeTarget() = default;
  virtual void DisableTNT() = 0;
};

}  // namespace gc
