/*
 * Checks the clock that can be frozen for tests, and the date text that saves rely on. Parsing and
 * formatting are tested as a pair: an instant is formatted with its local offset and parsed back,
 * and must come out the same to the second. Local results depend on the process's time zone, which
 * InZone fixes for one test and then restores.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

#include "engine/platform/WallClock.h"

using namespace gc;
using namespace std::chrono_literals;

namespace {

// Runs the test body in a chosen time zone (POSIX rules, no zone files needed).
class InZone {
 public:
  explicit InZone(const char* zone) {
    if (const char* old = getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    // The C library's local time functions work from stored zone data, and tzset makes them take
    // in the new TZ at once.
    tzset();
  }
  ~InZone() {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// One hour ahead of UTC in winter and two in summer, with the changes on the last Sundays of March
// and October.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// The added Z makes the text UTC whatever the local zone is. The text must be valid, as the result
// is dereferenced unchecked.
WallClock::TimePoint Utc(const char* text) { return *WallClock::ParseDateTime(std::string(text) + "Z"); }

}  // namespace

TEST(WallClock, SetFreezesAdvanceMovesOnAndUseSystemReturnsToRealTime) {
  WallClock::TimePoint start = Utc("2026-12-29T23:10:02");
  WallClock::Set(start);
  EXPECT_EQ(WallClock::Now(), start);
  EXPECT_EQ(WallClock::UtcIsoText(), "2026-12-29T23:10:02Z");
  WallClock::Advance(25 * 3600 + 0.5);
  EXPECT_EQ(WallClock::Now() - start, 25h + 500ms);
  // 23:10:02 plus 25 hours is 00:10:02 two dates later; the extra half second is kept in Now but
  // dropped from the text.
  EXPECT_EQ(WallClock::UtcIsoText(), "2026-12-31T00:10:02Z");
  WallClock::UseSystem();
  EXPECT_FALSE(WallClock::isSet());
  EXPECT_LT(std::chrono::abs(WallClock::Now() - std::chrono::system_clock::now()), 5s);
}

TEST(WallClock, LocalTextsFollowTheTimeZoneAndTheDateTimeFormRoundTrips) {
  InZone berlin(kBerlin);
  WallClock::TimePoint winter = Utc("2026-12-29T22:10:02");
  WallClock::TimePoint summer = Utc("2026-07-01T10:00:00");
  EXPECT_EQ(WallClock::ToLocalIso(winter), "2026-12-29T23:10:02");
  EXPECT_EQ(WallClock::FormatDateTime(winter), "2026-12-29T23:10:02+01:00");
  EXPECT_EQ(WallClock::FormatDateTime(summer), "2026-07-01T12:00:00+02:00");
  for (WallClock::TimePoint t : {winter, summer, winter + 1234ms}) {
    // The text has whole seconds only, so winter + 1234ms comes back as winter + 1s.
    EXPECT_EQ(WallClock::ParseDateTime(WallClock::FormatDateTime(t)), std::chrono::floor<std::chrono::seconds>(t));
  }
  // The hour repeated when clocks go back is told apart by its offset.
  WallClock::TimePoint firstPass = Utc("2026-10-25T00:30:00");
  // Both instants read 02:30 on the local clock, the first with +02:00 and the second with +01:00.
  WallClock::TimePoint secondPass = firstPass + 1h;
  EXPECT_EQ(WallClock::ToLocalIso(firstPass), WallClock::ToLocalIso(secondPass));
  EXPECT_EQ(WallClock::ParseDateTime(WallClock::FormatDateTime(secondPass)), secondPass);
  EXPECT_EQ(WallClock::ParseDateTime("2026-12-29T23:10:02"), winter);  // no offset: local time
}

TEST(WallClock, GarbageAndImpossibleDatesAreRefused) {
  // Near misses matter most here: 2026 is no leap year, April has 30 days, hour 24 is out of
  // range, an offset needs two hour digits, and nothing may follow the zone.
  for (const char* text :
       {"", "yesterday", "2026-12-29", "2026-12-29 23:10:02", "2026-13-01T00:00:00", "2026-02-29T00:00:00",
        "2026-04-31T10:00:00", "2026-12-29T24:00:00", "2026-12-29T23:60:00", "2026-12-29T23:10:02+1:00",
        "2026-12-29T23:10:02+01:00x", "2026-12-29T23:10:02ZZ", "12/29/2026 11:10:02 PM", "2026-12-29T23:10:0a"}) {
    EXPECT_EQ(WallClock::ParseDateTime(text), std::nullopt) << text;
  }
  EXPECT_NE(WallClock::ParseDateTime("2028-02-29T00:00:00Z"), std::nullopt);
}

// Found by fuzzing the saved date: a year the clock cannot hold wrapped round to another century,
// so the save did not read back as itself.
TEST(WallClock, DatesTheClockCannotHoldAreRefusedAndTheRestReadBackAsThemselves) {
  // A signed 64-bit count of nanoseconds from 1970 reaches about 292 years either way, so 2426 and
  // 1500 fall outside it while 2261 and 1700 below still fit.
  for (const char* text : {"2426-12-29T23:10:02+01:00", "2726-12-29T23:10:02+01:00", "9999-12-31T23:59:59Z",
                           "1500-01-01T00:00:00Z", "0000-01-01T00:00:00"}) {
    EXPECT_EQ(WallClock::ParseDateTime(text), std::nullopt) << text;
  }
  for (const char* text : {"2261-12-31T00:00:00Z", "1700-01-01T00:00:00Z", "2026-12-29T23:10:02+01:00"}) {
    auto instant = WallClock::ParseDateTime(text);
    ASSERT_NE(instant, std::nullopt) << text;
    // Compares instants and not texts, because the local zone may write the same moment with
    // another offset.
    EXPECT_EQ(WallClock::ParseDateTime(WallClock::FormatDateTime(*instant)), instant) << text;
  }
}
