/*
 * Declares the SDL window behind GraphicsContext. It caches the drawable's size and the fullscreen
 * state, so asking for them makes no SDL call, and it owns the controller translation, which is
 * fed from the same event queue.
 */
#pragma once
#include "engine/render/context/ControllerEvents.h"
#include "engine/render/context/GraphicsContext.h"

// Forward declarations keep SDL's headers out of the files that include this one.
union SDL_Event;
struct SDL_Window;

namespace gc {

// A desktop window through SDL2 with an OpenGL 3.3 core context.
class WindowContext final : public GraphicsContext {
 public:
  explicit WindowContext(const WindowSettings& settings);
  ~WindowContext() override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  bool isOffscreen() const override { return false; }
  void PollEvents(const EventHandler& handler) override;
  void SwapBuffers() override;
  void SetFullscreen(bool fullscreen) override;
  bool fullscreen() const override { return fullscreen_; }
  void SetVSync(bool on) override;
  bool vsync() const override;
  int refreshRate() const override;
  unsigned framebuffer() const override { return 0; }

 private:
  void Translate(const SDL_Event& e, const EventHandler& handler);
  void TranslateWindowEvent(const SDL_Event& e, const EventHandler& handler);
  bool HandleFullscreenKeys(const SDL_Event& e);
  void UpdateSize();
  // Turns a y counted down from the top into one counted up from the bottom: with height_ 720, 100
  // becomes 620.
  float FlipY(float y) const { return static_cast<float>(height_) - y; }

  SDL_Window* window_ = nullptr;
  void* glContext_ = nullptr;
  ControllerEvents controllers_;
  int width_ = 0, height_ = 0;
  bool fullscreen_ = false;
};

}  // namespace gc
