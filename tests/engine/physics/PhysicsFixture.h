/*
 * Base for tests that use PhysicsWorld without components: it builds shape descriptions, places
 * bodies in its own world and gathers events. A test describes a shape, passes it to Body,
 * advances with Steps and sorts the returned events with Count. GoogleTest builds a new fixture
 * for each test, so each starts with an empty world.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace gc::test {

// A world with helpers to place bodies and gather the events of a few steps.
class PhysicsFixture : public ::testing::Test {
 protected:
  // Fifty steps make one second; expected speeds and distances in the tests are worked out from
  // this.
  static constexpr float kStep = 0.02f;

  static ShapeDesc Box(Vector3 size, int layer = 0, bool trigger = false, uint64_t id = 0) {
    ShapeDesc d;
    d.type = ShapeType::Box;
    d.size = size;
    d.layer = layer;
    d.isTrigger = trigger;
    d.userId = id;
    return d;
  }
  static ShapeDesc Sphere(float radius, int layer = 0, bool trigger = false, uint64_t id = 0) {
    // Built on Box so that layer, trigger flag and id are filled in at one place.
    ShapeDesc d = Box({1, 1, 1}, layer, trigger, id);
    d.type = ShapeType::Sphere;
    d.radius = radius;
    return d;
  }
  static ShapeDesc Capsule(float radius, float height, int direction, uint64_t id = 0) {
    ShapeDesc d = Box({1, 1, 1}, 0, false, id);
    d.type = ShapeType::Capsule;
    d.radius = radius;
    d.height = height;
    d.direction = direction;
    return d;
  }

  BodyId Body(BodyType type, Vector3 position, const ShapeDesc& shape, const char* name = "body") {
    BodyDesc d;
    d.name = name;
    d.type = type;
    d.pose.position = position;
    // The body is made first because a shape can only be added to an existing id.
    BodyId b = world.CreateBody(d);
    world.AddShape(b, shape);
    return b;
  }
  // A wide static floor whose top is at y = 0.
  BodyId Ground(int layer = 0) { return Body(BodyType::Static, {0, -0.5f, 0}, Box({200, 1, 200}, layer, false, 1)); }

  // Steps and keeps every event of those steps.
  std::vector<ContactEvent> Steps(int n) {
    std::vector<ContactEvent> all;
    for (int i = 0; i < n; ++i) {
      world.Step(kStep);
      // Taken after each step, which keeps events in step order. Events raised by calls made
      // before the first step, and not yet taken, come out here too.
      auto e = world.TakeEvents();
      all.insert(all.end(), e.begin(), e.end());
    }
    return all;
  }
  static int Count(const std::vector<ContactEvent>& events, ContactEventType type, bool trigger) {
    return int(std::count_if(events.begin(), events.end(),
                             [&](const ContactEvent& e) { return e.type == type && e.trigger == trigger; }));
  }

  PhysicsWorld world;
};

}  // namespace gc::test
