/*
 * Tests the drivetrain as plain arithmetic, with no physics world. Each test feeds wheel speeds,
 * throttle and flags to Step and reads the returned drive and the gear; since the gear carries
 * over between calls, the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "kits/driving/Drivetrain.h"

namespace gc::test {
namespace {

// The wheel speed that turns the engine at `rpm` in the drivetrain's current gear.
float WheelRpmFor(const EngineSettings& e, int gear, float rpm) {
  // Gears count from 1 and the ratios from 0, so only forward gears are valid here. With a ratio
  // of 3 and a final drive of 4, 3000 engine rpm is 250 wheel rpm.
  return rpm / (e.gearRatios[size_t(gear - 1)] * e.finalDrive);
}

TEST(Drivetrain, TorqueCurvePeaksAtThePeakAndStopsAtTheRedLine) {
  EngineSettings e;
  Drivetrain d(e);
  EXPECT_FLOAT_EQ(d.TorqueAt(e.peakRpm), e.maxTorque);
  EXPECT_LT(d.TorqueAt(e.idleRpm), e.maxTorque * 0.6f);
  EXPECT_LT(d.TorqueAt(e.peakRpm - 500.0f), e.maxTorque);
  EXPECT_LT(d.TorqueAt(e.peakRpm + 500.0f), e.maxTorque);
  EXPECT_EQ(d.TorqueAt(e.redlineRpm), 0.0f);
}

TEST(Drivetrain, ShiftsUpEarlyNormallyAndAtTheRedLineInSport) {
  EngineSettings e;
  // Lies above the normal shift point as long as the red line is more than 600 rpm higher: 5600
  // and 6600 would give 5800.
  float between = (e.upshiftRpm + e.redlineRpm) * 0.5f - 300.0f;  // past the normal point, short of sport's
  for (bool sport : {false, true}) {
    Drivetrain d(e);
    d.Reset();
    d.Step(WheelRpmFor(e, 1, 3000.0f), 1.0f, false, sport, 0.02f);
    ASSERT_EQ(d.gear(), 1);
    d.Step(WheelRpmFor(e, 1, between), 1.0f, false, sport, 0.02f);
    EXPECT_EQ(d.gear(), sport ? 1 : 2) << (sport ? "sport" : "normal");
  }
}

TEST(Drivetrain, ShiftCutsDriveAndGearsComeBackDownWhenSlowing) {
  EngineSettings e;
  Drivetrain d(e);
  d.Reset();
  d.Step(WheelRpmFor(e, 1, e.upshiftRpm + 100.0f), 1.0f, false, false, 0.02f);
  ASSERT_EQ(d.gear(), 2);
  EXPECT_TRUE(d.shifting());
  EXPECT_EQ(d.Step(WheelRpmFor(e, 2, 4000.0f), 1.0f, false, false, 0.02f), 0.0f) << "drive during the change";
  // Twenty steps of 0.02 s make 0.4 s, time for the running change to finish and the change down
  // to follow.
  for (int i = 0; i < 20; ++i) d.Step(WheelRpmFor(e, 2, 1200.0f), 0.0f, false, false, 0.02f);
  EXPECT_EQ(d.gear(), 1);
}

TEST(Drivetrain, ReverseDrivesBackwardAndEngineBrakingOpposesTheRoll) {
  EngineSettings e;
  Drivetrain d(e);
  d.Reset();
  EXPECT_LT(d.Step(0.0f, 1.0f, true, false, 0.02f), 0.0f);
  EXPECT_EQ(d.gear(), -1);
  // Drive is signed like the wheel speed, so a positive result against -200 rpm is braking.
  EXPECT_GT(d.Step(-200.0f, 0.0f, true, false, 0.02f), 0.0f) << "rolling back with the throttle shut";
  EXPECT_GT(d.Step(300.0f, 1.0f, false, false, 0.02f), 0.0f);
  EXPECT_EQ(d.gear(), 1);
  EXPECT_LT(d.Step(300.0f, 0.0f, false, false, 0.02f), 0.0f) << "rolling forward with the throttle shut";
}

}  // namespace
}  // namespace gc::test
