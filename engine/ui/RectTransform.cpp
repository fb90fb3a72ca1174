/*
 * Turns anchors, pivot, position and size into rectangles in parent units, canvas units and
 * pixels. Setters only store their value and raise one global layout version; the work waits until
 * a rectangle is read. A read first checks the screen size, then frame() compares the version with
 * the one its cache was built from and, when they differ, resolves this widget from its parent's
 * frame, which recurses up to the root canvas. Code that calls frame() directly has to run
 * CheckScreen first, or a resized screen goes unnoticed.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"

namespace gc::ui {
namespace {

// Starts above the 0 in a new widget's cacheVersion_, so the first read resolves instead of
// returning the empty cache. One counter serves all widgets: a change to one makes the others
// resolve again on their next read too.
unsigned long long gLayoutVersion = 1;
int gScreenWidth = -1;
int gScreenHeight = -1;

struct Preset {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot;
};

constexpr std::array<Preset, 16> kPresets{{
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"stretch-top", {0, 1}, {1, 1}, {0.5f, 1}},
    {"stretch-middle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"stretch-bottom", {0, 0}, {1, 0}, {0.5f, 0}},
    {"stretch-left", {0, 0}, {0, 1}, {0, 0.5f}},
    {"stretch-center", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
    {"stretch-right", {1, 0}, {1, 1}, {1, 0.5f}},
}};

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// A negative scale gives a negative width or height. This moves the corner and flips the sign so
// the same area is covered: x 10 with width -4 becomes x 6 with width 4.
Rect Normalised(Rect r) {
  if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
  if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
  return r;
}

}  // namespace

RectTransform* RectTransform::Of(GameObject* go) {
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}

void RectTransform::MarkLayoutChanged() { ++gLayoutVersion; }

void RectTransform::CheckScreen() {
  // The stored size begins at -1, so the first call with a real screen size counts as a change.
  // Later calls with the same size leave the version, and so the caches, alone.
  if (Screen::width() != gScreenWidth || Screen::height() != gScreenHeight) {
    gScreenWidth = Screen::width();
    gScreenHeight = Screen::height();
    ++gLayoutVersion;
  }
}

void RectTransform::SetAnchorMin(Vector2 v) {
  anchorMin_ = v;
  MarkLayoutChanged();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  anchorMax_ = v;
  MarkLayoutChanged();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  MarkLayoutChanged();
}
void RectTransform::SetPivot(Vector2 v) {
  pivot_ = v;
  MarkLayoutChanged();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  MarkLayoutChanged();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  MarkLayoutChanged();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + Mul(sizeDelta_, Vector2::one() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
  // Moves the lower-left corner and keeps the upper-right one in place, so the size shrinks by
  // what the corner advances and the pivot takes its share. With size 100, pivot 0.5 and position
  // 0, the offsets are -50 and 50; setting -30 gives change 20, size 80 and position 10, and
  // offsetMax is still 10 + 40 = 50.
  Vector2 change = v - offsetMin();
  sizeDelta_ -= change;
  anchoredPosition_ += Mul(change, Vector2::one() - pivot_);
  MarkLayoutChanged();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  // The mirror case: the size grows with the change and the position moves by the pivot's fraction
  // of it, which leaves offsetMin as it was.
  Vector2 change = v - offsetMax();
  sizeDelta_ += change;
  anchoredPosition_ += Mul(change, pivot_);
  MarkLayoutChanged();
}

std::string RectTransform::anchorPreset() const {
  for (const Preset& p : kPresets)
    if (p.anchorMin == anchorMin_ && p.anchorMax == anchorMax_ && p.pivot == pivot_) return p.name;
  return "custom";
}

void RectTransform::SetAnchorPreset(const std::string& name) {
  // anchorPreset() can return this name, so a value that was read can be written back without
  // disturbing the anchors.
  if (name == "custom") return;
  for (const Preset& p : kPresets)
    if (name == p.name) {
      anchorMin_ = p.anchorMin;
      anchorMax_ = p.anchorMax;
      pivot_ = p.pivot;
      MarkLayoutChanged();
      return;
    }
  std::string known;
  for (const Preset& p : kPresets) known += std::string(known.empty() ? "" : ", ") + p.name;
  throw FieldError("unknown anchor \"" + name + "\" (known: " + known + ", custom)");
}

Rect RectTransform::rect() const {
  CheckScreen();
  Rect local = frame().local;
  // The pivot is the origin here: a width of 100 with pivot x 0.25 gives x = -25. The object's own
  // scale is not applied.
  return {-local.width * pivot_.x, -local.height * pivot_.y, local.width, local.height};
}

Rect RectTransform::canvasRect() const {
  CheckScreen();
  return frame().canvas;
}

Rect RectTransform::screenRect() const {
  CheckScreen();
  return frame().screen;
}

Vector2 RectTransform::ScreenToCanvasDelta(Vector2 pixels) const {
  CheckScreen();
  float k = frame().pixelScale;
  // A scale of zero or less cannot be divided by, so the movement is passed on unconverted.
  return k > 0.0f ? pixels / k : pixels;
}

Vector2 RectTransform::CanvasToParentDelta(Vector2 canvasDelta) const {
  RectTransform* parent = parentRect();
  CheckScreen();
  // The parent's scale is used, not this widget's own, because anchoredPosition is measured in the
  // parent's units. An axis scaled to 0 yields no movement instead of a division by zero.
  Vector2 s = parent ? parent->frame().scale : Vector2::one();
  return {s.x != 0.0f ? canvasDelta.x / s.x : 0.0f, s.y != 0.0f ? canvasDelta.y / s.y : 0.0f};
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform()->parent();
  return parent ? ComponentKinds::Find<RectTransform>(parent->gameObject(), ComponentKinds::kRectTransform) : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Canvas* RectTransform::rootCanvas() const {
  Canvas* c = canvas();
  return c ? c->rootCanvas() : nullptr;
}

const RectTransform::Frame& RectTransform::frame() const {
  unsigned long long version = gLayoutVersion;
  unsigned changes = transform()->changeCount();
  if (cacheVersion_ != version || cacheTransformChanges_ != changes) {
    cache_ = Resolve();
    // f refers to cache_ itself, so the pixel rectangle below reads the canvas rectangle just
    // stored; the two steps cannot change places.
    const Frame& f = cache_;
    cache_.canvas = Normalised({f.origin.x + f.scale.x * f.local.x, f.origin.y + f.scale.y * f.local.y,
                                f.scale.x * f.local.width, f.scale.y * f.local.height});
    float k = f.pixelScale;
    cache_.screen = {f.canvas.x * k, f.canvas.y * k, f.canvas.width * k, f.canvas.height * k};
    cacheVersion_ = version;
    cacheTransformChanges_ = changes;
  }
  return cache_;
}

RectTransform::Frame RectTransform::Resolve() const {
  Frame f;
  Canvas* own = ComponentKinds::Find<Canvas>(gameObject(), ComponentKinds::kCanvas);
  // A root canvas ends the recursion. Its rectangle comes from the canvas, and its own anchors,
  // size and local scale play no part.
  if (own && own->isRootCanvas()) {
    f.local = own->canvasRect();
    f.pixelScale = own->renderMode() == CanvasRenderMode::WorldSpace ? 1.0f : own->scaleFactor();
    return f;
  }
  Frame parentFrame;
  if (RectTransform* parent = parentRect()) {
    parentFrame = parent->frame();
  } else {
    // Without a parent RectTransform the whole screen stands in as the parent, at scale 1.
    parentFrame.local = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  }
  Rect p = parentFrame.local;
  Vector2 lo{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
  Vector2 hi{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
  // For a parent 800 wide at x 0, anchors 0.25 and 0.75 give lo 200 and hi 600. A sizeDelta of -20
  // makes the size 380; pivot 0.5 and position 10 put the pivot point at 200 + 200 + 10 = 410, so
  // the left edge is 410 - 190 = 220.
  Vector2 size = hi - lo + sizeDelta_;
  Vector2 pivotPoint = lo + Mul(hi - lo, pivot_) + anchoredPosition_;
  f.local = {pivotPoint.x - size.x * pivot_.x, pivotPoint.y - size.y * pivot_.y, size.x, size.y};
  // The object's local scale scales the widget and everything below it about its pivot.
  Vector3 s3 = transform()->localScale();
  Vector2 s{s3.x, s3.y};
  // Shifts the origin so that scaling leaves the pivot point where it was. With an unscaled parent
  // at origin 0, a pivot point at 100 and scale 2, the origin is -100, and -100 + 2 * 100 is 100
  // again.
  f.origin = parentFrame.origin + Mul(parentFrame.scale, Mul(Vector2::one() - s, pivotPoint));
  f.scale = Mul(parentFrame.scale, s);
  f.pixelScale = parentFrame.pixelScale;
  return f;
}

GC_REFLECT(RectTransform, Component) {
  // Writes go through the setters and not the fields, so a layout value set by reflection also
  // outdates the cached rectangles.
  type.Property<std::string>("anchor", &RectTransform::anchorPreset, &RectTransform::SetAnchorPreset)
      .Property<Vector2>("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property<Vector2>("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property<Vector2>("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property<Vector2>("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property<Vector2>("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
}

}  // namespace gc::ui
