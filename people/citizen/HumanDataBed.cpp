// HumanData: home, bed, the citizen's free move and dates (their kinds, places, leads and the gate park).
#include "people/citizen/HumanData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Linear search over the area list. An empty list gives false.
bool listed(const AreaData::AreaList& areas, AreaName area)
{
    return std::find(areas.begin(), areas.end(), area) != areas.end();
}

} // namespace

// The tests run from strongest to weakest. Home restraint asks for bed at any hour, the player and
// daytime end the question, and only then do home, marriage and age count.
bool HumanData::isNeedBed(bool isEnable8415) const
{
    if (IsHomeRestraint()) {
        return true;
    }
    const GameDate* now = WorldData::Today();
    if (IsPlayer() || now == nullptr || now->ValueHour() != GameDate::Hour::Night) {
        return false;
    }
    // Someone still outside goes on to the staggered bedtimes below only when isEnable8415 is set.
    // Without it, night alone is enough.
    if (IsArrivedHome() || !isEnable8415) {
        return true;
    }
    const auto koku = static_cast<int32_t>(now->ValueKoku());
    // An unmarried adult may stay out while koku is 0 or 1 and needs bed from koku 2. A married
    // one needs it from the start of the night.
    if (IsAdult()) {
        return !(!IsMarriaged() && koku <= 1);
    }
    if (IsToddler() || IsFetus() || IsBaby()) {
        return true;
    }
    // Those who are neither adults nor small children get one koku of grace: false at koku 0, true
    // from koku 1.
    return koku >= 1;
}

// Outside the home this only sets the walk to HomeArea. Once home, it starts a free move around
// the bed at night or around the home area by day.
bool HumanData::GoHome()
{
    if (!IsArrivedHome()) {
        return setActionData(HomeArea());
    }
    const GameDate* now = WorldData::Today();
    const bool night = now && now->ValueHour() == GameDate::Hour::Night;
    // StartFreeMove sends people back to GoHome only while they are not home, so this call cannot
    // loop between the two.
    return StartFreeMove(night ? BedArea() : HomeArea());
}

// Works in stages over repeated calls: first the way home, then the way to the bed, and sleep only
// once the current area is the bed area.
bool HumanData::goBed()
{
    if (!IsArrivedHome()) {
        return GoHome();
    }
    if (NowArea() == BedArea()) {
        return StartSleep();
    }
    return setActionData(BedArea());
}

// Handles the night and talk rules for citizens, then leaves the move itself to AnimalData. The
// player skips both rules and goes straight to the base method.
bool HumanData::StartFreeMove(AreaName goal)
{
    if (!IsPlayer()) {
        const GameDate* now = WorldData::Today();
        // Without a date the hour counts as day, so nobody is sent home.
        const bool night = now && now->ValueHour() == GameDate::Hour::Night;
        // At home already, the walk home would only come back here.
        if (night && !AreaData::IsInside(NowArea()) && (goal == AreaName::unknown || !AreaData::IsInside(goal)) &&
            !IsArrivedHome()) {
            return GoHome();
        }
        // A talk partner is looked for only when no goal was given. If the talk cannot start, the
        // ordinary free move with an unknown goal still follows.
        if (goal == AreaName::unknown) {
            const std::shared_ptr<HumanData> you = getSystemTalk();
            if (you && !IsAlreadyTalk(you.get(), false) && StartTalkMove(you.get())) {
                return true;
            }
        }
    }
    return AnimalData::StartFreeMove(goal);
}

// Names the relation as seen from this person. Marriage is tested before the friend list, so a
// husband is reported as such whatever rank his friend entry holds.
HumanData::DateType HumanData::testPartner(const HumanData* you) const
{
    if (!IsAdult()) {
        return DateType::Child;
    }
    if (you == nullptr) {
        return DateType::Friend;
    }
    const std::shared_ptr<HumanData> husband = GetHusband();
    if (husband && husband.get() == you) {
        return DateType::Husband;
    }
    const FriendInfo info = FindFriend(you->ManId());
    if (!info.IsExist()) {
        return DateType::Friend;
    }
    const FriendRank rank = info.Rank();
    if (rank == FriendRank::BestFriend) {
        return DateType::BestFriend;
    }
    // Fiance is tested by name before the wider comparison below, which would otherwise report any
    // rank above BestFriend as Lover.
    if (rank == FriendRank::Fiance) {
        return DateType::Fiance;
    }
    if (rank > FriendRank::BestFriend) {
        return DateType::Lover;
    }
    return DateType::Friend;
}

