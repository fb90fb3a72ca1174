#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PrefType.h"

namespace gc::soak {

// One write call: a single key, or a group of keys written together (a purchase, a mission won).
using WriteGroup = std::vector<PrefEntry>;

// What a writer child told its parent about its saved-key writes before it was killed: each write
// as it began ("W key type value", or "G n" and the group's n "W" lines), and each return ("R").
// Writes run one at a time, so at most the last begun write had not returned when the child died.
class SaveJournal {
 public:
  static std::string BeginLine(const PrefEntry& write);
  // One text, so that a single write(2) tells the whole group or nothing.
  static std::string BeginLines(const WriteGroup& group);
  static constexpr std::string_view kReturnedLine = "R\n";

  // Takes the bytes read from the child, in any pieces; a last line the kill cut short is dropped.
  void Feed(std::string_view bytes);

  const std::vector<WriteGroup>& begun() const { return begun_; }
  size_t returned() const { return returned_; }

 private:
  void TakeLine(std::string_view line);

  std::string pending_;
  std::vector<WriteGroup> begun_;
  WriteGroup group_;      // the group being read
  size_t groupSize_ = 0;  // its announced size; 0 outside a group
  size_t returned_ = 0;
};

// Compares the reopened store with what it must hold: each key its value from before the trial,
// or the last write to it that returned, or the write in flight when the child died; a group in
// flight must be kept whole or not at all. Returns one line for each key that holds anything else
// (a lost write), for each key nobody wrote, and for a group kept in part.
std::vector<std::string> FindLostWrites(const std::map<std::string, PrefEntry>& before, const SaveJournal& journal,
                                        const std::vector<PrefEntry>& after);

}  // namespace gc::soak
