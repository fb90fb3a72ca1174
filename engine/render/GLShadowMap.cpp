/*
 * Owns a depth texture and the framebuffer that renders into it, both remade by Prepare when the
 * size changes. Release zeroes the handles and the size together, so it can run repeatedly and a
 * later Prepare starts afresh. Creation and deletion alike, the destructor included, need the
 * OpenGL context to be current.
 */
#include "engine/render/GLShadowMap.h"

#include <epoxy/gl.h>

#include "engine/render/GraphicsError.h"

namespace gc {

GLShadowMap::~GLShadowMap() { Release(); }

void GLShadowMap::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  size_ = 0;
}

// A call with the current size leaves the OpenGL bindings alone, while a rebuild leaves the new
// texture and framebuffer bound.
void GLShadowMap::Prepare(int size) {
  if (size == size_) return;
  Release();
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Linear filtering with depth comparison gives a free 2x2 blend at shadow edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // There is no colour attachment, so drawing and reading colour are both switched off.
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw GraphicsError("Shadow map of " + std::to_string(size) + " texels is not supported by this OpenGL");
  // Set last: if the check above throws, size_ is still 0 and the next call with a real size frees
  // the partial objects and tries again.
  size_ = size;
}

}  // namespace gc
