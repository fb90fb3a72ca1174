/*
 * Keeps a registry of native classes, a switch saying whether the bridge exists, and a log of
 * calls, all in one shared state. Classes can be registered while the bridge is absent, but
 * FindClass yields them only once it is marked present.
 */
#include "engine/platform/NativeBridge.h"

#include <map>

namespace gc {
namespace {

struct BridgeState {
  std::map<std::string, std::shared_ptr<NativeClass>, std::less<>> classes;
  bool present = false;
  std::vector<NativeCall> calls;
};

BridgeState& State() {
  static BridgeState state;
  return state;
}

}  // namespace

// Class A, method B and arguments 1 and x give "A.B(1, x)"; the separator is skipped before
// argument 0.
std::string NativeCall::ToText() const {
  std::string text = className + "." + method + "(";
  for (size_t i = 0; i < arguments.size(); ++i) text += (i ? ", " : "") + arguments[i];
  return text + ")";
}

std::shared_ptr<NativeClass> NativeBridge::FindClass(std::string_view name) {
  BridgeState& s = State();
  if (!s.present) return nullptr;
  auto it = s.classes.find(name);
  return it == s.classes.end() ? nullptr : it->second;
}

void NativeBridge::Register(std::shared_ptr<NativeClass> nativeClass) {
  std::string name = nativeClass->name();
  // A second class with the same name replaces the first, which lives on while a caller still
  // holds it. The pointer must not be null, as its name is read above.
  State().classes[name] = std::move(nativeClass);
}

void NativeBridge::Unregister(std::string_view name) {
  auto& classes = State().classes;
  if (auto it = classes.find(name); it != classes.end()) classes.erase(it);
}

bool NativeBridge::isPresent() { return State().present; }
void NativeBridge::SetPresent(bool present) { State().present = present; }

void NativeBridge::RecordCall(const std::string& className, std::string_view method, const NativeArgs& args) {
  NativeCall call{className, std::string(method), {}};
  // Arguments are turned into text at once, so the log keeps them as they were when called.
  for (const NativeValue& arg : args) call.arguments.push_back(arg.ToText());
  State().calls.push_back(std::move(call));
}

const std::vector<NativeCall>& NativeBridge::callLog() { return State().calls; }
void NativeBridge::ClearCallLog() { State().calls.clear(); }
void NativeBridge::Reset() { State() = BridgeState(); }

}  // namespace gc
