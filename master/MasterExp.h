// MasterExp: one row of an experience curve: how much experience leads from its level to the next.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterExp {
public:
    static constexpr std::string_view SerialTypeName = "MasterExp";
    // The curve of the kingdom's level and the curve of a citizen's parameters.
    static constexpr uint32_t CountoryLevelId = 0;
    static constexpr uint32_t ParamId = 1;

    MasterExp() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterExp> FromJson(const engine::JsonValue& row);
    static MasterExp FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    int32_t Level() const { return level; }
    int32_t NextExp() const { return nextExp; }
    const std::string& Date() const { return date; }

private:
    static const MasterRowReader<MasterExp>& reader();

    uint32_t id = 0;
    int32_t level = 0;
    int32_t nextExp = 0;
    std::string date;
};

} // namespace kingdom
