/*
 * Holds the GLSL text of four vertex and fragment pairs: lit meshes, the sun's depth pass,
 * particles and the 2D overlay. Within a pair, the outputs of one stage and the inputs of the
 * other must agree in name, type and #ifdef, and both stages need the same defines. Attribute
 * locations are fixed in the text: mesh data takes 0 to 3 and instance data starts at 4, in the
 * lit and the depth shader alike, so a change must also be made where the arrays are set up. The
 * overlay counts pixels from the bottom left: x = 200 on an 800 wide screen lands at -0.5.
 */
#pragma once

// The renderer's shaders, in the OpenGL ES 3.0 subset of GLSL (no version line: see ShaderSource).
namespace gc::ShaderCode {

// Lit meshes, drawn instanced: per-instance matrix, colour, glow, texture transform and lights.
// Compiled in variants by feature (TEXTURE, SHADOWS, POINT_LIGHTS, GLOW for emissive and unlit
// surfaces, FOG with FOG_MODE 1 linear, 2 exponential, 3 exponential squared): a software rasteriser
// pays for every instruction of every pixel, branches included, so absent features cost nothing.
// The city is flat-shaded, so the sun and the sky light each face evenly: they are worked out per
// vertex, and a pixel only takes its texture, its one shadow sample and the fog. On a mesh of flat
// faces FACE is `flat`: that light is one value per face, not blended across the pixels.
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
uniform vec3 u_eye;
uniform vec3 u_eyeForward;
uniform mat4 u_shadowMatrix;
uniform float u_shadowNormalOffset;
uniform float u_shadowStrength;
uniform vec4 u_fog;  // unused, start, end, density
uniform vec3 u_sunDirection;  // towards the sun
uniform vec3 u_sunColor;      // colour times intensity
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
#ifdef POINT_LIGHTS
#define MAX_LIGHTS 32
uniform vec4 u_lightPosRange[MAX_LIGHTS];
uniform vec4 u_lightColor[MAX_LIGHTS];  // rgb times intensity; w: cosine of the inner cone
uniform vec4 u_lightSpot[MAX_LIGHTS];   // direction; w: cosine of the outer cone, -2 for a point light
#endif

FACE out vec4 v_base;  // rgb: the surface as lit by the sky and, unshadowed, the sun; a: alpha
#ifdef SHADOWS
FACE out vec3 v_sun;   // rgb: what the sun adds where the shadow map says lit
out vec3 v_shadowCoord;
#endif
#ifdef GLOW
flat out vec3 v_emission;
#endif
#ifdef TEXTURE
out vec2 v_uv;
#endif
#ifdef POINT_LIGHTS
FACE out vec3 v_normal;
FACE out vec3 v_albedo;
// The instance's lights are looked up here, once a vertex: a pixel looking them up in the light
// tables costs a fetch per pixel and per light. Per light, xyz: the way to the light in units of
// its range; w: that way along the spot's axis, scaled for its cone. Both are linear in the
// position, so they are exact when blended across a triangle.
out vec4 v_toLight[LIGHT_COUNT];
flat out vec4 v_lightColor[LIGHT_COUNT];  // rgb: colour times intensity, black for no light; a: the cone's offset
#endif
#ifdef FOG
out float v_fog;  // how much of the surface shows; clamped per pixel
#endif

#ifdef POINT_LIGHTS
void SendLight(float slotOfLight, vec3 world, out vec4 toLightOut, out vec4 colorOffset) {
  int slot = int(slotOfLight);
  int i = max(slot, 0);
  vec4 spot = u_lightSpot[i];
  vec3 toLight = (u_lightPosRange[i].xyz - world) / max(u_lightPosRange[i].w, 1e-4);
  // The cone's smooth step from its outer to its inner cosine as a scale and an offset; a point
  // light is inside it everywhere.
  bool isSpot = spot.w > -1.5;
  float scale = isSpot ? 1.0 / max(u_lightColor[i].w - spot.w, 1e-4) : 0.0;
  float offset = isSpot ? -spot.w * scale : 1.0;
  toLightOut = vec4(toLight, -dot(toLight, spot.xyz) * scale);
  colorOffset = vec4(slot >= 0 ? u_lightColor[i].rgb : vec3(0.0), offset);
}
#endif

void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  vec4 world = model * vec4(a_position, 1.0);
  // Normals through the inverse transpose of a rotate-and-scale matrix, without inverting it.
  vec3 c0 = model[0].xyz, c1 = model[1].xyz, c2 = model[2].xyz;
  vec3 n = normalize(c0 * (a_normal.x / max(dot(c0, c0), 1e-12)) + c1 * (a_normal.y / max(dot(c1, c1), 1e-12)) +
                     c2 * (a_normal.z / max(dot(c2, c2), 1e-12)));
  vec4 albedo = a_color * i_color;
  float unlit = step(0.5, i_emission.w);
  vec3 sky = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
  vec3 sun = u_sunColor * max(dot(n, u_sunDirection), 0.0);
#ifdef GLOW
  sky = mix(sky, vec3(1.0), unlit);
  sun *= 1.0 - unlit;
  v_emission = i_emission.rgb;
#endif
#ifdef SHADOWS
  // The shadow darkens only its strength's share of the sun.
  v_base = vec4(albedo.rgb * (sky + sun * (1.0 - u_shadowStrength)), albedo.a);
  v_sun = albedo.rgb * sun * u_shadowStrength;
  v_shadowCoord = (u_shadowMatrix * vec4(world.xyz + n * u_shadowNormalOffset, 1.0)).xyz;
  // Past the map's far side compares as open sky.
  v_shadowCoord.z = min(v_shadowCoord.z, 1.0);
#else
  v_base = vec4(albedo.rgb * (sky + sun), albedo.a);
#endif
#ifdef TEXTURE
  vec2 uv = a_uv * i_uv.xy + i_uv.zw;
  v_uv = vec2(uv.x, 1.0 - uv.y);
#endif
#ifdef POINT_LIGHTS
  v_normal = n;
  v_albedo = albedo.rgb * (1.0 - unlit);
  // Varying arrays take constant indices only, in the OpenGL ES subset.
  SendLight(i_lights.x, world.xyz, v_toLight[0], v_lightColor[0]);
#if LIGHT_COUNT > 1
  SendLight(i_lights.y, world.xyz, v_toLight[1], v_lightColor[1]);
#endif
#if LIGHT_COUNT > 2
  SendLight(i_lights.z, world.xyz, v_toLight[2], v_lightColor[2]);
  SendLight(i_lights.w, world.xyz, v_toLight[3], v_lightColor[3]);
#endif
#endif
#ifdef FOG
  // Depth along the view is linear across a triangle, so the linear fog needs no per-pixel distance.
  float d = dot(world.xyz - u_eye, u_eyeForward);
#if FOG_MODE == 1
  v_fog = (u_fog.z - d) / max(u_fog.z - u_fog.y, 1e-4);
#elif FOG_MODE == 2
  v_fog = exp(-u_fog.w * d);
#else
  v_fog = exp(-(u_fog.w * d) * (u_fog.w * d));
#endif
#endif
  gl_Position = u_viewProj * world;
}
)";

