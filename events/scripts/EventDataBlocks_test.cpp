// Tests of the blocks' conditions and effects: slot tests, misspelt names, dinners, parliament days, the target's kind, weddings, confetti.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "events/scripts/EventData.h"
#include "events/scripts/EventDataTestAccess.h"
#include "events/staging/EventActor.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyLeaders.h"
#include "testing/FieldFixture.h"
#include "testing/SmallKingdom.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom::event_data_blocks_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using Keys = EventData::Keys;
using Json = nlohmann::ordered_json;

// A runner of the label with empty slots, asked block by block without running frames.
class EventBlocks : public testing::FieldFixture {
protected:
    // Builds the scene from a JSON description and keeps its EventData in runner, replacing the
    // one of an earlier call. The result is null if the scene or its component could not be made,
    // so the tests assert on it before they cast or run anything.
    EventData* Scene(Label label, size_t slots)
    {
        Json paths = Json::array();
        Json slotObjects = Json::array();
        for (size_t i = 0; i < slots; ++i) {
            // The same name goes into the path list and the child object, since Actor3 finds its
            // slots by path: two slots give "Actors/Slot0" and "Actors/Slot1". A change to one has
            // to be made to the other.
            const std::string name = "Slot" + std::to_string(i);
            paths.push_back("Actors/" + name);
            slotObjects.push_back({{"name", name},
                                   {"components",
                                    Json::array({{{"type", "EventActor"},
                                                  {"fields",
                                                   {{"EventId", std::string(EnumUtility::GetName(label))},
                                                    {"Actors", "Empty"}}}}})}});
        }
        // The root carries the EventData, and its child "Actors" holds the slot objects that the
        // paths in Actor3 lead to.
        const Json description = {
            {"name", "evtNeed"},
            {"components", Json::array({{{"type", "EventData"},
                                         {"fields",
                                          {{"EventID", std::string(EnumUtility::GetName(label))},
                                           {"ScriptFileName", "none"},
                                           {"Actor3", paths},
                                           {"Cameras", Json::array()}}}}})},
            {"children", Json::array({{{"name", "Actors"}, {"children", slotObjects}}})}};
        engine::GameObject* made = engine::SceneLoader::Create(description);
        runner = made ? made->GetComponent<EventData>() : nullptr;
        return runner.Get();
    }

    // Puts the animal straight into the slot through the test access, without the event's own
    // casting. Scene must have succeeded, and the slot number must be below the count given to it.
    void Cast(size_t slot, AnimalData& who) { EventDataTestAccess::Cast(*runner->Actor3[slot], who); }

    // Whether a block with this Need (and target) runs: a block that runs asks for its wait.
    bool Holds(const std::string& need, const std::string& target = "")
    {
        // The wait of 2 is what makes the outcome visible: executeScript returns a time above zero
        // if the Need passes, and zero if the block is skipped.
        EventData::Block block{{Keys::Need, need}, {Keys::Wait, "2"}};
        if (!target.empty()) {
            block[Keys::Target] = target;
        }
        return runner->executeScript(block) > 0.0f;
    }

