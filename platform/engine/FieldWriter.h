// FieldWriter: implemented by components whose public state can be written back as serialized fields.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The counterpart of Component::ReadFields: a component that implements it writes every public
// field and read-write property into `fields` under the names ReadFields reads, so that another
// component of the same type can take the same state (a component copy).
class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    virtual void WriteFields(nlohmann::ordered_json& fields) const = 0;
};

} // namespace engine
