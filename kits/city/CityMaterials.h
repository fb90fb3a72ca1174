#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/resources/Image.h"
#include "engine/render/resources/Material.h"

namespace gc {

// A lit material with a picture the city draws by code, painted the first time its name is asked
// for and shared from then on: every load of the same city reuses the pictures of the first.
// The name says what the picture is and its seed.
std::shared_ptr<Material> CityTextureMaterial(const std::string& name, const std::function<Image()>& paint);

}  // namespace gc
