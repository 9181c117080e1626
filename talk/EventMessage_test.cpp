// Tests of the event speeches: the groom and bride of a swapped record, actors, owners as listeners, fixed keys without value, arena texts, and the dinner entries and name keywords.
#include "talk/EventMessage.h"

#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "events/scripts/EventData.h"
#include "events/scripts/EventDataTestAccess.h"
#include "field/AreaController.h"
#include "battle/DragonDropCup.h"
#include "battle/TournamentData.h"
#include "master/Master.h"
#include "master/MasterMessage.h"
#include "master/MasterFortune.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneLoader.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/KingData.h"
#include "talk/DinnerMessage.h"
#include "talk/TalkMessage.h"
#include "testing/FieldFixture.h"
#include "testing/SmallKingdom.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom::event_message_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using Json = nlohmann::ordered_json;
using Sex = ProfileData::SexCode;

// Holds one running event at a time in runner. Scene fills it and Cast puts people into its slots,
// so tests that need an event call Scene first and hand runner.Get() to the conversion.
class EventMessageTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        // The arena texts read are class state that outlives a test object, so they are dropped
        // before and after each test; otherwise one test would see what another had read.
        EventMessage::ResetClassState();
    }
    void TearDown() override
    {
        EventMessage::ResetClassState();
        FieldFixture::TearDown();
    }

    // A running event of the label with that many empty actor slots.
    EventData* Scene(size_t slots, const std::string& label = "evtTest")
    {
        // The slot paths and the slot objects are built side by side, because Actor3 refers to its
        // actors by path: slot 0 is the object "Slot0" under the child "Actors", hence
        // "Actors/Slot0". Renaming one side alone breaks the link that Cast relies on.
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
        // Only EventID takes the label; the slots keep the event id "evtTest" under any label.
        // With no cameras and the script name "none", the event is just a holder of actors.
        const Json description = {
            {"name", "evtSpeech"},
            {"components", Json::array({{{"type", "EventData"},
                                         {"fields",
                                          {{"EventID", label},
                                           {"ScriptFileName", "none"},
                                           {"Actor3", paths},
                                           {"Cameras", Json::array()}}}}})},
            {"children", Json::array({{{"name", "Actors"}, {"children", slotObjects}}})}};
        engine::GameObject* made = engine::SceneLoader::Create(description);
        // Null when the object or its EventData could not be made, so callers assert on the result
        // before they use runner.
        runner = made ? made->GetComponent<EventData>() : nullptr;
        return runner.Get();
    }
    // Needs a Scene made before with more slots than the given index, as neither runner nor the
    // index is checked here.
    void Cast(size_t slot, AnimalData& who) { EventDataTestAccess::Cast(*runner->Actor3[slot], who); }

    // The day counts from zero: day 14 here is the day that a dinner entry with the condition "15"
    // asks for.
    static void OnDay(int32_t year, int32_t day)
    {
        WorldData::SaveData()->Today()->Set(GameDate(year, day, GameDate::Hour::Evening, GameDate::Koku::First).Value(), 0);
    }

    engine::Ref<EventData> runner;
};

TEST_F(EventMessageTest, TheMalePartnerIsTheGroomEvenInASwappedRecord)
{
    // Schedules that already exist are kept; the test needs only some object to book the wedding
    // in.
    if (!WorldData::WeddingSchedules()) {
        WorldData::SetWeddingSchedules(std::make_shared<WeddingData>());
    }
    auto groom = testing::AddKingdomCitizen("Gus", 20, Sex::Male);
    auto bride = testing::AddKingdomCitizen("Hal", 20, Sex::Female);
    EXPECT_EQ(EventMessage::Convert("$(GroomName1)$ weds $(BrideName1)$", groom.get(), nullptr),
              std::optional<std::string>("??? weds ???"))
        << "no wedding today";
    // The woman is passed first and the man second, which makes the swapped record. Taking the
    // groom by his position in the record would give "Hal weds Gus" instead of "Gus weds Hal".
    auto booking = WorldData::WeddingSchedules()->SetWedding(bride.get(), groom.get());
    ASSERT_NE(booking, nullptr);
    // The schedule picks the date of the wedding, so today is moved to the booking rather than the
    // booking to today.
    OnDay(booking->Year(), booking->Day());
    EXPECT_EQ(EventMessage::Convert("$(GroomName1)$ weds $(BrideName1)$", groom.get(), nullptr),
              std::optional<std::string>(*groom->Name() + " weds " + *bride->Name()));
}

