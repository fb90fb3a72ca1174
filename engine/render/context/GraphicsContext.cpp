/*
 * Checks that the current OpenGL context is recent enough and recognises software renderers by
 * name. CheckVersion stores the strings that softwareRasteriser later searches, so it has to run
 * first, with a context current.
 */
#include "engine/render/context/GraphicsContext.h"

#include <epoxy/gl.h>

#include "engine/render/context/GraphicsError.h"

namespace gc {

void GraphicsContext::CheckVersion(const std::string& what) {
  auto text = [](GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("nothing");
  };
  version_ = text(GL_VERSION);
  renderer_ = text(GL_RENDERER);
  int version = epoxy_gl_version();
  bool desktop = epoxy_is_desktop_gl();
  // epoxy gives major times ten plus minor, so 3.3 is 33; desktop 3.2 (32) is refused while ES 3.0
  // (30) passes.
  if ((desktop && version < 33) || (!desktop && version < 30))
    throw GraphicsError(what + ": the game needs OpenGL 3.3 (or OpenGL ES 3.0) but found OpenGL '" + version_ +
                        "' on '" + renderer_ + "'");
}

bool GraphicsContext::softwareRasteriser() const {
  for (const char* name : {"llvmpipe", "softpipe", "SwiftShader"})
    if (renderer_.find(name) != std::string::npos) return true;
  return false;
}

}  // namespace gc
