/*
 * Keeps one set of OpenGL objects per mesh or texture id and hands out their names to draw with. A
 * lookup makes an empty entry for an id it has not seen, and an OpenGL name of zero or a version
 * unlike the CPU copy's sends it through Upload, which refills the objects under the same names.
 * Free drops the entries of ids that have been released. Each method that reaches OpenGL, the
 * destructor included, needs the context current, and uploads change the current bindings.
 */
#include "engine/render/gl/GLResourceCache.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/render/resources/GpuResourceIds.h"

namespace gc {

// The bytes of 255 read as 1.0 in a shader, so multiplying by this one texel leaves a colour as it
// was. That lets an untextured surface go through a shader that samples a texture.
GLResourceCache::GLResourceCache() {
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLResourceCache::~GLResourceCache() {
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
  glDeleteTextures(1, &white_);
}

// An id is looked for among the meshes first and among the textures only if it is not there, so
// one id must not stand for both. An id that was never uploaded is in neither map and is passed
// over.
void GLResourceCache::Free(const std::vector<uint64_t>& releasedIds) {
  for (uint64_t id : releasedIds) {
    if (auto m = meshes_.find(id); m != meshes_.end()) {
      glDeleteVertexArrays(1, &m->second.vao);
      glDeleteBuffers(1, &m->second.vbo);
      glDeleteBuffers(1, &m->second.ibo);
      meshes_.erase(m);
    } else if (auto t = textures_.find(id); t != textures_.end()) {
      glDeleteTextures(1, &t->second.id);
      textures_.erase(t);
    }
  }
}

// An upload leaves the vertex array bound but a cache hit binds nothing, so callers must bind the
// returned name themselves.
unsigned GLResourceCache::MeshVertexArray(const Mesh& mesh) {
  GpuMesh& gpu = meshes_[mesh.id()];
  if (gpu.vao == 0 || gpu.version != mesh.version()) Upload(mesh, gpu);
  return gpu.vao;
}

void GLResourceCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  // The vertex array comes first because it records the index buffer binding and the attribute
  // layout made while it is bound. Each attribute pointer also captures the buffer bound to
  // GL_ARRAY_BUFFER at that moment, so vbo must be bound before them.
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
               mesh.vertices().data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
               mesh.indices().data(), GL_STATIC_DRAW);
  auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  // Normalised: the shader gets each colour byte as 0 to 1, so 51 arrives as 0.2.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, color)));
  gpu.version = mesh.version();
}

unsigned GLResourceCache::TextureObject(const Texture* texture) {
  if (DrawsWhite(texture)) return white_;
  GpuTexture& gpu = textures_[texture->id()];
  if (gpu.id == 0 || gpu.version != texture->version()) Upload(*texture, gpu);
  return gpu.id;
}

void GLResourceCache::Upload(const Texture& texture, GpuTexture& gpu) {
  // Noted before glGenTextures fills in the id, since a new name has no storage yet and must take
  // the glTexImage2D path.
  bool fresh = gpu.id == 0;
  if (fresh) glGenTextures(1, &gpu.id);
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Storage is made anew only when the size differs; a changed picture of the same size is written
  // over the old one in place.
  if (fresh || gpu.width != texture.width() || gpu.height != texture.height()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.image().pixels().data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.image().pixels().data());
  }
  bool linear = texture.filterMode == FilterMode::Bilinear;
  GLint wrap = texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // One mip level per sample: trilinear filtering costs a software rasteriser a second lookup.
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // Without mipmaps the filter must not be a mipmap one: a texture larger than one texel with only
  // level 0 would be incomplete and could not be sampled properly.
  GLint minFilter = texture.mipmaps ? (linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST)
                                    : (linear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  gpu.version = texture.version();
  gpu.width = texture.width();
  gpu.height = texture.height();
}

}  // namespace gc
