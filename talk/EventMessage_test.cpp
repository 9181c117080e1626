// Tests of the event speeches: the groom and bride of a swapped record, actors, owners as listeners, fixed keys without value, arena texts, and the dinner entries and name keywords.
#include "talk/EventMessage.h"

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "events/scripts/EventData.h"
#include "events/scripts/EventDataTestAccess.h"
#include "field/AreaController.h"
#include "master/MasterFortune.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneLoader.h"
#include "society/KingData.h"
#include "talk/DinnerMessage.h"
#include "talk/TalkMessage.h"
#include "testing/FieldFixture.h"
#include "testing/SmallKingdom.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WeddingData.h"
#include "world/WorldData.h"

namespace kingdom::event_message_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using Json = nlohmann::ordered_json;
using Sex = ProfileData::SexCode;

class EventMessageTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        EventMessage::ResetClassState();
    }
    void TearDown() override
    {
        EventMessage::ResetClassState();
        FieldFixture::TearDown();
    }

    // A running event of the label with that many empty actor slots.
    EventData* Scene(size_t slots)
    {
        Json paths = Json::array();
        Json slotObjects = Json::array();
        for (size_t i = 0; i < slots; ++i) {
            const std::string name = "Slot" + std::to_string(i);
            paths.push_back("Actors/" + name);
            slotObjects.push_back({{"name", name},
                                   {"components",
                                    Json::array({{{"type", "EventActor"},
                                                  {"fields", {{"EventId", "evtTest"}, {"Actors", "Empty"}}}}})}});
        }
        const Json description = {
            {"name", "evtSpeech"},
            {"components", Json::array({{{"type", "EventData"},
                                         {"fields",
                                          {{"EventID", "evtTest"},
                                           {"ScriptFileName", "none"},
                                           {"Actor3", paths},
                                           {"Cameras", Json::array()}}}}})},
            {"children", Json::array({{{"name", "Actors"}, {"children", slotObjects}}})}};
        engine::GameObject* made = engine::SceneLoader::Create(description);
        runner = made ? made->GetComponent<EventData>() : nullptr;
        return runner.Get();
    }
    void Cast(size_t slot, AnimalData& who) { EventDataTestAccess::Cast(*runner->Actor3[slot], who); }

    static void OnDay(int32_t year, int32_t day)
    {
        WorldData::SaveData()->Today()->Set(GameDate(year, day, GameDate::Hour::Evening, GameDate::Koku::First).Value(), 0);
    }

    engine::Ref<EventData> runner;
};

TEST_F(EventMessageTest, TheMalePartnerIsTheGroomEvenInASwappedRecord)
{
    if (!WorldData::WeddingSchedules()) {
        WorldData::SetWeddingSchedules(std::make_shared<WeddingData>());
    }
    auto groom = testing::AddKingdomCitizen("Gus", 20, Sex::Male);
    auto bride = testing::AddKingdomCitizen("Hal", 20, Sex::Female);
    EXPECT_EQ(EventMessage::Convert("$(GroomName1)$ weds $(BrideName1)$", groom.get(), nullptr),
              std::optional<std::string>("??? weds ???"))
        << "no wedding today";
    auto booking = WorldData::WeddingSchedules()->SetWedding(bride.get(), groom.get());
    ASSERT_NE(booking, nullptr);
    OnDay(booking->Year(), booking->Day());
    EXPECT_EQ(EventMessage::Convert("$(GroomName1)$ weds $(BrideName1)$", groom.get(), nullptr),
              std::optional<std::string>(*groom->Name() + " weds " + *bride->Name()));
}

