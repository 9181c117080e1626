// Tests of the think table: the draws, the day filter, the condition keys with their persons, the goal expression, the fixed outcomes and the shipped rows.
#include "behaviour/ThinkData.h"

#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

#include "core/util/EnumUtility.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "testing/AreaTableFolder.h"
#include "world/areas/AreaNameExt.h"

namespace kingdom::think_data_test {
namespace {

using A = AreaName;
using Hour = GameDate::Hour;
using Koku = GameDate::Koku;

// The table stays empty until Rows fills it, so a test must call Rows before it uses table or
// Todays. The static calls on ThinkData need no table object.
class ThinkDataTest : public testing::KinTree {
protected:
    // The rows are held statically, so those of an earlier test are dropped here. Each test then
    // starts on day 5 of year 201, in the morning.
    void SetUp() override
    {
        testing::KinTree::SetUp();
        folder.emplace("think_test_");
        folder->CopyShipped("AreaData_en.txt");
        ThinkData::ResetOriginals();
        SetDay(201, 5, Hour::Morning);
    }
    // Takes things down in the reverse order: the static rows first, then the folder they were
    // read from, the base world last.
    void TearDown() override
    {
        ThinkData::ResetOriginals();
        folder.reset();
        testing::KinTree::TearDown();
    }
    // The think table becomes the rows given (a JSON object text).
    void Rows(const std::string& json)
    {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // anything reads it. Binary mode keeps the bytes as given.
        std::ofstream(folder->Root() / "Text" / "ThinkData.txt", std::ios::binary) << json;
        // Both resets come before the new table is built, so that nothing loaded earlier can
        // answer for the new rows.
        ResourceLoad::Unload();
        ThinkData::ResetOriginals();
        table.emplace();
    }
    void SetDay(int32_t year, int32_t day, Hour hour, Koku koku = Koku::First)
    {
        Info().Today()->Set(GameDate(year, day, hour, koku).Value(), 0);
    }
    std::vector<uint16_t> Todays(AnimalData* mob)
    {
        // The day's list depends on the date, so the filter runs again on each call and a test may
        // change the day in between. A missing list and an empty one both come back as an empty
        // vector.
        table->InitialyzeDaily();
        const std::vector<uint16_t>* list = table->TodaysList(mob);
        return list ? *list : std::vector<uint16_t>{};
    }
    // One key tested for the citizen; the found person's name, "-" when it fails.
    static std::string Key(HumanData* man, std::string_view key, std::string_view value, bool notFlag = false)
    {
        ThinkData::manMng mng(man);
        HumanData* found = nullptr;
        if (!ThinkData::TestKey(key, value, notFlag, mng, &found)) {
            return "-";
        }
        // A key that holds without naming a person gives "?", which keeps it apart from a failure.
        return found ? found->Profile()->Name() : "?";
    }
    std::optional<testing::AreaTableFolder> folder;
    // Optional, so that each call of Rows can replace the whole table.
    std::optional<ThinkData> table;
};

TEST_F(ThinkDataTest, CitizenDrawWalksFromZeroToTheSumInclusive)
{
    // The pick is the first index whose running sum reaches the draw. The sums here are 1 and 2,
    // so draws 0 and 1 give index 0, draw 2 gives index 1, and 3 lies past the sum and gives -1.
    // Of two equal weights the first thus owns one draw more.
    const std::vector<int32_t> ab = {1, 1};
    EXPECT_EQ(ThinkData::PickHuman(ab, 0), 0);
    EXPECT_EQ(ThinkData::PickHuman(ab, 1), 0);
    EXPECT_EQ(ThinkData::PickHuman(ab, 2), 1);
    EXPECT_EQ(ThinkData::PickHuman(ab, 3), -1);
    // A first candidate of weight 0 wins a draw of 0.
    const std::vector<int32_t> zeroFirst = {0, 5};
    // The running sums are 0 and 5: a draw of 0 is already reached by index 0, while 1 has to go
    // on to index 1.
    EXPECT_EQ(ThinkData::PickHuman(zeroFirst, 0), 0);
    EXPECT_EQ(ThinkData::PickHuman(zeroFirst, 1), 1);
}

TEST_F(ThinkDataTest, AnimalDrawsZeroAndOneBothTryTheFirstThenTheNext)
{
    const std::vector<int32_t> ab = {1, 1};
    EXPECT_EQ(ThinkData::PickAnimal(ab, 0), 0);
    EXPECT_EQ(ThinkData::PickAnimal(ab, 1), 0);
    // The first row refuses (a move to no known area), so the next one is tried.
    Rows(R"({"1": {"tribe": "Mofu", "action": "move", "goal": "nosuch"},
             "2": {"tribe": "Mofu", "action": "free"}})");
    auto mofu = AddBeing<MofuData>();
    MoveTo(*mofu, A::area_fountainpark);
    // The draw is random, so the call is repeated. Whichever row comes up first, the answer has to
    // be 2, because row 1 hands on to row 2.
    for (int32_t round = 0; round < 4; ++round) {
        EXPECT_EQ(table->ChoiceAndExecute(mofu.get()), 2);
    }
}

TEST_F(ThinkDataTest, TwoNamesOfOneIdKeepTheFirst)
{
    // Both "1" and "01" read as id 1. The row that stands first in the text stays, so "choice" is
    // "7" and not "9".
    Rows(R"({"1": {"tribe": "Mofu", "choice": "7"}, "01": {"tribe": "Mofu", "choice": "9"}})");
    ASSERT_EQ(ThinkData::Originals().size(), 1u);
    EXPECT_EQ(ThinkData::pickupOriginalJson(1)->at("choice"), "7");
    // Id 0 and an id without a row both give null, so a caller has to test the pointer.
    EXPECT_EQ(ThinkData::pickupOriginalJson(0), nullptr);
    EXPECT_EQ(ThinkData::pickupOriginalJson(2), nullptr);
}

TEST_F(ThinkDataTest, DayFilterRunsOnceForTheKingdom)
{
    // A plain number under "day" is a mask: "1" is bit 0, day 0, and "2" is bit 1, day 1. Row 6 is
    // listed on day 1 of 202, which is no cup year, and missing on day 0 of 201, which is one, so
    // its day alone decides. Rows 2 and 3 stay listed on every date tested: this filter does not
    // settle day values that hang on a person.
    Rows(R"({"1": {"tribe": "Mofu", "day": "1"},
             "2": {"tribe": "Mofu", "day": "birthday"},
             "3": {"tribe": "Mofu", "day": "my-6-before"},
             "4": {"tribe": "Mofu", "year": "DD"},
             "5": {"tribe": "Mofu", "year": "all"},
             "6": {"tribe": "Mofu", "day": "2", "year": "DD"},
             "0": {"tribe": "Mofu"}, "70000": {"tribe": "Mofu"}, "x1": {"tribe": "Mofu"}})");
    auto mofu = AddBeing<MofuData>();
    struct Case {
        int32_t year;
        int32_t day;
        std::vector<uint16_t> ids;
    };
    // Year 201 is a cup year (mod 4 = 1), 202 is not.
    const Case cases[] = {
        {201, 0, {1, 2, 3, 4, 5}},
        {201, 1, {2, 3, 4, 5, 6}},
        {202, 0, {1, 2, 3, 5}},
        {202, 1, {2, 3, 5, 6}},
    };
    for (const Case& c : cases) {
        SetDay(c.year, c.day, Hour::Morning);
        EXPECT_EQ(Todays(mofu.get()), c.ids) << "year " << c.year << " day " << c.day;
    }
    // Nine names give six rows: "0" and "70000" lie outside 1 to 65535 and "x1" is no number.
    EXPECT_EQ(ThinkData::Originals().size(), 6u);
}

