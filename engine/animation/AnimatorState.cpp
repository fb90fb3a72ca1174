/*
 * Plays an animator controller as a state machine: it holds parameter values and, per layer, a
 * current state plus a next one while blending, all indexed into the shared controller. Callers
 * write parameters, then Update advances each layer's normalised time, collects the events passed
 * and tests transitions. GetPose, forwardSpeed and GetActiveClips read the result without changing
 * it. Layers run in index order over one set of parameters, so a trigger consumed or a value
 * written on entry in one layer is already seen by later layers in the same Update.
 */
#include "engine/animation/AnimatorState.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace gc {
namespace {

// A frame longer than this many loops of a state fires each event this many times at most.
constexpr int kMaxLoopsPerUpdate = 16;

// The lower bound is open because one frame's end is the next frame's start; an event exactly on
// that boundary would otherwise fire twice. The inclusive form lets an event at the entry time
// itself fire.
bool Passes(double t, double from, double to, bool inclusive) {
  return (t > from || (inclusive && t == from)) && t <= to;
}

// Appends the events whose time lies in (from, to] (or [from, to] on a state's first advance),
// once for every loop the span covers when the state loops.
void CollectEvents(const AnimatorStateDef& state, double from, double to, bool inclusive, int layer,
                   std::vector<FiredAnimationEvent>& out) {
  // Without looping, time runs on past 1 but events are compared unshifted, so each is passed
  // once.
  if (!state.loop) {
    for (const AnimationEvent& e : state.events)
      if (Passes(e.time, from, to, inclusive)) out.push_back({&e, layer});
    return;
  }
  // Event times are shifted by whole loops to match unwrapped time. Going from 0.9 to 2.1, an
  // event at 0 is tested at 0, 1 and 2 and fires twice, at 1 and 2.
  double firstLoop = std::floor(from);
  double lastLoop = std::fmin(std::floor(to), firstLoop + kMaxLoopsPerUpdate);
  for (double loop = firstLoop; loop <= lastLoop; loop += 1.0)
    for (const AnimationEvent& e : state.events)
      if (Passes(e.time + loop, from, to, inclusive)) out.push_back({&e, layer});
}

std::string Quoted(std::string_view s) {
  std::string quoted(1, '"');
  quoted.append(s).push_back('"');
  return quoted;
}

bool BoolLike(AnimatorParameterType t) {
  return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
}

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "a float";
    case AnimatorParameterType::Int: return "an int";
    case AnimatorParameterType::Bool: return "a bool";
    case AnimatorParameterType::Trigger: return "a trigger";
  }
  return "?";
}

// Weights of the one or two motions a blend shows at parameter value v.
int BlendMotions(const AnimatorBlendDef& blend, float v, AnimatorMotionWeight* out) {
  // The motion list must not be empty, as front() and back() are read unchecked. Values outside
  // the thresholds show the end motion alone at full weight.
  const std::vector<AnimatorBlendMotion>& m = blend.motions;
  if (v <= m.front().threshold) {
    out[0] = {m.front().animation, 1.0f};
    return 1;
  }
  for (size_t i = 0; i + 1 < m.size(); ++i) {
    if (v < m[i + 1].threshold) {
      // Earlier passes have ruled out v below m[i], so the divisor is positive. With thresholds 0,
      // 2 and 6 and v = 3, w is (3 - 2) / (6 - 2) = 0.25: the middle motion gets 0.75 and the last
      // 0.25.
      float w = (v - m[i].threshold) / (m[i + 1].threshold - m[i].threshold);
      out[0] = {m[i].animation, 1.0f - w};
      out[1] = {m[i + 1].animation, w};
      return 2;
    }
  }
  out[0] = {m.back().animation, 1.0f};
  return 1;
}

}  // namespace

// The controller must not be null, and controller_ has to be declared before the two vectors,
// whose initialisers read it. Their sizes match the controller's lists, so its indices can be used
// on them directly.
AnimatorState::AnimatorState(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)),
      values_(controller_->parameters().size()),
      layers_(controller_->layers().size()) {
  Reset();
}

