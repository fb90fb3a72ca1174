/*
 * Owns the depth texture that the sun's pass draws into and the lit shader samples with a depth
 * comparison. Prepare rebuilds texture and framebuffer when the size changes and otherwise passes
 * only the filter choice on to SetSoft.
 */
#include "engine/render/gl/GLShadowMap.h"

#include <epoxy/gl.h>

#include "engine/render/context/GraphicsError.h"

namespace gc {

GLShadowMap::~GLShadowMap() { Release(); }

void GLShadowMap::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  size_ = 0;
}

void GLShadowMap::SetSoft(bool soft) {
  if (soft == soft_) return;
  soft_ = soft;
  // Linear filtering with depth comparison blends 2x2 texels at shadow edges, at twice the cost.
  GLint filter = soft ? GL_LINEAR : GL_NEAREST;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// Only a rebuild leaves the framebuffer bound, so callers must bind it before drawing.
void GLShadowMap::Prepare(int size, bool soft) {
  if (size == size_) {
    SetSoft(soft);
    return;
  }
  Release();
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // 16 bits are plenty over the map's few hundred metres and halve what is cleared and read.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Needed by the shader's sampler2DShadow: a sample gives 1, lit, where the tested depth is at
  // most the stored one, and 0 behind it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  GLenum none = GL_NONE;
  // There is no colour attachment, so drawing and reading colour are both turned off.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw GraphicsError("Shadow map of " + std::to_string(size) + " texels is not supported by this OpenGL");
  // Set only after the completeness check, so after a throw size_ is still 0 and the next Prepare
  // releases the leftovers and tries again.
  size_ = size;
  // The opposite value gets SetSoft past its early return, so the new texture does receive its
  // filters in place of OpenGL's mipmapped default.
  soft_ = !soft;
  SetSoft(soft);
}

}  // namespace gc
