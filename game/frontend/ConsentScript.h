#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// The first-run consent screen. A player who has accepted once goes straight on; one who only
// continued sees the dialog again on the next start. Accepting saves the answer and loads nothing
// by itself: the scene's accept control also continues.
class ConsentScript : public Script {
 public:
  int nextSceneIndex = 1;
  std::string PrivacyPolicyLink;
  std::string TermConditionsLink;
  Ref<GameObject> dialog;

  void Start() override;
  void Yes();
  void No();
  void openPrivacyPolicy();
  void openTermPolicy();
};

}  // namespace gc
