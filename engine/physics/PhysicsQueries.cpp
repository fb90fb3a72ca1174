/*
 * Answers ray, sphere sweep and sphere overlap questions against the Bullet world and turns the
 * results into hits with ids, user id and distance. A QueryFilter decides what may be reported;
 * the callback structs consult it per body in needsCollision, then per shape in addSingleResult,
 * and work with shape slots, where -1 means none. Single rays share RayClosest, which joins the
 * static mesh's own tree with Bullet's ray test. EnsureStaticMesh runs before the world is tested,
 * so the merged mesh is in place by then.
 */
#include <algorithm>
#include <map>

#include "engine/physics/PhysicsWorld_local.h"
#include "engine/physics/ShapeFactory.h"

namespace gc {

namespace {

using Impl = PhysicsWorld::Impl;

constexpr float kPreciseRayLength = 20.0f;  // metres Bullet's ray test stays exact over
constexpr float kRefineStretch = 1.0f;
constexpr float kShortestBulletRay = 1e-5f;

// What a query may report: by body, by shape layer, trigger flag, and whether the shape
// holds the query's start (a cast from inside a character's capsule does not hit it).
struct QueryFilter {
  const Impl& w;
  // Bit n admits layer n: mask 5 (binary 101) lets layers 0 and 2 through, while for layer 1 (5 >>
  // 1) & 1 is 0.
  uint32_t mask;
  bool triggers;
  uint32_t ignoreBody;
  Vector3 origin;
  bool skipHolders;
  bool skipMesh = false;  // the static mesh was already asked through its own ray tree

  // The coarse test. BodySlotOf gives -1 for objects that are not bodies of this world, so the
  // sign is checked before the slot indexes bodies. Passing here means no more than that some
  // layer of the body is wanted; its shapes are judged one by one later.
  bool Object(const btCollisionObject* o) const {
    int b = w.BodySlotOf(o);
    return b >= 0 && Body(uint32_t(b)) && !(skipMesh && w.bodies[b].isMeshBatch);
  }
  bool Body(uint32_t b) const { return b != ignoreBody && (w.bodies[b].layerBits & mask) != 0; }
  int Shape(const btCollisionObject* o, int part, int index) const {
    int slot = w.ShapeSlotOf(o, part, index);
    return slot >= 0 && Shape(slot) ? slot : -1;
  }
  bool Shape(int slot) const {
    const ShapeDesc& d = w.shapes[slot].desc;
    if (!((mask >> d.layer) & 1u) || (d.isTrigger && !triggers)) return false;
    return !(skipHolders && w.ShapeHoldsPoint(slot, origin));
  }
  int Shape(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) const {
    return Shape(o, info ? info->m_shapePart : -1, info ? info->m_triangleIndex : -1);
  }
};

btVector3 WorldNormal(const btCollisionObject* o, const btVector3& n, bool inWorld) {
  return inWorld ? n : o->getWorldTransform().getBasis() * n;
}

struct ClosestRay : btCollisionWorld::RayResultCallback {
  explicit ClosestRay(const QueryFilter& f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Object(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    int s = filter.Shape(r.m_collisionObject, r.m_localShapeInfo);
    // A refused shape leaves the fraction as it was, so it does not hide what lies behind it.
    if (s < 0 || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    slot = s;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld);
    return r.m_hitFraction;
  }
  const QueryFilter& filter;
  int slot = -1;
  btVector3 normal;
};

// Collects one hit per shape. The closest fraction stays at its start value throughout, because
// lowering it would make Bullet drop the shapes farther along the ray.
struct AllRays : btCollisionWorld::RayResultCallback {
  struct Hit {
    btScalar fraction;
    btVector3 normal;
  };
  explicit AllRays(const QueryFilter& f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Object(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    int s = filter.Shape(r.m_collisionObject, r.m_localShapeInfo);
    if (s < 0) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    auto [it, added] = hits.try_emplace(s, Hit{r.m_hitFraction, {}});
    if (added || r.m_hitFraction < it->second.fraction)  // a mesh part reports each triangle it crosses
      it->second = {r.m_hitFraction, WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld)};
    return m_closestHitFraction;
  }
  const QueryFilter& filter;
  std::map<int, Hit> hits;
};

struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
  explicit ClosestSweep(const QueryFilter& f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Object(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
  // Lowering m_closestHitFraction on an accepted hit lets Bullet skip what lies farther on, and
  // the comparison keeps a later, farther report from replacing a nearer one.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    int s = filter.Shape(r.m_hitCollisionObject, r.m_localShapeInfo);
    if (s < 0 || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    slot = s;
    m_closestHitFraction = r.m_hitFraction;
    normal = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld);
    point = r.m_hitPointLocal;  // in a sweep this is already the world point
    return r.m_hitFraction;
  }
  const QueryFilter& filter;
  int slot = -1;
  btVector3 normal, point;
};

// Keeps, per shape slot, the smallest distance from the sphere's centre to the surface. One shape
// can yield several contact points, so later ones are merged by minimum.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const QueryFilter& f, const btCollisionObject& q, float r) : filter(f), query(q), radius(r) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Object(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int partA, int indexA,
                           const btCollisionObjectWrapper* b, int partB, int indexB) override {
    // Bullet also reports points that are close but still apart; a positive distance is a gap, not
    // an overlap.
    if (cp.getDistance() > 0.0f) return 0.0f;
    // The query sphere may come as either side of the pair; the part and index to look up are
    // those of the other side.
    bool otherIsB = a->getCollisionObject() == &query;
    int s = otherIsB ? filter.Shape(b->getCollisionObject(), partB, indexB)
                     : filter.Shape(a->getCollisionObject(), partA, indexA);
    if (s < 0) return 0.0f;
    // Contact distance is negative by the depth: radius 2 with -0.5 puts the surface 1.5 from the
    // centre. A depth beyond the radius would go below zero and becomes 0.
    float distance = std::max(0.0f, radius + float(cp.getDistance()));
    auto [it, added] = nearest.try_emplace(s, distance);
    if (!added) it->second = std::min(it->second, distance);
    return 0.0f;
  }
  const QueryFilter& filter;
  const btCollisionObject& query;
  float radius;
  std::map<int, float> nearest;
};

}  // namespace

