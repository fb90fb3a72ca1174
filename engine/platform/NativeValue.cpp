/*
 * Renders a value as text by visiting whichever alternative the variant holds.
 */
#include "engine/platform/NativeValue.h"

#include <cstdio>

#include "engine/platform/NativeObject.h"

namespace gc {

std::string NativeValue::ToText() const {
  struct Printer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(float v) const {
      char text[32];
      // Keeps six significant digits and drops trailing zeros, so 1234567 prints as 1.23457e+06.
      std::snprintf(text, sizeof text, "%g", v);
      return text;
    }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const std::shared_ptr<NativeObject>& v) const {
      // A null pointer prints like none, because className() would dereference it.
      return v ? "<" + v->className() + ">" : "null";
    }
  };
  return std::visit(Printer{}, value_);
}

}  // namespace gc
