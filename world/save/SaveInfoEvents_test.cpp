// Tests of the saved running events: the check after a load, remaking them through the area controller and forgetting them at their end with the player's quick save.
#include "world/save/SaveInfo.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "field/AbstractController.h"
#include "field/AreaController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "testing/FieldFixture.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveEvent.h"

namespace kingdom::save_info_events_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using Names = std::vector<std::string>;

// The field scene with event names and templates of its own: every label below has the template
// of its own name with a runner, except Festival1, which has none.
class SaveInfoEventsTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-events-XXXXXX").string();
        // mkdtemp writes the final folder name over the X characters, which is why pattern is a
        // string that can be modified and is read into root only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Without the recursive option this copies the files directly inside Text and leaves out
        // its subfolders.
        std::filesystem::copy(std::filesystem::path(engine::Resources::BuiltInRoot()) / "Text", root / "Text");
        std::filesystem::create_directories(root / "Prefab" / "Event");
        std::string names = "{";
        for (const char* name : {"Born", "BornPartB", "MarriagePartA", "MarriagePartB", "Contest", "KnightCup1",
                                 "ArenaBegin", "ArenaEnd", "StarDay"}) {
            // The string starts as one brace, so a size above 1 means that an entry is already
            // there and a comma is due. Born therefore goes in without a comma, BornPartB with
            // one.
            names += std::string(names.size() > 1 ? "," : "") + "\"" + name + "\": {\"prefab\": \"" + name + "\"}";
            // A runner without a script: an event scene that is recorded as running.
            std::ofstream(root / "Prefab" / "Event" / (std::string(name) + ".json"))
                << "{\"name\": \"" << name
                << "\", \"components\": [{\"type\": \"EventData\", \"fields\": {\"ScriptFileName\": \"\"}}]}";
        }
        // Replaces the copied name table. Festival1 gets an empty object, so its label is known
        // but has no template name, the case in which prefabName gives none.
        std::ofstream(root / "Text" / "EventName_en.txt", std::ios::trunc) << names << ", \"Festival1\": {}}";
        engine::Resources::SetRoot(root.string());
        // Templates cached under the previous root would otherwise hide the ones just written.
        engine::SceneLoader::ClearTemplateCache();
        // A loader of its own, so that the names are read from this folder and not the cache.
        engine::GameObject::Create("Loader")->AddComponent<ResourceLoad>();
        // Has to come after the root switch and the new loader, since the schedule takes its event
        // names from what they provide.
        gs->ScheduleManager()->initialLoad();
    }

    void TearDown() override
    {
        if (gs) {
            // Lets a running save finish before the root changes and the folder goes, but for 300
            // frames at most, which is 10 seconds of game time, so a stuck save can't hang the
            // test.
            for (int i = 0; i < 300 && gs->IsNowSaving(); ++i) {
                Frame(1.0f / 30.0f);
            }
        }
        engine::Resources::SetRoot("");
        engine::SceneLoader::ClearTemplateCache();
        FieldFixture::TearDown();
        std::error_code ec;
        // The error_code form reports a failed removal without throwing, so leftovers in the
        // temporary folder don't fail a test.
        std::filesystem::remove_all(root, ec);
    }

    // Gives the names in list order. An absent list and an empty one both come out as no names, so
    // a test that cares about the difference has to ask ListEvents itself.
    Names Saved() const
    {
        Names names;
        for (const auto& e : Info().ListEvents().value_or(SaveInfo::EventList{})) {
            names.push_back(e->Name());
        }
        return names;
    }
    void SaveEvents(const Names& names)
    {
        for (const std::string& name : names) {
            Info().AddEventList(name, nullptr, nullptr);
        }
    }
    // Ends the event and tells whether the player's quick save started.
    bool EndEvent(Label label)
    {
        // A save left over from the previous call would make the result below true by mistake, so
        // it is waited out first.
        for (int i = 0; i < 300 && gs->IsNowSaving(); ++i) {
            Frame(1.0f / 30.0f);
        }
        AnimalData::MarkChanged();
        Info().DelEventList(label);
        return gs->IsNowSaving();
    }
    AreaController* MakeAreaController()
    {
        return engine::GameObject::Create(std::string(AbstractController::ControllerObjectName))->AddComponent<AreaController>();
    }
    static SaveInfo& Info() { return *WorldData::SaveData(); }

    std::filesystem::path root;
};

