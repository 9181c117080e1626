// Tests of the master message keywords: rows chosen by person, kin, day and weather, the motion and face variants and the loop guard.
#include "talk/ConvertMessage.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterMessage.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/MofuData.h"
#include "platform/codec/Json.h"
#include "talk/TalkData.h"

namespace kingdom::convert_message_test {
namespace {

using Rel = BloodData::Relation;

// Builds small families, fills the master message table with rows and checks which row a
// conversion picks. SetUp clears the messages and fixes a date; a test then adds rows with Row,
// moves the date with SetDay where it matters, and reads the result through Text or
// ConvertMessage::Convert. Where several rows share a key, the strict ones are added first and the
// unconditional one last, because the expected answers rest on the earliest fitting row winning.
class ConvertMessageTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        // The base must be set up first, since SetDay works on the date held by Info().
        KinTree::SetUp();
        Master::Initialize();
        SetDay(2, 10, GameDate::Hour::Morning);
    }
    void TearDown() override
    {
        Master::Initialize();
        // The talk tables are reset too, because one test replaces them through SetTables.
        TalkData::ResetClassState();
        KinTree::TearDown();
    }

    void SetDay(int32_t year, int32_t day, GameDate::Hour hour)
    {
        Info().Today()->Set(GameDate(year, day, hour, GameDate::Koku::First).Value(), 0);
    }

    // A variant of key with the given conditions (field name to enumeration name).
    void Row(const std::string& key, const std::string& msg, std::vector<std::pair<std::string, std::string>> conds = {},
             const std::string& motion = "", const std::string& face = "")
    {
        engine::JsonValue json = {{"id", std::to_string(++nextId)}, {"key", key}, {"msg", msg},
                                  {"date", "2024-01-01 00:00:00"}};
        for (const auto& [field, value] : conds) {
            json[field] = value;
        }
        // An empty motion or face leaves the field out of the record instead of storing an empty
        // string.
        if (!motion.empty()) {
            json["motion"] = motion;
        }
        if (!face.empty()) {
            json["face"] = face;
        }
        auto row = MasterMessage::FromJson(json);
        // A failed assertion leaves Row only, so the calling test goes on without this row.
        ASSERT_TRUE(row.has_value()) << json.dump();
        Master::AddMessageRecord(*row);
    }

    static std::string Text(const std::string& text, const std::shared_ptr<AnimalData>& spk,
                            const std::shared_ptr<AnimalData>& lsn)
    {
        return ConvertMessage::Convert(text, spk.get(), lsn.get(), false, false);
    }

    // A weather record of the type, as the weather file stores it.
    static std::shared_ptr<WeatherData> Stored(WeatherData::WeatherType type)
    {
        // The type is written as a single byte and loaded back through the reader. The reset
        // afterwards keeps this stream from staying behind in SaveManager.
        SaveManagerTestAccess::OpenWrite();
        SaveManager::Write(static_cast<uint8_t>(type));
        SaveManagerTestAccess::OpenRead(SaveManagerTestAccess::Written());
        std::shared_ptr<WeatherData> weather = WeatherData::Load5792();
        SaveManager::Reset();
        return weather;
    }

    uint32_t nextId = 0;
};

TEST_F(ConvertMessageTest, KeywordsAreFoundBetweenTheirMarks)
{
    EXPECT_EQ(ConvertMessage::getKeyword("Hi $(You)$ and $(Me)$"), "You");
    EXPECT_EQ(ConvertMessage::getKeyword("no marks"), std::nullopt);
    EXPECT_EQ(ConvertMessage::getKeyword("$()$ empty"), std::nullopt);
    EXPECT_EQ(ConvertMessage::getKeyword("open $(only"), std::nullopt);
    EXPECT_EQ(ConvertMessage::getKeyword(")$ $(late)$"), "late");
}

