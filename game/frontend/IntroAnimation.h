#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"

namespace gc {

// The cut-scene that opens the gameplay scene: a police shooting, a car arriving, a walk and a
// talk, 38 s of prepared cameras, groups and captions switched on a fixed timetable while the
// mission, its camera, controls and traffic stay off. Shown once in full; from the second
// viewing a skip control is offered. A hero back from the gun shop, or a start straight into a
// mission from the command line, gets no cut-scene.
class IntroAnimation : public Script {
 public:
  static constexpr float kShootingSeconds = 12.0f;
  static constexpr float kDriveSeconds = 26.0f;
  static void ResetClassValues();
  static inline Ref<IntroAnimation> instance;

  Ref<GameObject> Text1, Text2, Text3, Text4;
  Ref<GameObject> wholeCity;
  Ref<GameObject> Aicontroller;
  Ref<GameObject> CanvasForConversation, CanvasForStartInstruction;
  Ref<GameObject> Canvas;
  Ref<GameObject> MainCamera, GameManager1;
  Ref<GameObject> ShootData, WalkDataInShoot, TerifiedDataInShoot;
  Ref<GameObject> isWalkPoliceManCam, isShootCam, isTerifiedCam;
  Ref<GameObject> ComingData, DriveData;
  Ref<GameObject> isCarBackCam, isCarCamingCam;
  Ref<GameObject> walkData, isWalkCamera, TalkData, isTalkCamera;
  Ref<GameObject> tyre1, tyre2, tyre3, tyre4;
  Ref<GameObject> btnSkip, introCanvas, wholeData;
  std::vector<Ref<GameObject>> _vehicleForDisable;
  // The hero's control dispatcher: in this game it sits on an object of its own beside `Canvas`.
  Ref<GameObject> gameControl;

  void Awake() override;
  void Skip();

 private:
  void GamePlay(bool on);
  void TrafficOn(bool on);
  void EndCutScene();
  Routine Shooting();
  Routine Drive();
};

}  // namespace gc
