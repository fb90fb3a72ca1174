/*
 * Turns saved-key writes into report lines, reads those lines back on the other side of the pipe,
 * and compares a reopened store with them. Feed cuts the bytes into lines, and TakeLine files each
 * complete write or group in begun_ and counts the returns. Writes run one after another, so the
 * first returned_ entries of begun_ are finished and the next one, if there is one, was in flight;
 * FindLostWrites rests on that order.
 */
#include "reliability/kill/SaveJournal.h"

#include <optional>

namespace gc::soak {
namespace {

std::string Describe(const std::optional<PrefEntry>& entry) {
  if (!entry) return "nothing";
  return std::string(PrefTypeName(entry->type)) + " '" + entry->value + "'";
}

// Two missing entries are the same and a missing one differs from any present one; the keys are
// not compared.
bool Same(const std::optional<PrefEntry>& a, const std::optional<PrefEntry>& b) {
  if (!a || !b) return !a && !b;
  return a->type == b->type && a->value == b->value;
}

}  // namespace

// The value comes last, so it may hold tabs, but a key may hold neither a tab nor a newline and a
// value no newline, or TakeLine would split the line wrongly.
std::string SaveJournal::BeginLine(const PrefEntry& write) {
  return "W " + write.key + '\t' + PrefTypeName(write.type) + '\t' + write.value + '\n';
}

std::string SaveJournal::BeginLines(const WriteGroup& group) {
  std::string lines = "G " + std::to_string(group.size()) + '\n';
  for (const PrefEntry& write : group) lines += BeginLine(write);
  return lines;
}

void SaveJournal::Feed(std::string_view bytes) {
  pending_.append(bytes);
  size_t start = 0;
  for (size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1)
    TakeLine(std::string_view(pending_).substr(start, end - start));
  // Erased after the loop because the lines handed out are views into pending_; an unfinished tail
  // stays for the next Feed.
  pending_.erase(0, start);
}

void SaveJournal::TakeLine(std::string_view line) {
  if (line == "R") {
    // A return without a begun write is ignored, which keeps returned_ a valid bound for indexing
    // begun_.
    if (returned_ < begun_.size()) ++returned_;
    return;
  }
  if (line.substr(0, 2) == "G ") {
    groupSize_ = std::stoul(std::string(line.substr(2)));
    group_.clear();
    return;
  }
  if (line.substr(0, 2) != "W ") return;
  line.remove_prefix(2);
  // With no tab at all, tab1 + 1 wraps round to 0, the second search fails too, and the line is
  // dropped below.
  size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
  if (tab1 == std::string_view::npos || tab2 == std::string_view::npos) return;
  PrefType type = line.substr(tab1 + 1, tab2 - tab1 - 1) == "int" ? PrefType::Int : PrefType::Text;
  PrefEntry write{std::string(line.substr(0, tab1)), type, std::string(line.substr(tab2 + 1))};
  if (groupSize_ == 0) {
    begun_.push_back({write});
    return;
  }
  group_.push_back(write);
  // A group enters begun_ once its last announced line is in, so one that was cut short never
  // counts as begun.
  if (group_.size() < groupSize_) return;
  begun_.push_back(group_);
  groupSize_ = 0;
}

std::vector<std::string> FindLostWrites(const std::map<std::string, PrefEntry>& before, const SaveJournal& journal,
                                        const std::vector<PrefEntry>& after) {
  // Per key: the value it must hold; the group in flight may hold its new values instead.
  std::map<std::string, std::optional<PrefEntry>> required;
  for (const auto& [key, entry] : before) required[key] = entry;
  const auto& begun = journal.begun();
  // Replayed in order, so the last returned write to a key wins. With cash 100 before, 125
  // returned and 150 in flight, the store may hold 125 or 150, while 100 is a lost write.
  for (size_t i = 0; i < journal.returned(); ++i)
    for (const PrefEntry& write : begun[i]) required[write.key] = write;
  WriteGroup inFlight;
  if (journal.returned() < begun.size()) inFlight = begun[journal.returned()];
  // A key first written by the group in flight may still be absent; keys already known keep their
  // required value.
  for (const PrefEntry& write : inFlight) required.try_emplace(write.key, std::nullopt);

  std::map<std::string, PrefEntry> found;
  for (const PrefEntry& e : after) found.emplace(e.key, e);
  auto holds = [&](const std::string& key) {
    auto it = found.find(key);
    return it == found.end() ? std::nullopt : std::optional<PrefEntry>(it->second);
  };
  auto newValueIn = [&](const std::string& key) -> std::optional<PrefEntry> {
    for (const PrefEntry& write : inFlight)
      if (write.key == key) return write;
    return std::nullopt;
  };

  std::vector<std::string> lost;
  for (const auto& [key, must] : required) {
    auto newValue = newValueIn(key);
    if (Same(holds(key), must) || (newValue && Same(holds(key), newValue))) continue;
    lost.push_back("key '" + key + "' holds " + Describe(holds(key)) + ", but the last write that returned left " +
                   Describe(must));
  }
  for (const auto& [key, entry] : found)
    if (!required.count(key)) lost.push_back("key '" + key + "' holds " + Describe(entry) + ", which nobody wrote");

  // A group in flight is kept whole or not at all: no key of it new while another is old.
  size_t kept = 0, notKept = 0;
  // Say a purchase in flight takes cash from 500 to 200 and sets a gun from absent to 1. Cash 200
  // without the gun gives kept 1 and notKept 1, although each key alone passed the check above.
  for (const PrefEntry& write : inFlight) {
    if (Same(required[write.key], write)) continue;  // the same before and after: says nothing
    (Same(holds(write.key), write) ? kept : notKept) += 1;
  }
  if (kept > 0 && notKept > 0)
    lost.push_back("a group of " + std::to_string(inFlight.size()) + " writes in flight was kept in part (" +
                   std::to_string(kept) + " new, " + std::to_string(notKept) + " old)");
  return lost;
}

}  // namespace gc::soak
