// Tests of who may join a picnic: each reason in its order for the player and for another citizen, by time of day.
#include "ui/screens/life_town/picnic/PicnicData.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::picnic_data_test {
namespace {

using Hour = GameDate::Hour;

// Checks WarningMsg and Validation against a table of person, state and hour. The fixture makes a
// small kingdom with the player and one further citizen, and both are reused by all cases. Each
// case therefore sets flags on the shared person, moves the clock, compares, and puts the flags
// back before the next one starts.
class PicnicDataTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16125);
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        // A fatal failure in SetUp keeps the test body from running, so the body can use the
        // player without a check.
        ASSERT_NE(player, nullptr);
        mother = testing::AddKingdomCitizen("Berta", 30, ProfileData::SexCode::Female);
    }
    static void At(Hour hour)
    {
        const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
        ASSERT_TRUE(save && save->Today());
        // The date stays fixed and only the hour varies, so time of day is the sole calendar
        // influence on a case.
        save->Today()->Set(GameDate(193, 10, hour, GameDate::Koku::First).Value(), 0.0f);
    }
    static std::shared_ptr<AnimalData> Shared(HumanData* man)
    {
        // Shares the ownership the citizen already has; a new shared_ptr made from the raw pointer
        // would delete the citizen a second time.
        return std::static_pointer_cast<AnimalData>(man->shared_from_this());
    }
    static std::string Text(SystemText id) { return SystemTextExt::Text(id); }
    static std::string Named(SystemText id, const std::string& name)
    {
        return StringExt::FormatText(SystemTextExt::Text(id), {name});
    }

    HumanData* player = nullptr;
    std::shared_ptr<HumanData> mother;
};

TEST_F(PicnicDataTest, TheReasonsComeInOrderForThePlayerAndForOthers)
{
    enum class State { None, Baby, Critical, Dungeon, Date };
    struct Case {
        const char* what;
        bool isPlayer;
        State state;
        Hour hour;
        // No value means the person can come, an empty string that they cannot and no reason is
        // shown.
        std::optional<std::string> expected;
    };
    const std::string name = mother->Name().value_or("");
    // Some cases mark a boundary: the player after a birth is free in the afternoon but refused in
    // the evening. Others differ only in the person, such as plain night, which gives the player a
    // text and a citizen an empty one.
    const std::vector<Case> cases{
        {"the player in the morning", true, State::None, Hour::Morning, std::nullopt},
        {"the player at night", true, State::None, Hour::Night, Text(SystemText::NoUseAtNight)},
        {"the player in a dungeon party", true, State::Dungeon, Hour::Morning, std::string()},
        {"the player on a date", true, State::Date, Hour::Night, std::string()},
        {"the player after a birth in the evening", true, State::Baby, Hour::Evening, Text(SystemText::BornNoMov)},
        {"the player critically ill at night", true, State::Critical, Hour::Night, Text(SystemText::DailyCriticalNoMove)},
        {"the player after a birth in the afternoon", true, State::Baby, Hour::Afternoon, std::nullopt},
        {"a citizen in the afternoon", false, State::None, Hour::Afternoon, std::nullopt},
        {"a citizen at night", false, State::None, Hour::Night, std::string()},
        {"a mother of today in the evening", false, State::Baby, Hour::Evening, Named(SystemText::CannotInviteBirth, name)},
        {"a critically ill citizen in the evening", false, State::Critical, Hour::Evening,
         Named(SystemText::CannotInvitePoorCondition, name)},
        {"a citizen in a dungeon party", false, State::Dungeon, Hour::Morning,
         Named(SystemText::LimitedEventDungeonCannotInvite, name)},
        {"a citizen on a date, ahead of the birth", false, State::Date, Hour::Evening,
         Named(SystemText::LimitedEventDungeonCannotInvite, name)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HumanData* man = c.isPlayer ? player : mother.get();
        // Both flag words are saved, because the dungeon state lives in the basic flags and the
        // other states in the human flags.
        const uint32_t flags = HumanDataTestAccess::phFlags(*man);
        const uint32_t basic = man->basicFlags();
        switch (c.state) {
        case State::None: break;
        case State::Baby: HumanDataTestAccess::phFlags(*man) |= static_cast<uint32_t>(HumanData::humanFlags::HaveBaby); break;
        case State::Critical:
            HumanDataTestAccess::phFlags(*man) |= static_cast<uint32_t>(HumanData::humanFlags::Dangerously);
            break;
        case State::Dungeon: man->setBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::Dungeon)); break;
        case State::Date:
            // The birth flag is set as well, so two reasons apply at once. For the citizen in the
            // evening the date text must win over the birth text, and for the player at night the
            // empty text must win over the birth text.
            HumanDataTestAccess::phFlags(*man) |= static_cast<uint32_t>(HumanData::humanFlags::DateLeader) |
                                                  static_cast<uint32_t>(HumanData::humanFlags::HaveBaby);
            break;
        }
        // A fatal assertion inside At leaves only At itself; this wrapper makes it end the test
        // too.
        ASSERT_NO_FATAL_FAILURE(At(c.hour));
        const PicnicData data(Shared(man), false);
        EXPECT_EQ(data.WarningMsg(), c.expected);
        // An empty text still fails validation: only a missing value lets the person come.
        EXPECT_EQ(data.Validation(), !c.expected.has_value());
        HumanDataTestAccess::phFlags(*man) = flags;
        // Clears just the bits that were not set before. If basic was 0101 and the case made it
        // 1101, the mask ~basic removes the 1000 and leaves 0101.
        man->clrBasicFlags(~basic);
    }
    EXPECT_EQ(PicnicData(nullptr, false).WarningMsg(), std::string()) << "nobody cannot come, without a reason";
}

} // namespace
} // namespace kingdom::picnic_data_test