// Defaults go in before any state is entered, because Enter applies that state's parameter writes
// on top of them; the other order would erase those writes. The playback speed set by SetSpeed is
// kept.
void AnimatorState::Reset() {
  const std::vector<AnimatorParameterDef>& parameters = controller_->parameters();
  for (size_t i = 0; i < parameters.size(); ++i) values_[i] = {parameters[i].defaultFloat, parameters[i].defaultInt};
  for (size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorLayerDef& def = controller_->layers()[i];
    layers_[i] = Layer{};
    layers_[i].weight = def.defaultWeight;
    Enter(static_cast<int>(i), layers_[i].current, def.defaultState, 0.0f);
  }
}

// --- parameters ---

int AnimatorState::Lookup(std::string_view name, AnimatorParameterType type) const {
  // Returns -1 for an unknown name or a wrong type, after reporting it. Setters then do nothing
  // and getters give false or zero.
  int index = controller_->FindParameter(name);
  if (index < 0) {
    controller_->ReportOnce("has no parameter " + Quoted(name));
    return -1;
  }
  AnimatorParameterType actual = controller_->parameters()[index].type;
  // Bools and triggers share the integer slot and may stand in for each other, so GetBool can tell
  // whether a trigger is still pending. Floats and ints do not mix.
  if (actual != type && !(BoolLike(type) && BoolLike(actual))) {
    controller_->ReportOnce("parameter " + Quoted(name) + " is " + TypeName(actual) + ", not " + TypeName(type));
    return -1;
  }
  return index;
}

void AnimatorState::SetBool(std::string_view name, bool value) {
  int i = Lookup(name, AnimatorParameterType::Bool);
  if (i >= 0) values_[i].i = value ? 1 : 0;
}

bool AnimatorState::GetBool(std::string_view name) const {
  int i = Lookup(name, AnimatorParameterType::Bool);
  return i >= 0 && values_[i].i != 0;
}

void AnimatorState::SetFloat(std::string_view name, float value) {
  int i = Lookup(name, AnimatorParameterType::Float);
  if (i < 0) return;
  // NaN would fail every Greater and Less test, so the previous value is kept instead.
  if (!std::isfinite(value)) {
    controller_->ReportOnce("float " + Quoted(name) + " was given a value that is not finite");
    return;
  }
  values_[i].f = value;
}

float AnimatorState::GetFloat(std::string_view name) const {
  int i = Lookup(name, AnimatorParameterType::Float);
  return i >= 0 ? values_[i].f : 0.0f;
}

void AnimatorState::SetInteger(std::string_view name, int value) {
  int i = Lookup(name, AnimatorParameterType::Int);
  if (i >= 0) values_[i].i = value;
}

int AnimatorState::GetInteger(std::string_view name) const {
  int i = Lookup(name, AnimatorParameterType::Int);
  return i >= 0 ? values_[i].i : 0;
}

// The trigger stays set across updates until something writes 0, normally Start when it takes a
// transition conditioned on it.
void AnimatorState::SetTrigger(std::string_view name) {
  int i = Lookup(name, AnimatorParameterType::Trigger);
  if (i >= 0) values_[i].i = 1;
}

void AnimatorState::ResetTrigger(std::string_view name) {
  int i = Lookup(name, AnimatorParameterType::Trigger);
  if (i >= 0) values_[i].i = 0;
}

// --- layers and states ---

bool AnimatorState::ValidLayer(int layer) const {
  if (layer >= 0 && layer < layerCount()) return true;
  controller_->ReportOnce("has no layer " + std::to_string(layer));
  return false;
}

float AnimatorState::GetLayerWeight(int layer) const { return ValidLayer(layer) ? layers_[layer].weight : 0.0f; }

