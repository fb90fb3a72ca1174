#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// Keeps the open city's gangs manned: every second gangster killed brings a fresh pair, 30 s
// later, at its two posts. Kills beyond the second before the pair arrives change nothing.
class GangsterInOpenWorld : public Script {
 public:
  static constexpr int kKillsPerPair = 2;
  static constexpr float kPairDelay = 30.0f;  // s

  static inline Ref<GangsterInOpenWorld> instance;
  static void ResetClassValues() { instance = nullptr; }

  Ref<GameObject> gangstar1;
  Ref<GameObject> gangstar2;
  Ref<Transform> postion1;
  Ref<Transform> postion2;
  int count = 0;

  void Awake() override;
  // One open-world gangster fewer.
  void killingGangsterOpenWorld();
  void Generate();

 private:
  static void Spawn(GameObject* gangster, Transform* post);
};

}  // namespace gc
