/*
 * Shows the consent dialog at scene start or, when the saved flag is already set, goes straight on
 * to the next scene. Yes only records the flag and hides the dialog. No is the one method here
 * that changes scene, so Start calls it for returning players too.
 */
#include "game/frontend/ConsentScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/session/SavedKeys.h"

namespace gc {

GC_REFLECT(ConsentScript, Script) {
  type.Field("nextSceneIndex", &ConsentScript::nextSceneIndex)
      .Field("PrivacyPolicyLink", &ConsentScript::PrivacyPolicyLink)
      .Field("TermConditionsLink", &ConsentScript::TermConditionsLink)
      .Field("dialog", &ConsentScript::dialog)
      .Method("Yes", &ConsentScript::Yes)
      .Method("No", &ConsentScript::No)
      .Method("openPrivacyPolicy", &ConsentScript::openPrivacyPolicy)
      .Method("openTermPolicy", &ConsentScript::openTermPolicy);
}

void ConsentScript::Start() {
  // Despite the key's name, any nonzero value means that the player has already accepted.
  if (PlayerPrefs::GetInt(SavedKeys::kIsFirstTime) != 0) {
    No();
    return;
  }
  dialog->SetActive(true);
}

void ConsentScript::Yes() {
  PlayerPrefs::SetInt(SavedKeys::kIsFirstTime, 1);
  dialog->SetActive(false);
}

void ConsentScript::No() {
  dialog->SetActive(false);
  SceneManager::LoadScene(nextSceneIndex);
}

void ConsentScript::openPrivacyPolicy() { Application::OpenURL(PrivacyPolicyLink); }

void ConsentScript::openTermPolicy() { Application::OpenURL(TermConditionsLink); }

}  // namespace gc
