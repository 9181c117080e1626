// Tests of the dungeon party screen over a real dungeon controller: the candidates and invitations, the group's automatic invitation and joining, the join tab, the confirmation and the start of the run.
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/PartyManager.h"
#include "battle/PartyTestKit.h"
#include "core/resources/SystemTextExt.h"
#include "field/DungeonController.h"
#include "core/util/StringExt.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/MonsterData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "society/FriendInfo.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/FieldFixture.h"
#include "testing/PartyRemoveButtons.h"
#include "app/UiHelper.h"
#include "ui/screens/battle_events/dungeon/DungeonMainPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyConfirmPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyImuSelect.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyJoinPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyMakePanel.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "ui/screens/characters/profile/ProfilePanel.h"
#include "ui/screens/items_shops/items/ItemSelectListPanel.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::dungeon_party_panel_test {
namespace {

using States = DungeonController::States;
using PartyData = PartyManager::PartyData;

constexpr uint32_t DungeonId = 3;
const std::string PanelPath = "UI Root(Clone)/DungeonPartyPanel(Clone)";
const std::string MakePath = PanelPath + "/MakePanel";

void MoveTo(AnimalData& mob, AreaName area) { AnimalDataTestAccess::SetNowPoint(mob, std::make_shared<GamePoint>(area)); }

std::vector<uint32_t> Ids(const DungeonPartyPanel::Members& members)
{
    std::vector<uint32_t> ids;
    for (const auto& ad : members) {
        ids.push_back(ad ? ad->AnimalId() : 0);
    }
    return ids;
}

class DungeonPartyPanelTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        Frame(0.01f); // the game system empties the master tables on its first frame
        AnimalModelTestAccess::Capture(requests);
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
        testing::AddDungeon(AreaName::dungeon_1, DungeonId, 1, DungeonRow());
        testing::AddStage(DungeonId, 1, {{"step", "10"}, {"boss_group_id", "0"}, {"name", "Grotto"}});
        MoveTo(*player, AreaName::dungeon_1);
        WorldData::SaveCurrentAreaName(AreaName::dungeon_1);
    }
    void TearDown() override
    {
        AnimalModelTestAccess::Release();
        WorldData::SetDungeonPartys(nullptr);
        FieldFixture::TearDown();
    }
    virtual engine::JsonValue DungeonRow() { return engine::JsonValue::object(); }

    // The dungeon scene's own root and controller; the controller opens the party screen a second
    // after it finds no party of the player.
    DungeonPartyPanel* Arrive()
    {
        engine::DestroyImmediate(engine::GameObject::Find("UI Root"));
        controller = engine::GameObject::Create("AreaController")->AddComponent<DungeonController>();
        controller->Initialize();
        root = DungeonRoot::FindDungeonRoot();
        EXPECT_NE(root, nullptr);
        for (int i = 0; i < 60 && !Panel(); ++i) {
            Frame(0.05f);
        }
        EXPECT_EQ(controller->CurrentState(), States::MakeParty);
        return Panel();
    }
    DungeonPartyPanel* Panel() const
    {
        DungeonPartyPanel* p = root ? root->FindPanel<DungeonPartyPanel>() : nullptr;
        return p && !p->IsClosed() ? p : nullptr;
    }
    DungeonPartyConfirmPanel* Confirm() const
    {
        DungeonPartyConfirmPanel* p = root ? root->FindPanel<DungeonPartyConfirmPanel>() : nullptr;
        return p && !p->IsClosed() ? p : nullptr;
    }
    // Taps a button of the open confirmation ("StartButton" or "CloseButton").
    bool TapConfirm(const std::string& button) const
    {
        DungeonPartyConfirmPanel* p = Confirm();
        return p && testing::UiHelper::Tap(testing::UiHelper::PathOf(p->GetGameObject()) + "/Footer/" + button);
    }
    std::shared_ptr<HumanData> Waiting(const std::string& name, AreaName area = AreaName::dungeon_1, uint32_t familyId = 0)
    {
        auto man = testing::AddKingdomCitizen(name, 20, ProfileData::SexCode::Male, familyId);
        MoveTo(*man, area);
        return man;
    }
    // Arrives with these citizens waiting at the entrance: the make tab, or null.
    DungeonPartyMakePanel* ArriveWithWaiting(const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            Waiting(name);
        }
        DungeonPartyPanel* panel = Arrive();
        return panel ? panel->MakePanel() : nullptr;
    }
    static std::string RowName(int i)
    {
        engine::GameObject* o = engine::GameObject::Find(MakePath + "/Scroll/Grid/cell_" + std::to_string(i) + "/Name");
        return o ? o->GetComponent<engine::UILabel>()->Text() : "(none)";
    }
    // The player arrives here leading a dungeon group of these citizens.
    void LeadGroup(const std::vector<std::shared_ptr<HumanData>>& members)
    {
        player->SetTogetherDungeon(AreaName::dungeon_1);
        for (const auto& man : members) {
            man->SetTogetherDungeon(AreaName::dungeon_1);
            ASSERT_TRUE(player->JoinDungeonMember(man.get(), false));
        }
        ASSERT_TRUE(player->IsArrivedWithDungeon());
    }
    // Arrives leading the group; the away ones leave for another dungeon once the candidates are
    // listed (so that they keep their rows). The make tab, or null.
    DungeonPartyMakePanel* ArriveLeadingWithAway(const std::vector<std::shared_ptr<HumanData>>& group,
                                                 const std::vector<std::shared_ptr<HumanData>>& away)
    {
        LeadGroup(group);
        DungeonPartyPanel* panel = Arrive();
        if (!panel) {
            return nullptr;
        }
        for (const auto& man : away) {
            man->SetDungeonFlag(true);
        }
        return panel->MakePanel();
    }
    int OpenAlerts() const
    {
        int open = 0;
        for (AlertPanel* a : root->FindPanels<AlertPanel>()) {
            open += a->IsClosed() ? 0 : 1;
        }
        return open;
    }
    // Frames of a quarter second until the condition holds; the number of frames it took, -1 when
    // it never did within the limit.
    template <class F>
    int QuarterFramesUntil(F done, int limit)
    {
        for (int i = 1; i <= limit; ++i) {
            Frame(0.25f);
            if (done()) {
                return i;
            }
        }
        return -1;
    }
    // Runs until the members' models are in and the run stands idle.
    void LetTheRunStart()
    {
        for (int i = 0; i < 40 && (controller->isLoadingPartyMembers() || controller->CurrentState() != States::Idle); ++i) {
            AnimalModelTestAccess::AnswerWithBody(requests);
            Frame(0.05f);
        }
    }

    std::vector<AnimalModelTestAccess::Request> requests;
    DungeonController* controller = nullptr;
    DungeonRoot* root = nullptr;
};

