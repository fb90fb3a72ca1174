#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gc {

struct Scene {
  std::string name;
  int buildIndex = -1;
  int handle = 0;
  bool IsValid() const { return handle != 0; }
};

// A scene load in progress. progress reaches 0.9 when the file is read; with
// allowSceneActivation false the load waits there, and nothing of the new scene exists yet.
class AsyncOperation {
 public:
  float progress = 0.0f;
  bool isDone = false;
  bool allowSceneActivation = true;
};

// Loads scenes by name or build index. Loads happen at the end of the frame: the old scene is
// destroyed before the new one wakes; objects kept with DontDestroyOnLoad stay.
class SceneManager {
 public:
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Loads now, outside the frame (the app's first scene, tests). Returns false when refused.
  static bool LoadSceneNow(const std::string& name);

  static Scene GetActiveScene();
  static int sceneCountInBuildSettings();
  static std::string NameOfBuildIndex(int buildIndex);
  static int BuildIndexOf(const std::string& name);

  // The scene-loaded notice. Returns an id for Unsubscribe.
  static int SubscribeSceneLoaded(std::function<void(const Scene&)> listener);
  static void UnsubscribeSceneLoaded(int id);
};

}  // namespace gc