// Draws an area from the list minus the excluded ones. The result is unknown when the list is null
// or empty, or when the exclusion leaves nothing.
AreaName HumanData::selectRandomArea(const AreaData::AreaList* list, const AreaData::AreaList* without) const
{
    if (list == nullptr || list->empty()) {
        return AreaName::unknown;
    }
    // Someone already in a listed area stays there. This looks at the full list, because the
    // exclusion applies only to the draw below.
    if (listed(*list, NowArea())) {
        return NowArea();
    }
    // The exclusion works on a copy, since callers pass shared lists such as
    // AreaData::PlantAreas().
    AreaData::AreaList pool = *list;
    if (without != nullptr && !without->empty()) {
        std::erase_if(pool, [without](AreaName area) { return listed(*without, area); });
        if (pool.empty()) {
            return AreaName::unknown;
        }
    }
    return AreaData::LotteryRandomArea(&pool);
}

// Drops the cached table, so the next GoDateSpot with a valid option reads DateArea again.
void HumanData::ResetDatePurpose()
{
    datePurpose.reset();
}

// Turns option into a date kind and a place, then starts leading there. The absolute value selects
// the kind; a negative sign changes only what dateMode stores, so -16 still picks a fishing spot
// but records the relation to the chaser.
void HumanData::GoDateSpot(HumanData* chaser, int32_t option)
{
    if (chaser == nullptr) {
        return;
    }
    const int32_t n = option < 0 ? -option : option;
    DateType key = DateType::Unknown;
    AreaName place = AreaName::unknown;
    // Set when a branch has drawn the place itself, so that the table lookup further down leaves
    // it alone.
    bool chosen = false;
    if (n == 0) {
        key = testPartner(chaser);
    } else if (n == 1) {
        key = chaser->IsMale() ? DateType::PriestMaster : DateType::MikoMaster;
    } else if (n == 2) {
        key = chaser->IsMale() ? DateType::PriestSlave : DateType::MikoSlave;
    } else if (n >= 3 && n <= 15) {
        // Maps 3 to 15 onto the DateType values 11 to 23, so this range depends on the numeric
        // order of that enum.
        key = static_cast<DateType>(n + 8);
    } else if (n == 16) {
        key = DateType::DateFishing;
        // The fishing spots are asked for the chaser if that one is a fish master, otherwise for
        // this person.
        const AreaData::AreaList spots = AreaData::GetFishingSpotAreas(chaser->IsFishMaster() ? chaser : this);
        place = selectRandomArea(&spots, nullptr);
        chosen = true;
    } else if (n == 17) {
        key = DateType::DatePlant;
        const AreaData::AreaList spots = AreaData::GetFishingSpotAreas(chaser->IsFishMaster() ? chaser : this);
        // Fishing spots are taken out of the plant areas before the draw, using the same choice of
        // person as the fishing date.
        place = selectRandomArea(&AreaData::PlantAreas(), &spots);
        chosen = true;
    } else if (n == 18) {
        key = DateType::DateMine;
        place = selectRandomArea(&AreaData::MineAreas(), nullptr);
        chosen = true;
    } else if (n == 19) {
        key = DateType::DateHerb;
        place = selectRandomArea(&AreaData::HerbAreas(), nullptr);
        chosen = true;
    } else if (n == 20) {
        key = DateType::School;
    } else if (n == 21) {
        key = DateType::Classroom;
    } else if (n == 22) {
        key = DateType::RiverCollect;
        place = selectRandomArea(&AreaData::RiverCollectAreas(), nullptr);
        chosen = true;
    } else {
        return;
    }
    // The table is read on first use and kept for later calls. If it cannot be read, the call ends
    // here even for a place already drawn, and the next call tries again.
    if (!datePurpose) {
        const std::optional<nlohmann::ordered_json> json = ResourceLoad::Json("DateArea");
        if (!json || !json->is_object()) {
            return;
        }
        datePurpose.emplace();
        for (const auto& [name, text] : json->items()) {
            // These kinds depend on the people involved and get their place from HomeArea below,
            // so their entries are not kept.
            if (name == "Home" || name == "MyHome" || name == "InheritStriker") {
                continue;
            }
            AreaData::AreaList areas;
            const std::string list = text.is_string() ? text.get<std::string>() : std::string();
            size_t start = 0;
            // Splits at commas without trimming. For "a,b" the first pass takes "a" and moves
            // start to 2, the second finds no comma, takes "b" and stops.
            while (true) {
                const size_t comma = list.find(',', start);
                const std::string piece = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                areas.push_back(EnumUtility::Parse<AreaName>(piece));
                if (comma == std::string::npos) {
                    break;
                }
                start = comma + 1;
            }
            (*datePurpose)[EnumUtility::Parse<DateType>(name)] = std::move(areas);
        }
    }
    if (!chosen) {
        if (key == DateType::MyHome || key == DateType::InheritStriker) {
            place = HomeArea();
        } else if (key == DateType::Home) {
            place = chaser->HomeArea();
        } else if (const auto it = datePurpose->find(key); it != datePurpose->end()) {
            AreaData::AreaList pool = it->second;
            // Both people need the licence for an area, so the pool is filtered once for each. It
            // is a copy, which keeps the cached table whole.
            std::erase_if(pool, [this](AreaName area) { return !AreaData::TestDungeonLicense(this, area, true, false); });
            std::erase_if(pool, [chaser](AreaName area) { return !AreaData::TestDungeonLicense(chaser, area, true, false); });
            if (!pool.empty()) {
                // The index stays within the pool only because the upper end of RangeRandom is
                // excluded.
                place = pool[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(pool.size())))];
            }
        }
    }
    // With no usable place, dateMode and the current action stay as they were.
    if (!AreaNameExt::IsEnable(place)) {
        return;
    }
    dateMode = static_cast<uint8_t>(option < 0 ? testPartner(chaser) : key);
    setActionData(ActionData::ActionCode::DateLead, place);
}