// The player arrives at the entrance: he stands at position 0, the creatures waiting free here are
// listed (a fur animal too, which cannot be invited), the pet position asks for membership.
TEST_F(DungeonPartyPanelTest, ThePartyScreenOpensWithThePlayerFirstAndTheWaitingCreaturesListed)
{
    auto ann = Waiting("Ann");
    auto bob = Waiting("Bob");
    Waiting("Far", AreaName::area_port1);
    auto fur = AnimalData::Create<MonsterData>(WorldData::SaveData()->Today().get());
    ASSERT_NE(fur, nullptr);
    MoveTo(*fur, AreaName::dungeon_1);
    WorldData::AddAnimal(fur);
    DungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    DungeonPartyMakePanel* make = panel->MakePanel();
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(panel->CurrentMode(), DungeonPartyPanel::Mode::Make);
    EXPECT_FALSE(make->InvittesMode());
    EXPECT_EQ(make->PartyCell(0)->Data().get(), static_cast<AnimalData*>(player));
    EXPECT_EQ(make->PartyCell(0)->NameLabel()->Text(), player->WrapFullName().value_or("?"));
    EXPECT_TRUE(make->PartyCell(0)->EquipButton()->GetGameObject().ActiveSelf()) << "the player's equipment";
    EXPECT_EQ(make->PartyCell(1)->NameLabel()->Text(), SystemTextExt::Text(SystemText::CharacterSlotEmpty));
    EXPECT_FALSE(make->PartyCell(1)->EquipButton()->GetGameObject().ActiveSelf());
    EXPECT_EQ(make->PartyCell(3)->NameLabel()->Text(), "");
    EXPECT_EQ(make->PartyCell(3)->MeesageLabel()->Text(), SystemTextExt::Text(SystemText::DungeonPartySelectImuNotPremium));

    ASSERT_EQ(make->CellCount(), 3) << "Ann, Bob and the fur animal; neither the player nor Far";
    int furRow = -1;
    for (int i = 0; i < make->CellCount(); ++i) {
        if (make->Row(i)->Data() == fur) {
            furRow = i;
        }
    }
    ASSERT_GE(furRow, 0);
    DungeonPartyMakeListCell* furCell = make->Row(furRow);
    EXPECT_FALSE(furCell->InvitationButton()->IsEnabled()) << "only citizens are invited";
    EXPECT_FALSE(furCell->ProfileButton()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(make->InvitationMember(fur));
    EXPECT_FALSE(make->RemoveMember(fur.get()));
    EXPECT_TRUE(make->Row(furRow == 0 ? 1 : 0)->InvitationButton()->IsEnabled());
}

// Invitations take position 1, then 2; a third is refused and its buttons disabled; after the
// companion of position 1 is removed the next invitation takes position 1 again.
TEST_F(DungeonPartyPanelTest, InvitationsFillOneThenTwoRefuseAThirdAndRefillAGapAtOne)
{
    DungeonPartyMakePanel* make = ArriveWithWaiting({"Ann", "Bob", "Cid"});
    ASSERT_NE(make, nullptr);
    ASSERT_EQ(make->CellCount(), 3);
    const std::string first = RowName(0);
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Scroll/Grid/cell_0/InvitationButton"));
    ASSERT_NE(make->PartyMembers()[1], nullptr);
    EXPECT_EQ(make->PartyMembers()[1]->WrapFullName(), first);
    EXPECT_EQ(make->PartyMembers()[2], nullptr);
    EXPECT_EQ(make->CellCount(), 2) << "a party member leaves the rows";
    EXPECT_EQ(make->PartyCell(1)->NameLabel()->Text(), first);

    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Scroll/Grid/cell_0/InvitationButton"));
    ASSERT_NE(make->PartyMembers()[2], nullptr);
    ASSERT_EQ(make->CellCount(), 1);
    const std::shared_ptr<AnimalData> third = make->Row(0)->Data();
    EXPECT_FALSE(make->Row(0)->InvitationButton()->IsEnabled()) << "no room left";
    EXPECT_FALSE(make->InvitationMember(third));
    EXPECT_EQ(make->CellCount(), 1);

    const std::shared_ptr<AnimalData> second = make->PartyMembers()[2];
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Party/Cell1/RemoveButton"));
    EXPECT_EQ(make->PartyMembers()[1], nullptr);
    EXPECT_EQ(make->PartyMembers()[2], second);
    EXPECT_EQ(make->CellCount(), 2) << "the removed companion is listed again";
    EXPECT_TRUE(make->InvitationMember(third));
    EXPECT_EQ(make->PartyMembers()[1], third) << "the gap at position 1 is filled first";
}

// The player's own cell invites and removes nobody: its Invite and Remove are disabled, a tap on
// them changes nothing, and the run he starts alone is his, with him at its head.
TEST_F(DungeonPartyPanelTest, ThePlayersOwnCellInvitesAndRemovesNobodyAndHisRunIsHis)
{
    Waiting("Ann");
    DungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    DungeonPartyMakePanel* make = panel->MakePanel();
    DungeonPartyMakeListCell* own = make->PartyCell(0);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->InvitationButton()->IsEnabled());
    EXPECT_FALSE(own->RemoveButton()->IsEnabled());
    EXPECT_FALSE(testing::UiHelper::Tap(MakePath + "/Party/Cell0/InvitationButton"));
    EXPECT_FALSE(testing::UiHelper::Tap(MakePath + "/Party/Cell0/RemoveButton"));
    EXPECT_EQ(Ids(make->PartyMembers()), (std::vector<uint32_t>{player->AnimalId(), 0, 0, 0}));

    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Footer/StartButton"));
    ASSERT_TRUE(TapConfirm("StartButton"));
    Frame(0.01f);
    const std::shared_ptr<PartyData> party = WorldData::DungeonPartys()->Find(player->ManId());
    ASSERT_NE(party, nullptr) << "the player is in his own party";
    EXPECT_EQ(party->Leader(), player);
    EXPECT_EQ(party->ActiveMemberCount(), 1);
    LetTheRunStart();
}