void AnimatorState::SetLayerWeight(int layer, float weight) {
  if (!ValidLayer(layer)) return;
  if (!std::isfinite(weight)) {
    controller_->ReportOnce("layer " + std::to_string(layer) + " was given a weight that is not finite");
    return;
  }
  // At weight 0 the layer still advances and changes state, but it fires no events and lists no
  // clips.
  layers_[layer].weight = Mathf::Clamp01(weight);
}

void AnimatorState::SetSpeed(float speed) {
  // Zero is allowed: time and blends stand still, though transitions are still tested.
  if (!std::isfinite(speed) || speed < 0.0f) {
    Debug::LogWarning("Animator \"" + controller_->name() + "\": speed " + std::to_string(speed) +
                      " refused; it stays " + std::to_string(speed_));
    return;
  }
  speed_ = speed;
}

const AnimatorStateDef& AnimatorState::Def(int layer, const Playing& playing) const {
  return controller_->layers()[layer].states[playing.state];
}

AnimatorStateInfo AnimatorState::Info(int layer, const Playing& playing) const {
  const AnimatorStateDef& s = Def(layer, playing);
  return {s.name,   s.shortNameHash,  s.fullPathHash, static_cast<float>(playing.time),
          s.length, s.speed * speed_, s.loop};
}

AnimatorStateInfo AnimatorState::GetCurrentAnimatorStateInfo(int layer) const {
  return ValidLayer(layer) ? Info(layer, layers_[layer].current) : AnimatorStateInfo{};
}

AnimatorStateInfo AnimatorState::GetNextAnimatorStateInfo(int layer) const {
  if (!ValidLayer(layer) || !layers_[layer].inTransition) return {};
  return Info(layer, layers_[layer].next);
}

bool AnimatorState::IsInTransition(int layer) const { return ValidLayer(layer) && layers_[layer].inTransition; }

// Cuts straight to the state, dropping any blend in progress. With layer -1 the layers are
// searched in order and only the first one that has the state changes.
void AnimatorState::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != -1 && !ValidLayer(layer)) return;
  int first = layer == -1 ? 0 : layer;
  int last = layer == -1 ? layerCount() - 1 : layer;
  for (int l = first; l <= last; ++l) {
    int state = controller_->FindState(l, stateName);
    if (state < 0) continue;
    layers_[l].inTransition = false;
    Enter(l, layers_[l].current, state, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
    return;
  }
  std::string where = layer == -1 ? "" : " in layer " + std::to_string(layer);
  controller_->ReportOnce("has no state " + Quoted(stateName) + where);
}

void AnimatorState::Enter(int layer, Playing& playing, int state, float normalizedTime) {
  // Both times start equal, so events before the entry point are skipped: entering at 0.5, one at
  // 0.2 does not fire in that pass, while one at exactly 0.5 fires on the next advance. This must
  // precede the loop below, since Def looks up playing.state.
  playing = {state, normalizedTime, normalizedTime, true};
  for (const AnimatorParameterWrite& w : Def(layer, playing).onEnter) values_[w.parameter] = {w.floatValue, w.intValue};
}

// --- update ---

void AnimatorState::Update(float deltaTime, std::vector<FiredAnimationEvent>* events) {
  // Events are appended to the caller's list, which is not cleared here, and point into the
  // controller. Passing null collects none.
  float dt = deltaTime * speed_;
  for (int l = 0; l < layerCount(); ++l) UpdateLayer(l, dt, events);
}

void AnimatorState::UpdateLayer(int layer, float dt, std::vector<FiredAnimationEvent>* events) {
  Layer& L = layers_[layer];
  std::vector<FiredAnimationEvent>* fired = L.weight > 0.0f ? events : nullptr;
  // Time moves before transitions are tested, so an exit time passed in this frame counts at once.
  // A state entered now starts advancing on the next Update.
  Advance(layer, L.current, dt, fired);
  if (!L.inTransition) {
    TakeTransition(layer);
    return;
  }
  // While blending, both states advance and fire events, and no other transition is considered
  // until the blend ends.
  Advance(layer, L.next, dt, fired);
  L.transitionElapsed += dt;
  if (L.transitionElapsed >= L.transitionDuration) {
    // The next state keeps the time it has already played, so the motion does not jump. Its entry
    // writes were made in Start and are not repeated.
    L.current = L.next;
    L.inTransition = false;
  }
}

