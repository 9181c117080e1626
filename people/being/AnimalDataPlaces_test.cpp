// Tests of a being's home, bed and home test, and of its changes of area, over the shipped area table.
#include "people/being/AnimalData.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "core/resources/ResourceLoad.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "behaviour/AutoCollectionManager.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "field/AbstractController.h"
#include "people/citizen/CoupleDate.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/MonsterData.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "world/AchievementData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom::animal_data_places_test {
namespace {

using enum AreaName;

// Runs the world fixture beside an engine runtime, a resource loader and a fresh area table.
// TearDown removes the temporary folder last, once the runtime that may still write to it is gone.
class HomeTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        testing::WorldFixture::SetUp();
        // The scene objects' engine may write the app's folder: keep it in a folder of the test's own.
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-home-XXXXXX").string();
        // mkdtemp replaces the six X in the buffer itself, so pattern holds the real folder name
        // only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataFolder = pattern;
        engine::Application::SetPersistentDataPath(dataFolder.string());
        runtime.emplace();
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        // The area table is static: it is dropped here and again in TearDown so that no test sees
        // what another one loaded.
        AreaData::Reset();
    }
    void TearDown() override
    {
        AreaData::Reset();
        testing::WorldFixture::TearDown();
        runtime.reset();
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(dataFolder);
    }
    std::filesystem::path dataFolder;
    std::optional<engine::Runtime> runtime;
};

// The household's home is the 1F area. Its own 2F counts as home too, while the 2F of another
// house has the same ending but a different stem and does not.
TEST_F(HomeTest, TheHouseholdsHomeAndItsUpperFloorCountAsHome)
{
    // The fixture's households live in area_castletown_1_1_1F.
    WorldData::ListFamilys().push_back(MakeFamily(7, "Ashford", 0));
    auto man = AddCitizen("Ash", 7);
    ASSERT_EQ(man->HomeArea(), area_castletown_1_1_1F);
    EXPECT_EQ(man->BedArea(), area_castletown_1_1_2F);
    EXPECT_TRUE(man->TestHome(area_castletown_1_1_1F));
    EXPECT_TRUE(man->TestHome(area_castletown_1_1_2F));
    EXPECT_FALSE(man->TestHome(area_castletown_1_2_2F)) << "another house's upper floor";
    EXPECT_FALSE(man->TestHome(area_port1));
    EXPECT_FALSE(man->TestHome(unknown));

    auto homeless = AddCitizen("Drifter");
    EXPECT_EQ(homeless->HomeArea(), unknown);
    EXPECT_EQ(homeless->BedArea(), unknown);
    // Home and area are both unknown here, hence equal; TestHome still has to say no.
    EXPECT_FALSE(homeless->TestHome(unknown));
    EXPECT_FALSE(homeless->TestHome(area_castletown_1_1_2F));
}

// Both questions depend on the zones the actor stays in, so they are false without an actor. The
// table zone also needs the right place: at home or in a pub.
TEST_F(HomeTest, PianoAndTableZonesAreAskedOfTheActor)
{
    WorldData::ListFamilys().push_back(MakeFamily(7, "Ashford", 0));
    auto man = AddCitizen("Ash", 7);
    MoveTo(*man, area_castletown_1_1_1F);
    EXPECT_FALSE(man->IsPianoZone()) << "no actor";
    EXPECT_FALSE(man->IsTableZone());

    Animal* actor = engine::GameObject::Create("Ash")->AddComponent<Animal>();
    man->SetViewObject(actor);
    const auto zone = [](const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        return object->AddComponent<Zone>();
    };
    actor->SetStayZone(zone("Piano"));
    // The actor keeps several zones at once: the table must not push out the piano, which is asked
    // again at the end.
    actor->SetStayZone(zone("Table"));
    EXPECT_TRUE(man->IsPianoZone());
    EXPECT_TRUE(man->IsTableZone()) << "at home";
    MoveTo(*man, area_port1);
    EXPECT_FALSE(man->IsTableZone()) << "away from home and not in a pub";
    EXPECT_TRUE(man->IsPianoZone());
}

