/*
 * Turns sideways pointer movement into rotation: an axis value of 2 at speed 5 gives -10 degrees.
 */
#include "game/vehicles/TouchRotateObject.h"

#include "engine/core/Reflection.h"
#include "engine/input/Input.h"

namespace gc {

GC_REFLECT(TouchRotateObject, Script) { type.Field("rotateSpeed", &TouchRotateObject::rotateSpeed); }

void TouchRotateObject::OnMouseDrag() {
  transform()->Rotate(Vector3::up(), -Input::GetAxis("Mouse X") * rotateSpeed, true);
}

}  // namespace gc
