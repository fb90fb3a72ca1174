#include <gtest/gtest.h>

#include "game/player/CarRamming.h"
#include "game/session/GameLayers.h"

using namespace gc;

namespace {

// A car or bike running into the layer's object at a speed (km/h): what it deals. The
// thresholds themselves deal nothing.
TEST(CarRamming, DamageByLayerVehicleAndSpeed) {
  struct Case {
    int layer;
    bool bike;
    float speed;
    float damage;
  } cases[] = {
      {GameLayer::kRunner, false, 25.0f, 0.0f},    {GameLayer::kRunner, false, 30.0f, 60.0f},
      {GameLayer::kRunner, true, 40.0f, 80.0f},    {GameLayer::kRobot, false, 50.0f, 0.0f},
      {GameLayer::kRobot, false, 50.5f, 50.0f},    {GameLayer::kRobot, true, 30.0f, 0.0f},
      {GameLayer::kRobot, true, 31.0f, 40.0f},     {GameLayer::kRobot, true, 90.0f, 40.0f},
      {GameLayer::kCivilian, false, 120.0f, 0.0f}, {GameLayer::kDefault, false, 120.0f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CarRamming::Damage(c.layer, c.bike, c.speed), c.damage)
        << "layer " << c.layer << (c.bike ? " bike " : " car ") << c.speed << " km/h";
}

}  // namespace
