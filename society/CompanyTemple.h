// CompanyTemple: the temple's four posts (head shrine maiden, head priest and their apprentices), with its saved record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/util/EnumTable.h"
#include "people/ManID.h"

namespace kingdom {

// Who may hold a post, the daily supplement and the hand-over come with the temple's own rules;
// this holds the posts and their record.
class CompanyTemple {
public:
#define KINGDOM_TEMPLE_RANK(X) X(MikoMaster, 0) X(PriestMaster, 1) X(MikoSlave, 2) X(PriestSlave, 3) X(Limit, 4)
    KINGDOM_ENUM_IN_CLASS(TempleRank, int32_t, KINGDOM_TEMPLE_RANK)
#undef KINGDOM_TEMPLE_RANK

    using Posts = std::array<std::optional<ManID>, 4>;

    // Four empty posts, changed.
    CompanyTemple() = default;

    const Posts& DicMembers() const { return dicMembers; }
    Posts& DicMembers() { return dicMembers; }

    // The holder of each post; null or 0 for an empty post.
    std::shared_ptr<HumanData> GetMikoMaster() const { return getValue(TempleRank::MikoMaster); }
    std::shared_ptr<HumanData> GetPriestMaster() const { return getValue(TempleRank::PriestMaster); }
    std::shared_ptr<HumanData> GetMikoSlave() const { return getValue(TempleRank::MikoSlave); }
    std::shared_ptr<HumanData> GetPriestSlave() const { return getValue(TempleRank::PriestSlave); }
    uint32_t WhoMikoMaster() const { return whoValue(TempleRank::MikoMaster); }
    uint32_t WhoPriestMaster() const { return whoValue(TempleRank::PriestMaster); }
    uint32_t WhoMikoSlave() const { return whoValue(TempleRank::MikoSlave); }
    uint32_t WhoPriestSlave() const { return whoValue(TempleRank::PriestSlave); }
    // The post who holds; Limit for id 0 or someone without a post.
    TempleRank findRank(uint32_t who) const;
    bool IsMiko(uint32_t who) const { return isRank(who, TempleRank::MikoMaster, TempleRank::MikoSlave); }
    bool IsPriest(uint32_t who) const { return isRank(who, TempleRank::PriestMaster, TempleRank::PriestSlave); }
    bool IsMaster(uint32_t who) const { return isRank(who, TempleRank::MikoMaster, TempleRank::PriestMaster); }
    bool IsSlave(uint32_t who) const { return isRank(who, TempleRank::MikoSlave, TempleRank::PriestSlave); }

    // A citizen fit for a free post, or none.
    // pending: the temple's candidates for its free posts
    std::shared_ptr<HumanData> ScanNewStaff() { return nullptr; }
    // Whether the citizen fits a free post; with execute it takes the first that fits.
    // pending: the temple's posts taken by a candidate
    bool IsJoin(const std::shared_ptr<HumanData>& /*man*/, bool /*execute*/) { return false; }

    // Empties the post the citizen holds; true when it was an apprentice's post. Changed in any
    // case.
    bool Kill(const HumanData* kill);

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The four posts as one citizen-reference list (presence 1, count 4).
    void Save5792() const;
    // A missing list, a count of 0 or above 4 leaves every post empty.
    static std::shared_ptr<CompanyTemple> Load5792();

private:
    std::shared_ptr<HumanData> getValue(TempleRank rank) const;
    uint32_t whoValue(TempleRank rank) const;
    bool isRank(uint32_t who, TempleRank a, TempleRank b) const
    {
        const TempleRank rank = findRank(who);
        return rank == a || rank == b;
    }

    bool changed = true;
    Posts dicMembers;
};

} // namespace kingdom
