#pragma once
#include <string>

namespace gc {

class GameManager;
class GameObject;
class TagDetector;

// What the driven car's detector does in a tagged zone: one row per tag, the reaction on
// entering and the one on leaving (either may be empty). A tag without a row does nothing.
struct ZoneVisit {
  TagDetector& detector;
  GameObject* zone;
  GameManager& game;
};

struct ZoneReaction {
  const char* tag;
  void (*onEnter)(const ZoneVisit&);
  void (*onExit)(const ZoneVisit&);
};

// The row of `tag`, or null.
const ZoneReaction* FindZoneReaction(const std::string& tag);

// A zone driven through: it leaves the map and goes off.
void PassZone(GameObject* zone);
// A zone that ends a drive: the hero gets out, and the zone is passed.
void ConsumeZone(GameObject* zone);

}  // namespace gc
