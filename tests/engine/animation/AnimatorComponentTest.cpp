/*
 * Runs an Animator frame by frame in a test world and checks its states, events, motion and pose.
 * The fixture puts a probe script beside the animator: events reach the probe by method name and
 * leave a record in calls, while the tests steer the animator through parameters, triggers and
 * layer weights. Most tests use the shared test graph; some replace it with a small graph of their
 * own to isolate one behaviour. Timing matters throughout, as the expected values follow from how
 * many frames or seconds have run.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneBuilder.h"
#include "tests/engine/animation/TestGraph.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace gc {

// Records the animation events that reach it; "Bang" throws, to show one receiver failing alone.
class AnimEventProbe : public Script {
 public:
  // One entry per received event in order of arrival, with the argument after a colon; Bang throws
  // and leaves no entry.
  std::vector<std::string> calls;
  void Step() { calls.push_back("Step"); }
  void Hit(std::string what) { calls.push_back("Hit:" + what); }
  void WaveEnd(int n) { calls.push_back("WaveEnd:" + std::to_string(n)); }
  void Bang() { throw std::runtime_error("gun jammed"); }
  // Sets the trigger from LateUpdate: the same frame's animation phase must still see it.
  bool punchInLateUpdate = false;
  // The flag is cleared after use, so the trigger is set in one frame and a later frame cannot set
  // it again.
  void LateUpdate() override {
    if (punchInLateUpdate) GetComponent<Animator>()->SetTrigger("Punch");
    punchInLateUpdate = false;
  }
};

// Events name their method as text, so the names given here must match those in the graphs.
GC_REFLECT(AnimEventProbe, Script) {
  type.Method("Step", &AnimEventProbe::Step)
      .Method("Hit", &AnimEventProbe::Hit)
      .Method("WaveEnd", &AnimEventProbe::WaveEnd)
      .Method("Bang", &AnimEventProbe::Bang);
}

}  // namespace gc

using namespace gc;

namespace {

// The cast drops the const from the controller that ReadText returns.
std::shared_ptr<AnimatorController> Controller(const std::string& text, const std::string& name) {
  return std::const_pointer_cast<AnimatorController>(AnimatorControllerReader::ReadText(text, name));
}

class AnimatorComponent : public test::TestWorld {
 protected:
  // Members are initialised in the order they are declared, so the probe's type is registered
  // before AddComponent makes one below. The comma expression just gives the call a value to
  // store.
  bool registered = (GcRegister_AnimEventProbe(), true);
  GameObject* character = Create("Character");
  Animator* animator = character->AddComponent<Animator>();
  AnimEventProbe* probe = character->AddComponent<AnimEventProbe>();
  // The body runs after all the members, so the probe is already on the character when the
  // controller is set.
  AnimatorComponent() { animator->SetController(Controller(test::kTestGraph, "test_graph")); }
};

}  // namespace

// A single frame has to carry the trigger from LateUpdate to the animator. CrossPunch shows that
// it was seen, and the false Punch that the transition used it up.
TEST_F(AnimatorComponent, EvaluatesAfterLateUpdateInTheSameFrame) {
  probe->punchInLateUpdate = true;
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("CrossPunch"));
  EXPECT_FALSE(animator->GetBool("Punch"));
}

TEST_F(AnimatorComponent, EventsCallMethodsByNameOnTheObjectsScriptsOncePerPass) {
  AnimEventProbe* second = character->AddComponent<AnimEventProbe>();
  Frames(29);  // Idle's Step is at 0.5 s of each 1 s loop: frames 30, 90, ...
  EXPECT_TRUE(probe->calls.empty());
  Frames(1);
  EXPECT_EQ(probe->calls, std::vector<std::string>{"Step"});
  EXPECT_EQ(second->calls, std::vector<std::string>{"Step"}) << "every script with the method is called";
  // This brings the count to 88 frames, just short of the second Step at frame 90; the 3 frames
  // that follow go past it.
  Frames(58);
  EXPECT_EQ(probe->calls.size(), 1u) << "not again within the same pass";
  Frames(3);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Step", "Step"}));

  animator->Play("Dead", 0);
  animator->SetTrigger("Punch");
  Seconds(0.5);
  // Looks at the latest call alone, so the Steps recorded earlier do not matter.
  EXPECT_EQ(probe->calls.back(), "Hit:fist") << "the event's argument reaches the method";
}

// In 1.6 s Aim throws twice, while Idle's Step still arrives at 0.5 s and 1.5 s. Both counts
// matter: the exception must neither stop Aim's next pass nor keep the base layer's events from
// the same probe.
TEST_F(AnimatorComponent, AThrowingReceiverIsLoggedAndLaterEventsStillRun) {
  test::LogCapture log;
  animator->SetLayerWeight(2, 1.0f);
  animator->SetBool("Shoot", true);  // Aim fires Bang once a second, which throws
  Seconds(1.6);
  EXPECT_EQ(log.Count("Exception in AnimEventProbe.Bang"), 2);
  EXPECT_TRUE(log.Contains("gun jammed"));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Step", "Step"}));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(2).IsName("Aim"));
}

// The 0.5 s loop goes round about four times in 2 s, yet one line is expected. That line names the
// controller, the event's place in the JSON and the object.
TEST_F(AnimatorComponent, AnEventNoComponentReceivesIsLoggedOnceWithFileAndPath) {
  test::LogCapture log;
  const char* graph = R"({"layers": [{"name": "Base", "states": [
      {"name": "Walk", "loop": true, "length": 0.5, "events": [{"time": 0.5, "method": "LeftFoot"}]}]}]})";
  animator->SetController(Controller(graph, "walker"));
  Seconds(2.0);
  EXPECT_EQ(log.Count("walker: layers[0].states[0].events[0]: no component of \"Character\" has a method \"LeftFoot\""),
            1);
}

TEST_F(AnimatorComponent, StateMotionMovesTheObjectAlongItsForward) {
  character->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // facing +X
  animator->SetBool("Run", true);
  animator->SetFloat("Speed", 2.0f);
  Frames(1);
  ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Sprint"));
  // Taken after the frame that enters Sprint, so the measured second lies wholly within that
  // state.
  Vector3 start = character->transform()->position();
  Seconds(1.0);
  Vector3 moved = character->transform()->position() - start;
  // At Speed 2 the object covers 4 units in the second. Euler(0, 90, 0) turns forward from +Z to
  // +X, so the whole distance shows in x and z stays near 0.
  EXPECT_NEAR(moved.x, 4.0f, 0.1f);
  EXPECT_NEAR(moved.z, 0.0f, 1e-3f);

  animator->applyRootMotion = false;
  start = character->transform()->position();
  Seconds(0.5);
  // Compared exactly, because with root motion off the state must not move the object at all.
  EXPECT_EQ(character->transform()->position(), start);
}

// Track paths start from the animator's object, so the lamp is "Leaf/Lamp". The lamp's own track
// switches it off and later on again, which means tracks must reach an inactive child too.
TEST_F(AnimatorComponent, ObjectClipOfAStateDrivesChildTransformAndActivation) {
  const char* graph = R"({"parameters": [{"name": "Open", "type": "bool"}],
    "clips": {"swing": {"length": 1, "tracks": [
      {"path": "Leaf", "rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]]},
      {"path": "Leaf/Lamp", "position": [[0, [0, 0, 0]], [1, [0, 2, 0]]], "active": [[0, false], [0.5, true]]}]}},
    "layers": [{"name": "Base", "states": [
      {"name": "Shut", "animation": null, "transitions": [{"to": "Swing", "conditions": [{"parameter": "Open", "is": true}]}]},
      {"name": "Swing", "animation": null, "clip": "swing"}]}]})";
  GameObject* leaf = Create("Leaf", character->transform());
  GameObject* lamp = Create("Lamp", leaf->transform());
  animator->SetController(Controller(graph, "door"));
  animator->SetBool("Open", true);
  Frames(1);  // enters Swing
  // About 0.25 s into the clip the lamp's active key at 0.5 s is still ahead. One more second
  // passes the clip's 1 s end, where the lamp stays at height 2 and the leaf at 90 degrees,
  // turning its forward to +X.
  Seconds(0.25);
  EXPECT_FALSE(lamp->activeSelf());
  Seconds(1.0);
  EXPECT_TRUE(lamp->activeSelf());
  EXPECT_NEAR(lamp->transform()->localPosition().y, 2.0f, 1e-4f);
  EXPECT_NEAR((leaf->transform()->localRotation() * Vector3::forward()).x, 1.0f, 1e-4f) << "held at the clip's end";
}

// Hiding the object for a second loses both the state and the parameters: Sprint goes back to Idle
// and Run to false. With keepAnimatorStateOnDisable set, the second half disables the component
// alone and expects the punch to wait where it was.
TEST_F(AnimatorComponent, SwitchedOffItStopsAndComesBackFromItsDefaults) {
  animator->SetBool("Run", true);
  animator->SetFloat("Speed", 2.0f);
  Frames(1);
  ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Sprint"));
  character->SetActive(false);
  Seconds(1.0);
  character->SetActive(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(animator->GetBool("Run"));

  animator->keepAnimatorStateOnDisable = true;
  animator->SetTrigger("Punch");
  Frames(1);
  animator->SetEnabled(false);
  // Read after the disabling, so that the 0.2 s that follow are the whole span in which the time
  // must not move.
  float before = animator->GetCurrentAnimatorStateInfo(1).normalizedTime;
  Seconds(0.2);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, before)
      << "a disabled animator stands still";
  animator->SetEnabled(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("CrossPunch"));
}

TEST_F(AnimatorComponent, PoseForTheRigWeighsBlendsAndLayers) {
  animator->SetFloat("Speed", 0.25f);
  animator->SetBool("Shoot", true);
  animator->SetLayerWeight(2, 0.5f);
  Frames(1);
  CharacterPose pose = animator->CurrentPose();
  ASSERT_EQ(pose.layers.size(), 3u) << "Stand and Walk of the blend, Aim; the empty Melee layer adds nothing";
  EXPECT_EQ(pose.layers[0].state, "Stand");
  EXPECT_FLOAT_EQ(pose.layers[0].weight, 1.0f);
  EXPECT_EQ(pose.layers[1].state, "Walk");
  EXPECT_FLOAT_EQ(pose.layers[1].weight, 0.25f);
  EXPECT_EQ(pose.layers[2].state, "Aim");
  EXPECT_FLOAT_EQ(pose.layers[2].weight, 0.5f);
}

TEST_F(AnimatorComponent, WithoutAControllerCallsAreLoggedOnce) {
  test::LogCapture log;
  Animator* bare = Create("Bare")->AddComponent<Animator>();
  bare->SetBool("walk", true);
  bare->SetTrigger("Dead");
  // A state info comes back even without a controller; it just matches no name.
  EXPECT_FALSE(bare->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Frames(2);
  // Two setters, a query and two frames have run by now and share this one line. CurrentPose is
  // called after the count, so it has no part in it.
  EXPECT_EQ(log.Count("Animator on \"Bare\" has no controller"), 1);
  EXPECT_TRUE(bare->CurrentPose().layers.empty());
}

// The first half checks that the controller's name and the plain fields arrive from the JSON. The
// second names a controller that does not exist and expects a SceneError.
TEST_F(AnimatorComponent, SceneFilesNameControllersAsAssets) {
  SceneBuilder builder("scene.json");
  Json civilian = Json::parse(R"({"name": "Civilian", "components": [
      {"type": "Animator", "controller": "animator:civilian", "applyRootMotion": false, "speed": 1.5}]})");
  GameObject* go = builder.BuildObject(civilian, nullptr);
  builder.Finish();
  Animator* a = go->GetComponent<Animator>();
  ASSERT_TRUE(a->controller());
  EXPECT_EQ(a->controller()->name(), "civilian");
  EXPECT_FALSE(a->applyRootMotion);
  EXPECT_FLOAT_EQ(a->speed(), 1.5f);

  SceneBuilder bad("bad.json");
  Json missing =
      Json::parse(R"({"name": "Ghost", "components": [{"type": "Animator", "controller": "animator:ghost"}]})");
  // Both calls are inside the try, so the test accepts the error from either building or
  // finishing.
  try {
    bad.BuildObject(missing, nullptr);
    bad.Finish();
    FAIL() << "an unknown controller was accepted";
  } catch (const SceneError& e) {
    // The message must name both the scene file that asked and the asset path that
    // "animator:ghost" turned into, so that a bad reference can be traced from either end.
    EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("animators/ghost.json: cannot be read"), std::string::npos) << e.what();
  }
}
