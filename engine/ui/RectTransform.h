#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace gc::ui {

class Canvas;

// Where a widget sits inside its parent's rectangle: anchors (fractions of the parent), a pivot
// (a fraction of its own size), the pivot's offset from the anchor point and the size beyond the
// anchors' span. Lives beside the object's Transform, whose local scale (x, y) scales the widget
// and its children about the pivot; the Transform's position and rotation do not move widgets.
//
// Rectangles are resolved from the parent RectTransform up to the canvas (whose rectangle is
// the screen divided by its scale factor), cached until anything that shapes a layout changes.
class RectTransform final : public Component {
 public:
  // The object's RectTransform, added if it has none.
  static RectTransform* Of(GameObject* go);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // The lower-left and upper-right corners' offsets from their anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // Named anchor layouts that set anchors and pivot together: "top-left", "top", "top-right",
  // "left", "center", "right", "bottom-left", "bottom", "bottom-right", "stretch",
  // "stretch-top", "stretch-middle", "stretch-bottom", "stretch-left", "stretch-center",
  // "stretch-right". anchorPreset() answers "custom" for any other layout; setting "custom"
  // changes nothing; an unknown name throws FieldError.
  std::string anchorPreset() const;
  void SetAnchorPreset(const std::string& name);

  // The widget's rectangle in its own units, relative to its pivot (x, y = lower-left corner).
  Rect rect() const;
  // The rectangle in canvas units from the canvas's lower-left corner, scales applied.
  Rect canvasRect() const;
  // The rectangle in pixels from the screen's lower-left corner (screen-space canvases).
  Rect screenRect() const;
  bool ContainsScreenPoint(Vector2 screenPoint) const { return screenRect().Contains(screenPoint); }

  // Converts a movement on the screen into canvas units, and a movement in canvas units into
  // units of this widget's anchoredPosition (its parent's units).
  Vector2 ScreenToCanvasDelta(Vector2 pixels) const;
  Vector2 CanvasToParentDelta(Vector2 canvasDelta) const;

  // The nearest canvas on this object or above it, and the outermost one.
  Canvas* canvas() const;
  Canvas* rootCanvas() const;
  RectTransform* parentRect() const;

  // Every cached rectangle is recomputed on its next read (screen resized, canvas changed).
  static void MarkLayoutChanged();
  // Starts a new layout when the screen's size changed since the last look. The rectangle
  // reads above do it themselves; hit tests over many widgets do it once for all.
  static void CheckScreen();

 private:
  friend class Graphic;
  struct Frame {
    Rect local;               // in the parent's units
    Vector2 origin;           // canvas point of this widget's unit (0, 0)
    Vector2 scale{1, 1};      // canvas units per unit of this widget
    float pixelScale = 1.0f;  // pixels per canvas unit
    Rect canvas;              // the rectangle in canvas units and in pixels, kept with the rest
    Rect screen;
  };
  const Frame& frame() const;
  Frame Resolve() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};

  mutable Frame cache_;
  mutable unsigned long long cacheVersion_ = 0;
  mutable unsigned cacheTransformChanges_ = 0;
};

}  // namespace gc::ui
