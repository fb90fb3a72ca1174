#include "engine/render/resources/GpuResourceIds.h"

namespace gc {

namespace {
uint64_t nextId = 1;
// Never destroyed: shared meshes and textures held in statics release their ids at exit.
std::vector<uint64_t>& Released() {
  static auto* released = new std::vector<uint64_t>();
  return *released;
}
}  // namespace

uint64_t GpuResourceIds::Next() { return nextId++; }

void GpuResourceIds::Release(uint64_t id) { Released().push_back(id); }

std::vector<uint64_t> GpuResourceIds::TakeReleased() {
  std::vector<uint64_t> out;
  out.swap(Released());
  return out;
}

}  // namespace gc
