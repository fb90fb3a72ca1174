#pragma once
#include <memory>

#include "engine/core/LaunchOptions.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "game/session/DataHolderScript.h"
#include "tests/support/TestWorld.h"

namespace gc::test {

// A headless world with saved keys in memory, a clean analytics record and a fresh session state.
class SessionWorld : public TestWorld {
 protected:
  SessionWorld() {
    PlayerPrefs::slot().Use(prefs.get());
    Analytics::Reset();
    Application::Reset();
    Time::SetTimeScale(1.0f);
  }
  ~SessionWorld() override {
    Time::SetTimeScale(1.0f);
    PlayerPrefs::slot().Use(nullptr);
    LaunchOptions::current().level.reset();
  }

  std::unique_ptr<PrefsStore> prefs = PrefsStore::InMemory();
};

}  // namespace gc::test
