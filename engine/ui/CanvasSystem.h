#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/render/frame/RenderCamera.h"
#include "engine/render/components/RenderService.h"
#include "engine/ui/UiDrawList.h"

namespace gc::ui {

class Canvas;
class Graphic;
class RectTransform;

// The live canvases and widgets of a world: hit tests for the event system, and the frame's
// drawing. It draws through the render service's overlay: when a frame is drawn (the Render
// phase, after LateUpdate and deferred destruction) it builds the draw list of every shown canvas
// in sorting order and writes it into the overlay, world-space canvases seen through the main
// camera (or the enabled camera of highest depth). Headless, no frame is drawn, so the interface
// costs nothing beyond layout.
class CanvasSystem : public WorldService {
 public:
  explicit CanvasSystem(World& world);
  ~CanvasSystem() override;

  static CanvasSystem& current();

  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);
  void Add(Graphic* graphic);
  void Remove(Graphic* graphic);

  // Shown root canvases, the lowest first.
  std::vector<Canvas*> SortedCanvases() const;
  // Every screen-space widget under a point that catches pointers, the topmost first.
  void RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& hits) const;
  Graphic* Raycast(Vector2 screenPoint) const;
  // Whether `a` is drawn over `b`.
  static bool IsAbove(const Graphic* a, const Graphic* b);

  // Builds the draw list of every shown canvas now; world-space canvases need a camera.
  void BuildDrawList(UiDrawList& out, const RenderCamera* camera);

  // What the last drawn frame showed.
  const UiDrawList& drawList() const { return drawList_; }

  size_t graphicCount() const { return graphics_.size(); }

 private:
  void DrawFrame(Overlay& overlay);
  struct CanvasView {
    const Canvas* root = nullptr;
    const RenderCamera* camera = nullptr;  // world-space canvases only
  };
  void DrawTree(UiDrawList& out, GameObject* go, UiDrawState state, const CanvasView& view);
  // The widget's rectangle in pixels; false when a world-space widget is behind the camera.
  static bool ScreenRectOf(const RectTransform* rt, const CanvasView& view, Rect& out);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Graphic*> graphics_;  // live ones only: each removes itself when it stops
  unsigned long long nextEnableOrder_ = 1;
  UiDrawList drawList_;
  RenderService& render_;  // made before this system, so it outlives it
  int drawerId_ = 0;
};

}  // namespace gc::ui
