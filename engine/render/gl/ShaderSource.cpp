/*
 * Joins the version line, the precision statements, the defines and the body in that order, since
 * GLSL lets nothing but comments and white space stand before #version.
 */
#include "engine/render/gl/ShaderSource.h"

namespace gc {

std::string ShaderSource::Compose(std::string_view body, ShaderStage stage, ShaderPlatform platform,
                                  std::string_view defines) {
  std::string out = platform == ShaderPlatform::Desktop ? "#version 330 core\n" : "#version 300 es\n";
  if (platform == ShaderPlatform::Mobile) {
    out += "precision highp float;\nprecision highp int;\n";
    if (stage == ShaderStage::Fragment) out += "precision highp sampler2DShadow;\n";
  }
  out += defines;
  out += body;
  return out;
}

}  // namespace gc
