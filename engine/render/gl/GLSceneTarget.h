#pragma once

namespace gc {

// An offscreen colour and depth target the cameras draw into when the 3D view is drawn at less
// than the window's size; it is then stretched, filtered, onto the window.
class GLSceneTarget {
 public:
  GLSceneTarget() = default;
  ~GLSceneTarget();
  GLSceneTarget(const GLSceneTarget&) = delete;
  GLSceneTarget& operator=(const GLSceneTarget&) = delete;

  // Makes the target `width` x `height` (kept when it already is).
  void Resize(int width, int height);
  unsigned framebuffer() const { return framebuffer_; }
  // Stretches the picture over the whole of `target`, `width` x `height`.
  void StretchOnto(unsigned target, int width, int height) const;

 private:
  void Release();

  unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace gc
