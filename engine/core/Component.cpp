/*
 * Forwards a component's questions about transform, tag and activity to its game object, so
 * gameObject_ must be set before they are asked. Enabled changes are passed on to the current
 * World.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace gc {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

std::string Component::typeName() const {
  const TypeInfo* info = TypeRegistry::Of(this);
  return info ? info->name : typeid(*this).name();
}

void Behaviour::SetEnabled(bool enabled) {
  // Setting the same value again sends no second notice.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::current().OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

}  // namespace gc
