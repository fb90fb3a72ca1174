/*
 * Holds GLSL source as string constants, in vertex and fragment pairs for the lit scene, the
 * shadow map, particles and the overlay. Where a pair passes values on, the names and types on
 * both sides must agree or the program will not link. The shadow pass reads its model matrix from
 * locations 4 to 7, as the scene pass does, so one instance layout serves both. Scene and particle
 * shaders flip v before sampling, while the overlay uses its coordinates as given.
 */
#pragma once

// The renderer's shaders, in the OpenGL ES 3.0 subset of GLSL (no version line: see ShaderSource).
namespace gc::ShaderCode {

// Lit meshes, drawn instanced: per-instance matrix, colour, glow, texture transform and lights.
inline constexpr const char* kSceneVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec4 i_color;
layout(location = 9) in vec4 i_emission;
layout(location = 10) in vec4 i_uv;
layout(location = 11) in vec4 i_lights;

uniform mat4 u_viewProj;
uniform mat4 u_shadowMatrix;
uniform float u_shadowNormalOffset;

out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_emission;
out vec3 v_shadowCoord;
flat out ivec4 v_lights;
flat out int v_flags;

void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  vec4 world = model * vec4(a_position, 1.0);
  // Normals through the inverse transpose of a rotate-and-scale matrix, without inverting it.
  vec3 c0 = model[0].xyz, c1 = model[1].xyz, c2 = model[2].xyz;
  vec3 n = c0 * (a_normal.x / max(dot(c0, c0), 1e-12)) + c1 * (a_normal.y / max(dot(c1, c1), 1e-12)) +
           c2 * (a_normal.z / max(dot(c2, c2), 1e-12));
  v_normal = normalize(n);
  v_worldPos = world.xyz;
  vec2 uv = a_uv * i_uv.xy + i_uv.zw;
  v_uv = vec2(uv.x, 1.0 - uv.y);
  v_color = a_color * i_color;
  v_emission = i_emission.rgb;
  v_flags = int(i_emission.w + 0.5);
  v_lights = ivec4(i_lights);
  v_shadowCoord = (u_shadowMatrix * vec4(world.xyz + v_normal * u_shadowNormalOffset, 1.0)).xyz;
  gl_Position = u_viewProj * world;
}
)";

// Bit 1 of v_flags skips lighting, bit 2 only the sun's shadow; glow and fog apply either way and
// alpha is left alone. The light loop stops at the first negative index, so used slots must come
// first. Falloff is squared: at half the range, 1 - 0.25 = 0.75 gives 0.5625. No cosine is below
// -1, so -2 can mark a point light. Outside the shadow map a point counts as lit. Linear fog from
// 10 to 50 keeps (50 - 20) / 40 = 0.75 of the surface colour at distance 20.
inline constexpr const char* kSceneFragment = R"(
#define MAX_LIGHTS 32
uniform sampler2D u_mainTex;
uniform sampler2DShadow u_shadowMap;
uniform vec3 u_eye;
uniform vec3 u_sunDirection;  // towards the sun
uniform vec3 u_sunColor;      // colour times intensity
uniform float u_shadowStrength;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_fogColor;
uniform vec4 u_fog;  // mode (0 off, 1 linear, 2 exp, 3 exp2), start, end, density
uniform vec4 u_lightPosRange[MAX_LIGHTS];
uniform vec4 u_lightColor[MAX_LIGHTS];  // rgb times intensity; w: cosine of the inner cone
uniform vec4 u_lightSpot[MAX_LIGHTS];   // direction; w: cosine of the outer cone, -2 for a point light

in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_emission;
in vec3 v_shadowCoord;
flat in ivec4 v_lights;
flat in int v_flags;

layout(location = 0) out vec4 o_color;

float SunShadow() {
  vec3 c = v_shadowCoord;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  return mix(1.0, texture(u_shadowMap, c), u_shadowStrength);
}

