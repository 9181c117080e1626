// HumanData: a citizen's part in the wedding calendar, its engagement end and the achievement counts it reports.
#include "people/citizen/HumanData.h"

#include "world/AchievementData.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// HasCouple is needed besides Check, since Check also accepts the one partner of a booking that
// lacks the other. A day without a booking gives null and so false.
bool IsPartnerOf(const std::shared_ptr<WeddingData::Info>& info, const HumanData* man)
{
    return info && info->HasCouple() && info->Check(man);
}

} // namespace

bool HumanData::IsTodayWedding() const
{
    const std::shared_ptr<WeddingData>& calendar = WorldData::WeddingSchedules();
    return calendar && IsPartnerOf(calendar->Today(), this);
}

bool HumanData::IsTomorrowWedding() const
{
    const std::shared_ptr<WeddingData>& calendar = WorldData::WeddingSchedules();
    return calendar && IsPartnerOf(calendar->Tomorrow(), this);
}

// Kisses of other citizens are dropped, as the achievements belong to the player.
void HumanData::IncCountKiss()
{
    if (!IsPlayer()) {
        return;
    }
    if (const std::shared_ptr<AchievementData>& record = WorldData::Achievement()) {
        record->UpdateCount(AchievementData::Condition::Kiss, 1);
    }
}

// Ends the first engagement in list order and leaves later ones. The entry is changed in place and
// kept, and the citizen is marked changed only then. Without a list or a fiance the result is
// false.
bool HumanData::CancelFiance()
{
    if (!friendInfos) {
        return false;
    }
    for (FriendInfo& info : *friendInfos) {
        if (info.IsExist() && info.Rank() == FriendRank::Fiance) {
            info.CancelFiance();
            MarkChanged();
            return true;
        }
    }
    return false;
}

} // namespace kingdom
