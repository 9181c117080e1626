// HumanData: the points a citizen earns, its match records and the ordering keys by which tournament fighters and knights are ranked.
#include "people/citizen/HumanData.h"

#include <algorithm>
#include <limits>

#include "core/util/EngineUtility.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The grant within this year's cap: reaching the cap's next value leaves only the room below it
// (0 or less once the cap is reached). Computed wide so that a large grant cannot wrap past it.
int32_t capLocal(const EarnedPoints& points, int32_t grant, int32_t limit)
{
    return int64_t{points.Local()} + grant > limit ? limit - points.Local() : grant;
}

// Adds a grant above 0 to this year's and the total points; the records are then changed.
bool addPoint(EarnedPoints& points, int32_t grant)
{
    if (!points.AddPoint(grant)) {
        return false;
    }
    AnimalData::MarkChanged();
    return true;
}

} // namespace

bool HumanData::CompleteAchievement(AchievementData::Kind what) const
{
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    return IsPlayer() && achievement && achievement->SetComplete(what);
}

float HumanData::SaleMagnitude() const
{
    const float v = IsEquipEnchant() ? GetEnchantEffectValue(ItemType::BusinessAcumen, false) : 0.0f;
    return v > 0.0f ? 1.0f + v / 100.0f : 1.0f;
}

float HumanData::JobPointMagnitude() const
{
    float magnitude = IsAgriculture() ? 1.2f : 1.0f;
    const float v = IsEquipEnchant() ? GetEnchantEffectValue(ItemType::BoostJobPoint, false) : 0.0f;
    if (v > 0.0f) {
        magnitude += v / 100.0f;
    }
    return magnitude;
}

int32_t HumanData::AddJobPoint(int32_t add, bool test)
{
    if (!IsAdult() || !jobPoint) {
        return 0;
    }
    const int32_t scaled =
        EngineUtility::FloatToInt(EngineUtility::MultipleFloat(JobPointMagnitude(), static_cast<float>(add)));
    const int32_t grant = capLocal(*jobPoint, scaled, LimitJobPointLocal);
    if (test || !addPoint(*jobPoint, grant)) {
        return grant;
    }
    if (IsPlayer()) {
        testPointBlink(MasterQuest::RewardType::Job);
    }
    AddEffectToTop("uppoint");
    return grant;
}

bool HumanData::AddExplorePoint(int32_t add, bool inchiki)
{
    if (!explorePoint) {
        return false;
    }
    // The citizens who share the player's gains get theirs twice.
    if (inchiki && !IsPlayer()) {
        add = static_cast<int32_t>(std::clamp<int64_t>(int64_t{add} * 2, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
    }
    if (!addPoint(*explorePoint, capLocal(*explorePoint, add, LimitExplorePointLocal))) {
        return false;
    }
    if (IsPlayer()) {
        testPointBlink(MasterQuest::RewardType::Explore);
    }
    return true;
}

bool HumanData::AddSchoolPoint(int32_t add)
{
    if (!IsStudent() || !schoolPoint) {
        return false;
    }
    if (!addPoint(*schoolPoint, capLocal(*schoolPoint, add, LimitSchoolPointLocal))) {
        return false;
    }
    if (IsPlayer()) {
        testPointBlink(MasterQuest::RewardType::School);
    }
    return true;
}

WinLossRecord::ResultCode HumanData::MatchResult() const
{
    return matchPointLocal ? matchPointLocal->Result() : WinLossRecord::ResultCode::Unknown;
}

bool HumanData::IsMatchWinner() const
{
    using R = WinLossRecord::ResultCode;
    const R result = MatchResult();
    return result == R::FirstWin || result == R::SecondWin || result == R::SemifinalWin || result == R::Champion;
}

bool HumanData::IsMatchLoser() const
{
    using R = WinLossRecord::ResultCode;
    const R result = MatchResult();
    return result == R::FirstLose || result == R::SecondLose || result == R::SemifinalLose || result == R::FinishSecond;
}

void HumanData::MatchEntry()
{
    MarkChanged();
    if (matchPointLocal) {
        matchPointLocal->Entry();
    }
    setDisableSimleSavePC();
}

void HumanData::SkipEntryForSeed()
{
    MarkChanged();
    if (matchPointLocal) {
        matchPointLocal->Seed();
    }
    setDisableSimleSavePC();
}

void HumanData::IncWin()
{
    setDisableSimleSavePC();
    if (matchPointTotal) {
        matchPointTotal->IncWin();
    }
    if (matchPointLocal) {
        matchPointLocal->IncWin();
    }
    MarkChanged();
    if (IsPlayer() && !WorldData::IsMakingInitialData()) {
        if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
            achievement->UpdateCount(AchievementData::Condition::MatchWin, 1);
        }
    }
}

void HumanData::IncLose()
{
    if (matchPointTotal) {
        matchPointTotal->IncLoss();
    }
    if (matchPointLocal) {
        matchPointLocal->IncLoss();
    }
    MarkChanged();
    setDisableSimleSavePC();
}

int32_t HumanData::TournamentWinPoint() const
{
    // After the yearly reset of points last year's standing still ranks the knights.
    if (const int32_t remembered = WorldData::PeekLocalMatchOld(ManId()); remembered != 0) {
        return remembered;
    }
    // Computed wide: the season counters are 16-bit and would overflow 32 bits at their extremes.
    const WinLossRecord* local = MatchPointLocal();
    const int64_t result = local ? static_cast<int64_t>(local->Result()) : 0;
    const int64_t wins = local ? local->Win() : 0;
    const int64_t explore = std::min<int64_t>(ExplorePointLocal(), LimitExplorePointLocal);
    const int64_t key = result * 10000000 + wins * 100000 + explore;
    return static_cast<int32_t>(std::clamp<int64_t>(key, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t HumanData::TournamentWinPointForChoose() const
{
    const WinLossRecord* total = MatchPointTotal();
    if (!total) {
        return 0;
    }
    const int32_t wins = total->Win();
    if (total->All() == 0) {
        return wins;
    }
    const float ratio = static_cast<float>(wins) / static_cast<float>(total->All()) * 1000.0f;
    return wins + static_cast<int32_t>(ratio) * 10000;
}

} // namespace kingdom