TEST_F(ThinkDataTest, BirthdayKeysAcrossTheYearsEnd)
{
    // Born on day 0: the day before is day 29 of the year before.
    SetDay(201, 29, Hour::Morning);
    // The last argument sets how far back the birth lies. The days asserted fit today minus it
    // minus one: here 29 - 28 - 1 = 0, and for Bob below 0 - 0 - 1 = -1, which is day 29 of the
    // year before.
    auto ann = Person("Ann", F, 20, 0, 28);
    ASSERT_EQ(ann->Profile()->BirthDay()->ValueDay(), 0);
    EXPECT_EQ(Key(ann.get(), "day", "my-birthday-before"), "Ann");
    EXPECT_EQ(Key(ann.get(), "day", "my-birthday-after"), "-");
    // Born on day 29: the day after is day 0.
    SetDay(202, 0, Hour::Morning);
    auto man = Person("Bob", M, 20, 0, 0);
    ASSERT_EQ(man->Profile()->BirthDay()->ValueDay(), 29);
    EXPECT_EQ(Key(man.get(), "day", "my-birthday-after"), "Bob");
    // Without a header the footer stays part of the command, which matches no keyword.
    EXPECT_EQ(Key(man.get(), "day", "birthday-after"), "-");
    // A day mask: bit (day - offset) mod 32; "after" on day 0 reads bit 31.
    EXPECT_EQ(Key(man.get(), "day", "my-2147483648-after"), "Bob");
    // Without a header or footer the offset is 0, so day 0 reads bit 0, which is set in 1 and
    // clear in 2. The mask wraps at 32 bits and not at the 30 days of the year, which is why
    // "after" above needed 2147483648, or 2 to the power 31.
    EXPECT_EQ(Key(man.get(), "day", "1"), "Bob");
    EXPECT_EQ(Key(man.get(), "day", "2"), "-");
}

