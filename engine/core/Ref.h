#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace gc {

class Object;

// The shared cell every Ref of one object points at; cleared when the object is destroyed.
struct ObjectHandle {
  Object* object = nullptr;
};

// Thrown when code uses a Ref whose object is gone; caught and logged at the script entry point.
class MissingReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowMissingReference(const char* typeName);

// A handle to an engine object that turns false when the object is destroyed.
// Keep these in fields; raw pointers are valid only until the end of the frame.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle_(other.handle_), ptr_(other.ptr_) {}

  T* get() const { return handle_ && handle_->object ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  // True for a Ref that once pointed at an object that has since been destroyed.
  bool isDangling() const { return handle_ && !handle_->object; }

 private:
  template <class U>
  friend class Ref;

  void Reset(T* p) {
    if (!p) {
      handle_.reset();
      ptr_ = nullptr;
      return;
    }
    handle_ = p->handle();
    ptr_ = p;
  }
  T* Checked() const {
    T* p = get();
    if (!p) ThrowMissingReference(typeid(T).name());
    return p;
  }

  std::shared_ptr<ObjectHandle> handle_;
  T* ptr_ = nullptr;
};

}  // namespace gc
