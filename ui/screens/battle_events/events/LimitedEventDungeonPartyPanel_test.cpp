// Tests of the event dungeon's party screen over a real dungeon controller: the slot characters with their weapons and guide, the skip cost, the refusals, nobody put in twice, the server check and the rental weapons remembered after the start.
#include "ui/screens/battle_events/events/LimitedEventDungeonPartyPanel.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/PartyManager.h"
#include "battle/PartyTestKit.h"
#include "battle/WeaponData.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "field/DungeonController.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "server/features/RankingData.h"
#include "society/FriendInfo.h"
#include "server/user/User.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/FieldFixture.h"
#include "testing/PartyRemoveButtons.h"
#include "testing/ResourceOverlay.h"
#include "testing/WorldFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/TutorialData.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyConfirmPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "ui/screens/battle_events/events/LimitedEventDungeonPartyMakePanel.h"
#include "ui/screens/battle_events/events/LimitedEventPortalPanel.h"
#include "ui/screens/characters/slots/CharacterSlotProfilePanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::limited_event_dungeon_party_panel_test {
namespace {

constexpr uint32_t DungeonId = 3;
constexpr uint32_t EventId = 41;
constexpr uint32_t Sword = 101;
constexpr uint32_t Club = 301;
constexpr uint32_t Bow = 501;
constexpr AreaName Area = AreaName::dungeon_event_1;
const std::string MakePath = "UI Root(Clone)/LimitedEventDungeonPartyPanel(Clone)/MakePanel";

class LimitedEventDungeonPartyTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        Frame(0.01f); // the game system empties the master tables on its first frame
        AnimalModelTestAccess::Capture(requests);
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
        testing::AddDungeon(Area, DungeonId, 1, engine::JsonValue::object());
        testing::AddStage(DungeonId, 1, {{"step", "10"}, {"boss_group_id", "0"}, {"name", "Fair grotto"}});
        std::optional<MasterLimitedEvent> row = MasterLimitedEvent::FromJson(
            {{"event_id", std::to_string(EventId)}, {"name", "Fair"}, {"type", "Dungeon"}, {"description", "The fair."},
             {"beg_date", "2000-01-01 00:00:00"}, {"period_date", "2099-12-31 00:00:00"}, {"end_date", "2099-12-31 00:00:00"},
             {"url", "event/fair.html"}, {"banner", ""}, {"date", "2000-01-01 00:00:00"}});
        ASSERT_TRUE(row);
        Master::AddLimitedEventRecord(*row);
        for (const auto& [id, attribute] : {std::pair{Sword, "Slash"}, std::pair{Club, "Blow"}, std::pair{Bow, "Shoot"}}) {
            auto weapon = MasterWeapon::FromJson({{"id", std::to_string(id)}, {"name", "W" + std::to_string(id)},
                                                  {"attribute", attribute}, {"stance", "OneHand"}, {"rarity", "1"}, {"point", "1"}});
            ASSERT_TRUE(weapon);
            Master::AddWeaponRecord(*weapon);
        }
        // The player has the sword equipped and owns the club.
        auto weapons = std::make_shared<std::vector<WeaponData>>();
        for (uint32_t id : {Sword, Club}) {
            WeaponData w(id, 7, 0);
            w.SetEquipped(id == Sword);
            weapons->push_back(w);
        }
        User::SetWeapon(weapons);
        AnimalDataTestAccess::SetNowPoint(*player, std::make_shared<GamePoint>(Area));
        WorldData::SaveCurrentAreaName(Area);
        WorldData::CleanDungeonId5591(false);
        info = WorldData::SaveData();
        ASSERT_NE(info, nullptr);
    }
    void TearDown() override
    {
        AnimalModelTestAccess::Release();
        WorldData::SetDungeonPartys(nullptr);
        FieldFixture::TearDown();
    }

    // The dungeon scene's controller opens the portal; the player goes as himself and the event's
    // party screen follows.
    LimitedEventDungeonPartyPanel* Arrive()
    {
        engine::DestroyImmediate(engine::GameObject::Find("UI Root"));
        controller = engine::GameObject::Create("AreaController")->AddComponent<DungeonController>();
        controller->Initialize();
        root = DungeonRoot::FindDungeonRoot();
        EXPECT_NE(root, nullptr);
        LimitedEventPortalPanel* portal = nullptr;
        for (int i = 0; i < 60 && !portal; ++i) {
            Frame(0.05f);
            portal = root ? root->FindPanel<LimitedEventPortalPanel>() : nullptr;
        }
        EXPECT_NE(portal, nullptr);
        engine::GameObject* decide = portal && portal->Cell(0) ? portal->Cell(0)->GetGameObject().FindChild("DecisionButton") : nullptr;
        EXPECT_TRUE(decide && testing::UiHelper::TapObject(*decide));
        for (int i = 0; i < 10 && !Panel(); ++i) {
            Frame(0.05f);
        }
        return Panel();
    }
    LimitedEventDungeonPartyPanel* Panel() const
    {
        LimitedEventDungeonPartyPanel* p = root ? root->FindPanel<LimitedEventDungeonPartyPanel>() : nullptr;
        return p && !p->IsClosed() ? p : nullptr;
    }
    // The path of the candidates' row, or of the position cell, that shows the creature; empty when none does.
    std::string CellPath(const AnimalData* ad) const
    {
        LimitedEventDungeonPartyMakePanel* make = Make();
        for (int i = 0; make && i < make->CellCount(); ++i) {
            if (DungeonPartyMakeListCell* row = make->Row(i); row && row->Data().get() == ad) {
                return testing::UiHelper::PathOf(row->GetGameObject());
            }
        }
        for (int32_t i = 1; make && i < DungeonPartyMakePanel::partyCount; ++i) {
            if (DungeonPartyMakeListCell* cell = make->PartyCell(i); cell && cell->Data().get() == ad) {
                return testing::UiHelper::PathOf(cell->GetGameObject());
            }
        }
        return "";
    }
    LimitedEventDungeonPartyMakePanel* Make() const
    {
        LimitedEventDungeonPartyPanel* p = Panel();
        return p ? dynamic_cast<LimitedEventDungeonPartyMakePanel*>(p->MakePanel()) : nullptr;
    }
    DungeonPartyConfirmPanel* Confirm() const
    {
        DungeonPartyConfirmPanel* p = root ? root->FindPanel<DungeonPartyConfirmPanel>() : nullptr;
        return p && !p->IsClosed() ? p : nullptr;
    }
    std::shared_ptr<AnimalData> SlotCharacter(int32_t slot) const
    {
        for (const auto& ad : Make()->SlotList()) {
            if (ad && ad->WrapSlotNo() == slot) {
                return ad;
            }
        }
        return nullptr;
    }
    // Two stored characters; the first remembers the club, the second the player's own sword.
    void StoreTwoSlots()
    {
        info->AddSlotPC(1, player->CreateSlotPC());
        info->AddSlotPC(2, player->CreateSlotPC());
        SaveInfo::SaveRentalWeaponId(1, Club);
        SaveInfo::SaveRentalWeaponId(2, Sword);
    }
    // The account holds the skip count.
    static void SignIn() { WorldData::SaveAccount("skipper", "pw", 0, std::nullopt, false, std::string("2026-01-02 03:04:05")); }
    std::vector<AlertPanel*> Alerts() const
    {
        std::vector<AlertPanel*> open;
        for (AlertPanel* a : root->FindPanels<AlertPanel>()) {
            if (!a->IsClosed()) {
                open.push_back(a);
            }
        }
        return open;
    }
    // Invites both slot characters and opens the confirmation.
    void ConfirmWithBothSlots(LimitedEventDungeonPartyPanel* panel)
    {
        LimitedEventDungeonPartyMakePanel* make = Make();
        ASSERT_TRUE(make->InvitationMember(SlotCharacter(1)));
        ASSERT_TRUE(make->InvitationMember(SlotCharacter(2)));
        make->StartButtonClick();
        ASSERT_NE(Confirm(), nullptr);
        EXPECT_EQ(panel->SelectedMembers().size(), 4u);
    }
    std::shared_ptr<HumanData> Waiting(const std::string& name)
    {
        auto man = testing::AddKingdomCitizen(name, 20, ProfileData::SexCode::Male, 0);
        AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(Area));
        return man;
    }
    // Start, the confirmation's start and the server's answer to the check: the party the player set
    // off with, or null.
    std::shared_ptr<PartyManager::PartyData> SetOff(LimitedEventDungeonPartyPanel* panel)
    {
        EXPECT_TRUE(testing::UiHelper::Tap(MakePath + "/Footer/StartButton"));
        DungeonPartyConfirmPanel* confirm = Confirm();
        EXPECT_NE(confirm, nullptr);
        if (!confirm) {
            return nullptr;
        }
        EXPECT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(confirm->GetGameObject()) + "/Footer/StartButton"));
        EXPECT_TRUE(panel->IsChecking());
        panel->requestOK(); // the server's answer
        EXPECT_EQ(Panel(), nullptr) << "started";
        return WorldData::DungeonPartys()->Find(player->ManId());
    }
    void LetTheRunStart()
    {
        for (int i = 0; i < 40 && (controller->isLoadingPartyMembers() || controller->CurrentState() != DungeonController::States::Idle); ++i) {
            AnimalModelTestAccess::AnswerWithBody(requests);
            Frame(0.05f);
        }
    }

    std::vector<AnimalModelTestAccess::Request> requests;
    DungeonController* controller = nullptr;
    DungeonRoot* root = nullptr;
    std::shared_ptr<SaveInfo> info;
};