// Order matters here: sun and point lights add up, the texture tints their sum, glow is added
// untinted, and fog covers all but alpha. In PointLight, distance is in units of the light's
// range: halfway, d2 is 0.25 and fall 0.75, whose square leaves 0.5625 of the light; at full range
// nothing is left. For a spot with cosines 0.8 outer and 0.9 inner, the vertex stage sends scale
// 10 and offset -8, so a pixel at cosine 0.85 gets 0.5. A point light has scale 0 and offset 1,
// hence a full cone everywhere.
inline constexpr const char* kSceneFragment = R"(
uniform sampler2D u_mainTex;
uniform sampler2DShadow u_shadowMap;
uniform vec3 u_fogColor;

FACE in vec4 v_base;
#ifdef SHADOWS
FACE in vec3 v_sun;
in vec3 v_shadowCoord;
#endif
#ifdef GLOW
flat in vec3 v_emission;
#endif
#ifdef TEXTURE
in vec2 v_uv;
#endif
#ifdef POINT_LIGHTS
FACE in vec3 v_normal;
FACE in vec3 v_albedo;
in vec4 v_toLight[LIGHT_COUNT];
flat in vec4 v_lightColor[LIGHT_COUNT];
#endif
#ifdef FOG
in float v_fog;
#endif

layout(location = 0) out vec4 o_color;

