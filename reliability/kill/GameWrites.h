#pragma once
#include <filesystem>

namespace gc::soak {

// The child of a kill trial: opens the saved keys at `file` as the game does and writes them as
// play does, for ever, telling `reportFd` about each write as it begins and when it returns
// (SaveJournal's lines). Rounds of: cash for three kills, a gun bought in the store (cash and item
// as one group), a mission won (reward, unlock and completion as one group; after the last level
// the reset), a daily-bonus claim, then the last-played date. Returns only when a write is refused, with the reason
// reported.
[[noreturn]] void WriteLikeTheGame(const std::filesystem::path& file, int reportFd);

}  // namespace gc::soak
