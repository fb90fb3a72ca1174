/*
 * Draws a set of boxes with a single instanced call. The constructor uploads the cube's vertices,
 * the boxes and the cube's indices into three buffers and records how to read them in a vertex
 * array; Draw then sets its state, clears and issues the call. A GL context must be current from
 * construction through destruction.
 */
#include "benchmarks/render/BareBoxes.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/render/resources/PrimitiveMesh.h"
#include "engine/render/resources/Vertex.h"

namespace gc::bench {
namespace {

// Extents are half sizes: a corner at 0.5 with an extent of 3 lands 3 units from the center.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 corner;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 center;
layout(location = 3) in vec3 extents;
uniform mat4 viewProjection;
out vec3 surfaceNormal;
void main() {
  surfaceNormal = normal;
  // The unit cube spans -0.5 to 0.5.
  gl_Position = viewProjection * vec4(center + corner * 2.0 * extents, 1.0);
}
)";

// A face turned away from the sun keeps 0.35 of the color, and one facing it squarely gets all of
// it.
constexpr const char* kFragment = R"(
in vec3 surfaceNormal;
out vec4 color;
void main() {
  vec3 toSun = normalize(vec3(0.4, 0.8, 0.3));
  float sun = max(dot(normalize(surfaceNormal), toSun), 0.0);
  color = vec4(vec3(0.85, 0.80, 0.72) * (0.35 + 0.65 * sun), 1.0);
}
)";

// The box array is uploaded byte for byte, so a field added to Bounds has to stop the build here.
static_assert(sizeof(Bounds) == 6 * sizeof(float), "boxes are read by GL as two vec3s");

}  // namespace

// The uniform is looked up in program_, which therefore has to be declared before viewProjection_
// in the class.
BareBoxes::BareBoxes(const std::vector<Bounds>& boxes)
    : program_("bare boxes", kVertex, kFragment),
      viewProjection_(program_.Uniform("viewProjection")),
      boxCount_(static_cast<int>(boxes.size())) {
  const Mesh& cube = *PrimitiveMesh::Get(PrimitiveType::Cube);
  indexCount_ = static_cast<int>(cube.indices().size());
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(3, buffers_);
  // Each attribute pointer captures the array buffer bound at that moment, so the cube's buffer
  // stays bound until both its attributes are set.
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube.vertices().size() * sizeof(Vertex)),
               cube.vertices().data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[1]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(boxes.size() * sizeof(Bounds)), boxes.data(), GL_STATIC_DRAW);
  for (GLuint attribute : {2u, 3u}) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(
        attribute, 3, GL_FLOAT, GL_FALSE, sizeof(Bounds),
        reinterpret_cast<const void*>(attribute == 2 ? offsetof(Bounds, center) : offsetof(Bounds, extents)));
    // Advances once per instance instead of once per vertex, so a whole cube shares one center and
    // one extent.
    glVertexAttribDivisor(attribute, 1);
  }
  // The vertex array remembers this binding, so it must be made while that array is still bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[2]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube.indices().size() * sizeof(uint32_t)),
               cube.indices().data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
}

BareBoxes::~BareBoxes() {
  glDeleteBuffers(3, buffers_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void BareBoxes::Draw(const Matrix4x4& viewProjection, int width, int height) const {
  glViewport(0, 0, width, height);
  glDisable(GL_BLEND);
  // The scissor test and the write masks limit glClear as well, so they are set before it.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the meshes' own winding
  glClearColor(0.55f, 0.65f, 0.80f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
  glBindVertexArray(vertexArray_);
  // With an index buffer bound, the null pointer means offset zero into it.
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, boxCount_);
  glBindVertexArray(0);
}

}  // namespace gc::bench
