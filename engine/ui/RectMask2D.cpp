/*
 * Awake makes sure the object has a RectTransform, so rectTransform() has one to return as the
 * mask's rectangle.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace gc::ui {

RectTransform* RectMask2D::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

void RectMask2D::InternalAwake() { RectTransform::Of(gameObject()); }

GC_REFLECT(RectMask2D, Behaviour) {}

}  // namespace gc::ui
