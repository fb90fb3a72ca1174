#pragma once

namespace gc {

// The sun's depth texture and the framebuffer that draws into it.
class GLShadowMap {
 public:
  GLShadowMap() = default;
  ~GLShadowMap();
  GLShadowMap(const GLShadowMap&) = delete;
  GLShadowMap& operator=(const GLShadowMap&) = delete;

  // Makes sure the map has this size and filtering; cheap when it already has.
  void Prepare(int size, bool soft);
  unsigned texture() const { return texture_; }
  unsigned framebuffer() const { return framebuffer_; }
  int size() const { return size_; }

 private:
  void Release();
  void SetSoft(bool soft);

  unsigned texture_ = 0, framebuffer_ = 0;
  int size_ = 0;
  bool soft_ = false;
};

}  // namespace gc
