// MasterDistribution: one article (item, weapon, skill or money) handed out with a distribution category.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/ArticleType.h"
#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterDistribution {
public:
    static constexpr std::string_view SerialTypeName = "MasterDistribution";

    // The starting kits and prizes of the table, by category.
#define KINGDOM_DISTRIBUTION_CATEGORY(X)                                                              \
    X(None, 0) X(InitializeNPC_1, 1) X(InitializeNPC_2, 2) X(InitializeNPC_3, 3) X(InitializeNPC_4, 4) \
    X(InitializeNPC_5, 5) X(InitializeNPC_6, 6) X(InitializeNPC_7, 7) X(InitializeNPC_8, 8)             \
    X(InitializeNPC_9, 9) X(InitializeNPC_10, 10) X(InitializeNPC_11, 11) X(InitializeNPC_12, 12)       \
    X(InitializeNPC_13, 13) X(InitializeNPC_14, 14) X(InitializeNPC_15, 15) X(InitializeNPC_16, 16)     \
    X(InitializePC_1, 17) X(Student, 18) X(Adult, 19) X(Traveler, 20) X(Knight, 21)                     \
    X(KnightLeader, 22) X(Striker, 23) X(StrikerLeader, 24) X(Gunner, 25) X(GunnerLeader, 26)           \
    X(King, 27) X(DDWinKnight, 28) X(DDWinStriker, 29) X(DDWinGunner, 30) X(DDCupSecond, 31)            \
    X(HeroKnight, 32) X(HeroStriker, 33) X(HeroGunner, 34) X(KnightsChivalricChamp, 35)                 \
    X(KnightsChivalricSecond, 36) X(KnightsChooseChamp, 37) X(KnightsChooseSecond, 38)                  \
    X(StrikersLeagueChamp, 39) X(StrikersLeagueSecond, 40) X(VoskConChamp, 41) X(VoskConMember, 42)     \
    X(FishingChamp, 43) X(FishingSecond, 44) X(FishingThird, 45) X(RivalSkill, 46)
    KINGDOM_ENUM_IN_CLASS(CategoryIDs, uint32_t, KINGDOM_DISTRIBUTION_CATEGORY)
#undef KINGDOM_DISTRIBUTION_CATEGORY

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
