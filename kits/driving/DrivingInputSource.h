#pragma once

namespace gc {

// How the player's vehicles and the hero on foot take their input: the keyboard and the
// engine's named axes (simple), or the on-screen controls' values held by the game (touch).
enum class DrivingControlMode { simple = 1, touch = 2 };

// What the game's control dispatcher tells the driving kit. The game implements it on its
// dispatcher; the kit reads the most recently made live one every step. Without any, the kit
// plays in simple mode and shows no get-in indicators.
class DrivingInputSource {
 public:
  DrivingInputSource();
  virtual ~DrivingInputSource();
  DrivingInputSource(const DrivingInputSource&) = delete;
  DrivingInputSource& operator=(const DrivingInputSource&) = delete;

  // The source the kit reads now, or null. Sources on template objects never count.
  static DrivingInputSource* current();

  virtual DrivingControlMode drivingMode() const = 0;
  // Forward throttle, 0 to 1, and reverse throttle, 0 to -1.
  virtual float forwardRequest() const = 0;
  virtual float reverseRequest() const = 0;
  // -1 (left) to 1 (right).
  virtual float steerRequest() const = 0;
  virtual bool handBrakeRequest() const = 0;
  virtual bool shiftRequest() const = 0;
  // True: the player wants to be in a vehicle; false: out of it.
  virtual bool drivingRequest() const = 0;
  // A one-shot jump of the hero on foot; the kit clears it when it takes it.
  virtual bool jumpRequest() const = 0;
  virtual void ClearJumpRequest() = 0;
  // Shows or hides the get-in button and its companion indicator.
  virtual void SetGetInIndicators(bool shown) = 0;
  // While the game flies the hero (jetpack), the kit's on-foot control leaves him alone.
  virtual bool heroInFlight() const { return false; }
};

}  // namespace gc