// A kingdom with a household at area_castletown_1_1_1F, a player standing in area_port1 and a
// scene "area_port1" active with the game-system object.
class AreaChangeTest : public HomeTest {
protected:
    // Item id of the one record the test adds to the item table itself.
    static constexpr uint32_t Lunch = 90;

    void SetUp() override
    {
        HomeTest::SetUp();
        // The scene change replaces the objects of the scene: the game-system object comes after.
        engine::Runtime::RegisterScene("area_port1", [](engine::Scene&) {});
        ASSERT_TRUE(runtime->LoadSceneNow("area_port1"));
        engine::GameObject* holder = engine::GameObject::Create("GameSystem");
        holder->AddComponent<ResourceLoad>();
        holder->AddComponent<FileSystem>();
        holder->AddComponent<GameSystem>();
        AreaData::Reset();
        // Starts the master data over before the test's own record goes in; TearDown does the same
        // so that the record does not outlive the test.
        Master::Initialize();
        engine::JsonValue fields = engine::JsonValue::object();
        fields["item_id"] = std::to_string(Lunch);
        fields["attribute"] = "Bag";
        fields["flags"] = "8";
        std::optional<MasterItem> row = MasterItem::FromJson(fields);
        ASSERT_TRUE(row);
        Master::AddItemRecord(*row);
        // SetNowArea skips its achievement step when there is no AchievementData, so one has to
        // exist.
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        WorldData::ListFamilys().push_back(MakeFamily(7, "Ashford", 0));
        player = AddCitizen("Pia");
        // The player id is what makes Pia the player, and IsActive measures the other beings
        // against her area, area_port1.
        Info().SetPlayerId(player->ManId());
        ASSERT_EQ(player->NowArea(), area_port1);
        // Auto collection is static state, so each test starts with it off.
        AutoCollectionManager::Cancel(player.get());
    }
    void TearDown() override
    {
        WorldData::SetAchievement(nullptr);
        Master::Initialize();
        HomeTest::TearDown();
        // The scene is unregistered after HomeTest::TearDown has ended the runtime that uses it.
        engine::Runtime::UnregisterScene("area_port1");
    }
    static void SetFatigue(AnimalData& mob, int32_t value) { AnimalDataTestAccess::SetFatigue(mob, value); }

    std::shared_ptr<HumanData> player;
};

// Ash already stands in area_port1, so SetNowArea returns before it touches fatigue, the previous
// area or the change flag.
TEST_F(AreaChangeTest, TheSameAreaChangesNothing)
{
    auto man = AddCitizen("Ash", 7);
    SetFatigue(*man, 7);
    man->SetOldArea(area_school);
    // SetOldArea above raised the shared change flag. It is lowered here so that IsChanged()
    // reports only what SetNowArea does.
    AnimalData::ChangeCancel(false);
    man->SetNowArea(area_port1);
    EXPECT_EQ(man->NowFatigue(), 7);
    EXPECT_EQ(man->OldArea(), area_school);
    EXPECT_FALSE(AnimalData::IsChanged());
}

// Home and the thermae take all the fatigue away. Elsewhere half of it goes, rounded toward zero:
// 7 / -2 is -3, so 7 becomes 4.
TEST_F(AreaChangeTest, FatigueIsReliefOnArrival)
{
    struct Case {
        AreaName to;
        int32_t fatigue;
    };
    for (const Case& c : {Case{area_castletown_1_1_1F, 0}, Case{area_thermae, 0}, Case{area_school, 4}}) {
        // A new citizen for each case starts in area_port1 again, so every row is a real change of
        // area.
        auto man = AddCitizen("Ash", 7);
        SetFatigue(*man, 7);
        man->SetNowArea(c.to);
        EXPECT_EQ(man->NowArea(), c.to);
        EXPECT_EQ(man->NowFatigue(), c.fatigue) << EnumUtility::GetName(c.to);
    }
}

