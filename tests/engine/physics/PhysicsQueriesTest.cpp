/*
 * Checks rays, lines, sphere casts and overlap queries against scenes whose answers can be worked
 * out apart from the engine. Shapes carry a user id, and the tests compare the id, distance, point
 * or layer that a query returns. Queries mostly run without a step in between, so shapes must be
 * found as soon as they are added. Static mesh parts are added without a body and must map back to
 * their own ids; the last test compares random rays with a brute-force search.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>

#include "engine/math/Random.h"

namespace gc::test {
namespace {

using Queries = PhysicsFixture;

TEST_F(Queries, RaycastFindsClosestShapeWithPointNormalAndId) {
  Body(BodyType::Static, {0, 0, 10}, Box({2, 2, 2}, 0, false, 100));
  Body(BodyType::Static, {0, 0, 20}, Box({2, 2, 2}, 0, false, 200));
  QueryHit hit;
  ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.userId, 100u);
  // The near box is centred at 10 with a half depth of 1, so its face is at 9; the normal points
  // back at the ray's origin.
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 9.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit, 8.5f)) << "max distance is respected";
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, -1}, hit));
  auto all = world.RaycastAll({0, 0, 0}, {0, 0, 1});
  // Both boxes are on the line, and the list runs from nearest to farthest.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].userId, 100u);
  EXPECT_EQ(all[1].userId, 200u);
}

// A surface is found at its true distance however far along a long ray it lies.
TEST_F(Queries, LongRaysFindSurfacesAtAnyDistance) {
  // The first three faces lie just before, on and just past the 12 m seam; the others lie far
  // beyond it.
  for (float face : {11.995f, 12.0f, 12.005f, 36.0f, 84.0f, 250.0f}) {
    PhysicsWorld w;
    BodyDesc d;
    // The box is 2 m deep, so its centre goes 1 m behind the face.
    d.pose.position = {0, 0, face + 1.0f};
    w.AddShape(w.CreateBody(d), Box({2, 2, 2}, 0, false, 1));
    d.pose.position = {0, 0, 12.0f};  // an ignored trigger across the first seam
    w.AddShape(w.CreateBody(d), Box({4, 4, 4}, 0, true, 2));
    QueryHit hit;
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, hit, 1000.0f, kAllLayers, QueryTriggerInteraction::Ignore)) << face;
    EXPECT_EQ(hit.userId, 1u);
    EXPECT_NEAR(hit.distance, face, 1e-3f);
    // A ray that ends 1 cm short of the face must miss, so the hit above was not merely rounded to
    // the right place.
    EXPECT_FALSE(w.Raycast({0, 0, 0}, {0, 0, 1}, hit, face - 0.01f, kAllLayers, QueryTriggerInteraction::Ignore));
  }
}

// Masks and triggers: which of a layer-12 box, a layer-2 box and a trigger a ray reports.
TEST_F(Queries, LayerMasksAndTriggerSettingsChooseWhatRaysHit) {
  Body(BodyType::Static, {0, 0, 5}, Box({2, 2, 2}, 0, true, 1));    // trigger, layer 0
  Body(BodyType::Static, {0, 0, 10}, Box({2, 2, 2}, 2, false, 2));  // ignore-ray-casts layer
  Body(BodyType::Static, {0, 0, 15}, Box({2, 2, 2}, 12, false, 3));
  // The expected id is that of the nearest box that passes both the mask and the trigger setting.
  // 0 stands for a miss, which is why the ids start at 1.
  struct Case {
    uint32_t mask;
    QueryTriggerInteraction triggers;
    bool globalTriggers;
    uint64_t expected;
  } cases[] = {
      {kDefaultQueryMask, QueryTriggerInteraction::UseGlobal, true, 1},
      {kDefaultQueryMask, QueryTriggerInteraction::UseGlobal, false, 3},  // layer 2 is left out by default
      {kDefaultQueryMask, QueryTriggerInteraction::Ignore, true, 3},
      {kDefaultQueryMask, QueryTriggerInteraction::Collide, false, 1},
      {kAllLayers, QueryTriggerInteraction::Ignore, true, 2},
      {1u << 12, QueryTriggerInteraction::Collide, true, 3},
      {1u << 5, QueryTriggerInteraction::Collide, true, 0},
  };
  for (const Case& c : cases) {
    // The global switch counts only with UseGlobal. The Collide row with the switch off still hits
    // the trigger, and the Ignore rows with it on still pass through.
    world.SetQueriesHitTriggers(c.globalTriggers);
    QueryHit hit;
    bool got = world.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask, c.triggers);
    EXPECT_EQ(got ? hit.userId : 0u, c.expected) << "mask " << c.mask << " global " << c.globalTriggers;
  }
}

TEST_F(Queries, CastsIgnoreShapesThatHoldTheirStart) {
  // The ray starts 0.3 above the centre, inside the 0.4 radius whichever axis the capsule lies
  // along, so all three directions test a start inside.
  for (int direction : {0, 1, 2}) {
    PhysicsWorld w;
    BodyDesc d;
    d.type = BodyType::Kinematic;
    BodyId hero = w.CreateBody(d);
    w.AddShape(hero, Capsule(0.4f, 1.8f, direction, 1));
    d.pose.position = {0, 0, 5};
    w.AddShape(w.CreateBody(d), Box({1, 1, 1}, 0, false, 2));
    QueryHit hit;
    ASSERT_TRUE(w.Raycast({0, 0.3f, 0}, {0, 0, 1}, hit)) << direction;
    EXPECT_EQ(hit.userId, 2u) << "a ray from inside the capsule (direction " << direction << ") passes out of it";
    // The same capsule from 3 m away is an ordinary hit; only a start inside it makes the ray
    // pass.
    ASSERT_TRUE(w.Raycast({0, 0.3f, -3}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.userId, 1u) << "from outside it is hit";
  }
}

TEST_F(Queries, LinecastStopsAtItsEnd) {
  Body(BodyType::Static, {0, 0, 10}, Box({2, 2, 2}, 0, false, 5));
  QueryHit hit;
  // The second argument is the end point, not a direction: z = 8 stops short of the face at 9.
  EXPECT_FALSE(world.Linecast({0, 0, 0}, {0, 0, 8}, hit));
  ASSERT_TRUE(world.Linecast({0, 0, 0}, {0, 0, 12}, hit));
  // The distance is in metres along the line, 9 and not the fraction 9 / 12.
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
}

TEST_F(Queries, SphereCastMeetsWhatARayWouldMiss) {
  // The box spans x from 0.3 to 1.3, so a ray at x = 0 passes it, while a sphere of radius 0.5
  // catches its edge.
  Body(BodyType::Static, {0.8f, 0, 10}, Box({1, 1, 1}, 0, false, 5));
  QueryHit hit;
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
  ASSERT_TRUE(world.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.userId, 5u);
  // The sphere's centre is 0.3 beside the edge when they meet, so it stops 0.4 before the face at
  // 9.5, at about 9.1.
  EXPECT_LT(hit.distance, 9.6f);
}

TEST_F(Queries, OverlapSphereListsNearestFirstAndSkipsLayers) {
  // Placed out of order on purpose, so the result is sorted by distance and not by creation. The
  // ball at 9 is out of reach: its nearest point is 8.5 away.
  Body(BodyType::Static, {4, 0, 0}, Sphere(0.5f, 0, false, 4));
  Body(BodyType::Static, {2, 0, 0}, Sphere(0.5f, 0, false, 2));
  Body(BodyType::Static, {3, 0, 0}, Sphere(0.5f, 7, false, 3));
  Body(BodyType::Static, {9, 0, 0}, Sphere(0.5f, 0, false, 9));
  auto all = world.OverlapSphere({0, 0, 0}, 5.0f);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].userId, 2u);
  EXPECT_EQ(all[1].userId, 3u);
  EXPECT_EQ(all[2].userId, 4u);
  // Measured to the surface: the centre is 2 m away and the radius is 0.5.
  EXPECT_NEAR(all[0].distance, 1.5f, 0.05f);
  // Clears only bit 7, which drops the ball with id 3 and keeps the other two.
  auto masked = world.OverlapSphere({0, 0, 0}, 5.0f, ~(1u << 7));
  EXPECT_EQ(masked.size(), 2u);
}

// The city's static meshes share one tree; a hit still names its part's id and layer.
TEST_F(Queries, StaticMeshPartsKeepTheirIdsAndLayers) {
  auto quad = [](float z, int layer, uint64_t id) {
    MeshPart p;
    p.vertices = {{-1, -1, z}, {1, -1, z}, {1, 1, z}, {-1, 1, z}};
    p.indices = {0, 1, 2, 0, 2, 3};
    p.layer = layer;
    p.userId = id;
    return p;
  };
  world.AddStaticMesh("wall A", {}, quad(5, 15, 50));
  // The pose moves the part by 5 on top of its vertices at z = 5, so this wall stands at 10,
  // behind wall A.
  ShapeId b = world.AddStaticMesh("wall B", {{0, 0, 5}, {}}, quad(5, 14, 60));
  QueryHit hit;
  ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.userId, 50u);
  EXPECT_EQ(hit.layer, 15);
  // With only layer 14 in the mask, the ray must pass wall A although both are static meshes.
  ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1u << 14));
  EXPECT_EQ(hit.userId, 60u);
  EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
  // Taking one part out must also remove it from later queries.
  world.RemoveShape(b);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1u << 14));
  // A box dropped on a mesh floor lands on it.
  MeshPart floor;
  floor.vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
  floor.indices = {0, 2, 1, 0, 3, 2};
  world.AddStaticMesh("floor", {}, floor);
  // At z = -5 the box lands clear of wall A, which is still standing at z = 5.
  BodyId box = Body(BodyType::Dynamic, {0, 1, -5}, Box({1, 1, 1}));
  Steps(80);
  EXPECT_NEAR(world.pose(box).position.y, 0.5f, 0.05f);
}

// Far more parts than Bullet's tree can number on its own still map back one by one.
TEST_F(Queries, ThousandsOfMeshPartsMapBackToTheirIds) {
  for (int i = 0; i < 1500; ++i) {
    MeshPart p;
    // Pillars are 1 m wide and 2 m apart, so a ray at a pillar's centre can meet only that one.
    float x = float(i) * 2.0f;
    p.vertices = {{x - 0.5f, -1, 5}, {x + 0.5f, -1, 5}, {x + 0.5f, 1, 5}, {x - 0.5f, 1, 5}};
    p.indices = {0, 1, 2, 0, 2, 3};
    p.userId = uint64_t(i);
    world.AddStaticMesh("pillar", {}, p);
  }
  // Bullet's quantized tree has 10 bits for a part number, 0 to 1023, so 1023 and 1024 lie on
  // either side of that limit. Part 0 has user id 0, so the hit itself is checked before the id.
  for (int i : {0, 1023, 1024, 1499}) {
    QueryHit hit;
    ASSERT_TRUE(world.Raycast({float(i) * 2.0f, 0, 0}, {0, 0, 1}, hit)) << i;
    EXPECT_EQ(hit.userId, uint64_t(i));
  }
}

// The static city answers rays from its own tree and moving bodies only up to the first wall:
// both must agree with a plain check of every box and ball, including boxes on a layer the
// mask leaves out, which must not hide what stands behind them.
TEST_F(Queries, RaysThroughAMeshCityAgreeWithCheckingEveryBox) {
  struct Solid {
    Vector3 min, max;
    uint64_t id;
    bool masked;
  };
  std::vector<Solid> boxes;
  // A fixed seed gives the same city and rays on each run, so a failing ray number can be found
  // again.
  Random::InitState(5);
  for (int i = 0; i < 400; ++i) {
    Vector3 c{Random::Range(-60.0f, 60.0f), Random::Range(0.0f, 10.0f), Random::Range(-60.0f, 60.0f)};
    Vector3 h{Random::Range(0.5f, 4.0f), Random::Range(0.5f, 6.0f), Random::Range(0.5f, 4.0f)};
    // Each fifth box goes on layer 3, 80 of the 400, and the rays leave that layer out.
    bool masked = i % 5 == 0;
    MeshPart part;
    // The bits of k choose the sides for x, y and z: k = 5 is binary 101, the corner at +x, -y,
    // +z. The index list below relies on this order, two triangles to a face.
    for (int k = 0; k < 8; ++k)
      part.vertices.push_back(c + Vector3{k & 1 ? h.x : -h.x, k & 2 ? h.y : -h.y, k & 4 ? h.z : -h.z});
    part.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                    2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    part.layer = masked ? 3 : 0;
    // Ids run from 1 to 400, since 0 means no hit in the check below, and the balls start at 1000,
    // so an id tells which kind was hit.
    part.userId = uint64_t(i + 1);
    world.AddStaticMesh("block", {}, part);
    boxes.push_back({c - h, c + h, part.userId, masked});
  }
  struct Ball {
    Vector3 centre;
    float radius;
    uint64_t id;
  };
  std::vector<Ball> balls;
  for (int i = 0; i < 40; ++i) {
    Ball b{{Random::Range(-60.0f, 60.0f), Random::Range(0.0f, 10.0f), Random::Range(-60.0f, 60.0f)},
           0.7f,
           uint64_t(1000 + i)};
    // Kinematic, so the balls are found as bodies and not through the static tree.
    Body(BodyType::Kinematic, b.centre, Sphere(b.radius, 0, false, b.id));
    balls.push_back(b);
  }
  // Returns the id of the nearest solid, or 0, and writes its distance. The best distance starts
  // at the ray's length and shrinks with each closer hit.
  auto expected = [&](Vector3 from, Vector3 dir, float length, float& distance) {
    uint64_t id = 0;
    distance = length;
    for (const Solid& s : boxes) {
      if (s.masked) continue;
      // Each axis gives the stretch of the ray between the box's two planes, and the box is hit
      // where all three stretches overlap. Stretches of 4 to 9, 6 to 12 and 2 to 8 leave 6 to 8,
      // so the hit is at 6.
      float enter = 0.0f, leave = distance;
      for (int a = 0; a < 3; ++a) {
        float t0 = (s.min[a] - from[a]) / dir[a], t1 = (s.max[a] - from[a]) / dir[a];
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
      }
      // An entry at 0 would mean the ray starts inside the box, which does not count as a hit.
      if (enter <= leave && enter > 0.0f && enter < distance) distance = enter, id = s.id;
    }
    for (const Ball& b : balls) {
      Vector3 m = from - b.centre;
      // Solves the quadratic for a ray of unit length. For a ball of radius 0.7 straight ahead at
      // 10 m, bq is -10, c is 99.51 and disc is 0.49, so the near surface is at 10 - 0.7 = 9.3. A
      // negative disc means the line misses.
      float bq = Vector3::Dot(m, dir), c = Vector3::Dot(m, m) - b.radius * b.radius, disc = bq * bq - c;
      float t = disc >= 0.0f ? -bq - std::sqrt(disc) : -1.0f;
      if (t > 0.0f && t < distance) distance = t, id = b.id;
    }
    return id;
  };
  int hits = 0;
  for (int r = 0; r < 600; ++r) {
    Vector3 from{Random::Range(-70.0f, 70.0f), Random::Range(0.2f, 12.0f), Random::Range(-70.0f, 70.0f)};
    Vector3 dir =
        Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-0.3f, 0.3f), Random::Range(-1.0f, 1.0f)}.normalized();
    // Starts inside a box, or within 1 cm of one, are left out, as rounding there could make the
    // two sides disagree.
    bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const Solid& s) {
      return from.x > s.min.x - 0.01f && from.x < s.max.x + 0.01f && from.y > s.min.y - 0.01f &&
             from.y < s.max.y + 0.01f && from.z > s.min.z - 0.01f && from.z < s.max.z + 0.01f;
    });
    if (inside || dir == Vector3::zero()) continue;
    float want;
    uint64_t id = expected(from, dir, 150.0f, want);
    QueryHit hit;
    // Clears the bit of layer 3, to match the masked boxes that the check skips.
    bool got = world.Raycast(from, dir, hit, 150.0f, ~(1u << 3));
    ASSERT_EQ(got, id != 0) << "ray " << r;
    if (!got) continue;
    ++hits;
    EXPECT_EQ(hit.userId, id) << "ray " << r;
    // Walls come from our own tree; balls from Bullet's convex ray test, good to a few millimetres.
    EXPECT_NEAR(hit.distance, want, id >= 1000 ? 5e-3f : 1e-3f) << "ray " << r << " id " << id;
  }
  // Keeps the test from passing on misses and skipped rays alone.
  EXPECT_GT(hits, 200);
}

}  // namespace
}  // namespace gc::test
