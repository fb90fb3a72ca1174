/*
 * Draws the triangles an Overlay has gathered, on top of what is already on the screen. The
 * constructor builds two programs from the same shader sources, one with texturing and one
 * without, and records the vertex layout. Draw uploads all vertices once, then walks the commands
 * in order, since later ones cover earlier ones, and changes program or blending only when the
 * next command needs it.
 */
#include "engine/render/gl/GLOverlayPass.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "engine/render/gl/ShaderCode.h"

namespace gc {

GLOverlayPass::GLOverlayPass() : textured_(Build("overlay", "#define TEXTURE\n")), plain_(Build("overlay plain", "")) {
  textured_.gl->Use();
  // A program keeps its uniform values, so pointing the sampler at unit 0 once is enough.
  glUniform1i(textured_.gl->Uniform("u_mainTex"), 0);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
  glEnableVertexAttribArray(0);
  // The vertex array remembers the buffer bound at this call, so vbo_ has to be bound before. Draw
  // refills that same buffer and the layout stays valid.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), offset(offsetof(OverlayVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), offset(offsetof(OverlayVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(OverlayVertex), offset(offsetof(OverlayVertex, color)));
}

GLOverlayPass::~GLOverlayPass() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

GLOverlayPass::Program GLOverlayPass::Build(const char* name, const char* defines) {
  Program p{std::make_unique<GLProgram>(name, ShaderCode::kOverlayVertex, ShaderCode::kOverlayFragment, defines)};
  p.screenSize = p.gl->Uniform("u_screenSize");
  return p;
}

bool GLOverlayPass::Opaque(const Overlay& overlay, const OverlayCommand& command) {
  const OverlayVertex* v = overlay.vertices().data() + command.firstVertex;
  for (uint32_t i = 0; i < command.vertexCount; ++i)
    if ((v[i].color >> 24) != 0xffu) return false;
  return true;
}

int GLOverlayPass::Draw(const Overlay& overlay, GLResourceCache& cache, int width, int height) {
  if (overlay.empty()) return 0;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  // Alpha has its own factors so the target's coverage adds up properly: 0.5 over 0.5 gives 0.75,
  // and over an opaque target it stays 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Program* p : {&textured_, &plain_}) {
    p->gl->Use();
    glUniform2f(p->screenSize, static_cast<float>(width), static_cast<float>(height));
  }
  // The loop above ends with plain_ in use. This and the blending flag must match the real GL
  // state, or a needed switch would be skipped.
  const Program* current = &plain_;
  bool blending = false;
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.vertices().size() * sizeof(OverlayVertex)),
               overlay.vertices().data(), GL_STREAM_DRAW);
  int draws = 0;
  for (const OverlayCommand& c : overlay.commands()) {
    if (c.vertexCount == 0) continue;
    // A clip of width 0 still turns the scissor on and hides everything; only a negative width
    // means no clip.
    if (c.clip.width >= 0.0f) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(std::floor(c.clip.x)), static_cast<GLint>(std::floor(c.clip.y)),
                static_cast<GLsizei>(std::ceil(c.clip.width)), static_cast<GLsizei>(std::ceil(c.clip.height)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // Plain colour needs no texture; at full alpha it covers what is under it, unblended.
    bool plain = GLResourceCache::DrawsWhite(c.texture);
    const Program& program = plain ? plain_ : textured_;
    if (&program != current) {
      program.gl->Use();
      current = &program;
    }
    // A texture may have see-through pixels whatever the vertex colours say, so textured commands
    // always blend and skip the vertex scan.
    bool blend = !plain || !Opaque(overlay, c);
    if (blend != blending) {
      if (blend)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
      blending = blend;
    }
    if (!plain) glBindTexture(GL_TEXTURE_2D, cache.TextureObject(c.texture));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.firstVertex), static_cast<GLsizei>(c.vertexCount));
    ++draws;
  }
  // A scissor left on would also cut later clears and draws.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  return draws;
}

}  // namespace gc
