#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimatorGraph.h"

namespace gc {

// An animator graph as an asset: parameters with defaults, layers of states and transitions.
// Shared read-only by every animator that plays it; see AnimatorControllerReader for the file format.
class AnimatorController {
 public:
  AnimatorController(std::string name, std::string file, std::vector<AnimatorParameterDef> parameters,
                     std::vector<AnimatorLayerDef> layers);

  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }  // where it was read from, for messages
  const std::vector<AnimatorParameterDef>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayerDef>& layers() const { return layers_; }

  // -1 when there is none of that name.
  int FindParameter(std::string_view name) const;
  int FindLayer(std::string_view name) const;
  int FindState(int layer, std::string_view name) const;

  // Logs a warning about this graph once: game code asking again for the same missing name stays quiet.
  void ReportOnce(const std::string& message) const;

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

  std::string name_;
  std::string file_;
  std::vector<AnimatorParameterDef> parameters_;
  std::vector<AnimatorLayerDef> layers_;
  NameIndex parameterIndex_;
  mutable std::unordered_set<std::string> reported_;
};

}  // namespace gc
