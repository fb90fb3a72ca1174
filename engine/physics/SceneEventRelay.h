#pragma once
#include <string>

#include "engine/core/EventBinding.h"
#include "engine/core/Script.h"

namespace gc {

// Binds game events to game methods in scene content, without code: when a collider enters this
// object's trigger (optionally only one with a tag, or one named object), when the object is
// enabled, disabled or destroyed, or a delay after it is enabled, the matching bindings call
// their reflected methods with their arguments.
//   { "type": "SceneEventRelay", "triggerTag": "Player", "once": true,
//     "onTriggerEnter": [{ "target": "#manager", "method": "StartMissionAnim", "arg": 3 }] }
class SceneEventRelay : public Script {
 public:
  std::string triggerTag;         // empty: any
  Ref<GameObject> triggerObject;  // null: any; once destroyed: none
  bool once = false;              // the trigger fires at most once
  float delay = 0.0f;             // afterDelay fires this long after each enable
  BindingList onTriggerEnter;
  BindingList onTriggerExit;
  BindingList onEnable;
  BindingList onDisable;
  BindingList onDestroy;
  BindingList afterDelay;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;
  void FireDelayed();

 private:
  bool Accepts(Collider* other) const;
  void Fire(const BindingList& list, const char* what) const;
  bool fired_ = false;
};

}  // namespace gc
