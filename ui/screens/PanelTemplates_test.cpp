// Every template under resources/Prefab that shows a button, opened in the field of a new player the way its opener opens it: every shown button and every pressable toggle answers a tap, and every word on a shown button, pull-down or list header is there.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/MatchData.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "economy/ItemData.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataDelivery.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "server/features/MigrantCharacter.h"
#include "app/UiHelper.h"
#include "testing/ButtonListeners.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "testing/ShownWords.h"
#include "ui/screens/PanelOpeners.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/contests/TournamentPanel.h"
#include "ui/screens/battle_events/events/GunnerRankingPanel.h"
#include "ui/screens/battle_events/events/KingdomRankingPanel.h"
#include "ui/screens/characters/create/CharacterCreatePanel.h"
#include "ui/screens/characters/family/FamilyTreePanel.h"
#include "ui/screens/characters/slots/CharacterSlotCostumeChangePanel.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/life_town/boards/GossipMemberListPanel.h"
#include "ui/screens/life_town/gacha/GachaPanel.h"
#include "ui/screens/life_town/migrants/MigrantCharacterProfilePanel.h"
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"
#include "ui/screens/items_shops/missions/OfflineActionAndMissionListPanel.h"
#include "ui/screens/items_shops/skills/SkillChangePanel.h"
#include "ui/screens/items_shops/skills/SkillTrainingPanel.h"
#include "ui/screens/items_shops/shops/ShopSaleConfirmPanel.h"
#include "ui/screens/life_town/picnic/PicnicListPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/battle_events/battle/BattleResultExpPanel.h"
#include "ui/screens/items_shops/items/OutsideBagItemListPanel.h"
#include "ui/screens/life_town/farm/GardenListPanel.h"
#include "ui/screens/life_town/offline/OfflineActionRemainTimePanel.h"
#include "server/features/LoginbonusData.h"
#include "people/kinds/ImuData.h"
#include "battle/BattleData.h"
#include "testing/BattleScreenClose.h"
#include "economy/DropData.h"
#include "field/AreaController.h"
#include "server/features/OfflineData.h"
#include "server/features/UserArenaData.h"
#include "master/MasterItemFusion.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/mail/MailPanel.h"
#include "ui/screens/title_hud/system/ConfigPanel.h"
#include "ui/screens/title_hud/title/AccountSettingPanel.h"
#include "ui/screens/title_hud/title/TitlePanel.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::panel_templates_test {

namespace fs = std::filesystem;

// Hands out a reference to one function-local static, so what EnterField assigns is what later
// callers run. It starts as an empty std::function, and calling that throws
// std::bad_function_call: an opener that runs frames itself, or goes through Neighbour, therefore
// needs EnterField to have succeeded first. The title's openers do not use it.
std::function<void(int)>& RunFrames()
{
    static std::function<void(int)> frames;
    return frames;
}

namespace {

// A citizen in view other than the player; the world runs until one comes (a new player's port is
// empty at first).
HumanData* Neighbour(const HumanData& player)
{
    // The look comes before the frames, so a citizen already in view costs no time. The bound is
    // 200 rounds of 30 frames, that is 6000 frames, after which the search gives up instead of
    // hanging the test.
    for (int round = 0; round < 200; ++round) {
        for (const auto& [id, animal] : WorldData::DictAnimals()) {
            // Null entries and animals for which GetHuman gives null are passed over. The player
            // is a human of the same world and is left out by comparing addresses, so nobody is
            // made to talk to or fight himself.
            HumanData* man = animal ? animal->GetHuman() : nullptr;
            if (man && man != &player && man->IsView()) {
                return man;
            }
        }
        // Frames run after the walk over the animals has ended, not inside it: a running world may
        // add or remove animals, which must not happen while the loop still iterates over them.
        RunFrames()(30);
    }
    // Null tells that nobody came into view in time. The callers pass the result straight on to
    // the talk or the battle and then look whether the panel exists.
    return nullptr;
}

// The one button an alert opened by a screen carries at the least.
AlertPanel::ButtonParam AlertClose()
{
    // The callback is an empty lambda and not a null function, so a tap has something to call
    // although nothing happens in it. A new parameter is built on each call, so the alerts share
    // no state through it.
    return AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), [] {}, true, AtlasImage::button_foot_green, false,
                                   true);
}

// Serves the openers whose Add call is used as a plain statement. It takes the last object of the
// stack as the newest, so it has to be called directly after the Add call, before frames run that
// could put something else on top.
engine::GameObject* Newest(AbstractRoot& root)
{
    // The list is kept in a local so that the empty test and back() look at the same elements;
    // back() on an empty vector is undefined.
    const std::vector<engine::GameObject*> stack = root.StackObjects();
    return stack.empty() ? nullptr : stack.back();
}

} // namespace

// How each template of the title scene that shows a button is opened there, before the login.
const std::map<std::string, TitleOpener>& TitleOpeners()
{
    // Built once, on the first call. A std::map iterates in key order, so the templates are opened
    // alphabetically and not in the order written here. AccountSettingPanel serves two templates:
    // the string given to AddPlainPanel, not the class, tells them apart.
    static const std::map<std::string, TitleOpener> table{
        {"Panel/TitlePanel", [](AbstractRoot& r) { return r.AddPlainPanel<TitlePanel>("TitlePanel"); }},
        {"Panel/TermsOfServicePanel", [](AbstractRoot& r) { return r.AddTermsOfServicePanel(nullptr); }},
        {"Panel/AccountInputPanel", [](AbstractRoot& r) { return r.AddAccountInputPanel(); }},
        {"Panel/AccountSettingPanel",
         [](AbstractRoot& r) { return r.AddPlainPanel<AccountSettingPanel>("AccountSettingPanel", nullptr); }},
        {"Panel/PasswordSettingPanel",
         [](AbstractRoot& r) { return r.AddPlainPanel<AccountSettingPanel>("PasswordSettingPanel", nullptr); }},
        {"Panel/PasswordInputPanel", [](AbstractRoot& r) { return r.AddPasswordInputPanel(nullptr); }},
        {"Panel/NoticeDetailsPanel",
         [](AbstractRoot& r) { return r.AddNoticeDetailsPanel("Maintenance tonight", "Until noon", nullptr); }},
    };
    return table;
}

