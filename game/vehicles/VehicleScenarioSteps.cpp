// Scenario checks of where the vehicles and the people in them went:
//   {"check": "position", "object": "Tanks/Tank0", "equals": [180, 0.6, 360], "tolerance": 5}
//   {"check": "position", "object": "Hero", "equals": "#Tanks/Tank0/BoardingZone/ExitPoint", "tolerance": 1}
// passes when the object's world position lies within `tolerance` metres (default 0.5) of the
// point or of the other object; a failure shows where it was.
#include "game/vehicles/VehicleScenarioSteps.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/scenario/Scenario.h"

namespace gc {
namespace {

std::string Text(Vector3 p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%.2f, %.2f, %.2f]", p.x, p.y, p.z);
  return buf;
}

Vector3 Wanted(const Json& check) {
  if (!check.contains("equals")) throw ScenarioError("needs \"equals\", a point [x, y, z] or \"#object\"");
  const Json& e = check["equals"];
  if (e.is_string() && e.get<std::string>().starts_with("#")) {
    GameObject* other = FindObjectAnywhere(e.get<std::string>().substr(1));
    if (!other) throw ScenarioError("no object " + e.get<std::string>());
    return other->transform()->position();
  }
  if (!e.is_array() || e.size() != 3 || !e[0].is_number() || !e[1].is_number() || !e[2].is_number())
    throw ScenarioError("\"equals\" must be a point [x, y, z] or \"#object\"");
  return {e[0].get<float>(), e[1].get<float>(), e[2].get<float>()};
}

CheckResult Position(const Json& check, ScenarioContext& ctx) {
  Vector3 at = ctx.RequireObject(check)->transform()->position();
  Vector3 wanted = Wanted(check);
  double tolerance = check.value("tolerance", 0.5);
  return {Vector3::Distance(at, wanted) <= tolerance, "within " + std::to_string(tolerance) + " m of " + Text(wanted),
          Text(at)};
}

}  // namespace

void RegisterVehicleScenarioSteps() { ScenarioRegistry::AddCheck("position", Position); }

}  // namespace gc
