// Text3LineNodeList: a scroll list of text-line rows with its footer, as one scene component.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class FooterButton;
class LightweightGrid;
class ScrollObject;

class Text3LineNodeList : public engine::Component {
public:
    std::string_view TypeName() const override { return "Text3LineNodeList"; }
    // Fields: {"scrollObject", "footerButton": "<object path>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    ScrollObject* scrollObject() const;
    FooterButton* footerButton() const;
    // The scroll object's grid and empty-list label; null without a scroll object.
    kingdom::LightweightGrid* LightweightGrid() const;
    engine::UILabel* MicroWindow() const;

private:
    std::string scrollObjectPath, footerButtonPath;
};

} // namespace kingdom
