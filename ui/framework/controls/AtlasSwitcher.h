// AtlasSwitcher: a sprite that takes the current language's atlas of its slot on its first frame.
#pragma once

#include "platform/engine/Component.h"
#include "ui/framework/controls/AtlasManager.h"

namespace kingdom {

// On its first frame the sprite on its object takes the atlas of the slot; with ResizeFlag
// the widget takes the size of its sprite in that atlas when the atlas has it.
// Fields: {"Atlas": "Main|Sub1", "ResizeFlag": false}.
class AtlasSwitcher : public engine::Component {
public:
    std::string_view TypeName() const override { return "AtlasSwitcher"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    AtlasType Atlas = AtlasType::Main;
    bool ResizeFlag = false;

protected:
    void Start() override;
};

} // namespace kingdom
