#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/context/WindowEvent.h"

namespace gc {

struct WindowSettings {
  std::string title = "Gang City";
  int width = 1280, height = 720;
  bool resizable = true;
  bool vsync = true;
  bool fullscreen = false;
};

// Where frames are drawn: a window with an OpenGL 3.3 core context, or an offscreen EGL
// context drawing into a framebuffer object (no display needed). Creating either throws
// GraphicsError with a message naming what was found when OpenGL 3.3 cannot be had.
class GraphicsContext {
 public:
  using EventHandler = std::function<void(const WindowEvent&)>;

  static std::unique_ptr<GraphicsContext> CreateWindow(const WindowSettings& settings);
  static std::unique_ptr<GraphicsContext> CreateOffscreen(int width, int height);
  virtual ~GraphicsContext() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual bool isOffscreen() const = 0;
  // Hands every pending window event to the handler. F11 and Alt+Enter toggle fullscreen here.
  virtual void PollEvents(const EventHandler& handler) = 0;
  // Shows the finished frame (a window swaps; offscreen there is nothing to show).
  virtual void SwapBuffers() = 0;
  virtual void SetFullscreen(bool fullscreen) {}
  virtual bool fullscreen() const { return false; }
  virtual void SetVSync(bool on) {}
  // Whether buffer swaps wait for the display's refresh (the driver took the request).
  virtual bool vsync() const { return false; }
  // The display's refresh rate in Hz, 0 when it is not known (offscreen, or the display says none).
  virtual int refreshRate() const { return 0; }
  // Offscreen only: a new size for the framebuffer.
  virtual void Resize(int width, int height) {}
  // The GL framebuffer frames go to (0 for a window).
  virtual unsigned framebuffer() const = 0;

  // GL_VERSION and GL_RENDERER of the context.
  const std::string& glVersion() const { return version_; }
  const std::string& glRenderer() const { return renderer_; }
  // Whether the pixels are drawn by the CPU (Mesa's llvmpipe or softpipe, SwiftShader).
  bool softwareRasteriser() const;

 protected:
  // Reads the context's strings; throws GraphicsError when it is older than OpenGL 3.3
  // (or OpenGL ES 3.0). `what` names the kind of context in the message.
  void CheckVersion(const std::string& what);

 private:
  std::string version_, renderer_;
};

}  // namespace gc
