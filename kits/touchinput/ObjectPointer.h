#pragma once
#include "engine/core/World.h"

namespace gc {

// Sends the mouse (or the first finger) to 3D objects under it: OnMouseDown when a press lands
// on an object's collider, OnMouseDrag every frame while it is held, OnMouseUp at the release,
// to the scripts of the collider's body object (or the collider's own). A press that lands on an
// interface widget does not reach the world behind it. Runs once a world asks for it.
class ObjectPointer : public WorldService {
 public:
  explicit ObjectPointer(World& world);
  static ObjectPointer& Of(World& world) { return world.Service<ObjectPointer>(); }

  GameObject* pressed() const { return pressed_.get(); }

 private:
  void Update();
  static void Send(GameObject* target, void (Script::*hook)(), const char* name);

  Ref<GameObject> pressed_;
};

}  // namespace gc
