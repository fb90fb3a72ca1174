#pragma once
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace gc {

// A patrol: the points a robot walks between.
struct WayPoints {
  std::vector<Ref<Transform>> wP;
};

// Written in a scene as { "wP": ["#point1", "#point2"] }.
template <>
struct ValueTraits<WayPoints> {
  using Points = ValueTraits<std::vector<Ref<Transform>>>;
  static const char* Name() { return "way points"; }
  static void Read(const Json& j, WayPoints& v, LoadContext& ctx) {
    if (!j.is_object()) ThrowFieldType("object with \"wP\"", j);
    for (const auto& [key, value] : j.items())
      if (key != "wP") throw FieldError("unknown field \"" + key + "\" (way points have only \"wP\")");
    if (j.contains("wP")) Points::Read(j["wP"], v.wP, ctx);
  }
  static Json Write(const WayPoints& v) { return Json{{"wP", Points::Write(v.wP)}}; }
  static void Copy(WayPoints& d, const WayPoints& s, const CloneMap& m) { Points::Copy(d.wP, s.wP, m); }
};

}  // namespace gc
