#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonNumber.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace gc {

using Json = nlohmann::json;

// A value a scene file or a scenario gave a field that does not fit it.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Resolves what scene text refers to: "#id" objects of the file being read, "@templates/NAME"
// templates, and assets. Object references are resolved after every object of the file exists.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  virtual GameObject* ResolveObject(const std::string& reference) = 0;  // throws FieldError
  // Runs after every object of the file exists; its errors carry the `where` of the moment.
  void Defer(std::function<void()> step);
  void RunDeferred();
  // What is being read ("object path: component Type: field name"), for messages.
  std::string where;

 private:
  std::vector<std::function<void()>> deferred_;
};

// Maps originals to their copies while an object tree is cloned, so references inside the tree
// point at the copy.
struct CloneMap {
  std::unordered_map<const Object*, Object*> map;
  template <class T>
  T* Remap(T* original) const {
    if (!original) return nullptr;
    auto it = map.find(static_cast<const Object*>(original));
    return it == map.end() ? original : static_cast<T*>(it->second);
  }
};

std::string JsonTypeName(const Json& j);
[[noreturn]] void ThrowFieldType(const char* expected, const Json& got);

// How each field type reads from and writes to scene text and copies in a clone.
template <class T, class Enable = void>
struct ValueTraits;

template <>
struct ValueTraits<bool> {
  static const char* Name() { return "bool"; }
  static void Read(const Json& j, bool& v, LoadContext&) {
    std::optional<int> n = j.is_number_integer() ? JsonNumberAs<int>(j) : std::nullopt;
    if (j.is_boolean())
      v = j.get<bool>();
    else if (n == 0 || n == 1)
      v = n == 1;
    else
      ThrowFieldType("bool", j);
  }
  static Json Write(const bool& v) { return v; }
  static void Copy(bool& d, const bool& s, const CloneMap&) { d = s; }
};

template <>
struct ValueTraits<int> {
  static const char* Name() { return "int"; }
  static void Read(const Json& j, int& v, LoadContext&);
  static Json Write(const int& v) { return v; }
  static void Copy(int& d, const int& s, const CloneMap&) { d = s; }
};

template <>
struct ValueTraits<float> {
  static const char* Name() { return "float"; }
  static void Read(const Json& j, float& v, LoadContext&);
  static Json Write(const float& v) { return v; }
  static void Copy(float& d, const float& s, const CloneMap&) { d = s; }
};

template <>
struct ValueTraits<double> {
  static const char* Name() { return "float"; }
  static void Read(const Json& j, double& v, LoadContext& c) {
    float f;
    ValueTraits<float>::Read(j, f, c);
    v = j.get<double>();
  }
  static Json Write(const double& v) { return v; }
  static void Copy(double& d, const double& s, const CloneMap&) { d = s; }
};

template <>
struct ValueTraits<std::string> {
  static const char* Name() { return "text"; }
  static void Read(const Json& j, std::string& v, LoadContext&) {
    if (!j.is_string()) ThrowFieldType("text", j);
    v = j.get<std::string>();
  }
  static Json Write(const std::string& v) { return v; }
  static void Copy(std::string& d, const std::string& s, const CloneMap&) { d = s; }
};

// Reads [n0, n1, ...] of exactly `count` numbers.
void ReadFloats(const Json& j, float* out, int count, const char* typeName);

template <>
struct ValueTraits<Vector2> {
  static const char* Name() { return "Vector2"; }
  static void Read(const Json& j, Vector2& v, LoadContext&) { ReadFloats(j, &v.x, 2, Name()); }
  static Json Write(const Vector2& v) { return Json::array({v.x, v.y}); }
  static void Copy(Vector2& d, const Vector2& s, const CloneMap&) { d = s; }
};

template <>
struct ValueTraits<Vector3> {
  static const char* Name() { return "Vector3"; }
  static void Read(const Json& j, Vector3& v, LoadContext&) { ReadFloats(j, &v.x, 3, Name()); }
  static Json Write(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
  static void Copy(Vector3& d, const Vector3& s, const CloneMap&) { d = s; }
};

// Rotations are written as Euler angles in degrees: [pitch, yaw, roll].
template <>
struct ValueTraits<Quaternion> {
  static const char* Name() { return "rotation"; }
  static void Read(const Json& j, Quaternion& v, LoadContext&) {
    Vector3 e;
    ReadFloats(j, &e.x, 3, Name());
    v = Quaternion::Euler(e);
  }
  static Json Write(const Quaternion& v) {
    Vector3 e = v.eulerAngles();
    return Json::array({e.x, e.y, e.z});
  }
  static void Copy(Quaternion& d, const Quaternion& s, const CloneMap&) { d = s; }
};

// Colours: [r, g, b], [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct ValueTraits<Color> {
  static const char* Name() { return "Color"; }
  static void Read(const Json& j, Color& v, LoadContext&);
  static Json Write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
  static void Copy(Color& d, const Color& s, const CloneMap&) { d = s; }
};

