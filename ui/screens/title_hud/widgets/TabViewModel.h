// TabViewModel: a tab of a tabbed screen that shows its pages while it is on and takes touches only while the screen's buttons are enabled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"

namespace engine {
class UIToggle;
}

namespace kingdom {

class IModel;

class TabViewModel : public engine::Component {
public:
    std::string_view TypeName() const override { return "TabViewModel"; }
    // Fields: {"page": ["<object path>", ...]}: the objects shown while the tab is on.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Binds the tab to the screen model: its colliders follow the model's button flag and its
    // pages follow the tab.
    void Initialize(IModel* model);
    void SetTabFlag(bool flag);
    // The tab's change handler: "se_tab" when it came on, and its pages shown exactly while it is on.
    void pageActiv();
    // Touches reach the tab only while the screen's buttons are enabled.
    void enableButtonEvent(bool f);

    engine::UIToggle* Tab() const { return tab.Get(); }

protected:
    void OnDestroy() override;

private:
    std::vector<std::string> pagePaths;
    IModel* panel = nullptr;
    ActionPropaty<bool>* enableButton = nullptr;
    // The model's component, so that a model already gone is not asked to drop the listener.
    engine::Ref<engine::Component> modelComponent;
    engine::Ref<engine::UIToggle> tab;
    Listener<bool> enableHandle;
    bool pageHandlerAdded = false;
};

} // namespace kingdom