// Negative lengths become 0; NaN, infinity and anything from 1e5 up count as unlimited. Unlimited
// is twice the diagonal of the broadphase box but at least 1000: a diagonal of 3000 gives 6000,
// one of 200 gives 1000.
float Impl::ClampLength(float maxDistance) const {
  if (std::isfinite(maxDistance) && maxDistance < 1e5f) return std::max(0.0f, maxDistance);
  // Unlimited: long enough to leave the world from anywhere inside it.
  btVector3 lo, hi;
  broadphase->getBroadphaseAabb(lo, hi);
  float size = float((hi - lo).length());
  return std::isfinite(size) && size < 1e5f ? std::max(size * 2.0f, 1000.0f) : 1e5f;
}

// Brings the point into the shape's own frame and asks the factory. Meshes, and shapes without a
// child in the compound, count as not holding it, so skipHolders leaves them in.
bool Impl::ShapeHoldsPoint(int slot, Vector3 p) const {
  const ShapeRecord& s = shapes[slot];
  if (s.desc.type == ShapeType::Mesh || s.childIndex < 0) return false;
  const BodyRecord& b = bodies[s.body];
  btTransform t = b.rb->getWorldTransform() * b.compound->getChildTransform(s.childIndex);
  return ShapeFactory::ContainsLocalPoint(s.desc, bt::FromBt(t.invXform(bt::ToBt(p))));
}

// The fraction counts along the whole stretch between the two points, so a caller that shortened
// its ray has to rescale first. Over 10 m, 0.25 gives a distance of 2.5.
QueryHit Impl::MakeHit(int slot, Vector3 from, Vector3 to, float fraction, Vector3 normal) const {
  QueryHit hit;
  hit.point = Vector3::LerpUnclamped(from, to, fraction);
  hit.normal = normal.normalized();
  hit.distance = (to - from).magnitude() * fraction;
  hit.shape = ShapeIdOf(slot);
  hit.body = IdOf(shapes[slot].body);
  hit.userId = shapes[slot].desc.userId;
  hit.layer = shapes[slot].desc.layer;
  return hit;
}

bool Impl::RayClosest(Vector3 from, Vector3 to, uint32_t mask, bool triggers, uint32_t ignoreBody, QueryHit& hit) {
  EnsureStaticMesh();
  QueryFilter filter{*this, mask, triggers, ignoreBody, from, true};
  float length = (to - from).magnitude();
  if (!(length > 0.0f)) return false;
  Vector3 dir = (to - from) / length;
  // The static city answers first from its own tree, nearest wall first; the moving bodies
  // then only need the ray up to that wall.
  float reach = length;
  bool found = false;
  if (meshBody != kNoSlot && bodies[meshBody].inWorld) {
    // Set even when the mask rules the mesh out below, so Bullet does not test the batch either
    // way. Object refuses the batch from now on, hence the direct call to Body.
    filter.skipMesh = true;
    StaticMeshBatch::RayHit wall;
    if (filter.Body(meshBody) &&
        meshBatch.Raycast(
            from, dir, length, [&](int slot) { return slot >= 0 && filter.Shape(slot); }, wall)) {
      reach = wall.distance;
      hit = MakeHit(wall.slot, from, to, reach / length, wall.normal);
      found = true;
    }
  }
  if (reach < kShortestBulletRay) return found;  // Bullet cannot aim a ray of no length
  ClosestRay ray(filter);
  world->rayTest(bt::ToBt(from), bt::ToBt(from + dir * reach), ray);
  if (ray.slot < 0) return found;
  // Bullet's fraction is of the shortened ray. With length 100, a wall at 40 and fraction 0.5,
  // along is 20, and the hit is made with 20 / 100.
  float along = reach * float(ray.m_closestHitFraction);
  btVector3 normal = ray.normal;
  if (along > kPreciseRayLength) {
    // Bullet's convex ray test drifts by millimetres over hundreds of metres: measure the
    // body it found again over a short stretch around the hit.
    float start = along - kRefineStretch;
    // For along 100 the second ray runs from 99 to 101, and fraction 0.5 gives 99 + 2 * 0.5 = 100.
    // If it misses, the first result stands.
    ClosestRay again(filter);
    const btCollisionObject* o = ray.m_collisionObject;
    btTransform a(btMatrix3x3::getIdentity(), bt::ToBt(from + dir * start));
    btTransform b(btMatrix3x3::getIdentity(), bt::ToBt(from + dir * (along + kRefineStretch)));
    btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(o), o->getCollisionShape(),
                                    o->getWorldTransform(), again);
    if (again.slot >= 0) {
      ray.slot = again.slot;
      along = start + 2.0f * kRefineStretch * float(again.m_closestHitFraction);
      normal = again.normal;
    }
  }
  // The second measure can move the hit to or past the wall, and then the wall already stored in
  // hit stays the answer.
  if (found && along >= reach) return true;
  hit = MakeHit(ray.slot, from, to, along / length, bt::FromBt(normal));
  return true;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, QueryHit& hit, float maxDistance, uint32_t mask,
                           QueryTriggerInteraction triggers) const {
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !origin.IsFinite()) return false;
  Vector3 to = origin + dir * impl_->ClampLength(maxDistance);
  return impl_->RayClosest(origin, to, mask, impl_->WantsTriggers(triggers), kNoSlot, hit);
}

