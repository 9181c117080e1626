// Binder and BindingAttribute: markers of the UI data binding, carrying no behaviour.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"

namespace kingdom {

class Binder : public engine::Component {
public:
    std::string_view TypeName() const override { return "Binder"; }
};

struct BindingAttribute {
    BindingAttribute(std::string name, bool mandatoryField) : Name(std::move(name)), MandatoryField(mandatoryField) {}
    std::string Name;
    bool MandatoryField = false;
};

} // namespace kingdom