TEST_F(SaveInfoEventsTest, EndingAnEventForgetsItAndQuickSavesForMostEvents)
{
    // Born is saved twice to show that one end removes each entry of a template, not just the
    // first.
    SaveEvents({"Born", "StarDay", "BornPartB", "Born"});
    EXPECT_FALSE(EndEvent(Label::Born));
    EXPECT_EQ(Saved(), (Names{"Born", "StarDay", "BornPartB", "Born"})) << "the first part stays for the second";

    EXPECT_TRUE(EndEvent(Label::BornPartB));
    EXPECT_EQ(Saved(), Names{"StarDay"}) << "the second part takes the first with it";

    // Contest is in the group that never quick saves: the entry still goes, and only the save is
    // left out.
    SaveEvents({"Contest"});
    EXPECT_FALSE(EndEvent(Label::Contest));
    EXPECT_EQ(Saved(), Names{"StarDay"});

    EXPECT_FALSE(EndEvent(Label::Festival1)) << "no template";
    // ArenaEnd has a template, so removeEvents gives true without a match and the default case
    // saves. Festival1 above stops at the missing template.
    EXPECT_TRUE(EndEvent(Label::ArenaEnd)) << "nothing saved of it, the list is still looked through";

    SaveEvents({"KnightCup1"});
    WorldData::PauseAllAnimals(WorldData::PauseMode::WaitBattle);
    EXPECT_FALSE(EndEvent(Label::KnightCup1)) << "a battle is waiting";
    WorldData::ResumeAllAnimals(WorldData::PauseMode::WaitBattle);
    // The end during the battle pause removed the entry although it didn't save, so the event has
    // to be recorded again for the second try.
    SaveEvents({"KnightCup1"});
    EXPECT_TRUE(EndEvent(Label::KnightCup1));

    EXPECT_EQ(Saved(), Names{"StarDay"});
    // The list still holds StarDay when DelEventList checks it, so the save starts even though the
    // removal leaves the list empty. The repeated end below meets the empty list and returns
    // early.
    EXPECT_TRUE(EndEvent(Label::StarDay));
    EXPECT_EQ(Saved(), Names{});
    EXPECT_FALSE(EndEvent(Label::StarDay)) << "nothing saved";
}

TEST_F(SaveInfoEventsTest, ABrokenEventIsOneThatNoSavedEventRemakes)
{
    EXPECT_FALSE(Info().TestBrokenEventLoad(Label::Unknown));
    EXPECT_TRUE(Info().TestBrokenEventLoad(Label::StarDay)) << "no events saved";
    // The same label gives true here and false two lines on: the empty list is tested before the
    // template, and saving Born is what makes the template count.
    EXPECT_TRUE(Info().TestBrokenEventLoad(Label::Festival1)) << "no events saved";
    SaveEvents({"Born"});
    EXPECT_FALSE(Info().TestBrokenEventLoad(Label::Festival1)) << "no template";
    EXPECT_TRUE(Info().TestBrokenEventLoad(Label::StarDay));
    EXPECT_FALSE(Info().TestBrokenEventLoad(Label::Born));
    EXPECT_FALSE(Info().TestBrokenEventLoad(Label::Unknown));
}

TEST_F(SaveInfoEventsTest, RecoveringRemakesTheSecondPartsAndTheArenaOnlyInTheArena)
{
    EXPECT_FALSE(Info().RecoverEvent()) << "nothing saved";
    AreaController* controller = MakeAreaController();
    SaveEvents({"MarriagePartA", "StarDay", "MarriagePartB", "ArenaBegin", "Born", "ArenaEnd"});
    // Recording the events has set the changed flag, so it is cleared to show that RecoverEvent
    // sets it by itself.
    Info().SetIsChanged(false);
    EXPECT_TRUE(Info().RecoverEvent());
    EXPECT_TRUE(Info().IsChanged());
    // MarriagePartA falls to its saved second part, and both arena events fall because the area
    // isn't the arena. Born stays, as BornPartB isn't saved.
    EXPECT_EQ(Saved(), (Names{"StarDay", "MarriagePartB", "Born"})) << "remade in order, each recorded again";
    // The remade event is looked up as a child of the controller under its template name with the
    // clone suffix, which shows that an object was made and not just a list entry.
    EXPECT_NE(controller->GetGameObject().FindChildByName("MarriagePartB(Clone)"), nullptr);
    EXPECT_EQ(controller->GetGameObject().FindChildByName("MarriagePartA(Clone)"), nullptr);
    EXPECT_EQ(controller->GetGameObject().FindChildByName("ArenaBegin(Clone)"), nullptr);

}

TEST_F(SaveInfoEventsTest, InTheArenaItsEventsAreRemade)
{
    // The area name is set before RecoverEvent asks IsPvpArea; otherwise both arena events would
    // be filtered out as in the test above.
    WorldData::SaveCurrentAreaName(AreaName::area_pvp_arena);
    AreaController* controller = MakeAreaController();
    SaveEvents({"ArenaBegin", "ArenaEnd"});
    EXPECT_TRUE(Info().RecoverEvent());
    // Both names survive, so ArenaBegin and ArenaEnd aren't treated as a first and second part: a
    // pair would have lost ArenaBegin.
    EXPECT_EQ(Saved(), (Names{"ArenaBegin", "ArenaEnd"}));
    EXPECT_NE(controller->GetGameObject().FindChildByName("ArenaEnd(Clone)"), nullptr);
}

TEST_F(SaveInfoEventsTest, WithoutAnAreaControllerTheSavedEventsAreDropped)
{
    SaveEvents({"StarDay", "ArenaEnd"});
    // True only says that there were saved events to work through. The list was reset beforehand
    // and nothing was recorded again, so it ends up absent, not empty.
    EXPECT_TRUE(Info().RecoverEvent());
    EXPECT_FALSE(Info().ListEvents().has_value());
}

} // namespace
} // namespace kingdom::save_info_events_test
