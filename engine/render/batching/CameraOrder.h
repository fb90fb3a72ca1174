#pragma once
#include <vector>

#include "engine/render/frame/RenderCamera.h"

namespace gc {

// The cameras of display 0 in the order they are drawn: ascending depth, a higher one over a
// lower one. A camera that a later one clears over entirely (its whole viewport, colour and all)
// shows nothing, so it is left out: a cut-scene camera left on under the gameplay one costs no
// frame time.
std::vector<const RenderCamera*> CamerasToDraw(const std::vector<RenderCamera>& cameras, int screenWidth,
                                               int screenHeight);

}  // namespace gc
