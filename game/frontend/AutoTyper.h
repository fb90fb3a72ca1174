#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"

namespace gc {

namespace ui {
class Text;
}

// Types the current mission's text into a label, one character every 0.04 s, after what the
// label already shows.
class AutoTyper : public Script {
 public:
  static constexpr float kCharacterSeconds = 0.04f;

  Ref<ui::Text> textBox;
  std::string text;
  std::vector<std::string> missions;

  void Start() override;

 private:
  Routine TypeText(std::string typed, Ref<ui::Text> box);
};

}  // namespace gc
