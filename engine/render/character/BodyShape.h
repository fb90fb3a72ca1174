#pragma once
#include <cstdint>

namespace gc {

// What a character is built as: a person of flesh or a machine of plates with a visor.
enum class BodyStyle : uint8_t { Person, Robot };
enum class HairStyle : uint8_t { None, Short, Long, Mohawk };

// Which material a box of the figure wears.
enum class BodySlot : uint8_t { Skin, Shirt, Pants, Shoes, Hair, Glow, Lens };
inline constexpr int kBodySlotCount = 7;

// The measures and build of one character. Height is head to heel in metres; build widens the
// trunk and limbs (0.8 lean, 1 average, 1.4 heavy) without moving the joints up or down.
struct BodyShape {
  float height = 1.8f;
  float build = 1.0f;
  BodyStyle style = BodyStyle::Person;
  HairStyle hair = HairStyle::Short;
  bool sunglasses = false;
};

}  // namespace gc
