/*
 * Runs an SDL window with an OpenGL context and turns SDL's events into the game's. The
 * constructor starts SDL, opens the window, creates the context, checks it and reads the drawable
 * size; the destructor undoes this in reverse order. PollEvents offers each event to
 * HandleFullscreenKeys first, then to Translate, which passes window events to
 * TranslateWindowEvent and pad events to controllers_. UpdateSize keeps width_ and height_ current
 * for the coordinate conversions, which put the origin at the bottom left.
 */
#include "engine/render/context/WindowContext.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/context/GraphicsError.h"
#include "engine/render/context/KeyNames.h"

namespace gc {

std::unique_ptr<GraphicsContext> GraphicsContext::CreateWindow(const WindowSettings& settings) {
  return std::make_unique<WindowContext>(settings);
}

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

// Copies the text at once, because later SDL calls may overwrite SDL's buffer.
std::string SdlError() { return SDL_GetError(); }

// What plain OpenGL this display offers, for the message when 3.3 core is refused.
std::string ProbeOfferedVersion(SDL_Window* window) {
  // Drops the 3.3 core request so the driver can offer its default context; creating it also makes
  // it current, which glGetString needs.
  SDL_GL_ResetAttributes();
  SDL_GLContext probe = SDL_GL_CreateContext(window);
  if (!probe) return "no OpenGL context at all (" + SdlError() + ")";
  const GLubyte* v = glGetString(GL_VERSION);
  const GLubyte* r = glGetString(GL_RENDERER);
  std::string found = std::string("OpenGL '") + (v ? reinterpret_cast<const char*>(v) : "?") + "' on '" +
                      (r ? reinterpret_cast<const char*>(r) : "?") + "'";
  SDL_GL_DeleteContext(probe);
  return found;
}
}  // namespace

