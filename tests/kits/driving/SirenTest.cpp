#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/components/Light.h"
#include "kits/driving/TCS_LightsSiren.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

// A police car's lights: one in each flashing group and one head lamp, all dark at first.
class Siren : public TestWorld {
 protected:
  Siren() {
    GameObject* car = Create("PoliceCar");
    red = Lamp("Red", car);
    blue = Lamp("Blue", car);
    head = Lamp("Head", car);
    siren = car->AddComponent<TCS_LightsSiren>();
    siren->lightGroup1 = {red};
    siren->lightGroup2 = {blue};
    siren->headLights = {head};
  }
  Light* Lamp(const char* name, GameObject* car) {
    Light* light = Create(name, car->transform())->AddComponent<Light>();
    light->intensity = 0.0f;
    return light;
  }
  // Which lamps brightened in each frame of `seconds`, with the frame's time.
  struct Frame {
    double time;
    bool red, blue, head;
  };
  std::vector<Frame> Run(double seconds) {
    std::vector<Frame> frames;
    for (int i = 0; i < int(seconds * 60.0); ++i) {
      float r = red->intensity, b = blue->intensity, h = head->intensity;
      Frames(1);
      frames.push_back({Time::time(), red->intensity > r, blue->intensity > b, head->intensity > h});
    }
    return frames;
  }
  static long long Whole(double t, double per) { return static_cast<long long>(std::floor(t * per)); }

  TCS_LightsSiren* siren = nullptr;
  Light* red = nullptr;
  Light* blue = nullptr;
  Light* head = nullptr;
};

TEST_F(Siren, StartingSetsTheGameRunningAtNormalSpeed) {
  Time::SetTimeScale(0.25f);
  Frames(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// The first group flashes on the beats of the even seconds, the second on those of the odd
// ones (a beat: the twentieths of a second that are a multiple of 3), the head lamp in the
// first tenth of every fourth second.
TEST_F(Siren, TheGroupsTakeTurnsSecondBySecond) {
  std::vector<Frame> frames = Run(8.5);
  int redOn = 0, blueOn = 0, headOn = 0;
  for (const Frame& f : frames) {
    bool beat = Whole(f.time, 20) % 3 == 0;
    bool even = Whole(f.time, 1) % 2 == 0;
    if (f.red) {
      EXPECT_TRUE(even && beat) << "red at " << f.time;
    }
    if (f.blue) {
      EXPECT_TRUE(!even && beat) << "blue at " << f.time;
    }
    if (f.head) {
      EXPECT_EQ(Whole(f.time, 10) % 40, 0) << "head lamp at " << f.time;
    }
    redOn += f.red;
    blueOn += f.blue;
    headOn += f.head;
  }
  EXPECT_GE(redOn, 4 * 6) << "six beats in each of the four even seconds";
  EXPECT_GE(blueOn, 4 * 6);
  EXPECT_GE(headOn, 4) << "at 4 s and 8 s";
  EXPECT_LE(headOn, 3 * 7) << "a tenth of a second each time";
}

// The flash pattern lights the first group in the first twentieth of each second and darkens
// it in every odd twentieth; the others stay as they are.
TEST_F(Siren, TheFlashPatternBlinksTheFirstGroupOnceASecond) {
  siren->sirenOn = false;
  siren->flashLightsOn = true;
  std::vector<Frame> frames = Run(3.0);
  int redOn = 0;
  for (const Frame& f : frames) {
    if (f.red) {
      EXPECT_EQ(Whole(f.time, 20) % 20, 0) << f.time;
    }
    redOn += f.red;
    EXPECT_FALSE(f.blue || f.head) << f.time;
  }
  EXPECT_GE(redOn, 3);
}

// Lamps come on at a rate of 50 (most of the way in one frame) and go off at 10, so they flash
// up and glow out.
TEST_F(Siren, LampsFadeOnFastAndOffSlowly) {
  const float dt = 1.0f / 60.0f;
  auto next = [&](long long second, bool beat) {
    // Runs until the next frame falls in such a second and (not) on a beat.
    while (!(Whole(Time::time() + dt, 1) % 2 == second && (Whole(Time::time() + dt, 20) % 3 == 0) == beat)) Frames(1);
  };
  next(1, false);  // an odd second off the beat: both groups fade off
  red->intensity = blue->intensity = 3.0f;
  Frames(1);
  EXPECT_NEAR(red->intensity, 3.0f * (1.0f - dt * 10.0f), 1e-4f);
  EXPECT_NEAR(blue->intensity, 3.0f * (1.0f - dt * 10.0f), 1e-4f);
  next(1, true);  // an odd second's beat: the second group comes on from dark
  blue->intensity = 0.0f;
  Frames(1);
  EXPECT_NEAR(blue->intensity, 3.0f * dt * 50.0f, 1e-4f);
}

}  // namespace
}  // namespace gc::test
