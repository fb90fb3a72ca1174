#pragma once
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace gc::ui {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
// ConstantPixelSize: one canvas unit is scaleFactor pixels. ScaleWithScreenSize: the canvas is
// laid out at the reference resolution and scaled to the screen, matching its width (0), its
// height (1) or a blend of the two, so the layout holds at any window size.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of a user interface. Screen-space canvases cover the screen and draw over every
// camera, in ascending sortingOrder (equal orders: the one enabled later on top). World-space
// canvases are placed by their Transform (one canvas unit = one unit of the object's local
// space, so a local scale of 0.01 makes 100 units a metre) and drawn where the camera sees them;
// with faceCamera they turn to the camera each frame (health bars over heads). A canvas on a
// child of another canvas belongs to the outer one; disabling it hides its part.
class Canvas final : public Behaviour {
 public:
  CanvasRenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(CanvasRenderMode mode);
  CanvasScaleMode uiScaleMode() const { return scaleMode_; }
  void SetUiScaleMode(CanvasScaleMode mode);
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 size);
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  // The constant mode's pixels per unit; read back, the scale in use whatever the mode.
  float scaleFactor() const;
  void SetScaleFactor(float factor);
  float constantScaleFactor() const { return constantScale_; }

  int targetDisplay = 0;
  int sortingOrder = 0;
  bool faceCamera = true;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The canvas's own rectangle in canvas units: the screen's size over the scale factor for
  // screen-space canvases, the RectTransform's size for world-space ones.
  Rect canvasRect() const;
  // True when the canvas draws and takes pointers: enabled, active, and so is every canvas
  // above it.
  bool isShown() const;
  // The order among root canvases, kept by the canvas system (higher = enabled later).
  unsigned long long enableOrder() const { return enableOrder_; }

 protected:
  void InternalAwake() override;
  void InternalEnable() override;
  void InternalDisable() override;

 private:
  friend class CanvasSystem;
  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
  CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{1280.0f, 720.0f};
  float match_ = 0.5f;
  float constantScale_ = 1.0f;
  unsigned long long enableOrder_ = 0;
};

}  // namespace gc::ui
