// FishingCompetition: the ranking's views, the entries while the competition runs, the prizes and the saved record.
#include "battle/FishingCompetition.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "events/schedule/EventCheck.h"
#include "master/MasterDistribution.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps a short ranking of catches, heaviest first, and pays out by place. A delivered fish is
// weighed and handed to UpdateRank, which alone decides whether it enters, replaces the same
// citizen's lighter catch or pushes out the last place. Entries hold a citizen's id rather than
// the citizen, so the views and the prizes look the person up at each call and must cope with
// finding none. The saved record keeps the places in order, and loading trusts that order without
// sorting again.
std::shared_ptr<HumanData> FishingCompetition::FishInfo::Human() const
{
    return who ? WorldData::FindHuman(who->Who()) : nullptr;
}

std::optional<std::string> FishingCompetition::FishInfo::Name() const
{
    const std::shared_ptr<HumanData> man = Human();
    return man ? man->FullName() : std::nullopt;
}

bool FishingCompetition::FishInfo::IsWho(const HumanData* man) const
{
    // Compared by id, so another object for the same citizen matches too; an entry without a
    // citizen matches nobody.
    return man != nullptr && who && who->Who() == man->ManId();
}

std::optional<FishingCompetition::FishInfo> FishingCompetition::PlayerInfo() const
{
    const HumanData* player = WorldData::PlayerData();
    return player ? GetInfo(player) : std::nullopt;
}

int32_t FishingCompetition::RankWeight(int32_t index) const
{
    return index >= 0 && index < static_cast<int32_t>(rankFish.size()) ? rankFish[static_cast<size_t>(index)].weight : 0;
}

std::shared_ptr<HumanData> FishingCompetition::RankHuman(int32_t index) const
{
    return index >= 0 && index < static_cast<int32_t>(rankFish.size()) ? rankFish[static_cast<size_t>(index)].Human()
                                                                        : nullptr;
}

std::optional<FishingCompetition::FishInfo> FishingCompetition::GetInfo(const HumanData* man) const
{
    for (const FishInfo& info : rankFish) {
        if (info.IsWho(man)) {
            return info;
        }
    }
    return std::nullopt;
}

namespace {

bool isCompetitionTime()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() && info->Today()->IsFishingCompetition();
}

} // namespace

bool FishingCompetition::UpdateRank(const std::shared_ptr<HumanData>& who, int32_t size)
{
    if (!who || !who->IsAdult() || !isCompetitionTime()) {
        return false;
    }
    // With the list full, the last place is the lightest, so a new catch must beat it: against a
    // third of 10, another 10 is refused and 11 goes on.
    if (static_cast<int32_t>(rankFish.size()) >= LimitRank && rankFish[LimitRank - 1].weight >= size) {
        return false;
    }
    const auto mine = std::find_if(rankFish.begin(), rankFish.end(), [&](const FishInfo& f) { return f.IsWho(who.get()); });
    if (mine != rankFish.end()) {
        if (mine->weight >= size) {
            return false;
        }
        // The old catch goes before the new one is added, which keeps one entry per citizen. The
        // iterator is invalid from here on.
        rankFish.erase(mine);
    }
    EventCheck::CleanFishingEventCheck(); // the fishing festival's cast is worked out again
    rankFish.push_back(FishInfo{ManID(who), size});
    changed = true;
    if (rankFish.size() > 1) {
        // The new catch was added at the end and the sort is stable, so on equal weights the
        // earlier catch keeps the better place.
        std::stable_sort(rankFish.begin(), rankFish.end(),
                         [](const FishInfo& x, const FishInfo& y) { return x.weight > y.weight; });
        // A full list of three has grown to four here, so dropping one entry restores the limit.
        if (static_cast<int32_t>(rankFish.size()) > LimitRank) {
            rankFish.pop_back();
        }
    }
    return true;
}

bool FishingCompetition::FishDelivery(const std::shared_ptr<HumanData>& man, uint32_t fish)
{
    // UpdateRank checks the same conditions, but asking first avoids weighing a fish that could
    // not enter.
    if (!man || !man->IsAdult() || !isCompetitionTime()) {
        return false;
    }
    const int32_t weight = man->GetFishWeight(fish, 1);
    return weight != 0 && UpdateRank(man, weight);
}

void FishingCompetition::Prize()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    using Category = MasterDistribution::CategoryIDs;
    static constexpr Category prizes[LimitRank] = {
        Category::FishingChamp, Category::FishingSecond, Category::FishingThird};
    for (int32_t rank = 0; rank < LimitRank && rank < static_cast<int32_t>(rankFish.size()); ++rank) {
        const std::shared_ptr<HumanData> man = rankFish[static_cast<size_t>(rank)].Human();
        if (!man) {
            // The place stays unpaid: the citizens below do not move up, because each prize is
            // tied to its index.
            continue;
        }
        if (rank == 0) {
            man->SetTitles(static_cast<uint32_t>(HumanData::Titles::FishMaster));
        }
        if (companys) {
            companys->Distribution(man, static_cast<uint32_t>(prizes[rank]), false);
        }
    }
}

void FishingCompetition::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(rankFish.size()));
    for (const FishInfo& info : rankFish) {
        const uint32_t id = info.who ? info.who->Who() : 0;
        SaveManager::Write(id);
        // An entry without a citizen is written as the id 0 alone, so Load5792 must make the same
        // test before reading a weight or the rest of the record shifts.
        if (id != 0) {
            SaveManager::Write(info.weight);
        }
    }
}

std::shared_ptr<FishingCompetition> FishingCompetition::Load5792()
{
    auto compe = std::make_shared<FishingCompetition>();
    const uint8_t count = SaveManager::ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
        FishInfo info;
        const uint32_t id = SaveManager::ReadUInt();
        if (id != 0) {
            info.who = ManID(id);
            info.weight = SaveManager::ReadInt();
        }
        compe->rankFish.push_back(info);
    }
    // A new competition starts as changed; one just read equals its saved record.
    compe->changed = false;
    return compe;
}

} // namespace kingdom
