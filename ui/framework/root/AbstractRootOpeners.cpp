// AbstractRoot's openers with logic of their own: template choices, preconditions and what the screen is given.
#include <algorithm>
#include <set>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "economy/ArticleData.h"
#include "economy/GardenData.h"
#include "economy/GardenTypeExt.h"
#include "economy/ItemData.h"
#include "economy/ShopData.h"
#include "field/AbstractController.h"
#include "field/zones/ZoneGarden.h"
#include "master/Master.h"
#include "master/MasterCrop.h"
#include "master/MasterDungeon.h"
#include "master/MasterItem.h"
#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "server/account/AccountData.h"
#include "server/features/PremiumData.h"
#include "server/user/User.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/lists/IModel.h"
#include "ui/framework/lists/SortType.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/lists/FriendListPanel.h"
#include "ui/screens/characters/slots/CharacterSlotListPanel.h"
#include "ui/screens/characters/slots/CharacterSlotCostumeChangePanel.h"
#include "ui/screens/characters/slots/CharacterSlotProfilePanel.h"
#include "ui/screens/characters/slots/CharacterSlotWeaponChangeListPanel.h"
#include "ui/screens/characters/lists/HistoryListPanel.h"
#include "ui/screens/characters/lists/HistoryLogPanel.h"
#include "ui/screens/characters/lists/PlayerLogPanel.h"
#include "ui/screens/life_town/farm/GardenListPanel.h"
#include "ui/screens/characters/family/TheEndPanel.h"
#include "ui/screens/characters/family/FamilyTreePanel.h"
#include "ui/screens/characters/costume/CostumeChangePanel.h"
#include "ui/screens/characters/costume/CostumeChangeWarningPanel.h"
#include "ui/screens/characters/costume/CostumeBackListPanel.h"
#include "ui/screens/characters/costume/CoordinateNotePanel.h"
#include "ui/screens/characters/enchant/EnchantChangeListPanel.h"
#include "ui/screens/characters/enchant/EnchantRemoveConfirmPanel.h"
#include "ui/screens/characters/family/FamilyTreeProfilePanel.h"
#include "ui/screens/characters/profile/ProfilePanel.h"
#include "ui/screens/items_shops/common/ArticleListPanel.h"
#include "ui/screens/items_shops/items/DungeonBoostItemListPanel.h"
#include "ui/screens/items_shops/items/ItemBagPanel.h"
#include "ui/screens/items_shops/items/ItemDeliveryConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemDeliveryListPanel.h"
#include "ui/screens/items_shops/items/EquipItemSelectListPanel.h"
#include "ui/screens/items_shops/items/ItemDetailsPanel.h"
#include "ui/screens/items_shops/items/ItemFusionConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemFusionListPanel.h"
#include "ui/screens/items_shops/items/ItemGetPanel.h"
#include "ui/screens/battle_events/contests/LeaguePanel.h"
#include "ui/screens/battle_events/contests/PvpResultPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonStageClearPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyConfirmPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "ui/screens/battle_events/events/LimitedEventDungeonStageClearPanel.h"
#include "ui/screens/battle_events/events/LimitedEventPanel.h"
#include "ui/screens/battle_events/events/LimitedEventDungeonPartyPanel.h"
#include "ui/screens/battle_events/events/LimitedEventPortalPanel.h"
#include "ui/screens/items_shops/items/ItemSelectListPanel.h"
#include "ui/screens/items_shops/items/ItemToAmberListPanel.h"
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"
#include "ui/screens/items_shops/missions/AchievementGetPanel.h"
#include "ui/screens/items_shops/missions/AchievementListPanel.h"
#include "ui/screens/items_shops/missions/MissionDetailsPanel.h"
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"
#include "ui/screens/items_shops/shops/ShopPanel.h"
#include "ui/screens/items_shops/shops/TradeShopListPanel.h"
#include "ui/screens/items_shops/skills/SkillChangeListPanel.h"
#include "ui/screens/items_shops/skills/SkillChangePanel.h"
#include "ui/screens/items_shops/skills/SkillTrainingConfirmPanel.h"
#include "ui/screens/items_shops/skills/SkillTrainingPanel.h"
#include "ui/screens/items_shops/weapons/WeaponChangeListPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionPanel.h"
#include "ui/screens/items_shops/weapons/WeaponRecycleListPanel.h"
#include "ui/screens/life_town/houses/DoorPlatePanel.h"
#include "ui/screens/life_town/gacha/GachaEffectPanel.h"
#include "ui/screens/life_town/houses/HouseSelectListPanel.h"
#include "ui/screens/life_town/migrants/MigrantCharacterListPanel.h"
#include "ui/screens/life_town/migrants/MigrantPasswordInputPanel.h"
#include "ui/screens/life_town/migrants/MigrantPasswordIssueConfirmPanel.h"
#include "ui/screens/life_town/migrants/MigrantPasswordIssueListPanel.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The first IModel on the object or below it, inactive objects included.
IModel* findModel(engine::GameObject& object)
{
    // Components on the object itself are looked at before its children, so a model on the root of
    // a screen wins over one nested deeper. The dynamic_cast asks each component whether it also
    // implements IModel, which works whatever its concrete type is. The result is a plain pointer
    // into the component list: the object keeps ownership, and the pointer is good only while that
    // component lives.
    for (const auto& component : object.AllComponents()) {
        if (auto* model = dynamic_cast<IModel*>(component.get())) {
            return model;
        }
    }
    // The recursion goes depth first: the whole subtree of the first child is searched before the
    // second child is looked at. With a model on a grandchild under child 1 and another directly
    // on child 2, the grandchild's is returned. Moving children around in a template can therefore
    // change which model is found.
    for (engine::GameObject* child : object.Children()) {
        if (IModel* model = findModel(*child)) {
            return model;
        }
    }
    return nullptr;
}

} // namespace

// ---- Character screens ----

std::optional<std::string> AbstractRoot::ProfilePanelTemplate(const AnimalData* ad)
{
    // A null animal and an animal of an unsupported kind both end in nullopt, which
    // AddProfilePanel turns into "no panel". The null test has to come first because the kind
    // tests below dereference the pointer.
    if (!ad) {
        return std::nullopt;
    }
    if (ad->IsHuman()) {
        return "ProfilePanel";
    }
    // Reached only for animals that are not human. Being an animal is not enough to get a profile:
    // one that is neither human nor Imu falls through to nullopt, so a new kind of animal has no
    // profile screen until it gets a branch here.
    if (ad->IsImu()) {
        return "AnimalProfilePanel";
    }
    return std::nullopt;
}

