// AreaFomosButton: the press, its refusals and the use of the chosen summon item.
#include "ui/screens/title_hud/hud/AreaFomosButton.h"

#include <optional>

#include "core/resources/SystemTextExt.h"
#include "economy/ItemData.h"
#include "people/citizen/HumanData.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Binds the area press to OnPress, which checks the area and the boost, opens a list filtered to
// summon items and leaves the rest to the list's callback. boostItemUsed then consumes one item
// through the player. Both steps finish by asking the tutorial for its guide.
void AreaFomosButton::Awake()
{
    AbstractMainButton::Awake();
    bindAreaPress([this] { OnPress(); });
}

bool AreaFomosButton::IsSummonItem(const ItemData& item) { return item.Type() == ItemType::Summons; }

// LeftBoost counts in hours: 59 minutes give about 0.98 and pass, exactly 1.0 is refused.
bool AreaFomosButton::isFomosButtonEnable() const { return isEnableButtons() && SaveInfo::LeftBoost() < 1.0f; }

void AreaFomosButton::OnPress()
{
    if (banFomosArea() || !isFomosButtonEnable()) {
        return;
    }
    if (AbstractRoot* ui = root()) {
        // The list keeps the callback beyond this call, so it holds a Ref and does nothing once
        // the button is gone.
        engine::Ref<AreaFomosButton> self(this);
        ui->AddItemSelectListPanel({}, {}, &AreaFomosButton::IsSummonItem,
                                   [self](const ItemData& item) {
                                       if (AreaFomosButton* button = self.Get()) {
                                           button->boostItemUsed(item);
                                       }
                                   },
                                   true, SystemTextExt::GetText(SystemText::BoostItemTitle), std::nullopt, 102,
                                   std::nullopt, std::nullopt);
    }
    playSE("se_ok");
    if (const auto& tutorial = WorldData::TutorialInfo()) {
        tutorial->Panel(WorldData::PlayerData(), TutorialData::ID::SelectSummon, nullptr, true);
    }
}

void AreaFomosButton::boostItemUsed(const ItemData& item)
{
    // An item that does not exist stops here, before the guide as well.
    if (!item.IsExist()) {
        return;
    }
    HumanData* player = WorldData::PlayerData();
    if (player) {
        player->UseItem(item.Id(), true);
    }
    if (const auto& tutorial = WorldData::TutorialInfo()) {
        tutorial->Panel(player, TutorialData::ID::ExeSummon, nullptr, true);
    }
}

} // namespace kingdom
