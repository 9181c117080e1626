// EventMessage: a scripted event's speech filled with its actors' names, the 104 facts of the day, the talk placeholders and the school lesson texts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kingdom {

class AnimalData;
class EventData;
class HumanData;

// A static class.
class EventMessage {
public:
    using evtStringDelegate = std::function<std::optional<std::string>()>;
    static constexpr std::string_view headKey = "$(";
    static constexpr std::string_view footKey = ")$";
    // Replacements of fixed keys in one speech before the scan gives up.
    static constexpr int32_t MaxReplace = 64;

    // The speech expanded; none when it cannot be spoken. A text without "$(" comes back as it is.
    static std::optional<std::string> Convert(const std::string& msg, AnimalData* speaker, EventData* evtData);

    // The fixed keys with their value operations, in scan order.
    static const std::vector<std::pair<std::string, evtStringDelegate>>& EvtFuncs();
    // The arena text of key for the battle count: the entry of that number, else the one of the
    // largest number read; none without resource, key or entries, or for a negative count.
    static std::optional<std::string> scanPvpMessage(std::string_view key, int32_t count);
    // Forgets the arena resource read (tests).
    static void ResetClassState();
    // The speaker of the conversion under way (its citizen record); null outside one.
    static HumanData* CurrentSpeaker() { return currentSpeaker; }

private:
    static std::optional<std::string> cvtEvtString(const std::string& msg, AnimalData* speaker, EventData* evtData);
    static std::optional<std::string> redmine2150(std::string text, AnimalData* speaker, EventData* evtData);
    static std::optional<std::string> cvtLesson(std::string text);

    static inline HumanData* currentSpeaker = nullptr;
};

} // namespace kingdom
