#pragma once
#include <cstdint>

namespace gc {

// What an item of a view is drawn with, in one 64-bit number: items with equal keys (and the
// same mesh and texture) share a batch, and opaque items sort by key so that they group.
//
//   bit  63 ............ 32 31 ........ 8   7     6     5     4     3    2..1    0
//        mesh id (low 32)   texture id    mirror  fog  point shadow glow  mode   flat
//                           (low 24)             lights                         below eye
//
//   mesh       the level of detail drawn; its id orders the meshes
//   texture    the sampled texture, 0 for none (or one drawn as its one colour, or a caster)
//   mirror     placed mirrored: its faces wind the other way round on screen
//   fog        some of it lies where the fog has begun, so its pixels mix it in
//   point      a point or spot light reaches it, so its pixels add lights up
//   shadow     it takes the sun's shadow, so its pixels sample the map
//   glow       emissive or unlit
//   mode       RenderMode: opaque, transparent, additive
//   flat       lies flat under the camera's eye (the ground, a road): drawn after what stands on it
//
// The ids are cut to their low bits: two meshes (or textures) whose ids agree there sort
// together, and the batcher still tells them apart by pointer.
struct SortKey {
  struct Field {
    int shift;
    int bits;
    constexpr uint64_t mask() const { return (bits == 64 ? ~0ull : ((1ull << bits) - 1)) << shift; }
    constexpr uint64_t Put(uint64_t value) const { return (value << shift) & mask(); }
    constexpr uint64_t Get(uint64_t key) const { return (key & mask()) >> shift; }
  };
  static constexpr Field kFlatBelowEye{0, 1};
  static constexpr Field kMode{1, 2};
  static constexpr Field kGlow{3, 1};
  static constexpr Field kShadowed{4, 1};
  static constexpr Field kPointLit{5, 1};
  static constexpr Field kFogged{6, 1};
  static constexpr Field kMirrored{7, 1};
  static constexpr Field kTexture{8, 24};
  static constexpr Field kMesh{32, 32};

  static constexpr uint64_t Flag(Field field, bool on) { return on ? field.mask() : 0; }
  static constexpr bool Has(uint64_t key, Field field) { return (key & field.mask()) != 0; }
};

// Every bit belongs to exactly one field: they cover all 64 and add up to 64.
static_assert((SortKey::kFlatBelowEye.mask() | SortKey::kMode.mask() | SortKey::kGlow.mask() |
               SortKey::kShadowed.mask() | SortKey::kPointLit.mask() | SortKey::kFogged.mask() |
               SortKey::kMirrored.mask() | SortKey::kTexture.mask() | SortKey::kMesh.mask()) == ~0ull);
static_assert(SortKey::kFlatBelowEye.bits + SortKey::kMode.bits + SortKey::kGlow.bits + SortKey::kShadowed.bits +
                  SortKey::kPointLit.bits + SortKey::kFogged.bits + SortKey::kMirrored.bits + SortKey::kTexture.bits +
                  SortKey::kMesh.bits ==
              64);

}  // namespace gc