// Every cell's Invite, as the party fills: enabled for a listed citizen while there is room,
// disabled for the creature of every position (so nobody goes in twice) and for a third companion.
TEST_F(DungeonPartyPanelTest, InviteIsOfferedOnlyForAListedCitizenWithRoomNeverForAPositionsOwn)
{
    DungeonPartyMakePanel* make = ArriveWithWaiting({"Ann", "Bob", "Cid"});
    ASSERT_NE(make, nullptr);
    struct Case {
        std::string cell;
        bool enabled;
    };
    const auto check = [](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            engine::GameObject* o = engine::GameObject::Find(MakePath + "/" + c.cell + "/InvitationButton");
            ASSERT_NE(o, nullptr) << c.cell;
            EXPECT_EQ(o->GetComponent<engine::UIButton>()->IsEnabled(), c.enabled) << c.cell;
        }
    };
    check({{"Party/Cell0", false}, {"Scroll/Grid/cell_0", true}, {"Scroll/Grid/cell_1", true}, {"Scroll/Grid/cell_2", true}});

    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Scroll/Grid/cell_0/InvitationButton"));
    const std::shared_ptr<AnimalData> first = make->PartyMembers()[1];
    ASSERT_NE(first, nullptr);
    check({{"Party/Cell0", false}, {"Party/Cell1", false}, {"Scroll/Grid/cell_0", true}, {"Scroll/Grid/cell_1", true}});
    EXPECT_FALSE(testing::UiHelper::Tap(MakePath + "/Party/Cell1/InvitationButton")) << "her own cell cannot invite her again";
    EXPECT_EQ(make->PartyMembers()[2], nullptr);
    EXPECT_FALSE(make->InvitationMember(first)) << "nor can anything else";
    EXPECT_EQ(make->PartyMembers()[2], nullptr);

    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Scroll/Grid/cell_0/InvitationButton"));
    ASSERT_NE(make->PartyMembers()[2], nullptr);
    check({{"Party/Cell0", false}, {"Party/Cell1", false}, {"Party/Cell2", false}, {"Scroll/Grid/cell_0", false}});
}

// Ann invited with Bob and Cid waiting: Remove is offered on her position cell alone, never on a
// candidate's row, whose tap is refused; removed, she is listed again with her Remove disabled.
TEST_F(DungeonPartyPanelTest, RemoveIsOfferedOnACompanionsPositionCellOnly)
{
    DungeonPartyMakePanel* make = ArriveWithWaiting({"Ann", "Bob", "Cid"});
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(testing::PartyRemoveButtons::Offered(*make), std::vector<std::string>{});
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Scroll/Grid/cell_0/InvitationButton"));
    const std::shared_ptr<AnimalData> ann = make->PartyMembers()[1];
    ASSERT_NE(ann, nullptr);
    ASSERT_EQ(make->CellCount(), 2);
    EXPECT_EQ(testing::PartyRemoveButtons::Offered(*make), std::vector<std::string>{"Party/Cell1"});
    EXPECT_EQ(testing::PartyRemoveButtons::TakenWhereNotOffered(*make), std::vector<std::string>{});
    EXPECT_EQ(Ids(make->PartyMembers()), (std::vector<uint32_t>{player->AnimalId(), ann->AnimalId(), 0, 0}));
    EXPECT_EQ(make->CellCount(), 2);

    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Party/Cell1/RemoveButton"));
    EXPECT_EQ(make->PartyMembers()[1], nullptr);
    ASSERT_EQ(make->CellCount(), 3) << "Ann is listed again";
    EXPECT_EQ(testing::PartyRemoveButtons::Offered(*make), std::vector<std::string>{});
}

