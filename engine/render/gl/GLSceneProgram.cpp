/*
 * Turns a set of feature bits into the #define lines that select one variant of the scene shader,
 * compiles it and looks up its uniforms. PointLightsFor packs a light count into the bits that
 * Defines later unpacks, so the two must agree on the coding.
 */
#include "engine/render/gl/GLSceneProgram.h"

#include "engine/render/gl/ShaderCode.h"

namespace gc {

namespace {
// FACE is defined in both cases, if only as nothing, because the shader writes it in front of its
// declarations. Fog bits of 16 shift down to FOG_MODE 2.
std::string Defines(unsigned features) {
  std::string d;
  if (features & GLSceneProgram::Texture) d += "#define TEXTURE\n";
  if (features & GLSceneProgram::Shadows) d += "#define SHADOWS\n";
  if (features & GLSceneProgram::PointLights) {
    unsigned count = (features & GLSceneProgram::LightCountMask) >> GLSceneProgram::LightCountShift;
    d += "#define POINT_LIGHTS\n#define LIGHT_COUNT " + std::to_string(count ? count : 4u) + "\n";
  }
  if (features & GLSceneProgram::Glow) d += "#define GLOW\n";
  d += features & GLSceneProgram::FlatFaces ? "#define FACE flat\n" : "#define FACE\n";
  if (unsigned fog = (features & GLSceneProgram::FogMask) >> GLSceneProgram::FogShift)
    d += "#define FOG\n#define FOG_MODE " + std::to_string(fog) + "\n";
  return d;
}
}  // namespace

// One light gives 4 + 64 = 68 and two give 4 + 128 = 132. Three or more give plain 4, which
// Defines reads as four: the shader fills its third and fourth slots together, so a count of 3
// would overrun its arrays.
unsigned GLSceneProgram::PointLightsFor(int lights) {
  if (lights <= 0) return 0;
  unsigned count = lights <= 2 ? static_cast<unsigned>(lights) : 0u;
  return PointLights | (count << LightCountShift);
}

GLSceneProgram::GLSceneProgram(unsigned features)
    : features_(features),
      program_(std::make_unique<GLProgram>("scene", ShaderCode::kSceneVertex, ShaderCode::kSceneFragment,
                                           Defines(features))) {
  const GLProgram& p = *program_;
  // The order must match the fields of Uniforms: they are all ints, so a swapped pair would still
  // compile.
  uniforms_ = {p.Uniform("u_viewProj"),
               p.Uniform("u_eye"),
               p.Uniform("u_eyeForward"),
               p.Uniform("u_shadowMatrix"),
               p.Uniform("u_shadowNormalOffset"),
               p.Uniform("u_fog"),
               p.Uniform("u_mainTex"),
               p.Uniform("u_shadowMap"),
               p.Uniform("u_sunDirection"),
               p.Uniform("u_sunColor"),
               p.Uniform("u_shadowStrength"),
               p.Uniform("u_ambientSky"),
               p.Uniform("u_ambientGround"),
               p.Uniform("u_fogColor"),
               p.Uniform("u_lightPosRange"),
               p.Uniform("u_lightColor"),
               p.Uniform("u_lightSpot")};
}

}  // namespace gc
