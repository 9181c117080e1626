// MasterRewardLottery: one row of the reward lottery table: a weighted article of a lottery with conditions on the event and the receiving citizen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/ArticleType.h"
#include "master/MasterJson.h"
#include "master/MasterLotteryCitizen.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterRewardLottery {
public:
    static constexpr std::string_view SerialTypeName = "MasterRewardLottery";
    // Bits of the condition field.
    static constexpr uint32_t FlagLimitedEvent = 1;
    static constexpr uint32_t FlagImu = 2;
    static constexpr uint32_t FlagAdultNotTraveler = 4;
    static constexpr uint32_t FlagWeaponSlash = 8;
    static constexpr uint32_t FlagWeaponBlow = 16;
    static constexpr uint32_t FlagWeaponShoot = 32;

    MasterRewardLottery() = default;
    // Every key is optional; nullopt when a whole number does not read or fit, or a value is no JSON
    // string.
    static std::optional<MasterRewardLottery> FromJson(const engine::JsonValue& row);
    static MasterRewardLottery FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    uint32_t LotteryId() const { return lotteryId; }
    int32_t Wait() const { return wait; }
    ::kingdom::ArticleType ArticleType() const { return articleType; }
    // The item, weapon or skill given; 0 for nothing.
    uint32_t ArticleId() const { return articleId; }
    int32_t Num() const { return num; }
    uint32_t Flag() const { return flag; }
    const std::optional<std::string>& Date() const { return date; }

    bool IsLimitedEvent() const { return (flag & FlagLimitedEvent) != 0; }
    bool IsImu() const { return (flag & FlagImu) != 0; }
    bool IsAdultNotTraveler() const { return (flag & FlagAdultNotTraveler) != 0; }
    bool IsWeaponSlash() const { return (flag & FlagWeaponSlash) != 0; }
    bool IsWeaponBlow() const { return (flag & FlagWeaponBlow) != 0; }
    bool IsWeaponShoot() const { return (flag & FlagWeaponShoot) != 0; }

    // Whether the row takes part in a draw for the citizen (null: the citizen bits are not tested):
    // the event bit needs an active limited event in its holding period, the Imu bit a draw for an
    // Imu, the other bits an adult non-traveller or the weapon attribute.
    bool TestLottery(const MasterLotteryCitizen* hd, bool isImu) const;

private:
    static const MasterRowReader<MasterRewardLottery>& reader();

    uint32_t id = 0;
    uint32_t lotteryId = 0;
    uint16_t wait = 0;
    ::kingdom::ArticleType articleType = ::kingdom::ArticleType::Item;
    uint32_t articleId = 0;
    uint16_t num = 0;
    uint32_t flag = 0;
    std::optional<std::string> date;
};

} // namespace kingdom