// Ann invited, a tap on her own position cell's Invite leaves position 2 empty; the run sets off with
// the player and Ann, two members.
TEST_F(DungeonPartyPanelTest, ACompanionsOwnCellDoesNotInviteHerTwiceAndTheRunHasTwoMembers)
{
    DungeonPartyMakePanel* make = ArriveWithWaiting({"Ann"});
    ASSERT_NE(make, nullptr);
    ASSERT_EQ(make->CellCount(), 1);
    const std::shared_ptr<AnimalData> ann = make->Row(0)->Data();
    ASSERT_TRUE(ann && ann->GetHuman());
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Scroll/Grid/cell_0/InvitationButton"));
    ASSERT_EQ(make->PartyMembers()[1], ann);
    EXPECT_FALSE(testing::UiHelper::Tap(MakePath + "/Party/Cell1/InvitationButton"));
    EXPECT_EQ(Ids(make->PartyMembers()), (std::vector<uint32_t>{player->AnimalId(), ann->AnimalId(), 0, 0}));

    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Footer/StartButton"));
    ASSERT_TRUE(TapConfirm("StartButton"));
    Frame(0.01f);
    const std::shared_ptr<PartyData> party = WorldData::DungeonPartys()->Find(player->ManId());
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->ActiveMemberCount(), 2);
    EXPECT_TRUE(party->TestMember(ann->GetHuman()->ManId()));
    LetTheRunStart();
}

// A creature that entered a dungeon while the list stood is refused with its full name.
TEST_F(DungeonPartyPanelTest, ACreatureAlreadyInADungeonIsRefusedWithItsFullName)
{
    auto ann = Waiting("Ann");
    DungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    DungeonPartyMakePanel* make = panel->MakePanel();
    ASSERT_EQ(make->CellCount(), 1);
    ann->SetDungeonFlag(true);
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Scroll/Grid/cell_0/InvitationButton"));
    EXPECT_EQ(make->PartyMembers()[1], nullptr);
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), ann->WrapFullName().value_or("?") + " is away and cannot be invited.");
    EXPECT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    Frame(0.05f);
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
}

class InvitationDungeonTest : public DungeonPartyPanelTest {
protected:
    engine::JsonValue DungeonRow() override { return {{"license", "Invittes"}}; }
};

// In an invitation dungeon the household is listed whatever the friendship, friends only from
// good friend up, and nobody merely standing at the entrance.
TEST_F(InvitationDungeonTest, FamilyAndGoodFriendsAreListedButNotLesserFriendsOrStrangers)
{
    auto sister = Waiting("Sis", AreaName::area_port1, player->FamilyId());
    auto good = Waiting("Good", AreaName::area_port1);
    auto mere = Waiting("Mere", AreaName::area_port1);
    Waiting("Stranger");
    FriendInfo goodInfo(good->ManId());
    goodInfo.setRank(FriendRank::GoodFriend);
    player->addFriend(goodInfo);
    FriendInfo mereInfo(mere->ManId());
    mereInfo.setRank(FriendRank::Friends);
    player->addFriend(mereInfo);
    ASSERT_EQ(AbstractRoot::DungeonPartyPanelTemplate(), "InvittesDungeonPartyPanel");
    DungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    DungeonPartyMakePanel* make = panel->MakePanel();
    ASSERT_TRUE(make->InvittesMode());
    ASSERT_TRUE(make->Waits());
    std::vector<uint32_t> listed = Ids(*make->Waits());
    EXPECT_EQ(listed, (std::vector<uint32_t>{sister->AnimalId(), good->AnimalId()}));
}

// The player leads a group of two: its members join one a second (none at exactly one second)
// until both human positions are full; an open confirmation stops it and closing re-arms it.
TEST_F(DungeonPartyPanelTest, ThePlayersGroupJoinsOneASecondAndAConfirmationHoldsItBack)
{
    auto ann = Waiting("Ann");
    auto bob = Waiting("Bob");
    LeadGroup({ann, bob});
    DungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    DungeonPartyMakePanel* make = panel->MakePanel();
    ASSERT_EQ(make->PartyMembers()[1], nullptr);

    // The confirmation holds the invitations back.
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Footer/StartButton"));
    ASSERT_NE(Confirm(), nullptr);
    EXPECT_EQ(QuarterFramesUntil([&] { return make->PartyMembers()[1] != nullptr; }, 12), -1);
    ASSERT_TRUE(TapConfirm("CloseButton"));
    Frame(0.01f);
    ASSERT_EQ(Confirm(), nullptr);

    // Re-armed: four quarters make exactly one second, which is not yet more than one.
    const int first = QuarterFramesUntil([&] { return make->PartyMembers()[1] != nullptr; }, 12);
    EXPECT_GE(first, 5);
    EXPECT_LE(first, 6);
    EXPECT_EQ(make->PartyMembers()[1], ann);
    EXPECT_EQ(make->PartyMembers()[2], nullptr) << "one a second";
    EXPECT_EQ(QuarterFramesUntil([&] { return make->PartyMembers()[2] != nullptr; }, 12), 5);
    EXPECT_EQ(make->PartyMembers()[2], bob);
    Frame(3.0f);
    EXPECT_EQ(make->CellCount(), 0);
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
}

