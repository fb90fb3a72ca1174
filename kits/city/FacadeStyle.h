#pragma once
#include <cstdint>

namespace gc {

// The look of a building's walls. Plain keeps the flat vertex colour (the gun shop, the base).
enum class FacadeStyle : uint8_t { Plain, Offices, Brick, Tenement };
constexpr int kFacadeStyleCount = 4;

}  // namespace gc
