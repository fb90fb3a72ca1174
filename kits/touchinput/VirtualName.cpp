/*
 * Holds at most one registration of an axis or button name and swaps it when the kind or name
 * changes.
 */
#include "kits/touchinput/VirtualName.h"

#include "kits/touchinput/VirtualInput.h"

namespace gc {

void VirtualName::Set(Kind kind, const std::string& name) {
  // Setting the same name again keeps the registration, so its count of users does not dip in
  // between.
  if (registered_ && kind == kind_ && name == name_) return;
  Clear();
  kind_ = kind;
  name_ = name;
  registered_ = true;
  if (kind == Kind::Axis) {
    VirtualInput::RegisterVirtualAxis(name);
  } else {
    VirtualInput::RegisterVirtualButton(name);
  }
}

void VirtualName::Clear() {
  if (!registered_) return;
  registered_ = false;
  if (kind_ == Kind::Axis) {
    VirtualInput::UnRegisterVirtualAxis(name_);
  } else {
    VirtualInput::UnRegisterVirtualButton(name_);
  }
}

}  // namespace gc
