/*
 * Sets up OpenGL without a window through EGL and draws into a framebuffer object. The constructor
 * opens a display, picks a configuration, creates a 3.3 core context, makes it current, checks its
 * version and then builds the colour and depth buffers; each step relies on earlier ones. Resize
 * swaps the buffers for new ones in the same context. GL calls act on whichever context is
 * current, so this one must be current for Resize and destruction.
 */
#include "engine/render/context/OffscreenContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>

#include "engine/render/context/GraphicsError.h"

namespace gc {

std::unique_ptr<GraphicsContext> GraphicsContext::CreateOffscreen(int width, int height) {
  return std::make_unique<OffscreenContext>(width, height);
}

namespace {
// eglGetError also resets the stored code, so a failure can be read once and before further EGL
// calls.
std::string EglError() {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string("EGL error ") + code;
}

// Matches whole words in a space-separated list: a hit inside a longer name fails the test on the
// characters either side, and the search goes on after it. A null list counts as empty.
bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  size_t n = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

EGLDisplay OpenDisplay(bool& surfaceless) {
  // Asking without a display lists the client extensions; EGL libraries that lack them return
  // null, which leads to the default display.
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  surfaceless = HasExtension(client, "EGL_MESA_platform_surfaceless");
  EGLDisplay display = surfaceless
                           ? eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                           : eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display == EGL_NO_DISPLAY) throw GraphicsError("Offscreen rendering: no EGL display (" + EglError() + ")");
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor))
    throw GraphicsError("Offscreen rendering: EGL did not start (" + EglError() + ")");
  return display;
}
}  // namespace

OffscreenContext::OffscreenContext(int width, int height) : width_(width), height_(height) {
  bool surfaceless = false;
  EGLDisplay display = OpenDisplay(surfaceless);
  display_ = display;
  // Has to precede context creation, because EGL's default API is OpenGL ES.
  if (!eglBindAPI(EGL_OPENGL_API))
    throw GraphicsError("Offscreen rendering: EGL has no desktop OpenGL (" + EglError() + ")");
  // Left out, the surface type would default to window-capable configurations; 0 makes no demand,
  // since the surfaceless path creates no surface.
  const EGLint configAttribs[] = {EGL_SURFACE_TYPE, surfaceless ? 0 : EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // EGL can succeed with no match, so the count is tested too.
  if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count == 0) {
    eglTerminate(display);
    throw GraphicsError("Offscreen rendering: EGL offers no OpenGL configuration (" + EglError() + ")");
  }
  const EGLint contextAttribs[] = {
      EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
  if (context == EGL_NO_CONTEXT) {
    std::string error = EglError();
    eglTerminate(display);
    throw GraphicsError("Offscreen rendering: the game needs an OpenGL 3.3 core context but EGL (" +
                        std::string(eglQueryString(display, EGL_VENDOR) ? eglQueryString(display, EGL_VENDOR) : "?") +
                        ") refused one (" + error + ")");
  }
  context_ = context;
  EGLSurface surface = EGL_NO_SURFACE;
  if (!surfaceless) {
    // One pixel is enough: the surface exists to make the context current, and frames go to the
    // framebuffer object.
    const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, pbufferAttribs);
    surface_ = surface;
  }
  if (!eglMakeCurrent(display, surface, surface, context)) {
    std::string error = EglError();
    eglDestroyContext(display, context);
    eglTerminate(display);
    throw GraphicsError("Offscreen rendering: cannot make the EGL context current (" + error + ")");
  }
  try {
    CheckVersion("Offscreen rendering");
  } catch (...) {
    // The context is released before it is destroyed, because EGL puts off destroying one that is
    // still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglTerminate(display);
    throw;
  }
  CreateTarget();
}

OffscreenContext::~OffscreenContext() {
  DestroyTarget();
  EGLDisplay display = display_;
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_) eglDestroySurface(display, surface_);
  eglDestroyContext(display, context_);
  // The display is left initialised: Mesa shares it between contexts made one after another.
}

void OffscreenContext::CreateTarget() {
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colorBuffer_);
  glGenRenderbuffers(1, &depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw GraphicsError("Offscreen rendering: a " + std::to_string(width_) + "x" + std::to_string(height_) +
                        " framebuffer is not supported");
}

void OffscreenContext::DestroyTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colorBuffer_);
  glDeleteRenderbuffers(1, &depthBuffer_);
  // Zeroed names make a repeated delete harmless, as OpenGL ignores 0.
  framebuffer_ = colorBuffer_ = depthBuffer_ = 0;
}

void OffscreenContext::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  // The framebuffer name may change here, so framebuffer() has to be asked again after a resize.
  DestroyTarget();
  width_ = width;
  height_ = height;
  CreateTarget();
}

}  // namespace gc
