/*
 * Sets up and tears down what one run needs around its World. The constructor opens the log and
 * the stores, seeds the random stream, passes on the launch options and then builds the world;
 * Start loads a scene, and Frame advances the world and then analytics. The destructor takes
 * things down in an order that lets late changes still be saved.
 */
#include "app/GameSession.h"

#include <chrono>

#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/NativePrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/SaveFailureNotice.h"
#include "game/frontend/PlayerSettings.h"
#include "kits/touchinput/ObjectPointer.h"

namespace gc::app {

GameSession::GameSession(const CommandLine& cl) {
  // The log opens first so that trouble with the stores below can be written to it.
  Debug::OpenFile(DataFolder::File("gangcity.log").string());
  PlayerPrefs::slot().OpenDefault();
  NativePrefs::slot().OpenDefault();
  Analytics::OpenDefault();
  // A given seed repeats the same random stream; otherwise the clock's tick count makes runs
  // differ.
  Random::InitState(cl.seed ? *cl.seed
                            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  LaunchOptions::current().level = cl.level;
  // Tests for presence, not for the number, because level 0 is a valid mission.
  LaunchOptions::current().straightToMission = cl.level.has_value();
  world_ = std::make_unique<World>();
  // Built navigation meshes are kept between runs, so a second start skips the build.
  NavMeshSurface::Of().SetCacheFolder(DataFolder::path() / "navcache");
  ObjectPointer::Of(*world_);
  ui::SaveFailureNotice::Of(*world_);
  // The player's volume, fullscreen and quality settings hold from the first frame.
  PlayerSettings::Load().Apply();
  // The callbacks use world_ through this, so the world must exist before they are subscribed and
  // they must be removed before it goes.
  pauseSubscription_ = Application::SubscribePause([this](bool paused) { world_->BroadcastApplicationPause(paused); });
  focusSubscription_ =
      Application::SubscribeFocus([this](bool focused) { world_->BroadcastApplicationFocus(focused); });
}

GameSession::~GameSession() {
  // The world hears of the quit while it is still whole. It is destroyed before the saves, so keys
  // set during its teardown are written too.
  world_->BroadcastApplicationQuit();
  Application::UnsubscribePause(pauseSubscription_);
  Application::UnsubscribeFocus(focusSubscription_);
  world_.reset();
  PlayerPrefs::Save();
  NativePrefs::store().Save();
  Analytics::Flush();
  Debug::OpenFile("");
}

bool GameSession::Start(const std::string& scene) {
  std::string name = scene.empty() ? SceneManager::NameOfBuildIndex(0) : scene;
  if (name.empty()) {
    Debug::LogError("no scene to start: content/build.json lists none");
    return false;
  }
  return SceneManager::LoadSceneNow(name);
}

void GameSession::Frame(double realSeconds) {
  PlayerLoop::RunFrame(*world_, realSeconds);
  Analytics::Tick(realSeconds);
}

}  // namespace gc::app
