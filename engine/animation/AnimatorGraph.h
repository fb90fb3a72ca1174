#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/ObjectClip.h"

// The plain records an animator controller is made of, as read from content/animators/NAME.json.
// Indices refer into the owning controller's parameter list or the owning layer's state list.
namespace gc {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameterDef {
  std::string name;
  AnimatorParameterType type;
  float defaultFloat = 0.0f;
  int defaultInt = 0;  // also bool and trigger: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual, Trigger };

struct AnimatorConditionDef {
  int parameter;
  AnimatorConditionMode mode;
  float threshold = 0.0f;
  int intThreshold = 0;
};

struct AnimatorTransitionDef {
  int destination;
  std::vector<AnimatorConditionDef> conditions;
  bool hasExitTime = false;
  float exitTime = 0.0f;             // normalised
  float duration = 0.0f;             // seconds of blending
  bool canTransitionToSelf = false;  // read for Any State transitions only
};

struct AnimatorBlendMotion {
  std::string animation;
  float threshold;
};

// A one-dimensional blend between motions over a float parameter; thresholds ascend.
struct AnimatorBlendDef {
  int parameter;
  std::vector<AnimatorBlendMotion> motions;
};

// A parameter value written when the state is entered.
struct AnimatorParameterWrite {
  int parameter;
  float floatValue;
  int intValue;
};

struct AnimatorStateDef {
  std::string name;
  int shortNameHash;
  int fullPathHash;       // "Layer.State"
  std::string animation;  // the rig's motion; empty when the state poses nothing
  bool hasBlend = false;
  AnimatorBlendDef blend;
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  float speed = 1.0f;
  float forwardSpeed = 0.0f;  // metres per second along the object's forward at speed 1
  std::shared_ptr<const ObjectClip> clip;
  bool terminal = false;               // no transition, Any State included, leaves it
  std::vector<AnimationEvent> events;  // sorted by time
  std::vector<AnimatorParameterWrite> onEnter;
  std::vector<AnimatorTransitionDef> transitions;
};

enum class AnimatorLayerMask { FullBody, UpperBody, LowerBody };

struct AnimatorLayerDef {
  std::string name;
  float defaultWeight = 1.0f;
  AnimatorLayerMask mask = AnimatorLayerMask::FullBody;
  int defaultState = 0;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransitionDef> anyState;
};

}  // namespace gc
