#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PrefType.h"

namespace gc::soak {

// What a writer child told its parent about its saved-key writes before it was killed: each write
// as it began ("W key type value"), and each return ("R"). Writes run one at a time, so at most
// the last begun write had not returned when the child died.
class SaveJournal {
 public:
  static std::string BeginLine(const PrefEntry& write);
  static constexpr std::string_view kReturnedLine = "R\n";

  // Takes the bytes read from the child, in any pieces; a last line the kill cut short is dropped.
  void Feed(std::string_view bytes);

  const std::vector<PrefEntry>& begun() const { return begun_; }
  size_t returned() const { return returned_; }

 private:
  void TakeLine(std::string_view line);

  std::string pending_;
  std::vector<PrefEntry> begun_;
  size_t returned_ = 0;
};

// Compares the reopened store with what it must hold: each key its value from before the trial,
// or the last write to it that returned, or the write in flight when the child died. Returns one
// line for each key that holds anything else (a lost write), and for each key nobody wrote.
std::vector<std::string> FindLostWrites(const std::map<std::string, PrefEntry>& before, const SaveJournal& journal,
                                        const std::vector<PrefEntry>& after);

}  // namespace gc::soak
