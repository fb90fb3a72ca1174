/*
 * Holds a finished graph and answers name lookups with indexes into its lists: parameters through
 * a hash index built once, layers and states by a linear walk.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

namespace gc {

AnimatorController::AnimatorController(std::string name, std::string file, std::vector<AnimatorParameterDef> parameters,
                                       std::vector<AnimatorLayerDef> layers)
    : name_(std::move(name)), file_(std::move(file)), parameters_(std::move(parameters)), layers_(std::move(layers)) {
  // Reads the members because the arguments have already been moved from.
  for (size_t i = 0; i < parameters_.size(); ++i) parameterIndex_.emplace(parameters_[i].name, static_cast<int>(i));
}

int AnimatorController::FindParameter(std::string_view name) const {
  auto it = parameterIndex_.find(name);
  return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].name == name) return static_cast<int>(i);
  return -1;
}

// The layer must be a valid index, as it is not checked here; only an unknown state name gives -1.
int AnimatorController::FindState(int layer, std::string_view name) const {
  const std::vector<AnimatorStateDef>& states = layers_[layer].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

void AnimatorController::ReportOnce(const std::string& message) const {
  // The insert succeeds only for text not seen before, and the set is shared by all animators
  // playing this controller.
  if (reported_.insert(message).second) Debug::LogWarning("Animator \"" + name_ + "\": " + message);
}

}  // namespace gc