// The stored characters are listed first, each with the remembered weapon unless the player holds
// it, and with the player's skills; the one whose weapon the player wears falls back to its default.
TEST_F(LimitedEventDungeonPartyTest, SlotCharactersComeWithTheirRentalOrDefaultWeaponAndAreListedFirst)
{
    StoreTwoSlots();
    LimitedEventDungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    LimitedEventDungeonPartyMakePanel* make = Make();
    ASSERT_NE(make, nullptr);
    ASSERT_EQ(make->SlotList().size(), 2u);
    const auto first = SlotCharacter(1);
    const auto second = SlotCharacter(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Weapon().WeaponId(), Club);
    EXPECT_FALSE(first->Weapon().DefaultMark());
    EXPECT_EQ(SaveInfo::LoadRentalWeaponId(1), Club);
    EXPECT_EQ(second->Weapon().WeaponId(), info->GetSlotPC(2)->DefaultWeaponId());
    EXPECT_TRUE(second->Weapon().DefaultMark());
    EXPECT_EQ(SaveInfo::LoadRentalWeaponId(2), 0u) << "the player's equipped sword is not lent";
    ASSERT_TRUE(make->Waits().has_value());
    ASSERT_GE(make->Waits()->size(), 2u);
    EXPECT_EQ((*make->Waits())[0], first);
    EXPECT_EQ((*make->Waits())[1], second);
    for (const auto& ad : *make->Waits()) {
        EXPECT_NE(ad->AnimalId(), player->AnimalId());
    }
}