template <>
struct ValueTraits<Rect> {
  static const char* Name() { return "Rect"; }
  static void Read(const Json& j, Rect& v, LoadContext&) { ReadFloats(j, &v.x, 4, Name()); }
  static Json Write(const Rect& v) { return Json::array({v.x, v.y, v.width, v.height}); }
  static void Copy(Rect& d, const Rect& s, const CloneMap&) { d = s; }
};

// Enums read from their number or from a name registered with EnumNames<E>.
template <class E>
struct EnumNames {
  static const std::vector<std::pair<std::string, E>>& Get() {
    static const std::vector<std::pair<std::string, E>> none;
    return none;
  }
};

template <class E>
struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const char* Name() { return "enum"; }
  static void Read(const Json& j, E& v, LoadContext&) {
    if (j.is_number_integer()) {
      std::optional<int> n = JsonNumberAs<int>(j);
      if (!n) ThrowFieldType("enum name or a number that fits an int", j);
      v = static_cast<E>(*n);
      return;
    }
    if (j.is_string()) {
      for (const auto& [name, value] : EnumNames<E>::Get())
        if (name == j.get<std::string>()) {
          v = value;
          return;
        }
      throw FieldError("unknown value \"" + j.get<std::string>() + "\"");
    }
    ThrowFieldType("enum name or number", j);
  }
  static Json Write(const E& v) {
    for (const auto& [name, value] : EnumNames<E>::Get())
      if (value == v) return name;
    return static_cast<int>(v);
  }
  static void Copy(E& d, const E& s, const CloneMap&) { d = s; }
};

// Objects: "#id" names an object of the same file; a component field gets that object's
// component of the field's type. "@templates/NAME" names a template. null is no object.
GameObject* ResolveObjectText(const Json& j, LoadContext& ctx);

template <class T>
struct ValueTraits<Ref<T>> {
  static const char* Name() { return "object reference"; }
  static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_string()) ThrowFieldType("object reference", j);
    Json text = j;
    Ref<T>* target = &v;
    ctx.Defer([text, target, &ctx] {
      GameObject* go = ResolveObjectText(text, ctx);
      if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
        *target = go;
      } else {
        T* component = go->GetComponent<T>();
        if (!component)
          throw FieldError("object \"" + go->path() + "\" referenced by " + text.get<std::string>() +
                           " has no component of the field's type");
        *target = component;
      }
    });
  }
  static Json Write(const Ref<T>& v) {
    if (!v) return nullptr;
    std::string text = "#";
    if constexpr (std::is_same_v<T, GameObject>)
      text += v->path();
    else
      text += static_cast<const Object*>(v.get())->name();
    return text;
  }
  static void Copy(Ref<T>& d, const Ref<T>& s, const CloneMap& m) { d = m.Remap(s.get()); }
};

template <class T>
struct ValueTraits<std::vector<T>> {
  static const char* Name() { return "list"; }
  static void Read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
    if (!j.is_array()) ThrowFieldType("list", j);
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        ValueTraits<T>::Read(j[i], v[i], ctx);
      } catch (const FieldError& e) {
        throw FieldError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
  }
  static Json Write(const std::vector<T>& v) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(ValueTraits<T>::Write(e));
    return out;
  }
  static void Copy(std::vector<T>& d, const std::vector<T>& s, const CloneMap& m) {
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) ValueTraits<T>::Copy(d[i], s[i], m);
  }
};

// Assets ("clip:NAME", "material:NAME", ...), shared between users.
template <class T>
struct ValueTraits<std::shared_ptr<T>> {
  static const char* Name() { return "asset"; }
  static void Read(const Json& j, std::shared_ptr<T>& v, LoadContext&) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_string()) ThrowFieldType("asset name", j);
    v = Assets::LoadText<T>(j.get<std::string>());
  }
  static Json Write(const std::shared_ptr<T>& v) {
    if (!v) return nullptr;
    return Assets::NameOf<T>(v);
  }
  static void Copy(std::shared_ptr<T>& d, const std::shared_ptr<T>& s, const CloneMap&) { d = s; }
};