bool PhysicsWorld::Linecast(Vector3 from, Vector3 to, QueryHit& hit, uint32_t mask,
                            QueryTriggerInteraction triggers) const {
  if (!from.IsFinite() || !to.IsFinite() || from == to) return false;
  return impl_->RayClosest(from, to, mask, impl_->WantsTriggers(triggers), kNoSlot, hit);
}

// Returns one hit per shape, nearest first. skipMesh stays false here, so the merged mesh is asked
// through Bullet with the rest.
std::vector<QueryHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask,
                                               QueryTriggerInteraction triggers) const {
  std::vector<QueryHit> out;
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !origin.IsFinite()) return out;
  impl_->EnsureStaticMesh();
  Vector3 to = origin + dir * impl_->ClampLength(maxDistance);
  QueryFilter filter{*impl_, mask, impl_->WantsTriggers(triggers), kNoSlot, origin, true};
  AllRays rays(filter);
  impl_->world->rayTest(bt::ToBt(origin), bt::ToBt(to), rays);
  for (const auto& [slot, h] : rays.hits)
    out.push_back(impl_->MakeHit(slot, origin, to, h.fraction, bt::FromBt(h.normal)));
  // The map is walked by slot, and a stable sort keeps that order for equal distances.
  std::stable_sort(out.begin(), out.end(),
                   [](const QueryHit& a, const QueryHit& b) { return a.distance < b.distance; });
  return out;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, QueryHit& hit, float maxDistance,
                              uint32_t mask, QueryTriggerInteraction triggers) const {
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !origin.IsFinite() || !(radius > 0.0f)) return false;
  impl_->EnsureStaticMesh();
  Vector3 to = origin + dir * impl_->ClampLength(maxDistance);
  QueryFilter filter{*impl_, mask, impl_->WantsTriggers(triggers), kNoSlot, origin, true};
  ClosestSweep sweep(filter);
  btSphereShape sphere(radius);
  btTransform a(btQuaternion::getIdentity(), bt::ToBt(origin)), b(btQuaternion::getIdentity(), bt::ToBt(to));
  impl_->world->convexSweepTest(&sphere, a, b, sweep, 0.0f);
  if (sweep.slot < 0) return false;
  hit = impl_->MakeHit(sweep.slot, origin, to, sweep.m_closestHitFraction, bt::FromBt(sweep.normal));
  // MakeHit's point is the sphere's centre at impact, so the contact point replaces it; distance
  // stays the centre's travel. Radius 1 toward a wall 10 m off gives distance 9 and a point at 10.
  hit.point = bt::FromBt(sweep.point);
  return true;
}

std::vector<OverlapHit> PhysicsWorld::OverlapSphere(Vector3 centre, float radius, uint32_t mask,
                                                    QueryTriggerInteraction triggers) const {
  std::vector<OverlapHit> out;
  if (!centre.IsFinite() || !(radius > 0.0f) || !std::isfinite(radius)) return out;
  impl_->EnsureStaticMesh();
  // Holders are kept here: a shape around the centre does overlap the sphere.
  QueryFilter filter{*impl_, mask, impl_->WantsTriggers(triggers), kNoSlot, centre, false};
  btSphereShape sphere(radius);
  btCollisionObject query;
  query.setCollisionShape(&sphere);
  query.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::ToBt(centre)));
  OverlapCollector collect(filter, query, radius);
  impl_->world->contactTest(&query, collect);
  for (const auto& [slot, distance] : collect.nearest)
    out.push_back(
        {impl_->ShapeIdOf(slot), impl_->IdOf(impl_->shapes[slot].body), impl_->shapes[slot].desc.userId, distance});
  std::stable_sort(out.begin(), out.end(),
                   [](const OverlapHit& a, const OverlapHit& b) { return a.distance < b.distance; });
  return out;
}

}  // namespace gc
