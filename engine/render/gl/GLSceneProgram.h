#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/gl/GLProgram.h"

namespace gc {

// One variant of the lit mesh shader, with the places of its uniforms.
class GLSceneProgram {
 public:
  // Fog takes two bits: its mode (linear, exponential, exponential squared). With PointLights,
  // two more bits say how many lights a pixel adds up: 1, 2, or (0) all four an instance has.
  // FlatFaces: the mesh's faces are flat (see Mesh::flatFaces), so their light is not blended.
  enum Feature : unsigned {
    Texture = 1,
    Shadows = 2,
    PointLights = 4,
    FogShift = 3,
    FogMask = 24,
    Glow = 32,
    LightCountShift = 6,
    LightCountMask = 192,
    FlatFaces = 256,
    FeatureCount = 512
  };
  // The PointLights feature, with its light-count bits, for pixels that add up `lights` lights.
  static unsigned PointLightsFor(int lights);

  explicit GLSceneProgram(unsigned features);
  void Use() const { program_->Use(); }
  unsigned features() const { return features_; }

  struct Uniforms {
    int viewProj, eye, eyeForward, shadowMatrix, shadowNormalOffset, fog, mainTex, shadowMap, sunDirection, sunColor,
        shadowStrength, ambientSky, ambientGround, fogColor, lightPosRange, lightColor, lightSpot;
  };
  const Uniforms& uniforms() const { return uniforms_; }
  // Which camera pass the uniforms were last set for, so they are set once per pass.
  uint64_t pass = 0;

 private:
  unsigned features_;
  std::unique_ptr<GLProgram> program_;
  Uniforms uniforms_;
};

}  // namespace gc
