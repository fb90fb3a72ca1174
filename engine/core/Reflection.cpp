/*
 * Keeps the registry of component types and turns JSON into field values and method arguments.
 * Reading a scene value goes through ValueTraits, which reports misfits as FieldError; work that
 * needs other objects waits in the LoadContext until RunDeferred. Calls by name find the
 * component's TypeInfo, search it and its bases for the method, and hand the argument to the
 * stored invoke function. Pointers to TypeInfo are passed around freely, so entries must stay in
 * place once added.
 */
#include "engine/core/Reflection.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

namespace gc {

void LoadContext::Defer(std::function<void()> step) {
  // Copies `where` now, because by the time the step runs the context has moved on to other
  // fields.
  deferred_.push_back([where = where, step = std::move(step)] {
    try {
      step();
    } catch (const FieldError& e) {
      throw FieldError(where.empty() ? e.what() : where + ": " + e.what());
    }
  });
}

void LoadContext::RunDeferred() {
  // Deferred steps may defer more (a property set after its references resolve).
  while (!deferred_.empty()) {
    std::vector<std::function<void()>> steps;
    // Swapped out first, since a running step may call Defer and grow deferred_, which would break
    // a loop over it. Steps run in the order they were added: a property's setter relies on this,
    // as its reference lookup was deferred just before it.
    steps.swap(deferred_);
    for (auto& step : steps) step();
  }
}

std::string FieldRange::Refusal(double value) const {
  // Both ends are inside. Written as a test for being inside, so NaN, which fails every
  // comparison, is refused. With 0.01 to 50 "kg", a value of 0 gives "must lie in 0.01..50 kg, got
  // 0".
  if (value >= min && value <= max) return {};
  std::ostringstream text;
  text << "must lie in " << min << ".." << max << (unit.empty() ? "" : " " + unit) << ", got " << value;
  return text.str();
}

std::string JsonTypeName(const Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "bool";
  // Must come before is_number, which is true for integers as well.
  if (j.is_number_integer()) return "integer " + j.dump();
  if (j.is_number()) return "number " + j.dump();
  if (j.is_string()) return "text " + j.dump();
  if (j.is_array()) return "list";
  return "object";
}

void ThrowFieldType(const char* expected, const Json& got) {
  throw FieldError(std::string("expected ") + expected + ", got " + JsonTypeName(got));
}

void ValueTraits<int>::Read(const Json& j, int& v, LoadContext&) {
  std::optional<int> n = JsonNumberAs<int>(j);
  // A number that does not fit gets the message with the limits; any other type is told only that
  // an int was expected.
  if (!n) ThrowFieldType(j.is_number() ? "int (a whole number from -2147483648 to 2147483647)" : "int", j);
  v = *n;
}

void ValueTraits<float>::Read(const Json& j, float& v, LoadContext&) {
  std::optional<float> n = JsonNumberAs<float>(j);
  if (!n) ThrowFieldType(j.is_number() ? "number (finite, at most 3.4e38 either way)" : "number", j);
  v = *n;
}

// Writes `count` floats from `out` onwards; callers pass the address of a value's first member, so
// the members must lie in the order of the list. Elements before a bad one have already been
// written when it throws.
void ReadFloats(const Json& j, float* out, int count, const char* typeName) {
  if (!j.is_array() || static_cast<int>(j.size()) != count)
    throw FieldError(std::string("expected ") + typeName + " as a list of " + std::to_string(count) + " numbers, got " +
                     JsonTypeName(j));
  for (int i = 0; i < count; ++i) {
    if (!j[i].is_number())
      throw FieldError(std::string(typeName) + " element " + std::to_string(i) + " is not a number");
    std::optional<float> n = JsonNumberAs<float>(j[i]);
    if (!n)
      throw FieldError(std::string(typeName) + " element " + std::to_string(i) + " (" + j[i].dump() +
                       ") is not finite or outside a float's range");
    out[i] = *n;
  }
}

void ValueTraits<Color>::Read(const Json& j, Color& v, LoadContext&) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      // Reads the two hex digits at `at` as 0..1. "#ff8000" gives 1, 128/255 (about 0.5) and 0,
      // with alpha 1 for want of a fourth pair.
      auto hex = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
      try {
        // All the parts are read before v is assigned, so a throw from stoi leaves v as it was and
        // leads to the FieldError below.
        v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
        return;
      } catch (const std::exception&) {}
    }
    throw FieldError("colour text \"" + s + "\" is not #rrggbb or #rrggbbaa");
  }
  if (j.is_array() && j.size() == 3) {
    ReadFloats(j, &v.r, 3, "Color");
    v.a = 1.0f;
    return;
  }
  // Any other value lands here too, so a wrong list length is reported as needing 4 numbers.
  ReadFloats(j, &v.r, 4, "Color");
}

