/*
 * Turns a vertex and a fragment body into one linked GL program, all inside the constructor, so an
 * object that exists has linked. Each body is first composed into full source for its stage, the
 * platform and the program's defines. A GL context must be current for construction, use and
 * destruction.
 */
#include "engine/render/gl/GLProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/context/GraphicsError.h"
#include "engine/render/gl/ShaderSource.h"

namespace gc {

namespace {
ShaderPlatform CurrentPlatform() { return epoxy_is_desktop_gl() ? ShaderPlatform::Desktop : ShaderPlatform::Mobile; }

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte is kept, so an object without a log still gives a valid empty string.
  std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, log.data())
          : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}
}  // namespace

GLProgram::GLProgram(std::string name, const char* vertexBody, const char* fragmentBody, std::string defines)
    : name_(std::move(name)), defines_(std::move(defines)) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // The shaders are only marked for deletion while attached; GL frees them together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::string log = InfoLog(program_, true);
    // A constructor that throws never runs its destructor, so the program must be deleted here.
    glDeleteProgram(program_);
    throw GraphicsError("Shader '" + name_ + "' does not link: " + log);
  }
}

GLProgram::~GLProgram() { glDeleteProgram(program_); }

unsigned GLProgram::Compile(unsigned type, const char* body) const {
  ShaderStage stage = type == GL_VERTEX_SHADER ? ShaderStage::Vertex : ShaderStage::Fragment;
  std::string source = ShaderSource::Compose(body, stage, CurrentPlatform(), defines_);
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw GraphicsError("Shader '" + name_ + "' (" + (stage == ShaderStage::Vertex ? "vertex" : "fragment") +
                        ") does not compile: " + log);
  }
  return shader;
}

void GLProgram::Use() const { glUseProgram(program_); }

// Gives -1 for a name the linked program does not use, and glUniform calls silently ignore that
// location.
int GLProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace gc