TEST_F(EventMessageTest, ActorsOwnersAndKeysThatAreNotFixed)
{
    ASSERT_NE(Scene(2), nullptr);
    auto a = testing::AddKingdomCitizen("Ann", 20, Sex::Female);
    auto b = testing::AddKingdomCitizen("Ben", 20, Sex::Male);
    Cast(0, *b);
    EXPECT_FALSE(EventMessage::Convert("Hello $(Actor03)$!", a.get(), runner.Get())) << "no actor 03";
    EXPECT_FALSE(EventMessage::Convert("Hello $(Actor0", a.get(), runner.Get())) << "shorter than the key";
    const std::optional<std::string> greeting = EventMessage::Convert("Hello $(Actor00)$!", a.get(), runner.Get());
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->find("Actor00"), std::string::npos) << "the speaker's word for the actor: " << *greeting;
    EXPECT_EQ(EventMessage::Convert("$(FighterD12)$", a.get(), nullptr), std::optional<std::string>("$(FighterD12)$"));
    // An owner speaking talks to the other owner.
    runner->Initialyze(a, b);
    EXPECT_EQ(EventMessage::Convert("$(YourName)$", a.get(), runner.Get()), b->Name());
    EXPECT_EQ(EventMessage::Convert("$(YourName)$", b.get(), runner.Get()), a->Name());
    EXPECT_EQ(EventMessage::CurrentSpeaker(), nullptr) << "restored";
}

TEST_F(EventMessageTest, ArenaTextsByBattleCount)
{
    EXPECT_EQ(EventMessage::scanPvpMessage("PvPMes1", 3), std::optional<std::string>("The crowd knows your name now."));
    EXPECT_EQ(EventMessage::scanPvpMessage("PvPMes1", 1), std::optional<std::string>("Back for more?"));
    EXPECT_FALSE(EventMessage::scanPvpMessage("PvPMes1", -1));
    EXPECT_FALSE(EventMessage::scanPvpMessage("PvPMes9", 0));
}

// The arena keys read the field controller's match: without one the names and scores have no
// value and the messages are those of no battle yet.
TEST_F(EventMessageTest, ArenaKeysWithoutAMatchShowNoValue)
{
    auto pc = testing::AddKingdomCitizen("Pat", 20, Sex::Male);
    const std::optional<std::string> expected("??? ??? ??? ??? ??? ??? Welcome to the arena!");
    const std::string text = "$(LeftPvP)$ $(RightPvP)$ $(ScoreLeft)$ $(ScoreRight)$ $(WinnerMesLeft)$ $(WinnerMesRight)$ $(PvPMes1)$";
    EXPECT_EQ(EventMessage::Convert(text, pc.get(), nullptr), expected) << "no controller";
    engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
    ASSERT_NE(AreaController::Instance(), nullptr);
    ASSERT_EQ(AreaController::Instance()->ArenaData(), nullptr);
    EXPECT_EQ(EventMessage::Convert(text, pc.get(), nullptr), expected) << "a controller without a match";
}

TEST_F(EventMessageTest, APlayerNamedAfterAFixedKeyIsShownAsNamed)
{
    auto pc = testing::AddKingdomCitizen("Pat", 20, Sex::Male);
    HumanData::SetPlayerId(pc->ManId());
    ASSERT_TRUE(pc->Profile()->Rename("$(NamePC)$"));
    EXPECT_EQ(EventMessage::Convert("Hail $(NamePC)$!", pc.get(), nullptr), std::optional<std::string>("Hail $(NamePC)$!"));
}

TEST_F(EventMessageTest, TheFortuneMessageIsTheEventSpeechOfThePlayer)
{
    auto pc = testing::AddKingdomCitizen("Pat", 20, Sex::Male);
    HumanData::SetPlayerId(pc->ManId());
    const std::optional<MasterFortune> plain =
        MasterFortune::FromJson({{"id", "1"}, {"msg", "Good luck, $(NamePC)$."}, {"age", "Adult"}, {"date", ""}});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Message(), std::optional<std::string>("Good luck, " + *pc->Name() + "."));
    // A fortune that names its own message: that placeholder has no value inside it.
    const std::optional<MasterFortune> nested =
        MasterFortune::FromJson({{"id", "2"}, {"msg", "Again: $(FortuneMessage)$"}, {"age", "Adult"}, {"date", ""}});
    ASSERT_TRUE(nested);
    pc->SetCurrentFortune(&*nested);
    EXPECT_EQ(EventMessage::Convert("$(FortuneMessage)$", pc.get(), nullptr), std::optional<std::string>("Again: ???"));
    pc->SetCurrentFortune(nullptr);
}

