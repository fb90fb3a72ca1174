/*
 * Reflects the mesh as a property, read and written through its accessors.
 */
#include "engine/render/components/MeshFilter.h"

#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(MeshFilter, Component) {
  type.Property<std::shared_ptr<Mesh>>("mesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh);
}

}  // namespace gc
