#include "app/PrefsCommand.h"

#include <cstdio>
#include <iostream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PrefsStore.h"

namespace gc::app {
namespace {

// A listing has one key a line and tab-separated columns, so a tab, a line break or another
// control character inside a key or value is written as a C escape, and so is the backslash.
std::string ListingText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          char escape[5];
          std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out;
}

const PrefProblem* FindProblem(const PrefsStore& store, const std::string& key) {
  for (const PrefProblem& p : store.unreadable())
    if (p.key == key) return &p;
  return nullptr;
}

// Opening the store has logged every unreadable key; list and get exit 1 while there are any.
int List(const PrefsStore& store) {
  for (const PrefEntry& e : store.List())
    std::cout << ListingText(e.key) << '\t' << PrefTypeName(e.type) << '\t' << ListingText(e.value) << '\n';
  return store.unreadable().empty() ? 0 : 1;
}

int Get(const PrefsStore& store, const std::string& key, const std::filesystem::path& file) {
  if (const PrefProblem* problem = FindProblem(store, key)) {
    std::cerr << "gangcity: key '" << key << "' in " << file.string() << ' ' << problem->what << '\n';
    return 1;
  }
  auto entry = store.Find(key);
  if (!entry) {
    std::cerr << "gangcity: no saved key \"" << key << "\" in " << file.string() << '\n';
    return 1;
  }
  std::cout << entry->value << '\n';
  return 0;
}

int Set(PrefsStore& store, const std::string& key, const std::string& value) {
  std::string refused = store.SetFromText(key, value);
  if (!refused.empty()) {
    std::cerr << "gangcity: " << refused << '\n';
    return 2;
  }
  if (!store.writeError().empty()) {
    std::cerr << "gangcity: the value was not saved: " << store.writeError() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int RunPrefsCommand(const CommandLine& cl) {
  std::filesystem::path file = DataFolder::File(cl.nativeStore ? PrefsStore::kNativeFile : PrefsStore::kGameFile);
  std::unique_ptr<PrefsStore> store = PrefsStore::Open(file);
  if (cl.prefsAction == "list") return List(*store);
  if (cl.prefsAction == "get") return Get(*store, cl.prefsKey, file);
  return Set(*store, cl.prefsKey, cl.prefsValue);
}

}  // namespace gc::app