// ---------------------------------------------------------------------------------------------

struct FieldRange {
  double min = 0.0;
  double max = 0.0;
  std::string unit;
  // Why `value` is outside, or empty when it is inside (NaN is never inside).
  std::string Refusal(double value) const;
};

struct FieldInfo {
  std::string name;
  std::string typeName;
  std::function<void(Object*, const Json&, LoadContext&)> read;  // throws FieldError
  std::function<Json(const Object*)> write;
  std::function<void(Object* dst, const Object* src, const CloneMap&)> copy;
  // Runtime state (speed, engine revolutions, health): scenarios read it, a scene file may not
  // set it.
  bool isState = false;
  // The values a scene may give a number setting, and their unit ("kg", "m/s"): a scene file
  // giving one outside is refused with the field, the range and the unit named.
  std::optional<FieldRange> range;
};

// What a method called by name receives: nothing, a bool, an int, a float, a text or an object.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Object*>;

enum class ArgKind { None, Bool, Int, Float, Text, Object };

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Object*, const MethodArg&)> invoke;  // throws FieldError on a wrong argument
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::type_index base = typeid(void);
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::function<Component*(GameObject*)> create;  // empty for abstract types
  std::function<bool(const Object*)> isInstance;

  const TypeInfo* baseInfo() const;
  // Searches this type, then its bases.
  const FieldInfo* FindField(const std::string& name) const;
  const MethodInfo* FindMethod(const std::string& name) const;
  template <class F>
  void ForEachField(F&& f) const {
    if (const TypeInfo* b = baseInfo()) b->ForEachField(f);
    for (const auto& field : fields) f(field);
  }
};

MethodArg ConvertArg(ArgKind kind, const MethodArg& given, const std::string& method);
MethodArg ArgFromJson(const Json& j, LoadContext* ctx);
std::string ArgToText(const MethodArg& arg);

template <class A>
struct ArgTraits;
template <>
struct ArgTraits<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
  static bool Get(const MethodArg& a) { return std::get<bool>(a); }
};
template <>
struct ArgTraits<int> {
  static constexpr ArgKind kind = ArgKind::Int;
  static int Get(const MethodArg& a) { return std::get<int>(a); }
};
template <>
struct ArgTraits<float> {
  static constexpr ArgKind kind = ArgKind::Float;
  static float Get(const MethodArg& a) { return std::get<float>(a); }
};
template <>
struct ArgTraits<std::string> {
  static constexpr ArgKind kind = ArgKind::Text;
  static std::string Get(const MethodArg& a) { return std::get<std::string>(a); }
};
template <class T>
struct ArgTraits<T*> {
  static constexpr ArgKind kind = ArgKind::Object;
  static T* Get(const MethodArg& a) {
    Object* o = std::get<Object*>(a);
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
      return dynamic_cast<T*>(o);
    } else {
      if (auto* t = dynamic_cast<T*>(o)) return t;
      if (auto* go = dynamic_cast<GameObject*>(o)) return go->GetComponent<T>();
      return nullptr;
    }
  }
};

