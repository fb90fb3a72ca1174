#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorPose.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace gc {

// One character's (or door's) run through an animator controller: parameter values, and per
// layer the current state, its normalised time, the weight and any transition being blended.
// Each update advances time first, fires the events passed on the way, then takes at most one
// transition per layer. Names the controller lacks are reported once and otherwise ignored.
class AnimatorState {
 public:
  explicit AnimatorState(std::shared_ptr<const AnimatorController> controller);

  const AnimatorController& controller() const { return *controller_; }
  const std::shared_ptr<const AnimatorController>& controllerAsset() const { return controller_; }

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // A trigger stays set until a transition that tests it is taken, or until it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const { return controller_->FindLayer(name); }
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);  // clamped to 0..1

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state a transition is blending towards; empty when the layer is not in transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  // Jumps to a state at once (no blend); layer -1 takes the first layer that has the name.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

  float speed() const { return speed_; }
  void SetSpeed(float speed);  // 0 or more; scales every layer's time

  // Advances by deltaTime seconds. Events of layers with weight above 0 are appended to `events`.
  void Update(float deltaTime, std::vector<FiredAnimationEvent>* events = nullptr);
  // Back to the default parameter values, layer weights and states.
  void Reset();

  void GetPose(AnimatorPose& pose) const;
  // Metres per second along the object's forward from the base layer's states.
  float forwardSpeed() const;

  struct ActiveClip {
    const ObjectClip* clip;
    float time;  // clip time in seconds
  };
  // Object clips of the playing states on layers with weight above 0, lower layers first.
  void GetActiveClips(std::vector<ActiveClip>& clips) const;

 private:
  struct Value {
    float f = 0.0f;
    int i = 0;
  };
  // Normalised time is kept in double: whole loops plus the fraction of the current one, which a
  // float would stop advancing after 2^24 loops (hours of an idle loop at 1 s a loop and more).
  struct Playing {
    int state = 0;
    double time = 0.0;
    double previousTime = 0.0;
    bool fresh = true;  // entered and not advanced yet: events at the start time still fire
  };
  struct Layer {
    Playing current;
    Playing next;
    bool inTransition = false;
    float transitionElapsed = 0.0f;
    float transitionDuration = 0.0f;
    float weight = 1.0f;
  };

  int Lookup(std::string_view name, AnimatorParameterType type) const;
  bool ValidLayer(int layer) const;
  const AnimatorStateDef& Def(int layer, const Playing& playing) const;
  AnimatorStateInfo Info(int layer, const Playing& playing) const;
  AnimatorStatePose StatePose(int layer, const Playing& playing) const;
  float Phase(const AnimatorStateDef& state, double normalizedTime) const;

  void UpdateLayer(int layer, float deltaTime, std::vector<FiredAnimationEvent>* events);
  void Advance(int layer, Playing& playing, float deltaTime, std::vector<FiredAnimationEvent>* events);
  void TakeTransition(int layer);
  bool CanTake(const AnimatorTransitionDef& transition, const AnimatorStateDef& from, const Playing& playing) const;
  bool Holds(const AnimatorConditionDef& condition) const;
  void Start(int layer, const AnimatorTransitionDef& transition);
  void Enter(int layer, Playing& playing, int state, float normalizedTime);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<Layer> layers_;
  float speed_ = 1.0f;
};

}  // namespace gc