TEST_F(EventMessageTest, ActorsOwnersAndKeysThatAreNotFixed)
{
    ASSERT_NE(Scene(2), nullptr);
    auto a = testing::AddKingdomCitizen("Ann", 20, Sex::Female);
    auto b = testing::AddKingdomCitizen("Ben", 20, Sex::Male);
    // Slot 0 alone is cast out of two. "Actor00" therefore has a person, while "Actor03" lies
    // beyond the slots and leaves the speech with no result at all.
    Cast(0, *b);
    EXPECT_FALSE(EventMessage::Convert("Hello $(Actor03)$!", a.get(), runner.Get())) << "no actor 03";
    // The text ends inside the key, with neither the second digit nor the closing ")$", and must
    // give none rather than read past the end.
    EXPECT_FALSE(EventMessage::Convert("Hello $(Actor0", a.get(), runner.Get())) << "shorter than the key";
    // The exact word is left open, since it is how Ann addresses Ben and need not be his name; the
    // test asks only that the key is gone.
    const std::optional<std::string> greeting = EventMessage::Convert("Hello $(Actor00)$!", a.get(), runner.Get());
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->find("Actor00"), std::string::npos) << "the speaker's word for the actor: " << *greeting;
    // A key that no step recognises stays in the text as written, and the speech still counts as
    // spoken. The event may be null here because no actor is asked for.
    EXPECT_EQ(EventMessage::Convert("$(FighterD12)$", a.get(), nullptr), std::optional<std::string>("$(FighterD12)$"));
    // An owner speaking talks to the other owner.
    runner->Initialyze(a, b);
    EXPECT_EQ(EventMessage::Convert("$(YourName)$", a.get(), runner.Get()), b->Name());
    EXPECT_EQ(EventMessage::Convert("$(YourName)$", b.get(), runner.Get()), a->Name());
    // The conversion sets the current speaker while it runs and must put the earlier value back; a
    // pointer left behind would leak into later code that asks for the speaker.
    EXPECT_EQ(EventMessage::CurrentSpeaker(), nullptr) << "restored";
}

TEST_F(EventMessageTest, ArenaTextsByBattleCount)
{
    // Counts 3 and 1 must reach different entries of the same key. A negative count and an unknown
    // key both give none, so callers have to handle a missing text.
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
    // Adding the component is enough to make the controller the current instance. It still has no
    // match, so the second conversion takes another path to the same text: the controller is there
    // but its arena data is null.
    engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
    ASSERT_NE(AreaController::Instance(), nullptr);
    ASSERT_EQ(AreaController::Instance()->ArenaData(), nullptr);
    EXPECT_EQ(EventMessage::Convert(text, pc.get(), nullptr), expected) << "a controller without a match";
}

TEST_F(EventMessageTest, APlayerNamedAfterAFixedKeyIsShownAsNamed)
{
    auto pc = testing::AddKingdomCitizen("Pat", 20, Sex::Male);
    HumanData::SetPlayerId(pc->ManId());
    // The value put in for the key is the key itself, so a scan that starts over after each
    // replacement would find it again without end. MaxReplace bounds that scan, and the speech
    // must still come back as text instead of none.
    ASSERT_TRUE(pc->Profile()->Rename("$(NamePC)$"));
    EXPECT_EQ(EventMessage::Convert("Hail $(NamePC)$!", pc.get(), nullptr), std::optional<std::string>("Hail $(NamePC)$!"));
}

TEST_F(EventMessageTest, TheFortuneMessageIsTheEventSpeechOfThePlayer)
{
    auto pc = testing::AddKingdomCitizen("Pat", 20, Sex::Male);
    // Message() takes no speaker, so the player id must be set first for the fortune to know whose
    // name to fill in.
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
    // Taken back before the local record goes out of scope, as the pointer would otherwise dangle.
    pc->SetCurrentFortune(nullptr);
}

