/*
 * Turns a controller's JSON into an immutable AnimatorController and refuses the first mistake
 * with its JSON path. GraphReader goes through the file in dependency order: parameters, then
 * inline clips, then layers, because states refer to the first two by name. Within a layer the
 * state names are gathered before the states are read. Names of parameters and states become
 * indexes on the way, so those lists must keep their order until they are handed to the
 * controller. The public functions differ only in where the JSON comes from.
 */
#include "engine/animation/AnimatorControllerReader.h"

#include <algorithm>
#include <map>

#include "engine/animation/AnimationJson.h"
#include "engine/animation/AnimationLoadError.h"
#include "engine/animation/AnimatorStringToHash.h"

namespace gc {
namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

AnimatorParameterType ReadParameterType(const AnimationJson& json) {
  std::string type = json.String();
  if (type == "float") return AnimatorParameterType::Float;
  if (type == "int") return AnimatorParameterType::Int;
  if (type == "bool") return AnimatorParameterType::Bool;
  if (type == "trigger") return AnimatorParameterType::Trigger;
  // Fail never returns, which is why the function may end without a return value.
  json.Fail("unknown parameter type " + Quoted(type) + " (float, int, bool, trigger)");
}

AnimatorLayerMask ReadMask(const AnimationJson& json) {
  std::string mask = json.String();
  if (mask == "fullBody") return AnimatorLayerMask::FullBody;
  if (mask == "upperBody") return AnimatorLayerMask::UpperBody;
  if (mask == "lowerBody") return AnimatorLayerMask::LowerBody;
  json.Fail("unknown mask " + Quoted(mask) + " (fullBody, upperBody, lowerBody)");
}

AnimationEventArgument ReadArgument(const AnimationJson& json) {
  const nlohmann::json& v = json.value();
  if (v.is_boolean()) return v.get<bool>();
  // Integers are tested first because is_number accepts them as well: 3 is passed on as an int and
  // 3.0 as a float.
  if (v.is_number_integer()) return json.Int();
  if (v.is_number()) return json.Float();
  // Read directly instead of through String, which would refuse an empty string; as an argument
  // that is allowed.
  if (v.is_string()) return v.get<std::string>();
  json.Fail("an event argument is a bool, a number or a string");
}

float ReadNonNegative(const AnimationJson& json) {
  float v = json.Float();
  if (v < 0.0f) json.Fail("must not be negative");
  return v;
}

// Reads one graph; holds what the states of every layer may refer to.
class GraphReader {
 public:
  // Both references are kept, so the file name and resolver must outlive the reader. A reader
  // serves one graph, since Read moves the parameters out at the end.
  GraphReader(const std::string& file, const AnimatorControllerReader::ClipResolver& resolver)
      : file_(file), resolver_(resolver) {}

  std::shared_ptr<const AnimatorController> Read(const nlohmann::json& root, std::string name) {
    AnimationJson json(root, file_);
    json.ExpectObject({"parameters", "clips", "layers"});
    if (auto parameters = json.Find("parameters")) ReadParameters(*parameters);
    if (auto clips = json.Find("clips")) ReadClips(*clips);
    // Layers are required, while the two sections above may be left out.
    AnimationJson layers = json["layers"];
    if (layers.ArraySize() == 0) layers.Fail("a controller needs at least one layer");
    std::vector<AnimatorLayerDef> layerDefs;
    for (size_t i = 0; i < layers.ArraySize(); ++i) layerDefs.push_back(ReadLayer(layers.At(i)));
    // The parameters may be moved out only now, because reading the layers looked names up in
    // them.
    return std::make_shared<const AnimatorController>(std::move(name), file_, std::move(parameters_),
                                                      std::move(layerDefs));
  }

 private:
  void ReadParameters(const AnimationJson& json) {
    for (size_t i = 0; i < json.ArraySize(); ++i) {
      AnimationJson p = json.At(i);
      p.ExpectObject({"name", "type", "default"});
      AnimatorParameterDef def{p["name"].String(), ReadParameterType(p["type"])};
      // Compares with the parameters read so far, so the second of two equal names is the one
      // reported.
      if (FindParameter(def.name) >= 0) p["name"].Fail("parameter " + Quoted(def.name) + " is declared twice");
      if (auto d = p.Find("default")) ReadValue(*d, def.type, def.defaultFloat, def.defaultInt);
      parameters_.push_back(std::move(def));
    }
  }

  // Fills the one slot that belongs to the type and leaves the other alone: a float goes to f,
  // while an int, or a bool or trigger as 1 or 0, goes to i. Parameter defaults and onEnter writes
  // share it, so both accept the same values.
  void ReadValue(const AnimationJson& json, AnimatorParameterType type, float& f, int& i) const {
    switch (type) {
      case AnimatorParameterType::Float: f = json.Float(); return;
      case AnimatorParameterType::Int: i = json.Int(); return;
      case AnimatorParameterType::Bool:
      case AnimatorParameterType::Trigger: i = json.Bool() ? 1 : 0; return;
    }
  }