TEST_F(ConvertMessageTest, FatherAdultOrAnybodyByWhoSpeaksToWhom)
{
    auto dad = Person("Dad", M, 30, 0);
    auto mum = Person("Mum", F, 30, 0);
    auto kid = Person("Kid", M, 3, 1);
    House(1, Id(dad), Id(mum), {Id(kid)});
    MarryInto(dad, 1);
    MarryInto(mum, 1);
    auto stranger = Person("Sam", M, 30, 0);
    House(2, Id(stranger));
    MarryInto(stranger, 2);
    // This pins the direction the pair tests rely on: asked from the kid towards the dad, the
    // relation is Father.
    ASSERT_EQ(BloodData::GetRelation(kid->Profile(), dad->Profile()), Rel::Father);

    Row("greet", "Son", {{"speaker", "Father"}});
    Row("greet", "Fellow", {{"speaker", "Adult"}, {"listener", "Adult"}});
    Row("greet", "Hello");
    EXPECT_EQ(Text("$(greet)$!", dad, kid), "Son!");
    EXPECT_EQ(Text("$(greet)$!", dad, stranger), "Fellow!");
    // The kid is not his dad's father, and at age 3 he fails the Adult row as well, so the
    // unconditional row answers.
    EXPECT_EQ(Text("$(greet)$!", kid, dad), "Hello!") << "kin looks from the speaker";
    EXPECT_EQ(Text("$(greet)$!", kid, stranger), "Hello!");
    // The Father row fails without a second citizen and the Adult row fails on the listener, which
    // leaves the unconditional row.
    auto mofu = AddBeing<MofuData>();
    EXPECT_EQ(Text("$(greet)$!", dad, mofu), "Hello!") << "a pair test needs two citizens";
}

TEST_F(ConvertMessageTest, AGirlSpeaksToHerOlderBrother)
{
    auto dad = Person("Dad", M, 40, 0);
    auto brother = Person("Bob", M, 5, 1);
    auto sister = Person("Sue", F, 3, 1);
    House(1, Id(dad), 0, {Id(brother), Id(sister)});
    MarryInto(dad, 1);
    Row("sib", "little one", {{"speaker", "YoungerFemale"}});
    Row("sib", "-");
    EXPECT_EQ(Text("$(sib)$", sister, brother), "little one");
    // With the roles swapped the speaker is neither female nor the younger one, so the fallback
    // answers.
    EXPECT_EQ(Text("$(sib)$", brother, sister), "-");
}

TEST_F(ConvertMessageTest, SpecialDaysOfTheYear)
{
    auto a = Person("Abe", M, 20, 0);
    auto b = Person("Bea", F, 20, 0);
    struct Case {
        int32_t year;
        int32_t day;
        const char* season;
        bool holds;
    };
    // Days count from 0. Years 2 and 5 show the two ends of the match window: day 22 is the last
    // in year 2 and day 17 in year 5. Day 20 of year 5 lies past that end, so it can hold only
    // through the white night rule.
    const std::vector<Case> cases = {
        {2, 7, "HarvestDay", true},  {2, 7, "Festival8", true},    {2, 7, "Spring", true},
        {2, 8, "HarvestDay", false}, {2, 19, "EclipseDay", true},  {2, 19, "Autumn", true},
        {2, 22, "MatchDay", true},   {2, 23, "MatchDay", false},   {5, 17, "MatchDay", true},
        {5, 18, "MatchDay", false},  {5, 18, "NotMatchDay", true},
        {5, 20, "MatchDay", true},   {5, 20, "NotMatchDay", false}, {2, 3, "MatchDay", false},
        {2, 0, "NewYearsDay", true}, {2, 17, "Day18", true},       {2, 10, "EarlySummer", true},
    };
    for (const Case& c : cases) {
        // Clearing the rows for each case is needed, as a "yes" row left from an earlier case
        // could answer for this one.
        Master::Initialize();
        nextId = 0;
        Row("day", "yes", {{"season", c.season}});
        Row("day", "no");
        SetDay(c.year, c.day, GameDate::Hour::Morning);
        EXPECT_EQ(Text("$(day)$", a, b), c.holds ? "yes" : "no") << c.season << " on " << c.year << "/" << c.day;
    }
}

TEST_F(ConvertMessageTest, HoursAndTheKingdomsLevel)
{
    auto a = Person("Abe", M, 20, 0);
    Row("when", "evening", {{"hour", "EveningAndNight"}});
    Row("when", "lv", {{"weather", "CLV20"}});
    Row("when", "day");
    SetDay(2, 10, GameDate::Hour::Night);
    EXPECT_EQ(Text("$(when)$", a, a), "evening");
    SetDay(2, 10, GameDate::Hour::Afternoon);
    EXPECT_EQ(Text("$(when)$", a, a), "day");
    // Adding just the difference lands on 20, the lowest level CLV20 accepts. It is still
    // afternoon, so the evening row does not get in the way.
    Info().AddCountryLevel(20 - Info().CurrentCountryLevel());
    ASSERT_EQ(Info().CurrentCountryLevel(), 20);
    EXPECT_EQ(Text("$(when)$", a, a), "lv") << "a level row ignores the weather";
}

