// CompanyFarmer: the farmers' ranking and the bazaar's shop man, with the company's saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "events/schedule/EventLabel.h"
#include "people/being/ManID.h"
#include "society/RankManager.h"

namespace kingdom {

class HumanData;

// Thirty-three ranked farmers in three tiers: rank 0 is the farmer leader, 1 and 2 the sub-leaders
// (tier A), 3 to 12 the caretakers (tier B), 13 to 32 the administrators (tier C). The shop man
// keeps the bazaar stall for the year.
class CompanyFarmer {
public:
    using HumanList = std::optional<std::vector<std::shared_ptr<HumanData>>>;

    static constexpr int32_t CountArank = 3;
    static constexpr int32_t CountBrank = 10;
    static constexpr int32_t CountCrank = 20;
    static constexpr int32_t totalCount = CountArank + CountBrank + CountCrank;
    static constexpr int32_t dropABcount = 3;
    static constexpr int32_t dropCcount = 5;

    // A new ranking, no shop man, changed.
    CompanyFarmer() : rankData(std::make_shared<RankManager>()) {}

    const std::shared_ptr<RankManager>& RankData() const { return rankData; }
    const std::optional<ManID>& ShopManId() const { return shopMan; }
    void SetShopManId(std::optional<ManID> value) { shopMan = std::move(value); }
    // The shop man's citizen, or null.
    std::shared_ptr<HumanData> ShopMan() const;
    // The citizen is the year's shop man (by id).
    bool IsShopMan(const HumanData* who) const;

    // ---- The ranking ----

    // The ranking's first living member, or null.
    std::shared_ptr<HumanData> Leader() const;
    // Every ranked farmer whose citizen exists, in rank order; none when there is none.
    HumanList AllMembers() const;
    // Next year's ranking as citizens (empty when none is prepared).
    std::vector<std::shared_ptr<HumanData>> NextMembers() const;
    // The entry at index of AllMembers, null outside it.
    std::shared_ptr<HumanData> GetMember(int32_t index) const;
    // The ranking's living members.
    int32_t CountLifeMember() const { return rankData ? rankData->CountLifeMember() : 0; }
    // The leader is the player and not critically ill.
    bool IsLeaderPC() const;
    // Who leads the farmers at the event; a mother of today may at a new-year or year-end event.
    std::shared_ptr<HumanData> EventLifeLeader(EventLabel curEvt) const;
    // Adds the citizen to the ranking (at most 33 ranks); its position or -1. Changed.
    int32_t Add(const std::shared_ptr<HumanData>& man);

    // ---- The council ----
    // The council member among the 33 ranks.
    std::shared_ptr<HumanData> DietMember() const;

    // Next year's chief by the farmers' rule (never one of the gunners' next year).
    std::shared_ptr<HumanData> NextChief();
    // The ranking's deputy scan.
    std::shared_ptr<HumanData> ScanDeputy(std::vector<std::shared_ptr<HumanData>> disables);

    // ---- The calendar's farm days ----

    // While the farm-work policy holds, every ranked farmer gets 2500 gold (5000 under the
    // farm-emphasis policy); the amount when the player was among them, else 0.
    int32_t FarmerSupportGold() const;
    // Day 0: next year's ranking takes effect. Changed.
    void SetupNewYear();
    // Day 28: next year's ranking by the year's job points among every eligible citizen; the
    // first of the second tier keeps the bazaar stall, else the stall closes. Changed.
    void SortFarm(const std::vector<std::optional<ManID>>& nextKnights);
    // The farmers' salary by rank group from the year's job points.
    int32_t CalcPayroll(const std::shared_ptr<HumanData>& man);

    // The ranking forgets the citizen; the year's shop man gives up the stall. Changed.
    void Kill(const HumanData* man);
    // The bazaar stall closes: the shop man is cleared.
    void CleanupShop();

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The ranking (no presence byte), then the shop man as a citizen reference.
    void Save5792() const;
    static std::shared_ptr<CompanyFarmer> Load5792();

private:
    bool changed = true;
    std::shared_ptr<RankManager> rankData;
    std::optional<ManID> shopMan;
};

} // namespace kingdom
