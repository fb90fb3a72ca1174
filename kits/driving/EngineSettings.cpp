/*
 * Reads engine settings from a JSON object and writes them back. One key table serves both
 * directions for the plain float fields, while gearRatios, a list, is handled by name beside it.
 * Reading fills the fields first and checks them together at the end.
 */
#include "kits/driving/EngineSettings.h"

#include <string>

namespace gc {
namespace {

// Pairs a JSON key with a pointer to the member it fills, so a new float setting needs just one
// more row in kKeys to be read and written.
struct Key {
  const char* name;
  float EngineSettings::*field;
};

constexpr Key kKeys[] = {
    {"maxTorque", &EngineSettings::maxTorque},
    {"idleRpm", &EngineSettings::idleRpm},
    {"peakRpm", &EngineSettings::peakRpm},
    {"redlineRpm", &EngineSettings::redlineRpm},
    {"reverseRatio", &EngineSettings::reverseRatio},
    {"finalDrive", &EngineSettings::finalDrive},
    {"efficiency", &EngineSettings::efficiency},
    {"upshiftRpm", &EngineSettings::upshiftRpm},
    {"downshiftRpm", &EngineSettings::downshiftRpm},
    {"shiftTime", &EngineSettings::shiftTime},
    {"engineBraking", &EngineSettings::engineBraking},
};

void Check(bool ok, const std::string& key, const char* what) {
  if (!ok) throw FieldError(key + ": " + what);
}

void Validate(const EngineSettings& e) {
  Check(e.maxTorque >= 0.0f, "maxTorque", "must not be negative");
  // The strict order keeps the rpm spans that Drivetrain divides by above zero.
  Check(e.idleRpm > 0.0f && e.idleRpm < e.peakRpm && e.peakRpm < e.redlineRpm, "peakRpm",
        "needs idleRpm < peakRpm < redlineRpm, all above 0");
  // Drivetrain clamps its gear to 1..gearCount, a range that needs at least one entry.
  Check(!e.gearRatios.empty(), "gearRatios", "needs at least one gear");
  for (float r : e.gearRatios) Check(r > 0.0f, "gearRatios", "every ratio must be above 0");
  Check(e.reverseRatio > 0.0f && e.finalDrive > 0.0f, "finalDrive", "ratios must be above 0");
  Check(e.efficiency > 0.0f && e.efficiency <= 1.0f, "efficiency", "must be in (0, 1]");
  Check(e.downshiftRpm < e.upshiftRpm, "downshiftRpm", "must be below upshiftRpm");
}

}  // namespace

void ValueTraits<EngineSettings>::Read(const Json& j, EngineSettings& v, LoadContext& ctx) {
  if (!j.is_object()) ThrowFieldType("engine settings object", j);
  // Keys absent from the object leave v's current values alone, so a scene may list just what it
  // changes.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "gearRatios") {
      try {
        ValueTraits<std::vector<float>>::Read(it.value(), v.gearRatios, ctx);
      } catch (const FieldError& e) {
        // Rethrown with the key in front, since the inner reader is not told which setting it
        // reads.
        throw FieldError("gearRatios: " + std::string(e.what()));
      }
      continue;
    }
    const Key* match = nullptr;
    for (const Key& k : kKeys)
      if (key == k.name) match = &k;
    if (!match) throw FieldError("unknown engine setting \"" + key + "\"");
    try {
      ValueTraits<float>::Read(it.value(), v.*(match->field), ctx);
    } catch (const FieldError& e) {
      throw FieldError(key + ": " + e.what());
    }
  }
  // Waits for the last key because the rules compare fields: idleRpm 5000 with peakRpm 5500 is
  // valid, yet would fail against the default peak of 4200 if checked on its own.
  Validate(v);
}

Json ValueTraits<EngineSettings>::Write(const EngineSettings& v) {
  Json out = Json::object();
  for (const Key& k : kKeys) out[k.name] = v.*(k.field);
  out["gearRatios"] = v.gearRatios;
  return out;
}

}  // namespace gc