// The first call only sets the hidden flag and returns. The second one, finding it set, goes
// through with the move.
TEST_F(AreaChangeTest, AVisibleArenaOpponentIsHiddenInsteadOfMoved)
{
    auto rival = AddCitizen("Rex");
    rival->SetIsEnemyPvP(true);
    rival->SetNowArea(area_school);
    EXPECT_TRUE(rival->IsHide());
    EXPECT_EQ(rival->NowArea(), area_port1);
    // Once hidden it moves.
    rival->SetNowArea(area_school);
    EXPECT_EQ(rival->NowArea(), area_school);
}

// Follows one citizen out of the player's area, between two others, back in and out again, while
// the player stays in area_port1. Traffic is compared with the counts taken before, as other
// citizens are counted too.
TEST_F(AreaChangeTest, HeadCountsRosterQueueAndMarksFollowTheMove)
{
    WorldData::ResetWaitDraw();
    auto man = AddCitizen("Ash");
    // Raised by hand so that the later check shows SetNowArea lowering it.
    man->SetIsAlreadyPos(true);
    const int32_t port = WorldData::GetAreaTraffic(area_port1, false);
    const int32_t school = WorldData::GetAreaTraffic(area_school, false);

    // Leaving the player's area: seen before the change.
    man->SetNowArea(area_school);
    EXPECT_EQ(WorldData::GetAreaTraffic(area_port1, false), port - 1);
    EXPECT_EQ(WorldData::GetAreaTraffic(area_school, false), school + 1);
    EXPECT_EQ(man->OldArea(), area_port1);
    EXPECT_TRUE(man->IsOldView());
    EXPECT_FALSE(man->IsAlreadyPos());
    // The new area gets a new point at the origin; the old coordinates are not carried over.
    EXPECT_EQ(man->NowPoint()->Point(), engine::Vector3{});
    EXPECT_EQ(WorldData::ListDelayViewCount(), 0);

    // Between two other areas: unseen.
    man->SetNowArea(area_marketstreet);
    // Neither end of this move is the player's area, the one combination that gives false.
    EXPECT_FALSE(man->IsOldView());
    EXPECT_TRUE(WorldData::CurrentAreaAnimals().empty());

    // Into the player's area: on the roster and in the drawing queue.
    man->SetNowArea(area_port1);
    EXPECT_TRUE(man->IsOldView());
    ASSERT_EQ(WorldData::CurrentAreaAnimals().size(), 1u);
    EXPECT_EQ(WorldData::CurrentAreaAnimals()[0], man);
    ASSERT_EQ(WorldData::ListDelayViewCount(), 1);
    EXPECT_EQ((*WorldData::ListDelayViewMember())[0], man);

    // Leaving again takes it off both.
    man->SetNowArea(area_school);
    EXPECT_TRUE(WorldData::CurrentAreaAnimals().empty());
    EXPECT_EQ(WorldData::ListDelayViewCount(), 0);
}

// Each room completes its own achievement: after the data room the aquarium must still be open,
// and both are reached through SetNowArea of the player.
TEST_F(AreaChangeTest, ThePlayerEnteringTheDataRoomCompletesItsAchievement)
{
    Info().Today()->Set(GameDate::beginDateValue, 0); // achievements count from the start date on
    // Switched on so that the check below proves the player's move cancels it.
    AutoCollectionManager::SetIsAuto(true);
    player->SetNowArea(area_reference);
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FirstDataRoom));
    EXPECT_FALSE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FirstAquarium));
    EXPECT_FALSE(AutoCollectionManager::IsAuto());
    player->SetNowArea(area_reference2);
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FirstAquarium));
}