  void ReadClips(const AnimationJson& json) {
    if (!json.value().is_object()) json.Fail("expected an object of clips by name");
    // The loop supplies the keys, but each clip is fetched through the position so that its errors
    // carry a path such as "clips.door".
    for (const auto& item : json.value().items())
      clips_[item.key()] = std::make_shared<const ObjectClip>(ObjectClip::FromJson(json[item.key()], item.key()));
  }

  int FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
      if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
  }

  // The index returned is also the index in the finished controller, which receives the list in
  // the same order.
  int RequireParameter(const AnimationJson& json) const {
    std::string name = json.String();
    int index = FindParameter(name);
    if (index < 0) json.Fail("unknown parameter " + Quoted(name));
    return index;
  }

  AnimatorLayerDef ReadLayer(const AnimationJson& json) {
    json.ExpectObject({"name", "weight", "mask", "defaultState", "states", "anyState"});
    AnimatorLayerDef layer;
    layer.name = json["name"].String();
    layer.defaultWeight = json.FloatOr("weight", 1.0f);
    // The fallback of 1 passes this test, so when it fails the key "weight" is present to be
    // named. Both 0 and 1 are allowed.
    if (layer.defaultWeight < 0.0f || layer.defaultWeight > 1.0f) json["weight"].Fail("a layer weight lies in 0..1");
    if (auto mask = json.Find("mask")) layer.mask = ReadMask(*mask);
    AnimationJson states = json["states"];
    if (states.ArraySize() == 0) states.Fail("a layer needs at least one state");
    // Names first, so transitions may point at states listed later.
    stateNames_.clear();
    for (size_t i = 0; i < states.ArraySize(); ++i) {
      AnimationJson nameJson = states.At(i)["name"];
      std::string name = nameJson.String();
      if (std::find(stateNames_.begin(), stateNames_.end(), name) != stateNames_.end())
        nameJson.Fail("state " + Quoted(name) + " is declared twice in this layer");
      stateNames_.push_back(name);
    }
    // The second pass: every name of this layer is known by now. The list covers this layer alone,
    // so a transition cannot lead into another one.
    for (size_t i = 0; i < states.ArraySize(); ++i) layer.states.push_back(ReadState(states.At(i), layer.name));
    if (auto defaultState = json.Find("defaultState")) layer.defaultState = RequireState(*defaultState);
    if (auto anyState = json.Find("anyState")) layer.anyState = ReadTransitions(*anyState, true);
    return layer;
  }

  int RequireState(const AnimationJson& json) const {
    std::string name = json.String();
    auto it = std::find(stateNames_.begin(), stateNames_.end(), name);
    if (it == stateNames_.end()) json.Fail("unknown state " + Quoted(name));
    // Valid as an index into the layer's states, because names and states are collected in the
    // same file order.
    return static_cast<int>(it - stateNames_.begin());
  }

  AnimatorStateDef ReadState(const AnimationJson& json, const std::string& layerName) {
    json.ExpectObject({"name", "length", "loop", "speed", "animation", "blend", "events", "onEnter", "forwardSpeed",
                       "clip", "terminal", "transitions"});
    AnimatorStateDef state;
    state.name = json["name"].String();
    state.shortNameHash = AnimatorStringToHash(state.name);
    // For the state "Run" in the layer "Base", the short hash covers "Run" and this one
    // "Base.Run".
    state.fullPathHash = AnimatorStringToHash(layerName + "." + state.name);
    state.animation = state.name;
    // Three cases: without the key the state's name serves as the animation name, null means no
    // animation, and a string names another one. Null is needed because String refuses an empty
    // string.
    if (auto animation = json.Find("animation")) state.animation = animation->isNull() ? "" : animation->String();
    if (auto clip = json.Find("clip")) state.clip = ResolveClip(*clip);
    // The clip has to be resolved before this, since a state without its own length lasts as long
    // as its clip, or 1 second without one.
    float defaultLength = state.clip ? state.clip->length() : 1.0f;
    state.length = json.FloatOr("length", defaultLength);
    if (state.length <= 0.0f) json["length"].Fail("a state's length must be above 0 seconds");
    state.loop = json.BoolOr("loop", false);
    // 0 is a valid speed here; forwardSpeed below may also be negative.
    if (auto speed = json.Find("speed")) state.speed = ReadNonNegative(*speed);
    state.forwardSpeed = json.FloatOr("forwardSpeed", 0.0f);
    state.terminal = json.BoolOr("terminal", false);
    if (auto blend = json.Find("blend")) {
      state.hasBlend = true;
      state.blend = ReadBlend(*blend);
    }
    if (auto events = json.Find("events")) state.events = ReadEvents(*events);
    if (auto onEnter = json.Find("onEnter")) state.onEnter = ReadWrites(*onEnter);
    if (auto transitions = json.Find("transitions")) {
      // The key alone is enough to be refused, even with an empty list. The terminal flag must
      // therefore be read before the transitions.
      if (state.terminal) transitions->Fail("a terminal state has no transitions");
      state.transitions = ReadTransitions(*transitions, false);
    }
    return state;
  }

