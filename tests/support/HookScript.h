#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Script.h"

namespace gc::test {

// A script that writes "object.Hook" lines into `journal` (when set) and runs what a test gives
// its teardown hooks: for tests of calls made from inside OnDisable and OnDestroy.
class HookScript : public Script {
 public:
  static inline std::vector<std::string>* journal = nullptr;
  static int Count(const std::string& line) {
    return journal ? static_cast<int>(std::count(journal->begin(), journal->end(), line)) : 0;
  }

  std::function<void(HookScript*)> onDisable, onDestroy;
  int updates = 0;

  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Update() override { ++updates; }
  void OnDisable() override {
    Say("OnDisable");
    if (onDisable) onDisable(this);
  }
  void OnDestroy() override {
    Say("OnDestroy");
    if (onDestroy) onDestroy(this);
  }

 private:
  void Say(const char* what) {
    if (journal) journal->push_back(name() + "." + what);
  }
};

}  // namespace gc::test