// The partner's whereabouts are looked at when the talker itself changes area. In the first move
// Bea is in the port and the talk stays; in the second she is in dungeon_1 and it is reset.
TEST_F(AreaChangeTest, ANpcWhoseTalkPartnerIsInADungeonLosesItsAction)
{
    using Code = ActionData::ActionCode;
    auto man = AddCitizen("Ash");
    auto you = AddCitizen("Bea");
    man->setActionData(Code::Talk, you.get(), unknown);
    man->SetNowArea(area_school);
    EXPECT_EQ(man->GetActionData()->Action(), Code::Talk) << "the partner stands in the port";
    MoveTo(*you, dungeon_1);
    man->SetNowArea(area_marketstreet);
    EXPECT_EQ(man->GetActionData()->Action(), Code::None);
}

// A husband coming home may talk to his wife again today; his other talk marks stay.
TEST_F(AreaChangeTest, AMarriedCitizenComingHomeRenewsItsTalkWithItsSpouse)
{
    auto him = AddCitizen("Hal");
    auto her = AddCitizen("Hana", 0, 30 * 7, ProfileData::SexCode::Female);
    auto pal = AddCitizen("Pal");
    // Household 8 makes the two a couple and gives him a home, so his move from the port counts as
    // coming home.
    Household(8, him, her);
    ASSERT_EQ(him->GetHusband(), her);
    std::vector<FriendInfo> list;
    // Hana becomes entry 0 and Pal entry 1, and both start with today's mark set. The order is
    // what the index checks below rely on.
    for (const auto& who : {her, pal}) {
        FriendInfo info(who->ManId());
        info.AddImpression(1); // sets today's talk mark
        ASSERT_TRUE(info.IsAlreadyTalk());
        list.push_back(info);
    }
    AnimalDataTestAccess::SetFriends(*him, list);
    him->SetNowArea(area_castletown_1_1_1F);
    ASSERT_TRUE(him->TestHome(him->NowArea()));
    const std::vector<FriendInfo>& friends = *him->ListFriends();
    EXPECT_FALSE(friends[0].IsAlreadyTalk()) << "toward the spouse";
    EXPECT_TRUE(friends[1].IsAlreadyTalk()) << "toward a friend";
}

// Kit and Ada go through the same steps with the same item. Only the child branch of SetNowArea
// may take it, so the difference in the result comes from age alone.
TEST_F(AreaChangeTest, AChildLeavingHomeLosesALunchInHand)
{
    auto kid = AddCitizen("Kit", 7);
    const GameDate birth(Today() - (3 * ProfileData::DaysOfYear + 1) * 16);
    auto young = std::make_shared<ProfileData>(kid->ManId(), "Kit", birth, 3, ProfileData::SexCode::Male, nullptr);
    young->SetNewPerson(7);
    kid->SetProfile(young);
    // The new profile has to replace the old one both in the citizen and in the world's table, or
    // the two would disagree about the age.
    WorldData::DicProfiles().insert_or_assign(kid->ManId(), young);
    auto grown = AddCitizen("Ada", 7);
    ASSERT_TRUE(kid->IsChild());
    for (const auto& man : {kid, grown}) {
        // MoveTo puts them at home so that the SetNowArea below is a departure: TestHome is true
        // for the old area and false for the port.
        MoveTo(*man, area_castletown_1_1_1F);
        man->AddItem(Lunch, 1);
        ASSERT_TRUE(man->SetHandItem(Lunch, false));
        man->SetNowArea(area_port1);
    }
    EXPECT_EQ(kid->HandItemId(), 0u);
    EXPECT_EQ(grown->HandItemId(), Lunch) << "only a child";
}

