// AutoMoveCellView: placing and naming an area button, its enabled state and its report to the panel.
#include "ui/screens/title_hud/hud/AutoMoveCellView.h"

#include "core/resources/LanguageSettings.h"
#include "core/util/EnumUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/title_hud/hud/AutoMoveMapViewModel.h"
#include "ui/screens/title_hud/hud/AutoMovePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Turns a widget object into the button of one area. The paths read from the fields locate the
// label and the part to place, Initialize ties the button to an area and a panel, and a press
// hands the area's number to that panel, which decides about the move. The enabled state is worked
// out when Initialize runs, so it reflects the player at that moment.
void AutoMoveCellView::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractWidget::ReadFields(fields);
    engine::Fields::Read(fields, "label", labelPath);
    engine::Fields::Read(fields, "position", positionPath);
}

// Null for an unset path; Initialize then skips that part.
engine::GameObject* AutoMoveCellView::child(const std::string& path) const
{
    if (path.empty()) {
        return nullptr;
    }
    return path == "." ? &GetGameObject() : GetGameObject().FindChild(path);
}

void AutoMoveCellView::Initialize(AutoMovePanel* panel, AreaName shownArea, AreaData::MapType type, float x, float y)
{
    parentPanel = panel;
    area = shownArea;
    engine::GameObject* position = child(positionPath);
    // The view model hides the special cells beforehand; a cell whose position path leads to
    // itself becomes visible here.
    if (position && !position->ActiveSelf()) {
        position->SetActive(true);
    }
    GetGameObject().SetName(std::string(EnumUtility::GetName(area)));
    engine::GameObject* labelObject = child(labelPath);
    engine::UILabel* label = labelObject ? labelObject->GetComponent<engine::UILabel>() : nullptr;
    // Other map types ignore x and y and keep the place and text they already have.
    if (type == AreaData::MapType::Normal) {
        if (position) {
            position->GetTransform().SetLocalPosition({x, y, 0});
        }
        if (label) {
            label->SetText(AreaData::GetAreaName(area).value_or(""));
            label->SetFontSize(LanguageSettings::IsJapanese() ? AutoMoveMapViewModel::japaneseFontSize
                                                              : AutoMoveMapViewModel::otherFontSize);
        }
    }
    if (engine::UIButton* button = GetGameObject().GetComponent<engine::UIButton>()) {
        button->SetIsEnabled(ButtonEnabled());
        // The handler holds a reference that turns null with the view, so a late press does
        // nothing. Assigning OnClick replaces the previous handler, so a second Initialize does
        // not report a press twice.
        engine::Ref<AutoMoveCellView> self(this);
        button->OnClick = {engine::WidgetHandler([self] {
            if (AutoMoveCellView* view = self.Get()) {
                view->OnSelect(true);
            }
        })};
    }
}

// False for the area the player is in, and also when there is no player.
bool AutoMoveCellView::ButtonEnabled() const
{
    const HumanData* player = WorldData::PlayerData();
    return player && area != player->NowArea() && !player->IsHomeRestraint() && !player->IsDeadViewPC();
}

void AutoMoveCellView::OnSelect(bool selected)
{
    if (!selected) {
        return;
    }
    if (AutoMovePanel* panel = parentPanel.Get()) {
        panel->SetAreaNumber(static_cast<int32_t>(area));
    }
}

} // namespace kingdom
