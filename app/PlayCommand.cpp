#include "app/PlayCommand.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <thread>

#include "app/FramePacer.h"
#include "app/FrameTarget.h"
#include "app/GameSession.h"
#include "app/TestPadHook.h"
#include "app/WindowEventRouter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WallClock.h"
#include "engine/render/context/GraphicsError.h"
#include "engine/render/components/RenderService.h"

namespace gc::app {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;
std::atomic<bool> interrupted{false};

void OnInterrupt(int) { interrupted = true; }

bool DisplayAvailable() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display && *display) || (wayland && *wayland);
}

// How many frames the command line allows: --frames, --seconds at 60 a second, or no end.
long FrameLimit(const CommandLine& cl) {
  if (cl.frames) return *cl.frames;
  if (cl.seconds) return static_cast<long>(*cl.seconds / kHeadlessFrame + 0.5);
  return -1;
}

bool ShouldStop(long frame, long limit) {
  return interrupted || Application::quitRequested() || (limit >= 0 && frame >= limit);
}

void SaveScreenshot(World& world, const std::string& path) {
  RenderService::Of(world).SaveScreenshot(path);
  Debug::Log("screenshot written to " + path);
}

std::string ScreenshotName() {
  std::string stamp = WallClock::LocalIsoText();
  for (char& c : stamp)
    if (c == ':') c = '-';
  return (DataFolder::Ensure() / ("screenshot-" + stamp + ".png")).string();
}

// F12 in a window: a picture that cannot be written is logged and the game plays on.
void SaveRequestedScreenshot(World& world) {
  try {
    SaveScreenshot(world, ScreenshotName());
  } catch (const std::runtime_error& e) {
    Debug::LogError(e.what());
  }
}

// Headless frames are 1/60 s of game time each; without a set length they keep real time, so a
// headless game plays like one. With --screenshot they are drawn offscreen.
int RunHeadless(GameSession& session, const CommandLine& cl, FrameTarget* offscreen) {
  long limit = FrameLimit(cl);
  bool paced = limit < 0;
  auto next = std::chrono::steady_clock::now();
  for (long frame = 0; !ShouldStop(frame, limit); ++frame) {
    session.Frame(kHeadlessFrame);
    if (paced) {
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  if (offscreen) SaveScreenshot(session.world(), cl.screenshot);
  return 0;
}

// The game's fullscreen request (the settings panel) goes to the window; the window's own
// toggle (F11, Alt+Enter) and a refusal come back to the game.
void FollowFullScreen(GraphicsContext& context) {
  if (std::optional<bool> asked = Screen::TakeFullScreenRequest())
    if (*asked != context.fullscreen()) context.SetFullscreen(*asked);
  Screen::ShowFullScreen(context.fullscreen());
}

// A window at the display's rate (a paused game slower): frames take the real time between them.
int RunWindow(GameSession& session, const CommandLine& cl, FrameTarget& window) {
  WindowEventRouter router;
  long limit = FrameLimit(cl);
  double played = 0.0;
  FramePacer pacer(window.context().refreshRate(), window.context().vsync());
  Debug::Log("frames paced at " + std::to_string(pacer.rate()) + " Hz" +
             (window.context().vsync() ? " with vertical sync" : ", no vertical sync"));
  std::unique_ptr<TestPadHook> testPad = TestPadHook::FromEnvironment();
  auto last = std::chrono::steady_clock::now();
  for (long frame = 0; !ShouldStop(frame, cl.seconds ? -1 : limit); ++frame) {
    if (testPad) testPad->Poll();
    window.context().PollEvents([&router](const WindowEvent& e) { router.Route(e); });
    FollowFullScreen(window.context());
    auto now = std::chrono::steady_clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    session.Frame(frame == 0 ? kHeadlessFrame : dt);
    pacer.WaitAfter(now, Time::timeScale() == 0.0f);
    if (router.TakeScreenshotRequest()) SaveRequestedScreenshot(session.world());
    played += frame == 0 ? kHeadlessFrame : dt;
    if (cl.seconds && played >= *cl.seconds) break;
  }
  if (!cl.screenshot.empty()) SaveScreenshot(session.world(), cl.screenshot);
  return 0;
}

}  // namespace

int RunPlayCommand(const CommandLine& cl) {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  bool headless = cl.headless || !DisplayAvailable();
  if (!cl.headless && headless) Debug::Log("no display found: running headless");
  Application::SetHeadless(headless);
  std::unique_ptr<FrameTarget> target;
  try {
    if (!headless)
      target = FrameTarget::Window();
    else if (!cl.screenshot.empty())
      target = FrameTarget::Offscreen(1280, 720);
  } catch (const GraphicsError& e) {
    std::cerr << "gangcity: cannot draw: " << e.what() << '\n';
    return 3;
  }
  if (!headless) AudioSystem::SetDefaultOutput(AudioOutput::Speakers);
  GameSession session(cl);
  if (target) RenderService::Of(session.world()).SetServer(&target->renderer());
  if (!session.Start(cl.scene)) return 1;
  try {
    return headless ? RunHeadless(session, cl, target.get()) : RunWindow(session, cl, *target);
  } catch (const std::runtime_error& e) {
    std::cerr << "gangcity: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace gc::app
