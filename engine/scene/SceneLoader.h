/*
 * Keeps at most one scene load waiting, carries it out in the world's scene load phase, and tells
 * subscribers when a scene has become active.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace gc {

// The world's scene loading service: pending requests, the build list and the active scene's name.
class SceneLoader : public WorldService {
 public:
  explicit SceneLoader(World& world);

  void Request(const std::string& name, std::shared_ptr<AsyncOperation> operation);
  bool LoadNow(const std::string& name);
  Scene active() const { return active_; }
  const std::vector<std::string>& buildList();
  int Subscribe(std::function<void(const Scene&)> listener);
  void Unsubscribe(int id);

 private:
  struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    // Null until ProcessRequests has read the file.
    std::unique_ptr<Json> parsed;
  };
  void ProcessRequests();
  std::unique_ptr<Json> ReadScene(const std::string& name);
  bool Activate(const std::string& name, const Json& scene);

  World& world_;
  std::unique_ptr<Pending> pending_;
  Scene active_;
  std::vector<std::string> buildList_;
  bool buildListRead_ = false;
  // Ordered by id, so listeners are called in the order they subscribed.
  std::map<int, std::function<void(const Scene&)>> listeners_;
  // Only counts up, so an id that was unsubscribed is not given out again.
  int nextListener_ = 1;
};

}  // namespace gc