// ---- Dinner ----

Json Entry(const std::string& id, int32_t priority, const std::string& condition, const std::string& man)
{
    // The priority is written as a string, the form in which the entries carry it. Man and boy get
    // different words, so a test can tell from the result which speaker kind was used.
    Json e = {{"id", id}, {"priority", std::to_string(priority)}, {"talk", {{"man", man}, {"boy", man + " (boy)"}}}};
    // An entry without a condition leaves the field out altogether and is eligible on any day.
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
    // A fixed seed makes the draws the same on every run, so the bounds on the tie below cannot
    // fail by chance now and then.
    engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(dinner.Convert(man.get(), std::string("$(talk)$")), std::optional<std::string>("c"));
    }
    // Entries 1 and 3 now share the top priority, and entry 2 with 10 must not be drawn.
    dinner.SetJsonDinner({Entry("1", 20, "", "a"), Entry("2", 10, "", "b"), Entry("3", 20, "", "c")});
    int32_t first = 0;
    for (int i = 0; i < 400; ++i) {
        first += dinner.Convert(man.get(), std::string("$(talk)$")) == std::optional<std::string>("a") ? 1 : 0;
    }
    // An even draw between two gives about 200 of 400 with a standard deviation of 10, so 140 to
    // 260 leaves six deviations on either side and still catches a draw that favours the first or
    // the last entry.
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
    // Day 14 counted from zero is the fifteenth, so the entry with "15" is eligible and its
    // priority 9 beats 0. One day later it drops out and the plain entry is left.
    OnDay(GameDate::BeginYear + 1, 14);
    EXPECT_EQ(dinner.Convert(man.get(), std::string("$(talk)$")), std::optional<std::string>("fifteenth"));
    EXPECT_EQ(dinner.Convert(boy.get(), std::string("$(talk)$")), std::optional<std::string>("fifteenth (boy)"));
    OnDay(GameDate::BeginYear + 1, 15);
    EXPECT_EQ(dinner.Convert(man.get(), std::string("$(talk)$")), std::optional<std::string>("plain"));
    EXPECT_FALSE(dinner.Convert(man.get(), std::string("$(nosuch)$"))) << "an unknown speech keyword";
    // With no words for a boy, the speaker falls back to the man's words instead of staying
    // silent.
    const Json noBoy = {{"man", "m"}};
    EXPECT_EQ(DinnerMessage::getSpeakMsg(boy.get(), noBoy), std::optional<std::string>("m"));
}

TEST_F(EventMessageTest, NameKeywordsNeedTheirPeople)
{
    ASSERT_NE(Scene(4), nullptr);
    auto man = testing::AddKingdomCitizen("Cid", 30, Sex::Male);
    DinnerMessage dinner(runner.Get());
    // Entry 2 has priority 1 against 0, so it is the one chosen, and it is the one that carries
    // words under Act03Name.
    dinner.SetJsonDinner({Entry("1", 0, "", "plain"), Json{{"id", "2"}, {"priority", "1"}, {"Act03Name", {{"man", "nobody there"}}}}});
    EXPECT_FALSE(dinner.Convert(man.get(), std::string("Happy birthday, $(BDName)$!"))) << "no birthday today";
    // Slot 3 exists but is empty, so the key cannot become an actor's name. It is then looked up
    // as a keyword of the chosen entry, unlike BDName above, which leaves the speech none when
    // nobody has a birthday.
    EXPECT_EQ(dinner.Convert(man.get(), std::string("$(Act03Name)$")), std::optional<std::string>("nobody there"))
        << "no living actor: a speech keyword";
}


// ---- The shipped dinner entries ----

// A household at home for dinner: father, mother, son and daughter, a grandfather, and the son's
// bride from another house; the master word for "you" is the listener's name.
class ShippedDinnerTest : public EventMessageTest {
protected:
    using HumanPtr = std::shared_ptr<HumanData>;

