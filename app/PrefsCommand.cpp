#include "app/PrefsCommand.h"

#include <iostream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PrefsStore.h"

namespace gc::app {

int RunPrefsCommand(const CommandLine& cl) {
  std::filesystem::path file = DataFolder::File(cl.nativeStore ? PrefsStore::kNativeFile : PrefsStore::kGameFile);
  std::unique_ptr<PrefsStore> store = PrefsStore::Open(file);
  if (cl.prefsAction == "list") {
    for (const PrefEntry& e : store->List()) std::cout << e.key << '\t' << PrefTypeName(e.type) << '\t' << e.value << '\n';
    return 0;
  }
  if (cl.prefsAction == "get") {
    auto entry = store->Find(cl.prefsKey);
    if (!entry) {
      std::cerr << "gangcity: no saved key \"" << cl.prefsKey << "\" in " << file.string() << '\n';
      return 1;
    }
    std::cout << entry->value << '\n';
    return 0;
  }
  std::string refused = store->SetFromText(cl.prefsKey, cl.prefsValue);
  if (!refused.empty()) {
    std::cerr << "gangcity: " << refused << '\n';
    return 2;
  }
  return 0;
}

}  // namespace gc::app