    // The day counts from zero while the condition names count from one, so SetDay(2) is the day
    // of "Gikai03".
    static void SetDay(int32_t day0, bool cupYear = false)
    {
        int32_t year = GameDate::BeginYear + 1;
        // Goes forward to the nearest year of the wanted kind, where a cup year leaves remainder 1
        // when divided by 4. Starting from a year with remainder 2, a cup year is three steps away
        // and an ordinary one none.
        while ((year % 4 == 1) != cupYear) {
            ++year;
        }
        Today().Set(GameDate(year, day0, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    }

    // Finds some creature in the world without human data, for the tests of conditions on a target
    // that is no citizen. It may be null, so the caller asserts on it.
    AnimalData* FurAnimal() const
    {
        for (const auto& [id, mob] : WorldData::DictAnimals()) {
            if (mob && !mob->GetHuman()) {
                return mob.get();
            }
        }
        return nullptr;
    }

    engine::Ref<EventData> runner;
};

TEST_F(EventBlocks, SlotNamesAndLackTestTheCastAndAMisspeltConditionHolds)
{
    // Six slots make index 5 the last one, so "Actor05" below names a slot that exists but has
    // nobody in it.
    ASSERT_NE(Scene(Label::evtTest, 6), nullptr);
    auto ann = testing::AddKingdomCitizen("Ann", 30, ProfileData::SexCode::Female);
    Cast(2, *ann);
    EXPECT_TRUE(Holds("Actor02,Lack03"));
    EXPECT_FALSE(Holds("Actor05")) << "an empty slot";
    EXPECT_FALSE(Holds("Lack02")) << "slot 2 is cast";
    // One filled slot does not make up for an empty one, since all elements of a Need must hold.
    EXPECT_FALSE(Holds("Actor02,Actor05"));
    {
        // The capture lives only in this inner block, around the one condition whose warning is
        // checked.
        const engine::Debug::Capture log;
        EXPECT_TRUE(Holds("Famliy")) << "a misspelt condition holds";
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "Famliy")) << "and is logged";
    }
    // Three kinds of element in one Need: an empty slot, the name Unknown itself, and a real
    // condition. If one of them failed, the whole block would be skipped.
    EXPECT_TRUE(Holds("Lack00,Unknown,voskSetPC"));
    EXPECT_FALSE(Holds("voskNotPC"));
    EXPECT_TRUE(Holds("200")) << "a value outside the table holds";
}

TEST_F(EventBlocks, FamilyAndSoloAreDinnerConditionsOnTheCastCount)
{
    auto ann = testing::AddKingdomCitizen("Ann", 30, ProfileData::SexCode::Female);
    auto ben = testing::AddKingdomCitizen("Ben", 30, ProfileData::SexCode::Male);
    struct Case {
        Label label;
        int cast;
        bool family, solo;
    };
    // The same cast counts are tried under Dinner and under evtTest. One diner is Solo and two are
    // Family, but outside Dinner neither condition holds, whatever the count.
    for (const Case c : {Case{Label::Dinner, 1, false, true}, Case{Label::Dinner, 2, true, false},
                         Case{Label::evtTest, 2, false, false}, Case{Label::evtTest, 1, false, false}}) {
        SCOPED_TRACE(std::string(EnumUtility::GetName(c.label)) + " " + std::to_string(c.cast));
        // Each case needs a runner of its own, because EventData keeps its count of the cast once
        // that is above zero.
        ASSERT_NE(Scene(c.label, 3), nullptr);
        Cast(0, *ann);
        if (c.cast > 1) {
            Cast(1, *ben);
        }
        EXPECT_EQ(Holds("Family"), c.family);
        EXPECT_EQ(Holds("Solo"), c.solo);
        // The old scene is destroyed and a frame is run before the next case builds another scene
        // of the same name.
        engine::Destroy(&runner->GetGameObject());
        Frame(0.1f);
    }
}

