#include "benchmarks/render/BareBoxes.h"

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace gc::bench {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 corner;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 center;
layout(location = 3) in vec3 extents;
uniform mat4 viewProjection;
out vec3 surfaceNormal;
void main() {
  surfaceNormal = normal;
  gl_Position = viewProjection * vec4(center + corner * extents, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec3 surfaceNormal;
out vec4 color;
void main() {
  vec3 toSun = normalize(vec3(0.4, 0.8, 0.3));
  float sun = max(dot(normalize(surfaceNormal), toSun), 0.0);
  color = vec4(vec3(0.85, 0.80, 0.72) * (0.35 + 0.65 * sun), 1.0);
}
)";

struct CubeVertex {
  float corner[3];
  float normal[3];
};

// A cube from -1 to 1, four corners per face so each face has its own normal; faces wind
// counter-clockwise seen from outside.
std::array<CubeVertex, 24> CubeVertices() {
  std::array<CubeVertex, 24> v{};
  int n = 0;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      int u = (axis + 1) % 3, w = (axis + 2) % 3;
      const float square[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (int k = 0; k < 4; ++k) {
        // Seen from outside a face on the negative side, u and w swap to keep the winding.
        float a = square[k][0], b = side > 0 ? square[k][1] : -square[k][1];
        CubeVertex& c = v[static_cast<size_t>(n++)];
        c.corner[axis] = side;
        c.corner[u] = a;
        c.corner[w] = b;
        c.normal[axis] = side;
      }
    }
  return v;
}

std::array<uint16_t, 36> CubeIndices() {
  std::array<uint16_t, 36> indices{};
  for (uint16_t face = 0; face < 6; ++face) {
    const uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
    for (int k = 0; k < 6; ++k) indices[static_cast<size_t>(face * 6 + k)] = static_cast<uint16_t>(face * 4 + quad[k]);
  }
  return indices;
}

static_assert(sizeof(Bounds) == 6 * sizeof(float), "boxes are read by GL as two vec3s");

}  // namespace

BareBoxes::BareBoxes(const std::vector<Bounds>& boxes)
    : program_("bare boxes", kVertex, kFragment),
      viewProjection_(program_.Uniform("viewProjection")),
      boxCount_(static_cast<int>(boxes.size())) {
  std::array<CubeVertex, 24> vertices = CubeVertices();
  std::array<uint16_t, 36> indices = CubeIndices();
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(3, buffers_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CubeVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(CubeVertex),
                        reinterpret_cast<const void*>(offsetof(CubeVertex, normal)));
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[1]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(boxes.size() * sizeof(Bounds)), boxes.data(),
               GL_STATIC_DRAW);
  for (GLuint attribute : {2u, 3u}) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, sizeof(Bounds),
                          reinterpret_cast<const void*>(attribute == 2 ? offsetof(Bounds, center)
                                                                       : offsetof(Bounds, extents)));
    glVertexAttribDivisor(attribute, 1);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[2]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
}

BareBoxes::~BareBoxes() {
  glDeleteBuffers(3, buffers_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void BareBoxes::Draw(const Matrix4x4& viewProjection, int width, int height) const {
  glViewport(0, 0, width, height);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  GLint frontFace = GL_CCW;
  glGetIntegerv(GL_FRONT_FACE, &frontFace);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glClearColor(0.55f, 0.65f, 0.80f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
  glBindVertexArray(vertexArray_);
  glDrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr, boxCount_);
  glBindVertexArray(0);
  glFrontFace(static_cast<GLenum>(frontFace));  // the one state a renderer may set once and keep
}

}  // namespace gc::bench
