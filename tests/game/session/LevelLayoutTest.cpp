#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Reflection.h"
#include "engine/navigation/NavMeshSurface.h"
#include "kits/city/CityGenerator.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

// Where each level of the gameplay scene starts the hero and where its objective zones stand,
// read from the scene file itself, so a moved building or zone shows here.
struct Zone {
  std::string path;
  Vector3 centre;
  Vector3 halfSize;  // of its trigger, or none for a marker the player only has to reach
};

struct Level {
  std::string name;
  Vector3 start;
  std::vector<Zone> zones;
};

struct ParkedCar {
  std::string name;
  float yaw;  // degrees about Y
};

Vector3 PositionOf(const Json& object) {
  if (!object.contains("position")) return Vector3::zero();
  const Json& p = object["position"];
  return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

// The level objects are laid out unrotated and unscaled; a zone that was not would need its
// own arithmetic here.
void ExpectPlain(const Json& object, const std::string& path) {
  EXPECT_FALSE(object.contains("rotation")) << path;
  EXPECT_FALSE(object.contains("scale") && path.find("/Beacon") == std::string::npos) << path;
}

const Json* TriggerBox(const Json& object) {
  if (!object.contains("components")) return nullptr;
  for (const Json& c : object["components"])
    if (c.value("type", "") == "BoxCollider" && c.value("isTrigger", false)) return &c;
  return nullptr;
}

bool Has(const Json& object, const char* type) {
  for (const Json& c : object.value("components", Json::array()))
    if (c.value("type", "") == type) return true;
  return false;
}

// An objective with a beacon, a map marker or a trigger (on it, a child or a grandchild) is a
// zone the player goes to; an empty one is a placeholder the level's script switches, and what
// is copied from a template (a robot, a car) is no zone.
void Collect(const Json& object, Vector3 at, const std::string& path, Zone& zone, bool& isZone, int depth) {
  if (const Json* box = TriggerBox(object)) {
    const Json& size = (*box)["size"];
    zone.centre = at;
    zone.halfSize = Vector3{size[0].get<float>(), size[1].get<float>(), size[2].get<float>()} * 0.5f;
    isZone = true;
  }
  if (Has(object, "MapMarker") || object.value("name", "") == "Beacon") isZone = true;
  if (depth == 2) return;
  for (const Json& child : object.value("children", Json::array())) {
    // A cut-away camera looks where it likes.
    if (child.contains("template") || child.contains("include") || Has(child, "Camera")) continue;
    std::string childPath = path + "/" + child.value("name", "");
    // Only what places a trigger must be plain: its centre is the sum of the positions.
    if (depth == 0 || TriggerBox(child)) ExpectPlain(child, childPath);
    Collect(child, at + PositionOf(child), childPath, zone, isZone, depth + 1);
  }
}

Json ReadScene() { return ReadJsonFile(Content::Path("scenes/GamePlay.json")); }

// The object an entry stands for: its own text, or that of the scene part it includes.
Json IncludedPart(const Json& entry) {
  if (!entry.contains("include")) return entry;
  return ReadJsonFile(Content::Path("scenes/parts/" + entry["include"].get<std::string>() + ".json"));
}

const Json& Root(const Json& scene, const std::string& name) {
  for (const Json& o : scene["objects"])
    if (o.value("name", "") == name) return o;
  throw std::runtime_error("GamePlay.json has no " + name + " object");
}

std::vector<ParkedCar> ReadParkedCars() {
  Json scene = ReadScene();
  std::vector<ParkedCar> out;
  for (const Json& car : Root(scene, "ParkedCars")["children"])
    out.push_back({car.value("name", ""), car.contains("rotation") ? car["rotation"][1].get<float>() : 0.0f});
  return out;
}

std::vector<Level> ReadLevels() {
  Json scene = ReadScene();
  const Json* levels = &Root(scene, "Levels");
  const Json* starts = &Root(scene, "PlayerPositions");
  std::vector<Level> out;
  for (size_t i = 0; i < (*levels)["children"].size(); ++i) {
    const Json level = IncludedPart((*levels)["children"][i]);
    Level l{level.value("name", ""), PositionOf((*starts)["children"].at(i)), {}};
    ExpectPlain(level, l.name);
    for (const Json& objective : level.value("children", Json::array())) {
      if (objective.contains("template") || Has(objective, "Camera") || Has(objective, "CameraShot")) continue;
      std::string path = l.name + "/" + objective.value("name", "");
      ExpectPlain(objective, path);
      Vector3 at = PositionOf(level) + PositionOf(objective);
      Zone zone{path, at, Vector3::zero()};
      bool isZone = false;
      Collect(objective, at, path, zone, isZone, 0);
      if (isZone) l.zones.push_back(zone);
    }
    out.push_back(l);
  }
  return out;
}

std::string Show(Vector3 v) {
  std::ostringstream s;
  s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return s.str();
}

// A zone's middle keeps this far from walls, so its beacon stands clear and the hero fits.
constexpr float kClearance = 1.0f;

bool Near(const CityBox& box, Vector3 point) {
  // Rotate the point into the box's frame about Y.
  float yaw = -box.yaw * 3.14159265f / 180.0f;
  Vector3 d = point - box.center;
  float x = d.x * std::cos(yaw) + d.z * std::sin(yaw);
  float z = -d.x * std::sin(yaw) + d.z * std::cos(yaw);
  return std::fabs(x) < box.size.x * 0.5f + kClearance && std::fabs(z) < box.size.z * 0.5f + kClearance &&
         point.y > box.center.y - box.size.y * 0.5f && point.y < box.center.y + box.size.y * 0.5f;
}

bool Solid(CityPartKind kind) {
  return kind == CityPartKind::Building || kind == CityPartKind::ShopFront || kind == CityPartKind::Fence ||
         kind == CityPartKind::Tree;
}

using LevelLayoutTest = TestWorld;

// Every zone a mission sends the player to stands in the open, and he can walk there from the
// level's start point: a zone inside a building can never be entered.
TEST_F(LevelLayoutTest, EveryObjectiveZoneIsInTheOpenAndWalkableFromItsLevelsStart) {
  std::vector<Level> levels = ReadLevels();
  ASSERT_EQ(levels.size(), 15u);
  auto* city = CreateWith<CityGenerator>("City");
  ASSERT_TRUE(city->built());
  NavMesh& mesh = NavMeshSurface::Of().navMesh();
  int zones = 0;
  for (const Level& level : levels) {
    for (const Zone& zone : level.zones) {
      ++zones;
      Vector3 feet{zone.centre.x, 0.0f, zone.centre.z};
      for (const CityBox& box : city->layout().boxes)
        EXPECT_FALSE(Solid(box.kind) && Near(box, feet + Vector3::up() * 1.0f))
            << zone.path << " at " << Show(zone.centre) << " stands in or against a city part of kind " << int(box.kind)
            << " at " << Show(box.center) << " sized " << Show(box.size);
      NavMeshPath path;
      bool found = mesh.FindPath(level.start, feet, path);
      // The walk ends inside the trigger (or within reach of a marker).
      float reach = std::max(1.0f, std::min(zone.halfSize.x, zone.halfSize.z));
      Vector3 end = found && !path.corners.empty() ? path.corners.back() : level.start;
      float missed = Vector3::Distance({end.x, 0.0f, end.z}, feet);
      NavMeshHit nearest;
      bool near = mesh.SamplePosition(feet, 40.0f, nearest);
      EXPECT_TRUE(found && path.status == NavPathStatus::Complete && missed <= reach)
          << zone.path << " at " << Show(zone.centre) << " cannot be walked to from " << Show(level.start)
          << " (the walk ends " << missed << " m short; the nearest walkable point is "
          << (near ? Show(nearest.position) : std::string("none")) << ")";
    }
  }
  EXPECT_GE(zones, 15) << "every level has at least its first objective zone";
}

// The whole harbour lies south of the city, so a car parked facing south looks down a street
// that ends in the water; a released car rolls on that way.
TEST_F(LevelLayoutTest, NoParkedCarFacesTheHarbour) {
  std::vector<ParkedCar> cars = ReadParkedCars();
  ASSERT_FALSE(cars.empty());
  for (const ParkedCar& car : cars) {
    float south = -std::cos(car.yaw * 3.14159265f / 180.0f);
    EXPECT_LT(south, 0.1f) << car.name << " at yaw " << car.yaw << " faces the harbour";
  }
}

}  // namespace
}  // namespace gc::test