TEST_F(EventBlocks, ParliamentDaysAskTheDayThenTheLeadingPlayersGroup)
{
    ASSERT_NE(Scene(Label::evtTest, 1), nullptr);
    // The player gets a group other than the knights', so that leading and belonging to the day's
    // group can be told apart in the checks below.
    player->SetCompany(HumanData::Group::Gunner);
    auto chair = testing::AddKingdomCitizen("Cara", 30, ProfileData::SexCode::Female);
    chair->SetCompany(HumanData::Group::Knight);
    WorldData::Companys()->Leaders->SetLeader(WorldData::FindHuman(player->ManId()));
    // If the player were no leader, PcGikai03 would fail for that reason alone, and the check on
    // the group would prove nothing.
    ASSERT_TRUE(WorldData::Companys()->Leaders->IsMember(player));

    SetDay(2);
    EXPECT_TRUE(Holds("Gikai03"));
    EXPECT_FALSE(Holds("PcGikai03")) << "the player leads as a gunner, no knight";
    EXPECT_TRUE(Holds("NotPcGikai03"));
    EXPECT_FALSE(Holds("Gikai11"));
    EXPECT_TRUE(Holds("PcVote"));
    EXPECT_FALSE(Holds("PcNotLeader"));
    EXPECT_TRUE(Holds("NewLeaderM"));
    EXPECT_FALSE(Holds("NewLeaderK"));

    // On another day the negation fails as well: NotPcGikai03 still requires its day and only
    // turns round the question about the player.
    SetDay(3);
    EXPECT_FALSE(Holds("Gikai03"));
    EXPECT_FALSE(Holds("PcGikai03"));
    EXPECT_FALSE(Holds("NotPcGikai03"));

    // Day value 10 is the day of "Gikai11". The player leads as a gunner, so this time the plain
    // form holds and the negated one fails.
    SetDay(10);
    EXPECT_TRUE(Holds("PcGikai11")) << "the gunners' day";
    EXPECT_FALSE(Holds("NotPcGikai11"));
}

TEST_F(EventBlocks, TheDaysOfTheCupYearsCycle)
{
    ASSERT_NE(Scene(Label::evtTest, 1), nullptr);
    // An ordinary year is the default of SetDay, so both the year and the day differ from those of
    // the cup check further down.
    SetDay(22);
    EXPECT_TRUE(Holds("Normal23"));
    EXPECT_FALSE(Holds("DDCup18"));
    EXPECT_TRUE(Holds("NotDDCupYear"));
    // Value 17 is the eighteenth day, here in a year that SetDay picks with remainder 1.
    SetDay(17, true);
    EXPECT_TRUE(Holds("DDCup18"));
    EXPECT_TRUE(Holds("DDCupYear"));
    EXPECT_FALSE(Holds("Normal23"));
}

TEST_F(EventBlocks, TheTargetsKindFailsOnACreatureThatIsNoCitizenAndItsNegationHolds)
{
    ASSERT_NE(Scene(Label::Dinner, 3), nullptr);
    auto man = testing::AddKingdomCitizen("Dan", 30, ProfileData::SexCode::Male);
    auto girl = testing::AddKingdomCitizen("Eve", 5, ProfileData::SexCode::Female);
    AnimalData* fur = FurAnimal();
    ASSERT_NE(fur, nullptr);
    // The slots hold a grown man, a girl of five and a creature without human data, so each target
    // below stands for one kind.
    Cast(0, *man);
    Cast(1, *girl);
    Cast(2, *fur);
    EXPECT_TRUE(Holds("Male,Adult", "Actor00"));
    EXPECT_FALSE(Holds("Female", "Actor00"));
    EXPECT_TRUE(Holds("Girl,Child", "Actor01"));
    EXPECT_FALSE(Holds("Boy", "Actor01"));
    EXPECT_FALSE(Holds("Male", "Actor02"));
    EXPECT_FALSE(Holds("Adult", "Actor02"));
    // A creature matches none of the positive conditions, so their negations hold for it. A script
    // that needs a citizen can't rely on a "Not" condition to make sure of one.
    EXPECT_TRUE(Holds("NotSelfBD,NotMarry,NotNextChief", "Actor02"));
}

