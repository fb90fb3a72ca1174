#include "reliability/kill/SaveJournal.h"

#include <gtest/gtest.h>

namespace gc::soak {
namespace {

PrefEntry Int(const char* key, int value) { return {key, PrefType::Int, std::to_string(value)}; }

// A child that began `begun` writes (each a key or a group) and saw the first `returned` of them
// return, its report arriving in pieces that split lines, with its last line cut short by the kill.
SaveJournal Journal(const std::vector<WriteGroup>& begun, size_t returned) {
  std::string bytes;
  for (size_t i = 0; i < begun.size(); ++i) {
    bytes += begun[i].size() == 1 ? SaveJournal::BeginLine(begun[i][0]) : SaveJournal::BeginLines(begun[i]);
    if (i < returned) bytes += SaveJournal::kReturnedLine;
  }
  bytes += "W Cash";  // the kill came in the middle of this line
  SaveJournal journal;
  for (size_t at = 0; at < bytes.size(); at += 7) journal.Feed(std::string_view(bytes).substr(at, 7));
  return journal;
}

TEST(SaveJournal, ReadsBegunAndReturnedWritesFromPiecesAndDropsACutLine) {
  SaveJournal journal = Journal({{Int("CashReward", 25)},
                                 {Int("CashReward", 5), Int("Gun3", 1)},
                                 {{"LastPlayedDate", PrefType::Text, "2026-12-01 #1"}}},
                                2);
  ASSERT_EQ(journal.begun().size(), 3u);
  EXPECT_EQ(journal.returned(), 2u);
  EXPECT_EQ(journal.begun()[1].size(), 2u);
  EXPECT_EQ(journal.begun()[1][1].key, "Gun3");
  EXPECT_EQ(journal.begun()[2][0].type, PrefType::Text);
  EXPECT_EQ(journal.begun()[2][0].value, "2026-12-01 #1");
}

TEST(SaveJournal, AReturnedWriteMustBeKeptAndOnlyTheOneInFlightMayBeMissing) {
  const std::map<std::string, PrefEntry> before = {{"CashReward", Int("CashReward", 100)}};
  // Cash to 125 returned; levels done to 1 was in flight when the child died.
  SaveJournal journal = Journal({{Int("CashReward", 125)}, {Int("LevelsDone", 1)}}, 1);
  struct Case {
    const char* what;
    std::vector<PrefEntry> after;
    size_t lost;
  };
  const Case cases[] = {
      {"the returned write kept, the one in flight not made", {Int("CashReward", 125)}, 0},
      {"the one in flight made too", {Int("CashReward", 125), Int("LevelsDone", 1)}, 0},
      {"the returned write lost: the value from before", {Int("CashReward", 100)}, 1},
      {"the returned write lost: the key gone", {}, 1},
      {"a value nobody wrote", {Int("CashReward", 125), Int("LevelsDone", 7)}, 1},
      {"a key nobody wrote", {Int("CashReward", 125), Int("Gun9", 1)}, 1},
      {"the right number as a text", {{"CashReward", PrefType::Text, "125"}}, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lost = FindLostWrites(before, journal, c.after);
    EXPECT_EQ(lost.size(), c.lost) << c.what << (lost.empty() ? "" : ": " + lost[0]);
  }
}

TEST(SaveJournal, AGroupInFlightIsKeptWholeOrNotAtAll) {
  const std::map<std::string, PrefEntry> before = {{"CashReward", Int("CashReward", 500)}};
  // A purchase in flight: 300 paid for gun 2, and the item owned, in one group.
  SaveJournal journal = Journal({{Int("CashReward", 200), Int("Gun2", 1)}}, 0);
  struct Case {
    const char* what;
    std::vector<PrefEntry> after;
    size_t lost;
  };
  const Case cases[] = {
      {"not made at all", {Int("CashReward", 500)}, 0},
      {"made whole", {Int("CashReward", 200), Int("Gun2", 1)}, 0},
      {"paid, not owned", {Int("CashReward", 200)}, 1},
      {"owned, not paid", {Int("CashReward", 500), Int("Gun2", 1)}, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lost = FindLostWrites(before, journal, c.after);
    EXPECT_EQ(lost.size(), c.lost) << c.what << (lost.empty() ? "" : ": " + lost[0]);
  }
}

}  // namespace
}  // namespace gc::soak