// The player leads Ann and Bob, and Ann is away in another dungeon: the automatic invitation passes
// her over without a word and Bob joins; only the player's own tap on her invitation button says
// why, once.
TEST_F(DungeonPartyPanelTest, AGroupMemberAwayIsPassedOverSilentlyAndTheNextJoins)
{
    auto ann = Waiting("Ann");
    auto bob = Waiting("Bob");
    DungeonPartyMakePanel* make = ArriveLeadingWithAway({ann, bob}, {ann});
    ASSERT_NE(make, nullptr);
    EXPECT_NE(QuarterFramesUntil([&] { return make->PartyMembers()[1] != nullptr; }, 8), -1) << "within 2 s";
    EXPECT_EQ(make->PartyMembers()[1], bob);
    EXPECT_EQ(QuarterFramesUntil([&] { return OpenAlerts() > 0; }, 12), -1) << "no alert while waiting";
    EXPECT_EQ(make->PartyMembers()[2], nullptr);

    ASSERT_EQ(RowName(0), ann->WrapFullName().value_or("?"));
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Scroll/Grid/cell_0/InvitationButton"));
    EXPECT_EQ(OpenAlerts(), 1);
    Frame(2.0f);
    Frame(2.0f);
    EXPECT_EQ(OpenAlerts(), 1) << "the tap's alert only";
    EXPECT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    Frame(0.05f);
    EXPECT_EQ(OpenAlerts(), 0);
}

// With the whole group away nobody is invited and no alert opens, however long the tab waits.
TEST_F(DungeonPartyPanelTest, WithTheWholeGroupAwayNothingIsAskedOrSaid)
{
    auto ann = Waiting("Ann");
    auto bob = Waiting("Bob");
    DungeonPartyMakePanel* make = ArriveLeadingWithAway({ann, bob}, {ann, bob});
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(QuarterFramesUntil([&] { return OpenAlerts() > 0 || make->PartyMembers()[1] != nullptr; }, 20), -1);
}

// Starting alone: position 3 goes empty, the confirmation shows the player only (cost 0: the plain
// template and no description), and its start makes the player's party and hands it over.
TEST_F(DungeonPartyPanelTest, StartingAloneConfirmsThePlayerOnlyAndHandsThePartyOver)
{
    DungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Footer/StartButton"));
    DungeonPartyConfirmPanel* confirm = Confirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->GetGameObject().Name(), "DungeonPartyConfirmPanel(Clone)");
    EXPECT_EQ(Ids(panel->SelectedMembers()), (std::vector<uint32_t>{player->AnimalId(), 0, 0, 0}));
    EXPECT_EQ(confirm->DescriptionLabel()->Text(), "");
    EXPECT_EQ(confirm->MessageLabel()->Text(), SystemTextExt::Text(SystemText::DungeonPartyComfirm));
    EXPECT_EQ(confirm->MessageLabel()->Color(), AbstractRoot::DefaultTextColor);
    EXPECT_TRUE(confirm->ConfirmPartyCell(0)->GetGameObject().ActiveSelf());
    EXPECT_EQ(confirm->ConfirmPartyCell(0)->TypeLabel()->Text(), SystemTextExt::Text(SystemText::Player));
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(confirm->ConfirmPartyCell(i)->GetGameObject().ActiveSelf()) << i;
    }

    ASSERT_TRUE(TapConfirm("StartButton"));
    Frame(0.01f);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Confirm(), nullptr);
    const std::shared_ptr<PartyData> party = WorldData::DungeonPartys()->Find(player->ManId());
    ASSERT_NE(party, nullptr);
    EXPECT_FALSE(party->IsReady()) << "the party set off";
    EXPECT_EQ(party->ActiveMemberCount(), 1);
    EXPECT_EQ(controller->PartyDataOf(), party);
    LetTheRunStart();
    EXPECT_EQ(controller->CurrentState(), States::Idle);
    EXPECT_NE(root->MainPanel(), nullptr);
}

// The start costs skips: with too few the confirmation warns and offers the skip items; with enough
// but a start that fails (the dungeon lost its first stage) nothing is taken and the screen stays.
class CostlyPartyPanel : public DungeonPartyPanel {
public:
    int32_t StartDungeonCost() const override { return 1; }
};

