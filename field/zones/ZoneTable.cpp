// ZoneTable: the dish found at start, the table's action and the fortune.
#include "field/zones/ZoneTable.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "field/zones/ZoneDrops.h"
#include "master/ArticleType.h"
#include "master/Master.h"
#include "master/MasterFortune.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/areas/AreaData.h"

namespace kingdom {

void ZoneTable::initialize()
{
    // The base is set up first; then a food drop lying at the item marker, child "1", becomes this
    // table's dish.
    Zone::initialize();
    ShowDropAtItemPoint(*this, DropData::Kind::Food);
}

ZoneTable::ActionType ZoneTable::GetActionType(HumanData* human)
{
    // Being home is asked of the human, but the pub check reads the current area, so in a pub
    // anyone seated is served.
    if (!human || human->IsPianoZone() ||
        (!human->IsArrivedHome() && AreaData::CurrentAreaType() != AreaData::AreaType::Pub)) {
        return ActionType::None;
    }
    if (!human->IsSitting()) {
        return ActionType::None;
    }
    return IsExistInfo() ? ActionType::EatFood : ActionType::PutFood;
}

std::optional<std::string> ZoneTable::GetActionName(HumanData* human)
{
    switch (GetActionType(human)) {
    case ActionType::EatFood:
        return SystemTextExt::GetText(SystemText::ActionEatFood);
    case ActionType::PutFood:
        // human cannot be null here, since GetActionType answers None for null. A handicraft item
        // changes only the label; the action is still PutFood.
        return SystemTextExt::GetText(human->IsHaveHandicraftItem() ? SystemText::Make : SystemText::ActionPutFood);
    case ActionType::None:
        break;
    }
    return std::nullopt;
}

// The human and the table each keep the fortune. The table's pointer marks a gift still to be
// given, so it must be set before endFortune runs; for the player it stays set until OK is
// pressed.
void ZoneTable::StartFortune(HumanData* human, bool isPlayerPanel)
{
    if (!human || !IsExistInfo()) {
        return;
    }
    const MasterFortune* fortune = human->IsAdult() ? Master::GetRandomAdult() : Master::GetRandomChild();
    if (!fortune) {
        return;
    }
    currentFortune = fortune;
    human->SetCurrentFortune(fortune);
    if (!isPlayerPanel) {
        endFortune(human, false);
        return;
    }
    const std::string dish = Info()->Item().Name().value_or("");
    const std::string message =
        StringExt::FormatText(SystemTextExt::GetText(SystemText::FortuneMessage).value_or(""), {dish, fortune->Msg()});
    OpenStandardAlert(AbstractRoot::AlertType::Normal, message, &GetGameObject(),
                      {{SystemText::OK, std::string(OkButtonHandler)}});
}

// Clearing currentFortune at the end makes a second call do nothing, so the gift is given once.
// Item 0 gives nothing, and the human's own fortune is left as it is.
void ZoneTable::endFortune(HumanData* human, bool isPlayerPanel)
{
    if (!currentFortune) {
        return;
    }
    if (const uint32_t item = currentFortune->ItemId(); item != 0 && human) {
        human->AddItem(item, 1);
        if (isPlayerPanel) {
            if (AbstractRoot* root = AbstractRoot::Find()) {
                root->AddItemGetPanel(item, ArticleType::Item, 1, nullptr);
            }
        }
    }
    currentFortune = nullptr;
}

void ZoneTable::fortuneOkButtonClick()
{
    playSE("se_ok");
    // The button's message names no human, so the gift goes to the player, the one reader for whom
    // the alert is opened.
    endFortune(WorldData::PlayerData(), true);
}

bool ZoneTable::HandleMessage(std::string_view name, const std::any& argument)
{
    if (name == OkButtonHandler) {
        // A probe only asks whether the name is handled: it gets true, but must not play the sound
        // or give the item.
        if (!engine::IsMessageProbe(argument)) {
            fortuneOkButtonClick();
        }
        return true;
    }
    return Zone::HandleMessage(name, argument);
}

} // namespace kingdom