// ---- Dinner ----

Json Entry(const std::string& id, int32_t priority, const std::string& condition, const std::string& man)
{
    Json e = {{"id", id}, {"priority", std::to_string(priority)}, {"talk", {{"man", man}, {"boy", man + " (boy)"}}}};
    if (!condition.empty()) {
        e["condition"] = condition;
    }
    return e;
}

TEST_F(EventMessageTest, TheHighestPriorityWinsAndTiesDrawEvenly)
{
    ASSERT_NE(Scene(1), nullptr);
    auto man = testing::AddKingdomCitizen("Cid", 30, Sex::Male);
    DinnerMessage dinner(runner.Get());
    dinner.SetJsonDinner({Entry("1", 10, "", "a"), Entry("2", 10, "", "b"), Entry("3", 20, "", "c")});
    engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(dinner.Convert(man.get(), std::string("$(talk)$")), std::optional<std::string>("c"));
    }
    dinner.SetJsonDinner({Entry("1", 20, "", "a"), Entry("2", 10, "", "b"), Entry("3", 20, "", "c")});
    int32_t first = 0;
    for (int i = 0; i < 400; ++i) {
        first += dinner.Convert(man.get(), std::string("$(talk)$")) == std::optional<std::string>("a") ? 1 : 0;
    }
    EXPECT_GT(first, 140);
    EXPECT_LT(first, 260);
}

TEST_F(EventMessageTest, ADayNumberConditionAndTheSpeakersKind)
{
    ASSERT_NE(Scene(1), nullptr);
    auto man = testing::AddKingdomCitizen("Cid", 30, Sex::Male);
    auto boy = testing::AddKingdomCitizen("Tim", 5, Sex::Male);
    ASSERT_TRUE(boy->IsChild());
    DinnerMessage dinner(runner.Get());
    dinner.SetJsonDinner({Entry("1", 0, "", "plain"), Entry("2", 9, "15", "fifteenth")});
    OnDay(GameDate::BeginYear + 1, 14);
    EXPECT_EQ(dinner.Convert(man.get(), std::string("$(talk)$")), std::optional<std::string>("fifteenth"));
    EXPECT_EQ(dinner.Convert(boy.get(), std::string("$(talk)$")), std::optional<std::string>("fifteenth (boy)"));
    OnDay(GameDate::BeginYear + 1, 15);
    EXPECT_EQ(dinner.Convert(man.get(), std::string("$(talk)$")), std::optional<std::string>("plain"));
    EXPECT_FALSE(dinner.Convert(man.get(), std::string("$(nosuch)$"))) << "an unknown speech keyword";
    const Json noBoy = {{"man", "m"}};
    EXPECT_EQ(DinnerMessage::getSpeakMsg(boy.get(), noBoy), std::optional<std::string>("m"));
}

TEST_F(EventMessageTest, NameKeywordsNeedTheirPeople)
{
    ASSERT_NE(Scene(4), nullptr);
    auto man = testing::AddKingdomCitizen("Cid", 30, Sex::Male);
    DinnerMessage dinner(runner.Get());
    dinner.SetJsonDinner({Entry("1", 0, "", "plain"), Json{{"id", "2"}, {"priority", "1"}, {"Act03Name", {{"man", "nobody there"}}}}});
    EXPECT_FALSE(dinner.Convert(man.get(), std::string("Happy birthday, $(BDName)$!"))) << "no birthday today";
    EXPECT_EQ(dinner.Convert(man.get(), std::string("$(Act03Name)$")), std::optional<std::string>("nobody there"))
        << "no living actor: a speech keyword";
}

} // namespace
} // namespace kingdom::event_message_test
