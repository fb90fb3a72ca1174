#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/ObjectClipApplier.h"
#include "engine/core/Component.h"
#include "engine/render/character/CharacterPose.h"

namespace gc {

// Plays an animator controller ("animator:NAME" in scene files) on its object. Game code sets
// parameters and reads states; the world's animation phase (after LateUpdate) advances it,
// moves the object by the playing state's forward speed (applyRootMotion), poses the children
// its object clips name, and calls the methods its animation events name on the object's
// components. Without a controller every call is logged once and does nothing.
class Animator : public Behaviour, public PoseSource {
 public:
  static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
  void SetController(std::shared_ptr<AnimatorController> controller);

  bool applyRootMotion = true;
  // When false (the default) an animator switched off and on again starts over from its defaults.
  bool keepAnimatorStateOnDisable = false;

  float speed() const { return speed_; }
  void SetSpeed(float speed);

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  int layerCount() const;
  int GetLayerIndex(const std::string& layerName) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  void Play(const std::string& stateName) { Play(stateName, -1, 0.0f); }
  void Play(const std::string& stateName, int layer, float normalizedTime = 0.0f);
  // Back to the controller's default parameters, weights and states.
  void Rebind();

  // What the character rig shows this frame: per layer the state, its phase and weight.
  void GetPose(AnimatorPose& pose) const;
  // The same for the renderer's rig: each layer's motions (and a transition's target) in order,
  // each weighted over what came before it.
  CharacterPose CurrentPose() const override;
  // The per-instance run, for engine code that needs more than the calls above.
  const AnimatorState* state() const { return state_ ? &*state_ : nullptr; }

  // One step of the animation phase; the engine calls it, tests may too.
  void Evaluate(float deltaTime);

 protected:
  void InternalEnable() override;
  void InternalDisable() override;

 private:
  AnimatorState* Live(const char* call) const;
  void ApplyRootMotion(float deltaTime);
  void ApplyClips();
  void DispatchEvents();

  std::shared_ptr<AnimatorController> controller_;
  std::optional<AnimatorState> state_;
  float speed_ = 1.0f;
  bool wasLive_ = false;
  bool registered_ = false;
  mutable bool reportedNoController_ = false;
  std::vector<FiredAnimationEvent> fired_;
  std::vector<AnimatorState::ActiveClip> clips_;
  ObjectClipApplier clipApplier_;
};

}  // namespace gc
