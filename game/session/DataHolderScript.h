#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// The session state that travels between scenes: the level the gameplay scene will play and the
// items the store has handed over. One holder lives for the whole run; a scene that brings its own
// holder loses it to the one already there.
class DataHolderScript : public Script {
 public:
  // The single holder, found in the loaded scenes or made on first use (and kept across loads).
  static DataHolderScript* Instance();

  // Its class-wide values as a new world has them (ClassValues).
  static void ResetClassValues();
  static inline Ref<DataHolderScript> instance;
  // Index 0..14 of the level the gameplay scene will play.
  static inline int CurrLevelIndex = 0;

  std::vector<int> weaonHolder;
  std::vector<int> hatHolder;
  std::vector<int> shirtHolder;
  std::vector<int> masksHolder;
  int hatsHolder = 0;

  void Awake() override;
};

}  // namespace gc