// Covers three outcomes: an ordinary warp resets the action, a citizen held at home keeps it, and
// a warp to the area already occupied moves nothing.
TEST_F(AreaChangeTest, AnEventWarpMovesAtOnce)
{
    using Code = ActionData::ActionCode;
    auto man = AddCitizen("Ash", 7);
    man->setActionData(Code::FreeRandom, man.get(), unknown);
    man->EventWarp(area_school);
    EXPECT_EQ(man->NowArea(), area_school);
    EXPECT_EQ(man->OldArea(), area_school) << "the target itself";
    EXPECT_EQ(man->GetActionData()->Action(), Code::None);

    // Held at home (critically ill): the action stays.
    auto ill = AddCitizen("Ill", 7);
    ill->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    ill->setActionData(Code::FreeRandom, ill.get(), unknown);
    ill->EventWarp(area_school);
    EXPECT_EQ(ill->OldArea(), area_school);
    EXPECT_EQ(ill->GetActionData()->Action(), Code::FreeRandom);

    // Sitting at home, warped to where it stands: it keeps its posture (a grown citizen: a baby
    // never sits).
    auto sitter = testing::AddKingdomCitizen("Sid", 20, ProfileData::SexCode::Male);
    // Sets the previous area to area_school. The later warp home changes no area, so this value
    // has to survive it; a real move would have written the home area there.
    sitter->EventWarp(area_school);
    MoveTo(*sitter, area_castletown_1_1_1F);
    sitter->SetIdle(AnimalData::IdleCode::Sitting);
    sitter->EventWarp(area_castletown_1_1_1F);
    EXPECT_TRUE(sitter->IsSitting());
    EXPECT_EQ(sitter->OldArea(), area_school);
}

// A citizen or the player fights in the market street and walks, warps or is moved to the port.
TEST_F(AreaChangeTest, ABeingThatLeavesItsAreaEndsItsBattle)
{
    enum class Move { Walk, WalkWithScene, Warp };
    struct Case {
        bool isPlayer;
        Move move;
    };
    // Six passes: citizen and player, each walking without a scene change, walking with one and
    // warping. The three routes all end in ChangeCurrentArea, where the battle is removed.
    const Case cases[] = {{false, Move::Walk}, {false, Move::WalkWithScene}, {false, Move::Warp},
                          {true, Move::Walk},  {true, Move::WalkWithScene},  {true, Move::Warp}};
    for (const Case& c : cases) {
        const Move move = c.move;
        SCOPED_TRACE(std::to_string(c.isPlayer) + " " + std::to_string(static_cast<int>(move)));
        // The same player serves three passes, while a citizen and the rival are new each time, so
        // MoveTo first brings the fighter back to the market street.
        std::shared_ptr<HumanData> fighter = c.isPlayer ? player : AddCitizen("Fia", 7);
        auto rival = AddCitizen("Rob", 7);
        MoveTo(*fighter, area_marketstreet);
        MoveTo(*rival, area_marketstreet);
        const std::shared_ptr<BattleData> battle =
            WorldData::CreateBattle(MatchData::Group::FreeBattle, area_marketstreet, std::nullopt);
        battle->AddMember(fighter->AnimalId(), 10, 10, 0, 10, 1, 1, 1, 0);
        battle->AddMember(rival->AnimalId(), 10, 10, 0, 10, 1, 1, 1, 4);
        // Creating the battle may raise the flag. Lowering it here makes the later check speak
        // only of the removal.
        BattleData::SetIsChanged(false);
        switch (move) {
        case Move::Walk: fighter->ChangeCurrentArea(area_port1, false); break;
        case Move::WalkWithScene: fighter->ChangeCurrentArea(area_port1, true); break;
        case Move::Warp: fighter->EventWarp(area_port1); break;
        }
        EXPECT_EQ(fighter->NowArea(), area_port1);
        EXPECT_EQ(WorldData::ScanBattleByAnimalID(fighter->AnimalId()), nullptr);
        EXPECT_EQ(WorldData::ScanBattleByArea(area_marketstreet), nullptr);
        EXPECT_TRUE(BattleData::IsChanged()) << "the battle file is written";
        EXPECT_FALSE(fighter->IsBattleMember());
        EXPECT_FALSE(rival->IsBattleMember()) << "the fighter who stayed is out of the battle too";
        EXPECT_FALSE(WorldData::RemoveBattle(battle->BattleId())) << "a controller's later removal finds nothing";
    }
}

