#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Script.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"

namespace gc::test {

// Registers the modules a test program loads; each program defines it in its TestedModules.cpp.
void RegisterTestedModules();

// A headless engine for one test: a fresh world, a fixed random seed, fixed 1/60 s frames.
class TestWorld : public ::testing::Test {
 protected:
  TestWorld() {
    RegisterTestedModules();
    Random::InitState(12345);
    world_ = std::make_unique<World>();
  }
  ~TestWorld() override { world_.reset(); }

  World& world() { return *world_; }
  GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr) {
    return GameObject::Create(name, parent);
  }
  template <class T>
  T* CreateWith(const std::string& name = "GameObject") {
    return Create(name)->AddComponent<T>();
  }
  void Frames(int n = 1) { PlayerLoop::RunFrames(*world_, n, frameSeconds); }
  // Runs whole frames until at least `seconds` of frame time have passed.
  void Seconds(double seconds) { PlayerLoop::RunSeconds(*world_, seconds, frameSeconds); }

  double frameSeconds = 1.0 / 60.0;

 private:
  std::unique_ptr<World> world_;
};

}  // namespace gc::test