    void SetUp() override
    {
        EventMessageTest::SetUp();
        if (!WorldData::WeddingSchedules()) {
            WorldData::SetWeddingSchedules(std::make_shared<WeddingData>());
        }
        man = testing::AddKingdomCitizen("Cid", 40, Sex::Male);
        // The relatives are added under the father's family id. The bride gets no id here and so
        // starts in a family of her own, which the funeral test needs for a death in another
        // house.
        const uint32_t family = man->Profile()->CurrentFamilyId();
        woman = testing::AddKingdomCitizen("Eve", 38, Sex::Female, family);
        boy = testing::AddKingdomCitizen("Tim", 8, Sex::Male, family);
        girl = testing::AddKingdomCitizen("Ivy", 7, Sex::Female, family);
        grandfather = testing::AddKingdomCitizen("Gil", 70, Sex::Male, family);
        groom = testing::AddKingdomCitizen("Rob", 24, Sex::Male, family);
        bride = testing::AddKingdomCitizen("Una", 22, Sex::Female);
        ASSERT_TRUE(man->Familys()->ChangeHome(AreaName::area_castletown_1_1_1F));
        ASSERT_TRUE(bride->Familys()->ChangeHome(AreaName::area_castletown_1_2_1F));
        // The household's own home becomes the current area, so that the dinner takes place where
        // the family lives.
        WorldData::SaveCurrentAreaName(AreaName::area_castletown_1_1_1F);
        const std::optional<MasterMessage> you = MasterMessage::FromJson(
            {{"id", "1"}, {"key", "You"}, {"msg", "$(YourName)$"}, {"date", "2024-01-01 00:00:00"}});
        ASSERT_TRUE(you);
        Master::AddMessageRecord(*you);
        // A day without an occasion, on which the plain entry is chosen; each test moves away from
        // it as needed.
        OnDay(GameDate::BeginYear + 2, 40);
    }
    void TearDown() override
    {
        // SetUp added a record to Master, which is shared by all tests, so it is initialised again
        // before the base teardown.
        Master::Initialize();
        EventMessageTest::TearDown();
    }

