// SaveInfo: the daily boost, the grants of boost time with the roaming beast, and the player's charm boost.
#include "ui/framework/root/RootServices.h"
#include "world/save/SaveInfo.h"

#include <algorithm>
#include <limits>

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "field/Animal.h"
#include "people/kinds/BeastData.h"
#include "people/citizen/HumanData.h"
#include "server/features/PremiumData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Periods of charm boost one perfume gives.
constexpr int32_t charmBoostPeriods = 4;

} // namespace

bool SaveInfo::IsBoost() { return WorldData::IsBoost(); }

float SaveInfo::LeftBoost() { return WorldData::LeftBoost(); }

// Seconds of the automatic daily boost: half an hour for a premium player, five minutes otherwise.
int32_t SaveInfo::autoBoostSec() { return PremiumData::IsPremium() ? 1800 : 300; }

// Only the first koku of the morning still counts on day 2; from the next koku on, the record
// treats the game as begun.
bool SaveInfo::isBeforeBegin() const
{
    if (today->ValueYear() != GameDate::BeginYear) {
        return false;
    }
    const int32_t day = today->ValueDay();
    return day == 0 || day == 1 ||
           (day == 2 && today->ValueHour() == GameDate::Hour::Morning && today->ValueKoku() == GameDate::Koku::First);
}

// Picks the time whose date decides whether today's boost is used. Past times beat times ahead; of
// two past ones the later wins, of two ahead the earlier. At 12:00, 07:00 and 10:00 give 10:00,
// while 14:00 and 17:00 give 14:00. A time equal to now counts as ahead.
DateTime SaveInfo::getBoostUpdateTime(const DateTime& last, const DateTime& update, const DateTime& now)
{
    // The minimum value stands for no server update. It has to leave here, or it would count as
    // past and beat a last boost that lies ahead.
    if (update == DateTime::MinValue()) {
        return last;
    }
    const bool lastPast = last < now;
    const bool updatePast = update < now;
    if (!lastPast && !updatePast) {
        return std::min(last, update);
    }
    if (lastPast && !updatePast) {
        return last;
    }
    if (updatePast && !lastPast) {
        return update;
    }
    return std::max(last, update);
}

void SaveInfo::UpdateBoost(float /*timer*/)
{
    const DateTime now = GameSystem::CorrectedNow();
    const DateTime reference =
        getBoostUpdateTime(lastAutoBoostTime, WorldData::GetBoostUpdateTime(), now);
    // A day spent boosted, or before the start, uses up that day's automatic boost.
    if (IsBoost() || isBeforeBegin()) {
        // Stamped on every boosted pass, so a boost running past midnight uses up the new date as
        // well.
        lastAutoBoostTime = now;
        markChanged();
        return;
    }
    // The game clock opens the grant, the real date below limits it. Leaving here without a stamp
    // keeps the day's boost available for a later game morning.
    if (today->ValueHour() != GameDate::Hour::Morning || today->ValueKoku() != GameDate::Koku::First) {
        return;
    }
    // Calendar dates are compared, not elapsed hours: a boost at 23:50 does not block one at
    // 00:10.
    if (now.Date() == reference.Date()) {
        return;
    }
    const HumanData* player = WorldData::PlayerData();
    ResetBoost(autoBoostSec(), player != nullptr && player->IsView());
    // Set before the save starts, so that the save can carry the used-up day.
    lastAutoBoostTime = now;
    markChanged();
    WorldData::SavePC(false, true);
}

// Summons the beast even when the world adds no time, as with over an hour left; the form in
// seconds stops first if its time is refused.
void SaveInfo::ResetBoost(bool half, bool view)
{
    WorldData::ResetBoost(half);
    summonBeast(view);
}

bool SaveInfo::ResetBoost(float sec, bool view)
{
    if (!WorldData::AddBoostSec(sec)) {
        return false;
    }
    summonBeast(view);
    return true;
}

