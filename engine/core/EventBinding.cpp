/*
 * Turns bindings, stored as a target, a method name and an optional argument, into calls on
 * components, and reads, writes and clones them. Reading checks the JSON at once but defers object
 * references, and the method lookup that needs them, through the LoadContext. When a BindingList
 * fires, the method is looked up again by name on the target's present components, so components
 * added or removed since loading count. Problems at load throw FieldError; problems at firing are
 * logged.
 */
#include "engine/core/EventBinding.h"

#include "engine/core/Log.h"
#include "engine/core/Script.h"

namespace gc {
namespace {

// Both pointers stay null when nothing matches; callers test method.
struct MethodTarget {
  Component* component = nullptr;
  const MethodInfo* method = nullptr;
};

// The first component of the object (of the named type, when one is named) with the method.
MethodTarget FindMethod(GameObject* go, const std::string& componentType, const std::string& method) {
  const TypeInfo* wanted = componentType.empty() ? nullptr : TypeRegistry::Find(componentType);
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    // A component already asked to be destroyed is passed over, so a later one with the same
    // method can take the call.
    if (c->isDestroyRequested() || (wanted && !wanted->isInstance(c))) continue;
    const TypeInfo* type = TypeRegistry::Of(c);
    if (const MethodInfo* info = type ? type->FindMethod(method) : nullptr) return {c, info};
  }
  return {};
}

std::string Describe(const EventBinding& b, GameObject* go) {
  std::string target = go ? "\"" + go->path() + "\"" : "a destroyed object";
  return (b.component.empty() ? "" : b.component + ".") + b.method + " on " + target;
}

void InvokeBinding(const EventBinding& b, const std::string& where, const MethodArg* dynamicArg) {
  GameObject* go = b.target.get();
  if (!go) {
    Debug::LogWarning(where + ": the target of the binding " + b.method + " is gone");
    return;
  }
  MethodTarget target = FindMethod(go, b.component, b.method);
  if (!target.method) {
    Debug::LogError(where + ": no component " + (b.component.empty() ? "" : "of type " + b.component + " ") + "of \"" +
                    go->path() + "\" has a method " + b.method);
    return;
  }
  // The binding's own argument wins over the one from the caller. If a slider passes 0.5, a
  // binding with arg true still gets true, and one without arg gets 0.5.
  MethodArg arg = b.hasArgument ? b.argument.ToMethodArg() : dynamicArg ? *dynamicArg : MethodArg{};
  Ref<Component> alive = target.component;
  auto call = [&] { target.method->invoke(alive.get(), arg); };
  // Scripts run through their own SafeCall; other components have no such wrapper, so the catch
  // below keeps their exceptions from stopping the remaining bindings.
  if (auto* script = dynamic_cast<Script*>(target.component)) {
    script->SafeCall(b.method.c_str(), call);
    return;
  }
  try {
    call();
  } catch (const std::exception& e) {
    Debug::LogException(where + ": " + Describe(b, go), e.what());
  }
}

// Reads a binding's argument; object references resolve once the file's objects exist.
void ReadArgument(const Json& j, EventBinding& v, LoadContext& ctx) {
  BindingArgument& a = v.argument;
  // A null arg counts as absent, which leaves the binding open to the caller's dynamic argument.
  v.hasArgument = !j.is_null();
  if (j.is_null()) return;
  Json value = j;
  std::string tag;
  if (j.is_object()) {
    if (j.size() != 1) throw FieldError("arg: a tagged argument has one key: bool, int, float, text or object");
    tag = j.begin().key();
    value = j.begin().value();
  }
  auto readObject = [&](const Json& text) {
    a.kind = ArgKind::Object;
    // This address is used only when the deferred step runs, so the binding must stay at the same
    // place in memory until then.
    BindingArgument* target = &a;
    ctx.Defer([text, target, &ctx] { target->objectValue = ResolveObjectText(text, ctx); });
  };
  if (tag == "bool" || (tag.empty() && value.is_boolean())) {
    a.kind = ArgKind::Bool;
    ValueTraits<bool>::Read(value, a.boolValue, ctx);
  } else if (tag == "int" || (tag.empty() && value.is_number_integer())) {
    // Tested before the float case because is_number also accepts integers: 2 becomes an int, 2.0
    // a float, and {"float": 2} a float through its tag.
    a.kind = ArgKind::Int;
    ValueTraits<int>::Read(value, a.intValue, ctx);
  } else if (tag == "float" || (tag.empty() && value.is_number())) {
    a.kind = ArgKind::Float;
    ValueTraits<float>::Read(value, a.floatValue, ctx);
  } else if (tag == "object") {
    if (!value.is_string()) ThrowFieldType("object reference", value);
    readObject(value);
  } else if (tag == "text" || (tag.empty() && value.is_string())) {
    std::string s = value.get<std::string>();
    // Only untagged text can turn into a reference: "#Door" names an object, while {"text":
    // "#Door"} stays text.
    if (tag.empty() && !s.empty() && (s[0] == '#' || s[0] == '@')) {
      readObject(value);
    } else {
      a.kind = ArgKind::Text;
      ValueTraits<std::string>::Read(value, a.textValue, ctx);
    }
  } else if (!tag.empty()) {
    throw FieldError("arg: unknown tag \"" + tag + "\" (known: bool, int, float, text, object)");
  } else {
    throw FieldError("arg: a bool, a number, a text or an object reference, got " + JsonTypeName(value));
  }
}

// "#Root/Child", as scene text names an object (built by appending: GCC 12 misreports
// `"literal" + temporary` here).
Json ReferenceText(const GameObject* go) {
  if (!go) return nullptr;
  std::string text = "#";
  text += go->path();
  return text;
}

}  // namespace

