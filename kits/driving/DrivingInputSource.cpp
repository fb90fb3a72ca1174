#include "kits/driving/DrivingInputSource.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gc {
namespace {

// Every live source in the order they were made. A source removes itself when it dies, so the
// list never holds a dead one.
std::vector<DrivingInputSource*>& Sources() {
  static std::vector<DrivingInputSource*> sources;
  return sources;
}

bool OnTemplate(const DrivingInputSource* source) {
  auto* component = dynamic_cast<const Component*>(source);
  return component && component->gameObject() && component->gameObject()->isTemplate();
}

}  // namespace

DrivingInputSource::DrivingInputSource() { Sources().push_back(this); }

DrivingInputSource::~DrivingInputSource() { std::erase(Sources(), this); }

DrivingInputSource* DrivingInputSource::current() {
  auto& sources = Sources();
  for (auto it = sources.rbegin(); it != sources.rend(); ++it)
    if (!OnTemplate(*it)) return *it;
  return nullptr;
}

}  // namespace gc