TEST_F(ThinkDataTest, FamilyVisitsSpouseChildrenParentsThenSiblings)
{
    // Mum is made before Dad, so "Dad" as the answer to "parents-adult" cannot come from the order
    // of creation.
    auto mum = Person("Mum", F, 40, 0);
    auto dad = Person("Dad", M, 40, 0);
    auto me = Person("Me", M, 20, 1);
    auto sis = Person("Sis", F, 18, 1);
    House(1, Id(dad), Id(mum), {Id(me), Id(sis)});
    auto wife = Person("Wife", F, 20, 0);
    auto kid = Person("Kid", M, 2, 2);
    // Me ends up as a child of house 1 and a parent of house 2, which brings parents, sister, wife
    // and son into one family list.
    MarryInto(me, 2);
    MarryInto(wife, 2);
    House(2, Id(me), Id(wife), {Id(kid)});

    // Each key finds the first person of the family list that passes.
    EXPECT_EQ(Key(me.get(), "sex", "family-female"), "Wife");
    // The list runs Wife, Kid, Dad, Mum, Sis. Wife fails the test for males and Kid is the next in
    // line, ahead of Dad. Me is male too but is not the answer.
    EXPECT_EQ(Key(me.get(), "sex", "family-male"), "Kid");
    EXPECT_EQ(Key(me.get(), "age", "family-child"), "Kid");
    EXPECT_EQ(Key(me.get(), "age", "family-adult"), "Wife");
    EXPECT_EQ(Key(me.get(), "age", "parents-adult"), "Dad");
    EXPECT_EQ(Key(me.get(), "sex", "mama-female"), "Mum");
    EXPECT_EQ(Key(me.get(), "sex", "papa-male"), "Dad");
    // The "husband" header leads to the spouse of either sex; the value after the dash is then
    // tested on that person.
    EXPECT_EQ(Key(me.get(), "sex", "husband-female"), "Wife");
    EXPECT_EQ(Key(me.get(), "sex", "son-male"), "Kid");
    EXPECT_EQ(Key(me.get(), "sex", "daughter-female"), "-");
    // Dead kin are passed over. With wife and mother gone, the sister is the first female left,
    // which shows that siblings stand behind the others.
    Kill(wife);
    Kill(kid);
    Kill(mum);
    Kill(dad);
    EXPECT_EQ(Key(me.get(), "sex", "family-female"), "Sis");
}