#ifdef POINT_LIGHTS
vec3 PointLight(vec4 toLight, vec4 colorOffset, vec3 n) {
  float d2 = dot(toLight.xyz, toLight.xyz);
  float fall = clamp(1.0 - d2, 0.0, 1.0);
  float inverseDistance = inversesqrt(max(d2, 1e-8));
  float cone = smoothstep(0.0, 1.0, toLight.w * inverseDistance + colorOffset.a);
  return colorOffset.rgb * (max(dot(n, toLight.xyz) * inverseDistance, 0.0) * fall * fall * cone);
}
#endif

void main() {
  vec4 color = v_base;
#ifdef SHADOWS
  // Outside the map counts as lit: its border texels keep the cleared depth of 1.
  color.rgb += v_sun * texture(u_shadowMap, v_shadowCoord);
#endif
#ifdef POINT_LIGHTS
  vec3 n = normalize(v_normal);
  // As many lights as the batch's most lit instance has: each costs every pixel of the batch.
  vec3 light = PointLight(v_toLight[0], v_lightColor[0], n);
#if LIGHT_COUNT > 1
  light += PointLight(v_toLight[1], v_lightColor[1], n);
#endif
#if LIGHT_COUNT > 2
  light += PointLight(v_toLight[2], v_lightColor[2], n) + PointLight(v_toLight[3], v_lightColor[3], n);
#endif
  color.rgb += v_albedo * light;
#endif
#ifdef TEXTURE
  color *= texture(u_mainTex, v_uv);
#endif
#ifdef GLOW
  color.rgb += v_emission;
#endif
#ifdef FOG
  color.rgb = mix(u_fogColor, color.rgb, clamp(v_fog, 0.0, 1.0));
#endif
  o_color = color;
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

// Empty because depth is written without the shader's help and the shadow map has no colour buffer
// to fill; OpenGL ES still wants a fragment stage to link the program. Nothing here reads a
// texture or alpha, so a triangle drawn with it casts a solid shadow, whatever its picture shows.
// Adding a discard or a depth write would also keep a rasteriser from rejecting hidden pixels
// early.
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

// The vertex stage adds 0.5 to the corner, so taking 0.5 off again gives the offset from the
// quad's centre, and doubling its length puts the rim at r = 1. Alpha falls with the square: r =
// 0.5 keeps 0.75 of it and r = 1 keeps none. The clamp matters in the quad's corners, where r
// passes 1 and alpha would turn negative. With a picture, v is flipped just as the lit vertex
// shader flips it, so v = 0 samples at 1. The particle's own colour, alpha included, scales the
// result either way.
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

// Compiled with TEXTURE for pictures and text; plain colour without it, which spares a
// software rasteriser a texture lookup on every pixel of a panel.
inline constexpr const char* kOverlayFragment = R"(
#ifdef TEXTURE
uniform sampler2D u_mainTex;
#endif
in vec2 v_uv;
in vec4 v_color;
layout(location = 0) out vec4 o_color;
void main() {
#ifdef TEXTURE
  o_color = texture(u_mainTex, v_uv) * v_color;
#else
  o_color = v_color;
#endif
}
)";

}  // namespace gc::ShaderCode
