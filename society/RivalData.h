// RivalData: the player's yearly rivals and their catch-up with the player.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "people/ManID.h"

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

    // The catch-up step, run by the clock on the changes of the part of the day within a day.
    void HoseiDaily();

    // The fight rivals, then the work rivals, each as a citizen-reference list (id 0 reads as a
    // missing entry).
    void Save5792() const;
    static std::shared_ptr<RivalData> Load5792();

private:
    RivalList listFightRivals;
    RivalList listWorkRivals;
};

} // namespace kingdom