TEST_F(ThinkDataTest, MamaOfTwoMaleParentsIsNobody)
{
    auto p1 = Person("PaA", M, 40, 0);
    auto p2 = Person("PaB", M, 40, 0);
    auto me = Person("Me", F, 10, 1);
    House(1, Id(p1), Id(p2), {Id(me)});
    EXPECT_EQ(Key(me.get(), "sex", "mama-female"), "-");
    // This line proves more than the one above: PaB would fail "female" in any case, but he is an
    // adult, so "-" here means that no mother was found at all.
    EXPECT_EQ(Key(me.get(), "age", "mama-adult"), "-");
    EXPECT_EQ(Key(me.get(), "age", "papa-adult"), "PaA");
}

TEST_F(ThinkDataTest, LocalKeysAndTheNotFlag)
{
    auto me = Person("Me", M, 20, 0);
    struct Case {
        Hour hour;
        std::string_view key;
        std::string_view value;
        bool notFlag;
        bool holds;
    };
    // The hour value is a mask: 5 is 1 + 4, bits 0 and 2, which holds in the Morning and the
    // Evening. The not flag turns round a test that could be made: hour "0" fails plainly and
    // holds with the flag. A value that cannot be used, such as the area "nosuch" or the item
    // amount 0 in "Metal1,0", fails with the flag and without it.
    const Case cases[] = {
        {Hour::Morning, "hour", "5", false, true},    {Hour::Afternoon, "hour", "5", false, false},
        {Hour::Evening, "hour", "5", false, true},    {Hour::Night, "hour", "5", false, false},
        {Hour::Morning, "hour", "5", true, false},    {Hour::Afternoon, "hour", "5", true, true},
        {Hour::Night, "hour", "5", true, true},       {Hour::Morning, "hour", "0", false, false},
        {Hour::Morning, "hour", "0", true, true},     {Hour::Morning, "hour", "x", false, false},
        {Hour::Morning, "hour", "my-date-current", true, true},
        {Hour::Morning, "hour", "my-date-current", false, false},
        {Hour::Morning, "area", "all", false, true},  {Hour::Morning, "area", "all", true, false},
        {Hour::Morning, "area", "nosuch", false, false}, {Hour::Morning, "area", "nosuch", true, false},
        {Hour::Morning, "character", "all", true, true}, {Hour::Morning, "condition", "all", true, true},
        {Hour::Morning, "condition", "nosuch", false, false},
        {Hour::Morning, "gold", "x", false, false},
        {Hour::Morning, "item", "Metal1,0", false, false}, {Hour::Morning, "item", "Metal1,0", true, false},
        {Hour::Morning, "item", "Metal1", true, true},  {Hour::Morning, "item", "Metal1", false, false},
        {Hour::Morning, "rank", "Adult", false, false}, {Hour::Morning, "rank", "None", false, false},
        {Hour::Morning, "job", "nosuch", false, false},
    };
    for (const Case& c : cases) {
        SetDay(201, 5, c.hour);
        // Only hold or fail is compared, so a name and "?" both count as holding.
        EXPECT_EQ(Key(me.get(), c.key, c.value, c.notFlag) != "-", c.holds)
            << c.key << " " << c.value << " not " << c.notFlag << " hour " << static_cast<int32_t>(c.hour);
    }
    // "rank": "None" holds for a child in the list.
    auto child = Person("Kid", F, 2, 0);
    EXPECT_EQ(Key(child.get(), "rank", "A,None"), "Kid");
}