TEST_F(EventBlocks, BirthdaysOfTheTargetAndTheCastSlotsOnlyForTheLiving)
{
    // The event has to be a Dinner, since IsTodayBirthday answers false under other labels.
    ASSERT_NE(Scene(Label::Dinner, 2), nullptr);
    auto ann = testing::AddKingdomCitizen("Ann", 30, ProfileData::SexCode::Female);
    auto ben = testing::AddKingdomCitizen("Ben", 30, ProfileData::SexCode::Male);
    const int32_t birthday = ann->BirthDay()->ValueDay();
    SetDay(birthday);
    // Makes sure that the calendar really stands on Ann's birthday; otherwise a failure below
    // could come from the date and not from the condition.
    ASSERT_TRUE(ann->IsBirthday());
    Cast(0, *ann);
    Cast(1, *ben);
    EXPECT_TRUE(Holds("SelfBD", "Actor00"));
    EXPECT_TRUE(Holds("Act00BD,Act01BD"));
    EXPECT_FALSE(Holds("Act02BD")) << "slot 2 does not exist";
    SetDay(birthday + 1);
    EXPECT_FALSE(Holds("SelfBD", "Actor00"));
    EXPECT_TRUE(Holds("NotSelfBD", "Actor00"));
    EXPECT_FALSE(Holds("Act00BD"));
}

TEST_F(EventBlocks, TodaysWeddingMarksItsGroomAndBrideAndTheFarmKeeperMustLive)
{
    ASSERT_NE(Scene(Label::evtTest, 2), nullptr);
    // A world may start without wedding schedules, and the booking further down needs the object
    // to exist.
    if (!WorldData::WeddingSchedules()) {
        WorldData::SetWeddingSchedules(std::make_shared<WeddingData>());
    }
    auto groom = testing::AddKingdomCitizen("Gus", 20, ProfileData::SexCode::Male);
    auto bride = testing::AddKingdomCitizen("Hal", 20, ProfileData::SexCode::Female);
    auto guest = testing::AddKingdomCitizen("Ivy", 20, ProfileData::SexCode::Female);
    Cast(0, *groom);
    // Slot 1 gets a guest and not the bride, to show that the wedding day marks the couple and not
    // the whole cast.
    Cast(1, *guest);
    auto booking = WorldData::WeddingSchedules()->SetWedding(groom.get(), bride.get());
    ASSERT_NE(booking, nullptr);
    EXPECT_FALSE(Holds("SelfMarry", "Actor00")) << "not the wedding day yet";
    // The date comes from the booking itself, so the test needn't know which day SetWedding
    // chooses.
    Today().Set(GameDate(booking->Year(), booking->Day(), GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    EXPECT_TRUE(Holds("SelfMarry", "Actor00"));
    EXPECT_FALSE(Holds("NotMarry", "Actor00"));
    EXPECT_FALSE(Holds("SelfMarry", "Actor01"));
    EXPECT_TRUE(Holds("NotMarry", "Actor01"));

    // Despite its first letters this is no slot test: at eleven characters the name is too long
    // for one and is parsed as a condition.
    EXPECT_TRUE(Holds("LackFarmMVP"));
    // With a living citizen as keeper, the two farm conditions change places.
    WorldData::Companys()->Farmers->SetShopManId(ManID(guest));
    EXPECT_TRUE(Holds("ExistFarmMVP"));
    EXPECT_FALSE(Holds("LackFarmMVP"));
}

TEST_F(EventBlocks, ConfettiAppearsUnderTheSceneRootOnItsLayer)
{
    ASSERT_NE(Scene(Label::evtTest, 1), nullptr);
    // The block has no Wait, so zero is the expected return even though the effect is made.
    EXPECT_EQ(runner->executeScript({{Keys::Effect, "Confetti"}}), 0.0f);
    engine::GameObject* confetti = runner->GetGameObject().FindChildByName(EventData::ConfettiEffect);
    ASSERT_NE(confetti, nullptr);
    EXPECT_EQ(confetti->Parent(), &runner->GetGameObject());
    EXPECT_EQ(confetti->Layer(), EventData::ConfettiLayer);
    EXPECT_EQ(runner->executeScript({{Keys::Effect, "Confeti"}}), 0.0f) << "a misspelt effect does nothing";
    // Counted after the misspelt effect has run too, so a stray object from it would make three.
    EXPECT_EQ(runner->GetGameObject().Children().size(), 2u) << "the slots' holder and one confetti";
}

} // namespace
} // namespace kingdom::event_data_blocks_test