void AnimatorState::Advance(int layer, Playing& playing, float dt, std::vector<FiredAnimationEvent>* events) {
  const AnimatorStateDef& s = Def(layer, playing);
  playing.previousTime = playing.time;
  // Converts seconds to a share of the state's length, which must not be zero: 0.1 s at speed 2 in
  // a 4 s state adds 0.05.
  playing.time += static_cast<double>(dt) * s.speed / s.length;
  if (events && !s.events.empty()) CollectEvents(s, playing.previousTime, playing.time, playing.fresh, layer, *events);
  // Cleared even when no events are collected, so a layer that gains weight later does not fire
  // its entry event late.
  playing.fresh = false;
}

void AnimatorState::TakeTransition(int layer) {
  const AnimatorLayerDef& def = controller_->layers()[layer];
  const Playing& current = layers_[layer].current;
  const AnimatorStateDef& from = def.states[current.state];
  // Play and Reset can still leave a terminal state.
  if (from.terminal) return;
  // Any State transitions come before the state's own, and within each list the first that can be
  // taken wins.
  for (const AnimatorTransitionDef& t : def.anyState) {
    // Without this, a condition that stays true would restart the state on every update.
    if (t.destination == current.state && !t.canTransitionToSelf) continue;
    if (CanTake(t, from, current)) return Start(layer, t);
  }
  for (const AnimatorTransitionDef& t : from.transitions)
    if (CanTake(t, from, current)) return Start(layer, t);
}

bool AnimatorState::CanTake(const AnimatorTransitionDef& t, const AnimatorStateDef& from,
                            const Playing& playing) const {
  if (t.hasExitTime) {
    // Here the exit stays open once reached. The looping case below opens only in the frame that
    // crosses it: with exit time 0.75, going from 1.7 to 1.8 lifts the floor from 0 to 1 and
    // passes, but 1.8 to 1.9 does not. If the conditions fail in that frame, the next chance is a
    // loop later.
    if (!from.loop || t.exitTime >= 1.0f) {
      if (playing.time < t.exitTime) return false;
    } else if (std::floor(playing.time - t.exitTime) <= std::floor(playing.previousTime - t.exitTime)) {
      return false;  // a looping state offers its exit once per loop, as it passes the exit time
    }
  }
  // All conditions must hold; an empty list passes.
  for (const AnimatorConditionDef& c : t.conditions)
    if (!Holds(c)) return false;
  return true;
}

bool AnimatorState::Holds(const AnimatorConditionDef& c) const {
  const Value& v = values_[c.parameter];
  bool isInt = controller_->parameters()[c.parameter].type == AnimatorParameterType::Int;
  switch (c.mode) {
    case AnimatorConditionMode::If:
    // A trigger is read like a bool here. Testing must not clear it, as another condition may
    // still refuse the transition; Start does that.
    case AnimatorConditionMode::Trigger: return v.i != 0;
    case AnimatorConditionMode::IfNot: return v.i == 0;
    case AnimatorConditionMode::Greater: return isInt ? v.i > c.intThreshold : v.f > c.threshold;
    case AnimatorConditionMode::Less: return isInt ? v.i < c.intThreshold : v.f < c.threshold;
    case AnimatorConditionMode::Equals: return v.i == c.intThreshold;
    case AnimatorConditionMode::NotEqual: return v.i != c.intThreshold;
  }
  return false;
}