TEST_F(ThinkDataTest, DateHourFindsThePartnerDayOnly)
{
    auto me = Person("Me", M, 20, 0);
    auto you = Person("You", F, 20, 0);
    // The date is set directly on Me and not on the partner. The keys below still answer "Me", the
    // citizen tested, and not the person he meets.
    HumanDataTestAccess::todayDate(*me) = std::make_shared<CoupleDate>(you, Hour::Afternoon, A::area_gatepark);
    SetDay(201, 5, Hour::Morning);
    EXPECT_EQ(Key(me.get(), "hour", "my-date-before"), "Me");
    EXPECT_EQ(Key(me.get(), "hour", "my-date-current"), "-");
    SetDay(201, 5, Hour::Evening);
    // A date set for the Afternoon still counts as current in the Evening, so "after" fails there.
    EXPECT_EQ(Key(me.get(), "hour", "my-date-current"), "Me");
    EXPECT_EQ(Key(me.get(), "hour", "my-date-after"), "-");
    EXPECT_EQ(Key(me.get(), "day", "my-date-current"), "Me");
    EXPECT_EQ(Key(me.get(), "day", "my-date-before"), "-");
}

TEST_F(ThinkDataTest, GoalExpression)
{
    auto man = Person("Me", M, 20, 0);
    MoveTo(*man, A::area_fountainpark);
    EXPECT_EQ(ThinkData::ChoiceGoal("now", man.get()), A::area_fountainpark);
    EXPECT_EQ(ThinkData::ChoiceGoal("", man.get()), A::unknown);
    EXPECT_EQ(ThinkData::ChoiceGoal(",,", man.get()), A::unknown);
    EXPECT_EQ(ThinkData::ChoiceGoal("nosuch", man.get()), A::unknown);
    // Empty and unknown pieces drop out, which leaves one candidate and makes the result certain
    // without repeated draws.
    EXPECT_EQ(ThinkData::ChoiceGoal("area_waterfall,,nosuch", man.get()), A::area_waterfall);
    // Without a date the rendezvous is where the citizen stands.
    EXPECT_EQ(ThinkData::ChoiceGoal("rendezvous", man.get()), A::area_fountainpark);
    // A lada standing in a listed area keeps it.
    auto lada = AddBeing<LadaData>();
    MoveTo(*lada, A::area_ranch2);
    // An even pick between the two areas would give area_ranch2 eight times running only once in
    // 256 tries, so eight rounds tell keeping from luck.
    for (int32_t round = 0; round < 8; ++round) {
        EXPECT_EQ(ThinkData::ChoiceGoal("area_ranch,area_ranch2", lada.get()), A::area_ranch2);
    }
}

TEST_F(ThinkDataTest, CriticalCitizenGoesHomeWithoutTheTable)
{
    // This row would be open to the citizen, so an answer of IdCritical shows that the table was
    // passed by.
    Rows(R"({"1": {"action": "free", "choice": "100"}})");
    auto man = Person("Me", M, 20, 1);
    House(1, Id(man));
    // Without a valid home the last comparison could hold for two unknown areas and prove nothing.
    ASSERT_TRUE(AreaNameExt::IsEnable(man->HomeArea()));
    MoveTo(*man, A::area_fountainpark);
    HumanDataTestAccess::phFlags(*man) |= static_cast<uint32_t>(HumanData::humanFlags::Dangerously);
    EXPECT_EQ(table->ChoiceAndExecute(man.get()), ThinkData::IdCritical);
    EXPECT_EQ(man->GetActionData()->StoredTargetArea(), man->HomeArea());
}

TEST_F(ThinkDataTest, WordsThatStartNothingFallToTheFreeMove)
{
    SetDay(201, 5, Hour::Morning);
    // None of the six rows can start: a delivery without a goal or with an unknown one, a pickup
    // with nothing set out for it, an unknown action, no action at all, and a move without a goal.
    // The citizen then gets the free move, whose id is no row's.
    Rows(R"({"1": {"action": "delivery"}, "2": {"action": "delivery", "goal": "nowhere"},
             "3": {"action": "pickupItem"}, "4": {"action": "nosuch"}, "5": {"choice": "3"},
             "6": {"action": "move"}})");
    auto man = Person("Me", M, 20, 1);
    House(1, Id(man));
    MoveTo(*man, A::area_fountainpark);
    EXPECT_EQ(table->ChoiceAndExecute(man.get()), ThinkData::IdFreeMove);
    EXPECT_EQ(man->GetActionData()->Action(), ActionData::ActionCode::FreeRandom);
}

