/*
 * Gives reflection the text names of the renderer's enumerations and reads and writes MinMax
 * values as JSON. Each enumeration has its own EnumNames specialization, whose Get returns one
 * table of name and value pairs. C++ requires a specialization to be declared before its first
 * use, so a source file that reflects fields of these types includes this header first.
 */
#pragma once
#include "engine/core/Reflection.h"
#include "engine/render/character/BodyShape.h"
#include "engine/render/resources/Material.h"
#include "engine/render/particles/ParticleSettings.h"
#include "engine/render/frame/RenderCamera.h"
#include "engine/render/frame/RenderEnvironment.h"
#include "engine/render/frame/RenderLight.h"

// The names scene files use for the renderer's enumerations.
namespace gc {

template <>
struct EnumNames<CameraClearFlags> {
  static const std::vector<std::pair<std::string, CameraClearFlags>>& Get() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<std::pair<std::string, CameraClearFlags>> names = {
        {"Skybox", CameraClearFlags::Skybox},
        {"SolidColor", CameraClearFlags::SolidColor},
        {"Depth", CameraClearFlags::Depth},
        {"Nothing", CameraClearFlags::Nothing}};
    return names;
  }
};

// An enumerator missing from its table has no name here, so a new one needs its own pair.
template <>
struct EnumNames<BodyStyle> {
  static const std::vector<std::pair<std::string, BodyStyle>>& Get() {
    static const std::vector<std::pair<std::string, BodyStyle>> names = {{"Person", BodyStyle::Person},
                                                                         {"Robot", BodyStyle::Robot}};
    return names;
  }
};

// "None" also stands in the LightShadows table; the two don't clash, because each enumeration is
// looked up in its own.
template <>
struct EnumNames<HairStyle> {
  static const std::vector<std::pair<std::string, HairStyle>>& Get() {
    static const std::vector<std::pair<std::string, HairStyle>> names = {{"None", HairStyle::None},
                                                                         {"Short", HairStyle::Short},
                                                                         {"Long", HairStyle::Long},
                                                                         {"Mohawk", HairStyle::Mohawk}};
    return names;
  }
};

// Used by the Light field that scene files call "lightType".
template <>
struct EnumNames<LightType> {
  static const std::vector<std::pair<std::string, LightType>>& Get() {
    static const std::vector<std::pair<std::string, LightType>> names = {
        {"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}};
    return names;
  }
};

template <>
struct EnumNames<LightShadows> {
  static const std::vector<std::pair<std::string, LightShadows>>& Get() {
    static const std::vector<std::pair<std::string, LightShadows>> names = {
        {"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}};
    return names;
  }
};

// Used by ParticleSystem's blend field, whose default is Additive.
template <>
struct EnumNames<RenderMode> {
  static const std::vector<std::pair<std::string, RenderMode>>& Get() {
    static const std::vector<std::pair<std::string, RenderMode>> names = {
        {"Opaque", RenderMode::Opaque}, {"Transparent", RenderMode::Transparent}, {"Additive", RenderMode::Additive}};
    return names;
  }
};

// Used by RenderSettings, where fog is Off unless a scene sets it.
template <>
struct EnumNames<FogMode> {
  static const std::vector<std::pair<std::string, FogMode>>& Get() {
    static const std::vector<std::pair<std::string, FogMode>> names = {
        {"Off", FogMode::Off},
        {"Linear", FogMode::Linear},
        {"Exponential", FogMode::Exponential},
        {"ExponentialSquared", FogMode::ExponentialSquared}};
    return names;
  }
};

template <>
struct EnumNames<ParticleShape> {
  static const std::vector<std::pair<std::string, ParticleShape>>& Get() {
    static const std::vector<std::pair<std::string, ParticleShape>> names = {
        {"Point", ParticleShape::Point}, {"Sphere", ParticleShape::Sphere}, {"Cone", ParticleShape::Cone}};
    return names;
  }
};

// A particle value: one number, or [min, max] for a random pick between them.
template <>
struct ValueTraits<MinMax> {
  static const char* Name() { return "number or [min, max]"; }
  static void Read(const Json& j, MinMax& v, LoadContext& ctx) {
    if (j.is_number()) {
      float f;
      // Goes through the float traits, so a single number is read just as a plain float field is.
      ValueTraits<float>::Read(j, f, ctx);
      v = MinMax(f);
      return;
    }
    float pair[2];
    // Whatever isn't a number has to read as two floats: [2, 5] gives MinMax(2, 5). The values are
    // passed on in file order, without sorting.
    ReadFloats(j, pair, 2, Name());
    v = MinMax(pair[0], pair[1]);
  }
  // Writes the shortest form that Read takes back: equal ends of 5 and 5 become 5, while 2 and 5
  // become [2, 5].
  static Json Write(const MinMax& v) { return v.min == v.max ? Json(v.min) : Json::array({v.min, v.max}); }
  // The value refers to no objects, so the clone map isn't needed.
  static void Copy(MinMax& d, const MinMax& s, const CloneMap&) { d = s; }
};

}  // namespace gc
