// GuideListCell: the unlock rule of an entry and its press.
#include "ui/screens/life_town/guides/GuideListCell.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/WidgetUtility.h"
#include "master/MasterGuideBook.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/life_town/guides/GuideListPanel.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

void GuideListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "NameLabel", namePath);
}

engine::UILabel* GuideListCell::NameLabel() const
{
    engine::GameObject* o = namePath.empty() ? nullptr : GetGameObject().FindChild(namePath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Runs the press through a handler set once here; a cell whose button isn't found is left without
// one.
void GuideListCell::Start()
{
    engine::UIButton* button = Button();
    if (!button) {
        return;
    }
    WidgetUtility::ButtonSetEnabled(button, true);
    // The handler holds a Ref and checks it at each press, so it doesn't rely on a bare this
    // pointer outliving the cell.
    const engine::Ref<GuideListCell> self(this);
    WidgetUtility::SetButtonEvent(button, [self] {
        if (GuideListCell* cell = self.Get()) {
            cell->OnPress();
        }
    });
}

// Both conditions must hold, and each is skipped when unset (None or quest id 0). With quest 4242
// and no achievement, only the quest check decides. Without achievement data or a player, a set
// condition counts as not met.
bool GuideListCell::IsUnlocked(const MasterGuideBook& gb)
{
    if (gb.FinishedAchievement() != AchievementData::Kind::None) {
        const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
        if (!achievement || !achievement->IsCompleted(gb.FinishedAchievement())) {
            return false;
        }
    }
    if (gb.FinishedQuestId() != 0) {
        const HumanData* player = WorldData::PlayerData();
        if (!player || !player->IsCompletedQuest(gb.FinishedQuestId(), false)) {
            return false;
        }
    }
    return true;
}

void GuideListCell::SetGuide(int32_t nodeNumber, const MasterGuideBook* gb)
{
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(gb != nullptr);
    }
    if (!gb) {
        return;
    }
    index = nodeNumber;
    // The unlock state is fixed when the row is filled, and OnPress relies on it. An achievement
    // completed afterwards shows only once the row is filled again.
    isFinished = IsUnlocked(*gb);
    if (engine::UILabel* name = NameLabel()) {
        name->SetText(isFinished ? gb->Title().value_or("") : SystemTextExt::Text(SystemText::AchievementNotComplete));
    }
}

void GuideListCell::OnPress()
{
    // The index is -1 until the row first gets an entry.
    if (!isEnableButtons() || !isFinished || index < 0) {
        return;
    }
    // The index is a position in the panel's current entry list, not a guide id. The panel's row
    // handler calls SetPanel before SetGuide, which is what makes this cast find it.
    if (auto* list = dynamic_cast<GuideListPanel*>(Panel())) {
        playSE("se_node");
        list->SelectGuide(index);
    }
}

} // namespace kingdom