// Two slot characters cost 20 skips; with 10 the start fails and takes nothing, and the next
// confirmation sends a new check and starts.
TEST_F(LimitedEventDungeonPartyTest, TwoSlotCharactersCostTwentySkipsAndAFailedStartAllowsANewCheck)
{
    StoreTwoSlots();
    LimitedEventDungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->StartDungeonCost(), 0) << "nobody selected yet";
    ConfirmWithBothSlots(panel);
    EXPECT_EQ(panel->StartDungeonCost(), 20);
    panel->ConfirmStartButtonClick();
    ASSERT_TRUE(panel->IsChecking());
    const std::shared_ptr<RankingData> first = panel->Request();
    ASSERT_NE(first, nullptr);
    panel->requestOK(); // the server's answer
    EXPECT_FALSE(panel->IsChecking());
    EXPECT_EQ(panel->Request(), nullptr) << "cleared on success too";
    EXPECT_NE(Panel(), nullptr) << "too few skips: the screen stays";
    EXPECT_EQ(WorldData::GetLeftSkipCount(), 0);
    SignIn();
    ASSERT_TRUE(WorldData::AddSkipCount(25));
    panel->ConfirmStartButtonClick();
    EXPECT_TRUE(panel->IsChecking()) << "a new check after the successful one";
    EXPECT_NE(panel->Request(), nullptr);
    EXPECT_NE(panel->Request(), first);
    panel->requestOK();
    EXPECT_EQ(Panel(), nullptr) << "started";
    EXPECT_EQ(WorldData::GetLeftSkipCount(), 5);
}

// The player and other invitees cost nothing.
TEST_F(LimitedEventDungeonPartyTest, ThePlayerAndOtherCitizensCostNoSkips)
{
    auto ann = testing::AddKingdomCitizen("Ann", 20, ProfileData::SexCode::Male, 0);
    AnimalDataTestAccess::SetNowPoint(*ann, std::make_shared<GamePoint>(Area));
    LimitedEventDungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Make()->InvitationMember(ann));
    Make()->StartButtonClick();
    ASSERT_NE(Confirm(), nullptr);
    EXPECT_EQ(panel->StartDungeonCost(), 0);
}

