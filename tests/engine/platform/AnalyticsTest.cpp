/*
 * Follows analytics events from the call that makes them, through a list of pending ones, to a
 * file with one JSON object per line. Ticks add up time and write the pending events once a second
 * has passed, while Flush writes them at once. The module's state and the clock are static, so the
 * fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Analytics.h"
#include "engine/platform/WallClock.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/LogCapture.h"

using namespace gc;

namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Analytics::Reset();
    // A fixed clock lets the tests compare time stamps exactly; it moves only when a test advances
    // it.
    WallClock::Set(*WallClock::ParseDateTime("2026-12-29T23:10:02Z"));
  }
  void TearDown() override {
    Analytics::Reset();
    WallClock::UseSystem();
  }

  // Parses each line on its own, so an event spread over two lines makes the parser throw and the
  // test fail.
  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> lines;
    std::istringstream in(test::ReadFile(file));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  test::TempFolder folder;
  // Declared after folder because members are initialised in order and this path is built from it.
  std::filesystem::path file = folder / "analytics.jsonl";
};

}  // namespace

TEST_F(AnalyticsTest, EventsAreJsonLinesWrittenOnceASecondHasPassed) {
  Analytics::OpenFile(file);
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "Mission 1Started");
  WallClock::Advance(61);
  // The quotes and the line break must be escaped for the event to stay on one line, and the text
  // has to read back unchanged.
  Analytics::NewProgressionEvent(ProgressionStatus::Fail, "Mission \"1\"\nFailed \xE2\x9C\x9D");
  Analytics::NewProgressionEvent(ProgressionStatus::Complete, "Mission 1 Completed");
  // The ticks make 0.5 + 0.4 = 0.9 s, then 1.1 s with the next one. The 61 s on the wall clock do
  // not count towards the second.
  Analytics::Tick(0.5);
  Analytics::Tick(0.4);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Analytics::pendingCount(), 3u);
  Analytics::Tick(0.2);
  EXPECT_EQ(Analytics::pendingCount(), 0u);

  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            (nlohmann::json{{"time", "2026-12-29T23:10:02Z"}, {"status", "Start"}, {"text", "Mission 1Started"}}));
  // 61 s after 23:10:02. The stamp is taken when the event is made, not when it is written.
  EXPECT_EQ(lines[1]["time"], "2026-12-29T23:11:03Z");
  EXPECT_EQ(lines[1]["status"], "Fail");
  EXPECT_EQ(lines[1]["text"], "Mission \"1\"\nFailed \xE2\x9C\x9D");
  EXPECT_EQ(lines[2]["status"], "Complete");
  EXPECT_EQ(lines[0].size(), 3u);

  ASSERT_EQ(Analytics::sentEvents().size(), 3u);
  EXPECT_EQ(Analytics::sentEvents()[2].text, "Mission 1 Completed");
  EXPECT_EQ(Analytics::sentEvents()[2].status, ProgressionStatus::Complete);
}

TEST_F(AnalyticsTest, FlushAtExitAppendsToEarlierRuns) {
  // The earlier line ends with a line break, so the appended event starts on a line of its own.
  test::WriteFile(file, "{\"time\":\"2026-12-28T10:00:00Z\",\"status\":\"Start\",\"text\":\"Menu\"}\n");
  Analytics::OpenFile(file);
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "Store");
  Analytics::Flush();
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["text"], "Store");
}

TEST_F(AnalyticsTest, WithoutAFileEventsAreOnlyRecordedAndAnUnwritableFileIsReported) {
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "Menu");
  Analytics::Tick(5);
  EXPECT_EQ(Analytics::sentEvents().size(), 1u);
  // Without a file the event still leaves the pending list, so events do not pile up.
  EXPECT_EQ(Analytics::pendingCount(), 0u);

  std::filesystem::path unwritable = folder / "missing" / "analytics.jsonl";
  Analytics::OpenFile(unwritable);
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "Menu");
  // The capture starts after OpenFile, so the message has to come from Flush.
  test::LogCapture log;
  Analytics::Flush();
  EXPECT_TRUE(log.Contains("cannot append 1 events to " + unwritable.string()));
}
