#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace gc {

// The date and time of day as the game sees it. Tests and scenarios can stop it at a chosen instant
// and move it on by hand, so day-to-day logic (the daily bonus) runs the same on every machine.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  // Freezes the clock at `time`; it then moves only through Advance.
  static void Set(TimePoint time);
  // Moves a frozen clock on; a running clock is first frozen at the present moment.
  static void Advance(double seconds);
  static void UseSystem();
  static bool isSet();

  // "2026-12-29T23:10:02" in the local time zone, and "2026-12-29T23:10:02Z" in UTC.
  static std::string LocalIsoText();
  static std::string UtcIsoText();
  static std::string ToLocalIso(TimePoint time);
  static std::string ToUtcIso(TimePoint time);

  // The game's date-time text form (saved dates such as the last visit): ISO 8601 local time with
  // its UTC offset, "2026-12-29T23:10:02+01:00", so that reading it back names the same instant
  // even across a daylight-saving change. Parse accepts that form, the same without an offset
  // (read as local time) and with "Z"; anything else is refused with no value.
  static std::string FormatDateTime(TimePoint time);
  static std::optional<TimePoint> ParseDateTime(std::string_view text);
};

}  // namespace gc