// Two confirmations while the check runs send one request; a failed check shows the alert and
// allows another.
TEST_F(LimitedEventDungeonPartyTest, OneCheckAtATimeAndAFailedCheckAllowsAnother)
{
    LimitedEventDungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    Make()->StartButtonClick();
    ASSERT_NE(Confirm(), nullptr);
    panel->ConfirmStartButtonClick();
    const std::shared_ptr<RankingData> first = panel->Request();
    ASSERT_NE(first, nullptr);
    panel->ConfirmStartButtonClick();
    EXPECT_TRUE(panel->IsChecking());
    EXPECT_EQ(panel->Request(), first) << "no second request";
    panel->requestNG();
    EXPECT_FALSE(panel->IsChecking());
    EXPECT_EQ(panel->Request(), nullptr);
    const auto alerts = Alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(Panel(), nullptr);
    panel->ConfirmStartButtonClick();
    EXPECT_TRUE(panel->IsChecking()) << "another try";
    EXPECT_NE(panel->Request(), first);
    panel->requestOK();
    EXPECT_EQ(Panel(), nullptr);
}

// Inviting a character already exploring shows the alert with the name and invites nobody.
TEST_F(LimitedEventDungeonPartyTest, ACharacterAlreadyExploringIsRefusedWithItsName)
{
    auto ann = testing::AddKingdomCitizen("Ann", 20, ProfileData::SexCode::Male, 0);
    AnimalDataTestAccess::SetNowPoint(*ann, std::make_shared<GamePoint>(Area));
    ann->SetDungeonFlag(true);
    LimitedEventDungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Make()->InvitationMember(ann));
    EXPECT_FALSE(Make()->IsPartyMember(ann.get()));
    const auto alerts = Alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->MessageText(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::LimitedEventDungeonCannotInvite), {ann->WrapFullName()}));
}

// The player arrives leading Ann, who is confined at home, and Bob: the event's automatic invitation
// passes Ann over without an alert, as the plain dungeon's does with one who is away, and Bob joins.
TEST_F(LimitedEventDungeonPartyTest, AConfinedGroupMemberIsPassedOverSilentlyAndTheNextJoins)
{
    auto ann = testing::AddKingdomCitizen("Ann", 20, ProfileData::SexCode::Male, 0);
    auto bob = testing::AddKingdomCitizen("Bob", 20, ProfileData::SexCode::Male, 0);
    player->SetTogetherDungeon(Area);
    for (const auto& man : {ann, bob}) {
        AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(Area));
        man->SetTogetherDungeon(Area);
        ASSERT_TRUE(player->JoinDungeonMember(man.get(), false));
    }
    ann->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    ASSERT_TRUE(ann->IsHomeRestraint());
    ASSERT_NE(Arrive(), nullptr);
    LimitedEventDungeonPartyMakePanel* make = Make();
    bool joined = false;
    for (int i = 0; i < 8 && !joined; ++i) {
        Frame(0.25f);
        joined = make->PartyMembers()[1] != nullptr;
    }
    EXPECT_TRUE(joined) << "within 2 s";
    EXPECT_EQ(make->PartyMembers()[1], bob);
    for (int i = 0; i < 12; ++i) {
        Frame(0.25f);
    }
    EXPECT_TRUE(Alerts().empty());
    EXPECT_FALSE(make->IsPartyMember(ann.get()));
}

// After the start a slot character on its default weapon is remembered with 0, one on a lent
// weapon with that weapon's id.
TEST_F(LimitedEventDungeonPartyTest, AfterTheStartTheRentalWeaponsAreRemembered)
{
    StoreTwoSlots();
    LimitedEventDungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    SignIn();
    ASSERT_TRUE(WorldData::AddSkipCount(20));
    ConfirmWithBothSlots(panel);
    SaveInfo::SaveRentalWeaponId(2, Bow); // a stale entry the start overwrites
    panel->ConfirmStartButtonClick();
    ASSERT_TRUE(panel->IsChecking());
    panel->requestOK();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(SaveInfo::LoadRentalWeaponId(1), Club);
    EXPECT_EQ(SaveInfo::LoadRentalWeaponId(2), 0u);
    EXPECT_EQ(WorldData::GetLeftSkipCount(), 0);
    LetTheRunStart();
}

