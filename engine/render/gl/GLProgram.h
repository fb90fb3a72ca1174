#pragma once
#include <string>

namespace gc {

// A linked shader program made from GLSL ES 3.0 bodies. Compile and link failures throw
// GraphicsError with the program's name and the driver's log.
class GLProgram {
 public:
  GLProgram(std::string name, const char* vertexBody, const char* fragmentBody, std::string defines = {});
  ~GLProgram();
  GLProgram(const GLProgram&) = delete;
  GLProgram& operator=(const GLProgram&) = delete;

  void Use() const;
  int Uniform(const char* name) const;
  unsigned id() const { return program_; }

 private:
  unsigned Compile(unsigned type, const char* body) const;

  std::string name_;
  std::string defines_;
  unsigned program_ = 0;
};

}  // namespace gc