TEST_F(DungeonPartyPanelTest, ACostAboveTheSkipsWarnsAndAFailedStartTakesNoSkips)
{
    ASSERT_NE(Arrive(), nullptr);
    Panel()->Close();
    Frame(0.01f);
    // The same template over the costly screen.
    engine::ComponentRegistry::Register<CostlyPartyPanel>("DungeonPartyPanel");
    engine::GameObject* o = root->AddPanel("DungeonPartyPanel", true);
    engine::ComponentRegistry::Register<DungeonPartyPanel>("DungeonPartyPanel");
    ASSERT_NE(o, nullptr);
    auto* panel = dynamic_cast<CostlyPartyPanel*>(o->GetComponent<DungeonPartyPanel>());
    ASSERT_NE(panel, nullptr);
    panel->Initialize();
    ASSERT_EQ(WorldData::GetLeftSkipCount(), 0);

    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Footer/StartButton"));
    DungeonPartyConfirmPanel* confirm = Confirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->GetGameObject().Name(), "DungeonPartyConfirmUseSkipPanel(Clone)");
    EXPECT_EQ(confirm->DescriptionLabel()->Text(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::DungeonPartyUseSkipDescription), {"1"}));
    EXPECT_EQ(confirm->MessageLabel()->Text(),
              std::string(AbstractRoot::WarningTextColorHex) + SystemTextExt::Text(SystemText::DungeonPartyUseSkipShortage));
    EXPECT_EQ(confirm->MessageLabel()->Color(), AbstractRoot::WarningTextColor);
    ASSERT_TRUE(TapConfirm("StartButton"));
    ItemSelectListPanel* skips = root->FindPanel<ItemSelectListPanel>();
    ASSERT_NE(skips, nullptr) << "the skip items instead of the start";
    EXPECT_EQ(WorldData::DungeonPartys()->Find(player->ManId()), nullptr);

    // Skips arrive while the list is open; its close refreshes the message.
    WorldData::SaveAccount("skipper", "pw", 0, std::nullopt, false, std::string("2026-01-02 03:04:05"));
    ASSERT_TRUE(WorldData::AddSkipCount(1));
    skips->Close();
    Frame(0.01f);
    EXPECT_EQ(confirm->MessageLabel()->Text(), SystemTextExt::Text(SystemText::DungeonPartyComfirm));

    // The dungeon loses its first stage: no party can be made.
    testing::AddDungeon(AreaName::dungeon_1, DungeonId, 0);
    ASSERT_TRUE(TapConfirm("StartButton"));
    Frame(0.01f);
    EXPECT_EQ(WorldData::GetLeftSkipCount(), 1) << "nothing was taken";
    EXPECT_EQ(Panel(), panel) << "the screen stays open";
    EXPECT_FALSE(panel->IsClosed());
    EXPECT_EQ(controller->PartyDataOf(), nullptr);

    // With the stage back the start takes the skip.
    testing::AddDungeon(AreaName::dungeon_1, DungeonId, 1);
    panel->OpenConfirmPanel(panel->SelectedMembers());
    ASSERT_NE(Confirm(), nullptr);
    ASSERT_TRUE(TapConfirm("StartButton"));
    Frame(0.01f);
    EXPECT_EQ(WorldData::GetLeftSkipCount(), 0);
    EXPECT_NE(controller->PartyDataOf(), nullptr);
}

// Closing the party screen sends the player back out of the dungeon.
TEST_F(DungeonPartyPanelTest, ClosingThePartyScreenLeavesTheDungeon)
{
    ASSERT_NE(Arrive(), nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap(PanelPath + "/Footer/CloseButton"));
    Frame(0.01f);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(controller->PartyDataOf(), nullptr);
    EXPECT_FALSE(player->IsDungeon());
    EXPECT_TRUE(gs->loadingSceneName().has_value()) << "the way out of the dungeon";
}

// A tap on a cell opens that citizen's profile once; while it is open the tab invites nobody by
// itself and a second tap opens nothing.
TEST_F(DungeonPartyPanelTest, ACellOpensItsCitizensProfileOnceAndHoldsTheInvitationsMeanwhile)
{
    auto ann = Waiting("Ann");
    DungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    DungeonPartyMakePanel* make = panel->MakePanel();
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Scroll/Grid/cell_0"));
    ProfilePanel* profile = root->FindPanel<ProfilePanel>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Data(), static_cast<AnimalData*>(ann.get()));
    EXPECT_FALSE(make->AutoAddEnable());
    make->OpenProfilePanel(player);
    EXPECT_EQ(root->FindPanels<ProfilePanel>().size(), 1u) << "one profile at a time";
    profile->Close();
    Frame(0.05f);
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Party/Cell0/ProfileButton"));
    ASSERT_NE(root->FindPanel<ProfilePanel>(), nullptr);
    EXPECT_EQ(root->FindPanel<ProfilePanel>()->Data(), static_cast<AnimalData*>(player));
}

// ---- Joining ----