// The candidates in order: the slot characters, the household, good friends (a sister who is also a
// good friend once), then the adventurers waiting here; lesser friends never.
TEST_F(LimitedEventDungeonPartyTest, TheCandidatesComeInTheirOrderEachOnce)
{
    info->AddSlotPC(1, player->CreateSlotPC());
    const auto citizen = [this](const std::string& name, AreaName area, uint32_t familyId) {
        auto man = testing::AddKingdomCitizen(name, 20, ProfileData::SexCode::Male, familyId);
        AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(area));
        return man;
    };
    auto here = citizen("Here", Area, 0);
    auto sister = citizen("Sis", AreaName::area_port1, player->FamilyId());
    auto good = citizen("Good", AreaName::area_port1, 0);
    auto mere = citizen("Mere", AreaName::area_port1, 0);
    for (const auto& [man, rank] : {std::pair{sister, FriendRank::GoodFriend}, std::pair{good, FriendRank::GoodFriend},
                                    std::pair{mere, FriendRank::Friends}}) {
        FriendInfo friendInfo(man->ManId());
        friendInfo.setRank(rank);
        player->addFriend(friendInfo);
    }
    ASSERT_NE(Arrive(), nullptr);
    LimitedEventDungeonPartyMakePanel* make = Make();
    ASSERT_TRUE(make->Waits());
    ASSERT_EQ(make->SlotList().size(), 1u);
    std::vector<uint32_t> listed;
    for (const auto& ad : *make->Waits()) {
        listed.push_back(ad->AnimalId());
    }
    EXPECT_EQ(listed, (std::vector<uint32_t>{make->SlotList()[0]->AnimalId(), sister->AnimalId(), good->AnimalId(), here->AnimalId()}));
}

// The player's own cell invites and removes nobody; he sets off alone at the head of his own party.
TEST_F(LimitedEventDungeonPartyTest, ThePlayersOwnCellInvitesAndRemovesNobodyAndHisRunIsHis)
{
    Waiting("Ann");
    LimitedEventDungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    LimitedEventDungeonPartyMakePanel* make = Make();
    EXPECT_FALSE(make->PartyCell(0)->InvitationButton()->IsEnabled());
    EXPECT_FALSE(make->PartyCell(0)->RemoveButton()->IsEnabled());
    EXPECT_FALSE(testing::UiHelper::Tap(MakePath + "/Party/Cell0/InvitationButton"));
    EXPECT_FALSE(testing::UiHelper::Tap(MakePath + "/Party/Cell0/RemoveButton"));
    EXPECT_EQ(make->PartyMembers()[1], nullptr);
    EXPECT_EQ(make->PartyMembers()[2], nullptr);
    const std::shared_ptr<PartyManager::PartyData> party = SetOff(panel);
    ASSERT_NE(party, nullptr) << "the player is in his own party";
    EXPECT_EQ(party->ActiveMemberCount(), 1);
    LetTheRunStart();
}

// Ann invited, her own position cell's Invite leaves position 2 empty; the run has two members.
TEST_F(LimitedEventDungeonPartyTest, ACompanionsOwnCellDoesNotInviteHerTwiceAndTheRunHasTwoMembers)
{
    auto ann = Waiting("Ann");
    LimitedEventDungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    LimitedEventDungeonPartyMakePanel* make = Make();
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Scroll/Grid/cell_0/InvitationButton"));
    ASSERT_EQ(make->PartyMembers()[1], ann);
    EXPECT_FALSE(make->PartyCell(1)->InvitationButton()->IsEnabled());
    EXPECT_FALSE(testing::UiHelper::Tap(MakePath + "/Party/Cell1/InvitationButton"));
    EXPECT_EQ(make->PartyMembers()[2], nullptr);
    const std::shared_ptr<PartyManager::PartyData> party = SetOff(panel);
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->ActiveMemberCount(), 2);
    EXPECT_TRUE(party->TestMember(ann->ManId()));
    LetTheRunStart();
}