// Sets the lead action again towards its stored target when this person has not arrived there.
// False means there was no lead to resume.
bool HumanData::RecoverDateLead()
{
    if (dateMode == 0 || !actionData || actionData->Action() != ActionData::ActionCode::DateLead) {
        return false;
    }
    // The target is copied out before setActionData, which works on the same action record.
    const AreaName target = actionData->StoredTargetArea();
    if (!AreaNameExt::IsEnable(target) || NowArea() == target) {
        return false;
    }
    setActionData(ActionData::ActionCode::DateLead, target);
    return true;
}

// A citizen with a view walks to the park, while one without is put there at once. The result is
// true in both cases.
bool HumanData::GoGatePark()
{
    constexpr AreaName park = AreaName::area_gatepark;
    if (IsView()) {
        const bool there = NowArea() == park && GoalArea() == park && actionData &&
                           actionData->Result() == ActionData::ResultCode::Stay;
        // A walk to somewhere else is cancelled first. Someone already staying at the park keeps
        // the destination untouched.
        if (!there) {
            if (Animal* actor = ViewObject()) {
                actor->CancelDestination();
            }
        }
        setActionData(park);
    } else if (NowArea() != park) {
        setActionData(park);
        ChangeCurrentArea(park, false);
    }
    return true;
}

// Takes part only in the afternoon and with a living partner for today. True means the date was
// handled, even if the couple is still on the way.
bool HumanData::GoDatePark()
{
    const std::shared_ptr<CoupleDate>& date = TodayDate();
    const std::shared_ptr<HumanData> partner = date ? date->Data() : nullptr;
    const GameDate* now = WorldData::Today();
    if (!partner || !partner->IsLiving() || now == nullptr || now->ValueHour() != GameDate::Hour::Afternoon) {
        return false;
    }
    constexpr AreaName park = AreaName::area_gatepark;
    if (NowArea() == park && partner->NowArea() == park && partner->IsEnableTalk()) {
        // The talk marks are cleared on both sides before the talk starts, since each person keeps
        // marks of their own.
        ClearTodayTalkMark(partner.get());
        partner->ClearTodayTalkMark(this);
        StartTalkMove(partner.get());
    } else {
        GoGatePark();
    }
    return true;
}

} // namespace kingdom
