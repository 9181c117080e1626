// MeshFilter: its mesh from scene data.
#include "platform/engine/MeshFilter.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace engine {

// Builds a fresh Mesh from the scene fields and puts it in place only when a name or bounds is
// present; with neither, the filter keeps the mesh it had.
void MeshFilter::ReadFields(const nlohmann::ordered_json& fields)
{
    std::string name;
    bool hasName = Fields::Read(fields, "mesh", name);
    const nlohmann::ordered_json* b = Fields::Object(fields, "bounds");
    bool hasBounds = b != nullptr;
    if (!hasName && !hasBounds) {
        return;
    }
    auto made = std::make_shared<Mesh>();
    made->Name = name;
    if (hasBounds) {
        Fields::Within at("bounds");
        Fields::Read(*b, "center", made->Bounds.Center);
        Fields::Read(*b, "size", made->Bounds.Size);
    }
    // Assigned last, so a read that throws leaves the old mesh in place.
    mesh = std::move(made);
}

} // namespace engine