// The event dungeon's cells remove as the dungeon's do: with Ann invited and Bob and Cid waiting,
// Remove is offered on her position cell alone and a tap on a candidate's Remove is refused.
TEST_F(LimitedEventDungeonPartyTest, RemoveIsOfferedOnACompanionsPositionCellOnly)
{
    auto ann = Waiting("Ann");
    Waiting("Bob");
    Waiting("Cid");
    ASSERT_NE(Arrive(), nullptr);
    LimitedEventDungeonPartyMakePanel* make = Make();
    ASSERT_TRUE(testing::UiHelper::Tap(CellPath(ann.get()) + "/InvitationButton"));
    ASSERT_EQ(make->PartyMembers()[1], ann);
    ASSERT_EQ(make->CellCount(), 2);
    EXPECT_EQ(testing::PartyRemoveButtons::Offered(*make), std::vector<std::string>{"Party/Cell1"});
    EXPECT_EQ(testing::PartyRemoveButtons::TakenWhereNotOffered(*make), std::vector<std::string>{});
    EXPECT_EQ(make->PartyMembers()[1], ann);
    EXPECT_EQ(make->PartyMembers()[2], nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Party/Cell1/RemoveButton"));
    EXPECT_EQ(make->PartyMembers()[1], nullptr);
    EXPECT_EQ(make->CellCount(), 3) << "Ann is listed again";
    EXPECT_EQ(testing::PartyRemoveButtons::Offered(*make), std::vector<std::string>{});
}

// The guide of a slot character's first invitation, from a guide row of the test's own.
class SlotCharacterGuideTest : public LimitedEventDungeonPartyTest {
protected:
    void SetUp() override
    {
        resources.emplace(std::vector<std::string>{"TutorialData.txt"});
        resources->WriteText("TutorialData.txt",
                             R"({")" + std::to_string(static_cast<int32_t>(TutorialData::ID::FirstAddCSC)) + R"(": {"single": "1"}})");
        LimitedEventDungeonPartyTest::SetUp();
    }
    void TearDown() override
    {
        LimitedEventDungeonPartyTest::TearDown();
        resources.reset();
    }
    static bool GuideShown() { return WorldData::TutorialInfo()->IsFinished(TutorialData::ID::FirstAddCSC); }
    // The row's Profile, then, once the profile's model has come, its decision button; false when a
    // tap was refused.
    bool InviteThroughProfile(const AnimalData* ad)
    {
        if (!testing::UiHelper::Tap(CellPath(ad) + "/ProfileButton")) {
            return false;
        }
        bool decided = false;
        for (int i = 0; i < 40 && !decided; ++i) {
            AnimalModelTestAccess::AnswerWithBody(requests);
            Frame(0.05f);
            CharacterSlotProfilePanel* profile = OpenProfile();
            decided = profile && testing::UiHelper::Tap(testing::UiHelper::PathOf(profile->GetGameObject()) + "/DecisionButton");
        }
        for (int i = 0; i < 20 && OpenProfile(); ++i) {
            Frame(0.05f);
        }
        return decided && OpenProfile() == nullptr;
    }
    CharacterSlotProfilePanel* OpenProfile() const
    {
        CharacterSlotProfilePanel* p = root ? root->FindPanel<CharacterSlotProfilePanel>() : nullptr;
        return p && !p->IsClosed() ? p : nullptr;
    }

    std::optional<testing::ResourceOverlay> resources;
};

// A slot character asked along while both places are taken comes not, and its guide waits for the
// invitation that adds it.
TEST_F(SlotCharacterGuideTest, ASlotCharactersGuideShowsOnlyWithTheInvitationThatAddsIt)
{
    StoreTwoSlots();
    auto ann = Waiting("Ann");
    auto bob = Waiting("Bob");
    ASSERT_NE(Arrive(), nullptr);
    LimitedEventDungeonPartyMakePanel* make = Make();
    ASSERT_TRUE(testing::UiHelper::Tap(CellPath(ann.get()) + "/InvitationButton"));
    ASSERT_TRUE(testing::UiHelper::Tap(CellPath(bob.get()) + "/InvitationButton"));
    ASSERT_EQ(make->PartyMembers()[1], ann);
    ASSERT_EQ(make->PartyMembers()[2], bob);
    const std::shared_ptr<AnimalData> slot = SlotCharacter(1);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(testing::UiHelper::Tap(CellPath(slot.get()) + "/InvitationButton")) << "no room";
    ASSERT_TRUE(InviteThroughProfile(slot.get()));
    EXPECT_FALSE(make->IsPartyMember(slot.get())) << "no room";
    EXPECT_FALSE(GuideShown()) << "nothing was added";
    ASSERT_TRUE(testing::UiHelper::Tap(CellPath(bob.get()) + "/RemoveButton"));
    ASSERT_EQ(make->PartyMembers()[2], nullptr);
    ASSERT_TRUE(InviteThroughProfile(slot.get()));
    EXPECT_TRUE(make->IsPartyMember(slot.get()));
    EXPECT_TRUE(GuideShown());
}

} // namespace
} // namespace kingdom::limited_event_dungeon_party_panel_test
