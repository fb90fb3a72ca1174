/*
 * Reads scene files and replaces the active scene with a new one. SceneManager's static calls go
 * to the current world's loader: the ordinary load calls leave one pending request, which
 * ProcessRequests picks up in the scene load phase, while LoadSceneNow runs at once. Both ways end
 * in Activate, which builds the new scene completely before it touches the old one, so a scene
 * that fails to build leaves the old one active. The build list maps names to indexes, and queued
 * loads accept only scenes on it.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneBuilder.h"

namespace gc {

SceneLoader::SceneLoader(World& world) : world_(world) {
  // The system holds a raw this, so the loader must live as long as the world can run it.
  world.AddSystem(LoopPhase::SceneLoad, 0, "scene loads", [this] { ProcessRequests(); });
}

const std::vector<std::string>& SceneLoader::buildList() {
  if (buildListRead_) return buildList_;
  // Set before the read, so a failure is logged once and not retried. A bad entry ends the list
  // there: ["A", 5, "B"] leaves just A.
  buildListRead_ = true;
  try {
    Json j = SceneBuilder::ReadFile(Content::Path("build.json"));
    if (!j.contains("scenes") || !j["scenes"].is_array())
      throw SceneError(Content::Path("build.json") + ": expected {\"scenes\": [names...]}");
    for (const Json& name : j["scenes"]) {
      if (!name.is_string()) throw SceneError(Content::Path("build.json") + ": scene names must be texts");
      buildList_.push_back(name.get<std::string>());
    }
  } catch (const std::exception& e) {
    Debug::LogError(std::string("build list: ") + e.what());
  }
  return buildList_;
}

void SceneLoader::Request(const std::string& name, std::shared_ptr<AsyncOperation> operation) {
  // A direct or newer load replaces one still held back.
  if (pending_ && pending_->operation) pending_->operation->progress = 0.0f;
  // A replaced operation never gets isDone; the null tells ProcessRequests that the new file is
  // still to be read.
  pending_ = std::make_unique<Pending>(Pending{name, std::move(operation), nullptr});
}

std::unique_ptr<Json> SceneLoader::ReadScene(const std::string& name) {
  std::string file = "scenes/" + name + ".json";
  try {
    return std::make_unique<Json>(SceneBuilder::ReadFile(Content::Path(file)));
  } catch (const std::exception& e) {
    Debug::LogError("scene \"" + name + "\" refused: " + e.what());
    return nullptr;
  }
}

void SceneLoader::ProcessRequests() {
  if (!pending_) return;
  Pending& p = *pending_;
  if (!p.parsed) {
    p.parsed = ReadScene(p.name);
    if (!p.parsed) {
      pending_.reset();
      return;
    }
    if (p.operation) p.operation->progress = 0.9f;
  }
  // The parsed scene stays in pending_, so a load held back for many frames reads its file once.
  if (p.operation && !p.operation->allowSceneActivation) return;
  // Emptied before Activate, because code woken there or a listener may call Request; that new
  // load then goes into a free slot and is not lost when this one ends.
  std::unique_ptr<Pending> request = std::move(pending_);
  bool loaded = Activate(request->name, *request->parsed);
  if (request->operation) {
    // A scene refused by Activate leaves progress at 0.9 and isDone false.
    request->operation->progress = loaded ? 1.0f : request->operation->progress;
    request->operation->isDone = loaded;
  }
}

bool SceneLoader::LoadNow(const std::string& name) {
  std::unique_ptr<Json> scene = ReadScene(name);
  return scene && Activate(name, *scene);
}

bool SceneLoader::Activate(const std::string& name, const Json& scene) {
  std::string file = Content::Path("scenes/" + name + ".json");
  int handle = world_.NewSceneHandle();
  // Objects built from here on belong to the new handle, so a failed build can be destroyed whole
  // by that handle.
  int previous = world_.SwapBuildingScene(handle);
  try {
    SceneBuilder builder(file);
    builder.BuildScene(scene);
  } catch (const std::exception& e) {
    world_.SwapBuildingScene(previous);
    world_.DestroySceneNow(handle);
    Debug::LogError(std::string("scene \"") + name + "\" refused: " + e.what());
    return false;
  }
  world_.SwapBuildingScene(previous);
  // The old scene is gone before the new one wakes, so singletons and survivors see a clean world.
  world_.DestroySceneNow(world_.activeScene());
  world_.SetActiveScene(handle);
  const auto& list = buildList();
  auto at = std::find(list.begin(), list.end(), name);
  // Set before WakeScene, so waking code that asks for the active scene gets the new one. With the
  // list Menu, Level01 the scene Level01 gets index 1; a scene that is not listed, which
  // LoadSceneNow allows, gets -1.
  active_ = Scene{name, at == list.end() ? -1 : static_cast<int>(at - list.begin()), handle};
  world_.WakeScene(handle);
  Debug::Log("scene \"" + name + "\" loaded");
  // The copy lets a listener subscribe or unsubscribe during the loop: one added now waits for the
  // next load, and one removed before its turn is still called this time.
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners) {
    try {
      listener(active_);
    } catch (const std::exception& e) {
      Debug::LogException("scene loaded notice", e.what());
    }
  }
  return true;
}

int SceneLoader::Subscribe(std::function<void(const Scene&)> listener) {
  int id = nextListener_++;
  listeners_[id] = std::move(listener);
  return id;
}

void SceneLoader::Unsubscribe(int id) { listeners_.erase(id); }

// ---------------------------------------------------------------------------------------------

namespace {
SceneLoader& Loader() { return World::current().Service<SceneLoader>(); }

bool KnownScene(const std::string& name) {
  if (name.empty()) return false;
  const auto& list = Loader().buildList();
  if (std::find(list.begin(), list.end(), name) != list.end()) return true;
  Debug::LogError("scene \"" + name + "\" is not in the build list (content/build.json)");
  return false;
}
}  // namespace

void SceneManager::LoadScene(const std::string& name) {
  if (KnownScene(name)) Loader().Request(name, nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
  std::string name = NameOfBuildIndex(buildIndex);
  if (name.empty()) {
    Debug::LogError("scene build index " + std::to_string(buildIndex) + " is out of range");
    return;
  }
  Loader().Request(name, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  // An unlisted name still returns an operation, not null, but its progress stays 0 and isDone
  // false.
  if (KnownScene(name)) Loader().Request(name, op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  std::string name = NameOfBuildIndex(buildIndex);
  if (name.empty()) {
    Debug::LogError("scene build index " + std::to_string(buildIndex) + " is out of range");
    return std::make_shared<AsyncOperation>();
  }
  return LoadSceneAsync(name);
}

bool SceneManager::LoadSceneNow(const std::string& name) { return Loader().LoadNow(name); }
Scene SceneManager::GetActiveScene() { return Loader().active(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Loader().buildList().size()); }

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
  const auto& list = Loader().buildList();
  // The empty text stands for an index out of range, which both index overloads test for.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
  return list[static_cast<size_t>(buildIndex)];
}

int SceneManager::BuildIndexOf(const std::string& name) {
  const auto& list = Loader().buildList();
  auto at = std::find(list.begin(), list.end(), name);
  return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

int SceneManager::SubscribeSceneLoaded(std::function<void(const Scene&)> listener) {
  return Loader().Subscribe(std::move(listener));
}
void SceneManager::UnsubscribeSceneLoaded(int id) { Loader().Unsubscribe(id); }

}  // namespace gc
