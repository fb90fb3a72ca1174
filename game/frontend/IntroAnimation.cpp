/*
 * Plays the opening cut-scene on timers, or passes it over and turns gameplay on at once. Awake
 * chooses the path; for the cut-scene it switches traffic and gameplay off and starts Shooting,
 * which starts Drive as its last step. The end of Drive and Skip both finish in EndCutScene, which
 * brings traffic and gameplay back. Cameras, captions and groups are switched by hand, so anything
 * a step turns on needs a later step that turns it off.
 */
#include "game/frontend/IntroAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Reflection.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/session/SavedKeys.h"

namespace gc {

GC_REFLECT(IntroAnimation, Script) {
  type.Field("Text1", &IntroAnimation::Text1)
      .Field("Text2", &IntroAnimation::Text2)
      .Field("Text3", &IntroAnimation::Text3)
      .Field("Text4", &IntroAnimation::Text4)
      .Field("wholeCity", &IntroAnimation::wholeCity)
      .Field("Aicontroller", &IntroAnimation::Aicontroller)
      .Field("CanvasForConversation", &IntroAnimation::CanvasForConversation)
      .Field("CanvasForStartInstruction", &IntroAnimation::CanvasForStartInstruction)
      .Field("Canvas", &IntroAnimation::Canvas)
      .Field("MainCamera", &IntroAnimation::MainCamera)
      .Field("GameManager1", &IntroAnimation::GameManager1)
      .Field("ShootData", &IntroAnimation::ShootData)
      .Field("WalkDataInShoot", &IntroAnimation::WalkDataInShoot)
      .Field("TerifiedDataInShoot", &IntroAnimation::TerifiedDataInShoot)
      .Field("isWalkPoliceManCam", &IntroAnimation::isWalkPoliceManCam)
      .Field("isShootCam", &IntroAnimation::isShootCam)
      .Field("isTerifiedCam", &IntroAnimation::isTerifiedCam)
      .Field("ComingData", &IntroAnimation::ComingData)
      .Field("DriveData", &IntroAnimation::DriveData)
      .Field("isCarBackCam", &IntroAnimation::isCarBackCam)
      .Field("isCarCamingCam", &IntroAnimation::isCarCamingCam)
      .Field("walkData", &IntroAnimation::walkData)
      .Field("isWalkCamera", &IntroAnimation::isWalkCamera)
      .Field("TalkData", &IntroAnimation::TalkData)
      .Field("isTalkCamera", &IntroAnimation::isTalkCamera)
      .Field("tyre1", &IntroAnimation::tyre1)
      .Field("tyre2", &IntroAnimation::tyre2)
      .Field("tyre3", &IntroAnimation::tyre3)
      .Field("tyre4", &IntroAnimation::tyre4)
      .Field("btnSkip", &IntroAnimation::btnSkip)
      .Field("introCanvas", &IntroAnimation::introCanvas)
      .Field("wholeData", &IntroAnimation::wholeData)
      .Field("_vehicleForDisable", &IntroAnimation::_vehicleForDisable)
      .Field("gameControl", &IntroAnimation::gameControl)
      .Method("Skip", &IntroAnimation::Skip);
}

namespace {

// A reference left empty in the scene is passed over, so one absent camera or caption does not
// stop the timetable.
void Show(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// Switches every behaviour of an object: the gameplay canvas, its interface and the controls.
void EnableAll(const Ref<GameObject>& object, bool on) {
  if (!object) return;
  // Only the behaviours are switched; unlike with Show, the object itself keeps its active state.
  for (Behaviour* behaviour : object->GetComponents<Behaviour>()) behaviour->SetEnabled(on);
}

}  // namespace

// RegisterFrontendTypes hands this to ClassValues, because the static reference is not tied to the
// life of one scene.
void IntroAnimation::ResetClassValues() { instance = nullptr; }

void IntroAnimation::Awake() {
  instance = this;
  bool straightToMission = LaunchOptions::current().straightToMission;
  if (straightToMission || PlayerPrefs::GetInt(SavedKeys::kEnterFromStore) == 1) {
    Show(wholeData, false);
    // TrafficOn would switch the parked vehicles on as well. Here only the controller comes on,
    // and a start straight into a mission leaves the vehicles as the scene has them.
    Show(Aicontroller, true);
    // Back from the gun shop the parked traffic of the opening stays away, as it always has.
    if (!straightToMission)
      for (auto& vehicle : _vehicleForDisable) Show(vehicle, false);
    GamePlay(true);
    Show(introCanvas, false);
    return;
  }
  TrafficOn(false);
  Show(CanvasForConversation, false);
  GamePlay(false);
  // The flag is written when the first viewing starts, not when it ends, so the skip control is
  // offered next time even if that viewing was cut short.
  if (PlayerPrefs::GetInt(SavedKeys::kIntroAnimation) == 1)
    Show(btnSkip, true);
  else
    PlayerPrefs::SetInt(SavedKeys::kIntroAnimation, 1);
  StartCoroutine(Shooting());
}

void IntroAnimation::Skip() {
  // The timetable has to stop first: a step still waiting would later switch cameras and groups
  // over the running mission, and Drive would call EndCutScene a second time.
  StopAllCoroutines();
  // Skip can come at any step, so it hides wholeData instead of working out which camera and
  // caption are on.
  Show(wholeData, false);
  EndCutScene();
}

void IntroAnimation::GamePlay(bool on) {
  Show(CanvasForStartInstruction, on);
  EnableAll(Canvas, on);
  EnableAll(gameControl, on);
  Show(MainCamera, on);
  Show(GameManager1, on);
}

void IntroAnimation::TrafficOn(bool on) {
  Show(Aicontroller, on);
  for (auto& vehicle : _vehicleForDisable) Show(vehicle, on);
}

void IntroAnimation::EndCutScene() {
  TrafficOn(true);
  GamePlay(true);
  Show(introCanvas, false);
}

// The four waits of 3 s make up kShootingSeconds. The constant is not read here, so a changed wait
// needs the constant changed with it. Text1 is on from 3 s to 9 s, when Text2 takes over and stays
// on into Drive.
Routine IntroAnimation::Shooting() {
  Show(isWalkPoliceManCam, true);
  co_await WaitForSeconds{3.0f};
  Show(Text1, true);
  Show(isWalkPoliceManCam, false);
  Show(isShootCam, true);
  Show(WalkDataInShoot, false);
  Show(TerifiedDataInShoot, true);
  co_await WaitForSeconds{3.0f};
  Show(isShootCam, false);
  Show(isTerifiedCam, true);
  co_await WaitForSeconds{3.0f};
  Show(Text1, false);
  Show(Text2, true);
  Show(isTerifiedCam, false);
  Show(ShootData, false);
  Show(ComingData, true);
  co_await WaitForSeconds{3.0f};
  Show(ComingData, false);
  // Drive is started on this same script, so StopAllCoroutines in Skip ends it as well.
  StartCoroutine(Drive());
}

// The waits of 6, 4, 1, 7 and 8 s make up the 26 s of kDriveSeconds. Counted from the start of the
// cut-scene, Text2 goes off at 23 s, Text3 runs until 30 s and Text4 until 38 s.
Routine IntroAnimation::Drive() {
  Show(DriveData, true);
  Show(isCarBackCam, true);
  co_await WaitForSeconds{6.0f};
  Show(isCarBackCam, false);
  Show(isCarCamingCam, true);
  co_await WaitForSeconds{4.0f};
  for (auto* tyre : {&tyre1, &tyre2, &tyre3, &tyre4}) EnableAll(*tyre, false);  // the car has stopped
  co_await WaitForSeconds{1.0f};
  Show(Text2, false);
  Show(Text3, true);
  Show(walkData, true);
  Show(isCarCamingCam, false);
  Show(isWalkCamera, true);
  co_await WaitForSeconds{7.0f};
  Show(Text3, false);
  Show(Text4, true);
  Show(walkData, false);
  Show(isWalkCamera, false);
  Show(TalkData, true);
  Show(isTalkCamera, true);
  co_await WaitForSeconds{8.0f};
  Show(TalkData, false);
  Show(Text4, false);
  Show(isTalkCamera, false);
  // DriveData has been on since the first step of this routine, through the walk and the talk, and
  // goes off only here.
  Show(DriveData, false);
  EndCutScene();
}

}  // namespace gc
