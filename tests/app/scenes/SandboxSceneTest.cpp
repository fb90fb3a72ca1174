#include "engine/render/components/CharacterModel.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/actors/CiviliansAI.h"
#include "tests/engine/render/RenderWorld.h"

namespace gc::test {
namespace {

class SandboxSceneTest : public RenderWorld {};

// The showcase scene: it must load and show every kind of thing the renderer draws.
TEST_F(SandboxSceneTest, LoadsAndDrawsEveryKindOfThing) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("Sandbox"));
  Frames(20);
  Image frame = Frame();
  const RenderStats& stats = renderer_->stats();
  EXPECT_EQ(stats.camerasDrawn, 1);
  EXPECT_GT(stats.shadowDrawCalls, 0);
  EXPECT_GT(stats.particles, 0);
  EXPECT_GT(stats.overlayDrawCalls, 0);
  EXPECT_GE(stats.visibleItems, 20);
  // The hero holds his rifle in his right hand.
  GameObject* hero = GameObject::Find("Hero");
  ASSERT_NE(hero, nullptr);
  Vector3 rifle = GameObject::Find("Hero/Right Hand/Rifle")->transform()->position();
  EXPECT_LT(Vector3::Distance(rifle, hero->transform()->position() + Vector3{0, 1.3f, 0}), 1.2f);
  // The water scrolls.
  Vector2 before = GameObject::Find("Harbour Water")->GetComponent<MeshRenderer>()->material()->mainTextureOffset;
  Frames(30);
  EXPECT_NE(GameObject::Find("Harbour Water")->GetComponent<MeshRenderer>()->material()->mainTextureOffset, before);
}

// The Sandbox's sidewalks have their crowd: forty people, each walking a route of its block.
TEST_F(SandboxSceneTest, FortyCiviliansWalkTheirRoutes) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("Sandbox"));
  Frames(2);
  std::vector<CiviliansAI*> people = world().FindObjectsOfType<CiviliansAI>();
  ASSERT_EQ(people.size(), 40u);
  std::vector<Vector3> start;
  for (CiviliansAI* c : people) start.push_back(c->transform()->position());
  Frames(240);
  for (size_t i = 0; i < people.size(); ++i) {
    EXPECT_FALSE(people[i]->isDead) << people[i]->gameObject()->path();
    EXPECT_GT(Vector3::Distance(people[i]->transform()->position(), start[i]), 2.0f)
        << people[i]->gameObject()->path() << " stood still";
  }
}

}  // namespace
}  // namespace gc::test
