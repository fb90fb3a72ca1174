#pragma once
#include <string>
#include <string_view>

namespace gc {

enum class ShaderStage { Vertex, Fragment };
enum class ShaderPlatform { Desktop, Mobile };

// Shader bodies are written once in the OpenGL ES 3.0 subset of GLSL; the version line and
// the precision statements are put in front for the platform at hand.
class ShaderSource {
 public:
  // `defines` names features, one per line ("#define FOG\n"), put after the version line.
  static std::string Compose(std::string_view body, ShaderStage stage, ShaderPlatform platform,
                             std::string_view defines = {});
};

}  // namespace gc
