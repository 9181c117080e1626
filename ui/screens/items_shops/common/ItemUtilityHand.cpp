// ItemUtility and UiUtility: the hand item's buttons: whether remove, put and use are enabled, and carrying them out.
#include "ui/screens/items_shops/common/ItemUtility.h"

#include <utility>

#include "core/resources/SystemTextExt.h"
#include "economy/ItemData.h"
#include "economy/ItemLabel.h"
#include "field/InteriorModeController.h"
#include "field/Zone.h"
#include "field/actors/Human.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/picnic/PicnicData.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Decides whether the player's hand item can be removed, put down or used, and carries out the
// chosen action. Each action first asks its own enable check and answers false with nothing done
// when that check refuses. The player is read again from WorldData on every call, and no state is
// kept here between calls. Removing, feeding and eating go through the player's field actor, while
// panels, alerts and ordinary put-downs go through the scene root. Either of those two can be
// null, so each is tested before use.
Human* handPlayerActor(HumanData* player) { return player ? player->HumanObject() : nullptr; }

} // namespace

bool UiUtility::IsEnableHandItemRemoveButton()
{
    HumanData* player = WorldData::PlayerData();
    return player && player->IsView() && player->HandItem().IsExist();
}

bool UiUtility::IsEnableHandItemPutButton()
{
    // Tested before the item is looked at, so the placement mode refuses even grass at a feeding
    // place.
    if (InteriorModeController::IsVirtualMode()) {
        return false;
    }
    HumanData* player = WorldData::PlayerData();
    Human* actor = handPlayerActor(player);
    if (!player) {
        return false;
    }
    const ItemData hand = player->HandItem();
    if (hand.Id() == static_cast<uint32_t>(ItemLabel::LadaGrass)) {
        // Without an actor feed stays null, so the next line stops at feed and never reaches
        // through the null actor.
        Zone* feed = actor ? actor->GetStayZone(WorldData::Tag::Feed) : nullptr;
        return feed && actor->IsCanZoneAction(feed);
    }
    return !hand.IsCharges() && player->IsView() && actor && actor->IsCanPutItemAction();
}

bool UiUtility::IsEnableHandItemUseButton()
{
    HumanData* player = WorldData::PlayerData();
    if (!player) {
        return false;
    }
    const ItemData hand = player->HandItem();
    return hand.IsExist() && player->IsUseItem(hand.Id(), true);
}

bool ItemUtility::HandItemRemove()
{
    const bool enabled = UiUtility::IsEnableHandItemRemoveButton();
    if (enabled) {
        // The answer follows the button state alone: a shown player who holds an item but has no
        // actor gives true with nothing removed.
        if (Human* actor = handPlayerActor(WorldData::PlayerData())) {
            actor->RemoveHandItem();
        }
    }
    return enabled;
}

bool ItemUtility::HandItemPut(HandItemDrawer* drawer, ItemPutDelegate putDone)
{
    if (!UiUtility::IsEnableHandItemPutButton()) {
        return false;
    }
    Human* actor = handPlayerActor(WorldData::PlayerData());
    // At a feeding place the zone action replaces the root's put-down: the drawer is not used and
    // putDone runs here at once. Elsewhere putDone is moved to the root, which becomes responsible
    // for calling it.
    if (actor && actor->IsStayZoneTag(WorldData::Tag::Feed)) {
        actor->ZoneAction(WorldData::Tag::Feed);
        if (putDone) {
            putDone();
        }
    } else if (AbstractRoot* root = AbstractRoot::Find()) {
        root->PutHandItemPlayer(drawer, std::move(putDone));
    }
    return true;
}

bool ItemUtility::HandItemUse(engine::GameObject* caller, engine::GameObject*& showPanel,
                              const ItemUsedDelegate& usedDelegate)
{
    // Cleared before the enable check, so a caller never keeps a stale panel pointer, whatever the
    // answer.
    showPanel = nullptr;
    if (!UiUtility::IsEnableHandItemUseButton()) {
        return false;
    }
    HumanData* player = WorldData::PlayerData();
    const ItemData item = player->HandItem();
    const MasterItem* row = item.Item();
    AbstractRoot* root = AbstractRoot::Find();
    // Without a root the alert is silently dropped, and HandItemUse still answers true.
    const auto alert = [root, caller](AbstractRoot::AlertType type, std::string text, SystemText button) {
        if (root) {
            root->AddAlertPanel(type, std::move(text),
                                AlertPanel::ButtonParam(SystemTextExt::Text(button), caller, "alertCloseButtonClick",
                                                        true, AtlasImage::button_foot_green, false, true),
                                std::nullopt, true);
        }
    };
    const auto use = [player, row] { player->UseItem(row, true); };
    // showPanel is captured by reference, so the assignment reaches the caller's variable. The
    // barber item and the hair catalogue share this step.
    const auto openHairChange = [root, player, &showPanel] {
        showPanel = root ? root->AddHairChangePanel(player, player, 0, nullptr) : nullptr;
    };
    // The first matching branch wins, and the chain mixes tests of kind and of id. FaceChange and
    // HairCatalog are matched by id before the later tests, so moving a branch can change how an
    // item is handled.
    const ItemType type = item.Type();
    if (type == ItemType::Picnic) {
        // The player himself must be able to go before anybody is invited.
        const PicnicData self(std::static_pointer_cast<AnimalData>(player->shared_from_this()), false);
        if (!self.Validation()) {
            alert(AbstractRoot::AlertType::Normal, self.WarningMsg().value_or(""), SystemText::OK);
        } else {
            showPanel = root ? root->AddPicnicListPanel(item, usedDelegate) : nullptr;
        }
    } else if (type == ItemType::Barber) {
        openHairChange();
    } else if (item.Id() == static_cast<uint32_t>(ItemLabel::FaceChange)) {
        showPanel = root ? root->AddFaceChangePanel(player, player, 0, nullptr) : nullptr;
    } else if (item.Id() == static_cast<uint32_t>(ItemLabel::HairCatalog)) {
        if (player->CountItem(static_cast<uint32_t>(ItemLabel::BarberKit)) < 1) {
            alert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::NeedBarberKitError), SystemText::Back);
        } else {
            // The kit takes the catalogue's place in the hand before the panel opens. From here
            // the local item still names the catalogue, while the player's hand item has been set
            // to the kit.
            player->SetHandItem(static_cast<uint32_t>(ItemLabel::BarberKit), true);
            openHairChange();
        }
    } else if (type == ItemType::Personality) {
        showPanel = root ? root->AddPersonalityChangePanel(row, player, 0, nullptr) : nullptr;
    } else if (item.IsLunch()) {
        if (Human* actor = handPlayerActor(player)) {
            actor->StartEatLunchAction();
        }
    } else if (type == ItemType::Costume) {
        // An empty result means the costume may be worn; otherwise the value is the system text
        // shown in the alert, and the item is not used.
        if (const std::optional<SystemText> error = player->CheckCostumeError(item.Id())) {
            alert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(*error), SystemText::Back);
        } else {
            use();
        }
    } else if (type == ItemType::FatigueRecovery) {
        // Both conditions must hold: an item with effect value 0 gets the alert even when the
        // player is tired enough.
        if (player->IsFatigue80Per() && item.EffectValue() != 0) {
            use();
        } else {
            alert(AbstractRoot::AlertType::Small, SystemTextExt::Text(SystemText::ItemCanNotUse), SystemText::Back);
        }
    } else {
        use();
    }
    return true;
}

} // namespace kingdom