// The counterpart of the test above: the battle is looked up by the walker's own id, not by area,
// so two others fighting in the same street go on.
TEST_F(AreaChangeTest, ABeingInNoBattleLeavesTheBattlesOfItsAreaAlone)
{
    auto walker = AddCitizen("Wal", 7);
    auto fighter = AddCitizen("Fia", 7);
    auto rival = AddCitizen("Rob", 7);
    for (const auto& man : {walker, fighter, rival}) {
        MoveTo(*man, area_marketstreet);
    }
    const std::shared_ptr<BattleData> battle = WorldData::CreateBattle(MatchData::Group::FreeBattle, area_marketstreet, std::nullopt);
    battle->AddMember(fighter->AnimalId(), 10, 10, 0, 10, 1, 1, 1, 0);
    battle->AddMember(rival->AnimalId(), 10, 10, 0, 10, 1, 1, 1, 4);
    BattleData::SetIsChanged(false);
    walker->ChangeCurrentArea(area_port1, false);
    EXPECT_EQ(WorldData::ScanBattleByArea(area_marketstreet), battle);
    EXPECT_EQ(WorldData::ScanBattleByAnimalID(fighter->AnimalId()), battle);
    EXPECT_TRUE(fighter->IsBattleMember());
    EXPECT_FALSE(BattleData::IsChanged());
}

// A citizen fighting a monster walks away: the monster leaves the world with the battle.
TEST_F(AreaChangeTest, AMonsterLeavesTheWorldWhenItsOpponentWalksAway)
{
    auto fighter = AddCitizen("Fia", 7);
    MoveTo(*fighter, area_marketstreet);
    auto monster = AddBeing<MonsterData>();
    MoveTo(*monster, area_marketstreet);
    const std::shared_ptr<BattleData> battle = WorldData::CreateBattle(MatchData::Group::FreeBattle, area_marketstreet, std::nullopt);
    battle->AddMember(fighter->AnimalId(), 10, 10, 0, 10, 1, 1, 1, 0);
    battle->AddMember(monster.get(), 4);
    ASSERT_TRUE(monster->IsBattleMember());
    ASSERT_EQ(WorldData::FindAnimal(monster->AnimalId()), monster);
    fighter->ChangeCurrentArea(area_port1, false);
    EXPECT_FALSE(fighter->IsBattleMember());
    // The world no longer finds the monster, but the local shared_ptr keeps the object alive, so
    // its id can still be read.
    EXPECT_EQ(WorldData::FindAnimal(monster->AnimalId()), nullptr);
    EXPECT_EQ(WorldData::ScanBattleByAnimalID(monster->AnimalId()), nullptr);
}

