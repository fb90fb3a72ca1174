#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderCamera.h"
#include "engine/ui/UiDrawList.h"

namespace gc::ui {

class Canvas;
class Graphic;
class RectTransform;

// The live canvases and widgets of a world: hit tests for the event system, and the frame's draw
// list. After LateUpdate and deferred destruction (the EndOfFrame phase) it builds the draw list
// of every shown canvas in sorting order, but only once drawing is enabled (a window): headless
// runs pay for layout only. The renderer then writes drawList() into its overlay with
// UiOverlayWriter, and sets the camera source so world-space canvases can be placed.
class CanvasSystem : public WorldService {
 public:
  explicit CanvasSystem(World& world);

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

  void SetDrawingEnabled(bool enabled) { drawing_ = enabled; }
  bool drawingEnabled() const { return drawing_; }
  const UiDrawList& drawList() const { return drawList_; }
  // The camera world-space canvases are seen through (null: they are not drawn).
  void SetCameraSource(std::function<const RenderCamera*()> source) { cameraSource_ = std::move(source); }

  size_t graphicCount() const { return graphics_.size(); }

 private:
  void EndOfFrame();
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
  bool drawing_ = false;
  UiDrawList drawList_;
  std::function<const RenderCamera*()> cameraSource_;
};

}  // namespace gc::ui
