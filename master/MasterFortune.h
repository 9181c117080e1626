// MasterFortune: one row of the fortune table: a fortune told to adults or children, with an optional lucky item.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterFortune {
public:
    static constexpr std::string_view SerialTypeName = "MasterFortune";

#define KINGDOM_MASTER_FORTUNE_AGE(X) X(Unknown, 0) X(Adult, 1) X(Child, 2)
    KINGDOM_ENUM_IN_CLASS(Age, int32_t, KINGDOM_MASTER_FORTUNE_AGE)
#undef KINGDOM_MASTER_FORTUNE_AGE

    MasterFortune() = default;
    // "id", "msg" and "date" are required; "age" reads "Unknown" and "item" 0 when missing or
    // empty; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterFortune> FromJson(const engine::JsonValue& row);
    static MasterFortune FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t FortuneId() const { return frotuneId; }
    // The fortune text as stored, with its event placeholders unfilled.
    const std::string& Msg() const { return msg; }
    // The fortune text with its event placeholders filled for the player; none when it cannot be
    // told.
    std::optional<std::string> Message() const;
    // The age text matches exactly (letter case included); any other text is neither.
    bool IsAdult() const { return age == "Adult"; }
    bool IsChild() const { return age == "Child"; }
    // The lucky item; 0 for none.
    uint32_t ItemId() const { return itemId; }
    const std::string& Date() const { return date; }

private:
    static const MasterRowReader<MasterFortune>& reader();

    uint32_t frotuneId = 0;
    std::string msg;
    std::string age = "Unknown";
    uint32_t itemId = 0;
    std::string date;
};

} // namespace kingdom