class JoinTest : public DungeonPartyPanelTest {
protected:
    std::shared_ptr<PartyData> WaitingParty(std::vector<std::shared_ptr<HumanData>> members)
    {
        std::shared_ptr<PartyData> party = WorldData::DungeonPartys()->CreateParty(AreaName::dungeon_1, members.front().get());
        EXPECT_NE(party, nullptr);
        for (size_t i = 1; i < members.size(); ++i) {
            EXPECT_TRUE(WorldData::DungeonPartys()->AddParty(members.front().get(), members[i].get()));
        }
        return party;
    }
    DungeonPartyJoinPanel* OpenJoinTab()
    {
        EXPECT_TRUE(testing::UiHelper::Tap(PanelPath + "/Tab2"));
        DungeonPartyPanel* panel = Panel();
        EXPECT_EQ(panel->CurrentMode(), DungeonPartyPanel::Mode::Join);
        DungeonPartyJoinPanel* join = panel->JoinPanel();
        EXPECT_TRUE(join && join->GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(panel->MakePanel()->GetGameObject().ActiveInHierarchy());
        return join;
    }
};

// A party of one joined through the confirmation: [member, player, none, pet]; the start adds the
// player to it, and a party of three active members is never listed.
TEST_F(JoinTest, APartyOfOneIsJoinedThroughTheConfirmationAndAFullerOneIsNotListed)
{
    auto ann = Waiting("Ann");
    const std::shared_ptr<PartyData> small = WaitingParty({ann});
    WaitingParty({Waiting("Bob"), Waiting("Cid"), Waiting("Dan")});
    ASSERT_NE(Arrive(), nullptr);
    DungeonPartyJoinPanel* join = OpenJoinTab();
    ASSERT_NE(join, nullptr);
    ASSERT_EQ(join->CellCount(), 1);
    EXPECT_EQ(join->Row(0)->Party(), small);
    EXPECT_EQ(join->Row(0)->MemberData(0), ann);
    EXPECT_EQ(join->Row(0)->MemberData(1), nullptr);

    ASSERT_TRUE(testing::UiHelper::Tap(PanelPath + "/JoinPanel/Scroll/Grid/cell_0/JoinButton"));
    DungeonPartyConfirmPanel* confirm = Confirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(Ids(Panel()->SelectedMembers()), (std::vector<uint32_t>{ann->AnimalId(), player->AnimalId(), 0, 0}));
    EXPECT_EQ(confirm->ConfirmPartyCell(1)->TypeLabel()->Text(), SystemTextExt::Text(SystemText::Player));
    EXPECT_FALSE(confirm->ConfirmPartyCell(2)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(confirm->ConfirmPartyCell(3)->GetGameObject().ActiveSelf());

    ASSERT_TRUE(TapConfirm("StartButton"));
    Frame(0.01f);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(controller->PartyDataOf(), small);
    EXPECT_TRUE(small->TestMember(player->ManId()));
    EXPECT_TRUE(small->TestMember(ann->ManId()));
    EXPECT_FALSE(small->IsReady());
}

// Join mode without a chosen party, or with one that set off meanwhile, starts the player's own.
class JoinFallbackTest : public JoinTest, public ::testing::WithParamInterface<bool> {};

TEST_P(JoinFallbackTest, WithoutAPartyStillWaitingTheStartMakesThePlayersOwnParty)
{
    const bool departed = GetParam();
    auto ann = Waiting("Ann");
    const std::shared_ptr<PartyData> other = WaitingParty({ann});
    ASSERT_NE(Arrive(), nullptr);
    DungeonPartyJoinPanel* join = OpenJoinTab();
    ASSERT_NE(join, nullptr);
    if (departed) {
        join->JoinMember(other);
        ASSERT_TRUE(WorldData::DungeonPartys()->Departure(other));
    } else {
        Panel()->OpenConfirmPanel({DungeonPartyPanel::PlayerAnimal(), nullptr, nullptr, nullptr});
    }
    ASSERT_NE(Confirm(), nullptr);
    ASSERT_TRUE(TapConfirm("StartButton"));
    Frame(0.01f);
    const std::shared_ptr<PartyData> mine = controller->PartyDataOf();
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, other);
    EXPECT_EQ(mine->Leader(), player);
    EXPECT_FALSE(other->TestMember(player->ManId()));
}

INSTANTIATE_TEST_SUITE_P(NoneChosenOrDeparted, JoinFallbackTest, ::testing::Bool());

// The player came as a member of Ann's group: her waiting party is joined without a tap once more
// than a second has passed; closing the confirmation re-arms it.
TEST_F(JoinTest, TheLeadersPartyIsJoinedByItselfAndAgainAfterTheConfirmationCloses)
{
    auto ann = Waiting("Ann");
    ann->SetTogetherDungeon(AreaName::dungeon_1);
    player->SetTogetherDungeon(AreaName::dungeon_1);
    ASSERT_TRUE(ann->JoinDungeonMember(player, false));
    const std::shared_ptr<PartyData> party = WaitingParty({ann});
    ASSERT_TRUE(player->IsArrivedWithDungeon());
    ASSERT_NE(Arrive(), nullptr);
    OpenJoinTab();
    const int frames = QuarterFramesUntil([&] { return Confirm() != nullptr; }, 12);
    EXPECT_GE(frames, 5) << "not at exactly one second";
    EXPECT_LE(frames, 6);
    ASSERT_NE(Confirm(), nullptr);
    EXPECT_EQ(Panel()->JoinPanel()->JoinParty(), party);
    EXPECT_EQ(Ids(Panel()->SelectedMembers()), (std::vector<uint32_t>{ann->AnimalId(), player->AnimalId(), 0, 0}));
    ASSERT_TRUE(TapConfirm("CloseButton"));
    Frame(0.01f);
    ASSERT_EQ(Confirm(), nullptr);
    EXPECT_NE(QuarterFramesUntil([&] { return Confirm() != nullptr; }, 12), -1) << "re-armed";
}

// ---- The pet slot ----

class PetSlotTest : public DungeonPartyPanelTest {
protected:
    void TearDown() override
    {
        PremiumData::CleanCache();
        DungeonPartyPanelTest::TearDown();
    }
    std::shared_ptr<ImuData> Pet(bool own = true)
    {
        auto imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get());
        EXPECT_NE(imu, nullptr);
        WorldData::AddAnimal(imu);
        if (own) {
            imu->SetOwner(WorldData::FindHuman(player->ManId()));
        }
        return imu;
    }
    static const std::string& SlotPath()
    {
        static const std::string path = PanelPath + "/ImuSelect";
        return path;
    }
    static bool TapSlot(const std::string& button) { return testing::UiHelper::Tap(SlotPath() + "/" + button); }
    // Chooses the pet shown at that node of the list.
    static bool TapNode(int node) { return TapSlot("ImuList/Scroll/Grid/" + std::to_string(node) + "/InvitationButton"); }
    static std::vector<uint32_t> Listed(const DungeonPartyImuSelect& slot) { return Ids(slot.ImuList()->ImuEntries()); }
};

// Without membership the slot shows the notice; the list never opens and the red button offers
// membership.
TEST_F(PetSlotTest, WithoutPremiumTheListNeverOpensAndTheRedButtonOffersMembership)
{
    Pet();
    DungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    Frame(0.05f);
    DungeonPartyImuSelect* slot = panel->ImuSelect();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->PremiumObject()->ActiveSelf());
    EXPECT_FALSE(slot->InvitationObject()->ActiveSelf());
    EXPECT_FALSE(slot->RemoveObject()->ActiveSelf());
    ASSERT_TRUE(TapSlot("InvitationButton"));
    EXPECT_FALSE(slot->isImuListActive());
    EXPECT_EQ(slot->Imu(), nullptr);
    ASSERT_TRUE(TapSlot("Premium/InvitationButtonRed"));
    PremiumPanel* offer = root->FindPanel<PremiumPanel>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isInduction());
}

