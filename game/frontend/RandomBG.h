#pragma once
#include <memory>
#include <vector>

#include "engine/core/Script.h"

namespace gc {
namespace ui {
class Sprite;
}  // namespace ui

// A background picture chosen at random, once, when its object starts: each picture of
// spriteList is equally likely (the game's random stream, so a seeded run always picks the same).
class RandomBG : public Script {
 public:
  std::vector<std::shared_ptr<ui::Sprite>> spriteList;

  void Start() override;
};

}  // namespace gc
