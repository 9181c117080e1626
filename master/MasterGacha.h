// MasterGacha: one gacha that the gacha and shop screens show: its kind, ticket item, lotteries, date range, banner and sort key.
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

class MasterGacha {
public:
    static constexpr std::string_view SerialTypeName = "MasterGacha";

#define KINGDOM_MASTER_GACHA_TYPE(X)                                                                  \
    X(Unknown, 0) X(GachaTailor0, 1) X(GachaTailor1, 2) X(GachaTailor2, 3) X(GachaTailor3, 4)         \
    X(GachaWeapon, 5) X(GachaInterior, 6) X(Amber1, 7) X(Amber2, 8) X(GachaTailor4, 9) X(GachaTailor5, 10) \
    X(GachaTailor6, 11) X(GachaTailor7, 12) X(GachaTailor8, 13) X(GachaTailor9, 14)
    KINGDOM_ENUM_IN_CLASS(GachaType, int32_t, KINGDOM_MASTER_GACHA_TYPE)
#undef KINGDOM_MASTER_GACHA_TYPE

    MasterGacha() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string. A
    // missing or empty "gacha_id" is Unknown without an enumeration error; a name that is no type
    // is Unknown with one.
    static std::optional<MasterGacha> FromJson(const engine::JsonValue& row);
    static MasterGacha FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    GachaType Type() const { return gachaId; }
    // The ticket item the gacha takes.
    uint32_t ItemId() const { return itemId; }
    uint32_t Lottery1Id() const { return lottery1Id; }
    uint32_t Lottery2Id() const { return lottery2Id; }
    uint32_t Lottery3Id() const { return lottery3Id; }
    const std::optional<std::string>& BegDate() const { return begDate; }
    const std::optional<std::string>& EndDate() const { return endDate; }
    const std::optional<std::string>& Banner() const { return banner; }
    const std::optional<std::string>& Url() const { return url; }
    int32_t Sort() const { return sort; }
    const std::optional<std::string>& Date() const { return date; }

    // begDate <= the server-corrected now < endDate; false without a game-system object or a date.
    bool IsActiveDate() const;
    bool IsGachaTailorGold() const { return gachaId == GachaType::GachaTailor0; }
    // GachaTailor1 .. GachaTailor9 (GachaTailor0 is the gold one).
    bool IsGachaTailor() const;
    bool IsAmber() const { return gachaId == GachaType::Amber1 || gachaId == GachaType::Amber2; }
    bool IsGachaWeapon() const { return gachaId == GachaType::GachaWeapon; }
    bool IsGachaInterior() const { return gachaId == GachaType::GachaInterior; }

private:
    static const MasterRowReader<MasterGacha>& reader();
    void setType(std::string_view text);

    uint32_t id = 0;
    GachaType gachaId = GachaType::Unknown;
    uint32_t itemId = 0;
    uint32_t lottery1Id = 0;
    uint32_t lottery2Id = 0;
    uint32_t lottery3Id = 0;
    std::optional<std::string> begDate;
    std::optional<std::string> endDate;
    std::optional<std::string> banner;
    std::optional<std::string> url;
    int32_t sort = 0;
    std::optional<std::string> date;
};

} // namespace kingdom