MethodArg BindingArgument::ToMethodArg() const {
  switch (kind) {
    case ArgKind::None: return std::monostate{};
    case ArgKind::Bool: return boolValue;
    case ArgKind::Int: return intValue;
    case ArgKind::Float: return floatValue;
    case ArgKind::Text: return textValue;
    // Passes null when the referenced object is gone.
    case ArgKind::Object: return static_cast<Object*>(objectValue.get());
  }
  return std::monostate{};
}

void BindingList::Invoke(const std::string& where, const MethodArg* dynamicArg) const {
  // A call may change this event or destroy its widget: run over copies.
  std::vector<EventBinding> calls = bindings;
  // Listeners added or removed during the calls take effect at the next firing; this one runs the
  // list as it stood at the start.
  std::vector<std::function<void()>> listeners = listeners_;
  for (const EventBinding& b : calls) InvokeBinding(b, where, dynamicArg);
  for (const auto& listener : listeners) {
    try {
      listener();
    } catch (const std::exception& e) {
      Debug::LogException(where + ": listener", e.what());
    }
  }
}

// Nothing is checked here: a missing method or unsuitable argument shows up only when the list
// fires. The default arg holds monostate, so hasArgument stays false and a dynamic argument can
// reach the call.
void BindingList::AddBinding(GameObject* target, std::string method, MethodArg arg, std::string component) {
  EventBinding& b = bindings.emplace_back();
  b.target = target;
  b.method = std::move(method);
  b.component = std::move(component);
  b.hasArgument = !std::holds_alternative<std::monostate>(arg);
  BindingArgument& a = b.argument;
  if (auto* v = std::get_if<bool>(&arg))
    a.kind = ArgKind::Bool, a.boolValue = *v;
  else if (auto* v = std::get_if<int>(&arg))
    a.kind = ArgKind::Int, a.intValue = *v;
  else if (auto* v = std::get_if<float>(&arg))
    a.kind = ArgKind::Float, a.floatValue = *v;
  else if (auto* v = std::get_if<std::string>(&arg))
    a.kind = ArgKind::Text, a.textValue = *v;
  else if (auto* v = std::get_if<Object*>(&arg))
    a.kind = ArgKind::Object, a.objectValue = *v;
}

void ValueTraits<EventBinding>::Read(const Json& j, EventBinding& v, LoadContext& ctx) {
  if (!j.is_object()) ThrowFieldType("binding object {target, method}", j);
  // Unknown keys are refused, so a misspelled optional key such as "args" fails the load instead
  // of being ignored.
  for (const auto& [key, value] : j.items())
    if (key != "target" && key != "method" && key != "component" && key != "arg")
      throw FieldError("unknown key \"" + key + "\" (known: target, method, component, arg)");
  if (!j.contains("target") || !j["target"].is_string())
    throw FieldError("a binding needs a \"target\" object reference");
  if (!j.contains("method") || !j["method"].is_string()) throw FieldError("a binding needs a \"method\" name");
  v.method = j["method"].get<std::string>();
  v.component = j.value("component", std::string());
  // Must be caught here, since FindMethod treats a type it can't find as no filter.
  if (!v.component.empty() && !TypeRegistry::Find(v.component))
    throw FieldError("binding " + v.method + ": unknown component type " + v.component);
  // Read before the target is deferred, so an object argument's own deferred step is queued ahead
  // of the check below that uses its value.
  ReadArgument(j.contains("arg") ? j["arg"] : Json(), v, ctx);
  Json target = j["target"];
  EventBinding* binding = &v;
  ctx.Defer([target, binding, &ctx] {
    GameObject* go = ResolveObjectText(target, ctx);
    binding->target = go;
    MethodTarget found = FindMethod(go, binding->component, binding->method);
    if (!found.method)
      throw FieldError("binding: no component " +
                       (binding->component.empty() ? "" : "of type " + binding->component + " ") + "of \"" +
                       go->path() + "\" has a method " + binding->method);
    // The converted value is dropped; this is a trial run, so that an argument the method can't
    // take shows up at load instead of at the first firing.
    if (binding->hasArgument) ConvertArg(found.method->arg, binding->argument.ToMethodArg(), binding->method);
  });
}

Json ValueTraits<EventBinding>::Write(const EventBinding& v) {
  Json j = {{"target", ReferenceText(v.target.get())}, {"method", v.method}};
  if (!v.component.empty()) j["component"] = v.component;
  if (!v.hasArgument) return j;
  const BindingArgument& a = v.argument;
  switch (a.kind) {
    case ArgKind::None: break;
    case ArgKind::Bool: j["arg"] = a.boolValue; break;
    case ArgKind::Int: j["arg"] = a.intValue; break;
    // Tagged because a whole number written plainly could be read back as an int. Text is tagged
    // for a like reason: a leading '#' or '@' would make it a reference.
    case ArgKind::Float: j["arg"] = {{"float", a.floatValue}}; break;
    case ArgKind::Text: j["arg"] = {{"text", a.textValue}}; break;
    case ArgKind::Object: {
      Object* o = a.objectValue.get();
      auto* go = dynamic_cast<GameObject*>(o);
      // A component is written as its game object, since the text form names objects only. A
      // reference that is gone leaves go null and is written as null.
      if (auto* c = dynamic_cast<Component*>(o)) go = c->gameObject();
      j["arg"] = Json{{"object", ReferenceText(go)}};
      break;
    }
  }
  return j;
}

void ValueTraits<EventBinding>::Copy(EventBinding& d, const EventBinding& s, const CloneMap& m) {
  // The plain copy still points at the source's objects; both references then go through the clone
  // map, so those inside the cloned tree can lead to their copies.
  d = s;
  d.target = m.Remap(s.target.get());
  d.argument.objectValue = m.Remap(s.argument.objectValue.get());
}

}  // namespace gc
