/*
 * Loads shared assets by C++ type and name through a cache per kind, and turns content names into
 * paths under one root folder. Text such as "clip:gunshot" loses its prefix in StripPrefix, then
 * goes to LoadErased, which asks the kind's loader only on a cache miss. A missing loader, a null
 * result or a refused name throws AssetError.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <cstdlib>

namespace gc {

std::map<std::type_index, Assets::Kind>& Assets::Kinds() {
  static std::map<std::type_index, Kind> kinds;
  return kinds;
}

void Assets::ClearCache() {
  // Prefixes and loaders stay registered. Assets put in by Add are dropped too, and come back only
  // if a loader knows their name.
  for (auto& [type, kind] : Kinds()) kind.cache.clear();
}

std::shared_ptr<void> Assets::LoadErased(std::type_index type, const std::string& name) {
  Kind& kind = Kinds()[type];
  // Looked up before the loader check, so an asset from Add is found even when its type has no
  // loader.
  if (auto it = kind.cache.find(name); it != kind.cache.end()) return it->second;
  if (!kind.load) throw AssetError("no loader for assets like \"" + name + "\"");
  std::shared_ptr<void> asset = kind.load(name);
  if (!asset) throw AssetError("asset " + kind.prefix + ":" + name + " could not be loaded");
  // Stored only after success, so a failed load is tried again next time.
  kind.cache[name] = asset;
  return asset;
}

std::string Assets::StripPrefix(std::type_index type, const std::string& text) {
  const Kind& kind = Kinds()[type];
  std::string expected = kind.prefix + ":";
  if (kind.prefix.empty() || text.rfind(expected, 0) != 0)
    throw AssetError("\"" + text + "\" is not an asset of kind \"" + kind.prefix + "\" (write " + expected + "NAME)");
  return text.substr(expected.size());
}

std::string Assets::NameOfErased(std::type_index type, const void* asset) {
  const Kind& kind = Kinds()[type];
  for (const auto& [name, cached] : kind.cache)
    if (cached.get() == asset) return kind.prefix + ":" + name;
  return kind.prefix + ":?";
}

namespace {
std::string& RootStorage() {
  static std::string root = [] {
    // Read once, on first use; an empty variable counts as unset.
    if (const char* env = std::getenv("GANGCITY_CONTENT"); env && *env) return std::string(env);
    return std::string(GC_SOURCE_DIR) + "/content";
  }();
  return root;
}
}  // namespace

const std::string& Content::Root() { return RootStorage(); }
void Content::SetRoot(std::string root) { RootStorage() = std::move(root); }
bool Content::IsInside(const std::string& relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string::npos) return false;
  for (std::size_t start = 0; start <= relative.size();) {
    // Whole parts are compared: "a/../b" yields "a", then "..", and is refused, while "a..b"
    // passes.
    std::size_t end = std::min(relative.find('/', start), relative.size());
    if (relative.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

std::string Content::Path(const std::string& relative) {
  if (!IsInside(relative))
    throw AssetError("content name \"" + relative + "\" is refused: content is named inside the content folder (" +
                     Root() + "), with no \"..\" part and no leading \"/\"");
  return Root() + "/" + relative;
}

}  // namespace gc
