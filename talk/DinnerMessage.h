// DinnerMessage: the dinner event's speech keywords: how the speaker names the people of the day, and the wording of today's dinner entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/EnumTable.h"

namespace kingdom {

class EventData;
class HumanData;

#define KINGDOM_DINNER_CONDITION(X)                                                                 \
    X(None, 0) X(Funeral, 1) X(BirthDay, 2) X(Marriage, 3) X(WhiteNight, 4) X(DragonMatch, 5)        \
    X(FinalMatch, 6) X(MatchDay, 7)

// One per dinner event.
class DinnerMessage {
public:
    KINGDOM_ENUM_IN_CLASS(Condition, int32_t, KINGDOM_DINNER_CONDITION)
    static constexpr int32_t MaxReplace = 64;

    explicit DinnerMessage(EventData* evtData) : evtData(evtData) {}

    // The speech with its dinner keywords filled; none when it cannot be spoken.
    std::optional<std::string> Convert(HumanData* speaker, const std::optional<std::string>& msg);

    // The entries of the resource in id order, read once.
    const std::vector<nlohmann::ordered_json>& loadJsonDinner();
    // Today's entry; none without an event or an eligible entry.
    std::optional<nlohmann::ordered_json> findJsonDinner();
    // A member of the home family fights today (at the final match, strikers do not count on
    // day 22 of a year without the cup).
    bool testFighter(bool isFinalMatch);
    // The speaker's wording in the keyword's object ("boy"/"man", "girl"/"woman").
    // Uses these entries instead of the resource (tests).
    void SetJsonDinner(std::vector<nlohmann::ordered_json> entries) { listJsonDinner = std::move(entries); }
    static std::optional<std::string> getSpeakMsg(const HumanData* speaker, const nlohmann::ordered_json& words);

private:
    bool eligible(const nlohmann::ordered_json& entry);
    // The person a name keyword names; found false when the keyword names nobody's kind.
    HumanData* personOf(const std::string& keyword, bool& isName);

    EventData* evtData;
    std::optional<std::vector<nlohmann::ordered_json>> listJsonDinner;
};

} // namespace kingdom
