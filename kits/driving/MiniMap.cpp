/*
 * Draws a square map centred on the target by adding flat rectangles to a draw list. Populate adds
 * the background, then the city, the markers and the player's dot, all but the background clipped
 * to the map. MapPoint is the single conversion from world to screen, so roads and markers line
 * up. The driver callbacks only change the target, which the next Populate reads.
 */
#include "kits/driving/MiniMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflection.h"
#include "kits/city/CityGenerator.h"
#include "kits/driving/Driver.h"
#include "kits/driving/MapMarker.h"
#include "kits/driving/VehicleController.h"

namespace gc {
namespace {

Rect Centred(Vector2 centre, float size) { return {centre.x - size * 0.5f, centre.y - size * 0.5f, size, size}; }

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that don't meet come out with zero width or height instead of a negative one;
  // DrawCity relies on this to skip boxes.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

GC_REFLECT(MiniMap, ui::Graphic) {
  type.Field("target", &MiniMap::target)
      .Field("followDriver", &MiniMap::followDriver)
      .Field("range", &MiniMap::range)
      .Field("roadColor", &MiniMap::roadColor)
      .Field("waterColor", &MiniMap::waterColor)
      .Field("playerColor", &MiniMap::playerColor)
      .Field("playerSize", &MiniMap::playerSize);
}

MiniMap::MiniMap() { color = {0.1f, 0.12f, 0.1f, 0.75f}; }

Vector2 MiniMap::MapPoint(Rect screenRect, Vector3 world) const {
  // Without a target the world origin sits in the middle.
  Vector3 centre = target ? target->position() : Vector3::zero();
  // Pixels per metre: a 240 pixel map with a range of 120 gives 1. The lower bound of 1 m keeps a
  // zero range from dividing by zero.
  float scale = std::min(screenRect.width, screenRect.height) * 0.5f / std::max(range, 1.0f);
  Vector2 mid = screenRect.center();
  return {mid.x + (world.x - centre.x) * scale, mid.y + (world.z - centre.z) * scale};
}

void MiniMap::OnVehicleEntered(Driver&, VehicleController& vehicle) {
  if (followDriver) target = vehicle.transform();
}

// The map goes back to the driver's own transform, since the vehicle stays behind when he gets
// out.
void MiniMap::OnVehicleExited(Driver& driver, VehicleController&) {
  if (followDriver) target = driver.transform();
}

void MiniMap::Populate(ui::UiDrawList& out, Rect screenRect, const ui::UiDrawState& state) const {
  out.Add(ui::UiDrawKind::Rect, screenRect, drawColor(), state);
  ui::UiDrawState inside = state;
  // A clip already in force is narrowed, not replaced, so the map can't draw outside the area its
  // parent allows.
  inside.clip = state.clipped ? Intersect(state.clip, screenRect) : screenRect;
  inside.clipped = true;
  DrawCity(out, screenRect, inside);
  DrawMarkers(out, screenRect, inside);
  out.Add(ui::UiDrawKind::Rect, Centred(screenRect.center(), playerSize), playerColor, inside);
}

void MiniMap::DrawCity(ui::UiDrawList& out, Rect screenRect, const ui::UiDrawState& state) const {
  const CityGenerator* city = CityGenerator::Current();
  if (!city || !city->built()) return;
  for (const CityBox& b : city->layout().boxes) {
    if (b.kind != CityPartKind::Road && b.kind != CityPartKind::Water) continue;
    // Opposite corners are enough because the map never rotates; the scale is positive, so lo
    // stays below hi.
    Vector2 lo = MapPoint(screenRect, b.center - b.size * 0.5f);
    Vector2 hi = MapPoint(screenRect, b.center + b.size * 0.5f);
    Rect r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Needs state.clip to be filled in, which Populate does before calling.
    if (Intersect(r, state.clip).width <= 0.0f || Intersect(r, state.clip).height <= 0.0f) continue;
    out.Add(ui::UiDrawKind::Rect, r, b.kind == CityPartKind::Road ? roadColor : waterColor, state);
  }
}

void MiniMap::DrawMarkers(ui::UiDrawList& out, Rect screenRect, const ui::UiDrawState& state) const {
  Vector2 mid = screenRect.center();
  float half = std::min(screenRect.width, screenRect.height) * 0.5f;
  for (const MapMarker* m : MapMarker::shown()) {
    Vector2 p = MapPoint(screenRect, m->transform()->position());
    Vector2 d = p - mid;
    // The larger of the two offsets is the distance that matters on a square map; a circular one
    // would use the length.
    float reach = std::max(std::fabs(d.x), std::fabs(d.y));
    float edge = half - m->size * 0.5f;
    if (reach > edge) {
      if (!m->clampToEdge) continue;
      // With half 100 and size 12 the edge is 94, so an offset of (188, 47) is halved to (94,
      // 23.5) and the whole marker stays inside.
      p = mid + d * (edge / reach);  // on the rim, in its direction
    }
    out.Add(ui::UiDrawKind::Rect, Centred(p, m->size), m->color, state);
  }
}

}  // namespace gc
