/*
 * Owns a framebuffer with a colour and a depth-stencil renderbuffer. Resize rebuilds all three
 * when the size changes, and StretchOnto copies the colour to another framebuffer.
 */
#include "engine/render/gl/GLSceneTarget.h"

#include <epoxy/gl.h>

namespace gc {

GLSceneTarget::~GLSceneTarget() { Release(); }

// Zeroing the names makes a second call harmless and makes the next Resize build afresh.
void GLSceneTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  width_ = height_ = 0;
}

// A rebuild leaves this framebuffer bound, while an unchanged size leaves the bindings alone.
void GLSceneTarget::Resize(int width, int height) {
  if (framebuffer_ && width == width_ && height == height_) return;
  Release();
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  width_ = width;
  height_ = height;
}

void GLSceneTarget::StretchOnto(unsigned target, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // Only colour is copied: OpenGL allows linear filtering for colour but not for depth or stencil.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  // Reading and drawing both end up on the target, ready for what is drawn over the picture.
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace gc
