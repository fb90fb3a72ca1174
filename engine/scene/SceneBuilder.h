#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace gc {

// A scene or template file that cannot be loaded; the message names the file, object and field.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Builds object trees from scene text (see docs/core.md for the format) into the scene being
// built. Nothing wakes here; the caller wakes the scene once the whole file has been read.
class SceneBuilder : public LoadContext {
 public:
  explicit SceneBuilder(std::string fileName) : file_(std::move(fileName)) {}

  // Builds every object of {"objects": [...]}; throws SceneError. Returns the roots.
  std::vector<GameObject*> BuildScene(const Json& scene);
  // Builds one object (and its children) under `parent`; throws SceneError.
  GameObject* BuildObject(const Json& object, Transform* parent);
  // Resolves every reference read so far; throws SceneError.
  void Finish();

  GameObject* ResolveObject(const std::string& reference) override;

  // Scene text, and scene files on disk, through the game's one JSON reader; throw SceneError.
  static Json Parse(const std::string& text, const std::string& fileName);
  static Json ReadFile(const std::string& path);

 private:
  GameObject* Build(const Json& object, Transform* parent, const std::string& parentPath, int depth);
  GameObject* BuildPart(const Json& entry, Transform* parent, const std::string& at, int depth);
  void ApplyObjectKeys(GameObject* go, const Json& object, const std::string& where);
  void ApplyComponents(GameObject* go, const Json& components, const std::string& where);
  void ApplyFields(Component* c, const TypeInfo& type, const Json& entry, const char* nameKey,
                   const std::string& where);
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const;

  std::string file_;
  // The file whose text is being built: file_, or a part file with where it was included.
  std::string label_ = file_;
  std::vector<std::string> partsOpen_;  // part names being built, outermost first
  std::unordered_map<std::string, GameObject*> ids_;
  std::vector<GameObject*> roots_;
};

}  // namespace gc
