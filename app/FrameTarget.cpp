/*
 * Pairs a graphics context with the renderer that draws on it, and tells the engine the device's
 * names, its largest texture and the screen size.
 */
#include "app/FrameTarget.h"

#include <epoxy/gl.h>

#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"

namespace gc::app {
namespace {

std::string GlText(GLenum name) {
  // glGetString returns null on an error, which must not reach std::string.
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "unknown";
}

}  // namespace

FrameTarget::FrameTarget(std::unique_ptr<GraphicsContext> context) : context_(std::move(context)) {
  // Declared after the context, the renderer is destroyed before it.
  renderer_ = std::make_unique<GLRenderer>(*context_);
  GLint maxTexture = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  SystemInfo::SetGraphicsDevice(GlText(GL_RENDERER), GlText(GL_VENDOR), 0, maxTexture);
  Screen::SetSize(context_->width(), context_->height());
}

std::unique_ptr<FrameTarget> FrameTarget::Window() {
  // The constructor is private, so make_unique cannot call it.
  return std::unique_ptr<FrameTarget>(new FrameTarget(GraphicsContext::CreateWindow(WindowSettings{})));
}

std::unique_ptr<FrameTarget> FrameTarget::Offscreen(int width, int height) {
  return std::unique_ptr<FrameTarget>(new FrameTarget(GraphicsContext::CreateOffscreen(width, height)));
}

}  // namespace gc::app
