/*
 * Loads template files on demand and keeps their root objects in a per-world library for later
 * calls. A name not found there is read, built in a scratch scene, moved to the template scene and
 * then recorded. Building can call Get again for nested templates, so the names in progress are
 * tracked as well.
 */
#include "engine/scene/Templates.h"

#include <set>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "engine/scene/SceneBuilder.h"

namespace gc {
namespace {

class TemplateLibrary : public WorldService {
 public:
  explicit TemplateLibrary(World&) {}
  std::unordered_map<std::string, Ref<GameObject>> loaded;
  std::set<std::string> loading;
};

std::string TemplateName(const std::string& reference) {
  const std::string prefix = "@templates/";
  if (reference.rfind(prefix, 0) == 0) return reference.substr(prefix.size());
  if (reference.rfind("@", 0) == 0)
    throw SceneError("\"" + reference + "\" is not a template reference (write \"@templates/NAME\")");
  return reference;
}

}  // namespace

GameObject* Templates::Get(const std::string& reference) {
  std::string name = TemplateName(reference);
  World& world = World::current();
  auto& library = world.Service<TemplateLibrary>();
  // An entry whose Ref has become empty counts as not loaded, and the file is read again.
  if (auto it = library.loaded.find(name); it != library.loaded.end() && it->second) return it->second.get();
  std::string file = "templates/" + name + ".json";
  // If A uses B and B uses A, the inner Get for A finds its name still here and throws. Each way
  // out below must erase the name, or later calls would be refused too.
  if (!library.loading.insert(name).second) throw SceneError(file + ": the template contains itself");
  Json json;
  try {
    json = SceneBuilder::ReadFile(Content::Path(file));
  } catch (const std::exception& e) {
    library.loading.erase(name);
    throw SceneError(e.what());
  }
  // Build under a scene of its own, so that a refused file leaves nothing behind.
  int scratch = world.NewSceneHandle();
  int previous = world.SwapBuildingScene(scratch);
  SceneBuilder builder(file);
  GameObject* root = nullptr;
  try {
    root = builder.BuildObject(json, nullptr);
    builder.Finish();
  } catch (...) {
    world.SwapBuildingScene(previous);
    library.loading.erase(name);
    world.DestroySceneNow(scratch);
    throw;
  }
  world.SwapBuildingScene(previous);
  world.MoveToScene(root, World::kTemplateScene);
  library.loading.erase(name);
  library.loaded[name] = root;
  return root;
}

}  // namespace gc
