#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace gc {

// The fixed argument a binding passes: nothing, a bool, an int, a float, a text or an object.
struct BindingArgument {
  ArgKind kind = ArgKind::None;
  bool boolValue = false;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string textValue;
  Ref<Object> objectValue;

  MethodArg ToMethodArg() const;
};

// A call made by name when something fires (a button, a trigger zone, a timer): a reflected
// method of a component of the target object.
// In scene text: { "target": "#id", "method": "PlayBGMusic", "arg": true }, with optional
// "component": "UIManager" to pick the component. "arg" may be a bool, a number, a text, an
// object ("#id"), or a tagged value {"bool"|"int"|"float"|"text"|"object": v} when plain JSON
// would read differently (a text that starts with '#', a float written 2).
struct EventBinding {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  BindingArgument argument;
  bool hasArgument = false;
};

// What fires together (a button's clicks, a zone's entries): its bindings in order, then code listeners in order. A
// binding whose target is gone, or whose method is missing or refuses the argument, is reported
// in the log and the rest still run; so is anything a called method throws.
class BindingList {
 public:
  std::vector<EventBinding> bindings;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  // `dynamicArg` goes to bindings that name no argument of their own (a slider's value).
  // `where` names the firing widget in log lines.
  void Invoke(const std::string& where, const MethodArg* dynamicArg = nullptr) const;

  // Adds a binding made by code.
  void AddBinding(GameObject* target, std::string method, MethodArg arg = {}, std::string component = {});

 private:
  std::vector<std::function<void()>> listeners_;
};

template <>
struct ValueTraits<EventBinding> {
  static const char* Name() { return "binding"; }
  static void Read(const Json& j, EventBinding& v, LoadContext& ctx);
  static Json Write(const EventBinding& v);
  static void Copy(EventBinding& d, const EventBinding& s, const CloneMap& m);
};

// A list of bindings in scene text; code listeners are not copied with the widget.
template <>
struct ValueTraits<BindingList> {
  static const char* Name() { return "list of bindings"; }
  static void Read(const Json& j, BindingList& v, LoadContext& ctx) {
    ValueTraits<std::vector<EventBinding>>::Read(j, v.bindings, ctx);
  }
  static Json Write(const BindingList& v) { return ValueTraits<std::vector<EventBinding>>::Write(v.bindings); }
  static void Copy(BindingList& d, const BindingList& s, const CloneMap& m) {
    ValueTraits<std::vector<EventBinding>>::Copy(d.bindings, s.bindings, m);
  }
};

}  // namespace gc
