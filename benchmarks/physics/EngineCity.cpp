/*
 * Fills a physics world and a navigation crowd from the city layout, then advances both one fixed
 * step at a time. Handles are stored in layout order, so one index finds a car's body, wheels and
 * start, or a walker's body and agent. Each step sets inputs first, moves the crowd, simulates,
 * and then casts its rays against the result.
 */
#include "benchmarks/physics/EngineCity.h"

namespace gc::bench {

namespace {

constexpr int kGroundLayer = 8, kConcreteLayer = 15, kVehicleLayer = 10, kCivilianLayer = 19;
// The two wheels at +z come first, because Step steers only wheel indices 0 and 1.
const Vector3 kCarWheels[4] = {{-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};

}  // namespace

EngineCity::EngineCity(const CityLayout& layout)
    : layout_(layout), nav_(CityNav::For(layout)), crowd_(*nav_.mesh, CityNav::kAgents) {
  MeshPart ground;
  float e = layout.extent;
  ground.vertices = {{-e, 0, -e}, {e, 0, -e}, {e, 0, e}, {-e, 0, e}};
  // This winding makes the cross product of each triangle's edges point up, to +y.
  ground.indices = {0, 2, 1, 0, 3, 2};
  ground.layer = kGroundLayer;
  world_.AddStaticMesh("ground", {}, ground);
  for (size_t i = 0; i < layout.buildings.size(); ++i) {
    MeshPart part;
    CityLayout::BoxTriangles(layout.buildings[i], part.vertices, part.indices);
    part.layer = kConcreteLayer;
    // Ids start at 1, so no building carries id 0.
    part.userId = i + 1;
    world_.AddStaticMesh("building", {}, part);
  }
  for (const auto& p : layout.props) {
    BodyDesc d;
    d.name = "prop";
    d.type = BodyType::Dynamic;
    d.mass = p.mass;
    d.pose.position = p.position;
    BodyId b = world_.CreateBody(d);
    ShapeDesc s;
    s.type = p.sphere ? ShapeType::Sphere : ShapeType::Box;
    s.radius = p.size * 0.5f;
    s.size = Vector3::one() * p.size;
    world_.AddShape(b, s);
    props_.push_back(b);
  }
  for (Vector3 at : layout.cars) {
    BodyDesc d;
    d.name = "car";
    d.type = BodyType::Dynamic;
    d.mass = 1200.0f;
    d.pose.position = at;
    BodyId car = world_.CreateBody(d);
    ShapeDesc s;
    s.size = {1.8f, 0.6f, 4.2f};
    s.layer = kVehicleLayer;
    world_.AddShape(car, s);
    // Lowers the center of mass to the height of the wheel centers, which makes the car harder to
    // tip over.
    world_.SetCenterOfMass(car, {0, -0.3f, 0});
    std::vector<WheelId> wheels;
    for (Vector3 w : kCarWheels) {
      WheelDesc wd;
      wd.center = w;
      wd.radius = 0.35f;
      wd.layer = kVehicleLayer;
      wheels.push_back(world_.AddWheel(car, wd));
    }
    cars_.push_back(car);
    wheels_.push_back(wheels);
  }
  // Walkers: crowd agents carrying kinematic capsules on the civilian layer.
  for (int i = 0; i < CityNav::kAgents; ++i) {
    agents_.push_back(crowd_.AddAgent(nav_.starts[size_t(i)]));
    BodyDesc d;
    d.name = "walker";
    d.type = BodyType::Kinematic;
    // Step adds the same one-unit lift; if the two differed, walkers would jump on their first
    // move.
    d.pose.position = nav_.starts[size_t(i)] + Vector3{0, 1, 0};
    BodyId body = world_.CreateBody(d);
    ShapeDesc s;
    s.type = ShapeType::Capsule;
    s.radius = 0.4f;
    s.height = 1.8f;
    s.layer = kCivilianLayer;
    world_.AddShape(body, s);
    walkers_.push_back(body);
  }
}

void EngineCity::Step(int step) {
  for (size_t c = 0; c < cars_.size(); ++c) {
    // Steps 0, 400, 800 and so on put the car back, with both velocities cleared so that old
    // motion does not carry over.
    if (step % CityLayout::kCarResetSteps == 0) {
      world_.Teleport(cars_[c], {layout_.cars[c], {}});
      world_.SetVelocity(cars_[c], {});
      world_.SetAngularVelocity(cars_[c], {});
    }
    float motor, steer;
    CityLayout::CarInput(int(c), step, motor, steer);
    for (size_t w = 0; w < wheels_[c].size(); ++w)
      world_.SetWheelInput(wheels_[c][w], motor, 0.0f, w < 2 ? steer : 0.0f);
  }
  for (size_t p = 0; p < props_.size(); ++p)
    if (CityLayout::Kicked(int(p), step))
      world_.AddForce(props_[p], CityLayout::Kick(int(p)), ForceMode::VelocityChange);
  // With 300 agents and a round of 150 steps, exactly two agents get a new target in each step.
  for (int i = 0; i < CityNav::kAgents; ++i)
    if (CityNav::Retargets(i, step)) crowd_.SetDestination(agents_[size_t(i)], nav_.Target(i, step));
  // The crowd moves before the world steps, so the capsules are simulated with this step's
  // positions.
  crowd_.Update(CityLayout::kStep);
  for (int i = 0; i < CityNav::kAgents; ++i)
    world_.MovePosition(walkers_[size_t(i)], crowd_.position(agents_[size_t(i)]) + Vector3{0, 1, 0});
  world_.Step(CityLayout::kStep);
  events_ += world_.TakeEvents().size();
  // Step 3 begins at ray 600; CastRay wraps the index at the end of the table.
  int first = step * CityLayout::kRaysPerStep;
  for (int r = 0; r < CityLayout::kRaysPerStep; ++r) CastRay(first + r);
}

// Needs at least one ray in the layout, since the index is taken modulo the table's size.
bool EngineCity::CastRay(int index) {
  const auto& ray = layout_.rays[size_t(index) % layout_.rays.size()];
  QueryHit hit;
  bool got = world_.Linecast(ray.from, ray.to, hit);
  hits_ += got;
  return got;
}

}  // namespace gc::bench
