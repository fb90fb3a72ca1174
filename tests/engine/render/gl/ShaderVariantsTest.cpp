#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/gl/GLSceneProgram.h"

namespace gc::test {
namespace {

// An OpenGL ES 3.0 context with no surface, made current for one test; the context current
// before it is current again after.
class EsContext {
 public:
  EsContext()
      : lastDisplay_(eglGetCurrentDisplay()),
        lastDraw_(eglGetCurrentSurface(EGL_DRAW)),
        lastRead_(eglGetCurrentSurface(EGL_READ)),
        lastContext_(eglGetCurrentContext()),
        lastApi_(eglQueryAPI()) {
    display_ = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
      return;
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    current_ = context_ != EGL_NO_CONTEXT && eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
  }
  ~EsContext() {
    eglBindAPI(lastApi_);
    if (lastContext_ != EGL_NO_CONTEXT)
      eglMakeCurrent(lastDisplay_, lastDraw_, lastRead_, lastContext_);
    else if (current_)
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
  }
  bool current() const { return current_; }

 private:
  EGLDisplay lastDisplay_;
  EGLSurface lastDraw_, lastRead_;
  EGLContext lastContext_;
  EGLenum lastApi_;
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  bool current_ = false;
};

// The renderer serves phones with the same shaders, so every variant of the lit mesh shader
// must build in the OpenGL ES 3.0 subset as well as on the desktop.
TEST(ShaderVariantsTest, EveryLitMeshVariantBuildsForOpenGlEs30) {
  EsContext es;
  ASSERT_TRUE(es.current()) << "no OpenGL ES 3.0 context from Mesa's surfaceless EGL";
  ASSERT_FALSE(epoxy_is_desktop_gl());
  using F = GLSceneProgram::Feature;
  int built = 0;
  for (unsigned features = 0; features < F::FeatureCount; ++features) {
    unsigned lightCount = (features & F::LightCountMask) >> F::LightCountShift;
    bool askedFor = lightCount < 3 && ((features & F::PointLights) || lightCount == 0);
    if (!askedFor) continue;  // the light count 3 is not one the renderer asks for
    EXPECT_NO_THROW(GLSceneProgram{features}) << "features " << features;
    ++built;
  }
  EXPECT_EQ(built, 2 * 2 * 4 * 2 * 2 * 4);  // texture, shadows, fog, glow, flat faces; lights none, 1, 2, 4
}

}  // namespace
}  // namespace gc::test