// With membership: the list holds the player's own pets; choosing one takes it out of the list,
// choosing another brings the first back; the decision waits for a change; back restores the
// earlier choice and remove clears both. A pet that joins the player later appears at the next
// check while the list is shown.
TEST_F(PetSlotTest, ChoosingAPetTakesItOutOfTheListAndTheButtonsKeepOrRestoreTheChoice)
{
    ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "9999-12-31 00:00:00"}}));
    auto first = Pet();
    auto second = Pet();
    Pet(false);
    DungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    Frame(0.05f);
    DungeonPartyImuSelect* slot = panel->ImuSelect();
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->PremiumObject()->ActiveSelf());
    EXPECT_TRUE(slot->InvitationObject()->ActiveSelf());
    EXPECT_EQ(panel->MakePanel()->PartyCell(3)->MeesageLabel()->Text(), SystemTextExt::Text(SystemText::DungeonPartySelectImu));

    ASSERT_TRUE(TapSlot("InvitationButton"));
    Frame(0.05f);
    ASSERT_TRUE(slot->isImuListActive());
    EXPECT_EQ(Listed(*slot), (std::vector<uint32_t>{first->AnimalId(), second->AnimalId()}));
    EXPECT_FALSE(slot->DecisionButton()->IsEnabled()) << "nothing changed yet";

    ASSERT_TRUE(TapNode(0));
    EXPECT_EQ(slot->Imu(), first);
    EXPECT_TRUE(slot->isImuListActive()) << "the list stays open";
    EXPECT_EQ(Listed(*slot), (std::vector<uint32_t>{second->AnimalId()}));
    EXPECT_TRUE(slot->DecisionButton()->IsEnabled());
    ASSERT_TRUE(TapNode(0));
    EXPECT_EQ(slot->Imu(), second);
    EXPECT_EQ(Listed(*slot), (std::vector<uint32_t>{first->AnimalId()})) << "the first is back";

    auto late = Pet();
    Frame(0.6f);
    Frame(0.6f);
    EXPECT_EQ(Listed(*slot), (std::vector<uint32_t>{first->AnimalId(), late->AnimalId()})) << "the check once a second";

    ASSERT_TRUE(TapSlot("ImuList/BackButton"));
    EXPECT_EQ(slot->Imu(), nullptr) << "back restores the choice held when the list opened";
    EXPECT_FALSE(slot->isImuListActive());

    ASSERT_TRUE(TapSlot("InvitationButton"));
    Frame(0.05f);
    ASSERT_TRUE(TapNode(0));
    const std::shared_ptr<AnimalData> chosen = slot->Imu();
    ASSERT_NE(chosen, nullptr);
    ASSERT_TRUE(TapSlot("ImuList/DecisionButton"));
    EXPECT_FALSE(slot->isImuListActive());
    EXPECT_EQ(slot->Imu(), chosen);
    EXPECT_TRUE(slot->RemoveObject()->ActiveSelf());
    EXPECT_EQ(slot->NameLabel()->Text(), chosen->WrapFullName().value_or("?"));
    EXPECT_EQ(panel->Imu(), chosen);

    ASSERT_TRUE(TapSlot("InvitationButton"));
    Frame(0.05f);
    ASSERT_TRUE(TapNode(0));
    ASSERT_NE(slot->Imu(), chosen);
    ASSERT_TRUE(TapSlot("ImuList/BackButton"));
    EXPECT_EQ(slot->Imu(), chosen);

    ASSERT_TRUE(TapSlot("Remove/RemoveButton"));
    EXPECT_EQ(slot->Imu(), nullptr);
    EXPECT_EQ(slot->ExistImu(), nullptr);
    EXPECT_TRUE(slot->InvitationObject()->ActiveSelf());
    EXPECT_FALSE(slot->RemoveObject()->ActiveSelf());
}

// The chosen pet takes position 3: the confirmation names it a pet and the run takes it along.
TEST_F(PetSlotTest, TheChosenPetGoesAlongAsTheFourthMember)
{
    ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "9999-12-31 00:00:00"}}));
    auto pet = Pet();
    DungeonPartyPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    Frame(0.05f);
    ASSERT_TRUE(TapSlot("InvitationButton"));
    Frame(0.05f);
    ASSERT_TRUE(TapNode(0));
    ASSERT_TRUE(TapSlot("ImuList/DecisionButton"));
    ASSERT_TRUE(testing::UiHelper::Tap(MakePath + "/Footer/StartButton"));
    DungeonPartyConfirmPanel* confirm = Confirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(Ids(panel->SelectedMembers()), (std::vector<uint32_t>{player->AnimalId(), 0, 0, pet->AnimalId()}));
    ASSERT_TRUE(confirm->ConfirmPartyCell(3)->GetGameObject().ActiveSelf());
    EXPECT_EQ(confirm->ConfirmPartyCell(3)->TypeLabel()->Text(), SystemTextExt::Text(SystemText::Pet));
    ASSERT_TRUE(TapConfirm("StartButton"));
    Frame(0.01f);
    const std::shared_ptr<PartyData> party = controller->PartyDataOf();
    ASSERT_NE(party, nullptr);
    EXPECT_TRUE(party->TestMember(pet->AnimalId()));
}

} // namespace
} // namespace kingdom::dungeon_party_panel_test
