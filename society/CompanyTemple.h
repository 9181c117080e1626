// CompanyTemple: the temple's four posts (head shrine maiden, head priest and their apprentices), with its saved record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/util/EnumTable.h"
#include "people/being/ManID.h"

namespace kingdom {

class AnimalData;
class HumanData;

// A citizen holding a post belongs to the group Temple. Posts are tried master first, so a
// newcomer who already carries a temple title may take a master's post.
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

    using funcDelegate = bool (*)(const HumanData* man);

    // The post's join test; null for Limit and above.
    static funcDelegate function(TempleRank rank);
    // Any post: a commoner (or a farmer outside rank group A) who lives outside the king's house
    // and is neither the living heir, the heir's spouse, a child of the heir nor married to one.
    static bool templeJobChecker(const HumanData* man);
    // The join tests of the four posts (a living adult of the post's sex).
    static bool joinOldFemale(const HumanData* man);
    static bool joinOldMale(const HumanData* man);
    static bool joinYoungFemale(const HumanData* man);
    static bool joinYoungMale(const HumanData* man);
    // Never an arena opponent or a first-generation player; else the post's join test.
    static bool testJoin(TempleRank rank, const HumanData* man);
    // A citizen, adult, not due to retire, passing testJoin for the post.
    static bool TestMikoMasterCandidate(const AnimalData* mob) { return testCandidate(TempleRank::MikoMaster, mob); }
    static bool TestPriestMasterCandidate(const AnimalData* mob) { return testCandidate(TempleRank::PriestMaster, mob); }
    static bool TestMikoSlaveCandidate(const AnimalData* mob) { return testCandidate(TempleRank::MikoSlave, mob); }
    static bool TestPriestSlaveCandidate(const AnimalData* mob) { return testCandidate(TempleRank::PriestSlave, mob); }

    // Whether the citizen can take a free post (masters first); with exeJoin it takes it.
    bool IsJoin(const std::shared_ptr<HumanData>& man, bool exeJoin);
    // Candidates for a post among the citizens; null when none.
    std::shared_ptr<HumanData> ScanNewMikoSlaveCandidate() const { return choiceSlaveCandidate(scanCandidates(TempleRank::MikoSlave, true)); }
    std::shared_ptr<HumanData> ScanNewPriestSlaveCandidate() const { return choiceSlaveCandidate(scanCandidates(TempleRank::PriestSlave, true)); }
    std::shared_ptr<HumanData> ScanNewMikoMasterCandidate() const { return pickupNewMaster(scanCandidates(TempleRank::MikoMaster, false)); }
    std::shared_ptr<HumanData> ScanNewPriestMasterCandidate() const { return pickupNewMaster(scanCandidates(TempleRank::PriestMaster, false)); }
    // The next person to fill an empty post (servants first; a new citizen is made when nobody
    // fits), or null.
    std::shared_ptr<HumanData> ScanNewStaff();
    // Hands from's post on to to (same sex, from of the temple, to a commoner or farmer); false,
    // nothing changed, on any failed condition or when from lives in a temple home and no free
    // house is left.
    bool ChangeNextGeneration(const std::shared_ptr<HumanData>& from, const std::shared_ptr<HumanData>& to);
    // Pays the holder's yearly salary (40,000 + job points for a master, 20,000 + 1.2 x job points
    // for a servant, 0 without a post) and returns it.
    int32_t CalcPayroll(HumanData* man) const;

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
    using Candidates = std::vector<std::shared_ptr<HumanData>>;
    static bool testCandidate(TempleRank rank, const AnimalData* mob);
    // Fit citizens of the post's sex passing testJoin (and, for servants, not due to retire).
    static Candidates scanCandidates(TempleRank rank, bool slave);
    // Untitled first when any, youngest first; the youngest 60 % of the time, else any.
    static std::shared_ptr<HumanData> choiceSlaveCandidate(Candidates list);
    // Oldest first: a single one over prime age, an older one over prime before a young one, or
    // the first single one; else the youngest.
    static std::shared_ptr<HumanData> pickupNewMaster(Candidates list);
    // The woman's post first, then the man's: the first empty one that finds somebody.
    std::shared_ptr<HumanData> scanNewPosts(TempleRank female, TempleRank male) const;
    // The candidate for an empty post, else a new adult of the post's sex carrying Bishop.
    std::shared_ptr<HumanData> scanNewPost(TempleRank rank) const;
    void changeHome(const std::shared_ptr<HumanData>& man, TempleRank rank);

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
