/*
 * Checks how a character takes its pose, carries an object in its hand and is drawn as instanced
 * boxes. MakeHero builds a character whose child gun is set as rightHand; each test sets a state,
 * runs frames, then reads the gun's transform, the rig or the renderer's counters. The model's own
 * state drives the pose until a PoseSource component sits on the same object.
 */
#include "engine/render/components/CharacterModel.h"

#include "tests/engine/render/RenderWorld.h"

namespace gc::test {
namespace {

// Stands in for the animator: whatever state it is told.
class FakeAnimator : public Behaviour, public PoseSource {
 public:
  std::string state = "Idle";
  float time = 0.0f;
  CharacterPose CurrentPose() const override {
    CharacterPose pose;
    pose.layers.push_back({state, time, 1.0f});
    return pose;
  }
};

class CharacterModelTest : public RenderWorld {
 protected:
  CharacterModel* MakeHero(Vector3 at) {
    GameObject* hero = Create("Hero");
    hero->transform()->SetPosition(at);
    CharacterModel* model = hero->AddComponent<CharacterModel>();
    GameObject* gun = Create("Gun", hero->transform());
    model->rightHand = gun->transform();
    return model;
  }
  static float HeadHeight(const CharacterModel* m) {
    return m->rig().parts[CharacterRig::Head].MultiplyPoint3x4(Vector3::zero()).y;
  }
};

TEST_F(CharacterModelTest, GunPointFollowsTheHandWhereverTheModelGoes) {
  RenderService::Of(world()).SetServer(nullptr);  // headless: attachments are still posed
  CharacterModel* hero = MakeHero({10, 0, 5});
  hero->state = "PistolIdle";
  hero->gameObject()->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // facing +X
  Frames(1);
  Transform* gun = hero->rightHand.get();
  Vector3 hand = gun->position();
  // The hero stands at x = 10, so the hand must reach over 0.3 ahead of the body. A gun left at
  // the hero's origin would fail here.
  EXPECT_GT(hand.x, 10.3f) << "the pistol arm points ahead, along +X";
  EXPECT_NEAR(hand.y, 1.4f, 0.2f);
  EXPECT_NEAR(Vector3::Angle(gun->forward(), Vector3::right()), 0.0f, 15.0f);
  hero->gameObject()->transform()->SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_LT(gun->position().x, 1.0f);
}

TEST_F(CharacterModelTest, PoseComesFromTheAnimatorWhenThereIsOne) {
  CharacterModel* hero = MakeHero(Vector3::zero());
  hero->state = "Run";
  Frames(1);
  float standing = HeadHeight(hero);
  FakeAnimator* animator = hero->gameObject()->AddComponent<FakeAnimator>();
  // The model's own state still says Run, so a head more than 1 unit lower can only come from the
  // animator's pose.
  animator->state = "Die";
  animator->time = 1.0f;
  Frames(1);
  EXPECT_LT(HeadHeight(hero), standing - 1.0f);
}

TEST_F(CharacterModelTest, ManyCharactersShareAFewDraws) {
  MakeCamera()->gameObject()->transform()->SetPosition({0, 1, -8});
  MakeSun();
  for (int i = 0; i < 30; ++i) {
    // Integer division makes three rows of ten: x runs from -5.4 to 5.4, and i = 29 lands at x =
    // 5.4, z = 4.
    CharacterModel* c = MakeHero({float(i % 10) * 1.2f - 5.4f, 0, float(i / 10) * 2});
    c->state = i % 2 ? "Walk" : "Run";
    c->shirtColor = {float(i) / 30, 0.5f, 0.5f, 1};
  }
  Frame();
  // From 8 m on this 120-pixel-high target each stands a few dozen pixels tall: middle detail.
  CharacterFigure::Boxes boxes;
  int each = CharacterFigure::Build(CharacterRig::Evaluate(CharacterPose{}), FigureDetail::Middle, boxes);
  // The box count is taken from a default pose, so this also relies on Walk and Run using as many
  // boxes, and on all 30 being in view at the same detail. Different colours and states must still
  // fit one draw call.
  EXPECT_EQ(renderer_->stats().instances, 30 * each);
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
}

TEST_F(CharacterModelTest, AFarCharacterIsDrawnWithFewerBoxes) {
  Camera* camera = MakeCamera();
  MakeSun();
  MakeHero({0, 0, 0});
  auto instancesFrom = [&](float distance) {
    camera->transform()->SetPosition({0, 1, -distance});
    Frame();
    return renderer_->stats().instances;
  };
  // On the 120-pixel-high target a person is 40 pixels tall at about 4.7 m.
  int near = instancesFrom(3), middle = instancesFrom(8), far = instancesFrom(30);
  // Height in pixels falls with distance: 40 at 4.7 m gives about 63 at 3 m, 24 at 8 m and 6 at 30
  // m, one distance for each level of detail.
  EXPECT_EQ(near, CharacterRig::PartCount + 1);
  EXPECT_LT(middle, near);
  EXPECT_LT(far, middle);
  EXPECT_GT(far, 0);
}

}  // namespace
}  // namespace gc::test