    // The dinner event at home, its household cast as the dinner script casts it.
    EventData* Dinner()
    {
        EventData* dinner = Scene(1, "Dinner");
        if (dinner) {
            // Each call makes a new event and replaces runner; an event from an earlier call is no
            // longer the one that Cast works on.
            dinner->ScanFamilyHome(dinner->CurrentArea());
        }
        return dinner;
    }
    static void Mourn(const HumanPtr& dead)
    {
        // The order matters: the first call names the dead for tomorrow, and the second sets a
        // tomorrow without a death, after which the home mourns today.
        WorldData::SaveData()->SetTomorrowDead(ManID(dead->ManId()));
        WorldData::SaveData()->SetTomorrowDead(std::nullopt);
    }
    // Today is the wedding day of the son and his bride.
    void Wed()
    {
        auto booking = WorldData::WeddingSchedules()->SetWedding(bride.get(), groom.get());
        ASSERT_NE(booking, nullptr);
        OnDay(booking->Year(), booking->Day());
    }
    // Makes the day and the household of the condition; false when the fixture cannot.
    bool Occasion(const std::string& condition)
    {
        // Must stay first: an empty condition would also pass the all-digits check below, and
        // std::stoi throws on an empty string.
        if (condition.empty() || condition == "None") {
            return true;
        }
        if (condition == "Funeral") {
            Mourn(grandfather);
            return true;
        }
        if (condition == "BirthDay") {
            OnDay(GameDate::BeginYear + 2, girl->BirthDay()->ValueDay());
            return true;
        }
        if (condition == "Marriage") {
            Wed();
            return true;
        }
        if (condition == "WhiteNight") {
            OnDay(GameDate::BeginYear + 1, 20);
            return true;
        }
        if (condition == "MatchDay") {
            // The bout can be entered before the day is set because the caller has already put
            // today in the same year, which is all that Fights reads from the date.
            Fights(4, groom);
            OnDay(GameDate::BeginYear + 2, 4);
            return true;
        }
        if (condition == "DragonMatch") {
            // The year must change before Fights runs, since Fights looks at today to choose
            // between the cup and the knights' tournament. In the other order the fighter would
            // land in the tournament of the year after.
            OnDay(GameDate::BeginYear + 1, 20);
            Fights(20, groom);
            return true;
        }
        if (condition == "FinalMatch") {
            OnDay(GameDate::BeginYear + 2, 22);
            Fights(22, groom);
            return true;
        }
        if (std::all_of(condition.begin(), condition.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            // Number conditions count from one and OnDay from zero, so "15" becomes day 14.
            OnDay(GameDate::BeginYear + 2, std::stoi(condition) - 1);
            return true;
        }
        // An unknown condition makes the test of the shipped entries fail, so a new kind of
        // condition in the data needs its own case here.
        return false;
    }
    // The fighter has a bout on that day: in the cup of a cup year, else in a knights' tournament.
    static void Fights(int32_t day, const HumanPtr& fighter)
    {
        const std::shared_ptr<CompanyData>& companies = WorldData::Companys();
        // Fatal assertions work only in functions that return void, which is why this helper
        // reports failure through the test and not through a result.
        ASSERT_TRUE(companies && companies->DDCup && companies->Knights && companies->Knights->Tournaments());
        if (WorldData::Today()->IsDDCupYear()) {
            for (DragonDropCup::tournamentSchedule& match : companies->DDCup->Schedules()) {
                // Day 20 is special: the fighter is written as winner, also into the final
                // although that is held on another day, because the dragon is met by whoever won
                // the cup. For day 17 he simply takes the left place of that day's match.
                if (match.day == day || (day == 20 && match.curGame == DragonDropCup::Index::FinalMatch)) {
                    (day == 20 ? match.win : match.left) = ManID(fighter->ManId());
                }
            }
            return;
        }
        // Only the first tournament is filled. The loop takes references, so the bouts change in
        // the shared schedule itself and stay there until overwritten.
        for (TournamentData::tournamentSchedule& match : companies->Knights->Tournaments()->front()->Schedules()) {
            if (match.Day() == day) {
                match.left = ManID(fighter->ManId());
            }
        }
    }
    HumanPtr Kind(const std::string& kind) const
    {
        // Null for a kind outside these four, which the caller reports as an unknown speaker kind
        // in the data.
        return kind == "boy" ? boy : kind == "man" ? man : kind == "girl" ? girl : kind == "woman" ? woman : nullptr;
    }

    HumanPtr man, woman, boy, girl, grandfather, groom, bride;
};

// Each shipped entry is eligible on its day, and each speaker kind it offers gets a filled speech
// once the dinner and the event expansions have run.
TEST_F(ShippedDinnerTest, EveryEntryExpandsOnItsDay)
{
    // Loading the entries needs no event, so the reader is made with null; the dinners that speak
    // get a real one.
    DinnerMessage reader(nullptr);
    const std::vector<Json> shipped = reader.loadJsonDinner();
    ASSERT_FALSE(shipped.empty());
    for (const Json& entry : shipped) {
        const std::string id = entry.value("id", "");
        const std::string condition = entry.value("condition", "");
        SCOPED_TRACE("entry " + id + " (" + condition + ")");
        // The previous entry may have moved the date, even to another year, so each one starts
        // from the plain day.
        OnDay(GameDate::BeginYear + 2, 40);
        if (!Occasion(condition)) {
            ADD_FAILURE() << "no occasion for the condition";
            continue;
        }
        EventData* event = Dinner();
        ASSERT_NE(event, nullptr);
        DinnerMessage dinner(event);
        // The entry stands alone, so a higher priority elsewhere cannot hide it and a missing
        // result can only mean that its condition failed.
        dinner.SetJsonDinner({entry});
        const std::optional<Json> today = dinner.findJsonDinner();
        ASSERT_TRUE(today) << "not eligible on its day";
        // Whatever is not one of the three control fields is a speech keyword, whose value maps
        // speaker kinds to words.
        for (const auto& [keyword, words] : entry.items()) {
            if (keyword == "id" || keyword == "priority" || keyword == "condition") {
                continue;
            }
            ASSERT_TRUE(words.is_object()) << keyword;
            for (const auto& [kind, text] : words.items()) {
                const HumanPtr speaker = Kind(kind);
                ASSERT_NE(speaker, nullptr) << "speaker kind " << kind;
                // The two expansions run in the order used for real speech: the dinner turns the
                // keyword into an entry's words, then the event expansion fills the names left in
                // them. No "$(" may remain after the second.
                const std::optional<std::string> said = dinner.Convert(speaker.get(), "$(" + keyword + ")$");
                ASSERT_TRUE(said && !said->empty()) << kind << ": " << text;
                const std::optional<std::string> shown = EventMessage::Convert(*said, speaker.get(), event);
                ASSERT_TRUE(shown && !shown->empty()) << kind << ": " << *said;
                EXPECT_EQ(shown->find("$("), std::string::npos) << kind << ": " << *shown;
            }
        }
        // Two calls are needed to undo a funeral: one clears tomorrow and moves the days on, the
        // other clears what had become today's. A single call would let the mourning reach the
        // next entry.
        WorldData::SaveData()->SetTomorrowDead(std::nullopt);
        WorldData::SaveData()->SetTomorrowDead(std::nullopt);
    }
}

TEST_F(ShippedDinnerTest, TheFuneralEntryOnlyWhenTheHomeMourns)
{
    const auto talk = [this](EventData* event) {
        // No entries are set here, so the shipped ones compete and the funeral entry has to win by
        // its own condition and priority.
        DinnerMessage dinner(event);
        return dinner.Convert(man.get(), std::string("$(talk)$"));
    };
    EXPECT_EQ(talk(Dinner()), std::optional<std::string>("Pass the bread, please.")) << "nobody died";
    Mourn(bride);
    EXPECT_EQ(talk(Dinner()), std::optional<std::string>("Pass the bread, please.")) << "another house mourns";
    Mourn(grandfather);
    EXPECT_EQ(talk(Dinner()), std::optional<std::string>("Let us remember " + *grandfather->Name() + " tonight."));
    DinnerMessage dinner(Dinner());
    EXPECT_EQ(dinner.Convert(woman.get(), std::string("$(talk)$")),
              std::optional<std::string>(*grandfather->Name() + " would have loved this meal."));
}


// The final's entry is eligible on the final's day only: day 17 in a cup year, day 22 otherwise,
// and at the day-22 final not for a family whose only fighter is a striker.
TEST_F(ShippedDinnerTest, TheFinalEntryOnTheFinalsDay)
{
    // Builds a new event and reader on each call, so the date, company and bouts set just before
    // are what the condition sees.
    const auto finalChosen = [this]() {
        DinnerMessage dinner(Dinner());
        dinner.SetJsonDinner({Json{{"id", "7"}, {"priority", "45"}, {"condition", "FinalMatch"}, {"talk", {{"man", "final"}}}}});
        return dinner.findJsonDinner().has_value();
    };
    struct Case {
        int32_t year;
        int32_t day;
        bool striker;
        bool chosen;
    };
    // The last two rows differ in the kind of year: a striker is passed over at the day-22 final,
    // but in the cup year his final on day 17 counts.
    const Case cases[] = {{GameDate::BeginYear + 1, 17, false, true}, {GameDate::BeginYear + 1, 22, false, false},
                          {GameDate::BeginYear + 2, 22, false, true},  {GameDate::BeginYear + 2, 17, false, false},
                          {GameDate::BeginYear + 2, 22, true, false},  {GameDate::BeginYear + 1, 17, true, true}};
    for (const Case& c : cases) {
        groom->SetCompany(c.striker ? HumanData::Group::Striker : HumanData::Group::Knight);
        // Set before Fights, which picks the cup or the tournament by today's year.
        OnDay(c.year, c.day);
        Fights(c.day, groom);
        EXPECT_EQ(finalChosen(), c.chosen) << "year " << c.year << " day " << c.day << " striker " << c.striker;
    }
    // Day and company are put back to values that choose the entry, as in the third row, so the
    // empty places alone explain the refusal. Clearing the left side is enough because Fights
    // writes only there outside a cup year.
    OnDay(GameDate::BeginYear + 2, 22);
    groom->SetCompany(HumanData::Group::Knight);
    for (auto& match : WorldData::Companys()->Knights->Tournaments()->front()->Schedules()) {
        match.left.reset();
    }
    EXPECT_FALSE(finalChosen()) << "nobody of the family fights";
}

} // namespace
} // namespace kingdom::event_message_test
