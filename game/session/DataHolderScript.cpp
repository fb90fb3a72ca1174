/*
 * Keeps a single session holder across scene loads. Instance finds or creates it, and Awake
 * settles which one stays: the first is recorded and preserved, a later one destroys its object.
 */
#include "game/session/DataHolderScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace gc {

GC_REFLECT(DataHolderScript, Script) {
  type.Field("weaonHolder", &DataHolderScript::weaonHolder)
      .Field("hatHolder", &DataHolderScript::hatHolder)
      .Field("shirtHolder", &DataHolderScript::shirtHolder)
      .Field("masksHolder", &DataHolderScript::masksHolder)
      .Field("hatsHolder", &DataHolderScript::hatsHolder);
}

DataHolderScript* DataHolderScript::Instance() {
  if (!instance) {
    if (DataHolderScript* found = FindObjectOfType<DataHolderScript>()) {
      instance = found;
    } else {
      // Awake records the new holder and keeps it across loads.
      GameObject::Create("DataHolderScript")->AddComponent<DataHolderScript>();
    }
  }
  return instance.get();
}

void DataHolderScript::Awake() {
  if (!instance) {
    instance = this;
    DontDestroyOnLoad(gameObject());
  } else if (instance.get() != this) {
    Destroy(gameObject());
  }
  // This runs for a duplicate too, so a scene bringing its own holder returns to normal game speed
  // even after time was stopped.
  Time::SetTimeScale(1.0f);
}

void DataHolderScript::ResetClassValues() {
  instance = nullptr;
  CurrLevelIndex = 0;
}

}  // namespace gc
