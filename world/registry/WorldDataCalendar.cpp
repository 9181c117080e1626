// WorldData: the wedding calendar, the achievement record and the chronicle of the world, and the achievement repairs that follow a load.
#include <algorithm>

#include "talk/TelopData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/HistoryData.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "server/user/User.h"

namespace kingdom {

// Holds the world's calendar records as static shared objects that exist from program start and
// are replaced together on a reset. The other functions bring achievements into line with the
// state of the player or a citizen: they test a condition on home, quests, weapons or family and
// then mark the matching kind complete. Most go through two small helpers that tolerate a missing
// record.
std::shared_ptr<WeddingData> WorldData::weddingSchedules = std::make_shared<WeddingData>();
std::shared_ptr<AchievementData> WorldData::achievement = std::make_shared<AchievementData>();
std::shared_ptr<HistoryData> WorldData::history = std::make_shared<HistoryData>();
std::shared_ptr<TelopData> WorldData::telopMessages = newTelop();

// The changed flag is cleared so that a freshly made object does not count as modified.
std::shared_ptr<TelopData> WorldData::newTelop()
{
    auto telop = std::make_shared<TelopData>();
    telop->SetIsChanged(false);
    return telop;
}

// New objects are put in place instead of emptying the old ones, so a shared pointer taken earlier
// still refers to the former record.
void WorldData::resetCalendarRecords()
{
    weddingSchedules = std::make_shared<WeddingData>();
    achievement = std::make_shared<AchievementData>();
    history = std::make_shared<HistoryData>();
    telopMessages = newTelop();
}

namespace {

using Kind = AchievementData::Kind;

// A missing record reads as not completed, and complete() then does nothing, so callers need no
// null check of their own.
bool isCompleted(Kind kind)
{
    const std::shared_ptr<AchievementData>& record = WorldData::Achievement();
    return record && record->IsCompleted(kind);
}

void complete(Kind kind)
{
    if (const std::shared_ptr<AchievementData>& record = WorldData::Achievement()) {
        record->SetComplete(kind);
    }
}

} // namespace

// Works the other way round from the rest: the People achievement must already be complete, and
// the person is adjusted to it. The company is set even when there is no job title object.
void WorldData::recoverPeopleAchievement3828(HumanData& hd)
{
    if (!isCompleted(Kind::People) || !hd.IsTraveler() || !hd.IsHandTitle(static_cast<uint8_t>(JobTitle::Index::People))) {
        return;
    }
    if (const std::shared_ptr<JobTitle>& title = hd.GetJobTitle()) {
        title->SetValue(JobTitle::Index::People);
    }
    hd.SetCompany(HumanData::Group::People);
}

void WorldData::RecoverRoyal4134()
{
    const HumanData* pc = PlayerData();
    if (!pc || isCompleted(Kind::Royal)) {
        return;
    }
    const AreaName king = AreaData::KingHomes();
    // Without the test for unknown, a player with no known home would match a king's home that is
    // unknown too and be given Royal.
    if (king != AreaName::unknown && pc->HomeArea() == king) {
        complete(Kind::Royal);
    }
}

void WorldData::rescue6609(const HumanData& pc)
{
    const AreaName home = pc.HomeArea();
    if (home == AreaName::unknown || AreaData::GetHomeKeyword(home) != AreaData::HomeCategory::Residence ||
        isCompleted(Kind::BuyMansion)) {
        return;
    }
    complete(Kind::BuyMansion);
}

// Completes WeaponLv_Max when the player currently holds the weapon quest and at least one weapon
// is at its top level. An id of 0 stands for that quest, so 0 becomes 40002 and goes on, while
// 40003 returns early.
void WorldData::Rescue6653(uint32_t qid)
{
    constexpr uint32_t weaponQuest = 40002;
    HumanData* pc = PlayerData();
    if (!pc || isCompleted(Kind::WeaponLv_Max)) {
        return;
    }
    if (qid == 0) {
        qid = weaponQuest;
    }
    const QuestData* book = pc->Quests();
    if (qid != weaponQuest || !book || !book->ListCurrent()) {
        return;
    }
    const auto& current = *book->ListCurrent();
    const bool holds = std::any_of(current.begin(), current.end(),
                                   [qid](const QuestData::Current& c) { return c.QuestID() == qid; });
    const auto& weapons = User::Weapon();
    if (holds && weapons &&
        std::any_of(weapons->begin(), weapons->end(), [](const WeaponData& w) { return w.IsLevelMax(); })) {
        complete(Kind::WeaponLv_Max);
    }
}

// Passes a count of 1 for each of the four conditions without looking at the player or at what is
// already completed.
void WorldData::rescue6585()
{
    const std::shared_ptr<AchievementData>& record = achievement;
    if (!record) {
        return;
    }
    for (AchievementData::Condition cond : {AchievementData::Condition::Speed, AchievementData::Condition::Stamina,
                                            AchievementData::Condition::Spirit, AchievementData::Condition::All3S}) {
        record->UpdateCount(cond, 1);
    }
}

void WorldData::recoverFirstChild(const HumanData& pc)
{
    const std::shared_ptr<ProfileData>& prof = pc.Profile();
    if (!prof) {
        return;
    }
    bool parent = prof->Parents().has_value();
    if (!parent) {
        // The child's profile is looked up only when Parents() holds no value. An unborn child
        // does not count, nor does one whose profile is not found.
        const std::shared_ptr<ProfileData> first = FindProfile(prof->FirstChild());
        parent = first && !first->IsFetus();
    }
    if (parent) {
        complete(Kind::FirstChild);
    }
}

} // namespace kingdom
