#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace gc::ui {

// The fixed argument a binding passes: nothing, a bool, an int, a float, a text or an object.
struct UiArgument {
  ArgKind kind = ArgKind::None;
  bool boolValue = false;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string textValue;
  Ref<Object> objectValue;

  MethodArg ToMethodArg() const;
};

// A call a widget makes when it fires: a reflected method of a component of the target object.
// In scene text: { "target": "#id", "method": "PlayBGMusic", "arg": true }, with optional
// "component": "UIManager" to pick the component. "arg" may be a bool, a number, a text, an
// object ("#id"), or a tagged value {"bool"|"int"|"float"|"text"|"object": v} when plain JSON
// would read differently (a text that starts with '#', a float written 2).
struct UiBinding {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  UiArgument argument;
  bool hasArgument = false;
};

// What a widget calls when it fires: its bindings in order, then code listeners in order. A
// binding whose target is gone, or whose method is missing or refuses the argument, is reported
// in the log and the rest still run; so is anything a called method throws.
class UiEvent {
 public:
  std::vector<ui::UiBinding> bindings;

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

}  // namespace gc::ui

namespace gc {

template <>
struct ValueTraits<ui::UiBinding> {
  static const char* Name() { return "binding"; }
  static void Read(const Json& j, ui::UiBinding& v, LoadContext& ctx);
  static Json Write(const ui::UiBinding& v);
  static void Copy(ui::UiBinding& d, const ui::UiBinding& s, const CloneMap& m);
};

// A list of bindings in scene text; code listeners are not copied with the widget.
template <>
struct ValueTraits<ui::UiEvent> {
  static const char* Name() { return "list of bindings"; }
  static void Read(const Json& j, ui::UiEvent& v, LoadContext& ctx) { ValueTraits<std::vector<ui::UiBinding>>::Read(j, v.bindings, ctx); }
  static Json Write(const ui::UiEvent& v) { return ValueTraits<std::vector<ui::UiBinding>>::Write(v.bindings); }
  static void Copy(ui::UiEvent& d, const ui::UiEvent& s, const CloneMap& m) {
    ValueTraits<std::vector<ui::UiBinding>>::Copy(d.bindings, s.bindings, m);
  }
};

}  // namespace gc
