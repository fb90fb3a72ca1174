/*
 * Remembers the object that took a press and calls the mouse hooks of its scripts until the
 * release. The press frame casts a ray from the main camera and sends only the down hook. Later
 * frames send drag or up to the remembered object without casting again, so the pointer may have
 * left it by then.
 */
#include "kits/touchinput/ObjectPointer.h"

#include "engine/core/Script.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/components/Camera.h"
#include "engine/ui/EventSystem.h"

namespace gc {

ObjectPointer::ObjectPointer(World& world) {
  world.AddSystem(LoopPhase::PreUpdate, 0, "pointer on objects", [this] { Update(); });
}

void ObjectPointer::Send(GameObject* target, void (Script::*hook)(), const char* name) {
  for (Script* s : target->GetComponents<Script>())
    if (s->isActiveAndEnabled()) s->SafeCall(name, [s, hook] { (s->*hook)(); });
}

void ObjectPointer::Update() {
  if (Input::GetMouseButtonDown(0)) {
    // Cleared before the early returns, so a press that hits nothing leaves no older object to
    // receive drags.
    pressed_ = nullptr;
    Camera* camera = Camera::main();
    Vector3 mouse = Input::mousePosition();
    if (!camera || ui::EventSystem::current().IsPointerOverGameObject()) return;
    Ray ray = camera->ScreenPointToRay(mouse);
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, hit, camera->farClipPlane)) return;
    pressed_ = hit.transform->gameObject();
    Send(pressed_.get(), &Script::OnMouseDown, "OnMouseDown");
    // If the button is already up again, the up hook follows on the next frame.
    return;
  }
  GameObject* target = pressed_.get();
  if (!target) return;
  if (Input::GetMouseButton(0)) {
    Send(target, &Script::OnMouseDrag, "OnMouseDrag");
  } else {
    // Cleared before the hooks run, so pressed() is already null inside OnMouseUp.
    pressed_ = nullptr;
    Send(target, &Script::OnMouseUp, "OnMouseUp");
  }
}

}  // namespace gc
