// MasterMessage: one variant of a conversation keyword: its conditions and the text, motion and face it fills in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"
#include "master/MessageCondition.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterMessage {
public:
    static constexpr std::string_view SerialTypeName = "MasterMessage";

    MasterMessage() = default;
    // Nullopt without "id", "key", "msg" or "date", with an "id" or "face" that does not read, or
    // with a value that is no JSON string. A missing or empty condition is None; an unknown name
    // is None too and leaves the enumeration error set.
    static std::optional<MasterMessage> FromJson(const engine::JsonValue& row);
    // A row cached without a listener-character condition reads it as None and marks the caches
    // for clearing.
    static MasterMessage FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    // The keyword; an empty one is never indexed.
    const std::string& Key() const { return key; }
    MsgHour Hour() const { return hour; }
    MsgWeather Weather() const { return weather; }
    MsgSeason Season() const { return season; }
    MsgPerson Speaker() const { return speaker; }
    MsgPerson Listener() const { return listener; }
    MsgCharacter Character() const { return character; }
    MsgCharacter YouCharacter() const { return youCharacter; }
    const std::string& Message() const { return msg; }
    const std::optional<std::string>& MotionName() const { return motion; }
    int32_t FaceNumber() const { return face; }
    const std::string& Date() const { return date; }

    // The text under key; nullopt when the key is missing, its value no string, or the text empty.
    static std::optional<std::string> getStrJson(std::string_view key, const engine::JsonValue& json);

private:
    static const MasterRowReader<MasterMessage>& reader();

    uint32_t id = 0;
    std::string key;
    MsgHour hour = MsgHour::None;
    MsgWeather weather = MsgWeather::None;
    MsgSeason season = MsgSeason::None;
    MsgPerson speaker = MsgPerson::None;
    MsgPerson listener = MsgPerson::None;
    MsgCharacter character = MsgCharacter::None;
    MsgCharacter youCharacter = MsgCharacter::None;
    std::string msg;
    std::optional<std::string> motion;
    int32_t face = 0;
    std::string date;
};

} // namespace kingdom
