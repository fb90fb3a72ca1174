// The city's contact queries: which triangles a body's box touches, answered from the tree or
// from what the shape remembers about the last box near the same place, must always be the
// triangles a plain check of every one finds; and bodies dropped on a mesh city must land on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/CityMeshShape.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace gc::test {
namespace {

struct Collect : btTriangleCallback {
  std::set<int> triangles;
  void processTriangle(btVector3*, int, int index) override { triangles.insert(index); }
};

// A ground of two huge triangles and a grid of boxes standing on it.
struct MeshCity {
  std::vector<float> vertices;
  std::vector<int> indices;
  void Add(Vector3 v) { vertices.insert(vertices.end(), {v.x, v.y, v.z}); }
  MeshCity() {
    for (Vector3 v : {Vector3{-100, 0, -100}, Vector3{100, 0, -100}, Vector3{100, 0, 100}, Vector3{-100, 0, 100}})
      Add(v);
    indices = {0, 2, 1, 0, 3, 2};
    for (int x = -4; x <= 4; ++x)
      for (int z = -4; z <= 4; ++z) {
        int base = int(vertices.size() / 3);
        Vector3 c{x * 12.0f, 0, z * 12.0f}, h{4, 3.0f + float((x + z) & 3), 4};
        for (int k = 0; k < 8; ++k) Add(c + Vector3{k & 1 ? h.x : -h.x, k & 2 ? 2 * h.y : 0.0f, k & 4 ? h.z : -h.z});
        for (int i : {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                      2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5})
          indices.push_back(base + i);
      }
  }
  std::set<int> Touching(Vector3 min, Vector3 max) const {
    std::set<int> out;
    for (size_t t = 0; t < indices.size() / 3; ++t) {
      Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
      for (int c = 0; c < 3; ++c) {
        size_t v = size_t(indices[t * 3 + size_t(c)]) * 3;
        Vector3 p{vertices[v], vertices[v + 1], vertices[v + 2]};
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
      }
      if (lo.x <= max.x && hi.x >= min.x && lo.y <= max.y && hi.y >= min.y && lo.z <= max.z && hi.z >= min.z)
        out.insert(int(t));
    }
    return out;
  }
};

// Bodies wander in small steps (answered from memory), jump far (memory must not answer),
// and two of them share each place (one entry, two boxes).
TEST(CityMeshShape, BoxesAlwaysGetExactlyTheTrianglesTheyTouch) {
  MeshCity city;
  TriangleTree tree;
  tree.Build(city.vertices, city.indices);
  btTriangleIndexVertexArray arrays(int(city.indices.size() / 3), city.indices.data(), 3 * sizeof(int),
                                    int(city.vertices.size() / 3), city.vertices.data(), 3 * sizeof(float));
  CityMeshShape shape(&arrays, tree);
  Random::InitState(9);
  std::vector<Vector3> bodies;
  for (int i = 0; i < 40; ++i) {
    Vector3 at{Random::Range(-60.0f, 60.0f), Random::Range(0.0f, 9.0f), Random::Range(-60.0f, 60.0f)};
    bodies.push_back(at);
    bodies.push_back(at + Vector3{0.3f, 0.0f, 0.2f});
  }
  int answered = 0;
  for (int step = 0; step < 120; ++step)
    for (size_t b = 0; b < bodies.size(); ++b) {
      Vector3& at = bodies[b];
      at += step % 40 == 39
                ? Vector3{Random::Range(-30.0f, 30.0f), 0, Random::Range(-30.0f, 30.0f)}
                : Vector3{Random::Range(-0.2f, 0.2f), Random::Range(-0.1f, 0.1f), Random::Range(-0.2f, 0.2f)};
      Vector3 half = b % 3 == 0 ? Vector3{0.9f, 0.3f, 2.1f} : Vector3{0.4f, 0.4f, 0.4f};
      Collect got;
      shape.processAllTriangles(&got, {at.x - half.x, at.y - half.y, at.z - half.z},
                                {at.x + half.x, at.y + half.y, at.z + half.z});
      ASSERT_EQ(got.triangles, city.Touching(at - half, at + half)) << "body " << b << " at step " << step;
      answered += !got.triangles.empty();
    }
  EXPECT_GT(answered, 600);  // most boxes met the ground or a wall
}

class MeshCityWorld : public PhysicsFixture {};

TEST_F(MeshCityWorld, DroppedBodiesComeToRestOnTheGroundAndTheRoofs) {
  MeshCity city;
  MeshPart part;
  for (size_t v = 0; v < city.vertices.size(); v += 3)
    part.vertices.push_back({city.vertices[v], city.vertices[v + 1], city.vertices[v + 2]});
  part.indices.assign(city.indices.begin(), city.indices.end());
  world.AddStaticMesh("city", {}, part);
  struct Drop {
    BodyId body;
    float restY;
  };
  std::vector<Drop> drops;
  for (int x = -2; x <= 2; ++x) {
    float roof = 2.0f * (3.0f + float((x + 1) & 3));
    drops.push_back({Body(BodyType::Dynamic, {x * 12.0f, roof + 2.0f, 12.0f}, Box({1, 1, 1})), roof + 0.5f});
    drops.push_back({Body(BodyType::Dynamic, {x * 12.0f + 6.0f, 3.0f, 12.0f}, Sphere(0.5f)), 0.5f});
  }
  Steps(150);
  for (const Drop& d : drops) EXPECT_NEAR(world.pose(d.body).position.y, d.restY, 0.05f);
}

}  // namespace
}  // namespace gc::test
