// RivalData: the player's yearly rivals and their catch-up with the player.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "people/being/ManID.h"

namespace kingdom {

class HumanData;

class RivalData {
public:
    using RivalList = std::optional<std::vector<std::optional<ManID>>>;

    // No rivals named yet: both lists none.
    RivalData() = default;

    // The citizen's id is in that list (false for none or an empty list).
    bool IsFightRival(const HumanData* man) const;
    bool IsWorkRival(const HumanData* man) const;
    bool IsRival(const HumanData* man) const { return IsFightRival(man) || IsWorkRival(man); }

    const RivalList& FightRivals() const { return listFightRivals; }
    RivalList& FightRivals() { return listFightRivals; }
    const RivalList& WorkRivals() const { return listWorkRivals; }
    RivalList& WorkRivals() { return listWorkRivals; }

    // Chooses the player's rivals for the year: fight rivals among the knights, strikers and
    // gunners (and the farmers for a farmer), work rivals among the farmers and the player's own
    // institution. None before the start date; none for a child, traveller, king or temple member.
    void InitialyzeRivals();
    // The catch-up step, run by the clock on the changes of the part of the day within a day.
    void HoseiDaily();
    // After loading: entries whose citizen no longer exists leave both lists.
    void Rescue5067();
    // The catch-up gains for a rival with npc points against a player with pc points.
    static int32_t getHoseiJobPoint(int32_t npc, int32_t pc);
    static int32_t getHoseiExplorePoint(int32_t npc, int32_t pc);
    // The player earned job points; the rivals do not react.
    void OptionWorkingPoint(int32_t /*add*/) {}

    // The lists changed since the institutions were last saved (not saved itself).
    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The fight rivals, then the work rivals, each as a citizen-reference list (id 0 reads as a
    // missing entry).
    void Save5792() const;
    static std::shared_ptr<RivalData> Load5792();

private:
    // The best rival for the player among the list; none when nobody qualifies.
    std::shared_ptr<HumanData> scanRivals(const std::vector<std::shared_ptr<HumanData>>& list, const HumanData& pc) const;

    bool changed = false;
    RivalList listFightRivals;
    RivalList listWorkRivals;
};

} // namespace kingdom
