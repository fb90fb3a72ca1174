/*
 * Assembles a small playable mission scene in code and keeps pointers to its parts, so that tests
 * can call the manager directly and read results from objects, screens and sent analytics events.
 * The constructor prepares content, then builds controls and levels, and lastly the controller
 * that is wired to them. StartAt chooses the level and runs the frame on which that wiring comes
 * to life. The content root is shared by the whole process, so it is redirected for the fixture's
 * lifetime and put back in the destructor.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/components/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/session/GameManager.h"
#include "game/session/LevelStats.h"
#include "game/session/LoadingHandler.h"
#include "game/session/UIManager.h"
#include "kits/driving/GameInterface.h"
#include "kits/driving/HeroCamera.h"
#include "kits/driving/MiniMap.h"
#include "tests/game/session/StandIns.h"
#include "tests/game/session/SessionWorld.h"

namespace gc::test {

// A hand-built gameplay scene: the controller object with GameManager and UIManager, fifteen
// levels of twelve objectives each (objectives 2 and 3 start on, the rest off), a hero, the two
// cameras, the controls canvas with the health bar and the interface panels. Nothing starts until
// the test runs a frame, so a test can pick the level first. Scene loads go to a content folder
// of its own holding small "Menu" and "GamePlay" scenes.
class MissionFixture : public SessionWorld {
 protected:
  static constexpr int kLevels = 15;
  static constexpr int kObjectives = 12;

  MissionFixture() {
    MakeContent();
    BuildControls();
    BuildLevels();
    // Has to come last: it passes on pointers set by the two steps before it, and would otherwise
    // give the manager nulls and no start points.
    BuildController();
  }
  ~MissionFixture() override {
    // Put back before the folder is deleted, so the root never names a missing folder. The base
    // destructor runs after this body and already sees the original root.
    Content::SetRoot(previousRoot_);
    std::filesystem::remove_all(contentDir_);
  }

  // Starts the scene at `level` and runs its first frame.
  void StartAt(int level) {
    DataHolderScript::CurrLevelIndex = level;
    Frames(1);
  }
  // Neither index is checked: level runs from 0 to 14 and k from 0 to 11, and the level's list
  // must still hold its entries.
  GameObject* Objective(int level, int k) { return levels[level]->mainObjectives[k].get(); }
  static ClipPtr Clip(const std::string& name) {
    // 800 samples at 8000 a second last a tenth of a second, so a test can play a clip to its end
    // in little simulated time.
    return AudioClip::FromFloat(name, 1, 8000, std::vector<float>(800, 0.1f));
  }
  // A control of the gameplay canvas, shown or hidden.
  GameObject* Shown(const std::string& name, bool active) { return Panel(name, controls->transform(), active); }
  // The black screen of the vehicle transitions is up.
  bool Faded() const { return manager->fadeOutScreen->activeSelf(); }
  int EventCount(ProgressionStatus status) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& e : Analytics::sentEvents()) n += e.status == status;
    return n;
  }
  std::string LastEventText() const {
    // The empty case is tested first because back() on an empty list is undefined.
    return Analytics::sentEvents().empty() ? "" : Analytics::sentEvents().back().text;
  }

  GameManager* manager = nullptr;
  UIManager* ui = nullptr;
  GameObject* controller = nullptr;
  GameObject* hero = nullptr;
  HeroControlStandIn* heroControl = nullptr;
  GameObject* cameraScript = nullptr;
  HeroCamera* follow = nullptr;
  Camera* gameplayView = nullptr;
  Rigidbody* heroBody = nullptr;
  GameObject* cameraAnim = nullptr;
  ui::Canvas* controls = nullptr;
  ui::Slider* health = nullptr;
  GameInterface* panels = nullptr;
  MiniMap* minimap = nullptr;
  GameObject* levelContainer = nullptr;
  // Filled together with starts in level order, so the same index in both means the same level.
  std::vector<LevelStats*> levels;
  std::vector<Transform*> starts;
  GameObject* musicButton = nullptr;
  ui::Image* musicImage = nullptr;
  AudioSource* music = nullptr;
  AudioSource* ambient = nullptr;
  AudioSource* clicks = nullptr;
  LoadingHandler* loading = nullptr;
  // Initialised before the constructor body runs, so the clips and icons are ready when BuildAudio
  // and BuildUi copy them to the UI manager.
  std::vector<ClipPtr> tracks{Clip("track0"), Clip("track1"), Clip("track2")};
  std::vector<std::shared_ptr<ui::Sprite>> icons{
      ui::Sprite::Solid("icon0", Color::red()), ui::Sprite::Solid("icon1", Color::green()),
      ui::Sprite::Solid("icon2", Color::blue()), ui::Sprite::Solid("iconOff", Color::black())};

 private:
  // The temporary stream closes at the end of the statement, so the file is complete for the next
  // reader. It creates no folders and a failed open goes unreported, so the folder must exist
  // first.
  void Write(const std::string& relative, const std::string& text) { std::ofstream(contentDir_ / relative) << text; }

  void MakeContent() {
    // The process id keeps test programs running side by side out of each other's folder. Fixtures
    // within one process reuse the name, each after the last has removed it.
    contentDir_ = std::filesystem::temp_directory_path() / ("gc_session_" + std::to_string(::getpid()));
    std::filesystem::create_directories(contentDir_ / "scenes");
    // Read before SetRoot replaces it; both the layer table copy below and the destructor need the
    // old value.
    previousRoot_ = Content::Root();
    Content::SetRoot(contentDir_.string());
    // Physics reads the game's own layer table.
    std::filesystem::create_directories(contentDir_ / "physics");
    // Overwriting lets a folder left behind by an aborted run with the same process id be reused.
    // A missing source file throws, which fails the test at once.
    std::filesystem::copy_file(std::filesystem::path(previousRoot_) / "physics/layers.json",
                               contentDir_ / "physics/layers.json", std::filesystem::copy_options::overwrite_existing);
    Write("build.json", R"({"scenes": ["Menu", "GamePlay"]})");
    Write("scenes/Menu.json", R"({"objects": [{"name": "MenuRoot"}]})");
    // No object built by hand has this name or MenuRoot, so finding one proves that the scene was
    // really loaded.
    Write("scenes/GamePlay.json", R"({"objects": [{"name": "NextGamePlay"}]})");
  }

  // Panels are off unless asked otherwise, and callers add components afterwards, so those on a
  // hidden panel join an object that is already inactive.
  GameObject* Panel(const std::string& name, Transform* parent, bool active = false) {
    GameObject* go = Create(name, parent);
    ui::RectTransform::Of(go);
    go->SetActive(active);
    return go;
  }
  ui::Text* Label(const std::string& name, Transform* parent) {
    return Panel(name, parent, true)->AddComponent<ui::Text>();
  }

  void BuildControls() {
    cameraScript = Create("GameplayCamera");
    follow = cameraScript->AddComponent<HeroCamera>();
    gameplayView = cameraScript->AddComponent<Camera>();
    gameplayView->SetEnabled(false);
    cameraAnim = Create("CutSceneCamera");
    cameraAnim->SetActive(false);
    controls = CreateWith<ui::Canvas>("Controls");
    health = Panel("Health", controls->transform(), true)->AddComponent<ui::Slider>();
    // The maximum is raised first, so that 100 is within range when the value is set.
    health->SetMaxValue(100.0f);
    health->SetValue(100.0f);
    panels = Create("ControlPanels", controls->transform())->AddComponent<GameInterface>();
    panels->playerControl = Panel("PlayerControl", controls->transform());
    minimap = Panel("MiniMap", controls->transform(), true)->AddComponent<MiniMap>();
    hero = Create("Hero");
    heroControl = hero->AddComponent<HeroControlStandIn>();
    heroBody = hero->AddComponent<Rigidbody>();
    heroBody->SetIsKinematic(true);  // nothing to stand on here
    hero->SetActive(false);
  }

  void BuildLevels() {
    levelContainer = Create("Levels");
    GameObject* startPoints = Create("StartPoints");
    for (int i = 0; i < kLevels; ++i) {
      GameObject* level = Create("Level" + std::to_string(i), levelContainer->transform());
      auto* stats = level->AddComponent<LevelStats>();
      // Runs from 100 for level 0 to 1500 for level 14; no two are alike, so an amount paid tells
      // which level paid it.
      stats->cashReward = 100 * (i + 1);
      stats->objectiveInstructions = {"Do task " + std::to_string(i)};
      for (int k = 0; k < kObjectives; ++k) {
        GameObject* objective = Create("Objective" + std::to_string(k), level->transform());
        objective->SetActive(k == 2 || k == 3);
        stats->mainObjectives.push_back(objective);
      }
      level->SetActive(false);
      levels.push_back(stats);
      GameObject* start = Create("Start" + std::to_string(i), startPoints->transform());
      // Spaced along x so each level has its own spot: level 3 starts at (30, 0, 5). The z of 5
      // keeps even level 0 away from the origin.
      start->transform()->SetPosition({10.0f * i, 0.0f, 5.0f});
      starts.push_back(start->transform());
    }
  }

  // Relies on ui and controller, so BuildController must have set both before calling it.
  void BuildUi() {
    auto* hud = CreateWith<ui::Canvas>("Hud");
    hud->sortingOrder = 10;
    Transform* h = hud->transform();
    ui->pauseScreen = Panel("Pause", h);
    ui->gameWinScreen = Panel("Win", h);
    ui->gameLoseScreen = Panel("Lose", h);
    ui->resetGameDataDialog = Panel("ResetDialog", h);
    ui->damageSprite = Panel("Damage", h);
    ui->landingInstructionPanel = Panel("FirstInstruction", h, true);
    ui->landingText = Panel("LandingText", h);
    GameObject* message = Panel("Message", h);
    ui->messageScreen = message->AddComponent<ui::Image>();
    // No field of ui receives this text; it is reachable only as a child of the message panel.
    Label("MessageText", message->transform());
    ui->messages = {"Reach the docks", "Free the prisoners"};
    ui->cashTextBox = Label("Cash", h);
    // Hangs under the win screen, which therefore has to be created first, and is shown and hidden
    // with it.
    ui->cashRewardTxt = Label("Reward", ui->gameWinScreen->transform());

    GameObject* loadingScreen = Panel("Loading", h);
    // Added while its panel is off, so the bar does not begin to fill until the loading screen is
    // opened.
    loading = loadingScreen->AddComponent<LoadingHandler>();
    loading->image = Panel("Bar", loadingScreen->transform(), true)->AddComponent<ui::Image>();
    loading->image->SetFillAmount(0.0f);
    loading->loadingpercent = Label("Percent", loadingScreen->transform());
    ui->loadingScreen = loadingScreen;

    musicButton = Panel("Music", h, true);
    ui::RectTransform::Of(musicButton)->SetAnchoredPosition({500.0f, 250.0f});
    musicImage = musicButton->AddComponent<ui::Image>();
    // Bound by method name, so the compiler will not notice if PlayBGMusic is renamed.
    musicButton->AddComponent<ui::Button>()->onClick.AddBinding(controller, "PlayBGMusic", MethodArg{true});
    ui->musicIconBg = musicImage;
    ui->musicIcons = icons;
  }

  void BuildAudio() {
    music = Create("BackgroundMusic", controller->transform())->AddComponent<AudioSource>();
    ambient = Create("Ambient", controller->transform())->AddComponent<AudioSource>();
    ambient->SetLoop(true);  // as the city's loop is set up in the scene
    clicks = Create("Clicks", controller->transform())->AddComponent<AudioSource>();
    ui->audioSource = music;
    ui->ambient_audioSource = ambient;
    ui->myAudio = clicks;
    ui->GamePlay_Bg = tracks;
    // Deliberately not one of the tracks, so a test can tell this clip from one picked out of
    // GamePlay_Bg.
    ui->activeMusic = Clip("presetTrack");
    ui->GamePlay_Ambient = {Clip("harbour"), Clip("traffic")};
    ui->clickSound = Clip("click");
  }

  void BuildController() {
    controller = Create("GameManager");
    manager = controller->AddComponent<GameManager>();
    // Both components exist before BuildUi and BuildAudio run, since those write straight into
    // ui's fields.
    ui = controller->AddComponent<UIManager>();
    BuildUi();
    BuildAudio();
    manager->CameraScript = cameraScript;
    manager->CameraAnim = cameraAnim;
    manager->mainCanvas = controls;
    manager->healthSlider = health;
    manager->uiManRef = ui;
    manager->gameUiController = panels;
    manager->miniMapCanvas = minimap;
    manager->mainPlayers = hero->transform();
    manager->mainLevels = levelContainer->transform();
    // Copied in level order, so the manager's entry i is the start point of level i.
    for (Transform* start : starts) manager->playerPositions.push_back(start);
  }

  std::filesystem::path contentDir_;
  std::string previousRoot_;
};

}  // namespace gc::test
