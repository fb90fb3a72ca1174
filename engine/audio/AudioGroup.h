#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"

namespace gc {

// What a sound is to the player's volume settings: music, or every other sound of the game.
enum class AudioGroup { Sound, Music };
inline constexpr int kAudioGroupCount = 2;

template <>
struct EnumNames<AudioGroup> {
  static const std::vector<std::pair<std::string, AudioGroup>>& Get() {
    static const std::vector<std::pair<std::string, AudioGroup>> names = {{"Sound", AudioGroup::Sound},
                                                                          {"Music", AudioGroup::Music}};
    return names;
  }
};

}  // namespace gc
