// FontSwitcher: a label that takes the current language's bitmap font of its slot on its first frame.
#pragma once

#include "platform/engine/Component.h"
#include "ui/framework/controls/AtlasManager.h"

namespace kingdom {

// On its first frame the label on its object takes the font of the slot.
// Fields: {"Font": "Area|Date|Figure|Name"}.
class FontSwitcher : public engine::Component {
public:
    std::string_view TypeName() const override { return "FontSwitcher"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    FontType Font = FontType::Area;

protected:
    void Start() override;
};

} // namespace kingdom