// Registers one component type's fields and methods:
//   GC_REFLECT(Rigidbody, Component) { type.Property("mass", &Rigidbody::mass, &Rigidbody::SetMass); }
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& Field(const std::string& name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.typeName = ValueTraits<M>::Name();
    f.read = [member](Object* o, const Json& j, LoadContext& ctx) {
      ValueTraits<M>::Read(j, static_cast<T*>(static_cast<Component*>(o))->*member, ctx);
    };
    f.write = [member](const Object* o) {
      return ValueTraits<M>::Write(static_cast<const T*>(static_cast<const Component*>(o))->*member);
    };
    f.copy = [member](Object* d, const Object* s, const CloneMap& m) {
      ValueTraits<M>::Copy(static_cast<T*>(static_cast<Component*>(d))->*member,
                           static_cast<const T*>(static_cast<const Component*>(s))->*member, m);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // The last field's values a scene may set, with their unit: .Field("mass", ...).Range(0.01, 1e5, "kg").
  TypeBuilder& Range(double min, double max, const std::string& unit = "") {
    info_.fields.back().range = FieldRange{min, max, unit};
    return *this;
  }

  // A value the component changes while it plays: readable by scenarios, refused in scene files.
  template <class M>
  TypeBuilder& State(const std::string& name, M T::*member) {
    Field(name, member);
    info_.fields.back().isState = true;
    return *this;
  }

  // A value read through a getter and written through a setter (for values with side effects).
  template <class V, class G, class S>
  TypeBuilder& Property(const std::string& name, G getter, S setter) {
    FieldInfo f;
    f.name = name;
    f.typeName = ValueTraits<V>::Name();
    f.read = [getter, setter](Object* o, const Json& j, LoadContext& ctx) {
      T* t = static_cast<T*>(static_cast<Component*>(o));
      // The value lives on the heap until the setter runs: reading a reference defers the
      // lookup, and that deferred step writes into this value after the read returns.
      auto v = std::make_shared<V>((t->*getter)());
      ValueTraits<V>::Read(j, *v, ctx);
      ctx.Defer([t, setter, v] { (t->*setter)(*v); });
    };
    f.write = [getter](const Object* o) {
      return ValueTraits<V>::Write((static_cast<const T*>(static_cast<const Component*>(o))->*getter)());
    };
    f.copy = [getter, setter](Object* d, const Object* s, const CloneMap& m) {
      V v{};
      ValueTraits<V>::Copy(v, (static_cast<const T*>(static_cast<const Component*>(s))->*getter)(), m);
      (static_cast<T*>(static_cast<Component*>(d))->*setter)(v);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class R>
  TypeBuilder& Method(const std::string& name, R (T::*method)()) {
    info_.methods.push_back({name, ArgKind::None, [method](Object* o, const MethodArg&) {
                               (static_cast<T*>(static_cast<Component*>(o))->*method)();
                             }});
    return *this;
  }
  template <class R, class A>
  TypeBuilder& Method(const std::string& name, R (T::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.methods.push_back({name, ArgTraits<Arg>::kind, [method, name](Object* o, const MethodArg& a) {
                               MethodArg converted = ConvertArg(ArgTraits<Arg>::kind, a, name);
                               (static_cast<T*>(static_cast<Component*>(o))->*method)(ArgTraits<Arg>::Get(converted));
                             }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

// The one registry of component types.
class TypeRegistry {
 public:
  // Registers T under `name`; registering the same type again does nothing, so every program and
  // test may call its modules' registrations as often as it likes.
  template <class T, class Base>
  static void Register(const char* name, void (*describe)(TypeBuilder<T>&)) {
    if (AlreadyRegistered(name, typeid(T))) return;
    TypeInfo& info = Add(name, typeid(T), typeid(Base));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      info.create = [](GameObject* go) -> Component* { return go->AddComponent<T>(); };
    }
    info.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    TypeBuilder<T> builder(info);
    describe(builder);
  }
  static const TypeInfo* Find(const std::string& name);
  static const TypeInfo* Find(std::type_index type);
  // The registered type of a live component (its most derived registered class).
  static const TypeInfo* Of(const Object* object);
  static std::vector<std::string> Names();

  // Finds a method by name on any component of the object, in component order.
  static bool Call(GameObject* target, const std::string& method, const MethodArg& arg);
  static bool Call(Component* target, const std::string& method, const MethodArg& arg);

 private:
  // True when `name` is registered for `type`; throws when another type holds the name.
  static bool AlreadyRegistered(const char* name, std::type_index type);
  static TypeInfo& Add(const char* name, std::type_index type, std::type_index base);
};

}  // namespace gc

// GC_REFLECT(Type, Base) { ... } describes a type and defines GcRegister_Type(), which its
// module's registration function calls through GC_REGISTER(Type). Nothing registers itself when
// a library loads: the app, tests and benchmarks call each module's Register...Types().
#define GC_REFLECT(Type, Base)                                                                      \
  static void GcDescribe_##Type(::gc::TypeBuilder<Type>& type);                                     \
  void GcRegister_##Type() { ::gc::TypeRegistry::Register<Type, Base>(#Type, &GcDescribe_##Type); } \
  static void GcDescribe_##Type([[maybe_unused]] ::gc::TypeBuilder<Type>& type)

// Registers a type described by GC_REFLECT in the same namespace (one line per type in the
// module's registration file).
#define GC_REGISTER(Type)     \
  do {                        \
    void GcRegister_##Type(); \
    GcRegister_##Type();      \
  } while (false)
