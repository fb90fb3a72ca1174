#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "kits/driving/DriverListener.h"

namespace gc {

// The minimap: a north-up square of the city around the followed transform (the game points
// it at whatever the player controls), with the roads and water of the scene's city, every
// showing MapMarker, and the player's dot in the middle. Its colour is the background. With
// `followDriver` it follows the vehicle the hero drives by itself (scenes without a game).
class MiniMap : public ui::Graphic, public DriverListener {
 public:
  Ref<Transform> target;
  bool followDriver = false;
  float range = 120.0f;  // metres from the middle to the edge
  Color roadColor{0.55f, 0.55f, 0.58f, 0.9f};
  Color waterColor{0.2f, 0.4f, 0.7f, 0.9f};
  Color playerColor{1.0f, 0.85f, 0.1f, 1.0f};
  float playerSize = 12.0f;  // pixels

  MiniMap();
  // Where a world point falls on the map in pixels, given the map's screen rectangle.
  Vector2 MapPoint(Rect screenRect, Vector3 world) const;

  void Populate(ui::UiDrawList& out, Rect screenRect, const ui::UiDrawState& state) const override;
  void OnVehicleEntered(Driver& driver, VehicleController& vehicle) override;
  void OnVehicleExited(Driver& driver, VehicleController& vehicle) override;

 private:
  void DrawCity(ui::UiDrawList& out, Rect screenRect, const ui::UiDrawState& state) const;
  void DrawMarkers(ui::UiDrawList& out, Rect screenRect, const ui::UiDrawState& state) const;
};

}  // namespace gc