vec3 PointLight(int i, vec3 n) {
  vec3 toLight = u_lightPosRange[i].xyz - v_worldPos;
  float d2 = dot(toLight, toLight);
  float r = u_lightPosRange[i].w;
  float fall = clamp(1.0 - d2 / (r * r), 0.0, 1.0);
  vec3 l = toLight * inversesqrt(max(d2, 1e-6));
  float cone = 1.0;
  if (u_lightSpot[i].w > -1.5) cone = smoothstep(u_lightSpot[i].w, u_lightColor[i].w, dot(-l, u_lightSpot[i].xyz));
  return u_lightColor[i].rgb * (max(dot(n, l), 0.0) * fall * fall * cone);
}

void main() {
  vec4 albedo = texture(u_mainTex, v_uv) * v_color;
  vec3 color = albedo.rgb;
  if ((v_flags & 1) == 0) {
    vec3 n = normalize(v_normal);
    float sun = max(dot(n, u_sunDirection), 0.0);
    if (sun > 0.0 && u_shadowStrength > 0.0 && (v_flags & 2) == 0) sun *= SunShadow();
    vec3 light = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5) + u_sunColor * sun;
    for (int k = 0; k < 4; ++k) {
      int i = v_lights[k];
      if (i < 0) break;
      light += PointLight(i, n);
    }
    color *= light;
  }
  color += v_emission;
  if (u_fog.x > 0.5) {
    float d = length(v_worldPos - u_eye);
    float keep = u_fog.x < 1.5 ? (u_fog.z - d) / max(u_fog.z - u_fog.y, 1e-4)
               : u_fog.x < 2.5 ? exp(-u_fog.w * d) : exp(-(u_fog.w * d) * (u_fog.w * d));
    color = mix(u_fogColor, color, clamp(keep, 0.0, 1.0));
  }
  o_color = vec4(color, albedo.a);
}
)";

// Depth only, for the sun's shadow map.
inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
uniform mat4 u_viewProj;
void main() {
  gl_Position = u_viewProj * (mat4(i_model0, i_model1, i_model2, i_model3) * vec4(a_position, 1.0));
}
)";

// The body is empty because depth is written without any fragment output, and no colour is
// declared.
inline constexpr const char* kShadowFragment = R"(
void main() {}
)";

// Camera-facing particle quads.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_centerSize;
layout(location = 2) in vec4 i_color;
uniform mat4 u_viewProj;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_uv;
out vec4 v_color;
void main() {
  vec3 p = i_centerSize.xyz + (u_cameraRight * a_corner.x + u_cameraUp * a_corner.y) * i_centerSize.w;
  v_uv = a_corner + 0.5;
  v_color = i_color;
  gl_Position = u_viewProj * vec4(p, 1.0);
}
)";

// For a soft dot, r is 0 at the quad's centre and 1 at the middle of an edge, so alpha falls as 1
// - r * r: r = 0.5 keeps 0.75 of it. In the corners r is about 1.41 and the clamp holds alpha at
// 0, which makes the dot round. Otherwise the texture multiplies colour and alpha alike.
inline constexpr const char* kParticleFragment = R"(
uniform sampler2D u_mainTex;
uniform int u_softDot;  // no texture: a round dot fading at its rim
in vec2 v_uv;
in vec4 v_color;
layout(location = 0) out vec4 o_color;
void main() {
  vec4 c = v_color;
  if (u_softDot != 0) {
    float r = length(v_uv - 0.5) * 2.0;
    c.a *= clamp(1.0 - r * r, 0.0, 1.0);
  } else {
    c *= texture(u_mainTex, vec2(v_uv.x, 1.0 - v_uv.y));
  }
  o_color = c;
}
)";

// The 2D interface layer, in pixels.
inline constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is multiplied too, so an untextured shape needs a white texture bound to keep its own
// colour. The vertex half puts pixel 0 at -1 and u_screenSize at +1: on a screen 800 wide, x = 200
// lands at -0.5.
inline constexpr const char* kOverlayFragment = R"(
uniform sampler2D u_mainTex;
in vec2 v_uv;
in vec4 v_color;
layout(location = 0) out vec4 o_color;
void main() {
  o_color = texture(u_mainTex, v_uv) * v_color;
}
)";

}  // namespace gc::ShaderCode
