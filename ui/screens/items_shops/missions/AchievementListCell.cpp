// AchievementListCell: binding the four medal buttons, filling the row's drawers and handing a tapped medal to the list.
#include "ui/screens/items_shops/missions/AchievementListCell.h"

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "ui/screens/items_shops/missions/AchievementInfoDrawer.h"
#include "ui/screens/items_shops/missions/AchievementListPanel.h"

namespace kingdom {

// Runs one reusable row of the medal list. ReadFields stores the child paths, Awake resolves the
// drawers and binds the buttons, and Initialize may then be called again and again with other
// kinds. The kinds vector ties the halves together: slot i draws kinds[i], and a tap on button i
// looks up the same position and passes the kind to the panel. A tap past the row's end passes
// None.
void AchievementListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractWidget::ReadFields(fields);
    for (int i = 0; i < LineIconNum; ++i) {
        // The field names count from 1 and the arrays from 0, so "Drawers1" fills drawerPaths[0].
        engine::Fields::Read(fields, "Drawers" + std::to_string(i + 1), drawerPaths[static_cast<size_t>(i)]);
        engine::Fields::Read(fields, "Button" + std::to_string(i + 1), buttonPaths[static_cast<size_t>(i)]);
    }
}

AchievementInfoDrawer* AchievementListCell::Drawer(int index) const
{
    if (index < 0 || index >= LineIconNum) {
        return nullptr;
    }
    const std::string& path = drawerPaths[static_cast<size_t>(index)];
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<AchievementInfoDrawer>() : nullptr;
}

engine::UIButton* AchievementListCell::Button(int index) const
{
    if (index < 0 || index >= LineIconNum) {
        return nullptr;
    }
    const std::string& path = buttonPaths[static_cast<size_t>(index)];
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

void AchievementListCell::Awake()
{
    AbstractWidget::Awake();
    Drawers.clear();
    for (int i = 0; i < LineIconNum; ++i) {
        if (AchievementInfoDrawer* drawer = Drawer(i)) {
            Drawers.emplace_back(drawer);
        }
    }
    // All or nothing: with three of four drawers found the list is emptied, and Initialize then
    // hides the whole row. This also keeps the index in Drawers equal to the slot number.
    if (Drawers.size() != static_cast<size_t>(LineIconNum)) {
        Drawers.clear();
        return;
    }
    // Every button is checked before the first is bound, so a row lacking one gets no tap handlers
    // at all, though its medals are still drawn.
    for (int i = 0; i < LineIconNum; ++i) {
        if (!Button(i)) {
            return;
        }
    }
    const engine::Ref<AchievementListCell> self(this);
    for (int i = 0; i < LineIconNum; ++i) {
        // The handler holds a Ref and checks it on each tap, so it does nothing once the cell is
        // gone.
        WidgetUtility::SetButtonEvent(Button(i), [self, i] {
            if (AchievementListCell* cell = self.Get()) {
                cell->buttonClick(i);
            }
        });
    }
}

void AchievementListCell::OnDestroy()
{
    for (int i = 0; i < LineIconNum; ++i) {
        WidgetUtility::SetButtonEvent(Button(i), nullptr);
    }
    AbstractWidget::OnDestroy();
}

void AchievementListCell::Initialize(AchievementListPanel* parent, std::vector<AchievementData::Kind> rowKinds)
{
    const bool shown = !rowKinds.empty() && !Drawers.empty();
    // Also switches the children back on when a row that was hidden before gets kinds again.
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(shown);
    }
    if (!shown) {
        kinds.clear();
        return;
    }
    parentPanel = parent;
    kinds = std::move(rowKinds);
    for (size_t i = 0; i < Drawers.size(); ++i) {
        AchievementInfoDrawer* drawer = Drawers[i].Get();
        if (!drawer) {
            continue;
        }
        // With the single kind People, slot 0 is filled and slots 1 to 3 are emptied.
        if (i < kinds.size()) {
            drawer->Initialize(kinds[i]);
        } else {
            // A row object is reused for other rows as the list scrolls: a medal still loading for
            // the row it showed before must not land in an empty slot.
            drawer->IconLoadCancel();
            drawer->Hide();
        }
    }
}

AchievementData::Kind AchievementListCell::getKind(int ofs) const
{
    if (ofs < 0 || static_cast<size_t>(ofs) >= kinds.size()) {
        return AchievementData::Kind::None;
    }
    return kinds[static_cast<size_t>(ofs)];
}

void AchievementListCell::buttonClick(int num)
{
    AchievementListPanel* parent = parentPanel.Get();
    // Checked before the sound, so a tap while the panel's buttons are disabled is silent.
    if (!parent || !parent->IsEnableButtons()) {
        return;
    }
    playSE("se_ok");
    // An empty slot still plays the sound; SelectCell then ignores its None.
    parent->SelectCell(getKind(num));
}

} // namespace kingdom