void SaveInfo::summonBeast(bool view)
{
    markChanged();
    // The type is qualified because inside this class plain BeastData names the method.
    std::shared_ptr<kingdom::BeastData> beast = BeastData();
    if (!beast) {
        // No beast is made once the ids have run out.
        if ((beast = WorldData::CreateBeast())) {
            beastId = beast->AnimalId();
            beastData = beast;
            beast->ResetStartArea();
        }
    } else if (beast->IsHide()) {
        beast->ResetStartArea();
    } else {
        // Already out, so the grant is owed as a further run, which ArrivedBeast pays off at the
        // orchard.
        ++beastCount;
    }
    if (!view) {
        return;
    }
    if (GameSystem* system = GameSystem::Instance()) {
        if (AudioSystem* audio = system->AudioManager()) {
            audio->PlaySE("se_summon");
        }
    }
    if (RootServices* root = RootServices::FindAreaRoot()) {
        root->StartBoostAnimation();
    }
}

std::shared_ptr<kingdom::BeastData> SaveInfo::BeastData()
{
    if (beastData) {
        return beastData;
    }
    if (beastId == 0) {
        return nullptr;
    }
    // After a load only the id is known. If it finds nothing, or another kind of animal, the
    // result is null and the next summons creates a new beast.
    beastData = std::dynamic_pointer_cast<kingdom::BeastData>(WorldData::FindAnimal(beastId));
    return beastData;
}

void SaveInfo::ArrivedBeast()
{
    const std::shared_ptr<kingdom::BeastData> beast = BeastData();
    if (!beast) {
        return;
    }
    if (!AreaNameExt::IsEqual(beast->NowArea(), AreaName::area_orchard)) {
        if (beast->IsActive() && !beast->IsView()) {
            WorldData::AppendCurrentAreaAnimals(beast);
        }
        // Not yet at the orchard: the clearing walk goes on towards it.
        beast->StartClearMove();
        return;
    }
    markChanged();
    // Owed runs come before removal: with a count of 2 the beast restarts twice and leaves on the
    // third arrival.
    if (beastCount > 0) {
        --beastCount;
        beast->ResetStartArea();
        return;
    }
    // Must precede the area change below, since being active depends on the beast's area.
    if (beast->IsActive()) {
        WorldData::DeleteCurrentAreaAnimals(beast.get());
    }
    beast->SetNowArea(AreaData::YomiArea());
    WorldData::RemoveAnimal(beast);
    // The record still holds this beast, and the hidden flag makes the next summons restart it
    // instead of counting an owed run.
    beast->SetIsHide(true);
    if (Animal* actor = beast->ViewObject()) {
        actor->SetDelayDestroyMyself();
        beast->ClearViewObject();
    } else {
        WorldData::CancelWaitDraw(beast.get());
    }
}

bool SaveInfo::AddBoostCharmPC(int32_t value)
{
    markChanged();
    if (pcCharmBoostTime < 1 || pcCharmBoostValue == 0) {
        pcCharmBoostValue = value;
    } else {
        const float time = static_cast<float>(pcCharmBoostTime);
        // Mean weighted by periods: 20 added to strength 10 with 6 periods left gives (20 x 4 + 6
        // x 10) / 10 = 14. The old time is the weight, so it is raised only afterwards.
        const float mean = (static_cast<float>(value) * static_cast<float>(charmBoostPeriods) +
                            time * static_cast<float>(pcCharmBoostValue)) /
                           (time + static_cast<float>(charmBoostPeriods));
        pcCharmBoostValue = EngineUtility::FloatToInt(mean);
    }
    // A damaged record's time stays at the largest value rather than wrapping round.
    pcCharmBoostTime = static_cast<int32_t>(std::min<int64_t>(
        static_cast<int64_t>(pcCharmBoostTime) + charmBoostPeriods, std::numeric_limits<int32_t>::max()));
    return true;
}

void SaveInfo::DecBoostCharmPC()
{
    // A time below 0 (a damaged record) counts as no time left, like 0.
    if (pcCharmBoostTime <= 0) {
        return;
    }
    --pcCharmBoostTime;
    // Reached once per boost, on the step from 1 to 0, so the perfume wears off a single time.
    if (pcCharmBoostTime <= 0) {
        if (HumanData* player = WorldData::PlayerData()) {
            player->DecPerfume();
        }
    }
    markChanged();
}

} // namespace kingdom
