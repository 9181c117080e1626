// DungeonSceneFixture: a dungeon scene with its real controller and root over a two-stage dungeon, the player's party ready to enter, companions to add, and the keeping and premium items.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "battle/PartyTestKit.h"
#include "core/system/GameSystem.h"
#include "field/DungeonController.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "server/features/PremiumData.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/FieldFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

// Builds a playable two-stage dungeon on top of the field scene: master rows, a party made for the
// player, and a real controller whose model requests queue up instead of loading. SetUp stops
// before departure, so a test can bring in companions with Add and then call Enter, which departs,
// starts the run and pumps frames while LoadModels answers the queue. The queue, the party and the
// controller are shared by these steps, and TearDown clears the static state they touched before
// the base fixture takes the scene down.
class DungeonSceneFixture : public FieldFixture {
protected:
    using PartyMember = PartyManager::PartyData::PartyMember;
    static constexpr uint32_t DungeonId = 3;
    static constexpr uint32_t KeepItem = 4022;
    static constexpr uint32_t PremiumItem = 4420;

    // The dungeon's area; a premium area makes the premium tests.
    virtual AreaName Area() const { return AreaName::dungeon_1; }

    // Area() is read here rather than in a constructor, so a derived fixture's override already
    // decides the dungeon row, the player's position and the party's area.
    void SetUp() override
    {
        FieldFixture::SetUp();
        Frame(0.01f); // the game system empties the master tables on its first frame
        AnimalModelTestAccess::Capture(requests);
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
        AddDungeon(Area(), DungeonId, 1, {{"name", "Grotto"}, {"license", "All"}});
        // Stage 1 leads to stage 2, the last; neither has a boss.
        AddStage(DungeonId, 1, {{"step", "10"}, {"next_stage_id", "2"}, {"boss_group_id", "0"}, {"clear_point", "10"},
                                {"elapsed_time", "225.0"}, {"name", "Grotto 1"}});
        AddStage(DungeonId, 2, {{"step", "12"}, {"next_stage_id", "0"}, {"boss_group_id", "0"}, {"clear_point", "20"},
                                {"elapsed_time", "225.0"}, {"name", "Grotto 2"}});
        AddBagItemRow(KeepItem, {{"type", "None"}, {"name", "Keeping charm"}});
        AddBagItemRow(PremiumItem, {{"type", "None"}, {"name", "Premium pass"}});
        AnimalDataTestAccess::SetNowPoint(*player, std::make_shared<GamePoint>(Area()));
        WorldData::SaveCurrentAreaName(Area());
        SetDay(GameDate::Hour::Morning, GameDate::Koku::First);
        // Each parameter starts at 50 of 255, which leaves room for a test to see it rise or fall.
        for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
            AnimalData::Param p;
            p.Now = 50;
            p.Max = 255;
            AnimalDataTestAccess::SetParam(*player, code, p);
        }
        party = WorldData::DungeonPartys()->CreateParty(Area(), player);
        ASSERT_NE(party, nullptr);
        // The dungeon scene makes its own root on its UI root template.
        engine::DestroyImmediate(engine::GameObject::Find("UI Root"));
        controller = engine::GameObject::Create("AreaController")->AddComponent<DungeonController>();
        controller->Initialize();
        root = DungeonRoot::FindDungeonRoot();
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(controller->Screen(), root);
    }
    void TearDown() override
    {
        GameSystem::SetDisableAutoExplore();
        DungeonController::setAutoExploreFinish(false);
        PremiumData::CleanCache();
        // The installed source holds a reference to this fixture's request list, so it must go
        // before the fixture does; a later request would otherwise write into a destroyed vector.
        AnimalModelTestAccess::Release();
        WorldData::SetDungeonPartys(nullptr);
        FieldFixture::TearDown();
    }
    static void SetDay(GameDate::Hour hour, GameDate::Koku koku, int32_t day = 3)
    {
        WorldData::SaveData()->Today()->Set(GameDate(192, day, hour, koku).Value(), 0);
    }
    // Enters with the party; the members' models load, and the party stands idle.
    void Enter()
    {
        EXPECT_TRUE(WorldData::DungeonPartys()->Departure(party));
        controller->StartDungeon(party);
        LoadModels();
        // Waits at most 10 frames of 0.05 s, half a second of game time, for the pause to lift; it
        // goes on without failing if the world is still paused.
        for (int i = 0; i < 10 && WorldData::IsPauseWorld(); ++i) {
            Frame(0.05f);
        }
    }
    void LoadModels()
    {
        // A frame may destroy the controller, so the loop asks this reference first and reads the
        // raw pointer only while the object lives.
        const engine::Ref<DungeonController> c(controller);
        // Requests made during a frame are answered on the next pass; 20 passes of 0.05 s cap the
        // wait at one second.
        for (int i = 0; i < 20 && c.Get() && (c->isLoadingPartyMembers() || !requests.empty()); ++i) {
            AnimalModelTestAccess::AnswerWithBody(requests);
            Frame(0.05f);
        }
    }
    PartyMember& Me() { return *party->FindMember(player->ManId()); }
    PartyMember& Add(const std::string& name, uint8_t age = 20)
    {
        auto man = AddKingdomCitizen(name, age, ProfileData::SexCode::Male);
        AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(Area()));
        for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
            // Copied from the player as they stand now, so changes a test makes to the player
            // before Add carry over to the companion.
            AnimalDataTestAccess::SetParam(*man, code, player->GetParam(code));
        }
        EXPECT_TRUE(WorldData::DungeonPartys()->AddParty(player, man.get()));
        // AddParty gets only a raw pointer, so the fixture keeps a share of the ownership for the
        // whole test.
        companions.push_back(man);
        return *party->FindMember(man->ManId());
    }
    DungeonData& Run() { return *party->Data(); }

    std::vector<AnimalModelTestAccess::Request> requests;
    std::shared_ptr<PartyManager::PartyData> party;
    std::vector<std::shared_ptr<HumanData>> companions;
    DungeonController* controller = nullptr;
    DungeonRoot* root = nullptr;
};

} // namespace kingdom::testing
