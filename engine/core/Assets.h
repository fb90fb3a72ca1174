#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace gc {

// An asset that a scene names and that cannot be had: missing file, bad content, unknown kind.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Shared assets by kind and name ("clip:gunshot", "material:brick", "animator:hero"). Each module
// registers a loader for its kind; loaded assets are cached until ClearCache.
class Assets {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& name)>;

  template <class T>
  static void RegisterLoader(const std::string& prefix, Loader<T> loader) {
    Kind& kind = Kinds()[typeid(T)];
    kind.prefix = prefix;
    kind.load = [loader](const std::string& name) { return std::static_pointer_cast<void>(loader(name)); };
  }

  // Loads by bare name; throws AssetError.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& name) {
    return std::static_pointer_cast<T>(LoadErased(typeid(T), name));
  }
  // Loads from scene text "prefix:name"; throws AssetError when the prefix is not this kind's.
  template <class T>
  static std::shared_ptr<T> LoadText(const std::string& text) {
    return std::static_pointer_cast<T>(LoadErased(typeid(T), StripPrefix(typeid(T), text)));
  }
  // Adds an asset made by code, so scenes and clones can name it.
  template <class T>
  static void Add(const std::string& name, std::shared_ptr<T> asset) {
    Kinds()[typeid(T)].cache[name] = asset;
  }
  template <class T>
  static std::string NameOf(const std::shared_ptr<T>& asset) {
    return NameOfErased(typeid(T), asset.get());
  }
  static void ClearCache();

 private:
  struct Kind {
    std::string prefix;
    std::function<std::shared_ptr<void>(const std::string&)> load;
    std::map<std::string, std::shared_ptr<void>> cache;
  };
  static std::map<std::type_index, Kind>& Kinds();
  static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& name);
  static std::string StripPrefix(std::type_index type, const std::string& text);
  static std::string NameOfErased(std::type_index type, const void* asset);
};

// Where the game's content lives: --content, else GANGCITY_CONTENT, else the source tree's content/.
class Content {
 public:
  static const std::string& Root();
  static void SetRoot(std::string root);
  // Where the content name `relative` ("scenes/GamePlay.json") lives. Names from scenes, the build
  // list, scenarios and the command line all come through here, so none reaches outside the
  // content folder: an absolute name, or one with a ".." part, throws AssetError showing it.
  static std::string Path(const std::string& relative);
  // Whether Path takes `relative`: not empty, not absolute, no ".." part.
  static bool IsInside(const std::string& relative);
};

}  // namespace gc
