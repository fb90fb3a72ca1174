/*
 * Draws particles as instanced quads turned towards the camera. Prepare runs once a frame: it
 * sorts the draws, packs their particles into one instance buffer and notes a group for each run
 * with the same texture, blend and layer. Draw then runs for each camera, reusing that buffer and
 * issuing one call per group the camera's mask lets through. The texture pointers kept in the
 * groups must stay valid until the last Draw of the frame.
 */
#include "engine/render/gl/GLParticlePass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/gl/ShaderCode.h"

namespace gc {

GLParticlePass::GLParticlePass()
    : program_(std::make_unique<GLProgram>("particles", ShaderCode::kParticleVertex, ShaderCode::kParticleFragment)) {
  viewProj_ = program_->Uniform("u_viewProj");
  right_ = program_->Uniform("u_cameraRight");
  up_ = program_->Uniform("u_cameraUp");
  mainTex_ = program_->Uniform("u_mainTex");
  softDot_ = program_->Uniform("u_softDot");
  // Two triangles forming a square of side 1 around the origin, shared by every particle.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &quad_);
  glGenBuffers(1, &instanceBuffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (int a = 1; a <= 2; ++a) {
    glEnableVertexAttribArray(a);
    // Divisor 1 moves these attributes on once per particle instead of once per corner. Their
    // pointers are set in Draw, because they differ by group.
    glVertexAttribDivisor(a, 1);
  }
}

GLParticlePass::~GLParticlePass() {
  glDeleteBuffers(1, &quad_);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

void GLParticlePass::Prepare(const std::vector<ParticleDraw>& draws) {
  instances_.clear();
  groups_.clear();
  std::vector<const ParticleDraw*> order;
  for (const ParticleDraw& d : draws)
    if (d.simulation && d.simulation->particleCount() > 0) order.push_back(&d);
  // Brings equal keys together so they merge into one group. Being stable, the sort keeps draws
  // with equal keys in the order they were given.
  std::stable_sort(order.begin(), order.end(), [](const ParticleDraw* a, const ParticleDraw* b) {
    if (a->texture != b->texture) return a->texture < b->texture;
    if (a->blend != b->blend) return a->blend < b->blend;
    return a->layer < b->layer;
  });
  for (const ParticleDraw* d : order) {
    if (groups_.empty() || groups_.back().texture != d->texture || groups_.back().blend != d->blend ||
        groups_.back().layer != d->layer)
      groups_.push_back({d->texture, d->blend, d->layer, static_cast<uint32_t>(instances_.size()), 0});
    for (const Particle& p : d->simulation->particles()) {
      Vector3 w = d->simulation->WorldPosition(p);
      instances_.push_back({{w.x, w.y, w.z, p.size}, {p.color.r, p.color.g, p.color.b, p.color.a}});
    }
    // Counted from the group's start, so it grows with each draw that joins: 30 particles and then
    // 20 more give 30, then 50.
    groups_.back().count = static_cast<uint32_t>(instances_.size()) - groups_.back().first;
  }
  if (instances_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
               GL_STREAM_DRAW);
}

int GLParticlePass::Draw(const RenderCamera& camera, const Matrix4x4& viewProjection, GLResourceCache& cache) {
  if (instances_.empty()) return 0;
  program_->Use();
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, viewProjection.m);
  Vector3 right = camera.rotation * Vector3::right(), up = camera.rotation * Vector3::up();
  glUniform3f(right_, right.x, right.y, right.z);
  glUniform3f(up_, up.x, up.y, up.z);
  glUniform1i(mainTex_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glEnable(GL_DEPTH_TEST);
  // Particles are tested against the scene's depth but do not write their own, so solids hide them
  // while they never cut holes in each other.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  int draws = 0;
  for (const Group& g : groups_) {
    // The mask with 31 keeps the shift within 32 bits; layer 3 tests bit value 8.
    if (((1u << (g.layer & 31)) & camera.cullingMask) == 0) continue;
    // The draw call below starts at instance 0, so the group's start goes into the pointers. An
    // Instance is 32 bytes: a group starting at 50 reads positions from byte 1600 and colours from
    // 1616.
    size_t base = g.first * sizeof(Instance);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<const void*>(base));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, color)));
    // Additive keeps what is behind and adds to it, so overlapping particles brighten; the other
    // mode covers it in proportion to alpha.
    if (g.blend == RenderMode::Additive)
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUniform1i(softDot_, g.texture ? 0 : 1);
    glBindTexture(GL_TEXTURE_2D, cache.TextureObject(g.texture));
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(g.count));
    ++draws;
  }
  glDisable(GL_BLEND);
  // With depth writes left off, later depth clears and solid draws would not reach the depth
  // buffer.
  glDepthMask(GL_TRUE);
  return draws;
}

}  // namespace gc
