/*
 * Runs an animator graph on a game object: SetController builds an AnimatorState from the asset,
 * and the calls game code makes are forwarded to that state through Live. Evaluate advances the
 * state, moves the object, applies the clips and calls event methods last, because a handler may
 * swap the controller, disable the animator or destroy it. An empty state_ is what "no controller"
 * means throughout. Enabling and disabling joins and leaves the world's AnimationSystem, which
 * drives Evaluate.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"

namespace gc {

// Animation events find their methods by reflected name, so the methods listed here can be called
// from an event too. The cast selects the one-argument Play, since the name is overloaded.
GC_REFLECT(Animator, Behaviour) {
  type.Property<std::shared_ptr<AnimatorController>>("controller", &Animator::controller, &Animator::SetController)
      .Field("applyRootMotion", &Animator::applyRootMotion)
      .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
      .Property<float>("speed", &Animator::speed, &Animator::SetSpeed)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play))
      .Method("Rebind", &Animator::Rebind);
}

namespace {

MethodArg ToMethodArg(const AnimationEventArgument& argument) {
  return std::visit([](const auto& v) -> MethodArg { return v; }, argument);
}

// Calls one reflected method on one component, logging what it throws against that component.
void Invoke(Component* component, const MethodInfo& method, const MethodArg& arg) {
  if (auto* script = dynamic_cast<Script*>(component)) {
    script->SafeCall(method.name.c_str(), [&] { method.invoke(component, arg); });
    return;
  }
  // A component that is no Script gets its std::exception caught here, so DispatchEvents can go on
  // to the next component.
  try {
    method.invoke(component, arg);
  } catch (const std::exception& e) {
    LogScriptException(component, method.name.c_str(), e.what());
  }
}

}  // namespace

// Setting a controller, even the same one again, starts a fresh run. Clearing the flag lets the
// missing-controller warning be logged once more after a change.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  state_.reset();
  clipApplier_.Forget();
  reportedNoController_ = false;
  if (!controller_) return;
  state_.emplace(controller_);
  // The new state has not seen a speed set earlier, so the stored one is handed over.
  state_->SetSpeed(speed_);
}

void Animator::SetSpeed(float speed) {
  // NaN compares false with everything, so the sign test alone would let it through. 0 is
  // accepted, and a refused value leaves the old speed in place.
  if (!std::isfinite(speed) || speed < 0.0f) {
    Debug::LogWarning("Animator on \"" + gameObject()->path() + "\": speed " + std::to_string(speed) +
                      " refused (0 or more)");
    return;
  }
  speed_ = speed;
  if (state_) state_->SetSpeed(speed);
}

// Gate for the forwarded calls: returns the running state, or null after one warning that names
// the first call made without a controller. It is const so that the getters can share it with the
// setters, hence the cast.
AnimatorState* Animator::Live(const char* call) const {
  if (state_) return const_cast<AnimatorState*>(&*state_);
  if (!reportedNoController_) {
    reportedNoController_ = true;
    Debug::LogWarning("Animator on \"" + gameObject()->path() + "\" has no controller (" + call + ")");
  }
  return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (AnimatorState* s = Live("SetBool")) s->SetBool(name, value);
}
bool Animator::GetBool(const std::string& name) const {
  const AnimatorState* s = Live("GetBool");
  return s && s->GetBool(name);
}
void Animator::SetFloat(const std::string& name, float value) {
  if (AnimatorState* s = Live("SetFloat")) s->SetFloat(name, value);
}
float Animator::GetFloat(const std::string& name) const {
  const AnimatorState* s = Live("GetFloat");
  return s ? s->GetFloat(name) : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (AnimatorState* s = Live("SetInteger")) s->SetInteger(name, value);
}
int Animator::GetInteger(const std::string& name) const {
  const AnimatorState* s = Live("GetInteger");
  return s ? s->GetInteger(name) : 0;
}
void Animator::SetTrigger(const std::string& name) {
  if (AnimatorState* s = Live("SetTrigger")) s->SetTrigger(name);
}
void Animator::ResetTrigger(const std::string& name) {
  if (AnimatorState* s = Live("ResetTrigger")) s->ResetTrigger(name);
}

// Asks state_ directly, so counting layers without a controller gives 0 and logs nothing.
int Animator::layerCount() const { return state_ ? state_->layerCount() : 0; }
int Animator::GetLayerIndex(const std::string& layerName) const {
  const AnimatorState* s = Live("GetLayerIndex");
  return s ? s->GetLayerIndex(layerName) : -1;
}
float Animator::GetLayerWeight(int layer) const {
  const AnimatorState* s = Live("GetLayerWeight");
  return s ? s->GetLayerWeight(layer) : 0.0f;
}
void Animator::SetLayerWeight(int layer, float weight) {
  if (AnimatorState* s = Live("SetLayerWeight")) s->SetLayerWeight(layer, weight);
}
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const AnimatorState* s = Live("GetCurrentAnimatorStateInfo");
  return s ? s->GetCurrentAnimatorStateInfo(layer) : AnimatorStateInfo{};
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  const AnimatorState* s = Live("GetNextAnimatorStateInfo");
  return s ? s->GetNextAnimatorStateInfo(layer) : AnimatorStateInfo{};
}
bool Animator::IsInTransition(int layer) const {
  const AnimatorState* s = Live("IsInTransition");
  return s && s->IsInTransition(layer);
}
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (AnimatorState* s = Live("Play")) s->Play(stateName, layer, normalizedTime);
}
void Animator::Rebind() {
  if (AnimatorState* s = Live("Rebind")) s->Reset();
}

// Clearing matters when the caller reuses its pose object: layers from an earlier call would
// otherwise remain.
void Animator::GetPose(AnimatorPose& pose) const {
  if (state_)
    state_->GetPose(pose);
  else
    pose.layers.clear();
}

namespace {

// The first motion carries the whole weight and later ones are laid over it by their share. With
// weight 1 and a second motion of 0.4, the entries are 1 and 0.4, which leaves 0.6 of the first
// showing.
void AppendMotions(const AnimatorStatePose& state, float weight, CharacterPose& out) {
  if (weight <= 0.0f) return;
  for (int i = 0; i < state.motionCount; ++i)
    out.layers.push_back({std::string(state.motions[i].animation), state.normalizedTime,
                          i == 0 ? weight : weight * state.motions[i].weight});
}

}  // namespace

CharacterPose Animator::CurrentPose() const {
  CharacterPose out;
  if (!state_) return out;
  AnimatorPose pose;
  state_->GetPose(pose);
  for (const AnimatorLayerPose& layer : pose.layers) {
    if (!layer.inTransition) {
      AppendMotions(layer.current, layer.weight, out);
      continue;
    }
    // Blending into a state that poses nothing fades the source out instead.
    bool intoNothing = layer.next.motionCount == 0;
    // The source keeps its full layer weight because the target is laid over it afterwards. At
    // layer weight 1 and transition weight 0.25 the entries are 1 and 0.25; with an empty target
    // the source itself drops to 0.75.
    AppendMotions(layer.current, layer.weight * (intoNothing ? 1.0f - layer.transitionWeight : 1.0f), out);
    AppendMotions(layer.next, layer.weight * layer.transitionWeight, out);
  }
  return out;
}

// --- the animation phase ---

void Animator::InternalEnable() {
  // On the first enable wasLive_ is still false, so parameters set before the object came alive
  // survive.
  if (wasLive_ && !keepAnimatorStateOnDisable && state_) state_->Reset();
  World::current().Service<AnimationSystem>().Add(this);
}

void Animator::InternalDisable() {
  wasLive_ = true;
  // Either the world or its system may be absent when a component stops, so both are looked up and
  // checked first.
  if (World* world = World::currentOrNull())
    if (AnimationSystem* system = world->FindService<AnimationSystem>()) system->Remove(this);
}

// The order is fixed: Update fills fired_ and settles the states that movement and clips read, and
// the helpers below rely on state_ having been checked here.
void Animator::Evaluate(float deltaTime) {
  if (!state_) return;
  fired_.clear();
  state_->Update(deltaTime, &fired_);
  ApplyRootMotion(deltaTime);
  ApplyClips();
  DispatchEvents();
}

void Animator::ApplyRootMotion(float deltaTime) {
  if (!applyRootMotion) return;
  float forwardSpeed = state_->forwardSpeed();
  if (forwardSpeed == 0.0f) return;
  Transform* t = transform();
  // A forward speed of 2 over 0.5 seconds moves the object 1 unit along its forward axis; a
  // negative speed moves it backwards.
  t->SetPosition(t->position() + t->forward() * (forwardSpeed * deltaTime));
}

void Animator::ApplyClips() {
  state_->GetActiveClips(clips_);
  for (const AnimatorState::ActiveClip& c : clips_) clipApplier_.Apply(transform(), *c.clip, c.time);
}

void Animator::DispatchEvents() {
  if (fired_.empty()) return;
  // The handlers may swap the controller: hold this one's events alive until all have run.
  std::shared_ptr<const AnimatorController> controller = state_->controllerAsset();
  std::vector<FiredAnimationEvent> events;
  // Walking a local list keeps the loop intact if a handler causes fired_ to change.
  events.swap(fired_);
  // Tells after each call whether the animator still exists; once it is gone no member may be
  // touched.
  Ref<Animator> self(this);
  GameObject* go = gameObject();
  for (const FiredAnimationEvent& fired : events) {
    const AnimationEvent& event = *fired.event;
    MethodArg arg = ToMethodArg(event.argument);
    bool received = false;
    // Indexing and reading the size anew on each pass allows handlers to add or remove components.
    // The loop does not stop at the first match: every component found with the method is called.
    for (size_t i = 0; i < go->components().size() && self && isActiveAndEnabled(); ++i) {
      Component* c = go->components()[i].get();
      const TypeInfo* type = c->isDestroyRequested() ? nullptr : TypeRegistry::Of(c);
      const MethodInfo* method = type ? type->FindMethod(event.method) : nullptr;
      if (!method) continue;
      received = true;
      Invoke(c, *method, arg);
    }
    // A handler that disabled or destroyed the animator ends the dispatch, and the remaining
    // events of this step are dropped.
    if (!self || !isActiveAndEnabled()) return;
    if (!received)
      controller->ReportOnce(controller->file() + ": " + event.where + ": no component of \"" + go->name() +
                             "\" has a method \"" + event.method + "\"");
  }
  events.clear();
  fired_.swap(events);  // keeps the capacity for the next frame
}

}  // namespace gc
