// BoxCollider2D: its size from the template.
#include "platform/widgets/BoxCollider2D.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace engine {

// Takes the flat touch box's size from the scene data.
void BoxCollider2D::ReadFields(const nlohmann::ordered_json& fields)
{
    Component::ReadFields(fields);
    std::vector<float> size;
    // A list of fewer than two numbers leaves both sides unchanged; extra numbers are ignored.
    if (Fields::Read(fields, "size", size) && size.size() >= 2) {
        Width = size[0];
        Height = size[1];
    }
}

} // namespace engine