TEST_F(ConvertMessageTest, IndoorsTheStarDayIsClear)
{
    auto pc = Person("Pia", F, 20, 0);
    // The indoor rule looks at the player, so Pia has to be the player as well as stand inside.
    HumanData::SetPlayerId(pc->ManId());
    MoveTo(*pc, AreaName::area_tavern1);
    ASSERT_TRUE(AreaData::IsInside(AreaName::area_tavern1));
    Row("sky", "fine", {{"weather", "Fine"}});
    Row("sky", "other");
    SetDay(2, 19, GameDate::Hour::Morning);
    EXPECT_EQ(Text("$(sky)$", pc, pc), "fine");
    // Day 18 is not the star day, so the stored rain of the Plain zone now decides and the Fine
    // row fails.
    SetDay(2, 18, GameDate::Hour::Morning);
    WorldData::WeatherMap zones;
    zones.insert_or_assign(AreaData::WeatherZone::Plain, Stored(WeatherData::WeatherType::Rain));
    WorldData::SetWeathers(std::move(zones));
    EXPECT_EQ(Text("$(sky)$", pc, pc), "other") << "indoors the plain's weather counts";
    // The zones are taken away again so that the rain does not outlast this test.
    WorldData::SetWeathers(std::nullopt);
}

TEST_F(ConvertMessageTest, MotionAndFaceVariants)
{
    auto a = Person("Abe", M, 20, 0);
    Row("mood", "text", {}, "Smile,Nod", "3");
    Row("other", "x", {}, "Bow", "7");
    EXPECT_EQ(ConvertMessage::Convert("$(mood)$", a.get(), a.get(), true, false), "Smile,Nod");
    EXPECT_EQ(ConvertMessage::Convert("$(mood)$ $(other)$", a.get(), a.get(), false, true), "3")
        << "the first keyword's face answers at once";
    EXPECT_EQ(ConvertMessage::Convert("$(missing)$ $(mood)$", a.get(), a.get(), false, false), "$(missing)$ $(mood)$")
        << "an unknown keyword stops the conversion";

    // The 5 in each line is the face expected back whenever no row supplies a usable one.
    TalkData::SetTables({TalkData::msgData(),
                         TalkData::msgData::Parse(R"({ 1, 1, { }, { }, 5, "$(mood)$", 0, 0, 0, "a", "" },)"),
                         TalkData::msgData::Parse(R"({ 2, 1, { }, { }, 5, "$(other)$", 0, 0, 0, "a", "" },)"),
                         TalkData::msgData::Parse(R"({ 3, 1, { }, { }, 5, "Wave", 0, 0, 0, "a", "" },)")},
                        {}, {});
    // Convert returns the whole "Smile,Nod", while MotionName is expected to give only the part
    // before the comma.
    EXPECT_EQ(TalkData::MotionName(1, a.get(), a.get()), "Smile");
    EXPECT_EQ(TalkData::MotionName(1, nullptr, a.get()), "$(mood)$");
    EXPECT_EQ(TalkData::MotionName(9, a.get(), a.get()), std::nullopt);
    EXPECT_EQ(TalkData::Face(1, a.get(), a.get()), 3);
    EXPECT_EQ(TalkData::Face(2, a.get(), a.get()), 7);
    EXPECT_EQ(TalkData::Face(3, a.get(), a.get()), 5) << "a word is no face";
    // The rows are cleared first, otherwise the earlier "mood" row with face 3 could still answer.
    Master::Initialize();
    Row("mood", "text", {}, "Smile", "0");
    EXPECT_EQ(TalkData::Face(1, a.get(), a.get()), 5) << "face 0 keeps the line's face";
    auto mofu = AddBeing<MofuData>();
    EXPECT_EQ(TalkData::Face(1, mofu.get(), a.get()), 5);
}

TEST_F(ConvertMessageTest, ASelfRepeatingRowStops)
{
    auto a = Person("Abe", M, 20, 0);
    Row("echo", "ha $(echo)$");
    const std::string out = Text("$(echo)$", a, a);
    // The surviving placeholder shows that the replacement limit ended the conversion; without a
    // limit this call would not come back. The number of repetitions is left open.
    EXPECT_NE(out.find("$(echo)$"), std::string::npos);
    EXPECT_EQ(out.rfind("ha ", 0), 0u);
    Row("gone", "");
    EXPECT_EQ(Text("[$(gone)$]", a, a), "[]") << "an empty text removes its placeholder";
}

} // namespace
} // namespace kingdom::convert_message_test
