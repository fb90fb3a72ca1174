#pragma once
#include <string>

namespace gc {

// One name a control has registered in the virtual input registry. Re-pointing it at another
// name gives up the old one; the destructor gives it up too.
class VirtualName {
 public:
  enum class Kind { Axis, Button };

  VirtualName() = default;
  ~VirtualName() { Clear(); }
  VirtualName(const VirtualName&) = delete;
  VirtualName& operator=(const VirtualName&) = delete;

  void Set(Kind kind, const std::string& name);
  void Clear();

 private:
  Kind kind_ = Kind::Axis;
  std::string name_;
  bool registered_ = false;
};

}  // namespace gc
