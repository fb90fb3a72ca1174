/*
 * Finds which widget lies under a screen point and turns the visible canvases into an ordered draw
 * list. Hit tests scan the flat list of registered graphics and then walk up the parents, while
 * drawing walks down from each root canvas; both must agree on order, masks and hidden canvases,
 * or presses would land on something other than what is seen. Drawing starts from an overlay
 * callback, which picks a camera, builds the list and hands it to the overlay writer. Canvases and
 * graphics must be added before they can be drawn or hit, and their registration fields are
 * written here.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/components/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiOverlayWriter.h"

namespace gc::ui {
namespace {

// Marks a graphic that is not in graphics_; as the largest size_t it cannot collide with a real
// index.
constexpr size_t kNotRegistered = static_cast<size_t>(-1);

// Whether a press at the point can reach the widget: every canvas above it shown and in screen
// space, no canvas group letting presses through, no mask cutting the point away.
bool Reachable(const Graphic* g, Vector2 point) {
  using Kinds = ComponentKinds;
  // The walk goes upward and each canvas overwrites the last, so this ends as the outermost one,
  // whose render mode decides for the whole tree.
  const Canvas* root = nullptr;
  for (const GameObject* go = g->gameObject(); go; go = go->parentObject()) {
    for (const auto& component : go->components()) {
      uint32_t kind = Kinds::Of(component.get());
      // Components of other kinds, and those already asked to be destroyed, have no say.
      if (!(kind & (Kinds::kCanvasGroup | Kinds::kRectMask | Kinds::kCanvas)) || component->isDestroyRequested())
        continue;
      if (kind & Kinds::kCanvasGroup) {
        auto* group = static_cast<const CanvasGroup*>(component.get());
        if (group->enabled() && !group->blocksRaycasts) return false;
      } else if (kind & Kinds::kRectMask) {
        auto* mask = static_cast<const RectMask2D*>(component.get());
        // A mask on the widget's own object is left out because DrawTree applies a mask after
        // drawing that object's graphic, so the graphic itself is not clipped by it.
        if (go != g->gameObject() && mask->enabled())
          if (RectTransform* rt = mask->rectTransform(); rt && !rt->ContainsScreenPoint(point)) return false;
      } else {
        auto* canvas = static_cast<const Canvas*>(component.get());
        if (!canvas->enabled()) return false;
        root = canvas;
      }
    }
  }
  // A widget with no canvas above it cannot be pressed either.
  return root && root->renderMode() != CanvasRenderMode::WorldSpace;
}

// The outermost canvas above the object.
const Canvas* RootCanvasOf(const GameObject* go) {
  // Keeps overwriting while climbing, so the last canvas found, the outermost, wins. Disabled
  // canvases count here too.
  const Canvas* root = nullptr;
  for (; go; go = go->parentObject())
    if (const Canvas* c = ComponentKinds::Find<Canvas>(go, ComponentKinds::kCanvas)) root = c;
  return root;
}

// Sibling indices from the root canvas's object down to the object.
std::vector<int> HierarchyPath(const GameObject* go, const GameObject* root) {
  // Collected from the object upward, then reversed so that the indices nearest the root are
  // compared first. The root's own index is left out, and the root itself gives an empty path.
  std::vector<int> path;
  for (; go && go != root; go = go->parentObject()) path.push_back(go->transform()->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

// Equal sorting orders fall back to the number handed out by Add, so the canvas added later lies
// on top and the order stays the same from frame to frame.
bool CanvasBelow(const Canvas* a, const Canvas* b) {
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
  return a->enableOrder() < b->enableOrder();
}

// Rectangles that do not meet give zero width or height instead of a negative size. For example,
// 0..100 and 80..130 on one axis give start 80 and size 20, while 0..50 and 80..130 give start 80
// and size 0.
Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The frame round the widget that has the keyboard and pad focus: four bars just outside it.
void AddFocusFrame(UiDrawList& out, Rect r, Color color, const UiDrawState& state) {
  // Scales with the canvas. With pixelScale 1, a rect at (100, 50) of 200 by 40 gets bars 208 wide
  // at y 46 and y 90, and bars 40 high at x 96 and x 300, so the horizontal ones fill the corners.
  float w = 4.0f * state.pixelScale;
  Rect bars[] = {{r.x - w, r.y - w, r.width + 2 * w, w},
                 {r.x - w, r.y + r.height, r.width + 2 * w, w},
                 {r.x - w, r.y, w, r.height},
                 {r.x + r.width, r.y, w, r.height}};
  for (const Rect& bar : bars) out.Add(UiDrawKind::Rect, bar, color, state);
}

}  // namespace

CanvasSystem::CanvasSystem(World& world) : render_(RenderService::Of(world)) {
  world.Service<EventSystem>();
  // Over everything else the overlay shows.
  drawerId_ = render_.AddOverlayDrawer(100, [this](Overlay& overlay, int, int) { DrawFrame(overlay); });
}

// The drawer's callback captures this, so it must be gone before the object is.
CanvasSystem::~CanvasSystem() { render_.RemoveOverlayDrawer(drawerId_); }

CanvasSystem& CanvasSystem::current() { return World::current().Service<CanvasSystem>(); }

void CanvasSystem::Add(Canvas* canvas) {
  canvas->enableOrder_ = nextEnableOrder_++;
  canvases_.push_back(canvas);
}

// Also sweeps out references whose canvas no longer exists.
void CanvasSystem::Remove(Canvas* canvas) {
  std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

void CanvasSystem::Add(Graphic* graphic) {
  // A second Add must not create a duplicate entry, since registryIndex_ can describe just one
  // slot.
  if (graphic->registryIndex_ != kNotRegistered) return;
  graphic->registryIndex_ = graphics_.size();
  graphics_.push_back(graphic);
}

void CanvasSystem::Remove(Graphic* graphic) {
  size_t i = graphic->registryIndex_;
  if (i == kNotRegistered || i >= graphics_.size() || graphics_[i] != graphic) return;
  // Removes in constant time by moving the last entry into the gap: taking B from {A, B, C, D}
  // leaves {A, D, C} with D's index now 1. The order of graphics_ therefore means nothing, and
  // queries have to sort or compare.
  graphics_[i] = graphics_.back();
  graphics_[i]->registryIndex_ = i;
  graphics_.pop_back();
  // Must come after the moved entry is renumbered: when the graphic is itself the last one, that
  // line writes to this same field.
  graphic->registryIndex_ = kNotRegistered;
}

std::vector<Canvas*> CanvasSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& ref : canvases_)
    if (Canvas* c = ref.get(); c && c->isRootCanvas() && c->isShown()) out.push_back(c);
  std::sort(out.begin(), out.end(), CanvasBelow);
  return out;
}

// Different roots are settled by canvas order; if either widget has no canvas, the answer is
// false.
bool CanvasSystem::IsAbove(const Graphic* a, const Graphic* b) {
  const Canvas* ra = RootCanvasOf(a->gameObject());
  const Canvas* rb = RootCanvasOf(b->gameObject());
  if (ra != rb) return ra && rb && CanvasBelow(rb, ra);
  // Paths compare lexicographically, with a prefix counting as smaller: {1} lies below {1, 0},
  // which lies below {2}. That is the order in which DrawTree visits them.
  const GameObject* root = ra ? ra->gameObject() : nullptr;
  // Later siblings draw over earlier ones and children over their parents.
  return HierarchyPath(b->gameObject(), root) < HierarchyPath(a->gameObject(), root);
}

void CanvasSystem::RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& hits) const {
  RectTransform::CheckScreen();
  hits.clear();
  for (Graphic* g : graphics_)
    if (g->raycastTarget && g->HitTest(screenPoint) && Reachable(g, screenPoint)) hits.push_back(g);
  std::sort(hits.begin(), hits.end(), IsAbove);
}

Graphic* CanvasSystem::Raycast(Vector2 screenPoint) const {
  RectTransform::CheckScreen();
  Graphic* top = nullptr;
  // Keeps the best so far instead of sorting. An unreachable graphic never becomes the top, so it
  // cannot hide a reachable one beneath it.
  for (Graphic* g : graphics_)
    if (g->raycastTarget && g->HitTest(screenPoint) && (!top || IsAbove(g, top)) && Reachable(g, screenPoint)) top = g;
  return top;
}

bool CanvasSystem::ScreenRectOf(const RectTransform* rt, const CanvasView& view, Rect& out) {
  if (!view.camera) {
    out = rt->screenRect();
    return true;
  }
  // A world-space widget: its corners through the canvas's transform and the camera.
  Rect r = rt->canvasRect();
  Transform* t = view.root->transform();
  Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  // Inverted extremes, so that the first corner replaces all four.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector2 c : corners) {
    Vector3 s = view.camera->WorldToScreenPoint(t->TransformPoint({c.x, c.y, 0}), Screen::width(), Screen::height());
    // One corner at or behind the camera plane rejects the whole widget, as its projection would
    // be meaningless; out is left unwritten.
    if (s.z <= 0.0f) return false;
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

// Draws parents before children and siblings in index order. The state is passed by value, so
// alpha and clip changes reach this subtree but not its siblings.
void CanvasSystem::DrawTree(UiDrawList& out, GameObject* go, UiDrawState state, const CanvasView& view) {
  if (!go->activeInHierarchy()) return;
  if (Canvas* c = go->GetComponent<Canvas>(); c && c != view.root && !c->enabled()) return;
  if (CanvasGroup* group = go->GetComponent<CanvasGroup>(); group && group->enabled()) state.alpha *= group->alpha;
  // Alpha multiplies downward, so nothing deeper could become visible again and the subtree is
  // skipped.
  if (state.alpha <= 0.0f) return;
  if (Graphic* g = go->GetComponent<Graphic>(); g && g->enabled()) {
    Rect r;
    if (RectTransform* rt = g->rectTransform(); rt && ScreenRectOf(rt, view, r)) {
      g->Populate(out, r, state);
      if (Selectable* s = g->tintSource(); s && s->isFocused()) AddFocusFrame(out, r, s->focusColor, state);
    }
  }
  if (RectMask2D* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
    Rect r;
    if (RectTransform* rt = mask->rectTransform(); rt && ScreenRectOf(rt, view, r)) {
      // Nested masks narrow the clip and cannot widen it. This comes after the object's own
      // graphic, so it affects the children alone.
      state.clip = state.clipped ? Intersect(state.clip, r) : r;
      state.clipped = true;
    }
  }
  Transform* t = go->transform();
  for (int i = 0; i < t->childCount(); ++i) DrawTree(out, t->GetChild(i)->gameObject(), state, view);
}

void CanvasSystem::BuildDrawList(UiDrawList& out, const RenderCamera* camera) {
  out.Clear();
  std::vector<Canvas*> canvases = SortedCanvases();
  // World-space canvases lie in the scene, under the screen's: the farthest first.
  std::vector<std::pair<float, Canvas*>> inWorld;
  if (camera)
    for (Canvas* c : canvases)
      if (c->renderMode() == CanvasRenderMode::WorldSpace) {
        // Turned before its corners are projected, so the rectangle below matches the new
        // rotation.
        if (c->faceCamera) c->transform()->SetRotation(camera->rotation);
        inWorld.push_back({(c->transform()->position() - camera->position).sqrMagnitude(), c});
      }
  // Squared distance is enough for comparing, and the stable sort keeps the canvas order among
  // equal distances.
  std::stable_sort(inWorld.begin(), inWorld.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [distance, c] : inWorld) {
    CanvasView view{c, camera};
    Rect whole;
    RectTransform* rt = c->gameObject()->GetComponent<RectTransform>();
    if (!rt || !ScreenRectOf(rt, view, whole)) continue;
    UiDrawState state;
    state.canvasSortingOrder = c->sortingOrder;
    Rect units = rt->canvasRect();
    // Pixels per canvas unit: a canvas 800 units wide that covers 400 pixels gives 0.5. Zero width
    // falls back to 1 to avoid dividing by it.
    state.pixelScale = units.width > 0 ? whole.width / units.width : 1.0f;
    DrawTree(out, c->gameObject(), state, view);
  }
  for (Canvas* c : canvases) {
    if (c->renderMode() == CanvasRenderMode::WorldSpace) continue;
    UiDrawState state;
    state.pixelScale = c->scaleFactor();
    state.canvasSortingOrder = c->sortingOrder;
    DrawTree(out, c->gameObject(), state, CanvasView{c, nullptr});
  }
}

void CanvasSystem::DrawFrame(Overlay& overlay) {
  // World-space canvases are seen through the main camera, else the one drawn last.
  Camera* viewer = Camera::main();
  if (!viewer)
    for (Camera* c : render_.cameras())
      if (!viewer || c->depth >= viewer->depth) viewer = c;
  // Lives on the stack for the whole build, because the canvas views keep a pointer to it.
  RenderCamera camera;
  if (viewer) camera = viewer->ToRenderCamera();
  BuildDrawList(drawList_, viewer ? &camera : nullptr);
  UiOverlayWriter::Write(drawList_, overlay);
}

}  // namespace gc::ui