WindowContext::WindowContext(const WindowSettings& settings) {
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    const char* display = std::getenv("DISPLAY");
    throw GraphicsError("Cannot open a window: " + SdlError() + " (DISPLAY is " +
                        (display ? std::string("'") + display + "'" : std::string("not set")) +
                        "); run with --headless, or under Xvfb");
  }
  // These must be set before the window and context are created, since SDL reads them then.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // With high DPI allowed, the drawable can have more pixels than the size asked for, so
  // UpdateSize reads it back later.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  if (!window_) {
    std::string error = SdlError();
    SDL_QuitSubSystem(kSubsystems);
    throw GraphicsError("Cannot open a " + std::to_string(settings.width) + "x" + std::to_string(settings.height) +
                        " OpenGL window: " + error);
  }
  glContext_ = SDL_GL_CreateContext(window_);
  if (!glContext_) {
    // Taken before the probe, whose own SDL calls could replace the reason for the refusal.
    std::string error = SdlError();
    std::string found = ProbeOfferedVersion(window_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
    throw GraphicsError("The game needs an OpenGL 3.3 core context but the display refused one (" + error +
                        "); it offers " + found);
  }
  fullscreen_ = settings.fullscreen;
  try {
    CheckVersion("Window");
  } catch (...) {
    // The destructor will not run after a throw here, so the context, window and subsystems are
    // released by hand, newest first.
    SDL_GL_DeleteContext(glContext_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
    throw;
  }
  SetVSync(settings.vsync);
  UpdateSize();
  Debug::Log("Window " + std::to_string(width_) + "x" + std::to_string(height_) + ", OpenGL " + glVersion() + " on " +
             glRenderer());
}

WindowContext::~WindowContext() {
  // Pads must be closed while the subsystem is up; the destructor of controllers_ runs after this
  // body and then finds nothing to close.
  controllers_.CloseAll();
  SDL_GL_DeleteContext(glContext_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

void WindowContext::UpdateSize() { SDL_GL_GetDrawableSize(window_, &width_, &height_); }

void WindowContext::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void WindowContext::SetVSync(bool on) {
  // Adaptive sync first, plain sync when the driver has no adaptive mode.
  if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

// Adaptive sync reads back as -1 and plain sync as 1, so a nonzero test covers both.
bool WindowContext::vsync() const { return SDL_GL_GetSwapInterval() != 0; }

int WindowContext::refreshRate() const {
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void WindowContext::SetFullscreen(bool fullscreen) {
  // The flag changes when SDL accepts the switch, so after a refusal the next toggle still aims at
  // the same mode.
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = fullscreen;
  UpdateSize();
}

bool WindowContext::HandleFullscreenKeys(const SDL_Event& e) {
  // Repeats are passed over, so holding F11 toggles once. They go on to the handler as key events,
  // as does the release; the first press does not.
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  SDL_Keycode key = e.key.keysym.sym;
  bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
  if (key != SDLK_F11 && !altEnter) return false;
  SetFullscreen(!fullscreen_);
  return true;
}

void WindowContext::PollEvents(const EventHandler& handler) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (HandleFullscreenKeys(e)) continue;
    Translate(e, handler);
  }
}

void WindowContext::Translate(const SDL_Event& e, const EventHandler& handler) {
  WindowEvent out;
  switch (e.type) {
    case SDL_QUIT: out.type = WindowEventType::CloseRequested; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = e.type == SDL_KEYDOWN ? WindowEventType::KeyDown : WindowEventType::KeyUp;
      out.key = KeyNames::FromScancode(e.key.keysym.scancode);
      out.repeat = e.key.repeat != 0;
      break;
    case SDL_TEXTINPUT:
      out.type = WindowEventType::TextInput;
      out.text = e.text.text;
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // touches come as touches
      out.type = WindowEventType::MouseMove;
      out.position = {static_cast<float>(e.motion.x), FlipY(static_cast<float>(e.motion.y))};
      out.delta = {static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::MouseDown : WindowEventType::MouseUp;
      static constexpr int kButtons[] = {0, 0, 2, 1, 3, 4};  // SDL counts left, middle, right, x1, x2 from 1
      // Gives 0 for left, 1 for right and 2 for middle; buttons past the table shift down by one,
      // so SDL's 6 becomes 5, following x2 at 4.
      out.button = e.button.button < 6 ? kButtons[e.button.button] : e.button.button - 1;
      out.position = {static_cast<float>(e.button.x), FlipY(static_cast<float>(e.button.y))};
      break;
    }
    case SDL_MOUSEWHEEL:
      out.type = WindowEventType::MouseWheel;
      out.delta = {e.wheel.preciseX, e.wheel.preciseY};
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      out.type = e.type == SDL_FINGERDOWN ? WindowEventType::TouchDown
                 : e.type == SDL_FINGERUP ? WindowEventType::TouchUp
                                          : WindowEventType::TouchMove;
      out.fingerId = static_cast<int64_t>(e.tfinger.fingerId);
      // Finger coordinates run from 0 to 1, down from the top: in a 1280 by 720 drawable (0.25,
      // 0.25) becomes (320, 540).
      out.position = {e.tfinger.x * width_, (1.0f - e.tfinger.y) * height_};
      out.delta = {e.tfinger.dx * width_, -e.tfinger.dy * height_};
      break;
    // Returns at once, since the callee calls the handler itself; a break would send the unfilled
    // `out` as well.
    case SDL_WINDOWEVENT: TranslateWindowEvent(e, handler); return;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: controllers_.Translate(e, handler); return;
    default: return;
  }
  handler(out);
}

void WindowContext::TranslateWindowEvent(const SDL_Event& e, const EventHandler& handler) {
  WindowEvent out;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Measured again in pixels rather than taken from the event, whose size is in window units.
      UpdateSize();
      out.type = WindowEventType::Resized;
      out.width = width_;
      out.height = height_;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.type = WindowEventType::FocusLost; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = WindowEventType::FocusGained; break;
    case SDL_WINDOWEVENT_MINIMIZED: out.type = WindowEventType::Minimized; break;
    case SDL_WINDOWEVENT_RESTORED: out.type = WindowEventType::Restored; break;
    // SDL also sends SDL_QUIT when the last window closes, so a handler can get CloseRequested
    // twice.
    case SDL_WINDOWEVENT_CLOSE: out.type = WindowEventType::CloseRequested; break;
    default: return;
  }
  handler(out);
}

}  // namespace gc
