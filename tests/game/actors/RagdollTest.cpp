/*
 * Makes posed people go limp over a ground slab, runs the physics for some seconds and measures
 * whether the bodies come to rest low, whole and near where they stood. The fixture lays the
 * ground before a test starts, and MakePerson puts a person on or above it. The part boxes are
 * then read back as world points and compared with each other and with what the model draws.
 */
#include "game/actors/Ragdoll.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/components/CharacterModel.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

class RagdollTest : public TestWorld {
 protected:
  RagdollTest() {
    // The slab is 1 m thick and centred at -0.5, so its top lies at y 0 and a part's y is its
    // height above the ground.
    GameObject* ground = Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
  }

  Ragdoll* MakePerson(Vector3 at, const std::string& state) {
    GameObject* person = Create("Person");
    person->transform()->SetPosition(at);
    auto* model = person->AddComponent<CharacterModel>();
    model->state = state;
    model->maskPoint = Create("Mask", person->transform())->transform();  // attached, so it is posed headless
    capsule = person->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 0.9f, 0});
    return person->AddComponent<Ragdoll>();
  }

  static Vector3 Centre(const Matrix4x4& box) { return box.MultiplyPoint3x4(Vector3::zero()); }
  // Where a child box's top meets its parent, seen from both: a joint that holds keeps them together.
  static float Gap(const Ragdoll& r, CharacterRig::Part child, Vector3 onChild, CharacterRig::Part parent,
                   float alongParent) {
    // Part boxes are unit cubes under their matrices, so 0.5 and -0.5 along y are the two ends
    // whatever the part's size.
    Vector3 a = r.parts()[child].MultiplyPoint3x4(onChild);
    Vector3 b = r.parts()[parent].MultiplyPoint3x4({0, alongParent, 0});
    return Vector3::Distance(a, b);
  }

  CapsuleCollider* capsule = nullptr;
};

TEST_F(RagdollTest, ALimpBodyComesToRestInOnePieceWhereverItFell) {
  struct Case {
    const char* what;
    Vector3 at;
    const char* state;
    Vector3 velocity, push;
    float reach;  // how far from where it stood a part may end up, m
  } cases[] = {
      {"standing", {0, 0, 0}, "Idle", {}, {}, 2.5f},
      {"running into a fall", {10, 0, 0}, "Run", {0, 0, 6}, {}, 8.0f},  // it slides on
      {"shot from the side", {20, 0, 0}, "Walk", {}, {90, 20, 0}, 4.0f},
      {"dropped from a roof edge", {30, 3, 0}, "Idle", {}, {}, 2.5f},
  };
  // Earlier bodies stay in the world, so the cases start 10 m apart in x.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ragdoll* ragdoll = MakePerson(c.at, c.state);
    ragdoll->velocity = c.velocity;
    Frames(2);
    ragdoll->GoLimpPushed(c.push);
    ASSERT_TRUE(ragdoll->limp());
    EXPECT_FALSE(capsule->enabled()) << "the standing capsule gives way to the parts";
    Seconds(6);
    EXPECT_LT(ragdoll->fastestPartSpeed(), 0.15f);
    for (const Matrix4x4& part : ragdoll->parts()) {
      Vector3 p = Centre(part);
      ASSERT_TRUE(p.IsFinite());
      EXPECT_GT(p.y, -0.05f) << "no part sinks through the ground";
      EXPECT_LT(p.y, 0.8f) << "it lies down";
      // Height is left out of both points: the fall from 3 m would by itself exceed that case's
      // reach of 2.5.
      EXPECT_LT(Vector3::Distance({p.x, 0, p.z}, {c.at.x, 0, c.at.z}), c.reach) << "no part flies off";
    }
    using R = CharacterRig;
    // The head sits with its bottom end on the torso's top; the forearm and shin hang by their
    // tops from the parent's bottom end.
    EXPECT_LT(Gap(*ragdoll, R::Head, {0, -0.5f, 0}, R::Torso, 0.5f), 0.12f);
    EXPECT_LT(Gap(*ragdoll, R::LeftForearm, {0, 0.5f, 0}, R::LeftUpperArm, -0.5f), 0.08f);
    EXPECT_LT(Gap(*ragdoll, R::RightShin, {0, 0.5f, 0}, R::RightThigh, -0.5f), 0.08f);
    const CharacterModel* model = ragdoll->GetComponent<CharacterModel>();
    EXPECT_TRUE(model->partsHeld());
    // The rig's matrices are relative to the person and the ragdoll's are in the world, so the
    // rig's head is taken to the world before the two are compared.
    Vector3 drawnHead = (ragdoll->transform()->localToWorldMatrix() * model->rig().parts[R::Head]).MultiplyPoint3x4({});
    EXPECT_LT(Vector3::Distance(drawnHead, Centre(ragdoll->parts()[R::Head])), 1e-3f) << "the model draws the parts";
    Vector3 mask = ragdoll->transform()->GetChild(0)->position();
    EXPECT_LT(Vector3::Distance(mask, drawnHead), 0.3f) << "what hangs on the face goes down with it";
  }
}

TEST_F(RagdollTest, GoingLimpTwiceOrWithoutAModelChangesNothing) {
  Ragdoll* ragdoll = MakePerson({0, 0, 0}, "Idle");
  Frames(1);
  ragdoll->GoLimp();
  Seconds(3);
  Vector3 head = Centre(ragdoll->parts()[CharacterRig::Head]);
  ragdoll->GoLimpPushed({0, 500, 0});
  Frames(1);
  EXPECT_LT(Vector3::Distance(head, Centre(ragdoll->parts()[CharacterRig::Head])), 0.2f) << "no second push";

  // This object has no CharacterModel to take parts from, so the call must leave it not limp.
  Ragdoll* bare = Create("Crate")->AddComponent<Ragdoll>();
  bare->GoLimp();
  EXPECT_FALSE(bare->limp());
}

}  // namespace
}  // namespace gc::test