// How each template of the field that shows a button is opened in the field of a new player; a
// template that shows other buttons in another state is opened once more under its name followed
// by "#" and the state. A template opened only inside another (a row, a tab, a part) is checked
// within the one that opens it and named in PartOf instead.
const std::map<std::string, Opener>& FieldOpeners()
{
    using G = HumanData::Group;
    // The checks walk this table in key order within a single field, so what an opener does to the
    // player, such as adding items, is still there for the keys that sort after it.
    // "Panel/MenuPanel" sorts before "Panel/MenuPanel#board" because a shorter prefix comes first.
    // A key written twice would keep its first entry and silently drop the second, as std::map
    // does with an initializer list.
    static const std::map<std::string, Opener> table{
        {"Panel/NameInputPanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddNameInputPanel(NameInputPanel::Modes::CharacterName, "Alan", "", "Name", nullptr, nullptr, true);
         }},
        {"Panel/NicknameSettingPanel", [](AbstractRoot& r, HumanData&) { return r.AddNicknameSettingPanel(); }},
        {"Panel/CharacterCreatePanel",
         [](AbstractRoot& r, HumanData&) { return r.AddPlainPanel<CharacterCreatePanel>("CharacterCreatePanel"); }},
        {"Panel/WebPanel", [](AbstractRoot& r, HumanData&) { return r.AddWebPanel("http://127.0.0.1/", nullptr); }},
        {"Panel/NoticeInfoPanel", [](AbstractRoot& r, HumanData&) { return r.AddNoticeInfoPanel(std::nullopt, nullptr); }},
        // The field's HUD and its menus.
        {"Panel/AreaMainPanel",
         [](AbstractRoot& r, HumanData&) {
             // This adds nothing: the HUD already stands in the field, and its object is returned
             // as it is. MainPanel belongs to AreaRoot, hence the cast; a root of another kind or
             // a missing HUD gives null, which CheckTemplate reports as an opener that made
             // nothing.
             auto* area = dynamic_cast<AreaRoot*>(&r);
             return area && area->MainPanel() ? &area->MainPanel()->GetGameObject() : nullptr;
         }},
        {"Panel/MenuPanel", [](AbstractRoot& r, HumanData&) { return r.AddShopMenuPanel(); }},
        {"Panel/MenuPanel#board", [](AbstractRoot& r, HumanData&) { return r.AddBoardMenuPanel(); }},
        {"Panel/InfoMenuPanel", [](AbstractRoot& r, HumanData&) { return r.AddInfoMenuPanel(); }},
        {"Panel/ConfigPanel", [](AbstractRoot& r, HumanData&) { return r.AddConfigPanel("Settings", nullptr); }},
        {"Panel/DungeonConfigPanel", [](AbstractRoot& r, HumanData&) { return r.AddDungeonConfigPanel(); }},
        {"Panel/BattleConfigPanel",
         [](AbstractRoot& r, HumanData&) {
             // This Add call returns the panel component and not its object, so the pointer is
             // tested before GetGameObject is called on it.
             ConfigPanel* panel = r.AddBattleConfigPanel(nullptr);
             return panel ? &panel->GetGameObject() : nullptr;
         }},
        {"Panel/CalendarPanel", [](AbstractRoot& r, HumanData&) { return r.AddCalendarPanel(); }},
        {"Panel/MapPanel", [](AbstractRoot& r, HumanData&) { return r.AddMapPanel(); }},
        {"Panel/WarpMoveListPanel", [](AbstractRoot& r, HumanData&) { return r.AddWarpMoveListPanel(nullptr); }},
        {"Panel/AutoMoveListPanel", [](AbstractRoot& r, HumanData&) { return r.AddAutoMoveListPanel(nullptr); }},
        {"Panel/MailPanel", [](AbstractRoot& r, HumanData&) { return r.AddMailPanel(nullptr); }},
        {"Panel/MailInputPanel",
         [](AbstractRoot& r, HumanData&) {
             // The input screen takes the MailPanel component of an open mail screen, so that one
             // is opened first. Two panels then stand on the stack: the returned one is checked,
             // and CloseAbove closes both. Other openers that need a parent screen follow the same
             // pattern, and a parent that could not be made ends them with null.
             engine::GameObject* mail = r.AddMailPanel(nullptr);
             return mail ? r.AddMailInputPanel(mail->GetComponent<MailPanel>(), std::nullopt) : nullptr;
         }},
        {"Panel/MailDetailsPanel",
         [](AbstractRoot& r, HumanData&) {
             engine::GameObject* mail = r.AddMailPanel(nullptr);
             return mail ? r.AddMailDetailsPanel(mail->GetComponent<MailPanel>(), nullptr) : nullptr;
         }},
        {"Panel/EventPanel", [](AbstractRoot& r, HumanData&) { return r.AddEventPanel(); }},
        {"Panel/TalkPanel",
         [](AbstractRoot& r, HumanData& player) -> engine::GameObject* {
             auto* area = dynamic_cast<AreaRoot*>(&r);
             if (area) {
                 // Neighbour may run many frames before the talk is added, since arguments are
                 // evaluated before the call. The result is not taken from AddTalkPanel but looked
                 // up afterwards by type, so a talk that did not open shows as null.
                 area->AddTalkPanel(Neighbour(player), &player);
             }
             TalkPanel* talk = r.FindPanel<TalkPanel>();
             return talk ? &talk->GetGameObject() : nullptr;
         }},
        {"Panel/ReportPanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddReportPanel("Header", "Title", AbstractRoot::DefaultTextColor, "a", "b", {"page"});
         }},
        {"Panel/NumInputPanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddNumInputPanel(NumInputPanel::Mode::NormalShop, 10, 1, 10, 1.0f, 10, nullptr, nullptr);
         }},
        {"Panel/Common/CommonInputPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddCommonInputPanel("Message", "", nullptr, {}); }},
        {"Panel/Alert/NormalAlertPanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddAlertPanel(AbstractRoot::AlertType::Normal, "Message", AlertClose(), std::string("Title"), false);
         }},
        {"Panel/Alert/NonTitleAlertPanel",
         [](AbstractRoot& r, HumanData&) {
             // The two alerts of type Normal differ in their title alone: a string for the
             // template with a title, std::nullopt for the one without.
             return r.AddAlertPanel(AbstractRoot::AlertType::Normal, "Message", AlertClose(), std::nullopt, false);
         }},
        {"Panel/Alert/BigestAlertPanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddAlertPanel(AbstractRoot::AlertType::Bigest, "Message", AlertClose(), std::nullopt, false);
         }},
        {"Panel/GuideListPanel", [](AbstractRoot& r, HumanData&) { return r.AddGuideListPanel(); }},
        {"Panel/AchievementListPanel", [](AbstractRoot& r, HumanData&) { return r.AddAchievementListPanel(); }},
        {"Panel/AchievementGetPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddAchievementGetPanel(AchievementData::Kind::Talk, nullptr); }},
        {"Panel/AlliancePanel", [](AbstractRoot& r, HumanData&) { return r.AddAlliancePanel(); }},
        // Characters.
        {"Panel/ProfilePanel", [](AbstractRoot& r, HumanData& p) { return r.AddProfilePanel(&p, nullptr, nullptr, 0); }},
        {"Panel/AnimalProfilePanel",
         [](AbstractRoot& r, HumanData&) {
             // The animal joins the world before its profile is opened. The panel gets a raw
             // pointer and is still examined after this opener has returned and its local handle
             // is gone, so the animal needs an owner that outlasts the call.
             auto imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get());
             WorldData::AddAnimal(imu);
             return r.AddProfilePanel(imu.get(), nullptr, nullptr, 0);
         }},
        {"Panel/FamilyTreePanel",
         [](AbstractRoot& r, HumanData& p) { return r.AddFamilyTreePanel(p.Profile(), nullptr); }},
        {"Panel/FamilyTreeProfilePanel",
         [](AbstractRoot& r, HumanData& p) {
             // The profile within the tree needs the FamilyTreePanel it belongs to, so the tree is
             // opened first for the same person and its component handed on.
             engine::GameObject* tree = r.AddFamilyTreePanel(p.Profile(), nullptr);
             return tree ? r.AddFamilyTreeProfilePanel(p.Profile(), tree->GetComponent<FamilyTreePanel>()) : nullptr;
         }},
        {"Panel/FriendListPanel", [](AbstractRoot& r, HumanData& p) { return r.AddFriendListPanel(&p, nullptr); }},
        {"Panel/HumanListPanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddHumanListPanel(WorldData::GetHumans(), SystemTextExt::Text(SystemText::People));
         }},
        {"Panel/RegisterPanel", [](AbstractRoot& r, HumanData&) { return r.AddRegisterPanel(); }},
        {"Panel/RegisterListPanel",
         [](AbstractRoot& r, HumanData&) {
             // As the register's name search opens it.
             return r.AddRegisterListPanel(WorldData::GetHumans(), SystemTextExt::Text(SystemText::RegisterNameResultTitle));
         }},
        {"Panel/VoteListPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddVoteListPanel(WorldData::GetHumans(), nullptr, nullptr); }},
        {"Panel/HistoryListPanel", [](AbstractRoot& r, HumanData&) { return r.AddHistoryListPanel(); }},
        {"Panel/CostumeChangePanel", [](AbstractRoot& r, HumanData& p) { return r.AddCostumeChangePanel(&p, nullptr); }},
        {"Panel/CostumeChangeWarningPanel",
         [](AbstractRoot& r, HumanData& p) { return r.AddCostumeChangeWarningPanel(&p, nullptr); }},
        {"Panel/CostumeBackListPanel", [](AbstractRoot& r, HumanData&) { return r.AddCostumeBackListPanel(); }},
        {"Panel/CoordinateNotePanel",
         [](AbstractRoot& r, HumanData& p) {
             return r.AddCoordinateNoteRecordPanel(&p, "", p.ViewCostumeId(), p.Accessory(), nullptr);
         }},
        {"Panel/HairChangePanel", [](AbstractRoot& r, HumanData& p) { return r.AddHairChangePanel(&p, &p, 0, nullptr); }},
        {"Panel/FaceChangePanel", [](AbstractRoot& r, HumanData& p) { return r.AddFaceChangePanel(&p, &p, 0, nullptr); }},
        {"Panel/PersonalityChangePanel",
         [](AbstractRoot& r, HumanData& p) {
             return r.AddPersonalityChangePanel(Master::GetItemRecord(2601), &p, 0, nullptr);
         }},
        {"Panel/EnchantChangeListPanel",
         [](AbstractRoot& r, HumanData& p) { return r.AddEnchantChangeListPanel(&p, 0, nullptr); }},
        {"Panel/EnchantRemoveConfirmPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddEnchantRemoveConfirmPanel(ItemData::None(), nullptr); }},
        {"Panel/CharacterSlotListPanel", [](AbstractRoot& r, HumanData&) { return r.AddCharacterSlotListPanel(nullptr); }},
        {"Panel/CharacterSlotProfilePanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddCharacterSlotProfilePanel(CharacterSlotProfilePanel::Modes::Normal,
                                                   WorldData::SaveData()->GetSlotPC(0), 0, std::nullopt, nullptr, nullptr);
         }},
        {"Panel/CharacterSlotCostumeChangePanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddCharacterSlotCostumeChangePanel(CharacterSlotCostumeChangePanel::Modes::Costume,
                                                         WorldData::SaveData()->GetSlotPC(0), ItemData::None(), nullptr,
                                                         nullptr);
         }},
        {"Panel/CharacterSlotWeaponChangeListPanel",
         [](AbstractRoot& r, HumanData& p) {
             return r.AddCharacterSlotWeaponChangeListPanel(WorldData::SaveData()->GetSlotPC(0), 0, p.Weapon(), nullptr,
                                                            nullptr);
         }},
        {"Panel/MarriageFamilyNameSelectPanel",
         [](AbstractRoot& r, HumanData& p) { return r.AddMarriageFamilyNameSelectPanel(&p, &p, nullptr); }},
        {"Panel/PlayerLogPanel", [](AbstractRoot& r, HumanData&) { return r.AddPlayerLogPanel(nullptr); }},
        // Life and town.
        {"Panel/GossipHeroPanel", [](AbstractRoot& r, HumanData&) { return r.AddGossipHeroPanel(); }},
        {"Panel/GossipMemberListPanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddGossipMemberListPanel(GossipMemberListPanel::Category::PopularOfKingdom);
         }},
        {"Panel/MemberListPanel", [](AbstractRoot& r, HumanData&) { return r.AddGroupMemberListPanel(G::Knight); }},
        {"Panel/MemberListPanel#school", [](AbstractRoot& r, HumanData&) { return r.AddGroupMemberListPanel(G::School); }},
        {"Panel/Text3LineNodeListPanel", [](AbstractRoot& r, HumanData&) { return r.AddGroupEventListPanel(G::Knight); }},
        {"Panel/Text3LineNodeListPanel#farmers",
         [](AbstractRoot& r, HumanData&) { return r.AddGroupEventListPanel(G::Farmer); }},
        {"Panel/Text3LineNodeListPanel#lessons", [](AbstractRoot& r, HumanData&) { return r.AddSchoolLessonListPanel(); }},
        {"Panel/Text3LineNodeListPanel#teachers", [](AbstractRoot& r, HumanData&) { return r.AddSchoolTeacherListPanel(); }},
        {"Panel/ParliamentaryPanel", [](AbstractRoot& r, HumanData&) { return r.AddParliamentaryPanel(); }},
        {"Panel/PolicySelectPanel", [](AbstractRoot& r, HumanData&) { return r.AddPolicySelectPanel(nullptr); }},
        {"Panel/WeddingReservationPanel", [](AbstractRoot& r, HumanData&) { return r.AddWeddingReservationPanel(nullptr); }},
        {"Panel/GibbleListPanel", [](AbstractRoot& r, HumanData&) { return r.AddGibbleListPanel(); }},
        {"Panel/GibbleProfilePanel", [](AbstractRoot& r, HumanData& p) { return r.AddGibbleProfilePanel(&p, 2.0f); }},
        {"Panel/FarmPlateListPanel", [](AbstractRoot& r, HumanData&) { return r.AddFarmPlateListPanel(); }},
        {"Panel/IncubatorPanel", [](AbstractRoot& r, HumanData&) { return r.AddIncubatorPanel(); }},
        {"Panel/GardenListPanel",
         [](AbstractRoot& r, HumanData&) {
             // The port has no garden: the list opens empty, as the garden menu's opener would open it there.
             return r.AddPlainPanel<GardenListPanel>("GardenListPanel", std::vector<ZoneGarden*>{}, nullptr);
         }},
        {"Panel/InteriorRemoveListPanel", [](AbstractRoot& r, HumanData&) { return r.AddInteriorRemoveListPanel(); }},
        {"Panel/GachaPanel", [](AbstractRoot& r, HumanData&) { return r.AddGachaMenuPanel(GachaPanel::Mode::Costume); }},
        {"Panel/GachaEffectPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddGachaEffectPanel(ItemData(4800, 1), {}, std::nullopt, nullptr); }},
        {"Panel/PicnicListPanel", [](AbstractRoot& r, HumanData&) { return r.AddPicnicListPanel(ItemData::None(), nullptr); }},
        {"Panel/FishingRankingListPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddFishingRankingListPanel(FishingCompetition::FishInfo()); }},
        {"Panel/MigrantCharacterListPanel", [](AbstractRoot& r, HumanData&) { return r.AddMigrantCharacterListPanel(); }},
        {"Panel/MigrantCharacterProfilePanel",
         [](AbstractRoot& r, HumanData& p) {
             // Static because the panel is given its address and goes on living after the opener
             // returns; a local would leave a dangling pointer during the frames that
             // CheckTemplate runs.
             static MigrantCharacter mc;
             // Assigned in a statement of its own: the initializer of a static runs once, while
             // this gives the present player's character on each call.
             mc = MigrantCharacter(&p);
             return r.AddMigrantCharacterProfilePanel(nullptr, &mc, MigrantCharacterProfilePanel::Modes::Registration, nullptr);
         }},
        {"Panel/MigrantPasswordIssueListPanel", [](AbstractRoot& r, HumanData&) { return r.AddMigrantPasswordIssueListPanel(); }},
        {"Panel/MigrantPasswordIssueConfirmPanel",
         [](AbstractRoot& r, HumanData& p) {
             // A static of this lambda alone, separate from the one of the profile opener above,
             // so that neither opener overwrites the character the other's panel was given.
             static MigrantCharacter mc;
             mc = MigrantCharacter(&p);
             return r.AddMigrantPasswordIssueConfirmPanel(nullptr, &mc, nullptr, nullptr);
         }},
        {"Panel/MigrantPasswordInputPanel", [](AbstractRoot& r, HumanData&) { return r.AddMigrantPasswordInputPanel(); }},
        // Battle, dungeon and events.
        {"Panel/MatchPreparePanel", [](AbstractRoot& r, HumanData&) { return r.AddMatchPreparePanel(false, nullptr); }},
        {"Panel/PvpPreparePanel", [](AbstractRoot& r, HumanData&) { return r.AddPvpPreparePanel(nullptr, nullptr, nullptr); }},
        {"Panel/KnightsTournamentPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddTournamentPanel(TournamentPanel::Mode::KnightsChivalric); }},
        {"Panel/DDCupTournamentPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddTournamentPanel(TournamentPanel::Mode::DDCup); }},
        {"Panel/StrikerLeaguePanel", [](AbstractRoot& r, HumanData&) { return r.AddLeaguePanel(); }},
        {"Panel/GunnerRankingPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddGunnerRankingPanel(GunnerRankingPanel::Mode::Explore); }},
        {"Panel/KingdomRankingPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddKingdomRankingPanel(KingdomRankingPanel::Tab::Money); }},
        {"Panel/DungeonPartyPanel", [](AbstractRoot& r, HumanData&) { return r.AddDungeonPartyPanel(); }},
        {"Panel/DungeonBoostItemListPanel", [](AbstractRoot& r, HumanData&) { return r.AddDungeonBoostItemListPanel(); }},
        {"Panel/DungeonStageClearPanel",
         [](AbstractRoot& r, HumanData&) {
             // The first argument selects between the two forms of the screen: false here, true
             // for the one with the NPC in the entry below. The panel is then fetched from the top
             // of the stack.
             r.AddDungeonStageClearPanel(false, nullptr);
             return Newest(r);
         }},
        {"Panel/DungeonStageClearWithNPCPanel",
         [](AbstractRoot& r, HumanData&) {
             r.AddDungeonStageClearPanel(true, nullptr);
             return Newest(r);
         }},
        {"Panel/LimitedEventPanel",
         [](AbstractRoot& r, HumanData&) {
             r.AddLimitedEventPanel(Master::GetLimitedEventRecord());
             return Newest(r);
         }},
        {"Panel/LimitedEventPortalPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddLimitedEventPortalPanel(Master::GetLimitedEventRecord(), nullptr); }},
        {"Panel/LimitedEventDungeonPartyPanel",
         [](AbstractRoot& r, HumanData&) {
             r.AddLimitedEventDungeonPartyPanel();
             return Newest(r);
         }},
        {"Panel/LimitedEventDungeonStageClearPanel",
         [](AbstractRoot& r, HumanData&) {
             // The event dungeon follows the same scheme as the ordinary one, false for the plain
             // screen and true for the one with the NPC, through an Add call of its own.
             r.AddLimitedEventDungeonStageClearPanel(false, nullptr);
             return Newest(r);
         }},
        {"Panel/LimitedEventDungeonStageClearWithNPCPanel",
         [](AbstractRoot& r, HumanData&) {
             r.AddLimitedEventDungeonStageClearPanel(true, nullptr);
             return Newest(r);
         }},
        // Confirmations and results opened from other screens.
        {"Panel/MissionDetailsPanel",
         [](AbstractRoot& r, HumanData& p) {
             // Takes the first row that is not null, since the quest table may hold empty places.
             // The loop ends at that row; a table without any row falls through to the null below.
             for (const auto& row : Master::Quest()) {
                 if (row) {
                     // Static so that the offer outlasts the opener, whether or not the panel
                     // keeps a reference to it: the panel is examined some 30 frames after the
                     // return.
                     static QuestData::Current offer;
                     offer = QuestData::Current(row, nullptr);
                     (void)p;
                     return r.AddMissionDetailsPanel(offer, false, nullptr, nullptr, nullptr, true);
                 }
             }
             // The cast keeps the lambda's return type uniform. No return type is declared, so a
             // bare nullptr here would be deduced as std::nullptr_t, clash with the pointer
             // returned in the loop and not compile.
             return static_cast<engine::GameObject*>(nullptr);
         }},
        {"Panel/MissionReportPanel",
         [](AbstractRoot& r, HumanData&) {
             // Same search as for the mission details: the first row present is turned into a
             // quest held in a static, and an empty table gives null.
             for (const auto& row : Master::Quest()) {
                 if (row) {
                     static QuestData::Current quest;
                     quest = QuestData::Current(row, nullptr);
                     return r.AddMissionReportPanel(quest, nullptr);
                 }
             }
             return static_cast<engine::GameObject*>(nullptr);
         }},
        {"Panel/ShopBuyConfirmPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddShopBuyConfirmPanel(Master::FindMasterShop(101), nullptr, nullptr); }},
        {"Panel/ShopBuyPreviewConfirmPanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddShopBuyPreviewConfirmPanel(Master::FindMasterShop(101), nullptr, nullptr);
         }},
        {"Panel/ShopSaleConfirmPanel",
         [](AbstractRoot& r, HumanData& p) {
             // front() on an empty bag is undefined, so a fixed item stands in for that case. The
             // bag depends on the openers that ran before: for example, the furniture entry of the
             // HUD sorts earlier and has already put an item into it.
             return r.AddPlainPanel<ShopSaleConfirmPanel>("ShopSaleConfirmPanel",
                                                          p.bagItemList().empty() ? ItemData(1, 1) : p.bagItemList().front(),
                                                          nullptr);
         }},
        {"Panel/ChargesShopListPanel", [](AbstractRoot& r, HumanData&) { return r.AddShopPanel(101, nullptr); }},
        {"Panel/DropItemBuyPanel",
         [](AbstractRoot& r, HumanData& p) {
             // The panel needs a drop that exists in the world, so one is made first in the area
             // where the player is at that moment. The point is a local and its address is passed
             // for the length of the Drop call; the panel receives the drop, not the point.
             const GamePoint at(p.NowArea(), {0, 0, 2}, engine::Vector3::Zero());
             const auto drop = WorldData::DropData()->Drop(nullptr, &at, 6001, DropData::Kind::Interior);
             return r.AddDropItemBuyPanel(drop, nullptr);
         }},
        {"Panel/ItemDeliveryConfirmPanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddItemDeliveryConfirmPanel(ItemData(312, 3), 1.0f, 3, 0, 10, nullptr, false);
         }},
        {"Panel/DeliveryResultPanel",
         [](AbstractRoot& r, HumanData& p) {
             // The item enters the bag before the result is built, so the player really holds the
             // one piece of item 312 that the result lists as delivered.
             p.AddItem(312, 1);
             return r.AddDeliveryResultPanel(
                 std::make_shared<HumanData::ResultDelivery>(&p, std::vector<ItemData>{ItemData(312, 1)}, WorldData::Tag::Untagged),
                 1, 1);
         }},
        {"Panel/ItemFusionConfirmPanel",
         [](AbstractRoot& r, HumanData&) {
             // Tests for an empty table first because front() is undefined there. The first recipe
             // also supplies the place, so the place passed always belongs to the recipe shown.
             const auto& rows = Master::ItemFusion();
             return rows.empty() ? nullptr : r.AddItemFusionConfirmPanel(rows.front(), nullptr, rows.front()->Place(), true);
         }},
        {"Panel/OfflineActionConfirmPanel",
         [](AbstractRoot& r, HumanData&) {
             const auto list = OfflineData::ListALL();
             // The tests run from left to right: a null list is caught before empty() is called on
             // it, and an empty one before front(). Both cases end as null, which is reported as
             // an opener that made nothing.
             return list && !list->empty() ? r.AddOfflineActionConfirmPanel(list->front(), nullptr) : nullptr;
         }},
        {"Panel/PicnicConfirmPanel",
         [](AbstractRoot& r, HumanData&) {
             engine::GameObject* list = r.AddPicnicListPanel(ItemData::None(), nullptr);
             return list ? r.AddPicnicConfirmPanel(ItemData(1, 1), list->GetComponent<PicnicListPanel>(), nullptr) : nullptr;
         }},
        {"Panel/SkillTrainingConfirmPanel",
         [](AbstractRoot& r, HumanData& p) {
             // The items go into the bag before the training screen opens, so they are already
             // there when the list and the confirmation above it are set up.
             p.AddItem(3201, 3);
             engine::GameObject* list = r.AddSkillTrainingPanel(p.ManId());
             return list ? r.AddTrainingMedalConfirmPanel(&p, list->GetComponent<SkillTrainingPanel>(), nullptr) : nullptr;
         }},
        {"Panel/WeaponRecycleConfirmPanel",
         [](AbstractRoot& r, HumanData& p) {
             return r.AddWeaponRecycleConfirmPanel(p.Weapon(), Master::GetItemRecord(3202), nullptr);
         }},
        {"Panel/Effect/CoinEffectPanel", [](AbstractRoot& r, HumanData&) { return r.AddCoinEffectPanel(true, true, true, nullptr); }},
        {"Panel/InvittesDungeonPartyPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddPlainPanel<DungeonPartyPanel>("InvittesDungeonPartyPanel"); }},
        {"Panel/BattlePanel",
         [](AbstractRoot& r, HumanData& p) -> engine::GameObject* {
             // Battles are started by the area's controller and not by a root's Add call. It
             // exists as an object of the scene and is searched by type; without it there is no
             // way to open the screen, so the opener stops with null.
             auto* controller = engine::GameObject::FindObjectOfType<AreaController>();
             if (!controller) {
                 return nullptr;
             }
             // The opponent is found first, as an argument, which can run up to 6000 frames of the
             // world. CreateBattle's own result is not used: the battle screen is looked up by
             // type afterwards.
             controller->CreateBattle(MatchData::Group::FreeBattle, &p, Neighbour(p), 0);
             BattlePanel* battle = r.FindPanel<BattlePanel>();
             return battle ? &battle->GetGameObject() : nullptr;
         }},
        {"Panel/BattleResultExpPanel",
         [](AbstractRoot& r, HumanData& p) -> engine::GameObject* {
             auto* controller = engine::GameObject::FindObjectOfType<AreaController>();
             if (!controller) {
                 return nullptr;
             }
             controller->CreateBattle(MatchData::Group::FreeBattle, &p, Neighbour(p), 0);
             // Without a battle there is no result to set and no battle screen to close, so the
             // opener stops here instead of dereferencing null.
             if (!controller->CurrentBattleData()) {
                 return nullptr;
             }
             // The win is set before the screen is closed, so the battle already has its outcome
             // when the closing leads on to the experience screen. In the other order the battle
             // would be closed with no result set by this opener.
             controller->CurrentBattleData()->SetCurrentResult(BattleData::Result::Win);
             testing::CloseBattleScreen();
             // The experience screen is not made by a call here but follows from the closed
             // battle, so a few frames run before it is looked up.
             RunFrames()(3);
             BattleResultExpPanel* result = r.FindPanel<BattleResultExpPanel>();
             return result ? &result->GetGameObject() : nullptr;
         }},
        {"Panel/DungeonPartyConfirmPanel",
         [](AbstractRoot& r, HumanData& p) {
             // The confirmation takes the party screen's component and a list of members, here the
             // player alone, looked up in the world by id. The last argument selects the template:
             // false here, true for the one that uses a skip, in the next entry.
             engine::GameObject* party = r.AddDungeonPartyPanel();
             return party ? r.AddDungeonPartyConfirmPanel(party->GetComponent<DungeonPartyPanel>(),
                                                          {WorldData::FindAnimal(p.AnimalId())}, false)
                          : nullptr;
         }},
        {"Panel/DungeonPartyConfirmUseSkipPanel",
         [](AbstractRoot& r, HumanData& p) {
             engine::GameObject* party = r.AddDungeonPartyPanel();
             return party ? r.AddDungeonPartyConfirmPanel(party->GetComponent<DungeonPartyPanel>(),
                                                          {WorldData::FindAnimal(p.AnimalId())}, true)
                          : nullptr;
         }},
        {"Panel/BookChapterListPanel",
         [](AbstractRoot& r, HumanData& p) {
             // The book is put into the bag before its chapters are opened, under the same id as
             // the item passed, so the screen shows a book the player owns. The details of the
             // book are opened in the same way.
             p.AddItem(4104, 1);
             return r.AddBookChapterListPanel(ItemData(4104, 1));
         }},
        {"Panel/BookDetailsPanel",
         [](AbstractRoot& r, HumanData& p) {
             p.AddItem(4104, 1);
             return r.AddBookDetailsPanel(WorldData::BookData(), ItemData(4104, 1), 0);
         }},
        // The port has no door plate: the lists open without one.
        {"Panel/HouseListPanel", [](AbstractRoot& r, HumanData&) { return r.AddHouseListPanel(nullptr); }},
        {"Panel/HouseMemberListPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddHouseMemberListPanel(nullptr, 0, nullptr); }},
        {"Panel/HouseSelectListPanel",
         [](AbstractRoot& r, HumanData& p) {
             return r.AddHouseSelectListPanel({AreaName::area_residence1_1F}, nullptr, "", &p, nullptr);
         }},
        {"Panel/OfflineActionRemainTimePanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddPlainPanel<OfflineActionRemainTimePanel>("OfflineActionRemainTimePanel",
                                                                  std::make_shared<LoginbonusData>(), nullptr);
         }},
        {"Widget/OutsideBagItemList",
         [](AbstractRoot& r, HumanData&) -> engine::GameObject* {
             // No screen hosts it yet: it is laid on the root and set up as a host would.
             engine::GameObject* list = ResourceLoad::Widget("OutsideBagItemList");
             // The widget is loaded directly and not through an Add call of the root, so the
             // opener has to handle a failed load itself.
             if (!list) {
                 return nullptr;
             }
             list->SetParent(&r.GetGameObject(), false);
             // initialize() is called after SetParent, so the list's set-up runs with the widget
             // already under the root. The component is tested for null, so a template without it
             // is still returned and checked for its buttons.
             if (auto* panel = list->GetComponent<OutsideBagItemListPanel>()) {
                 panel->initialize();
             }
             return list;
         }},
        {"Panel/PvpResultPanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddPvpResultPanel(std::make_shared<UserArenaData>(1, nullptr, nullptr), nullptr);
         }},
        {"Panel/MissionDetailsPanel#blocked",
         [](AbstractRoot& r, HumanData&) -> engine::GameObject* {
             // A mission shown without order, report or giving up: the blocked report look.
             for (const auto& row : Master::Quest()) {
                 if (row) {
                     static QuestData::Current quest;
                     quest = QuestData::Current(row, nullptr);
                     // The same call as in the plain entry for this template except for the last
                     // argument, which is true there and false here; that argument makes the
                     // difference between the two states.
                     return r.AddMissionDetailsPanel(quest, false, nullptr, nullptr, nullptr, false);
                 }
             }
             return nullptr;
         }},
        {"Panel/CostumeChangePanel#face",
         [](AbstractRoot& r, HumanData& p) -> engine::GameObject* {
             engine::GameObject* panel = r.AddCostumeChangePanel(&p, nullptr);
             // The panel needs frames to set itself up before its button is looked for and tapped.
             // The frames run even if the panel is null; that case is caught in the next
             // statement.
             RunFrames()(30);
             engine::GameObject* change = panel ? panel->FindChild("ChangeButton") : nullptr;
             // The state counts as reached only if the button was found and the tap went through.
             // Otherwise null is returned, and the check fails as not opened instead of examining
             // the first look under the name of the second.
             return change && testing::UiHelper::TapObject(*change) ? panel : nullptr;
         }},
        {"Panel/AreaMainPanel#furniture",
         [](AbstractRoot& r, HumanData& p) -> engine::GameObject* {
             // Furniture in hand: the hand item drawer offers the interior mode.
             p.AddItem(6001, 1);
             // The item is added before it is taken in hand, so the hand holds something the bag
             // really has. It stays there for later entries; the plain HUD entry has the shorter
             // key, runs earlier, and so is checked before this opener changes the hand.
             p.SetHandItem(6001, true);
             auto* area = dynamic_cast<AreaRoot*>(&r);
             engine::GameObject* hud = area && area->MainPanel() ? &area->MainPanel()->GetGameObject() : nullptr;
             // The nulls chain through: no HUD means no button, and no button means no tap. The
             // HUD itself is returned, not the drawer, so the whole HUD is checked again with the
             // drawer open.
             engine::GameObject* hand = hud ? hud->FindChild("HandItemButton") : nullptr;
             return hand && testing::UiHelper::TapObject(*hand) ? hud : nullptr;
         }},
        {"Panel/ItemBagPanel#furniture",
         [](AbstractRoot& r, HumanData& p) {
             p.AddItem(6001, 1);
             p.SetHandItem(6001, true);
             return r.AddItemBagPanel(true, false, nullptr);
         }},
        // Items, shops, skills, weapons and missions.
        {"Panel/ItemBagPanel", [](AbstractRoot& r, HumanData&) { return r.AddItemBagPanel(true, false, nullptr); }},
        {"Panel/ItemSelectListPanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddItemSelectListPanel({}, {}, nullptr, nullptr, false, std::string("Items"), std::nullopt, 0,
                                             std::nullopt, std::nullopt);
         }},
        {"Panel/EquipItemSelectListPanel", [](AbstractRoot& r, HumanData&) { return r.AddAmuletChangeListPanel(nullptr); }},
        {"Panel/ItemUseConfirmPanel",
         [](AbstractRoot& r, HumanData& p) {
             // With an empty bag the panel is opened for the None item, because front() may not be
             // called there.
             return r.AddItemUseConfirmPanel(p.bagItemList().empty() ? ItemData::None() : p.bagItemList().front(), nullptr,
                                             std::nullopt, std::nullopt, std::nullopt, nullptr, std::nullopt, nullptr);
         }},
        {"Panel/ItemGetPanel", [](AbstractRoot& r, HumanData&) { return r.AddItemGetPanel(1, ArticleType::Money, 100, nullptr); }},
        {"Panel/ItemDetailsPanel",
         [](AbstractRoot& r, HumanData& p) {
             // Id 0 stands for an empty bag here; otherwise the first item in the bag is
             // described.
             const uint32_t id = p.bagItemList().empty() ? 0 : p.bagItemList().front().Id();
             return r.AddItemDetailsPanel(id, ArticleType::Item, 1, std::nullopt, nullptr, nullptr, nullptr);
         }},
        {"Panel/ItemDictionaryPanel", [](AbstractRoot& r, HumanData&) { return r.AddItemDictionaryPanel(); }},
        {"Panel/ItemBgmSelectListPanel", [](AbstractRoot& r, HumanData&) { return r.AddItemBgmSelectListPanel(); }},
        {"Panel/BookListPanel", [](AbstractRoot& r, HumanData&) { return r.AddBookListPanel(); }},
        {"Panel/ItemDeliveryListPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddItemDeliveryListPanel(ItemPointType::Delivery, nullptr); }},
        {"Panel/ItemFusionListPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddItemFusionListPanel(FusionPlace::Kitchen, false, false, nullptr); }},
        {"Panel/ItemToAmberListPanel", [](AbstractRoot& r, HumanData&) { return r.AddItemToAmberListPanel(nullptr); }},
        {"Panel/ArticleListPanel",
         [](AbstractRoot& r, HumanData&) { return r.AddArticleListPanel({}, std::string("Prizes"), std::string(""), nullptr); }},
        {"Panel/ShopPanel", [](AbstractRoot& r, HumanData&) { return r.AddShopPanel(1, nullptr); }},
        {"Panel/ShopPanel#missions",
         [](AbstractRoot& r, HumanData&) -> engine::GameObject* {
             // The figure shop's board with its offer.
             engine::GameObject* shop = r.AddShopPanel(9, nullptr);
             // The shop opens on another tab, so the mission tab is tapped to reach this state. A
             // missing shop, a missing tab or a failed tap gives null, so the ordinary shop is not
             // checked by mistake under this name.
             engine::GameObject* tab = shop ? shop->FindChild("MissionTab") : nullptr;
             return tab && testing::UiHelper::TapObject(*tab) ? shop : nullptr;
         }},
        {"Panel/OfflineActionAndMissionListPanel#missions",
         [](AbstractRoot& r, HumanData&) -> engine::GameObject* {
             engine::GameObject* counter =
                 r.AddPlainPanel<OfflineActionAndMissionListPanel>("OfflineActionAndMissionListPanel", nullptr);
             // The same template is opened without a tap under its plain name further down; here
             // the mission tab is brought to the front first.
             engine::GameObject* tab = counter ? counter->FindChild("TabMission") : nullptr;
             return tab && testing::UiHelper::TapObject(*tab) ? counter : nullptr;
         }},
        {"Panel/TradeShopListPanel", [](AbstractRoot& r, HumanData&) { return r.AddTradeShopListPanel(3200, nullptr, std::nullopt); }},
        {"Panel/PremiumPanel", [](AbstractRoot& r, HumanData&) { return r.AddPremiumPanel(PremiumPanel::Mode::Info, nullptr); }},
        {"Panel/SkillSetPanel", [](AbstractRoot& r, HumanData&) { return r.AddSkillSetPanel(nullptr); }},
        {"Panel/SkillChangePanel", [](AbstractRoot& r, HumanData&) { return r.AddSkillChangePanel(WeaponAttribute::Slash); }},
        {"Panel/SkillChangeListPanel",
         [](AbstractRoot& r, HumanData&) {
             // The list of skills takes the SkillChangePanel it chooses for, so that one is opened
             // first with a weapon attribute and stays below the list.
             engine::GameObject* parent = r.AddSkillChangePanel(WeaponAttribute::Slash);
             return parent ? r.AddSkillChangeListPanel(parent->GetComponent<SkillChangePanel>()) : nullptr;
         }},
        {"Panel/SkillTrainingPanel", [](AbstractRoot& r, HumanData& p) { return r.AddSkillTrainingPanel(p.ManId()); }},
        {"Panel/WeaponChangeListPanel", [](AbstractRoot& r, HumanData&) { return r.AddWeaponChangeListPanel(nullptr); }},
        {"Panel/WeaponFusionPanel", [](AbstractRoot& r, HumanData&) { return r.AddWeaponFusionPanel(); }},
        {"Panel/WeaponRecycleListPanel", [](AbstractRoot& r, HumanData&) { return r.AddWeaponRecycleListPanel(nullptr); }},
        {"Panel/MissionListPanel", [](AbstractRoot& r, HumanData&) { return r.AddMissionListPanel(nullptr); }},
        {"Panel/OfflineActionAndMissionListPanel",
         [](AbstractRoot& r, HumanData&) {
             return r.AddPlainPanel<OfflineActionAndMissionListPanel>("OfflineActionAndMissionListPanel", nullptr);
         }},
    };
    return table;
}

namespace {

// Templates that are parts of others, with the template that shows them.
const std::map<std::string, std::string>& PartOf()
{
    // The test that looks for templates without an opener accepts a name as soon as it is a key
    // here, and nothing is opened for it. The text beside it is for the reader and is not
    // evaluated. A template that can be opened on its own belongs in an opener table, since an
    // entry here replaces that check.
    static const std::map<std::string, std::string> table{
        {"Widget/MaskCollider", "every panel (the backdrop it lays below itself)"},
        {"Panel/NowLoadingPanel", "every screen that loads (its one button is its backdrop)"},
        {"Panel/DungeonMainPanel", "the dungeon road"},
        {"Panel/DungeonResultExpPanel", "the dungeon road"},
        {"Panel/DungeonResultRewardPanel", "the dungeon road"},
        {"Panel/DungeonResultPointPanel", "the dungeon road"},
        {"Panel/Common/ItemGetPanel", "Panel/IncubatorPanel (which lays it out and binds its button)"},
        {"Panel/Common/ItemInformationPanel", "Panel/IncubatorPanel (which lays it out and binds its buttons)"},
    };
    return table;
}

// The keys of the exception tables are paths in which "**" stands for any number of names and,
// within a name, "*" for any run of characters.

// Buttons that answer no tap on purpose, each with its reason.
const std::map<std::string, std::string>& Exceptions()
{
    // The keys are compared with paths that TemplatePath has rewritten to start with the
    // template's name. "**" also stands for no names, so a backdrop directly under the panel and
    // one deep in its tree both match. A name without "*" must be equal as a whole, which is why
    // the form with "(Clone)" has its own key.
    static const std::map<std::string, std::string> table{
        {"**/MaskCollider", "the backdrop of a panel: it keeps taps from the screens beneath"},
        {"**/MaskCollider(Clone)", "the backdrop a panel lays below itself: it keeps taps from the screens beneath"},
    };
    return table;
}

// Labels under a shown button or pull-down that read no word on purpose, each with its reason.
const std::map<std::string, std::string>& WordExceptions()
{
    static const std::map<std::string, std::string> table{
        {"AreaMainPanel/ZoneCells/*",
         "a place marker out of view hides its icon and name; its own sprite draws nothing"},
        {"BattlePanel/AttackMenu/ComboWindow/Combo*/CostLabel",
         "a combo slot without a skill reads the no-skill name and costs nothing"},
        {"BattlePanel/AttackMenu/SpecialSkillButton/SPSkill/CostLabel",
         "a special slot without a skill reads the no-skill name and costs nothing"},
        {"CalendarPanel/YearView/YearList/Scroll/Grid/*/DayLabel",
         "the head and foot rows of a year show the year, no day"},
        {"CharacterSlotCostumeChangePanel/Scroll/Grid/cell_0/Count",
         "the first row takes the item off and counts nothing"},
        {"CharacterSlotListPanel/Scroll/Grid/*/*",
         "an empty slot's or the add-slot cell's row shows its name line alone"},
        {"CharacterSlotListPanel/Scroll/Grid/*/*/Name",
         "an empty slot's or the add-slot cell's row shows its name line alone"},
        {"DDCupTournamentPanel/Cells/*/Label", "a bracket cell without an entrant is an empty, disabled button"},
        {"*DungeonPartyPanel/MakePanel/**/Message",
         "a party cell's message line is empty but on the pet's empty position"},
        {"*DungeonPartyPanel/MakePanel/Party/Cell3/Name", "the pet's position, while empty, shows no name"},
        {"GachaPanel/CommonParts(Clone)/Header/TitleLabel",
         "the screen's own title label shows the chosen tab's title over the common header"},
        {"KingdomRankingPanel/Tab2/Label", "the tab's own word \"Job\"; the id Job is the suffix \" job points\""},
        {"KnightsTournamentPanel/Cells/*/Label", "a bracket cell without an entrant is an empty, disabled button"},
        {"LimitedEventPanel/**/BannerButton/Button/Label", "the banner button is drawn by the event's banner picture"},
        {"MailInputPanel/PopupListAttach/Label", "no attachment is chosen until the player picks one"},
        {"MailInputPanel/PopupListTo/Label", "no recipient is chosen until the player picks one"},
        {"MigrantPasswordIssueListPanel/Scroll/Grid/*/Code", "a character without a share code has none to show"},
        {"ShopPanel/BuyPanel/Scroll/Grid/*/Warning", "a row that nothing blocks shows no warning"},
        {"**/Skill_*/Level", "a skill slot without a skill reads the no-skill name and shows no level"},
        {"**/SpSkill/Level", "a skill slot without a skill reads the no-skill name and shows no level"},
        {"Text3LineNodeListPanel#lessons/List/ScrollObject/Scroll/Grid/*/Line2",
         "a lesson day without a teacher has no second line"},
    };
    return table;
}

// Compares one name with a pattern by trying the places where the text after the first "*" could
// begin, and calling itself for that rest. "Combo*" against "Combo3": the part "Combo" fits, the
// empty rest fails against "3", then fits the empty end, so the names match.
bool NameMatches(std::string_view pattern, std::string_view name)
{
    const size_t star = pattern.find('*');
    // A pattern without a star must be equal to the name. This also ends the recursion: an empty
    // rest matches an empty name and nothing else.
    if (star == std::string_view::npos) {
        return pattern == name;
    }
    // The text before the star is fixed. The test also guarantees that the name is at least that
    // long, so the substr calls in the loop stay in range; beyond the end they would throw.
    if (!name.starts_with(pattern.substr(0, star))) {
        return false;
    }
    // The bound is inclusive so that the star can take the whole remainder and leave an empty
    // name. That lets "Cell*" match plain "Cell" as well as "Cell3".
    for (size_t at = star; at <= name.size(); ++at) {
        if (NameMatches(pattern.substr(star + 1), name.substr(at))) {
            return true;
        }
    }
    return false;
}

// Compares two paths name by name from the front and consumes one of each per call, except at
// "**", where several splits are tried. Both lists have to be used up together, so a pattern does
// not match a path that merely begins like it.
bool PathMatches(std::span<const std::string> pattern, std::span<const std::string> names)
{
    if (pattern.empty()) {
        return names.empty();
    }
    if (pattern.front() == "**") {
        for (size_t skipped = 0; skipped <= names.size(); ++skipped) {
            if (PathMatches(pattern.subspan(1), names.subspan(skipped))) {
                return true;
            }
        }
        return false;
    }
    // The empty test has to come first, because front() and subspan(1) on an empty span are
    // undefined. It also makes a pattern fail that has names left when the path has none.
    return !names.empty() && NameMatches(pattern.front(), names.front()) &&
           PathMatches(pattern.subspan(1), names.subspan(1));
}

// Splits a path at its slashes. "A/B" gives "A" and "B", a text without a slash gives itself, and
// an empty text gives one empty name, so the result has at least one element. Two slashes in a row
// give an empty name between them.
std::vector<std::string> Names(const std::string& path)
{
    std::vector<std::string> names;
    for (size_t from = 0;;) {
        const size_t slash = path.find('/', from);
        // For the last name, slash is npos and slash - from is a huge count; substr cuts it off at
        // the end of the text, so the remainder is taken whole. That is why the name is added
        // before the test for npos.
        names.push_back(path.substr(from, slash - from));
        if (slash == std::string::npos) {
            return names;
        }
        from = slash + 1;
    }
}

// True if at least one key of the table fits the path. The path is split once, the keys anew at
// each comparison, and the reasons play no part. All keys have to be tried in turn because they
// are patterns and cannot be looked up directly.
bool Matches(const std::map<std::string, std::string>& table, const std::string& path)
{
    const std::vector<std::string> names = Names(path);
    for (const auto& [key, reason] : table) {
        if (PathMatches(Names(key), names)) {
            return true;
        }
    }
    return false;
}

bool IsException(const std::string& path) { return Matches(Exceptions(), path); }

// The path below the opened object, starting with the template's own name.
std::string TemplatePath(const std::string& name, const engine::GameObject& opened, std::string path)
{
    // Cuts off the state: "Panel/ShopPanel#missions" becomes "Panel/ShopPanel". Without a "#" find
    // gives npos, and substr then keeps the whole name.
    const std::string templateName = name.substr(0, name.find('#'));
    // Swaps the opened object's own name at the front for the template's, so an object named with
    // a suffix such as "(Clone)" still fits the keys of the tables. It relies on the path starting
    // with exactly that name. rfind plus one drops the folders, and for a name without a slash
    // npos + 1 wraps to 0, which keeps all of it.
    path.replace(0, opened.Name().size(), templateName.substr(templateName.rfind('/') + 1));
    return path;
}

// Names every word of the opened tree that a player cannot read, but those of WordExceptions; an
// exception of one state of a template names the state after the template ("Panel#state/...").
void CheckWords(const std::string& name, engine::GameObject& opened)
{
    // Looked up once for all findings; npos means that the template is opened in its plain state.
    const size_t hash = name.find('#');
    for (const testing::ShownWords::Finding& finding : testing::ShownWords::Unread(opened)) {
        const std::string path = TemplatePath(name, opened, finding.Path);
        std::string statePath = path;
        if (hash != std::string::npos) {
            // Puts the state behind the first name: "Text3LineNodeListPanel/List/..." becomes
            // "Text3LineNodeListPanel#lessons/List/...". If the path is the template's name alone,
            // find gives npos, and the minimum turns that into the end of the text; insert at npos
            // would throw.
            statePath.insert(std::min(path.find('/'), path.size()), name.substr(hash));
        }
        // Both spellings are tried. A key without a state therefore excuses the label in all
        // states of the template, while a key with "#" excuses it in that one state. Without a
        // state the two paths are equal.
        if (!Matches(WordExceptions(), path) && !Matches(WordExceptions(), statePath)) {
            // A non-fatal failure, so the loop goes on and one run names all unread words of the
            // template.
            ADD_FAILURE() << name << ": " << path << " reads \"" << finding.Text << "\": it " << finding.Why;
        }
    }
}

// The templates under Prefab/Panel and Prefab/Widget that hold a button or a toggle, by their
// resource name ("Panel/ShopPanel").
std::vector<std::string> TemplatesWithButtons()
{
    // The list is read from the template files and not kept by hand, so a newly added template
    // with a button turns up here without a change to the code. A missing folder makes the
    // directory iterator throw, which fails the test instead of giving an empty list that would
    // pass.
    const fs::path prefab = fs::path(engine::Resources::BuiltInRoot()) / "Prefab";
    std::vector<std::string> names;
    for (const char* folder : {"Panel", "Widget"}) {
        // Subfolders are walked as well, which is how names like "Panel/Alert/NormalAlertPanel"
        // come about.
        for (const auto& entry : fs::recursive_directory_iterator(prefab / folder)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            std::ifstream in(entry.path());
            // The extra parentheses around the first iterator are needed: without them the line
            // would be parsed as the declaration of a function and not as a string filled from the
            // file.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A plain text search with no parsing of the JSON. The quotation marks are part of the
            // search, so a longer name that merely contains UIButton does not count. A template
            // with either of the two kinds is kept.
            if (text.find("\"UIButton\"") == std::string::npos && text.find("\"UIToggle\"") == std::string::npos) {
                continue;
            }
            // Builds the key used by the opener tables: relative to Prefab, without ".json", and
            // with forward slashes on every platform through generic_string.
            // "Prefab/Panel/Alert/NormalAlertPanel.json" becomes "Panel/Alert/NormalAlertPanel".
            names.push_back(fs::relative(entry.path(), prefab).replace_extension().generic_string());
        }
    }
    // Directories are walked in an unspecified order; sorting makes the failures appear in the
    // same order on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Brings the field back to its bottom panel between two templates, so that the next opener does
// not start on top of leftovers. It reports nothing itself if a panel is still open after the last
// round.
void CloseAbove(AbstractRoot& root, testing::ServerGameFixture& fixture)
{
    // Several rounds are allowed because closing can take frames or bring up another panel. Five
    // rounds of 10 frames bound the wait at 50 frames, so a panel that refuses to close cannot
    // hang the test.
    for (int round = 0; round < 5 && root.PanelCount() > 1; ++round) {
        // The panels are taken from a local list, so a Close that changes the root's own stack
        // does not disturb the walk.
        const std::vector<engine::GameObject*> stack = root.StackObjects();
        // Goes from the top down, so a panel is closed before the one that opened it. Stopping
        // when it + 1 reaches rend leaves out the first element, the bottom panel. The step it + 1
        // needs a stack that is not empty, for which the PanelCount() test of the outer loop
        // stands.
        for (auto it = stack.rbegin(); it + 1 != stack.rend(); ++it) {
            // Null entries and objects without an AbstractPanel component are passed over, since
            // there is nothing to call Close on.
            if (AbstractPanel* panel = *it ? (*it)->GetComponent<AbstractPanel>() : nullptr) {
                panel->Close();
            }
        }
        fixture.Game().RunFrames(10);
    }
    // Done after the rounds whatever their outcome, so that a loading screen left over from a
    // template does not lie over the next one.
    root.RemoveNowLoadingPanel();
}

namespace {

// The party screens fill their tab pages only under a dungeon's controller: opened in the field they
// are checked for their buttons only. The dungeon road and the event dungeon road check the words of
// DungeonPartyPanel and LimitedEventDungeonPartyPanel; no road enters a dungeon of invitees (the
// challenge towers), so the words of InvittesDungeonPartyPanel are checked nowhere.
bool WordsReadInADungeonRun(const std::string& name)
{
    // The full resource name is compared, with its folder and a state if there is one. This holds
    // back the word check in CheckTemplate alone; CheckDungeonRunScreens calls CheckWords directly
    // and so still reads these screens.
    static const std::set<std::string> names{"Panel/DungeonPartyPanel", "Panel/InvittesDungeonPartyPanel",
                                             "Panel/LimitedEventDungeonPartyPanel"};
    return names.contains(name);
}

// Opens the template, runs frames until its set-up has ended and names every shown button that
// answers no tap and every shown word that is not there.
void CheckTemplate(const std::string& name, const std::function<engine::GameObject*()>& open,
                   testing::ServerGameFixture& fixture, const std::function<void()>& cleanUp)
{
    // Held as a Ref and not as a raw pointer because the panel may be destroyed while frames run;
    // the Ref is tested again afterwards, which a raw pointer would not allow.
    const engine::Ref<engine::GameObject> opened(open());
    if (!opened) {
        ADD_FAILURE() << name << ": its opener made nothing";
        // Cleaning up is needed even when nothing was returned: an opener can have opened a parent
        // screen and then failed at the second one, and that parent would lie under the next
        // template.
        cleanUp();
        return;
    }
    fixture.Game().RunFrames(30);
    // Told apart from an opener that made nothing: here the panel existed and was gone after 30
    // frames. The checks are skipped, as there is no tree left to walk.
    if (!opened) {
        ADD_FAILURE() << name << ": closed itself while setting up";
    } else {
        // The paths found begin with the opened object's own name, so they are rewritten by
        // TemplatePath before they are compared with the exceptions. Failures are non-fatal, so
        // all silent buttons of a template are named in one run.
        for (const std::string& found : testing::ButtonListeners::Unanswered(*opened.Get())) {
            const std::string path = TemplatePath(name, *opened.Get(), found);
            if (!IsException(path)) {
                ADD_FAILURE() << name << ": the button " << path << " answers no tap";
            }
        }
        if (!WordsReadInADungeonRun(name)) {
            CheckWords(name, *opened.Get());
        }
    }
    // Comes last because the checks walk the live tree, which cleaning up takes away.
    cleanUp();
}

// Every template that shows a button has its way to be opened here.
TEST(PanelTemplatesTest, EveryTemplateWithAButtonIsOpenedByTheseTests)
{
    // Opens nothing and needs no server, since it compares the files with the keys of the tables.
    // The plain name must be a key: an entry with "#" and a state does not count for its template.
    // EXPECT lets the loop finish and list all templates that have no entry.
    for (const std::string& name : TemplatesWithButtons()) {
        EXPECT_TRUE(PartOf().contains(name) || TitleOpeners().contains(name) || FieldOpeners().contains(name))
            << name << ": no way to open it in PanelTemplates_test (add it to an opener table or to PartOf)";
    }
}

} // namespace

// Gives an empty Ref on failure instead of asserting, because a function that returns a value
// cannot use the fatal assertions of gtest; the calling test asserts on the result.
engine::Ref<AbstractRoot> EnterField(testing::ServerGameFixture& fixture)
{
    if (!fixture.Started()) {
        ADD_FAILURE() << fixture.Server().Error();
        return {};
    }
    std::vector<std::string> log;
    // The road has to run to its end. Any other status leaves the game somewhere on the way, where
    // the openers would not find the field.
    if (testing::PlayRoad(fixture, "arrival.txt", log) != testing::ScriptPlayer::Status::Done) {
        ADD_FAILURE() << testing::RoadEnd(log);
        return {};
    }
    // Set after the road has succeeded, just before the field is handed out. The lambda keeps a
    // reference to the fixture, and the static outlives it, so RunFrames may be called only as
    // long as that fixture exists.
    RunFrames() = [&fixture](int frames) { fixture.Game().RunFrames(frames); };
    AbstractRoot* field = AbstractRoot::Find();
    // A root without a player counts as no field, because the caller dereferences PlayerData() for
    // each opener. The failure is then reported by the caller's assertion.
    return field && WorldData::PlayerData() ? field : nullptr;
}

namespace {

TEST(PanelTemplatesRoadTest, EveryShownButtonOfTheFieldsTemplatesAnswersATap)
{
    // Evaluated before the fixture is built, so the seed for this road is set before the game
    // starts; the text it returns is added to the failures of this test.
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    testing::ServerGameFixture fixture;
    const engine::Ref<AbstractRoot> field = EnterField(fixture);
    ASSERT_TRUE(field);
    // One field serves the whole table, so the arrival road is played once and not once per
    // template. The price is that the templates share one world, and CloseAbove has to clear the
    // screens between them.
    for (const auto& [name, opener] : FieldOpeners()) {
        SCOPED_TRACE(name);
        CheckTemplate(name, [&] { return opener(*field.Get(), *WorldData::PlayerData()); }, fixture, [&] {
            // The opener may have taken the root away, and then there is nothing to close; the Ref
            // shows it.
            if (field) {
                CloseAbove(*field.Get(), fixture);
            }
        });
        // Fatal, unlike the checks inside: once the root is gone, the next opener would
        // dereference an empty Ref. The message names the template that caused it.
        ASSERT_TRUE(field) << name << " left the field";
    }
}

// The dungeon's own screens exist only in a dungeon run: the road is played and each wanted screen
// is checked once it has stood for a few frames.
void CheckDungeonRunScreens(const std::string& road, const std::set<std::string>& wanted)
{
    // The steps run while the road plays: a callback looks at the open panels again and again and
    // checks a wanted one when it has been seen often enough. Fatal assertions here leave this
    // function alone, so a calling test has nothing after the call that depends on it.
    SCOPED_TRACE(testing::SeedAsRoad(road));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    // Looks are counted per object, but done is kept per name. A screen that is opened anew starts
    // its count at zero, and once a name has been checked, later screens of that name are ignored.
    std::map<const engine::GameObject*, int> standing;
    std::set<std::string> checked;
    std::vector<std::string> log;
    const auto status = testing::PlayRoad(fixture, road, log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        // While scenes change there may be no root, and that look is skipped.
        if (!root) {
            return;
        }
        for (engine::GameObject* panel : root->StackObjects()) {
            // Cuts the name at the first "(", so "DungeonMainPanel(Clone)" becomes
            // "DungeonMainPanel"; without a bracket the whole name stays. A null entry gets an
            // empty name, which is not among the wanted ones, so it is passed over before anything
            // dereferences it.
            const std::string name = panel ? panel->Name().substr(0, panel->Name().find('(')) : std::string();
            // The order matters: the count is raised last, so only wanted screens not yet checked
            // are counted. The first four looks give 1 to 4 and are skipped, the fifth gives 5 and
            // goes on to the checks, by which time the screen has had time to set itself up.
            if (!wanted.contains(name) || checked.contains(name) || ++standing[panel] < 5) {
                continue;
            }
            // Marked before the checks, so the screen's failures are reported once and not again
            // at the next look.
            checked.insert(name);
            for (const std::string& found : testing::ButtonListeners::Unanswered(*panel)) {
                const std::string path = TemplatePath("Panel/" + name, *panel, found);
                EXPECT_TRUE(IsException(path)) << "Panel/" << name << ": the button " << path << " answers no tap";
            }
            // Called without asking WordsReadInADungeonRun: here the party screens stand in a real
            // run, where their tab pages are filled.
            CheckWords("Panel/" + name, *panel);
        }
    });
    // Tested first because a road that broke off explains missing screens better than the
    // comparison of the sets does.
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // Nothing but wanted names is ever inserted, so a difference means a wanted screen that never
    // appeared or did not stand for five looks. Without this line such a screen would go unchecked
    // and the test would still pass.
    EXPECT_EQ(checked, wanted);
}

TEST(PanelTemplatesRoadTest, EveryShownButtonOfTheDungeonsScreensAnswersATap)
{
    CheckDungeonRunScreens("dungeon.txt", {"DungeonPartyPanel", "DungeonMainPanel", "DungeonResultExpPanel",
                                           "DungeonResultRewardPanel", "DungeonResultPointPanel"});
}

TEST(PanelTemplatesRoadTest, TheEventDungeonsPartyScreenShowsItsWords)
{
    CheckDungeonRunScreens("event-dungeon.txt", {"LimitedEventDungeonPartyPanel"});
}

TEST(PanelTemplatesRoadTest, EveryShownButtonOfTheTitlesTemplatesAnswersATap)
{
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    // No road is played here: the fixture runs until the first root exists, which is the title's,
    // before any login.
    ASSERT_TRUE(fixture.RunUntil([] { return AbstractRoot::Find() != nullptr; }));
    const engine::Ref<AbstractRoot> title(AbstractRoot::Find());
    for (const auto& [name, opener] : TitleOpeners()) {
        SCOPED_TRACE(name);
        // Remembers how many panels stood before the opener ran, so that cleaning up removes what
        // was added and no more. With one panel below and two opened, the loop runs twice and
        // leaves the one.
        const size_t below = title->StackObjects().size();
        CheckTemplate(name, [&] { return opener(*title.Get()); }, fixture, [&] {
            // Closing would go on with the title's road; the panels opened here are taken away.
            while (title && title->StackObjects().size() > below) {
                engine::GameObject* top = title->StackObjects().back();
                // Taken off the stack first and destroyed at once, so the next pass sees a shorter
                // stack and the loop comes to an end. The condition makes sure that there is a
                // last element for back().
                title->RemovePanel(top);
                engine::DestroyImmediate(top);
            }
        });
        // Fatal for the same reason as in the field: the size of the stack is read through this
        // Ref before the next template is opened.
        ASSERT_TRUE(title) << name << " left the title";
    }
}

} // namespace
} // namespace kingdom::panel_templates_test
