#include "app/PlayCommand.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace gc::app {
namespace {

std::atomic<bool> interrupted{false};

void OnInterrupt(int) { interrupted = true; }

bool DisplayAvailable() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display && *display) || (wayland && *wayland);
}

// Headless frames are 1/60 s of game time each; without a set duration they are paced to real
// time, so a headless game plays like one.
int RunHeadless(GameSession& session, const CommandLine& cl) {
  constexpr double kFrame = 1.0 / 60.0;
  bool paced = !cl.seconds && !cl.frames;
  long maxFrames = cl.frames ? *cl.frames : cl.seconds ? static_cast<long>(*cl.seconds / kFrame + 0.5) : -1;
  auto next = std::chrono::steady_clock::now();
  for (long frame = 0; maxFrames < 0 || frame < maxFrames; ++frame) {
    if (interrupted || Application::quitRequested()) break;
    session.Frame(kFrame);
    if (paced) {
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  return 0;
}

}  // namespace

int RunPlayCommand(const CommandLine& cl) {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  bool headless = cl.headless || !DisplayAvailable();
  if (!cl.headless && headless) Debug::Log("no display found: running headless");
  Application::SetHeadless(headless);
  GameSession session(cl);
  if (!session.Start(cl.scene)) return 1;
  return RunHeadless(session, cl);
}

}  // namespace gc::app
