// SkipData: what the player does with the time of a skip (money, work or study, exploring, talks) and the message the field shows for it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"

namespace kingdom {

class HumanData;

class SkipData {
public:
#define KINGDOM_SKIP_ACTION(X) X(None, 0) X(Gold, 1) X(Working, 2) X(Explore, 3) X(Talk, 4)
    KINGDOM_ENUM_IN_CLASS(SkipAction, int32_t, KINGDOM_SKIP_ACTION)
#undef KINGDOM_SKIP_ACTION

    // The amounts of the activities.
    static constexpr int32_t Gold = 200;
    static constexpr int32_t Delivery = 50;
    static constexpr int32_t School = 1;
    static constexpr int32_t Explore = 12;
    static constexpr int32_t Exp10 = 10;
    static constexpr int32_t Exp20 = 20;
    static constexpr int32_t ExpMini = 100;
    static constexpr int32_t ExpBig = 1040;
    static constexpr int32_t Imp = 200;

    // The citizens the player met in the last talk activity; none after any other activity.
    static const std::optional<std::vector<std::shared_ptr<HumanData>>>& Friends() { return friends; }

    // Draws the activity (none at night; a drawn None is drawn once more), applies it to the
    // player and gives the message; without a player nothing changes and the message is None's.
    static std::optional<std::string> ExecutePlayersSkipAction();

    // Back to the start state (new game, back to title, tests).
    static void Reset() { friends.reset(); }

private:
    friend class SkipDataTestAccess;

    // Applies the activity to the player and gives its message.
    static std::optional<std::string> execute(SkipAction action, HumanData* pc);
    static void talk(HumanData& pc);

    static inline std::optional<std::vector<std::shared_ptr<HumanData>>> friends;
};

} // namespace kingdom