// Ash in the drawing queue serves as the probe: the count stays 1 when nothing is reloaded and
// drops to 0 when ResetWaitDraw runs.
TEST_F(AreaChangeTest, ThePlayersSceneChangeSkipsTheActiveScene)
{
    WorldData::SaveCurrentAreaName(area_port1);
    WorldData::ResetWaitDraw();
    auto man = AddCitizen("Ash");
    WorldData::AppendCurrentAreaAnimals(man);
    ASSERT_EQ(WorldData::ListDelayViewCount(), 1);

    // The area whose scene is active: nothing is loaded.
    player->ChangeCurrentArea(area_port1, true);
    EXPECT_FALSE(GameSystem::Instance()->loadingSceneName());
    EXPECT_EQ(WorldData::ListDelayViewCount(), 1);

    // Another area: the queue is new, the area is stored and its scene asked for.
    player->ChangeCurrentArea(area_school, true);
    EXPECT_EQ(player->NowArea(), area_school);
    EXPECT_EQ(WorldData::ListDelayViewCount(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Current Area Name"), "area_school");
    // The load is only asked for at this point; the name waits in the game system.
    EXPECT_EQ(GameSystem::Instance()->loadingSceneName(), AreaData::GetSceneName(area_school));

    // Without a scene change the player only moves.
    player->ChangeCurrentArea(area_marketstreet, false);
    EXPECT_EQ(player->NowArea(), area_marketstreet);
    // The stored name still belongs to the last scene change, as ChangeCurrentArea saves it only
    // together with a load.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Current Area Name"), "area_school");
}

TEST_F(AreaChangeTest, AnActorIsErasedByTheControllerOrOnlyLeavesTheQueue)
{
    WorldData::ResetWaitDraw();
    auto man = AddCitizen("Ash");
    WorldData::AppendCurrentAreaAnimals(man);
    Animal* actor = engine::GameObject::Create("Ash")->AddComponent<Animal>();
    man->SetViewObject(actor);
    // Tracks the actor on its own, because the being's pointer is cleared below and could not tell
    // whether the object survived.
    engine::Ref<Animal> held(actor);

    // Without a controller: off the queue, the actor stays.
    WorldData::EraseAnimalView(man.get());
    EXPECT_EQ(WorldData::ListDelayViewCount(), 0);
    EXPECT_EQ(man->ViewObject(), actor);

    // With one: the being forgets it; an actor the controller did not make is not its to destroy.
    engine::GameObject::Create(std::string(AbstractController::ControllerObjectName))->AddComponent<AbstractController>();
    ASSERT_NE(AbstractController::GetInstance(), nullptr);
    WorldData::EraseAnimalView(man.get());
    EXPECT_EQ(man->ViewObject(), nullptr);
    // A frame passes first, so a destruction put off to the end of the frame would show.
    runtime->Step(0.2f);
    EXPECT_EQ(held.Get(), actor);
    WorldData::EraseAnimalView(nullptr);
}

TEST_F(AreaChangeTest, PlacesPointsAndTags)
{
    auto man = AddCitizen("Ash", 7);
    auto mofu = AddBeing<MofuData>();
    EXPECT_TRUE(player->IsActive());
    EXPECT_TRUE(man->IsActive()) << "in the player's area";
    EXPECT_EQ(player->ViewObjectTag(), WorldData::Tag::PC);
    EXPECT_EQ(mofu->ViewObjectTag(), WorldData::Tag::NPC);
    EXPECT_FALSE(mofu->IsMonster());
    EXPECT_FALSE(mofu->IsImu());

    man->SetNowPoint({1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f});
    EXPECT_EQ(man->PointV3(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(man->NowPoint()->Angle(), (engine::Vector3{0.0f, 90.0f, 0.0f}));
    // The overload without an angle leaves the earlier one standing.
    man->SetNowPoint({4.0f, 5.0f, 6.0f});
    EXPECT_EQ(man->PointV3(), (engine::Vector3{4.0f, 5.0f, 6.0f}));
    EXPECT_EQ(man->NowPoint()->Angle(), (engine::Vector3{0.0f, 90.0f, 0.0f}));

    EXPECT_FALSE(man->IsArrivedHome());
    man->SetNowArea(area_castletown_1_1_2F);
    EXPECT_TRUE(man->IsArrivedHome()) << "the upper floor";
    EXPECT_FALSE(man->IsActive());
    EXPECT_FALSE(man->IsArrivedTavern());
    man->SetNowArea(AreaData::PubArea());
    EXPECT_TRUE(man->IsArrivedTavern());
    EXPECT_EQ(man->GoalAreaName(), AreaData::GetAreaName(AreaData::PubArea())) << "no action: where it stands";

    // Seen around its last change, while the player's previous area is not known yet.
    EXPECT_FALSE(man->IsPlayersChase());
    man->SetNowArea(area_port1);
    // Gives the player a previous area, which IsPlayersChase needs. Ash then follows into the
    // player's new area, so its own move counts as seen.
    player->SetNowArea(area_school);
    man->SetNowArea(area_school);
    EXPECT_TRUE(man->IsOldView());
    EXPECT_TRUE(man->IsPlayersChase());
}

// The flags and posture set here are ones that InitNowArea has to overwrite or ignore; SetNowArea
// would merely have hidden this visible arena opponent.
TEST_F(AreaChangeTest, AFirstPlacementHasNoHideRule)
{
    WorldData::ResetWaitDraw();
    auto rival = AddCitizen("Rex");
    MoveTo(*rival, area_school);
    rival->SetIsEnemyPvP(true);
    rival->SetIsAlreadyPos(true);
    rival->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::OutDungeon));
    rival->SetIdle(AnimalData::IdleCode::Sitting);
    const int32_t port = WorldData::GetAreaTraffic(area_port1, false);
    rival->InitNowArea(area_port1);
    EXPECT_FALSE(rival->IsHide());
    EXPECT_EQ(rival->NowArea(), area_port1);
    EXPECT_EQ(rival->OldArea(), area_school);
    EXPECT_TRUE(rival->IsStanding());
    EXPECT_FALSE(rival->IsAlreadyPos());
    EXPECT_FALSE(rival->TestFlag(HumanData::humanFlags::OutDungeon));
    EXPECT_EQ(WorldData::GetAreaTraffic(area_port1, false), port + 1);
    ASSERT_EQ(WorldData::CurrentAreaAnimals().size(), 1u);
    EXPECT_EQ(WorldData::CurrentAreaAnimals()[0], rival);
}

// Both sides carry the date and the marks of leader and chaser. Only the leader is warped, yet the
// date ends for both, and the chaser stays in area_port1.
TEST_F(AreaChangeTest, AWarpEndsTheDateOfTheDay)
{
    auto lead = AddCitizen("Lea");
    auto chase = AddCitizen("Cha");
    const CoupleDate date(chase->ManId(), GameDate::Hour::Afternoon, area_gatepark);
    lead->SetTodayDate(&date);
    const CoupleDate back(lead->ManId(), GameDate::Hour::Afternoon, area_gatepark);
    chase->SetTodayDate(&back);
    lead->BeginDateMarkLeader();
    chase->BeginDateMarkChaser();
    lead->EventWarp(area_school);
    for (const auto& man : {lead, chase}) {
        EXPECT_FALSE(man->IsDate());
        EXPECT_EQ(man->TodayDate(), nullptr);
        EXPECT_EQ(man->AfterDateMan(), 0u) << "no after-date partner";
    }
    EXPECT_EQ(lead->NowArea(), area_school);
    EXPECT_EQ(chase->NowArea(), area_port1);
}

TEST_F(AreaChangeTest, ADateChaserThePlayerTalksToAtAnEntranceIsSentOnItsWay)
{
    using Code = ActionData::ActionCode;
    // The step to the next area comes from the links between areas, so they have to be set up
    // first.
    LinkAreaData::Setup();
    auto chaser = AddCitizen("Cha", 7);
    auto homebound = AddCitizen("Hom", 7);
    // Neither has a partner set, only the chaser's mark, so ChangeCurrentArea treats each on its
    // own: one step toward its goal, or home.
    for (const auto& man : {chaser, homebound}) {
        MoveTo(*man, area_castletown_1);
        man->BeginDateMarkChaser();
    }
    ASSERT_TRUE(AreaData::IsEntranceArea(area_castletown_1));
    // The goal is area_port1, but area_castlestreet is expected below, since one talk moves the
    // chaser a single area.
    chaser->setActionData(Code::DateChase, area_port1);
    MoveTo(*player, area_castletown_1);

    // Toward its goal: the next area on the way.
    player->setActionData(Code::Talk, chaser.get(), unknown);
    player->ChangeCurrentArea(area_castlestreet, false);
    EXPECT_EQ(chaser->NowArea(), area_castlestreet);

    // Without a goal to reach: home.
    MoveTo(*player, area_castletown_1);
    player->setActionData(Code::Talk, homebound.get(), unknown);
    player->ChangeCurrentArea(area_castlestreet, false);
    EXPECT_EQ(homebound->NowArea(), area_castletown_1_1_1F);

    // A partner outside an entrance area stays where it is.
    player->setActionData(Code::Talk, homebound.get(), unknown);
    player->ChangeCurrentArea(area_port1, false);
    EXPECT_EQ(homebound->NowArea(), area_castletown_1_1_1F);
}

} // namespace
} // namespace kingdom::animal_data_places_test
