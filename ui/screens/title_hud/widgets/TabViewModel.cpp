// TabViewModel: the binding to the model, the pages and the tab's touch area.
#include "ui/screens/title_hud/widgets/TabViewModel.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/BoxCollider2D.h"
#include "platform/widgets/UIToggle.h"
#include "ui/framework/lists/IModel.h"
#include "ui/framework/root/AbstractMainButton.h"

namespace kingdom {

namespace {
// Ties a toggle to the objects it shows and to the button flag of a screen model. Initialize makes
// two links: a listener on the model's flag, which drives the tab's collider, and a named handler
// on the toggle, which runs pageActiv. SetTabFlag only sets the toggle, so pages and sound follow
// through that handler and need Initialize to have run. OnDestroy takes both links down again.
constexpr const char* pageHandlerName = "TabViewModel.pageActiv";
}

void TabViewModel::ReadFields(const nlohmann::ordered_json& fields) { engine::Fields::Read(fields, "page", pagePaths); }

void TabViewModel::Initialize(IModel* model)
{
    panel = model;
    tab = GetGameObject().GetComponent<engine::UIToggle>();
    // Drops the listener from the previous model before modelComponent is overwritten, since that
    // Ref is what tells whether the old flag still exists.
    if (enableButton && modelComponent.Get()) {
        enableButton->Remove(enableHandle);
    }
    // A cross-cast from the interface to the component behind it. A model that is no component
    // leaves this null, and the tab is then not bound to its flag.
    modelComponent = dynamic_cast<engine::Component*>(model);
    enableButton = model && modelComponent.Get() ? &model->EnableButton() : nullptr;
    if (enableButton) {
        enableHandle = Listener<bool>::Bind(this, &TabViewModel::enableButtonEvent);
        enableButton->Add(enableHandle, true);
    }
    // A second Initialize may change the model but must not add the handler twice, or the sound
    // would play twice for each switch.
    if (engine::UIToggle* toggle = tab.Get(); toggle && !pageHandlerAdded) {
        pageHandlerAdded = true;
        engine::Ref<TabViewModel> self(this);
        toggle->OnChange.emplace_back(
            [self] {
                if (TabViewModel* viewModel = self.Get()) {
                    viewModel->pageActiv();
                }
            },
            pageHandlerName);
    }
}

void TabViewModel::SetTabFlag(bool flag)
{
    if (engine::UIToggle* toggle = tab.Get()) {
        toggle->Set(flag);
    }
}

void TabViewModel::pageActiv()
{
    engine::UIToggle* toggle = tab.Get();
    const bool on = toggle && toggle->Value();
    if (on) {
        AbstractMainButton::playSE("se_tab");
    }
    // Paths are resolved from the tab's object at every change; an empty or unresolved one is
    // skipped and the other pages still switch.
    for (const std::string& path : pagePaths) {
        if (engine::GameObject* page = path.empty() ? nullptr : engine::ObjectPath::Resolve(GetGameObject(), path)) {
            page->SetActive(on);
        }
    }
}

void TabViewModel::enableButtonEvent(bool f)
{
    if (auto* box = GetGameObject().GetComponent<engine::BoxCollider>()) {
        box->SetEnabled(f);
    } else if (auto* flat = GetGameObject().GetComponent<engine::BoxCollider2D>()) {
        flat->SetEnabled(f);
    }
}

void TabViewModel::OnDestroy()
{
    if (enableButton && modelComponent.Get()) {
        enableButton->Remove(enableHandle);
    }
    enableButton = nullptr;
    if (engine::UIToggle* toggle = tab.Get()) {
        // Erased by name, so handlers that others put on the same toggle stay.
        std::erase_if(toggle->OnChange,
                      [](const engine::WidgetHandler& handler) { return handler.MethodName == pageHandlerName; });
    }
}

} // namespace kingdom