// Opens the profile under the template that suits the animal. A null result means no template was
// found for it; neither delegate is called here in that case, so a caller that waits for the close
// delegate to go on has to look at the result.
engine::GameObject* AbstractRoot::AddProfilePanel(AnimalData* ad, AbstractPanel::CloseDelegate closeDelegate,
                                                  std::function<void()> familyTreeDelegate, int32_t tabId)
{
    const std::optional<std::string> path = ProfilePanelTemplate(ad);
    if (!path) {
        return nullptr;
    }
    // Both templates are opened as the same ProfilePanel type; only the template name differs
    // between a human and an Imu. Code in ProfilePanel therefore has to cope with either layout.
    return AddPlainPanel<ProfilePanel>(*path, ad, std::move(closeDelegate), std::move(familyTreeDelegate), tabId);
}

engine::GameObject* AbstractRoot::AddFamilyTreePanel(const std::shared_ptr<ProfileData>& profile,
                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<FamilyTreePanel>("FamilyTreePanel", profile, std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddFamilyTreeProfilePanel(const std::shared_ptr<ProfileData>& profile,
                                                            FamilyTreePanel* parentPanel)
{
    return AddPlainPanel<FamilyTreeProfilePanel>("FamilyTreeProfilePanel", profile, parentPanel);
}

engine::GameObject* AbstractRoot::AddFriendListPanel(HumanData* humanData, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<FriendListPanel>("FriendListPanel", humanData, std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddCharacterSlotListPanel(std::function<void()> swapPlayerDelegate)
{
    return AddPlainPanel<CharacterSlotListPanel>("CharacterSlotListPanel", std::move(swapPlayerDelegate));
}

engine::GameObject* AbstractRoot::AddCharacterSlotProfilePanel(CharacterSlotProfilePanel::Modes mode,
                                                               std::shared_ptr<SlotPC> slotPC, int32_t slotNo,
                                                               std::optional<std::string> message,
                                                               CharacterSlotProfilePanel::DecisionDelegate decisionDelegate,
                                                               AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<CharacterSlotProfilePanel>("CharacterSlotProfilePanel", mode, std::move(slotPC), slotNo,
                                                    std::move(message), std::move(decisionDelegate),
                                                    std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddCharacterSlotCostumeChangePanel(CharacterSlotCostumeChangePanel::Modes mode,
                                                                     std::shared_ptr<SlotPC> slotPC,
                                                                     const ItemData& defaultItem,
                                                                     CharacterSlotCostumeChangePanel::UseDelegate useDelegate,
                                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<CharacterSlotCostumeChangePanel>("CharacterSlotCostumeChangePanel", mode, std::move(slotPC),
                                                          defaultItem, std::move(useDelegate), std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddCharacterSlotWeaponChangeListPanel(std::shared_ptr<SlotPC> slotPC, int32_t slotNo,
                                                                        const WeaponData& equipWeapon,
                                                                        std::function<void(uint32_t)> decisionDelegate,
                                                                        AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<CharacterSlotWeaponChangeListPanel>("CharacterSlotWeaponChangeListPanel", std::move(slotPC),
                                                             slotNo, equipWeapon, std::move(decisionDelegate),
                                                             std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddCostumeChangePanel(AnimalData* target, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<CostumeChangePanel>("CostumeChangePanel", target, std::move(closeDelegate));
}

// Common path of the two coordinate note openers below, which differ only in the mode and the
// decision callback. The mode arrives as a plain integer and is cast back without a range check,
// so callers must pass a value that came from CoordinateNotePanel::Mode, as both openers do.
engine::GameObject* AbstractRoot::addCoordinateNoteRecordPanel(
    int32_t mode, HumanData* target, const std::string& modelMotionName, uint32_t costumeItemId,
    std::shared_ptr<AccessoryData> accessoryData, AbstractPanel::CloseDelegate closeDelegate,
    std::function<bool(const std::shared_ptr<CoordinateData>&)> decisionCallBack)
{
    return AddPlainPanel<CoordinateNotePanel>("CoordinateNotePanel", static_cast<CoordinateNotePanel::Mode>(mode), target,
                                              modelMotionName, costumeItemId, std::move(accessoryData),
                                              std::move(closeDelegate), std::move(decisionCallBack));
}

engine::GameObject* AbstractRoot::AddCoordinateNoteRecordPanel(HumanData* target, const std::string& modelMotionName,
                                                               uint32_t costumeItemId,
                                                               std::shared_ptr<AccessoryData> accessoryData,
                                                               AbstractPanel::CloseDelegate closeDelegate)
{
    // Recording has no decision to report, so the callback is given as nullptr, which makes an
    // empty std::function. Calling an empty one throws std::bad_function_call, so whoever uses the
    // callback has to test it first.
    return addCoordinateNoteRecordPanel(static_cast<int32_t>(CoordinateNotePanel::Mode::Record), target,
                                        modelMotionName, costumeItemId, std::move(accessoryData),
                                        std::move(closeDelegate), nullptr);
}

engine::GameObject* AbstractRoot::AddCoordinateNoteDressUpPanel(
    HumanData* target, const std::string& modelMotionName, uint32_t costumeItemId,
    std::shared_ptr<AccessoryData> accessoryData, AbstractPanel::CloseDelegate closeDelegate,
    std::function<bool(const std::shared_ptr<CoordinateData>&)> decisionCallBack)
{
    // Dressing up uses the same screen in its other mode and hands on the caller's callback. That
    // callback receives the chosen coordinate and answers with a bool, unlike the void delegates
    // most openers take.
    return addCoordinateNoteRecordPanel(static_cast<int32_t>(CoordinateNotePanel::Mode::Dressup), target,
                                        modelMotionName, costumeItemId, std::move(accessoryData),
                                        std::move(closeDelegate), std::move(decisionCallBack));
}

engine::GameObject* AbstractRoot::AddCostumeBackListPanel()
{
    return AddPlainPanel<CostumeBackListPanel>("CostumeBackListPanel");
}

// Puts a warning in front of the costume change for users without premium. Premium users skip it
// and go straight to AddCostumeChangePanel with the caller's own delegate. For the others, the
// panel gets two delegates: one for closing and one that leads on to the costume change if premium
// was bought meanwhile.
engine::GameObject* AbstractRoot::AddCostumeChangeWarningPanel(AnimalData* target, AbstractPanel::CloseDelegate closeDelegate)
{
    if (PremiumData::IsPremium()) {
        return AddCostumeChangePanel(target, std::move(closeDelegate));
    }
    // A null target counts as "not the player", so the warning still opens for it and the caller's
    // close delegate is kept. The flag is also passed to the panel.
    const bool pc = target && target->IsPlayer();
    // Copied, not moved, because the premium delegate below captures closeDelegate as well. Moving
    // it here would leave that later copy without a usable delegate.
    AbstractPanel::CloseDelegate onClose = closeDelegate;
    if (pc) {
        // For the player, closing the warning leads to the item bag instead of running the
        // caller's delegate. On this path the caller's delegate is only passed on through the
        // premium branch. For any other target, closing runs what the caller gave.
        onClose = [] {
            // The root is looked up when the delegate runs instead of capturing this one, since
            // the delegate can run long after this method has returned and a different root, or
            // none, may be current by then. With no root, nothing is opened.
            if (AbstractRoot* root = AbstractRoot::Find()) {
                root->AddItemBagPanel(true, true, nullptr);
            }
        };
    }
    // Left for the costume change once the player became premium in the shop.
    AbstractPanel::CloseDelegate onPremium = [target, closeDelegate] {
        // Premium is asked again here because the answer at the top of the method was "no", and
        // only a change since then should open the costume screen. Without this test the delegate
        // would let a user without premium past the warning. The target is captured as a plain
        // pointer, so it has to outlive the panel.
        if (PremiumData::IsPremium()) {
            if (AbstractRoot* root = AbstractRoot::Find()) {
                root->AddCostumeChangePanel(target, closeDelegate);
            }
        }
    };
    return AddPlainPanel<CostumeChangeWarningPanel>("CostumeChangeWarningPanel", pc, std::move(onClose), std::move(onPremium));
}

// ---- Field and town screens ----

AreaName AbstractRoot::DungeonShortCutArea(AreaName now, AreaName home, AreaName bed)
{
    // Picks where the short cut out of a dungeon leads. Anywhere but home leads home: now 5, home
    // 2 gives 2. At home already, a bed elsewhere is next: now 2, home 2, bed 7 gives 7. With all
    // three equal, the new port is the fallback. The first two results always differ from the
    // current area, so the player really moves.
    if (now != home) {
        return home;
    }
    if (bed != home) {
        return bed;
    }
    return WorldData::NewPortArea();
}

// Opens the list of destinations, except in a dungeon, where the player is moved at once. The
// result is null both when the player was moved and when no panel could be set up, so null does
// not tell a caller that nothing happened.
engine::GameObject* AbstractRoot::AddAutoMoveListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    // The short cut needs a player who is in a dungeon; without player data the list is tried as
    // usual. In the dungeon case closeDelegate is dropped without being called, as no panel exists
    // that could close.
    if (HumanData* player = WorldData::PlayerData(); player && player->IsDungeon()) {
        player->ChangeCurrentArea(DungeonShortCutArea(player->NowArea(), player->HomeArea(), player->BedArea()), true);
        return nullptr;
    }
    // This screen is set up through the IModel interface and not through a concrete panel type.
    // That is why the object is added first and its model then searched for with findModel, which
    // also finds a model sitting on a child of the panel.
    engine::GameObject* object = AddPanel("AutoMoveListPanel", true);
    IModel* model = object ? findModel(*object) : nullptr;
    if (!model) {
        return nullptr;
    }
    // Only a panel whose model was initialized is returned, so a caller with a non-null result can
    // rely on the delegate having been handed over.
    model->Initialize(std::move(closeDelegate), std::string());
    return object;
}

// Builds the texts of the "go and meet" question as a pair: first the message, then the warning.
// AddGoMeetConfirmPanel unpacks them in that order, and as both are strings, swapping them would
// compile and show each in the other's place.
std::pair<std::string, std::string> AbstractRoot::GoMeetTexts(AnimalData& target, const ItemData& meetItem)
{
    std::optional<std::string> who;
    if (target.IsHuman()) {
        // The downcast is valid only because IsHuman() was just tested. Kinship and the long name
        // exist on HumanData, so other animals take the branch that uses their full name alone.
        auto& citizen = static_cast<HumanData&>(target);
        const HumanData* player = WorldData::PlayerData();
        // Kinship is worked out from the player's profile towards the citizen's. Without player
        // data there is nothing to relate to and the value stays empty. It is still passed to
        // FormatText as the first argument, so the name keeps the second position in the text.
        const std::optional<std::string> kinship =
            player ? BloodData::Label(BloodData::GetRelation(player->Profile(), citizen.Profile())) : std::nullopt;
        who = StringExt::FormatText(SystemTextExt::Text(SystemText::WhoMeet), {kinship, citizen.AutoNameLong()});
    } else {
        who = target.FullName();
    }
    // The argument order is part of the contract with the system texts: the item comes first, the
    // person second. The warning takes a single argument, the name of the area the target is in at
    // this moment, so it can be out of date if the target walks on while the panel is open.
    std::string message = StringExt::FormatText(SystemTextExt::Text(SystemText::GoMeetMessage), {meetItem.Name(), who});
    std::string warning = StringExt::FormatText(SystemTextExt::Text(SystemText::GoMeetWarning), {AreaData::GetAreaName(target.NowArea())});
    return {std::move(message), std::move(warning)};
}

engine::GameObject* AbstractRoot::AddGoMeetConfirmPanel(AnimalData* target, const ItemData& meetItem, ItemUseDelegate useDelegate)
{
    // GoMeetTexts takes a reference, so a missing target has to be turned away before the call. No
    // panel opens and the use delegate is not called.
    if (!target) {
        return nullptr;
    }
    auto [message, warning] = GoMeetTexts(*target, meetItem);
    // The confirm panel takes the warning third but the message only seventh, after the close
    // delegate; all the texts are optional strings, so a mix-up would not be caught by the
    // compiler. No close or back delegate is given, which leaves useDelegate as the only way the
    // caller hears of the choice.
    return AddItemUseConfirmPanel(meetItem, std::move(useDelegate), std::move(warning), SystemTextExt::Text(SystemText::Yes),
                                  SystemTextExt::Text(SystemText::No), nullptr, std::move(message), nullptr);
}

// Collects the farm plots of the current scene and lists those on which the player can do
// something. Gathering happens here, while choosing and sorting are left to GardenList, which
// works on plain input and does not touch the scene.
engine::GameObject* AbstractRoot::AddGardenListPanel(AreaMainPanel* areaMainPanel)
{
    // The main panel is only a condition for opening the list; nothing is read from it and it is
    // not passed on.
    if (!areaMainPanel) {
        return nullptr;
    }
    std::vector<ZoneGarden*> zones;
    // Remembers the plots already taken. If two garden types share a tag, or an object turns up in
    // more than one search, the plot would otherwise be listed twice.
    std::set<ZoneGarden*> seen;
    // The plots as the scene holds them now: a farm block gives its plots their tags only once it
    // has started, after the controller listed the scene's tagged objects.
    for (GardenType type : {GardenType::Wheat, GardenType::Vegetable, GardenType::HouseWheat, GardenType::HouseVegetable}) {
        for (engine::GameObject* object :
             engine::GameObject::FindGameObjectsWithTag(WorldData::TagToString(GardenTypeExt::GetTag(type)))) {
            // A tagged object need not carry a ZoneGarden itself, so both the object and the
            // component are tested before use.
            ZoneGarden* zone = object ? object->GetComponent<ZoneGarden>() : nullptr;
            // insert() reports in .second whether the pointer was new. The first sighting is added
            // to zones and later ones are skipped, which keeps the order in which the plots were
            // found; the set itself is ordered by address and would be no use for that.
            if (zone && seen.insert(zone).second) {
                zones.push_back(zone);
            }
        }
    }
    const std::vector<ZoneGarden*> list = GardenList(zones, WorldData::PlayerData());
    // An empty list opens no panel at all, so null here is also the normal answer when there are
    // plots but none has an action for the player.
    if (list.empty()) {
        return nullptr;
    }
    return AddPlainPanel<GardenListPanel>("GardenListPanel", list, nullptr);
}

// Reduces the plots to the farm ones with an action for the player, then orders them by block and
// by soil within the block. Null entries are dropped, and the input is left as it is. The returned
// pointers are borrowed from the scene, so they are valid only as long as the plots are.
std::vector<ZoneGarden*> AbstractRoot::GardenList(const std::vector<ZoneGarden*>& zones, HumanData* player)
{
    std::vector<std::pair<int64_t, ZoneGarden*>> keyed;
    for (ZoneGarden* zone : zones) {
        if (!zone) {
            continue;
        }
        const GardenType type = zone->Type();
        // The type the plot reports for itself decides here, whatever tag it was found under. The
        // four types match those AddGardenListPanel searches for; a farm type added in one of the
        // two places has to be added in the other to show up in the list.
        if (type != GardenType::Wheat && type != GardenType::Vegetable && type != GardenType::HouseWheat &&
            type != GardenType::HouseVegetable) {
            continue;
        }
        // None as the action text means the player can do nothing on this plot now, so it is left
        // out. The player is handed on as it came, which may be null when there is no player data.
        if (zone->GetActionType(player) == SystemText::None) {
            continue;
        }
        // Packs block and soil into one sort key. Block 2, soil 3 gives 2 * 256 + 3 = 515; block
        // 3, soil 0 gives 768, so all of block 2 up to soil 255 (767) sorts before it. This holds
        // while soil numbers stay within 0 to 255. The cast comes before the multiplication, so
        // the product is formed in 64 bits.
        keyed.emplace_back(static_cast<int64_t>(zone->BlockNo()) * 256 + zone->SoilNo(), zone);
    }
    // Only the keys are compared. Comparing whole pairs would fall back on the pointers for equal
    // keys and make the order depend on memory addresses; the stable sort keeps such plots in the
    // order they were found instead.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ZoneGarden*> list;
    for (const auto& entry : keyed) {
        list.push_back(entry.second);
    }
    return list;
}

engine::GameObject* AbstractRoot::AddDoorPlatePanel(ZoneDoorPlate* doorPlate)
{
    return AddPlainPanel<DoorPlatePanel>("DoorPlatePanel", doorPlate);
}

// ---- Battle and dungeon screens ----

std::string AbstractRoot::DungeonPartyPanelTemplate()
{
    const HumanData* player = WorldData::PlayerData();
    // The dungeon is looked up by the area the player stands in. Without a player, or with an area
    // that has no dungeon record, the pointer is null and the ordinary template is chosen below.
    const MasterDungeon* dungeon = player ? Master::GetDungeonRecord(player->NowArea()) : nullptr;
    // The conditional operator binds more loosely than && and ==, so the whole test decides
    // between the two names, and the license is read only when a record was found. Any license
    // other than Invittes gives the ordinary template.
    return dungeon && dungeon->License() == DungeonLicense::Invittes ? "InvittesDungeonPartyPanel" : "DungeonPartyPanel";
}

engine::GameObject* AbstractRoot::AddDungeonPartyPanel()
{
    return AddPlainPanel<DungeonPartyPanel>(DungeonPartyPanelTemplate());
}

engine::GameObject* AbstractRoot::AddDungeonPartyConfirmPanel(DungeonPartyPanel* parentPanel,
                                                              const std::vector<std::shared_ptr<AnimalData>>& members,
                                                              bool useSkip)
{
    // The skip choice only selects the template; the panel itself gets the parent and the members
    // in both cases and is not told of the flag. Whatever differs between the two has to come from
    // the template.
    return AddPlainPanel<DungeonPartyConfirmPanel>(useSkip ? "DungeonPartyConfirmUseSkipPanel" : "DungeonPartyConfirmPanel",
                                                   parentPanel, members);
}

engine::GameObject* AbstractRoot::AddDungeonBoostItemListPanel()
{
    return AddPlainPanel<DungeonBoostItemListPanel>("DungeonBoostItemListPanel");
}

engine::GameObject* AbstractRoot::AddHistoryListPanel()
{
    return AddPlainPanel<HistoryListPanel>("HistoryListPanel", nullptr);
}

engine::GameObject* AbstractRoot::AddItemToAmberListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<ItemToAmberListPanel>("ItemToAmberListPanel", static_cast<uint32_t>(ItemLabel::Amber),
                                               std::move(closeDelegate));
}

std::string AbstractRoot::TournamentPanelTemplate(TournamentPanel::Mode mode)
{
    // Only DDCup has a template of its own. Every other mode gets the knights' template, so a new
    // mode would open that one without any error.
    return mode == TournamentPanel::Mode::DDCup ? "DDCupTournamentPanel" : "KnightsTournamentPanel";
}

engine::GameObject* AbstractRoot::AddTournamentPanel(TournamentPanel::Mode mode)
{
    // The mode is passed to the panel as well as used for the template name, since both templates
    // are opened as the same TournamentPanel type.
    return AddPlainPanel<TournamentPanel>(TournamentPanelTemplate(mode), mode);
}

// The template is called StrikerLeaguePanel while the type is LeaguePanel. The string names the
// template and has to be kept when the class is renamed.
engine::GameObject* AbstractRoot::AddLeaguePanel() { return AddPlainPanel<LeaguePanel>("StrikerLeaguePanel"); }

engine::GameObject* AbstractRoot::AddGunnerRankingPanel(GunnerRankingPanel::Mode mode)
{
    return AddPlainPanel<GunnerRankingPanel>("GunnerRankingPanel", mode);
}

engine::GameObject* AbstractRoot::AddKingdomRankingPanel(KingdomRankingPanel::Tab tab)
{
    return AddPlainPanel<KingdomRankingPanel>("KingdomRankingPanel", tab);
}

void AbstractRoot::AddDungeonStageClearPanel(bool withNPC, AbstractPanel::CloseDelegate closeDelegate)
{
    // Whether an NPC takes part is expressed by the template alone. The method returns nothing, so
    // a caller learns of the end of the screen only through closeDelegate.
    AddPlainPanel<DungeonStageClearPanel>(withNPC ? "DungeonStageClearWithNPCPanel" : "DungeonStageClearPanel",
                                          std::move(closeDelegate));
}

void AbstractRoot::AddLimitedEventPanel(const MasterLimitedEvent* limitedEvent)
{
    AddPlainPanel<LimitedEventPanel>("LimitedEventPanel", limitedEvent);
}

engine::GameObject* AbstractRoot::AddLimitedEventPortalPanel(const MasterLimitedEvent* limitedEvent,
                                                             std::function<void(bool)> finishDelegate)
{
    return AddPlainPanel<LimitedEventPortalPanel>("LimitedEventPortalPanel", limitedEvent, std::move(finishDelegate));
}

void AbstractRoot::AddLimitedEventDungeonPartyPanel()
{
    AddPlainPanel<LimitedEventDungeonPartyPanel>("LimitedEventDungeonPartyPanel");
}

void AbstractRoot::AddLimitedEventDungeonStageClearPanel(bool withNPC, AbstractPanel::CloseDelegate closeDelegate)
{
    // Follows the same rule as the ordinary stage clear screen, with the event's own pair of
    // templates: the flag picks the name and is not passed to the panel.
    AddPlainPanel<LimitedEventDungeonStageClearPanel>(
        withNPC ? "LimitedEventDungeonStageClearWithNPCPanel" : "LimitedEventDungeonStageClearPanel", std::move(closeDelegate));
}

// ---- Item screens ----

engine::GameObject* AbstractRoot::AddArticleListPanel(std::vector<ArticleData> articles, std::optional<std::string> title,
                                                     std::optional<std::string> message,
                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<ArticleListPanel>("ArticleListPanel", std::move(articles), std::move(title), std::move(message),
                                           std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddItemGetPanel(uint32_t articleId, ArticleType articleType, int32_t count,
                                                  AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<ItemGetPanel>("ItemGetPanel", articleId, articleType, count, std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddItemGetPanel(const ItemData& item, AbstractPanel::CloseDelegate closeDelegate)
{
    // The empty item has nothing to show, so no panel opens and closeDelegate is not called. A
    // caller that continues in that delegate has to handle the null result itself.
    if (!item.IsExist()) {
        return nullptr;
    }
    // From here on the item is reduced to its id and count with the type Item, and the other
    // overload does the opening. Anything else the ItemData holds does not reach the panel.
    return AddItemGetPanel(item.Id(), ArticleType::Item, item.Count(), std::move(closeDelegate));
}

// Warning, use button and back button are three optional strings in a row, and the message follows
// only after the close delegate. The compiler accepts them in any order, so check the positions
// when adding a call.
engine::GameObject* AbstractRoot::AddItemUseConfirmPanel(const ItemData& item, ItemUseDelegate useDelegate,
                                                         std::optional<std::string> warning,
                                                         std::optional<std::string> useButtonText,
                                                         std::optional<std::string> backButtonText,
                                                         AbstractPanel::CloseDelegate closeDelegate,
                                                         std::optional<std::string> message,
                                                         std::function<void()> backDelegate)
{
    return AddPlainPanel<ItemUseConfirmPanel>("ItemUseConfirmPanel", item, std::move(useDelegate), std::move(warning),
                                              std::move(useButtonText), std::move(backButtonText),
                                              std::move(closeDelegate), std::move(message), std::move(backDelegate));
}

engine::GameObject* AbstractRoot::AddItemDetailsPanel(uint32_t articleId, ArticleType type, int32_t count,
                                                     std::optional<std::string> title,
                                                     AbstractPanel::CloseDelegate closeDelegate,
                                                     std::function<void()> okDelegate, SlotPC* slotPC)
{
    return AddPlainPanel<ItemDetailsPanel>("ItemDetailsPanel", articleId, type, count, std::move(title),
                                           std::move(closeDelegate), std::move(okDelegate), slotPC);
}

engine::GameObject* AbstractRoot::AddItemSelectListPanel(std::vector<FilterType> filters, std::vector<SortType> sorts,
                                                         ItemMatch match, ItemUseDelegate useDelegate, bool isConfirm,
                                                         std::optional<std::string> title,
                                                         std::optional<std::string> message, uint32_t shopNo,
                                                         std::optional<std::string> useMessage,
                                                         std::optional<std::string> useButtonLabel)
{
    // An empty list of types is no list: that pull-down hides.
    std::optional<std::vector<FilterType>> filterTypes;
    // The panel expects a missing list as nullopt, while callers pass an empty vector, as
    // AddEquipFatigueRecoverySelectListPanel does with {}. The vector is moved only when it has
    // entries, and is not read again after that.
    if (!filters.empty()) {
        filterTypes = std::move(filters);
    }
    std::optional<std::vector<SortType>> sortTypes;
    if (!sorts.empty()) {
        sortTypes = std::move(sorts);
    }
    // The two nullptr arguments after the shop number are the places of the list's close delegate
    // and the shop's close delegate, as the skip list and the seed list further down show. Callers
    // of this opener can set neither, so they hear only from useDelegate.
    return AddPlainPanel<ItemSelectListPanel>("ItemSelectListPanel", std::move(filterTypes), std::move(sortTypes),
                                              std::move(match), std::move(useDelegate), isConfirm, std::move(title),
                                              std::move(message), shopNo, nullptr, nullptr, true, std::move(useMessage),
                                              std::move(useButtonLabel));
}

engine::GameObject* AbstractRoot::AddEquipFatigueRecoverySelectListPanel(ItemUseDelegate useDelegate)
{
    // Both empty lists hide the filter and sort pull-downs. The match captures nothing, so it can
    // be kept by the panel for as long as it likes. Confirmation is switched on, and the last two
    // texts replace the usual question and button label with the ones for equipping.
    return AddItemSelectListPanel({}, {}, [](const ItemData& item) { return item.IsFatigueRecovery(); },
                                  std::move(useDelegate), true, SystemTextExt::Text(SystemText::ChooseItemUse), std::nullopt, 0,
                                  SystemTextExt::Text(SystemText::ItemEquipConfirm), SystemTextExt::Text(SystemText::Equip));
}

engine::GameObject* AbstractRoot::AddItemDeliveryListPanel(ItemPointType pointType, ItemUseDelegate deliveryDelegate)
{
    return AddPlainPanel<ItemDeliveryListPanel>("ItemDeliveryListPanel", pointType, std::move(deliveryDelegate));
}

engine::GameObject* AbstractRoot::AddItemDeliveryConfirmPanel(const ItemData& item, float magnitude, int32_t selectMax,
                                                              int32_t now, int32_t totalMax, ItemUseDelegate deliveryDelegate,
                                                              bool pointUp)
{
    return AddPlainPanel<ItemDeliveryConfirmPanel>("ItemDeliveryConfirmPanel", item, magnitude, selectMax, now, totalMax,
                                                   std::move(deliveryDelegate), pointUp);
}

engine::GameObject* AbstractRoot::AddItemFusionListPanel(FusionPlace place, bool isReadOnly, bool isTableAction,
                                                         ItemUseDelegate useCallback)
{
    return AddPlainPanel<ItemFusionListPanel>("ItemFusionListPanel", place, isReadOnly, isTableAction, std::move(useCallback));
}

engine::GameObject* AbstractRoot::AddItemFusionConfirmPanel(std::shared_ptr<MasterItemFusion> itemFusion,
                                                            ItemFusionDelegate fusionDelegate, FusionPlace place,
                                                            bool isReadOnly)
{
    return AddPlainPanel<ItemFusionConfirmPanel>("ItemFusionConfirmPanel", std::move(itemFusion),
                                                 std::move(fusionDelegate), place, isReadOnly);
}

engine::GameObject* AbstractRoot::AddEquipItemSelectListPanel(ItemMatch match, std::optional<std::string> title,
                                                              std::optional<std::string> message,
                                                              std::optional<std::string> equipItem, bool isHandItem,
                                                              uint32_t shopNo, const ItemData& defaultItem,
                                                              ItemUseDelegate useDelegate,
                                                              AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<EquipItemSelectListPanel>("EquipItemSelectListPanel", std::move(match), std::move(title),
                                                   std::move(message), std::move(equipItem), isHandItem, shopNo,
                                                   defaultItem, std::move(useDelegate), std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddAmuletChangeListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    ItemData preselected = ItemData::None();
    if (HumanData* player = WorldData::PlayerData()) {
        // The item in the player's hand is preselected only when it is an amulet; with any other
        // item, or without player data, the selection starts from ItemData::None(). The init
        // statement holds a local copy, so the kind that is tested and the item that is stored are
        // the same.
        if (ItemData hand = player->HandItem(); hand.IsAmulet()) {
            preselected = hand;
        }
    }
    // Offers amulets only, marked as hand items, with the amulet shop to buy more from.
    // useDelegate is null: this opener does not report the choice to its caller, who only learns
    // that the panel was closed.
    return AddEquipItemSelectListPanel([](const ItemData& item) { return item.IsAmulet(); },
                                       SystemTextExt::Text(SystemText::TitleAmuletChange), SystemTextExt::Text(SystemText::AmuletSelectMessage),
                                       SystemTextExt::Text(SystemText::EquipAmulet), true, ShopData::AmuletChargesShopId, preselected,
                                       nullptr, std::move(closeDelegate));
}

// Makes the filter that decides which seeds fit a plot of type t. The result is a self-contained
// function: AddSeedItemListPanel hands it to the list, which can run it on one item after another
// long after this call has ended.
AbstractRoot::ItemMatch AbstractRoot::SeedItemMatch(GardenType t)
{
    // The type is reduced to its kind once, and the lambda captures that by value. Capturing t by
    // reference would leave the filter reading a dead parameter once this method has returned.
    const GardenType kind = GardenTypeExt::Kind(t);
    return [kind](const ItemData& item) {
        // The type has to be tested first, because only for seeds is the effect value below read
        // as a crop id. Another item whose effect value happened to equal a crop id would
        // otherwise be offered for planting.
        if (item.Type() != ItemType::Seed) {
            return false;
        }
        // A seed stores its crop id in the effect value, which is a float, hence the conversion: a
        // value of 12.0 looks up crop 12. An id without a crop record gives null, and the next
        // line then rejects the seed instead of reading through the pointer.
        const MasterCrop* crop = Master::GetCropRecord(static_cast<uint32_t>(EngineUtility::FloatToInt(item.EffectValue())), 1);
        return crop && GardenData::IsPlantType(crop->GardenType(), kind);
    };
}

engine::GameObject* AbstractRoot::AddSeedItemListPanel(GardenType t, ItemUseDelegate useDelegate,
                                                       AbstractPanel::CloseDelegate shopCloseDelegate)
{
    // The title depends on the kind and not on the raw type, in step with SeedItemMatch, which
    // also goes by kind. Thus types that share a kind get the same title and the same seeds.
    const std::string title = SystemTextExt::Text(GardenTypeExt::Kind(t) == GardenType::Garden
                                                      ? SystemText::GardenSeedSelectTitle
                                                      : SystemText::TitleSeedSelect);
    // This calls the panel directly instead of going through AddItemSelectListPanel, because that
    // opener has no parameter for the shop's close delegate. Here that delegate takes the second
    // of the two delegate places, and the list's own close delegate stays null.
    return AddPlainPanel<ItemSelectListPanel>("ItemSelectListPanel", std::nullopt, std::nullopt, SeedItemMatch(t),
                                              std::move(useDelegate), true, title, std::nullopt,
                                              ShopData::WorkShopId, nullptr, std::move(shopCloseDelegate), true,
                                              std::nullopt, std::nullopt);
}

std::string AbstractRoot::SkipItemListMessage()
{
    // The interval is read from AccountData when the text is built, so the message stays in step
    // with the value the account uses; a number written into the text would have to be changed by
    // hand.
    return StringExt::FormatText(SystemTextExt::Text(SystemText::SkipItemListMessage), {std::to_string(AccountData::RicoverIntervalMin)});
}

// Opens the list of skip items with the skip shop behind it, then gives the tutorial a chance to
// show its part. The result is null even when the list did open, so it cannot be used to test for
// success.
engine::GameObject* AbstractRoot::AddSkipItemListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    const ItemMatch match = [](const ItemData& item) { return item.Type() == ItemType::Skip; };
    ItemUseDelegate use = [](const ItemData& item) {
        // The list hands over the empty item when nothing was chosen.
        HumanData* player = WorldData::PlayerData();
        // The player is fetched when the item is used and not when the list opens, so the delegate
        // works on whoever is the player at that moment. Both tests are needed: there may be no
        // player data, and the item may be the empty one.
        if (player && item.IsExist()) {
            player->UseItem(item.Item(), true);
        }
    };
    // Here closeDelegate takes the first delegate place, that of the list itself, and the shop's
    // place stays null: the reverse of the seed list.
    AddPlainPanel<ItemSelectListPanel>("ItemSelectListPanel", std::nullopt, std::nullopt, match, std::move(use), true,
                                       SystemTextExt::Text(SystemText::TitleSkipCharge), SkipItemListMessage(),
                                       ShopData::SkipChargesShopId, std::move(closeDelegate), nullptr, true, std::nullopt,
                                       std::nullopt);
    // The tutorial is asked after the list has been added. The lookup may give null, in which case
    // the step is skipped and the list is shown without it.
    if (const auto& tutorial = WorldData::TutorialInfo()) {
        tutorial->Panel(WorldData::PlayerData(), TutorialData::ID::RecoverSkip, nullptr, true);
    }
    return nullptr;
}

engine::GameObject* AbstractRoot::AddItemBagPanel(bool costumeTabEnable, bool allCloseFlag,
                                                  AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<ItemBagPanel>("ItemBagPanel", costumeTabEnable, allCloseFlag, std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddWeaponChangeListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    // The weapon the user has equipped at this moment is handed over at opening. closeDelegate
    // comes last, after a delegate place left empty, so take care not to slip it one position
    // forward.
    return AddPlainPanel<WeaponChangeListPanel>("WeaponChangeListPanel", User::EquippedWeapon(),
                                                SystemTextExt::Text(SystemText::WeaponChange), nullptr,
                                                std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddWeaponFusionPanel() { return AddPlainPanel<WeaponFusionPanel>("WeaponFusionPanel"); }

engine::GameObject* AbstractRoot::AddWeaponRecycleListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<WeaponRecycleListPanel>("WeaponRecycleListPanel", std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddWeaponRecycleConfirmPanel(const WeaponData& weapon, const MasterItem* currency,
                                                               std::function<void(const WeaponData&)> decisionDelegate)
{
    return AddPlainPanel<WeaponRecycleConfirmPanel>("WeaponRecycleConfirmPanel", weapon, currency,
                                                    std::move(decisionDelegate));
}

engine::GameObject* AbstractRoot::AddSkillSetPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<SkillSetPanel>("SkillSetPanel", std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddEnchantChangeListPanel(AnimalData* target, int32_t slotNo,
                                                            AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<EnchantChangeListPanel>("EnchantChangeListPanel", target, slotNo, std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddEnchantRemoveConfirmPanel(const ItemData& removeItem,
                                                               std::function<void(const ItemData&)> decisionDelegate)
{
    return AddPlainPanel<EnchantRemoveConfirmPanel>("EnchantRemoveConfirmPanel", removeItem, std::move(decisionDelegate));
}

engine::GameObject* AbstractRoot::AddSkillChangePanel(WeaponAttribute attribute)
{
    return AddPlainPanel<SkillChangePanel>("SkillChangePanel", attribute);
}

engine::GameObject* AbstractRoot::AddSkillChangeListPanel(SkillChangePanel* parentPanel)
{
    return AddPlainPanel<SkillChangeListPanel>("SkillChangeListPanel", parentPanel);
}

engine::GameObject* AbstractRoot::AddSkillTrainingPanel(uint32_t humanId)
{
    return AddPlainPanel<SkillTrainingPanel>("SkillTrainingPanel", humanId);
}

engine::GameObject* AbstractRoot::AddTrainingMedalConfirmPanel(HumanData* hd, ISelect<SkillData>* select,
                                                               std::function<void()> callback)
{
    // The screen for training medals is the general training confirmation: method name and
    // template name differ, so a search for the template has to use SkillTrainingConfirmPanel.
    return AddPlainPanel<SkillTrainingConfirmPanel>("SkillTrainingConfirmPanel", hd, select, std::move(callback));
}

// ---- Shops and lotteries ----

AbstractRoot::ShopScreen AbstractRoot::ShopPanelScreen(const ShopData& shop)
{
    // Decides the screen from the shop alone and opens nothing, so the choice can be checked apart
    // from the panels. A normal shop gets the shop screen however many articles it has; the count
    // matters for charges shops only.
    if (ShopData::IsNormalShop(shop.ShopId())) {
        return ShopScreen::Shop;
    }
    if (ShopData::IsChargesShop(shop.ShopId())) {
        // With exactly one article a list would offer no choice, so the purchase question opens
        // directly. A count of 1 gives BuyConfirm, a count of 3 gives the list, and so does a
        // count of 0. The comparison has to stay exact, because BuyConfirm makes AddShopPanel read
        // the first article.
        return shop.Count() == 1 ? ShopScreen::BuyConfirm : ShopScreen::ChargesList;
    }
    return ShopScreen::Nothing;
}

// Builds the shop's data for the current player, lets ShopPanelScreen choose and opens the
// matching screen. A shop id that is neither normal nor a charges shop gives null, and
// closeDelegate is not called for it.
engine::GameObject* AbstractRoot::AddShopPanel(uint32_t shopId, AbstractPanel::CloseDelegate closeDelegate)
{
    // Held in a shared_ptr because the shop and charges list panels receive it and use it after
    // this method has returned. It is created before the choice, as the choice needs the article
    // count.
    const auto shop = std::make_shared<ShopData>(shopId, WorldData::PlayerData());
    switch (ShopPanelScreen(*shop)) {
    case ShopScreen::Shop: {
        engine::GameObject* object = AddPlainPanel<ShopPanel>("ShopPanel", shop, std::move(closeDelegate));
        // The tutorial step belongs to the normal shop only; charges shops do not trigger it. It
        // comes after the panel was added and does not change what is returned.
        if (const auto& tutorial = WorldData::TutorialInfo()) {
            tutorial->Panel(WorldData::PlayerData(), TutorialData::ID::SellShop, nullptr, true);
        }
        return object;
    }
    case ShopScreen::BuyConfirm:
        // front() needs a list with at least one entry. ShopPanelScreen vouches for that by
        // choosing BuyConfirm only for a count of 1; calling this branch on other grounds would
        // need its own test. No buy delegate is given, so the caller hears only of the closing.
        return AddShopBuyConfirmPanel(shop->ListShop()->front().get(), std::move(closeDelegate), nullptr);
    case ShopScreen::ChargesList:
        return AddPlainPanel<ChargesShopListPanel>("ChargesShopListPanel", shop, std::move(closeDelegate));
    case ShopScreen::Nothing:
        break;
    }
    return nullptr;
}

engine::GameObject* AbstractRoot::AddPremiumPanel(PremiumPanel::Mode mode, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<PremiumPanel>("PremiumPanel", mode, std::move(closeDelegate));
}

// ---- Characters between kingdoms ----

engine::GameObject* AbstractRoot::AddMigrantCharacterListPanel()
{
    return AddPlainPanel<MigrantCharacterListPanel>("MigrantCharacterListPanel");
}

engine::GameObject* AbstractRoot::AddMigrantCharacterProfilePanel(
    std::shared_ptr<MigrantData> md, const MigrantCharacter* mc, MigrantCharacterProfilePanel::Modes mode,
    MigrantCharacterProfilePanel::FinishedDelegate finishedDelegate)
{
    return AddPlainPanel<MigrantCharacterProfilePanel>("MigrantCharacterProfilePanel", std::move(md), mc, mode,
                                                       std::move(finishedDelegate));
}

engine::GameObject* AbstractRoot::AddMigrantPasswordIssueListPanel()
{
    return AddPlainPanel<MigrantPasswordIssueListPanel>("MigrantPasswordIssueListPanel");
}

engine::GameObject* AbstractRoot::AddMigrantPasswordIssueConfirmPanel(std::shared_ptr<MigrantData> md,
                                                                      const MigrantCharacter* mc,
                                                                      std::function<void()> finishedDelegate,
                                                                      AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<MigrantPasswordIssueConfirmPanel>("MigrantPasswordIssueConfirmPanel", std::move(md), mc,
                                                           std::move(finishedDelegate), std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddMigrantPasswordInputPanel()
{
    return AddPlainPanel<MigrantPasswordInputPanel>("MigrantPasswordInputPanel");
}

engine::GameObject* AbstractRoot::AddShopBuyConfirmPanel(const MasterShop* shop, AbstractPanel::CloseDelegate closeDelegate,
                                                         std::function<void()> buyDelegate)
{
    return AddPlainPanel<ShopBuyConfirmPanel>("ShopBuyConfirmPanel", shop, std::move(closeDelegate), std::move(buyDelegate));
}

engine::GameObject* AbstractRoot::AddShopBuyPreviewConfirmPanel(const MasterShop* shop, AbstractPanel::CloseDelegate closeDelegate,
                                                                std::function<void()> buyDelegate)
{
    // Opens the same ShopBuyConfirmPanel type as the method above, but under the preview template.
    // The arguments are the same too, so a change to the panel's setup has to be made in both
    // openers.
    return AddPlainPanel<ShopBuyConfirmPanel>("ShopBuyPreviewConfirmPanel", shop, std::move(closeDelegate),
                                              std::move(buyDelegate));
}

engine::GameObject* AbstractRoot::AddDropItemBuyPanel(const std::shared_ptr<DropData::DropInfo>& info,
                                                      DropItemBuyPanel::BuyDelegate func)
{
    return AddPlainPanel<DropItemBuyPanel>("DropItemBuyPanel", info, std::move(func));
}

engine::GameObject* AbstractRoot::AddTradeShopListPanel(uint32_t currency, AbstractPanel::CloseDelegate closeDelegate,
                                                        std::optional<uint32_t> fourceShopId)
{
    // The currency's item record is needed even when the shop is forced, because the panel is
    // given the row itself. An unknown currency therefore opens nothing, whatever shop id was
    // passed.
    const MasterItem* row = Master::GetItemRecord(currency);
    if (!row) {
        return nullptr;
    }
    // The currency item names its own trade shop in its effect value, stored as a float. With a
    // value of 70.0 and no forced id the shop is 70; with a forced id of 71 it is 71. A forced id
    // of 0 counts as given and is used as it is, since only a missing value falls back to the
    // item.
    const uint32_t shopId = fourceShopId.value_or(static_cast<uint32_t>(EngineUtility::FloatToInt(row->EffectValue())));
    return AddPlainPanel<TradeShopListPanel>("TradeShopListPanel", row, std::make_shared<ShopData>(shopId, WorldData::PlayerData()),
                                             std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddGachaMenuPanel(GachaPanel::Mode tab)
{
    return AddPlainPanel<GachaPanel>("GachaPanel", nullptr, tab);
}

std::optional<std::string> AbstractRoot::GachaEffectName(uint32_t ticketId)
{
    // Ties ticket ids to the effect that is played for them. Two ids share one effect, and all
    // others have none. A new ticket needs an entry here, or AddGachaEffectPanel opens nothing for
    // it.
    switch (ticketId) {
    case 4800:
        return "gacha_effect_1";
    case 4801:
        return "gacha_effect_g";
    case 4810:
    case 4820:
        return "shop2_effect_1";
    default:
        return std::nullopt;
    }
}

engine::GameObject* AbstractRoot::AddGachaEffectPanel(const ItemData& ticket, std::vector<ArticleData> articles,
                                                      std::optional<std::string> title,
                                                      AbstractPanel::CloseDelegate closeDelegate)
{
    std::optional<std::string> effectName = GachaEffectName(ticket.Id());
    // A ticket without an effect is a normal case and not an error: no panel opens, the articles
    // are not shown here and closeDelegate is not called. The caller has to see the null result
    // and present the articles in another way if it wants them shown.
    if (!effectName) {
        return nullptr;
    }
    // Dereferencing the optional is allowed because the empty case has already returned. Name and
    // articles are moved, so neither may be read after this call.
    return AddPlainPanel<GachaEffectPanel>("GachaEffectPanel", ticket, std::move(articles), std::move(*effectName),
                                           std::move(title), std::move(closeDelegate));
}

// ---- Achievements ----

engine::GameObject* AbstractRoot::AddAchievementGetPanel(AchievementData::Kind kind, AbstractPanel::CloseDelegate closeDelegate)
{
    // Achievement data may be absent, in which case neither the panel nor the guide is opened.
    // Both questions below are put to this one object.
    AchievementData* achievement = WorldData::Achievement().get();
    if (!achievement) {
        return nullptr;
    }
    engine::GameObject* opened = nullptr;
    // The view flag decides about the achievement panel only. The guide further down is asked for
    // in any case, so a kind without the flag can still open its guide.
    if (achievement->GetViewFlag(kind)) {
        engine::GameObject* object = AddPanel("AchievementGetPanel", true);
        // AddPanel may give no object, and the object may lack the component; opened stays null in
        // both cases. It is set only after Initialize has run, so it stands for a panel that is
        // ready.
        if (AchievementGetPanel* panel = object ? object->GetComponent<AchievementGetPanel>() : nullptr) {
            // The delegate is copied and not moved, because the guide below may need it too.
            // Moving it here would hand the guide an empty one whenever both are opened.
            panel->Initialize(kind, closeDelegate);
            opened = object;
        }
    }
    // A guide id of 0 means the kind has no guide. Otherwise the guide opens after the achievement
    // panel, and its object is returned in place of the panel's, so a caller that wants the
    // achievement panel cannot count on getting it here.
    if (const uint32_t guide = achievement->GetGuide(kind); guide != 0) {
        return AddGuidePanel(guide, std::move(closeDelegate));
    }
    // Without a guide the result is the achievement panel, or null when the flag was not set or
    // the panel could not be set up. In that null case nothing has taken closeDelegate, and it is
    // not called.
    return opened;
}

engine::GameObject* AbstractRoot::AddAchievementListPanel()
{
    return AddPlainPanel<AchievementListPanel>("AchievementListPanel");
}

// ---- The field's player panels ----

engine::GameObject* AbstractRoot::AddMissionDetailsPanel(const QuestData::Current& quest, bool giveupButtonEnable,
                                                         AbstractPanel::CloseDelegate reportDelegate,
                                                         AbstractPanel::CloseDelegate autoMoveDelegate,
                                                         AbstractPanel::CloseDelegate closeDelegate, bool notOrder)
{
    // The report, auto move and close delegates share one type and stand side by side, so swapping
    // two of them compiles and makes a button run the wrong action. Keep their order the same in
    // the declaration, here and in the panel.
    return AddPlainPanel<MissionDetailsPanel>("MissionDetailsPanel", quest, giveupButtonEnable, std::move(reportDelegate),
                                              std::move(autoMoveDelegate), std::move(closeDelegate), notOrder);
}

engine::GameObject* AbstractRoot::AddPlayerLogPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<PlayerLogPanel>("PlayerLogPanel", std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddHistoryLogPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<HistoryLogPanel>("HistoryLogPanel", std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddTheEndPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<TheEndPanel>("TheEndPanel", std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddHouseSelectListPanel(std::vector<AreaName> newHouses,
                                                          HouseSelectFinishDelegate finishDelegate, std::string message,
                                                          HumanData* me, HumanData* partner)
{
    // Houses, delegate and message were taken by value and are moved on, so the caller's own
    // copies are not touched. The two people are passed as plain pointers and stay owned
    // elsewhere.
    return AddPlainPanel<HouseSelectListPanel>("HouseSelectListPanel", std::move(newHouses), std::move(finishDelegate),
                                               std::move(message), me, partner);
}

engine::GameObject* AbstractRoot::AddPvpResultPanel(std::shared_ptr<UserArenaData> arenaData,
                                                    AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<PvpResultPanel>("PvpResultPanel", std::move(arenaData), std::move(closeDelegate));
}

} // namespace kingdom
