// MemberList: a scroll list of members with its footer, filter and sort popups, as one scene component.
#pragma once

#include <string>
#include <string_view>

#include "ui/screens/title_hud/widgets/Text3LineNodeList.h"

namespace engine {
class UIPopupList;
} // namespace engine

namespace kingdom {

// The text-line list with a filter and a sort popup.
class MemberList : public Text3LineNodeList {
public:
    std::string_view TypeName() const override { return "MemberList"; }
    // Fields: {"filterObject", "sortObject", "scrollObject", "footerButton": "<object path>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    engine::UIPopupList* filterObject() const;
    engine::UIPopupList* sortObject() const;

private:
    std::string filterObjectPath, sortObjectPath;
};

} // namespace kingdom