  // Clips defined in the controller's own file win over the resolver's clips of the same name.
  std::shared_ptr<const ObjectClip> ResolveClip(const AnimationJson& json) const {
    std::string name = json.String();
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    // Calling an empty std::function would throw an error of another type, so a missing resolver
    // is reported as an unknown clip.
    if (!resolver_) json.Fail("unknown clip " + Quoted(name));
    std::shared_ptr<const ObjectClip> clip;
    try {
      clip = resolver_(name);
    } catch (const AnimationLoadError& e) {
      // Wraps the clip's own message, so the error names both the place that refers to the clip
      // and the reason the clip was refused.
      json.Fail("clip " + Quoted(name) + " was refused: " + e.what());
    }
    if (!clip) json.Fail("unknown clip " + Quoted(name));
    return clip;
  }

  AnimatorBlendDef ReadBlend(const AnimationJson& json) const {
    json.ExpectObject({"parameter", "motions"});
    AnimatorBlendDef blend;
    blend.parameter = RequireParameter(json["parameter"]);
    if (parameters_[blend.parameter].type != AnimatorParameterType::Float)
      json["parameter"].Fail("a blend runs over a float parameter");
    AnimationJson motions = json["motions"];
    if (motions.ArraySize() == 0) motions.Fail("a blend needs at least one motion");
    for (size_t i = 0; i < motions.ArraySize(); ++i) {
      AnimationJson m = motions.At(i);
      m.ExpectObject({"animation", "threshold"});
      AnimatorBlendMotion motion{m["animation"].String(), m["threshold"].Float()};
      // Thresholds must rise strictly: 0, 2, 5 is accepted, while 0, 2, 2 is refused at the third
      // motion. The first has nothing to be compared with.
      if (!blend.motions.empty() && motion.threshold <= blend.motions.back().threshold)
        m["threshold"].Fail("blend thresholds must rise");
      blend.motions.push_back(std::move(motion));
    }
    return blend;
  }

  std::vector<AnimationEvent> ReadEvents(const AnimationJson& json) const {
    std::vector<AnimationEvent> events;
    for (size_t i = 0; i < json.ArraySize(); ++i) {
      AnimationJson e = json.At(i);
      e.ExpectObject({"time", "method", "argument"});
      AnimationEvent event;
      event.time = e["time"].Float();
      // Both ends are allowed, so an event may sit exactly at 0 or at 1.
      if (event.time < 0.0f || event.time > 1.0f) e["time"].Fail("an event's normalised time lies in 0..1");
      event.method = e["method"].String();
      // Taken before sorting, so a message still points at the event's place in the file, for
      // example "layers[0].states[2].events[1]".
      event.where = e.path();
      if (auto argument = e.Find("argument")) event.argument = ReadArgument(*argument);
      events.push_back(std::move(event));
    }
    // Events are stored by rising time, and the stable sort keeps file order among equals: times
    // 0.5, 0.2, 0.5 become the second, first and third event.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return events;
  }

  // Each key names a parameter and its value is read by that parameter's type. Keys are visited in
  // the JSON library's sorted order, not file order, which makes no difference to the result
  // because each write sets a different parameter.
  std::vector<AnimatorParameterWrite> ReadWrites(const AnimationJson& json) const {
    if (!json.value().is_object()) json.Fail("expected an object of parameter values");
    std::vector<AnimatorParameterWrite> writes;
    for (const auto& item : json.value().items()) {
      AnimationJson value = json[item.key()];
      int index = FindParameter(item.key());
      if (index < 0) value.Fail("unknown parameter " + Quoted(item.key()));
      AnimatorParameterWrite write{index, 0.0f, 0};
      ReadValue(value, parameters_[index].type, write.floatValue, write.intValue);
      writes.push_back(write);
    }
    return writes;
  }

  std::vector<AnimatorTransitionDef> ReadTransitions(const AnimationJson& json, bool fromAnyState) const {
    std::vector<AnimatorTransitionDef> transitions;
    for (size_t i = 0; i < json.ArraySize(); ++i) transitions.push_back(ReadTransition(json.At(i), fromAnyState));
    return transitions;
  }