TEST_F(ThinkDataTest, SmithWhileSkippingImprovesAndDrawsAnother)
{
    // The weights make smith nearly certain to be drawn first: the running sums are 1000 and 1001,
    // so only a draw of 1001 picks row 2 directly. The answer is 2 all the same, as smith does not
    // end the choice while skipping.
    Rows(R"({"1": {"action": "smith", "choice": "1000"}, "2": {"action": "free", "choice": "1"}})");
    auto man = Person("Me", M, 20, 1);
    House(1, Id(man));
    MoveTo(*man, A::area_fountainpark);
    WorldData::SetIsSkipping(true);
    EXPECT_EQ(table->ChoiceAndExecute(man.get()), 2);
    // The flag is shared by the whole process and has to be put back for later tests. The check
    // above is an EXPECT, so this line is reached even when it fails.
    WorldData::SetIsSkipping(false);
}

// The shipped rows: ids, keys, words and area names that the table knows.
TEST_F(ThinkDataTest, ShippedRowsAreConsistent)
{
    folder->CopyShipped("ThinkData.txt");
    ResourceLoad::Unload();
    ThinkData::ResetOriginals();
    ThinkData shipped;
    const std::set<std::string> keys = {"tribe", "day",  "year", "sex",       "age",       "job",    "rank",
                                        "hour",  "area", "gold", "item",      "character", "condition", "not",
                                        "choice", "action", "goal", "talk", "option"};
    const std::set<std::string> humanWords = {"talk", "move", "free", "delivery", "farm", "shop", "smith", "herb",
                                              "mine", "fishing", "shearing", "pickfree", "makeMedicine", "makeCraft",
                                              "makePerfume", "loom", "pickupItem", "giveup", "engage"};
    const std::set<std::string> animalWords = {"free", "move", "eat", "clear"};
    ASSERT_FALSE(ThinkData::Originals().empty());
    // Every member name is a distinct id from 1 to 65535.
    std::ifstream in(folder->Root() / "Text" / "ThinkData.txt");
    // The last argument turns exceptions off: broken text gives a discarded value, which the
    // is_object check then catches.
    const nlohmann::ordered_json raw = nlohmann::ordered_json::parse(in, nullptr, false);
    ASSERT_TRUE(raw.is_object());
    EXPECT_EQ(raw.size(), ThinkData::Originals().size()) << "ThinkData: a member name is no id or repeats one";
    for (const auto& [id, row] : ThinkData::Originals()) {
        // A row without a tribe counts as one for citizens.
        const bool animal = row.contains("tribe") && row.at("tribe") != "Human";
        for (const auto& [key, value] : row) {
            EXPECT_TRUE(keys.contains(key)) << "ThinkData row " << id << ": unknown key " << key;
        }
        // This one is an ASSERT because the lines below read "action" with at(), which throws when
        // the key is missing.
        ASSERT_TRUE(row.contains("action")) << "ThinkData row " << id;
        EXPECT_TRUE((animal ? animalWords : humanWords).contains(row.at("action")))
            << "ThinkData row " << id << ": unknown action " << row.at("action");
        if (row.contains("goal")) {
            const std::string& goal = row.at("goal");
            if (goal != "all" && goal != "now" && goal != "home" && goal != "mofu" && goal != "rendezvous") {
                // The bound includes the size, so an empty goal or a trailing comma still yields
                // an empty piece to check. For "a,b" the pieces start at 0 and 2, then start
                // becomes 4, past the size of 3, and the loop ends.
                for (size_t start = 0; start <= goal.size();) {
                    const size_t comma = goal.find(',', start);
                    const std::string piece = goal.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                    EXPECT_TRUE(AreaNameExt::IsEnable(EnumUtility::Parse<AreaName>(piece)))
                        << "ThinkData row " << id << ": unknown area " << piece;
                    start = comma == std::string::npos ? goal.size() + 1 : comma + 1;
                }
            }
        }
    }
    EnumUtility::ResetErrorForTests();
}

} // namespace
} // namespace kingdom::think_data_test
