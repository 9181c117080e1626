// MasterDistribution: one article (item, weapon, skill or money) handed out with a distribution category.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/ArticleType.h"
#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterDistribution {
public:
    static constexpr std::string_view SerialTypeName = "MasterDistribution";

    MasterDistribution() = default;
    // Every key is required; nullopt when one is missing, a number does not read or a value is no
    // JSON string.
    static std::optional<MasterDistribution> FromJson(const engine::JsonValue& row);
    static MasterDistribution FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    uint32_t CategoryId() const { return categoryId; }
    // The article type text read on each use (a name that is no type reads as Item).
    kingdom::ArticleType ArticleType() const;
    uint32_t ArticleId() const { return articleId; }
    uint16_t Num() const { return num; }
    const std::string& Date() const { return date; }

    // The categories that are handed out when a kingdom starts: 1 .. 17.
    static bool CheckCategoryInitialize(uint32_t cid) { return cid >= 1 && cid <= 17; }

private:
    static const MasterRowReader<MasterDistribution>& reader();

    uint32_t id = 0;
    uint32_t categoryId = 0;
    std::string articleType;
    uint32_t articleId = 0;
    uint16_t num = 0;
    std::string date;
};

} // namespace kingdom