// `j` must be a string; the Ref reader checks that before it defers this call.
GameObject* ResolveObjectText(const Json& j, LoadContext& ctx) { return ctx.ResolveObject(j.get<std::string>()); }

// ---------------------------------------------------------------------------------------------

namespace {
// byName owns the entries and byType points into them. That holds because an unordered_map does
// not move its elements when it grows; a container that does would leave byType dangling.
struct Registry {
  std::unordered_map<std::string, TypeInfo> byName;
  std::unordered_map<std::type_index, TypeInfo*> byType;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

// False for a free name, true for the same type again, and a throw when two types claim one name.
bool TypeRegistry::AlreadyRegistered(const char* name, std::type_index type) {
  const TypeInfo* known = Find(name);
  if (!known) return false;
  if (known->type != type) throw std::logic_error(std::string("two component types are registered as ") + name);
  return true;
}

TypeInfo& TypeRegistry::Add(const char* name, std::type_index type, std::type_index base) {
  Registry& r = TheRegistry();
  auto [it, inserted] = r.byName.try_emplace(name);
  if (!inserted) throw std::logic_error(std::string("component type registered twice: ") + name);
  TypeInfo& info = it->second;
  info.name = name;
  info.type = type;
  // Only the base's type_index is kept, and baseInfo looks it up when asked, so a base may be
  // registered after its subclasses.
  info.base = base;
  r.byType[type] = &info;
  return info;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
  auto& r = TheRegistry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto& r = TheRegistry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(const Object* object) {
  if (!object) return nullptr;
  // typeid of the dereferenced pointer gives the object's dynamic type, so a registered class is
  // found without a search.
  if (const TypeInfo* exact = Find(typeid(*object))) return exact;
  // An unregistered subclass: the most derived registered base it is an instance of.
  const TypeInfo* best = nullptr;
  int bestDepth = -1;
  for (auto& [name, info] : TheRegistry().byName) {
    if (!info.isInstance || !info.isInstance(object)) continue;
    int depth = 0;
    // Counts the registered bases above the candidate. If a class and its registered subclass both
    // match, the subclass counts one more and wins.
    for (const TypeInfo* b = info.baseInfo(); b; b = b->baseInfo()) ++depth;
    if (depth > bestDepth) {
      best = &info;
      bestDepth = depth;
    }
  }
  return best;
}

std::vector<std::string> TypeRegistry::Names() {
  std::vector<std::string> names;
  for (auto& [name, info] : TheRegistry().byName) names.push_back(name);
  // The map has no set order; sorting makes the list the same on each call.
  std::sort(names.begin(), names.end());
  return names;
}

// Null when the base is not registered, which is what ends the walks up the bases.
const TypeInfo* TypeInfo::baseInfo() const { return TypeRegistry::Find(base); }

// A type's own fields come first, so one with the same name as a base's field hides it.
const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  const TypeInfo* b = baseInfo();
  return b ? b->FindField(fieldName) : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& methodName) const {
  for (const auto& m : methods)
    if (m.name == methodName) return &m;
  const TypeInfo* b = baseInfo();
  return b ? b->FindMethod(methodName) : nullptr;
}

bool TypeRegistry::Call(Component* target, const std::string& method, const MethodArg& arg) {
  const TypeInfo* type = Of(target);
  const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
  // False means no such method, or a null target; a wrong argument shows up as a FieldError from
  // invoke instead.
  if (!info) return false;
  info->invoke(target, arg);
  return true;
}

bool TypeRegistry::Call(GameObject* target, const std::string& method, const MethodArg& arg) {
  for (size_t i = 0; i < target->components().size(); ++i) {
    Component* c = target->components()[i].get();
    // Components already due for destruction are passed over, so a later one with the same method
    // can answer.
    if (c->isDestroyRequested()) continue;
    const TypeInfo* type = Of(c);
    if (const MethodInfo* info = type ? type->FindMethod(method) : nullptr) {
      // Only the first component that has the method is called; if it refuses the argument, the
      // error goes to the caller and no other is tried.
      info->invoke(c, arg);
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------------

MethodArg ConvertArg(ArgKind kind, const MethodArg& given, const std::string& method) {
  // Declared to return a MethodArg, though it always throws, so that the cases can write `return
  // fail(...)`.
  auto fail = [&](const char* expected) -> MethodArg {
    throw FieldError("method " + method + " takes " + expected + ", given " + ArgToText(given));
  };
  switch (kind) {
    case ArgKind::None: return std::monostate{};
    case ArgKind::Bool:
      if (auto* b = std::get_if<bool>(&given)) return *b;
      // The numbers 0 and 1 pass as bools, as they do for bool fields; 2 is refused.
      if (auto* i = std::get_if<int>(&given); i && (*i == 0 || *i == 1)) return *i == 1;
      return fail("a bool");
    case ArgKind::Int:
      if (auto* i = std::get_if<int>(&given)) return *i;
      // Takes 3.0 but not 2.5. The limit is 2^31, because the largest int has no exact float, and
      // it also keeps out infinity, which equals its own floor.
      if (auto* f = std::get_if<float>(&given); f && std::floor(*f) == *f && std::fabs(*f) < 2147483648.0f)
        return static_cast<int>(*f);
      return fail("an int");
    case ArgKind::Float:
      if (auto* f = std::get_if<float>(&given)) return *f;
      if (auto* i = std::get_if<int>(&given)) return static_cast<float>(*i);
      return fail("a number");
    case ArgKind::Text:
      if (auto* s = std::get_if<std::string>(&given)) return *s;
      return fail("a text");
    case ArgKind::Object:
      if (auto* o = std::get_if<Object*>(&given)) return *o;
      // No argument counts as a null object, so the method must expect one.
      if (std::holds_alternative<std::monostate>(given)) return static_cast<Object*>(nullptr);
      return fail("an object");
  }
  return std::monostate{};
}

// Picks the argument's type from the JSON alone: 3 becomes an int and 3.0 a float. ConvertArg
// later fits it to what the method takes.
MethodArg ArgFromJson(const Json& j, LoadContext* ctx) {
  if (j.is_null()) return std::monostate{};
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) {
    if (std::optional<int> i = JsonNumberAs<int>(j)) return *i;
    throw FieldError("a method argument must fit an int, got " + JsonTypeName(j));
  }
  if (j.is_number()) {
    if (std::optional<float> f = JsonNumberAs<float>(j)) return *f;
    throw FieldError("a method argument must fit a float, got " + JsonTypeName(j));
  }
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    // With a context, a text starting with # or @ is taken as an object reference, and
    // ResolveObject throws if it finds none. Without one it stays plain text.
    if (ctx && !s.empty() && (s[0] == '#' || s[0] == '@')) return static_cast<Object*>(ctx->ResolveObject(s));
    return s;
  }
  throw FieldError("a method argument must be a bool, a number, a text or an object reference, got " + JsonTypeName(j));
}

std::string ArgToText(const MethodArg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "nothing"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return std::to_string(f); }
    // Quoted, so a message can tell the text "1" from the number 1.
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    // Reads the object's name, so the pointer must still be live.
    std::string operator()(Object* o) const { return o ? "object \"" + o->name() + "\"" : "no object"; }
  };
  return std::visit(Visitor{}, arg);
}

}  // namespace gc