void AnimatorState::Start(int layer, const AnimatorTransitionDef& t) {
  // Only triggers named by the transition taken are consumed, and before Enter, so a state that
  // sets the same trigger on entry keeps it set.
  for (const AnimatorConditionDef& c : t.conditions)
    if (c.mode == AnimatorConditionMode::Trigger) values_[c.parameter].i = 0;
  Layer& L = layers_[layer];
  // An instant change never sets inTransition, so the divisions by transitionDuration in GetPose
  // and forwardSpeed cannot meet zero.
  if (t.duration <= 0.0f) {
    Enter(layer, L.current, t.destination, 0.0f);
    return;
  }
  L.inTransition = true;
  L.transitionElapsed = 0.0f;
  L.transitionDuration = t.duration;
  // Entry writes take effect as the blend begins, not when it ends.
  Enter(layer, L.next, t.destination, 0.0f);
}

// --- output ---

float AnimatorState::Phase(const AnimatorStateDef& state, double normalizedTime) const {
  // A looping state at 2.25 gives 0.25, and at exactly 1 gives 0; a non-looping one gives 1 for
  // both.
  if (state.loop) return static_cast<float>(normalizedTime - std::floor(normalizedTime));
  return Mathf::Clamp01(static_cast<float>(normalizedTime));
}

AnimatorStatePose AnimatorState::StatePose(int layer, const Playing& playing) const {
  const AnimatorStateDef& s = Def(layer, playing);
  AnimatorStatePose pose;
  pose.state = s.name;
  pose.normalizedTime = static_cast<float>(playing.time);
  pose.phase = Phase(s, playing.time);
  pose.length = s.length;
  pose.loop = s.loop;
  // A blend takes precedence over the single animation. It reads the parameter now, so a change
  // shows without another Update.
  if (s.hasBlend) {
    pose.motionCount = BlendMotions(s.blend, values_[s.blend.parameter].f, pose.motions);
  } else if (!s.animation.empty()) {
    pose.motions[0] = {s.animation, 1.0f};
    pose.motionCount = 1;
  }
  return pose;
}

void AnimatorState::GetPose(AnimatorPose& pose) const {
  pose.layers.resize(layers_.size());
  for (int l = 0; l < layerCount(); ++l) {
    const Layer& L = layers_[l];
    const AnimatorLayerDef& def = controller_->layers()[l];
    AnimatorLayerPose& out = pose.layers[l];
    // Replaces the whole record, so a reused pose keeps no next state from an earlier blend.
    out = AnimatorLayerPose{def.name, def.mask, L.weight, StatePose(l, L.current)};
    if (L.inTransition) {
      out.inTransition = true;
      out.next = StatePose(l, L.next);
      out.transitionWeight = Mathf::Clamp01(L.transitionElapsed / L.transitionDuration);
    }
  }
}

// Only layer 0 moves the object, so the controller needs at least one layer. Blending from 2 m/s
// to 6 m/s, 0.1 s into 0.4 s, gives 3 m/s before the animator's speed is applied.
float AnimatorState::forwardSpeed() const {
  const Layer& base = layers_[0];
  float speed = Def(0, base.current).forwardSpeed * Def(0, base.current).speed;
  if (base.inTransition) {
    float next = Def(0, base.next).forwardSpeed * Def(0, base.next).speed;
    speed = Mathf::Lerp(speed, next, base.transitionElapsed / base.transitionDuration);
  }
  return speed * speed_;
}

void AnimatorState::GetActiveClips(std::vector<ActiveClip>& clips) const {
  clips.clear();
  for (int l = 0; l < layerCount(); ++l) {
    const Layer& L = layers_[l];
    if (L.weight <= 0.0f) continue;
    for (const Playing* p : {&L.current, L.inTransition ? &L.next : nullptr}) {
      if (!p) continue;
      const AnimatorStateDef& s = Def(l, *p);
      // The phase becomes seconds within the state: 0.25 of a 2 s state asks for 0.5 s. The raw
      // clip pointer relies on the controller staying alive.
      if (s.clip) clips.push_back({s.clip.get(), s.clip->WrapTime(Phase(s, p->time) * s.length)});
    }
  }
}

}  // namespace gc
