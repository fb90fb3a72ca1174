#include "reliability/kill/SaveJournal.h"

#include <optional>

namespace gc::soak {
namespace {

std::string Describe(const std::optional<PrefEntry>& entry) {
  if (!entry) return "nothing";
  return std::string(PrefTypeName(entry->type)) + " '" + entry->value + "'";
}

bool Same(const std::optional<PrefEntry>& a, const std::optional<PrefEntry>& b) {
  if (!a || !b) return !a && !b;
  return a->type == b->type && a->value == b->value;
}

}  // namespace

std::string SaveJournal::BeginLine(const PrefEntry& write) {
  return "W " + write.key + '\t' + PrefTypeName(write.type) + '\t' + write.value + '\n';
}

void SaveJournal::Feed(std::string_view bytes) {
  pending_.append(bytes);
  size_t start = 0;
  for (size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1)
    TakeLine(std::string_view(pending_).substr(start, end - start));
  pending_.erase(0, start);
}

void SaveJournal::TakeLine(std::string_view line) {
  if (line == "R") {
    if (returned_ < begun_.size()) ++returned_;
    return;
  }
  if (line.substr(0, 2) != "W ") return;
  line.remove_prefix(2);
  size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
  if (tab1 == std::string_view::npos || tab2 == std::string_view::npos) return;
  PrefType type = line.substr(tab1 + 1, tab2 - tab1 - 1) == "int" ? PrefType::Int : PrefType::Text;
  begun_.push_back({std::string(line.substr(0, tab1)), type, std::string(line.substr(tab2 + 1))});
}

std::vector<std::string> FindLostWrites(const std::map<std::string, PrefEntry>& before, const SaveJournal& journal,
                                        const std::vector<PrefEntry>& after) {
  // Per key: the value it must hold, and the one in flight it may hold instead.
  std::map<std::string, std::optional<PrefEntry>> required;
  for (const auto& [key, entry] : before) required[key] = entry;
  const auto& begun = journal.begun();
  for (size_t i = 0; i < journal.returned(); ++i) required[begun[i].key] = begun[i];
  std::optional<PrefEntry> inFlight;
  if (journal.returned() < begun.size()) {
    inFlight = begun[journal.returned()];
    required.try_emplace(inFlight->key, std::nullopt);
  }

  std::map<std::string, PrefEntry> found;
  for (const PrefEntry& e : after) found.emplace(e.key, e);
  std::vector<std::string> lost;
  for (const auto& [key, must] : required) {
    auto it = found.find(key);
    std::optional<PrefEntry> holds = it == found.end() ? std::nullopt : std::optional<PrefEntry>(it->second);
    if (Same(holds, must) || (inFlight && inFlight->key == key && Same(holds, inFlight))) continue;
    lost.push_back("key '" + key + "' holds " + Describe(holds) + ", but the last write that returned left " +
                   Describe(must));
  }
  for (const auto& [key, entry] : found)
    if (!required.count(key)) lost.push_back("key '" + key + "' holds " + Describe(entry) + ", which nobody wrote");
  return lost;
}

}  // namespace gc::soak
