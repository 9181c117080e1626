// MenuPanel and MenuCell: building the menu's buttons from its entries and running an entry's opener.
#include "ui/screens/title_hud/hud/MenuPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/hud/MenuCell.h"
#include "world/registry/WorldData.h"

namespace kingdom {

void MenuPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "Node", nodePath);
    engine::Fields::Read(fields, "Grid", gridPath);
    engine::Fields::Read(fields, "CloseFooterButton", closeFooterPath);
    engine::Fields::Read(fields, "InteriorModeButtonNode", interiorModePath);
}

engine::GameObject* MenuPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

void MenuPanel::Initialize(std::string title, std::vector<MenuData> data)
{
    if (!WorldData::IsMenu()) {
        pause.Hold(WorldData::PauseMode::Menu);
    }
    addCommonParts(std::move(title), true, true);
    initialize();
    engine::GameObject* node = child(nodePath);
    engine::GameObject* gridObject = child(gridPath);
    engine::GameObject* footerObject = child(closeFooterPath);
    FooterButton* footer = footerObject ? footerObject->GetComponent<FooterButton>() : nullptr;
    engine::GameObject* interiorNode = child(interiorModePath);
    if (!node || !gridObject || !footer) {
        CloseButtonClick();
        return;
    }
    node->SetActive(false);
    if (interiorNode) {
        interiorNode->SetActive(false);
    }
    for (const MenuData& entry : data) {
        addNode(entry, *node, interiorNode, *gridObject);
    }
    if (auto* grid = gridObject->GetComponent<engine::UIGrid>()) {
        grid->Reposition();
    }
    const engine::Ref<MenuPanel> self(this);
    footer->SetButtonEvent(this, [self] {
        if (MenuPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
}

void MenuPanel::addNode(const MenuData& entry, engine::GameObject& node, engine::GameObject* interiorNode,
                        engine::GameObject& grid)
{
    const bool interior = entry.Label() == SystemTextExt::GetText(SystemText::InteriorMode).value_or("");
    if (interior && !interiorNode) {
        return;
    }
    engine::GameObject* copy = engine::SceneLoader::Clone(interior ? *interiorNode : node, &grid);
    if (!copy) {
        return;
    }
    copy->SetActive(true);
    engine::Transform& t = copy->GetTransform();
    t.SetPosition({0, 0, 0});
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    nodes.emplace_back(copy);
    if (interior) {
        return;
    }
    if (auto* cell = copy->GetComponent<MenuCell>()) {
        cell->Set(this, &entry);
    } else {
        copy->SetActive(false);
    }
}

void MenuPanel::Close()
{
    pause.Release();
    AbstractPanel::Close();
}

void MenuPanel::OnDestroy()
{
    pause.Release();
    AbstractPanel::OnDestroy();
}

// ---- MenuCell ----

void MenuCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "ButtonLabel", labelPath);
}

engine::UILabel* MenuCell::ButtonLabel() const
{
    engine::GameObject* o = labelPath.empty() ? nullptr : GetGameObject().FindChild(labelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void MenuCell::Set(MenuPanel* panel, const MenuPanel::MenuData* data)
{
    SetPanel(panel);
    engine::UIButton* button = Button();
    engine::UILabel* label = ButtonLabel();
    if (!button || !label || !panel || !data) {
        GetGameObject().SetActive(false);
        return;
    }
    WidgetUtility::ButtonSetEnabled(button, data->EnableFlag());
    GetGameObject().SetActive(data->ActiveFlag());
    label->SetText(data->Label());
    if (!data->Callback()) {
        return;
    }
    const engine::Ref<MenuPanel> owner(panel);
    WidgetUtility::SetButtonEvent(button, [owner, callback = data->Callback()] {
        MenuPanel* p = owner.Get();
        if (p && p->IsEnableButtons()) {
            callback();
            playSE("se_ok");
        }
    });
}

} // namespace kingdom
