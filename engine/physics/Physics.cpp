/*
 * Forwards static query and settings calls to the server of the current PhysicsScene. The server
 * answers with QueryHit or OverlapHit values, which the scene turns into RaycastHit values or
 * Collider pointers. Layer names and numbers are looked up in the server's layer matrix.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsScene.h"

namespace gc {

namespace {

// Asked anew on each use, so no scene reference is kept between calls.
PhysicsScene& Current() { return PhysicsScene::Of(); }

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t mask,
                      QueryTriggerInteraction triggers) {
  QueryHit q;
  // On a miss the caller's hit is left as it was.
  if (!Current().server().Raycast(origin, direction, q, maxDistance, mask, triggers)) return false;
  hit = Current().ToHit(q);
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  // Results keep the order in which the server returns them.
  for (const QueryHit& q : Current().server().RaycastAll(origin, direction, maxDistance, mask, triggers))
    out.push_back(Current().ToHit(q));
  return out;
}

bool Physics::Linecast(Vector3 start, Vector3 end, uint32_t mask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Linecast(start, end, hit, mask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, uint32_t mask, QueryTriggerInteraction triggers) {
  QueryHit q;
  if (!Current().server().Linecast(start, end, q, mask, triggers)) return false;
  hit = Current().ToHit(q);
  return true;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         uint32_t mask, QueryTriggerInteraction triggers) {
  QueryHit q;
  if (!Current().server().SphereCast(origin, radius, direction, q, maxDistance, mask, triggers)) return false;
  hit = Current().ToHit(q);
  return true;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, uint32_t mask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  // A shape for which the scene has no collider is skipped, so the list holds no null pointers and
  // may be shorter than the server's.
  for (const OverlapHit& h : Current().server().OverlapSphere(position, radius, mask, triggers))
    if (Collider* c = Current().ColliderOf(h.shape)) out.push_back(c);
  return out;
}

bool Physics::queriesHitTriggers() { return Current().server().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { Current().server().SetQueriesHitTriggers(hit); }
// The server stores whether layers collide, the opposite of ignoring, hence the negation.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { Current().server().SetLayerCollision(a, b, !ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) {
  // The range checks come first because Collides indexes its rows unchecked. An invalid layer
  // gives false.
  return LayerMatrix::IsValidLayer(a) && LayerMatrix::IsValidLayer(b) && !Current().server().layers().Collides(a, b);
}
Vector3 Physics::gravity() { return Current().server().gravity(); }
void Physics::SetGravity(Vector3 g) { Current().server().SetGravity(g); }

int LayerMask::NameToLayer(const std::string& name) { return Current().server().layers().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) {
  // LayerName indexes its array unchecked, so a number outside 0 to 31 gets an empty string here
  // instead.
  return LayerMatrix::IsValidLayer(layer) ? Current().server().layers().LayerName(layer) : std::string();
}

// Sets one bit per known name: names of layers 0 and 4 give 1 + 16 = 17. An unknown name is logged
// and adds no bit, so a list with only unknown names gives 0, a mask without layers.
uint32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
  uint32_t mask = 0;
  for (const std::string& n : names) {
    int layer = NameToLayer(n);
    if (layer < 0)
      Debug::LogWarning("LayerMask: no layer is named \"" + n + "\"");
    else
      mask |= 1u << layer;
  }
  return mask;
}

}  // namespace gc