  AnimatorTransitionDef ReadTransition(const AnimationJson& json, bool fromAnyState) const {
    // Only Any State transitions know canTransitionToSelf. Elsewhere the key is refused as
    // unknown, so the read further down yields false.
    if (fromAnyState)
      json.ExpectObject({"to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
    else
      json.ExpectObject({"to", "conditions", "exitTime", "duration"});
    AnimatorTransitionDef t;
    t.destination = RequireState(json["to"]);
    if (auto conditions = json.Find("conditions"))
      for (size_t i = 0; i < conditions->ArraySize(); ++i) t.conditions.push_back(ReadCondition(conditions->At(i)));
    if (auto exitTime = json.Find("exitTime")) {
      // Stored apart from the value, because an exit time of 0 is valid and must differ from
      // having none.
      t.hasExitTime = true;
      t.exitTime = ReadNonNegative(*exitTime);
    }
    if (auto duration = json.Find("duration")) t.duration = ReadNonNegative(*duration);
    t.canTransitionToSelf = json.BoolOr("canTransitionToSelf", false);
    // An exit time does not count as a condition here, so an Any State transition with only that
    // is refused.
    if (fromAnyState && t.conditions.empty()) json.Fail("an Any State transition needs a condition");
    return t;
  }

  AnimatorConditionDef ReadCondition(const AnimationJson& json) const {
    json.ExpectObject({"parameter", "is", "greater", "less", "equals", "notEquals"});
    AnimatorConditionDef c{RequireParameter(json["parameter"]), AnimatorConditionMode::Trigger};
    AnimatorParameterType type = parameters_[c.parameter].type;
    // The parameter key is required, so two keys leave room for one test. A range such as
    // "greater" 1 and "less" 3 has three keys and must be written as two conditions.
    if (json.value().size() > 2) json.Fail("a condition tests one thing");
    if (type == AnimatorParameterType::Trigger) {
      // The mode was set to Trigger at the start, so there is nothing more to read for this type.
      if (json.value().size() != 1) json.Fail("a trigger condition names only its parameter");
      return c;
    }
    if (auto is = json.Find("is")) {
      if (type != AnimatorParameterType::Bool) is->Fail("\"is\" tests a bool parameter");
      c.mode = is->Bool() ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot;
      return c;
    }
    bool isInt = type == AnimatorParameterType::Int;
    // A bool with "is" has already returned, so reaching this point with a bool means the key is
    // missing.
    if (type == AnimatorParameterType::Bool) json.Fail("a bool condition needs \"is\": true or false");
    const std::pair<const char*, AnimatorConditionMode> modes[] = {{"greater", AnimatorConditionMode::Greater},
                                                                   {"less", AnimatorConditionMode::Less},
                                                                   {"equals", AnimatorConditionMode::Equals},
                                                                   {"notEquals", AnimatorConditionMode::NotEqual}};
    // At most one of these keys can be present after the size check, so the order of the table
    // does not affect the result.
    for (const auto& [key, mode] : modes) {
      std::optional<AnimationJson> value = json.Find(key);
      if (!value) continue;
      bool equality = mode == AnimatorConditionMode::Equals || mode == AnimatorConditionMode::NotEqual;
      // Floats can only be compared with greater or less.
      if (equality && !isInt) value->Fail("equality tests an int parameter");
      c.mode = mode;
      // The parameter's type chooses the field: an int threshold must be a whole number, so 1.5 is
      // refused, while a float one goes to threshold.
      if (isInt)
        c.intThreshold = value->Int();
      else
        c.threshold = value->Float();
      return c;
    }
    // Reached when the condition names a float or int parameter and no test.
    json.Fail("a condition needs one of \"greater\", \"less\", \"equals\", \"notEquals\"");
  }

  const std::string& file_;
  const AnimatorControllerReader::ClipResolver& resolver_;
  std::vector<AnimatorParameterDef> parameters_;
  std::map<std::string, std::shared_ptr<const ObjectClip>> clips_;
  // Names of the layer being read, cleared when the next one begins; the position in this list is
  // the state's index.
  std::vector<std::string> stateNames_;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerReader::Read(const nlohmann::json& json, std::string name,
                                                                         const std::string& file,
                                                                         const ClipResolver& clips) {
  return GraphReader(file, clips).Read(json, std::move(name));
}

std::shared_ptr<const AnimatorController> AnimatorControllerReader::ReadText(std::string_view text, std::string name,
                                                                             const ClipResolver& clips) {
  // The name doubles as the file in messages. It is copied, not moved, because the file argument
  // refers to the same string.
  return Read(ParseAnimationJson(text, name), name, name, clips);
}

std::shared_ptr<const AnimatorController> AnimatorControllerReader::ReadFile(const std::string& file, std::string name,
                                                                             const ClipResolver& clips) {
  // The parsed JSON is a temporary that lives until Read returns, which covers the positions that
  // point into it while reading.
  return Read(ReadAnimationJsonFile(file), std::move(name), file, clips);
}

}  // namespace gc
