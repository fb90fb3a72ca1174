/*
 * Draws the overlay's triangles with one shader program and one vertex buffer. The constructor
 * records the vertex layout once; each Draw uploads the whole vertex list and then issues one draw
 * call per non-empty command. The GL context must be current for construction, drawing and
 * destruction.
 */
#include "engine/render/GLOverlayPass.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "engine/render/ShaderCode.h"

namespace gc {

GLOverlayPass::GLOverlayPass()
    : program_(std::make_unique<GLProgram>("overlay", ShaderCode::kOverlayVertex, ShaderCode::kOverlayFragment)) {
  screenSize_ = program_->Uniform("u_screenSize");
  mainTex_ = program_->Uniform("u_mainTex");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
  glEnableVertexAttribArray(0);
  // The vertex array remembers the buffer bound at this moment, so the bind above must come first.
  // Positions 0, 1 and 2 must match the vertex shader's inputs.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), offset(offsetof(OverlayVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), offset(offsetof(OverlayVertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalised: a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(OverlayVertex), offset(offsetof(OverlayVertex, color)));
}

GLOverlayPass::~GLOverlayPass() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

int GLOverlayPass::Draw(const Overlay& overlay, GLResourceCache& cache, int width, int height) {
  if (overlay.empty()) return 0;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that a see-through element keeps an opaque target opaque: 0.5
  // over 1.0 gives 0.5 + 1.0 * 0.5 = 1.0.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_->Use();
  glUniform2f(screenSize_, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(mainTex_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.vertices().size() * sizeof(OverlayVertex)),
               overlay.vertices().data(), GL_STREAM_DRAW);
  int draws = 0;
  for (const OverlayCommand& c : overlay.commands()) {
    if (c.vertexCount == 0) continue;
    // A negative width means no clipping; a zero width still clips, and everything is cut away.
    if (c.clip.width >= 0.0f) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(std::floor(c.clip.x)), static_cast<GLint>(std::floor(c.clip.y)),
                static_cast<GLsizei>(std::ceil(c.clip.width)), static_cast<GLsizei>(std::ceil(c.clip.height)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, cache.TextureObject(c.texture));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.firstVertex), static_cast<GLsizei>(c.vertexCount));
    ++draws;
  }
  // Scissoring would also limit later clears. Depth test, culling and depth writes stay off on
  // return.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  return draws;
}

}  // namespace gc
