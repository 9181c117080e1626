// ZoneChair: the seat's action by the citizen's posture, the piano and the item in hand.
#include "field/zones/ZoneChair.h"

#include "core/resources/SystemTextExt.h"
#include "economy/ItemData.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

// The order of the tests decides. Posture comes first, then the piano, which hides the table and
// item cases, then the table, and the item in hand last. A lunch that can be eaten therefore wins
// over a handicraft item.
ZoneChair::ActionType ZoneChair::GetActionType(HumanData* human)
{
    if (!human) {
        return ActionType::None;
    }
    if (!human->IsSitting()) {
        // An occupied seat offers nothing to a citizen who is standing; one already seated skips
        // this test.
        return IsStayCharacter() ? ActionType::None : ActionType::Sitting;
    }
    if (human->IsPianoZone()) {
        return human->IsPlayPiano() ? ActionType::None : ActionType::Piano;
    }
    if (human->IsTableZone()) {
        return ActionType::None;
    }
    if (human->HandItem().IsCanEatLunch(*human)) {
        return ActionType::Eat;
    }
    return human->IsHaveHandicraftItem() ? ActionType::SelectItemMake : ActionType::SelectItem;
}

// Sitting and Piano take the base zone's name, and the item actions have texts of their own. No
// value means there is no action to offer, also for a null citizen.
std::optional<std::string> ZoneChair::GetActionName(HumanData* human)
{
    switch (GetActionType(human)) {
    case ActionType::Sitting:
    case ActionType::Piano:
        return Zone::GetActionName(human);
    case ActionType::Eat:
        return SystemTextExt::GetText(SystemText::ActionEatFood);
    case ActionType::SelectItemMake:
        return SystemTextExt::GetText(SystemText::Make);
    case ActionType::SelectItem:
        return SystemTextExt::GetText(SystemText::TitleItemSelect);
    case ActionType::None:
        break;
    }
    return std::nullopt;
}

bool ZoneChair::ageCheck(const HumanData& human, const ItemData& item)
{
    return item.TestFlag(human.IsAdult() ? MasterItem::Flags::Adult : MasterItem::Flags::Child);
}

} // namespace kingdom
