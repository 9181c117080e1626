// FamilyTreeButton: one name of the family tree; a press opens that person's member panel over the tree.
#pragma once

#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"

namespace kingdom {

class FamilyTreePanel;
class ProfileData;

class FamilyTreeButton : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "FamilyTreeButton"; }
    // "OnClick" (the button's handler in the layout) is a press.
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The label among the button's children shows the given name; the button takes the colour.
    void Initialize(FamilyTreePanel* parentPanel, const std::shared_ptr<ProfileData>& profile, const engine::Color& color);
    // Asks the tree for the member panel; "se_ok" only when it opened.
    void OnClick();

    const std::shared_ptr<ProfileData>& Data() const { return data; }

private:
    engine::Ref<FamilyTreePanel> parentPanel;
    std::shared_ptr<ProfileData> data;
};

} // namespace kingdom
