// The mission controller's gun shop: its doors swing open while someone stands before it, and
// its doorway leads out of the mission into the gun selection screen.
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/session/GameManager.h"
#include "game/session/SavedKeys.h"

namespace gc {
namespace {

void SetDoor(const Ref<GameObject>& door, bool opening) {
  Animator* anim = door ? door->GetComponent<Animator>() : nullptr;
  if (!anim) return;
  anim->SetBool("DoorOpen", !opening);
  anim->SetBool("DoorOpen1", opening);
}

}  // namespace

void GameManager::GunShop() { StartCoroutine(GoInShop()); }

void GameManager::GunShopOut() { StartCoroutine(GoInShop1()); }

Routine GameManager::GoInShop() {
  co_await WaitForSeconds{kShopDoorSeconds};
  SetDoor(door1, true);
  SetDoor(door2, true);
}

Routine GameManager::GoInShop1() {
  co_await WaitForSeconds{kShopDoorSeconds};
  SetDoor(door1, false);
  SetDoor(door2, false);
}

void GameManager::GunShopInPoint() {
  StartCoroutine(Show2DGunShop());
  PlayerPrefs::SetInt(SavedKeys::kEnterFromStore, 1);
}

Routine GameManager::Show2DGunShop() {
  co_await WaitForSeconds{kShopJumpSeconds};
  if (SceneManager::BuildIndexOf(kGunShopScene) < 0) {
    Debug::LogWarning(std::string("the gun shop's scene \"") + kGunShopScene +
                      "\" is not in the build: the shop stays shut");
    co_return;
  }
  SceneManager::LoadScene(kGunShopScene);
}

}  // namespace gc
