// SkillSelectCell: finding the picker, showing the skill with its marks, and handing the two buttons' taps to the picker.
#include "ui/screens/items_shops/skills/SkillSelectCell.h"

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIWidget.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"

namespace kingdom {

// Shows one skill and passes taps on its two buttons to the nearest parent component that
// implements ISelect. The paths read from the fields are resolved again at each use, so a missing
// object simply gives null. The picker, in contrast, is searched once and the result is kept, even
// when none was found. The cell must therefore sit under its picker before Set is called with a
// skill, because drawing the equipped mark can start that search.
void SkillSelectCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "infoDrawer", infoDrawerPath);
    engine::Fields::Read(fields, "nodeButton", nodeButtonPath);
    engine::Fields::Read(fields, "detailsButton", detailsButtonPath);
    engine::Fields::Read(fields, "SettingIcon", settingIconPath);
    engine::Fields::Read(fields, "SemiTransWidgets", semiTransWidgetPaths);
}

engine::GameObject* SkillSelectCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

SkillInfoDrawer* SkillSelectCell::InfoDrawer() const
{
    engine::GameObject* o = infoDrawerPath.empty() ? &GetGameObject() : child(infoDrawerPath);
    return o ? o->GetComponent<SkillInfoDrawer>() : nullptr;
}

engine::UIButton* SkillSelectCell::NodeButton() const
{
    engine::GameObject* o = child(nodeButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::UIButton* SkillSelectCell::DetailsButtonWidget() const
{
    engine::GameObject* o = child(detailsButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::GameObject* SkillSelectCell::SettingIcon() const { return child(settingIconPath); }

ISelect<SkillData>* SkillSelectCell::selectNode()
{
    // The flag is set before the search, so a failed search is not repeated. The pointer kept is a
    // plain one, so the picker has to outlive the cell's use of it.
    if (!selectNodeLooked) {
        selectNodeLooked = true;
        for (const engine::GameObject* o = GetGameObject().Parent(); o && !_selectNode; o = o->Parent()) {
            for (const auto& component : o->AllComponents()) {
                // The cast goes by interface, so a picker can be a component of any class.
                if (auto* node = dynamic_cast<ISelect<SkillData>*>(component.get())) {
                    _selectNode = node;
                    break;
                }
            }
        }
    }
    return _selectNode;
}

bool SkillSelectCell::isEquipped() { return selectNode() && skill.IsExist() && skill.IsEquipped(); }

void SkillSelectCell::Set(const SkillData& value)
{
    skill = value;
    const bool exists = skill.IsExist();
    // Hiding the children also hides the buttons, which is why an empty cell can return before
    // binding them.
    for (engine::GameObject* c : GetGameObject().Children()) {
        c->SetActive(exists);
    }
    if (!exists) {
        return;
    }
    // The handlers hold a Ref and check it on each tap, so a tap that arrives after the cell is
    // gone does nothing.
    const engine::Ref<SkillSelectCell> self(this);
    WidgetUtility::SetButtonEvent(NodeButton(), [self] {
        if (SkillSelectCell* c = self.Get()) {
            c->nodeButtonClick();
        }
    });
    WidgetUtility::SetButtonEvent(DetailsButtonWidget(), [self] {
        if (SkillSelectCell* c = self.Get()) {
            c->detailsButtonClick();
        }
    });
    if (SkillInfoDrawer* drawer = InfoDrawer()) {
        drawer->Initialize(skill, false);
    }
    if (engine::GameObject* icon = SettingIcon()) {
        icon->SetActive(isEquipped());
    }
    // A subclass can override isEnable to dim the cell to half alpha; in this class it is always
    // true.
    const float alpha = isEnable() ? 1.0f : 0.5f;
    for (const std::string& path : semiTransWidgetPaths) {
        engine::GameObject* o = child(path);
        if (engine::UIWidget* widget = o ? o->GetComponent<engine::UIWidget>() : nullptr) {
            widget->SetAlpha(alpha);
        }
    }
}

void SkillSelectCell::nodeButtonClick()
{
    ISelect<SkillData>* node = selectNode();
    // The picker is asked only when the cell is enabled, and the base click follows only when the
    // picker took the tap.
    if (isEnable() && node && node->Select(skill)) {
        AbstractListCell::OnClick();
    }
}

void SkillSelectCell::detailsButtonClick()
{
    ISelect<SkillData>* node = selectNode();
    // isEnable is not asked here, so the details of a dimmed skill can still be opened.
    if (node && node->DetailsButton(skill)) {
        AbstractListCell::OnClick();
    }
}

void SkillSelectCell::OnDestroy()
{
    WidgetUtility::SetButtonEvent(NodeButton(), nullptr);
    WidgetUtility::SetButtonEvent(DetailsButtonWidget(), nullptr);
    AbstractListCell::OnDestroy();
}

} // namespace kingdom
