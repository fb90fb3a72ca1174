/*
 * Gives the game its time of day, from the system clock or from a frozen instant, and converts
 * instants to and from ISO 8601 text. One process-wide state holds the frozen flag and instant;
 * Now reads it, and Set, Advance and UseSystem change it. Formatting works in whole seconds and
 * drops any fraction. Parsing reads the fields, then the zone, then checks the calendar, and
 * refuses the text if any step fails or the instant does not fit the clock.
 */
#include "engine/platform/WallClock.h"

#include <cstdio>
#include <ctime>

namespace gc {
namespace {

struct ClockState {
  bool frozen = false;
  // Read only while `frozen` is true; Set fills it before that can matter.
  WallClock::TimePoint frozenAt{};
};

ClockState& State() {
  static ClockState state;
  return state;
}

// Rounds down instead of toward zero, so half a second before 1970 gives -1, not 0, and times on
// both sides of the epoch behave alike.
std::time_t ToSeconds(WallClock::TimePoint time) {
  return static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count());
}

WallClock::TimePoint FromSeconds(std::time_t seconds) { return WallClock::TimePoint(std::chrono::seconds(seconds)); }

// The clock counts in nanoseconds, so it holds only about 1678 to 2261: a saved date outside
// that would wrap round to another century.
std::optional<WallClock::TimePoint> FromSecondsIfHeld(std::time_t seconds) {
  using std::chrono::duration_cast;
  // Both limits sit one second inside the clock's whole-second range, so the conversion to
  // nanoseconds in FromSeconds cannot overflow.
  const auto first = duration_cast<std::chrono::seconds>(WallClock::TimePoint::min().time_since_epoch()).count() + 1;
  const auto last = duration_cast<std::chrono::seconds>(WallClock::TimePoint::max().time_since_epoch()).count() - 1;
  if (seconds < first || seconds > last) return std::nullopt;
  return FromSeconds(seconds);
}

std::string FormatFields(const std::tm& t) {
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

std::tm LocalFields(WallClock::TimePoint time) {
  std::time_t seconds = ToSeconds(time);
  std::tm t{};
  localtime_r(&seconds, &t);
  return t;
}

// Reads exactly `count` digits at `pos`; false if any is not a digit.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
  // On failure `pos` stays where it was, though `value` may hold a partial number.
  if (pos + count > text.size()) return false;
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// "YYYY-MM-DDTHH:MM:SS"; the calendar check (no 30 February) is done by the caller.
bool ReadDateTimeFields(std::string_view text, size_t& pos, std::tm& t) {
  int year, month, day, hour, minute, second;
  bool ok = ReadDigits(text, pos, 4, year) && Expect(text, pos, '-') && ReadDigits(text, pos, 2, month) &&
            Expect(text, pos, '-') && ReadDigits(text, pos, 2, day) && Expect(text, pos, 'T') &&
            ReadDigits(text, pos, 2, hour) && Expect(text, pos, ':') && ReadDigits(text, pos, 2, minute) &&
            Expect(text, pos, ':') && ReadDigits(text, pos, 2, second);
  // The digits are unsigned, so hour, minute and second need only an upper limit. A leap second
  // written as :60 is refused.
  if (!ok || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) {
    return false;
  }
  t = std::tm{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return true;
}

// timegm carries surplus days into the next month: 30 February 2026 becomes 2 March, so the fields
// read back differ and the date is refused. It works on a copy because timegm rewrites its
// argument.
bool IsRealDate(const std::tm& fields) {
  std::tm copy = fields;
  std::time_t seconds = timegm(&copy);
  std::tm back{};
  gmtime_r(&seconds, &back);
  return back.tm_mday == fields.tm_mday && back.tm_mon == fields.tm_mon && back.tm_year == fields.tm_year;
}

// The zone suffix: "" (local), "Z", or "+HH:MM" / "-HH:MM". Sets `utcOffset` in seconds.
bool ReadZone(std::string_view text, size_t& pos, bool& isLocal, long& utcOffset) {
  isLocal = pos == text.size();
  utcOffset = 0;
  if (isLocal) return true;
  if (text[pos] == 'Z') return ++pos == text.size();
  if (text[pos] != '+' && text[pos] != '-') return false;
  int sign = text[pos++] == '-' ? -1 : 1;
  int hours, minutes;
  if (!ReadDigits(text, pos, 2, hours) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minutes)) {
    return false;
  }
  // Reaching the end of the text is required, so anything after the offset is refused. "-03:30"
  // passes and gives -(3 * 3600 + 30 * 60) = -12600.
  if (hours > 14 || minutes > 59 || pos != text.size()) return false;
  utcOffset = sign * (hours * 3600L + minutes * 60L);
  return true;
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
  const ClockState& s = State();
  return s.frozen ? s.frozenAt : std::chrono::system_clock::now();
}

void WallClock::Set(TimePoint time) {
  State().frozen = true;
  State().frozenAt = time;
}

void WallClock::Advance(double seconds) {
  // Without this first freeze the step would be added to a stale instant. A negative number of
  // seconds moves the clock back.
  if (!State().frozen) Set(std::chrono::system_clock::now());
  State().frozenAt +=
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void WallClock::UseSystem() { State().frozen = false; }

bool WallClock::isSet() { return State().frozen; }

std::string WallClock::LocalIsoText() { return ToLocalIso(Now()); }
std::string WallClock::UtcIsoText() { return ToUtcIso(Now()); }

std::string WallClock::ToLocalIso(TimePoint time) { return FormatFields(LocalFields(time)); }

std::string WallClock::ToUtcIso(TimePoint time) {
  std::time_t seconds = ToSeconds(time);
  std::tm t{};
  gmtime_r(&seconds, &t);
  return FormatFields(t) + "Z";
}

std::string WallClock::FormatDateTime(TimePoint time) {
  std::tm t = LocalFields(time);
  long offset = t.tm_gmtoff;
  char zone[24];
  // The sign is printed on its own, so the division works on the magnitude: -12600 gives 12600 /
  // 3600 = 3 and 210 % 60 = 30, printed as -03:30.
  long magnitude = offset < 0 ? -offset : offset;
  std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60);
  return FormatFields(t) + zone;
}

std::optional<WallClock::TimePoint> WallClock::ParseDateTime(std::string_view text) {
  size_t pos = 0;
  std::tm fields{};
  bool isLocal = false;
  long utcOffset = 0;
  if (!ReadDateTimeFields(text, pos, fields) || !ReadZone(text, pos, isLocal, utcOffset) || !IsRealDate(fields)) {
    return std::nullopt;
  }
  if (isLocal) {
    // Lets mktime work out whether daylight saving applies on that date; the zero left by the
    // field reader would claim standard time.
    fields.tm_isdst = -1;
    return FromSecondsIfHeld(std::mktime(&fields));
  }
  // The fields are read as if they were UTC and the offset is then taken off: 23:10:02+01:00
  // becomes 22:10:02 UTC.
  return FromSecondsIfHeld(timegm(&fields) - utcOffset);
}

}  // namespace gc
