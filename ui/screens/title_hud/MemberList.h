// MemberList: a scroll list of members with its footer, filter and sort popups, as one scene component.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class FooterButton;
class LightweightGrid;
class ScrollObject;

class MemberList : public engine::Component {
public:
    std::string_view TypeName() const override { return "MemberList"; }
    // Fields: {"filterObject", "sortObject", "scrollObject", "footerButton": "<object path>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    engine::UIPopupList* filterObject() const;
    engine::UIPopupList* sortObject() const;
    ScrollObject* scrollObject() const;
    FooterButton* footerButton() const;
    // The scroll object's grid and empty-list label; null without a scroll object.
    kingdom::LightweightGrid* LightweightGrid() const;
    engine::UILabel* MicroWindow() const;

private:
    std::string filterObjectPath, sortObjectPath, scrollObjectPath, footerButtonPath;
};

} // namespace kingdom
